#include "programs/strevanna/calculation.h"

#include "platform/textnum.h"

#include <QMap>
#include <cmath>

namespace gv {

const QStringList &compressionColumnCaptions()
{
    static const QStringList captions{QStringLiteral("Brick Type"), QStringLiteral("Specimen"),
                                      QStringLiteral("Max. Load (MN)"), QStringLiteral("Area (m^2)"),
                                      QStringLiteral("Compression (MPa)")};
    return captions;
}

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
    const QStringList &captions = compressionColumnCaptions();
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
        const auto name = [&](int c) { return row + QStringLiteral(": ") + captions[c]; };
        // Every input the row lacks is named, not only the first.
        MissingInputs missing;
        // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
        // number would land under the type its leading digits give, so the row keeps no compression.
        const QString type = rows.cell(r, kTypeCol);
        if (!type.trimmed().isEmpty())
            missing.read(type, name(kTypeCol));
        const std::optional<double> load = missing.read(rows.cell(r, kLoadCol), name(kLoadCol));
        const bool noArea = rows.cell(r, kAreaCol).trimmed().isEmpty();
        std::optional<double> bedding;
        if (!noArea)
            bedding = missing.read(rows.cell(r, kAreaCol), name(kAreaCol));
        problems << missing.lines();
        if (noArea)
            problems << name(kAreaCol) + QStringLiteral(" is blank: the size is not in the list and no area is typed.");
        QString result;
        if (!missing.isEmpty() || !load || !bedding) {
            // named above
        } else if (*bedding <= 0) {
            problems << name(kAreaCol) + QStringLiteral(" of 0 or less gives no compression");
        } else {
            const double compression = *load / *bedding;
            result = std::isfinite(compression) ? Format(compression, u"#0.00") : QString();
            if (result.isEmpty() || result.size() > kCompressionValueWidth) {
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
