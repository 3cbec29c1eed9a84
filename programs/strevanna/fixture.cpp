// The brick compression fixture projects, areas and compressions computed: 50 specimens of both brick types, and a
// laboratory's largest realistic project of 60 engineering bricks broken at up to three quarters of a meganewton.
#include "programs/fixture.h"
#include "frame/pages/bricksheet.h"
#include "platform/textnum.h"
#include "programs/strevanna/tables.h"

#include <functional>

namespace gv {

namespace {

// A brick size no list holds, with the area typed for it (0.23 m x 0.11 m), by the row it stands in.
struct TypedSize {
    QString size, area;
};

// The project of `count` specimens alternating brick types 1 and 2 through their listed sizes, or through the sizes
// `unlisted` gives with their typed areas, the maximum load of row i given by `load` (its type and the position in
// the cycle).
bool writeCompressionProject(const QString &programFolder, const QString &path, int count,
                             const std::function<QString(int type, int i)> &load, const ProjectHeaderRecord &general,
                             const std::function<TypedSize(int i)> &unlisted = {})
{
    TextTable rows(count, kCompressionCols);
    for (int i = 0; i < rows.rows(); ++i) {
        const int type = 1 + i % 2;
        const QStringList sizes = brickSizesOfType(QString::number(type));
        rows.setCell(i, kTypeCol, QString::number(type));
        rows.setCell(i, kSizeCol, sizes[i % sizes.size()]);
        if (unlisted) {
            const TypedSize typed = unlisted(i);
            rows.setCell(i, kSizeCol, typed.size);
            rows.setCell(i, kAreaCol, typed.area);
        }
        rows.setCell(i, kLoadCol, load(type, i));
    }
    CalculateBrickCompression(rows);
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureCompressionTable,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveCompressionData(db, g, rows); }, general);
}

} // namespace

bool makeStrevannaFixture(const QString &programFolder, const QString &path)
{
    return writeCompressionProject(
        programFolder, path, kCompressionSeededRows,
        [](int, int i) { return Format(0.15 + 0.005 * (i % 9), u"0.000"); }, fixtureGeneralData());
}

// 60 specimens, 30 of each type: loads of 0.33 to 0.42 MN on type 1 and 0.65 to 0.79 MN on type 2, compressions
// of 17 to 46 MPa.
bool makeStrevannaLargeFixture(const QString &programFolder, const QString &path)
{
    return writeCompressionProject(
        programFolder, path, 60,
        [](int type, int i) {
            const int k = i % 13;
            return Format(type == 1 ? 0.3275 + 0.0075 * k : 0.6455 + 0.0125 * k, u"0.0000");
        },
        largeGeneralData(HeadLayout::MaterialHeadLayout));
}

// The same 60 specimens, each of a size no list holds, its area typed: 230, 231, ... mm by 110 mm, so the areas run
// 0.02530 to 0.02595 m2 and the compressions 13 to 31 MPa.
bool makeStrevannaUnlistedSizesFixture(const QString &programFolder, const QString &path)
{
    return writeCompressionProject(
        programFolder, path, 60,
        [](int type, int i) {
            const int k = i % 13;
            return Format(type == 1 ? 0.3275 + 0.0075 * k : 0.6455 + 0.0125 * k, u"0.0000");
        },
        largeGeneralData(HeadLayout::MaterialHeadLayout), [](int i) {
            const int length = 230 + i % 6;
            return TypedSize{QStringLiteral("%1x110x75").arg(length), Format(length * 0.11 / 1000, u"0.00000")};
        });
}

} // namespace gv
