// The wood moisture report page: the one-specimen layout on the recorder, the mended averages and results frame,
// the smaller font of a long table, and the printed page read back with pdftotext.
#include "programs/taviscot/report.h"

#include "frame/reporttesting.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

MoistureReportData report(int specimens, int results = -1)
{
    MoistureReportData d;
    d.frame = moisturePageFrame(QStringLiteral("Database File is /data/MOISTURE_a.mdb"),
                                MaterialsGeneralData{QStringLiteral("Bridge"), QStringLiteral("Lampang"),
                                                     QStringLiteral("Somchai"), QStringLiteral("Malee"),
                                                     QStringLiteral("7 March 2026")});
    d.readings = TextTable(specimens, kMoistureCols);
    for (int i = 0; i < specimens; ++i)
        for (int c = 0; c < kMoistureCols; ++c)
            d.readings.setCell(i, c, c ? QStringLiteral("%1.5").arg(20 + c) : QStringLiteral("S%1").arg(i + 1));
    const int r = results < 0 ? specimens : results;
    d.results = TextTable(r, kResultCols);
    for (int i = 0; i < r; ++i) {
        d.results.setCell(i, 0, QStringLiteral("S%1").arg(i + 1));
        for (int c = 1; c < kResultCols; ++c)
            d.results.setCell(i, c, QStringLiteral("%1.00").arg(2 * (i + 1)));
    }
    return d;
}

bool hasRect(const RecordingSurface &s, double x1, double y1, double x2, double y2)
{
    for (const RecordedItem &r : s.rects())
        if (std::abs(r.p1.x() - x1) < 1 && std::abs(r.p1.y() - y1) < 1 && std::abs(r.p2.x() - x2) < 1 &&
            std::abs(r.p2.y() - y2) < 1)
            return true;
    return false;
}

// One specimen: data frame Y0 + TH to Y0 + 5 TH, results frame Y0 + 7 TH to Y0 + 11 TH, the specimen's results
// at Y0 + 9 TH and the average at Y0 + 10 TH, each mean the row's own value.
TEST(MoistureReport, OneSpecimenLayout)
{
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    const MoistureReportData d = report(1);
    DrawMoistureBody(s, d);
    const double th = heightAt(13);
    const double y0 = kMoistureBodyTop, R = s.scaleWidth() - 500;
    EXPECT_TRUE(hasRect(s, 500, y0 + th, R, y0 + 5 * th));
    EXPECT_TRUE(hasRect(s, 500, y0 + 7 * th, R, y0 + 11 * th));
    EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("Moisture Content Data")).p1.y(), y0);
    EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("Result of Calculation")).p1.y(), y0 + 6 * th);
    EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("Average")).p1.y(), y0 + 10 * th);
    EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("(g)")).p1.y(), y0 + 3 * th);
    const auto values = findTexts(s, QStringLiteral("2.00"));
    ASSERT_EQ(values.size(), 8u); // four results and their four means
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(values[k].p1.y(), y0 + 9 * th);
        EXPECT_DOUBLE_EQ(values[k + 4].p1.y(), y0 + 10 * th);
    }
    // Centred in its column: the moisture content's column is the last fifth of the table.
    const double w = (R - 500) / 5;
    EXPECT_NEAR(values[7].p1.x() + widthAt(QStringLiteral("2.00"), 13) / 2, 500 + 4.5 * w, 1);
}

// Blank results do not count in the average; result rows kept from an earlier, longer calculation get ruled rows
// of their own and never print over the "Average" row.
TEST(MoistureReport, AveragesAndResultRowsBeyondTheReadings)
{
    RecordingSurface s;
    s.setFontName(QStringLiteral("DilleniaUPC"));
    MoistureReportData d = report(1, 3); // results 2.00, 4.00, 6.00
    d.results.setCell(1, 4, QString());  // moisture: 2.00, blank, 6.00
    DrawMoistureBody(s, d);
    const double th = heightAt(13), y0 = kMoistureBodyTop;
    const double average = textItem(s, QStringLiteral("Average")).p1.y();
    EXPECT_DOUBLE_EQ(average, y0 + (1 + 6 + 2 + 3) * th);
    EXPECT_DOUBLE_EQ(textItem(s, QStringLiteral("6.00")).p1.y(), y0 + (1 + 6 + 2 + 2) * th);
    const auto fours = findTexts(s, QStringLiteral("4.00"));
    ASSERT_FALSE(fours.empty());
    int meansOfFour = 0;
    for (const RecordedItem &t : fours)
        meansOfFour += t.p1.y() == average;
    EXPECT_EQ(meansOfFour, 4) << "2, 4, 6 give 4 in every column, the blank not counted";
    EXPECT_TRUE(hasRect(s, 500, y0 + 7 * th, s.scaleWidth() - 500, average + th));
}

// A table too long for the page is drawn smaller: every row and the averages end above the footer.
TEST(MoistureReport, LongTablesShrinkToFitAboveTheFooter)
{
    double previous = 14;
    for (int n : {1, 5, 20, 60, 99}) {
        RecordingSurface s;
        s.setFontName(QStringLiteral("DilleniaUPC"));
        const MoistureReportData d = report(n);
        const double size = moistureBodyFontSize(s, d);
        if (n <= 5)
            EXPECT_EQ(size, 13) << n;
        else
            EXPECT_LT(size, previous) << n;
        previous = size;
        DrawMoistureBody(s, d);
        const double footer = s.height() - 1000;
        for (const RecordedItem &t : s.texts())
            EXPECT_LT(t.p1.y() + heightAt(size), footer) << n << " " << t.text.toStdString();
        for (const RecordedItem &r : s.rects())
            EXPECT_LT(r.p2.y(), footer) << n;
        EXPECT_TRUE(findText(s, QStringLiteral("S%1").arg(n)).has_value());
    }
}

TEST(MoistureReport, PrintedPageReadsBack)
{
    ReportProject f(QStringLiteral("MOISTURE_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintMoistureReport(nullptr, report(2), f.project, f.path, PrintTo::Pdf))
        << messages.last().text.toStdString();
    const QString pdf = f.folder + QStringLiteral("MOISTURE_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 1, true).simplified();
    for (const QString &v : {kMoistureThaiTitle, kMoistureTitle, QStringLiteral("Moisture Content Data"),
                             QStringLiteral("Result of Calculation"), QStringLiteral("Average 3.00 3.00 3.00 3.00"),
                             QStringLiteral("Page : 1")})
        EXPECT_TRUE(page.contains(v)) << v.toStdString() << "\n" << page.toStdString();
}

} // namespace
} // namespace gv
