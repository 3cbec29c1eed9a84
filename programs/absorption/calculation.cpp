#include "programs/absorption/calculation.h"

#include "platform/textnum.h"

namespace gv {

QStringList CalculateBrickAbsorption(TextTable &rows)
{
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = kAbsorbTypeCol; c <= kW2Col; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        const QString row = QStringLiteral("row %1").arg(r + 1);
        QString result;
        if (empty) {
            // nothing to compute and nothing to say
        } else if (rows.cell(r, kW1Col).trimmed().isEmpty() || rows.cell(r, kW2Col).trimmed().isEmpty()) {
            problems << row + QStringLiteral(": W1 or W2 is blank");
        } else if (Val(rows.cell(r, kW2Col)) == 0) {
            problems << row + QStringLiteral(": W2 is 0");
        } else {
            const double w1 = Val(rows.cell(r, kW1Col)), w2 = Val(rows.cell(r, kW2Col));
            result = Format((w2 - w1) / w2 * 100, u"#0.00");
            if (result.size() > kAbsorptionValueWidth) {
                problems << row + QStringLiteral(": the absorption is too large for its column");
                result.clear();
            }
        }
        rows.setCell(r, kAbsorptionCol, result);
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("These absorptions could not be calculated and are left blank:"));
    return problems;
}

} // namespace gv
