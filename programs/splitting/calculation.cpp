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
    return CalculateSpecimenColumn(
        rows, column, splittingColumnCaptions(),
        [&rows](SpecimenRow &row, QStringList &problems) -> std::optional<double> {
            // The weight is kept and printed only, so it is not read here.
            const std::optional<double> d = row.read(rows, kDiaCol, Allowed::AboveZero);
            const std::optional<double> l = row.read(rows, kLengthCol, Allowed::AboveZero);
            const std::optional<double> p = row.read(rows, kPmaxCol, Allowed::ZeroOrMore);
            if (!d || !l || !p)
                return std::nullopt;
            const double fs = SplittingStrength(*p, *d, *l);
            // A strength no concrete reaches comes of a slip in an input: named with the inputs, and left blank.
            if (std::isfinite(fs) && !withinBounds(Quantity::MaterialStressKsc, fs)) {
                const QStringList &captions = splittingColumnCaptions();
                QStringList from;
                for (int c : {kDiaCol, kLengthCol, kPmaxCol})
                    from << captions[c] + u' ' + readableText(rows.cell(row.index, c).trimmed());
                problems << QStringLiteral("%1: fs %2 ksc from %3 is beyond %4, so it is left blank")
                                .arg(row.label, readableNumber(fs, u"#0.00"), listed(from),
                                     boundsOf(Quantity::MaterialStressKsc).what);
                return std::nullopt;
            }
            return fs;
        });
}

} // namespace gv
