#include "programs/pemberlin/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"
#include "tools/linefit.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace gv {

namespace {

// The density of water at 0 to 99 degrees, by tens (row) and units (column).
constexpr double kWaterDensity[10][10] = {
    {0.9999, 0.9999, 1.0000, 1.0000, 1.0000, 1.0000, 1.0000, 0.9999, 0.9999, 0.9999},
    {0.9997, 0.9996, 0.9995, 0.9994, 0.9993, 0.9991, 0.9990, 0.9988, 0.9986, 0.9984},
    {0.9982, 0.9980, 0.9978, 0.9976, 0.9973, 0.9971, 0.9968, 0.9965, 0.9963, 0.9960},
    {0.9957, 0.9954, 0.9951, 0.9947, 0.9944, 0.9941, 0.9937, 0.9934, 0.9930, 0.9926},
    {0.9922, 0.9919, 0.9915, 0.9911, 0.9907, 0.9902, 0.9898, 0.9894, 0.9890, 0.9885},
    {0.9881, 0.9876, 0.9872, 0.9867, 0.9862, 0.9857, 0.9852, 0.9848, 0.9842, 0.9838},
    {0.9832, 0.9827, 0.9822, 0.9817, 0.9811, 0.9806, 0.9800, 0.9795, 0.9789, 0.9784},
    {0.9778, 0.9772, 0.9767, 0.9761, 0.9755, 0.9749, 0.9743, 0.9737, 0.9731, 0.9724},
    {0.9718, 0.9712, 0.9706, 0.9699, 0.9693, 0.9686, 0.9680, 0.9673, 0.9667, 0.9660},
    {0.9653, 0.9647, 0.9640, 0.9633, 0.9626, 0.9619, 0.9612, 0.9605, 0.9598, 0.9591},
};

// A typed formula as a message quotes it: whole up to 40 characters, else its first 39 and "…".
QString shownFormula(const QString &text)
{
    constexpr int kMost = 40;
    return text.size() <= kMost ? text : text.left(kMost - 1) + QChar(0x2026);
}

// A computed value as its cell shows it: blank when it is no finite number or wider than the cell.
std::optional<QString> cellText(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const QString text = Format(value, pattern);
    if (text.size() > kSpecificWidth)
        return std::nullopt;
    return text;
}

constexpr int kMaxCalibrationRange = 1000;

// The weight axis: from `lowest` to `highest` in at most ten intervals of a step of the readable series, the bottom a
// whole number of steps.
void weightAxis(CalibrationFit &fit, double lowest, double highest)
{
    constexpr int kMostDivisions = 10;
    // Counted with a little give: 649 / 0.2 is 3244.9999999999995 in doubles.
    const auto bottomOn = [&](double step) { return std::floor(lowest / step + 1e-9) * step; };
    const auto divisionsOn = [&](double step) { return std::ceil((highest - bottomOn(step)) / step - 1e-9); };
    double step = std::pow(10.0, std::floor(std::log10((highest - lowest) / kMostDivisions)));
    while (divisionsOn(step) > kMostDivisions && std::isfinite(step))
        step = nextReadableStep(step);
    fit.stepW = step;
    fit.bottom = bottomOn(step);
    fit.nY = std::max(1, int(divisionsOn(step)));
    fit.top = fit.bottom + fit.nY * step;
}

// The points far off the fitted curve, named with their flask + water as typed: more than 10 times the median
// distance, and at least the 0.01 g the weights are read to, so rounding of a close fit names nothing. Two points lie
// on their curve: none is named. `far` takes the index in fit.points of each one named.
QStringList pointsOffTheCurve(const CalibrationFit &fit, const QList<int> &rows, const TextTable &calibration,
                              QList<qsizetype> &far)
{
    if (fit.points.size() < 3)
        return {};
    QList<double> off;
    for (const QPointF &p : fit.points)
        off << std::abs(p.y() - fit.A * std::exp(fit.B * p.x()));
    QList<double> sorted = off;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    QList<int> farRows;
    for (qsizetype i = 0; i < n; ++i)
        if (off[i] > 10 * median && off[i] >= 0.01) {
            farRows << rows[i];
            far << i;
        }
    if (far.isEmpty())
        return {};
    // Grams to the 0.01 g of the weights, in at most 15 characters.
    const auto grams = [](double g) { return readableNumber(std::round(g * 100) / 100); };
    const qsizetype first = far.front();
    if (far.size() == 1)
        return {QStringLiteral("%1 %2 lies %3 g off the fitted curve, more than 10 times the median of %4 g: check "
                               "it; it is left out of the fit.")
                    .arg(calibrationInputName(farRows[0], kColFlaskWater),
                         readableText(calibration.cell(rows[first], kColFlaskWater).trimmed()), grams(off[first]),
                         grams(median))};
    return {QStringLiteral("%1, Flask + Water (g), lie more than 10 times the median of %2 g off the fitted curve: "
                           "check them; they are left out of the fit.")
                .arg(namedRuns(farRows, QStringLiteral("Point"), QStringLiteral("Points")), grams(median))};
}

// One flask filled to its mark weighs its glass and its water. Water weighs 0.9584 g/cm3 at 100 degrees Celsius and at
// most 1.0000 below it, and the glass swells a little as it warms, taking in more water, not less: two weighings at
// temperatures a point may have (0 to 100) differ by under 4.16 % of the heavier one, so every point lies within
// 4.16 / 95.84 = 4.34 % of the median of the points, which lies between the lightest and the heaviest. (A 500 ml
// flask weighed at 15 and at 35 degrees differs by about 2.5 g, 0.4 %.) 4.5 % leaves the balance's hundredths room
// past that bound; a digit slipped or swapped (615.28 for 651.28, 5.6 % off) or a misplaced decimal point is beyond.
constexpr double kMostFlaskSpread = 0.045;

// The points no flask gives, of three or more (two cannot tell which is wrong): flask + water more than 4.5 % from
// the median of the points, named with the weight as typed. `far` takes the index in fit.points of each one named.
QStringList pointsNoFlaskGives(const CalibrationFit &fit, const QList<int> &rows, const TextTable &calibration,
                               QList<qsizetype> &far)
{
    if (fit.points.size() < 3)
        return {};
    QList<double> weights;
    for (const QPointF &p : fit.points)
        weights << p.y();
    std::sort(weights.begin(), weights.end());
    const qsizetype n = weights.size();
    const double median = n % 2 ? weights[n / 2] : (weights[n / 2 - 1] + weights[n / 2]) / 2;
    QList<int> farRows;
    for (qsizetype i = 0; i < n; ++i)
        if (std::abs(fit.points[i].y() - median) > kMostFlaskSpread * median) {
            farRows << rows[i];
            far << i;
        }
    if (far.isEmpty())
        return {};
    const QString middle = readableNumber(std::round(median * 100) / 100);
    const QString spread = readableNumber(kMostFlaskSpread * 100);
    if (far.size() == 1)
        return {QStringLiteral("%1 %2 is more than %3 % from %4 g, the median of the points: no flask filled to its "
                               "mark weighs so at another temperature; check it; it is left out of the fit.")
                    .arg(calibrationInputName(farRows[0], kColFlaskWater),
                         readableText(calibration.cell(rows[far.front()], kColFlaskWater).trimmed()), spread, middle)};
    return {QStringLiteral("%1, Flask + Water (g), are more than %2 % from %3 g, the median of the points: no flask "
                           "filled to its mark weighs so at another temperature; check them; they are left out of the "
                           "fit.")
                .arg(namedRuns(farRows, QStringLiteral("Point"), QStringLiteral("Points")), spread, middle)};
}

// Water grows lighter as it warms from its densest, 4 degrees Celsius, and is at most 0.02 % lighter below it: a flask
// filled to its mark weighs no more at a higher temperature than at a lower one, give or take 0.02 % of its weight
// and the balance's hundredths. Of three points or more (two cannot tell which is wrong), while points stand out of
// that order, the one out of order with the most others (of equals, the later) is named with both its values, as
// either may be the slip; `far` takes the index in fit.points of each one named.
QStringList pointsAgainstWater(const CalibrationFit &fit, const QList<int> &rows, const TextTable &calibration,
                               QList<qsizetype> &far)
{
    const qsizetype n = fit.points.size();
    if (n < 3)
        return {};
    const auto against = [&](qsizetype a, qsizetype b) {
        const QPointF &p = fit.points[a], &q = fit.points[b];
        const auto heavierWarm = [](const QPointF &cold, const QPointF &warm) {
            return warm.x() >= cold.x() && warm.y() > cold.y() + 0.0002 * cold.y() + 0.02;
        };
        return heavierWarm(p, q) || heavierWarm(q, p);
    };
    QStringList said;
    for (const auto &[worst, other] : outOfPairOrder(int(n), against)) {
        far << worst;
        const auto typed = [&](qsizetype i, int col) { return readableText(calibration.cell(rows[i], col).trimmed()); };
        said << QStringLiteral("Point %1 (%2 %3, %4 %5) is out of order with point %6 (%7 degrees, %8 g): water "
                               "grows lighter as it warms, so a flask filled to its mark weighs less at a higher "
                               "temperature; check it; it is left out of the fit.")
                    .arg(rows[worst])
                    .arg(calibrationInputName(rows[worst], kColTemp).section(QStringLiteral(", "), 1),
                         typed(worst, kColTemp),
                         calibrationInputName(rows[worst], kColFlaskWater).section(QStringLiteral(", "), 1),
                         typed(worst, kColFlaskWater))
                    .arg(rows[other])
                    .arg(typed(other, kColTemp), typed(other, kColFlaskWater));
    }
    std::sort(far.begin(), far.end());
    return said;
}

// The formula, ranges and axes of the fit through fit.points; false, with the message, when they give none.
bool fitThroughPoints(CalibrationFit &fit)
{
    LineSums<double> sums;
    for (qsizetype i = 0; i < fit.points.size(); ++i) {
        const float T = float(fit.points[i].x()), W = float(fit.points[i].y());
        if (i == 0) {
            fit.minW = fit.maxW = W;
            fit.minT = fit.maxT = T;
        }
        fit.maxW = std::max(fit.maxW, W);
        fit.minW = std::min(fit.minW, W);
        fit.maxT = std::max(fit.maxT, T);
        fit.minT = std::min(fit.minT, T);
        sums.add(T, std::log(double(W)));
    }
    const LineFit<double> line = fitLine(sums, InterceptForm::FromDeterminant);
    if (fit.points.size() < 2 || !sums.xVaries() || !line.ok()) {
        fit.messages << QStringLiteral("The calibration needs at least two points at different temperatures: no "
                                       "formula was fitted.");
        return false;
    }
    // The chart draws a label every 2 degrees and the curve every tenth: a range no water reaches is refused
    // rather than drawn for minutes.
    if (double(fit.maxT) - double(fit.minT) > kMaxCalibrationRange) {
        fit.messages << QStringLiteral("The calibration temperatures span more than %1 degrees Celsius: no formula "
                                       "was fitted.")
                            .arg(kMaxCalibrationRange);
        return false;
    }
    fit.nX = int(roundHalfEven(double(fit.maxT - fit.minT)) / 2 + 1);
    weightAxis(fit, double(roundHalfEven(fit.minW) - 1), double(roundHalfEven(fit.maxW) + 1));
    fit.A = std::exp(line.intercept);
    fit.B = line.slope;
    if (!std::isfinite(fit.A) || !std::isfinite(fit.B)) {
        fit.messages << QStringLiteral("The calibration points give no formula.");
        return false;
    }
    fit.formula = calibrationFormula(fit.A, fit.B);
    return true;
}

// The rows of a trial that the calculation reads as numbers (the container number is a name), with the values each
// can take: a water temperature and three weights, the container's 0 or more (0 on a balance tared with it).
constexpr int kTrialInputRows[] = {kRowTemp, kRowFwsoil, kRowDscan, kRowWcan};
Allowed trialInputAllowed(int row)
{
    return row == kRowTemp ? Allowed::WaterTemperature : row == kRowWcan ? Allowed::ZeroOrMore : Allowed::AboveZero;
}

} // namespace

CalibrationFit FitCalibration(const TextTable &calibration)
{
    CalibrationFit fit;
    MissingInputs missing;
    QList<int> rows; // the grid row of each point in the fit
    for (int r = 1; r <= kCalibrationPoints && r < calibration.rows(); ++r) {
        const QString wText = calibration.cell(r, kColFlaskWater), tText = calibration.cell(r, kColTemp);
        if (wText.trimmed().isEmpty() && tText.trimmed().isEmpty())
            continue; // no point on this row
        const qsizetype before = missing.lines().size();
        const std::optional<double> w =
            missing.read(wText, calibrationInputName(r, kColFlaskWater), Allowed::AboveZero);
        const std::optional<double> t =
            missing.read(tText, calibrationInputName(r, kColTemp), Allowed::WaterTemperature);
        if (!w || !t) {
            fit.messages << missing.lines().mid(before) << QStringLiteral("Point %1 is left out of the fit.").arg(r);
            fit.leftOut << r;
            continue;
        }
        const float W = float(*w), T = float(*t);
        // The chart holds its ranges in single precision: a value past it, or a weight too small for it to tell from
        // 0 (whose logarithm the fit cannot take), has no place on the chart.
        if (!std::isfinite(W) || !std::isfinite(T) || !(W > 0)) {
            const int col = std::isfinite(T) ? kColFlaskWater : kColTemp;
            fit.messages << QStringLiteral("%1 %2 lies outside the range the chart holds: the point is left out of "
                                           "the fit.")
                                .arg(calibrationInputName(r, col), readableText(calibration.cell(r, col)));
            fit.leftOut << r;
            continue;
        }
        fit.points << QPointF(T, W);
        rows << r;
    }
    if (!fitThroughPoints(fit))
        return fit;
    // A point far off the curve is a slip of the balance or the hand: it is named and the formula fitted through
    // the others, so no specific gravity rests on it.
    // A weight far from the others (6.5128 for 651.28) drags the fit of ln W through every point, so that no point
    // lies far off the curve: it is named as no weighing of the flask and left out too.
    for (auto named : {pointsOffTheCurve, pointsNoFlaskGives, pointsAgainstWater}) {
        QList<qsizetype> far;
        fit.messages << named(fit, rows, calibration, far);
        if (far.isEmpty())
            continue;
        for (qsizetype k = far.size() - 1; k >= 0; --k) {
            fit.points.removeAt(far[k]);
            fit.leftOut << rows[far[k]];
            rows.removeAt(far[k]);
        }
        if (!fitThroughPoints(fit)) {
            fit.formula.clear();
            return fit;
        }
    }
    fit.fitted = true;
    return fit;
}

TextTable printedCalibration(const TextTable &calibration, const CalibrationFit &fit)
{
    TextTable printed = calibration;
    for (int r : fit.leftOut)
        for (int col : {kColFlaskWater, kColTemp})
            printed.setCell(r, col, QString());
    return printed;
}

QString calibrationFormula(double A, double B)
{
    return QStringLiteral("y = ") + Format(A, u"#0.00") + QStringLiteral("e^(") + Format(B, u"#0.000000") +
           QStringLiteral("x)");
}

std::optional<QPointF> readCalibrationFormula(const QString &formula)
{
    // The whole text in the shape the plot writes, blanks free between its parts: nothing is read past "x)", so
    // "y = 650e^(-0.0002x) + 5" is no formula rather than 650 e^(-0.0002 x).
    static const QRegularExpression shape(
        QStringLiteral("^\\s*y\\s*=\\s*(\\S+?)\\s*e\\s*\\^\\s*\\(\\s*(\\S+?)\\s*x\\s*\\)\\s*$"));
    const QRegularExpressionMatch m = shape.match(formula);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<double> A = strictNumber(m.capturedView(1));
    const std::optional<double> B = strictNumber(m.capturedView(2));
    // A is the flask + water weight at 0 degrees: a weight of 0 or less gives no flask.
    if (!A || !B || !(*A > 0))
        return std::nullopt;
    return QPointF(*A, *B);
}

std::optional<double> LookUpWaterDensity(double t)
{
    const double whole = std::trunc(t);
    if (!(whole >= 0 && whole <= 99))
        return std::nullopt;
    const int degrees = int(whole);
    return kWaterDensity[degrees / 10][degrees % 10];
}

TextTable printedTrials(const TextTable &specific)
{
    TextTable printed = specific;
    for (int t = 1; t < specific.cols(); ++t)
        for (int row : {kRowTemp, kRowFwsoil, kRowDscan, kRowWcan}) {
            const QString text = specific.cell(row, t).trimmed();
            const std::optional<double> v = strictNumber(text);
            if (!text.isEmpty() && (!v || !allows(trialInputAllowed(row), *v)))
                printed.setCell(row, t, QString());
        }
    return printed;
}

namespace {

// A trial's input as its row caption names it, without the trial.
QString caption(int row)
{
    return specificInputName(row, 1).section(QStringLiteral(", "), 1);
}

// How far the specific gravities of one soil's trials may lie apart: the standard's acceptable range of two results
// by one operator, 0.06, judged on the values as their cells show them (half the last digit's give).
constexpr double kTrialsRange = 0.06;
constexpr ReplicateTolerance kTrialsAgree{kTrialsRange + 0.005, 0};

// The specific gravities present but the one at `skip`, as their cells show them.
QString othersOf(const Readings &gs, int skip)
{
    QStringList shown;
    for (int i = 0; i < gs.size(); ++i)
        if (i != skip && gs[i])
            shown << Format(*gs[i], u"#0.00");
    return listed(shown);
}

} // namespace

QStringList CalculateSpecificGravity(TextTable &g, const QString &formula)
{
    QStringList messages;
    const std::optional<QPointF> ab = readCalibrationFormula(formula);
    if (!ab && !formula.trimmed().isEmpty())
        messages << QStringLiteral("%1 (the box above \"Plot Graph Calibration\") holds \"%2\", which is no formula "
                                   "y = Ae^(Bx) with A above 0, such as y = 650e^(-0.0002x): the flask + water weights "
                                   "and the specific gravities stay blank.")
                        .arg(kFormulaCaption, shownFormula(formula.trimmed()));
    MissingInputs missing;
    double sum = 0;
    int present = 0, lastTrial = 0;
    // The trials whose water displaced is not above 0, named together after the trials: the first one's weights.
    QList<int> noDisplaced;
    QString firstDisplaced;
    // Each trial's specific gravity as its cell shows it, judged against the other trials before the average.
    Readings trialGs(kTrials);
    for (int c = 1; c <= kTrials && c < g.cols(); ++c) {
        bool anyInput = false;
        for (int row : kTrialInputRows)
            anyInput = anyInput || !g.cell(row, c).trimmed().isEmpty();
        // Nothing of an earlier Calculate stays; a column without a trial keeps the blanks it holds.
        for (int row : {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg})
            if (anyInput || !g.cell(row, c).trimmed().isEmpty())
                g.setCell(row, c, QString());
        if (!anyInput)
            continue;
        lastTrial = c;
        const qsizetype before = missing.lines().size();
        std::optional<double> in[kSpecificGridRows];
        for (int row : kTrialInputRows)
            in[row] = missing.read(g.cell(row, c), specificInputName(row, c), trialInputAllowed(row));
        // The container weighs no more than the container with its dry soil.
        const bool containerBelowSoil = missing.ordered(in[kRowWcan], specificInputName(kRowWcan, c), in[kRowDscan],
                                                        specificInputName(kRowDscan, c));
        messages << missing.lines().mid(before);
        const std::optional<double> &t = in[kRowTemp];

        // Writes a result as its cell shows it and returns the value as shown; a value that has no place in the
        // cell is named.
        auto put = [&](int row, std::optional<double> value, QStringView pattern, const QString &why) {
            const std::optional<QString> text = value ? cellText(*value, pattern) : std::nullopt;
            g.setCell(row, c, text.value_or(QString()));
            if (value && !text)
                messages << QStringLiteral("Trial %1: %2").arg(c).arg(why);
            return text ? strictNumber(*text) : std::nullopt;
        };
        QStringList wanting; // results left blank for an input that is blank or no number
        std::optional<double> fwater, ws, gt;
        // A worked value beyond what its weighing or the water can give is named with what it is worked from, and
        // left blank with the specific gravity.
        auto within = [&](int row, std::optional<double> &value, const QuantityBounds &bounds, const QString &what,
                          const QString &from) {
            if (!value || (*value >= bounds.low && *value <= bounds.high))
                return;
            messages << QStringLiteral("Trial %1: %2 %3, worked from %4, lies beyond %5: it and the specific gravity "
                                       "are left blank.")
                            .arg(c)
                            .arg(what, g.cell(row, c), from, bounds.what);
            g.setCell(row, c, QString());
            value.reset();
        };
        if (ab && t) {
            fwater = put(kRowFwater, ab->x() * std::exp(ab->y() * *t), u"#0.00",
                         QStringLiteral("the flask + water weight has no value that fits its cell."));
            within(kRowFwater, fwater, kFlaskWaterBounds, QStringLiteral("the flask + water weight"),
                   QStringLiteral("the calibration formula at %1 %2")
                       .arg(specificInputName(kRowTemp, c).section(QStringLiteral(", "), 1),
                            readableText(g.cell(kRowTemp, c))));
        } else if (ab)
            wanting << QStringLiteral("the flask + water weight");
        if (containerBelowSoil)
            ws = put(kRowDsoil, *in[kRowDscan] - *in[kRowWcan], u"#0.00",
                     QStringLiteral("the dry soil weight has no value that fits its cell: check %1 %2 and %3 %4.")
                         .arg(specificInputName(kRowDscan, c).section(QStringLiteral(", "), 1),
                              readableText(g.cell(kRowDscan, c)),
                              specificInputName(kRowWcan, c).section(QStringLiteral(", "), 1),
                              readableText(g.cell(kRowWcan, c))));
        else
            wanting << QStringLiteral("the dry soil weight");
        // A dry soil of no weight (both weighings typed as nothing) is no soil: named with its weighings, no Gs.
        if (ws && !(*ws > 0)) {
            messages << QStringLiteral("Trial %1: the dry soil weight, %2 %3 less %4 %5, is not above 0: it and the "
                                       "specific gravity are left blank.")
                            .arg(c)
                            .arg(specificInputName(kRowDscan, c).section(QStringLiteral(", "), 1),
                                 readableText(g.cell(kRowDscan, c)),
                                 specificInputName(kRowWcan, c).section(QStringLiteral(", "), 1),
                                 readableText(g.cell(kRowWcan, c)));
            g.setCell(kRowDsoil, c, QString());
            ws.reset();
        }
        within(kRowDsoil, ws, kDrySoilBounds, QStringLiteral("the dry soil weight"),
               QStringLiteral("%1 %2 less %3 %4")
                   .arg(specificInputName(kRowDscan, c).section(QStringLiteral(", "), 1),
                        readableText(g.cell(kRowDscan, c)),
                        specificInputName(kRowWcan, c).section(QStringLiteral(", "), 1),
                        readableText(g.cell(kRowWcan, c))));
        if (t) {
            const std::optional<double> density = LookUpWaterDensity(*t);
            if (!density)
                messages << QStringLiteral("Trial %1: the temperature lies outside 0 to 99 degrees Celsius: no "
                                           "correction factor.")
                                .arg(c);
            else {
                gt = put(kRowGt, density, u"0.0000",
                         QStringLiteral("the correction factor has no value that fits "
                                        "its cell."));
                within(kRowGt, gt, kCorrectionBounds, QStringLiteral("the correction factor"),
                       QStringLiteral("%1 %2").arg(specificInputName(kRowTemp, c).section(QStringLiteral(", "), 1),
                                                   readableText(g.cell(kRowTemp, c))));
            }
        } else {
            wanting << QStringLiteral("the correction factor");
        }
        std::optional<double> gs;
        if (fwater && ws && gt && in[kRowFwsoil]) {
            const double denominator = (*ws + *fwater) - *in[kRowFwsoil];
            // The water the soil displaces weighs more than nothing: no Gs of 0, below 0 or infinite.
            if (!(denominator > 0)) {
                // Named by the weighings as typed: the dry soil is worked from two of them and the flask + water
                // from the temperature.
                if (noDisplaced.isEmpty())
                    firstDisplaced = QStringLiteral("%1 %2 less %3 %4, with the flask + water of %5 g at %6 %7, "
                                                    "is not above %8 %9")
                                         .arg(caption(kRowDscan), readableText(g.cell(kRowDscan, c)), caption(kRowWcan),
                                              readableText(g.cell(kRowWcan, c)), g.cell(kRowFwater, c),
                                              caption(kRowTemp), readableText(g.cell(kRowTemp, c)), caption(kRowFwsoil),
                                              readableText(g.cell(kRowFwsoil, c)));
                noDisplaced << c;
            } else if (const double value = *gt * *ws / denominator;
                       std::isfinite(value) && !withinBounds(kSolidsBounds, value)) {
                // A Gs no soil has (0.13 from a flask + water + soil typed a hundred times too small) is named with
                // the weights it came from and kept out of the average.
                messages << QStringLiteral("Trial %1: the specific gravity %2, worked from %3 %4, %5 %6 less %7 %8 "
                                           "and flask + water %9 g, lies beyond %10: left blank and out of the "
                                           "average.")
                                .arg(c)
                                .arg(readableNumber(value, u"0.00"),
                                     specificInputName(kRowFwsoil, c).section(QStringLiteral(", "), 1),
                                     readableText(g.cell(kRowFwsoil, c)),
                                     specificInputName(kRowDscan, c).section(QStringLiteral(", "), 1),
                                     readableText(g.cell(kRowDscan, c)),
                                     specificInputName(kRowWcan, c).section(QStringLiteral(", "), 1),
                                     readableText(g.cell(kRowWcan, c)), g.cell(kRowFwater, c))
                                .arg(kSolidsBounds.what);
            } else {
                gs = put(kRowGs, value, u"#.00",
                         QStringLiteral("the specific gravity has no value that fits its cell."));
            }
        } else if (!t || !in[kRowFwsoil] || !containerBelowSoil) {
            wanting << QStringLiteral("the specific gravity");
        }
        if (!wanting.isEmpty()) {
            const bool one = wanting.size() == 1;
            const QString what = listed(wanting);
            messages << QStringLiteral("Trial %1: %2 %3 left blank.")
                            .arg(c)
                            .arg(what, one ? QStringLiteral("is") : QStringLiteral("are"));
        }
        if (gs && c <= kTrials)
            trialGs[c - 1] = gs;
    }
    // The trials agree before they are averaged: one far from the others is named with its weighings and left out;
    // two that disagree are named and give no average.
    const ReplicateJudgement judged = judgeReplicates(trialGs, kTrialsAgree);
    QList<int> apart;
    for (int i = 0; i < kTrials; ++i)
        if (trialGs[i])
            apart << i + 1;
    for (int i : judged.far) {
        const int c = i + 1;
        messages << QStringLiteral("Trial %1: the specific gravity %2 lies more than %3 from the other trials' "
                                   "(%4): check its %5 %6, %7 %8, %9 %10 and %11 %12; it is left out of the average.")
                        .arg(c)
                        .arg(g.cell(kRowGs, c), readableNumber(kTrialsRange), othersOf(trialGs, i), caption(kRowTemp),
                             readableText(g.cell(kRowTemp, c)), caption(kRowFwsoil),
                             readableText(g.cell(kRowFwsoil, c)), caption(kRowDscan))
                        .arg(readableText(g.cell(kRowDscan, c)), caption(kRowWcan), readableText(g.cell(kRowWcan, c)));
        trialGs[i].reset();
    }
    if (judged.undecided)
        messages << QStringLiteral("%1: the specific gravities %2 differ by more than %3, and none can be told the "
                                   "slipped one: check their %4, %5, %6 and %7; the average is left blank.")
                        .arg(namedRuns(apart, QStringLiteral("Trial"), QStringLiteral("Trials")), othersOf(trialGs, -1),
                             readableNumber(kTrialsRange), caption(kRowTemp), caption(kRowFwsoil), caption(kRowDscan),
                             caption(kRowWcan));
    else
        for (const std::optional<double> &v : std::as_const(trialGs))
            if (v) {
                sum += *v;
                ++present;
            }
    // One line for every trial that displaced no water: the flask + water weights of a calibration gone wrong are
    // the same cause in each.
    if (noDisplaced.size() == 1)
        messages << QStringLiteral("Trial %1: %2: the soil displaces no water; check these weighings; no specific "
                                   "gravity.")
                        .arg(noDisplaced.front())
                        .arg(firstDisplaced);
    else if (!noDisplaced.isEmpty())
        messages << QStringLiteral("%1: the dry soil with the flask + water is not above the Flask + Water + Soil (g) "
                                   "weight (at the first, %2): no specific gravity. Check the calibration and the "
                                   "weighings.")
                        .arg(namedRuns(noDisplaced, QStringLiteral("Trial"), QStringLiteral("Trials")), firstDisplaced);
    // The average stands in the merged row from the first column to the last trial.
    const std::optional<QString> average = present > 0 ? cellText(sum / present, u"#0.00") : std::optional<QString>();
    for (int c = 1; c <= lastTrial; ++c)
        g.setCell(kRowGsAvg, c, average.value_or(QString()));
    // No formula at all (the calibration gave none): said once, and only where a trial needed it.
    if (!ab && formula.trimmed().isEmpty() && lastTrial > 0)
        messages.prepend(QStringLiteral("There is no calibration formula: the flask + water weights and the specific "
                                        "gravities stay blank."));
    return messages;
}

QString calibrationInputName(int point, int col)
{
    return QStringLiteral("Point %1, %2")
        .arg(point)
        .arg(col == kColFlaskWater ? QStringLiteral("Flask + Water (g)") : QStringLiteral("Temperature (celsius)"));
}

QString specificInputName(int row, int trial)
{
    QString caption;
    switch (row) {
    case kRowTemp:
        caption = QStringLiteral("Temperature (Degree Celsius)");
        break;
    case kRowFwsoil:
        caption = QStringLiteral("Flask + Water + Soil (g)");
        break;
    case kRowDscan:
        caption = QStringLiteral("Dry Soil + Container (g)");
        break;
    case kRowWcan:
        caption = QStringLiteral("Weight of Container (g)");
        break;
    default:
        break;
    }
    return QStringLiteral("Trial %1, %2").arg(trial).arg(caption);
}

} // namespace gv
