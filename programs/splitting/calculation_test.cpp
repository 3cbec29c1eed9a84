// The splitting tensile strength against hand-computed values, and the rows that cannot be computed.
#include "programs/splitting/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(SplittingStrength, ByHandAndBlankWhereItCannotBeComputed)
{
    struct Case {
        const char *specimen, *d, *l, *weight, *p, *fs;
        bool named;
    };
    const Case cases[] = {
        {"1", "15", "30", "12.5", "5000", "7.07", false},  // 10000 / (15 x 30 x 3.14159) = 7.0736
        {"2", "10", "20", "", "3000", "9.55", false},      // 6000 / (200 pi) = 30 / pi = 9.5493; weight unused
        {"", "10", "20", "", "3000", "9.55", false},       // a blank specimen number stops nothing
        {"0", "15", "30", "12.9", "0", "0.00", false},     // a zero load is a reading
        {"5", "", "30", "", "5000", "", true},             // D blank
        {"6", "15", "0", "", "5000", "", true},            // L of 0
        {"7", "15", "30", "", " ", "", true},              // Pmax blank
        {"8", "0.001", "0.001", "", "9999999999", "", true}, // far too wide for text(10)
        {"9", "15.24", "30.48", "", "20000", "27.41", false}, // 40000 / (464.5152 x 3.14159) = 27.410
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
    QStringList named;
    for (int r = 0; r < n; ++r) {
        EXPECT_EQ(rows.cell(r, kFsCol), QString::fromLatin1(cases[r].fs)) << r;
        if (cases[r].named)
            named << QStringLiteral("row %1").arg(r + 1);
    }
    EXPECT_EQ(rows.cell(n, kFsCol), QString());
    ASSERT_EQ(message.size(), named.size() + 1);
    for (int i = 0; i < named.size(); ++i)
        EXPECT_TRUE(message[i + 1].startsWith(named[i] + u':')) << message[i + 1].toStdString();
}

} // namespace
} // namespace gv
