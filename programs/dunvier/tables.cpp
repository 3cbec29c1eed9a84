/*
 * Describes how the joint test is kept in the project database and moves it between there and the
 * form's data. Constants define the sample, readings and results tables, and kTables joins them
 * with their captions and layout for the shared load and save routines. The form has one column
 * per specimen where the database has one row, so loading and saving turn the sample data over.
 * Results can also be read or written one specimen at a time. The stored places tie the form's
 * grids and boxes to the same table definitions.
 */
#include "programs/dunvier/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "frame/project/sampletables.h"

namespace gv {

namespace {

// Names that share one width; 10 is also what the cell width functions below return for an
// editable cell.
QList<TableColumn> columns(const QStringList &names, int width = 10)
{
    return sameWidthColumns(names, width);
}

// One row per specimen. The columns follow the sample grid from wood to bolt hole, with Pmax last
// because it comes from a box of its own; moving a column would put values under the wrong name.
const ProjectTable kSampleTable{
    .name = QStringLiteral("RESULT"),
    .key = QStringLiteral("result_no"),
    .columns = columns({QStringLiteral("result_name"), QStringLiteral("result_thick"), QStringLiteral("result_width"),
                        QStringLiteral("result_weight"), QStringLiteral("result_plated"), QStringLiteral("result_bolt"),
                        QStringLiteral("result_hole"), QStringLiteral("result_pmax")}),
    .seededRows = kJointSpecimens,
    .shownRows = kJointSpecimens};

const ProjectTable kReadingTable = deformationReadingsTable(kJointSeededReadings);

// One row per specimen: five results, then the four values of the marked line. Results are handed
// over as a plain list without column names, so this order has to agree with
// JointResults::values().
const ProjectTable kResultTable{.name = QStringLiteral("RESULT2"),
                                .key = QStringLiteral("result_no"),
                                .columns =
                                    [] {
                                        QList<TableColumn> c = columns(
                                            {QStringLiteral("result_bearingpl"), QStringLiteral("result_maxload"),
                                             QStringLiteral("result_loadpl"), QStringLiteral("result_defpl"),
                                             QStringLiteral("result_ultimate")});
                                        // The line's values have a width of their own, so they
                                        // need a second call; the lambda joins both groups while
                                        // the table is still being initialised.
                                        c << columns({QStringLiteral("result_a"), QStringLiteral("result_b"),
                                                      QStringLiteral("result_x1"), QStringLiteral("result_x2")},
                                                     kJointLineWidth);
                                        return c;
                                    }(),
                                .seededRows = kJointSpecimens,
                                .shownRows = kJointSpecimens};

// The grid shows the load and three deformations; the three spare deformation columns keep their seeds.
const GridLayout kReadingsLayout{false, 0, {0, 1, 2, 3, -1, -1, -1}};

// One caption per RESULT column, in the same order, Pmax included.
const QStringList kSampleCaptions{QStringLiteral("Type of Wood"),
                                  QStringLiteral("Thickness of Specimen (inch)"),
                                  QStringLiteral("Width of Specimen (inch)"),
                                  QStringLiteral("Weight of Specimen (g)"),
                                  QStringLiteral("Thickness of Splice Plated (inch)"),
                                  QStringLiteral("Diameter of Bolt (inch)"),
                                  QStringLiteral("Diameter of Bolt Hole (inch)"),
                                  QStringLiteral("Ultimate Load (kg)")};

// Captions for the load and the three deformations the grid shows; the spare columns have none.
const QStringList kReadingCaptions{QStringLiteral("Load (kg)"), QStringLiteral("Deformation (mm) No.1"),
                                   QStringLiteral("Deformation (mm) No.2"), QStringLiteral("Deformation (mm) No.3")};

// Nine captions in RESULT2 column order; a column added there needs its caption at the same
// position.
const QStringList kResultCaptions{
    QStringLiteral("\"Bearing Stress at P.L.\""), QStringLiteral("\"Max. Load Observed at a Total Slip 15 mm\""),
    QStringLiteral("\"Load at P.L.\""),           QStringLiteral("\"Deformation at P.L.\""),
    QStringLiteral("\"Ultimate Load\""),          QStringLiteral("the marked line (A)"),
    QStringLiteral("the marked line (B)"),        QStringLiteral("the marked line (X1)"),
    QStringLiteral("the marked line (X2)")};

const SpecimenResultRow kResultRow{&kResultTable, kResultCaptions};

// Stands after the constants it reads, because those of one file are initialised from top to
// bottom; higher up it would use captions not yet constructed. The tables are held by address.
const SpecimenTestTables kTables{.head = HeadLayout::MaterialHeadLayout,
                                 .sample = &kSampleTable,
                                 .readings = &kReadingTable,
                                 .result = kResultRow,
                                 .sampleCaptions = kSampleCaptions,
                                 .readingCaptions = kReadingCaptions,
                                 .readingsLayout = kReadingsLayout,
                                 .specimens = kJointSpecimens,
                                 .readingCols = kJointReadingCols,
                                 .seededReadingCols = kJointReadingCols};

} // namespace

// Row and column 0 fall outside the range and give 0, as does anything past the bolt hole or the
// last specimen. Specimen 3's bolt hole gives 10, the width of its RESULT column.
int jointSampleCellWidth(int row, int col)
{
    return row >= kWoodRow && row <= kHoleRow && col >= 1 && col <= kJointSpecimens ? 10 : 0;
}

// The row makes no difference. Column 0 counts here, unlike in the sample grid, since it holds the
// load.
int jointReadingCellWidth(int, int col)
{
    return col >= 0 && col < kJointReadingCols ? 10 : 0;
}

// Copies of the very tables that loading and saving use, so the tables ensured cannot differ from
// those read.
QList<ProjectTable> dunvierProjectTables()
{
    return {*kTables.sample, *kTables.readings, *kTables.result.table};
}

bool EnsureJointTables(Database &db)
{
    return ensureTables(db, dunvierProjectTables());
}

QStringList LoadJointTestData(Database &db, JointTestData &data)
{
    // The readings go straight into `data`, but the sample comes as one row per specimen and is
    // held in `rows` until it is turned into columns. That step runs even when problems were
    // found, so the caller should look at the returned list before relying on `data`.
    TextTable rows;
    const QStringList problems = loadSpecimenTest(db, kTables, rows, data.readings);
    // The wood to the bolt hole, then Pmax.
    specimenColumnsFromRows(rows, data.sample, {&data.pmax});
    return problems;
}

// LoadJointTestData fills only the sample, Pmax and the readings; stored results are fetched here,
// one specimen at a time, and an empty optional means there are none to use.
std::optional<JointResults> LoadJointResults(Database &db, int specimen)
{
    return loadSpecimenResultsAs<JointResults>(db, kResultRow, specimen);
}

bool StoreJointResults(Database &db, int specimen, const JointResults &results)
{
    return storeSpecimenResults(db, kResultRow, specimen, results.values());
}

bool SaveJointTestData(Database &db, const ProjectHeaderRecord &general, const JointTestData &data,
                       const QList<JointResults> &results)
{
    // A result is stored without outer blanks, so one left blank is one empty text whichever way the form blanked it.
    QList<QStringList> rows;
    for (const JointResults &r : results) {
        // Trimming works on the copied list and leaves the caller's results as they were: "
        // 7510.00 " is saved as "7510.00", and two blanks as an empty text.
        QStringList values = r.values();
        for (QString &v : values)
            v = v.trimmed();
        rows << values;
    }
    // The reverse of loading: each specimen's column becomes a row again with its Pmax added at
    // the end, where RESULT has result_pmax.
    return saveSpecimenTest(db, kTables, general, specimenColumnRows(data.sample, kJointSpecimens, {data.pmax}),
                            data.readings, rows);
}

int jointMaxReadings()
{
    // Taken from the table definition, so a change to kReadingTable needs no second limit here.
    return maxKeyedRows(kReadingTable);
}

StoredPlaces dunvierStoredPlaces()
{
    // Specimen n is column n of MSHSdata and row n - 1 of RESULT, its Pmax box after the grid's values (see
    // specimenColumnRows).
    StoredPlaces places{.grids = {{QStringLiteral("MSHSdata"), kSampleTable,
                                   GridLayout{true, 1, cellRange(1, kJointSampleRows - 1)}, kJointSpecimens},
                                  {QStringLiteral("MSHJoint"), kReadingTable, kReadingsLayout}}};
    // Pmax is not a row of the sample grid, so each box is tied to its column singly. Box names
    // count from 1 and rows from 0: txtPmax3 belongs to row 2.
    for (int n = 1; n <= kJointSpecimens; ++n)
        places.boxes << storedBox(QStringLiteral("txtPmax%1").arg(n), kSampleTable, QStringLiteral("result_pmax"),
                                  n - 1);
    // A specimen's ultimate load is its Pmax as typed.
    places.copies << StoredCopy{kSampleTable.name + QStringLiteral(".result_pmax"),
                                kResultTable.name + QStringLiteral(".result_ultimate")};
    return places;
}

} // namespace gv
