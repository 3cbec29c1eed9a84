// The bearing ratio tables: creation and seeding, a fresh project's load, a missing table created beside GENDATA,
// a save-load round trip and the saves refused before anything is written.
#include "programs/tamsel/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The database and the value() queries come from the base fixture; this class adds the project's
// file name and a sample test.
class TamselTablesTest : public ProgramTablesTest {
protected:
    TamselTablesTest() : ProgramTablesTest(QStringLiteral("TAMSEL_T1.mdb")) {}
    static TamselTestData readings(int count)
    {
        TamselTestData d;
        // The values stand in TamselGeneral order, with the design ratio left empty.
        d.general = QStringList{"2.5", "4.5", tamselTypeText(1), "11.64", "1.85", "95", ""};
        d.grids.penetrate = TextTable(count, kTamselPenetrateCols);
        for (int r = 0; r < count; ++r) {
            // Penetrations start at 0.025, so no row is blank and a load does not stop early. The
            // dial reading is three times the row index.
            d.grids.penetrate.setCell(r, 0, QString::number(0.025 * (r + 1)));
            d.grids.penetrate.setCell(r, 1, QString::number(r * 3));
        }
        return d;
    }
};

TEST_F(TamselTablesTest, FirstOpenSeedsFiveTablesAndLoadsThemBlank)
{
    ASSERT_TRUE(EnsureTamselTables(db)) << db.lastError().toStdString();
    for (const auto &[table, rows] :
         {std::pair{"GENDATA", "1"}, {"WATER", "6"}, {"COMPACTION", "6"}, {"SWELL", "5"}, {"PENETRATE", "50"}})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(table)), rows) << table;
    // The type has a seed of its own, two blanks wide, while the other columns get three.
    EXPECT_EQ(value("SELECT general_type FROM GENDATA"), "  ");
    EXPECT_EQ(value("SELECT general_prov FROM GENDATA"), "   ");
    // Descending rowid puts the last seeded row first, and its key carries the leading blank.
    EXPECT_EQ(value("SELECT penetrate_ID FROM PENETRATE ORDER BY rowid DESC"), " 50");

    TamselTestData d;
    // Seven rows with an old reading stand for a project opened earlier, which the load has to
    // replace.
    d.grids.penetrate = TextTable(7, kTamselPenetrateCols);
    d.grids.penetrate.setCell(3, 1, "old");
    EXPECT_TRUE(LoadTamselTestData(db, d).isEmpty());
    EXPECT_EQ(d.general[TamselK], "   ");
    EXPECT_EQ(tamselType(d.general[TamselType]), 0);
    EXPECT_EQ(d.grids.water.cell(1, 1), "   ");
    EXPECT_EQ(d.grids.water.cell(6, 6), "   ");
    // Compaction and swell are trimmed on loading, so the same seeded blanks that water shows come
    // back empty here.
    EXPECT_EQ(d.grids.compaction.cell(1, 1), "");
    EXPECT_EQ(d.grids.swell.cell(kTamselFirstSwellRow, 0), "");
    EXPECT_EQ(d.grids.penetrate.rows(), 1); // the previous project's readings are gone
    EXPECT_EQ(d.grids.penetrate.cell(0, 1), "");
}

TEST_F(TamselTablesTest, ATableMissingBesideGendataIsCreated)
{
    ASSERT_TRUE(EnsureTamselTables(db));
    // GENDATA stays in place, so this fails if its presence alone were taken to mean that all five
    // tables exist.
    ASSERT_TRUE(db.exec("DROP TABLE WATER"));
    ASSERT_TRUE(EnsureTamselTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM WATER"), "6");
    TamselTestData d;
    EXPECT_TRUE(LoadTamselTestData(db, d).isEmpty());
}

TEST_F(TamselTablesTest, TypeTextsRoundTrip)
{
    // Covers both stored types, the written and the seeded form of no type, and a number out of
    // range.
    for (const auto &[stored, type] : {std::pair{" 1", 1}, {" 2", 2}, {" 0", 0}, {"  ", 0}, {"3", 0}})
        EXPECT_EQ(tamselType(QString::fromUtf8(stored)), type) << stored;
    EXPECT_EQ(tamselTypeText(2), " 2");
    EXPECT_EQ(tamselTypeText(0), " 0");
}

// Fifty-five readings go past the fifty seeded rows, so the first save has to insert five.
TEST_F(TamselTablesTest, SaveAndLoadRoundTripWithFiftyFiveReadings)
{
    ASSERT_TRUE(EnsureTamselTables(db));
    TamselTestData d = readings(55);
    // An apostrophe and Thai letters have to pass through the SQL unchanged.
    d.grids.water.setCell(1, 2, QStringLiteral("O'Ne"));
    d.grids.compaction.setCell(1, 1, QStringLiteral("แม่1"));
    d.grids.swell.setCell(kTamselFirstSwellRow, 0, "01/03/2024");
    d.grids.swell.setCell(kTamselFirstSwellRow + 1, 0, "02/03/2024");
    ASSERT_TRUE(SaveTamselTestData(db, d)) << db.lastError().toStdString();

    d.grids.swell.setCell(kTamselFirstSwellRow + 1, 0, ""); // a cleared date stays cleared
    // The grid shrinks below what is stored. The table keeps its 55 rows, the last three are
    // blanked, and the load stops at the first of them and returns 52.
    d.grids.penetrate.setRows(52);
    ASSERT_TRUE(SaveTamselTestData(db, d)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM PENETRATE"), "55");

    TamselTestData back;
    EXPECT_TRUE(LoadTamselTestData(db, back).isEmpty());
    EXPECT_EQ(back.general, d.general);
    EXPECT_EQ(tamselType(back.general[TamselType]), 1);
    EXPECT_EQ(back.grids.water.cell(1, 2), "O'Ne");
    EXPECT_EQ(back.grids.compaction.cell(1, 1), QStringLiteral("แม่1"));
    EXPECT_EQ(back.grids.swell.cell(kTamselFirstSwellRow, 0), "01/03/2024");
    EXPECT_EQ(back.grids.swell.cell(kTamselFirstSwellRow + 1, 0), "");
    ASSERT_EQ(back.grids.penetrate.rows(), 52);
    // The last kept row has index 51, and 51 x 3 = 153.
    EXPECT_EQ(back.grids.penetrate.cell(51, 1), "153");
}

TEST_F(TamselTablesTest, SavesRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(EnsureTamselTables(db));
    TamselTestData hundred = readings(100); // reading 100's key " 100" is wider than text(3)
    // The constant differs from its seed, so a GENDATA row written before the refusal would show
    // in the check at the end.
    hundred.general[TamselK] = "9";
    EXPECT_FALSE(SaveTamselTestData(db, hundred));
    EXPECT_TRUE(db.lastError().contains("100")) << db.lastError().toStdString();

    TamselTestData gap = readings(5);
    gap.general[TamselK] = "9";
    // The third penetration is blank while the fourth and fifth rows are filled; a load would stop
    // there and lose them, so the save is refused.
    gap.grids.penetrate.setCell(2, 0, " ");
    EXPECT_FALSE(SaveTamselTestData(db, gap));

    TamselTestData wide = readings(1);
    // Three characters for a column two wide.
    wide.general[TamselType] = " 12";
    EXPECT_FALSE(SaveTamselTestData(db, wide));
    // Checked after all three attempts: both tables still hold their seeded blanks, so none of the
    // saves left a part behind.
    EXPECT_EQ(value("SELECT general_prov FROM GENDATA"), "   ");
    EXPECT_EQ(value("SELECT penetrate_pen FROM PENETRATE"), "   ");
}

} // namespace
} // namespace gv
