#include "programs/varnette/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/linefit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace gv {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// ", from <inputs>," as a result names what it was worked from; nothing when an earlier line named them.
QString fromText(const QString &from)
{
    return from.isEmpty() ? QString() : QStringLiteral(", from %1,").arg(from);
}

// A result as the grids and boxes show it, "#0.00"; blank when it is no finite number or too wide for its column,
// with a message naming the result and the inputs it was worked from, its value shortened to 15 characters. A
// result beyond the bounds of its quantity (a water content of 4918 % from a wet weight typed x100) is no result of
// a test: it is named so with its inputs and stays blank, and `leftOut` says what goes on without it.
QString result(double value, QStringList &messages, const QString &what, const QString &from,
               const QuantityBounds &bounds, const QString &leftOut = QString())
{
    if (!std::isfinite(value)) {
        messages << QStringLiteral("%1%2 cannot be computed; it stays blank.").arg(what, fromText(from));
        return QString();
    }
    const QString text = Format(value, u"#0.00");
    if (text.size() > kResultWidth) {
        messages << QStringLiteral("%1 of %2%3 is wider than its %4 characters; it stays blank.")
                        .arg(what, readableNumber(value), fromText(from))
                        .arg(kResultWidth);
        return QString();
    }
    // Judged as the box shows it: a flat line's -0.000001 is the 0.00 it shows.
    if (const double shown = Val(text); !(shown >= bounds.low && shown <= bounds.high)) {
        messages << QStringLiteral("%1 of %2%3 lies beyond %4; it stays blank%5.")
                        .arg(what, text, fromText(from), bounds.what,
                             leftOut.isEmpty() ? QString() : QStringLiteral(" and out of ") + leftOut);
        return QString();
    }
    return text;
}

QString result(double value, QStringList &messages, const QString &what, const QString &from,
               Quantity quantity = Quantity::Unbounded, const QString &leftOut = QString())
{
    return result(value, messages, what, from, boundsOf(quantity), leftOut);
}

QString trialName(const QString &grid, int trial)
{
    return QStringLiteral("\"%1\", trial %2").arg(grid).arg(trial);
}

// The typed rows of each grid, from row 1, by the captions the grids show.
const QStringList kLiquidInputs{QStringLiteral("Number of Blows"), QStringLiteral("Wt. of can + wet soil (g)"),
                                QStringLiteral("Wt. of can + dry soil (g)"), QStringLiteral("Wt. of can (g)")};
const QStringList kPlasticInputs{QStringLiteral("Wt. of can + wet soil (g)"),
                                 QStringLiteral("Wt. of can + dry soil (g)"), QStringLiteral("Wt. of can (g)")};
const QStringList kShrinkageInputs{QStringLiteral("Dish no."),
                                   QStringLiteral("Wt. of wet soil + dish, g"),
                                   QStringLiteral("Wt. of dish, g"),
                                   QStringLiteral("Wt. of dry soil + dish, g"),
                                   QStringLiteral("Wt. of mercury + dish, g"),
                                   QStringLiteral("Wt. of mercury + tray, g"),
                                   QStringLiteral("Wt. of tray, g")};
// The computed rows of the shrinkage grid, from "Wt. of wet soil, g" on, as messages name them.
const QStringList kShrinkageResults{QStringLiteral("Wt. of wet soil, g"),
                                    QStringLiteral("Wt. of dry soil, g"),
                                    QStringLiteral("Wt. of mercury, g"),
                                    QStringLiteral("Volume of mercury, cm^3"),
                                    QStringLiteral("Wt. of displaced mercury, g"),
                                    QStringLiteral("Final volume of soil, cm^3"),
                                    QStringLiteral("Shinkage limit, %")};

// The first trial column whose typed rows are all blank (kTrials + 1 when none is): the trials end there.
int endOfTrials(const TextTable &t, int typedRows)
{
    for (int j = 1; j <= kTrials; ++j) {
        bool empty = true;
        for (int r = 1; r <= typedRows && empty; ++r)
            empty = blank(t.cell(r, j));
        if (empty)
            return j;
    }
    return kTrials + 1;
}

void clearRows(TextTable &t, int fromRow, int toRow, int fromCol)
{
    for (int j = fromCol; j <= kTrials; ++j)
        for (int r = fromRow; r <= toRow; ++r)
            t.setCell(r, j, QString());
}

// The typed masses of one trial, each read strictly and above 0 (a container 0 or more: 0 on a balance tared with
// it): a blank, no number or a mass out of range is noted under its grid, trial and row caption.
struct TrialReader {
    const TextTable &t;
    int col;
    QString where;
    const QStringList &captions;
    MissingInputs &missing;
    bool complete = true;

    QString name(int row) const { return QStringLiteral("%1: %2").arg(where, captions[row - 1]); }
    // Typed rows by their caption, as a result worked from them names them (the grid shows their values).
    QString inputs(std::initializer_list<int> rows) const
    {
        QStringList named;
        for (int row : rows)
            named << captions[row - 1];
        return listed(named);
    }

    std::optional<double> operator()(int row, Allowed allowed = Allowed::AboveZero)
    {
        const auto v = missing.read(t.cell(row, col), name(row), allowed);
        complete = complete && v.has_value();
        return v;
    }

    // The mass of row `low` weighs no more than that of row `high` (a container no more than the container with
    // its soil, dry soil no more than wet); a pair out of order is kept for `noteOutOfOrder` and leaves the trial
    // incomplete.
    bool ordered(const std::optional<double> &low, int lowRow, const std::optional<double> &high, int highRow)
    {
        if (!low || !high)
            return false;
        if (*low <= *high)
            return true;
        complete = false;
        if (!outOfOrder.contains(QPair<int, int>{lowRow, highRow}))
            outOfOrder << QPair<int, int>{lowRow, highRow};
        return false;
    }

    // The pairs out of order, each line with what the trial leaves blank (`leftBlank`): a row above several rows is
    // said once ("Wt. of dish, g (4218) is above Wt. of wet soil + dish, g and Wt. of dry soil + dish, g"), rows
    // above the same row together. False when no pair is out of order.
    bool noteOutOfOrder(const QString &leftBlank)
    {
        QStringList lines;
        QList<QPair<int, int>> single;
        QList<int> lows;
        for (const auto &pair : std::as_const(outOfOrder))
            if (!lows.contains(pair.first))
                lows << pair.first;
        for (int low : std::as_const(lows)) {
            QStringList highs;
            for (const auto &pair : std::as_const(outOfOrder))
                if (pair.first == low)
                    highs << captions[pair.second - 1];
            if (highs.size() > 1)
                lines << QStringLiteral("%1 is above %2").arg(typed(low), listed(highs));
            else
                single << *std::find_if(outOfOrder.cbegin(), outOfOrder.cend(),
                                        [low](const QPair<int, int> &p) { return p.first == low; });
        }
        QList<int> highs;
        for (const auto &pair : std::as_const(single))
            if (!highs.contains(pair.second))
                highs << pair.second;
        for (int high : std::as_const(highs)) {
            QList<int> below;
            for (const auto &pair : std::as_const(single))
                if (pair.second == high)
                    below << pair.first;
            if (below.size() == 1) {
                lines << QStringLiteral("%1 is above %2").arg(typed(below.first()), typed(high));
            } else {
                QStringList names;
                for (int row : std::as_const(below))
                    names << captions[row - 1];
                lines << QStringLiteral("%1 are above %2").arg(listed(names), typed(high));
            }
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            missing.noteLine(
                QStringLiteral("%1: %2").arg(where, lines[i]),
                QStringLiteral("%1: %2%3.")
                    .arg(where, lines[i],
                         i + 1 == lines.size() ? QStringLiteral("; ") + leftBlank + alsoBlank() : QString()));
        outOfOrder.clear();
        blankToo.clear();
        return !lines.isEmpty();
    }

    // A result worked after a pair out of order: one it cannot give is said with that pair's line.
    QString after(const QString &value, const QString &what)
    {
        if (value.isEmpty() && !scratch.isEmpty() && !blankToo.contains(what))
            blankToo << what;
        scratch.clear();
        return value;
    }
    QString alsoBlank() const
    {
        if (blankToo.isEmpty())
            return QString();
        return QStringLiteral("; %1 %2 blank too")
            .arg(listed(blankToo), blankToo.size() == 1 ? QStringLiteral("stays") : QStringLiteral("stay"));
    }

    QList<QPair<int, int>> outOfOrder;
    QStringList blankToo, scratch;
    // A typed row as a pair out of order names it: its caption and what it holds.
    QString typed(int row) const
    {
        return QStringLiteral("%1 (%2)").arg(captions[row - 1], readableText(t.cell(row, col).trimmed()));
    }
};

// A computed value as the grids show it, named `what`; blank when an operand is missing or the pair is out of order.
// One past `bounds` (a weighing no balance of the test gives) is named and left blank.
QString difference(TrialReader &trial, const QString &what, const std::optional<double> &a, int rowA,
                   const std::optional<double> &b, int rowB, QStringList &messages, const QuantityBounds &bounds)
{
    return trial.ordered(b, rowB, a, rowA)
               ? (trial.outOfOrder.isEmpty()
                      ? result(*a - *b, messages, QStringLiteral("%1: %2").arg(trial.where, what),
                               trial.inputs({rowA, rowB}), bounds)
                      : trial.after(result(*a - *b, trial.scratch, what, QString(), bounds), what))
               : QString();
}

// A water content, the quotient of two computed cells times 100; blank when either cell is blank or the divisor
// reads 0, or when it lies beyond a water content (`leftOut`: what goes on without it).
QString percent(const TextTable &t, int numeratorRow, int divisorRow, int col, QStringList &messages,
                const QString &what, const QString &from, const QString &where, const QString &divisorName,
                const QString &leftOut, const QuantityBounds &bounds)
{
    const auto a = strictNumber(t.cell(numeratorRow, col)), b = strictNumber(t.cell(divisorRow, col));
    if (!a || !b)
        return QString();
    if (*b == 0) {
        messages << QStringLiteral("%1: the %2 is 0, so its water content stays blank.").arg(where, divisorName);
        return QString();
    }
    return result(*a / *b * 100, messages, what, from, bounds, leftOut);
}

// The rows of a water-content trial: the three weights typed and the three results worked from them.
struct WaterContentRows {
    int wet, dry, can, water, drySoil, waterContent;
};

// The computed rows of a water-content trial as messages name them.
const QString kWaterCaption = QStringLiteral("Wt. of water (g)");
const QString kDrySoilCaption = QStringLiteral("Wt. of dry soil (g)");
const QString kWaterContentCaption = QStringLiteral("Water content (%)");

// One trial's weights of water and dry soil and its water content, written in column j of t.
void waterContentTrial(TextTable &t, int j, TrialReader &value, const WaterContentRows &rows, QStringList &messages,
                       const QString &where, const QString &leftOut, const QuantityBounds &bounds)
{
    const auto wet = value(rows.wet), dry = value(rows.dry), can = value(rows.can, Allowed::ZeroOrMore);
    t.setCell(rows.water, j, difference(value, kWaterCaption, wet, rows.wet, dry, rows.dry, messages, kVarnetteMass));
    t.setCell(rows.drySoil, j,
              difference(value, kDrySoilCaption, dry, rows.dry, can, rows.can, messages, kVarnetteMass));
    t.setCell(rows.waterContent, j,
              percent(t, rows.water, rows.drySoil, j, messages,
                      QStringLiteral("%1: %2").arg(where, kWaterContentCaption),
                      value.inputs({rows.wet, rows.dry, rows.can}), where, QStringLiteral("weight of dry soil"),
                      leftOut, bounds));
}

// What a liquid limit trial's water content goes on to, left out of it.
const QString kOutOfFlowCurve = QStringLiteral("the flow curve");

// What a liquid limit trial with weights out of order leaves: Calculate and Plot Graph say it in the same words, so
// that a box holding both says it once.
const QString kLiquidTrialBlank = QStringLiteral("its water content stays blank and out of ") + kOutOfFlowCurve;

// Why a liquid limit trial has no water content: what Calculate says of its weights; empty when they give one.
QStringList whyNoWaterContent(const TextTable &liquid, int j)
{
    TextTable t = liquid;
    MissingInputs missing;
    QStringList messages;
    TrialReader value{t, j, trialName(kLiquidCaption, j), kLiquidInputs, missing};
    waterContentTrial(
        t, j, value,
        {kLiquidCanWetRow, kLiquidCanDryRow, kLiquidCanRow, kLiquidWaterRow, kLiquidDrySoilRow, kLiquidWaterContentRow},
        messages, value.where, kOutOfFlowCurve, boundsOf(Quantity::WaterContent));
    value.noteOutOfOrder(kLiquidTrialBlank);
    return missing.lines() + messages;
}

// A liquid limit trial whose number of blows is 0 is absent, its masses filled or not, and ends the trials there.
int endOfLiquidTrials(const TextTable &t)
{
    const int end = endOfTrials(t, kLiquidCanRow);
    for (int j = 1; j < end; ++j)
        if (strictNumber(t.cell(kLiquidBlowsRow, j)) == 0.0)
            return j;
    return end;
}

// The trials typed after a liquid limit trial of 0 blows, which it leaves out with it: named, so that no typed trial
// goes without a word.
QStringList trialsAfterNoBlows(const TextTable &t)
{
    const int end = endOfLiquidTrials(t);
    if (end > kTrials || strictNumber(t.cell(kLiquidBlowsRow, end)) != 0.0)
        return {};
    QList<int> after;
    for (int j = end + 1; j <= kTrials; ++j)
        for (int r = kLiquidBlowsRow; r <= kLiquidCanRow; ++r)
            if (!blank(t.cell(r, j))) {
                after << j;
                break;
            }
    if (after.isEmpty())
        return {};
    return {QStringLiteral("%1: %2 is 0, so it is absent and ends the trials: %3 left out.")
                .arg(trialName(kLiquidCaption, end), kLiquidInputs[kLiquidBlowsRow - 1],
                     namedRuns(after, QStringLiteral("trial"), QStringLiteral("trials")) +
                         (after.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")))};
}
int endOfPlasticTrials(const TextTable &t)
{
    return endOfTrials(t, kPlasticCanRow);
}

void liquidPass(TextTable &t, MissingInputs &missing, QStringList &messages)
{
    const int end = endOfLiquidTrials(t);
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kLiquidCaption, j);
        TrialReader value{t, j, where, kLiquidInputs, missing};
        // The blow count is a reading of 0 or more; the water content does not need it, so it is named only.
        missing.read(t.cell(kLiquidBlowsRow, j), value.name(kLiquidBlowsRow), Allowed::ZeroOrMore);
        waterContentTrial(t, j, value,
                          {kLiquidCanWetRow, kLiquidCanDryRow, kLiquidCanRow, kLiquidWaterRow, kLiquidDrySoilRow,
                           kLiquidWaterContentRow},
                          messages, where, kOutOfFlowCurve, boundsOf(Quantity::WaterContent));
        if (!value.noteOutOfOrder(kLiquidTrialBlank) && !value.complete)
            messages << QStringLiteral("%1: its water content stays blank.").arg(where);
    }
    clearRows(t, kLiquidWaterRow, kLiquidWaterContentRow, end);
    messages << trialsAfterNoBlows(t);
}

// How far the plastic limits of one soil's threads, or the shrinkage limits of its pats, may lie from the others' (%
// of water content): about twice the spread one operator's limits show, judged on the values as their cells show
// them.
constexpr double kPlasticTrialsRange = 2.6;
constexpr ReplicateTolerance kPlasticTrialsAgree{kPlasticTrialsRange + 0.005, 0};

// The trials of one soil agree before they are averaged: one far from the others is named with what it was worked
// from (`inputsOf` a trial) and left out; trials that disagree with no majority are named with `allInputs`, and then
// no average is taken (false). `limit` names the quantity, "plastic limit".
bool judgeLimits(Readings &limits, const TextTable &t, int limitRow, const QString &caption, const QString &limit,
                 const std::function<QString(int trial)> &inputsOf, const QString &allInputs, QStringList &messages)
{
    const ReplicateJudgement judged = judgeReplicates(limits, kPlasticTrialsAgree);
    for (int i : judged.far) {
        messages << QStringLiteral("%1: the %2 %3 lies more than %4 % of water from the other trials': check its %5; "
                                   "it is left out of the average.")
                        .arg(trialName(caption, i + 1), limit, t.cell(limitRow, i + 1),
                             readableNumber(kPlasticTrialsRange), inputsOf(i + 1));
        limits[i].reset();
    }
    if (!judged.undecided)
        return true;
    QList<int> trials;
    for (int i = 0; i < limits.size(); ++i)
        if (limits[i])
            trials << i + 1;
    messages << QStringLiteral("\"%1\", %2: the %3s differ by more than %4 % of water and none can be told the "
                               "slipped one: check their %5; the average stays blank.")
                    .arg(caption, namedRuns(trials, QStringLiteral("trial"), QStringLiteral("trials")), limit,
                         readableNumber(kPlasticTrialsRange), allInputs);
    return false;
}

void plasticPass(TextTable &t, MissingInputs &missing, QStringList &messages)
{
    const int end = endOfPlasticTrials(t);
    float sum = 0;
    int count = 0;
    Readings limits(std::max(0, end - 1));
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kPlasticCaption, j);
        TrialReader value{t, j, where, kPlasticInputs, missing};
        waterContentTrial(t, j, value,
                          {kPlasticCanWetRow, kPlasticCanDryRow, kPlasticCanRow, kPlasticWaterRow, kPlasticDrySoilRow,
                           kPlasticWaterContentRow},
                          messages, where, QStringLiteral("the plastic limit"), kVarnettePlasticLimit);
        t.setCell(kPlasticLimitRow, j, t.cell(kPlasticWaterContentRow, j));
        limits[j - 1] = strictNumber(t.cell(kPlasticLimitRow, j));
        if (!value.noteOutOfOrder(QStringLiteral("its water content and plastic limit stay blank")) && !value.complete)
            messages << QStringLiteral("%1: its water content and plastic limit stay blank.").arg(where);
    }
    // The threads of one soil agree before they are averaged: one far from the others is named with its weighings
    // and left out; trials that disagree with no majority are named and give no average.
    const auto weighings = [&](int j) {
        QStringList typed;
        for (int row : {kPlasticCanWetRow, kPlasticCanDryRow, kPlasticCanRow})
            typed << kPlasticInputs[row - 1] + u' ' + readableText(t.cell(row, j).trimmed());
        return listed(typed);
    };
    if (judgeLimits(limits, t, kPlasticLimitRow, kPlasticCaption, QStringLiteral("plastic limit"), weighings,
                    listed({kPlasticInputs[0], kPlasticInputs[1], kPlasticInputs[2]}), messages))
        for (const std::optional<double> &limit : std::as_const(limits))
            if (limit) {
                sum = float(sum + float(*limit));
                ++count;
            }
    const QString average =
        count > 0 ? result(double(sum / float(count)), messages, QStringLiteral("The average plastic limit"),
                           QStringLiteral("the plastic limits of \"%1\"").arg(kPlasticCaption), kVarnettePlasticLimit)
                  : QString();
    for (int j = 1; j < end; ++j)
        t.setCell(kPlasticAverageRow, j, average);
    clearRows(t, kPlasticWaterRow, kPlasticAverageRow, end);
}

// The six weights a shrinkage limit is worked from, by their captions without the unit.
QString shrinkageWeights()
{
    QStringList names;
    for (int row = kWetSoilDishRow; row <= kTrayRow; ++row)
        names << QString(kShrinkageInputs[row - 1]).remove(QStringLiteral(", g"));
    return listed(names);
}

void shrinkagePass(TextTable &t, MissingInputs &missing, QStringList &messages)
{
    const int end = endOfTrials(t, kTrayRow);
    double sum = 0;
    int count = 0;
    Readings limits(std::max(0, end - 1));
    for (int j = 1; j < end; ++j) {
        const QString where = trialName(kShrinkageCaption, j);
        TrialReader value{t, j, where, kShrinkageInputs, missing};
        const auto wetDish = value(kWetSoilDishRow), dish = value(kDishRow, Allowed::ZeroOrMore),
                   dryDish = value(kDrySoilDishRow), mercuryDish = value(kMercuryDishRow),
                   mercuryTray = value(kMercuryTrayRow), tray = value(kTrayRow, Allowed::ZeroOrMore);
        auto computed = [&](int r) { return strictNumber(t.cell(r, j)); };
        // The soil dries to no more than it weighed wet; checked first, so that the results of a dry weight out of
        // order do not name it again.
        const bool dryBelowWet = value.ordered(dryDish, kDrySoilDishRow, wetDish, kWetSoilDishRow);
        auto named = [&](int r) { return QStringLiteral("%1: %2").arg(where, kShrinkageResults[r - kWetSoilRow]); };
        t.setCell(
            kWetSoilRow, j,
            difference(value, kShrinkageResults[0], wetDish, kWetSoilDishRow, dish, kDishRow, messages, kVarnetteMass));
        t.setCell(
            kDrySoilRow, j,
            difference(value, kShrinkageResults[1], dryDish, kDrySoilDishRow, dish, kDishRow, messages, kVarnetteMass));
        t.setCell(kMercuryRow, j,
                  difference(value, kShrinkageResults[2], mercuryDish, kMercuryDishRow, dish, kDishRow, messages,
                             kVarnetteMercury));
        const auto mercury = computed(kMercuryRow);
        t.setCell(kMercuryVolumeRow, j,
                  mercury ? result(*mercury / kMercuryDensity, messages, named(kMercuryVolumeRow),
                                   value.inputs({kMercuryDishRow, kDishRow}), kVarnetteMercuryVolume)
                          : QString());
        t.setCell(kDisplacedMercuryRow, j,
                  difference(value, kShrinkageResults[4], mercuryTray, kMercuryTrayRow, tray, kTrayRow, messages,
                             kVarnetteMercury));
        const auto displaced = computed(kDisplacedMercuryRow);
        t.setCell(kDryVolumeRow, j,
                  displaced ? result(*displaced / kMercuryDensity, messages, named(kDryVolumeRow),
                                     value.inputs({kMercuryTrayRow, kTrayRow}), kVarnetteMercuryVolume)
                            : QString());
        QString limit;
        const auto ww = computed(kWetSoilRow), wd = computed(kDrySoilRow), v = computed(kMercuryVolumeRow),
                   vd = computed(kDryVolumeRow);
        if (dryBelowWet && ww && wd && v && vd) {
            if (*vd > *v)
                // A soil shrinks as it dries: a dry pat larger than the wet one is a slip in the mercury it displaced.
                messages << QStringLiteral("%1 of %2, from %3, is above the wet soil's %4 cm^3, from %5: a soil "
                                           "cannot swell as it dries; the shrinkage limit stays blank and out of the "
                                           "average.")
                                .arg(named(kDryVolumeRow), t.cell(kDryVolumeRow, j),
                                     value.inputs({kMercuryTrayRow, kTrayRow}), t.cell(kMercuryVolumeRow, j),
                                     value.inputs({kMercuryDishRow, kDishRow}));
            else if (*wd == 0)
                messages << QStringLiteral("%1: the weight of dry soil is 0, so its shrinkage limit stays blank.")
                                .arg(where);
            else
                limit = result((*ww - *wd - *v + *vd) / *wd * 100, messages, named(kShrinkageLimitRow),
                               shrinkageWeights(), kVarnetteShrinkageLimit);
        }
        t.setCell(kShrinkageLimitRow, j, limit);
        limits[j - 1] = strictNumber(limit);
        if (!value.noteOutOfOrder(QStringLiteral("its shrinkage limit stays blank")) && !value.complete)
            messages << QStringLiteral("%1: its shrinkage limit stays blank.").arg(where);
    }
    clearRows(t, kWetSoilRow, kShrinkageLimitRow, end);
    // The pats of one soil agree before they are averaged: one far from the others is named with its weighings and
    // left out; pats that disagree with no majority are named and give no average.
    const auto weighings = [&](int j) {
        QStringList typed;
        for (int row = kWetSoilDishRow; row <= kTrayRow; ++row)
            typed << QString(kShrinkageInputs[row - 1]).remove(QStringLiteral(", g")) + u' ' +
                         readableText(t.cell(row, j).trimmed());
        return listed(typed);
    };
    if (judgeLimits(limits, t, kShrinkageLimitRow, kShrinkageCaption, QStringLiteral("shrinkage limit"), weighings,
                    shrinkageWeights(), messages))
        for (const std::optional<double> &l : std::as_const(limits))
            if (l) {
                sum += *l;
                ++count;
            }
    const QString average = count > 0 ? result(sum / count, messages, QStringLiteral("The average shrinkage limit"),
                                               QStringLiteral("the shrinkage limits of \"%1\"").arg(kShrinkageCaption),
                                               kVarnetteShrinkageLimit)
                                      : QString();
    for (int j = 1; j <= kTrials; ++j)
        t.setCell(kShrinkageAverageRow, j, average);
}

// What the flow line, and so the liquid limit and the flow index, are worked from, by the captions of the grid.
QString flowInputs()
{
    return QStringLiteral("the Number of Blows and the water contents (%1) of \"%2\"")
        .arg(listed(kLiquidInputs.mid(1)), kLiquidCaption);
}

double log10Of(double n)
{
    return std::log(n) / std::log(10.0);
}

} // namespace

namespace {

// The grid with each of its typed rows' cells blank where it is no number or outside what its row allows.
TextTable withoutRefused(const TextTable &t, std::initializer_list<std::pair<int, Allowed>> rows)
{
    TextTable printed = t;
    for (int j = 1; j < t.cols(); ++j)
        for (const auto &[row, allowed] : rows) {
            const QString text = t.cell(row, j).trimmed();
            const std::optional<double> v = strictNumber(text);
            if (!text.isEmpty() && (!v || !allows(allowed, *v)))
                printed.setCell(row, j, QString());
        }
    return printed;
}

} // namespace

TextTable printedLiquidTrials(const TextTable &liquid)
{
    return withoutRefused(liquid, {{kLiquidBlowsRow, Allowed::ZeroOrMore},
                                   {kLiquidCanWetRow, Allowed::AboveZero},
                                   {kLiquidCanDryRow, Allowed::AboveZero},
                                   {kLiquidCanRow, Allowed::ZeroOrMore}});
}

TextTable printedPlasticTrials(const TextTable &plastic)
{
    return withoutRefused(plastic, {{kPlasticCanWetRow, Allowed::AboveZero},
                                    {kPlasticCanDryRow, Allowed::AboveZero},
                                    {kPlasticCanRow, Allowed::ZeroOrMore}});
}

TextTable printedShrinkageTrials(const TextTable &shrinkage)
{
    return withoutRefused(shrinkage, {{kWetSoilDishRow, Allowed::AboveZero},
                                      {kDishRow, Allowed::ZeroOrMore},
                                      {kDrySoilDishRow, Allowed::AboveZero},
                                      {kMercuryDishRow, Allowed::AboveZero},
                                      {kMercuryTrayRow, Allowed::AboveZero},
                                      {kTrayRow, Allowed::ZeroOrMore}});
}

QStringList CalculateLimits(TextTable &liquid, TextTable &plastic, TextTable &shrinkage)
{
    MissingInputs missing;
    QStringList messages;
    liquidPass(liquid, missing, messages);
    plasticPass(plastic, missing, messages);
    shrinkagePass(shrinkage, missing, messages);
    return missing.lines() + messages;
}

int flowAxisSteps(const TextTable &liquid)
{
    double m = 0;
    for (int j = 1; j <= kTrials; ++j) {
        const auto w = strictNumber(liquid.cell(kLiquidWaterContentRow, j));
        if (w && !(m > *w))
            m = *w;
    }
    return int(roundHalfEven(m) / 10) + 1;
}

double FlowCurve::waterContent(double blows) const
{
    return slope * std::log(blows) / std::log(10.0) + intercept;
}

namespace {

// The blows a trial of the cup can take: a soil that needs fewer than 5 flows as the groove is cut, and a groove
// standing past 150 blows belongs to a soil far drier than its liquid limit (the classic flow line is drawn through
// trials from 10 to 100 blows).
constexpr double kFewestBlows = 5, kMostBlows = 150;

// A wetter soil closes the groove in fewer blows: of two trials, the one with more blows holds less water, and two
// trials of one count agree within 1 % of water. While trials stand out of that order, the one out of order with the
// most others (of equals, the later) is named with its blows and weighings and left out of the flow curve.
QStringList pointsAgainstTheFlow(const TextTable &liquid, QList<QPointF> &points, QList<int> &trials)
{
    const auto against = [&](qsizetype a, qsizetype b) {
        const QPointF &p = points[a], &q = points[b];
        if (p.x() == q.x())
            return std::abs(p.y() - q.y()) > 1.0;
        return (p.x() < q.x()) != (p.y() > q.y());
    };
    QStringList said;
    QList<int> taken;
    for (const auto &[worst, other] : outOfPairOrder(int(points.size()), against)) {
        const int t = trials[worst];
        QStringList typed;
        for (int row : {kLiquidBlowsRow, kLiquidCanWetRow, kLiquidCanDryRow, kLiquidCanRow})
            typed << kLiquidInputs[row - 1] + u' ' + readableText(liquid.cell(row, t).trimmed());
        said << QStringLiteral("%1: its water content %2 % at %3 blows is out of order with trial %4 (%5 % at %6 "
                               "blows): a wetter soil closes the groove in fewer blows; check its %7; it is left out "
                               "of the flow curve.")
                    .arg(trialName(kLiquidCaption, t), readableNumber(points[worst].y()),
                         readableNumber(points[worst].x()))
                    .arg(trials[other])
                    .arg(readableNumber(points[other].y()), readableNumber(points[other].x()), listed(typed));
        taken << worst;
    }
    // Taken out after every one is named, so each names the trial it stood against by its own number.
    std::sort(taken.begin(), taken.end(), std::greater<>());
    for (int i : std::as_const(taken)) {
        points.removeAt(i);
        trials.removeAt(i);
    }
    return said;
}

} // namespace

FlowPlot PlotFlowCurve(const TextTable &liquid, const TextTable &plastic, const QString &naturalWater)
{
    FlowPlot plot;
    FlowCurve &c = plot.curve;
    ConsistencyResults &r = plot.results;
    MissingInputs missing;
    QStringList messages;
    r.wn = naturalWater;
    c.plotted = true;
    c.steps = flowAxisSteps(liquid);

    // The trials of the grid, up to one of 0 blows (absent); one without a number of blows or a water content is left
    // out, and a count below 0 has no place on the blow axis.
    LineSums<float, double> sums;
    QList<int> pointTrials; // the trial of each point
    int refused = 0;
    const int end = endOfLiquidTrials(liquid);
    messages << trialsAfterNoBlows(liquid);
    for (int t = 1; t < end; ++t) {
        const QString where = trialName(kLiquidCaption, t);
        const auto blows = missing.read(liquid.cell(kLiquidBlowsRow, t),
                                        QStringLiteral("%1: %2").arg(where, kLiquidInputs[kLiquidBlowsRow - 1]));
        if (!blows) {
            messages << QStringLiteral("%1 is left out of the flow curve.").arg(where);
            continue;
        }
        if (!(*blows > 0)) {
            messages << QStringLiteral("%1: the number of blows must be above 0.").arg(where);
            if (!refused)
                refused = t;
            continue;
        }
        const auto w = strictNumber(liquid.cell(kLiquidWaterContentRow, t));
        if (!w) {
            const QStringList why = whyNoWaterContent(liquid, t);
            // The weights that say why name the trial; a result beyond bounds already says it is out of the curve.
            const QString said = why.join(u' ');
            if (said.isEmpty())
                messages << QStringLiteral("%1 has no water content: it is left out of the flow curve.").arg(where);
            else
                messages << said + (said.contains(kOutOfFlowCurve)
                                        ? QString()
                                        : QStringLiteral(" It is left out of the flow curve."));
            continue;
        }
        // The cup's trials close the groove in whole blows, within the blows a trial can take.
        if (*blows != std::floor(*blows) || *blows < kFewestBlows || *blows > kMostBlows) {
            messages << QStringLiteral("%1: %2 %3 is no count of the test (%4 to %5 whole blows); it is left out of "
                                       "the flow curve.")
                            .arg(where, kLiquidInputs[kLiquidBlowsRow - 1],
                                 readableText(liquid.cell(kLiquidBlowsRow, t).trimmed()), readableNumber(kFewestBlows),
                                 readableNumber(kMostBlows));
            continue;
        }
        c.points << QPointF(*blows, *w);
        pointTrials << t;
    }
    messages << pointsAgainstTheFlow(liquid, c.points, pointTrials);
    for (const QPointF &p : std::as_const(c.points))
        sums.add(log10Of(p.x()), p.y());
    const LineFit<float, double> fit = fitLine(sums);
    if (!refused && fit.ok()) {
        c.fitted = true;
        c.slope = fit.slope;
        c.intercept = fit.intercept;
        c.liquidLimit = c.waterContent(25);
    } else if (refused) {
        c.missing = QStringLiteral("No flow line: the number of blows of trial %1 is not above 0.").arg(refused);
    } else if (fit.status == LineFitStatus::NoSpread) {
        messages << QStringLiteral("The trials of \"%1\" have equal numbers of blows: no flow line can be fitted.")
                        .arg(kLiquidCaption);
        c.missing = QStringLiteral("No flow line: the trials have equal numbers of blows.");
    } else {
        messages << QStringLiteral("\"%1\" needs at least two trials with a number of blows and a water content for "
                                   "the flow line.")
                        .arg(kLiquidCaption);
        c.missing = QStringLiteral("No flow line: it needs at least two trials with a number of blows and a water "
                                   "content.");
    }
    if (c.fitted) {
        const QString trials = flowInputs();
        r.ll = result(c.liquidLimit, messages, QStringLiteral("The liquid limit"), trials, kVarnetteLiquidLimit,
                      QStringLiteral("the indices"));
        r.fi =
            result((c.waterContent(20) - c.waterContent(40)) / log10Of(40.0 / 20.0), messages,
                   QStringLiteral("The flow index"), trials, kVarnetteFlowIndex, QStringLiteral("the toughness index"));
    } else {
        messages << QStringLiteral("The liquid limit and the flow index stay blank.");
    }

    // The mean of the plastic limits present.
    float sum = 0;
    int count = 0;
    for (int t = 1; t < endOfPlasticTrials(plastic); ++t) {
        if (const auto pl = strictNumber(plastic.cell(kPlasticLimitRow, t))) {
            sum = float(sum + float(*pl));
            ++count;
        }
    }
    if (count > 0)
        r.pl = result(double(sum / float(count)), messages, QStringLiteral("The plastic limit"),
                      QStringLiteral("the plastic limits of \"%1\"").arg(kPlasticCaption), kVarnettePlasticLimit,
                      QStringLiteral("the indices"));
    else
        messages << QStringLiteral("\"%1\" has no plastic limit: calculate its trials first.").arg(kPlasticCaption);

    // The indices from the boxes as shown; one that cannot be computed stays blank.
    const auto ll = strictNumber(r.ll), pl = strictNumber(r.pl), fi = strictNumber(r.fi);
    if (ll && pl) {
        const double pi = *ll - *pl;
        r.pi = plainText(pi);
        // A plastic limit above the liquid limit gives no index (a non-plastic soil): it is named, and the toughness
        // and liquidity indices go without it.
        if (r.pi.size() > kResultWidth || !withinBounds(kVarnettePlasticity, pi))
            r.pi = result(pi, messages, QStringLiteral("The plasticity index"),
                          QStringLiteral("Liquid Limit (%) %1 and Plastic Limit (%) %2").arg(r.ll, r.pl),
                          kVarnettePlasticity, QStringLiteral("the toughness and liquidity indices"));
    }
    const auto pi = strictNumber(r.pi);
    if (!pi) {
        // A plasticity index worked out and left blank was named with its cause and what goes without it.
        if (!(ll && pl))
            messages << QStringLiteral("The plasticity, toughness and liquidity indices stay blank.");
    } else if (fi && *fi == 0)
        messages << QStringLiteral("The toughness index needs a flow index other than 0; it stays blank.");
    else if (fi)
        r.ti = result(*pi / *fi, messages, QStringLiteral("The toughness index"),
                      QStringLiteral("Plasticity Index %1 and Flow Index %2 (from %3)").arg(r.pi, r.fi, flowInputs()),
                      kVarnetteToughness);
    // A natural water content of 0 is a dry soil; below 0 there is no soil.
    const auto wn = missing.read(naturalWater, QStringLiteral("Natural Water Content(%)"), Allowed::ZeroOrMore);
    // A natural water content beyond a soil's is a slip (3150 for 31.50): no liquidity index is worked from it.
    if (wn && !withinBounds(Quantity::WaterContent, *wn))
        messages << QStringLiteral("Natural Water Content(%) %1 lies beyond %2; the liquidity index stays blank.")
                        .arg(readableText(naturalWater.trimmed()), boundsOf(Quantity::WaterContent).what);
    else if (pi && *pi == 0)
        messages << QStringLiteral("The liquidity index needs a plasticity index other than 0; it stays blank.");
    else if (pi && !wn)
        messages << QStringLiteral("The liquidity index stays blank.");
    else if (pi)
        r.li = result((*wn - *pl) / *pi, messages, QStringLiteral("The liquidity index"),
                      QStringLiteral("Natural Water Content(%) %1, Plastic Limit (%) %2 and Plasticity Index %3")
                          .arg(readableText(naturalWater.trimmed()), r.pl, r.pi),
                      kVarnetteLiquidity);
    plot.messages = missing.lines() + messages;
    return plot;
}

} // namespace gv
