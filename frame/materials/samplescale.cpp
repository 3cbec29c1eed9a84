/*
 * Works out what a position on a specimen graph means and what can be taken from it. specimenScale
 * chooses steps and divisions from the readings, then widens them until the labels fit; the
 * conversions, the pick and the line fit all work from that result and give zero or nothing while
 * it is unplotted. The curve functions build the same table of knots, with y as the free variable,
 * and run the spline in two stages that share a work table. Readings stay texts until they are
 * used.
 */
#include "frame/materials/samplescale.h"

#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace gv {

// Plot y runs downward, so the value is taken from the bottom edge. With a height of 4000,
// divisions of 400 twips and a step of 500, y 1000 stands at 4000 - 400 * 1000 / 500 = 3200, and
// yAt(3200) gives 1000 back.
QPointF SpecimenScale::at(double x, double y) const
{
    if (!plotted)
        return QPointF();
    return QPointF(x * twipsPerX, plotHeight - twipsPerDivision * y / yStep);
}

double SpecimenScale::yAt(double plotY) const
{
    return plotted ? (plotHeight - plotY) * yStep / twipsPerDivision : 0;
}

double SpecimenScale::xAt(double plotX) const
{
    return plotted ? plotX / twipsPerX : 0;
}

namespace {

// The first band that holds the value wins, so bands must be listed by rising `upTo`. With the
// default y bands 5000 gives 500 and 5001 gives 1000. A value above the last band takes its step;
// no bands give 1.
double bandStep(const QList<StepBand> &bands, double value)
{
    for (const StepBand &band : bands)
        if (value <= band.upTo)
            return band.step;
    return bands.isEmpty() ? 1 : bands.last().step;
}

// Whole divisions as an int, held below what an int takes (a step far too fine for the value).
int wholeDivisions(double divisions)
{
    // Half of INT_MAX leaves the callers room to add their extra divisions without overflow. A NaN
    // fails the comparison and gets the same cap.
    return divisions < INT_MAX / 2 ? int(divisions) : INT_MAX / 2;
}

// Steps past this are no readable step any more: the rise stops there.
constexpr double kLargestStep = 1e300;

} // namespace

SpecimenScale specimenScale(const SpecimenReadings &readings, const SpecimenAxes &axes, const QSizeF &plot,
                            const AxisLabelSize &labels)
{
    SpecimenScale s;
    // The axes reach every point drawn: a reading typed far past the program's axis end widens it.
    float pointsX = 0, pointsY = 0;
    for (const auto &p : readings.points) {
        const float x = toSingle(Val(p.first)), y = toSingle(Val(p.second));
        // A value that is not finite in single precision is passed over, so it cannot stretch the
        // axis without end.
        if (std::isfinite(x))
            pointsX = std::max(pointsX, x);
        if (std::isfinite(y))
            pointsY = std::max(pointsY, y);
    }
    const float largestX = std::max(toSingle(readings.largestX), pointsX);
    // x divisions on a step: by the bands the rounded largest x over the step, whole part, plus one; otherwise the
    // fewest that reach the program's axis end (its own divisions on its own step).
    std::function<int(double)> xDivisionsOn;
    if (axes.xBands.isEmpty() && axes.xRoundedAddend) {
        s.xDivisions = std::max(1, axes.xDivisions);
        // Rounding goes through the text first: 13.46 is written 13.5, which becomes 14, where
        // rounding it directly would give 13. With an addend of 0.5 and 5 divisions the step is
        // then 14.5 / 5 = 2.9.
        const double rounded = double(roundHalfEven(Val(Format(double(largestX), u"#0.0"))));
        s.xStep = toSingle((rounded + *axes.xRoundedAddend) / s.xDivisions);
    } else if (axes.xBands.isEmpty()) {
        // Going through the label pattern keeps the step equal to what its label says: 0.1 / 6 +
        // 0.02 is 0.0367 and becomes 0.04.
        s.xStep = Val(Format(double(largestX) / axes.xDivisions + axes.xStepAddend, axes.xLabelPattern));
        s.xDivisions = axes.xDivisions;
    } else {
        s.xStep = bandStep(axes.xBands, largestX);
        const double rounded = double(roundHalfEven(largestX));
        // A largest x of 23 on a step of 5 gives 4 whole steps plus one, so 5 divisions reaching
        // 25.
        xDivisionsOn = [rounded](double step) { return std::max(1, wholeDivisions(std::trunc(rounded / step)) + 1); };
        s.xDivisions = xDivisionsOn(s.xStep);
    }
    if (!xDivisionsOn) {
        // Taken before any widening, so a later step still covers the first axis: 0.04 * 6 reaches
        // 0.24, and on 0.05 that takes 4.8, rounded up to 5 divisions. The 1e-9 keeps a rounding
        // error in the quotient from adding a division.
        const double reach = s.xStep * s.xDivisions;
        xDivisionsOn = [reach](double step) { return std::max(1, wholeDivisions(std::ceil(reach / step - 1e-9))); };
    }
    if (labels.width && s.xStep > 0 && plot.width() > 0) {
        auto widest = [&] {
            double w = 0;
            // Measures the last two labels, where the numbers are largest.
            for (int j = std::max(0, s.xDivisions - 1); j <= s.xDivisions; ++j)
                w = std::max(w, labels.width(Format(j * s.xStep, axes.xLabelPattern)));
            return w;
        };
        auto needs = [&] {
            const double w = widest();
            // The last label is centred on the plot's right end. If it is 400 wide with 150 of
            // room, 50 must be pulled in, so a division needs 400 + 60 + 50 = 510 twips.
            return w + kXLabelGap + std::max(0.0, w / 2 - labels.xRoomRight);
        };
        while (needs() > plot.width() / s.xDivisions && s.xStep < kLargestStep) {
            s.xStep = nextReadableStep(s.xStep);
            // The divisions follow the new step at once, since both the label texts and the width
            // of a division in the loop's test depend on them.
            s.xDivisions = xDivisionsOn(s.xStep);
        }
    }
    const float axisY = std::max(readings.axisY ? toSingle(*readings.axisY) : 0.0f, pointsY);
    const double m = double(roundHalfEven(axisY));
    // A negative axis y would leave no division; the axis keeps at least one.
    auto yDivisionsOn = [&](double step) {
        // An axis y of 4200 on a step of 500 gives 8 whole steps, plus the default addend of 2, so
        // 10 divisions.
        return std::max(1, wholeDivisions(std::trunc(m / step)) + axes.yDivisionsAddend);
    };
    s.yStep = bandStep(axes.bands, axisY);
    s.divisions = yDivisionsOn(s.yStep);
    // Without a label size `line` is 0 and the loop does not run, which leaves the step from the
    // bands.
    if (s.yStep > 0)
        while (labels.line > plot.height() / s.divisions && s.yStep < kLargestStep) {
            s.yStep = nextReadableStep(s.yStep);
            s.divisions = yDivisionsOn(s.yStep);
        }
    s.plotHeight = plot.height();
    s.twipsPerDivision = plot.height() / s.divisions;
    s.twipsPerX = s.xStep > 0 ? (plot.width() / s.xDivisions) / s.xStep : 0;
    // The conversions divide by these steps or by factors made from them, so both must be positive
    // before the scale counts as plotted.
    s.plotted = s.xStep > 0 && s.yStep > 0;
    return s;
}

std::optional<PointTooLarge> pointTooLargeForCurve(const SpecimenReadings &s)
{
    if (s.points.isEmpty())
        return std::nullopt;
    PointTooLarge largest;
    // Below any size, so even a 0 is taken as the first candidate. The strict comparison then
    // keeps the first of equals, and the y of a point is tried before its x.
    double most = -1;
    for (qsizetype i = 0; i < s.points.size(); ++i)
        for (const bool x : {false, true})
            if (const double v = std::fabs(Val(x ? s.points[i].first : s.points[i].second)); v > most) {
                most = v;
                largest.index = i;
                largest.x = x;
            }
    largest.reading = s.readings.value(largest.index, int(largest.index) + 1);
    return largest;
}

std::vector<ReadingPoint> readingPoints(const SpecimenReadings &s)
{
    std::vector<ReadingPoint> points;
    for (const auto &[x, y] : s.points) {
        const auto px = strictNumber(x), py = strictNumber(y);
        // A point left out shortens the result, so an index into it need not match one into the
        // readings.
        if (px && py)
            points.push_back({*px, *py});
    }
    return points;
}

std::optional<SpecimenPick> pickSpecimenPoint(const SpecimenScale &scale, QPointF at)
{
    if (!scale.plotted)
        return std::nullopt;
    // The height comes first: SpecimenPick holds y before x.
    return SpecimenPick{Format(scale.yAt(at.y()), u"#0.00"), Format(scale.xAt(at.x()), u"#0.00")};
}

bool ReferenceLine::isBlank() const
{
    return a.trimmed().isEmpty() && b.trimmed().isEmpty() && x1.trimmed().isEmpty() && x2.trimmed().isEmpty();
}

std::optional<ReferenceLine> fitReferenceLine(QPointF start, QPointF end, const SpecimenScale &scale)
{
    if (!scale.plotted || scale.twipsPerX == 0 || scale.twipsPerDivision == 0)
        return std::nullopt;
    // tx is twips per unit of x and divides; ty is units of y per twip and multiplies. The y stays
    // counted from the top edge, as plot() expects when it turns the line back into pick ends.
    const float tx = toSingle(scale.twipsPerX), ty = toSingle(scale.yStep / scale.twipsPerDivision);
    const float x1 = toSingle(start.x()) / tx, x2 = toSingle(end.x()) / tx;
    const float y1 = toSingle(start.y()) * ty, y2 = toSingle(end.y()) * ty;
    const float sx = x1 + x2, sy = y1 + y2, sxy = x1 * y1 + x2 * y2, sxx = x1 * x1 + x2 * x2;
    // For two points this equals (x1 - x2) squared, so it is 0 when they share an x. Points (0, 1)
    // and (2, 5) give d = 4, b = (20 - 12) / 4 = 2 and a = 3 - 2 = 1.
    const float d = 2 * sxx - sx * sx;
    if (d == 0 || !std::isfinite(d))
        return std::nullopt;
    const float b = (2 * sxy - sx * sy) / d;
    const float a = sy / 2 - b * sx / 2;
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return ReferenceLine{Format(a, u"#0.000"), Format(b, u"#0.000"), singleText(x1), singleText(x2)};
}

namespace {
// The spline's points: y (the load) as its free variable in column 0, x in column 1, from row 1.
TextTable specimenKnots(const SpecimenReadings &readings)
{
    TextTable knots(int(readings.points.size()) + 1, 2);
    for (int i = 0; i < readings.points.size(); ++i) {
        knots.setCell(i + 1, 0, readings.points[i].second);
        knots.setCell(i + 1, 1, readings.points[i].first);
    }
    return knots;
}
} // namespace

SpecimenCurve specimenCurve(const SpecimenReadings &readings, const QString &yStep, const QString &yPattern)
{
    SpecimenCurve c;
    const TextTable knots = specimenKnots(readings);
    TextTable work(1, 5);
    // The derivatives must come first: interpolateSpline works from the table this call was given.
    c.status = computeSplineDerivatives(knots, work);
    if (c.status.ok())
        c.status = interpolateSpline(knots, work, QStringView(yStep), c.table, yPattern);
    if (!c.status.ok()) {
        // A failed curve hands back a fresh table, so no rows of an unfinished one remain.
        c.table = TextTable(2, 2);
        return c;
    }
    // The curve reaches the last reading: a last interval shorter than a step ends at it, not a step short of it.
    const int last = c.table.rows() - 1;
    const double y = Val(readings.points.last().second), x = Val(readings.points.last().first);
    if (last >= 1 && Val(c.table.cell(last, 0)) != y) {
        // One row more than before: if the last row stands at 20 and the last load is 25, a row
        // for 25 follows it.
        c.table.setRows(last + 2);
        c.table.setCell(last + 1, 0, Format(y, yPattern));
        c.table.setCell(last + 1, 1, Format(x, u"##0.0#####0"));
    }
    return c;
}

SplineStatus walkSpecimenCurve(const SpecimenReadings &readings, const QString &yStep,
                               const std::function<void(double y, double x)> &row)
{
    const TextTable knots = specimenKnots(readings);
    TextTable work(1, 5);
    SplineStatus status = computeSplineDerivatives(knots, work);
    // Stays empty when the walk gives no row, and then no closing row is added either.
    std::optional<double> reached;
    if (status.ok())
        status = walkSplineRows(knots, work, Val(yStep), [&](double y, double x) {
            row(y, x);
            reached = y;
            return false;
        });
    // As the tabulated curve: closed on the last reading.
    if (status.ok() && reached) {
        const double y = Val(readings.points.last().second), x = Val(readings.points.last().first);
        // These are computed numbers, not rounded texts, so equality needs a tolerance that grows
        // with the load: about 0.0000042 at 4200.
        if (std::fabs(*reached - y) > 1e-9 * std::max(1.0, std::fabs(y)))
            row(y, x);
    }
    return status;
}

QString boundedCurveStep(const SpecimenReadings &readings, const QString &finest, double plotHeight)
{
    double path = 0;
    // Sums the rises and falls, since the curve is stepped through both. Loads 0, 5000, 1000 give
    // 9000; on a plot 4000 high the limit is 8000 rows, so a step of 1 is raised to 2, giving
    // 4500.
    for (int i = 1; i < readings.points.size(); ++i)
        path += std::fabs(Val(readings.points[i].second) - Val(readings.points[i - 1].second));
    const double most = 2 * plotHeight;
    double step = Val(finest);
    // Written this way round to catch NaN as well as zero and negative steps; the text goes back
    // unchanged.
    if (!(step > 0))
        return finest;
    for (int i = 0; i < 1000 && std::isfinite(path) && path / step > most; ++i)
        step = nextReadableStep(step);
    // An unchanged step returns the caller's own text, not a rewritten number.
    return step == Val(finest) ? finest : plainText(step);
}

} // namespace gv
