#pragma once
// The compaction graph drawn as vectors onto any surface: the outer picture (grey, framed, density and water
// content labels, axis captions) with the plot picture inside it (grid, points, spline curve, peak marks), scaled
// into a target rectangle so the report page draws the same graph again.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "programs/compaction/calculation.h"

#include <functional>

namespace gv {

// The outer picture (Picgraph1) and the plot (picGraph) inside it, in twips.
struct CompactionGraphLayout : GraphLayout {
    CompactionGraphLayout() : GraphLayout{QSizeF(7095, 4575), QRectF(1560, 360, 4215, 3375)} {}
};

// Why the curve of points that were given is missing (the curve's message), or nothing: no points were given or the
// curve is plotted. The graph's plot carries it in place of the curve.
QString compactionGraphNote(const CompactionCurve &curve);

// Draws the graph into target (the outer picture's rectangle); `plotShift` moves the plot picture across inside it
// (the printed and previewed pages paint it 60 twips further left than the form shows it). An unplotted curve
// draws the two empty frames, its note centred in the plot; a curve without a peak between its points draws no peak
// lines or captions.
void DrawCompactionGraph(Surface &s, const QRectF &target, const CompactionCurve &curve, double plotShift = 0);

// A graph as the form holds it, for the pages: drawn into the outer picture's rectangle with the plot's shift.
using CompactionGraphDrawing = std::function<void(Surface &, const QRectF &target, double plotShift)>;

} // namespace gv
