#pragma once
// The splitting program's table RESULT in the project database: one row per specimen, 50 seeded; loaded up to the
// first all-blank row, saved with the general data as one transaction.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/splitting/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <optional>

namespace gv {

inline constexpr int kSplittingSeededRows = 50;

// RESULT: result_no text(3), result_specimen text(3), then diameter, length, weight, Pmax and fs, each text(10).
const ProjectTable &splittingTable();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> splittingProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces splittingStoredPlaces();
// Creates and seeds RESULT when the project lacks it. False (error in db.lastError()) when it could not be created.
bool EnsureSplittingTable(Database &db);
// The general data and the rows as one transaction; refused whole when a value is wider than its column, a blank
// row stands before filled ones, or a row needs a key wider than text(3).
bool SaveSplittingData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows);

} // namespace gv
