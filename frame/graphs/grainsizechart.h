#pragma once
// The on-screen grain-size chart of the sieve and hydrometer forms: an outer picture with the axis numbers, the
// sieve labels and both axis titles, and inside it the chart picture with four decades of grain size on a
// logarithmic scale (larger sizes to the left) against percent passing, and the mark lines of the standard sieves.
#include "frame/graphs/graphpicture.h"

#include <QColor>
#include <QString>
#include <optional>
#include <functional>
#include <utility>

namespace gv {

// The sieve form's two pictures: Picgraph1 (9255 x 4575) holding picGraph (7545 x 3375 at 1320, 360).
struct GrainSizeChartLayout : GraphLayout {
    GrainSizeChartLayout() : GraphLayout{QSizeF(9255, 4575), QRectF(1320, 360, 7545, 3375)} {}
};

// What differs between the programs' charts.
struct GrainSizeChartStyle {
    double leftSize = 100;                          // size in mm at the left edge; four decades to the right edge
    QString labelPattern = QStringLiteral("#0.00"); // the decade numbers under the chart
    QString rightLabel = QStringLiteral("0.01");    // the number at the right end of the size axis
    bool sieveMarks = true;                         // the twelve sieve marks and their labels
    double outerTop = 240;                          // the outer picture's own top in its frame (the numbers' y uses it)
};

// The chart picture's mapping: L twips a decade, M twips ten percent, both whole numbers (single precision as the
// picture computed them).
struct GrainSizeAxis {
    double width = 0, height = 0; // the chart picture's size
    double leftSize = 100;
    int L = 0, M = 0;

    GrainSizeAxis(const QSizeF &plot, double leftSize);
    // x of a size d in mm: 0 at the left-edge size, L per decade to the right.
    double x(double d) const;
    // y of a percentage: 0 % on the bottom edge, 10 M above it for 100 %.
    double y(double p) const;
};

// A point of the chart: size in mm, percent passing.
struct SizeAndPercent {
    double size = 0, percent = 0;
};
// Whether a point lies on a chart whose left edge is `leftSize` mm: a size within the four decades and a percentage
// within 0-100, give or take half the last of its two shown decimals, judged in sizes and percents so the form and
// the printed page, drawn at their own scales, agree.
bool onGrainSizeChart(const SizeAndPercent &p, double leftSize);
// The part of the segment between two points that lies on such a chart, cut at its edges; none where it misses the
// chart or a size is not above 0.
std::optional<std::pair<SizeAndPercent, SizeAndPercent>> grainSizeSegmentOnChart(const SizeAndPercent &a,
                                                                                  const SizeAndPercent &b,
                                                                                  double leftSize);

// A point of the chart (size in mm, percent) as the chart draws it: a marker only where it lies on the chart, so a
// percentage past 0-100 or a size beyond the four decades gets none off it.
void markGrainSizePoint(Surface &s, const GrainSizeAxis &axis, double size, double percent, double radius,
                        const std::optional<QColor> &colour = std::nullopt);
// A line of the chart between two points (size in mm, percent), cut at the chart's edges; nothing when a point has
// no place (a size not above 0).
void drawGrainSizeLine(Surface &s, const GrainSizeAxis &axis, double size1, double percent1, double size2,
                       double percent2, const std::optional<QColor> &colour = std::nullopt);

// One sieve mark: its label and the sizes its line runs between, at the top and at the bottom edge.
struct SieveMark {
    const char *label;
    double top, bottom;
};
// The twelve sieves of the chart, coarse to fine (no 3 in).
const QList<SieveMark> &grainSizeSieveMarks();

// Draws the chart with its outer picture scaled into target, then `plot` inside the chart picture (its own twips,
// clipped to it), with the pen the chart leaves: one pixel, dash-dot-dot, dark red.
void DrawGrainSizeChartFrame(Surface &s, const QRectF &target, const GrainSizeChartStyle &style,
                             const GrainSizeChartLayout &layout = GrainSizeChartLayout(),
                             const std::function<void(Surface &, const GrainSizeAxis &)> &plot = {});

} // namespace gv
