// The water content and unit weight calculation against the hand-worked examples and a hand calculation, and the
// averages the page prints.
#include "programs/hollisand/calculation.h"

#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace gv {
namespace {

// A grid of `rows` rows whose sample column `col` holds the given input rows from row 1.
TextTable gridWith(int rows, int col, const QStringList &inputs)
{
    TextTable t(rows, kSampleGridCols);
    for (int r = 0; r < inputs.size(); ++r)
        t.setCell(1 + r, col, inputs[r]);
    return t;
}

QStringList column(const TextTable &t, int col, int from, int to)
{
    QStringList cells;
    for (int r = from; r <= to; ++r)
        cells << t.cell(r, col);
    return cells;
}

bool anyBadNumber(const TextTable &t)
{
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            if (t.cell(r, c).contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
                t.cell(r, c).contains(QStringLiteral("nan"), Qt::CaseInsensitive))
                return true;
    return false;
}

TEST(WaterCalculation, HandWorkedExamplesAHandCalculationAndZeroDivisors)
{
    struct Case {
        const char *name;
        QStringList water;    // can, can + wet, can + dry, can
        QStringList waterOut; // water, dry soil, water content
        QStringList unit;     // diameter, height, ring, ring + soil
        QStringList unitOut;  // soil, volume, density, unit weight
        const char *message;  // part of the one message expected; nullptr: none
    } cases[] = {
        // The water content comes from the rounded masses (unrounded: 28.26); the unit weight from the density
        // rounded to 1.78 (unrounded: 17.49).
        {"hand-worked examples",
         {"A1", "45.678", "40.121", "20.454"},
         {"5.56", "19.67", "28.27"},
         {"5", "2", "50", "120"},
         {"70.00", "39.27", "1.78", "17.46"},
         nullptr},
        // By hand: 40.68 - 35.12 = 5.56, 35.12 - 15.26 = 19.86, 5.56 / 19.86 = 27.996 %; 7.5^2 x pi / 4 = 44.179,
        // x 2.5 = 110.447 cm^3, 205.30 / 110.45 = 1.859 -> 1.86, 1.86 x 9.81 = 18.247.
        {"textbook",
         {"C7", "40.68", "35.12", "15.26"},
         {"5.56", "19.86", "28.00"},
         {"7.5", "2.5", "85.30", "290.60"},
         {"205.30", "110.45", "1.86", "18.25"},
         nullptr},
        // Dry soil and can of equal mass, a ring of diameter 0.01 cm: dry soil and volume (0.000157) show 0.00.
        {"zero dry soil, zero volume",
         {"", "50", "20", "20"},
         {"30.00", "0.00", ""},
         {"0.01", "2", "50", "120"},
         {"70.00", "0.00", "", ""},
         "is 0.00"},
        // A result wider than its text(10) column stays blank, and so does what depends on it.
        {"too wide",
         {"", "123456789", "1", "0.5"},
         {"", "0.50", ""},
         {"2000", "10", "0.5", "1"},
         {"0.50", "", "", ""},
         "is too wide for its column; it and \"Water Content\" are left blank."},
    };
    for (const Case &c : cases) {
        TextTable water = gridWith(kWaterGridRows, 2, c.water);
        TextTable unit = gridWith(kUnitGridRows, 3, c.unit);
        const WaterCalcStatus status = CalculateWaterContent(water, unit);
        EXPECT_EQ(column(water, 2, kRowWaterMass, kRowWaterContent), c.waterOut) << c.name;
        EXPECT_EQ(column(unit, 3, kRowSoilMass, kRowUnitWeight), c.unitOut) << c.name;
        EXPECT_FALSE(anyBadNumber(water) || anyBadNumber(unit)) << c.name;
        if (c.message) {
            ASSERT_FALSE(status.messages.isEmpty()) << c.name;
            EXPECT_TRUE(status.messages.join(u'\n').contains(QString::fromLatin1(c.message))) << c.name;
        } else {
            EXPECT_TRUE(status.messages.isEmpty()) << c.name << ": " << status.messages.join(u'\n').toStdString();
        }
    }
}

TEST(WaterCalculation, MessagesNameTheSampleAndTheOtherSamplesAreComputed)
{
    TextTable water(kWaterGridRows, kSampleGridCols);
    TextTable unit(kUnitGridRows, kSampleGridCols);
    const QStringList cans[3] = {{"1", "45.678", "40.121", "20.454"}, {"2", "30", "20", "20"}, {"3", "20", "18", "10"}};
    // Sample 2's ring of height 0.0001 cm holds 0.0019635 cm^3, shown 0.00.
    const QStringList rings[3] = {{"5", "2", "50", "120"}, {"5", "0.0001", "50", "120"}, {"5", "2", "50", "120"}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < cans[j].size(); ++r)
            water.setCell(1 + r, 1 + j, cans[j][r]);
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < rings[j].size(); ++r)
            unit.setCell(1 + r, 1 + j, rings[j][r]);
    const WaterCalcStatus status = CalculateWaterContent(water, unit);
    EXPECT_EQ(status.messages,
              QStringList({"Sample 2 of \"Water Content Determination\": the water content is left blank because "
                           "the mass of dry soil is 0.00, from Mass of Can + Dry Soil 20 less Mass of Can 20.",
                           "Sample 2 of \"Unit Weight Determination\": the density and the unit weight are left "
                           "blank because the volume of the sample ring is 0.00, from Diameter of Sample Ring 5 and "
                           "Height of Sample Ring 0.0001."}));
    EXPECT_EQ(water.cell(kRowWaterContent, 1), "28.27");
    EXPECT_EQ(water.cell(kRowWaterContent, 3), "25.00");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 1), "17.46");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 2), "");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 3), "17.46");
}

TEST(WaterCalculation, AnEmptiedSampleLosesItsResultsAndCalculatingTwiceGivesTheSameTexts)
{
    // Stale results of a sample whose masses (or ring) were all cleared are not kept; the can's name is no input.
    TextTable water = gridWith(kWaterGridRows, 1, {"A", "   ", "", " ", "5.56", "19.67", "28.27"});
    TextTable unit = gridWith(kUnitGridRows, 1, {"", "  ", "", "", "70.00", "39.27", "1.78", "17.46"});
    water.setCell(kRowCanWet, 2, QStringLiteral("45.678"));
    water.setCell(kRowCanDry, 2, QStringLiteral("40.121"));
    water.setCell(kRowCanMass, 2, QStringLiteral("20.454"));
    EXPECT_TRUE(CalculateWaterContent(water, unit).messages.isEmpty());
    EXPECT_EQ(column(water, 1, kRowWaterMass, kRowWaterContent), QStringList({"", "", ""}));
    EXPECT_EQ(column(unit, 1, kRowSoilMass, kRowUnitWeight), QStringList({"", "", "", ""}));
    EXPECT_EQ(column(water, 1, kRowCan, kRowCanMass), QStringList({"A", "   ", "", " "}));

    const TextTable once = water;
    CalculateWaterContent(water, unit);
    EXPECT_EQ(water, once);
    EXPECT_EQ(water.cell(kRowWaterContent, 2), "28.27");
}

// A blank or unreadable input of sample 2, one a mass or size cannot take, or two masses in the wrong order, is
// named with its row and sample and leaves only what needs it blank, named too; the rest of sample 2 and samples 1
// and 3 (the hand-worked examples, 28.27 % and 17.46 kN/m^3) are computed.
TEST(WaterCalculation, BlankUnreadableOrImpossibleInputsLeaveOnlyWhatNeedsThemBlankAndAreNamed)
{
    const QStringList can{"A1", "45.678", "40.121", "20.454"}, ring{"5", "2", "50", "120"};
    const struct {
        const char *name;
        QStringList water, unit; // sample 2's inputs
        QStringList waterOut, unitOut;
        QStringList messages;
    } cases[] = {
        // A blank wet mass once left the whole sample out without a word.
        {"blank wet mass",
         {"B", "", "40.121", "20.454"},
         ring,
         {"", "19.67", ""},
         {"70.00", "39.27", "1.78", "17.46"},
         {"Mass of Can + Wet Soil, sample 2 is blank.",
          "Sample 2: \"Mass of Water\" and \"Water Content\" are left blank."}},
        {"can mass beyond range",
         {"B", "45.678", "40.121", "-1E309"},
         ring,
         {"5.56", "", ""},
         {"70.00", "39.27", "1.78", "17.46"},
         {"Mass of Can, sample 2 \"-1E309\" is not a number.",
          "Sample 2: \"Mass of Dry Soil\" and \"Water Content\" are left "
          "blank."}},
        // "5,0" once read as 5.
        {"ring diameter with a comma",
         can,
         {"5,0", "2", "50", "120"},
         {"5.56", "19.67", "28.27"},
         {"70.00", "", "", ""},
         {"Diameter of Sample Ring, sample 2 \"5,0\" is not a number.",
          "Sample 2: \"Volume of Sample Ring\", \"Density of Soil\" and \"Unit "
          "Weight of Soil\" are left blank."}},
        // A blank height once gave a volume of 0.00.
        {"blank ring height and ring mass",
         can,
         {"5", " ", "", "120"},
         {"5.56", "19.67", "28.27"},
         {"", "", "", ""},
         {"Height of Sample Ring, sample 2 is blank.", "Mass of Sample Ring, sample 2 is blank.",
          "Sample 2: \"Mass of Soil\", \"Volume of Sample Ring\", \"Density of "
          "Soil\" and \"Unit Weight of Soil\" are left blank."}},
        // A height of -2.54 once gave a negative volume and density.
        {"negative ring height",
         can,
         {"5", "-2.54", "50", "120"},
         {"5.56", "19.67", "28.27"},
         {"70.00", "", "", ""},
         {"Height of Sample Ring, sample 2 is -2.54: it must be above 0.",
          "Sample 2: \"Volume of Sample Ring\", \"Density of Soil\" and \"Unit "
          "Weight of Soil\" are left blank."}},
        // A can weighed on a balance tared with it is 0 g: 25.224 g of wet and 19.667 g of dry soil, 5.56 / 19.67 =
        // 28.27 %, as the other cans of the soil.
        {"can of 0 on a tared balance",
         {"B", "25.224", "19.667", "0"},
         ring,
         {"5.56", "19.67", "28.27"},
         {"70.00", "39.27", "1.78", "17.46"},
         {}},
        // Can + dry soil above can + wet soil once gave a negative water content; the dry soil needs no wet mass.
        {"dry above wet",
         {"B", "40.121", "45.678", "20.454"},
         ring,
         {"", "25.22", ""},
         {"70.00", "39.27", "1.78", "17.46"},
         {"Sample 2: Mass of Can + Dry Soil (45.678) must not be above Mass of Can + Wet Soil (40.121).",
          "Sample 2: \"Mass of Water\" and \"Water Content\" are left blank."}},
        // A dry mass typed 1e300 is named once, above the wet mass; its dry soil, too wide for its column, is left
        // blank with the rest of the sample.
        {"dry typed 1e300",
         {"B", "40.121", "1e300", "20.454"},
         ring,
         {"", "", ""},
         {"70.00", "39.27", "1.78", "17.46"},
         {"Sample 2: Mass of Can + Dry Soil (1e300) must not be above Mass of Can + Wet Soil (40.121).",
          "Sample 2: \"Mass of Water\", \"Mass of Dry Soil\" and \"Water Content\" are left blank."}},
        {"can above can + dry soil",
         {"B", "45.678", "40.121", "41"},
         ring,
         {"5.56", "", ""},
         {"70.00", "39.27", "1.78", "17.46"},
         {"Sample 2: Mass of Can (41) must not be above Mass of Can + Dry Soil (40.121).",
          "Sample 2: \"Mass of Dry Soil\" and \"Water Content\" are left "
          "blank."}},
        // A ring heavier than ring + soil once gave a negative density; the volume needs no mass.
        {"ring above ring + soil",
         can,
         {"5", "2", "130", "120"},
         {"5.56", "19.67", "28.27"},
         {"", "39.27", "", ""},
         {"Sample 2: Mass of Sample Ring (130) must not be above Mass of Sample Ring + Soil (120).",
          "Sample 2: \"Mass of Soil\", \"Density of Soil\" and \"Unit Weight "
          "of Soil\" are left blank."}},
        {"negative diameter",
         can,
         {"-5", "2", "50", "120"},
         {"5.56", "19.67", "28.27"},
         {"70.00", "", "", ""},
         {"Diameter of Sample Ring, sample 2 is -5: it must be above 0.",
          "Sample 2: \"Volume of Sample Ring\", \"Density of Soil\" and \"Unit "
          "Weight of Soil\" are left blank."}},
    };
    for (const auto &c : cases) {
        TextTable water(kWaterGridRows, kSampleGridCols), unit(kUnitGridRows, kSampleGridCols);
        for (int col = 1; col <= 3; ++col)
            for (int r = 0; r < 4; ++r) {
                water.setCell(1 + r, col, col == 2 ? c.water[r] : can[r]);
                unit.setCell(1 + r, col, col == 2 ? c.unit[r] : ring[r]);
                water.setCell(5 + r, col, QStringLiteral("9.99")); // stale results
                unit.setCell(5 + r, col, QStringLiteral("9.99"));
            }
        const WaterCalcStatus status = CalculateWaterContent(water, unit);
        EXPECT_EQ(status.messages, c.messages) << c.name;
        EXPECT_EQ(column(water, 2, kRowWaterMass, kRowWaterContent), c.waterOut) << c.name;
        EXPECT_EQ(column(unit, 2, kRowSoilMass, kRowUnitWeight), c.unitOut) << c.name;
        for (int col : {1, 3}) {
            EXPECT_EQ(water.cell(kRowWaterContent, col), "28.27") << c.name;
            EXPECT_EQ(unit.cell(kRowUnitWeight, col), "17.46") << c.name;
        }
    }
}

TEST(WaterCalculation, PageAveragesCountTheValuesPresent)
{
    struct Case {
        QStringList cells;
        const char *average;
    } cases[] = {
        {{"10", "20", "40"}, "23.333"},
        {{"16.20", "", "   "}, "16.200"},
        {{"16.20", "0.00", ""}, "8.100"},        // a zero is a value
        {{"16.20", "text", " "}, "16.200"},      // a text without a number is left out
        {{"-1.50", "3.00", ""}, "0.750"},        // a negative value counts
        {{"", "   ", "n/a"}, ""},                // nothing present: the cell stays empty
        {{"17.46", "17.66", "18.25"}, "17.790"}, // (17.46 + 17.66 + 18.25) / 3 = 17.79
    };
    for (const Case &c : cases)
        EXPECT_EQ(pageAverage(c.cells), QString::fromLatin1(c.average)) << c.cells.join(u'|').toStdString();
}

} // namespace
} // namespace gv
