#include "programs/triaxial/form.h"

#include "frame/form/formbuild.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/fixture.h"
#include "platform/recorder.h"
#include "programs/triaxial/graphs.h"
#include "programs/triaxial/report.h"
#include "frame/form/boxtesting.h"
#include "frame/project/connections.h"
#include "frame/graphs/picturebox.h"
#include "frame/project/projectheader.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/qtprint.h"
#include "platform/textnum.h"
#include "programs/triaxial/tables.h"
#include "frame/pages/reporttesting.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtMath>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class TriaxialFormTest : public gv::ProgramFormTest<gv::TriaxialForm> {
protected:
    TriaxialFormTest() : ProgramFormTest(QStringLiteral("TRIAXIAL_"), QStringLiteral("การทดสอบแรงอัดสามแกน")) {}

    // A press and a release as the user gives them, events processed between.
    void click(const char *name) { handPress(name); }
    void type(QWidget *w, const QString &text) { QTest::keyClicks(w, text); }
    void key(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }
    // Specimen 2's ring constant typed over with 0.5 on its page, as the user does, and left with Tab.
    void changeSecondRingConstant()
    {
        auto *tabs = find<QTabWidget>("SSTData");
        gv::clickTab(tabs, 1); // specimen 2's page
        QLineEdit *ring = box("txtRing_2");
        ASSERT_NE(ring, nullptr);
        gv::handClickShown(ring);
        type(ring, QStringLiteral("0.5"));
        key(ring, Qt::Key_Tab);
        ASSERT_EQ(ring->text(), QStringLiteral("0.5"));
    }
    // The tab brought forward by a click on it.
    void showPage(int index)
    {
        QTabWidget *tabs = find<QTabWidget>("SSTData");
        gv::clickTab(tabs, index);
        ASSERT_EQ(tabs->currentIndex(), index);
    }
};

// The large fixture with specimen 1's Sample Diameter typed 711.2 for 7.112 cm (a hundred times): its corrected area
// at rest is 711.2^2 x 22/7 / 4 = 397418.56 cm^2, past the 1000 cm^2 of any specimen a cell takes. "Graphic" names
// the diameter with the area and leaves the areas blank, with the stresses worked from them.
TEST_F(TriaxialFormTest, ACorrectedAreaBeyondAnySpecimensIsNamedAndLeftBlank)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("Area"));
    ASSERT_TRUE(gv::makeTriaxialLargeFixture(gv::ProgramFolder(), path));
    open(path);
    showPage(0);
    ASSERT_EQ(gv::typeIntoBox(box("txtSamdia_1"), QStringLiteral("711.2")), QString());
    boxes.clear();
    click("cmdCal");
    const QStringList lines = gv::messageLines(boxes);
    const auto named = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
        return l.contains(QStringLiteral("corrected area beyond an area of a specimen of 1 to 1000 cm2 (397418.56 at "
                                         "reading 1)")) &&
               l.contains(QStringLiteral("Sample Diameter"));
    });
    EXPECT_NE(named, lines.end()) << lines.join(u'\n').toStdString();
    const gv::ReadingsGrid *g = grid("MSHData1");
    for (int r : {0, 1, 50})
        for (int c : {gv::kColArea, gv::kColDeviator})
            EXPECT_EQ(g->textMatrix(r, c), QString()) << r << ", " << c;
}

// The fixture (deformations 0, 10, 20, ... x 0.01 mm, 90 readings) with specimen 1's Sample Height typed 0.076 for 7.6
// cm: reading 8's 0.70 mm over 0.76 mm is a strain of 92.11 %, reading 9's 0.80 mm one of 105.26 %, and readings 9-90
// are left without area or stress. The largest deviator stress of readings 1-8, at reading 4 (0.30 / 0.76 = 39.47 %),
// was shown, printed and fitted as specimen 1's failure. A curve cut short gives no failure: specimen 1's maximum
// deviator stress and strain at failure stay blank, on the form and the summary page, and the failure line goes
// through specimens 2 and 3 alone. Worked by hand from their p' and q' at failure: m = (q3 - q2) / (p3 - p2),
// a' = q2 - m p2, alpha' = atan m, phi' = asin m, c' = a' / cos phi'.
TEST_F(TriaxialFormTest, ACurveCutShortGivesNoFailure)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("CUT"));
    ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
    open(path);
    showPage(0);
    ASSERT_EQ(gv::typeIntoBox(box("txtSamhei_1"), QStringLiteral("0.076")), QString());
    // "Graphic" works the readings out and the failure in one box: the readings left out of the failure are named
    // with their inputs, and the failure that follows from them is not taken.
    boxes.clear();
    click("cmdCal"); // "Graphic"
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Specimen 1: readings 9–90 have a strain of 100 % or more (105.26 % at reading 9): their areas and "
              "stresses are left blank and out of the graphs and failure. Check the Deform x 0.01 and Sample Height.");
    EXPECT_LE(gv::shownRows(boxes.last()), 5);
    gv::ReadingsGrid *g = grid("MSHData1");
    EXPECT_EQ(g->textMatrix(3, gv::kColStrain), QStringLiteral("39.47"));
    EXPECT_EQ(g->textMatrix(7, gv::kColStrain), QStringLiteral("92.11"));
    EXPECT_EQ(g->textMatrix(8, gv::kColStrain), QStringLiteral("105.26"));
    EXPECT_EQ(g->textMatrix(8, gv::kColDeviator).trimmed(), QString());
    // "Graphic" again on the same inputs says what it leaves blank, once.
    click("cmdCal");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text.toStdString(), "Specimen 1: its curve, cut short at reading 8, gives no failure.");
    click("cmdCal");
    EXPECT_EQ(boxes.count(), 2);
    showPage(3);
    EXPECT_EQ(box("txtM1")->text(), QString());
    EXPECT_EQ(box("txtS1")->text(), QString());
    ASSERT_FALSE(box("txtM2")->text().isEmpty());

    // Specimens 2 and 3 at failure: the first reading of the largest deviator stress of each.
    double p[2], q[2];
    for (int j = 0; j < 2; ++j) {
        showPage(j + 1);
        gv::ReadingsGrid *s = grid(j == 0 ? "MSHData2" : "MSHData3");
        ASSERT_NE(s, nullptr);
        int at = 1;
        for (int r = 1; r < s->rows(); ++r)
            if (s->textMatrix(r, gv::kColDeviator).toDouble() > s->textMatrix(at, gv::kColDeviator).toDouble())
                at = r;
        p[j] = s->textMatrix(at, gv::kColP).toDouble();
        q[j] = s->textMatrix(at, gv::kColQ).toDouble();
    }
    const double m = (q[1] - q[0]) / (p[1] - p[0]), a = q[0] - m * p[0];
    const double phi = std::asin(m);
    showPage(4);
    EXPECT_NEAR(box("txta")->text().toDouble(), a, 0.011);
    EXPECT_NEAR(box("txtAffa")->text().toDouble(), qRadiansToDegrees(std::atan(m)), 0.011);
    EXPECT_NEAR(box("txtFee")->text().toDouble(), qRadiansToDegrees(phi), 0.011);
    EXPECT_NEAR(box("txtc")->text().toDouble(), a / std::cos(phi), 0.011);

    gv::handClickShown(find<QWidget>("cmdPreprint"));
    ASSERT_TRUE(form.previewWindow());
    gv::RecordingSurface summary;
    gv::triaxialPreviewPages([this] { return form.reportData(); })[3](summary, gv::PageBrand{});
    for (const gv::RecordedItem &t : summary.texts())
        EXPECT_NE(t.text.trimmed(), QStringLiteral("39.47"));
    EXPECT_TRUE(gv::reporttest::findText(summary, box("txtM2")->text()));
    form.previewWindow()->close();
}

// Long values typed into specimen 1's readings: "999999.99" shows whole in the editor while it is typed, its first
// digit too (it once scrolled out of view), and is stored whole; 12345678.9, too wide for its cell at any readable
// size, shows as much of its beginning as 7 point holds ("12345..." once showed in the grid's own size).
TEST_F(TriaxialFormTest, LongReadingsShowTheirBeginning)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Long")));
    showPage(0);
    click("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_NE(e, nullptr);
    type(e, QStringLiteral("999999.99"));
    EXPECT_TRUE(gv::boxShowsWhole(e));
    EXPECT_GE(e->font().pointSizeF(), 7 - 0.05);
    EXPECT_EQ(e->cursorPositionAt(QPoint(e->contentsRect().left() + 2, e->height() / 2)), 0);
    EXPECT_EQ(e->cursorPositionAt(QPoint(e->contentsRect().right() - 2, e->height() / 2)), 9);
    key(e, Qt::Key_Return);
    gv::ReadingsGrid *g = grid("MSHData1");
    EXPECT_EQ(g->textMatrix(0, 0), "999999.99");
    // The editor moved on to the next cell stands over it alone again.
    key(e, Qt::Key_Right);
    const int col = g->col();
    ASSERT_GT(col, 0);
    EXPECT_EQ(e->geometry(), g->cellGeometry(0, col).translated(-g->viewport()->pos()));
    type(e, QStringLiteral("12345678.9"));
    key(e, Qt::Key_Return);
    click("cmdStop");
    ASSERT_EQ(g->textMatrix(0, col), "12345678.9");
    const QRect cell = g->cellGeometry(0, col);
    const auto shown = [&](const QFont &font) {
        return gv::cellLines(g->textMatrix(0, col), font, cell.width() - 7, cell.height() - 1, false).value(0);
    };
    const QString drawn = shown(g->cellFont(0, col));
    EXPECT_GE(g->cellFont(0, col).pointSizeF(), 7 - 0.05);
    EXPECT_TRUE(drawn.startsWith(QStringLiteral("12345"))) << drawn.toStdString();
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
    EXPECT_GT(drawn.size(), shown(g->font()).size()) << drawn.toStdString();
}

// The Mohr circles drawn on a surface (page 0: every page) inside the plot whose bottom edge holds their centres:
// the top of each (centre height less radius) and the plot's top.
struct CircleTop {
    double top, plotTop;
};
std::vector<CircleTop> mohrCircleTops(const gv::RecordingSurface &s, const QRectF &plot, int page)
{
    std::vector<CircleTop> tops;
    for (const gv::RecordedItem &e : s.ellipses())
        if ((page == 0 || e.page == page) && std::abs(e.p1.y() - plot.bottom()) < 0.5 && e.p1.x() >= plot.left() &&
            e.p1.x() <= plot.right())
            tops.push_back({e.p1.y() - e.ry, plot.top()});
    return tops;
}

void expectCirclesWhole(const gv::RecordingSurface &s, const QRectF &plot, int page, const char *where)
{
    const std::vector<CircleTop> tops = mohrCircleTops(s, plot, page);
    EXPECT_EQ(tops.size(), 3u) << where;
    for (const CircleTop &c : tops)
        EXPECT_GE(c.top, c.plotTop - 0.5) << where << " top " << c.top << " plot " << c.plotTop;
}

// The fixture's specimens (cell pressures 10, 20 and 30 t/m^2) with specimen 3's ring factor typed 3.5 for 0.35:
// its circle's radius, half its deviator, reaches higher than the shear axis (2535 / 6975 of the normal axis) the
// step table gives. After "Calculate" and "Graphic" every circle stands whole in the form's Mohr graph and on the
// summary page, printed and previewed.
TEST_F(TriaxialFormTest, EveryMohrCircleStandsWholeInItsPlot)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("FIX"));
    ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
    open(path);
    showPage(2); // specimen 3's page
    QLineEdit *ring = box("txtRing_3");
    ASSERT_NE(ring, nullptr);
    // A press into the box selects its whole text, so the typing replaces it.
    gv::handClickShown(ring);
    type(ring, QStringLiteral("3.5"));
    ASSERT_EQ(ring->text(), QStringLiteral("3.5"));
    click("cmdcalculate");
    click("cmdCal");
    showPage(4);
    // Ten times the ring factor, ten times the deviator: 50.93 t/m^2 becomes about 509.3.
    const double m3 = gv::Val(box("txtM3")->text());
    ASSERT_NEAR(m3, 509.3, 0.5);
    // The axis the step table gives reaches 30 + M3 + 25 across, 2535 / 6975 of it upwards: below M3 / 2.
    ASSERT_GT(m3 / 2, (30 + m3 + 25) * 2535 / 6975);
    const gv::TriaxialGraphLayout layout = gv::triaxialGraphLayout(gv::TriaxialGraph::MohrCircle);
    gv::RecordingSurface shown = gv::RecordingSurface::picture(layout.outer.width(), layout.outer.height());
    find<gv::PictureBox>("picGraph4")->drawing()(shown, QRectF(QPointF(0, 0), layout.outer));
    expectCirclesWhole(shown, layout.plot, 0, "form");

    const gv::TriaxialReportData d = form.reportData();
    gv::RecordingSurface paper;
    gv::DrawTriaxialReport(paper, d, gv::PageBrand{});
    expectCirclesWhole(paper, layout.plot.translated(1200, 9500), paper.pages(), "printed summary page");
    gv::RecordingSurface preview;
    gv::triaxialPreviewPages([d] { return d; }).last()(preview, gv::PageBrand{});
    expectCirclesWhole(preview, layout.plot.translated(1350, 10000), 0, "previewed summary page");
}

// One slip at a time on the fixture, typed into specimen boxes as the user types them, then Calculate and Graphic:
// a ring constant a hundred times as large (q' beyond the stress path's upright side), a cell pressure a hundredth
// (a Mohr circle reaching a negative effective stress, once drawn past the page's frame) and a ring constant a
// hundredth (c' "170.75" printed over its unit). The form's graphs and the previewed summary page keep every point
// in its plot and every value apart.
TEST_F(TriaxialFormTest, OneSlipKeepsThePointsInTheirPlotsAndTheValuesApart)
{
    const struct {
        int page;
        const char *box, *value;
    } slips[] = {{0, "txtRing_1", "45.275"}, {2, "txtCell_3", "4.505"}, {2, "txtRing_3", "0.0045275"}};
    int n = 0;
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.value);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("SL%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(slip.page);
        QLineEdit *b = box(slip.box);
        gv::handClickShown(b);
        type(b, QString::fromLatin1(slip.value));
        key(b, Qt::Key_Tab);
        ASSERT_EQ(b->text(), QString::fromLatin1(slip.value));
        click("cmdcalculate");
        click("cmdCal");
        QStringList faults;
        for (const char *picture : {"picgraph2", "picGraph4"}) {
            const gv::TriaxialGraphLayout layout = gv::triaxialGraphLayout(
                QLatin1String(picture) == "picGraph4" ? gv::TriaxialGraph::MohrCircle : gv::TriaxialGraph::StressPath);
            gv::RecordingSurface shown = gv::RecordingSurface::picture(layout.outer.width(), layout.outer.height());
            find<gv::PictureBox>(picture)->drawing()(shown, QRectF(QPointF(0, 0), layout.outer));
            faults << gv::lintPlots(shown.items());
        }
        const gv::TriaxialReportData d = form.reportData();
        gv::RecordingSurface preview;
        gv::triaxialPreviewPages([d] { return d; }).last()(preview, gv::PageBrand{});
        for (const QString &fault :
             gv::lintPage(preview.items(), QRectF(0, 0, preview.scaleWidth(), preview.scaleHeight())))
            if (fault.contains(QStringLiteral("runs")) || fault.contains(QStringLiteral("overlaps")))
                faults << fault;
        EXPECT_EQ(faults.join(u'\n'), QString());
    }
}

// One input slipped on the large fixture (99 readings a specimen), typed as the user types it, then "Calculate" and
// "Graphic": what the slip spoils is said once, naming the input by its caption and the readings as a range, and
// every box takes at most 5 rows as it is shown, with no number over 15 characters. A height of 1e-300 makes every
// strain after the first too wide for its column; 0.14224 (a hundredth) puts readings from the 7th at 100 % strain
// or more; a ring constant of 1e300 makes every load too wide; 4.5275 (ten times) tilts the failure line to 45
// degrees or more, and on specimen 3 gives vertical pressures beyond a soil's and, at larger loads, deviator
// stresses too (one cause, one line); 1e-300 gives a friction angle above 60 degrees. A cell pressure a hundredth
// of 450.50 leaves the pore pressure (up to 4.09 t/m^2 at the end) above it: p' below 0 and the Mohr circle left
// out, said as one cause, with the failure line it tilts. A pore pressure of 1e300 gives a p' too wide for its
// column.
TEST_F(TriaxialFormTest, ASlipThatSpoilsManyReadingsIsNamedOnceInAtMostFiveRows)
{
    const struct {
        int specimen;
        const char *input; // a box, or the grid whose second reading's pore pressure is typed
        const char *typed, *says;
        int caption; // of the box of that number, or -1: the pore pressure's heading
    } slips[] = {
        {1, "txtSamhei_1", "1e-300", "Specimen 1: readings 2–99 give a strain too wide for its column of 10 characters",
         7},
        {1, "txtSamhei_1", "0.14224", "Specimen 1: readings 7–99 have a strain of 100 % or more", 7},
        {1, "txtRing_1", "1e300", "Specimen 1: readings 2–99 give a load too wide for its column of 10 characters", 2},
        {1, "txtRing_1", "4.5275", "The failure line is at 45 degrees or steeper", 2},
        {1, "txtRing_1", "1e-300", "Ring Constant (kg/div.) 1e-300 lies below the 0.01 kg/div", 2},
        {3, "txtRing_3", "4.5275", "give a vertical pressure or deviator stress beyond a stress of soil", 2},
        {3, "txtCell_3", "4.505",
         "of specimen 3 is above the Eff. Cell Pressure: the graphs leave out their p' below 0 "
         "and the Mohr circle at failure.",
         5},
        {2, "MSHData2", "1e300",
         "Specimen 2: reading 2 gives a p' of -1E+300, too wide for its column of 10 characters", -1},
    };
    static const QRegularExpression number(QStringLiteral(R"([-+]?\d[\d,.]*([eE][-+]?\d+)?)"));
    int n = 0;
    for (const auto &slip : slips) {
        SCOPED_TRACE(std::string(slip.input) + " " + slip.typed);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("SP%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialLargeFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(slip.specimen - 1);
        const QString input = QString::fromLatin1(slip.input);
        if (input.startsWith(QStringLiteral("MSHData"))) {
            const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, input);
            ASSERT_NE(entry, nullptr);
            ASSERT_EQ(gv::typeIntoCell(form, *entry, 1, gv::kColPorePressure, QString::fromLatin1(slip.typed)),
                      QString());
        } else {
            ASSERT_EQ(gv::typeIntoBox(box(slip.input), QString::fromLatin1(slip.typed)), QString());
        }
        boxes.clear();
        click("cmdcalculate");
        click("cmdCal"); // "Graphic"
        const QStringList lines = gv::messageLines(boxes);
        const QStringList said = lines.filter(QString::fromUtf8(slip.says));
        EXPECT_EQ(said.size(), 1) << lines.join(u'\n').toStdString();
        const QString caption = slip.caption < 0 ? gv::triaxialHeadingCaption(gv::kColPorePressure)
                                                 : QString::fromLatin1(gv::kTriaxialParameterCaptions[slip.caption]);
        EXPECT_TRUE(said.size() == 1 && gv::names(said[0], caption, true)) << said.join(u'\n').toStdString();
        for (const gv::Messages::Box &b : boxes.boxes()) {
            EXPECT_LE(gv::shownRows(b), 5) << b.text.toStdString();
            for (auto it = number.globalMatch(b.text); it.hasNext();)
                EXPECT_LE(it.next().captured().size(), 15) << b.text.toStdString();
        }
    }
}

// One input slipped on the large fixture, typed as the user types it, and only "Graphic" pressed: the chain works out
// the readings and the failure in one box, which says each cause once, naming the input by its caption, in at most
// 5 rows with no number over 15 characters. A height of 0.14224 puts readings 7-99 at 100 % strain or more (1.53 mm
// / 1.4224 mm = 107.56 % at reading 7) and a ring constant of 45.275 (a hundred times) gives deviator stresses beyond
// a soil's at readings 7-8 and loads beyond a frame's 10000 kg from reading 9 on (one cause, one line): either way
// specimen 1's curve is cut short and gives no failure, the line going through specimens 2 and 3; a cell pressure of -1
// is refused, its blank results following from it; 1e-300 shows as 0.00, the pore pressures above it following from it
// too.
TEST_F(TriaxialFormTest, GraphicAloneOnASlipSaysEachCauseOnceInAtMostFiveRows)
{
    const struct {
        int specimen;
        const char *box, *typed;
        int caption;
        const char *line; // a line of the box, as said
    } slips[] = {
        {1, "txtSamhei_1", "0.14224", 7,
         "Specimen 1: readings 7–99 have a strain of 100 % or more (107.56 % at reading 7): their areas and stresses "
         "are left blank and out of the graphs and failure. Check the Deform x 0.01 and Sample Height."},
        {1, "txtRing_1", "45.275", 2,
         "Specimen 1: readings 7–99 give a deviator stress beyond a stress of soil of 0 to 2000 t/m2 or a load beyond "
         "a load of 0 to 10000 kg (2081.21 at reading 7): left blank with what follows. Check the Load Reading, Ring "
         "Constant and Sample Diameter."},
        {2, "txtCell_2", "-1", 5, "Specimen 2: Eff. Cell Pressure (t/m^2) is -1: it must be 0 or more."},
        {3, "txtCell_3", "1e-300", 5,
         "Specimen 3: the Eff. Cell Pressure (t/m^2) 1e-300 shows as 0.00: the principal stress ratio is left blank."},
    };
    static const QRegularExpression number(QStringLiteral(R"([-+]?\d[\d,.]*([eE][-+]?\d+)?)"));
    int n = 0;
    for (const auto &slip : slips) {
        SCOPED_TRACE(std::string(slip.box) + " " + slip.typed);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("GA%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialLargeFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(slip.specimen - 1);
        ASSERT_EQ(gv::typeIntoBox(box(slip.box), QString::fromLatin1(slip.typed)), QString());
        boxes.clear();
        click("cmdCal"); // "Graphic", without "Calculate" first
        const QStringList lines = gv::messageLines(boxes);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(slip.line))) << lines.join(u'\n').toStdString();
        const QString caption = QString::fromLatin1(gv::kTriaxialParameterCaptions[slip.caption]);
        const qsizetype naming =
            std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return gv::names(l, caption, true); });
        EXPECT_EQ(naming, 1) << lines.join(u'\n').toStdString();
        for (const gv::Messages::Box &b : boxes.boxes()) {
            EXPECT_LE(gv::shownRows(b), 5) << b.text.toStdString();
            for (auto it = number.globalMatch(b.text); it.hasNext();)
                EXPECT_LE(it.next().captured().size(), 15) << b.text.toStdString();
        }
    }
}

// Slips typed as the user types them on the fixture: specimen 2's deformations of readings 3 and 4 as -20 and -30
// through its grid's editor, and specimen 3's cell pressure as 0.1 for 30, below the pore pressure of 1.18 t/m^2 at
// its failure (reading 60, where the load reading 179 first meets the smallest area: 59 x 0.02). "Graphic" names
// each point and circle its graphs leave out, once, with the readings as a range.
TEST_F(TriaxialFormTest, PointsAndCirclesTheGraphsLeaveOutAreNamed)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("OUT"));
    ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
    open(path);
    showPage(1);
    const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, QStringLiteral("MSHData2"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(gv::typeIntoCell(form, *entry, 2, gv::kColDeform, QStringLiteral("-20")), QString());
    EXPECT_EQ(gv::typeIntoCell(form, *entry, 3, gv::kColDeform, QStringLiteral("-30")), QString());
    showPage(2);
    EXPECT_EQ(gv::typeIntoBox(box("txtCell_3"), QStringLiteral("0.1")), QString());
    boxes.clear();
    click("cmdCal");
    EXPECT_EQ(gv::messageLines(boxes).join(u'\n'),
              QStringList({QStringLiteral("The Deform x 0.01 (mm) at readings 3–4 of specimen 2 is below 0: their "
                                          "strains lie left of the deviator stress graph's 0, and the graph "
                                          "leaves their points out."),
                           QStringLiteral("The Excess Pore Press. (t/m^2) at failure, at reading 60 of specimen "
                                          "3, is above the Eff. Cell Pressure (t/m^2): its Mohr circle reaches "
                                          "a negative effective stress, and the Mohr circle graph leaves it "
                                          "out.")})
                  .join(u'\n'));
}

// The fixture's specimen 1 (height 7.6 cm, last deformation 890 x 0.01 mm: 11.71 %, an axis to 13 %) with its
// 11th deformation typed through the grid's editor far larger than the last: 5000 (50 / 76 = 65.79 %) and 7500
// (98.68 %, the largest strain below 100 % it can take). Calculate and Graphic: the strain axis reaches the
// reading, so its marker stands in the plot of the form's graph and of the previewed summary page, its labels
// apart and the plot readable.
TEST_F(TriaxialFormTest, AnEarlierReadingWithALargerStrainStandsInTheDeviatorStressPlot)
{
    int n = 0;
    for (const char *deform : {"5000", "7500"}) {
        SCOPED_TRACE(deform);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("ST%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(0);
        const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, QStringLiteral("MSHData1"));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(gv::typeIntoCell(form, *entry, 10, gv::kColDeform, QString::fromLatin1(deform)), QString());
        click("cmdcalculate");
        click("cmdCal");
        const gv::TriaxialGraphLayout layout = gv::triaxialGraphLayout(gv::TriaxialGraph::DeviatorStress);
        gv::RecordingSurface shown = gv::RecordingSurface::picture(layout.outer.width(), layout.outer.height());
        find<gv::PictureBox>("picGraph")->drawing()(shown, QRectF(QPointF(0, 0), layout.outer));
        QStringList faults = gv::lintPage(shown.items(), QRectF(QPointF(0, 0), layout.outer));
        // The reading's marker: the one circle of specimen 1 right of every other, at its strain.
        double right = 0;
        for (const gv::RecordedItem &i : shown.items())
            if (i.kind == gv::RecordedItem::Kind::Ellipse)
                right = std::max(right, i.p1.x());
        EXPECT_GT(right, layout.plot.left() + 0.6 * layout.plot.width());
        const gv::TriaxialReportData d = form.reportData();
        gv::RecordingSurface preview;
        gv::triaxialPreviewPages([d] { return d; }).last()(preview, gv::PageBrand{});
        for (const QString &fault :
             gv::lintPage(preview.items(), QRectF(0, 0, preview.scaleWidth(), preview.scaleHeight())))
            if (fault.contains(QStringLiteral("runs")) || fault.contains(QStringLiteral("overlaps")) ||
                fault.contains(QStringLiteral("ink")))
                faults << fault;
        EXPECT_EQ(faults.join(u'\n'), QString());
    }
}

// A hand-worked project: three specimens of 7 cm diameter and 8 cm height (area 7 x 7 x 22/7 / 4 = 38.5 cm^2) with
// cell pressures 10, 20 and 30 t/m^2, no pore pressure, failing at a deformation of 1000 x 0.01 mm: a strain of
// 12.5 %, a corrected area of 38.5 / 0.875 = 44 cm^2. Load readings 264, 387.2 and 704 with ring constants 0.4,
// 0.35 and 0.4. A dilating project gives specimen 1 a reading past its failure, at 1200 x 0.01 mm with load reading
// 250 and a pore pressure fallen to -5 t/m^2.
bool makeWorkedProject(const QString &programFolder, const QString &path, bool dilating = false)
{
    gv::TriaxialTestData data;
    const char *readings[3] = {"264", "387.2", "704"};
    const char *rings[3] = {"0.4", "0.35", "0.4"};
    for (int j = 0; j < gv::kTriaxialSpecimens; ++j) {
        data.parameters[j] = {QStringLiteral("CU"), QStringLiteral("0.5"), QString::fromLatin1(rings[j]),
                              QStringLiteral("20"), QStringLiteral("18"),  QString::number(10 * (j + 1)),
                              QStringLiteral("7"),  QStringLiteral("8"),   QStringLiteral("0")};
        data.readings[j] = gv::TextTable(2, gv::kTriaxialColumns);
        for (int c : {gv::kColDeform, gv::kColReading, gv::kColVolume, gv::kColPorePressure})
            data.readings[j].setCell(0, c, QStringLiteral("0"));
        data.readings[j].setCell(1, gv::kColDeform, QStringLiteral("1000"));
        data.readings[j].setCell(1, gv::kColReading, QString::fromLatin1(readings[j]));
        data.readings[j].setCell(1, gv::kColVolume, QStringLiteral("0"));
        data.readings[j].setCell(1, gv::kColPorePressure, QStringLiteral("0"));
    }
    if (dilating) {
        gv::TextTable &first = data.readings[0];
        first.setRows(3);
        const char *after[] = {"1200", "250", "0", "-5"};
        int i = 0;
        for (int c : {gv::kColDeform, gv::kColReading, gv::kColVolume, gv::kColPorePressure})
            first.setCell(2, c, QString::fromLatin1(after[i++]));
    }
    return gv::makeFixtureProject(
        programFolder, path, gv::HeadLayout::SoilHeadLayout, gv::EnsureTriaxialTables,
        [&](gv::Database &db, const gv::ProjectHeaderRecord &general) { return gv::SaveTestData(db, general, data); });
}

// The dilating worked project through the form's buttons: specimen 1's reading past its failure has a strain of
// 15.00 %, an area of 38.5 / 0.85 = 45.29 cm^2, a deviator stress of 100 / 45.29 x 10 = 22.08 t/m^2 and
// p' = (10 + 32.08) / 2 + 5 = 26.04, above the 22 of its failure. With specimen 2's ring constant typed 0.5 the
// failure line goes through the failure readings (22, 12), (42, 22) and (62, 32): a' = 1.00,
// alpha' = 26.57, c' = 1.15, phi' = 30.00, the line the Mohr circles of radius 12, 22 and 32 touch.
TEST_F(TriaxialFormTest, TheFailureLineGoesThroughTheFailureReadingsWhenPRisesAfterTheFailure)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("D"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path, true));
    open(path);
    changeSecondRingConstant();
    click("cmdcalculate");
    gv::ReadingsGrid *g = grid("MSHData1");
    ASSERT_EQ(g->rows(), 3);
    EXPECT_EQ(g->textMatrix(2, gv::kColDeviator), QStringLiteral("22.08"));
    EXPECT_EQ(g->textMatrix(2, gv::kColP), QStringLiteral("26.04"));
    click("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    showPage(3);
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("24"));
    EXPECT_EQ(box("txtS1")->text(), QStringLiteral("12.5"));
    showPage(4);
    const char *names[] = {"txta", "txtAffa", "txtc", "txtFee"};
    const char *values[] = {"1.00", "26.57", "1.15", "30.00"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box(names[i])->text(), QString::fromLatin1(values[i])) << names[i];
}

// The words of a PDF page in the order pdftotext lays them out.
// Specimen 2's ring constant changed from 0.35 to 0.5 with the preview open after Calculate and Graphic: the
// preview's "Print" prints what the inputs shown give, on specimen 2's sheet and on the summary page alike. Its load
// is 387.2 x 0.5 = 193.6 kg, its deviator stress 193.6 / 44 x 10 = 44 t/m^2 (it was 135.52 kg, 30.8 t/m^2). With
// 24 and 64 t/m^2 for the others, p' = 22, 42, 62 and q' = 12, 22, 32 lie on q' = 1 + 0.5 p': a' = 1.00,
// alpha' = atan 0.5 = 26.57, phi' = asin 0.5 = 30.00, c' = 1 / cos 30 = 1.15.
TEST_F(TriaxialFormTest, ThePreviewsPrintAfterAChangedRingConstantPrintsWhatTheInputsGive)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("W"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path));
    open(path);
    click("cmdcalculate");
    click("cmdCal");
    gv::handClickShown(find<QWidget>("cmdPreprint"));
    QPointer<gv::PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    changeSecondRingConstant();

    const QString pdf = QFileInfo(path).path() + QStringLiteral("/TRIAXIAL_W.pdf");
    gv::printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf); // the report goes to its PDF

    // Specimen 2's reading: deformation, strain, area, load reading, load, deviator, sigma3, sigma1, ratio, p', q'.
    const QString sheet = gv::pdfWords(pdf, 2).join(u' ');
    EXPECT_TRUE(sheet.contains(QStringLiteral("1000 12.50 44.00 387.2 193.60 44.00 20.00 64.00 3.20 42.00 22.00")))
        << sheet.toStdString();
    const QString summary = gv::pdfWords(pdf, 4).join(u' ');
    for (const char *line :
         {"Maximum Deviator Stress t/m^2 24 44 64", "a' = 1.00 t/m^2 = 26.57 Degree", "c' = 1.15 t/m^2 = 30.00 Degree"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(line))) << line << " not in: " << summary.toStdString();
    delete preview;
}

// The texts standing on the line of the first recorded `text` of a surface, left to right, joined by blanks.
QString rowOf(const gv::RecordingSurface &s, const QString &text)
{
    const auto anchor = gv::reporttest::findText(s, text);
    if (!anchor)
        return QString();
    std::vector<gv::RecordedItem> row;
    for (const gv::RecordedItem &t : s.texts())
        if (t.page == anchor->page && std::abs(t.baseline.y() - anchor->baseline.y()) < 1)
            row.push_back(t);
    std::sort(row.begin(), row.end(), [](const auto &a, const auto &b) { return a.p1.x() < b.p1.x(); });
    QStringList words;
    for (const gv::RecordedItem &t : row)
        words << t.text.trimmed();
    return words.join(u' ');
}

// Specimen 1's first reading, the test's start, on the worked project after Calculate: deformation 0, strain 0.00 %,
// the whole area of 38.50 cm^2, no load, sigma3 = sigma1 = the cell pressure of 10 t/m^2, a ratio of 1.00,
// p' = 10.00 and q' = 0.00. It heads the table of specimen 1's sheet in the preview and in the printed report.
TEST_F(TriaxialFormTest, TheFirstReadingIsPreviewedAndPrinted)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("R0"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path));
    open(path);
    click("cmdcalculate");
    gv::handClickShown(find<QWidget>("cmdPreprint"));
    QPointer<gv::PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString first = QStringLiteral("0 0.00 38.50 0 0.000 0.00 10.00 10.00 1.00 10.00 0.00 0 0");

    gv::RecordingSurface sheet;
    gv::triaxialPreviewPages([this] { return form.reportData(); }).first()(sheet, gv::PageBrand{});
    EXPECT_EQ(rowOf(sheet, QStringLiteral("38.50")), first);

    const QString pdf = QFileInfo(path).path() + QStringLiteral("/TRIAXIAL_R0.pdf");
    gv::printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf);
    const QString printed = gv::pdfWords(pdf, 1).join(u' ');
    EXPECT_TRUE(printed.contains(first)) << printed.toStdString();
    delete preview;
}

// A loaded project shows what its readings give; after specimen 2's ring constant changed from 0.35 to 0.5, the
// summary and Mohr pages brought forward show the results the inputs give (worked by hand above).
TEST_F(TriaxialFormTest, TheResultPagesBroughtForwardShowWhatTheInputsGive)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("P"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path));
    open(path);
    changeSecondRingConstant();
    auto *tabs = find<QTabWidget>("SSTData");

    gv::clickTab(tabs, 3);
    ASSERT_EQ(tabs->currentIndex(), 3);
    const char *deviators[3] = {"24", "44", "64"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(box(QStringLiteral("txtM%1").arg(j + 1).toLatin1().constData())->text(),
                  QString::fromLatin1(deviators[j]));
        EXPECT_EQ(box(QStringLiteral("txtS%1").arg(j + 1).toLatin1().constData())->text(), QStringLiteral("12.5"));
    }
    gv::clickTab(tabs, 4);
    EXPECT_EQ(box("txta")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(box("txtAffa")->text(), QStringLiteral("26.57"));
    EXPECT_EQ(box("txtc")->text(), QStringLiteral("1.15"));
    EXPECT_EQ(box("txtFee")->text(), QStringLiteral("30.00"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A load reading of the fixture's specimen 1 (deformation 20 x 0.01 mm, reading 3, load reading 2) stored with Enter
// shows its row and the summary worked out from it at once, before any button, and says nothing while typing. By
// hand: strain 0.2 / 76 = 0.26 %, corrected area 3.8 x 3.8 x 22/7 / 4 / (1 - 0.0026) = 11.38 cm^2, horizontal
// pressure 10.00. Typed 500: load 500 x 0.35 = 175.000 kg, deviator stress 175 / 11.38 x 10 = 153.78, vertical
// 163.78, ratio 16.38, p' = (10 + 163.78) / 2 - 0.04 = 86.85, q' = 76.89. Standing 500 and 125 times its neighbours'
// 1 and 4, it gives no failure: specimen 1's stays reading 57's, 59 x 0.35 = 20.65 kg on 3.8 x 3.8 x 22/7 / 4 /
// (1 - 0.0737) = 12.25 cm^2, 16.86 at 7.37 %. Cleared: nothing is worked from a load reading no longer there.
TEST_F(TriaxialFormTest, AStoredLoadReadingShowsItsRowAndTheSummaryAtOnce)
{
    struct Case {
        const char *name;
        QString typed; // empty: the cell's text deleted
        const char *load, *deviator, *vertical, *ratio, *p, *q, *maxDeviator, *strainAtFailure;
    } cases[] = {
        {"500", QStringLiteral("500"), "175.000", "153.78", "163.78", "16.38", "86.85", "76.89", "16.86", "7.37"},
        {"cleared", QString(), "", "", "", "", "", "", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"),
                                                     QStringLiteral("Row") + QString::fromLatin1(c.name));
        ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
        open(path);
        // The summary was looked at before the change: its results stand on the readings as loaded.
        showPage(3);
        ASSERT_FALSE(box("txtM1")->text().isEmpty());
        showPage(0);
        boxes.clear();
        const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, QStringLiteral("MSHData1"));
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(gv::reachCell(form, *entry, 2, gv::kColReading), QString());
        QLineEdit *editor = entry->editor->editor();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        key(editor, Qt::Key_Backspace);
        type(editor, c.typed);
        key(editor, Qt::Key_Return);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

        const gv::ReadingsGrid *g = grid("MSHData1");
        const std::pair<int, const char *> row[] = {{gv::kColStrain, "0.26"},
                                                    {gv::kColArea, "11.38"},
                                                    {gv::kColLoad, c.load},
                                                    {gv::kColDeviator, c.deviator},
                                                    {gv::kColHorizontal, "10.00"},
                                                    {gv::kColVertical, c.vertical},
                                                    {gv::kColRatio, c.ratio},
                                                    {gv::kColP, c.p},
                                                    {gv::kColQ, c.q}};
        for (const auto &[column, text] : row)
            EXPECT_EQ(g->textMatrix(2, column).trimmed(), QString::fromLatin1(text)) << "column " << column;
        if (c.maxDeviator) {
            EXPECT_EQ(box("txtM1")->text(), QString::fromLatin1(c.maxDeviator));
            EXPECT_EQ(box("txtS1")->text(), QString::fromLatin1(c.strainAtFailure));
        }
        // The summary and failure line shown are those "Graphic" works out from the inputs shown.
        const char *results[] = {"txtE1", "txtM1", "txtS1", "txta", "txtAffa", "txtc", "txtFee"};
        QStringList shown;
        for (const char *name : results)
            shown << box(name)->text();
        click("cmdCal");
        for (int i = 0; i < int(std::size(results)); ++i)
            EXPECT_EQ(box(results[i])->text(), shown[i]) << results[i];
    }
}

// The worked project with specimen 2's ring constant typed 0.5 for 0.35 and left with Tab, its summary looked at
// before: at once, its load 387.2 x 0.5 = 193.60 kg, its deviator stress 193.6 / 44 x 10 = 44.00 t/m^2 and vertical
// pressure 64.00, and the summary and failure line worked by hand above (44 at 12.5 %, a' = 1.00, alpha' = 26.57,
// c' = 1.15, phi' = 30.00) stand in their boxes without a page brought forward or a button pressed.
TEST_F(TriaxialFormTest, ARingConstantLeftShowsItsLoadsAndTheFailureLineAtOnce)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("K"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path));
    open(path);
    showPage(4);
    ASSERT_NE(box("txta")->text(), QStringLiteral("1.00"));
    boxes.clear();
    changeSecondRingConstant();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const gv::ReadingsGrid *g = grid("MSHData2");
    EXPECT_EQ(g->textMatrix(1, gv::kColLoad), QStringLiteral("193.60"));
    EXPECT_EQ(g->textMatrix(1, gv::kColDeviator), QStringLiteral("44.00"));
    EXPECT_EQ(g->textMatrix(1, gv::kColVertical), QStringLiteral("64.00"));
    EXPECT_EQ(box("txtM2")->text(), QStringLiteral("44"));
    EXPECT_EQ(box("txtS2")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(box("txta")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(box("txtAffa")->text(), QStringLiteral("26.57"));
    EXPECT_EQ(box("txtc")->text(), QStringLiteral("1.15"));
    EXPECT_EQ(box("txtFee")->text(), QStringLiteral("30.00"));
}

TEST_F(TriaxialFormTest, MissingRecentFileGivesAMessageAndAUsableForm)
{
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("FileRecent.txt")));
    EXPECT_EQ(find<QTabWidget>("SSTData")->currentIndex(), 5); // the file panel, to open another project
    click("cmdcalculate");                                     // still usable, nothing to compute
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, QStringLiteral("Can't update this file."));
}

TEST_F(TriaxialFormTest, TypeReadingsCalculateGraphicSaveAndReload)
{
    const QString path = makeProject(QStringLiteral("T1"), QStringLiteral("Dam O'Neil"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), QStringLiteral("การทดสอบแรงอัดสามแกน\nTriaxial Compression Test"));
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam O'Neil"));
    EXPECT_EQ(find<QDateEdit>("DTPDate")->date(), QDate(2026, 3, 7));
    EXPECT_EQ(box("txtType_1")->text(), QStringLiteral("   "));
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());

    // Specimen 1 of the hand-worked example: H 7.6, D 3.8, R 0.35, cell pressure 10, typed with the Enter walk.
    QLineEdit *first = box("txtType_1");
    first->setFocus();
    const char *values[9] = {"CU", "0.5", "0.35", "20", "18", "10", "3.8", "7.6", "0"};
    for (int i = 0; i < 9; ++i) {
        QLineEdit *current = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(current, nullptr);
        type(current, QString::fromLatin1(values[i]));
        key(current, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), first); // the walk comes back to the type box
    EXPECT_EQ(box("txtSamhei_1")->text(), QStringLiteral("7.6"));

    // Readings typed through the floating editor: deformation, load reading, volume, pore pressure.
    auto *grid = find<gv::ReadingsGrid>("MSHData1");
    click("cmdInput");
    QLineEdit *editor = box("txtData");
    ASSERT_TRUE(editor->isVisible());
    const char *readings[3][4] = {{"0", "0", "0", "0"}, {"50", "18", "0", "0.4"}, {"120", "29", "0", "0.9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            type(editor, QString::fromLatin1(readings[r][c]));
            key(editor, Qt::Key_Return);
            if (r < 2 || c < 3)
                key(editor, Qt::Key_Right); // the last cell of the last row appends a row
        }
    click("cmdStop");
    EXPECT_EQ(grid->rows(), 3);

    click("cmdcalculate");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    const char *expected[9] = {"0.66", "11.42", "6.300", "5.52", "10.00", "15.52", "1.55", "12.36", "2.76"};
    const int columns[9] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(grid->textMatrix(1, columns[i]), QString::fromLatin1(expected[i])) << columns[i];
    EXPECT_EQ(grid->textMatrix(2, 10), QStringLiteral("4.40"));

    click("cmdCal");
    EXPECT_TRUE(find<QPushButton>("cmdPreprint")->isEnabled());
    EXPECT_EQ(box("txtE1")->text(), QStringLiteral("10"));
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("8.8"));
    EXPECT_EQ(box("txtS1")->text(), QStringLiteral("1.58"));
    EXPECT_EQ(boxes.count(), 1);                              // one specimen cannot make a failure line: said once
    EXPECT_TRUE(find<gv::PictureBox>("picGraph")->drawing()); // the graph is drawn, not the empty frame

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    boxes.clear();
    form.Form_Load(); // everything comes back from the database; results and graphs as the readings give them
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam O'Neil"));
    EXPECT_EQ(box("txtCell_1")->text(), QStringLiteral("10"));
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("120"));
    EXPECT_EQ(grid->textMatrix(1, 5), QStringLiteral("5.52"));
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("8.8"));
    EXPECT_EQ(box("txtS1")->text(), QStringLiteral("1.58"));
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("cmdPreprint")->isEnabled());
    EXPECT_EQ(boxes.count(), 0); // what the results would tell waits for the buttons
    EXPECT_FALSE(form.hasChanges());
}

// Specimen 1 of the hand-worked example (H 7.6 cm, D 3.8 cm, R 0.35, cell pressure 10) with its third deformation
// typed 9500: 9500 x 0.01 / 76 x 100 = 125.00 % strain, where 11.35 / (1 - 1.25) gave an area of -45.38 cm^2 and a
// deviator stress of -2.24. Calculate names the reading and leaves its area and stresses blank; the failure is
// reading 2's: 5.52 t/m^2 at 0.66 %.
TEST_F(TriaxialFormTest, AStrainOfHundredPercentOrMoreIsNamedAndGetsNoAreaOrStress)
{
    const QString path = makeProject(QStringLiteral("T2"), QStringLiteral("Strain"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    QLineEdit *first = box("txtType_1");
    first->setFocus();
    const char *values[9] = {"CU", "0.5", "0.35", "20", "18", "10", "3.8", "7.6", "0"};
    for (const char *v : values) {
        QLineEdit *current = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(current, nullptr);
        type(current, QString::fromLatin1(v));
        key(current, Qt::Key_Return);
    }
    auto *grid = find<gv::ReadingsGrid>("MSHData1");
    click("cmdInput");
    QLineEdit *editor = box("txtData");
    const char *readings[3][4] = {{"0", "0", "0", "0"}, {"50", "18", "0", "0.4"}, {"9500", "29", "0", "0.9"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            type(editor, QString::fromLatin1(readings[r][c]));
            key(editor, Qt::Key_Return);
            if (r < 2 || c < 3)
                key(editor, Qt::Key_Right);
        }
    click("cmdStop");
    boxes.clear();
    click("cmdcalculate");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Specimen 1: reading 3 has a strain of 125.00 %, 100 % or more: its "
                                                "area and stresses are left blank and out of the graphs and failure. "
                                                "Check the Deform x 0.01 and Sample Height."));
    EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("125.00"));
    for (int col : {2, 5, 7, 8, 9, 10})
        EXPECT_EQ(grid->textMatrix(2, col).trimmed(), QString()) << col;
    EXPECT_EQ(grid->textMatrix(2, 4), QStringLiteral("10.150")); // the load stands: 29 x 0.35

    // Reading 2's 5.52 t/m^2 at 0.66 % is no failure: the readings end at reading 3, whose stress is not known.
    click("cmdCal");
    EXPECT_EQ(box("txtM1")->text(), QString());
    EXPECT_EQ(box("txtS1")->text(), QString());
}

// The worked project with specimen 1's second deformation typed 9500 for 1000 (a strain of 95 mm / 80 mm, 118.75 %):
// the summary page brought forward says so once; going back and forth between the pages (specimens 2 and 3 first shown
// among them) says it no more, until an input changes.
TEST_F(TriaxialFormTest, AResultPageWarningIsSaidOncePerChange)
{
    const QString path = gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("O"));
    ASSERT_TRUE(makeWorkedProject(gv::ProgramFolder(), path));
    open(path);
    gv::showWindow(&form);
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("9500"));
    click("cmdStop");
    boxes.clear();
    showPage(3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Specimen 1: reading 2 has a strain of 118.75 %")))
        << boxes.last().text.toStdString();
    for (const int page : {1, 3, 2, 4, 0, 3, 4})
        showPage(page);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    showPage(0);
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("9600"));
    click("cmdStop");
    showPage(4);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Specimen 1: reading 2 has a strain of 120.00 %")))
        << boxes.last().text.toStdString();
}

TEST_F(TriaxialFormTest, OpeningAnotherProjectLeavesNothingOfThePrevious)
{
    const QString a = makeProject(QStringLiteral("A"), QStringLiteral("Project A"));
    const QString b = makeProject(QStringLiteral("B"), QStringLiteral("Project B"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), a), QString());
    form.Form_Load();
    showPage(1);
    box("txtCell_2")->setText(QStringLiteral("99"));
    find<gv::ReadingsGrid>("MSHData2")->setTextMatrix(0, 0, QStringLiteral("5"));
    click("cmdcalculate");
    click("cmdCal");

    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), b), QString());
    form.Form_Load();
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Project B"));
    EXPECT_EQ(box("txtCell_2")->text(), QStringLiteral("   "));
    EXPECT_EQ(find<gv::ReadingsGrid>("MSHData2")->textMatrix(0, 0), QStringLiteral("   "));
    EXPECT_EQ(box("txtE2")->text(), QString());
    EXPECT_FALSE(find<QPushButton>("cmdPreprint")->isEnabled());
    EXPECT_EQ(form.projectPath(), b);
}

TEST_F(TriaxialFormTest, AMessageBoxLeavesTypingInTheCellEditorAndThePreviewGivesTheFocusToTheTypeBox)
{
    const QString path = makeProject(QStringLiteral("F"), QStringLiteral("Focus"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    click("cmdInput");
    QLineEdit *editor = box("txtData");
    ASSERT_EQ(QApplication::focusWidget(), editor);
    type(editor, QStringLiteral("12"));

    // A message box shown over the form and closed: the next keys still go to the cell editor.
    {
        QMessageBox message(QMessageBox::Information, QStringLiteral("Warning"), QStringLiteral("Shown"),
                            QMessageBox::Ok, &form);
        message.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        message.accept();
        form.activateWindow(); // what the window manager does when the box closes
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), editor);
    type(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(editor->text(), QStringLiteral("125"));
    EXPECT_EQ(box("txtType_1")->text(), QStringLiteral("   "));

    // Back from the preview window the Activate rule puts the focus into "Type of Test". The preview opens once
    // "Calculate" and "Graphic" have run.
    gv::handClickShown(find<QWidget>("cmdcalculate"));
    gv::handClickShown(find<QWidget>("cmdCal"));
    gv::handClickShown(find<QWidget>("cmdPreprint"));
    QPointer<gv::PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    QApplication::setActiveWindow(preview);
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), box("txtType_1"));
    delete preview;
}

TEST_F(TriaxialFormTest, WhateverIsTypedIntoANewProjectSaves)
{
    const QString path = makeProject(QStringLiteral("T2"), QStringLiteral("New"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // "Type of Test" holds the seeded blanks; the user clicks into it and types UU.
    QLineEdit *type1 = box("txtType_1");
    ASSERT_EQ(type1->text(), QStringLiteral("   "));
    box("txtStrain_1")->setFocus();
    QTest::mouseClick(type1, Qt::LeftButton);
    type(type1, QStringLiteral("UU"));
    EXPECT_EQ(type1->text(), QStringLiteral("UU"));
    // No box takes more than its column: three characters for the type, ten for the others.
    showPage(1);
    type(box("txtType_2"), QStringLiteral("CUXX"));
    type(box("txtRing_1"), QStringLiteral("0.123456789012"));
    EXPECT_EQ(box("txtType_2")->text(), QStringLiteral("CUX"));
    EXPECT_EQ(box("txtRing_1")->text(), QStringLiteral("0.12345678"));
    // Nor does the cell editor: its seeded cell gives way to the first key.
    click("cmdInput");
    QLineEdit *editor = box("txtData");
    type(editor, QStringLiteral("123456789012"));
    key(editor, Qt::Key_Return);
    EXPECT_EQ(find<gv::ReadingsGrid>("MSHData1")->textMatrix(0, 0), QStringLiteral("1234567890"));
    click("cmdStop");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    gv::Database db;
    ASSERT_TRUE(db.open(path));
    const auto data = db.query(QStringLiteral("SELECT data_type, data_ring FROM DATA ORDER BY rowid"));
    ASSERT_EQ(data->size(), 3);
    EXPECT_EQ(data->values[0], (QStringList{"UU", "0.12345678"}));
    EXPECT_EQ(data->values[1][0], QStringLiteral("CUX"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT data_deform FROM TEST1 ORDER BY rowid"))->values[0][0],
              QStringLiteral("1234567890"));
}

TEST_F(TriaxialFormTest, ReadingsNeverBlockTheSaveSilently)
{
    const QString path = makeProject(QStringLiteral("T3"), QStringLiteral("Readings"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    auto *grid = find<gv::ReadingsGrid>("MSHData1");
    grid->setRows(99);
    for (int r = 0; r < 99; ++r) {
        grid->setTextMatrix(r, 0, QString::number(r * 10));
        grid->setTextMatrix(r, 3, QString::number(r));
        grid->setTextMatrix(r, 12, QStringLiteral("0")); // a blank pore pressure would be named at every reading
    }
    const char *parameters[][2] = {
        {"txtSamhei_1", "7.6"}, {"txtSamdia_1", "3.8"}, {"txtCell_1", "10"}, {"txtRing_1", "3.5"}};
    for (const auto &p : parameters)
        box(p[0])->setText(QString::fromLatin1(p[1]));

    // The editor appends no 100th reading: its key " 100" would not fit data_no.
    click("cmdInput");
    grid->setCurrentCell(98, 12);
    key(box("txtData"), Qt::Key_Right);
    EXPECT_EQ(grid->rows(), 99);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("No more rows can be added: at most 99 rows of readings can be saved."));
    click("cmdStop");

    // A load of 500000 div x 3.5 kg/div is too wide to store: "Calculate" leaves that reading blank and says why.
    grid->setTextMatrix(4, 3, QStringLiteral("500000"));
    click("cmdcalculate");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Specimen 1: reading 5 gives a load of 1750000.000, too wide for its "
                                                "column of 10 characters: check the Load Reading and Ring "
                                                "Constant."));
    EXPECT_EQ(grid->textMatrix(4, 4), QString());
    EXPECT_EQ(grid->textMatrix(5, 4), QStringLiteral("17.500"));

    // A deformation cleared in the middle refuses the save, naming the page and the reading.
    grid->setTextMatrix(20, 0, QString());
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, QStringLiteral("Can't update this file."));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Reading 21 on \"Data Monitor(No.1)\" is empty but later rows are "
                                                "filled: fill in its \"Deform x 0.01 (mm)\" or clear the rows after "
                                                "it. Nothing was saved."));
    gv::Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '"))->values[0][0], "0");

    grid->setTextMatrix(20, 0, QStringLiteral("200"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '"))->values[0][0], "99");
}

// A load reading typed through the editor in the row after the last deformation has no reading to be kept by: the
// save refuses and names it, the file keeps what it held, and with its deformation typed it saves and loads back.
TEST_F(TriaxialFormTest, ALoadReadingTypedAfterTheLastDeformationIsRefusedAloudNotDropped)
{
    const QString path = makeProject(QStringLiteral("T5"), QStringLiteral("After"));
    open(path);
    const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, QStringLiteral("MSHData1"));
    ASSERT_NE(entry, nullptr);
    // "Input Data", then the keys: Enter stores the cell, Right goes to the next input cell, past the last one of a
    // reading to the next reading; the third reading gets only its load reading.
    click("cmdInput");
    QLineEdit *editor = box("txtData");
    for (const char *typed : {"0", "0", "", "0", "50", "18", "", "0", "", "29"}) {
        type(editor, QString::fromLatin1(typed));
        key(editor, Qt::Key_Return);
        key(editor, Qt::Key_Right);
    }
    click("cmdStop");
    const auto *grid = find<gv::ReadingsGrid>("MSHData1");
    ASSERT_EQ(grid->textMatrix(1, gv::kColDeform), QStringLiteral("50"));
    ASSERT_EQ(grid->textMatrix(2, gv::kColDeform).trimmed(), QString());
    ASSERT_EQ(grid->textMatrix(2, gv::kColReading), QStringLiteral("29"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_GT(boxes.count(), 0);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Reading 3 on \"Data Monitor(No.1)\" has ")) &&
                boxes.last().text.contains(QStringLiteral("but no \"Deform x 0.01 (mm)\"")) &&
                boxes.last().text.endsWith(QStringLiteral("Nothing was saved.")))
        << boxes.last().text.toStdString();
    gv::Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(db.query(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '"))->values[0][0], "0");

    ASSERT_EQ(gv::typeIntoCell(form, *entry, 2, gv::kColDeform, QStringLiteral("120")), QString());
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(grid->textMatrix(2, gv::kColDeform), QStringLiteral("120"));
    EXPECT_EQ(grid->textMatrix(2, gv::kColReading), QStringLiteral("29"));
}

// A value that is no number, typed after an earlier Calculate: one box names each, the results it fed are blanked
// on the form (and so in what the report reads), the rest is computed. The hand-worked example: H 7.6, D 3.8, R 0.35,
// sigma3 10; reading 2 (d 50, r 18, u 0.4) gives strain 0.66 %, load 6.300 kg; reading 3 (d 120, r 29) 10.150 kg.
TEST_F(TriaxialFormTest, CalculateNamesEveryInputThatIsNoNumberAndKeepsNoStaleResult)
{
    const QString path = makeProject(QStringLiteral("T4"), QStringLiteral("Strict"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    const char *parameters[][2] = {
        {"txtSamhei_1", "7.6"}, {"txtSamdia_1", "3.8"}, {"txtCell_1", "10"}, {"txtRing_1", "0.35"}};
    for (const auto &p : parameters)
        box(p[0])->setText(QString::fromLatin1(p[1]));
    auto *grid = find<gv::ReadingsGrid>("MSHData1");
    const char *readings[3][3] = {{"0", "0", "0"}, {"50", "18", "0.4"}, {"120", "29", "0.9"}};
    grid->setRows(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid->setTextMatrix(r, c == 0 ? 0 : c == 1 ? 3 : 12, QString::fromLatin1(readings[r][c]));
    click("cmdcalculate");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(grid->textMatrix(1, gv::kColLoad), QStringLiteral("6.300"));
    ASSERT_EQ(grid->textMatrix(2, gv::kColStrain), QStringLiteral("1.58"));

    grid->setTextMatrix(1, gv::kColReading, QStringLiteral("1,5"));
    grid->setTextMatrix(2, gv::kColDeform, QStringLiteral("1E309"));
    click("cmdcalculate");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("Specimen 1: Load Reading (div), reading 2 \"1,5\" is not a number.\n"
                             "Specimen 1: Deform x 0.01 (mm), reading 3 \"1E309\" is not a number."));
    for (int c : {gv::kColLoad, gv::kColDeviator, gv::kColVertical, gv::kColP})
        EXPECT_EQ(grid->textMatrix(1, c), QString()) << c;
    for (int c : {gv::kColStrain, gv::kColArea, gv::kColDeviator, gv::kColQ})
        EXPECT_EQ(grid->textMatrix(2, c), QString()) << c;
    EXPECT_EQ(grid->textMatrix(1, gv::kColStrain), QStringLiteral("0.66"));
    EXPECT_EQ(grid->textMatrix(2, gv::kColLoad), QStringLiteral("10.150"));
    const gv::TriaxialReportData report = form.reportData();
    EXPECT_EQ(report.readings[0].cell(1, gv::kColLoad), QString());
    EXPECT_EQ(report.readings[0].cell(2, gv::kColStrain), QString());
}

// Specimen pages 2 and 3 are built when first shown: until then what was loaded, computed and saved is
// what those pages hold, and once shown they show it.
TEST_F(TriaxialFormTest, SpecimenPagesNotYetShownKeepTheirDataThroughCalculateSaveAndReload)
{
    const QString path = makeProject(QStringLiteral("L"), QStringLiteral("Lazy"));
    {
        gv::Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(gv::EnsureTriaxialTables(db));
        // Specimen 2: H 7.6, D 3.8 (area 11.341 cm2), ring 0.35; a reading of 0.50 mm deformation and 100 div.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE DATA SET data_type = 'CU', data_ring = '0.35', data_samdia = '3.8', "
                                           "data_samhei = '7.6', data_cell = '10' WHERE rowid = 2")));
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE TEST2 SET data_deform = '50', data_reading = '100' WHERE rowid = 1")));
    }
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), path), QString());
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<gv::ReadingsGrid>("MSHData2"), nullptr); // not built at start

    // A save before page 2 was ever shown keeps specimen 2 as it was.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    {
        gv::Database db;
        ASSERT_TRUE(db.open(path));
        EXPECT_EQ(db.query(QStringLiteral("SELECT data_type, data_samhei FROM DATA WHERE rowid = 2"))->values[0],
                  (QStringList{"CU", "7.6"}));
        EXPECT_EQ(db.query(QStringLiteral("SELECT data_deform, data_reading FROM TEST2 WHERE rowid = 1"))->values[0],
                  (QStringList{"50", "100"}));
    }

    // Calculate reaches the unshown page: strain 0.50 mm / 76 mm = 0.66 %, load 100 x 0.35 = 35 kg.
    click("cmdcalculate");
    showPage(1);
    auto *grid = find<gv::ReadingsGrid>("MSHData2");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(box("txtType_2")->isVisible());
    EXPECT_EQ(box("txtType_2")->text(), QStringLiteral("CU"));
    EXPECT_EQ(grid->textMatrix(0, 0), QStringLiteral("50"));
    EXPECT_EQ(grid->textMatrix(0, gv::kColStrain), QStringLiteral("0.66"));
    EXPECT_EQ(gv::Val(grid->textMatrix(0, gv::kColLoad)), 35);

    // Another project loaded while page 3 was never shown: page 3 shows the new project's seeds when opened.
    const QString other = makeProject(QStringLiteral("M"), QStringLiteral("Other"));
    ASSERT_EQ(gv::writeRecentProject(gv::ProgramFolder(), other), QString());
    form.Form_Load();
    EXPECT_EQ(grid->textMatrix(0, 0), QStringLiteral("   "));
    showPage(2);
    EXPECT_EQ(box("txtType_3")->text(), QStringLiteral("   "));
    EXPECT_EQ(find<gv::ReadingsGrid>("MSHData3")->textMatrix(0, 0), QStringLiteral("   "));
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Two CU specimens of H 7.6 cm and D 3.8 cm (A0 = pi x 3.8^2 / 4 = 11.341 cm^2), ring constant 0.35 kg/div:
// specimen 1 at a cell pressure of 10 t/m^2, readings (deform, load, pore pressure) 0/0/0, 50/18/0.4, 120/29/0.9;
// specimen 2 at 20, 0/0/0, 50/30/1, 120/50/2. Reading 2 of specimen 1: strain 0.50 / 76 = 0.66 %, area
// 11.341 / (1 - 0.00658) = 11.42, load 6.300 kg, deviator 6.3 / 11.416 x 10 = 5.52, vertical 15.52, ratio 1.55,
// p' = (15.52 + 10) / 2 - 0.4 = 12.36, q' = 2.76. Failure at reading 3: strain 1.20 / 76 = 1.58 %, area 11.523,
// specimen 1 10.15 kg, deviator 8.81, p' = 10 + 4.404 - 0.9 = 13.50, q' 4.40; specimen 2 17.5 kg, deviator 15.19,
// p' = 20 + 7.593 - 2 = 25.59, q' 7.59. The line through both: tan a' = 3.19 / 12.09 = 0.2638 (a' 14.78 degrees),
// a' = 4.40 - 13.50 x 0.2638 = 0.84, phi' = asin 0.2638 = 15.30 degrees, c' = 0.84 / cos 15.30 = 0.87.
TEST_F(TriaxialFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto number = [](const QString &text) { return gv::Val(text); };

    // Entering a test, 1: on each page Enter moves through the nine boxes in the page's order and back to the first;
    // 3: the blanks of the new project give way to the first character typed.
    const char *const names[9] = {"txtType", "txtStrain", "txtRing",   "txtInwc", "txtFiwc",
                                  "txtCell", "txtSamdia", "txtSamhei", "txtInvol"};
    const char *const parameters[2][9] = {{"CU", "0.5", "0.35", "20", "18", "10", "3.8", "7.6", "0"},
                                          {"CU", "0.5", "0.35", "21", "19", "20", "3.8", "7.6", "0"}};
    const auto named = [](const char *name, int specimen) {
        return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(specimen);
    };
    for (int j = 0; j < 2; ++j) {
        showPage(j);
        QLineEdit *first = find<QLineEdit>(named(names[0], j + 1).toLatin1().constData());
        handClick(first);
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(focused(), find<QLineEdit>(named(names[i], j + 1).toLatin1().constData())) << i;
            type(focused(), QString::fromLatin1(parameters[j][i]));
            key(focused(), Qt::Key_Return);
        }
        EXPECT_EQ(focused(), first);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(find<QLineEdit>(named(names[i], j + 1).toLatin1().constData())->text(),
                      QString::fromLatin1(parameters[j][i]));
    }

    // 2: "Input Data" floats the box over the current cell; Enter stores, the arrows move between the four typed
    // columns, Right at the last cell of the last row adds a row.
    const char *const readings[2][3][4] = {{{"0", "0", "0", "0"}, {"50", "18", "0", "0.4"}, {"120", "29", "0", "0"}},
                                           {{"0", "0", "0", "0"}, {"50", "30", "0", "1"}, {"120", "50", "0", "2"}}};
    const int inputColumns[4] = {gv::kColDeform, gv::kColReading, gv::kColVolume, gv::kColPorePressure};
    for (int j = 0; j < 2; ++j) {
        showPage(j);
        const QByteArray suffix = j == 0 ? QByteArray() : QByteArray::number(j);
        handPress(QByteArray("cmdInput" + suffix).constData());
        QLineEdit *e = box(QByteArray("txtData" + suffix).constData());
        gv::ReadingsGrid *g = grid(QByteArray("MSHData" + QByteArray::number(j + 1)).constData());
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(e->geometry(), g->cellGeometry(0, 0).translated(-g->viewport()->pos()));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(cellOf(g), QPoint(r, inputColumns[c])) << j << r << c;
                enter(e, QString::fromLatin1(readings[j][r][c]));
                if (r < 2 || c < 3)
                    key(e, Qt::Key_Right);
            }
        EXPECT_EQ(g->rows(), 3);
        handPress(QByteArray("cmdStop" + suffix).constData());
    }

    showPage(0);
    gv::ReadingsGrid *g = grid("MSHData1");
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    // 5: Ctrl+Home and Ctrl+End store what was typed and go to the first and the last cell to fill.
    type(e, QStringLiteral("0"));
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(2, gv::kColPorePressure));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(0, gv::kColDeform));
    // 2: Esc drops what was typed, the arrows store as Tab does; 3: the box arriving selects the cell's whole text.
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Right);
    EXPECT_EQ(e->selectedText(), QStringLiteral("18"));
    type(e, QStringLiteral("77"));
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Left);
    EXPECT_EQ(g->textMatrix(1, gv::kColReading), QStringLiteral("18"));
    EXPECT_EQ(cellOf(g), QPoint(1, gv::kColDeform));
    // 4: Tab stores and moves on, Shift+Tab stores and moves back.
    type(e, QStringLiteral("51"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(1, gv::kColDeform), QStringLiteral("51"));
    EXPECT_EQ(cellOf(g), QPoint(1, gv::kColReading));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(cellOf(g), QPoint(1, gv::kColDeform));
    type(e, QStringLiteral("50"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->textMatrix(1, gv::kColDeform), QStringLiteral("50"));
    EXPECT_EQ(cellOf(g), QPoint(0, gv::kColPorePressure));
    // 3: Home puts the cursor inside the text; 4: Esc gives the cell its stored text back, Esc again ends the entry
    // and the focus goes on to a button.
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Home);
    type(e, QStringLiteral("1"));
    EXPECT_EQ(e->text(), QStringLiteral("10.4"));
    key(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), QStringLiteral("0.4"));
    // A double-click selects the whole value.
    QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
    EXPECT_EQ(e->selectedText(), QStringLiteral("0.4"));
    // 7: a character past the 10 a cell keeps is refused with a note naming it; the text already there stays whole.
    key(e, Qt::Key_End);
    type(e, QStringLiteral("00000000"));
    EXPECT_EQ(e->text(), QStringLiteral("0.40000000"));
    EXPECT_EQ(gv::inputNote().toStdString(), "Excess Pore Press. (t/m^2): at most 10 characters");
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(g->textMatrix(1, gv::kColPorePressure), QStringLiteral("0.4"));
    EXPECT_TRUE(qobject_cast<QPushButton *>(focused())) << (focused() ? focused()->objectName().toStdString() : "");
    for (int tabs = 0; tabs < 6 && focused() != find<QWidget>("cmdcalculate"); ++tabs)
        key(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), find<QWidget>("cmdcalculate"));
    QLineEdit *height = box("txtSamhei_1");
    handClick(height);
    key(height, Qt::Key_End);
    type(height, QStringLiteral("0000000000"));
    EXPECT_EQ(height->text(), QStringLiteral("7.60000000"));
    EXPECT_EQ(gv::inputNote().toStdString(), "Sample Height (cm): at most 10 characters");
    typeIntoBox("txtSamhei_1", QStringLiteral("7.6"));

    // 10 and 9: "Stop" drops a value typed and not stored; "Calculate" stores it, then fills the shaded columns. The
    // last pore pressure, typed 0 above, becomes 0.9.
    handPress("cmdInput");
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    type(e, QStringLiteral("5"));
    click("cmdStop");
    EXPECT_EQ(g->textMatrix(2, gv::kColPorePressure), QStringLiteral("0"));
    handPress("cmdInput");
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    type(e, QStringLiteral("0.9"));
    boxes.clear();
    click("cmdcalculate");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(2, gv::kColPorePressure), QStringLiteral("0.9"));
    // What is computed: reading 2 of specimen 1, by hand above.
    const struct {
        int col;
        double value;
    } computed[] = {{gv::kColStrain, 0.66},   {gv::kColArea, 11.42},    {gv::kColLoad, 6.3},
                    {gv::kColDeviator, 5.52}, {gv::kColHorizontal, 10}, {gv::kColVertical, 15.52},
                    {gv::kColRatio, 1.55},    {gv::kColP, 12.36},       {gv::kColQ, 2.76}};
    for (const auto &c : computed)
        EXPECT_NEAR(number(g->textMatrix(1, c.col)), c.value, 0.006) << c.col;
    click("cmdStop");

    // Results: "Graphic" gives each specimen's confining pressure, maximum deviator stress and strain at failure, and
    // the failure line through the two specimens; specimen 3 without readings has blank boxes and is left out.
    boxes.clear();
    click("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QTabWidget>("SSTData")->currentIndex(), 0);
    const struct {
        const char *box;
        double value;
    } results[] = {{"txtE1", 10},   {"txtM1", 8.81}, {"txtS1", 1.58},    {"txtE2", 20},  {"txtM2", 15.19},
                   {"txtS2", 1.58}, {"txta", 0.84},  {"txtAffa", 14.78}, {"txtc", 0.87}, {"txtFee", 15.30}};
    for (const auto &r : results)
        EXPECT_NEAR(number(box(r.box)->text()), r.value, 0.011) << r.box << " " << box(r.box)->text().toStdString();
    for (const char *blank : {"txtE3", "txtM3", "txtS3"})
        EXPECT_EQ(box(blank)->text(), QString()) << blank;
    // 4: a box the program works out takes no typing.
    showPage(3);
    handClick(box("txtM1"));
    type(box("txtM1"), QStringLiteral("5"));
    EXPECT_NEAR(number(box("txtM1")->text()), 8.81, 0.011);

    // What is computed: a value blank, not a number or not possible is named with its specimen and reading, what
    // needs it is blank and the rest computed; a ring constant refused leaves specimen 2 out of the failure line.
    const struct {
        const char *input; // the grid's editor or a box of specimen 2
        int row, col;
        const char *wrong, *right, *said;
        int blankCol, keptCol;
        bool outOfLine;
    } faults[] = {
        {"txtData1", 1, gv::kColReading, "1,5", "30",
         "Specimen 2: Load Reading (div), reading 2 \"1,5\" is not a number.", gv::kColLoad, gv::kColStrain, false},
        {"txtData1", 1, gv::kColDeform, "9500", "50", "Specimen 2: reading 2 has a strain of 125.00 %, 100 % or more",
         gv::kColArea, gv::kColLoad, false},
        {"txtRing_2", 1, -1, "0", "0.35", "Ring Constant (kg/div.)", gv::kColLoad, gv::kColStrain, true},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.said);
        const auto typeIt = [&](const char *value) {
            showPage(1);
            if (f.col >= 0) {
                typeInto("cmdInput1", "txtData1", f.row,
                         int(std::find(inputColumns, inputColumns + 4, f.col) - inputColumns),
                         QString::fromLatin1(value));
                click("cmdStop1");
            } else {
                typeIntoBox(f.input, QString::fromLatin1(value));
            }
        };
        typeIt(f.wrong);
        boxes.clear();
        click("cmdcalculate");
        EXPECT_TRUE(lastSays(QString::fromUtf8(f.said))) << (boxes.count() ? boxes.last().text.toStdString() : "none");
        gv::ReadingsGrid *g2 = grid("MSHData2");
        EXPECT_EQ(g2->textMatrix(f.row, f.blankCol).trimmed(), QString());
        EXPECT_NE(g2->textMatrix(f.row, f.keptCol).trimmed(), QString());
        boxes.clear();
        click("cmdCal");
        // A fault at reading 2 leaves the failure at reading 3 as it was; a refused ring constant leaves specimen 2
        // out of the line, and one specimen makes none.
        EXPECT_EQ(box("txtc")->text().isEmpty(), f.outOfLine) << box("txtc")->text().toStdString();
        typeIt(f.right);
        boxes.clear();
        click("cmdcalculate");
        click("cmdCal");
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_NEAR(number(box("txtc")->text()), 0.87, 0.011);
    }

    // Results: "Summary" brought forward after an input changed works the results out and says what is wrong once;
    // back and forth with nothing changed it says no more.
    typeInto("cmdInput1", "txtData1", 2, 1, QStringLiteral("1,5"));
    click("cmdStop1");
    boxes.clear();
    for (int page : {3, 4, 3, 1, 4})
        showPage(page);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(lastSays(QStringLiteral("Specimen 2: Load Reading (div), reading 3 \"1,5\" is not a number.")))
        << boxes.last().text.toStdString();
    // Reading 3 without a load, the peak is reading 2's: 30 x 0.35 = 10.5 kg over 11.42 cm^2, 9.19 t/m^2.
    EXPECT_NEAR(number(box("txtM2")->text()), 9.19, 0.011);
    showPage(1);
    typeInto("cmdInput1", "txtData1", 2, 1, QStringLiteral("50"));
    click("cmdStop1");

    // Results: for a UU test a' and c' are half the maximum deviator stress of specimen 1, 8.81 / 2 = 4.40.
    showPage(0);
    typeIntoBox("txtType_1", QStringLiteral("UU"));
    click("cmdCal");
    EXPECT_NEAR(number(box("txta")->text()), 4.40, 0.006);
    EXPECT_NEAR(number(box("txtc")->text()), 4.40, 0.006);

    // 11: the disk button saves everything at once.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](const QString &sql) { return gv::firstValue(path, sql); };
    EXPECT_EQ(stored(QStringLiteral("SELECT data_type || '|' || data_cell || '|' || data_samhei FROM DATA ORDER BY "
                                    "rowid LIMIT 1")),
              "UU|10|7.6");
    EXPECT_EQ(stored(QStringLiteral("SELECT data_deform || '|' || data_reading || '|' || data_porepress FROM TEST2 "
                                    "ORDER BY rowid LIMIT 1 OFFSET 2")),
              "120|50|2");
    EXPECT_NEAR(number(stored(QStringLiteral("SELECT data_dstress FROM TEST1 ORDER BY rowid LIMIT 1 OFFSET 1"))), 5.52,
                0.006);

    // 8: a reading above the last whose deformation is blank lacks a value: Calculate names it.
    handPress("cmdInput");
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Backspace);
    key(e, Qt::Key_Return);
    click("cmdStop");
    ASSERT_EQ(g->textMatrix(1, gv::kColDeform), QString());
    boxes.clear();
    click("cmdcalculate");
    EXPECT_TRUE(lastSays(QStringLiteral("Deform x 0.01 (mm), reading 2")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("50"));
    click("cmdStop");

    // 12: leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtStrain_1", QStringLiteral("0.6"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace

// The fixture's specimen 1 (ring 0.35 kg/div, 3.8 cm by 7.6 cm, deformations 0, 10, 20 ..., load readings
// int(60 sin(r / 40)), pore pressures 0.02 r) with one value of reading 11 slipped: its load reading 1400 for 14
// between 13 and 16 (490 kg on 11.50 cm^2 gave a maximum deviator stress of about 426 t/m^2), its deformation 1000
// for 100 between 90 and 110, or its pore pressure 20 for 0.2 between 0.18 and 0.22. "Graphic" names the reading by
// its caption, and the failure stays the soil's: reading 57, the first load reading of 59, 20.65 kg on 11.3457 /
// (1 - 0.0737) = 12.25 cm^2, 16.86 t/m^2 at a strain of 7.37 %.
TEST_F(TriaxialFormTest, AReadingSlippedAgainstItsNeighboursIsNamedAndGivesNoFailure)
{
    const struct {
        int column;
        const char *was, *typed, *says;
    } cases[] = {
        {gv::kColReading, "14", "1400",
         "Specimen 1: Load Reading (div) at reading 11 (1400 at reading 11) stands ten "
         "times or more above or below both neighbours: it is left out of the failure"},
        {gv::kColDeform, "100", "1000",
         "Specimen 1: Deform x 0.01 (mm) at reading 11 (1000 at reading 11) does not "
         "rise past the deformation read before it: it is left out of the failure"},
        {gv::kColPorePressure, "0.2", "20",
         "Specimen 1: Excess Pore Press. (t/m^2) at reading 11 (20 at reading 11) stands ten times or more above or "
         "below both neighbours; check it."},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("JUMP%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(0);
        ASSERT_EQ(grid("MSHData1")->textMatrix(10, c.column), QString::fromLatin1(c.was));
        const gv::TestForm::EntryButtons *entry = gv::entryOfGrid(form, QStringLiteral("MSHData1"));
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(gv::typeIntoCell(form, *entry, 10, c.column, QString::fromLatin1(c.typed)), QString());
        boxes.clear();
        click("cmdCal"); // "Graphic"
        const QStringList lines = gv::messageLines(boxes);
        EXPECT_EQ(lines.filter(QString::fromLatin1(c.says)).size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_EQ(box("txtM1")->text(), QStringLiteral("16.86"));
        EXPECT_EQ(box("txtS1")->text(), QStringLiteral("7.37"));
    }
}

// The large fixture's specimen 1 (7.112 cm by 14.224 cm, water contents 38.65 % and 34.125 %, a back pressure of
// 250.75 t/m^2) with one box slipped, typed as the user types it; "Calculate" names it by its caption. By hand:
// 142.24 / 7.112 = 20.00 times as high as wide (a specimen is cut 2 to 2.5); 341.25 / 38.65 and 34.125 / 3.865 are
// both 8.83 (a specimen neither loses half of its water nor takes up half as much again); a ring of 0.0045 kg/div is
// more sensitive than any; 2507.5 t/m^2 is past the 1000 a cell holds.
TEST_F(TriaxialFormTest, ASlippedBoxIsNamedByItsCaption)
{
    const struct {
        const char *box, *typed, *says;
    } cases[] = {
        {"txtSamhei_1", "142.24",
         "Specimen 1: the Sample Height (cm) 142.24 is 20.00 times the Sample Diameter (cm) 7.112, beyond the 0.8 to "
         "3.0 a specimen is cut to"},
        {"txtFiwc_1", "341.25",
         "Specimen 1: the Final Water Content (%) 341.25 is 8.83 times the Initial Water Content"},
        {"txtInwc_1", "3.865",
         "Specimen 1: the Final Water Content (%) 34.125 is 8.83 times the Initial Water Content "
         "(%) 3.865"},
        {"txtRing_1", "0.0045275",
         "Specimen 1: the Ring Constant (kg/div.) 0.0045275 lies below the 0.01 kg/div of the most sensitive proving "
         "ring"},
        {"txtInvol_1", "2507.5",
         "Specimen 1: the Back Pressure (t/m^2) 2507.5 lies beyond the 0 to 1000 t/m^2 a triaxial cell holds"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        const QString path =
            gv::projectDatabasePath(dataDir.path(), QStringLiteral("TRIAXIAL_"), QStringLiteral("BOX%1").arg(++n));
        ASSERT_TRUE(gv::makeTriaxialLargeFixture(gv::ProgramFolder(), path));
        open(path);
        showPage(0);
        boxes.clear();
        click("cmdcalculate");
        ASSERT_EQ(gv::messageLines(boxes).filter(QStringLiteral("Specimen 1: the")).size(), 0);
        ASSERT_EQ(gv::typeIntoBox(box(c.box), QString::fromLatin1(c.typed)), QString());
        boxes.clear();
        click("cmdcalculate");
        const QStringList lines = gv::messageLines(boxes);
        EXPECT_EQ(lines.filter(QString::fromLatin1(c.says)).size(), 1) << lines.join(u'\n').toStdString();
    }
}
