// The direct shear tables: creation and seeding, loading to the first blank displacement, and saving as one
// transaction.
#include "programs/vornash/tables.h"

#include "programs/checks/programtesting.h"
#include "platform/textnum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Every test starts from a fresh project file that has its header row but none of the three shear
// tables, so a test calls EnsureShearTables itself before it touches them.
class ShearTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("DIRECT_T1.mdb"));
        HeaderBoxes boxes;
        // The name AFailedSaveWritesNothing expects to find again after each refused save.
        boxes.project = QStringLiteral("P");
        boxes.date = QStringLiteral("01/02/2024");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a project
        // that was not created or opened.
        ASSERT_TRUE(makeHeaderedProject(path, boxes));
        ASSERT_TRUE(db.open(path));
    }
    // Returns the first value of the first row as an integer. A query that fails gives -1, which
    // no expected count can equal, so an error is never taken for an empty table.
    int count(const QString &sql)
    {
        const auto rows = db.query(sql);
        return rows ? int(Val(rows->values[0][0])) : -1;
    }
    // Stores horizontal displacements (and a ring reading) into the first PENETRATION rows.
    void storeDisplacements(const QStringList &values)
    {
        // The key must go through Str, which puts a blank where the sign would stand: " 1" is what
        // the table holds. A plain "1" would match no row, and an UPDATE that matches nothing is
        // no error.
        for (int i = 0; i < values.size(); ++i)
            ASSERT_TRUE(
                db.exec(QStringLiteral("UPDATE PENETRATION SET sdata_hdisp = ?, sdata_load2 = ? WHERE sdata_no = ?"),
                        {values[i], QStringLiteral("r%1").arg(i + 1), Str(i + 1)}));
    }
    // A full test: every typed and computed cell holds a distinct text; `readings` reading rows.
    static ShearTestData fullData(int readings)
    {
        // Each cell's text is built from its own row and column, so a value saved to or loaded
        // from the wrong place shows up in a comparison. The reading in row 4, column 0 is "4.0",
        // for example.
        ShearTestData d;
        // The apostrophe would end a quoted SQL literal early if the value were pasted into the
        // statement.
        d.ringNumber = QStringLiteral("PR-7'");
        d.ringConstant = QStringLiteral("0.35");
        d.type = ShearTestType::CU;
        for (int r = 0; r < kShearSampleRows; ++r)
            for (int c : {1, 3, 4, 5})
                d.sample.setCell(r, c, QStringLiteral("s%1.%2").arg(r).arg(c));
        d.sample.setCell(0, 3, QStringLiteral("can 'A'"));
        // With 103 readings the grid has 105 rows: two of headings, then rows 2 to 104, saved
        // under keys 1 to 103.
        d.readings.setRows(kShearFirstReadingRow + readings);
        for (int r = kShearFirstReadingRow; r < d.readings.rows(); ++r)
            for (int c = 0; c < kShearReadingCols; ++c)
                d.readings.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        return d;
    }

    QTemporaryDir dir;
    QString path;
    Database db;
};

TEST_F(ShearTablesTest, FirstOpenCreatesAndSeedsEachTableOnce)
{
    ASSERT_TRUE(EnsureShearTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM SPECIMEN WHERE prov_k = '   ' AND sdata_dden = '   '")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM SPECIMEN1 WHERE sdata_awc = '   '")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PENETRATION WHERE sdata_stress3 = '   '")), 100);
    // The keys are text, so sorting by sdata_no would put " 10" and " 100" before " 2"; rowid
    // gives the order of insertion.
    const auto keys = db.query(QStringLiteral("SELECT sdata_no FROM PENETRATION ORDER BY rowid"));
    EXPECT_EQ(keys->values[0][0], " 1");
    EXPECT_EQ(keys->values[99][0], " 100");
    EXPECT_EQ(db.query(QStringLiteral("SELECT sdata_no FROM SPECIMEN1 ORDER BY rowid"))->values[2][0], " 3");

    // Seeding again would give 200 rows here.
    ASSERT_TRUE(EnsureShearTables(db));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PENETRATION")), 100);

    ShearTestData data;
    ASSERT_TRUE(LoadShearTestData(db, data));
    EXPECT_EQ(data.ringConstant, "   ");
    EXPECT_EQ(data.type, ShearTestType::None);
    EXPECT_EQ(data.sample.cell(9, 5), "   ");
    EXPECT_EQ(data.readings.rows(), 3); // only the empty first reading row
}

TEST_F(ShearTablesTest, OnlyTheMissingTableIsCreated)
{
    ASSERT_TRUE(EnsureShearTables(db));
    // The marker tells a table left alone from one dropped and seeded anew, which the row count of
    // 1 would not.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SPECIMEN SET prov_no = 'kept'")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE SPECIMEN1")));
    ASSERT_TRUE(EnsureShearTables(db));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM SPECIMEN1")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM SPECIMEN")), 1);
    EXPECT_EQ(db.query(QStringLiteral("SELECT prov_no FROM SPECIMEN"))->values[0][0], "kept");
}

TEST_F(ShearTablesTest, LoadEndsAtABlankDisplacementNotAtZero)
{
    ASSERT_TRUE(EnsureShearTables(db));
    // The 0 must count as a reading although it is numerically what a blank reads as. The blank
    // fourth value ends the load, so the 50 behind it stays out and the grid has 2 + 3 = 5 rows.
    storeDisplacements({"10", "0", "-5", "   ", "50"});
    // Two leading blanks instead of the one a save writes: the type must still be recognised as
    // CU.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SPECIMEN SET sdata_test = '  2', prov_k = '0.35'")));
    ShearTestData data;
    ASSERT_TRUE(LoadShearTestData(db, data));
    EXPECT_EQ(data.type, ShearTestType::CU);
    EXPECT_EQ(data.ringConstant, "0.35");
    ASSERT_EQ(data.readings.rows(), 5);
    EXPECT_EQ(data.readings.cell(2, 0), "10");
    EXPECT_EQ(data.readings.cell(3, 0), "0");
    EXPECT_EQ(data.readings.cell(4, 0), "-5");
    // Grid column 5 comes from sdata_load2, and row 4 is the third reading, hence "r3".
    EXPECT_EQ(data.readings.cell(4, 5), "r3");
}

TEST_F(ShearTablesTest, AllHundredReadingsAreShown)
{
    ASSERT_TRUE(EnsureShearTables(db));
    QStringList all;
    for (int i = 1; i <= 100; ++i)
        all << QString::number(10 * i);
    // No blank displacement is left to stop the load, so it has to end with the last stored row:
    // 100 readings and 2 heading rows make 102.
    storeDisplacements(all);
    ShearTestData data;
    ASSERT_TRUE(LoadShearTestData(db, data));
    ASSERT_EQ(data.readings.rows(), 102);
    EXPECT_EQ(data.readings.cell(101, 0), "1000");
    EXPECT_EQ(data.readings.cell(101, 5), "r100");
}

TEST_F(ShearTablesTest, SaveLoadRoundTripKeepsEveryReadingAndApostrophes)
{
    ASSERT_TRUE(EnsureShearTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil's dam"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    const ShearTestData saved = fullData(103); // three readings beyond the seeded rows
    ASSERT_TRUE(SaveShearTestData(db, general, saved)) << db.lastError().toStdString();
    // Keys 101 to 103 exist by now and must be updated; adding them again would give 106 rows.
    ASSERT_TRUE(SaveShearTestData(db, general, saved)); // a second save changes nothing
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PENETRATION")), 103);
    EXPECT_EQ(db.query(QStringLiteral("SELECT sdata_test FROM SPECIMEN"))->values[0][0], " 2");

    ShearTestData loaded;
    ASSERT_TRUE(LoadShearTestData(db, loaded));
    EXPECT_EQ(loaded.ringNumber, "PR-7'");
    EXPECT_EQ(loaded.type, ShearTestType::CU);
    for (int r = 0; r < kShearSampleRows; ++r)
        for (int c : {1, 3, 4, 5})
            EXPECT_EQ(loaded.sample.cell(r, c), saved.sample.cell(r, c)) << r << "," << c;
    // Must hold before the cells are compared, since the loop takes its row limit from the saved
    // grid.
    ASSERT_EQ(loaded.readings.rows(), saved.readings.rows());
    for (int r = kShearFirstReadingRow; r < saved.readings.rows(); ++r)
        for (int c = 0; c < kShearReadingCols; ++c)
            ASSERT_EQ(loaded.readings.cell(r, c), saved.readings.cell(r, c)) << r << "," << c;
    const auto head = readHeader(db);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), "O'Neil's dam");
}

TEST_F(ShearTablesTest, AFailedSaveWritesNothing)
{
    ASSERT_TRUE(EnsureShearTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    ShearTestData wide = fullData(5); // a typed reading wider than its text(10) column
    // Grid row 6 is reading 5, because readings count from 1 at row 2.
    wide.readings.setCell(6, 6, QStringLiteral("longer than ten"));
    ShearTestData middle = fullData(5); // a displacement cleared between readings
    // Blanks alone count as an empty displacement. Row 4 is reading 3, and rows 5 and 6 are still
    // filled after it.
    middle.readings.setCell(4, 0, QStringLiteral("  "));
    ShearTestData specimen = fullData(5);
    specimen.sample.setCell(4, 4, QStringLiteral("12345678901"));
    ShearTestData ring = fullData(5);
    ring.ringConstant = QStringLiteral("0.35000000001");
    // Each refusal names the page, the reading, specimen or box, and the heading or caption the user sees.
    const struct {
        const ShearTestData &data;
        const char *message;
    } cases[] = {
        {wide, "Reading 5 on \"Penetration\": \"Proving Ring Reading (Div), Sample No. 3\" holds 15 characters, but "
               "at most 10 fit. Nothing was saved."},
        {middle, "Reading 3 on \"Penetration\" is empty but later rows are filled: fill in its \"Horizontal "
                 "Displacement (x 0.01mm)\" or clear the rows after it. Nothing was saved."},
        {specimen, "Specimen 2 of \"Sample Data\": \"Normal load\" holds 11 characters, but at most 10 fit. Nothing "
                   "was saved."},
        {ring, "\"Specimen Data\": \"Proving Ring Constant(K)\" holds 13 characters, but at most 10 fit. Nothing was "
               "saved."},
    };
    // All cases share one database. Each must leave the header, the readings and the specimen data
    // as they were seeded, so the checks hold for every case in turn.
    for (const auto &c : cases) {
        EXPECT_FALSE(SaveShearTestData(db, general, c.data));
        EXPECT_EQ(db.lastError(), QString::fromLatin1(c.message));
        EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), "P");
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PENETRATION WHERE sdata_hdisp = '   '")), 100);
        EXPECT_EQ(db.query(QStringLiteral("SELECT prov_k FROM SPECIMEN"))->values[0][0], "   ");
    }
    // Refusals are reported through lastError() alone, so the note expected further down can only
    // come from the save that succeeds.
    EXPECT_TRUE(db.takeNotes().isEmpty());

    // A worked-out stress as wide goes in blank and is said; the readings typed beside it are saved.
    ShearTestData stress = fullData(5);
    // The same text in the same row as in the refused case, but in column 12, a computed one: the
    // save goes through and drops only this value.
    stress.readings.setCell(6, 12, QStringLiteral("longer than ten"));
    ASSERT_TRUE(SaveShearTestData(db, general, stress)) << db.lastError().toStdString();
    // The fifth row by rowid is key 5, grid row 6. The dropped stress is stored as an empty text,
    // not as the three blanks of a seeded row.
    EXPECT_EQ(db.query(QStringLiteral("SELECT sdata_load3, sdata_stress3 FROM PENETRATION ORDER BY rowid"))->values[4],
              (QStringList{stress.readings.cell(6, 6), QString()}));
    EXPECT_EQ(db.takeNotes(), QStringList{QStringLiteral("Reading 5 on \"Penetration\": \"Shear Stress S = P/A "
                                                         "(kg/cm^2), Sample No. 3\" is too wide to be saved: left "
                                                         "blank.")});
}

TEST_F(ShearTablesTest, ASaveIntoAProjectWithoutHeaderRowStoresTheGeneralData)
{
    // With no row in HEAD an UPDATE alone would store nothing, so the save has to add the row; the
    // count at the end shows that it adds exactly one.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM HEAD")));
    ASSERT_TRUE(EnsureShearTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Dam"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("05/06/2027"));
    ASSERT_TRUE(SaveShearTestData(db, general, fullData(3))) << db.lastError().toStdString();
    const auto head = readHeader(db);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->value(QStringLiteral("project_name")), "Dam");
    EXPECT_EQ(head->value(QStringLiteral("project_date")), "05/06/2027");
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM HEAD")), 1);
}

} // namespace
} // namespace gv
