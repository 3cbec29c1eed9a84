// A test program sent SIGTERM (a logout, a shutdown) ends as a close does: it asks nothing, stores nothing and
// removes the lock beside its project.
#include "frame/form/generaldata.h"
#include "frame/form/handclicks.h"
#include "frame/form/suiteapplication.h"
#include "frame/project/connections.h"
#include "frame/project/projectlock.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/processtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/registry.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace gv {
namespace {

class Terminate : public ProgramFolderTest {};

// Runs `loop` (an event loop of the program) with every box recorded in `asked`: the first one is shown for real and
// SIGTERM comes 300 ms later, any later one is answered by its default. A watchdog ends the loop after 20 s; the
// loop's exit code, or none when the watchdog had to end it.
std::optional<int> runTerminatedAtTheFirstBox(QStringList &asked, const std::function<int()> &loop)
{
    const Messages::Handler previous = Messages::setHandler([&](const Messages::Box &b) {
        asked << b.text;
        if (asked.size() > 1)
            return Messages::defaultAnswer(b.buttons);
        QTimer::singleShot(300, [] { ::raise(SIGTERM); });
        return Messages::ask(b);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(20000);
    const int code = loop();
    watchdog.stop();
    Messages::setHandler(previous);
    Messages::setEnding(false);
    return timedOut ? std::nullopt : std::optional<int>(code);
}

TEST_P(Terminate, SigtermEndsTheProgramLeavingTheProjectAsItWasAndNoLock)
{
    const ProgramEntry &p = GetParam();
    const QString project = dataFile(QStringLiteral("Term.mdb"));
    ASSERT_TRUE(p.makeFixture(m_folder.path(), project));
    const QByteArray before = fileHash(project);

    QProcess program;
    ASSERT_NO_FATAL_FAILURE(startBuiltProgram(program, p.name, m_folder.path()));
    // The program stands on its project once it holds the lock; a moment more and its window is shown.
    waitUntil([&] { return QFile::exists(projectLockPath(project)); }, 20000, 50);
    ASSERT_TRUE(QFile::exists(projectLockPath(project))) << programErrors(m_folder.path());
    QThread::msleep(1500);
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(projectLockPath(project)));
    EXPECT_EQ(fileHash(project), before);
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("-journal")));
}

// SIGTERM while "Save the changes…?" stands over the form (a logout while the user was leaving): the box ends as one
// closed without a button, so the program stays on its project and stores nothing; its event loop ends, nothing more
// is asked, and the lock goes with the form. The box is a real one, shown on the offscreen display.
TEST_P(Terminate, SigtermWhileTheProgramAsksEndsItStoringNothing)
{
    const ProgramEntry &p = GetParam();
    const QString project = dataFile(QStringLiteral("Asked.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
    const QByteArray before = fileHash(project);
    endProgramOnTerminate(*QCoreApplication::instance());

    std::unique_ptr<TestForm> form;
    ASSERT_NO_FATAL_FAILURE(openShown(p, project, form));
    ASSERT_NO_FATAL_FAILURE(typeAChangeOfTheUsers(*form));
    QSignalSpy ending(form.get(), &TestForm::programEnding);

    QStringList asked;
    QTimer::singleShot(0, [&] { handClick(form->findChildren<QToolButton *>().last()); });
    const std::optional<int> code = runTerminatedAtTheFirstBox(asked, [] { return QApplication::exec(); });
    EXPECT_EQ(code, 0) << "the program kept running after SIGTERM";
    ASSERT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
    EXPECT_EQ(asked.front(), QStringLiteral("Save the changes to %1?").arg(QFileInfo(project).fileName()));
    EXPECT_EQ(ending.count(), 0);
    EXPECT_TRUE(QFile::exists(projectLockPath(project)));
    form.reset();
    EXPECT_FALSE(QFile::exists(projectLockPath(project)));
    EXPECT_EQ(fileHash(project), before);
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("-journal")));
}

// SIGTERM while a warning of the load stands (the date of the test is "7", no date), before the program's window is
// shown: the box ends as one closed without a button and the program ends, nothing stored; the lock goes with the
// form. The box is a real one, shown on the offscreen display, and the start is
// the program's own (load, show, run).
TEST_P(Terminate, SigtermWhileALoadWarningStandsEndsTheProgram)
{
    const ProgramEntry &p = GetParam();
    const QString project = dataFile(QStringLiteral("Warned.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
    {
        Database db;
        ASSERT_TRUE(db.open(project));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE HEAD SET project_date = ?"), {QStringLiteral("7")}));
    }
    const QByteArray before = fileHash(project);
    endProgramOnTerminate(*QCoreApplication::instance());

    QStringList asked;
    std::unique_ptr<TestForm> form = p.makeForm();
    const std::optional<int> code = runTerminatedAtTheFirstBox(asked, [&] { return loadShowAndRun(*form); });
    EXPECT_EQ(code, 0) << "the program kept running after SIGTERM";
    ASSERT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
    EXPECT_TRUE(asked.front().startsWith(QStringLiteral("The date of test \"7\" is not a date")))
        << asked.front().toStdString();
    form.reset();
    EXPECT_FALSE(QFile::exists(projectLockPath(project)));
    EXPECT_EQ(fileHash(project), before);
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(Programs, Terminate, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
