#pragma once
// The weld program's table RESULT1 in the project database: one row per specimen, all three always loaded and
// saved, with the general data as one transaction.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/welds/calculation.h"

#include <QStringList>
#include <optional>

namespace gv {

// Characters the reduced and the rupture section each take: two sizes of five characters joined by " x "
// ("12.50 x 10.25").
inline constexpr int kSectionWidth = 13;

// RESULT1: result_no text(3), material, weld, dimension1 (the reduced section, text(13)), area, dimension2 (the
// rupture section, text(13)), maxload, tensile, failure.
const ProjectTable &weldTable();

// The grid rows of RESULT1's data columns, in the table's order.
const QList<int> &weldTableGridRows();

// The table's three rows (one per specimen, columns in the table's order) from cells laid out as the grid, and back.
TextTable weldRowsFromCells(const TextTable &cells);
void weldCellsFromRows(const TextTable &rows, TextTable &cells);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> weldsProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces weldsStoredPlaces();
// Creates and seeds RESULT1 when the project lacks it. False (error in db.lastError()) when it could not be created.
bool EnsureWeldTable(Database &db);
// The three specimens as grid cells (a specimen with no stored row stays blank); none when it cannot be read.
std::optional<TextTable> LoadWeldCells(Database &db);
// The general data and the three specimens as one transaction; refused whole, naming the specimen and the row's
// caption, when a value is wider than its column.
bool SaveWeldData(Database &db, const ProjectHeaderRecord &general, const TextTable &cells);

} // namespace gv
