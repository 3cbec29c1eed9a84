#include "tools/axisstep.h"

#include <gtest/gtest.h>
#include <limits>

TEST(AxisStep, RisesThroughOneTwoFiveTimesAPowerOfTen)
{
    const struct {
        double step;
        bool quarters;
        double next;
    } cases[] = {
        {1, false, 2},    {2, false, 5},     {5, false, 10},    {10, false, 20},    {25, false, 50},
        {50, false, 100}, {0.1, false, 0.2}, {0.5, false, 1},   {3, false, 5},      {2, true, 2.5},
        {2.5, true, 5},   {0.2, true, 0.25}, {1e8, false, 2e8}, {999, false, 1000},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gv::nextReadableStep(c.step, c.quarters), c.next) << c.step << (c.quarters ? " quarters" : "");
    EXPECT_EQ(gv::nextReadableStep(0), 0);
    EXPECT_EQ(gv::nextReadableStep(-5), -5);
}

// Rules 45 twips apart at the least: 50 apart every one; 20 apart every 5th (100), not every 2nd (40); 0.3 apart
// every 200th (60); a spacing of 0 or none at all rules every division.
TEST(AxisStep, RulesStandApartByTheReadableSeries)
{
    const struct {
        double spacing;
        long long every;
    } cases[] = {{50, 1}, {45, 1}, {44.9, 2}, {20, 5}, {0.3, 200}, {0, 1}, {-3, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(gv::ruleEvery(c.spacing, 45), c.every) << c.spacing;
    EXPECT_EQ(gv::ruleEvery(std::numeric_limits<double>::quiet_NaN(), 45), 1);
}
