#pragma once
// The two graphs of "Plot Graph", drawn as vectors onto any surface: stress against penetration of the three
// molds, and bearing ratio against dry density with a natural spline through each set of three points. The form's
// pictures and the penetration page draw them with the same routines.
#include "frame/graphs/graphpicture.h"
#include "platform/surface.h"
#include "platform/texttable.h"
#include "programs/tamsel/calculation.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace gv {

// Both graphs' pictures: the outer picture (picGraph, picGraph2) with the plot inside it (picgraph1, picGraph3).
struct TamselGraphLayout : GraphLayout {
    TamselGraphLayout() : GraphLayout{QSizeF(4575, 4335), QRectF(840, 240, 3375, 3255)} {}
};

// What "Plot Graph" drew: the readings that plot, the ratios, the densities of the chosen condition and the two
// spline curves (empty when they could not be built). An unplotted graph shows its empty frames.
struct TamselPlot {
    bool plotted = false;
    TextTable penetrate{1, kTamselPenetrateCols}; // the plotted rows only
    BearingRatios ratios;
    int type = 0;                       // 1 soaked, 2 unsoaked, 0 none chosen
    std::optional<double> densities[3]; // dry densities of molds 1-3 for the chosen condition; none when blank
    TextTable curve01, curve02;         // the splines of the 0.1 in and 0.2 in ratios (rows from 1)
};

// The results of "Plot Graph" worked out of the grids: the plot, the compaction method and the lines of what was
// left blank or not drawn (no type of test, no reading at 0.1 or 0.2 in, a blank density or ratio, molds of equal
// dry density, blows that tell no method...).
struct TamselPlotResult {
    TamselPlot plot;
    std::optional<CompactionMethod> method;
    QStringList messages;
};
// `summary` gets molds 1-3 (FillResultsTable); a ratio without a reading at its penetration is left blank, and so is
// one beyond its bounds, named with the ring constant `k` as typed and left out of the curves.
TamselPlotResult PlotTamselGraphs(const TamselGrids &grids, int type, TextTable &summary, const QString &k = QString());

// The stress-penetration graph with its outer picture scaled into target.
// The lines of one box with the dry density - bearing ratio curves' lines said once: a curve line whose only cause is
// dry densities of the test's condition an earlier line names by their molds goes, as following from it, and the
// design value's line goes into the line of both curves when both cannot be drawn. A line of loads too wide, left
// blank with all worked from them, takes the lines of the stresses, ratios and curves lacking those molds' ratios.
QStringList TamselCurveLinesSaidOnce(const QStringList &lines, bool unsoaked);

void DrawStressPenetrationGraph(Surface &s, const QRectF &target, const TamselPlot &plot);
// The dry density-bearing ratio graph with its outer picture scaled into target.
void DrawDensityRatioGraph(Surface &s, const QRectF &target, const TamselPlot &plot);

} // namespace gv
