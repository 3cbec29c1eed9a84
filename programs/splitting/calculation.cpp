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
    QList<int> beyondRows;
    QStringList beyondValues, beyondFrom;
    QStringList message = CalculateSpecimenColumn(
        rows, column, captions, [&](SpecimenRow &row, QStringList &) -> std::optional<double> {
            // The weight is kept and printed only, so it is not read here.
            const std::optional<double> d = row.read(rows, kDiaCol, Allowed::AboveZero);
            const std::optional<double> l = row.read(rows, kLengthCol, Allowed::AboveZero);
            const std::optional<double> p = row.read(rows, kPmaxCol, Allowed::ZeroOrMore);
            if (!d || !l || !p)
                return std::nullopt;
            const double fs = SplittingStrength(*p, *d, *l);
            if (std::isfinite(fs) && !withinBounds(Quantity::SplittingTensionKsc, fs)) {
                QStringList from;
                for (int c : {kDiaCol, kLengthCol, kPmaxCol})
                    from << captions[c] + u' ' + readableText(rows.cell(row.index, c).trimmed());
                beyondRows << row.index + 1;
                beyondValues << readableNumber(fs, u"#0.00");
                beyondFrom << listed(from);
                return std::nullopt;
            }
            return fs;
        });
    if (beyondRows.isEmpty())
        return message;
    if (message.isEmpty())
        message << column.heading;
    const QString bounds = boundsOf(Quantity::SplittingTensionKsc).what;
    if (beyondRows.size() == 1)
        message << QStringLiteral("row %1: fs %2 ksc from %3 is beyond %4")
                       .arg(beyondRows[0])
                       .arg(beyondValues[0], beyondFrom[0], bounds);
    else
        message << QStringLiteral("%1: fs %2 ksc from their %3 are beyond %4")
                       .arg(namedRuns(beyondRows, QStringLiteral("row"), QStringLiteral("rows")), listed(beyondValues),
                            listed({captions[kDiaCol], captions[kLengthCol], captions[kPmaxCol]}), bounds);
    return message;
}

} // namespace gv
