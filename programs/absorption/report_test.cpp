// The brick absorption page with a laboratory's largest project: every specimen on paper in a readable size, type 1
// before type 2, and each type's average by hand.
#include "programs/absorption/report.h"

#include "frame/pages/reporttesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// 60 specimens alternating types 1 and 2, the dry weights 1900.5 to 1959.5 g telling them apart; type 1 (rows 1, 3,
// ..) absorbs 5.5, 6.5, .., 34.5 %, type 2 35.5, .., 64.5 %: averages 20.00 and 50.00.
TEST(AbsorptionReport, SixtySpecimensAllPrintedReadableWithEachTypesAverage)
{
    BrickReportData d;
    d.frame.englishTitle = kAbsorptionTitle;
    d.rows = TextTable(60, kBrickCols);
    for (int i = 0; i < 60; ++i) {
        const int type = 1 + i % 2;
        d.rows.setCell(i, 0, QString::number(type));
        d.rows.setCell(i, 1, type == 1 ? QStringLiteral("140x65x40") : QStringLiteral("190x90x90"));
        d.rows.setCell(i, 2, QStringLiteral("%1.5").arg(1900 + i));
        d.rows.setCell(i, 3, QStringLiteral("2210.0"));
        d.rows.setCell(i, 4, QStringLiteral("%1.50").arg(type == 1 ? 5 + i / 2 : 35 + i / 2));
    }
    RecordingSurface s;
    DrawAbsorptionPage(s, d, PageBrand(), false, QDate(2026, 3, 7));
    s.endDoc();
    const double footer = s.height() - 1000;
    double previous = 0;
    // Type 1 first in grid order, then type 2: the weights of rows 1, 3, .., 59 above those of rows 2, 4, .., 60.
    for (int i : {0, 2, 58, 1, 3, 59}) {
        SCOPED_TRACE(i);
        const RecordedItem w1 = textItem(s, QStringLiteral("%1.5").arg(1900 + i));
        EXPECT_GT(w1.p1.y(), previous);
        previous = w1.p1.y();
    }
    for (int i = 0; i < 60; ++i) {
        const auto w1 = findTexts(s, QStringLiteral("%1.5").arg(1900 + i));
        ASSERT_EQ(w1.size(), 1u) << i;
        EXPECT_GE(w1[0].pointSize, 7) << i;
        EXPECT_LT(w1[0].box.bottom(), footer) << i;
    }
    const RecordedItem one = textItem(s, QStringLiteral("20.00  %"));
    const RecordedItem two = textItem(s, QStringLiteral("50.00  %"));
    EXPECT_GE(one.pointSize, 7);
    EXPECT_LT(two.box.bottom(), footer);
}

} // namespace
} // namespace gv
