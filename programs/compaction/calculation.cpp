#include "programs/compaction/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"
#include "tools/spline.h"

#include <cmath>
#include <optional>

namespace gv {

namespace {

// Every result column of WATER and DENSITY is text(10).
constexpr int kResultWidth = 10;

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

// A typed number; none for a blank cell or a number beyond range.
std::optional<double> typed(const QString &text)
{
    if (blank(text))
        return std::nullopt;
    return readNumber(text);
}

QString canName(int c) { return QStringLiteral("Can %1 (sample %2)").arg(c).arg((c + 1) / 2); }
QString pointName(int p) { return QStringLiteral("Point %1").arg(p); }

// Writes a result in "#0.00" when it fits its column; false (the cell left blank) when it does not.
bool writeResult(TextTable &t, int row, int col, double value)
{
    const ColumnText text = formatForColumn(value, u"#0.00", kResultWidth);
    t.setCell(row, col, text.stored());
    return text.fits;
}

} // namespace

CompactionStatus CalculateWaterContent(TextTable &water)
{
    CompactionStatus status;
    static const char *const inputs[3] = {"Wt. of Can + Wet Soil", "Wt. of Can + Dry Soil", "Wt. of Can"};
    for (int c = 1; c <= kCans; ++c) {
        const std::optional<double> values[3] = {typed(water.cell(kCanWetRow, c)), typed(water.cell(kCanDryRow, c)),
                                                  typed(water.cell(kCanTareRow, c))};
        for (int row : {kCanWaterRow, kCanDrySoilRow, kCanWaterContentRow})
            water.setCell(row, c, QString());
        QStringList missing;
        for (int i = 0; i < 3; ++i)
            if (!values[i])
                missing << QStringLiteral("\"%1\"").arg(QString::fromLatin1(inputs[i]));
        if (missing.size() == 3)
            continue; // an unused can
        if (!missing.isEmpty()) {
            status.messages << QStringLiteral("%1: %2 missing, no water content.")
                                   .arg(canName(c), missing.join(QStringLiteral(", ")));
            continue;
        }
        const QString name = canName(c);
        const bool ww = writeResult(water, kCanWaterRow, c, *values[0] - *values[1]);
        const bool ws = writeResult(water, kCanDrySoilRow, c, *values[1] - *values[2]);
        if (!ww || !ws) {
            status.messages << QStringLiteral("%1: a weight does not fit its column, no water content.").arg(name);
            continue;
        }
        const double drySoil = Val(water.cell(kCanDrySoilRow, c));
        if (drySoil == 0) {
            status.messages << QStringLiteral("%1: the weight of dry soil is 0, no water content.").arg(name);
            continue;
        }
        if (!writeResult(water, kCanWaterContentRow, c, Val(water.cell(kCanWaterRow, c)) / drySoil * 100))
            status.messages << QStringLiteral("%1: the water content does not fit its column.").arg(name);
    }
    return status;
}

double moldVolume(double height, double diameter) { return diameter * diameter * (height * 22 / 7) / 4; }

CompactionStatus CalculateDensity(const TextTable &water, TextTable &density, const QString &moldHeight,
                                  const QString &moldDiameter)
{
    CompactionStatus status;
    const std::optional<double> height = typed(moldHeight), diameter = typed(moldDiameter);
    const bool moldKnown = height && diameter && *height != 0 && *diameter != 0;
    const double volume = moldKnown ? moldVolume(*height, *diameter) : 0;
    bool moldTold = false;
    for (int p = 1; p <= kPoints; ++p) {
        const QString name = pointName(p);
        for (int row = kPointWaterContentRow; row <= kPointDryDensityRow; ++row)
            density.setCell(row, p, QString());

        // The mean of the cans that hold a water content.
        double sum = 0;
        int present = 0;
        for (int c : {2 * p - 1, 2 * p})
            if (const auto w = typed(water.cell(kCanWaterContentRow, c))) {
                sum += *w;
                ++present;
            }
        if (present > 0 && !writeResult(density, kPointWaterContentRow, p, sum / present))
            status.messages << QStringLiteral("%1: the water content does not fit its column.").arg(name);

        const std::optional<double> soilMold = typed(density.cell(kPointSoilMoldRow, p));
        const std::optional<double> mold = typed(density.cell(kPointMoldRow, p));
        if (!soilMold && !mold)
            continue; // an unused point
        if (!soilMold || !mold) {
            status.messages << QStringLiteral("%1: \"%2\" missing, no densities.")
                                   .arg(name, soilMold ? QStringLiteral("Wt. of Mold")
                                                       : QStringLiteral("Wt. of Soil + Mold"));
            continue;
        }
        if (!writeResult(density, kPointSoilRow, p, *soilMold - *mold)) {
            status.messages << QStringLiteral("%1: the weight of soil in the mold does not fit its column.").arg(name);
            continue;
        }
        if (!moldKnown) {
            if (!moldTold)
                status.messages << QStringLiteral("\"Ht. of Mold (cm)\" and \"Dia. of Mold (cm)\" must both be given "
                                                  "and not 0: no densities.");
            moldTold = true;
            continue;
        }
        if (!writeResult(density, kPointWetDensityRow, p, Val(density.cell(kPointSoilRow, p)) / volume)) {
            status.messages << QStringLiteral("%1: the wet density does not fit its column.").arg(name);
            continue;
        }
        if (blank(density.cell(kPointWaterContentRow, p))) {
            status.messages << QStringLiteral("%1: its cans have no water content, no dry density.").arg(name);
            continue;
        }
        const double divisor = Val(density.cell(kPointWaterContentRow, p)) / 100 + 1;
        if (divisor == 0) {
            status.messages << QStringLiteral("%1: a water content of -100 % gives no dry density.").arg(name);
            continue;
        }
        if (!writeResult(density, kPointDryDensityRow, p, Val(density.cell(kPointWetDensityRow, p)) / divisor))
            status.messages << QStringLiteral("%1: the dry density does not fit its column.").arg(name);
    }
    return status;
}

int compactionPointCount(const TextTable &density)
{
    int n = 0;
    while (n + 1 < density.cols() && !blank(density.cell(kPointMoldRow, n + 1)))
        ++n;
    return n;
}

TextTable compactionPoints(const TextTable &density)
{
    const int n = compactionPointCount(density);
    TextTable points(n + 1, 2);
    points.setCell(0, 0, QStringLiteral("wc% "));
    points.setCell(0, 1, QStringLiteral("density,g/cm^3"));
    for (int i = 1; i <= n; ++i) {
        points.setCell(i, 0, density.cell(kPointWaterContentRow, i));
        points.setCell(i, 1, density.cell(kPointDryDensityRow, i));
    }
    return points;
}

double compactionLabelStep(float s)
{
    const QString text = Format(Val(singleText(s)), u"#0.00");
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : Val(text.mid(point, 3));
}

CompactionPeak compactionPeak(const TextTable &curve)
{
    CompactionPeak peak;
    for (int r = 1; r < curve.rows(); ++r) {
        const float y = toSingle(Val(curve.cell(r, 1)));
        if (y >= peak.d) {
            peak.d = y;
            peak.w = Val(curve.cell(r, 0));
        }
    }
    return peak;
}

CompactionCurve PlotCompactionCurve(const TextTable &density, const QString &step)
{
    CompactionCurve c;
    c.points = compactionPoints(density);
    const int n = c.points.rows() - 1;
    auto refuse = [&c](const QString &why) {
        c.message = QStringLiteral("The compaction curve cannot be plotted: ") + why;
        return c;
    };
    if (n < 3)
        return refuse(QStringLiteral("it needs at least three points with a mold weight (%1 given).").arg(n));
    for (int i = 1; i <= n; ++i)
        if (!typed(c.points.cell(i, 0)) || !typed(c.points.cell(i, 1)))
            return refuse(QStringLiteral("point %1 has a mold weight but no water content or dry density; run both "
                                         "\"Calculate\" first.")
                              .arg(i));
    for (int i = 1; i < n; ++i)
        if (Val(c.points.cell(i, 0)) == Val(c.points.cell(i + 1, 0)))
            return refuse(QStringLiteral("points %1 and %2 have the same water content.").arg(i).arg(i + 1));

    c.dhi = 0;
    c.dlo = 9999;
    c.whi = 0;
    c.wlo = 9999;
    for (int i = 1; i <= n; ++i) {
        const float d = toSingle(Val(c.points.cell(i, 1))), w = toSingle(Val(c.points.cell(i, 0)));
        if (d >= c.dhi)
            c.dhi = d;
        if (d <= c.dlo && d > 0)
            c.dlo = d;
        if (w >= c.whi)
            c.whi = w;
        if (w <= c.wlo && w > 0)
            c.wlo = w;
    }
    if (c.dhi <= 0)
        return refuse(QStringLiteral("no dry density is above 0."));
    if (c.whi <= 0)
        return refuse(QStringLiteral("no water content is above 0."));
    c.y0 = toSingle(double(c.dlo) - 0.01);
    c.s = toSingle((double(c.dhi) - double(c.y0)) / 8);
    c.ls = compactionLabelStep(c.s);
    if (c.ls == 0)
        return refuse(QStringLiteral("the dry densities lie too close together for the density scale."));
    c.x0 = int(std::floor(c.wlo));
    c.nx = int(std::floor(c.whi)) - c.x0 + 2;

    TextTable work;
    work.setCols(5);
    const SplineStatus derivatives = computeSplineDerivatives(c.points, work);
    if (!derivatives.ok())
        return refuse(derivatives.message);
    TextTable curve(2, 2);
    const SplineStatus tabulated = interpolateSpline(c.points, work, QStringView(step), curve);
    if (!tabulated.ok())
        return refuse(tabulated.message);
    c.curve = curve;
    const CompactionPeak peak = compactionPeak(curve);
    c.wpk = peak.w;
    c.dpk = peak.d;
    c.omc = Format(c.wpk, u"#0.000");
    c.dmax = Format(double(c.dpk), u"#0.000");
    c.plotted = true;
    return c;
}

} // namespace gv
