#include "programs/strevanna/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/rowcolumn.h"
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

const QuantityBounds &bedFaceBounds()
{
    static const QuantityBounds bounds{0.001, 0.2, QStringLiteral("a bed face of 0.001 to 0.2 m2")};
    return bounds;
}

const QuantityBounds &brickStrengthBounds()
{
    // A non-load-bearing concrete block takes about 2.5 MPa, the strongest engineering clay bricks about 100 MPa.
    static const QuantityBounds bounds{2, 110, QStringLiteral("a brick's or block's strength of 2 to 110 MPa")};
    return bounds;
}

QString compressionBlankHeading()
{
    return QStringLiteral("These compressions could not be calculated and are left blank:");
}

namespace {

const QMap<QString, QString> &listedAreas()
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
    return areas;
}

// A row whose type, size and load are all blank holds no reading: an area the size list gave it before its inputs
// were cleared is cleared with them, so the row is blank. An area typed for an unlisted size is the user's and stays.
void clearListedAreasOfBlankRows(TextTable &rows)
{
    const QList<QString> areas = listedAreas().values();
    for (int r = 0; r < rows.rows(); ++r) {
        bool blank = true;
        for (int c : {kTypeCol, kSizeCol, kLoadCol})
            blank = blank && rows.cell(r, c).trimmed().isEmpty();
        if (blank && areas.contains(rows.cell(r, kAreaCol).trimmed()))
            rows.setCell(r, kAreaCol, QString());
    }
}

} // namespace

QString brickSizeArea(const QString &size)
{
    return listedAreas().value(size.trimmed());
}

void clearAreaLeftByAnotherSize(TextTable &rows, int row)
{
    if (!brickSizeArea(rows.cell(row, kSizeCol)).isEmpty())
        return;
    if (listedAreas().values().contains(rows.cell(row, kAreaCol).trimmed()))
        rows.setCell(row, kAreaCol, QString());
}

QStringList CalculateBrickCompression(TextTable &rows)
{
    const QStringList &captions = compressionColumnCaptions();
    const SpecimenColumn column{kTypeCol,
                                kAreaCol,
                                kCompressionCol,
                                kCompressionValueWidth,
                                QStringLiteral("the compression"),
                                compressionBlankHeading(),
                                {kLoadCol, kAreaCol}};
    clearListedAreasOfBlankRows(rows);
    // A strength no brick or block gives comes of a slip in the load or area: named, and kept off the page and out
    // of the averages (the message's heading says it is left blank). The rows are named in one line, so that any
    // number of them keep the message short.
    BeyondBounds beyond{QStringLiteral("the compression"),
                        QStringLiteral("the compressions"),
                        QStringLiteral("MPa"),
                        {captions[kLoadCol], captions[kAreaCol]},
                        brickStrengthBounds().what};
    QStringList message = CalculateSpecimenColumn(
        rows, column, captions, [&](SpecimenRow &row, QStringList &problems) -> std::optional<double> {
            const QString area = brickSizeArea(rows.cell(row.index, kSizeCol));
            if (!area.isEmpty())
                rows.setCell(row.index, kAreaCol, area);
            // The page lists and averages a row under the type its first cell reads: a brick type typed but not a
            // number would land under the type its leading digits give, so the row keeps no compression.
            if (!rows.cell(row.index, kTypeCol).trimmed().isEmpty())
                row.read(rows, kTypeCol);
            const std::optional<double> load = row.read(rows, kLoadCol, Allowed::ZeroOrMore);
            const bool noArea = rows.cell(row.index, kAreaCol).trimmed().isEmpty();
            std::optional<double> bedding;
            if (!noArea)
                bedding = row.read(rows, kAreaCol, Allowed::AboveZero);
            if (noArea)
                problems << row.name(kSizeCol) +
                                QStringLiteral(" %1 is not in the list and no %2 is typed.")
                                    .arg(readableText(rows.cell(row.index, kSizeCol).trimmed()), captions[kAreaCol]);
            // An area typed in the wrong unit is no brick's bed face: the compression worked from it is left blank.
            if (bedding && (*bedding < bedFaceBounds().low || *bedding > bedFaceBounds().high)) {
                problems << row.name(kAreaCol) +
                                QStringLiteral(" %1 is beyond %2.")
                                    .arg(readableText(rows.cell(row.index, kAreaCol).trimmed()), bedFaceBounds().what);
                return std::nullopt;
            }
            if (!row.missing.isEmpty() || !load || !bedding)
                return std::nullopt;
            const double compression = *load / *bedding;
            if (!withinBounds(brickStrengthBounds(), compression)) {
                beyond.add(rows, row, compression);
                return std::nullopt;
            }
            return compression;
        });
    beyond.addTo(message, column.heading);
    return message;
}

} // namespace gv
