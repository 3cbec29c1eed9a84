// The weld tension calculation against hand-computed values, and the specimens that cannot be computed.
#include "programs/welds/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

struct Case {
    const char *reduced, *load, *area, *tensile;
    bool named;
};

// Runs the cases three at a time, one per specimen, each specimen's results first set to stale text.
void check(const std::vector<Case> &cases)
{
    for (size_t first = 0; first < cases.size(); first += kWeldSpecimens) {
        TextTable cells(kWeldGridRows, kWeldGridCols);
        QStringList named;
        for (int s = 1; s <= kWeldSpecimens && first + s - 1 < cases.size(); ++s) {
            const Case &c = cases[first + s - 1];
            cells.setCell(kMaterialRow, s, QStringLiteral("SS400"));
            cells.setCell(kReducedRow, s, QString::fromLatin1(c.reduced));
            cells.setCell(kMaxLoadRow, s, QString::fromLatin1(c.load));
            cells.setCell(kAreaRow, s, QStringLiteral("old"));
            cells.setCell(kTensileRow, s, QStringLiteral("old"));
            if (c.named)
                named << QStringLiteral("Specimen No.%1:").arg(s);
        }
        const QStringList message = CalculateWeldStrength(cells);
        for (int s = 1; s <= kWeldSpecimens && first + s - 1 < cases.size(); ++s) {
            const Case &c = cases[first + s - 1];
            EXPECT_EQ(cells.cell(kAreaRow, s), QString::fromLatin1(c.area)) << c.reduced;
            EXPECT_EQ(cells.cell(kTensileRow, s), QString::fromLatin1(c.tensile)) << c.reduced;
        }
        ASSERT_EQ(message.size(), named.isEmpty() ? 0 : named.size() + 1) << message.join(u'\n').toStdString();
        for (int i = 0; i < named.size(); ++i)
            EXPECT_TRUE(message[i + 1].startsWith(named[i])) << message[i + 1].toStdString();
    }
}

TEST(WeldStrength, ByHand)
{
    check({
        {"20x10", "5000", "200.00", "25.00", false},   // 20 x 10; 5000 / 200
        {"20 x 10", "5000", "200.00", "25.00", false}, // blanks are skipped
        {"1.234x1", "100", "1.23", "81.30", false},    // 100 / 1.23 (the shown area), not / 1.234
        {"2x3x4", "60", "6.00", "10.00", false},       // only the first "x" splits; "3x4" reads 3
        {"12.5x8mm", "3000", "100.00", "30.00", false},
        {"25x12", "7500", "300.00", "25.00", false},
    });
}

TEST(WeldStrength, BlankWhereItCannotBeComputedAndLaterSpecimensGoOn)
{
    check({
        {"20x10", "5000", "200.00", "25.00", false},
        {"", "5000", "", "", true},            // blank reduced section: specimen 3 is still computed
        {"30x10", "6000", "300.00", "20.00", false},
        {"20X10", "5000", "", "", true},       // no lower-case "x"
        {"x10", "5000", "", "", true},         // a size blank
        {"20x10", "", "200.00", "", true},     // load blank: the strength is blank, never 0.00 or stale
        {"0x10", "5000", "0.00", "", true},    // area shown as 0.00
        {"0.05x0.05", "10", "0.00", "", true}, // 0.0025 shows as 0.00
        {"99999x99999", "1", "", "", true},    // 9999800001.00 does not fit text(10)
    });
}

TEST(WeldStrength, EmptySpecimenPassesSilently)
{
    TextTable cells(kWeldGridRows, kWeldGridCols);
    for (int s = 1; s <= kWeldSpecimens; ++s)
        for (int r = kMaterialRow; r <= kTensileRow; ++r)
            cells.setCell(r, s, QStringLiteral("   "));
    cells.setCell(kReducedRow, 2, QStringLiteral("10x10"));
    cells.setCell(kMaxLoadRow, 2, QStringLiteral("450"));
    EXPECT_TRUE(CalculateWeldStrength(cells).isEmpty());
    EXPECT_EQ(cells.cell(kAreaRow, 1), QString());
    EXPECT_EQ(cells.cell(kAreaRow, 2), "100.00");
    EXPECT_EQ(cells.cell(kTensileRow, 2), "4.50");
    EXPECT_EQ(cells.cell(kTensileRow, 3), QString());
}

} // namespace
} // namespace gv
