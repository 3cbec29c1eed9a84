// Computed values and texts measured against their text(n) column.
#include "frame/project/columnfit.h"

#include <gtest/gtest.h>
#include <limits>

namespace gv {
namespace {

TEST(ColumnFit, AComputedValueFitsOrIsLeftBlank)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char *pattern;
        int width;
        const char *text;
        bool fits;
    } cases[] = {
        {1234567.891, "#0.00", 10, "1234567.89", true},   // exactly ten characters
        {-123456.784, "#0.00", 10, "-123456.78", true},   // the sign counts
        {-1234567.89, "#0.00", 10, "-1234567.89", false}, // eleven
        {17500000, "#0.000", 10, "17500000.000", false},  // a triaxial load of 50000 div x 350 kg/div
        {1e300 * 0.35, "#0.00", 0, nullptr, true},        // no width: no limit
        {inf, "#0.00", 10, "", false},
        {std::nan(""), "#0.00", 0, "", false},
    };
    for (const Case &c : cases) {
        const ColumnText out = formatForColumn(c.value, QString::fromLatin1(c.pattern), c.width);
        if (c.text) {
            EXPECT_EQ(out.text, QString::fromLatin1(c.text)) << c.value;
        }
        EXPECT_EQ(out.fits, c.fits) << c.value;
        EXPECT_EQ(out.stored(), c.fits ? out.text : QString()) << c.value;
    }
}

TEST(ColumnFit, LengthCountsCharactersAsTheDatabaseDoes)
{
    EXPECT_EQ(columnLength(QStringLiteral("เชียงใหม่")), 9);
    EXPECT_EQ(columnLength(QString::fromUtf8("\xF0\x9F\x98\x80"
                                             "ab")),
              3); // one character beyond the basic plane
    EXPECT_TRUE(fitsColumn(QStringLiteral("   "), 3));
    EXPECT_FALSE(fitsColumn(QStringLiteral(" UU"), 2));
    EXPECT_TRUE(fitsColumn(QString(500, u'x'), 0));
}

} // namespace
} // namespace gv
