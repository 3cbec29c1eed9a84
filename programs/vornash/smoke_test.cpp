// Starts the built Vornash program on a fixture program folder and project, headless, and checks that it
// opened the project named in "FileRecent.txt" and created and seeded its tables.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "platform/textnum.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Returns -1 when the file can't be opened, the table doesn't exist yet or the query fails, so an
// empty table (0) stays distinct from one that isn't there. Each call opens its own Database, so
// no connection is held between polls.
int countRows(const QString &path, const QString &table)
{
    gv::Database db;
    if (!db.open(path) || !db.hasTable(table))
        return -1;
    const auto rows = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return rows ? int(gv::Val(rows->values[0][0])) : -1;
}

TEST(VornashProgram, StartsOnTheRecentProjectAndSeedsItsTables)
{
    QTemporaryDir programFolder, data;
    const QString exe = programFolder.filePath(QStringLiteral("Vornash"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNASH_EXE), exe));
    const QString project = gv::projectDatabasePath(data.path(), QStringLiteral("DIRECT_"), QStringLiteral("Smoke"));
    ASSERT_EQ(gv::createProjectDatabase(project, gv::HeadLayout::SoilHeadLayout), QString());
    {
        // The inner scope ends this Database before the program starts, so the test holds no
        // connection of its own while the program opens the project.
        gv::Database db;
        ASSERT_TRUE(db.open(project));
        ASSERT_TRUE(gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes({})));
    }
    // The record goes into the same folder as the copied executable, where the program is expected
    // to find it.
    ASSERT_EQ(gv::writeRecentProject(gv::withTrailingSlash(programFolder.path()), project), QString());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));

    QElapsedTimer clock;
    clock.start();
    int seeded = -1;
    // Polls every 100 ms until PENETRATION has 100 rows or 20 seconds have passed; -1 and partial
    // counts just mean another try.
    while (clock.elapsed() < 20000 && seeded != 100) {
        QThread::msleep(100);
        seeded = countRows(project, QStringLiteral("PENETRATION"));
    }
    // Must be read before kill(), which ends the process in any case.
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(stillRunning) << program.readAllStandardError().toStdString();
    EXPECT_EQ(seeded, 100);
    EXPECT_EQ(countRows(project, QStringLiteral("SPECIMEN")), 1);
    EXPECT_EQ(countRows(project, QStringLiteral("SPECIMEN1")), 3);
}

} // namespace
