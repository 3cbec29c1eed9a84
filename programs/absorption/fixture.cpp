// The brick absorption fixture project: 50 specimens of both brick types weighed twice, absorptions computed.
#include "programs/fixture.h"
#include "frame/bricksheet.h"
#include "platform/textnum.h"
#include "programs/absorption/tables.h"

namespace gv {

bool makeAbsorptionFixture(const QString &programFolder, const QString &path)
{
    TextTable rows(kAbsorptionSeededRows, kAbsorptionCols);
    for (int i = 0; i < rows.rows(); ++i) {
        const QString type = QString::number(1 + i % 2);
        const QStringList sizes = brickSizesOfType(type);
        rows.setCell(i, kAbsorbTypeCol, type);
        rows.setCell(i, kAbsorbSizeCol, sizes[i % sizes.size()]);
        rows.setCell(i, kW1Col, Format(1800 + 5.5 * (i % 7), u"0.0"));
        rows.setCell(i, kW2Col, Format(2010 + 7.5 * (i % 5), u"0.0"));
    }
    CalculateBrickAbsorption(rows);
    return makeFixtureProject(programFolder, path, HeadLayout::MaterialHeadLayout, EnsureAbsorptionTable,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveAbsorptionData(db, general, rows);
                              });
}

} // namespace gv
