#pragma once
// The direct shear program's tables in the project database: SPECIMEN (sample and proving ring), SPECIMEN1
// (the three specimens) and PENETRATION (the readings side by side): creation, loading and saving.
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"
#include "platform/database.h"
#include "platform/texttable.h"
#include "programs/storedplaces.h"
#include "programs/vornash/calculation.h"

#include <QString>

namespace gv {

// The seed value of every column of a new row: three blanks.
inline const QString kShearSeed = QStringLiteral("   ");
// Reading rows seeded in a new PENETRATION table.
inline constexpr int kShearSeededReadings = 100;

// The captions of the sample-data grid and the headings of the readings grid are in calculation.h, which the
// messages use as well.

// Characters the boxes "Proving Ring No." and "Proving Ring Constant(K)" take: their SPECIMEN columns' widths.
int shearRingNumberWidth();
int shearRingConstantWidth();
// Characters a cell of the sample-data or the readings grid takes: the width of the column that stores it.
int shearSampleCellWidth(int row, int col);
int shearReadingCellWidth(int row, int col);
// Rows the readings grid may hold, its two heading rows included: one per key that fits sdata_no.
int shearMaxReadingRows();

// Type of test: none chosen, UU or CU (stored as " 0", " 1", " 2").
enum class ShearTestType { None = 0, UU = 1, CU = 2 };

// What a direct shear project holds besides its header.
struct ShearTestData {
    QString ringNumber;   // prov_no
    QString ringConstant; // prov_k
    ShearTestType type = ShearTestType::None;
    // 10 x 6 as the sample-data grid: only columns 1, 3, 4 and 5 are stored.
    TextTable sample{kShearSampleRows, kShearSampleCols};
    // 13 columns as the readings grid: rows 0 and 1 are the headings, readings from row 2.
    TextTable readings{kShearFirstReadingRow + 1, kShearReadingCols};
};

// The tables this test keeps in a project, beside HEAD.
QList<ProjectTable> vornashProjectTables();
// Where the save stores each grid cell and box typed into outside the general data.
StoredPlaces vornashStoredPlaces();
// Creates and seeds each of SPECIMEN (1 row), SPECIMEN1 (3) and PENETRATION (100) that the project lacks,
// each as its own transaction; existing tables stay as they are. False (error in db.lastError()) when one
// could not be created; the others are still tried.
bool EnsureShearTables(Database &db);

// Loads the three tables. The readings run from row 2 to the first stored row whose horizontal
// displacement is blank (a displacement of 0 is a reading); the grid keeps at least one blank reading row.
// False (error in db.lastError()) when a table is missing; what was read before stays in `data`.
bool LoadShearTestData(Database &db, ShearTestData &data);

// Saves the general data and the three tables as one transaction: everything or nothing. Every reading row
// of the grid up to the last displacement is written under key row - 1; rows beyond the stored keys are
// added and stored rows past the last reading are reset to blanks. Refused before anything is written, with a
// message naming the page, reading or box and the heading or caption the user sees: a blank displacement
// before later readings, a value wider than its column.
bool SaveShearTestData(Database &db, const ProjectHeaderRecord &general, const ShearTestData &data);

} // namespace gv
