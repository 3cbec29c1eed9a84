#include "programs/sieve/calculation.h"

#include "platform/textnum.h"
#include "tools/spline.h"

#include <cmath>

namespace gv {

namespace {

const QString kPan = QStringLiteral("Pan");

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

QString sieveListItem(int index) { return QString(10, u' ') + SieveSizeTable().at(index).listText; }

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

QString washingLoss(const QString &original, const QString &washed) { return plainText(Val(original) - Val(washed)); }

SieveCalcResult CalculateSieve(TextTable &grid, const SieveSample &sample)
{
    SieveCalcResult result;
    // The sums and the cumulative run in single precision, as the sheet was worked.
    float s3 = 0, s2 = 0;
    for (int r = 1; r <= kSieveRows; ++r) {
        s3 = s3 + float(Val(grid.cell(r, SieveWithSoil)));
        s2 = s2 + float(Val(grid.cell(r, SieveWeight)));
    }
    const float wt = s3 - s2;
    const double original = Val(sample.original);
    const double reference = sample.prewashed ? Val(sample.washed) : original;
    const double loss = sample.prewashed ? Val(sample.loss) : 0;
    if (reference == 0) {
        result.messages << (sample.prewashed ? QStringLiteral("\"Dry Wt. after Prewashing  , (g)\" is blank or 0: "
                                                              "the error of the test is left blank.")
                                             : QStringLiteral("\"Dry Wt. of Original Sample, (g)\" is blank or 0: "
                                                              "the error of the test and the percent passing are "
                                                              "left blank."));
    } else {
        result.error = Format((double(wt) - reference) / reference * 100, u"0.00") + QLatin1Char('%');
    }
    if (sample.prewashed && original == 0)
        result.messages << QStringLiteral("\"Dry Wt. of Original Sample, (g)\" is blank or 0: the percent passing is "
                                          "left blank.");
    // A prewashed sample's total is what the sieves retained plus what washed through.
    const double total = double(wt) + loss;
    if (total == 0)
        result.messages << QStringLiteral("No weight is retained on the sieves: the cumulative percent retained is "
                                          "left blank.");
    float cum = 0;
    bool lossCounted = false;
    for (int r = 1; r <= kSieveRows; ++r) {
        const QString d = grid.cell(r, SieveName).trimmed();
        if (d.isEmpty())
            continue;
        double retained = Val(grid.cell(r, SieveWithSoil)) - Val(grid.cell(r, SieveWeight));
        if (d == kPan && sample.prewashed) {
            retained += loss;
            lossCounted = lossCounted || loss != 0;
        }
        grid.setCell(r, SieveRetained, Format(retained, u"#0.00"));
        cum = cum + float(Val(grid.cell(r, SieveRetained)));
        grid.setCell(r, SieveCumulative, Format(cum, u"#0.00"));
        const double c5 = Val(grid.cell(r, SieveCumulative));
        if (lossCounted) {
            // Everything of the sample has passed the sieves above: the Pan and below hold the rest.
            grid.setCell(r, SieveCumPercent, QStringLiteral("100.00"));
            grid.setCell(r, SievePassing, QStringLiteral("0.00"));
            continue;
        }
        const double base = sample.prewashed ? original : reference;
        grid.setCell(r, SieveCumPercent, total == 0 ? QString() : Format(c5 / total * 100, u"#0.00"));
        grid.setCell(r, SievePassing, base == 0 ? QString() : Format((total - c5) / base * 100, u"#0.00"));
    }
    // What the table's text(10) columns cannot hold is left blank, so the save never fails on a computed value.
    QStringList tooWide;
    for (int r = 1; r <= kSieveRows; ++r)
        for (int c = SieveRetained; c <= SievePassing; ++c)
            if (grid.cell(r, c).size() > kSieveValueWidth) {
                grid.setCell(r, c, QString());
                tooWide << QStringLiteral("row %1").arg(r);
            }
    if (result.error.size() > kSieveValueWidth) {
        result.error.clear();
        tooWide << QStringLiteral("% Error");
    }
    if (!tooWide.isEmpty())
        result.messages << QStringLiteral("Values too wide to be saved are left blank (%1): check the weights.")
                               .arg(tooWide.join(QStringLiteral(", ")));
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

QString sieveDValue(const TextTable &samples, double limit)
{
    for (int i = 1; i < samples.rows(); ++i)
        if (Val(samples.cell(i, 1)) < limit)
            return i == 1 ? QString() : samples.cell(i - 1, 0);
    return QString();
}

SieveCoefficients sieveCoefficients(const QString &d60, const QString &d30, const QString &d10)
{
    const double a = Val(d60), b = Val(d30), c = Val(d10);
    if (a == 0 || c == 0)
        return {};
    return {a / c, b * b / c / a};
}

SieveGrading PlotSieveGrading(const TextTable &grid, const QString &interval)
{
    SieveGrading g;
    g.points = sievePoints(grid);
    const int n = g.points.rows() - 1;
    const double step = Val(interval);
    QString refusal;
    if (n < 3) {
        refusal = QStringLiteral("At least three sieves with an opening are needed for the grading curve.");
    } else {
        for (int i = 1; i < n && refusal.isEmpty(); ++i)
            if (!(Val(g.points.cell(i, 0)) > Val(g.points.cell(i + 1, 0))))
                refusal = QStringLiteral("The sieve openings must decrease from row to row (row %1 to row %2): "
                                         "pick the sieves from coarse to fine, each once.")
                              .arg(i)
                              .arg(i + 1);
        if (refusal.isEmpty() && !(step > 0))
            refusal = QStringLiteral("The interval \"%1\" is not a size above 0.").arg(interval);
    }
    if (refusal.isEmpty()) {
        const SplineStatus derivatives = computeSplineDerivatives(g.points, g.work);
        SplineStatus status = derivatives;
        if (status.ok())
            status = interpolateSpline(g.points, g.work, step, g.samples, u"##0.0#0", SplineWalk::DecreasingOnly);
        if (!status.ok())
            refusal = status.message;
    }
    if (!refusal.isEmpty()) {
        g.samples = TextTable(2, 2);
        g.messages << refusal + QStringLiteral(" No curve is drawn and D60, D30, D10, Cu and Cc are left blank.");
        return g;
    }
    g.curve = true;
    g.d60 = sieveDValue(g.samples, 60);
    g.d30 = sieveDValue(g.samples, 30);
    g.d10 = sieveDValue(g.samples, 10);
    QStringList missing;
    for (const auto &[name, value] : {std::pair{"D60", &g.d60}, {"D30", &g.d30}, {"D10", &g.d10}})
        if (value->isEmpty())
            missing << QString::fromLatin1(name);
    const SieveCoefficients k = sieveCoefficients(g.d60, g.d30, g.d10);
    if (k.cu)
        g.cu = QStringLiteral(" Cu = ") + Format(*k.cu, u"0.00");
    if (k.cc)
        g.cc = QStringLiteral(" Cc = ") + Format(*k.cc, u"0.00");
    if (!missing.isEmpty())
        g.messages << QStringLiteral("The curve does not reach %1: %2 blank%3.")
                          .arg(missing.join(QStringLiteral(", ")), missing.size() == 1 ? QStringLiteral("it is left")
                                                                                       : QStringLiteral("they are left"),
                               k.cu ? QString() : QStringLiteral(", and Cu and Cc with it"));
    return g;
}

} // namespace gv
