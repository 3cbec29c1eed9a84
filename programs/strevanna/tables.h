#pragma once
// The brick compression program's table RESULT in the project database: one row per specimen, 50 seeded; loaded
// up to the first all-blank row, saved with the general data as one transaction.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/strevanna/calculation.h"

#include <QStringList>
#include <optional>

namespace gv {

inline constexpr int kCompressionSeededRows = 50;

// RESULT: result_no text(3), then type, size, load, area and compression, each text(10).
const ProjectTable &compressionTable();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> strevannaProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces strevannaStoredPlaces();
// Creates and seeds RESULT when the project lacks it. False (error in db.lastError()) when it could not be created.
bool EnsureCompressionTable(Database &db);
// The general data and the rows as one transaction; refused whole when a value is wider than its column, a blank
// row stands before filled ones, or a row needs a key wider than text(3).
bool SaveCompressionData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows);

} // namespace gv
