// A program opens only a project it can keep: in every program of the program list, a file under the program's own
// name pattern whose HEAD lacks a column the program reads or writes (a one-column HEAD, another test's layout), or
// that holds another test's tables, is refused with a message, left byte for byte as it was, and keeps no lock; the
// program stands with no project. A project file deleted, moved or replaced while open is never written.
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "frame/project/projectlock.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/programtesting.h"
#include "programs/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

// A layout of another test that lacks one of the columns the form needs; none when every other layout has them.
std::optional<HeadLayout> foreignLayout(HeadLayout own, const QStringList &needed)
{
    for (HeadLayout l : {HeadLayout::SoilHeadLayout, HeadLayout::CompactionHeadLayout, HeadLayout::SieveHeadLayout,
                         HeadLayout::DensityHeadLayout, HeadLayout::InvestigationHeadLayout,
                         HeadLayout::MaterialHeadLayout, HeadLayout::WideMaterialHeadLayout}) {
        if (l == own)
            continue;
        QStringList has;
        for (const HeadColumn &c : headColumns(l))
            has << c.name.toLower();
        for (const QString &n : needed)
            if (!has.contains(n.toLower()))
                return l;
    }
    return std::nullopt;
}

class ProjectRefusal : public ProgramFolderTest {};

TEST_P(ProjectRefusal, AHeadWithoutTheProgramsColumnsIsRefusedAndLeftAsItWas)
{
    const ProgramEntry &p = GetParam();
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    const QStringList needed = form->headColumnsRead();

    // A one-column HEAD with its row.
    const QString oneColumn = dataFile(QStringLiteral("One.mdb"));
    {
        Database db;
        ASSERT_TRUE(db.create(oneColumn));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE HEAD (project_ID text(10))")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO HEAD (project_ID) VALUES (?)"), {QStringLiteral("1")}));
    }
    QStringList files{oneColumn};
    if (const auto other = foreignLayout(p.layout, needed)) {
        const QString foreign = dataFile(QStringLiteral("Other.mdb"));
        HeaderBoxes head;
        head.project = QStringLiteral("Bridge");
        ASSERT_TRUE(makeHeaderedProject(foreign, head, *other));
        files << foreign;
    }
    for (const QString &path : files) {
        const QByteArray before = fileHash(path);
        ASSERT_NO_FATAL_FAILURE(loadNamed(*form, boxes, path));
        EXPECT_EQ(form->projectPath(), QString()) << p.name.toStdString() << " adopted " << path.toStdString();
        EXPECT_TRUE(boxes.count() > 0 &&
                    boxes.boxes().front().text.contains(QStringLiteral("is not a project of this test")))
            << p.name.toStdString() << ": " << boxes.last().text.toStdString();
        EXPECT_EQ(fileHash(path), before) << p.name.toStdString() << " changed " << path.toStdString();
        EXPECT_FALSE(QFile::exists(projectLockPath(path)))
            << p.name.toStdString() << " kept the lock of " << path.toStdString();
    }
}

TEST_P(ProjectRefusal, EveryOtherTestsProjectIsRefusedByItsTables)
{
    // Each other program's own project, full of its readings, under this program's name.
    const ProgramEntry &p = GetParam();
    MessageCapture boxes;
    const std::unique_ptr<TestForm> form = p.makeForm();
    for (const ProgramEntry &other : programEntries()) {
        if (other.name == p.name)
            continue;
        const QString path = dataFile(other.name + QStringLiteral(".mdb"));
        ASSERT_TRUE(other.makeFixture(ProgramFolder(), path)) << other.name.toStdString();
        const QByteArray before = fileHash(path);
        ASSERT_NO_FATAL_FAILURE(loadNamed(*form, boxes, path));
        const std::string where = p.name.toStdString() + " given a project of " + other.name.toStdString();
        EXPECT_EQ(form->projectPath(), QString()) << where << ": adopted";
        EXPECT_TRUE(boxes.count() > 0 &&
                    boxes.boxes().front().text.contains(QStringLiteral("is not a project of this test")))
            << where << ": " << boxes.last().text.toStdString();
        EXPECT_EQ(fileHash(path), before) << where << ": the file was changed";
        EXPECT_FALSE(QFile::exists(projectLockPath(path))) << where << ": the lock was kept";
    }
}

TEST_P(ProjectRefusal, AProjectFileGoneOrReplacedWhileOpenIsSaidAndNeverWritten)
{
    const ProgramEntry &p = GetParam();
    for (const char *how : {"deleted", "replaced"}) {
        const QString path = dataFile(QStringLiteral("Open.mdb"));
        const QString other = dataFile(QStringLiteral("Other.mdb"));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), other));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
        const std::string where = p.name.toStdString() + " with its project file " + how;
        ASSERT_TRUE(QFile::remove(path));
        if (std::string(how) == "replaced") {
            ASSERT_TRUE(QFile::copy(other, path));
        }
        const QByteArray before = fileHash(path);
        boxes.clear();
        handClickShown(form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2")));
        QCoreApplication::processEvents();
        ASSERT_GT(boxes.count(), 0) << where << ": the save said nothing";
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(QStringLiteral("is no longer there (or was replaced)")) &&
                    text.endsWith(QStringLiteral("Nothing was saved.")) && text.startsWith(u'"'))
            << where << ": " << text.toStdString();
        EXPECT_EQ(fileHash(path), before) << where << ": written";
        EXPECT_EQ(QFile::exists(path), std::string(how) == "replaced") << where << ": a file was made";
        closeWithItsWindows(form);
        QFile::remove(path);
        QFile::remove(other);
    }
}

TEST_P(ProjectRefusal, ARefusedSaveIsOneSentenceNamingThePageAndTheCause)
{
    // The engine refusing the general data's write as a full disk or a read-only file would (a trigger stands in for
    // them; the superuser could write into a read-only file), and a folder the user may not change.
    const ProgramEntry &p = GetParam();
    const struct {
        const char *engine; // the engine's words; empty: the project's folder made read-only
        const char *cause;  // %1: the project file
        const char *folder;
    } cases[] = {
        {"database or disk is full", "the disk is full, so the project file \"%1\" cannot grow", "full"},
        {"attempt to write a readonly database", "the project file \"%1\" is read-only", "file"},
        {"", "the folder of the project file is read-only, so \"%1\" cannot be changed", "folder"},
    };
    for (const auto &c : cases) {
        const QString dir = QDir(m_data.path()).filePath(QString::fromLatin1(c.folder));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = QDir(dir).filePath(p.prefix + QStringLiteral("Refused.mdb"));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), path));
        const bool folderCase = *c.engine == 0;
        if (!folderCase) {
            Database db;
            ASSERT_TRUE(db.open(path));
            for (const char *when : {"UPDATE", "INSERT", "DELETE"})
                ASSERT_TRUE(
                    db.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON HEAD BEGIN SELECT RAISE(ABORT, "
                                           "'%2'); END")
                                .arg(QLatin1String(when), QLatin1String(c.engine))))
                    << db.lastError().toStdString();
        }
        MessageCapture boxes;
        std::unique_ptr<TestForm> form;
        ASSERT_NO_FATAL_FAILURE(openShown(p, path, form));
        if (folderCase) {
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            if (QFileInfo(dir).isWritable()) {
                QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                continue; // the superuser writes into a read-only folder
            }
        }
        boxes.clear();
        handClickShown(form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2")));
        QCoreApplication::processEvents();
        const std::string where = p.name.toStdString() + " " + c.cause;
        ASSERT_GT(boxes.count(), 0) << where << ": the save said nothing";
        const QString text = boxes.last().text;
        // The cause names the project file.
        EXPECT_TRUE(text.startsWith(u'"') && text.contains(QStringLiteral("\" could not be saved: ")) &&
                    text.endsWith(QStringLiteral(": %1. Nothing was saved.").arg(QString::fromLatin1(c.cause).arg(path))))
            << where << ": " << text.toStdString();
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        closeWithItsWindows(form);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProjectRefusal, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
