#pragma once
// The bearing ratio program's tables in the project database: GENDATA (the test data boxes), WATER (six
// containers), COMPACTION (six mold columns), SWELL (five readings) and PENETRATE (the penetration readings):
// creation, loading and saving.
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/tamsel/calculation.h"

#include <QStringList>
#include <functional>

namespace gv {

// The GENDATA values in their column order.
enum TamselGeneral {
    TamselK,
    TamselWeight,
    TamselType,
    TamselH0,
    TamselDenmax,
    TamselPdenmax,
    TamselDesign,
    TamselGeneralCount
};

// One test as the form holds it.
struct TamselTestData {
    QStringList general = QStringList(TamselGeneralCount);
    TamselGrids grids;
};

// The type of test as stored: " 1" soaked, " 2" unsoaked, " 0" neither.
QString tamselTypeText(int type);
// The type read from its stored text: 1, 2, or 0 for anything else.
int tamselType(const QString &stored);

// The most penetration readings PENETRATE can hold: its key numbers them " 1" to " 99".
int tamselMaxPenetrations();

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> tamselProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces tamselStoredPlaces();
// Creates and seeds each of the five tables the project lacks (GENDATA one row of blanks, WATER and COMPACTION
// six rows, SWELL five, PENETRATE fifty), each on its own; existing tables stay as they are.
bool EnsureTamselTables(Database &db);

// Loads the tables into the test: water cells as stored, compaction and swell cells trimmed, penetration rows
// as stored up to the first without a penetration (at least one row, empty when none). What a table holds is
// loaded even when another is missing; one line per table that could not be loaded whole.
QStringList LoadTamselTestData(Database &db, TamselTestData &data);

// Saves the test as one transaction after `first` (the header update, when given): GENDATA, all six water and
// compaction columns, all five swell rows and every penetration row (rows past the stored ones inserted, stored
// rows past the grid blanked). Refused before anything is written when a value is wider than its column, a
// reading's number does not fit its key, or a blank penetration stands before filled readings.
bool SaveTamselTestData(Database &db, const TamselTestData &data, const std::function<bool()> &first = {},
                        const QString &firstPlace = {});

} // namespace gv
