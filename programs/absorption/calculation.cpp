#include "programs/absorption/calculation.h"

#include "platform/rowcolumn.h"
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
    const SpecimenColumn column{kAbsorbTypeCol,
                                kW2Col,
                                kAbsorptionCol,
                                kAbsorptionValueWidth,
                                QStringLiteral("the absorption"),
                                QStringLiteral("These absorptions could not be calculated and are left blank:"),
                                {kW1Col, kW2Col}};
    return CalculateSpecimenColumn(
        rows, column, absorptionColumnCaptions(), [&rows](SpecimenRow &row, QStringList &) -> std::optional<double> {
            // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
            // number would land under the type its leading digits give, so the row keeps no absorption.
            if (!rows.cell(row.index, kAbsorbTypeCol).trimmed().isEmpty())
                row.read(rows, kAbsorbTypeCol);
            const std::optional<double> w1 = row.read(rows, kW1Col, Allowed::AboveZero);
            const std::optional<double> w2 = row.read(rows, kW2Col, Allowed::AboveZero);
            // A brick soaked in water weighs no less than dry: W1 above W2 gives a negative absorption.
            row.missing.ordered(w1, row.name(kW1Col), w2, absorptionColumnCaptions()[kW2Col]);
            if (!row.missing.isEmpty() || !w1 || !w2)
                return std::nullopt;
            return (*w2 - *w1) / *w2 * 100;
        });
}

} // namespace gv
