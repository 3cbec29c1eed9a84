// The consistency limits main form offscreen: layout after load, the editors' keys, trials typed through the
// editors with "Calculate" and "Plot Graph", saving and reloading, a refused save and a project switch.
#include "programs/varnette/form.h"

#include "frame/form/boxtesting.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/fixture.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "platform/printing.h"
#include "programs/varnette/graphs.h"
#include "programs/varnette/report.h"
#include "platform/recorder.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace gv {
namespace {

class VarnetteFormTest : public ProgramFormTest<VarnetteForm> {
protected:
    VarnetteFormTest() : ProgramFormTest(QStringLiteral("VARNETTE_")) {}
    QLineEdit *box(const char *name) { return find<QLineEdit>(name); }
    void press(const char *name)
    {
        QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QPoint cellOf(const ReadingsGrid *g) { return {g->row(), g->col()}; }
    // Types a whole block through the editor, cell by cell with Enter and Right, from the start cell.
    void typeBlock(const char *input, const char *editorName, const QList<QStringList> &rows)
    {
        press(input);
        QLineEdit *editor = box(editorName);
        for (const QStringList &row : rows)
            for (const QString &value : row) {
                if (value.isEmpty())
                    editor->del();
                else
                    QTest::keyClicks(editor, value);
                QTest::keyClick(editor, Qt::Key_Return);
                QTest::keyClick(editor, Qt::Key_Right);
            }
    }
};

// A weighing stored with Enter shows what it gives at once, before "Calculate". By hand on the fixture's liquid-limit
// trial 1: a can of 15.00, can + dry soil 30.00 and can + wet soil typed 39.00 give 9.00 g of water over 15.00 g of
// dry soil, 60.00 %.
TEST_F(VarnetteFormTest, AStoredWeighingShowsWhatItGivesAtOnce)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_follow.mdb"));
    ASSERT_TRUE(makeVarnetteFixture(ProgramFolder(), path));
    open(path);
    showWindow(&form);
    typeInto("cmdInput", "txtData", kLiquidCanWetRow - 1, 0, QStringLiteral("39.00"));
    ReadingsGrid *g = grid("MSHLL");
    EXPECT_EQ(g->textMatrix(kLiquidWaterRow, 1), "9.00");
    EXPECT_EQ(g->textMatrix(kLiquidDrySoilRow, 1), "15.00");
    EXPECT_EQ(g->textMatrix(kLiquidWaterContentRow, 1), "60.00");
}

// A slip in a trial grid of the fixture, named by "Calculate" once: bringing "Graph for Liquid Limit" forward by
// hand, "Plot Graph", a change of the natural water content only, "Calculate" again, "Print Preview" and a new number
// of the trial's dish say nothing of it again; a change of what it names says it again, once. Plastic limit trial 1
// (can + wet soil 19.78) with can + dry soil typed 197.8, then 1978, above the wet; shrinkage trial 1's mercury + tray
// 325.48 typed 435.48, then 425.48: the dry pat displaces (435.48 - 110) / 13.53 = 24.06 cm3, then (425.48 - 110)
// / 13.53 = 23.32, above the wet pat's 20.
TEST_F(VarnetteFormTest, ASlipIsSaidOncePerChangeOfTheGridItNames)
{
    const struct {
        const char *input, *editor, *stop;
        int tab, downs;
        const char *typed[2];
        const char *named;
    } cases[] = {
        {"cmdInput1", "txtData1", "cmdStop1", 0, 1, {"197.8", "1978"}, "\"Platic Limit Determination\", trial 1"},
        {"txtInput2",
         "txtData2",
         "txtStop2",
         2,
         5,
         {"435.48", "425.48"},
         "\"Shrinkage Limit Determination\", trial 1: Final volume of soil"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_once.mdb"));
        ASSERT_TRUE(makeVarnetteFixture(ProgramFolder(), path));
        open(path);
        showWindow(&form);
        auto *tabs = find<QTabWidget>("SSTData");
        int wn = 30;
        for (const char *typed : c.typed) {
            SCOPED_TRACE(typed);
            clickTab(tabs, c.tab);
            typeInto(c.input, c.editor, c.downs, 0, QString::fromLatin1(typed));
            handPress(c.stop);
            boxes.clear();
            handClickShown(find<QPushButton>("cmdCal"));
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.named))) << boxes.last().text.toStdString();
            clickTab(tabs, 1);
            handPress("cmdPlot");
            // The natural water content alone, which the slip does not touch: the chain worked out again names none.
            typeIntoBox("txtWn", QString::number(++wn));
            handPress("cmdPlot");
            handClickShown(find<QPushButton>("cmdCal"));
            handClickShown(find<QPushButton>("cmdPreprint"));
            ASSERT_TRUE(form.previewWindow());
            form.previewWindow()->close();
            EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
            // The trial's dish number (the first cell its entry takes), which the slip is not worked from:
            // "Calculate" names none.
            if (c.tab == 2) {
                clickTab(tabs, c.tab);
                typeInto(c.input, c.editor, 0, 0, QStringLiteral("N-%1").arg(wn));
                handPress(c.stop);
                handClickShown(find<QPushButton>("cmdCal"));
                EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
            }
        }
        QFile::remove(path);
    }
}

// The fixture's natural water content typed 3150 for 31.50: no soil holds 31.5 times its dry weight of water, so the
// liquidity index it would give ((3150 - PL) / PI, above 100) is no result. "Plot Graph" names the natural water
// content with its bounds and leaves the liquidity index blank; the other results stay as they were.
TEST_F(VarnetteFormTest, ANaturalWaterContentNoSoilHoldsIsNamedAndGivesNoLiquidityIndex)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_wn.mdb"));
    ASSERT_TRUE(makeVarnetteFixture(ProgramFolder(), path));
    open(path);
    showWindow(&form);
    clickTab(find<QTabWidget>("SSTData"), 1);
    const QString pi = box("txtPI")->text();
    ASSERT_FALSE(pi.isEmpty());
    boxes.clear();
    typeIntoBox("txtWn", QStringLiteral("3150"));
    handPress("cmdPlot");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Natural Water Content(%) 3150 lies beyond a water content of 0 to 1000 %; the liquidity index stays "
              "blank.");
    EXPECT_EQ(box("txtLI")->text(), "");
    EXPECT_EQ(box("txtPI")->text(), pi);
}

TEST_F(VarnetteFormTest, NewProjectLayoutAndSeededGrids)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Dam")));
    form.ensureAllPages();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nConsistency Limit Test");
    auto *tabs = find<QTabWidget>("SSTData");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(1), "Graph for Liquid Limit");
    EXPECT_EQ(tabs->tabText(3), "Database of Files");

    ReadingsGrid *ll = grid("MSHLL"), *pl = grid("MSHPL"), *sl = grid("MSHShrinkage");
    EXPECT_EQ(ll->rows(), 8);
    EXPECT_EQ(pl->rows(), 9);
    EXPECT_EQ(sl->rows(), 16);
    EXPECT_EQ(ll->colWidth(0), 2100);
    EXPECT_EQ(ll->colWidth(5), 1157);  // (7935 - 2150) / 5
    EXPECT_EQ(sl->rowHeight(15), 276); // 4420 / 16
    EXPECT_EQ(ll->textMatrix(0, 0), "Moisture can no. ");
    EXPECT_EQ(ll->textMatrix(0, 5), "5 ");
    EXPECT_EQ(pl->textMatrix(8, 0), "Average Plastic Limit       (%)");
    EXPECT_EQ(sl->textMatrix(0, 0), "               Trial no.");
    EXPECT_EQ(sl->textMatrix(14, 0), "Shinkage limit,                   %");
    EXPECT_EQ(sl->textMatrix(0, 3), "3");
    const QColor cyan(0xC0, 0xFF, 0xFF);
    EXPECT_EQ(ll->cellBackColor(5, 1), cyan);
    EXPECT_NE(ll->cellBackColor(4, 1), cyan);
    EXPECT_EQ(pl->cellBackColor(8, 5), cyan);
    EXPECT_EQ(sl->cellBackColor(8, 3), cyan);
    EXPECT_NE(sl->cellBackColor(7, 3), cyan);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(ll->textMatrix(7, c), "   ");
        EXPECT_EQ(sl->textMatrix(15, c), "   ");
    }
    EXPECT_EQ(box("txtLI")->text(), "   ");
    EXPECT_FALSE(find<QPushButton>("cmdPrint")->isVisible());
}

// The keys walk rows 1 to 4 and columns 1 to 5 of the liquid limit grid; Enter stores the text untrimmed.
TEST_F(VarnetteFormTest, KeysWalkTheInputBlock)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    ReadingsGrid *ll = grid("MSHLL");
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    ASSERT_FALSE(editor->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(cellOf(ll), QPoint(1, 1));
    const struct {
        Qt::Key key;
        QPoint to;
    } steps[] = {
        {Qt::Key_Up, {1, 1}},    {Qt::Key_Left, {1, 1}},  {Qt::Key_Right, {1, 2}}, {Qt::Key_Right, {1, 3}},
        {Qt::Key_Right, {1, 4}}, {Qt::Key_Right, {1, 5}}, {Qt::Key_Right, {2, 1}}, {Qt::Key_Down, {3, 1}},
        {Qt::Key_Down, {4, 1}},  {Qt::Key_Down, {4, 1}},  {Qt::Key_Left, {4, 1}},  {Qt::Key_Right, {4, 2}},
        {Qt::Key_Right, {4, 3}}, {Qt::Key_Right, {4, 4}}, {Qt::Key_Right, {4, 5}}, {Qt::Key_Right, {4, 5}},
        {Qt::Key_Up, {3, 5}},
    };
    for (const auto &s : steps) {
        QTest::keyClick(editor, s.key);
        EXPECT_EQ(cellOf(ll), s.to) << s.key;
    }

    // Enter stores the text without its outer blanks and selects the whole entry; Esc drops the typing, and a move
    // after it stores nothing.
    QTest::keyClicks(editor, QStringLiteral(" 12.5 "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(ll->textMatrix(3, 5), "12.5");
    EXPECT_EQ(editor->selectedText(), "12.5");
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(ll->textMatrix(3, 5), "12.5");
    EXPECT_EQ(editor->text(), "   ");
    // Up and Left at an edge keep what is typed; Right at the block's last cell reloads the stored text.
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(cellOf(ll), QPoint(4, 5));
    EXPECT_EQ(editor->text(), "   ");
    EXPECT_EQ(ll->textMatrix(4, 5), "   ");
    // The blow count takes three characters, the masses ten.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, QStringLiteral("12345678901"));
    EXPECT_EQ(editor->text(), "1234567890");
    press("cmdStop");
    EXPECT_TRUE(editor->isHidden());
    press("cmdInput");
    QTest::keyClicks(editor, QStringLiteral("1234"));
    EXPECT_EQ(editor->text(), "123");
}

// Trials typed through the editors, "Calculate" and "Plot Graph": the hand-worked textbook test.
TEST_F(VarnetteFormTest, TypedTrialsCalculateAndPlot)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Graph")));
    form.ensureAllPages();
    // Rows by row: blows, can + wet soil, can + dry soil, can; trials 1 and 2, the others emptied.
    typeBlock("cmdInput", "txtData",
              {{"10", "100", "", "", ""},
               {"40.00", "36.00", "", "", ""},
               {"30.00", "30.00", "", "", ""},
               {"10.00", "10.00", "", "", ""}});
    press("cmdStop");
    typeBlock("cmdInput1", "txtData1",
              {{"22.50", "21.20", "", "", ""}, {"20.00", "19.00", "", "", ""}, {"10.00", "10.00", "", "", ""}});
    press("cmdStop1");
    ReadingsGrid *ll = grid("MSHLL"), *pl = grid("MSHPL");
    EXPECT_EQ(ll->textMatrix(1, 2), "100");
    EXPECT_EQ(ll->textMatrix(1, 3), "");

    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(ll->textMatrix(7, 1), "50.00");
    EXPECT_EQ(ll->textMatrix(7, 2), "30.00");
    EXPECT_EQ(ll->textMatrix(7, 3), "");
    EXPECT_EQ(pl->textMatrix(8, 1), "24.72");
    EXPECT_EQ(pl->textMatrix(8, 3), "");

    // The graph page brought forward shows what the chain gives; without a natural water content it says why the
    // liquidity index is blank.
    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("The liquidity index stays blank.")))
        << boxes.last().text.toStdString();
    boxes.clear();
    box("txtWn")->setText(QStringLiteral("30"));
    // A stale index from the project is not kept.
    box("txtTI")->setText(QStringLiteral("9.99"));
    press("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtLL")->text(), "42.04");
    EXPECT_EQ(box("txtPL")->text(), "24.72");
    EXPECT_EQ(box("txtPI")->text(), "17.32");
    EXPECT_EQ(box("txtFI")->text(), "20.00");
    EXPECT_EQ(box("txtTI")->text(), "0.87");
    EXPECT_EQ(box("txtLI")->text(), "0.30");
    // A new water content typed and left shows its index at once: (33.38 - 24.72) / 17.32 = 0.50.
    typeIntoBox("txtWn", QStringLiteral("33.38"));
    EXPECT_EQ(box("txtLI")->text(), "0.50");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(form.curve().fitted);
    EXPECT_EQ(form.curve().steps, 6);
    EXPECT_FALSE(find<PictureBox>("picGraph1")->image().isNull());

    // One trial only: no line, LL and FI blank, a message.
    ll->setTextMatrix(1, 2, QString());
    press("cmdPlot");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtLL")->text(), "");
    EXPECT_EQ(box("txtFI")->text(), "");
    EXPECT_EQ(box("txtTI")->text(), "");
    EXPECT_FALSE(form.curve().fitted);
}

// Three plastic limit trials by hand: 2.50 / 10.00 = 25.00 %, 4.00 / 16.00 = 25.00 % and 2.20 / 9.00 = 24.44 %,
// averaging 74.44 / 3 = 24.81 %. The average is one cell over the three trials, drawn without rules inside it, no
// editor reaches it, and it is one cell again when the project is reopened.
TEST_F(VarnetteFormTest, TheAveragePlasticLimitIsOneCellAcrossItsTrials)
{
    const QString path = makeProject(QStringLiteral("A1"), QStringLiteral("Average"));
    open(path);
    typeBlock("cmdInput1", "txtData1",
              {{"22.50", "30.00", "21.20", "", ""},
               {"20.00", "26.00", "19.00", "", ""},
               {"10.00", "10.00", "10.00", "", ""}});
    press("cmdStop1");
    handPress("cmdCal");
    ReadingsGrid *pl = grid("MSHPL");
    const QStringList average{"24.81", "24.81", "24.81", "", ""};
    for (int c = 1; c <= kTrials; ++c)
        ASSERT_EQ(pl->textMatrix(kPlasticAverageRow, c), average[c - 1]) << c;
    const GridRange span{kPlasticAverageRow, 1, kPlasticAverageRow, 3};
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(pl->mergedRange(kPlasticAverageRow, c), span) << c;
    // The trials' own plastic limits stay one cell each, the equal 25.00s of trials 1 and 2 included.
    EXPECT_EQ(pl->mergedRange(kPlasticLimitRow, 1), (GridRange{kPlasticLimitRow, 1, kPlasticLimitRow, 1}));

    // On the screen: no rule between trials 1, 2 and 3 in the average's row, the rule after trial 3 drawn.
    ASSERT_TRUE(pl->cellShown(kPlasticAverageRow, 4));
    const QImage shown = pl->viewport()->grab().toImage();
    const QPoint origin = pl->viewport()->pos();
    const auto ruleAfter = [&](int col) {
        const QRect cell = pl->cellGeometry(kPlasticAverageRow, col).translated(-origin);
        return QColor(shown.pixel(cell.right(), cell.center().y()));
    };
    const QColor cyan(0xC0, 0xFF, 0xFF);
    EXPECT_EQ(ruleAfter(1), cyan);
    EXPECT_EQ(ruleAfter(2), cyan);
    EXPECT_NE(ruleAfter(3), cyan);

    // A press on the average while the editor runs leaves the editor on its input cell; Ctrl+End goes to the last
    // input cell, never into the average's row.
    press("cmdInput1");
    QLineEdit *editor = box("txtData1");
    for (int c : {2, 3}) {
        handPressCell(pl, kPlasticAverageRow, c);
        EXPECT_EQ(cellOf(pl), QPoint(1, 1)) << c;
        EXPECT_FALSE(editor->isHidden());
    }
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(pl), QPoint(kPlasticCanRow, kTrials));
    press("cmdStop1");
    for (int c = 1; c <= kTrials; ++c)
        EXPECT_EQ(pl->textMatrix(kPlasticAverageRow, c), average[c - 1]) << c;

    // Stored per column as shown, and one cell again once read back.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("A2"), QStringLiteral("Other")));
    open(path);
    for (int c = 1; c <= kTrials; ++c)
        EXPECT_EQ(pl->textMatrix(kPlasticAverageRow, c), average[c - 1]) << c;
    EXPECT_EQ(pl->mergedRange(kPlasticAverageRow, 2), span);
}

// The wettest natural water content a soil is taken to hold, 1000 %, over a plasticity index of 0.01 gives a
// liquidity index of about (1000 - 23.06) / 0.01, 95797.00, far past the -1 to 5 of any soil (a quick clay's is
// about 3 to 5): it is named with the inputs it is worked from and left blank, where it was shown.
TEST_F(VarnetteFormTest, ALiquidityIndexBeyondAnySoilsIsNamedAndLeftBlank)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Wide")));
    form.ensureAllPages();
    ReadingsGrid *ll = grid("MSHLL"), *plastic = grid("MSHPL");
    const QStringList trials[2] = {{"10", "40.00", "30.00", "10.00"}, {"100", "36.00", "30.00", "10.00"}};
    for (int j = 0; j < 2; ++j)
        for (int r = 0; r < 4; ++r)
            ll->setTextMatrix(1 + r, 1 + j, trials[j][r]);
    for (const auto &[row, typed] : {std::pair{kPlasticCanWetRow, "152.03"}, std::pair{kPlasticCanDryRow, "110.00"},
                                     std::pair{kPlasticCanRow, "10.00"}})
        plastic->setTextMatrix(row, 1, QString::fromLatin1(typed));
    handClickShown(find<QPushButton>("cmdCal"));
    QLineEdit *li = box("txtLI");
    auto *tabs = find<QTabWidget>("SSTData");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(li))
            tabs->setCurrentIndex(i);
    settle();
    typeIntoBox("txtWn", QStringLiteral("1000"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdPlot"));
    settle();
    ASSERT_EQ(box("txtPI")->text(), "0.01");
    EXPECT_EQ(li->text(), "");
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        QStringLiteral("The liquidity index of 95797.00, from Natural Water Content(%) 1000")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("lies beyond a liquidity index of -1 to 5; it stays blank")))
        << boxes.last().text.toStdString();
}

// A mass typed over after "Plot Graph", then "Plot Graph" again by hand: the liquid limit and flow index follow the
// new water content. Trial 2's can + wet soil 36.00 -> 34.00 makes its water content 4 / 20 = 20 %, so the flow line
// runs from 50 % at 10 blows to 20 % at 100: FI = 30.00 and LL = 50 - 30 log10 2.5 = 38.06.
TEST_F(VarnetteFormTest, PlotGraphAfterAChangeShowsTheLimitsTheNewMassGives)
{
    open(makeProject(QStringLiteral("P1"), QStringLiteral("Replot")));
    ReadingsGrid *ll = grid("MSHLL");
    const QStringList trials[2] = {{"10", "40.00", "30.00", "10.00"}, {"100", "36.00", "30.00", "10.00"}};
    for (int j = 0; j < 2; ++j)
        for (int r = 0; r < 4; ++r)
            ll->setTextMatrix(1 + r, 1 + j, trials[j][r]);
    handClickShown(find<QPushButton>("cmdCal"));
    form.ensurePage(1);
    QPushButton *plot = find<QPushButton>("cmdPlot");
    handClickShown(plot);
    ASSERT_EQ(box("txtLL")->text(), "42.04");
    ASSERT_EQ(box("txtFI")->text(), "20.00");

    showPageOf(find<QPushButton>("cmdInput"));
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("34.00"));
    handPress("cmdStop");
    ASSERT_EQ(ll->textMatrix(2, 2), "34.00");
    handClickShown(plot);
    EXPECT_EQ(ll->textMatrix(kLiquidWaterContentRow, 2), "20.00");
    EXPECT_EQ(box("txtLL")->text(), "38.06");
    EXPECT_EQ(box("txtFI")->text(), "30.00");
    EXPECT_EQ(form.reportData().results.ll, "38.06");
}

TEST_F(VarnetteFormTest, SaveReloadAndSwitchProjects)
{
    const QString first = makeProject(QStringLiteral("S1"), QStringLiteral("First"));
    open(first);
    form.ensureAllPages();
    ReadingsGrid *ll = grid("MSHLL"), *sl = grid("MSHShrinkage");
    box("txtProject")->setText(QStringLiteral("O'Brien ถนน"));
    ll->setTextMatrix(1, 5, QStringLiteral("25"));
    sl->setTextMatrix(1, 2, QStringLiteral("ถาด'2"));
    box("txtWn")->setText(QStringLiteral("31.5"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);

    // A refused statement writes nothing and says so under "Can't update this file.".
    ASSERT_TRUE(form.projectConnection().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON SHRINKAGE BEGIN SELECT RAISE(ABORT, 'no'); END")));
    ll->setTextMatrix(1, 5, QStringLiteral("30"));
    box("txtProject")->setText(QStringLiteral("Changed"));
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("\"Shrinkage Limit Determination\"")))
        << boxes.last().text.toStdString();
    ASSERT_TRUE(form.projectConnection().exec(QStringLiteral("DROP TRIGGER refuse")));

    // Another project shows nothing of this one.
    open(makeProject(QStringLiteral("S2"), QStringLiteral("Second")));
    EXPECT_EQ(ll->textMatrix(1, 5), "   ");
    EXPECT_EQ(sl->textMatrix(1, 2), "   ");
    EXPECT_EQ(box("txtWn")->text(), "   ");
    EXPECT_TRUE(form.curve().points.isEmpty());
    EXPECT_FALSE(form.curve().fitted);

    open(first);
    EXPECT_EQ(box("txtProject")->text(), "O'Brien ถนน");
    EXPECT_EQ(ll->textMatrix(1, 5), "25");
    EXPECT_EQ(sl->textMatrix(1, 2), "ถาด'2");
    EXPECT_EQ(box("txtWn")->text(), "31.5");

    // A form whose graph and shrinkage pages are not built yet holds, saves and then shows the same values.
    open(makeProject(QStringLiteral("S3"), QStringLiteral("Third")));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), first), QString());
    VarnetteForm fresh;
    fresh.Form_Load();
    EXPECT_FALSE(fresh.findChild<QLineEdit *>(QStringLiteral("txtWn")));
    EXPECT_EQ(fresh.testData().shrinkage.cell(1, 2), "ถาด'2");
    EXPECT_EQ(fresh.testData().results.wn, "31.5");
    fresh.CalculateLimits();
    showWindow(&fresh);
    const int shown = boxes.count();
    clickToolbarKey(&fresh, QStringLiteral("tblMenuButton2"));
    // The save says only what Calculate did not: the flow line the one trial cannot give.
    ASSERT_EQ(boxes.count(), shown + 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("\"Liquid Limit Determination\" needs at least two")))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(fresh.hasChanges());
    fresh.ensureAllPages();
    EXPECT_EQ(fresh.findChild<ReadingsGrid *>(QStringLiteral("MSHShrinkage"))->textMatrix(1, 2), "ถาด'2");
    EXPECT_EQ(fresh.findChild<QLineEdit *>(QStringLiteral("txtWn"))->text(), "31.5");
}

// A mass blanked after "Plot Graph": "Calculate" leaves its trial's water content blank, and the liquid limit and
// the indices resting on it go blank on the form and the pages with it, the message saying why; the plastic limit,
// which does not need it, stays.
TEST_F(VarnetteFormTest, CalculateBlanksGraphResultsItsTrialsNoLongerGive)
{
    open(makeProject(QStringLiteral("C1"), QStringLiteral("Stale")));
    form.ensureAllPages();
    ReadingsGrid *ll = grid("MSHLL"), *pl = grid("MSHPL");
    const QStringList trials[2] = {{"10", "40.00", "30.00", "10.00"}, {"100", "36.00", "30.00", "10.00"}};
    for (int j = 0; j < 2; ++j)
        for (int r = 0; r < 4; ++r)
            ll->setTextMatrix(1 + r, 1 + j, trials[j][r]);
    const QStringList plastic{"22.50", "20.00", "10.00"};
    for (int r = 0; r < 3; ++r)
        pl->setTextMatrix(1 + r, 1, plastic[r]);
    box("txtWn")->setText(QStringLiteral("30"));
    press("cmdCal");
    press("cmdPlot");
    ASSERT_EQ(box("txtLL")->text(), "42.04");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    ll->setTextMatrix(kLiquidCanDryRow, 2, QString());
    press("cmdCal");
    EXPECT_EQ(ll->textMatrix(kLiquidWaterContentRow, 2), "");
    for (const char *name : {"txtLL", "txtFI", "txtPI", "txtTI", "txtLI"})
        EXPECT_EQ(box(name)->text().trimmed(), "") << name;
    EXPECT_EQ(box("txtPL")->text(), "25.00"); // 2.50 / 10.00
    EXPECT_FALSE(form.reportData().curve.fitted);
    EXPECT_EQ(form.reportData().results.ll.trimmed(), "");
    ASSERT_EQ(boxes.count(), 1);
    for (const char *line : {"\"Liquid Limit Determination\", trial 2: Wt. of can + dry soil (g) is blank.",
                             "The liquid limit and the flow index stay blank."})
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(line))) << boxes.last().text.toStdString();
}

// A project saved after "Calculate" alone and opened again: the form and the pages show the flow curve and the
// liquid limit read from it as "Plot Graph" would give them, and a graph that lacks trials says so in its frame.
TEST_F(VarnetteFormTest, ReopenedProjectShowsTheFlowCurveWithoutPlotGraph)
{
    const struct {
        const char *name;
        QList<QStringList> trials; // blows, can + wet soil, can + dry soil, can
        bool fitted;
        const char *ll;
    } cases[] = {
        // 50 % at 10 blows and 30 % at 100: w = 70 - 20 log10 N, so LL = 70 - 20 log10 25 = 42.04.
        {"R1", {{"10", "40.00", "30.00", "10.00"}, {"100", "36.00", "30.00", "10.00"}}, true, "42.04"},
        // One trial gives no flow line.
        {"R2", {{"25", "35.20", "30.10", "15.05"}}, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeProject(QString::fromLatin1(c.name), QStringLiteral("Reopened"));
        open(path);
        ReadingsGrid *ll = grid("MSHLL");
        for (int j = 0; j < c.trials.size(); ++j)
            for (int r = 0; r < 4; ++r)
                ll->setTextMatrix(1 + r, 1 + j, c.trials[j][r]);
        press("cmdCal");
        ASSERT_TRUE(saveByHand());

        open(path);
        const ConsistencyReportData d = form.reportData();
        EXPECT_EQ(d.curve.fitted, c.fitted);
        EXPECT_EQ(d.results.ll.trimmed(), c.ll);
        RecordingSurface page1;
        DrawConsistencyPreviewPage1(page1, d, PageBrand(), QDate(2026, 3, 7));
        bool saysWhy = false;
        for (const RecordedItem &t : page1.texts())
            saysWhy = saysWhy || t.text.startsWith(QStringLiteral("No flow line"));
        if (c.fitted) {
            EXPECT_NEAR(d.curve.liquidLimit, 42.04, 0.005);
            EXPECT_EQ(reporttest::countText(page1, QStringLiteral("LL"), 0), 1);
            EXPECT_FALSE(saysWhy);
        } else {
            EXPECT_TRUE(saysWhy);
            // The note stands on its own background over the plot's rules: it reads plainly, nothing crosses it.
            const PageMetrics metrics = a4PageMetrics(page1.orientation());
            for (const QString &f : lintPage(page1.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight)))
                EXPECT_FALSE(f.contains(QStringLiteral("\"No flow line"))) << f.toStdString();
        }
    }
}

// The large fixture with trial 1's number of blows mistyped: 150 for 15 (its point 1.7 plot widths right of the
// plot and off the page) or 0.1 (its circle at x = -6567 on the page). Typed through the editor and plotted with
// "Plot Graph": the blows axis reaches every trial, and the graph on the form and on page 1 has no point out of
// its plot and nothing piled or crossed.
TEST_F(VarnetteFormTest, OneMistypedNumberOfBlowsStaysInThePlot)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_large.mdb"));
    for (const char *typed : {"150", "0.1"}) {
        SCOPED_TRACE(typed);
        QFile::remove(path);
        ASSERT_TRUE(makeVarnetteLargeFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput", "txtData", 0, 0, QString::fromLatin1(typed));
        handPress("cmdStop");
        ASSERT_EQ(grid("MSHLL")->textMatrix(1, 1), QString::fromLatin1(typed));
        find<QTabWidget>("SSTData")->setCurrentIndex(1);
        handPress("cmdPlot");
        ASSERT_TRUE(form.curve().plotted);

        RecordingSurface graph;
        const FlowGraphLayout layout;
        find<PictureBox>("picGraph1")->drawing()(graph, QRectF(QPointF(0, 0), layout.outer));
        QStringList faults = lintPage(graph.items(), QRectF(QPointF(0, 0), layout.outer));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();

        RecordingSurface page;
        consistencyPreviewPages([this] { return form.reportData(); })[0](page, PageBrand());
        const PageMetrics metrics = a4PageMetrics(page.orientation());
        faults = lintPage(page.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
    }
}

// One weight of the liquid limit grid mistyped, typed through the editor and plotted with "Plot Graph": trial 1's
// can + wet soil typed 3786.00 for 37.86 on the fixture (a water content of 25040 %: 2505 rules of 10 % once filled
// the plot with ink) and 123456.789 for 93.53 on the large fixture (536501 %: "LL" once stood on the label
// " 100000 ", still too wide when stepped left). The graph on the form and on page 1 is readable, nothing piled.
TEST_F(VarnetteFormTest, OneMistypedWeightGivesAReadableFlowGraph)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_weight.mdb"));
    const struct {
        bool large;
        const char *typed;
    } slips[] = {{false, "3786.00"}, {true, "123456.789"}};
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        QFile::remove(path);
        ASSERT_TRUE(slip.large ? makeVarnetteLargeFixture(ProgramFolder(), path)
                               : makeVarnetteFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput", "txtData", 1, 0, QString::fromLatin1(slip.typed));
        handPress("cmdStop");
        ASSERT_EQ(grid("MSHLL")->textMatrix(kLiquidCanWetRow, 1), QString::fromLatin1(slip.typed));
        find<QTabWidget>("SSTData")->setCurrentIndex(1);
        handPress("cmdPlot");
        // The slipped trial's water content, above 25000 %, is no soil's: the curve goes on without it.
        ASSERT_TRUE(form.curve().fitted);
        for (const QPointF &p : form.curve().points)
            EXPECT_LT(p.y(), 1000);

        RecordingSurface graph;
        const FlowGraphLayout layout;
        find<PictureBox>("picGraph1")->drawing()(graph, QRectF(QPointF(0, 0), layout.outer));
        EXPECT_EQ(lintPage(graph.items(), QRectF(QPointF(0, 0), layout.outer)).join(u'\n'), QString());
        EXPECT_EQ(reporttest::countText(graph, QStringLiteral("LL"), 0), 1);

        RecordingSurface page;
        consistencyPreviewPages([this] { return form.reportData(); })[0](page, PageBrand());
        const PageMetrics metrics = a4PageMetrics(page.orientation());
        EXPECT_EQ(lintPage(page.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight)).join(u'\n'), QString());
    }
}

// Trial 1's can + wet soil typed 1e300 on the large fixture and "Calculate" pressed: its weight of water (1E+300)
// is too wide to save and stays blank, named once with the weights it was worked from and its
// value shortened, never in 301 digits.
TEST_F(VarnetteFormTest, AResultTooWideIsNamedWithTheWeightsItWasWorkedFrom)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_wide.mdb"));
    ASSERT_TRUE(makeVarnetteLargeFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("1e300"));
    handPress("cmdStop");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(grid("MSHLL")->textMatrix(kLiquidWaterRow, 1), "");
    ASSERT_EQ(boxes.count(), 1);
    const QStringList lines = boxes.last().text.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Liquid Limit Determination\", trial 1: Wt. of water (g) of 1E+300, "
                                              "from Wt. of can + wet soil (g) and Wt. of can + dry soil (g), is wider "
                                              "than its 10 characters; it stays blank.")))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("0000000000000000"))) << boxes.last().text.toStdString();
}

// Trial 1's can + wet soil typed a hundred times too small on the large fixture, below its can + dry soil: "Plot
// Graph" leaves the trial out of the flow curve and says why, naming the weights, not the trial only.
TEST_F(VarnetteFormTest, ATrialLeftOutOfTheFlowCurveIsNamedWithItsWeights)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_order.mdb"));
    ASSERT_TRUE(makeVarnetteLargeFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("0.9353"));
    handPress("cmdStop");
    // The graph's page brought forward works the chain out and says it; "Plot Graph" on the same inputs does not
    // say it again.
    boxes.clear();
    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    handPress("cmdPlot");
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_EQ(text.toStdString(), "\"Liquid Limit Determination\", trial 1: Wt. of can + dry soil (g) (61.65) is above "
                                  "Wt. of can + wet soil (g) (0.9353); its water content stays blank and out of the "
                                  "flow curve.");
    EXPECT_LE(text.count(u'\n') + 1, 5) << text.toStdString();
}

// On the fixture, the plastic limit trial 1's can + wet soil 19.78 typed 197.8: its water content, (197.8 - 18) / 8 =
// 2247.5 %, is no soil's plastic limit. "Calculate" names it once with its weights and leaves it out of the plastic
// limit, the mean of trials 2 to 5 (22.63, 22.88, 23.25 and 23.50: 23.06), and "Plot Graph" goes on from that limit
// without a word of it.
TEST_F(VarnetteFormTest, APlasticLimitTrialNoSoilGivesIsNamedAndLeftOutOfTheLimit)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_plastic.mdb"));
    ASSERT_TRUE(makeVarnetteFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput1", "txtData1", 0, 0, QStringLiteral("197.8"));
    handPress("cmdStop1");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Platic Limit Determination\", trial 1: Water content (%) of 2247.50, from Wt. of can + wet soil (g), "
              "Wt. of can + dry soil (g) and Wt. of can (g), lies beyond a plastic limit of 5 to 300 %; it stays "
              "blank and out of the plastic limit.");
    ReadingsGrid *pl = grid("MSHPL");
    EXPECT_EQ(pl->textMatrix(kPlasticLimitRow, 1), "");
    EXPECT_NEAR(pl->textMatrix(kPlasticAverageRow, 1).toDouble(), 23.06, 0.011);

    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    boxes.clear();
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_NEAR(box("txtPL")->text().toDouble(), 23.06, 0.011);
    EXPECT_GT(box("txtPI")->text().toDouble(), 0);
    EXPECT_GT(box("txtTI")->text().toDouble(), 0);
}

// On the fixture, shrinkage trial 1's mercury + tray 325.48 typed 435.48: the mercury the dry pat displaces,
// (435.48 - 110) / 13.53 = 24.06 cm3, is above the 20.00 cm3 the wet pat held ((290.60 - 20) / 13.53), which no soil
// does as it dries. "Calculate" names it with its weights and leaves the trial's shrinkage limit blank
// and out of the average, that of trials 2 to 5.
TEST_F(VarnetteFormTest, AMercurySlipThatSwellsTheDryPatIsNamedAndLeftOutOfTheAverage)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("VARNETTE_mercury.mdb"));
    ASSERT_TRUE(makeVarnetteFixture(ProgramFolder(), path));
    open(path);
    form.ensureAllPages();
    showPageOf(find<QWidget>("txtInput2"));
    typeInto("txtInput2", "txtData2", 5, 0, QStringLiteral("435.48"));
    handPress("txtStop2");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Shrinkage Limit Determination\", trial 1: Final volume of soil, cm^3 of 24.06, from Wt. of mercury + "
              "tray, g and Wt. of tray, g, is above the wet soil's 20.00 cm^3, from Wt. of mercury + dish, g and Wt. "
              "of dish, g: a soil cannot swell as it dries; the shrinkage limit stays blank and out of the average.");
    ReadingsGrid *sl = grid("MSHShrinkage");
    EXPECT_EQ(sl->textMatrix(kShrinkageLimitRow, 1), "");
    // Trial j: wet soil 25 + 0.2 j, dry soil 18, wet volume 20.00, dry volume (216.48 - j) / 13.53 (15.85, 15.78,
    // 15.70, 15.63 for trials 2 to 5): SL = (7 + 0.2 j - (20.00 - Vd)) / 18 x 100 gives 18.06, 18.78, 19.44 and 20.17.
    EXPECT_EQ(sl->textMatrix(kShrinkageAverageRow, 1), "19.11");
}

// Trials typed through the editors without a natural water content, the form on the screen: the graph page brought
// forward says once why the liquidity index is blank; going back and forth between the pages (the shrinkage page
// first shown among them) says it no more, until an input it is worked from changes.
TEST_F(VarnetteFormTest, AGraphPageWarningIsSaidOncePerChange)
{
    open(makeProject(QStringLiteral("O1"), QStringLiteral("Once")));
    showWindow(&form);
    typeBlock("cmdInput", "txtData",
              {{"10", "40", "", "", ""},
               {"40.00", "36.00", "", "", ""},
               {"30.00", "30.00", "", "", ""},
               {"10.00", "10.00", "", "", ""}});
    press("cmdStop");
    boxes.clear();
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Natural Water Content(%) is blank.")))
        << boxes.last().text.toStdString();
    for (const int page : {0, 1, 2, 1, 0, 1})
        clickTab(tabs, page);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // Trial 1's blows typed 12 for 10: the graph page says again what the liquid limit trials feed, but not that
    // the plastic limit grid, untouched, has no limit.
    clickTab(tabs, 0);
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("12"));
    press("cmdStop");
    clickTab(tabs, 1);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.boxes().front().text.contains(QStringLiteral("\"Platic Limit Determination\" has no plastic")));
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Natural Water Content(%) is blank.\nThe plasticity, toughness and liquidity indices stay blank.");
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Liquid limit, trial 1: 10 blows, 40.00 / 30.00 / 10.00 g, water 10.00, dry soil 20.00, w = 50.00 %; trial 2: 100
// blows, 36.00 / 30.00 / 10.00, water 6.00, w = 30.00 %. The flow line w = 70 - 20 log N gives LL = 70 - 20 log 25 =
// 42.04 and FI = (w(20) - w(40)) / log 2 = 20.00. Plastic limit, trial 1: 22.50 / 20.00 / 10.00, 2.50 / 10.00 =
// 25.00 %; trial 2: 21.20 / 19.00 / 10.00, 2.20 / 9.00 = 24.44 %; PL = (25.00 + 24.44) / 2 = 24.72. PI = 42.04 -
// 24.72 = 17.32, TI = 17.32 / 20.00 = 0.87, and with Wn 30: LI = (30 - 24.72) / 17.32 = 0.30. Shrinkage, trial 1: wet
// soil + dish 45.00, dish 20.00, dry soil + dish 38.00, mercury + dish 290.60, mercury + tray 316.48, tray 100.00:
// Ww = 25.00, Wd = 18.00, mercury 270.60 g, V = 270.60 / 13.53 = 20.00, displaced 216.48 g, Vd = 16.00,
// SL = ((25 - 18) - (20 - 16)) / 18 x 100 = 16.67.
TEST_F(VarnetteFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    showWindow(&form);
    auto *tabs = find<QTabWidget>("SSTData");
    ReadingsGrid *ll = grid("MSHLL"), *pl = grid("MSHPL");
    QLineEdit *ed = box("txtData");
    const auto focused = [] { return QApplication::focusWidget(); };

    // Entering, 1 and 2: "Input Data" floats the box over the first cell with its whole text (a new project's blanks)
    // selected; the first character typed replaces it, Enter stores.
    handPress("cmdInput");
    ASSERT_FALSE(ed->isHidden());
    EXPECT_EQ(focused(), ed);
    EXPECT_EQ(cellOf(ll), QPoint(1, 1));
    EXPECT_EQ(ed->selectedText(), ed->text());
    QTest::keyClicks(ed, QStringLiteral("1"));
    EXPECT_EQ(ed->text(), "1");
    QTest::keyClicks(ed, QStringLiteral("0"));
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(ll->textMatrix(1, 1), "10");
    // 3: Tab stores and moves on to the next cell, Shift+Tab stores and moves back.
    QTest::keyClick(ed, Qt::Key_Right);
    QTest::keyClicks(ed, QStringLiteral("100"));
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(ll->textMatrix(1, 2), "100");
    EXPECT_EQ(cellOf(ll), QPoint(1, 3));
    QTest::keyClick(ed, Qt::Key_Down);
    QTest::keyClick(ed, Qt::Key_Left);
    QTest::keyClicks(ed, QStringLiteral("36.00"));
    QTest::keyClick(ed, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ll->textMatrix(2, 2), "36.00");
    EXPECT_EQ(cellOf(ll), QPoint(2, 1));
    enter(ed, QStringLiteral("40.00"));
    // 1: typing dropped with Esc keeps the cell as it was; the arrows store as Tab does.
    QTest::keyClicks(ed, QStringLiteral("41"));
    QTest::keyClick(ed, Qt::Key_Escape);
    QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(ll->textMatrix(2, 1), "40.00");
    // 3: Esc gives the cell its stored text back; Esc again ends the entry and the focus goes on to a button.
    enter(ed, QStringLiteral("30.00"));
    expectEscapeThenEscapeEnds(ed, QStringLiteral("99"), QStringLiteral("30.00"));
    EXPECT_EQ(ll->textMatrix(3, 1), "30.00");
    EXPECT_TRUE(qobject_cast<QPushButton *>(focused())) << (focused() ? focused()->objectName().toStdString() : "");
    // 2 and 3: a cell reached again has its whole text selected; Home puts the cursor inside it, a double-click
    // selects the whole value, never one word.
    handPress("cmdInput");
    QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(ed->selectedText(), "40.00");
    QTest::keyClick(ed, Qt::Key_Home);
    QTest::keyClicks(ed, QStringLiteral("4"));
    EXPECT_EQ(ed->text(), "440.00");
    QTest::keyClick(ed, Qt::Key_Escape);
    QTest::mouseDClick(ed, Qt::LeftButton, {}, ed->rect().center());
    EXPECT_EQ(ed->selectedText(), "40.00");
    // 4: Ctrl+End stores what was typed, then takes the box to the last cell to fill; Ctrl+Home to the first.
    QTest::keyClick(ed, Qt::Key_Down);
    QTest::keyClick(ed, Qt::Key_Right);
    QTest::keyClicks(ed, QStringLiteral("30.00"));
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ll->textMatrix(3, 2), "30.00");
    EXPECT_EQ(cellOf(ll), QPoint(kLiquidCanRow, kTrials));
    QTest::keyClick(ed, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(ll), QPoint(1, 1));
    // 6: a cell takes as many characters as the project keeps: 3 for the blows, 10 for a mass; the text stays whole.
    QTest::keyClicks(ed, QStringLiteral("1000"));
    expectKeptWithNote(ed, "100", "Number of Blows: at most 3 characters");
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_EQ(ll->textMatrix(1, 1), "10");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(ed, Qt::Key_Down);
    enter(ed, QStringLiteral("10.00"));
    QTest::keyClick(ed, Qt::Key_Right);
    QTest::keyClicks(ed, QStringLiteral("10.000000000"));
    expectKeptWithNote(ed, "10.0000000", "Wt. of can (g): at most 10 characters");
    // 7: "Stop" drops what was typed without Enter; "Calculate" stores it first.
    handPress("cmdStop");
    EXPECT_EQ(ll->textMatrix(kLiquidCanRow, 2).trimmed(), "");
    typeInto("cmdInput", "txtData", kLiquidCanRow - 1, 1, QString());
    QTest::keyClicks(ed, QStringLiteral("10.00"));

    // 9: the plastic limit trials, typed with Enter and the arrows.
    handPress("cmdInput1");
    QLineEdit *ed1 = box("txtData1");
    const char *const plastic[3][2] = {{"22.50", "21.20"}, {"20.00", "19.00"}, {"10.00", "10.00"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            enter(ed1, QString::fromLatin1(plastic[r][c]));
            QTest::keyClick(ed1, Qt::Key_Right);
        }
        QTest::keyClick(ed1, Qt::Key_Down);
        QTest::keyClick(ed1, Qt::Key_Left);
        QTest::keyClick(ed1, Qt::Key_Left);
    }
    handPress("cmdStop1");
    // 10: tab "Shrinkage Limit", one trial.
    clickTab(tabs, 2);
    ReadingsGrid *sl = grid("MSHShrinkage");
    handPress("txtInput2");
    QLineEdit *ed2 = box("txtData2");
    for (const char *v : {"D1", "45.00", "20.00", "38.00", "290.60", "316.48", "100.00"}) {
        enter(ed2, QString::fromLatin1(v));
        QTest::keyClick(ed2, Qt::Key_Down);
    }
    handPress("txtStop2");
    EXPECT_EQ(sl->textMatrix(kTrayRow, 1), "100.00");

    // Calculate: the cyan rows of the three grids, to two decimals; the can typed without Enter is stored first.
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(ll->textMatrix(kLiquidCanRow, 2), "10.00");
    const struct {
        ReadingsGrid *grid;
        int row;
        const char *trial1, *trial2;
    } worked[] = {{ll, kLiquidWaterRow, "10.00", "6.00"},
                  {ll, kLiquidDrySoilRow, "20.00", "20.00"},
                  {ll, kLiquidWaterContentRow, "50.00", "30.00"},
                  {pl, kPlasticWaterRow, "2.50", "2.20"},
                  {pl, kPlasticDrySoilRow, "10.00", "9.00"},
                  {pl, kPlasticLimitRow, "25.00", "24.44"},
                  {pl, kPlasticAverageRow, "24.72", "24.72"},
                  {sl, kWetSoilRow, "25.00", ""},
                  {sl, kDrySoilRow, "18.00", ""},
                  {sl, kMercuryRow, "270.60", ""},
                  {sl, kMercuryVolumeRow, "20.00", ""},
                  {sl, kDisplacedMercuryRow, "216.48", ""},
                  {sl, kDryVolumeRow, "16.00", ""},
                  {sl, kShrinkageLimitRow, "16.67", ""},
                  {sl, kShrinkageAverageRow, "16.67", "16.67"}}; // the average is one cell across the row
    for (const auto &w : worked) {
        EXPECT_EQ(w.grid->textMatrix(w.row, 1), w.trial1) << w.grid->objectName().toStdString() << " " << w.row;
        EXPECT_EQ(w.grid->textMatrix(w.row, 2).trimmed(), w.trial2)
            << w.grid->objectName().toStdString() << " " << w.row;
    }

    // Plot Graph: the page brought forward works the results out and says once that the natural water content is
    // missing; typed, "Plot Graph" fills the six boxes.
    boxes.clear();
    clickTab(tabs, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Natural Water Content(%) is blank.")))
        << boxes.last().text.toStdString();
    clickTab(tabs, 0);
    clickTab(tabs, 1);
    EXPECT_EQ(boxes.count(), 1);
    typeIntoBox("txtWn", QStringLiteral("30"));
    boxes.clear();
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *box, *value;
    } limits[] = {{"txtLL", "42.04"}, {"txtPL", "24.72"}, {"txtPI", "17.32"},
                  {"txtFI", "20.00"}, {"txtTI", "0.87"},  {"txtLI", "0.30"}};
    for (const auto &l : limits)
        EXPECT_EQ(box(l.box)->text(), l.value) << l.box;
    // A box the program works out takes no typing and Tab passes it by.
    handClick(box("txtLL"));
    QTest::keyClicks(box("txtLL"), QStringLiteral("5"));
    EXPECT_EQ(box("txtLL")->text(), "42.04");

    // Calculate's faults: each named once by its grid, trial and row caption; what needs it stays blank, the other
    // trials are computed, and a result its masses no longer give is cleared.
    const struct {
        const char *input, *stop;
        ReadingsGrid *grid;
        int row, col;
        const char *wrong, *right, *says;
        int blankRow;
    } faults[] = {
        {"cmdInput1", "cmdStop1", pl, kPlasticCanDryRow, 2, "10.00", "19.00",
         "\"Platic Limit Determination\", trial 2: the weight of dry soil is 0, so its water content stays blank.",
         kPlasticLimitRow},
        {"cmdInput1", "cmdStop1", pl, kPlasticCanDryRow, 2, "1,5", "19.00",
         "\"Platic Limit Determination\", trial 2: Wt. of can + dry soil (g)", kPlasticLimitRow},
        {"cmdInput1", "cmdStop1", pl, kPlasticCanRow, 2, "19.10", "10.00",
         "\"Platic Limit Determination\", trial 2: Wt. of can (g) (19.10) is above Wt. of can + dry soil (g) (19.00)",
         kPlasticLimitRow},
        {"cmdInput", "cmdStop", ll, kLiquidCanWetRow, 1, "1e300", "40.00",
         "\"Liquid Limit Determination\", trial 1: Wt. of water (g) of 1E+300, from Wt. of can + wet soil (g) and Wt. "
         "of can + dry soil (g), is wider than its 10 characters; it stays blank.",
         kLiquidWaterRow},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.wrong);
        clickTab(tabs, 0);
        typeInto(f.input, f.grid == ll ? "txtData" : "txtData1", f.row - 1, f.col - 1, QString::fromLatin1(f.wrong));
        handPress(f.stop);
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(f.says))) << boxes.last().text.toStdString();
        EXPECT_EQ(f.grid->textMatrix(f.blankRow, f.col), "");
        EXPECT_NE(f.grid->textMatrix(f.blankRow, 3 - f.col), "");
        typeInto(f.input, f.grid == ll ? "txtData" : "txtData1", f.row - 1, f.col - 1, QString::fromLatin1(f.right));
        handPress(f.stop);
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    EXPECT_EQ(pl->textMatrix(kPlasticAverageRow, 1), "24.72");

    // Saving: the disk button stores the general data, the three grids and the result boxes at once.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](const char *sql) { return firstValue(path, QString::fromLatin1(sql)); };
    EXPECT_EQ(stored("SELECT liquid_nblow || '|' || liquid_w FROM LIQUID ORDER BY rowid LIMIT 1 OFFSET 1"),
              "100|30.00");
    EXPECT_EQ(stored("SELECT plastic_pl || '|' || plastic_apl FROM PLASTIC ORDER BY rowid LIMIT 1 OFFSET 1"),
              "24.44|24.72");
    EXPECT_EQ(stored("SELECT shrinkage_dish || '|' || shrinkage_sl FROM SHRINKAGE ORDER BY rowid LIMIT 1"), "D1|16.67");
    EXPECT_EQ(stored("SELECT result_wn || '|' || result_ll || '|' || result_li FROM RESULT"), "30|42.04|0.30");

    // Print Preview, "Page2" and "Print": without a printer both pages go to the PDF beside the project.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn2");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Varnette");
        expectPdfPageShows(pdf, 1, {"50.00", "24.44", "24.72"});
        expectPdfPageShows(pdf, 2, {"216.48", "16.67", "42.04", "17.32"});
        closePreview(preview, &form);
    }

    // 5: the Date of Test typed part by part; 45 is no day of May, the date keeps what it had; a date typed is a
    // change, so leaving asks.
    auto *date = find<QDateEdit>("DTPDate");
    const struct {
        int part;
        const char *typed;
        QDate gives;
    } dateSteps[] = {{0, "4", QDate(2026, 3, 4)}, {1, "5", QDate(2026, 5, 4)}, {2, "2024", QDate(2024, 5, 4)}};
    for (const auto &d : dateSteps) {
        typeDatePart(date, d.part, d.typed);
        EXPECT_EQ(date->date(), d.gives) << d.typed;
    }
    typeDatePart(date, 0, "45");
    QTest::qWait(50);
    EXPECT_EQ(date->date(), QDate(2024, 5, 4));
    EXPECT_EQ(inputNote().toStdString(), "Date of Test: 45 is not a day of May 2024: the day stays 4.");
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
