#include "programs/sieve/calculation.h"

#include "platform/textnum.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using gv::TextTable;

struct Row {
    int item; // list item, 0-based; -1: no designation
    const char *empty, *full;
};

TextTable sieveGrid(const std::vector<Row> &rows)
{
    TextTable grid(gv::kSieveGridRows, gv::kSieveGridCols);
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[i].item >= 0)
            gv::writeSieveChoice(grid, i + 1, gv::SieveSizeTable().at(rows[i].item).listText);
        grid.setCell(i + 1, gv::SieveWeight, QString::fromLatin1(rows[i].empty));
        grid.setCell(i + 1, gv::SieveWithSoil, QString::fromLatin1(rows[i].full));
    }
    return grid;
}

// Worked samples: each row's columns 4 to 7 and the error, checked against hand calculations.
TEST(SieveCalculation, WorkedSamples)
{
    enum { N4 = 4, N10 = 5, N40 = 7, N100 = 9, N200 = 11, Pan = 12 };
    struct Case {
        const char *name;
        gv::SieveSample sample;
        std::vector<Row> rows;
        const char *error;
        std::vector<std::vector<const char *>> expected; // columns 4 to 7 of rows 1..
    } cases[] = {
        {"unwashed, 500 g",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}},
         "-0.20%",
         {{"50.00", "50.00", "10.02", "89.80"},
          {"250.00", "300.00", "60.12", "39.80"},
          {"199.00", "499.00", "100.00", "0.00"}}},
        // 100 of the 500 g washed through: the total is 399 + 100 and the reference the weight before washing.
        {"prewashed, 100 g lost",
         {true, "500", "400", "100"},
         {{N4, "400", "450"}, {N200, "380", "727"}, {Pan, "300", "302"}},
         "-0.25%",
         {{"50.00", "50.00", "10.02", "89.80"},
          {"347.00", "397.00", "79.56", "20.40"},
          {"102.00", "499.00", "100.00", "0.00"}}},
        // Textbook sheet, 500 g unwashed: retained 10, 40, 100, 130, 120, 98 (498 g); passing (498 - cum) / 500.
        {"textbook, 500 g",
         {false, "500", "", ""},
         {{N4, "400.0", "410.0"},
          {N10, "380.0", "420.0"},
          {N40, "360.0", "460.0"},
          {N100, "340.0", "470.0"},
          {N200, "320.0", "440.0"},
          {Pan, "300.0", "398.0"}},
         "-0.40%",
         {{"10.00", "10.00", "2.01", "97.60"},
          {"40.00", "50.00", "10.04", "89.60"},
          {"100.00", "150.00", "30.12", "69.60"},
          {"130.00", "280.00", "56.22", "43.60"},
          {"120.00", "400.00", "80.32", "19.60"},
          {"98.00", "498.00", "100.00", "0.00"}}},
        // A stale washing loss in the disabled box is not added for an unwashed sample.
        {"unwashed with an old loss",
         {false, "500", "400", "100"},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}},
         "-0.20%",
         {{"50.00", "50.00", "10.02", "89.80"},
          {"250.00", "300.00", "60.12", "39.80"},
          {"199.00", "499.00", "100.00", "0.00"}}},
    };
    for (const Case &c : cases) {
        TextTable grid = sieveGrid(c.rows);
        const gv::SieveCalcResult result = gv::CalculateSieve(grid, c.sample);
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_TRUE(result.messages.isEmpty()) << c.name;
        for (int r = 0; r < int(c.expected.size()); ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(grid.cell(r + 1, 4 + k), c.expected[r][k]) << c.name << " row " << r + 1 << " col " << 4 + k;
        // Running it again gives the same texts.
        TextTable again = grid;
        gv::CalculateSieve(again, c.sample);
        EXPECT_EQ(again.cell(1, 7), grid.cell(1, 7)) << c.name;
    }
}

TEST(SieveCalculation, BlankRowsAndZeroWeights)
{
    // A row with weights and no designation keeps its columns but counts in the total; a blank row between
    // sieves does not stop the cumulative.
    TextTable grid = sieveGrid({{4, "400", "450"}, {-1, "", ""}, {7, "380", "430"}, {-1, "100", "110"}});
    grid.setCell(4, 7, QStringLiteral("keep"));
    const gv::SieveCalcResult r0 = gv::CalculateSieve(grid, {false, "110", "", ""});
    // Its weights are named, the row by its number.
    EXPECT_EQ(r0.messages, QStringList{QStringLiteral(
                               "Row 4 has weights but no sieve: \"Weight Seive (g)\" 100 and \"Weight Seive + Soil "
                               "(g)\" 110. They count in the total retained, but the row gets no results: pick its "
                               "sieve in \"Select Sieve\" or clear its weights.")});
    EXPECT_EQ(grid.cell(3, 5), "100.00");
    EXPECT_EQ(grid.cell(3, 6), "90.91"); // 100 / 110
    EXPECT_EQ(grid.cell(4, 7), "keep");
    EXPECT_EQ(grid.cell(2, 4), "");

    // Two such rows, one of them with a single weight: each is named with what it holds.
    TextTable two = sieveGrid({{4, "400", "450"}, {12, "300", "310"}, {-1, "100", ""}, {-1, "", "5"}});
    EXPECT_TRUE(gv::CalculateSieve(two, {false, "500", "", ""})
                    .messages.contains(QStringLiteral(
                        "Rows 3-4 have weights but no sieve: row 3 \"Weight Seive (g)\" 100; row 4 \"Weight Seive + "
                        "Soil (g)\" 5. Their weights count in the total retained, but those rows get no results: pick "
                        "their sieves in \"Select Sieve\" or clear their weights.")));

    // No reference weight: the error and the passing stay blank, with a message; no weights: the cumulative
    // percent stays blank too.
    TextTable noW = sieveGrid({{4, "400", "450"}});
    const gv::SieveCalcResult r1 = gv::CalculateSieve(noW, {false, "", "", ""});
    EXPECT_EQ(r1.error, "");
    EXPECT_EQ(noW.cell(1, 7), "");
    EXPECT_EQ(noW.cell(1, 6), "100.00");
    EXPECT_FALSE(r1.messages.isEmpty());
    TextTable noWt = sieveGrid({{4, "400", "400"}});
    const gv::SieveCalcResult r2 = gv::CalculateSieve(noWt, {false, "500", "", ""});
    EXPECT_EQ(noWt.cell(1, 6), "");
    // Nothing retained of 500 g: the error (0 - 500) / 500 = -100 % is far beyond the 0.5 % the test allows, and is
    // named.
    EXPECT_EQ(noWt.cell(1, 7), "0.00");
    EXPECT_EQ(r2.error, "-100.00%");
    EXPECT_TRUE(r2.messages.join(u'\n').contains(QStringLiteral("% Error -100.00 % is beyond the 0.5 %")))
        << r2.messages.join(u'\n').toStdString();

    // A weight typed a thousand times too large is heavier than any balance of the test weighs: it is named, and its
    // row's retained weight, the cumulative and the percentages stay blank.
    TextTable wide = sieveGrid({{4, "400", "45000000"}, {12, "300", "310"}});
    const gv::SieveCalcResult r3 = gv::CalculateSieve(wide, {false, "500", "", ""});
    EXPECT_EQ(wide.cell(1, 4), ""); // 44999600.00
    EXPECT_EQ(wide.cell(1, 6), "");
    EXPECT_EQ(r3.error, ""); // 9001922.00%
    ASSERT_FALSE(r3.messages.isEmpty());
    EXPECT_EQ(r3.messages.constFirst(),
              "Weight Seive + Soil (g), row 1 (#4) is 45000000, beyond a weight of 0 to 50000 g.");
}

// Sieves each within a balance's range whose retained weights add up past any sample sieved: the cumulative from the
// row that passes 50000 g, every percentage and the error are blank, and the message names the weights it comes of.
// By hand: 1 in retains 30400 - 400 = 30000 g, #4 as much, so the cumulative is 30000 then 60000 g.
TEST(SieveCalculation, ACumulativeHeavierThanAnySampleIsNamedAndLeftBlank)
{
    TextTable grid = sieveGrid({{0, "400", "30400"}, {4, "400", "30400"}, {12, "400", "500"}});
    const gv::SieveCalcResult r = gv::CalculateSieve(grid, {false, "50000", "", ""});
    EXPECT_EQ(grid.cell(1, gv::SieveRetained), "30000.00");
    EXPECT_EQ(grid.cell(1, gv::SieveCumulative), "30000.00");
    EXPECT_EQ(grid.cell(2, gv::SieveRetained), "30000.00");
    for (int row : {2, 3})
        EXPECT_EQ(grid.cell(row, gv::SieveCumulative), "") << row;
    for (int row : {1, 2, 3})
        for (int col : {int(gv::SieveCumPercent), int(gv::SievePassing)})
            EXPECT_EQ(grid.cell(row, col), "") << row << " " << col;
    EXPECT_EQ(r.error, ""); // 60100 g of 50000 would be 20.20%
    EXPECT_TRUE(r.messages.contains(
        "The weights retained down to row 2 (#4) add up to 60000.00 g, beyond a weight of 0 to 50000 g: \"Weight Seive "
        "(g)\" and \"Weight Seive + Soil (g)\" of the rows above are to be checked; the cumulative from there down, "
        "the percentages and the error of the test are left blank."))
        << r.messages.join(u'\n').toStdString();
    EXPECT_LE(r.messages.size(), 5);
}

// A weight or box that is blank, not a number or a weight no sample can have is named and never read as 0: the row's
// retained weight, the cumulative from that row down and every percentage (the total needs every weight) stay blank;
// the rest is worked.
// The sheet of "unwashed, 500 g" above: retained 50, 250, 199, cumulative 50, 300, 499.
TEST(SieveCalculation, MissingInputsLeaveBlanks)
{
    enum { N4 = 4, N40 = 7, N200 = 11, Pan = 12 };
    using Cols = std::vector<const char *>;
    const Cols none{"", "", "", ""};
    struct Case {
        const char *name;
        gv::SieveSample sample;
        std::vector<Row> rows;
        const char *error;
        std::vector<Cols> expected; // columns 4 to 7 of rows 1..
        const char *named;          // a line of the message
    } cases[] = {
        {"sieve + soil beyond range",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "450", "1E309"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "", ""}, none, {"199.00", "", "", ""}},
         "Weight Seive + Soil (g), row 2 (#40) \"1E309\" is not a number."},
        {"sieve weight read only in part",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "1,5", "630"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "", ""}, none, {"199.00", "", "", ""}},
         "Weight Seive (g), row 2 (#40) \"1,5\" is not a number."},
        {"blank sieve weight in the first row",
         {false, "500", "", ""},
         {{N4, "", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}},
         "",
         {none, {"250.00", "", "", ""}, {"199.00", "", "", ""}},
         "Weight Seive (g), row 1 (#4) is blank."},
        {"blank Pan",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", " "}},
         "",
         {{"50.00", "50.00", "", ""}, {"250.00", "300.00", "", ""}, none},
         "Weight Seive + Soil (g), row 3 (Pan) is blank."},
        // A row without a sieve still counts in the total: its one weight missing leaves the total unknown.
        {"half a row without a sieve",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}, {-1, "100", ""}},
         "",
         {{"50.00", "50.00", "", ""}, {"250.00", "300.00", "", ""}, {"199.00", "499.00", "", ""}},
         "Weight Seive + Soil (g), row 4 is blank."},
        // The weights are whole: the cumulative percent is worked, the passing (of the original) is not.
        {"original weight read only in part",
         {false, "1,5", "", ""},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "10.02", ""}, {"250.00", "300.00", "60.12", ""}, {"199.00", "499.00", "100.00", ""}},
         "\"Dry Wt. of Original Sample, (g)\" \"1,5\" is not a number: the error of the test and the percent "
         "passing are left blank."},
        // Prewashed without a washing loss: the error (399 - 400) / 400 stands, the Pan and the percentages do not.
        {"prewashed, no washing loss",
         {true, "500", "400", ""},
         {{N4, "400", "450"}, {N200, "380", "727"}, {Pan, "300", "302"}},
         "-0.25%",
         {{"50.00", "50.00", "", ""}, {"347.00", "397.00", "", ""}, none},
         "\"Wt. of Washing Loss, (g)\" is blank: the Pan's results and the percentages are left blank."},
        {"sieve weight below 0",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "-380", "630"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "", ""}, none, {"199.00", "", "", ""}},
         "Weight Seive (g), row 2 (#40) is -380: it must be 0 or more."},
        // 0 is what a tared balance shows, but not under a sieve that weighed 380.
        {"sieve + soil of 0 under a sieve of 380",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "380", "0"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "", ""}, none, {"199.00", "", "", ""}},
         "Row 2 (#40): Weight Seive (g) (380) must not be above Weight Seive + Soil (g) (0)."},
        {"sieve heavier than the sieve with its soil",
         {false, "500", "", ""},
         {{N4, "400", "450"}, {N40, "650", "630"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "", ""}, none, {"199.00", "", "", ""}},
         "Row 2 (#40): Weight Seive (g) (650) must not be above Weight Seive + Soil (g) (630)."},
        {"original weight below 0",
         {false, "-500", "", ""},
         {{N4, "400", "450"}, {N40, "380", "630"}, {Pan, "300", "499"}},
         "",
         {{"50.00", "50.00", "10.02", ""}, {"250.00", "300.00", "60.12", ""}, {"199.00", "499.00", "100.00", ""}},
         "\"Dry Wt. of Original Sample, (g)\" is -500 and must be above 0: the error of the test and the percent "
         "passing are left blank."},
        {"washing loss below 0",
         {true, "500", "400", "-100"},
         {{N4, "400", "450"}, {N200, "380", "727"}, {Pan, "300", "302"}},
         "-0.25%",
         {{"50.00", "50.00", "", ""}, {"347.00", "397.00", "", ""}, none},
         "\"Wt. of Washing Loss, (g)\" is -100 and must be 0 or more: the Pan's results and the percentages are left "
         "blank."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextTable grid = sieveGrid(c.rows);
        // Results of an earlier run stand in every computed cell: none may stay.
        for (int r = 1; r <= 3; ++r)
            for (int k = gv::SieveRetained; k <= gv::SievePassing; ++k)
                grid.setCell(r, k, QStringLiteral("9.99"));
        const gv::SieveCalcResult result = gv::CalculateSieve(grid, c.sample);
        EXPECT_EQ(result.error, c.error);
        for (int r = 0; r < int(c.expected.size()); ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(grid.cell(r + 1, 4 + k), c.expected[r][k]) << "row " << r + 1 << " col " << 4 + k;
        EXPECT_TRUE(result.messages.contains(QString::fromLatin1(c.named)))
            << result.messages.join(u'\n').toStdString();
        // The rows left blank are named, in the line that says why every sieve's percentages are blank or in a line
        // of their own.
        EXPECT_TRUE(result.messages.contains("Results left blank in rows 1-3.") ||
                    result.messages.join(u'\n').contains("percentages of rows 1-3 are left blank."))
            << result.messages.join(u'\n').toStdString();
    }
}

// A sample that weighs more after washing than before: the error (of the one) and the percent passing (of the other)
// are left blank; the retained weights and the cumulative percent of "prewashed, 100 g lost" stand, and the Pan,
// holding the washing loss, still passes nothing.
TEST(SieveCalculation, WashedWeightAboveTheWeightBeforeWashingIsNamed)
{
    TextTable grid = sieveGrid({{11, "380", "727"}, {12, "300", "302"}});
    const gv::SieveCalcResult result = gv::CalculateSieve(grid, {true, "400", "500", "100"});
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.messages.contains("\"Dry Wt. after Prewashing  , (g)\" (500) must not be above \"Dry Wt. of "
                                         "Original Sample, (g)\" (400): the error of the test and the percent passing "
                                         "are left blank."))
        << result.messages.join(u'\n').toStdString();
    // Retained 347 and 2 + 100; total 449; cumulative percent 347 / 449 = 77.28 %.
    const std::vector<std::vector<const char *>> expected{{"347.00", "347.00", "77.28", ""},
                                                          {"102.00", "449.00", "100.00", "0.00"}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(grid.cell(r + 1, 4 + k), expected[r][k]) << "row " << r + 1 << " col " << 4 + k;

    // The loss as the form works it, 400 - 500 = -100, is that same fault: one line says it, with what it leaves
    // blank (the Pan and every percentage), and no line of the loss or of blank rows follows.
    TextTable worked = sieveGrid({{11, "380", "727"}, {12, "300", "302"}});
    const gv::SieveCalcResult one = gv::CalculateSieve(worked, {true, "400", "500", gv::washingLoss("400", "500")});
    EXPECT_EQ(one.messages,
              QStringList{"\"Dry Wt. after Prewashing  , (g)\" (500) must not be above \"Dry Wt. of "
                          "Original Sample, (g)\" (400): the error of the test, the Pan's results and the "
                          "percentages of rows 1-2 are left blank."});
    const std::vector<std::vector<const char *>> blanks{{"347.00", "347.00", "", ""}, {"", "", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(worked.cell(r + 1, 4 + k), blanks[r][k]) << "row " << r + 1 << " col " << 4 + k;
}

TEST(SieveCalculation, ListPicksAndWashingLoss)
{
    TextTable grid(gv::kSieveGridRows, gv::kSieveGridCols);
    EXPECT_EQ(gv::sieveListItem(4), QString(10, ' ') + "#4      ");
    ASSERT_TRUE(gv::writeSieveChoice(grid, 1, gv::SieveSizeTable().at(4).listText));
    EXPECT_EQ(grid.cell(1, 0), "     #4");
    EXPECT_EQ(grid.cell(1, 1), "4.75");
    gv::writeSieveChoice(grid, 2, gv::SieveSizeTable().at(0).listText);
    EXPECT_EQ(grid.cell(2, 0), "     1     in");
    EXPECT_EQ(grid.cell(2, 1), "25");
    gv::writeSieveChoice(grid, 1, gv::SieveSizeTable().at(12).listText); // the Pan keeps the old opening
    EXPECT_EQ(grid.cell(1, 0), "     Pan");
    EXPECT_EQ(grid.cell(1, 1), "4.75");
    EXPECT_FALSE(gv::writeSieveChoice(grid, 11, "#4"));
    EXPECT_EQ(gv::washingLoss("1000", "850.5"), "149.5");
    // A difference is exact to the places of its weighings, and never wider than its column keeps.
    EXPECT_EQ(gv::washingLoss("1000.123", "999.987"), "0.136");
    EXPECT_EQ(gv::washingLoss("1000.5", "999.3"), "1.2");
    EXPECT_EQ(gv::washingLoss("850.25", "850.25"), "0");
    EXPECT_EQ(gv::washingLoss("0.12345678", "0.98765432"), "-0.8641975");
    EXPECT_EQ(gv::washingLoss("1.5E-3", "0"), "0.0015");
    EXPECT_EQ(gv::washingLoss("", "850.5"), "");
    EXPECT_EQ(gv::washingLoss("1000", "850,5"), "");
    EXPECT_EQ(gv::sieveNominalSize("  3/8 in "), 9.51);
    EXPECT_FALSE(gv::sieveNominalSize("1 in").has_value());
    EXPECT_FALSE(gv::sieveNominalSize("Pan").has_value());
}

// A grid whose rows carry the given openings and percents passing.
TextTable pointsGrid(const std::vector<std::pair<const char *, const char *>> &points)
{
    TextTable grid(gv::kSieveGridRows, gv::kSieveGridCols);
    for (int i = 0; i < int(points.size()); ++i) {
        grid.setCell(i + 1, 0, QStringLiteral("     #4"));
        grid.setCell(i + 1, 1, QString::fromLatin1(points[i].first));
        grid.setCell(i + 1, 7, QString::fromLatin1(points[i].second));
    }
    return grid;
}

std::vector<QString> column(const TextTable &t, int c)
{
    std::vector<QString> out;
    for (int r = 1; r < t.rows(); ++r)
        out.push_back(t.cell(r, c));
    return out;
}

// D-values read on the straight segment of the log size axis between the two sieves whose percents passing bracket
// the limit: D = D1 (D2 / D1)^((P1 - P) / (P1 - P2)), worked by hand; Cu and Cc from the three-decimal texts.
TEST(SieveGrading, LogLinearDValues)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> points;
        const char *d60, *d30, *d10, *cu, *cc;
    } cases[] = {
        // D60 = 4 * 0.5^(30/40) = 2.3784; D30 = 2 * 0.5^(20/45) = 1.4697; D10 = 2 * 0.5^(40/45) = 1.0801;
        // Cu = 2.378 / 1.080 = 2.20; Cc = 1.470^2 / (1.080 * 2.378) = 0.84.
        {"three points", {{"4", "90"}, {"2", "50"}, {"1", "5"}}, "2.378", "1.470", "1.080", " Cu = 2.20", " Cc = 0.84"},
        // Textbook sheet (#4 to #200): D60 = 0.425 * (0.15 / 0.425)^(9.6 / 26) = 0.2893, where the spline read
        // 0.235; D30 = 0.15 * 0.5^(13.6 / 24) = 0.1013; 19.6 % passes the finest sieve, so no D10, Cu or Cc.
        {"textbook, no D10",
         {{"4.75", "97.60"}, {"2.00", "89.60"}, {"0.425", "69.60"}, {"0.15", "43.60"}, {"0.075", "19.60"}},
         "0.289",
         "0.101",
         "",
         "",
         ""},
        // Widely spaced sieves: D60 = 2 * 0.2125^(20/35) = 0.8254; D30 = 0.425 * (0.075 / 0.425)^(15/40) = 0.2218;
        // D10 = 0.425 * (0.075 / 0.425)^(35/40) = 0.0932; Cu = 0.825 / 0.093 = 8.87 (well graded, "Cu > 6"; the
        // spline gave 5.04); Cc = 0.222^2 / (0.093 * 0.825) = 0.64.
        {"Cu across 6",
         {{"4.75", "100"}, {"2.00", "80"}, {"0.425", "45"}, {"0.075", "5"}},
         "0.825",
         "0.222",
         "0.093",
         " Cu = 8.87",
         " Cc = 0.64"},
        // Limits met on sieves: D60 = 0.85 and D10 = 0.075 (the finest, exactly 10 %); D30 = sqrt(0.25 * 0.15) =
        // 0.1936, halfway between 40 and 20 %; Cu = 0.850 / 0.075 = 11.33; Cc = 0.194^2 / (0.075 * 0.850) = 0.59.
        {"limits on sieves",
         {{"9.51", "100"},
          {"4.75", "90"},
          {"2.00", "75"},
          {"0.85", "60"},
          {"0.425", "50"},
          {"0.25", "40"},
          {"0.15", "20"},
          {"0.075", "10"}},
         "0.850",
         "0.194",
         "0.075",
         " Cu = 11.33",
         " Cc = 0.59"},
        // Every sieve passes less than 60 %: D60 stays blank, and with it Cu and Cc. D30 = 2 * 0.2125^(25/30) =
        // 0.5502; D10 = 0.425 * (0.075 / 0.425)^(15/20) = 0.1157.
        {"no D60", {{"2.00", "55"}, {"0.425", "25"}, {"0.075", "5"}}, "", "0.550", "0.116", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *interval : {"0.005", "0.5"}) {
            const gv::SieveGrading g = gv::PlotSieveGrading(pointsGrid(c.points), QString::fromLatin1(interval));
            EXPECT_TRUE(g.curve);
            EXPECT_EQ(g.d60, c.d60);
            EXPECT_EQ(g.d30, c.d30);
            EXPECT_EQ(g.d10, c.d10);
            EXPECT_EQ(g.cu, c.cu);
            EXPECT_EQ(g.cc, c.cc);
            // A D-value the sieves do not bracket is named in the message.
            EXPECT_EQ(g.messages.isEmpty(), QString::fromLatin1(c.cu) != "") << g.messages.join(u'\n').toStdString();
        }
    }
}

// The samples of the smooth curve: a monotone cubic on (log10 size, passing) through the points.
TEST(SieveGrading, SmoothCurveSamples)
{
    // (4, 90), (2, 50), (1, 5) are one log step apart (h = log10 2): secants 40 / h and 45 / h, so h times the
    // slopes is 40 at 4 mm, 42.5 at 2 mm and 45 at 1 mm. At 3 mm, t = log2(1.5) = 0.58496 from 2 mm, the cubic
    // Hermite gives 0.37378 * 50 + 0.10076 * 42.5 + 0.62622 * 90 - 0.14202 * 40 = 73.6504; at 1.5 mm, t = 0.58496
    // from 1 mm: 0.37378 * 5 + 0.10076 * 45 + 0.62622 * 50 - 0.14202 * 42.5 = 31.6784.
    const gv::SieveGrading g = gv::PlotSieveGrading(pointsGrid({{"4", "90"}, {"2", "50"}, {"1", "5"}}), "0.5");
    EXPECT_EQ(column(g.samples, 0),
              (std::vector<QString>{"4.000", "3.500", "3.000", "2.500", "2.000", "1.500", "1.000"}));
    const std::vector<QString> y = column(g.samples, 1);
    EXPECT_EQ(y[0], "90.0000000");
    EXPECT_NEAR(gv::Val(y[2]), 73.6504, 1e-4);
    EXPECT_EQ(y[4], "50.0000000");
    EXPECT_NEAR(gv::Val(y[5]), 31.6784, 1e-4);
    EXPECT_EQ(y[6], "5.0000000");

    // Widely spaced sieves, where the natural spline rose to 106 % and climbed back up between #10 and #40: every
    // sample at the default interval stays within 9.6 and 97.6 % and never rises as the size falls.
    const gv::SieveGrading wide = gv::PlotSieveGrading(
        pointsGrid({{"4.75", "97.60"}, {"2.00", "89.60"}, {"0.425", "69.60"}, {"0.15", "43.60"}, {"0.075", "9.60"}}),
        "0.005");
    ASSERT_GT(wide.samples.rows(), 900);
    EXPECT_EQ(wide.samples.cell(1, 1), "97.6000000");
    double last = 100;
    for (int r = 1; r < wide.samples.rows(); ++r) {
        const double p = gv::Val(wide.samples.cell(r, 1));
        EXPECT_GE(p, 9.6) << "row " << r;
        EXPECT_LE(p, last) << "row " << r << " at " << wide.samples.cell(r, 0).toStdString();
        last = p;
    }
    EXPECT_EQ(wide.samples.cell(wide.samples.rows() - 1, 0), "0.075");
    EXPECT_NEAR(last, 9.6, 1e-6);
}

// Percents passing left blank by Calculate: nothing is drawn, and the message says which are missing and why.
TEST(SieveGrading, MissingPercentPassingSaysWhy)
{
    const struct {
        const char *name;
        std::optional<gv::SieveSample> sample;
        const char *why;
    } cases[] = {
        {"original blank", gv::SieveSample{false, "", "", ""},
         "\"Dry Wt. of Original Sample, (g)\" is blank, and the percent passing is taken of it"},
        {"original 0", gv::SieveSample{false, "0", "", ""},
         "\"Dry Wt. of Original Sample, (g)\" is 0, and the percent passing is taken of it"},
        {"original not a number", gv::SieveSample{false, "5OO", "", ""},
         "\"Dry Wt. of Original Sample, (g)\" \"5OO\" is not a number"},
        {"no sample", std::nullopt, "press \"Calculate\" with every weight typed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const gv::SieveGrading g =
            gv::PlotSieveGrading(pointsGrid({{"4.75", ""}, {"2.00", ""}, {"0.425", ""}}), "0.005", c.sample);
        EXPECT_TRUE(g.noPassing);
        EXPECT_FALSE(g.curve);
        EXPECT_TRUE(g.d60.isEmpty() && g.cu.isEmpty());
        ASSERT_EQ(g.messages.size(), 1);
        EXPECT_TRUE(g.messages[0].startsWith("The percent passing of rows 1-3 is missing: "))
            << g.messages[0].toStdString();
        EXPECT_TRUE(g.messages[0].contains(QString::fromLatin1(c.why))) << g.messages[0].toStdString();
    }
    // Every weight typed and the grid as Calculate leaves it: what Calculate says is said, not to press it.
    TextTable grid = sieveGrid({{4, "400", "410"}, {5, "380", "1E39"}, {7, "360", "460"}, {12, "300", "348"}});
    const gv::SieveSample sample{false, "500", "", ""};
    const QStringList said = gv::CalculateSieve(grid, sample).messages;
    ASSERT_FALSE(said.isEmpty());
    const gv::SieveGrading g = gv::PlotSieveGrading(grid, "0.005", sample);
    EXPECT_EQ(g.messages, said + QStringList{"Without the percent passing of rows 1-3, no curve is drawn and D60, "
                                             "D30, D10, Cu and Cc are left blank."});
    // Other points that carry no curve still draw their markers: they are not a missing percent passing.
    EXPECT_FALSE(gv::PlotSieveGrading(pointsGrid({{"4", "90"}, {"2", "50"}}), "0.005").noPassing);
}

// A percent passing above 100 % is named once with the input that gave it and left blank, and Plot Graph works no
// curve, D-value or coefficient out without it. The fixture's sieves retain 20, 80, 150, 170, 140, 120, 90, 120 and
// 86 g (976 g) of 1000 g. By hand:
//   #4 with soil 63020 in place of 630.2 retains 62539.8 g, 63365.8 g in all: 1 in passes (63365.8 - 20) / 10 =
//   6334.58 % and 1/2 in (63365.8 - 100) / 10 = 6326.58 %; the other sieves' 826 g fit in the sample;
//   a sample of 1E-300 g: rows 1-8 pass up to (976 - 20) / 1E-300 x 100 = 9.56E+304 %, the error 9.76E+304 %.
TEST(SieveCalculation, PercentPassingAboveAHundredIsNamedWithItsCause)
{
    const struct {
        const char *what, *withSoil, *original;
        const char *washed; // a prewashed sample's weight after washing, its loss the original less it
        QStringList said;
        QList<int> blankPassing;
        const char *thirdPassing;
    } cases[] = {
        // #4 with soil 6302 retains 5821.8 g: the total is 976 - 150 + 5821.8 = 6647.8 g, so 1 in passes
        // (6647.8 - 20) / 10 = 662.78 % and 3/4 in (6647.8 - 100) / 10 = 654.78 %.
        {"#4 with soil x 10",
         "6302",
         "1000",
         nullptr,
         {"Row 3 (#4) retains 5821.8 g (\"Weight Seive + Soil (g)\" 6302 less \"Weight Seive (g)\" 480.2), more "
          "than \"Dry Wt. of Original Sample, (g)\" 1000: the percent passing of rows 1-2, 662.78 % and 654.78 %, "
          "is left blank."},
         {1, 2},
         "72.60"},
        {"sample of 1E-300 g",
         "630.2",
         "1E-300",
         nullptr,
         {"The sieves retain 976 g in all, more than \"Dry Wt. of Original Sample, (g)\" 1E-300: the percent passing "
          "of rows 1-8, up to 9.56E+304 %, is left blank.",
          "Too wide to be saved and left blank: % Error (9.76E+304 %)."},
         {1, 2, 3, 4, 5, 6, 7, 8},
         ""},
        // #4 weighed 700.2 for 630.2 retains 220 g, itself within the sample: the sieves' 1046 g in all exceed it,
        // so row 1 passes (1046 - 20) / 10 = 102.60 %.
        {"#4 retaining 220 g for 150 g",
         "700.2",
         "1000",
         nullptr,
         {"The sieves retain 1046 g in all, more than \"Dry Wt. of Original Sample, (g)\" 1000: the percent passing "
          "of row 1, 102.60 %, is left blank."},
         {1},
         "72.60"},
        // Prewashed, 100 g typed after washing for some 976: the loss of 1000 - 100 = 900 g goes to the Pan, the
        // total is 976 + 900 = 1876 g, and 1 in passes (1876 - 20) / 10 = 185.60 % down to #40 (1876 - 770) / 10 =
        // 110.60 %; no sieve alone holds more than the sample, and the sieves cannot retain more than was washed.
        {"washed weight 100 for 976 on the sieves",
         "630.2",
         "1000",
         "100",
         {"The sieves retain 976 g, more than \"Dry Wt. after Prewashing  , (g)\" 100: the percent passing of rows "
          "1-7, up to 185.60 %, is left blank."},
         {1, 2, 3, 4, 5, 6, 7},
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TextTable grid = sieveGrid({{0, "520.5", "540.5"},
                                    {2, "505.0", "585.0"},
                                    {4, "480.2", c.withSoil},
                                    {5, "470.0", "640.0"},
                                    {6, "455.5", "595.5"},
                                    {7, "440.0", "560.0"},
                                    {9, "430.0", "520.0"},
                                    {11, "420.0", "540.0"},
                                    {12, "400.0", "486.0"}});
        const gv::SieveSample sample{c.washed != nullptr, c.original, c.washed ? c.washed : "",
                                     c.washed ? gv::washingLoss(c.original, c.washed) : ""};
        const gv::SieveCalcResult r = gv::CalculateSieve(grid, sample);
        EXPECT_EQ(r.messages, c.said) << r.messages.join(u'\n').toStdString();
        for (int row : c.blankPassing)
            EXPECT_EQ(grid.cell(row, gv::SievePassing), "") << row;
        if (*c.thirdPassing) {
            EXPECT_EQ(grid.cell(3, gv::SievePassing), c.thirdPassing);
        }
        EXPECT_EQ(grid.cell(9, gv::SievePassing), "0.00");
        // Plot Graph says the same line once more (a box that follows Calculate's shows it once) and leaves the
        // grading blank.
        const gv::SieveGrading g = gv::PlotSieveGrading(grid, "0.005", sample);
        EXPECT_FALSE(g.curve);
        EXPECT_TRUE(g.d60.isEmpty() && g.d30.isEmpty() && g.d10.isEmpty() && g.cu.isEmpty() && g.cc.isEmpty());
        ASSERT_FALSE(g.messages.isEmpty());
        EXPECT_EQ(g.messages.constFirst(), c.said.constFirst());
        EXPECT_TRUE(g.messages.constLast().startsWith(c.blankPassing.size() == 1
                                                          ? "Without the percent passing of row 1,"
                                                          : "Without the percent passing of rows 1-"))
            << g.messages.constLast().toStdString();
    }
    // A percent passing above 100 % in a grid (a sheet saved before) carries no curve either.
    const gv::SieveGrading old =
        gv::PlotSieveGrading(pointsGrid({{"25", "6334.58"}, {"12.5", "6326.58"}, {"4.75", "72.60"}}), "0.005");
    EXPECT_FALSE(old.curve);
    EXPECT_TRUE(old.d60.isEmpty());
    EXPECT_EQ(old.messages, QStringList{"The percent passing of rows 1-2 is outside 0-100 % (6334.58 %, 6326.58 %). No "
                                        "curve is drawn and D60, D30, D10, Cu and Cc are left blank."});
}

TEST(SieveGrading, StepsAtTheDefaultInterval)
{
    const gv::SieveGrading g = gv::PlotSieveGrading(
        pointsGrid({{"25", "100"}, {"19", "95"}, {"9.51", "80"}, {"4.75", "60"}, {"2.00", "40"}}), "0.005");
    const std::vector<QString> x = column(g.samples, 0);
    // 1200 steps from 25 to 19.005, then 19.000 as the first interval's extra row.
    ASSERT_GT(x.size(), 1201u);
    EXPECT_EQ(x[0], "25.000");
    EXPECT_EQ(x[1], "24.995");
    EXPECT_EQ(x[1199], "19.005");
    EXPECT_EQ(x[1200], "19.000");
    // From 9.51 to 4.75 the quotient is just under 952: 951 steps end on 4.755, and the next interval starts
    // from the exact 4.75 with 4.745.
    const auto at = std::find(x.begin(), x.end(), QString("4.755"));
    ASSERT_NE(at, x.end());
    EXPECT_EQ(*(at + 1), "4.745");
    EXPECT_EQ(std::count(x.begin(), x.end(), QString("4.750")), 0);
    const auto from = std::find(x.begin(), x.end(), QString("9.505"));
    EXPECT_EQ(at - from + 1, 951);
}

// A pair of sieves far apart (2500 mm typed for 25 mm over 19 mm: 496 200 steps of 0.005) is sampled evenly on the
// log size axis, 1000 times a decade: log10(2500 / 19) = 2.1192 decades in 2120 steps of 10^-0.0009996 = 0.9977009,
// 2500.000 then 2494.252; the next pair is walked at the interval again from 19.000.
TEST(SieveGrading, SizesFarApartAreSampledEvenlyOnTheLogAxis)
{
    const gv::SieveGrading g =
        gv::PlotSieveGrading(pointsGrid({{"2500", "95"}, {"19", "85"}, {"12.5", "70"}, {"9.51", "62"}}), "0.005");
    ASSERT_TRUE(g.curve);
    const std::vector<QString> x = column(g.samples, 0);
    EXPECT_EQ(x[0], "2500.000");
    EXPECT_EQ(x[1], "2494.252");
    EXPECT_EQ(x[2120], "19.000");
    EXPECT_EQ(x[2121], "18.995");
    EXPECT_EQ(x.size(), 2121u + 1300 + 598);
    for (size_t i = 1; i < x.size(); ++i)
        EXPECT_LT(gv::Val(x[i]), gv::Val(x[i - 1])) << i;
}

TEST(SieveGrading, PointsThatCannotCarryACurve)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> points;
        const char *interval;
    } cases[] = {
        {"two points", {{"4", "90"}, {"2", "50"}}, "0.005"},
        {"a sieve twice", {{"4.75", "90"}, {"4.75", "80"}, {"2", "50"}}, "0.005"},
        {"out of order", {{"2", "50"}, {"4.75", "90"}, {"0.075", "5"}}, "0.005"},
        {"blank interval", {{"4", "90"}, {"2", "50"}, {"1", "5"}}, ""},
        {"a blank percent passing", {{"4", "90"}, {"2", ""}, {"1", "5"}}, "0.005"},
        {"negative interval", {{"4", "90"}, {"2", "50"}, {"1", "5"}}, "-0.5"},
        {"an opening below 0", {{"4", "90"}, {"2", "50"}, {"-1", "5"}}, "0.005"},
    };
    for (const Case &c : cases) {
        const gv::SieveGrading g = gv::PlotSieveGrading(pointsGrid(c.points), QString::fromLatin1(c.interval));
        EXPECT_FALSE(g.curve) << c.name;
        EXPECT_EQ(g.samples.rows(), 2) << c.name;
        EXPECT_EQ(g.samples.cell(1, 0), "") << c.name;
        EXPECT_TRUE(g.d60.isEmpty() && g.d30.isEmpty() && g.d10.isEmpty()) << c.name;
        EXPECT_TRUE(g.cu.isEmpty() && g.cc.isEmpty()) << c.name;
        EXPECT_EQ(g.messages.size(), 1) << c.name;
    }
}

// A curve from 19 mm at 60 % to 0.106 mm at 59 % gives D60 19.000 and, log-linear to 0.075 mm at 0 %, D30 0.089 and
// D10 0.080: Cc = 0.089^2 / (0.080 x 19) = 0.0052, a curvature no grading gives. It is named with its D-values and
// left blank; Cu = 19 / 0.08 = 237.50 stands.
TEST(SieveGrading, ACoefficientBeyondItsBoundsIsNamedAndLeftBlank)
{
    const gv::SieveGrading g =
        gv::PlotSieveGrading(pointsGrid({{"25", "100"}, {"19", "60"}, {"0.106", "59"}, {"0.075", "0"}}), "0.005");
    ASSERT_TRUE(g.curve);
    EXPECT_EQ(g.d60, "19.000");
    EXPECT_EQ(g.d30, "0.089");
    EXPECT_EQ(g.d10, "0.080");
    EXPECT_EQ(g.cu, " Cu = 237.50");
    EXPECT_EQ(g.cc, "");
    EXPECT_EQ(g.messages, QStringList{"Cc 0.0052, beyond a coefficient of curvature of 0.01 to 100 (D60 19.000, D30 "
                                      "0.089, D10 0.080 mm): left blank."});
}

TEST(SieveGrading, CoefficientsFromTheDValueTexts)
{
    const gv::SieveCoefficients k = gv::sieveCoefficients("0.600", "0.300", "0.100");
    ASSERT_TRUE(k.cu && k.cc);
    EXPECT_EQ(gv::Format(*k.cu, u"#0.00"), "6.00");
    EXPECT_EQ(gv::Format(*k.cc, u"#0.00"), "1.50");
    EXPECT_FALSE(gv::sieveCoefficients("", "0.300", "0.100").cu); // no D60: neither, not 0.00
    EXPECT_FALSE(gv::sieveCoefficients("0.600", "0.300", "").cc);
    EXPECT_FALSE(gv::sieveCoefficients("0.600", "0.300", "0").cu);
}

} // namespace
