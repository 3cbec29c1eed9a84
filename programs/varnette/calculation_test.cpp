#include "programs/varnette/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>

#include <vector>

namespace gv {
namespace {

TextTable liquidGrid()
{
    return TextTable(kLiquidGridRows, kTrialGridCols);
}
TextTable plasticGrid()
{
    return TextTable(kPlasticGridRows, kTrialGridCols);
}
TextTable shrinkageGrid()
{
    return TextTable(kShrinkageGridRows, kTrialGridCols);
}

void put(TextTable &t, int col, std::initializer_list<std::pair<int, const char *>> cells)
{
    for (const auto &[row, text] : cells)
        t.setCell(row, col, QString::fromLatin1(text));
}

// A liquid limit trial by its masses, a plastic limit trial and a shrinkage trial, as typed.
void liquidTrial(TextTable &t, int col, const char *blows, const char *wet, const char *dry, const char *can)
{
    put(t, col, {{kLiquidBlowsRow, blows}, {kLiquidCanWetRow, wet}, {kLiquidCanDryRow, dry}, {kLiquidCanRow, can}});
}
void plasticTrial(TextTable &t, int col, const char *wet, const char *dry, const char *can)
{
    put(t, col, {{kPlasticCanWetRow, wet}, {kPlasticCanDryRow, dry}, {kPlasticCanRow, can}});
}
void shrinkageTrial(TextTable &t, int col, const char *wetDish, const char *dish, const char *dryDish,
                    const char *mercuryDish, const char *mercuryTray, const char *tray)
{
    put(t, col,
        {{kWetSoilDishRow, wetDish},
         {kDishRow, dish},
         {kDrySoilDishRow, dryDish},
         {kMercuryDishRow, mercuryDish},
         {kMercuryTrayRow, mercuryTray},
         {kTrayRow, tray}});
}

QStringList row(const TextTable &t, int r)
{
    QStringList cells;
    for (int j = 1; j <= kTrials; ++j)
        cells << t.cell(r, j);
    return cells;
}

// The worked values of each pass: one trial each, all other columns blank.
TEST(ConsistencyCalculation, WorkedTrialsOfTheThreePasses)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "25", "35.20", "30.10", "15.05");
    plasticTrial(pl, 1, "20.50", "18.80", "10.25");
    shrinkageTrial(sl, 1, "45.00", "20.00", "38.00", "290.60", "326.48", "110.00");
    EXPECT_TRUE(CalculateLimits(ll, pl, sl).isEmpty());

    EXPECT_EQ(ll.cell(kLiquidWaterRow, 1), "5.10");
    EXPECT_EQ(ll.cell(kLiquidDrySoilRow, 1), "15.05");
    EXPECT_EQ(ll.cell(kLiquidWaterContentRow, 1), "33.89");
    EXPECT_EQ(pl.cell(kPlasticWaterRow, 1), "1.70");
    EXPECT_EQ(pl.cell(kPlasticDrySoilRow, 1), "8.55");
    EXPECT_EQ(pl.cell(kPlasticWaterContentRow, 1), "19.88");
    EXPECT_EQ(pl.cell(kPlasticLimitRow, 1), "19.88");
    EXPECT_EQ(row(pl, kPlasticAverageRow), QStringList({"19.88", "", "", "", ""}));
    const QStringList shrinkage{"25.00", "18.00", "270.60", "20.00", "216.48", "16.00", "16.67"};
    for (int r = kWetSoilRow; r <= kShrinkageLimitRow; ++r)
        EXPECT_EQ(sl.cell(r, 1), shrinkage[r - kWetSoilRow]) << "row " << r;
    EXPECT_EQ(row(sl, kShrinkageAverageRow), QStringList(5, QStringLiteral("16.67")));
}

// A textbook test worked by hand: w 50 % at 10 blows and 30 % at 100 blows give the flow line
// w = 70 - 20 log10 N, so LL = 70 - 20 * 0.39794 + ... = 42.04 and FI = 20.00; the plastic limits 2.50 / 10.00 =
// 25.00 % and 2.20 / 9.00 = 24.44 % average 24.72; PI = 17.32, TI = 17.32 / 20 = 0.87, LI = (30 - 24.72) / 17.32 =
// 0.30. Mercury method: Ww 25.00, Wd 17.00, V = 298.00 / 13.53 = 22.03, Vd = 212.04 / 13.53 = 15.67,
// SL = (25 - 17 - 22.03 + 15.67) / 17 * 100 = 9.65.
TEST(ConsistencyCalculation, HandWorkedTextbookTest)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "10", "40.00", "30.00", "10.00");
    liquidTrial(ll, 2, "100", "36.00", "30.00", "10.00");
    plasticTrial(pl, 1, "22.50", "20.00", "10.00");
    plasticTrial(pl, 2, "21.20", "19.00", "10.00");
    shrinkageTrial(sl, 1, "50.00", "25.00", "42.00", "323.00", "312.04", "100.00");
    EXPECT_TRUE(CalculateLimits(ll, pl, sl).isEmpty());
    EXPECT_EQ(row(ll, kLiquidWaterContentRow), QStringList({"50.00", "30.00", "", "", ""}));
    EXPECT_EQ(row(pl, kPlasticAverageRow), QStringList({"24.72", "24.72", "", "", ""}));
    EXPECT_EQ(sl.cell(kMercuryVolumeRow, 1), "22.03");
    EXPECT_EQ(sl.cell(kDryVolumeRow, 1), "15.67");
    EXPECT_EQ(sl.cell(kShrinkageLimitRow, 1), "9.65");

    const FlowPlot plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
    EXPECT_TRUE(plot.messages.isEmpty()) << plot.messages.join(u'\n').toStdString();
    const ConsistencyResults expected{"30", "42.04", "24.72", "17.32", "20.00", "0.87", "0.30"};
    EXPECT_EQ(plot.results, expected);
    EXPECT_EQ(plot.curve.steps, 6);
}

// The flow curve's hand-worked example, in both orders of the trials: 15, 25 and 35 blows at 52, 48 and 45 %.
TEST(ConsistencyCalculation, FlowCurveHandWorkedExampleInEitherOrder)
{
    for (const bool reversed : {false, true}) {
        TextTable ll = liquidGrid(), pl = plasticGrid();
        const char *blows[3] = {"15", "25", "35"}, *water[3] = {"52.00", "48.00", "45.00"};
        for (int i = 0; i < 3; ++i) {
            const int col = reversed ? 3 - i : i + 1;
            put(ll, col, {{kLiquidBlowsRow, blows[i]}, {kLiquidWaterContentRow, water[i]}});
        }
        put(pl, 1, {{kPlasticCanWetRow, "20.00"}, {kPlasticLimitRow, "23.45"}});
        const FlowPlot plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
        const ConsistencyResults expected{"30", "47.86", "23.45", "24.41", "18.94", "1.29", "0.27"};
        EXPECT_EQ(plot.results, expected) << (reversed ? "35, 25, 15" : "15, 25, 35");
        EXPECT_EQ(plot.curve.steps, 6);
        EXPECT_EQ(plot.curve.points.size(), 3);
        EXPECT_TRUE(plot.messages.isEmpty());
    }
}

// One thread's weighing slipped, named with its weighings and left out of the plastic limit:
// - a can typed 1.00 for 10.00: its thread gives 1.90 / 19.00 = 10.00 % beside 19.88 and 20.00 (1.70 / 8.55 and
//   2.00 / 10.00); once averaged to 16.63, the average is now (19.88 + 20.00) / 2 = 19.94;
// - a can + wet soil 20.50 typed 50.50: (50.50 - 18.80) / (18.80 - 10.25) = 370.76 % of water, within what a peat
//   holds but past what any soil rolls to threads at (a bentonite's or an organic clay's few hundred): left blank,
//   the plastic limit that of the other two threads, (20.00 + 19.50) / 2 = 19.75.
TEST(ConsistencyCalculation, AThreadSlippedIsNamedAndLeftOutOfThePlasticLimit)
{
    const struct {
        const char *trials[3][3];
        const char *said;
        QStringList limits, average;
    } cases[] = {
        {{{"20.50", "18.80", "10.25"}, {"21.90", "20.00", "1.00"}, {"22.00", "20.00", "10.00"}},
         "\"Platic Limit Determination\", trial 2: the plastic limit 10.00 lies more than 2.6 % of water from the "
         "other "
         "trials': check its Wt. of can + wet soil (g) 21.90, Wt. of can + dry soil (g) 20.00 and Wt. of can (g) 1.00; "
         "it is left out of the average.",
         {"19.88", "10.00", "20.00", "", ""},
         {"19.94", "19.94", "19.94", "", ""}},
        {{{"50.50", "18.80", "10.25"}, {"22.00", "20.00", "10.00"}, {"21.95", "20.00", "10.00"}},
         "\"Platic Limit Determination\", trial 1: Water content (%) of 370.76, from Wt. of can + wet soil (g), Wt. of "
         "can + dry soil (g) and Wt. of can (g), lies beyond a plastic limit of 5 to 300 %; it stays blank and out of "
         "the plastic limit.",
         {"", "20.00", "19.50", "", ""},
         {"19.75", "19.75", "19.75", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
        for (int t = 0; t < 3; ++t)
            plasticTrial(pl, t + 1, c.trials[t][0], c.trials[t][1], c.trials[t][2]);
        const QStringList messages = CalculateLimits(ll, pl, sl);
        EXPECT_TRUE(messages.contains(QString::fromLatin1(c.said))) << messages.join(u'\n').toStdString();
        EXPECT_EQ(row(pl, kPlasticLimitRow), c.limits);
        EXPECT_EQ(row(pl, kPlasticAverageRow), c.average);
    }
}

// The pages print a typed weight or blow count "Calculate" names as no number or outside its range blank, and the rest
// as typed: a can + wet soil of -36.6, a can + dry soil "31,2", a blow count of -25; a can of 0 (a tared balance) and
// a dish of 0 are readings.
TEST(ConsistencyCalculation, ARefusedInputIsPrintedBlank)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "-25", "-36.6", "31,2", "0");
    liquidTrial(ll, 2, "25", "36.6", "31.2", "15.00");
    plasticTrial(pl, 1, "0", "18.80", "0");
    shrinkageTrial(sl, 1, "45.20", "0", "38.00", "290.60", "-325.48", "110.00");
    const TextTable l = printedLiquidTrials(ll), p = printedPlasticTrials(pl), s = printedShrinkageTrials(sl);
    EXPECT_EQ(row(l, kLiquidBlowsRow), QStringList({"", "25", "", "", ""}));
    EXPECT_EQ(row(l, kLiquidCanWetRow), QStringList({"", "36.6", "", "", ""}));
    EXPECT_EQ(row(l, kLiquidCanDryRow), QStringList({"", "31.2", "", "", ""}));
    EXPECT_EQ(row(l, kLiquidCanRow), QStringList({"0", "15.00", "", "", ""}));
    EXPECT_EQ(p.cell(kPlasticCanWetRow, 1), "");
    EXPECT_EQ(p.cell(kPlasticCanDryRow, 1), "18.80");
    EXPECT_EQ(p.cell(kPlasticCanRow, 1), "0");
    EXPECT_EQ(s.cell(kDishRow, 1), "0");
    EXPECT_EQ(s.cell(kMercuryTrayRow, 1), "");
    EXPECT_EQ(s.cell(kMercuryDishRow, 1), "290.60");
}

// A shrinkage pat's dish typed 2.00 for 20.00 on five pats of the small fixture: its wet soil 43.20 g, dry soil 36.00
// g and wet volume (290.60 - 2) / 13.53 = 21.33 cm3 give (43.20 - 36.00 - 21.33 + 15.92) / 36.00 x 100 = 5.00 beside
// the others' 18.06 to 20.17 (dry volume (216.48 - j) / 13.53): named with its weighings and left out of the average,
// (18.06 + 18.78 + 19.44 + 20.17) / 4 = 19.11.
TEST(ConsistencyCalculation, AShrinkageLimitFarFromTheOthersIsNamedAndLeftOut)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    for (int j = 1; j <= 5; ++j) {
        const QByteArray wet = Format(45 + 0.2 * j, u"#0.00").toLatin1(),
                         tray = Format(326.48 - j, u"#0.00").toLatin1();
        shrinkageTrial(sl, j, wet.constData(), j == 1 ? "2.00" : "20.00", "38.00", "290.60", tray.constData(),
                       "110.00");
    }
    const QStringList messages = CalculateLimits(ll, pl, sl);
    EXPECT_TRUE(messages.contains(QStringLiteral(
        "\"Shrinkage Limit Determination\", trial 1: the shrinkage limit 5.00 lies more than 2.6 % of water from the "
        "other trials': check its Wt. of wet soil + dish 45.20, Wt. of dish 2.00, Wt. of dry soil + dish 38.00, Wt. "
        "of mercury + dish 290.60, Wt. of mercury + tray 325.48 and Wt. of tray 110.00; it is left out of the "
        "average.")))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(sl.cell(kShrinkageAverageRow, 1), "19.11");
}

// Slips of a liquid limit trial's blows on four trials of w 55, 52, 48 and 44 % at 15, 22, 30 and 38 blows (cans of
// 10.00 g with 20.00 g of dry soil): 15 typed 51 puts the wettest trial at the most blows, out of order with the three
// others; 22 typed 2.2 is no count of the cup. Each trial is named and left out of the flow curve, which the other
// three give.
TEST(ConsistencyCalculation, ATrialsSlippedBlowsAreNamedAndLeftOutOfTheFlowCurve)
{
    const struct {
        int trial;
        const char *blows, *said;
    } cases[] = {
        {1, "51",
         "\"Liquid Limit Determination\", trial 1: its water content 55 % at 51 blows is out of order with trial 2 (52 "
         "% at 22 blows): a wetter soil closes the groove in fewer blows; check its Number of Blows 51, Wt. of can + "
         "wet soil (g) 41.00, Wt. of can + dry soil (g) 30.00 and Wt. of can (g) 10.00; it is left out of the flow "
         "curve."},
        {2, "2.2",
         "\"Liquid Limit Determination\", trial 2: Number of Blows 2.2 is no count of the test (5 to 150 whole blows); "
         "it is left out of the flow curve."},
    };
    for (const auto &c : cases) {
        TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
        const char *const blows[4] = {"15", "22", "30", "38"}, *const wet[4] = {"41.00", "40.40", "39.60", "38.80"};
        for (int t = 1; t <= 4; ++t)
            liquidTrial(ll, t, t == c.trial ? c.blows : blows[t - 1], wet[t - 1], "30.00", "10.00");
        plasticTrial(pl, 1, "22.00", "20.00", "10.00");
        CalculateLimits(ll, pl, sl);
        const FlowPlot plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
        EXPECT_TRUE(plot.messages.contains(QString::fromLatin1(c.said))) << plot.messages.join(u'\n').toStdString();
        EXPECT_EQ(plot.curve.points.size(), 3) << c.blows;
        EXPECT_TRUE(plot.curve.fitted) << c.blows;
    }
}

TEST(ConsistencyCalculation, AxisTopFromTheLargestWaterContent)
{
    const struct {
        const char *water;
        int steps;
    } cases[] = {{"40", 5}, {"44.5", 5}, {"49.5", 6}, {"", 1}, {"   ", 1}, {"9.99", 2}, {"-5.00", 1}, {"105.2", 11}};
    for (const auto &c : cases) {
        TextTable ll = liquidGrid();
        ll.setCell(kLiquidWaterContentRow, 3, QString::fromLatin1(c.water));
        EXPECT_EQ(flowAxisSteps(ll), c.steps) << c.water;
    }
}

// A dry-soil mass of 0 leaves that trial's water content and limit blank with a message naming grid and trial; the
// other trials are computed and the averages count the limits present.
TEST(ConsistencyCalculation, ZeroDrySoilLeavesOnlyThatTrialBlank)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "20", "35.20", "30.10", "15.05");
    liquidTrial(ll, 2, "30", "25.00", "15.05", "15.05");
    liquidTrial(ll, 3, "40", "35.20", "30.10", "15.05");
    plasticTrial(pl, 1, "20.50", "18.80", "10.25");
    plasticTrial(pl, 2, "20.50", "10.25", "10.25");
    plasticTrial(pl, 3, "22.00", "20.00", "10.00");
    shrinkageTrial(sl, 1, "45.00", "20.00", "38.00", "290.60", "326.48", "110.00");
    shrinkageTrial(sl, 2, "45.00", "20.00", "20.00", "290.60", "326.48", "110.00");
    const QStringList messages = CalculateLimits(ll, pl, sl);

    EXPECT_EQ(row(ll, kLiquidDrySoilRow), QStringList({"15.05", "0.00", "15.05", "", ""}));
    EXPECT_EQ(row(ll, kLiquidWaterContentRow), QStringList({"33.89", "", "33.89", "", ""}));
    EXPECT_EQ(row(pl, kPlasticLimitRow), QStringList({"19.88", "", "20.00", "", ""}));
    // (19.88 + 20.00) / 2, not divided by three.
    EXPECT_EQ(row(pl, kPlasticAverageRow), QStringList({"19.94", "19.94", "19.94", "", ""}));
    EXPECT_EQ(row(sl, kShrinkageLimitRow), QStringList({"16.67", "", "", "", ""}));
    EXPECT_EQ(row(sl, kShrinkageAverageRow), QStringList(5, QStringLiteral("16.67")));
    const QString all = messages.join(u'\n');
    EXPECT_EQ(messages.size(), 3) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"Liquid Limit Determination\", trial 2")));
    EXPECT_TRUE(all.contains(QStringLiteral("\"Platic Limit Determination\", trial 2")));
    EXPECT_TRUE(all.contains(QStringLiteral("\"Shrinkage Limit Determination\", trial 2")));
    EXPECT_FALSE(all.contains(QStringLiteral("inf")) || all.contains(QStringLiteral("nan")));
}

// Each pass ends at the first blank stop cell (the liquid limit's also at 0 blows, an absent trial, tested apart), and
// what an earlier click left after the last computed trial is emptied.
TEST(ConsistencyCalculation, PassesEndAtTheFirstBlankStopCellAndEmptyWhatFollows)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "20", "35.20", "30.10", "15.05");
    liquidTrial(ll, 2, "25", "35.20", "30.10", "15.05");
    liquidTrial(ll, 4, "30", "35.20", "30.10", "15.05");
    put(ll, 4, {{kLiquidWaterContentRow, "99.99"}});
    put(ll, 3, {{kLiquidBlowsRow, "   "}, {kLiquidWaterContentRow, "88.00"}});
    plasticTrial(pl, 1, "20.50", "18.80", "10.25");
    put(pl, 2, {{kPlasticAverageRow, "50.00"}, {kPlasticLimitRow, "50.00"}});
    put(sl, 1, {{kShrinkageAverageRow, "12.00"}, {kShrinkageLimitRow, "12.00"}});
    CalculateLimits(ll, pl, sl);
    EXPECT_EQ(row(ll, kLiquidWaterContentRow), QStringList({"33.89", "33.89", "", "", ""}));
    EXPECT_EQ(row(ll, kLiquidWaterRow), QStringList({"5.10", "5.10", "", "", ""}));
    EXPECT_EQ(row(pl, kPlasticLimitRow), QStringList({"19.88", "", "", "", ""}));
    EXPECT_EQ(row(pl, kPlasticAverageRow), QStringList({"19.88", "", "", "", ""}));
    EXPECT_EQ(row(sl, kShrinkageLimitRow), QStringList(5, QString()));
    EXPECT_EQ(row(sl, kShrinkageAverageRow), QStringList(5, QString()));
}

TEST(ConsistencyCalculation, ValuesTooWideForTheirColumnStayBlank)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "25", "123456789.5", "30.10", "15.05");
    const QStringList messages = CalculateLimits(ll, pl, sl);
    EXPECT_EQ(ll.cell(kLiquidWaterRow, 1), "");
    EXPECT_EQ(ll.cell(kLiquidDrySoilRow, 1), "15.05");
    EXPECT_EQ(ll.cell(kLiquidWaterContentRow, 1), "");
    // Named with the weights it was worked from.
    EXPECT_EQ(
        messages.join(u'\n').toStdString(),
        "\"Liquid Limit Determination\", trial 1: Wt. of water (g) of 123456759.4, from Wt. of can + wet soil (g) "
        "and Wt. of can + dry soil (g), is wider than its 10 characters; it stays blank.");
}

// Trials the flow line cannot use: too few, equal blow counts, a count below 0, a blank water content; a count of 0 is
// an absent trial and ends the trials, leaving one here. No index rests on a blank or stale box, and nothing is "inf"
// or "nan".
TEST(ConsistencyCalculation, FlowCurveWithoutUsableTrials)
{
    const struct {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> trials;
        bool fitted;
        int points;
    } cases[] = {
        {"no trial", {}, false, 0},
        {"one trial", {{"25", "48.00"}}, false, 1},
        {"equal blow counts", {{"25", "48.00"}, {"25", "45.00"}}, false, 2},
        {"a count of 0", {{"15", "52.00"}, {"0", "48.00"}, {"35", "45.00"}}, false, 1},
        {"a negative count", {{"15", "52.00"}, {"-25", "48.00"}, {"35", "45.00"}}, false, 2},
        {"a blank water content", {{"15", "52.00"}, {"25", "  "}}, false, 1},
        {"a blank water content among three", {{"15", "52.00"}, {"25", ""}, {"35", "45.00"}}, true, 2},
    };
    for (const auto &c : cases) {
        TextTable ll = liquidGrid(), pl = plasticGrid();
        int col = 1;
        for (const auto &[blows, water] : c.trials)
            put(ll, col++, {{kLiquidBlowsRow, blows}, {kLiquidWaterContentRow, water}});
        const FlowPlot plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
        EXPECT_EQ(plot.curve.fitted, c.fitted) << c.name;
        EXPECT_EQ(plot.curve.points.size(), c.points) << c.name;
        EXPECT_FALSE(plot.messages.isEmpty()) << c.name;
        // No plastic limit trial: PL, and every index resting on it, blank.
        EXPECT_EQ(plot.results.pl, "") << c.name;
        EXPECT_EQ(plot.results.pi, "") << c.name;
        EXPECT_EQ(plot.results.ti, "") << c.name;
        EXPECT_EQ(plot.results.li, "") << c.name;
        if (!c.fitted) {
            EXPECT_EQ(plot.results.ll, "") << c.name;
            EXPECT_EQ(plot.results.fi, "") << c.name;
        }
    }
}

// A flow curve far flatter than any soil's, 52 % at 15 blows and 51 % at 35: a slope of 1 / log10(35 / 15) = 2.72 %
// a log cycle, the flow index; LL = 52 - 2.72 x log10(25 / 15) = 51.40 and PL 23.50 give PI 27.90, and a toughness
// index of 27.90 / 2.72 = 10.26, past the 0 to 10 of any soil: named with what it comes from and left blank.
TEST(ConsistencyCalculation, AToughnessIndexBeyondAnySoilsIsNamedAndLeftBlank)
{
    TextTable ll = liquidGrid(), pl = plasticGrid();
    put(ll, 1, {{kLiquidBlowsRow, "15"}, {kLiquidWaterContentRow, "52.00"}});
    put(ll, 2, {{kLiquidBlowsRow, "35"}, {kLiquidWaterContentRow, "51.00"}});
    put(pl, 1, {{kPlasticCanWetRow, "20.00"}, {kPlasticLimitRow, "23.50"}});
    const FlowPlot plot = PlotFlowCurve(ll, pl, QString());
    EXPECT_EQ(plot.results.fi, "2.72");
    EXPECT_EQ(plot.results.ll, "51.40");
    EXPECT_EQ(plot.results.pi, "27.9");
    EXPECT_EQ(plot.results.ti, "");
    EXPECT_TRUE(plot.messages.contains(
        QStringLiteral("The toughness index of 10.26, from Plasticity Index 27.9 and Flow Index 2.72 (from the Number "
                       "of Blows and the water contents (Wt. of can + wet soil (g), Wt. of can + dry soil (g) and Wt. "
                       "of can (g)) of \"Liquid Limit Determination\"), lies beyond a toughness index of 0 to 10; it "
                       "stays blank.")))
        << plot.messages.join(u'\n').toStdString();
}

TEST(ConsistencyCalculation, IndicesThatCannotBeComputedStayBlank)
{
    TextTable ll = liquidGrid(), pl = plasticGrid();
    put(ll, 1, {{kLiquidBlowsRow, "15"}, {kLiquidWaterContentRow, "52.00"}});
    put(ll, 2, {{kLiquidBlowsRow, "35"}, {kLiquidWaterContentRow, "52.00"}});
    put(pl, 1, {{kPlasticCanWetRow, "20.00"}, {kPlasticLimitRow, "23.50"}});
    // A flat line: FI 0.00, so no TI; PI = 52 - 23.5 as general number text.
    FlowPlot plot = PlotFlowCurve(ll, pl, QString());
    EXPECT_EQ(plot.results.ll, "52.00");
    EXPECT_EQ(plot.results.fi, "0.00");
    EXPECT_EQ(plot.results.pi, "28.5");
    EXPECT_EQ(plot.results.ti, "");
    EXPECT_EQ(plot.results.li, "");

    // Equal liquid and plastic limits: PI is 0, and LI stays blank with a message.
    put(pl, 1, {{kPlasticLimitRow, "52.00"}});
    plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
    EXPECT_EQ(plot.results.pi, "0");
    EXPECT_EQ(plot.results.li, "");
    EXPECT_TRUE(plot.messages.join(u'\n').contains(QStringLiteral("liquidity index")));

    // Two decimals apart give a whole PI without decimals.
    TextTable pl2 = plasticGrid();
    put(pl2, 1, {{kPlasticCanWetRow, "20.00"}, {kPlasticLimitRow, "30.00"}});
    EXPECT_EQ(PlotFlowCurve(ll, pl2, QString()).results.pi, "22");
}

// A mass that is blank, reads only in part or lies beyond range leaves what rests on it blank in its own trial and
// is named with its grid, trial and row caption; the other trials are computed, the averages count them alone, and
// what an earlier click left in the blanked cells is gone.
TEST(ConsistencyCalculation, MissingMassesLeaveOnlyTheirTrialBlankAndAreNamed)
{
    TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
    liquidTrial(ll, 1, "25", "35.20", "30.10", "15.05");
    liquidTrial(ll, 2, "30", "35.20", "1,5", "15.05");
    liquidTrial(ll, 3, "35", "35.20", "30.10", "15.05");
    put(ll, 2, {{kLiquidWaterRow, "5.10"}, {kLiquidDrySoilRow, "15.05"}, {kLiquidWaterContentRow, "33.89"}});
    plasticTrial(pl, 1, "20.50", "18.80", "10.25");
    plasticTrial(pl, 2, "21.00", "19.00", "");
    plasticTrial(pl, 3, "22.00", "20.00", "10.00");
    put(pl, 2, {{kPlasticLimitRow, "50.00"}});
    shrinkageTrial(sl, 1, "45.00", "20.00", "38.00", "290.60", "326.48", "1E309");
    shrinkageTrial(sl, 2, "45.00", "20.00", "38.00", "290.60", "326.48", "110.00");
    const QStringList messages = CalculateLimits(ll, pl, sl);

    EXPECT_EQ(row(ll, kLiquidWaterRow), QStringList({"5.10", "", "5.10", "", ""}));
    EXPECT_EQ(row(ll, kLiquidDrySoilRow), QStringList({"15.05", "", "15.05", "", ""}));
    EXPECT_EQ(row(ll, kLiquidWaterContentRow), QStringList({"33.89", "", "33.89", "", ""}));
    // Trial 2's water is 21.00 - 19.00; without the can neither its dry soil nor its limit. (19.88 + 20.00) / 2.
    EXPECT_EQ(row(pl, kPlasticWaterRow), QStringList({"1.70", "2.00", "2.00", "", ""}));
    EXPECT_EQ(row(pl, kPlasticLimitRow), QStringList({"19.88", "", "20.00", "", ""}));
    EXPECT_EQ(row(pl, kPlasticAverageRow), QStringList({"19.94", "19.94", "19.94", "", ""}));
    // Trial 1 keeps what the tray does not enter: Ww 25.00, Wd 18.00, V 20.00.
    EXPECT_EQ(row(sl, kWetSoilRow), QStringList({"25.00", "25.00", "", "", ""}));
    EXPECT_EQ(row(sl, kMercuryVolumeRow), QStringList({"20.00", "20.00", "", "", ""}));
    EXPECT_EQ(row(sl, kDisplacedMercuryRow), QStringList({"", "216.48", "", "", ""}));
    EXPECT_EQ(row(sl, kShrinkageLimitRow), QStringList({"", "16.67", "", "", ""}));
    EXPECT_EQ(row(sl, kShrinkageAverageRow), QStringList(5, QStringLiteral("16.67")));

    const QString all = messages.join(u'\n');
    for (const char *line :
         {"\"Liquid Limit Determination\", trial 2: Wt. of can + dry soil (g) \"1,5\" is not a number.",
          "\"Liquid Limit Determination\", trial 2: its water content stays blank.",
          "\"Platic Limit Determination\", trial 2: Wt. of can (g) is blank.",
          "\"Platic Limit Determination\", trial 2: its water content and plastic limit stay blank.",
          "\"Shrinkage Limit Determination\", trial 1: Wt. of tray, g \"1E309\" is not a number.",
          "\"Shrinkage Limit Determination\", trial 1: its shrinkage limit stays blank."})
        EXPECT_TRUE(messages.contains(QString::fromLatin1(line))) << line << "\n" << all.toStdString();
    EXPECT_EQ(messages.size(), 6) << all.toStdString();
}

// A mass not above 0, a can above its soil or a dry weight above the wet one is named with its grid, trial and row
// caption and leaves what needs it blank (once a negative water content or limit); what does not need it stands. A
// blow count below 0 is named, and the water content, which does not need it, stands. Trial 1 of each grid is the
// worked one of the first test.
TEST(ConsistencyCalculation, ImpossibleMassesAreNamedAndLeaveWhatNeedsThemBlank)
{
    enum { Liquid, Plastic, Shrinkage };
    const QString ll2 = QStringLiteral("\"Liquid Limit Determination\", trial 2: ");
    const QString pl2 = QStringLiteral("\"Platic Limit Determination\", trial 2: ");
    const QString sl2 = QStringLiteral("\"Shrinkage Limit Determination\", trial 2: ");
    const struct {
        const char *name;
        int grid;
        std::vector<const char *> trial2;
        std::vector<std::pair<int, const char *>> results; // of trial 2
        QStringList said;
    } cases[] = {
        {"liquid: dry above wet",
         Liquid,
         {"30", "30.10", "35.20", "15.05"},
         {{kLiquidWaterRow, ""}, {kLiquidDrySoilRow, "20.15"}, {kLiquidWaterContentRow, ""}},
         {ll2 + "Wt. of can + dry soil (g) (35.20) is above Wt. of can + wet soil (g) (30.10); its water content stays "
                "blank and out of the flow curve."}},
        // Dry soil worked from a dry weight out of order is too wide: said with the pair, the input named once.
        {"liquid: dry far above wet",
         Liquid,
         {"30", "30.10", "1e300", "15.05"},
         {{kLiquidWaterRow, ""}, {kLiquidDrySoilRow, ""}, {kLiquidWaterContentRow, ""}},
         {ll2 + "Wt. of can + dry soil (g) (1e300) is above Wt. of can + wet soil (g) (30.10); its water content stays "
                "blank and out of the flow curve; Wt. of dry soil (g) stays blank too."}},
        {"liquid: negative can",
         Liquid,
         {"30", "35.20", "30.10", "-15.05"},
         {{kLiquidWaterRow, "5.10"}, {kLiquidDrySoilRow, ""}, {kLiquidWaterContentRow, ""}},
         {ll2 + "Wt. of can (g) is -15.05: it must be 0 or more.", ll2 + "its water content stays blank."}},
        {"liquid: negative blow count",
         Liquid,
         {"-30", "35.20", "30.10", "15.05"},
         {{kLiquidWaterContentRow, "33.89"}},
         {ll2 + "Number of Blows is -30: it must be 0 or more."}},
        {"plastic: can above dry",
         Plastic,
         {"20.50", "18.80", "19.00"},
         {{kPlasticWaterRow, "1.70"}, {kPlasticDrySoilRow, ""}, {kPlasticLimitRow, ""}, {kPlasticAverageRow, "19.88"}},
         {pl2 +
          "Wt. of can (g) (19.00) is above Wt. of can + dry soil (g) (18.80); its water content and plastic limit "
          "stay blank."}},
        {"plastic: wet weight of 0",
         Plastic,
         {"0", "18.80", "10.25"},
         {{kPlasticWaterRow, ""}, {kPlasticDrySoilRow, "8.55"}, {kPlasticLimitRow, ""}},
         {pl2 + "Wt. of can + wet soil (g) is 0: it must be above 0.",
          pl2 + "its water content and plastic limit stay blank."}},
        {"shrinkage: tray above mercury + tray",
         Shrinkage,
         {"45.00", "20.00", "38.00", "290.60", "100.00", "110.00"},
         {{kWetSoilRow, "25.00"},
          {kDisplacedMercuryRow, ""},
          {kDryVolumeRow, ""},
          {kShrinkageLimitRow, ""},
          {kShrinkageAverageRow, "16.67"}},
         {sl2 +
          "Wt. of tray, g (110.00) is above Wt. of mercury + tray, g (100.00); its shrinkage limit stays blank."}},
        // A dish heavier than all three weights with it: one line names it once and the three together.
        {"shrinkage: dish above every weight with it",
         Shrinkage,
         {"45.00", "300.00", "38.00", "290.60", "326.48", "110.00"},
         {{kWetSoilRow, ""}, {kDrySoilRow, ""}, {kMercuryRow, ""}, {kShrinkageLimitRow, ""}},
         {sl2 + "Wt. of dish, g (300.00) is above Wt. of wet soil + dish, g, Wt. of dry soil + dish, g and Wt. of "
                "mercury + dish, g; its shrinkage limit stays blank."}},
        // Once (18 - 25 - 20 + 16) / 25 = -44.00 %.
        {"shrinkage: dry above wet",
         Shrinkage,
         {"38.00", "20.00", "45.00", "290.60", "326.48", "110.00"},
         {{kWetSoilRow, "18.00"}, {kDrySoilRow, "25.00"}, {kShrinkageLimitRow, ""}},
         {sl2 + "Wt. of dry soil + dish, g (45.00) is above Wt. of wet soil + dish, g (38.00); its shrinkage limit "
                "stays blank."}},
    };
    for (const auto &c : cases) {
        TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
        liquidTrial(ll, 1, "25", "35.20", "30.10", "15.05");
        plasticTrial(pl, 1, "20.50", "18.80", "10.25");
        shrinkageTrial(sl, 1, "45.00", "20.00", "38.00", "290.60", "326.48", "110.00");
        const auto &t = c.trial2;
        if (c.grid == Liquid)
            liquidTrial(ll, 2, t[0], t[1], t[2], t[3]);
        else if (c.grid == Plastic)
            plasticTrial(pl, 2, t[0], t[1], t[2]);
        else
            shrinkageTrial(sl, 2, t[0], t[1], t[2], t[3], t[4], t[5]);
        const QStringList said = CalculateLimits(ll, pl, sl);
        EXPECT_EQ(said.join(u'\n').toStdString(), c.said.join(u'\n').toStdString()) << c.name;
        const TextTable &grid = c.grid == Liquid ? ll : c.grid == Plastic ? pl : sl;
        for (const auto &[r, text] : c.results)
            EXPECT_EQ(grid.cell(r, 2), QString::fromLatin1(text)) << c.name << " row " << r;
    }
}

// A trial whose number of blows is 0 is absent, masses filled or not, and ends the trials: the flow curve's worked
// example (15, 25 and 35 blows at 52.00, 48.00 and 45.00 %, PL 23.45, Wn 30) gives LL 47.86, FI 18.94, PI 24.41,
// TI 1.29 and LI 0.27 with a fourth trial of 0 blows (the liquid limit's worked masses, 33.89 %) beside them. The
// masses by hand: can 10.00 and can + dry soil 30.00 (20.00 g of soil) with 10.40, 9.60 and 9.00 g of water; the
// plastic limit 4.69 / 20.00 = 23.45 %. A trial typed after the absent one is named as left out with it.
TEST(ConsistencyCalculation, ABlowCountOfZeroIsAnAbsentTrial)
{
    for (const bool after : {false, true}) {
        SCOPED_TRACE(after ? "a trial after it" : "the last trial");
        TextTable ll = liquidGrid(), pl = plasticGrid(), sl = shrinkageGrid();
        liquidTrial(ll, 1, "15", "40.40", "30.00", "10.00");
        liquidTrial(ll, 2, "25", "39.60", "30.00", "10.00");
        liquidTrial(ll, 3, "35", "39.00", "30.00", "10.00");
        liquidTrial(ll, 4, "0", "35.20", "30.10", "15.05");
        if (after)
            liquidTrial(ll, 5, "45", "39.90", "30.00", "10.00");
        plasticTrial(pl, 1, "34.69", "30.00", "10.00");
        const QStringList said = CalculateLimits(ll, pl, sl);
        EXPECT_EQ(row(ll, kLiquidWaterContentRow).join(u'|'), "52.00|48.00|45.00||");
        const FlowPlot plot = PlotFlowCurve(ll, pl, QStringLiteral("30"));
        const QStringList all = said + plot.messages;
        EXPECT_EQ(plot.curve.points.size(), 3);
        const ConsistencyResults &r = plot.results;
        EXPECT_EQ(QStringList({r.ll, r.pl, r.pi, r.fi, r.ti, r.li}).join(u'|'), "47.86|23.45|24.41|18.94|1.29|0.27")
            << all.join(u'\n').toStdString();
        if (after)
            EXPECT_TRUE(all.contains("\"Liquid Limit Determination\", trial 4: Number of Blows is 0, so it is absent "
                                     "and ends the trials: trial 5 is left out."))
                << all.join(u'\n').toStdString();
        else
            EXPECT_TRUE(all.isEmpty()) << all.join(u'\n').toStdString();
    }
}

// The flow curve of 15 blows at 52 % and 35 at 45 %, with PL 23.45: w = 52 - 19.023 (log10 N - log10 15), so
// LL = 47.78, FI = 19.02 (a log cycle), PI = 24.33, TI = 1.28 and LI = (Wn - 23.45) / 24.33. A trial between
// them whose blow count is blank or no number is left out and named; a natural water content that is no number
// leaves LI blank and is named, one of 0 is a value and one below 0 is refused. With trial 2 at 25 blows (48 %) the
// line through the three gives LL 47.86 and PI 24.41: a Wn of 1000 %, the wettest a soil is taken to hold, gives
// LI (1000 - 23.45) / 24.41 = 40.01, past the -1 to 5 of any soil, and is named, LI left blank; 3150 (a slip for
// 31.50), past any soil's water content, is named as such.
TEST(ConsistencyCalculation, FlowCurveLeavesOutTrialsWithoutABlowCountAndReadsWnStrictly)
{
    const struct {
        const char *blows, *wn, *li, *named;
    } cases[] = {
        {"1,5", "30", "0.27", "\"Liquid Limit Determination\", trial 2: Number of Blows \"1,5\" is not a number."},
        {"", "30", "0.27", "\"Liquid Limit Determination\", trial 2: Number of Blows is blank."},
        {"25", "1,5", "", "Natural Water Content(%) \"1,5\" is not a number."},
        {"25", "", "", "Natural Water Content(%) is blank."},
        {"25", "0", "-0.96", nullptr},
        {"25", "-1", "", "Natural Water Content(%) is -1: it must be 0 or more."},
        {"25", "1000", "",
         "The liquidity index of 40.01, from Natural Water Content(%) 1000, Plastic Limit (%) 23.45 and Plasticity "
         "Index 24.41, lies beyond a liquidity index of -1 to 5; it stays blank."},
        {"25", "3150", "",
         "Natural Water Content(%) 3150 lies beyond a water content of 0 to 1000 %; the liquidity index stays blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.blows) + " blows, Wn " + c.wn);
        TextTable ll = liquidGrid(), pl = plasticGrid();
        put(ll, 1, {{kLiquidBlowsRow, "15"}, {kLiquidWaterContentRow, "52.00"}});
        put(ll, 2, {{kLiquidBlowsRow, c.blows}, {kLiquidCanRow, "15.05"}, {kLiquidWaterContentRow, "48.00"}});
        put(ll, 3, {{kLiquidBlowsRow, "35"}, {kLiquidWaterContentRow, "45.00"}});
        put(pl, 1, {{kPlasticCanWetRow, "20.00"}, {kPlasticLimitRow, "23.45"}});
        const FlowPlot plot = PlotFlowCurve(ll, pl, QString::fromLatin1(c.wn));
        const QString all = plot.messages.join(u'\n');
        EXPECT_EQ(plot.results.li, QString::fromLatin1(c.li)) << all.toStdString();
        if (c.named) {
            EXPECT_TRUE(plot.messages.contains(QString::fromLatin1(c.named))) << all.toStdString();
        } else {
            EXPECT_TRUE(plot.messages.isEmpty()) << all.toStdString();
        }
        if (QString::fromLatin1(c.blows) != QStringLiteral("25")) {
            EXPECT_EQ(plot.curve.points.size(), 2);
            EXPECT_EQ(plot.results.ll, QStringLiteral("47.78"));
            EXPECT_EQ(plot.results.fi, QStringLiteral("19.02"));
            EXPECT_EQ(plot.results.pi, QStringLiteral("24.33"));
            EXPECT_EQ(plot.results.ti, QStringLiteral("1.28"));
        }
    }
}

} // namespace
} // namespace gv
