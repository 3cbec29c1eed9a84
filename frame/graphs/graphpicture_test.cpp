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

} // namespace
} // namespace gv
