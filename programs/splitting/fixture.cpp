// The splitting fixture project: 50 cylinders measured, weighed and broken, fs computed.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/splitting/tables.h"

namespace gv {

bool makeSplittingFixture(const QString &programFolder, const QString &path)
{
    TextTable rows(kSplittingSeededRows, kSplittingCols);
    for (int i = 0; i < rows.rows(); ++i) {
        rows.setCell(i, kSpecimenCol, QString::number(i + 1));
        rows.setCell(i, kDiaCol, Format(15 + 0.05 * (i % 3), u"0.00"));
        rows.setCell(i, kLengthCol, Format(30 + 0.1 * (i % 4), u"0.0"));
        rows.setCell(i, kWeightCol, Format(12.4 + 0.05 * (i % 5), u"0.00"));
        rows.setCell(i, kPmaxCol, Format(14000 + 250 * (i % 7), u"0"));
    }
    CalculateSplittingStrength(rows);
    return makeFixtureProject(programFolder, path, HeadLayout::MaterialHeadLayout, EnsureSplittingTable,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveSplittingData(db, general, rows);
                              });
}

} // namespace gv
