#pragma once
// The probing calculation, free of widgets: per 0.2 m layer the blow count N, the corrected count N' and the
// ultimate bearing capacity for clay and for sand, and the average allowable capacities over a depth range.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

inline constexpr int kProbingLayers = 30; // layers of 0.2 m down to 6.00 m
inline constexpr double kProbingLayerDepth = 0.2;
inline constexpr int kResultCols = 5; // bottom depth, N, N', clay, sand
// The log's blow scale runs from 0 to this count; a larger count is drawn at its edge with an arrow.
inline constexpr double kProbingScaleTop = 100;
// A count this large or larger is not worked (nor drawn): N' would pass 15 digits.
inline constexpr double kLargestProbingCount = 1e15;
// The most blows a layer can take: a probe counts refusal near 100 blows, and no crew keeps driving to 300.
inline constexpr double kMostProbingCount = 300;
inline const QuantityBounds kProbingCountBounds{0, kMostProbingCount, QStringLiteral("0 to 300 blows")};
// The depths of the log: a probing of a site investigation reaches some tens of metres.
inline const QuantityBounds kProbingDepthBounds{0, 100, QStringLiteral("a depth of 0 to 100 m")};

// A count cell that holds no reading: empty or blanks only. A typed 0 is a reading.
bool isBlankCount(const QString &text);

// The layers down to the last count typed: blanks below it end the probing.
int countedDepth(const QStringList &counts);

// N' for a count as typed: the text itself up to 15, else Int(15 + (N - 15) / 2) as a whole number.
QString correctedCount(const QString &count);
// The ultimate bearing capacities for N' (t/m^2), "#0.00", or "-" where the formatted value is negative.
QString clayCapacity(double correctedN);
QString sandCapacity(double correctedN);

// The bottom depths of the layers, "#0.00": 0.20 .. 6.00.
QString layerBottom(int layer);

struct BearingResults {
    TextTable rows{kProbingLayers, kResultCols}; // column 0 the bottom depth; rows below the profile blank
    int layers = 0;                              // the layers down to the last count (countedDepth)
    QString clay, sand;                          // the averages; blank when refused
    QString refusal;                             // why the averages are blank; empty when they were computed
    QStringList messages;                        // the inputs that could not be used and the layers left blank
};

// From the counts of layers 0..29 (as typed) and the From and To boxes: the results grid and the averages.
// The probing ends at the last count typed. A count above it that is blank, no number or below 0 leaves its layer's
// results blank and is named in `messages`, as is a From or To that is no number (which refuses the averages). No range
// (both boxes empty or 0) averages the layers with results from the top; otherwise the layers from round(From / 0.2)
// (halves to even) whose bottom lies at most To deep, each layer with results counting once (a sand "-" as 0). A To
// below the last counted layer is refused: nothing was probed there.
// A layer below the last count whose soil is described in `soils` has its count named as blank. The counts beyond the
// log's scale (above kProbingScaleTop) are named once, in one message, as drawn at the scale's edge; their results are
// shown but left out of the averages, the message saying so.
BearingResults CalculateBearingCapacity(const QStringList &counts, const QString &from, const QString &to,
                                        const QStringList &soils = {});

} // namespace gv
