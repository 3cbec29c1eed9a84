#pragma once
// The bolted joint program's tables in the project database: RESULT (three specimens' sample data), RESULT1 (one
// row per reading, 50 seeded) and RESULT2 (one row of results per specimen): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/dunvier/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <optional>

namespace gv {

// Characters a cell or box takes (the width of the column that stores it; 0: not stored).
int jointSampleCellWidth(int row, int col);
int jointReadingCellWidth(int row, int col);
// The most readings a specimen's table keeps.
int jointMaxReadings();
inline constexpr int kJointValueWidth = 10; // txtPmax and the result boxes; the line's boxes take 15
inline constexpr int kJointLineWidth = 15;

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> dunvierProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces dunvierStoredPlaces();
// Creates and seeds each of RESULT (3 rows), RESULT1 (50) and RESULT2 (3) that the project lacks, each on its own,
// every value three blanks. False (error in db.lastError()) when one could not be created.
bool EnsureJointTables(Database &db);

// Loads RESULT and RESULT1 in key order: specimen n into column n and its ultimate load; readings up to the first
// blank load (one row of two blanks when there is none). Returns one line per table that is missing or short.
QStringList LoadJointTestData(Database &db, JointTestData &data);

// The RESULT2 row of specimen 1 to 3; none when the table or the row is missing.
std::optional<JointResults> LoadJointResults(Database &db, int specimen);

// Saves the general data, RESULT, RESULT1 and each specimen's RESULT2 row (specimen n's in
// `results[n - 1]`, those past the list left as stored) as one transaction: everything or nothing. Refused before
// anything is written, naming the place, when a value is wider than its column, a blank load stands before further
// readings, or a reading needs a key wider than the table's.
bool SaveJointTestData(Database &db, const ProjectHeaderRecord &general, const JointTestData &data,
                       const QList<JointResults> &results);

// Writes one specimen's RESULT2 row alone (the fixture stores the other specimens' results with it).
bool StoreJointResults(Database &db, int specimen, const JointResults &results);

} // namespace gv
