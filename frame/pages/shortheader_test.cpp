/*
 * Checks DrawShortPageHeader with the print, older print, preview and continuation settings, by
 * drawing on recording surfaces and looking up the title box, titles, footer, logo and brand name.
 * The expected places are mostly computed with the reporttest measures on fresh surfaces, so they
 * follow the font in use and do not depend on the state of the surface under test. The font left
 * behind is checked as well, since later drawing on the same surface starts from it.
 */
#include "frame/pages/pageframe.h"

#include "frame/pages/reporttesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// The project is filled in so that general data exists; the test for the printed layout can then
// show that the header leaves it out.
SoilPageFrame shearFrame()
{
    SoilGeneralData general;
    general.project = QStringLiteral("Dam");
    return {QStringLiteral("การทดสอบแรงต้านทานแรงเฉือนแบบแรงเฉือนโดยตรง"), QStringLiteral("Direct Shear Test"),
            QStringLiteral("Database File is /data/DIRECT_a.mdb"), general};
}

// Blanks at both ends tell the variants apart, because findText matches exactly: " Geo Lab " is
// the name as stored, "Geo Lab" the trimmed one.
PageBrand brand()
{
    return sampleBrand(QStringLiteral(" Geo Lab "));
}

// The title box: the filled rectangle drawn first.
RecordedItem titleBox(const RecordingSurface &s)
{
    for (const RecordedItem &r : s.rects())
        if (r.fill)
            return r;
    // A non-fatal failure, because gtest's ASSERT macros cannot be used in a function that returns
    // a value.
    ADD_FAILURE() << "no title box";
    return {};
}

TEST(ShortPageHeader, PrintedLayoutHasNoGeneralDataAndCentresTheNameOnTheSheet)
{
    RecordingSurface s;
    s.newPage(); // on page 2
    PageFrameOptions opt = PageFrameOptions::forPrint(s.page());
    opt.keepFooterWeight = true;
    DrawShortPageHeader(s, shearFrame(), brand(), opt, ShortHeaderBrand::forPrint());

    EXPECT_FALSE(findText(s, QStringLiteral("Project Name ")));
    const auto page = findText(s, QStringLiteral("Page : 2"));
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->p1.y(), 16840 - 1000);
    // The page text is right-aligned: its start plus its 12-point width ends 500 short of the
    // scale width.
    EXPECT_NEAR(page->p1.x() + widthAt(page->text, 12), s.scaleWidth() - 500, 0.01);

    const RecordedItem box = titleBox(s);
    EXPECT_EQ(*box.fill, QColor(Qt::white));
    const double top = box.p1.y(), th = heightAt(16);
    EXPECT_NEAR(box.p2.y(), top + 3.5 * th, 0.01);
    const auto thai = findText(s, shearFrame().thaiTitle);
    ASSERT_TRUE(thai);
    // One 16-point bold line plus 100 below the box's top; the older layout sets thaiTitleLines to
    // 0 and keeps just the 100.
    EXPECT_NEAR(thai->p1.y(), top + 100 + heightAt(16, true), 0.01);
    EXPECT_NEAR(thai->p1.x() + widthAt(thai->text, 16, true) / 2, 11520 / 2.0, 0.01);

    // The name is placed by its trimmed 16-point bold width on the sheet's width, printed as stored at 14 bold.
    const auto name = findText(s, QStringLiteral(" Geo Lab "));
    ASSERT_TRUE(name);
    // Kept in the strip above the rule, right of the logo cell.
    EXPECT_NEAR(
        name->p1.y(),
        brandTop(10.5 * widthAt(QStringLiteral("D"), 16, true), 14, titleBoxTop(), titleBoxTop() + titleBoxRow()),
        0.01);
    EXPECT_GE(name->box.top(), titleBoxTop());
    EXPECT_LE(name->box.bottom(), titleBoxTop() + titleBoxRow());
    EXPECT_GE(name->box.left(), 500 + 3.5 * titleBoxRow());
    // Titles centre on 11520 / 2 = 5760, but this name centres on 11900 / 2 = 5950. The width used
    // is that of the trimmed text at 16 points, although the text printed is 14 points with its
    // blanks.
    EXPECT_NEAR(name->p1.x(), (11900 - widthAt(QStringLiteral("Geo Lab"), 16, true)) / 2, 0.01);
    EXPECT_EQ(name->font.size, 14);
    EXPECT_TRUE(name->font.bold);
    // Fatal on a wrong count, because the next lines index the first image.
    ASSERT_EQ(s.images().size(), 1u);
    EXPECT_EQ(s.images()[0].p1, QPointF(710, 1600));
    EXPECT_EQ(s.images()[0].p2, QPointF(710 + 1080, 1600 + 1080));
    EXPECT_EQ(s.font().size, 14);
    EXPECT_FALSE(s.font().bold);
    EXPECT_EQ(s.drawWidth(), 2);
}

TEST(ShortPageHeader, OlderLayoutDiffersInFillRuleTitleAndName)
{
    RecordingSurface s;
    PageFrameOptions opt = PageFrameOptions::forPrint(1);
    opt.titleBoxFill = QColor(255, 255, 0);
    opt.ruleLines = 2.5;
    opt.thaiTitleLines = 0;
    DrawShortPageHeader(s, shearFrame(), brand(), opt, ShortHeaderBrand::forPrint(true));

    const RecordedItem box = titleBox(s);
    EXPECT_EQ(*box.fill, QColor(255, 255, 0));
    const double top = box.p1.y(), th = heightAt(16);
    bool rule = false;
    // Equal y at both ends accepts only a horizontal line, so a box side or divider that merely
    // starts at this height does not count as the rule.
    for (const RecordedItem &l : s.lines())
        rule = rule || (std::abs(l.p1.y() - (top + 2.5 * th)) < 0.01 && l.p1.y() == l.p2.y());
    EXPECT_TRUE(rule);
    EXPECT_NEAR(findText(s, shearFrame().thaiTitle)->p1.y(), top + 100, 0.01);
    const auto name = findText(s, QStringLiteral(" Geo Lab "));
    ASSERT_TRUE(name);
    // Below the rule, under the titles, in the title area.
    EXPECT_NEAR(name->p1.y(),
                brandTop(5.9 * heightAt(16, true), 16, top + 2.5 * titleBoxRow(), top + 3.5 * titleBoxRow()), 0.01);
    // The name has the last row of the box, from the rule at 2.5 rows to the bottom at 3.5, where
    // the newer layout puts it in the first row.
    EXPECT_GE(name->box.top(), top + 2.5 * titleBoxRow());
    EXPECT_LE(name->box.bottom(), top + 3.5 * titleBoxRow());
    // Centred on 11520 here, so the name starts 190 further left than the same text centred on the
    // sheet's 11900.
    EXPECT_NEAR(name->p1.x(), (11520 - widthAt(QStringLiteral("Geo Lab"), 16, true)) / 2, 0.01);
    EXPECT_EQ(name->font.size, 16);
    EXPECT_EQ(s.font().size, 14);
}

TEST(ShortPageHeader, PreviewAndContinuationVariantsAndTheStateLeft)
{
    RecordingSurface preview;
    DrawShortPageHeader(preview, shearFrame(), brand(), PageFrameOptions::forPreview(3, preview.width()),
                        ShortHeaderBrand::forPreview());
    // The preview's footer stands at 16840 - 1400 = 15440, 400 higher than the printed one at
    // 15840.
    EXPECT_DOUBLE_EQ(findText(preview, QStringLiteral("Page : 3"))->p1.y(), 16840 - 1400);
    const auto name = findText(preview, QStringLiteral("Geo Lab"));
    ASSERT_TRUE(name); // trimmed
    EXPECT_NEAR(
        name->p1.y(),
        brandTop(11.5 * widthAt(QStringLiteral("D"), 16, true), 14, titleBoxTop(), titleBoxTop() + titleBoxRow()),
        0.01);
    EXPECT_LE(name->box.bottom(), titleBoxTop() + titleBoxRow());
    EXPECT_EQ(preview.images()[0].p1.x(), 720);

    RecordingSurface continuation;
    PageFrameOptions opt = PageFrameOptions::forPrint(1);
    opt.pageTextRight = 10700;
    // Replaces the titles' usual centring width, which moves their middle from 5760 to 5950.
    opt.centreWidth = continuation.width();
    opt.logoX = 720;
    DrawShortPageHeader(continuation, shearFrame(), brand(), opt, ShortHeaderBrand::forContinuation());
    EXPECT_TRUE(findText(continuation, QStringLiteral("Geo Lab")));
    EXPECT_EQ(continuation.font().size, 12.5);
    const auto english = findText(continuation, QStringLiteral("Direct Shear Test"));
    EXPECT_NEAR(english->p1.x() + widthAt(english->text, 16, true) / 2, 11900 / 2.0, 0.01);

    // Without a brand: no logo, no name, and the title's 16-point bold stays.
    RecordingSurface blank;
    PageBrand blanks;
    // A path of blanks alone has to count as no brand, just like an empty one.
    blanks.brandPath = QStringLiteral("   ");
    DrawShortPageHeader(blank, shearFrame(), blanks, PageFrameOptions::forPrint(1), ShortHeaderBrand::forPrint());
    EXPECT_TRUE(blank.images().empty());
    EXPECT_EQ(blank.font().size, 16);
    EXPECT_TRUE(blank.font().bold);

    // On paper the footer keeps the weight the page before left; elsewhere it is regular.
    for (const bool keep : {true, false}) {
        RecordingSurface s;
        // Bold has to be set before the call: on a regular surface both settings would give a
        // regular footer and the loop would show no difference. DrawSpecimenPage relies on the
        // kept weight in the same way when no brand is set.
        s.setFontBold(true);
        PageFrameOptions o = PageFrameOptions::forPrint(1);
        o.keepFooterWeight = keep;
        DrawShortPageHeader(s, shearFrame(), PageBrand{}, o, ShortHeaderBrand::forPrint());
        EXPECT_EQ(findText(s, QStringLiteral("Page : 1"))->font.bold, keep);
    }
}

} // namespace
} // namespace gv
