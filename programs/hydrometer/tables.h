#pragma once
// The hydrometer program's tables HYDRO (the set-up, one row), HYDROGRAPH (the four calibration points, keys "1" to
// "4") and HYDRODATA (the readings, keys "1", "2", ...): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/hydrometer/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// What the save writes and the load reads besides the general data.
struct HydrometerTestData {
    QStringList setup = QStringList(kSetupFields);                     // by SetupField
    TextTable calibration{kCalibrationGridRows, kCalibrationGridCols}; // rows 1 to 4 stored
    TextTable readings{2, kSizeGridCols};                              // rows 1 on: the start row and the readings
};

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> hydrometerProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces hydrometerStoredPlaces();
// Creates and seeds each missing table on its own (one row of three blanks; keys "1" to "4"; keys "1" to "20"); an
// existing table stays as it is. Returns what could not be created.
QStringList EnsureHydrometerTables(Database &db);

// Loads the set-up row, the four calibration rows and every reading up to the first blank elapsed time, each text as
// stored. Returns what is missing (empty when everything loaded).
QStringList LoadHydrometerTestData(Database &db, HydrometerTestData &data);

// Why the data cannot be saved, naming the row and column the user sees; empty when it can. Refused: a reading
// after a row without elapsed time, a typed row without one, more than 99 readings, a value wider than its column.
// Row 1, the start of the test, needs no elapsed time.
QString hydrometerSaveRefusal(const HydrometerTestData &data);

// Saves the general data, the set-up, the calibration rows and the readings as one transaction: everything or
// nothing. Rows the tables lack are written, stored readings past the last one are blanked. The start row, row 1,
// is stored when anything is typed in the grid, its blank elapsed time, reading and temperature as 0.
bool SaveHydrometerTestData(Database &db, const ProjectHeaderRecord &general, const HydrometerTestData &data);

} // namespace gv
