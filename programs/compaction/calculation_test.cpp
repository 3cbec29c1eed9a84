#include "programs/compaction/calculation.h"

#include "platform/pacetesting.h"
#include "platform/textnum.h"
#include "tools/spline.h"

#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace gv {
namespace {

TextTable waterGrid()
{
    return TextTable(kWaterGridRows, kWaterGridCols);
}
TextTable densityGrid()
{
    return TextTable(kDensityGridRows, kDensityGridCols);
}

void setCan(TextTable &water, int c, const char *wet, const char *dry, const char *can)
{
    water.setCell(kCanWetRow, c, QString::fromLatin1(wet));
    water.setCell(kCanDryRow, c, QString::fromLatin1(dry));
    water.setCell(kCanTareRow, c, QString::fromLatin1(can));
}

QStringList column(const TextTable &t, int col, int from, int to)
{
    QStringList cells;
    for (int r = from; r <= to; ++r)
        cells << t.cell(r, col);
    return cells;
}

// The cans and the point of the hand-worked example, and each can's weights of water and dry soil and water content.
TEST(CompactionWaterContent, WorkedCansGiveTheirRoundedResults)
{
    const struct {
        const char *wet, *dry, *can;
        QStringList results;
    } cases[] = {
        {"125.40", "110.20", "20.00", {"15.20", "90.20", "16.85"}},
        {"131.64", "115.30", "21.45", {"16.34", "93.85", "17.41"}},
        // Equal wet and dry weights: no water, a water content of 0.
        {"20.00", "20.00", "10.00", {"0.00", "10.00", "0.00"}},
    };
    for (const auto &c : cases) {
        TextTable water = waterGrid();
        setCan(water, 1, c.wet, c.dry, c.can);
        EXPECT_TRUE(CalculateWaterContent(water).ok()) << c.wet;
        EXPECT_EQ(column(water, 1, kCanWaterRow, kCanWaterContentRow), c.results) << c.wet;
    }
}

// An unused can is blank without a word; the blank weight of an incomplete one is named, and so are the results it
// leaves blank; one without dry soil is blank and named.
TEST(CompactionWaterContent, IncompleteCansGetBlankResultsAndAreNamed)
{
    TextTable water = waterGrid();
    for (int c = 1; c <= kCans; ++c)
        for (int r = kCanWaterRow; r <= kCanWaterContentRow; ++r)
            water.setCell(r, c, QStringLiteral("9.99")); // stale results of an earlier run
    for (int c = 1; c <= kCans; ++c)
        for (int r = kCanWetRow; r <= kCanTareRow; ++r)
            water.setCell(r, c, QStringLiteral("   "));
    setCan(water, 3, "125.40", "   ", "20.00");   // wet weight without dry weight
    setCan(water, 4, "125.40", "20.00", "20.00"); // no dry soil
    setCan(water, 5, "125.40", "110.20", "20.00");
    const CompactionStatus status = CalculateWaterContent(water);
    ASSERT_EQ(status.messages.size(), 3) << status.messages.join(u'\n').toStdString();
    EXPECT_EQ(status.messages[0], "Wt. of Can + Dry Soil, can 3 (sample 2) is blank.");
    EXPECT_EQ(status.messages[1],
              "Can 3 (sample 2): \"Wt. of Water\", \"Wt. of Dry Soil\" and \"Water Content\" are left blank.");
    EXPECT_TRUE(status.messages[2].startsWith(QStringLiteral("Can 4 (sample 2)")));
    EXPECT_EQ(column(water, 3, kCanWaterRow, kCanWaterContentRow), (QStringList{"", "", ""}));
    EXPECT_EQ(column(water, 4, kCanWaterRow, kCanWaterContentRow), (QStringList{"105.40", "0.00", ""}));
    EXPECT_EQ(column(water, 5, kCanWaterRow, kCanWaterContentRow), (QStringList{"15.20", "90.20", "16.85"}));
    EXPECT_EQ(column(water, 12, kCanWaterRow, kCanWaterContentRow), (QStringList{"", "", ""}));
}

// A blank, unreadable or impossible weight of can 3 is named with its row and can and leaves only what needs it
// blank, named too; the worked can 1 (15.20, 90.20, 16.85) is computed all the same.
TEST(CompactionWaterContent, BadWeightsAreNamedAndLeaveWhatNeedsThemBlank)
{
    const struct {
        const char *name;
        const char *can3[3];     // wet, dry, can of can 3 (sample 2)
        QStringList can3Results; // water, dry soil, water content
        QStringList messages;
    } cases[] = {
        // A weight no can holds or an out-of-order pair: a dry weight above the wet one once gave a water content of
        // -24.25 % and then only the plot's "add a point on the dry side".
        // 110.20 - 20.00 = 90.20 of dry soil stands; water and water content need the wet weight.
        {"dry weight above the wet one",
         {"87.20", "110.20", "20.00"},
         {"", "90.20", ""},
         {"Wt. of Can + Dry Soil, can 3 (sample 2) (110.20) must not be above Wt. of Can + Wet Soil (87.2).",
          "Can 3 (sample 2): \"Wt. of Water\" and \"Water Content\" are left blank."}},
        // A dry weight typed 1e300 is named once, above the wet one: its dry soil, too wide for its column, is left
        // blank with the rest of the can.
        {"dry weight typed 1e300",
         {"125.40", "1e300", "20.00"},
         {"", "", ""},
         {"Wt. of Can + Dry Soil, can 3 (sample 2) (1e300) must not be above Wt. of Can + Wet Soil (125.4).",
          "Can 3 (sample 2): \"Wt. of Water\", \"Wt. of Dry Soil\" and \"Water Content\" are left blank."}},
        // 125.40 - 110.20 = 15.20 of water stands; dry soil and water content need the can.
        {"can above the dry weight",
         {"125.40", "110.20", "120.00"},
         {"15.20", "", ""},
         {"Wt. of Can, can 3 (sample 2) (120.00) must not be above Wt. of Can + Dry Soil (110.2).",
          "Can 3 (sample 2): \"Wt. of Dry Soil\" and \"Water Content\" are left blank."}},
        {"negative can",
         {"125.40", "110.20", "-20"},
         {"15.20", "", ""},
         {"Wt. of Can, can 3 (sample 2) is -20: it must be 0 or more.",
          "Can 3 (sample 2): \"Wt. of Dry Soil\" and \"Water Content\" are left blank."}},
        {"wet weight of 0",
         {"0", "110.20", "20.00"},
         {"", "90.20", ""},
         {"Wt. of Can + Wet Soil, can 3 (sample 2) is 0: it must be above 0.",
          "Can 3 (sample 2): \"Wt. of Water\" and \"Water Content\" are left blank."}},
        // A blank or unreadable weight: "110,20" once read as 110.
        {"dry weight with a comma",
         {"125.40", "110,20", "20.00"},
         {"", "", ""},
         {"Wt. of Can + Dry Soil, can 3 (sample 2) \"110,20\" is not a number.",
          "Can 3 (sample 2): \"Wt. of Water\", \"Wt. of Dry Soil\" and \"Water Content\" are left blank."}},
        // Without its tare the weight of water is still known.
        {"blank can weight",
         {"125.40", "110.20", "  "},
         {"15.20", "", ""},
         {"Wt. of Can, can 3 (sample 2) is blank.",
          "Can 3 (sample 2): \"Wt. of Dry Soil\" and \"Water Content\" are left blank."}},
        {"wet weight beyond range",
         {"1E309", "110.20", "20.00"},
         {"", "90.20", ""},
         {"Wt. of Can + Wet Soil, can 3 (sample 2) \"1E309\" is not a number.",
          "Can 3 (sample 2): \"Wt. of Water\" and \"Water Content\" are left blank."}},
    };
    for (const auto &c : cases) {
        TextTable water = waterGrid();
        setCan(water, 1, "125.40", "110.20", "20.00");
        setCan(water, 3, c.can3[0], c.can3[1], c.can3[2]);
        const CompactionStatus status = CalculateWaterContent(water);
        EXPECT_EQ(status.messages, c.messages) << c.name;
        EXPECT_EQ(column(water, 3, kCanWaterRow, kCanWaterContentRow), c.can3Results) << c.name;
        EXPECT_EQ(column(water, 1, kCanWaterRow, kCanWaterContentRow), (QStringList{"15.20", "90.20", "16.85"}));
    }
}

// A weight no balance of the laboratory gives is named with its value and the weights it comes from: can 1 with
// 12345678 g of wet soil + can over 20.01 g dry holds 12345678 - 20.01 = 12345657.99 g of water, beyond 50000 g.
TEST(CompactionWaterContent, AWeightBeyondAnyBalanceIsNamedWithTheValue)
{
    TextTable water = waterGrid();
    setCan(water, 1, "12345678", "20.01", "20.00");
    EXPECT_EQ(CalculateWaterContent(water).messages,
              QStringList{"Can 1 (sample 1): the weight of water, 12345657.99 g (\"Wt. of Can + Wet Soil\" 12345678 "
                          "less \"Wt. of Can + Dry Soil\" 20.01), lies beyond a weight of 0 to 50000 g: it and the "
                          "water content are left blank."});
    EXPECT_EQ(water.cell(kCanWaterRow, 1), "");
    EXPECT_EQ(water.cell(kCanWaterContentRow, 1), "");
}

// The worked can 1 with its wet weight typed 1254.0 for 125.40: 1143.80 g of water on 90.20 g of dry soil, 1268.07 %,
// which no compacted soil holds. Named with the can's three weights and left blank, so its point takes can 2 alone
// (17.41 %).
TEST(CompactionWaterContent, AWaterContentNoSoilHoldsIsNamedAndLeftOutOfItsPoint)
{
    TextTable water = waterGrid();
    setCan(water, 1, "1254.0", "110.20", "20.00");
    setCan(water, 2, "131.64", "115.30", "21.45");
    EXPECT_EQ(CalculateWaterContent(water).messages,
              QStringList{"Can 1 (sample 1): the water content would be 1268.07 %, beyond a water content of "
                          "compacted soil, 0 to 100 %, from \"Wt. of Can + Wet Soil\" 1254.0, \"Wt. of Can + Dry "
                          "Soil\" 110.20 and \"Wt. "
                          "of Can\" 20.00: it is left blank."});
    EXPECT_EQ(column(water, 1, kCanWaterRow, kCanWaterContentRow), (QStringList{"1143.80", "90.20", ""}));
    TextTable density = densityGrid();
    density.setCell(kPointSoilMoldRow, 1, QStringLiteral("6000"));
    density.setCell(kPointMoldRow, 1, QStringLiteral("4000"));
    CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral("10.16"));
    EXPECT_EQ(density.cell(kPointWaterContentRow, 1), "17.41");
}

// A mold weight above mold + soil, a mold weight or size not above 0 leave the point's results that need them blank,
// named; the worked point 1 (17.13 %, 1910.00 g, 2.02, 1.72) stands where its values are good.
TEST(CompactionDensity, ImpossibleMoldValuesAreNamedAndLeaveWhatNeedsThemBlank)
{
    TextTable water = waterGrid();
    setCan(water, 1, "125.40", "110.20", "20.00");
    setCan(water, 2, "131.64", "115.30", "21.45");
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    const struct {
        const char *name;
        const char *soilMold, *mold, *height, *diameter;
        QStringList point1; // water content, soil in mold, wet and dry density
        QStringList messages;
    } cases[] = {
        {"mold above mold + soil",
         "4120",
         "6030",
         "11.64",
         "10.16",
         {"17.13", "", "", ""},
         {"Point 1: Wt. of Mold (6030) must not be above Wt. of Soil + Mold (4120).",
          "Point 1: \"Wt. of Soil in Mold\", \"Wet Density\" and \"Dry Density\" are left blank."}},
        // A mold weighed on a balance tared with it is 0: its 1910 g of soil give the worked point.
        {"mold of 0 on a tared balance", "1910", "0", "11.64", "10.16", {"17.13", "1910.00", "2.02", "1.72"}, {}},
        {"mold weight below 0",
         "6030",
         "-1",
         "11.64",
         "10.16",
         {"17.13", "", "", ""},
         {"Wt. of Mold, point 1 is -1: it must be 0 or more.",
          "Point 1: \"Wt. of Soil in Mold\", \"Wet Density\" and \"Dry Density\" are left blank."}},
        // A negative height once gave a negative volume and negative densities.
        {"negative height",
         "6030",
         "4120",
         "-11.64",
         "10.16",
         {"17.13", "1910.00", "", ""},
         {"Ht. of Mold (cm) is -11.64: it must be above 0.",
          "Point 1: \"Wet Density\" and \"Dry Density\" are left blank."}},
        // 123456789 - 4120 = 123452669.00 g of soil: more than any balance of the laboratory weighs (50000 g).
        {"soil in the mold beyond a balance",
         "123456789",
         "4120",
         "11.64",
         "10.16",
         {"17.13", "", "", ""},
         {"Point 1: the weight of soil in the mold, 123452669.00 g (\"Wt. of Soil + Mold\" 123456789 less \"Wt. of "
          "Mold\" 4120), lies beyond a weight of 0 to 50000 g: it and its densities are left blank."}},
        {"negative diameter",
         "6030",
         "4120",
         "11.64",
         "-10.16",
         {"17.13", "1910.00", "", ""},
         {"Dia. of Mold (cm) is -10.16: it must be above 0.",
          "Point 1: \"Wet Density\" and \"Dry Density\" are left blank."}},
    };
    for (const auto &c : cases) {
        TextTable density = densityGrid();
        density.setCell(kPointSoilMoldRow, 1, QString::fromLatin1(c.soilMold));
        density.setCell(kPointMoldRow, 1, QString::fromLatin1(c.mold));
        const CompactionStatus status =
            CalculateDensity(water, density, QString::fromLatin1(c.height), QString::fromLatin1(c.diameter));
        EXPECT_EQ(status.messages, c.messages) << c.name;
        EXPECT_EQ(column(density, 1, kPointWaterContentRow, kPointDryDensityRow), c.point1) << c.name;
    }
}

// A wet density above 3.0 g/cm3 is none a soil can have: named once with the input that gave it, left blank with its
// dry density, and so kept out of the curve and its maximum. Three points of 17.13 % water hold 1910, 1980 and
// 1880 g of soil in the 944.07 cm^3 mold (2.02, 2.10 and 1.99 g/cm3). By hand:
//   a diameter of 1.016: V = 1.016^2 x 11.64 x 22 / 7 / 4 = 9.441 cm^3, point 2 1980 / 9.441 = 209.73 g/cm3;
//   a height of 1e-300: V = 10.16^2 x 1e-300 x 22 / 7 / 4 = 8.111E-299 cm^3, point 2 1980 / V = 2.441E+301 g/cm3;
//   point 2 with 610000 g of soil + mold: 605880 g of soil, 605880 / 944.07 = 641.77 g/cm3.
TEST(CompactionDensity, ADensityAboveWhatASoilCanHaveIsNamedWithItsCause)
{
    TextTable water = waterGrid();
    for (int p = 0; p < 3; ++p) {
        setCan(water, 2 * p + 1, "125.40", "110.20", "20.00");
        setCan(water, 2 * p + 2, "131.64", "115.30", "21.45");
    }
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    const struct {
        const char *what, *height, *diameter, *soilMold2;
        QStringList messages;
        QList<int> blank; // points whose wet and dry density are left blank
    } cases[] = {
        {"diameter / 10",
         "11.64",
         "1.016",
         "6100",
         // 1.016^2 x 11.64 x 22 / 7 / 4 = 9.441 cm3, a hundredth of the 4 in mold's.
         {"The mold of \"Dia. of Mold (cm)\" 1.016 and \"Ht. of Mold (cm)\" 11.64 holds 9.441 cm3, not the standard "
          "molds' 944 to 2305 cm3: the wet and dry densities are left blank."},
         {1, 2, 3}},
        {"height 1e-300",
         "1e-300",
         "10.16",
         "6100",
         {"The mold of \"Ht. of Mold (cm)\" 1e-300 and \"Dia. of Mold (cm)\" 10.16 holds 8.111E-299 cm3, not the "
          "standard molds' 944 to 2305 cm3: the wet and dry densities are left blank."},
         {1, 2, 3}},
        {"one weight x 100",
         "11.64",
         "10.16",
         "610000",
         // 610000 - 4120 = 605880 g of soil, more than any balance of the laboratory weighs.
         {"Point 2: the weight of soil in the mold, 605880.00 g (\"Wt. of Soil + Mold\" 610000 less \"Wt. of Mold\" "
          "4120), lies beyond a weight of 0 to 50000 g: it and its densities are left blank."},
         {2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TextTable density = densityGrid();
        const char *soilMold[3] = {"6030", c.soilMold2, "6000"};
        for (int p = 1; p <= 3; ++p) {
            density.setCell(kPointSoilMoldRow, p, QString::fromLatin1(soilMold[p - 1]));
            density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
        }
        const CompactionStatus status =
            CalculateDensity(water, density, QString::fromLatin1(c.height), QString::fromLatin1(c.diameter));
        EXPECT_EQ(status.messages, c.messages);
        for (int p = 1; p <= 3; ++p) {
            const bool blank = c.blank.contains(p);
            EXPECT_EQ(density.cell(kPointWetDensityRow, p).isEmpty(), blank) << p;
            EXPECT_EQ(density.cell(kPointDryDensityRow, p).isEmpty(), blank) << p;
        }
        // No curve and no maximum are worked out without them.
        const CompactionCurve curve = PlotCompactionCurve(density);
        EXPECT_FALSE(curve.plotted);
        EXPECT_TRUE(curve.dmax.isEmpty() && curve.omc.isEmpty());
    }
}

// The worked point: V = 944.07 cm^3 with pi as 22/7; the dry density from the rounded 2.02 and 17.13.
TEST(CompactionDensity, WorkedPointFromItsTwoCans)
{
    EXPECT_NEAR(moldVolume(11.64, 10.16), 944.07, 0.005);
    TextTable water = waterGrid();
    setCan(water, 1, "125.40", "110.20", "20.00");
    setCan(water, 2, "131.64", "115.30", "21.45");
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    TextTable density = densityGrid();
    density.setCell(kPointSoilMoldRow, 1, QStringLiteral("6030"));
    density.setCell(kPointMoldRow, 1, QStringLiteral("4120"));
    EXPECT_TRUE(CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral(" 10.16")).ok());
    EXPECT_EQ(column(density, 1, kPointWaterContentRow, kPointDryDensityRow),
              (QStringList{"17.13", "1910.00", "2.02", "1.72"}));
}

// The two cans of one point agree before they are averaged. On the worked point (can 1 at 15.2 / 90.2 = 16.85 %),
// can 2's wet weight typed as can 1's, 125.40: 10.10 / 93.85 = 10.76 %, 6.09 % away, more than 1 % and a tenth of
// either: named, the point's water content and dry density blank. Typed 132.00: 16.70 / 93.85 = 17.79 %, 0.94 % away,
// averaged to (16.85 + 17.79) / 2 = 17.32 %.
TEST(CompactionDensity, TwoCansOfAPointThatDisagreeAreNamedAndGiveNoWaterContent)
{
    const struct {
        const char *wet2;
        QStringList messages, point1;
    } cases[] = {
        {"125.40",
         {"Point 1: cans 1 and 2 give water contents of 16.85 % and 10.76 %, further apart than two cans of one soil: "
          "check their \"Wt. of Can + Wet Soil\", \"Wt. of Can + Dry Soil\" and \"Wt. of Can\". Its water content "
          "and dry density are left blank."},
         {"", "1910.00", "2.02", ""}},
        {"132.00", {}, {"17.32", "1910.00", "2.02", "1.72"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wet2);
        TextTable water = waterGrid();
        setCan(water, 1, "125.40", "110.20", "20.00");
        setCan(water, 2, c.wet2, "115.30", "21.45");
        ASSERT_TRUE(CalculateWaterContent(water).ok());
        TextTable density = densityGrid();
        density.setCell(kPointSoilMoldRow, 1, QStringLiteral("6030"));
        density.setCell(kPointMoldRow, 1, QStringLiteral("4120"));
        EXPECT_EQ(CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral("10.16")).messages,
                  c.messages);
        EXPECT_EQ(column(density, 1, kPointWaterContentRow, kPointDryDensityRow), c.point1);
    }
}

// The water content a point is mixed to, 10 % typed 100: no soil is compacted that wet, and it is named; 1 %, a dry
// gravel's aim, is not. Neither changes the point's results.
TEST(CompactionDensity, AnAssumedWaterContentNoSoilIsCompactedAtIsNamed)
{
    const struct {
        const char *assumed;
        QStringList messages;
    } cases[] = {
        {"100", {"Point 1: \"Assumed Water Content\" 100 % lies beyond the 0 to 60 % soils are compacted at."}},
        {"1", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.assumed);
        TextTable water = waterGrid();
        setCan(water, 1, "125.40", "110.20", "20.00");
        setCan(water, 2, "131.64", "115.30", "21.45");
        ASSERT_TRUE(CalculateWaterContent(water).ok());
        TextTable density = densityGrid();
        density.setCell(kPointAssumedRow, 1, QString::fromLatin1(c.assumed));
        density.setCell(kPointSoilMoldRow, 1, QStringLiteral("6030"));
        density.setCell(kPointMoldRow, 1, QStringLiteral("4120"));
        EXPECT_EQ(CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral("10.16")).messages,
                  c.messages);
        EXPECT_EQ(column(density, 1, kPointWaterContentRow, kPointDryDensityRow),
                  (QStringList{"17.13", "1910.00", "2.02", "1.72"}));
    }
}

// The mean counts the cans present; a point lacking a weight, the mold size or a water content says so.
TEST(CompactionDensity, MissingInputsLeaveBlanksAndAreNamed)
{
    TextTable water = waterGrid();
    setCan(water, 1, "125.40", "110.20", "20.00"); // point 1: one can only
    setCan(water, 3, "125.40", "110.20", "20.00"); // point 2: 16.85 and 17.41
    setCan(water, 4, "131.64", "115.30", "21.45");
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    TextTable density = densityGrid();
    const char *weights[kPoints][2] = {{"6030", "4120"}, {"6030", "4120"}, {"6030", ""},
                                       {"", ""},         {"6030", "4120"}, {"", ""}};
    for (int p = 1; p <= kPoints; ++p) {
        density.setCell(kPointSoilMoldRow, p, QString::fromLatin1(weights[p - 1][0]));
        density.setCell(kPointMoldRow, p, QString::fromLatin1(weights[p - 1][1]));
        density.setCell(kPointDryDensityRow, p, QStringLiteral("9.99")); // stale
    }
    const CompactionStatus status = CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral("10.16"));
    EXPECT_EQ(density.cell(kPointWaterContentRow, 1), QStringLiteral("16.85"));
    EXPECT_EQ(density.cell(kPointWaterContentRow, 2), QStringLiteral("17.13")); // (16.85 + 17.41) / 2
    EXPECT_EQ(column(density, 3, kPointSoilRow, kPointDryDensityRow), (QStringList{"", "", ""}));
    EXPECT_EQ(column(density, 4, kPointWaterContentRow, kPointDryDensityRow), (QStringList{"", "", "", ""}));
    // Point 5 has no cans, so no water content and no dry density: 1910 / 944.07 = 2.02.
    EXPECT_EQ(column(density, 5, kPointSoilRow, kPointDryDensityRow), (QStringList{"1910.00", "2.02", ""}));
    ASSERT_EQ(status.messages.size(), 3) << status.messages.join(u'\n').toStdString();
    EXPECT_EQ(status.messages[0], "Wt. of Mold, point 3 is blank.");
    EXPECT_TRUE(status.messages[1].startsWith(QStringLiteral("Point 3")));
    EXPECT_TRUE(status.messages[2].startsWith(QStringLiteral("Point 5")));

    const struct {
        const char *height, *diameter, *says;
    } molds[] = {{"0", "10.16", "Ht. of Mold"}, {"11.64", "", "Dia. of Mold"}};
    for (const auto &m : molds) {
        const CompactionStatus told =
            CalculateDensity(water, density, QString::fromLatin1(m.height), QString::fromLatin1(m.diameter));
        EXPECT_EQ(column(density, 1, kPointWetDensityRow, kPointDryDensityRow), (QStringList{"", ""})) << m.height;
        EXPECT_EQ(told.messages.filter(QString::fromLatin1(m.says)).size(), 1) << m.height;
    }
    TextTable dryAt100 = waterGrid();
    dryAt100.setCell(kCanWaterContentRow, 1, QStringLiteral("-100.00"));
    const CompactionStatus minus =
        CalculateDensity(dryAt100, density, QStringLiteral("11.64"), QStringLiteral("10.16"));
    EXPECT_EQ(density.cell(kPointDryDensityRow, 1), QString());
    EXPECT_EQ(minus.messages.filter(QStringLiteral("-100 %")).size(), 1);
}

// A blank or unreadable mold weight or size is named with its row and point and leaves only what needs it blank, named
// too; the worked point 1 (17.13 %, 1910.00 g, 2.02, 1.72) keeps all that does not need it.
TEST(CompactionDensity, BlankOrUnreadableMoldInputsLeaveOnlyWhatNeedsThemBlankAndAreNamed)
{
    TextTable water = waterGrid();
    setCan(water, 1, "125.40", "110.20", "20.00");
    setCan(water, 2, "131.64", "115.30", "21.45");
    setCan(water, 3, "125.40", "110.20", "20.00");
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    const struct {
        const char *name;
        const char *soilMold, *mold, *height, *diameter;
        QStringList point1, point2; // water content, soil in mold, wet and dry density
        QStringList messages;
    } points[] = {
        // "4120a" once read as 4120.
        {"mold weight with a letter",
         "6030",
         "4120a",
         "11.64",
         "10.16",
         {"17.13", "1910.00", "2.02", "1.72"},
         {"16.85", "", "", ""},
         {"Wt. of Mold, point 2 \"4120a\" is not a number.",
          "Point 2: \"Wt. of Soil in Mold\", \"Wet Density\" and \"Dry Density\" are left blank."}},
        // "11,64" once read as 11: every point with both weights loses its densities, each named.
        {"height with a comma",
         "6030",
         "4120",
         "11,64",
         "10.16",
         {"17.13", "1910.00", "", ""},
         {"16.85", "1910.00", "", ""},
         {"Ht. of Mold (cm) \"11,64\" is not a number.", "Point 1: \"Wet Density\" and \"Dry Density\" are left blank.",
          "Point 2: \"Wet Density\" and \"Dry Density\" are left blank."}},
        {"blank diameter",
         "6030",
         "4120",
         "11.64",
         " ",
         {"17.13", "1910.00", "", ""},
         {"16.85", "1910.00", "", ""},
         {"Dia. of Mold (cm) is blank.", "Point 1: \"Wet Density\" and \"Dry Density\" are left blank.",
          "Point 2: \"Wet Density\" and \"Dry Density\" are left blank."}},
    };
    for (const auto &c : points) {
        TextTable density = densityGrid();
        density.setCell(kPointSoilMoldRow, 1, QStringLiteral("6030"));
        density.setCell(kPointMoldRow, 1, QStringLiteral("4120"));
        density.setCell(kPointSoilMoldRow, 2, QString::fromLatin1(c.soilMold));
        density.setCell(kPointMoldRow, 2, QString::fromLatin1(c.mold));
        for (int row = kPointWaterContentRow; row <= kPointDryDensityRow; ++row)
            density.setCell(row, 2, QStringLiteral("9.99")); // stale
        const CompactionStatus status =
            CalculateDensity(water, density, QString::fromLatin1(c.height), QString::fromLatin1(c.diameter));
        EXPECT_EQ(status.messages, c.messages) << c.name;
        EXPECT_EQ(column(density, 2, kPointWaterContentRow, kPointDryDensityRow), c.point2) << c.name;
        EXPECT_EQ(column(density, 1, kPointWaterContentRow, kPointDryDensityRow), c.point1) << c.name;
    }
}

// The points end at the first blank mold weight, whatever follows; a weight of 0 is a point.
TEST(CompactionPoints, EndAtTheFirstBlankMoldWeight)
{
    TextTable density = densityGrid();
    for (int p : {1, 2, 3, 5, 6})
        density.setCell(kPointMoldRow, p, p == 2 ? QStringLiteral("0") : QStringLiteral("4120"));
    density.setCell(kPointWaterContentRow, 1, QStringLiteral("12.30"));
    density.setCell(kPointDryDensityRow, 1, QStringLiteral("1.62"));
    EXPECT_EQ(compactionPointCount(density), 3);
    const TextTable points = compactionPoints(density);
    ASSERT_EQ(points.rows(), 4);
    EXPECT_EQ(points.cell(1, 0), QStringLiteral("12.30"));
    EXPECT_EQ(points.cell(1, 1), QStringLiteral("1.62"));
}

TextTable densityOfPoints(const QList<std::pair<const char *, const char *>> &points)
{
    TextTable density = densityGrid();
    for (int p = 1; p <= points.size(); ++p) {
        density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
        density.setCell(kPointWaterContentRow, p, QString::fromLatin1(points[p - 1].first));
        density.setCell(kPointDryDensityRow, p, QString::fromLatin1(points[p - 1].second));
    }
    return density;
}

// The scales of the worked cases.
TEST(CompactionCurveScales, WorkedScaleCases)
{
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> points;
        int x0, nx;
        float y0;
        double ls;
    } cases[] = {
        {"12.30 to 19.80 %, 1.62 to 1.78",
         {{"12.30", "1.62"}, {"15.10", "1.78"}, {"19.80", "1.70"}},
         12,
         9,
         1.61f,
         0.02},
        {"8.50 to 19.20 %", {{"8.50", "1.62"}, {"14.00", "1.78"}, {"19.20", "1.70"}}, 8, 13, 1.61f, 0.02},
    };
    for (const auto &c : cases) {
        const CompactionCurve curve = PlotCompactionCurve(densityOfPoints(c.points));
        ASSERT_TRUE(curve.plotted) << c.what << ": " << curve.message.toStdString();
        EXPECT_EQ(curve.x0, c.x0) << c.what;
        EXPECT_EQ(curve.nx, c.nx) << c.what;
        EXPECT_FLOAT_EQ(curve.y0, c.y0) << c.what;
        EXPECT_NEAR(curve.s, 0.02125, 1e-6) << c.what;
        EXPECT_DOUBLE_EQ(curve.ls, c.ls) << c.what;
    }
    // The label step keeps two decimals of s and drops its whole part.
    const struct {
        float s;
        double ls;
    } steps[] = {{0.02125f, 0.02}, {0.035f, 0.04}, {1.25f, 0.25}, {0.004f, 0}, {2.0f, 0}};
    for (const auto &st : steps)
        EXPECT_DOUBLE_EQ(compactionLabelStep(st.s), st.ls) << st.s;
}

// Points of a peat-like soil at 110, 120 and 130 % water peak between them at about 120 %: no soil compacts best
// there, the cans' weights are wrong. The curve is drawn from its points, and the maximum dry density and the optimum
// water content are left blank and named; a peak at 17 % stays.
TEST(CompactionCurveOptimum, AnOptimumBeyondAnySoilsIsNamedAndLeftBlank)
{
    const CompactionCurve wet =
        PlotCompactionCurve(densityOfPoints({{"110.00", "0.60"}, {"120.00", "0.65"}, {"130.00", "0.60"}}));
    EXPECT_TRUE(wet.plotted);
    EXPECT_FALSE(wet.peaked);
    EXPECT_TRUE(wet.omc.isEmpty() && wet.dmax.isEmpty());
    EXPECT_TRUE(wet.message.startsWith(QStringLiteral("The compaction curve peaks at a water content of 120.0")))
        << wet.message.toStdString();
    EXPECT_TRUE(wet.message.contains(QStringLiteral("beyond an optimum water content of 0 to 100 %")));
    const CompactionCurve usual =
        PlotCompactionCurve(densityOfPoints({{"12.00", "1.60"}, {"17.00", "1.65"}, {"22.00", "1.60"}}));
    EXPECT_TRUE(usual.peaked) << usual.message.toStdString();
    EXPECT_NEAR(usual.omc.toDouble(), 17.0, 0.01);
}

// A label step whose two decimals come out 0 once refused the plot as densities "too close together": densities
// within 0.02 (s = (1.71 - 1.69) / 8 = 0.0025, below the 0.01 two decimals show) now plot on a step of 0.01.
// Densities of 210.98 to 226.97 (s = 2.00, whose decimals are all the step kept) are none a soil can have: no curve
// and no maximum is worked out of them, and the first is named.
TEST(CompactionCurveScales, ALabelStepWhoseDecimalsAreZeroStillPlots)
{
    const CompactionCurve close =
        PlotCompactionCurve(densityOfPoints({{"12.30", "1.70"}, {"15.10", "1.71"}, {"19.80", "1.70"}}));
    ASSERT_TRUE(close.plotted) << close.message.toStdString();
    EXPECT_DOUBLE_EQ(close.ls, 0.01);
    EXPECT_GE(double(close.y0) + 12 * close.ls, double(close.dhi));
    for (const char *highest : {"226.97", "225.98"}) {
        const CompactionCurve far =
            PlotCompactionCurve(densityOfPoints({{"12.30", "210.98"}, {"15.10", highest}, {"19.80", "220.00"}}));
        EXPECT_FALSE(far.plotted) << highest;
        EXPECT_TRUE(far.dmax.isEmpty() && far.omc.isEmpty()) << highest;
        EXPECT_EQ(far.message,
                  "The compaction curve cannot be plotted: the dry density of point 1, 210.98 g/cm3, is "
                  "above 2.6 g/cm3: the maximum dry density and the optimum water content are left blank.");
    }
}

// The largest dry density wins; among equal largest ones the later row.
TEST(CompactionCurvePeak, TheLaterRowWinsATie)
{
    TextTable curve(5, 2);
    const char *rows[4][2] = {{"14.0", "1.801"}, {"14.5", "1.824"}, {"15.0", "1.824"}, {"15.5", "1.79"}};
    for (int r = 1; r <= 4; ++r) {
        curve.setCell(r, 0, QString::fromLatin1(rows[r - 1][0]));
        curve.setCell(r, 1, QString::fromLatin1(rows[r - 1][1]));
    }
    const CompactionPeak peak = compactionPeak(curve);
    EXPECT_DOUBLE_EQ(peak.w, 15.0);
    EXPECT_FLOAT_EQ(peak.d, 1.824f);
}

// Nothing is plotted, and the message says why, for each input the curve cannot be drawn from.
TEST(CompactionCurveScales, UnplottableInputsAreRefusedWithTheirCause)
{
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> points;
        const char *says;
    } cases[] = {
        {"two points", {{"12.30", "1.62"}, {"15.10", "1.78"}}, "at least three points"},
        {"equal neighbours", {{"12.30", "1.62"}, {"12.30", "1.78"}, {"19.80", "1.70"}}, "same water content"},
        {"a point not calculated", {{"12.30", "1.62"}, {"", "1.78"}, {"19.80", "1.70"}}, "point 2"},
        {"no positive density", {{"12.30", "0"}, {"15.10", "-1"}, {"19.80", "0"}}, "dry density is above 0"},
        {"no positive water content", {{"-2", "1.62"}, {"-1", "1.78"}, {"0", "1.70"}}, "water content is above 0"},
    };
    for (const auto &c : cases) {
        const CompactionCurve curve = PlotCompactionCurve(densityOfPoints(c.points));
        EXPECT_FALSE(curve.plotted) << c.what;
        EXPECT_TRUE(curve.message.contains(QString::fromLatin1(c.says)))
            << c.what << ": " << curve.message.toStdString();
        EXPECT_EQ(curve.omc, QString()) << c.what;
        EXPECT_EQ(curve.dmax, QString()) << c.what;
    }
}

// An optimum only where the points bracket the curve's peak: the highest dry density at the driest point asks for a
// point on the dry side, at the wettest one on the wet side (by water content, whatever the grid order), and both
// results stay blank; a highest point between them gives the spline's peak. Hand values (natural spline, h = 2):
//   symmetric 1.70, 1.80, 1.70: the peak is the middle point itself, 12.000 % and 1.800.
//   1.80, 1.80, 1.70: M2 = 6 (-0.10 / 2 - 0) / 8 = -0.0375; in the first interval S' = 0.0125 - 0.0375 u^2 / 4 = 0
//     at u = 1.1547, S = 1.80 + 0.0125 u - 0.0375 u^3 / 12 = 1.80962: 11.155 % and 1.810.
//   1.80, 1.79, 1.60: M2 = 6 (-0.095 + 0.005) / 8 = -0.0675, S' = 0.0175 - 0.0675 u^2 / 4 = 0 at u = 1.0184, where
//     S = 1.81188: the spline rises past the driest point, yet no point on the dry side is lower, so no optimum.
TEST(CompactionCurve, AnOptimumOnlyWhereThePointsBracketThePeak)
{
    const QString dry =
        QStringLiteral("The optimum water content is not between the points: add a point on the dry side.");
    const QString wet =
        QStringLiteral("The optimum water content is not between the points: add a point on the wet side.");
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> points;
        QString message;
        double omc;       // hand value, when there is one
        const char *dmax; // "" when left blank
    } cases[] = {
        {"peak at the first point", {{"12.31", "1.80"}, {"14.50", "1.76"}, {"16.80", "1.70"}}, dry, 0, ""},
        {"spline rising past the first point", {{"10.00", "1.80"}, {"12.00", "1.79"}, {"14.00", "1.60"}}, dry, 0, ""},
        {"peak at the last point", {{"10.20", "1.62"}, {"12.40", "1.70"}, {"14.60", "1.75"}}, wet, 0, ""},
        {"peak at the last of four",
         {{"10.20", "1.62"}, {"12.40", "1.70"}, {"14.60", "1.75"}, {"16.30", "1.77"}},
         wet,
         0,
         ""},
        {"driest point last in the grid", {{"16.80", "1.70"}, {"14.50", "1.76"}, {"12.31", "1.80"}}, dry, 0, ""},
        {"wettest point first in the grid", {{"16.80", "1.80"}, {"14.50", "1.76"}, {"12.31", "1.70"}}, wet, 0, ""},
        {"both ends highest", {{"10.00", "1.80"}, {"12.00", "1.70"}, {"14.00", "1.80"}}, dry, 0, ""},
        {"peak at the middle point",
         {{"10.00", "1.70"}, {"12.00", "1.80"}, {"14.00", "1.70"}},
         QString(),
         12.000,
         "1.800"},
        {"highest shared by the first and an inner point",
         {{"10.00", "1.80"}, {"12.00", "1.80"}, {"14.00", "1.70"}},
         QString(),
         11.1547,
         "1.810"},
    };
    for (const auto &c : cases) {
        const CompactionCurve curve = PlotCompactionCurve(densityOfPoints(c.points));
        // The curve itself is drawn either way, so the user sees where it runs.
        EXPECT_TRUE(curve.plotted) << c.what;
        EXPECT_GT(curve.curve.rows(), 2) << c.what;
        EXPECT_EQ(curve.message, c.message) << c.what;
        EXPECT_EQ(curve.dmax, QString::fromLatin1(c.dmax)) << c.what;
        if (c.message.isEmpty())
            EXPECT_NEAR(Val(curve.omc), c.omc, 0.006) << c.what << ": " << curve.omc.toStdString();
        else
            EXPECT_EQ(curve.omc, QString()) << c.what;
    }
}

// A standard compaction test worked by hand: three points, each from two cans, in a mold of 944.07 cm^3.
//   point 1: cans 120.00/110.00/20.00 and 130.50/119.50/20.50 give 11.11 % and 11.11 %; 5900 - 4120 = 1780 g,
//            1780 / 944.07 = 1.89, 1.89 / 1.1111 = 1.70
//   point 2: 125.00/111.00/20.00 gives 15.38 %, 135.40/120.00/20.00 gives 15.40 %: 15.39 %; 2000 g: 2.12, 1.84
//   point 3: 140.00/122.00/20.00 and 130.00/113.50/20.00 give 17.65 %; 1970 g: 2.09, 1.78
// The natural spline through (11.11, 1.70), (15.39, 1.84), (17.65, 1.78): h1 = 4.28, h2 = 2.26,
// M2 = 6 (-0.06 / 2.26 - 0.14 / 4.28) / (2 x 6.54) = -0.027183. Its slope is zero in the first interval at
// u^2 = (0.14 / 4.28 + 0.027183 x 4.28 / 6) / (0.027183 / 8.56), u = 4.0505: w = 15.1605 %, and
// S = -0.027183 u^3 / 25.68 + 1.70 (4.28 - u) / 4.28 + (1.84 / 4.28 + 0.027183 x 4.28 / 6) u = 1.84069.
TEST(CompactionCurve, HandWorkedStandardTestPeaksWhereTheSplineDoes)
{
    TextTable water = waterGrid();
    setCan(water, 1, "120.00", "110.00", "20.00");
    setCan(water, 2, "130.50", "119.50", "20.50");
    setCan(water, 3, "125.00", "111.00", "20.00");
    setCan(water, 4, "135.40", "120.00", "20.00");
    setCan(water, 5, "140.00", "122.00", "20.00");
    setCan(water, 6, "130.00", "113.50", "20.00");
    ASSERT_TRUE(CalculateWaterContent(water).ok());
    TextTable density = densityGrid();
    const char *soilMold[3] = {"5900", "6120", "6090"};
    for (int p = 1; p <= 3; ++p) {
        density.setCell(kPointSoilMoldRow, p, QString::fromLatin1(soilMold[p - 1]));
        density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
    }
    ASSERT_TRUE(CalculateDensity(water, density, QStringLiteral("11.64"), QStringLiteral("10.16")).ok());
    const QStringList expected[3] = {{"11.11", "1780.00", "1.89", "1.70"},
                                     {"15.39", "2000.00", "2.12", "1.84"},
                                     {"17.65", "1970.00", "2.09", "1.78"}};
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(column(density, p, kPointWaterContentRow, kPointDryDensityRow), expected[p - 1]) << p;

    const CompactionCurve curve = PlotCompactionCurve(density);
    ASSERT_TRUE(curve.plotted) << curve.message.toStdString();
    EXPECT_NEAR(curve.wpk, 15.1605, 0.006);
    EXPECT_NEAR(curve.dpk, 1.84069, 0.00005);
    EXPECT_EQ(curve.dmax, QStringLiteral("1.841"));
    EXPECT_TRUE(curve.omc == QStringLiteral("15.160") || curve.omc == QStringLiteral("15.165"))
        << curve.omc.toStdString();
    // The curve runs from the first point to the last in grid order, one row every 0.005.
    EXPECT_DOUBLE_EQ(Val(curve.curve.cell(1, 0)), 11.11);
    EXPECT_NEAR(Val(curve.curve.cell(curve.curve.rows() - 1, 0)), 17.65, 0.005);
    EXPECT_NEAR(Val(curve.curve.cell(2, 0)) - Val(curve.curve.cell(1, 0)), 0.005, 1e-9);
}

// One water content typed a hundred times too large among right ones (the fixture's 16.20 as 1620, 1.5 s to plot as
// a table of 642 000 rows every 0.005 %), or a point of 2000 % of almost no dry density that sends the spline up to
// a peak far above the points: the optimum is sought in numbers over the same 0.005 % steps and compared as the full
// table compares them, so O.M.C. and maximum dry density are those of the full table the spline tools write, in at
// most 25 times the processor time of the hand-worked test's curve of some 1300 rows (the table of 642 000 rows took
// some 800 times), and the density scale reaches that peak. The drawn curve keeps to a few thousand rows; the
// hand-worked test's is drawn every 0.005 % as before.
TEST(CompactionCurve, TheOptimumOfAMistypedWaterContentIsThatOfTheFullTableAtOnce)
{
    const struct {
        const char *what;
        QList<std::pair<const char *, const char *>> points;
    } cases[] = {
        {"16.20 typed 1620",
         {{"10.20", "1.70"},
          {"12.30", "1.76"},
          {"14.10", "1.80"},
          {"1620.00", "1.79"},
          {"18.30", "1.73"},
          {"20.10", "1.66"}}},
        {"a point at 2000 %",
         {{"3.80", "2.11"},
          {"2000.00", "0.04"},
          {"7.10", "2.28"},
          {"8.60", "2.26"},
          {"10.30", "2.19"},
          {"12.20", "2.10"}}},
        {"the hand-worked test", {{"11.11", "1.70"}, {"15.39", "1.84"}, {"17.65", "1.78"}}},
    };
    const TextTable handWorked = densityOfPoints(cases[2].points);
    const double handWorkedMs = fastestProcessorMs(3, [&] { PlotCompactionCurve(handWorked); });
    for (const auto &c : cases) {
        const TextTable density = densityOfPoints(c.points);
        EXPECT_TRUE(takesAtMostTimes("the curve", fastestProcessorMs(3, [&] { PlotCompactionCurve(density); }), 25,
                                     "the hand-worked test's", handWorkedMs))
            << c.what;
        const CompactionCurve curve = PlotCompactionCurve(density);
        ASSERT_TRUE(curve.peaked) << c.what << ": " << curve.message.toStdString();
        EXPECT_LE(curve.curve.rows(), 4002) << c.what;
        EXPECT_GE(double(curve.y0) + 12 * curve.ls, double(curve.dpk)) << c.what;

        // The full table at 0.005, as the spline tools write it, and its highest row.
        TextTable work;
        work.setCols(5);
        ASSERT_TRUE(computeSplineDerivatives(curve.points, work).ok());
        TextTable full(2, 2);
        ASSERT_TRUE(interpolateSpline(curve.points, work, 0.005, full).ok()) << c.what;
        const CompactionPeak peak = compactionPeak(full);
        EXPECT_EQ(curve.omc, Format(peak.w, u"#0.000")) << c.what;
        EXPECT_EQ(curve.dmax, Format(double(peak.d), u"#0.000")) << c.what;
        EXPECT_EQ(curve.wpk, peak.w) << c.what;
        EXPECT_EQ(curve.dpk, peak.d) << c.what;
        if (full.rows() < 4000) {
            EXPECT_EQ(curve.curve.rows(), full.rows()) << c.what;
        }
    }
}

} // namespace
} // namespace gv
