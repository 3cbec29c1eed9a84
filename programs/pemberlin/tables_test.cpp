// The specific gravity tables: creation and seeding of each missing table, loading in key order (trial j into
// column j), a project holding only CALIBRATION, and saving as one transaction.
#include "programs/pemberlin/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Each test works on the fixture's project database through `db`. The tests compare stored rows as
// well as loaded grids, so an error that saving and loading share cannot cancel itself out.
class PemberlinTablesTest : public ProgramTablesTest {
protected:
    PemberlinTablesTest() : ProgramTablesTest(QStringLiteral("SPECIFIC_T1.mdb")) {}
    // Every data cell gets a text naming its own grid, row and column, so a value that lands in
    // the wrong place fails its comparison: "t10.1" is row 10 of trial 1, "k7.2" row 7, column 2
    // of the calibration. Column 0 stays unset.
    static SpecificTestData fullData()
    {
        SpecificTestData d;
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= 2; ++c)
                d.calibration.setCell(r, c, QStringLiteral("k%1.%2").arg(r).arg(c));
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 3; ++c)
                d.specific.setCell(r, c, QStringLiteral("t%1.%2").arg(r).arg(c));
        // These two overwrite texts set by the loop above, so they must follow it. The apostrophe
        // would end an SQL literal if the value were pasted into the statement, and the Thai text
        // fails if characters are lost on the way.
        d.specific.setCell(kRowCan, 2, QStringLiteral("O'Neil"));
        d.specific.setCell(kRowCan, 3, QStringLiteral("ถ้วยสอง"));
        return d;
    }
};

TEST_F(PemberlinTablesTest, FirstOpenCreatesAndSeedsBothTables)
{
    ASSERT_TRUE(EnsureSpecificTables(db)) << db.lastError().toStdString();
    // The order counts as well as the names, because the checks below read `SELECT *` rows by
    // position: index 2 is calibration_temp, index 10 specific_gsavg.
    EXPECT_EQ(db.tableColumns(QStringLiteral("CALIBRATION")),
              QStringList({"calibration_ID", "calibration_flaskwater", "calibration_temp"}));
    EXPECT_EQ(db.tableColumns(QStringLiteral("SPECIFIC")),
              QStringList({"specific_no", "specific_temp", "specific_fwater", "specific_fwsoil", "specific_can",
                           "specific_dscan", "specific_wcan", "specific_dsoil", "specific_gt", "specific_gs",
                           "specific_gsavg"}));
    // Ordering by rowid shows the order in which the rows were seeded, which ordering by the key
    // would hide.
    const auto cal = db.query(QStringLiteral("SELECT * FROM CALIBRATION ORDER BY rowid"));
    ASSERT_EQ(cal->size(), 7);
    EXPECT_EQ(cal->values[0][0], " 1");
    EXPECT_EQ(cal->values[6][0], " 7");
    // A seeded cell holds three spaces, not an empty text; the refused-save test counts these
    // blanks to prove that nothing was written.
    EXPECT_EQ(cal->values[6][2], "   ");
    const auto plan = db.query(QStringLiteral("SELECT * FROM SPECIFIC ORDER BY rowid"));
    ASSERT_EQ(plan->size(), 3);
    EXPECT_EQ(plan->values[2][0], " 3");
    EXPECT_EQ(plan->values[2][10], "   ");
    EXPECT_EQ(calibrationCellWidth(7, 2), 10);
    EXPECT_EQ(calibrationCellWidth(3, 0), 0);
    EXPECT_EQ(specificCellWidth(kRowGsAvg, 3), 10);

    SpecificTestData data;
    EXPECT_EQ(LoadSpecificTestData(db, data), QStringList());
    EXPECT_EQ(data.calibration.cell(1, 0), " 1");
    EXPECT_EQ(data.calibration.cell(7, 0), " 7");
    EXPECT_EQ(data.calibration.cell(7, 2), "   ");
    EXPECT_EQ(data.specific.cell(kRowGsAvg, 3), "   ");

    // A second call must leave existing tables alone: seeding again would give 14 and 6 rows.
    ASSERT_TRUE(EnsureSpecificTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM CALIBRATION"), "7");
    EXPECT_EQ(value("SELECT count(*) FROM SPECIFIC"), "3");
}

TEST_F(PemberlinTablesTest, SaveLoadRoundTripWithAnApostropheAndThaiText)
{
    ASSERT_TRUE(EnsureSpecificTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil's dam ทดสอบ"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    const SpecificTestData saved = fullData();
    ASSERT_TRUE(SaveSpecificTestData(db, general, saved)) << db.lastError().toStdString();
    // Trial j is the j-th row; each quantity its column.
    EXPECT_EQ(value("SELECT specific_can FROM SPECIFIC WHERE specific_no = ' 2'"), "O'Neil");
    // Grid row 10, column 1 becomes column specific_gsavg of the row keyed ' 1': the stored table
    // is the grid turned on its side.
    EXPECT_EQ(value("SELECT specific_gsavg FROM SPECIFIC WHERE specific_no = ' 1'"), "t10.1");
    EXPECT_EQ(value("SELECT calibration_temp FROM CALIBRATION WHERE calibration_ID = ' 7'"), "k7.2");

    // Loading into a fresh object means a match can come only from the database.
    SpecificTestData loaded;
    EXPECT_EQ(LoadSpecificTestData(db, loaded), QStringList());
    // The comparison starts at column 1 because loading fills column 0 with the keys, which
    // `saved` never had.
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(loaded.calibration.cell(r, c), saved.calibration.cell(r, c));
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(loaded.specific.cell(r, c), saved.specific.cell(r, c)) << r << "," << c;
    EXPECT_EQ(loaded.specific.cell(kRowCan, 3), "ถ้วยสอง");
    EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), "O'Neil's dam ทดสอบ");
}

TEST_F(PemberlinTablesTest, AProjectHoldingOnlyCalibrationGetsItsTrialsTable)
{
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE CALIBRATION(calibration_ID text(3),calibration_flaskwater "
                                       "text(10),calibration_temp text(10))")));
    // Point 5 is stored as " 5", "655.5", "25"; points 6 and 7 are left out to make the table
    // short.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT INTO CALIBRATION VALUES (?, ?, ?)"),
                    {QStringLiteral(" %1").arg(i), QStringLiteral("65%1.5").arg(i), QStringLiteral("2%1").arg(i)}));
    ASSERT_TRUE(EnsureSpecificTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM SPECIFIC"), "3");
    // Still five: an existing table is not topped up here, only the missing one is created.
    EXPECT_EQ(value("SELECT count(*) FROM CALIBRATION"), "5");

    // The short table loads what it holds and is named.
    SpecificTestData data;
    const QStringList problems = LoadSpecificTestData(db, data);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0], "The project holds 5 of its 7 calibration points (CALIBRATION); the others stay empty.");
    EXPECT_EQ(data.calibration.cell(5, 1), "655.5");
    EXPECT_EQ(data.calibration.cell(5, 0), " 5");
    // The key comes from a stored row, so a point without one has no key either.
    EXPECT_EQ(data.calibration.cell(6, 0), "");
    EXPECT_EQ(data.specific.cell(kRowTemp, 1), "   ");

    // A missing trials table is named; the calibration still loads.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE SPECIFIC")));
    SpecificTestData partial;
    const QStringList missing = LoadSpecificTestData(db, partial);
    // The calibration is still two points short, so its line comes first and the trials' line is
    // at index 1.
    ASSERT_EQ(missing.size(), 2);
    EXPECT_TRUE(missing[1].startsWith("The trials (SPECIFIC) could not be loaded: "));
    EXPECT_EQ(partial.calibration.cell(1, 1), "651.5");

    // A save fills the calibration back to seven points.
    ASSERT_TRUE(EnsureSpecificTables(db));
    ASSERT_TRUE(SaveSpecificTestData(db, ProjectHeaderRecord(), fullData())) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM CALIBRATION"), "7");
    // No row keyed ' 7' existed before, so the save must add missing points, not just update those
    // present.
    EXPECT_EQ(value("SELECT calibration_flaskwater FROM CALIBRATION WHERE calibration_ID = ' 7'"), "k7.1");
}

TEST_F(PemberlinTablesTest, ARefusedSaveWritesNothing)
{
    ASSERT_TRUE(EnsureSpecificTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    // Checks the header and both tables against their state before the save, since a partial write
    // could show in any one of them.
    auto nothingWritten = [&] {
        EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), "P");
        EXPECT_EQ(value("SELECT count(*) FROM CALIBRATION WHERE calibration_flaskwater = '   '"), "7");
        EXPECT_EQ(value("SELECT count(*) FROM SPECIFIC WHERE specific_temp = '   '"), "3");
    };
    SpecificTestData wide = fullData();
    // Eleven characters, one more than the column's ten; grid column 2 is what the message calls
    // trial 2.
    wide.specific.setCell(kRowFwsoil, 2, QStringLiteral("12345678901"));
    EXPECT_FALSE(SaveSpecificTestData(db, general, wide));
    EXPECT_TRUE(db.lastError().contains("trial 2 of \"Data Monitor\"", Qt::CaseInsensitive))
        << db.lastError().toStdString();
    nothingWritten();

    // A statement the database refuses after the others were written undoes them too.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON SPECIFIC "
                                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")));
    // `fullData()` fits its columns, so this save passes the width check and reaches the trigger.
    EXPECT_FALSE(SaveSpecificTestData(db, general, fullData()));
    // The database's own message must survive the rollback, or the user would not learn the cause.
    EXPECT_TRUE(db.lastError().contains("the disk is full")) << db.lastError().toStdString();
    nothingWritten();
}

} // namespace
} // namespace gv
