/*
 * Works out the axis steps, divisions and twips per unit of a specimen graph from its readings,
 * and converts between values and plot positions with them. specimenScale fills the scale; the
 * point pick and the line fit read positions back through it and return nothing while it is not
 * plotted. Plot y counts down from the top edge. The curve needs no scale: it splines the readings
 * with the stress as the free variable.
 */
#include "frame/samplescale.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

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

double SpecimenScale::xAt(double plotX) const { return plotted ? plotX / twipsPerX : 0; }

namespace {

// Takes the first band whose limit the value does not exceed, so the bands must be in rising
// order. Past the last limit the last step holds; an empty list gives 1.
double bandStep(const QList<StepBand> &bands, double value)
{
    for (const StepBand &band : bands)
        if (value <= band.upTo)
            return band.step;
    return bands.isEmpty() ? 1 : bands.last().step;
}

} // namespace

SpecimenScale specimenScale(const SpecimenReadings &readings, const SpecimenAxes &axes, const QSizeF &plot)
{
    SpecimenScale s;
    const float largestX = toSingle(readings.largestX);
    if (axes.xBands.isEmpty() && axes.xRoundedAddend) {
        s.xDivisions = std::max(1, axes.xDivisions);
        // Rounded twice, first to one decimal: 7.46 becomes 7.5 and then 8, where a single
        // rounding would give 7.
        const double rounded = double(roundHalfEven(Val(Format(double(largestX), u"#0.0"))));
        s.xStep = toSingle((rounded + *axes.xRoundedAddend) / s.xDivisions);
    } else if (axes.xBands.isEmpty()) {
        // The step is read back from its label text: with a two-decimal pattern 0.32 / 6 + 0.02 =
        // 0.0733 becomes 0.07, so the grid agrees with the label.
        s.xStep = Val(Format(double(largestX) / axes.xDivisions + axes.xStepAddend, axes.xLabelPattern));
        s.xDivisions = axes.xDivisions;
    } else {
        s.xStep = bandStep(axes.xBands, largestX);
        // One division more than the whole steps: a largest x of 12 on a step of 5 gives 2 + 1 = 3
        // divisions, 0 to 15.
        s.xDivisions = std::max(1, int(std::trunc(double(roundHalfEven(largestX)) / s.xStep)) + 1);
    }
    float axisY = 0;
    if (readings.axisY) {
        axisY = toSingle(*readings.axisY);
    } else {
        for (const auto &p : readings.points)
            axisY = std::max(axisY, toSingle(Val(p.second)));
    }
    const double m = double(roundHalfEven(axisY));
    // The band goes by the unrounded value and the count by the rounded one: with a band limit at
    // 10000, 10000.4 already takes the next band's step.
    s.yStep = bandStep(axes.bands, axisY);
    // A negative axis y would leave no division; the axis keeps at least one.
    s.divisions = std::max(1, int(std::trunc(m / s.yStep)) + axes.yDivisionsAddend);
    s.plotHeight = plot.height();
    s.twipsPerDivision = plot.height() / s.divisions;
    s.twipsPerX = s.xStep > 0 ? (plot.width() / s.xDivisions) / s.xStep : 0;
    s.plotted = s.xStep > 0 && s.yStep > 0;
    return s;
}

std::optional<SpecimenPick> pickSpecimenPoint(const SpecimenScale &scale, QPointF at)
{
    if (!scale.plotted)
        return std::nullopt;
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
    // y is not turned over here, so the line's a and b describe y units measured down from the
    // plot's top.
    const float tx = toSingle(scale.twipsPerX), ty = toSingle(scale.yStep / scale.twipsPerDivision);
    const float x1 = toSingle(start.x()) / tx, x2 = toSingle(end.x()) / tx;
    const float y1 = toSingle(start.y()) * ty, y2 = toSingle(end.y()) * ty;
    const float sx = x1 + x2, sy = y1 + y2, sxy = x1 * y1 + x2 * y2, sxx = x1 * x1 + x2 * x2;
    // Zero when both markers have the same x: such a line has no slope.
    const float d = 2 * sxx - sx * sx;
    if (d == 0 || !std::isfinite(d))
        return std::nullopt;
    const float b = (2 * sxy - sx * sy) / d;
    const float a = sy / 2 - b * sx / 2;
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return ReferenceLine{Format(a, u"#0.000"), Format(b, u"#0.000"), singleText(x1), singleText(x2)};
}

SpecimenCurve specimenCurve(const SpecimenReadings &readings, const QString &yStep, const QString &yPattern)
{
    SpecimenCurve c;
    TextTable knots(int(readings.points.size()) + 1, 2), work(1, 5);
    for (int i = 0; i < readings.points.size(); ++i) {
        // Readings start at row 1. The stress goes into column 0 as the free variable and the
        // strain into column 1.
        knots.setCell(i + 1, 0, readings.points[i].second);
        knots.setCell(i + 1, 1, readings.points[i].first);
    }
    c.status = computeSplineDerivatives(knots, work);
    if (c.status.ok())
        c.status = interpolateSpline(knots, work, QStringView(yStep), c.table, yPattern);
    // A failure in either step leaves a fresh table, so no half-made curve is handed out.
    if (!c.status.ok())
        c.table = TextTable(2, 2);
    return c;
}

} // namespace gv
