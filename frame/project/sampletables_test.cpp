/*
 * Checks the loading, storing and refusing of specimen rows against a real database file, and the
 * grid conversions on tables in memory. The database tests share a fixture that creates one table
 * with three seeded rows and one with none. Dropping a table stands for one that cannot be read.
 */
#include "frame/project/sampletables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The widths differ so that "12.5" just fills the first column while "1000" is one character too
// wide for the second. The three seeded rows make 1 to 3 the valid specimens.
const ProjectTable kResults{.name = QStringLiteral("RES"),
                            .key = QStringLiteral("res_no"),
                            .columns = {{QStringLiteral("res_a"), 4}, {QStringLiteral("res_b"), 3}},
                            .seededRows = 3};
const ProjectTable kReads{.name = QStringLiteral("READS"),
                          .key = QStringLiteral("reads_no"),
                          .columns = {{QStringLiteral("reads_load")}, {QStringLiteral("reads_def")}},
                          .seededRows = 0};
// The quotes are part of the captions, so they appear in the refusal text as well.
const SpecimenResultRow kRow{&kResults, {QStringLiteral("\"A\""), QStringLiteral("\"B\"")}};

struct SpecimenTablesTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(db.create(dir.filePath(QStringLiteral("SAMPLE_T1.mdb"))));
        ASSERT_TRUE(ensureTables(db, {kResults, kReads})) << db.lastError().toStdString();
    }
    // Declared before db, so it is destroyed after it: the database object is gone before the
    // directory and its file are removed.
    QTemporaryDir dir;
    Database db;
};

TEST_F(SpecimenTablesTest, ResultsRowStoredByNumberAndRefusedWholeWhenAValueIsTooWide)
{
    ASSERT_TRUE(storeSpecimenResults(db, kRow, 2, {QStringLiteral("12.5"), QStringLiteral("7")}));
    EXPECT_EQ(loadSpecimenResults(db, kRow, 2), QStringList({"12.5", "7"}));
    // Specimen 1 still holds its seed, which shows that the write reached row 2 alone.
    EXPECT_EQ(loadSpecimenResults(db, kRow, 1), QStringList({kBlankSeed, kBlankSeed}));
    EXPECT_FALSE(loadSpecimenResults(db, kRow, 0));
    EXPECT_FALSE(loadSpecimenResults(db, kRow, 4));

    // Four characters in the three-wide column: named by its caption, nothing written.
    EXPECT_FALSE(storeSpecimenResults(db, kRow, 2, {QStringLiteral("1"), QStringLiteral("1000")}));
    EXPECT_EQ(db.lastError(), QStringLiteral("\"B\" holds more than 3 characters. Nothing was saved."));
    // The "1" would have fitted its column, so the unchanged "12.5" shows that no part of the row
    // was written.
    EXPECT_EQ(loadSpecimenResults(db, kRow, 2), QStringList({"12.5", "7"}));
}

TEST_F(SpecimenTablesTest, SampleRowsUpToTheSpecimenCountAndWhatIsMissingNamed)
{
    ASSERT_TRUE(storeSpecimenResults(db, kRow, 2, {QStringLiteral("12.5"), QStringLiteral("7")}));
    QStringList problems;
    // Two specimens are asked for and three rows are stored, so the surplus row must be left out
    // without a problem line.
    TextTable rows =
        loadSpecimenSamples(db, kResults, QStringLiteral("Sample Data"), 2, QStringLiteral("beams"), problems);
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_EQ(rows.rows(), 2); // the third stored row is not a specimen here
    EXPECT_EQ(rows.cell(1, 0), QStringLiteral("12.5"));

    rows = loadSpecimenSamples(db, kResults, QStringLiteral("Sample Data"), 4, QStringLiteral("beams"), problems);
    EXPECT_EQ(rows.rows(), 3);
    EXPECT_EQ(problems, QStringList({"The table RES of \"Sample Data\" holds 3 of its 4 beams."}));

    // Cleared so that the count below covers only the next call, as the loader appends.
    problems.clear();
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE RES"), {}));
    rows = loadSpecimenSamples(db, kResults, QStringLiteral("Sample Data"), 3, QStringLiteral("specimens"), problems);
    EXPECT_EQ(rows.rows(), 0);
    ASSERT_EQ(problems.size(), 1);
    // Only the start is compared, because the rest is the database's own error text.
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("The table RES of \"Sample Data\" could not be loaded: ")));
}

TEST_F(SpecimenTablesTest, EmptyOrMissingReadingsTableGivesOneSeededRow)
{
    TextTable grid;
    // The two table columns go to grid columns 0 and 1; the grid's third column has no table
    // column and is not seeded.
    const GridLayout layout{false, 0, {0, 1}};
    EXPECT_TRUE(loadSpecimenReadings(db, kReads, layout, 3, 2, QStringLiteral("Data Monitor"), grid).isEmpty());
    ASSERT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("  "));
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("  "));
    EXPECT_EQ(grid.cell(0, 2), QString());

    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE READS"), {}));
    const QStringList problems = loadSpecimenReadings(db, kReads, layout, 3, 2, QStringLiteral("Data Monitor"), grid);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("The table READS of \"Data Monitor\" could not be loaded: ")));
    // The grid is reused from the first load and still has one row, because the loader replaces
    // the grid instead of adding to it.
    EXPECT_EQ(grid.rows(), 1);
}

TEST(SpecimenColumns, GridColumnsAndBoxesBecomeOneRowASpecimenAndComeBack)
{
    // Two specimens: captions in column 0, numbers in row 0, two values a specimen, one box a specimen.
    TextTable grid(3, 3);
    grid.setCell(1, 1, QStringLiteral("12.5"));
    grid.setCell(2, 1, QStringLiteral("3/4"));
    grid.setCell(1, 2, QStringLiteral("12.7"));
    grid.setCell(2, 2, QStringLiteral("5/8"));
    const QStringList pmax{QStringLiteral("1050"), QStringLiteral("990")};
    // Two value rows and one box list give three table columns, with the box last.
    const TextTable rows = specimenColumnRows(grid, 2, {pmax});
    ASSERT_EQ(rows.rows(), 2);
    ASSERT_EQ(rows.cols(), 3);
    const QStringList expected[2] = {{QStringLiteral("12.5"), QStringLiteral("3/4"), QStringLiteral("1050")},
                                     {QStringLiteral("12.7"), QStringLiteral("5/8"), QStringLiteral("990")}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rows.cell(r, c), expected[r][c]) << r << c;

    // Back: a table of one row fills specimen 1 only; specimen 2's column and box keep what they held.
    TextTable one(1, 3);
    for (int c = 0; c < 3; ++c)
        one.setCell(0, c, rows.cell(0, c));
    TextTable back(3, 3);
    // Marks specimen 2's cell, so that writing past the single loaded row would show.
    back.setCell(1, 2, QStringLiteral("kept"));
    QStringList box{QString(), QStringLiteral("kept")};
    specimenColumnsFromRows(one, back, {&box});
    EXPECT_EQ(back.cell(1, 1), QStringLiteral("12.5"));
    EXPECT_EQ(back.cell(2, 1), QStringLiteral("3/4"));
    EXPECT_EQ(back.cell(1, 2), QStringLiteral("kept"));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(box, (QStringList{QStringLiteral("1050"), QStringLiteral("kept")}));
}

TEST(SpecimenColumns, TableColumnsTheGridDoesNotShowGetTheBlankSeed)
{
    TextTable grid(2, 2);
    grid.setCell(0, 0, QStringLiteral("250"));
    grid.setCell(0, 1, QStringLiteral("1.2"));
    grid.setCell(1, 0, QStringLiteral("500"));
    grid.setCell(1, 1, QStringLiteral("2.4"));
    // The -1 marks a third table column that the two-column grid does not show.
    const TextTable rows = seededRowsFromGrid(grid, GridLayout{false, 0, {0, 1, -1}});
    ASSERT_EQ(rows.rows(), 2);
    ASSERT_EQ(rows.cols(), 3);
    EXPECT_EQ(rows.cell(1, 0), QStringLiteral("500"));
    EXPECT_EQ(rows.cell(1, 1), QStringLiteral("2.4"));
    // Three blanks are written out instead of kBlankSeed, so a change to the seed's text fails
    // here.
    EXPECT_EQ(rows.cell(0, 2), QStringLiteral("   "));
    EXPECT_EQ(rows.cell(1, 2), QStringLiteral("   "));
}

} // namespace
} // namespace gv
