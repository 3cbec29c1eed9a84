// The wood bending tables: each created on its own, seeded, loaded in key order, saved as one transaction with the
// shown beam's results; refused saves write nothing.
#include "programs/ospheld/tables.h"

#include "programs/checks/curvetablestesting.h"
#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Fixture on a project that has its general data but not yet the bending tables, so each test
// calls EnsureBendingTables itself.
class BendingTablesTest : public ProgramTablesTest {
protected:
    BendingTablesTest() : ProgramTablesTest(QStringLiteral("BENDING_T1.mdb"), HeadLayout::MaterialHeadLayout) {}
    // Builds a full test with `count` readings in which nearly every cell's text tells its own
    // position, so a value stored in the wrong row or column shows up in a comparison.
    static BendingTestData filled(int count)
    {
        BendingTestData d;
        // Thai letters and an apostrophe together check both the text encoding and the quoting of
        // values in SQL.
        d.woodName = QStringLiteral("สัก'O");
        for (int r = 0; r < kBendingSpecimens; ++r) {
            d.sample.setCell(r, 0, QString::number(r + 1));
            // Column first, then row: row 2, column 3 holds 3.2. Column 0 holds the specimen
            // number instead.
            for (int c = 1; c < kBendingSampleCols; ++c)
                d.sample.setCell(r, c, QStringLiteral("%1.%2").arg(c).arg(r));
        }
        // The second pattern is exactly 25 characters long, the full width of its column, and
        // contains an apostrophe.
        d.failure = {QStringLiteral("Simple Tension"), QStringLiteral("Splits at the knot's edge"),
                     QStringLiteral("Compression")};
        d.readings = TextTable(count, kBendingReadingCols);
        // Fills the load and three deflections, the columns the grid shows; row 3 starts with 3:0.
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 4; ++c)
                d.readings.setCell(i, c, QStringLiteral("%1:%2").arg(i).arg(c));
        return d;
    }
};

TEST_F(BendingTablesTest, EachMissingTableIsCreatedAndSeededOnItsOwn)
{
    // A project that already has RESULT1 (with a reading of its own) still gets RESULT and RESULT2.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE RESULT1(result_no text(3),result_load text(10),result_deform1 "
                                       "text(10),result_deform2 text(10),result_deform3 text(10),result_deform4 "
                                       "text(10),result_deform5 text(10),result_deform6 text(10))")));
    // Keys are stored with a leading blank, so the lookups below ask for ' 3' and not '3'.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO RESULT1 VALUES (' 1','120','0.5','0.6','0.7','','','')")));
    ASSERT_TRUE(EnsureBendingTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT")), QStringLiteral("3"));
    // Still one row: a table that already exists is neither seeded nor filled up to 50.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT1")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT2")), QStringLiteral("3"));
    // The key column plus the eleven of the sample table; RESULT2 below has the key plus thirteen.
    EXPECT_EQ(db.tableColumns(QStringLiteral("RESULT")).size(), 12);
    EXPECT_EQ(db.tableColumns(QStringLiteral("RESULT2")).size(), 14);
    // The last column of the last row, which is there only if the separately appended columns were
    // created and seeded too. The next check does the same for RESULT2.
    EXPECT_EQ(value(QStringLiteral("SELECT result_fail FROM RESULT WHERE result_no = ' 3'")), QStringLiteral("   "));
    EXPECT_EQ(value(QStringLiteral("SELECT result_x2 FROM RESULT2 WHERE result_no = ' 3'")), QStringLiteral("   "));

    BendingTestData d;
    EXPECT_TRUE(LoadBendingTestData(db, d).isEmpty());
    EXPECT_EQ(d.woodName, QStringLiteral("   "));
    EXPECT_EQ(d.sample.cell(1, kAreaCol), QStringLiteral("   "));
    EXPECT_EQ(d.failure[2], QStringLiteral("   "));
    // The single reading inserted above is loaded as it stands, without blank rows after it.
    ASSERT_EQ(d.readings.rows(), 1);
    EXPECT_EQ(d.readings.cell(0, 3), QStringLiteral("0.7"));
    EXPECT_EQ(LoadBendingResults(db, 1)->stressPl, QStringLiteral("   "));
    // There are three beams, so a fourth has no row and the result is empty.
    EXPECT_FALSE(LoadBendingResults(db, 4));

    // A new project: 50 seeded readings and a readings grid of one row of two blanks.
    Database fresh;
    const QString other = dir.filePath(QStringLiteral("BENDING_T2.mdb"));
    ASSERT_TRUE(makeHeaderedProject(other, HeaderBoxes(), HeadLayout::MaterialHeadLayout));
    ASSERT_TRUE(fresh.open(other));
    ASSERT_TRUE(EnsureBendingTables(fresh));
    BendingTestData e;
    LoadBendingTestData(fresh, e);
    EXPECT_EQ(e.readings.rows(), 1);
    // Two blanks, where the seeds have three: this is the row the load supplies when no reading
    // has a load, not a stored one.
    EXPECT_EQ(e.readings.cell(0, 0), QStringLiteral("  "));
    // Sorted by rowid to see the order of insertion; sorted as text, ' 10' would come before ' 2'.
    const auto keys = fresh.query(QStringLiteral("SELECT result_no FROM RESULT1 ORDER BY rowid"));
    ASSERT_EQ(keys->values.size(), 50);
    EXPECT_EQ(keys->values[0][0], QStringLiteral(" 1"));
    EXPECT_EQ(keys->values[49][0], QStringLiteral(" 50"));
}

// Takes 55 readings so that the save has to add five rows to the 50 seeded ones.
TEST_F(BendingTablesTest, FiftyFiveReadingsThaiAndApostrophesSaveAndLoadWithTheShownBeamsResults)
{
    ASSERT_TRUE(EnsureBendingTables(db));
    const BendingTestData d = filled(55);
    BendingResults r;
    r.stressPl = QStringLiteral("252.00");
    r.x1 = QStringLiteral("0.1234568");
    // Fourteen characters, which fit only because the line's columns are wider than the other
    // result columns.
    r.a = QStringLiteral("1234567890.123");
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("สะพาน O'Neil"));
    // The list's position gives the beam: beam 1 gets back its own seeds and beam 2 gets r. Beam 3
    // is left out and so stays as stored. The extra parentheses keep the macro from splitting the
    // braced list at its comma.
    ASSERT_TRUE(SaveBendingTestData(db, general, d, (QList<BendingResults>{*LoadBendingResults(db, 1), r})))
        << db.lastError().toStdString();

    BendingTestData back;
    EXPECT_TRUE(LoadBendingTestData(db, back).isEmpty());
    EXPECT_EQ(back.woodName, d.woodName);
    EXPECT_EQ(back.failure, d.failure);
    // Starts at column 1 because loading leaves the specimen number alone; that column is checked
    // in the table itself just below.
    for (int r2 = 0; r2 < kBendingSpecimens; ++r2)
        for (int c = 1; c < kBendingSampleCols; ++c)
            EXPECT_EQ(back.sample.cell(r2, c), d.sample.cell(r2, c)) << r2 << "," << c;
    EXPECT_EQ(value(QStringLiteral("SELECT result_specimen FROM RESULT WHERE result_no = ' 2'")), QStringLiteral("2"));
    ASSERT_EQ(back.readings.rows(), 55);
    // The first and last reading, and the two on either side of the step from seeded rows (up to
    // index 49) to added ones (from 50).
    for (int i : {0, 49, 50, 54})
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(back.readings.cell(i, c), d.readings.cell(i, c)) << i << "," << c;
    // The spare columns keep their blanks, also in the readings added past the seeded 50.
    EXPECT_EQ(value(QStringLiteral("SELECT result_deform5 FROM RESULT1 WHERE result_no = ' 55'")),
              QStringLiteral("   "));
    EXPECT_EQ(LoadBendingResults(db, 2)->stressPl, r.stressPl);
    EXPECT_EQ(LoadBendingResults(db, 2)->a, r.a);
    EXPECT_EQ(LoadBendingResults(db, 1)->stressPl, QString()); // the other beams' blanks, stored empty
    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("สะพาน O'Neil"));

    // Fewer readings later: the rows past them are blank again and the load ends there.
    ASSERT_TRUE(SaveBendingTestData(db, general, filled(5), (QList<BendingResults>{*LoadBendingResults(db, 1), r})));
    BendingTestData shorter;
    LoadBendingTestData(db, shorter);
    // Loading stops at the first blank load, so 5 rows also shows that the sixth of the earlier 55
    // was cleared.
    EXPECT_EQ(shorter.readings.rows(), 5);
}

TEST_F(BendingTablesTest, RefusedSavesWriteNothingAndNameThePlace)
{
    ASSERT_TRUE(EnsureBendingTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    // Each case gives a name, a change to valid data, the number of readings and a text the
    // refusal must contain. The widths are exceeded by one: 11 characters for 10, and 26 for 25.
    // The blank load is put in row 3, which the message counts as Reading 4, with four more
    // readings after it. For 100 readings the count alone is the fault, as the key would be too
    // wide.
    const RefusedSave<BendingTestData, BendingResults> cases[] = {
        {"blank load before further readings",
         [](BendingTestData &d, BendingResults &) { d.readings.setCell(3, 0, QStringLiteral("  ")); }, 8, "Reading 4"},
        {"reading 100", [](BendingTestData &, BendingResults &) {}, 100, "100"},
        {"wood name of 11", [](BendingTestData &d, BendingResults &) { d.woodName = QStringLiteral("12345678901"); }, 3,
         "Name of Wood"},
        {"pattern of 26", [](BendingTestData &d, BendingResults &) { d.failure[1] = QString(26, u'x'); }, 3,
         "Pattern of Failure"},
        {"result of 11", [](BendingTestData &, BendingResults &r) { r.moisture = QStringLiteral("12345678901"); }, 3,
         "Moisture Content"},
    };
    expectSavesRefused(
        db, "RESULT1", "result", filled,
        [&](const BendingTestData &d, const BendingResults &r) {
            // With a single entry in the list, the changed result is the one for beam 1.
            return SaveBendingTestData(db, general, d, (QList<BendingResults>{r}));
        },
        cases);
}

} // namespace
} // namespace gv
