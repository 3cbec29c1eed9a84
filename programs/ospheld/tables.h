#pragma once
// The wood bending program's tables in the project database: RESULT (the three beams' sample data and pattern of
// failure), RESULT1 (one row per reading, 50 seeded) and RESULT2 (one row of results per beam): creation, loading
// and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/ospheld/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <optional>

namespace gv {

// Characters a box or cell takes (the width of the column that stores it).
inline constexpr int kBendingValueWidth = 10; // the wood name, sample cells, readings and result boxes
inline constexpr int kBendingFailureWidth = 25;
inline constexpr int kBendingLineWidth = 15; // the line's boxes
int bendingSampleCellWidth(int row, int col);
int bendingReadingCellWidth(int row, int col);
// The most readings a specimen's table keeps.
int bendingMaxReadings();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> ospheldProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces ospheldStoredPlaces();
// Creates and seeds each of RESULT (3 rows), RESULT1 (50) and RESULT2 (3) that the project lacks, each on its own,
// every value three blanks. False (error in db.lastError()) when one could not be created.
bool EnsureBendingTables(Database &db);

// Loads RESULT and RESULT1 in key order: the wood name of the last beam row, beam n's cells into row n - 1 and
// its pattern of failure; readings up to the first blank load (one row of two blanks when there is none).
// Returns one line per table that is missing or short.
QStringList LoadBendingTestData(Database &db, BendingTestData &data);

// The RESULT2 row of beam 1 to 3; none when the table or the row is missing.
std::optional<BendingResults> LoadBendingResults(Database &db, int specimen);

// Saves the general data, RESULT, RESULT1 and each beam's RESULT2 row (beam n's in
// `results[n - 1]`, those past the list left as stored) as one transaction: everything or nothing. Refused before
// anything is written, naming the place, when a value is wider than its column, a blank load stands before further
// readings, or a reading needs a key wider than the table's.
bool SaveBendingTestData(Database &db, const ProjectHeaderRecord &general, const BendingTestData &data,
                         const QList<BendingResults> &results);

// Writes one beam's RESULT2 row alone (the fixture stores the other beams' results with it).
bool StoreBendingResults(Database &db, int specimen, const BendingResults &results);

} // namespace gv
