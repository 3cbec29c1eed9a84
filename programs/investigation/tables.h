#pragma once
// The investigation program's tables in the project database: DATA (one row per sample) and DATA1 (one row per
// soil layer), keyed by data_no "1", "2", ...: creation, loading, saving and the removal of a stored layer.
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <functional>

namespace gv {

inline constexpr int kSampleCols = 12; // sample, from, to, w, LL, PL, unit weight, USC, method, Su, SPT, length
inline constexpr int kLayerCols = 4;   // from, to, USC, description (the grid's order)
inline constexpr int kSeededRows = 90; // rows of a new table
inline constexpr int kLayerSoilColumn = 3;

// Both grids as the form shows them: rows from 0, no fixed rows.
struct InvestigationGrids {
    TextTable samples{1, kSampleCols};
    TextTable layers{1, kLayerCols};
};

// A grid row of three blanks in every cell, as an untouched seeded row shows.
TextTable blankGrid(int cols);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> investigationProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces investigationStoredPlaces();
// Creates and seeds each table the project lacks (90 rows, data_no "1" to "90", three blanks elsewhere), each
// on its own; an existing table is left as it is.
bool EnsureInvestigationTables(Database &db);

// Loads both tables in data_no order up to the first all-blank row (at least one row of blanks each); one line
// per table that could not be read.
QStringList LoadInvestigationData(Database &db, InvestigationGrids &grids);

// Why the grids cannot be saved (a blank row before filled ones, a value wider than its column, too many rows),
// naming the grid and row; empty when they can.
QString investigationSaveRefusal(const InvestigationGrids &grids);

// The most rows either grid can store: the keys "1".."999" of a text(3) data_no.
int investigationMaxRows();

// Saves both grids as one transaction after `first` (the header update): grid row r under data_no r + 1 (rows
// past the stored ones inserted), stored rows below the grid's last filled row blanked.
bool SaveInvestigationData(Database &db, const InvestigationGrids &grids, const std::function<bool()> &first = {},
                           const QString &firstPlace = {});

// Removes stored layer `row` (from 0) at once as one transaction: the stored rows below move up one and the last
// one is blanked. A row past the stored ones changes nothing.
bool DeleteStoredLayer(Database &db, int row);

} // namespace gv
