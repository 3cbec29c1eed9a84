// The hydrometer report: both pages printed to PDF and read back, the equations left off, and long readings
// continuing on a further page.
#include "programs/hydrometer/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "programs/checks/pagelint.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

HydrometerReportData workedReport(int readings = 3)
{
    HydrometerReportData d;
    d.frame.thaiTitle = kHydrometerThaiTitle;
    d.frame.englishTitle = kHydrometerTitle;
    d.frame.statusText = QStringLiteral(" Database File is /data/HYDRO_A.mdb");
    const char *const setup[kSetupFields] = {"2",    "152H-07", "7", "38.50", "500", "562.5", "62.5",
                                             "0.81", "50",      "0", "0.5",   "2.0", "2.65",  "80"};
    for (int f = 0; f < kSetupFields; ++f)
        d.setup[f] = QString::fromLatin1(setup[f]);
    d.labelCm = QStringLiteral("Meniscus Correction");
    d.labelCd = QStringLiteral("Zero Correction");
    const char *const cal[4][3] = {
        {"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            d.calibration.setCell(r + 1, c, QString::fromLatin1(cal[r][c]));
    const CalibrationResult fit = CalculateCalibration(d.calibration, HydrometerType::H152, d.setup[SetupVolumeTerm]);
    d.calibrationPlot = fit.plot;
    d.readings.setRows(readings + 2);
    for (int r = 2; r < readings + 2; ++r) {
        d.readings.setCell(r, SizeElapsed, QString::number(readings > 3 ? 100 + r * 2 : r * 2));
        d.readings.setCell(r, SizeR152, QString::number(32 - r));
        d.readings.setCell(r, SizeTemp, QStringLiteral("20.4"));
    }
    GrainSizeInputs in;
    in.type = HydrometerType::H152;
    in.gs = d.setup[SetupGs];
    in.ws = d.setup[SetupWs];
    in.cm = d.setup[SetupCm];
    in.ct = d.setup[SetupCt];
    in.cd = d.setup[SetupCd];
    in.f200 = d.setup[SetupF200];
    in.a0 = fit.a0;
    in.b0 = fit.b0;
    in.a1 = fit.a1;
    in.b1 = fit.b1;
    CalculateGrainSize(d.readings, in);
    d.points = grainSizePoints(d.readings);
    return d;
}

TEST(HydrometerReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("HYDRO_pdf.mdb"));
    MessageCapture messages;
    const HydrometerReportData d = workedReport();
    ASSERT_EQ(d.readings.cell(2, SizeRc), QStringLiteral("28.50")); // 0.5 + 30 - 2
    ASSERT_TRUE(PrintHydrometerReport(nullptr, d, f.project, f.path, HydrometerSheet::Paper, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("HYDRO_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page1 = pdfPageText(pdf, 1).simplified();
    for (const char *v : {"Hydrometer Analysis Test", "Type of Hydrometer", "152H", "38.50", "62.5", "0.81", "2.65",
                          "Zero Correction", "16.50", "15.69", "9.69", "Curve A", "Page : 1"})
        EXPECT_TRUE(page1.contains(QString::fromLatin1(v))) << v << "\n" << page1.toStdString();
    // The equation boxes lie over the form's chart, not in it.
    EXPECT_FALSE(page1.contains(QStringLiteral("16.500"))) << page1.toStdString();
    const QString page2 = pdfPageText(pdf, 2).simplified();
    for (const char *v :
         {"Elapse", "Time (min)", "28.50", "57.0000", "0.013582", "45.60", "Size , mm", "0.00001", "Page : 2"})
        EXPECT_TRUE(page2.contains(QString::fromLatin1(v))) << v << "\n" << page2.toStdString();
}

// Forty readings do not fit one page: the rest continue under the same short header, the chart after them, and the
// pages are numbered on.
TEST(HydrometerReport, LongReadingsContinueOnTheNextPage)
{
    RecordingSurface s;
    const HydrometerReportData d = workedReport(40);
    DrawHydrometerReport(s, d, PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 3);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 3"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Hydrometer Analysis Test"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Size , mm"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Size , mm"), 2), 0);
    // Every reading's elapsed time is printed once.
    for (int r = 2; r < 42; ++r) {
        const QString elapsed = QString::number(100 + r * 2);
        EXPECT_EQ(countText(s, elapsed, 2) + countText(s, elapsed, 3), 1) << r;
    }
    // Nothing of the body runs into the footer.
    for (const RecordedItem &t : s.texts())
        if (t.text != QStringLiteral("Page : 2") && !t.text.startsWith(QStringLiteral("Date")) &&
            !t.text.contains(QStringLiteral("Database")) && !t.text.startsWith(QStringLiteral("Page"))) {
            EXPECT_LT(t.box.bottom(), a4PageMetrics().height - 1000) << t.text.toStdString();
        }
}

// The curve names beside the calibration's last point stand apart, at 7 point or more, clear of every grid line and of
// both lines, whether the curves lie 1.06 cm or 0.63 cm (V/(2A)) apart. A 152H calibration to R = 60 has a grid column
// right of it: R runs to 70 in 14 columns of 7545 / 14 = 538 twips, R = 60 the line at 12 x 538 = 6456 in the plot, and
// the names stand in that column. A 151H calibration read at r 1.000 to 1.036 (R = 1000 (r - 1) up to 36) ends in the
// chart's last column: its names stand between the last points and the frame.
TEST(HydrometerReport, CurveNamesStandApartBesideTheLastPointClearOfTheLines)
{
    const struct {
        HydrometerType type;
        const char *readings[4];
        bool column60; // the names stand in the column right of R = 60
    } calibrations[] = {{HydrometerType::H152, {"0", "20", "40", "60"}, true},
                        {HydrometerType::H151, {"1.000", "1.012", "1.024", "1.036"}, false}};
    const char *const lengths[4] = {"24.5", "21.2", "17.9", "14.7"};
    for (const auto &c : calibrations)
        for (const char *volumeTerm : {"1.06", "0.63"}) {
            SCOPED_TRACE(std::string(c.readings[3]) + " " + volumeTerm);
            TextTable grid(kCalibrationGridRows, kCalibrationGridCols);
            for (int r = 0; r < 4; ++r) {
                grid.setCell(r + 1, 0, QString::fromLatin1(c.readings[r]));
                grid.setCell(r + 1, 1, QString::fromLatin1(lengths[r]));
                grid.setCell(r + 1, 2, QStringLiteral("14.0"));
            }
            const CalibrationResult fit = CalculateCalibration(grid, c.type, QString::fromLatin1(volumeTerm));
            ASSERT_TRUE(fit.fitted());
            const GraphLayout layout = hydrometerChartLayout();
            RecordingSurface s = RecordingSurface::picture(layout.outer.width(), layout.outer.height());
            DrawCalibrationChart(s, QRectF(QPointF(0, 0), layout.outer), fit.plot);
            EXPECT_EQ(lintPage(s.items(), QRectF(QPointF(0, 0), layout.outer)).join(u'\n').toStdString(), "");
            const RecordedItem a = textItem(s, QStringLiteral("Curve A")), b = textItem(s, QStringLiteral("Curve B"));
            const double column = layout.plot.left() + 12 * 538;
            for (const RecordedItem &name : {a, b}) {
                EXPECT_GE(name.pointSize, 7 - 0.05);
                if (c.column60) {
                    EXPECT_GT(name.box.left(), column);
                    EXPECT_LT(name.box.right(), column + 538);
                }
            }
            EXPECT_LE(a.box.bottom(), b.box.top()); // Curve A's H is the larger: its name above
        }
}

} // namespace
} // namespace gv
