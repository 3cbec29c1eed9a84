#include "tools/axisstep.h"

#include <gtest/gtest.h>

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
