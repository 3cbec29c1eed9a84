// The consistency tables: creation and seeding of each missing table, loading in key order, a project lacking
// SHRINKAGE or holding a short table, and saving as one transaction.
#include "programs/varnette/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Runs the four consistency tables through creation, loading and saving against a real project
// database. The base class supplies the open `db` and the one-value query helper `value`, and each
// test first creates the tables it needs, since loading and saving work on tables that exist. The
// fixture adds only data builders: `fullData` for grids and results, `general` for the HEAD
// values. Checks go both ways, by raw SQL on the stored text and by reading it back through the
// load, so an error shared by save and load would still show.
class ConsistencyTablesTest : public ProgramTablesTest {
protected:
    ConsistencyTablesTest() : ProgramTablesTest(QStringLiteral("VARNETTE_T1.mdb")) {}
    // Every stored cell and box holds a text of its own; Thai and apostrophes among them.
    static ConsistencyTestData fullData()
    {
        // Texts carry their own row and trial, as "l2.4" for row 2, trial 4, so a value that lands
        // in the wrong column or row fails the comparison instead of matching by chance.
        ConsistencyTestData d;
        for (int c = 1; c <= kTrials; ++c) {
            // Trial 1 gives "21'" and trial 5 "25'": three characters, exactly the width of the
            // blow count column, so the round trip also covers a full cell.
            d.liquid.setCell(kLiquidBlowsRow, c, QStringLiteral("%1'").arg(20 + c));
            for (int r = 2; r < kLiquidGridRows; ++r)
                d.liquid.setCell(r, c, QStringLiteral("l%1.%2").arg(r).arg(c));
            for (int r = 1; r < kPlasticGridRows; ++r)
                d.plastic.setCell(r, c, QStringLiteral("p%1.%2'").arg(r).arg(c));
            d.shrinkage.setCell(kDishNumberRow, c, QStringLiteral("ถาด'%1").arg(c));
            for (int r = 2; r < kShrinkageGridRows; ++r)
                d.shrinkage.setCell(r, c, QStringLiteral("s%1.%2").arg(r).arg(c));
        }
        // Filled by position, so the order of the texts must follow the order of the fields in
        // ConsistencyResults.
        d.results = {"31'5", "47.86", "23.45", "24.41", "18.94", "1.29", "ดี"};
        return d;
    }
    static ProjectHeaderRecord general(const QString &project)
    {
        ProjectHeaderRecord g;
        g.setValue(QStringLiteral("project_name"), project);
        g.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
        return g;
    }
};

// Runs on a project that has none of the four tables, then loads the result, so the seeds are
// checked both as stored and as the grids receive them.
TEST_F(ConsistencyTablesTest, FirstOpenCreatesAndSeedsTheFourTablesWithBlanks)
{
    ASSERT_TRUE(EnsureConsistencyTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(db.tableColumns(QStringLiteral("LIQUID")),
              QStringList({"liquid_ID", "liquid_nblow", "liquid_wcanw", "liquid_wcand", "liquid_wcan", "liquid_ww",
                           "liquid_ws", "liquid_w"}));
    EXPECT_EQ(db.tableColumns(QStringLiteral("RESULT")),
              QStringList({"result_wn", "result_pl", "result_ll", "result_pi", "result_fi", "result_ti", "result_li"}));
    EXPECT_EQ(db.tableColumns(QStringLiteral("SHRINKAGE")).size(), 16);
    EXPECT_EQ(db.tableColumns(QStringLiteral("PLASTIC")).size(), 9);
    for (const char *table : {"LIQUID", "PLASTIC", "SHRINKAGE"}) {
        // Ordered by rowid, so the check covers the order in which the rows were inserted as well
        // as the keys themselves.
        const auto keys = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table)));
        ASSERT_EQ(keys->size(), 5) << table;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(keys->values[i][0], QStringLiteral(" %1").arg(i + 1)) << table;
            // Starts at 1 because column 0 is the key, checked just above.
            for (int c = 1; c < keys->values[i].size(); ++c)
                EXPECT_EQ(keys->values[i][c], "   ") << table;
        }
    }
    EXPECT_EQ(value("SELECT count(*) FROM RESULT WHERE result_wn = '   ' AND result_li = '   '"), "1");
    // The blow count column holds three characters, the others ten.
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE LIQUID SET liquid_nblow = ?"), {QStringLiteral("1234")}));
    EXPECT_EQ(liquidCellWidth(kLiquidBlowsRow, 5), 3);
    EXPECT_EQ(liquidCellWidth(kLiquidWaterContentRow, 1), 10);
    EXPECT_EQ(plasticCellWidth(kPlasticCanRow, 2), 10);
    EXPECT_EQ(shrinkageCellWidth(kDishNumberRow, 3), 10);
    EXPECT_EQ(liquidCellWidth(0, 1), 0);

    ConsistencyTestData data;
    // An empty list means that no table was reported missing or short. The three blanks below
    // arrive as stored, untrimmed.
    EXPECT_EQ(LoadConsistencyTestData(db, data), QStringList());
    for (int c = 1; c <= kTrials; ++c) {
        EXPECT_EQ(data.liquid.cell(kLiquidWaterContentRow, c), "   ");
        EXPECT_EQ(data.shrinkage.cell(kShrinkageAverageRow, c), "   ");
    }
    EXPECT_EQ(data.results.li, "   ");
}

// A project holding LIQUID but not SHRINKAGE gets SHRINKAGE and RESULT (and PLASTIC), its LIQUID kept.
TEST_F(ConsistencyTablesTest, AProjectLackingShrinkageGetsTheMissingTables)
{
    // LIQUID is made by hand before the others exist, with the same columns in the same order as
    // the created table, so the positional INSERT below fits it.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE LIQUID(liquid_ID text(3),liquid_nblow text(3),liquid_wcanw "
                                       "text(10),liquid_wcand text(10),liquid_wcan text(10),liquid_ww text(10),"
                                       "liquid_ws text(10),liquid_w text(10))")));
    // Trial 3 gets 30 blows and trial 5 the water content "w5", values that no seeding writes, so
    // finding them later shows the rows were kept.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO LIQUID VALUES (?,?,'','','','','',?)"),
                            {QStringLiteral(" %1").arg(i), QString::number(10 * i), QStringLiteral("w%1").arg(i)}));
    ASSERT_TRUE(EnsureConsistencyTables(db)) << db.lastError().toStdString();
    // Five and not ten: seeding a table that already exists would have added a second set of rows.
    EXPECT_EQ(value("SELECT count(*) FROM LIQUID"), "5");
    EXPECT_EQ(value("SELECT count(*) FROM SHRINKAGE"), "5");
    EXPECT_EQ(value("SELECT count(*) FROM RESULT"), "1");
    ConsistencyTestData data;
    EXPECT_EQ(LoadConsistencyTestData(db, data), QStringList());
    EXPECT_EQ(data.liquid.cell(kLiquidBlowsRow, 3), "30");
    EXPECT_EQ(data.liquid.cell(kLiquidWaterContentRow, 5), "w5");
    EXPECT_EQ(data.shrinkage.cell(kWetSoilDishRow, 1), "   ");
}

// What exists loads; a missing or short table is named and leaves what it lacks as it was.
TEST_F(ConsistencyTablesTest, AMissingOrShortTableLoadsWhatExistsAndIsNamed)
{
    ASSERT_TRUE(EnsureConsistencyTables(db));
    // Turns the key " 3" into "K3", so each loaded cell tells which row it came from. It must run
    // before the DELETE only in the sense that trials 4 and 5 then vanish with their values.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE PLASTIC SET plastic_wcanw = 'K' || trim(plastic_ID)")));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM PLASTIC WHERE plastic_ID IN (' 4', ' 5')")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE SHRINKAGE")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULT SET result_ll = '47.86'")));
    ConsistencyTestData data;
    // Marks two cells that no stored row can fill, one for a deleted trial and one for the dropped
    // table. If the load cleared the grids first, "old" would be gone.
    data.plastic.setCell(kPlasticCanWetRow, 5, QStringLiteral("old"));
    data.shrinkage.setCell(kTrayRow, 2, QStringLiteral("old"));
    const QStringList problems = LoadConsistencyTestData(db, data);
    // Stops here on a wrong count, because the lines below index both entries. The complete LIQUID
    // and RESULT add no line.
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("PLASTIC")));
    EXPECT_TRUE(problems[0].contains(QStringLiteral("3 of its 5")));
    EXPECT_TRUE(problems[1].contains(QStringLiteral("SHRINKAGE")));
    EXPECT_EQ(data.plastic.cell(kPlasticCanWetRow, 3), "K3");
    EXPECT_EQ(data.plastic.cell(kPlasticCanWetRow, 5), "old");
    EXPECT_EQ(data.shrinkage.cell(kTrayRow, 2), "old");
    EXPECT_EQ(data.results.ll, "47.86");
}

TEST_F(ConsistencyTablesTest, SaveLoadRoundTripKeepsApostrophesAndThai)
{
    ASSERT_TRUE(EnsureConsistencyTables(db));
    const ConsistencyTestData saved = fullData();
    ASSERT_TRUE(SaveConsistencyTestData(db, general(QStringLiteral("O'Brien ถนน")), saved))
        << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "O'Brien ถนน");
    EXPECT_EQ(value("SELECT project_date FROM HEAD"), "14/12/2026");
    // The key needs its leading blank: '5' alone would match no row.
    EXPECT_EQ(value("SELECT liquid_nblow FROM LIQUID WHERE liquid_ID = ' 5'"), "25'");
    EXPECT_EQ(value("SELECT shrinkage_dish FROM SHRINKAGE WHERE shrinkage_ID = ' 2'"), "ถาด'2");
    // Still one row, so the save changed the seeded row and did not add another.
    EXPECT_EQ(value("SELECT count(*) FROM RESULT"), "1");

    ConsistencyTestData loaded;
    EXPECT_EQ(LoadConsistencyTestData(db, loaded), QStringList());
    for (int c = 1; c <= kTrials; ++c) {
        // Row 0 is left out, as `fullData` puts nothing there.
        for (int r = 1; r < kLiquidGridRows; ++r)
            EXPECT_EQ(loaded.liquid.cell(r, c), saved.liquid.cell(r, c));
        for (int r = 1; r < kPlasticGridRows; ++r)
            EXPECT_EQ(loaded.plastic.cell(r, c), saved.plastic.cell(r, c));
        for (int r = 1; r < kShrinkageGridRows; ++r)
            EXPECT_EQ(loaded.shrinkage.cell(r, c), saved.shrinkage.cell(r, c));
    }
    EXPECT_EQ(loaded.results, saved.results);
}

// A save refused by a failing statement (here on RESULT, after HEAD, LIQUID and PLASTIC were written) writes
// nothing; a value too wide is refused before anything is written, naming the grid, trial and row caption.
TEST_F(ConsistencyTablesTest, ARefusedSaveWritesNothing)
{
    ASSERT_TRUE(EnsureConsistencyTables(db));
    // ABORT undoes only the failing statement and leaves the transaction open with its earlier
    // writes. The unchanged HEAD, LIQUID and PLASTIC below therefore depend on the save rolling
    // back. The trigger fires on UPDATE only, so it relies on RESULT already having its row.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON RESULT "
                                       "BEGIN SELECT RAISE(ABORT, 'result refused'); END")));
    EXPECT_FALSE(SaveConsistencyTestData(db, general(QStringLiteral("Changed")), fullData()));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("result refused"))) << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().startsWith(QStringLiteral("\"Graph for Liquid Limit\"")))
        << db.lastError().toStdString();
    // "P" is the name the project had before this test's saves.
    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "P");
    EXPECT_EQ(value("SELECT liquid_nblow FROM LIQUID WHERE liquid_ID = ' 1'"), "   ");
    EXPECT_EQ(value("SELECT plastic_apl FROM PLASTIC WHERE plastic_ID = ' 5'"), "   ");

    // Without this the later saves would still fail on RESULT, and the last one has to succeed.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    ConsistencyTestData wide = fullData();
    // Replaces "22'" with four characters in a column of three; the rest of the data stays valid,
    // so the message can only concern this cell.
    wide.liquid.setCell(kLiquidBlowsRow, 2, QStringLiteral("1234"));
    EXPECT_FALSE(SaveConsistencyTestData(db, general(QStringLiteral("Changed")), wide));
    const QString why = db.lastError();
    EXPECT_TRUE(why.contains(QStringLiteral("Trial 2 of \"Liquid Limit Determination\""))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("Number of Blows"))) << why.toStdString();
    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "P");

    // The typed natural water content as wide refuses the save too; a worked-out index goes in blank and is said.
    ConsistencyTestData wideBox = fullData();
    wideBox.results.wn = QStringLiteral("12345678901");
    EXPECT_FALSE(SaveConsistencyTestData(db, general(QStringLiteral("Changed")), wideBox));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("\"Natural Water Content(%)\"")))
        << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT result_wn FROM RESULT"), "   ");
    // A refused save reports through `lastError` and leaves no note behind, which would otherwise
    // mix with the exact list compared at the end.
    EXPECT_TRUE(db.takeNotes().isEmpty());

    ConsistencyTestData wideIndex = fullData();
    wideIndex.results.ti = QStringLiteral("12345678901");
    ASSERT_TRUE(SaveConsistencyTestData(db, general(QStringLiteral("Changed")), wideIndex))
        << db.lastError().toStdString();
    // Empty, not the three blanks of the seed, so the column was really written.
    EXPECT_EQ(value("SELECT result_ti FROM RESULT"), "");
    // One index left blank does not hold back the others: "31'5" is stored in the same row.
    EXPECT_EQ(value("SELECT result_wn FROM RESULT"), wideIndex.results.wn);
    EXPECT_EQ(db.takeNotes(), QStringList{QStringLiteral("\"Graph for Liquid Limit\": \"Toughness Index\" is too "
                                                         "wide to be saved: left blank.")});
}

} // namespace
} // namespace gv
