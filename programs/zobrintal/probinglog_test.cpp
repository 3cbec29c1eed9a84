// The probing log on recorded pictures: the red profile of ten counted layers, the description stretches, the
// depths and the grid lines of the log, and the header strip's scale and ticks.
#include "programs/zobrintal/probinglog.h"

#include "platform/recorder.h"
#include "programs/zobrintal/tables.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGrey(0xC0, 0xC0, 0xC0);
constexpr double kBlow = 44.15; // (9015 - 4600) / 100 twips per blow

// Counts in rows 0 to 9, "Clay" in rows 0 to 4 and "Sand" in rows 5 to 9, nothing below.
TextTable clayOverSand(const QList<int> &counts)
{
    TextTable t(30, 2);
    for (int r = 0; r < 30; ++r) {
        t.setCell(r, kProbingCountCol, r < counts.size() ? QString::number(counts[r]) : QStringLiteral("   "));
        t.setCell(r, kProbingSoilCol, r < 5 ? QStringLiteral("Clay") : r < 10 ? QStringLiteral("Sand") : "   ");
    }
    return t;
}

std::vector<RecordedItem> linesIn(const RecordingSurface &s, const QColor &c)
{
    std::vector<RecordedItem> out;
    for (const RecordedItem &l : s.lines())
        if (l.color == c)
            out.push_back(l);
    return out;
}

bool hasLine(const std::vector<RecordedItem> &lines, double x1, double y1, double x2, double y2)
{
    for (const RecordedItem &l : lines)
        if (std::abs(l.p1.x() - x1) < 0.01 && std::abs(l.p1.y() - y1) < 0.01 && std::abs(l.p2.x() - x2) < 0.01 &&
            std::abs(l.p2.y() - y2) < 0.01)
            return true;
    return false;
}

TEST(ProbingLog, ProfileOfTenCountedLayers)
{
    const QList<int> counts{3, 8, 12, 20, 0, 15, 31, 44, 60, 100};
    RecordingSurface s = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(s, clayOverSand(counts));
    const auto red = linesIn(s, kRed);
    int verticals = 0;
    for (int r = 0; r < 10; ++r) {
        const double x = 4600 + counts[r] * kBlow;
        EXPECT_TRUE(hasLine(red, x, 250 * (r + 1), x, 250 * r)) << r;
        if (r > 0) {
            EXPECT_TRUE(hasLine(red, x, 250 * r, 4600 + counts[r - 1] * kBlow, 250 * r)) << r;
        }
    }
    for (const RecordedItem &l : red) {
        EXPECT_LE(std::max(l.p1.y(), l.p2.y()), 2500.01);
        verticals += l.p1.x() == l.p2.x() && l.p1.y() != l.p2.y();
    }
    EXPECT_EQ(verticals, 10);
    EXPECT_EQ(red.size(), 19u);
}

// A count between counts that is blank, no number or below 0 draws no vertical and joins nothing; the layers below it
// are drawn, and a description below it is named.
TEST(ProbingLog, ALayerWithoutACountLeavesAGapInTheProfile)
{
    for (const char *gap : {"", "1,5", "-6"}) {
        TextTable t = clayOverSand({3, 8, 0, 12, 20});
        t.setCell(2, kProbingCountCol, QString::fromLatin1(gap));
        t.setCell(4, kProbingSoilCol, QStringLiteral("Gravel"));
        RecordingSurface s = RecordingSurface::picture(9015, 7500);
        DrawPenetrationLog(s, t);
        const auto red = linesIn(s, kRed);
        const double x3 = 4600 + 3 * kBlow, x8 = 4600 + 8 * kBlow, x12 = 4600 + 12 * kBlow, x20 = 4600 + 20 * kBlow;
        EXPECT_TRUE(hasLine(red, x8, 250, x3, 250)) << gap;
        EXPECT_TRUE(hasLine(red, x12, 1000, x12, 750)) << gap;
        EXPECT_TRUE(hasLine(red, x20, 1000, x12, 1000)) << gap;
        EXPECT_EQ(red.size(), 6u) << gap; // four verticals, two joins
        bool gravel = false;
        for (const RecordedItem &i : s.texts())
            gravel = gravel || i.text == "Gravel";
        EXPECT_TRUE(gravel) << gap;
    }
}

// A count beyond the scale's 100 blows (12 typed as 1200) stands at the scale's edge, x 9015, joined as a count of 100
// would be, with an arrow inside the frame pointing on past it: tip 80 twips in, mid-layer, 450 long, barbs of 75.
// A count of 100 is on the scale: no arrow.
TEST(ProbingLog, ACountBeyondTheScaleStandsAtItsEdgeWithAnArrow)
{
    RecordingSurface s = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(s, clayOverSand({3, 8, 1200, 12}));
    const auto red = linesIn(s, kRed);
    const double x8 = 4600 + 8 * kBlow, x12 = 4600 + 12 * kBlow;
    EXPECT_TRUE(hasLine(red, 9015, 750, 9015, 500));
    EXPECT_TRUE(hasLine(red, 9015, 500, x8, 500));
    EXPECT_TRUE(hasLine(red, x12, 750, 9015, 750));
    EXPECT_TRUE(hasLine(red, 8485, 625, 8935, 625));
    EXPECT_TRUE(hasLine(red, 8785, 550, 8935, 625));
    EXPECT_TRUE(hasLine(red, 8785, 700, 8935, 625));
    EXPECT_EQ(red.size(), 10u); // four verticals, three joins, the arrow's three strokes
    for (const RecordedItem &l : red)
        EXPECT_LE(std::max(l.p1.x(), l.p2.x()), 9015.01);

    RecordingSurface hundred = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(hundred, clayOverSand({3, 8, 100, 12}));
    EXPECT_EQ(linesIn(hundred, kRed).size(), 7u);
}

TEST(ProbingLog, DescriptionsDepthsAndGridLines)
{
    RecordingSurface s = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(s, clayOverSand({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    RecordingSurface m = RecordingSurface::picture(100, 100);
    const double TH = m.textHeight(QStringLiteral("Clay"));
    const auto black = linesIn(s, Qt::black);
    EXPECT_TRUE(hasLine(black, 0, 1250, 3000, 1250)); // the one description boundary
    int boundaries = 0;
    for (const RecordedItem &l : black)
        boundaries += l.p1.x() == 0 && l.p2.x() == 3000;
    EXPECT_EQ(boundaries, 1);

    std::vector<RecordedItem> clay, sand;
    for (const RecordedItem &t : s.texts()) {
        if (t.text == "Clay")
            clay.push_back(t);
        if (t.text == "Sand")
            sand.push_back(t);
    }
    ASSERT_EQ(clay.size(), 1u);
    ASSERT_EQ(sand.size(), 1u);
    EXPECT_EQ(clay[0].color, kBlue);
    EXPECT_NEAR(clay[0].p1.y(), (1250 - TH) / 2, 0.01);
    EXPECT_NEAR(clay[0].p1.x(), (3000 - m.textWidth(QStringLiteral("Clay"))) / 2, 0.01);
    EXPECT_NEAR(sand[0].p1.y(), 2300, 0.01);
    // A description reaching the last layer stands above the frame's bottom line.
    TextTable full(30, 2);
    for (int r = 0; r < 30; ++r) {
        full.setCell(r, kProbingCountCol, QStringLiteral("5"));
        full.setCell(r, kProbingSoilCol, QStringLiteral("Gravel"));
    }
    RecordingSurface deep = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(deep, full);
    std::vector<RecordedItem> gravel;
    for (const RecordedItem &t : deep.texts())
        if (t.text == "Gravel")
            gravel.push_back(t);
    ASSERT_EQ(gravel.size(), 1u);
    EXPECT_NEAR(gravel[0].p1.y(), 7450 - m.textHeight(QStringLiteral("Gravel")), 0.01);

    const double depthX = 3000 + (800 - m.textWidth(QStringLiteral("10.00"))) / 2;
    for (int i = 1; i <= 30; ++i) {
        const QString depth = QString::number(i * 0.2, 'f', 2);
        std::vector<RecordedItem> texts = s.texts();
        const auto found =
            std::find_if(texts.begin(), texts.end(), [&](const RecordedItem &t) { return t.text == depth; });
        ASSERT_NE(found, texts.end()) << depth.toStdString();
        EXPECT_EQ(found->color, kBlue);
        EXPECT_NEAR(found->p1.x(), depthX, 0.01);
        // The deepest layer's texts stand above the frame's bottom line at 7450, not across it.
        EXPECT_NEAR(found->p1.y(), std::min(250.0 * i, 7450.0) - m.textHeight(QStringLiteral("0.2")), 0.01);
    }

    const auto grey = linesIn(s, kGrey);
    for (int i = 1; i <= 29; ++i) {
        EXPECT_TRUE(hasLine(black, 3000, 250 * i, 4600, 250 * i)) << i;
        EXPECT_TRUE(hasLine(grey, 4600, 250 * i, 9015, 250 * i)) << i;
        EXPECT_EQ(hasLine(black, 3000, 250 * i, 9015, 250 * i), i % 5 == 0) << i;
    }
}

TEST(ProbingLog, HeaderStripScaleAndTicks)
{
    RecordingSurface s = RecordingSurface::picture(9015, 615);
    DrawPenetrationHead(s, true);
    RecordingSurface m = RecordingSurface::picture(100, 100);
    const double y = 615 - 70 - m.textHeight(QStringLiteral("B"));
    for (int k = 1; k <= 10; ++k) {
        const QString text = QStringLiteral(" %1").arg(10 * k);
        std::vector<RecordedItem> texts = s.texts();
        const auto found =
            std::find_if(texts.begin(), texts.end(), [&](const RecordedItem &t) { return t.text == text; });
        ASSERT_NE(found, texts.end()) << k;
        // "100" is placed by the frame (see ScaleNumbersStandClearOfTheFrame); the others end at their tick.
        if (k < 10) {
            EXPECT_NEAR(found->p1.x(), 4600 + k * 441.5 - m.textWidth(QString::number(10 * k)), 0.01) << k;
        }
        EXPECT_NEAR(found->p1.y(), y, 0.01) << k;
    }
    int ticks = 0;
    for (const RecordedItem &l : s.lines())
        if (l.p1.y() == 615 - 60 && l.p2.y() == 615) {
            ++ticks;
            EXPECT_NEAR(std::fmod(l.p1.x() - 4600 + 0.001, 88.3), 0, 0.01);
        }
    EXPECT_EQ(ticks, 50);
    // Before "Graphic" the strip is its frame alone.
    RecordingSurface blank = RecordingSurface::picture(9015, 615);
    DrawPenetrationHead(blank, false);
    EXPECT_TRUE(blank.texts().empty());
}

// Every number of the scale, "100" at the strip's right end too, stands inside the frame clear of its rules as
// drawn (2 pixels, 30 twips, wide about the rule's line).
TEST(ProbingLog, ScaleNumbersStandClearOfTheFrame)
{
    RecordingSurface s = RecordingSurface::picture(9015, 615);
    DrawPenetrationHead(s, true);
    std::optional<RecordedItem> frame;
    for (const RecordedItem &r : s.rects())
        if (r.p1 == QPointF(10, 10))
            frame = r;
    ASSERT_TRUE(frame);
    const double half = frame->penWidth * 15 / 2.0;
    const QRectF inside = QRectF(frame->p1, frame->p2).adjusted(half, half, -half, -half);
    const std::vector<RecordedItem> texts = s.texts();
    double lastRight = 0;
    for (int k = 1; k <= 10; ++k) {
        const auto number = std::find_if(texts.begin(), texts.end(), [&](const RecordedItem &t) {
            return t.text == QStringLiteral(" %1").arg(10 * k);
        });
        ASSERT_NE(number, texts.end()) << k;
        EXPECT_LT(number->box.right(), inside.right()) << k;
        EXPECT_LT(number->box.bottom(), inside.bottom()) << k;
        EXPECT_GT(number->box.left(), lastRight) << k; // in order, apart
        lastRight = number->box.right();
    }
}

// Descriptions as long as a technician writes them fit the 3000-twip column at 7 point or more, and a stretch of
// one layer (layer 11, 2500 to 2750 twips) has its name between its two boundaries.
TEST(ProbingLog, LongDescriptionsFitTheirColumnAndStretch)
{
    const QString clay = QStringLiteral("Clay, very soft, dark grey, with shell fragments");
    const QString band = QStringLiteral("Gravel band, dense");
    const QString sand = QStringLiteral("Sand, very dense, with gravel, yellowish brown");
    TextTable t(30, 2);
    for (int r = 0; r < 30; ++r) {
        t.setCell(r, kProbingCountCol, QString::number(5 + r));
        t.setCell(r, kProbingSoilCol, r < 10 ? clay : r == 10 ? band : sand);
    }
    RecordingSurface s = RecordingSurface::picture(9015, 7500);
    DrawPenetrationLog(s, t);
    int found = 0;
    for (const RecordedItem &text : s.texts()) {
        if (text.text != clay && text.text != band && text.text != sand)
            continue;
        ++found;
        EXPECT_GE(text.pointSize, 7 - 0.05) << text.text.toStdString();
        EXPECT_GT(text.box.left(), 25) << text.text.toStdString();
        EXPECT_LT(text.box.right(), 3000) << text.text.toStdString();
        if (text.text == band) {
            EXPECT_GE(text.box.top(), 2500);
            EXPECT_LE(text.box.bottom(), 2750);
        }
    }
    EXPECT_EQ(found, 3);
}

} // namespace
} // namespace gv
