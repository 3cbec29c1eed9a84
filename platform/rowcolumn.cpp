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
        rows.setCell(r, column.result, result);
    }
    if (!problems.isEmpty())
        problems.prepend(column.heading);
    return problems;
}

} // namespace gv
