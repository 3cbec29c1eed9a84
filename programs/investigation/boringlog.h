#pragma once
// The boring log: the column-title picture (titles, legends, scales) and the log picture, 400 twips per metre,
// drawn from the sample and layer grids on any surface in the pictures' own twips.
#include "platform/surface.h"
#include "platform/texttable.h"

#include <QList>
#include <QRectF>

#include <limits>
#include <utility>

namespace gv {

inline constexpr double kLogWidth = 9015;      // both pictures
inline constexpr double kLogHeadHeight = 1335; // the title picture, and the log picture before any drawing
inline constexpr double kTwipsPerMetre = 400;
inline const QColor kLogHeadBack{0xE0, 0xE0, 0xE0};

// What "Graphic" drew the log from: both grids as they stood.
struct BoringLog {
    TextTable samples;
    TextTable layers;
};

// The deepest "to" (m) of every sample and layer row the log can draw (0 to 1000 m); 0 when none.
double deepestDepth(const BoringLog &log);
// The typed values the log cannot draw, one line each: a value that is not a number as a whole (but "NP", a
// non-plastic soil's liquid or plastic limit), a blank depth, a
// depth outside 0 to 1000 m, a layer whose "to" is not deeper than its "from", and a layer that overlaps one typed
// before it, and a sample whose depths overlap others' (each leaves its row off the log); a wet unit weight not above
// 0, an SPT blow count or recovery length below 0 (each left off the log alone); a layer that lies above one typed
// before it (drawn at its own depths). Captions name the grids' columns.
QStringList boringLogProblems(const BoringLog &log, const QStringList &sampleCaptions,
                              const QStringList &layerCaptions);
// The samples as the log draws them and the report prints them: every value the checks of boringLogProblems refuse
// (no number, a sign no such value has, a wet unit weight or strength beyond a soil's, an SPT that is no count, limits
// that contradict each other, more water than a cubic metre holds, a recovery longer than the sample) blank. Depths
// are kept as typed: a sample without depths on the log is left off it whole.
TextTable withoutRefusedValues(const TextTable &samples);
// The log picture's height: 400 R + 2400 twips, R the deepest "to" rounded to whole metres (halves to even).
double boringLogHeight(const BoringLog &log);

// The title picture: grey ground and border, and with `titled` the column titles, legends and scales.
void DrawBoringLogHead(Surface &s, bool titled);
// What of the log a drawing takes: its graphics, its texts, or both, for the band [top, bottom) of the log: texts
// only where their top lies in it, so that a log cut into slices shows each text whole on one of them; symbols
// only where they reach into it; lines cut to it (boxes are left to the picture's clip).
struct LogSlice {
    bool graphics = true;
    bool texts = true;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    bool wholeTexts = false; // texts only where they end inside the band as well
};

// The log's grids read once: which samples and layers the log draws, the depths each row's drawing reaches and the
// picture's height, so that every slice of a long log draws from them without reading the whole grids again.
struct BoringLogLayout {
    explicit BoringLogLayout(const BoringLog &log);

    double height = 0;      // boringLogHeight
    int halfMetreSteps = 0; // the depth ticks' count
    QList<bool> sampleDrawn, layerDrawn;
    // Log rows (twips) a drawn row's items reach at most, above and below.
    QList<double> sampleTop, sampleBottom, layerFrom, layerTo;
    QList<int> layerWords; // a description's words: it takes at most one line more
    int lastLayer = -1;    // the deepest layer drawn, "End of Boring" under it
    // The strength labels printed across divisions, for each font the log was drawn in.
    mutable QList<std::pair<FontSetting, QList<QRectF>>> wideLabels;
};

// The log picture: white ground, columns, depth ticks and labels, sample symbols, layer descriptions and soil
// symbols, border.
void DrawBoringLog(Surface &s, const BoringLog &log, const LogSlice &slice = {});
// The same from the log's layout, made once for all the slices of one log.
void DrawBoringLog(Surface &s, const BoringLog &log, const BoringLogLayout &layout, const LogSlice &slice);

} // namespace gv
