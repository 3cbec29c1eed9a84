// The hydrometer tables: creation and seeding, a load-save-load of many readings, and the refusals.
#include "programs/hydrometer/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

class HydrometerTablesTest : public ProgramTablesTest {
protected:
    HydrometerTablesTest() : ProgramTablesTest(QStringLiteral("HYDRO_T1.mdb")) {}
    ProjectHeaderRecord general()
    {
        ProjectHeaderRecord g;
        g.setValue(QStringLiteral("project_name"), QStringLiteral("O'Hara's dam"));
        g.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
        return g;
    }
};

TEST_F(HydrometerTablesTest, FirstOpenSeedsEachTableOnce)
{
    ASSERT_EQ(EnsureHydrometerTables(db), QStringList());
    ASSERT_EQ(EnsureHydrometerTables(db), QStringList());
    EXPECT_EQ(value("SELECT count(*) FROM HYDRO"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM HYDROGRAPH"), "4");
    EXPECT_EQ(value("SELECT count(*) FROM HYDRODATA"), "20");
    EXPECT_EQ(value("SELECT hydro_id FROM HYDRODATA ORDER BY rowid LIMIT 1 OFFSET 19"), "20");
    EXPECT_EQ(value("SELECT count(*) FROM HYDRODATA WHERE hydro_etime = '   ' AND hydro_pfh = '   '"), "20");
    // A project that lost one table gets it back alone; the others keep their rows.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE HYDRO SET hydro_no = 'H-7'")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE HYDROGRAPH")));
    ASSERT_EQ(EnsureHydrometerTables(db), QStringList());
    EXPECT_EQ(value("SELECT hydro_no FROM HYDRO"), "H-7");
    EXPECT_EQ(value("SELECT count(*) FROM HYDROGRAPH"), "4");

    HydrometerTestData data;
    EXPECT_EQ(LoadHydrometerTestData(db, data), QStringList());
    EXPECT_EQ(data.readings.rows(), 2); // the first stored elapsed time is blank
    EXPECT_EQ(data.calibration.cell(4, CalReading), "   ");
}

// 25 readings with an apostrophe and Thai text are stored and read back; rows 21 on get keys "21" ..; a reading
// cleared later stays cleared.
TEST_F(HydrometerTablesTest, LoadSaveLoadKeepsEveryReading)
{
    ASSERT_EQ(EnsureHydrometerTables(db), QStringList());
    HydrometerTestData data;
    data.setup[SetupType] = QStringLiteral("2");
    data.setup[SetupNo] = QStringLiteral("152H-O'1");
    data.setup[SetupGs] = QStringLiteral("2.65");
    data.calibration.setCell(1, CalReading, QStringLiteral("1.02"));
    data.calibration.setCell(2, CalReading, QStringLiteral("1"));
    data.readings.setRows(26);
    for (int r = 1; r <= 25; ++r) {
        data.readings.setCell(r, SizeDate, QString::fromUtf8("๑๔ ธ.ค."));
        data.readings.setCell(r, SizeTime, QStringLiteral("9'%1").arg(r));
        data.readings.setCell(r, SizeElapsed, QString::number(r * 2));
        data.readings.setCell(r, SizeR152, QString::number(40 - r));
        data.readings.setCell(r, SizeTemp, QStringLiteral("21.5"));
    }
    ASSERT_TRUE(SaveHydrometerTestData(db, general(), data)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM HYDRODATA"), "25");
    EXPECT_EQ(value("SELECT hydro_id FROM HYDRODATA ORDER BY rowid LIMIT 1 OFFSET 24"), "25");
    EXPECT_EQ(value("SELECT project_name FROM HEAD"), "O'Hara's dam");

    HydrometerTestData back;
    ASSERT_EQ(LoadHydrometerTestData(db, back), QStringList());
    EXPECT_EQ(back.readings, data.readings);
    EXPECT_EQ(back.setup[SetupNo], "152H-O'1");
    // The readings come back as typed, so a save of what was loaded stores the same texts.
    EXPECT_EQ(back.calibration.cell(1, CalReading), "1.02");
    EXPECT_EQ(back.calibration.cell(2, CalReading), "1");

    // The last five readings cleared: their stored rows are blanked, the load shows twenty.
    back.readings.setRows(21);
    ASSERT_TRUE(SaveHydrometerTestData(db, general(), back)) << db.lastError().toStdString();
    HydrometerTestData again;
    ASSERT_EQ(LoadHydrometerTestData(db, again), QStringList());
    EXPECT_EQ(again.readings.rows(), 21);
    EXPECT_EQ(value("SELECT hydro_etime FROM HYDRODATA WHERE hydro_id = '23'"), "   ");
}

// Refused before anything is written: a reading after a blank elapsed time, a typed row without one, a hundredth
// reading, a value wider than its column.
TEST_F(HydrometerTablesTest, RefusalsWriteNothing)
{
    ASSERT_EQ(EnsureHydrometerTables(db), QStringList());
    struct Case {
        const char *name;
        int rows;
        int blankRow;       // elapsed time left blank
        int temperatureRow; // a temperature typed there
        const char *wide;   // a date too wide for its column
        const char *says;
    } cases[] = {
        {"gap", 6, 3, 0, "", "Row 3"},
        {"typed without time", 7, 6, 6, "", "Row 6"},
        {"hundred readings", 101, 0, 0, "", "at most 99"},
        {"wide date", 4, 0, 0, "14 December 2026", "\"Date\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HydrometerTestData data;
        data.readings.setRows(c.rows);
        for (int r = 1; r < c.rows; ++r)
            if (r != c.blankRow)
                data.readings.setCell(r, SizeElapsed, QString::number(r));
        if (c.temperatureRow)
            data.readings.setCell(c.temperatureRow, SizeTemp, QStringLiteral("20"));
        data.readings.setCell(1, SizeDate, QString::fromLatin1(c.wide));
        EXPECT_FALSE(SaveHydrometerTestData(db, general(), data));
        EXPECT_TRUE(db.lastError().contains(QString::fromLatin1(c.says))) << db.lastError().toStdString();
        EXPECT_EQ(value("SELECT count(*) FROM HYDRODATA WHERE hydro_etime <> '   '"), "0");
        EXPECT_EQ(value("SELECT project_name FROM HEAD"), "P");
    }
}

} // namespace
} // namespace gv
