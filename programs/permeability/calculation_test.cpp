// The permeability calculations against hand-worked values: the sample data chain with its zero divisors and
// stale boxes, the viscosity ratio, both tests' coefficients and averages, the burette, failing readings and
// coefficients of fine soils.
#include "programs/permeability/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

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
        {"volume of the rounded area", kHeight, {{kDia, "6.35"}, {kHeight, "12.7"}},
         {{kArea, "31.653"}, {kVolume, "401.993"}}},
        {"soil mass with decimals", kFWSP, {{kIWSP, "850.5"}, {kFWSP, "600.3"}, {kVolume, "100"}},
         {{kWSC, "250.2"}, {kWU, "2.502"}}},
        {"soil mass without decimals", kFWSP, {{kIWSP, "850"}, {kFWSP, "600"}, {kVolume, "125"}},
         {{kWSC, "250"}, {kWU, "2.000"}}},
        // 2.0 / (1 + 0.25) = 1.6.
        {"dry density", kWcontent, {{kWU, "2.000"}, {kWcontent, "25"}}, {{kDUW, "1.600"}}},
        // 2.65 / 1.5 - 1 = 0.7667.
        {"void ratio", kGs, {{kGs, "2.65"}, {kDUW, "1.5"}}, {{kE, "0.767"}}},
        {"diameter alone computes nothing", kDia, {{kDia, "10"}}, {{kArea, ""}}},
        // A shown area is brought up to date with the diameter, and the volume that reads it.
        {"diameter updates a shown area", kDia, {{kDia, "10"}, {kHeight, "2"}, {kArea, "1.000"}, {kVolume, "2.000"}},
         {{kArea, "78.500"}, {kVolume, "157.000"}}},
    };
    for (const auto &c : cases) {
        SampleTexts b = boxesWith(c.given);
        EXPECT_TRUE(SampleEnterStep(b, c.enter).isEmpty()) << c.name;
        for (const auto &[box, text] : c.expected)
            EXPECT_EQ(b[box], QString::fromLatin1(text)) << c.name << " box " << box;
    }
}

TEST(PermeabilitySampleChain, ZeroDivisorsAndTooWideValuesLeaveTheBoxEmptyWithAMessage)
{
    const struct {
        const char *name;
        int enter, box;
        std::initializer_list<std::pair<int, const char *>> given;
        const char *said;
    } cases[] = {
        {"zero volume", kFWSP, kWU, {{kIWSP, "850"}, {kFWSP, "600"}, {kWU, "9.999"}}, "the volume is zero"},
        {"water content of -100", kWcontent, kDUW, {{kWU, "2.0"}, {kWcontent, "-100"}, {kDUW, "9.999"}}, "-100"},
        {"zero dry density", kGs, kE, {{kGs, "2.65"}, {kDUW, "0"}, {kE, "9.999"}}, "dry density is zero"},
        {"too wide", kFWSP, kWSC, {{kIWSP, "1E+12"}, {kFWSP, "1"}, {kVolume, "1"}}, "wider than the 10 characters"},
    };
    for (const auto &c : cases) {
        SampleTexts b = boxesWith(c.given);
        const QStringList messages = SampleEnterStep(b, c.enter);
        EXPECT_EQ(b[c.box], QString()) << c.name;
        ASSERT_FALSE(messages.isEmpty()) << c.name;
        EXPECT_TRUE(messages.join(u' ').contains(QString::fromLatin1(c.said))) << messages.join(u' ').toStdString();
    }
    EXPECT_EQ(nextSampleBox(kGs), int(kDia));
    EXPECT_EQ(nextSampleBox(kDia), int(kHeight));
    EXPECT_EQ(nextSampleBox(kFWSP), int(kWcontent));
}

TEST(PermeabilitySampleChain, AChangedInputBringsTheLaterBoxesUpToDate)
{
    SampleTexts b = boxesWith({{kDia, "10"}, {kHeight, "10"}, {kIWSP, "1885"}, {kFWSP, "315"},
                               {kWcontent, "25"}, {kGs, "2.65"}});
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
    // A volume of 0 empties the wet density and what reads it; one message.
    b[kHeight] = QStringLiteral("0");
    EXPECT_EQ(SampleEnterStep(b, kHeight).size(), 1);
    EXPECT_EQ(b[kVolume], "0.000");
    EXPECT_EQ(b[kWU], "");
    EXPECT_EQ(b[kDUW], "");
    EXPECT_EQ(b[kE], "");
    // On a first walk a later box still empty is not computed, so no message comes early.
    SampleTexts fresh = boxesWith({{kDia, "10"}, {kHeight, "10"}});
    EXPECT_TRUE(SampleEnterStep(fresh, kHeight).isEmpty());
    EXPECT_EQ(fresh[kWU], "");
}

TEST(PermeabilityRatio, ViscosityRatioOfWater)
{
    EXPECT_NEAR(*viscosityRatio(20), 1.0002, 5e-5);
    EXPECT_NEAR(*viscosityRatio(25), 0.8893, 5e-5);
    EXPECT_FALSE(viscosityRatio(0));
    EXPECT_FALSE(viscosityRatio(-3));
    EXPECT_EQ(coefficientText(0.00425, u"#0.00000"), "0.00425");
    EXPECT_EQ(coefficientText(4.519e-7, u"#0.000000"), "4.52E-07");
    EXPECT_EQ(coefficientText(4.4e-6, u"#0.00000"), "4.40E-06");
    EXPECT_EQ(coefficientText(0, u"#0.00000"), "0.00E+00");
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
    // L 10, T 20, h 50, Q 200, t 60: Kt = 0.0084926 -> 0.00849; ratio 1.0002; K20 = 0.0084917 -> 0.00849.
    g.constantRow(2, {"10", "20", "50", "200", "60"});
    g.constant.setCell(5, kColKt, QStringLiteral("0.99999")); // an old result past the end of the readings
    const PermeabilityCalcStatus status = g.run();
    EXPECT_TRUE(status.messages.isEmpty()) << status.messages.join(u'\n').toStdString();
    EXPECT_EQ(g.results(g.constant, 1), QStringList({"0.00425", "0.8893", "0.00378"}));
    EXPECT_EQ(g.results(g.constant, 2), QStringList({"0.00849", "1.0002", "0.00849"}));
    EXPECT_EQ(g.results(g.constant, 5), QStringList({"", "", ""}));
    // (0.00425 + 0.00849) / 2 = 0.00637; (0.00378 + 0.00849) / 2 = 0.006135 -> 0.00614 (0.00613 in single
    // precision would be a fault of rounding: 0.006135 is held as 0.00613500...).
    EXPECT_EQ(g.boxes[kKt], "0.00637");
    EXPECT_EQ(g.boxes[kK20].left(6), "0.0061");
    // No falling-head reading: its part is skipped silently, its averages empty.
    EXPECT_EQ(g.boxes[kFkt], "");
    EXPECT_FALSE(status.buretteMissing);
}

TEST(PermeabilityCalculation, TextbookConstantHeadCase)
{
    // L 30 cm, A 177 cm^2, h 50 cm, Q 350 cm^3 in 300 s: k = 350 x 30 / (177 x 50 x 300) = 3.95E-3 cm/s.
    Grids g;
    g.boxes[kArea] = QStringLiteral("177.000");
    g.constantRow(1, {"30", "20", "50", "350", "300"});
    g.run();
    EXPECT_EQ(g.results(g.constant, 1), QStringList({"0.00395", "1.0002", "0.00395"}));
    EXPECT_EQ(g.boxes[kKt], "0.00395");
}

TEST(PermeabilityCalculation, FallingHeadBuretteReadingsAndAverages)
{
    Grids g;
    g.boxes[kArea] = QStringLiteral("78.500");
    g.boxes[kDiaBurette] = QStringLiteral("0.5");
    // a = 0.5^2 pi / 4 = 0.19635 -> 0.20; Kt = 0.20 x 10 / (600 x 78.5) x ln 2 = 2.9433E-5 -> 0.000029.
    g.fallingRow(0, {"10", "20", "100", "50", "600"});
    const PermeabilityCalcStatus status = g.run();
    EXPECT_TRUE(status.messages.isEmpty());
    EXPECT_EQ(g.boxes[kBurette], "0.20");
    EXPECT_EQ(g.results(g.falling, 0), QStringList({"0.000029", "1.0002", "0.000029"}));
    // One reading: its own Kt and K20 are the averages.
    EXPECT_EQ(g.boxes[kFkt], "0.000029");
    EXPECT_EQ(g.boxes[kFk20], "0.000029");
    // Constant head has no reading: empty averages, not old ones.
    EXPECT_EQ(g.boxes[kKt], "");

    // A hand case: d 1.0 gives a = 0.785 -> 0.79; L 12, A 50, h0 120, h1 60, t 1200, T 25:
    // Kt = 0.79 x 12 / (1200 x 50) x ln 2 = 1.0952E-4 -> 0.000110; K20 = 0.8893 x 0.000110 = 9.78E-5 -> 0.000098.
    Grids h;
    h.boxes[kArea] = QStringLiteral("50");
    h.boxes[kDiaBurette] = QStringLiteral("1.0");
    h.fallingRow(0, {"12", "25", "120", "60", "1200"});
    h.fallingRow(1, {"10", "20", "100", "50", "600"});
    h.run();
    EXPECT_EQ(h.boxes[kBurette], "0.79");
    EXPECT_EQ(h.results(h.falling, 0), QStringList({"0.000110", "0.8893", "0.000098"}));
    // 0.79 x 10 / (600 x 50) x ln 2 = 1.8253E-4 -> 0.000183; mean of 0.000110 and 0.000183 = 0.0001465 -> 0.000147
    // (0.000146 when the single-precision sum falls below the half).
    EXPECT_EQ(h.results(h.falling, 1)[0], "0.000183");
    EXPECT_TRUE(h.boxes[kFkt] == "0.000147" || h.boxes[kFkt] == "0.000146") << h.boxes[kFkt].toStdString();
}

TEST(PermeabilityCalculation, FineSoilsShowTheirCoefficientAndTheAveragesGoOn)
{
    Grids g;
    g.boxes[kArea] = QStringLiteral("78.500");
    g.boxes[kDiaBurette] = QStringLiteral("0.5");
    // Kt = 0.20 x 10 / (86400 x 78.5) x ln(100 / 21.6) = 4.519E-7; K20 = 1.0002 x 4.52E-7 = 4.521E-7.
    g.fallingRow(0, {"10", "20", "100", "21.6", "86400"});
    g.fallingRow(1, {"10", "20", "100", "21.6", "86400"});
    g.run();
    EXPECT_EQ(g.results(g.falling, 0), QStringList({"4.52E-07", "1.0002", "4.52E-07"}));
    EXPECT_EQ(g.boxes[kFkt], "4.52E-07");
    EXPECT_EQ(g.boxes[kFk20], "4.52E-07");
}

TEST(PermeabilityCalculation, FailingReadingsAndAMissingBurette)
{
    const struct {
        const char *name;
        QStringList row;
        const char *said;
    } failing[] = {
        {"blank discharge", {"10", "25", "50", "", "60"}, "discharge is blank"},
        {"zero time", {"10", "25", "50", "100", "0"}, "time is zero"},
        {"zero head", {"10", "25", "0", "100", "60"}, "head is zero"},
        {"frozen", {"10", "0", "50", "100", "60"}, "temperature is not above 0"},
        {"no number", {"10", "abc", "50", "100", "60"}, "temperature is blank or no number"},
    };
    for (const auto &f : failing) {
        Grids g;
        g.boxes[kArea] = QStringLiteral("78.500");
        g.boxes[kKt] = QStringLiteral("0.12345"); // an old average
        g.constantRow(1, {"10", "25", "50", "100", "60"});
        g.constantRow(2, f.row);
        g.constantRow(3, {"10", "25", "50", "100", "60"});
        g.constant.setCell(3, kColKt, QStringLiteral("0.55555"));
        const PermeabilityCalcStatus status = g.run();
        ASSERT_EQ(status.messages.size(), 1) << f.name;
        EXPECT_TRUE(status.messages[0].startsWith(QStringLiteral("Constant Head, reading 2:"))) << f.name;
        EXPECT_TRUE(status.messages[0].contains(QString::fromLatin1(f.said))) << status.messages[0].toStdString();
        EXPECT_EQ(g.results(g.constant, 2), QStringList({"", "", ""})) << f.name;
        EXPECT_EQ(g.results(g.constant, 3), QStringList({"", "", ""})) << f.name;
        EXPECT_EQ(g.boxes[kKt], "0.00425") << f.name;
    }

    // No area: the first reading of each test fails.
    Grids noArea;
    noArea.constantRow(1, {"10", "25", "50", "100", "60"});
    noArea.boxes[kDiaBurette] = QStringLiteral("0.5");
    noArea.fallingRow(0, {"10", "20", "100", "50", "600"});
    const auto both = noArea.run();
    ASSERT_EQ(both.messages.size(), 2);
    EXPECT_TRUE(both.messages[1].startsWith(QStringLiteral("Falling Head, reading 1:")));
    EXPECT_TRUE(both.messages[1].contains(QStringLiteral("area is zero")));

    // Falling head: h0 / h1 not above 0 and h1 of 0.
    for (const char *h1 : {"-5", "0"}) {
        Grids g;
        g.boxes[kArea] = QStringLiteral("78.5");
        g.boxes[kDiaBurette] = QStringLiteral("0.5");
        g.fallingRow(0, {"10", "20", "100", h1, "600"});
        const auto status = g.run();
        ASSERT_EQ(status.messages.size(), 1) << h1;
        EXPECT_EQ(g.results(g.falling, 0), QStringList({"", "", ""}));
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

    // A blank first length skips the falling-head part silently, even without a burette.
    Grids skipped;
    skipped.fallingRow(0, {"", "20", "100", "50", "600"});
    EXPECT_TRUE(skipped.run().messages.isEmpty());
}

} // namespace
} // namespace gv
