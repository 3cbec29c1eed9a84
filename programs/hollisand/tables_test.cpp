// The water content tables: creation and seeding of each missing table, loading in key order, a project with
// only WATER or a short table, and saving as one transaction.
#include "programs/hollisand/tables.h"

#include "programs/checks/programtesting.h"
#include "platform/textnum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// db and value() come from the base fixture. Its project starts with a header whose project_name
// is "P", which the refused saves below rely on to show that the header was not touched.
class WaterTablesTest : public ProgramTablesTest {
protected:
    WaterTablesTest() : ProgramTablesTest(QStringLiteral("WATER_T1.mdb")) {}
    // Every stored cell of both grids holds a text of its own; Thai and an apostrophe among them.
    static WaterTestData fullData()
    {
        WaterTestData d;
        // Row 0 and column 0 hold captions and are not stored, so both loops start at 1. A text
        // names its own place, so a swapped row and column shows up: "w2.3" is row 2 of sample 3.
        for (int c = 1; c <= 3; ++c) {
            // Four characters, within the five that the can number column takes.
            d.water.setCell(1, c, QStringLiteral("ก-%1'").arg(c));
            for (int r = 2; r < kWaterGridRows; ++r)
                d.water.setCell(r, c, QStringLiteral("w%1.%2").arg(r).arg(c));
            for (int r = 1; r < kUnitGridRows; ++r)
                d.unit.setCell(r, c, QStringLiteral("u%1.%2'").arg(r).arg(c));
        }
        return d;
    }
};

TEST_F(WaterTablesTest, FirstOpenCreatesAndSeedsBothTablesWithBlanks)
{
    ASSERT_TRUE(EnsureWaterTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(db.tableColumns(QStringLiteral("WATER")),
              QStringList({"water_ID", "water_can", "water_wcanw", "water_wcand", "water_wcan", "water_ww", "water_ws",
                           "water_w"}));
    EXPECT_EQ(db.tableColumns(QStringLiteral("UNITWEIGHT")),
              QStringList({"unitweight_ID", "unitweight_dsr", "unitweight_hsr", "unitweight_msr", "unitweight_msrs",
                           "unitweight_ms", "unitweight_vsr", "unitweight_ds", "unitweight_uws"}));
    // Ordering by rowid shows the order in which the rows were seeded, not just that the keys
    // exist.
    const auto keys = db.query(QStringLiteral("SELECT water_ID FROM WATER ORDER BY rowid"));
    ASSERT_EQ(keys->size(), 3);
    EXPECT_EQ(keys->values[0][0], " 1");
    EXPECT_EQ(keys->values[2][0], " 3");
    EXPECT_EQ(value("SELECT count(*) FROM WATER WHERE water_can = '   ' AND water_w = '   '"), "3");
    EXPECT_EQ(value("SELECT count(*) FROM UNITWEIGHT WHERE unitweight_dsr = '   ' AND unitweight_uws = '   '"), "3");
    EXPECT_EQ(value("SELECT unitweight_ID FROM UNITWEIGHT ORDER BY rowid LIMIT 1 OFFSET 1"), " 2");

    // The can number column holds five characters, the others ten.
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE WATER SET water_can = ?"), {QStringLiteral("123456")}));
    // The first argument is the grid row, which picks the table column, and the second is the
    // sample. Row 1 is water_can with 5, row 7 is water_w with 10, and row 0 is the caption row
    // with 0.
    EXPECT_EQ(waterCellWidth(1, 2), 5);
    EXPECT_EQ(waterCellWidth(7, 3), 10);
    EXPECT_EQ(unitCellWidth(8, 1), 10);
    EXPECT_EQ(waterCellWidth(0, 1), 0);

    WaterTestData data;
    EXPECT_EQ(LoadWaterTestData(db, data), QStringList());
    for (int c = 1; c <= 3; ++c) {
        // The three seeded blanks arrive untrimmed, which keeps a blank sample apart from one that
        // the table does not hold, whose cells are "".
        EXPECT_EQ(data.water.cell(7, c), "   ");
        EXPECT_EQ(data.unit.cell(8, c), "   ");
    }
}

TEST_F(WaterTablesTest, AProjectHoldingOnlyWaterGetsUnitWeightAndKeepsWater)
{
    // The table is made by hand and filled with values of its own, so any seeding over it would
    // show in the checks below.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE WATER(water_ID text(3),water_can text(5),water_wcanw text(10),"
                                       "water_wcand text(10),water_wcan text(10),water_ww text(10),water_ws "
                                       "text(10),water_w text(10))")));
    for (const char *key : {" 1", " 2", " 3"})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO WATER VALUES (?,?,?,?,?,?,?,?)"),
                            {QString::fromLatin1(key), QStringLiteral("C") + QString::fromLatin1(key).trimmed(), "45",
                             "40", "20", "5.00", "20.00", "25.00"}));
    ASSERT_TRUE(EnsureWaterTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM UNITWEIGHT"), "3");
    // Still 3 rows: seeding an existing table again would have made 6.
    EXPECT_EQ(value("SELECT count(*) FROM WATER"), "3");
    WaterTestData data;
    EXPECT_EQ(LoadWaterTestData(db, data), QStringList());
    // Row 1 of column 3 is the can number of key " 3", built above as "C" and the trimmed key.
    EXPECT_EQ(data.water.cell(1, 3), "C3");
    EXPECT_EQ(data.water.cell(7, 2), "25.00");
    EXPECT_EQ(data.unit.cell(1, 1), "   ");
}

TEST_F(WaterTablesTest, AMissingOrShortTableLoadsWhatExistsAndIsNamed)
{
    ASSERT_TRUE(EnsureWaterTables(db));
    // Gives each sample a can number made from its key, " 3" becoming "K3", so the load can be
    // checked for order.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE WATER SET water_can = 'K' || trim(water_ID)")));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM UNITWEIGHT WHERE unitweight_ID = ' 3'")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE UNITWEIGHT SET unitweight_dsr = '5' WHERE unitweight_ID = ' 2'")));
    WaterTestData data;
    // WATER loaded whole and adds no line; only the table that lost key " 3" is named.
    EXPECT_EQ(LoadWaterTestData(db, data),
              QStringList({"\"Unit Weight Determination\": the project holds 2 of its 3 samples; the others stay "
                           "empty."}));
    EXPECT_EQ(data.water.cell(1, 3), "K3");
    EXPECT_EQ(data.unit.cell(1, 2), "5");
    EXPECT_EQ(data.unit.cell(1, 3), "");

    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE WATER")));
    // A fresh object, as the first one still holds the texts of the earlier load and could hide a
    // cell that was not loaded.
    WaterTestData partial;
    const QStringList problems = LoadWaterTestData(db, partial);
    // WATER is now missing and UNITWEIGHT is still short, so each gives one line, WATER first.
    ASSERT_EQ(problems.size(), 2);
    // Only the start is compared, because the rest is the database's own error text.
    EXPECT_TRUE(problems[0].startsWith("\"Water Content Determination\" could not be loaded: "));
    EXPECT_EQ(partial.unit.cell(1, 2), "5");

    // A save brings the short table back to three samples.
    ASSERT_TRUE(EnsureWaterTables(db));
    // EnsureWaterTables has recreated WATER but left the existing UNITWEIGHT at two rows, so it is
    // the save that must add key " 3".
    ASSERT_TRUE(SaveWaterTestData(db, ProjectHeaderRecord(), fullData())) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM UNITWEIGHT"), "3");
    EXPECT_EQ(value("SELECT unitweight_uws FROM UNITWEIGHT WHERE unitweight_ID = ' 3'"), "u8.3'");
}

TEST_F(WaterTablesTest, SaveLoadRoundTripKeepsApostrophesAndThai)
{
    ASSERT_TRUE(EnsureWaterTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil's dam ทดสอบ"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    // A fourth row some other tool left is neither shown nor overwritten.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO WATER (water_ID, water_can) VALUES (' 4', 'kept')")));
    const WaterTestData saved = fullData();
    ASSERT_TRUE(SaveWaterTestData(db, general, saved)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT water_can FROM WATER WHERE water_ID = ' 4'"), "kept");
    // The second save meets rows that already hold these values. The count of 4 below, three
    // samples and the extra row, shows that it wrote over them and added none.
    ASSERT_TRUE(SaveWaterTestData(db, general, saved));
    EXPECT_EQ(value("SELECT count(*) FROM WATER"), "4");
    EXPECT_EQ(value("SELECT water_can FROM WATER WHERE water_ID = ' 2'"), "ก-2'");
    // unitweight_msrs is the fourth column of its table, hence grid row 4 of sample 1.
    EXPECT_EQ(value("SELECT unitweight_msrs FROM UNITWEIGHT WHERE unitweight_ID = ' 1'"), "u4.1'");

    WaterTestData loaded;
    // The table holds four rows here, yet nothing is reported: only fewer than three is a problem.
    EXPECT_EQ(LoadWaterTestData(db, loaded), QStringList());
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r < kWaterGridRows; ++r)
            EXPECT_EQ(loaded.water.cell(r, c), saved.water.cell(r, c)) << r << "," << c;
        for (int r = 1; r < kUnitGridRows; ++r)
            EXPECT_EQ(loaded.unit.cell(r, c), saved.unit.cell(r, c)) << r << "," << c;
    }
    // The header was written by the same save call, so its texts must come back unchanged too.
    const auto head = readHeader(db);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), "O'Neil's dam ทดสอบ");
    EXPECT_EQ(head->value(QStringLiteral("project_date")), "14/12/2026");
}

TEST_F(WaterTablesTest, ARefusedSaveWritesNothingAndNamesWhatItWasWriting)
{
    ASSERT_TRUE(EnsureWaterTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    WaterTestData wideCan = fullData();
    // Six characters for a column of five.
    wideCan.water.setCell(1, 2, QStringLiteral("123456"));
    WaterTestData wideMass = fullData();
    // Eleven characters for a column of ten, in row 3, which is typed. The same text in a computed
    // row is treated differently at the end of this test.
    wideMass.unit.setCell(3, 3, QStringLiteral("12345678.90"));
    const struct {
        const WaterTestData &data;
        const char *message;
    } refusals[] = {
        {wideCan, "Sample 2 of \"Water Content Determination\": \"Moisture Can no.\" holds 6 characters, but at most "
                  "5 fit. Nothing was saved."},
        {wideMass, "Sample 3 of \"Unit Weight Determination\": \"Mass of Sample Ring\" holds 11 characters, but at "
                   "most 10 fit. Nothing was saved."},
    };
    // The seeded state is the proof: the header still says "P" and all three samples of each table
    // still hold three blanks in a column that fullData() would have filled.
    auto nothingWritten = [&] {
        EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), "P");
        EXPECT_EQ(value("SELECT count(*) FROM WATER WHERE water_wcanw = '   '"), "3");
        EXPECT_EQ(value("SELECT count(*) FROM UNITWEIGHT WHERE unitweight_dsr = '   '"), "3");
    };
    for (const auto &r : refusals) {
        EXPECT_FALSE(SaveWaterTestData(db, general, r.data));
        EXPECT_EQ(db.lastError(), QString::fromUtf8(r.message));
        nothingWritten();
    }
    // A refused save is told through lastError() alone and leaves no note behind.
    EXPECT_TRUE(db.takeNotes().isEmpty());

    // A statement the database refuses after the header and WATER were written undoes them too.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON UNITWEIGHT "
                                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")));
    // The trigger fires on UPDATE only, so it depends on the seeded rows being there for the save
    // to update.
    EXPECT_FALSE(SaveWaterTestData(db, general, fullData()));
    EXPECT_TRUE(db.lastError().startsWith("\"Unit Weight Determination\" could not be saved: "))
        << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().contains("the disk is full"));
    EXPECT_TRUE(db.lastError().endsWith("Nothing was saved."));
    // WATER comes before UNITWEIGHT in the save, so its blanks are back only if the whole
    // transaction was rolled back.
    nothingWritten();
    // While the trigger exists no save can update UNITWEIGHT, and the next one has to succeed.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER refuse")));

    // A worked-out volume as wide goes in blank and is said; the typed masses beside it are saved.
    WaterTestData wideVolume = fullData();
    // Row 6 is unitweight_vsr, a computed column, so the text that refused the save in row 3 is
    // only dropped here.
    wideVolume.unit.setCell(6, 3, QStringLiteral("12345678.90"));
    ASSERT_TRUE(SaveWaterTestData(db, general, wideVolume)) << db.lastError().toStdString();
    // The cell is stored as an empty text, not as the three blanks it was seeded with.
    EXPECT_EQ(value("SELECT unitweight_vsr FROM UNITWEIGHT WHERE unitweight_ID = ' 3'"), "");
    EXPECT_EQ(value("SELECT unitweight_msr FROM UNITWEIGHT WHERE unitweight_ID = ' 3'"), "u3.3'");
    // The save succeeded, so the dropped value is reported as a note, worded with the sample and
    // the row caption like a refusal.
    EXPECT_EQ(db.takeNotes(), QStringList{QStringLiteral("Sample 3 of \"Unit Weight Determination\": \"Volume of "
                                                         "Sample Ring\" is too wide to be saved: left blank.")});
}

} // namespace
} // namespace gv
