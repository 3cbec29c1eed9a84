// The wood bending main form offscreen: typing both grids (the area on Right), "Plot Graph", the line drawn with
// the mouse, "Load at P.L." fitting it, the pick, "Result", the beam selector, the failure sketches; save and reload.
#include "frame/form/formbuild.h"
#include "programs/ospheld/form.h"

#include "frame/graphs/linepick.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/recorder.h"
#include "platform/database.h"
#include "platform/grid.h"
#include "platform/textnum.h"
#include "programs/checks/curveformtesting.h"
#include "programs/fixture.h"
#include "programs/checks/pagelint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <string_view>

namespace gv {
namespace {

// The line belongs to the beam whose graph it is drawn on. Both beams load to 800 kg: five divisions of 200 kg,
// 3495 / 5 = 699 twips each, the line frame counting kg below the top. Beam 1's Max. Def. 2 cm gives ten divisions
// of (2 + 0.5) / 10 = 0.25 cm, 1830 twips a cm; beam 2's 4 cm gives (4 + 0.5) / 10 = 0.45 cm, 1016.67 twips a cm.
// Beam 1's line through (915, 2790) and (1830, 2100) twips: 0.5 and 1 cm, 798.28 and 600.86 kg: B = -394.850,
// A = 798.28 + 394.85 x 0.5 = 995.708. Beam 2's through (450, 3000) and (1350, 1800): 0.4426 and 1.3279 cm, 858.37
// and 515.02 kg: B = -343.35 / 0.8852 = -387.856, A = 858.37 + 387.856 x 0.4426 = 1030.043.
class OspheldFormTest : public SpecimenFormTest<OspheldForm> {
protected:
    OspheldFormTest()
        : SpecimenFormTest(QStringLiteral("BENDING_"), QStringLiteral("Timber Lab"), HeadLayout::MaterialHeadLayout)
    {
        lineOne = {QPoint(61, 186), QPoint(122, 140), {995.708, -394.850, 0.5, 1}};
        lineTwo = {QPoint(30, 200), QPoint(90, 120), {1030.043, -387.856, 0.442623, 1.327869}};
        lineTakenOnPl = true;
        readingsGrid = "MSHOspheld";
        nextNeedsReading = true;
        heldResult = &BendingResults::stressPl;
        resultBoxes = {"txtStressPL", "txtRupture", "txtEs", "txtMoisture", "txtPL", "txtA", "txtX2"};
        // The fixture's reading 1 is a load of 0 and deflections of 0.000. Each beam is 5 x 5 cm on a 70 cm span;
        // beam n weighs 1020 + 10n g before drying and 900 + 5n g after, and breaks at 1000 + 15n kg. The sample
        // editor starts on beam 1's width; Right goes on to the depth, the length and past the area to the weights.
        // Beam 2's deflection at reading 1, then its deflection at reading 2.
        firstChange = {"deflection of beam 2", "txtData1", 0, 2, "0.010", {2}};
    }
    // Beam 1's sample row and its readings, typed through the editors.
    void typeBeamOne(std::initializer_list<const char *> row = {"5", "5", "70", "560", "500", "1000", "2"},
                     std::initializer_list<std::pair<const char *, const char *>> readings = {
                         {"0", "0"}, {"200", "0.4"}, {"400", "0.8"}, {"600", "1.3"}, {"800", "2.0"}})
    {
        press("cmdInput");
        QLineEdit *e = box("txtData");
        for (const char *v : row) {
            enter(e, QString::fromLatin1(v));
            key(e, Qt::Key_Right);
        }
        press("cmdStop");
        // Three presses of Right pass the other beams to the next reading.
        typeReadings(readings, 3);
    }
    // Beam 2: beam 1's row with a Max. Def. of 4 cm, deflections twice as large under the same loads.
    void typeTwoSpecimens() override
    {
        typeBeamOne();
        ReadingsGrid *s = grid("MSHSdata");
        const char *row[8] = {"5", "5", "70", "25.00", "560", "500", "1000", "4"};
        for (int c = kWidthCol; c < kBendingSampleCols; ++c)
            s->setTextMatrix(1, c, QString::fromLatin1(row[c - kWidthCol]));
        const char *deflections[5] = {"0", "0.8", "1.6", "2.6", "4.0"};
        for (int r = 0; r < 5; ++r)
            grid("MSHOspheld")->setTextMatrix(r, 2, QString::fromLatin1(deflections[r]));
    }
    void expectScaleOfSpecimenTwo() override { EXPECT_FLOAT_EQ(form.scale().xStep, 0.45f); }
    // "Load at P.L." fits the line on the markers; the pick follows.
    void takeLine() override
    {
        tick("chkPL");
        pressGraph(QPoint(91, 100));
    }
    bool makeFixtureProject(const QString &path) override { return makeOspheldFixture(programDir.path(), path); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Ospheld, SpecimenGraphCases, OspheldFormTest);
// Its changes clear only the results worked out from them, not whole rows: its own cases below.

// Beam 1's weight before drying slipped from 1030 to 3650 g over 905 g after: (3650 - 905) / 905 x 100 = 303.31 %,
// more water than green wood holds (up to about 200 %). "Result" names the moisture content with its two weights and
// leaves it blank; the strengths, worked from other inputs, stand.
TEST_F(OspheldFormTest, AMoistureContentNoWoodHoldsIsNamedAndLeftBlank)
{
    openFixture(QStringLiteral("WET"));
    typeChange({"weight before of beam 1", "txtData", 0, 3, "3650", {1}}); // the area between takes no typing
    clickGraphTab();
    boxes.clear();
    handPress("cmdResult");
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("Specimen 1: \"Moisture Content\", worked from \"Weight (g) Before\" "
                                             "3650, \"Weight (g) After\" 905, is beyond a moisture content of wood of "
                                             "2 to 200 %: left blank.")))
        << text.toStdString();
    EXPECT_EQ(box("txtMoisture")->text(), "");
    EXPECT_NE(box("txtRupture")->text(), "");
}

// Slips of beam 1's maximum load (1015 kg in the fixture, its readings reaching 980 kg at reading 50, 600 kg picked at
// P.L.) seen in the laboratory: "Result" names the maximum load and leaves what rests on it blank; the bending stress
// at P.L., 3 x 600 x 70 / (2 x 5 x 5^2) = 504.00 ksc, stands.
TEST_F(OspheldFormTest, ASlippedMaximumLoadIsNamedAndWhatRestsOnItLeftBlank)
{
    const struct {
        const char *what, *typed, *said;
    } cases[] = {
        // 101.5 would give a modulus of rupture of 85.26 ksc, below the bending stress at P.L.
        {"a tenth", "101.5",
         "\"Max. Load (kg)\", specimen 1 101.5 is below the largest load read (980 kg, reading 50)"},
        // 10150 gives 3 x 10150 x 70 / 250 = 8526.00 ksc, past the strongest hardwood's.
        {"tenfold", "10150", "the rupture modulus and shearing stress, worked from \"Max. Load (kg)\" 10150"},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture(QStringLiteral("MAX%1").arg(++project));
        typeChange({"maximum load of beam 1", "txtData", 0, 5, c.typed, {1}});
        clickGraphTab();
        boxes.clear();
        handPress("cmdResult");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        EXPECT_EQ(box("txtRupture")->text(), "");
        EXPECT_EQ(box("txtStressPL")->text(), "504.00");
    }
}

// Places of a results row, in RESULT2's column order.
enum BeamPlace {
    StressPl,
    Rupture,
    Elastic,
    Resilience,
    Shear,
    Work,
    Moisture,
    LoadPl,
    DefPl,
    LineA,
    LineB,
    LineX1,
    LineX2
};

// A reading's load cleared by hand between loads typed: the save is refused, and the refusal names the column as the
// grid's heading names it, in one pair of quotes.
TEST_F(OspheldFormTest, TheRefusalOfAReadingWithoutItsLoadQuotesTheColumnOnce)
{
    openFixture(QStringLiteral("GAP"));
    const QString path = form.projectPath();
    handPress("cmdInput1");
    QLineEdit *e = box("txtData1");
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Delete);
    enter(e, QString());
    handPress("cmdStop1");
    ASSERT_EQ(grid("MSHOspheld")->textMatrix(1, 0), "");
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_EQ(refusals(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral(" \"Load (kg)\" "))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("\"\""))) << said.toStdString();
    EXPECT_NE(firstValue(path, QStringLiteral("SELECT trim(result_load) FROM RESULT1 WHERE rowid = 2")), "");
}

// A new Max. Load clears beam 1's rupture modulus, shear and work, and the message says what works them out again:
// "Result", the preview or the save, without a press of "Result". The save stores them worked out anew: by hand for
// the fixture's 5 x 5 cm beam on a 70 cm span, 3 x 1200 x 70 / (2 x 5 x 5^2) = 1008.00 ksc of rupture and
// 3 x 1200 / (4 x 5 x 5) = 36.00 ksc of shear.
TEST_F(OspheldFormTest, TheClearingSaysThatTheSaveWorksTheResultsOutAgain)
{
    openFixture(QStringLiteral("AGAIN"));
    const QString path = form.projectPath();
    boxes.clear();
    typeChange({"maximum load of beam 1", "txtData", 0, 5, "1200", {1}});
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.endsWith(QStringLiteral("were cleared. \"Result\", \"Print Preview\" and the save each "
                                             "compute the new results.")))
        << said.toStdString();
    EXPECT_TRUE(box("txtRupture")->text().trimmed().isEmpty());
    ASSERT_TRUE(saveByHand());
    const BendingResults saved = stored(path, 1);
    EXPECT_EQ(saved.rupture, "1008.00");
    EXPECT_EQ(saved.shear, "36.00");
}

// Each input clears only the results worked out from it, and the one message names those and the input with its new
// value. By the physics of a beam loaded at mid-span: the stress at P.L. 3 P L / (2 b h^2) and the modulus of
// elasticity P L^3 / (48 d I) rest on the pick and the sizes, the resilience on both; rupture 3 Pmax L / (2 b h^2),
// shear 3 Pmax / (4 b h), work Pmax x Max. Def. / 2, moisture from the weights. The pick and the line are read on
// the readings, whatever deflection the graph's axis reaches to.
TEST_F(OspheldFormTest, EachInputClearsOnlyTheResultsWorkedOutFromIt)
{
    const QList<int> onPick{StressPl, Elastic, Resilience};
    const QList<int> onGraph = onPick + QList<int>{LoadPl, DefPl, LineA, LineB, LineX1, LineX2};
    expectOnlyTheirResultsCleared({
        {{"same width", "txtData", 0, 0, "5", {}}, {}, {}, {}},
        {{"width of beam 1 as 1e300", "txtData", 0, 0, "1e300", {1}},
         onPick + QList<int>{Rupture, Shear},
         {"\"Dimension Width(cm)\" is now 1e300",
          "the P.L. and shearing stresses and rupture, elastic and resilience moduli of specimen No.1"},
         {"moisture", "work", "pick", "line"}},
        {{"depth of beam 2", "txtData", 1, 1, "4.5", {2}},
         onPick + QList<int>{Rupture, Shear},
         {"of specimen No.2"},
         {"moisture"}},
        {{"span of beam 3", "txtData", 2, 2, "75", {3}},
         onPick + QList<int>{Rupture},
         {"rupture, elastic and resilience moduli"},
         {"shearing", "moisture", "pick"}},
        {{"weight after drying of beam 2", "txtData", 1, 4, "950", {2}},
         {Moisture},
         {"the moisture content of specimen No.2 was cleared"},
         {"modul", "pick", "line"}},
        {{"maximum load of beam 1", "txtData", 0, 5, "1100", {1}},
         {Rupture, Shear, Work},
         {"the rupture modulus, shearing stress and work to ult. load",
          "\"Result\", \"Print Preview\" and the save each compute the new results."},
         {"P.L.", "elastic", "line", "Draw"}},
        {{"maximum deflection of beam 3", "txtData", 2, 6, "9", {3}},
         {Work},
         {"the work to ult. load of specimen No.3 was cleared",
          "\"Result\", \"Print Preview\" and the save each compute the new results."},
         {"P.L.", "elastic", "resilience", "rupture", "shearing", "moisture", "line", "pick"}},
        {{"load of reading 1", "txtData1", 0, 0, "10", {1, 2, 3}},
         onGraph,
         {"of specimens No.1, No.2 and No.3"},
         {"rupture"}},
        {{"deflection of beam 2 at reading 2", "txtData1", 1, 2, "0.5", {2}},
         onGraph,
         {"\"Center Deformation (cm) No.2\" of reading 2 is now 0.5"},
         {"rupture", "moisture"}},
    });
}

// A new Max. Load feeds rupture, shear and work alone, a new Max. Def. the work alone: the results at P.L., the pick
// and the line stay, nothing asks for a new line, and "Result" works the cleared ones out again. By hand for beam 1,
// 5 x 5 cm on a 70 cm span, broken at 1015 kg with a Max. Def. of 1.61 cm. Max. Load 1200 kg: rupture
// 3 x 1200 x 70 / (2 x 5 x 5^2) = 1008.00 ksc, shear 3 x 1200 / (4 x 5 x 5) = 36.00 ksc and work
// 1200 x 1.61 / 2 = 966.00 kg-cm. Max. Def. 2.4 cm: work 1015 x 2.4 / 2 = 1218.00 kg-cm.
TEST_F(OspheldFormTest, ANewMaxLoadOrDeflectionKeepsTheResultsAtPlAndTheLine)
{
    struct Case {
        SpecimenChange change;
        QList<std::pair<const char *, const char *>> cleared; // each box and its value after "Result"
        QStringList kept;
    };
    const QStringList atPl{"txtStressPL", "txtEs", "txtResilience", "txtMoisture", "txtPL",
                           "txtDef",      "txtA",  "txtB",          "txtX1",       "txtX2"};
    const Case cases[] = {
        {{"maximum load of beam 1", "txtData", 0, 5, "1200", {1}},
         {{"txtRupture", "1008.00"}, {"txtShearing", "36.00"}, {"txtAverage", "966.00"}},
         atPl},
        {{"maximum deflection of beam 1", "txtData", 0, 6, "2.4", {1}},
         {{"txtAverage", "1218.00"}},
         atPl + QStringList{"txtRupture", "txtShearing"}},
    };
    int project = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change.what);
        openFixture(QStringLiteral("MAXIMA%1").arg(++project));
        ASSERT_EQ(grid("MSHSdata")->textMatrix(0, kMaxLoadCol), "1015");
        ASSERT_EQ(grid("MSHSdata")->textMatrix(0, kMaxDefCol), "1.61");
        QStringList before;
        for (const QString &name : c.kept)
            before << box(name.toLatin1().constData())->text();
        boxes.clear();
        typeChange(c.change);
        for (const auto &[name, value] : c.cleared)
            EXPECT_EQ(box(name)->text().trimmed(), "") << name;
        for (int i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(box(c.kept[i].toLatin1().constData())->text(), before[i]) << c.kept[i].toStdString();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_FALSE(boxes.last().text.contains("line")) << boxes.last().text.toStdString();

        clickGraphTab();
        handPress("cmdPlot");
        boxes.clear();
        handPress("cmdResult");
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains("line")) << b.text.toStdString();
        for (const auto &[name, value] : c.cleared)
            EXPECT_EQ(box(name)->text(), value) << name;
        for (int i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(box(c.kept[i].toLatin1().constData())->text(), before[i]) << c.kept[i].toStdString();
    }
}

// A width typed "1,5" and "Result": the area and five results read it, and the one box names it once, with all it
// leaves blank.
TEST_F(OspheldFormTest, ResultSaysEachCauseOnceInItsBox)
{
    openFixture(QStringLiteral("TWICE"));
    typeChange({"width of beam 1", "txtData", 0, 0, "1,5", {1}});
    clickGraphTab();
    boxes.clear();
    handPress("cmdResult");
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_EQ(text.count(QStringLiteral("Width(cm)")), 1) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Width(cm), specimen 1 \"1,5\" is not a number: \"Area (cm^2)\", \"Bending "
                                     "Stress at P.L.\", \"Modulus of Rupture\", \"Modulus of Elasticity\", "
                                     "\"Modulus of Resilience\" and \"Maximum Shearing Stress\" are left blank.")))
        << text.toStdString();
}

// Beam 1's Max. Def. typed 1O15 (a letter O for the nought of 1.015) and beam 2's Max. Load typed -1030: "Print
// Preview" names each in its one box, 1O15 once with all it leaves blank and -1030 though beam 2 is not the one shown.
// Stepped to beam 2, its "Result" says nothing of -1030 again; typed -1031, it does.
TEST_F(OspheldFormTest, ThePreviewNamesEachBeamsSlipOnce)
{
    openFixture(QStringLiteral("SLIPS"));
    typeChange({"Max. Def. of beam 1", "txtData", 0, 6, "1O15", {}});
    typeChange({"Max. Load of beam 2", "txtData", 1, 5, "-1030", {}});
    ASSERT_EQ(grid("MSHSdata")->textMatrix(0, kMaxDefCol), "1O15");
    ASSERT_EQ(grid("MSHSdata")->textMatrix(1, kMaxLoadCol), "-1030");
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_EQ(text.count(QStringLiteral("1O15")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Max. Load (kg), specimen 2 is -1030"))) << text.toStdString();

    boxes.clear();
    clickGraphTab();
    handClick(find<QToolButton>("UpDown1Up"));
    ASSERT_EQ(box("txtNo")->text(), "2");
    pressShown("cmdResult");
    EXPECT_FALSE(anySays(QStringLiteral("-1030"))) << boxes.last().text.toStdString();

    typeChange({"Max. Load of beam 2", "txtData", 1, 5, "-1031", {}});
    boxes.clear();
    clickGraphTab();
    pressShown("cmdResult");
    EXPECT_TRUE(anySays(QStringLiteral("Max. Load (kg), specimen 2 is -1031")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// Beam 1 loaded to 165.56 kg at 1.565 cm, the last interval from 150 kg: steps of 10 kg stop at 160 kg, short of the
// last reading (1.43 cm or so). The curve "Plot Graph" draws reaches the last reading, 165.56 kg at 1.565 cm.
TEST_F(OspheldFormTest, TheCurveReachesTheLastReading)
{
    open(makeProject(QStringLiteral("C1"), QStringLiteral("Curve")));
    typeBeamOne({"5", "5", "70", "1030", "905", "170", "1.6"},
                {{"0", "0"}, {"40", "0.3"}, {"80", "0.65"}, {"120", "1.05"}, {"150", "1.35"}, {"165.56", "1.565"}});
    clickGraphTab();
    pressShown("cmdPlot");
    const auto *panel = form.findChild<SpecimenGraphPanel *>();
    ASSERT_TRUE(panel && panel->curve());
    const TextTable &curve = panel->curve()->table;
    ASSERT_GT(curve.rows(), 2);
    EXPECT_DOUBLE_EQ(Val(curve.cell(curve.rows() - 1, 0)), 165.56);
    EXPECT_NEAR(Val(curve.cell(curve.rows() - 1, 1)), 1.565, 1e-6);
}

// The same number typed again in another form gives the same results: nothing is cleared and nothing said.
TEST_F(OspheldFormTest, TheSameNumberTypedInAnotherFormClearsNothing)
{
    expectEachChangeClears({
        {"width as 5.00", "txtData", 0, 0, "5.00", {}},
        {"depth of beam 3 as 5.0", "txtData", 2, 1, "5.0", {}},
        {"span with a plus sign", "txtData", 1, 2, "+70", {}},
        {"weight before drying with decimals", "txtData", 0, 3, "1030.0", {}},
        {"load of reading 1 as 0.00", "txtData1", 0, 0, "0.00", {}},
        {"deflection of reading 1 as 0", "txtData1", 0, 3, "0", {}},
    });
}

// After "Result" a beam's width typed anew clears its strengths with one message; the preview's summary page of the
// beam then prints none of them. By hand, 5 x 5 cm on a 70 cm span picked at 570.82 kg and broken at 1000 kg:
// 3 x 570.82 x 70 / (2 x 5 x 5^2) = 479.49 ksc at P.L., 3 x 1000 x 70 / 250 = 840.00 ksc of rupture, and
// 3 x 1000 / (4 x 5 x 5) = 30.00 ksc of shear.
TEST_F(OspheldFormTest, AWidthTypedAfterResultClearsTheBeamsStrengthsAndThePreviewShowsNone)
{
    open(makeProject(QStringLiteral("ST1"), QStringLiteral("Bridge")));
    typeBeamOne();
    pressShown("cmdPlot");
    drawLine(lineOne);
    const QStringList strengths{"479.49", "840.00", "30.00"};
    const char *strengthBoxes[3] = {"txtStressPL", "txtRupture", "txtShearing"};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(box(strengthBoxes[i])->text(), strengths[i]) << strengthBoxes[i];
    // The beam's summary page as the preview draws it, and the texts it holds.
    const auto summaryPage = [this] {
        RecordingSurface s;
        bendingPreviewPages([this] { return form.reportData(); })[1](s, PageBrand());
        return s;
    };
    for (const QString &v : strengths)
        ASSERT_TRUE(reporttest::findText(summaryPage(), v)) << v.toStdString();

    boxes.clear();
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("6"));
    pressShown("cmdStop");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("No.1") && boxes.last().text.contains("cleared"))
        << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, kAreaCol), "30.00"); // 6 x 5
    for (const char *name : strengthBoxes)
        EXPECT_TRUE(box(name)->text().trimmed().isEmpty()) << name;

    boxes.clear();
    pressShown("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    chooseToolbarEntry(w, QStringLiteral("no1"));
    EXPECT_FALSE(w->pageImage().isNull());
    const RecordingSurface page = summaryPage();
    EXPECT_TRUE(reporttest::findText(page, QStringLiteral("SUMMARY")));
    for (const QString &v : strengths)
        EXPECT_FALSE(reporttest::findText(page, v)) << v.toStdString();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// Beam 1 typed a hundred times too large: Max. Def. 200 cm, loads to 80000 kg at deflections to 200 cm. By the
// program's rule the deflection axis has ten divisions of (200 + 0.5) / 10 = 20.05 cm, 457.5 twips each, narrower
// than a label "200.50" of six characters (about 475 twips) and its gap: the step rises to 50, ceil(200.5 / 50) = 5
// divisions of 915 twips. The load axis by 200 kg would need 400 + 1 = 401 divisions; a label line (13 pixels, 195
// twips at most) needs at least 195 twips: 2000 gives 41 of 85 twips, 5000 16 + 1 = 17 of 205.6 twips. The form's
// graph and the printed beam page keep their labels apart.
TEST_F(OspheldFormTest, DeflectionsTypedAHundredTimesTooLargeKeepTheDeflectionLabelsApart)
{
    open(makeProject(QStringLiteral("B9"), QStringLiteral("Bridge")));
    typeBeamOne({"10", "10", "30", "120", "100", "40000", "200"},
                {{"0", "0"}, {"20000", "40"}, {"40000", "80"}, {"60000", "130"}, {"80000", "200"}});
    plotAndExpectLabelsApart({.xStep = 50,
                              .xDivisions = 5,
                              .yStep = 5000,
                              .yDivisions = 17,
                              .twipsPerX = 915.0 / 50,
                              .shownLabels = {"50.00", "250.00", " 85000"},
                              .printedLabels = {"250.00"}},
                             [this](RecordingSurface &paper) {
                                 DrawBendingSpecimenPage(paper, form.reportData(), 1, PageBrand(), QDate(2026, 12, 15));
                             });
}

// Max. Def. typed a hundred times too small (0.02 for 2) while the deflections run to 2.0 cm: the deflection axis,
// scaled to Max. Def., left the beam's points and curve far right of the plot on the form and on the page. The axis
// reaches the largest deflection drawn, and nothing runs out of the plot.
TEST_F(OspheldFormTest, AMaxDeflectionTypedAHundredTimesTooSmallKeepsThePointsInsideThePlot)
{
    open(makeProject(QStringLiteral("B8"), QStringLiteral("Bridge")));
    typeBeamOne({"10", "10", "30", "120", "100", "400", "0.02"});
    clickGraphTab();
    handPress("cmdPlot");
    settle();
    EXPECT_GE(form.scale().xStep * form.scale().xDivisions, 2.0);
    const QRectF outer(QPointF(0, 0), SpecimenGraphLayout().outer);
    RecordingSurface shown;
    find<PictureBox>("picGraph")->drawing()(shown, outer);
    EXPECT_EQ(outOfPlotFaults(shown.items(), outer), QStringList());
    RecordingSurface paper;
    DrawBendingSpecimenPage(paper, form.reportData(), 1, PageBrand(), QDate(2026, 12, 15));
    EXPECT_EQ(outOfPlotFaults(paper.items(), QRectF(0, 0, paper.scaleWidth(), paper.scaleHeight())), QStringList());
}

TEST_F(OspheldFormTest, TypePlotDrawFitPickResultSaveAndReload)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Bridge"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(find<QLabel>("txtLabName")->text().endsWith("Static Bending Test of  Wood"));
    typeBeamOne();
    ASSERT_EQ(grid("MSHOspheld")->rows(), 5);
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, kAreaCol), "25.00");
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, kMaxDefCol), "2");
    box("txtNamewood")->setText(QString::fromUtf8("สัก O'k"));
    find<QComboBox>("cboFailure1")->setEditText(QStringLiteral("Split at a knot"));

    clickGraphTab();
    // Ticking "Load at P.L." before any plot: a message, the line's boxes unchanged.
    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtA")->text(), "   ");
    EXPECT_EQ(box("txtPL")->text(), "   ");
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked());

    boxes.clear();
    handPress("cmdPlot");
    settle();
    EXPECT_EQ(boxes.count(), 0);
    // Max. Def. 2: ten divisions of 0.25 (1830 twips a unit); last load 800 kg: five divisions of 699 twips.
    EXPECT_DOUBLE_EQ(form.scale().xStep, 0.25);
    EXPECT_EQ(form.scale().divisions, 5);
    EXPECT_DOUBLE_EQ(form.scale().twipsPerX, 1830);

    find<QCheckBox>("chkDraw")->setChecked(true);
    settle();
    // A new line voids the pick and what rests on it; the moisture, (120 - 100) / 100 = 20.00 %, rests on neither.
    for (const char *name : {"txtStressPL", "txtX1", "txtPL"})
        EXPECT_EQ(box(name)->text(), "  ") << name;
    EXPECT_EQ(box("txtMoisture")->text(), "12.00");
    LinePickOverlay *plot = form.overlay();
    // Markers at 61 px = 915 twips (0.5) and 122 px = 1830 twips (1.0), heights 2790 and 2100 twips.
    placeMarkers(QPoint(61, 186), QPoint(100, 160), QPoint(122, 140), QPointF(915, 2790), QPointF(1830, 2100));

    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chkDraw")->isChecked());
    // Loads counted below the top: 2790 x 200 / 699 = 798.28 kg, 2100 x 200 / 699 = 600.86 kg.
    EXPECT_EQ(box("txtX1")->text(), "0.5");
    EXPECT_EQ(box("txtX2")->text(), "1");
    EXPECT_NEAR(Val(box("txtB")->text()), -394.850, 0.0015);
    EXPECT_NEAR(Val(box("txtA")->text()), 995.708, 0.0015);
    EXPECT_EQ(box("txtPL")->text(), "  ");

    // The pick at 1500 twips high and 1365 across: (3495 - 1500) x 200 / 699 = 570.82 kg. Its deflection is the
    // readings' at that load, not the pointer's 0.75 (1365 / 1830): 170.82 kg past 400 kg on the way to 600,
    // 0.8 + 170.82 / 200 x (1.3 - 0.8) = 1.22705, written 1.2271.
    click(plot, QPoint(91, 100));
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked());
    EXPECT_EQ(box("txtPL")->text(), "570.82");
    EXPECT_EQ(box("txtDef")->text(), "1.2271");

    boxes.clear();
    handPress("cmdResult");
    settle();
    EXPECT_EQ(boxes.count(), 0);
    // 3 x 570.82 x 30 / (2 x 10 x 100) = 25.69; 570.82 x 27000 / (48 x 1.2271 x 833.33) = 314.00;
    // 25.69^2 / (18 x 314.00) = 0.12.
    const char *expected[7][2] = {{"txtStressPL", "479.49"}, {"txtRupture", "840.00"}, {"txtEs", "63822.43"},
                                  {"txtResilience", "0.20"}, {"txtShearing", "30.00"}, {"txtAverage", "1000.00"},
                                  {"txtMoisture", "12.00"}};
    for (const auto &e : expected)
        EXPECT_EQ(box(e[0])->text(), e[1]) << e[0];

    // Saved, then beam 2 (no first reading) is not offered; with one it is, and shows its own stored row.
    ASSERT_TRUE(saveByHand());
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "1");
    grid("MSHOspheld")->setTextMatrix(0, 2, QStringLiteral("0"));
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "2");
    EXPECT_EQ(box("txtStressPL")->text(), "   ");

    // A reload shows beam 1 again, so a save afterwards writes beam 1's row and leaves beam 2's alone.
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_FALSE(form.scale().plotted);
    EXPECT_EQ(box("txtStressPL")->text(), "479.49");
    EXPECT_EQ(box("txtNamewood")->text(), QString::fromUtf8("สัก O'k"));
    EXPECT_EQ(find<QComboBox>("cboFailure1")->currentText(), "Split at a knot");
    EXPECT_EQ(grid("MSHOspheld")->textMatrix(3, 1), "1.3");
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, kAreaCol), "25.00");
    ASSERT_TRUE(saveByHand());
    Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(LoadBendingResults(db, 2)->stressPl, "");
    EXPECT_EQ(LoadBendingResults(db, 1)->stressPl, "479.49");
}

// Deflections are typed and used in cm, and the work Pmax Dmax / 2 is in kg-cm: the form's graph, the unit beside
// "Deformation at P.L." and beside the work say so.
TEST_F(OspheldFormTest, UnitsOfDeflectionAndWorkOnTheForm)
{
    open(makeProject(QStringLiteral("B7"), QStringLiteral("Bridge")));
    typeBeamOne();
    handPress("cmdPlot");
    // The unit label to the right of a box, on its row.
    auto unitBeside = [](QLineEdit *b) {
        for (QLabel *l : b->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->x() >= b->geometry().right() &&
                std::abs(l->geometry().center().y() - b->geometry().center().y()) < b->height())
                return l->text();
        return QString();
    };
    EXPECT_EQ(unitBeside(box("txtDef")), "cm");
    EXPECT_EQ(unitBeside(box("txtAverage")), "kg-cm");
    EXPECT_EQ(unitBeside(box("txtRupture")), "ksc");
    auto *graph = find<PictureBox>("picGraph");
    RecordingSurface g = RecordingSurface::picture(graph->twips().width(), graph->twips().height());
    graph->drawing()(g, QRectF(QPointF(), graph->twips()));
    EXPECT_TRUE(reporttest::findText(g, QStringLiteral("Deformation, cm")));
    EXPECT_FALSE(reporttest::findText(g, QStringLiteral("Deformation, mm")));
}

// The preview: page 1 first, the "Graph" entries draw a beam's summary page without touching the main form, the
// "Graph" button itself draws nothing, "Page 1" comes back.
TEST_F(OspheldFormTest, PreviewSummaryPagesLeaveTheMainFormAlone)
{
    open(makeProject(QStringLiteral("B5"), QStringLiteral("Bridge")));
    typeBeamOne();
    ASSERT_TRUE(saveByHand());
    press("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    // Set while the preview is open (the preview works results out before it opens, not after).
    box("txtStressPL")->setText(QStringLiteral("99.99"));
    QPointer<PreviewWindow> guard(w);
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Graph");
    const QImage page1 = w->pageImage();
    clickToolbarKey(w, QStringLiteral("mn2"));
    EXPECT_EQ(w->pageImage(), page1);
    chooseToolbarEntry(w, QStringLiteral("no1"));
    const QImage summary = w->pageImage();
    EXPECT_NE(summary, page1);
    chooseToolbarEntry(w, QStringLiteral("no3")); // beam 3 has no readings: its frame alone
    EXPECT_NE(w->pageImage(), summary);
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtStressPL")->text(), "99.99");
    clickToolbarKey(w, QStringLiteral("mn1"));
    EXPECT_EQ(w->pageImage(), page1);
    clickToolbarKey(w, QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OspheldFormTest, SampleGridKeysSkipTheAreaAndFillItOnRight)
{
    open(makeProject(QStringLiteral("B2"), QStringLiteral("Bridge")));
    ReadingsGrid *s = grid("MSHSdata");
    s->setTextMatrix(1, kWidthCol, QStringLiteral("12.5"));
    s->setTextMatrix(1, kDepthCol, QStringLiteral("5"));
    press("cmdInput");
    QLineEdit *e = box("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
        const char *area; // the row's area after the key; none: not looked at
    };
    const Step steps[] = {
        {Qt::Key_Up, 0, 1, nullptr},    {Qt::Key_Left, 0, 1, nullptr},  {Qt::Key_Right, 0, 2, nullptr},
        {Qt::Key_Right, 0, 3, nullptr}, {Qt::Key_Right, 0, 5, ""},      {Qt::Key_Left, 0, 3, nullptr},
        {Qt::Key_Right, 0, 5, nullptr}, {Qt::Key_Right, 0, 6, nullptr}, {Qt::Key_Right, 0, 7, nullptr},
        {Qt::Key_Right, 0, 8, nullptr}, {Qt::Key_Right, 1, 1, nullptr}, {Qt::Key_Right, 1, 2, nullptr},
        {Qt::Key_Right, 1, 3, nullptr}, {Qt::Key_Right, 1, 5, "62.50"}, {Qt::Key_Down, 2, 5, nullptr},
        {Qt::Key_Down, 2, 5, nullptr},  {Qt::Key_Right, 2, 6, nullptr}, {Qt::Key_Right, 2, 7, nullptr},
        {Qt::Key_Right, 2, 8, nullptr}, {Qt::Key_Right, 2, 8, nullptr}, {Qt::Key_Up, 1, 8, nullptr},
        {Qt::Key_Right, 2, 1, nullptr},
    };
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(s), QPoint(st.row, st.col)) << int(st.key) << " to " << st.row << "," << st.col;
        if (st.area) {
            EXPECT_EQ(s->textMatrix(st.row, kAreaCol), st.area);
        }
    }
    // Typing and an arrow leave the cell; Enter stores it trimmed, and the editor shows what the cell holds, selected.
    e->setText(QStringLiteral("9"));
    key(e, Qt::Key_Right);
    EXPECT_EQ(s->textMatrix(2, 1), "   "); // the seeded blanks stay
    key(e, Qt::Key_Left);
    e->setText(QStringLiteral(" 7.5 "));
    key(e, Qt::Key_Return);
    EXPECT_EQ(s->textMatrix(2, 1), "7.5");
    EXPECT_EQ(e->text(), "7.5");
    EXPECT_EQ(e->selectedText(), "7.5");
    EXPECT_EQ(boxLengthLimit(e), kBendingValueWidth);
    press("cmdStop");
    EXPECT_EQ(cellOf(s), QPoint(1, 1));
}

// A technician types the readings row by row, a load and the three deflections each: Right from No.3 goes on to the
// next reading (appended at the end), never into the spare columns, so every value lands under its heading and is
// saved and read back in its place.
TEST_F(OspheldFormTest, ReadingsTypedRowByRowGoFromNo3ToTheNextLoadAndAreAllSaved)
{
    const QString path = makeProject(QStringLiteral("B7"), QStringLiteral("Bridge"));
    open(path);
    ReadingsGrid *t = grid("MSHOspheld");
    const QStringList rows[3] = {{"0", "0", "0", "0"}, {"100", "0.1", "0.2", "0.3"}, {"200", "0.2", "0.4", "0.6"}};
    pressShown("cmdInput1");
    QLineEdit *r = box("txtData1");
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) {
            ASSERT_EQ(cellOf(t), QPoint(i, c));
            enter(r, rows[i][c]);
            key(r, Qt::Key_Right);
        }
    EXPECT_EQ(cellOf(t), QPoint(3, 0));
    EXPECT_EQ(t->rows(), 4);
    pressShown("cmdStop1");
    for (int c = 4; c < kBendingReadingCols; ++c)
        EXPECT_EQ(t->textMatrix(0, c), "") << c;
    handClickShown(find<QWidget>("tblMenuButton2"));
    EXPECT_EQ(refusals(), 0) << boxes.last().text.toStdString();

    open(path);
    ASSERT_EQ(t->rows(), 3);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t->textMatrix(i, c), rows[i][c]) << i << "," << c;
}

// The sideways bar the spare columns bring covers no reading: each row shown stands whole above it, at the top of the
// fixture's 50 readings and after the vertical bar's arrow has brought the last one up.
TEST_F(OspheldFormTest, TheReadingsSidewaysBarCoversNoRow)
{
    openFixture(QStringLiteral("B22"));
    ReadingsGrid *t = grid("MSHOspheld");
    showPageOf(t);
    settle();
    QScrollBar *across = t->horizontalScrollBar(), *down = t->verticalScrollBar();
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    const int barTop = across->mapTo(t, QPoint(0, 0)).y();
    const auto expectNoRowUnderTheBar = [&](const char *when) {
        for (int r = t->topRow(); r < t->rows(); ++r) {
            const QRect cell = t->cellGeometry(r, 0);
            if (cell.top() >= barTop)
                break;
            EXPECT_LE(cell.top() + cell.height(), barTop) << when << ", row " << r;
        }
    };
    expectNoRowUnderTheBar("opened");
    for (int i = 0; i < 60 && down->value() < down->maximum(); ++i)
        handClick(down, QPoint(down->width() / 2, down->height() - 3)); // the arrow at its foot
    ASSERT_EQ(down->value(), down->maximum());
    const QRect last = t->cellGeometry(t->rows() - 1, 0);
    EXPECT_LE(last.top() + last.height(), barTop);
    EXPECT_GE(last.top(), 0);
    expectNoRowUnderTheBar("at the end");
}

// The readings scrolled sideways by their scroll bar: the heading grid scrolls with them, each heading over its own
// column; reopening the project brings both back to the load column.
TEST_F(OspheldFormTest, TheReadingsHeadingStaysOverItsColumnsWhenTheReadingsScrollSideways)
{
    const QString path = makeProject(QStringLiteral("B8"), QStringLiteral("Bridge"));
    open(path);
    ReadingsGrid *t = grid("MSHOspheld"), *h = grid("MSHHead1");
    QWidget *monitor = t->parentWidget();
    showPageOf(t);
    settle();
    // Each readings column's left edge and the left edge of the heading above it, in the frame's pixels.
    const auto expectHeadingsOverColumns = [&](const char *when) {
        for (int c = t->leftCol(); c < kBendingStoredReadingCols; ++c) {
            const int column = t->mapTo(monitor, t->cellGeometry(0, c).topLeft()).x();
            const int heading = h->mapTo(monitor, h->cellGeometry(1, c).topLeft()).x();
            EXPECT_EQ(heading, column) << when << ", column " << c;
        }
    };
    expectHeadingsOverColumns("opened");
    QScrollBar *bar = t->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (int i = 0; i < 3 && t->leftCol() < 2; ++i)
        handClick(bar, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
    ASSERT_GE(t->leftCol(), 2);
    EXPECT_EQ(h->leftCol(), t->leftCol());
    expectHeadingsOverColumns("scrolled");
    // The heading shows no scroll bar of its own over its second row.
    EXPECT_FALSE(h->horizontalScrollBar()->isVisible());

    open(path);
    EXPECT_EQ(t->leftCol(), 0);
    EXPECT_EQ(h->leftCol(), 0);
    expectHeadingsOverColumns("reopened");
}

// The area follows the width and depth each Enter stores, without Right from the length, and takes no typing.
TEST_F(OspheldFormTest, TheAreaFollowsTheWidthAndDepthEnterStores)
{
    open(makeProject(QStringLiteral("B7"), QStringLiteral("Bridge")));
    ReadingsGrid *s = grid("MSHSdata");
    press("cmdInput");
    QLineEdit *e = box("txtData");
    enter(e, QStringLiteral("12.5"));
    key(e, Qt::Key_Right);
    enter(e, QStringLiteral("5"));
    EXPECT_EQ(s->textMatrix(0, kAreaCol), "62.50"); // 12.5 x 5
    key(e, Qt::Key_Left);
    enter(e, QStringLiteral("10"));
    EXPECT_EQ(s->textMatrix(0, kAreaCol), "50.00"); // 10 x 5
}

// A width or depth changed after the area was filled: "Result" blanks the area and names why, never keeping the
// 100.00 of the 10 x 10 beam; the beam's own results that need the value are blank too.
TEST_F(OspheldFormTest, ResultBlanksAnAreaItsDimensionsNoLongerGive)
{
    struct Case {
        int col;
        const char *typed, *named;
    };
    const Case cases[] = {
        {kWidthCol, "0", "Width(cm), specimen 1 is 0: it must be above 0: \"Area (cm^2)\""},
        {kWidthCol, "1,5", "Width(cm), specimen 1 \"1,5\" is not a number: \"Area (cm^2)\""},
        {kDepthCol, "-", "Depth(cm), specimen 1 \"-\" is not a number: \"Area (cm^2)\""},
    };
    open(makeProject(QStringLiteral("B6"), QStringLiteral("Bridge")));
    typeBeamOne();
    ReadingsGrid *s = grid("MSHSdata");
    for (const Case &c : cases) {
        s->setTextMatrix(0, kWidthCol, QStringLiteral("5"));
        s->setTextMatrix(0, kDepthCol, QStringLiteral("5"));
        s->setTextMatrix(0, kAreaCol, QStringLiteral("25.00"));
        s->setTextMatrix(0, c.col, QString::fromLatin1(c.typed));
        boxes.clear();
        handPress("cmdResult");
        EXPECT_EQ(s->textMatrix(0, kAreaCol), "") << c.typed;
        EXPECT_EQ(box("txtShearing")->text(), "") << c.typed;
        EXPECT_EQ(box("txtAverage")->text(), "1000.00") << c.typed; // 1000 x 2 / 2 needs neither dimension
        ASSERT_EQ(boxes.count(), 1) << c.typed;
        // The size amiss named once, with what it leaves blank, the area first.
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.named))) << boxes.last().text.toStdString();
    }
    // Dimensions that give it again fill it again: 12.5 x 5.
    s->setTextMatrix(0, kWidthCol, QStringLiteral("12.5"));
    s->setTextMatrix(0, kDepthCol, QStringLiteral("5"));
    handPress("cmdResult");
    EXPECT_EQ(s->textMatrix(0, kAreaCol), "62.50");
}

TEST_F(OspheldFormTest, FailureSketchesFrameOneAndNameIt)
{
    open(makeProject(QStringLiteral("B3"), QStringLiteral("Bridge")));
    find<QComboBox>("cboFailure0")->setEditText(QStringLiteral("Compression"));
    EXPECT_EQ(find<QLabel>("lblPattern")->text(), "Simple Tension");
    click(find<QWidget>("pic4"), QPoint(10, 10));
    click(find<QWidget>("pic2"), QPoint(10, 10));
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(form.failureFramed(j), j == 2) << j;
    EXPECT_EQ(find<QLabel>("lblPattern")->text(), "Cross-Grained Tension");
    EXPECT_EQ(find<QComboBox>("cboFailure0")->currentText(), "Compression");
    // Activate frames sketch 1 again and leaves sketch 2's frame.
    form.Form_Activate();
    EXPECT_TRUE(form.failureFramed(1));
    EXPECT_TRUE(form.failureFramed(2));
    EXPECT_EQ(boxLengthLimit(find<QComboBox>("cboFailure2")->lineEdit()), kBendingFailureWidth);
    EXPECT_EQ(boxLengthLimit(box("txtNamewood")), kBendingValueWidth);
    EXPECT_EQ(find<QComboBox>("cboFailure2")->count(), 6);
}

TEST_F(OspheldFormTest, TooFewReadingsAndOneDeflectionLineAreRefusedWithAMessage)
{
    open(makeProject(QStringLiteral("B4"), QStringLiteral("Bridge")));
    ReadingsGrid *t = grid("MSHOspheld");
    t->setRows(2);
    t->setTextMatrix(0, 0, QStringLiteral("0"));
    t->setTextMatrix(0, 1, QStringLiteral("0"));
    t->setTextMatrix(1, 0, QStringLiteral("200"));
    t->setTextMatrix(1, 1, QStringLiteral("0.5"));
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 1); // two points, no curve
    EXPECT_TRUE(form.scale().plotted);
    // Both markers where a new form has them, at the left edge: one deflection, nothing fitted.
    boxes.clear();
    box("txtPL")->setText(QStringLiteral("12.00"));
    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtA")->text(), "   ");
    EXPECT_EQ(box("txtPL")->text(), "12.00");
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked()); // nothing armed
    // Equal loads in a row: no curve either.
    t->setRows(3);
    t->setTextMatrix(2, 0, QStringLiteral("200"));
    t->setTextMatrix(2, 1, QStringLiteral("0.9"));
    boxes.clear();
    handPress("cmdPlot");
    EXPECT_EQ(boxes.count(), 1);
}

// The boxes the pick and "Result" fill take no typing and no focus: a press on each and a key typed into it leave
// the fixture's stored results as they are, and Tab passes them by.
TEST_F(OspheldFormTest, PickAndResultBoxesTakeNoTypingAndTabPassesThem)
{
    expectFilledBoxesTakeNoTyping({"txtStressPL", "txtRupture", "txtEs", "txtResilience", "txtShearing", "txtAverage",
                                   "txtMoisture", "txtPL", "txtDef"});
}

// The line dragged out in one stroke: pressed at 0.5 cm, moved with the button held, released at 1 cm. It runs between
// those two points alone while drawn, when "Load at P.L." fixes it, and, after Result, the toolbar save and the project
// reopened on a fresh form, on the replotted graph and on the printed beam page. By hand: 10 divisions of 0.25 cm and
// 5 of 200 kg on 4575 x 3495 twips; 915 and 1830 twips across are 0.5 and 1 cm, 2790 and 2100 twips down are
// (3495 - 2790) / 3495 x 1000 = 201.72 kg and 1395 / 3495 x 1000 = 399.14 kg.
TEST_F(OspheldFormTest, ALineDraggedOutIsTheOnlyLineOnTheFormAndThePage)
{
    const QString path = makeProject(QStringLiteral("B20"), QStringLiteral("Bridge"));
    open(path);
    typeBeamOne();
    dragLineFixAndSave(QPoint(61, 186), QPoint(122, 140), QLineF(QPointF(915, 2790), QPointF(1830, 2100)),
                       QPoint(91, 100));

    // The first form moves on to another project, leaving this one free for a fresh form.
    expectSavedLineAloneOnAFreshForm(
        path, QStringLiteral("B21"), QLineF(QPointF(0.5, 201.717), QPointF(1, 399.142)),
        bendingGraphOptions().lineColor, 2.5, 1000, [](RecordingSurface &page, OspheldForm &fresh) {
            DrawBendingSpecimenPage(page, fresh.reportData(), 1, PageBrand(), QDate(2026, 12, 15));
        });
}

// Beam 2's deflection at reading 1 retyped on the fixture (0.000 to 0.010) while beam 1 is shown, stored with Enter:
// the results read on its graph are cleared and named at once. The toolbar's save then stores beam 2's others as its
// row gives them, by hand for a 5 x 5 cm beam on a 70 cm span broken at 1030 kg, dried from 1040 to 910 g, with a
// maximum deflection of 1.72 cm: rupture 3 x 1030 x 70 / (2 x 5 x 5^2) = 865.20 ksc, shear 3 x 1030 / (4 x 5 x 5) =
// 30.90 ksc, work 1030 x 1.72 / 2 = 885.80 kg-cm and moisture (1040 - 910) / 910 = 14.29 %; the pick and its results
// stay blank.
TEST_F(OspheldFormTest, ASaveStoresTheResultsThatNeedNoPickAfterAChange)
{
    openFixture(QStringLiteral("DEFL"));
    const QString path = form.projectPath();
    ASSERT_EQ(grid("MSHSdata")->textMatrix(1, kMaxDefCol), "1.72");
    ASSERT_EQ(box("txtNo")->text(), "1");
    typeChange(firstChange);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("cleared")) && boxes.last().text.contains("No.2"))
        << boxes.last().text.toStdString();

    boxes.clear();
    ASSERT_TRUE(saveByHand());
    const BendingResults saved = stored(path, 2);
    EXPECT_EQ(saved.rupture, "865.20");
    EXPECT_EQ(saved.shear, "30.90");
    EXPECT_EQ(saved.work, "885.80");
    EXPECT_EQ(saved.moisture, "14.29");
    // Each blank result is stored as an empty text, whichever way it was cleared.
    for (const QString &pick : {saved.stressPl, saved.elastic, saved.resilience, saved.loadPl, saved.defPl, saved.a,
                                saved.b, saved.x1, saved.x2})
        EXPECT_EQ(pick, QString()) << pick.toStdString();
    EXPECT_FALSE(stored(path, 1).elastic.trimmed().isEmpty());
}

// The number box emptied, so it names no beam, and beam 1's maximum load retyped (1015 to 1200 kg) while the boxes
// hold its results: the toolbar's save still works out what beam 1's row gives, as a fresh form does. By hand for a
// 5 x 5 cm beam on a 70 cm span dried from 1030 to 905 g: rupture 3 x 1200 x 70 / (2 x 5 x 5^2) = 1008.00 ksc,
// shear 3 x 1200 / (4 x 5 x 5) = 36.00 ksc and moisture (1030 - 905) / 905 = 13.81 %.
TEST_F(OspheldFormTest, ASaveWithNoBeamNumberedWorksOutTheBeamTheBoxesHold)
{
    openFixture(QStringLiteral("NONUMBER"));
    const QString path = form.projectPath();
    QLineEdit *number = box("txtNo");
    handClick(number);
    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_Backspace);
    QTest::keyClick(number, Qt::Key_Tab);
    ASSERT_EQ(number->text(), QString());
    typeChange({"maximum load of beam 1", "txtData", 0, 5, "1200", {1}});
    EXPECT_TRUE(box("txtRupture")->text().trimmed().isEmpty());

    ASSERT_TRUE(saveByHand());
    const BendingResults saved = stored(path, 1);
    EXPECT_EQ(saved.rupture, "1008.00");
    EXPECT_EQ(saved.shear, "36.00");
    EXPECT_EQ(saved.moisture, "13.81");
}

// The form coming back to the front after the help window or the print preview closes, the window gone by then as
// a closed one is: the focus in "Name of Wood" and sketch 1 framed again, whichever sketch the user picked, that
// sketch keeping its frame. The frame is the box of pen 2 from (10, 10) to (1700 - 20, 375 - 80) twips.
TEST_F(OspheldFormTest, BackFromTheHelpOrThePreviewTheWoodNameHasTheFocusAndSketchOneIsFramed)
{
    openFixture(QStringLiteral("BACK"));
    auto framedOnScreen = [this](const char *name) {
        auto *pic = find<PictureBox>(name);
        RecordingSurface g = RecordingSurface::picture(pic->twips().width(), pic->twips().height());
        pic->drawing()(g, QRectF(QPointF(), pic->twips()));
        for (const RecordedItem &r : g.rects())
            if (r.penWidth == 2 && r.p1 == QPointF(10, 10) && r.p2 == QPointF(1680, 295))
                return true;
        return false;
    };
    struct Case {
        const char *window;
        std::function<QWidget *()> show;
        std::function<void(QWidget *)> close;
    };
    const Case cases[] = {
        {"help",
         [this]() -> QWidget * {
             clickToolbarKey(&form, QStringLiteral("tblMenuButton1"));
             return form.findChild<QWidget *>(QStringLiteral("frmBrowser1"));
         },
         [](QWidget *help) { help->close(); }}, // its title bar's close button
        {"preview",
         [this]() -> QWidget * {
             handPress("cmdPreprint");
             return form.previewWindow();
         },
         [](QWidget *preview) { clickToolbarKey(preview, QStringLiteral("mn4")); }}, // "Close"
    };
    for (const Case &c : cases) {
        click(find<QWidget>("pic2"), QPoint(10, 10));
        handClick(box("txtLocation"));
        ASSERT_FALSE(framedOnScreen("pic1")) << c.window;
        QPointer<QWidget> window = c.show();
        ASSERT_TRUE(window) << c.window;
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << c.window;
        c.close(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isNull()) << c.window;
        // What the desktop does once the window is gone: the form is the active window again.
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.window;
        settle();
        EXPECT_EQ(QApplication::focusWidget(), box("txtNamewood")) << c.window;
        EXPECT_TRUE(framedOnScreen("pic1")) << c.window;
        EXPECT_TRUE(framedOnScreen("pic2")) << c.window;
        EXPECT_FALSE(framedOnScreen("pic3")) << c.window;
        EXPECT_EQ(find<QLabel>("lblPattern")->text(), "Cross-Grained Tension") << c.window;
    }
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Beam 1: 5 x 5 cm on a 70 cm span, 560 g before and 500 g after drying, Pmax 1000 kg, Max. Def. 2 cm; readings 0,
// 200, 400, 600 and 800 kg at 0, 0.4, 0.8, 1.3 and 2.0 cm: ten divisions of 0.25 cm (1830 twips a cm), five of 200 kg
// (699 twips). The pick at 1500 twips high is (3495 - 1500) x 200 / 699 = 570.82 kg, at the readings' deflection
// 0.8 + 170.82 / 200 x (1.3 - 0.8) = 1.2271 cm. By hand: area 5 x 5 = 25.00; stress at P.L. 3 x 570.82 x 70 /
// (2 x 5 x 25) = 479.49 ksc; rupture 3 x 1000 x 70 / 250 = 840.00; E = 570.82 x 343000 / (48 x 1.2271 x 52.0833) =
// 63822.43; resilience 479.49^2 / (18 x 63822.43) = 0.20; shear 3 x 1000 / (4 x 25) = 30.00; work 1000 x 2 / 2 =
// 1000.00 kg-cm; moisture (560 - 500) / 500 x 100 = 12.00 %. Left to the shared walks: the date of test, Page Up/Down
// and Ctrl+Home/End, and the page "Database of Files".
TEST_F(OspheldFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *s = grid("MSHSdata"), *t = grid("MSHOspheld");

    // 1 and 8: the name of wood, a character past its 10 refused with a note, the text kept whole; the pattern of
    // failure of beam 1 typed into its list.
    typeIntoBox("txtNamewood", QStringLiteral("Teak"));
    expectBoxEndKeeps("txtNamewood", "-0123456789", "Teak-01234", "Name of Wood: at most 10 characters");
    typeIntoBox("txtNamewood", QStringLiteral("Teak"));
    auto *failure = find<QComboBox>("cboFailure0");
    handClickShown(failure->lineEdit());
    QTest::keyClicks(failure->lineEdit(), QStringLiteral("Split at a knot"));
    QTest::keyClick(failure->lineEdit(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(failure->currentText(), "Split at a knot");

    // 2: Enter and the arrows store, Esc drops what was typed; Right from the length fills the area, width times depth.
    pressShown("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(cellOf(s), QPoint(0, kWidthCol));
    QTest::keyClicks(e, QStringLiteral("99"));
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Right);
    EXPECT_EQ(s->textMatrix(0, kWidthCol).trimmed(), "");
    key(e, Qt::Key_Left);
    for (const char *v : {"5", "5", "70"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    EXPECT_EQ(s->textMatrix(0, kAreaCol), "25.00");
    EXPECT_EQ(cellOf(s), QPoint(0, kBeforeCol));
    // 4: the box arrives with the whole text selected; 5: Tab stores and moves on, Shift+Tab stores and moves back,
    // Esc gives the stored text back, Esc again ends the entry.
    enter(e, QStringLiteral("560"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(s), QPoint(0, kAfterCol));
    QTest::keyClicks(e, QStringLiteral("500"));
    key(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("700"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s->textMatrix(0, kAfterCol), "500");
    EXPECT_EQ(s->textMatrix(0, kMaxLoadCol), "700");
    EXPECT_EQ(cellOf(s), QPoint(0, kAfterCol));
    EXPECT_EQ(e->selectedText(), "500");
    key(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("1000"));
    key(e, Qt::Key_Tab);
    enter(e, QStringLiteral("2"));
    expectEscapeThenEscapeEnds(e, QStringLiteral("99"), QStringLiteral("2"));
    EXPECT_EQ(s->textMatrix(0, kMaxLoadCol), "1000");
    EXPECT_EQ(s->textMatrix(0, kMaxDefCol), "2");

    // 3: a load and three deflections a reading; the right arrow at the end of the last row adds a row.
    EXPECT_EQ(t->rows(), 1);
    typeReadings({{"0", "0"}, {"200", "0.4"}, {"400", "0.8"}, {"600", "1.3"}, {"800", "2.0"}}, 3);
    EXPECT_EQ(t->rows(), 5);

    // A load below 0 is named by "Plot Graph"; "Result" names a width below 0 with its rule and leaves the area
    // blank.
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("-200"));
    pressShown("cmdStop1");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_TRUE(anySays(QStringLiteral("-200"))) << (boxes.count() ? boxes.last().text.toStdString() : "none");
    typeInto("cmdInput1", "txtData1", 2, 0, QStringLiteral("400"));
    pressShown("cmdStop1");
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("-10"));
    pressShown("cmdStop");
    boxes.clear();
    clickGraphTab();
    pressShown("cmdResult");
    EXPECT_TRUE(
        anySays(QStringLiteral("Width(cm), specimen 1 is -10: it must be above 0: \"Area (cm^2)\", \"Modulus of "
                               "Rupture\" and \"Maximum Shearing Stress\" are left blank.")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
    EXPECT_EQ(s->textMatrix(0, kAreaCol).trimmed(), "");
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("5"));
    pressShown("cmdStop");

    // Graph, 1: beam 1 plotted: ten divisions up to its Max. Def., 200 kg divisions up to the last load.
    boxes.clear();
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_DOUBLE_EQ(form.scale().xStep, 0.25);
    EXPECT_EQ(form.scale().divisions, 5);
    // 2 and 3: the line by two clicks and a right click, fixed by "Load at P.L.", the pick.
    tick("chkDraw");
    pressGraph(QPoint(61, 186));
    pressGraph(QPoint(122, 140));
    pressGraph(QPoint(122, 140), Qt::RightButton);
    tick("chkPL");
    EXPECT_EQ(box("txtX1")->text(), "0.5");
    pressGraph(QPoint(91, 100));
    EXPECT_EQ(box("txtPL")->text(), "570.82");
    EXPECT_EQ(box("txtDef")->text(), "1.2271");
    // 4: "Result", by hand.
    boxes.clear();
    pressShown("cmdResult");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *box, *value;
    } results[] = {{"txtStressPL", "479.49"}, {"txtRupture", "840.00"}, {"txtEs", "63822.43"},
                   {"txtResilience", "0.20"}, {"txtShearing", "30.00"}, {"txtAverage", "1000.00"},
                   {"txtMoisture", "12.00"}};
    for (const auto &r : results)
        EXPECT_EQ(box(r.box)->text(), r.value) << r.box;
    EXPECT_EQ(s->textMatrix(0, kAreaCol), "25.00");

    // 6: a new weight after drying clears the moisture at once and one message names the cell and its new value;
    // the save works it out again: (560 - 480) / 480 x 100 = 16.67 %, the pick's results kept.
    boxes.clear();
    typeInto("cmdInput", "txtData", 0, 4, QStringLiteral("480")); // Right passes the area by
    EXPECT_EQ(cellOf(s), QPoint(0, kAfterCol));
    pressShown("cmdStop");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(anySays(QStringLiteral("480"))) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtMoisture")->text().trimmed(), "");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(path, 1).moisture, "16.67");
    EXPECT_EQ(stored(path, 1).stressPl, "479.49");

    // 7: a sketch clicked shows the name of its failure.
    clickGraphTab();
    click(find<QWidget>("pic2"), QPoint(10, 10));
    EXPECT_EQ(find<QLabel>("lblPattern")->text(), "Cross-Grained Tension");

    // Opened again: beam 1 with its data, readings and results.
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtNamewood")->text(), "Teak");
    EXPECT_EQ(find<QComboBox>("cboFailure0")->currentText(), "Split at a knot");
    EXPECT_EQ(box("txtStressPL")->text(), "479.49");
    EXPECT_EQ(t->textMatrix(4, 1), "2.0");
    EXPECT_FALSE(form.hasChanges());

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtNamewood", QStringLiteral("Oak"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
