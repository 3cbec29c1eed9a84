// The field density form: layout and seeded grids, the editors' moves per input block and the mouse band, a
// hand-worked example typed through the editors and calculated, and load-save-load with Thai text and apostrophes.
#include "frame/form/formbuild.h"
#include "programs/marrowick/form.h"

#include "platform/grid.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/typingtesting.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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
    // The fixture project opened as the program opens it: three calibrations, five test holes.
    void openFixture(int copy)
    {
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("DENSITY_fixture%1.mdb").arg(copy));
        ASSERT_TRUE(makeMarrowickFixture(ProgramFolder(), path));
        open(path);
    }
    // Types the value into a cell of the grid through its editor, as the user does.
    void typeCell(const char *gridName, int row, int col, const char *value)
    {
        const TestForm::EntryButtons *entry = entryOfGrid(form, QString::fromLatin1(gridName));
        ASSERT_TRUE(entry) << gridName;
        ASSERT_EQ(typeIntoCell(form, *entry, row, col, QString::fromLatin1(value)), QString()) << gridName;
    }
    // Types a slip into a cell of the grid, or with no grid into the mold's diameter, then presses "Calculate".
    void typeSlipAndCalculate(const char *gridName, int row, int col, const char *value)
    {
        if (gridName)
            typeCell(gridName, row, col, value);
        else
            typeIntoBox("txtDiameter", QString::fromLatin1(value));
        boxes.clear();
        handPress("cmdCal");
    }
};

// A mass or volume no balance or mold of the laboratory gives was shown as worked ("1E+300" g of sand in the cone from
// an initial mass of 1e300, a hole of 94369 cm3): it is named with the inputs it comes from, left blank and out of
// what is worked from it.
TEST_F(MarrowickFormTest, AMassOrVolumeBeyondTheLaboratorysIsNamedAndLeftOut)
{
    openFixture(1);
    typeSlipAndCalculate("MSHWsand", 1, 1, "1e300");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Determination 1: Mass of Sand in Cone would be 1E+300 g, beyond a mass of 0 to 50000 "
                                 "g, from Initial Mass of Sand + Jar + Cone less Final Mass of Sand + Jar + Cone.");
    ReadingsGrid *cone = grid("MSHWsand");
    EXPECT_EQ(cone->textMatrix(3, 1), "");
    // The average of determinations 2 and 3: (6000 - 4360 + 5990 - 4340) / 2 = 1645.00 g.
    EXPECT_EQ(cone->textMatrix(4, 1), "1645.00");
    EXPECT_EQ(grid("MSHVolume")->textMatrix(3, 1), "1645.00");

    // A hole's volume: its sand (typed 200000 g in the jar at first) over the sand's density lies past any mold.
    openFixture(2);
    typeSlipAndCalculate("MSHVolume", 1, 2, "200000");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Test hole 2: Mass of Sand in Hole would be")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("beyond a mass of 0 to 50000 g, from Initial Mass of Sand + "
                                                          "Jar + Cone less Final Mass of Sand + Jar + Cone")));
    EXPECT_EQ(grid("MSHVolume")->textMatrix(4, 2), "");
    EXPECT_EQ(grid("MSHVolume")->textMatrix(6, 2), "");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(2, 2), "");
    EXPECT_NE(grid("MSHSummary")->textMatrix(2, 1), "");
}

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

    // At a bound an arrow stores the typing in the same cell, trimmed, as Enter does; a cell left as it was keeps
    // its blanks.
    showTab(0);
    ReadingsGrid *wsand = grid("MSHWsand");
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    QTest::keyClicks(editor, QStringLiteral(" 4000 "));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(wsand->textMatrix(1, 1), "4000");
    EXPECT_EQ(editor->text(), "4000");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(1, 1), "4000");
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(editor->text(), "   ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(1, 2), "   ");
    // Esc drops the typing; a move then shows the next cell's text.
    QTest::keyClicks(editor, QStringLiteral("77"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(wsand->textMatrix(1, 2), "   ");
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

// An average shown across the determinations it is worked from is one cell, whatever the row above it holds: on the
// fixture worked out by "Calculate", every merging row below the headings draws each run of equal values as one block.
TEST_F(MarrowickFormTest, AnAverageRowIsOneCellAcrossItsEqualValues)
{
    openFixture(1);
    handPress("cmdCal");
    int averages = 0;
    for (ReadingsGrid *g : form.findChildren<ReadingsGrid *>())
        for (int r = 1; r < g->rows(); ++r) {
            if (!g->mergeRow(r) || g->textMatrix(r, 1).trimmed().isEmpty())
                continue;
            int last = 1;
            while (last + 1 < g->cols() && g->textMatrix(r, last + 1) == g->textMatrix(r, 1))
                ++last;
            if (last == 1)
                continue;
            ++averages;
            EXPECT_EQ(g->mergedRange(r, 1), (GridRange{r, 1, r, last}))
                << g->objectName().toStdString() << " row " << r;
        }
    EXPECT_GT(averages, 0);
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
    EXPECT_EQ(boxes.last().text.toStdString(), "You must input diameter and height of mold before\n"
                                               "Height (cm) is blank.\n"
                                               "Left blank: Volume of Mold of determination 2 and what needs it.");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(3, 2), "1410");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(4, 2), "");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "");
}

// Sizes typed into the mold boxes with outer blanks are saved without them: the file holds what a form opened on it
// shows and saves again.
TEST_F(MarrowickFormTest, MoldSizesTypedWithOuterBlanksAreSavedWithoutThem)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Dam"));
    open(path);
    typeIntoBox("txtDiameter", QStringLiteral(" 10.16 "));
    typeIntoBox("txtHeight", QStringLiteral(" 11.64 "));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const struct {
        const char *query, *stored;
    } cases[] = {{"SELECT project_diameter FROM HEAD", "10.16"}, {"SELECT project_height FROM HEAD", "11.64"}};
    for (const auto &c : cases)
        EXPECT_EQ(firstValue(path, QString::fromLatin1(c.query)), QString::fromLatin1(c.stored)) << c.query;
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

// A value stored through the editor shows its consequences at once, with no press of "Calculate" and no box.
TEST_F(MarrowickFormTest, AStoredCellShowsWhatItGivesAtOnce)
{
    open(makeProject(QStringLiteral("V2"), QStringLiteral("Dam")));
    typeIntoBox("txtDiameter", QStringLiteral("10.16"));
    typeIntoBox("txtHeight", QStringLiteral("11.64"));
    typeCell("MSHDsand", 1, 2, "4100");
    typeCell("MSHDsand", 2, 2, "5510");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(3, 2), "1410");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "1.49"); // 1410 / 943.69
    typeCell("MSHDsand", 2, 2, "5610");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(3, 2), "1510");
    EXPECT_EQ(grid("MSHDsand")->textMatrix(5, 1), "1.60"); // 1510 / 943.69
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
    handPressCell(wsand, computedRow, start.y());
    EXPECT_EQ(cellOf(wsand), start);
    QTest::keyClicks(editor, QStringLiteral("6123.4"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(wsand->textMatrix(start.x(), start.y()), QStringLiteral("6123.4"));
    // The computed row takes no typing: it shows what its column gives, blank with the other mass not yet typed.
    EXPECT_EQ(wsand->textMatrix(computedRow, start.y()).trimmed(), "");
}

// The fixture's calibration by hand: cone 1650, 1640, 1650 g (1646.67); mold 943.69 cm^3 with 1410, 1405, 1415 g of
// sand (1.49 g/cm^3); hole 1 took 7000 - 3500 - 1646.67 = 1853.33 g of sand, 1853.33 / 1.49 = 1243.85 cm^3.
// A density no soil or sand can have was shown with no word: a wet soil + pan of 23500 g gave 23150 / 1243.85 =
// 18.61 g/cm^3 in the field, and a diameter of 1.016 cm a mold of 9.44 cm^3 and sand of 149.36 g/cm^3. Each is named
// once with the inputs it came from and left blank with all that follows from it.
TEST_F(MarrowickFormTest, ADensityAboveThreeIsNamedWithItsValuesAndLeftBlank)
{
    const struct {
        const char *name;
        const char *grid; // none: the diameter box
        int row, col;
        const char *typed;
        QStringList said;                 // parts of the message's lines, in order
        QList<QPair<QString, int>> blank; // grid and row left blank in every column
    } cases[] = {
        {"wet soil + pan of hole 1 tenfold",
         "MSHWsoil",
         1,
         1,
         "23500",
         {"Test hole 1: Wet Density in Field would be 18.61, above 2.7 g/cm3, from Mass of Wet Soil + Pan, Mass of "
          "Pan, Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone. What needs it is left blank."},
         {}},
        {"mold diameter a tenth",
         nullptr,
         0,
         0,
         "1.016",
         // 1.016^2 x pi / 4 x 11.64 = 9.44 cm3, a hundredth of the 4 in mold's.
         {"Volume of Mold would be 9.44 cm3, beyond the standard molds' 944 to 2305 cm3, from Diameter (cm) 1.016, "
          "Height (cm) 11.64. What needs them is left blank."},
         {{"MSHDsand", 5}, {"MSHVolume", 6}, {"MSHSummary", 2}}},
    };
    int copy = 0;
    for (const auto &c : cases) {
        openFixture(++copy);
        ASSERT_EQ(grid("MSHSummary")->textMatrix(2, 1), "1.61") << c.name;
        typeSlipAndCalculate(c.grid, c.row, c.col, c.typed);
        ASSERT_EQ(boxes.count(), 1) << c.name;
        const QString text = boxes.last().text;
        EXPECT_LE(text.count(u'\n') + 1, 5) << text.toStdString();
        qsizetype at = 0;
        for (const QString &part : c.said) {
            const qsizetype found = text.indexOf(part, at);
            EXPECT_GE(found, 0) << c.name << ": " << part.toStdString() << "\nin: " << text.toStdString();
            at = std::max(at, found);
        }
        for (int r = 2; r <= 4; ++r)
            EXPECT_EQ(grid("MSHSummary")->textMatrix(r, 1), "") << c.name;
        for (const auto &[name, row] : c.blank) {
            ReadingsGrid *g = grid(name.toLatin1().constData());
            for (int col = 1; col < g->cols(); ++col)
                EXPECT_EQ(g->textMatrix(row, col), "") << c.name << " " << name.toStdString();
        }
        if (c.blank.isEmpty()) {
            // Hole 2 is worked as before: (2410.5 - 352.5) / ((7000 - 3455 - 1646.67) / 1.49) = 2058 / 1274.05.
            EXPECT_EQ(grid("MSHSummary")->textMatrix(2, 2), "1.62") << c.name;
        }
    }
}

// The fixture's calibration by hand (mold 10.16 x 11.64 cm, 943.69 cm^3; sand 1410, 1405, 1415 g; cone 1646.67 g)
// and hole 1 (wet soil 2000 g, water content 20 / 100 = 20.00 %, laboratory 1.50 g/cm3). Slips that gave a density
// or relative compaction no soil has without a word, each now named once, in one line, with the typed values it is
// worked from, and left blank with what follows:
// - Height (cm) 1164: a mold of 94369.20 cm^3, sand of 1410 / 94369.20 = 0.015 g/cm3 in every determination.
// - Height (cm) 116.4: a mold of 9436.92 cm3, ten times the 4 in mold's, which made the sand 0.15 g/cm3, every hole
//   ten times as large and its relative compaction 8.39 to 8.72 %.
// - Initial Mass of Sand + Jar + Cone of hole 1 20000: 20000 - 3500 - 1646.67 = 14853.33 g of sand, 9968.68 cm^3,
//   far from the other holes' 1196.87 to 1321.03, and 2000 / 9968.68 = 0.20 wet, no field soil's (it gave 11.33 %).
// - Maximum Dry Density in Laboratory 0.95: 1.34 / 0.95 = 141.05 %, more than any rolling gives.
TEST_F(MarrowickFormTest, ADensityOrRelativeCompactionBeyondItsBoundsIsNamedWithTheInputsItComesFrom)
{
    const struct {
        const char *box; // a mold box, or none
        const char *grid;
        int row, col;
        const char *typed;
        QStringList lines;
        const char *relative; // hole 1's relative compaction after
    } cases[] = {
        {"txtHeight",
         nullptr,
         0,
         0,
         "1164",
         // 10.16^2 x pi / 4 x 1164 = 94369.20 cm3, larger than any mold of the test.
         {"Volume of Mold would be 94369.20 cm3, beyond the standard molds' 944 to 2305 cm3, from Diameter (cm) "
          "10.16, Height (cm) 1164. What needs them is left blank."},
         ""},
        {"txtHeight",
         nullptr,
         0,
         0,
         "116.4",
         {"Volume of Mold would be 9436.92 cm3, beyond the standard molds' 944 to 2305 cm3, from Diameter (cm) 10.16, "
          "Height (cm) 116.4. What needs them is left blank."},
         ""},
        {nullptr,
         "MSHVolume",
         1,
         1,
         "20000",
         {"Test hole 1: Volume of Hole 9968.68 cm3 lies far from the other holes' 1196.87 to 1321.03 cm3: check its "
          "Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone.",
          "Test hole 1: Wet Density in Field would be 0.20, below 1.00 g/cm3, from Mass of Wet Soil + Pan, Mass of "
          "Pan, Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone. What needs it is left blank."},
         ""},
        {nullptr,
         "MSHSummary",
         1,
         1,
         "0.95",
         {"Test hole 1: Relative Compaction would be 141.05 %, beyond 50 to 115 %, from Mass of Wet Soil + Pan, Mass "
          "of Pan, Initial Mass of Sand + Jar + Cone, Final Mass of Sand + Jar + Cone and the masses of its can, over "
          "the Maximum Dry Density in Laboratory."},
         ""},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openFixture(++copy);
        ASSERT_EQ(grid("MSHSummary")->textMatrix(4, 1), "89.33");
        if (c.box) {
            typeIntoBox(c.box, QString::fromLatin1(c.typed));
            boxes.clear();
            handPress("cmdCal");
        } else {
            typeSlipAndCalculate(c.grid, c.row, c.col, c.typed);
        }
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text.split(u'\n'), c.lines);
        EXPECT_EQ(grid("MSHSummary")->textMatrix(4, 1), QString::fromLatin1(c.relative));
    }
}

// A slip that spoiled one value was said once for every result after it, a line each: a pan above its wet soil + pan
// gave six lines, a mold diameter of 1e300 eight without naming the diameter, and a laboratory density of 1e-300 a
// relative compaction (1.34 / 1e-300 x 100) "wider than its 10 characters" without naming the density. One message
// names the input with its value, and the results left blank in one line: those no cause names, and what needs them.
TEST_F(MarrowickFormTest, ASlipIsNamedWithItsValueAndWhatItLeavesBlankInOneLine)
{
    struct Cell {
        const char *grid;
        int row, col; // col 0: every column
    };
    const struct {
        const char *grid; // none: the diameter box
        int row, col;
        const char *typed;
        QStringList lines;
        QList<Cell> blank; // left blank with what needs it
    } cases[] = {
        {"MSHWsoil",
         2,
         1,
         "23500",
         {"Test hole 1: Mass of Pan (23500) must not be above Mass of Wet Soil + Pan (2350).",
          "Left blank: Mass of Wet Soil of test hole 1 and what needs it."},
         {{"MSHWsoil", 3, 1}, {"MSHSummary", 2, 1}, {"MSHSummary", 3, 1}, {"MSHSummary", 4, 1}}},
        {nullptr,
         0,
         0,
         "1e300",
         {"Volume of Mold would be beyond any number cm3, beyond the standard molds' 944 to 2305 cm3, from Diameter "
          "(cm) 1e300, Height (cm) 11.64. What needs them is left blank."},
         {{"MSHDsand", 4, 0}, {"MSHDsand", 5, 0}, {"MSHVolume", 6, 0}, {"MSHSummary", 2, 0}, {"MSHSummary", 4, 0}}},
        {"MSHSummary",
         1,
         1,
         "1e-300",
         {"Test hole 1: Maximum Dry Density in Laboratory 1e-300 g/cm3 is no density of soil (0.80 to 2.6 g/cm3): no "
          "relative compaction is worked from it."},
         {{"MSHSummary", 4, 1}}},
        // Determination 1's initial mass tenfold: 125007.5 - 4350 = 120657.50 g in the cone, more than any balance
        // of the laboratory weighs; named with its masses and left out of the average of the other two.
        {"MSHWsand",
         1,
         1,
         "125007.5",
         {"Determination 1: Mass of Sand in Cone would be 120657.50 g, beyond a mass of 0 to 50000 g, from Initial "
          "Mass of Sand + Jar + Cone less Final Mass of Sand + Jar + Cone."},
         {{"MSHWsand", 3, 1}}},
    };
    int copy = 0;
    for (const auto &c : cases) {
        openFixture(++copy);
        typeSlipAndCalculate(c.grid, c.row, c.col, c.typed);
        ASSERT_EQ(boxes.count(), 1) << c.typed;
        EXPECT_EQ(boxes.last().text.split(u'\n'), c.lines);
        for (const Cell &b : c.blank) {
            ReadingsGrid *g = grid(b.grid);
            for (int col = b.col ? b.col : 1; col <= (b.col ? b.col : g->cols() - 1); ++col)
                EXPECT_EQ(g->textMatrix(b.row, col), "") << c.typed << " " << b.grid << " " << b.row << " " << col;
        }
        // Hole 2 keeps its relative compaction when only hole 1 was slipped.
        if (c.blank.size() < 5 && c.blank.first().col == 1)
            EXPECT_NE(grid("MSHSummary")->textMatrix(4, 2), "") << c.typed;
    }
}

// The slips of the sand cone's masses, typed into the fixture (sand of 1.49 g/cm3, 1646.67 g in the cone; holes 1, 3,
// 4 and 5 of 1243.85, 1196.87, 1321.03 and 1253.91 cm3). By hand:
// - hole 2's Final Mass of Sand + Jar + Cone 3455 typed 34.55: 7000 - 34.55 - 1646.67 = 5318.78 g of sand, a hole of
//   5318.78 / 1.49 = 3569.65 cm3, 2058 / 3569.65 = 0.58 g/cm3 wet, no field soil's, and it gave 0.49 dry and 32.24 %;
// - determination 2's final mass 4360 typed 460, a digit dropped: 6000 - 460 = 5540 g in the cone, far from the
//   median 1650 of 1650, 5540 and 1650: left out, the average (1650 + 1650) / 2 = 1650.00;
// - determination 3's mold + sand 5515 typed 5155: 1055 g of sand, 1.12 g/cm3, no calibrating sand's.
TEST_F(MarrowickFormTest, ASandConeSlipIsNamedByItsMassAndLeftOut)
{
    const struct {
        const char *grid;
        int row, col;
        const char *typed;
        QStringList said;
        QList<QPair<QString, QPoint>> shows; // grid and (column, row) with what it shows after
        QStringList texts;
    } cases[] = {
        {"MSHVolume",
         2,
         2,
         "34.55",
         {"Test hole 2: Volume of Hole 3569.65 cm3 lies far from the other holes' 1196.87 to 1321.03 cm3: check its "
          "Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone.",
          "Test hole 2: Wet Density in Field would be 0.58, below 1.00 g/cm3, from Mass of Wet Soil + Pan, Mass of "
          "Pan, "
          "Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone."},
         {{"MSHVolume", {2, 6}}, {"MSHSummary", {2, 2}}, {"MSHSummary", {2, 3}}, {"MSHSummary", {2, 4}}},
         {"3569.65", "", "", ""}},
        {"MSHWsand",
         2,
         2,
         "460",
         {"Determination 2: Mass of Sand in Cone lies more than 1 % from the median of the determinations (1650.00, "
          "5540.00 "
          "and 1650.00): check its Initial Mass of Sand + Jar + Cone and Final Mass of Sand + Jar + Cone. It is left "
          "out of the average."},
         {{"MSHWsand", {1, 4}}},
         {"1650.00"}},
        {"MSHDsand",
         2,
         3,
         "5155",
         {"Determination 3: Density of Sand would be 1.12, below 1.20 g/cm3, from Mass of Mold + Sand + Baseplate "
          "less Mass of Empty Mold + Baseplate in the Volume of Mold of Diameter (cm) and Height (cm)."},
         {{"MSHDsand", {1, 5}}},
         {""}},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openFixture(++copy);
        typeSlipAndCalculate(c.grid, c.row, c.col, c.typed);
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_LE(text.count(u'\n') + 1, 5) << text.toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin: " << text.toStdString();
        for (int i = 0; i < c.shows.size(); ++i) {
            const auto &[name, at] = c.shows[i];
            EXPECT_EQ(grid(name.toLatin1().constData())->textMatrix(at.y(), at.x()), c.texts[i])
                << name.toStdString() << " " << at.y() << " " << at.x();
        }
    }
}

// Hole 1 of the fixture (a dry density in the field of 1.34 g/cm3 over a laboratory one of 1.50, 89.33 %) with its
// Maximum Dry Density in Laboratory typed 0.015 gave a relative compaction of 1.34 / 0.015 x 100 = 8933.33 %, and
// typed 150 one of 0.89 %, both without a word. Neither is a density of soil: "Calculate" names it with its value and
// leaves the relative compaction blank.
TEST_F(MarrowickFormTest, ALaboratoryDensityNoSoilHasIsNamedAndGivesNoRelativeCompaction)
{
    const struct {
        const char *typed;
        const char *said;
    } cases[] = {
        {"0.015", "Test hole 1: Maximum Dry Density in Laboratory 0.015 g/cm3 is no density of soil (0.80 to 2.6 "
                  "g/cm3): no relative compaction is worked from it."},
        {"150", "Test hole 1: Maximum Dry Density in Laboratory 150 g/cm3 is no density of soil (0.80 to 2.6 g/cm3): "
                "no relative compaction is worked from it."},
    };
    int copy = 0;
    for (const auto &c : cases) {
        openFixture(++copy);
        ASSERT_EQ(grid("MSHSummary")->textMatrix(4, 1), "89.33") << c.typed;
        typeSlipAndCalculate("MSHSummary", 1, 1, c.typed);
        ASSERT_EQ(boxes.count(), 1) << c.typed;
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.said));
        EXPECT_EQ(grid("MSHSummary")->textMatrix(3, 1), "1.34") << c.typed;
        EXPECT_EQ(grid("MSHSummary")->textMatrix(4, 1), "") << c.typed;
    }
}

} // namespace
} // namespace gv

#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/printing.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"

#include "programs/checks/helppagetesting.h"

#include <QDateEdit>

namespace gv {
namespace {

// The help page followed as written, by hand through the form, each step checked against what the page says.
// Cone: determinations 1 and 2 from 4000 g to 2350 and 2360 g: 1650 and 1640, average 1645.00. Mold 10.16 x
// 11.64 cm: V = pi / 4 x 10.16^2 x 11.64 = 943.69 cm3; sand 5510 - 4100 = 1410 and 5505 - 4100 = 1405 g, 1.49 g/cm3
// both. Hole 1: wet soil 2500 - 500 = 2000 g; sand 7000 - 3500 - 1645 = 1855.00 g, 1855 / 1.49 = 1244.97 cm3; its
// can 120, 100 and 0 g (a tared balance): water 20.00, dry soil 100.00, 20.00 %; laboratory 1.80 g/cm3. Wet density
// 2000 / 1244.97 = 1.61, dry 1.61 / 1.20 = 1.34, relative compaction 1.34 / 1.80 = 74.44 %.
TEST_F(MarrowickFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    const auto focused = [] { return QApplication::focusWidget(); };

    // The mold in Data of Mold; a character past the box's 10 is refused with a note, the text kept whole.
    typeIntoBox("txtDiameter", QStringLiteral("10.16"));
    expectBoxEndKeeps("txtDiameter", "0000000", "10.1600000", "Diameter (cm): at most 10 characters");
    typeIntoBox("txtDiameter", QStringLiteral("10.16"));
    typeIntoBox("txtHeight", QStringLiteral("11.64"));

    // Entering, 1: "Input Data" floats the box over the first cell; Enter stores the value without the blanks around
    // it; Right at the last column goes on to the next row; a value not stored with Enter is dropped by the move.
    ReadingsGrid *wsand = grid("MSHWsand");
    QLineEdit *e = box("txtData");
    handClickShown(find<QPushButton>("cmdInput"));
    EXPECT_EQ(cellOf(wsand), QPoint(1, 1));
    for (const char *v : {" 4000 ", "4000", ""}) {
        if (*v)
            enter(e, QString::fromLatin1(v));
        QTest::keyClick(e, Qt::Key_Right);
    }
    EXPECT_EQ(wsand->textMatrix(1, 1), "4000");
    EXPECT_EQ(cellOf(wsand), QPoint(2, 1));
    enter(e, QStringLiteral("2350"));
    QTest::keyClicks(e, QStringLiteral("99"));
    QTest::keyClick(e, Qt::Key_Escape);
    QTest::keyClick(e, Qt::Key_Right);
    EXPECT_EQ(wsand->textMatrix(2, 1), "2350");
    // Tab stores and moves on, Shift+Tab stores and moves back; the box arrives with the whole text selected.
    QTest::keyClicks(e, QStringLiteral("2370"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(wsand->textMatrix(2, 2), "2370");
    EXPECT_EQ(e->selectedText(), "2350");
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(wsand), QPoint(2, 2));
    // Home puts the cursor inside; Esc gives the cell its stored text back.
    expectHomeThenEscape(e, QStringLiteral("2370"));
    // A double-click selects the whole value; typed over, determination 2 ends at 2360.
    QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(6, e->height() / 2));
    EXPECT_EQ(e->selectedText(), "2370");
    enter(e, QStringLiteral("2360"));
    // A click in the top rows brings the box to the cell clicked; Ctrl+End stores and goes to the last cell to fill.
    handPressCell(wsand, 1, 3);
    EXPECT_EQ(cellOf(wsand), QPoint(1, 3));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(wsand), QPoint(1, 1));
    handPress("cmdStop");
    EXPECT_TRUE(e->isHidden());

    // The mold determinations; Esc, Esc ends the entry and the focus goes on to the control after "Stop", the mold's
    // diameter, from where Tab reaches "Calculate".
    ReadingsGrid *dsand = grid("MSHDsand");
    QLineEdit *e1 = box("txtData1");
    handClickShown(find<QPushButton>("cmdInput1"));
    for (const char *v : {"4100", "4100", "", "5510", "5505"}) {
        if (*v)
            enter(e1, QString::fromLatin1(v));
        QTest::keyClick(e1, Qt::Key_Right);
    }
    QTest::keyClick(e1, Qt::Key_Escape);
    QTest::keyClick(e1, Qt::Key_Escape);
    EXPECT_TRUE(e1->isHidden());
    EXPECT_EQ(focused(), box("txtDiameter"));
    for (int i = 0; i < 20 && focused() != find<QPushButton>("cmdCal"); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), find<QPushButton>("cmdCal"));

    // The hole's soil, sand, can and the laboratory's density, each grid by its own "Input Data".
    const struct {
        const char *input, *editor;
        QList<const char *> column; // the cells of hole 1, down its rows
    } holes[] = {{"cmdInput2", "txtData2", {"2500", "500"}},
                 {"cmdInput3", "txtData3", {"7000", "3500"}},
                 {"cmdInput4", "txtData4", {"120", "100", "0"}}};
    for (const auto &h : holes) {
        handClickShown(find<QPushButton>(h.input));
        QLineEdit *he = box(h.editor);
        for (const char *v : h.column) {
            enter(he, QString::fromLatin1(v));
            QTest::keyClick(he, Qt::Key_Down);
        }
    }
    // "Calculate" stores a value typed and not yet stored (the laboratory's 1.80), then fills the shaded rows.
    handClickShown(find<QPushButton>("cmdInput5"));
    QTest::keyClicks(box("txtData5"), QStringLiteral("1.80"));
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *grid;
        int row, col;
        const char *shown;
    } results[] = {{"MSHWsand", 3, 1, "1650"},     {"MSHWsand", 3, 2, "1640"},   {"MSHWsand", 4, 3, "1645.00"},
                   {"MSHDsand", 3, 2, "1405"},     {"MSHDsand", 5, 1, "1.49"},   {"MSHWsoil", 3, 1, "2000"},
                   {"MSHVolume", 3, 1, "1645.00"}, {"MSHVolume", 4, 1, "1855"},  {"MSHVolume", 6, 1, "1244.97"},
                   {"MSHWater", 4, 1, "20.00"},    {"MSHWater", 5, 1, "100"},    {"MSHWater", 6, 1, "20.00"},
                   {"MSHSummary", 1, 1, "1.80"},   {"MSHSummary", 2, 1, "1.61"}, {"MSHSummary", 3, 1, "1.34"},
                   {"MSHSummary", 4, 1, "74.44"},  {"MSHSummary", 2, 2, ""}};
    for (const auto &r : results)
        EXPECT_EQ(grid(r.grid)->textMatrix(r.row, r.col).trimmed(), r.shown) << r.grid << " " << r.row << "," << r.col;

    // What is computed: a value no test can have is named as the page quotes it, and what needs it is left blank.
    typeCell("MSHWsoil", 1, 2, "2350");
    typeCell("MSHWsoil", 2, 2, "2400");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(messageLines(boxes).contains(
        "Test hole 2: Mass of Pan (2400) must not be above Mass of Wet Soil + Pan (2350)."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHWsoil")->textMatrix(3, 2), "");
    EXPECT_EQ(grid("MSHWsoil")->textMatrix(3, 1), "2000");
    // A diameter not a number leaves the density of sand and what is worked from it blank with a warning; the rest
    // is computed.
    for (int r : {1, 2}) {
        const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHWsoil"));
        ASSERT_EQ(clearCell(form, *entry, r, 2), QString());
    }
    typeIntoBox("txtDiameter", QStringLiteral("1,5"));
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_TRUE(boxes.last().text.contains("\"1,5\"")) << boxes.last().text.toStdString();
    EXPECT_EQ(dsand->textMatrix(5, 1), "");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(4, 1), "");
    EXPECT_EQ(wsand->textMatrix(4, 1), "1645.00");
    EXPECT_EQ(grid("MSHWater")->textMatrix(6, 1), "20.00");
    // A box the program works out follows its inputs as soon as they are left: the volume of mold, without Calculate.
    typeIntoBox("txtDiameter", QStringLiteral("10.16"));
    EXPECT_EQ(dsand->textMatrix(4, 1), "943.69");
    EXPECT_EQ(dsand->textMatrix(5, 1), "1.49");

    // Entering, 6: the day of the Date of Test clicked and typed.
    auto *date = form.findChild<QDateEdit *>();
    ASSERT_TRUE(date);
    typeDay(date, "14", box("txtLocation"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 14));

    // Saving: the general data, the mold and the six grids at once, worked out first.
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *query, *stored;
    } saved[] = {
        {"SELECT project_diameter || '|' || project_height || '|' || project_date FROM HEAD", "10.16|11.64|14/03/2026"},
        {"SELECT densitysand_ds FROM DENSITYSAND ORDER BY rowid LIMIT 1", "1.49"},
        {"SELECT volume_vm FROM VOLUME ORDER BY rowid LIMIT 1", "1244.97"},
        {"SELECT summary_rcompaction FROM SUMMARY ORDER BY rowid LIMIT 1", "74.44"}};
    for (const auto &s : saved)
        EXPECT_EQ(firstValue(path, QString::fromLatin1(s.query)).trimmed(), s.stored) << s.query;

    // Print Preview: "Page" draws it again, "Print" without a printer writes the PDF with the mold and the tables.
    PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn1");
    ASSERT_TRUE(preview);
    if (!hasDefaultPrinter()) {
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Marrowick", QStringLiteral("mn2"));
        expectPdfPageShows(pdf, 1, {"10.16", "943.69", "1645.00", "1244.97", "74.44"});
    }
    closePreview(preview, &form);
    EXPECT_FALSE(form.hasChanges());

    // Leaving asks when anything was typed (a date counts); Cancel stays.
    typeDay(date, "15", box("txtLocation"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
