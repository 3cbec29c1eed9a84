#include "programs/welds/calculation.h"

#include "platform/textnum.h"

namespace gv {

namespace {

// The value formatted "#0.00", or blank with a problem when it is too wide for its column.
QString shown(double value, const QString &what, const QString &specimen, QStringList &problems)
{
    const QString text = Format(value, u"#0.00");
    if (text.size() <= kWeldResultWidth)
        return text;
    problems << specimen + QStringLiteral(": the %1 is too large for its column").arg(what);
    return {};
}

} // namespace

QStringList CalculateWeldStrength(TextTable &cells)
{
    QStringList problems;
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        const QString specimen = QStringLiteral("Specimen No.%1").arg(s);
        bool empty = true;
        for (int r = kMaterialRow; r <= kFailureRow; ++r)
            empty = empty && cells.cell(r, s).trimmed().isEmpty();
        QString area, tensile;
        const QString reduced = cells.cell(kReducedRow, s).trimmed();
        const qsizetype p = reduced.indexOf(u'x');
        if (empty) {
            // nothing typed for this specimen: nothing to compute and nothing to say
        } else if (reduced.isEmpty()) {
            problems << specimen + QStringLiteral(": the dimension of the reduced section is blank");
        } else if (p < 0) {
            problems << specimen + QStringLiteral(": the dimension of the reduced section has no \"x\" between "
                                                  "its two sizes");
        } else if (reduced.left(p).trimmed().isEmpty() || reduced.mid(p + 1).trimmed().isEmpty()) {
            problems << specimen + QStringLiteral(": a size of the reduced section is blank");
        } else {
            area = shown(Val(reduced.left(p)) * Val(reduced.mid(p + 1)), QStringLiteral("area"), specimen, problems);
            const QString load = cells.cell(kMaxLoadRow, s).trimmed();
            // The strength divides by the area as shown, rounded to two decimals.
            if (area.isEmpty()) {
                // already named
            } else if (load.isEmpty()) {
                problems << specimen + QStringLiteral(": the maximum load is blank");
            } else if (Val(area) == 0) {
                problems << specimen + QStringLiteral(": the area of the reduced section is 0.00");
            } else {
                tensile = shown(Val(load) / Val(area), QStringLiteral("tensile strength"), specimen, problems);
            }
        }
        cells.setCell(kAreaRow, s, area);
        cells.setCell(kTensileRow, s, tensile);
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("These results could not be calculated and are left blank:"));
    return problems;
}

} // namespace gv
