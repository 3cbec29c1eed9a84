// What the status bar names while a project is opened through the file panel.
#include "frame/form/formload.h"

#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/project/projectlock.h"
#include "frame/form/statusbar.h"
#include "frame/form/testform.h"
#include "platform/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

class PlainForm : public TestForm {
public:
    explicit PlainForm(const TestFormPlan &plan) : TestForm(plan) {}
    void Form_Load() override { openProject(); }
    bool SaveTestData() override { return false; }
};

// The recent project is opened only when its file name fits the program's pattern, as the file panel lists them.
TEST(FormLoad, ProjectNamesMatchThePatternInEitherCase)
{
    const struct {
        const char *path, *pattern;
        bool matches;
    } cases[] = {
        {"/lab/TAMSEL_01.mdb", "TAMSEL*.mdb", true},
        {"/lab/tamsel.MDB", "TAMSEL*.mdb", true},       // the star takes nothing; case set aside
        {"/lab/TAMSEL1.mdb.bak", "TAMSEL*.mdb", false}, // the end must fit
        {"/lab/XTAMSEL1.mdb", "TAMSEL*.mdb", false},    // so must the start
        {"/TAMSEL/other.mdb", "TAMSEL*.mdb", false},    // the folder does not count
        {"/lab/COMPACTM2.mdb", "COMPACTS*.mdb;COMPACTM*.mdb", true},
        {"/lab/COMPACTX2.mdb", "COMPACTS*.mdb;COMPACTM*.mdb", false},
        {"/lab/WAT.mdb.mdb", "WAT*.mdb", true}, // the star backs off to the last ".mdb"
        {"/lab/WAT1.mdb", "WAT?.mdb", true},
        {"/lab/WAT12.mdb", "WAT?.mdb", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matchesProjectPattern(QString::fromUtf8(c.path), QString::fromUtf8(c.pattern)), c.matches)
            << c.path << " against " << c.pattern;
}

TEST(FormLoad, AFailedOpenNeverLeavesThePreviousProjectNamed)
{
    QTemporaryDir programDir, dataDir;
    setProgramFolder(programDir.path());
    const QString first = dataDir.filePath(QStringLiteral("WATER_1.mdb"));
    ASSERT_EQ(createProjectDatabase(first, HeadLayout::SoilHeadLayout), QString());
    const QString empty = dataDir.filePath(QStringLiteral("WATER_E.mdb"));
    QFile(empty).open(QIODevice::WriteOnly); // no table HEAD: refused

    TestFormPlan plan;
    plan.title = QStringLiteral("Water Content Determination");
    plan.filePattern = QStringLiteral("WATER*.mdb");
    plan.statusPrefix = QStringLiteral(" Database File is ");
    plan.tabs = QStringList{QStringLiteral("Data"), QStringLiteral("Database of Files")};
    PlainForm form(plan);
    ASSERT_EQ(writeRecentProject(ProgramFolder(), first), QString());
    form.Form_Load();
    ASSERT_EQ(form.projectPath(), first);
    auto *status = form.findChild<ProgramStatusBar *>();
    EXPECT_EQ(status->databaseText(), QStringLiteral(" Database File is ") + first);

    // "Open" on the empty file: what the status bar says while the refusal is told, and after it.
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("SSTData"));
    tabs->setCurrentIndex(tabs->count() - 1);
    auto *panel = form.findChild<ProjectFilePanel *>();
    ASSERT_NE(panel, nullptr);
    panel->setFolder(dataDir.path());
    const auto found = panel->list()->findItems(empty, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    panel->list()->setCurrentItem(found.first());
    QStringList namedWhileTold;
    const auto previous = Messages::setHandler([&](const Messages::Box &) {
        namedWhileTold << status->databaseText();
        return Messages::Answer::Ok;
    });
    panel->OpenProjectFile();
    Messages::setHandler(previous);

    EXPECT_EQ(form.projectPath(), QString());
    // Neither the refused file nor the previous project (closed for it) is named: the panel says none is open.
    EXPECT_EQ(namedWhileTold, QStringList{QStringLiteral(" No project database is open.")});
    EXPECT_EQ(status->databaseText(), QStringLiteral(" No project database is open."));
}

// A program starts by taking its recent project's lock while it builds its window. When that file is another test's
// project, it is refused, and its lock is given back before the refusal is shown, so the user may open it elsewhere
// while the message stands.
TEST(FormLoad, AProjectOfAnotherTestIsLeftUnlockedWhileItsRefusalShows)
{
    QTemporaryDir programDir, dataDir;
    setProgramFolder(programDir.path());
    const QString other = dataDir.filePath(QStringLiteral("TRIAXIAL_1.mdb"));
    ASSERT_EQ(createProjectDatabase(other, HeadLayout::SoilHeadLayout), QString());
    ASSERT_EQ(writeRecentProject(ProgramFolder(), other), QString());
    TestFormPlan plan;
    plan.title = QStringLiteral("Water Content Determination");
    plan.filePattern = QStringLiteral("WATER*.mdb");
    plan.tabs = QStringList{QStringLiteral("Data"), QStringLiteral("Database of Files")};
    ProjectLock::acquireAhead(readRecentProject(ProgramFolder()).path);
    PlainForm form(plan);
    QStringList told;
    bool lockedWhileTold = true;
    const auto previous = Messages::setHandler([&](const Messages::Box &box) {
        told << box.text;
        lockedWhileTold = QFileInfo::exists(projectLockPath(other));
        return Messages::Answer::Ok;
    });
    form.Form_Load();
    Messages::setHandler(previous);
    ProjectLock::dropAhead();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("is not a project of this test"))) << told.first().toStdString();
    EXPECT_FALSE(lockedWhileTold);
    ProjectLock elsewhere;
    EXPECT_EQ(elsewhere.acquire(other), ProjectLock::Result::Locked);
}

// A project in a folder (or a file) the user may not change is named on opening, before any save is refused.
TEST(FormLoad, AReadOnlyProjectIsNamedOnOpening)
{
    QTemporaryDir programDir, dataDir;
    setProgramFolder(programDir.path());
    const QString path = dataDir.filePath(QStringLiteral("WATER_R.mdb"));
    ASSERT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dataDir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool refused = !QFileInfo(path).isWritable();
    TestFormPlan plan;
    plan.title = QStringLiteral("Water Content Determination");
    plan.filePattern = QStringLiteral("WATER*.mdb");
    plan.tabs = QStringList{QStringLiteral("Data"), QStringLiteral("Database of Files")};
    PlainForm form(plan);
    ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
    MessageCapture boxes;
    form.Form_Load();
    QFile::setPermissions(dataDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!refused)
        GTEST_SKIP() << "the superuser may change a read-only file";
    EXPECT_EQ(form.projectPath(), path);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().front().text, QStringLiteral("\"%1\" is read-only: changes cannot be saved.").arg(path));
}

} // namespace
} // namespace gv
