// The brick compression page with a laboratory's largest project: every specimen on paper in a readable size, type 1
// before type 2, and each type's average by hand.
#include "programs/strevanna/report.h"

#include "frame/pages/reporttesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// 60 specimens alternating types 1 and 2, the loads 0.300 to 0.359 MN telling them apart; type 1 (rows 1, 3, ..)
// compresses 10, 11, .., 39 MPa, type 2 40, 41, .., 69 MPa: averages 24.50 and 54.50.
TEST(CompressionReport, SixtySpecimensAllPrintedReadableWithEachTypesAverage)
{
    BrickReportData d;
    d.frame.englishTitle = kCompressionTitle;
    d.rows = TextTable(60, kBrickCols);
    for (int i = 0; i < 60; ++i) {
        const int type = 1 + i % 2;
        d.rows.setCell(i, 0, QString::number(type));
        d.rows.setCell(i, 1, type == 1 ? QStringLiteral("140x65x40") : QStringLiteral("190x90x90"));
        d.rows.setCell(i, 2, QStringLiteral("0.%1").arg(300 + i));
        d.rows.setCell(i, 3, type == 1 ? QStringLiteral("0.0091") : QStringLiteral("0.0171"));
        d.rows.setCell(i, 4, QStringLiteral("%1.00").arg(type == 1 ? 10 + i / 2 : 40 + i / 2));
    }
    RecordingSurface s;
    DrawCompressionPage(s, d, PageBrand(), false, QDate(2026, 3, 7));
    s.endDoc();
    const double footer = s.height() - 1000;
    double previous = 0;
    // Type 1 first in grid order, then type 2: the loads of rows 1, 3, .., 59 above those of rows 2, 4, .., 60.
    for (int i : {0, 2, 58, 1, 3, 59}) {
        SCOPED_TRACE(i);
        const RecordedItem load = textItem(s, QStringLiteral("0.%1").arg(300 + i));
        EXPECT_GT(load.p1.y(), previous);
        previous = load.p1.y();
    }
    for (int i = 0; i < 60; ++i) {
        const auto loads = findTexts(s, QStringLiteral("0.%1").arg(300 + i));
        ASSERT_EQ(loads.size(), 1u) << i;
        EXPECT_GE(loads[0].pointSize, 7) << i;
        EXPECT_LT(loads[0].box.bottom(), footer) << i;
    }
    const RecordedItem one = textItem(s, QStringLiteral("24.50  MPa"));
    const RecordedItem two = textItem(s, QStringLiteral("54.50  MPa"));
    EXPECT_GE(one.pointSize, 7);
    EXPECT_LT(two.box.bottom(), footer);
}

} // namespace
} // namespace gv
