#pragma once
// The unconfined compression program's tables in the project database: UNDISTURBED and UNDISTURBED1 (ring and
// sample data of each specimen), UNCONFINED and UNCONFINED1 (the readings) and RESULT: creation, loading, saving.
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/unconfined/calculation.h"

#include <QStringList>
#include <functional>

namespace gv {

// One specimen as the form holds it: the ring boxes, the 4 x 4 sample grid and the readings grid (heading row 0).
struct UnconfinedSpecimen {
    QString no, k, rate;
    TextTable sample{kUnconfinedSampleRows, kUnconfinedSampleCols};
    TextTable readings{2, kUnconfinedCols};
};

struct UnconfinedTestData {
    UnconfinedSpecimen specimens[2]; // undisturbed, remolded
    UnconfinedResults results;
};

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> unconfinedProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces unconfinedStoredPlaces();
// The most readings a specimen's table can hold: its key numbers them " 1" to " 99".
int unconfinedMaxReadings();
// Creates and seeds each of the five tables the project lacks (one row of blanks; 50 readings " 1" .. " 50"),
// each on its own; existing tables stay as they are.
bool EnsureUnconfinedTables(Database &db);

// Loads the tables: ring boxes and sample cells as stored, readings up to the last row with a dial or ring reading,
// each in the row it was typed in, blank rows and rows after a blank dial reading included (a grid keeps one empty
// row when there are none), the results. One line per table that could not be loaded.
QStringList LoadUnconfinedTestData(Database &db, UnconfinedTestData &data);

// Saves everything as one transaction after `first` (the header update): every reading row up to the last with a
// dial or ring reading is written as it stands, under its own number, those after a blank dial reading too;
// readings past the stored rows are inserted, stored rows past them blanked. Refused before anything is written
// when a value is wider than its column or a reading's number does not fit its key (reading 100).
bool SaveUnconfinedTestData(Database &db, const UnconfinedTestData &data, const std::function<bool()> &first = {},
                            const QString &firstPlace = {});

} // namespace gv
