// The triaxial fixture project (apart from the direct shear one: the two programs' column names overlap).
#include "programs/fixture.h"
#include "programs/triaxial/tables.h"

#include <cmath>

namespace gv {

// Builds three specimens in memory and hands makeFixtureProject a callback that saves them. Just
// the four typed columns get values; the computed ones are left for the form to work out.
bool makeTriaxialFixture(const QString &programFolder, const QString &path)
{
    TriaxialTestData data;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        // The values stand in the field order of the specimen's parameters, which is also the
        // order of the form's boxes. The sixth, the cell pressure, differs by specimen: 10, 20 and
        // 30.
        data.parameters[j] = {QStringLiteral("CU"),  QStringLiteral("0.5"), QStringLiteral("0.35"),
                              QStringLiteral("20"),  QStringLiteral("18"),  QString::number(10 * (j + 1)),
                              QStringLiteral("3.8"), QStringLiteral("7.6"), QStringLiteral("0")};
        data.readings[j] = TextTable(kTriaxialSeededReadings, kTriaxialColumns);
        for (int r = 0; r < kTriaxialSeededReadings; ++r) {
            data.readings[j].setCell(r, kColDeform, QString::number(r * 10));
            // A half sine gives a load that rises to a peak and falls again, higher for later
            // specimens. The product is cut to a whole number: for specimen 1 at r = 20, 60 x
            // sin(0.5) = 28.77 is stored as 28.
            data.readings[j].setCell(r, kColReading, QString::number(int(60 * (j + 1) * std::sin(r / 40.0))));
            data.readings[j].setCell(r, kColVolume, QStringLiteral("0"));
            data.readings[j].setCell(r, kColPorePressure, QString::number(r * 0.02));
        }
    }
    // The callback borrows data by reference, so it has to run before this function returns.
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureTriaxialTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveTestData(db, general, data); });
}

// The triaxial project of a stiff, deep sample: the most readings the readings tables key, at their columns'
// width, with cell pressures of hundreds of t/m^2 and load readings in the thousands of divisions.
bool makeTriaxialLargeFixture(const QString &programFolder, const QString &path)
{
    TriaxialTestData data;
    // The same limit the form gives its grid editor as maxRows, so the fixture fills a grid to the
    // last row a user could add.
    const int readings = triaxialMaxReadings();
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        // Gives 150.50, 300.50 and 450.50 for the three specimens.
        const QString cell = QString::number(150 * (j + 1) + 0.5, 'f', 2);
        data.parameters[j] = {QStringLiteral("CU"),    QStringLiteral("0.0125"), QStringLiteral("0.45275"),
                              QStringLiteral("38.65"), QStringLiteral("34.125"), cell,
                              QStringLiteral("7.112"), QStringLiteral("14.224"), QStringLiteral("250.75")};
        data.readings[j] = TextTable(readings, kTriaxialColumns);
        for (int r = 0; r < readings; ++r) {
            data.readings[j].setCell(r, kColDeform, QString::number(r * 25.5, 'f', 1));
            data.readings[j].setCell(r, kColReading, QString::number(1850.0 * (j + 1) * std::sin(r / 60.0), 'f', 1));
            // Volume readings run negative here, -1.000 at r = 8, so the minus sign takes part of
            // the column's width.
            data.readings[j].setCell(r, kColVolume, QString::number(-0.125 * r, 'f', 3));
            data.readings[j].setCell(r, kColPorePressure, QString::number(95.5 * (j + 1) * std::sin(r / 70.0), 'f', 2));
        }
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureTriaxialTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveTestData(db, general, data); },
        largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
