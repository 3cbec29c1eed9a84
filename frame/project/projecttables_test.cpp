// Project tables described as data: seeding each missing table on its own, loading in key order up to a blank
// end column, and keyed saving as one transaction with refusals checked before anything is written.
#include "frame/project/projecttables.h"

#include "platform/textnum.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A one-row table without key, like a sample or result record.
ProjectTable sampleTable()
{
    return {.name = QStringLiteral("SAMPLE"),
            .columns = {{QStringLiteral("sample_dia")}, {QStringLiteral("sample_note"), 20}}};
}

// Five fixed trial slots; the can column is narrow and seeded with a dash.
ProjectTable trialsTable()
{
    return {.name = QStringLiteral("TRIALS"),
            .key = QStringLiteral("trial_ID"),
            .columns = {{QStringLiteral("trial_can"), 5, QStringLiteral("-")}, {QStringLiteral("trial_mass")}},
            .seededRows = 5};
}

// Readings that end at the first blank deformation, keys text(3).
ProjectTable readingsTable()
{
    return {.name = QStringLiteral("READS"),
            .key = QStringLiteral("read_no"),
            .columns = {{QStringLiteral("read_deform")}, {QStringLiteral("read_load")}},
            .seededRows = 4,
            .endColumns = {QStringLiteral("read_deform")}};
}

// Readings with a wide key, so more than 99 rows can be stored.
ProjectTable longTable()
{
    return {.name = QStringLiteral("LONGREADS"),
            .key = QStringLiteral("long_no"),
            .keyWidth = 10,
            .columns = {{QStringLiteral("long_disp")}, {QStringLiteral("long_load")}},
            .seededRows = 3,
            .endColumns = {QStringLiteral("long_disp")}};
}

// Seed rows given in full: a calibration table of temperatures and densities.
ProjectTable calibrationTable()
{
    return {.name = QStringLiteral("CALIB"),
            .key = QStringLiteral("calib_ID"),
            .columns = {{QStringLiteral("calib_temp")}, {QStringLiteral("calib_density")}},
            .seedRows = {{QStringLiteral("20"), QStringLiteral("0.9982")},
                         {QStringLiteral("25"), QStringLiteral("0.9971")}}};
}

// Ten seeded rows of which the grid shows eight.
ProjectTable fallingTable(int shownRows)
{
    return {.name = QStringLiteral("FALLING"),
            .key = QStringLiteral("falling_ID"),
            .columns = {{QStringLiteral("falling_h")}},
            .seededRows = 10,
            .endColumns = {QStringLiteral("falling_h")},
            .shownRows = shownRows};
}

QList<ProjectTable> allTables()
{
    return {sampleTable(), trialsTable(), readingsTable(), longTable(), calibrationTable(), fallingTable(8)};
}

// n rows of `cols` columns, each cell naming its place ("t3.1").
TextTable filledRows(int n, int cols, const QString &tag)
{
    TextTable rows(n, cols);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < cols; ++c)
            rows.setCell(r, c, QStringLiteral("%1%2.%3").arg(tag).arg(r + 1).arg(c));
    return rows;
}

class ProjectTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.create(dir.filePath(QStringLiteral("TABLES_T1.mdb"))));
        ASSERT_TRUE(ensureTables(db, allTables())) << db.lastError().toStdString();
    }
    int count(const QString &sql)
    {
        const auto rows = db.query(sql);
        return rows && !rows->isEmpty() ? int(Val(rows->values[0][0])) : -1;
    }
    QStringList column(const QString &sql)
    {
        QStringList out;
        if (const auto rows = db.query(sql))
            for (const auto &r : rows->values)
                out << r.value(0);
        return out;
    }
    // Every stored cell of a table, in row order, to tell that a refused or failed save changed nothing.
    QList<QStringList> snapshot(const QString &table)
    {
        const auto rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        return rows ? rows->values : QList<QStringList>{};
    }

    QTemporaryDir dir;
    Database db;
};

TEST_F(ProjectTablesTest, FreshProjectSeedsEveryTableWithItsCountKeysAndSeeds)
{
    struct Case {
        const char *table;
        int rows;
        const char *firstRow; // all columns joined by "|"
        const char *lastRow;
    } cases[] = {
        {"SAMPLE", 1, "   |   ", "   |   "},          {"TRIALS", 5, " 1|-|   ", " 5|-|   "},
        {"READS", 4, " 1|   |   ", " 4|   |   "},     {"LONGREADS", 3, " 1|   |   ", " 3|   |   "},
        {"CALIB", 2, " 1|20|0.9982", " 2|25|0.9971"}, {"FALLING", 10, " 1|   ", " 10|   "},
    };
    for (const Case &c : cases) {
        const auto rows = snapshot(QString::fromLatin1(c.table));
        ASSERT_EQ(rows.size(), c.rows) << c.table;
        EXPECT_EQ(rows.first().join(u'|'), QString::fromUtf8(c.firstRow)) << c.table;
        EXPECT_EQ(rows.last().join(u'|'), QString::fromUtf8(c.lastRow)) << c.table;
    }
    // A fresh project loads empty readings and every fixed slot.
    EXPECT_EQ(loadTableRows(db, readingsTable())->rows(), 0);
    EXPECT_EQ(loadTableRows(db, trialsTable())->rows(), 5);
    EXPECT_EQ(loadTableRows(db, trialsTable())->cell(4, 0), "-");
}

TEST_F(ProjectTablesTest, OnlyMissingTablesAreCreatedAndOneFailureStopsNoOther)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE TRIALS SET trial_mass = 'kept'")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE READS")));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE CALIB")));
    // A table the engine cannot create stands first: the missing ones after it are still made.
    const ProjectTable broken{.name = QStringLiteral("BROKEN"), .columns = {{QStringLiteral("bad column")}}};
    EXPECT_FALSE(ensureTables(db, QList<ProjectTable>{broken} + allTables()));
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_FALSE(db.hasTable(QStringLiteral("BROKEN")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM READS")), 4);
    EXPECT_EQ(column(QStringLiteral("SELECT calib_density FROM CALIB ORDER BY rowid")),
              (QStringList{"0.9982", "0.9971"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TRIALS WHERE trial_mass = 'kept'")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TRIALS")), 5);
}

TEST_F(ProjectTablesTest, LoadEndsAtABlankEndColumnNotAtZero)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE READS SET read_deform = CASE read_no WHEN ' 1' THEN '5' WHEN ' 2' "
                                       "THEN '0' WHEN ' 3' THEN ' ' ELSE '9' END, read_load = 'x'")));
    const auto readings = loadTableRows(db, readingsTable());
    ASSERT_TRUE(readings);
    ASSERT_EQ(readings->rows(), 2);
    EXPECT_EQ(readings->cell(1, 0), "0");
    EXPECT_EQ(readings->cell(1, 1), "x");

    // Fixed slots keep an empty slot and the filled ones after it.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE TRIALS SET trial_mass = '12' WHERE trial_ID = ' 4'")));
    const auto trials = loadTableRows(db, trialsTable());
    ASSERT_EQ(trials->rows(), 5);
    EXPECT_EQ(trials->cell(3, 1), "12");

    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE LONGREADS")));
    EXPECT_FALSE(loadTableRows(db, longTable()));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("LONGREADS")));
}

TEST_F(ProjectTablesTest, SavedRowsReadBackUnderTheirKeys)
{
    TextTable trials = filledRows(5, 2, QStringLiteral("t"));
    trials.setCell(1, 0, QString()); // an empty slot between filled ones is kept
    trials.setCell(1, 1, QString());
    struct Case {
        const char *name;
        ProjectTable table;
        TextTable rows;
        int stored; // rows in the table afterwards
        const char *lastKey;
    } cases[] = {
        {"exactly the seeded rows", readingsTable(), filledRows(4, 2, QStringLiteral("r")), 4, " 4"},
        {"short table grows by inserts", readingsTable(), filledRows(7, 2, QStringLiteral("s")), 7, " 7"},
        {"105 rows past the seeded three", longTable(), filledRows(105, 2, QStringLiteral("l")), 105, " 105"},
        {"fixed slots with an empty one", trialsTable(), trials, 5, " 5"},
        {"one-row table without key", sampleTable(), filledRows(1, 2, QStringLiteral("a")), 1, nullptr},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(saveProjectTables(db, {{&c.table, c.rows}})) << c.name << ": " << db.lastError().toStdString();
        const auto loaded = loadTableRows(db, c.table);
        ASSERT_TRUE(loaded) << c.name;
        EXPECT_EQ(*loaded, c.rows) << c.name;
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1").arg(c.table.name)), c.stored) << c.name;
        if (c.lastKey) {
            EXPECT_EQ(column(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(c.table.key, c.table.name)).last(),
                      QString::fromLatin1(c.lastKey))
                << c.name;
        }
    }
}

// Deleting a stored row moves the later rows up under the keys before them and reseeds the last; the keys stay.
TEST_F(ProjectTablesTest, DeletingARowMovesTheLaterRowsUpAndReseedsTheLast)
{
    const ProjectTable table = readingsTable();
    ASSERT_TRUE(saveProjectTables(db, {{&table, filledRows(4, 2, QStringLiteral("r"))}}));
    const QStringList keys = column(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(table.key, table.name));
    ASSERT_TRUE(deleteTableRow(db, table, 1)) << db.lastError().toStdString();
    EXPECT_EQ(snapshot(table.name), (QList<QStringList>{{keys[0], "r1.0", "r1.1"},
                                                        {keys[1], "r3.0", "r3.1"},
                                                        {keys[2], "r4.0", "r4.1"},
                                                        (QStringList{keys[3]} << table.seedRow(4))}));
    // A row past the stored ones changes nothing.
    const auto before = snapshot(table.name);
    EXPECT_TRUE(deleteTableRow(db, table, 9));
    EXPECT_EQ(snapshot(table.name), before);
}

TEST_F(ProjectTablesTest, ShorterGridResetsTheRowsItNoLongerCoversButNotHiddenOnes)
{
    const ProjectTable readings = readingsTable();
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(6, 2, QStringLiteral("r"))}}));
    // Row 3 cleared and rows after it deleted; a trailing blank row is no reading either.
    TextTable shorter = filledRows(3, 2, QStringLiteral("n"));
    shorter.setCell(2, 0, QStringLiteral("  "));
    shorter.setCell(2, 1, QString());
    ASSERT_TRUE(saveProjectTables(db, {{&readings, shorter}})) << db.lastError().toStdString();
    EXPECT_EQ(loadTableRows(db, readings)->rows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM READS WHERE read_deform = '   ' AND read_load = '   '")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM READS")), 6);

    // Rows 9 and 10 are never shown: a save of eight rows leaves them; without the limit they are reset.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE FALLING SET falling_h = 'old'")));
    const ProjectTable shown = fallingTable(8);
    ASSERT_TRUE(saveProjectTables(db, {{&shown, filledRows(5, 1, QStringLiteral("f"))}}));
    EXPECT_EQ(column(QStringLiteral("SELECT falling_h FROM FALLING ORDER BY rowid")),
              (QStringList{"f1.0", "f2.0", "f3.0", "f4.0", "f5.0", "   ", "   ", "   ", "old", "old"}));
    const ProjectTable all = fallingTable(-1);
    ASSERT_TRUE(saveProjectTables(db, {{&all, filledRows(5, 1, QStringLiteral("f"))}}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FALLING WHERE falling_h = '   '")), 5);
}

// Readings 1-3 filled, 4 blank and 5 filled: the load shows three, and no save blanks reading 5, which the form never
// held; a reading the form held and the user cleared is still reset, also after a save grew the rows or a row was
// deleted, and on a connection that never loaded the table.
TEST_F(ProjectTablesTest, ASaveResetsOnlyTheRowsTheFormHeld)
{
    const ProjectTable readings = readingsTable();
    const QString hidden = QStringLiteral("SELECT read_deform || '|' || read_load FROM READS WHERE read_no = ' 5'");
    auto reset = [&](int from, int to) {
        QStringList out;
        for (int n = from; n <= to; ++n)
            out << column(QStringLiteral("SELECT read_deform FROM READS WHERE read_no = '%1'").arg(Str(n))).value(0);
        return out;
    };
    auto prepare = [&] {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM READS")));
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO READS (read_no, read_deform, read_load) VALUES (?,?,?)"),
                                {Str(n), n == 4 ? QStringLiteral("   ") : QStringLiteral("d%1").arg(n),
                                 n == 4 ? QStringLiteral("   ") : QStringLiteral("l%1").arg(n)}));
    };
    const QStringList kept{QStringLiteral("d5|l5")};

    // Loaded and saved as shown, then reading 3 cleared: reading 3 is reset, reading 5 kept.
    prepare();
    ASSERT_EQ(loadTableRows(db, readings)->rows(), 3);
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(3, 2, QStringLiteral("s"))}}));
    EXPECT_EQ(column(hidden), kept);
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(2, 2, QStringLiteral("s"))}}));
    EXPECT_EQ(reset(3, 4), (QStringList{"   ", "   "}));
    EXPECT_EQ(column(hidden), kept);

    // A save that grew the rows to four, then reading 4 cleared: reading 4 is reset, reading 5 kept, though a load
    // would now show five.
    prepare();
    ASSERT_EQ(loadTableRows(db, readings)->rows(), 3);
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(4, 2, QStringLiteral("g"))}}));
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(3, 2, QStringLiteral("g"))}}));
    EXPECT_EQ(reset(4, 4), QStringList{"   "});
    EXPECT_EQ(column(hidden), kept);

    // Grown to four, then the first deleted: reading 5 moves up under key 4 and is kept by a save of three.
    prepare();
    ASSERT_EQ(loadTableRows(db, readings)->rows(), 3);
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(4, 2, QStringLiteral("g"))}}));
    ASSERT_TRUE(deleteTableRow(db, readings, 0));
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(3, 2, QStringLiteral("m"))}}));
    EXPECT_EQ(column(QStringLiteral("SELECT read_deform FROM READS WHERE read_no = ' 4'")), QStringList{"d5"});

    // A connection that never loaded the table holds what a load shows: reading 3 reset, reading 5 kept.
    prepare();
    const QString path = db.path();
    db.close();
    ASSERT_TRUE(db.open(path));
    ASSERT_TRUE(saveProjectTables(db, {{&readings, filledRows(2, 2, QStringLiteral("n"))}}));
    EXPECT_EQ(reset(3, 3), QStringList{"   "});
    EXPECT_EQ(column(hidden), kept);
}

TEST_F(ProjectTablesTest, RefusedSavesWriteNothingAndNameWhatTheUserSees)
{
    TextTable cleared = filledRows(5, 2, QStringLiteral("r"));
    cleared.setCell(2, 0, QString());
    TextTable wide = filledRows(5, 2, QStringLiteral("r"));
    wide.setCell(1, 1, QStringLiteral("12345678901")); // read_load is text(10)
    // A load typed in the row after the last deformation: the save would leave it out.
    TextTable loadAfter = filledRows(3, 2, QStringLiteral("r"));
    loadAfter.setRows(5);
    loadAfter.setCell(4, 1, QStringLiteral("7"));
    TextTable note(1, 2);
    note.setCell(0, 1, QString(21, u'ก')); // sample_note is text(20)
    // As a program names its readings grid and its sample boxes.
    const TableCaptions grid{.row = [](int row) { return QStringLiteral("reading %1 on \"Readings\"").arg(row + 1); },
                             .columns = {QStringLiteral("Deform (mm)"), QStringLiteral("Load (kg)")}};
    const TableCaptions boxes{.row = [](int) { return QStringLiteral("\"Sample\""); },
                              .columns = {QStringLiteral("Diameter (cm)"), QStringLiteral("Note")}};
    struct Case {
        const char *name;
        ProjectTable table;
        TextTable rows;
        TableCaptions captions;
        const char *message; // the start of the message
    } cases[] = {
        {"a cleared middle reading", readingsTable(), cleared, {}, "Row 3 is empty"},
        {"row 100 under a text(3) key",
         readingsTable(),
         filledRows(100, 2, QStringLiteral("r")),
         {},
         "Row 100 cannot be saved"},
        {"a cleared middle reading, named", readingsTable(), cleared, grid,
         "Reading 3 on \"Readings\" is empty but later rows are filled: fill in its \"Deform (mm)\" or clear the "
         "rows after it. Nothing was saved."},
        {"reading 100, named", readingsTable(), filledRows(100, 2, QStringLiteral("r")), grid,
         "Reading 100 on \"Readings\" cannot be saved: at most 99 rows can be saved. Nothing was saved."},
        {"a value after the last end column", readingsTable(), loadAfter, {}, "Row 5 has \"column 2\" but no"},
        {"a value after the last end column, named", readingsTable(), loadAfter, grid,
         "Reading 5 on \"Readings\" has \"Load (kg)\" but no \"Deform (mm)\": a row is kept by its \"Deform "
         "(mm)\", so fill it in or clear the row. Nothing was saved."},
        {"a value wider than its column", readingsTable(), wide, grid,
         "Reading 2 on \"Readings\": \"Load (kg)\" holds 11 characters, but at most 10 fit. Nothing was saved."},
        {"a box wider than its column", sampleTable(), note, boxes,
         "\"Sample\": \"Note\" holds 21 characters, but at most 20 fit."},
        {"no caption for a column", readingsTable(), wide, {}, "Row 2: \"column 2\" holds 11 characters"},
    };
    const ProjectTable trials = trialsTable();
    for (const Case &c : cases) {
        const auto before = snapshot(c.table.name);
        bool firstRan = false;
        // A table saved before the refused one is not written either, nor is the header step run.
        const QList<TableSave> saves{{&trials, filledRows(5, 2, QStringLiteral("t"))}, {&c.table, c.rows, c.captions}};
        EXPECT_FALSE(saveProjectTables(db, saves, [&] { return firstRan = true; })) << c.name;
        EXPECT_TRUE(db.lastError().startsWith(QString::fromUtf8(c.message))) << db.lastError().toStdString();
        EXPECT_FALSE(db.lastError().contains(QStringLiteral("read_"))) << c.name; // never a column's name
        EXPECT_FALSE(firstRan) << c.name;
        EXPECT_EQ(snapshot(c.table.name), before) << c.name;
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM TRIALS WHERE trial_mass = '   '")), 5) << c.name;
    }
    // 99 rows fit the same key, and a value of exactly its column's width fits.
    const ProjectTable readings = readingsTable();
    wide.setCell(1, 1, QStringLiteral("1234567890"));
    EXPECT_TRUE(saveProjectTables(db, {{&readings, filledRows(99, 2, QStringLiteral("r"))}}));
    EXPECT_TRUE(saveProjectTables(db, {{&readings, wide, grid}})) << db.lastError().toStdString();
    // Blank rows and rows holding only their seeds after the last reading are no typing: they save.
    loadAfter.setCell(4, 1, QStringLiteral("   "));
    EXPECT_TRUE(saveProjectTables(db, {{&readings, loadAfter, grid}})) << db.lastError().toStdString();
    const ProjectTable trialsWithEnd = [] {
        ProjectTable t = trialsTable();
        t.name = QStringLiteral("TRIALS");
        t.endColumns = {QStringLiteral("trial_mass")};
        return t;
    }();
    TextTable seeded(5, 2);
    seeded.setCell(0, 1, QStringLiteral("12.5"));
    for (int r = 0; r < 5; ++r)
        seeded.setCell(r, 0, QStringLiteral("-"));
    EXPECT_TRUE(saveProjectTables(db, {{&trialsWithEnd, seeded}})) << db.lastError().toStdString();
}

TEST_F(ProjectTablesTest, KeyLimitAndGridCellWidthsComeFromTheDescription)
{
    struct {
        int keyWidth;
        int most;
    } keys[] = {{3, 99}, {2, 9}, {10, 999999999}, {12, 2147483647}};
    for (const auto &k : keys) {
        ProjectTable t = readingsTable();
        t.keyWidth = k.keyWidth;
        EXPECT_EQ(maxKeyedRows(t), k.most) << k.keyWidth;
    }
    EXPECT_EQ(maxKeyedRows(sampleTable()), 1);

    // Trials row by row from grid row 1 in columns 2 and 4; the sample column by column from grid column 3.
    const ProjectTable trials = trialsTable(); // trial_can text(5), trial_mass text(10)
    const GridLayout byRow{false, 1, {2, 4}};
    const GridLayout byColumn{true, 3, {0, 1}};
    struct {
        const GridLayout &layout;
        int count, row, col, width;
    } cells[] = {
        {byRow, -1, 1, 2, 5},    {byRow, -1, 7, 4, 10},  {byRow, -1, 0, 2, 0}, // a heading row holds no table row
        {byRow, -1, 1, 3, 0},    {byRow, 3, 4, 2, 0},                          // a column between, a row past the count
        {byColumn, 1, 1, 3, 10}, {byColumn, 1, 0, 3, 5}, {byColumn, 1, 0, 4, 0},
    };
    for (const auto &c : cells)
        EXPECT_EQ(gridCellWidth(trials, c.layout, c.row, c.col, c.count), c.width) << c.row << "," << c.col;
}

TEST_F(ProjectTablesTest, ApostrophesThaiTextAndStatementLikeValuesRoundTrip)
{
    const QStringList values{QStringLiteral("O'Neil's"), QStringLiteral("เชียงใหม่"), QStringLiteral("');--")};
    TextTable rows(3, 2);
    for (int r = 0; r < 3; ++r) {
        rows.setCell(r, 0, QString::number(r));
        rows.setCell(r, 1, values[r]);
    }
    const ProjectTable readings = readingsTable();
    ProjectTable sample = sampleTable();
    TextTable one(1, 2);
    one.setCell(0, 1, QStringLiteral("'; DROP TABLE READS"));
    ASSERT_TRUE(saveProjectTables(db, {{&readings, rows}, {&sample, one}})) << db.lastError().toStdString();
    EXPECT_EQ(*loadTableRows(db, readings), rows);
    EXPECT_EQ(*loadTableRows(db, sample), one);
}

TEST_F(ProjectTablesTest, AFailingStatementInTheLastTableRollsBackTheWholeSave)
{
    const ProjectTable readings = readingsTable();
    const ProjectTable trials = trialsTable();
    const ProjectTable sample = sampleTable();
    // The engine refuses one value of the last table, past every check made before writing.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON TRIALS WHEN NEW.trial_can = 'bad' "
                                       "BEGIN SELECT RAISE(ABORT, 'trial_can refused'); END")));
    TextTable tooWide = filledRows(5, 2, QStringLiteral("t"));
    tooWide.setCell(4, 0, QStringLiteral("bad"));
    const auto reads = snapshot(QStringLiteral("READS"));
    const auto samples = snapshot(QStringLiteral("SAMPLE"));
    const auto trialRows = snapshot(QStringLiteral("TRIALS"));
    EXPECT_FALSE(saveProjectTables(db,
                                   {{&readings, filledRows(6, 2, QStringLiteral("r"))},
                                    {&sample, filledRows(1, 2, QStringLiteral("a"))},
                                    {&trials, tooWide}},
                                   [&] { return db.exec(QStringLiteral("UPDATE CALIB SET calib_temp = 'changed'")); }));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("trial_can"))) << db.lastError().toStdString();
    EXPECT_EQ(snapshot(QStringLiteral("READS")), reads);
    EXPECT_EQ(snapshot(QStringLiteral("SAMPLE")), samples);
    EXPECT_EQ(snapshot(QStringLiteral("TRIALS")), trialRows);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CALIB WHERE calib_temp = 'changed'")), 0);

    // With places, the refused statement is told by the grid it came from, or by the general data.
    EXPECT_FALSE(
        saveProjectTables(db, {{&readings, filledRows(6, 2, QStringLiteral("r")), {}, QStringLiteral("Readings")},
                               {&trials, tooWide, {}, QStringLiteral("Trials")}}));
    EXPECT_EQ(db.lastError(), QStringLiteral("\"Trials\" could not be saved: trial_can refused. Nothing was saved."));
    EXPECT_FALSE(saveProjectTables(
        db, {{&readings, filledRows(6, 2, QStringLiteral("r")), {}, QStringLiteral("Readings")}},
        [&] { return db.exec(QStringLiteral("UPDATE NOWHERE SET x = 1")); }, QStringLiteral("General Data")));
    EXPECT_TRUE(db.lastError().startsWith(QStringLiteral("\"General Data\" could not be saved: ")))
        << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().endsWith(QStringLiteral(" Nothing was saved.")));
    EXPECT_EQ(snapshot(QStringLiteral("READS")), reads);
}

TEST_F(ProjectTablesTest, AWorkedOutValueTooWideIsSavedBlankAndSaidWhereATypedOneRefusesTheSave)
{
    // Readings whose second column the program works out: 11 characters in a text(10) column.
    ProjectTable worked = readingsTable();
    worked.columns[1].computed = true;
    TextTable rows = filledRows(4, 2, QStringLiteral("r"));
    for (int r : {1, 2, 3})
        rows.setCell(r, 1, QStringLiteral("12345678901"));
    const QStringList captions{QStringLiteral("Deformation"), QStringLiteral("Stress")};
    TableCaptions named{.row = [](int i) { return QStringLiteral("reading %1").arg(i + 1); }, .columns = captions};
    ASSERT_TRUE(saveProjectTables(db, {{&worked, rows, named, QStringLiteral("Data Monitor")}}))
        << db.lastError().toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT read_load FROM READS ORDER BY rowid")),
              (QStringList{QStringLiteral("r1.1"), QString(), QString(), QString()}));
    EXPECT_EQ(
        column(QStringLiteral("SELECT read_deform FROM READS ORDER BY rowid")),
        (QStringList{QStringLiteral("r1.0"), QStringLiteral("r2.0"), QStringLiteral("r3.0"), QStringLiteral("r4.0")}));
    EXPECT_EQ(db.takeNotes(),
              (QStringList{QStringLiteral(
                  "Rows 2\u20134 of \"Data Monitor\": \"Stress\" is too wide to be saved: left blank.")}));
    EXPECT_TRUE(db.takeNotes().isEmpty()) << "a note is said once";

    // The program names the cause where it knows it; one row is named by its caption.
    TextTable one = filledRows(4, 2, QStringLiteral("s"));
    one.setCell(2, 1, QStringLiteral("12345678901"));
    ASSERT_TRUE(saveProjectTables(db, {{&worked, one, named}}));
    EXPECT_EQ(db.takeNotes(),
              (QStringList{QStringLiteral("Reading 3: \"Stress\" is too wide to be saved: left blank.")}));
    ASSERT_TRUE(saveProjectTables(
        db, {{&worked, one, named, {}, [](int column, const QList<int> &at) {
                  return QStringLiteral("column %1, rows %2: left blank.").arg(column).arg(numberRuns(at));
              }}}));
    EXPECT_EQ(db.takeNotes(), (QStringList{QStringLiteral("column 1, rows 2: left blank.")}));

    // A typed value too wide still refuses the whole save, and a refused save says nothing was left blank.
    const auto before = snapshot(QStringLiteral("READS"));
    TextTable typed = rows;
    typed.setCell(0, 0, QStringLiteral("12345678901"));
    EXPECT_FALSE(saveProjectTables(db, {{&worked, typed, named}}));
    EXPECT_TRUE(db.lastError().startsWith(QStringLiteral("Reading 1: \"Deformation\" holds 11 characters")))
        << db.lastError().toStdString();
    EXPECT_TRUE(db.takeNotes().isEmpty());
    EXPECT_EQ(snapshot(QStringLiteral("READS")), before);
}

} // namespace
} // namespace gv
