#pragma once
// The brick absorption program's table RESULT in the project database: one row per specimen, 50 seeded; loaded
// up to the first all-blank row, saved with the general data as one transaction.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/absorption/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>
#include <optional>

namespace gv {

inline constexpr int kAbsorptionSeededRows = 50;

// RESULT: result_no text(3), then type, size, W1, W2 and absorption, each text(10).
const ProjectTable &absorptionTable();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> absorptionProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces absorptionStoredPlaces();
// Creates and seeds RESULT when the project lacks it. False (error in db.lastError()) when it could not be created.
bool EnsureAbsorptionTable(Database &db);
// The general data and the rows as one transaction; refused whole when a value is wider than its column, a blank
// row stands before filled ones, or a row needs a key wider than text(3).
bool SaveAbsorptionData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows);

} // namespace gv
