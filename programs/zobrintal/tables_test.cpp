// The DATA table: seeding 50 rows keyed " 1" .. " 50", a save-load round trip of every general-data box and of
// texts the old statements broke on, and a short table loaded into 30 rows and saved whole.
#include "programs/zobrintal/tables.h"

#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Starts each test with DATA already created and seeded; an ASSERT that fails in SetUp keeps the
// test body from running.
class ProbingTablesTest : public ProgramTablesTest {
protected:
    ProbingTablesTest() : ProgramTablesTest(QStringLiteral("ZOBRINTAL_T1.mdb")) {}
    void SetUp() override
    {
        ProgramTablesTest::SetUp();
        ASSERT_TRUE(EnsureProbingTables(db)) << db.lastError().toStdString();
    }
    // A general-data record with only the date set, for tests that look at DATA rather than HEAD.
    static ProjectHeaderRecord dated()
    {
        ProjectHeaderRecord general;
        general.setValue(QStringLiteral("project_date"), QStringLiteral("01/02/2024"));
        return general;
    }
    ProbingData reload()
    {
        ProbingData d;
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. An empty string is
        // the loader's success value.
        EXPECT_EQ(LoadProbingData(db, d), QString());
        return d;
    }
};

TEST_F(ProbingTablesTest, FirstOpenSeedsFiftyRowsWithBlanks)
{
    EXPECT_EQ(db.tableColumns(QStringLiteral("DATA")), QStringList({"data_no", "data_blow", "data_soil"}));
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "50");
    // Keys are one space and the row number, not padded to equal width: " 1" but " 50".
    EXPECT_EQ(value("SELECT data_no FROM DATA WHERE rowid = 1"), " 1");
    EXPECT_EQ(value("SELECT data_no FROM DATA WHERE rowid = 50"), " 50");
    EXPECT_EQ(value("SELECT data_soil FROM DATA WHERE data_no = ' 7'"), "   ");
    const ProbingData d = reload();
    ASSERT_EQ(d.rows(), 30);
    EXPECT_EQ(d.cell(29, kProbingCountCol), "   ");
    // A second open inserts nothing.
    ASSERT_TRUE(EnsureProbingTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "50");
}

TEST_F(ProbingTablesTest, SaveLoadKeepsEveryBoxAndText)
{
    ProbingData d = reload();
    // Only the first and last of the 30 rows are edited, so a row loop that stops short at either
    // end would show. The apostrophe and the Thai text check that such characters come back
    // unchanged.
    d.setCell(0, kProbingCountCol, QStringLiteral("0"));
    d.setCell(0, kProbingSoilCol, QStringLiteral("Clay, l'argile"));
    d.setCell(29, kProbingCountCol, QStringLiteral("12.5"));
    d.setCell(29, kProbingSoilCol, QString::fromUtf8("ทรายแน่น, dense sand"));
    ProjectHeaderRecord general;
    const char *columns[] = {"project_name",  "project_location", "project_soil",   "project_test",
                             "project_check", "project_sample",   "project_boring", "project_depth"};
    // mid(8) drops the eight characters of "project_", so project_name holds "name 'x'". Each
    // column gets a different text, which would expose two boxes swapped.
    for (const char *c : columns)
        general.setValue(QString::fromLatin1(c), QStringLiteral("%1 'x'").arg(QString::fromLatin1(c).mid(8)));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("05/11/2026"));
    ASSERT_TRUE(SaveProbingData(db, general, d)) << db.lastError().toStdString();
    EXPECT_EQ(reload(), d);
    for (const char *c : columns)
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM HEAD").arg(QString::fromLatin1(c))),
                  QStringLiteral("%1 'x'").arg(QString::fromLatin1(c).mid(8)))
            << c;
    EXPECT_EQ(value("SELECT project_date FROM HEAD"), "05/11/2026");
    // Rows " 31" .. " 50" keep their seeds.
    EXPECT_EQ(value("SELECT count(*) FROM DATA WHERE rowid > 30 AND data_blow = '   '"), "20");
}

TEST_F(ProbingTablesTest, AShortTableLoadsIntoThirtyRowsAndSavesThemAll)
{
    // Rowids 21 to 50 go, leaving keys " 1" to " 20". The mark on the last one must show at index
    // 19, and index 20 is the first blank.
    ASSERT_TRUE(db.exec("DELETE FROM DATA WHERE rowid > 20"));
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_blow = '7' WHERE data_no = ' 20'"));
    ProbingData d = reload();
    ASSERT_EQ(d.rows(), 30);
    EXPECT_EQ(d.cell(19, kProbingCountCol), "7");
    EXPECT_EQ(d.cell(20, kProbingCountCol).trimmed(), "");
    d.setCell(29, kProbingCountCol, QStringLiteral("40"));
    ASSERT_TRUE(SaveProbingData(db, dated(), d)) << db.lastError().toStdString();
    // The 20 rows left plus the 10 that the save adds.
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "30");
    EXPECT_EQ(value("SELECT data_blow FROM DATA WHERE data_no = ' 30'"), "40");
    EXPECT_EQ(reload(), d);
}

TEST_F(ProbingTablesTest, ATooWideCountIsRefusedAndNothingIsWritten)
{
    ProbingData d = reload();
    d.setCell(0, kProbingSoilCol, QStringLiteral("Clay"));
    // Eleven characters against a width of 10, in row index 3, hence layer 4. The soil text in row
    // 0 is valid and comes earlier, so finding its seed unchanged shows that the refusal left no
    // partial write.
    d.setCell(3, kProbingCountCol, QStringLiteral("12345678901"));
    EXPECT_FALSE(SaveProbingData(db, dated(), d));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("Layer 4"))) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT data_soil FROM DATA WHERE data_no = ' 1'"), "   ");
}

} // namespace
} // namespace gv
