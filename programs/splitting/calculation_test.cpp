// The splitting tensile strength against hand-computed values, and the rows that cannot be computed.
#include "programs/splitting/calculation.h"

#include <QRegularExpression>
#include "programs/checks/messagetesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Every row is computed or left blank on its own; a row left blank is named with what it lacks, each input by its
// column caption and the text typed, and a stale fs never stays.
TEST(SplittingStrength, ByHandAndBlankWhereItCannotBeComputed)
{
    struct Case {
        const char *specimen, *d, *l, *weight, *p, *fs;
        const char *says; // what the row's message lines name, "|" between lines; none: the row is quiet
    };
    const Case cases[] = {
        {"1", "15", "30", "12.5", "10000", "14.15", nullptr}, // 20000 / (15 x 30 x 3.14159) = 14.147
        {"2", "10", "20", "", "3000", "9.55", nullptr},       // 6000 / (200 pi) = 30 / pi = 9.5493; weight unused
        {"", "10", "20", "", "3000", "9.55", nullptr},        // a blank specimen number stops nothing
        {"0", "15", "30", "12.9", "0", "", nullptr},          // a zero load splits nothing: named with rows 17-18
        {"5", "", "30", "", "5000", "", "Diameter (cm) is blank"},
        {"6", "15", "0", "", "5000", "", "Length (cm)"}, // L of 0
        {"7", "15", "30", "", " ", "", "Pmax (kg) is blank"},
        // Sizes of no cylinder (a unit slipped): each named, and no fs worked from them.
        {"8", "0.001", "0.001", "", "9999999999", "",
         "Diameter (cm) 0.001 is beyond a cylinder's diameter of 5 to 30 cm|Length (cm) 0.001 is beyond a "
         "cylinder's length of 5 to 60 cm"},
        {"9", "15.24", "30.48", "", "20000", "27.41", nullptr}, // 40000 / (464.5152 x 3.14159) = 27.410
        {"10", "1,5", "30", "", "5000", "", "Diameter (cm) \"1,5\" is not a number"},
        {"11", "15", "30cm", "", "5000", "", "Length (cm) \"30cm\" is not a number"},
        {"12", "15", "30", "", "1e400", "", "Pmax (kg) \"1e400\" is not a number"},
        {"13", "15", "30", "", "&H10", "", "Pmax (kg) \"&H10\" is not a number"},
        {"14", "", "30", "", "", "", "Diameter (cm) is blank|Pmax (kg) is blank"},
        {"15", "15", "30", "abc", "10000", "14.15", nullptr},                // a weight that is no number is not judged
        {"16", "15", "30", "", "1e308", "", "Pmax (kg) 1e308 is too large"}, // 2e308 is beyond a double
        // Pmax typed a hundredfold: 4000000 / (15 x 30 x 3.14159) = 2829.42 ksc, no concrete's: named, left blank;
        // so is 2800000 / 1413.71669 = 1980.59, some 194 MPa, a compression's strength and no splitting tension
        {"17", "15", "30", "", "2000000", "", nullptr},
        {"18", "15", "30", "", "1400000", "", nullptr},
    };
    const int n = int(std::size(cases));
    TextTable rows(n + 1, kSplittingCols);
    for (int r = 0; r < n; ++r) {
        const Case &c = cases[r];
        const char *cells[] = {c.specimen, c.d, c.l, c.weight, c.p, "old"};
        for (int col = 0; col < kSplittingCols; ++col)
            rows.setCell(r, col, QString::fromLatin1(cells[col]));
    }
    rows.setCell(n, kFsCol, QStringLiteral("old")); // an empty row: blank and quiet
    const QStringList message = CalculateSplittingStrength(rows);
    int lines = 0;
    for (int r = 0; r < n; ++r) {
        const Case &c = cases[r];
        EXPECT_EQ(rows.cell(r, kFsCol).toStdString(), c.fs) << r + 1;
        lines += expectRowLines(message, r + 1, c.says);
    }
    EXPECT_EQ(rows.cell(n, kFsCol), QString());
    ASSERT_EQ(message.size(), lines + 2) << message.join(u'\n').toStdString();
    EXPECT_EQ(message.first(), QStringLiteral("These fs values could not be calculated and are left blank:"));
    EXPECT_EQ(message.last().toStdString(),
              "rows 4, 17-18: fs 0.00, 2829.42 and 1980.59 ksc from their Diameter (cm), Length (cm) and "
              "Pmax (kg) are beyond a splitting tensile strength of 8 to 100 ksc");
}

// A splitting tension no concrete gives (above 100 ksc, beyond a tenth of the strongest concrete's compression) is
// named alone with the inputs of its row and left blank; a high-strength concrete's stays. By hand: 2 x 90000 /
// (15 x 30 x 3.141592654) = 180000 / 1413.71669 = 127.32 ksc; 2 x 60000 / 1413.71669 = 84.88 ksc.
TEST(SplittingStrength, AnFsBeyondASplittingTensionIsNamedAndLeftBlank)
{
    TextTable rows(2, kSplittingCols);
    const char *typed[2][kSplittingCols - 1] = {{"1", "15", "30", "12.5", "90000"}, {"2", "15", "30", "", "60000"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < kSplittingCols - 1; ++c)
            rows.setCell(r, c, QString::fromLatin1(typed[r][c]));
    const QStringList message = CalculateSplittingStrength(rows);
    EXPECT_EQ(rows.cell(0, kFsCol), QString());
    EXPECT_EQ(rows.cell(1, kFsCol), QStringLiteral("84.88"));
    EXPECT_EQ(message.join(u'\n').toStdString(),
              "These fs values could not be calculated and are left blank:\n"
              "row 1: fs 127.32 ksc from Diameter (cm) 15, Length (cm) 30 and Pmax (kg) 90000 is beyond a splitting "
              "tensile strength of 8 to 100 ksc");
}

// A diameter or length is above 0 and Pmax 0 or more: a row with any outside its range is named with the value
// and keeps no fs.
TEST(SplittingStrength, SizesNotAboveZeroAndLoadsBelowZeroAreRefused)
{
    struct Case {
        const char *d, *l, *weight, *p, *fs, *says;
    };
    const Case cases[] = {
        {"-15", "30", "", "5000", "", "row 1: Diameter (cm) is -15: it must be above 0."}, // was -7.07
        {"15", "-30", "", "5000", "", "Length (cm) is -30: it must be above 0."},          // was -7.07
        {"15", "30", "", "-5000", "", "Pmax (kg) is -5000: it must be 0 or more."},        // was -7.07
        // Was 10000 / (-15 x -30 x 3.14159) = 7.07, a plausible fs from two impossible sizes: both named.
        {"-15", "-30", "", "5000", "", "Diameter (cm) is -15|Length (cm) is -30"},
        {"0", "30", "", "5000", "", "Diameter (cm) is 0: it must be above 0."},
        {"15", "30", "-12.5", "10000", "", "Weight (kg) -12.5 over the volume"},
        {"15", "30", "", "0", "", "fs 0.00 ksc from Diameter (cm) 15, Length (cm) 30 and Pmax (kg) 0 is beyond"},
    };
    const int n = int(std::size(cases));
    TextTable rows(n, kSplittingCols);
    for (int r = 0; r < n; ++r) {
        const Case &c = cases[r];
        const char *cells[] = {"1", c.d, c.l, c.weight, c.p, "old"};
        for (int col = 0; col < kSplittingCols; ++col)
            rows.setCell(r, col, QString::fromLatin1(cells[col]));
    }
    const QStringList message = CalculateSplittingStrength(rows);
    int lines = 0;
    for (int r = 0; r < n; ++r) {
        EXPECT_EQ(rows.cell(r, kFsCol).toStdString(), cases[r].fs) << r + 1;
        lines += expectRowLines(message, r + 1, cases[r].says);
    }
    ASSERT_EQ(message.size(), lines + 1) << message.join(u'\n').toStdString();
}

// The page prints an input "Calculate" refused by name blank, and the rest of its row as typed: a size no number, not
// above 0 or no cylinder's, a load below 0, a weight no concrete's over sound sizes. A weight that is no number takes
// no part in fs and is printed as typed; an fs beyond a splitting tension is left blank, its inputs printed.
TEST(SplittingStrength, ARefusedInputIsPrintedBlank)
{
    const struct {
        QStringList typed, printed; // diameter, length, weight, Pmax
    } cases[] = {
        {{"-15", "30", "12.4", "5000"}, {"", "30", "12.4", "5000"}},
        {{"1,5", "30", "12.4", "5000"}, {"", "30", "12.4", "5000"}},
        {{"150", "30", "12.4", "14000"}, {"", "30", "12.4", "14000"}},
        {{"15", "3", "12.4", "14000"}, {"15", "", "12.4", "14000"}},
        {{"15", "30", "124", "14000"}, {"15", "30", "", "14000"}},
        {{"15", "30", "12.4", "-5000"}, {"15", "30", "12.4", ""}},
        {{"15", "30", "12a", "14000"}, {"15", "30", "12a", "14000"}},
        {{"15", "30", "12.4", "90000"}, {"15", "30", "12.4", "90000"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.join(u' ').toStdString());
        TextTable rows(1, kSplittingCols);
        rows.setCell(0, kSpecimenCol, QStringLiteral("1"));
        for (int i = 0; i < 4; ++i)
            rows.setCell(0, kDiaCol + i, c.typed[i]);
        const TextTable printed = splittingPrintedRows(rows);
        EXPECT_EQ(printed.cell(0, kSpecimenCol), "1");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(printed.cell(0, kDiaCol + i).toStdString(), c.printed[i].toStdString()) << i;
    }
}

// The slips a laboratory makes in a cylinder's sizes and weight, seen on its sheets: each is named by the input's
// caption and leaves fs blank, while the cylinder as measured passes. By hand, 15 x 30 cm, 12.4 kg, 14000 kg:
// fs = 28000 / (pi x 15 x 30) = 19.81 ksc; its volume pi / 4 x 225 x 30 = 5301.44 cm3 gives 12400 / 5301.44 =
// 2.34 g/cm3. Diameter 150 (fs would be 1.98): 12400 / 530143.8 = 0.02 g/cm3, but the diameter is named first;
// weight 124: 23.39; weight 1.24: 0.23; length 3: beyond a cylinder's length.
TEST(SplittingStrength, SlippedSizesAndWeightsAreNamed)
{
    struct Case {
        const char *d, *l, *weight, *fs, *says;
    };
    const Case cases[] = {
        {"15", "30", "12.4", "19.81", nullptr},
        {"150", "30", "12.4", "", "row 1: Diameter (cm) 150 is beyond a cylinder's diameter of 5 to 30 cm"},
        {"15", "30", "124", "",
         "row 1: Weight (kg) 124 over the volume from Diameter (cm) 15 and Length (cm) 30 "
         "gives 23.39 g/cm3, beyond a concrete's density of 1.4 to 4.0 g/cm3"},
        {"15", "30", "1.24", "",
         "row 1: Weight (kg) 1.24 over the volume from Diameter (cm) 15 and Length (cm) 30 "
         "gives 0.23 g/cm3"},
        {"15", "3", "12.4", "", "row 1: Length (cm) 3 is beyond a cylinder's length of 5 to 60 cm"},
        {"15", "30", "", "19.81", nullptr}, // no weight: the sizes alone judged
    };
    for (const Case &c : cases) {
        TextTable rows(1, kSplittingCols);
        const char *cells[] = {"1", c.d, c.l, c.weight, "14000", "old"};
        for (int col = 0; col < kSplittingCols; ++col)
            rows.setCell(0, col, QString::fromLatin1(cells[col]));
        const QStringList message = CalculateSplittingStrength(rows);
        EXPECT_EQ(rows.cell(0, kFsCol).toStdString(), c.fs) << c.d << " " << c.l << " " << c.weight;
        if (c.says) {
            ASSERT_EQ(message.size(), 2) << message.join(u'\n').toStdString();
            EXPECT_TRUE(message[1].startsWith(QLatin1String(c.says))) << message[1].toStdString();
        } else {
            EXPECT_TRUE(message.isEmpty()) << message.join(u'\n').toStdString();
        }
    }
}

} // namespace
} // namespace gv
