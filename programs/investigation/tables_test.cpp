// The sample and layer tables: seeding with keys "1".."90", loading up to the first all-blank row, saving every
// grid row under its key (rows past 90 inserted, rows below blanked) and removing a stored layer without a gap.
#include "programs/investigation/tables.h"

#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Each test starts with both tables created and seeded. A failed assertion in SetUp keeps the test
// body from running on missing tables.
class InvestigationTablesTest : public ProgramTablesTest {
protected:
    InvestigationTablesTest() : ProgramTablesTest(QStringLiteral("INVEST_T1.mdb")) {}
    void SetUp() override
    {
        // The base class sets up first, because the next line already uses db.
        ProgramTablesTest::SetUp();
        ASSERT_TRUE(EnsureInvestigationTables(db)) << db.lastError().toStdString();
    }
    // Builds layers in grid order, with depths r to r + 1 so that each row can be recognised after
    // a move. The third name, for example, gets depths 2 and 3.
    static TextTable layers(const QStringList &names)
    {
        TextTable t(int(names.size()), kLayerCols);
        for (int r = 0; r < names.size(); ++r) {
            t.setCell(r, 0, QString::number(r));
            t.setCell(r, 1, QString::number(r + 1));
            t.setCell(r, 2, QStringLiteral("CL"));
            t.setCell(r, 3, names[r]);
        }
        return t;
    }
    // Loads into new grids, so nothing from an earlier save can pass for stored data. EXPECT is
    // used because ASSERT cannot appear in a function that returns a value.
    InvestigationGrids reload()
    {
        InvestigationGrids g;
        EXPECT_TRUE(LoadInvestigationData(db, g).isEmpty());
        return g;
    }
};

TEST_F(InvestigationTablesTest, FirstOpenSeedsNinetyRowsKeyedWithoutBlank)
{
    // The key comes first, then the stored order, with data_soil before data_usc.
    EXPECT_EQ(db.tableColumns(QStringLiteral("DATA1")),
              QStringList({"data_no", "data_from", "data_to", "data_soil", "data_usc"}));
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "90");
    EXPECT_EQ(value("SELECT count(*) FROM DATA1"), "90");
    EXPECT_EQ(value("SELECT data_no FROM DATA WHERE rowid = 1"), "1");
    EXPECT_EQ(value("SELECT data_no FROM DATA1 WHERE rowid = 90"), "90");
    EXPECT_EQ(value("SELECT data_ll FROM DATA WHERE data_no = '7'"), "   ");
    // A second open changes nothing.
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_sample = 'ST-1' WHERE data_no = '1'"));
    // Seeding again would show either as more than 90 rows or as a lost ST-1.
    ASSERT_TRUE(EnsureInvestigationTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "90");
    const InvestigationGrids g = reload();
    // Row 2 is still all blank, so the load ends after ST-1.
    EXPECT_EQ(g.samples.rows(), 1);
    EXPECT_EQ(g.samples.cell(0, 0), "ST-1");
    // No layer is filled, so the one row is the blank one that the load supplies.
    EXPECT_EQ(g.layers.rows(), 1);
    EXPECT_EQ(g.layers.cell(0, 3), "   ");
}

TEST_F(InvestigationTablesTest, ABlankDesignationNoLongerHidesLaterRows)
{
    // Row 2 has a sample without designation; only an all-blank row ends the load.
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_sample = 'ST-1', data_to = '1' WHERE data_no = '1'"));
    // Row 2 gets a depth but no designation, which is enough to keep it from ending the load.
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_to = '2' WHERE data_no = '2'"));
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_sample = 'ST-3' WHERE data_no = '3'"));
    // Row 4 stays all blank, so row 5 lies behind the end and must not be loaded.
    ASSERT_TRUE(db.exec("UPDATE DATA SET data_sample = 'ST-5' WHERE data_no = '5'"));
    const InvestigationGrids g = reload();
    // Asserted, because the cell reads below need these rows to exist.
    ASSERT_EQ(g.samples.rows(), 3);
    EXPECT_EQ(g.samples.cell(1, 2), "2");
    EXPECT_EQ(g.samples.cell(2, 0), "ST-3");
}

TEST_F(InvestigationTablesTest, SaveLoadSaveKeepsEveryRowAndItsText)
{
    InvestigationGrids g;
    // Five rows more than were seeded, so the save has to insert keys "91" to "95".
    g.samples = TextTable(95, kSampleCols);
    // Every cell gets its own text, so a swapped row or column would show. The longest, such as
    // 94.11, has five characters and fits the width of 10.
    for (int r = 0; r < 95; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            g.samples.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    // The comma, the apostrophe and the Thai text check that quoting and encoding survive the
    // round trip.
    g.layers =
        layers({QStringLiteral("Clay, soft, d'or"), QString::fromUtf8("ดินเหนียว, อ่อน"), QStringLiteral("Sand, dense")});
    ASSERT_TRUE(SaveInvestigationData(db, g)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM DATA"), "95");
    // Grid row 94 counts from 0 and is stored under data_no "95".
    EXPECT_EQ(value("SELECT data_no FROM DATA WHERE data_sample = '94.0'"), "95");
    const InvestigationGrids back = reload();
    EXPECT_EQ(back.samples, g.samples);
    EXPECT_EQ(back.layers, g.layers);
    // A shorter grid blanks the stored rows below it.
    g.layers = layers({QStringLiteral("Clay, soft")});
    ASSERT_TRUE(SaveInvestigationData(db, g));
    // Rows 2 and 3 held layers from the first save; left in place, they would come back on the
    // next load.
    EXPECT_EQ(value("SELECT data_soil FROM DATA1 WHERE data_no = '2'"), "   ");
    EXPECT_EQ(reload().layers.rows(), 1);
}

TEST_F(InvestigationTablesTest, RefusesABlankRowBeforeFilledOnesAndWritesNothing)
{
    InvestigationGrids g;
    g.layers = layers({QStringLiteral("Clay, soft"), QStringLiteral("x"), QStringLiteral("Sand, loose")});
    // All four cells must be blank, since one filled cell would make this an ordinary row.
    for (int c = 0; c < kLayerCols; ++c)
        g.layers.setCell(1, c, QStringLiteral("   "));
    EXPECT_FALSE(investigationSaveRefusal(g).isEmpty());
    EXPECT_FALSE(SaveInvestigationData(db, g));
    // The first layer was valid in itself, yet it is not stored either: a refused save writes no
    // part of the grid.
    EXPECT_EQ(value("SELECT data_soil FROM DATA1 WHERE data_no = '1'"), "   ");
}

TEST_F(InvestigationTablesTest, DeletingAStoredLayerMovesTheRowsBelowUp)
{
    InvestigationGrids g;
    g.layers = layers({"A", "B", "C", "D"});
    ASSERT_TRUE(SaveInvestigationData(db, g));
    // Index 1 is layer B, stored under data_no "2".
    ASSERT_TRUE(DeleteStoredLayer(db, 1));
    const TextTable back = reload().layers;
    ASSERT_EQ(back.rows(), 3);
    EXPECT_EQ(back.cell(0, 3), "A");
    EXPECT_EQ(back.cell(1, 3), "C");
    EXPECT_EQ(back.cell(2, 3), "D");
    EXPECT_EQ(back.cell(1, 0), "2"); // the row's own depths moved with it
    // The last filled row is blanked and not removed, so the table keeps its 90 keys.
    EXPECT_EQ(value("SELECT data_soil FROM DATA1 WHERE data_no = '4'"), "   ");
    EXPECT_EQ(value("SELECT count(*) FROM DATA1"), "90");
    // A row past the stored ones changes nothing.
    EXPECT_TRUE(DeleteStoredLayer(db, 120));
    EXPECT_EQ(reload().layers.rows(), 3);
}

} // namespace
} // namespace gv
