#pragma once
// The specific gravity program's tables in the project database: CALIBRATION (seven flask calibration points)
// and SPECIFIC (three trials, trial j in column j of its grid): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/pemberlin/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// The texts the tables hold, as the grids show them (row 0 and column 0 captions, not stored).
struct SpecificTestData {
    TextTable calibration{kCalibrationGridRows, kCalibrationGridCols}; // MSHCalibration
    TextTable specific{kSpecificGridRows, kSpecificGridCols};          // MSHSpecific
};

// The frame captions the user sees around each grid.
inline const QString kCalibrationCaption = QStringLiteral("Calibration Data");
inline const QString kSpecificCaption = QStringLiteral("Data Monitor");

// Characters a cell of either grid takes (the text(10) columns); 0 for captions.
int calibrationCellWidth(int row, int col);
int specificCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> pemberlinProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces pemberlinStoredPlaces();
// Creates and seeds each of CALIBRATION and SPECIFIC that the project lacks, each on its own.
bool EnsureSpecificTables(Database &db);

// Loads both tables as stored, in key order; column 0 of the calibration grid takes each point's key (" 1").
// What exists is loaded when the other is missing or short; returns one line per table missing or short.
QStringList LoadSpecificTestData(Database &db, SpecificTestData &data);

// Saves the general data and both tables as one transaction: everything or nothing. Refused before anything is
// written, naming the grid and place, when a value is wider than its column.
bool SaveSpecificTestData(Database &db, const ProjectHeaderRecord &general, const SpecificTestData &data);

} // namespace gv
