#include "frame/pages/bricksheet.h"

#include "frame/pages/reporttesting.h"
#include "platform/recorder.h"
#include "platform/textnum.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

TextTable brickRows(const QList<QStringList> &rows)
{
    TextTable t(int(rows.size()), kBrickCols);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            t.setCell(r, c, rows[r][c]);
    return t;
}

const BrickPageTexts kTexts{
    QStringLiteral("Compression Determination"),
    {QStringLiteral("Brick Type"), QStringLiteral("Specimen"), QStringLiteral("Maximum Load"), QStringLiteral("Area"),
     QStringLiteral("Compression")},
    {QString(), QString(), QStringLiteral("(MN)"), QStringLiteral("(m^2)"), QStringLiteral("(MPa)")},
    QStringLiteral("Summary Compression"),
    {QStringLiteral("Average Compression of Brick Type 1"), QStringLiteral("Average Compression of Brick Type 2")},
    QStringLiteral("  MPa")};

const RecordedItem *findText(const std::vector<RecordedItem> &texts, const QString &t)
{
    for (const RecordedItem &i : texts)
        if (i.text == t)
            return &i;
    return nullptr;
}

TEST(BrickSheet, AveragesCountTheValuesPresentPerType)
{
    // (10 + 12.5 + 14) / 3 = 12.1666..: 12.17; the blank type-1 value and the type-3 row stay out.
    const TextTable rows = brickRows({{"1", "", "", "", "10.00"},
                                      {" 1", "", "", "", "12.50"},
                                      {"3", "", "", "", "99.00"},
                                      {"1.0", "", "", "", "14.00"},
                                      {"1", "", "", "", " "}});
    const auto means = brickTypeAverages(rows);
    ASSERT_TRUE(means[0].has_value());
    EXPECT_EQ(Format(*means[0], u"#0.00"), QStringLiteral("12.17"));
    EXPECT_FALSE(means[1].has_value());
    EXPECT_EQ(brickTypeOf(rows, 2), 0);
    EXPECT_EQ(brickTypeOf(rows, 3), 1);
}

TEST(BrickSheet, TypeOneRowsComeFirstAndATypeWithoutRowsShowsNoValue)
{
    RecordingSurface s;
    const TextTable rows = brickRows({{"2", "190x90x65", "0.5", "0.0171", "29.24"},
                                      {"1", "140x65x40", "0.2", "0.0091", "21.98"},
                                      {"0", "x", "", "", ""},
                                      {"1", "160x65x40", "0.3", "0.0104", "28.85"}});
    DrawBrickPageBody(s, kTexts, rows);
    const auto texts = s.texts();
    const RecordedItem *first = findText(texts, QStringLiteral("140x65x40"));
    const RecordedItem *second = findText(texts, QStringLiteral("160x65x40"));
    const RecordedItem *typeTwo = findText(texts, QStringLiteral("190x90x65"));
    ASSERT_TRUE(first && second && typeTwo);
    EXPECT_LT(first->p1.y(), second->p1.y());
    EXPECT_LT(second->p1.y(), typeTwo->p1.y());
    // A row of no type is printed after type 2, so its readings are on paper, and counts in neither average.
    const RecordedItem *noType = findText(texts, QStringLiteral("x"));
    ASSERT_TRUE(noType);
    EXPECT_LT(typeTwo->p1.y(), noType->p1.y());
    // (21.98 + 28.85) / 2 = 25.415: 25.42; type 2 alone: 29.24.
    EXPECT_NE(findText(texts, QStringLiteral("25.42  MPa")), nullptr);
    EXPECT_NE(findText(texts, QStringLiteral("29.24  MPa")), nullptr);
    EXPECT_EQ(first->font.size, kBrickBodySize);

    RecordingSurface alone;
    DrawBrickPageBody(alone, kTexts, brickRows({{"1", "", "", "", "5.00"}}));
    const auto aloneTexts = alone.texts();
    EXPECT_NE(findText(aloneTexts, QStringLiteral("Average Compression of Brick Type 2")), nullptr);
    int values = 0;
    for (const RecordedItem &i : aloneTexts)
        values += i.text.endsWith(QStringLiteral("  MPa"));
    EXPECT_EQ(values, 1);
}

TEST(BrickSheet, SixtyRowsEndAboveTheFooterOnOnePage)
{
    RecordingSurface s;
    QList<QStringList> many;
    for (int i = 0; i < 60; ++i)
        many << QStringList{QString::number(1 + i % 2), QStringLiteral("140x65x40"), QStringLiteral("0.2"),
                            QStringLiteral("0.0091"), QStringLiteral("21.98")};
    DrawBrickPageBody(s, kTexts, brickRows(many));
    const double footer = s.height() - 1000;
    const double lowest = reporttest::lowestInk(s);
    EXPECT_LT(lowest, footer);
    EXPECT_GT(lowest, footer - 1000); // stepped down only as far as needed
    EXPECT_LT(s.texts().front().font.size, kBrickBodySize);
}

// More rows than a page holds at 7 point: on paper the table keeps 7 point, every row is printed once, the later
// pages carry the short header and "(Continue)" after the title, and the summary follows the last row.
TEST(BrickSheet, RowsPastSevenPointContinueOnFollowingPagesOnPaper)
{
    QList<QStringList> many;
    for (int i = 0; i < 100; ++i)
        many << QStringList{i < 70 ? "1" : "2", QStringLiteral("S%1").arg(i + 1), "0.5", "0.0171", "29.24"};
    BrickReportData d;
    d.frame.thaiTitle = QStringLiteral("Brick");
    d.frame.englishTitle = QStringLiteral("Compression");
    d.rows = brickRows(many);
    RecordingSurface s;
    DrawBrickPage(s, kTexts, d, PageBrand(), false, QDate(2026, 12, 28));
    s.endDoc();
    // 7 point lines are 165.3 twips: page 1 from 4400 holds 65 rows (68 lines to 15640), a continuation page from
    // 3400 holds 71, so 100 rows take two pages and the summary's four lines fit below them.
    EXPECT_EQ(s.pages(), 2);
    for (int i = 0; i < 100; ++i) {
        int found = 0;
        for (const RecordedItem &t : s.texts())
            if (t.text == QStringLiteral("S%1").arg(i + 1)) {
                ++found;
                EXPECT_GE(t.pointSize, 7);
                EXPECT_EQ(t.page, i < 65 ? 1 : 2) << i;
            }
        EXPECT_EQ(found, 1) << i;
    }
    const auto texts = s.texts();
    EXPECT_NE(findText(texts, QStringLiteral("Compression Determination(Continue)")), nullptr);
    EXPECT_NE(findText(texts, QStringLiteral("Page : 2")), nullptr);
    const RecordedItem *summary = findText(texts, QStringLiteral("Summary Compression"));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->page, 2);
}

} // namespace
} // namespace gv
