#pragma once
// The consistency limits program's tables in the project database: LIQUID, PLASTIC and SHRINKAGE (five trials
// each, one table row per grid column) and RESULT (one row: the natural water content and the six results).
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/varnette/calculation.h"

#include <QStringList>

namespace gv {

// What a consistency project holds besides its general data, laid out as the form's grids and boxes.
struct ConsistencyTestData {
    TextTable liquid{kLiquidGridRows, kTrialGridCols};
    TextTable plastic{kPlasticGridRows, kTrialGridCols};
    TextTable shrinkage{kShrinkageGridRows, kTrialGridCols};
    ConsistencyResults results;
};

// Characters a cell of each grid takes (the width of its column; 0: none), and each result box.
int liquidCellWidth(int row, int col);
int plasticCellWidth(int row, int col);
int shrinkageCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> varnetteProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces varnetteStoredPlaces();
// Creates and seeds each of LIQUID, PLASTIC, SHRINKAGE (keys " 1" to " 5") and RESULT (one row) that the project
// lacks, each on its own, values three blanks. False (error in db.lastError()) when one could not be created.
bool EnsureConsistencyTables(Database &db);

// Loads the four tables in key order into `data`; what a missing or short table lacks stays as `data` held it.
// Returns a line for each table that is missing or short, naming it.
QStringList LoadConsistencyTestData(Database &db, ConsistencyTestData &data);

// Saves the general data and the four tables as one transaction: everything or nothing. Refused before anything is
// written, naming the grid, trial and row caption or the result box, when a value is wider than its column.
bool SaveConsistencyTestData(Database &db, const ProjectHeaderRecord &general, const ConsistencyTestData &data);

} // namespace gv
