// The readings calculation: examples worked by hand, a textbook bearing ratio case, the group mean of the water
// contents present, the inputs that would divide by zero or are no date, and blank inputs that leave what needs
// them blank and named instead of worked from 0 or kept from an earlier calculation.
#include "programs/tamsel/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace gv {
namespace {

TamselGrids withWater(const QList<QStringList> &containers)
{
    TamselGrids g;
    for (int c = 0; c < containers.size(); ++c)
        for (int r = 0; r < containers[c].size(); ++r)
            g.water.setCell(r + 1, c + 1, containers[c][r]);
    return g;
}

TEST(TamselCalculationTest, WaterContentsAndTheMeanOfTheGroupsValuesPresent)
{
    // (150 - 130) / (130 - 30) = 20 %; (151 - 130) / (130 - 30) = 21 %; (152 - 130) / 100 = 22 %, its Container No.
    // blank: named, and worked all the same. The first container after soaking has only its wet weight.
    TamselGrids g = withWater({{"1", "150", "130", "30"}, {"2", "151", "130", "30"}, {"", "152", "130", "30"}});
    g.water.setCell(2, 4, QStringLiteral("77"));
    EXPECT_EQ(CalculateBearingRatio(g, "", ""),
              (QStringList{"Container No., container 3 (before soaking) is blank.",
                           "Container No., container 1 (after soaking) is blank.",
                           "Weight of Dry Soil + Container, container 1 (after soaking) is blank.",
                           "Weight of Container, container 1 (after soaking) is blank."}));
    EXPECT_EQ(g.water.cell(5, 1), "20.00");
    EXPECT_EQ(g.water.cell(5, 2), "21.00");
    EXPECT_EQ(g.water.cell(5, 3), "22.00");
    for (int c : {1, 2, 3})
        EXPECT_EQ(g.water.cell(6, c), "21.00") << c;
    for (int c : {4, 5, 6}) {
        EXPECT_EQ(g.water.cell(5, c), "") << c;
        EXPECT_EQ(g.water.cell(6, c), "") << c;
    }
}

TEST(TamselCalculationTest, GroupsAverageApartBeforeAndAfterSoaking)
{
    // Before: 10, 11, 12 -> 11.00; after: 25, 26, 27 -> 26.00.
    TamselGrids g = withWater({{"1", "120", "110", "10"},
                               {"2", "121", "110", "10"},
                               {"3", "122", "110", "10"},
                               {"4", "135", "110", "10"},
                               {"5", "136", "110", "10"},
                               {"6", "137", "110", "10"}});
    CalculateBearingRatio(g, "", "");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g.water.cell(6, c), "11.00") << c;
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(g.water.cell(6, c), "26.00") << c;
}

// The containers of one condition hold soil of one batch: a water content far from the others' is a weighing slipped.
// Containers of 30 g, dry soil + container 130 g: wet 142 g gives (142 - 130) / 100 = 12 %, a wet weight typed 152
// gives 22 %. Of three, the one far off is named and left out: the average of 12 and 12 is 12.00; of two that
// disagree neither can be told, and the average is blank.
TEST(TamselCalculationTest, AWaterContentFarFromItsConditionsOthersIsNamedAndLeftOutOfTheAverage)
{
    const struct {
        const char *name;
        QList<QStringList> containers;
        const char *average, *said;
    } cases[] = {
        {"one of three",
         {{"1", "142", "130", "30"}, {"2", "152", "130", "30"}, {"3", "142", "130", "30"}},
         "12.00",
         "Water Content before soaking, container 2, 22.00 %, lies far from the others' (12.00 and 12.00 %): check its "
         "\"Weight of Wet Soil + Container\" 152, \"Weight of Dry Soil + Container\" 130 and \"Weight of Container\" "
         "30. It is left out of the average."},
        {"two",
         {{"1", "142", "130", "30"}, {"2", "152", "130", "30"}},
         "",
         "Water Content before soaking disagrees between container 1 12.00 % and container 2 22.00 %, and none can be "
         "told the slipped one: check their weights. The average is left blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TamselGrids g = withWater(c.containers);
        const QStringList said = CalculateBearingRatio(g, "", "");
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.said))) << said.join(u'\n').toStdString();
        EXPECT_EQ(g.water.cell(5, 2), "22.00");
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(g.water.cell(6, col), QString::fromLatin1(c.average)) << col;
    }
}

TEST(TamselCalculationTest, DensitiesUseTheGroupAverageAsWritten)
{
    TamselGrids g = withWater({{"1", "150", "130", "30"}});
    for (const auto &[row, text] : {std::pair{1, "A"}, {3, "1000"}, {4, "6000"}, {5, "4000"}})
        g.compaction.setCell(row, 1, QString::fromUtf8(text));
    CalculateBearingRatio(g, "", "");
    EXPECT_EQ(g.compaction.cell(6, 1), "2.00");
    EXPECT_EQ(g.compaction.cell(7, 1), "1.67"); // 2.00 / 1.20
}

TEST(TamselCalculationTest, SwellAndElapsedHours)
{
    TamselGrids g;
    const int f = kTamselFirstSwellRow;
    g.swell.setCell(f, 0, "01/03/2024");
    g.swell.setCell(f, 1, "9");
    g.swell.setCell(f, 3, "0.50");
    g.swell.setCell(f + 1, 0, "02/03/2024"); // the next day, half an hour earlier: 24 + floor(-0.5) = 23
    g.swell.setCell(f + 1, 1, "8.5");
    g.swell.setCell(f + 1, 3, "1.75");
    g.swell.setCell(f + 2, 0, "01/03/2024"); // the same day, six hours later
    g.swell.setCell(f + 2, 1, "15");
    g.swell.setCell(f + 2, 3, "0.50");
    // Molds 2 and 3 have no dial readings: their swells are unknown, not 0, and both are named in one sentence.
    const QStringList told = CalculateBearingRatio(g, "", "12.5");
    EXPECT_EQ(told, (QStringList{"Swell (mm) of molds 2 and 3, every reading is blank."}));
    EXPECT_EQ(g.swell.cell(f + 1, 2), "23");
    EXPECT_EQ(g.swell.cell(f + 1, 4), "1.000"); // (1.75 - 0.50) / 12.5 * 10
    EXPECT_EQ(g.swell.cell(f + 1, 6), "");
    EXPECT_EQ(g.swell.cell(f + 2, 2), "6");
    EXPECT_EQ(g.swell.cell(f, 2), "0");
    for (int j = 4; j <= 8; j += 2)
        EXPECT_EQ(g.swell.cell(f, j), "0.000");
}

// A last reading whose date is no date has no swell: the results table's percent swell is that of the reading
// before it, (1.75 - 0.50) / 12.5 x 10 = 1.000 %, not a blank.
TEST(TamselCalculationTest, PercentSwellComesFromTheLastReadableDate)
{
    TamselGrids g;
    const int f = kTamselFirstSwellRow;
    const char *const rows[3][3] = {{"01/03/2024", "9", "0.50"}, {"02/03/2024", "9", "1.75"}, {"31/02/2024", "9", "2"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            g.swell.setCell(f + i, j < 2 ? j : 3, QString::fromLatin1(rows[i][j]));
    CalculateBearingRatio(g, "", "12.5");
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false);
    EXPECT_EQ(summary.cell(6, 1), "1.000");
}

TEST(TamselCalculationTest, SwellDatesTypedInMixedForms)
{
    // From 7 March at 9 h: 8 March at 9 h is 24 h; 9 March at 10.5 h is 48 + floor(1.5) = 49 h; 10 March at
    // 8.25 h is 72 + floor(-0.75) = 71 h. "11-3-26" takes a two-digit year without a slash: no date.
    const char *const rows[][3] = {{" 7/3/26 ", "9", "0.50"},
                                   {"8.3.2026", "9", "1.00"},
                                   {"2026-03-09", "10.5", "1.25"},
                                   {"10-03-2026", "8.25", "1.75"},
                                   {"11-3-26", "9", "2.00"}};
    TamselGrids g;
    const int f = kTamselFirstSwellRow;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) // the dial reading the same for the three molds
            g.swell.setCell(f + i, j < 2 ? j : 2 * j - 1, QString::fromUtf8(rows[i][std::min(j, 2)]));
    const QStringList told = CalculateBearingRatio(g, "", "12.5");
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("\"11-3-26\""))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("reading 5"))) << told[0].toStdString();
    const char *const hours[] = {"0", "24", "49", "71", ""};
    const char *const swell1[] = {"0.000", "0.400", "0.600", "1.000", ""}; // (dial - 0.50) / 12.5 * 10
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.swell.cell(f + i, 0), QString::fromUtf8(rows[i][0])) << i; // the date stays as typed
        EXPECT_EQ(g.swell.cell(f + i, 2), QString::fromUtf8(hours[i])) << i;
        EXPECT_EQ(g.swell.cell(f + i, 4), QString::fromUtf8(swell1[i])) << i;
    }

    // No first date: no reading has an elapsed time, and that date is named once.
    TamselGrids noStart;
    noStart.swell.setCell(f, 0, "7th March");
    noStart.swell.setCell(f + 1, 0, "8/3/2026");
    noStart.swell.setCell(f + 1, 3, "1.00");
    const QStringList toldStart = CalculateBearingRatio(noStart, "", "12.5");
    ASSERT_EQ(toldStart.size(), 1) << toldStart.join('\n').toStdString();
    EXPECT_TRUE(toldStart[0].contains(QStringLiteral("\"7th March\""))) << toldStart[0].toStdString();
    for (int r : {f, f + 1})
        for (int j : {2, 4})
            EXPECT_EQ(noStart.swell.cell(r, j), "") << r << " " << j;
}

TEST(TamselCalculationTest, TextbookPenetrationStresses)
{
    // K 2.5 lb/div on a 3 in^2 piston: 120 div -> 300 lb -> 100 lb/in^2 (ratio 10 % of 1000 at 0.1 in),
    // 180 div -> 450 lb -> 150 lb/in^2; 13 div -> 32.5 lb -> 10.83; 7 div -> 17.5 lb -> 5.83.
    TamselGrids g;
    g.penetrate = TextTable(4, kTamselPenetrateCols);
    const QStringList rows[] = {
        {"0.1", "120", "13", ""}, {"0.2", "180", "7", "7"}, {"0.3", "", "5", "5"}, {"0.4", "200", "5", "5"}};
    for (int r = 0; r < 4; ++r) {
        g.penetrate.setCell(r, 0, rows[r][0]);
        g.penetrate.setCell(r, 1, rows[r][1]);
        g.penetrate.setCell(r, 4, rows[r][2]);
        g.penetrate.setCell(r, 7, rows[r][3]);
    }
    const QStringList told = CalculateBearingRatio(g, "2.5", "");
    EXPECT_EQ(told, (QStringList{"Load Dial Reading of mold 1, reading 3 is blank.",
                                 "Load Dial Reading of mold 3, reading 1 is blank."}));
    EXPECT_EQ(g.penetrate.cell(0, 2), "300.0");
    EXPECT_EQ(g.penetrate.cell(0, 3), "100.00");
    EXPECT_EQ(g.penetrate.cell(1, 3), "150.00");
    EXPECT_EQ(g.penetrate.cell(0, 5), "32.5");
    EXPECT_EQ(g.penetrate.cell(0, 6), "10.83");
    EXPECT_EQ(g.penetrate.cell(1, 5), "17.5");
    EXPECT_EQ(g.penetrate.cell(1, 6), "5.83");
    EXPECT_EQ(g.penetrate.cell(0, 8), ""); // a blank mold-3 reading: no load, not 0
    EXPECT_EQ(g.penetrate.cell(0, 9), "");
    EXPECT_EQ(g.penetrate.cell(2, 2), "");
    EXPECT_EQ(g.penetrate.cell(2, 6), "4.17");  // the other molds of that reading: 12.5 lb / 3
    EXPECT_EQ(g.penetrate.cell(3, 2), "500.0"); // and the readings after it
}

TEST(TamselCalculationTest, ZeroDivisorsAndNoDateLeaveTheResultBlankAndSaySo)
{
    TamselGrids g = withWater({{"1", "150", "30", "30"}, {"2", "150", "130", "30"}});
    g.compaction.setCell(1, 1, "M1");
    g.compaction.setCell(3, 1, "0");
    g.compaction.setCell(4, 1, "6000");
    g.compaction.setCell(5, 1, "4000");
    g.compaction.setCell(1, 2, "M2");
    g.compaction.setCell(3, 2, "1000");
    g.compaction.setCell(4, 2, "6000");
    g.compaction.setCell(5, 2, "4000");
    g.compaction.setCell(1, 4, "M4"); // after the blank mold 3, still read: its three blank inputs are named
    const int f = kTamselFirstSwellRow;
    g.swell.setCell(f, 0, "01/03/2024");
    g.swell.setCell(f + 1, 0, "31/02/2024");
    g.swell.setCell(f + 1, 3, "1");
    const QStringList told = CalculateBearingRatio(g, "1", "0");
    EXPECT_EQ(told.size(), 7) << told.join('\n').toStdString();
    EXPECT_EQ(g.water.cell(5, 1), "");
    EXPECT_EQ(g.water.cell(5, 2), "20.00");
    EXPECT_EQ(g.water.cell(6, 1), "20.00"); // the mean of the one value present
    EXPECT_EQ(g.compaction.cell(6, 1), "");
    EXPECT_EQ(g.compaction.cell(7, 1), "");
    EXPECT_EQ(g.compaction.cell(7, 2), "1.67");
    EXPECT_EQ(g.swell.cell(f + 1, 2), "");
    EXPECT_EQ(g.swell.cell(f + 1, 4), "");

    // A water content of -100 % takes a wet weight as small as the container's: refused, and no dry density.
    TamselGrids minus = withWater({{"1", "30", "100", "30"}});
    minus.compaction.setCell(1, 1, "M");
    minus.compaction.setCell(3, 1, "1");
    minus.compaction.setCell(4, 1, "3");
    minus.compaction.setCell(5, 1, "1");
    const QStringList refused = CalculateBearingRatio(minus, "", "");
    EXPECT_EQ(refused.size(), 2) << refused.join('\n').toStdString();
    EXPECT_EQ(minus.water.cell(5, 1), "");
    EXPECT_EQ(minus.compaction.cell(6, 1), "2.00");
    EXPECT_EQ(minus.compaction.cell(7, 1), "");
}

// Penetration rows (penetration, stress of molds 1-3), row 0 the origin.
TextTable penetrationRows(const QList<QStringList> &rows)
{
    TextTable t(int(rows.size()), kTamselPenetrateCols);
    for (int r = 0; r < rows.size(); ++r) {
        t.setCell(r, 0, rows[r][0]);
        for (int m = 0; m < 3 && m + 1 < rows[r].size(); ++m)
            t.setCell(r, 3 + 3 * m, rows[r][m + 1]);
    }
    return t;
}

TEST(TamselRatiosTest, RatiosAtExactlyPointOneAndPointTwoInch)
{
    // Textbook: 100 lb/in^2 at 0.1 in is 10 % of 1000; 150 at 0.2 in is 10 % of 1500; 300 / 1500 = 20 %.
    const BearingRatios r = ComputeBearingRatios(penetrationRows({{"0", "0", "0", "0"},
                                                                  {"0.100", "100", "50", "7"},
                                                                  {"0.15", "999", "999", "999"},
                                                                  {"0.2", "150", "300", "450"},
                                                                  {"", ""},
                                                                  {"0.3", "999", "999", "999"}}));
    EXPECT_TRUE(r.found01 && r.found02);
    EXPECT_DOUBLE_EQ(r.at01[0].value_or(-1), 10);
    EXPECT_DOUBLE_EQ(r.at01[1].value_or(-1), 5);
    EXPECT_DOUBLE_EQ(r.at01[2].value_or(-1), 0.7);
    EXPECT_DOUBLE_EQ(r.at02[0].value_or(-1), 10);
    EXPECT_DOUBLE_EQ(r.at02[1].value_or(-1), 20);
    EXPECT_DOUBLE_EQ(r.at02[2].value_or(-1), 30);

    const BearingRatios none = ComputeBearingRatios(penetrationRows({{"0", "0"}, {"0.1", "100"}, {"0.25", "200"}}));
    EXPECT_TRUE(none.found01);
    EXPECT_FALSE(none.found02);
    EXPECT_FALSE(none.at02[0].has_value());
}

TEST(TamselRatiosTest, GraphAxes)
{
    const struct {
        double smax;
        int step, count;
    } cases[] = {{25, 20, 2}, {24.6, 10, 3}, {300, 50, 7}, {0, 10, 1}, {249, 25, 10}};
    for (const auto &c : cases) {
        const StressAxis a = stressAxis(c.smax);
        EXPECT_EQ(a.step, c.step) << c.smax;
        EXPECT_EQ(a.count, c.count) << c.smax;
    }
    // Where the table's step would take more steps than labels fit, the step rises through 1, 2, 5 x 10^n (the
    // labels are whole numbers: no 250): 1666.67 by 50 is 34 steps, by 100 int(1667 / 100 + 1) = 17.
    const struct {
        double smax;
        int most, step, count;
    } raised[] = {{1666.67, 18, 100, 17}, {1666.67, 16, 200, 9}, {880, 18, 50, 18},  {900, 18, 100, 10},
                  {300, 18, 50, 7},       {240, 5, 50, 5},       {4000, 18, 500, 9}, {249, 10, 25, 10}};
    for (const auto &c : raised) {
        const StressAxis a = stressAxis(c.smax, c.most);
        EXPECT_EQ(a.step, c.step) << c.smax << " in " << c.most;
        EXPECT_EQ(a.count, c.count) << c.smax << " in " << c.most;
    }
    const struct {
        double step;
        bool decimals;
        double next;
    } series[] = {{0.05, true, 0.1}, {0.1, true, 0.2}, {0.2, true, 0.25}, {0.25, true, 0.5},  {0.5, true, 1},
                  {25, false, 50},   {50, false, 100}, {200, false, 500}, {500, false, 1000}, {20, true, 25}};
    for (const auto &c : series)
        EXPECT_NEAR(nextReadableStep(c.step, c.decimals), c.next, 1e-12) << c.step;
    EXPECT_DOUBLE_EQ(penetrationDivisions(penetrationRows({{"0"}, {"0.25"}, {"0.5"}})), 6);
    EXPECT_LT(penetrationDivisions(penetrationRows({{"0"}, {"0.3"}})), 4); // 3.9999999999999996
    // An appended empty row neither sets the axis nor plots; stresses after it are not the largest.
    const TextTable appended = penetrationRows({{"0", "0"}, {"0.1", "40"}, {"", ""}, {"0.9", "400"}});
    EXPECT_DOUBLE_EQ(penetrationDivisions(appended), 2);
    EXPECT_DOUBLE_EQ(largestStress(appended), 40);
    EXPECT_EQ(plottedReadings(appended), 2);
    // Readings all below 0 (-0.5 would give -4 divisions) leave the axis from 0, one division long.
    EXPECT_DOUBLE_EQ(penetrationDivisions(penetrationRows({{"-0.2"}, {"-0.5"}})), 1);
}

TEST(TamselRatiosTest, DensityRatioGraphAxes)
{
    const struct {
        double rmax;
        int step, count;
    } cases[] = {{9.9, 1, 11}, {10, 5, 3}, {99, 10, 10}, {100, 20, 6}, {150, 20, 8}, {200, 50, 5}, {520, 100, 6}};
    for (const auto &c : cases) {
        const StressAxis a = ratioAxis(c.rmax);
        EXPECT_EQ(a.step, c.step) << c.rmax;
        EXPECT_EQ(a.count, c.count) << c.rmax;
        EXPECT_GE(a.count * a.step, c.rmax) << c.rmax;
    }
    // 1.857 gives a top of 1.9, 1.762 a bottom of 1.7: four divisions of 0.05.
    const DensityAxis d = densityAxis({1.857, 1.762, 1.8});
    EXPECT_DOUBLE_EQ(d.bottom, 1.7);
    EXPECT_NEAR(d.top, 1.9, 1e-12);
    EXPECT_NEAR(d.divisions, 4, 1e-9);
    EXPECT_NEAR(densityAxis({1.857, 1.762, 1.8}, 4).divisions, 4, 1e-9); // readable: the table's rule stays
    EXPECT_DOUBLE_EQ(densityAxis({1.857, 1.762, 1.8}, 4).step, 0.05);

    // A mistyped 0.10 among 2.28 and 2.22: 0.1 to 2.3 is 44 divisions of 0.05. By 0.1 that is 22; by 0.2 the ends
    // move out to 0.0 and 2.4, 12; by 0.25 to 0 and 2.5, 10.
    const struct {
        int most;
        double step, bottom, top, divisions;
    } stray[] = {{44, 0.05, 0.1, 2.3, 44},
                 {22, 0.1, 0.1, 2.3, 22},
                 {21, 0.2, 0, 2.4, 12},
                 {11, 0.25, 0, 2.5, 10},
                 {9, 0.5, 0, 2.5, 5}};
    for (const auto &c : stray) {
        const DensityAxis a = densityAxis({2.28, 0.10, 2.22}, c.most);
        EXPECT_NEAR(a.step, c.step, 1e-12) << c.most;
        EXPECT_NEAR(a.bottom, c.bottom, 1e-9) << c.most;
        EXPECT_NEAR(a.top, c.top, 1e-9) << c.most;
        EXPECT_NEAR(a.divisions, c.divisions, 1e-9) << c.most;
    }
    // Densities of 10 or more, whose first three characters fall short of their tenths ("18." of 18.33, "182" of
    // 1829.27), end the axis at the tenth above the largest: 18.0 to 18.4 (8 divisions); 1.6 to 1829.3 by 500 is
    // 0 to 2000.
    const DensityAxis tens = densityAxis({18.33, 18.27, 18.21});
    EXPECT_NEAR(tens.bottom, 18, 1e-9);
    EXPECT_NEAR(tens.top, 18.4, 1e-9);
    EXPECT_NEAR(tens.divisions, 8, 1e-9);
    const DensityAxis thousand = densityAxis({1829.27, 1.76, 1.68}, 5);
    EXPECT_NEAR(thousand.bottom, 0, 1e-9);
    EXPECT_NEAR(thousand.top, 2000, 1e-9);
    EXPECT_NEAR(thousand.step, 500, 1e-9);
}

TEST(TamselRatiosTest, CompactionMethodFromTheLastCharacterOfTheBlows)
{
    EXPECT_EQ(compactionMethod(" 253 ")->method, "Standard Compaction Test");
    EXPECT_EQ(compactionMethod("563")->hammer, "5.5");
    EXPECT_EQ(compactionMethod("565")->height, "18");
    EXPECT_EQ(compactionMethod("565")->layers, "5");
    EXPECT_FALSE(compactionMethod("56").has_value());
    EXPECT_FALSE(compactionMethod("").has_value());
}

TamselGrids threeMolds()
{
    TamselGrids g;
    const char *molds[] = {"A", "B", "C"};
    for (int j = 1; j <= 3; ++j) {
        g.compaction.setCell(1, j, QString::fromUtf8(molds[j - 1]));
        g.compaction.setCell(2, j, QStringLiteral("%1 5").arg(10 + 15 * j)); // "25 5": 25 blows, 5 layers
        g.compaction.setCell(4, j, "6000");
        g.compaction.setCell(5, j, "4000");
        g.compaction.setCell(7, j, QString::number(1.6 + 0.1 * j, 'f', 2));     // before soaking
        g.compaction.setCell(7, j + 3, QString::number(1.5 + 0.1 * j, 'f', 2)); // after soaking
        g.water.setCell(5, j, "20.00");
    }
    g.compaction.setCell(4, 4, "6200");
    g.compaction.setCell(4, 5, "6100");
    g.compaction.setCell(5, 2, "6000"); // B == M for mold 2
    g.swell.setCell(3, 0, "01/03/2024");
    g.swell.setCell(3, 4, "0.000");
    g.swell.setCell(4, 0, "05/03/2024");
    g.swell.setCell(4, 4, "1.250");
    g.penetrate = penetrationRows({{"0", "0", "0", "0"}, {"0.1", "100", "200", "300"}, {"0.2", "150", "300", "450"}});
    return g;
}

TEST(TamselRatiosTest, ResultsTableSoakedAndUnsoaked)
{
    const TamselGrids g = threeMolds();
    const BearingRatios r = ComputeBearingRatios(g.penetrate);
    TextTable soaked(kTamselSummaryRows, kTamselSummaryCols);
    // Mold 3 not yet weighed after soaking, and mold 2's weights leaving nothing to divide by.
    const QStringList told = FillResultsTable(soaked, g, r, false);
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_EQ(told[0], "Weight of TAMSEL Mold + Compaction Soil, mold C (after soaking) is blank.");
    EXPECT_EQ(soaked.cell(0, 1), "A");
    EXPECT_EQ(soaked.cell(1, 2), "40");
    EXPECT_EQ(soaked.cell(2, 3), "30.00");
    EXPECT_EQ(soaked.cell(3, 2), "20.00");
    EXPECT_EQ(soaked.cell(4, 1), "1.60"); // after soaking
    EXPECT_EQ(soaked.cell(5, 1), "20.00");
    EXPECT_EQ(soaked.cell(6, 1), "1.250");
    EXPECT_EQ(soaked.cell(7, 1), "12.000"); // (6200 - 6000) x (20 + 100) / (6000 - 4000)
    EXPECT_EQ(soaked.cell(7, 2), "");       // before-soaking weight equal to the mold's
    EXPECT_EQ(soaked.cell(7, 3), "");       // after the blank after-soaking weight of mold 3

    TextTable unsoaked(kTamselSummaryRows, kTamselSummaryCols);
    FillResultsTable(unsoaked, g, r, true);
    EXPECT_EQ(unsoaked.cell(4, 1), "1.70");
}

TEST(TamselRatiosTest, DesignValueFromTheFirstBracketingRow)
{
    // Densities 1.70, 1.80, 1.90 with ratios 10, 20, 30 at 0.2 in lie on a line: the spline is that line, and
    // 1.85 x 95 % = 1.7575 falls between the rows at 1.755 and 1.760; the row at 1.755 gives 15.50.
    TamselGrids g = threeMolds();
    const DesignRatio d = DesignBearingRatio(g, true, "1.85", "95");
    ASSERT_TRUE(d.value.has_value()) << d.reason.toStdString();
    EXPECT_FLOAT_EQ(d.target, 1.7575f);
    EXPECT_EQ(*d.value, "15.50");

    EXPECT_FALSE(DesignBearingRatio(g, true, "1.85", "120").value.has_value()); // 2.22: off the curve
    const DesignRatio negative = DesignBearingRatio(g, true, "-1.85", "95");
    EXPECT_FALSE(negative.value.has_value());
    EXPECT_TRUE(negative.reason.contains("Max. Density (g/cm^3) is -1.85: it must be above 0."))
        << negative.reason.toStdString();
    // A box that reads as a number only up to its comma is no number, not 1.
    const DesignRatio comma = DesignBearingRatio(g, true, "1,85", "95");
    EXPECT_FALSE(comma.value.has_value());
    EXPECT_TRUE(comma.reason.contains("Max. Density (g/cm^3) \"1,85\" is not a number.")) << comma.reason.toStdString();
    g.compaction.setCell(7, 2, "1.70"); // mold 2 as dense as mold 1
    const DesignRatio equal = DesignBearingRatio(g, true, "1.85", "95");
    EXPECT_FALSE(equal.value.has_value());
    EXPECT_FALSE(equal.reason.isEmpty());
}

// Three molds of dry density 1.70, 1.71 and 2.00 with ratios at 0.2 in of 5, 10 and 10 % (stresses 75, 150 and 150):
// the natural spline's second derivative at the middle point is 6 (0 - 5 / 0.01) / (2 x 0.30) = -5000, and on the
// second interval S = 10 + 241.667 t - 2873.56 t^3 (t = 2.00 - x) rises to 36.97 % at t = 0.165 (x = 1.835), more
// than 10 % above the largest ratio of 10 %. The curve swings, not the soil: the design value is left blank, named.
TEST(TamselRatiosTest, ACurvePeakingFarAboveTheRatiosGivesNoDesignValue)
{
    TamselGrids g = threeMolds();
    g.penetrate = penetrationRows({{"0", "0", "0", "0"}, {"0.1", "50", "100", "100"}, {"0.2", "75", "150", "150"}});
    const char *densities[] = {"1.70", "1.71", "2.00"};
    for (int j = 1; j <= 3; ++j)
        g.compaction.setCell(7, j, QString::fromLatin1(densities[j - 1]));
    const DesignRatio d = DesignBearingRatio(g, true, "1.75", "100");
    EXPECT_FALSE(d.value.has_value());
    // One line, with the densities it passes through and what they come from.
    EXPECT_EQ(d.reason, "The dry density - bearing ratio curve peaks at 36.97 %, over 10 % above the molds' ratios, "
                        "through dry densities before soaking 1.70, 1.71 and 2.00 g/cm^3, from \"Volume of Mold\" and "
                        "\"Weight of Wet Soil + Container\"; the design value is left blank.");
    // A curve within a tenth of its ratios gives its value: ratios of 10, 20 and 30 % over densities 1.70 to 1.90.
    g = threeMolds();
    EXPECT_TRUE(DesignBearingRatio(g, true, "1.85", "100").value.has_value());
}

// Densities spread a hundredfold, 2.00, 100.00 and 198.00 with ratios 10, 20, 30, lie on the line 10 + (x - 2) / 9.8:
// the table at 0.005 g/cm^3 has some 39 000 rows, and the design value is the ratio of the first row that with the
// next brackets the target, whether the target falls on a row or between two.
TEST(TamselRatiosTest, DesignValueOverADensitySpreadAHundredfold)
{
    TamselGrids g = threeMolds();
    for (int j = 1; j <= 3; ++j)
        g.compaction.setCell(7, j, QString::number(2 + 98 * (j - 1), 'f', 2));
    const struct {
        const char *maxDensity, *percent, *value;
    } cases[] = {
        {"100", "95", "19.49"},       // 95.000 is a row: the rows at 94.995 and 95.000, 10 + 92.995 / 9.8 = 19.489
        {"150", "100", "25.10"},      // 10 + 147.995 / 9.8 = 25.102
        {"100.0025", "100", "20.00"}, // between the rows at 100.000 and 100.005: 10 + 98 / 9.8
        {"197.9", "100", "29.99"},    // near the far end: 10 + 195.895 / 9.8 = 29.989
    };
    for (const auto &c : cases) {
        const DesignRatio d = DesignBearingRatio(g, true, c.maxDensity, c.percent);
        ASSERT_TRUE(d.value.has_value()) << c.maxDensity << " " << d.reason.toStdString();
        EXPECT_EQ(*d.value, c.value) << c.maxDensity;
    }
    // A density sought that a soil can have, 95 % of 1.90 = 1.805 g/cm^3, below the curve's 2.00: the line tells the
    // two values it is taken from, and what the curve's densities are and come from. One no soil has (199 x 100 % =
    // 199, 0.0235 x 95 % = 0.0223) is the fault of those two values alone: they are named, the curve's densities not.
    const struct {
        const char *maxDensity, *percent, *reason;
    } offCurve[] = {
        {"1.90", "95",
         "The density 1.805 g/cm^3, \"TAMSEL Value at (%)\" 95 of \"Max. Density (g/cm^3)\" 1.90, lies outside the "
         "curve's dry densities before soaking 2.00, 100.00 and 198.00 g/cm^3, from \"Volume of Mold\" and \"Weight "
         "of Wet Soil + Container\"; the design value is left blank."},
        {"199", "100",
         "\"TAMSEL Value at (%)\" 100 of \"Max. Density (g/cm^3)\" 199 is 199.000 g/cm^3, above 3.0; the design value "
         "is left blank."},
        {"0.0235", "95",
         "\"TAMSEL Value at (%)\" 95 of \"Max. Density (g/cm^3)\" 0.0235 is 0.022 g/cm^3, below 0.05; the design "
         "value is left blank."},
    };
    for (const auto &c : offCurve) {
        const DesignRatio off = DesignBearingRatio(g, true, c.maxDensity, c.percent);
        EXPECT_FALSE(off.value.has_value()) << c.maxDensity;
        EXPECT_EQ(off.reason, c.reason);
    }
    // A step that would tabulate more than a million rows is refused with the spline's own words.
    const DesignRatio fine = DesignBearingRatio(g, true, "100", "95", "0.0001");
    EXPECT_FALSE(fine.value.has_value());
    EXPECT_TRUE(fine.reason.contains("(The spline step is too small for the range of x (more than 1000000 rows).)"))
        << fine.reason.toStdString();
}

// A soaked test of three molds, complete: water contents 20, 21, 22 % before and 23 % after soaking (group means
// 21.00 and 23.00), wet densities 2.20, 2.10, 2.00 and 2.25, 2.16, 2.07 g/cm^3, two swell readings a day apart and
// penetrations of 0, 0.1 and 0.2 in read with K = 2.5 lb/div.
TamselGrids completeTest()
{
    TamselGrids g;
    const char *const wet[6] = {"150", "151", "152", "153", "153", "153"};
    const char *const moldAndSoil[6] = {"8400", "8200", "8000", "8500", "8320", "8140"};
    for (int c = 1; c <= 6; ++c) {
        g.water.setCell(1, c, QStringLiteral("C%1").arg(c));
        g.water.setCell(2, c, QString::fromLatin1(wet[c - 1]));
        g.water.setCell(3, c, QStringLiteral("130"));
        g.water.setCell(4, c, QStringLiteral("30"));
        g.compaction.setCell(1, c, QStringLiteral("A%1").arg((c - 1) % 3 + 1));
        g.compaction.setCell(2, c, QStringLiteral("56 5"));
        g.compaction.setCell(3, c, QStringLiteral("2000"));
        g.compaction.setCell(4, c, QString::fromLatin1(moldAndSoil[c - 1]));
        g.compaction.setCell(5, c, QStringLiteral("4000"));
    }
    const int f = kTamselFirstSwellRow;
    const char *const swell[2][5] = {{"01/03/2024", "9", "0.50", "0.60", "0.70"},
                                     {"02/03/2024", "9", "0.62", "0.72", "0.82"}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 5; ++j)
            g.swell.setCell(f + i, j < 2 ? j : 2 * j - 1, QString::fromLatin1(swell[i][j]));
    g.penetrate = TextTable(3, kTamselPenetrateCols);
    const char *const rows[3][4] = {{"0", "0", "0", "0"}, {"0.1", "120", "80", "40"}, {"0.2", "180", "126", "72"}};
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < 4; ++m)
            g.penetrate.setCell(r, m == 0 ? 0 : 3 * m - 2, QString::fromLatin1(rows[r][m]));
    return g;
}

enum class Grid { Water, Compaction, Swell, Penetrate, Summary };

// Each case calculates the complete test, changes one input (blanks it, makes it give a value too wide to store, or
// types a value its quantity cannot take), calculates again and fills the soaked results table: what needed the
// input is blank (not worked from 0, not kept from the first calculation), what did not is computed, and the
// messages name the input with its caption and its container, mold or reading.
// Mold A1 weighs 8400 g with its soil before soaking, 8500 g after, the mold 4000 g; container C1 gives 20 %. By hand
// the percent absorbed is (8500 - 8400) x (20 + 100) / (8400 - 4000) = 2.727 %, and the same weighed after soaking on
// a balance tared with the mold (4500 g, the mold 0). The mold + soil after soaking typed 85000: (85000 - 8400) x 120 /
// 4400 = 2089.091 %, beyond any soil's: named with its weights and left blank.
TEST(TamselCalculationTest, PercentAbsorbedFromTheWeightsAfterSoaking)
{
    TamselGrids g = completeTest();
    ASSERT_TRUE(CalculateBearingRatio(g, QStringLiteral("2.5"), QStringLiteral("12")).isEmpty());
    TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
    EXPECT_TRUE(FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false).isEmpty());
    EXPECT_EQ(summary.cell(7, 1), "2.727");
    g.compaction.setCell(4, 4, QStringLiteral("4500"));
    g.compaction.setCell(5, 4, QStringLiteral("0"));
    EXPECT_TRUE(FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false).isEmpty());
    EXPECT_EQ(summary.cell(7, 1), "2.727");
    g.compaction.setCell(4, 4, QStringLiteral("85000"));
    g.compaction.setCell(5, 4, QStringLiteral("4000"));
    EXPECT_EQ(FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false),
              QStringList{"Mold A1: percent absorbed 2089.091 %, beyond 0 to 100 %, from the \"Weight of TAMSEL Mold + "
                          "Compaction Soil\" of its \"Mold No.\" before and after soaking; left blank."});
    EXPECT_EQ(summary.cell(7, 1), "");
    // Mold A2 weighed 82000 after soaking: (82000 - 8200) x (21 + 100) / (8200 - 4000) = 2126.143 %, named in the
    // same line as A1's.
    g.compaction.setCell(4, 5, QStringLiteral("82000"));
    EXPECT_EQ(FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false),
              QStringList{"Molds A1 and A2: percent absorbed 2089.091 and 2126.143 %, beyond 0 to 100 %, from the "
                          "\"Weight of TAMSEL Mold + Compaction Soil\" of their \"Mold No.\" before and after soaking; "
                          "left blank."});
    EXPECT_EQ(summary.cell(7, 2), "");
    // A mold typed 9000 after soaking, above its mold + soil of 8500, is refused by the calculation's line: no
    // percent absorbed is worked from it (it once gave (8500 - 9000 - 4400) x 120 / 4400 = -133.636 %, named beyond).
    g.compaction.setCell(4, 4, QStringLiteral("8500"));
    g.compaction.setCell(4, 5, QStringLiteral("8320"));
    g.compaction.setCell(5, 4, QStringLiteral("9000"));
    const QStringList refused = CalculateBearingRatio(g, QStringLiteral("2.5"), QStringLiteral("12"));
    EXPECT_TRUE(refused.join(u'\n').contains("Weight of TAMSEL Mold (9000) must not be above"))
        << refused.join(u'\n').toStdString();
    EXPECT_TRUE(FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false).isEmpty());
    EXPECT_EQ(summary.cell(7, 1), "");
    // A2: (8320 - 8200) x 121 / 4200 = 3.457 %.
    EXPECT_EQ(summary.cell(7, 2), "3.457");
}

TEST(TamselCalculationTest, AChangedInputIsNamedAndWhatNeedsItIsBlank)
{
    const int f = kTamselFirstSwellRow;
    struct Cell {
        Grid grid;
        int row, col;
        const char *text;
    };
    struct Case {
        const char *what;
        std::function<void(TamselGrids &, QString &k, QString &h0)> change;
        QList<Cell> cells;
        QStringList parts;           // each stands somewhere in the messages
        const char *named = nullptr; // one whole message, with its rule
    };
    const Case cases[] = {
        // Inputs blanked, or giving a value too wide to store.
        {"wet soil + container of container 1",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(2, 1, QString()); },
         {{Grid::Water, 5, 1, ""},
          {Grid::Water, 5, 2, "21.00"},
          {Grid::Water, 6, 1, "21.50"}, // (21 + 22) / 2: the containers present
          {Grid::Water, 6, 3, "21.50"},
          {Grid::Compaction, 7, 1, "1.81"}, // 2.20 / 1.215
          {Grid::Summary, 5, 1, ""}},
         {"Weight of Wet Soil + Container", "C1", "before soaking"}},
        {"mold + soil of mold 1",
         [](TamselGrids &g, QString &, QString &) { g.compaction.setCell(4, 1, QStringLiteral("  ")); },
         {{Grid::Compaction, 6, 1, ""},
          {Grid::Compaction, 7, 1, ""},
          {Grid::Compaction, 6, 2, "2.10"},
          {Grid::Compaction, 6, 4, "2.25"},
          {Grid::Summary, 7, 1, ""}, // its percent absorbed needs it too
          {Grid::Summary, 7, 2, "3.457"}},
         {"Weight of TAMSEL Mold + Compaction Soil", "A1"}},
        // (1E15 - 4000) / 2000 = 499999999998.00 g/cm3, no density a soil can have.
        {"mold + soil of mold 1 giving a wet density above 3.0 g/cm3",
         [](TamselGrids &g, QString &, QString &) { g.compaction.setCell(4, 1, QStringLiteral("1E15")); },
         {{Grid::Compaction, 6, 1, ""}, {Grid::Compaction, 7, 1, ""}, {Grid::Compaction, 6, 2, "2.10"}},
         {"Mold A1 (before soaking): Wet Density 499999999998.00 g/cm3, above 3.0, from \"Weight of TAMSEL Mold + "
          "Compaction Soil\" in \"Volume of Mold\"; left blank."}},
        // (1E9 - 130) / (130 - 30) x 100 = 999999870 %: beyond any soil's, out of the average: (21 + 22) / 2 of C2, C3.
        {"wet soil + container 1 giving a water content beyond any soil's",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(2, 1, QStringLiteral("1E9")); },
         {{Grid::Water, 5, 1, ""}, {Grid::Water, 5, 2, "21.00"}, {Grid::Water, 6, 1, "21.50"}},
         {},
         "Container C1 (before soaking): Water Content 999999870.00 %, above 100, from \"Weight of Wet Soil + "
         "Container\"; left blank."},
        // (250 - 130) / (130 - 30) x 100 = 120 %: more than a compacted soil holds, out of the average as well.
        {"wet soil + container 1 giving a water content beyond a compacted soil's",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(2, 1, QStringLiteral("250")); },
         {{Grid::Water, 5, 1, ""}, {Grid::Water, 5, 2, "21.00"}, {Grid::Water, 6, 1, "21.50"}},
         {},
         "Container C1 (before soaking): Water Content 120.00 %, above 100, from \"Weight of Wet Soil + "
         "Container\"; left blank."},
        // A first Time of 1E300 puts every later reading -1E300 hours after it: named once, with the Time readings.
        {"time of swell reading 1 giving an elapsed time too wide for its column",
         [f](TamselGrids &g, QString &, QString &) { g.swell.setCell(f, 1, QStringLiteral("1E300")); },
         {{Grid::Swell, f + 1, 2, ""}, {Grid::Swell, f + 1, 4, "0.100"}},
         {},
         "Elapsed Time, reading 2, -1E+300, is too wide for its 10 characters: \"Time\" 9 of reading 2 less 1E300 "
         "of reading 1 of the molds' swell, and the days between their dates; it is left blank."},
        {"ring constant K",
         [](TamselGrids &, QString &k, QString &) { k.clear(); },
         {{Grid::Penetrate, 1, 2, ""},
          {Grid::Penetrate, 1, 3, ""},
          {Grid::Penetrate, 2, 9, ""},
          {Grid::Summary, 2, 1, ""},
          {Grid::Summary, 3, 3, ""},
          {Grid::Summary, 4, 1, "1.83"}},
         {"Prov. Ring Constant, K"}},
        {"after-soaking containers not yet weighed",
         [](TamselGrids &g, QString &, QString &) {
             for (int c = 4; c <= 6; ++c)
                 for (int r = 2; r <= 4; ++r)
                     g.water.setCell(r, c, QString());
         },
         {{Grid::Water, 5, 4, ""},
          {Grid::Water, 6, 4, ""},
          {Grid::Water, 6, 1, "21.00"},
          {Grid::Compaction, 6, 4, "2.25"},
          {Grid::Compaction, 7, 4, ""},
          {Grid::Compaction, 7, 6, ""},
          {Grid::Compaction, 7, 1, "1.82"}, // 2.20 / 1.21
          {Grid::Summary, 4, 1, ""},
          {Grid::Summary, 4, 3, ""}},
         {"Weight of Wet Soil + Container", "C4", "after soaking", "Dry density, mold A1 (after soaking)"}},
        {"time of swell reading 2 cleared",
         [f](TamselGrids &g, QString &, QString &) { g.swell.setCell(f + 1, 1, QString()); },
         {{Grid::Swell, f + 1, 2, ""}, {Grid::Swell, f + 1, 4, "0.100"}},
         {},
         "Time of the molds' swell, reading 2 is blank."},
        {"penetration of reading 2 cleared, readings typed after it",
         [](TamselGrids &g, QString &, QString &) { g.penetrate.setCell(1, 0, QString()); },
         {{Grid::Penetrate, 1, 2, ""}, {Grid::Penetrate, 2, 2, ""}, {Grid::Penetrate, 0, 2, "0.0"}},
         {},
         "Penetration, reading 2 is blank: the molds' readings end there, and those after it are not calculated."},
        {"date of swell reading 2 cleared",
         [f](TamselGrids &g, QString &, QString &) { g.swell.setCell(f + 1, 0, QString()); },
         {{Grid::Swell, f + 1, 2, ""}, {Grid::Swell, f + 1, 4, ""}, {Grid::Swell, f + 1, 8, ""}},
         {"Date, reading 2"}},
        // A value its quantity cannot take (a ring constant of 0, a negative size or load, a dry weight above the wet
        // one, a mold above the mold + soil) is named with its rule in one whole message: never a ratio of 0 from
        // K = 0, nor a negative water content or density.
        // (8400 - 4000) / 200000 = 0.022 g/cm^3: a volume typed x100 gives no soil's density.
        {"volume of mold 1 typed x100",
         [](TamselGrids &g, QString &, QString &) { g.compaction.setCell(3, 1, QStringLiteral("200000")); },
         {{Grid::Compaction, 6, 1, ""}, {Grid::Compaction, 7, 1, ""}, {Grid::Compaction, 6, 2, "2.10"}},
         {},
         "Mold A1 (before soaking): Wet Density 0.022 g/cm3, below 1.3, from \"Weight of TAMSEL Mold + Compaction "
         "Soil\" less \"Weight of TAMSEL Mold\" in \"Volume of Mold\"; left blank."},
        {"ring constant K of 0",
         [](TamselGrids &, QString &k, QString &) { k = QStringLiteral("0"); },
         {{Grid::Penetrate, 1, 2, ""},
          {Grid::Penetrate, 1, 3, ""},
          {Grid::Penetrate, 2, 9, ""},
          {Grid::Summary, 2, 1, ""},
          {Grid::Summary, 3, 3, ""},
          {Grid::Summary, 4, 1, "1.83"}},
         {},
         "Prov. Ring Constant, K is 0: it must be above 0."},
        {"negative ring constant K",
         [](TamselGrids &, QString &k, QString &) { k = QStringLiteral("-2.5"); },
         {{Grid::Penetrate, 1, 2, ""}, {Grid::Summary, 2, 1, ""}, {Grid::Summary, 3, 2, ""}},
         {},
         "Prov. Ring Constant, K is -2.5: it must be above 0."},
        {"negative load dial reading",
         [](TamselGrids &g, QString &, QString &) { g.penetrate.setCell(1, 1, QStringLiteral("-120")); },
         {{Grid::Penetrate, 1, 2, ""},
          {Grid::Penetrate, 1, 3, ""},
          {Grid::Penetrate, 1, 6, "66.67"}, // mold 2: 80 div x 2.5 lb / 3 in^2
          {Grid::Summary, 2, 1, ""},
          {Grid::Summary, 2, 2, "6.67"}},
         {},
         "Load Dial Reading of mold A1, reading 2 is -120: it must be 0 or more."},
        {"negative volume of mold",
         [](TamselGrids &g, QString &, QString &) { g.compaction.setCell(3, 1, QStringLiteral("-2000")); },
         {{Grid::Compaction, 6, 1, ""}, {Grid::Compaction, 7, 1, ""}, {Grid::Compaction, 6, 2, "2.10"}},
         {},
         "Volume of Mold, mold A1 (before soaking) is -2000: it must be above 0."},
        {"negative container weight",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(4, 1, QStringLiteral("-30")); },
         {{Grid::Water, 5, 1, ""}, {Grid::Water, 5, 2, "21.00"}},
         {},
         "Weight of Container, container C1 (before soaking) is -30: it must be 0 or more."},
        {"dry soil + container above the wet",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(3, 1, QStringLiteral("160")); },
         {{Grid::Water, 5, 1, ""}, {Grid::Water, 6, 1, "21.50"}},
         {},
         "Container C1 (before soaking): Weight of Dry Soil + Container (160) must not be above Weight of Wet Soil "
         "+ Container (150)."},
        {"container above the dry soil + container",
         [](TamselGrids &g, QString &, QString &) { g.water.setCell(4, 1, QStringLiteral("140")); },
         {{Grid::Water, 5, 1, ""}},
         {},
         "Container C1 (before soaking): Weight of Container (140) must not be above Weight of Dry Soil + "
         "Container (130)."},
        {"mold above the mold + soil",
         [](TamselGrids &g, QString &, QString &) { g.compaction.setCell(5, 1, QStringLiteral("9000")); },
         {{Grid::Compaction, 6, 1, ""},
          {Grid::Compaction, 7, 1, ""},
          {Grid::Summary, 7, 1, ""},
          {Grid::Summary, 7, 2, "3.457"}},
         {},
         "Mold A1 (before soaking): Weight of TAMSEL Mold (9000) must not be above Weight of TAMSEL Mold + "
         "Compaction Soil (8400)."},
        {"negative height of sample",
         [](TamselGrids &, QString &, QString &h0) { h0 = QStringLiteral("-12"); },
         {{Grid::Swell, f + 1, 2, "24"}, {Grid::Swell, f + 1, 4, ""}, {Grid::Swell, f + 1, 8, ""}},
         {},
         "Height of Sample is -12: it must be above 0."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TamselGrids g = completeTest();
        QString k = QStringLiteral("2.5"), h0 = QStringLiteral("12");
        ASSERT_TRUE(CalculateBearingRatio(g, k, h0).isEmpty());
        ASSERT_EQ(g.swell.cell(f + 1, 2), "24");
        ASSERT_EQ(g.swell.cell(f + 1, 4), "0.100"); // (0.62 - 0.50) / 12 x 10
        c.change(g, k, h0);
        const QStringList told = CalculateBearingRatio(g, k, h0);
        const QString text = told.join(u'\n');
        TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
        FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false);
        for (const Cell &cell : c.cells) {
            const TextTable &t = cell.grid == Grid::Water        ? g.water
                                 : cell.grid == Grid::Compaction ? g.compaction
                                 : cell.grid == Grid::Swell      ? g.swell
                                 : cell.grid == Grid::Penetrate  ? g.penetrate
                                                                 : summary;
            EXPECT_EQ(t.cell(cell.row, cell.col), QString::fromLatin1(cell.text))
                << int(cell.grid) << " row " << cell.row << " col " << cell.col;
        }
        for (const QString &part : c.parts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in: " << text.toStdString();
        if (c.named) {
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.named))) << text.toStdString();
        }
    }
}

// A container's water content named beyond its bounds leaves its mold's percent absorbed blank without a second line
// saying the water content is blank; a container left wholly untyped is still named at the percent absorbed.
TEST(TamselCalculationTest, APercentAbsorbedIsNotNamedAgainForAWaterContentAlreadyNamed)
{
    const struct {
        const char *what;
        bool weighed;
    } cases[] = {{"wet weight of container 1 as 1E9", true}, {"container 1 untyped", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TamselGrids g = completeTest();
        for (int r = c.weighed ? 2 : 1; r <= (c.weighed ? 2 : 4); ++r)
            g.water.setCell(r, 1, c.weighed ? QStringLiteral("1E9") : QString());
        QString k = QStringLiteral("2.5"), h0 = QStringLiteral("12");
        CalculateBearingRatio(g, k, h0);
        TextTable summary(kTamselSummaryRows, kTamselSummaryCols);
        const QStringList lines = FillResultsTable(summary, g, ComputeBearingRatios(g.penetrate), false);
        EXPECT_EQ(summary.cell(7, 1), "");
        EXPECT_EQ(lines.contains(QStringLiteral("Mold A1: the water content is blank; its percent absorbed is left "
                                                "blank.")),
                  !c.weighed)
            << lines.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace gv
