// The direct shear calculation, graph scales and failure envelope against the hand-worked examples and a hand
// calculation.
#include "programs/vornash/testgrids.h"
#include "programs/vornash/calculation.h"

#include <functional>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The sample-data grid with the given column-1 values in rows 0 to 4 and specimen values (columns 3 to 5).
TextTable sampleGrid(const QStringList &sample, const QList<QStringList> &specimens = {})
{
    TextTable t(kShearSampleRows, kShearSampleCols);
    for (int r = 0; r < sample.size(); ++r)
        t.setCell(r, kShearSampleColumn, sample[r]);
    for (int j = 0; j < specimens.size(); ++j)
        for (int r = 0; r < specimens[j].size(); ++r)
            t.setCell(r, kShearFirstSpecimenColumn + j, specimens[j][r]);
    return t;
}

// A readings grid holding only the shear stresses of each row (columns 10 to 12) and a displacement.
TextTable stressGrid(const QList<QStringList> &stresses)
{
    TextTable t(kShearFirstReadingRow + int(stresses.size()), kShearReadingCols);
    for (int i = 0; i < stresses.size(); ++i) {
        t.setCell(kShearFirstReadingRow + i, kColHorizontal, QString::number(10 * (i + 1)));
        for (int j = 0; j < stresses[i].size(); ++j)
            t.setCell(kShearFirstReadingRow + i, kColStress1 + j, stresses[i][j]);
    }
    return t;
}

TextTable normalStresses(const QStringList &sigma)
{
    TextTable t(kShearSampleRows, kShearSampleCols);
    for (int j = 0; j < sigma.size(); ++j)
        t.setCell(kRowNormalStress, kShearFirstSpecimenColumn + j, sigma[j]);
    return t;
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

TEST(ShearCalculation, AreaFromSquareOrCircleAndVolumeFromTheShownArea)
{
    struct Case {
        QString square, circular, height, oldArea;
        QString area, volume;
        const char *says; // the message about the size, none when the area is computed
    } cases[] = {
        {"6", "", "", "", "36.00", "", "Height is blank."},            // no height: no volume, never 0.00
        {"5", "6.35", "1", "", "31.67", "31.67", nullptr},             // the circle wins
        {"", "6.35", "10", "", "31.67", "316.70", nullptr},            // 10 x 31.67 as shown, not 316.69
        {"", "0", "2", "12.34", "", "", "no square or circular size"}, // the old area is not reused
        // A size below 0 is named, and the other one counts when it is there.
        {"-3", "", "1", "7.00", "", "", "Square size is -3: it must be above 0."},
        {"6", "-6.35", "1", "36.00", "", "", "Circular size is -6.35: it must be above 0."},
        {"-6", "6.35", "1", "", "31.67", "31.67", "Square size is -6: it must be above 0."},
        // A size that is no number is named, never read in part: "6,5" is not 6, "1,5" is not 1.
        {"6,5", "", "1", "42.25", "", "", "Square size \"6,5\" is not a number."},
        {"6", "1,5", "1", "36.00", "", "", "Circular size \"1,5\" is not a number."},
        {"6,5", "6.35", "1", "", "31.67", "31.67", "Square size \"6,5\" is not a number."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.square.toStdString() + " / " + c.circular.toStdString());
        TextTable sample = sampleGrid({c.square, c.circular, c.height});
        sample.setCell(kRowArea, kShearSampleColumn, c.oldArea);
        TextTable readings = readingsGrid({});
        const ShearCalcStatus status = CalculateShearTest(sample, readings, QString());
        EXPECT_EQ(sample.cell(kRowArea, 1), c.area);
        EXPECT_EQ(sample.cell(kRowVolume, 1), c.volume);
        const QString text = status.messages.join(u'\n');
        if (c.says) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.says))) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("Proving Ring"))) << "no readings: the ring constant is not needed";
    }
}

// The hand-worked example's sample, specimens and one reading (K 0.35).
struct HandWorkedExample {
    TextTable sample =
        sampleGrid({"6", "", "2", "150", "290"},
                   {{"A1", "20", "68", "60", "18"}, {"A2", "20", "68", "58", "36"}, {"A3", "20", "72", "62", "72"}});
    TextTable readings = readingsGrid({{"50", "", "", "", "40", "60", "95"}});
    QString k = QStringLiteral("0.35");
};

TEST(ShearCalculation, HandWorkedExampleOfSampleSpecimensAndReadings)
{
    HandWorkedExample x;
    TextTable &sample = x.sample;
    TextTable &readings = x.readings;
    const ShearCalcStatus status = CalculateShearTest(sample, readings, x.k);
    EXPECT_TRUE(status.ok()) << status.messages.join(u'\n').toStdString();

    EXPECT_EQ(sample.cell(kRowArea, 1), "36.00");
    EXPECT_EQ(sample.cell(kRowVolume, 1), "72.00");
    EXPECT_EQ(sample.cell(kRowSoil, 1), "140.00");
    EXPECT_EQ(sample.cell(kRowWetDensity, 1), "1.94");
    EXPECT_EQ(sample.cell(kRowDryDensity, 1), "1.62"); // from specimen 1's 20.00 %, not the average
    const char *expected[3][6] = {{"0.50", "8.00", "40.00", "20.00", "23.38"},
                                  {"1.00", "10.00", "38.00", "26.32", "23.38"},
                                  {"2.00", "10.00", "42.00", "23.81", "23.38"}};
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(sample.cell(kRowNormalStress + r, 3 + j), expected[j][r]) << "specimen " << j + 1 << " row " << r;

    const char *forces[6] = {"14.00", "21.00", "33.25", "0.39", "0.58", "0.92"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(readings.cell(2, kColForce1 + c), forces[c]);
}

// The hand-worked example with specimen 1's wet soil + container typed 6800 for 68: 6740 g of water on 40 g of dry
// soil, 16850 %, which no soil holds. Named once with its three weights, left blank and out of the average (26.32 and
// 23.81 give 25.065, in single precision 25.0649986: 25.06) and out of the dry density, which reads specimen 1's water
// content.
TEST(ShearCalculation, AWaterContentNoSoilHoldsIsNamedAndLeftOutOfTheAverage)
{
    HandWorkedExample x;
    x.sample.setCell(kRowWet, kShearFirstSpecimenColumn, QStringLiteral("6800"));
    const ShearCalcStatus status = CalculateShearTest(x.sample, x.readings, x.k);
    EXPECT_EQ(status.messages,
              QStringList{"The water content of specimen 1 would be 16850 %, beyond a water content of 0 to 1000 %: "
                          "check its Wt. of container 20, Wt. of wet soil + container 6800 and Wt. of dry soil + "
                          "container 60. It is left blank and out of the average."});
    EXPECT_EQ(x.sample.cell(kRowWaterContent, kShearFirstSpecimenColumn), "");
    for (int c = kShearFirstSpecimenColumn; c < kShearFirstSpecimenColumn + kShearSpecimens; ++c)
        EXPECT_EQ(x.sample.cell(kRowAverage, c), "25.06") << c;
    EXPECT_EQ(x.sample.cell(kRowWetDensity, kShearSampleColumn), "1.94");
    EXPECT_EQ(x.sample.cell(kRowDryDensity, kShearSampleColumn), "");
}

// The hand-worked example with specimen 1's wet soil + container typed 140 for 68: 80 g of water on 40 g of dry soil,
// 200 %, which a soil may hold; but on a wet density of 1.94 it gives a dry density of 1.94 / 3 = 0.65, above the
// zero-air-voids line of even the heaviest solids, 3.0 / (1 + 2 x 3.0) = 0.43: more water than the voids hold. Named
// with specimen 1's weights and the wet density, and left blank.
TEST(ShearCalculation, ADryDensityAboveTheZeroAirVoidsLineIsNamedAndLeftBlank)
{
    HandWorkedExample x;
    x.sample.setCell(kRowWet, kShearFirstSpecimenColumn, QStringLiteral("140"));
    const ShearCalcStatus status = CalculateShearTest(x.sample, x.readings, x.k);
    EXPECT_EQ(x.sample.cell(kRowWaterContent, kShearFirstSpecimenColumn), "200.00");
    EXPECT_TRUE(status.messages.contains(
        "The dry density would be 0.65 t/m^3 at the water content 200.00 % of specimen 1, above the zero-air-voids "
        "line (0.43 t/m^3 even for solids of specific gravity 3.0): a specimen holds no more water than fills its "
        "voids. Check specimen 1's Wt. of container 20, Wt. of wet soil + container 140 and Wt. of dry soil + "
        "container 60, and Square size 6, Height 2, Wt.of shear box 150 and Wt.of shear box + soil 290, which give "
        "the wet density 1.94 t/m^3. It is left blank."))
        << status.messages.join(u'\n').toStdString();
    EXPECT_EQ(x.sample.cell(kRowWetDensity, kShearSampleColumn), "1.94");
    EXPECT_EQ(x.sample.cell(kRowDryDensity, kShearSampleColumn), "");
}

// Specimen 1's normal load typed 18000 for 18 on the 36 cm^2 sample: 500 kg/cm^2, more than any soil bears. Named
// with the load and the area and left blank; specimens 2 and 3 keep 1.00 and 2.00.
TEST(ShearCalculation, ANormalStressNoSoilBearsIsNamedAndLeftBlank)
{
    HandWorkedExample x;
    x.sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn, QStringLiteral("18000"));
    const ShearCalcStatus status = CalculateShearTest(x.sample, x.readings, x.k);
    EXPECT_EQ(status.messages,
              QStringList{"The normal stress of specimen 1 would be 500 kg/cm^2, beyond a stress of soil of 0 to 200 "
                          "ksc: check its Normal load 18000 and the area 36.00 cm^2. It is left blank."});
    EXPECT_EQ(x.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn), "");
    EXPECT_EQ(x.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + 1), "1.00");
    EXPECT_EQ(x.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + 2), "2.00");
}

// Normal stresses beyond a soil's are named in one line for all their specimens. With the square size 0.3 for 6 the
// area, 0.09 cm^2, is smaller than any shear box's: one line names it with its size, and the volume, densities and
// stresses worked from it are left blank, not four lines the same area.
TEST(ShearCalculation, ResultsBeyondASoilsFromOneCauseAreNamedInOneLine)
{
    HandWorkedExample loads;
    loads.sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn, QStringLiteral("18000"));
    loads.sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn + 1, QStringLiteral("36000"));
    EXPECT_EQ(CalculateShearTest(loads.sample, loads.readings, loads.k).messages,
              QStringList{"The normal stresses of specimens 1-2 would be up to 1000 kg/cm^2, beyond a stress of soil "
                          "of 0 to 200 ksc: check their Normal load and the area 36.00 cm^2. They are left blank."});
    EXPECT_EQ(loads.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn), "");
    EXPECT_EQ(loads.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + 1), "");
    EXPECT_EQ(loads.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + 2), "2.00");

    HandWorkedExample area;
    area.sample.setCell(kRowSquare, kShearSampleColumn, QStringLiteral("0.3"));
    EXPECT_EQ(CalculateShearTest(area.sample, area.readings, area.k).messages,
              QStringList{"The area of the sample would be 0.09, beyond an area of 1 to 1000 cm^2: check Square size "
                          "0.3. It and what is worked from it are left blank."});
    EXPECT_EQ(area.sample.cell(kRowArea, kShearSampleColumn), "");
    EXPECT_EQ(area.sample.cell(kRowVolume, kShearSampleColumn), "");
    EXPECT_EQ(area.sample.cell(kRowWetDensity, kShearSampleColumn), "");
    EXPECT_EQ(area.sample.cell(kRowDryDensity, kShearSampleColumn), "");
    EXPECT_EQ(area.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn), "");
    EXPECT_EQ(area.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + 2), "");
    EXPECT_EQ(area.readings.cell(2, kColStress1), "");
    EXPECT_EQ(area.readings.cell(2, kColStress1 + 2), "");
}

TEST(ShearCalculation, BlankedSizesLeaveTheAreaAndWhatNeedsItBlank)
{
    HandWorkedExample x;
    EXPECT_TRUE(CalculateShearTest(x.sample, x.readings, x.k).ok());
    ASSERT_EQ(x.sample.cell(kRowArea, 1), "36.00");
    // The user clears the square size and calculates again: nothing may go on with the old 36.00.
    x.sample.setCell(kRowSquare, 1, QString());
    const ShearCalcStatus status = CalculateShearTest(x.sample, x.readings, x.k);
    for (int row : {kRowArea, kRowVolume, kRowWetDensity, kRowDryDensity})
        EXPECT_EQ(x.sample.cell(row, 1), "") << row;
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(x.sample.cell(kRowNormalStress, 3 + j), "") << j;
        EXPECT_EQ(x.readings.cell(2, kColStress1 + j), "") << j;
    }
    // What needs no area is still worked out: soil weight, water contents, shear forces.
    EXPECT_EQ(x.sample.cell(kRowSoil, 1), "140.00");
    EXPECT_EQ(x.sample.cell(kRowAverage, 3), "23.38");
    EXPECT_EQ(x.readings.cell(2, kColForce1 + 2), "33.25");
    EXPECT_EQ(status.messages.size(), 1);
    EXPECT_TRUE(status.messages.join(u'\n').contains(QStringLiteral("no square or circular size above 0")));
}

// An input that is blank, beyond range, read only in part or a value its quantity cannot take, and a pair of weights
// in the wrong order, is missing: named with its caption (and specimen or reading), what needs it blank, everything
// else computed.
TEST(ShearCalculation, InputsThatAreNoNumberOrImpossibleAreNamedAndBlankOnlyWhatNeedsThem)
{
    struct Case {
        const char *what;
        std::function<void(HandWorkedExample &)> set;
        QList<std::pair<int, int>> blankSample; // (row, column) left blank
        QList<int> blankReadingCols;            // columns of reading 1 left blank
        const char *named;                      // the message
    } cases[] = {
        {"height",
         [](HandWorkedExample &x) { x.sample.setCell(kRowHeight, 1, "1E309"); },
         {{kRowVolume, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Height \"1E309\" is not a number."},
        {"height with a comma",
         [](HandWorkedExample &x) { x.sample.setCell(kRowHeight, 1, "2,5"); },
         {{kRowVolume, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Height \"2,5\" is not a number."},
        {"shear box",
         [](HandWorkedExample &x) { x.sample.setCell(kRowBox, 1, "-1E309"); },
         {{kRowSoil, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Wt.of shear box \"-1E309\" is not a number."},
        {"blank shear box + soil",
         [](HandWorkedExample &x) { x.sample.setCell(kRowBoxSoil, 1, "   "); },
         {{kRowSoil, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Wt.of shear box + soil is blank."},
        {"ring constant",
         [](HandWorkedExample &x) { x.k = QStringLiteral("1E309"); },
         {},
         {7, 8, 9, 10, 11, 12},
         "Proving Ring Constant(K) \"1E309\" is not a number."},
        {"ring constant with a comma",
         [](HandWorkedExample &x) { x.k = QStringLiteral("0,35"); },
         {},
         {7, 8, 9, 10, 11, 12},
         "Proving Ring Constant(K) \"0,35\" is not a number."},
        {"ring reading",
         [](HandWorkedExample &x) { x.readings.setCell(2, kColRing1 + 1, "-1E309"); },
         {},
         {8, 11},
         "Proving Ring Reading (Div), specimen 2, reading 1 \"-1E309\" is not a number."},
        {"ring reading with a comma",
         [](HandWorkedExample &x) { x.readings.setCell(2, kColRing1 + 2, "9,5"); },
         {},
         {9, 12},
         "Proving Ring Reading (Div), specimen 3, reading 1 \"9,5\" is not a number."},
        {"wet soil",
         [](HandWorkedExample &x) { x.sample.setCell(kRowWet, 5, "&HFFFFFFFFFFFFFFFFFFFF"); },
         {{kRowWater, 5}, {kRowWaterContent, 5}},
         {},
         "Wt. of wet soil + container, specimen 3 \"&HFFFFFFFFFFFF\u2026\" is not a number."},
        {"blank container",
         [](HandWorkedExample &x) { x.sample.setCell(kRowWtContainer, 4, ""); },
         {{kRowDrySoil, 4}, {kRowWaterContent, 4}},
         {},
         "Wt. of container, specimen 2 is blank."},
        {"normal load",
         [](HandWorkedExample &x) { x.sample.setCell(kRowNormalLoad, 4, "1E400"); },
         {{kRowNormalStress, 4}},
         {},
         "Normal load, specimen 2 \"1E400\" is not a number."},
        // Values a quantity cannot take, and weights in the wrong order.
        {"height of 0",
         [](HandWorkedExample &x) { x.sample.setCell(kRowHeight, 1, "0"); },
         {{kRowVolume, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Height is 0: it must be above 0."},
        {"shear box above box + soil",
         [](HandWorkedExample &x) { x.sample.setCell(kRowBox, 1, "300"); },
         {{kRowSoil, 1}, {kRowWetDensity, 1}, {kRowDryDensity, 1}},
         {},
         "Wt.of shear box (300) must not be above Wt.of shear box + soil (290)."},
        {"ring constant of 0",
         [](HandWorkedExample &x) { x.k = QStringLiteral("0"); },
         {},
         {7, 8, 9, 10, 11, 12},
         "Proving Ring Constant(K) is 0: it must be above 0."},
        {"negative ring constant",
         [](HandWorkedExample &x) { x.k = QStringLiteral("-0.35"); },
         {},
         {7, 8, 9, 10, 11, 12},
         "Proving Ring Constant(K) is -0.35: it must be above 0."},
        {"negative container",
         [](HandWorkedExample &x) { x.sample.setCell(kRowWtContainer, 4, "-20"); },
         {{kRowDrySoil, 4}, {kRowWaterContent, 4}},
         {},
         "Wt. of container, specimen 2 is -20: it must be 0 or more."},
        {"dry soil above wet soil",
         [](HandWorkedExample &x) { x.sample.setCell(kRowDry, 4, "70"); },
         {{kRowWater, 4}, {kRowWaterContent, 4}},
         {},
         "Specimen 2: Wt. of dry soil + container (70) must not be above Wt. of wet soil + container (68)."},
        {"container above dry soil",
         [](HandWorkedExample &x) { x.sample.setCell(kRowWtContainer, 5, "63"); },
         {{kRowDrySoil, 5}, {kRowWaterContent, 5}},
         {},
         "Specimen 3: Wt. of container (63) must not be above Wt. of dry soil + container (62)."},
        {"negative normal load",
         [](HandWorkedExample &x) { x.sample.setCell(kRowNormalLoad, 3, "-18"); },
         {{kRowNormalStress, 3}},
         {},
         "Normal load, specimen 1 is -18: it must be 0 or more."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HandWorkedExample x;
        // Results of an earlier run: none may stay where its input is gone.
        for (int r = kRowArea; r < kShearSampleRows; ++r)
            for (int col : {1, 3, 4, 5})
                x.sample.setCell(r, col, QStringLiteral("7.77"));
        for (int col = kColForce1; col < kShearReadingCols; ++col)
            x.readings.setCell(2, col, QStringLiteral("7.77"));
        c.set(x);
        const ShearCalcStatus status = CalculateShearTest(x.sample, x.readings, x.k);
        for (auto [row, col] : c.blankSample)
            EXPECT_EQ(x.sample.cell(row, col), "") << row << "," << col;
        for (int col : c.blankReadingCols)
            EXPECT_EQ(x.readings.cell(2, col), "") << col;
        EXPECT_EQ(status.messages, QStringList{QString::fromUtf8(c.named)});
        // Everything that does not need the missing input keeps the hand-worked example's value.
        EXPECT_EQ(x.sample.cell(kRowArea, 1), "36.00");
        if (c.blankReadingCols.isEmpty()) {
            EXPECT_EQ(x.readings.cell(2, kColStress1 + 2), "0.92");
        }
        if (c.blankSample.isEmpty()) {
            EXPECT_EQ(x.sample.cell(kRowDryDensity, 1), "1.62");
        }
    }
    // Without specimen 3's water content the average counts the two present: (20.00 + 26.32) / 2 = 23.16.
    HandWorkedExample x;
    x.sample.setCell(kRowWet, 5, "1E309");
    CalculateShearTest(x.sample, x.readings, x.k);
    EXPECT_EQ(x.sample.cell(kRowAverage, 3), "23.16");
}

// The readings run to the last row with a typed value. A blank ring reading in the middle leaves only its force
// and stress blank and is named; a blank displacement is named and its forces still computed; below the readings
// no result of an earlier run stays. K = 0.36, A = 36: 10 div give 3.60 kg and 0.10 kg/cm^2.
TEST(ShearCalculation, AReadingMissingInTheMiddleIsNamedAndTheOthersComputed)
{
    TextTable sample = sampleGrid({"6"});
    TextTable readings = readingsGrid({{"0", "", "", "", "10", "10", "10"},
                                       {"20", "", "", "", "", "20", "20", "5.55"},
                                       {"30", "", "", "", "30", "30", "30"},
                                       {"  ", "", "", "", "40", "40", "40", "9.99"},
                                       {"50", "", "", "", "50", "50", "50", "8.88"},
                                       {"", "", "", "", "", "", "", "7.77", "", "", "6.66"}});
    const ShearCalcStatus status = CalculateShearTest(sample, readings, QStringLiteral("0.36"));
    EXPECT_EQ(readings.cell(2, kColForce1), "3.60"); // a displacement of 0 is a reading
    EXPECT_EQ(readings.cell(2, kColStress1), "0.10");
    EXPECT_EQ(readings.cell(3, kColForce1), ""); // blank ring reading: no force, never 0.00
    EXPECT_EQ(readings.cell(3, kColStress1), "");
    EXPECT_EQ(readings.cell(3, kColForce1 + 1), "7.20"); // 20 x 0.36
    EXPECT_EQ(readings.cell(5, kColForce1), "14.40");    // 40 x 0.36 needs no displacement
    EXPECT_EQ(readings.cell(5, kColStress1 + 2), "0.40");
    EXPECT_EQ(readings.cell(6, kColForce1), "18.00");
    EXPECT_EQ(readings.cell(7, kColForce1), ""); // below the readings: cleared
    EXPECT_EQ(readings.cell(7, kColStress1), "");
    EXPECT_EQ(status.messages.filter(QStringLiteral("reading")),
              (QStringList{"Proving Ring Reading (Div), specimen 1, reading 2 is blank.",
                           "Horizontal Displacement (x 0.01mm), reading 4 is blank."}));
}

// Real zeros: a size of 0.001 cm (an area that shows as 0.00: no area, so it and the volume are blank) and equal dry
// soil and container weights (dry soil 0.00). Specimen 2: (30 - 20) / (20 - 10) = 100.00 %; K 2 x 5 div = 10.00 kg.
TEST(ShearCalculation, ZeroDivisorsLeaveBlanksAndSayWhy)
{
    TextTable sample =
        sampleGrid({"0.001", "", "2", "100", "150"},
                   {{"", "20", "30", "20", "5"}, {"", "10", "30", "20", "5"}, {"", "20", "30", "20", "5"}});
    TextTable readings = readingsGrid({{"10", "", "", "", "5", "5", "5"}});
    const ShearCalcStatus status = CalculateShearTest(sample, readings, QStringLiteral("2"));
    EXPECT_FALSE(anyBadNumber(sample));
    EXPECT_FALSE(anyBadNumber(readings));
    EXPECT_EQ(sample.cell(kRowArea, 1), "");
    EXPECT_EQ(sample.cell(kRowVolume, 1), "");
    EXPECT_EQ(sample.cell(kRowWetDensity, 1), "");
    EXPECT_EQ(sample.cell(kRowDryDensity, 1), "");
    EXPECT_EQ(sample.cell(kRowNormalStress, 3), "");
    EXPECT_EQ(sample.cell(kRowWaterContent, 3), "");
    EXPECT_EQ(sample.cell(kRowWaterContent, 4), "100.00");
    // The average counts the one water content present.
    EXPECT_EQ(sample.cell(kRowAverage, 3), "100.00");
    EXPECT_EQ(readings.cell(2, kColForce1), "10.00"); // forces need no area
    EXPECT_EQ(readings.cell(2, kColStress1), "");
    const QString text = status.messages.join(u'\n');
    // The area of 0 is the one cause of the volume of 0: it is named once, with the size it comes from.
    EXPECT_TRUE(status.messages.contains(QStringLiteral("The area of the sample is 0 from Square size 0.001: it, "
                                                        "its volume, densities and the normal and shear stresses are "
                                                        "left blank.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("volume of the sample is 0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("specimen 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("specimen 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("specimen 2")));
}

// A result too wide for its text(10) column is left blank, named once with its readings and inputs; what is
// computed from it stays blank, and the rest is computed as usual.
TEST(ShearCalculation, ResultsTooWideForTheirColumnAreLeftBlankAndNamed)
{
    // A ring reading of 1E300 gives a 300-digit force; the other specimens and readings are computed.
    const QList<QStringList> specimens{
        {"", "20", "68", "60", "18"}, {"", "20", "68", "58", "36"}, {"", "20", "72", "62", "72"}};
    TextTable sample = sampleGrid({"6", "", "2", "150", "290"}, specimens);
    TextTable readings = readingsGrid({{"10", "", "", "", "40", "60", "95"},
                                       {"20", "", "", "", "1E300", "60", "95"},
                                       {"30", "", "", "", "1E300", "60", "95"}});
    ShearCalcStatus status = CalculateShearTest(sample, readings, QStringLiteral("0.35"));
    ASSERT_EQ(status.messages.size(), 1); // the readings left blank are named once, as a range
    EXPECT_EQ(status.messages[0].toStdString(),
              "The shear force at readings 2-3 of specimen 1 (3.5E+299 at the first) is too wide for its column of 10 "
              "characters, so it and its shear stress are left blank and not plotted: check the proving ring constant "
              "(K) and the proving ring readings.");
    for (int r : {3, 4}) {
        EXPECT_EQ(readings.cell(r, kColForce1), "");
        EXPECT_EQ(readings.cell(r, kColStress1), "");
        EXPECT_EQ(readings.cell(r, kColForce1 + 1), "21.00"); // 0.35 x 60
        EXPECT_EQ(readings.cell(r, kColStress1 + 2), "0.92"); // 0.35 x 95 / 36
    }
    EXPECT_EQ(readings.cell(2, kColForce1), "14.00");

    // A circular size of 1E6 cm: the area 785398163500.00 does not fit; volume, densities and stresses stay
    // blank with no message of their own.
    sample = sampleGrid({"", "1E6", "2", "150", "290"}, specimens);
    readings = readingsGrid({{"10", "", "", "", "40", "60", "95"}});
    status = CalculateShearTest(sample, readings, QStringLiteral("0.35"));
    EXPECT_EQ(status.messages, QStringList{QStringLiteral("The area of the sample is too wide for its 10 characters: "
                                                          "check Circular size 1E6. It is left blank.")});
    for (int row : {kRowArea, kRowVolume, kRowWetDensity, kRowDryDensity})
        EXPECT_EQ(sample.cell(row, kShearSampleColumn), "") << row;
    EXPECT_EQ(sample.cell(kRowSoil, kShearSampleColumn), "140.00");
    EXPECT_EQ(sample.cell(kRowNormalStress, kShearFirstSpecimenColumn), "");
    EXPECT_EQ(sample.cell(kRowWaterContent, kShearFirstSpecimenColumn), "20.00");
    EXPECT_EQ(readings.cell(2, kColForce1), "14.00");
    EXPECT_EQ(readings.cell(2, kColStress1), "");

    // A shear box + soil slipped to 1E300: its weight of soil, 1E300 - 150, is named with the two weights it is the
    // difference of, as they were typed.
    sample = sampleGrid({"6", "", "2", "150", "1E300"}, specimens);
    readings = readingsGrid({{"10", "", "", "", "40", "60", "95"}});
    status = CalculateShearTest(sample, readings, QStringLiteral("0.35"));
    EXPECT_EQ(status.messages,
              QStringList{QStringLiteral("The weight of soil is too wide for its 10 characters: check Wt.of shear box "
                                         "+ soil 1E300 and Wt.of shear box 150. It is left blank.")});
}

TEST(ShearGraphScales, DisplacementStepAndStressTop)
{
    const std::pair<double, long long> steps[] = {{650, 65},   {1000, 100}, {100, 10}, {240, 25},
                                                  {2300, 250}, {44, 5},     {0, 0},    {-5, 0}};
    for (auto [h, s] : steps)
        EXPECT_EQ(DisplacementAxisStep(h), s) << h;
    const std::pair<double, double> tops[] = {{0.92, 1}, {1.2, 1.5}, {2.3, 2.5}, {2.5, 2.5},
                                              {3.5, 4},  {2.0, 2},   {0, 0}};
    for (auto [m, t] : tops)
        EXPECT_DOUBLE_EQ(ShearStressAxisTop(float(m)), t) << m;
    const std::pair<double, double> envelopeTops[] = {{1.35, 2}, {2.0, 2}, {2.01, 3}, {0.4, 1}, {0, 0}};
    for (auto [m, t] : envelopeTops)
        EXPECT_DOUBLE_EQ(EnvelopeAxisTop(float(m)), t) << m;
}

TEST(ShearGraphScales, LastReadingIgnoresAppendedBlankRowsAndRangeFollowsTheLargestDisplacement)
{
    TextTable readings = readingsGrid({{"100", "-45", "10"}, {"650", "20", "30"}, {"", ""}});
    readings.setCell(3, kColStress1 + 1, QStringLiteral("0.92"));
    const ShearGraphScales scales = ShearGraphScalesOf(readings);
    EXPECT_TRUE(scales.messages.isEmpty());
    EXPECT_EQ(scales.displacementStep, 65);
    EXPECT_FLOAT_EQ(scales.maxStress, 0.92f);
    EXPECT_DOUBLE_EQ(scales.stressTop, 1);
    EXPECT_TRUE(scales.hasNormalDisplacement);
    EXPECT_NEAR(scales.displacementRange, 0.95, 1e-12);

    const ShearGraphScales none = ShearGraphScalesOf(readingsGrid({{"", "-5"}}));
    EXPECT_EQ(none.displacementStep, 0);
    EXPECT_DOUBLE_EQ(none.stressTop, 0);
    EXPECT_FALSE(none.hasNormalDisplacement); // only negative readings: no displacement graph
    EXPECT_EQ(none.messages.size(), 2);

    // Displacements that are no number are never read in part: "6,5" is not 6 and "9,5" is not 9.
    TextTable typo = readingsGrid({{"100", "-4", "9,5"}, {"6,5", "2", "3"}});
    typo.setCell(3, kColStress1, QStringLiteral("0.92"));
    const ShearGraphScales told = ShearGraphScalesOf(typo);
    EXPECT_EQ(told.displacementStep, 0);
    EXPECT_NEAR(told.displacementRange, 0.13, 1e-12); // 2 x 0.04 + 0.05: the 9,5 is left out
    EXPECT_EQ(told.messages,
              (QStringList{"The horizontal displacement of the last reading is missing or not above 0: the readings "
                           "cannot be plotted.",
                           "Normal Displacement (x 0.01mm), specimen 2, reading 1 \"9,5\" is not a number."}));
}

TEST(ShearGraphScales, StressesBeyondSinglePrecisionGiveNoScaleAndSaySo)
{
    // A ring constant of 1E300 gives stresses that overflow the graphs' single precision.
    const TextTable readings = stressGrid({{"0.50", "1E300", "0.70"}});
    const ShearGraphScales scales = ShearGraphScalesOf(readings);
    EXPECT_DOUBLE_EQ(scales.stressTop, 0);
    ASSERT_EQ(scales.messages.size(), 1);
    EXPECT_TRUE(scales.messages[0].contains(QStringLiteral("too large"))) << scales.messages[0].toStdString();
    const FailureEnvelope e = FitFailureEnvelope(normalStresses({"0.5", "1", "2"}), readings);
    EXPECT_FALSE(e.fitted);
    EXPECT_TRUE(e.cohesionText.isEmpty() && e.phiText.isEmpty());
    ASSERT_EQ(e.messages.size(), 1);
    EXPECT_TRUE(e.messages[0].contains(QStringLiteral("too large"))) << e.messages[0].toStdString();
}

TEST(FailureEnvelope, HandWorkedExamples)
{
    struct Case {
        QStringList sigma, tau;
        QString c, phi, equation;
        double top;
    } cases[] = {
        {{"0.50", "1.00", "2.00"},
         {"0.60", "0.85", "1.35"},
         "= 0.350   ksc",
         "= 26.565   degree",
         "     0.350 + 0.500x",
         2},
        {{"1.00", "2.00", "3.00"},
         {"0.90", "1.50", "2.30"},
         "= 0.167   ksc",
         "= 34.992   degree",
         "     0.167 + 0.700x",
         3},
        {{"1.00", "2.00", "3.00"},
         {"0.50", "1.20", "1.70"},
         "= -0.067   ksc",
         "= 30.964   degree",
         "     -0.067 + 0.600x",
         2},
        {{"2.00", "1.00", "0.50"},
         {"1.35", "0.85", "0.60"},
         "= 0.350   ksc",
         "= 26.565   degree",
         "     0.350 + 0.500x",
         2},
    };
    for (const Case &c : cases) {
        const FailureEnvelope e = FitFailureEnvelope(normalStresses(c.sigma), stressGrid({c.tau}));
        EXPECT_TRUE(e.fitted);
        EXPECT_TRUE(e.messages.isEmpty());
        EXPECT_EQ(e.cohesionText, c.c);
        EXPECT_EQ(e.phiText, c.phi);
        EXPECT_EQ(e.equationText, c.equation);
        EXPECT_DOUBLE_EQ(e.axisTop, c.top);
        EXPECT_NEAR(e.step, c.top / 10, 1e-12);
        // The line ends at specimen 3's normal stress, whatever the order.
        EXPECT_DOUBLE_EQ(e.lineEndSigma, c.sigma[2].toDouble());
    }
}

// With K = 10 kg/div and an area of 0.001 cm^2 the forces are within a shear machine's (100 x 10 = 1000.00 kg), but
// no soil bears their stresses: 1000.00 / 0.001 = 1000000 kg/cm^2 at readings 1 and 3, 10.00 / 0.001 = 10000 at
// reading 2. One line names the three with the largest and the inputs they come from. With the area 0.1 the stresses
// are 10000, 100 and 10000 kg/cm^2: reading 2's within. A ring reading of -2 gives a force of -20.00 kg, named on its
// own line; with K = 1000 the forces of 100 div, 100000.00 kg, lie past any shear machine's ring.
TEST(TooWideShearResults, NamesStressesBeyondSoilAndForcesBelowZeroInOneLineEach)
{
    TextTable sample(kShearSampleRows, kShearSampleCols);
    sample.setCell(kRowArea, kShearSampleColumn, QStringLiteral("0.001"));
    const TextTable readings = readingsGrid(
        {{"10", "", "", "", "100", "", ""}, {"20", "", "", "", "1", "", ""}, {"30", "", "", "", "100", "", ""}});
    EXPECT_EQ(TooWideShearResults(sample, readings, QStringLiteral("10")),
              QStringList{"The shear stress at readings 1-3 of specimen 1 would be up to 1000000.00 kg/cm^2, beyond 0 "
                          "to 200 ksc, from Proving Ring Constant(K) 10, the Proving Ring Readings and the Area "
                          "0.001 cm^2: they are left blank and not plotted."});
    sample.setCell(kRowArea, kShearSampleColumn, QStringLiteral("0.1"));
    const TextTable mixed = readingsGrid(
        {{"10", "", "", "", "100", "-2", ""}, {"20", "", "", "", "1", "", ""}, {"30", "", "", "", "100", "", ""}});
    EXPECT_EQ(TooWideShearResults(sample, mixed, QStringLiteral("10")),
              (QStringList{"The shear force at reading 1 of specimen 2 is below 0 (-20.00 kg at the first), from "
                           "Proving Ring Constant(K) 10 and Proving Ring Readings below 0: it and its shear stress "
                           "are left blank and not plotted.",
                           "The shear stress at readings 1, 3 of specimen 1 would be up to 10000.00 kg/cm^2, beyond 0 "
                           "to 200 ksc, from Proving Ring Constant(K) 10, the Proving Ring Readings and the Area 0.1 "
                           "cm^2: they are left blank and not plotted."}));
    sample.setCell(kRowArea, kShearSampleColumn, QStringLiteral("36"));
    EXPECT_EQ(TooWideShearResults(sample, readings, QStringLiteral("1000")),
              QStringList{"The shear force at readings 1, 3 of specimen 1 would be 100000.00 kg at the first, beyond a "
                          "shear force of 0 to 5000 kg, from Proving Ring Constant(K) 1000 and the Proving Ring "
                          "Readings: it and its shear stress are left blank and not plotted."});
    // A blank K is named by "Calculate" itself.
    EXPECT_TRUE(TooWideShearResults(sample, readings, QStringLiteral("")).isEmpty());
}

TEST(FailureEnvelope, PeaksScanEveryRowPastZeros)
{
    const TextTable readings = stressGrid({{"0.30", "0.20", ""}, {"0.00", "0.00", ""}, {"0.50", "0.10", ""}});
    const auto peaks = PeakShearStresses(readings);
    EXPECT_FLOAT_EQ(peaks[0], 0.5f);
    EXPECT_FLOAT_EQ(peaks[1], 0.2f);
    EXPECT_FLOAT_EQ(peaks[2], 0.0f);
}

TEST(FailureEnvelope, DegenerateInputsGiveNoLineAndAMessage)
{
    // No shear stress above 0.
    FailureEnvelope e = FitFailureEnvelope(normalStresses({"0.5", "1", "2"}), stressGrid({{"0", "", ""}}));
    EXPECT_FALSE(e.fitted);
    EXPECT_DOUBLE_EQ(e.step, 0);
    EXPECT_TRUE(e.cohesionText.isEmpty());
    EXPECT_EQ(e.messages.size(), 1);
    // Equal normal stresses.
    for (const QStringList &sigma : {QStringList{"1.00", "1.00", "1.00"}, QStringList{"0.10", "0.10", "0.10"}}) {
        e = FitFailureEnvelope(normalStresses(sigma), stressGrid({{"0.6", "0.8", "1.0"}}));
        EXPECT_FALSE(e.fitted);
        EXPECT_TRUE(e.phiText.isEmpty() && e.equationText.isEmpty());
        ASSERT_EQ(e.messages.size(), 1);
        EXPECT_TRUE(e.messages[0].contains(QStringLiteral("equal")));
    }
    // Blank normal stresses are no zeros: each specimen is left out and named, and no line is fitted.
    e = FitFailureEnvelope(normalStresses({"", "", ""}), stressGrid({{"0.6", "0.8", "1.0"}}));
    EXPECT_FALSE(e.fitted);
    EXPECT_TRUE(e.phiText.isEmpty() && e.equationText.isEmpty());
    EXPECT_EQ(e.messages, (QStringList{"The failure envelope leaves out specimen 1: it has no normal stress.",
                                       "The failure envelope leaves out specimen 2: it has no normal stress.",
                                       "The failure envelope leaves out specimen 3: it has no normal stress.",
                                       "The failure envelope needs at least two specimens with a normal stress and "
                                       "a shear stress."}));
    // Specimen 3 without a normal stress is no point (0, 0.20): the line through (1, 0.90) and (2, 1.50) has
    // m = 0.6 and c = 0.3, the angle from the slope, and runs to the largest normal stress.
    e = FitFailureEnvelope(normalStresses({"1.00", "2.00", ""}), stressGrid({{"0.90", "1.50", "0.20"}}));
    EXPECT_TRUE(e.fitted);
    EXPECT_EQ(e.equationText, "     0.300 + 0.600x");
    EXPECT_EQ(e.phiText, "= 30.964   degree"); // atan 0.6
    EXPECT_DOUBLE_EQ(e.lineEndSigma, 2.0);
    EXPECT_EQ(e.inFit, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(e.messages, QStringList{"The failure envelope leaves out specimen 3: it has no normal stress."});
}

// The circular specimen's sample, specimens and three readings (K 0.5); `firstLoad` is specimen 1's normal load.
struct CircularSpecimen {
    explicit CircularSpecimen(const QString &firstLoad)
    {
        const QStringList wc{"", "15", "75", "65"};
        sample = sampleGrid({"", "6.35", "2.54", "120", "275.6"},
                            {wc + QStringList{firstLoad}, wc + QStringList{"63.34"}, wc + QStringList{"95.01"}});
    }
    TextTable sample;
    TextTable readings = readingsGrid({{"100", "5", "5", "5", "20", "30", "40"},
                                       {"200", "8", "6", "4", "50", "80", "110"},
                                       {"300", "9", "7", "3", "45", "75", "100"}});
    QString k = QStringLiteral("0.5");
};

// Hand calculation of a circular specimen from the typed readings to the envelope:
// A = pi x 6.35^2 / 4 = 31.669 -> 31.67 cm^2; V = 2.54 x 31.67 = 80.44 cm^3; soil 275.60 - 120 = 155.60 g;
// wet density 155.60 / 80.44 = 1.934 -> 1.93; w = (75 - 65) / (65 - 15) = 20.00 %; dry 1.93 / 1.2 = 1.608 -> 1.61.
// Normal loads 31.67, 63.34, 95.01 kg give 1.00, 2.00, 3.00 kg/cm^2. K = 0.5 kg/div, peak readings 50, 80, 110
// give 25, 40, 55 kg and 25/31.67 = 0.789 -> 0.79, 40/31.67 = 1.263 -> 1.26, 55/31.67 = 1.737 -> 1.74 kg/cm^2.
// Least squares: sums 6, 3.79, 8.53, 14; m = (3 x 8.53 - 6 x 3.79) / (3 x 14 - 36) = 2.85 / 6 = 0.475;
// c = 3.79/3 - 0.475 x 2 = 0.3133; phi = atan(0.475) = 25.408 degrees.
TEST(FailureEnvelope, HandCalculatedCircularSpecimen)
{
    CircularSpecimen x(QStringLiteral("31.67"));
    TextTable &sample = x.sample;
    TextTable &readings = x.readings;
    EXPECT_TRUE(CalculateShearTest(sample, readings, x.k).ok());
    EXPECT_EQ(sample.cell(kRowArea, 1), "31.67");
    EXPECT_EQ(sample.cell(kRowVolume, 1), "80.44");
    EXPECT_EQ(sample.cell(kRowWetDensity, 1), "1.93");
    EXPECT_EQ(sample.cell(kRowDryDensity, 1), "1.61");
    EXPECT_EQ(sample.cell(kRowNormalStress, 5), "3.00");
    EXPECT_EQ(readings.cell(3, kColStress1 + 2), "1.74");

    const FailureEnvelope e = FitFailureEnvelope(sample, readings);
    EXPECT_FLOAT_EQ(e.tau[0], 0.79f);
    EXPECT_FLOAT_EQ(e.tau[1], 1.26f);
    EXPECT_FLOAT_EQ(e.tau[2], 1.74f);
    EXPECT_EQ(e.equationText, "     0.313 + 0.475x");
    EXPECT_EQ(e.phiText, "= 25.408   degree");
    EXPECT_DOUBLE_EQ(e.axisTop, 2);
}

// The circular specimen above with a normal load of -31.67 kg on specimen 1: the load is named, its normal stress
// is blank and the envelope goes through specimens 2 and 3 alone, (2.00, 1.26) and (3.00, 1.74):
// m = 0.48 / 1 = 0.48, c = 1.26 - 2 x 0.48 = 0.30, phi = atan(0.48) = 25.641 degrees.
TEST(FailureEnvelope, ANormalLoadBelowZeroLeavesItsSpecimenOut)
{
    CircularSpecimen x(QStringLiteral("-31.67"));
    TextTable &sample = x.sample;
    TextTable &readings = x.readings;
    const ShearCalcStatus status = CalculateShearTest(sample, readings, x.k);
    EXPECT_EQ(status.messages, QStringList{"Normal load, specimen 1 is -31.67: it must be 0 or more."});
    EXPECT_EQ(sample.cell(kRowNormalStress, 3), "");
    EXPECT_EQ(sample.cell(kRowWaterContent, 3), "20.00"); // needs no load

    const FailureEnvelope e = FitFailureEnvelope(sample, readings);
    EXPECT_EQ(e.inFit, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(e.messages, QStringList{"The failure envelope leaves out specimen 1: it has no normal stress."});
    ASSERT_TRUE(e.fitted);
    EXPECT_NEAR(e.slope, 0.48, 1e-5);
    EXPECT_NEAR(e.cohesion, 0.30, 1e-5);
    EXPECT_EQ(e.equationText, "     0.300 + 0.480x");
    EXPECT_EQ(e.phiText, "= 25.641   degree");
}

// A 6 cm box (36 cm^2) under normal loads of 18, 36 and 72 kg: normal stresses 0.50, 1.00 and 2.00 kg/cm^2. With
// K 36 in place of 0.36 the peak readings 60, 85 and 135 give 36 x 60 / 36 = 60.00, 85.00 and 135.00 kg/cm^2: the
// line's slope is (3 x 385 - 3.5 x 280) / (3 x 5.25 - 12.25) = 50, atan 50 = 88.854 degrees. With specimen 1's
// load 1800 in place of 18 (50.00 kg/cm^2) and K 0.36 (0.60, 0.85, 1.35 kg/cm^2): sums 53, 2.8, 33.55 and 2505,
// m = (100.65 - 148.4) / (7515 - 2809) = -0.010147, atan = -0.581 degrees. Neither is a soil's angle (0 to 60).
TEST(FailureEnvelope, AFrictionAngleBeyondASoilsIsNamedWithItsInputsAndLeftBlank)
{
    struct Case {
        QStringList loads, sigma, tau;
        QString k, said;
    } cases[] = {
        {{"18", "36", "72"},
         {"0.50", "1.00", "2.00"},
         {"60.00", "85.00", "135.00"},
         "36",
         "The Internal Friction Angle would be 88.854 degree, beyond 0 to 60 degrees: check Normal load 18, 36, "
         "72 kg, Proving Ring Constant(K) 36 and the readings. It, the cohesion and the line are left blank."},
        {{"1800", "36", "72"},
         {"50.00", "1.00", "2.00"},
         {"0.60", "0.85", "1.35"},
         "0.36",
         "The Internal Friction Angle would be -0.581 degree, beyond 0 to 60 degrees: check Normal load 1800, 36, "
         "72 kg, Proving Ring Constant(K) 0.36 and the readings. It, the cohesion and the line are left blank."},
    };
    for (const Case &c : cases) {
        TextTable sample = normalStresses(c.sigma);
        for (int j = 0; j < kShearSpecimens; ++j)
            sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn + j, c.loads[j]);
        const FailureEnvelope e = FitFailureEnvelope(sample, stressGrid({c.tau}), c.k);
        EXPECT_EQ(e.messages, QStringList{c.said});
        EXPECT_FALSE(e.fitted); // no line drawn
        EXPECT_TRUE(e.phiText.isEmpty() && e.cohesionText.isEmpty() && e.equationText.isEmpty());
        EXPECT_EQ(e.inFit, (std::array<bool, 3>{true, true, true})); // the points stay on the graph
    }
}

// Normal stresses 1.00, 2.00 and 3.00 kg/cm^2 under loads of 36, 72 and 108 kg. Shear stresses 0.10, 1.50 and
// 2.90: slope (2.8 / 2) = 1.4, intercept 1.50 - 1.4 x 2 = -1.300, further below 0 than a sand's peaks scatter (the
// worked set above gives -0.067, shown). Shear stresses 61.00, 62.00 and 63.00: slope 1, intercept 60.000, past a
// hard clay's. The cohesion is named with the inputs and left blank; the angle (atan 1.4 = 54.462 and 45.000
// degrees) and the line stand.
TEST(FailureEnvelope, ACohesionBeyondASoilsIsNamedWithItsInputsAndLeftBlank)
{
    struct Case {
        QStringList tau;
        QString said, phi;
    } cases[] = {
        {{"0.10", "1.50", "2.90"},
         "The Cohesion would be -1.300 ksc, beyond -1 to 50 ksc: check Normal load 36, 72, 108 kg, Proving Ring "
         "Constant(K) 0.36 and the readings. It is left blank.",
         "= 54.462   degree"},
        {{"61.00", "62.00", "63.00"},
         "The Cohesion would be 60.000 ksc, beyond -1 to 50 ksc: check Normal load 36, 72, 108 kg, Proving Ring "
         "Constant(K) 0.36 and the readings. It is left blank.",
         "= 45.000   degree"},
    };
    for (const Case &c : cases) {
        TextTable sample = normalStresses({"1.00", "2.00", "3.00"});
        for (int j = 0; j < kShearSpecimens; ++j)
            sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn + j, QStringList{"36", "72", "108"}[j]);
        const FailureEnvelope e = FitFailureEnvelope(sample, stressGrid({c.tau}), QStringLiteral("0.36"));
        EXPECT_EQ(e.messages, QStringList{c.said});
        EXPECT_TRUE(e.fitted);
        EXPECT_TRUE(e.cohesionText.isEmpty());
        EXPECT_EQ(e.phiText, c.phi);
    }
}

} // namespace
} // namespace gv
