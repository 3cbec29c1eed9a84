#include "tools/linefit.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace {

using gv::InterceptForm;
using gv::LineFitStatus;

template <typename Stored, typename Working>
gv::LineSums<Stored, Working> sumsOf(const std::vector<std::pair<Working, Working>> &points)
{
    gv::LineSums<Stored, Working> sums;
    for (const auto &[x, y] : points)
        sums.add(x, y);
    return sums;
}

// (1, 3), (2, 5), (3, 6), (4, 10): n = 4, Sx = 10, Sy = 24, Sxx = 1 + 4 + 9 + 16 = 30,
// Sxy = 3 + 10 + 18 + 40 = 71; denominator 4 * 30 - 10^2 = 20, slope (4 * 71 - 10 * 24) / 20 = 44 / 20 = 2.2,
// intercept 24 / 4 - 2.2 * 10 / 4 = 6 - 5.5 = 0.5 = (30 * 24 - 10 * 71) / 20 = 10 / 20.
TEST(LineFit, HandComputedLineInEveryInterceptForm)
{
    const auto sums = sumsOf<double, double>({{1, 3}, {2, 5}, {3, 6}, {4, 10}});
    EXPECT_EQ(sums.n, 4);
    EXPECT_EQ(sums.sx, 10);
    EXPECT_EQ(sums.sy, 24);
    EXPECT_EQ(sums.sxx, 30);
    EXPECT_EQ(sums.sxy, 71);
    for (InterceptForm form : {InterceptForm::FromSums, InterceptForm::FromMeans, InterceptForm::FromDeterminant}) {
        SCOPED_TRACE(int(form));
        const auto fit = gv::fitLine(sums, form);
        ASSERT_TRUE(fit.ok());
        EXPECT_EQ(fit.denominator, 20);
        EXPECT_NEAR(fit.slope, 2.2, 1e-12);
        EXPECT_NEAR(fit.intercept, 0.5, 1e-12);
    }
}

// The triaxial failure line's published example in single precision: (10, 7), (20, 11), (30, 15) give Sx = 60,
// Sy = 33, Sxx = 1400, Sxy = 740, denominator 3 * 1400 - 3600 = 600, slope (2220 - 1980) / 600 = 0.4 and
// intercept 11 - 0.4 * 20 = 3. A falling line: (0, 5), (2, 1) give slope -2, intercept 5.
TEST(LineFit, SinglePrecisionExamples)
{
    const auto rising = gv::fitLine(sumsOf<float, float>({{10, 7}, {20, 11}, {30, 15}}));
    ASSERT_TRUE(rising.ok());
    EXPECT_EQ(rising.sums.sx, 60.0f);
    EXPECT_EQ(rising.sums.sy, 33.0f);
    EXPECT_EQ(rising.sums.sxx, 1400.0f);
    EXPECT_EQ(rising.sums.sxy, 740.0f);
    EXPECT_EQ(rising.denominator, 600.0f);
    EXPECT_FLOAT_EQ(rising.slope, 0.4f);
    EXPECT_FLOAT_EQ(rising.intercept, 3.0f);

    const auto falling = gv::fitLine(sumsOf<float, double>({{0, 5}, {2, 1}}), InterceptForm::FromMeans);
    ASSERT_TRUE(falling.ok());
    EXPECT_EQ(falling.slope, -2.0f);
    EXPECT_EQ(falling.intercept, 5.0f);
}

// Where a product is rounded decides the sum. Points (1, 1) then (4097, 4097): 4097^2 = 16785409 lies halfway
// between the floats 16785408 and 16785410 (spacing 2 above 2^24). Working in single precision rounds it to the
// even 16785408 first, and 1 + 16785408 = 16785409 rounds again to 16785408. Working in double keeps
// 1 + 16785409 = 16785410, which a float holds exactly.
TEST(LineFit, WorkingPrecisionDecidesWhereEachSumIsRounded)
{
    const auto single = sumsOf<float, float>({{1, 1}, {4097, 4097}});
    EXPECT_EQ(single.sxx, 16785408.0f);
    EXPECT_EQ(single.sxy, 16785408.0f);
    const auto mixed = sumsOf<float, double>({{1, 1}, {4097, 4097}});
    EXPECT_EQ(mixed.sxx, 16785410.0f);
    EXPECT_EQ(mixed.sxy, 16785410.0f);
    // A stored sum keeps single precision: 2^24 + 1 has no float, the tie goes to the even 2^24.
    EXPECT_EQ((sumsOf<float, double>({{16777216, 0}, {1, 0}}).sx), 16777216.0f);
}

// No slope exists: nothing is divided, slope and intercept stay 0 and the status names why.
TEST(LineFit, DegenerateInputsAreReportedNotDividedBy)
{
    struct Case {
        const char *name;
        std::vector<std::pair<double, double>> points;
        LineFitStatus status;
    };
    constexpr double huge = std::numeric_limits<double>::max();
    const std::vector<Case> cases = {
        {"no point", {}, LineFitStatus::TooFewPoints},
        {"one point", {{2, 3}}, LineFitStatus::TooFewPoints},
        {"all x equal", {{2, 1}, {2, 5}, {2, 9}}, LineFitStatus::NoSpread},
        {"all x zero, as blank cells", {{0, 0}, {0, 0}, {0, 0}}, LineFitStatus::NoSpread},
        {"x too large to square", {{1, 1}, {huge, 2}}, LineFitStatus::NotFinite},
        {"y not a number", {{1, 1}, {2, std::numeric_limits<double>::quiet_NaN()}}, LineFitStatus::NotFinite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (InterceptForm form : {InterceptForm::FromSums, InterceptForm::FromMeans, InterceptForm::FromDeterminant}) {
            const auto fit = gv::fitLine(sumsOf<double, double>(c.points), form);
            EXPECT_EQ(fit.status, c.status);
            EXPECT_FALSE(fit.ok());
            EXPECT_EQ(fit.slope, 0);
            EXPECT_EQ(fit.intercept, 0);
        }
    }
    // Equal x reported with its exact denominator: 3 * (2^2 * 3) - 6^2 = 0.
    EXPECT_EQ(gv::fitLine(sumsOf<double, double>({{2, 1}, {2, 5}, {2, 9}})).denominator, 0);

    // Three x of 0.7 in single precision leave n * Sxx - Sx^2 a rounding residue, not 0: still no slope.
    const auto residue = gv::fitLine(sumsOf<float, float>({{0.7f, 1}, {0.7f, 2}, {0.7f, 3}}));
    EXPECT_NE(residue.denominator, 0.0f);
    EXPECT_EQ(residue.status, LineFitStatus::NoSpread);
    EXPECT_EQ(residue.slope, 0.0f);

    // Sums that overflow single precision, though each x fits: 1e20^2 is beyond the largest float.
    const auto overflow = gv::fitLine(sumsOf<float, float>({{1, 1}, {1e20f, 2}}));
    EXPECT_EQ(overflow.status, LineFitStatus::NotFinite);
    EXPECT_EQ(overflow.slope, 0.0f);
}

} // namespace
