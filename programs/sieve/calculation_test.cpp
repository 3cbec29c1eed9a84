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
    gv::CalculateSieve(grid, {false, "110", "", ""});
    EXPECT_EQ(grid.cell(3, 5), "100.00");
    EXPECT_EQ(grid.cell(3, 6), "90.91"); // 100 / 110
    EXPECT_EQ(grid.cell(4, 7), "keep");
    EXPECT_EQ(grid.cell(2, 4), "");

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
    EXPECT_EQ(noWt.cell(1, 7), "0.00");
    EXPECT_EQ(r2.error, "-100.00%");
    EXPECT_FALSE(r2.messages.isEmpty());

    // A weight typed a thousand times too large: what the columns cannot store stays blank, with a message.
    TextTable wide = sieveGrid({{4, "400", "45000000"}, {12, "300", "310"}});
    const gv::SieveCalcResult r3 = gv::CalculateSieve(wide, {false, "500", "", ""});
    EXPECT_EQ(wide.cell(1, 4), ""); // 44999600.00
    EXPECT_EQ(wide.cell(1, 6), "100.00");
    EXPECT_EQ(r3.error, "");        // 9001922.00%
    EXPECT_EQ(r3.messages.size(), 1);
}

// A weight or box that is blank or not a number is named and never read as 0: the row's retained weight, the
// cumulative from that row down and every percentage (the total needs every weight) stay blank; the rest is worked.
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
        EXPECT_TRUE(result.messages.contains("Results left blank in row 1 (#4), row 2 (" +
                                             gv::SieveSizeTable().at(c.rows[1].item).designation + "), row 3 (Pan)."))
            << result.messages.join(u'\n').toStdString();
    }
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

TEST(SieveGrading, WorkedCurves)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> points;
        const char *interval;
        const char *d60, *d30, *d10, *cu, *cc;
    } cases[] = {
        // Second derivatives 0, -25, 0 by hand; samples 90, 83.90625, 76.25, 65.46875, 50, 29.0625, 5.
        {"three points", {{"4", "90"}, {"2", "50"}, {"1", "5"}}, "0.5", "2.500", "2.000", "1.500", " Cu = 1.67",
         " Cc = 1.07"},
        // The last sample is exactly 10: it does not stop the search, so D10 and the coefficients stay blank.
        // Here the middle second derivative is -20, so S(2.5) = 64.375 and S(1.5) = 31.25.
        {"D10 of exactly 10", {{"4", "90"}, {"2", "50"}, {"1", "10"}}, "0.5", "2.500", "1.500", "", "", ""},
    };
    for (const Case &c : cases) {
        const gv::SieveGrading g = gv::PlotSieveGrading(pointsGrid(c.points), QString::fromLatin1(c.interval));
        EXPECT_TRUE(g.curve) << c.name;
        EXPECT_EQ(g.d60, c.d60) << c.name;
        EXPECT_EQ(g.d30, c.d30) << c.name;
        EXPECT_EQ(g.d10, c.d10) << c.name;
        EXPECT_EQ(g.cu, c.cu) << c.name;
        EXPECT_EQ(g.cc, c.cc) << c.name;
        EXPECT_EQ(g.messages.isEmpty(), QString::fromLatin1(c.d10) != "") << c.name;
    }
    const gv::SieveGrading g = gv::PlotSieveGrading(pointsGrid({{"4", "90"}, {"2", "50"}, {"1", "5"}}), "0.5");
    EXPECT_EQ(column(g.samples, 0), (std::vector<QString>{"4.000", "3.500", "3.000", "2.500", "2.000", "1.500",
                                                          "1.000"}));
    EXPECT_EQ(column(g.samples, 1), (std::vector<QString>{"90.0000000", "83.9062500", "76.2500000", "65.4687500",
                                                          "50.0000000", "29.0625000", "5.0000000"}));
    EXPECT_EQ(g.points.rows(), 4);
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
