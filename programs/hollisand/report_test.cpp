// The water content report page: both tables and their rules on the recorder, the averages and their places,
// the preview twin, the printed PDF read back with pdftotext, and the preview window from the main form.
#include "programs/hollisand/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/hollisand/form.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// The hand-worked examples in sample 1, a second sample of other values, and an untouched third sample.
WaterReportData workedReport()
{
    SoilGeneralData g;
    g.project = QStringLiteral("Dam site");
    WaterReportData d;
    d.frame = waterPageFrame(QStringLiteral("Database File is /data/WATER_a.mdb"), g);
    const QStringList water[2] = {{"A1", "45.678", "40.121", "20.454", "5.56", "19.67", "28.27"},
                                  {"B2", "30", "25", "10", "5.00", "15.00", "33.33"}};
    const QStringList unit[2] = {{"5", "2", "50", "120", "70.00", "39.27", "1.78", "17.46"},
                                 {"6", "2", "60", "150", "90.00", "56.55", "1.59", "15.60"}};
    for (int j = 0; j < 2; ++j) {
        for (int r = 0; r < water[j].size(); ++r)
            d.water.setCell(1 + r, 1 + j, water[j][r]);
        for (int r = 0; r < unit[j].size(); ++r)
            d.unit.setCell(1 + r, 1 + j, unit[j][r]);
    }
    for (int r = 1; r < kUnitGridRows; ++r) {
        d.water.setCell(std::min(r, kWaterGridRows - 1), 3, QStringLiteral("   "));
        d.unit.setCell(r, 3, QStringLiteral("   "));
    }
    return d;
}

// Geometry of the page as the recorder's A4 page gives it.
struct Geometry {
    double R, x0, col, hRegular, hBold;
    Geometry()
    {
        RecordingSurface s;
        R = s.scaleWidth() - 500;
        x0 = 500 + 3500;
        col = (R - 500 - 3500) / 3;
        hRegular = heightAt(13);
        hBold = heightAt(13, true);
    }
    double centre(int j) const { return x0 + (j - 0.5) * col; }
};

// A surface in the font the page frame leaves for the body.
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

TEST(WaterReport, TablesRowsAveragesAndTheirPlaces)
{
    const WaterReportData d = workedReport();
    const auto surface = bodySurface();
    RecordingSurface &s = *surface;
    DrawWaterReportBody(s, d);
    const Geometry g;
    const double h = g.hRegular;

    const RecordedItem waterHeading = textItem(s, QStringLiteral("Water Content of Soil"));
    EXPECT_TRUE(waterHeading.font.bold);
    EXPECT_EQ(waterHeading.font.size, 13);
    EXPECT_NEAR(waterHeading.p1.y(), 4400 + h - g.hBold, 0.01);
    EXPECT_NEAR(waterHeading.p1.x(), 500, 0.01);
    const RecordedItem unitHeading = textItem(s, QStringLiteral("Unit Weight of Soil"));
    EXPECT_NEAR(unitHeading.p1.y(), 4400 + 12 * h - g.hBold, 0.01);

    // Averages: (28.27 + 33.33) / 2 = 30.80 in its merged cell's centre; (17.46 + 15.60) / 2 = 16.53 250 twips
    // left of its cell's centre.
    const RecordedItem waterAverage = textItem(s, QStringLiteral("30.800"));
    EXPECT_NEAR(centreOf(waterAverage), (g.x0 + g.R) / 2, 0.5);
    EXPECT_NEAR(waterAverage.p1.y(), 4400 + h + 8 * h, 0.01);
    EXPECT_FALSE(waterAverage.font.bold);
    const RecordedItem unitAverage = textItem(s, QStringLiteral("16.530"));
    EXPECT_NEAR(centreOf(unitAverage), (500 + 3000 + g.R) / 2, 0.5);
    EXPECT_NEAR(unitAverage.p1.y(), 4400 + 12 * h + 9 * h, 0.01);

    // "Sample No." on L + 1500 in the water table and on the caption column's centre in the unit weight table.
    const auto sampleNo = findTexts(s, QStringLiteral("Sample No."));
    ASSERT_EQ(sampleNo.size(), 2u);
    EXPECT_NEAR(centreOf(sampleNo[0]), 2000, 0.5);
    EXPECT_NEAR(centreOf(sampleNo[1]), (500 + g.x0) / 2, 0.5);
    // The sample numbers print with their blanks; the digit alone stands on the column centre.
    const RecordedItem two = textItem(s, QStringLiteral(" 2 "));
    EXPECT_NEAR(two.p1.x(), g.centre(2) - widthAt(QStringLiteral("2"), 13, true) / 2, 0.5);

    // Values as the grid shows them, centred in their column, the can number included; the blank seeds print
    // nothing.
    const RecordedItem wet = textItem(s, QStringLiteral("45.678"));
    EXPECT_NEAR(centreOf(wet), g.centre(1), 0.5);
    EXPECT_NEAR(wet.p1.y(), 4400 + h + 2 * h, 0.01);
    EXPECT_NEAR(centreOf(textItem(s, QStringLiteral("B2"))), g.centre(2), 0.5);
    const RecordedItem unitWeight = textItem(s, QStringLiteral("17.46"));
    EXPECT_NEAR(unitWeight.p1.y(), 4400 + 12 * h + 8 * h, 0.01);
    for (const RecordedItem &t : s.texts())
        EXPECT_FALSE(t.text.trimmed().isEmpty());

    // Captions and units: the unit ends at L + 3400.
    const RecordedItem unitOfWeight = findTexts(s, QStringLiteral("(kN/m^3)")).back();
    EXPECT_NEAR(unitOfWeight.p1.x() + widthAt(unitOfWeight.text, 13), 3900, 0.5);
    EXPECT_NEAR(textItem(s, QStringLiteral("Average Unit Weight of Soil")).p1.x(), 700, 0.01);

    // The rules: each table a box of n + 2 rows, the caption column line and two sample column lines.
    const auto boxes = s.rects();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].p1, QPointF(500, 4400 + h));
    EXPECT_NEAR(boxes[0].p2.y(), 4400 + h + 9 * g.hBold, 0.01);
    EXPECT_NEAR(boxes[1].p2.y(), 4400 + 12 * h + 10 * g.hBold, 0.01);
    EXPECT_EQ(boxes[0].penWidth, 2);
    int sampleLines = 0;
    for (const RecordedItem &l : s.lines())
        if (l.p1.x() == l.p2.x() && std::abs(l.p1.x() - (g.x0 + g.col)) < 0.01)
            ++sampleLines;
    EXPECT_EQ(sampleLines, 2);
}

// The average unit weight takes the rings that agree: by hand, densities 1.80, 1.85 and 1.40 (median 1.80; 1.40 lies
// 22 % off, past 15 %) average (17.66 + 18.15) / 2 = 17.905; two rings of 1.80 and 1.40 with no third give none; 1.80,
// 1.85 and 1.90 all agree, (17.66 + 18.15 + 18.64) / 3 = 18.150.
TEST(WaterReport, TheAverageUnitWeightLeavesOutARingFarFromTheOthers)
{
    const struct {
        QStringList density, unitWeight;
        QList<int> far;
        bool undecided;
        const char *average;
    } cases[] = {
        {{"1.80", "1.85", "1.40"}, {"17.66", "18.15", "13.73"}, {3}, false, "17.905"},
        {{"1.80", "1.40", ""}, {"17.66", "13.73", ""}, {}, true, ""},
        {{"1.80", "1.85", "1.90"}, {"17.66", "18.15", "18.64"}, {}, false, "18.150"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.average);
        TextTable unit(kUnitGridRows, kSampleGridCols);
        for (int col = 1; col <= kWaterSamples; ++col) {
            unit.setCell(kRowDensity, col, c.density[col - 1]);
            unit.setCell(kRowUnitWeight, col, c.unitWeight[col - 1]);
        }
        const SampleAgreement agreement = ringAgreement(unit);
        EXPECT_EQ(agreement.far, c.far);
        EXPECT_EQ(agreement.undecided, c.undecided);
        EXPECT_EQ(unitWeightAverage(unit), QString::fromLatin1(c.average));
    }
}

// The average water content takes the cans that agree: by hand, 28.27, 25.26 and 45.00 (median 28.27; 45.00 lies
// 16.73 off, past a quarter of it, 7.07) average (28.27 + 25.26) / 2 = 26.765; two cans of 28.27 and 45.00 with no
// third give none; 28.27, 33.33 and 30.38 all agree, (28.27 + 33.33 + 30.38) / 3 = 30.660.
TEST(WaterReport, TheAverageWaterContentLeavesOutACanFarFromTheOthers)
{
    const struct {
        QStringList content;
        QList<int> far;
        bool undecided;
        const char *average;
    } cases[] = {
        {{"28.27", "25.26", "45.00"}, {3}, false, "26.765"},
        {{"28.27", "45.00", ""}, {}, true, ""},
        {{"28.27", "33.33", "30.38"}, {}, false, "30.660"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.average);
        TextTable water(kWaterGridRows, kSampleGridCols);
        for (int col = 1; col <= kWaterSamples; ++col)
            water.setCell(kRowWaterContent, col, c.content[col - 1]);
        const SampleAgreement agreement = canAgreement(water);
        EXPECT_EQ(agreement.far, c.far);
        EXPECT_EQ(agreement.undecided, c.undecided);
        EXPECT_EQ(waterContentAverage(water), QString::fromLatin1(c.average));
    }
}

TEST(WaterReport, BlankGridsPrintCaptionsButNoValuesNorAverages)
{
    WaterReportData d;
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r < kWaterGridRows; ++r)
            d.water.setCell(r, c, QStringLiteral("   "));
        for (int r = 1; r < kUnitGridRows; ++r)
            d.unit.setCell(r, c, QStringLiteral("   "));
    }
    const auto surface = bodySurface();
    RecordingSurface &s = *surface;
    DrawWaterReportBody(s, d);
    // Two headings, two "Sample No.", six sample numbers, 8 + 9 captions, 7 + 9 units.
    EXPECT_EQ(s.texts().size(), 2u + 2 + 6 + 17 + 16);
    EXPECT_TRUE(findText(s, QStringLiteral("Average Water Content")));
    EXPECT_FALSE(findText(s, QStringLiteral("0.000")));
}

TEST(WaterReport, PreviewPageIsThePrintedPageWithThePreviewFrame)
{
    const WaterReportData d = workedReport();
    RecordingSurface paper, picture;
    DrawWaterReportPage(paper, d, PageBrand(), false, QDate(2026, 12, 14));
    DrawWaterReportPage(picture, d, PageBrand(), true, QDate(2026, 12, 14));
    // The body is the same on both; the frame's footer stands 1000 twips above the bottom of either.
    for (const char *text : {"Water Content of Soil", "30.800", "16.530", "45.678", "Unit Weight of Soil"})
        EXPECT_EQ(textItem(paper, QString::fromLatin1(text)).p1, textItem(picture, QString::fromLatin1(text)).p1)
            << text;
    EXPECT_TRUE(findText(picture, QStringLiteral("Page : 1")));
    EXPECT_TRUE(findText(paper, QStringLiteral("Water Content and Unit Weight Test")));
    EXPECT_TRUE(findText(picture, QStringLiteral("การทดสอบหาปริมาณความชื้นและหน่วยน้ำหนักในดิน")));
    const RecordedItem footer = textItem(picture, QStringLiteral("Database File is /data/WATER_a.mdb"));
    EXPECT_GT(footer.p1.y(), picture.height() - 1000 - 1);
    EXPECT_LT(footer.p1.y(), picture.height() - 500);
}

TEST(WaterReport, PrintedPageReadsBackWithBothTablesAndAverages)
{
    ReportProject f(QStringLiteral("WATER_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintWaterReport(nullptr, workedReport(), f.project, f.path, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("WATER_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 1, true).simplified();
    for (const char *v : {"Water Content of Soil", "Unit Weight of Soil", "Water Content and Unit Weight Test", "28.27",
                          "33.33", "17.46", "30.800", "16.530", "Average Water Content"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Mass of Can + Wet Soil (g) 45.678 30"))) << page.toStdString();
}

// The form's preview window: opened on the page, "Page" redraws it, "Print" prints, "Close" closes.
TEST(WaterPreview, FormPreviewDrawsPrintsAndCloses)
{
    ReportProject f(QStringLiteral("WATER_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    HollisandForm form;
    form.Form_Load();
    ReadingsGrid *water = form.findChild<ReadingsGrid *>(QStringLiteral("MSHWt"));
    const QStringList sample{"A1", "45.678", "40.121", "20.454"};
    for (int r = 0; r < sample.size(); ++r)
        water->setTextMatrix(1 + r, 1, sample[r]);
    form.CalculateWaterContent();
    EXPECT_EQ(waterContentAverage(form.reportData().water), "28.270");

    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    EXPECT_TRUE(w->isFullSize());
    const QImage page = w->pageImage();
    EXPECT_FALSE(page.isNull());
    ASSERT_TRUE(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), "Page");
    w->ZoomPreview(1);
    EXPECT_FALSE(w->isFullSize());
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_TRUE(w->isFullSize());
    EXPECT_EQ(w->pageImage(), page);

    if (!hasDefaultPrinter()) {
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2")));
        EXPECT_TRUE(QFileInfo::exists(f.dir.filePath(QStringLiteral("WATER_v.pdf"))))
            << boxes.last().text.toStdString();
        EXPECT_EQ(pdfPageText(f.dir.filePath(QStringLiteral("WATER_v.pdf")), 1).count(QStringLiteral("28.27")), 2);
    }
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace gv
