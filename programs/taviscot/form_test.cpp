// The wood moisture main form offscreen: a new project's grids, the editor keys, specimens typed through the
// editor and calculated, save and reload, the mouse before "Input Data" and the preview.
#include "programs/taviscot/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/handclicks.h"

#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class TaviscotFormTest : public ProgramFormTest<TaviscotForm> {
protected:
    TaviscotFormTest()
        : ProgramFormTest(QStringLiteral("MOISTURE_"), QStringLiteral("Wood Lab"), HeadLayout::MaterialHeadLayout)
    {
    }
    void key(QLineEdit *e, Qt::Key k)
    {
        QTest::keyClick(e, k);
        settle();
    }
    void pressCell(ReadingsGrid *g, int row, int col)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
        settle();
    }
    // Types the specimens row by row through the editor, from "Input Data" to "Stop"; Right at the end of a row
    // appends the next.
    void typeSpecimens(const QList<QStringList> &rows)
    {
        press("cmdInput");
        QLineEdit *e = box("txtData");
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < kMoistureCols; ++c) {
                enter(e, rows[i][c]);
                if (c < kMoistureCols - 1 || i < rows.size() - 1)
                    key(e, Qt::Key_Right);
            }
        press("cmdStop");
    }
};

// Ctrl+Tab pressed where the focus is, inside the tab control: the next page comes forward.
void ctrlTab(QTabWidget *tabs)
{
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && tabs->isAncestorOf(focus)) << "the focus is outside the tab control";
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

const QStringList kS1{"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", "100"};
const QStringList kZero{"0", "10", "20", "300", "55", "10.5", "20", "300", "50"};

TEST_F(TaviscotFormTest, NewProjectShowsOneBlankRowInEachGrid)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("Mill")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Wood Lab\nMoisture Content of Wood");
    auto *tabs = find<QTabWidget>("SSTData");
    EXPECT_EQ(tabs->tabText(0), "General Data");
    EXPECT_EQ(tabs->tabText(1), "Data Monitor Determination");
    ReadingsGrid *g = grid("MSHMoisture");
    ReadingsGrid *r = grid("MSHCalculate");
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(r->rows(), 2);
    // The quantity columns share the width equally; the specimen column holds a whole ten-character mark, and all
    // nine stay within the grid.
    int total = g->colWidth(0);
    for (int c = 1; c < 9; ++c) {
        EXPECT_EQ(g->colWidth(c), g->colWidth(1)) << c;
        total += g->colWidth(c);
    }
    EXPECT_GE(g->colWidth(0) / 15, QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("TK-B12-001")) + 6);
    EXPECT_LE(total / 15, g->width());
    int results = 0;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(r->colWidth(c), r->colWidth(0)) << c;
        results += r->colWidth(c);
    }
    EXPECT_LE(results / 15, r->width());
    EXPECT_EQ(g->textMatrix(0, 3), "Before Oven");
    EXPECT_EQ(g->textMatrix(1, 8), "Weight\r\n(gm)");
    EXPECT_EQ(r->textMatrix(0, 4), "Moisture Content\r\n(%)");
    EXPECT_EQ(g->textMatrix(2, 0).trimmed(), "");
    // Nothing was entered yet: a press on the grid leaves the editor hidden.
    pressCell(g, 2, 1);
    EXPECT_TRUE(box("txtData")->isHidden());
}

// A project of 60 beams opened and calculated: each grid shows its vertical bar, and every column, the last one
// whole, lies left of the bar; no sideways bar is needed.
TEST_F(TaviscotFormTest, SixtySpecimensLeaveEveryColumnLeftOfTheScrollBar)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("MOISTURE_"), QStringLiteral("Beams"));
    ASSERT_TRUE(makeTaviscotLargeFixture(ProgramFolder(), path));
    open(path);
    press("cmdCal");
    auto *tabs = find<QTabWidget>("SSTData");
    for (const auto &[name, tab] : {std::pair{"MSHMoisture", 0}, std::pair{"MSHCalculate", 1}}) {
        SCOPED_TRACE(name);
        tabs->setCurrentIndex(tab);
        settle();
        ReadingsGrid *g = grid(name);
        ASSERT_GE(g->rows(), 61);
        ASSERT_TRUE(g->verticalScrollBar()->isVisible());
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        const int barLeft = g->verticalScrollBar()->mapTo(g, QPoint(0, 0)).x();
        const QRect last = g->cellGeometry(g->fixedRows(), g->cols() - 1);
        EXPECT_LE(last.right(), barLeft) << "bar at " << barLeft;
        EXPECT_TRUE(g->cellShown(g->fixedRows(), g->cols() - 1));
    }
}

TEST_F(TaviscotFormTest, EditorKeys)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    ReadingsGrid *g = grid("MSHMoisture");
    press("cmdInput");
    QLineEdit *e = box("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
    };
    // From row 2, column 0: Up and Down stay on the only row; Right walks to column 8, then appends a row.
    const Step steps[] = {{Qt::Key_Up, 2, 0},    {Qt::Key_Down, 2, 0},  {Qt::Key_Left, 2, 0},  {Qt::Key_Right, 2, 1},
                          {Qt::Key_Right, 2, 2}, {Qt::Key_Right, 2, 3}, {Qt::Key_Right, 2, 4}, {Qt::Key_Right, 2, 5},
                          {Qt::Key_Right, 2, 6}, {Qt::Key_Right, 2, 7}, {Qt::Key_Right, 2, 8}, {Qt::Key_Right, 3, 0},
                          {Qt::Key_Down, 3, 0},  {Qt::Key_Up, 2, 0},    {Qt::Key_Up, 2, 0}};
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(g), QPoint(st.row, st.col)) << int(st.key);
    }
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(g->textMatrix(1, 0), "Specimen") << "no heading cell is ever edited";
    e->setText(QStringLiteral("typed"));
    key(e, Qt::Key_Left); // Left at column 0 keeps the typing
    EXPECT_EQ(e->text(), "typed");
    key(e, Qt::Key_Right); // an arrow does not store
    EXPECT_EQ(g->textMatrix(2, 0).trimmed(), "");
    enter(e, QStringLiteral("  12.5 "));
    EXPECT_EQ(g->textMatrix(2, 1), "12.5");
    EXPECT_EQ(cellOf(g), QPoint(2, 1));
}

// DATA and RESULT key their specimens " 1" to " 99": Right at the end of the 99th appends no specimen no save could
// keep and says so; the 99 specimens are saved and read back whole.
TEST_F(TaviscotFormTest, RightAtTheLastSpecimenThatCanBeSavedAppendsNone)
{
    const QString path = makeProject(QStringLiteral("L1"), QStringLiteral("Limit"));
    open(path);
    ReadingsGrid *g = grid("MSHMoisture");
    g->setRows(2 + 99);
    for (int r = 2; r < g->rows(); ++r)
        for (int c = 0; c < kMoistureCols; ++c)
            g->setTextMatrix(r, c, c == 0 ? QStringLiteral("W%1").arg(r - 1) : kS1[c]);
    press("cmdInput");
    QLineEdit *e = box("txtData");
    for (int i = 0; i < 98; ++i)
        key(e, Qt::Key_Down);
    for (int c = 0; c < kMoistureCols - 1; ++c)
        key(e, Qt::Key_Right);
    ASSERT_EQ(cellOf(g), QPoint(100, kMoistureCols - 1));
    boxes.clear();
    key(e, Qt::Key_Right);
    EXPECT_EQ(g->rows(), 101);
    EXPECT_EQ(cellOf(g), QPoint(100, kMoistureCols - 1));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("No more rows can be added: at most 99 rows of readings can be saved."));
    press("cmdStop");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    open(path);
    ASSERT_EQ(g->rows(), 101);
    EXPECT_EQ(g->textMatrix(100, 0), QStringLiteral("W99"));
    EXPECT_EQ(grid("MSHCalculate")->rows(), 100);
}

// Two specimens typed and calculated; saved, reloaded, recalculated shorter: no old result row comes back.
TEST_F(TaviscotFormTest, TypedCalculatedSavedAndReloaded)
{
    const QString path = makeProject(QStringLiteral("T1"), QStringLiteral("Mill"));
    open(path);
    typeSpecimens({kS1, kZero, QStringList{"W3", "1", "1", "1", "1", "1", "1", "1", "1"}});
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *r = grid("MSHCalculate");
    ASSERT_EQ(r->rows(), 4);
    const QStringList first{"S1", "5.83", "1.17", "1.01", "20.00"};
    const QStringList second{"0", "-4.76", "0.00", "0.00", "10.00"}; // (10 - 10.5) / 10.5
    for (int c = 0; c < kResultCols; ++c) {
        EXPECT_EQ(r->textMatrix(1, c), first[c]) << c;
        EXPECT_EQ(r->textMatrix(2, c), second[c]) << c;
    }
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    open(path);
    ReadingsGrid *g = grid("MSHMoisture");
    ASSERT_EQ(g->rows(), 5) << "specimens \"S1\" and \"0\" are loaded with the rest";
    EXPECT_EQ(g->textMatrix(3, 0).trimmed(), "0");
    EXPECT_EQ(r->rows(), 4);
    EXPECT_EQ(r->textMatrix(2, 4).trimmed(), "10.00");

    // The third specimen goes; the calculation and the save keep two, and its stored rows are blanked.
    g->setRows(4);
    press("cmdCal");
    EXPECT_EQ(r->rows(), 3);
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(r->rows(), 3);
}

TEST_F(TaviscotFormTest, MissingAfterValueIsNamedAndARefusedSaveWritesNothing)
{
    const QString path = makeProject(QStringLiteral("M1"), QStringLiteral("Mill"));
    open(path);
    QStringList noAfter = kS1;
    noAfter[8] = QString();
    typeSpecimens({noAfter});
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 1"))) << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHCalculate")->textMatrix(1, 4), "");
    EXPECT_EQ(grid("MSHCalculate")->textMatrix(1, 1), "5.83");

    // A blank specimen row before a filled one: the save is refused and names it.
    ReadingsGrid *g = grid("MSHMoisture");
    g->setRows(5);
    g->setTextMatrix(4, 0, QStringLiteral("late"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 2"))) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(grid("MSHMoisture")->textMatrix(2, 0).trimmed(), "");
}

// Specimen S1 without its oven-dry weight is named by "Calculate"; specimen P2's width changed then says nothing of S1
// again; S1's oven-dry length changed, a change of its own row, has it named again.
TEST_F(TaviscotFormTest, ASpecimensLineComesAgainOnlyAfterAChangeOfItsRow)
{
    open(makeProject(QStringLiteral("O1"), QStringLiteral("Once")));
    QStringList noAfter = kS1;
    noAfter[8] = QString();
    typeSpecimens({noAfter, {"P2", "50", "20", "200", "60", "48", "19", "200", "48"}});
    boxes.clear();
    handPress("cmdCal");
    EXPECT_TRUE(anySays(QStringLiteral("specimen row 1")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("51"));
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    typeInto("cmdInput", "txtData", 0, 7, QStringLiteral("98"));
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    EXPECT_TRUE(anySays(QStringLiteral("specimen row 1")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// A tiny dry weight makes the moisture content wider than its column: the save goes through with the typed
// weights and the other results, that result saved blank and its cause said once.
TEST_F(TaviscotFormTest, AMoistureTooWideIsSavedBlankAndItsCauseSaid)
{
    const QString path = makeProject(QStringLiteral("W1"), QStringLiteral("Mill"));
    open(path);
    QStringList dry = kS1;
    dry[8] = QStringLiteral("0.001"); // (120 - 0.001) / 0.001 * 100 = 11999900.00, eleven characters
    typeSpecimens({dry});
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    const QString row = QStringLiteral(" FROM %1 WHERE rowid = 1");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT data_aweight") + row.arg(QStringLiteral("DATA"))), "0.001");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_moisture") + row.arg(QStringLiteral("RESULT"))), "");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_swidth") + row.arg(QStringLiteral("RESULT"))), "5.83");
    const QString note = QStringLiteral("Specimen row 1 (\"S1\"): \"Before Oven Weight (gm)\" 120 and \"After Oven "
                                        "Weight (gm)\" 0.001 make the \"Moisture Content\" 11999900 %, more than "
                                        "its column holds: left blank and out of the average.");
    EXPECT_EQ(std::count_if(boxes.boxes().begin(), boxes.boxes().end(),
                            [&](const Messages::Box &b) { return b.text.split(u'\n').contains(note); }),
              1);
}

// Three specimens, W-3's oven-dry weight typed 1E-300: its moisture content (1.2E+304 %) is no result of a
// test. "Calculate" names it once with the weight that gave it, leaves it blank, and the moisture average is that of
// W-1 and W-2 alone: (120 - 100) / 100 = 20.00 % and (110 - 100) / 100 = 10.00 %, so 15.00.
TEST_F(TaviscotFormTest, AnOvenDryWeightOfNearlyNothingIsNamedAndLeftOutOfTheAverage)
{
    open(makeProject(QStringLiteral("W3"), QStringLiteral("Mill")));
    const QStringList w1{"W-1", "25", "30", "100", "120", "24", "29", "99", "100"};
    QStringList w2 = w1, w3 = w1;
    w2[0] = QStringLiteral("W-2");
    w2[4] = QStringLiteral("110");
    w3[0] = QStringLiteral("W-3");
    w3[8] = QStringLiteral("1e-300");
    typeSpecimens({w1, w2, w3});
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    const QStringList lines = boxes.last().text.split(u'\n');
    ASSERT_EQ(lines.size(), 1) << boxes.last().text.toStdString();
    // (120 - 1E-300) / 1E-300 x 100 = 1.2E+304.
    EXPECT_EQ(lines[0].toStdString(), "Specimen row 3 (\"W-3\"): \"Before Oven Weight (gm)\" 120 and \"After Oven "
                                      "Weight (gm)\" 1e-300 make the \"Moisture Content\" 1.2E+304 %, more than its "
                                      "column holds: left blank and out of the average.");
    ReadingsGrid *r = grid("MSHCalculate");
    EXPECT_EQ(r->textMatrix(3, 4), "");
    EXPECT_EQ(r->textMatrix(3, 1), "4.17"); // (25 - 24) / 24, the sizes still worked
    EXPECT_EQ(moistureAverages(form.reportData().results).value(3), "15.00");
}

// A width before the oven slipped to 1E300: its shrinkage, (1E300 - 24) / 24 x 100 = 4.17E+300 %, is named with both
// widths it is worked from, the slipped one first, not with the after-oven width alone.
TEST_F(TaviscotFormTest, AShrinkageTooWideNamesBothReadingsItIsWorkedFrom)
{
    open(makeProject(QStringLiteral("W4"), QStringLiteral("Mill")));
    QStringList s1 = kS1;
    s1[1] = QStringLiteral("1e300");
    typeSpecimens({s1});
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Specimen row 1 (\"S1\"): \"Before Oven Width (mm)\" 1e300 and \"After Oven Width (mm)\" 24 make the "
              "\"Shrinkage at Width\" 4.16666667E+300 %, more than its column holds: left blank and out of the "
              "average.");
    EXPECT_EQ(grid("MSHCalculate")->textMatrix(1, 1), "");
}

// S2's width after the oven slipped to 2400 for 24: (25.4 - 2400) / 2400 x 100 = -98.94 %, a wood grown ten times over
// in the oven. "Calculate" names it once with both widths, leaves it blank, and the width average the page prints is
// S1's alone, (25.4 - 24) / 24 x 100 = 5.83 %.
TEST_F(TaviscotFormTest, AShrinkageNoWoodGivesIsNamedWithItsWidthsAndLeftOutOfTheAverage)
{
    open(makeProject(QStringLiteral("W5"), QStringLiteral("Mill")));
    QStringList s2 = kS1;
    s2[0] = QStringLiteral("S2");
    s2[5] = QStringLiteral("2400");
    typeSpecimens({kS1, s2});
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Specimen row 2 (\"S2\"): \"Before Oven Width (mm)\" 25.4 and \"After Oven Width (mm)\" 2400 make the "
              "\"Shrinkage at Width\" -98.94 %, beyond " +
                  kWoodAcrossGrain.what + ": left blank and out of the average.");
    ReadingsGrid *r = grid("MSHCalculate");
    EXPECT_EQ(r->textMatrix(2, 1), "");
    EXPECT_EQ(r->textMatrix(2, 2), r->textMatrix(1, 2)); // its thickness is S1's, still worked
    EXPECT_EQ(moistureAverages(form.reportData().results).value(0), "5.83");
}

TEST_F(TaviscotFormTest, PreviewDrawsPrintsAndCloses)
{
    open(makeProject(QStringLiteral("V1"), QStringLiteral("Mill")));
    typeSpecimens({kS1});
    press("cmdCal");
    press("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    EXPECT_FALSE(w->pageImage().isNull());
    for (const char *k : {"mn1", "mn2", "mn3"})
        ASSERT_TRUE(w->findChild<QToolButton *>(QString::fromLatin1(k))) << k;
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Print");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn3"))->text(), "Close");
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// The fixture's W-1 weighs 62.50 g before the oven and 54.20 g after: its moisture is (62.50 - 54.20) / 54.20 =
// 15.31 %. Its after-oven weight typed over, the results page shows what the weights give when it comes forward,
// without "Calculate": 50.00 g gives (62.50 - 50.00) / 50.00 = 25.00 % by a click on its tab, 40.00 g gives
// 22.50 / 40.00 = 56.25 % by Ctrl+Tab, 45.00 g gives 17.50 / 45.00 = 38.89 % after "Print Preview", and 62.50 g,
// typed with the preview open, 0.00 % once the preview's "Page" draws the page again.
TEST_F(TaviscotFormTest, TheResultsPageShowsWhatTheWeightsGiveWhenItComesForward)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("MOISTURE_"), QStringLiteral("W"));
    ASSERT_TRUE(makeTaviscotFixture(ProgramFolder(), path));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    ReadingsGrid *r = grid("MSHCalculate");
    ASSERT_EQ(r->textMatrix(1, 4), "15.31");
    const auto typeAfterWeight = [&](const char *weight) {
        if (tabs->currentIndex() != 0)
            clickTab(tabs, 0);
        typeInto("cmdInput", "txtData", 0, 8, QString::fromLatin1(weight));
        handPress("cmdStop");
    };

    typeAfterWeight("50.00");
    clickTab(tabs, 1);
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(r->textMatrix(1, 4), "25.00");

    typeAfterWeight("40.00");
    ctrlTab(tabs);
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(r->textMatrix(1, 4), "56.25");

    typeAfterWeight("45.00");
    handPress("cmdPreprint");
    QPointer<PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    EXPECT_EQ(r->textMatrix(1, 4), "38.89");

    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    typeAfterWeight("62.50");
    showWindow(preview);
    clickToolbarKey(preview, QStringLiteral("mn1"));
    EXPECT_EQ(r->textMatrix(1, 4), "0.00");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete preview;
}

// A project saved before its results were worked out: the results page, brought forward by a click or by Ctrl+Tab,
// and the preview show them (moisture (62.50 - 54.20) / 54.20 = 15.31 %), and nothing asks to be saved for it.
TEST_F(TaviscotFormTest, ResultsShownOnAnUnchangedProjectLeaveNothingToSave)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("MOISTURE_"), QStringLiteral("U"));
    MoistureTestData data;
    data.readings = TextTable(1, kMoistureCols);
    const QStringList w1{"W-1", "50.20", "25.40", "100.00", "62.50", "48.10", "24.30", "99.60", "54.20"};
    for (int c = 0; c < kMoistureCols; ++c)
        data.readings.setCell(0, c, w1[c]);
    ASSERT_TRUE(makeFixtureProject(
        ProgramFolder(), path, HeadLayout::MaterialHeadLayout, EnsureMoistureTables,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveMoistureTestData(db, g, data); }));
    open(path);
    ReadingsGrid *r = grid("MSHCalculate");
    ASSERT_EQ(r->textMatrix(1, 4).trimmed(), "");
    auto *tabs = find<QTabWidget>("SSTData");

    clickTab(tabs, 1);
    EXPECT_EQ(r->textMatrix(1, 4), "15.31");
    EXPECT_FALSE(form.hasChanges());
    clickTab(tabs, 0);
    handClick(find<QWidget>("cmdInput"));
    handPress("cmdStop");
    ctrlTab(tabs);
    EXPECT_EQ(tabs->currentIndex(), 1);
    handPress("cmdPreprint");
    QPointer<PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    clickToolbarKey(preview, QStringLiteral("mn1"));
    settle();
    EXPECT_FALSE(form.hasChanges());
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete preview;
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Specimen S1: 25.4, 30.2, 100 mm and 120 g before the oven, 24, 29.85, 99 mm and 100 g after: shrinkages
// (25.4 - 24) / 24 = 5.83 %, 0.35 / 29.85 = 1.17 %, 1 / 99 = 1.01 %, moisture 20 / 100 = 20.00 %. Specimen P2: 50,
// 20, 200 mm and 60 g before, 48, 19, 200 mm and 48 g after: 2 / 48 = 4.17 %, 1 / 19 = 5.26 %, 0.00 %, 12 / 48 =
// 25.00 %. Left to the shared walks: the date of test, Page Up/Down and Ctrl+Home/End, and the page "Database of
// Files".
TEST_F(TaviscotFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    ReadingsGrid *g = grid("MSHMoisture"), *r = grid("MSHCalculate");

    // 1: the box over the first specimen row; Esc drops what was typed, the arrows and Enter store.
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(cellOf(g), QPoint(2, 0));
    QTest::keyClicks(e, QStringLiteral("X9"));
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Right);
    EXPECT_EQ(g->textMatrix(2, 0).trimmed(), "");
    key(e, Qt::Key_Left);
    // 6: a character past the 10 a cell keeps is refused with a note naming the column; the text stays whole.
    QTest::keyClicks(e, QStringLiteral("S1-0123456789"));
    expectKeptWithNote(e, "S1-0123456", "Specimen: at most 10 characters");
    key(e, Qt::Key_Escape);
    // 7: S1's name and readings, Right after each; Right at the last cell of the last row adds P2's row.
    const QStringList s1{"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", "100"};
    for (const QString &v : s1) {
        enter(e, v);
        key(e, Qt::Key_Right);
    }
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(cellOf(g), QPoint(3, 0));
    // 2 and 3: the box arrives with the whole text selected; Tab stores and moves on, Shift+Tab stores and moves
    // back; Esc gives the stored text back.
    QTest::keyClicks(e, QStringLiteral("P2"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(3, 0), "P2");
    EXPECT_EQ(cellOf(g), QPoint(3, 1));
    QTest::keyClicks(e, QStringLiteral("50"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->textMatrix(3, 1), "50");
    EXPECT_EQ(cellOf(g), QPoint(3, 0));
    EXPECT_EQ(e->selectedText(), "P2");
    key(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("99"));
    key(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), "50");
    key(e, Qt::Key_Right);
    for (const char *v : {"20", "200", "60", "48", "19", "200"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    // 9: "Calculate" stores the oven-dry weight typed last without Enter.
    QTest::keyClicks(e, QStringLiteral("48"));
    EXPECT_EQ(cellOf(g), QPoint(3, 8));
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(g->textMatrix(3, 8), "48");
    // 8: the form stays on "General Data"; "Data Monitor Determination", brought forward by hand, shows the results.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0);
    clickTab(tabs, 1);
    const QStringList first{"S1", "5.83", "1.17", "1.01", "20.00"}, second{"P2", "4.17", "5.26", "0.00", "25.00"};
    for (int c = 0; c < kResultCols; ++c) {
        EXPECT_EQ(r->textMatrix(1, c), first[c]) << c;
        EXPECT_EQ(r->textMatrix(2, c), second[c]) << c;
    }

    // A reading not a number as a whole, or an oven-dry weight above the one before, leaves its result blank, the
    // others computed, and one message after "Calculate" names it by its column heading and specimen row.
    const struct {
        int row, col;
        const char *wrong, *right, *named;
        int blankCol;
    } faults[] = {{3, 1, "12,5", "50", "Before Oven Width", 1}, {2, 8, "130", "100", "After Oven Weight", 4}};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.wrong);
        clickTab(tabs, 0);
        typeInto("cmdInput", "txtData", f.row - 2, f.col, QString::fromLatin1(f.wrong));
        handPress("cmdStop");
        boxes.clear();
        handPress("cmdCal");
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_TRUE(anySays(QString::fromLatin1(f.named)))
            << (boxes.count() ? boxes.last().text.toStdString() : "none");
        EXPECT_EQ(r->textMatrix(f.row - 1, f.blankCol), "");
        const int kept = f.blankCol == 1 ? 4 : 1;
        EXPECT_EQ(r->textMatrix(f.row - 1, kept), (f.row == 2 ? first : second)[kept]);
        clickTab(tabs, 0);
        typeInto("cmdInput", "txtData", f.row - 2, f.col, QString::fromLatin1(f.right));
        handPress("cmdStop");
        // 8: brought forward by a click on its tab, the page shows what the readings give without "Calculate".
        clickTab(tabs, 1);
        EXPECT_EQ(r->textMatrix(f.row - 1, f.blankCol), (f.row == 2 ? first : second)[f.blankCol]);
    }

    // Saving: the disk button stores the readings and the results.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_moisture FROM RESULT ORDER BY rowid LIMIT 1 OFFSET 1")),
              "25.00");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT data_athick FROM DATA ORDER BY rowid LIMIT 1")), "29.85");
    open(path);
    EXPECT_EQ(g->textMatrix(3, 0).trimmed(), "P2");
    EXPECT_EQ(r->textMatrix(1, 1).trimmed(), "5.83");
    EXPECT_FALSE(form.hasChanges());

    // Leaving with a change asks, naming the project file; Cancel stays.
    clickTab(tabs, 0);
    typeInto("cmdInput", "txtData", 0, 4, QStringLiteral("121"));
    handPress("cmdStop");
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
