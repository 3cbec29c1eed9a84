// The compaction graph on the recording surface: scale labels of the worked cases, points, curve and peak marks,
// no peak marks on a curve whose points do not bracket its peak, the empty frames of an unplotted curve, the note
// of a curve whose points were too few, and captions that no grid line runs through.
#include "programs/compaction/graphs.h"

#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/checks/pagelint.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

CompactionCurve curveOf(const QList<std::pair<const char *, const char *>> &points)
{
    TextTable density(kDensityGridRows, kDensityGridCols);
    for (int p = 1; p <= points.size(); ++p) {
        density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
        density.setCell(kPointWaterContentRow, p, QString::fromLatin1(points[p - 1].first));
        density.setCell(kPointDryDensityRow, p, QString::fromLatin1(points[p - 1].second));
    }
    return PlotCompactionCurve(density);
}

// The form's picture at its own size: page coordinates are the outer picture's twips.
RecordingSurface drawn(const CompactionCurve &c, double shift = 0)
{
    RecordingSurface s = RecordingSurface::picture(7095, 4575);
    DrawCompactionGraph(s, QRectF(0, 0, 7095, 4575), c, shift);
    return s;
}

QStringList texts(const RecordingSurface &s)
{
    QStringList all;
    for (const RecordedItem &t : s.texts())
        all << t.text;
    return all;
}

TEST(CompactionGraph, WaterContentLabelsOnEveryLineOrOnEveryOtherOne)
{
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> points;
        QStringList shown, notShown;
    } cases[] = {
        {"12.30 to 19.80: nine lines, all labelled",
         {{"12.30", "1.62"}, {"15.10", "1.78"}, {"19.80", "1.70"}},
         {" 13 ", " 14 ", " 17 ", " 21 "},
         {" 12 ", " 22 "}},
        {"8.50 to 19.20: thirteen lines, the even ones labelled",
         {{"8.50", "1.62"}, {"14.00", "1.78"}, {"19.20", "1.70"}},
         {" 10 ", " 12 ", " 20 "},
         {" 9 ", " 11 ", " 21 "}},
    };
    for (const auto &c : cases) {
        const QStringList all = texts(drawn(curveOf(c.points)));
        for (const QString &t : c.shown)
            EXPECT_TRUE(all.contains(t)) << c.what << ": " << t.toStdString();
        for (const QString &t : c.notShown)
            EXPECT_FALSE(all.contains(t)) << c.what << ": " << t.toStdString();
    }
}

// Densities 1.62 to 1.78: labels 1.63 to 1.85 every 0.02, each centred on its line, the last on the top edge.
TEST(CompactionGraph, DensityLabelsStandCentredOnTheirLines)
{
    const RecordingSurface s = drawn(curveOf({{"12.30", "1.62"}, {"15.10", "1.78"}, {"19.80", "1.70"}}));
    const double T = 360, H = 3375, dy = H / 12;
    for (int j = 1; j <= 12; ++j) {
        const QString label = Format(1.61 + j * 0.02, u"#0.00");
        bool found = false;
        for (const RecordedItem &t : s.texts())
            if (t.text == label) {
                found = true;
                EXPECT_NEAR(t.p1.y() + s.textHeight(QStringLiteral("W")) / 2, T + H - j * dy, 0.01) << j;
                EXPECT_LT(t.box.right(), 1560 - 100) << j;
            }
        EXPECT_TRUE(found) << label.toStdString();
    }
}

// Points as circles, the curve in blue, the peak's red lines, and both captions clear of every line.
TEST(CompactionGraph, PointsCurvePeakAndCaptionsClearOfLines)
{
    const CompactionCurve c = curveOf({{"11.11", "1.70"}, {"15.39", "1.84"}, {"17.65", "1.78"}});
    ASSERT_TRUE(c.plotted);
    const RecordingSurface s = drawn(c);
    int circles = 0;
    for (const RecordedItem &e : s.ellipses())
        circles += e.rx == 30;
    EXPECT_EQ(circles, 3);
    int blue = 0, red = 0;
    for (const RecordedItem &l : s.lines()) {
        blue += l.color == QColor(0, 0, 255);
        red += l.color == QColor(255, 0, 0);
    }
    EXPECT_EQ(blue, c.curve.rows() - 2);
    EXPECT_EQ(red, 2);
    const std::vector<RecordedItem> all = s.texts();
    for (const char *caption : {"Max Dry Density", "OMC"}) {
        const auto t = std::find_if(all.begin(), all.end(),
                                    [&](const RecordedItem &i) { return i.text == QLatin1String(caption); });
        ASSERT_NE(t, all.end()) << caption;
        const QRectF box = t->box.adjusted(1, 1, -1, -1);
        for (const RecordedItem &l : s.lines()) {
            QPointF a = l.p1, b = l.p2;
            EXPECT_FALSE(clipSegment(a, b, box))
                << caption << " crossed by a line from (" << l.p1.x() << ", " << l.p1.y() << ")";
        }
    }
    // The peak's vertical red line stands at the optimum water content.
    const double dx = 4215.0 / c.nx;
    bool vertical = false;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(255, 0, 0) && l.p1.x() == l.p2.x()) {
            vertical = true;
            EXPECT_NEAR(l.p1.x(), 1560 + (c.wpk - c.x0) * dx, 0.01);
        }
    EXPECT_TRUE(vertical);

    // On the page the plot picture stands 60 twips further left; the labels stay.
    const RecordingSurface page = drawn(c, -60);
    for (const RecordedItem &l : page.lines()) {
        if (l.color == QColor(255, 0, 0) && l.p1.x() == l.p2.x()) {
            EXPECT_NEAR(l.p1.x(), 1500 + (c.wpk - c.x0) * dx, 0.01);
        }
    }
}

// A curve whose highest point is the wettest has no peak between the points: its points and curve are drawn, but no
// red line and no caption mark an optimum that is not there.
TEST(CompactionGraph, CurveWithoutABracketedPeakHasNoPeakMarks)
{
    const CompactionCurve c = curveOf({{"10.20", "1.62"}, {"12.40", "1.70"}, {"14.60", "1.75"}});
    const RecordingSurface s = drawn(c);
    int circles = 0;
    for (const RecordedItem &e : s.ellipses())
        circles += e.rx == 30;
    EXPECT_EQ(circles, 3);
    int blue = 0, red = 0;
    for (const RecordedItem &l : s.lines()) {
        blue += l.color == QColor(0, 0, 255);
        red += l.color == QColor(255, 0, 0);
    }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(red, 0);
    const QStringList all = texts(s);
    EXPECT_FALSE(all.contains(QStringLiteral("Max Dry Density")));
    EXPECT_FALSE(all.contains(QStringLiteral("OMC")));
    EXPECT_TRUE(all.contains(QStringLiteral(" 11 "))); // the scales are there
}

// Water contents typed a hundred times too large (380 to 1220 %; densities so typed are none a soil can have and
// plot nothing): the 842 one-per-cent divisions are labelled and ruled every 100 (480, 580...). Every marker lies in
// the plot, no label stands on another and the plot is not filled with ink.
TEST(CompactionGraph, PointsTypedAHundredTimesTooLargeStayInAReadablePlot)
{
    const CompactionCurve c = curveOf({{"380", "2.11"}, {"710", "2.28"}, {"1220", "2.19"}});
    ASSERT_TRUE(c.plotted) << c.message.toStdString();
    EXPECT_EQ(c.nx, 842);
    const RecordingSurface s = drawn(c);
    const QStringList all = texts(s);
    EXPECT_TRUE(all.contains(QStringLiteral(" 480 ")));
    EXPECT_TRUE(all.contains(QStringLiteral(" 1180 ")));
    EXPECT_FALSE(all.contains(QStringLiteral(" 382 ")));
    int circles = 0;
    for (const RecordedItem &e : s.ellipses())
        circles += e.rx == 30;
    EXPECT_EQ(circles, 3);
    const QStringList faults = lintPage(s.items(), QRectF(0, 0, 7095, 4575));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A curve not plotted draws the two empty frames only.
TEST(CompactionGraph, UnplottedCurveDrawsTheEmptyFrames)
{
    const RecordingSurface s = drawn(CompactionCurve());
    EXPECT_TRUE(s.texts().empty());
    EXPECT_TRUE(s.lines().empty());
    ASSERT_EQ(s.rects().size(), 2u);
    EXPECT_EQ(s.rects()[0].p1, QPointF(10, 10));
    EXPECT_EQ(s.rects()[0].p2, QPointF(7095 - 80, 4575 - 80));
    EXPECT_EQ(s.rects()[1].p1, QPointF(1560, 360));
    EXPECT_EQ(s.rects()[1].p2, QPointF(1560 + 4215 - 50, 360 + 3375 - 50));
}

// Two points are no curve: the empty plot names why, its lines read as the message, each inside the plot clear of
// its sides, and nothing else is drawn; shifted as on the page, the note moves with the plot.
TEST(CompactionGraph, TwoPointsNameTheMissingCurveInsideThePlot)
{
    const CompactionCurve c = curveOf({{"11.11", "1.70"}, {"15.39", "1.84"}});
    ASSERT_FALSE(c.plotted);
    const QString note = QStringLiteral(
        "The compaction curve cannot be plotted: it needs at least three points with a mold weight (2 given).");
    for (const double shift : {0.0, -60.0}) {
        SCOPED_TRACE(shift);
        const RecordingSurface s = drawn(c, shift);
        EXPECT_EQ(texts(s).join(u' '), note);
        EXPECT_GT(s.texts().size(), 1u);
        const QRectF plot(1560 + shift, 360, 4215, 3375);
        for (const RecordedItem &t : s.texts())
            EXPECT_TRUE(plot.adjusted(100, 100, -100, -100).contains(t.box)) << t.text.toStdString();
        EXPECT_TRUE(s.lines().empty());
        EXPECT_TRUE(s.ellipses().empty());
        EXPECT_TRUE(lintPage(s.items(), QRectF(0, 0, 7095, 4575)).isEmpty());
    }
}

} // namespace
} // namespace gv
