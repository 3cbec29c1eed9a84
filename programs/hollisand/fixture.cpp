// The water content fixture project: three moisture cans and three ring samples, results included.
#include "programs/fixture.h"
#include "programs/hollisand/tables.h"

namespace gv {

bool makeWaterFixture(const QString &programFolder, const QString &path)
{
    WaterTestData data;
    const QStringList cans[kWaterSamples] = {{"A-12", "45.678", "40.121", "20.454"},
                                             {"B-7", "52.310", "46.020", "21.115"},
                                             {"C-3", "48.905", "43.560", "20.980"}};
    const QStringList rings[kWaterSamples] = {{"5", "2", "50", "120"},
                                              {"6.35", "2.54", "61.20", "216.45"},
                                              {"7.5", "2.5", "85.30", "290.60"}};
    for (int j = 0; j < kWaterSamples; ++j)
        for (int r = 0; r < 4; ++r) {
            data.water.setCell(1 + r, 1 + j, cans[j][r]);
            data.unit.setCell(1 + r, 1 + j, rings[j][r]);
        }
    CalculateWaterContent(data.water, data.unit);
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureWaterTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveWaterTestData(db, general, data);
                              });
}

} // namespace gv
