#include "programs/taviscot/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

const char *const kQuantityNames[kQuantities] = {"width", "thickness", "length", "weight"};
// The results as the grids' captions name them, and the readings grid's headings of the four quantities.
const char *const kResultNames[kQuantities] = {"Shrinkage at Width", "Shrinkage at Thickness", "Shrinkage at Length",
                                               "Moisture Content"};
const char *const kQuantityHeadings[kQuantities] = {"Width (mm)", "Thickness (mm)", "Length (mm)", "Weight (gm)"};
// What each result is: two shrinkages across the grain, one along it, and the moisture content of the wood.
QuantityBounds resultBounds(int q)
{
    return q == kQuantities - 1 ? kWoodMoisture : q == 2 ? kWoodAlongGrain : kWoodAcrossGrain;
}

// No reading typed: the specimen's name alone does not count.
bool noReadings(const TextTable &t, int row)
{
    for (int c = kBeforeCol; c < kMoistureCols; ++c)
        if (!t.cell(row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

TextTable CalculateShrinkageAndMoisture(const TextTable &readings, QStringList &messages)
{
    TextTable results(readings.rows(), kResultCols);
    for (int i = 0; i < readings.rows(); ++i) {
        results.setCell(i, 0, readings.cell(i, 0));
        if (noReadings(readings, i))
            continue;
        const QString specimen = readings.cell(i, 0).trimmed();
        const QString row = QStringLiteral("Specimen row %1").arg(i + 1);
        const QString where = QStringLiteral(", specimen row %1").arg(i + 1) +
                              (specimen.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(specimen));
        const QString place = specimen.isEmpty() ? row : QStringLiteral("%1 (\"%2\")").arg(row, specimen);
        MissingInputs missing;
        QStringList incomplete, beyond, tooLarge, outOfBounds;
        for (int q = 0; q < kQuantities; ++q) {
            const QString heading = QString::fromLatin1(kQuantityHeadings[q]);
            const QString beforeName = QStringLiteral("Before Oven ") + heading + where,
                          afterName = QStringLiteral("After Oven ") + heading + where;
            // Sizes and weights are above 0.
            const auto before = missing.read(readings.cell(i, kBeforeCol + q), beforeName, Allowed::AboveZero);
            const auto after = missing.read(readings.cell(i, kAfterCol + q), afterName, Allowed::AboveZero);
            // Oven drying takes water out: a dry weight above the wet one has no moisture content. A size may grow.
            // The line names the specimen once, with the after-oven weight.
            const bool weightInOrder =
                q != kQuantities - 1 ||
                missing.ordered(after, afterName, before, QStringLiteral("Before Oven ") + heading);
            if (!before || !after || !weightInOrder) {
                incomplete << QString::fromLatin1(kQuantityNames[q]);
                continue;
            }
            const double value = (*before - *after) / *after * 100;
            if (!std::isfinite(value)) {
                beyond << QString::fromLatin1(kQuantityNames[q]);
                continue;
            }
            // A result its 10 characters cannot hold comes of a reading no specimen has (an oven-dry weight typed
            // as 1E-300, a wet one as 1E300): it is named with both readings it came from, as either may be the
            // slip, and kept out of the averages.
            const QString text = Format(value, u"#0.00");
            if (text.size() > kMoistureValueWidth) {
                tooLarge << QStringLiteral("\"Before Oven %1\" %2 and \"After Oven %1\" %3 make the \"%4\" %5 %")
                                .arg(heading, readableText(readings.cell(i, kBeforeCol + q)),
                                     readableText(readings.cell(i, kAfterCol + q)),
                                     QString::fromLatin1(kResultNames[q]), readableNumber(value));
                continue;
            }
            // A result no specimen can give (an after-oven width typed x100 shrinks the wood by -99 %) comes of a
            // slip in one of its two readings: both are named, and it is left out as a result too wide is.
            if (const QuantityBounds bounds = resultBounds(q); !(value >= bounds.low && value <= bounds.high)) {
                outOfBounds << QStringLiteral("\"Before Oven %1\" %2 and \"After Oven %1\" %3 make the \"%4\" %5 %, "
                                              "beyond %6")
                                   .arg(heading, readableText(readings.cell(i, kBeforeCol + q)),
                                        readableText(readings.cell(i, kAfterCol + q)),
                                        QString::fromLatin1(kResultNames[q]), text, bounds.what);
                continue;
            }
            results.setCell(i, 1 + q, text);
        }
        messages << missing.lines();
        if (!incomplete.isEmpty())
            messages << QStringLiteral("%1: the %2 %3 left blank.")
                            .arg(place, listed(incomplete),
                                 incomplete.size() == 1 ? QStringLiteral("result is") : QStringLiteral("results are"));
        if (!tooLarge.isEmpty())
            messages << (tooLarge.size() == 1
                             ? QStringLiteral("%1: %2, more than its column holds: left blank and out of the average.")
                             : QStringLiteral("%1: %2, each more than its column holds: left blank and out of the "
                                              "averages."))
                            .arg(place, tooLarge.join(QStringLiteral("; ")));
        if (!outOfBounds.isEmpty())
            messages << QStringLiteral("%1: %2: left blank and out of the %3.")
                            .arg(place, outOfBounds.join(QStringLiteral("; ")),
                                 outOfBounds.size() == 1 ? QStringLiteral("average") : QStringLiteral("averages"));
        if (!beyond.isEmpty())
            messages << QStringLiteral("%1: the %2 %3 beyond the range of a number; left blank.")
                            .arg(place, listed(beyond),
                                 beyond.size() == 1 ? QStringLiteral("result lies") : QStringLiteral("results lie"));
    }
    return results;
}

TextTable printedMoistureReadings(const TextTable &readings)
{
    TextTable printed = readings;
    for (int r = 0; r < readings.rows(); ++r)
        for (int c = kBeforeCol; c < kMoistureCols; ++c) {
            const QString text = readings.cell(r, c).trimmed();
            const std::optional<double> v = strictNumber(text);
            if (!text.isEmpty() && (!v || !allows(Allowed::AboveZero, *v)))
                printed.setCell(r, c, QString());
        }
    return printed;
}

QString moistureAverage(const QStringList &cells)
{
    double sum = 0;
    int count = 0;
    for (const QString &cell : cells)
        if (const auto v = strictNumber(cell)) {
            sum += *v;
            ++count;
        }
    return count ? Format(sum / count, u"#0.00") : QString();
}

QStringList moistureAverages(const TextTable &results)
{
    QStringList averages;
    for (int c = 1; c < kResultCols; ++c) {
        QStringList cells;
        for (int r = 0; r < results.rows(); ++r)
            cells << results.cell(r, c);
        averages << moistureAverage(cells);
    }
    return averages;
}

} // namespace gv
