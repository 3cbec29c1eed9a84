// Starts each built test program of the program list on a fixture program folder and project, headless, and
// checks that it opened the project named in "FileRecent.txt" and created and seeded its own tables.
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "platform/qtprint.h"
#include "platform/textnum.h"
#include "programs/checks/processtesting.h"
#include "programs/checks/programtesting.h"
#include "programs/registry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int countRows(const QString &path, const QString &table)
{
    gv::Database db;
    if (!db.open(path) || !db.hasTable(table))
        return -1;
    const auto rows = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return rows ? int(gv::Val(rows->values[0][0])) : -1;
}

class ProgramSmoke : public ::testing::TestWithParam<gv::ProgramEntry> {};

TEST_P(ProgramSmoke, StartsOnTheRecentProjectAndSeedsItsTables)
{
    const gv::ProgramEntry &p = GetParam();
    QTemporaryDir programFolder, data;
    const QString project = gv::projectDatabasePath(data.path(), p.prefix, QStringLiteral("Smoke"));
    ASSERT_TRUE(gv::makeHeaderedProject(project, {}, p.layout));
    ASSERT_EQ(gv::writeRecentProject(gv::withTrailingSlash(programFolder.path()), project), QString());

    QProcess program;
    ASSERT_NO_FATAL_FAILURE(gv::startBuiltProgram(program, p.name, programFolder.path()));
    const gv::SeededTable &last = p.tables.back();
    // A start on a machine loaded by other tests may take long; only a program that never seeds fails.
    gv::waitUntil([&] { return countRows(project, last.name) == last.rows; }, 60000, 100);
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    const std::string said = gv::programErrors(programFolder.path());
    EXPECT_TRUE(stillRunning) << said;
    for (const gv::SeededTable &t : p.tables)
        EXPECT_EQ(countRows(project, t.name), t.rows) << t.name.toStdString() << "\n" << said;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramSmoke, ::testing::ValuesIn(gv::programEntries()),
                         [](const ::testing::TestParamInfo<gv::ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
