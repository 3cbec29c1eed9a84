// The brick compression calculation against hand-computed values: listed areas, typed areas, and the rows that
// cannot be computed.
#include "programs/strevanna/calculation.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TEST(BrickCompression, AreasAndCompressionsByHand)
{
    struct Case {
        const char *size, *load, *typedArea, *area, *compression;
    };
    const Case cases[] = {
        {"140x65x40", "0.2", "", "0.0091", "21.98"},     // 0.2 / 0.0091 = 21.978
        {" 190x90x65 ", "0.5", "", "0.0171", "29.24"},   // trimmed size; 0.5 / 0.0171 = 29.239
        {"160x65x40", "0.3", "", "0.0104", "28.85"},     // 0.3 / 0.0104 = 28.846
        {"190x65x40", "0.247", "", "0.01235", "20.00"},  // 190 mm x 65 mm = 0.01235 m^2
        {"200x100x50", "0.5", "0.02", "0.02", "25.00"},  // unlisted size: the typed area
        {"140x65x40", "0", "", "0.0091", "0.00"},        // a load of 0 is a reading
    };
    for (const Case &c : cases) {
        TextTable rows(1, kCompressionCols);
        rows.setCell(0, kTypeCol, QStringLiteral("1"));
        rows.setCell(0, kSizeCol, QString::fromLatin1(c.size));
        rows.setCell(0, kLoadCol, QString::fromLatin1(c.load));
        rows.setCell(0, kAreaCol, QString::fromLatin1(c.typedArea));
        EXPECT_TRUE(CalculateBrickCompression(rows).isEmpty()) << c.size;
        EXPECT_EQ(rows.cell(0, kAreaCol), QString::fromLatin1(c.area)) << c.size;
        EXPECT_EQ(rows.cell(0, kCompressionCol), QString::fromLatin1(c.compression)) << c.size;
    }
}

TEST(BrickCompression, RowsThatCannotBeComputedAreBlankAndNamedOnce)
{
    TextTable rows(5, kCompressionCols);
    const QStringList r1{"1", "140x65x40", "", "", "old"};     // no load
    const QStringList r2{"2", "unknown", "0.3", "", "old"};    // no area
    const QStringList r3{"", "", "", "", "old"};               // empty: quiet
    const QStringList r4{"1", "140x65x40", "0.2", "", ""};     // fine
    const QStringList r5{"1", "x", "9999999", "0.0000001", ""}; // too wide for text(10)
    const QList<QStringList> all{r1, r2, r3, r4, r5};
    for (int r = 0; r < all.size(); ++r)
        for (int c = 0; c < kCompressionCols; ++c)
            rows.setCell(r, c, all[r][c]);
    const QStringList message = CalculateBrickCompression(rows);
    ASSERT_EQ(message.size(), 4);
    EXPECT_TRUE(message[1].startsWith(QStringLiteral("row 1:")));
    EXPECT_TRUE(message[2].startsWith(QStringLiteral("row 2:")));
    EXPECT_TRUE(message[3].startsWith(QStringLiteral("row 5:")));
    for (int r : {0, 1, 2, 4})
        EXPECT_EQ(rows.cell(r, kCompressionCol), QString()) << r;
    EXPECT_EQ(rows.cell(3, kCompressionCol), QStringLiteral("21.98"));
}

} // namespace
} // namespace gv
