#pragma once
// The wood moisture program's tables in the project database: DATA (one row of readings per specimen) and RESULT
// (one row of results per specimen), 50 rows seeded each: creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/taviscot/calculation.h"

#include <QStringList>

namespace gv {

// What a wood moisture project holds besides its general data: the specimen rows of both grids, no headings.
struct MoistureTestData {
    TextTable readings{1, kMoistureCols}; // MSHMoisture rows 2 on
    TextTable results{1, kResultCols};    // MSHCalculate rows 1 on
};

// Rows seeded in a new DATA and RESULT.
inline constexpr int kSeededSpecimens = 50;

// Characters cell (row, col) of the readings grid takes: 10 below the two heading rows, 0 in them.
int moistureCellWidth(int row, int col);

// The most specimens DATA and RESULT can hold: their keys number them " 1" to " 99".
int moistureMaxSpecimens();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> taviscotProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces taviscotStoredPlaces();
// Creates and seeds each of DATA and RESULT that the project lacks, each on its own (keys " 1" .. " 50", values
// three blanks); an existing table stays as it is. False (error in db.lastError()) when one could not be created.
bool EnsureMoistureTables(Database &db);

// Loads DATA and RESULT in key order up to the first row whose cells are all blank; a grid keeps at least one
// (blank) row. Returns one line per table that could not be loaded.
QStringList LoadMoistureTestData(Database &db, MoistureTestData &data);

// Saves the general data, DATA and RESULT as one transaction: everything or nothing. Stored rows past the grids are
// blanked. Refused before anything is written, naming the place, when a value is wider than its column, a blank
// row stands before filled ones, or a row needs a key wider than text(3).
bool SaveMoistureTestData(Database &db, const ProjectHeaderRecord &general, const MoistureTestData &data);

} // namespace gv
