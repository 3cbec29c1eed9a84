// A test program sent SIGTERM (a logout, a shutdown) ends as a close does: it asks nothing, stores nothing and
// removes the lock beside its project.
#include "frame/form/generaldata.h"
#include "frame/form/handclicks.h"
#include "frame/form/suiteapplication.h"
#include "frame/project/connections.h"
#include "frame/project/projectlock.h"
#include "platform/messages.h"
#include "programs/handtesting.h"
#include "programs/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <csignal>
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

// SIGTERM while "Save the changes…?" stands over the form (a logout while the user was leaving): the box ends as one
// closed without a button, so the program stays on its project and stores nothing; its event loop ends, nothing more
// is asked, and the lock goes with the form. The box is a real one, shown on the offscreen display.
TEST_P(Terminate, SigtermWhileTheProgramAsksEndsItStoringNothing)
{
    const ProgramEntry &p = GetParam();
    QTemporaryDir folder, data;
    setProgramFolder(folder.path());
    const QString project = QDir(data.path()).filePath(p.prefix + QStringLiteral("Asked.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
    const QByteArray before = hashOf(project);
    endProgramOnTerminate(*QCoreApplication::instance());

    std::unique_ptr<TestForm> form = p.makeForm();
    form->Form_Load();
    ASSERT_EQ(form->projectPath(), project);
    showWindow(form.get());
    QLineEdit *box = form->findChild<GeneralDataPanel *>()->project();
    ASSERT_TRUE(box);
    showPageOf(box);
    handClick(box);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("7"));
    QSignalSpy ending(form.get(), &TestForm::programEnding);

    QStringList asked;
    const Messages::Handler previous = Messages::setHandler([&](const Messages::Box &b) {
        asked << b.text;
        if (asked.size() > 1)
            return Messages::defaultAnswer(b.buttons);
        QTimer::singleShot(300, [] { ::raise(SIGTERM); });
        return Messages::ask(b);
    });
    QTimer::singleShot(0, [&] { handClick(form->findChildren<QToolButton *>().last()); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(20000);
    const int code = QApplication::exec();
    watchdog.stop();
    Messages::setHandler(previous);
    Messages::setEnding(false);

    EXPECT_FALSE(timedOut);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
    EXPECT_EQ(asked.front(), QStringLiteral("Save the changes to %1?").arg(QFileInfo(project).fileName()));
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(QFile::exists(projectLockPath(project)));
    form.reset();
    EXPECT_FALSE(QFile::exists(projectLockPath(project)));
    EXPECT_EQ(hashOf(project), before);
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(Programs, Terminate, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
