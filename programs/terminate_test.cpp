// A test program sent SIGTERM (a logout, a shutdown) ends as a close does: it asks nothing, stores nothing and
// removes the lock beside its project.
#include "frame/project/connections.h"
#include "frame/project/projectlock.h"
#include "programs/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace gv {
namespace {

QByteArray hashOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

class Terminate : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(Terminate, SigtermEndsTheProgramLeavingTheProjectAsItWasAndNoLock)
{
    const ProgramEntry &p = GetParam();
    QTemporaryDir programFolder, data;
    const QString exe = programFolder.filePath(p.name);
    ASSERT_TRUE(QFile::copy(withTrailingSlash(qEnvironmentVariable("GV_PROGRAM_FOLDER")) + p.name, exe));
    const QString project = QDir(data.path()).filePath(p.prefix + QStringLiteral("Term.mdb"));
    ASSERT_TRUE(p.makeFixture(programFolder.path(), project));
    const QByteArray before = hashOf(project);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // The program stands on its project once it holds the lock; a moment more and its window is shown.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && !QFile::exists(projectLockPath(project)))
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(projectLockPath(project))) << program.readAllStandardError().toStdString();
    QThread::msleep(1500);
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(projectLockPath(project)));
    EXPECT_EQ(hashOf(project), before);
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(Programs, Terminate, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
