#include "frame/project/projectlock.h"
#include "frame/project/locktesting.h"
#include "platform/qtprint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace gv {
namespace {

using Result = ProjectLock::Result;

class ProjectLockTest : public ::testing::Test {
protected:
    void SetUp() override { QFile(project).open(QIODevice::WriteOnly); }
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("TRIAXIAL_A.mdb"));
};

TEST_F(ProjectLockTest, OneFileBesideTheProjectHeldUntilReleased)
{
    EXPECT_EQ(projectLockPath(project), project + QStringLiteral(".lock"));
    {
        ProjectLock lock;
        ASSERT_EQ(lock.acquire(project), Result::Locked);
        EXPECT_TRUE(QFileInfo::exists(project + QStringLiteral(".lock")));
        EXPECT_TRUE(lock.holds(project));
        // Taking the same project again keeps the lock; another path spelling is the same project.
        EXPECT_EQ(lock.acquire(dir.path() + QStringLiteral("/./TRIAXIAL_A.mdb")), Result::Locked);
        // A second holder, even in this process, is refused with the project named.
        ProjectLock other;
        EXPECT_EQ(other.acquire(project), Result::HeldElsewhere);
        EXPECT_TRUE(other.error().contains(project)) << other.error().toStdString();
        EXPECT_TRUE(other.error().contains(QStringLiteral("open in another program")));
    }
    EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral(".lock"))); // released with its holder

    // Taking another project releases the first.
    const QString second = dir.filePath(QStringLiteral("TRIAXIAL_B.mdb"));
    ProjectLock lock;
    ASSERT_EQ(lock.acquire(project), Result::Locked);
    ASSERT_EQ(lock.acquire(second), Result::Locked);
    EXPECT_FALSE(QFileInfo::exists(project + QStringLiteral(".lock")));
    EXPECT_EQ(ProjectLock().acquire(project), Result::Locked);
}

TEST_F(ProjectLockTest, ALockIsTakenOverOnlyWhenItsHolderIsGone)
{
    ForeignLock foreign(project);
    struct Case {
        const char *name;
        qint64 pid;      // 0: the live child
        const char *app; // the program name the lock names
        Result expected;
    };
    const Case cases[] = {
        {"live holder", 0, "sleep", Result::HeldElsewhere},
        {"holder killed", 999999999, "Triaxial", Result::Locked},
        {"pid now used by another program", 0, "Triaxial", Result::Locked},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        foreign.write(c.pid ? c.pid : foreign.pid(), QString::fromLatin1(c.app));
        ProjectLock lock;
        EXPECT_EQ(lock.acquire(project), c.expected);
        if (c.expected == Result::HeldElsewhere) {
            EXPECT_TRUE(lock.error().contains(QString::number(foreign.pid()))) << lock.error().toStdString();
            EXPECT_TRUE(lock.error().contains(project));
        }
    }
}

TEST_F(ProjectLockTest, AnEmptyLockLeftByACrashIsTakenOverOnceOld)
{
    QFile file(projectLockPath(project));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // killed between creating the lock and writing it
    ProjectLock lock;
    EXPECT_EQ(lock.acquire(project), Result::HeldElsewhere); // its writer may still be at work
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(lock.acquire(project), Result::Locked);
}

// A program takes its project's lock while it builds its window; opening that project then adopts the lock, and a
// lock taken ahead never outlives the start: opening another project or none gives it back.
TEST_F(ProjectLockTest, ALockTakenAheadIsAdoptedOrGivenBack)
{
    const QString lockFile = projectLockPath(project);
    ProjectLock::acquireAhead(project);
    {
        ProjectLock lock;
        ASSERT_EQ(lock.acquire(dir.path() + QStringLiteral("/./TRIAXIAL_A.mdb")), Result::Locked);
        EXPECT_TRUE(lock.holds(project));
        EXPECT_TRUE(QFileInfo::exists(lockFile));
        EXPECT_EQ(ProjectLock().acquire(project), Result::HeldElsewhere);
        ProjectLock::dropAhead(); // nothing left ahead: the adopted lock stays
        EXPECT_TRUE(QFileInfo::exists(lockFile));
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile));

    const QString second = dir.filePath(QStringLiteral("TRIAXIAL_B.mdb"));
    QFile(second).open(QIODevice::WriteOnly);
    ProjectLock::acquireAhead(project);
    ProjectLock other;
    ASSERT_EQ(other.acquire(second), Result::Locked);
    EXPECT_FALSE(QFileInfo::exists(lockFile)) << "the lock taken ahead is given back";

    ProjectLock::acquireAhead(project);
    ProjectLock::dropAhead();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    ProjectLock::acquireAhead(dir.filePath(QStringLiteral("NONE.mdb"))); // no such project: nothing is locked
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("NONE.mdb.lock"))));
    ProjectLock::dropAhead();

    // A project open elsewhere is not taken ahead: opening it is refused with its holder named.
    ForeignLock foreign(project);
    ProjectLock::acquireAhead(project);
    ProjectLock refused;
    EXPECT_EQ(refused.acquire(project), Result::HeldElsewhere);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("open in another program"))) << refused.error().toStdString();
}

TEST_F(ProjectLockTest, AReadOnlyFolderTakesNoLock)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    ProjectLock lock;
    EXPECT_EQ(lock.acquire(project), Result::Unwritable);
    EXPECT_TRUE(lock.error().contains(project));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace gv
