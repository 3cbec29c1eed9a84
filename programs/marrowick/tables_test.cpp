// The field density tables: creation and seeding of each missing table, loading into blank grids, and the save as
// one transaction with the mold columns.
#include "programs/marrowick/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Each test creates the six tables with EnsureFieldDensityTables, then alters rows or grids and
// checks the outcome two ways: through SQL against the stored columns, and through
// LoadFieldDensityData into fresh grids. Creation comes first because the later steps delete,
// update or save rows that it seeds. The SQL checks pin the transposed mapping between table rows
// and grid columns, which a save followed by a load could get wrong in both directions and still
// agree.
class FieldDensityTablesTest : public ProgramTablesTest {
protected:
    FieldDensityTablesTest() : ProgramTablesTest(QStringLiteral("DENSITY_T1.mdb"), HeadLayout::DensityHeadLayout) {}
};

// Same order as the FieldGrid values; the expected row counts in the first test are matched to
// these names by index.
const char *const kTables[] = {"MASSSAND", "DENSITYSAND", "MASSSOIL", "VOLUME", "WATER", "SUMMARY"};

TEST_F(FieldDensityTablesTest, FirstOpenSeedsSixTablesAndLoadsBlanks)
{
    ASSERT_TRUE(EnsureFieldDensityTables(db)) << db.lastError().toStdString();
    const int rows[] = {3, 3, 5, 5, 5, 5};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(kTables[t]))),
                  QString::number(rows[t]))
            << kTables[t];
    EXPECT_EQ(db.tableColumns(QStringLiteral("VOLUME")),
              QStringList(
                  {"volume_ID", "volume_imsjc", "volume_fmsjc", "volume_msc", "volume_msh", "volume_ds", "volume_vm"}));
    // OFFSET 4 in rowid order is the fifth row inserted, so this checks both the seeding order and
    // the leading space in the key.
    EXPECT_EQ(value("SELECT water_ID FROM WATER ORDER BY rowid LIMIT 1 OFFSET 4"), " 5");
    EXPECT_EQ(value("SELECT summary_rcompaction FROM SUMMARY WHERE summary_ID = ' 3'"), "   ");
    // Opening again adds nothing.
    ASSERT_TRUE(EnsureFieldDensityTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM MASSSAND"), "3");

    FieldDensityGrids g;
    EXPECT_EQ(LoadFieldDensityData(db, g), QStringList());
    // Seeded cells load as the three stored blanks, not as an empty string; the short table test
    // relies on that difference.
    EXPECT_EQ(g.wsand.cell(4, 3), "   ");
    EXPECT_EQ(g.summary.cell(4, 5), "   ");
    // Five test holes plus the caption column 0.
    EXPECT_EQ(g.volume.cols(), 6);
    EXPECT_EQ(fieldCellWidth(FieldGrid::Water, 6, 5), 10);
    EXPECT_EQ(fieldCellWidth(FieldGrid::Water, 0, 5), 0);
    EXPECT_EQ(fieldCellWidth(FieldGrid::Wsand, 1, 0), 0);
}

TEST_F(FieldDensityTablesTest, AProjectLackingWaterGetsItAndAShortTableLeavesBlanks)
{
    ASSERT_TRUE(EnsureFieldDensityTables(db));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE WATER")));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM SUMMARY WHERE summary_ID = ' 5'")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE MASSSOIL SET masssoil_mmsp = ? WHERE masssoil_ID = ' 2'"),
                        {QStringLiteral("2350")}));
    ASSERT_TRUE(EnsureFieldDensityTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM WATER"), "5");
    // Only a missing table is created: WATER returns with all five rows, while SUMMARY, which
    // exists, is not topped up.
    EXPECT_EQ(value("SELECT count(*) FROM SUMMARY"), "4");

    FieldDensityGrids g;
    // Column 5 belongs to the deleted key ' 5', so no table row can overwrite this text; it goes
    // only if the load blanks the grid first.
    g.summary.setCell(1, 5, QStringLiteral("last project's"));
    const QStringList problems = LoadFieldDensityData(db, g);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("\"Summary\"")) << problems[0].toStdString();
    EXPECT_EQ(g.summary.cell(1, 5), "");
    EXPECT_EQ(g.summary.cell(1, 4), "   ");
    EXPECT_EQ(g.wsoil.cell(1, 2), "2350");
}

TEST_F(FieldDensityTablesTest, SaveLoadKeepsApostrophesThaiAndMoldAndAddsMissingRows)
{
    ASSERT_TRUE(EnsureFieldDensityTables(db));
    // Leaves keys ' 4' and ' 5' for the save to insert, while the other three rows are updated in
    // place.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM VOLUME WHERE volume_ID = ' 4' OR volume_ID = ' 5'")));
    FieldDensityGrids g;
    for (int i = 0; i < kFieldGridCount; ++i) {
        TextTable &t = fieldGrid(g, FieldGrid(i));
        for (int r = 1; r < t.rows(); ++r)
            for (int c = 1; c < t.cols(); ++c)
                t.setCell(r, c, QStringLiteral("%1.%2.%3").arg(i).arg(r).arg(c));
    }
    // Row 2, column 5 lands in volume_fmsjc of key ' 5', one of the deleted rows, so the
    // apostrophe and Thai text go through the added row.
    g.volume.setCell(2, 5, QStringLiteral("ดิน'5"));
    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil ถนน"));
    head.setValue(QStringLiteral("project_date"), QStringLiteral("01/02/2024"));
    head.setValue(kMoldDiameterColumn, QStringLiteral("10.16"));
    head.setValue(kMoldHeightColumn, QStringLiteral("11.6'"));
    ASSERT_TRUE(SaveFieldDensityData(db, head, g)) << db.lastError().toStdString();

    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "O'Neil ถนน");
    EXPECT_EQ(value("SELECT project_diameter FROM HEAD"), "10.16");
    EXPECT_EQ(value("SELECT project_height FROM HEAD"), "11.6'");
    EXPECT_EQ(value("SELECT count(*) FROM VOLUME"), "5");
    EXPECT_EQ(value("SELECT volume_fmsjc FROM VOLUME WHERE volume_ID = ' 5'"), "ดิน'5");
    // Table row i is grid column i; the table's columns are the grid's rows.
    EXPECT_EQ(value("SELECT masssand_amsc FROM MASSSAND WHERE masssand_ID = ' 2'"), "0.4.2");

    FieldDensityGrids back;
    EXPECT_EQ(LoadFieldDensityData(db, back), QStringList());
    EXPECT_EQ(back, g);
}

TEST_F(FieldDensityTablesTest, AValueTooWideRefusesTheWholeSaveNamingTheGrid)
{
    ASSERT_TRUE(EnsureFieldDensityTables(db));
    FieldDensityGrids g;
    g.wsand.setCell(1, 1, QStringLiteral("4000"));
    // Eleven characters, one more than the ten a data cell takes.
    g.volume.setCell(1, 3, QStringLiteral("12345678901"));
    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    EXPECT_FALSE(SaveFieldDensityData(db, head, g));
    EXPECT_TRUE(db.lastError().contains("Volume from Sand Cone Method")) << db.lastError().toStdString();
    // MASSSAND comes before VOLUME and its 4000 fits, yet the seeded blanks remain: the refusal
    // covers tables ahead of the faulty one, and HEAD too.
    EXPECT_EQ(value("SELECT masssand_imsjc FROM MASSSAND WHERE masssand_ID = ' 1'"), "   ");
    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "P");
}

} // namespace
} // namespace gv
