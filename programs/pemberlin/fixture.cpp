// The specific gravity fixture projects: seven calibration points and three trials, results included. The large one
// calibrates a 1000 ml flask from 4 to 40 degrees and tests about 485 g of a heavy soil in each trial.
#include "programs/fixture.h"
#include "programs/pemberlin/tables.h"

namespace gv {

namespace {

// Fits the calibration, computes the trials and writes the project with the given general data.
bool saveSpecificFixture(const QString &programFolder, const QString &path, SpecificTestData &data,
                         const ProjectHeaderRecord &general)
{
    const CalibrationFit fit = FitCalibration(data.calibration);
    CalculateSpecificGravity(data.specific, fit.formula);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureSpecificTables,
        [&](Database &db, const ProjectHeaderRecord &head) { return SaveSpecificTestData(db, head, data); }, general);
}

} // namespace

bool makeSpecificFixture(const QString &programFolder, const QString &path)
{
    SpecificTestData data;
    const char *const points[kCalibrationPoints][2] = {{"652.48", "20"}, {"652.31", "24"}, {"652.09", "28"},
                                                       {"651.85", "32"}, {"651.58", "36"}, {"651.28", "40"},
                                                       {"650.96", "44"}};
    for (int i = 0; i < kCalibrationPoints; ++i) {
        data.calibration.setCell(1 + i, 0, QStringLiteral(" %1").arg(i + 1));
        data.calibration.setCell(1 + i, kColFlaskWater, QString::fromLatin1(points[i][0]));
        data.calibration.setCell(1 + i, kColTemp, QString::fromLatin1(points[i][1]));
    }
    const char *const trials[kTrials][5] = {{"25", "714.62", "C-12", "148.35", "48.12"},
                                            {"27.5", "713.95", "C-15", "147.20", "47.88"},
                                            {"30", "715.10", "C-21", "149.64", "48.40"}};
    for (int t = 0; t < kTrials; ++t) {
        const int rows[5] = {kRowTemp, kRowFwsoil, kRowCan, kRowDscan, kRowWcan};
        for (int i = 0; i < 5; ++i)
            data.specific.setCell(rows[i], 1 + t, QString::fromLatin1(trials[t][i]));
    }
    return saveSpecificFixture(programFolder, path, data, fixtureGeneralData());
}

bool makeSpecificLargeFixture(const QString &programFolder, const QString &path)
{
    SpecificTestData data;
    // A 335.48 g flask of 1000 ml filled with water of the tabled density at each temperature, calibrated from water
    // at its densest, 4 degrees, to 40 degrees: the trials may be run anywhere in that range.
    const char *const points[kCalibrationPoints][2] = {{"1335.48", "4"},  {"1334.58", "15"}, {"1333.69", "20"},
                                                       {"1332.53", "25"}, {"1331.13", "30"}, {"1329.51", "35"},
                                                       {"1327.70", "40"}};
    for (int i = 0; i < kCalibrationPoints; ++i) {
        data.calibration.setCell(1 + i, 0, QStringLiteral(" %1").arg(i + 1));
        data.calibration.setCell(1 + i, kColFlaskWater, QString::fromLatin1(points[i][0]));
        data.calibration.setCell(1 + i, kColTemp, QString::fromLatin1(points[i][1]));
    }
    const char *const trials[kTrials][5] = {{"22.5", "1648.25", "CAN-A10247", "730.84", "245.36"},
                                            {"27.25", "1647.02", "CAN-B20518", "736.19", "248.75"},
                                            {"31.75", "1644.87", "CAN-C30762", "729.47", "244.08"}};
    for (int t = 0; t < kTrials; ++t) {
        const int rows[5] = {kRowTemp, kRowFwsoil, kRowCan, kRowDscan, kRowWcan};
        for (int i = 0; i < 5; ++i)
            data.specific.setCell(rows[i], 1 + t, QString::fromLatin1(trials[t][i]));
    }
    return saveSpecificFixture(programFolder, path, data, largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
