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

const QuantityBounds &brickAbsorptionBounds()
{
    // A vitrified engineering brick takes up under 4 % of its dry weight, the most porous common clay brick or
    // lightweight block about 30 %; no checker passes a unit beyond.
    static const QuantityBounds bounds{0, 35, QStringLiteral("a brick's or block's absorption of 0 to 35 %")};
    return bounds;
}

const QuantityBounds &brickWeightBounds()
{
    // The bricks this test takes run from 140x65x40 mm (about 0.5 kg dry) to 190x90x90 mm blocks (about 3.5 kg); a
    // weight beyond 0.3 to 6 kg is no clay brick's, whatever absorption it gives with the other.
    static const QuantityBounds bounds{300, 6000, QStringLiteral("a brick's weight of 300 to 6000 g")};
    return bounds;
}

QString absorptionBlankHeading()
{
    return QStringLiteral("These absorptions could not be calculated and are left blank:");
}

QStringList CalculateBrickAbsorption(TextTable &rows)
{
    const QStringList &captions = absorptionColumnCaptions();
    const SpecimenColumn column{kAbsorbTypeCol,
                                kW2Col,
                                kAbsorptionCol,
                                kAbsorptionValueWidth,
                                QStringLiteral("the absorption"),
                                absorptionBlankHeading(),
                                {kW1Col, kW2Col}};
    // An absorption beyond a brick's comes of a slip in W1 or W2 (a decimal point lost or a digit too many) and is kept
    // off the page and out of its type's average; the rows are named in one line, so any number of them keep it short.
    BeyondBounds beyond{QStringLiteral("the absorption"),
                        QStringLiteral("the absorptions"),
                        QStringLiteral("%"),
                        {captions[kW1Col], captions[kW2Col]},
                        brickAbsorptionBounds().what};
    QStringList message =
        CalculateSpecimenColumn(rows, column, captions, [&](SpecimenRow &row, QStringList &) -> std::optional<double> {
            // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
            // number would land under the type its leading digits give, so the row keeps no absorption.
            if (!rows.cell(row.index, kAbsorbTypeCol).trimmed().isEmpty())
                row.read(rows, kAbsorbTypeCol);
            const std::optional<double> w1 = row.read(rows, kW1Col, Allowed::AboveZero);
            const std::optional<double> w2 = row.read(rows, kW2Col, Allowed::AboveZero);
            // Each weight is a brick's: two slipped alike (both a hundredth) would give a brick's absorption.
            for (const auto &[w, col] : {std::pair{w1, int(kW1Col)}, std::pair{w2, int(kW2Col)}})
                if (w && !withinBounds(brickWeightBounds(), *w))
                    row.missing.noteLine(row.name(col), QStringLiteral("%1 is %2 g, beyond %3.")
                                                            .arg(row.name(col), rows.cell(row.index, col).trimmed(),
                                                                 brickWeightBounds().what));
            row.missing.ordered(w1, row.name(kW1Col), w2, captions[kW2Col]);
            if (!row.missing.isEmpty() || !w1 || !w2)
                return std::nullopt;
            const double absorption = (*w2 - *w1) / *w2 * 100;
            if (std::isfinite(absorption) && !withinBounds(brickAbsorptionBounds(), absorption)) {
                beyond.add(rows, row, absorption);
                return std::nullopt;
            }
            return absorption;
        });
    beyond.addTo(message, column.heading);
    return message;
}

} // namespace gv
