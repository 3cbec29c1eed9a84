#pragma once
// The probing log: the header strip (column titles and the blow scale) and the log picture, 250 twips per 0.2 m
// layer, with the soil descriptions, the depths, the counts and the red profile of blows per 20 cm, drawn on any
// surface in the pictures' own twips.
#include "platform/surface.h"
#include "platform/texttable.h"

namespace gv {

inline constexpr double kProbingLogWidth = 9015;  // both pictures
inline constexpr double kProbingHeadHeight = 615; // the header strip
inline constexpr double kProbingLogHeight = 7500; // 30 layers of 250 twips
inline constexpr double kProbingViewportHeight = 3975;
inline constexpr double kTwipsPerLayer = 250;
inline const QColor kProbingHeadBack{0xE0, 0xE0, 0xE0};

// x of a count on the blow scale of a strip `width` twips wide: 100 blows reach the right edge.
double blowX(double count, double width = kProbingLogWidth);

// The header picture: grey ground and its frame, and with `titled` the column titles, the scale and its ticks.
void DrawPenetrationHead(Surface &s, bool titled, double width = kProbingLogWidth, double height = kProbingHeadHeight);
// The log picture from the data grid's count and description columns (30 rows), on white ground. `covered`: the
// twips at its top that a page's header strip lies over; no description is printed there.
void DrawPenetrationLog(Surface &s, const TextTable &data, double width = kProbingLogWidth, double covered = 0);

} // namespace gv
