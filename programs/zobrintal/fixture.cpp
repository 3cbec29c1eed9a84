// The probing fixture project: all 30 layers down to 6 m counted, soft clay over medium sand over dense sand.
#include "programs/fixture.h"
#include "programs/zobrintal/calculation.h"
#include "programs/zobrintal/tables.h"

namespace gv {

bool makeZobrintalFixture(const QString &programFolder, const QString &path) {
    ProbingData data(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r) {
        data.setCell(r, kProbingCountCol, QString::number(3 + r + (r % 3) * 2));
        data.setCell(r, kProbingSoilCol, r < 10   ? QStringLiteral("Clay, soft, grey")
                                         : r < 20 ? QStringLiteral("Sand, medium, brown")
                                                  : QStringLiteral("Sand, dense, with gravel"));
    }
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureProbingTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveProbingData(db, general, data);
                              });
}

} // namespace gv
