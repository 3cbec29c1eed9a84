#include "platform/fonts.h"
#include "platform/recorder.h"
#include "platform/surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using gv::LineEnd;
using gv::LineMode;
using gv::RecordedItem;

bool isDark(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 200; // any visible ink, antialiased edges included
}

// Bounding box of the dark pixels of an image.
QRect inkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isDark(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TEST(Fonts, ProgramNamesMapToInstalledThaiCapableFamilies)
{
    EXPECT_EQ(gv::mapFontFamily("DilleniaUPC"), "Norasi");
    EXPECT_EQ(gv::mapFontFamily("MS Sans Serif"), "DejaVu Sans Condensed");
    EXPECT_EQ(gv::mapFontFamily("Cordia New"), "Garuda");
    EXPECT_EQ(gv::mapFontFamily("Arial Black"), "Arial Black");
    // Both spellings of Times reach an installed serif face.
    for (const char *name : {"TimesNewRoman", "Times New Roman"}) {
        const QFont f = gv::makeFont(name, 12);
        EXPECT_TRUE(QFontInfo(f).exactMatch()) << name << " -> " << f.family().toStdString();
    }
    const QFont f = gv::makeFont("DilleniaUPC", 14, true, false, true);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.italic());
}

// Print keeps or ends the line, Line/Circle move the position, NewPage starts page 2: all recorded.
TEST(RecordingSurface, RecordsAPageWithVbPositionRules)
{
    gv::RecordingSurface s;
    s.setFontName("DilleniaUPC");
    s.setFontSize(12);
    const double wDate = s.textWidth("Date : ");
    const double lineH = s.textHeight("n");
    ASSERT_GT(wDate, 0);
    ASSERT_GT(lineH, 0);

    s.setCurrentX(500);
    s.setCurrentY(1000);
    s.print("Date : ", LineEnd::Keep);
    EXPECT_DOUBLE_EQ(s.currentX(), 500 + wDate);
    EXPECT_DOUBLE_EQ(s.currentY(), 1000);
    s.print("12/05/2024");
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 1000 + lineH);
    s.newLine();
    EXPECT_DOUBLE_EQ(s.currentY(), 1000 + 2 * lineH);

    s.setDrawWidth(4);
    s.line(3000, 2500, 500, 2000, QColor(Qt::red), LineMode::Box); // corners given in reverse
    EXPECT_DOUBLE_EQ(s.currentX(), 500);
    EXPECT_DOUBLE_EQ(s.currentY(), 2000);
    s.circle(4000, 4000, 300);
    EXPECT_DOUBLE_EQ(s.currentX(), 4000);
    s.newPage();
    EXPECT_EQ(s.page(), 2);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    s.setCurrentX(700);
    s.setCurrentY(900);
    s.print("Page two", LineEnd::Keep);
    EXPECT_TRUE(s.endDoc());
    EXPECT_EQ(s.page(), 1);

    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Date : ");
    EXPECT_EQ(texts[0].p1, QPointF(500, 1000));
    EXPECT_EQ(texts[1].text, "12/05/2024");
    EXPECT_EQ(texts[1].p1, QPointF(500 + wDate, 1000));
    EXPECT_EQ(texts[1].font.name, "DilleniaUPC");
    EXPECT_EQ(texts[1].font.size, 12);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_EQ(texts[2].p1, QPointF(700, 900));
    EXPECT_EQ(texts[2].page, 2);

    const auto rects = s.rects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].p1, QPointF(500, 2000));
    EXPECT_EQ(rects[0].p2, QPointF(3000, 2500));
    EXPECT_EQ(rects[0].color, QColor(Qt::red));
    EXPECT_EQ(rects[0].penWidth, 4);
    EXPECT_FALSE(rects[0].fill.has_value()); // fill style transparent

    const auto circles = s.ellipses();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].p1, QPointF(4000, 4000));
    EXPECT_DOUBLE_EQ(circles[0].rx, 300);
    EXPECT_EQ(circles[0].color, QColor(Qt::black));
    EXPECT_EQ(circles[0].page, 1);

    EXPECT_EQ(s.pages(), 2);
    EXPECT_EQ(s.endedDocuments(), 1);
}

TEST(RecordingSurface, FillsPensAndAspectFollowTheDrawingState)
{
    gv::RecordingSurface s;
    s.setForeColor(Qt::blue);
    s.line(0, 0, 100, 100, std::nullopt, LineMode::FilledBox); // BF fills with the line colour
    s.setFillStyle(gv::FillStyle::Solid);
    s.setFillColor(Qt::yellow);
    s.line(0, 0, 100, 100, std::nullopt, LineMode::Box); // B fills with the fill colour
    s.circle(500, 500, 100, QColor(Qt::green), std::nullopt, std::nullopt, 0.5);
    s.setDrawWidth(2);
    s.setDrawStyle(gv::DrawStyle::DashDotDot);
    s.line(0, 0, 10, 0); // styled pens wider than 1 draw solid
    s.setDrawWidth(1);
    s.line(0, 0, 10, 0);

    const auto rects = s.rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].fill, QColor(Qt::blue));
    EXPECT_EQ(rects[1].fill, QColor(Qt::yellow));
    EXPECT_EQ(rects[1].color, QColor(Qt::blue));
    const auto e = s.ellipses().at(0);
    EXPECT_DOUBLE_EQ(e.rx, 100);
    EXPECT_DOUBLE_EQ(e.ry, 50);
    EXPECT_EQ(e.fill, QColor(Qt::yellow));
    const auto lines = s.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].style, gv::DrawStyle::Solid);
    EXPECT_EQ(lines[1].style, gv::DrawStyle::DashDotDot);
}

// A graph picture of 4000 x 2000 twips drawn into a 2000 x 1000 rectangle at (1000, 2000) of the page.
TEST(RecordingSurface, PlacedPictureMapsToItsPageRectangleAndRestoresState)
{
    gv::RecordingSurface s;
    s.setFontName("DilleniaUPC");
    s.setCurrentX(123);
    s.setForeColor(Qt::red);
    s.beginPicture(QRectF(1000, 2000, 2000, 1000), QSizeF(4000, 2000));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_EQ(s.foreColor(), QColor(Qt::black));
    s.line(0, 0, 4000, 2000);
    s.circle(2000, 1000, 200);
    s.setCurrentX(400);
    s.setCurrentY(200);
    s.print("12");
    s.endPicture();
    EXPECT_DOUBLE_EQ(s.currentX(), 123);
    EXPECT_EQ(s.foreColor(), QColor(Qt::red));
    EXPECT_EQ(s.font().name, "DilleniaUPC");

    const auto line = s.lines().at(0);
    EXPECT_EQ(line.p1, QPointF(1000, 2000));
    EXPECT_EQ(line.p2, QPointF(3000, 3000));
    const auto circle = s.ellipses().at(0);
    EXPECT_EQ(circle.p1, QPointF(2000, 2500));
    EXPECT_DOUBLE_EQ(circle.rx, 100);
    EXPECT_EQ(s.texts().at(0).p1, QPointF(1200, 2100));
}

// 15 twips per pixel: a picture of 200 x 120 pixels is 3000 x 1800 twips and shapes land on known pixels.
TEST(PainterSurface, ImageTargetPlacesShapesAtFifteenTwipsPerPixel)
{
    QImage img = whiteImage(200, 120);
    gv::PainterSurface s(&img);
    EXPECT_DOUBLE_EQ(s.width(), 3000);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 1800);

    s.line(1500, 750, 2250, 750); // pixels (100..150, 50)
    EXPECT_TRUE(isDark(img, 100, 50));
    EXPECT_TRUE(isDark(img, 140, 50));
    EXPECT_FALSE(isDark(img, 100, 49));
    EXPECT_FALSE(isDark(img, 100, 51));
    EXPECT_FALSE(isDark(img, 98, 50));
    EXPECT_FALSE(isDark(img, 152, 50));

    s.line(150, 150, 750, 600, std::nullopt, LineMode::Box); // pixels (10,10)-(50,40)
    EXPECT_TRUE(isDark(img, 10, 10));
    EXPECT_TRUE(isDark(img, 50, 40));
    EXPECT_TRUE(isDark(img, 10, 25));
    EXPECT_TRUE(isDark(img, 30, 40));
    EXPECT_FALSE(isDark(img, 30, 25)); // outline only
    EXPECT_FALSE(isDark(img, 9, 25));

    s.setDrawWidth(3);
    s.line(150, 1500, 900, 1500); // three pixels thick around row 100
    EXPECT_TRUE(isDark(img, 30, 99));
    EXPECT_TRUE(isDark(img, 30, 101));
    EXPECT_FALSE(isDark(img, 30, 97));

    s.line(1650, 1350, 1800, 1500, QColor(Qt::black), LineMode::FilledBox); // pixels (110..120, 90..100)
    EXPECT_TRUE(isDark(img, 115, 95));

    s.setBackColor(Qt::white);
    s.cls();
    EXPECT_FALSE(inkBox(img).isValid());
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
}

// The text's top-left is the print position, and it is drawn as wide as it measures.
TEST(PainterSurface, TextIsDrawnWhereAndAsWideAsItMeasures)
{
    QImage img = whiteImage(400, 100);
    gv::PainterSurface s(&img);
    s.setFontName("DilleniaUPC");
    s.setFontSize(13);
    const QString text = "Triaxial Compression Test";
    s.setCurrentX(300);
    s.setCurrentY(300);
    s.print(text, LineEnd::Keep);
    const QRect ink = inkBox(img);
    ASSERT_TRUE(ink.isValid());
    const double widthPx = s.textWidth(text) / 15.0;
    const double heightPx = s.textHeight(text) / 15.0;
    EXPECT_NEAR(ink.left(), 20, 2);
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 20 + heightPx);
    EXPECT_NEAR(ink.width(), widthPx, 3);
}

// The same font measures the same on the recorder and on pictures; 13 pt has a line of about 1.18 x 260 twips.
TEST(Surfaces, TextMetricsAgreeAcrossTargets)
{
    QImage img = whiteImage(10, 10);
    gv::PainterSurface picture(&img);
    gv::RecordingSurface recorder;
    for (gv::Surface *s : {static_cast<gv::Surface *>(&picture), static_cast<gv::Surface *>(&recorder)}) {
        s->setFontName("DilleniaUPC");
        s->setFontSize(13);
    }
    const double h = recorder.textHeight("n");
    EXPECT_NEAR(h, 13 * 20 * 1.18, 2.0);
    EXPECT_DOUBLE_EQ(picture.textHeight("n"), h);
    EXPECT_DOUBLE_EQ(picture.textHeight("a\nb"), 2 * h);
    const QString thai = QString::fromUtf8("ทดสอบ Test");
    EXPECT_DOUBLE_EQ(picture.textWidth(thai), recorder.textWidth(thai));
    recorder.setFontSize(26); // twice the size, twice the width
    EXPECT_NEAR(recorder.textWidth(thai), 2 * picture.textWidth(thai), 2.0);
}

TEST(PainterSurface, RotatedTextRunsUpwardsFromItsStart)
{
    QImage img = whiteImage(100, 200);
    gv::PainterSurface s(&img);
    s.setFontName("TimesNewRoman");
    s.setFontSize(gv::pointsForLineHeight("TimesNewRoman", 12 * 15)); // a 12-pixel high font
    EXPECT_NEAR(s.textHeight(), 180, 1);
    const QString caption = "Deviator Stress";
    s.printRotated(caption, 300, 2700, 90); // starts at pixel (20, 180) and reads upwards
    const QRect ink = inkBox(img);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.height(), ink.width() * 3);
    EXPECT_LE(ink.bottom(), 181);
    EXPECT_NEAR(ink.top(), 180 - s.textWidth(caption) / 15, 3);
    EXPECT_GE(ink.left(), 19);
    EXPECT_LE(ink.right(), 20 + 12);
    EXPECT_DOUBLE_EQ(s.currentX(), 0); // the position does not move
}

} // namespace

namespace {

// Texts printed scaled to their place: a text that fits keeps its size; a wider (or, with a height, taller) one is
// scaled down until it fits, on the line's baseline or inside the height it is given; the position moves as after a
// print in the unscaled font.
TEST(RecordingSurface, PrintFittedScalesOnlyWhatDoesNotFitItsPlace)
{
    gv::RecordingSurface m;
    m.setFontName("DilleniaUPC");
    m.setFontSize(14);
    const QString label = "Effective Confining Pressure";
    const double full = m.textWidth(label), line = m.textHeight(), cell = m.textCellHeight();
    const struct {
        const char *name;
        double width, height;
        bool scaled;
    } cases[] = {
        {"room to spare", full + 100, 0, false},
        {"exactly its width", full, 0, false},
        {"two thirds of its width", full * 2 / 3, 0, true},
        {"wide enough but too low", full + 100, cell * 0.8, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        gv::RecordingSurface s;
        s.setFont(m.font());
        s.setCurrentX(700);
        s.setCurrentY(3000);
        s.printFitted(label, c.width, LineEnd::Keep, c.height);
        const RecordedItem t = s.texts().at(0);
        EXPECT_EQ(t.p1.x(), 700);
        EXPECT_LE(t.box.width(), c.width + 0.01);
        if (c.height > 0) { // inside the height from the line's top
            EXPECT_GE(t.box.top(), 3000 - 0.01);
            EXPECT_LE(t.box.bottom(), 3000 + c.height + 0.01);
        } else { // on the line's baseline in the unscaled font, within a twip
            EXPECT_NEAR(t.baseline.y(), 3000 + m.textAscent(), 1);
        }
        EXPECT_EQ(t.font.size < 14, c.scaled);
        if (c.scaled) { // no smaller than it must be
            EXPECT_GT(std::max(t.box.width() / c.width, c.height > 0 ? t.box.height() / c.height : 0.0), 0.95);
        }
        EXPECT_NEAR(s.currentX(), 700 + t.box.width(), 0.5); // Keep: at the printed text's end
        EXPECT_DOUBLE_EQ(s.currentY(), 3000);
        EXPECT_EQ(s.font().size, 14);
        s.printFitted(label, c.width, LineEnd::End, c.height); // End: one line of the unscaled font down
        EXPECT_NEAR(s.currentY(), 3000 + line, 0.01);
        EXPECT_DOUBLE_EQ(s.currentX(), 0);
    }

    // Centred on its band by its width; fitted inside the band's edges when wider.
    gv::RecordingSurface s;
    s.setFont(m.font());
    s.printCentredFitted("Pore", 1000, 2000);
    s.printCentredFitted(label, 1000, 1000);
    const auto texts = s.texts();
    EXPECT_NEAR(texts[0].p1.x(), 1000 + (2000 - m.textWidth("Pore")) / 2, 0.01);
    EXPECT_EQ(texts[0].font.size, 14);
    EXPECT_NEAR(texts[1].box.center().x(), 1500, 0.5);
    EXPECT_GE(texts[1].box.left(), 1000 + 2 * 15 - 0.01);
    EXPECT_LE(texts[1].box.right(), 2000 - 2 * 15 + 0.01);
}

// A recorded text's box: its visible characters (blanks at either end left out), ascent plus descent high, turned
// with the text and carried into a placed picture's page coordinates.
TEST(RecordingSurface, TextBoxesCoverTheVisibleCharactersAsDrawn)
{
    gv::RecordingSurface s;
    s.setFontName("DilleniaUPC");
    s.setFontSize(14);
    const QFontMetricsF fm(s.qfont());
    const double w = fm.horizontalAdvance("Location"), blank = fm.horizontalAdvance(" ");
    const double h = fm.ascent() + fm.descent();
    s.setCurrentX(500);
    s.setCurrentY(1000);
    s.print("  Location   ");
    s.printRotated("Location", 2000, 5000, 90);
    s.print("   ");
    s.beginPicture(QRectF(1000, 1000, 2000, 2000), QSizeF(4000, 4000)); // at half size
    s.setFontName("DilleniaUPC");
    s.setFontSize(14);
    s.setCurrentX(400);
    s.setCurrentY(200);
    s.print("Location");
    s.endPicture();
    const auto t = s.texts();
    ASSERT_EQ(t.size(), 4u);
    const QRectF expected[] = {QRectF(500 + 2 * blank, 1000, w, h), QRectF(2000, 5000 - w, h, w), QRectF(),
                               QRectF(1200, 1100, w / 2, h / 2)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t[i].box.left(), expected[i].left(), 0.5);
        EXPECT_NEAR(t[i].box.top(), expected[i].top(), 0.5);
        EXPECT_NEAR(t[i].box.width(), expected[i].width(), 0.5);
        EXPECT_NEAR(t[i].box.height(), expected[i].height(), 0.5);
    }
    EXPECT_FALSE(t[0].clip);
    ASSERT_TRUE(t[3].clip);
    EXPECT_EQ(*t[3].clip, QRectF(1000, 1000, 2000, 2000));
}

} // namespace
