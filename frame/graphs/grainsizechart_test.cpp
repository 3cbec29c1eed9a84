#include "frame/graphs/grainsizechart.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

using gv::RecordedItem;

// The chart drawn at its design size with the outer picture at (0, 0), so the chart picture starts at (1320, 360).
struct DesignChart {
    gv::RecordingSurface s = gv::RecordingSurface::picture(9255, 4575);
    explicit DesignChart(const gv::GrainSizeChartStyle &style = {})
    {
        gv::DrawGrainSizeChartFrame(s, QRectF(0, 0, 9255, 4575), style);
    }
    // Vertical lines of the chart picture, in its own x.
    std::vector<double> verticals(int width, gv::DrawStyle style = gv::DrawStyle::Solid) const
    {
        std::vector<double> xs;
        for (const RecordedItem &l : s.lines())
            if (l.p1.x() == l.p2.x() && l.penWidth == width && l.style == style && l.p1.y() == 360)
                xs.push_back(l.p1.x() - 1320);
        return xs;
    }
    const RecordedItem *text(const QString &t) const
    {
        static std::vector<RecordedItem> texts;
        texts = s.texts();
        auto it = std::find_if(texts.begin(), texts.end(), [&](const RecordedItem &i) { return i.text == t; });
        return it == texts.end() ? nullptr : &*it;
    }
};

TEST(GrainSizeChart, DesignSizeGeometry)
{
    const gv::GrainSizeAxis axis(gv::GrainSizeChartLayout().plot.size(), 100);
    EXPECT_EQ(axis.L, 1886); // 7545 / 4
    EXPECT_EQ(axis.M, 337);  // 3375 / 10
    EXPECT_NEAR(axis.x(100), 0, 1e-3);
    EXPECT_NEAR(axis.x(1), 2 * 1886, 1e-2);
    EXPECT_NEAR(axis.x(0.01), 4 * 1886, 1e-2);
    EXPECT_NEAR(axis.y(100), 5, 1e-3); // 3375 - 3370
    EXPECT_NEAR(axis.y(0), 3375, 1e-3);

    DesignChart chart;
    std::vector<double> thick = chart.verticals(2);
    for (double x : {0.0, 1886.0, 3772.0, 5658.0, 7514.0})
        EXPECT_TRUE(std::any_of(thick.begin(), thick.end(), [&](double v) { return std::abs(v - x) < 0.01; }))
            << "thick line at " << x;
    std::vector<double> thin = chart.verticals(1);
    EXPECT_TRUE(std::any_of(thin.begin(), thin.end(), [](double v) { return std::abs(v - 7544) < 0.01; }));
    // Percent lines from the top edge every 337; the thick bottom line 30 above 3370.
    int percent = 0;
    bool bottom = false;
    for (const RecordedItem &l : chart.s.lines())
        if (l.p1.y() == l.p2.y()) {
            const double y = l.p1.y() - 360;
            percent += l.penWidth == 1 && std::fmod(y, 337) == 0 && y >= 337 && y <= 3370;
            bottom = bottom || (l.penWidth == 2 && y == 3340);
        }
    EXPECT_EQ(percent, 10);
    EXPECT_TRUE(bottom);
    // Twelve dash-dot-dot sieve marks; the #4 mark leans from 4.75 at the top to 4.76 at the bottom.
    std::vector<RecordedItem> marks;
    for (const RecordedItem &l : chart.s.lines())
        if (l.style == gv::DrawStyle::DashDotDot)
            marks.push_back(l);
    ASSERT_EQ(marks.size(), 12u);
    EXPECT_NEAR(marks[4].p1.x() - 1320, 1886 * (2 - std::log10(4.75)), 0.05);
    EXPECT_NEAR(marks[4].p2.x() - 1320, 1886 * (2 - std::log10(4.76)), 0.05);
    EXPECT_EQ(marks[4].color, QColor(0x80, 0, 0));
}

TEST(GrainSizeChart, NumbersLabelsAndTitles)
{
    DesignChart chart;
    for (const char *n : {"100.00", "10.00", "1.00", "0.10", "0.01", " 10", " 100", "Size , mm", "#140", "3/8''"})
        EXPECT_NE(chart.text(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(chart.text(QStringLiteral(" 0")), nullptr);
    EXPECT_EQ(chart.text(QStringLiteral("#140"))->p1.y(), 0);                // above the other labels
    EXPECT_EQ(chart.text(QStringLiteral("0.01"))->p1.y(), 3375 + 240 + 200); // 3815
    EXPECT_EQ(chart.text(QStringLiteral("Percentage Passing , %"))->angle, 90);

    // The hydrometer's chart: 0.1 mm at the left, its own numbers and no sieve marks.
    gv::GrainSizeChartStyle hydro;
    hydro.leftSize = 0.1;
    hydro.labelPattern = QStringLiteral("0.0000");
    hydro.rightLabel = QStringLiteral("0.00001");
    hydro.sieveMarks = false;
    DesignChart other(hydro);
    EXPECT_NE(other.text(QStringLiteral("0.1000")), nullptr);
    EXPECT_NE(other.text(QStringLiteral("0.0001")), nullptr);
    EXPECT_EQ(other.text(QStringLiteral("#4")), nullptr);
    EXPECT_TRUE(other.verticals(1, gv::DrawStyle::DashDotDot).empty());
}

// On the chart: a size within the four decades below 100 mm and a percentage within 0-100, give or take half the
// last shown decimal (0.005 %), whatever scale the chart is drawn at.
TEST(GrainSizeChart, PointsOnTheChartByTheirSizeAndPercent)
{
    const struct {
        double size, percent;
        bool on;
    } cases[] = {{25, 100, true},   {25, 100.004, true}, {25, 100.02, false}, {25, -0.004, true},
                 {25, -0.02, false}, {100, 50, true},     {0.01, 50, true},    {101, 50, false},
                 {0.0099, 50, false}, {0, 50, false},     {-1, 50, false}};
    for (const auto &c : cases)
        EXPECT_EQ(gv::onGrainSizeChart({c.size, c.percent}, 100), c.on) << c.size << " mm " << c.percent << " %";

    // The form's chart marks them alike, though 100.02 % lies 4 twips inside its picture (100 % stands 5 below its
    // top): only 100.004 % gets a marker.
    gv::RecordingSurface s = gv::RecordingSurface::picture(9255, 4575);
    gv::DrawGrainSizeChartFrame(s, QRectF(0, 0, 9255, 4575), {}, {},
                                [](gv::Surface &p, const gv::GrainSizeAxis &axis) {
                                    gv::markGrainSizePoint(p, axis, 25, 100.004, 30);
                                    gv::markGrainSizePoint(p, axis, 2, 100.02, 30);
                                });
    ASSERT_EQ(s.ellipses().size(), 1u);
    EXPECT_NEAR(s.ellipses()[0].p1.y() - 360, 5 - 0.1348, 0.01); // 337 twips a 10 %
}

// A segment is cut where it leaves the chart, in sizes and percents: from 10 mm at 150 % to 1 mm at 50 % it enters
// at 100.005 %, (150 - 100.005) / 100 of a decade right of 10 mm: 10 / 10^0.49995 = 3.16264 mm; a segment from 200 mm
// enters at the 100 mm edge; one wholly above the chart or with a size of 0 draws nothing.
TEST(GrainSizeChart, SegmentsAreCutAtTheChartsEdges)
{
    const auto high = gv::grainSizeSegmentOnChart({10, 150}, {1, 50}, 100);
    ASSERT_TRUE(high);
    EXPECT_NEAR(high->first.size, 3.16264, 1e-5);
    EXPECT_NEAR(high->first.percent, 100.005, 1e-9);
    EXPECT_EQ(high->second.size, 1);
    EXPECT_EQ(high->second.percent, 50);

    const auto wide = gv::grainSizeSegmentOnChart({200, 50}, {2, 50}, 100);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->first.size, 100, 1e-9);
    EXPECT_EQ(wide->second.size, 2);

    EXPECT_FALSE(gv::grainSizeSegmentOnChart({4.75, 9760}, {2, 4500}, 100));
    EXPECT_FALSE(gv::grainSizeSegmentOnChart({0, 50}, {2, 40}, 100));

    // The form's chart draws the same cut at its own scale: the line from 10 mm at 150 % starts at y(100.005).
    gv::RecordingSurface s = gv::RecordingSurface::picture(9255, 4575);
    gv::DrawGrainSizeChartFrame(s, QRectF(0, 0, 9255, 4575), {}, {},
                                [](gv::Surface &p, const gv::GrainSizeAxis &axis) {
                                    gv::drawGrainSizeLine(p, axis, 10, 150, 1, 50, QColor(255, 0, 0));
                                });
    const gv::GrainSizeAxis axis(gv::GrainSizeChartLayout().plot.size(), 100);
    int red = 0;
    for (const RecordedItem &l : s.lines())
        if (l.color == QColor(255, 0, 0)) {
            ++red;
            EXPECT_NEAR(l.p1.y() - 360, axis.y(100.005), 0.01);
            EXPECT_NEAR(l.p1.x() - 1320, axis.x(3.16264), 0.01);
        }
    EXPECT_EQ(red, 1);
}

} // namespace
