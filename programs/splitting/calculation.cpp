#include "programs/splitting/calculation.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

const QStringList &splittingGridCaptions()
{
    static const QStringList captions{QStringLiteral("Specimen"),        QStringLiteral("Diameter\n(cm)"),
                                      QStringLiteral("Length\n(cm)"),    QStringLiteral("Weight\n(kg)"),
                                      QStringLiteral("Pmax\n(kg)"),      QStringLiteral("fs\n(ksc)")};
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

double SplittingStrength(double p, double d, double l) { return 2 * p / (d * 3.141592654 * l); }

QStringList CalculateSplittingStrength(TextTable &rows)
{
    const QStringList &captions = splittingColumnCaptions();
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = kSpecimenCol; c <= kPmaxCol; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        if (empty) {
            rows.setCell(r, kFsCol, QString());
            continue;
        }
        const QString row = QStringLiteral("row %1").arg(r + 1);
        const auto name = [&](int c) { return row + QStringLiteral(": ") + captions[c]; };
        // Every input the row lacks is named, not only the first.
        MissingInputs missing;
        const std::optional<double> d = missing.read(rows.cell(r, kDiaCol), name(kDiaCol));
        const std::optional<double> l = missing.read(rows.cell(r, kLengthCol), name(kLengthCol));
        const std::optional<double> p = missing.read(rows.cell(r, kPmaxCol), name(kPmaxCol));
        problems << missing.lines();
        if (d && *d == 0)
            problems << name(kDiaCol) + QStringLiteral(" is 0");
        if (l && *l == 0)
            problems << name(kLengthCol) + QStringLiteral(" is 0");
        QString result;
        if (!d || !l || !p || *d == 0 || *l == 0) {
            // named above
        } else {
            const double fs = SplittingStrength(*p, *d, *l);
            result = std::isfinite(fs) ? Format(fs, u"#0.00") : QString();
            if (result.isEmpty() || result.size() > kSplittingValueWidth) {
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
