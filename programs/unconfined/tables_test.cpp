// The unconfined compression tables: creation and seeding, a missing table created on its own, a load-save-load
// round trip (an apostrophe, Thai text, a first reading of 0, 55 readings) and the saves refused before anything
// is written.
#include "programs/unconfined/tables.h"

#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// Drives the create, load and save functions against a project database and checks the outcome
// both through them and by plain SQL, so a mistake that load and save share still shows. Each test
// has to call EnsureUnconfinedTables first, because the loads and saves work on the tables it
// seeds. Specimen 0 goes with UNCONFINED and specimen 1 with UNCONFINED1.
class UnconfinedTablesTest : public ProgramTablesTest {
protected:
    UnconfinedTablesTest() : ProgramTablesTest(QStringLiteral("UNCONFINED_T1.mdb")) {}
    // Builds a grid of `count` filled readings under a heading row left blank. Row r holds dial (r
    // - 1) * 25, ring 2r and stress "0.r", so row 1 is 0, 2, 0.1 and row 2 is 25, 4, 0.2; the
    // expected values below follow from this.
    static TextTable readings(int count)
    {
        TextTable t(count + 1, kUnconfinedCols);
        for (int r = 1; r <= count; ++r) {
            t.setCell(r, ColDial, QString::number((r - 1) * 25));
            t.setCell(r, ColRing, QString::number(r * 2));
            t.setCell(r, ColStress, QStringLiteral("0.%1").arg(r));
        }
        return t;
    }
};

TEST_F(UnconfinedTablesTest, FirstOpenSeedsFiveTablesAndLoadsThemBlank)
{
    ASSERT_TRUE(EnsureUnconfinedTables(db)) << db.lastError().toStdString();
    // The first pair is spelled out because it fixes the element type of the list; the braced ones
    // cannot be deduced by themselves. Counts are text, as `value` is compared with strings
    // throughout.
    for (const auto &[table, rows] : {std::pair{"UNDISTURBED", "1"},
                                      {"UNDISTURBED1", "1"},
                                      {"UNCONFINED", "50"},
                                      {"UNCONFINED1", "50"},
                                      {"RESULT", "1"}})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(table)), rows) << table;
    // A key is a space and then the number, so queries by key must include that space.
    EXPECT_EQ(value("SELECT unconfined_no FROM UNCONFINED ORDER BY rowid"), " 1");
    EXPECT_EQ(value("SELECT unconfined_no FROM UNCONFINED1 ORDER BY rowid DESC"), " 50");
    EXPECT_EQ(value("SELECT unconfined_dprov FROM UNCONFINED"), "   ");
    EXPECT_EQ(value("SELECT sdata_duw FROM UNDISTURBED1"), "   ");
    EXPECT_EQ(value("SELECT result_sen FROM RESULT"), "   ");

    UnconfinedTestData d;
    // Seven readings are put in beforehand to show that a load replaces the grid: its 8 rows must
    // shrink to 2.
    d.specimens[0].readings = readings(7);
    EXPECT_TRUE(LoadUnconfinedTestData(db, d).isEmpty());
    // Boxes and sample cells come back with the three seeded blanks, while the empty reading row
    // further down holds empty text.
    EXPECT_EQ(d.specimens[0].k, "   ");
    EXPECT_EQ(d.specimens[1].sample.cell(3, 3), "   ");
    EXPECT_EQ(d.specimens[0].readings.rows(), 2); // heading and one empty row
    EXPECT_EQ(d.specimens[0].readings.cell(1, ColDial), "");
    EXPECT_EQ(d.results.com, "   ");
}

TEST_F(UnconfinedTablesTest, AMissingTableIsCreatedOnItsOwn)
{
    ASSERT_TRUE(EnsureUnconfinedTables(db));
    ASSERT_TRUE(db.exec("DROP TABLE UNCONFINED1"));
    // Marks a surviving table: if the next call seeded it again, the 0.5 would be gone.
    ASSERT_TRUE(db.exec("UPDATE UNDISTURBED SET prov_k = '0.5'"));
    ASSERT_TRUE(EnsureUnconfinedTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM UNCONFINED1"), "50");
    EXPECT_EQ(value("SELECT prov_k FROM UNDISTURBED"), "0.5");
}

TEST_F(UnconfinedTablesTest, RoundTripKeepsEveryReadingAndBlanksWhatTheGridDropped)
{
    ASSERT_TRUE(EnsureUnconfinedTables(db));
    UnconfinedTestData d;
    // An apostrophe ends an SQL string literal unless it is escaped or bound.
    d.specimens[0].no = QStringLiteral("O'Hara");
    d.specimens[0].k = QStringLiteral("0.5");
    d.specimens[0].rate = QString::fromUtf8("ช้า");
    d.specimens[0].sample.setCell(0, 1, QStringLiteral("50"));
    d.specimens[0].sample.setCell(3, 3, QStringLiteral("1.70"));
    // 55 readings go past the 50 seeded rows, so five must be inserted; the 40 of the other
    // specimen leave ten seeded rows over.
    d.specimens[0].readings = readings(55);
    d.specimens[1].readings = readings(40);
    d.results.com = QStringLiteral("1.27");
    d.results.sen = QStringLiteral("2.10");
    ASSERT_TRUE(SaveUnconfinedTestData(db, d)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM UNCONFINED"), "55");
    EXPECT_EQ(value("SELECT unconfined_no FROM UNCONFINED ORDER BY rowid DESC"), " 55");

    UnconfinedTestData back;
    EXPECT_TRUE(LoadUnconfinedTestData(db, back).isEmpty());
    EXPECT_EQ(back.specimens[0].no, "O'Hara");
    EXPECT_EQ(back.specimens[0].rate, QString::fromUtf8("ช้า"));
    EXPECT_EQ(back.specimens[0].sample.cell(0, 1), "50");
    EXPECT_EQ(back.specimens[0].sample.cell(3, 3), "1.70");
    // Row 1 has a dial reading of "0", which must count as a reading and not as a blank.
    EXPECT_EQ(back.specimens[0].readings, d.specimens[0].readings); // the first reading of 0 included
    EXPECT_EQ(back.results.com, "1.27");
    EXPECT_EQ(back.results.sen, "2.10");

    // Fewer readings now: the stored rows past them are blanked, so they do not come back at the next load.
    back.specimens[1].readings = readings(12);
    // The table still holds 40 readings from the first save, so rows 13 to 40 are the ones to
    // blank.
    ASSERT_TRUE(SaveUnconfinedTestData(db, back));
    UnconfinedTestData again;
    LoadUnconfinedTestData(db, again);
    // Row counts include the heading: 12 + 1 here, and 55 + 1 for the specimen left unchanged.
    EXPECT_EQ(again.specimens[1].readings.rows(), 13);
    EXPECT_EQ(again.specimens[0].readings.rows(), 56);
}

TEST_F(UnconfinedTablesTest, RefusedSavesWriteNothing)
{
    ASSERT_TRUE(EnsureUnconfinedTables(db));
    UnconfinedTestData d;
    d.specimens[0].k = QStringLiteral("0.5");
    // With its leading space the key " 100" takes four characters, where " 99" just fits in three.
    d.specimens[1].readings = readings(100); // reading 100 needs a key wider than text(3)
    bool headerWritten = false;
    // The assignment also yields true, so the header step would succeed if it ran; the flag tells
    // whether it was reached at all.
    EXPECT_FALSE(SaveUnconfinedTestData(db, d, [&] { return headerWritten = true; }));
    EXPECT_TRUE(db.lastError().contains("reading 100 of \"Remolded Sample\"", Qt::CaseInsensitive))
        << db.lastError().toStdString();
    EXPECT_FALSE(headerWritten);
    // Specimen 0 is valid by itself, yet its 0.5 must not be stored when specimen 1 is refused.
    EXPECT_EQ(value("SELECT prov_k FROM UNDISTURBED"), "   ");

    // A typed value too wide refuses the save; a worked-out one as wide goes in blank and is said.
    d.specimens[1].readings = readings(3);
    d.specimens[1].readings.setCell(2, ColRing, QStringLiteral("12345678901"));
    EXPECT_FALSE(SaveUnconfinedTestData(db, d));
    EXPECT_TRUE(db.lastError().contains("Load Proving Ring Reading")) << db.lastError().toStdString();
    // Row 1 would hold dial "0" had anything been written before the wide value in row 2 was met.
    EXPECT_EQ(value("SELECT unconfined_dprov FROM UNCONFINED1"), "   ");
    EXPECT_TRUE(db.takeNotes().isEmpty());

    // Rebuilding the grid drops the wide ring reading, which would refuse this save as well.
    d.specimens[1].readings = readings(3);
    d.specimens[1].readings.setCell(2, ColStress, QStringLiteral("12345678901"));
    d.results.sen = QStringLiteral("12345678901");
    ASSERT_TRUE(SaveUnconfinedTestData(db, d)) << db.lastError().toStdString();
    // Empty text, not the seeded three blanks, shows that the cell was written.
    EXPECT_EQ(value("SELECT unconfined_vstress FROM UNCONFINED1 WHERE unconfined_no = ' 2'"), "");
    // The ring reading of the same row, 2 * 2, is still saved: only the wide cell is lost.
    EXPECT_EQ(value("SELECT unconfined_lprov FROM UNCONFINED1 WHERE unconfined_no = ' 2'"), "4");
    EXPECT_EQ(value("SELECT result_sen FROM RESULT"), "");
    // The whole list is compared, so the order counts (readings before results) and an extra note
    // would fail the test.
    EXPECT_EQ(db.takeNotes(),
              (QStringList{QStringLiteral("Reading 2 of \"Remolded Sample\": \"Vertical Stress\" is too wide to be "
                                          "saved: left blank."),
                           QStringLiteral("The results: \"Sensitivity\" is too wide to be saved: left blank.")}));
}

} // namespace
} // namespace gv
