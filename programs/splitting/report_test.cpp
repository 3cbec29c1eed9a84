// The splitting page body read back from the recorder: its rows and rules, trimmed texts, a long table kept above
// the footer, and a longer one continued on following pages.
#include "programs/splitting/report.h"

#include "frame/pages/reporttesting.h"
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
    // Three specimens: the box's foot at Y0 + 6H, the heading's rule at Y0 + 3H, thin row rules at 4H and 5H.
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
    EXPECT_EQ(thin, 2);
}

TEST(SplittingPage, SixtyRowsEndAboveTheFooter)
{
    QList<QStringList> many;
    for (int i = 0; i < 60; ++i)
        many << QStringList{QString::number(i + 1), "15", "30", "12.5", "5000", "7.07"};
    RecordingSurface s;
    DrawSplittingPageBody(s, splittingRows(many));
    const double footer = s.height() - 1000;
    const double lowest = reporttest::lowestInk(s);
    EXPECT_LT(lowest, footer);
    EXPECT_GT(lowest, footer - 1000); // stepped down only as far as needed
    EXPECT_LT(s.texts().front().font.size, kSplittingBodySize);
}

// A table that would need less than 7 point keeps 7 point and continues on following pages under "Splitting
// Test(Continue)" and the heading rows. A line of 7 point is 165.30 twips high: the first page has room for
// (16840 - 1000 - 100 - 4400) / 165.30 = 68.6, 68 lines (title, two header lines, 65 rows), a continuation page
// from 3400 for 74.7, 74 lines (71 rows).
TEST(SplittingPage, RowsPastSevenPointContinueOnFollowingPages)
{
    struct Case {
        int rows, pages;
        std::vector<std::pair<int, int>> rowOnPage; // specimen, page
    };
    const Case cases[] = {
        {65, 1, {{1, 1}, {65, 1}}},
        {66, 2, {{65, 1}, {66, 2}}},
        {140, 3, {{65, 1}, {66, 2}, {136, 2}, {137, 3}, {140, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        QList<QStringList> many;
        for (int i = 0; i < c.rows; ++i)
            many << QStringList{QStringLiteral("S%1").arg(i + 1), "15", "30", "12.5", "5000", "7.07"};
        BrickReportData d;
        d.frame.englishTitle = kSplittingTitle;
        d.frame.general.project = QStringLiteral("Bridge");
        d.rows = splittingRows(many);
        RecordingSurface s;
        DrawSplittingPage(s, d, PageBrand(), false, QDate(2026, 3, 7));
        s.endDoc();
        ASSERT_EQ(s.pages(), c.pages);
        for (const auto &[row, page] : c.rowOnPage) {
            const auto found = reporttest::findTexts(s, QStringLiteral("S%1").arg(row));
            ASSERT_EQ(found.size(), 1u) << row;
            EXPECT_EQ(found[0].page, page) << row;
        }
        const double footer = s.height() - 1000;
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(reporttest::countText(s, QStringLiteral("Page : %1").arg(page), page), 1);
            EXPECT_EQ(reporttest::countText(s, QStringLiteral("(ksc)"), page), 1);
            EXPECT_EQ(reporttest::countText(s, QStringLiteral("Splitting Test(Continue)"), page), page > 1 ? 1 : 0);
            // The general data on the first page only: the later ones carry the short header.
            EXPECT_EQ(reporttest::countText(s, QStringLiteral(" : Bridge"), page), page == 1 ? 1 : 0);
        }
        for (const RecordedItem &t : s.texts())
            if (t.p1.y() >= (t.page == 1 ? kSplittingBodyTop : kSplittingContinueTop) && t.p1.y() < footer) {
                EXPECT_EQ(t.pointSize, 7) << t.text.toStdString();
                EXPECT_LE(t.box.bottom(), footer) << t.text.toStdString();
            }
    }

    // The preview keeps its one page: the first 65 rows.
    QList<QStringList> many;
    for (int i = 0; i < 99; ++i)
        many << QStringList{QStringLiteral("S%1").arg(i + 1), "15", "30", "12.5", "5000", "7.07"};
    BrickReportData d;
    d.rows = splittingRows(many);
    RecordingSurface preview;
    DrawSplittingPage(preview, d, PageBrand(), true, QDate(2026, 3, 7));
    preview.endDoc();
    EXPECT_EQ(preview.pages(), 1);
    EXPECT_TRUE(reporttest::findText(preview, QStringLiteral("S65")).has_value());
    EXPECT_FALSE(reporttest::findText(preview, QStringLiteral("S66")).has_value());
}

} // namespace
} // namespace gv
