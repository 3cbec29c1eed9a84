// The tension report: the data page and its continuation pages, the specimen pages with their stored results,
// the preview's page numbers, and the printed PDF read back with pdftotext.
#include "programs/kelpram/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "programs/checks/curvereporttesting.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Builds a report whose texts show where they came from. Reading n has a load of 150 * n, so
// "2850" marks reading 19 and "3000" reading 20. The modulus ends in the specimen's number before
// the decimal point, 204081.33 to 204083.33, so a page showing another specimen's results is
// noticed.
TensionReportData reportWith(int readings)
{
    TensionReportData d;
    d.frame = tensionPageFrame(QStringLiteral("Database File is /data/TENSIONS_a.mdb"), MaterialsGeneralData());
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        d.sample.setCell(kAreaBeforeRow, n, QStringLiteral("150"));
        d.sample.setCell(kGaugeRow, n, QStringLiteral("50"));
    }
    d.readings = TextTable(readings, kReadingCols);
    for (int i = 0; i < readings; ++i) {
        d.readings.setCell(i, 0, QString::number(150 * (i + 1)));
        for (int n = 1; n <= kTensionSpecimens; ++n)
            d.readings.setCell(i, n, QString::number(0.0025 * (i + 1), 'f', 4));
    }
    // Runs after the areas, gauge lengths, loads and deformations are filled in, since it works
    // from the sample and the readings.
    CalculateStressStrain(d.sample, d.readings);
    d.results = [](int specimen) {
        TensileResults r;
        r.modulus = QStringLiteral("20408%1.33").arg(specimen);
        r.pl = QStringLiteral("2000.00");
        return r;
    };
    return d;
}

TEST(TensionReport, ContinuationPagesHoldNineteenReadingsEach)
{
    // Each pair is a number of readings and the continuation pages expected for it. The pairs 19
    // and 20, and 38 and 39, lie on either side of a page break, where a rounding error would
    // show.
    expectContinuationPages({{1, 0}, {19, 0}, {20, 1}, {38, 1}, {39, 2}, {50, 2}}, 3, continuationPages,
                            [](RecordingSurface &s, int readings) {
                                DrawTensionReport(s, reportWith(readings), PageBrand(), QDate(2026, 12, 14));
                            });
    // 50 readings: the last continuation page holds readings 39 to 50; page 1 ends at reading 19.
    RecordingSurface s;
    DrawTensionReport(s, reportWith(50), PageBrand(), QDate(2026, 12, 14));
    // The data takes pages 1 to 3 here, so the specimen pages are 4 to 6.
    expectTextsOnPages(s, {
                              {"2850", 1}, // reading 19
                              {"3000", 2}, // reading 20 on the first continuation page
                              {"7500", 3}, // reading 50
                              {"Page : 3", 3},
                              {"Page : 6", 6}, // specimen 3
                              {"204083.33", 6},
                          });
}

TEST(TensionReport, PreviewPageOneShowsThePrintedPageAndSpecimenPagesTheirPrintedNumbers)
{
    const TensionReportData d = reportWith(25);
    RecordingSurface page1;
    DrawTensionPreviewPage1(page1, d, PageBrand(), QDate(2026, 12, 14));
    EXPECT_TRUE(findText(page1, QStringLiteral("2850")));  // reading 19
    EXPECT_FALSE(findText(page1, QStringLiteral("3000"))); // reading 20 is on paper's second page
    EXPECT_EQ(page1.page(), 1);
    const auto pages = tensionPreviewPages([d] { return d; });
    // ASSERT ends the test at a wrong count, before pages[2] could reach past the end of the list.
    // Index 0 is the data page, so index n is the page of specimen n.
    ASSERT_EQ(pages.size(), 4);
    RecordingSurface plan2;
    pages[2](plan2, PageBrand());
    EXPECT_TRUE(findText(plan2, QStringLiteral("Page : 4"))); // 1 + one continuation page + specimen 2
    EXPECT_TRUE(findText(plan2, QStringLiteral("SUMMARY")));
    EXPECT_TRUE(findText(plan2, QStringLiteral("204082.33")));
}

TEST(TensionReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("TENSIONS_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintTensionReport(nullptr, reportWith(25), f.project, f.path, PrintTo::Pdf));
    // The PDF is expected in the project's folder under the project's base name.
    const QString pdf = f.folder + QStringLiteral("TENSIONS_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // simplified() turns each run of spaces and line breaks into one space, so the searched
    // phrases match however pdftotext spaces the line.
    const QString first = pdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(first.contains(QStringLiteral("Sample Data"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Tensile Test of Steel")));
    EXPECT_TRUE(pdfPageText(pdf, 2).contains(QStringLiteral("Data Monitor(Continue)")));
    // With 25 readings, pages 1 and 2 hold the data, so specimen n is on page n + 2.
    for (int page = 3; page <= 5; ++page) {
        const QString text = pdfPageText(pdf, page).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("20408%1.33").arg(page - 2))) << page << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Strain"))) << page; // the graph's caption stays visible
    }
}

} // namespace
} // namespace gv
