#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/qtprint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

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
        block.markedColumns = {1, 2, 4, 5, 6, 7, 8, 9, 10};
        block.markColor = QColor(0xFF, 0xFF, 0xC0);
        editor = std::make_unique<gv::GridCellEditor>(&grid, flags, block, QStringLiteral("txtData"));
        grid.show();
    }
    void key(int k) { QTest::keyClick(editor->editor(), Qt::Key(k)); }

    gv::ReadingsGrid grid;
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    std::unique_ptr<gv::GridCellEditor> editor;
};

TEST_F(CellEditorTest, ArrowsWalkTheInputCells)
{
    editor->BeginGridEntry();
    struct Step {
        int key;
        int row, col;
    } steps[] = {
        {Qt::Key_Right, 0, 3}, {Qt::Key_Right, 0, 11}, {Qt::Key_Right, 0, 12}, {Qt::Key_Right, 1, 0},
        {Qt::Key_Left, 1, 0},  {Qt::Key_Up, 0, 0},     {Qt::Key_Up, 0, 0},     {Qt::Key_Down, 1, 0},
        {Qt::Key_Down, 1, 0},  {Qt::Key_Right, 1, 3},  {Qt::Key_Right, 1, 11}, {Qt::Key_Right, 1, 12},
        {Qt::Key_Left, 1, 11}, {Qt::Key_Left, 1, 3},   {Qt::Key_Left, 1, 0},
    };
    for (const auto &s : steps) {
        key(s.key);
        EXPECT_EQ(grid.row(), s.row) << "key " << s.key;
        EXPECT_EQ(grid.col(), s.col) << "key " << s.key;
    }
    EXPECT_EQ(grid.rows(), 2); // Down never appends
}

// A transposed trials grid: rows 1 and 3 to 6 take input (row 2 and those below 6 are computed), Up at the top
// and Down at the bottom reload the cell's text.
TEST(CellEditorInputRows, KeysJumpOverRowsNotListedAndTheEdgesReloadAsSet)
{
    gv::ReadingsGrid grid;
    grid.setCols(4);
    grid.setRows(11);
    grid.resize(600, 400);
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    block.firstRow = 1;
    block.lastRow = 6;
    block.inputRows = {1, 3, 4, 5, 6};
    block.inputColumns = {1, 2, 3};
    block.startRow = block.startCol = 1;
    block.upAtFirstReloads = true;
    block.downAtLastReloads = true;
    gv::GridCellEditor editor(&grid, flags, block, QStringLiteral("txtData1"));
    grid.show();
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    editor.BeginGridEntry();
    const struct {
        int fromRow, fromCol, key, row, col;
        bool reloads;
    } steps[] = {
        {1, 1, Qt::Key_Down, 3, 1, true}, {3, 1, Qt::Key_Up, 1, 1, true},    {1, 1, Qt::Key_Up, 1, 1, true},
        {6, 2, Qt::Key_Down, 6, 2, true}, {1, 3, Qt::Key_Right, 3, 1, true}, {5, 3, Qt::Key_Right, 6, 1, true},
        {2, 2, Qt::Key_Up, 1, 2, true},   {2, 2, Qt::Key_Down, 3, 2, true},  {7, 2, Qt::Key_Up, 6, 2, true},
        {1, 1, Qt::Key_Left, 1, 1, true},
    };
    for (const auto &s : steps) {
        grid.setCurrentCell(s.fromRow, s.fromCol);
        editor.editor()->setText(QStringLiteral("typed"));
        QTest::keyClick(editor.editor(), Qt::Key(s.key));
        EXPECT_EQ(grid.row(), s.row) << s.fromRow << "," << s.fromCol << " key " << s.key;
        EXPECT_EQ(grid.col(), s.col) << s.fromRow << "," << s.fromCol << " key " << s.key;
        EXPECT_EQ(editor.editor()->text(), s.reloads ? grid.text() : QStringLiteral("typed"));
    }
}

TEST_F(CellEditorTest, EnterStoresTrimmedText)
{
    grid.setTextMatrix(1, 0, QStringLiteral("   "));
    editor->BeginGridEntry();
    EXPECT_TRUE(editor->editor()->isVisible());
    QTest::keyClicks(editor->editor(), QStringLiteral(" 50 "));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("50"));
    EXPECT_EQ(grid.row(), 0);                                  // Enter does not move
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("50")); // what the cell holds

    key(Qt::Key_Down); // the blanks of the seeded cell show in the editor
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("   "));
}

// Every arrow stores what was typed in the cell it was typed into, as Tab does, then moves (or stays at the block's
// edge with the value stored); Esc is the one key that drops typing, giving the cell's text back.
TEST_F(CellEditorTest, ArrowsStoreTypingInItsOwnCellEscDropsIt)
{
    const struct {
        const char *name;
        int fromRow, fromCol;
        Qt::Key key;
        int row, col; // where the editor stands after the key
    } cases[] = {
        {"Down", 0, 3, Qt::Key_Down, 1, 3},        {"Up", 1, 3, Qt::Key_Up, 0, 3},
        {"Right", 0, 3, Qt::Key_Right, 0, 11},     {"Left", 0, 11, Qt::Key_Left, 0, 3},
        {"Up at the top", 0, 3, Qt::Key_Up, 0, 3}, {"Left at the first column", 1, 0, Qt::Key_Left, 1, 0},
    };
    editor->BeginGridEntry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grid.setTextMatrix(c.fromRow, c.fromCol, QStringLiteral("4"));
        grid.setCurrentCell(c.fromRow, c.fromCol);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        QTest::keyClicks(editor->editor(), QStringLiteral("777"));
        key(c.key);
        EXPECT_EQ(grid.textMatrix(c.fromRow, c.fromCol), QStringLiteral("777"));
        EXPECT_EQ(grid.row(), c.row);
        EXPECT_EQ(grid.col(), c.col);
        EXPECT_EQ(editor->editor()->text(), grid.text()); // the editor shows the cell it arrived on
    }
    grid.setCurrentCell(1, 3);
    editor->loadCurrentCell();
    editor->PlaceCellEditor();
    const QString held = grid.text();
    QTest::keyClicks(editor->editor(), QStringLiteral("21414.0"));
    key(Qt::Key_Escape);
    EXPECT_EQ(grid.textMatrix(1, 3), held);
    EXPECT_EQ(editor->editor()->text(), held);
}

TEST_F(CellEditorTest, RefusedLeftCanKeepTheTyping)
{
    block.leftAtFirstReloads = false;
    gv::GridCellEditor keeping(&grid, flags, block, QStringLiteral("txtDataKeep"));
    keeping.BeginGridEntry();
    keeping.editor()->setText(QStringLiteral("typed"));
    QTest::keyClick(keeping.editor(), Qt::Key_Left);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(keeping.editor()->text(), QStringLiteral("typed"));
}

TEST_F(CellEditorTest, EnterSignalsTheCellAndTheUntrimmedText)
{
    QList<std::tuple<int, int, QString>> seen;
    QObject::connect(editor.get(), &gv::GridCellEditor::entered, [&](int row, int col, const QString &typed) {
        seen.append({row, col, typed});
    });
    editor->BeginGridEntry();
    key(Qt::Key_Right); // column 3
    QTest::keyClicks(editor->editor(), QStringLiteral(" M-1 "));
    key(Qt::Key_Return);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], std::make_tuple(0, 3, QStringLiteral(" M-1 ")));
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("M-1")); // the cell takes it trimmed
    key(Qt::Key_Down); // a move with nothing typed stores nothing and signals nothing
    EXPECT_EQ(seen.size(), 1);
    QTest::keyClicks(editor->editor(), QStringLiteral("M-2"));
    key(Qt::Key_Up); // typing left by an arrow is stored as Enter stores it
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1], std::make_tuple(1, 3, QStringLiteral("M-2")));
}

// One rule for every grid: what is typed is stored without its outer blanks and its width counts it so (blanks
// typed around a full-width value take no room), while a cell left as it was keeps its text exactly by every key.
TEST_F(CellEditorTest, TypedTextIsStoredTrimmedAndACellLeftAsItWasKeepsItsText)
{
    block.cellWidth = [](int, int) { return 5; };
    grid.setTextMatrix(0, 0, QString());
    gv::GridCellEditor sized(&grid, flags, block, QStringLiteral("txtSized"));
    sized.BeginGridEntry();
    QTest::keyClicks(sized.editor(), QStringLiteral("  5900  "));
    QTest::keyClick(sized.editor(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("5900"));
    QTest::keyClicks(sized.editor(), QStringLiteral("  20.55"));
    QTest::keyClick(sized.editor(), Qt::Key_Tab);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("20.55"));

    const struct {
        const char *name;
        Qt::Key key;
    } leaves[] = {{"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab}, {"Page Down", Qt::Key_PageDown}};
    for (const auto &leave : leaves) {
        SCOPED_TRACE(leave.name);
        grid.setTextMatrix(1, 3, QStringLiteral("   "));
        grid.setCurrentCell(1, 3);
        sized.loadCurrentCell();
        sized.PlaceCellEditor();
        QTest::keyClick(sized.editor(), leave.key);
        EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("   "));
    }
    sized.EndGridEntry();
}

// The program writing into the cell under the open editor (a worked-out value, a date filled into a new row): the
// editor shows what the cell holds now, so Enter never stores the old text again; typing of the user's stays.
TEST_F(CellEditorTest, TheOpenEditorShowsWhatItsCellHolds)
{
    grid.setTextMatrix(0, 0, QStringLiteral("61.93"));
    editor->BeginGridEntry();
    ASSERT_EQ(editor->editor()->text(), QStringLiteral("61.93"));
    grid.setTextMatrix(0, 0, QStringLiteral("0"));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("0"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("0"));
    // Typing not yet stored is the user's: the program's write leaves it in the editor.
    QTest::keyClicks(editor->editor(), QStringLiteral("7.5"));
    grid.setTextMatrix(0, 0, QStringLiteral("16/12/2026"));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("7.5"));
    // A write into another cell leaves the editor alone.
    key(Qt::Key_Return);
    grid.setTextMatrix(0, 3, QStringLiteral("2.5"));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("7.5"));
}

// Rows taken away from a grid scrolled to its end move the view: the open editor goes with its cell.
TEST_F(CellEditorTest, TheEditorGoesWithItsCellWhenRowsAreTakenAway)
{
    grid.setRows(40);
    QCoreApplication::processEvents();
    editor->BeginGridEntry();
    QTest::keyClick(editor->editor(), Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up);
    QCoreApplication::processEvents();
    const int row = grid.row(), col = grid.col();
    ASSERT_GT(grid.topRow(), 0);
    grid.setRows(row + 2);
    QCoreApplication::processEvents();
    const QRect cell = grid.cellGeometry(row, col).translated(-grid.viewport()->pos());
    EXPECT_EQ(editor->editor()->geometry().top(), cell.top()) << "row " << row << ", top row " << grid.topRow();
}

// Left and Right from a cell that is not an input column (where a mouse pick can leave it).
TEST_F(CellEditorTest, LeftAndRightOffTheInputColumns)
{
    using gv::OffInputMove;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 13; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1:%2").arg(r).arg(c));
    struct Case {
        OffInputMove mode;
        QList<int> inputs;
        int col, key, row, toCol;
    } cases[] = {
        // today's walk: to the nearest input column, Right past the last one to the next row
        {OffInputMove::NearestInput, {0, 3, 11, 12}, 5, Qt::Key_Left, 0, 3},
        {OffInputMove::NearestInput, {0, 3, 11, 12}, 5, Qt::Key_Right, 0, 11},
        {OffInputMove::NearestInput, {1, 3}, 6, Qt::Key_Right, 1, 1},
        // one column
        {OffInputMove::OneColumn, {0, 3, 11, 12}, 5, Qt::Key_Left, 0, 4},
        {OffInputMove::OneColumn, {0, 3, 11, 12}, 5, Qt::Key_Right, 0, 6},
        {OffInputMove::OneColumn, {0, 3, 11, 12}, 10, Qt::Key_Right, 0, 11},
        {OffInputMove::OneColumn, {1, 3}, 6, Qt::Key_Left, 0, 5},
        {OffInputMove::OneColumn, {1, 3}, 6, Qt::Key_Right, 0, 6}, // no input column further right
        {OffInputMove::OneColumn, {1, 3}, 0, Qt::Key_Left, 0, 0},
        {OffInputMove::OneColumn, {1, 3}, 0, Qt::Key_Right, 0, 1},
        // none
        {OffInputMove::None, {0, 3, 11, 12}, 5, Qt::Key_Left, 0, 5},
        {OffInputMove::None, {0, 3, 11, 12}, 5, Qt::Key_Right, 0, 5},
    };
    for (const Case &c : cases) {
        block.offInputMove = c.mode;
        block.inputColumns = c.inputs;
        gv::GridCellEditor walker(&grid, flags, block, QStringLiteral("txtDataWalk"));
        walker.BeginGridEntry();
        grid.setCurrentCell(0, c.col);
        walker.editor()->setText(QStringLiteral("typed"));
        QTest::keyClick(walker.editor(), Qt::Key(c.key));
        const QString what = QStringLiteral("mode %1 col %2 key %3").arg(int(c.mode)).arg(c.col).arg(c.key);
        EXPECT_EQ(grid.row(), c.row) << what.toStdString();
        EXPECT_EQ(grid.col(), c.toCol) << what.toStdString();
        // Right always shows the cell's stored text; a Left that moves does too.
        if (c.key == Qt::Key_Right || c.toCol != c.col) {
            EXPECT_EQ(walker.editor()->text(), QStringLiteral("%1:%2").arg(c.row).arg(c.toCol)) << what.toStdString();
        }
    }
    EXPECT_EQ(grid.rows(), 2);
}

// A form with the grid, its editor and a "Stop" button, shown and active.
class StopButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(700, 300);
        grid = new gv::ReadingsGrid(&form);
        grid->setGeometry(0, 0, 600, 200);
        grid->setCols(4);
        grid->setRows(4);
        block.startRow = block.startCol = block.parkRow = block.parkCol = 1;
        editor = new gv::GridCellEditor(grid, flags, block, QStringLiteral("txtData"));
        stop = new QPushButton(QStringLiteral("Stop"), &form);
        stop->setGeometry(600, 250, 90, 25);
        after = new QLineEdit(&form);
        after->setGeometry(600, 300, 90, 25);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget form;
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    gv::ReadingsGrid *grid = nullptr;
    gv::GridCellEditor *editor = nullptr;
    QPushButton *stop = nullptr;
    QLineEdit *after = nullptr; // the control after Stop in the tab order
};

TEST_F(StopButtonTest, StopOnFocusEndsEntryWhenTheUserGivesItTheFocus)
{
    gv::bindStopButton(stop, editor, gv::StopOn::Focus);
    editor->BeginGridEntry();
    grid->setCurrentCell(2, 3);
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Backtab); // Shift+Tab from the control after Stop
    EXPECT_EQ(QApplication::focusWidget(), stop);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_TRUE(editor->editor()->isHidden());
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);

    // The focus given by the program, or coming back with the window, leaves entry running.
    editor->BeginGridEntry();
    stop->setFocus(Qt::OtherFocusReason);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), stop);
    EXPECT_FALSE(flags.EditStopped);
    EXPECT_FALSE(editor->editor()->isHidden());

    editor->editor()->setFocus();
    QTest::mousePress(stop, Qt::LeftButton); // the press already ends it, before any click
    EXPECT_TRUE(flags.EditStopped);
    QTest::mouseRelease(stop, Qt::LeftButton);
}

TEST_F(StopButtonTest, StopOnClickIgnoresTheFocus)
{
    gv::bindStopButton(stop, editor, gv::StopOn::Click);
    editor->BeginGridEntry();
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), stop);
    EXPECT_FALSE(flags.EditStopped);
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_TRUE(editor->editor()->isHidden());
}

TEST_F(CellEditorTest, RightAtTheEndAppendsOneMarkedRow)
{
    editor->BeginGridEntry();
    grid.setCurrentCell(1, 12);
    key(Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(editor->editor()->text(), QString());
    EXPECT_EQ(grid.cellBackColor(2, 5), block.markColor);
    EXPECT_NE(grid.cellBackColor(2, 3), block.markColor);
}

// A column the grid heads "Date" takes a date or nothing, as the date box does: what is not a date is refused with a
// note, by Enter, Tab or a click elsewhere, and the cell keeps its text.
TEST(CellEditorDateCells, ADateCellRefusesWhatIsNotADate)
{
    QWidget form;
    auto *grid = new gv::ReadingsGrid(&form);
    grid->setCols(3);
    grid->setRows(3);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setGeometry(0, 0, 500, 200);
    grid->setTextMatrix(0, 0, QStringLiteral("Date"));
    grid->setTextMatrix(0, 1, QStringLiteral("Time"));
    auto *other = new QLineEdit(&form);
    other->setGeometry(0, 220, 100, 25);
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    block.firstRow = block.startRow = 1;
    block.inputColumns = {0, 1};
    gv::GridCellEditor editor(grid, flags, block, QStringLiteral("txtData1"));
    form.show();
    QLineEdit *box = editor.editor();
    editor.BeginGridEntry();
    const struct {
        const char *typed;
        Qt::Key key; // Qt::Key_unknown: a click on another box
        const char *stored;
        bool refused;
    } cases[] = {
        {"45.5", Qt::Key_Return, "", true},
        {"14/12/2026", Qt::Key_Return, "14/12/2026", false},
        {"31/02/2026", Qt::Key_Tab, "14/12/2026", true},
        {"8.5", Qt::Key_unknown, "14/12/2026", true},
        {"15/12/2026", Qt::Key_Tab, "15/12/2026", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        grid->setCurrentCell(1, 0);
        editor.loadCurrentCell();
        editor.PlaceCellEditor();
        gv::clearInputNote();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        if (c.key == Qt::Key_unknown)
            QTest::mouseClick(other, Qt::LeftButton);
        else
            QTest::keyClick(box, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->textMatrix(1, 0), QString::fromLatin1(c.stored));
        if (c.refused)
            EXPECT_TRUE(gv::inputNote().startsWith(QStringLiteral("Date: \"%1\" is not a date").arg(c.typed)))
                << gv::inputNote().toStdString();
        else
            EXPECT_EQ(gv::inputNote(), QString());
    }
    // The time beside it takes what is typed.
    grid->setCurrentCell(1, 1);
    editor.loadCurrentCell();
    editor.PlaceCellEditor();
    QTest::keyClicks(box, QStringLiteral("8.5"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("8.5"));
}

// A program that takes Right itself before the editor, as the hydrometer readings do: at the end of the last row it
// appends a row (and, to keep the test short, stays in the last column).
class OwnRightAppends : public QObject {
public:
    explicit OwnRightAppends(gv::GridCellEditor &editor) : m_editor(editor)
    {
        editor.editor()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        gv::ReadingsGrid &grid = *m_editor.grid();
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Right ||
            grid.row() != grid.rows() - 1 || grid.col() != 12)
            return false;
        grid.setRows(grid.rows() + 1);
        grid.setCurrentCell(grid.rows() - 1, 12);
        m_editor.loadCurrentCell();
        m_editor.PlaceCellEditor();
        return true;
    }

private:
    gv::GridCellEditor &m_editor;
};

// Tab at the end of the last row goes where Right goes, through the program's own Right too; where neither moves,
// a note says that the next value typed replaces the one just stored.
TEST_F(CellEditorTest, TabAtTheEndGoesWhereRightGoesOrSaysWhyNot)
{
    for (const bool ownRight : {true, false}) {
        SCOPED_TRACE(ownRight ? "the program's own Right appends" : "no append");
        block.appendAtEnd = false;
        grid.setRows(2);
        for (int r = 0; r < 2; ++r)
            grid.setTextMatrix(r, 12, QString());
        gv::GridCellEditor fixedEnd(&grid, flags, block, QStringLiteral("txtFixedEnd"));
        std::unique_ptr<OwnRightAppends> program;
        if (ownRight)
            program = std::make_unique<OwnRightAppends>(fixedEnd);
        fixedEnd.BeginGridEntry();
        grid.setCurrentCell(1, 12);
        fixedEnd.loadCurrentCell();
        gv::clearInputNote();
        for (const char *reading : {"1.5", "2.5", "3.5"}) {
            QTest::keyClicks(fixedEnd.editor(), QString::fromLatin1(reading));
            QTest::keyClick(fixedEnd.editor(), Qt::Key_Tab);
        }
        if (ownRight) {
            EXPECT_EQ(grid.rows(), 5);
            EXPECT_EQ(grid.textMatrix(1, 12), QStringLiteral("1.5"));
            EXPECT_EQ(grid.textMatrix(2, 12), QStringLiteral("2.5"));
            EXPECT_EQ(grid.textMatrix(3, 12), QStringLiteral("3.5"));
            EXPECT_EQ(gv::inputNote(), QString());
        } else {
            EXPECT_EQ(grid.rows(), 2);
            EXPECT_EQ(grid.textMatrix(1, 12), QStringLiteral("3.5"));
            EXPECT_TRUE(gv::inputNote().contains(QStringLiteral("no cell after this one")))
                << gv::inputNote().toStdString();
        }
        fixedEnd.EndGridEntry();
    }
}

TEST_F(CellEditorTest, AppendStopsAtTheRowLimitWithAMessage)
{
    gv::MessageCapture boxes;
    block.maxRows = 3; // a key of text(2) numbers rows " 1" to " 9"; here three rows stand for them
    gv::GridCellEditor limited(&grid, flags, block, QStringLiteral("txtLimited"));
    limited.BeginGridEntry();
    grid.setCurrentCell(1, 12);
    QTest::keyClick(limited.editor(), Qt::Key_Right);
    ASSERT_EQ(grid.rows(), 3); // the last row that can be saved
    EXPECT_EQ(boxes.count(), 0);
    grid.setCurrentCell(2, 12);
    limited.editor()->setText(QStringLiteral("9"));
    QTest::keyClick(limited.editor(), Qt::Key_Right);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 12);
    EXPECT_EQ(limited.editor()->text(), QStringLiteral("9")); // the typing is still there to confirm
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("No more rows can be added: at most 3 rows of readings can be saved."));
}

TEST_F(CellEditorTest, StopHidesParksAndLeavesOtherEditorsGoingWithTheirGrids)
{
    gv::ReadingsGrid other;
    other.setFixedRows(0);
    other.setFixedCols(0);
    other.setCols(13);
    gv::GridCellEditor second(&other, flags, block, QStringLiteral("txtData1"));
    editor->BeginGridEntry();
    second.BeginGridEntry();
    key(Qt::Key_Right);
    editor->editor()->setText(QStringLiteral("lost"));
    editor->EndGridEntry();
    EXPECT_FALSE(editor->editor()->isVisible());
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_EQ(grid.textMatrix(0, 3), QString());

    // The other grid's entry goes on: its editor still goes over the cell its grid makes current, so what is typed
    // there is stored in the cell it stands over.
    other.setCurrentCell(0, 3);
    second.loadCurrentCell();
    second.PlaceCellEditor();
    EXPECT_EQ(second.editor()->geometry().topLeft(), other.cellGeometry(0, 3).topLeft() - other.viewport()->pos());
    QTest::keyClicks(second.editor(), QStringLiteral("7"));
    QTest::keyClick(second.editor(), Qt::Key_Return);
    EXPECT_EQ(other.textMatrix(0, 3), QStringLiteral("7"));
}

} // namespace

namespace {

TEST_F(CellEditorTest, HookBeforeRightSeesTheCellItLeaves)
{
    QList<QPoint> seen;
    block.beforeRight = [&](int row, int col) {
        seen.append(QPoint(row, col));
        // What the hook writes is there before the editor reloads the next cell.
        grid.setTextMatrix(row, 11, QStringLiteral("filled %1").arg(col));
    };
    gv::GridCellEditor hooked(&grid, flags, block, QStringLiteral("txtDataHooked"));
    hooked.BeginGridEntry();
    QTest::keyClick(hooked.editor(), Qt::Key_Right); // 0 to 3
    QTest::keyClick(hooked.editor(), Qt::Key_Right); // 3 to 11
    EXPECT_EQ(hooked.editor()->text(), QStringLiteral("filled 3"));
    QTest::keyClick(hooked.editor(), Qt::Key_Left); // other keys run no hook
    QTest::keyClick(hooked.editor(), Qt::Key_Down);
    EXPECT_EQ(seen, (QList<QPoint>{QPoint(0, 0), QPoint(0, 3)}));
}

// Right at the block's end goes to a given cell; "/" repeats a column of the row above (a fixed one or the
// current cell's own), and on the first row keeps the cell as it was.
TEST_F(CellEditorTest, EndCellAndSlashRepeat)
{
    grid.setRows(4);
    block.appendAtEnd = false;
    block.endRightRow = 1;
    block.endRightCol = 3;
    block.repeatColumn = gv::GridInputBlock::kCurrentColumn;
    gv::GridCellEditor own(&grid, flags, block, QStringLiteral("txtDataOwn"));
    own.BeginGridEntry();
    grid.setCurrentCell(3, 12);
    QTest::keyClick(own.editor(), Qt::Key_Right);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 3);

    grid.setTextMatrix(0, 3, QStringLiteral("above"));
    grid.setTextMatrix(0, 11, QStringLiteral("other"));
    own.editor()->setText(QStringLiteral(" / "));
    QTest::keyClick(own.editor(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("above"));
    grid.setCurrentCell(0, 3);
    own.editor()->setText(QStringLiteral("/"));
    QTest::keyClick(own.editor(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("above"));
    EXPECT_EQ(own.editor()->text(), QStringLiteral("above"));

    block.repeatColumn = 11;
    gv::GridCellEditor fixed(&grid, flags, block, QStringLiteral("txtDataFixed"));
    fixed.BeginGridEntry();
    grid.setCurrentCell(1, 0);
    fixed.editor()->setText(QStringLiteral("/"));
    QTest::keyClick(fixed.editor(), Qt::Key_Return);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("other"));
}

} // namespace

namespace {

// A 60-row readings grid with a heading row and a computed column between two input columns, shown 10 rows high.
class PageKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        grid = new gv::ReadingsGrid(&window);
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        grid->setCols(3);
        grid->setRows(61);
        for (int r = 0; r < 61; ++r)
            grid->setRowHeight(r, 300);
        // Ten rows below the heading row show: 11 rows of 20 pixels and the frame.
        grid->setGeometry(0, 0, 380, 11 * 20 + 2 * grid->frameWidth());
        for (int r = 1; r < 61; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        block.firstRow = 1;
        block.inputColumns = {0, 2};
        block.startRow = 1;
        block.startCol = 0;
        editor = new gv::GridCellEditor(grid, flags, block, QStringLiteral("txtData"));
        bar = new QStatusBar(&window);
        bar->setGeometry(0, 260, 400, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QLineEdit *box() const { return editor->editor(); }

    QWidget window;
    gv::ReadingsGrid *grid = nullptr;
    QStatusBar *bar = nullptr;
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    gv::GridCellEditor *editor = nullptr;
};

// Typing stored in the cell it was typed in, then the editor going with the grid to an input cell only.
TEST_F(PageKeysTest, PageKeysStoreTheTypingInItsCellAndMoveTheEditorWithTheGrid)
{
    const struct {
        const char *name;
        int fromRow, fromCol;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row, col;
    } cases[] = {
        {"Page Down a page away", 5, 0, Qt::Key_PageDown, Qt::NoModifier, 15, 0},
        {"Page Down stops at the last row", 55, 2, Qt::Key_PageDown, Qt::NoModifier, 60, 2},
        {"Page Up a page away", 30, 2, Qt::Key_PageUp, Qt::NoModifier, 20, 2},
        {"Page Up stops at the first input row", 4, 0, Qt::Key_PageUp, Qt::NoModifier, 1, 0},
        {"Ctrl+Home to the start cell", 40, 2, Qt::Key_Home, Qt::ControlModifier, 1, 0},
        {"Ctrl+End to the last input cell", 3, 0, Qt::Key_End, Qt::ControlModifier, 60, 2},
        {"Shift+Page Down pages too", 5, 2, Qt::Key_PageDown, Qt::ShiftModifier, 15, 2},
    };
    editor->BeginGridEntry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grid->setCurrentCell(c.fromRow, c.fromCol);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        const QString before = grid->textMatrix(c.row, c.col);
        QTest::keyClicks(box(), QStringLiteral("7.1357"));
        QTest::keyClick(box(), c.key, c.mods);
        EXPECT_EQ(grid->textMatrix(c.fromRow, c.fromCol), QStringLiteral("7.1357"));
        EXPECT_EQ(grid->textMatrix(c.row, c.col), before);
        EXPECT_EQ(grid->row(), c.row);
        EXPECT_EQ(grid->col(), c.col);
        EXPECT_EQ(editor->editorRow(), c.row);
        EXPECT_EQ(editor->editorCol(), c.col);
        EXPECT_EQ(box()->text(), before); // the arrived cell's own text, to be typed over
        // Enter right after stores nothing new anywhere.
        QTest::keyClick(box(), Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(c.row, c.col), before);
        grid->setTextMatrix(c.fromRow, c.fromCol, QStringLiteral("%1.%2").arg(c.fromRow).arg(c.fromCol));
    }
}

TEST_F(PageKeysTest, HomeAndEndMoveWithinTheTextAndNoOtherKeyMovesTheGridFromUnderTheEditor)
{
    editor->BeginGridEntry();
    grid->setCurrentCell(7, 2);
    editor->loadCurrentCell();
    editor->PlaceCellEditor();
    QTest::keyClicks(box(), QStringLiteral("45"));
    QTest::keyClick(box(), Qt::Key_Home);
    QTest::keyClicks(box(), QStringLiteral("1"));
    QTest::keyClick(box(), Qt::Key_End);
    QTest::keyClicks(box(), QStringLiteral("9"));
    // Keys the box has no use for never reach the grid behind it.
    for (Qt::Key k : {Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(box(), k, Qt::AltModifier);
    EXPECT_EQ(grid->row(), 7);
    EXPECT_EQ(grid->col(), 2);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(7, 2), QStringLiteral("1459"));
}

TEST_F(PageKeysTest, CellsThatTakeNoInputAsTheRowStandsAreJumpedOver)
{
    // Column 2 takes input only in even rows (say, an area typed only for a size not in a list).
    delete editor;
    block.takesInput = [](int row, int col) { return col != 2 || row % 2 == 0; };
    editor = new gv::GridCellEditor(grid, flags, block, QStringLiteral("txtData"));
    editor->BeginGridEntry();
    const struct {
        int fromRow, fromCol;
        Qt::Key key;
        int row, col;
    } steps[] = {
        {1, 0, Qt::Key_Right, 2, 0}, // row 1's column 2 takes none: on to the next row
        {2, 0, Qt::Key_Right, 2, 2},   {2, 2, Qt::Key_Down, 3, 0},      {3, 0, Qt::Key_Tab, 4, 0},
        {4, 0, Qt::Key_Backtab, 3, 0}, {2, 2, Qt::Key_PageDown, 12, 2}, {60, 2, Qt::Key_Down, 60, 2},
    };
    for (const auto &s : steps) {
        grid->setCurrentCell(s.fromRow, s.fromCol);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        QTest::keyClick(box(), s.key);
        EXPECT_EQ(grid->row(), s.row) << s.fromRow << "," << s.fromCol << " key " << s.key;
        EXPECT_EQ(grid->col(), s.col) << s.fromRow << "," << s.fromCol << " key " << s.key;
        EXPECT_TRUE(editor->isInputCell(grid->row(), grid->col()));
    }
    EXPECT_FALSE(editor->isInputCell(3, 2));
    EXPECT_TRUE(editor->isInputCell(4, 2));
}

TEST_F(PageKeysTest, TypingOnTheGridBeforeEntrySaysHowToBegin)
{
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("5"));
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Press \"Input Data\" to type readings."));
    bar->clearMessage();
    QTest::keyClick(grid, Qt::Key_Down); // moving keys are no typing
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    QTest::keyClicks(grid, QStringLiteral("5"));
    editor->BeginGridEntry(); // the hint goes with its cause, uncovering the database's path
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    QTest::keyClicks(box(), QStringLiteral("5"));
    EXPECT_TRUE(bar->currentMessage().isEmpty());
}

} // namespace
