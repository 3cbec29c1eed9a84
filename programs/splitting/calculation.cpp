#include "programs/splitting/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/rowcolumn.h"
#include "platform/textnum.h"

#include <cmath>

namespace gv {

const QStringList &splittingGridCaptions()
{
    static const QStringList captions{QStringLiteral("Specimen"),     QStringLiteral("Diameter\n(cm)"),
                                      QStringLiteral("Length\n(cm)"), QStringLiteral("Weight\n(kg)"),
                                      QStringLiteral("Pmax\n(kg)"),   QStringLiteral("fs\n(ksc)")};
    return captions;
}

const QStringList &splittingColumnCaptions()
{
    static const QStringList captions = [] {
        QStringList list;
        for (const QString &c : splittingGridCaptions())
            list << QString(c).replace(u'\n', u' ');
        return list;
    }();
    return captions;
}

const QuantityBounds &splittingStrengthBounds()
{
    static const QuantityBounds bounds{0, 100, QStringLiteral("a splitting tensile strength of 0 to 100 ksc")};
    return bounds;
}

double SplittingStrength(double p, double d, double l)
{
    return 2 * p / (d * 3.141592654 * l);
}

QStringList CalculateSplittingStrength(TextTable &rows)
{
    const QStringList &captions = splittingColumnCaptions();
    const SpecimenColumn column{kSpecimenCol,
                                kPmaxCol,
                                kFsCol,
                                kSplittingValueWidth,
                                QStringLiteral("fs"),
                                QStringLiteral("These fs values could not be calculated and are left blank:"),
                                {kDiaCol, kLengthCol, kPmaxCol}};
    // Concrete splits at about a tenth of its compressive strength: an fs beyond a splitting tension's bounds comes
    // of a slip in an input, and is named with the inputs and left blank. The rows are named in one line, so that any
    // number of them keep the message short.
    BeyondBounds beyond{QStringLiteral("fs"), QStringLiteral("fs"), QStringLiteral("ksc"),
                        {captions[kDiaCol], captions[kLengthCol], captions[kPmaxCol]},
                        splittingStrengthBounds().what};
    QStringList message = CalculateSpecimenColumn(
        rows, column, captions, [&](SpecimenRow &row, QStringList &) -> std::optional<double> {
            // The weight is kept and printed only, so it is not read here.
            const std::optional<double> d = row.read(rows, kDiaCol, Allowed::AboveZero);
            const std::optional<double> l = row.read(rows, kLengthCol, Allowed::AboveZero);
            const std::optional<double> p = row.read(rows, kPmaxCol, Allowed::ZeroOrMore);
            if (!d || !l || !p)
                return std::nullopt;
            const double fs = SplittingStrength(*p, *d, *l);
            if (std::isfinite(fs) && (fs < splittingStrengthBounds().low || fs > splittingStrengthBounds().high)) {
                beyond.add(rows, row, fs);
                return std::nullopt;
            }
            return fs;
        });
    beyond.addTo(message, column.heading);
    return message;
}

} // namespace gv
