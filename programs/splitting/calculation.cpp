#include "programs/splitting/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/rowcolumn.h"
#include "platform/textnum.h"

#include <cmath>
#include <tuple>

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
    // A lean mix of 100 ksc splits at about 10 ksc, a high-strength concrete of 1000 ksc at about 70.
    static const QuantityBounds bounds{8, 100, QStringLiteral("a splitting tensile strength of 8 to 100 ksc")};
    return bounds;
}

const QuantityBounds &cylinderDiameterBounds()
{
    // A 50 mm core to a 300 mm cylinder: the standard cylinders are 100 and 150 mm across.
    static const QuantityBounds bounds{5, 30, QStringLiteral("a cylinder's diameter of 5 to 30 cm")};
    return bounds;
}

const QuantityBounds &cylinderLengthBounds()
{
    // A short core of 50 mm to a 300 x 600 mm cylinder: the standard cylinders are 200 and 300 mm long.
    static const QuantityBounds bounds{5, 60, QStringLiteral("a cylinder's length of 5 to 60 cm")};
    return bounds;
}

const QuantityBounds &concreteDensityBounds()
{
    // Structural lightweight concrete from about 1.4 g/cm3, normal concrete 2.3 to 2.5, heavyweight concrete of
    // barite or magnetite up to about 3.9.
    static const QuantityBounds bounds{1.4, 4.0, QStringLiteral("a concrete's density of 1.4 to 4.0 g/cm3")};
    return bounds;
}

namespace {

// A cylinder's density in g/cm3 from its weight (kg), diameter and length (cm).
double cylinderDensity(double w, double d, double l)
{
    return w * 1000 / (3.141592654 / 4 * d * d * l);
}

} // namespace

QList<int> refusedSplittingInputs(const TextTable &rows, int r)
{
    QList<int> refused;
    const std::optional<double> d = strictNumber(rows.cell(r, kDiaCol)), l = strictNumber(rows.cell(r, kLengthCol)),
                                w = strictNumber(rows.cell(r, kWeightCol)), p = strictNumber(rows.cell(r, kPmaxCol));
    // A size or load typed so that it is no number ("1,5", "12a") is named as such and gives no fs.
    for (int col : {int(kDiaCol), int(kLengthCol), int(kPmaxCol)})
        if (!rows.cell(r, col).trimmed().isEmpty() && !strictNumber(rows.cell(r, col)))
            refused << col;
    for (const auto &[value, col, bounds] : {std::tuple{d, int(kDiaCol), &cylinderDiameterBounds()},
                                             std::tuple{l, int(kLengthCol), &cylinderLengthBounds()}})
        if (value && (!(*value > 0) || !withinBounds(*bounds, *value)))
            refused << col;
    // The weight is judged against sizes that are a cylinder's: with a size refused, it is the size that slipped.
    if (!refused.contains(kDiaCol) && !refused.contains(kLengthCol) && w && d && l) {
        const double density = cylinderDensity(*w, *d, *l);
        if (std::isfinite(density) && !withinBounds(concreteDensityBounds(), density))
            refused << kWeightCol;
    }
    if (p && *p < 0)
        refused << kPmaxCol;
    return refused;
}

TextTable splittingPrintedRows(const TextTable &rows)
{
    TextTable printed = rows;
    for (int r = 0; r < rows.rows(); ++r)
        for (int c : refusedSplittingInputs(rows, r))
            printed.setCell(r, c, QString());
    return printed;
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
    BeyondBounds beyond{QStringLiteral("fs"),
                        QStringLiteral("fs"),
                        QStringLiteral("ksc"),
                        {captions[kDiaCol], captions[kLengthCol], captions[kPmaxCol]},
                        splittingStrengthBounds().what};
    QStringList message = CalculateSpecimenColumn(
        rows, column, captions, [&](SpecimenRow &row, QStringList &problems) -> std::optional<double> {
            const std::optional<double> d = row.read(rows, kDiaCol, Allowed::AboveZero);
            const std::optional<double> l = row.read(rows, kLengthCol, Allowed::AboveZero);
            const std::optional<double> p = row.read(rows, kPmaxCol, Allowed::ZeroOrMore);
            if (!d || !l || !p)
                return std::nullopt;
            // A size no cylinder has comes of a slip in it (a unit, a digit): named, and fs worked from it blank.
            bool sized = true;
            for (const auto &[value, col, bounds] : {std::tuple{*d, int(kDiaCol), &cylinderDiameterBounds()},
                                                     std::tuple{*l, int(kLengthCol), &cylinderLengthBounds()}})
                if (!withinBounds(*bounds, value)) {
                    problems << row.name(col) +
                                    QStringLiteral(" %1 is beyond %2")
                                        .arg(readableText(rows.cell(row.index, col).trimmed()), bounds->what);
                    sized = false;
                }
            if (!sized)
                return std::nullopt;
            // The cylinder's own weight over its volume tells a slip in the weight or a size that the sizes alone
            // do not: a density no concrete has. A weight left blank or not a number is kept and printed only.
            if (const std::optional<double> w = strictNumber(rows.cell(row.index, kWeightCol))) {
                const double density = cylinderDensity(*w, *d, *l);
                if (std::isfinite(density) && !withinBounds(concreteDensityBounds(), density)) {
                    problems << row.label +
                                    QStringLiteral(": %1 %2 over the volume from %3 %4 and %5 %6 gives %7 g/cm3, "
                                                   "beyond %8")
                                        .arg(captions[kWeightCol],
                                             readableText(rows.cell(row.index, kWeightCol).trimmed()),
                                             captions[kDiaCol], readableText(rows.cell(row.index, kDiaCol).trimmed()),
                                             captions[kLengthCol],
                                             readableText(rows.cell(row.index, kLengthCol).trimmed()),
                                             readableNumber(density, u"#0.00"), concreteDensityBounds().what);
                    return std::nullopt;
                }
            }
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
