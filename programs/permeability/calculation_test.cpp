// The permeability calculations against hand-worked values: the sample data chain with its zero divisors and
// stale boxes, the viscosity ratio, coefficient texts of three significant figures, both tests' coefficients and
// averages, the burette area worked as shown, readings whose Kt is 0, failing readings and coefficients of fine soils.
#include "programs/permeability/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Messages as one text, for a readable failure.
std::string lines(const QStringList &messages)
{
    return messages.join(u'\n').toStdString();
}

SampleTexts boxesWith(std::initializer_list<std::pair<int, const char *>> values)
{
    SampleTexts b = emptySampleTexts();
    for (const auto &[box, text] : values)
        b[box] = QString::fromUtf8(text);
    return b;
}

TEST(PermeabilitySampleChain, EnterStepsComputeTheirBoxes)
{
    const struct {
        const char *name;
        int enter;
        std::initializer_list<std::pair<int, const char *>> given;
        std::initializer_list<std::pair<int, const char *>> expected;
    } cases[] = {
        // 3.14, not pi: 10^2 x 3.14 / 4 = 78.5; 11.7 x 78.5 = 918.45.
        {"area and volume", kHeight, {{kDia, "10"}, {kHeight, "11.7"}}, {{kArea, "78.500"}, {kVolume, "918.450"}}},
        // 6.35^2 x 3.14 / 4 = 31.6533 -> 31.653; 12.7 x 31.653 = 401.9931 (not 401.995 from the unrounded area).
        {"volume of the rounded area",
         kHeight,
         {{kDia, "6.35"}, {kHeight, "12.7"}},
         {{kArea, "31.653"}, {kVolume, "401.993"}}},
        // 1850.5 - 600.3 = 1250.2; 1250.2 / 785 = 1.59261.
        {"soil mass with decimals",
         kFWSP,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1850.5"}, {kFWSP, "600.3"}},
         {{kWSC, "1250.2"}, {kWU, "1.593"}}},
        // 1250 / 785 = 1.59236.
        {"soil mass without decimals",
         kFWSP,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1850"}, {kFWSP, "600"}},
         {{kWSC, "1250"}, {kWU, "1.592"}}},
        // 1570 / 785 = 2.0; 2.0 / (1 + 0.25) = 1.6; 2.65 / 1.6 - 1 = 0.65625.
        {"dry density and void ratio",
         kGs,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, "25"}, {kGs, "2.65"}},
         {{kWU, "2.000"}, {kDUW, "1.600"}, {kE, "0.656"}}},
        // Every box the typed ones give, whichever of them is entered (a project saved with its typed boxes only).
        {"everything from Enter in a mass",
         kIWSP,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, "25"}, {kGs, "2.65"}},
         {{kArea, "78.500"}, {kVolume, "785.000"}, {kWSC, "1570"}, {kWU, "2.000"}, {kDUW, "1.600"}, {kE, "0.656"}}},
        // Enter in the diameter now gives its area at once (it waited for the height before).
        {"diameter computes its area", kDia, {{kDia, "10"}}, {{kArea, "78.500"}, {kVolume, ""}}},
        // A shown area is brought up to date with the diameter, and the volume that reads it.
        {"diameter updates a shown area",
         kDia,
         {{kDia, "10"}, {kHeight, "2"}, {kArea, "1.000"}, {kVolume, "2.000"}},
         {{kArea, "78.500"}, {kVolume, "157.000"}}},
        // Boxes shown from masses since blanked: what needs them empties, the rest stays.
        {"blanked mass empties what reads it",
         kGs,
         {{kDia, "10"},
          {kHeight, "10"},
          {kIWSP, ""},
          {kFWSP, "315"},
          {kWcontent, "25"},
          {kGs, "2.65"},
          {kWSC, "1570"},
          {kWU, "2.000"},
          {kDUW, "1.600"},
          {kE, "0.656"}},
         {{kVolume, "785.000"}, {kWSC, ""}, {kWU, ""}, {kDUW, ""}, {kE, ""}}},
    };
    for (const auto &c : cases) {
        SampleTexts b = boxesWith(c.given);
        EXPECT_TRUE(SampleEnterStep(b, c.enter).isEmpty()) << c.name;
        for (const auto &[box, text] : c.expected)
            EXPECT_EQ(b[box], QString::fromLatin1(text)) << c.name << " box " << box;
    }
}

TEST(PermeabilitySampleChain, BlankAndUnreadableBoxesAreNeverCountedAsZero)
{
    // Every box given but the one under test; the derived boxes shown from before.
    const struct {
        const char *name;
        int box;
        const char *text;
        std::initializer_list<int> emptied;
        const char *said; // nullptr: no message
    } cases[] = {
        {"blank height", kHeight, "", {kVolume, kWU, kDUW, kE}, nullptr},
        {"height with a comma", kHeight, "1,5", {kVolume, kWU, kDUW, kE}, "Height \"1,5\" is not a number."},
        {"height with letters", kHeight, "12a", {kVolume, kWU, kDUW, kE}, "Height \"12a\" is not a number."},
        {"hex diameter", kDia, "&H10", {kArea, kVolume, kWU, kDUW, kE}, "Diameter \"&H10\" is not a number."},
        {"blank water content", kWcontent, "", {kDUW, kE}, nullptr},
        {"specific gravity with a comma", kGs, "2,65", {kE}, "Specific Gravity, Gs \"2,65\" is not a number."},
        // Values a box cannot take are named as well and never computed with.
        {"negative height", kHeight, "-10", {kVolume, kWU, kDUW, kE}, "Height is -10: it must be above 0."},
        {"diameter of 0", kDia, "0", {kArea, kVolume, kWU, kDUW, kE}, "Diameter is 0: it must be above 0."},
        {"specific gravity of 0", kGs, "0", {kE}, "Specific Gravity, Gs is 0: it must be above 0."},
        {"final mass above the initial",
         kFWSP,
         "1900",
         {kWSC, kWU, kDUW, kE},
         "Final Mass of Soil + Pan (1900) must not be above Initial Mass of Soil + Pan (1885)."},
    };
    for (const auto &c : cases) {
        SampleTexts b = boxesWith({{kDia, "10"},
                                   {kHeight, "10"},
                                   {kIWSP, "1885"},
                                   {kFWSP, "315"},
                                   {kWcontent, "25"},
                                   {kGs, "2.65"},
                                   {kArea, "78.500"},
                                   {kVolume, "785.000"},
                                   {kWSC, "1570"},
                                   {kWU, "2.000"},
                                   {kDUW, "1.600"},
                                   {kE, "0.656"}});
        const SampleTexts before = b;
        b[c.box] = QString::fromLatin1(c.text);
        const QStringList messages = SampleEnterStep(b, c.box);
        EXPECT_EQ(lines(messages), c.said ? std::string(c.said) : std::string()) << c.name;
        for (int box = kArea; box <= kE; ++box) {
            if (box == c.box || box == kIWSP || box == kFWSP || box == kWcontent || box == kGs)
                continue;
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), box) != c.emptied.end();
            EXPECT_EQ(b[box], emptied ? QString() : before[box]) << c.name << " box " << box;
        }
    }
}

TEST(PermeabilitySampleChain, ZeroDivisorsAndTooWideValuesLeaveTheBoxEmptyWithAMessage)
{
    const struct {
        const char *name;
        int enter, box;
        std::initializer_list<std::pair<int, const char *>> given;
        const char *said; // nullptr: no message
    } cases[] = {
        // 0.01^2 x 3.14 / 4 = 0.0000785 shows as an area of 0.000, no specimen's: named with the diameter, and no
        // volume or density is worked from it.
        {"zero area",
         kDia,
         kWU,
         {{kDia, "0.01"}, {kHeight, "10"}, {kIWSP, "850"}, {kFWSP, "600"}, {kWU, "9.999"}},
         "\"Area\" would be 0 cm^2, beyond an area of a specimen of 1 to 1000 cm2: check Diameter 0.01. It and what "
         "follows are left empty."},
        {"water content of -100",
         kWcontent,
         kDUW,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, "-100"}, {kDUW, "9.999"}},
         "-100"},
        // 500 - 500 = 0: a wet density of 0, no density of soil, named with the masses; no dry density or void ratio
        // is worked from it.
        {"zero wet density",
         kFWSP,
         kWU,
         {{kDia, "10"},
          {kHeight, "10"},
          {kIWSP, "500"},
          {kFWSP, "500"},
          {kWcontent, "25"},
          {kGs, "2.65"},
          {kE, "9.999"}},
         "\"Wet Density\" 0 g/cm^3 is beyond a specimen's wet density of 0.9 to 2.6 g/cm3: it and what follows are "
         "left empty. Check Diameter, Height, Initial Mass of Soil + Pan and Final Mass of Soil + Pan."},
        {"too heavy",
         kFWSP,
         kWSC,
         {{kIWSP, "1E+12"}, {kFWSP, "1"}},
         "\"Mass of Soil in Cell\" would be 999999999999 g, beyond a mass of soil of 0 to 50000 g: check Initial Mass "
         "of Soil + Pan 1E+12 and Final Mass of Soil + Pan 1."},
        // (1E+300)^2 is beyond any number: named with the diameter, never left empty without a word.
        {"too large to show",
         kDia,
         kArea,
         {{kDia, "1e300"}},
         "\"Area\" is too large to show and is left empty: check Diameter 1e300."},
        // 1570 g in 785 cm^3 is 2.000 g/cm^3 wet; a water content of -40 % is none a specimen holds: named as typed,
        // and neither the dry density nor the void ratio is worked from it.
        {"water content no specimen holds",
         kWcontent,
         kDUW,
         {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, "-40"}, {kGs, "2.65"}},
         "\"Water Content\" -40 is beyond a specimen's water content of 0 to 500 %"},
        // The zero volume is not the specific gravity's doing: Enter there leaves it unsaid, the box still empty.
        {"zero volume unsaid elsewhere",
         kGs,
         kWU,
         {{kDia, "0.01"}, {kHeight, "10"}, {kIWSP, "850"}, {kFWSP, "600"}, {kGs, "2.65"}, {kWU, "9.999"}},
         nullptr},
    };
    for (const auto &c : cases) {
        SampleTexts b = boxesWith(c.given);
        const QStringList messages = SampleEnterStep(b, c.enter);
        EXPECT_EQ(b[c.box], QString()) << c.name;
        if (!c.said) {
            EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(u' ').toStdString();
            continue;
        }
        ASSERT_EQ(messages.size(), 1) << c.name;
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.said))) << messages[0].toStdString();
        EXPECT_EQ(b[kE], QString()) << c.name; // nothing is worked from an empty box
    }
    EXPECT_EQ(nextSampleBox(kGs), int(kDia));
    EXPECT_EQ(nextSampleBox(kDia), int(kHeight));
    EXPECT_EQ(nextSampleBox(kFWSP), int(kWcontent));
}

TEST(PermeabilitySampleChain, AChangedInputBringsTheLaterBoxesUpToDate)
{
    SampleTexts b =
        boxesWith({{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, "25"}, {kGs, "2.65"}});
    for (int box : {kHeight, kFWSP, kWcontent, kGs})
        ASSERT_TRUE(SampleEnterStep(b, box).isEmpty());
    // 78.5 x 10 = 785; 1570 / 785 = 2; 2 / 1.25 = 1.6; 2.65 / 1.6 - 1 = 0.65625.
    EXPECT_EQ(b[kWU], "2.000");
    EXPECT_EQ(b[kE], "0.656");
    // Height 20: volume 1570, wet density 1, dry density 0.8, void ratio 2.3125.
    b[kHeight] = QStringLiteral("20");
    EXPECT_TRUE(SampleEnterStep(b, kHeight).isEmpty());
    EXPECT_EQ(b[kVolume], "1570.000");
    EXPECT_EQ(b[kWU], "1.000");
    EXPECT_EQ(b[kDUW], "0.800");
    EXPECT_EQ(b[kE], "2.313");
    // A height of 0 is named and empties the volume and what reads it; one message.
    b[kHeight] = QStringLiteral("0");
    EXPECT_EQ(lines(SampleEnterStep(b, kHeight)), "Height is 0: it must be above 0.");
    EXPECT_EQ(b[kVolume], "");
    EXPECT_EQ(b[kWU], "");
    EXPECT_EQ(b[kDUW], "");
    EXPECT_EQ(b[kE], "");
    // The height corrected back to 20: every box its inputs give again is computed, none left empty.
    b[kHeight] = QStringLiteral("20");
    EXPECT_TRUE(SampleEnterStep(b, kHeight).isEmpty());
    EXPECT_EQ(b[kVolume], "1570.000");
    EXPECT_EQ(b[kWU], "1.000");
    EXPECT_EQ(b[kDUW], "0.800");
    EXPECT_EQ(b[kE], "2.313");
    // On a first walk a later box still empty is not computed, so no message comes early.
    SampleTexts fresh = boxesWith({{kDia, "10"}, {kHeight, "10"}});
    EXPECT_TRUE(SampleEnterStep(fresh, kHeight).isEmpty());
    EXPECT_EQ(fresh[kWU], "");
}

// "Calculate" works every derived box out afresh from the typed ones, whatever the derived boxes held, and names
// each typed box that is missing rather than a box the user cannot type into.
TEST(PermeabilitySampleChain, CalculateWorksOutEveryDerivedBoxFromTheTypedOnes)
{
    // 10^2 x 3.14 / 4 = 78.5; 78.5 x 10 = 785; 1885 - 315 = 1570; 1570 / 785 = 2.0; 2.0 / 1.25 = 1.6;
    // 2.65 / 1.6 - 1 = 0.65625.
    SampleTexts whole = boxesWith({{kDia, "10"},
                                   {kHeight, "10"},
                                   {kIWSP, "1885"},
                                   {kFWSP, "315"},
                                   {kWcontent, "25"},
                                   {kGs, "2.65"},
                                   {kArea, "99"},
                                   {kVolume, "1"},
                                   {kE, "7"}});
    EXPECT_EQ(lines(WorkOutSampleBoxes(whole)), "");
    const QStringList expected{"78.500", "785.000", "1570", "2.000", "1.600", "0.656"};
    const int derived[] = {kArea, kVolume, kWSC, kWU, kDUW, kE};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(whole[derived[i]], expected[i]) << sampleBoxCaption(derived[i]).toStdString();

    SampleTexts noHeight = boxesWith({{kDia, "10"},
                                      {kHeight, ""},
                                      {kIWSP, "1885"},
                                      {kFWSP, "315"},
                                      {kWcontent, "2,5"},
                                      {kGs, "2.65"},
                                      {kVolume, "785.000"},
                                      {kWU, "2.000"}});
    EXPECT_EQ(lines(WorkOutSampleBoxes(noHeight)),
              lines({"Water Content \"2,5\" is not a number.", "Height is blank."}));
    EXPECT_EQ(noHeight[kArea], "78.500");
    EXPECT_EQ(noHeight[kWSC], "1570");
    EXPECT_EQ(noHeight[kVolume], "");
    EXPECT_EQ(noHeight[kWU], "");

    // Both masses still to be typed: nothing is named, and what reads them stays empty.
    SampleTexts noMasses = boxesWith({{kDia, "10"}, {kHeight, "10"}, {kWSC, "1570"}});
    EXPECT_EQ(lines(WorkOutSampleBoxes(noMasses)), "");
    EXPECT_EQ(noMasses[kVolume], "785.000");
    EXPECT_EQ(noMasses[kWSC], "");

    // The burette's area to three figures: 0.5^2 x pi / 4 = 0.19635; 2^2 x pi / 4 = 3.14159; 5 cm: 19.6350,
    // 0.2 cm, the finest bore: 0.0314159. No burette holds 20 cm (314.159 cm^2), a bore of 1.25 mm (0.0123 cm^2,
    // 12.5 mm typed a tenth) or 0.01 cm (7.854E-5 cm^2).
    EXPECT_EQ(buretteAreaText(QStringLiteral("0.5")), "0.196");
    EXPECT_EQ(buretteAreaText(QStringLiteral("2")), "3.14");
    EXPECT_EQ(buretteAreaText(QStringLiteral("5")), "19.6");
    EXPECT_EQ(buretteAreaText(QStringLiteral("0.2")), "0.0314");
    for (const char *none : {"", "0", "-0.5", "0,5", "20", "50", "0.125", "0.01"})
        EXPECT_EQ(buretteAreaText(QString::fromLatin1(none)), "") << none;
}

// The specimen's voids hold no more water than fills them. By hand on 10 cm by 10 cm, 1570 g of soil (2.000 g/cm3) and
// Gs 2.65: at 25 % of water the dry density is 1.600, e = 2.65 / 1.6 - 1 = 0.656 and the saturation 0.25 x 2.65 /
// 0.65625 = 101 %, within a saturated specimen's scatter; the water content slipped tenfold to 250 % gives 2.0 / 3.5 =
// 0.571 (as the box shows it), e = 2.65 / 0.571 - 1 = 3.641 and 2.5 x 2.65 / 3.64098 = 182 %: named with the boxes
// to check, every box still shown.
TEST(PermeabilitySampleChain, ASaturationPastTheVoidsIsNamedWithTheBoxesToCheck)
{
    const struct {
        const char *water, *dry, *voids, *said;
    } cases[] = {
        {"25", "1.600", "0.656", ""},
        {"250", "0.571", "3.641",
         "Water Content 250 and Specific Gravity, Gs 2.65 with the void ratio 3.641 gives a degree of saturation of "
         "182 %, above 105 %: a soil's voids hold no more water than fills them. Check them and Diameter 10, Height "
         "10, Initial Mass of Soil + Pan 1885 and Final Mass of Soil + Pan 315."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.water);
        SampleTexts b = boxesWith(
            {{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"}, {kWcontent, c.water}, {kGs, "2.65"}});
        EXPECT_EQ(lines(SampleEnterStep(b, kWcontent)), c.said);
        EXPECT_EQ(b[kDUW], QString::fromLatin1(c.dry));
        EXPECT_EQ(b[kE], QString::fromLatin1(c.voids));
        EXPECT_EQ(lines(WorkOutSampleBoxes(b)), c.said);
    }
}

TEST(PermeabilityRatio, ViscosityRatioOfWater)
{
    EXPECT_NEAR(*viscosityRatio(20), 1.0002, 5e-5);
    EXPECT_NEAR(*viscosityRatio(25), 0.8893, 5e-5);
    EXPECT_FALSE(viscosityRatio(0));
    EXPECT_FALSE(viscosityRatio(-3));
}

TEST(PermeabilityRatio, CoefficientTextsKeepThreeSignificantFigures)
{
    // The fixed pattern where it shows three figures or more, else the mantissa to two decimals, half away from 0.
    const struct {
        double value;
        const char16_t *pattern;
        const char *text;
    } cases[] = {
        {0.00425, u"#0.00000", "0.00425"},       {0.001234, u"#0.00000", "0.00123"},
        {0.0012, u"#0.00000", "0.00120"},   // trailing zeros are figures shown
        {5.67e-4, u"#0.00000", "5.67E-04"}, // "0.00057" shows two
        {4.4e-6, u"#0.00000", "4.40E-06"},  // "0.00000" shows none
        {1.088793e-3, u"#0.000000", "0.001089"}, {1.742e-4, u"#0.000000", "0.000174"},
        {9.996e-5, u"#0.000000", "0.000100"}, // rounds up to three figures
        {9.94e-5, u"#0.000000", "9.94E-05"},  // "0.000099" shows two
        {3.69e-6, u"#0.000000", "3.69E-06"},  // "0.000004" was 8 % off
        {8.72e-7, u"#0.000000", "8.72E-07"},  // "0.000001" was 15 % off
        {8.725e-7, u"#0.000000", "8.73E-07"}, // a half goes away from zero
        {9.996e-7, u"#0.000000", "1.00E-06"}, // the mantissa rounds up into the next power
        {4.56e-8, u"#0.000000", "4.56E-08"},     {1.23e-9, u"#0.000000", "1.23E-09"},
        {-4.4e-6, u"#0.000000", "-4.40E-06"},    {0, u"#0.00000", "0.00E+00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(coefficientText(c.value, c.pattern), QString::fromLatin1(c.text)) << c.value;
}

struct Grids {
    TextTable constant{kConstantGridRows, kHeadGridCols};
    TextTable falling{kFallingGridRows, kHeadGridCols};
    SampleTexts boxes = emptySampleTexts();
    void constantRow(int row, const QStringList &inputs)
    {
        for (int c = 0; c < inputs.size(); ++c)
            constant.setCell(row, 1 + c, inputs[c]);
    }
    void fallingRow(int row, const QStringList &inputs)
    {
        for (int c = 0; c < inputs.size(); ++c)
            falling.setCell(row, 1 + c, inputs[c]);
    }
    QStringList results(const TextTable &t, int row) const
    {
        return {t.cell(row, kColKt), t.cell(row, kColRatio), t.cell(row, kColK20)};
    }
    PermeabilityCalcStatus run() { return CalculatePermeability(constant, falling, boxes); }
};

TEST(PermeabilityCalculation, ConstantHeadReadingsAndAverages)
{
    Grids g;
    g.boxes[kArea] = QStringLiteral("78.500");
    // L 10, T 25, h 50, Q 100, t 60: Kt = 10 x 100 / (60 x 50 x 78.5) = 0.0042463; K20 = 0.8893 x 0.00425 = 0.0037795.
    g.constantRow(1, {"10", "25", "50", "100", "60"});
    // Row 2 is blank, no reading: row 3 is read all the same.
    // L 10, T 20, h 50, Q 200, t 60: Kt = 0.0084926 -> 0.00849; ratio 1.0002; K20 = 0.0084943 -> 0.00849.
    g.constantRow(3, {"10", "20", "50", "200", "60"});
    g.constant.setCell(2, kColKt, QStringLiteral("0.88888")); // an old result of a reading since blanked
    g.constant.setCell(5, kColKt, QStringLiteral("0.99999")); // an old result past the end of the readings
    const PermeabilityCalcStatus status = g.run();
    EXPECT_TRUE(status.messages.isEmpty()) << status.messages.join(u'\n').toStdString();
    EXPECT_EQ(g.results(g.constant, 1), QStringList({"0.00425", "0.8893", "0.00378"}));
    EXPECT_EQ(g.results(g.constant, 2), QStringList({"", "", ""}));
    EXPECT_EQ(g.results(g.constant, 3), QStringList({"0.00849", "1.0002", "0.00849"}));
    EXPECT_EQ(g.results(g.constant, 5), QStringList({"", "", ""}));
    // Unrounded: (0.0042463 + 0.0084926) / 2 = 0.0063694; (0.0037762 + 0.0084943) / 2 = 0.0061353.
    EXPECT_EQ(g.boxes[kKt], "0.00637");
    EXPECT_EQ(g.boxes[kK20], "0.00614");
    // No falling-head reading: its part is skipped silently, its averages empty.
    EXPECT_EQ(g.boxes[kFkt], "");
    EXPECT_FALSE(status.buretteMissing);
}

TEST(PermeabilityCalculation, TextbookConstantHeadCase)
{
    // L 30 cm, A 177 cm^2, h 50 cm, Q 350 cm^3 in 300 s: k = 350 x 30 / (177 x 50 x 300) = 3.9548E-3 cm/s;
    // K20 = 1.0002 x 0.0039548 = 0.0039556 -> 0.00396 (0.00395 from the rounded Kt).
    Grids g;
    g.boxes[kArea] = QStringLiteral("177.000");
    g.constantRow(1, {"30", "20", "50", "350", "300"});
    g.run();
    EXPECT_EQ(g.results(g.constant, 1), QStringList({"0.00395", "1.0002", "0.00396"}));
    EXPECT_EQ(g.boxes[kKt], "0.00395");
}

// Falling-head grids worked by hand: the burette's area shown, each reading's Kt, ut/u20 and K20 (a shorter list
// checks the first of them only), and the averages of the unrounded values. No constant-head reading: its averages
// are empty, not old ones.
TEST(PermeabilityCalculation, FallingHeadReadingsWorkedByHand)
{
    const struct {
        const char *name;
        const char *area, *diameter;
        QList<QStringList> readings; // L, T, ho, h1, t
        const char *burette;
        QList<QStringList> results;
        const char *fkt, *fk20;
    } cases[] = {
        // a = 0.5^2 pi / 4 = 0.19635, shown and worked as 0.196; Kt = 0.196 x 10 / (600 x 78.5) x ln 2 = 2.8844E-5;
        // K20 = 1.0002 x 2.8844E-5 = 2.8850E-5. One reading: its own Kt and K20 are the averages.
        {"one reading",
         "78.500",
         "0.5",
         {{"10", "20", "100", "50", "600"}},
         "0.196",
         {{"2.88E-05", "1.0002", "2.89E-05"}},
         "2.88E-05",
         "2.89E-05"},
        // d 1.0 gives a = 0.785398, shown 0.785; L 12, A 50, h0 120, h1 60, t 1200, T 25:
        // Kt = 0.785 x 12 / (1200 x 50) x ln 2 = 1.08824E-4 -> 0.000109; K20 = 0.8893 x 1.08824E-4 = 9.6777E-5.
        // 0.785 x 10 / (600 x 50) x ln 2 = 1.81374E-4; mean of 1.08824E-4 and 1.81374E-4 = 1.45099E-4;
        // K20 1.0002 x 1.81374E-4 = 1.81410E-4, mean with 9.6777E-5 = 1.39094E-4.
        {"two readings at 25 and 20 degrees",
         "50",
         "1.0",
         {{"12", "25", "120", "60", "1200"}, {"10", "20", "100", "50", "600"}},
         "0.785",
         {{"0.000109", "0.8893", "9.68E-05"}, {"0.000181"}},
         "0.000145",
         "0.000139"},
        // d 0.4: a = 0.16 pi / 4 = 0.1256637, shown 0.126 (0.13 to two decimals was 3.5 % more). L 10, A 50, t 100,
        // h0 100, h1 50, T 20: Kt = 0.126 x 10 / (100 x 50) x ln 2 = 1.74673E-4; K20 = 1.0002 x Kt = 1.74708E-4.
        {"the burette area as shown",
         "50.000",
         "0.4",
         {{"10", "20", "100", "50", "100"}},
         "0.126",
         {{"0.000175", "1.0002", "0.000175"}},
         "0.000175",
         "0.000175"},
        // Fine soils show their coefficient and the averages go on:
        // Kt = 0.196 x 10 / (86400 x 78.5) x ln(100 / 21.6) = 4.4286E-7; K20 = 1.0002 x 4.4286E-7 = 4.4295E-7.
        {"fine soil",
         "78.500",
         "0.5",
         {{"10", "20", "100", "21.6", "86400"}, {"10", "20", "100", "21.6", "86400"}},
         "0.196",
         {{"4.43E-07", "1.0002", "4.43E-07"}, {"4.43E-07", "1.0002", "4.43E-07"}},
         "4.43E-07",
         "4.43E-07"},
        // The finest bore a stand carries, 0.2 cm: a = 0.0314159, shown 0.0314 (0.03 to two decimals): worked as
        // shown. Kt = 0.0314 x 10 / (600 x 78.5) x ln 2 = 4.62098E-6; K20 = 1.0002 x Kt = 4.62190E-6.
        {"thin burette",
         "78.500",
         "0.2",
         {{"10", "20", "100", "50", "600"}},
         "0.0314",
         {{"4.62E-06"}},
         "4.62E-06",
         "4.62E-06"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Grids g;
        g.boxes[kArea] = QString::fromLatin1(c.area);
        g.boxes[kDiaBurette] = QString::fromLatin1(c.diameter);
        for (int row = 0; row < c.readings.size(); ++row)
            g.fallingRow(row, c.readings[row]);
        EXPECT_EQ(lines(g.run().messages), "");
        EXPECT_EQ(g.boxes[kBurette], c.burette);
        for (int row = 0; row < c.results.size(); ++row)
            EXPECT_EQ(g.results(g.falling, row).mid(0, c.results[row].size()), c.results[row]) << "reading " << row;
        EXPECT_EQ(g.boxes[kFkt], c.fkt);
        EXPECT_EQ(g.boxes[kFk20], c.fk20);
        EXPECT_EQ(g.boxes[kKt], "");
    }
}

TEST(PermeabilityCalculation, CoefficientsFrom1E3To1E9KeepThreeFiguresInTheRowsAndAverages)
{
    // Constant head, A 100, L 10, h 100, t 1000, T 25 (ratio 0.8893): Kt = 10 Q / (1000 x 100 x 100) = Q x 1E-6,
    // K20 = 0.8893 x the unrounded Kt.
    const struct {
        const char *discharge, *kt, *k20;
    } constantRows[] = {
        {"1234", "0.00123", "0.00110"},      // 1.234E-3; K20 1.0974E-3 (0.00109 from the rounded Kt)
        {"567", "5.67E-04", "5.04E-04"},     // "0.00057" would show two figures; K20 5.0423E-4
        {"87.2", "8.72E-05", "7.75E-05"},    // K20 7.7547E-5
        {"3.69", "3.69E-06", "3.28E-06"},    // K20 3.2815E-6
        {"0.872", "8.72E-07", "7.75E-07"},   // K20 7.7547E-7
        {"0.0456", "4.56E-08", "4.06E-08"},  // K20 4.0552E-8
        {"0.00123", "1.23E-09", "1.09E-09"}, // K20 1.0938E-9
    };
    // Falling head, d 1 (a = pi / 4 = 0.785398, shown and worked as 0.785), A 100, L 10, h0 100, h1 50, T 25:
    // Kt = 0.785 x 10 / (t x 100) x ln 2 = 0.0544121 / t.
    const struct {
        const char *time, *kt, *k20;
    } fallingRows[] = {
        {"50", "0.001088", "0.000968"},      // 1.08824E-3; K20 9.6777E-4
        {"600", "9.07E-05", "8.06E-05"},     // 9.0687E-5 ("0.000091"); K20 8.0648E-5
        {"60000", "9.07E-07", "8.06E-07"},   // 9.0687E-7 ("0.000001")
        {"6000000", "9.07E-09", "8.06E-09"}, // 9.0687E-9 ("0.000000")
    };
    Grids g;
    g.boxes[kArea] = QStringLiteral("100.000");
    g.boxes[kDiaBurette] = QStringLiteral("1");
    int row = 1;
    for (const auto &c : constantRows)
        g.constantRow(row++, {"10", "25", "100", c.discharge, "1000"});
    row = 0;
    for (const auto &f : fallingRows)
        g.fallingRow(row++, {"10", "25", "100", "50", f.time});
    const auto status = g.run();
    // Readings of one specimen six decades apart agree on no coefficient: each row shows its own, and no average is
    // taken of them.
    EXPECT_EQ(lines(status.messages),
              "Constant Head readings 1-7: the K20 of the readings lie over 3 times apart with no majority agreeing: "
              "check each reading's Sample Length (cm), Temp. (celsius), Head (cm), Discharged (cc) and Time (sec). "
              "The averages are left empty.\nFalling Head readings 1-4: the K20 of the readings lie over 3 times apart "
              "with no majority agreeing: check each reading's Sample Length (cm), Temp. (celsius), Head ho (cm), Head "
              "h1 (cm) and Time (sec). The averages are left empty.");
    row = 1;
    for (const auto &c : constantRows) {
        EXPECT_EQ(g.results(g.constant, row), QStringList({c.kt, "0.8893", c.k20})) << c.discharge;
        ++row;
    }
    row = 0;
    for (const auto &f : fallingRows) {
        EXPECT_EQ(g.results(g.falling, row), QStringList({f.kt, "0.8893", f.k20})) << f.time;
        ++row;
    }
    for (int box : {kKt, kK20, kFkt, kFk20})
        EXPECT_EQ(g.boxes[box], "") << box;
}

TEST(PermeabilityCalculation, AReadingWhoseKtIsZeroIsNamedAndLeftOutOfTheAverages)
{
    // Constant head: L 10, T 25, h 50, Q 100, t 60 over A 50: Kt = 1000 / 150000 = 6.6667E-3,
    // K20 = 0.8893 x Kt = 5.9287E-3; then a reading with no discharge. The average is its one counted reading
    // (the zero reading counted would halve it). Falling head as worked above (Kt 1.74673E-4, K20 1.74708E-4)
    // with a second reading whose h1 equals ho: refused, and left out too.
    Grids g;
    g.boxes[kArea] = QStringLiteral("50.000");
    g.boxes[kDiaBurette] = QStringLiteral("0.4");
    g.constantRow(1, {"10", "25", "50", "100", "60"});
    g.constantRow(2, {"10", "25", "50", "0", "60"});
    g.fallingRow(0, {"10", "20", "100", "50", "100"});
    g.fallingRow(1, {"10", "20", "80", "80", "100"});
    const auto status = g.run();
    EXPECT_EQ(
        lines(status.messages),
        lines({"Constant Head, reading 2: Kt is 0 because its Discharged (cc) is 0; the reading is left out of the "
               "averages.",
               "Falling Head reading 2, Head h1 (cm) (80) must be below Falling Head reading 2, Head ho (cm) "
               "(80).",
               "Falling Head, reading 2: Kt and K20 are left empty because the head h1 is not below ho."}));
    EXPECT_EQ(g.results(g.constant, 2), QStringList({"0.00E+00", "0.8893", "0.00E+00"}));
    // The ratio of its 20 degC stays: it is worked from the temperature alone.
    EXPECT_EQ(g.results(g.falling, 1), QStringList({"", "1.0002", ""}));
    EXPECT_EQ(g.boxes[kKt], "0.00667");
    EXPECT_EQ(g.boxes[kK20], "0.00593");
    EXPECT_EQ(g.boxes[kFkt], "0.000175");
    EXPECT_EQ(g.boxes[kFk20], "0.000175");
}

TEST(PermeabilityCalculation, FailingReadingsAreNamedAndTheOthersStillComputed)
{
    // A reading whose temperature gives its ratio keeps it (0.8893 at 25 degC, as worked above): only Kt and K20 go.
    const QString left = QStringLiteral("Constant Head, reading 2: Kt and K20 are left empty because %1.");
    const QString all = QStringLiteral("Constant Head, reading 2: Kt, ut/u20 and K20 are left empty because %1.");
    const QString missing = left.arg(QStringLiteral("an input is blank or no number"));
    const struct {
        const char *name;
        QStringList row;
        QStringList said;
        const char *ratio = "0.8893";
    } failing[] = {
        {"blank discharge",
         {"10", "25", "50", "", "60"},
         {"Constant Head reading 2, Discharged (cc) is blank.", missing}},
        {"no number",
         {"10", "abc", "50", "100", "60"},
         {"Constant Head reading 2, Temp. (celsius) \"abc\" is not a number.",
          all.arg(QStringLiteral("an input is blank or no number"))},
         ""},
        // Read as 1 by the lenient reading, as 12 the other: both are no number.
        {"partly readable",
         {"10", "25", "50", "1,5", "12a"},
         {"Constant Head reading 2, Discharged (cc) \"1,5\" is not a number.",
          "Constant Head reading 2, Time (sec) \"12a\" is not a number.", missing}},
        {"only a temperature",
         {"", "25", "", "", ""},
         {"Constant Head reading 2, Sample Length (cm) is blank.", "Constant Head reading 2, Head (cm) is blank.",
          "Constant Head reading 2, Discharged (cc) is blank.", "Constant Head reading 2, Time (sec) is blank.",
          missing}},
        {"zero time",
         {"10", "25", "50", "100", "0"},
         {"Constant Head reading 2, Time (sec) is 0: it must be above 0.", left.arg("an input is outside its range")}},
        {"zero head",
         {"10", "25", "0", "100", "60"},
         {"Constant Head reading 2, Head (cm) is 0: it must be above 0.", left.arg("an input is outside its range")}},
        {"frozen", {"10", "0", "50", "100", "60"}, {all.arg("the temperature is not above 0")}, ""},
    };
    for (const auto &f : failing) {
        Grids g;
        g.boxes[kArea] = QStringLiteral("78.500");
        g.boxes[kKt] = QStringLiteral("0.12345"); // an old average
        g.constantRow(1, {"10", "25", "50", "100", "60"});
        g.constantRow(2, f.row);
        g.constant.setCell(2, kColKt, QStringLiteral("0.55555")); // an old result
        g.constantRow(3, {"10", "25", "50", "100", "60"});
        const PermeabilityCalcStatus status = g.run();
        EXPECT_EQ(lines(status.messages), lines(f.said)) << f.name;
        EXPECT_EQ(g.results(g.constant, 2), QStringList({"", QString::fromLatin1(f.ratio), ""})) << f.name;
        // The reading after it is computed; the average counts the two readings with results.
        EXPECT_EQ(g.results(g.constant, 3), QStringList({"0.00425", "0.8893", "0.00378"})) << f.name;
        EXPECT_EQ(g.boxes[kKt], "0.00425") << f.name;
    }
}

// A reading with a value it cannot take is named and left empty; the good reading before it is computed and is the
// average. A falling head h1 of 150 above ho of 100 once gave a negative Kt, a negative time a negative Kt too.
TEST(PermeabilityCalculation, ImpossibleReadingsAreNamedAndLeftEmpty)
{
    const QString outside = QStringLiteral("%1, reading 2: Kt and K20 are left empty because an input is "
                                           "outside its range.");
    const QString constant = outside.arg(QStringLiteral("Constant Head")), falling = outside.arg("Falling Head");
    // The ratio stays where the temperature gives one: 1.0002 at 20 degC, 0.8893 at 25, as worked above.
    const struct {
        const char *name;
        bool falling;
        QStringList row;
        QStringList said;
        const char *ratio = nullptr; // none: the test's own temperature's
    } cases[] = {
        {"h1 above ho",
         true,
         {"10", "20", "100", "150", "600"},
         {"Falling Head reading 2, Head h1 (cm) (150) must be below Falling Head reading 2, Head ho (cm) (100).",
          "Falling Head, reading 2: Kt and K20 are left empty because the head h1 is not below ho."}},
        {"h1 equal to ho",
         true,
         {"10", "20", "80", "80", "600"},
         {"Falling Head reading 2, Head h1 (cm) (80) must be below Falling Head reading 2, Head ho (cm) (80).",
          "Falling Head, reading 2: Kt and K20 are left empty because the head h1 is not below ho."}},
        {"negative falling time",
         true,
         {"10", "20", "100", "50", "-600"},
         {"Falling Head reading 2, Time (sec) is -600: it must be above 0.", falling}},
        {"zero falling time",
         true,
         {"10", "20", "100", "50", "0"},
         {"Falling Head reading 2, Time (sec) is 0: it must be above 0.", falling}},
        {"negative h1",
         true,
         {"10", "20", "100", "-5", "600"},
         {"Falling Head reading 2, Head h1 (cm) is -5: it must be above 0.", falling}},
        {"boiling",
         true,
         {"10", "120", "100", "50", "600"},
         {"Falling Head reading 2, Temp. (celsius) is 120: it must lie within 0 to 100 °C.",
          "Falling Head, reading 2: Kt, ut/u20 and K20 are left empty because an input is outside its range."},
         ""},
        {"negative length",
         false,
         {"-10", "25", "50", "100", "60"},
         {"Constant Head reading 2, Sample Length (cm) is -10: it must be above 0.", constant}},
        {"negative constant time",
         false,
         {"10", "25", "50", "100", "-60"},
         {"Constant Head reading 2, Time (sec) is -60: it must be above 0.", constant}},
        {"negative head",
         false,
         {"10", "25", "-50", "100", "60"},
         {"Constant Head reading 2, Head (cm) is -50: it must be above 0.", constant}},
        {"negative discharge",
         false,
         {"10", "25", "50", "-100", "60"},
         {"Constant Head reading 2, Discharged (cc) is -100: it must be 0 or more.", constant}},
    };
    for (const auto &c : cases) {
        Grids g;
        g.boxes[kArea] = QStringLiteral("78.500");
        g.boxes[kDiaBurette] = QStringLiteral("0.5");
        // The good readings: constant head 0.00425 and falling head 2.88E-05, as worked above.
        g.constantRow(1, {"10", "25", "50", "100", "60"});
        g.fallingRow(0, {"10", "20", "100", "50", "600"});
        if (c.falling)
            g.fallingRow(1, c.row);
        else
            g.constantRow(2, c.row);
        const PermeabilityCalcStatus status = g.run();
        EXPECT_EQ(lines(status.messages), lines(c.said)) << c.name;
        const QString ratio = c.ratio ? QString::fromLatin1(c.ratio) : c.falling ? "1.0002" : "0.8893";
        EXPECT_EQ(g.results(c.falling ? g.falling : g.constant, c.falling ? 1 : 2), QStringList({"", ratio, ""}))
            << c.name;
        EXPECT_EQ(g.boxes[kKt], "0.00425") << c.name;
        EXPECT_EQ(g.boxes[kFkt], "2.88E-05") << c.name;
    }
}

TEST(PermeabilityCalculation, TheAreaAndTheBuretteAreReadAsTyped)
{
    // The area is worked out from the Diameter, which is named when missing: one line says why the readings of
    // both tests are empty.
    const QString noArea = QStringLiteral("Kt and K20 of Constant Head reading 1 and Falling Head reading 1 are left "
                                          "empty without an Area.");
    const struct {
        const char *name;
        const char *area;
        QStringList said;
    } areas[] = {
        {"no area", "", {noArea}},
        {"area with a comma", "78,5", {noArea}},
        {"zero area",
         "0.000",
         {"Kt and K20 of Constant Head reading 1 and Falling Head reading 1 are left empty: the Area is 0 and the "
          "Diameter is blank."}},
    };
    for (const auto &a : areas) {
        Grids g;
        g.boxes[kArea] = QString::fromLatin1(a.area);
        g.boxes[kDiaBurette] = QStringLiteral("0.5");
        g.constantRow(1, {"10", "25", "50", "100", "60"});
        g.fallingRow(0, {"10", "20", "100", "50", "600"});
        const auto status = g.run();
        EXPECT_EQ(lines(status.messages), lines(a.said)) << a.name;
        EXPECT_EQ(g.results(g.constant, 1), QStringList({"", "0.8893", ""})) << a.name;
        EXPECT_EQ(g.boxes[kFkt], "") << a.name;
    }

    // Falling head: an h1 of 0 or below is named, and so is the reading it leaves empty.
    for (const char *h1 : {"-5", "0"}) {
        Grids g;
        g.boxes[kArea] = QStringLiteral("78.5");
        g.boxes[kDiaBurette] = QStringLiteral("0.5");
        g.fallingRow(0, {"10", "20", "100", h1, "600"});
        const auto status = g.run();
        ASSERT_EQ(status.messages.size(), 2) << h1;
        EXPECT_EQ(g.results(g.falling, 0), QStringList({"", "1.0002", ""}));
        EXPECT_EQ(g.boxes[kFkt], "");
    }

    // A missing burette diameter: the message, and no stale falling-head result stays.
    Grids g;
    g.boxes[kArea] = QStringLiteral("78.5");
    g.boxes[kBurette] = QStringLiteral("0.20");
    g.boxes[kFkt] = QStringLiteral("0.000029");
    g.fallingRow(0, {"10", "20", "100", "50", "600"});
    g.falling.setCell(0, kColKt, QStringLiteral("0.000029"));
    const auto status = g.run();
    EXPECT_TRUE(status.buretteMissing);
    EXPECT_EQ(status.messages, QStringList{kBuretteMessage});
    EXPECT_EQ(g.boxes[kBurette], "");
    EXPECT_EQ(g.boxes[kFkt], "");
    EXPECT_EQ(g.falling.cell(0, kColKt), "");

    // A burette diameter that is no number or below 0 is named, never read in part or squared into an area: the
    // burette's area and the falling-head reading are left empty, the stale area shown cleared.
    const struct {
        const char *name;
        const char *diameter;
        const char *said;
    } diameters[] = {
        // A comma is not read as 0 (or as 0.5 the lenient way).
        {"diameter with a comma", "0,5", "Inside diameter of the burette \"0,5\" is not a number."},
        {"negative diameter", "-0.5", "Inside diameter of the burette is -0.5: it must be above 0."},
    };
    for (const auto &d : diameters) {
        Grids named;
        named.boxes[kArea] = QStringLiteral("78.5");
        named.boxes[kDiaBurette] = QString::fromLatin1(d.diameter);
        named.boxes[kBurette] = QStringLiteral("0.20");
        named.fallingRow(0, {"10", "20", "100", "50", "600"});
        const auto refused = named.run();
        EXPECT_FALSE(refused.buretteMissing) << d.name;
        ASSERT_EQ(refused.messages.size(), 2) << d.name;
        EXPECT_EQ(refused.messages[0], d.said) << d.name;
        EXPECT_TRUE(refused.messages[1].startsWith("Falling Head:")) << d.name;
        EXPECT_EQ(named.boxes[kBurette], "") << d.name;
        EXPECT_EQ(named.results(named.falling, 0), QStringList({"", "1.0002", ""})) << d.name;
    }

    // A burette diameter of 1E300 gives an area no column holds: named with the diameter typed, left empty.
    Grids wide;
    wide.boxes[kArea] = QStringLiteral("78.5");
    wide.boxes[kDiaBurette] = QStringLiteral("1E300");
    wide.fallingRow(0, {"10", "20", "100", "50", "600"});
    const auto tooWide = wide.run();
    ASSERT_FALSE(tooWide.messages.isEmpty());
    EXPECT_EQ(tooWide.messages[0],
              "\"Inside diameter of the burette\" 1E300 gives an \"Inside cross section area of the "
              "burette\" wider than the 10 characters its column holds: it is left empty.");
    EXPECT_EQ(wide.boxes[kBurette], "");
    EXPECT_EQ(wide.results(wide.falling, 0), QStringList({"", "1.0002", ""}));
}

TEST(PermeabilityCalculation, FallingHeadReadingsAfterAnIncompleteFirstOne)
{
    // A grid with no falling-head input is skipped silently, even without a burette.
    Grids none;
    none.boxes[kArea] = QStringLiteral("78.5");
    EXPECT_TRUE(none.run().messages.isEmpty());
    EXPECT_FALSE(none.run().buretteMissing);

    // A first reading without its length is named; the second is computed (2.88E-05, as worked above) and, as
    // the one reading with results, is its own average.
    Grids g;
    g.boxes[kArea] = QStringLiteral("78.500");
    g.boxes[kDiaBurette] = QStringLiteral("0.5");
    g.fallingRow(0, {"", "20", "100", "50", "600"});
    g.fallingRow(1, {"10", "20", "100", "50", "600"});
    const auto status = g.run();
    EXPECT_EQ(lines(status.messages),
              lines({"Falling Head reading 1, Sample Length (cm) is blank.",
                     "Falling Head, reading 1: Kt and K20 are left empty because an input is blank or no "
                     "number."}));
    EXPECT_EQ(g.results(g.falling, 0), QStringList({"", "1.0002", ""}));
    EXPECT_EQ(g.results(g.falling, 1), QStringList({"2.88E-05", "1.0002", "2.89E-05"}));
    EXPECT_EQ(g.boxes[kFkt], "2.88E-05");

    // The same without a burette: the burette is asked for.
    Grids noBurette;
    noBurette.boxes[kArea] = QStringLiteral("78.500");
    noBurette.fallingRow(0, {"", "20", "100", "50", "600"});
    EXPECT_TRUE(noBurette.run().buretteMissing);
}

} // namespace
} // namespace gv
