#include "programs/splitting/calculation.h"

#include "platform/textnum.h"

namespace gv {

double SplittingStrength(double p, double d, double l) { return 2 * p / (d * 3.141592654 * l); }

QStringList CalculateSplittingStrength(TextTable &rows)
{
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = kSpecimenCol; c <= kPmaxCol; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        const QString row = QStringLiteral("row %1").arg(r + 1);
        const auto blank = [&](int c) { return rows.cell(r, c).trimmed().isEmpty(); };
        QString result;
        if (empty) {
            // nothing to compute and nothing to say
        } else if (blank(kDiaCol) || blank(kLengthCol) || blank(kPmaxCol)) {
            problems << row + QStringLiteral(": the diameter, length or Pmax is blank");
        } else if (Val(rows.cell(r, kDiaCol)) == 0 || Val(rows.cell(r, kLengthCol)) == 0) {
            problems << row + QStringLiteral(": the diameter or length is 0");
        } else {
            result = Format(SplittingStrength(Val(rows.cell(r, kPmaxCol)), Val(rows.cell(r, kDiaCol)),
                                              Val(rows.cell(r, kLengthCol))),
                            u"#0.00");
            if (result.size() > kSplittingValueWidth) {
                problems << row + QStringLiteral(": fs is too large for its column");
                result.clear();
            }
        }
        rows.setCell(r, kFsCol, result);
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("These fs values could not be calculated and are left blank:"));
    return problems;
}

} // namespace gv
