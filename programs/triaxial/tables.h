#pragma once
// The triaxial program's own tables in the project database: DATA (three specimens) and TEST1 to TEST3
// (the readings of each specimen), their creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/triaxial/calculation.h"

#include <QString>
#include <array>

namespace gv {

// The seed value of every cell of a new table: three blanks.
inline const QString kTriaxialSeed = QStringLiteral("   ");
// Readings rows seeded in each TEST table.
inline constexpr int kTriaxialSeededReadings = 90;

// The captions of the boxes and headings are in calculation.h, which the messages use as well.

// "Data Monitor(No.1)" .. "Data Monitor(No.3)": the page of specimen 1..3.
QString triaxialPageCaption(int specimen);

// The width of the DATA column of parameter box 0..8 (the type of test takes 3 characters, the others 10).
int triaxialParameterWidth(int index);
// Characters a cell of a readings grid takes: the width of the TEST column it is stored in.
int triaxialReadingCellWidth(int row, int col);
// The most readings a specimen can keep: the last key that fits the text(3) data_no is " 99".
int triaxialMaxReadings();

// Names of the readings tables, specimen 1..3.
QString triaxialReadingsTable(int specimen);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> triaxialProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces triaxialStoredPlaces();
// Creates and seeds each of DATA, TEST1, TEST2, TEST3 that the project lacks; existing tables stay as they are.
// Returns false (error in db.lastError()) when a table could not be created; the others are still tried.
bool EnsureTriaxialTables(Database &db);

// What a triaxial project holds besides its header.
struct TriaxialTestData {
    std::array<TriaxialSpecimenParameters, kTriaxialSpecimens> parameters;
    std::array<TextTable, kTriaxialSpecimens> readings; // 13 columns; rows up to the first blank deformation
};

// Loads the specimen parameters and every stored reading up to the first blank deformation (none for a
// readings table that is missing: the error says which). A grid with no reading keeps one row of blanks.
bool LoadTestData(Database &db, TriaxialTestData &data);

// Saves the general data, the parameters and the readings as one transaction: all is written or nothing.
// Readings beyond the seeded rows are added; rows after the last reading are reset to blanks, so readings
// cleared since the last save do not come back. Refused before anything is written, with a message naming
// the page, reading and heading the user sees: a blank deformation above later readings, more readings than
// the key holds, a value wider than its column.
bool SaveTestData(Database &db, const ProjectHeaderRecord &general, const TriaxialTestData &data);

} // namespace gv
