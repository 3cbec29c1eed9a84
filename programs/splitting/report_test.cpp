// The splitting page body read back from the recorder: its rows and rules, trimmed texts, and a long table kept
// above the footer.
#include "programs/splitting/report.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable splittingRows(const QList<QStringList> &rows)
{
    TextTable t(int(rows.size()), 6);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            t.setCell(r, c, rows[r][c]);
    return t;
}

const RecordedItem *findText(const std::vector<RecordedItem> &texts, const QString &t)
{
    for (const RecordedItem &i : texts)
        if (i.text == t)
            return &i;
    return nullptr;
}

TEST(SplittingPage, EveryGridRowInOrderUnderTheTwoLineHeader)
{
    RecordingSurface s;
    DrawSplittingPageBody(s, splittingRows({{"1", "15", "30", "12.5", "5000", "7.07"},
                                            {"", "  15.1  ", "30", "", "", ""},
                                            {"3", "15", "30", "12.6", "5200", "7.36"}}));
    s.setFontSize(kSplittingBodySize);
    const double H = s.textHeight(QStringLiteral("n")), y0 = kSplittingBodyTop;
    const auto texts = s.texts();
    const RecordedItem *title = findText(texts, QStringLiteral("Splitting Test"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, kSplittingBodySize);
    const RecordedItem *unit = findText(texts, QStringLiteral("(ksc)"));
    ASSERT_TRUE(unit);
    EXPECT_NEAR(unit->p1.y(), y0 + 2 * H, 1);
    // The row with a blank specimen number is printed in its place, its text trimmed and centred.
    const RecordedItem *trimmed = findText(texts, QStringLiteral("15.1"));
    ASSERT_TRUE(trimmed);
    EXPECT_NEAR(trimmed->p1.y(), y0 + 4 * H, 1);
    const double w = (s.scaleWidth() - 1000) / 6;
    EXPECT_NEAR(trimmed->box.center().x(), 500 + 1.5 * w, 2);
    const RecordedItem *third = findText(texts, QStringLiteral("7.36"));
    ASSERT_TRUE(third);
    EXPECT_NEAR(third->p1.y(), y0 + 5 * H, 1);
    // Three specimens: the box's foot at Y0 + 6H, thin row rules at Y0 + 3H, 4H and 5H.
    int thin = 0;
    double foot = 0;
    for (const RecordedItem &i : s.items()) {
        if (i.kind == RecordedItem::Kind::Text)
            continue;
        foot = std::max(foot, std::max(i.p1.y(), i.p2.y()));
        if (i.p1.y() == i.p2.y() && i.penWidth == 1)
            ++thin;
    }
    EXPECT_NEAR(foot, y0 + 6 * H, 1);
    EXPECT_EQ(thin, 3);
}

TEST(SplittingPage, SixtyRowsEndAboveTheFooter)
{
    QList<QStringList> many;
    for (int i = 0; i < 60; ++i)
        many << QStringList{QString::number(i + 1), "15", "30", "12.5", "5000", "7.07"};
    RecordingSurface s;
    DrawSplittingPageBody(s, splittingRows(many));
    const double footer = s.height() - 1000;
    double lowest = 0;
    for (const RecordedItem &i : s.items()) {
        lowest = std::max(lowest, std::max(i.p1.y(), i.p2.y()));
        if (i.kind == RecordedItem::Kind::Text)
            lowest = std::max(lowest, i.box.bottom());
    }
    EXPECT_LT(lowest, footer);
    EXPECT_GT(lowest, footer - 1000); // stepped down only as far as needed
    EXPECT_LT(s.texts().front().font.size, kSplittingBodySize);
}

} // namespace
} // namespace gv
