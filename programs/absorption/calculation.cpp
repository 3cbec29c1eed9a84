#include "programs/absorption/calculation.h"

#include "frame/form/resultplaces.h"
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
    const QStringList &captions = absorptionColumnCaptions();
    const SpecimenColumn column{kAbsorbTypeCol,
                                kW2Col,
                                kAbsorptionCol,
                                kAbsorptionValueWidth,
                                QStringLiteral("the absorption"),
                                QStringLiteral("These absorptions could not be calculated and are left blank:"),
                                {kW1Col, kW2Col}};
    // The most porous fired brick takes up about a third of its weight, so no checker passes a unit beyond half.
    // An absorption beyond that comes of a slip in W1 or W2 (a decimal point lost or a digit too many) and is kept off
    // the page and out of its type's average; the rows are named in one line, so any number of them keep it short.
    QList<int> beyondRows;
    QStringList beyondValues, beyondFrom;
    QStringList message = CalculateSpecimenColumn(
        rows, column, captions, [&](SpecimenRow &row, QStringList &) -> std::optional<double> {
            // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
            // number would land under the type its leading digits give, so the row keeps no absorption.
            if (!rows.cell(row.index, kAbsorbTypeCol).trimmed().isEmpty())
                row.read(rows, kAbsorbTypeCol);
            const std::optional<double> w1 = row.read(rows, kW1Col, Allowed::AboveZero);
            const std::optional<double> w2 = row.read(rows, kW2Col, Allowed::AboveZero);
            // A brick soaked in water weighs no less than dry: W1 above W2 gives a negative absorption.
            row.missing.ordered(w1, row.name(kW1Col), w2, captions[kW2Col]);
            if (!row.missing.isEmpty() || !w1 || !w2)
                return std::nullopt;
            const double absorption = (*w2 - *w1) / *w2 * 100;
            if (std::isfinite(absorption) && !withinBounds(Quantity::UnitAbsorption, absorption)) {
                beyondRows << row.index + 1;
                beyondValues << readableNumber(absorption, u"#0.00");
                beyondFrom << QStringLiteral("%1 %2 and %3 %4")
                                  .arg(captions[kW1Col], readableText(rows.cell(row.index, kW1Col).trimmed()),
                                       captions[kW2Col], readableText(rows.cell(row.index, kW2Col).trimmed()));
                return std::nullopt;
            }
            return absorption;
        });
    if (beyondRows.isEmpty())
        return message;
    if (message.isEmpty())
        message << column.heading;
    const QString bounds = boundsOf(Quantity::UnitAbsorption).what;
    if (beyondRows.size() == 1)
        message << QStringLiteral("row %1: the absorption %2 % from %3 is beyond %4")
                       .arg(beyondRows[0])
                       .arg(beyondValues[0], beyondFrom[0], bounds);
    else
        message << QStringLiteral("%1: the absorptions %2 % from their %3 and %4 are beyond %5")
                       .arg(namedRuns(beyondRows, QStringLiteral("row"), QStringLiteral("rows")), listed(beyondValues),
                            captions[kW1Col], captions[kW2Col], bounds);
    return message;
}

} // namespace gv
