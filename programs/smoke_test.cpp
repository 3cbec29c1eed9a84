// Starts each built test program on a fixture program folder and project, headless, and checks that it
// opened the project named in "FileRecent.txt" and created and seeded its own tables.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "platform/qtprint.h"
#include "platform/textnum.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Returns -1 when the database does not open, the table does not exist yet or the query fails. No
// expected count is negative, so a caller polling a program that is still starting simply tries
// again.
int countRows(const QString &path, const QString &table)
{
    gv::Database db;
    if (!db.open(path) || !db.hasTable(table))
        return -1;
    // A table name cannot be bound as an SQL parameter, so it is pasted into the text; the names
    // come from the fixed lists below.
    const auto rows = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return rows ? int(gv::Val(rows->values[0][0])) : -1;
}

struct SeededTable {
    const char *name;
    int rows;
};

struct Program {
    // Serves as both the copied executable's file name and the test's name suffix, so it must be
    // unique and hold only letters, digits or underscores.
    const char *name;
    const char *builtFile;
    const char *prefix;
    gv::HeadLayout layout;
    std::vector<SeededTable> tables; // the last one is seeded last: the program is done when it is full
};

class ProgramSmoke : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramSmoke, StartsOnTheRecentProjectAndSeedsItsTables)
{
    const Program &p = GetParam();
    QTemporaryDir programFolder, data;
    // The program runs from a copy, in the same temporary folder that receives its recent-project
    // file below.
    const QString exe = programFolder.filePath(QString::fromLatin1(p.name));
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(p.builtFile), exe));
    const QString project = gv::projectDatabasePath(data.path(), QString::fromLatin1(p.prefix), QStringLiteral("Smoke"));
    ASSERT_EQ(gv::createProjectDatabase(project, p.layout), QString());
    {
        gv::Database db;
        ASSERT_TRUE(db.open(project));
        ASSERT_TRUE(gv::insertHeader(db, p.layout, gv::headerFromBoxes({})));
    }
    ASSERT_EQ(gv::writeRecentProject(gv::withTrailingSlash(programFolder.path()), project), QString());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // back() needs a non-empty list, so every Program must name at least one table.
    const SeededTable &last = p.tables.back();
    QElapsedTimer clock;
    clock.start();
    int seeded = -1;
    // Stops at the exact count: with 40 of TEST3's 90 rows written it polls again. Running out of
    // time fails nothing here; the counts compared at the end show it.
    while (clock.elapsed() < 20000 && seeded != last.rows) {
        QThread::msleep(100);
        seeded = countRows(project, QString::fromLatin1(last.name));
    }
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    // Waits for the killed process to end before the final counts and the removal of the temporary
    // folders.
    program.waitForFinished(5000);
    EXPECT_TRUE(stillRunning) << program.readAllStandardError().toStdString();
    for (const SeededTable &t : p.tables)
        EXPECT_EQ(countRows(project, QString::fromLatin1(t.name)), t.rows) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramSmoke,
    ::testing::Values(
        Program{"Triaxial", TRIAXIAL_EXE, "TRIAXIAL_", gv::HeadLayout::SoilHeadLayout,
                {{"DATA", 3}, {"TEST1", 90}, {"TEST2", 90}, {"TEST3", 90}}},
        Program{"Vornash", VORNASH_EXE, "DIRECT_", gv::HeadLayout::SoilHeadLayout,
                {{"SPECIMEN", 1}, {"SPECIMEN1", 3}, {"PENETRATION", 100}}}),
    [](const ::testing::TestParamInfo<Program> &info) { return std::string(info.param.name); });

} // namespace
