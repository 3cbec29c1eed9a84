// The tension main form offscreen: typing both grids, "Calculate", the graph, the reference line drawn with the
// mouse, the proportional-limit pick and "Result"; the editor keys of both grids; save and reload.
#include "programs/kelpram/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/reporttesting.h"
#include "frame/graphs/linepick.h"
#include "frame/graphs/picturebox.h"
#include "programs/fixture.h"
#include "programs/checks/curveformtesting.h"
#include "platform/database.h"
#include "platform/desktopboxtesting.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/pagelint.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string_view>

namespace gv {
namespace {

// The reference line belongs to the specimen whose graph it is drawn on. Specimen 1 (150 mm^2, gauge 50 mm, 4500 kg
// at 0.5 mm: 3000 ksc, strain 0.01) plots 8 divisions of 500 ksc and a strain step of 0.02; specimen 2 (75 mm^2,
// 4500 kg at 2.5 mm: 6000 ksc, strain 0.05) plots 8 divisions of 1000 ksc and a step of 0.05 / 6 + 0.02 = 0.03.
// A division is 3495 / 8 = 436.875 twips high; a strain is 762.5 / step twips across (38125 and 25416.67).
// Specimen 1's line through (15, 3480) and (600, 300) twips: x = 0.000393 and 0.015738, heights 3480 and 300 twips
// x 500 / 436.875 = 3982.83 and 343.35 ksc: B = -237188.66, A = 3982.83 + 237188.66 x 0.000393 = 4076.15.
// Specimen 2's through (30, 3300) and (750, 450): x = 0.001180 and 0.029508, heights x 1000 / 436.875 = 7553.65
// and 1030.04: B = -230289.30, A = 7825.46.
class KelpramFormTest : public SpecimenFormTest<KelpramForm> {
protected:
    KelpramFormTest()
        : SpecimenFormTest(QStringLiteral("TENSIONS_"), QStringLiteral("Steel Lab"), HeadLayout::WideMaterialHeadLayout)
    {
        lineOne = {QPoint(1, 232), QPoint(40, 20), {4076.15, -237188.66, 0.000393, 0.015738}};
        lineTwo = {QPoint(2, 220), QPoint(50, 30), {7825.46, -230289.30, 0.001180, 0.029508}};
        tolerance = {0.02, 0.5, 0.000001};
        noLineAsk = QStringLiteral("Specimen No.%1 has no reference line of its own: tick \"Draw Line\", draw it on "
                                   "the graph of specimen No.%1");
        heldResult = &TensileResults::modulus;
        resultBoxes = {"txtStrengthpl", "txtYield", "txtModulus", "txtPL", "txtA", "txtX2"};
        // The fixture's reading 1 is a load of 0 and deformations of 0.0000; each area before the test is 150.00,
        // after it 92.50; the gauge lengths are 50, the elongations 14 mm; the yield loads are 3620, 3640 and 3660 kg,
        // the ultimate loads 6780, 6810 and 6840 kg. A load box is left with Tab.
        // The area of specimen 3, then its area after the test.
        firstChange = {"area of specimen 3", "txtData", 2, 2, "149", {3}};
        // "Result" on a specimen shown again works on the line it holds, its own.
        asksForLineOnReturn = false;
    }
    QLineEdit *editor(const char *name) { return box(name); }
    // Types specimen 1's area and gauge length and four readings through the editors.
    void typeSpecimenOne()
    {
        press("cmdInput");
        QLineEdit *e = editor("txtData");
        key(e, Qt::Key_Down);
        key(e, Qt::Key_Down); // row 3, area before the test
        enter(e, QStringLiteral("150"));
        key(e, Qt::Key_Down);
        key(e, Qt::Key_Down); // row 5, gauge length
        enter(e, QStringLiteral("50"));
        press("cmdStop");
        typeReadings({{"0", "0"}, {"1500", "0.0245"}, {"3000", "0.049"}, {"4500", "0.5"}}, 3);
    }
    // Specimen 2: 75 mm^2, gauge 50 mm, deformations to 2.5 mm; "Calculate" works out the stresses of both.
    void typeTwoSpecimens() override
    {
        typeSpecimenOne();
        ReadingsGrid *s = grid("MSHSdata"), *t = grid("MSHTension");
        s->setTextMatrix(kAreaBeforeRow, 2, QStringLiteral("75"));
        s->setTextMatrix(kGaugeRow, 2, QStringLiteral("50"));
        const char *deformations[4] = {"0", "0.0245", "0.049", "2.5"};
        for (int r = 0; r < 4; ++r)
            t->setTextMatrix(r, 2, QString::fromLatin1(deformations[r]));
        pressShown("cmdCal");
    }
    void expectScaleOfSpecimenTwo() override
    {
        EXPECT_EQ(form.scale().yStep, 1000);
        EXPECT_DOUBLE_EQ(form.scale().xStep, 0.03);
    }
    // "Result" fits the markers of the graph shown: "Draw Line" is cleared once they stand.
    void takeLine() override
    {
        if (find<QCheckBox>("chkDraw")->isChecked())
            pressShown("chkDraw");
    }
    bool makeFixtureProject(const QString &path) override { return makeKelpramFixture(programDir.path(), path); }
    // "Plot Graph", then the reference line drawn by hand from (1, 232) to (40, 20) and "P.L." ticked for the pick.
    void plotAndDrawTheLine()
    {
        pressShown("cmdPlot");
        tick("chkDraw");
        pressGraph(QPoint(1, 232));
        pressGraph(QPoint(40, 20));
        pressGraph(QPoint(40, 20), Qt::RightButton);
        tick("chkPL");
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Kelpram, SpecimenGraphCases, KelpramFormTest);

// A deformation slipped to 60 mm over the gauge length of 50 mm gives a strain of 60 / 50 = 1.2: a steel bar breaks
// before it doubles its length. "Calculate" names the reading's deformation and leaves its strain blank (and off the
// graph); the reading before keeps 0.049 / 50 = 0.00098.
TEST_F(KelpramFormTest, AStrainNoBarTakesIsNamedAndLeftBlank)
{
    open(makeProject(QStringLiteral("STRAIN"), QStringLiteral("Bridge")));
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    key(e, Qt::Key_Down, 2); // row 3, area before the test
    enter(e, QStringLiteral("150"));
    key(e, Qt::Key_Down, 2); // row 5, gauge length
    enter(e, QStringLiteral("50"));
    press("cmdStop");
    typeReadings({{"0", "0"}, {"1500", "0.0245"}, {"3000", "0.049"}, {"4500", "60"}}, 3);
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Specimen No.1: \"Deformation (mm)\" 60 of reading 4 makes "
                                                          "its strain beyond a strain of 0 to 0.6: left blank.")))
        << boxes.last().text.toStdString();
    ReadingsGrid *t = grid("MSHTension");
    EXPECT_EQ(t->textMatrix(2, strainColumn(1)), "0.00098");
    EXPECT_EQ(t->textMatrix(3, strainColumn(1)), "");
    EXPECT_EQ(t->textMatrix(3, stressColumn(1)), "3000.00"); // 4500 / 150 x 100
}
// Its changes clear only the results worked out from them, not whole rows: its own cases below.

// The line drawn on the fixture's specimen 1 and fixed by "Load at P.L." with a pick against it, no "Result" pressed:
// "Print Preview" works the results out and replots the graph, and the line stays, taken as "Result" takes it, on
// the graph and on the specimen's page beside the strength at P.L. picked against it. The markers stand at (15, 3480)
// and (600, 300) twips, 15 twips a pixel: the stored line runs from 15 to 600 twips across and from 3495 - 3480 = 15
// to 3495 - 300 = 3195 twips up the 4575 x 3495 plot.
TEST_F(KelpramFormTest, ALineDrawnAndPickedStaysWhenPrintPreviewWorksTheResultsOut)
{
    openFixture(QStringLiteral("KEEP"));
    clickGraphTab();
    handPress("cmdPlot");
    plotAndDrawTheLine();
    pressGraph(QPoint(3, 180));
    ASSERT_FALSE(box("txtPL")->text().trimmed().isEmpty());
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    EXPECT_FALSE(box("txtStrengthpl")->text().trimmed().isEmpty());
    RecordingSurface graph;
    find<PictureBox>("picGraph")->drawing()(graph, QRectF(0, 0, 5775, 4455));
    const QList<QLineF> line = plotSegments(graph, QColor(0, 128, 0), 4575, 3495);
    ASSERT_EQ(line.size(), 1);
    EXPECT_NEAR(line[0].x1(), 15, 3);
    EXPECT_NEAR(line[0].y1(), 15, 3);
    EXPECT_NEAR(line[0].x2(), 600, 3);
    EXPECT_NEAR(line[0].y2(), 3195, 3);
    RecordingSurface paper;
    DrawTensionReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    // Specimen 1's page is the first to draw a curve (blue).
    int page = 0, green = 0;
    for (const RecordedItem &l : paper.lines())
        if (!page && l.color == QColor(0, 0, 255))
            page = l.page;
    for (const RecordedItem &l : paper.lines())
        green += l.page == page && l.color == QColor(0, 128, 0) && l.clip;
    EXPECT_EQ(green, 1);
}

// Slips of the loads typed, seen in the laboratory, each named by its box at "Print Preview" and its strength left
// blank; the other specimens keep theirs. The fixture's plates are 150 mm^2; their readings reach 6720 kg (4480 ksc);
// the yield loads are 3620, 3640 and 3660 kg, the ultimate loads 6780, 6810 and 6840 kg (4520, 4540, 4560 ksc).
TEST_F(KelpramFormTest, SlippedLoadsAreNamedByTheirBoxAndTheirStrengthsLeftBlank)
{
    struct Case {
        const char *what, *box, *typed, *said;
        int specimen;
        std::string_view yield, ultimate; // the specimen's stored strengths, hand-worked
    };
    const Case cases[] = {
        // 3640 typed 36400: above every load read; the ultimate 6810 / 150 x 100 = 4540.00 stays.
        {"yield load tenfold", "txtLoady2", "36400",
         "Specimen No.2: \"Yield Load(kg) of Specimen No.2\" 36400 is above every load read (the largest 6720 kg)", 2,
         "", "4540.00"},
        // 6780 typed 5430: below the 6720 kg read at reading 50; the yield 3620 / 150 x 100 = 2413.33 stays.
        {"ultimate load below the readings", "txtLoadm1", "5430",
         "Specimen No.1: \"Ultimate Load(kg) of Specimen No.1\" 5430 is below the largest load read (6720 kg)", 1,
         "2413.33", ""},
        // 6840 typed 68400: 45600 ksc, beyond a steel plate's strength.
        {"ultimate load tenfold", "txtLoadm3", "68400",
         "Specimen No.3: \"Ultimate Load(kg) of Specimen No.3\" 68400 makes the Ultimate Tensile Strength (45600.00 "
         "ksc) beyond a steel plate's or bar's strength of 1000 to 10000 ksc: left blank.",
         3, "2440.00", ""},
        // 3660 typed 366: 244.00 ksc, below any steel's yield and below the P.L. picked.
        {"yield load a tenth", "txtLoady3", "366",
         "Specimen No.3: \"Yield Load(kg) of Specimen No.3\" 366 makes the Yield Strength (244.00 ksc) beyond a steel "
         "plate's or bar's strength of 1000 to 10000 ksc: left blank.",
         3, "", "4560.00"},
    };
    int project = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture(QStringLiteral("SLIP%1").arg(++project));
        typeIntoBox(c.box, QString::fromLatin1(c.typed));
        boxes.clear();
        pressShown("cmdPreprint");
        ASSERT_TRUE(form.previewWindow());
        form.previewWindow()->close();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        ASSERT_TRUE(saveByHand());
        const TensileResults saved = stored(form.projectPath(), c.specimen);
        EXPECT_EQ(saved.yield.trimmed().toStdString(), c.yield);
        EXPECT_EQ(saved.ultimate.trimmed().toStdString(), c.ultimate);
    }
}

// Ultimate Load 6780 of the fixture's specimen 1 slipped to 54.3: 54.3 / 150 x 100 = 36.20 ksc, below the 6720 kg its
// readings reach and its yield strength 3620 / 150 x 100 = 2413.33 ksc. "Print Preview" names it and leaves it blank;
// the save keeps it blank and the printed page does not show 36.20.
TEST_F(KelpramFormTest, AnUltimateStrengthBelowTheYieldIsNamedAndNeitherSavedNorPrinted)
{
    openFixture(QStringLiteral("ULTLOW"));
    typeIntoBox("txtLoadm1", QStringLiteral("54.3"));
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    const QString said =
        QStringLiteral("Specimen No.1: \"Ultimate Load(kg) of Specimen No.1\" 54.3 is below the largest load read "
                       "(6720 kg): the ultimate load is the most the bar bears, so the Ultimate Tensile Strength stays "
                       "blank.");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.split(u'\n').count(said), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtUltimate")->text().trimmed(), "");
    EXPECT_EQ(box("txtYield")->text(), "2413.33");
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(stored(form.projectPath(), 1).ultimate.trimmed(), "");
    EXPECT_EQ(stored(form.projectPath(), 2).ultimate, "4540.00"); // 6810 / 150 x 100
    RecordingSurface paper;
    DrawTensionReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    // Specimen 1's page is the first to print "Ultimate Tensile Strength".
    const auto caption = reporttest::findText(paper, QStringLiteral("Ultimate Tensile Strength"));
    ASSERT_TRUE(caption);
    EXPECT_FALSE(reporttest::findText(paper, QStringLiteral("36.20"), caption->page));
    EXPECT_TRUE(reporttest::findText(paper, QStringLiteral("2413.33"), caption->page));
}

// The message of results cleared says what the save does: it works out again whatever needs no new pick. A new
// ultimate load of specimen 1: 6900 / 150 x 100 = 4600.00 ksc saved without a press of "Result"; a new gauge length of
// specimen 3, 55 mm: its elongation 14 / 55 x 100 = 25.45 % saved, its strength at P.L. waiting for a new pick.
TEST_F(KelpramFormTest, TheClearedMessageSaysTheSaveWorksTheResultsOut)
{
    const struct {
        SpecimenChange change;
        const char *told;
        int specimen;
        QString TensileResults::*result;
        const char *saved;
    } cases[] = {
        {{"ultimate load of specimen 1", "txtLoadm1", 0, 0, "6900", {1}},
         "\"Print Preview\" and the save work out the new results.",
         1,
         &TensileResults::ultimate,
         "4600.00"},
        {{"gauge length of specimen 3", "txtData", 4, 2, "55", {3}},
         "Draw the line and pick the load at P.L. again; the save works out the rest.",
         3,
         &TensileResults::elong,
         "25.45"},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change.what);
        openFixture(QStringLiteral("TOLD%1").arg(++project));
        typeChange(c.change);
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.endsWith(QString::fromLatin1(c.told))) << boxes.last().text.toStdString();
        EXPECT_FALSE(boxes.last().text.contains("Press \"Result\"")) << boxes.last().text.toStdString();
        ASSERT_TRUE(saveByHand());
        EXPECT_EQ(stored(form.projectPath(), c.specimen).*c.result, QString::fromLatin1(c.saved));
    }
}

// One specimen of the three tested is an ordinary test: "Calculate" and "Print Preview" say nothing of specimens 2
// and 3, however often the readings change.
TEST_F(KelpramFormTest, OneSpecimenTestedIsNoCauseForAWarning)
{
    open(makeProject(QStringLiteral("ONE"), QStringLiteral("Bridge")));
    typeSpecimenOne();
    for (const char *load : {"3000", "3010", "3020"}) {
        SCOPED_TRACE(load);
        typeChange({"reading 3's load", "txtData1", 2, 0, load, {1}});
        boxes.clear();
        if (QLatin1String(load) == QLatin1String("3010")) {
            pressShown("cmdPreprint");
            ASSERT_TRUE(form.previewWindow());
            form.previewWindow()->close();
        } else {
            handPress("cmdCal");
        }
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains("No.2") || b.text.contains("No.3")) << b.text.toStdString();
    }
}

TEST_F(KelpramFormTest, TypePlotDrawPickAndResult)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Bridge")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    typeSpecimenOne();
    ReadingsGrid *t = grid("MSHTension");
    ASSERT_EQ(t->rows(), 4);
    EXPECT_EQ(t->cellBackColor(3, 9), kComputedCell);
    handPress("cmdCal");
    // Specimens 2 and 3 were not tested: not named, their cells blank.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(t->textMatrix(2, 4), "2000.00"); // 3000 kg on 150 mm^2
    EXPECT_EQ(t->textMatrix(2, 5), "0.00098"); // 0.049 over 50 mm
    EXPECT_EQ(t->textMatrix(2, 6), "");

    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    settle();
    // A pick before any plot changes nothing.
    find<QCheckBox>("chkPL")->setChecked(true);
    LinePickOverlay *plot = form.overlay();
    boxes.clear();
    click(plot, QPoint(50, 50));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtPL")->text(), "  ");
    find<QCheckBox>("chkPL")->setChecked(false);

    handPress("cmdPlot");
    settle();
    // Largest stress 3000: eight divisions of 500; largest strain 0.01: strain step 0.02.
    EXPECT_EQ(form.scale().yStep, 500);
    EXPECT_EQ(form.scale().divisions, 8);
    EXPECT_DOUBLE_EQ(form.scale().xStep, 0.02);

    find<QCheckBox>("chkDraw")->setChecked(true);
    settle();
    click(plot, QPoint(1, 232));
    QTest::mouseMove(plot, QPoint(20, 120));
    settle();
    click(plot, QPoint(40, 20));
    click(plot, QPoint(40, 20), Qt::RightButton);
    EXPECT_EQ(form.linePick().markerCentre(1), QPointF(15, 3480));
    EXPECT_EQ(form.linePick().markerCentre(2), QPointF(600, 300));

    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chkDraw")->isChecked());
    click(plot, QPoint(3, 116));
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked());
    // Height 116 px = 1740 twips: (3495 - 1740) x 500 / (3495 / 8) = 2008.58 ksc on 150 mm^2, 3012.88 kg. The strain
    // is the readings' at that load, not the pointer's (45 twips of 38125, 0.00118): 12.88 kg past 3000 kg on the
    // way to 4500, 0.00098 + 12.88 / 1500 x (0.01 - 0.00098) = 0.0010575, written 0.00106.
    const double stress = (3495 - 1740) * 500 / (3495.0 / 8);
    EXPECT_EQ(box("txtPL")->text(), Format(stress * 1.5, u"#0.00"));
    EXPECT_EQ(box("txtDef")->text(), "0.00106");

    boxes.clear();
    box("txtLoady1")->setText("3600");
    box("txtLoadm1")->setText("5400");
    handPress("cmdResult");
    settle();
    // Elongation and area after the test were not typed: named once, left blank; the rest is computed.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtStrengthpl")->text(), Format(Val(Format(stress * 1.5, u"#0.00")) / 1.5, u"#0.00"));
    EXPECT_EQ(box("txtYield")->text(), "2400.00");
    EXPECT_EQ(box("txtUltimate")->text(), "3600.00");
    EXPECT_EQ(box("txtStrengthy")->text(), "3600.00");
    EXPECT_EQ(box("txtElong")->text(), "");
    // The modulus over the strain unrounded, 0.0010575, not its five decimals.
    EXPECT_NEAR(Val(box("txtModulus")->text()),
                Val(box("txtStrengthpl")->text()) /
                    (0.00098 + (Val(box("txtPL")->text()) - 3000) / 1500 * (0.01 - 0.00098)),
                0.01);
    // The line through (15, 3480) and (600, 300): strains 15 / 38125 and 600 / 38125, heights in stress units.
    const double x1 = 15 / 38125.0, x2 = 600 / 38125.0, y1 = 3480 * 500 / (3495 / 8.0), y2 = 300 * 500 / (3495 / 8.0);
    EXPECT_NEAR(Val(box("txtB")->text()), (y2 - y1) / (x2 - x1), 1.0);
    EXPECT_NEAR(Val(box("txtA")->text()), y1 - (y2 - y1) / (x2 - x1) * x1, 0.01);

    // Saved, then reloaded: specimen 1's results come back.
    ASSERT_TRUE(saveByHand());
    const QString modulus = box("txtModulus")->text();
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "2");
    EXPECT_EQ(box("txtModulus")->text(), "   ");
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtModulus")->text(), modulus);
    EXPECT_EQ(grid("MSHTension")->textMatrix(2, 5), "0.00098");
    EXPECT_FALSE(form.scale().plotted);
}

// A gauge length typed a hundredfold (5000 for 50 mm) makes the strains a hundredth of the plate's, so the modulus of
// elasticity, the strength at P.L. over the picked strain, runs beyond any steel's (4000000 ksc): "Result" leaves it
// and the modulus of resilience blank with one message naming it, and the toolbar's save keeps the rest, the gauge
// length included. By hand the yield strength is 3600 / 150 x 100 = 2400 ksc.
TEST_F(KelpramFormTest, AModulusBeyondAnySteelsIsLeftBlankAndTheRestSaved)
{
    const QString path = makeProject(QStringLiteral("T9"), QStringLiteral("Bridge"));
    open(path);
    typeSpecimenOne();
    typeInto("cmdInput", "txtData", 4, 0, QStringLiteral("5000"));
    pressShown("cmdStop");
    handPress("cmdCal");
    typeIntoBox("txtLoady1", QStringLiteral("3600"));
    typeIntoBox("txtLoadm1", QStringLiteral("5400"));
    plotAndDrawTheLine();
    pressGraph(QPoint(3, 116));
    boxes.clear();
    pressShown("cmdResult");
    // By hand: the strength as written over the picked strain lies beyond 4000000 ksc.
    const double strength = Val(box("txtStrengthpl")->text());
    ASSERT_GT(strength, 0);
    ASSERT_GT(strength / Val(box("txtDef")->text()), 4000000);
    EXPECT_EQ(box("txtModulus")->text(), "");
    EXPECT_EQ(box("txtResilience")->text(), "");
    EXPECT_EQ(box("txtYield")->text(), "2400.00");
    // The strain at P.L. is a hundredth of a steel's: it is named with the gauge length, and the moduli with it.
    int naming = 0;
    for (const Messages::Box &b : boxes.boxes())
        naming += int(b.text.count(QStringLiteral("over \"Gauge Length (mm)\" 5000, is beyond a strain at P.L. of "
                                                  "0.0002 to 0.01: it and the moduli stay blank.")));
    EXPECT_EQ(naming, 1);

    boxes.clear();
    pressShown("tblMenuButton2");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("Nothing was saved")) << b.text.toStdString();
    const TensileResults saved = stored(path, 1);
    EXPECT_EQ(saved.modulus, "");
    EXPECT_EQ(saved.yield, "2400.00");
    Database db;
    ASSERT_TRUE(db.open(path));
    TensionTestData data;
    LoadTensionTestData(db, data);
    EXPECT_EQ(data.sample.cell(kGaugeRow, 1), "5000");
}

TEST_F(KelpramFormTest, ResultNeedsALineWithTwoEnds)
{
    open(makeProject(QStringLiteral("T2"), QStringLiteral("Bridge")));
    handPress("cmdResult");
    EXPECT_EQ(boxes.count(), 1);
    handPress("cmdPlot");
    boxes.clear();
    box("txtModulus")->setText("old");
    handPress("cmdResult"); // both markers still at the left edge
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtModulus")->text(), "old");
}

TEST_F(KelpramFormTest, EditorKeysOfBothGrids)
{
    open(makeProject(QStringLiteral("T3"), QStringLiteral("Bridge")));
    ReadingsGrid *s = grid("MSHSdata");
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
    };
    // From row 1, column 1: Up and Left stay; Right walks to column 3 and wraps to the next row; Down stops at 6.
    const Step sample[] = {{Qt::Key_Up, 1, 1},    {Qt::Key_Left, 1, 1}, {Qt::Key_Right, 1, 2}, {Qt::Key_Right, 1, 3},
                           {Qt::Key_Right, 2, 1}, {Qt::Key_Down, 3, 1}, {Qt::Key_Down, 4, 1},  {Qt::Key_Down, 5, 1},
                           {Qt::Key_Down, 6, 1},  {Qt::Key_Down, 6, 1}, {Qt::Key_Right, 6, 2}, {Qt::Key_Right, 6, 3},
                           {Qt::Key_Right, 6, 3}, {Qt::Key_Left, 6, 2}};
    for (const Step &st : sample) {
        key(e, st.key);
        EXPECT_EQ(cellOf(s), QPoint(st.row, st.col)) << int(st.key);
    }
    // Up at the first row keeps the typing; Left at the first column reloads the cell.
    key(e, Qt::Key_Left);
    for (int i = 0; i < 5; ++i)
        key(e, Qt::Key_Up);
    e->setText("typed");
    key(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "typed");
    key(e, Qt::Key_Left);
    EXPECT_EQ(e->text(), s->textMatrix(1, 1));
    press("cmdStop");

    ReadingsGrid *t = grid("MSHTension");
    press("cmdInput1");
    QLineEdit *r = editor("txtData1");
    const Step readings[] = {{Qt::Key_Left, 0, 0},  {Qt::Key_Up, 0, 0},    {Qt::Key_Right, 0, 1},
                             {Qt::Key_Right, 0, 2}, {Qt::Key_Right, 0, 3}, {Qt::Key_Right, 1, 0},
                             {Qt::Key_Up, 0, 0},    {Qt::Key_Down, 1, 0},  {Qt::Key_Down, 1, 0}};
    for (const Step &st : readings) {
        key(r, st.key);
        EXPECT_EQ(cellOf(t), QPoint(st.row, st.col)) << int(st.key);
    }
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->cellBackColor(1, 4), kComputedCell);
    EXPECT_EQ(t->textMatrix(1, 0), "");
    enter(r, QStringLiteral("  12.5  "));
    EXPECT_EQ(t->textMatrix(1, 0), "12.5");
}

// A real steel modulus has seven digits before the point: the large fixture's specimen 1 picks 32000 kg on
// 1600 mm^2 (2000 ksc), 100 of the 1100 kg from the reading at 0.00098 to the one at 0.00101: a strain of 0.00098 +
// 100 / 1100 x 0.00003 = 0.00098273, 2000 / 0.00098273 = 2 035 152.64 ksc. The box shows all of it, and so
// does specimen 1's printed page (page 6, after the data page and four continuation pages of 80 readings).
TEST_F(KelpramFormTest, SevenDigitModulusShowsWholeInItsBoxAndOnPaper)
{
    ASSERT_TRUE(makeKelpramLargeFixture(programDir.path(), projectDatabasePath(dataDir.path(), "TENSIONS_", "BIG")));
    boxes.clear();
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    form.CalculateStressStrain();
    form.PlotStressStrainGraph();
    settle();
    QLineEdit *modulus = box("txtModulus");
    EXPECT_EQ(modulus->text(), "2035152.64");
    const double room =
        modulus->contentsRect().width() - modulus->textMargins().left() - modulus->textMargins().right() - 4;
    EXPECT_LE(QFontMetricsF(modulus->font()).horizontalAdvance(modulus->text()), room);
    EXPECT_GE(modulus->font().pointSizeF(), 7);

    RecordingSurface s;
    DrawTensionReport(s, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    EXPECT_EQ(s.page(), 1 + 4 + 3);
    const auto printed = reporttest::findText(s, QStringLiteral("2035152.64"), 6);
    ASSERT_TRUE(printed);
    EXPECT_GE(printed->pointSize, 7);
    EXPECT_LE(printed->box.right(), s.scaleWidth() - 500);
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

// The horizontal lines of a page (0: every page) as long as the plot is wide: its grid, and any rule of the page.
int gridLinesAcross(const RecordingSurface &s, int page)
{
    const double plotWidth = SpecimenGraphLayout().plot.width();
    int n = 0;
    for (const RecordedItem &i : s.items())
        n += (page == 0 || i.page == page) && i.kind == RecordedItem::Kind::Line && i.p1.y() == i.p2.y() &&
             std::abs(i.p2.x() - i.p1.x()) > 0.9 * plotWidth;
    return n;
}

// A cm^2 figure typed in the mm^2 box: 1.25 for 125 mm^2, loads to 5850 kg, stresses to 5850 x 100 / 1.25 =
// 468000 ksc, beyond any steel plate's 10000. "Calculate" names the area once as the cause and leaves those stresses
// blank; the graph is drawn from what stands (reading 1, 0 ksc) on its plain scale of 500 ksc divisions, its labels
// apart, and "Result" names the area once as the cause of the yield (3600 x 100 / 1.25 = 288000 ksc) and ultimate
// strengths (468000 ksc) it leaves blank; the printed specimen page keeps its labels apart.
TEST_F(KelpramFormTest, MistypedAreaIsNamedOnceAndItsStressesStayOffTheGraph)
{
    open(makeProject(QStringLiteral("CM2"), QStringLiteral("Bridge")));
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    key(e, Qt::Key_Down, 2);
    enter(e, QStringLiteral("1.25"));
    key(e, Qt::Key_Down, 2);
    enter(e, QStringLiteral("50"));
    press("cmdStop");
    typeReadings({{"0", "0"}, {"1950", "0.01"}, {"3900", "0.02"}, {"5850", "0.5"}}, 3);
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(grid("MSHTension")->textMatrix(0, stressColumn(1)), "0.00");
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid("MSHTension")->textMatrix(r, stressColumn(1)), "") << r;
    int named = 0;
    for (const Messages::Box &b : boxes.boxes())
        named +=
            int(b.text.count(QStringLiteral("\"Area before Test\" 1.25 makes the stresses of readings 2\u20134 "
                                            "beyond a steel plate's or bar's stress of 0 to 10000 ksc: left blank.")));
    EXPECT_EQ(named, 1);
    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    settle();
    handPress("cmdPlot");
    settle();
    EXPECT_EQ(form.scale().yStep, 500); // no stress stretches it

    const QRectF outer(QPointF(0, 0), SpecimenGraphLayout().outer);
    RecordingSurface shown;
    find<PictureBox>("picGraph")->drawing()(shown, outer);
    expectNoOverlaps(shown, 0, outer);

    LinePickOverlay *plot = form.overlay();
    find<QCheckBox>("chkDraw")->setChecked(true);
    settle();
    click(plot, QPoint(1, 232));
    click(plot, QPoint(40, 20));
    click(plot, QPoint(40, 20), Qt::RightButton);
    boxes.clear();
    typeIntoBox("txtLoady1", QStringLiteral("3600"));
    typeIntoBox("txtLoadm1", QStringLiteral("5850"));
    handPress("cmdResult");
    EXPECT_EQ(box("txtYield")->text(), "");
    EXPECT_EQ(box("txtUltimate")->text(), "");
    EXPECT_FALSE(box("txtA")->text().trimmed().isEmpty());
    named = 0;
    for (const Messages::Box &b : boxes.boxes())
        named += int(b.text.count(QStringLiteral("\"Area before Test (mm^2)\" 1.25 makes the yield and ultimate "
                                                 "strengths beyond a steel plate's or bar's strength of 1000 to 10000 "
                                                 "ksc: left blank.")));
    EXPECT_EQ(named, 1);

    RecordingSurface paper;
    DrawTensionReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    const QRectF page(0, 0, paper.scaleWidth(), paper.scaleHeight());
    expectNoOverlaps(paper, 2, page); // specimen 1's page
}

TEST_F(KelpramFormTest, CalculateClearsOnlySpecimensWhoseCurveChanged)
{
    openFixture(QStringLiteral("FIX"));
    // The stresses of the fixture were worked out from these very data: Calculate changes none.
    handPress("cmdCal");
    expectCleared({});
    // Specimen 2's area set in the grid directly, not through the editor: only Calculate
    // turns it into other stresses. 3420 kg on 100 mm^2 is 3420 ksc instead of 2280.
    // A plate of 16.7 x 6 mm: its area is its width times its thickness, so "Calculate" does not name it.
    grid("MSHSdata")->setTextMatrix(kWidthRow, 2, QStringLiteral("16.7"));
    grid("MSHSdata")->setTextMatrix(kAreaBeforeRow, 2, QStringLiteral("100"));
    const TensileResults before = TensileResults::fromValues(form.heldValues(2));
    handPress("cmdCal");
    EXPECT_EQ(grid("MSHTension")->textMatrix(19, stressColumn(2)), "3420.00");
    // Its curve changed: what was read on the graph goes; what the typed loads give stays till "Result".
    const TensileResults after = TensileResults::fromValues(form.heldValues(2));
    for (const QString &onGraph : {after.pl, after.modulus, after.resilience, after.loadPl, after.defPl, after.a})
        EXPECT_EQ(onGraph.trimmed(), "");
    EXPECT_EQ(after.ultimate, before.ultimate);
    EXPECT_EQ(after.elong, before.elong);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("of specimen No.2")) << boxes.last().text.toStdString();
    EXPECT_FALSE(form.heldValues(1).value(7).trimmed().isEmpty());
}

// A plate's area typed tenfold or a tenth, or its width or thickness slipped, no longer is the width times the
// thickness (25 x 6 = 150 mm^2 in the fixture): "Calculate" names the three with the product worked by hand.
TEST_F(KelpramFormTest, AnAreaThatIsNotTheWidthTimesTheThicknessIsNamed)
{
    const struct {
        SpecimenChange change;
        const char *said;
    } cases[] = {
        {{"area tenfold", "txtData", 2, 0, "1500", {1}},
         "Specimen No.1: \"Area before Test (mm^2)\" 1500 is not \"Width of Specimen (mm)\" 25.0 x \"Thick of Specimen "
         "(mm)\" 6.0 = 150"},
        {{"width a tenth", "txtData", 0, 1, "2.5", {}},
         "Specimen No.2: \"Area before Test (mm^2)\" 150.00 is not \"Width of Specimen (mm)\" 2.5 x \"Thick of "
         "Specimen (mm)\" 6.0 = 15"},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change.what);
        openFixture(QStringLiteral("AREA%1").arg(++project));
        typeChange(c.change);
        boxes.clear();
        handPress("cmdCal");
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
    }
}

// The same number typed again in another form ("150" over "150.00", "3620.00" over "3620", "0" over "0.0000") gives
// the same results: nothing is cleared and nothing said. A changed number still clears (the cases above).
TEST_F(KelpramFormTest, TheSameNumberTypedInAnotherFormClearsNothing)
{
    expectEachChangeClears({
        {"area before the test without its decimals", "txtData", 2, 0, "150", {}},
        {"area before the test as 150.0", "txtData", 2, 1, "150.0", {}},
        {"yield load with decimals", "txtLoady1", 0, 0, "3620.00", {}},
        {"ultimate load with a plus sign", "txtLoadm3", 0, 0, "+6840", {}},
        {"load of reading 1 as 0.00", "txtData1", 0, 0, "0.00", {}},
        {"deformation of reading 1 as 0", "txtData1", 0, 1, "0", {}},
    });
}

// The boxes the pick and "Result" fill take no typing and no focus: a press on each and a key typed into it leave
// the fixture's stored results as they are, and Tab passes them by. The loads are typed (the stale-results cases).
TEST_F(KelpramFormTest, PickAndResultBoxesTakeNoTypingAndTabPassesThem)
{
    expectFilledBoxesTakeNoTyping({"txtStrengthpl", "txtYield", "txtUltimate", "txtElong", "txtReduction", "txtModulus",
                                   "txtResilience", "txtPL", "txtStrengthy"});
}

// Specimen 3's area before the test retyped on the fixture (150 to 149 mm^2): the results resting on the pick are
// cleared and named at once. The toolbar's save then stores its others as its data give them, by hand: yield
// 3660 / 149 x 100 = 2456.38 ksc, ultimate 6840 / 149 x 100 = 4590.60 ksc, elongation 14 / 50 = 28.00 %, reduction
// (149 - 92.5) / 149 = 37.92 %, the yield load 3660.00 kg; the pick, its strength and moduli and the line stay blank.
TEST_F(KelpramFormTest, ASaveStoresTheResultsThatNeedNoPickAfterAChange)
{
    openFixture(QStringLiteral("AREA"));
    const QString path = form.projectPath();
    typeChange(firstChange);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("cleared")) && boxes.last().text.contains("No.3"))
        << boxes.last().text.toStdString();

    boxes.clear();
    ASSERT_TRUE(saveByHand());
    const TensileResults saved = stored(path, 3);
    EXPECT_EQ(saved.yield, "2456.38");
    EXPECT_EQ(saved.ultimate, "4590.60");
    EXPECT_EQ(saved.elong, "28.00");
    EXPECT_EQ(saved.reduction, "37.92");
    EXPECT_EQ(saved.loadYield, "3660.00");
    for (const QString &pick :
         {saved.pl, saved.modulus, saved.resilience, saved.loadPl, saved.defPl, saved.a, saved.b, saved.x1, saved.x2})
        EXPECT_TRUE(pick.trimmed().isEmpty()) << pick.toStdString();
    EXPECT_FALSE(stored(path, 1).modulus.trimmed().isEmpty());
}

// A steel plate on the elastic line of E = 2 000 000 ksc: 150 mm^2 on a 50 mm gauge read at 1500, 3000 and 3450 kg
// with 0.025, 0.05 and 0.0575 mm (strains 0.0005, 0.001 and 0.00115), then yielding. The pick about 1600 ksc high
// chooses a load P between 1500 and 3000 kg, where the readings give the strain P / 150 x 100 / 2000000 = P / 3000000
// whatever the pointer's strain: the modulus is the strength as written over that strain (unrounded), near 2 000 000.
// So with "Smooth Line" clear and ticked.
TEST_F(KelpramFormTest, TheModulusIsReadFromTheReadingsAtThePickedLoad)
{
    open(makeProject(QStringLiteral("SS400"), QStringLiteral("Bridge")));
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    key(e, Qt::Key_Down, 2); // row 3, area before the test
    enter(e, QStringLiteral("150"));
    key(e, Qt::Key_Down, 2); // row 5, gauge length
    enter(e, QStringLiteral("50"));
    press("cmdStop");
    typeReadings(
        {{"0", "0"}, {"1500", "0.025"}, {"3000", "0.05"}, {"3450", "0.0575"}, {"4500", "0.5"}, {"5400", "2.0"}}, 3);
    box("txtLoady1")->setText("3450");
    box("txtLoadm1")->setText("5400");
    handPress("cmdCal");
    for (const bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth line" : "straight lines");
        if (smooth)
            tick("chkSmooth");
        plotAndDrawTheLine();
        const SpecimenScale &s = form.scale();
        const double twips = 3495 - 1600 / s.yStep * s.twipsPerDivision;
        pressGraph(QPoint(3, int(twips / 15 + 0.5)));
        boxes.clear();
        pressShown("cmdResult");
        const double load = Val(box("txtPL")->text());
        ASSERT_GT(load, 1500);
        ASSERT_LT(load, 3000);
        EXPECT_EQ(box("txtDef")->text(), Format(load / 3000000, u"#0.00000"));
        const double strength = Val(Format(load / 1.5, u"#0.00")), strain = load / 3000000;
        EXPECT_EQ(box("txtStrengthpl")->text(), Format(strength, u"#0.00"));
        EXPECT_NEAR(Val(box("txtModulus")->text()), strength / strain, 0.006);
        EXPECT_NEAR(Val(box("txtModulus")->text()), 2000000, 20000);
        EXPECT_NEAR(Val(box("txtResilience")->text()), strength * 0.5 * strain, 0.006);
    }
}

// A project saved while the strain at the proportional limit came from the pointer (0.00118 for specimen 1) gets the
// readings' strain at its picked load when its results are next worked out, here by "Print Preview": the fixture's
// plate 1 is elastic at E = 2 040 000 ksc, so at the picked load P the strain is P / 150 x 100 / 2040000, to the five
// decimals of the readings' strains, and the modulus near 2 040 000 ksc.
TEST_F(KelpramFormTest, AProjectSavedWithThePointersStrainGetsTheReadingsStrainAtItsNextResult)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("TENSIONS_"), QStringLiteral("OLD"));
    ASSERT_TRUE(makeKelpramFixture(programDir.path(), path));
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE RESULT SET result_defpl = ?, result_modulus = ? WHERE Trim(result_no) = ?"),
                    {QStringLiteral("0.00118"), QStringLiteral("1322033.90"), QStringLiteral("1")}));
    }
    open(path);
    ASSERT_EQ(box("txtDef")->text(), "0.00118");
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    const double load = Val(box("txtPL")->text());
    ASSERT_GT(load, 0);
    EXPECT_NEAR(Val(box("txtDef")->text()), load / 1.5 / 2040000, 0.000006);
    EXPECT_NEAR(Val(box("txtModulus")->text()), 2040000, 30000);
    EXPECT_EQ(form.reportData().results(1).defPl, box("txtDef")->text());
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// Specimen No.2's area typed as 0.001 mm^2: its stresses, P / 0.001 x 100 ksc, outgrow their text(10) column wherever
// the load is 0.1 kg or more. The save goes through: the area is saved, those stresses are saved blank and named once
// by the area, and specimen No.1's stresses are kept.
TEST_F(KelpramFormTest, AStressTooWideForItsColumnIsSavedBlankAndNamedByTheArea)
{
    openFixture(QStringLiteral("WIDE"));
    const QString path = form.projectPath();
    typeChange({"area of specimen 2", "txtData", 2, 1, "0.001", {2}});
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(db.query(QStringLiteral("SELECT sample_areab FROM SAMPLE ORDER BY rowid"))->values.value(1).value(0),
              "0.001");
    // The key first, then the grid's columns in order.
    const auto rows = db.query(QStringLiteral("SELECT * FROM TEST ORDER BY rowid"));
    ASSERT_TRUE(rows);
    QList<int> wide;
    for (int r = 0; r < rows->size(); ++r) {
        const QStringList &row = rows->values[r];
        const QString load = row.value(1).trimmed();
        if (load.isEmpty())
            continue;
        EXPECT_FALSE(row.value(1 + stressColumn(1)).trimmed().isEmpty()) << "reading " << r + 1;
        const bool outgrown = load.toDouble() / 0.001 * 100 > 10000; // beyond any steel plate's stress
        EXPECT_EQ(row.value(1 + stressColumn(2)).trimmed().isEmpty(), outgrown) << "reading " << r + 1;
        if (outgrown)
            wide << r + 1;
    }
    ASSERT_FALSE(wide.isEmpty());
    const QString note = QStringLiteral("Specimen No.2: \"Area before Test\" 0.001 makes the stresses of %1 beyond a "
                                        "steel plate's or bar's stress of 0 to 10000 ksc: left blank.")
                             .arg(namedRuns(wide, QStringLiteral("reading"), QStringLiteral("readings"), u"\u2013"));
    int said = 0;
    for (const Messages::Box &b : boxes.boxes())
        said += int(b.text.split(u'\n').count(note));
    EXPECT_EQ(said, 1) << note.toStdString() << "\n" << boxes.last().text.toStdString();
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// Each input clears only the results worked out from it, and the one message names those and the input with its new
// value. By the physics: a strength is its load over the area before the test; the elongation is over the gauge
// length; the reduction compares both areas; the graph plots stress (load over area) against strain (deformation
// over gauge length), and the pick, the line, the strength at P.L. and both moduli are read on it.
TEST_F(KelpramFormTest, EachInputClearsOnlyTheResultsWorkedOutFromIt)
{
    enum { Pl, Yield, Ultimate, Modulus, Elong, Reduction, Resilience, LoadPl, DefPl, LoadYield, A, B, X1, X2 };
    const QList<int> onGraph{Pl, Modulus, Resilience, LoadPl, DefPl, A, B, X1, X2};
    expectOnlyTheirResultsCleared({
        {{"area of specimen 1 as 1e300", "txtData", 2, 0, "1e300", {1}},
         onGraph + QList<int>{Yield, Ultimate, Reduction},
         {"\"Area before Test (mm^2)\" is now 1e300", "P.L., yield and ultimate strengths", "of specimen No.1"},
         {"elongation", "load at yield point"}},
        {{"area after the test of specimen 1", "txtData", 3, 0, "90", {1}},
         {Reduction},
         {"the area reduction of specimen No.1 was cleared",
          "\"Print Preview\" and the save work out the new results."},
         {"strength", "P.L.", "line"}},
        {{"gauge length of specimen 3", "txtData", 4, 2, "55", {3}},
         onGraph + QList<int>{Elong},
         {"the P.L. strength, elastic and resilience moduli and elongation", "Draw the line", "pick the load at P.L."},
         {"yield", "ultimate"}},
        {{"elongation of specimen 2", "txtData", 5, 1, "15", {2}},
         {Elong},
         {"the elongation of specimen No.2"},
         {"strength", "P.L."}},
        {{"width: no input of the results", "txtData", 0, 0, "26", {}}, {}, {}, {}},
        {{"yield load of specimen 1", "txtLoady1", 0, 0, "3700", {1}},
         {Yield, LoadYield},
         {"\"Yield Load(kg) of Specimen No.1\" is now 3700", "the yield strength and load at yield point"},
         {"P.L.", "line"}},
        {{"ultimate load of specimen 2", "txtLoadm2", 0, 0, "6900", {2}},
         {Ultimate},
         {"the ultimate strength of specimen No.2"},
         {"P.L.", "modul", "line"}},
        {{"load of reading 1", "txtData1", 0, 0, "10", {1, 2, 3}},
         onGraph,
         {"\"Load (kg)\" of reading 1 is now 10", "of specimens No.1, No.2 and No.3"},
         {"yield", "ultimate", "elongation"}},
        {{"deformation of specimen 2 at reading 3", "txtData1", 2, 2, "0.5", {2}},
         onGraph,
         {"\"Deformation (mm) No.2\" of reading 3 is now 0.5", "of specimen No.2"},
         {"yield", "ultimate"}},
    });
}

// A new ultimate load feeds only the ultimate strength: the pick, the strength at P.L., the moduli and the line stay,
// and "Result" on the line the specimen holds gives the new strength, 6900 / 150 x 100 = 4600.00 ksc.
TEST_F(KelpramFormTest, ANewUltimateLoadClearsOnlyTheUltimateStrength)
{
    openFixture(QStringLiteral("ULT"));
    const QStringList kept{"txtStrengthpl", "txtYield", "txtModulus", "txtResilience",
                           "txtPL",         "txtDef",   "txtA",       "txtX2"};
    QStringList before;
    for (const QString &name : kept)
        before << box(name.toLatin1().constData())->text();
    typeIntoBox("txtLoadm1", QStringLiteral("6900"));
    EXPECT_EQ(box("txtUltimate")->text().trimmed(), "");
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_EQ(box(kept[i].toLatin1().constData())->text(), before[i]) << kept[i].toStdString();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_FALSE(boxes.last().text.contains("Modulus")) << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains("Draw")) << boxes.last().text.toStdString();

    boxes.clear();
    clickGraphTab();
    handPress("cmdPlot");
    handPress("cmdResult");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("of its own")) << b.text.toStdString();
    EXPECT_EQ(box("txtUltimate")->text(), "4600.00");
    for (int i = 0; i < kept.size(); ++i)
        EXPECT_EQ(box(kept[i].toLatin1().constData())->text(), before[i]) << kept[i].toStdString();
}

// "Result" asks for a line drawn on the specimen's graph; following it keeps the load at P.L. picked before. The pick
// at 116 px is (3495 - 1740) x 500 / (3495 / 8) = 2008.58 ksc on 150 mm^2: 3012.88 kg, and the readings' strain there
// 0.00098 + 12.88 / 1500 x (0.01 - 0.00098) = 0.00105745, written 0.00106; the strength at P.L. 3012.88 / 1.5 =
// 2008.59 ksc, the modulus 2008.59 / 0.00105745 = 1899462.58 ksc and the resilience 2008.59 x 0.5 x 0.00105745 =
// 1.06 ksc.
TEST_F(KelpramFormTest, DrawingTheLineAskedForKeepsThePickedLoad)
{
    open(makeProject(QStringLiteral("ASK"), QStringLiteral("Bridge")));
    typeSpecimenOne();
    handPress("cmdCal");
    clickGraphTab();
    handPress("cmdPlot");
    tick("chkPL");
    pressGraph(QPoint(3, 116));
    ASSERT_EQ(box("txtPL")->text(), "3012.88");
    boxes.clear();
    pressShown("cmdResult");
    ASSERT_EQ(boxes.count(), 1);
    ASSERT_TRUE(boxes.last().text.contains("tick \"Draw Line\"")) << boxes.last().text.toStdString();

    tick("chkDraw");
    EXPECT_EQ(box("txtPL")->text(), "3012.88");
    EXPECT_EQ(box("txtDef")->text(), "0.00106");
    pressGraph(QPoint(1, 232));
    pressGraph(QPoint(40, 20));
    pressGraph(QPoint(40, 20), Qt::RightButton);
    pressShown("chkDraw");
    pressShown("cmdResult");
    EXPECT_EQ(box("txtStrengthpl")->text(), "2008.59");
    EXPECT_NEAR(Val(box("txtModulus")->text()), 1899462.58, 0.01);
    EXPECT_EQ(box("txtResilience")->text(), "1.06");
    EXPECT_NEAR(Val(box("txtB")->text()), -237188.66, 0.5);
}

// Only a specimen whose results were asked for (loaded, picked or worked out by "Result") has its blank results
// named when the chain works every specimen out again: specimen 2, with only a yield load typed, is never named,
// however often "Print Preview" runs the chain.
TEST_F(KelpramFormTest, TheChainSaysNothingOfASpecimenNeverAskedFor)
{
    open(makeProject(QStringLiteral("QUIET"), QStringLiteral("Bridge")));
    typeTwoSpecimens();
    typeIntoBox("txtLoady2", QStringLiteral("3000"));
    clickGraphTab();
    handPress("cmdPlot");
    drawLine(lineOne);
    for (const char *load : {"3600", "3700"}) {
        clickTab(find<QTabWidget>("SSTData"), 0);
        typeIntoBox("txtLoady1", QString::fromLatin1(load));
        boxes.clear();
        pressShown("cmdPreprint");
        ASSERT_TRUE(form.previewWindow());
        form.previewWindow()->close();
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains("specimen No.2")) << load << ": " << b.text.toStdString();
    }
    // The yield strength it needs no pick for is worked out all the same: 3000 / 75 x 100.
    EXPECT_EQ(form.heldValues(2).value(1), "4000.00");
}

// A load slipped to 1e300 at reading 2 gives stresses of 301 digits (1e300 x 100 / 150 mm^2): "Calculate" leaves
// reading 2's three stresses blank and names the load once with its value in at most 15 characters; the printed
// data page holds no text off the page or over another.
TEST_F(KelpramFormTest, AStressTooWideFromOneLoadIsLeftBlankAndNamedByTheLoad)
{
    openFixture(QStringLiteral("LOAD"));
    typeChange({"load of reading 2", "txtData1", 1, 0, "1e300", {1, 2, 3}});
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.split(u'\n').count(
                  QStringLiteral("\"Load (kg)\" 1e300 of reading 2 makes its stresses beyond a steel plate's or bar's "
                                 "stress of 0 to 10000 ksc: left blank.")),
              1)
        << boxes.last().text.toStdString();
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        EXPECT_EQ(grid("MSHTension")->textMatrix(1, stressColumn(n)), QString()) << n;
        EXPECT_FALSE(grid("MSHTension")->textMatrix(2, stressColumn(n)).isEmpty()) << n;
    }

    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    RecordingSurface paper;
    DrawTensionReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    std::vector<RecordedItem> first;
    for (const RecordedItem &i : paper.items())
        if (i.page == 1)
            first.push_back(i);
    EXPECT_EQ(lintPage(first, QRectF(0, 0, paper.scaleWidth(), paper.scaleHeight())), QStringList());
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// "Elongation after Test" of specimen No.1 typed without Enter, then a press on the readings grid's "Input Data": the
// note that the results were cleared comes on the press, on the status bar, where it takes no keys and no click.
// Entry on the readings grid starts, and the reading typed next is saved.
TEST_F(KelpramFormTest, APressThatRaisesTheClearedWarningStillStartsTheReadings)
{
    openFixture(QStringLiteral("PRESS"));
    handPress("cmdInput");
    ReadingsGrid *sample = grid("MSHSdata");
    QLineEdit *e = editor("txtData");
    for (int i = 0; i < 8 && sample->row() < kElongRow; ++i)
        QTest::keyClick(e, Qt::Key_Down);
    for (int i = 0; i < 4 && sample->col() > 1; ++i)
        QTest::keyClick(e, Qt::Key_Left);
    ASSERT_EQ(cellOf(sample), QPoint(kElongRow, 1));
    QTest::keyClicks(e, QStringLiteral("15.5"));
    {
        DesktopBoxes desktop(DesktopBoxes::ClosedBy::Click);
        QWidget *input = find<QWidget>("cmdInput1");
        // Through the form's window, as the desktop delivers a press and its release.
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, input->mapTo(&form, input->rect().center()));
        settle();
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, input->mapTo(&form, input->rect().center()));
        settle();
        ASSERT_FALSE(desktop.shown.isEmpty()) << "no warning came on the press";
        EXPECT_TRUE(desktop.shown.first().contains(QStringLiteral("was cleared")))
            << desktop.shown.first().toStdString();
    }
    EXPECT_EQ(sample->textMatrix(kElongRow, 1), QStringLiteral("15.5"));
    QLineEdit *readings = editor("txtData1");
    ASSERT_TRUE(readings->isVisible()) << "entry on the readings grid did not start";
    ASSERT_TRUE(readings->hasFocus());
    const QPoint cell = cellOf(grid("MSHTension"));
    enter(readings, QStringLiteral("86.9537"));
    settle();
    EXPECT_EQ(grid("MSHTension")->textMatrix(cell.x(), cell.y()), QStringLiteral("86.9537"));
    ASSERT_TRUE(saveByHand());
    Database db;
    ASSERT_TRUE(db.open(form.projectPath(), Database::Access::ReadOnly));
    const std::optional<Rows> rows = db.query(QStringLiteral("SELECT * FROM TEST"));
    ASSERT_TRUE(rows.has_value());
    int found = 0;
    for (const QStringList &row : rows->values)
        found += int(row.count(QStringLiteral("86.9537")));
    EXPECT_EQ(found, 1) << "the reading typed after the warning is not in the saved file";
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// A yield lies at or above the proportional limit. The plate of 150 mm^2 with its yield load typed as 3450 kg (3450 /
// 150 x 100 = 2300 ksc) has its P.L. picked near 2700 ksc, between the readings of 3450 and 4500 kg: "Result" names
// the yield strength, worked from the typed load, against the strength at P.L. (the picked load / 1.5) once and leaves
// it blank; the strength at P.L. and the moduli rest on the curve and stand, as does the ultimate strength (5400 / 1.5
// = 3600 ksc).
TEST_F(KelpramFormTest, AYieldBelowTheProportionalLimitIsNamedAndLeftBlank)
{
    open(makeProject(QStringLiteral("PLY"), QStringLiteral("Bridge")));
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    key(e, Qt::Key_Down, 2); // row 3, area before the test
    enter(e, QStringLiteral("150"));
    key(e, Qt::Key_Down, 2); // row 5, gauge length
    enter(e, QStringLiteral("50"));
    press("cmdStop");
    typeReadings(
        {{"0", "0"}, {"1500", "0.025"}, {"3000", "0.05"}, {"3450", "0.0575"}, {"4500", "0.5"}, {"5400", "2.0"}}, 3);
    typeIntoBox("txtLoady1", QStringLiteral("3450"));
    typeIntoBox("txtLoadm1", QStringLiteral("5400"));
    handPress("cmdCal");
    plotAndDrawTheLine();
    const SpecimenScale &s = form.scale();
    pressGraph(QPoint(3, int((3495 - 2700 / s.yStep * s.twipsPerDivision) / 15 + 0.5)));
    const double load = Val(box("txtPL")->text());
    ASSERT_GT(load, 3450);
    ASSERT_LT(load, 4500);
    boxes.clear();
    pressShown("cmdResult");
    const QString strength = Format(load / 1.5, u"#0.00");
    int naming = 0;
    for (const Messages::Box &b : boxes.boxes()) {
        naming += int(b.text.count(QStringLiteral("a yield lies at or above the proportional limit")));
        if (b.text.contains(QStringLiteral("at or above the proportional limit"))) {
            EXPECT_TRUE(b.text.contains(strength)) << b.text.toStdString();
            EXPECT_TRUE(b.text.contains(QStringLiteral("2300.00"))) << b.text.toStdString();
        }
    }
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(box("txtStrengthpl")->text(), strength);
    // Picked past the straight line (the readings' strain there is some 0.006), the moduli lie below any steel's.
    EXPECT_EQ(box("txtModulus")->text(), "");
    EXPECT_EQ(box("txtResilience")->text(), "");
    EXPECT_EQ(box("txtYield")->text(), "");
    EXPECT_EQ(box("txtUltimate")->text(), "3600.00");
}

// "Area before Test" of specimen No.1 typed as 0.001 mm^2 for 150: every stress and strength of the plate runs beyond
// any steel's (3620 kg / 0.001 x 100 = 362000000 ksc, the fixture's yield load). "Print Preview" works the chain out:
// the stresses' message and the results' message each name the area as the cause once, the yield and ultimate
// strengths stay blank, and no result is named on its own; the area after the test (92.50 mm^2), now above it, is
// said in the same line with the area reduction it leaves blank.
TEST_F(KelpramFormTest, AnAreaSlippedSmallIsNamedOnceAsTheCauseOfTheStrengthsLeftBlank)
{
    openFixture(QStringLiteral("AREA"));
    typeChange({"area of specimen 1", "txtData", 2, 0, "0.001", {1}});
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    const QString area = QStringLiteral("\"Area before Test\" 0.001 makes the stresses of");
    const QString strengths = QStringLiteral(
        "Specimen No.1: \"Area before Test (mm^2)\" 0.001, below \"Area after Test (mm^2)\" 92.50, "
        "makes the yield and ultimate strengths beyond a steel plate's or bar's strength of 1000 to 10000 "
        "ksc: left blank with the area reduction.");
    int stresses = 0, results = 0;
    for (const Messages::Box &b : boxes.boxes()) {
        stresses += int(b.text.count(area));
        results += int(b.text.count(strengths));
        EXPECT_FALSE(b.text.contains(QStringLiteral("wider than"))) << b.text.toStdString();
        EXPECT_FALSE(b.text.contains(QStringLiteral("\"Yield Strength\""))) << b.text.toStdString();
    }
    EXPECT_EQ(stresses, 1);
    EXPECT_EQ(results, 1);

    EXPECT_EQ(form.heldValues(1).value(1).trimmed(), "");
    EXPECT_EQ(form.heldValues(1).value(2).trimmed(), "");
    EXPECT_EQ(grid("MSHTension")->textMatrix(1, stressColumn(1)), "");
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Specimen No.1: 20 x 7.5 mm, 150 mm^2 before and 92.5 after the test, gauge 50 mm, elongation 14 mm, yield 3600 kg
// and ultimate 5400 kg. Readings 0, 1500, 3000 and 4500 kg at 0, 0.0245, 0.049 and 0.5 mm: stresses P / 150 x 100 =
// 0, 1000.00, 2000.00 and 3000.00 ksc, strains d / 50 = 0, 0.00049, 0.00098 and 0.01. The pick at 116 px is (3495 -
// 1740) x 500 / (3495 / 8) = 2008.58 ksc: 3012.88 kg, at the readings' strain 0.00098 + 12.88 / 1500 x (0.01 -
// 0.00098) = 0.00105745, written 0.00106. By hand: P.L. 3012.88 / 1.5 = 2008.59 ksc, yield 3600 / 1.5 = 2400.00,
// ultimate 3600.00, elongation 14 / 50 = 28.00 %, reduction (150 - 92.5) / 150 = 38.33 %, modulus 2008.59 /
// 0.00105745 = 1899462.58 and resilience 2008.59 x 0.00105745 / 2 = 1.06 ksc. Left to the shared walks: the date of
// test, Page Up/Down and Ctrl+Home/End, and the page "Database of Files".
TEST_F(KelpramFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *s = grid("MSHSdata"), *t = grid("MSHTension");

    // Specimens and readings, 1: the box floats over the first cell; Enter stores without the outer blanks, Down
    // moves, a value not stored with Enter is dropped when the box moves, Right at No.3 goes to No.1 of the next row.
    pressShown("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(cellOf(s), QPoint(kWidthRow, 1));
    const char *const specimenOne[] = {"  20  ", "7.5", "150", "92.5", "50", "14"};
    for (const char *v : specimenOne) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Down);
    }
    for (int row = kWidthRow; row <= kElongRow; ++row)
        EXPECT_EQ(s->textMatrix(row, 1), QString::fromLatin1(specimenOne[row - 1]).trimmed()) << row;
    EXPECT_EQ(cellOf(s), QPoint(kElongRow, 1));
    key(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("99"));
    key(e, Qt::Key_Escape); // drops what was typed
    key(e, Qt::Key_Right);
    EXPECT_EQ(s->textMatrix(kElongRow, 2).trimmed(), "");
    EXPECT_EQ(cellOf(s), QPoint(kElongRow, 3));
    key(e, Qt::Key_Up, 5);
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(s), QPoint(kWidthRow + 1, 1));
    // 4: the box arrives with the whole text selected, so typing replaces it.
    EXPECT_EQ(e->selectedText(), "7.5");
    // 5: Tab stores and moves on, Shift+Tab stores and moves back; Esc gives the stored text back, Esc again ends the
    // entry and the focus goes on to the next button.
    QTest::keyClicks(e, QStringLiteral("7.5"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(s), QPoint(kWidthRow + 1, 2));
    QTest::keyClicks(e, QStringLiteral("8"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s->textMatrix(kWidthRow + 1, 2), "8");
    EXPECT_EQ(cellOf(s), QPoint(kWidthRow + 1, 1));
    expectEscapeThenEscapeEnds(e, QStringLiteral("99"), QStringLiteral("7.5"));
    EXPECT_EQ(s->textMatrix(kWidthRow + 1, 1), "7.5");
    // Tab then reaches "Calculate", and Space presses it.
    for (int i = 0; i < 20 && QApplication::focusWidget() != find<QWidget>("cmdCal"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), find<QWidget>("cmdCal"));
    boxes.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(anySays(QStringLiteral("Specimen No.2"))) << boxes.count();
    // 8: a character past the 10 a cell keeps is refused with a note naming the cell; the text already there stays.
    typeInto("cmdInput", "txtData", kGaugeRow - 1, 0, QStringLiteral("50"));
    key(e, Qt::Key_End);
    QTest::keyClicks(e, QStringLiteral(".000000000"));
    expectKeptWithNote(e, "50.0000000", "Gauge Length (mm): at most 10 characters");
    key(e, Qt::Key_Escape);
    pressShown("cmdStop");
    EXPECT_EQ(s->textMatrix(kGaugeRow, 1), "50");

    // 2: the loads in their frames.
    typeIntoBox("txtLoady1", QStringLiteral("3600"));
    typeIntoBox("txtLoadm1", QStringLiteral("5400"));
    // 3: a load and a deformation a reading; Right after No.3's deformation adds the next reading.
    EXPECT_EQ(t->rows(), 1);
    typeReadings({{"0", "0"}, {"1500", "0.0245"}, {"3000", "0.049"}}, 3);
    EXPECT_EQ(t->rows(), 3);
    // 9: "Calculate" stores the deformation typed last without Enter.
    pressShown("cmdInput1");
    QLineEdit *r = box("txtData1");
    key(r, Qt::Key_Down, 2);
    key(r, Qt::Key_Right, 4);
    EXPECT_EQ(cellOf(t), QPoint(3, 0));
    EXPECT_EQ(t->rows(), 4);
    enter(r, QStringLiteral("4500"));
    key(r, Qt::Key_Right);
    QTest::keyClicks(r, QStringLiteral("0.5"));
    // 10: the stress and the strain of every reading, by hand.
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(t->textMatrix(3, 1), "0.5");
    const struct {
        int row;
        const char *stress, *strain;
    } worked[] = {
        {0, "0.00", "0.00000"}, {1, "1000.00", "0.00049"}, {2, "2000.00", "0.00098"}, {3, "3000.00", "0.01000"}};
    for (const auto &w : worked) {
        EXPECT_EQ(t->textMatrix(w.row, stressColumn(1)), w.stress) << w.row;
        EXPECT_EQ(t->textMatrix(w.row, strainColumn(1)), w.strain) << w.row;
    }
    // A load not a number as a whole is never 0: its reading's stresses stay blank, the others are computed, and the
    // message names it. An area before the test below 0 is named with its rule.
    const struct {
        int downs, rights;
        const char *wrong, *right, *named;
        int blankRow;
    } faults[] = {{2, 0, "1,5", "3000", "1,5", 2},
                  {-(kAreaBeforeRow - 1), 0, "-200", "150",
                   "Specimen No.1: \"Area before Test (mm^2)\" is -200: it must be above 0, so its stresses and the "
                   "results worked from it stay blank.",
                   -1}};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        const bool sample = f.downs < 0;
        const auto type = [&](const char *value) {
            typeInto(sample ? "cmdInput" : "cmdInput1", sample ? "txtData" : "txtData1", sample ? -f.downs : f.downs,
                     f.rights, QString::fromLatin1(value));
            pressShown(sample ? "cmdStop" : "cmdStop1");
        };
        type(f.wrong);
        boxes.clear();
        handPress("cmdCal");
        EXPECT_TRUE(anySays(QString::fromLatin1(f.named)))
            << (boxes.count() ? boxes.last().text.toStdString() : "none");
        for (int row = 0; row < 4; ++row) {
            const bool blank = f.blankRow < 0 || row == f.blankRow;
            EXPECT_EQ(t->textMatrix(row, stressColumn(1)).isEmpty(), blank) << row;
        }
        EXPECT_EQ(t->textMatrix(1, strainColumn(1)), "0.00049");
        type(f.right);
        handPress("cmdCal");
        EXPECT_EQ(t->textMatrix(2, stressColumn(1)), "2000.00");
    }

    // Graph, 1: "Plot Graph" on specimen 1: 3000 ksc at most, eight divisions of 500.
    clickGraphTab();
    pressShown("cmdPlot");
    EXPECT_TRUE(form.scale().plotted);
    EXPECT_EQ(form.scale().yStep, 500);
    // 2 and 3: the line drawn by two clicks and a right click, fixed by "Load at P.L.", the pick's load and strain.
    tick("chkDraw");
    pressGraph(QPoint(1, 232));
    pressGraph(QPoint(40, 20));
    pressGraph(QPoint(40, 20), Qt::RightButton);
    tick("chkPL");
    EXPECT_TRUE(form.linePick().fixedLine());
    pressGraph(QPoint(3, 116));
    EXPECT_EQ(box("txtPL")->text(), "3012.88");
    EXPECT_EQ(box("txtDef")->text(), "0.00106");
    // 4: "Result", by hand.
    boxes.clear();
    pressShown("cmdResult");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *box, *value;
    } results[] = {{"txtStrengthpl", "2008.59"}, {"txtYield", "2400.00"},    {"txtUltimate", "3600.00"},
                   {"txtElong", "28.00"},        {"txtReduction", "38.33"},  {"txtModulus", "1899462.58"},
                   {"txtResilience", "1.06"},    {"txtStrengthy", "3600.00"}};
    for (const auto &res : results)
        EXPECT_EQ(box(res.box)->text(), res.value) << res.box;
    EXPECT_NEAR(Val(box("txtB")->text()), -237188.66, 0.5);

    // Saving: the disk button stores the specimen, the readings and the results.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    TensileResults saved = stored(path, 1);
    EXPECT_EQ(saved.modulus, "1899462.58");
    EXPECT_EQ(saved.reduction, "38.33");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT test_load || '|' || test_def1 FROM TEST ORDER BY rowid LIMIT 1 "
                                              "OFFSET 3")),
              "4500|0.5");

    // 5: a new gauge length clears the results worked out from it at once, and one message names it with its value;
    // the save works the others out again: elongation 14 / 40 = 35.00 %, the pick's results left blank.
    boxes.clear();
    typeInto("cmdInput", "txtData", kGaugeRow - 1, 0, QStringLiteral("40"));
    pressShown("cmdStop");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(anySays(QStringLiteral("40"))) << boxes.last().text.toStdString();
    for (const char *cleared : {"txtElong", "txtModulus", "txtStrengthpl"})
        EXPECT_EQ(box(cleared)->text().trimmed(), "") << cleared;
    EXPECT_EQ(box("txtYield")->text(), "2400.00");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    saved = stored(path, 1);
    EXPECT_EQ(saved.elong, "35.00");
    EXPECT_EQ(saved.modulus, "");
    EXPECT_EQ(saved.yield, "2400.00");

    // Opening the project shows specimen 1, its readings and its results.
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(t->textMatrix(3, 0), "4500");
    EXPECT_EQ(box("txtElong")->text(), "35.00");
    EXPECT_FALSE(form.hasChanges());

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtLoadm1", QStringLiteral("6900"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The stresses and strains follow their inputs as each is stored, before the warning of the results cleared shows.
// The fixture's reading 6 is 900 kg on each 150 mm^2 plate with a 50 mm gauge: stress 600.00 ksc; plate 2 (E = 2 000
// 000 ksc) stretches 0.0150 mm there, strain 0.00030. By hand: area 200 gives 900 / 200 x 100 = 450.00; a gauge of
// 70, 0.015 / 70 = 0.00021; a load of 1000
// kg, 1000 / 150 x 100 = 666.67 for every plate; an area that is no number leaves the stresses blank.
TEST_F(KelpramFormTest, StressesAndStrainsFollowTheirInputsAtOnce)
{
    const struct {
        SpecimenChange change;
        int col;
        const char *before, *after;
    } cases[] = {
        {{"area of specimen 1", "txtData", 2, 0, "200", {1}}, stressColumn(1), "600.00", "450.00"},
        {{"area of specimen 1 as text", "txtData", 2, 0, "abd", {1}}, stressColumn(1), "600.00", ""},
        {{"gauge of specimen 2", "txtData", 4, 1, "70", {2}}, strainColumn(2), "0.00030", "0.00021"},
        {{"load of reading 6", "txtData1", 5, 0, "1000", {1, 2, 3}}, stressColumn(3), "600.00", "666.67"},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change.what);
        openFixture(QStringLiteral("FOLLOW%1").arg(++project));
        ReadingsGrid *t = grid("MSHTension");
        ASSERT_EQ(t->textMatrix(5, c.col), c.before);
        QStringList atWarning;
        const Messages::Handler previous = Messages::setHandler([&](const Messages::Box &b) {
            atWarning << b.text + u'|' + t->textMatrix(5, c.col);
            return Messages::Answer::Ok;
        });
        typeChange(c.change);
        Messages::setHandler(previous);
        EXPECT_EQ(t->textMatrix(5, c.col), c.after);
        ASSERT_EQ(atWarning.size(), 1);
        EXPECT_TRUE(atWarning[0].contains("cleared")) << atWarning[0].toStdString();
        EXPECT_TRUE(atWarning[0].endsWith(u'|' + QString::fromLatin1(c.after))) << atWarning[0].toStdString();
    }
}

// "Calculate" names an area before the test that is no number and a gauge length below 0; "Print Preview" right after,
// nothing changed, says neither again, and neither does "Result" or the save. Each is said once in all.
TEST_F(KelpramFormTest, AnInputNamedByCalculateIsNotNamedAgainUntilItChanges)
{
    openFixture(QStringLiteral("ONCE"));
    typeInto("cmdInput", "txtData", 2, 0, QStringLiteral("abd"));
    typeInto("cmdInput", "txtData", 4, 0, QStringLiteral("-50"));
    pressShown("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    clickGraphTab();
    handPress("cmdResult");
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    saveByHand();
    QString said;
    for (const Messages::Box &b : boxes.boxes())
        said += b.text + u'\n';
    EXPECT_EQ(said.count(QStringLiteral("\"Area before Test (mm^2)\" \"abd\" is not a number")), 1)
        << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("\"Gauge Length (mm)\" is -50")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("so its stresses and the results worked from it stay blank")))
        << said.toStdString();

    // Changed again, the area is named again.
    clickTab(find<QTabWidget>("SSTData"), 0);
    typeInto("cmdInput", "txtData", 2, 0, QStringLiteral("abc"));
    pressShown("cmdStop");
    boxes.clear();
    pressShown("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    said.clear();
    for (const Messages::Box &b : boxes.boxes())
        said += b.text + u'\n';
    EXPECT_EQ(said.count(QStringLiteral("\"Area before Test (mm^2)\" \"abc\" is not a number")), 1)
        << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("\"Gauge Length (mm)\" is -50")), 0) << said.toStdString();
}

// "Draw Line" ticked and cleared with nothing drawn keeps the fixture's stored line: the graph shows it again and
// "Result" works on it without asking for one. Ticked again, the first press of a new line takes the old one away.
TEST_F(KelpramFormTest, TheStoredLineGoesOnlyWhenANewOneIsDrawn)
{
    openFixture(QStringLiteral("KEEPLINE"));
    const TensileResults held = form.shownResults();
    ASSERT_FALSE(held.a.trimmed().isEmpty());
    clickGraphTab();
    handPress("cmdPlot");
    const auto greenOnGraph = [&] {
        RecordingSurface graph;
        find<PictureBox>("picGraph")->drawing()(graph, QRectF(0, 0, 5775, 4455));
        return plotSegments(graph, QColor(0, 128, 0), 4575, 3495).size();
    };
    ASSERT_EQ(greenOnGraph(), 1);
    tick("chkDraw");
    EXPECT_EQ(greenOnGraph(), 0); // left off for the line about to be drawn
    pressShown("chkDraw");
    EXPECT_EQ(greenOnGraph(), 1);
    EXPECT_EQ(form.shownResults().values(), held.values());
    boxes.clear();
    pressShown("cmdResult");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("of its own")) << b.text.toStdString();
    EXPECT_EQ(form.shownResults().a, held.a);
    EXPECT_EQ(form.shownResults().x2, held.x2);

    tick("chkDraw");
    pressGraph(QPoint(1, 232));
    expectNoLine(form.shownResults(), "a new line begun");
    EXPECT_EQ(form.shownResults().loadPl, held.loadPl);

    // Stepped on to specimen 2 while drawing: its line stays until a line is begun on its own graph.
    pressShown("UpDown1Up");
    ASSERT_EQ(form.specimen(), 2);
    ASSERT_FALSE(form.shownResults().a.trimmed().isEmpty());
    pressGraph(QPoint(1, 232));
    expectNoLine(form.shownResults(), "a new line begun on specimen 2");
}

// On a 0-0.30 strain axis a steel's elastic range is narrower than a pixel: the line drawn along it has both ends at
// one strain, 15 twips across, from 3495 - 3480 = 15 to 3495 - 300 = 3195 twips up the plot. "Result" takes it and
// works the results out; the replotted graph and the saved line draw it where it was drawn. Specimen 1 of
// typeSpecimenOne (3000 ksc at 0.01) plots 500 ksc a division of 436.875 twips and 38125 twips a unit of strain.
TEST_F(KelpramFormTest, ALineDrawnUprightIsTaken)
{
    const QString path = makeProject(QStringLiteral("UPRIGHT"), QStringLiteral("Bridge"));
    open(path);
    typeSpecimenOne();
    handPress("cmdCal");
    typeIntoBox("txtLoady1", QStringLiteral("3600"));
    clickGraphTab();
    handPress("cmdPlot");
    tick("chkDraw");
    pressGraph(QPoint(1, 232));
    pressGraph(QPoint(1, 20));
    pressGraph(QPoint(1, 20), Qt::RightButton);
    pressShown("chkDraw");
    boxes.clear();
    pressShown("cmdResult");
    for (const Messages::Box &b : boxes.boxes())
        EXPECT_FALSE(b.text.contains("Draw the reference line first")) << b.text.toStdString();
    const TensileResults r = form.shownResults();
    EXPECT_EQ(r.yield, "2400.00"); // 3600 / 150 x 100
    // The line's ends by hand: x = 15 / 38125 = 0.000393, heights 3480 and 300 twips x 500 / 436.875.
    const double x1 = 15 / 38125.0, y1 = 3480 * 500 / 436.875, y2 = 300 * 500 / 436.875;
    EXPECT_NEAR(Val(r.x1), x1, 0.0000005);
    EXPECT_NEAR(Val(r.a) + Val(r.b) * Val(r.x1), y1, 0.01);
    EXPECT_NEAR(Val(r.a) + Val(r.b) * Val(r.x2), y2, 0.01);
    handPress("cmdPlot");
    RecordingSurface graph;
    find<PictureBox>("picGraph")->drawing()(graph, QRectF(0, 0, 5775, 4455));
    const QList<QLineF> line = plotSegments(graph, QColor(0, 128, 0), 4575, 3495);
    ASSERT_EQ(line.size(), 1);
    EXPECT_NEAR(line[0].x1(), 15, 1);
    EXPECT_NEAR(line[0].x2(), 15, 1);
    EXPECT_NEAR(line[0].y1(), 15, 1);
    EXPECT_NEAR(line[0].y2(), 3195, 1);
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(stored(path, 1).b, r.b);
}

// "Load at Yield Point" picked on the fixture's specimen 1 (yield load 3620 kg typed) at 3000 ksc: the load there on
// 150 mm^2 becomes the specimen's yield load, named with the one it replaces and the yield strength cleared with it.
// "Result" and the save keep the pick: its box, the yield load box and the yield strength, the load over 1.5.
TEST_F(KelpramFormTest, TheLoadPickedAtTheYieldPointIsKept)
{
    openFixture(QStringLiteral("YIELD"));
    clickGraphTab();
    handPress("cmdPlot");
    const SpecimenScale &s = form.scale();
    const int px = int((3495 - 3000 / s.yStep * s.twipsPerDivision) / 15 + 0.5);
    // By hand: the height of the press in ksc, on the 150 mm^2 plate.
    const QString load = Format((3495 - 15.0 * px) * s.yStep / s.twipsPerDivision * 1.5, u"#0.00");
    tick("chkOffset");
    boxes.clear();
    pressGraph(QPoint(60, px));
    EXPECT_FALSE(find<QCheckBox>("chkOffset")->isChecked());
    EXPECT_EQ(box("txtStrengthy")->text(), load);
    EXPECT_EQ(box("txtLoady1")->text(), load);
    EXPECT_EQ(box("txtYield")->text().trimmed(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(
        QStringLiteral(
            "\"Yield Load(kg) of Specimen No.1\" is now %1, the load picked at the yield point (it was 3620)")
            .arg(load)))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("the yield strength of specimen No.1 was cleared"))
        << boxes.last().text.toStdString();

    handPress("cmdResult");
    const QString strength = Format(Val(load) / 1.5, u"#0.00");
    EXPECT_EQ(box("txtStrengthy")->text(), load);
    EXPECT_EQ(box("txtYield")->text(), strength);
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(stored(form.projectPath(), 1).loadYield, load);
    EXPECT_EQ(stored(form.projectPath(), 1).yield, strength);
    Database db;
    ASSERT_TRUE(db.open(form.projectPath()));
    TensionTestData data;
    LoadTensionTestData(db, data);
    EXPECT_EQ(data.loadYield[0], load);
}

// "Load at P.L." ticked blanks the pick for a new one, and with it the strength at P.L. and the moduli worked from it.
TEST_F(KelpramFormTest, TickingLoadAtPlBlanksWhatRestsOnThePick)
{
    openFixture(QStringLiteral("PLTICK"));
    const TensileResults held = form.shownResults();
    clickGraphTab();
    handPress("cmdPlot");
    tick("chkPL");
    const TensileResults now = form.shownResults();
    for (const QString *gone : {&now.loadPl, &now.defPl, &now.pl, &now.modulus, &now.resilience})
        EXPECT_EQ(gone->trimmed(), "");
    EXPECT_EQ(now.yield, held.yield);
    EXPECT_EQ(now.a, held.a);
}

} // namespace
} // namespace gv
