#include "tools/spline.h"

#include "platform/qtprint.h"
#include "platform/textnum.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using gv::SplineStatus;
using gv::TextTable;
using Code = SplineStatus::Code;

// A point table as a program fills it: row 0 fixed, then x and y as text.
TextTable pointTable(const std::vector<double> &xs, const std::vector<double> &ys)
{
    TextTable t(int(xs.size()) + 1, 2);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        t.setCell(int(i) + 1, 0, gv::plainText(xs[i]));
        t.setCell(int(i) + 1, 1, gv::plainText(ys[i]));
    }
    return t;
}

// A work table whose column 4 holds the given second derivatives, as if typed by hand.
TextTable workWith(const std::vector<const char *> &ms)
{
    TextTable t(int(ms.size()) + 1, 5);
    for (std::size_t i = 0; i < ms.size(); ++i)
        t.setCell(int(i) + 1, 4, QString::fromUtf8(ms[i]));
    return t;
}

std::vector<QString> column(const TextTable &t, int col)
{
    std::vector<QString> texts;
    for (int r = 1; r < t.rows(); ++r)
        texts.push_back(t.cell(r, col));
    return texts;
}

std::vector<QString> texts(const std::vector<const char *> &list)
{
    std::vector<QString> out;
    for (const char *s : list)
        out.push_back(QString::fromUtf8(s));
    return out;
}

// (0,0), (1,1), (2,0): a = c = 1, d = 2 * (2 - 0) = 4, b = 6 * ((0 - 1) / 1 - (1 - 0) / 1) = -12, M2 = -12 / 4 = -3.
TEST(SplineDerivatives, ThreePointsWriteTheSystemAndLeaveOtherCells)
{
    const TextTable points = pointTable({0, 1, 2}, {0, 1, 0});
    TextTable work(9, 5);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c)
            work.setCell(r, c, "old");

    ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    EXPECT_EQ(work.rows(), 4);
    EXPECT_EQ(work.cell(1, 2), "1.0000000");
    EXPECT_EQ(work.cell(2, 0), "1.0000000");
    EXPECT_EQ(work.cell(2, 1), "4.0000000");
    EXPECT_EQ(work.cell(2, 2), "1.0000000");
    EXPECT_EQ(work.cell(2, 3), "-12.0000000");
    EXPECT_EQ(column(work, 4), texts({"0.0000000", "-3.0000000", "0.0000000"}));
    // Cells the run does not write keep their text.
    for (int c : {0, 1, 3})
        EXPECT_EQ(work.cell(1, c), "old") << c;
    for (int c : {0, 1, 2, 3})
        EXPECT_EQ(work.cell(3, c), "old") << c;
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(work.cell(0, c), "old") << c;
}

TEST(SplineDerivatives, HandSolvedSecondDerivatives)
{
    struct Case {
        const char *name;
        std::vector<double> xs, ys;
        std::vector<const char *> ms;
    } cases[] = {
        // h = 1, 2, 1. Row 2: 6 M2 + 2 M3 = 6 * ((3-1)/2 - (1-0)/1) = 0; row 3: 2 M2 + 6 M3 = 6 * ((2-3)/1 - (3-1)/2)
        // = -12. Elimination: d3 = 6 - 2 * 2 / 6 = 5.3333333, b3 = -12; M3 = -12 / 5.3333333 = -2.25;
        // M2 = (0 - 2 * -2.25) / 6 = 0.75.
        {"uneven four points", {0, 1, 3, 4}, {0, 1, 3, 2}, {"0.0000000", "0.7500000", "-2.2500000", "0.0000000"}},
        // The same points in falling order: negative widths, same curve, same values reversed.
        {"falling x", {4, 3, 1, 0}, {2, 3, 1, 0}, {"0.0000000", "-2.2500000", "0.7500000", "0.0000000"}},
        // h = 1: 4 M2 + M3 = 6, M2 + 4 M3 + M4 = -12, M3 + 4 M4 = 6. By symmetry M2 = M4, so M3 = 6 - 4 M2 and
        // 2 M2 + 4 (6 - 4 M2) = -12: M2 = M4 = 18/7 = 2.5714286, M3 = -30/7 = -4.2857143.
        {"five points",
         {0, 1, 2, 3, 4},
         {0, 0, 1, 0, 0},
         {"0.0000000", "2.5714286", "-4.2857143", "2.5714286", "0.0000000"}},
        // y = 2x + 1 on uneven x: every right side is 0.
        {"straight line",
         {0, 0.1, 0.3, 0.35, 0.5},
         {1, 1.2, 1.6, 1.7, 2},
         {"0.0000000", "0.0000000", "0.0000000", "0.0000000", "0.0000000"}},
        // b = 6 * (1e-9 / 0.05) = 1.2e-7 is read back as 0.0000001, so M2 = 0.0000001 / 0.3 = 0.0000003
        // (full precision would give 1.2e-7 / 0.3 = 0.0000004).
        {"right side read back rounded", {0, 0.1, 0.15}, {0, 0, 0.000000001}, {"0.0000000", "0.0000003", "0.0000000"}},
    };
    for (const auto &c : cases) {
        TextTable work(1, 5);
        ASSERT_TRUE(gv::computeSplineDerivatives(pointTable(c.xs, c.ys), work).ok()) << c.name;
        EXPECT_EQ(column(work, 4), texts(c.ms)) << c.name;
    }
    // The eliminated diagonal of the uneven case carries seven decimals.
    TextTable work(1, 5);
    ASSERT_TRUE(gv::computeSplineDerivatives(pointTable({0, 1, 3, 4}, {0, 1, 3, 2}), work).ok());
    EXPECT_EQ(work.cell(3, 1), "5.3333333");
    EXPECT_EQ(work.cell(3, 3), "-12.0000000");
}

TEST(SplineDerivatives, ErrorsLeaveNoResults)
{
    struct Case {
        const char *name;
        std::vector<double> xs, ys;
        Code code;
    } cases[] = {
        {"no points", {}, {}, Code::TooFewPoints},
        {"one point", {1}, {1}, Code::TooFewPoints},
        {"two points", {0, 1}, {0, 1}, Code::TooFewPoints},
        {"equal x first interval", {1, 1, 2}, {0, 1, 0}, Code::EqualX},
        {"equal x last interval", {0, 1, 2, 2}, {0, 1, 0, 1}, Code::EqualX},
        {"x equal to seven decimals", {0, 0.00000001, 1}, {0, 1, 0}, Code::EqualX},
        // d2 = 2 * (0 - 0) = 0.
        {"first and third x equal", {0, 1, 0}, {0, 1, 2}, Code::ZeroPivot},
        // d2 = 4, d3 = 2 * (1.125 - 1) - 1 * 1 / 4 = 0 after elimination.
        {"zero pivot after elimination", {0, 1, 2, 1.125}, {0, 1, 0, 1}, Code::ZeroPivot},
        // d2 = 2 * 1.7e308 has no finite value.
        {"overflow", {0, 1e308, 1.7e308}, {0, 1, 0}, Code::OutOfRange},
    };
    for (const auto &c : cases) {
        const TextTable points = pointTable(c.xs, c.ys);
        TextTable work(6, 5);
        for (int r = 1; r < 6; ++r)
            work.setCell(r, 4, "stale");
        const SplineStatus status = gv::computeSplineDerivatives(points, work);
        EXPECT_EQ(status.code, c.code) << c.name;
        EXPECT_FALSE(status.message.isEmpty()) << c.name;
        EXPECT_EQ(work.rows(), points.rows()) << c.name;
        for (int r = 1; r < work.rows(); ++r)
            EXPECT_EQ(work.cell(r, 4), "") << c.name << " row " << r;

        // The interpolation that follows refuses to run on the missing results.
        TextTable out(2, 2);
        const Code next = gv::interpolateSpline(points, work, 0.01, out).code;
        EXPECT_TRUE(next == Code::NoDerivatives || next == Code::TooFewPoints) << c.name;
    }
}

TEST(SplineDerivatives, TooFewColumnsLeavesWorkUntouched)
{
    TextTable work(3, 4);
    work.setCell(1, 3, "keep");
    EXPECT_EQ(gv::computeSplineDerivatives(pointTable({0, 1, 2}, {0, 1, 0}), work).code, Code::TooFewColumns);
    EXPECT_EQ(work.rows(), 3);
    EXPECT_EQ(work.cell(1, 3), "keep");
}

// The x column of each stepped table, against tables and quotients counted by hand.
TEST(SplineTable, StepsFollowTheFloatingQuotient)
{
    struct Case {
        const char *name;
        std::vector<double> xs;
        double step;
        std::vector<const char *> x;
    } cases[] = {
        {"0, 1, 2 at 0.25",
         {0, 1, 2},
         0.25,
         {"0.000", "0.250", "0.500", "0.750", "1.000", "1.250", "1.500", "1.750", "2.000"}},
        {"falling 2, 1, 0 at 0.25",
         {2, 1, 0},
         0.25,
         {"2.000", "1.750", "1.500", "1.250", "1.000", "0.750", "0.500", "0.250", "0.000"}},
        // q = 3 on interval 1, then the node 0.03; q just above 2 on interval 2.
        {"hand-worked example at 0.01", {0, 0.03, 0.05}, 0.01, {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050"}},
        // 0.05 to 0.07: q just above 2, so the end knot is landed on.
        {"first interval 0 to 0.05",
         {0, 0.05, 0.07},
         0.01,
         {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050", "0.060", "0.070"}},
        // 0.05 to 0.06: q just under 1 gives no pass, so the last knot gets no row.
        {"last interval just under a step",
         {0, 0.05, 0.06},
         0.01,
         {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050"}},
        // 0.02 to 0.12: q just under 10 gives nine passes, 0.12 gets no row, 0.12 to 0.2 starts at 0.13.
        {"quotient just under ten", {0, 0.02, 0.12, 0.2}, 0.01, {"0.000", "0.010", "0.020", "0.030", "0.040",
                                                                 "0.050", "0.060", "0.070", "0.080", "0.090",
                                                                 "0.100", "0.110", "0.130", "0.140", "0.150",
                                                                 "0.160", "0.170", "0.180", "0.190", "0.200"}},
        // 0.10 to 0.125: two passes; the next interval steps from 0.125.
        {"later interval not whole",
         {0, 0.1, 0.125, 0.165},
         0.01,
         {"0.000", "0.010", "0.020", "0.030", "0.040", "0.050", "0.060", "0.070", "0.080", "0.090", "0.100", "0.110",
          "0.120", "0.135", "0.145", "0.155", "0.165"}},
        // Knots 0, 25, 40 at 10: count 2.5 gives 0 and 10, then the knot 25; count 1.5 gives 35.
        {"knots 0, 25, 40 at 10", {0, 25, 40}, 10, {"0.000", "10.000", "25.000", "35.000"}},
        // Interval 1 shorter than a step: the first point, then the second; interval 2 has q = 1.6.
        {"short first interval", {0, 0.004, 0.02}, 0.01, {"0.000", "0.004", "0.014"}},
    };
    for (const auto &c : cases) {
        const TextTable points = pointTable(c.xs, std::vector<double>(c.xs.size(), 1.0));
        TextTable work(1, 5);
        ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok()) << c.name;
        TextTable out(30, 2);
        ASSERT_TRUE(gv::interpolateSpline(points, work, c.step, out).ok()) << c.name;
        EXPECT_EQ(column(out, 0), texts(c.x)) << c.name;
        for (int r = 1; r < out.rows(); ++r) // points all at y = 1: a flat curve
            EXPECT_EQ(out.cell(r, 1), "1.0000000") << c.name << " row " << r;
    }
}

TEST(SplineTable, LaterIntervalOfOneTenthAtHalfHundredthGivesNineteenSteps)
{
    const TextTable points = pointTable({1.5, 1.6, 1.7, 1.8}, {0, 1, 0, 1});
    TextTable work(1, 5);
    ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    TextTable out(2, 2);
    ASSERT_TRUE(gv::interpolateSpline(points, work, u"0.005", out).ok());

    const std::vector<QString> x = column(out, 0);
    // Interval 1: 1.5 .. 1.595 (20 passes) and the node 1.6; interval 2: 1.605 .. 1.695; interval 3: 1.705 .. 1.8.
    ASSERT_EQ(x.size(), 21u + 19u + 20u);
    EXPECT_EQ(x[0], "1.500");
    EXPECT_EQ(x[19], "1.595");
    EXPECT_EQ(x[20], "1.600");
    EXPECT_EQ(x[21], "1.605");
    EXPECT_EQ(x[39], "1.695");
    EXPECT_EQ(x[40], "1.705");
    EXPECT_EQ(x.back(), "1.800");
    EXPECT_EQ(std::count(x.begin(), x.end(), QString("1.700")), 0);
}

TEST(SplineTable, ValuesMatchTheHandFormula)
{
    // Natural spline through (0,0), (1,1), (2,0): S = 1.5x - 0.5x^3 on [0, 1], mirrored on [1, 2].
    const TextTable points = pointTable({0, 1, 2}, {0, 1, 0});
    TextTable work(1, 5);
    ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    TextTable out(2, 2);
    ASSERT_TRUE(gv::interpolateSpline(points, work, 0.25, out).ok());
    EXPECT_EQ(column(out, 1), texts({"0.0000000", "0.3671875", "0.6875000", "0.9140625", "1.0000000", "0.9140625",
                                     "0.6875000", "0.3671875", "0.0000000"}));

    // The hand-worked example: the written knots carry the points' own y.
    const TextTable example = pointTable({0, 0.03, 0.05}, {0, 0.3, 0.4});
    ASSERT_TRUE(gv::computeSplineDerivatives(example, work).ok());
    ASSERT_TRUE(gv::interpolateSpline(example, work, u"0.01", out).ok());
    ASSERT_EQ(out.rows(), 7);
    EXPECT_EQ(out.cell(1, 1), "0.0000000");
    EXPECT_EQ(out.cell(4, 1), "0.3000000");
    EXPECT_NEAR(gv::Val(out.cell(6, 1)), 0.4, 1e-7);
}

TEST(SplineTable, UsesTheSecondDerivativesWrittenInTheWorkTable)
{
    const TextTable points = pointTable({0, 1, 2}, {0, 1, 0});
    TextTable out(2, 2);
    // M = 0 everywhere: straight segments, 0.5 at x = 0.5.
    ASSERT_TRUE(gv::interpolateSpline(points, workWith({"0.0000000", "0.0000000", "0.0000000"}), 0.5, out).ok());
    EXPECT_EQ(column(out, 1), texts({"0.0000000", "0.5000000", "1.0000000", "0.5000000", "0.0000000"}));
    // M2 = -3 typed by hand: the spline of the three points.
    ASSERT_TRUE(gv::interpolateSpline(points, workWith({"0.0000000", "-3.0000000", "0.0000000"}), 0.5, out).ok());
    EXPECT_EQ(out.cell(2, 1), "0.6875000");
}

TEST(SplineTable, ShortFirstIntervalStartsAtTheFirstPointAndPatternApplies)
{
    const TextTable points = pointTable({0, 0.004, 0.02}, {2, 3, 4});
    TextTable work(1, 5);
    ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    TextTable out(5, 2);
    out.setCell(1, 0, "old");
    out.setCell(1, 1, "old");
    ASSERT_TRUE(gv::interpolateSpline(points, work, u"0.01", out, u"##0.00000").ok());
    EXPECT_EQ(column(out, 0), texts({"0.00000", "0.00400", "0.01400"}));
    EXPECT_EQ(out.cell(1, 1), "2.0000000");
    EXPECT_EQ(out.cell(2, 1), "3.0000000");
}

TEST(SplineTable, ErrorsStopWithTwoRowsAndNothingWritten)
{
    const TextTable three = pointTable({0, 1, 2}, {0, 1, 0});
    const TextTable okWork = workWith({"0.0000000", "-3.0000000", "0.0000000"});
    struct Case {
        const char *name;
        TextTable points;
        TextTable work;
        const char *step;
        Code code;
    } cases[] = {
        {"no points", pointTable({}, {}), okWork, "0.01", Code::TooFewPoints},
        {"one point", pointTable({1}, {1}), okWork, "0.01", Code::TooFewPoints},
        {"step 0", three, okWork, "0", Code::BadStep},
        {"negative step", three, okWork, "-0.01", Code::BadStep},
        {"blank step", three, okWork, "", Code::BadStep},
        {"step not a number", three, okWork, "abc", Code::BadStep},
        {"equal neighbouring x", pointTable({0, 1, 1}, {0, 1, 2}), okWork, "0.01", Code::EqualX},
        {"fewer work rows than points", three, workWith({"0.0000000", "0.0000000"}), "0.01", Code::NoDerivatives},
        {"blank second derivative", three, workWith({"0.0000000", "", "0.0000000"}), "0.01", Code::NoDerivatives},
        {"work too narrow", three, TextTable(4, 4), "0.01", Code::TooFewColumns},
        {"absurd row count", pointTable({0, 500, 1000}, {0, 1, 0}), okWork, "0.0001", Code::TooManyRows},
    };
    for (const auto &c : cases) {
        TextTable out(6, 2);
        out.setCell(1, 0, "old");
        out.setCell(1, 1, "old");
        const SplineStatus status = gv::interpolateSpline(c.points, c.work, QString::fromUtf8(c.step), out);
        EXPECT_EQ(status.code, c.code) << c.name;
        EXPECT_FALSE(status.message.isEmpty()) << c.name;
        EXPECT_EQ(out.rows(), 2) << c.name;
        EXPECT_EQ(out.cell(1, 0), "old") << c.name;
        EXPECT_EQ(out.cell(1, 1), "old") << c.name;
    }
    TextTable out(2, 2);
    EXPECT_EQ(gv::interpolateSpline(three, okWork, std::nan(""), out).code, Code::BadStep);
    EXPECT_EQ(gv::interpolateSpline(three, okWork, INFINITY, out).code, Code::BadStep);
}

TEST(SplineSingleValue, FirstEnclosingIntervalAndHandValues)
{
    const TextTable rising = pointTable({0, 1, 2}, {0, 1, 0});
    const TextTable falling = pointTable({2, 1, 0}, {0, 1, 0});
    const TextTable work = workWith({"0.0000000", "-3.0000000", "0.0000000"});
    struct Case {
        double x;
        std::optional<double> y; // 1.5x - 0.5x^3 on [0, 1], mirrored on [1, 2]
    } cases[] = {
        {0, 0}, {0.5, 0.6875}, {1, 1}, {1.25, 0.9140625}, {2, 0}, {-0.001, std::nullopt}, {2.001, std::nullopt},
    };
    for (const auto &c : cases) {
        for (const TextTable *points : {&rising, &falling}) {
            const std::optional<double> y = gv::evaluateSplineAt(*points, work, c.x);
            ASSERT_EQ(y.has_value(), c.y.has_value()) << c.x;
            if (c.y) {
                EXPECT_NEAR(*y, *c.y, 1e-12) << c.x;
            }
        }
    }
    // At the node x = 1 the first interval serves, so the blank derivative of point 3 is never needed.
    const TextTable partial = workWith({"0.0000000", "0.0000000", ""});
    EXPECT_NEAR(gv::evaluateSplineAt(rising, partial, 1).value_or(-1), 1, 1e-12);
    EXPECT_FALSE(gv::evaluateSplineAt(rising, partial, 1.5).has_value());
    // No value from unusable inputs.
    EXPECT_FALSE(gv::evaluateSplineAt(pointTable({1}, {1}), work, 1).has_value());
    EXPECT_FALSE(gv::evaluateSplineAt(pointTable({0, 0, 1}, {0, 1, 2}), work, 0).has_value());
    EXPECT_FALSE(gv::evaluateSplineAt(rising, workWith({"0.0000000", "-3.0000000"}), 0.5).has_value());
}

} // namespace

namespace {

// Sizes from coarse to fine with one interval that turns back: the grading walk samples only the falling ones.
TEST(SplineTable, DecreasingOnlyWalkSkipsIntervalsThatDoNotFall)
{
    const TextTable points = pointTable({4, 2, 3}, {90, 50, 20});
    TextTable work(1, 5);
    ASSERT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    TextTable out(2, 2);
    ASSERT_TRUE(gv::interpolateSpline(points, work, 0.5, out, u"##0.0#0", gv::SplineWalk::DecreasingOnly).ok());
    EXPECT_EQ(column(out, 0), texts({"4.000", "3.500", "3.000", "2.500", "2.000"}));
    TextTable both(2, 2);
    ASSERT_TRUE(gv::interpolateSpline(points, work, 0.5, both).ok());
    EXPECT_EQ(column(both, 0), texts({"4.000", "3.500", "3.000", "2.500", "2.000", "2.500", "3.000"}));

    // A first interval that rises gives no sample at all: row 1 stays blank.
    const TextTable rising = pointTable({1, 2, 0.5}, {10, 50, 5});
    ASSERT_TRUE(gv::computeSplineDerivatives(rising, work).ok());
    ASSERT_TRUE(gv::interpolateSpline(rising, work, 0.5, out, u"##0.0#0", gv::SplineWalk::DecreasingOnly).ok());
    EXPECT_EQ(out.cell(1, 0), QString());
}

} // namespace

namespace {

using gv::SplinePeakReading;
using gv::SplinePeakRule;

TextTable derivativesOf(const TextTable &points)
{
    TextTable work(1, 5);
    EXPECT_TRUE(gv::computeSplineDerivatives(points, work).ok());
    return work;
}

// The points (0, 0), (1, 1), (3, 0) of the parabola y = 1.5x - 0.5x^2. Their natural spline has M = -9 / 6 = -1.5 at
// x = 1 and is q - q^3 / 8 on [1, 3] (q = 3 - x), rising all along [0, 1]: its peak lies at q = sqrt(8 / 3), x =
// 1.367. Of the steps of 0.01, x = 1.37 (q = 1.63) is highest: 1.63 - 4.330747 / 8 = 1.0886566 (x = 1.36 gives
// 1.0886320, x = 1.38 gives 1.0885590).
TEST(SplinePeak, ParabolaPointsPeakOnTheStepWorkedByHand)
{
    const TextTable points = pointTable({0, 1, 3}, {0, 1, 0});
    const TextTable work = derivativesOf(points);
    ASSERT_EQ(work.cell(2, 4), "-1.5000000");

    const gv::SplinePeak decimals = gv::tabulatedSplinePeak(points, work, 0.01);
    ASSERT_TRUE(decimals.status.ok());
    EXPECT_DOUBLE_EQ(decimals.x, 1.37);
    EXPECT_DOUBLE_EQ(decimals.y, 1.0886566);

    const gv::SplinePeak single =
        gv::tabulatedSplinePeak(points, work, 0.01, {.reading = SplinePeakReading::SingleText});
    ASSERT_TRUE(single.status.ok());
    EXPECT_DOUBLE_EQ(single.x, 1.37);
    EXPECT_EQ(single.y, double(1.0886566f));
}

// (0, 1), (1, 0), (2, 1): M = 12 / 4 = 3 at x = 1, the spline 0.5x^3 - 1.5x + 1 on [0, 1] and its mirror on
// [1, 2]. At steps of 0.5: 1, 0.3125, 0, 0.3125, 1. Both ends tie: the later row wins, with or without row 1.
// (0, 1), (1, 0), (2, 0.5): M = 9 / 4 = 2.25, the spline 0.375x^3 - 1.375x + 1 on [0, 1], under 0.5 on [1, 2].
// Row 1 (x = 0, 1) is the peak when compared; without it x = 0.25 gives 0.005859375 - 0.34375 + 1 = 0.6621094.
// Values all below 0 give no peak: 0 and 0.
TEST(SplinePeak, TiesTheFirstRowAndValuesBelowZero)
{
    const TextTable tied = pointTable({0, 1, 2}, {1, 0, 1});
    for (const bool first : {true, false})
        for (const SplinePeakReading reading : {SplinePeakReading::Decimals, SplinePeakReading::SingleText}) {
            const gv::SplinePeak p = gv::tabulatedSplinePeak(tied, derivativesOf(tied), 0.5,
                                                             {.firstRowCompared = first, .reading = reading});
            EXPECT_EQ(p.x, 2) << first;
            EXPECT_EQ(p.y, 1) << first;
        }

    const TextTable falling = pointTable({0, 1, 2}, {1, 0, 0.5});
    const TextTable work = derivativesOf(falling);
    ASSERT_EQ(work.cell(2, 4), "2.2500000");
    gv::SplinePeak p = gv::tabulatedSplinePeak(falling, work, 0.25);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 1);
    p = gv::tabulatedSplinePeak(falling, work, 0.25, {.firstRowCompared = false});
    EXPECT_DOUBLE_EQ(p.x, 0.25);
    EXPECT_DOUBLE_EQ(p.y, 0.6621094);
    p = gv::tabulatedSplinePeak(falling, work, 0.25,
                                {.firstRowCompared = false, .reading = SplinePeakReading::SingleText});
    EXPECT_DOUBLE_EQ(p.x, 0.25);
    EXPECT_EQ(p.y, double(0.6621094f));

    const TextTable below = pointTable({0, 1, 2}, {-1, -2, -1});
    p = gv::tabulatedSplinePeak(below, derivativesOf(below), 0.25);
    ASSERT_TRUE(p.status.ok());
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

// The peak is the one the written table gives, read cell by cell, on walks that turn back, start with an interval
// shorter than a step, or run flat.
TEST(SplinePeak, EqualsThePeakOfTheWrittenTable)
{
    const struct {
        const char *name;
        std::vector<double> xs, ys;
        double step;
    } cases[] = {
        {"compaction points", {11.11, 15.39, 17.65}, {1.70, 1.84, 1.78}, 0.005},
        {"strains turning back", {0, 0.004, 0.02, 0.011, 0.05, 0.3}, {0, 0.8, 1.3, 1.1, 1.25, 0.9}, 0.001},
        {"a flat curve", {0, 0.5, 1.25, 2}, {2, 2, 2, 2}, 0.01},
        {"falling x", {5, 3.2, 1, 0.3}, {10, 14, 13.5, 2}, 0.01},
    };
    for (const auto &c : cases) {
        const TextTable points = pointTable(c.xs, c.ys);
        const TextTable work = derivativesOf(points);
        TextTable table(2, 2);
        ASSERT_TRUE(gv::interpolateSpline(points, work, c.step, table).ok()) << c.name;
        for (const bool first : {true, false})
            for (const SplinePeakReading reading : {SplinePeakReading::Decimals, SplinePeakReading::SingleText}) {
                double bestX = 0, bestY = 0;
                for (int r = first ? 1 : 2; r < table.rows(); ++r) {
                    const double y = reading == SplinePeakReading::Decimals
                                         ? gv::Val(table.cell(r, 1))
                                         : double(gv::toSingle(gv::Val(table.cell(r, 1))));
                    if (y >= bestY) {
                        bestY = y;
                        bestX = gv::Val(table.cell(r, 0));
                    }
                }
                const gv::SplinePeak p =
                    gv::tabulatedSplinePeak(points, work, c.step, {.firstRowCompared = first, .reading = reading});
                ASSERT_TRUE(p.status.ok()) << c.name;
                EXPECT_EQ(p.x, bestX) << c.name << first;
                EXPECT_DOUBLE_EQ(p.y, bestY) << c.name << first;
            }
    }
}

TEST(SplinePeak, RefusesWhatTheTabulationRefuses)
{
    const TextTable points = pointTable({0, 1, 2}, {0, 1, 0});
    const TextTable work = derivativesOf(points);
    EXPECT_EQ(gv::tabulatedSplinePeak(points, work, 0).status.code, Code::BadStep);
    EXPECT_EQ(gv::tabulatedSplinePeak(points, TextTable(2, 5), 0.1).status.code, Code::NoDerivatives);
    // 2 / 0.1 = 20 rows: refused above 19, taken at 20.
    EXPECT_EQ(gv::tabulatedSplinePeak(points, work, 0.1, {.mostRows = 19}).status.code, Code::TooManyRows);
    EXPECT_TRUE(gv::tabulatedSplinePeak(points, work, 0.1, {.mostRows = 20}).status.ok());
    EXPECT_DOUBLE_EQ(gv::splineWalkLength(pointTable({0, 2, 1.5, 4}, {0, 0, 0, 0})), 5);
}

// The rows of the spline 0.5x^3 - 1.5x + 1 on [0, 1] and its mirror on [1, 2] (points (0, 1), (1, 0), (2, 1)) at
// steps of 0.5, worked by hand: 1, 0.3125, 0, 0.3125, 1. A walk stops at the row that says so, and refuses what the
// tabulation refuses.
TEST(SplineWalkRows, HandWorkedRowsStopsWhenAskedAndRefusesAsTheTable)
{
    const TextTable points = pointTable({0, 1, 2}, {1, 0, 1});
    const TextTable work = derivativesOf(points);
    std::vector<std::pair<double, double>> rows;
    auto keep = [&](double x, double y) {
        rows.emplace_back(x, y);
        return false;
    };
    ASSERT_TRUE(gv::walkSplineRows(points, work, 0.5, keep).ok());
    const std::vector<std::pair<double, double>> hand = {{0, 1}, {0.5, 0.3125}, {1, 0}, {1.5, 0.3125}, {2, 1}};
    ASSERT_EQ(rows.size(), hand.size());
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].first, hand[i].first) << i;
        EXPECT_NEAR(rows[i].second, hand[i].second, 1e-7) << i;
    }
    int seen = 0;
    const auto stopAtZero = [&](double, double y) {
        ++seen;
        return std::fabs(y) < 1e-7;
    };
    ASSERT_TRUE(gv::walkSplineRows(points, work, 0.5, stopAtZero).ok());
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(gv::walkSplineRows(points, work, 0.1, keep, 19).code, Code::TooManyRows);
    EXPECT_EQ(gv::walkSplineRows(points, work, -1, keep).code, Code::BadStep);
}

} // namespace

namespace {

// A peak is judged against the largest reading by hand: 10 % of 2.0 is 0.2, so 2.2 stands and 2.21 is named, with
// the interval whose x's hold the peak's x (ends included, either direction) and the first of two equal readings.
TEST(PeakOverReadings, NamesAPeakMoreThanATenthAboveTheLargestReading)
{
    const TextTable points = pointTable({10, 20, 5, 30}, {1.5, 2.0, 2.0, 1.0});
    EXPECT_FALSE(gv::peakOverReadings(points, 12, 2.2));
    EXPECT_FALSE(gv::peakOverReadings(points, 12, 1.0));
    const struct {
        double x, y;
        int before;
    } cases[] = {{12, 2.21, 1}, {20, 67.9, 1}, {7, 3, 2}, {25, 4, 3}, {40, 4, 0}};
    for (const auto &c : cases) {
        const auto over = gv::peakOverReadings(points, c.x, c.y);
        ASSERT_TRUE(over) << c.x;
        EXPECT_EQ(over->largestRow, 2) << c.x;
        EXPECT_EQ(over->largest, 2.0) << c.x;
        EXPECT_EQ(over->before, c.before) << c.x;
    }
    // Readings below 0 rise by a tenth of their size: -1.0 lets the peak reach -0.9.
    const TextTable below = pointTable({1, 2, 3}, {-2, -1, -3});
    EXPECT_FALSE(gv::peakOverReadings(below, 2, -0.9));
    EXPECT_TRUE(gv::peakOverReadings(below, 2, -0.89));
    EXPECT_FALSE(gv::peakOverReadings(TextTable(1, 2), 0, 5));
}

} // namespace
