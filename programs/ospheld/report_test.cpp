// The wood bending report: the data page with 22 readings (printed and previewed) and its printed continuation pages
// of 31, the beam summary pages with their own graph, stored results and one footer, and the printed PDF read back.
#include "programs/ospheld/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "programs/checks/curvereporttesting.h"
#include "programs/checks/pagelint.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

BendingReportData reportWith(int readings, int beams = kBendingSpecimens)
{
    BendingReportData d;
    d.frame = bendingPageFrame(QStringLiteral("Database File is /data/BENDING_a.mdb"), MaterialsGeneralData());
    d.woodName = QString::fromUtf8("สัก");
    for (int r = 0; r < kBendingSpecimens; ++r) {
        d.sample.setCell(r, 0, QString::number(r + 1));
        d.sample.setCell(r, kWidthCol, QStringLiteral("5"));
        d.sample.setCell(r, kMaxDefCol, QStringLiteral(" 2.4 "));
    }
    d.failure = {QStringLiteral("Simple Tension"), QStringLiteral("Brash Tension"), QString()};
    d.readings = TextTable(readings, kBendingReadingCols);
    for (int i = 0; i < readings; ++i) {
        d.readings.setCell(i, 0, QString::number(40 * (i + 1)));
        for (int n = 1; n <= beams; ++n)
            d.readings.setCell(i, n, QString::number(0.07 * (i + 1) + 0.01 * n, 'f', 2));
    }
    d.results = [](int beam) {
        BendingResults r;
        r.stressPl = QStringLiteral("25%1.00").arg(beam);
        r.rupture = QStringLiteral("420.00");
        r.elastic = QStringLiteral("102900.00");
        r.moisture = QStringLiteral("12.00");
        r.a = QStringLiteral("800.000");
        r.b = QStringLiteral("-400.000");
        r.x1 = QStringLiteral("0.5");
        r.x2 = QStringLiteral("1.5");
        return r;
    };
    return d;
}

TEST(BendingReport, DataPageHoldsTwentyTwoReadingsTheNameAndThePatterns)
{
    RecordingSurface s;
    DrawBendingReport(s, reportWith(22), PageBrand(), QDate(2026, 12, 14));
    EXPECT_EQ(s.page(), 1); // the data page alone is printed
    EXPECT_TRUE(findText(s, QStringLiteral("Static Bending Test of Wood")));
    EXPECT_TRUE(findText(s, QStringLiteral("Name of Wood    :    ") + QString::fromUtf8("สัก")));
    EXPECT_TRUE(findText(s, QStringLiteral("Specimen No.2 :   Brash Tension")));
    EXPECT_TRUE(findText(s, QStringLiteral("Specimen No.3 :   ")));
    EXPECT_TRUE(findText(s, QStringLiteral("2.4"))); // cells trimmed
    EXPECT_TRUE(findText(s, QStringLiteral("880"))); // reading 22
    // The deflections are typed in cm: so says the heading over them.
    EXPECT_TRUE(findText(s, QStringLiteral("Center Deformation (cm)")));
    EXPECT_FALSE(findText(s, QStringLiteral("Center Deformation (mm)")));
    EXPECT_TRUE(findText(s, QStringLiteral("Page : 1")));
    EXPECT_TRUE(textItem(s, QStringLiteral("Pattern of Failure")).font.bold);

    // On screen the caption stays regular; everything else as on paper.
    RecordingSurface p;
    bendingPreviewPages([] { return reportWith(30); })[0](p, PageBrand());
    EXPECT_FALSE(textItem(p, QStringLiteral("Pattern of Failure")).font.bold);
    EXPECT_TRUE(textItem(p, QStringLiteral("Data Monitor")).font.bold);
    EXPECT_TRUE(findText(p, QStringLiteral("880")));
    EXPECT_FALSE(findText(p, QStringLiteral("920")));
}

// "Max. Deflection" is wider than its cell at the table's size: set smaller, it stands clear of the cell's rules, at
// least a screen pixel (15 twips) of paper between its box and the ink of every rule, on paper and in the preview,
// where a rule of DrawWidth 2 is 30 twips wide.
TEST(BendingReport, MaxDeflectionHeadingStandsClearOfTheRules)
{
    const BendingReportData d = reportWith(22);
    RecordingSurface paper(a4PageMetrics(), kTwipsPerPrinterDot), screen(a4PageMetrics(), kTwipsPerScreenPixel);
    DrawBendingReport(paper, d, PageBrand(), QDate(2026, 12, 14));
    DrawBendingPreviewPage1(screen, d, PageBrand(), QDate(2026, 12, 14));
    const struct {
        const RecordingSurface &s;
        double penTwips;
        const char *where;
    } cases[] = {{paper, kTwipsPerPrinterDot, "paper"}, {screen, kTwipsPerScreenPixel, "preview"}};
    for (const auto &c : cases) {
        const RecordedItem heading = textItem(c.s, QStringLiteral("Max. Deflection"));
        EXPECT_GE(heading.pointSize, kSmallestPointSize) << c.where;
        const QRectF kept = heading.box.adjusted(-15, -15, 15, 15);
        for (const RecordedItem &i : c.s.items())
            for (const QLineF &rule : ruledSegments(i)) {
                const double ink = i.penWidth * c.penTwips / 2;
                const QRectF band = QRectF(rule.p1(), rule.p2()).normalized().adjusted(-ink, -ink, ink, ink);
                EXPECT_FALSE(band.intersects(kept)) << c.where << ": " << describe(i).toStdString();
            }
    }
}

TEST(BendingReport, ReadingsPastTwentyTwoContinueOnPagesOfThirtyOne)
{
    struct Case {
        int readings, pages;
    } cases[] = {{1, 1}, {22, 1}, {23, 2}, {53, 2}, {54, 3}, {60, 3}};
    for (const Case &c : cases) {
        RecordingSurface s;
        DrawBendingReport(s, reportWith(c.readings), PageBrand(), QDate(2026, 12, 14));
        EXPECT_EQ(s.page(), c.pages) << c.readings;
        EXPECT_EQ(countText(s, QStringLiteral("Data Monitor(Continue)"), 0), c.pages - 1) << c.readings;
    }

    // 60 readings of 40 kg steps: 1-22 on the data page, 23-53 on page 2, 54-60 on page 3.
    RecordingSurface s;
    DrawBendingReport(s, reportWith(60), PageBrand(), QDate(2026, 12, 14));
    expectTextsOnPages(s, {
                              {"880", 1},        // reading 22
                              {"920", 1, false}, // reading 23 ...
                              {"920", 2},        // ... heads page 2
                              {"2120", 2},       // reading 53
                              {"2160", 3},       // reading 54
                              {"2400", 3},       // reading 60
                              {"4.23", 3},       // its deflection of beam 3: 0.07 x 60 + 0.03
                          });
    // The short header and the heading rows: no general data and no sample table again.
    expectContinuationHeaders(s, 2, 3, kBendingTitle, QStringLiteral("Center Deformation (cm)"));

    // The preview keeps its data page of 22 readings.
    RecordingSurface p;
    bendingPreviewPages([] { return reportWith(60); })[0](p, PageBrand());
    EXPECT_TRUE(findText(p, QStringLiteral("880")));
    EXPECT_FALSE(findText(p, QStringLiteral("920")));
}

TEST(BendingReport, SummaryPagesDrawTheirOwnBeamWithOneFooterOfTheirOwnNumber)
{
    const auto pages = bendingPreviewPages([] { return reportWith(12, 2); });
    ASSERT_EQ(pages.size(), 4);
    for (int beam = 1; beam <= 2; ++beam) {
        RecordingSurface s;
        pages[beam](s, PageBrand());
        EXPECT_TRUE(findText(s, QStringLiteral("SUMMARY"))) << beam;
        EXPECT_TRUE(findText(s, QStringLiteral("25%1.00").arg(beam))) << beam; // its stored stress
        EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(beam + 1), 1), 1) << beam;
        EXPECT_FALSE(findText(s, QStringLiteral("Page : 1"))) << beam;
        // Five stresses in kg/cm^2; the work Pmax Dmax / 2 (kg times cm) in kg-cm on its own row; deflections in cm.
        EXPECT_EQ(countText(s, QStringLiteral("kg/cm^2"), 1), 5) << beam;
        EXPECT_TRUE(findText(s, QStringLiteral("%"))) << beam;
        const auto work = findText(s, QStringLiteral("Average Total Work to Ultimate Strength"));
        const auto workUnit = findText(s, QStringLiteral("kg-cm"));
        ASSERT_TRUE(work && workUnit) << beam;
        EXPECT_NEAR(workUnit->p1.y(), work->p1.y(), 1) << beam;
        EXPECT_GT(workUnit->p1.x(), work->p1.x()) << beam;
        EXPECT_TRUE(findText(s, QStringLiteral("Deformation, cm"))) << beam;
        EXPECT_FALSE(findText(s, QStringLiteral("Deformation, mm"))) << beam;
        // Max. Def. 2.4: rounded 2, ten divisions of 0.25; last load 480 kg: three divisions of 200 kg.
        EXPECT_TRUE(findText(s, QStringLiteral("2.50"))) << beam;
        EXPECT_TRUE(findText(s, QStringLiteral(" 600"))) << beam;
        EXPECT_FALSE(findText(s, QStringLiteral(" 800"))) << beam;
        // The footer stands 400 twips above page 1's.
        RecordingSurface first;
        pages[0](first, PageBrand());
        const auto footer = findText(s, QStringLiteral("Page : %1").arg(beam + 1));
        const auto firstFooter = findText(first, QStringLiteral("Page : 1"));
        ASSERT_TRUE(footer && firstFooter);
        EXPECT_DOUBLE_EQ(footer->p1.y(), firstFooter->p1.y() - 400);
        bool red = false;
        for (const RecordedItem &i : s.items())
            red = red || (i.kind == RecordedItem::Kind::Line && i.color == QColor(255, 0, 0));
        EXPECT_TRUE(red) << beam; // the stored line
    }
    // Beam 3 has no readings: the frame alone, numbered 4.
    RecordingSurface three;
    pages[3](three, PageBrand());
    EXPECT_TRUE(findText(three, QStringLiteral("Static Bending Test of Wood")));
    EXPECT_TRUE(findText(three, QStringLiteral("Page : 4")));
    EXPECT_FALSE(findText(three, QStringLiteral("SUMMARY")));
}

// The curve is drawn at 10 kg while the loads' path gives at most two rows a twip of the plot's 3495 twips; loads in
// the hundreds of thousands (a slip of the hand) draw at a coarser readable step: 500000 + 20000 kg of path over
// 6990 rows is 74.4 kg, so 100 kg (5200 rows).
TEST(BendingReport, CurveOfHugeLoadsIsDrawnAtAStepThePlotBounds)
{
    SpecimenReadings usual, huge;
    usual.points = {{"0", "0"}, {"1.0", "2500"}, {"2.0", "5000"}};
    huge.points = {{"0", "0"}, {"1.5", "250000"}, {"3.0", "500000"}, {"3.5", "480000"}};
    usual.largestX = 2;
    huge.largestX = 3.5;
    EXPECT_EQ(bendingGraphOptions(usual).axes.ySplineStep, QStringLiteral("10"));
    const QString step = bendingGraphOptions(huge).axes.ySplineStep;
    EXPECT_EQ(step, QStringLiteral("100"));
    EXPECT_LE(specimenCurve(huge, step).table.rows(), 6990 + 2);
}

TEST(BendingReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("BENDING_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintBendingReport(nullptr, reportWith(25), f.project, f.path, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("BENDING_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdfPageText(pdf, 1, true).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Static Bending Test of Wood"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("การทดสอบกำลังต้านทานแรงดัดของไม้")));
    EXPECT_TRUE(text.contains(QStringLiteral("Name of Wood : ") + QString::fromUtf8("สัก"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Specimen No.2 : Brash Tension")));
    EXPECT_TRUE(text.contains(QStringLiteral("880")));
    EXPECT_FALSE(text.contains(QStringLiteral("920")));
    // Readings 23-25 (920 to 1000 kg) continue on page 2, the last page.
    const QString second = pdfPageText(pdf, 2).simplified();
    EXPECT_TRUE(second.contains(QStringLiteral("Data Monitor(Continue)"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("920")) && second.contains(QStringLiteral("1000")));
    EXPECT_TRUE(pdfPageText(pdf, 3).trimmed().isEmpty());
}

} // namespace
} // namespace gv
