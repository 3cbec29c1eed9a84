#pragma once
// The sieve program's table SIEVE (ten rows, keys " 1" to " 10", one per grid row) and the sieve columns of HEAD:
// creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/sieve/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// The sample boxes as HEAD stores them, and the error of the test.
struct SieveHeadValues {
    bool prewashed = false;                // project_ssp "1"
    QString original, washed, loss, error; // project_wgs, project_wap, project_wl, project_err
};

// What the save writes and the load reads besides the general data.
struct SieveTestData {
    TextTable grid{kSieveGridRows, kSieveGridCols}; // rows 1 to 10, columns 0 to 7 stored
    SieveHeadValues head;
};

// Characters cell (row, col) of the readings grid takes (15 for the designation, 10 for the others).
int sieveCellWidth(int row, int col);
// Characters each sample box takes (text(10)).
inline constexpr int kSieveHeadWidth = 10;

// The sample values from a header row: "Yes" when project_ssp reads "1" without its blanks.
SieveHeadValues sieveHeadValues(const ProjectHeaderRecord &head);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> sieveProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces sieveStoredPlaces();
// Creates and seeds SIEVE (ten rows of three blanks) when the project lacks it; an existing table stays as it is.
bool EnsureSieveTables(Database &db);

// Loads SIEVE in key order into rows 1 to 10; returns what is missing (empty when all ten rows loaded).
QStringList LoadSieveTestData(Database &db, SieveTestData &data);

// Saves the general data, the sieve columns of HEAD and the ten rows as one transaction: everything or nothing;
// rows a shorter table lacks are written too.
bool SaveSieveTestData(Database &db, const ProjectHeaderRecord &general, const SieveTestData &data);

} // namespace gv
