// The probing report: page 2 painted on an image with the log under its header strip, printed and previewed, the
// form's scroll position left out, and the printed PDF read back with pdftotext.
#include "programs/zobrintal/report.h"

#include "frame/graphs/logpicture.h"
#include "frame/pages/reporttesting.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/typingtesting.h"
#include "programs/zobrintal/form.h"
#include "programs/zobrintal/probinglog.h"
#include "programs/zobrintal/tables.h"

#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

TextTable probing(const QList<int> &counts)
{
    TextTable t(30, 2);
    for (int r = 0; r < 30; ++r) {
        t.setCell(r, kProbingCountCol, r < counts.size() ? QString::number(counts[r]) : QString());
        t.setCell(r, kProbingSoilCol, r < 2 ? QStringLiteral("Silty clay, soft") : QStringLiteral("Sand, loose"));
    }
    return t;
}

ProbingReportData report(const QList<int> &counts)
{
    ProbingReportData d;
    SoilGeneralData g;
    g.project = QStringLiteral("Road");
    d.frame = probingPageFrame(QStringLiteral("Database File is /tmp/ZOBRINTAL_R.mdb"), g);
    d.log = probing(counts);
    return d;
}

bool reddish(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

// The red profile of layer 0 (count 20) where the page puts it: x 1300 + 4600 + 20 x 44.15, y inside the layer.
TEST(ProbingReport, LogPageOnAnImagePrintedAndPreviewed)
{
    const ProbingReportData d = report({20, 20, 20});
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        const PageMetrics a4 = a4PageMetrics();
        QImage image(int(a4.width / 15), int(a4.height / 15), QImage::Format_RGB32);
        image.fill(Qt::white);
        PainterSurface s(&image);
        RecordingSurface r;
        DrawProbingLogPage(s, d, PageBrand(), preview);
        DrawProbingLogPage(r, d, PageBrand(), preview);
        const double logTop = preview ? 4045 : 4085;
        const int x = int((1300 + 4600 + 20 * 44.15) / 15);
        bool red = false;
        for (int dx = -1; dx <= 1; ++dx)
            red = red || reddish(image.pixel(x + dx, int((logTop + 125) / 15)));
        EXPECT_TRUE(red);
        // Nothing red above the log's top.
        EXPECT_FALSE(reddish(image.pixel(x, int((logTop - 100) / 15))));
        // The header's "Soil Description" lies in the strip at (1300, 3500); the log's frame starts at its top.
        const auto title = findText(r, QStringLiteral("Soil Description"));
        ASSERT_TRUE(title.has_value());
        EXPECT_GT(title->p1.y(), 3500);
        EXPECT_LT(title->p1.y(), 3500 + 615);
        bool frame = false;
        for (const RecordedItem &l : r.rects())
            frame = frame || (std::abs(l.p1.x() - 1310) < 0.01 && std::abs(l.p1.y() - logTop) < 0.01);
        EXPECT_TRUE(frame);
        // The preview shows its own number; on paper the page is the printer's current one (here the first).
        EXPECT_EQ(countText(r, pageText(preview ? 2 : 1), 0), 1);
    }
}

TEST(ProbingReport, PrintedPdfHoldsBothPages)
{
    ReportProject f(QStringLiteral("ZOBRINTAL_pdf.mdb"));
    ProbingReportData d = report({10, 20, 3});
    d.results = TextTable(30, 5);
    const char *rows[3][5] = {{"0.20", "10", "10", "21.03", "10.29"},
                              {"0.40", "20", "17", "34.47", "21.49"},
                              {"0.60", "3", "3", "7.59", "-"}};
    for (int r = 0; r < 30; ++r)
        d.results.setCell(r, 0, QString::number((r + 1) * 0.2, 'f', 2));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            d.results.setCell(r, c, QString::fromLatin1(rows[r][c]));
    d.clay = QStringLiteral("8.41");
    d.sand = QStringLiteral("4.24");
    ASSERT_TRUE(PrintProbingReport(nullptr, d, f.project, f.path, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("ZOBRINTAL_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString one = pdfPageText(pdf, 1, true).simplified(), two = pdfPageText(pdf, 2, true).simplified();
    for (const char *text : {"21.03", "34.47", "7.59", "10.29", "21.49", "17", "8.41", "t/m^2", "Page : 1"})
        EXPECT_TRUE(one.contains(QString::fromLatin1(text))) << text;
    for (const char *text :
         {"Page : 2", "Zobrintal Penetration Test", "Soil Description", "Silty clay, soft", "Sand, loose", "6.00"})
        EXPECT_TRUE(two.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(two.contains(QStringLiteral("Project Name")));
}

class ProbingReportFormTest : public ProgramFormTest<ZobrintalForm> {
protected:
    ProbingReportFormTest() : ProgramFormTest(QStringLiteral("ZOBRINTAL_")) {}
};

TEST_F(ProbingReportFormTest, ScrollingTheFormsLogMovesNothingOnThePage)
{
    open(makeProject(QStringLiteral("R1"), QStringLiteral("Quay")));
    form.dataGrid()->setTextMatrix(0, 2, QStringLiteral("12"));
    form.DrawPenetrationLog();
    RecordingSurface still;
    DrawProbingLogPage(still, form.reportData(), PageBrand(), false);
    form.logPicture()->scrollBar()->setValue(2000);
    ASSERT_EQ(form.logPicture()->scrollBar()->value(), 2000);
    RecordingSurface scrolled;
    DrawProbingLogPage(scrolled, form.reportData(), PageBrand(), false);
    const auto a = findText(still, QStringLiteral("0.20")), b = findText(scrolled, QStringLiteral("0.20"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->p1, b->p1);
    EXPECT_NEAR(a->p1.y(), 4085 + 250 - RecordingSurface::picture(10, 10).textHeight(QStringLiteral("0.2")), 0.01);
}

// The first layer's count typed 123456.789 through the editor, then "Graphic" and "Print Preview": on the log page
// (the log placed 1300 twips in) the count stands whole between its column's rules at 5100 and 5900, at 7 point or
// more, crossed by no rule.
TEST_F(ProbingReportFormTest, ACountTooWideForItsColumnPrintsSmallerBetweenItsRules)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Wide"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    open(path);
    // The grid's third column holds the blows per 20 cm.
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 0, 2, QStringLiteral("123456.789")).toStdString(), "");
    handClickShown(find<QPushButton>("cmdCal"));
    handClickShown(find<QPushButton>("cmdPreprint"));
    closeOtherWindows(&form);
    RecordingSurface page;
    probingPreviewPages([this] { return form.reportData(); }).value(1)(page, PageBrand());
    const RecordedItem count = textItem(page, QStringLiteral("123456.789"));
    EXPECT_GE(count.box.left(), 5100);
    EXPECT_LE(count.box.right(), 5900);
    EXPECT_GE(count.pointSize, 7);
    const PageMetrics a4 = a4PageMetrics();
    for (const QString &f : lintPage(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight)))
        EXPECT_FALSE(f.contains(QStringLiteral("123456.789"))) << f.toStdString();
}

// The first layer's description typed apart from the second's through the editor, a stretch of one layer under
// the header strip, then "Calculate" and "Print Preview": on the log page, previewed and printed, the description
// stands below the strip (which ends at 3500 + 615 twips) and above the layer's boundary, crossed by nothing.
TEST_F(ProbingReportFormTest, AOneLayerStretchAtTheTopKeepsItsDescriptionBelowTheHeaderStrip)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Top"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    open(path);
    const QString text = QStringLiteral("Fill, silty sand with brick fragments,");
    // The grid's fourth column holds the soil description.
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 0, 3, text).toStdString(), "");
    handClickShown(find<QPushButton>("cmdCal"));
    handClickShown(find<QPushButton>("cmdPreprint"));
    closeOtherWindows(&form);
    const PageMetrics a4 = a4PageMetrics();
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        RecordingSurface page;
        DrawProbingLogPage(page, form.reportData(), PageBrand(), preview);
        const RecordedItem shown = textItem(page, text);
        EXPECT_GE(shown.box.top(), 3500 + 615);
        EXPECT_LE(shown.box.bottom(), (preview ? 3430 : 3470) + 615 + 250);
        for (const QString &f : lintPage(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight)))
            EXPECT_FALSE(f.contains(text)) << f.toStdString();
    }
}

// The red strokes of a drawn log: their span across and the points where three of them end (an arrow's tip).
struct RedStrokes {
    double left = 1e300, right = -1e300;
    QList<QPointF> tips;
};

RedStrokes redStrokes(const RecordingSurface &s)
{
    RedStrokes r;
    QList<QPointF> ends;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(255, 0, 0))
            for (const QPointF &p : {l.p1, l.p2}) {
                r.left = std::min(r.left, p.x());
                r.right = std::max(r.right, p.x());
                ends << p;
            }
    for (const QPointF &p : ends)
        if (!r.tips.contains(p) && ends.count(p) >= 3)
            r.tips << p;
    return r;
}

// The count of the layer 1.20 - 1.40 m typed 200 for 12 through the editor, then "Graphic": the one box names it
// once, and bringing the log and results pages forward again, "Print Preview" and its second page say nothing more.
// On the form's log, on the preview's page and on the printed pages the profile keeps within the blow scale (4415
// twips across, 0 to 100 blows), that layer at its right edge with an arrow whose tip stands 80 twips inside it.
TEST_F(ProbingReportFormTest, ACountBeyondTheScaleIsNamedOnceAndDrawnAtTheEdgeWithAnArrow)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Edge"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 6, 2, QStringLiteral("200")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Blows per 20 cm, layer 1.20 - 1.40 m: 200 is beyond the log's scale of 0 to 100 "
                                 "blows and is drawn at its edge with an arrow. Its results are left out of the "
                                 "averages.");
    auto *tabs = find<QTabWidget>("SSTData");
    for (const int page : {0, 1, 2, 1})
        clickTab(tabs, page);
    handClickShown(find<QPushButton>("cmdPreprint"));
    closeOtherWindows(&form);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();

    RecordingSurface screen = RecordingSurface::picture(kProbingLogWidth, kProbingLogHeight);
    form.logPicture()->logBox()->drawing()(screen, QRectF(0, 0, kProbingLogWidth, kProbingLogHeight));
    const RedStrokes onScreen = redStrokes(screen);
    EXPECT_LE(onScreen.right - onScreen.left, 4415.01);
    EXPECT_EQ(onScreen.tips, QList<QPointF>{QPointF(8935, 1625)});

    RecordingSurface previewed, printed;
    probingPreviewPages([this] { return form.reportData(); }).value(1)(previewed, PageBrand());
    DrawProbingReport(printed, form.reportData(), PageBrand());
    for (const RecordingSurface *page : {&previewed, &printed}) {
        const RedStrokes onPage = redStrokes(*page);
        EXPECT_LE(onPage.right - onPage.left, 4415.01);
        ASSERT_EQ(onPage.tips.size(), 1);
        EXPECT_NEAR(onPage.tips[0].x(), onPage.right - 80, 0.01);
    }
}

} // namespace
} // namespace gv
