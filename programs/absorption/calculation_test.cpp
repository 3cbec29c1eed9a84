// The brick absorption calculation against hand-computed values, and the rows that cannot be computed.
#include "programs/absorption/calculation.h"

#include <QRegularExpression>
#include "programs/checks/messagetesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Every row is computed or left blank on its own; a row left blank is named with what it lacks, each input by its
// column caption and the text typed, and a stale result never stays.
TEST(BrickAbsorption, ByHandAndBlankWhereItCannotBeComputed)
{
    struct Case {
        const char *type, *w1, *w2, *absorption;
        const char *says; // what the row's message lines name, "|" between lines; none: the row is quiet
    };
    const Case cases[] = {
        {"1", "500", "550", "9.09", nullptr},    // 50 / 550 x 100 = 9.0909
        {"2", "1800", "2000", "10.00", nullptr}, // 200 / 2000 x 100
        {"1", "", "550", "", "W1 (gm) is blank"},
        {"1", "500", " ", "", "W2 (gm) is blank"},
        {"1", "", "", "", "W1 (gm) is blank|W2 (gm) is blank"},
        {"1", "500", "0", "", "W2 (gm)"}, // W2 of 0
        {"1", "1,5", "550", "", "W1 (gm) \"1,5\" is not a number"},
        {"1", "500", "550g", "", "W2 (gm) \"550g\" is not a number"},
        {"1", "&H10", "550", "", "W1 (gm) \"&H10\" is not a number"},
        {"1", "500", "1E309", "", "W2 (gm) \"1E309\" is not a number"},
        {"2", "-", ".", "", "W1 (gm) \"-\" is not a number|W2 (gm) \".\" is not a number"},
        // A type that does not read as a whole number would be listed and averaged under the type it begins with.
        {"2a", "500", "550", "", "Brick Type \"2a\" is not a number"},
        {"", "", "", "", nullptr},                   // an empty row: blank and quiet
        {"2", " 1000 ", " 1125 ", "11.11", nullptr}, // 125 / 1125 x 100 = 11.111
    };
    const int n = int(std::size(cases));
    TextTable rows(n, kAbsorptionCols);
    for (int r = 0; r < n; ++r) {
        rows.setCell(r, kAbsorbTypeCol, QString::fromLatin1(cases[r].type));
        rows.setCell(r, kW1Col, QString::fromLatin1(cases[r].w1));
        rows.setCell(r, kW2Col, QString::fromLatin1(cases[r].w2));
        rows.setCell(r, kAbsorptionCol, QStringLiteral("old"));
    }
    const QStringList message = CalculateBrickAbsorption(rows);
    int lines = 0;
    for (int r = 0; r < n; ++r) {
        const Case &c = cases[r];
        EXPECT_EQ(rows.cell(r, kAbsorptionCol).toStdString(), c.absorption) << r + 1;
        lines += expectRowLines(message, r + 1, c.says);
    }
    ASSERT_EQ(message.size(), lines + 1) << message.join(u'\n').toStdString();
    EXPECT_EQ(message.first(), QStringLiteral("These absorptions could not be calculated and are left blank:"));
}

// Rows of brick type 1 with their weights, calculated: each row's absorption as given, and the lines naming it
// ("|" between them; none: the row is quiet) with nothing else in the message but its heading.
struct WeightCase {
    const char *w1, *w2, *absorption, *says;
};
template <std::size_t N> void expectRowsOfType1(const WeightCase (&cases)[N])
{
    const int n = int(N);
    TextTable rows(n, kAbsorptionCols);
    for (int r = 0; r < n; ++r) {
        rows.setCell(r, kAbsorbTypeCol, QStringLiteral("1"));
        rows.setCell(r, kW1Col, QString::fromLatin1(cases[r].w1));
        rows.setCell(r, kW2Col, QString::fromLatin1(cases[r].w2));
        rows.setCell(r, kAbsorptionCol, QStringLiteral("old"));
    }
    const QStringList message = CalculateBrickAbsorption(rows);
    int lines = 0;
    for (int r = 0; r < n; ++r) {
        EXPECT_EQ(rows.cell(r, kAbsorptionCol).toStdString(), cases[r].absorption) << r + 1;
        lines += expectRowLines(message, r + 1, cases[r].says);
    }
    ASSERT_EQ(message.size(), lines + 1) << message.join(u'\n').toStdString();
}

// Weights a brick cannot have: each weight is above 0 and the soaked weight W2 is not below the dry weight W1. The
// row is named with the value or the pair and keeps no absorption; equal weights are a reading (0 %).
TEST(BrickAbsorption, WeightsNotAboveZeroOrW1AboveW2AreRefused)
{
    const WeightCase cases[] = {
        // Was (2000 - 2811) / 2000 x 100 = -40.55 %.
        {"2811", "2000", "", "row 1: W1 (gm) (2811) must not be above W2 (gm) (2000)."},
        {"550", "500", "", "W1 (gm) (550) must not be above W2 (gm) (500)"}, // was -10.00
        {"-500", "550", "", "W1 (gm) is -500: it must be above 0."},         // was 190.91
        {"0", "550", "", "W1 (gm) is 0: it must be above 0."},               // was 100.00
        {"-600", "-500", "", "W1 (gm) is -600: it must be above 0.|W2 (gm) is -500: it must be above 0."},
        {"500", "0", "", "W2 (gm) is 0: it must be above 0."},
        {"500", "500", "0.00", nullptr},     // no water taken up: 0 / 500
        {"500", "", "", "W2 (gm) is blank"}, // no pair to order without W2
    };
    expectRowsOfType1(cases);
}

// An absorption no brick or block gives (above 35 % of its weight), from weights each a brick's: the row keeps no
// absorption, so the page neither lists nor averages it, and the message names it with its W1 and W2. A porous unit
// is a reading. By hand: (2000 - 1000) / 2000 x 100 = 50.00; (2000 - 1320) / 2000 = 34.00; (2000 - 1200) / 2000 and
// (1500 - 900) / 1500 = 40.00.
TEST(BrickAbsorption, AnAbsorptionNoUnitGivesIsNamedAndLeftBlank)
{
    struct Case {
        const char *w1, *w2, *absorption;
    };
    const auto calculate = [](std::initializer_list<Case> cases, QStringList &shown) {
        TextTable rows(int(cases.size()), kAbsorptionCols);
        int r = 0;
        for (const Case &c : cases) {
            rows.setCell(r, kAbsorbTypeCol, QStringLiteral("1"));
            rows.setCell(r, kW1Col, QString::fromLatin1(c.w1));
            rows.setCell(r, kW2Col, QString::fromLatin1(c.w2));
            rows.setCell(r, kAbsorptionCol, QStringLiteral("old"));
            ++r;
        }
        const QStringList message = CalculateBrickAbsorption(rows);
        r = 0;
        for (const Case &c : cases)
            EXPECT_EQ(rows.cell(r++, kAbsorptionCol).toStdString(), c.absorption) << c.w1 << " " << c.w2;
        shown = message;
    };
    QStringList message;
    calculate({{"1800", "2000", "10.00"}, {"1000", "2000", ""}, {"1320", "2000", "34.00"}}, message);
    EXPECT_EQ(message.join(u'\n').toStdString(),
              "These absorptions could not be calculated and are left blank:\n"
              "row 2: the absorption 50.00 % from W1 (gm) 1000 and W2 (gm) 2000 is beyond a brick's or block's "
              "absorption of 0 to 35 %");
    // Three rows beyond at once, beside one left blank for another cause: the three share one line.
    calculate({{"1000", "2000", ""}, {"1200", "2000", ""}, {"900", "1500", ""}, {"", "2000", ""}}, message);
    EXPECT_EQ(message.join(u'\n').toStdString(),
              "These absorptions could not be calculated and are left blank:\n"
              "row 4: W1 (gm) is blank.\n"
              "rows 1-3: the absorptions 50.00, 40.00 and 40.00 % from their W1 (gm) and W2 (gm) are "
              "beyond a brick's or block's absorption of 0 to 35 %");
}

// A weight no brick of the test has comes of a slip, even where the two slipped alike give a brick's absorption (both
// a hundredth: (21.0752 - 18.9525) / 21.0752 x 100 = 10.07 %): each such weight is named and the row keeps none.
TEST(BrickAbsorption, AWeightNoBrickHasIsNamedWhateverAbsorptionItGives)
{
    const WeightCase cases[] = {
        {"1895.25", "2107.52", "10.07", nullptr}, // the fixture's brick: 212.27 / 2107.52 x 100 = 10.072
        {"18.9525", "21.0752", "",
         "W1 (gm) is 18.9525 g, beyond a brick's weight of 300 to 6000 g.|W2 (gm) is 21.0752 g, beyond"},
        {"189.525", "207.52", "", "W1 (gm) is 189.525 g|W2 (gm) is 207.52 g"},
        {"1895.25", "21075.2", "", "W2 (gm) is 21075.2 g, beyond a brick's weight of 300 to 6000 g."},
        {"300", "330", "9.09", nullptr},   // the smallest brick's weight: 30 / 330 x 100
        {"5500", "6000", "8.33", nullptr}, // a heavy block's: 500 / 6000 x 100
    };
    expectRowsOfType1(cases);
}

} // namespace
} // namespace gv
