// The field density form: layout and seeded grids, the editors' moves per input block and the mouse band, a
// hand-worked example typed through the editors and calculated, and load-save-load with Thai text and apostrophes.
#include "frame/form/formbuild.h"
#include "programs/marrowick/form.h"

#include "platform/grid.h"
#include "programs/formtesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

class MarrowickFormTest : public ProgramFormTest<MarrowickForm> {
protected:
    MarrowickFormTest()
        : ProgramFormTest(QStringLiteral("DENSITY_"), QStringLiteral("Soil Lab"), HeadLayout::DensityHeadLayout)
    {
    }
    void pressCell(ReadingsGrid *g, int row, int col)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
        settle();
    }
    void showTab(int index)
    {
        find<QTabWidget>("SSTData")->setCurrentIndex(index);
        settle();
    }
};

TEST_F(MarrowickFormTest, NewProjectLayoutSeededGridsAndTitle)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Highway")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nField Density Test");
    auto *tabs = find<QTabWidget>("SSTData");
    EXPECT_EQ(tabs->tabText(1), "Data Monitor Determnation");
    EXPECT_EQ(tabs->tabText(3), "Database of Files");
    const struct {
        const char *name;
        int rows, cols, width;
        int computedRow;
    } grids[] = {{"MSHWsand", 5, 4, 1462, 4}, {"MSHDsand", 6, 4, 1462, 3}, {"MSHWsoil", 4, 6, 877, 3},
                 {"MSHVolume", 7, 6, 877, 6}, {"MSHWater", 7, 6, 877, 4},  {"MSHSummary", 5, 6, 877, 2}};
    for (const auto &g : grids) {
        ReadingsGrid *w = grid(g.name);
        ASSERT_TRUE(w) << g.name;
        EXPECT_EQ(w->rows(), g.rows) << g.name;
        EXPECT_EQ(w->cols(), g.cols) << g.name;
        EXPECT_EQ(w->colWidth(1), g.width) << g.name;
        EXPECT_EQ(w->rowHeight(1), 300) << g.name;
        EXPECT_EQ(w->cellBackColor(g.computedRow, 1), QColor(192, 255, 255)) << g.name;
        EXPECT_NE(w->cellBackColor(1, 1), QColor(192, 255, 255)) << g.name;
        for (int c = 1; c < g.cols; ++c)
            EXPECT_EQ(w->textMatrix(g.rows - 1, c), "   ") << g.name;
    }
    EXPECT_EQ(grid("MSHWsand")->textMatrix(0, 0), "Determination no.  ");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(4, 0), "Relative Compaction," + QString(39, u' ') + "%");
    EXPECT_EQ(grid("MSHVolume")->textMatrix(0, 5), "5  ");
    EXPECT_EQ(boxLengthLimit(box("txtDiameter")), 10);
}

TEST_F(MarrowickFormTest, EditorsWalkTheirOwnInputBlocks)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    struct Step {
        Qt::Key key;
        QPoint to;
    };
    const struct {
        const char *grid, *editor, *input;
        int tab;
        QList<Step> steps;
    } walks[] = {
        {"MSHWater",
         "txtData4",
         "cmdInput4",
         2,
         {{Qt::Key_Down, {2, 1}}, {Qt::Key_Down, {3, 1}}, {Qt::Key_Down, {3, 1}}, {Qt::Key_Up, {2, 1}}}},
        {"MSHSummary",
         "txtData5",
         "cmdInput5",
         2,
         {{Qt::Key_Down, {1, 1}},
          {Qt::Key_Right, {1, 2}},
          {Qt::Key_Right, {1, 3}},
          {Qt::Key_Right, {1, 4}},
          {Qt::Key_Right, {1, 5}},
          {Qt::Key_Right, {1, 5}},
          {Qt::Key_Down, {1, 5}}}},
        {"MSHWsand",
         "txtData",
         "cmdInput",
         0,
         {{Qt::Key_Right, {1, 2}},
          {Qt::Key_Right, {1, 3}},
          {Qt::Key_Right, {2, 1}},
          {Qt::Key_Right, {2, 2}},
          {Qt::Key_Right, {2, 3}},
          {Qt::Key_Right, {2, 3}},
          {Qt::Key_Down, {2, 3}}}},
        {"MSHVolume",
         "txtData3",
         "cmdInput3",
         1,
         {{Qt::Key_Down, {2, 1}}, {Qt::Key_Down, {2, 1}}, {Qt::Key_Left, {2, 1}}}},
    };
    for (const auto &w : walks) {
        showTab(w.tab);
        ReadingsGrid *g = grid(w.grid);
        QLineEdit *editor = box(w.editor);
        press(w.input);
        ASSERT_FALSE(editor->isHidden()) << w.grid;
        EXPECT_EQ(cellOf(g), QPoint(1, 1)) << w.grid;
        for (const Step &s : w.steps) {
            QTest::keyClick(editor, s.key);
            EXPECT_EQ(cellOf(g), s.to) << w.grid << " key " << s.key;
        }
    }

    // At a bound the typing stays and Enter stores it in the same cell, trimmed; three blanks store "".
    showTab(0);
    ReadingsGrid *wsand = grid("MSHWsand");
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    QTest::keyClicks(editor, QStringLiteral(" 4000 "));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->text(), " 4000 ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(1, 1), "4000");
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(editor->text(), "   ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(1, 2), "");
    // A move drops unstored typing and shows the next cell's text.
    QTest::keyClicks(editor, QStringLiteral("77"));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(wsand->textMatrix(1, 2), "");
    EXPECT_EQ(editor->text(), "   ");
    // A cell takes at most its column's ten characters.
    EXPECT_EQ(boxLengthLimit(editor), 10);
}

TEST_F(MarrowickFormTest, MouseBandAndHiddenEditors)
{
    open(makeProject(QStringLiteral("M1"), QStringLiteral("Mouse")));
    ReadingsGrid *wsand = grid("MSHWsand");
    QLineEdit *editor = box("txtData");
    // Before any entry, a press in a grid whose editor is hidden moves no box and leaves it hidden.
    pressCell(wsand, 2, 2);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_NE(QApplication::focusWidget(), editor);

    press("cmdInput");
    const QRect start = editor->geometry();
    // Row 3 starts at 900 twips, the edge of the three-row band: a press there places nothing, and the current
    // cell stays under the editor.
    pressCell(wsand, 3, 2);
    EXPECT_EQ(cellOf(wsand), QPoint(1, 1));
    EXPECT_EQ(editor->geometry(), start);
    pressCell(wsand, 2, 3);
    EXPECT_NE(editor->geometry(), start);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // The water grid's band is four rows: a press in row 3 places its editor; the other editors stay hidden.
    showTab(2);
    press("cmdInput4");
    QLineEdit *water = box("txtData4");
    const QRect at = water->geometry();
    pressCell(grid("MSHWater"), 3, 4);
    EXPECT_NE(water->geometry(), at);
    EXPECT_TRUE(box("txtData5")->isHidden());
    pressCell(grid("MSHSummary"), 1, 2);
    EXPECT_TRUE(box("txtData5")->isHidden());

    // "Stop" of the water grid ends its entry alone: the sand grid's editor, still open, goes to the cell pressed,
    // and what is typed there is stored there.
    press("cmdStop4");
    EXPECT_TRUE(water->isHidden());
    showTab(0);
    pressCell(wsand, 1, 1);
    EXPECT_EQ(cellOf(wsand), QPoint(1, 1));
    EXPECT_TRUE(editor->geometry().intersects(wsand->cellGeometry(1, 1).translated(-wsand->viewport()->pos())));
}

TEST_F(MarrowickFormTest, HandWorkedExampleTypedCalculatedSavedAndReloaded)
{
    const QString path = makeProject(QStringLiteral("W1"), QStringLiteral("Dam"));
    open(path);
    box("txtDiameter")->setText(QStringLiteral("10.16"));
    box("txtHeight")->setText(QStringLiteral("11.64"));
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    for (const char *v : {"4000", "2500"}) {
        enter(editor, QString::fromLatin1(v));
        QTest::keyClick(editor, Qt::Key_Right);
    }
    QTest::keyClick(editor, Qt::Key_Right); // to row 2, column 1
    for (const char *v : {"2480", "990"}) {
        enter(editor, QString::fromLatin1(v));
        QTest::keyClick(editor, Qt::Key_Right);
    }
    press("cmdStop");
    grid("MSHDsand")->setTextMatrix(1, 2, QStringLiteral("4100"));
    grid("MSHDsand")->setTextMatrix(2, 2, QStringLiteral("5510"));
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *wsand = grid("MSHWsand");
    EXPECT_EQ(wsand->textMatrix(3, 1), "1520");
    EXPECT_EQ(wsand->textMatrix(3, 2), "1510");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(wsand->textMatrix(4, c), "1515.00");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(4, 2), "943.69");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "1.49"); // 1410 / 943.69

    // Thai and apostrophes in a box and a cell; the mold boxes go to HEAD.
    box("txtProject")->setText(QStringLiteral("ถนน O'Hara"));
    grid("MSHSummary")->setTextMatrix(1, 5, QStringLiteral("ดิน'1"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    box("txtDiameter")->setText(QStringLiteral("0"));
    wsand->setTextMatrix(4, 2, QStringLiteral("x"));
    open(path);
    EXPECT_EQ(box("txtProject")->text(), "ถนน O'Hara");
    EXPECT_EQ(box("txtDiameter")->text(), "10.16");
    EXPECT_EQ(box("txtHeight")->text(), "11.64");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(1, 5), "ดิน'1");
    EXPECT_EQ(wsand->textMatrix(4, 2), "1515.00");

    // A blank height with a typed mold determination: one message with the warning, the blank box and the results
    // left blank; the density of sand from before is not kept.
    box("txtHeight")->clear();
    grid("MSHSummary")->setTextMatrix(1, 5, QString()); // the Thai text would name hole 5 as well
    const int before = boxes.count();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), before + 1);
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_EQ(boxes.last().text.toStdString(),
              "You must input diameter and height of mold before\n"
              "Height (cm) is blank.\n"
              "These values could not be calculated and are left blank:\n"
              "Determination 2: Volume of Mold (no diameter and height of mold)\n"
              "Determination 2: Density of Sand (no volume of mold)\n"
              "Average of the determinations: Density of Sand (no determination gives one)");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(3, 2), "1410");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(4, 2), "");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "");
}

// A new mold diameter left with Tab or by a click elsewhere: the volume of mold and the density of sand follow at once,
// without Calculate and without a note. By hand: 10^2 x pi / 4 x 11.64 = 914.20 cm^3, 1410 / 914.20 = 1.54; with
// 10.16 again 943.69 and 1.49.
TEST_F(MarrowickFormTest, TheVolumeOfMoldFollowsANewSizeHoweverTheBoxIsLeft)
{
    open(makeProject(QStringLiteral("V1"), QStringLiteral("Dam")));
    typeIntoBox("txtDiameter", QStringLiteral("10.16"));
    typeIntoBox("txtHeight", QStringLiteral("11.64"));
    grid("MSHDsand")->setTextMatrix(1, 2, QStringLiteral("4100"));
    grid("MSHDsand")->setTextMatrix(2, 2, QStringLiteral("5510"));
    press("cmdCal");
    ASSERT_EQ(grid("MSHDsand")->textMatrix(4, 2), "943.69");
    boxes.clear();

    typeIntoBox("txtDiameter", QStringLiteral("10"));
    EXPECT_EQ(grid("MSHDsand")->textMatrix(4, 2), "914.20");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "1.54");

    QLineEdit *diameter = box("txtDiameter");
    handClick(diameter);
    QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(diameter, QStringLiteral("10.16"));
    handClick(box("txtProject"));
    EXPECT_EQ(grid("MSHDsand")->textMatrix(4, 2), "943.69");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "1.49");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

TEST_F(MarrowickFormTest, OpeningAnotherProjectLeavesNothingOfTheLast)
{
    const QString first = makeProject(QStringLiteral("A1"), QStringLiteral("First"));
    open(first);
    box("txtDiameter")->setText(QStringLiteral("10.16"));
    ASSERT_TRUE(saveByHand());
    // The water content typed after the save, which calculates that cell again (blank here), so the form holds a
    // value of this project when the next one opens.
    grid("MSHWater")->setTextMatrix(6, 3, QStringLiteral("25.00"));
    const QString second = makeProject(QStringLiteral("A2"), QStringLiteral("Second"));
    {
        Database db;
        ASSERT_TRUE(db.open(second));
        ASSERT_TRUE(EnsureFieldDensityTables(db));
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE WATER")));
    }
    open(second);
    EXPECT_EQ(box("txtDiameter")->text(), "");
    EXPECT_EQ(grid("MSHWater")->textMatrix(6, 3), "   "); // WATER was created and seeded again
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A press on a computed row while the editor is open leaves the current cell under the editor: what is typed next
// is stored where the user sees the editor.
TEST_F(MarrowickFormTest, APressOnAComputedRowLeavesTheEditorsCellCurrent)
{
    open(makeProject(QStringLiteral("C1"), QStringLiteral("Computed")));
    ReadingsGrid *wsand = grid("MSHWsand");
    QLineEdit *editor = box("txtData");
    handPress("cmdInput");
    const QPoint start = cellOf(wsand);
    const int computedRow = wsand->rows() - 1;
    const QString computed = wsand->textMatrix(computedRow, start.y());
    handPressCell(wsand, computedRow, start.y());
    EXPECT_EQ(cellOf(wsand), start);
    QTest::keyClicks(editor, QStringLiteral("6123.4"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(start.x(), start.y()), QStringLiteral("6123.4"));
    EXPECT_EQ(wsand->textMatrix(computedRow, start.y()), computed);
}

} // namespace
} // namespace gv
