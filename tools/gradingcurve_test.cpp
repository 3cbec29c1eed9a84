#include "tools/gradingcurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gv {
namespace {

// D-values read where the straight segment on the log size axis crosses the percent, worked by hand:
// D = d2 * (d1 / d2) ^ ((P - p2) / (p1 - p2)) between the sieves (d1, p1) and (d2, p2) that bracket P.
TEST(GradingCurve, SizesAtPassingFollowTheLogSegmentBetweenTheBracketingSieves)
{
    const std::vector<GradingPoint> threeSieves{{4, 90}, {2, 50}, {1, 5}};
    const std::vector<GradingPoint> sand{{4.75, 95}, {2.0, 80},   {0.85, 62}, {0.425, 40},
                                         {0.25, 25}, {0.106, 10}, {0.075, 6}};
    const struct {
        const char *name;
        const std::vector<GradingPoint> &points;
        double percent;
        double size;
    } cases[] = {
        {"D60 of three sieves: 2 * 2^(10/40)", threeSieves, 60, 2.3784},
        {"D30 of three sieves: 1 * 2^(25/45)", threeSieves, 30, 1.4697},
        {"D10 of three sieves: 1 * 2^(5/45)", threeSieves, 10, 1.0801},
        {"D60 of a sand: 0.425 * 2^(20/22)", sand, 60, 0.79809},
        {"D30 of a sand: 0.25 * 1.7^(5/15)", sand, 30, 0.29837},
        {"D10 of a sand on a sieve", sand, 10, 0.106},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = sizeAtPassing(c.points, c.percent);
        ASSERT_TRUE(d);
        EXPECT_NEAR(*d, c.size, 5e-5);
    }
    // Cu = D60 / D10 and Cc = D30^2 / (D60 * D10) of the three sieves: 2.20 and 0.84.
    const double d60 = *sizeAtPassing(threeSieves, 60), d30 = *sizeAtPassing(threeSieves, 30),
                 d10 = *sizeAtPassing(threeSieves, 10);
    EXPECT_NEAR(d60 / d10, 2.202, 5e-4);
    EXPECT_NEAR(d30 * d30 / (d60 * d10), 0.841, 5e-4);

    // Not bracketed, or a size that has no logarithm: no value.
    EXPECT_FALSE(sizeAtPassing(threeSieves, 3));
    EXPECT_FALSE(sizeAtPassing(threeSieves, 95));
    EXPECT_FALSE(sizeAtPassing({{4, 90}, {0, 5}}, 30));
    EXPECT_FALSE(sizeAtPassing({{4, 90}}, 90.5));
}

// Widely spaced sieves where a natural spline overshoots: the monotone curve goes through every point, never rises
// as the size falls and stays within 0-100 %.
TEST(GradingCurve, TheSmoothCurveNeverRisesAsTheSizeFallsAndKeepsToItsPoints)
{
    const std::vector<GradingPoint> gapGraded{{25, 100}, {19, 100},   {9.5, 98},   {4.75, 96},
                                              {2.0, 40}, {0.425, 38}, {0.075, 0.5}};
    const GradingCurve curve(gapGraded);
    ASSERT_TRUE(curve.valid());
    for (const GradingPoint &p : gapGraded)
        EXPECT_NEAR(*curve.passingAt(p.size), p.passing, 1e-9) << p.size;
    double last = 100;
    for (int i = 0; i <= 2000; ++i) {
        const double size = 25 * std::pow(0.075 / 25, i / 2000.0);
        const auto passing = curve.passingAt(size);
        ASSERT_TRUE(passing) << size;
        EXPECT_LE(*passing, last + 1e-9) << size;
        EXPECT_GE(*passing, 0.5 - 1e-9) << size;
        EXPECT_LE(*passing, 100 + 1e-9) << size;
        last = *passing;
    }
    EXPECT_FALSE(curve.passingAt(30));
    EXPECT_FALSE(curve.passingAt(0.05));
}

TEST(GradingCurve, MonotoneCubicKeepsAStraightLineAndRefusesUnorderedPoints)
{
    const MonotoneCubic line({0, 1, 2, 4}, {0, 1, 2, 4});
    for (double x : {0.25, 1.5, 3.0})
        EXPECT_NEAR(*line.at(x), x, 1e-12);
    EXPECT_FALSE(MonotoneCubic({0, 1, 1}, {0, 1, 2}).valid());
    EXPECT_FALSE(MonotoneCubic({0, 2, 1}, {0, 1, 2}).valid());
    EXPECT_FALSE(MonotoneCubic({0}, {0}).valid());
    // Falling x is the same curve read the other way.
    const MonotoneCubic falling({2, 1, 0}, {10, 5, 0});
    EXPECT_NEAR(*falling.at(0.5), 2.5, 1e-12);
}

} // namespace
} // namespace gv
