// The weld tension calculation against hand-computed values, and the specimens that cannot be computed.
#include "programs/welds/calculation.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace gv {
namespace {

struct Case {
    const char *reduced, *load, *area, *tensile;
    const char *says = nullptr; // what the specimen's message lines name, "|" between lines; none: it is quiet
};

// Runs the cases three at a time, one per specimen, each specimen's results first set to stale text.
void check(const std::vector<Case> &cases)
{
    for (size_t first = 0; first < cases.size(); first += kWeldSpecimens) {
        TextTable cells(kWeldGridRows, kWeldGridCols);
        const int count = int(std::min<size_t>(kWeldSpecimens, cases.size() - first));
        for (int s = 1; s <= count; ++s) {
            const Case &c = cases[first + s - 1];
            cells.setCell(kMaterialRow, s, QStringLiteral("SS400"));
            cells.setCell(kReducedRow, s, QString::fromLatin1(c.reduced));
            cells.setCell(kMaxLoadRow, s, QString::fromLatin1(c.load));
            cells.setCell(kAreaRow, s, QStringLiteral("old"));
            cells.setCell(kTensileRow, s, QStringLiteral("old"));
        }
        const QStringList message = CalculateWeldStrength(cells);
        int lines = 0;
        for (int s = 1; s <= count; ++s) {
            const Case &c = cases[first + s - 1];
            EXPECT_EQ(cells.cell(kAreaRow, s).toStdString(), c.area) << c.reduced;
            EXPECT_EQ(cells.cell(kTensileRow, s).toStdString(), c.tensile) << c.reduced;
            const QStringList said = message.filter(QRegularExpression(QStringLiteral("^Specimen No.%1:").arg(s)));
            const QStringList says = c.says ? QString::fromLatin1(c.says).split(u'|') : QStringList();
            ASSERT_EQ(said.size(), says.size()) << c.reduced << ": " << message.join(u'\n').toStdString();
            for (int i = 0; i < says.size(); ++i)
                EXPECT_TRUE(said[i].contains(says[i])) << said[i].toStdString();
            lines += int(says.size());
        }
        ASSERT_EQ(message.size(), lines == 0 ? 0 : lines + 1) << message.join(u'\n').toStdString();
    }
}

TEST(WeldStrength, ByHand)
{
    check({
        {"20x10", "5000", "200.00", "25.00"},   // 20 x 10; 5000 / 200
        {"20 x 10", "5000", "200.00", "25.00"}, // blanks around a size are skipped
        {"20.004x1", "1500", "20.00", "75.00"}, // 1500 / 20.00 (the shown area), not / 20.004 = 74.985
        {" 12.5x8 ", "3000", "100.00", "30.00"},
        {"25x12", " 7500 ", "300.00", "25.00"},
        {"2.5E1x1.2e1", "7500", "300.00", "25.00"},   // 25 x 12 with exponents
        {"20X10", "5000", "200.00", "25.00"},         // an upper-case "X" joins the sizes as "x" does
        {"2.5E1 X 1.2E1", "7500", "300.00", "25.00"}, // the first "x" either way splits, not an exponent's "E"
    });
}

TEST(WeldStrength, BlankWhereItCannotBeComputedAndLaterSpecimensGoOn)
{
    const char *reduced = "Dimension of Reduced Section (mm)";
    check({
        {"20x10", "5000", "200.00", "25.00"},
        {"", "5000", "", "", "Dimension of Reduced Section (mm) is blank"}, // specimen 3 is still computed
        {"30x10", "6000", "300.00", "20.00"},
        {"20*10", "5000", "", "", reduced},                        // no "x"
        {"x10", "5000", "", "", reduced},                          // a size blank
        {"20x10", "", "200.00", "", "Maximum Load (kg) is blank"}, // the strength is blank, never 0.00 or stale
        // 0.05 x 0.05 = 0.0025 mm^2, no plate's section
        {"0.05x0.05", "10", "", "", "\"0.05x0.05\" gives an area of 0.00 mm^2, beyond an area of a reduced section"},
        {"99999x99999", "1", "", "", "area from Dimension of Reduced Section (mm) \"99999x99999\" is too large"},
        // 1e300 / 200 does not fit text(10): the load that gave it is named with its value
        {"20x10", "1e300", "200.00", "",
         "Maximum Load (kg) 1e300 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) \"20x10\" gives a "
         "tensile strength of 5E+297 kg/mm^2, beyond a weld's tensile strength of 10 to 90 kg/mm^2"},
        {"", "", "", "", "Dimension of Reduced Section (mm) is blank|Maximum Load (kg) is blank"},
        {"20x10", "5e", "200.00", "", "Maximum Load (kg) \"5e\" is not a number"},
        {"20x10", "1,5", "200.00", "", "Maximum Load (kg) \"1,5\" is not a number"},
    });
}

// A load slipped gives a strength no weld in structural steel has (beyond 10 to 90 kg/mm^2): named once with the
// load and the reduced section by their captions, left blank, never 0.00; the weld metal of a high-strength steel
// (85 kg/mm^2) and 90 kg/mm^2 itself pass quietly. By hand on 20 x 10 = 200 mm^2: 5150 / 200 = 25.75, so the slip
// 51500 gives 257.50; 0 / 200 = 0.00; 17000 / 200 = 85.00; 18000 / 200 = 90.00; 1500 / 200 = 7.50.
TEST(WeldStrength, AStrengthNoWeldReachesIsNamedAndLeftBlank)
{
    const char *over =
        "over the area 200.00 mm^2 of Dimension of Reduced Section (mm) \"20x10\" gives a tensile strength of";
    check({
        {"20x10", "5150", "200.00", "25.75"},
        {"20x10", "51500", "200.00", "",
         "Specimen No.2: Maximum Load (kg) 51500 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) "
         "\"20x10\" gives a tensile strength of 257.50 kg/mm^2, beyond a weld's tensile strength of 10 to 90 kg/mm^2"},
        {"20x10", "0", "200.00", "", over},
        {"20x10", "17000", "200.00", "85.00"},
        {"20x10", "18000", "200.00", "90.00"},
        {"20x10", "1500", "200.00", "", over},
        // The sizes typed a hundredfold: 2000 x 1000 = 2000000 mm^2, a hundredfold the largest plate's, would give
        // 5000 / 2000000 = 0.0025, shown 0.00 kg/mm^2.
        {"2000x1000", "5000", "", "",
         "Dimension of Reduced Section (mm) \"2000x1000\" gives an area of 2000000.00 mm^2, beyond an area of a "
         "reduced section of 20 to 10000 mm^2"},
    });
}

// A size of the reduced section must read as a number as a whole: one that reads only in part ("10mm", "3x4" after
// the first "x") leaves the area and the strength blank and names that specimen's reduced section.
TEST(WeldStrength, ASizeThatReadsOnlyInPartIsNoNumber)
{
    check({
        {"20x10mm", "5000", "", "", "Dimension of Reduced Section (mm) \"20x10mm\": \"10mm\" is not a number"},
        {"20x10", "5000", "200.00", "25.00"},
        {"10mmx20", "5000", "", "", "Dimension of Reduced Section (mm) \"10mmx20\": \"10mm\" is not a number"},
        {"12.5x8mm", "3000", "", "", "\"8mm\" is not a number"}, // was read as 12.5 x 8 = 100.00
        {"2x3x4", "60", "", "", "\"3x4\" is not a number"},      // was read as 2 x 3 = 6.00
        {"20x1,5", "5000", "", "", "\"1,5\" is not a number"},
        {"&H14x10", "5000", "", "", "\"&H14\" is not a number"},
        {"1e400x1", "5000", "", "", "\"1e400\" is not a number"},
        {"20x10mm", "", "", "", "\"10mm\" is not a number|Maximum Load (kg) is blank"},
    });
}

// Each size of the reduced section is above 0 and the load 0 or more: a size that is not leaves the area and the
// strength blank, a load below 0 the strength, and the message names the value. A load of 0 breaks no weld.
TEST(WeldStrength, SizesNotAboveZeroAndLoadsBelowZeroAreRefused)
{
    const char *minus22 = "Dimension of Reduced Section (mm) \"-22x10\": the size \"-22\" must be above 0.";
    check({
        {"-22x10", "5500", "", "", minus22},                              // was -220.00 and -25.00
        {"20x-10", "5000", "", "", "the size \"-10\" must be above 0"},   // was -200.00 and -25.00
        {"-20x-10", "5000", "", "", "the size \"-20\"|the size \"-10\""}, // was 200.00 and 25.00: both named
        {"0x10", "5000", "", "", "the size \"0\" must be above 0"},       // was an area of 0.00
        {"-0x-0", "5000", "", "", "the size \"-0\" must be above 0"},     // named once though typed twice
        {"20x10", "-5000", "200.00", "", "Maximum Load (kg) is -5000: it must be 0 or more."}, // was -25.00
        {"20x10", "0", "200.00", "", "Maximum Load (kg) 0 over the area 200.00 mm^2"},
        {"-22x10", "-1", "", "", "the size \"-22\"|Maximum Load (kg) is -1: it must be 0 or more."},
    });
}

TEST(WeldStrength, EmptySpecimenPassesSilently)
{
    TextTable cells(kWeldGridRows, kWeldGridCols);
    for (int s = 1; s <= kWeldSpecimens; ++s)
        for (int r = kMaterialRow; r <= kTensileRow; ++r)
            cells.setCell(r, s, QStringLiteral("   "));
    cells.setCell(kReducedRow, 2, QStringLiteral("10x10"));
    cells.setCell(kMaxLoadRow, 2, QStringLiteral("4500"));
    EXPECT_TRUE(CalculateWeldStrength(cells).isEmpty());
    EXPECT_EQ(cells.cell(kAreaRow, 1), QString());
    EXPECT_EQ(cells.cell(kAreaRow, 2), "100.00");
    EXPECT_EQ(cells.cell(kTensileRow, 2), "45.00");
    EXPECT_EQ(cells.cell(kTensileRow, 3), QString());
}

} // namespace
} // namespace gv
