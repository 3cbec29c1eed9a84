#pragma once
// The field density program's six tables in the project database: MASSSAND and DENSITYSAND (three
// determinations each), MASSSOIL, VOLUME, WATER and SUMMARY (five test holes each); table row i is grid column i
// and the table's data columns are the grid's rows 1, 2, ... in order. Creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "programs/marrowick/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// The six grids in table order, and the frame caption each stands in (how messages name it).
enum class FieldGrid { Wsand, Dsand, Wsoil, Volume, Water, Summary };
inline constexpr int kFieldGridCount = 6;
QString fieldGridCaption(FieldGrid grid);
TextTable &fieldGrid(FieldDensityGrids &g, FieldGrid grid);
const TextTable &fieldGrid(const FieldDensityGrids &g, FieldGrid grid);

// Characters cell (row, col) of a grid takes: 10 for a stored data cell, 0 for the captions.
int fieldCellWidth(FieldGrid grid, int row, int col);

// The HEAD columns of the mold boxes, saved with the general data.
inline const QString kMoldDiameterColumn = QStringLiteral("project_diameter");
inline const QString kMoldHeightColumn = QStringLiteral("project_height");

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> marrowickProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces marrowickStoredPlaces();
// Creates and seeds each of the six tables the project lacks, each on its own (3, 3, 5, 5, 5 and 5 rows, keys
// " 1" .. " n", values three blanks); existing tables stay as they are. False when one could not be created.
bool EnsureFieldDensityTables(Database &db);

// Loads the six tables in key order into blank grids: a missing or short table leaves its cells blank. Returns one
// line per table that is missing or short, naming its grid by caption (empty when all loaded whole).
QStringList LoadFieldDensityData(Database &db, FieldDensityGrids &data);

// Saves the general data (the mold columns included) and the six tables as one transaction: everything or nothing.
// A value wider than its column refuses the save before anything is written, naming the grid and the cell; a row
// a table lacks is added.
bool SaveFieldDensityData(Database &db, const ProjectHeaderRecord &general, const FieldDensityGrids &data);

} // namespace gv
