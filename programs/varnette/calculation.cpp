#include "programs/varnette/calculation.h"

#include "platform/textnum.h"
#include "tools/linefit.h"

#include <cmath>

namespace gv {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A result as the grids and boxes show it, "#0.00"; blank (with a message) when it is no finite number or too
// wide for its column.
QString result(double value, QStringList &messages, const QString &where)
{
    if (!std::isfinite(value)) {
        messages << QStringLiteral("%1 cannot be computed; it stays blank.").arg(where);
        return QString();
    }
    const QString text = Format(value, u"#0.00");
    if (text.size() > kResultWidth) {
        messages << QStringLiteral("%1 (%2) is wider than the %3 characters that can be saved; it stays blank.")
                        .arg(where, text)
                        .arg(kResultWidth);
        return QString();
    }
    return text;
}

QString trialName(const QString &grid, int trial)
{
    return QStringLiteral("\"%1\", trial %2").arg(grid).arg(trial);
}

// The first trial column whose stop cell is blank (kTrials + 1 when all five are filled).
int endOfTrials(const TextTable &t, int stopRow)
{
    for (int j = 1; j <= kTrials; ++j)
        if (blank(t.cell(stopRow, j)))
            return j;
    return kTrials + 1;
}

void clearRows(TextTable &t, int fromRow, int toRow, int fromCol)
{
    for (int j = fromCol; j <= kTrials; ++j)
        for (int r = fromRow; r <= toRow; ++r)
            t.setCell(r, j, QString());
}

// A quotient of two cells times 100; blank when either cell is blank or the divisor reads 0.
QString percent(const TextTable &t, int numeratorRow, int divisorRow, int col, QStringList &messages,
                const QString &where, const QString &divisorName)
{
    const QString a = t.cell(numeratorRow, col), b = t.cell(divisorRow, col);
    if (blank(a) || blank(b))
        return QString();
    if (Val(b) == 0) {
        messages << QStringLiteral("%1: the %2 is 0, so its water content stays blank.").arg(where, divisorName);
        return QString();
    }
    return result(Val(a) / Val(b) * 100, messages, where);
}

void liquidPass(TextTable &t, QStringList &messages)
{
    const int end = endOfTrials(t, kLiquidBlowsRow);
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kLiquidCaption, j);
        auto value = [&](int r) { return Val(t.cell(r, j)); };
        t.setCell(kLiquidWaterRow, j, result(value(kLiquidCanWetRow) - value(kLiquidCanDryRow), messages, where));
        t.setCell(kLiquidDrySoilRow, j, result(value(kLiquidCanDryRow) - value(kLiquidCanRow), messages, where));
        t.setCell(
            kLiquidWaterContentRow, j,
            percent(t, kLiquidWaterRow, kLiquidDrySoilRow, j, messages, where, QStringLiteral("weight of dry soil")));
    }
    clearRows(t, kLiquidWaterRow, kLiquidWaterContentRow, end);
}

void plasticPass(TextTable &t, QStringList &messages)
{
    const int end = endOfTrials(t, kPlasticCanWetRow);
    float sum = 0;
    int count = 0;
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kPlasticCaption, j);
        auto value = [&](int r) { return Val(t.cell(r, j)); };
        t.setCell(kPlasticWaterRow, j, result(value(kPlasticCanWetRow) - value(kPlasticCanDryRow), messages, where));
        t.setCell(kPlasticDrySoilRow, j, result(value(kPlasticCanDryRow) - value(kPlasticCanRow), messages, where));
        t.setCell(
            kPlasticWaterContentRow, j,
            percent(t, kPlasticWaterRow, kPlasticDrySoilRow, j, messages, where, QStringLiteral("weight of dry soil")));
        t.setCell(kPlasticLimitRow, j, t.cell(kPlasticWaterContentRow, j));
        if (!blank(t.cell(kPlasticLimitRow, j))) {
            sum = float(sum + float(Val(t.cell(kPlasticLimitRow, j))));
            ++count;
        }
    }
    const QString average =
        count > 0 ? result(double(sum / float(count)), messages, QStringLiteral("The average plastic limit"))
                  : QString();
    for (int j = 1; j < end; ++j)
        t.setCell(kPlasticAverageRow, j, average);
    clearRows(t, kPlasticWaterRow, kPlasticAverageRow, end);
}

void shrinkagePass(TextTable &t, QStringList &messages)
{
    const int end = endOfTrials(t, kWetSoilDishRow);
    double sum = 0;
    int count = 0;
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kShrinkageCaption, j);
        auto value = [&](int r) { return Val(t.cell(r, j)); };
        auto put = [&](int r, double v) { t.setCell(r, j, result(v, messages, where)); };
        put(kWetSoilRow, value(kWetSoilDishRow) - value(kDishRow));
        put(kDrySoilRow, value(kDrySoilDishRow) - value(kDishRow));
        put(kMercuryRow, value(kMercuryDishRow) - value(kDishRow));
        t.setCell(kMercuryVolumeRow, j,
                  blank(t.cell(kMercuryRow, j)) ? QString()
                                                : result(value(kMercuryRow) / kMercuryDensity, messages, where));
        put(kDisplacedMercuryRow, value(kMercuryTrayRow) - value(kTrayRow));
        t.setCell(kDryVolumeRow, j,
                  blank(t.cell(kDisplacedMercuryRow, j))
                      ? QString()
                      : result(value(kDisplacedMercuryRow) / kMercuryDensity, messages, where));
        QString limit;
        const bool inputs = !blank(t.cell(kWetSoilRow, j)) && !blank(t.cell(kDrySoilRow, j)) &&
                            !blank(t.cell(kMercuryVolumeRow, j)) && !blank(t.cell(kDryVolumeRow, j));
        if (inputs && value(kDrySoilRow) == 0)
            messages
                << QStringLiteral("%1: the weight of dry soil is 0, so its shrinkage limit stays blank.").arg(where);
        else if (inputs)
            limit = result((value(kWetSoilRow) - value(kDrySoilRow) - value(kMercuryVolumeRow) + value(kDryVolumeRow)) /
                               value(kDrySoilRow) * 100,
                           messages, where);
        t.setCell(kShrinkageLimitRow, j, limit);
        if (!blank(limit)) {
            sum += Val(limit);
            ++count;
        }
    }
    clearRows(t, kWetSoilRow, kShrinkageLimitRow, end);
    const QString average =
        count > 0 ? result(sum / count, messages, QStringLiteral("The average shrinkage limit")) : QString();
    for (int j = 1; j <= kTrials; ++j)
        t.setCell(kShrinkageAverageRow, j, average);
}

double log10Of(double n)
{
    return std::log(n) / std::log(10.0);
}

} // namespace

QStringList CalculateLimits(TextTable &liquid, TextTable &plastic, TextTable &shrinkage)
{
    QStringList messages;
    liquidPass(liquid, messages);
    plasticPass(plastic, messages);
    shrinkagePass(shrinkage, messages);
    return messages;
}

int flowAxisSteps(const TextTable &liquid)
{
    double m = 0;
    for (int j = 1; j <= kTrials; ++j) {
        const double w = Val(liquid.cell(kLiquidWaterContentRow, j));
        if (!(m > w))
            m = w;
    }
    return int(roundHalfEven(m) / 10) + 1;
}

double FlowCurve::waterContent(double blows) const
{
    return slope * std::log(blows) / std::log(10.0) + intercept;
}

FlowPlot PlotFlowCurve(const TextTable &liquid, const TextTable &plastic, const QString &naturalWater)
{
    FlowPlot plot;
    FlowCurve &c = plot.curve;
    ConsistencyResults &r = plot.results;
    QStringList &messages = plot.messages;
    r.wn = naturalWater;
    c.plotted = true;
    c.steps = flowAxisSteps(liquid);

    // The trials up to the first blank blow count; a count of 0 or less has no place on the blow axis.
    LineSums<float, double> sums;
    bool refused = false;
    for (int t = 1; t < endOfTrials(liquid, kLiquidBlowsRow); ++t) {
        const double blows = Val(liquid.cell(kLiquidBlowsRow, t));
        const QString w = liquid.cell(kLiquidWaterContentRow, t);
        if (!(blows > 0)) {
            messages << QStringLiteral("%1: the number of blows must be above 0.").arg(trialName(kLiquidCaption, t));
            refused = true;
            continue;
        }
        if (blank(w)) {
            messages << QStringLiteral("%1 has no water content: it is left out of the flow curve.")
                            .arg(trialName(kLiquidCaption, t));
            continue;
        }
        c.points << QPointF(blows, Val(w));
        sums.add(log10Of(blows), Val(w));
    }
    const LineFit<float, double> fit = fitLine(sums);
    if (!refused && fit.ok()) {
        c.fitted = true;
        c.slope = fit.slope;
        c.intercept = fit.intercept;
        c.liquidLimit = c.waterContent(25);
    } else if (!refused) {
        messages << (fit.status == LineFitStatus::NoSpread
                         ? QStringLiteral(
                               "The trials of \"%1\" have equal numbers of blows: no flow line can be fitted.")
                         : QStringLiteral("\"%1\" needs at least two trials with a number of blows and a water "
                                          "content for the flow line."))
                        .arg(kLiquidCaption);
    }
    if (c.fitted) {
        r.ll = result(c.liquidLimit, messages, QStringLiteral("The liquid limit"));
        r.fi = result((c.waterContent(20) - c.waterContent(40)) / log10Of(40.0 / 20.0), messages,
                      QStringLiteral("The flow index"));
    } else {
        messages << QStringLiteral("The liquid limit and the flow index stay blank.");
    }

    // The mean of the plastic limits present, up to the first blank can + wet soil.
    float sum = 0;
    int count = 0;
    for (int t = 1; t < endOfTrials(plastic, kPlasticCanWetRow); ++t) {
        const QString pl = plastic.cell(kPlasticLimitRow, t);
        if (blank(pl))
            continue;
        sum = float(sum + float(Val(pl)));
        ++count;
    }
    if (count > 0)
        r.pl = result(double(sum / float(count)), messages, QStringLiteral("The plastic limit"));
    else
        messages << QStringLiteral("\"%1\" has no plastic limit: calculate its trials first.").arg(kPlasticCaption);

    // The indices from the boxes as shown; one that cannot be computed stays blank.
    auto present = [](const QString &box) { return !blank(box) && Val(box) != 0; };
    if (present(r.ll) && present(r.pl)) {
        const double pi = Val(r.ll) - Val(r.pl);
        r.pi = plainText(pi);
        if (r.pi.size() > kResultWidth)
            r.pi = result(pi, messages, QStringLiteral("The plasticity index"));
    }
    if (present(r.pi) && present(r.fi))
        r.ti = result(Val(r.pi) / Val(r.fi), messages, QStringLiteral("The toughness index"));
    if (present(r.wn)) {
        if (present(r.pi))
            r.li = result((Val(r.wn) - Val(r.pl)) / Val(r.pi), messages, QStringLiteral("The liquidity index"));
        else
            messages << QStringLiteral("The liquidity index needs a plasticity index other than 0; it stays blank.");
    }
    return plot;
}

} // namespace gv
