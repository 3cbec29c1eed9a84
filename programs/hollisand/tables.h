#pragma once
// The water content program's tables in the project database: WATER (three moisture-can samples) and UNITWEIGHT
// (three ring samples), one table row per sample, row n shown in grid column n: creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/hollisand/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// Both grids' texts as the form holds them (captions in row 0 and column 0 are not stored).
struct WaterTestData {
    TextTable water{kWaterGridRows, kSampleGridCols}; // MSHWt
    TextTable unit{kUnitGridRows, kSampleGridCols};   // MSHWt1
};

// Characters a cell of either grid takes: the width of the column that stores it (the can number 5, others 10);
// 0 for cells that are not stored.
int waterCellWidth(int row, int col);
int unitCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> hollisandProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces hollisandStoredPlaces();
// Creates and seeds each of WATER and UNITWEIGHT (three rows, keys " 1" to " 3", every value three blanks)
// that the project lacks, each on its own; existing tables stay as they are. False (error in db.lastError())
// when one could not be created; the other is still created.
bool EnsureWaterTables(Database &db);

// Loads both tables in key order into the grids' texts, sample n into column n. What a table holds is loaded even
// when the other is missing or short; returns one line per table that is missing or holds fewer than three
// samples, naming it by its grid's caption (empty when both loaded whole).
QStringList LoadWaterTestData(Database &db, WaterTestData &data);

// Saves the general data and both tables as one transaction: everything or nothing. Refused before anything is
// written, naming the sample and the row caption, when a value is wider than its column; a statement the
// database refuses names the general data or the grid it was writing.
bool SaveWaterTestData(Database &db, const ProjectHeaderRecord &general, const WaterTestData &data);

} // namespace gv
