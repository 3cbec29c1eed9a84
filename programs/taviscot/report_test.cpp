// The wood moisture report page: the one-specimen layout on the recorder, the mended averages and results frame,
// the smaller font of a long table, and the printed page read back with pdftotext.
#include "programs/taviscot/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <stdexcept>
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

// The pages a text stands on, in page order (a specimen's name: its readings row, then its results row).
std::vector<int> pagesOf(const RecordingSurface &s, const QString &text)
{
    std::vector<int> pages;
    for (const RecordedItem &t : findTexts(s, text))
        pages.push_back(t.page);
    return pages;
}

// Every text of the body in 13 point and above the footer line, on every page.
void expectReadableAboveTheFooter(const RecordingSurface &s)
{
    const double footer = s.height() - 1000;
    for (const RecordedItem &t : s.texts()) {
        if (t.p1.y() < (t.page == 1 ? kMoistureBodyTop : kMoistureContinueTop) || t.p1.y() >= footer)
            continue; // the page header and the footer
        EXPECT_EQ(t.pointSize, 13) << t.page << " " << t.text.toStdString();
        EXPECT_LE(t.p1.y() + heightAt(13), footer - 100) << t.page << " " << t.text.toStdString();
    }
    for (const RecordedItem &r : s.rects())
        EXPECT_LT(r.p2.y(), footer) << r.page;
}

// A table too long for the first page keeps its 13 point and continues on the following pages under its title
// "(Continue)" and its heading rows. A line of 13 point is 306.72 twips high: the first page has room for
// (16840 - 1000 - 100 - 4200) / 306.72 = 37.6, 37 lines (title, three heading lines, 33 readings), a continuation
// page from 3400 for 40.2, 40 lines. 60 specimens: readings 1-33 on page 1, 34-60 on lines 4-30 of page 2; the
// results' title on line 32 leaves three lines of 40 for two heading lines and results 1-5; results 6-42 fill page 3
// (37 below title and headings) and 43-60 with the "Average" end on page 4.
TEST(MoistureReport, LongTablesContinueOnFollowingPagesInTheirOwnSize)
{
    struct Case {
        int specimens, pages;
        std::vector<std::pair<const char *, std::vector<int>>> where;
    };
    const Case cases[] = {
        // 5 specimens: 5 + 4, a blank line, 5 + 4: 19 lines, one page.
        {5, 1, {{"S5", {1, 1}}, {"Average", {1}}, {"Result of Calculation", {1}}}},
        // 20: readings end on line 23; results' title on 25, room for 9 results; 10-20 and the average on page 2.
        {20,
         2,
         {{"S9", {1, 1}},
          {"S10", {1, 2}},
          {"S20", {1, 2}},
          {"Average", {2}},
          {"Result of Calculation(Continue)", {2}},
          {"Moisture Content Data(Continue)", {}}}},
        // 50: readings 34-50 on lines 4-20 of page 2, results' title on 22, room for 15; 16-50 on page 3.
        {50,
         3,
         {{"S33", {1, 3}},
          {"S34", {2, 3}},
          {"S50", {2, 3}},
          {"S15", {1, 2}},
          {"S16", {1, 3}},
          {"Average", {3}},
          {"Moisture Content Data(Continue)", {2}},
          {"Result of Calculation", {2}}}},
        {60,
         4,
         {{"S1", {1, 2}},
          {"S33", {1, 3}},
          {"S34", {2, 3}},
          {"S5", {1, 2}},
          {"S6", {1, 3}},
          {"S42", {2, 3}},
          {"S43", {2, 4}},
          {"S60", {2, 4}},
          {"Average", {4}},
          {"Moisture Content Data(Continue)", {2}},
          {"Before Oven", {1, 2}},
          {"Result of Calculation", {2}},
          {"Result of Calculation(Continue)", {3, 4}},
          {"Shrinkage at Length", {2, 3, 4}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.specimens);
        RecordingSurface s;
        DrawMoisturePage(s, report(c.specimens), PageBrand(), false, QDate(2026, 3, 7));
        s.endDoc();
        ASSERT_EQ(s.pages(), c.pages);
        for (const auto &[text, pages] : c.where)
            EXPECT_EQ(pagesOf(s, QString::fromLatin1(text)), pages) << text;
        expectReadableAboveTheFooter(s);
        // Each page shows its number; the later ones carry the short header, without the general data.
        for (int page = 1; page <= c.pages; ++page) {
            EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(page), page), 1) << page;
            EXPECT_EQ(countText(s, QStringLiteral("Project Name "), page), page == 1 ? 1 : 0) << page;
            EXPECT_EQ(countText(s, kMoistureTitle, page), 1) << page;
        }
        // 2, 4, ..., 2n average n + 1 in each of the four columns.
        EXPECT_EQ(countText(s, QStringLiteral("%1.00").arg(c.specimens + 1), c.pages), c.specimens % 2 ? 8 : 4)
            << "the four means, and the four results of specimen (n + 1) / 2 when n is odd";
    }
}

// A page without room for a line (a print surface whose printer gave no page size is 0 high): each page still takes a
// reading or a result, so the document ends with every specimen's readings and results and the average, each once.
TEST(MoistureReport, PagesWithoutRoomStillEndTheDocument)
{
    struct Bounded : RecordingSurface {
        using RecordingSurface::RecordingSurface;
        void beginPage(int page) override
        {
            if (page > 100)
                throw std::runtime_error("the pages never end");
            RecordingSurface::beginPage(page);
        }
    };
    Bounded s(PageMetrics{11900, 0, 11420, 0});
    ASSERT_NO_THROW(DrawMoisturePage(s, report(5), PageBrand(), false, QDate(2026, 3, 7)));
    s.endDoc();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(pagesOf(s, QStringLiteral("S%1").arg(i)).size(), 2u) << i;
    EXPECT_EQ(pagesOf(s, QStringLiteral("Average")).size(), 1u);
}

// The preview keeps its one page: the first 33 readings of 60 in 13 point, nothing past the footer.
TEST(MoistureReport, PreviewShowsTheFirstPageReadable)
{
    RecordingSurface s;
    DrawMoisturePage(s, report(60), PageBrand(), true, QDate(2026, 3, 7));
    s.endDoc();
    EXPECT_EQ(s.pages(), 1);
    EXPECT_EQ(pagesOf(s, QStringLiteral("S33")), std::vector<int>{1});
    EXPECT_FALSE(findText(s, QStringLiteral("S34")).has_value());
    EXPECT_FALSE(findText(s, QStringLiteral("Result of Calculation")).has_value());
    expectReadableAboveTheFooter(s);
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
