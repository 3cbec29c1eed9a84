// The bearing ratio main form offscreen: layout after load, the four editors' keys with the penetration grid's
// append and the mold-number Enter, readings typed through the penetration editor to "Plot Graph", a load-save-load
// round trip, a reload that leaves nothing of the project before, the design value blanked when the curve can no
// longer be built, and a reopened project previewing its results without Calculate or Plot Graph.
#include "programs/tamsel/form.h"

#include "frame/form/boxtesting.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/pacetesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/typingtesting.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace gv {
namespace {

using namespace reporttest;

class TamselFormTest : public ProgramFormTest<TamselForm> {
protected:
    TamselFormTest() : ProgramFormTest(QStringLiteral("TAMSEL_")) {}
    void key(QLineEdit *editor, int k) { QTest::keyClick(editor, Qt::Key(k)); }
    // The textbook test typed, worked out by its buttons to its design value of 9.12 and saved by hand.
    void saveTextbookTestWorkedOut();
};

void typeTextbookTest(TamselForm &form);
const TestForm::EntryButtons &entryOf(TamselForm &form, const char *gridName);

// A container's wet weight typed 10300 for 153: (10300 - 130) / (130 - 30) = 10170.00 %, named at Calculate. A change
// of the ring constant alone, which no water content is worked from, says the water content's line no more; a change of
// the water grid says it again.
TEST_F(TamselFormTest, AWaterContentBeyondIsSaidAgainOnlyAfterAChangeOfItsGrid)
{
    open(makeProject(QStringLiteral("O1"), QStringLiteral("Once")));
    typeTextbookTest(form);
    press("cmdcalculate");
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHWater"), 2, 4, QStringLiteral("10300")), QString());
    boxes.clear();
    press("cmdcalculate");
    const QString line = QStringLiteral("Container 4 (after soaking): Water Content 10170.00 %, above 100, from "
                                        "\"Weight of Wet Soil + Container\"; left blank.");
    auto said = [&] {
        QString all;
        for (const Messages::Box &b : boxes.boxes())
            all += b.text + u'\n';
        return all;
    };
    ASSERT_TRUE(said().contains(line)) << said().toStdString();
    typeIntoBox("txtK", QStringLiteral("2.6"));
    boxes.clear();
    press("cmdcalculate");
    EXPECT_FALSE(said().contains(line)) << said().toStdString();
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHWater"), 4, 4, QStringLiteral("31")), QString());
    boxes.clear();
    press("cmdcalculate");
    // (10300 - 130) / (130 - 31) = 10272.73 %.
    EXPECT_TRUE(said().contains(QStringLiteral("Water Content 10272.73 %, above 100"))) << said().toStdString();
}

// A load past the 18000 lb the 3 in2 piston takes at a bearing ratio of 400 % was shown with its stress: mold A3's
// 0.2 in dial typed 7300 for 72 gives 7300 x 2.5 = 18250.0 lb, named with the dial and K and left blank with its
// stress; 7200 x 2.5 = 18000.0 lb, 6000.00 lb/in2, is the edge and stays.
TEST_F(TamselFormTest, ALoadBeyondThePistonsIsNamedWithItsDialAndK)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Load")));
    typeTextbookTest(form);
    press("cmdcalculate");
    ReadingsGrid *p = grid("MSHPenetrate1");
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHPenetrate1"), 2, 7, QStringLiteral("7200")), QString());
    boxes.clear();
    press("cmdcalculate");
    EXPECT_EQ(p->textMatrix(2, 8), "18000.0");
    EXPECT_EQ(p->textMatrix(2, 9), "6000.00");
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHPenetrate1"), 2, 7, QStringLiteral("7300")), QString());
    boxes.clear();
    press("cmdcalculate");
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        QStringLiteral("Load of mold A3, reading 3, 18250.0 lb, lies beyond a load of 0 to 18000 lb: \"Load Dial "
                       "Reading\" 7300 x \"Prov. Ring Constant, K\" 2.5; it and its stress are left blank.")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(p->textMatrix(2, 8), "");
    EXPECT_EQ(p->textMatrix(2, 9), "");
}

TEST_F(TamselFormTest, NewProjectLayoutAndSeededData)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("Road")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nCalifornia Bearing Ratio Test");
    auto *tabs = find<QTabWidget>("SSTData");
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->currentIndex(), 1); // the swell and penetration page
    EXPECT_EQ(tabs->tabText(4), "Database Files");
    for (const char *name : {"txtK", "txtWeight", "txtH0", "txtDenmax", "txtPdenmax", "txtTamsel"})
        EXPECT_EQ(box(name)->text(), "   ") << name;
    EXPECT_FALSE(find<QRadioButton>("optSoak")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("optUnsoak")->isChecked());
    EXPECT_EQ(find<QGroupBox>("fraResult")->title(), "");
    EXPECT_EQ(grid("MSHWater")->textMatrix(4, 6), "   ");
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(1, 1), "");
    EXPECT_EQ(grid("MSHPenetrate1")->rows(), 1);
    EXPECT_EQ(grid("MSHWater")->colWidth(1), 789);      // (7935 - 3200) / 6
    EXPECT_EQ(grid("MSHCompaction")->colWidth(5), 791); // and 2 more
    EXPECT_EQ(grid("MSHSwell")->colWidth(7), 869);      // (7935 - 1000) / 8 + 2
    // The last columns give up what the widths overrun, so no grid shows scroll bars over its cells.
    EXPECT_LT(grid("MSHSwell")->colWidth(8), 869);
    EXPECT_EQ(grid("MSHHswell")->colWidth(8), grid("MSHSwell")->colWidth(8));
    for (const char *name : {"MSHWater", "MSHCompaction", "MSHSwell", "MSHHswell"}) {
        find<QTabWidget>("SSTData")->setCurrentIndex(QByteArray(name).contains("well") ? 1 : 0);
        settle();
        EXPECT_FALSE(grid(name)->horizontalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(grid(name)->verticalScrollBar()->isVisible()) << name;
    }
    EXPECT_EQ(grid("MSHPenetrate")->colWidth(1), 773); // (7935 - 1000) / 9 + 2
    EXPECT_EQ(grid("MSHPenetrate")->colWidth(9), 1050);
    EXPECT_EQ(grid("MSHPenetrate1")->colWidth(3), 778); // (7935 - 950) / 9 + 2
    EXPECT_EQ(grid("MSHPenetrate1")->colWidth(5), 670);
    EXPECT_EQ(grid("MSHSummary")->colWidth(1), 1592); // (8775 - 4000) / 3
    EXPECT_EQ(grid("MSHHswell")->textMatrix(1, 3), "Swell ");
    EXPECT_EQ(grid("MSHHswell")->textMatrix(1, 5), "Swell");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(2, 0), "TAMSEL at 0.1 in Penetration");
    EXPECT_FALSE(find<QPushButton>("cmdPrint")->isVisible());
}

// From a grid's start cell, the keys pressed in turn (Enter stores "x" there first when `typeFirst`), the cell
// reached, whether the text typed last is still in the editor, and the grid's rows after.
struct KeyWalk {
    const char *input, *editor, *grid;
    QList<int> moves;
    int lastKey;
    QPoint cell; // (row, column)
    bool typedKept;
    int rows;
};

TEST_F(TamselFormTest, EditorKeysOfTheFourGrids)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    const int R = Qt::Key_Right, L = Qt::Key_Left, U = Qt::Key_Up, D = Qt::Key_Down;
    const KeyWalk walks[] = {
        // Water: rows 1-4 across columns 1-6; refused Up, Down and Left keep the typing, a refused Right reloads.
        {"cmdInput", "txtData", "MSHWater", {}, U, {1, 1}, true, 7},
        {"cmdInput", "txtData", "MSHWater", {}, L, {1, 1}, true, 7},
        {"cmdInput", "txtData", "MSHWater", {R, R, R, R, R}, R, {2, 1}, false, 7},
        {"cmdInput", "txtData", "MSHWater", {D, D, D, R, R, R, R, R}, R, {4, 6}, false, 7},
        {"cmdInput", "txtData", "MSHWater", {D, D, D}, D, {4, 1}, true, 7},
        // Compaction: rows 1-5.
        {"cmdInput1", "txtData1", "MSHCompaction", {D, D, D, D}, D, {5, 1}, true, 8},
        // Swell: columns 0, 1, 3, 5, 7 of rows 3-7; a refused Left reloads.
        {"cmdInput2", "txtData2", "MSHSwell", {}, U, {3, 0}, true, 8},
        {"cmdInput2", "txtData2", "MSHSwell", {}, L, {3, 0}, false, 8},
        {"cmdInput2", "txtData2", "MSHSwell", {R}, R, {3, 3}, false, 8},
        {"cmdInput2", "txtData2", "MSHSwell", {R, R, R, R}, R, {4, 0}, false, 8},
        {"cmdInput2", "txtData2", "MSHSwell", {R, R, R}, L, {3, 3}, false, 8},
        {"cmdInput2", "txtData2", "MSHSwell", {D, D, D, D, R, R, R, R}, R, {7, 7}, false, 8},
        // Penetration: columns 0, 1, 4, 7; Right past the last row appends one, Down never does.
        {"cmdInput3", "txtData3", "MSHPenetrate1", {R, R}, L, {0, 1}, false, 1},
        {"cmdInput3", "txtData3", "MSHPenetrate1", {R, R, R}, R, {1, 0}, false, 2},
        {"cmdInput3", "txtData3", "MSHPenetrate1", {}, D, {0, 0}, true, 1},
        {"cmdInput3", "txtData3", "MSHPenetrate1", {}, L, {0, 0}, false, 1},
    };
    for (const KeyWalk &w : walks) {
        SCOPED_TRACE(
            QStringLiteral("%1 after %2 moves, key %3").arg(w.grid).arg(w.moves.size()).arg(w.lastKey).toStdString());
        ReadingsGrid *g = grid(w.grid);
        g->setRows(w.rows == 2 ? 1 : w.rows); // the penetration grid back to its one row
        press(w.input);
        QLineEdit *editor = box(w.editor);
        for (int k : w.moves)
            key(editor, k);
        editor->setText(QStringLiteral("typed"));
        key(editor, w.lastKey);
        EXPECT_EQ(cellOf(g), w.cell);
        EXPECT_EQ(editor->text() == "typed", w.typedKept) << editor->text().toStdString();
        EXPECT_EQ(g->rows(), w.rows);
        EXPECT_NE(g->textMatrix(w.cell.x(), w.cell.y()), "typed"); // arrows never store
        press(QByteArray(w.input).replace("Input", "Stop").constData());
    }
}

TEST_F(TamselFormTest, MoldNumberEnterWritesBothHeaderGridsAsTyped)
{
    open(makeProject(QStringLiteral("M1"), QStringLiteral("Molds")));
    press("cmdInput1");
    QLineEdit *editor = box("txtData1");
    key(editor, Qt::Key_Right);
    editor->setText(QStringLiteral(" M2 "));
    key(editor, Qt::Key_Return);
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(1, 2), "M2");
    for (int c : {5, 6})
        EXPECT_EQ(grid("MSHHswell")->textMatrix(0, c), " M2 ");
    for (int c : {4, 5, 6})
        EXPECT_EQ(grid("MSHPenetrate")->textMatrix(0, c), " M2 ");
    EXPECT_EQ(grid("MSHPenetrate")->textMatrix(0, 7), "");
    // The molds after soaking head nothing.
    for (int i = 0; i < 3; ++i)
        key(editor, Qt::Key_Right);
    editor->setText(QStringLiteral("M5"));
    key(editor, Qt::Key_Return);
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(1, 5), "M5");
    EXPECT_EQ(grid("MSHHswell")->textMatrix(0, 5), " M2 ");
    EXPECT_EQ(grid("MSHPenetrate")->textMatrix(0, 4), " M2 ");
}

TEST_F(TamselFormTest, ReadingsTypedThroughThePenetrationEditorToPlotGraph)
{
    open(makeProject(QStringLiteral("P1"), QStringLiteral("Plot")));
    box("txtK")->setText(QStringLiteral("2.5"));
    QTest::mouseClick(find<QRadioButton>("optUnsoak"), Qt::LeftButton);
    EXPECT_EQ(find<QGroupBox>("fraResult")->title(), "Unsoaked Test Results");
    // Molds of 1000 cm^3 with 1700, 1800 and 1900 g of soil and containers that lost no water: dry densities 1.70
    // to 1.90.
    for (int j = 1; j <= 3; ++j) {
        grid("MSHWater")->setTextMatrix(1, j, QString::number(j));
        grid("MSHWater")->setTextMatrix(2, j, QStringLiteral("130"));
        grid("MSHWater")->setTextMatrix(3, j, QStringLiteral("130"));
        grid("MSHWater")->setTextMatrix(4, j, QStringLiteral("30"));
    }
    ReadingsGrid *c = grid("MSHCompaction");
    for (int j = 1; j <= 3; ++j) {
        c->setTextMatrix(1, j, QStringLiteral("M%1").arg(j));
        c->setTextMatrix(2, j, QStringLiteral("10 3"));
        c->setTextMatrix(3, j, QStringLiteral("1000"));
        c->setTextMatrix(4, j, QString::number(5600 + 100 * j));
        c->setTextMatrix(5, j, QStringLiteral("4000"));
    }
    // Rows 0, 0.1 and 0.2 in with each mold's dial reading, typed cell by cell with Enter and Right.
    press("cmdInput3");
    QLineEdit *editor = box("txtData3");
    const QStringList rows[3] = {{"0", "0", "0", "0"}, {"0.1", "120", "60", "30"}, {"0.2", "180", "90", "45"}};
    for (int r = 0; r < 3; ++r)
        for (const QString &value : rows[r]) {
            enter(editor, value);
            if (r < 2 || value != rows[r].last())
                key(editor, Qt::Key_Right);
        }
    ReadingsGrid *p = grid("MSHPenetrate1");
    EXPECT_EQ(p->rows(), 3);
    EXPECT_EQ(p->textMatrix(2, 7), "45");
    press("cmdStop3");
    press("cmdcalculate");
    EXPECT_EQ(p->textMatrix(1, 3), "100.00"); // 120 div x 2.5 lb / 3 in^2
    EXPECT_EQ(p->textMatrix(2, 9), "37.50");  // 45 x 2.5 / 3
    EXPECT_EQ(c->textMatrix(7, 3), "1.90");
    // Plot Graph after the readings changed runs the whole chain, the design value last: its one box says only why
    // that value stays blank (no maximum density or percentage typed), the graphs plotting without a word.
    boxes.clear();
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Max. Density (g/cm^3) is blank.\nTAMSEL Value at (%) is blank.\nThe design value is "
                                 "left blank.");
    EXPECT_EQ(box("txtTamsel")->text(), "");
    ReadingsGrid *s = grid("MSHSummary");
    EXPECT_EQ(s->textMatrix(2, 1), "10.00");
    EXPECT_EQ(s->textMatrix(3, 2), "5.00"); // 75 lb/in^2 of 1500
    EXPECT_EQ(s->textMatrix(4, 3), "1.90");
    EXPECT_EQ(box("txtMethod")->text(), "Standard Compaction Test");
    EXPECT_EQ(box("txtLayer")->text(), "3");
    EXPECT_TRUE(form.plot().plotted);
    EXPECT_GT(form.plot().curve01.rows(), 2);

    // A row appended past the last reading and left empty is saved with the readings, and loads no more.
    press("cmdInput3");
    for (int i = 0; i < 12; ++i)
        key(editor, Qt::Key_Right);
    ASSERT_EQ(p->rows(), 4);
    press("cmdStop3");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    form.Form_Load();
    EXPECT_EQ(p->rows(), 3);
    EXPECT_EQ(p->textMatrix(2, 9), "37.50");
}

// Values typed as a slip of the hand: a Height of Sample of 123456.789, wider than its box even at 7 point, shows
// its beginning ("23456.789" once showed) and the whole value in its tip; a dial reading of 111000.0 typed into the
// penetration grid shows whole.
TEST_F(TamselFormTest, LongValuesShowTheirBeginning)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Long")));
    typeIntoBox("txtH0", QStringLiteral("123456.789"));
    QLineEdit *h = box("txtH0");
    ASSERT_EQ(h->text(), "123456.789");
    EXPECT_FALSE(boxShowsWhole(h));
    EXPECT_GE(h->font().pointSizeF(), 7 - 0.05);
    EXPECT_TRUE(boxShowsItsStart(h));
    EXPECT_TRUE(boxCutMark(h)) << "the cut end reads as another number without its mark";
    EXPECT_EQ(h->toolTip(), "123456.789");
    // Typed shorter again, the box shows it whole in its own size and keeps no tip.
    typeIntoBox("txtH0", QStringLiteral("11.6"));
    EXPECT_TRUE(boxShowsWhole(h));
    EXPECT_EQ(h->font(), box("txtK")->font());
    EXPECT_EQ(h->toolTip(), "");

    press("cmdInput3");
    QLineEdit *editor = box("txtData3");
    enter(editor, QStringLiteral("0.1"));
    key(editor, Qt::Key_Right);
    enter(editor, QStringLiteral("111000.0"));
    press("cmdStop3");
    ReadingsGrid *p = grid("MSHPenetrate1");
    ASSERT_EQ(p->textMatrix(0, 1), "111000.0");
    const QRect cell = p->cellGeometry(0, 1);
    EXPECT_EQ(cellLines(QStringLiteral("111000.0"), p->cellFont(0, 1), cell.width() - 7, cell.height() - 1, false),
              QStringList{"111000.0"});
}

TEST_F(TamselFormTest, LoadSaveLoadKeepsEveryReading)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Round"));
    open(path);
    box("txtK")->setText(QStringLiteral("2.5"));
    QTest::mouseClick(find<QRadioButton>("optSoak"), Qt::LeftButton);
    grid("MSHWater")->setTextMatrix(1, 2, QStringLiteral("O'N"));
    grid("MSHCompaction")->setTextMatrix(1, 1, QStringLiteral("แม่1"));
    ReadingsGrid *sw = grid("MSHSwell");
    sw->setTextMatrix(3, 0, QStringLiteral("01/12/2026"));
    sw->setTextMatrix(4, 0, QStringLiteral("02/12/2026"));
    ReadingsGrid *p = grid("MSHPenetrate1");
    p->setRows(55);
    for (int r = 0; r < 55; ++r) {
        p->setTextMatrix(r, 0, Format(r / 100.0, u"#0.00"));
        p->setTextMatrix(r, 1, QString::number(3 * r));
    }
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    sw->setTextMatrix(4, 0, QString()); // a cleared date stays cleared
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    boxes.clear();
    form.Form_Load();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtK")->text(), "2.5");
    EXPECT_TRUE(find<QRadioButton>("optSoak")->isChecked());
    EXPECT_EQ(find<QGroupBox>("fraResult")->title(), "Soaked Test Results");
    EXPECT_EQ(grid("MSHWater")->textMatrix(1, 2), "O'N");
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(1, 1), QStringLiteral("แม่1"));
    EXPECT_EQ(grid("MSHHswell")->textMatrix(0, 4), QStringLiteral("แม่1"));
    EXPECT_EQ(grid("MSHPenetrate")->textMatrix(0, 3), QStringLiteral("แม่1"));
    EXPECT_EQ(sw->textMatrix(3, 0), "01/12/2026");
    EXPECT_EQ(sw->textMatrix(4, 0), "");
    ASSERT_EQ(p->rows(), 55);
    EXPECT_EQ(p->textMatrix(54, 0), "0.54");
    EXPECT_EQ(p->textMatrix(54, 1), "162");
}

// A dial reading typed in a row with no penetration after it is no reading the file can keep: the save is refused and
// says where; with its penetration filled in, it saves and opens again as typed.
TEST_F(TamselFormTest, ADialReadingWithoutItsPenetrationIsRefusedAloud)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("Dial"));
    open(path);
    ReadingsGrid *p = grid("MSHPenetrate1");
    ASSERT_TRUE(p->textMatrix(0, 0).trimmed().isEmpty());
    typeInto("cmdInput3", "txtData3", 0, 1, QStringLiteral("12"));
    handPress("cmdStop3");
    ASSERT_EQ(p->textMatrix(0, 1), "12");
    EXPECT_FALSE(saveByHand());
    ASSERT_EQ(refusals(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        QStringLiteral("Penetration reading 1 has \"dial reading of mold 1\" but no \"penetration\"")))
        << boxes.last().text.toStdString();

    typeInto("cmdInput3", "txtData3", 0, 0, QStringLiteral("0.025"));
    handPress("cmdStop3");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(p->textMatrix(0, 0), "0.025");
    EXPECT_EQ(p->textMatrix(0, 1), "12");
}

// PENETRATE keys its readings " 1" to " 99": Right at the end of the 99th appends no reading no save could keep and
// says so; the 99 readings are saved and read back whole.
TEST_F(TamselFormTest, RightAtTheLastPenetrationThatCanBeSavedAppendsNone)
{
    const QString path = makeProject(QStringLiteral("L1"), QStringLiteral("Limit"));
    open(path);
    ReadingsGrid *p = grid("MSHPenetrate1");
    p->setRows(99);
    for (int r = 0; r < 99; ++r) {
        p->setTextMatrix(r, 0, Format(r / 100.0, u"#0.00"));
        p->setTextMatrix(r, 1, QString::number(3 * r));
    }
    press("cmdInput3");
    QLineEdit *e = box("txtData3");
    for (int i = 0; i < 98; ++i)
        key(e, Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        key(e, Qt::Key_Right);
    ASSERT_EQ(cellOf(p), QPoint(98, 7));
    boxes.clear();
    key(e, Qt::Key_Right);
    settle();
    EXPECT_EQ(p->rows(), 99);
    EXPECT_EQ(cellOf(p), QPoint(98, 7));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("No more rows can be added: at most 99 rows of readings can be saved."));
    press("cmdStop3");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    open(path);
    ASSERT_EQ(p->rows(), 99);
    EXPECT_EQ(p->textMatrix(98, 0), QStringLiteral("0.98"));
    EXPECT_EQ(p->textMatrix(98, 1), QStringLiteral("294"));
}

TEST_F(TamselFormTest, OpeningAnotherProjectLeavesNothingOfTheFirst)
{
    open(makeProject(QStringLiteral("A1"), QStringLiteral("First")));
    QTest::mouseClick(find<QRadioButton>("optSoak"), Qt::LeftButton);
    grid("MSHCompaction")->setTextMatrix(2, 1, QStringLiteral("56 5"));
    ReadingsGrid *p = grid("MSHPenetrate1");
    p->setRows(3);
    p->setTextMatrix(0, 0, QStringLiteral("0"));
    p->setTextMatrix(1, 0, QStringLiteral("0.1"));
    p->setTextMatrix(1, 3, QStringLiteral("100"));
    form.PlotGraph();
    ASSERT_EQ(box("txtMethod")->text(), "Modified Compaction Test");
    ASSERT_EQ(grid("MSHSummary")->textMatrix(2, 1), "10.00");

    boxes.clear();
    open(makeProject(QStringLiteral("A2"), QStringLiteral("Second")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(find<QRadioButton>("optSoak")->isChecked());
    EXPECT_EQ(find<QGroupBox>("fraResult")->title(), "");
    EXPECT_EQ(box("txtMethod")->text(), "");
    EXPECT_EQ(grid("MSHSummary")->textMatrix(2, 1), "");
    EXPECT_EQ(p->rows(), 1);
    EXPECT_EQ(p->textMatrix(0, 0), "");
    EXPECT_FALSE(form.plot().plotted);
}

// A soaked test typed into the form's grids: water contents 20, 21, 22 % before and 23 % after soaking, three
// molds of 2000 cm^3 compacted with "56 5" blows (modified), read with K = 2.5 lb/div at 0, 0.1 and 0.2 in, and a
// design density of 1.90 x 95 %.
void typeTextbookTest(TamselForm &form)
{
    auto grid = [&](const char *name) { return form.findChild<ReadingsGrid *>(QString::fromLatin1(name)); };
    auto box = [&](const char *name) { return form.findChild<QLineEdit *>(QString::fromLatin1(name)); };
    const char *const wet[6] = {"150", "151", "152", "153", "153", "153"};
    const char *const moldAndSoil[6] = {"8400", "8200", "8000", "8500", "8320", "8140"};
    for (int c = 1; c <= 6; ++c) {
        grid("MSHWater")->setTextMatrix(1, c, QString::number(c));
        grid("MSHWater")->setTextMatrix(2, c, QString::fromLatin1(wet[c - 1]));
        grid("MSHWater")->setTextMatrix(3, c, QStringLiteral("130"));
        grid("MSHWater")->setTextMatrix(4, c, QStringLiteral("30"));
        ReadingsGrid *m = grid("MSHCompaction");
        m->setTextMatrix(1, c, QStringLiteral("A%1").arg((c - 1) % 3 + 1));
        m->setTextMatrix(2, c, QStringLiteral("56 5"));
        m->setTextMatrix(3, c, QStringLiteral("2000"));
        m->setTextMatrix(4, c, QString::fromLatin1(moldAndSoil[c - 1]));
        m->setTextMatrix(5, c, QStringLiteral("4000"));
    }
    ReadingsGrid *p = grid("MSHPenetrate1");
    p->setRows(3);
    const char *const rows[3][4] = {{"0", "0", "0", "0"}, {"0.1", "120", "80", "40"}, {"0.2", "180", "126", "72"}};
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 4; ++m)
            p->setTextMatrix(r, m == 0 ? 0 : 3 * m - 2, QString::fromLatin1(rows[r][m]));
    box("txtK")->setText(QStringLiteral("2.5"));
    box("txtH0")->setText(QStringLiteral("11.64"));
    box("txtDenmax")->setText(QStringLiteral("1.90"));
    box("txtPdenmax")->setText(QStringLiteral("95"));
    form.findChild<QRadioButton *>(QStringLiteral("optSoak"))->setChecked(true);
}

void TamselFormTest::saveTextbookTestWorkedOut()
{
    typeTextbookTest(form);
    find<QTabWidget>("SSTData")->setCurrentIndex(3);
    press("cmdcalculate");
    press("cmdGraph");
    press("Command2");
    ASSERT_EQ(box("txtTamsel")->text(), "9.12");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
}

// Molds typed without their numbers: "Plot Graph" names each by its place, never as "mold " with nothing after it.
TEST_F(TamselFormTest, PlotGraphNamesMoldsWithoutNumbersByTheirPlace)
{
    open(makeProject(QStringLiteral("M1"), QStringLiteral("Unnumbered")));
    typeTextbookTest(form);
    ReadingsGrid *c = grid("MSHCompaction");
    for (int col = 1; col <= 6; ++col)
        c->setTextMatrix(1, col, QString());
    c->setTextMatrix(2, 1, QString());
    boxes.clear();
    press("cmdGraph");
    ASSERT_GT(boxes.count(), 0);
    const QString told = boxes.last().text;
    EXPECT_TRUE(told.contains("Number of Blows per Layer, mold 1 is blank")) << told.toStdString();
    EXPECT_TRUE(told.contains("Mold No., mold 2 (before soaking) is blank.")) << told.toStdString();
    EXPECT_FALSE(told.contains("mold ,")) << told.toStdString();
    EXPECT_FALSE(told.contains("mold  ")) << told.toStdString();
}

// The textbook test with the Mold No. of mold 2 before soaking cleared by hand: it is named, and the molds after it
// keep their densities (by hand, mold 3: 4000 g / 2000 cm^3 = 2.00 over 1.21 = 1.65; after soaking 2.25, 2.16 and
// 2.07 over 1.23 = 1.83, 1.76 and 1.68), so the design value stays the 9.12 the graph test works out by hand.
TEST_F(TamselFormTest, ABlankMoldNumberIsNamedAndTheOtherMoldsKeepTheirResults)
{
    open(makeProject(QStringLiteral("B1"), QStringLiteral("Blank")));
    typeTextbookTest(form);
    press("cmdcalculate");
    press("cmdGraph");
    press("Command2");
    ASSERT_EQ(box("txtTamsel")->text(), "9.12");
    press("cmdInput1");
    QLineEdit *editor = box("txtData1");
    key(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    key(editor, Qt::Key_Backspace);
    key(editor, Qt::Key_Return);
    press("cmdStop1");
    ReadingsGrid *c = grid("MSHCompaction");
    ASSERT_EQ(c->textMatrix(1, 2), "");
    boxes.clear();
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Mold No., mold 2 (before soaking) is blank."))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains("dry density")) << boxes.last().text.toStdString();
    const char *const dry[] = {"1.65", "1.83", "1.76", "1.68"};
    for (int col = 3; col <= 6; ++col)
        EXPECT_EQ(c->textMatrix(7, col), dry[col - 3]) << col;
    EXPECT_EQ(box("txtTamsel")->text(), "9.12");
}

// A soaked test of mold 1 alone, typed as the user does: container C1 150 / 130 / 30 g (20 %) and C4 153 / 130 / 30 g
// (23 %); mold A1 of 2000 cm^3 and 4000 g, 8400 g with soil before and 8500 g after soaking; K 2.5 and dial readings
// 0, 120 and 180 at 0, 0.1 and 0.2 in. By hand: ratios 120 x 2.5 / 3 / 1000 = 10.00 % and 180 x 2.5 / 3 / 1500 =
// 10.00 %, dry density after soaking 2.25 / 1.23 = 1.83: the mold has its point on the density-ratio graph.
TEST_F(TamselFormTest, AMoldTestedAloneHasItsRatiosAndItsPoint)
{
    open(makeProject(QStringLiteral("A1"), QStringLiteral("Alone")));
    typeIntoBox("txtK", QStringLiteral("2.5"));
    handPress("optSoak");
    struct Typed {
        const char *input, *editor;
        int downs, rights;
        const char *value;
    };
    const Typed typed[] = {
        {"cmdInput", "txtData", 0, 0, "C1"},     {"cmdInput", "txtData", 1, 0, "150"},
        {"cmdInput", "txtData", 2, 0, "130"},    {"cmdInput", "txtData", 3, 0, "30"},
        {"cmdInput", "txtData", 0, 3, "C4"},     {"cmdInput", "txtData", 1, 3, "153"},
        {"cmdInput", "txtData", 2, 3, "130"},    {"cmdInput", "txtData", 3, 3, "30"},
        {"cmdInput1", "txtData1", 0, 0, "A1"},   {"cmdInput1", "txtData1", 1, 0, "56 5"},
        {"cmdInput1", "txtData1", 2, 0, "2000"}, {"cmdInput1", "txtData1", 3, 0, "8400"},
        {"cmdInput1", "txtData1", 4, 0, "4000"}, {"cmdInput1", "txtData1", 0, 3, "A1"},
        {"cmdInput1", "txtData1", 1, 3, "56 5"}, {"cmdInput1", "txtData1", 2, 3, "2000"},
        {"cmdInput1", "txtData1", 3, 3, "8500"}, {"cmdInput1", "txtData1", 4, 3, "4000"},
    };
    for (const Typed &t : typed) {
        typeInto(t.input, t.editor, t.downs, t.rights, QString::fromLatin1(t.value));
        handPress(QByteArray(t.input).replace("Input", "Stop").constData());
    }
    ASSERT_EQ(grid("MSHCompaction")->textMatrix(4, 4), "8500");
    press("cmdInput3");
    QLineEdit *editor = box("txtData3");
    const char *const rows[3][2] = {{"0", "0"}, {"0.1", "120"}, {"0.2", "180"}};
    for (int r = 0; r < 3; ++r) {
        enter(editor, QString::fromLatin1(rows[r][0]));
        key(editor, Qt::Key_Right);
        enter(editor, QString::fromLatin1(rows[r][1]));
        if (r < 2)
            for (int i = 0; i < 3; ++i)
                key(editor, Qt::Key_Right);
    }
    press("cmdStop3");
    ASSERT_EQ(grid("MSHPenetrate1")->textMatrix(2, 1), "180");
    press("cmdcalculate");
    press("cmdGraph");
    ReadingsGrid *s = grid("MSHSummary");
    EXPECT_EQ(s->textMatrix(2, 1), "10.00");
    EXPECT_EQ(s->textMatrix(3, 1), "10.00");
    EXPECT_EQ(s->textMatrix(4, 1), "1.83");
    ASSERT_TRUE(form.plot().densities[0].has_value());
    EXPECT_DOUBLE_EQ(*form.plot().densities[0], 1.83);
}

// The textbook test's readings typed by hand from 0.1 in, with no row at 0: the first row holds the 0.1 in reading,
// and its ratios are worked: 120, 80 and 40 div x 2.5 lb / 3 in^2 / 1000 = 10.00, 6.67 and 3.33 %.
TEST_F(TamselFormTest, ARatioAtPointOneInchInTheFirstRowIsRead)
{
    open(makeProject(QStringLiteral("F1"), QStringLiteral("First")));
    typeTextbookTest(form);
    const char *const rows[3][4] = {{"0.1", "120", "80", "40"}, {"0.2", "180", "126", "72"}, {"", "", "", ""}};
    press("cmdInput3");
    QLineEdit *editor = box("txtData3");
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 4; ++m) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            key(editor, Qt::Key_Backspace);
            enter(editor, QString::fromLatin1(rows[r][m]));
            if (r < 2 || m < 3)
                key(editor, Qt::Key_Right);
        }
    press("cmdStop3");
    ASSERT_EQ(grid("MSHPenetrate1")->textMatrix(0, 0), "0.1");
    ASSERT_EQ(grid("MSHPenetrate1")->textMatrix(2, 7), "");
    boxes.clear();
    press("cmdcalculate");
    press("cmdGraph");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("No penetration reading at exactly 0.1 in")) << b.text.toStdString();
    ReadingsGrid *s = grid("MSHSummary");
    EXPECT_EQ(s->textMatrix(2, 1), "10.00");
    EXPECT_EQ(s->textMatrix(2, 2), "6.67");
    EXPECT_EQ(s->textMatrix(2, 3), "3.33");
}

// A balance tared with the container and the mold: the textbook test's container 1 (150 / 130 / 30 g) typed as 120 /
// 100 / 0 and mold 1 (8400 g with soil, 4000 g) as 4400 / 0. By hand, as untared: water content 20 / 100 = 20.00 %,
// wet density 4400 / 2000 = 2.20, dry density 2.20 / 1.21 = 1.82, with nothing named.
TEST_F(TamselFormTest, AContainerOrMoldWeightOfZeroIsATaredWeighing)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Tared")));
    typeTextbookTest(form);
    const struct {
        const char *input, *editor;
        int downs;
        const char *value;
    } typed[] = {{"cmdInput", "txtData", 1, "120"},
                 {"cmdInput", "txtData", 2, "100"},
                 {"cmdInput", "txtData", 3, "0"},
                 {"cmdInput1", "txtData1", 3, "4400"},
                 {"cmdInput1", "txtData1", 4, "0"}};
    for (const auto &t : typed) {
        typeInto(t.input, t.editor, t.downs, 0, QString::fromLatin1(t.value));
        handPress(QByteArray(t.input).replace("Input", "Stop").constData());
    }
    ASSERT_EQ(grid("MSHWater")->textMatrix(4, 1), "0");
    ASSERT_EQ(grid("MSHCompaction")->textMatrix(5, 1), "0");
    boxes.clear();
    press("cmdcalculate");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("must be above 0")) << b.text.toStdString();
    EXPECT_EQ(grid("MSHWater")->textMatrix(5, 1), "20.00");
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(6, 1), "2.20");
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(7, 1), "1.82");
}

TEST_F(TamselFormTest, TheDesignValueIsBlankedWhenTheCurveCanNoLongerBeBuilt)
{
    open(makeProject(QStringLiteral("D1"), QStringLiteral("Design")));
    typeTextbookTest(form);
    ReadingsGrid *c = grid("MSHCompaction");
    find<QTabWidget>("SSTData")->setCurrentIndex(3); // the results page with the design value
    // Molds 1 and 2 after soaking made equally dense: no curve through the three molds.
    QStringList mold2;
    for (int r = 0; r < c->rows(); ++r)
        mold2 << c->textMatrix(r, 5);
    for (const char *last : {"Command2", "cmdGraph"}) {
        SCOPED_TRACE(last);
        for (int r = 0; r < c->rows(); ++r)
            c->setTextMatrix(r, 5, mold2[r]);
        press("cmdcalculate");
        press("cmdGraph");
        press("Command2");
        ASSERT_EQ(box("txtTamsel")->text(), "9.12"); // as the graph test works it out by hand
        // Mold 2 after soaking read as mold 1: Plot Graph calculates first, so its readings are copied, not only
        // the density worked out from them.
        for (int r = c->fixedRows(); r < c->rows(); ++r)
            c->setTextMatrix(r, 5, c->textMatrix(r, 4));
        boxes.clear();
        press(last);
        EXPECT_EQ(box("txtTamsel")->text(), "");
        ASSERT_GT(boxes.count(), 0);
        EXPECT_TRUE(boxes.last().text.contains("cannot be drawn")) << boxes.last().text.toStdString();
    }
}

// A design value stored with a project whose data no longer builds its curve (a ratio of the set it reads, the
// densities, or every reading gone) opens blank on the form and on every page; and Calculate, which works the
// readings the curve is built from, blanks a design value it can no longer give and says why.
TEST_F(TamselFormTest, ADesignValueWithoutItsCurveIsClearedOnOpeningAndByCalculate)
{
    const struct {
        const char *what;
        std::function<void()> spoil;
    } cases[] = {
        {"mold 2's load dial reading at 0.2 in gone",
         [this] { grid("MSHPenetrate1")->setTextMatrix(2, 4, QString()); }},
        {"the molds after soaking not weighed",
         [this] {
             for (int c = 4; c <= 6; ++c)
                 for (int r = 3; r <= 7; ++r)
                     grid("MSHCompaction")->setTextMatrix(r, c, QString());
         }},
        {"every reading gone",
         [this] {
             for (const char *name : {"MSHWater", "MSHCompaction", "MSHSwell"}) {
                 ReadingsGrid *g = grid(name);
                 for (int r = g->fixedRows(); r < g->rows(); ++r)
                     for (int c = g->fixedCols(); c < g->cols(); ++c)
                         g->setTextMatrix(r, c, QString());
             }
             ReadingsGrid *p = grid("MSHPenetrate1");
             p->setRows(1);
             for (int c = 0; c < p->cols(); ++c)
                 p->setTextMatrix(0, c, QString());
         }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QStringLiteral("V%1").arg(++n), QStringLiteral("Stored design")));
        typeTextbookTest(form);
        press("cmdcalculate");
        press("cmdGraph");
        press("Command2");
        ASSERT_EQ(box("txtTamsel")->text(), "9.12");
        c.spoil();
        ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString(); // the value stored as shown

        form.Form_Load();
        EXPECT_EQ(box("txtTamsel")->text(), "");
        const TamselReportData d = form.reportData();
        EXPECT_EQ(d.design, "");
        const auto pages = tamselPreviewPages([this] { return form.reportData(); });
        for (int i = 0; i < pages.size(); ++i) {
            RecordingSurface page;
            pages[i](page, PageBrand());
            EXPECT_FALSE(findText(page, QStringLiteral("9.12"))) << "page " << i + 1;
        }
    }

    // A design value worked out before any graph was plotted: Calculate blanks it once its curve is gone.
    open(makeProject(QStringLiteral("V9"), QStringLiteral("Calculate")));
    typeTextbookTest(form);
    press("cmdcalculate");
    press("Command2");
    ASSERT_EQ(box("txtTamsel")->text(), "9.12");
    grid("MSHPenetrate1")->setTextMatrix(2, 4, QString());
    boxes.clear();
    press("cmdcalculate");
    EXPECT_EQ(box("txtTamsel")->text(), "");
    ASSERT_GT(boxes.count(), 0);
    EXPECT_TRUE(boxes.last().text.contains("cannot be drawn")) << boxes.last().text.toStdString();
}

// No reading at exactly 0.1 in leaves that set of ratios blank: the 0.2 in curve, which the design value reads,
// is still drawn.
TEST_F(TamselFormTest, OneMissingSetOfRatiosStillDrawsTheOtherCurve)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("One set")));
    typeTextbookTest(form);
    grid("MSHPenetrate1")->setTextMatrix(1, 0, QStringLiteral("0.11"));
    // Said once, where it is first found; "Calculate" and "Graph" on the same inputs do not say it again.
    boxes.clear();
    find<QTabWidget>("SSTData")->setCurrentIndex(3);
    press("cmdcalculate");
    press("cmdGraph");
    EXPECT_EQ(form.plot().curve01.rows(), 0);
    EXPECT_GT(form.plot().curve02.rows(), 2);
    ASSERT_GT(boxes.count(), 0);
    EXPECT_TRUE(boxes.last().text.contains("curve at 0.1 in cannot be drawn")) << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains("0.2 in cannot be drawn")) << boxes.last().text.toStdString();
    press("Command2");
    EXPECT_EQ(box("txtTamsel")->text(), "9.12"); // the same 0.2 in curve as with every reading
}

// No two texts of the surface (of one page, or all with 0) overlap.
void expectNoOverlaps(const RecordingSurface &s, int page, const QRectF &printable)
{
    std::vector<RecordedItem> items;
    for (const RecordedItem &i : s.items())
        if (page == 0 || i.page == page)
            items.push_back(i);
    for (const QString &fault : lintPage(items, printable))
        EXPECT_FALSE(fault.contains(QStringLiteral(" overlaps "))) << "page " << page << ": " << fault.toStdString();
}

// The penetration axis's labels on a page (0: every page) in order from the left: the texts "d.dd" on the line
// between the plot and the caption "Penetration, in".
std::vector<QRectF> penetrationLabels(const RecordingSurface &s, int page)
{
    std::vector<QRectF> along;
    const auto caption = findText(s, QStringLiteral("Penetration, in"), page);
    if (!caption)
        return along;
    for (const RecordedItem &t : s.texts())
        if ((page == 0 || t.page == page) && t.text.size() == 4 && t.text[1] == u'.' &&
            t.box.top() > caption->box.top() - 350 && t.box.top() < caption->box.top())
            along.push_back(t.box);
    std::sort(along.begin(), along.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return along;
}

// Each label ends a clear gap (two pixels at least) before the next begins.
void expectLabelsApart(const RecordingSurface &s, int page)
{
    const std::vector<QRectF> along = penetrationLabels(s, page);
    EXPECT_GE(along.size(), 2u);
    for (size_t i = 1; i < along.size(); ++i)
        EXPECT_GE(along[i].left() - along[i - 1].right(), 30) << "page " << page << ", label " << i;
}

// Readings every 0.1 in up to 0.98 in: 0.98 / 0.1 + 1 = 10.8 divisions of 3375 / 10.8 = 312.5 twips, narrower than
// a label "0.10" and a blank. The penetration axis of the form's graph and of page 3 (printed and previewed) labels
// every 2nd division, 0.20 to 0.80, and the end 1.08, none touching; every division keeps its grid line.
TEST_F(TamselFormTest, PenetrationLabelsToNearlyOneInchStandApart)
{
    open(makeProject(QStringLiteral("P1"), QStringLiteral("Deep")));
    typeTextbookTest(form);
    ReadingsGrid *p = grid("MSHPenetrate1");
    p->setRows(11);
    for (int r = 0; r < 11; ++r) {
        p->setTextMatrix(r, 0, r < 10 ? Format(r * 0.1, u"0.0") : QStringLiteral("0.98"));
        for (int m = 0; m < 3; ++m)
            p->setTextMatrix(r, 1 + 3 * m, QString::number((60 - 15 * m) * r));
    }
    press("cmdcalculate");
    press("cmdGraph");
    const QRectF outer(QPointF(0, 0), TamselGraphLayout().outer);
    RecordingSurface shown;
    find<PictureBox>("picGraph")->drawing()(shown, outer);
    expectNoOverlaps(shown, 0, outer);
    for (const char *label : {"0.20", "0.40", "0.80", "1.08"})
        EXPECT_TRUE(findText(shown, QString::fromLatin1(label))) << label;
    for (const char *label : {"0.10", "0.30", "0.90"})
        EXPECT_FALSE(findText(shown, QString::fromLatin1(label))) << label;
    EXPECT_EQ(penetrationLabels(shown, 0).size(), 5u);
    expectLabelsApart(shown, 0);
    int upright = 0;
    for (const RecordedItem &i : shown.items())
        upright += i.kind == RecordedItem::Kind::Line && i.p1.x() == i.p2.x() && i.p1.y() != i.p2.y() &&
                   std::abs(i.p1.y() - i.p2.y()) > 0.9 * TamselGraphLayout().plot.height();
    EXPECT_GE(upright, 9); // 0.1 to 0.9 in

    const TamselReportData d = form.reportData();
    RecordingSurface paper;
    DrawTamselReport(paper, d, PageBrand(), false, QDate(2026, 12, 14));
    expectLabelsApart(paper, 3);
    expectNoOverlaps(paper, 3, QRectF(0, 0, paper.scaleWidth(), paper.scaleHeight()));
    RecordingSurface preview;
    tamselPreviewPages([d] { return d; })[2](preview, PageBrand());
    expectNoOverlaps(preview, 0, QRectF(0, 0, preview.scaleWidth(), preview.scaleHeight()));
    expectLabelsApart(preview, 0);
    EXPECT_TRUE(findText(preview, QStringLiteral("1.08")));
}

TEST_F(TamselFormTest, AReopenedProjectPreviewsItsResultsWithoutCalculateOrPlotGraph)
{
    open(makeProject(QStringLiteral("O1"), QStringLiteral("Reopened")));
    ASSERT_NO_FATAL_FAILURE(saveTextbookTestWorkedOut());

    form.Form_Load();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const TamselReportData d = form.reportData();
    EXPECT_EQ(d.method, "Modified Compaction Test");
    EXPECT_EQ(d.hammer, "10");
    EXPECT_EQ(d.summary.cell(2, 1), "10.00"); // 100 lb/in^2 of 1000
    EXPECT_EQ(d.summary.cell(3, 2), "7.00");  // 105 lb/in^2 of 1500
    EXPECT_EQ(d.summary.cell(4, 1), "1.83");  // soaked: 2.25 / 1.23
    EXPECT_EQ(d.summary.cell(7, 1), "2.727"); // (8500 - 8400) x 120 / 4400
    EXPECT_EQ(d.design, "9.12");
    EXPECT_TRUE(d.plot.plotted);
    EXPECT_GT(d.plot.curve02.rows(), 2);
    // The preview's page 2 reads the form as it stands.
    RecordingSurface page2;
    tamselPreviewPages([this] { return form.reportData(); })[1](page2, PageBrand());
    for (const char *text : {"Modified Compaction Test", "10.00", "1.83", "2.727"})
        EXPECT_TRUE(findText(page2, QString::fromLatin1(text))) << text;
}

TEST_F(TamselFormTest, ResultsAlreadyShownFollowTheNextCalculate)
{
    // The fixture project opens calculated and plotted; with K cleared, Calculate leaves no load, and the results
    // table keeps no bearing ratio from before.
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("TAMSEL_fixture.mdb"));
    ASSERT_TRUE(makeTamselFixture(ProgramFolder(), path));
    form.Form_Load();
    ReadingsGrid *s = grid("MSHSummary");
    ASSERT_FALSE(s->textMatrix(2, 1).isEmpty());
    ASSERT_FALSE(box("txtTamsel")->text().isEmpty());
    box("txtK")->clear();
    boxes.clear();
    press("cmdcalculate");
    EXPECT_EQ(grid("MSHPenetrate1")->textMatrix(10, 3), "");
    for (int r : {2, 3})
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(s->textMatrix(r, j), "") << r << " " << j;
    EXPECT_EQ(box("txtTamsel")->text(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Prov. Ring Constant, K is blank.")) << boxes.last().text.toStdString();
}

// A project opened before the form is shown is plotted after its first paint, or at once by whatever reads its
// results first: from the data as loaded, a box changed before then left out.
TEST_F(TamselFormTest, APlotLeftForTheFirstPaintGivesTheLoadedDataResults)
{
    const QString path = makeProject(QStringLiteral("L1"), QStringLiteral("Later"));
    open(path);
    typeTextbookTest(form);
    press("cmdcalculate");
    press("cmdGraph");
    press("Command2");
    ASSERT_EQ(box("txtTamsel")->text(), "9.12");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("L2"), QStringLiteral("Other")));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
    {
        TamselForm hidden;
        hidden.Form_Load();
        hidden.findChild<QLineEdit *>(QStringLiteral("txtDenmax"))->setText(QStringLiteral("1.50"));
        const TamselReportData d = hidden.reportData();
        EXPECT_EQ(d.design, "9.12");
        EXPECT_EQ(d.method, "Modified Compaction Test");
        EXPECT_EQ(d.summary.cell(2, 1), "10.00"); // 100 lb/in^2 of 1000
        EXPECT_EQ(d.summary.cell(7, 1), "2.727"); // (8500 - 8400) x 120 / 4400
        EXPECT_TRUE(hidden.plot().plotted);
    }
    TamselForm later;
    later.Form_Load();
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(later.findChild<ReadingsGrid *>(QStringLiteral("MSHSummary"))->textMatrix(2, 1), "10.00");
    EXPECT_EQ(later.findChild<QLineEdit *>(QStringLiteral("txtMethod"))->text(), "Modified Compaction Test");
    EXPECT_EQ(later.findChild<QLineEdit *>(QStringLiteral("txtTamsel"))->text(), "9.12");
}

// The entry buttons whose editor writes into the named grid.
const TestForm::EntryButtons &entryOf(TamselForm &form, const char *gridName)
{
    for (const TestForm::EntryButtons &b : form.entryButtons())
        if (b.editor->grid()->objectName() == QLatin1String(gridName))
            return b;
    ADD_FAILURE() << "no entry buttons for " << gridName;
    return form.entryButtons().first();
}

// Every fault the lint finds on the form's picture and on preview page `page` of the form's report, one a line.
QString graphAndPageFaults(TamselForm &form, const char *picture, int page)
{
    QStringList faults;
    const QRectF outer(QPointF(0, 0), TamselGraphLayout().outer);
    RecordingSurface shown;
    form.findChild<PictureBox *>(QString::fromLatin1(picture))->drawing()(shown, outer);
    faults << lintPage(shown.items(), outer.adjusted(-1, -1, 1, 1));
    const TamselReportData d = form.reportData();
    RecordingSurface preview;
    tamselPreviewPages([d] { return d; })[page - 1](preview, PageBrand());
    faults << lintPage(preview.items(), QRectF(0, 0, preview.scaleWidth(), preview.scaleHeight()));
    return faults.join(u'\n');
}

// One slip at a time on the textbook test, typed through the program's own editor and boxes: a penetration of 10 in
// for 0.1 stands inside both graphs (the axis once ended at the last reading, 0.2 in); a volume of mold typed a
// hundredth (20 for 2000) spreads mold 4's density a hundredfold and the density labels keep inside the picture's
// frame (once "200.00" crossed it); typed a thousandth (2), mold 4's dry density of 1829.27 stands on the density axis
// (which once ended at 200, from the "182" of its first three characters); a mold + soil of 12500 g typed x100 gives
// mold 4 a dry density of (1250000 - 4000) / 2000 / 1.23 = 506.50, an axis from 0 to 600 whose end label, moved in
// from the frame, once lay on "500.00"; a penetration of -0.2 for 0.2 draws no marker outside the plot; a maximum
// density of 123456.789 prints at 7 point at the least on page 2; a penetration of 1e300 for 0.1 labels the
// penetration axis in at most 15 characters a blank apart (its end label once ran 300 digits off the page over the
// others); a mold + soil after soaking of 1e300 leaves the percent absorbed blank (once printed in 300 digits at 1
// point on page 2).
TEST_F(TamselFormTest, OneSlipOfTheHandKeepsTheGraphsAndPagesReadable)
{
    struct Slip {
        const char *grid; // none: the box `box`
        int row, col;
        const char *box, *value, *picture;
        int page;
    };
    const Slip slips[] = {{"MSHPenetrate1", 1, 0, nullptr, "10", "picGraph", 3},
                          {"MSHCompaction", 3, 4, nullptr, "20", "picGraph2", 3},
                          {"MSHCompaction", 3, 4, nullptr, "2", "picGraph2", 3},
                          {"MSHCompaction", 4, 4, nullptr, "1250000", "picGraph2", 3},
                          {"MSHPenetrate1", 2, 0, nullptr, "-0.2", "picGraph", 3},
                          {nullptr, 0, 0, "txtDenmax", "123456.789", "picGraph", 2},
                          {"MSHPenetrate1", 1, 0, nullptr, "1e300", "picGraph", 3},
                          {"MSHCompaction", 4, 4, nullptr, "1e300", "picGraph2", 2}};
    int n = 0;
    for (const Slip &slip : slips) {
        SCOPED_TRACE(slip.value);
        open(makeProject(QStringLiteral("S%1").arg(++n), QStringLiteral("Slip")));
        typeTextbookTest(form);
        press("cmdcalculate");
        const QString typed = slip.grid ? typeIntoCell(form, entryOf(form, slip.grid), slip.row, slip.col,
                                                       QString::fromLatin1(slip.value))
                                        : gv::typeIntoBox(box(slip.box), QString::fromLatin1(slip.value));
        ASSERT_EQ(typed, QString()) << typed.toStdString();
        press("cmdcalculate");
        press("cmdGraph");
        EXPECT_EQ(graphAndPageFaults(form, slip.picture, slip.page), QString());
    }
}

// Penetrations typed with a slipped minus, through the penetration editor: the stress - penetration graph's axis
// starts at 0, so their readings' points are left out, and "Plot Graph" names them once, readings as a range.
TEST_F(TamselFormTest, PenetrationsBelowZeroAreNamedOnceByPlotGraph)
{
    const struct {
        QList<int> rows;
        const char *line;
    } cases[] = {
        {{2},
         "The Penetration at reading 3 is below 0, left of the stress - penetration graph's 0: the graph leaves its "
         "points out."},
        {{1, 2},
         "The Penetration at readings 2–3 is below 0, left of the stress - penetration graph's 0: the graph leaves "
         "their points out."},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        open(makeProject(QStringLiteral("N%1").arg(++n), QStringLiteral("Minus")));
        typeTextbookTest(form);
        for (int row : c.rows)
            ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHPenetrate1"), row, 0, QStringLiteral("-0.%1").arg(row)),
                      QString());
        press("cmdcalculate");
        boxes.clear();
        press("cmdGraph");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text.count(QStringLiteral("The Penetration at")), 1) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.line))) << boxes.last().text.toStdString();
    }
}

// A volume typed a hundredth spread the densities from 1.9 to about 190 g/cm^3, and the curves through them were
// drawn one point every 0.005 g/cm^3 (some 38 000, a print of seconds). No soil has such a density: "Calculate" names
// it with the volume that gave it, and neither curve is drawn through it.
TEST_F(TamselFormTest, ADensitySpreadAHundredfoldDrawsItsCurvesInFewPoints)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Spread")));
    typeTextbookTest(form);
    press("cmdcalculate");
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHCompaction"), 3, 4, QStringLiteral("20")), QString());
    boxes.clear();
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.count(QStringLiteral("g/cm3, above 3.0,")), 1) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("(after soaking): Wet Density ")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("in \"Volume of Mold\"; left blank.")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHCompaction")->textMatrix(7, 4), "");
    RecordingSurface shown;
    find<PictureBox>("picGraph2")->drawing()(shown, QRectF(QPointF(0, 0), TamselGraphLayout().outer));
    int lines = 0;
    for (const RecordedItem &i : shown.items())
        lines += i.kind == RecordedItem::Kind::Line;
    EXPECT_LT(lines, 5000); // the plot is 225 pixels wide
}

// The large project with the volume of mold 2 after soaking typed a hundredth (21.24 for 2124): (11596 - 6520) g /
// 21.24 cm^3 = 238.98 g/cm^3, a wet density no soil has, once a curve of some 88 000 rows at 0.005 g/cm^3 through a
// dry density of 221.89. "Calculate" names it and leaves it blank; "Plot Graph" answers in at most ten times the
// processor time it takes on the project as made and reads no design value from a curve through it.
TEST_F(TamselFormTest, PlotGraphOverADensitySpreadAHundredfoldAnswersAtThePaceOfTheFixture)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("TAMSEL_large.mdb"));
    const QString plainPath = QDir(dataDir.path()).filePath(QStringLiteral("TAMSEL_plain.mdb"));
    ASSERT_TRUE(makeTamselLargeFixture(ProgramFolder(), plainPath));
    open(plainPath);
    press("cmdcalculate");
    press("cmdGraph"); // what the first plot loads in place before timing
    const double plainMs = processorMsOf([&] { press("cmdGraph"); });
    boxes.clear();
    ASSERT_TRUE(makeTamselLargeFixture(ProgramFolder(), path));
    open(path);
    ASSERT_FALSE(box("txtTamsel")->text().trimmed().isEmpty());
    ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHCompaction"), 3, 5, QStringLiteral("21.24")), QString());
    boxes.clear();
    press("cmdcalculate");
    ASSERT_FALSE(boxes.boxes().empty());
    EXPECT_TRUE(boxes.boxes()[0].text.contains(
        QStringLiteral("Mold M12 (after soaking): Wet Density 238.98 g/cm3, above 3.0, from \"Weight of TAMSEL Mold + "
                       "Compaction Soil\" in \"Volume of Mold\"; left blank.")))
        << boxes.boxes()[0].text.toStdString();
    ASSERT_EQ(grid("MSHCompaction")->textMatrix(7, 5), "");
    ASSERT_EQ(grid("MSHCompaction")->textMatrix(7, 4), "2.27");
    // Mold M13 after soaking: (11469 - 6520) g / 2124 cm^3 = 2.33 over 1 + 7.8 % / 100: 2.16.
    ASSERT_EQ(grid("MSHCompaction")->textMatrix(7, 6), "2.16");
    EXPECT_TRUE(takesAtMostTimes("\"Plot Graph\"", processorMsOf([&] { press("cmdGraph"); }), 10, "the project as made",
                                 plainMs));
    EXPECT_EQ(box("txtTamsel")->text(), "");
}

} // namespace
} // namespace gv

namespace gv {
namespace {

TEST_F(TamselFormTest, ASaveOnLeavingSaysWhyTheDesignValueIsBlank)
{
    // 10 % of 1.90 g/cm^3 lies far below the curve's dry densities: leaving with Yes saves the design value blank
    // and says why, as the design value's own button does.
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Leaving")));
    ASSERT_NO_FATAL_FAILURE(saveTextbookTestWorkedOut());

    typeIntoBox("txtPdenmax", QStringLiteral("10"));
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    clickToolbarKey(&form, QStringLiteral("tblMenuButton4"));
    settle();
    ASSERT_GE(boxes.count(), 2);
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("Save the changes to")));
    int said = 0;
    for (const Messages::Box &b : boxes.boxes())
        said += b.text.contains(QStringLiteral("lies outside the curve's dry densities")) ? 1 : 0;
    EXPECT_EQ(said, 1);

    form.Form_Load();
    EXPECT_EQ(box("txtPdenmax")->text().trimmed(), "10");
    EXPECT_EQ(box("txtTamsel")->text().trimmed(), "");
}

// The fixture with only mold 1 tested: molds 2 and 3 blank in every grid. "Plot Graph" worked out eleven lines, most
// of them a sentence once a mold ("Swell (mm) of mold 2, every reading is blank.", then of mold 3, and the curves'
// lacking values mold by mold); each is now said once for both molds, and once in all.
TEST_F(TamselFormTest, MoldsLeftBlankAreNamedOnceForAllOfThem)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("TAMSEL_fixture.mdb"));
    ASSERT_TRUE(makeTamselFixture(ProgramFolder(), path));
    open(path);
    for (int c : {2, 3, 5, 6}) {
        for (int r = 1; r <= 7; ++r)
            grid("MSHCompaction")->setTextMatrix(r, c, QString());
        for (int r = 1; r <= 6; ++r)
            grid("MSHWater")->setTextMatrix(r, c, QString());
    }
    ReadingsGrid *sw = grid("MSHSwell");
    for (int r = kTamselFirstSwellRow; r < sw->rows(); ++r)
        for (int c = 5; c <= 8; ++c)
            sw->setTextMatrix(r, c, QString());
    ReadingsGrid *pen = grid("MSHPenetrate1");
    for (int r = 0; r < pen->rows(); ++r)
        for (int c = 4; c < kTamselPenetrateCols; ++c)
            pen->setTextMatrix(r, c, QString());
    boxes.clear();
    handPress("cmdcalculate");
    handPress("cmdGraph");
    ASSERT_GE(boxes.count(), 1);
    QStringList expected{"Swell (mm) and Load Dial Reading of molds 2 and 3 are blank in every reading.",
                         // Neither curve drawn: the design value's line is said in theirs, the cause once.
                         "The dry density - bearing ratio curves cannot be drawn (the dry density and the bearing "
                         "ratios at 0.1 and 0.2 in of molds 2 and 3 are blank); only their points are shown, and the "
                         "design value is left blank."};
    expected.sort();
    // Each said once: what "Calculate" said, "Plot Graph" on the same inputs does not say again.
    QStringList said;
    for (const Messages::Box &b : boxes.boxes())
        said << b.text.split(u'\n');
    said.sort();
    EXPECT_EQ(said, expected) << said.join(u'\n').toStdString();
    EXPECT_EQ(box("txtTamsel")->text(), "");
}

// One box that spoils every reading of a pass: a ring constant K of 1e300 made every load too wide for its column and
// a sample height of 1e-300 every swell, and each was named a line a mold and reading (188 and 12 lines). Typed into
// the box and "Calculate" pressed, the box and its value are named once, the readings as a range, in at most 5 lines
// (the largest load 180 x 1e300 = 1.8E+302).
TEST_F(TamselFormTest, ABoxThatSpoilsEveryReadingIsNamedOnce)
{
    const struct {
        const char *box, *typed, *named, *grid;
        int row, col;
    } cases[] = {{"txtK", "1e300",
                  "Load of molds A1, A2 and A3, readings 2-3, lies beyond a load of 0 to 18000 lb: \"Prov. Ring "
                  "Constant, K\" 1e300 x dial readings; left blank, with what follows.",
                  "MSHPenetrate1", 2, 2},
                 {"txtH0", "1e-300", "\"Height of Sample\" 1e-300", "MSHSwell", 4, 4}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        open(makeProject(QStringLiteral("K%1").arg(++n), QStringLiteral("Spoilt")));
        typeTextbookTest(form);
        if (QString::fromLatin1(c.box) == QStringLiteral("txtH0")) {
            // Two swell readings of each mold, 0.15 mm apart.
            grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow + 1, 0, QStringLiteral("05/03/2024"));
            grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow, 0, QStringLiteral("01/03/2024"));
            for (int j : {3, 5, 7}) {
                grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow, j, QStringLiteral("0"));
                grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow + 1, j, QStringLiteral("0.15"));
                grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow + 1, 1, QStringLiteral("8"));
                grid("MSHSwell")->setTextMatrix(kTamselFirstSwellRow, 1, QStringLiteral("8"));
            }
        }
        press("cmdcalculate");
        ASSERT_EQ(gv::typeIntoBox(box(c.box), QString::fromLatin1(c.typed)), QString());
        boxes.clear();
        press("cmdcalculate");
        ASSERT_EQ(boxes.count(), 1);
        const QString said = boxes.last().text;
        EXPECT_LE(said.count(u'\n') + 1, 5) << said.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5) << said.toStdString();
        // The stresses, ratios, curves and design value left blank follow from the one line: none is said again.
        EXPECT_FALSE(said.contains(QStringLiteral("No stress at"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("cannot be drawn"))) << said.toStdString();
        EXPECT_EQ(said.count(QString::fromLatin1(c.typed)), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.named))) << said.toStdString();
        EXPECT_EQ(grid(c.grid)->textMatrix(c.row, c.col), QString());
    }
}

// The textbook test's Max. Density typed 2.30 for 1.90: the density sought, 2.30 x 95 % = 2.185 g/cm^3, lies above
// the curve's dry densities after soaking, the wet 2.25, 2.16 and 2.07 over 1 + 23 % / 100: 1.83, 1.76 and 1.68 g/cm^3.
// "Determine" tells the two values the density sought is taken from, and what the curve's densities are and are
// worked from: the molds' volumes and the containers' wet weights, in one line.
TEST_F(TamselFormTest, ADesignDensityOffTheCurveTellsWhatItsDensitiesComeFrom)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Wet")));
    typeTextbookTest(form);
    press("cmdcalculate");
    typeIntoBox("txtDenmax", QStringLiteral("2.30"));
    press("cmdcalculate");
    boxes.clear();
    press("Command2");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The density 2.185 g/cm^3, \"TAMSEL Value at (%)\" 95 of \"Max. Density (g/cm^3)\" 2.30, lies "
              "outside the curve's dry densities after soaking 1.83, 1.76 and 1.68 g/cm^3, from \"Volume of Mold\" "
              "and \"Weight of Wet Soil + Container\"; the design value is left blank.");
    EXPECT_LE(shownRows(boxes.last()), 5);
    EXPECT_EQ(box("txtTamsel")->text(), QString());
}

// The textbook test worked out to its design value of 9.12, then its ring constant typed 250 for 2.5: the loads
// are a hundredfold, those of molds A1 and A2 (120 and 80 div at 0.1 in, 180 and 126 at 0.2 in) 250 x 80 = 20000 lb
// and more, beyond the 18000 lb the piston takes at a ratio of 400 %. Calculate, Plot Graph and Determine name them
// once with the ring constant, leave them, their stresses and ratios blank and out of the design value, which is
// blank; mold A3's 250 x 40 / 3 / 10 = 333.33 % and 250 x 72 / 3 / 15 = 400.00 % (a load of 18000 lb) stay.
TEST_F(TamselFormTest, BearingRatiosBeyondAnySoilsAreNamedOnceAndLeftOutOfTheDesignValue)
{
    open(makeProject(QStringLiteral("K100"), QStringLiteral("Ring")));
    typeTextbookTest(form);
    press("cmdcalculate");
    press("cmdGraph");
    press("Command2");
    ASSERT_EQ(box("txtTamsel")->text(), "9.12");
    typeIntoBox("txtK", QStringLiteral("250"));
    boxes.clear();
    press("cmdcalculate");
    press("cmdGraph");
    press("Command2");
    const QString line = QStringLiteral(
        "Load of molds A1 and A2, readings 2-3, lies beyond a load of 0 to 18000 lb: \"Prov. Ring Constant, K\" 250 x "
        "dial readings; left blank, with what follows.");
    QString said;
    for (const Messages::Box &b : boxes.boxes())
        said += b.text + u'\n';
    EXPECT_EQ(said.count(line), 1) << said.toStdString();
    EXPECT_EQ(box("txtTamsel")->text(), QString());
    ReadingsGrid *summary = grid("MSHSummary");
    for (int row : {2, 3})
        for (int mold : {1, 2})
            EXPECT_EQ(summary->textMatrix(row, mold), QString()) << row << " " << mold;
    EXPECT_EQ(summary->textMatrix(2, 3), "333.33");
    EXPECT_EQ(summary->textMatrix(3, 3), "400.00");
    EXPECT_FALSE(form.plot().ratios.at01[0].has_value());
}

// The fixture (K 2.5 lb/div, a sample 11.64 cm high, dials at 0.1 in of 180, 120 and 80 div, plotted on opening) with
// one input stored as the user stores it, before any button: the cells worked from it show the new result at once.
// - Mold 1's dial at 0.10 in typed 200 (Enter): 200 x 2.5 = 500.0 lb, / 3 in^2 = 166.67 lb/in^2, a ratio of 16.67 %.
// - K typed 5 (Tab): 180 x 5 = 900.0 lb, 300.00 lb/in^2, 30.00 %.
// - Height of Sample typed 12.7 (Tab): mold 1's last swell (0.70 - 0.50) mm / 12.7 cm x 10 = 0.157 %.
TEST_F(TamselFormTest, AStoredInputShowsWhatItGivesAtOnce)
{
    const int row01 = 10, lastSwell = kTamselFirstSwellRow + 4;
    const struct {
        const char *name;
        std::function<void()> store;
        const char *load, *stress, *ratio, *swell;
    } cases[] = {
        {"dial",
         [&] {
             ASSERT_EQ(typeIntoCell(form, entryOf(form, "MSHPenetrate1"), row01, 1, QStringLiteral("200")), QString());
         },
         "500.0", "166.67", "16.67", "0.172"},
        {"K", [&] { typeIntoBox("txtK", QStringLiteral("5")); }, "900.0", "300.00", "30.00", "0.172"},
        {"height", [&] { typeIntoBox("txtH0", QStringLiteral("12.7")); }, "450.0", "150.00", "15.00", "0.157"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("TAMSEL_"),
                                                 QStringLiteral("Follow") + QString::fromLatin1(c.name));
        ASSERT_TRUE(makeTamselFixture(ProgramFolder(), path));
        open(path);
        ReadingsGrid *p = grid("MSHPenetrate1");
        // 180 x 2.5 = 450.0 lb, 150.00 lb/in^2, 15.00 %; (0.70 - 0.50) / 11.64 x 10 = 0.172 %.
        ASSERT_EQ(p->textMatrix(row01, 2), "450.0");
        ASSERT_EQ(grid("MSHSummary")->textMatrix(2, 1), "15.00");
        ASSERT_EQ(grid("MSHSwell")->textMatrix(lastSwell, 4), "0.172");
        boxes.clear();
        c.store();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(p->textMatrix(row01, 2), QString::fromLatin1(c.load));
        EXPECT_EQ(p->textMatrix(row01, 3), QString::fromLatin1(c.stress));
        EXPECT_EQ(grid("MSHSummary")->textMatrix(2, 1), QString::fromLatin1(c.ratio));
        EXPECT_EQ(grid("MSHSwell")->textMatrix(lastSwell, 4), QString::fromLatin1(c.swell));
    }
}

// Slips seen on the fixture, typed into their boxes and worked out by the buttons: each is named by its caption and
// what it would give is left blank.
// - Height of Sample 0.1164 for 11.64: mold 3's last swell would be (0.86 - 0.50) mm / 0.1164 cm x 10 = 30.93 %; no
//   mold holds a sample 1.2 mm high.
// - K 0.025 for 2.5: 180 x 0.025 = 4.5 lb over 3 in^2, 1.50 lb/in^2, 0.15 % at 0.1 in (0.10 and 0.07 for 120 and 80
//   div), below what the softest soil in the mold gives; the table and the design value keep none of them.
TEST_F(TamselFormTest, AHeightOrRingConstantSlippedIsNamedAndItsResultsLeftBlank)
{
    const int lastSwell = kTamselFirstSwellRow + 4;
    const struct {
        const char *box, *typed, *said;
    } slips[] = {
        {"txtH0", "0.1164",
         "\"Height of Sample\" 0.1164 cm lies beyond 10 to 15 cm: the molds hold a sample 11.64 cm (4.584 in) or "
         "12.7 cm (5 in) high. The swells are left blank."},
        {"txtK", "0.025",
         "TAMSEL at 0.1 and 0.2 in of molds M1, M2 and M3 are up to 0.15 %, beyond a bearing ratio of 0.5 to 400 %: "
         "\"Prov. Ring Constant, K\" 0.025 x the dial readings; left blank."},
        // 45.4 kg for 4.54 is twenty annular weights of 2.27 kg, more than a mold carries.
        {"txtWeight", "45.4",
         "\"Surcharged Weight\" 45.4 kg is no whole number of the annular weights of 2.27 kg (5 lb), one to ten of "
         "them: check it."},
    };
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.box);
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("TAMSEL_"),
                                                 QStringLiteral("Slip") + QString::fromLatin1(slip.box));
        ASSERT_TRUE(makeTamselFixture(ProgramFolder(), path));
        open(path);
        ASSERT_FALSE(box("txtTamsel")->text().isEmpty());
        typeIntoBox(slip.box, QString::fromLatin1(slip.typed));
        // "Prov. Ring Constant, K" 0.025 lb/div is no load ring's either.
        if (QLatin1String(slip.box) == QLatin1String("txtK"))
            boxes.clear();
        boxes.clear();
        press("cmdcalculate");
        press("cmdGraph");
        press("Command2");
        QString said;
        for (const Messages::Box &b : boxes.boxes())
            said += b.text + u'\n';
        EXPECT_TRUE(said.contains(QString::fromLatin1(slip.said))) << said.toStdString();
        if (QLatin1String(slip.box) == QLatin1String("txtWeight"))
            continue;
        if (QLatin1String(slip.box) == QLatin1String("txtH0")) {
            for (int col : {4, 6, 8})
                EXPECT_EQ(grid("MSHSwell")->textMatrix(lastSwell, col), "") << col;
            continue;
        }
        for (int row : {2, 3})
            for (int mold = 1; mold <= 3; ++mold)
                EXPECT_EQ(grid("MSHSummary")->textMatrix(row, mold), "") << row << " " << mold;
        EXPECT_EQ(box("txtTamsel")->text(), "");
    }
}

// Swell dial readings slipped on the large fixture (its molds M11, M12 and M13 read 12.50 at the start and rise 0.15,
// 0.20 and 0.25 mm a day to 13.10, 13.30 and 13.50; Height of Sample 11.64 cm), each named at "Calculate":
// - the first reading with a digit dropped, 1.50: the mold's last swell is (13.10 - 1.50) / 11.64 x 10 = 9.966 % for
//   M11, (13.30 - 1.50) / 11.64 x 10 = 10.137 % for M12 and (13.50 - 1.50) / 11.64 x 10 = 10.309 % for M13, against
//   the others' 0.60, 0.80 and 1.00 mm / 11.64 x 10 = 0.515, 0.687 and 0.859 %: over ten times each;
// - M11's second reading 12.65 with a digit dropped, 1.65: the dial falls 10.85 mm and rises 11.15, each over 1 % of
//   the height (1.164 mm), and that reading's swell is (1.65 - 12.50) / 11.64 x 10 = -9.321 %;
// - M11's last reading 13.10 typed a tenth, 1.31: it falls 11.64 mm after the mold rose 0.45, a swell of
//   (1.31 - 12.50) / 11.64 x 10 = -9.613 %.
// A first reading of 10.50 (M11's swell 2.60 / 11.64 x 10 = 2.234 %, three times the others') is a denser mold's and
// taken without a word, as the fixture is.
TEST_F(TamselFormTest, ASlippedSwellDialReadingIsNamedWithItsMoldAndReading)
{
    const struct {
        const char *name;
        int mold;    // 0-2: its dial reading's column is 3 + 2 x mold
        int reading; // 0-4
        const char *typed;
        const char *said;  // null: no line of the molds' swells
        int shownAt;       // the reading whose swell is checked
        const char *swell; // the mold's swell there, as shown
    } cases[] = {
        {"as opened", 0, 0, nullptr, nullptr, 4, "0.515"},
        {"M11 first 1.50", 0, 0, "1.50",
         "Swell (%) of mold M11, 9.966 % at reading 5, is ten times or more that of the other molds soaked with it "
         "(0.687 and 0.859 %): check its Swell (mm), 1.50 at reading 1 and 13.10 at reading 5.",
         4, "9.966"},
        {"M12 first 1.50", 1, 0, "1.50",
         "Swell (%) of mold M12, 10.137 % at reading 5, is ten times or more that of the other molds soaked with it "
         "(0.515 and 0.859 %): check its Swell (mm), 1.50 at reading 1 and 13.30 at reading 5.",
         4, "10.137"},
        {"M13 first 1.50", 2, 0, "1.50",
         "Swell (%) of mold M13, 10.309 % at reading 5, is ten times or more that of the other molds soaked with it "
         "(0.515 and 0.687 %): check its Swell (mm), 1.50 at reading 1 and 13.50 at reading 5.",
         4, "10.309"},
        {"M11 second 1.65", 0, 1, "1.65",
         "Swell (mm) of mold M11 at reading 2 (1.65) turns the specimen's height back by over 1 % of \"Height of "
         "Sample\" 11.64 cm: a soaked specimen swells or settles one way; check it.",
         1, "-9.321"},
        {"M11 last 1.31", 0, 4, "1.31",
         "Swell (mm) of mold M11 at reading 5 (1.31) turns the specimen's height back by over 1 % of \"Height of "
         "Sample\" 11.64 cm: a soaked specimen swells or settles one way; check it.",
         4, "-9.613"},
        {"M11 first 10.50", 0, 0, "10.50", nullptr, 4, "2.234"},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("TAMSEL_"), QStringLiteral("Molds%1").arg(++made));
        ASSERT_TRUE(makeTamselLargeFixture(ProgramFolder(), path));
        open(path);
        find<QTabWidget>("SSTData")->setCurrentIndex(1);
        settle();
        if (c.typed) {
            // The swell editor starts at the first reading's date; Right passes the time to mold M11's dial.
            typeInto("cmdInput2", "txtData2", c.reading, 2 + c.mold, QString::fromLatin1(c.typed));
            handPress("cmdStop2");
        }
        boxes.clear();
        handPress("cmdcalculate");
        QString said;
        for (const Messages::Box &b : boxes.boxes())
            said += b.text + u'\n';
        if (c.said) {
            EXPECT_TRUE(said.contains(QString::fromLatin1(c.said))) << said.toStdString();
        } else {
            EXPECT_FALSE(said.contains(QStringLiteral("other molds soaked with it"))) << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("turns the specimen's height back"))) << said.toStdString();
        }
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_LE(shownRows(b), 5);
        EXPECT_EQ(grid("MSHSwell")->textMatrix(kTamselFirstSwellRow + c.shownAt, 4 + 2 * c.mold),
                  QString::fromLatin1(c.swell));
    }
}

// Blows of mold A1 that tell no method ("56 4") and no Max. Density: "Plot Graph" names both; bringing the Graph and
// Summary pages forward again and again on the same inputs says neither again.
TEST_F(TamselFormTest, VisitsOfTheGraphAndSummaryPagesRepeatNoWarning)
{
    open(makeProject(QStringLiteral("V1"), QStringLiteral("Visits")));
    typeTextbookTest(form);
    grid("MSHCompaction")->setTextMatrix(2, 1, QStringLiteral("56 4"));
    box("txtDenmax")->clear();
    boxes.clear();
    auto *tabs = find<QTabWidget>("SSTData");
    for (int page : {2, 3, 0, 2, 3, 1, 3, 2})
        clickTab(tabs, page);
    press("cmdGraph");
    press("Command2");
    for (int page : {0, 2, 3, 2})
        clickTab(tabs, page);
    QString said;
    for (const Messages::Box &b : boxes.boxes())
        said += b.text + u'\n';
    EXPECT_EQ(said.count(QStringLiteral("ends in neither 3 (standard) nor 5 (modified)")), 1) << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("Max. Density (g/cm^3) is blank.")), 1) << said.toStdString();
}

} // namespace
} // namespace gv

#include "frame/pages/reportprint.h"
#include "platform/printing.h"
#include "programs/checks/printtesting.h"

#include "programs/checks/helppagetesting.h"

#include <QDateEdit>

namespace gv {
namespace {

// The help page followed as written, by hand through the form, each step checked against what the page says.
// Containers 1 to 6: wet 150, 151, 152, 153, 153, 153, dry 130, container 30: w = 20, 21, 22 % before soaking
// (average 21.00) and 23 % after (average 23.00). Molds A1, A2, A3 of 2000 cm3, "56/5" blows (modified), 4000 g,
// with soil 8400, 8200, 8000 before and 8500, 8320, 8140 after: wet 2.20, 2.10, 2.00 and 2.25, 2.16, 2.07; dry
// 2.20 / 1.21 = 1.82, 1.74, 1.65 and 2.25 / 1.23 = 1.83, 1.76, 1.68. K = 2.5: dial 120, 80, 40 at 0.1 in give
// 300, 200, 100 lb, 100.00, 66.67, 33.33 psi, ratios 10.00, 6.67, 3.33 %; dial 180, 126, 72 at 0.2 in 150, 105, 60
// psi, ratios 10.00, 7.00, 4.00 %. Swell, H0 11.64 cm: from 1/3/2026 at 8 h to 2/3/2026 at 8 h, 24 h; dials from 0
// to 1.164, 0.582 and -0.1164 mm: 1.164 / 11.64 x 10 = 1.00, 0.50 and -0.10 %. Design: mold 1's 0.2 in ratio is not
// below its 0.1 in one, so the 0.2 in set through (1.83, 10), (1.76, 7), (1.68, 4): M2 = 6 (37.5 - 42.857) / (2 x
// -0.15) = 107.14; 1.90 x 95 % = 1.805 is first bracketed by the spline's rows at 1.810 and 1.805, S(1.81) = 9.1429
// - 0.0230 = 9.12.
TEST_F(TamselFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    const auto focused = [] { return QApplication::focusWidget(); };
    // Types the rows of values from the editor's cell, across with Enter and Right, then down to the next row's start.
    const auto typeRows = [&](QLineEdit *e, const QList<QStringList> &rows) {
        for (const QStringList &row : rows) {
            for (int i = 0; i < row.size(); ++i) {
                enter(e, row[i]);
                if (i + 1 < row.size())
                    QTest::keyClick(e, Qt::Key_Right);
            }
            QTest::keyClick(e, Qt::Key_Down);
            for (int i = 1; i < row.size(); ++i)
                QTest::keyClick(e, Qt::Key_Left);
        }
    };

    // Test data: the type, K, the surcharge and H0.
    handClickShown(find<QRadioButton>("optSoak"));
    EXPECT_TRUE(find<QRadioButton>("optSoak")->isChecked());
    for (const auto &[name, value] : {std::pair{"txtK", "2.5"}, {"txtWeight", "4.5"}, {"txtH0", "11.64"}})
        typeIntoBox(name, QString::fromLatin1(value));

    // First Data Monitor tab, Water Content Data: each container's number and weights, row by row.
    ReadingsGrid *water = grid("MSHWater");
    QLineEdit *we = box("txtData");
    handClickShown(find<QPushButton>("cmdInput"));
    EXPECT_EQ(cellOf(water), QPoint(1, 1));
    typeRows(we, {{"1", "2", "3", "4", "5", "6"},
                  {"150", "151", "152", "153", "153", "153"},
                  {"130", "130", "130", "130", "130", "130"},
                  {"30", "30", "30", "30", "30", "30"}});
    // Esc drops what was typed and keeps the cell as it was; Tab stores and moves on, Shift+Tab stores and moves back,
    // and the box arrives with the whole text selected.
    handClickShown(find<QPushButton>("cmdInput"));
    QTest::keyClicks(we, QStringLiteral("9"));
    QTest::keyClick(we, Qt::Key_Escape);
    QTest::keyClick(we, Qt::Key_Right);
    EXPECT_EQ(water->textMatrix(1, 1), "1");
    QTest::keyClicks(we, QStringLiteral("X"));
    QTest::keyClick(we, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(water->textMatrix(1, 2), "X");
    EXPECT_EQ(cellOf(water), QPoint(1, 1));
    EXPECT_EQ(we->selectedText(), "1");
    QTest::keyClick(we, Qt::Key_Tab);
    QTest::keyClicks(we, QStringLiteral("2"));
    QTest::keyClick(we, Qt::Key_Tab);
    EXPECT_EQ(water->textMatrix(1, 2), "2");
    // Home puts the cursor inside; Esc gives the stored text back; a double-click selects the whole value.
    QTest::keyClick(we, Qt::Key_Down);
    expectHomeThenEscape(we, QStringLiteral("152"));
    QTest::mouseDClick(we, Qt::LeftButton, {}, QPoint(6, we->height() / 2));
    EXPECT_EQ(we->selectedText(), "152");
    // Esc again ends the entry and the focus goes on to the next button.
    QTest::keyClick(we, Qt::Key_Escape);
    EXPECT_TRUE(we->isHidden());
    EXPECT_TRUE(qobject_cast<QPushButton *>(focused())) << focused()->objectName().toStdString();

    // Compaction Data: a mold number takes 5 characters, the sixth refused with a note; the blows as "56/5". The
    // numbers of molds 1 to 3 head the swell and penetration tables as soon as they are entered.
    ReadingsGrid *compaction = grid("MSHCompaction");
    QLineEdit *ce = box("txtData1");
    handClickShown(find<QPushButton>("cmdInput1"));
    QTest::keyClicks(ce, QStringLiteral("MOLD-1"));
    expectKeptWithNote(ce, "MOLD-", "Mold No.: at most 5 characters");
    QTest::keyClick(ce, Qt::Key_A, Qt::ControlModifier);
    typeRows(ce, {{"A1", "A2", "A3", "A1", "A2", "A3"},
                  {"56/5", "56/5", "56/5", "56/5", "56/5", "56/5"},
                  {"2000", "2000", "2000", "2000", "2000", "2000"},
                  {"8400", "8200", "8000", "8500", "8320", "8140"},
                  {"4000", "4000", "4000", "4000", "4000", "4000"}});
    handPress("cmdStop1");
    EXPECT_TRUE(grid("MSHHswell")->textMatrix(0, 3).contains("A1"));
    EXPECT_TRUE(grid("MSHPenetrate")->textMatrix(0, 7).contains("A3"));

    // Second Data Monitor tab, Swell Data: the date, the time in hours and each mold's dial; the first row is the
    // start of soaking.
    ReadingsGrid *swell = grid("MSHSwell");
    QLineEdit *se = box("txtData2");
    handClickShown(find<QPushButton>("cmdInput2"));
    EXPECT_EQ(cellOf(swell), QPoint(kTamselFirstSwellRow, 0));
    typeRows(se, {{"1/3/2026", "8", "0", "0", "0"}, {"2/3/2026", "8", "1.164", "0.582", "-0.1164"}});
    handPress("cmdStop2");
    // Penetration Data: a row a reading from the one at 0; Right past the last reading adds a row.
    ReadingsGrid *pen = grid("MSHPenetrate1");
    QLineEdit *pe = box("txtData3");
    handClickShown(find<QPushButton>("cmdInput3"));
    const char *const readings[3][4] = {{"0", "0", "0", "0"}, {"0.1", "120", "80", "40"}, {"0.2", "180", "126", "72"}};
    for (const auto &r : readings)
        for (const char *v : r) {
            enter(pe, QString::fromLatin1(v));
            QTest::keyClick(pe, Qt::Key_Right);
        }
    EXPECT_EQ(pen->rows(), 4);
    EXPECT_EQ(cellOf(pen), QPoint(3, 0));
    // "Calculate" stores a value typed and not yet stored with Enter; Stop drops one.
    QTest::keyClicks(pe, QStringLiteral("0.3"));
    handPress("cmdStop3");
    EXPECT_EQ(pen->textMatrix(3, 0).trimmed(), "");
    handClickShown(find<QPushButton>("cmdInput2"));
    QTest::keyClick(se, Qt::Key_Down);
    QTest::keyClick(se, Qt::Key_Right);
    QTest::keyClicks(se, QStringLiteral("8"));
    handClickShown(find<QPushButton>("cmdcalculate"));
    EXPECT_EQ(swell->textMatrix(kTamselFirstSwellRow + 1, 1), "8");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    boxes.clear();

    // Calculate: the water contents and their averages, the densities, the elapsed time and the swells, the loads
    // and stresses.
    const struct {
        ReadingsGrid *g;
        int row, col;
        const char *shown;
    } worked[] = {{water, 5, 1, "20.00"},
                  {water, 5, 4, "23.00"},
                  {water, 6, 2, "21.00"},
                  {water, 6, 5, "23.00"},
                  {compaction, 6, 2, "2.10"},
                  {compaction, 7, 1, "1.82"},
                  {compaction, 7, 3, "1.65"},
                  {compaction, 7, 4, "1.83"},
                  {compaction, 7, 6, "1.68"},
                  {swell, kTamselFirstSwellRow + 1, 2, "24"},
                  {swell, kTamselFirstSwellRow + 1, 4, "1.000"},
                  {swell, kTamselFirstSwellRow + 1, 8, "-0.100"},
                  {pen, 1, 2, "300.0"},
                  {pen, 1, 6, "66.67"},
                  {pen, 2, 9, "60.00"}};
    for (const auto &w : worked)
        EXPECT_EQ(w.g->textMatrix(w.row, w.col).trimmed(), w.shown)
            << w.g->objectName().toStdString() << " " << w.row << "," << w.col;

    // Plot Graph fills the Summary tab: the method, the blows, both ratios, the dry densities after soaking, the
    // water content and the swell of the last reading. After a change it works out the whole test, the design value
    // last, whose boxes are not typed yet: one message says so.
    handClickShown(find<QPushButton>("cmdGraph"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Max. Density (g/cm^3) is blank.\nTAMSEL Value at (%) is blank.\nThe design value is "
                                 "left blank.");
    boxes.clear();
    clickTab(tabs, 3);
    EXPECT_EQ(box("txtMethod")->text(), "Modified Compaction Test");
    ReadingsGrid *summary = grid("MSHSummary");
    const char *const expected[5][3] = {{"56", "56", "56"},
                                        {"10.00", "6.67", "3.33"},
                                        {"10.00", "7.00", "4.00"},
                                        {"1.83", "1.76", "1.68"},
                                        {"20.00", "21.00", "22.00"}};
    for (int r = 0; r < 5; ++r)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(summary->textMatrix(r + 1, j).trimmed(), expected[r][j - 1]) << r + 1 << "," << j;
    EXPECT_EQ(summary->textMatrix(6, 1).trimmed(), "1.000");
    EXPECT_EQ(summary->textMatrix(6, 3).trimmed(), "-0.100");

    // Design value: the maximum density and its percentage, then the button.
    typeIntoBox("txtDenmax", QStringLiteral("1.90"));
    typeIntoBox("txtPdenmax", QStringLiteral("95"));
    handClickShown(find<QPushButton>("Command2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtTamsel")->text(), "9.12");
    // A box the program fills takes no typing.
    handClick(box("txtTamsel"));
    QTest::keyClicks(box("txtTamsel"), QStringLiteral("5"));
    EXPECT_EQ(box("txtTamsel")->text(), "9.12");

    // A value no test can have is named with its rule; what needs it is left blank, never 0.
    typeIntoBox("txtK", QStringLiteral("0"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdcalculate"));
    EXPECT_TRUE(messageLines(boxes).contains("Prov. Ring Constant, K is 0: it must be above 0."))
        << messageLines(boxes).join(u'\n').toStdString();
    EXPECT_EQ(pen->textMatrix(1, 2).trimmed(), "");
    EXPECT_EQ(pen->textMatrix(1, 3).trimmed(), "");
    typeIntoBox("txtK", QStringLiteral("2.5"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdcalculate"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(pen->textMatrix(1, 2).trimmed(), "300.0");

    // Entering: the day of the Date of Test clicked and typed.
    auto *date = form.findChild<QDateEdit *>();
    ASSERT_TRUE(date);
    typeDay(date, "14", box("txtLocation"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 14));

    // Saving: the general data, the test data and every grid at once, worked out first.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const struct {
        const char *query, *stored;
    } saved[] = {
        {"SELECT project_date FROM HEAD", "14/03/2026"},
        {"SELECT general_prov || '|' || general_height || '|' || general_tamsel FROM GENDATA", "2.5|11.64|9.12"},
        {"SELECT compaction_nblow || '|' || compaction_dd FROM COMPACTION ORDER BY rowid LIMIT 1 OFFSET 3",
         "56/5|1.83"},
        {"SELECT swell_etime || '|' || swell_sp1 FROM SWELL ORDER BY rowid LIMIT 1 OFFSET 1", "24|1.000"}};
    for (const auto &s : saved)
        EXPECT_EQ(firstValue(path, QString::fromLatin1(s.query)).trimmed(), s.stored) << s.query;

    // Print Preview: page 1, the Page menu's page 2, Graph's page 3; Print prints all pages, without a printer into
    // the PDF beside the project.
    handClickShown(find<QPushButton>("cmdPreprint"));
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    chooseToolbarEntry(preview, QStringLiteral("mnPage2"));
    clickToolbarKey(preview, QStringLiteral("mn2"));
    if (!hasDefaultPrinter()) {
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Tamsel");
        expectPdfPageShows(pdf, 1, {"1.83"});
        expectPdfPageShows(pdf, 2, {"9.12", "6.67"});
        expectPdfPageShows(pdf, 3, {"66.67"});
    }
    closePreview(preview, &form);
    EXPECT_FALSE(form.hasChanges());

    // Leaving asks when anything was typed (a date counts); Cancel stays.
    typeDay(date, "15", box("txtLocation"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
