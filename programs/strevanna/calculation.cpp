#include "programs/strevanna/calculation.h"

#include "platform/textnum.h"

#include <QMap>

namespace gv {

QString brickSizeArea(const QString &size)
{
    // Every entry is length x width in metres squared; "190x65x40", offered by the type-1 list, gets its own.
    static const QMap<QString, QString> areas{
        {QStringLiteral("140x65x40"), QStringLiteral("0.0091")},
        {QStringLiteral("160x65x40"), QStringLiteral("0.0104")},
        {QStringLiteral("190x65x40"), QStringLiteral("0.01235")},
        {QStringLiteral("190x90x40"), QStringLiteral("0.0171")},
        {QStringLiteral("190x90x65"), QStringLiteral("0.0171")},
        {QStringLiteral("190x90x90"), QStringLiteral("0.0171")},
    };
    return areas.value(size.trimmed());
}

QStringList CalculateBrickCompression(TextTable &rows)
{
    QStringList problems;
    for (int r = 0; r < rows.rows(); ++r) {
        bool empty = true;
        for (int c = kTypeCol; c <= kAreaCol; ++c)
            empty = empty && rows.cell(r, c).trimmed().isEmpty();
        if (empty) {
            rows.setCell(r, kCompressionCol, QString());
            continue;
        }
        const QString area = brickSizeArea(rows.cell(r, kSizeCol));
        if (!area.isEmpty())
            rows.setCell(r, kAreaCol, area);
        const QString row = QStringLiteral("row %1").arg(r + 1);
        QString result;
        if (rows.cell(r, kLoadCol).trimmed().isEmpty()) {
            problems << row + QStringLiteral(": the maximum load is blank");
        } else if (Val(rows.cell(r, kAreaCol)) <= 0) {
            problems << row + QStringLiteral(": no area (a size not in the list and no area typed, or an area of 0)");
        } else {
            result = Format(Val(rows.cell(r, kLoadCol)) / Val(rows.cell(r, kAreaCol)), u"#0.00");
            if (result.size() > kCompressionValueWidth) {
                problems << row + QStringLiteral(": the compression is too large for its column");
                result.clear();
            }
        }
        rows.setCell(r, kCompressionCol, result);
    }
    if (!problems.isEmpty())
        problems.prepend(QStringLiteral("These compressions could not be calculated and are left blank:"));
    return problems;
}

} // namespace gv
