#include "platform/texttable.h"
#include "platform/qtprint.h"

#include <gtest/gtest.h>

namespace {

using gv::TextTable;

TEST(TextTable, SetRowsKeepsTextsAndOutsideCellsAreBlank)
{
    TextTable t(3, 2);
    t.setCell(1, 1, "a");
    t.setCell(2, 0, "b");
    t.setRows(5);
    EXPECT_EQ(t.cell(1, 1), "a");
    EXPECT_EQ(t.cell(2, 0), "b");
    EXPECT_EQ(t.cell(4, 1), "");
    t.setRows(2);
    t.setRows(3);
    EXPECT_EQ(t.cell(2, 0), ""); // a dropped row comes back blank
    t.setCell(7, 0, "x");        // outside: ignored
    t.setCell(1, 2, "x");
    EXPECT_EQ(t.cell(7, 0), "");
    EXPECT_EQ(t.cell(-1, 0), "");
    EXPECT_EQ(t.rows(), 3);

    t.setCols(4); // more columns keep every text in its place
    EXPECT_EQ(t.cell(1, 1), "a");
    EXPECT_EQ(t.cell(1, 3), "");
    t.setCols(1);
    EXPECT_EQ(t.cell(1, 0), "");
    EXPECT_EQ(t.cell(1, 1), "");
}

} // namespace
