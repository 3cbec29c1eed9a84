// The copy between a grid's text and a project table's rows: one trial per grid column, and readings row by row.
#include "frame/project/gridtable.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(GridLayoutTest, TrialsStandOnePerGridColumn)
{
    // Row 0 holds trial numbers, column 0 captions; table column 0 (the key-like can) is not in the grid.
    TextTable grid(4, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCell(r, c, QStringLiteral("g%1%2").arg(r).arg(c));
    const GridLayout layout{true, 1, {-1, 3, 1}};

    const TextTable rows = rowsFromGrid(grid, layout);
    ASSERT_EQ(rows.rows(), 3); // grid columns 1 to 3
    ASSERT_EQ(rows.cols(), 3);
    EXPECT_EQ(rows.cell(0, 0), QString());
    EXPECT_EQ(rows.cell(0, 1), "g31"); // trial 1, table column 1 = grid row 3
    EXPECT_EQ(rows.cell(2, 2), "g13"); // trial 3, table column 2 = grid row 1
    EXPECT_EQ(rowsFromGrid(grid, layout, 2).rows(), 2);

    // Back into a grid with captions: only the mapped cells change; the grid widens for a fourth trial.
    TextTable back(4, 4);
    back.setCell(2, 1, QStringLiteral("caption row kept"));
    TextTable four = rows;
    four.setRows(4);
    four.setCell(3, 1, QStringLiteral("t4"));
    rowsToGrid(four, back, layout);
    ASSERT_EQ(back.cols(), 5);
    EXPECT_EQ(back.rows(), 4);
    EXPECT_EQ(back.cell(3, 2), "g32");
    EXPECT_EQ(back.cell(1, 3), "g13");
    EXPECT_EQ(back.cell(3, 4), "t4");
    EXPECT_EQ(back.cell(2, 1), "caption row kept");
    EXPECT_EQ(back.cell(0, 1), QString());
    EXPECT_EQ(rowsFromGrid(back, layout, 3), rows);
}

TEST(GridLayoutTest, ReadingsBelowHeadingRowsRoundTripAndGrowTheGrid)
{
    const GridLayout layout{false, 2, cellRange(0, 3)};
    TextTable rows(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            rows.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    TextTable grid(3, 3);
    grid.setCell(0, 0, QStringLiteral("heading"));
    rowsToGrid(rows, grid, layout);
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.cell(0, 0), "heading");
    EXPECT_EQ(grid.cell(2, 0), "0.0");
    EXPECT_EQ(grid.cell(4, 2), "2.2");
    EXPECT_EQ(rowsFromGrid(grid, layout), rows);
}

} // namespace
} // namespace gv
