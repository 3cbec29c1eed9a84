#pragma once
// The flask calibration chart drawn as vectors onto any surface: the outer picture (grey, framed, weight and
// temperature labels, axis captions) with the plot picture inside it (grid, points, fitted curve), so the report
// page draws the same chart again.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "programs/pemberlin/calculation.h"

namespace gv {

// The outer picture (picGraph) and the plot (picGraph1) inside it, in twips.
struct CalibrationGraphLayout : GraphLayout {
    CalibrationGraphLayout() : GraphLayout{QSizeF(5895, 4335), QRectF(1320, 480, 3855, 3015)} {}
};

// Draws the chart of the fit into target (the outer picture's rectangle); a fit without formula draws the two
// empty frames only.
void DrawCalibrationGraph(Surface &s, const QRectF &target, const CalibrationFit &fit);

} // namespace gv
