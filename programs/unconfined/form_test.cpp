// The unconfined compression main form offscreen: layout and seeds of a new project, a table of editor key
// moves (from computed columns, the append included), the hand-worked example typed through the editors to
// "Plot Graph", a save and reload that keeps every reading and shows the curve without Plot Graph, and one
// mistyped reading of the large fixture plotted, previewed and printed readably at once.
#include "programs/unconfined/form.h"

#include "frame/form/formbuild.h"
#include "frame/graphs/picturebox.h"
#include "platform/pacetesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/unconfined/graphs.h"
#include "programs/unconfined/report.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace gv {
namespace {

class UnconfinedFormTest : public ProgramFormTest<UnconfinedForm> {
protected:
    UnconfinedFormTest() : ProgramFormTest(QStringLiteral("UNCONFINED_")) {}
    void key(QLineEdit *editor, int k) { QTest::keyClick(editor, Qt::Key(k)); }
    // K 0.5, then the undisturbed sample's diameter, weight, height and water content typed through its editor, each
    // with Enter and the key to the next cell; its "Stop" is left to the test.
    void typeSample(std::initializer_list<const char *> values)
    {
        typeIntoBox("txtK", QStringLiteral("0.5"));
        handPress("cmdInput");
        QLineEdit *e = box("txtData");
        for (const char *v : values) {
            enter(e, QString::fromLatin1(v));
            key(e, Qt::Key_Right);
        }
    }
};

// The hand-worked sample (50 mm across, 100 mm high) with its Weight of Sample typed 40000 for 400: "Stop" names its
// wet unit weight of 40000 / 196.30 = 203.77 g/cm^3. A slip of the Water Content typed next in the same grid, then
// "Stop", names the water content and never the wet unit weight again, which the water content does not give.
TEST_F(UnconfinedFormTest, ASampleWarningIsNotSaidAgainAfterAChangeOfACellItIsNotWorkedFrom)
{
    open(makeProject(QStringLiteral("S3"), QStringLiteral("Sample")));
    typeSample({"50", "40000", "100", "20"});
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Wet Unit Weight of 203.77 g/cm^3")))
        << boxes.last().text.toStdString();
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("2000"));
    boxes.clear();
    handPress("cmdStop");
    handPress("cmdCal");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains(QStringLiteral("Wet Unit Weight of"))) << b.text.toStdString();
}

// The fixture with its undisturbed Proving Ring Constant(K) typed 25 for 0.5: every undisturbed stress is fifty times
// the fixture's, Su 1.45 x 50 = about 72.5 ksc over the remolded 0.49, a Sensitivity of about 148. No clay loses more
// than about a hundredth of its strength to remolding (1 to 100): the Sensitivity is named and left blank.
TEST_F(UnconfinedFormTest, ASensitivityAboveAHundredIsNamedAndLeftBlank)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_sen100.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(box("txtSen")->text(), "2.96");
    typeIntoBox("txtK", QStringLiteral("25"));
    boxes.clear();
    handPress("cmdCal");
    clickTab(find<QTabWidget>("SSTData"), 2);
    handPress("cmdPlot");
    const double su = box("txtSu")->text().toDouble();
    EXPECT_NEAR(su, 72.5, 0.5);
    EXPECT_EQ(box("txtSu1")->text(), "0.49");
    EXPECT_EQ(box("txtSen")->text(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("beyond 1 to 100: it is left blank")))
        << boxes.last().text.toStdString();
}

// The fixture (50 mm by 100 mm, dial steps of 25 div, undisturbed ring readings rising to 120 at 6 %) with the
// undisturbed Proving Ring Constant(K) typed 50 for 0.5. Reading 10 (225 div: 2.25 %, area 19.63 / 0.9775 = 20.08
// cm^2, ring 79: 50 x 79 = 3950 kg) gives 3950 / 20.08 = 196.71 ksc; reading 11 (250 div: 2.50 %, 20.13 cm^2, ring 85)
// gives 4250 / 20.13 = 211.13, above the 200 ksc of any soil, and so on to reading 50: all left blank. The curve
// through readings 1-10 still rises where it ends, yet its end was shown, saved and printed as qu 196.71 ksc, Su
// 98.36 and a strain at failure of 2.25 %. No peak is taken from a curve cut short: the results and the Sensitivity
// stay blank on the form, in the file and on the results page, the remolded specimen's stand, and the box says why.
TEST_F(UnconfinedFormTest, ACurveCutShortByReadingsLeftOutGivesNoPeak)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_cut.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    const QString remolded = box("txtCom1")->text();
    ASSERT_FALSE(remolded.isEmpty());
    typeIntoBox("txtK", QStringLiteral("50"));
    boxes.clear();
    handPress("cmdCal");
    ReadingsGrid *g = grid("MSHUnconfined");
    EXPECT_EQ(g->textMatrix(10, ColStress), "196.71");
    EXPECT_EQ(g->textMatrix(11, ColStress), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Undisturbed Sample\": readings 11\u201350 have a Vertical Stress above 200 ksc, from Proving Ring "
              "Constant(K), Sample Diameter and their ring readings: left blank.\n"
              "\"Undisturbed Sample\": a curve cut short at reading 10 gives no peak: its results are left blank.");
    EXPECT_LE(shownRows(boxes.last()), 5);
    // The graph's page and "Plot Graph" on the same inputs have nothing more to say.
    clickTab(find<QTabWidget>("SSTData"), 2);
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    for (const char *name : {"txtCom", "txtSu", "txtFailure", "txtSen"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(box("txtCom1")->text(), remolded);

    handPress("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    RecordingSurface page;
    unconfinedPreviewPages([this] { return form.reportData(); })[2](page, PageBrand());
    QStringList printed;
    for (const RecordedItem &t : page.texts())
        printed << t.text.trimmed();
    for (const char *shown : {"196.71", "98.36", "2.25"})
        EXPECT_FALSE(printed.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_TRUE(printed.contains(remolded));
    form.previewWindow()->close();
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_compress || result_shear || result_failure || "
                                              "result_sen FROM RESULT")),
              "");
}

// The fixture's remolded Proving Ring Constant(K) typed 50 for 0.5: the remolded stresses are a hundred times the
// fixture's, qu 96.73 and Su 48.37 ksc, above the undisturbed sample's Su of 1.45. Remolding takes strength from a
// soil: a Sensitivity of 1.45 / 48.37 = 0.03 is no result. It is left blank and the box names both strengths and
// the inputs they come from; typed back to 0.5, the Sensitivity is 1.45 / 0.49 = 2.96 again.
TEST_F(UnconfinedFormTest, ARemoldedStrengthAboveTheUndisturbedGivesNoSensitivity)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_sen.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(box("txtSu")->text(), "1.45");
    ASSERT_EQ(box("txtSu1")->text(), "0.49");
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 1);
    typeIntoBox("txtK1", QStringLiteral("50"));
    boxes.clear();
    clickTab(tabs, 2);
    EXPECT_EQ(box("txtSu1")->text(), "48.37");
    EXPECT_EQ(box("txtSen")->text(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "The remolded sample's Undrained Shear Strength, 48.37 ksc, is above the undisturbed one's, 1.45 ksc, "
              "which remolding never gives: the Sensitivity is left blank. Check their Proving Ring Constant(K) and "
              "Sample Diameter.");
    EXPECT_LE(shownRows(boxes.last()), 5);
    clickTab(tabs, 1);
    typeIntoBox("txtK1", QStringLiteral("0.5"));
    clickTab(tabs, 2);
    EXPECT_EQ(box("txtSen")->text(), "2.96");
}

// The hand-worked sample (50 mm across, 100 mm high, 400 g) with its Water Content typed 2000 for 20: the wet unit
// weight 400 / 196.30 = 2.04 g/cm^3 stands, but a dry one of 2.04 / 21 = 0.10 was shown beside it, from a water
// content beyond any soil's (0 to 1000 %). "Stop" names the water content and leaves the dry unit weight blank.
TEST_F(UnconfinedFormTest, AWaterContentBeyondASoilsGivesNoDryUnitWeight)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("Sample")));
    typeSample({"50", "400", "100", "2000"});
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Undisturbed Sample\": Water Content 2000 % lies beyond a water content of 0 to 1000 %: the Dry Unit "
              "Weight of 0.10 g/cm^3 worked from it is left blank.");
    ReadingsGrid *sample = grid("MSHSdata");
    EXPECT_EQ(sample->textMatrix(2, 3), "2.04");
    EXPECT_EQ(sample->textMatrix(3, 3), "");
}

// The hand-worked sample with its Weight of Sample typed 40000 for 400: "Stop" names its wet unit weight of
// 40000 / 196.30 = 203.77 g/cm^3. A change of the ring constant alone, then "Calculate", twice, says that no more; a
// change of the weight (40400 / 196.30 = 205.81) says it again.
TEST_F(UnconfinedFormTest, ASampleWarningIsSaidOncePerChangeOfTheSample)
{
    open(makeProject(QStringLiteral("S2"), QStringLiteral("Sample")));
    typeSample({"50", "40000", "100", "20"});
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    const QString wet = QStringLiteral("Wet Unit Weight of 203.77 g/cm^3");
    EXPECT_TRUE(boxes.last().text.contains(wet)) << boxes.last().text.toStdString();
    boxes.clear();
    for (const char *k : {"0.6", "0.7"}) {
        typeIntoBox("txtK", QString::fromLatin1(k));
        handPress("cmdCal");
    }
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains(QStringLiteral("Wet Unit Weight"))) << b.text.toStdString();
    typeInto("cmdInput", "txtData", 0, 1, QStringLiteral("40400"));
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Wet Unit Weight of 205.81 g/cm^3")))
        << boxes.last().text.toStdString();
}

TEST_F(UnconfinedFormTest, NewProjectLayoutAndSeededData)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("Dam")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nUnconfined Compression Test");
    auto *tabs = find<QTabWidget>("SSTData");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(2), "Graph of Unconfined Compression Test");
    for (const char *name : {"txtNo", "txtK", "txtRate", "txtK1", "txtCom", "txtSu1", "txtSen"})
        EXPECT_EQ(box(name)->text(), "   ") << name;
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, 1), "   ");
    EXPECT_EQ(grid("MSHSdata1")->textMatrix(3, 2), "Dry Unit Weight   ,g/cm^3");
    EXPECT_EQ(grid("MSHSdata")->rowHeight(2), 274);      // 1095 / 4
    EXPECT_EQ(grid("MSHUnconfined")->colWidth(3), 1099); // 7935 / 7 - 35
    EXPECT_EQ(grid("MSHUnconfined1")->rows(), 2);
    EXPECT_EQ(grid("MSHUnconfined")->textMatrix(0, 3), "Axial Strain\r\n \r\n(%)");
    EXPECT_FALSE(find<QPushButton>("cmdPrint")->isVisible());
    EXPECT_TRUE(find<QPushButton>("cmdPlot")->isEnabled());
}

TEST_F(UnconfinedFormTest, EditorKeys)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    struct Move {
        int key;
        QPoint to; // (row, col) after the key
    };
    // The sample grid walks its four input cells; Up, Down and Left stop at the block's edges.
    press("cmdInput");
    QLineEdit *sampleEditor = box("txtData");
    ReadingsGrid *sample = grid("MSHSdata");
    EXPECT_EQ(cellOf(sample), QPoint(0, 1));
    const Move sampleMoves[] = {{Qt::Key_Up, {0, 1}},    {Qt::Key_Left, {0, 1}},  {Qt::Key_Right, {0, 3}},
                                {Qt::Key_Right, {1, 1}}, {Qt::Key_Right, {1, 3}}, {Qt::Key_Right, {1, 3}},
                                {Qt::Key_Down, {1, 3}},  {Qt::Key_Left, {1, 1}},  {Qt::Key_Up, {0, 1}},
                                {Qt::Key_Down, {1, 1}}};
    for (const Move &m : sampleMoves) {
        key(sampleEditor, m.key);
        EXPECT_EQ(cellOf(sample), m.to) << m.key;
    }
    press("cmdStop");
    EXPECT_EQ(cellOf(sample), QPoint(1, 1));

    // The readings grid walks columns 0 and 1 row by row; Right at the end appends a row.
    press("cmdInput1");
    QLineEdit *editor = box("txtData1");
    ReadingsGrid *g = grid("MSHUnconfined");
    const Move readingMoves[] = {{Qt::Key_Up, {1, 0}},   {Qt::Key_Left, {1, 0}},  {Qt::Key_Right, {1, 1}},
                                 {Qt::Key_Down, {1, 1}}, {Qt::Key_Right, {2, 0}}, {Qt::Key_Right, {2, 1}},
                                 {Qt::Key_Up, {1, 1}},   {Qt::Key_Down, {2, 1}},  {Qt::Key_Down, {2, 1}},
                                 {Qt::Key_Right, {3, 0}}};
    for (const Move &m : readingMoves) {
        key(editor, m.key);
        EXPECT_EQ(cellOf(g), m.to) << m.key;
    }
    ASSERT_EQ(g->rows(), 4); // two rows appended
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(g->cellBackColor(3, c), kComputedCell) << c;
    EXPECT_EQ(editor->text(), "");
    // A refused Left keeps the typing; a move drops what was not stored with Enter.
    editor->setText(QStringLiteral("12"));
    key(editor, Qt::Key_Left);
    EXPECT_EQ(editor->text(), "12");
    key(editor, Qt::Key_Up);
    EXPECT_EQ(g->textMatrix(3, 0), "");
    // From a computed column picked with the mouse: Left one column, Right no move.
    g->setCurrentCell(1, 4);
    key(editor, Qt::Key_Left);
    EXPECT_EQ(cellOf(g), QPoint(1, 3));
    key(editor, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(1, 3));
    press("cmdStop1");
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
}

// A specimen's table keys its readings " 1" to " 99": Right at the end of the 99th appends no reading no save could
// keep and says so; the 99 readings are saved and read back whole.
TEST_F(UnconfinedFormTest, RightAtTheLastReadingThatCanBeSavedAppendsNone)
{
    const QString path = makeProject(QStringLiteral("L1"), QStringLiteral("Limit"));
    open(path);
    ReadingsGrid *g = grid("MSHUnconfined");
    g->setRows(100);
    for (int r = 1; r < 100; ++r) {
        g->setTextMatrix(r, 0, QString::number(r * 10));
        g->setTextMatrix(r, 1, QString::number(r));
    }
    press("cmdInput1");
    QLineEdit *e = box("txtData1");
    for (int i = 0; i < 98; ++i)
        key(e, Qt::Key_Down);
    key(e, Qt::Key_Right);
    ASSERT_EQ(cellOf(g), QPoint(99, 1));
    boxes.clear();
    key(e, Qt::Key_Right);
    settle();
    EXPECT_EQ(g->rows(), 100);
    EXPECT_EQ(cellOf(g), QPoint(99, 1));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("No more rows can be added: at most 99 rows of readings can be saved."));
    press("cmdStop1");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    open(path);
    ASSERT_EQ(g->rows(), 100);
    EXPECT_EQ(g->textMatrix(99, 0).trimmed(), QStringLiteral("990"));
    EXPECT_EQ(g->textMatrix(99, 1).trimmed(), QStringLiteral("99"));
}

// Readings typed after a blank dial reading are saved where they were typed and come back there: reading 4 after a
// blank reading 3, and a ring reading of 7 alone in reading 99, reached by Right appending rows. The calculation
// ends at reading 3, and the save's message says the readings after it are kept.
TEST_F(UnconfinedFormTest, ReadingsAfterABlankDialReadingAreSavedAndReloadedWhereTyped)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Blank"));
    open(path);
    typeIntoBox("txtK", QStringLiteral("0.5"));
    press("cmdInput");
    for (const char *v : {"50", "400", "100", "20"}) {
        enter(box("txtData"), QString::fromLatin1(v));
        key(box("txtData"), Qt::Key_Right);
    }
    press("cmdStop");
    press("cmdInput1");
    QLineEdit *e = box("txtData1");
    ReadingsGrid *g = grid("MSHUnconfined");
    // (row, column) -> text: readings 1, 2 and 4, and the ring reading of 99; every other cell left blank.
    const QMap<QPair<int, int>, QString> typed{{{1, 0}, "0"},   {{1, 1}, "0"},  {{2, 0}, "50"}, {{2, 1}, "20"},
                                               {{4, 0}, "300"}, {{4, 1}, "60"}, {{99, 1}, "7"}};
    for (int r = 1; r <= 99; ++r)
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(cellOf(g), QPoint(r, c));
            if (typed.contains({r, c}))
                enter(e, typed.value({r, c}));
            if (r < 99 || c == 0)
                key(e, Qt::Key_Right);
        }
    press("cmdStop1");
    ASSERT_EQ(g->rows(), 100);

    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    QStringList texts;
    for (const Messages::Box &b : boxes.boxes())
        texts << b.text;
    EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral(
        "\"Undisturbed Sample\": the Deformation Dial Reading of reading 3 is blank: the readings end there, and those "
        "after it are kept as typed but not calculated.")))
        << texts.join(u'\n').toStdString();
    EXPECT_EQ(g->textMatrix(2, ColStress), "0.51");  // the hand-worked reading: 10.00 kg over 19.73 cm^2
    EXPECT_EQ(g->textMatrix(4, ColDeformation), ""); // past the blank: not calculated

    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM UNCONFINED")), "99");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT unconfined_lprov FROM UNCONFINED WHERE unconfined_no = ' 99'")),
              "7");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT unconfined_dprov FROM UNCONFINED WHERE unconfined_no = ' 4'")),
              "300");

    open(makeProject(QStringLiteral("B2"), QStringLiteral("Other")));
    open(path);
    ASSERT_EQ(g->rows(), 100);
    for (int r = 1; r <= 99; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(g->textMatrix(r, c).trimmed(), typed.value({r, c})) << r << "," << c;
}

TEST_F(UnconfinedFormTest, HandWorkedExampleThroughTheEditorsToPlotGraph)
{
    const QString path = makeProject(QStringLiteral("W1"), QStringLiteral("Worked"));
    open(path);
    box("txtK")->setText(QStringLiteral("0.5"));
    press("cmdInput");
    QLineEdit *sampleEditor = box("txtData");
    for (const char *v : {"50", "400", "100", "20"}) {
        enter(sampleEditor, QString::fromLatin1(v));
        key(sampleEditor, Qt::Key_Right);
    }
    press("cmdStop");
    ReadingsGrid *sample = grid("MSHSdata");
    EXPECT_EQ((QStringList{sample->textMatrix(2, 1), sample->textMatrix(3, 1), sample->textMatrix(2, 3),
                           sample->textMatrix(3, 3)}),
              (QStringList{"19.63", "196.30", "2.04", "1.70"}));

    press("cmdInput1");
    QLineEdit *editor = box("txtData1");
    const char *readings[4][2] = {{"0", "0"}, {"50", "20"}, {"250", "58"}, {"400", "70"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            enter(editor, QString::fromLatin1(readings[r][c]));
            if (r < 3 || c == 0)
                key(editor, Qt::Key_Right);
        }
    press("cmdStop1");
    ReadingsGrid *g = grid("MSHUnconfined");
    ASSERT_EQ(g->rows(), 5);
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(1, 4), "19.63"); // the first reading, of 0, is a reading
    EXPECT_EQ(g->textMatrix(2, 6), "0.51");
    EXPECT_EQ(g->textMatrix(3, 4), "20.13");
    EXPECT_EQ(g->textMatrix(4, 6), "1.71"); // 35.00 / (19.63 / 0.96 = 20.45)

    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    press("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(form.plot().specimens[0].plotted);
    EXPECT_GT(form.plot().specimens[0].curve.rows(), 300); // 0 to 4 % every 0.01
    // The spline peak lies at or above the largest reading, toward its strain.
    const double qu = box("txtCom")->text().toDouble();
    EXPECT_GE(qu, 1.71);
    EXPECT_LE(qu, 1.80);
    EXPECT_EQ(box("txtSu")->text(), Format(qu / 2, u"#0.00"));
    EXPECT_EQ(box("txtCom1")->text(), ""); // the remolded specimen has no readings: no results
    EXPECT_EQ(box("txtSen")->text(), "");

    // Saved and loaded again, nothing is lost; another project resets everything.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    form.Form_Load();
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(g->textMatrix(1, 0), "0");
    EXPECT_EQ(g->textMatrix(4, 6), "1.71");
    EXPECT_EQ(box("txtCom")->text().toDouble(), qu);
    // The reopened project shows its curve, on the form and in the preview, without Plot Graph pressed.
    EXPECT_TRUE(form.plot().specimens[0].plotted);
    EXPECT_GT(form.plot().specimens[0].curve.rows(), 300);
    RecordingSurface results;
    unconfinedPreviewPages([this] { return form.reportData(); })[2](results, PageBrand());
    int curveSegments = 0;
    for (const RecordedItem &i : results.items())
        curveSegments += i.kind == RecordedItem::Kind::Line && i.color == QColor(0, 0, 255);
    EXPECT_GT(curveSegments, 300);
    open(makeProject(QStringLiteral("W2"), QStringLiteral("Other")));
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(box("txtK")->text(), "   ");
    EXPECT_EQ(sample->textMatrix(2, 1), "   ");
}

// The ring constant typed over after "Plot Graph", then "Plot Graph" again by hand: qu follows the new constant. A
// 50 mm by 100 mm sample (19.63 cm^2) with load dials 48 and 98 at 2 % and 4 % strain: stress = K x dial x (1 - strain)
// / 19.63, so with K = 0.5 the readings give 1.20 and 2.40 ksc on a straight line, qu = 2.40 at 4.00 %; with K = 1.0
// they give 2.40 and 94.08 / 19.63 = 4.79, still rising at the last reading: qu = 4.79.
TEST_F(UnconfinedFormTest, PlotGraphAfterAChangeShowsTheStrengthTheNewConstantGives)
{
    open(makeProject(QStringLiteral("K2"), QStringLiteral("Constant")));
    typeIntoBox("txtK", QStringLiteral("0.5"));
    ReadingsGrid *sample = grid("MSHSdata");
    sample->setTextMatrix(0, 1, QStringLiteral("50"));
    sample->setTextMatrix(0, 3, QStringLiteral("400"));
    sample->setTextMatrix(1, 1, QStringLiteral("100"));
    sample->setTextMatrix(1, 3, QStringLiteral("20"));
    ReadingsGrid *g = grid("MSHUnconfined");
    const char *readings[3][2] = {{"0", "0"}, {"200", "48"}, {"400", "98"}};
    g->setRows(4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            g->setTextMatrix(r + 1, c, QString::fromLatin1(readings[r][c]));
    handClickShown(find<QPushButton>("cmdCal"));
    QPushButton *plot = find<QPushButton>("cmdPlot");
    handClickShown(plot);
    ASSERT_EQ(g->textMatrix(3, ColStress), "2.40");
    ASSERT_EQ(box("txtCom")->text(), "2.40");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    showPageOf(box("txtK"));
    typeIntoBox("txtK", QStringLiteral("1.0"));
    handClickShown(plot);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(2, ColStress), "2.40");
    EXPECT_EQ(g->textMatrix(3, ColStress), "4.79");
    EXPECT_EQ(box("txtCom")->text(), "4.79");
    EXPECT_EQ(box("txtFailure")->text(), "4.00");
    EXPECT_EQ(form.reportData().results.com, "4.79");
}

// The sample's area, volume and unit weights follow each input Enter stores, without "Stop": a diameter changed
// from 38.1 to 50.0 gives its own area at once, and Calculate's stresses take it.
TEST_F(UnconfinedFormTest, AChangedDiameterGivesItsAreaAtOnceAndCalculateTakesIt)
{
    open(makeProject(QStringLiteral("D1"), QStringLiteral("Diameter")));
    typeIntoBox("txtK", QStringLiteral("0.5"));
    ReadingsGrid *sample = grid("MSHSdata");
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("38.1"));
    // 38.1^2 x pi / 4 = 1140.09 mm^2 = 11.40 cm^2.
    EXPECT_EQ(sample->textMatrix(2, 1), "11.40");
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("76.2"));
    EXPECT_EQ(sample->textMatrix(3, 1), "86.87"); // 11.40 x 76.2 / 10
    handPress("cmdStop");

    typeInto("cmdInput1", "txtData1", 0, 0, QStringLiteral("100"));
    typeInto("cmdInput1", "txtData1", 0, 1, QStringLiteral("50"));
    handPress("cmdStop1");
    handPress("cmdCal");
    ReadingsGrid *g = grid("MSHUnconfined");
    // Strain 1.00 / 76.2 = 1.31 %; area 11.40 / 0.9869 = 11.55; stress 25.00 / 11.55 = 2.16.
    EXPECT_EQ(g->textMatrix(1, ColStress), "2.16");

    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("50.0"));
    // 50^2 x pi / 4 = 1963.50 mm^2 = 19.63 cm^2, and the volume 19.63 x 76.2 / 10 = 149.58.
    EXPECT_EQ(sample->textMatrix(2, 1), "19.63");
    EXPECT_EQ(sample->textMatrix(3, 1), "149.58");
    handPress("cmdCal");
    // Area 19.63 / 0.9869 = 19.89; stress 25.00 / 19.89 = 1.26.
    EXPECT_EQ(g->textMatrix(1, ColArea), "19.89");
    EXPECT_EQ(g->textMatrix(1, ColStress), "1.26");
}

// The fixture (50 mm by 100 mm, K 0.5 on both), opened calculated and plotted, with an input of the undisturbed
// specimen stored as the user stores it: at once, before any button and without a box, reading 25 (6.00 % strain,
// ring reading 120, corrected area 19.63 / 0.94 = 20.88 cm^2) and the result boxes show what the inputs give. K typed
// 1 (Tab) or the ring reading typed 240 (Enter): load 120 x 1 = 240 x 0.5 = 120.00 kg, stress 120.00 / 20.88 = 5.75
// ksc. K doubles every load, so the strength and shear strength double at the same strain (within a unit of their
// last digit, each stress being rounded on its own), and the sensitivity is the new Su over the remolded one; the one
// reading doubled gives them as the curve's new peak does. "Plot Graph" then shows what they show.
TEST_F(UnconfinedFormTest, AStoredInputShowsItsRowAndTheResultsAtOnce)
{
    struct Case {
        const char *name;
        std::function<void()> store;
        bool doubles; // every stress of the specimen doubles
    } cases[] = {
        {"K", [&] { typeIntoBox("txtK", QStringLiteral("1")); }, true},
        {"ring reading",
         [&] {
             const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHUnconfined"));
             ASSERT_EQ(reachCell(form, *entry, 25, ColRing), QString());
             QTest::keyClicks(entry->editor->editor(), QStringLiteral("240"));
             key(entry->editor->editor(), Qt::Key_Return);
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_In%1.mdb").arg(&c - cases));
        ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
        open(path);
        ReadingsGrid *g = grid("MSHUnconfined");
        ASSERT_EQ(g->textMatrix(25, ColLoad), QStringLiteral("60.00"));
        const char *results[] = {"txtCom", "txtSu", "txtFailure", "txtSen"};
        QStringList before;
        for (const char *name : results)
            before << box(name)->text();
        boxes.clear();
        c.store();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(g->textMatrix(25, ColArea), QStringLiteral("20.88"));
        EXPECT_EQ(g->textMatrix(25, ColLoad), QStringLiteral("120.00"));
        EXPECT_EQ(g->textMatrix(25, ColStress), QStringLiteral("5.75"));
        QStringList shown;
        for (const char *name : results)
            shown << box(name)->text();
        if (c.doubles)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(shown[i].toDouble(), (i == 2 ? 1 : 2) * before[i].toDouble(), 0.015)
                    << results[i] << " " << before[i].toStdString() << " to " << shown[i].toStdString();
        // The sensitivity is the undisturbed shear strength shown over the remolded one.
        EXPECT_NEAR(shown[3].toDouble(), shown[1].toDouble() / box("txtSu1")->text().toDouble(), 0.005);
        EXPECT_NE(shown, before);
        // What "Plot Graph" works out from the inputs shown is what the boxes already show.
        clickTab(find<QTabWidget>("SSTData"), 2);
        handPress("cmdPlot");
        for (int i = 0; i < int(std::size(results)); ++i)
            EXPECT_EQ(box(results[i])->text(), shown[i]) << results[i];
    }
}

// A strength of hundreds of ksc shows whole in each result box, in at least 7 point: "152.72" once showed "52.72".
TEST_F(UnconfinedFormTest, ResultBoxesShowStrengthsOfHundredsWhole)
{
    open(makeProject(QStringLiteral("R1"), QStringLiteral("Core")));
    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    for (const char *name : {"txtCom", "txtSu", "txtFailure", "txtCom1", "txtSu1", "txtFailure1", "txtSen"}) {
        QLineEdit *b = box(name);
        for (const char *value : {"152.72", "1152.72"}) {
            b->setText(QString::fromLatin1(value));
            QApplication::processEvents();
            QStyleOptionFrame opt;
            opt.initFrom(b);
            opt.lineWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
            const int room = b->style()->subElementRect(QStyle::SE_LineEditContents, &opt, b).width() - 4;
            EXPECT_LE(qCeil(QFontMetricsF(b->font()).horizontalAdvance(b->text())), room) << name << " " << value;
            EXPECT_GE(b->font().pointSizeF(), 7 - 0.05) << name << " " << value;
        }
        // Nothing of the unit after the box lies on it.
        for (QLabel *unit : b->parentWidget()->findChildren<QLabel *>())
            if (unit->geometry().top() == b->geometry().top() && unit->geometry().left() > b->geometry().left()) {
                EXPECT_GT(unit->geometry().left(), b->geometry().right()) << name;
            }
    }
}

TEST_F(UnconfinedFormTest, ResultsAlreadyShownFollowTheNextCalculate)
{
    // The fixture project opens calculated and plotted; with the undisturbed ring constant cleared, Calculate
    // leaves that specimen no load, and no strength, shear strength, strain or sensitivity is kept from before.
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_fixture.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    form.Form_Load();
    ASSERT_FALSE(box("txtCom")->text().isEmpty());
    ASSERT_FALSE(box("txtSen")->text().isEmpty());
    const QString remolded = box("txtCom1")->text();
    box("txtK")->clear();
    boxes.clear();
    press("cmdCal");
    EXPECT_EQ(grid("MSHUnconfined")->textMatrix(5, ColLoad), "");
    for (const char *name : {"txtCom", "txtSu", "txtFailure", "txtSen"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(box("txtCom1")->text(), remolded);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Proving Ring Constant(K) is blank.")) << boxes.last().text.toStdString();
}

// A project opened before the form is shown is plotted after its first paint or when first read: either way its
// results are those of the readings as loaded, as when the shown form opens it at once.
// The fixture (50 mm by 100 mm, dial steps of 25 div) with reading 6's dial typed 12500 for 125: a deformation of
// 125.00 mm on a 100 mm height, a strain of 125.00 %, where A / (1 - 1.25) gave -78.52 cm^2 and -0.31 ksc, and the
// curve through it a peak of 279.64 ksc at 82.38 %. Calculate names the reading and leaves its area and stress
// blank; Plot Graph leaves it out of the points, the strain axis (the largest other strain is 12.25 %, so 13
// divisions) and the peak, which stays the fixture's: reading 25, 6.00 % and 60.00 / (19.63 / 0.94 = 20.88) =
// 2.87 ksc, the curve's top just above it.
TEST_F(UnconfinedFormTest, AStrainOfHundredPercentOrMoreIsNamedAndLeftOutOfAreaStressGraphAndPeak)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_fixture.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString qu = box("txtCom")->text(), failure = box("txtFailure")->text();
    ASSERT_GE(qu.toDouble(), 2.87);
    ASSERT_LE(qu.toDouble(), 2.90);
    ReadingsGrid *g = grid("MSHUnconfined");
    ASSERT_EQ(g->textMatrix(25, ColStress), "2.87");

    typeInto("cmdInput1", "txtData1", 5, 0, QStringLiteral("12500"));
    handPress("cmdStop1");
    handPress("cmdCal");
    EXPECT_EQ((QStringList{g->textMatrix(6, ColDeformation), g->textMatrix(6, ColStrain), g->textMatrix(6, ColArea),
                           g->textMatrix(6, ColStress)}),
              (QStringList{"125.00", "125.00", "", ""}));
    const QString named =
        QStringLiteral("\"Undisturbed Sample\": reading 6 has an axial strain of 125.00 % from Sample "
                       "Height 100 mm and Deformation Dial Reading (div) 12500, 100 % or more: "
                       "its corrected area and stress are left blank, and the curve and its peak "
                       "leave it out.");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, named);

    boxes.clear();
    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    handPress("cmdPlot");
    for (const auto &b : boxes.boxes())
        EXPECT_EQ(b.text, named); // said again only where the whole chain runs, and only that
    const SpecimenCurve &undisturbed = form.plot().specimens[0];
    ASSERT_TRUE(undisturbed.plotted);
    EXPECT_EQ(undisturbed.points.rows(), 50); // 49 readings of the 50 plotted
    for (int r = 1; r < undisturbed.points.rows(); ++r)
        EXPECT_NE(undisturbed.points.cell(r, 0), "125.00");
    EXPECT_EQ(form.plot().strainCount, 13);
    EXPECT_EQ(box("txtCom")->text(), qu);
    EXPECT_EQ(box("txtFailure")->text(), failure);
}

TEST_F(UnconfinedFormTest, APlotLeftForTheFirstPaintGivesTheLoadedReadingsResults)
{
    const char *const names[] = {"txtCom", "txtSu", "txtFailure", "txtCom1", "txtSu1", "txtFailure1", "txtSen"};
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_fixture.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    // Its results stored blank, so only a plot fills them; written in the file itself, since a save from the form
    // calculates them first.
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE RESULT SET result_compress = '', result_shear = '', "
                                           "result_failure = '', result_compress1 = '', result_shear1 = '', "
                                           "result_failure1 = '', result_sen = ''")));
        const auto stored = db.query(QStringLiteral("SELECT count(*) FROM RESULT WHERE result_compress || "
                                                    "result_shear || result_failure || result_compress1 || "
                                                    "result_shear1 || result_failure1 || result_sen = ''"));
        ASSERT_TRUE(stored && !stored->isEmpty());
        ASSERT_EQ(stored->values[0][0], "1");
    }
    open(makeProject(QStringLiteral("W2"), QStringLiteral("Other")));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());

    auto shown = [&names](UnconfinedForm &f) {
        QStringList texts;
        for (const char *name : names)
            texts << f.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
        return texts;
    };
    QStringList read, painted;
    {
        // A stress changed before anything reads the results does not enter the plot of the load.
        UnconfinedForm hidden;
        hidden.Form_Load();
        hidden.findChild<ReadingsGrid *>(QStringLiteral("MSHUnconfined"))
            ->setTextMatrix(2, ColStress, QStringLiteral("900"));
        EXPECT_TRUE(hidden.plot().specimens[0].plotted);
        const UnconfinedResults r = hidden.testData().results;
        read = QStringList{r.com, r.su, r.failure, r.com1, r.su1, r.failure1, r.sen};
    }
    {
        UnconfinedForm later;
        later.Form_Load();
        later.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        painted = shown(later);
    }
    form.Form_Load();
    const QStringList atOnce = shown(form);
    ASSERT_FALSE(atOnce.first().isEmpty());
    ASSERT_FALSE(atOnce.last().isEmpty());
    EXPECT_EQ(read, atOnce);
    EXPECT_EQ(painted, atOnce);
}

// The fixture (100 mm high, dial steps of 25 div, stresses up to 2.89 ksc) with reading 2's dial typed 2500 for 25:
// a strain of 25.00 % between readings at 0.00 % and 0.50 %, through which the spline swung to about 10 ksc. The
// reading breaks the order the dial is read in: it is named once with its reading and left out of the curve, whose
// peak stays the soil's, between reading 24's 60 x 0.9425 / 19.63 = 2.88 and reading 23's 60 x 0.945 / 19.63 = 2.89
// ksc with the curve's top just above; the graph page brought forward again says nothing more until an input changes.
TEST_F(UnconfinedFormTest, ADialReadingOutOfOrderIsNamedAndLeftOutOfTheCurve)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("UNCONFINED_"), QStringLiteral("F1"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput1", "txtData1", 1, 0, QStringLiteral("2500"));
    handPress("cmdStop1");
    ASSERT_EQ(grid("MSHUnconfined")->textMatrix(2, ColDial), "2500");
    boxes.clear();
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(
        boxes.last().text.toStdString(),
        "\"Undisturbed Sample\": Deformation Dial Reading (div) at reading 2 (2500 at reading 2) breaks the order "
        "the dial is read in: the curve and its peak leave it out; check it.");
    const double qu = box("txtCom")->text().toDouble();
    EXPECT_GE(qu, 2.88);
    EXPECT_LE(qu, 2.90);
    EXPECT_TRUE(form.plot().specimens[0].plotted);
    EXPECT_EQ(form.plot().specimens[0].points.rows(), 50); // 49 readings of the 50 plotted
    for (int away : {0, 1, 3, 0}) {
        clickTab(tabs, away);
        clickTab(tabs, 2);
    }
    EXPECT_EQ(boxes.count(), 1);
}

// The fixture (50 mm by 100 mm, dial steps of 25 div, K 0.5) with a slip in the remolded sample: "Plot Graph" names
// the input that spoiled the curve or the sensitivity in its own box. A diameter of 5000 mm gives an area of
// 5000^2 x pi / 4 / 100 = 196349.54 cm^2, past any specimen's 1000 cm^2: no area, so no stress and no curve. A height
// of 10000 mm gives strains of 0.25 / 10000 = 0.0025 % a step, shown 0.00: no curve through equal strains.
TEST_F(UnconfinedFormTest, PlotGraphNamesTheSampleInputThatSpoiledTheCurveOrTheSensitivity)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_fixture.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    const struct {
        int down;
        const char *typed, *says;
    } slips[] = {
        {1, "10000",
         "\"Remolded Sample\": no curve could be drawn (readings 1 and 2 have the same axial strain, 0.00 %, "
         "from Sample Height 10000 mm and Deformation Dial Readings (div) 0 and 25): its results are left blank."},
        {0, "5000",
         "\"Remolded Sample\": a curve needs three readings with a strain and a stress, and there are 0 (readings "
         "1-50 have no vertical stress, as Sample Diameter 5000 mm gives no Sample Area): its results are left "
         "blank."},
    };
    auto *tabs = find<QTabWidget>("SSTData");
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        clickTab(tabs, 1);
        typeInto("cmdInput2", "txtData2", slip.down, 0, QString::fromLatin1(slip.typed));
        handPress("cmdStop2");
        // The graph's page brought forward says it; "Plot Graph" on the same inputs does not say it again.
        boxes.clear();
        clickTab(tabs, 2);
        handPress("cmdPlot");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text.toStdString(), slip.says);
        EXPECT_EQ(box("txtSen")->text(), "");
    }
}

// The same fixture with the remolded Sample Height typed 10000 for 100: a wet unit weight of about 0.02 g/cm^3, which
// no soil has, and strains of 0.0025 % a step, shown 0.00. "Stop" and "Calculate" name the height once between them,
// in the unit weight's line; the plot Calculate redraws says only what follows (no curve through equal strains), and
// the box keeps to 5 rows.
TEST_F(UnconfinedFormTest, CalculateNamesAnInputOnceAndThePlotSaysOnlyWhatFollows)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_tall.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    clickTab(find<QTabWidget>("SSTData"), 1);
    typeInto("cmdInput2", "txtData2", 1, 0, QStringLiteral("10000"));
    boxes.clear();
    handPress("cmdStop2");
    const size_t before = boxes.boxes().size();
    handPress("cmdCal");
    ASSERT_EQ(boxes.boxes().size(), before + 1);
    int heights = 0;
    for (const Messages::Box &b : boxes.boxes())
        heights += int(b.text.split(u'\n').filter(QStringLiteral("Sample Height")).size());
    EXPECT_EQ(heights, 1);
    const QStringList lines = boxes.last().text.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Remolded Sample\": no curve, as readings 1 and 2 have the same axial "
                                              "strain: its results are left blank.")))
        << boxes.last().text.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtCom1")->text(), "");
}

// The hand-worked sample (50 mm across, 100 mm high, 20 % water) with its Weight of Sample typed 40000 g for 400: a
// wet unit weight of 40000 / 196.30 = 203.77 g/cm^3 and a dry one of 169.81, which no soil has, were shown, saved and
// printed without a word. "Stop" names the wet unit weight once with its inputs and leaves both blank; the area
// and volume stand, and "Calculate", which works the sample out again on the same inputs, does not say it again.
TEST_F(UnconfinedFormTest, AWeightOfSampleThatGivesNoDensityOfSoilIsNamedOnceAndLeftBlank)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Heavy")));
    box("txtK")->setText(QStringLiteral("0.5"));
    handPress("cmdInput");
    QLineEdit *sampleEditor = box("txtData");
    for (const char *v : {"50", "40000", "100", "20"}) {
        enter(sampleEditor, QString::fromLatin1(v));
        key(sampleEditor, Qt::Key_Right);
    }
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Undisturbed Sample\": Weight of Sample, Sample Diameter and Sample Height give a Wet Unit Weight "
              "of 203.77 g/cm^3, beyond 1.0 to 2.6 of a clay specimen: left blank.");
    ReadingsGrid *sample = grid("MSHSdata");
    EXPECT_EQ((QStringList{sample->textMatrix(2, 1), sample->textMatrix(3, 1), sample->textMatrix(2, 3),
                           sample->textMatrix(3, 3)}),
              (QStringList{"19.63", "196.30", "", ""}));
    // "Calculate" works the sample out again on the same inputs: it does not say the unit weight again.
    handPress("cmdCal");
    for (size_t i = 1; i < boxes.boxes().size(); ++i)
        EXPECT_FALSE(boxes.boxes()[i].text.contains(QStringLiteral("Wet Unit Weight")))
            << boxes.boxes()[i].text.toStdString();
    EXPECT_EQ(sample->textMatrix(2, 3), "");
}

// The fixture's undisturbed specimen (100 mm high, dial readings 0, 25, 50, ... div of 0.01 mm) with readings 2-4
// typed -25, -50 and -75 div, below the first: axial strains of -0.25 / 100 x 100 = -0.25 %, -0.50 % and -0.75 %, a
// specimen that grew under load. They were worked into corrected areas and stresses and drawn below the strain
// axis's 0 without a word. "Calculate" names them in one line with the height and their dial readings, leaves their
// areas and stresses blank, and the curve leaves them out.
TEST_F(UnconfinedFormTest, StrainsBelowZeroAreNamedInOneLineAndLeftOut)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_below.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    ReadingsGrid *g = grid("MSHUnconfined");
    ASSERT_EQ(g->textMatrix(2, ColStrain), "0.25");
    ASSERT_FALSE(g->textMatrix(2, ColStress).isEmpty());
    typeInto("cmdInput1", "txtData1", 1, 0, QStringLiteral("-25"));
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("-50"));
    typeInto("cmdInput1", "txtData1", 3, 0, QStringLiteral("-75"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Undisturbed Sample\": readings 2\u20134 have an axial strain below 0 (-0.25 % at the first) from "
              "Sample Height 100 mm and their Deformation Dial Readings (div): their corrected areas and stresses are "
              "left blank, and the curve and its peak leave them out.");
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(g->textMatrix(r, ColArea), "") << r;
        EXPECT_EQ(g->textMatrix(r, ColStress), "") << r;
    }
    EXPECT_EQ(g->textMatrix(4, ColStrain), "-0.75");
    // Reading 5 (100 div, 1.00 %) is worked as before.
    EXPECT_EQ(g->textMatrix(5, ColStrain), "1.00");
    EXPECT_FALSE(g->textMatrix(5, ColStress).isEmpty());
}

// The large fixture's undisturbed Sample Diameter typed 1E-300 for 70.25: its area, 1E-600 cm^2, shows as 0. The
// diameter is named once with its value, and what it leaves out is said as it is, the area and the stress of its
// eighty readings (their strains stand), in one short box, not a line listing every reading.
TEST_F(UnconfinedFormTest, ADiameterOfNearlyNothingIsNamedOnce)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_large.mdb"));
    ASSERT_TRUE(makeUnconfinedLargeFixture(ProgramFolder(), path));
    open(path);
    const QString named = QStringLiteral("\"Undisturbed Sample\": Sample Diameter 1e-300 mm gives a Sample Area of 0 "
                                         "cm^2: the Sample Area, Volume and Unit Weights are left blank.");
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("1e-300"));
    boxes.clear();
    handPress("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, named);
    EXPECT_EQ(grid("MSHSdata")->textMatrix(2, 1), "");
    clickTab(find<QTabWidget>("SSTData"), 2);
    ASSERT_EQ(boxes.count(), 2);
    // The graph names the diameter once more as the cause of the results it leaves blank, and nothing that follows.
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Undisturbed Sample\": a curve needs three readings with a strain and a stress, and there are 0 "
              "(readings 1-80 have no vertical stress, as Sample Diameter 1e-300 mm gives no Sample Area): its "
              "results are left blank.");
    EXPECT_LE(shownRows(boxes.last()), 5);
    // "Calculate" on the same inputs says nothing more: the diameter, and all that follows from it, is said.
    expectCalculateSays(nullptr);
    ReadingsGrid *g = grid("MSHUnconfined");
    EXPECT_EQ(g->textMatrix(80, ColStrain), "14.06"); // 1975 div: 19.75 mm / 140.50 mm x 100
    EXPECT_EQ(g->textMatrix(80, ColArea), "");
    EXPECT_EQ(g->textMatrix(80, ColStress), "");
}

// The large fixture (140.50 mm high, dial steps of 25 div) with reading 54's dial typed 13250 for 1325 (a strain of
// 94.31 %, where 95 strain divisions numbered one by one piled into a black bar and ruled the plot black) or
// -132500 (a strain of -943.06 %: the curve out to it and back took 1.9 s to plot and 3.3 s to print, and its
// spline peaked at 25754.52 ksc over a stress axis topped at 1300). Typed through the editor, then Calculate,
// Plot Graph, the preview's graph page and its Print as the user presses them: together in at most ten times the
// processor time of the same presses on the fixture as made, the graph
// of the form and of the results page with nothing piled, crossed or run out of its plot, and qu under the top
// stress number drawn. The strain of -943.06 % (-1325 mm over 140.50 mm) is below 0: "Calculate" names it with its
// inputs and leaves it out of the curve and its axes.
TEST_F(UnconfinedFormTest, OneMistypedDialReadingGivesAReadableGraphAtOnce)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_large.mdb"));
    const QString pdf = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_large.pdf"));
    // The presses on the fixture as made, twice: the second, with what the first loaded in place, is the baseline.
    StepTimes plain;
    const QString plainPath = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_plain.mdb"));
    ASSERT_TRUE(makeUnconfinedLargeFixture(ProgramFolder(), plainPath));
    open(plainPath);
    handPress("cmdCal");
    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    for (int run = 0; run < 2; ++run) {
        plain.clear();
        plain.run(QStringLiteral("Plot Graph"), [&] { handPress("cmdPlot"); });
        PreviewWindow *w = nullptr;
        plain.run(QStringLiteral("Print Preview"), [&] {
            handPress("cmdPreprint");
            w = form.previewWindow();
            if (w)
                clickToolbarKey(w, QStringLiteral("mn2"));
        });
        ASSERT_TRUE(w);
        plain.run(QStringLiteral("Print"), [&] {
            printFromPreviewToPdf(w, dataDir.path(), boxes,
                                  QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_plain.pdf")));
        });
        w->close();
        boxes.clear();
    }
    for (const char *typed : {"13250", "-132500"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(makeUnconfinedLargeFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput1", "txtData1", 53, 0, QString::fromLatin1(typed));
        handPress("cmdStop1");
        boxes.clear();
        handPress("cmdCal");
        if (QLatin1String(typed) == QLatin1String("-132500")) {
            // -132500 div of 0.01 mm: -1325 mm, past any dial's travel over a specimen of 140.50 mm.
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text.toStdString(),
                      "\"Undisturbed Sample\": reading 54 has a Vertical Deformation beyond -200 to 200 mm from "
                      "Deformation Dial Reading (div) -132500: left blank, with what follows from it.");
        }
        find<QTabWidget>("SSTData")->setCurrentIndex(2);
        StepTimes slipped;
        slipped.run(QStringLiteral("Plot Graph"), [&] { handPress("cmdPlot"); });
        // Without the reading named the others give qu.
        const double qu = box("txtCom")->text().toDouble();
        ASSERT_GT(qu, 0);

        auto check = [&](const std::vector<RecordedItem> &items, const QRectF &area, double plotLeft) {
            const QStringList faults = lintPage(items, area);
            EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
            // The stress numbers stand left of the plot; the top one is at least qu.
            double top = 0;
            for (const RecordedItem &i : items)
                if (i.kind == RecordedItem::Kind::Text && i.box.right() <= plotLeft + 1)
                    if (const auto v = strictNumber(i.text))
                        top = std::max(top, *v);
            EXPECT_GE(top, qu);
        };
        RecordingSurface onForm;
        const UnconfinedGraphLayout layout;
        find<PictureBox>("picGraph")->drawing()(onForm, QRectF(QPointF(0, 0), layout.outer));
        check(onForm.items(), QRectF(QPointF(0, 0), layout.outer), layout.plot.left());

        PreviewWindow *w = nullptr;
        slipped.run(QStringLiteral("Print Preview"), [&] {
            handPress("cmdPreprint");
            w = form.previewWindow();
            if (w)
                clickToolbarKey(w, QStringLiteral("mn2"));
        });
        ASSERT_TRUE(w);
        RecordingSurface page;
        unconfinedPreviewPages([this] { return form.reportData(); })[2](page, PageBrand());
        std::vector<RecordedItem> graph;
        const double graphLeft = (11000 - layout.outer.width()) / 2;
        const QRectF graphArea(QPointF(graphLeft, 7000), layout.outer);
        for (const RecordedItem &i : page.items())
            if (graphArea.contains(i.box.isNull() ? i.p1 : i.box.center()))
                graph.push_back(i);
        check(graph, graphArea, graphLeft + layout.plot.left() - 50);

        slipped.run(QStringLiteral("Print"), [&] { printFromPreviewToPdf(w, dataDir.path(), boxes, pdf); });
        EXPECT_TRUE(takesAtMostTimes(slipped, 10, plain));
        w->close();
        QFile::remove(path);
    }
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Both specimens 50 mm across and 100 mm high, 400 g at 20 %: area = pi x 5^2 / 4 = 19.63 cm^2, volume 10 x 19.63 =
// 196.30 cm^3, wet unit weight 400 / 196.30 = 2.04, dry 2.04 / 1.20 = 1.70 g/cm^3. K 0.5 kg/div. Undisturbed dial
// readings 0, 200, 400 with ring readings 0, 48, 98: deformations 2.00 and 4.00 mm, strains 2.00 and 4.00 %, corrected
// areas 19.63 / 0.98 = 20.03 and 19.63 / 0.96 = 20.45, loads 24.00 and 49.00 kg, stresses 1.20 and 2.40 ksc: on the
// line 0.6 x strain, so the spline is that line and its highest point the last reading, qu = 2.40 at 4.00 %,
// Su = 1.20. Remolded ring readings 0, 24, 49: stresses 12 / 20.03 = 0.60 and 24.5 / 20.45 = 1.20, qu = 1.20,
// Su = 0.60; sensitivity 1.20 / 0.60 = 2.00.
TEST_F(UnconfinedFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    const auto number = [](const QString &text) { return Val(text); };

    // Entering a specimen, 1 to 3, on each specimen's tab: the proving ring (its blanks give way to the first
    // character), the sample data through "Input Data" (Right moving over the four cells) and "Stop" working out
    // the area, volume and unit weights, then the readings from the one at 0, Right past the last adding a row.
    const struct {
        const char *suffix, *sampleInput, *sampleStop, *sampleEditor, *input, *stop, *editor, *sample, *grid;
        const char *ring[2];
    } sides[2] = {{"",
                   "cmdInput",
                   "cmdStop",
                   "txtData",
                   "cmdInput1",
                   "cmdStop1",
                   "txtData1",
                   "MSHSdata",
                   "MSHUnconfined",
                   {"48", "98"}},
                  {"1",
                   "cmdInput2",
                   "cmdStop2",
                   "txtData2",
                   "cmdInput3",
                   "cmdStop3",
                   "txtData3",
                   "MSHSdata1",
                   "MSHUnconfined1",
                   {"24", "49"}}};
    for (int k = 0; k < 2; ++k) {
        const auto &side = sides[k];
        SCOPED_TRACE(k);
        clickTab(tabs, k);
        const auto named = [&](const char *name) { return QByteArray(name) + QByteArray(side.suffix); };
        for (const auto &[name, value] : {std::pair{"txtNo", "PR-7"}, {"txtK", "0.5"}, {"txtRate", "1.0"}}) {
            QLineEdit *b = box(named(name).constData());
            handClick(b);
            QTest::keyClicks(b, QString::fromLatin1(value));
            EXPECT_EQ(b->text(), QString::fromLatin1(value));
        }
        handPress(side.sampleInput);
        QLineEdit *e = box(side.sampleEditor);
        ReadingsGrid *s = grid(side.sample);
        const struct {
            int row, col;
            const char *value;
        } cells[4] = {{0, 1, "50"}, {0, 3, "400"}, {1, 1, "100"}, {1, 3, "20"}};
        for (const auto &c : cells) {
            EXPECT_EQ(cellOf(s), QPoint(c.row, c.col));
            enter(e, QString::fromLatin1(c.value));
            key(e, Qt::Key_Right);
        }
        handPress(side.sampleStop);
        const struct {
            int row, col;
            double value;
        } derived[4] = {{2, 1, 19.63}, {3, 1, 196.3}, {2, 3, 2.04}, {3, 3, 1.70}};
        for (const auto &d : derived)
            EXPECT_NEAR(number(s->textMatrix(d.row, d.col)), d.value, 0.006) << d.row << " " << d.col;

        handPress(side.input);
        QLineEdit *r = box(side.editor);
        ReadingsGrid *g = grid(side.grid);
        const char *const readings[3][2] = {{"0", "0"}, {"200", side.ring[0]}, {"400", side.ring[1]}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 2; ++c) {
                EXPECT_EQ(cellOf(g), QPoint(1 + i, c));
                enter(r, QString::fromLatin1(readings[i][c]));
                key(r, Qt::Key_Right);
            }
        EXPECT_EQ(cellOf(g), QPoint(4, 0));
        EXPECT_GE(g->rows(), 5);
        handPress(side.stop);
    }

    clickTab(tabs, 0);
    ReadingsGrid *g = grid("MSHUnconfined");
    handPress("cmdInput1");
    QLineEdit *e = box("txtData1");
    // 6: Ctrl+End and Ctrl+Home store what was typed and go to the last and the first cell to fill.
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(g->rows() - 1, 1));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    // 4: the box arriving selects the whole text; Esc drops what was typed, the arrows store as Tab does.
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Right);
    EXPECT_EQ(e->selectedText(), QStringLiteral("48"));
    QTest::keyClicks(e, QStringLiteral("77"));
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Left);
    EXPECT_EQ(g->textMatrix(2, 1), QStringLiteral("48"));
    // 5: Tab stores and moves on, Shift+Tab stores and moves back.
    QTest::keyClicks(e, QStringLiteral("201"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("201"));
    EXPECT_EQ(cellOf(g), QPoint(2, 1));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(e, QStringLiteral("200"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("200"));
    EXPECT_EQ(cellOf(g), QPoint(1, 1));
    // 4 and 5: Home puts the cursor inside the text, Esc gives the cell its stored text back; a double-click selects
    // the whole value.
    key(e, Qt::Key_Down);
    expectHomeEscapeAndDoubleClick(e, QStringLiteral("48"));
    // 8: a character past the 10 a cell keeps is refused with a note naming it; the text already there stays whole.
    expectTenCharactersKept(e, QStringLiteral("48.0000000"));
    EXPECT_EQ(inputNote().toStdString(), "Load Proving Ring Reading (div): at most 10 characters");
    // 5: Esc again ends the entry; the focus goes on to a button and Tab reaches "Calculate".
    expectEscapesThenTabToCalculate(e, g, 2, 1, QStringLiteral("48"), 8);
    // 8: the sample's cells take 10 characters too, the note naming the cell.
    handPress("cmdInput");
    QLineEdit *se = box("txtData");
    key(se, Qt::Key_Down);
    expectTenCharactersKept(se, QStringLiteral("100.000000"));
    EXPECT_EQ(inputNote().toStdString(), "Sample Height ,mm: at most 10 characters");
    key(se, Qt::Key_Escape);
    handPress("cmdStop");

    // 9: "Stop" drops a value typed and not stored; "Calculate" stores it, then works every reading out.
    handPress("cmdInput1");
    key(e, Qt::Key_Down);
    QTest::keyClicks(e, QStringLiteral("300"));
    handPress("cmdStop1");
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("200"));
    handPress("cmdInput1");
    key(e, Qt::Key_Down);
    QTest::keyClicks(e, QStringLiteral("200"));
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    handPress("cmdStop1");
    // Calculate: each reading's deformation, strain, corrected area, load and stress, by hand above.
    const double worked[2][5] = {{2, 2, 20.03, 24, 1.2}, {4, 4, 20.45, 49, 2.4}};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 5; ++c)
            EXPECT_NEAR(number(g->textMatrix(2 + i, 2 + c)), worked[i][c], 0.006) << i << " " << c;
    EXPECT_NEAR(number(g->textMatrix(1, 4)), 19.63, 0.006); // the reading at 0 is a reading

    // Plot Graph: qu, Su and the strain at failure of each specimen, and the sensitivity.
    clickTab(tabs, 2);
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    const struct {
        const char *box;
        double value;
    } results[] = {{"txtCom", 2.40}, {"txtSu", 1.20},       {"txtFailure", 4.00}, {"txtCom1", 1.20},
                   {"txtSu1", 0.60}, {"txtFailure1", 4.00}, {"txtSen", 2.00}};
    for (const auto &r : results)
        EXPECT_NEAR(number(box(r.box)->text()), r.value, 0.006) << r.box << " " << box(r.box)->text().toStdString();
    // 5: a box the program works out takes no typing.
    handClick(box("txtSen"));
    QTest::keyClicks(box("txtSen"), QStringLiteral("9"));
    EXPECT_NEAR(number(box("txtSen")->text()), 2.00, 0.006);

    // Calculate: a value blank, not a number or one no specimen can have is named; what needs it is left blank
    // (the plot follows at once), the rest computed.
    const struct {
        const char *box; // else the undisturbed readings' cell (row, col)
        int row, col;
        const char *wrong, *right, *named;
        int blankCol, keptCol;
        const char *blankResult;
    } faults[] = {
        {nullptr, 2, 1, "1,5", "48", "\"1,5\" is not a number", 5, 3, nullptr},
        {"txtK", 2, -1, "0", "0.5", "Proving Ring Constant", 5, 3, "txtCom"},
        {nullptr, 3, 0, "10000", "400", "100 % or more", 4, 5, nullptr},
        // 3: the readings end at the first row without a dial reading.
        {nullptr, 2, 0, "", "200", "the Deformation Dial Reading of reading 2 is blank: the readings end there", 2, 1,
         "txtCom"},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        const auto typeIt = [&](const char *value) {
            clickTab(tabs, 0);
            if (f.box) {
                typeIntoBox(f.box, QString::fromLatin1(value));
            } else {
                handPress("cmdInput1");
                for (int i = 1; i < f.row; ++i)
                    key(e, Qt::Key_Down);
                for (int i = 0; i < f.col; ++i)
                    key(e, Qt::Key_Right);
                key(e, Qt::Key_Backspace);
                enter(e, QString::fromLatin1(value));
                handPress("cmdStop1");
            }
        };
        typeIt(f.wrong);
        boxes.clear();
        handPress("cmdCal");
        EXPECT_TRUE(lastSays(QString::fromLatin1(f.named))) << lastSaid();
        EXPECT_EQ(g->textMatrix(f.row, f.blankCol).trimmed(), QString());
        EXPECT_NE(g->textMatrix(f.row, f.keptCol).trimmed(), QString());
        if (f.blankResult)
            EXPECT_EQ(box(f.blankResult)->text().trimmed(), QString());
        typeIt(f.right);
        boxes.clear();
        handPress("cmdCal");
        EXPECT_EQ(boxes.count(), 0) << lastSaid();
    }

    // Saving: the general data, both specimens and the results at once.
    ASSERT_TRUE(saveByHand()) << lastSaid();
    form.Form_Load();
    EXPECT_EQ(grid("MSHUnconfined1")->textMatrix(3, 1), QStringLiteral("49"));
    EXPECT_NEAR(number(box("txtSen")->text()), 2.00, 0.006);
    EXPECT_FALSE(form.hasChanges());

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtNo", QStringLiteral("PR-8"));
    expectLeavingAsksAndCancelStays(path);
}

// The fixture (50 mm by 100 mm, K 0.5, the undisturbed ring rising to 120 div at reading 25, 6.00 %) with reading 25's
// load ring reading typed 1200 for 120, between 120 and 120: 600 kg on 20.89 cm^2 gave qu 28.73 ksc and a
// sensitivity near 30. "Plot Graph" names the reading and leaves it out of the curve: qu stays that of the readings
// around it, at most the largest other stress read, reading 23's 60 x 0.945 / 19.63 = 2.89 ksc, and at least reading
// 24's 60 x 0.9425 / 19.63 = 2.88; the sensitivity over the remolded 40 div peak (about 0.97 ksc) stays about 3.
TEST_F(UnconfinedFormTest, ALoadReadingTenTimesItsNeighboursIsNamedAndLeftOutOfThePeak)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_jump.mdb"));
    ASSERT_TRUE(makeUnconfinedFixture(ProgramFolder(), path));
    open(path);
    ReadingsGrid *g = grid("MSHUnconfined");
    ASSERT_EQ(g->textMatrix(25, ColRing), "120");
    typeInto("cmdInput1", "txtData1", 24, ColRing, QStringLiteral("1200"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    handPress("cmdPlot");
    const QStringList said = messageLines(boxes).filter(QStringLiteral("1200 at reading 25"));
    ASSERT_EQ(said.size(), 1) << messageLines(boxes).join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("\"Undisturbed Sample\": Load Proving Ring Reading (div) at "
                                                  "reading 25")))
        << said[0].toStdString();
    const double qu = box("txtCom")->text().toDouble();
    EXPECT_GE(qu, 2.87);
    EXPECT_LE(qu, 2.90);
    EXPECT_NEAR(box("txtSen")->text().toDouble(), 2.96, 0.05);
}

// Slips of the hand on the large fixture (70.25 mm by 140.50 mm, 1185.35 g, the undisturbed ring reading 0, 217, 433
// ... at dial 0, 25, 50 ...), typed through the form's own boxes and editors, each named by the input's caption at
// "Calculate" and "Plot Graph". By hand: 10 mm/min over 140.50 mm is 7.12 % a minute, 0.1 mm/min 0.07 %, both beyond
// the 0.5 to 2 %; 118.535 g in 7.025^2 x pi / 4 x 14.05 = 544.57 cm^3 is 0.22 g/cm^3, no clay specimen's.
TEST_F(UnconfinedFormTest, SlipsOfTheHandAreNamedByTheirInput)
{
    const struct {
        const char *name, *button, *editor;
        int downs, rights;
        const char *typed, *says;
    } cases[] = {
        {"rate x10", "txtRate", nullptr, 0, 0, "10",
         "\"Undisturbed Sample\": Loading Rate 10 mm/min on a Sample Height of 140.50 mm is 7.12 % of the height"},
        {"rate /10", "txtRate", nullptr, 0, 0, "0.1", "Sample Height of 140.50 mm is 0.07 % of the height a minute"},
        {"weight /10", "cmdInput", "txtData", 0, 1, "118.535",
         "\"Undisturbed Sample\": Weight of Sample, Sample Diameter and Sample Height give a Wet Unit Weight of 0.22"},
        {"ring /10", "cmdInput1", "txtData1", 1, 1, "21.7", "Load Proving Ring Reading (div) at reading 2 (21.7 at"},
        {"dial x10", "cmdInput1", "txtData1", 1, 0, "250",
         "Deformation Dial Reading (div) at reading 2 (250 at reading 2) breaks the order"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("UNCONFINED_slip%1.mdb").arg(++n));
        ASSERT_TRUE(makeUnconfinedLargeFixture(ProgramFolder(), path));
        open(path);
        boxes.clear();
        if (c.editor) {
            typeInto(c.button, c.editor, c.downs, c.rights, QString::fromLatin1(c.typed));
            handPress(QString::fromLatin1(c.button)
                          .replace(QStringLiteral("Input"), QStringLiteral("Stop"))
                          .toLatin1()
                          .constData());
        } else {
            typeIntoBox(c.button, QString::fromLatin1(c.typed));
        }
        handPress("cmdCal");
        clickTab(find<QTabWidget>("SSTData"), 2);
        handPress("cmdPlot");
        const QStringList said = messageLines(boxes).filter(QString::fromLatin1(c.says));
        EXPECT_EQ(said.size(), 1) << messageLines(boxes).join(u'\n').toStdString();
    }
}

} // namespace
} // namespace gv
