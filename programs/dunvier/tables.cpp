#include "programs/dunvier/tables.h"

#include "frame/gridtable.h"
#include "frame/projecttables.h"
#include "frame/sampletables.h"

namespace gv {

namespace {

QList<TableColumn> columns(const QStringList &names, int width = 10)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, width};
    return list;
}

const ProjectTable kSampleTable{
    .name = QStringLiteral("RESULT"),
    .key = QStringLiteral("result_no"),
    .columns = columns({QStringLiteral("result_name"), QStringLiteral("result_thick"), QStringLiteral("result_width"),
                        QStringLiteral("result_weight"), QStringLiteral("result_plated"), QStringLiteral("result_bolt"),
                        QStringLiteral("result_hole"), QStringLiteral("result_pmax")}),
    .seededRows = kJointSpecimens,
    .shownRows = kJointSpecimens};

const ProjectTable kReadingTable{
    .name = QStringLiteral("RESULT1"),
    .key = QStringLiteral("result_no"),
    .columns = columns({QStringLiteral("result_load"), QStringLiteral("result_deform1"),
                        QStringLiteral("result_deform2"), QStringLiteral("result_deform3"),
                        QStringLiteral("result_deform4"), QStringLiteral("result_deform5"),
                        QStringLiteral("result_deform6")}),
    .seededRows = kJointSeededReadings,
    .endColumns = {QStringLiteral("result_load")}};

const ProjectTable kResultTable{
    .name = QStringLiteral("RESULT2"),
    .key = QStringLiteral("result_no"),
    .columns = [] {
        QList<TableColumn> c = columns({QStringLiteral("result_bearingpl"), QStringLiteral("result_maxload"),
                                        QStringLiteral("result_loadpl"), QStringLiteral("result_defpl"),
                                        QStringLiteral("result_ultimate")});
        c << columns({QStringLiteral("result_a"), QStringLiteral("result_b"), QStringLiteral("result_x1"),
                      QStringLiteral("result_x2")},
                     kJointLineWidth);
        return c;
    }(),
    .seededRows = kJointSpecimens,
    .shownRows = kJointSpecimens};

// The grid shows the load and three deformations; the three spare deformation columns keep their seeds.
const GridLayout kReadingsLayout{false, 0, {0, 1, 2, 3, -1, -1, -1}};

const QStringList kSampleCaptions{
    QStringLiteral("Type of Wood"),
    QStringLiteral("Thickness of Specimen (inch)"),
    QStringLiteral("Width of Specimen (inch)"),
    QStringLiteral("Weight of Specimen (g)"),
    QStringLiteral("Thickness of Splice Plated (inch)"),
    QStringLiteral("Diameter of Bolt (inch)"),
    QStringLiteral("Diameter of Bolt Hole (inch)"),
    QStringLiteral("Ultimate Load (kg)")};

const QStringList kReadingCaptions{QStringLiteral("Load (kg)"), QStringLiteral("Deformation (mm) No.1"),
                                   QStringLiteral("Deformation (mm) No.2"), QStringLiteral("Deformation (mm) No.3")};

const QStringList kResultCaptions{
    QStringLiteral("\"Bearing Stress at P.L.\""),
    QStringLiteral("\"Max. Load Observed at a Total Slip 15 mm\""),
    QStringLiteral("\"Load at P.L.\""),
    QStringLiteral("\"Deformation at P.L.\""),
    QStringLiteral("\"Ultimate Load\""),
    QStringLiteral("the marked line (A)"),
    QStringLiteral("the marked line (B)"),
    QStringLiteral("the marked line (X1)"),
    QStringLiteral("the marked line (X2)")};

TextTable sampleRows(const JointTestData &data)
{
    TextTable rows(kJointSpecimens, 8);
    for (int n = 1; n <= kJointSpecimens; ++n) {
        for (int r = kWoodRow; r <= kHoleRow; ++r)
            rows.setCell(n - 1, r - 1, data.sample.cell(r, n));
        rows.setCell(n - 1, 7, data.pmax.value(n - 1));
    }
    return rows;
}

TextTable readingRows(const JointTestData &data)
{
    TextTable rows = rowsFromGrid(data.readings, kReadingsLayout);
    for (int i = 0; i < rows.rows(); ++i)
        for (int c = 4; c < rows.cols(); ++c)
            rows.setCell(i, c, kBlankSeed);
    return rows;
}

const SpecimenResultRow kResultRow{&kResultTable, kResultCaptions};

} // namespace

int jointSampleCellWidth(int row, int col)
{
    return row >= kWoodRow && row <= kHoleRow && col >= 1 && col <= kJointSpecimens ? 10 : 0;
}

int jointReadingCellWidth(int, int col) { return col >= 0 && col < kJointReadingCols ? 10 : 0; }

bool EnsureJointTables(Database &db) { return ensureTables(db, {kSampleTable, kReadingTable, kResultTable}); }

QStringList LoadJointTestData(Database &db, JointTestData &data)
{
    QStringList problems;
    const TextTable rows = loadSpecimenSamples(db, kSampleTable, QStringLiteral("Sample Data"), kJointSpecimens,
                                               QStringLiteral("specimens"), problems);
    for (int i = 0; i < rows.rows(); ++i) {
        for (int r = kWoodRow; r <= kHoleRow; ++r)
            data.sample.setCell(r, i + 1, rows.cell(i, r - 1));
        data.pmax[i] = rows.cell(i, 7);
    }
    problems << loadSpecimenReadings(db, kReadingTable, kReadingsLayout, kJointReadingCols, kJointReadingCols,
                                     QStringLiteral("Data Monitor"), data.readings);
    return problems;
}

std::optional<JointResults> LoadJointResults(Database &db, int specimen)
{
    if (const auto values = loadSpecimenResults(db, kResultRow, specimen))
        return JointResults::fromValues(*values);
    return std::nullopt;
}

bool StoreJointResults(Database &db, int specimen, const JointResults &results)
{
    return storeSpecimenResults(db, kResultRow, specimen, results.values());
}

bool SaveJointTestData(Database &db, const ProjectHeaderRecord &general, const JointTestData &data, int specimen,
                       const JointResults &results)
{
    return saveSpecimenTest(db, HeadLayout::MaterialHeadLayout, general,
                            {&kSampleTable, sampleRows(data), kSampleCaptions},
                            {&kReadingTable, readingRows(data), kReadingCaptions}, kResultRow, specimen,
                            results.values());
}

} // namespace gv
