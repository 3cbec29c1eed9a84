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

// The bricks of a type are replicates: one far from the others (off the median by more than half of it) is named
// with its row, its load and area, and its result blanked so that the average leaves it out; two that disagree with
// no majority are named and kept; a type that agrees says nothing. Loads over 140x65x40 (0.0091 m^2) by hand:
// 0.150 / 0.0091 = 16.48, 0.155 / 0.0091 = 17.03, 0.140 / 0.0091 = 15.38, 0.5 / 0.0091 = 54.95, 0.015 / 0.0091 =
// 1.65; on 190x90x65 (0.0171 m^2) 0.5 / 0.0171 = 29.24 and 1.5 / 0.0171 = 87.72.
TEST(BrickSheet, ABrickFarFromItsTypeIsNamedAndLeftOutOfTheAverage)
{
    const QStringList captions{QStringLiteral("Brick Type"), QStringLiteral("Specimen"),
                               QStringLiteral("Max. Load (MN)"), QStringLiteral("Area (m^2)"),
                               QStringLiteral("Compression (MPa)")};
    const BrickResultWords words{QStringLiteral("the compression"),
                                 QStringLiteral("the compressions"),
                                 QStringLiteral("MPa"),
                                 {captions[2], captions[3]},
                                 captions};
    const QStringList b1{"1", "140x65x40", "0.150", "0.0091", "16.48"},
        b2{"1", "140x65x40", "0.155", "0.0091", "17.03"}, b3{"1", "140x65x40", "0.140", "0.0091", "15.38"},
        slipped{"1", "140x65x40", "0.5", "0.0091", "54.95"}, tenth{"1", "140x65x40", "0.015", "0.0091", "1.65"},
        t2a{"2", "190x90x65", "0.5", "0.0171", "29.24"}, t2b{"2", "190x90x65", "1.5", "0.0171", "87.72"};
    const struct {
        const char *what;
        QList<QStringList> rows;
        QStringList far, disagree;
        const char *average1; // type 1's average as the page prints it
    } cases[] = {
        {"a type that agrees", {b1, b2, b3, t2a}, {}, {}, "16.30"}, // (16.48 + 17.03 + 15.38) / 3 = 16.297
        {"one brick slipped",
         {b1, b2, slipped, b3, t2a},
         {"Brick Type 1, row 3: the compression 54.95 MPa from Max. Load (MN) 0.5 and Area (m^2) 0.0091 lies far "
          "from the 15.38 to 17.03 MPa of the type's other bricks, and out of its average"},
         {},
         "16.30"}, // not (16.48 + 17.03 + 54.95 + 15.38) / 4 = 25.96
        {"two slipped among five, in one line",
         {b1, tenth, b2, b3, slipped},
         {"Brick Type 1, rows 2, 5: the compressions 1.65 and 54.95 MPa from their Max. Load (MN) and Area (m^2) lie "
          "far from the 15.38 to 17.03 MPa of the type's other bricks, and out of its average"},
         {},
         "16.30"},
        {"two bricks that disagree, kept",
         {b1, t2a, t2b},
         {},
         {"Brick Type 2, rows 2-3: the compressions 29.24 and 87.72 MPa from their Max. Load (MN) and Area (m^2) "
          "disagree, and no majority of the type tells which slipped"},
         "16.48"},
    };
    for (const auto &c : cases) {
        TextTable rows = brickRows(c.rows);
        const BrickJudgement j = judgeBrickTypes(rows, {0, 0.5}, words);
        EXPECT_EQ(j.far, c.far) << c.what;
        EXPECT_EQ(j.disagree, c.disagree) << c.what;
        const auto means = brickTypeAverages(rows);
        ASSERT_TRUE(means[0]) << c.what;
        EXPECT_EQ(Format(*means[0], u"#0.00"), QLatin1String(c.average1)) << c.what;
    }
}

// The judged message: what is named but kept first, then the heading of the results left blank over the
// calculation's own lines and the far brick's; with nothing left blank, no heading.
TEST(BrickSheet, TheJudgedMessageKeepsItsHeadingOverTheBlanksOnly)
{
    const QStringList captions{QStringLiteral("Brick Type"), QStringLiteral("Specimen"), QStringLiteral("W1 (gm)"),
                               QStringLiteral("W2 (gm)"), QStringLiteral("Absorption (%)")};
    const BrickTypeJudging judging{{4, 0.5},
                                   {QStringLiteral("the absorption"),
                                    QStringLiteral("the absorptions"),
                                    QStringLiteral("%"),
                                    {captions[2], captions[3]},
                                    captions},
                                   QStringLiteral("left blank:")};
    // (2000 - 1800) / 2000 = 10.00, (2020 - 1810) / 2020 = 10.40, (2000 - 1790) / 2000 = 10.50; 500 / 2300 = 21.74.
    TextTable rows = brickRows({{"1", "140x65x40", "1800", "2000", "10.00"},
                                {"1", "140x65x40", "1810", "2020", "10.40"},
                                {"1", "140x65x40", "1800", "2300", "21.74"},
                                {"1", "140x65x40", "1790", "2000", "10.50"},
                                {"3", "x", "1800", "2000", "10.00"}});
    const QStringList said = judgeBrickSpecimens(rows, judging, {});
    ASSERT_EQ(said.size(), 3) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(QLatin1String("row 5: Brick Type 3 is neither 1 nor 2"))) << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("left blank:"));
    EXPECT_TRUE(said[2].startsWith(QLatin1String("Brick Type 1, row 3: the absorption 21.74 % from W1 (gm) 1800 and "
                                                 "W2 (gm) 2300 lies far")))
        << said[2].toStdString();
    EXPECT_EQ(rows.cell(2, kBrickCols - 1), QString());
    rows.setCell(2, 3, QStringLiteral("2010"));
    rows.setCell(2, 4, QStringLiteral("10.45"));
    EXPECT_EQ(judgeBrickSpecimens(rows, judging, {}).size(), 1); // only the type's line, without a heading
}

// A type typed as neither 1 nor 2 stands in neither average, and a size of the other type's list in a row says its
// type or size slipped: each cause one line over all its rows. Blank types and unlisted sizes are the user's own.
TEST(BrickSheet, ATypeOfNoListAndASizeOfTheOtherTypeAreNamed)
{
    const TextTable rows = brickRows({{"1", "140x65x40"},
                                      {"10", "140x65x40"},
                                      {"2", "140x65x40"},
                                      {"2", "190x90x65"},
                                      {"0.1", "160x65x40"},
                                      {"1", "190x90x90"},
                                      {"", "190x90x65"},
                                      {"1", "200x100x60"},
                                      {"10", "140x65x40"}});
    EXPECT_EQ(brickTypeAndSizeLines(rows, QStringLiteral("Brick Type"), QStringLiteral("Specimen")),
              (QStringList{QStringLiteral("rows 2, 5, 9: Brick Types 10 and 0.1 are neither 1 nor 2, so the rows "
                                          "stand in neither type's average"),
                           QStringLiteral("rows 3, 6: Specimens 140x65x40 and 190x90x90 are sizes of the other brick "
                                          "type than the Brick Type typed")}));
    EXPECT_EQ(brickTypeAndSizeLines(brickRows({{"2", "140x65x40"}, {"3", "x"}}), QStringLiteral("Brick Type"),
                                    QStringLiteral("Specimen")),
              (QStringList{QStringLiteral("row 2: Brick Type 3 is neither 1 nor 2, so the row stands in neither "
                                          "type's average"),
                           QStringLiteral("row 1: Specimen 140x65x40 is a size of the other brick type than the "
                                          "Brick Type typed")}));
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
