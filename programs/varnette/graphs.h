#pragma once
// The flow curve drawn as vectors onto any surface: the outer picture (grey, framed, blow and water-content
// numbers, the 25 and "LL" marks, axis titles) with the plot picture inside it (grid, trial points, fitted flow
// line, liquid-limit lines), scaled into a target rectangle so report page 1 draws the same graph again.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "programs/varnette/calculation.h"

namespace gv {

// The outer picture (picGraph1) and the plot (picGraph) inside it, in twips.
struct FlowGraphLayout : GraphLayout {
    FlowGraphLayout() : GraphLayout{QSizeF(6975, 4455), QRectF(1320, 360, 5055, 3255)} {}
};

// Draws the flow curve into target (the outer picture's rectangle); an unplotted curve draws the two cleared,
// framed pictures only, and a curve without a flow line says in the plot what it lacks.
void DrawFlowGraph(Surface &s, const QRectF &target, const FlowCurve &curve);

} // namespace gv
