// The specific gravity report page: the two tables and the chart in their places on the recorder, inside the
// title box's right side, the preview's differences, the testing table kept clear of the chart, the printed PDF read
// back with pdftotext, and the preview window from the main form.
#include "programs/pemberlin/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/fixture.h"
#include "programs/checks/handtesting.h"
#include "programs/pemberlin/form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

SpecificReportData workedReport()
{
    SpecificReportData d;
    d.frame = specificPageFrame(QStringLiteral("Database File is /data/SPECIFIC_a.mdb"), SoilGeneralData{});
    const char *points[7][2] = {{"652.48", "20"}, {"652.31", "24"}, {"652.09", "28"}, {"651.85", "32"},
                                {"651.58", "36"}, {"651.28", "40"}, {"650.96", "44"}};
    for (int r = 1; r <= 7; ++r) {
        d.calibration.setCell(r, 0, QStringLiteral(" %1").arg(r));
        d.calibration.setCell(r, 1, QString::fromLatin1(points[r - 1][0]));
        d.calibration.setCell(r, 2, QString::fromLatin1(points[r - 1][1]));
    }
    const char *gs[3] = {"2.654", "2.671", "2.662"};
    for (int c = 1; c <= 3; ++c) {
        d.specific.setCell(kRowTemp, c, QStringLiteral("2%1").arg(c + 4));
        d.specific.setCell(kRowGs, c, QString::fromLatin1(gs[c - 1]));
        d.specific.setCell(kRowGsAvg, c, QStringLiteral("2.66"));
    }
    d.fit = FitCalibration(d.calibration);
    return d;
}

std::unique_ptr<RecordingSurface> bodySurface()
{
    auto s = std::make_unique<RecordingSurface>();
    s->setFontName(QStringLiteral("DilleniaUPC"));
    return s;
}

double centreOf(const RecordedItem &t)
{
    return t.p1.x() + widthAt(t.text, t.font.size, t.font.bold) / 2;
}

TEST(PemberlinReport, TablesAndValuesInTheirPlacesOnPaperAndInThePreview)
{
    const SpecificReportData d = workedReport();
    ASSERT_TRUE(d.fit.fitted);
    for (const bool preview : {false, true}) {
        const auto surface = bodySurface();
        RecordingSurface &s = *surface;
        DrawSpecificReportBody(s, d, preview);
        // The testing table and the chart end at the title box's right side: 11420 - 500 = 10920 twips.
        ASSERT_DOUBLE_EQ(s.scaleWidth(), 11420);
        const double h = heightAt(13), R = 10920;
        const double c = (R - 4500) / 3;
        double rightmost = 0;
        for (const RecordedItem &i : s.items())
            if (i.kind == RecordedItem::Kind::Rect || i.kind == RecordedItem::Kind::Clear ||
                i.kind == RecordedItem::Kind::Line)
                rightmost = std::max({rightmost, i.p1.x(), i.p2.x()});
        EXPECT_NEAR(rightmost, R, 0.01);

        const RecordedItem title = textItem(s, QStringLiteral("Calibration Data"));
        EXPECT_TRUE(title.font.bold);
        EXPECT_NEAR(title.p1.y(), 4400, 0.01);
        EXPECT_NEAR(title.p1.x(), 500, 0.01);
        // Point 4's weight centred in the weight column on line 4 + 2.
        const RecordedItem weight = textItem(s, QStringLiteral("651.85"));
        EXPECT_NEAR(weight.p1.y(), 4400 + 6 * h, 0.01);
        EXPECT_NEAR(centreOf(weight), 500 + 1000 + 750, 0.5);

        // The testing table starts below the chart (4400 + h + 4335) when the chart reaches that low.
        const double top = std::max(4400 + 16 * h, 4400 + h + 4335 + 100);
        const RecordedItem testing = textItem(s, QStringLiteral("Testing Data"));
        EXPECT_NEAR(testing.p1.y(), top - h, 0.01);
        const RecordedItem gs2 = textItem(s, QStringLiteral("2.671"));
        EXPECT_NEAR(gs2.p1.y(), top + 9 * h, 0.01);
        EXPECT_NEAR(centreOf(gs2), 4500 + 1.5 * c, 0.5);
        // The average once, across the three trial columns.
        EXPECT_EQ(countText(s, QStringLiteral("2.66"), 0), 1);
        EXPECT_NEAR(centreOf(textItem(s, QStringLiteral("2.66"))), 4500 + 1.5 * c, 0.5);
        // The units: bracketed on paper, bare in the preview.
        // The calibration heading's, and five rows' on paper.
        EXPECT_EQ(countText(s, QStringLiteral("(g)"), 0), preview ? 1 : 6);
        EXPECT_EQ(countText(s, QStringLiteral("g"), 0), preview ? 5 : 0);
        EXPECT_TRUE(findText(s, preview ? QStringLiteral("Degree Celsius") : QStringLiteral("(Degree Celsius)")));
        // The chart's weight labels from 649.00 and its formula's curve are drawn.
        EXPECT_TRUE(findText(s, QStringLiteral("650.00")));
        EXPECT_TRUE(findText(s, QStringLiteral("Temperature , Degree Celsius")));
    }
}

TEST(PemberlinReport, PrintedPageReadsBack)
{
    ReportProject f(QStringLiteral("SPECIFIC_pdf.mdb"));
    MessageCapture messages;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(PrintSpecificReport(nullptr, workedReport(), f.project, f.path, PrintTo::Pdf));
    std::printf("page to PDF: %lld ms\n", static_cast<long long>(timer.elapsed()));
    const QString pdf = f.folder + QStringLiteral("SPECIFIC_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 1, true).simplified();
    for (const char *v :
         {"Calibration Data", "Testing Data", "Specific Gravity Test", "652.31", "2.654", "2.671", "2.662", "2.66"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
    EXPECT_LT(page.indexOf(QStringLiteral("652.31")), page.indexOf(QStringLiteral("Testing Data")));
}

TEST(PemberlinPreview, FormPreviewDrawsPrintsAndCloses)
{
    ReportProject f(QStringLiteral("SPECIFIC_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    PemberlinForm form;
    form.Form_Load();
    ReadingsGrid *cal = form.findChild<ReadingsGrid *>(QStringLiteral("MSHCalibration"));
    cal->setTextMatrix(1, 1, QStringLiteral("652.5"));
    cal->setTextMatrix(1, 2, QStringLiteral("20"));
    cal->setTextMatrix(2, 1, QStringLiteral("651.5"));
    cal->setTextMatrix(2, 2, QStringLiteral("30"));
    boxes.clear();
    form.PlotGraphCalibration();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    const QImage page = w->pageImage();
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Print");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn3"))->text(), "Close");
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_EQ(w->pageImage(), page);
    if (!hasDefaultPrinter()) {
        const QString pdf = f.dir.filePath(QStringLiteral("SPECIFIC_v.pdf"));
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2")));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << boxes.last().text.toStdString();
        EXPECT_TRUE(pdfPageText(pdf, 1).contains(QStringLiteral("651.5")));
    }
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(PemberlinPreview, AReopenedProjectPrintsTheChartOfItsPointsWithoutAPlot)
{
    ReportProject f(QStringLiteral("SPECIFIC_unused.mdb"));
    ASSERT_TRUE(makeSpecificFixture(f.folder, f.folder + QStringLiteral("SPECIFIC_reopened.mdb")));
    MessageCapture boxes;
    PemberlinForm form;
    form.Form_Load();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // ln W against T of the seven points (20 to 44 degrees, 652.48 to 650.96 g) by least squares:
    // B = -9.7677E-5, A = 653.8331; weights 650.96 to 652.48 give an axis from 650 to 653 in readable steps of 0.5.
    const SpecificReportData d = form.reportData();
    ASSERT_TRUE(d.fit.fitted);
    EXPECT_EQ(d.fit.formula, "y = 653.83e^(-0.000098x)");
    const auto surface = bodySurface();
    DrawSpecificReportBody(*surface, d, true);
    for (const char *label : {"650.00", "650.50", "653.00", "Temperature , Degree Celsius"})
        EXPECT_TRUE(findText(*surface, QString::fromLatin1(label))) << label;

    // Points blanked after the chart was drawn, then previewed: the page shows the empty frames, not the old chart.
    ReadingsGrid *cal = form.findChild<ReadingsGrid *>(QStringLiteral("MSHCalibration"));
    for (int r = 1; r < kCalibrationGridRows; ++r)
        for (int c : {kColFlaskWater, kColTemp})
            cal->setTextMatrix(r, c, QString());
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    const auto blanked = bodySurface();
    DrawSpecificReportBody(*blanked, form.reportData(), true);
    EXPECT_FALSE(findText(*blanked, QStringLiteral("Temperature , Degree Celsius")));
}

} // namespace
} // namespace gv
