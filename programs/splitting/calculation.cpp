#include "programs/splitting/calculation.h"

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

double SplittingStrength(double p, double d, double l)
{
    return 2 * p / (d * 3.141592654 * l);
}

QStringList CalculateSplittingStrength(TextTable &rows)
{
    const SpecimenColumn column{kSpecimenCol,
                                kPmaxCol,
                                kFsCol,
                                kSplittingValueWidth,
                                QStringLiteral("fs"),
                                QStringLiteral("These fs values could not be calculated and are left blank:"),
                                {kDiaCol, kLengthCol, kPmaxCol}};
    return CalculateSpecimenColumn(rows, column, splittingColumnCaptions(),
                                   [&rows](SpecimenRow &row, QStringList &) -> std::optional<double> {
                                       // The weight is kept and printed only, so it is not read here.
                                       const std::optional<double> d = row.read(rows, kDiaCol, Allowed::AboveZero);
                                       const std::optional<double> l = row.read(rows, kLengthCol, Allowed::AboveZero);
                                       const std::optional<double> p = row.read(rows, kPmaxCol, Allowed::ZeroOrMore);
                                       if (!d || !l || !p)
                                           return std::nullopt;
                                       return SplittingStrength(*p, *d, *l);
                                   });
}

} // namespace gv
