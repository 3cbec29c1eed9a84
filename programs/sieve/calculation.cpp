#include "programs/sieve/calculation.h"

#include "platform/textnum.h"
#include "tools/gradingcurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gv {

namespace {

const QString kPan = QStringLiteral("Pan");
// A percentage the test can give, with the half of its last shown decimal either side.
constexpr double kLeastPercent = -0.005, kMostPercent = 100.005;

} // namespace

const QList<SieveSize> &SieveSizeTable()
{
    static const QList<SieveSize> table{
        {QStringLiteral("1     in"), QStringLiteral("1     in"), QStringLiteral("25")},
        {QStringLiteral("3/4 in"), QStringLiteral("3/4 in"), QStringLiteral("19")},
        {QStringLiteral("1/2 in"), QStringLiteral("1/2 in"), QStringLiteral("12.5")},
        {QStringLiteral("3/8 in"), QStringLiteral("3/8 in"), QStringLiteral("9.51")},
        {QStringLiteral("#4      "), QStringLiteral("#4"), QStringLiteral("4.75")},
        {QStringLiteral("#10    "), QStringLiteral("#10"), QStringLiteral("2.00")},
        {QStringLiteral("#20    "), QStringLiteral("#20"), QStringLiteral("0.85")},
        {QStringLiteral("#40    "), QStringLiteral("#40"), QStringLiteral("0.425")},
        {QStringLiteral("#60    "), QStringLiteral("#60"), QStringLiteral("0.250")},
        {QStringLiteral("#100  "), QStringLiteral("#100"), QStringLiteral("0.150")},
        {QStringLiteral("#140  "), QStringLiteral("#140"), QStringLiteral("0.106")},
        {QStringLiteral("#200  "), QStringLiteral("#200"), QStringLiteral("0.075")},
        {QStringLiteral("Pan    "), kPan, QString()},
    };
    return table;
}

QString sieveListItem(int index)
{
    return QString(10, u' ') + SieveSizeTable().at(index).listText;
}

std::optional<double> sieveNominalSize(const QString &designation)
{
    static const double sizes[12] = {25, 19, 12.5, 9.51, 4.75, 2, 0.85, 0.425, 0.25, 0.15, 0.106, 0.075};
    const QString d = designation.trimmed();
    for (int i = 0; i < 12; ++i)
        if (SieveSizeTable().at(i).designation == d)
            return sizes[i];
    return std::nullopt;
}

bool writeSieveChoice(TextTable &grid, int row, const QString &item)
{
    if (row < 1 || row > kSieveRows)
        return false;
    const QString trimmed = item.trimmed();
    grid.setCell(row, SieveName, QString(5, u' ') + trimmed);
    for (int i = 0; i < 12; ++i)
        if (SieveSizeTable().at(i).designation == trimmed) {
            grid.setCell(row, SieveOpening, SieveSizeTable().at(i).opening);
            break;
        }
    return true;
}

namespace {

// The decimal places a typed number carries: the digits after its point, less its exponent ("1.25" 2, "1.5E-3" 4).
int decimalPlaces(const QString &typed)
{
    const QString t = typed.trimmed().toUpper();
    const qsizetype e = t.indexOf(u'E');
    const QString mantissa = e < 0 ? t : t.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const int digits = point < 0 ? 0 : int(mantissa.size() - point - 1);
    return std::max(0, digits - (e < 0 ? 0 : t.mid(e + 1).toInt()));
}

} // namespace

QString washingLoss(const QString &original, const QString &washed)
{
    const std::optional<double> o = strictNumber(original), w = strictNumber(washed);
    if (!o || !w || *o > kSieveMostWeight || *w > kSieveMostWeight)
        return QString();
    // The difference of two weighings is exact to the places they were read to: 1000.123 less 999.987 is 0.136,
    // never the 0.135999999999967 of binary arithmetic; fewer places are kept only where the column would overflow.
    const double loss = *o - *w;
    for (int places = std::min(15, std::max(decimalPlaces(original), decimalPlaces(washed))); places > 0; --places) {
        QString text = Format(loss, QStringLiteral("0.") + QString(places, u'0'));
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        if (text == QLatin1String("-0"))
            text = QStringLiteral("0");
        if (text.size() <= kWashingLossWidth)
            return text;
    }
    const QString whole = Format(loss, u"0");
    return whole.size() <= kWashingLossWidth ? whole : plainText(loss);
}

namespace {

// The input columns' headings as the form shows them.
QString weightCaption(int col)
{
    return col == SieveWeight ? QStringLiteral("Weight Seive (g)") : QStringLiteral("Weight Seive + Soil (g)");
}

// "row 2 (#40)": a grid row with its sieve, as the messages name it.
QString rowName(int row, const QString &designation)
{
    const QString name = QStringLiteral("row %1").arg(row);
    return designation.isEmpty() ? name : name + QStringLiteral(" (") + designation.simplified() + u')';
}

// A sample box: its number when it is one, else the problem ("\"<label>\" is blank") to which the message adds
// what was left blank. A weight below 0 is refused here; one of 0 is left to the caller, which says what it cannot
// work out of it (`aboveZero`) or takes it as no loss.
std::optional<double> readBox(const QString &text, const char *label, QString &problem, bool aboveZero = true)
{
    MissingInputs one;
    const QString name = u'"' + QString::fromLatin1(label) + u'"';
    const std::optional<double> value = one.read(text, name);
    if (!value)
        problem = one.lines().constFirst().chopped(1);
    else if (!allows(Allowed::ZeroOrMore, *value))
        problem =
            QStringLiteral("%1 is %2 and must be %3")
                .arg(name, plainText(*value), aboveZero ? QStringLiteral("above 0") : QStringLiteral("0 or more"));
    else if (*value > kSieveMostWeight)
        problem =
            QStringLiteral("%1 is %2, beyond %3").arg(name, readableText(text), QLatin1String(kSieveWeightBounds));
    else
        return value;
    return std::nullopt;
}

const char kOriginalLabel[] = "Dry Wt. of Original Sample, (g)";
const char kWashedLabel[] = "Dry Wt. after Prewashing  , (g)";
const char kLossLabel[] = "Wt. of Washing Loss, (g)";

// A box's caption and value, as typed, as a message names them.
QString boxText(const char *label, const QString &text)
{
    return QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(label), readableText(text));
}

// The washing loss a prewashed sample's Pan takes, named by the two weights it is the difference of.
QString lossText(const SieveSample &sample)
{
    return QStringLiteral("the washing loss (%1 less %2)")
        .arg(boxText(kOriginalLabel, sample.original), boxText(kWashedLabel, sample.washed));
}

// A percentage as a message names it: two decimals, or at most 15 characters when that is too wide.
QString percentText(double value)
{
    const QString text = Format(value, u"#0.00");
    return (text.size() <= 15 ? text : readableNumber(value)) + QStringLiteral(" %");
}

// The headings of the computed columns, one line, as the messages name them.
QString resultCaption(int col)
{
    switch (col) {
    case SieveRetained:
        return QStringLiteral("Weight Soil Retained (g)");
    case SieveCumulative:
        return QStringLiteral("Comulative Retained (g)");
    case SieveCumPercent:
        return QStringLiteral("Comulative Retained (%)");
    default:
        return QStringLiteral("Percent Passing (%)");
    }
}

} // namespace

SievePassingBeyond sievePassingBeyond(const TextTable &grid, const QString &original, const QString &washed)
{
    SievePassingBeyond out;
    const std::optional<double> o = strictNumber(original);
    if (!o || !(*o > 0) || !std::isfinite(*o))
        return out;
    QList<int> rows;
    for (int r = 1; r <= kSieveRows; ++r)
        if (!grid.cell(r, SieveName).trimmed().isEmpty()) {
            if (!strictNumber(grid.cell(r, SieveRetained)) || !strictNumber(grid.cell(r, SieveCumulative)))
                return out;
            rows << r;
        }
    if (rows.isEmpty())
        return out;
    // The total is the cumulative of the last row: every sieve's soil and, for a prewashed sample, the loss.
    const double total = Val(grid.cell(rows.last(), SieveCumulative));
    // The soil each sieve holds of itself, without the washing loss the Pan of a prewashed sample takes.
    const auto own = [&grid](int r) { return Val(grid.cell(r, SieveWithSoil)) - Val(grid.cell(r, SieveWeight)); };
    QList<double> beyond;
    int largest = rows.first();
    double sieves = 0;
    for (int r : rows) {
        const double passing = (total - Val(grid.cell(r, SieveCumulative))) / *o * 100;
        if (!(passing >= kLeastPercent && passing <= kMostPercent)) {
            out.rows << r;
            beyond << passing;
        }
        if (own(r) > own(largest))
            largest = r;
        sieves += own(r);
    }
    if (out.rows.isEmpty())
        return out;
    QString values;
    if (beyond.size() <= 3) {
        QStringList each;
        for (double v : beyond)
            each << percentText(v);
        values = listed(each);
    } else {
        values = QStringLiteral("up to ") + percentText(*std::max_element(beyond.cbegin(), beyond.cend()));
    }
    const QString originalText =
        QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(kOriginalLabel), readableText(original));
    const double most = own(largest);
    const std::optional<double> w = strictNumber(washed);
    QString cause;
    if (most > *o && total - most <= *o) {
        // One sieve alone retains more than the whole sample and the rest fits in it: that sieve holds the slip.
        cause = QStringLiteral("%1 retains %2 g (\"%3\" %4 less \"%5\" %6), more than %7")
                    .arg(rowName(largest, grid.cell(largest, SieveName).trimmed()), readableNumber(most),
                         weightCaption(SieveWithSoil), readableText(grid.cell(largest, SieveWithSoil)),
                         weightCaption(SieveWeight), readableText(grid.cell(largest, SieveWeight)), originalText);
    } else if (w && sieves > *w) {
        // The loss is the weight before washing less the one after: the sieves cannot retain more than was left
        // after washing, whatever the weight before.
        cause = QStringLiteral("the sieves retain %1 g, more than \"%2\" %3")
                    .arg(readableNumber(sieves), QString::fromLatin1(kWashedLabel), readableText(washed));
    } else {
        cause = QStringLiteral("the sieves retain %1 g in all, more than %2").arg(readableNumber(total), originalText);
    }
    out.line = QStringLiteral("%1%2: the percent passing of %3, %4, is left blank.")
                   .arg(cause.left(1).toUpper(), cause.mid(1),
                        namedRuns(out.rows, QStringLiteral("row"), QStringLiteral("rows")), values);
    return out;
}

SieveCalcResult CalculateSieve(TextTable &grid, const SieveSample &sample)
{
    SieveCalcResult result;
    // Every row with a sieve or a weight is read: a weight blank or not a number is named, and what needs it stays
    // blank. A row with neither is not used.
    MissingInputs missing;
    std::optional<double> empty[kSieveGridRows], full[kSieveGridRows];
    QStringList tooLarge;
    bool allWeights = true;
    // The sums and the cumulative run in single precision, as the sheet was worked.
    float s3 = 0, s2 = 0;
    // The weights of each row without a sieve, as a message names them: they count in the total, the row gets no
    // results.
    QStringList unsieved;
    QList<int> unsievedRows;
    for (int r = 1; r <= kSieveRows; ++r) {
        const QString d = grid.cell(r, SieveName).trimmed();
        if (d.isEmpty() && grid.cell(r, SieveWeight).trimmed().isEmpty() &&
            grid.cell(r, SieveWithSoil).trimmed().isEmpty())
            continue;
        if (d.isEmpty()) {
            QStringList weights;
            for (int c : {int(SieveWeight), int(SieveWithSoil)})
                if (!grid.cell(r, c).trimmed().isEmpty())
                    weights
                        << QStringLiteral("\"%1\" %2").arg(weightCaption(c), readableText(grid.cell(r, c).trimmed()));
            unsievedRows << r;
            unsieved << listed(weights);
        }
        const QString row = rowName(r, d);
        const QString emptyName = weightCaption(SieveWeight) + QStringLiteral(", ") + row,
                      fullName = weightCaption(SieveWithSoil) + QStringLiteral(", ") + row;
        // A sieve weighed on a balance tared with it is 0, and so is one that retained nothing there.
        empty[r] = missing.read(grid.cell(r, SieveWeight), emptyName, Allowed::ZeroOrMore);
        full[r] = missing.read(grid.cell(r, SieveWithSoil), fullName, Allowed::ZeroOrMore);
        // A sieve with its soil heavier than any balance of the test weighs gives no retained weight to work.
        if (full[r] && *full[r] > kSieveMostWeight) {
            missing.noteLine(fullName, QStringLiteral("%1 is %2, beyond %3.")
                                           .arg(fullName, readableText(grid.cell(r, SieveWithSoil).trimmed()),
                                                QLatin1String(kSieveWeightBounds)));
            empty[r].reset();
            full[r].reset();
        }
        // A sieve heavier than itself with its soil leaves no retained weight to work.
        if (empty[r] && full[r] && !missing.ordered(empty[r], emptyName, full[r], fullName)) {
            empty[r].reset();
            full[r].reset();
        }
        // A weight past the single-precision range cannot be summed: it is as good as missing.
        for (int c : {int(SieveWeight), int(SieveWithSoil)}) {
            std::optional<double> &w = c == SieveWeight ? empty[r] : full[r];
            if (w && !std::isfinite(float(*w))) {
                tooLarge << QStringLiteral("\"%1\" %2 of %3").arg(weightCaption(c), readableText(grid.cell(r, c)), row);
                w.reset();
            }
        }
        if (empty[r] && full[r]) {
            s3 = s3 + float(*full[r]);
            s2 = s2 + float(*empty[r]);
        } else {
            allWeights = false;
        }
    }
    result.messages << missing.lines();
    if (unsievedRows.size() == 1)
        result.messages << QStringLiteral("Row %1 has weights but no sieve: %2. They count in the total retained, but "
                                          "the row gets no results: pick its sieve in \"Select Sieve\" or clear its "
                                          "weights.")
                               .arg(unsievedRows.front())
                               .arg(unsieved.front());
    else if (!unsievedRows.isEmpty()) {
        QStringList each;
        for (int i = 0; i < unsievedRows.size(); ++i)
            each << QStringLiteral("row %1 ").arg(unsievedRows[i]) + unsieved[i];
        result.messages << QStringLiteral("%1 have weights but no sieve: %2. Their weights count in the total "
                                          "retained, but those rows get no results: pick their sieves in \"Select "
                                          "Sieve\" or clear their weights.")
                               .arg(namedRuns(unsievedRows, QStringLiteral("Row"), QStringLiteral("Rows")),
                                    each.join(QStringLiteral("; ")));
    }
    if (!tooLarge.isEmpty())
        result.messages << QStringLiteral("Too large to be worked: %1. What needs %2 is left blank.")
                               .arg(tooLarge.join(QStringLiteral(", ")),
                                    tooLarge.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    const float wt = s3 - s2; // stands only with every weight

    QString originalProblem, washedProblem, lossProblem;
    const std::optional<double> original = readBox(sample.original, kOriginalLabel, originalProblem);
    std::optional<double> washed, loss = 0.0;
    if (sample.prewashed) {
        washed = readBox(sample.washed, kWashedLabel, washedProblem);
        loss = readBox(sample.loss, kLossLabel, lossProblem, false);
    }
    // The rows of a sieve: a line that leaves the percentages of all of them blank names them, and no line of
    // blank results follows it.
    QList<int> sieveRows;
    for (int r = 1; r <= kSieveRows; ++r)
        if (!grid.cell(r, SieveName).trimmed().isEmpty())
            sieveRows << r;
    const QString allRows = namedRuns(sieveRows, QStringLiteral("row"), QStringLiteral("rows"));
    bool allRowsNamed = false;
    // A sample cannot weigh more after washing than before: neither weight can be trusted for the percentages. The
    // washing loss below 0 they give is that same fault: it is said with them.
    bool weightsInOrder = true, lossOfOrder = false;
    if (sample.prewashed && washed && original && *washed > *original) {
        MissingInputs pair;
        // Read as typed, so the line names them as typed.
        pair.read(sample.washed, u'"' + QString::fromLatin1(kWashedLabel) + u'"');
        pair.read(sample.original, u'"' + QString::fromLatin1(kOriginalLabel) + u'"');
        pair.ordered(washed, u'"' + QString::fromLatin1(kWashedLabel) + u'"', original,
                     u'"' + QString::fromLatin1(kOriginalLabel) + u'"');
        const std::optional<double> typedLoss = strictNumber(sample.loss);
        lossOfOrder = !loss && typedLoss && *typedLoss < 0;
        result.messages << pair.lines().constFirst().chopped(1) +
                               (lossOfOrder && !sieveRows.isEmpty()
                                    ? QStringLiteral(": the error of the test, the Pan's results and the percentages "
                                                     "of %1 are left blank.")
                                          .arg(allRows)
                                    : QStringLiteral(": the error of the test and the percent passing are left "
                                                     "blank."));
        allRowsNamed = lossOfOrder && !sieveRows.isEmpty();
        weightsInOrder = false;
    }
    const std::optional<double> reference = sample.prewashed ? washed : original;
    const QString referenceProblem = sample.prewashed ? washedProblem : originalProblem;
    const QString referenceLabel = QString::fromLatin1(sample.prewashed ? kWashedLabel : kOriginalLabel);
    const QString referenceLoss = sample.prewashed
                                      ? QStringLiteral("the error of the test is left blank.")
                                      : QStringLiteral("the error of the test and the percent passing are left blank.");
    if (weightsInOrder && !reference)
        result.messages << referenceProblem + QStringLiteral(": ") + referenceLoss;
    else if (weightsInOrder && *reference == 0)
        result.messages << u'"' + referenceLabel + QStringLiteral("\" is 0: ") + referenceLoss;
    else if (weightsInOrder && allWeights && double(wt) <= kSieveMostWeight)
        result.error = Format((double(wt) - *reference) / *reference * 100, u"0.00") + QLatin1Char('%');
    if (weightsInOrder && sample.prewashed && !original)
        result.messages << originalProblem + QStringLiteral(": the percent passing is left blank.");
    else if (weightsInOrder && sample.prewashed && *original == 0)
        result.messages << QStringLiteral("\"%1\" is 0: the percent passing is left blank.")
                               .arg(QString::fromLatin1(kOriginalLabel));
    if (!loss && !lossOfOrder && sample.prewashed && (!original || !washed) && sample.loss.trimmed().isEmpty())
        result.messages << QStringLiteral(
                               "\"%1\" is worked from the two dry weights named above: it, the Pan's results "
                               "and the percentages are left blank.")
                               .arg(QString::fromLatin1(kLossLabel));
    else if (!loss && !lossOfOrder)
        result.messages << lossProblem + QStringLiteral(": the Pan's results and the percentages are left blank.");
    if (!allWeights && !sieveRows.isEmpty()) {
        result.messages << QStringLiteral("The total retained needs every weight: the error of the test and the "
                                          "percentages of %1 are left blank.")
                               .arg(allRows);
        allRowsNamed = true;
    }
    // A prewashed sample's total is what the sieves retained plus what washed through.
    const bool haveTotal = allWeights && loss;
    const double total = haveTotal ? double(wt) + *loss : 0;
    if (haveTotal && total == 0)
        result.messages << QStringLiteral("No weight is retained on the sieves: the cumulative percent retained is "
                                          "left blank.");
    // The percent passing is taken of the dry weight before washing, for either sample.
    const double base = weightsInOrder ? original.value_or(0) : 0;

    float cum = 0;
    bool cumKnown = true;
    // Whether the washing loss is in the cumulative yet, unknown from a Pan whose loss is missing.
    bool lossCounted = false, lossKnown = true;
    QList<int> blankRows;
    int beyondRow = 0;
    double beyondCum = 0;
    for (int r = 1; r <= kSieveRows; ++r) {
        const QString d = grid.cell(r, SieveName).trimmed();
        if (d.isEmpty())
            continue;
        std::optional<double> retained;
        if (empty[r] && full[r])
            retained = *full[r] - *empty[r];
        if (d == kPan && sample.prewashed) {
            if (retained && loss)
                *retained += *loss;
            else
                retained.reset();
            lossKnown = lossKnown && loss;
            lossCounted = lossKnown && (lossCounted || *loss != 0);
        }
        grid.setCell(r, SieveRetained, retained ? Format(*retained, u"#0.00") : QString());
        // The cumulative runs on from the row above: one blank retained weight blanks it for the rows below.
        cumKnown = cumKnown && retained;
        if (cumKnown)
            cum = cum + float(Val(grid.cell(r, SieveRetained)));
        // A cumulative heavier than any sample sieved is no weight of this test: it and the rows below stay blank.
        if (cumKnown && cum > kSieveMostWeight) {
            cumKnown = false;
            beyondRow = r;
            beyondCum = cum;
        }
        grid.setCell(r, SieveCumulative, cumKnown ? Format(cum, u"#0.00") : QString());
        const double c5 = Val(grid.cell(r, SieveCumulative));
        if (lossCounted) {
            // Everything of the sample has passed the sieves above: the Pan and below hold the rest.
            grid.setCell(r, SieveCumPercent, QStringLiteral("100.00"));
            grid.setCell(r, SievePassing, QStringLiteral("0.00"));
        } else {
            const bool known = cumKnown && lossKnown && haveTotal && total <= kSieveMostWeight;
            grid.setCell(r, SieveCumPercent, known && total != 0 ? Format(c5 / total * 100, u"#0.00") : QString());
            grid.setCell(r, SievePassing, known && base != 0 ? Format((total - c5) / base * 100, u"#0.00") : QString());
        }
        for (int c = SieveRetained; c <= SievePassing; ++c)
            if (grid.cell(r, c).isEmpty()) {
                blankRows << r;
                break;
            }
    }
    if (beyondRow != 0) {
        result.messages << QStringLiteral("The weights retained down to %1 add up to %2 g, beyond %3: \"%4\" and "
                                          "\"%5\" of the rows above are to be checked; the cumulative from there "
                                          "down, the percentages and the error of the test are left blank.")
                               .arg(rowName(beyondRow, grid.cell(beyondRow, SieveName).trimmed()),
                                    readableNumber(beyondCum, u"#0.00"), QLatin1String(kSieveWeightBounds),
                                    weightCaption(SieveWeight), weightCaption(SieveWithSoil));
        allRowsNamed = true;
    }
    if (!blankRows.isEmpty() && !allRowsNamed)
        result.messages << QStringLiteral("Results left blank in %1.")
                               .arg(namedRuns(blankRows, QStringLiteral("row"), QStringLiteral("rows")));
    // A percent passing the test cannot give is named once with the weight that gave it, and left blank.
    bool passingBeyond = false;
    if (base != 0) {
        const SievePassingBeyond beyond =
            sievePassingBeyond(grid, sample.original, sample.prewashed ? sample.washed : QString());
        for (int r : beyond.rows)
            grid.setCell(r, SievePassing, QString());
        if (!beyond.line.isEmpty())
            result.messages << beyond.line;
        passingBeyond = !beyond.line.isEmpty();
    }
    // The weights retained must account for the sample weighed to within the page's 0.5 %: beyond it a weight was
    // misread or soil was lost, and the percent passing taken of that sample is said to be doubtful (a row passing
    // over 100 % has named its own weights already).
    if (!passingBeyond && !result.error.isEmpty() && std::abs(Val(result.error.chopped(1))) > kSieveMostError + 1e-9) {
        result.messages << QStringLiteral("% Error %1 % is beyond the %2 % a sieve analysis allows: the sieves "
                                          "retain %3 g in all against %4. Check it and the \"%5\" and \"%6\" of "
                                          "%7: the percent passing, D60, Cu and Cc are doubtful until they agree.")
                               .arg(readableText(result.error.chopped(1)), Format(kSieveMostError, u"0.0"),
                                    readableNumber(double(wt), u"#0.00"),
                                    boxText(sample.prewashed ? kWashedLabel : kOriginalLabel,
                                            sample.prewashed ? sample.washed : sample.original),
                                    weightCaption(SieveWeight), weightCaption(SieveWithSoil),
                                    sieveRows.isEmpty() ? QStringLiteral("every row") : allRows);
    }
    // What the table's text(10) columns cannot hold is left blank, so the save never fails on a computed value; each
    // column is named once, with its rows and its widest value.
    QStringList tooWide;
    for (int c = SieveRetained; c <= SievePassing; ++c) {
        QList<int> rows;
        QString widest;
        for (int r = 1; r <= kSieveRows; ++r)
            if (grid.cell(r, c).size() > kSieveValueWidth) {
                if (grid.cell(r, c).size() > widest.size())
                    widest = grid.cell(r, c);
                grid.setCell(r, c, QString());
                rows << r;
            }
        // The Pan of a prewashed sample takes the washing loss: that is named with it.
        bool pan = false;
        for (int r : std::as_const(rows))
            pan = pan || grid.cell(r, SieveName).trimmed() == kPan;
        if (!rows.isEmpty())
            tooWide << QStringLiteral("%1 of %2 (%3%4)%5")
                           .arg(resultCaption(c), namedRuns(rows, QStringLiteral("row"), QStringLiteral("rows")),
                                rows.size() == 1 ? QString() : QStringLiteral("up to "), readableText(widest),
                                pan && sample.prewashed ? QStringLiteral(", the Pan with ") + lossText(sample)
                                                        : QString());
    }
    if (result.error.size() > kSieveValueWidth) {
        tooWide << QStringLiteral("% Error (%1)").arg(readableText(result.error.chopped(1)) + QStringLiteral(" %"));
        result.error.clear();
    }
    if (!tooWide.isEmpty())
        result.messages
            << QStringLiteral("Too wide to be saved and left blank: %1.").arg(tooWide.join(QStringLiteral(", ")));
    return result;
}

TextTable sievePoints(const TextTable &grid)
{
    int end = kSieveGridRows;
    for (int r = 1; r <= kSieveRows; ++r)
        if (Val(grid.cell(r, SieveOpening)) == 0) {
            end = r;
            break;
        }
    TextTable points(end, 2);
    for (int r = 1; r < end; ++r) {
        points.setCell(r, 0, grid.cell(r, SieveOpening));
        points.setCell(r, 1, grid.cell(r, SievePassing));
    }
    return points;
}

namespace {

// The points as sizes and percents passing, in row order.
std::vector<GradingPoint> gradingPoints(const TextTable &points)
{
    std::vector<GradingPoint> out;
    for (int r = 1; r < points.rows(); ++r)
        out.push_back({Val(points.cell(r, 0)), Val(points.cell(r, 1))});
    return out;
}

// The most steps of the interval a pair of sieves is walked in: more than the widest pair of the sieve list takes
// (1 in to #200, 4985 steps of 0.005 mm).
constexpr double kMostSteps = 5000;
// A pair of sieves further apart than that (an opening typed far too large) is sampled this many times a decade,
// evenly on the log size axis: finer than a printer's dots, and a few thousand samples however far the sizes run.
constexpr double kSamplesPerDecade = 1000;

// The samples of the monotone curve from the coarsest size down: the first size, then steps of `step` within each
// pair of sieves (an interval whose quotient falls a hair short of a whole number has one step less), and the
// second sieve after the first pair; a pair more than kMostSteps steps apart is sampled kSamplesPerDecade times a
// decade down to its second sieve instead. The sizes must strictly decrease and `step` be above 0.
TextTable curveSamples(const std::vector<GradingPoint> &points, double step)
{
    const GradingCurve curve(points);
    const double finest = points.back().size, coarsest = points.front().size;
    // The running size drifts by the rounding of each subtraction: it is read within the sieves' range.
    auto write = [&](TextTable &t, int row, double x) {
        t.setCell(row, 0, Format(x, u"##0.0#0"));
        t.setCell(row, 1, Format(curve.passingAt(std::clamp(x, finest, coarsest)).value_or(0), u"##0.0#####0"));
    };
    auto append = [&](TextTable &t, double x) {
        t.setRows(t.rows() + 1);
        write(t, t.rows() - 1, x);
    };
    TextTable t(2, 2);
    double x = coarsest;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double from = points[i].size, to = points[i + 1].size;
        const double quotient = (from - to) / step;
        if (quotient > kMostSteps) {
            const double decades = std::log10(from / to);
            const long long count = std::max(1LL, (long long)std::ceil(decades * kSamplesPerDecade));
            if (i == 0)
                write(t, 1, coarsest);
            for (long long k = 1; k < count; ++k)
                append(t, from * std::pow(10.0, -decades * double(k) / double(count)));
            if (i > 0)
                append(t, to);
        } else {
            for (long long pass = 1; double(pass) <= quotient; ++pass) {
                if (i > 0 || pass > 1) {
                    x -= step;
                    t.setRows(t.rows() + 1);
                }
                write(t, t.rows() - 1, x);
            }
            // A first pair closer than one step still starts the curve at the first sieve.
            if (i == 0 && quotient < 1)
                write(t, 1, coarsest);
        }
        x = to;
        if (i == 0)
            append(t, x);
    }
    return t;
}

// Why the percent passing is blank when the dry weight of the original sample it is taken of is blank, not a
// number or 0; empty otherwise.
QString originalProblem(const std::optional<SieveSample> &sample)
{
    if (!sample)
        return QString();
    QString problem;
    const std::optional<double> o = readBox(sample->original, kOriginalLabel, problem);
    if (!o)
        return problem + QStringLiteral(", and the percent passing is taken of it: type it and press \"Calculate\".");
    if (*o == 0)
        return QStringLiteral("\"%1\" is 0, and the percent passing is taken of it: type the weight and press "
                              "\"Calculate\".")
            .arg(QString::fromLatin1(kOriginalLabel));
    return QString();
}

} // namespace

QString sieveDValue(const TextTable &points, double limit)
{
    const std::optional<double> d = sizeAtPassing(gradingPoints(points), limit);
    return d ? Format(*d, u"##0.0#0") : QString();
}

SieveCoefficients sieveCoefficients(const QString &d60, const QString &d30, const QString &d10)
{
    const double a = Val(d60), b = Val(d30), c = Val(d10);
    if (a == 0 || c == 0)
        return {};
    return {a / c, b * b / c / a};
}

SieveGrading PlotSieveGrading(const TextTable &grid, const QString &interval, const std::optional<SieveSample> &sample)
{
    SieveGrading g;
    g.points = sievePoints(grid);
    const int n = g.points.rows() - 1;
    const double step = Val(interval);
    QString refusal;
    QList<int> noPassing, beyond;
    for (int i = 1; i <= n; ++i)
        if (const std::optional<double> p = strictNumber(g.points.cell(i, 1)); !p)
            noPassing << i;
        else if (!(*p >= kLeastPercent && *p <= kMostPercent))
            beyond << i;
    const QString leftBlank = QStringLiteral("No curve is drawn and D60, D30, D10, Cu and Cc are left blank.");
    if (n < 3) {
        refusal = QStringLiteral("At least three sieves with an opening are needed for the grading curve.");
    } else if (!noPassing.isEmpty()) {
        // A blank percent passing is no point of the curve, never one at 0 %: nothing is drawn or printed.
        g.noPassing = true;
        const QString rows = namedRuns(noPassing, QStringLiteral("row"), QStringLiteral("rows"));
        refusal = QStringLiteral("The percent passing of %1 is missing: ").arg(rows);
        if (const QString why = originalProblem(sample); !why.isEmpty()) {
            refusal += why;
        } else if (sample) {
            // The grid as "Calculate" leaves it from these inputs: what it says is what keeps the percent passing.
            TextTable worked = grid;
            const SieveCalcResult calc = CalculateSieve(worked, *sample);
            bool calculated = true;
            for (int r = 1; r <= kSieveRows && calculated; ++r)
                for (int c = SieveRetained; c <= SievePassing; ++c)
                    calculated = calculated && worked.cell(r, c) == grid.cell(r, c);
            if (calculated && !calc.messages.isEmpty()) {
                g.messages << calc.messages
                           << QStringLiteral("Without the percent passing of %1, no curve is drawn and D60, D30, "
                                             "D10, Cu and Cc are left blank.")
                                  .arg(rows);
                return g;
            }
            refusal += QStringLiteral("press \"Calculate\".");
        } else {
            refusal += QStringLiteral("press \"Calculate\" with every weight typed.");
        }
    } else if (!beyond.isEmpty()) {
        // A percentage the test cannot give carries no curve and no D-value.
        QStringList values;
        for (int i : beyond)
            values << percentText(Val(g.points.cell(i, 1)));
        refusal = QStringLiteral("The percent passing of %1 is outside 0-100 % (%2).")
                      .arg(namedRuns(beyond, QStringLiteral("row"), QStringLiteral("rows")),
                           values.join(QStringLiteral(", ")));
    } else {
        // An opening is a size: one below 0 has no place on the log size axis.
        for (int i = 1; i <= n && refusal.isEmpty(); ++i)
            if (!allows(Allowed::AboveZero, Val(g.points.cell(i, 0))))
                refusal = QStringLiteral("The sieve opening of row %1 is %2: it must be above 0.")
                              .arg(i)
                              .arg(plainText(Val(g.points.cell(i, 0))));
        for (int i = 1; i < n && refusal.isEmpty(); ++i)
            if (!(Val(g.points.cell(i, 0)) > Val(g.points.cell(i + 1, 0))))
                refusal = QStringLiteral("The sieve openings must decrease from row to row (row %1 to row %2): "
                                         "pick the sieves from coarse to fine, each once.")
                              .arg(i)
                              .arg(i + 1);
        if (refusal.isEmpty() && !(step > 0 && std::isfinite(step)))
            refusal = QStringLiteral("The interval \"%1\" is not a size above 0.").arg(interval);
    }
    if (!refusal.isEmpty()) {
        g.messages << refusal + u' ' + leftBlank;
        return g;
    }
    g.curve = true;
    g.samples = curveSamples(gradingPoints(g.points), step);
    g.d60 = sieveDValue(g.points, 60);
    g.d30 = sieveDValue(g.points, 30);
    g.d10 = sieveDValue(g.points, 10);
    QStringList missing;
    for (const auto &[name, value] : {std::pair{"D60", &g.d60}, {"D30", &g.d30}, {"D10", &g.d10}})
        if (value->isEmpty())
            missing << QString::fromLatin1(name);
    const SieveCoefficients k = sieveCoefficients(g.d60, g.d30, g.d10);
    // A coefficient no grading gives is named with the D-values it is worked from and left blank.
    QStringList beyondBounds;
    if (k.cu && !(*k.cu >= kSieveCuBounds.low && *k.cu <= kSieveCuBounds.high))
        beyondBounds << QStringLiteral("Cu %1, beyond %2")
                            .arg(readableNumber(*k.cu, u"0.0000"), QLatin1String(kSieveCuBounds.what));
    else if (k.cu)
        g.cu = QStringLiteral(" Cu = ") + Format(*k.cu, u"0.00");
    if (k.cc && !(*k.cc >= kSieveCcBounds.low && *k.cc <= kSieveCcBounds.high))
        beyondBounds << QStringLiteral("Cc %1, beyond %2")
                            .arg(readableNumber(*k.cc, u"0.0000"), QLatin1String(kSieveCcBounds.what));
    else if (k.cc)
        g.cc = QStringLiteral(" Cc = ") + Format(*k.cc, u"0.00");
    if (!beyondBounds.isEmpty())
        g.messages << QStringLiteral("%1 (D60 %2, D30 %3, D10 %4 mm): left blank.")
                          .arg(beyondBounds.join(QStringLiteral("; ")), g.d60, g.d30, g.d10);
    // The percent passing the curve runs through, and the weight it is taken of: what keeps it from a D-value.
    QString through;
    if (sample && n > 0) {
        double low = Val(g.points.cell(1, 1)), high = low;
        for (int i = 2; i <= n; ++i) {
            low = std::min(low, Val(g.points.cell(i, 1)));
            high = std::max(high, Val(g.points.cell(i, 1)));
        }
        through = QStringLiteral(" (its percent passing runs from %1 to %2, taken of %3)")
                      .arg(percentText(low), percentText(high), boxText(kOriginalLabel, sample->original));
    }
    if (!missing.isEmpty())
        g.messages << QStringLiteral("The curve does not reach %1%4: %2 blank%3.")
                          .arg(missing.join(QStringLiteral(", ")),
                               missing.size() == 1 ? QStringLiteral("it is left") : QStringLiteral("they are left"),
                               k.cu ? QString() : QStringLiteral(", and Cu and Cc with it"), through);
    return g;
}

} // namespace gv
