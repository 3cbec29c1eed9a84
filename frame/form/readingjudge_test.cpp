#include "frame/form/readingjudge.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

Readings readings(std::initializer_list<double> values)
{
    Readings r;
    for (double v : values)
        r << (std::isnan(v) ? std::nullopt : std::optional<double>(v));
    return r;
}

TEST(ReadingJudge, AReplicateFarFromTheOthersIsNamedAndTwoThatDisagreeAreUndecided)
{
    // Three trials of a specific gravity, one container typed 4.812 for 48.12: 1.76 beside 2.64 and 2.65.
    ReplicateJudgement j = judgeReplicates(readings({2.64, 1.76, 2.65}), {0.02, 0});
    EXPECT_EQ(j.far, QList<int>{1});
    EXPECT_FALSE(j.undecided);
    // Ring densities 1.77, 18.93, 18.25 (one unlike the others): 1.77 lies 16.48 off their median 18.25.
    j = judgeReplicates(readings({1.77, 18.93, 18.25}), {0, 0.1});
    EXPECT_EQ(j.far, (QList<int>{0}));
    // Replicates within the tolerance agree; blanks are no replicates.
    EXPECT_TRUE(judgeReplicates(readings({2.64, NAN, 2.65, 2.66}), {0.02, 0}).agree());
    // Two that disagree cannot say which slipped; nor can four split two and two.
    j = judgeReplicates(readings({2.64, 1.76}), {0.02, 0});
    EXPECT_TRUE(j.undecided);
    EXPECT_TRUE(j.far.isEmpty());
    EXPECT_TRUE(judgeReplicates(readings({1, 1, 5, 5}), {0.1, 0}).undecided);
    // Both tolerances must be passed: 0.03 off 2.65 is within 2 % though past 0.02.
    EXPECT_TRUE(judgeReplicates(readings({2.62, 2.65, 2.65}), {0.02, 0.02}).agree());
}

TEST(ReadingJudge, AReadingThatJumpsTenfoldAgainstBothNeighboursIsNamed)
{
    // Triaxial loads with 14 typed 1400 between 3.37 and 5.20; a curve from 0 is not a jump.
    EXPECT_EQ(jumpsAgainstNeighbours(readings({0, 0.5, 1.2, 3.37, 1400, 5.20, 5.6})), QList<int>{4});
    EXPECT_TRUE(jumpsAgainstNeighbours(readings({0, 0.05, 0.9, 3.0, 12, 30})).isEmpty());
    // A tenth of its neighbours (÷10), at the end against the two before it, and past a blank cell.
    EXPECT_EQ(jumpsAgainstNeighbours(readings({100, 110, 10, 130})), QList<int>{2});
    EXPECT_EQ(jumpsAgainstNeighbours(readings({100, 110, 120, 1300})), QList<int>{3});
    EXPECT_EQ(jumpsAgainstNeighbours(readings({1500, 110, NAN, 120, 130})), QList<int>{0});
    // A rising curve's first reading past its 0 start typed tenfold (30.8 as 308 before 61.7 and 92.5) stands 3.3 times
    // above the readings after it: named where the curve is said to rise from its start, and a normal start is not.
    EXPECT_EQ(jumpsAgainstNeighbours(readings({NAN, 308, 61.7, 92.5, 120}), 10, 3), QList<int>{1});
    EXPECT_TRUE(jumpsAgainstNeighbours(readings({NAN, 308, 61.7, 92.5, 120})).isEmpty());
    EXPECT_TRUE(jumpsAgainstNeighbours(readings({NAN, 30.8, 61.7, 92.5, 120}), 10, 3).isEmpty());
    // A dial crossing 0 and a rise of less than tenfold say nothing.
    EXPECT_TRUE(jumpsAgainstNeighbours(readings({-0.5, -0.1, 0.2, 0.6})).isEmpty());
    EXPECT_TRUE(jumpsAgainstNeighbours(readings({10, 95, 10})).isEmpty());
}

TEST(ReadingJudge, TheReadingThatBreaksARisingColumnIsNamed)
{
    // Elapsed times 15 typed 1.5 between 8 and 30 minutes: the 1.5 breaks the order, not the 8.
    EXPECT_EQ(outOfRisingOrder(readings({0.5, 1, 2, 4, 8, 1.5, 30, 60})), QList<int>{5});
    // 150 typed for 15 between 8 and 30: the 150 is named, the 30 after it is not.
    EXPECT_EQ(outOfRisingOrder(readings({0.5, 1, 2, 4, 8, 150, 30, 60})), QList<int>{5});
    // A first reading too high, and a last one where either would do: the later is named.
    EXPECT_EQ(outOfRisingOrder(readings({50, 2, 5})), QList<int>{0});
    EXPECT_EQ(outOfRisingOrder(readings({1, 2, 5, 3})), QList<int>{3});
    // Equal readings break a strict order only; blanks are passed over.
    EXPECT_EQ(outOfRisingOrder(readings({1, 2, 2, 3})), QList<int>{2});
    EXPECT_TRUE(outOfRisingOrder(readings({1, 2, 2, 3}), false).isEmpty());
    EXPECT_TRUE(outOfRisingOrder(readings({1, NAN, 2, 3})).isEmpty());
}

TEST(ReadingJudge, TheReadingThatBreaksAFallingColumnIsNamedPastItsTolerance)
{
    // Hydrometer readings 58 falling to 51: the first typed 5.8 (a tenth) stands below all after it and is named,
    // as is 53 typed 5.3 in the middle; the first reading itself is judged.
    EXPECT_EQ(outOfFallingOrder(readings({5.8, 55.5, 53, 51}), 3), QList<int>{0});
    EXPECT_EQ(outOfFallingOrder(readings({58, 55.5, 5.3, 51, 49}), 3), QList<int>{2});
    // Before the last reading (43, 4.1, 41): either would put the column in order; the 4.1, 38.9 below the 43
    // before it, is named, not the last reading.
    EXPECT_EQ(outOfFallingOrder(readings({45, 43, 4.1, 41}), 3), QList<int>{2});
    // A plateau (equal readings) and a rise within the tolerance (the room cooling) keep the order; blanks pass.
    EXPECT_TRUE(outOfFallingOrder(readings({58, 55.5, 55.5, 53}), 3).isEmpty());
    EXPECT_TRUE(outOfFallingOrder(readings({20, 19, 21, NAN, 18}), 3).isEmpty());
    EXPECT_EQ(outOfFallingOrder(readings({20, 19, 21, 18})), QList<int>{2});
}

TEST(ReadingJudge, APointOffTheLineThroughTheOthersIsNamed)
{
    // Calibration depths 17.5, 14.2, 10.9 and 7.7 cm at R 0, 20, 40 and 60; R 20 typed 2: the line through the
    // other three, H = 17.486 - 0.16357 R, gives 17.159 at R 2, 2.96 cm from 14.2, while they lie within 0.05 of it.
    const Readings depths = readings({17.5, 14.2, 10.9, 7.7});
    ReplicateJudgement j = offTheLine(readings({0, 2, 40, 60}), depths, 0.5);
    EXPECT_EQ(j.far, QList<int>{1});
    EXPECT_FALSE(j.undecided);
    // L+h typed 21.2 for 24.5 at R 0 (depth 14.2, the neighbour's): 3.3 cm off the line through 20, 40 and 60.
    EXPECT_EQ(offTheLine(readings({0, 20, 40, 60}), readings({14.2, 14.2, 10.9, 7.7}), 0.5).far, QList<int>{0});
    // The fixture's points lie within 0.05 cm of their line, and 24.8 for 24.5 (0.37 cm off) within the tolerance.
    EXPECT_TRUE(offTheLine(readings({0, 20, 40, 60}), depths, 0.5).agree());
    EXPECT_TRUE(offTheLine(readings({0, 20, 40, 60}), readings({17.8, 14.2, 10.9, 7.7}), 0.5).agree());
    // Two points off, or three points not on a line, leave none to be told; a blank point is none.
    EXPECT_TRUE(offTheLine(readings({0, 20, 40, 60}), readings({17.5, 3, 10.9, 30}), 0.5).undecided);
    j = offTheLine(readings({0, 2, 40}), readings({17.5, 14.2, 10.9}), 0.5);
    EXPECT_TRUE(j.undecided);
    EXPECT_TRUE(j.far.isEmpty());
    EXPECT_TRUE(offTheLine(readings({0, 20, NAN, 60}), readings({17.5, 14.2, 3, 7.7}), 0.5).agree());
}

} // namespace
} // namespace gv
