// The direct shear fixture project.
#include "programs/fixture.h"
#include "programs/vornash/tables.h"

#include <cmath>

namespace gv {

// Builds a small direct shear project from fixed numbers: the test data is filled in memory first,
// then makeFixtureProject is given the table setup and a callback that saves it. Nothing is
// random, so each run hands over the same cells. The result cells are not filled here; only inputs
// are set. The larger project below follows the same path with longer texts and more readings.
bool makeShearFixture(const QString &programFolder, const QString &path)
{
    ShearTestData data;
    data.ringNumber = QStringLiteral("PR-1");
    data.ringConstant = QStringLiteral("0.36");
    data.type = ShearTestType::CU;
    // These are rows 0 to 4 of the sample column; row 1 is deliberately passed as an empty text,
    // so the later values keep their rows.
    const QStringList sample{"6", "", "2", "150", "290"};
    for (int r = 0; r < sample.size(); ++r)
        data.sample.setCell(r, kShearSampleColumn, sample[r]);
    for (int j = 0; j < kShearSpecimens; ++j) {
        // The last value doubles from specimen to specimen: 18 << j gives 18, 36 and 72.
        const QStringList specimen{QString::number(j + 1), "20", "68", "60", QString::number(18 << j)};
        for (int r = 0; r < specimen.size(); ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimen[r]);
    }
    // The table keeps the heading rows above the readings, so its row count is the first reading
    // row plus the readings, and reading i lies at kShearFirstReadingRow + i.
    data.readings.setRows(kShearFirstReadingRow + kShearSeededReadings);
    for (int i = 0; i < kShearSeededReadings; ++i) {
        const int r = kShearFirstReadingRow + i;
        data.readings.setCell(r, kColHorizontal, QString::number(10 * (i + 1)));
        for (int j = 0; j < kShearSpecimens; ++j) {
            data.readings.setCell(r, kColNormal1 + j, QString::number(int(20 * std::sin(i / 15.0) - j)));
            // The cast drops the fraction instead of rounding: at i = 1 the products are about
            // 1.50, 3.00 (just under) and 4.50, stored as 1, 2 and 4.
            data.readings.setCell(r, kColRing1 + j, QString::number(int(60 * (j + 1) * std::sin(i / 40.0))));
        }
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureShearTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveShearTestData(db, general, data); });
}

// The direct shear project of a large box: 150 readings at their columns' width, proving-ring readings in the
// thousands of divisions under normal loads of hundreds of kilograms. Peaks of 1250, 1875 and 2500 divisions rise by
// 0.45275 x 1250 = 565.94 kg over 812.125 - 203.250 = 608.875 kg of load: a friction angle of atan 0.9295 = 42.9
// degrees, a soil's.
bool makeShearLargeFixture(const QString &programFolder, const QString &path)
{
    constexpr int kReadings = 150;
    ShearTestData data;
    data.ringNumber = QStringLiteral("PR-2026/07");
    data.ringConstant = QStringLiteral("0.452750");
    data.type = ShearTestType::CU;
    const QStringList sample{"10.16", "", "2.540", "1850.625", "2395.875"};
    for (int r = 0; r < sample.size(); ++r)
        data.sample.setCell(r, kShearSampleColumn, sample[r]);
    // Each line is one specimen, read downwards into rows 0 to 4 of its column; the last text is
    // its normal load, the one the friction angle above is worked from.
    const char *specimens[kShearSpecimens][5] = {{"CAN-1207", "98.625", "412.375", "345.125", "203.250"},
                                                 {"CAN-1208", "101.250", "425.875", "356.500", "406.500"},
                                                 {"CAN-1209", "99.875", "418.125", "350.750", "812.125"}};
    for (int j = 0; j < kShearSpecimens; ++j)
        for (int r = 0; r < 5; ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, QString::fromLatin1(specimens[j][r]));
    data.readings.setRows(kShearFirstReadingRow + kReadings);
    for (int i = 0; i < kReadings; ++i) {
        const int r = kShearFirstReadingRow + i;
        data.readings.setCell(r, kColHorizontal, QString::number(12.5 * (i + 1), 'f', 1));
        for (int j = 0; j < kShearSpecimens; ++j) {
            data.readings.setCell(r, kColNormal1 + j, QString::number(45.25 * std::sin(i / 30.0) - 2.5 * j, 'f', 2));
            // The factor 625 x (j + 2) gives the peaks of 1250, 1875 and 2500. The sine tops out
            // near i = 94 (94 / 60 = 1.567, close to half of pi), well inside the 150 readings, so
            // each curve rises, peaks and falls off.
            data.readings.setCell(r, kColRing1 + j, QString::number(625.0 * (j + 2) * std::sin(i / 60.0), 'f', 1));
        }
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureShearTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveShearTestData(db, general, data); },
        largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
