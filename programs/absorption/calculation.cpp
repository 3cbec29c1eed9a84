#include "programs/absorption/calculation.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

const QStringList &absorptionColumnCaptions()
{
    static const QStringList captions{QStringLiteral("Brick Type"), QStringLiteral("Specimen"),
                                      QStringLiteral("W1 (gm)"), QStringLiteral("W2 (gm)"),
                                      QStringLiteral("Absorption (%)")};
    return captions;
}

QStringList CalculateBrickAbsorption(TextTable &rows)
{
    const QStringList &captions = absorptionColumnCaptions();
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = kAbsorbTypeCol; c <= kW2Col; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        if (empty) {
            rows.setCell(r, kAbsorptionCol, QString());
            continue;
        }
        const QString row = QStringLiteral("row %1").arg(r + 1);
        const auto name = [&](int c) { return row + QStringLiteral(": ") + captions[c]; };
        // Every input the row lacks is named, not only the first.
        MissingInputs missing;
        // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
        // number would land under the type its leading digits give, so the row keeps no absorption.
        const QString type = rows.cell(r, kAbsorbTypeCol);
        if (!type.trimmed().isEmpty())
            missing.read(type, name(kAbsorbTypeCol));
        const std::optional<double> w1 = missing.read(rows.cell(r, kW1Col), name(kW1Col));
        const std::optional<double> w2 = missing.read(rows.cell(r, kW2Col), name(kW2Col));
        problems << missing.lines();
        QString result;
        if (!missing.isEmpty() || !w1 || !w2) {
            // named above
        } else if (*w2 == 0) {
            problems << name(kW2Col) + QStringLiteral(" is 0");
        } else {
            const double absorption = (*w2 - *w1) / *w2 * 100;
            result = std::isfinite(absorption) ? Format(absorption, u"#0.00") : QString();
            if (result.isEmpty() || result.size() > kAbsorptionValueWidth) {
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
