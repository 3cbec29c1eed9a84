// The shared enter-cell, leave-cell and mouse-pick handlers of the readings grids.
#include "frame/celleditor.h"
#include "frame/gridhandlers.h"
#include "platform/grid.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A readings grid as the direct shear one: two heading rows, column 0 1050 twips, the others 548; input in
// columns 0 to 6, results in 7 to 12.
class GridHandlersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setCols(13);
        grid.setRows(4);
        grid.setFixedRows(2);
        grid.setFixedCols(0);
        grid.resize(560, 300);
        for (int c = 0; c < 13; ++c)
            grid.setColWidth(c, c == 0 ? 1050 : 548);
        // Each data cell holds its own "row:column", so the editor's text tells which cell it was
        // copied from.
        for (int r = 2; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
        block.firstRow = block.startRow = block.parkRow = 2;
        block.inputColumns = {0, 1, 2, 3, 4, 5, 6};
        block.appendAtEnd = true;
        block.markedColumns = {7, 8, 9, 10, 11, 12};
        block.markColor = QColor(0xC0, 0xFF, 0xFF);
        editor = std::make_unique<GridCellEditor>(&grid, flags, block, QStringLiteral("txtData1"));
        // Bound before a test connects its own listeners. Qt calls slots in the order of
        // connection, so those listeners see the box after these handlers have run.
        bindCellHandlers(&grid, editor->editor());
        grid.show();
    }
    QLineEdit &box() { return *editor->editor(); }

    ReadingsGrid grid;
    GridEntryFlags flags;
    GridInputBlock block;
    std::unique_ptr<GridCellEditor> editor;
};

TEST_F(GridHandlersTest, LeavingBlanksTheEditorAndEnteringCopiesTheCell)
{
    // Made before the listeners exist, so that the record holds the events of one move, from (2,
    // 0) to (3, 5).
    grid.setCurrentCell(2, 0);
    QStringList seen;
    QObject::connect(&grid, &ReadingsGrid::leaveCell, [&] { seen << QStringLiteral("leave:") + box().text(); });
    QObject::connect(&grid, &ReadingsGrid::enterCell, [&] { seen << QStringLiteral("enter:") + box().text(); });
    grid.setCurrentCell(3, 5);
    // The frame's handlers ran first on each event: a blank on leaving, the new cell's text on entering.
    EXPECT_EQ(seen, (QStringList{"leave: ", "enter:3:5"}));
    EXPECT_EQ(box().text(), "3:5");
}

TEST_F(GridHandlersTest, AppendedRowLeavesTheEditorEmptyAndWalksOn)
{
    editor->BeginGridEntry();
    // Row 3 is the last row and column 6 the last input column, so the next step right has no cell
    // left and appends a row.
    grid.setCurrentCell(3, 6);
    QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(box().text(), "");
    // The appended row gets the colour of the marked columns too; column 9 stands for them.
    EXPECT_EQ(grid.cellBackColor(4, 9), QColor(0xC0, 0xFF, 0xFF));
    // The blanks around the number must not reach the cell, which is to hold "12.5".
    QTest::keyClicks(&box(), QStringLiteral("  12.5 "));
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(4, 0), "12.5");
    // Six steps have to end in column 6, which holds only if Return left the cell in column 0. The
    // seventh step then appends another row.
    for (int c = 1; c <= 6; ++c)
        QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.col(), 6);
    QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 6);
}

TEST_F(GridHandlersTest, MousePickBringsTheEditorOnlyLeftOfTheResultColumns)
{
    const MousePickLimit limit{6, 1050};
    editor->BeginGridEntry();
    struct Case {
        int col;
        double x;
        bool placed;
    } cases[] = {
        {7, 4337, true},   // 548 x 6 + 1050 = 4338: the right edge of column 6
        {7, 4338, false},
        {12, 7000, false},
        {0, 7349, true},   // column 0 is 1050 wide: 7350
    };
    for (const Case &c : cases) {
        // Entering the cell already copies its text into the box, so "typed" is written
        // afterwards; text that is still "typed" at the end shows that the pick did not touch the
        // box.
        grid.setCurrentCell(3, c.col);
        box().setText(QStringLiteral("typed"));
        // Cleared for every case, so the check below proves that this press set the mark, even
        // where the editor was not placed.
        flags.MouseEntry = false;
        EXPECT_EQ(PickCellWithMouse(*editor, flags, c.x, limit), c.placed) << c.col << " " << c.x;
        EXPECT_TRUE(flags.MouseEntry);
        EXPECT_EQ(box().text(), c.placed ? QStringLiteral("3:%1").arg(c.col) : QStringLiteral("typed"));
    }
}

TEST_F(GridHandlersTest, MousePickWithoutEntryLeavesTheEditorHidden)
{
    grid.setCurrentCell(2, 1);
    // Entry has not begun, so the box was never shown and the pick answers false.
    EXPECT_FALSE(PickCellWithMouse(*editor, flags, 100, MousePickLimit{}));
    EXPECT_TRUE(box().isHidden());
    // Beginning and ending entry reaches the same result by the other way: the box has been shown
    // once and must stay hidden after the stop.
    editor->BeginGridEntry();
    editor->EndGridEntry();
    EXPECT_FALSE(PickCellWithMouse(*editor, flags, 100, MousePickLimit{}));
    EXPECT_TRUE(box().isHidden());
    // The press is marked as a mouse entry although no editor came up.
    EXPECT_TRUE(flags.MouseEntry);
}

TEST_F(GridHandlersTest, AClickOnTheGridRunsThePick)
{
    bindMousePick(editor.get(), flags, MousePickLimit{6, 1050});
    editor->BeginGridEntry();
    const QRect cell = grid.cellGeometry(3, 2);
    // mouseClick takes a position within the viewport, while cellGeometry counts from the grid's
    // corner, so the viewport's own position is taken off.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center() - grid.viewport()->pos());
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_TRUE(flags.MouseEntry);
    EXPECT_EQ(box().text(), "3:2");
    // The same shift as for the click gives the place where the editor's corner has to lie.
    EXPECT_EQ(box().geometry().topLeft(), grid.cellGeometry(3, 2).topLeft() - grid.viewport()->pos());
}

} // namespace
} // namespace gv
