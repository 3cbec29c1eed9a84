// The sieve table: creation and seeding, a short table, and a load-save-load of every stored text.
#include "programs/sieve/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The base class is given the sieve's HEAD layout, so the tests can read and save project_ssp and
// its neighbours without creating HEAD themselves.
class SieveTablesTest : public ProgramTablesTest {
protected:
    SieveTablesTest() : ProgramTablesTest(QStringLiteral("SIEVE_T1.mdb"), HeadLayout::SieveHeadLayout) {}
};

TEST_F(SieveTablesTest, FirstOpenCreatesTenSeededRowsOnce)
{
    ASSERT_TRUE(EnsureSieveTables(db)) << db.lastError().toStdString();
    // The second call must find the table and leave it alone; seeding again would make the count
    // below 20.
    ASSERT_TRUE(EnsureSieveTables(db));
    EXPECT_EQ(db.tableColumns(QStringLiteral("SIEVE")),
              QStringList({"sieve_ID", "sieve_sn", "sieve_so", "sieve_ws", "sieve_wss", "sieve_wsr", "sieve_pr",
                           "sieve_cpr", "sieve_pp"}));
    EXPECT_EQ(value("SELECT count(*) FROM SIEVE"), "10");
    // Ordered by rowid because the keys are text, where " 10" sorts before " 2".
    EXPECT_EQ(value("SELECT sieve_ID FROM SIEVE ORDER BY rowid LIMIT 1 OFFSET 9"), " 10");
    EXPECT_EQ(value("SELECT count(*) FROM SIEVE WHERE sieve_sn = '   ' AND sieve_pp = '   '"), "10");
    EXPECT_EQ(sieveCellWidth(1, 0), 15);
    EXPECT_EQ(sieveCellWidth(10, 7), 10);
    // Row 0 is the heading, which has no place in the table, hence the width 0.
    EXPECT_EQ(sieveCellWidth(0, 2), 0);
    SieveTestData data;
    // Seeded blanks count as loaded rows, so there is no note, and the three blanks reach the grid
    // untrimmed.
    EXPECT_EQ(LoadSieveTestData(db, data), QStringList());
    EXPECT_EQ(data.grid.cell(10, 7), "   ");
}

TEST_F(SieveTablesTest, LoadSaveLoadKeepsEveryTextAndWritesMissingRows)
{
    // A table of four rows: loaded with a note, and the save writes all ten.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE SIEVE(sieve_ID text(3),sieve_sn text(15),sieve_so text(10),"
                                       "sieve_ws text(10),sieve_wss text(10),sieve_wsr text(10),sieve_pr text(10),"
                                       "sieve_cpr text(10),sieve_pp text(10))")));
    for (const char *key : {" 1", " 2", " 3", " 4"})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO SIEVE VALUES (?,?,?,?,?,?,?,?,?)"),
                            {QString::fromLatin1(key), "     #4", "4.75", "1", "2", "3", "4", "5", "6"}));
    // Must not fill up the short table: the note expected from the next load depends on its still
    // having four rows.
    ASSERT_TRUE(EnsureSieveTables(db));
    SieveTestData loaded;
    EXPECT_EQ(LoadSieveTestData(db, loaded).size(), 1);
    EXPECT_EQ(loaded.grid.cell(4, 1), "4.75");

    SieveTestData data;
    // Every cell gets its own text, such as ก'10.7 in row 10, column 7, so a swapped row or column
    // shows. The apostrophe and the Thai letter try quoting and encoding, and the longest text,
    // six characters, fits the columns of 10.
    for (int r = 1; r <= kSieveRows; ++r)
        for (int c = 0; c < kSieveGridCols; ++c)
            data.grid.setCell(r, c, QStringLiteral("ก'%1.%2").arg(r).arg(c));
    data.head = {true, QStringLiteral("1000"), QStringLiteral("850.5"), QStringLiteral("149.5"),
                 QStringLiteral("-0.25%")};
    ProjectHeaderRecord general = *readHeader(db);
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil ถนน"));
    ASSERT_TRUE(SaveSieveTestData(db, general, data)) << db.lastError().toStdString();

    // A fresh struct, so nothing compared below can be left over from the save. The empty list
    // also proves that the six missing rows were written.
    SieveTestData again;
    EXPECT_EQ(LoadSieveTestData(db, again), QStringList());
    for (int r = 1; r <= kSieveRows; ++r)
        for (int c = 0; c < kSieveGridCols; ++c)
            EXPECT_EQ(again.grid.cell(r, c), data.grid.cell(r, c)) << r << "," << c;
    const ProjectHeaderRecord head = *readHeader(db);
    EXPECT_EQ(head.value(QStringLiteral("project_name")), "O'Neil ถนน");
    const SieveHeadValues h = sieveHeadValues(head);
    EXPECT_TRUE(h.prewashed);
    EXPECT_EQ(head.value(QStringLiteral("project_ssp")), "1");
    EXPECT_EQ(h.washed, "850.5");
    EXPECT_EQ(h.error, "-0.25%");

    // A value wider than its column refuses the save before anything is written.
    data.grid.setCell(3, 2, QStringLiteral("12345678901"));
    // Changed along with the cell of 11 characters, one more than its column takes: had the header
    // been written despite the refusal, project_ssp would now read "2".
    data.head.prewashed = false;
    EXPECT_FALSE(SaveSieveTestData(db, general, data));
    EXPECT_EQ(value("SELECT project_ssp FROM HEAD"), "1");
}

TEST(SieveHead, PrewashOptionFromTheStoredText)
{
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it give no type of their own.
    for (const auto &[stored, yes] : {std::pair{" 1 ", true}, {"1", true}, {"2", false}, {"   ", false}, {"", false}}) {
        ProjectHeaderRecord head;
        head.setValue(QStringLiteral("project_ssp"), QString::fromLatin1(stored));
        EXPECT_EQ(sieveHeadValues(head).prewashed, yes) << stored;
    }
}

} // namespace
} // namespace gv
