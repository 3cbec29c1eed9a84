/*
 * Fills the result column of a table row by row and gathers the reasons for the results it leaves
 * blank. A row with an input typed is handed to the compute callback, which reads its cells
 * through a SpecimenRow that collects what is missing; the value is written only if nothing was
 * missing and its text fits. BeyondBounds keeps the rows passed to add, and addTo joins them into
 * one line once they are all in.
 */
#include "platform/rowcolumn.h"

#include <cmath>

namespace gv {

QStringList
CalculateSpecimenColumn(TextTable &rows, const SpecimenColumn &column, const QStringList &captions,
                        const std::function<std::optional<double>(SpecimenRow &row, QStringList &problems)> &compute)
{
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = column.firstInput; c <= column.lastInput; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        QString result;
        if (!empty) {
            SpecimenRow row{r, QStringLiteral("row %1").arg(r + 1), &captions, {}};
            QStringList reasons;
            const std::optional<double> value = compute(row, reasons);
            problems << row.missing.lines() << reasons;
            if (row.missing.isEmpty() && value) {
                // A value that is not finite becomes an empty text and so takes the same path as
                // one too wide: with a width of 6, 1234.56 has 7 characters and is left blank.
                result = std::isfinite(*value) ? Format(*value, u"#0.00") : QString();
                if (result.isEmpty() || result.size() > column.width) {
                    QStringList from;
                    for (int c : column.from)
                        from << captions.value(c) + u' ' + readableText(rows.cell(r, c));
                    problems << QStringLiteral("%1: %2%3 is too large for its column")
                                    .arg(row.label, column.name,
                                         from.isEmpty() ? QString() : QStringLiteral(" from ") + listed(from));
                    result.clear();
                }
            }
        }
        // This also runs for rows without input, so a result left from an earlier calculation is
        // cleared.
        rows.setCell(r, column.result, result);
    }
    if (!problems.isEmpty())
        problems.prepend(column.heading);
    return problems;
}

void BeyondBounds::add(const TextTable &rows, const SpecimenRow &row, double value)
{
    QStringList from;
    // The column is found by searching the captions, so the names in m_inputs must match them
    // exactly.
    for (const QString &input : m_inputs)
        from << input + u' ' + readableText(rows.cell(row.index, int(row.captions->indexOf(input))).trimmed());
    m_rows << row.index + 1;
    m_values << readableNumber(value, u"#0.00");
    m_from << listed(from);
}

void BeyondBounds::addTo(QStringList &message, const QString &heading) const
{
    if (m_rows.isEmpty())
        return;
    if (message.isEmpty())
        message << heading;
    if (m_rows.size() == 1)
        message << QStringLiteral("row %1: %2 %3 %4 from %5 is beyond %6")
                       .arg(m_rows[0])
                       .arg(m_one, m_values[0], m_unit, m_from[0], m_bounds);
    else
        message << QStringLiteral("%1: %2 %3 %4 from their %5 are beyond %6")
                       .arg(namedRuns(m_rows, QStringLiteral("row"), QStringLiteral("rows")), m_many, listed(m_values),
                            m_unit, listed(m_inputs), m_bounds);
}

} // namespace gv
