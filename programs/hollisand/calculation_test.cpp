// The water content and unit weight calculation against the worked examples and a hand calculation, and the
// averages the page prints.
#include "programs/hollisand/calculation.h"

#include <gtest/gtest.h>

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

TEST(WaterCalculation, WorkedExamplesHandCalculationAndZeroDivisors)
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
        {"worked examples", {"A1", "45.678", "40.121", "20.454"}, {"5.56", "19.67", "28.27"},
         {"5", "2", "50", "120"}, {"70.00", "39.27", "1.78", "17.46"}, nullptr},
        // By hand: 40.68 - 35.12 = 5.56, 35.12 - 15.26 = 19.86, 5.56 / 19.86 = 27.996 %; 7.5^2 x pi / 4 = 44.179,
        // x 2.5 = 110.447 cm^3, 205.30 / 110.45 = 1.859 -> 1.86, 1.86 x 9.81 = 18.247.
        {"textbook", {"C7", "40.68", "35.12", "15.26"}, {"5.56", "19.86", "28.00"},
         {"7.5", "2.5", "85.30", "290.60"}, {"205.30", "110.45", "1.86", "18.25"}, nullptr},
        // Only the wet mass and only the diameter typed: dry soil and volume work out at 0.00.
        {"zero dry soil, zero volume", {"", "50"}, {"50.00", "0.00", ""}, {"5"}, {"0.00", "0.00", "", ""},
         "is 0.00"},
        // A negative difference keeps its sign and still divides.
        {"negative", {"", "10", "12", "2"}, {"-2.00", "10.00", "-20.00"}, {"10", "1", "500", "400"},
         {"-100.00", "78.54", "-1.27", "-12.46"}, nullptr},
        // A result wider than its text(10) column stays blank, and so does what depends on it.
        {"too wide", {"", "123456789", "1", "0"}, {"", "1.00", ""}, {"2000", "10", "0", "1"},
         {"1.00", "", "", ""}, "wider than the 10 characters"},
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
    const QStringList cans[3] = {{"1", "45.678", "40.121", "20.454"}, {"2", "30"}, {"3", "20", "18", "10"}};
    const QStringList rings[3] = {{"5", "2", "50", "120"}, {"5", "", "50", "120"}, {"5", "2", "50", "120"}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < cans[j].size(); ++r)
            water.setCell(1 + r, 1 + j, cans[j][r]);
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < rings[j].size(); ++r)
            unit.setCell(1 + r, 1 + j, rings[j][r]);
    const WaterCalcStatus status = CalculateWaterContent(water, unit);
    EXPECT_EQ(status.messages,
              QStringList({"Sample 2 of \"Water Content Determination\": the water content is left blank because "
                           "the mass of dry soil is 0.00.",
                           "Sample 2 of \"Unit Weight Determination\": the density and the unit weight are left "
                           "blank because the volume of the sample ring is 0.00."}));
    EXPECT_EQ(water.cell(kRowWaterContent, 1), "28.27");
    EXPECT_EQ(water.cell(kRowWaterContent, 3), "25.00");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 1), "17.46");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 2), "");
    EXPECT_EQ(unit.cell(kRowUnitWeight, 3), "17.46");
}

TEST(WaterCalculation, ASkippedSampleIsEmptiedAndCalculatingTwiceGivesTheSameTexts)
{
    // Stale results of a sample whose wet mass or diameter was cleared (blank or 0) are not kept.
    TextTable water = gridWith(kWaterGridRows, 1, {"A", "   ", "40", "20", "5.56", "19.67", "28.27"});
    TextTable unit = gridWith(kUnitGridRows, 1, {"0", "2", "50", "120", "70.00", "39.27", "1.78", "17.46"});
    water.setCell(kRowCanWet, 2, QStringLiteral("45.678"));
    water.setCell(kRowCanDry, 2, QStringLiteral("40.121"));
    water.setCell(kRowCanMass, 2, QStringLiteral("20.454"));
    EXPECT_TRUE(CalculateWaterContent(water, unit).messages.isEmpty());
    EXPECT_EQ(column(water, 1, kRowWaterMass, kRowWaterContent), QStringList({"", "", ""}));
    EXPECT_EQ(column(unit, 1, kRowSoilMass, kRowUnitWeight), QStringList({"", "", "", ""}));
    EXPECT_EQ(column(water, 1, kRowCan, kRowCanMass), QStringList({"A", "   ", "40", "20"}));

    const TextTable once = water;
    CalculateWaterContent(water, unit);
    EXPECT_EQ(water, once);
    EXPECT_EQ(water.cell(kRowWaterContent, 2), "28.27");
}

TEST(WaterCalculation, PageAveragesCountTheValuesPresent)
{
    struct Case {
        QStringList cells;
        const char *average;
    } cases[] = {
        {{"10", "20", "40"}, "23.333"},
        {{"16.20", "", "   "}, "16.200"},
        {{"16.20", "0.00", ""}, "8.100"},       // a zero is a value
        {{"16.20", "text", " "}, "16.200"},     // a text without a number is left out
        {{"-1.50", "3.00", ""}, "0.750"},       // a negative value counts
        {{"", "   ", "n/a"}, ""},                // nothing present: the cell stays empty
        {{"17.46", "17.66", "18.25"}, "17.790"}, // (17.46 + 17.66 + 18.25) / 3 = 17.79
    };
    for (const Case &c : cases)
        EXPECT_EQ(pageAverage(c.cells), QString::fromLatin1(c.average)) << c.cells.join(u'|').toStdString();
}

} // namespace
} // namespace gv
