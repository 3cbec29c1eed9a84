// The bolted joint report: page 1 with 20 readings and its continuation pages of 30, one specimen page per specimen
// with a first reading, numbered in print order (the preview the same), the stored results on them, and the PDF
// read back.
#include "programs/dunvier/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "programs/checks/curvereporttesting.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

JointReportData reportWith(int readings, int specimens = kJointSpecimens)
{
    JointReportData d;
    d.frame = jointPageFrame(QStringLiteral("Database File is /data/JOINT_a.mdb"), MaterialsGeneralData());
    for (int n = 1; n <= kJointSpecimens; ++n) {
        d.sample.setCell(kWoodRow, n, QStringLiteral("Teak"));
        d.sample.setCell(kBoltRow, n, QStringLiteral("3/4"));
        d.pmax[n - 1] = QStringLiteral("1050%1").arg(n);
    }
    d.readings = TextTable(readings, kJointReadingCols);
    for (int i = 0; i < readings; ++i) {
        d.readings.setCell(i, 0, QString::number(250 * (i + 1)));
        for (int n = 1; n <= specimens; ++n)
            d.readings.setCell(i, n, QString::number(0.5 * (i + 1) + 0.1 * n, 'f', 2));
    }
    d.results = [](int specimen) {
        JointResults r;
        r.bearingPl = QStringLiteral("10%1.33").arg(specimen);
        r.maxLoad = QStringLiteral("7510.00");
        r.loadPl = QStringLiteral("1000.00");
        r.ultimate = QStringLiteral("1050%1").arg(specimen);
        r.a = QStringLiteral("5000.000");
        r.b = QStringLiteral("-500.000");
        r.x1 = QStringLiteral("2");
        r.x2 = QStringLiteral("4");
        return r;
    };
    return d;
}

TEST(JointReport, ReadingsPastTwentyContinueOnPagesOfThirtyBeforeTheSpecimenPages)
{
    expectContinuationPages({{1, 0}, {20, 0}, {21, 1}, {50, 1}, {51, 2}, {55, 2}}, 3, jointContinuationPages,
                            [](RecordingSurface &s, int readings) {
                                DrawJointReport(s, reportWith(readings), PageBrand(), QDate(2026, 12, 14));
                            });

    // 55 readings of 250 kg steps: 1-20 on page 1, 21-50 on page 2, 51-55 on page 3, the specimens on pages 4-6.
    RecordingSurface s;
    DrawJointReport(s, reportWith(55), PageBrand(), QDate(2026, 12, 14));
    expectTextsOnPages(s, {
                              {"Sample Data", 1},
                              {"5000", 1},        // reading 20
                              {"5250", 1, false}, // reading 21 ...
                              {"5250", 2},        // ... heads page 2
                              {"12500", 2},       // reading 50
                              {"12750", 3},       // reading 51
                              {"13750", 3},       // reading 55
                              {"27.80", 3},       // its deformation of specimen 3: 0.5 x 55 + 0.3
                          });
    // The short header and the heading rows: no general data and no sample table again.
    expectContinuationHeaders(s, 2, 3, kJointTitle, QStringLiteral("Deformation (mm)"));
    for (int page = 4; page <= 6; ++page) {
        EXPECT_TRUE(findText(s, QStringLiteral("SUMMARY"), page)) << page;
        EXPECT_TRUE(findText(s, QStringLiteral("Page : %1").arg(page), page)) << page;
        EXPECT_TRUE(findText(s, QStringLiteral("10%1.33").arg(page - 3), page)) << page; // stored bearing stress
        EXPECT_TRUE(findText(s, QStringLiteral("Load, kg"), page)) << page;
    }

    // The preview keeps its four pages: page 1 stops at reading 20, the specimen pages show their printed numbers.
    const auto pages = jointPreviewPages([] { return reportWith(55); });
    ASSERT_EQ(pages.size(), 4);
    RecordingSurface first, last;
    pages[0](first, PageBrand());
    pages[3](last, PageBrand());
    EXPECT_TRUE(findText(first, QStringLiteral("5000")));
    EXPECT_FALSE(findText(first, QStringLiteral("5250")));
    EXPECT_TRUE(findText(last, QStringLiteral("Page : 6")));
}

TEST(JointReport, EachSpecimenWithAFirstReadingHasAPage)
{
    // Specimen 2 without a first reading: no sheet for it, specimen 3 follows as page 3.
    JointReportData gap = reportWith(10);
    for (int i = 0; i < 10; ++i)
        gap.readings.setCell(i, 2, QStringLiteral("  "));
    RecordingSurface g;
    DrawJointReport(g, gap, PageBrand(), QDate(2026, 12, 14));
    EXPECT_EQ(g.page(), 3);
    EXPECT_TRUE(findText(g, QStringLiteral("103.33"), 3));
    EXPECT_TRUE(findText(g, QStringLiteral("Page : 3"), 3));
    EXPECT_EQ(specimenPageNumber(gap, 3), 3);

    // The preview numbers its pages the same way; the missing specimen's page stays empty.
    const auto pages = jointPreviewPages([gap] { return gap; });
    ASSERT_EQ(pages.size(), 4);
    RecordingSurface p2, p3;
    pages[2](p2, PageBrand());
    pages[3](p3, PageBrand());
    EXPECT_TRUE(p2.texts().empty());
    EXPECT_TRUE(findText(p3, QStringLiteral("Page : 3")));
    EXPECT_TRUE(findText(p3, QStringLiteral("103.33")));
}

TEST(JointReport, SummaryPagesDrawTheirOwnSpecimenAndTheStoredLineInRed)
{
    const JointReportData d = reportWith(12);
    RecordingSurface s;
    DrawJointSpecimenPage(s, d, 2, 3, PageBrand(), false, QDate(2026, 12, 14));
    // Specimen 2's largest deformation is 6.2 mm, rounded 6: seven divisions of 1 mm, the last labelled "7.0"; the
    // last load 3000 kg gives four divisions of 1000 kg.
    EXPECT_TRUE(findText(s, QStringLiteral("7.0")));
    EXPECT_FALSE(findText(s, QStringLiteral("8.0")));
    EXPECT_TRUE(findText(s, QStringLiteral(" 4000")));
    EXPECT_FALSE(findText(s, QStringLiteral(" 5000")));
    bool red = false;
    for (const RecordedItem &item : s.items())
        red = red || (item.kind == RecordedItem::Kind::Line && item.color == QColor(255, 0, 0));
    EXPECT_TRUE(red);
}

TEST(JointReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("JOINT_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintJointReport(nullptr, reportWith(25), f.project, f.path, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("JOINT_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString first = pdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(first.contains(QStringLiteral("Sample Data"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Timber Bolted Joint Perpendicular to Grain")));
    // Readings 21-25 continue on page 2 (reading 25 is 6250 kg), then the three sheets.
    const QString second = pdfPageText(pdf, 2).simplified();
    EXPECT_TRUE(second.contains(QStringLiteral("Data Monitor(Continue)"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("6250"))) << second.toStdString();
    for (int page = 3; page <= 5; ++page) {
        const QString text = pdfPageText(pdf, page).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("10%1.33").arg(page - 2))) << page << text.toStdString();
    }
    EXPECT_TRUE(pdfPageText(pdf, 5).contains(QStringLiteral("Page : 5")));

    // Specimen 3 without a reading: two sheets after the readings.
    ASSERT_TRUE(PrintJointReport(nullptr, reportWith(25, 2), f.project, f.path, PrintTo::Pdf));
    EXPECT_TRUE(pdfPageText(pdf, 4).contains(QStringLiteral("Page : 4")));
    EXPECT_TRUE(pdfPageText(pdf, 5).trimmed().isEmpty());
}

} // namespace
} // namespace gv
