// The wood moisture tables: each created on its own, seeded, loaded up to the first all-blank row, saved as one
// transaction that blanks the rows past the grids, and refused whole where a row cannot be stored.
#include "programs/taviscot/tables.h"

#include "programs/checks/programtesting.h"

#include <gtest/gtest.h>

namespace gv {
namespace {

// The tests create the tables themselves, so one of them can start with a DATA of its own making
// and no RESULT.
class MoistureTablesTest : public ProgramTablesTest {
protected:
    MoistureTablesTest() : ProgramTablesTest(QStringLiteral("MOISTURE_T1.mdb"), HeadLayout::MaterialHeadLayout) {}
    // Builds grids without a blank cell in which the text tells its place: row 0, column 6 of the
    // readings is "0.6" and row 54, column 4 of the results is "r54:4". A value stored in the
    // wrong row or column therefore shows up in a comparison.
    static MoistureTestData specimens(int count)
    {
        MoistureTestData d;
        d.readings = TextTable(count, kMoistureCols);
        d.results = TextTable(count, kResultCols);
        for (int i = 0; i < count; ++i) {
            d.readings.setCell(i, 0, QStringLiteral("W%1").arg(i + 1));
            for (int c = 1; c < kMoistureCols; ++c)
                d.readings.setCell(i, c, QStringLiteral("%1.%2").arg(i).arg(c));
            // Column 0 gets such a text too, so the results name their specimens differently from
            // the readings; the save accepts that.
            for (int c = 0; c < kResultCols; ++c)
                d.results.setCell(i, c, QStringLiteral("r%1:%2").arg(i).arg(c));
        }
        return d;
    }
    // Saves with a default general data record, for tests that look at the two tables alone.
    bool save(const MoistureTestData &d) { return SaveMoistureTestData(db, ProjectHeaderRecord(), d); }
    MoistureTestData load()
    {
        MoistureTestData d;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(LoadMoistureTestData(db, d), QStringList());
        return d;
    }
};

TEST_F(MoistureTablesTest, NewProjectSeedsBothTablesAndShowsOneBlankRow)
{
    ASSERT_TRUE(EnsureMoistureTables(db)) << db.lastError().toStdString();
    for (const char *table : {"DATA", "RESULT"})
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))),
                  QStringLiteral("50"));
    // The key is a space and the number, so " 50" already fills the three characters of text(3).
    EXPECT_EQ(value(QStringLiteral("SELECT data_no FROM DATA WHERE rowid = 1")), QStringLiteral(" 1"));
    EXPECT_EQ(value(QStringLiteral("SELECT result_no FROM RESULT WHERE rowid = 50")), QStringLiteral(" 50"));
    EXPECT_EQ(value(QStringLiteral("SELECT data_aweight FROM DATA WHERE rowid = 7")), QStringLiteral("   "));
    const MoistureTestData d = load();
    // All 50 seeded rows hold blanks, so the load stops at the first one and atLeastOneRow
    // supplies the single row seen here.
    EXPECT_EQ(d.readings.rows(), 1);
    EXPECT_EQ(d.results.rows(), 1);
}

TEST_F(MoistureTablesTest, AnExistingDataTableNoLongerStopsResult)
{
    // DATA is made by hand with one row while RESULT is absent, so the counts below tell an
    // untouched table (1) from a seeded one (50).
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE DATA(data_no text(3),data_specimen text(10),data_bwidth "
                                       "text(10),data_bthick text(10),data_blength text(10),data_bweight text(10),"
                                       "data_awidth text(10),data_athick text(10),data_alength text(10),data_aweight "
                                       "text(10))")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO DATA VALUES (' 1','Teak','1','2','3','4','5','6','7','8')")));
    ASSERT_TRUE(EnsureMoistureTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DATA")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RESULT")), QStringLiteral("50"));
    EXPECT_EQ(load().readings.cell(0, 0), QStringLiteral("Teak"));
}

// Specimens named "S1" and "0" are kept, and so are 55 rows, an apostrophe and Thai; the load ends at the first
// all-blank row.
TEST_F(MoistureTablesTest, SaveAndLoadKeepEverySpecimen)
{
    ASSERT_TRUE(EnsureMoistureTables(db));
    // 55 is more than the 50 seeded rows, so the save has to add rows with the keys " 51" to " 55"
    // as well as fill those that exist.
    MoistureTestData d = specimens(55);
    d.readings.setCell(0, 0, QStringLiteral("S1"));
    d.readings.setCell(1, 0, QStringLiteral("0"));
    d.readings.setCell(2, 0, QStringLiteral("O'Hara"));
    d.readings.setCell(3, 0, QString::fromUtf8("สัก"));
    // The other cells of this row are filled, so it must not be taken for the end of the table.
    d.readings.setCell(4, 1, QString()); // a blank cell in a filled row
    ASSERT_TRUE(save(d)) << db.lastError().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DATA")), QStringLiteral("55"));
    EXPECT_EQ(value(QStringLiteral("SELECT data_no FROM DATA WHERE data_specimen = 'W55'")), QStringLiteral(" 55"));
    const MoistureTestData back = load();
    ASSERT_EQ(back.readings.rows(), 55);
    ASSERT_EQ(back.results.rows(), 55);
    // The loaded text is trimmed because a blank cell may come back as spaces, while the expected
    // texts have none around them.
    for (int i = 0; i < 55; ++i)
        for (int c = 0; c < kMoistureCols; ++c)
            EXPECT_EQ(back.readings.cell(i, c).trimmed(), d.readings.cell(i, c)) << i << ":" << c;
    EXPECT_EQ(back.results.cell(54, 4), QStringLiteral("r54:4"));
}

// A shorter grid blanks the stored rows past it: nothing of the longer calculation comes back.
TEST_F(MoistureTablesTest, AShorterSaveLeavesNoOldRows)
{
    ASSERT_TRUE(EnsureMoistureTables(db));
    // Fills rows 4 and 5, which the shorter save then has to blank; without this the check on row
    // 4 would pass on the seeded blanks alone.
    ASSERT_TRUE(save(specimens(5)));
    MoistureTestData shorter = specimens(3);
    ASSERT_TRUE(save(shorter)) << db.lastError().toStdString();
    // Held "r3:0" after the first save. The row stays in the table with three blanks, as a seeded
    // one has, and that ends the load after row 3.
    EXPECT_EQ(value(QStringLiteral("SELECT result_specimen FROM RESULT WHERE rowid = 4")), QStringLiteral("   "));
    const MoistureTestData back = load();
    EXPECT_EQ(back.readings.rows(), 3);
    EXPECT_EQ(back.results.rows(), 3);
}

// Refusals write nothing, not even the general data, and say why.
TEST_F(MoistureTablesTest, RowsThatCannotBeStoredRefuseTheWholeSave)
{
    ASSERT_TRUE(EnsureMoistureTables(db));
    // A good save of two specimens gives the refusals something to damage: the checks at the end
    // expect these two rows back.
    ASSERT_TRUE(save(specimens(2)));
    ProjectHeaderRecord general;
    // The changed name goes along with the refused saves, so a general data record written before
    // the refusal would show in HEAD.
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Changed"));
    const QString before = value(QStringLiteral("SELECT project_name FROM HEAD"));

    // Row 2 is blank in all reading columns while rows 3 and 4 are filled. Stored like that, the
    // load would end at row 2 and lose the two after it.
    MoistureTestData gap = specimens(4);
    for (int c = 0; c < kMoistureCols; ++c)
        gap.readings.setCell(1, c, QString());
    EXPECT_FALSE(SaveMoistureTestData(db, general, gap));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("row 2"))) << db.lastError().toStdString();

    // Row 100 would need the key " 100", four characters in a column of three.
    EXPECT_FALSE(SaveMoistureTestData(db, general, specimens(100)));
    EXPECT_FALSE(db.lastError().isEmpty());

    MoistureTestData wide = specimens(2);
    // Eleven characters for a column of ten. This is a typed reading, so it refuses the save,
    // where a result too wide is saved blank.
    wide.readings.setCell(1, 3, QStringLiteral("12345678901"));
    EXPECT_FALSE(SaveMoistureTestData(db, general, wide));
    EXPECT_FALSE(db.lastError().isEmpty());

    EXPECT_EQ(value(QStringLiteral("SELECT project_name FROM HEAD")), before);
    // Still the seeded 50: the attempt with 100 specimens added no rows.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DATA")), QStringLiteral("50"));
    EXPECT_EQ(load().readings.rows(), 2);

    // 99 rows fit the text(3) key.
    EXPECT_TRUE(save(specimens(99))) << db.lastError().toStdString();
    EXPECT_EQ(load().readings.rows(), 99);
}

// Results too wide go in blank, said once a column: one row by its specimen and the value that divides, several
// rows by their numbers; the readings and the other results are saved.
TEST_F(MoistureTablesTest, ResultsTooWideAreSavedBlankAndTheirDividingValueNamed)
{
    ASSERT_TRUE(EnsureMoistureTables(db));
    MoistureTestData d = specimens(4);
    // At 11 characters these are one over the column's ten. Three rows in the same column have to
    // come out as one note.
    d.results.setCell(1, 4, QStringLiteral("11999900.00"));
    d.results.setCell(2, 4, QStringLiteral("49999900.00"));
    d.results.setCell(3, 4, QStringLiteral("99999900.00"));
    // A single row in another column, to get the note that names the specimen and its value.
    d.results.setCell(0, 2, QStringLiteral("-99999900.00"));
    ASSERT_TRUE(save(d)) << db.lastError().toStdString();
    const MoistureTestData back = load();
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(back.results.cell(i, 4), QString()) << i;
        EXPECT_EQ(back.readings.cell(i, 8), d.readings.cell(i, 8)) << i;
        EXPECT_EQ(back.results.cell(i, 3), d.results.cell(i, 3)) << i;
    }
    EXPECT_EQ(back.results.cell(0, 2), QString());
    // Blanking goes by the cell: row 1 loses its thickness shrinkage but keeps its moisture
    // content.
    EXPECT_EQ(back.results.cell(0, 4), d.results.cell(0, 4));
    // The save succeeded, so the messages arrive as notes and not as an error. They come in column
    // order, thickness (2) before moisture (4). The 0.6 is row 0 of reading column 6, the
    // after-oven thickness paired with result column 2.
    EXPECT_EQ(
        db.takeNotes(),
        (QStringList{QStringLiteral("Specimen row 1 (\"W1\"): \"After Oven Thickness\" 0.6 makes the \"Shrinkage at "
                                    "Thickness\" too wide: left blank."),
                     QStringLiteral("Specimen rows 2\u20134: their \"After Oven Weight\" makes the \"Moisture "
                                    "Content\" too wide: left blank.")}));
}

} // namespace
} // namespace gv
