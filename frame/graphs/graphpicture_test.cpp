// The graphs' fonts: labels no taller than the 13-pixel lines their places were laid out for, and the rotated
// axis caption as large as its 12-pixel character cell makes it.
#include "frame/graphs/graphpicture.h"
#include "platform/fonts.h"
#include "platform/recorder.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(GraphFonts, LabelsKeepToThirteenPixelLines)
{
    const FontSetting f = pictureFont();
    EXPECT_EQ(f.name, QStringLiteral("MS Sans Serif"));
    EXPECT_LE(f.size, 8.25);
    RecordingSurface s = RecordingSurface::picture(1000, 1000);
    s.setFont(f);
    EXPECT_LE(s.textHeight(), 13 * 15 + 1);
}

// A Times face asked for 12 pixels high has a cell of 12 pixels and an em of 12 / 1.107 = 10.84 pixels, so its
// capitals stand about 0.66 em = 7.2 pixels: the caption's "H", read upwards, is that wide on the picture.
TEST(GraphFonts, RotatedCaptionHasTheLettersOfATwelvePixelFont)
{
    RecordingSurface rec = RecordingSurface::picture(3000, 3000);
    printRotatedCaption(rec, QStringLiteral("H"), 300, 2700);
    ASSERT_EQ(rec.texts().size(), 1u);
    const FontSetting plan = rec.texts()[0].font;
    const QFont font = makeTwipFont(plan.name, plan.size);
    EXPECT_NEAR(font.pixelSize(), 12 * 15 / 1.107, 1.0); // em in twips

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface s(&image);
    printRotatedCaption(s, QStringLiteral("H"), 300, 2700);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    EXPECT_GE(right - left + 1, 6); // cap height across, a pixel either way for the stand-in face
    EXPECT_LE(right - left + 1, 9);
    EXPECT_EQ(s.font().name, QStringLiteral("MS Sans Serif")); // the picture's own font again
}

// The numbers of an upright axis between the plot (its left edge at 1500) and a caption at 300 whose line takes 200
// across and may move left to 45, 15 twips clear of the numbers.
struct UprightFixture {
    RecordingSurface s = RecordingSurface::picture(3000, 3000);
    UprightLabelPlace place{
        .plotLeft = 1500, .gap = 60, .captionX = 300, .captionLine = 200, .captionLeftmost = 45, .captionGap = 15};

    UprightFixture() { s.setFont(pictureFont()); }
    double width(const QString &t) { return s.textWidth(t); }
    double lineAt(double size)
    {
        const FontSetting f = s.font();
        s.setFontSize(size);
        const double h = s.textHeight(QStringLiteral("1"));
        s.setFont(f);
        return h;
    }
};

TEST(UprightLabels, NumbersThatFitKeepTheirPlacesAndTheCaptionStays)
{
    UprightFixture f;
    const double size = f.s.font().size;
    // Own places, one of them too near the plot: it ends 60 short of it.
    const UprightLabelsPrinted printed =
        printUprightLabels(f.s, f.place, {{QStringLiteral("1.00"), 500, 1100}, {QStringLiteral("12.00"), 800, 1480}});
    const auto texts = f.s.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].p1.x(), 1100);
    EXPECT_DOUBLE_EQ(texts[0].p1.y(), 500);
    EXPECT_DOUBLE_EQ(texts[1].p1.x(), 1500 - 60 - f.width(QStringLiteral("12.00")));
    EXPECT_EQ(texts[1].font.size, size);
    EXPECT_DOUBLE_EQ(printed.left, texts[1].p1.x());
    EXPECT_DOUBLE_EQ(printed.captionX, 300);

    // One column: all start where the widest, or the least width, ends 60 short of the plot.
    UprightFixture g;
    g.place.leastText = QStringLiteral("000.00");
    printUprightLabels(g.s, g.place, {{QStringLiteral("5.00"), 500}, {QStringLiteral("10.00"), 800}});
    const double column = 1500 - g.width(QStringLiteral("000.00")) - 60;
    for (const RecordedItem &t : g.s.texts())
        EXPECT_DOUBLE_EQ(t.p1.x(), column) << t.text.toStdString();
}

TEST(UprightLabels, WideNumbersMoveTheCaptionLeftThenStepDownInSize)
{
    // Numbers reaching past 515 (300 + 200 + 15) move the caption left, their size kept.
    UprightFixture f;
    const double size = f.s.font().size;
    QString wide = QStringLiteral("1.00");
    while (1500 - 60 - f.width(wide) >= 515)
        wide.prepend(u'9');
    ASSERT_GT(1500 - 60 - f.width(wide), 45 + 200 + 15);
    ASSERT_LT(1500 - 60 - f.width(wide), 515);
    UprightLabelsPrinted printed = printUprightLabels(f.s, f.place, {{wide, 500}});
    EXPECT_EQ(f.s.texts()[0].font.size, size);
    EXPECT_DOUBLE_EQ(printed.left, 1500 - 60 - f.width(wide));
    EXPECT_DOUBLE_EQ(printed.captionX, printed.left - 15 - 200);

    // Wider than the room left of the caption at 45: the size steps down until the number fits 1500 - 60 - 260.
    UprightFixture g;
    QString wider = QStringLiteral("1.00");
    while (g.width(wider) <= 1180)
        wider.prepend(u'9');
    ASSERT_GT(size * 1180 / g.width(wider), 7);
    printed = printUprightLabels(g.s, g.place, {{wider, 500}});
    const RecordedItem t = g.s.texts()[0];
    EXPECT_LT(t.font.size, size);
    EXPECT_GE(t.font.size, 7);
    EXPECT_NEAR(t.font.size, size * 1180 / g.width(wider), 1e-9);
    // Its line's middle stays where the picture's size had it.
    EXPECT_NEAR(t.p1.y() + g.lineAt(t.font.size) / 2, 500 + g.lineAt(size) / 2, 1e-9);
    // The caption as far left as it goes, or a little right of it where the font's size stops short of the room.
    EXPECT_GE(printed.captionX, 45);
    EXPECT_LE(printed.captionX + 200 + 15, printed.left + 1e-9);
    EXPECT_LT(printed.captionX, 45 + 3 * kTwipsPerScreenPixel);
    EXPECT_EQ(g.s.font().size, size); // the picture's font again

    // Never below 7 point.
    UprightFixture h;
    printUprightLabels(h.s, h.place, {{QString(60, u'8'), 500}});
    EXPECT_EQ(h.s.texts()[0].font.size, 7);
}

// Gaps that yield: a number leaving 40 twips between the plot and the caption at 45 takes 20 from each gap.
TEST(UprightLabels, YieldingGapsShareWhatRoomThereIs)
{
    UprightFixture f;
    f.place.gapsYield = true;
    const QString text = QStringLiteral("123456789.00");
    f.place.plotLeft = 45 + 200 + f.width(text) + 40;
    const UprightLabelsPrinted printed = printUprightLabels(f.s, f.place, {{text, 500}});
    EXPECT_EQ(f.s.texts()[0].font.size, f.s.font().size);
    EXPECT_NEAR(printed.left, f.place.plotLeft - f.width(text) - 20, 1e-9);
    EXPECT_NEAR(printed.captionX, 45, 1e-9);
}

} // namespace
} // namespace gv
