// The consistency report: both pages on the recorder (tables, averages, summary, the page 2 header's titles and
// page numbers), the printed PDF read back with pdftotext, and the two-page preview window from the main form.
#include "programs/varnette/report.h"

#include "platform/recorder.h"
#include "programs/varnette/graphs.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/varnette/form.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// The worked trials, calculated and plotted as the form does.
ConsistencyReportData workedReport()
{
    SoilGeneralData g;
    g.project = QStringLiteral("Dam site");
    ConsistencyReportData d;
    d.frame = consistencyPageFrame(QStringLiteral("Database File is /data/VARNETTE_a.mdb"), g);
    const QStringList liquid[2] = {{"10", "40.00", "30.00", "10.00"}, {"100", "36.00", "30.00", "10.00"}};
    for (int j = 0; j < 2; ++j)
        for (int r = 0; r < 4; ++r)
            d.liquid.setCell(1 + r, 1 + j, liquid[j][r]);
    const QStringList plastic{"22.50", "20.00", "10.00"};
    for (int r = 0; r < 3; ++r)
        d.plastic.setCell(1 + r, 1, plastic[r]);
    const QStringList shrinkage{"D-7", "45.00", "20.00", "38.00", "290.60", "326.48", "110.00"};
    for (int r = 0; r < shrinkage.size(); ++r)
        d.shrinkage.setCell(1 + r, 1, shrinkage[r]);
    CalculateLimits(d.liquid, d.plastic, d.shrinkage);
    const FlowPlot plot = PlotFlowCurve(d.liquid, d.plastic, QStringLiteral(" 30 "));
    d.curve = plot.curve;
    d.results = plot.results;
    return d;
}

// The water-content labels of the flow graph (the blow numbers below it are 10 to 100, so the labels above 100 are
// the axis's own): every 10 % on an axis to 120 % (a plot 3255 twips high, 271 twips a step); on an axis to 150 %
// (217 twips a step, under a label's height and the 0's lower place) every 20 %. No two labels overlap.
TEST(ConsistencyGraph, WaterContentLabelsStepUpWhereTheyWouldPile)
{
    const struct {
        int steps;
        QStringList shown, absent;
    } cases[] = {{12, {" 110 ", " 120 "}, {" 130 "}}, {15, {" 120 ", " 140 "}, {" 110 ", " 130 ", " 150 "}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps);
        FlowCurve curve;
        curve.plotted = true;
        curve.steps = c.steps;
        RecordingSurface s = RecordingSurface::picture(8000, 6000);
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(13);
        DrawFlowGraph(s, QRectF(0, 0, 6975, 4455), curve);
        for (const QString &label : c.shown)
            EXPECT_TRUE(findText(s, label)) << label.toStdString();
        for (const QString &label : c.absent)
            EXPECT_FALSE(findText(s, label)) << label.toStdString();
        const auto texts = s.texts();
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].box.intersected(texts[b].box).height() > 1 &&
                             texts[a].box.intersected(texts[b].box).width() > 1)
                    << texts[a].text.toStdString() << " / " << texts[b].text.toStdString();
    }
}

TEST(ConsistencyReport, PrintedDocumentHasTwoPagesWithTheirTablesAndSummary)
{
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    DrawConsistencyReport(s, workedReport(), PageBrand(), false, QDate(2026, 12, 14));
    EXPECT_EQ(countText(s, QStringLiteral("Liquid Limit Determination"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Plastic Limit Determination"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("50.00"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("25.00"), 1), 3); // water content, plastic limit and average
    EXPECT_EQ(countText(s, QStringLiteral("Shrinkage Limit Determination"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Summary of Testing"), 2), 1);
    // The average shrinkage limit printed once, from column 1, though all five columns hold it.
    EXPECT_EQ(countText(s, QStringLiteral("16.67"), 2), 2);
    EXPECT_EQ(countText(s, QStringLiteral("42.04"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 1"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 2"), 2), 1);
    // Page 2 prints its own Thai title; page 1 the frame's.
    EXPECT_EQ(countText(s, kConsistencyThaiTitle, 1), 1);
    EXPECT_EQ(countText(s, kConsistencyPrintedThaiTitle, 2), 1);
    EXPECT_EQ(countText(s, kConsistencyThaiTitle, 2), 0);
    // Page 2 has no general data; the natural water content prints trimmed.
    EXPECT_EQ(countText(s, QStringLiteral("Project Name "), 2), 0);
    EXPECT_EQ(countText(s, QStringLiteral("30"), 2), 1);

    // The preview of page 2 shows the frame's Thai title and "Page : 2".
    RecordingSurface p;
    DrawConsistencyPreviewPage2(p, workedReport(), PageBrand(), QDate(2026, 12, 14));
    EXPECT_EQ(countText(p, kConsistencyThaiTitle, 0), 1);
    EXPECT_EQ(countText(p, QStringLiteral("Page : 2"), 0), 1);
}

TEST(ConsistencyReport, BlankGridsPrintCaptionsButNoValues)
{
    RecordingSurface s;
    ConsistencyReportData d;
    for (int c = 1; c <= kTrials; ++c)
        for (int r = 1; r < kShrinkageGridRows; ++r)
            d.shrinkage.setCell(r, c, QStringLiteral("   "));
    DrawConsistencyReport(s, d, PageBrand());
    for (const char *caption : {"Number of Blows", "Average Plastic Limit", "Weight of Diaplaced Mercury",
                                "Average Shrinkage Limit", "Liquidity Index (LI)"})
        EXPECT_EQ(countText(s, QString::fromLatin1(caption), 0), 1) << caption;
    EXPECT_EQ(countText(s, QStringLiteral(" 5 "), 1), 2);
    EXPECT_EQ(countText(s, QStringLiteral(" 5 "), 2), 1);
    for (const RecordedItem &t : s.texts())
        EXPECT_FALSE(t.text.contains(QStringLiteral("inf")) || t.text.contains(QStringLiteral("nan")));
}

TEST(ConsistencyReport, PrintedPdfReadsBackBothPages)
{
    ReportProject f(QStringLiteral("VARNETTE_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintConsistencyReport(nullptr, workedReport(), f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("VARNETTE_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page1 = pdfPageText(pdf, 1).simplified();
    for (const char *v : {"Liquid Limit Determination", "50.00", "30.00", "Consistency Limit Test"})
        EXPECT_TRUE(page1.contains(QString::fromLatin1(v))) << v << "\n" << page1.toStdString();
    const QString page2 = pdfPageText(pdf, 2).simplified();
    for (const char *v : {"Shrinkage Limit Determination", "Summary of Testing", "42.04", "Page : 2", "16.67"})
        EXPECT_TRUE(page2.contains(QString::fromLatin1(v))) << v << "\n" << page2.toStdString();
    EXPECT_TRUE(pdfPageText(pdf, 3).trimmed().isEmpty());
}

// The form's preview: opened on page 1, "Page2" draws page 2, "Page1" page 1 again, "Print" prints, "Close".
TEST(ConsistencyPreview, FormPreviewWalksBothPagesPrintsAndCloses)
{
    ReportProject f(QStringLiteral("VARNETTE_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    VarnetteForm form;
    form.Form_Load();
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    const QImage page1 = w->pageImage();
    ASSERT_TRUE(w->findChild<QToolButton *>(QStringLiteral("mn2")));
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page1");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Page2");
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2")));
    EXPECT_NE(w->pageImage(), page1);
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_EQ(w->pageImage(), page1);
    if (!hasDefaultPrinter()) {
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
        const QString pdf = f.dir.filePath(QStringLiteral("VARNETTE_v.pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << boxes.last().text.toStdString();
        EXPECT_TRUE(pdfPageText(pdf, 2).contains(QStringLiteral("Page : 2")));
    }
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn4")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace gv
