#pragma once
// The permeability program's tables in the project database: SDATA (the sample row: twelve sample boxes, the
// burette line and the four averages), CONSTANTH (ten constant-head readings) and FALLINGH (ten rows, of which the
// eight falling-head readings are shown): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/permeability/calculation.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

// The texts the tables hold, as the form shows them.
struct PermeabilityTestData {
    SampleTexts sample = emptySampleTexts();              // SDATA, one per SampleBox
    TextTable constant{kConstantGridRows, kHeadGridCols}; // MSHChead (row 0: captions, not stored)
    TextTable falling{kFallingGridRows, kHeadGridCols};   // MSHFhead
};

// The frame captions the user sees around each grid.
inline const QString kConstantCaption = QStringLiteral("Constant Head");
inline const QString kFallingCaption = QStringLiteral("Falling Head");

// Characters a cell of either grid takes (the text(10) columns 1 to 8); 0 for column 0 and the caption row.
int constantCellWidth(int row, int col);
int fallingCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> permeabilityProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces permeabilityStoredPlaces();
// Creates and seeds each of SDATA, CONSTANTH and FALLINGH that the project lacks, each on its own; existing tables
// stay as they are. False (error in db.lastError()) when one could not be created.
bool EnsurePermeabilityTables(Database &db);

// Loads the three tables trimmed, in key order. What exists is loaded when another is missing or short; returns
// one line per table that is missing or short, naming it as the user sees it (empty when all loaded whole).
QStringList LoadPermeabilityTestData(Database &db, PermeabilityTestData &data);

// Saves the general data and the three tables as one transaction: everything or nothing. Refused before anything
// is written, naming the box or the reading and column, when a value is wider than its column. FALLINGH rows " 9"
// and " 10" are never written.
bool SavePermeabilityTestData(Database &db, const ProjectHeaderRecord &general, const PermeabilityTestData &data);

} // namespace gv
