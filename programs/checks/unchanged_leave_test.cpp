// Leaving a project whose values did not change asks nothing and writes nothing, in every program: after stepping
// the specimen number, bringing every page forward, opening and closing the preview; on a project with no header
// row yet; on a project the user may not change.
#include "frame/form/handclicks.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/registry.h"
#include "programs/checks/typingtesting.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTabBar>
#include <algorithm>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Each test leaves the form through exitByHand and compares the project file's hash with one taken
// earlier, so a silent write is caught as well as a question asked.
class UnchangedLeave : public ProgramFolderTest {
protected:
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The toolbar's exit pressed by hand: the boxes it showed (none expected) and whether the program ends.
    static void exitByHand(TestForm &form, MessageCapture &boxes, const std::string &where)
    {
        // Windows the test left open are closed first and their boxes dropped, so the count below
        // covers only what the exit itself asks.
        closeOtherWindows(&form);
        boxes.clear();
        // The spy records only signals emitted after it is made, so it has to stand before the
        // press.
        QSignalSpy ending(&form, &TestForm::programEnding);
        // The exit is taken as the last tool button found in the form's child order; a tool button
        // that came after it would be pressed instead.
        handClickShown(form.findChildren<QToolButton *>().last());
        settle();
        // The text after << is evaluated only when the check fails, so last() is reached only with
        // a box caught.
        EXPECT_EQ(boxes.count(), 0) << where << ": asked \"" << boxes.last().text.toStdString() << "\"";
        EXPECT_EQ(ending.count(), 1) << where << ": the program did not end";
    }
};

// What the user does that changes no value of the file.
enum class Look { StepSpecimen, EveryPage, Preview, All };

const char *lookName(Look look)
{
    switch (look) {
    case Look::StepSpecimen:
        return "the specimen stepped";
    case Look::EveryPage:
        return "every page brought forward";
    case Look::Preview:
        return "the preview opened and closed";
    case Look::All:
        return "all of them";
    }
    return "";
}

// All runs the three blocks in the order specimen, pages, preview on one form. A control the form
// lacks is passed over without a failure.
void lookAround(TestForm &form, Look look)
{
    if (look == Look::StepSpecimen || look == Look::All)
        if (auto *up = form.findChild<QToolButton *>(QStringLiteral("UpDown1Up")))
            for (int step = 0; step < 2; ++step) {
                handClickShown(up);
                closeOtherWindows(&form);
            }
    if (look == Look::EveryPage || look == Look::All)
        for (QTabWidget *tabs : form.findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                // A tab control lying on a page behind another is not visible; its page comes
                // forward first so that the click meets a shown tab.
                if (!tabs->isVisible())
                    showPageOf(tabs);
                clickTab(tabs, i);
                closeOtherWindows(&form);
            }
    if (look == Look::Preview || look == Look::All)
        if (QPushButton *preview = previewButton(form)) {
            handClickShown(preview);
            closeOtherWindows(&form);
        }
}

// Each look starts from a fresh project and form, so a failure belongs to the look named in it;
// All then tries them one after another on a single form.
TEST_P(UnchangedLeave, LookingAroundChangesNothingSoLeavingAsksNothing)
{
    const ProgramEntry &p = GetParam();
    for (const Look look : {Look::StepSpecimen, Look::EveryPage, Look::Preview, Look::All}) {
        const std::string where = p.name.toStdString() + ", " + lookName(look);
        // The enumerator's number keeps the files apart: StepSpecimen gives Look0.mdb, All gives
        // Look3.mdb.
        const QString project = dataFile(QStringLiteral("Look%1.mdb").arg(int(look)));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
        // Hashed before the program opens the file, so a write on opening counts as a change too.
        const QByteArray before = fileHash(project);
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        // A fatal failure inside a helper ends only the helper; this wrapper ends the test as
        // well, before the form is used.
        ASSERT_NO_FATAL_FAILURE(openShown(p, project, form));
        lookAround(*form, look);
        exitByHand(*form, boxes, where);
        // The form is closed before the file is hashed again, so whatever closing writes is seen.
        closeWithItsWindows(form);
        EXPECT_EQ(fileHash(project), before) << where << ": the file was written";
    }
}

// A seeded walk of the ways a user looks at a test without changing it, in any order: the specimen arrows either way,
// a tab clicked or reached with Ctrl+Tab, the preview opened and closed, "Plot Graph". Leaving then asks nothing and
// writes nothing.
TEST_P(UnchangedLeave, ASeededWalkOfLookingChangesNothing)
{
    const ProgramEntry &p = GetParam();
    // One seed a program, by its place in the list.
    const unsigned seed = 64u + unsigned(std::find_if(programEntries().begin(), programEntries().end(),
                                                      [&p](const ProgramEntry &e) { return e.name == p.name; }) -
                                         programEntries().begin());
    // The standard fixes this generator's sequence, and plain remainders are taken from it, so a
    // seed repeats its walk. The third program in the list has seed 66; moving a program in the
    // list changes its walk.
    std::mt19937 pick(seed);
    const QString project = dataFile(QStringLiteral("Walk.mdb"));
    ASSERT_TRUE(p.makeFixture(ProgramFolder(), project));
    const QByteArray before = fileHash(project);
    MessageCapture boxes;
    std::unique_ptr<TestForm> form;
    ASSERT_NO_FATAL_FAILURE(openShown(p, project, form));
    const QList<QTabWidget *> tabControls = form->findChildren<QTabWidget *>();
    QStringList walked;
    for (int step = 0; step < 14; ++step) {
        // Two of the six outcomes go to the specimen arrows, so they come up about twice as often
        // as each other way of looking.
        switch (pick() % 6) {
        case 0:
        case 1:
            // A second draw picks the direction, odd for up and even for down. Adding or dropping
            // a draw anywhere shifts all the later choices of every seed.
            if (auto *arrow = form->findChild<QToolButton *>(pick() % 2 ? QStringLiteral("UpDown1Up")
                                                                        : QStringLiteral("UpDown1Down"))) {
                walked << arrow->objectName();
                handClickShown(arrow);
            }
            break;
        case 2: {
            // With no tab controls the divisor is 1 instead of 0, value(0) of the empty list is
            // null and the step does nothing. With three controls a draw of 7 takes the one at
            // index 1.
            QTabWidget *tabs = tabControls.value(int(pick() % std::max<qsizetype>(1, tabControls.size())));
            if (!tabs)
                break;
            const int index = int(pick() % unsigned(tabs->count()));
            walked << QStringLiteral("tab \"%1\"").arg(tabs->tabText(index));
            showPageOf(tabs);
            clickTab(tabs, index);
            break;
        }
        case 3:
            if (QTabWidget *tabs = tabControls.value(0)) {
                walked << QStringLiteral("Ctrl+Tab");
                showPageOf(tabs);
                // The key goes straight to the tab bar, so the step does not depend on where the
                // focus was.
                QTest::keyClick(tabs->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
            }
            break;
        case 4:
            // A missing or disabled button is not noted in walked, which lists only steps really
            // taken, so a failure can be followed by hand.
            if (QPushButton *preview = previewButton(*form); preview && preview->isEnabled()) {
                walked << QStringLiteral("Print Preview");
                handClickShown(preview);
            }
            break;
        case 5:
            if (QPushButton *plot = buttonCaptioned(*form, [](const QString &t) { return t == "Plot Graph"; });
                plot && plot->isEnabled()) {
                walked << QStringLiteral("Plot Graph");
                handClickShown(plot);
            }
            break;
        }
        // Closed after every step, so a preview or graph does not lie over the form at the next
        // one.
        closeOtherWindows(form.get());
    }
    exitByHand(*form, boxes,
               p.name.toStdString() + " (seed " + std::to_string(seed) + "), after " +
                   walked.join(QStringLiteral(", ")).toStdString());
    closeWithItsWindows(form);
    EXPECT_EQ(fileHash(project), before) << "seed " << seed;
}

TEST_P(UnchangedLeave, AProjectWithNoHeaderRowLeftAsOpenedAsksNothing)
{
    // A project as the launcher's "File" makes it, never saved: a HEAD table without its row.
    const ProgramEntry &p = GetParam();
    const QString project = dataFile(QStringLiteral("New.mdb"));
    ASSERT_EQ(createProjectDatabase(project, p.layout), QString());
    ASSERT_EQ(writeRecentProject(ProgramFolder(), project), QString());
    MessageCapture boxes;
    std::unique_ptr<TestForm> form;
    ASSERT_NO_FATAL_FAILURE(openShown(p, project, form));
    // The pages come forward before the hash is taken, so anything written while they are shown is
    // left out and only the exit and the closing are judged.
    lookAround(*form, Look::EveryPage);
    // The tables the program seeds on opening are its own; what counts is that leaving writes nothing more.
    const QByteArray opened = fileHash(project);
    exitByHand(*form, boxes, p.name.toStdString() + ", a project with no header row");
    closeWithItsWindows(form);
    EXPECT_EQ(fileHash(project), opened);
}

TEST_P(UnchangedLeave, AReadOnlyProjectLeftUntouchedAsksNothing)
{
    const ProgramEntry &p = GetParam();
    if (!permissionsHold(m_data.path()))
        GTEST_SKIP() << "run as the superuser: the unprivileged run checks read-only projects";
    const QString file = dataFile(QStringLiteral("ReadOnly.mdb"));
    // The file gets a subfolder of its own, so locking that folder leaves the rest of the test's
    // data folder writable.
    const QString inFolder =
        QDir(m_data.path()).filePath(QStringLiteral("locked/") + p.prefix + QStringLiteral("F.mdb"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inFolder).path()));
    struct Case {
        const char *name;
        QString project;
        std::function<bool()> make;
    };
    // The lambdas hold references to this test's locals and run only in the loop below, each
    // project being made just before it is opened.
    const QList<Case> cases = {
        {"a read-only file", file,
         [&] { return p.makeFixture(ProgramFolder(), file) && QFile::setPermissions(file, QFileDevice::ReadOwner); }},
        {"a file in a read-only folder", inFolder,
         [&] {
             // The fixture is made before the folder is locked, since a locked folder takes no new
             // file. The execute permission stays so that the file inside can still be reached.
             return p.makeFixture(ProgramFolder(), inFolder) &&
                    QFile::setPermissions(QFileInfo(inFolder).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         }},
    };
    for (const Case &c : cases) {
        const std::string where = p.name.toStdString() + ", " + c.name;
        ASSERT_TRUE(c.make()) << where;
        const QByteArray before = fileHash(c.project);
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, c.project, form));
        exitByHand(*form, boxes, where);
        closeWithItsWindows(form);
        EXPECT_EQ(fileHash(c.project), before) << where;
    }
    // Files cannot be removed from a folder without write permission, so it is given back for the
    // data folder to be cleared.
    QFile::setPermissions(QFileInfo(inFolder).path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The program's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, UnchangedLeave, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
