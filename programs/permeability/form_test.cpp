// The permeability main form offscreen: layout after load, the Enter chain of the sample boxes, the editor keys
// of both grids, typing both grids and "Calculate", small coefficients on the form, in the tables and on the page,
// saving and reloading, refused saves and a project switch.
#include "programs/permeability/form.h"
#include "programs/permeability/report.h"

#include "frame/form/formbuild.h"
#include "frame/form/helpwindow.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "frame/pages/reporttesting.h"
#include "platform/builtfoldertesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/typingtesting.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

namespace gv {
namespace {

class PermeabilityFormTest : public ProgramFormTest<PermeabilityForm> {
protected:
    PermeabilityFormTest() : ProgramFormTest(QStringLiteral("PERMEA_")) {}
    QString label(const char *name) { return find<QLabel>(name)->text(); }
    void pressCell(ReadingsGrid *g, int row, int col, int dx = 0)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 2 + dx, cell.center().y()));
        settle();
    }
    void showTab(int index)
    {
        find<QTabWidget>("SSTData")->setCurrentIndex(index);
        settle();
    }
};

// A reading stored with Enter shows its Kt at once, before "Calculate". By hand on the fixture's first constant-head
// reading: L 11.65 cm, h 60 cm, Q 120 cm3 in a 10.15 cm sample (80.91 cm2), its time typed 120 s:
// 120 x 11.65 / (80.91 x 60 x 120) = 0.00240 cm/s.
TEST_F(PermeabilityFormTest, AStoredReadingShowsItsKtAtOnce)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QStringLiteral("Follow"));
    QFile::remove(path);
    ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
    open(path);
    showTab(1);
    typeInto("cmdInput", "txtData", 0, kColTime - kColLength, QStringLiteral("120"));
    ReadingsGrid *c = grid("MSHChead");
    ASSERT_EQ(c->textMatrix(1, kColTime), "120");
    EXPECT_NEAR(Val(c->textMatrix(1, kColKt)), 0.00240, 0.000006) << c->textMatrix(1, kColKt).toStdString();
    press("cmdStop");
}

// The fixture's first falling-head temperature 19.5 typed 0.195 (a slip of the point): ut/u20 = 2.2902 x
// 0.9842^0.195 / 0.195^0.1702 = 3.0155, a viscosity no water in a laboratory has (0.5 to 1.8). "Calculate" names it
// with the temperature and leaves the reading's Kt, ut/u20 and K20 empty; a burette typed in mm (6 for 0.6 cm) gives
// 6^2 x pi / 4 = 28.3 cm^2, no burette's, named with its diameter.
TEST_F(PermeabilityFormTest, AViscosityRatioOrBuretteNoTestHasIsNamedWithItsInputAndLeftEmpty)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QStringLiteral("Cold"));
    QFile::remove(path);
    ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
    open(path);
    showTab(2);
    typeInto("cmdInput1", "txtData1", 0, 1, QStringLiteral("0.195"));
    press("cmdStop1");
    ReadingsGrid *f = grid("MSHFhead");
    ASSERT_EQ(f->textMatrix(0, kColTemp), "0.195");
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        "Falling Head, reading 1: Kt, ut/u20 and K20 are left empty because ut/u20 works out as 3.0155, beyond a "
        "viscosity ratio of 0.5 to 1.8 (water at about 3 to 53 degrees C): check Temp. (celsius) 0.195."))
        << boxes.last().text.toStdString();
    for (int c : {kColKt, kColRatio, kColK20})
        EXPECT_EQ(f->textMatrix(0, c), "") << c;
    EXPECT_FALSE(f->textMatrix(1, kColK20).isEmpty());

    typeIntoBox("txtDiaBurette", QStringLiteral("6"));
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        "\"Inside diameter of the burette\" 6 gives an \"Inside cross section area of the burette\" of 28.3 cm^2, "
        "beyond a burette area of 0.03 to 20 cm2 (a bore of 2 to 50 mm): it and Kt and K20 of every falling-head "
        "reading are left empty."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtBurette")->text(), "");
    EXPECT_EQ(f->textMatrix(1, kColK20), "");
    EXPECT_LE(shownRows(boxes.last()), 5);
}

TEST_F(PermeabilityFormTest, NewProjectLayoutAndSeededBoxesAndGrids)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Dam")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nPermeability Test");
    auto *tabs = find<QTabWidget>("SSTData");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Soil Sample Data");
    EXPECT_EQ(tabs->tabText(1), "Data Monitor of Costant Head");
    EXPECT_EQ(tabs->tabText(2), "Data Monitor of Falling Head");
    EXPECT_EQ(tabs->tabText(3), "Database of Files");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box("txtDia"));

    ReadingsGrid *c = grid("MSHChead");
    ReadingsGrid *f = grid("MSHFhead");
    ReadingsGrid *head = grid("MSHFhead1");
    EXPECT_EQ(c->rows(), 11);
    EXPECT_EQ(f->rows(), 8);
    EXPECT_EQ(head->rows(), 3);
    EXPECT_EQ(f->fixedRows(), 0);
    EXPECT_EQ(c->colWidth(0), 400);
    EXPECT_EQ(c->colWidth(8), 942); // (7935 - 400) / 8
    EXPECT_EQ(f->colWidth(3), 942);
    EXPECT_EQ(c->rowHeight(0), 880);
    EXPECT_EQ(c->textMatrix(0, 4), "Discharged\r\n \r\n(cc)");
    EXPECT_EQ(c->textMatrix(0, 1), "Sample\r\nLength\r\n(cm)");
    EXPECT_EQ(head->textMatrix(0, 3), "Head");
    EXPECT_EQ(head->textMatrix(1, 4), "h1     (cm)");
    const GridRange merged = head->mergedRange(0, 3);
    EXPECT_EQ(merged.lastCol, 4);
    EXPECT_EQ(head->mergedRange(0, 5).lastRow, 1);
    EXPECT_EQ(c->textMatrix(10, 0), "10");
    EXPECT_EQ(f->textMatrix(7, 0), "8");
    EXPECT_EQ(c->cellBackColor(10, 8), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(f->cellBackColor(0, 6), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_NE(f->cellBackColor(0, 5), QColor(0xC0, 0xFF, 0xFF));
    // The three-blank seeds are loaded trimmed.
    EXPECT_EQ(c->textMatrix(1, 1), "");
    EXPECT_EQ(f->textMatrix(7, 8), "");
    EXPECT_EQ(box("txtDia")->text(), "");
    EXPECT_EQ(box("txtBurette")->text(), "");
    EXPECT_EQ(label("lblFk20"), "");
    EXPECT_EQ(label("lblAvgkt"), kAverageKtCaption);
    EXPECT_EQ(label("Label32"), kAverageK20Caption);
    EXPECT_TRUE(find<QPushButton>("cmdPrint")->isHidden());

    // Nothing was entered yet: a press in a grid leaves the editor hidden.
    showTab(1);
    pressCell(c, 2, 2);
    EXPECT_TRUE(box("txtData")->isHidden());
}

TEST_F(PermeabilityFormTest, EnterWalksTheSixTypedBoxesAndComputesTheDerivedOnes)
{
    open(makeProject(QStringLiteral("E1"), QStringLiteral("Chain")));
    box("txtDia")->setFocus();
    const struct {
        const char *box, *value, *next;
    } walk[] = {{"txtDia", "10", "txtHeight"},       {"txtHeight", "11.7", "txtIWSP"}, {"txtIWSP", "2215.4", "txtFWSP"},
                {"txtFWSP", "512.6", "txtWcontent"}, {"txtWcontent", "18.4", "txtGs"}, {"txtGs", "2.67", "txtDia"}};
    for (const auto &w : walk) {
        ASSERT_EQ(QApplication::focusWidget(), box(w.box)) << w.box;
        enter(box(w.box), QString::fromLatin1(w.value));
        EXPECT_EQ(QApplication::focusWidget(), box(w.next)) << w.box;
        EXPECT_EQ(box(w.box)->text(), w.value); // the box never receives the Enter
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // 78.5 x 11.7 = 918.45; 1702.8 / 918.45 = 1.8540; 1.854 / 1.184 = 1.5659; 2.67 / 1.566 - 1 = 0.7050.
    EXPECT_EQ(box("txtArea")->text(), "78.500");
    EXPECT_EQ(box("txtVolume")->text(), "918.450");
    EXPECT_EQ(box("txtWSC")->text(), "1702.8");
    EXPECT_EQ(box("txtWU")->text(), "1.854");
    EXPECT_EQ(box("txtDUW")->text(), "1.566");
    EXPECT_EQ(box("txte")->text(), "0.705");

    // A height of 0 is named; the volume and what reads it are emptied, the focus moves on.
    box("txtHeight")->setFocus(Qt::TabFocusReason); // arriving by Tab selects the box's text
    enter(box("txtHeight"), QStringLiteral("0"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Height is 0: it must be above 0.");
    EXPECT_EQ(box("txtVolume")->text(), "");
    EXPECT_EQ(box("txtWU")->text(), "");
    EXPECT_EQ(box("txte")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), box("txtIWSP"));
    // A key other than Enter neither computes nor moves; the box takes at most ten characters.
    QTest::keyClicks(box("txtIWSP"), QStringLiteral("123456789012"));
    EXPECT_EQ(box("txtIWSP")->text().size(), 10);
    EXPECT_EQ(QApplication::focusWidget(), box("txtIWSP"));
}

// The pan tared on the balance and all the soil put into the cell: an initial mass of 1800 and a final mass of 0,
// typed with Enter, give what the pan weighed in with gives (2112.6 and 312.6), and "Calculate" names neither mass.
// By hand: mass of soil 1800; volume 78.5 x 11.7 = 918.45; wet density 1800 / 918.45 = 1.9598; dry density
// 1.960 / 1.184 = 1.6554; void ratio 2.67 / 1.655 - 1 = 0.6133.
TEST_F(PermeabilityFormTest, AFinalMassOfZeroOnATaredPanGivesTheResultsOfTheUntaredPan)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Tared")));
    box("txtDia")->setFocus();
    for (const auto &[name, value] : {std::pair{"txtDia", "10"},
                                      {"txtHeight", "11.7"},
                                      {"txtIWSP", "1800"},
                                      {"txtFWSP", "0"},
                                      {"txtWcontent", "18.4"},
                                      {"txtGs", "2.67"}})
        enter(box(name), QString::fromLatin1(value));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    for (const bool tared : {true, false}) {
        SCOPED_TRACE(tared ? "tared" : "untared");
        if (!tared) {
            typeIntoBox("txtIWSP", QStringLiteral("2112.6"));
            typeIntoBox("txtFWSP", QStringLiteral("312.6"));
        }
        EXPECT_EQ(box("txtWSC")->text(), "1800");
        EXPECT_EQ(box("txtWU")->text(), "1.960");
        EXPECT_EQ(box("txtDUW")->text(), "1.655");
        EXPECT_EQ(box("txte")->text(), "0.613");
        handPress("cmdCal");
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains(QStringLiteral("Mass"))) << b.text.toStdString();
        EXPECT_EQ(box("txtWSC")->text(), "1800");
    }
}

TEST_F(PermeabilityFormTest, EditorKeysOfBothGridsWithTheirStartAndParkCells)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    struct Step {
        Qt::Key key;
        QPoint to;
    };
    const struct {
        int tab;
        const char *grid, *editor, *input, *stop;
        QPoint start, park;
        std::vector<Step> steps;
    } grids[] = {
        {1,
         "MSHChead",
         "txtData",
         "cmdInput",
         "cmdStop",
         {1, 1},
         {1, 0},
         {{Qt::Key_Up, {1, 1}},
          {Qt::Key_Left, {1, 1}},
          {Qt::Key_Right, {1, 2}},
          {Qt::Key_Right, {1, 3}},
          {Qt::Key_Right, {1, 4}},
          {Qt::Key_Right, {1, 5}},
          {Qt::Key_Right, {2, 1}},
          {Qt::Key_Down, {3, 1}},
          {Qt::Key_Left, {3, 1}},
          {Qt::Key_Up, {2, 1}}}},
        {2,
         "MSHFhead",
         "txtData1",
         "cmdInput1",
         "cmdStop1",
         {0, 1},
         {2, 1},
         {{Qt::Key_Up, {0, 1}},
          {Qt::Key_Down, {1, 1}},
          {Qt::Key_Up, {0, 1}},
          {Qt::Key_Right, {0, 2}},
          {Qt::Key_Left, {0, 1}}}},
    };
    for (const auto &g : grids) {
        showTab(g.tab);
        ReadingsGrid *grid = this->grid(g.grid);
        QLineEdit *editor = box(g.editor);
        press(g.input);
        ASSERT_FALSE(editor->isHidden()) << g.grid;
        ASSERT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(cellOf(grid), g.start) << g.grid;
        for (const Step &s : g.steps) {
            QTest::keyClick(editor, s.key);
            EXPECT_EQ(cellOf(grid), s.to) << g.grid << " key " << s.key;
        }
        // The last row: Down stays; Right walks to column 5 and stays there, reloading the cell's text.
        const int last = grid->rows() - 1;
        grid->setCurrentCell(last, 4);
        editor->setText(grid->text());
        QTest::keyClick(editor, Qt::Key_Down);
        EXPECT_EQ(cellOf(grid), QPoint(last, 4));
        QTest::keyClick(editor, Qt::Key_Right);
        enter(editor, QStringLiteral("  60 "));
        EXPECT_EQ(grid->textMatrix(last, 5), "60");
        EXPECT_EQ(cellOf(grid), QPoint(last, 5)); // Enter stays on its cell
        QTest::keyClicks(editor, QStringLiteral("99"));
        QTest::keyClick(editor, Qt::Key_Right);
        EXPECT_EQ(cellOf(grid), QPoint(last, 5));
        EXPECT_EQ(grid->textMatrix(last, 5), "99"); // an arrow stores what was typed, as Tab does
        EXPECT_EQ(editor->text(), "99");
        // A result cell made current by a press: Right stays and reloads, Left steps one column.
        grid->setCurrentCell(last, 7);
        editor->setText(QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Right);
        EXPECT_EQ(cellOf(grid), QPoint(last, 7));
        EXPECT_EQ(editor->text(), "");
        QTest::keyClick(editor, Qt::Key_Left);
        EXPECT_EQ(cellOf(grid), QPoint(last, 6));
        // The mouse band runs across five widths of the current cell: inside column 5's left part the editor
        // follows; on a result column the editor stays and the current cell with it.
        const QRect overResult = editor->geometry();
        pressCell(grid, 1, 2);
        EXPECT_EQ(cellOf(grid), QPoint(1, 2));
        EXPECT_NE(editor->geometry(), overResult);
        const QRect before = editor->geometry();
        pressCell(grid, 1, 7);
        EXPECT_EQ(cellOf(grid), QPoint(1, 2));
        EXPECT_EQ(editor->geometry(), before);

        press(g.stop);
        EXPECT_TRUE(editor->isHidden());
        EXPECT_EQ(cellOf(grid), g.park) << g.grid;
    }
}

TEST_F(PermeabilityFormTest, BothGridsTypedCalculatedSavedAndReloaded)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("Dam"));
    open(path);
    box("txtProject")->setText(QStringLiteral("O'Neil's dam"));
    box("txtDia")->setFocus();
    enter(box("txtDia"), QStringLiteral("10"));
    enter(box("txtHeight"), QStringLiteral("10"));
    EXPECT_EQ(box("txtArea")->text(), "78.500");

    showTab(1);
    press("cmdInput");
    QLineEdit *ce = box("txtData");
    // L 10, T 25, h 50, Q 100, t 60: Kt 0.00425, ratio 0.8893, K20 0.00378; the tenth reading doubles Q.
    for (int r = 1; r <= 10; ++r) {
        const QStringList row{"10", "25", "50", r == 10 ? "200" : "100", "60"};
        for (const QString &v : row) {
            enter(ce, v);
            QTest::keyClick(ce, Qt::Key_Right);
        }
    }
    press("cmdStop");

    showTab(2);
    enter(box("txtDiaBurette"), QStringLiteral("0.5"));
    press("cmdInput1");
    QLineEdit *fe = box("txtData1");
    // a 0.19635, shown and worked as 0.196 so the page can be reworked, L 10, t 600, A 78.5, h0 100, h1 50:
    // Kt = 0.196 x 10 / (600 x 78.5) x ln 2 = 2.8844E-5, K20 = 1.0002 x Kt = 2.8850E-5.
    for (int r = 0; r < 8; ++r) {
        const QStringList row{"10", "20", "100", "50", "600"};
        for (const QString &v : row) {
            enter(fe, v);
            QTest::keyClick(fe, Qt::Key_Right);
        }
    }
    press("cmdStop1");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    ReadingsGrid *c = grid("MSHChead");
    ReadingsGrid *f = grid("MSHFhead");
    EXPECT_EQ(c->textMatrix(1, 6), "0.00425");
    EXPECT_EQ(c->textMatrix(1, 7), "0.8893");
    EXPECT_EQ(c->textMatrix(1, 8), "0.00378");
    EXPECT_EQ(c->textMatrix(10, 6), "0.00849"); // 0.0084926
    // Unrounded: (9 x 0.0042463 + 0.0084926) / 10 = 0.0046709; (9 x 0.0037762 + 0.0075524) / 10 = 0.0041538.
    EXPECT_EQ(label("lblKt"), "0.00467");
    EXPECT_EQ(label("lblK20"), "0.00415");
    EXPECT_EQ(box("txtBurette")->text(), "0.196");
    EXPECT_EQ(f->textMatrix(7, 6), "2.88E-05");
    EXPECT_EQ(label("lblFkt"), "2.88E-05");
    EXPECT_EQ(label("lblFk20"), "2.89E-05");

    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(box("txtProject")->text(), "O'Neil's dam");
    EXPECT_EQ(box("txtVolume")->text(), "785.000");
    EXPECT_EQ(c->textMatrix(10, 4), "200");
    EXPECT_EQ(c->textMatrix(10, 8), "0.00755");
    EXPECT_EQ(f->textMatrix(7, 5), "600");
    EXPECT_EQ(label("lblKt"), "0.00467");
    EXPECT_EQ(label("lblFk20"), "2.89E-05");
    EXPECT_EQ(box("txtDiaBurette")->text(), "0.5");
    // A new diameter left by Tab shows the K it gives at once: 100 x 10 / (314 x 50 x 60) = 0.00106.
    showTab(0);
    typeIntoBox("txtDia", QStringLiteral("20"));
    EXPECT_EQ(box("txtArea")->text(), "314.000");
    EXPECT_EQ(c->textMatrix(1, 6), "0.00106");

    // Another project: nothing of this one stays, and entry ended.
    showTab(1);
    press("cmdInput");
    open(makeProject(QStringLiteral("D2"), QStringLiteral("Other")));
    EXPECT_TRUE(box("txtData")->isHidden());
    EXPECT_FALSE(form.entryFlags().EditActive);
    EXPECT_EQ(c->textMatrix(10, 8), "");
    EXPECT_EQ(box("txtArea")->text(), "");
    EXPECT_EQ(label("lblKt"), "");
    EXPECT_EQ(box("txtProject")->text(), "Other");
}

// Values typed with outer blanks, into sample boxes and a reading, are saved without them: the file holds what a form
// opened on it shows and saves again.
TEST_F(PermeabilityFormTest, ValuesTypedWithOuterBlanksAreSavedWithoutThem)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Dam"));
    open(path);
    typeIntoBox("txtDia", QStringLiteral(" 10 "));
    typeIntoBox("txtGs", QStringLiteral(" 2.65 "));
    showTab(1);
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral(" 25.5 "));
    handPress("cmdStop");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const struct {
        const char *query, *stored;
    } cases[] = {{"SELECT sdata_dia FROM SDATA", "10"},
                 {"SELECT sdata_gs FROM SDATA", "2.65"},
                 {"SELECT constanth_length FROM CONSTANTH WHERE constanth_ID = ' 1'", "25.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(firstValue(path, QString::fromLatin1(c.query)), QString::fromLatin1(c.stored)) << c.query;
}

TEST_F(PermeabilityFormTest, SmallCoefficientsKeepThreeFiguresOnTheFormInTheTablesAndOnThePage)
{
    const QString path = makeProject(QStringLiteral("S1"), QStringLiteral("Clay"));
    open(path);
    ReadingsGrid *c = grid("MSHChead");
    ReadingsGrid *f = grid("MSHFhead");
    const auto reading = [](ReadingsGrid *g, int row, const QStringList &inputs) {
        for (int i = 0; i < inputs.size(); ++i)
            g->setTextMatrix(row, 1 + i, inputs[i]);
    };
    // 11.28665^2 x 3.14 / 4 = 99.99995: an area of 100.000.
    box("txtDia")->setText(QStringLiteral("11.28665"));
    box("txtHeight")->setText(QStringLiteral("10"));
    box("txtDiaBurette")->setText(QStringLiteral("0.4"));
    // Constant head, L 10, T 25 (ratio 0.8893), h 100, t 1000 over A 100: Kt = Q x 1E-6, K20 = 0.8893 x Kt.
    reading(c, 1, {"10", "25", "100", "1234", "1000"}); // 1.234E-3; K20 1.0974E-3
    reading(c, 2, {"10", "25", "100", "567", "1000"});  // 5.67E-4 ("0.00057"); K20 5.0423E-4
    // 8.72E-7 ("0.00000"); K20 7.7547E-7, three decades under the others': named and not averaged.
    reading(c, 3, {"10", "25", "100", "0.872", "1000"});
    reading(c, 4, {"10", "25", "100", "0", "1000"}); // Kt 0: named, not averaged
    // Falling head, a = 0.16 pi / 4 = 0.1256637 (shown and worked as 0.126), L 10, T 20, t 100, A 100, h0 100,
    // h1 50: Kt = 0.126 x 10 / (100 x 100) x ln 2 = 8.7337E-5; K20 = 1.0002 x Kt = 8.7354E-5.
    reading(f, 0, {"10", "20", "100", "50", "100"});
    reading(f, 1, {"10", "20", "80", "80", "100"}); // h0 = h1: refused, named, not averaged
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(
        boxes.last().text.toStdString(),
        "Constant Head, reading 4: Kt is 0 because its Discharged (cc) is 0; the reading is left out of the averages.\n"
        "Constant Head, reading 3: K20 7.75E-07 cm/s lies over 3 times off the other readings' 8.01E-04: check Sample "
        "Length (cm) 10, Temp. (celsius) 25, Head (cm) 100, Discharged (cc) 0.872 and Time (sec) 1000. It is left out "
        "of the averages.\n"
        "Falling Head reading 2, Head h1 (cm) (80) must be below Falling Head reading 2, Head ho (cm) (80).\n"
        "Falling Head, reading 2: Kt and K20 are left empty because the head h1 is not below ho.");

    // The texts, each with its hand value: (1.234E-3 + 5.67E-4) / 2 = 9.005E-4, K20 0.8893 x that = 8.00815E-4;
    // the falling-head averages are its one counted reading.
    const struct {
        ReadingsGrid *grid;
        int row, col;
        const char *text;
        const char *column; // the saved table's column
    } cells[] = {
        {c, 1, kColKt, "0.00123", "constanth_kt"},   {c, 1, kColK20, "0.00110", "constanth_k20"},
        {c, 2, kColKt, "5.67E-04", "constanth_kt"},  {c, 2, kColK20, "5.04E-04", "constanth_k20"},
        {c, 3, kColKt, "8.72E-07", "constanth_kt"},  {c, 3, kColK20, "7.75E-07", "constanth_k20"},
        {c, 4, kColKt, "0.00E+00", "constanth_kt"},  {f, 0, kColKt, "8.73E-05", "fallingh_kt"},
        {f, 0, kColK20, "8.74E-05", "fallingh_k20"}, {f, 1, kColKt, "", "fallingh_kt"},
    };
    const struct {
        const char *label, *text, *column;
    } averages[] = {{"lblKt", "9.01E-04", "sdata_ktc"},
                    {"lblK20", "8.01E-04", "sdata_k20c"},
                    {"lblFkt", "8.73E-05", "sdata_ktf"},
                    {"lblFk20", "8.74E-05", "sdata_k20f"}};
    const auto checkShown = [&](const char *when) {
        for (const auto &x : cells)
            EXPECT_EQ(x.grid->textMatrix(x.row, x.col), x.text) << when << " " << x.column << " " << x.row;
        for (const auto &a : averages) {
            QLabel *l = find<QLabel>(a.label);
            EXPECT_EQ(l->text(), a.text) << when << " " << a.label;
            // The scientific text is wider than the fixed one; it still shows whole in its label.
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << a.label;
        }
        EXPECT_EQ(box("txtBurette")->text(), "0.126") << when;
    };
    checkShown("calculated");

    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    Database &db = form.projectConnection();
    for (const auto &x : cells) {
        const bool constant = x.grid == c;
        const auto rows = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                       .arg(QString::fromLatin1(x.column), constant ? "CONSTANTH" : "FALLINGH",
                                            constant ? "constanth_ID" : "fallingh_ID"),
                                   {QStringLiteral(" %1").arg(constant ? x.row : x.row + 1)});
        ASSERT_TRUE(rows && rows->values.size() == 1) << x.column;
        EXPECT_EQ(rows->values[0][0], x.text) << x.column << " " << x.row;
    }
    for (const auto &a : averages)
        EXPECT_EQ(db.query(QStringLiteral("SELECT %1 FROM SDATA").arg(QString::fromLatin1(a.column)))->values[0][0],
                  a.text)
            << a.column;

    // Reopened, the program shows the same texts; the recorded page prints them.
    open(path);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    checkShown("reopened");
    RecordingSurface page;
    page.setFontName(QStringLiteral("DilleniaUPC"));
    DrawPermeabilityReportBody(page, form.reportData(), false);
    for (const char *text :
         {"0.00123", "0.00110", "5.67E-04", "5.04E-04", "8.72E-07", "7.75E-07", "9.01E-04", "8.01E-04", "0.126"})
        EXPECT_EQ(reporttest::countText(page, QString::fromLatin1(text), 0), 1) << text;
    EXPECT_EQ(reporttest::countText(page, QStringLiteral("8.73E-05"), 0), 2) << "falling Kt and its average";
    EXPECT_EQ(reporttest::countText(page, QStringLiteral("8.74E-05"), 0), 2) << "falling K20 and its average";
}

TEST_F(PermeabilityFormTest, FailingReadingsAndARefusedSaveAreNamed)
{
    open(makeProject(QStringLiteral("R1"), QStringLiteral("Refuse")));
    ReadingsGrid *c = grid("MSHChead");
    ReadingsGrid *f = grid("MSHFhead");
    const QStringList reading{"10", "25", "50", "100", "60"};
    for (int i = 0; i < 5; ++i) {
        c->setTextMatrix(1, 1 + i, reading[i]);
        f->setTextMatrix(0, 1 + i, reading[i]);
    }
    box("txtDia")->setText(QStringLiteral("10")); // an area of 78.500
    box("txtHeight")->setText(QStringLiteral("10"));
    find<QLabel>("lblFkt")->setText(QStringLiteral("0.123456")); // an old average
    c->setTextMatrix(2, 2, QStringLiteral("25"));                // a reading with only a temperature
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 2);
    // One box names each blank input of reading 2 by its column heading, then the reading left empty.
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Constant Head reading 2, Sample Length (cm) is blank.\n"
              "Constant Head reading 2, Head (cm) is blank.\n"
              "Constant Head reading 2, Discharged (cc) is blank.\n"
              "Constant Head reading 2, Time (sec) is blank.\n"
              "Constant Head, reading 2: Kt and K20 are left empty because an input is blank or no number.");
    EXPECT_EQ(boxes.last().text, kBuretteMessage);
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_EQ(c->textMatrix(1, 6), "0.00425");
    EXPECT_EQ(c->textMatrix(2, 6), "");
    EXPECT_EQ(label("lblKt"), "0.00425");
    EXPECT_EQ(label("lblFkt"), "");

    // A statement the database refuses: nothing is written and the box names what it was writing.
    ASSERT_TRUE(form.projectConnection().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CONSTANTH BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    box("txtProject")->setText(QStringLiteral("changed"));
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
    EXPECT_TRUE(boxes.last().text.contains("refused")) << boxes.last().text.toStdString();
    EXPECT_EQ(readHeader(form.projectConnection())->value(QStringLiteral("project_name")), "Refuse");
}

// A falling-head time typed as 1E300: Kt = 0.196 x 10 / (1E300 x 78.5) x ln 2 = 1.73E-302, past the two-digit
// exponent the Kt column shows, so the reading is left empty and the message names the time with the other inputs of
// the coefficient.
TEST_F(PermeabilityFormTest, AFallingHeadTimeBeyondWhatTheColumnShowsIsNamed)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Time")));
    ReadingsGrid *f = grid("MSHFhead");
    typeIntoBox("txtDia", QStringLiteral("10")); // an area of 78.500
    typeIntoBox("txtHeight", QStringLiteral("10"));
    showTab(2);
    typeIntoBox("txtDiaBurette", QStringLiteral("0.5"));
    handPress("cmdInput1");
    QLineEdit *fe = box("txtData1");
    for (const char *v : {"10", "20", "100", "50", "1E300"}) {
        enter(fe, QString::fromLatin1(v));
        QTest::keyClick(fe, Qt::Key_Right);
    }
    handPress("cmdStop1");
    ASSERT_EQ(f->textMatrix(0, kColTime), "1E300");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Falling Head, reading 1: Kt and K20 are left empty because Kt works out as 1.73E-302, beyond "
              "the two-digit exponent its column shows: check Sample Length (cm) 10, Head ho (cm) 100, Head h1 (cm) "
              "50 and Time (sec) 1E300.");
    EXPECT_EQ(f->textMatrix(0, kColKt), "");
    EXPECT_EQ(f->textMatrix(0, kColK20), "");
    EXPECT_EQ(label("lblFkt"), "");
}

// The derived sample boxes are worked out, never typed: the diameter and height left with Tab give the area and
// volume at once, Tab passes them by, typing into them changes nothing, and Calculate reads the area they give.
TEST_F(PermeabilityFormTest, DiameterAndHeightLeftWithTabGiveTheAreaCalculateReads)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Tab")));
    typeIntoBox("txtDia", QStringLiteral("10"));
    typeIntoBox("txtHeight", QStringLiteral("10"));
    // 10^2 x 3.14 / 4 = 78.5; 78.5 x 10 = 785.
    EXPECT_EQ(box("txtArea")->text(), "78.500");
    EXPECT_EQ(box("txtVolume")->text(), "785.000");
    EXPECT_EQ(QApplication::focusWidget(), box("txtIWSP"));
    QLineEdit *area = box("txtArea");
    handClick(area);
    EXPECT_TRUE(area->hasFocus()); // to be copied, not typed over
    QTest::keyClicks(area, QStringLiteral("50"));
    EXPECT_EQ(area->text(), "78.500");

    showTab(1);
    press("cmdInput");
    QLineEdit *ce = box("txtData");
    for (int r = 0; r < 2; ++r)
        for (const char *v : {"10", "25", "50", "100", "60"}) {
            enter(ce, QString::fromLatin1(v));
            QTest::keyClick(ce, Qt::Key_Right);
        }
    press("cmdStop");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Kt = 10 x 100 / (60 x 50 x 78.5) = 0.0042463; K20 = 0.8893 x Kt = 0.0037762.
    for (int row : {1, 2}) {
        EXPECT_EQ(grid("MSHChead")->textMatrix(row, kColKt), "0.00425") << row;
        EXPECT_EQ(grid("MSHChead")->textMatrix(row, kColK20), "0.00378") << row;
    }
}

// Slips typed into the fixture (Diameter 10.15, Height 11.65, soil 2215.4 - 512.6 = 1702.8 g; constant-head reading
// 1: length 11.65, head 60, discharge 120, time 60), each followed by "Calculate", which says in one box what each
// gave, naming the input typed:
// - a Diameter of 1.015: an area of 1.015^2 x 3.14 / 4 = 0.809 cm^2, no specimen's (1 to 1000 cm^2): it is left
//   empty with the volume, the densities and the void ratio, and the readings of both tests are left without it;
// - a Diameter of 1E-300: an area of 0.000, named the same way;
// - a Diameter of 1524 (x100): an area of 1524^2 x 3.14 / 4 = 1823222.16 cm^2, named the same way;
// - a reading's length of 1E300: Kt = 1E300 x 120 / (60 x 60 x 80.873) = 4.1216887E+296, named in 15 characters.
TEST_F(PermeabilityFormTest, ASlipIsNamedOnceWithItsValueAndADensityNoSoilHasIsLeftEmpty)
{
    const struct {
        const char *box; // the box typed into; none: constant-head reading 1's length
        const char *typed;
        const char *said;
    } slips[] = {
        {"txtDia", "1.015",
         "\"Area\" would be 0.809 cm^2, beyond an area of a specimen of 1 to 1000 cm2: check Diameter 1.015. It and "
         "what follows are left empty.\n"
         "Kt and K20 of Constant Head readings 1-10 and Falling Head readings 1-8 are left empty without an Area."},
        {"txtDia", "1E-300",
         "\"Area\" would be 0 cm^2, beyond an area of a specimen of 1 to 1000 cm2: check Diameter 1E-300. It and "
         "what follows are left empty.\n"
         "Kt and K20 of Constant Head readings 1-10 and Falling Head readings 1-8 are left empty without an Area."},
        {"txtDia", "1524",
         "\"Area\" would be 1823222.16 cm^2, beyond an area of a specimen of 1 to 1000 cm2: check Diameter 1524. It "
         "and what follows are left empty.\n"
         "Kt and K20 of Constant Head readings 1-10 and Falling Head readings 1-8 are left empty without an Area."},
        {nullptr, "1E300",
         "Constant Head, reading 1: Kt and K20 are left empty because Kt works out as 4.12168874E+296, wider "
         "than the 10 characters its column holds: check Sample Length (cm) 1E300, Head (cm) 60, Discharged (cc) 120 "
         "and Time (sec) 60."},
    };
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QStringLiteral("S"));
        QFile::remove(path);
        ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
        open(path);
        if (slip.box) {
            typeIntoBox(slip.box, QString::fromLatin1(slip.typed));
        } else {
            showTab(1);
            press("cmdInput");
            enter(box("txtData"), QString::fromLatin1(slip.typed));
            press("cmdStop");
            ASSERT_EQ(grid("MSHChead")->textMatrix(1, kColLength), QString::fromLatin1(slip.typed));
        }
        boxes.clear();
        press("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text.toStdString(), slip.said);
        EXPECT_LE(shownRows(boxes.last()), 5);
        if (slip.box) {
            for (const char *result : {"txtWU", "txtDUW", "txte"})
                EXPECT_EQ(box(result)->text(), "") << result;
        }
    }
}

// The fixture's falling-head reading 1 (ho 95 cm) with h1 typed 540 for 54: "Calculate" names it. The water content
// changed then (it gives the dry density and the void ratio, never a coefficient) and "Calculate" pressed again says
// nothing of h1 again; a change of the reading's own cells (h1 typed 541) has it said again.
TEST_F(PermeabilityFormTest, AReadingsWarningComesAgainOnlyAfterAChangeOfItsOwnCells)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QStringLiteral("H1"));
    QFile::remove(path);
    ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
    open(path);
    showTab(2);
    typeInto("cmdInput1", "txtData1", 0, 3, QStringLiteral("540"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    EXPECT_TRUE(anySays(QStringLiteral("540"))) << (boxes.count() ? boxes.last().text.toStdString() : "none");
    EXPECT_TRUE(anySays(QStringLiteral("Falling Head, reading 1: Kt and K20 are left empty because the head h1 is "
                                       "not below ho.")));

    showTab(0);
    typeIntoBox("txtWcontent", QStringLiteral("31"));
    boxes.clear();
    handPress("cmdCal");
    EXPECT_FALSE(anySays(QStringLiteral("h1"))) << boxes.last().text.toStdString();

    showTab(2);
    typeInto("cmdInput1", "txtData1", 0, 3, QStringLiteral("541"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    EXPECT_TRUE(anySays(QStringLiteral("541"))) << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// The fixture's constant-head readings 1-4 with their times typed 0.001 s for 60-90 (seconds taken for minutes, say):
// an area of 3.14 x 10.15^2 / 4 = 80.873 cm^2, and reading 1's Kt = 11.65 x 120 / (0.001 x 60 x 80.873) =
// 288.10604 cm/s, readings 2-4 290.3 to 293.9 cm/s, were shown with no word, though no soil passes water that fast.
// One line names the four readings and the bounds they lie beyond; they are left empty and the average takes the six
// others.
TEST_F(PermeabilityFormTest, CoefficientsBeyondAnySoilOfManyReadingsAreNamedInOneLine)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QStringLiteral("K"));
    ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(box("txtArea")->text(), "80.873");
    showTab(1);
    const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHChead"));
    ASSERT_NE(entry, nullptr);
    ReadingsGrid *c = grid("MSHChead");
    QStringList ratios; // worked from the temperature alone, which the time does not change
    for (int r = 1; r <= 4; ++r)
        ratios << c->textMatrix(r, kColRatio);
    for (int r = 1; r <= 4; ++r)
        ASSERT_EQ(typeIntoCell(form, *entry, r, kColTime, QStringLiteral("0.001")), QString()) << r;
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Constant Head readings 1-4: Kt and K20 beyond 1E-12 to 10 cm/s are left empty.");
    for (int r = 1; r <= 4; ++r) {
        for (int col : {kColKt, kColK20})
            EXPECT_EQ(c->textMatrix(r, col), "") << r << ", " << col;
        EXPECT_FALSE(ratios[r - 1].isEmpty());
        EXPECT_EQ(c->textMatrix(r, kColRatio), ratios[r - 1]) << r;
    }
    EXPECT_FALSE(c->textMatrix(5, kColKt).isEmpty());
    EXPECT_FALSE(label("lblKt").isEmpty());
}

// The chain of the worked example with its Specific Gravity, Gs typed 0.0267 for 2.67: a void ratio of
// 0.0267 / 1.566 - 1 = -0.983, which no soil has, was shown without a word. "Calculate" names it once with the
// specific gravity typed and leaves it empty; the densities stand.
TEST_F(PermeabilityFormTest, ASpecificGravityThatGivesNoVoidRatioOfSoilIsNamedAndLeftEmpty)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Gravity")));
    box("txtDia")->setFocus();
    for (const auto &[name, value] : {std::pair{"txtDia", "10"},
                                      {"txtHeight", "11.7"},
                                      {"txtIWSP", "2215.4"},
                                      {"txtFWSP", "512.6"},
                                      {"txtWcontent", "18.4"},
                                      {"txtGs", "2.67"}})
        enter(box(name), QString::fromLatin1(value));
    ASSERT_EQ(box("txte")->text(), "0.705");
    boxes.clear();
    typeIntoBox("txtGs", QStringLiteral("0.0267"));
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    // A specific gravity of 0.0267 is none a soil's solids have (peat's about 1.4, iron-rich soils' up to 3.5): the
    // box itself is named as typed.
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Specific Gravity, Gs\" 0.0267 is beyond a specific gravity of soil solids of 1.2 to 4.0: it and what "
              "is worked from it are left empty.");
    EXPECT_EQ(box("txte")->text(), "");
    EXPECT_EQ(box("txtDUW")->text(), "1.566");
}

// The help page of the program folder says once how the burette's area is shown and used: to three significant
// figures, as the form shows it and works the falling-head coefficients from it.
TEST(PermeabilityHelp, TheBuretteAreaIsDescribedOnceAsTheProgramShowsIt)
{
    ASSERT_TRUE(builtProgramFolderKnown());
    const QString folder = qEnvironmentVariable("GV_PROGRAM_FOLDER") + u'/';
    QPointer<HelpWindow> help;
    showHelpWindow(help, QStringLiteral("Help"), helpPagePath(folder, QStringLiteral("S08")), nullptr);
    ASSERT_TRUE(help);
    const QString text = help->findChild<QTextBrowser *>()->toPlainText().simplified();
    QStringList aboutTheArea;
    for (const QString &sentence : text.split(QRegularExpression(QStringLiteral("[.;] "))))
        if (sentence.contains(QStringLiteral("burette"), Qt::CaseInsensitive) &&
            sentence.contains(QStringLiteral("area"), Qt::CaseInsensitive) &&
            (sentence.contains(QStringLiteral("decimal")) || sentence.contains(QStringLiteral("figures")) ||
             sentence.contains(QStringLiteral("rounded"))))
            aboutTheArea << sentence;
    ASSERT_EQ(aboutTheArea.size(), 1) << aboutTheArea.join(u'|').toStdString();
    EXPECT_TRUE(aboutTheArea[0].contains(QStringLiteral("three significant figures"))) << aboutTheArea[0].toStdString();
    delete help;
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// A sample 10 cm across and 10 cm high: area 10^2 x 3.14 / 4 = 78.500 cm^2, volume 785.000 cm^3; masses 2215.4 and
// 512.6 g: soil 1702.8 g, wet density 1702.8 / 785 = 2.169; w 15 %: dry density 2.169 / 1.15 = 1.886; Gs 2.67:
// e = 2.67 / 1.886 - 1 = 0.416, its voids 0.15 x 2.67 / 0.416 = 96 % full. Constant head L 10, T 25, h 50, Q 100, t 60:
// Kt = 10 x 100 / (60 x 50 x 78.5) = 0.0042463; ut/u20 = 2.2902 x 0.9842^25 / 25^0.1702 = 2.2902 x 0.67152 / 1.72946 =
// 0.8893; K20 0.0037762. A third reading of Q 200 doubles Kt (0.0084926): averages (2 x 0.0042463 + 0.0084926) / 3 =
// 0.0056617 and 0.0050349. Falling head, burette 0.5 cm: a = pi x 0.25 / 4 = 0.19635, shown and used as 0.196; L 10, T
// 20, h0 100, h1 50, t 600: Kt = 0.196 x 10 / (600 x 78.5) x ln 2 = 2.8844E-05, ut/u20 = 2.2902 x 0.72724 / 1.66514
// = 1.0002, K20 = 2.8851E-05.
TEST_F(PermeabilityFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto key = [](QWidget *w, Qt::Key k) { QTest::keyClick(w, k); };

    // Soil sample data, 1 and 2: the caret starts in Diameter; Enter goes on through the six white boxes and back,
    // each filling the shaded boxes that depend on it (the new project's blanks give way to the first character).
    EXPECT_EQ(focused(), box("txtDia"));
    const struct {
        const char *box, *value, *next;
        QList<QPair<const char *, const char *>> filled;
    } walk[] = {{"txtDia", "10", "txtHeight", {}},
                {"txtHeight", "10", "txtIWSP", {{"txtArea", "78.500"}, {"txtVolume", "785.000"}}},
                {"txtIWSP", "2215.4", "txtFWSP", {}},
                {"txtFWSP", "512.6", "txtWcontent", {{"txtWSC", "1702.8"}, {"txtWU", "2.169"}}},
                {"txtWcontent", "15", "txtGs", {{"txtDUW", "1.886"}}},
                {"txtGs", "2.67", "txtDia", {{"txte", "0.416"}}}};
    for (const auto &w : walk) {
        ASSERT_EQ(focused(), box(w.box)) << w.box;
        enter(box(w.box), QString::fromLatin1(w.value));
        EXPECT_EQ(box(w.box)->text(), QString::fromLatin1(w.value));
        EXPECT_EQ(focused(), box(w.next)) << w.box;
        for (const auto &[name, value] : w.filled)
            EXPECT_EQ(box(name)->text(), QString::fromLatin1(value)) << name;
    }
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    // 3 and 5: a box out of its range, or a density no soil has, is named; what needs it is left empty.
    const struct {
        const char *box, *wrong, *right, *named;
        QList<const char *> emptied;
    } refused[] = {{"txtHeight", "-10", "10", "Height is -10: it must be above 0.", {"txtVolume", "txtWU", "txte"}},
                   {"txtFWSP", "2300", "512.6", "Final Mass", {"txtWSC", "txtWU", "txtDUW", "txte"}},
                   {"txtIWSP", "3200", "2215.4", "3.0", {"txtWU", "txtDUW", "txte"}}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.named);
        boxes.clear();
        typeIntoBox(r.box, QString::fromLatin1(r.wrong));
        handPress("cmdCal");
        EXPECT_TRUE(lastSays(QString::fromLatin1(r.named))) << lastSaid();
        for (const char *name : r.emptied)
            EXPECT_EQ(box(name)->text(), QString()) << name;
        EXPECT_EQ(box("txtArea")->text(), QStringLiteral("78.500"));
        typeIntoBox(r.box, QString::fromLatin1(r.right));
        EXPECT_EQ(box("txte")->text(), QStringLiteral("0.416"));
    }
    // 6: a character past the 10 a box keeps is refused with a note naming it; the text already there stays whole.
    expectBoxEndKeeps("txtDia", ".0000000000", "10.0000000", "Diameter: at most 10 characters");
    typeIntoBox("txtDia", QStringLiteral("10"));

    // Readings, 1: "Input Data" floats the box over the current cell; Enter stores, Right moves over the five input
    // columns and at the time on to the next reading.
    clickTab(tabs, 1);
    ReadingsGrid *c = grid("MSHChead");
    press("cmdInput");
    QLineEdit *ce = box("txtData");
    ASSERT_TRUE(ce->isVisible());
    EXPECT_EQ(ce->geometry(), c->cellGeometry(1, kColLength).translated(-c->viewport()->pos()));
    for (int r = 1; r <= 3; ++r) {
        const char *const row[5] = {"10", "25", "50", r == 3 ? "200" : "100", "60"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(cellOf(c), QPoint(r, kColLength + i));
            enter(ce, QString::fromLatin1(row[i]));
            key(ce, Qt::Key_Right);
        }
    }
    EXPECT_EQ(cellOf(c), QPoint(4, kColLength));
    // 4: Ctrl+End and Ctrl+Home go to the last and the first cell to fill.
    QTest::keyClick(ce, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(c), QPoint(10, kColTime));
    QTest::keyClick(ce, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(c), QPoint(1, kColLength));
    // 1 and 2: the box arriving selects the whole text; typing dropped with Esc leaves the cell as it was.
    key(ce, Qt::Key_Right);
    EXPECT_EQ(ce->selectedText(), QStringLiteral("25"));
    QTest::keyClicks(ce, QStringLiteral("77"));
    key(ce, Qt::Key_Escape);
    key(ce, Qt::Key_Left);
    EXPECT_EQ(c->textMatrix(1, kColTemp), QStringLiteral("25"));
    // 3: Tab stores and moves on, Shift+Tab stores and moves back.
    QTest::keyClicks(ce, QStringLiteral("11"));
    key(ce, Qt::Key_Tab);
    EXPECT_EQ(c->textMatrix(1, kColLength), QStringLiteral("11"));
    EXPECT_EQ(cellOf(c), QPoint(1, kColTemp));
    QTest::keyClick(ce, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(ce, QStringLiteral("10"));
    QTest::keyClick(ce, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(c->textMatrix(1, kColLength), QStringLiteral("10"));
    // 2 and 3: Home puts the cursor inside the text, Esc gives the cell its stored text back; a double-click selects
    // the whole value.
    QTest::keyClick(ce, Qt::Key_Home, Qt::ControlModifier);
    key(ce, Qt::Key_Right);
    expectHomeEscapeAndDoubleClick(ce, QStringLiteral("25"));
    // 6: the cells take 10 characters too, refused in the same way.
    expectTenCharactersKept(ce, QStringLiteral("25.0000000"));
    EXPECT_TRUE(inputNote().endsWith(QStringLiteral(": at most 10 characters"))) << inputNote().toStdString();
    // 3: Esc again ends the entry; the focus goes on to a button and Tab reaches "Calculate".
    expectEscapesThenTabToCalculate(ce, c, 1, kColTemp, QStringLiteral("25"), 8);

    // 8: the burette's diameter under the falling-head grid; two readings.
    clickTab(tabs, 2);
    ReadingsGrid *f = grid("MSHFhead");
    typeIntoBox("txtDiaBurette", QStringLiteral("0.5"));
    press("cmdInput1");
    QLineEdit *fe = box("txtData1");
    for (int r = 0; r < 2; ++r)
        for (const char *v : {"10", "20", "100", "50", r == 0 ? "600" : "60"}) { // the second time mistyped
            enter(fe, QString::fromLatin1(v));
            key(fe, Qt::Key_Right);
        }
    // 7: "Stop" drops a value typed and not stored; "Calculate" stores it.
    QTest::keyClicks(fe, QStringLiteral("10"));
    press("cmdStop1");
    EXPECT_EQ(f->textMatrix(2, kColLength).trimmed(), QString());
    press("cmdInput1");
    QTest::keyClick(fe, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(f), QPoint(7, kColTime));
    QTest::keyClick(fe, Qt::Key_Home, Qt::ControlModifier);
    key(fe, Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        key(fe, Qt::Key_Right);
    EXPECT_EQ(cellOf(f), QPoint(1, kColTime));
    QTest::keyClicks(fe, QStringLiteral("600"));

    // 9 and 10: "Calculate" works every reading out, the coefficients with at least three significant figures.
    boxes.clear();
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    press("cmdStop1");
    EXPECT_EQ(f->textMatrix(1, kColTime), QStringLiteral("600"));
    const struct {
        ReadingsGrid *grid;
        int row, col;
        const char *shown;
    } shown[] = {{c, 1, kColKt, "0.00425"}, {c, 1, kColRatio, "0.8893"}, {c, 1, kColK20, "0.00378"},
                 {c, 3, kColKt, "0.00849"}, {f, 0, kColKt, "2.88E-05"},  {f, 1, kColK20, "2.89E-05"}};
    for (const auto &s : shown)
        EXPECT_EQ(s.grid->textMatrix(s.row, s.col), QString::fromLatin1(s.shown)) << s.row << " " << s.col;
    EXPECT_EQ(box("txtBurette")->text(), QStringLiteral("0.196"));
    EXPECT_EQ(label("lblKt"), QStringLiteral("0.00566"));
    EXPECT_EQ(label("lblK20"), QStringLiteral("0.00503"));
    EXPECT_EQ(label("lblFkt"), QStringLiteral("2.88E-05"));
    EXPECT_EQ(label("lblFk20"), QStringLiteral("2.89E-05"));
    // 3: a box the program works out takes no typing.
    handClick(box("txtBurette"));
    QTest::keyClicks(box("txtBurette"), QStringLiteral("9"));
    EXPECT_EQ(box("txtBurette")->text(), QStringLiteral("0.196"));

    // 11 and 12: reading 4 left wholly blank is no reading; reading 5 with no discharge shows 0.00E+00, is named and
    // is left out of the averages.
    clickTab(tabs, 1);
    press("cmdInput");
    for (int i = 0; i < 4; ++i)
        key(ce, Qt::Key_Down);
    for (const char *v : {"10", "25", "50", "0", "60"}) {
        enter(ce, QString::fromLatin1(v));
        key(ce, Qt::Key_Right);
    }
    press("cmdStop");
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(lastSays(QStringLiteral("reading 5"))) << lastSaid();
    EXPECT_FALSE(lastSays(QStringLiteral("reading 4"))) << lastSaid();
    EXPECT_EQ(c->textMatrix(5, kColKt), QStringLiteral("0.00E+00"));
    EXPECT_EQ(c->textMatrix(4, kColKt).trimmed(), QString());
    EXPECT_EQ(label("lblKt"), QStringLiteral("0.00566"));

    // 12 and 13: an input blank, not a number or out of its range is named with its test and reading; that reading
    // gets no results, the others do.
    const struct {
        ReadingsGrid *grid;
        const char *input, *stop, *editor;
        int tab, row, col;
        const char *wrong, *right, *named;
    } faults[] = {
        {c, "cmdInput", "cmdStop", "txtData", 1, 2, kColTemp, "1,5", "25", "\"1,5\" is not a number"},
        {f, "cmdInput1", "cmdStop1", "txtData1", 2, 1, kColTime, "-600", "600",
         "Falling Head reading 2, Time (sec) is -600: it must be above 0."},
        {f, "cmdInput1", "cmdStop1", "txtData1", 2, 1, kColDischarge, "150", "50",
         "Falling Head reading 2, Head h1 (cm) (150) must be below Falling Head reading 2, Head ho (cm) (100)."},
    };
    for (const auto &x : faults) {
        SCOPED_TRACE(x.named);
        const int first = x.grid == c ? 1 : 0;
        const auto typeIt = [&](const char *value) {
            clickTab(tabs, x.tab);
            typeInto(x.input, x.editor, x.row - first, x.col - kColLength, QString::fromLatin1(value));
            press(x.stop);
        };
        typeIt(x.wrong);
        boxes.clear();
        press("cmdCal");
        EXPECT_TRUE(lastSays(QString::fromLatin1(x.named))) << lastSaid();
        EXPECT_EQ(x.grid->textMatrix(x.row, kColKt).trimmed(), QString());
        EXPECT_NE(x.grid->textMatrix(first, kColKt).trimmed(), QString());
        typeIt(x.right);
        press("cmdCal");
        EXPECT_NE(x.grid->textMatrix(x.row, kColKt).trimmed(), QString());
    }

    // Saving and printing: the disk button saves the sample data and both tests at once.
    ASSERT_TRUE(saveByHand()) << lastSaid();
    open(path);
    EXPECT_EQ(box("txte")->text(), QStringLiteral("0.416"));
    EXPECT_EQ(grid("MSHChead")->textMatrix(3, kColDischarge), QStringLiteral("200"));
    EXPECT_EQ(box("txtDiaBurette")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(label("lblFk20"), QStringLiteral("2.89E-05"));

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtGs", QStringLiteral("2.68"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The slips a laboratory makes on the fixture's readings and sample, typed as the user types them: each is named at
// "Calculate" by the input that slipped, and nothing it gives is kept without a word. By hand (area 10.15^2 x 3.14
// / 4 = 80.873 cm2, burette 0.85^2 x pi / 4 shown as 0.567 cm2):
// - constant head, reading 2, Head 65 typed 0.65: Kt = 11.65 x 131 / (70 x 0.65 x 80.873) = 0.41475 beside the
//   others' 0.0033 to 0.0050 (K20 0.8893 x that = 0.36883 at 25 degrees; the others' median K20 0.00368); left out,
//   the average of the other nine is 0.0041339 ("0.00413"), not 0.04520;
// - falling head, reading 5, Time 420 typed 42: Kt = 0.567 x 11.65 / (42 x 80.873) x ln(87 / 48) = 0.0011565 beside
//   the others' 0.000115 to 0.000125; the average of the other seven is 0.00011853 ("0.000119");
// - Water Content 18.4 typed 1840: no specimen holds it; the dry density 1.807 / 19.4 = 0.093 is not shown;
// - Height 11.65 typed 116.5: no permeameter holds it; the wet density 1702.8 / (116.5 x 80.873) = 0.181 is not shown;
// - Inside diameter of the burette of a 12.5 mm tube typed 0.125 cm: 0.125^2 x pi / 4 = 0.0123 cm2, a bore of 1.25 mm
//   no stand carries, which would give every falling-head Kt a hundredth of its own; no falling-head average is shown.
TEST_F(PermeabilityFormTest, ASlippedReadingOrSampleValueIsNamedByItsInput)
{
    const struct {
        const char *name;
        const char *into; // a box, or an editor of a grid
        int downs, rights;
        const char *typed;
        const char *said;
        const char *place, *shown; // a label or box and what it shows after "Calculate"
    } cases[] = {
        {"constant head", "txtData", 1, 2, "0.65",
         "Constant Head, reading 2: K20 0.36883 cm/s lies over 3 times off the other readings' 0.00368: check Sample "
         "Length (cm) 11.65, Temp. (celsius) 25, Head (cm) 0.65",
         "lblKt", "0.00413"},
        {"falling head", "txtData1", 4, 4, "42", "Falling Head, reading 5: K20", "lblFkt", "0.000119"},
        {"water content", "txtWcontent", 0, 0, "1840", "\"Water Content\" 1840 is beyond a specimen's water content",
         "txtDUW", ""},
        {"height", "txtHeight", 0, 0, "116.5", "\"Height\" 116.5 is beyond a specimen's height", "txtWU", ""},
        {"burette", "txtDiaBurette", 0, 0, "0.125",
         "\"Inside diameter of the burette\" 0.125 gives an \"Inside cross section area of the burette\" of 0.0123 "
         "cm^2, beyond a burette area of 0.03 to 20 cm2 (a bore of 2 to 50 mm): it and Kt and K20 of every "
         "falling-head reading are left empty.",
         "lblFkt", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("PERMEA_"), QString::fromLatin1(c.name));
        QFile::remove(path);
        ASSERT_TRUE(makePermeabilityFixture(ProgramFolder(), path));
        open(path);
        const QString into = QString::fromLatin1(c.into);
        if (into.startsWith(QLatin1String("txtData")) || into == QLatin1String("txtDiaBurette"))
            showTab(into == QLatin1String("txtData") ? 1 : 2);
        typeChange(SpecimenChange{c.name, c.into, c.downs, c.rights, c.typed, {}});
        handPress("cmdCal");
        QStringList said;
        for (const Messages::Box &b : boxes.boxes())
            said << b.text;
        boxes.clear();
        EXPECT_TRUE(said.join(u'\n').contains(QString::fromLatin1(c.said))) << said.join(u'\n').toStdString();
        const QString shown = find<QLabel>(c.place) ? label(c.place) : box(c.place)->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
}

} // namespace
} // namespace gv
