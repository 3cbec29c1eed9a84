#include "programs/tamsel/calculation.h"

#include "platform/textnum.h"
#include "tools/spline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gv {

namespace {

bool blank(const QString &text) {
    return text.trimmed().isEmpty();
}

// Pass 1 and 2: each container's water content, then the mean of the water contents of its group present.
void waterContents(TextTable &water, QStringList &problems) {
    int reached = 0;
    for (int c = 1; c < kTamselWaterCols; ++c) {
        if (blank(water.cell(1, c)))
            break;
        reached = c;
        const double a = Val(water.cell(2, c));
        const double b = Val(water.cell(3, c));
        const double d = Val(water.cell(4, c));
        if (b == d) {
            water.setCell(5, c, QString());
            problems << QStringLiteral("Water content, container %1: the dry soil + container weighs as much as "
                                       "the container; its water content is left blank.")
                            .arg(water.cell(1, c).trimmed());
            continue;
        }
        water.setCell(5, c, Format((a - b) / (b - d) * 100, u"#0.00"));
    }
    for (int c = 1; c <= reached; ++c) {
        const int first = c <= 3 ? 1 : 4;
        double sum = 0;
        int count = 0;
        for (int j = first; j < first + 3 && j <= reached; ++j)
            if (!blank(water.cell(5, j))) {
                sum += Val(water.cell(5, j));
                ++count;
            }
        water.setCell(6, c, count > 0 ? Format(sum / count, u"#0.00") : QString());
    }
}

// Pass 3: wet density from the mold's weights and volume, dry density from it and the group's average.
void densities(TextTable &compaction, const TextTable &water, QStringList &problems) {
    for (int c = 1; c < kTamselCompactionCols; ++c) {
        if (blank(compaction.cell(1, c)))
            break;
        const QString mold = compaction.cell(1, c).trimmed();
        const double volume = Val(compaction.cell(3, c));
        if (volume == 0) {
            compaction.setCell(6, c, QString());
            compaction.setCell(7, c, QString());
            problems << QStringLiteral("Mold %1: the volume of mold is 0; its densities are left blank.").arg(mold);
            continue;
        }
        const QString wet = Format((Val(compaction.cell(4, c)) - Val(compaction.cell(5, c))) / volume, u"#0.00");
        compaction.setCell(6, c, wet);
        const double divisor = Val(water.cell(6, c)) / 100 + 1;
        if (divisor == 0) {
            compaction.setCell(7, c, QString());
            problems << QStringLiteral("Mold %1: the average water content is -100; its dry density is left blank.")
                            .arg(mold);
            continue;
        }
        compaction.setCell(7, c, Format(Val(wet) / divisor, u"#0.00"));
    }
}

// Pass 4: elapsed hours since the first reading and each mold's swell in percent of the sample height. A reading
// whose elapsed time cannot be told (its date or the first one is no date) keeps its elapsed time and swell blank.
void swell(TextTable &sw, const QString &h0Text, QStringList &problems) {
    const int first = kTamselFirstSwellRow;
    const double h0 = Val(h0Text);
    const QString noDate = QStringLiteral("Swell: \"%1\" is not a date (day first: d/m/yyyy, d/m/yy, d.m.yyyy, "
                                          "d-m-yyyy or yyyy-mm-dd); %2.");
    auto clear = [&sw](int r) {
        for (int j = 2; j <= 8; j += 2)
            sw.setCell(r, j, QString());
    };
    const QDate start = parseTypedDate(sw.cell(first, 0));
    const bool later = first + 1 < kTamselSwellRows && !blank(sw.cell(first + 1, 0));
    if (!start.isValid() && (!blank(sw.cell(first, 0)) || later))
        problems << noDate.arg(sw.cell(first, 0).trimmed(),
                               QStringLiteral("the elapsed times and swells of the readings are left blank"));
    if (h0 == 0 && later)
        problems << QStringLiteral("Swell: the height of sample is 0; the swell percentages are left blank.");
    for (int r = first + 1; r < kTamselSwellRows; ++r) {
        if (blank(sw.cell(r, 0)))
            break;
        const QDate date = parseTypedDate(sw.cell(r, 0));
        if (!date.isValid())
            problems << noDate.arg(
                sw.cell(r, 0).trimmed(),
                QStringLiteral("the elapsed time and swell of reading %1 are left blank").arg(r - first + 1));
        if (!start.isValid() || !date.isValid()) {
            clear(r);
            continue;
        }
        const long long hours =
            start.daysTo(date) * 24 + (long long)std::floor(Val(sw.cell(r, 1)) - Val(sw.cell(first, 1)));
        sw.setCell(r, 2, QString::number(hours));
        for (int j = 3; j <= 7; j += 2)
            sw.setCell(r, j + 1,
                       h0 == 0 ? QString()
                               : Format((Val(sw.cell(r, j)) - Val(sw.cell(first, j))) / h0 * 10, u"#0.000"));
    }
    // The first reading is the origin of both; an empty table shows it too.
    if (!start.isValid() && !blank(sw.cell(first, 0))) {
        clear(first);
        return;
    }
    sw.setCell(first, 2, QStringLiteral("0"));
    for (int j = 4; j <= 8; j += 2)
        sw.setCell(first, j, QStringLiteral("0.000"));
}

// Pass 5: load K x reading and stress load / 3 in^2 of each mold, to the first row without a mold-1 reading.
void penetration(TextTable &pen, const QString &kText) {
    const double k = Val(kText);
    const int rows = pen.rows();
    for (int r = 0; r < rows; ++r) {
        if (blank(pen.cell(r, 1)))
            break;
        for (int j = 1; j <= 7; j += 3) {
            const QString load = Format(k * Val(pen.cell(r, j)), u"#0.0");
            pen.setCell(r, j + 1, load);
            pen.setCell(r, j + 2, Format(Val(load) / 3, u"#0.00"));
        }
    }
}

} // namespace

QStringList CalculateBearingRatio(TamselGrids &grids, const QString &k, const QString &h0) {
    QStringList problems;
    waterContents(grids.water, problems);
    densities(grids.compaction, grids.water, problems);
    swell(grids.swell, h0, problems);
    penetration(grids.penetrate, k);
    return problems;
}

int plottedReadings(const TextTable &penetrate) {
    int rows = 0;
    while (rows < penetrate.rows() && !blank(penetrate.cell(rows, 0)))
        ++rows;
    return rows;
}

BearingRatios ComputeBearingRatios(const TextTable &penetrate) {
    BearingRatios ratios;
    const int rows = plottedReadings(penetrate);
    for (int r = 1; r < rows; ++r) {
        const double pen = Val(penetrate.cell(r, 0));
        for (int m = 0; m < 3; ++m) {
            const double stress = Val(penetrate.cell(r, 3 + 3 * m));
            if (pen == 0.1)
                ratios.at01[m] = stress * 100 / 1000;
            else if (pen == 0.2)
                ratios.at02[m] = stress * 100 / 1500;
        }
        ratios.found01 = ratios.found01 || pen == 0.1;
        ratios.found02 = ratios.found02 || pen == 0.2;
    }
    return ratios;
}

StressAxis stressAxis(double largestStress) {
    StressAxis axis;
    axis.step = largestStress < 25 ? 10 : largestStress < 50 ? 20 : largestStress < 250 ? 25 : 50;
    axis.count = std::max(1, int(roundHalfEven(largestStress) / axis.step + 1));
    return axis;
}

double largestStress(const TextTable &penetrate) {
    double largest = 0;
    const int rows = plottedReadings(penetrate);
    for (int r = 1; r < rows; ++r)
        for (int j = 3; j <= 9; j += 3)
            largest = std::max(largest, Val(penetrate.cell(r, j)));
    return largest;
}

double penetrationDivisions(const TextTable &penetrate) {
    const int rows = plottedReadings(penetrate);
    return rows == 0 ? 1 : Val(penetrate.cell(rows - 1, 0)) / 0.1 + 1;
}

StressAxis ratioAxis(double largestRatio) {
    StressAxis axis;
    const double r = largestRatio;
    axis.step = r < 10 ? 1 : r < 50 ? 5 : r < 100 ? 10 : r < 200 ? 20 : r < 500 ? 50 : 100;
    axis.count = std::max(1, int(roundHalfEven(r) / axis.step + 1));
    return axis;
}

DensityAxis densityAxis(const QList<double> &densities) {
    DensityAxis axis;
    if (densities.isEmpty())
        return axis;
    const auto [low, high] = std::minmax_element(densities.begin(), densities.end());
    axis.bottom = Val(plainText(*low).left(3));
    axis.top = Val(plainText(*high).left(3)) + 0.1;
    axis.divisions = 2 * (axis.top - axis.bottom) / 0.1;
    return axis;
}

std::optional<CompactionMethod> compactionMethod(const QString &blows) {
    const QString t = blows.trimmed();
    if (t.endsWith(u'3'))
        return CompactionMethod{QStringLiteral("Standard Compaction Test"), QStringLiteral("5.5"), QStringLiteral("12"),
                                QStringLiteral("3")};
    if (t.endsWith(u'5'))
        return CompactionMethod{QStringLiteral("Modified Compaction Test"), QStringLiteral("10"), QStringLiteral("18"),
                                QStringLiteral("5")};
    return std::nullopt;
}

QStringList FillResultsTable(TextTable &summary, const TamselGrids &grids, const BearingRatios &ratios, bool unsoaked) {
    QStringList problems;
    summary.resize(std::max(summary.rows(), kTamselSummaryRows), std::max(summary.cols(), kTamselSummaryCols));
    const TextTable &c = grids.compaction;
    for (int j = 1; j <= 3; ++j) {
        summary.setCell(0, j, c.cell(1, j));
        summary.setCell(1, j, c.cell(2, j).trimmed().left(2));
        summary.setCell(2, j, Format(ratios.at01[j - 1], u"#0.00"));
        summary.setCell(3, j, Format(ratios.at02[j - 1], u"#0.00"));
        summary.setCell(4, j, c.cell(7, unsoaked ? j : j + 3));
        summary.setCell(5, j, grids.water.cell(5, j));
    }
    for (int r = kTamselFirstSwellRow; r < grids.swell.rows() && Val(grids.swell.cell(r, 0)) != 0; ++r)
        for (int j = 1; j <= 3; ++j)
            summary.setCell(6, j, grids.swell.cell(r, 2 + 2 * j));
    for (int j = 1; j <= 3; ++j) {
        if (blank(c.cell(4, j + 3)))
            break;
        const double a = Val(c.cell(4, j + 3)), b = Val(c.cell(4, j)), m = Val(c.cell(5, j));
        if (b == m) {
            summary.setCell(7, j, QString());
            problems << QStringLiteral("Mold %1: the mold + soil before soaking weighs as much as the mold; its "
                                       "percent absorbed is left blank.")
                            .arg(c.cell(1, j).trimmed());
            continue;
        }
        summary.setCell(7, j, Format((a - b) * (Val(summary.cell(5, j)) + 100) / (b - m), u"#0.000"));
    }
    return problems;
}

DesignRatio DesignBearingRatio(const TamselGrids &grids, const TextTable &summary, bool unsoaked,
                               const QString &maxDensity, const QString &percent, const QString &step) {
    DesignRatio d;
    const BearingRatios ratios = ComputeBearingRatios(grids.penetrate);
    const bool at02 = Val(summary.cell(3, 1)) >= Val(summary.cell(2, 1));
    d.points = TextTable(4, 2);
    for (int j = 1; j <= 3; ++j) {
        d.points.setCell(j, 0, grids.compaction.cell(7, unsoaked ? j : j + 3));
        d.points.setCell(j, 1, plainText(at02 ? ratios.at02[j - 1] : ratios.at01[j - 1]));
    }
    d.work = TextTable(4, 5);
    d.curve = TextTable(2, 2);
    SplineStatus status = computeSplineDerivatives(d.points, d.work);
    if (status.ok())
        status = interpolateSpline(d.points, d.work, QStringView(step), d.curve);
    if (!status.ok()) {
        d.reason = QStringLiteral("The dry density - bearing ratio curve cannot be drawn through the three molds "
                                  "(%1); the design value is left as it is.")
                       .arg(status.message);
        return d;
    }
    d.target = toSingle(Val(maxDensity) * Val(percent) / 100);
    for (int i = 1; i + 1 < d.curve.rows(); ++i) {
        const float xi = toSingle(Val(d.curve.cell(i, 0)));
        const float xn = toSingle(Val(d.curve.cell(i + 1, 0)));
        if ((xi >= d.target && xn <= d.target) || (xi <= d.target && xn >= d.target)) {
            d.value = Format(Val(d.curve.cell(i, 1)), u"#0.00");
            return d;
        }
    }
    d.reason = QStringLiteral("The density %1 g/cm^3 lies outside the dry densities of the curve; the design value "
                              "is left as it is.")
                   .arg(Format(d.target, u"#0.000"));
    return d;
}

} // namespace gv
