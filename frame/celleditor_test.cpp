/*
 * Drives a GridCellEditor with simulated keys over a small readings grid and checks the current
 * cell, the stored text and the editor's own text. Each test gets a fresh grid of two rows from
 * the fixture and starts entry with BeginGridEntry, which shows the editor that the keys are sent
 * to. The cases cover walking the input cells, storing with Enter, refused moves, appending a row
 * and stopping entry.
 */
#include "frame/celleditor.h"
#include "platform/grid.h"
#include "platform/qtprint.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A readings grid laid out as the triaxial one: 13 columns, no fixed cells, input in 0, 3, 11 and 12.
class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setCols(13);
        grid.setRows(2);
        grid.resize(600, 300);
        block.inputColumns = {0, 3, 11, 12};
        block.appendAtEnd = true;
        // The nine columns that take no input; an appended row is coloured in these.
        block.markedColumns = {1, 2, 4, 5, 6, 7, 8, 9, 10};
        block.markColor = QColor(0xFF, 0xFF, 0xC0);
        // The editor copies the block, so it must be filled before this line, but it shares the
        // flags with the fixture.
        editor = std::make_unique<gv::GridCellEditor>(&grid, flags, block, QStringLiteral("txtData"));
        grid.show();
    }
    void key(int k) { QTest::keyClick(editor->editor(), Qt::Key(k)); }

    gv::ReadingsGrid grid;
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    // Declared after the grid so that it is destroyed first. The grid is the editor's QObject
    // parent and would otherwise delete it before the unique_ptr does.
    std::unique_ptr<gv::GridCellEditor> editor;
};

TEST_F(CellEditorTest, ArrowsWalkTheInputCells)
{
    editor->BeginGridEntry();
    // Each step starts where the last one ended. Right jumps 0, 3, 11, 12 and then wraps to column
    // 0 of the next row; Left at column 0, Up in the first row and Down in the last stay put.
    struct Step {
        int key;
        int row, col;
    } steps[] = {
        {Qt::Key_Right, 0, 3},  {Qt::Key_Right, 0, 11}, {Qt::Key_Right, 0, 12}, {Qt::Key_Right, 1, 0},
        {Qt::Key_Left, 1, 0},   {Qt::Key_Up, 0, 0},     {Qt::Key_Up, 0, 0},     {Qt::Key_Down, 1, 0},
        {Qt::Key_Down, 1, 0},   {Qt::Key_Right, 1, 3},  {Qt::Key_Right, 1, 11}, {Qt::Key_Right, 1, 12},
        {Qt::Key_Left, 1, 11},  {Qt::Key_Left, 1, 3},   {Qt::Key_Left, 1, 0},
    };
    for (const auto &s : steps) {
        key(s.key);
        EXPECT_EQ(grid.row(), s.row) << "key " << s.key;
        EXPECT_EQ(grid.col(), s.col) << "key " << s.key;
    }
    EXPECT_EQ(grid.rows(), 2); // Down never appends
}

TEST_F(CellEditorTest, EnterStoresTrimmedTextArrowsDropUnconfirmedTyping)
{
    grid.setTextMatrix(1, 0, QStringLiteral("   "));
    editor->BeginGridEntry();
    EXPECT_TRUE(editor->editor()->isVisible());
    QTest::keyClicks(editor->editor(), QStringLiteral(" 50 "));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("50"));
    EXPECT_EQ(grid.row(), 0); // Enter does not move
    EXPECT_EQ(editor->editor()->text(), QStringLiteral(" 50 "));

    key(Qt::Key_Down); // the blanks of the seeded cell show in the editor
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("   "));
    // setText leaves the line edit unmodified, unlike keyClicks, so the arrow finds no typing to
    // store.
    editor->editor()->setText(QStringLiteral("77"));
    key(Qt::Key_Up); // not stored
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("   "));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("50"));

    editor->editor()->setText(QStringLiteral("typed"));
    key(Qt::Key_Up); // at row 0 the typed text stays
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("typed"));
    key(Qt::Key_Left); // at the first input column the cell's text comes back
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("50"));
}

TEST_F(CellEditorTest, RefusedLeftCanKeepTheTyping)
{
    // The fixture's editor has its own copy of the block, so only the one made next follows this
    // setting.
    block.leftAtFirstReloads = false;
    gv::GridCellEditor keeping(&grid, flags, block, QStringLiteral("txtDataKeep"));
    keeping.BeginGridEntry();
    keeping.editor()->setText(QStringLiteral("typed"));
    QTest::keyClick(keeping.editor(), Qt::Key_Left);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(keeping.editor()->text(), QStringLiteral("typed"));
}

TEST_F(CellEditorTest, RightAtTheEndAppendsOneMarkedRow)
{
    editor->BeginGridEntry();
    // Moves the grid straight to the last input cell of the last row; Right works from the grid's
    // current cell, so it has nowhere left to go and appends.
    grid.setCurrentCell(1, 12);
    key(Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(editor->editor()->text(), QString());
    // Column 5 is a marked column and column 3 an input column, so only the first takes the
    // colour.
    EXPECT_EQ(grid.cellBackColor(2, 5), block.markColor);
    EXPECT_NE(grid.cellBackColor(2, 3), block.markColor);
}

TEST_F(CellEditorTest, StopHidesParksAndFreezesOtherEditors)
{
    gv::ReadingsGrid other;
    other.setFixedRows(0);
    other.setFixedCols(0);
    other.setCols(13);
    gv::GridCellEditor second(&other, flags, block, QStringLiteral("txtData1"));
    editor->BeginGridEntry();
    second.BeginGridEntry();
    key(Qt::Key_Right);
    // Stopping hides the editor without storing, so this text must not reach cell (0, 3), where
    // Right has just moved.
    editor->editor()->setText(QStringLiteral("lost"));
    editor->EndGridEntry();
    EXPECT_FALSE(editor->editor()->isVisible());
    // Stopping also parks the current cell, here back at the first one.
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_EQ(grid.textMatrix(0, 3), QString());

    // The other editor stays shown but no longer moves over its grid.
    const QRect before = second.editor()->geometry();
    other.setCurrentCell(0, 3);
    second.PlaceCellEditor();
    EXPECT_EQ(second.editor()->geometry(), before);
}

} // namespace
