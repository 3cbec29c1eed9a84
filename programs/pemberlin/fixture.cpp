// The specific gravity fixture project: seven calibration points and three trials, results included.
#include "programs/fixture.h"
#include "programs/pemberlin/tables.h"

namespace gv {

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
    const CalibrationFit fit = FitCalibration(data.calibration);
    CalculateSpecificGravity(data.specific, fit.formula);
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureSpecificTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveSpecificTestData(db, general, data);
                              });
}

} // namespace gv
