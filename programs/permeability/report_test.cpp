// The permeability report page: the soil sample block, the constant-head table with all ten readings, the
// variable-head table and the four averages on the recorder; the preview's differences; the printed PDF read back
// with pdftotext; the hidden "Print Report" and the preview window from the main form.
#include "programs/permeability/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/permeability/form.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Ten constant-head and eight falling-head readings with their results, and the sample boxes.
PermeabilityReportData workedReport()
{
    PermeabilityReportData d;
    d.frame = permeabilityPageFrame(QStringLiteral("Database File is /data/PERMEA_a.mdb"), SoilGeneralData{});
    const char *sample[kSampleBoxes] = {"10",     "11.7",  "78.500",  "918.450", "2215.4",   "512.6",
                                        "1702.8", "1.854", "18.4",    "1.566",   "2.67",     "0.705",
                                        "0.5",    "0.196", "0.00637", "0.00614", "4.52E-07", "0.000029"};
    for (int i = 0; i < kSampleBoxes; ++i)
        d.sample[i] = QString::fromLatin1(sample[i]);
    for (int r = 1; r <= 10; ++r) {
        d.constant.setCell(r, 0, QString::number(r));
        d.constant.setCell(r, kColLength, QStringLiteral("1%1.5").arg(r - 1));
        d.constant.setCell(r, kColKt, QStringLiteral("0.0042%1").arg(r - 1));
    }
    for (int r = 0; r < 8; ++r) {
        d.falling.setCell(r, 0, QString::number(r + 1));
        d.falling.setCell(r, kColHead, QStringLiteral("9%1.5").arg(r));
        d.falling.setCell(r, kColKt, QStringLiteral("3.%1E-07").arg(r));
    }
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

TEST(PermeabilityReport, BlocksRowsAndAveragesInTheirPlaces)
{
    const auto surface = bodySurface();
    RecordingSurface &s = *surface;
    DrawPermeabilityReportBody(s, workedReport(), false);
    const double h = heightAt(12), hBold = heightAt(12, true);
    const double R = double(float(s.scaleWidth() - 500)), W = R - 500;
    const double Y1 = 4200 + h;
    const auto lineOf = [&](const RecordedItem &t) { return (t.p1.y() - Y1) / h + 1; };

    const RecordedItem title = textItem(s, QStringLiteral("Soil Sample Data"));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_NEAR(title.p1.y(), Y1, 0.01);
    // Sample rows from T + 2h; the value centred in the cell right of the divider; the unit ends at L + 3100.
    const RecordedItem diameter = textItem(s, QStringLiteral("10"));
    EXPECT_NEAR(diameter.p1.y(), 4200 + 2 * h, 0.01);
    EXPECT_NEAR(centreOf(diameter), 500 + 3200 + (W / 2 - 3250) / 2, 0.5);
    const RecordedItem voids = textItem(s, QStringLiteral("0.705"));
    EXPECT_NEAR(voids.p1.y(), 4200 + 7 * h, 0.01);
    EXPECT_NEAR(centreOf(voids), 500 + W / 2 + 50 + 3200 + (W / 2 - 3250) / 2, 0.5);
    const RecordedItem volumeUnit = textItem(s, QStringLiteral("(cm^3)"));
    EXPECT_NEAR(volumeUnit.p1.x() + widthAt(volumeUnit.text, 12), 3600, 0.5);
    EXPECT_FALSE(textItem(s, QStringLiteral("Specific Gravity, (Gs)")).font.bold);

    // All ten constant-head readings print, on lines 11 to 20; everything below moves down a line.
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("Constant Head"))), 8, 1e-6);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("10.5"))), 11, 1e-6);
    const RecordedItem tenth = textItem(s, QStringLiteral("19.5"));
    EXPECT_NEAR(lineOf(tenth), 20, 1e-6);
    EXPECT_NEAR(centreOf(tenth), 500 + 1.5 * W / 9, 0.5);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("0.00429"))), 20, 1e-6);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("Variable Head"))), 23, 1e-6);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("Inside Diameter of the Burette"))), 24, 1e-6);
    EXPECT_NEAR(textItem(s, QStringLiteral("0.196")).p1.x(), 500 + W / 9 + 7000, 0.01);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("90.5"))), 27, 1e-6);
    EXPECT_NEAR(lineOf(textItem(s, QStringLiteral("97.5"))), 34, 1e-6);
    const RecordedItem head = textItem(s, QStringLiteral("Head (cm)"));
    EXPECT_TRUE(head.font.bold);
    EXPECT_NEAR(centreOf(head), 500 + 4 * W / 9, 0.5);

    // The four averages: centred in column 6, each followed by "cm/sec" at the left edge of column 7.
    const struct {
        const char *value;
        double line;
    } averages[] = {{"0.00637", 21}, {"0.00614", 22}, {"4.52E-07", 35}, {"0.000029", 36}};
    const auto units = findTexts(s, QStringLiteral("cm/sec"));
    ASSERT_EQ(units.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const RecordedItem v = textItem(s, QString::fromLatin1(averages[i].value));
        EXPECT_NEAR(lineOf(v), averages[i].line, 1e-6) << averages[i].value;
        EXPECT_NEAR(centreOf(v), 500 + 6.5 * W / 9, 0.5) << averages[i].value;
        EXPECT_NEAR(units[i].p1.y(), v.p1.y(), 0.01);
        EXPECT_NEAR(units[i].p1.x(), 500 + 7 * W / 9, 0.01);
    }
    const auto captions = findTexts(s, kAverageKtCaption);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_FALSE(captions[0].font.bold);
    // Each caption, scaled to its place, stands on the baseline of the first average beside it.
    EXPECT_NEAR(captions[0].baseline.y(), textItem(s, QStringLiteral("0.00637")).baseline.y(), 1);
    EXPECT_NEAR(captions[1].baseline.y(), textItem(s, QStringLiteral("4.52E-07")).baseline.y(), 1);

    // The frames: the constant-head table from line 9 to 21 and its averages box to 23; the falling-head table
    // from 25 to 35 and its averages box to 37.
    std::vector<std::pair<double, double>> boxes;
    for (const RecordedItem &r : s.rects())
        boxes.emplace_back((r.p1.y() - 4200) / hBold, (r.p2.y() - 4200) / hBold);
    ASSERT_EQ(boxes.size(), 8u);
    const std::pair<double, double> expected[4] = {{9, 21}, {21, 23}, {25, 35}, {35, 37}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(boxes[4 + i].first, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(boxes[4 + i].second, expected[i].second, 1e-6) << i;
    }
    for (const RecordedItem &t : s.texts())
        EXPECT_FALSE(t.text.trimmed().isEmpty());
}

TEST(PermeabilityReport, PreviewDiffersOnlyInTheFrameAndTwoFontWeights)
{
    const PermeabilityReportData d = workedReport();
    RecordingSurface paper, picture;
    DrawPermeabilityReportPage(paper, d, PageBrand(), false, false, QDate(2026, 12, 14));
    DrawPermeabilityReportPage(picture, d, PageBrand(), true, false, QDate(2026, 12, 14));
    for (const char *text : {"Soil Sample Data", "19.5", "0.00637", "4.52E-07", "Variable Head", "97.5"})
        EXPECT_EQ(textItem(paper, QString::fromLatin1(text)).p1, textItem(picture, QString::fromLatin1(text)).p1)
            << text;
    // The constant-head captions are bold on the preview, the variable-head headings regular.
    EXPECT_FALSE(findTexts(paper, kAverageKtCaption)[0].font.bold);
    EXPECT_TRUE(findTexts(picture, kAverageKtCaption)[0].font.bold);
    EXPECT_FALSE(findTexts(picture, kAverageKtCaption)[1].font.bold);
    EXPECT_TRUE(textItem(paper, QStringLiteral("Head (cm)")).font.bold);
    EXPECT_FALSE(textItem(picture, QStringLiteral("Head (cm)")).font.bold);
    EXPECT_TRUE(findTexts(picture, QStringLiteral("Temperature"))[0].font.bold);
    EXPECT_FALSE(findTexts(picture, QStringLiteral("Temperature"))[1].font.bold);
    EXPECT_TRUE(findText(picture, QStringLiteral("Page : 1")));
    EXPECT_TRUE(findText(paper, QStringLiteral("Permeability Test")));
    EXPECT_TRUE(findText(paper, QStringLiteral("การทดสอบความซึมผ่านของน้ำในดิน")));
    // The footer: 1000 twips above the bottom on paper, 1200 on the preview.
    const RecordedItem paperFooter = textItem(paper, QStringLiteral("Database File is /data/PERMEA_a.mdb"));
    const RecordedItem pictureFooter = textItem(picture, QStringLiteral("Database File is /data/PERMEA_a.mdb"));
    EXPECT_NEAR(paperFooter.p1.y() - pictureFooter.p1.y(), paper.height() - picture.height() + 200, 1);

    // The hidden "Print Report" prints the brand's name a second time; "Print" does not.
    RecordingSurface once, twice;
    DrawPermeabilityReportPage(once, d, sampleBrand(), false, false);
    DrawPermeabilityReportPage(twice, d, sampleBrand(), false, true);
    EXPECT_EQ(countText(twice, QStringLiteral("Geo Lab "), 1) + countText(twice, QStringLiteral("Geo Lab"), 1),
              countText(once, QStringLiteral("Geo Lab "), 1) + countText(once, QStringLiteral("Geo Lab"), 1) + 1);
}

TEST(PermeabilityReport, PrintedPageReadsBackWithTheTenthReadingAndTheFourAverages)
{
    ReportProject f(QStringLiteral("PERMEA_pdf.mdb"));
    MessageCapture messages;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(PrintPermeabilityReport(nullptr, workedReport(), f.project, f.path, false, PrintTo::Pdf));
    std::printf("page to PDF: %lld ms\n", static_cast<long long>(timer.elapsed()));
    const QString pdf = f.folder + QStringLiteral("PERMEA_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 1, true).simplified();
    for (const char *v : {"Soil Sample Data", "Constant Head", "Variable Head", "Permeability Test", "19.5", "0.00429",
                          "97.5", "Inside Diameter of the Burette"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
    for (const char *v : {"0.00637 cm/sec", "0.00614 cm/sec", "4.52E-07 cm/sec", "0.000029 cm/sec"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
    EXPECT_LT(page.indexOf(QStringLiteral("19.5")), page.indexOf(QStringLiteral("Variable Head")));
}

// The form's preview window: opened on the page, "Page" redraws it, "Print" prints, "Close" closes; the hidden
// "Print Report" prints too.
TEST(PermeabilityPreview, FormPreviewDrawsPrintsAndCloses)
{
    ReportProject f(QStringLiteral("PERMEA_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    PermeabilityForm form;
    form.Form_Load();
    ReadingsGrid *constant = form.findChild<ReadingsGrid *>(QStringLiteral("MSHChead"));
    const QStringList reading{"10", "25", "50", "100", "60"};
    for (int c = 0; c < reading.size(); ++c)
        constant->setTextMatrix(1, 1 + c, reading[c]);
    form.findChild<QLineEdit *>(QStringLiteral("txtDia"))->setText(QStringLiteral("10")); // an area of 78.500
    form.findChild<QLineEdit *>(QStringLiteral("txtHeight"))->setText(QStringLiteral("10"));
    form.CalculatePermeability();
    EXPECT_EQ(form.reportData().sample[kKt], "0.00425");

    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    EXPECT_TRUE(w->isFullSize());
    const QImage page = w->pageImage();
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Print");
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn3"))->text(), "Close");
    w->ZoomPreview(1);
    EXPECT_FALSE(w->isFullSize());
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_TRUE(w->isFullSize());
    EXPECT_EQ(w->pageImage(), page);

    if (!hasDefaultPrinter()) {
        const QString pdf = f.dir.filePath(QStringLiteral("PERMEA_v.pdf"));
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2")));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << boxes.last().text.toStdString();
        EXPECT_EQ(pdfPageText(pdf, 1).count(QStringLiteral("0.00425")), 2); // the reading and its average
        QFile::remove(pdf);
        QPushButton *hidden = form.findChild<QPushButton *>(QStringLiteral("cmdPrint"));
        EXPECT_TRUE(hidden->isHidden());
        form.PrintReport(true); // the hidden button's routine: no hand reaches the button itself
        EXPECT_TRUE(QFileInfo::exists(pdf));
    }
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace gv
