// The shrinkage and moisture calculation and the page averages, against hand-computed values.
#include "programs/taviscot/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable oneRow(const QStringList &cells)
{
    TextTable t(1, kMoistureCols);
    for (int c = 0; c < cells.size(); ++c)
        t.setCell(0, c, cells[c]);
    return t;
}

struct QuantityCase {
    const char *before, *after, *expected;
    QList<int> quantities; // the columns it holds for: 0 width, 1 thickness, 2 length, 3 weight
};

// Each quantity on the oven-dry base, (before - after) / after x 100, in each column whose wood gives it: a shrinkage
// across the grain of some percent, along it of a few tenths, a moisture content of tens of percent.
TEST(MoistureCalculation, EveryQuantityOnTheOvenDryBase)
{
    const QuantityCase cases[] = {
        {"25.4", "24", "5.83", {0, 1, 3}},       // 1.4 / 24 = 5.8333 %
        {"30.2", "29.85", "1.17", {0, 1, 2, 3}}, // 0.35 / 29.85 = 1.1725 %
        {"120", "100", "20.00", {0, 1, 3}},      // 20 / 100
        {"200.6", "200", "0.30", {0, 1, 2, 3}},  // 0.6 / 200 along the grain
        {"10", "10.5", "-4.76", {0, 1, 2}},      // a specimen that grew (a weight cannot): -0.5 / 10.5
        {"10", "12.5", "-20.00", {0, 1, 2}},     // the worked case of a size grown in the oven: -2.5 / 12.5
        {" 11 ", "10", "10.00", {0, 1, 3}},      // blanks around the number are skipped
    };
    for (const auto &c : cases)
        for (int q : c.quantities) {
            QStringList cells(kMoistureCols, QStringLiteral("1"));
            cells[0] = QStringLiteral("S1");
            cells[kBeforeCol + q] = QString::fromLatin1(c.before);
            cells[kAfterCol + q] = QString::fromLatin1(c.after);
            QStringList messages;
            const TextTable r = CalculateShrinkageAndMoisture(oneRow(cells), messages);
            ASSERT_EQ(r.rows(), 1);
            EXPECT_EQ(r.cell(0, 0), QStringLiteral("S1")) << "the specimen is copied as typed";
            EXPECT_EQ(r.cell(0, 1 + q), QString::fromLatin1(c.expected)) << c.before << " / " << c.after << " q" << q;
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        }
}

// A textbook specimen: green 50.0 x 25.0 x 200.0 mm, 180.0 g; oven-dry 47.5 x 24.2 x 199.4 mm, 150.0 g.
// Shrinkage 2.5/47.5 = 5.263 %, 0.8/24.2 = 3.306 %, 0.6/199.4 = 0.301 %; moisture 30/150 = 20 %.
TEST(MoistureCalculation, TextbookSpecimenByHand)
{
    QStringList messages;
    const TextTable r = CalculateShrinkageAndMoisture(
        oneRow({"A", "50.0", "25.0", "200.0", "180.0", "47.5", "24.2", "199.4", "150.0"}), messages);
    EXPECT_EQ(r.cell(0, 1), QStringLiteral("5.26"));
    EXPECT_EQ(r.cell(0, 2), QStringLiteral("3.31"));
    EXPECT_EQ(r.cell(0, 3), QStringLiteral("0.30"));
    EXPECT_EQ(r.cell(0, 4), QStringLiteral("20.00"));
}

// A zero or blank after-drying value leaves only that result blank and is named; a row without readings is
// blank without a message; nothing ever reads "inf" or "nan".
TEST(MoistureCalculation, MissingDivisorsLeaveBlanksAndAreNamed)
{
    TextTable t(4, kMoistureCols);
    const QStringList full{"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", "100"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kMoistureCols; ++c)
            t.setCell(r, c, full[c]);
    t.setCell(1, kAfterCol, QStringLiteral("0"));       // width after drying 0
    t.setCell(1, kAfterCol + 3, QStringLiteral("   ")); // weight after drying blank
    t.setCell(2, kAfterCol + 1, QStringLiteral("abc")); // no number
    t.setCell(3, 0, QStringLiteral("S4"));              // a name and nothing else
    QStringList messages;
    const TextTable r = CalculateShrinkageAndMoisture(t, messages);
    ASSERT_EQ(r.rows(), 4);
    EXPECT_EQ(r.cell(0, 1), QStringLiteral("5.83"));
    EXPECT_EQ(r.cell(1, 1), QString());
    EXPECT_EQ(r.cell(1, 2), QStringLiteral("1.17"));
    EXPECT_EQ(r.cell(1, 4), QString());
    EXPECT_EQ(r.cell(2, 2), QString());
    EXPECT_EQ(r.cell(2, 4), QStringLiteral("20.00"));
    for (int c = 1; c < kResultCols; ++c)
        EXPECT_EQ(r.cell(3, c), QString());
    EXPECT_EQ(r.cell(3, 0), QStringLiteral("S4"));
    EXPECT_EQ(messages, (QStringList{
                            "After Oven Width (mm), specimen row 2 (\"S1\") is 0: it must be above 0.",
                            "After Oven Weight (gm), specimen row 2 (\"S1\") is blank.",
                            "Specimen row 2 (\"S1\"): the width and weight results are left blank.",
                            "After Oven Thickness (mm), specimen row 3 (\"S1\") \"abc\" is not a number.",
                            "Specimen row 3 (\"S1\"): the thickness result is left blank.",
                        }))
        << messages.join(u'\n').toStdString();
    for (int i = 0; i < r.rows(); ++i)
        for (int c = 0; c < kResultCols; ++c)
            EXPECT_FALSE(r.cell(i, c).contains(QStringLiteral("inf")) || r.cell(i, c).contains(QStringLiteral("nan")));

    // A value beyond what a double holds is missing, never infinite.
    QStringList overflow;
    const TextTable big =
        CalculateShrinkageAndMoisture(oneRow({"X", "1E308", "1", "1", "1", "1E-308", "1", "1", "1"}), overflow);
    EXPECT_EQ(big.cell(0, 1), QString());
    EXPECT_EQ(overflow,
              QStringList{"Specimen row 1 (\"X\"): the width result lies beyond the range of a number; left blank."});
}

// A before-drying width that is no number ("1,5" once read as 1) leaves the width result of its row blank and is
// named; the row's other results are computed, and the width average counts the other row alone.
TEST(MoistureCalculation, AnUnreadableOrBlankReadingIsNamedAndItsResultLeftOutOfTheMean)
{
    struct Case {
        const char *typed, *named;
    };
    const Case cases[] = {
        {"1,5", "Before Oven Width (mm), specimen row 2 (\"S2\") \"1,5\" is not a number."},
        {"12a", "Before Oven Width (mm), specimen row 2 (\"S2\") \"12a\" is not a number."},
        {"&H10", "Before Oven Width (mm), specimen row 2 (\"S2\") \"&H10\" is not a number."},
        {"1E309", "Before Oven Width (mm), specimen row 2 (\"S2\") \"1E309\" is not a number."},
        {"  ", "Before Oven Width (mm), specimen row 2 (\"S2\") is blank."},
    };
    for (const Case &c : cases) {
        TextTable t(2, kMoistureCols);
        // S1: 5.83, 1.17, 1.01, 20.00 as above. S2: thickness 30 / 25 = 20 %, length 200 / 196 = 2.04 %,
        // weight 110 / 100 = 10 %.
        const QStringList rows[2] = {{"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", "100"},
                                     {"S2", c.typed, "30", "200", "110", "1", "25", "196", "100"}};
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < kMoistureCols; ++col)
                t.setCell(r, col, rows[r][col]);
        QStringList messages;
        const TextTable r = CalculateShrinkageAndMoisture(t, messages);
        EXPECT_EQ(r.cell(1, 1), QString()) << c.typed;
        EXPECT_EQ(r.cell(1, 2), QStringLiteral("20.00")) << c.typed;
        EXPECT_EQ(r.cell(1, 3), QStringLiteral("2.04")) << c.typed;
        EXPECT_EQ(r.cell(1, 4), QStringLiteral("10.00")) << c.typed;
        EXPECT_TRUE(messages.contains(QString::fromLatin1(c.named))) << messages.join(u'\n').toStdString();
        // Width: S1's 5.83 alone; weight (20 + 10) / 2.
        const QStringList means = moistureAverages(r);
        EXPECT_EQ(means.value(0), QStringLiteral("5.83")) << c.typed;
        EXPECT_EQ(means.value(3), QStringLiteral("15.00")) << c.typed;
    }
}

// A size or weight not above 0, or a weight after drying above the one before, leaves its result blank and is named;
// the row's other results stand: 5.83, 1.17, 1.01 (1 / 99) and 20.00 as above.
TEST(MoistureCalculation, ImpossibleReadingsAreNamedAndTheirResultsLeftBlank)
{
    struct Case {
        int col;
        const char *typed;
        int blanked; // the result column left blank
        const char *named;
        const char *result;
    };
    const Case cases[] = {
        {kBeforeCol, "-25.4", 1, "Before Oven Width (mm), specimen row 1 (\"S1\") is -25.4: it must be above 0.",
         "Specimen row 1 (\"S1\"): the width result is left blank."},
        {kAfterCol + 2, "-99", 3, "After Oven Length (mm), specimen row 1 (\"S1\") is -99: it must be above 0.",
         "Specimen row 1 (\"S1\"): the length result is left blank."},
        {kBeforeCol + 3, "0", 4, "Before Oven Weight (gm), specimen row 1 (\"S1\") is 0: it must be above 0.",
         "Specimen row 1 (\"S1\"): the weight result is left blank."},
        {kAfterCol + 3, "130", 4,
         "After Oven Weight (gm), specimen row 1 (\"S1\") (130) must not be above Before Oven Weight (gm) (120).",
         "Specimen row 1 (\"S1\"): the weight result is left blank."},
    };
    const QStringList sound{"5.83", "1.17", "1.01", "20.00"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList cells{"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", "100"};
        cells[c.col] = QString::fromLatin1(c.typed);
        QStringList messages;
        const TextTable r = CalculateShrinkageAndMoisture(oneRow(cells), messages);
        for (int q = 1; q < kResultCols; ++q)
            EXPECT_EQ(r.cell(0, q), q == c.blanked ? QString() : sound[q - 1]) << q;
        EXPECT_EQ(messages, (QStringList{QString::fromLatin1(c.named), QString::fromLatin1(c.result)}))
            << messages.join(u'\n').toStdString();
    }
    // Equal weights before and after: no water, a moisture content of 0.
    QStringList messages;
    const TextTable dry = CalculateShrinkageAndMoisture(
        oneRow({"S1", "25.4", "30.2", "100", "100", "24", "29.85", "99", "100"}), messages);
    EXPECT_EQ(dry.cell(0, 4), QStringLiteral("0.00"));
    EXPECT_TRUE(messages.isEmpty());
}

// Green wood holds up to about twice its dry weight in water: a weight of 120 g before the oven and 30 g after gives
// (120 - 30) / 30 x 100 = 300.00 %, the most any wood holds, and stands; 24 g after gives (120 - 24) / 24 x 100 =
// 400.00 %, which no wood holds (a slip of either weight): it is named with both and left blank.
TEST(MoistureCalculation, AMoistureContentNoWoodHoldsIsNamedAndLeftBlank)
{
    for (const auto &[after, shown] : {std::pair{"30", "300.00"}, std::pair{"24", ""}}) {
        SCOPED_TRACE(after);
        QStringList messages;
        const TextTable r = CalculateShrinkageAndMoisture(
            oneRow({"S1", "25.4", "30.2", "100", "120", "24", "29.85", "99", after}), messages);
        EXPECT_EQ(r.cell(0, 4), QString::fromLatin1(shown));
        EXPECT_EQ(r.cell(0, 1), "5.83");
        if (*shown)
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        else
            EXPECT_EQ(messages,
                      QStringList{"Specimen row 1 (\"S1\"): \"Before Oven Weight (gm)\" 120 and \"After Oven "
                                  "Weight (gm)\" 24 make the \"Moisture Content\" 400.00 %, beyond a moisture "
                                  "content of wood of 0 to 300 %: left blank and out of the average."});
    }
}

// Shrinkages no wood gives from green to oven-dry, each a slip of one size: a width of 30 mm typed for 25.4 shrinking
// to 24 gives (30 - 24) / 24 = 25.00 %, past the 20 % across the grain; a length of 104 mm typed for 100.4 shrinking to
// 100 gives 4.00 %, past the 3 % along it. Each is named with both readings and left blank; the other results stand.
TEST(MoistureCalculation, AShrinkageNoWoodGivesAcrossOrAlongTheGrainIsNamed)
{
    const struct {
        int q;
        const char *before, *said;
    } cases[] = {
        {0, "30",
         "Specimen row 1 (\"S1\"): \"Before Oven Width (mm)\" 30 and \"After Oven Width (mm)\" 24 make the \"Shrinkage "
         "at "
         "Width\" 25.00 %, beyond a shrinkage of wood across the grain of -25 to 20 %: left blank and out of the "
         "average."},
        {2, "104",
         "Specimen row 1 (\"S1\"): \"Before Oven Length (mm)\" 104 and \"After Oven Length (mm)\" 100 make the "
         "\"Shrinkage at Length\" 4.00 %, beyond a shrinkage of wood along the grain of -25 to 3 %: left blank and out "
         "of the average."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        QStringList cells{"S1", "25.4", "30.2", "100.4", "120", "24", "29.85", "100", "100"};
        cells[kBeforeCol + c.q] = QString::fromLatin1(c.before);
        QStringList messages;
        const TextTable r = CalculateShrinkageAndMoisture(oneRow(cells), messages);
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.said)}) << messages.join(u'\n').toStdString();
        EXPECT_EQ(r.cell(0, 1 + c.q), "");
        EXPECT_EQ(r.cell(0, 2), c.q == 1 ? "" : "1.17");
        EXPECT_EQ(r.cell(0, 4), "20.00");
    }
}

// The page prints a reading "Calculate" refuses blank and the rest as typed: a width of -25.4, a length of 0 and a
// weight "12O" (a letter O for the zero).
TEST(MoistureCalculation, ARefusedReadingIsPrintedBlank)
{
    const TextTable printed =
        printedMoistureReadings(oneRow({"S1", "-25.4", "30.2", "0", "12O", "24", "29.85", "99", "100"}));
    const QStringList expected{"S1", "", "30.2", "", "", "24", "29.85", "99", "100"};
    for (int c = 0; c < kMoistureCols; ++c)
        EXPECT_EQ(printed.cell(0, c), expected[c]) << c;
}

// The averages count the results present: 2.00, blank and 4.00 give 3.00; a column with none shows nothing.
TEST(MoistureCalculation, AveragesCountThePresentResults)
{
    EXPECT_EQ(moistureAverage({"2.00", "", "4.00"}), QStringLiteral("3.00"));
    EXPECT_EQ(moistureAverage({"2.00", "   ", "-4.00"}), QStringLiteral("-1.00"));
    EXPECT_EQ(moistureAverage({"5.83", "1.17"}), QStringLiteral("3.50"));
    EXPECT_EQ(moistureAverage({"", "   "}), QString());
    EXPECT_EQ(moistureAverage({}), QString());

    TextTable results(2, kResultCols);
    results.setCell(0, 1, QStringLiteral("5.83"));
    results.setCell(1, 1, QStringLiteral("1.17"));
    results.setCell(1, 4, QStringLiteral("20.00"));
    EXPECT_EQ(moistureAverages(results),
              (QStringList{QStringLiteral("3.50"), QString(), QString(), QStringLiteral("20.00")}));
}

} // namespace
} // namespace gv
