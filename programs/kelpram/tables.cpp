/*
 * Describes how the tension test is kept in the project database and moves it between there and
 * the form's data. SAMPLE and RESULT hold one row per specimen, while TEST holds one row per
 * reading. The sample grid has a column per specimen, so loading turns the SAMPLE rows into
 * columns and saving turns them back. The table definitions, captions and layouts are gathered in
 * kTables, which loading and saving both pass to the shared specimen routines. Values are matched
 * by position, so the order of columns, captions and value lists has to agree throughout.
 */
#include "programs/kelpram/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "frame/project/sampletables.h"
#include "programs/kelpram/calculation.h"

namespace gv {

namespace {

QList<TableColumn> columns(const QStringList &names, int width = 10)
{
    return sameWidthColumns(names, width);
}

// The first six columns follow the rows of the sample grid, and the last two hold the load boxes,
// ultimate before yield. Loading and saving list the two loads in this order; changing it in one
// place alone would swap them without an error.
const ProjectTable kSampleTable{
    .name = QStringLiteral("SAMPLE"),
    .key = QStringLiteral("sample_no"),
    .columns = columns({QStringLiteral("sample_width"), QStringLiteral("sample_thick"), QStringLiteral("sample_areab"),
                        QStringLiteral("sample_areaa"), QStringLiteral("sample_gauge"), QStringLiteral("sample_elong"),
                        QStringLiteral("sample_ultimate"), QStringLiteral("sample_yield")}),
    .seededRows = kTensionSpecimens,
    .shownRows = kTensionSpecimens};

// Stored projects keep grid columns 0 to 9 in this order, whatever the names of the columns say.
// The load and the deformations are typed; the stresses and strains after them are worked out.
const ProjectTable kTestTable{.name = QStringLiteral("TEST"),
                              .key = QStringLiteral("test_no"),
                              .columns =
                                  [] {
                                      QList<TableColumn> c =
                                          columns({QStringLiteral("test_load"), QStringLiteral("test_def1"),
                                                   QStringLiteral("test_def2"), QStringLiteral("test_def3"),
                                                   QStringLiteral("test_stress1"), QStringLiteral("test_stress2"),
                                                   QStringLiteral("test_stress3"), QStringLiteral("test_strain1"),
                                                   QStringLiteral("test_strain2"), QStringLiteral("test_strain3")});
                                      // Starts at 1 + 3 = 4, after the load and the three
                                      // deformations, so columns 4 to 9 are marked as computed.
                                      for (int i = 1 + kTensionSpecimens; i < c.size(); ++i)
                                          c[i].computed = true;
                                      return c;
                                  }(),
                              .seededRows = kSeededReadings,
                              .endColumns = {QStringLiteral("test_load")}};

// The column order has to be that of TensileResults::values(), which is stored by position. It
// differs from the order of the summary rows on the printed page, where the elongation and area
// reduction come before the modulus.
const ProjectTable kResultTable{.name = QStringLiteral("RESULT"),
                                .key = QStringLiteral("result_no"),
                                .columns =
                                    [] {
                                        QList<TableColumn> c = columns(
                                            {QStringLiteral("result_pl"), QStringLiteral("result_yield"),
                                             QStringLiteral("result_ultimate"), QStringLiteral("result_modulus"),
                                             QStringLiteral("result_elong"), QStringLiteral("result_reduction"),
                                             QStringLiteral("result_resilience"), QStringLiteral("result_loadpl"),
                                             QStringLiteral("result_defpl"), QStringLiteral("result_loady")});
                                        // The four reference line values get 15 characters instead
                                        // of the 10 of the other results.
                                        c << columns({QStringLiteral("result_a"), QStringLiteral("result_b"),
                                                      QStringLiteral("result_x1"), QStringLiteral("result_x2")},
                                                     15);
                                        return c;
                                    }(),
                                .seededRows = kTensionSpecimens,
                                .shownRows = kTensionSpecimens};

// Used both for loading and saving and for kelpramStoredPlaces, so the two agree on where a
// reading's cell is stored.
const GridLayout kReadingsLayout{false, 0, cellRange(0, kReadingCols)};

const QStringList kSampleCaptions{
    QStringLiteral("Width of Specimen (mm)"),  QStringLiteral("Thick of Specimen (mm)"),
    QStringLiteral("Area before Test (mm^2)"), QStringLiteral("Area after Test (mm^2)"),
    QStringLiteral("Gauge Length (mm)"),       QStringLiteral("Elongation after Test (mm)"),
    QStringLiteral("Ultimate Load(kg)"),       QStringLiteral("Yield Load(kg)")};

// These give the real meaning of the grid columns, where each specimen's stress and strain stand
// side by side. The names in TEST differ from it: column 5 is the strain of specimen 1 but is
// stored in test_stress2, and column 7 is the strain of specimen 2 but is stored in test_strain1.
const QStringList kReadingCaptions{QStringLiteral("Load (kg)"),
                                   QStringLiteral("Deformation (mm) No.1"),
                                   QStringLiteral("Deformation (mm) No.2"),
                                   QStringLiteral("Deformation (mm) No.3"),
                                   QStringLiteral("No.1 Stress(ksc)"),
                                   QStringLiteral("No.1 Strain"),
                                   QStringLiteral("No.2 Stress(ksc)"),
                                   QStringLiteral("No.2 Strain"),
                                   QStringLiteral("No.3 Stress(ksc)"),
                                   QStringLiteral("No.3 Strain")};

// One caption for each of the 14 columns of kResultTable, in the same order. A column added there
// needs its caption at the same place here.
const QStringList kResultCaptions{QStringLiteral("\"Proportional Limit Strength\""),
                                  QStringLiteral("\"Yield Strength\""),
                                  QStringLiteral("\"Ultimate Tensile Strength\""),
                                  QStringLiteral("\"Modulus of Elasticity\""),
                                  QStringLiteral("\"Percentage of Elongation\""),
                                  QStringLiteral("\"Percentage of Area Reduction\""),
                                  QStringLiteral("\"Modulus of Resilience\""),
                                  QStringLiteral("\"Load at P.L.\""),
                                  QStringLiteral("the strain at the proportional limit"),
                                  QStringLiteral("\"Load at Yield Point\""),
                                  QStringLiteral("the reference line (A)"),
                                  QStringLiteral("the reference line (B)"),
                                  QStringLiteral("the reference line (X1)"),
                                  QStringLiteral("the reference line (X2)")};

const SpecimenResultRow kResultRow{&kResultTable, kResultCaptions};

// Keep this below the objects it names: objects at namespace scope in one source file are
// initialised in the order they are defined.
const SpecimenTestTables kTables{.head = HeadLayout::WideMaterialHeadLayout,
                                 .sample = &kSampleTable,
                                 .readings = &kTestTable,
                                 .result = kResultRow,
                                 .sampleCaptions = kSampleCaptions,
                                 .readingCaptions = kReadingCaptions,
                                 .readingsLayout = kReadingsLayout,
                                 .specimens = kTensionSpecimens,
                                 .readingCols = kReadingCols,
                                 .seededReadingCols = kReadingCols};

} // namespace

// Gives 10, the width of the SAMPLE columns, for the cells from the width to the elongation of
// specimens 1 to 3, and 0 for any other cell. Column 0 and column 4 both give 0.
int sampleCellWidth(int row, int col)
{
    return row >= kWidthRow && row <= kElongRow && col >= 1 && col <= kTensionSpecimens ? 10 : 0;
}

// The row plays no part: every reading has the same ten columns, and the computed ones are as wide
// as the typed ones.
int readingCellWidth(int, int col)
{
    return col >= 0 && col < kReadingCols ? 10 : 0;
}

// Returns copies of the definitions kTables points to, so the tables that are created are the ones
// that are loaded and saved.
QList<ProjectTable> kelpramProjectTables()
{
    return {*kTables.sample, *kTables.readings, *kTables.result.table};
}

bool EnsureTensionTables(Database &db)
{
    return ensureTables(db, kelpramProjectTables());
}

// The readings go straight into `data`, while the SAMPLE rows pass through `rows` to be turned
// into the grid's columns and the two load lists. This second step runs even when problems were
// reported, so the caller gets whatever could be read together with the list of problems.
QStringList LoadTensionTestData(Database &db, TensionTestData &data)
{
    TextTable rows;
    const QStringList problems = loadSpecimenTest(db, kTables, rows, data.readings);
    // The width to the elongation, then the ultimate and the yield load.
    specimenColumnsFromRows(rows, data.sample, {&data.loadUltimate, &data.loadYield});
    return problems;
}

std::optional<TensileResults> LoadTensileResults(Database &db, int specimen)
{
    return loadSpecimenResultsAs<TensileResults>(db, kResultRow, specimen);
}

// Writes one specimen's results without touching the readings or the sample; SaveTensionTestData
// writes the results together with the rest of the test.
bool StoreTensileResults(Database &db, int specimen, const TensileResults &results)
{
    return storeSpecimenResults(db, kResultRow, specimen, results.values());
}

bool SaveTensionTestData(Database &db, const ProjectHeaderRecord &general, const TensionTestData &data,
                         const QList<TensileResults> &results)
{
    // The result rows keep the order of `results`, so the list must run from specimen 1 upwards.
    QList<QStringList> rows;
    for (const TensileResults &r : results)
        rows << r.values();
    // A stress or strain too wide for its column comes of the specimen's area or gauge length: it is named.
    const auto tooWide = [&data](int column, const QList<int> &at) {
        for (int n = 1; n <= kTensionSpecimens; ++n) {
            // Finds the specimen whose stress or strain column this is. Stress is load over area
            // and strain is deformation over gauge length, so the message names the area for the
            // one and the gauge length for the other.
            const bool stress = column == stressColumn(n);
            if (!stress && column != strainColumn(n))
                continue;
            // The four texts go in with a single arg() call, which replaces their markers in one
            // pass. With chained calls, a "%4" inside the cell's text would be taken for a marker.
            return QStringLiteral("Specimen No.%1: \"%2\" %3 makes the %4 of %5 too wide: left blank.")
                .arg(n)
                .arg(stress ? QStringLiteral("Area before Test") : QStringLiteral("Gauge Length"),
                     data.sample.cell(stress ? kAreaBeforeRow : kGaugeRow, n).trimmed(),
                     stress ? QStringLiteral("stresses") : QStringLiteral("strains"),
                     rowRuns(at, QStringLiteral("reading"), QStringLiteral("readings")));
        }
        // Reached for the load and deformation columns, which are typed and have no area or gauge
        // length to name as the cause.
        return QString();
    };
    return saveSpecimenTest(db, kTables, general,
                            specimenColumnRows(data.sample, kTensionSpecimens, {data.loadUltimate, data.loadYield}),
                            data.readings, rows, tooWide);
}

// The limit follows from the definition of the TEST table, not from the number of readings a page
// holds.
int tensionMaxReadings()
{
    return maxKeyedRows(kTestTable);
}

StoredPlaces kelpramStoredPlaces()
{
    // Specimen n is column n of MSHSdata and row n - 1 of SAMPLE, its ultimate and yield load boxes after the grid's
    // values (see specimenColumnRows).
    StoredPlaces places{.grids = {{QStringLiteral("MSHSdata"), kSampleTable,
                                   GridLayout{true, 1, cellRange(1, kSampleGridRows - 1)}, kTensionSpecimens},
                                  {QStringLiteral("MSHTension"), kTestTable, kReadingsLayout}}};
    // The boxes are tied to their columns by name, with the row counted from 0: txtLoady2 belongs
    // to sample_yield in row 1. In the box names "m" goes with the ultimate load and "y" with the
    // yield load.
    for (int n = 1; n <= kTensionSpecimens; ++n)
        places.boxes << storedBox(QStringLiteral("txtLoadm%1").arg(n), kSampleTable, QStringLiteral("sample_ultimate"),
                                  n - 1)
                     << storedBox(QStringLiteral("txtLoady%1").arg(n), kSampleTable, QStringLiteral("sample_yield"),
                                  n - 1);
    return places;
}

} // namespace gv
