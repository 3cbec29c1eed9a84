#pragma once
// The compaction program's tables in the project database: WATER (the twelve moisture cans) and DENSITY (the six
// compaction points), one table row per grid column: creation, loading and saving with the header row.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/compaction/calculation.h"
#include "programs/storedplaces.h"

namespace gv {

// What a compaction project holds besides its general data: the two grids' texts, laid out as the form's grids.
struct CompactionTestData {
    TextTable water{kWaterGridRows, kWaterGridCols};       // rows 1 to 7 of columns 1 to 12 are stored
    TextTable density{kDensityGridRows, kDensityGridCols}; // rows 0 to 6 of columns 1 to 6 are stored
};

// Characters a cell of the water or density grid takes: the width of the column that stores it (0: none).
int compactionWaterCellWidth(int row, int col);
int compactionDensityCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> compactionProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces compactionStoredPlaces();
// Creates and seeds each of WATER (12 rows, keys " 1" to " 12") and DENSITY (6 rows) that the project lacks, each
// on its own; existing tables stay as they are. False (error in db.lastError()) when one could not be created.
bool EnsureCompactionTables(Database &db);

// Loads both tables in key order: the water cells as stored, the density cells without their outer blanks. False
// (error in db.lastError()) when a table is missing; what was read before stays in `data`.
bool LoadCompactionTestData(Database &db, CompactionTestData &data);

// The HEAD columns of the mold and hammer boxes, saved with the general data.
const QStringList &compactionMoldColumns();

// Saves the general data (the mold and hammer columns included) and both tables as one transaction: everything or
// nothing. A row missing for its key is added. Refused before anything is written, naming the can or point and
// the row title, when a value is wider than its column.
bool SaveCompactionTestData(Database &db, const ProjectHeaderRecord &general, const CompactionTestData &data);

} // namespace gv
