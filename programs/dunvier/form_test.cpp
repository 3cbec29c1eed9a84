// The bolted joint main form offscreen: typing both grids, "Plot Graph", the line drawn with the mouse, "Load at
// P.L." fitting it, the pick, "Result", the specimen selector; the editor keys of both grids; save and reload.
#include "programs/dunvier/form.h"

#include "frame/form/formbuild.h"
#include "frame/graphs/linepick.h"
#include "platform/pacetesting.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/recorder.h"
#include "frame/pages/reportprint.h"
#include "programs/checks/curveformtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string_view>
#include <ctime>

namespace gv {
namespace {

// The line belongs to the specimen whose graph it is drawn on. Both specimens load to 3000 kg: four divisions of
// 1000 kg, 3495 / 4 = 873.75 twips each, the line frame counting kg below the top. Specimen 1 slips to 8.7 mm: ten
// divisions of 1 mm, 457.5 twips a mm; specimen 2 to 17.4 mm: 17 / 2 + 1 = 9 divisions of 2 mm, 254.17 twips a mm.
// Specimen 1's line through (915, 2790) and (1830, 2100) twips: 2 and 4 mm, 3193.13 and 2403.43 kg: B = -394.850,
// A = 3193.13 + 394.85 x 2 = 3982.833. Specimen 2's through (450, 3000) and (1350, 1800): 1.7705 and 5.3115 mm,
// 3433.48 and 2060.09 kg: B = -1373.39 / 3.5410 = -387.856, A = 3433.48 + 387.856 x 1.7705 = 4120.172.
class DunvierFormTest : public SpecimenFormTest<DunvierForm> {
protected:
    DunvierFormTest()
        : SpecimenFormTest(QStringLiteral("JOINT_"), QStringLiteral("Timber Lab"), HeadLayout::MaterialHeadLayout)
    {
        lineOne = {QPoint(61, 186), QPoint(122, 140), {3982.833, -394.850, 2, 4}};
        lineTwo = {QPoint(30, 200), QPoint(90, 120), {4120.172, -387.856, 1.770492, 5.311475}};
        lineTakenOnPl = true;
        readingsGrid = "MSHJoint";
        nextNeedsReading = true;
        heldResult = &JointResults::bearingPl;
        resultBoxes = {"txtBearingPL", "txtMaxload", "txtPL", "txtDef", "txtUltimate", "txtA", "txtX2"};
        // The fixture's reading 1 is a load of 0 and slips of 0.00; each specimen is 2 inch thick with a 3/4 inch
        // bolt; Pmax of specimen 1 is 3955 kg. A load box is left with Tab.
        // The slip of specimen 1 at reading 1, then at reading 2.
        firstChange = {"slip of specimen 1", "txtData1", 0, 1, "0.05", {1}};
    }
    // Types specimen 1's thickness and bolt diameter, its ultimate load and its readings through the editors.
    void typeSpecimenOne(const char *pmax = "5200",
                         std::initializer_list<std::pair<const char *, const char *>> readings = {
                             {"0", "0"}, {"1000", "2"}, {"2000", "4.5"}, {"3000", "8.7"}})
    {
        press("cmdInput");
        QLineEdit *e = box("txtData");
        key(e, Qt::Key_Down); // row 2, thickness
        enter(e, QStringLiteral("2"));
        for (int i = 0; i < 4; ++i)
            key(e, Qt::Key_Down); // row 6, bolt diameter
        enter(e, QStringLiteral("3/4"));
        press("cmdStop");
        box("txtPmax1")->setText(QString::fromLatin1(pmax));
        typeReadings(readings, 3);
    }
    // Specimen 2 slips twice as far under the same loads.
    void typeTwoSpecimens() override
    {
        typeSpecimenOne();
        const char *slips[4] = {"0", "4", "9", "17.4"};
        for (int r = 0; r < 4; ++r)
            grid("MSHJoint")->setTextMatrix(r, 2, QString::fromLatin1(slips[r]));
    }
    void expectScaleOfSpecimenTwo() override { EXPECT_DOUBLE_EQ(form.scale().twipsPerX, 4575.0 / 9 / 2); }
    // "Load at P.L." fits the line on the markers; the pick at 3 mm follows.
    void takeLine() override
    {
        tick("chkPL");
        pressGraph(QPoint(91, 100));
    }
    bool makeFixtureProject(const QString &path) override { return makeDunvierFixture(programDir.path(), path); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Dunvier, SpecimenGraphCases, DunvierFormTest);
// Its changes clear only the results worked out from them, not whole rows: its own cases below.

// Pmax 3955 of the fixture's specimen 1 slipped to 3955000: above every load read, but no joint of one bolt bears
// 3955 t (one fails under some tonnes). "Print Preview" names it and leaves "Ultimate Load" blank; the save
// keeps it blank. Specimen 2's Pmax stays as typed.
TEST_F(DunvierFormTest, AnUltimateLoadNoMachineGivesIsNamedAndNotSaved)
{
    openFixture(QStringLiteral("PMAXHIGH"));
    typeIntoBox("txtPmax1", QStringLiteral("3955000"));
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_EQ(
        text.count(QStringLiteral("Specimen No.1: \"Pmax No.1\" 3955000 kg is beyond a joint's load of 0 to 20000 kg: "
                                  "\"Ultimate Load\" stays blank.")),
        1)
        << text.toStdString();
    EXPECT_EQ(box("txtUltimate")->text().trimmed(), "");
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(stored(form.projectPath(), 1).ultimate.trimmed(), "");
    EXPECT_EQ(stored(form.projectPath(), 2).ultimate, "3970");
}

// Pmax 3955 of the fixture's specimen 1 slipped to 395.5: below the largest load read, 80 x 49 = 3920 kg at reading
// 50, and below the load at P.L. picked at reading 21 (near 80 x 20 = 1600 kg). "Print Preview" names it with the
// reading and leaves "Ultimate Load" blank; the save keeps it blank and the printed page does not show it.
TEST_F(DunvierFormTest, AnUltimateLoadBelowALoadReadIsNamedAndNeitherSavedNorPrinted)
{
    openFixture(QStringLiteral("PMAXLOW"));
    typeIntoBox("txtPmax1", QStringLiteral("395.5"));
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_EQ(text.count("\"Pmax No.1\" 395.5 kg is below the largest load read (3920 kg, reading 50) and the "
                         "load at P.L. ("),
              1)
        << text.toStdString();
    EXPECT_TRUE(text.contains("so \"Ultimate Load\" stays blank.")) << text.toStdString();
    EXPECT_EQ(box("txtUltimate")->text().trimmed(), "");
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(stored(form.projectPath(), 1).ultimate.trimmed(), "");
    EXPECT_EQ(stored(form.projectPath(), 2).ultimate, "3970"); // 3940 + 15 x 2, as typed
    RecordingSurface paper;
    DrawJointReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    // Specimen 1's page is the first to print the bearing stress.
    const auto caption = reporttest::findText(paper, QStringLiteral("Bearing Stress at Proportional Limit."));
    ASSERT_TRUE(caption);
    EXPECT_FALSE(reporttest::findText(paper, QStringLiteral("395.5"), caption->page));
}

// Pmax No.2 of the fixture typed 395.5 for 3970: below the largest load read, 3920 kg at reading 50. "Print Preview"
// names it; stepping to specimen 2 with the arrow, its "Result" and the next "Print Preview" say nothing the first
// preview said. Pmax No.2 typed 396 is a change of it: "Result" names it again.
TEST_F(DunvierFormTest, APmaxBelowALoadReadIsSaidOncePerChangeOfIt)
{
    openFixture(QStringLiteral("PMAXTWO"));
    typeIntoBox("txtPmax2", QStringLiteral("395.5"));
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    ASSERT_EQ(boxes.count(), 1);
    const QStringList said = boxes.last().text.split(u'\n');
    EXPECT_TRUE(boxes.last().text.contains("\"Pmax No.2\" 395.5 kg is below the largest load read (3920 kg, reading "
                                           "50)"))
        << boxes.last().text.toStdString();

    boxes.clear();
    clickGraphTab();
    handClick(find<QToolButton>("UpDown1Up"));
    ASSERT_EQ(box("txtNo")->text(), "2");
    pressShown("cmdResult");
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    for (const Messages::Box &b : boxes.boxes()) {
        EXPECT_FALSE(b.text.contains("Pmax No.")) << b.text.toStdString();
        for (const QString &line : said)
            EXPECT_FALSE(b.text.split(u'\n').contains(line)) << b.text.toStdString();
    }

    typeIntoBox("txtPmax2", QStringLiteral("396"));
    boxes.clear();
    clickGraphTab();
    pressShown("cmdResult");
    EXPECT_TRUE(anySays(QStringLiteral("\"Pmax No.2\" 396 kg is below the largest load read")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// A load of reading 3 typed -200 is named by "Plot Graph" for specimen 1; the load column is every specimen's, and
// stepping to specimen 2 and back with the arrows says nothing of it again. Typed -300, a change of the readings, it
// is named again.
TEST_F(DunvierFormTest, AReadingsFaultIsSaidOncePerChangeOfTheReadings)
{
    open(makeProject(QStringLiteral("R1"), QStringLiteral("Reads")));
    typeSpecimenOne("5200", {{"0", "0"}, {"1000", "2"}, {"-200", "4.5"}, {"3000", "8.7"}});
    for (int r = 0; r < 4; ++r)
        typeInto("cmdInput1", "txtData1", r, 2, QString::number(r * 2));
    pressShown("cmdStop1");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_TRUE(anySays(QStringLiteral("Load (kg), reading 3 is -200")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
    boxes.clear();
    handClick(find<QToolButton>("UpDown1Up"));
    ASSERT_EQ(box("txtNo")->text(), "2");
    handClick(find<QToolButton>("UpDown1Down"));
    ASSERT_EQ(box("txtNo")->text(), "1");
    EXPECT_FALSE(anySays(QStringLiteral("-200"))) << boxes.last().text.toStdString();
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("-300"));
    pressShown("cmdStop1");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_TRUE(anySays(QStringLiteral("Load (kg), reading 3 is -300")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// Places of a results row, in RESULT2's column order.
enum JointPlace { BearingPl, MaxLoad, LoadPl, DefPl, Ultimate, LineA, LineB, LineX1, LineX2 };

// Each input clears only the results worked out from it, and the one message names those. By the physics: the
// bearing stress is the load at P.L. over the thickness and the bolt diameter; the ultimate load is Pmax as typed;
// the graph plots the readings, and the pick, the line, the load at 15 mm and the bearing stress resting on the pick
// are read on it. The width and the other sizes feed nothing.
TEST_F(DunvierFormTest, EachInputClearsOnlyTheResultsWorkedOutFromIt)
{
    const QList<int> onGraph{BearingPl, MaxLoad, LoadPl, DefPl, LineA, LineB, LineX1, LineX2};
    expectOnlyTheirResultsCleared({
        {{"same bolt diameter", "txtData", 5, 0, "3/4", {}}, {}, {}, {}},
        {{"thickness of specimen 1", "txtData", 1, 0, "2.5", {1}},
         {BearingPl},
         {"the bearing stress at P.L. of specimen No.1 was cleared", "Press \"Result\" again."},
         {"pick", "line", "ultimate"}},
        {{"bolt diameter of specimen 3", "txtData", 5, 2, "5/8", {3}},
         {BearingPl},
         {"\"Diameter of Bolt (inch)\" is now 5/8", "of specimen No.3"},
         {"pick", "line"}},
        {{"width of specimen 1: the bolt is judged against it", "txtData", 2, 0, "5", {1}},
         {BearingPl},
         {"the bearing stress at P.L. of specimen No.1 was cleared"},
         {"pick", "line", "ultimate"}},
        {{"same Pmax, outer blanks", "txtPmax1", 0, 0, " 3955 ", {}}, {}, {}, {}},
        {{"Pmax of specimen 2", "txtPmax2", 0, 0, "4000", {2}},
         {Ultimate},
         {"the ultimate load of specimen No.2 was cleared"},
         {"bearing", "P.L.", "line", "Draw"}},
        {{"load of reading 1", "txtData1", 0, 0, "10", {1, 2, 3}},
         onGraph,
         {"of specimens No.1, No.2 and No.3", "Draw the line, pick the load at P.L."},
         {"ultimate"}},
        {{"slip of specimen 2", "txtData1", 0, 2, "0.10", {2}},
         onGraph,
         {"\"Deformation (mm) No.2\" of reading 1 is now 0.10", "of specimen No.2"},
         {"ultimate"}},
    });
}

// A new Pmax feeds only the ultimate load: the pick, its deformation, the bearing stress, the load at 15 mm and the
// line stay, and "Result" gives the ultimate load as typed. A new thickness feeds only the bearing stress: "Result"
// works it out again on the pick kept, the load at P.L. over 2.5 inch instead of 2, so 2 / 2.5 = 0.8 times the old.
TEST_F(DunvierFormTest, ANewPmaxOrThicknessClearsOnlyWhatItFeeds)
{
    openFixture(QStringLiteral("PMAXONLY"));
    const QStringList kept{"txtBearingPL", "txtMaxload", "txtPL", "txtDef", "txtA", "txtX2"};
    QStringList before;
    for (const QString &name : kept)
        before << box(name.toLatin1().constData())->text();
    typeIntoBox("txtPmax1", QStringLiteral("4000"));
    EXPECT_EQ(box("txtUltimate")->text().trimmed(), "");
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_EQ(box(kept[i].toLatin1().constData())->text(), before[i]) << kept[i].toStdString();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_FALSE(boxes.last().text.contains("Draw")) << boxes.last().text.toStdString();

    clickGraphTab();
    handPress("cmdPlot");
    boxes.clear();
    handPress("cmdResult");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtUltimate")->text(), "4000");
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_EQ(box(kept[i].toLatin1().constData())->text(), before[i]) << kept[i].toStdString();

    const double bearing = Val(before[0]);
    ASSERT_GT(bearing, 0);
    clickTab(find<QTabWidget>("SSTData"), 0);
    typeChange({"thickness of specimen 1", "txtData", 1, 0, "2.5", {1}});
    EXPECT_EQ(box("txtBearingPL")->text().trimmed(), "");
    EXPECT_EQ(box("txtPL")->text(), before[2]);
    clickGraphTab();
    handPress("cmdResult");
    EXPECT_NEAR(Val(box("txtBearingPL")->text()), bearing * 0.8, 0.01);
    EXPECT_EQ(box("txtUltimate")->text(), "4000");
}

TEST_F(DunvierFormTest, TypePlotDrawFitPickAndResult)
{
    open(makeProject(QStringLiteral("J1"), QStringLiteral("Bridge")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(find<QLabel>("txtLabName")->text().endsWith("Test of  Timber Bolted Joint Perpendicular to Grain"));
    typeSpecimenOne();
    ASSERT_EQ(grid("MSHJoint")->rows(), 4);

    clickGraphTab();
    // Ticking "Load at P.L." before any plot: a message, the line's boxes unchanged.
    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtA")->text(), "   ");
    LinePickOverlay *plot = form.overlay();
    boxes.clear();
    click(plot, QPoint(50, 50)); // the pick before a plot: a message, nothing picked
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtPL")->text(), "  ");
    find<QCheckBox>("chkPL")->setChecked(false);

    boxes.clear();
    handPress("cmdPlot");
    settle();
    EXPECT_EQ(boxes.count(), 0);
    // 8.7 mm: ten divisions of 1 mm (457.5 twips per mm); last load 3000 kg: four divisions of 1000 (873.75 twips).
    EXPECT_DOUBLE_EQ(form.scale().xStep, 1);
    EXPECT_EQ(form.scale().divisions, 4);
    EXPECT_DOUBLE_EQ(form.scale().twipsPerX, 457.5);

    find<QCheckBox>("chkDraw")->setChecked(true);
    settle();
    EXPECT_EQ(box("txtBearingPL")->text(), "  ");
    EXPECT_EQ(box("txtX1")->text(), "    ");
    // Markers at 61 px = 915 twips (2 mm) and 122 px = 1830 twips (4 mm), heights 2796 and 2097 twips.
    placeMarkers(QPoint(61, 186), QPoint(100, 160), QPoint(122, 140), QPointF(915, 2790), QPointF(1830, 2100));

    // A left press on marker 2 drags it along; a right press on it lets it go.
    QTest::mousePress(plot, Qt::LeftButton, {}, QPoint(122, 140));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(122, 140));
    QTest::mouseMove(plot, QPoint(130, 120));
    settle();
    EXPECT_EQ(form.linePick().markerCentre(2), QPointF(1950, 1800));
    QTest::mouseMove(plot, QPoint(122, 140));
    settle();
    click(plot, QPoint(122, 140), Qt::RightButton);
    QTest::mouseMove(plot, QPoint(150, 100));
    settle();
    EXPECT_EQ(form.linePick().markerCentre(2), QPointF(1830, 2100));

    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chkDraw")->isChecked());
    // The line frame counts kg below the top: 2790 twips x 1000 / 873.75 = 3193.13 kg at 2 mm.
    EXPECT_EQ(box("txtX1")->text(), "2");
    EXPECT_EQ(box("txtX2")->text(), "4");
    const double y1 = 2790 * 1000 / 873.75, y2 = 2100 * 1000 / 873.75;
    EXPECT_NEAR(Val(box("txtB")->text()), (y2 - y1) / 2, 0.001);
    EXPECT_NEAR(Val(box("txtA")->text()), y1 - (y2 - y1) / 2 * 2, 0.001);
    EXPECT_EQ(box("txtPL")->text(), "  ");

    // The pick at 1500 twips high, 3 mm: (3495 - 1500) x 1000 / 873.75 = 2283.26 kg. Its deformation is the readings'
    // at that load, not the pointer's 2.98 mm (1365 twips / 457.5): 283.26 kg past 2000 kg on the way to 3000,
    // 4.5 + 0.28326 x (8.7 - 4.5) = 5.69 mm.
    click(plot, QPoint(91, 100));
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked());
    EXPECT_EQ(box("txtPL")->text(), "2283.26");
    EXPECT_EQ(box("txtDef")->text(), "5.69");
    EXPECT_EQ(box("txtUltimate")->text(), "5200");

    boxes.clear();
    handPress("cmdResult");
    settle();
    // The readings end at 8.7 mm: no 15 mm load, said once; 2283.26 / (2 x 2.54 x 0.75 x 2.54) = 235.94 ksc.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtMaxload")->text(), "");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");

    // Saved, then specimen 2 (no readings) is not offered; reloaded, the results come back on specimen 1.
    ASSERT_TRUE(saveByHand());
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "1");
    grid("MSHJoint")->setTextMatrix(0, 2, QStringLiteral("0"));
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "2");
    EXPECT_EQ(box("txtBearingPL")->text(), "   ");
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");
    EXPECT_EQ(grid("MSHJoint")->textMatrix(2, 1), "4.5");
    EXPECT_FALSE(form.scale().plotted);
}

TEST_F(DunvierFormTest, FewReadingsDrawNoCurveAndSayWhy)
{
    open(makeProject(QStringLiteral("J2"), QStringLiteral("Bridge")));
    grid("MSHJoint")->setRows(2);
    for (int c = 0; c < kJointReadingCols; ++c) {
        grid("MSHJoint")->setTextMatrix(0, c, QStringLiteral("0"));
        grid("MSHJoint")->setTextMatrix(1, c, QStringLiteral("5"));
    }
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(form.scale().plotted);
    boxes.clear();
    handPress("cmdResult");
    EXPECT_EQ(boxes.count(), 1); // no 15 mm load and no pick, said in one message
}

// A deformation that is no number in the middle of the readings: "Plot Graph" scales and draws the others, and one
// message names the cell by column and reading.
TEST_F(DunvierFormTest, PlotLeavesOutAReadingThatIsNoNumberAndNamesIt)
{
    open(makeProject(QStringLiteral("J5"), QStringLiteral("Bridge")));
    ReadingsGrid *t = grid("MSHJoint");
    t->setRows(4);
    const char *rows[4][2] = {{"0", "0"}, {"1000", "1,5"}, {"2000", "4.5"}, {"3000", "8.7"}};
    for (int i = 0; i < 4; ++i) {
        t->setTextMatrix(i, 0, QString::fromLatin1(rows[i][0]));
        t->setTextMatrix(i, 1, QString::fromLatin1(rows[i][1]));
    }
    boxes.clear();
    handPress("cmdPlot");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Deformation (mm) No.1, reading 2 \"1,5\" is not a number.")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Specimen No.1: reading 2 is left out of the graph.")));
    // 8.7 mm: ten divisions of 1 mm; last load 3000 kg: four divisions of 1000.
    EXPECT_DOUBLE_EQ(form.scale().xStep, 1);
    EXPECT_EQ(form.scale().divisions, 4);
}

TEST_F(DunvierFormTest, EditorKeysOfBothGrids)
{
    open(makeProject(QStringLiteral("J3"), QStringLiteral("Bridge")));
    struct Step {
        Qt::Key key;
        int row, col;
    };
    ReadingsGrid *s = grid("MSHSdata");
    press("cmdInput");
    QLineEdit *e = box("txtData");
    // From row 1, column 1: Up and Left stay; Right wraps to the next row; Down stops at 7; Right at the last stays.
    const Step sample[] = {{Qt::Key_Up, 1, 1},    {Qt::Key_Left, 1, 1},  {Qt::Key_Right, 1, 2}, {Qt::Key_Right, 1, 3},
                           {Qt::Key_Right, 2, 1}, {Qt::Key_Down, 3, 1},  {Qt::Key_Down, 4, 1},  {Qt::Key_Down, 5, 1},
                           {Qt::Key_Down, 6, 1},  {Qt::Key_Down, 7, 1},  {Qt::Key_Down, 7, 1},  {Qt::Key_Right, 7, 2},
                           {Qt::Key_Right, 7, 3}, {Qt::Key_Right, 7, 3}, {Qt::Key_Left, 7, 2}};
    for (const Step &st : sample) {
        key(e, st.key);
        EXPECT_EQ(cellOf(s), QPoint(st.row, st.col)) << int(st.key);
    }
    EXPECT_EQ(s->rows(), kJointSampleRows);
    key(e, Qt::Key_Left);
    e->setText("typed");
    key(e, Qt::Key_Left); // Left at the first input column reloads the cell
    EXPECT_EQ(e->text(), s->textMatrix(7, 1));
    press("cmdStop");

    ReadingsGrid *t = grid("MSHJoint");
    press("cmdInput1");
    QLineEdit *r = box("txtData1");
    const Step readings[] = {{Qt::Key_Up, 0, 0},    {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2}, {Qt::Key_Right, 0, 3},
                             {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 0},    {Qt::Key_Down, 1, 0},  {Qt::Key_Down, 1, 0}};
    for (const Step &st : readings) {
        key(r, st.key);
        EXPECT_EQ(cellOf(t), QPoint(st.row, st.col)) << int(st.key);
    }
    EXPECT_EQ(t->rows(), 2); // Right at the last cell appended a row
    r->setText("typed");
    key(r, Qt::Key_Left); // Left at column 0 keeps the typing
    EXPECT_EQ(r->text(), "typed");
    r->clear();
    enter(r, QStringLiteral(" 12.5 "));
    EXPECT_EQ(t->textMatrix(1, 0), "12.5");
}

TEST_F(DunvierFormTest, BlankLoadMidTableIsRefusedAndAnEmptiedNumberPicksNothing)
{
    open(makeProject(QStringLiteral("J4"), QStringLiteral("Bridge")));
    ReadingsGrid *t = grid("MSHJoint");
    t->setRows(3);
    for (int i = 0; i < 3; ++i)
        t->setTextMatrix(i, 0, i == 1 ? QStringLiteral("  ") : QString::number(100 * (i + 1)));
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(refusals(), 1);

    // An emptied specimen box: the pick names the number and picks nothing.
    handPress("cmdPlot");
    box("txtNo")->clear();
    find<QCheckBox>("chkPL")->setChecked(true);
    boxes.clear();
    QTest::mouseClick(form.overlay(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtPL")->text(), "  ");
}

// The boxes the pick and "Result" fill take no typing and no focus, the load at 15 mm slip too, which "Result" reads
// off the curve: a press on each and a key typed into it leave the fixture's stored results as they are, and Tab
// passes them by. Pmax is typed on the data page (the stale-results cases).
TEST_F(DunvierFormTest, PickAndResultBoxesTakeNoTypingAndTabPassesThem)
{
    expectFilledBoxesTakeNoTyping({"txtBearingPL", "txtMaxload", "txtPL", "txtDef", "txtUltimate"});
}

// Loads typed a hundred times too large: 0, 100000, 200000 and 300000 kg at 0, 2, 4.5 and 8.7 mm. By 4000 kg the
// load axis would need 300000 / 4000 + 1 = 76 divisions of 46 twips; a label line of the pictures' font (13 pixels,
// 195 twips at most) stands apart from the next only on 3495 / 195 = 17.9 divisions or fewer: 5000 gives 61, 10000
// 31 (112.7 twips), 20000 15 + 1 = 16 of 218.4 twips. The slips keep ten divisions of 1 mm. The seven-figure labels
// close up to the plot clear of "Load, kg", on the form's graph and the printed specimen page.
TEST_F(DunvierFormTest, LoadsTypedAHundredTimesTooLargeKeepTheLoadLabelsApart)
{
    open(makeProject(QStringLiteral("J9"), QStringLiteral("Bridge")));
    typeSpecimenOne("520000", {{"0", "0"}, {"100000", "2"}, {"200000", "4.5"}, {"300000", "8.7"}});
    plotAndExpectLabelsApart({.xStep = 1,
                              .xDivisions = 10,
                              .yStep = 20000,
                              .yDivisions = 16,
                              .twipsPerX = std::nullopt,
                              .shownLabels = {" 320000", "Load, kg"},
                              .printedLabels = {" 320000"}},
                             [this](RecordingSurface &paper) {
                                 DrawJointSpecimenPage(paper, form.reportData(), 1, 2, PageBrand(), false,
                                                       QDate(2026, 12, 15));
                             });
}

// One load typed a hundred times too large (100000 for 1000) among right ones: the load axis, scaled to the last
// load (3000 kg), left that reading's point far above the plot on the form and on the page. The axis reaches it: the
// largest label reads at least 100000, and no point, curve or line runs out of the plot.
TEST_F(DunvierFormTest, OneLoadTypedAHundredTimesTooLargeStaysInsideThePlot)
{
    open(makeProject(QStringLiteral("J8"), QStringLiteral("Bridge")));
    typeSpecimenOne("5200", {{"0", "0"}, {"100000", "2"}, {"2000", "4.5"}, {"3000", "8.7"}});
    clickGraphTab();
    handPress("cmdPlot");
    settle();
    EXPECT_GE(form.scale().yStep * form.scale().divisions, 100000);
    const QRectF outer(QPointF(0, 0), SpecimenGraphLayout().outer);
    RecordingSurface shown;
    find<PictureBox>("picGraph")->drawing()(shown, outer);
    EXPECT_EQ(outOfPlotFaults(shown.items(), outer), QStringList());
    RecordingSurface paper;
    DrawJointSpecimenPage(paper, form.reportData(), 1, 2, PageBrand(), false, QDate(2026, 12, 15));
    EXPECT_EQ(outOfPlotFaults(paper.items(), QRectF(0, 0, paper.scaleWidth(), paper.scaleHeight())), QStringList());
}

// The line dragged out in one stroke: pressed at 2 mm, moved with the button held, released at 4 mm. It runs between
// those two points alone while drawn, when "Load at P.L." fixes it, and, after Result, the toolbar save and the project
// reopened on a fresh form, on the replotted graph and on the printed specimen page. By hand: 10 divisions of 1 mm and
// 4 of 1000 kg on 4575 x 3495 twips; 915 and 1830 twips across are 2 and 4 mm, 2790 and 2100 twips down are
// (3495 - 2790) / 3495 x 4000 = 806.87 kg and 1395 / 3495 x 4000 = 1596.57 kg.
TEST_F(DunvierFormTest, ALineDraggedOutIsTheOnlyLineOnTheFormAndThePage)
{
    const QString path = makeProject(QStringLiteral("J8"), QStringLiteral("Bridge"));
    open(path);
    typeSpecimenOne();
    dragLineFixAndSave(QPoint(61, 186), QPoint(122, 140), QLineF(QPointF(915, 2790), QPointF(1830, 2100)),
                       QPoint(91, 100));

    // The first form moves on to another project, leaving this one free for a fresh form.
    expectSavedLineAloneOnAFreshForm(
        path, QStringLiteral("J7"), QLineF(QPointF(2, 806.87), QPointF(4, 1596.57)), jointGraphOptions().lineColor, 10,
        4000, [](RecordingSurface &page, DunvierForm &fresh) {
            DrawJointSpecimenPage(page, fresh.reportData(), 1, 2, PageBrand(), false, QDate(2026, 12, 15));
        });
}

// Every load of the large fixture typed a hundred times as large through the readings grid's editor, 0 to 5925000
// kg: the smooth curve, tabulated at 10 kg, ran to 592500 rows, and "Plot Graph" took about 3 s, the print 7 to 10.
// "Plot Graph", "Result", "Print Preview", each specimen's page in the preview and the preview's "Print" together take
// at most ten times the processor time of the same presses on the fixture as made, and "Result" reads the load at
// 15 mm as the curve tabulated at 10 kg gives it.
TEST_F(DunvierFormTest, LoadsAHundredTimesAsLargeAnswerAtThePaceOfTheFixture)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("JOINT_"), QStringLiteral("J10"));
    // The presses on the fixture as made, each timed to `times`.
    const QString plainPath = projectDatabasePath(dataDir.path(), QStringLiteral("JOINT_"), QStringLiteral("Plain"));
    const auto presses = [&](StepTimes &times) {
        times.run(QStringLiteral("Plot Graph"), [&] { pressShown("cmdPlot"); });
        times.run(QStringLiteral("Result"), [&] { pressShown("cmdResult"); });
        times.run(QStringLiteral("Print Preview"), [&] { pressShown("cmdPreprint"); });
        PreviewWindow *w = form.previewWindow();
        ASSERT_TRUE(w);
        for (const char *page : {"no1", "no2", "no3"})
            times.run(QString::fromLatin1(page), [&] { chooseToolbarEntry(w, QString::fromLatin1(page)); });
        times.run(QStringLiteral("Print"), [&] {
            printFromPreviewToPdf(w, dataDir.path(), boxes, reportPdfFile(plainPath, QStringLiteral("Dunvier")));
        });
    };
    // Twice: the second, with what the first loaded in place, is the baseline.
    ASSERT_TRUE(makeDunvierLargeFixture(programDir.path(), plainPath));
    open(plainPath);
    clickGraphTab();
    StepTimes plain;
    for (int run = 0; run < 2; ++run) {
        plain.clear();
        presses(plain);
        if (form.previewWindow())
            form.previewWindow()->close();
        boxes.clear();
    }
    ASSERT_TRUE(makeDunvierLargeFixture(programDir.path(), path));
    open(path);
    ReadingsGrid *g = grid("MSHJoint");
    ASSERT_EQ(g->rows(), 80);
    pressShown("cmdInput1");
    ASSERT_EQ(cellOf(g), QPoint(0, 0));
    QLineEdit *e = box("txtData1");
    for (int r = 0; r < 80; ++r) {
        if (r > 0)
            key(e, Qt::Key_Down);
        enter(e, QString::number(75000 * r));
    }
    pressShown("cmdStop1");
    for (int r = 0; r < 80; ++r)
        ASSERT_EQ(g->textMatrix(r, 0), QString::number(75000 * r)) << r;

    clickGraphTab();
    boxes.clear();
    StepTimes slipped;
    slipped.run(QStringLiteral("Plot Graph"), [&] { pressShown("cmdPlot"); });
    // The fixture's Pmax of 5955, 5970 and 5985 kg lie below the load read at reading 80, 75000 x 79 = 5925000 kg:
    // said once for the three, their ultimate loads blank.
    ASSERT_EQ(boxes.count(), 1);
    const QString plotted = boxes.last().text;
    EXPECT_TRUE(plotted.contains(
        "Specimens No.1, No.2 and No.3: \"Pmax No.1\" 5955, \"Pmax No.2\" 5970 and \"Pmax No.3\" 5985 kg are "
        "below the largest load read (5925000 kg, reading 80): the ultimate load is the most a joint bears, so "
        "their \"Ultimate Load\" stays blank."))
        << plotted.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << plotted.toStdString();
    slipped.run(QStringLiteral("Result"), [&] { pressShown("cmdResult"); });
    const SpecimenCurve table = specimenCurve(jointReadings(form.testData().readings, 1), QStringLiteral("10"));
    ASSERT_TRUE(table.status.ok());
    ASSERT_GT(table.table.rows(), 500000);
    QString tabulated;
    for (int i = 1; i < table.table.rows() && tabulated.isEmpty(); ++i)
        if (Val(table.table.cell(i, 1)) > 15)
            tabulated = Format(Val(table.table.cell(i, 0)), u"#0.00");
    // By hand the fixture's joint slips 15 mm near 3702.6 kg; a thousand times as large, near 3702600 kg: beyond the
    // 200 t of any testing machine, so it is named with the loads (once, when the plot worked the results out) and
    // left blank.
    EXPECT_NEAR(Val(tabulated), 3702600, 2000);
    EXPECT_EQ(box("txtMaxload")->text(), "");
    EXPECT_TRUE(plotted.contains(QStringLiteral("Specimen No.1: The load at a total slip of 15 mm (%1 kg) read "
                                                "on \"Load (kg)\" is beyond a joint's load of 0 to 20000 kg")
                                     .arg(tabulated)))
        << plotted.toStdString();

    slipped.run(QStringLiteral("Print Preview"), [&] { pressShown("cmdPreprint"); });
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    for (const char *page : {"no1", "no2", "no3"})
        slipped.run(QString::fromLatin1(page), [&] { chooseToolbarEntry(w, QString::fromLatin1(page)); });
    slipped.run(QStringLiteral("Print"), [&] {
        printFromPreviewToPdf(w, dataDir.path(), boxes, reportPdfFile(path, QStringLiteral("Dunvier")));
    });
    EXPECT_TRUE(takesAtMostTimes(slipped, 10, plain));
    w->close();
}

// The slip of specimen 1 at reading 1 retyped on the fixture (0.00 to 0.05): the results read on its graph are
// cleared and named at once, and the file keeps its row until the save. The toolbar's save then stores, beside the
// blank pick, what needs none: the ultimate load as typed (3955), and the load at a total slip of 15 mm as a fresh
// form's "Plot Graph" and "Result" read it on the saved readings, no pick made.
TEST_F(DunvierFormTest, ASaveStoresTheResultsThatNeedNoPickAfterAChange)
{
    openFixture(QStringLiteral("SLIP"));
    const QString path = form.projectPath();
    const JointResults before = stored(path, 1);
    typeChange(firstChange);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("cleared")) && boxes.last().text.contains("No.1"))
        << boxes.last().text.toStdString();
    EXPECT_EQ(stored(path, 1).values(), before.values());

    boxes.clear();
    ASSERT_TRUE(saveByHand());
    const JointResults saved = stored(path, 1);
    EXPECT_EQ(saved.ultimate, "3955");
    // Each blank result is stored as an empty text, whichever way it was cleared.
    for (const QString &pick : {saved.bearingPl, saved.loadPl, saved.defPl, saved.a, saved.b, saved.x1, saved.x2})
        EXPECT_EQ(pick, QString()) << pick.toStdString();
    // The other specimens keep their own.
    EXPECT_FALSE(stored(path, 2).bearingPl.trimmed().isEmpty());

    open(makeProject(QStringLiteral("OTHER"), QStringLiteral("Other")));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
    DunvierForm fresh;
    fresh.show();
    fresh.Form_Load();
    handClickShown(fresh.findChild<QWidget *>(QStringLiteral("cmdPlot")));
    handClickShown(fresh.findChild<QWidget *>(QStringLiteral("cmdResult")));
    const QString slip = fresh.findChild<QLineEdit *>(QStringLiteral("txtMaxload"))->text();
    ASSERT_FALSE(slip.trimmed().isEmpty());
    EXPECT_EQ(saved.maxLoad, slip);
    // By hand the fixture's joint slips 15 mm near 3702.6 kg: 3702.6 / 350 + 0.01 x (2102.6 / 100)^2 = 15.
    EXPECT_NEAR(Val(saved.maxLoad), 3702.6, 20);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// Slips seen in the laboratory on the fixture's teak joints (2 x 4 inch, a 3/4 inch bolt in a 13/16 inch hole, loads
// read to 3920 kg, 1600 kg picked at P.L.): "Print Preview" names the slipped size or Pmax, leaves what rests on it
// blank, and page 1 prints no Pmax it refused. Untouched, specimen 1's bearing stress at P.L. is 1600 / (2 x 2.54 x
// 0.75 x 2.54) = 165.33 ksc, within what teak bears across the grain.
TEST_F(DunvierFormTest, ASlippedBoltOrPmaxIsNamedAndNotPrinted)
{
    openFixture(QStringLiteral("TEAK"));
    EXPECT_EQ(stored(form.projectPath(), 1).bearingPl, "165.33");

    const struct {
        const char *what;
        SpecimenChange change;
        const char *said, *refused; // the line said, the value page 1 must not print
        bool bearingBlank;
    } cases[] = {
        {"bolt 3/4 typed 75",
         {"bolt of specimen 1", "txtData", 5, 0, "75", {1}},
         "Specimen No.1: \"Diameter of Bolt (inch)\" 75 is no bolt of a timber joint (1/4 to 1 1/2 inch)",
         nullptr,
         true},
        {"bolt 3/4 typed 7.5",
         {"bolt of specimen 1", "txtData", 5, 0, "7.5", {1}},
         "Specimen No.1: \"Diameter of Bolt (inch)\" 7.5 in \"Width of Specimen (inch)\" 4: a member is 2 to 15 bolt "
         "diameters wide",
         nullptr,
         true},
        {"thickness 2 typed 20",
         {"thickness of specimen 1", "txtData", 1, 0, "20", {1}},
         "Specimen No.1: \"Diameter of Bolt (inch)\" 3/4 in \"Thickness of Specimen (inch)\" 20: a member is 1 to 12 "
         "bolt diameters thick",
         nullptr,
         true},
        {"Pmax 3955 typed 39.55",
         {"Pmax of specimen 1", "", 0, 0, "39.55", {1}},
         "Specimen No.1: \"Pmax No.1\" 39.55 kg is below the largest load read (3920 kg, reading 50)",
         "39.55",
         false},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture(QStringLiteral("SLIP%1").arg(++project));
        if (c.change.into[0])
            typeChange(c.change);
        else
            typeIntoBox("txtPmax1", QString::fromLatin1(c.change.typed));
        boxes.clear();
        pressShown("cmdPreprint");
        ASSERT_TRUE(form.previewWindow());
        form.previewWindow()->close();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        ASSERT_TRUE(saveByHand());
        EXPECT_EQ(stored(form.projectPath(), 1).bearingPl.trimmed().isEmpty(), c.bearingBlank);
        if (c.refused) {
            RecordingSurface paper;
            DrawJointReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
            EXPECT_FALSE(reporttest::findText(paper, QString::fromLatin1(c.refused), 1));
        }
    }
}

// A slip that clears a specimen's results or keeps its curve from being fitted is named by its cell and value: the
// bolt diameter of specimen 2 retyped; the load of reading 2 slipped to 1e300 (too large for the curve) and to 1e-300
// (next to reading 1's load of 0), then "Plot Graph".
TEST_F(DunvierFormTest, ASlipIsNamedByItsCellAndValue)
{
    openFixture(QStringLiteral("BOLT"));
    typeChange({"bolt diameter of specimen 2", "txtData", 5, 1, "1", {2}});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("\"Diameter of Bolt (inch)\" is now 1, so the bearing stress at P.L. of specimen No.2 was "
                             "cleared. Press \"Result\" again."));

    const struct {
        const char *load, *says;
    } cases[] = {
        {"1e300", "\"Load, kg\" of reading 2 (1e300) is too large for the curve."},
        {"1e-300", "\"Load, kg\" of readings 1 and 2 (0 and 1e-300) are too close to tell apart."},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load);
        openFixture(QStringLiteral("LOAD%1").arg(++project));
        typeChange({"load of reading 2", "txtData1", 1, 0, c.load, {1, 2, 3}});
        boxes.clear();
        handPress("cmdPlot");
        ASSERT_EQ(boxes.count(), 1);
        // One of its lines, beside the reading's jump over its neighbours; the rework of the results the specimens
        // still hold may follow.
        EXPECT_EQ(boxes.last().text.split(u'\n').count(
                      QStringLiteral("No curve through the readings of specimen No.1: %1 The points are drawn alone.")
                          .arg(QString::fromLatin1(c.says))),
                  1)
            << boxes.last().text.toStdString();
        // The Pmax values below the load named too large are not said again of it.
        EXPECT_FALSE(boxes.last().text.contains(QStringLiteral("below the largest load read")))
            << boxes.last().text.toStdString();
    }
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Specimen 1: 2 inch thick with a 3/4 inch bolt, Pmax 5200 kg; readings 0, 1000, 2000 and 3000 kg at 0, 2, 4.5 and
// 8.7 mm: ten divisions of 1 mm (457.5 twips a mm) and four of 1000 kg (873.75 twips). The line through 61 and 122 px
// (2 and 4 mm); the pick at 1500 twips high is (3495 - 1500) x 1000 / 873.75 = 2283.26 kg, at the readings' slip
// 4.5 + 0.28326 x (8.7 - 4.5) = 5.69 mm; the bearing stress 2283.26 / (2 x 2.54 x 0.75 x 2.54) = 235.94 ksc, and no
// load at 15 mm (the readings end at 8.7). Left to the shared walks: the date of test, Page Up/Down and
// Ctrl+Home/End, and the page "Database of Files".
TEST_F(DunvierFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *s = grid("MSHSdata"), *t = grid("MSHJoint");

    // Specimens and readings, 1: the box floats over the first cell; Enter stores without the outer blanks, Down
    // moves, a bolt diameter as a fraction, typing dropped with Esc leaves the cell as it was, Right at specimen 3 on
    // to specimen 1 of the next row.
    pressShown("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(cellOf(s), QPoint(kWoodRow, 1));
    const char *const specimenOne[] = {" Teak ", "2", "4", "500", "1", "3/4", "13/16"};
    for (const char *v : specimenOne) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Down);
    }
    for (int row = kWoodRow; row <= kHoleRow; ++row)
        EXPECT_EQ(s->textMatrix(row, 1), QString::fromLatin1(specimenOne[row - 1]).trimmed()) << row;
    key(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("99"));
    key(e, Qt::Key_Escape); // drops what was typed
    key(e, Qt::Key_Right);
    EXPECT_EQ(s->textMatrix(kHoleRow, 2).trimmed(), "");
    EXPECT_EQ(cellOf(s), QPoint(kHoleRow, 3));
    key(e, Qt::Key_Up, 6);
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(s), QPoint(kThicknessRow, 1));
    // 4: the box arrives with the whole text selected, so typing replaces it.
    EXPECT_EQ(e->selectedText(), "2");
    // 5: Tab stores and moves on, Shift+Tab stores and moves back; Esc gives the stored text back, Esc again ends the
    // entry, and Tab and Space then reach the buttons: "Input Data" of the readings.
    QTest::keyClicks(e, QStringLiteral("2"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(s), QPoint(kThicknessRow, 2));
    QTest::keyClicks(e, QStringLiteral("3"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s->textMatrix(kThicknessRow, 2), "3");
    EXPECT_EQ(cellOf(s), QPoint(kThicknessRow, 1));
    expectEscapeThenEscapeEnds(e, QStringLiteral("99"), QStringLiteral("2"));
    EXPECT_EQ(s->textMatrix(kThicknessRow, 1), "2");
    for (int i = 0; i < 20 && QApplication::focusWidget() != find<QWidget>("cmdInput1"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), find<QWidget>("cmdInput1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(box("txtData1")->isVisible());
    pressShown("cmdStop1");
    // 8: a character past the 10 a cell keeps is refused with a note naming the cell; the text already there stays.
    typeInto("cmdInput", "txtData", kBoltRow - 1, 0, QStringLiteral("3/4"));
    key(e, Qt::Key_End);
    QTest::keyClicks(e, QStringLiteral("00000000"));
    expectKeptWithNote(e, "3/40000000", "Diameter of Bolt (inch): at most 10 characters");
    key(e, Qt::Key_Escape);
    pressShown("cmdStop");
    EXPECT_EQ(s->textMatrix(kBoltRow, 1), "3/4");

    // 2 and 3: Pmax, then a load and three deformations a reading; Right after No.3 adds the next reading.
    typeIntoBox("txtPmax1", QStringLiteral("5200"));
    EXPECT_EQ(t->rows(), 1);
    typeReadings({{"0", "0"}, {"1000", "2"}, {"2000", "4.5"}, {"3000", "8.7"}}, 3);
    EXPECT_EQ(t->rows(), 4);
    // Specimen 2 has a first reading, so the arrows offer it.
    typeInto("cmdInput1", "txtData1", 0, 2, QStringLiteral("0"));
    pressShown("cmdStop1");

    // A load below 0 is named by "Plot Graph" and left out of the graph; typed right, the graph is plotted.
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("-200"));
    pressShown("cmdStop1");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_TRUE(anySays(QStringLiteral("Load (kg), reading 3 is -200: it must be 0 or more.")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("2000"));
    pressShown("cmdStop1");

    // Graph, 1: the readings of specimen 1, scaled to 8.7 mm; the last load, 3000 kg, takes the axis to the first whole
    // step above it, 4000 kg in four divisions.
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_DOUBLE_EQ(form.scale().twipsPerX, 457.5);
    EXPECT_EQ(form.scale().divisions, 4);
    // 3 and 4: the line by two clicks and a right click, "Load at P.L." fixing it, the pick.
    tick("chkDraw");
    pressGraph(QPoint(61, 186));
    pressGraph(QPoint(122, 140));
    pressGraph(QPoint(122, 140), Qt::RightButton);
    tick("chkPL");
    EXPECT_EQ(box("txtX1")->text(), "2");
    EXPECT_EQ(box("txtX2")->text(), "4");
    pressGraph(QPoint(91, 100));
    EXPECT_EQ(box("txtPL")->text(), "2283.26");
    EXPECT_EQ(box("txtDef")->text(), "5.69");
    EXPECT_EQ(box("txtUltimate")->text(), "5200");
    // 5: "Result": the bearing stress by hand; the curve never passes 15 mm, so that load stays blank and is named.
    boxes.clear();
    pressShown("cmdResult");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");
    EXPECT_EQ(box("txtMaxload")->text(), "");
    EXPECT_EQ(boxes.count(), 1);

    // 2: the arrows step to specimen 2 and back; each specimen keeps its worked results.
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "2");
    EXPECT_EQ(box("txtBearingPL")->text().trimmed(), "");
    handClick(find<QToolButton>("UpDown1Down"));
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");

    // 6: a thickness not a number as a whole is never 0: "Result" leaves the bearing stress blank and names it by its
    // row caption and specimen.
    typeInto("cmdInput", "txtData", kThicknessRow - 1, 0, QStringLiteral("1,5"));
    pressShown("cmdStop");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdResult");
    EXPECT_EQ(box("txtBearingPL")->text().trimmed(), "");
    EXPECT_TRUE(anySays(QStringLiteral("Thickness of Specimen (inch)"))) << boxes.last().text.toStdString();
    // 7: typed right again it clears, and one message names the cell and its new value; the pick stands again once
    // made: 2283.26 / (2 x 2.54 x 0.75 x 2.54) = 235.94 ksc.
    boxes.clear();
    typeInto("cmdInput", "txtData", kThicknessRow - 1, 0, QStringLiteral("2"));
    pressShown("cmdStop");
    EXPECT_LE(boxes.count(), 1);
    clickGraphTab();
    pressShown("cmdResult");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");

    // Saving: the disk button stores the specimens, the readings and the results.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(path, 1).bearingPl, "235.94");
    EXPECT_EQ(stored(path, 1).ultimate, "5200");
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtBearingPL")->text(), "235.94");
    EXPECT_EQ(t->textMatrix(3, 1), "8.7");
    EXPECT_EQ(s->textMatrix(kBoltRow, 1), "3/4");
    EXPECT_FALSE(form.hasChanges());

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtPmax1", QStringLiteral("5300"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
