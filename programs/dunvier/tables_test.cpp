// The bolted joint tables: each created on its own, seeded, loaded in key order, saved as one transaction with the
// shown specimen's results.
#include "programs/dunvier/tables.h"

#include "programs/checks/curvetablestesting.h"
#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Runs creation, loading and saving of the bolted joint tables against the project database that
// the base fixture supplies as db. Each test first calls EnsureJointTables, because loading and
// saving work on the tables it seeds. The helper readings() fills the data with texts that spell
// out their own position, so a value stored in the wrong row or column fails the comparison after
// loading. One test creates tables beside an existing one, one takes data through save and load,
// and one tries saves that must be refused.
class JointTablesTest : public ProgramTablesTest {
protected:
    JointTablesTest() : ProgramTablesTest(QStringLiteral("JOINT_T1.mdb"), HeadLayout::MaterialHeadLayout) {}
    // Static, so that it can be handed by name to expectSavesRefused as a function of the reading
    // count.
    static JointTestData readings(int count)
    {
        JointTestData d;
        // Specimens count from 1 and specimen n sits in grid column n, while pmax counts from 0,
        // hence the n - 1 below.
        for (int n = 1; n <= kJointSpecimens; ++n) {
            // An apostrophe pasted unescaped into an SQL text would end the literal early, so this
            // name comes back whole only when it is bound or escaped.
            d.sample.setCell(kWoodRow, n, QStringLiteral("สัก'%1").arg(n)); // Thai and an apostrophe
            for (int r = kThicknessRow; r <= kHoleRow; ++r)
                d.sample.setCell(r, n, QStringLiteral("%1.%2").arg(r).arg(n));
            d.pmax[n - 1] = QStringLiteral("p%1").arg(n);
        }
        // With a count of 55 the last row is index 54 and its first cell reads "54:0".
        d.readings = TextTable(count, kJointReadingCols);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < kJointReadingCols; ++c)
                d.readings.setCell(i, c, QStringLiteral("%1:%2").arg(i).arg(c));
        return d;
    }
};

TEST_F(JointTablesTest, EachMissingTableIsCreatedAndSeededOnItsOwn)
{
    // A project that already has RESULT (with a value of its own) still gets RESULT1 and RESULT2.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE RESULT(result_no text(3),result_name text(10),result_thick "
                                       "text(10),result_width text(10),result_weight text(10),result_plated "
                                       "text(10),result_bolt text(10),result_hole text(10),result_pmax text(10))")));
    // A key is one blank followed by the number, so specimen 3 has " 3" and reading 50 has " 50".
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO RESULT VALUES (?,'Teak','2','4','1500','1','3/4','13/16',?)"),
                            {QStringLiteral(" %1").arg(i), QStringLiteral("900%1").arg(i)}));
    ASSERT_TRUE(EnsureJointTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT1")), QStringLiteral("50"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT2")), QStringLiteral("3"));
    // The seeded rows go in by reading number, so the fiftieth row carries the key of reading 50.
    EXPECT_EQ(value(QStringLiteral("SELECT result_no FROM RESULT1 WHERE rowid = 50")), QStringLiteral(" 50"));
    EXPECT_EQ(value(QStringLiteral("SELECT result_deform6 FROM RESULT1 WHERE rowid = 7")), QStringLiteral("   "));
    EXPECT_EQ(value(QStringLiteral("SELECT result_x2 FROM RESULT2 WHERE result_no = ' 3'")), QStringLiteral("   "));
    EXPECT_EQ(db.tableColumns(QStringLiteral("RESULT2")).size(), 10);

    JointTestData d;
    EXPECT_TRUE(LoadJointTestData(db, d).isEmpty());
    EXPECT_EQ(d.sample.cell(kBoltRow, 2), QStringLiteral("3/4"));
    // Specimen 3's load typed above, 900 followed by 3; seeding RESULT over again would have left
    // blanks here.
    EXPECT_EQ(d.pmax[2], QStringLiteral("9003"));
    EXPECT_EQ(d.readings.rows(), 1); // freshly seeded readings: one row of two blanks
    EXPECT_EQ(d.readings.cell(0, 0), QStringLiteral("  "));
    EXPECT_EQ(LoadJointResults(db, 1)->bearingPl, QStringLiteral("   "));
    // RESULT2 is seeded for three specimens, so a fourth gives an empty optional instead of blank
    // results.
    EXPECT_FALSE(LoadJointResults(db, 4));
}

TEST_F(JointTablesTest, FiftyFiveReadingsSaveAndLoadWithTheShownSpecimensResults)
{
    ASSERT_TRUE(EnsureJointTables(db));
    // Five more than the 50 seeded rows, so the save has to fill existing rows and also add
    // readings 51 to 55.
    const JointTestData d = readings(55);
    JointResults r;
    r.bearingPl = QStringLiteral("103.33");
    r.x1 = QStringLiteral("2.123457");
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("สะพาน O'Neil"));
    // List index 0 is specimen 1, saved back as loaded, and index 1 gives r to specimen 2;
    // specimen 3 lies past the list and keeps its row. The parentheses stop the macro from
    // splitting the braced list at its comma.
    ASSERT_TRUE(SaveJointTestData(db, general, d, (QList<JointResults>{*LoadJointResults(db, 1), r})))
        << db.lastError().toStdString();

    JointTestData back;
    EXPECT_TRUE(LoadJointTestData(db, back).isEmpty());
    ASSERT_EQ(back.readings.rows(), 55);
    // The first and last reading, and both sides of the seam: index 49 is the last seeded row, 50
    // the first added one.
    for (int i : {0, 49, 50, 54})
        for (int c = 0; c < kJointReadingCols; ++c)
            EXPECT_EQ(back.readings.cell(i, c), d.readings.cell(i, c)) << i << "," << c;
    // The spare deformation columns keep their blanks, also in the readings added past the seeded 50.
    EXPECT_EQ(value(QStringLiteral("SELECT result_deform4 FROM RESULT1 WHERE result_no = ' 55'")),
              QStringLiteral("   "));
    EXPECT_EQ(back.sample.cell(kWoodRow, 3), QStringLiteral("สัก'3"));
    EXPECT_EQ(back.pmax[1], QStringLiteral("p2"));
    EXPECT_EQ(LoadJointResults(db, 2)->bearingPl, r.bearingPl);
    EXPECT_EQ(LoadJointResults(db, 2)->x1, r.x1);
    // QString() equals any text without characters, so this does not tell an empty text from a
    // NULL in the table.
    EXPECT_EQ(LoadJointResults(db, 1)->bearingPl, QString()); // the other specimens' blanks, stored empty
    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), QStringLiteral("สะพาน O'Neil"));

    // Fewer readings later: the rows past them are blank again and the load ends there.
    ASSERT_TRUE(SaveJointTestData(db, general, readings(5), (QList<JointResults>{*LoadJointResults(db, 1), r})));
    // Readings 6 to 55 held loads from the save above; had those stayed, this load would run on
    // past five.
    JointTestData shorter;
    LoadJointTestData(db, shorter);
    EXPECT_EQ(shorter.readings.rows(), 5);
}

TEST_F(JointTablesTest, RefusedSavesWriteNothing)
{
    ASSERT_TRUE(EnsureJointTables(db));
    // A refused save that had already written the general data would leave this name in HEAD.
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    // Index 3 is reading 4, blanked while readings 5 to 8 still follow it. The key " 99" fits
    // three characters but " 100" takes four. The maximum load has 11 characters where the column
    // takes 10.
    const RefusedSave<JointTestData, JointResults> cases[] = {
        {"blank load before further readings",
         [](JointTestData &d, JointResults &) { d.readings.setCell(3, 0, QStringLiteral("  ")); }, 8, "Reading 4"},
        // Reading 100 needs a key wider than text(3).
        {"reading 100", [](JointTestData &, JointResults &) {}, 100, "100"},
        {"max. load of 11", [](JointTestData &, JointResults &r) { r.maxLoad = QStringLiteral("12345678901"); }, 3,
         "Max. Load Observed"},
    };
    expectSavesRefused(
        db, "RESULT1", "result", readings,
        [&](const JointTestData &d, const JointResults &r) {
            // A list of one gives r to specimen 1 and leaves the rows of specimens 2 and 3 out of
            // the save.
            return SaveJointTestData(db, general, d, (QList<JointResults>{r}));
        },
        cases);
}

} // namespace
} // namespace gv
