// The permeability tables: creation and seeding of each missing table, loading trimmed in key order, a project
// with only SDATA or a short table, and saving as one transaction that never writes FALLINGH rows 9 and 10.
#include "programs/permeability/tables.h"

#include "programs/checks/programtesting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Runs creation, load and save against the database `db` of the base fixture. Results are checked
// from two sides: through LoadPermeabilityTestData and through plain SQL read with `value`, so a
// save and a load that shared one mistake, such as two swapped columns, would still be caught.
// EnsurePermeabilityTables comes before the first load or save of a test, because both need the
// tables to exist. fullData supplies cells that spell out their own row and column, so a misplaced
// value shows where it came from.
class PermeabilityTablesTest : public ProgramTablesTest {
protected:
    PermeabilityTablesTest() : ProgramTablesTest(QStringLiteral("PERMEA_T1.mdb")) {}
    // Ten constant-head and eight falling-head readings, every stored cell a text of its own.
    static PermeabilityTestData fullData()
    {
        PermeabilityTestData d;
        // A different text per box, so two boxes stored in each other's column cannot pass
        // unnoticed.
        for (int i = 0; i < kSampleBoxes; ++i)
            d.sample[i] = QStringLiteral("s%1").arg(i);
        // An apostrophe would end an SQL string literal early, so this value survives only if it
        // is bound or escaped.
        d.sample[kDia] = QStringLiteral("O'Neil");
        // Nine characters but 27 bytes in UTF-8: it fits a ten-character column only when the
        // width is counted in characters.
        d.sample[kGs] = QStringLiteral("ดินเหนียว");
        // Starts at 1 because column 0 of both grids is not stored; grid column c is data column c
        // - 1 of the table.
        for (int c = 1; c < kHeadGridCols; ++c) {
            // The two grids start differently: row 0 of the constant-head grid holds captions, so
            // reading 10 sits in row 10, while the falling-head grid has reading 1 in row 0 and
            // reading 8 in row 7.
            for (int r = 1; r <= 10; ++r)
                d.constant.setCell(r, c, QStringLiteral("c%1.%2'").arg(r).arg(c));
            for (int r = 0; r < 8; ++r)
                d.falling.setCell(r, c, QStringLiteral("f%1.%2").arg(r).arg(c));
        }
        return d;
    }
};

TEST_F(PermeabilityTablesTest, FirstOpenCreatesAndSeedsTheThreeTablesWithBlanks)
{
    ASSERT_TRUE(EnsurePermeabilityTables(db)) << db.lastError().toStdString();
    EXPECT_EQ(db.tableColumns(QStringLiteral("SDATA")),
              QStringList({"sdata_dia", "sdata_height", "sdata_area", "sdata_volume", "sdata_imsp", "sdata_fmsp",
                           "sdata_msc", "sdata_wd", "sdata_wc", "sdata_dd", "sdata_gs", "sdata_e", "sdata_idb",
                           "sdata_isb", "sdata_ktc", "sdata_k20c", "sdata_ktf", "sdata_k20f"}));
    EXPECT_EQ(
        db.tableColumns(QStringLiteral("CONSTANTH")),
        QStringList({"constanth_ID", "constanth_length", "constanth_temp", "constanth_head", "constanth_discharge",
                     "constanth_time", "constanth_kt", "constanth_utu20", "constanth_k20"}));
    EXPECT_EQ(db.tableColumns(QStringLiteral("FALLINGH")),
              QStringList({"fallingh_ID", "fallingh_length", "fallingh_temp", "fallingh_ho", "fallingh_h1",
                           "fallingh_time", "fallingh_kt", "fallingh_utu20", "fallingh_k20"}));
    EXPECT_EQ(value("SELECT count(*) FROM SDATA WHERE sdata_dia = '   ' AND sdata_k20f = '   '"), "1");
    for (const char *table : {"CONSTANTH", "FALLINGH"}) {
        const QString t = QString::fromLatin1(table);
        // Rows are read in the order they were inserted. Sorting by the key would compare texts
        // and put " 10" straight after " 1".
        const auto keys = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t));
        // An ASSERT, since the lines below index rows 8 and 9 and must not run on a shorter
        // result.
        ASSERT_EQ(keys->size(), 10) << table;
        EXPECT_EQ(keys->values[0][0], " 1");
        EXPECT_EQ(keys->values[8][0], " 9");
        EXPECT_EQ(keys->values[9][0], " 10");
        EXPECT_EQ(keys->values[9][8], "   ");
    }
    // Every column holds ten characters; the key three.
    EXPECT_FALSE(db.exec(QStringLiteral("UPDATE SDATA SET sdata_e = ?"), {QStringLiteral("12345678901")}));
    // Row 10 is the last constant-head reading and still has a width, whereas row 0 of the
    // falling-head grid is already a reading, not captions.
    EXPECT_EQ(constantCellWidth(10, 8), 10);
    EXPECT_EQ(constantCellWidth(1, 0), 0);
    EXPECT_EQ(fallingCellWidth(0, 1), 10);
    EXPECT_EQ(fallingCellWidth(7, 5), 10);

    PermeabilityTestData data;
    // FALLINGH has ten rows and the grid shows eight; the surplus is cut off before the count is
    // compared, so it is not reported as a problem.
    EXPECT_EQ(LoadPermeabilityTestData(db, data), QStringList());
    // The seed is three blanks and a load trims, so a fresh project shows empty boxes.
    EXPECT_EQ(data.sample[kDia], "");
    EXPECT_EQ(data.sample[kFk20], "");
    EXPECT_EQ(data.constant.cell(10, 8), "");
    EXPECT_EQ(data.falling.cell(7, 1), "");

    // A second open creates nothing more.
    ASSERT_TRUE(EnsurePermeabilityTables(db));
    EXPECT_EQ(value("SELECT count(*) FROM SDATA"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM FALLINGH"), "10");
}

TEST_F(PermeabilityTablesTest, SaveLoadRoundTripOfTenAndEightReadings)
{
    ASSERT_TRUE(EnsurePermeabilityTables(db));
    // Marks the two rows the grid does not show, so that a save touching them would wipe the mark.
    // The keys carry a leading blank, which the WHERE must match.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE FALLINGH SET fallingh_length = 'kept' WHERE fallingh_ID IN (' 9', "
                                       "' 10')")));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("O'Neil's dam ทดสอบ"));
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    const PermeabilityTestData saved = fullData();
    ASSERT_TRUE(SavePermeabilityTestData(db, general, saved)) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT sdata_dia FROM SDATA"), "O'Neil");
    EXPECT_EQ(value("SELECT constanth_k20 FROM CONSTANTH WHERE constanth_ID = ' 10'"), "c10.8'");
    // Key ' 8' is grid row 7, and fallingh_ho is the third data column, hence "f7.3".
    EXPECT_EQ(value("SELECT fallingh_ho FROM FALLINGH WHERE fallingh_ID = ' 8'"), "f7.3");
    EXPECT_EQ(value("SELECT count(*) FROM FALLINGH WHERE fallingh_length = 'kept'"), "2");
    EXPECT_EQ(value("SELECT fallingh_kt FROM FALLINGH WHERE fallingh_ID = ' 9'"), "   ");

    // Stored values with outer blanks come back trimmed.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE CONSTANTH SET constanth_temp = ' 25 ' WHERE constanth_ID = ' 3'")));
    PermeabilityTestData loaded;
    EXPECT_EQ(LoadPermeabilityTestData(db, loaded), QStringList());
    EXPECT_EQ(loaded.sample, saved.sample);
    for (int c = 1; c < kHeadGridCols; ++c) {
        for (int r = 1; r <= 10; ++r) {
            // Cell (3, 2) was changed by the UPDATE above and no longer equals what was saved; it
            // is checked on its own below.
            if (r != 3 || c != 2) {
                EXPECT_EQ(loaded.constant.cell(r, c), saved.constant.cell(r, c)) << r << "," << c;
            }
        }
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(loaded.falling.cell(r, c), saved.falling.cell(r, c)) << r << "," << c;
    }
    EXPECT_EQ(loaded.constant.cell(3, 2), "25");
    // The general data is written by the same save but is not part of PermeabilityTestData, so it
    // is read back separately.
    const auto head = readHeader(db);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value(QStringLiteral("project_name")), "O'Neil's dam ทดสอบ");
    EXPECT_EQ(head->value(QStringLiteral("project_date")), "14/12/2026");
}

TEST_F(PermeabilityTablesTest, AProjectWithOnlySdataAndMissingOrShortTables)
{
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE SDATA(sdata_dia text(10),sdata_height text(10),sdata_area "
                                       "text(10),sdata_volume text(10),sdata_imsp text(10),sdata_fmsp text(10),"
                                       "sdata_msc text(10),sdata_wd text(10),sdata_wc text(10),sdata_dd text(10),"
                                       "sdata_gs text(10),sdata_e text(10),sdata_idb text(10),sdata_isb text(10),"
                                       "sdata_ktc text(10),sdata_k20c text(10),sdata_ktf text(10),sdata_k20f "
                                       "text(10))")));
    // The sixteen columns not named here become null, and the load below must still report no
    // problem.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO SDATA (sdata_dia, sdata_ktc) VALUES ('6.35', '0.00425')")));
    ASSERT_TRUE(EnsurePermeabilityTables(db));
    // Still one row: an existing table gets no seed row added to it.
    EXPECT_EQ(value("SELECT count(*) FROM SDATA"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM CONSTANTH"), "10");
    EXPECT_EQ(value("SELECT count(*) FROM FALLINGH"), "10");
    PermeabilityTestData data;
    EXPECT_EQ(LoadPermeabilityTestData(db, data), QStringList());
    EXPECT_EQ(data.sample[kDia], "6.35");
    // Box i is column i of SDATA, so this also pins kKt to sdata_ktc.
    EXPECT_EQ(data.sample[kKt], "0.00425");

    // A short constant-head table and a missing falling-head table: what exists loads, each is named.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE CONSTANTH SET constanth_length = 'L' || trim(constanth_ID)")));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM CONSTANTH WHERE constanth_ID IN (' 9', ' 10')")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE FALLINGH")));
    PermeabilityTestData partial;
    const QStringList problems = LoadPermeabilityTestData(db, partial);
    // Two lines, not three: SDATA loaded whole and adds none. The constant-head table is reported
    // before the falling-head one.
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0], "\"Constant Head\": the project holds 8 of its 10 readings; the others stay empty.");
    EXPECT_TRUE(problems[1].startsWith("The readings of \"Falling Head\" could not be loaded: "));
    EXPECT_EQ(partial.sample[kDia], "6.35");
    // Reading 8 is grid row 8 here because of the caption row; rows 9 and 10 have no stored
    // reading and stay empty.
    EXPECT_EQ(partial.constant.cell(8, 1), "L8");
    EXPECT_EQ(partial.constant.cell(9, 1), "");

    // The falling-head table is made again; a save fills the constant-head table back to ten readings.
    ASSERT_TRUE(EnsurePermeabilityTables(db));
    ASSERT_TRUE(SavePermeabilityTestData(db, ProjectHeaderRecord(), fullData())) << db.lastError().toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM CONSTANTH"), "10");
    // Row ' 10' was deleted above, so the save has to put the row back, not just update the rows
    // it finds.
    EXPECT_EQ(value("SELECT constanth_time FROM CONSTANTH WHERE constanth_ID = ' 10'"), "c10.5'");
}

TEST_F(PermeabilityTablesTest, ARefusedSaveWritesNothingAndNamesWhatItWasWriting)
{
    ASSERT_TRUE(EnsurePermeabilityTables(db));
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_name"), QStringLiteral("changed"));
    PermeabilityTestData wideBox = fullData();
    // Eleven characters with the decimal point, one more than the column takes. Height is a typed
    // box, so the save is refused rather than the value blanked.
    wideBox.sample[kHeight] = QStringLiteral("12345678.90");
    PermeabilityTestData wideCell = fullData();
    // Grid row 7 is named "Reading 8" in the error, as readings are counted from 1.
    wideCell.falling.setCell(7, kColTime, QStringLiteral("12345678901"));
    const struct {
        // A reference, so wideBox and wideCell have to outlive the array.
        const PermeabilityTestData &data;
        const char *names;
    } refusals[] = {{wideBox, "\"Height\" holds 11 characters"},
                    {wideCell, "Reading 8 of \"Falling Head\": \"Time (sec)\" holds 11 characters"}};
    // Looks at the general data, SDATA and CONSTANTH, which the save would have changed to
    // "changed", "O'Neil" and "c1.1'" and so on.
    auto nothingWritten = [&] {
        EXPECT_EQ(readHeader(db)->value(QStringLiteral("project_name")), "P");
        EXPECT_EQ(value("SELECT count(*) FROM SDATA WHERE sdata_dia = '   '"), "1");
        EXPECT_EQ(value("SELECT count(*) FROM CONSTANTH WHERE constanth_length = '   '"), "10");
    };
    for (const auto &r : refusals) {
        EXPECT_FALSE(SavePermeabilityTestData(db, general, r.data));
        EXPECT_TRUE(db.lastError().contains(QString::fromUtf8(r.names))) << db.lastError().toStdString();
        nothingWritten();
    }
    // A statement the database refuses after the others were written undoes them too.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON FALLINGH "
                                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END")));
    // FALLINGH is the last table in the save's list, so its trigger fires late. RAISE(ABORT) takes
    // back the failing statement alone; the earlier writes disappear only if the whole transaction
    // is rolled back.
    EXPECT_FALSE(SavePermeabilityTestData(db, general, fullData()));
    EXPECT_TRUE(db.lastError().contains("the disk is full")) << db.lastError().toStdString();
    nothingWritten();
    // While the trigger exists every update of FALLINGH fails, including the one in the save
    // below.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER refuse")));
    // Empties the notes gathered so far, so the two counted at the end belong to the last save.
    db.takeNotes();

    // Worked-out values as wide go in blank and are said; the typed ones beside them are saved.
    PermeabilityTestData worked = fullData();
    // The same eleven characters that were refused as a Height. Volume is not among the typed
    // boxes, so here the value is dropped and the save goes on.
    worked.sample[kVolume] = QStringLiteral("12345678.90");
    worked.falling.setCell(7, kColKt, QStringLiteral("12345678901"));
    ASSERT_TRUE(SavePermeabilityTestData(db, general, worked)) << db.lastError().toStdString();
    // Blanked means an empty text, which tells it apart from the three-blank seed.
    EXPECT_EQ(value("SELECT sdata_volume FROM SDATA"), "");
    EXPECT_EQ(value("SELECT sdata_height FROM SDATA"), worked.sample[kHeight]);
    EXPECT_EQ(value("SELECT fallingh_kt FROM FALLINGH WHERE fallingh_ID = ' 8'"), "");
    EXPECT_EQ(value("SELECT fallingh_time FROM FALLINGH WHERE fallingh_ID = ' 8'"), worked.falling.cell(7, kColTime));
    const QStringList notes = db.takeNotes();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0], "The sample data: \"Volume\" is too wide to be saved: left blank.");
    EXPECT_TRUE(notes[1].startsWith("Reading 8 of \"Falling Head\": ")) << notes[1].toStdString();
}

} // namespace
} // namespace gv
