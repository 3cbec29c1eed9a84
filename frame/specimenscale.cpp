/*
 * Turns a specimen's readings into the scale of its plot and converts between readings and plot
 * twips, with y counted down from the plot's top. specimenScale builds the scale, at, xAt and yAt
 * apply it, and fitReferenceLine uses it to make a straight line from two picked points. A scale
 * that is not plotted gives zeros from the conversions and no line from the fit.
 */
#include "frame/specimenscale.h"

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

SpecimenScale specimenScale(const SpecimenReadings &readings, const SpecimenAxes &axes, const QSizeF &plot)
{
    SpecimenScale s;
    const float largestX = toSingle(readings.largestX);
    // The step is rounded by going through its own label text, so grid and labels agree; a step
    // that prints as 0 leaves the scale unplotted.
    s.xStep = Val(Format(double(largestX) / axes.xDivisions + axes.xStepAddend, axes.xLabelPattern));
    float largestY = 0;
    for (const auto &p : readings.points)
        largestY = std::max(largestY, toSingle(Val(p.second)));
    const double m = double(roundHalfEven(largestY));
    s.yStep = axes.bands.isEmpty() ? 1 : axes.bands.last().step;
    // The first band that reaches the largest y wins, so the bands must ascend; beyond the last
    // one its step still holds.
    for (const StepBand &band : axes.bands)
        if (largestY <= band.upTo) {
            s.yStep = band.step;
            break;
        }
    // Leaves more than one step free above the rounded largest y: 47 with step 10 gives 4 + 2 = 6
    // divisions, up to 60.
    s.divisions = int(std::floor(m / s.yStep)) + 2;
    s.plotHeight = plot.height();
    s.twipsPerDivision = plot.height() / s.divisions;
    s.twipsPerX = s.xStep > 0 ? (plot.width() / axes.xDivisions) / s.xStep : 0;
    s.plotted = s.xStep > 0 && s.yStep > 0;
    return s;
}

bool ReferenceLine::isBlank() const
{
    return a.trimmed().isEmpty() && b.trimmed().isEmpty() && x1.trimmed().isEmpty() && x2.trimmed().isEmpty();
}

std::optional<ReferenceLine> fitReferenceLine(QPointF start, QPointF end, const SpecimenScale &scale)
{
    if (!scale.plotted || scale.twipsPerX == 0 || scale.twipsPerDivision == 0)
        return std::nullopt;
    const float tx = toSingle(scale.twipsPerX), ty = toSingle(scale.yStep / scale.twipsPerDivision);
    const float x1 = toSingle(start.x()) / tx, x2 = toSingle(end.x()) / tx;
    // The picked y is scaled directly, so it must count up from the x axis, unlike the y that yAt
    // takes.
    const float y1 = toSingle(start.y()) * ty, y2 = toSingle(end.y()) * ty;
    const float sx = x1 + x2, sy = y1 + y2, sxy = x1 * y1 + x2 * y2, sxx = x1 * x1 + x2 * x2;
    // Least squares for two points: d equals (x1 - x2) squared, so equal x values give 0 and no
    // line. Points (1, 2) and (3, 6) give d = 4, b = 2, a = 0.
    const float d = 2 * sxx - sx * sx;
    if (d == 0 || !std::isfinite(d))
        return std::nullopt;
    const float b = (2 * sxy - sx * sy) / d;
    const float a = sy / 2 - b * sx / 2;
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return ReferenceLine{Format(a, u"#0.000"), Format(b, u"#0.000"), singleText(x1), singleText(x2)};
}

} // namespace gv
