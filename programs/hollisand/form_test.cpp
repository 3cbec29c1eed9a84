// The water content main form offscreen: layout after load, the editors' keys and their advance on leaving,
// typing both grids and "Calculate", saving and reloading, a refused save and a project switch.
#include "programs/hollisand/form.h"

#include "programs/checks/formtesting.h"
#include "frame/form/formbuild.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "programs/fixture.h"
#include "programs/checks/typingtesting.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace gv {
namespace {

class HollisandFormTest : public ProgramFormTest<HollisandForm> {
protected:
    HollisandFormTest() : ProgramFormTest(QStringLiteral("WATER_")) {}
    void pressCell(ReadingsGrid *g, int row, int col)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
        settle();
    }
    // "Calculate" pressed: the one message it says; none, and a failure, where it says none or more.
    QString saidAtCalculate()
    {
        boxes.clear();
        handPress("cmdCal");
        if (boxes.count() != 1) {
            ADD_FAILURE() << boxes.count() << " messages at Calculate";
            return {};
        }
        return boxes.last().text;
    }
    // "Print Preview" pressed: the texts of the page it shows, the preview closed again; none where it did not open.
    QStringList previewTexts()
    {
        handPress("cmdPreprint");
        if (!form.previewWindow()) {
            ADD_FAILURE() << "no preview";
            return {};
        }
        RecordingSurface page;
        waterPreviewPage([this] { return form.reportData(); })(page, PageBrand{});
        QStringList texts;
        for (const RecordedItem &i : page.items())
            if (i.kind == RecordedItem::Kind::Text)
                texts << i.text.trimmed();
        form.previewWindow()->close();
        return texts;
    }
    // The fixture project opened as the program opens it, then the value typed into a cell through its editor.
    void openFixtureAndType(const char *gridName, int row, int col, const char *value, int copy = 0)
    {
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("WATER_fixture%1.mdb").arg(copy));
        ASSERT_TRUE(makeWaterFixture(ProgramFolder(), path));
        open(path);
        const TestForm::EntryButtons *entry = entryOfGrid(form, QString::fromLatin1(gridName));
        ASSERT_TRUE(entry) << gridName;
        ASSERT_EQ(typeIntoCell(form, *entry, row, col, QString::fromLatin1(value)), QString());
    }
};

// A mass no balance of the laboratory weighs, or a ring larger than any mold, was shown as worked: each is named with
// the inputs it comes from and left blank with what follows. By hand on the fixture's sample 1: 120000 - 50 =
// 119950.00 g of soil; a ring 5 cm across and 2000 cm high holds 5^2 x pi / 4 x 2000 = 39269.91 cm3; 99999 - 40.121 =
// 99958.88 g of water.
TEST_F(HollisandFormTest, AMassOrVolumeBeyondTheLaboratorysIsNamedAndLeftBlank)
{
    const struct {
        const char *grid;
        int row;
        const char *typed, *said;
        int blankRow;
    } cases[] = {
        {"MSHWt1", kRowRingSoil, "120000",
         "Sample 1 of \"Unit Weight Determination\": \"Mass of Soil\" would be 119950.00 g, beyond a mass of 0 to "
         "50000 g, from Mass of Sample Ring + Soil 120000 less Mass of Sample Ring 50; it, \"Density of Soil\" and "
         "\"Unit Weight of Soil\" are left blank.",
         kRowSoilMass},
        {"MSHWt1", kRowHeight, "2000",
         "Sample 1 of \"Unit Weight Determination\": \"Volume of Sample Ring\" would be 39269.91 cm3, beyond a volume "
         "of 0 to 30000 cm3, from Diameter of Sample Ring 5 and Height of Sample Ring 2000; it, \"Density of Soil\" "
         "and \"Unit Weight of Soil\" are left blank.",
         kRowVolume},
        {"MSHWt", kRowCanWet, "99999",
         "Sample 1 of \"Water Content Determination\": \"Mass of Water\" would be 99958.88 g, beyond a mass of 0 to "
         "50000 g, from Mass of Can + Wet Soil 99999 less Mass of Can + Dry Soil 40.121; it and \"Water Content\" are "
         "left blank.",
         kRowWaterMass},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openFixtureAndType(c.grid, c.row, 1, c.typed, ++copy);
        boxes.clear();
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.said));
        EXPECT_EQ(grid(c.grid)->textMatrix(c.blankRow, 1), "");
        EXPECT_EQ(grid(c.grid)->textMatrix(c.blankRow, 2).isEmpty(), false);
    }
}

// A weighing stored with Enter shows what it gives at once, before "Calculate". By hand on the fixture's sample 1: a
// can + wet soil of 50 over 40.121 dry and a can of 20.454 gives 9.88 g of water, 19.67 g of dry soil and
// 9.88 / 19.67 = 50.23 %; a ring + soil of 150 over a ring of 50 gives 100.00 g of soil, and in the 5 x 2 cm ring
// (5^2 x pi / 4 x 2 = 39.27 cm3) a density of 100 / 39.27 = 2.55 g/cm3.
TEST_F(HollisandFormTest, AStoredWeighingShowsWhatItGivesAtOnce)
{
    openFixtureAndType("MSHWt", kRowCanWet, 1, "50", 1);
    ReadingsGrid *water = grid("MSHWt");
    EXPECT_EQ(water->textMatrix(kRowWaterMass, 1), "9.88");
    EXPECT_EQ(water->textMatrix(kRowDrySoil, 1), "19.67");
    EXPECT_EQ(water->textMatrix(kRowWaterContent, 1), "50.23");
    openFixtureAndType("MSHWt1", kRowRingSoil, 1, "150", 2);
    ReadingsGrid *unit = grid("MSHWt1");
    EXPECT_EQ(unit->textMatrix(kRowSoilMass, 1), "100.00");
    EXPECT_EQ(unit->textMatrix(kRowVolume, 1), "39.27");
    EXPECT_EQ(unit->textMatrix(kRowDensity, 1), "2.55");
}

TEST_F(HollisandFormTest, NewProjectLayoutAndSeededGrids)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Dam")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nWater Content and Unit Weight Test");
    auto *tabs = find<QTabWidget>("SSTData");
    EXPECT_EQ(tabs->tabText(0), "Data Monitor Determination");
    EXPECT_EQ(tabs->tabText(1), "Database of Files");

    ReadingsGrid *w = grid("MSHWt");
    ReadingsGrid *u = grid("MSHWt1");
    EXPECT_EQ(w->rows(), 8);
    EXPECT_EQ(u->rows(), 9);
    EXPECT_EQ(w->cols(), 4);
    EXPECT_EQ(w->colWidth(0), 3000);
    EXPECT_EQ(w->colWidth(3), 1620); // (7935 - 3075) / 3
    EXPECT_EQ(u->colWidth(1), 1620);
    EXPECT_EQ(w->textMatrix(0, 0), "Sample no.  ");
    EXPECT_EQ(w->textMatrix(0, 3), "3  ");
    EXPECT_EQ(w->textMatrix(7, 0), "Water Content" + QString(36, u' ') + "(%)");
    EXPECT_EQ(u->textMatrix(6, 0), "Volume of Sample Ring" + QString(16, u' ') + "(cm^3) ");
    EXPECT_EQ(w->cellBackColor(5, 1), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(u->cellBackColor(8, 3), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_NE(u->cellBackColor(4, 3), QColor(0xC0, 0xFF, 0xFF));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(w->textMatrix(7, c), "   ");
        EXPECT_EQ(u->textMatrix(1, c), "   ");
    }
    // Nothing was entered yet: a press in a grid leaves the editor hidden.
    pressCell(w, 2, 2);
    EXPECT_TRUE(box("txtData")->isHidden());
}

TEST_F(HollisandFormTest, KeysWalkTheInputBlockAndLeavingTheEditorAdvancesIt)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    ReadingsGrid *u = grid("MSHWt1");
    QLineEdit *editor = box("txtData1");
    press("cmdInput1");
    ASSERT_FALSE(editor->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), editor);
    struct Step {
        Qt::Key key;
        QPoint to;
    } steps[] = {
        {Qt::Key_Right, {1, 2}}, {Qt::Key_Right, {1, 3}}, {Qt::Key_Right, {2, 1}}, {Qt::Key_Up, {1, 1}},
        {Qt::Key_Up, {1, 1}},    {Qt::Key_Left, {1, 1}},  {Qt::Key_Down, {2, 1}},  {Qt::Key_Down, {3, 1}},
        {Qt::Key_Down, {4, 1}},  {Qt::Key_Down, {4, 1}},  {Qt::Key_Right, {4, 2}}, {Qt::Key_Right, {4, 3}},
        {Qt::Key_Right, {4, 3}}, {Qt::Key_Left, {4, 2}},
    };
    for (const Step &s : steps) {
        QTest::keyClick(editor, s.key);
        EXPECT_EQ(cellOf(u), s.to) << s.key;
    }
    // Typing is dropped by Esc, stored by a move as by Enter; Enter stores the text trimmed, and the editor shows what
    // the cell holds, all of it selected.
    QTest::keyClicks(editor, QStringLiteral("  7.5 "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(u->textMatrix(4, 2), "7.5");
    EXPECT_EQ(editor->text(), "7.5");
    EXPECT_EQ(editor->selectedText(), "7.5");
    QTest::keyClicks(editor, QStringLiteral("99"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(u->textMatrix(4, 2), "7.5");

    // Tab stores what is typed and steps on to the next input cell, the focus staying in the editor; at the last
    // input cell it stores and stays.
    u->setCurrentCell(1, 3);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("12.5"));
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    EXPECT_EQ(u->textMatrix(1, 3), "12.5");
    EXPECT_EQ(cellOf(u), QPoint(2, 1));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    u->setCurrentCell(4, 3);
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    EXPECT_EQ(cellOf(u), QPoint(4, 3));
    EXPECT_EQ(editor->text(), u->textMatrix(4, 3));
    u->setCurrentCell(1, 1);

    // A click on a box of the form steps the editor on too, but the box keeps the focus, and typing replaces its
    // text as after any press that arrives in a box.
    QLineEdit *project = box("txtProject");
    QTest::mouseClick(project, Qt::LeftButton);
    settle();
    EXPECT_EQ(cellOf(u), QPoint(1, 2));
    EXPECT_EQ(QApplication::focusWidget(), project);
    QTest::keyClicks(project, QStringLiteral("!"));
    EXPECT_EQ(project->text(), "!");

    // So does a click on a tab: the page changes and the tab keeps the focus.
    auto *tabs = find<QTabWidget>("SSTData");
    editor->setFocus();
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    settle();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(cellOf(u), QPoint(1, 3));
    EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    settle();
    EXPECT_EQ(cellOf(u), QPoint(1, 3));

    // A press in a grid picks its cell; the loss of focus it causes only clears the mouse mark.
    editor->setFocus();
    pressCell(u, 3, 2);
    EXPECT_EQ(cellOf(u), QPoint(3, 2));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_FALSE(form.entryFlags().MouseEntry);
    pressCell(u, 7, 3); // below the band of five rows: the current cell stays under the editor
    EXPECT_EQ(cellOf(u), QPoint(3, 2));
    EXPECT_FALSE(form.entryFlags().MouseEntry);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // "Input Data" clicked while entry runs starts again at the first cell.
    press("cmdInput1");
    u->setCurrentCell(3, 2);
    editor->setFocus();
    press("cmdInput1");
    EXPECT_EQ(cellOf(u), QPoint(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // A click on "Stop" ends entry at once; nothing advances after it.
    u->setCurrentCell(2, 2);
    press("cmdStop1");
    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(form.entryFlags().EditStopped);
    EXPECT_EQ(cellOf(u), QPoint(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("cmdStop1"));
    QTest::keyClick(find<QPushButton>("cmdStop1"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(cellOf(u), QPoint(1, 1));

    // Tab from another control onto "Stop" ends entry as a click does.
    press("cmdInput");
    ReadingsGrid *w = grid("MSHWt");
    ASSERT_EQ(QApplication::focusWidget(), box("txtData"));
    w->setCurrentCell(3, 2);
    find<QPushButton>("cmdInput")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(find<QPushButton>("cmdInput"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("cmdStop"));
    EXPECT_TRUE(box("txtData")->isHidden());
    EXPECT_EQ(cellOf(w), QPoint(1, 1));
}

TEST_F(HollisandFormTest, BothGridsTypedThenCalculatedSavedAndReloaded)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("Dam"));
    open(path);
    box("txtProject")->setText(QStringLiteral("O'Neil's dam"));

    press("cmdInput");
    QLineEdit *we = box("txtData");
    // Sample 1 down its column with Enter and Down, samples 2 and 3 along the rows with Tab.
    enter(we, QStringLiteral("ก1"));
    for (const char *v : {"45.678", "40.121", "20.454"}) {
        QTest::keyClick(we, Qt::Key_Down);
        enter(we, QString::fromLatin1(v));
    }
    grid("MSHWt")->setCurrentCell(1, 2);
    we->setText(grid("MSHWt")->text());
    // Row by row: can numbers, then can + wet soil, can + dry soil and can of samples 2 and 3.
    const char *rest[] = {"C'2", "C3", "30", "20.5", "25", "18.1", "10", "10.2"};
    for (const char *v : rest) {
        enter(we, QString::fromLatin1(v));
        QTest::keyClick(we, Qt::Key_Tab);
        settle();
        if (grid("MSHWt")->col() == 1) // Tab from the last column goes on to column 2 of the next row
            QTest::keyClick(we, Qt::Key_Right);
    }
    press("cmdStop");

    press("cmdInput1");
    QLineEdit *ue = box("txtData1");
    const char *rings[] = {"5", "6", "7.5", "2", "2", "2.5", "50", "60", "85.30", "120", "150", "290.60"};
    for (const char *v : rings) {
        enter(ue, QString::fromLatin1(v));
        QTest::keyClick(ue, Qt::Key_Right);
    }
    // "Calculate" clicked while entry runs: the editor steps on, the button keeps the focus and calculates.
    press("cmdCal");
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    ReadingsGrid *w = grid("MSHWt");
    ReadingsGrid *u = grid("MSHWt1");
    EXPECT_EQ(w->textMatrix(1, 1), "ก1");
    EXPECT_EQ(w->textMatrix(1, 2), "C'2");
    EXPECT_EQ(w->textMatrix(4, 3), "10.2");
    const char *water[3][3] = {{"5.56", "19.67", "28.27"}, {"5.00", "15.00", "33.33"}, {"2.40", "7.90", "30.38"}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(w->textMatrix(5 + r, 1 + j), water[j][r]) << r << "," << j;
    // 6^2 pi / 4 x 2 = 56.55; 90 / 56.55 = 1.59; 7.5^2 pi / 4 x 2.5 = 110.45; 205.30 / 110.45 = 1.86.
    const char *unit[3][4] = {{"70.00", "39.27", "1.78", "17.46"},
                              {"90.00", "56.55", "1.59", "15.60"},
                              {"205.30", "110.45", "1.86", "18.25"}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(u->textMatrix(5 + r, 1 + j), unit[j][r]) << r << "," << j;

    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(box("txtProject")->text(), "O'Neil's dam");
    EXPECT_EQ(w->textMatrix(1, 1), "ก1");
    EXPECT_EQ(w->textMatrix(1, 2), "C'2");
    EXPECT_EQ(w->textMatrix(7, 3), "30.38");
    EXPECT_EQ(u->textMatrix(8, 2), "15.60");

    // Another project: nothing of this one stays, and entry ended.
    press("cmdInput");
    open(makeProject(QStringLiteral("D2"), QStringLiteral("Other")));
    EXPECT_TRUE(box("txtData")->isHidden());
    EXPECT_FALSE(form.entryFlags().EditActive);
    EXPECT_EQ(w->textMatrix(7, 3), "   ");
    EXPECT_EQ(u->textMatrix(1, 1), "   ");
    EXPECT_EQ(box("txtProject")->text(), "Other");
}

TEST_F(HollisandFormTest, WideValuesAreHeldOrRefusedAndARefusedSaveNamesTheGrid)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Refuse"));
    open(path);
    // The editor takes no more than its column: five characters for the can number, ten elsewhere.
    press("cmdInput");
    QLineEdit *we = box("txtData");
    enter(we, QStringLiteral("CAN-123"));
    EXPECT_EQ(grid("MSHWt")->textMatrix(1, 1), "CAN-1");
    QTest::keyClick(we, Qt::Key_Down);
    enter(we, QStringLiteral("123456789012"));
    EXPECT_EQ(grid("MSHWt")->textMatrix(2, 1), "1234567890");
    press("cmdStop");

    // The results of a sample with blank masses are left blank with a message, so the save still goes through.
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.split(u'\n'),
              QStringList({"Mass of Can + Dry Soil, sample 1 is blank.", "Mass of Can, sample 1 is blank.",
                           "Sample 1: \"Mass of Water\", \"Mass of Dry Soil\" and \"Water Content\" are left blank."}));
    EXPECT_EQ(grid("MSHWt")->textMatrix(5, 1), "");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    // A statement the database refuses: nothing is written and the box names the grid.
    ASSERT_TRUE(form.projectConnection().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON WATER BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    box("txtProject")->setText(QStringLiteral("changed"));
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
    EXPECT_TRUE(boxes.last().text.startsWith("\"Water Content Determination\" could not be saved: "))
        << boxes.last().text.toStdString();
    EXPECT_EQ(readHeader(form.projectConnection())->value(QStringLiteral("project_name")), "Refuse");
}

// A corrected value stored with Enter, then "Calculate" pressed by hand (press, a pause, release): the first click
// calculates with the correction; "Print Preview" acts on its first click too.
TEST_F(HollisandFormTest, ButtonsPressedByHandRightAfterACorrectionAct)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Dam")));
    handPress("cmdInput");
    QLineEdit *editor = box("txtData");
    ReadingsGrid *w = grid("MSHWt");
    for (const char *v : {"A1", "50", "40", "10"}) {
        QTest::keyClicks(editor, QString::fromLatin1(v));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Down);
    }
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Up); // can + wet soil
    QTest::keyClicks(editor, QStringLiteral("55"));
    QTest::keyClick(editor, Qt::Key_Return);
    handPress("cmdCal");
    // (55 - 40) / (40 - 10) x 100 = 50.00
    EXPECT_EQ(w->textMatrix(2, 1), QStringLiteral("55"));
    EXPECT_EQ(w->textMatrix(7, 1), QStringLiteral("50.00"));

    // The click stepped the editor on to sample 2. A value typed there and not stored with Enter: "Calculate"
    // stores it first, as Enter would.
    ASSERT_EQ(cellOf(w), QPoint(2, 2));
    handClick(editor);
    QTest::keyClicks(editor, QStringLiteral("70"));
    handPress("cmdCal");
    EXPECT_EQ(w->textMatrix(2, 2), QStringLiteral("70"));

    QTest::keyClicks(editor, QStringLiteral("60"));
    QTest::keyClick(editor, Qt::Key_Return);
    QSignalSpy previewed(find<QPushButton>("cmdPreprint"), &QPushButton::clicked);
    handPress("cmdPreprint");
    EXPECT_EQ(previewed.count(), 1);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != &form)
            window->close();
}

// Slips into the fixture's sample 1 that gave a result no soil has, shown with no word: its can + wet soil typed
// 4567.8 for 45.678 g, water of 4567.8 - 40.121 = 4527.68 g over dry soil of 40.121 - 20.454 = 19.67 g, 23018.20 %;
// its ring's diameter typed 50 for 5 cm, a ring of 50^2 x pi / 4 x 2 = 3926.99 cm^3 holding 70 g, 0.018 g/cm^3.
// Each is named once with the inputs it came from and left blank.
TEST_F(HollisandFormTest, AWaterContentOrADensityNoSoilHasIsNamedAndLeftBlank)
{
    const struct {
        const char *grid;
        int row;
        const char *typed;
        const char *said;
        int blankRow;
    } cases[] = {
        {"MSHWt", kRowCanWet, "4567.8",
         "Sample 1 of \"Water Content Determination\": \"Water Content\" would be 23018.20 %, beyond a water content "
         "of 0 to 1000 %, from Mass of Can + Wet Soil 4567.8, Mass of Can + Dry Soil 40.121 and Mass of Can 20.454; "
         "it is left blank.",
         kRowWaterContent},
        {"MSHWt1", kRowDiameter, "50",
         "Sample 1 of \"Unit Weight Determination\": \"Density of Soil\" would be 0.018 g/cm3, below 0.9 g/cm3: check "
         "Mass of Sample Ring + Soil, Mass of Sample Ring, Diameter of Sample Ring and Height of Sample Ring. It, its "
         "unit weight and the average are left blank.",
         kRowDensity},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openFixtureAndType(c.grid, c.row, 1, c.typed, ++copy);
        boxes.clear();
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.said));
        EXPECT_EQ(grid(c.grid)->textMatrix(c.blankRow, 1), "");
    }
}

// The fixture's sample 1 ring: 5 cm across, 2 cm high, 50 g, 120 g with soil. A diameter typed 0.5 gave a volume of
// 0.5^2 x pi / 4 x 2 = 0.39 cm^3 and a density of 70 / 0.39 = 179.49 g/cm^3, shown with no word, and the page
// averaged its unit weight with the others. It is named with the inputs it came from, it and its unit weight are
// left blank, and the page prints no average of unit weights (sample 2: 155.25 / 80.44 = 1.93, 18.93 kN/m^3; sample
// 3: 205.30 / 110.45 = 1.86, 18.25 kN/m^3; they averaged 18.590).
TEST_F(HollisandFormTest, ADensityAboveThreeIsNamedWithItsValuesAndLeftOutOfThePage)
{
    openFixtureAndType("MSHWt1", 1, 1, "0.5");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Sample 1 of \"Unit Weight Determination\": \"Density of Soil\" would be 179.49 g/cm3, above 2.7 g/cm3: "
              "check Mass of Sample Ring + Soil, Mass of Sample Ring, Diameter of Sample Ring and Height of Sample "
              "Ring. It, its unit weight and the average are left blank.");
    ReadingsGrid *u = grid("MSHWt1");
    EXPECT_EQ(u->textMatrix(kRowVolume, 1), "0.39");
    EXPECT_EQ(u->textMatrix(kRowDensity, 1), "");
    EXPECT_EQ(u->textMatrix(kRowUnitWeight, 1), "");
    EXPECT_EQ(u->textMatrix(kRowUnitWeight, 2), "18.93");

    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains("18.25"));
    EXPECT_FALSE(texts.contains("18.590"));
    EXPECT_FALSE(texts.contains("179.49"));
}

// The fixture's sample 1 ring (5 cm across, 2 cm high, 70 g of soil) with its height slipped. Typed 20, it held
// 5^2 x pi / 4 x 20 = 392.70 cm3 and gave 0.18 g/cm3, and the page averaged 1.77, 18.93 and 18.25 kN/m3 to 12.983:
// no ring of soil is that light, so it is named and the page prints no average. Typed 2.54, the next ring's height,
// it holds 49.87 cm3 and gives 70 / 49.87 = 1.40 g/cm3 (13.73 kN/m3), 25 % under the median 1.86 of the rings (1.93
// and 1.86 the others): named with its sample and left out of the average, (18.93 + 18.25) / 2 = 18.590.
TEST_F(HollisandFormTest, ARingHeightSlipIsNamedAndKeptOutOfTheAverageUnitWeight)
{
    const struct {
        const char *typed, *said, *unitWeight, *average;
    } cases[] = {
        {"20",
         "Sample 1 of \"Unit Weight Determination\": \"Density of Soil\" would be 0.178 g/cm3, below 0.9 g/cm3: check "
         "Mass of Sample Ring + Soil, Mass of Sample Ring, Diameter of Sample Ring and Height of Sample Ring. It, its "
         "unit weight and the average are left blank.",
         "", ""},
        {"2.54",
         "Sample 1 of \"Unit Weight Determination\": \"Density of Soil\" 1.40 g/cm3 lies far from the other rings' "
         "1.93 and 1.86 g/cm3: check its \"Diameter of Sample Ring\", \"Height of Sample Ring\", \"Mass of Sample "
         "Ring\" and \"Mass of Sample Ring + Soil\". It is left out of the average unit weight.",
         "13.73", "18.590"},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openFixtureAndType("MSHWt1", kRowHeight, 1, c.typed, ++copy);
        EXPECT_EQ(saidAtCalculate(), QString::fromLatin1(c.said));
        EXPECT_EQ(grid("MSHWt1")->textMatrix(kRowUnitWeight, 1), QString::fromLatin1(c.unitWeight));

        const QStringList texts = previewTexts();
        EXPECT_FALSE(texts.contains("12.983"));
        if (*c.average)
            EXPECT_TRUE(texts.contains(QString::fromLatin1(c.average))) << texts.join(u'|').toStdString();
    }
}

// The fixture's sample 3 can (C-3: 48.905 and 43.560 g on a can of 20.980 g) with its can's mass slipped tenfold to
// 2.098: by hand, with the masses rounded to 0.01 g as the grid shows them, 5.35 g of water on 41.46 g of dry soil is
// 12.90 %, where cans 1 and 2 hold 5.56 / 19.67 = 28.27 % and 6.29 / 24.91 = 25.25 %. It lies 12.35 off their median
// 25.25, past a quarter of it: named with its sample at "Calculate", shown, and left out of the page's average,
// (28.27 + 25.25) / 2 = 26.760.
TEST_F(HollisandFormTest, ACanFarFromTheOthersIsNamedAndKeptOutOfTheAverageWaterContent)
{
    openFixtureAndType("MSHWt", kRowCanMass, 3, "2.098");
    EXPECT_EQ(saidAtCalculate(),
              "Sample 3 of \"Water Content Determination\": \"Water Content\" 12.90 % lies far from the other cans' "
              "28.27 and 25.25 %: check its \"Mass of Can + Wet Soil\", \"Mass of Can + Dry Soil\" and \"Mass of "
              "Can\". It is left out of the average water content.");
    EXPECT_EQ(grid("MSHWt")->textMatrix(kRowWaterContent, 3), "12.90");

    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains("26.760")) << texts.join(u'|').toStdString();
}

// A can + wet soil typed 1e300 gave a mass of water too wide for its column, named as "Mass of Water" alone: the
// message now says the masses it came from and, in one line, the results it leaves blank.
TEST_F(HollisandFormTest, AResultTooWideIsNamedWithTheMassesItCameFrom)
{
    openFixtureAndType("MSHWt", kRowCanWet, 1, "1e300");
    EXPECT_EQ(saidAtCalculate(),
              "Sample 1 of \"Water Content Determination\": \"Mass of Water\", from Mass of Can + Wet Soil 1e300 less "
              "Mass of Can + Dry Soil 40.121, is too wide for its column; it and \"Water Content\" are left blank.");
    EXPECT_EQ(grid("MSHWt")->textMatrix(kRowWaterMass, 1), "");
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// A press on a general-data box while the grid's editor stands open with typing: the editor stores it and steps on,
// the focus stays in the box pressed, and what is typed there replaces the box's text, as any arrival by a press does.
TEST_F(HollisandFormTest, APressOnABoxBesideAnOpenEditorLetsTypingReplaceItsText)
{
    open(makeProject(QStringLiteral("B1"), QStringLiteral("Dam")));
    QLineEdit *soil = box("txtSoil");
    soil->setText(QStringLiteral("Clay"));
    handPress("cmdInput");
    QLineEdit *editor = box("txtData");
    ASSERT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("12.5"));
    handClick(soil);
    settle();
    ASSERT_TRUE(soil->hasFocus());
    QTest::keyClicks(soil, QStringLiteral("3141"));
    EXPECT_EQ(soil->text(), QStringLiteral("3141"));
}

} // namespace
} // namespace gv

#include "frame/pages/reportprint.h"
#include "platform/printing.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"

#include "programs/checks/helppagetesting.h"

#include <QDateEdit>

namespace gv {
namespace {

// The help page followed as written, by hand through the form, each step checked against what the page says.
// Water content: sample 1 can C1, 47, 40 and 20 g: water 47 - 40 = 7.00, dry soil 40 - 20 = 20.00, 7 / 20 = 35.00 %;
// sample 2 can C2, 30, 25 and 10 g: 5.00, 15.00, 33.33 %; sample 3 nothing typed.
// Unit weight: ring 1 of 5 by 2 cm, 50 g, 120 g with soil: soil 70.00, volume 5^2 pi / 4 x 2 = 39.27, density
// 70 / 39.27 = 1.78, 1.78 x 9.81 = 17.46 kN/m3; ring 2 of 6 by 2 cm weighed on a balance tared with it (0 g), 90 g
// with soil: 90.00, 6^2 pi / 4 x 2 = 56.55, 90 / 56.55 = 1.59, 1.59 x 9.81 = 15.60. Average (17.46 + 15.60) / 2 =
// 16.530.
TEST_F(HollisandFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *w = grid("MSHWt");
    ReadingsGrid *u = grid("MSHWt1");
    QLineEdit *e = box("txtData");
    const auto focused = [] { return QApplication::focusWidget(); };

    // Entering, 1: "Input Data" floats the box over the first cell; Enter stores, Right at the last sample goes on
    // to the next row.
    handClickShown(find<QPushButton>("cmdInput"));
    ASSERT_FALSE(e->isHidden());
    EXPECT_EQ(focused(), e);
    EXPECT_EQ(cellOf(w), QPoint(1, 1));
    // 3: blanks a new project holds in the cell are replaced by the first character typed.
    QTest::keyClicks(e, QStringLiteral("C1"));
    EXPECT_EQ(e->text(), "C1");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(w->textMatrix(1, 1), "C1");
    // 7: a can number takes 5 characters; the sixth is refused with a note and the text is kept whole.
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("CAN-12"));
    expectKeptWithNote(e, "CAN-1", "Moisture Can no.: at most 5 characters");
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    enter(e, QStringLiteral("C2"));
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(w), QPoint(2, 1));
    // Row by row with Enter and Right; a value not stored with Enter is dropped by the move.
    const char *const rows[3][2] = {{"47", "30"}, {"41", "25"}, {"20", "10"}};
    for (const auto &r : rows) {
        enter(e, QString::fromLatin1(r[0]));
        QTest::keyClick(e, Qt::Key_Right);
        enter(e, QString::fromLatin1(r[1]));
        QTest::keyClicks(e, QStringLiteral("99"));
        QTest::keyClick(e, Qt::Key_Escape);
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClick(e, Qt::Key_Right);
    }
    EXPECT_EQ(w->textMatrix(2, 2), "30");
    EXPECT_EQ(cellOf(w), QPoint(4, 3)); // the last cell: Right stays
    // The arrows move between the rows.
    QTest::keyClick(e, Qt::Key_Up);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(cellOf(w), QPoint(3, 1));
    // 3 and 4: the box arrives with the whole text selected; Tab stores as Enter does and moves on, Shift+Tab stores
    // and moves back, so the 41 typed for 40 is put right.
    EXPECT_EQ(e->selectedText(), "41");
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(w), QPoint(3, 2));
    QTest::keyClicks(e, QStringLiteral("26"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->textMatrix(3, 2), "26");
    EXPECT_EQ(cellOf(w), QPoint(3, 1));
    QTest::keyClicks(e, QStringLiteral("40"));
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("25"));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(w->textMatrix(3, 1), "40");
    EXPECT_EQ(w->textMatrix(3, 2), "25");
    // Home puts the cursor inside the text; Esc gives the cell its stored text back.
    QTest::keyClick(e, Qt::Key_Up);
    QTest::keyClick(e, Qt::Key_Left);
    expectHomeThenEscape(e, QStringLiteral("30"));
    // 5: Ctrl+End stores what was typed and goes to the last cell to fill, Ctrl+Home to the first.
    QTest::keyClicks(e, QStringLiteral("31"));
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->textMatrix(2, 2), "31");
    EXPECT_EQ(cellOf(w), QPoint(4, 3));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(w), QPoint(1, 1));
    // 2: a click into the grid picks the cell clicked.
    handPressCell(w, 2, 2);
    EXPECT_EQ(cellOf(w), QPoint(2, 2));
    EXPECT_EQ(e->selectedText(), "31");
    enter(e, QStringLiteral("30"));
    // 4: Esc again ends the entry as "Stop" does; the focus goes on to a button, and Tab and Space reach "Calculate".
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isHidden());
    EXPECT_TRUE(qobject_cast<QPushButton *>(focused())) << focused()->objectName().toStdString();
    for (int i = 0; i < 10 && focused() != find<QPushButton>("cmdCal"); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), find<QPushButton>("cmdCal"));
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(w->textMatrix(kRowWaterContent, 1), "35.00");

    // 9: the rings, by Tab; 2: a click on a box of the form stores the typing in its own cell, where the grid stays,
    // and the box takes the click.
    handClickShown(find<QPushButton>("cmdInput1"));
    QLineEdit *ue = box("txtData1");
    for (const char *v : {"5", "6", "", "2", "2.0", "", "50", "0", "", "120"}) {
        if (*v)
            QTest::keyClicks(ue, QString::fromLatin1(v));
        QTest::keyClick(ue, Qt::Key_Tab);
    }
    EXPECT_EQ(cellOf(u), QPoint(4, 2));
    QTest::keyClicks(ue, QStringLiteral("90"));
    handClick(box("txtSoil"));
    EXPECT_EQ(u->textMatrix(4, 2), "90");
    EXPECT_EQ(cellOf(u), QPoint(4, 2));
    EXPECT_EQ(focused(), box("txtSoil"));
    // 4: a double-click selects the whole value, never one word.
    handPressCell(u, 2, 2);
    ASSERT_EQ(focused(), ue);
    QTest::mouseDClick(ue, Qt::LeftButton, {}, QPoint(6, ue->height() / 2));
    EXPECT_EQ(ue->selectedText(), "2.0");
    // 10 and 12: "Stop" drops a value typed and not stored.
    QTest::keyClicks(ue, QStringLiteral("9"));
    handPress("cmdStop1");
    EXPECT_EQ(u->textMatrix(2, 2), "2.0");
    // 11: "Calculate" fills the shaded rows; sample 3, with nothing typed, is left out without a word.
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        ReadingsGrid *g;
        int row;
        const char *s1, *s2;
    } results[] = {{w, kRowWaterMass, "7.00", "5.00"},      {w, kRowDrySoil, "20.00", "15.00"},
                   {w, kRowWaterContent, "35.00", "33.33"}, {u, kRowSoilMass, "70.00", "90.00"},
                   {u, kRowVolume, "39.27", "56.55"},       {u, kRowDensity, "1.78", "1.59"},
                   {u, kRowUnitWeight, "17.46", "15.60"}};
    for (const auto &r : results) {
        EXPECT_EQ(r.g->textMatrix(r.row, 1), r.s1) << r.row;
        EXPECT_EQ(r.g->textMatrix(r.row, 2), r.s2) << r.row;
        EXPECT_EQ(r.g->textMatrix(r.row, 3).trimmed(), "") << r.row;
    }

    // What is computed: a value blank, not a number or one no sample can have is named; what needs it is left blank
    // and the rest computed. Sample 3 typed C3, 30, 25 and 10 when right (5.00, 15.00, 33.33 %).
    handPress("cmdInput");
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    for (const char *v : {"C3", "30", "25", "10"}) {
        enter(e, QString::fromLatin1(v));
        QTest::keyClick(e, Qt::Key_Down);
    }
    handPress("cmdStop");
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(w->textMatrix(kRowWaterContent, 3), "33.33");
    const struct {
        int row;
        const char *wrong, *right, *named;
        int blankRow, keptRow;
    } faults[] = {
        {kRowCanWet, "1,5", "30", "Mass of Can + Wet Soil, sample 3 \"1,5\" is not a number.", kRowWaterMass,
         kRowDrySoil},
        {kRowCanDry, "", "25", "Mass of Can + Dry Soil, sample 3 is blank.", kRowDrySoil, -1},
        {kRowCanMass, "26", "10", "must not be above", kRowDrySoil, kRowWaterMass},
        // A mass of dry soil of 0.00: 25 - 25.
        {kRowCanMass, "25", "10",
         "Sample 3 of \"Water Content Determination\": the water content is left blank because the mass of dry soil "
         "is 0.00, from Mass of Can + Dry Soil 25 less Mass of Can 25.",
         kRowWaterContent, kRowWaterMass},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        for (const char *v : {f.wrong, f.right}) {
            handPress("cmdInput");
            for (int i = 1; i < f.row; ++i)
                QTest::keyClick(e, Qt::Key_Down);
            QTest::keyClick(e, Qt::Key_Right);
            QTest::keyClick(e, Qt::Key_Right);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Backspace);
            enter(e, QString::fromLatin1(v));
            handPress("cmdStop");
            if (v == f.right)
                break;
            boxes.clear();
            handPress("cmdCal");
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(f.named))) << boxes.last().text.toStdString();
            EXPECT_EQ(w->textMatrix(f.blankRow, 3), "");
            if (f.keptRow > 0) {
                EXPECT_NE(w->textMatrix(f.keptRow, 3), "");
            }
            EXPECT_EQ(w->textMatrix(kRowWaterContent, 1), "35.00");
        }
    }
    // A density above 2.7 (ring 2 typed 0.6 cm across: 0.6^2 pi / 4 x 2 = 0.57 cm3, 90 / 0.57 = 157.89) is named; it
    // and its unit weight are left blank.
    typeInto("cmdInput1", "txtData1", 0, 1, QStringLiteral("0.6"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Sample 2 of \"Unit Weight Determination\": \"Density of Soil\" would be "
                                             "157.89 g/cm3, above 2.7 g/cm3"))
        << boxes.last().text.toStdString();
    EXPECT_EQ(u->textMatrix(kRowDensity, 2), "");
    EXPECT_EQ(u->textMatrix(kRowUnitWeight, 2), "");
    EXPECT_EQ(u->textMatrix(kRowVolume, 2), "0.57");
    typeInto("cmdInput1", "txtData1", 0, 1, QStringLiteral("6"));
    handPress("cmdStop1");

    // Entering, 6: the Date of Test typed part by part: a click on the day, the month or the year, then its number.
    // (Tab from a day of one digit carries that digit into the month, which then refuses "45": a click is used.)
    auto *date = form.findChild<QDateEdit *>();
    ASSERT_TRUE(date);
    // A day May has not is refused with the page's note, and the date keeps what it had.
    expectDateByPartsAndDay45Refused(date, box("txtLocation"));

    // 12: the disk button stores the value typed and not stored with Enter (sample 3's can mass, 10), then saves the
    // general data and both grids at once.
    handPress("cmdInput");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("10.0"));
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(w->textMatrix(kRowCanMass, 3), "10.0");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT project_date FROM HEAD")), "04/05/2024");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT group_concat(water_can || ' ' || water_w, '|') FROM "
                                              "(SELECT * FROM WATER ORDER BY water_ID)")),
              "C1 35.00|C2 33.33|C3 33.33");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT group_concat(unitweight_msr || ' ' || unitweight_uws, '|') "
                                              "FROM (SELECT * FROM UNITWEIGHT ORDER BY rowid LIMIT 2)")),
              "50 17.46|0 15.60");

    // Print Preview: both tables and the averages, water content (35 + 33.33 + 33.33) / 3 = 33.887 and unit weight
    // 16.530; "Page" draws it again; "Print" without a printer writes the PDF beside the project.
    PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn1");
    ASSERT_TRUE(preview);
    if (!hasDefaultPrinter()) {
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Hollisand", QStringLiteral("mn2"));
        expectPdfPageShows(pdf, 1, {"33.887", "16.530", "35.00", "15.60", "C3"});
    }
    closePreview(preview, &form);
    EXPECT_FALSE(form.hasChanges());

    // Leaving asks when anything was typed: a date typed counts; Cancel stays.
    typeDatePart(date, 0, "5");
    handClick(box("txtLocation"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
