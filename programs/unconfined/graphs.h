#pragma once
// The stress-strain graph of "Plot Graph" drawn as vectors onto any surface: axis numbers and captions on the
// outer picture; grid, reading points and spline curves on the plot. The form's picture and the results page
// draw it with the same routine.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "programs/unconfined/calculation.h"

namespace gv {

// picGraph (5415 x 4455) with picgraph1 at (840, 240), 4215 x 3375.
struct UnconfinedGraphLayout : GraphLayout {
    explicit UnconfinedGraphLayout(double plotShift = 0)
        : GraphLayout{QSizeF(5415, 4455), QRectF(840 + plotShift, 240, 4215, 3375)}
    {
    }
};

// The graph with its outer picture scaled into target; `plotShift` moves the plot picture across (the results
// page sets it 50 twips left). An unplotted graph shows its empty frames.
void DrawUnconfinedGraph(Surface &s, const QRectF &target, const UnconfinedPlot &plot, double plotShift = 0);

} // namespace gv
