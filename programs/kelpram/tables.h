#pragma once
// The steel tension program's tables in the project database: SAMPLE (three specimens), TEST (one row per reading,
// 50 seeded) and RESULT (one row per specimen): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/kelpram/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <optional>

namespace gv {

// Characters a cell takes (the width of the column that stores it; 0: not stored).
int sampleCellWidth(int row, int col);
int readingCellWidth(int row, int col);
// The most readings a specimen's table keeps.
int tensionMaxReadings();
// Characters a box takes: the yield and ultimate loads (10), txtPL, txtDef, txtStrengthy and the results (10).
inline constexpr int kTensionValueWidth = 10;

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> kelpramProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces kelpramStoredPlaces();
// Creates and seeds each of SAMPLE (3 rows), TEST (50) and RESULT (3) that the project lacks, each on its own, every
// value three blanks. False (error in db.lastError()) when one could not be created.
bool EnsureTensionTables(Database &db);

// Loads SAMPLE and TEST in key order: specimen n into column n and its loads; readings up to the first blank load
// (one row of two blanks when there is none). Returns one line per table that is missing or short.
QStringList LoadTensionTestData(Database &db, TensionTestData &data);

// The RESULT row of specimen 1 to 3; none when the table or the row is missing.
std::optional<TensileResults> LoadTensileResults(Database &db, int specimen);

// Writes the specimen's RESULT row alone (the fixture stores the specimens' results with it).
bool StoreTensileResults(Database &db, int specimen, const TensileResults &results);

// Saves the general data, SAMPLE, TEST and each specimen's RESULT row (specimen n's in
// `results[n - 1]`, those past the list left as stored) as one transaction: everything or nothing. Refused before
// anything is written, naming the place, when a value is wider than its column, a blank load stands before further
// readings, or a reading needs a key wider than the table's.
bool SaveTensionTestData(Database &db, const ProjectHeaderRecord &general, const TensionTestData &data,
                         const QList<TensileResults> &results);

} // namespace gv
