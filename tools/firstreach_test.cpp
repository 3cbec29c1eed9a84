// The x where readings first reach a load, against hand values.
#include "tools/firstreach.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// A steel plate's readings: strain against load (kg), rising to 4000 kg, dropping, then rising again.
const std::vector<ReadingPoint> kPlate{{0, 0},        {0.0004, 1000}, {0.0008, 2000}, {0.0012, 3000},
                                       {0.003, 4000}, {0.004, 3500},  {0.006, 4200}};

TEST(FirstReach, ReadsOnTheLineBetweenTheBracketingReadings)
{
    struct Case {
        const char *what;
        double load, x;
    } cases[] = {
        {"a quarter of the way from 2000 to 3000 kg", 2250, 0.0008 + 0.25 * 0.0004},
        {"at a reading's own load", 3000, 0.0012},
        {"at the first reading", 0, 0},
        {"below the first reading: its x", -5, 0},
        // 3700 kg is first reached between 3000 and 4000 kg, not after the drop.
        {"first reached before a drop", 3700, 0.0012 + 0.7 * 0.0018},
        {"only after the drop", 4100, 0.004 + (600.0 / 700) * 0.002},
    };
    for (const Case &c : cases) {
        const FirstReach r = xWhereFirstReached(kPlate, c.load);
        ASSERT_EQ(r.status, FirstReachStatus::Reached) << c.what;
        EXPECT_NEAR(*r.x, c.x, 1e-12) << c.what;
    }
}

TEST(FirstReach, SaysWhyThereIsNoX)
{
    EXPECT_EQ(xWhereFirstReached(kPlate, 4200.5).status, FirstReachStatus::NeverReached);
    EXPECT_FALSE(xWhereFirstReached(kPlate, 4200.5).x);
    EXPECT_EQ(xWhereFirstReached({}, 10).status, FirstReachStatus::NoPoints);
    EXPECT_FALSE(xWhereFirstReached({}, 10).x);
}

} // namespace
} // namespace gv
