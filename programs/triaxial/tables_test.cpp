/*
 * Runs the triaxial table calls against a real project database file and checks what was stored
 * with plain SQL. Each test gets a new file with one header row, creates the tables with
 * EnsureTriaxialTables, and then saves with SaveTestData or loads with LoadTestData; the tables
 * have to exist before either. Saves are judged by three things: the rows left in HEAD, DATA and
 * TEST1 to TEST3, the error text in lastError, and the notes handed over by takeNotes.
 */
#include "programs/triaxial/tables.h"

#include "programs/checks/programtesting.h"
#include "platform/qtprint.h"
#include "platform/textnum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TriaxialTablesTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a half-made
    // database. The project name "P" is the value a refused save must leave in the header.
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("TRIAXIAL_T1.mdb"));
        // Success is an empty string here, not true: the call returns its error text.
        ASSERT_EQ(gv::createProjectDatabase(path, gv::HeadLayout::SoilHeadLayout), QString());
        ASSERT_TRUE(db.open(path));
        gv::HeaderBoxes boxes;
        boxes.project = QStringLiteral("P");
        ASSERT_TRUE(gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)));
    }
    // Gives the first value of the first row as a number, so the query must return at least one
    // row, as count(*) does. A query that fails gives -1, which no expected count can equal, not
    // even 0.
    int count(const QString &sql)
    {
        const auto rows = db.query(sql);
        return rows ? int(gv::Val(rows->values[0][0])) : -1;
    }
    // Fills each cell with its own text from tag, reading number and column: readings(2, "b")
    // holds "b2.3" in row 1, column 3. A swapped row, column or page therefore shows up in a
    // comparison.
    static gv::TextTable readings(int n, const QString &tag)
    {
        gv::TextTable t(n, gv::kTriaxialColumns);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < gv::kTriaxialColumns; ++c)
                t.setCell(r, c, QStringLiteral("%1%2.%3").arg(tag).arg(r + 1).arg(c));
        return t;
    }

    // Declared before db, so it is destroyed after it: the database object is gone before the
    // folder is removed.
    QTemporaryDir dir;
    QString path;
    gv::Database db;
};

TEST_F(TriaxialTablesTest, FirstOpenCreatesAndSeedsEveryTable)
{
    ASSERT_TRUE(gv::EnsureTriaxialTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM DATA")), 3);
    for (const char *t : {"TEST1", "TEST2", "TEST3"})
        EXPECT_EQ(
            count(QStringLiteral("SELECT count(*) FROM %1 WHERE data_deform = '   '").arg(QString::fromLatin1(t))), 90);
    // Ordered by rowid because data_no is text: sorted as text, " 10" would come before " 2".
    const auto numbers = db.query(QStringLiteral("SELECT data_no FROM TEST1 ORDER BY rowid"));
    EXPECT_EQ(numbers->values[0][0], QStringLiteral(" 1"));
    // The number has one space put before it and is not padded to a width: row 89 holds " 90", as
    // row 0 holds " 1".
    EXPECT_EQ(numbers->values[89][0], QStringLiteral(" 90"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT data_no, data_type FROM DATA"))->values[2],
              (QStringList{QStringLiteral(" 3"), QStringLiteral("   ")}));

    gv::TriaxialTestData data;
    ASSERT_TRUE(gv::LoadTestData(db, data));
    EXPECT_EQ(data.parameters[0].cell, QStringLiteral("   "));
    // The 90 seeded rows are all blank, so loading drops them down to a single row, whose cells
    // keep the stored three spaces.
    for (const auto &grid : data.readings) {
        EXPECT_EQ(grid.rows(), 1); // one row of blanks
        EXPECT_EQ(grid.cell(0, 0), QStringLiteral("   "));
    }
}

TEST_F(TriaxialTablesTest, MissingTableIsCreatedOnItsOwn)
{
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    // Marks the rows of DATA so that seeding them again would show: the mark must still be on all
    // 3 after TEST2 is made anew.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE DATA SET data_type = 'CU'")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE TEST2")));
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TEST2")), 90);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM DATA WHERE data_type = 'CU'")), 3);
}

TEST_F(TriaxialTablesTest, SaveAndLoadRoundTripWithMoreThanTheSeededRows)
{
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    gv::TriaxialTestData data;
    // Each page gets a different field, so parameters written to the wrong page would not load
    // back as expected.
    data.parameters[0].type = QStringLiteral("CU");
    data.parameters[1].cell = QStringLiteral("20");
    data.parameters[2].samdia = QStringLiteral("3.8");
    // Five more than the 90 seeded rows, so the save has to add rows as well as fill those there.
    data.readings[0] = readings(95, QStringLiteral("a"));
    data.readings[1] = readings(5, QStringLiteral("b"));
    data.readings[2] = gv::TextTable(1, gv::kTriaxialColumns);
    gv::ProjectHeaderRecord general;
    // The apostrophe would end an SQL text literal early if it were not escaped or bound, and the
    // Thai place name needs more than Latin-1.
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Reilly's dam"));
    general.setValue(QStringLiteral("project_location"), QStringLiteral("เชียงใหม่"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    ASSERT_TRUE(gv::SaveTestData(db, general, data)) << db.lastError().toStdString();

    gv::TriaxialTestData loaded;
    ASSERT_TRUE(gv::LoadTestData(db, loaded));
    EXPECT_EQ(loaded.parameters[0].type, QStringLiteral("CU"));
    EXPECT_EQ(loaded.parameters[1].cell, QStringLiteral("20"));
    EXPECT_EQ(loaded.parameters[2].samdia, QStringLiteral("3.8"));
    EXPECT_EQ(loaded.readings[0], data.readings[0]); // all 95 readings, in order
    EXPECT_EQ(loaded.readings[1], data.readings[1]);
    EXPECT_EQ(loaded.readings[2].rows(), 1);
    const auto head = gv::readHeader(db);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), QStringLiteral("O'Reilly's dam"));
    EXPECT_EQ(head->value(QStringLiteral("project_location")), QStringLiteral("เชียงใหม่"));

    // Readings cleared since, from reading 11 to the end: they do not come back.
    data.readings[0].setRows(12);
    // Rows 10 and 11 are readings 11 and 12. One is cleared to a space and the other to an empty
    // string, and both must count as blank, which leaves 10 readings.
    for (int c = 0; c < gv::kTriaxialColumns; ++c) {
        data.readings[0].setCell(10, c, QStringLiteral(" "));
        data.readings[0].setCell(11, c, QString());
    }
    ASSERT_TRUE(gv::SaveTestData(db, general, data)) << db.lastError().toStdString();
    ASSERT_TRUE(gv::LoadTestData(db, loaded));
    EXPECT_EQ(loaded.readings[0].rows(), 10);
    // Looks past the loader at the table itself: of the 95 readings saved before, none after the
    // tenth may keep its deformation.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '")), 10);
}

TEST_F(TriaxialTablesTest, RefusedSavesNameThePageReadingAndHeading)
{
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    gv::TriaxialTestData stored;
    stored.readings[0] = readings(20, QStringLiteral("a"));
    gv::ProjectHeaderRecord kept;
    kept.setValue(QStringLiteral("project_name"), QStringLiteral("kept"));
    ASSERT_TRUE(gv::SaveTestData(db, kept, stored));
    // The whole table as the accepted save left it; each refused save below must leave it equal to
    // this.
    const auto before = db.query(QStringLiteral("SELECT * FROM TEST1 ORDER BY rowid"))->values;

    gv::TriaxialTestData middle = stored; // a deformation cleared between readings
    // Row 4 is reading 5, with readings 6 to 20 still filled after it.
    middle.readings[0].setCell(4, gv::kColDeform, QStringLiteral("   "));
    gv::TriaxialTestData hundred = stored; // one reading more than the key holds
    hundred.readings[1] = readings(100, QStringLiteral("b"));
    gv::TriaxialTestData wide = stored;
    // Eleven characters, one more than the column takes.
    wide.parameters[2].samhei = QStringLiteral("12345678901");
    struct {
        const char *name;
        // Refers to the tables above without copying them, so they must outlive the array.
        const gv::TriaxialTestData &data;
        const char *message;
    } cases[] = {
        {"blank deformation", middle,
         "Reading 5 on \"Data Monitor(No.1)\" is empty but later rows are filled: fill in its \"Deform x 0.01 "
         "(mm)\" or clear the rows after it. Nothing was saved."},
        {"100 readings", hundred,
         "Reading 100 on \"Data Monitor(No.2)\" cannot be saved: at most 99 rows can be saved. Nothing was saved."},
        {"wide parameter", wide,
         "\"Data Monitor(No.3)\": \"Sample Height (cm)\" holds 11 characters, but at most 10 fit. Nothing was "
         "saved."},
    };
    gv::ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    for (const auto &c : cases) {
        EXPECT_FALSE(gv::SaveTestData(db, general, c.data)) << c.name;
        EXPECT_EQ(db.lastError(), QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM TEST1 ORDER BY rowid"))->values, before) << c.name;
        // The accepted save left page 2 blank, so a count above 0 would mean that some of the 100
        // refused readings were written.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TEST2 WHERE data_deform <> '   '")), 0) << c.name;
        EXPECT_EQ(gv::readHeader(db)->value(QStringLiteral("project_name")), QStringLiteral("kept")) << c.name;
    }
    EXPECT_EQ(gv::triaxialMaxReadings(), 99);
}

TEST_F(TriaxialTablesTest, AFailedSaveWritesNothing)
{
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    gv::TriaxialTestData data;
    data.parameters[0].type = QStringLiteral("CU");
    data.readings[0] = readings(3, QStringLiteral("a"));
    data.readings[1] = readings(2, QStringLiteral("b"));
    // Only the second page is at fault; the parameters and the first page could be saved, which
    // makes a partial write visible below.
    data.readings[1].setCell(1, gv::kColReading, QStringLiteral("12345678901")); // typed, wider than its column
    gv::ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    EXPECT_FALSE(gv::SaveTestData(db, general, data));
    EXPECT_TRUE(db.lastError().startsWith(
        QStringLiteral("Reading 2 on \"Data Monitor(No.2)\": \"Load Reading (div)\" holds 11")))
        << db.lastError().toStdString();
    EXPECT_EQ(gv::readHeader(db)->value(QStringLiteral("project_name")), QStringLiteral("P"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM DATA WHERE data_type = 'CU'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '")), 0);
    // A refusal is told through lastError alone and leaves no note behind.
    EXPECT_TRUE(db.takeNotes().isEmpty());

    // A worked-out load as wide goes in blank and is said; everything else is saved.
    data.readings[1].setCell(1, gv::kColReading, QStringLiteral("b2.3"));
    // The same eleven characters that refused the save as a typed reading do not refuse it as a
    // load.
    data.readings[1].setCell(1, gv::kColLoad, QStringLiteral("12345678901"));
    ASSERT_TRUE(gv::SaveTestData(db, general, data)) << db.lastError().toStdString();
    // Row 1 is reading 2: its typed value is kept while its load is blank.
    EXPECT_EQ(db.query(QStringLiteral("SELECT data_reading, data_load FROM TEST2 ORDER BY rowid"))->values[1],
              (QStringList{QStringLiteral("b2.3"), QString()}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TEST1 WHERE data_deform <> '   '")), 3);
    EXPECT_EQ(db.takeNotes(), QStringList{QStringLiteral("Reading 2 on \"Data Monitor(No.2)\": \"Load (kg)\" is too "
                                                         "wide to be saved: left blank.")});
}

TEST_F(TriaxialTablesTest, ASaveIntoAProjectWithoutHeaderRowStoresTheGeneralData)
{
    // Without a row in HEAD an update alone would change nothing, so the save has to insert one.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM HEAD")));
    ASSERT_TRUE(gv::EnsureTriaxialTables(db));
    gv::ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("Dam"));
    general.setValue(QStringLiteral("project_sample"), QStringLiteral("S1"));
    general.setValue(QStringLiteral("project_boring"), QStringLiteral("B2"));
    const gv::TriaxialTestData data;
    ASSERT_TRUE(gv::SaveTestData(db, general, data)) << db.lastError().toStdString();
    const auto head = gv::readHeader(db);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->value(QStringLiteral("project_name")), QStringLiteral("Dam"));
    // The test never sets project_ID: the save joins sample and boring, "S1" and "B2", into
    // "S1B2".
    EXPECT_EQ(head->value(QStringLiteral("project_ID")), QStringLiteral("S1B2"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM HEAD")), 1);
}

} // namespace
