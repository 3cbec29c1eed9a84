// The water content fixture project: three moisture cans and three ring samples, results included.
#include "programs/fixture.h"
#include "programs/hollisand/tables.h"

namespace gv {

// The typed rows go in first and the results are worked out in memory; makeFixtureProject then
// gets a callback that saves both grids with the header record passed to it.
bool makeWaterFixture(const QString &programFolder, const QString &path)
{
    WaterTestData data;
    const QStringList cans[kWaterSamples] = {{"A-12", "45.678", "40.121", "20.454"},
                                             {"B-7", "52.310", "46.020", "21.115"},
                                             {"C-3", "48.905", "43.560", "20.980"}};
    const QStringList rings[kWaterSamples] = {
        {"5", "2", "50", "120"}, {"6.35", "2.54", "61.20", "216.45"}, {"7.5", "2.5", "85.30", "290.60"}};
    for (int j = 0; j < kWaterSamples; ++j)
        for (int r = 0; r < 4; ++r) {
            data.water.setCell(1 + r, 1 + j, cans[j][r]);
            data.unit.setCell(1 + r, 1 + j, rings[j][r]);
        }
    // Has to come before the save: the callback holds data by reference, so the result rows it
    // stores are the ones filled here. Ring 1, for example, gives 120 - 50 = 70.00 g over 39.27
    // cm^3, a density of 1.78 and a unit weight of 17.46.
    CalculateWaterContent(data.water, data.unit);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureWaterTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveWaterTestData(db, general, data); });
}

// The water content project of large samples: big cans and rings weighed to the milligram, the can numbers and
// masses at their columns' width.
bool makeWaterLargeFixture(const QString &programFolder, const QString &path)
{
    WaterTestData data;
    const QStringList cans[kWaterSamples] = {{"WC-12", "1254.375", "987.650", "312.485"},
                                             {"WC-47", "1187.920", "902.315", "298.760"},
                                             {"TR-05", "1320.455", "1049.880", "325.105"}};
    // New sizes or masses must keep the densities within a ring's bounds and near their median, or
    // results go blank or drop out of the average. Ring 1 holds 4390.25 g in about 2316.67 cm^3,
    // so 1.90 g/cm^3, close to the 2.08 and 2.00 of the other two.
    const QStringList rings[kWaterSamples] = {{"15.24", "12.70", "1850.625", "6240.875"},
                                              {"15.00", "11.43", "1795.310", "5988.420"},
                                              {"10.16", "11.64", "1244.905", "3132.305"}};
    for (int j = 0; j < kWaterSamples; ++j)
        for (int r = 0; r < 4; ++r) {
            data.water.setCell(1 + r, 1 + j, cans[j][r]);
            data.unit.setCell(1 + r, 1 + j, rings[j][r]);
        }
    CalculateWaterContent(data.water, data.unit);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureWaterTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveWaterTestData(db, general, data); },
        largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
