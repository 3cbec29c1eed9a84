/*
 * Stores a bending test of three beams in three project tables and reads it back. The constants
 * describe each table's columns, the captions named in refusals and the grid layout; kTables joins
 * them into the one description that loading and saving both hand to the shared specimen routines.
 * Sample data changes shape on the way: sampleRows folds wood name, grid and failure patterns into
 * rows of RESULT, and LoadBendingTestData takes them apart again, so the two must agree on column
 * positions. Results travel separately, one row per beam, through kResultRow. EnsureBendingTables
 * has to run first on a project that lacks the tables.
 */
#include "programs/ospheld/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "frame/project/sampletables.h"

namespace gv {

namespace {

QList<TableColumn> columns(const QStringList &names, int width = kBendingValueWidth)
{
    return sameWidthColumns(names, width);
}

// Positions matter here: result_name is column 0, the sample grid's columns follow from 1, and
// result_fail is column 10. sampleRows, LoadBendingTestData and ospheldStoredPlaces use these
// numbers directly, so a column inserted in the middle shifts all three.
const ProjectTable kSampleTable{.name = QStringLiteral("RESULT"),
                                .key = QStringLiteral("result_no"),
                                .columns =
                                    [] {
                                        QList<TableColumn> c =
                                            columns({QStringLiteral("result_name"), QStringLiteral("result_specimen"),
                                                     QStringLiteral("result_width"), QStringLiteral("result_depth"),
                                                     QStringLiteral("result_length"), QStringLiteral("result_area"),
                                                     QStringLiteral("result_wbefore"), QStringLiteral("result_wafter"),
                                                     QStringLiteral("result_mload"), QStringLiteral("result_mdefl")});
                                        // Appended apart from the others because a failure pattern
                                        // may take 25 characters where the rest take 10.
                                        c << TableColumn{QStringLiteral("result_fail"), kBendingFailureWidth};
                                        return c;
                                    }(),
                                .seededRows = kBendingSpecimens,
                                .shownRows = kBendingSpecimens};

const ProjectTable kReadingTable = deformationReadingsTable(kBendingSeededReadings);

// Thirteen columns in the order of kResultCaptions. BendingResults::values() gives a plain list
// without names, so its order has to match as well.
const ProjectTable kResultTable{
    .name = QStringLiteral("RESULT2"),
    .key = QStringLiteral("result_no"),
    .columns =
        [] {
            QList<TableColumn> c = columns(
                {QStringLiteral("result_strpl"), QStringLiteral("result_rupture"), QStringLiteral("result_elastic"),
                 QStringLiteral("result_resilience"), QStringLiteral("result_shear"), QStringLiteral("result_work"),
                 QStringLiteral("result_moisture"), QStringLiteral("result_loadpl"), QStringLiteral("result_defpl")});
            // The line's values get 15 characters: 1234567890.123 has 14 and would not fit the 10
            // of the columns before.
            c << columns({QStringLiteral("result_a"), QStringLiteral("result_b"), QStringLiteral("result_x1"),
                          QStringLiteral("result_x2")},
                         kBendingLineWidth);
            return c;
        }(),
    .seededRows = kBendingSpecimens,
    .shownRows = kBendingSpecimens};

// The grid shows the load and three deflections; the three spare columns of the table keep their seeds.
const GridLayout kReadingsLayout{false, 0, {0, 1, 2, 3, -1, -1, -1}};

// The save's refusals put a column's caption in quotes themselves.
const QStringList kSampleCaptions{
    QStringLiteral("Name of Wood"),      QStringLiteral("Specimen"),          QStringLiteral("Width(cm)"),
    QStringLiteral("Depth(cm)"),         QStringLiteral("Length(cm)"),        QStringLiteral("Area (cm^2)"),
    QStringLiteral("Weight (g) Before"), QStringLiteral("Weight (g) After"),  QStringLiteral("Max. Load (kg)"),
    QStringLiteral("Max. Def. (cm)"),    QStringLiteral("Pattern of Failure")};

// One caption for each of the four columns that kReadingsLayout maps to the grid, in the same
// order.
const QStringList kReadingCaptions{QStringLiteral("Load (kg)"), QStringLiteral("Center Deformation No.1"),
                                   QStringLiteral("Center Deformation No.2"),
                                   QStringLiteral("Center Deformation No.3")};

// Box names carry their own quotes here, while the last four are phrases that read without them.
const QStringList kResultCaptions{
    QStringLiteral("\"Bending Stress at P.L.\""),  QStringLiteral("\"Modulus of Rupture\""),
    QStringLiteral("\"Modulus of Elasticity\""),   QStringLiteral("\"Modulus of Resilience\""),
    QStringLiteral("\"Maximum Shearing Stress\""), QStringLiteral("\"Avg.Total Work to Ult. Load\""),
    QStringLiteral("\"Moisture Content\""),        QStringLiteral("\"Load at P.L.\""),
    QStringLiteral("\"Deformation at P.L.\""),     QStringLiteral("the marked line (A)"),
    QStringLiteral("the marked line (B)"),         QStringLiteral("the marked line (X1)"),
    QStringLiteral("the marked line (X2)")};

// Builds the rows of RESULT from the form's three separate pieces. Each grid column moves one to
// the right to make room for the name: cell (1, 2), the second beam's depth, lands in column 3,
// result_depth.
TextTable sampleRows(const BendingTestData &data)
{
    TextTable rows(kBendingSpecimens, 11);
    for (int i = 0; i < kBendingSpecimens; ++i) {
        rows.setCell(i, 0, data.woodName);
        for (int c = 0; c < kBendingSampleCols; ++c)
            rows.setCell(i, c + 1, data.sample.cell(i, c));
        // value() gives an empty text when the list has fewer patterns than there are beams, where
        // plain indexing would run past its end.
        rows.setCell(i, 10, data.failure.value(i));
    }
    return rows;
}

const SpecimenResultRow kResultRow{&kResultTable, kResultCaptions};

// Objects at namespace scope in one file are initialised from top to bottom, so this stays below
// the captions, layout and result row it is built from.
const SpecimenTestTables kTables{.head = HeadLayout::MaterialHeadLayout,
                                 .sample = &kSampleTable,
                                 .readings = &kReadingTable,
                                 .result = kResultRow,
                                 .sampleCaptions = kSampleCaptions,
                                 .readingCaptions = kReadingCaptions,
                                 .readingsLayout = kReadingsLayout,
                                 .specimens = kBendingSpecimens,
                                 .noun = QStringLiteral("beams"),
                                 .readingCols = kBendingReadingCols,
                                 .seededReadingCols = kBendingStoredReadingCols};

} // namespace

// Column 0, the specimen number, gets 0 like a column outside the grid; LoadBendingTestData does
// not read it back either. The row plays no part, as the width belongs to the column.
int bendingSampleCellWidth(int, int col)
{
    return col >= 1 && col < kBendingSampleCols ? kBendingValueWidth : 0;
}

// Unlike the sample grid, column 0 counts here, since it holds the load.
int bendingReadingCellWidth(int, int col)
{
    return col >= 0 && col < kBendingReadingCols ? kBendingValueWidth : 0;
}

// Taken from kTables, so the tables created are the same ones that are loaded and saved.
QList<ProjectTable> ospheldProjectTables()
{
    return {*kTables.sample, *kTables.readings, *kTables.result.table};
}

bool EnsureBendingTables(Database &db)
{
    return ensureTables(db, ospheldProjectTables());
}

// Readings go straight into data, while the sample rows arrive in a local table and are then split
// up. Beams for which no row arrives keep what data held before.
QStringList LoadBendingTestData(Database &db, BendingTestData &data)
{
    TextTable rows;
    const QStringList problems = loadSpecimenTest(db, kTables, rows, data.readings);
    for (int i = 0; i < rows.rows(); ++i) {
        // Every row holds the same name; the last one read stays.
        data.woodName = rows.cell(i, 0);
        // Starts at 1, so the stored specimen number is skipped and the grid keeps its own. Grid
        // column c comes from table column c + 1, the reverse of sampleRows.
        for (int c = 1; c < kBendingSampleCols; ++c)
            data.sample.setCell(i, c, rows.cell(i, c + 1));
        // Writes into an existing entry, so failure must already hold one for each row loaded.
        data.failure[i] = rows.cell(i, 10);
    }
    return problems;
}

std::optional<BendingResults> LoadBendingResults(Database &db, int specimen)
{
    return loadSpecimenResultsAs<BendingResults>(db, kResultRow, specimen);
}

// Passes the values on as they are; the trimming of outer blanks is done in SaveBendingTestData.
bool StoreBendingResults(Database &db, int specimen, const BendingResults &results)
{
    return storeSpecimenResults(db, kResultRow, specimen, results.values());
}

bool SaveBendingTestData(Database &db, const ProjectHeaderRecord &general, const BendingTestData &data,
                         const QList<BendingResults> &results)
{
    // A result is stored without outer blanks, so one left blank is one empty text whichever way the form blanked it.
    QList<QStringList> rows;
    // Works on copies, so the caller's results keep their blanks. A seeded value of three blanks
    // goes on as an empty text, and widths are checked on the trimmed text.
    for (const BendingResults &r : results) {
        QStringList values = r.values();
        for (QString &v : values)
            v = v.trimmed();
        rows << values;
    }
    return saveSpecimenTest(db, kTables, general, sampleRows(data), data.readings, rows);
}

// The limit follows from the width of the key column, as each reading is stored under its own
// number.
int bendingMaxReadings()
{
    return maxKeyedRows(kReadingTable);
}

StoredPlaces ospheldStoredPlaces()
{
    // Beam i is row i of MSHSdata and of RESULT, grid column c in table column c + 1 (see sampleRows); the wood's
    // name fills every row, the first one's checked, and each beam's pattern of failure the last column of its row.
    QList<int> cells{-1};
    // The list is indexed by table column and gives the grid column, with -1 for the name in front
    // and the failure pattern at the end, which are not in the grid.
    cells << cellRange(0, kBendingSampleCols) << -1;
    StoredPlaces places{
        .grids = {{QStringLiteral("MSHSdata"), kSampleTable, GridLayout{false, 0, cells}, kBendingSpecimens},
                  {QStringLiteral("MSHOspheld"), kReadingTable, kReadingsLayout}},
        .boxes = {storedBox(QStringLiteral("txtNamewood"), kSampleTable, 0)},
        .copies = {{kSampleTable.name + u'.' + kSampleTable.columns[0].name,
                    kSampleTable.name + u'.' + kSampleTable.columns[0].name, 0}}};
    // The boxes are numbered from 0 like the rows: cboFailure0 belongs to column 10 of the first
    // beam's row.
    for (int n = 0; n < kBendingSpecimens; ++n)
        places.boxes << storedBox(QStringLiteral("cboFailure%1").arg(n), kSampleTable, 10, n);
    return places;
}

} // namespace gv
