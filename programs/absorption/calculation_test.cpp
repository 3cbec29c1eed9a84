// The brick absorption calculation against hand-computed values, and the rows that cannot be computed.
#include "programs/absorption/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(BrickAbsorption, ByHandAndBlankWhereItCannotBeComputed)
{
    struct Case {
        const char *w1, *w2, *absorption;
        bool named;
    };
    const Case cases[] = {
        {"500", "550", "9.09", false},    // 50 / 550 x 100 = 9.0909
        {"550", "500", "-10.00", false},  // -50 / 500 x 100
        {"1800", "2000", "10.00", false}, // 200 / 2000 x 100
        {"", "550", "", true},            // W1 blank
        {"500", " ", "", true},           // W2 blank
        {"500", "0", "", true},           // W2 of 0
    };
    TextTable rows(int(std::size(cases)) + 1, kAbsorptionCols);
    for (int r = 0; r < int(std::size(cases)); ++r) {
        rows.setCell(r, kAbsorbTypeCol, QStringLiteral("1"));
        rows.setCell(r, kW1Col, QString::fromLatin1(cases[r].w1));
        rows.setCell(r, kW2Col, QString::fromLatin1(cases[r].w2));
        rows.setCell(r, kAbsorptionCol, QStringLiteral("old"));
    }
    rows.setCell(int(std::size(cases)), kAbsorptionCol, QStringLiteral("old")); // an empty row: quiet
    const QStringList message = CalculateBrickAbsorption(rows);
    QStringList named;
    for (int r = 0; r < int(std::size(cases)); ++r) {
        EXPECT_EQ(rows.cell(r, kAbsorptionCol), QString::fromLatin1(cases[r].absorption)) << r;
        if (cases[r].named)
            named << QStringLiteral("row %1").arg(r + 1);
    }
    EXPECT_EQ(rows.cell(int(std::size(cases)), kAbsorptionCol), QString());
    ASSERT_EQ(message.size(), named.size() + 1);
    for (int i = 0; i < named.size(); ++i)
        EXPECT_TRUE(message[i + 1].startsWith(named[i] + u':')) << message[i + 1].toStdString();
}

} // namespace
} // namespace gv
