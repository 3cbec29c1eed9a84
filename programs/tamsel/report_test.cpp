// The bearing ratio report: the three printed pages on the recorder (data sheet, results, penetration table with
// the graphs), page 3's readings running on to pages of their own, the previewed pages with their own page numbers
// and weights, the printed PDF read back with pdftotext, and the preview toolbar from the main form.
#include "programs/tamsel/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/textnum.h"
#include "programs/tamsel/form.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace gv {
namespace {

using namespace reporttest;

// A soaked test of three molds with `readings` penetration readings every 0.05 in, calculated and plotted.
TamselReportData workedReport(int readings = 5)
{
    TamselReportData d;
    SoilGeneralData g;
    g.project = QStringLiteral("Highway 12");
    d.frame = tamselPageFrame(QStringLiteral("Database File is /data/TAMSEL_a.mdb"), g);
    d.type = 1;
    d.k = QStringLiteral("2.5");
    d.h0 = QStringLiteral(" 11.64 ");
    d.weight = QStringLiteral("4.54");
    TamselGrids &t = d.grids;
    for (int c = 1; c <= 6; ++c) {
        t.water.setCell(1, c, QStringLiteral("C%1").arg(c));
        t.water.setCell(2, c, QStringLiteral("150"));
        t.water.setCell(3, c, QStringLiteral("130"));
        t.water.setCell(4, c, QStringLiteral("30"));
        t.compaction.setCell(1, c, QStringLiteral("M%1").arg((c - 1) % 3 + 1));
        t.compaction.setCell(2, c, QStringLiteral("56/5"));
        t.compaction.setCell(3, c, QStringLiteral("2000"));
        t.compaction.setCell(4, c, QString::number(8400 - 200 * ((c - 1) % 3)));
        t.compaction.setCell(5, c, QStringLiteral("4000"));
    }
    t.swell.setCell(3, 0, QStringLiteral("01/12/2026"));
    t.swell.setCell(3, 3, QStringLiteral("0.50"));
    t.swell.setCell(4, 0, QStringLiteral("05/12/2026"));
    t.swell.setCell(4, 3, QStringLiteral("0.62"));
    t.penetrate = TextTable(readings, kTamselPenetrateCols);
    for (int r = 0; r < readings; ++r) {
        t.penetrate.setCell(r, 0, Format(r * 0.05, u"#0.000"));
        for (int m = 0; m < 3; ++m)
            t.penetrate.setCell(r, 1 + 3 * m, QString::number((60 - 15 * m) * r));
    }
    CalculateBearingRatio(t, d.k, d.h0);
    d.plot = PlotTamselGraphs(t, d.type, d.summary).plot;
    for (int m = 0; m < 3; ++m)
        d.swellMolds[m] = d.penetrateMolds[m] = QStringLiteral("M%1").arg(m + 1);
    d.method = QStringLiteral("Modified Compaction Test");
    d.hammer = QStringLiteral("10");
    d.height = QStringLiteral("18");
    d.layer = QStringLiteral("5");
    d.maxDensity = QStringLiteral("1.85");
    d.percent = QStringLiteral("95");
    d.design = QStringLiteral("7.25");
    return d;
}

bool boldOn(const RecordingSurface &s, const QString &text, int page)
{
    const auto t = findText(s, text, page);
    EXPECT_TRUE(t.has_value()) << text.toStdString();
    return t && t->font.bold;
}

// A project without a type of test says so on the data sheet and the results page instead of leaving both blank.
// A Height of Sample printed smaller to fit its place stands on its label's baseline, on paper and in the preview.
TEST(TamselReport, AHeightPrintedSmallerStandsOnItsLabelsBaseline)
{
    TamselReportData d = workedReport();
    d.h0 = QStringLiteral("123456.789");
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "paper");
        RecordingSurface s;
        TamselPageOptions opt;
        opt.preview = preview;
        DrawTamselPage1(s, d, PageBrand{}, opt);
        const auto label = findText(s, QStringLiteral("Height of Sample"));
        const auto value = findText(s, QStringLiteral("123456.789"));
        ASSERT_TRUE(label && value);
        ASSERT_LT(value->pointSize, label->pointSize);
        EXPECT_NEAR(value->baseline.y(), label->baseline.y(), 1);
    }
}

TEST(TamselReport, NoTypeOfTestIsToldOnThePages)
{
    TamselReportData d = workedReport();
    d.type = 0;
    RecordingSurface s;
    DrawTamselReport(s, d, PageBrand(), false, QDate(2026, 12, 14));
    EXPECT_EQ(countText(s, QStringLiteral("Not chosen"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Test Result (no type of test chosen)"), 2), 1);
}

TEST(TamselReport, PrintedDocumentHasItsThreePages)
{
    RecordingSurface s;
    DrawTamselReport(s, workedReport(), PageBrand(), false, QDate(2026, 12, 14));
    EXPECT_EQ(s.page(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(page), page), 1);
        EXPECT_EQ(countText(s, kTamselThaiTitle, page), 1);
        EXPECT_EQ(countText(s, kTamselTitle, page), 1);
    }
    // Page 1: the data sheet with the general data, the height trimmed, the averages once per condition.
    EXPECT_EQ(countText(s, QStringLiteral("Project Name "), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Soaked Condition"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("11.64"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("20.00"), 1), 6 + 2); // six water contents, two averages
    EXPECT_EQ(countText(s, QStringLiteral("1.83"), 1), 2);      // 2.20 / 1.20 before and after soaking
    EXPECT_EQ(countText(s, QStringLiteral("0.103"), 1), 1);     // (0.62 - 0.50) / 11.64 x 10
    EXPECT_EQ(countText(s, QStringLiteral("Swell Data"), 1), 1);
    // Page 2: no general data; its title bold and its summary labels regular on paper.
    EXPECT_EQ(countText(s, QStringLiteral("Project Name "), 2), 0);
    EXPECT_TRUE(boldOn(s, QStringLiteral("Soaked Test Result"), 2));
    EXPECT_FALSE(boldOn(s, QStringLiteral("Percent Absorbed"), 2));
    EXPECT_EQ(countText(s, QStringLiteral("% of Modified Compaction Test is"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("7.25"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("0.103"), 2), 1); // percent swell of mold 1
    // Page 3: the heading rows in the weight the header left (bold without a brand), readings regular, the graphs.
    EXPECT_TRUE(boldOn(s, QStringLiteral("Penetration"), 3));
    EXPECT_FALSE(boldOn(s, QStringLiteral("0.200"), 3));
    EXPECT_EQ(countText(s, QStringLiteral("Resistant of Penetration, lb/in^2"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("California Bearing Ratio, %"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("at 0.2 in"), 3), 1);
}

// Page 2's design sentence keeps the page's 13 point on paper and in the preview: its label is not squeezed into
// the room of the percent, and nothing of the sentence lies on the next.
TEST(TamselReport, DesignSentenceKeepsThePageSize)
{
    const TamselReportData d = workedReport();
    RecordingSurface printed, previewed;
    DrawTamselReport(printed, d, PageBrand(), false, QDate(2026, 12, 14));
    tamselPreviewPages([d] { return d; })[1](previewed, sampleBrand());
    for (const auto &[name, s, page] : {std::tuple{"printed", &printed, 2}, std::tuple{"previewed", &previewed, 0}}) {
        SCOPED_TRACE(name);
        QList<RecordedItem> sentence;
        for (const char *text : {"TAMSEL Value at", "95", "% of Modified Compaction Test is", " : ", "7.25", "%"}) {
            std::vector<RecordedItem> found = findTexts(*s, QString::fromLatin1(text), page);
            ASSERT_FALSE(found.empty()) << text;
            sentence << found.back();
        }
        for (int i = 0; i < sentence.size(); ++i) {
            EXPECT_NEAR(sentence[i].pointSize, 13, 0.05) << sentence[i].text.toStdString();
            if (i > 0) {
                EXPECT_LE(sentence[i - 1].box.right(), sentence[i].box.left() + 1) << sentence[i].text.toStdString();
            }
        }
    }
}

TEST(TamselReport, PageThreeReadingsRunOnToPagesOfTheirOwn)
{
    const TamselReportData d = workedReport(60);
    RecordingSurface s;
    DrawTamselReport(s, d, PageBrand(), false, QDate(2026, 12, 14));
    const int onPage3 = tamselPage3Readings(s, d, false);
    ASSERT_GT(onPage3, 10);
    ASSERT_LT(onPage3, 60);
    ASSERT_GE(s.page(), 4);
    // Every reading printed once, in order, pages numbered on; each page repeats the heading rows.
    std::set<int> pages;
    double lastY = 0;
    int lastPage = 3;
    for (int r = 0; r < 60; ++r) {
        const auto found = findTexts(s, Format(r * 0.05, u"#0.000"), 0);
        std::vector<RecordedItem> inTable;
        for (const RecordedItem &t : found)
            if (t.page >= 3 && t.font.size == 13)
                inTable.push_back(t);
        ASSERT_EQ(inTable.size(), 1u) << r;
        const RecordedItem &t = inTable.front();
        EXPECT_EQ(t.page, r < onPage3 ? 3 : t.page);
        EXPECT_TRUE(t.page > lastPage || t.p1.y() > lastY) << r;
        lastPage = t.page;
        lastY = t.p1.y();
        pages.insert(t.page);
    }
    for (int page : pages) {
        EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(page), page), 1);
        EXPECT_EQ(countText(s, QStringLiteral("(lb/in^2)"), page), 3);
    }
    // The graphs and legend stand on page 3 only, above its footer.
    EXPECT_EQ(countText(s, QStringLiteral("at 0.1 in"), 4), 0);
    const auto legend = findText(s, QStringLiteral("at 0.1 in"), 3);
    ASSERT_TRUE(legend);
    EXPECT_LT(legend->box.bottom(), s.height() - 1000);
}

TEST(TamselReport, PreviewedPagesShowTheirOwnNumbersAndWeights)
{
    const TamselReportData d = workedReport(30);
    const QList<PreviewWindow::PageRoutine> pages = tamselPreviewPages([d] { return d; });
    ASSERT_EQ(pages.size(), 3);
    RecordingSurface p2, p3;
    pages[1](p2, PageBrand());
    pages[2](p3, PageBrand());
    EXPECT_EQ(countText(p2, QStringLiteral("Page : 2"), 0), 1);
    EXPECT_EQ(countText(p3, QStringLiteral("Page : 3"), 0), 1); // not "2"
    // In the preview the title keeps the header's bold, the summary labels are bold.
    EXPECT_TRUE(boldOn(p2, QStringLiteral("Soaked Test Result"), 0));
    EXPECT_TRUE(boldOn(p2, QStringLiteral("Percent Absorbed"), 0));
    // The preview's page 3 holds the readings that fit it, then the graphs; nothing runs on.
    EXPECT_EQ(p3.page(), 1);
    const int shown = tamselPage3Readings(p3, d, true);
    EXPECT_TRUE(findText(p3, Format((shown - 1) * 0.05, u"#0.000")));
    EXPECT_FALSE(findText(p3, Format(shown * 0.05, u"#0.000")));

    // A brand leaves the header rows regular.
    RecordingSurface branded;
    pages[2](branded, sampleBrand());
    EXPECT_FALSE(boldOn(branded, QStringLiteral("Penetration"), 0));
}

TEST(TamselReport, HiddenPrintReportRepeatsTheBrandName)
{
    RecordingSurface s;
    DrawTamselReport(s, workedReport(), sampleBrand(), true);
    EXPECT_EQ(countText(s, QStringLiteral("Geo Lab "), 1), 1); // the repeated name, as stored
    EXPECT_EQ(countText(s, QStringLiteral("Geo Lab"), 1), 1);  // the header's, trimmed
}

TEST(TamselReport, PrintedPdfReadsBackPagesTwoAndThree)
{
    ReportProject f(QStringLiteral("TAMSEL_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintTamselReport(nullptr, workedReport(), f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("TAMSEL_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page2 = pdfPageText(pdf, 2).simplified();
    for (const char *v : {"Soaked Test Result", "Compaction Method", "Modified Compaction Test", "TAMSEL Value at",
                          "7.25", "Percent Absorbed", "Page : 2", "California Bearing Ratio Test"})
        EXPECT_TRUE(page2.contains(QString::fromLatin1(v))) << v << "\n" << page2.toStdString();
    const QString page3 = pdfPageText(pdf, 3).simplified();
    for (const char *v :
         {"Mold No.", "Load Dial", "(lb/in^2)", "0.200", "100.00", "Page : 3", "at 0.1 in", "Penetration, in"})
        EXPECT_TRUE(page3.contains(QString::fromLatin1(v))) << v << "\n" << page3.toStdString();
    EXPECT_TRUE(pdfPageText(pdf, 4).trimmed().isEmpty());
}

// The form's preview: opened on page 1, the page menu and "Graph" draw pages 2 and 3, "Close" closes it.
TEST(TamselPreview, FormPreviewToolbar)
{
    ReportProject f(QStringLiteral("TAMSEL_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    TamselForm form;
    form.Form_Load();
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page ");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Graph");
    const QImage page1 = w->pageImage();
    clickToolbarKey(w, QStringLiteral("mn1")); // the drop-down button itself draws nothing
    EXPECT_EQ(w->pageImage(), page1);
    chooseToolbarEntry(w, QStringLiteral("mnPage2"));
    const QImage page2 = w->pageImage();
    EXPECT_NE(page2, page1);
    clickToolbarKey(w, QStringLiteral("mn2"));
    EXPECT_NE(w->pageImage(), page2);
    chooseToolbarEntry(w, QStringLiteral("mnPage1"));
    EXPECT_EQ(w->pageImage(), page1);
    clickToolbarKey(w, QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace gv
