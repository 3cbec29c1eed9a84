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

// Weights a brick cannot have: each weight is above 0 and the soaked weight W2 is not below the dry weight W1. The
// row is named with the value or the pair and keeps no absorption; equal weights are a reading (0 %).
TEST(BrickAbsorption, WeightsNotAboveZeroOrW1AboveW2AreRefused)
{
    struct Case {
        const char *w1, *w2, *absorption, *says;
    };
    const Case cases[] = {
        // Was (100 - 1811) / 100 x 100 = -1711.00 %.
        {"1811", "100", "", "row 1: W1 (gm) (1811) must not be above W2 (gm) (100)."},
        {"550", "500", "", "W1 (gm) (550) must not be above W2 (gm) (500)"}, // was -10.00
        {"-500", "550", "", "W1 (gm) is -500: it must be above 0."},         // was 190.91
        {"0", "550", "", "W1 (gm) is 0: it must be above 0."},               // was 100.00
        {"-600", "-500", "", "W1 (gm) is -600: it must be above 0.|W2 (gm) is -500: it must be above 0."},
        {"500", "0", "", "W2 (gm) is 0: it must be above 0."},
        {"500", "500", "0.00", nullptr},     // no water taken up: 0 / 500
        {"500", "", "", "W2 (gm) is blank"}, // no pair to order without W2
    };
    const int n = int(std::size(cases));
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

// An absorption no brick or block gives (above 35 % of its weight) comes of a slipped weight: the row keeps no
// absorption, so the page neither lists nor averages it, and the message names it with its W1 and W2. A porous unit
// is a reading. By hand: (2000 - 18) / 2000 x 100 = 99.10; (1e300 - 1800) / 1e300 and (2000 - 1e-300) / 2000 are
// 100.00 to two places; (2000 - 1320) / 2000 = 34.00; (2000 - 1000) / 2000 = 50.00.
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
    calculate({{"1800", "2000", "10.00"}, {"18.00", "2000", ""}, {"1320", "2000", "34.00"}}, message);
    EXPECT_EQ(message.join(u'\n').toStdString(),
              "These absorptions could not be calculated and are left blank:\n"
              "row 2: the absorption 99.10 % from W1 (gm) 18.00 and W2 (gm) 2000 is beyond a brick's or block's "
              "absorption of 0 to 35 %");
    // Three rows slipped at once, beside one left blank for another cause: the three share one line.
    calculate(
        {{"18.00", "2000", ""}, {"1000", "2000", ""}, {"1800", "1e300", ""}, {"1e-300", "2000", ""}, {"", "2000", ""}},
        message);
    EXPECT_EQ(message.join(u'\n').toStdString(),
              "These absorptions could not be calculated and are left blank:\n"
              "row 5: W1 (gm) is blank.\n"
              "rows 1-4: the absorptions 99.10, 50.00, 100.00 and 100.00 % from their W1 (gm) and W2 (gm) are "
              "beyond a brick's or block's absorption of 0 to 35 %");
}

} // namespace
} // namespace gv
