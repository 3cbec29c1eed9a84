// The tension tables: seeding, loading in key order, saving as one transaction with the shown specimen's results.
#include "programs/kelpram/tables.h"

#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Each test starts from freshly seeded tables, with three blanks in every value, so an untouched
// cell can be told from a written one. Tests write through the save functions, then check through
// the loaders and also through plain SQL, since a save and a load that shared the same wrong
// column would still agree with each other.
class TensionTablesTest : public ProgramTablesTest {
protected:
    TensionTablesTest() : ProgramTablesTest(QStringLiteral("TENSIONS_T1.mdb"), HeadLayout::WideMaterialHeadLayout) {}
    void SetUp() override
    {
        // The base set-up runs first because seeding uses `db`. A failed assertion here stops the
        // test body from running.
        ProgramTablesTest::SetUp();
        ASSERT_TRUE(EnsureTensionTables(db)) << db.lastError().toStdString();
    }
    // Builds data whose texts tell their own position, so a swapped row, column or specimen shows
    // up in a comparison: reading row 0, column 5 holds "0:5".
    static TensionTestData readings(int count)
    {
        TensionTestData d;
        for (int n = 1; n <= kTensionSpecimens; ++n) {
            d.sample.setCell(kWidthRow, n, QStringLiteral("ก'%1").arg(n)); // Thai and an apostrophe
            for (int r = kThickRow; r <= kElongRow; ++r)
                d.sample.setCell(r, n, QStringLiteral("%1.%2").arg(r).arg(n));
            // The loads count specimens from 0 while the sample grid keeps specimen n in column n,
            // hence n - 1.
            d.loadYield[n - 1] = QStringLiteral("y%1").arg(n);
            d.loadUltimate[n - 1] = QStringLiteral("u%1").arg(n);
        }
        d.readings = TextTable(count, kReadingCols);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < kReadingCols; ++c)
                d.readings.setCell(i, c, QStringLiteral("%1:%2").arg(i).arg(c));
        return d;
    }
};

TEST_F(TensionTablesTest, NewProjectIsSeededAndLoadsOneBlankReading)
{
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TEST")), QStringLiteral("50"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM SAMPLE")), QStringLiteral("3"));
    // A key is the number behind one blank, not padded to a fixed width: " 50" here, ' 1' in the
    // queries below.
    EXPECT_EQ(value(QStringLiteral("SELECT test_no FROM TEST WHERE rowid = 50")), QStringLiteral(" 50"));
    // The key and the 14 values of a specimen's results.
    EXPECT_EQ(db.tableColumns(QStringLiteral("RESULT")).size(), 15);
    TensionTestData d;
    EXPECT_TRUE(LoadTensionTestData(db, d).isEmpty());
    EXPECT_EQ(d.readings.rows(), 1);
    EXPECT_EQ(d.readings.cell(0, 0), QStringLiteral("  "));
    EXPECT_EQ(d.sample.cell(kAreaBeforeRow, 2), QStringLiteral("   "));
    ASSERT_TRUE(LoadTensileResults(db, 3));
    EXPECT_FALSE(LoadTensileResults(db, 4));
}

TEST_F(TensionTablesTest, SixtyReadingsSaveAndLoadWithTheShownSpecimensResults)
{
    // Ten more than the 50 seeded rows, so the save has to add rows as well as fill them.
    const TensionTestData d = readings(60);
    TensileResults r;
    r.modulus = QStringLiteral("2040816.33");
    // Eleven characters, one more than the modulus may take, and it must still come back whole.
    r.x1 = QStringLiteral("0.000123456");
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("สะพาน O'Neil"));
    // Position in the list picks the specimen: the first gets its own stored row back, the second
    // gets `r`, and the third is not in the list.
    ASSERT_TRUE(SaveTensionTestData(db, general, d, (QList<TensileResults>{*LoadTensileResults(db, 1), r})))
        << db.lastError().toStdString();

    TensionTestData back;
    EXPECT_TRUE(LoadTensionTestData(db, back).isEmpty());
    ASSERT_EQ(back.readings.rows(), 60);
    // Rows 49 and 50 are the last seeded and the first added. Sorting the keys as text would put '
    // 10' before ' 2' and fail here.
    for (int i : {0, 49, 50, 59})
        for (int c = 0; c < kReadingCols; ++c)
            EXPECT_EQ(back.readings.cell(i, c), d.readings.cell(i, c)) << i << "," << c;
    // Grid columns keep the stored order: column 5 (strain of specimen 1) under test_stress2.
    EXPECT_EQ(value(QStringLiteral("SELECT test_stress2 FROM TEST WHERE test_no = ' 1'")), QStringLiteral("0:5"));
    EXPECT_EQ(back.sample.cell(kWidthRow, 3), QStringLiteral("ก'3"));
    EXPECT_EQ(back.loadUltimate[1], QStringLiteral("u2"));
    EXPECT_EQ(back.loadYield[2], QStringLiteral("y3"));
    EXPECT_EQ(LoadTensileResults(db, 2)->modulus, r.modulus);
    EXPECT_EQ(LoadTensileResults(db, 2)->x1, r.x1);
    EXPECT_EQ(LoadTensileResults(db, 1)->modulus, QStringLiteral("   ")); // the other specimens keep theirs
    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("สะพาน O'Neil"));

    // Fewer readings later: the rows past them are blank again and the load ends there.
    ASSERT_TRUE(SaveTensionTestData(db, general, readings(5), (QList<TensileResults>{*LoadTensileResults(db, 1), r})));
    // Loading stops at the first blank load, so a leftover sixth reading would make this longer
    // than 5 rows.
    TensionTestData shorter;
    LoadTensionTestData(db, shorter);
    EXPECT_EQ(shorter.readings.rows(), 5);
}

TEST_F(TensionTablesTest, RefusedSavesWriteNothing)
{
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    TensionTestData gap = readings(8);
    gap.readings.setCell(3, 0, QStringLiteral("  ")); // a blank load before further readings
    EXPECT_FALSE(SaveTensionTestData(db, general, gap, (QList<TensileResults>{TensileResults()})));
    // Messages count readings from 1, so grid row 3 is reading 4.
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("Reading 4"))) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("P"));
    EXPECT_EQ(value(QStringLiteral("SELECT test_load FROM TEST WHERE test_no = ' 1'")), QStringLiteral("   "));

    // Reading 100 needs a key wider than text(3).
    EXPECT_FALSE(SaveTensionTestData(db, general, readings(100), (QList<TensileResults>{TensileResults()})));
    // With its leading blank, 99 fills the three characters and 100 would take four.
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("100"))) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TEST")), QStringLiteral("50"));

    TensileResults wide;
    // Eleven characters against the ten allowed.
    wide.modulus = QStringLiteral("12345678901");
    EXPECT_FALSE(SaveTensionTestData(db, general, readings(3), (QList<TensileResults>{wide})));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("Modulus of Elasticity")));
    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("P"));
}

TEST_F(TensionTablesTest, StoringResultsWritesThatSpecimensRowAlone)
{
    // Two blanks differ from the seeded three, which lets the checks below tell the written row
    // from an untouched one.
    TensileResults blank = TensileResults::fromValues(QStringList(14, QStringLiteral("  ")));
    ASSERT_TRUE(StoreTensileResults(db, 3, blank));
    EXPECT_EQ(value(QStringLiteral("SELECT result_pl FROM RESULT WHERE result_no = ' 3'")), QStringLiteral("  "));
    EXPECT_EQ(value(QStringLiteral("SELECT result_pl FROM RESULT WHERE result_no = ' 1'")), QStringLiteral("   "));
}

} // namespace
} // namespace gv
