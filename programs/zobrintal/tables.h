#pragma once
// The probing program's table DATA in the project database: one row per 0.2 m layer keyed " 1" .. " 50", the
// blows per 20 cm and the soil description; the grid shows and saves rows " 1" .. " 30".
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"

#include <QStringList>

namespace gv {

inline constexpr int kProbingSeededRows = 50;
inline constexpr int kProbingCountCol = 0, kProbingSoilCol = 1; // columns of a ProbingData table

// The entered columns of the data grid, 30 rows: the blow count and the soil description.
using ProbingData = TextTable;

// Characters a data-grid cell takes: the count 10, the description 100; 0 for the depth columns.
int probingCellWidth(int row, int col);

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> zobrintalProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces zobrintalStoredPlaces();
// Creates and seeds DATA when the project lacks it (50 rows, three blanks in the count and the description); an
// existing table stays as it is.
bool EnsureProbingTables(Database &db);

// Reads rows " 1" .. " 30" in key order into 30 rows (a shorter table leaves the rest blank); an error line
// naming the grid when the table cannot be read.
QString LoadProbingData(Database &db, ProbingData &data);

// Saves the nine general-data boxes and the 30 rows as one transaction (rows the table lacks are added; rows
// " 31" .. " 50" stay as they are); a refusal or failure writes nothing and is the error text.
bool SaveProbingData(Database &db, const ProjectHeaderRecord &general, const ProbingData &data);

} // namespace gv
