// The brick compression fixture project: 50 specimens of both brick types, areas and compressions computed.
#include "programs/fixture.h"
#include "frame/bricksheet.h"
#include "platform/textnum.h"
#include "programs/strevanna/tables.h"

namespace gv {

bool makeStrevannaFixture(const QString &programFolder, const QString &path)
{
    TextTable rows(kCompressionSeededRows, kCompressionCols);
    for (int i = 0; i < rows.rows(); ++i) {
        const QString type = QString::number(1 + i % 2);
        const QStringList sizes = brickSizesOfType(type);
        rows.setCell(i, kTypeCol, type);
        rows.setCell(i, kSizeCol, sizes[i % sizes.size()]);
        rows.setCell(i, kLoadCol, Format(0.15 + 0.005 * (i % 9), u"0.000"));
    }
    CalculateBrickCompression(rows);
    return makeFixtureProject(programFolder, path, HeadLayout::MaterialHeadLayout, EnsureCompressionTable,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveCompressionData(db, general, rows);
                              });
}

} // namespace gv
