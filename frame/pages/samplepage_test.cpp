/*
 * Draws specimen pages on a RecordingSurface and reads the recorded texts back to check where
 * DrawSpecimenPage puts the graph, the summary block and the suite line, and what it leaves out
 * when only the frame is wanted. Expected places follow from values set on SpecimenPage before the
 * call or from its defaults. The last test needs no layout: it runs the routines from
 * specimenPreviewPages and logs which data and specimen each one received.
 */
#include "frame/pages/samplepage.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(SpecimenPage, FrameGraphAndSummaryRows)
{
    RecordingSurface s;
    SpecimenPage page;
    page.titles.thaiTitle = QStringLiteral("Thai");
    page.titles.englishTitle = QStringLiteral("English Title");
    page.titles.statusText = QStringLiteral("Database File is /p.mdb");
    page.frame = MaterialsFrameOptions::forPrint(3, 720);
    // The width sets the graph's left edge: 500 + (10700 - 5775) / 2 = 2962.5.
    page.graphSize = QSizeF(5775, 4455);
    QRectF drawnAt;
    // Called before DrawSpecimenPage returns, so it can store the target in a local. Without a
    // call drawnAt would stay empty and the check of its left edge would fail.
    page.graph = [&](Surface &, const QRectF &target) { drawnAt = target; };
    page.rows = {{QStringLiteral("Yield Strength"), QStringLiteral("2400.00"), QStringLiteral("ksc")},
                 {QStringLiteral("Percentage Elongation"), QString(), QStringLiteral("%")}};
    DrawSpecimenPage(s, page, PageBrand());

    // Centred on 5850, the middle of the band from 500 to 11200.
    EXPECT_DOUBLE_EQ(drawnAt.left(), 2962.5);
    EXPECT_DOUBLE_EQ(drawnAt.top(), 4000);
    // The checks inside the loop run only for texts that were recorded, so these flags make a
    // missing text fail too.
    bool suite = false, summary = false, pageText = false, general = false;
    double valueRight = 0, unitX = 0, firstRowY = 0;
    for (const RecordedItem &t : s.texts()) {
        if (t.text == kMaterialsSuiteLine) {
            suite = true;
            EXPECT_FALSE(t.font.bold); // the footer's bold does not carry into the suite line
        }
        if (t.text == QStringLiteral("Page : 3")) {
            pageText = true;
            EXPECT_TRUE(t.font.bold); // no brand: the footer in the titles' bold
        }
        general |= t.text.startsWith(QStringLiteral("Project Name"));
        if (t.text == QStringLiteral("SUMMARY")) {
            summary = true;
            EXPECT_DOUBLE_EQ(t.p1.y(), 9000);
        }
        if (t.text == QStringLiteral("2400.00"))
            valueRight = t.p1.x();
        if (t.text == QStringLiteral("ksc")) {
            unitX = t.p1.x();
            firstRowY = t.p1.y();
        }
    }
    EXPECT_TRUE(suite);
    EXPECT_TRUE(summary);
    EXPECT_TRUE(pageText);
    EXPECT_FALSE(general); // no general data on a specimen page
    // The value ends at 7000 plus the width of seven zeros, so a narrower text such as "2400.00",
    // with a point among its seven characters, starts right of 7000.
    EXPECT_GT(valueRight, 7000);
    EXPECT_DOUBLE_EQ(unitX, 8000);
    EXPECT_DOUBLE_EQ(firstRowY, 9500);
}

TEST(SpecimenPage, FrameOnlyDrawsNoGraphAndNoSummary)
{
    RecordingSurface s;
    SpecimenPage page;
    page.titles.englishTitle = QStringLiteral("English Title");
    page.frame = MaterialsFrameOptions::forPrint(4, 720);
    page.frameOnly = true;
    bool drawn = false;
    // With a graph and a row supplied, their absence from the record can only come from frameOnly,
    // not from empty input.
    page.graph = [&](Surface &, const QRectF &) { drawn = true; };
    page.rows = {{QStringLiteral("Moisture Content"), QStringLiteral("12.00"), QStringLiteral("%")}};
    DrawSpecimenPage(s, page, PageBrand());
    EXPECT_FALSE(drawn);
    bool title = false, number = false, summary = false;
    for (const RecordedItem &t : s.texts()) {
        title |= t.text == QStringLiteral("English Title");
        number |= t.text == QStringLiteral("Page : 4");
        summary |= t.text == QStringLiteral("SUMMARY") || t.text == QStringLiteral("12.00");
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(number);
    EXPECT_FALSE(summary);
}

TEST(SpecimenPage, SuiteLineInTheEntrySizeAndLongCaptionsEndBeforeTheEquals)
{
    auto suiteTop = [](double entrySize, bool inEntrySize) {
        RecordingSurface s;
        s.setFontName(QStringLiteral("DilleniaUPC"));
        s.setFontSize(entrySize);
        SpecimenPage page;
        page.suiteInEntrySize = inEntrySize;
        // Room for a caption ends 20 twips before the equals sign. A wider caption is printed at a
        // fitted smaller size, then the size returns to 12 for the rest of the row.
        page.rows = {
            {QStringLiteral("Maximum Load Observed at a Total Slip 15 mm"), QStringLiteral("1"), QStringLiteral("kg")}};
        DrawSpecimenPage(s, page, PageBrand());
        double top = -1, captionRight = 0, equalsLeft = 0;
        for (const RecordedItem &t : s.texts()) {
            if (t.text == kMaterialsSuiteLine)
                top = t.p1.y();
            if (t.text.startsWith(QStringLiteral("Maximum")))
                captionRight = t.box.right();
            if (t.text == QStringLiteral("  =  "))
                equalsLeft = t.p1.x();
        }
        EXPECT_LT(captionRight, equalsLeft);
        return top;
    };
    RecordingSurface m;
    m.setFontName(QStringLiteral("DilleniaUPC"));
    m.setFontSize(13);
    // The suite line stands ten widths of "D" down the page. This width is read before bold is
    // switched on, the next one after.
    const double at13 = 10 * m.textWidth(QStringLiteral("D"));
    m.setFontSize(12);
    m.setFontBold(true);
    const double at12 = 10 * m.textWidth(QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(suiteTop(13, true), at13);  // after a page that left 13 point, measured regular
    EXPECT_DOUBLE_EQ(suiteTop(13, false), at12); // the footer's 12 point (bold without a brand)
}

TEST(SpecimenPreviewPages, PageOneThenEachSpecimenDrawnFromTheDataAsItIsWhenShown)
{
    int version = 0;
    QStringList drawn;
    // Data has to be named here, because it cannot be deduced from lambdas passed as
    // std::function.
    const auto pages = specimenPreviewPages<int>(
        [&version] { return version; }, 3,
        [&drawn](Surface &, const int &data, const PageBrand &) { drawn << QStringLiteral("page 1 of %1").arg(data); },
        [&drawn](Surface &, const int &data, int specimen, const PageBrand &) {
            drawn << QStringLiteral("specimen %1 of %2").arg(specimen).arg(data);
        });
    ASSERT_EQ(pages.size(), 4);
    RecordingSurface s;
    pages[0](s, PageBrand());
    version = 2; // the form changed after the preview opened
    // Index 3 is specimen 3, as index 0 holds page 1. Showing it before specimen 1 checks that
    // each routine keeps its own number whatever the order.
    pages[3](s, PageBrand());
    pages[1](s, PageBrand());
    EXPECT_EQ(drawn, (QStringList{QStringLiteral("page 1 of 0"), QStringLiteral("specimen 3 of 2"),
                                  QStringLiteral("specimen 1 of 2")}));
}

} // namespace
} // namespace gv
