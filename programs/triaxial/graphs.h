#pragma once
// The three graphs of the triaxial test (deviator stress, stress path, Mohr circles), drawn as vectors onto any
// surface: each graph is an outer picture (frame, labels, captions) with a plot picture (grid, data) inside it.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "platform/texttable.h"
#include "programs/triaxial/calculation.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace gv {

// Which graph: deviator stress against strain, q' against p', shear against normal stress.
enum class TriaxialGraph { DeviatorStress, StressPath, MohrCircle };

// The readings grids of specimens 1 to 3.
using TriaxialReadings = std::array<TextTable, kTriaxialSpecimens>;

// The pictures of one graph in twips: the outer picture's size and the plot's rectangle inside it.
using TriaxialGraphLayout = GraphLayout;

// The form's sizes of the graph's two pictures.
TriaxialGraphLayout triaxialGraphLayout(TriaxialGraph which);

// Cleared pictures with their frames only, the outer picture scaled into `target`.
void DrawEmptyGraph(Surface &s, const QRectF &target, TriaxialGraph which);

// Graph 1: deviator stress against axial strain of the specimens with readings.
void DrawDeviatorStressGraph(Surface &s, const QRectF &target, const TriaxialReadings &readings,
                             const TriaxialAnalysis &a);

// Graph 2: the stress paths of the three specimens with the failure line (or the UU level).
void DrawStressPathGraph(Surface &s, const QRectF &target, const TriaxialReadings &readings, const TriaxialAnalysis &a);

// Graph 3: the Mohr circles at failure with the envelope (or the UU level).
void DrawMohrCircleGraph(Surface &s, const QRectF &target, const TriaxialAnalysis &a);

// Any one of the three graphs, drawn in full.
void DrawTriaxialGraph(Surface &s, const QRectF &target, TriaxialGraph which, const TriaxialReadings &readings,
                       const TriaxialAnalysis &a);

// The graph's outer picture as a screen image (15 twips per pixel), empty or drawn in full.
QImage RenderEmptyGraph(TriaxialGraph which);
QImage RenderTriaxialGraph(TriaxialGraph which, const TriaxialReadings &readings, const TriaxialAnalysis &a);

} // namespace gv
