#include "programs/taviscot/calculation.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

const char *const kQuantityNames[kQuantities] = {"width", "thickness", "length", "weight"};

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
        QStringList undefined;
        for (int q = 0; q < kQuantities; ++q) {
            const double before = Val(readings.cell(i, kBeforeCol + q));
            const double after = Val(readings.cell(i, kAfterCol + q));
            const double value = after == 0 ? NAN : (before - after) / after * 100;
            if (!std::isfinite(value)) {
                undefined << QString::fromLatin1(kQuantityNames[q]);
                continue;
            }
            results.setCell(i, 1 + q, Format(value, u"#0.00"));
        }
        if (undefined.isEmpty())
            continue;
        const bool one = undefined.size() == 1;
        const QString last = undefined.takeLast();
        const QString names = one ? last : undefined.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        messages << QStringLiteral("Specimen row %1 (\"%2\"): the %3 after oven drying %4 0 or blank; %5 left blank.")
                        .arg(QString::number(i + 1), readings.cell(i, 0).trimmed(), names,
                             one ? QStringLiteral("is") : QStringLiteral("are"),
                             one ? QStringLiteral("its result is") : QStringLiteral("those results are"));
    }
    return results;
}

QString moistureAverage(const QStringList &cells)
{
    double sum = 0;
    int count = 0;
    for (const QString &cell : cells)
        if (const auto v = leadingNumber(cell)) {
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
