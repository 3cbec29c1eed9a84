/*
 * Builds the project in steps that each need the one before: create the database, open it, add
 * header and tables, save the test data, and last name the path as the recent project. The first
 * step that fails returns false, and nothing here removes what was already written.
 */
#pragma once
// A triaxial project of three specimens with 90 readings each, for the benchmarks.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "programs/triaxial/tables.h"

#include <cmath>

namespace gv {

// Creates the project at path (replacing nothing: it must not exist) and names it in FileRecent.txt.
inline bool makeTriaxialFixture(const QString &programFolder, const QString &path)
{
    // An empty text means success, here and for writeRecentProject below.
    if (!createProjectDatabase(path, HeadLayout::SoilHeadLayout).isEmpty())
        return false;
    Database db;
    if (!db.open(path) || !insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes({})) ||
        !EnsureTriaxialTables(db))
        return false;
    TriaxialTestData data;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        // Only the sixth value differs between specimens: 10, 20 and 30.
        data.parameters[j] = {QStringLiteral("CU"), QStringLiteral("0.5"), QStringLiteral("0.35"), QStringLiteral("20"),
                              QStringLiteral("18"), QString::number(10 * (j + 1)), QStringLiteral("3.8"),
                              QStringLiteral("7.6"), QStringLiteral("0")};
        data.readings[j] = TextTable(kTriaxialSeededReadings, kTriaxialColumns);
        for (int r = 0; r < kTriaxialSeededReadings; ++r) {
            data.readings[j].setCell(r, kColDeform, QString::number(r * 10));
            // The curve rises and falls: specimen 0 peaks at 59 around r = 63 (int drops the
            // fraction) and ends at 47 for r = 89.
            data.readings[j].setCell(r, kColReading, QString::number(int(60 * (j + 1) * std::sin(r / 40.0))));
            data.readings[j].setCell(r, kColVolume, QStringLiteral("0"));
            data.readings[j].setCell(r, kColPorePressure, QString::number(r * 0.02));
        }
    }
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    return SaveTestData(db, general, data) && writeRecentProject(withTrailingSlash(programFolder), path).isEmpty();
}

} // namespace gv
