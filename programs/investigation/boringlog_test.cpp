// The boring log drawn on the recorder: positions worked by hand from 400 twips a metre, the water content scale
// (4800 + 22 w) and the strength scale (D = (9015 - 7000) / 5 = 403 twips: Su 7000 + 201.5 Su, N 7000 + 20.15 N).
#include "programs/investigation/boringlog.h"

#include "platform/pacetesting.h"
#include "platform/recorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace gv {
namespace {

const QColor kGrey(192, 192, 192), kBlue(0, 0, 255), kYellow(255, 255, 0), kGreen(0, 255, 0);

// A sample row: designation, from, to, w, LL, PL, method, Su, SPT, recovery.
QStringList sample(const char *name, const char *from, const char *to, const char *w = "   ", const char *ll = "   ",
                   const char *pl = "   ", const char *method = "   ", const char *su = "   ", const char *spt = "   ",
                   const char *length = "   ")
{
    return {name, from, to, w, ll, pl, "   ", "   ", method, su, spt, length};
}

TextTable table(const QList<QStringList> &rows, int cols)
{
    TextTable t(int(rows.size()), cols);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            t.setCell(r, c, rows[r].value(c, QStringLiteral("   ")));
    return t;
}

BoringLog logOf(const QList<QStringList> &samples, const QList<QStringList> &layers = {{"   ", "   ", "   ", "   "}})
{
    return {table(samples, 12), table(layers, 4)};
}

RecordingSurface drawn(const BoringLog &log)
{
    RecordingSurface s = RecordingSurface::picture(kLogWidth, boringLogHeight(log));
    DrawBoringLog(s, log);
    return s;
}

bool near(const QPointF &p, double x, double y)
{
    return std::abs(p.x() - x) < 0.01 && std::abs(p.y() - y) < 0.01;
}

int countLines(const RecordingSurface &s, const std::function<bool(const RecordedItem &)> &match)
{
    const auto lines = s.lines();
    return int(std::count_if(lines.begin(), lines.end(), match));
}

const RecordedItem *findText(const RecordingSurface &s, const QString &text)
{
    for (const RecordedItem &i : s.items())
        if (i.kind == RecordedItem::Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

const RecordedItem *rectAt(const RecordingSurface &s, double x1, double y1, double x2, double y2)
{
    for (const RecordedItem &i : s.items())
        if (i.kind == RecordedItem::Kind::Rect &&
            near(QRectF(i.p1, i.p2).normalized().topLeft(), std::min(x1, x2), std::min(y1, y2)) &&
            near(QRectF(i.p1, i.p2).normalized().bottomRight(), std::max(x1, x2), std::max(y1, y2)))
            return &i;
    return nullptr;
}

const RecordedItem *circleAt(const RecordingSurface &s, double x, double y)
{
    for (const RecordedItem &i : s.ellipses())
        if (near(i.p1, x, y))
            return &i;
    return nullptr;
}

TEST(BoringLogFrame, LengthFollowsTheDeepestToOfSamplesAndLayers)
{
    struct Case {
        const char *name;
        BoringLog log;
        double height;
    } cases[] = {
        {"12.5 rounds to 12", logOf({sample("ST-1", "12.0", "12.5")}), 7200},
        {"13.5 rounds to 14", logOf({sample("ST-1", "13.0", "13.5")}), 8000},
        {"empty grids: 6 m", logOf({sample("   ", "   ", "   ")}), 2400},
        {"a deeper earlier sample", logOf({sample("ST-1", "0", "20"), sample("ST-2", "1", "2")}), 10400},
        {"a layer deeper than the samples", logOf({sample("ST-1", "0", "2")}, {{"0", "30.2", "CH", "Clay, soft"}}),
         14400},
        {"a layer beyond the log adds nothing",
         logOf({sample("ST-1", "0", "2")}, {{"0", "2", "CH", "Clay, soft"}, {"2", "99999", "SC", "Sand, loose"}}),
         3200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(boringLogHeight(c.log), c.height);
    }
}

TEST(BoringLogFrame, HalfMetreTicksAndMetreLabels)
{
    const RecordingSurface s = drawn(logOf({sample("ST-1", "12.0", "12.5")}));
    // n = (12 + 1) x 2 = 26 half metres plus 10: 36 grey ticks, black over them at 5, 10 and 15 m.
    EXPECT_EQ(countLines(s, [](const RecordedItem &i) { return i.color == kGrey && i.p1.x() == 0 && i.p2.x() == 300; }),
              36);
    const auto black = [](const RecordedItem &i) { return i.color == Qt::black && i.p1.x() == 0 && i.p2.x() == 300; };
    EXPECT_EQ(countLines(s, black), 3);
    EXPECT_EQ(countLines(s, [&](const RecordedItem &i) { return black(i) && i.p1.y() == 4000; }), 1);
    for (int m = 1; m <= 18; ++m) {
        const RecordedItem *label = findText(s, QStringLiteral(" %1").arg(m));
        ASSERT_NE(label, nullptr) << m;
        EXPECT_EQ(label->color, kBlue);
        EXPECT_DOUBLE_EQ(label->p1.x(), 50);
        EXPECT_LE(label->box.bottom(), 400.0 * m + 0.5) << "label " << m << " stands on its line";
        EXPECT_GT(label->box.bottom(), 400.0 * m - 100);
    }
    EXPECT_EQ(findText(s, QStringLiteral(" 19")), nullptr);
}

TEST(BoringLogSamples, WaterContentAndLimits)
{
    const RecordingSurface s =
        drawn(logOf({sample("ST-1", "1.0", "1.5", "30", "50", "25"), sample("ST-2", "2.0", "2.5", "0", "60", "   "),
                     sample("ST-3", "3.0", "3.5", "40", "   ", "20")}));
    // w = 30 at 1.5 m: (4800 + 660, 600); w = 40 at 3.5 m: (5680, 1400); the zero between breaks the join.
    EXPECT_NE(circleAt(s, 5460, 600), nullptr);
    EXPECT_NE(circleAt(s, 5680, 1400), nullptr);
    EXPECT_DOUBLE_EQ(circleAt(s, 5460, 600)->rx, 30);
    EXPECT_EQ(
        countLines(s, [](const RecordedItem &i) { return i.color == kBlue && i.p1.x() >= 4800 && i.p2.x() < 7000; }),
        0);
    // Row 1: LL 50 filled at 5900, PL 25 open at 5350, joined.
    const RecordedItem *ll = rectAt(s, 5870, 570, 5930, 630);
    ASSERT_NE(ll, nullptr);
    EXPECT_TRUE(ll->fill.has_value());
    const RecordedItem *pl = rectAt(s, 5320, 570, 5380, 630);
    ASSERT_NE(pl, nullptr);
    EXPECT_FALSE(pl->fill.has_value());
    // Row 2: a liquid limit without a plastic limit draws nothing; row 3: PL 20 alone, its blank LL not drawn at 0 %.
    EXPECT_EQ(rectAt(s, 6090, 970, 6150, 1030), nullptr);
    EXPECT_EQ(rectAt(s, 4770, 1370, 4830, 1430), nullptr);
    EXPECT_NE(rectAt(s, 5210, 1370, 5270, 1430), nullptr);
}

// A water content or limit beyond the column's 0 to 100 % stands at its edge with a red arrow under it pointing on,
// and is named once for all samples; 95 % is inside the scale and says nothing.
TEST(BoringLogSamples, AWaterContentBeyondTheScaleIsDrawnAtTheEdgeWithAnArrowAndNamedOnce)
{
    const BoringLog log = logOf({sample("ST-1", "1.0", "1.5", "2450"), sample("ST-2", "2.0", "2.5", "95"),
                                 sample("ST-3", "3.0", "3.5", "300", "180", "40")});
    const RecordingSurface s = drawn(log);
    // ST-1 at 1.5 m: the circle at the edge (7000 - 30, 600), the arrow's tip at (6990, 670).
    EXPECT_NE(circleAt(s, 6970, 600), nullptr);
    const auto arrowTipAt = [&](double y) {
        return countLines(s, [y](const RecordedItem &i) { return i.color == Qt::red && near(i.p2, 6990, y); });
    };
    EXPECT_EQ(arrowTipAt(670), 3);  // ST-1's water content: shaft and two barbs
    EXPECT_EQ(arrowTipAt(1070), 0); // ST-2: 95 % is on the scale
    EXPECT_EQ(arrowTipAt(1470), 6); // ST-3: the water content and the liquid limit; its plastic limit of 40 is on it
    const QStringList captions{"Sample", "From", "To", "Water Content", "L.L.", "P.L."};
    EXPECT_EQ(boringLogProblems(log, captions, {"From", "To"}),
              (QStringList{QStringLiteral("Water Content, samples ST-1 (2450), ST-3 (300): beyond the log's scale of 0 "
                                          "to 100 %, drawn at its edge with an arrow."),
                           QStringLiteral("L.L., sample ST-3: 180 is beyond the log's scale of 0 to 100 % and is drawn "
                                          "at its edge with an arrow.")}));
}

// A value that is not a number as a whole is never drawn where its leading digits would put it: a sample without
// depths that are numbers is left off the log, and every such value is named.
TEST(BoringLogSamples, UnreadableValuesAreLeftOffAndNamed)
{
    const BoringLog log = logOf({sample("ST-1", "1.0", "1,5", "30"), sample("ST-2", "2.0", "2.5", "3O")},
                                {{"0", "2,5", "CL", "Clay, soft"}, {"2.5", "4", "SC", "Sand, loose"}});
    const RecordingSurface s = drawn(log);
    // ST-1's "1,5" would have put its w = 30 at (5460, 400); ST-2's "3O" would be a w of 3 at (4866, 1000).
    EXPECT_EQ(circleAt(s, 5460, 400), nullptr);
    EXPECT_EQ(circleAt(s, 4866, 1000), nullptr);
    EXPECT_EQ(findText(s, QStringLiteral("2,5 m  ")), nullptr);
    ASSERT_NE(findText(s, QStringLiteral("End of Boring")), nullptr);
    const QStringList sampleCaptions{"Sample", "Depth From", "Depth To", "Water Content"};
    EXPECT_EQ(
        boringLogProblems(log, sampleCaptions, {"Depth From", "Depth To"}),
        (QStringList{QStringLiteral("Sample ST-1: Depth To \"1,5\" is not a number; the sample is left off the log."),
                     QStringLiteral("Sample ST-2: Water Content \"3O\" is not a number; it is left off the log and "
                                    "the report."),
                     QStringLiteral("Layer 1: Depth To \"2,5\" is not a number; the layer is left off the log.")}));
    // The report prints the unreadable water content blank, and the sample's depths as typed.
    const TextTable kept = withoutRefusedValues(log.samples);
    EXPECT_EQ(kept.cell(1, 3), "");
    EXPECT_EQ(kept.cell(0, 2), "1,5");
}

// A wet unit weight not above 0, a blow count or a recovered length below 0 is named and left off the log as a
// blank is: SS-1 shows its Su circle at 7000 + 201.5 x 2 = 7403 (y 800) and no N square at 7000 - 20.15 x 6, ST-2 no
// recovery bar from its foot at y 1200; the rest of each sample is drawn.
TEST(BoringLogSamples, ValuesThatCannotBeNegativeAreLeftOffAndNamed)
{
    QStringList unitWeight = sample("ST-3", "3", "4", "30");
    unitWeight[6] = QStringLiteral("-1.8");
    const BoringLog log = logOf({sample("SS-1", "1", "2", "   ", "   ", "   ", "UC", "2", "-6"),
                                 sample("ST-2", "2", "3", "   ", "   ", "   ", "   ", "   ", "   ", "-0.5"), unitWeight,
                                 sample("SS-4", "4", "5", "   ", "   ", "   ", "   ", "   ", "0", "0")});
    const RecordingSurface s = drawn(log);
    EXPECT_NE(circleAt(s, 7403, 800), nullptr);
    EXPECT_EQ(rectAt(s, 6849.1, 770, 6909.1, 830), nullptr);
    EXPECT_EQ(findText(s, QStringLiteral("-6")), nullptr);
    EXPECT_EQ(rectAt(s, 1200, 1200, 1500, 1400), nullptr);
    EXPECT_NE(circleAt(s, 5460, 1600), nullptr); // ST-3's w = 30 at 4800 + 660
    const QStringList captions{"Sample",          "From", "To",     "Water Content", "L.L.", "P.L.",
                               "Wet Unit Weight", "USC",  "Method", "Su(t/m^2)",     "SPT",  "Recovery Length"};
    EXPECT_EQ(boringLogProblems(log, captions, {"From", "To"}),
              (QStringList{"Sample SS-1: SPT is -6: it must be 0 or more; it is left off the log and the report.",
                           "Sample ST-2: Recovery Length is -0.5: it must be 0 or more; it is left off the log and the "
                           "report.",
                           "Sample ST-3: Wet Unit Weight is -1.8: it must be above 0; it is left off the report."}));
    // The report prints none of them: the samples as it prints them hold each blank, and the rest as typed.
    const TextTable kept = withoutRefusedValues(log.samples);
    EXPECT_EQ(kept.cell(0, 10), "");
    EXPECT_EQ(kept.cell(1, 11), "");
    EXPECT_EQ(kept.cell(2, 6), "");
    EXPECT_EQ(kept.cell(0, 9), "2");
    EXPECT_EQ(kept.cell(2, 3), "30");
}

// Layers whose depths do not increase or lie outside 0 to 1000 m are left off the log and named; the layers around
// them keep their places, and the log is drawn in at most ten times the processor time of the log of the layers it
// keeps (a hatch following a layer 1e300 m thick would take millions of rules).
TEST(BoringLogLayers, DepthsTheLogCannotDrawAreLeftOffAndNamed)
{
    const BoringLog log = logOf({sample("ST-1", "0", "1"), sample("ST-2", "1", "1e300", "30")},
                                {{"0", "5", "CH", "Clayey sand, dense"},
                                 {"5", "3", "CL", "Clay, stiff"},
                                 {"3", "99999", "SC", "Clayey sand, dense"},
                                 {"-1", "2", "ML", "Silt, soft"},
                                 {"5", "1e300", "SC", "Clayey sand, dense"},
                                 {"5", "8", "SP", "Sand, loose"}});
    const BoringLog kept = logOf({sample("ST-1", "0", "1"), sample("ST-2", "1", "2", "30")},
                                 {{"0", "5", "CH", "Clayey sand, dense"}, {"5", "8", "SP", "Sand, loose"}});
    drawn(kept); // the faces and hatches loaded before timing
    EXPECT_TRUE(takesAtMostTimes("the log", fastestProcessorMs(3, [&] { drawn(log); }), 10,
                                 "the log of the layers kept", fastestProcessorMs(3, [&] { drawn(kept); })));
    const RecordingSurface s = drawn(log);
    // R = 8: (16 + 2 + 10) x 200.
    EXPECT_DOUBLE_EQ(boringLogHeight(log), 5600);
    EXPECT_NE(findText(s, QStringLiteral("5 m  ")), nullptr);
    EXPECT_NE(findText(s, QStringLiteral("8 m  ")), nullptr);
    for (const char *gone : {"3 m  ", "99999 m  ", "2 m  ", "1e300 m  "})
        EXPECT_EQ(findText(s, QString::fromLatin1(gone)), nullptr) << gone;
    // Layer 1's clayey hatch: rules every 50 twips from 0 to 2000, none below it.
    EXPECT_EQ(countLines(s, [](const RecordedItem &i) { return i.p1.x() == 4500 && i.p2.x() == 4800; }), 41);
    // ST-2 is left off: no water content circle at 30 %.
    EXPECT_EQ(circleAt(s, 5460, 400), nullptr);
    const QStringList sampleCaptions{"Sample", "Depth From", "Depth To", "Water Content"};
    EXPECT_EQ(
        boringLogProblems(log, sampleCaptions, {"Depth From", "Depth To"}),
        (QStringList{
            QStringLiteral("Sample ST-2: Depth To 1e300 lies outside the 0 to 1000 m the log draws; the sample is "
                           "left off the log."),
            QStringLiteral("Layer 2: Depth To 3 is not deeper than Depth From 5; the layer is left off the log."),
            QStringLiteral("Layer 3: Depth To 99999 lies outside the 0 to 1000 m the log draws; the layer is left "
                           "off the log."),
            QStringLiteral("Layer 4: Depth From -1 lies outside the 0 to 1000 m the log draws; the layer is left "
                           "off the log."),
            QStringLiteral("Layer 5: Depth To 1e300 lies outside the 0 to 1000 m the log draws; the layer is left "
                           "off the log.")}));
}

// A layer typed after a deeper one but clear of it is named and drawn at its own depths; "End of Boring" stands
// under the deepest layer, 12 m (4800 twips), not under the last row's 8 m.
TEST(BoringLogLayers, ALayerTypedAboveAnEarlierOneIsNamedAndTheEndStandsUnderTheDeepest)
{
    const BoringLog log =
        logOf({sample("ST-1", "0", "1")}, {{"10", "12", "CL", "Clay, stiff"}, {"5", "8", "SP", "Sand, loose"}});
    const RecordingSurface s = drawn(log);
    EXPECT_NE(findText(s, QStringLiteral("12 m  ")), nullptr);
    EXPECT_NE(findText(s, QStringLiteral("8 m  ")), nullptr);
    const RecordedItem *end = findText(s, QStringLiteral("End of Boring"));
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->p1.y(), 4800, 0.5);
    EXPECT_EQ(boringLogProblems(log, {"Sample", "Depth From", "Depth To"}, {"Depth From", "Depth To"}),
              QStringList{QStringLiteral("Layer 2 (Depth From 5, Depth To 8) lies above layer 1 (Depth From 10, Depth "
                                         "To 12), typed before it; the log draws it at its depths.")});
}

TEST(BoringLogSamples, WaterContentJoinsConsecutiveRows)
{
    const RecordingSurface s = drawn(logOf({sample("ST-1", "1.0", "1.5", "30"), sample("ST-2", "2.0", "2.5", "35")}));
    EXPECT_EQ(countLines(s,
                         [](const RecordedItem &i) {
                             return i.color == kBlue && near(i.p1, 5460, 600) && near(i.p2, 5570, 1000);
                         }),
              1);
}

TEST(BoringLogSamples, StrengthSymbolsByMethodOrBlowCount)
{
    const RecordingSurface s = drawn(logOf({
        sample("ST-1", "1", "2", "   ", "   ", "   ", " UC ", "2"),     // circle at 7000 + 403 = 7403, y 800
        sample("ST-2", "2", "3", "   ", "   ", "   ", "PC", "4"),       // open square at 7806, y 1200
        sample("ST-3", "3", "4", "   ", "   ", "   ", "FV", "1"),       // filled disc at 7201.5, y 1600
        sample("ST-4", "4", "5", "   ", "   ", "   ", "uc", "3"),       // lower case: no symbol
        sample("SS-5", "5", "6", "   ", "   ", "   ", "UC", "2", "20"), // N 20: square at 7403, no Su symbol
        sample("SS-6", "6", "7", "   ", "   ", "   ", "   ", "   ", "40"),
    }));
    ASSERT_NE(circleAt(s, 7403, 800), nullptr);
    EXPECT_FALSE(circleAt(s, 7403, 800)->fill.has_value());
    EXPECT_NE(rectAt(s, 7776, 1170, 7836, 1230), nullptr);
    ASSERT_NE(circleAt(s, 7201.5, 1600), nullptr);
    EXPECT_TRUE(circleAt(s, 7201.5, 1600)->fill.has_value());
    EXPECT_EQ(circleAt(s, 7604.5, 2000), nullptr);
    EXPECT_EQ(circleAt(s, 7403, 2400), nullptr);
    const RecordedItem *n = rectAt(s, 7373, 2370, 7433, 2430);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->fill.has_value());
    ASSERT_NE(findText(s, QStringLiteral("20")), nullptr);
    EXPECT_DOUBLE_EQ(findText(s, QStringLiteral("20"))->p1.x(), 7453);
    // Su joins between rows without N (rows 1-2, 2-3, 3-4), an N join between rows 5 and 6, none across.
    auto blue = [&](double x1, double y1, double x2, double y2) {
        return countLines(
            s, [&](const RecordedItem &i) { return i.color == kBlue && near(i.p1, x1, y1) && near(i.p2, x2, y2); });
    };
    EXPECT_EQ(blue(7403, 800, 7806, 1200), 1);
    EXPECT_EQ(blue(7806, 1200, 7201.5, 1600), 1);
    EXPECT_EQ(blue(7201.5, 1600, 7604.5, 2000), 1);
    EXPECT_EQ(blue(7403, 2400, 7806, 2800), 1);
    EXPECT_EQ(
        countLines(s, [](const RecordedItem &i) { return i.color == kBlue && i.p1.y() == 2000 && i.p2.y() == 2400; }),
        0);
}

TEST(BoringLogSamples, RecoveryBarRisesFromTheFoot)
{
    const RecordingSurface s =
        drawn(logOf({sample("ST-1", "1", "2.5", "   ", "   ", "   ", "   ", "   ", "   ", "0.5")}));
    const RecordedItem *bar = rectAt(s, 1200, 800, 1500, 1000);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->fill.has_value());
}

TEST(BoringLogLayers, SymbolsByKeywordsOfTheDescription)
{
    struct Case {
        const char *soil;
        std::optional<QColor> band;
        int verticals;   // lines down the band, x 4500..4800
        int horizontals; // lines across the band
    } cases[] = {
        {"Clay, soft", kYellow, 0, 0},        {"Silty Clay, soft", kYellow, 5, 0},
        {"Clayey Sand, loose", kGreen, 7, 9}, // 50-twip grid over 400 twips: y 400..800, x 4500..4800
        {"Sandy Gravel", std::nullopt, 0, 0}, {" Top Soil ", std::nullopt, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.soil);
        const RecordingSurface s = drawn(logOf({sample("ST-1", "0", "3")}, {{"1", "2", "CL", c.soil}}));
        const RecordedItem *band = rectAt(s, 4510, 420, 4790, 780);
        EXPECT_EQ(band != nullptr, c.band.has_value());
        if (band && c.band) {
            EXPECT_EQ(*band->fill, *c.band);
        }
        EXPECT_EQ(countLines(s,
                             [](const RecordedItem &i) {
                                 return i.p1.x() == i.p2.x() && i.p1.x() >= 4500 && i.p1.x() <= 4800 &&
                                        i.p1.y() == 400 && i.p2.y() == 800;
                             }),
                  c.verticals);
        EXPECT_EQ(
            countLines(
                s, [](const RecordedItem &i) { return i.p1.x() == 4500 && i.p2.x() == 4800 && i.p1.y() == i.p2.y(); }),
            c.horizontals);
    }
}

TEST(BoringLogLayers, DepthLabelDescriptionAndEnd)
{
    const RecordingSurface s =
        drawn(logOf({sample("ST-1", "0", "3")}, {{"0", "1.5", "   ", "Top Soil"}, {"1.5", "4.0", "CH", "Clay, soft"}}));
    const RecordedItem *label = findText(s, QStringLiteral("4.0 m  "));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, kBlue);
    EXPECT_NEAR(label->box.right(), 4500, 120); // its trailing blanks end at 4500
    EXPECT_LE(label->box.bottom(), 1600.5);
    ASSERT_NE(findText(s, QStringLiteral("Top Soil")), nullptr); // no class: the description alone
    // The description as typed, its class printed right after it.
    const RecordedItem *clay = findText(s, QStringLiteral("Clay, soft"));
    ASSERT_NE(clay, nullptr);
    EXPECT_DOUBLE_EQ(clay->p1.x(), 1600);
    const RecordedItem *usc = findText(s, QStringLiteral("(CH)"));
    ASSERT_NE(usc, nullptr);
    EXPECT_NEAR(usc->p1.x(), clay->box.right(), 0.5);
    EXPECT_DOUBLE_EQ(usc->p1.y(), clay->p1.y());
    const RecordedItem *end = findText(s, QStringLiteral("End of Boring"));
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->p1.y(), 1600, 0.5);
    EXPECT_NEAR((end->p1.x() + end->box.width() / 2), 3000, 60);
}

// A description wider than its column breaks between words into lines around the layer's middle, each ending before
// the layer's depth label; the class follows the last words.
TEST(BoringLogLayers, LongDescriptionWrapsInsideItsColumn)
{
    const QString soil = QStringLiteral(
        "Clay, stiff to very stiff, reddish brown, fissured, with calcareous nodules and traces of silt");
    const RecordingSurface s = drawn(logOf({sample("ST-1", "0", "4")}, {{"0", "4.0", "CH", soil}}));
    const RecordedItem *label = findText(s, QStringLiteral("4.0 m  "));
    ASSERT_NE(label, nullptr);
    QStringList words;
    double top = 1e9, bottom = 0;
    for (const RecordedItem &t : s.texts())
        if (t.p1.x() == 1600) {
            words << t.text;
            top = std::min(top, t.box.top());
            bottom = std::max(bottom, t.box.bottom());
            EXPECT_LT(t.box.right(), 4500 - label->box.width() + 100) << t.text.toStdString();
        }
    ASSERT_GE(words.size(), 2);
    EXPECT_EQ(words.join(u' '), soil);
    // Centred on the layer's middle, 2 m = 800 twips down.
    EXPECT_NEAR((top + bottom) / 2, 800, 1);
    const RecordedItem *usc = findText(s, QStringLiteral("(CH)"));
    ASSERT_NE(usc, nullptr);
    EXPECT_NEAR(usc->box.bottom(), bottom, 0.5);
}

// Blow-count labels keep off the rules: a count on a half-metre rule stands in the band above it, and a count whose
// right and left sides both meet a division (N 30 at 7604.5 between 7403 and 7806) stands clear of the divisions.
// Three-digit sample numbers stay inside their 300-twip column.
TEST(BoringLogSamples, LabelsStandClearOfTheRules)
{
    const RecordingSurface s = drawn(logOf({sample("SS-7", "2.5", "3.0", "   ", "   ", "   ", "SS", "   ", "30"),
                                            sample("SS-120", "4.1", "4.75", "   ", "   ", "   ", "SS", "   ", "45")}));
    const RecordedItem *thirty = findText(s, QStringLiteral("30"));
    ASSERT_NE(thirty, nullptr);
    EXPECT_GE(thirty->box.top(), 1000);
    EXPECT_LE(thirty->box.bottom(), 1200);
    for (int i = 0; i <= 5; ++i) {
        const double division = 7000 + i * 403;
        EXPECT_FALSE(thirty->box.left() < division && division < thirty->box.right()) << division;
    }
    EXPECT_FALSE(thirty->box.intersects(QRectF(7574.5, 1170, 60, 60)));
    // 4.75 m = 1900 twips lies inside the band 1800 to 2000: the label stays right of its symbol at
    // 7000 + 45 x 20.15 = 7906.75, clear of the divisions at 7806 and 8209.
    const RecordedItem *count = findText(s, QStringLiteral("45"));
    ASSERT_NE(count, nullptr);
    EXPECT_NEAR(count->p1.x(), 7906.75 + 50, 0.01);
    EXPECT_GE(count->box.top(), 1800);
    EXPECT_LE(count->box.bottom(), 2000);
    const RecordedItem *number = findText(s, QStringLiteral("120"));
    ASSERT_NE(number, nullptr);
    EXPECT_GT(number->box.left(), 300);
    EXPECT_LT(number->box.right(), 600);
}

TEST(BoringLogHead, TitlesAndScales)
{
    RecordingSurface s = RecordingSurface::picture(kLogWidth, kLogHeadHeight);
    DrawBoringLogHead(s, true);
    const char *const upward[] = {"Depth (m)",       "Sample No.", "Type of Sample",
                                  "Sample Distance", "Recovery",   "Graphic Log"};
    const double lefts[] = {0, 300, 600, 900, 1200, 4500};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(upward[i]);
        const RecordedItem *t = findText(s, QString::fromLatin1(upward[i]));
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->angle, 90);
        EXPECT_DOUBLE_EQ(t->p1.y(), 1255);
        EXPECT_NEAR(t->box.center().x(), lefts[i] + 150, 40);
        EXPECT_GE(t->box.top(), 0);
    }
    for (int v = 10; v <= 90; v += 10)
        EXPECT_NE(findText(s, QStringLiteral(" %1").arg(v)), nullptr) << v;
    for (int v : {2, 4, 6, 8, 20, 40, 60, 80})
        EXPECT_NE(findText(s, QStringLiteral(" %1").arg(v)), nullptr) << v;
    EXPECT_EQ(findText(s, QStringLiteral(" 100")), nullptr);
}

} // namespace
} // namespace gv
