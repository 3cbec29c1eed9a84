// The shared enter-cell, leave-cell, mouse-down and lost-focus handlers of the readings grids.
#include "frame/entry/celleditor.h"
#include "frame/entry/gridhandlers.h"
#include "frame/form/formbuild.h"
#include "platform/grid.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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
        for (int r = 2; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
        block.firstRow = block.startRow = block.parkRow = 2;
        block.inputColumns = {0, 1, 2, 3, 4, 5, 6};
        block.appendAtEnd = true;
        block.markedColumns = {7, 8, 9, 10, 11, 12};
        block.markColor = QColor(0xC0, 0xFF, 0xFF);
        editor = std::make_unique<GridCellEditor>(&grid, flags, block, QStringLiteral("txtData1"));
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
    grid.setCurrentCell(3, 6);
    QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(grid.cellBackColor(4, 9), QColor(0xC0, 0xFF, 0xFF));
    QTest::keyClicks(&box(), QStringLiteral("  12.5 "));
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(4, 0), "12.5");
    for (int c = 1; c <= 6; ++c)
        QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.col(), 6);
    QTest::keyClick(&box(), Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 6);
}

// The direct shear band: left of six cell widths of the current cell plus the 1050-twip sample column.
const GridMouseBand kShearBand{{.axis = GridAxis::X, .cells = 6, .offset = 1050}};

TEST_F(GridHandlersTest, MousePickBringsTheEditorOnlyLeftOfTheResultColumns)
{
    editor->BeginGridEntry();
    struct Case {
        int col;
        double x;
        bool placed;
    } cases[] = {
        {6, 4337, true}, // 548 x 6 + 1050 = 4338: the right edge of column 6
        {7, 4338, false},
        {12, 7000, false},
        {0, 7349, true}, // column 0 is 1050 wide: 7350
    };
    for (const Case &c : cases) {
        const QPoint editorCell(editor->editorRow(), editor->editorCol());
        grid.setCurrentCell(3, c.col);
        box().setText(QStringLiteral("typed"));
        flags.MouseEntry = false;
        EXPECT_EQ(GridCellMouseDown(*editor, flags, c.x, 0, kShearBand), c.placed) << c.col << " " << c.x;
        EXPECT_TRUE(flags.MouseEntry);
        // Outside the band the current cell goes back under the editor, which shows that cell's text again.
        const QPoint cell = c.placed ? QPoint(3, c.col) : editorCell;
        EXPECT_EQ(QPoint(grid.row(), grid.col()), cell);
        EXPECT_EQ(box().text(), QStringLiteral("%1:%2").arg(cell.x()).arg(cell.y()));
        EXPECT_EQ(box().selectedText(), box().text()); // typing replaces it
    }
}

TEST_F(GridHandlersTest, MousePickWithoutEntryLeavesTheEditorHidden)
{
    grid.setCurrentCell(2, 1);
    EXPECT_FALSE(GridCellMouseDown(*editor, flags, 100, 0, kShearBand));
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(box().text(), "2:1"); // the hidden editor still takes the text
    editor->BeginGridEntry();
    editor->EndGridEntry();
    EXPECT_FALSE(GridCellMouseDown(*editor, flags, 100, 0, kShearBand));
    EXPECT_TRUE(box().isHidden());
    EXPECT_TRUE(flags.MouseEntry);
}

TEST_F(GridHandlersTest, AClickOnTheGridRunsThePick)
{
    bindGridMouseDown(editor.get(), flags, kShearBand);
    editor->BeginGridEntry();
    const QRect cell = grid.cellGeometry(3, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center() - grid.viewport()->pos());
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_TRUE(flags.MouseEntry);
    EXPECT_EQ(box().text(), "3:2");
    EXPECT_EQ(box().geometry().topLeft(), grid.cellGeometry(3, 2).topLeft() - grid.viewport()->pos());
}

// The bands of the programs that bind the mouse rule, on one grid: column 0 800 twips wide and the others 600,
// row 0 500 twips high and the others 300; the current cell (2, 3) is 600 x 300.
TEST(GridMouseBandTest, BandsOfTheBindings)
{
    ReadingsGrid grid;
    grid.setRows(20);
    grid.setCols(8);
    for (int c = 0; c < 8; ++c)
        grid.setColWidth(c, c == 0 ? 800 : 600);
    for (int r = 0; r < 20; ++r)
        grid.setRowHeight(r, r == 0 ? 500 : 300);
    grid.setCurrentCell(2, 3);
    using M = GridBandLimit::Measure;
    const GridMouseBand rows5{{.axis = GridAxis::Y, .cells = 5}};
    const GridMouseBand sieve{{.axis = GridAxis::X, .cells = 2, .beyond = true},
                              {.axis = GridAxis::X, .cells = 4},
                              {.axis = GridAxis::Y, .cells = 14}};
    const GridMouseBand hydrometer{{.axis = GridAxis::X, .measure = M::LineEnd, .line = 2}};
    const GridMouseBand probing{{.axis = GridAxis::X, .cells = 2, .measure = M::Line, .line = 0, .beyond = true}};
    const GridMouseBand gravity{{.axis = GridAxis::X, .cells = 6, .offset = 3000}, {.axis = GridAxis::Y, .cells = 8}};
    struct Case {
        const char *name;
        const GridMouseBand *band;
        double x, y;
        bool inside;
    } cases[] = {
        {"5 rows: y < 1500", &rows5, 9000, 1499.9, true},
        {"5 rows: y = 1500", &rows5, 0, 1500, false},
        {"sieve: x = 1200", &sieve, 1200, 100, false},
        {"sieve: 1200 < x < 2400", &sieve, 1201, 100, true},
        {"sieve: x = 2400", &sieve, 2400, 100, false},
        {"sieve: y = 4200", &sieve, 1800, 4200, false},
        {"sieve: y < 4200", &sieve, 1800, 4199, true},
        {"hydrometer: x < 800 + 600 + 600", &hydrometer, 1999, 5000, true},
        {"hydrometer: x = 2000", &hydrometer, 2000, 0, false},
        {"probing: x = 2 x 800", &probing, 1600, 0, false},
        {"probing: x > 1600", &probing, 1601, 0, true},
        {"gravity: x < 6 x 600 + 3000", &gravity, 6599, 2399, true},
        {"gravity: x = 6600", &gravity, 6600, 0, false},
        {"gravity: y = 8 x 300", &gravity, 0, 2400, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(insideBand(grid, *c.band, c.x, c.y), c.inside) << c.name;
    // Wood moisture binds no limit: every press opens the editor, the header rows included.
    EXPECT_TRUE(insideBand(grid, GridMouseBand{}, 1e6, 1e6));
    // The band follows the current cell: in row 0 (500 high) five rows reach 2500.
    grid.setFixedRows(0);
    grid.setCurrentCell(0, 3);
    EXPECT_TRUE(insideBand(grid, rows5, 0, 2499));
}

// The two readings grids of the compaction form with their editors, bound as that form binds them: water
// content MSHWt (8 x 13, row 0 and column 0 titles, input rows 1 to 4) and density MSHDensity (7 x 7, column 0
// titles, input rows 0 to 2), with the widths and heights of the form at its design size, and a "Calculate"
// button to take the focus.
class CompactionGridsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(900, 500);
        water = makeGrid(QStringLiteral("MSHWt"), 8, 13, 1, 605, 262, 297, 0);
        density = makeGrid(QStringLiteral("MSHDensity"), 7, 7, 0, 1200, 259, 293, 180);
        waterEditor = makeEditor(water, 1, 4, 1, QStringLiteral("txtData"));
        densityEditor = makeEditor(density, 0, 2, 0, QStringLiteral("txtData1"));
        bindGridMouseDown(waterEditor.get(), flags, {{.axis = GridAxis::Y, .cells = 5}});
        bindGridMouseDown(densityEditor.get(), flags, {{.axis = GridAxis::Y, .cells = 3}});
        bindGridEditorLostFocus(waterEditor.get(), flags, 4, 1, 1);
        bindGridEditorLostFocus(densityEditor.get(), flags, 2, 0, 1);
        calculate = new QPushButton(QStringLiteral("Calculate"), &form);
        calculate->setGeometry(700, 400, 100, 25);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    ReadingsGrid *makeGrid(const QString &name, int rows, int cols, int fixedRows, int width, int height,
                           int firstHeight, int top)
    {
        auto *grid = new ReadingsGrid(&form);
        grid->setObjectName(name);
        grid->setGeometry(0, top, 617, 150);
        grid->setRows(rows);
        grid->setCols(cols);
        grid->setFixedRows(fixedRows);
        grid->setFixedCols(1);
        grid->setScrollBars(GridScrollBars::None);
        grid->setColWidth(0, 2050);
        for (int c = 1; c < cols; ++c)
            grid->setColWidth(c, width);
        for (int r = 0; r < rows; ++r)
            grid->setRowHeight(r, r == 0 ? firstHeight : height);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
        return grid;
    }

    std::unique_ptr<GridCellEditor> makeEditor(ReadingsGrid *grid, int firstRow, int lastRow, int startRow,
                                               const QString &name)
    {
        GridInputBlock block;
        block.firstRow = firstRow;
        block.lastRow = lastRow;
        for (int c = 1; c < grid->cols(); ++c)
            block.inputColumns << c;
        block.wrapColumn = 1;
        block.leftAtFirstReloads = false;
        block.startRow = startRow;
        block.startCol = 1;
        block.parkRow = block.parkCol = 1;
        auto editor = std::make_unique<GridCellEditor>(grid, flags, block, name);
        bindCellHandlers(grid, editor->editor());
        return editor;
    }

    // A press of the left button on a cell, at `down` pixels below its top.
    static void press(ReadingsGrid *grid, int row, int col, int down = 2)
    {
        const QRect cell = grid->cellGeometry(row, col).translated(-grid->viewport()->pos());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + down));
    }
    static QPoint cellOf(const ReadingsGrid *grid) { return {grid->row(), grid->col()}; }
    static void settle() { QCoreApplication::processEvents(); }

    // Entry begun in one of the two grids and "typed" in its editor at cell `at` (row, column).
    GridCellEditor &typeAt(bool waterGrid, QPoint at)
    {
        GridCellEditor &editor = waterGrid ? *waterEditor : *densityEditor;
        editor.BeginGridEntry();
        editor.grid()->setCurrentCell(at.x(), at.y());
        editor.editor()->setText(QStringLiteral("typed"));
        return editor;
    }

    QWidget form;
    GridEntryFlags flags;
    ReadingsGrid *water = nullptr, *density = nullptr;
    std::unique_ptr<GridCellEditor> waterEditor, densityEditor;
    QPushButton *calculate = nullptr;
};

TEST_F(CompactionGridsTest, LossOfFocusWalksTheInputCellsAndWrapsToTheStartCell)
{
    struct Case {
        bool waterGrid;
        QPoint from, to; // (row, column)
    } cases[] = {
        {true, {3, 7}, {3, 8}},  {true, {3, 12}, {4, 1}}, {true, {4, 12}, {1, 1}},
        {false, {1, 6}, {2, 1}}, {false, {2, 6}, {0, 1}}, {false, {0, 3}, {0, 4}},
    };
    for (const Case &c : cases) {
        GridCellEditor &editor = typeAt(c.waterGrid, c.from);
        ReadingsGrid *grid = editor.grid();
        GridEditorLostFocus(editor, flags, c.waterGrid ? 4 : 2, c.waterGrid ? 1 : 0, 1);
        EXPECT_EQ(cellOf(grid), c.to) << grid->objectName().toStdString() << " from " << c.from.x() << ","
                                      << c.from.y();
        EXPECT_EQ(editor.editor()->text(), QStringLiteral("%1:%2").arg(c.to.x()).arg(c.to.y()));
        EXPECT_EQ(editor.editor()->geometry().topLeft(),
                  grid->cellGeometry(c.to.x(), c.to.y()).topLeft() - grid->viewport()->pos());
    }
}

// The key rule of both grids at the edges of their input blocks.
TEST_F(CompactionGridsTest, KeysStopAtTheEdgesOfTheInputRows)
{
    struct Case {
        bool waterGrid;
        QPoint from;
        int key;
        QPoint to;
        bool keepsTyping;
    } cases[] = {
        {true, {1, 5}, Qt::Key_Up, {1, 5}, true},       {false, {0, 5}, Qt::Key_Up, {0, 5}, true},
        {true, {4, 5}, Qt::Key_Down, {4, 5}, true},     {false, {2, 5}, Qt::Key_Down, {2, 5}, true},
        {true, {3, 1}, Qt::Key_Left, {3, 1}, true},     {true, {1, 12}, Qt::Key_Right, {2, 1}, false},
        {true, {4, 12}, Qt::Key_Right, {4, 12}, false}, {false, {2, 6}, Qt::Key_Right, {2, 6}, false},
    };
    for (const Case &c : cases) {
        GridCellEditor &editor = typeAt(c.waterGrid, c.from);
        ReadingsGrid *grid = editor.grid();
        QTest::keyClick(editor.editor(), Qt::Key(c.key));
        const std::string what = grid->objectName().toStdString() + " key " + std::to_string(c.key);
        EXPECT_EQ(cellOf(grid), c.to) << what;
        EXPECT_EQ(editor.editor()->text(),
                  c.keepsTyping ? QStringLiteral("typed") : QStringLiteral("%1:%2").arg(c.to.x()).arg(c.to.y()))
            << what;
    }
}

TEST_F(CompactionGridsTest, OnlyAUserMoveToAnotherControlOfTheFormAdvances)
{
    waterEditor->BeginGridEntry();
    water->setCurrentCell(3, 7);
    waterEditor->PlaceCellEditor();
    QLineEdit *box = waterEditor->editor();
    ASSERT_EQ(QApplication::focusWidget(), box);

    // Tab and a click on a button each move on one cell and bring the focus back to the editor.
    QTest::keyClick(box, Qt::Key_Tab);
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 8));
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::mouseClick(calculate, Qt::LeftButton);
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 9));
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Another window coming to the front, a dialog opened over the form and a popup take the focus
    // without moving the cell; nor does the focus coming back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    settle();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 9));
    EXPECT_EQ(QApplication::focusWidget(), box);

    QMessageBox message(QMessageBox::Information, QStringLiteral("Warning"), QStringLiteral("Shown"), QMessageBox::Ok,
                        &form);
    message.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    settle();
    EXPECT_NE(QApplication::focusWidget(), box);
    message.accept();
    form.activateWindow(); // what the window manager does when the box closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 9));

    QMenu menu(&form);
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(form.mapToGlobal(QPoint(10, 10)));
    settle();
    menu.close();
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 9));
    EXPECT_FALSE(flags.MouseEntry);

    // A move of the focus by the program does not count either.
    calculate->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(cellOf(water), QPoint(3, 9));
    box->setFocus(Qt::OtherFocusReason);

    // "Input Data" of the other grid gives its editor the focus, and the loss of this one does not take it back.
    auto *input = new QPushButton(QStringLiteral("Input Data"), &form);
    input->setGeometry(700, 440, 100, 25);
    input->show();
    QObject::connect(input, &QPushButton::clicked, densityEditor.get(), &GridCellEditor::BeginGridEntry);
    QTest::mouseClick(input, Qt::LeftButton);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), densityEditor->editor());
    EXPECT_EQ(cellOf(density), QPoint(0, 1));
}

TEST_F(CompactionGridsTest, APressOnTheGridKeepsThePressedCell)
{
    waterEditor->BeginGridEntry();
    QLineEdit *box = waterEditor->editor();

    // Inside the band of five rows: the pressed cell takes the editor, the loss of focus only clears the mark.
    press(water, 2, 5);
    settle();
    EXPECT_EQ(cellOf(water), QPoint(2, 5));
    EXPECT_EQ(box->text(), "2:5");
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(flags.MouseEntry);
    QTest::keyClick(box, Qt::Key_Tab); // the next loss advances again
    settle();
    EXPECT_EQ(cellOf(water), QPoint(2, 6));

    // A computed row lies below the band (5 x 262 = 1310 twips): the press marks a mouse entry and leaves the
    // editor where it was, with the current cell under it.
    const QRect before = box->geometry();
    press(water, 6, 8);
    EXPECT_TRUE(flags.MouseEntry);
    EXPECT_EQ(box->geometry(), before);
    settle(); // the loss of focus to the grid only clears the mark
    EXPECT_FALSE(flags.MouseEntry);
    EXPECT_EQ(cellOf(water), QPoint(2, 6));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->geometry(), before);

    // A press on the other grid, whose editor is hidden: it stays hidden; the loss of focus of the open editor
    // that follows only clears the mark.
    press(density, 1, 2);
    EXPECT_TRUE(flags.MouseEntry);
    settle();
    EXPECT_TRUE(densityEditor->editor()->isHidden());
    EXPECT_EQ(densityEditor->editor()->text(), "1:2");
    EXPECT_FALSE(flags.MouseEntry);
    EXPECT_EQ(cellOf(water), QPoint(2, 6));
    flags.MouseEntry = true;
    waterEditor->BeginGridEntry(); // Input Data clears a mark left by an earlier press
    EXPECT_FALSE(flags.MouseEntry);
}

TEST_F(CompactionGridsTest, AfterStopNothingMovesButTheMark)
{
    auto *stop = new QPushButton(QStringLiteral("Stop"), &form);
    stop->setObjectName(QStringLiteral("cmdStop"));
    stop->setGeometry(700, 360, 100, 25);
    stop->show();
    bindStopButton(stop, waterEditor.get(), StopOn::Focus);
    waterEditor->BeginGridEntry();
    water->setCurrentCell(3, 7);
    waterEditor->PlaceCellEditor();

    QTest::mouseClick(stop, Qt::LeftButton); // the focus on Stop ends entry before any advance
    settle();
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_TRUE(waterEditor->editor()->isHidden());
    EXPECT_EQ(cellOf(water), QPoint(1, 1));

    GridEditorLostFocus(*waterEditor, flags, 4, 1, 1);
    EXPECT_EQ(cellOf(water), QPoint(1, 1));
    water->setCurrentCell(6, 4);
    waterEditor->editor()->setText(QStringLiteral("typed"));
    flags.MouseEntry = false;
    press(water, 6, 4); // below the band: only the mark
    EXPECT_TRUE(flags.MouseEntry);
    EXPECT_EQ(waterEditor->editor()->text(), QStringLiteral("typed"));
    press(water, 2, 3); // inside: the hidden editor's text too
    settle();
    EXPECT_TRUE(flags.MouseEntry);
    EXPECT_TRUE(waterEditor->editor()->isHidden());
    EXPECT_EQ(waterEditor->editor()->text(), "2:3");
}

// The water content form's rule: a click on another control of the form keeps it the focus. A press on the year
// of the date box while the editor holds typing: the typing is stored in its own cell, the editor stays over it,
// and the year typed next goes to the year; without typing the editor steps on and the year still goes there.
TEST(GridLostFocusTest, APressOnADateBoxYearKeepsTheYearAndTheTypingWhereTheyStand)
{
    QWidget form;
    form.resize(700, 300);
    auto *grid = new ReadingsGrid(&form);
    grid->setGeometry(0, 0, 600, 150);
    grid->setRows(5);
    grid->setCols(4);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    GridEntryFlags flags;
    GridInputBlock block;
    block.firstRow = block.startRow = block.parkRow = 1;
    block.lastRow = 4;
    block.inputColumns = {1, 2, 3};
    block.wrapColumn = block.startCol = block.parkCol = 1;
    GridCellEditor editor(grid, flags, block, QStringLiteral("txtData"));
    bindGridEditorLostFocus(&editor, flags,
                            LostFocusRule{.lastInputRow = 4, .startRow = 1, .startCol = 1, .focusStaysOnTarget = true,
                                          .backInBoxCounts = false});
    QDateEdit *date = placeDateBox(&form, QStringLiteral("DTPDate"));
    date->setGeometry(0, 200, 200, 25);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit *dateText = date->findChild<QLineEdit *>();
    for (const bool typing : {true, false}) {
        SCOPED_TRACE(typing ? "typing in the editor" : "nothing typed");
        date->setDate(QDate(2026, 12, 14));
        editor.BeginGridEntry();
        if (typing)
            QTest::keyClicks(editor.editor(), QStringLiteral("7.135"));
        // A hand's press on the year of "14 December 2026", then its release.
        const QFontMetrics metrics(dateText->font());
        const QString shown = dateText->text();
        const QPoint year(dateText->textMargins().left() + 2 +
                              (metrics.horizontalAdvance(shown.left(12)) + metrics.horizontalAdvance(shown)) / 2,
                          dateText->height() / 2);
        QTest::mousePress(dateText, Qt::LeftButton, {}, year);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QTest::mouseRelease(dateText, Qt::LeftButton, {}, year);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QTest::keyClicks(date, QStringLiteral("2031"));
        QTest::keyClick(date, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(date->date(), QDate(2031, 12, 14));
        if (typing) {
            EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("7.135"));
            EXPECT_EQ(editor.editorRow(), 1);
            EXPECT_EQ(editor.editorCol(), 1);
        }
        editor.EndGridEntry();
    }
}

} // namespace
} // namespace gv
