#include "launcher/filemanager.h"

#include "frame/project/brands.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectheader.h"
#include "frame/project/projectlock.h"
#include "launcher/byhand.h"
#include "launcher/folderlists.h"
#include "launcher/inputbox.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "platform/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace gv {
namespace {

using Mode = ProjectFileManager::Mode;

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"WATER_site1.mdb", "TRIAXIAL_t1.mdb", "old.MDB"})
            ASSERT_EQ(createProjectDatabase(first.filePath(QString::fromLatin1(name)), HeadLayout::SoilHeadLayout),
                      QString());
        TestProgramFolder::writeFile(first.filePath("notes.txt"), "n");
    }
    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < panel.list()->topLevelItemCount(); ++i)
            out << QFileInfo(panel.list()->topLevelItem(i)->text(0)).fileName();
        return out;
    }
    QString in(const QTemporaryDir &dir, const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir first, second;
    ProjectFileManager panel;
    MessageCapture boxes;
    InputCapture input;
};

TEST_F(FileManagerTest, ModesEnableOneButtonWithItsHintAndTooltip)
{
    EXPECT_TRUE(panel.isHidden());
    struct Case {
        Mode mode;
        const char *enabled, *hint;
        const char16_t *tip;
    };
    const Case cases[] = {{Mode::Rename, "cmdRename", "Select the project file, then click Rename.",
                           u"เลือกไฟล์ที่ต้องการเปลี่ยนชื่อก่อน แล้วจึงคลิกปุ่ม Rename"},
                          {Mode::SaveAs, "cmdSaveAs", "Select the project file to copy.", u"เลือกไฟล์เดิมที่ต้องการบันทึกเป็น"},
                          {Mode::Delete, "cmdDel", "Select the project file, then click Delete.",
                           u"เลือกไฟล์ที่ต้องการลบก่อน แล้วจึงคลิกปุ่ม Delete"}};
    for (const Case &c : cases) {
        panel.showMode(c.mode);
        EXPECT_FALSE(panel.isHidden());
        for (const char *b : {"cmdRename", "cmdSaveAs", "cmdDel"})
            EXPECT_EQ(panel.button(b)->isEnabled(), QString::fromLatin1(b) == QString::fromLatin1(c.enabled));
        EXPECT_TRUE(panel.button("cmdClose")->isEnabled());
        EXPECT_EQ(panel.hint(), QString::fromLatin1(c.hint));
        panel.updateTooltip();
        EXPECT_EQ(panel.tooltip(), QString::fromUtf16(c.tip));
    }
    EXPECT_EQ(panel.list()->topLevelItemCount(), 0); // the list fills when a folder is chosen
}

TEST_F(FileManagerTest, ListsEveryDatabaseWithSizeAndModifiedTime)
{
    TestProgramFolder::writeFile(in(second, "WATER_small.mdb"), QByteArray(999, 'w'));
    TestProgramFolder::writeFile(in(second, "WATER_wide.mdb"), QByteArray(2500, 'w'));
    panel.showMode(Mode::Delete);
    panel.setFolder(first.path());
    EXPECT_EQ(listed(), QStringList({"old.MDB", "TRIAXIAL_t1.mdb", "WATER_site1.mdb"}));
    // The name shows, the full path goes with it.
    EXPECT_EQ(panel.list()->topLevelItem(2)->text(0), QStringLiteral("WATER_site1.mdb"));
    EXPECT_EQ(panel.list()->topLevelItem(2)->toolTip(0), in(first, "WATER_site1.mdb"));
    panel.setFolder(second.path());
    const QTreeWidgetItem *water = panel.list()->topLevelItem(0);
    EXPECT_EQ(water->text(1), QStringLiteral(" 0 KB"));
    EXPECT_EQ(panel.list()->topLevelItem(1)->text(1), QStringLiteral(" 2 KB"));
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(water->text(2)).hasMatch());
}

TEST_F(FileManagerTest, RenameKeepsThePrefixAndAsksFirst)
{
    panel.showMode(Mode::Rename);
    panel.renameFile();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select a project file in the list first."));
    panel.setFolder(first.path());
    panel.pickFile(in(first, "WATER_site1.mdb"));
    input.queue("site2");
    boxes.queue(Messages::Answer::No);
    panel.renameFile();
    EXPECT_EQ(input.requests().back().prompt, QStringLiteral("Type the new name of the project file."));
    EXPECT_TRUE(QFileInfo::exists(in(first, "WATER_site1.mdb")));
    input.queue("site2");
    boxes.queue(Messages::Answer::Yes);
    panel.renameFile();
    EXPECT_TRUE(QFileInfo::exists(in(first, "WATER_site2.mdb")));
    EXPECT_FALSE(QFileInfo::exists(in(first, "WATER_site1.mdb")));
    EXPECT_EQ(panel.pickedPath(), QString());
    EXPECT_TRUE(listed().contains("WATER_site2.mdb"));
    // No underscore: no prefix.
    panel.pickFile(in(first, "old.MDB"));
    input.queue("new");
    boxes.queue(Messages::Answer::Yes);
    panel.renameFile();
    EXPECT_TRUE(QFileInfo::exists(in(first, "new.mdb")));
    // An existing name is never replaced.
    panel.pickFile(in(first, "WATER_site2.mdb"));
    TestProgramFolder::writeFile(in(first, "WATER_taken.mdb"), "taken");
    panel.ListProjectFiles();
    input.queue("taken");
    boxes.queue(Messages::Answer::Yes);
    panel.renameFile();
    EXPECT_TRUE(QFileInfo::exists(in(first, "WATER_site2.mdb")));
    EXPECT_EQ(TestProgramFolder::readFile(in(first, "WATER_taken.mdb")), QByteArray("taken"));
}

TEST_F(FileManagerTest, SaveAsCopiesIntoTheChosenFolderAndAsksBeforeReplacing)
{
    panel.showMode(Mode::SaveAs);
    panel.setFolder(first.path());
    panel.pickFile(in(first, "TRIAXIAL_t1.mdb"));
    EXPECT_TRUE(panel.saveAsStep());
    panel.pickFile(in(first, "WATER_site1.mdb")); // ignored during the save-as step
    EXPECT_EQ(panel.pickedPath(), in(first, "TRIAXIAL_t1.mdb"));
    panel.saveAsFile(); // no destination folder chosen yet
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select the folder of the new project file first: "
                                                "open it in the folder list."));
    EXPECT_TRUE(input.requests().empty());
    panel.setFolder(second.path());
    EXPECT_EQ(panel.saveAsText(), second.path() + "/");
    TestProgramFolder::writeFile(in(second, "TRIAXIAL_t2.mdb"), "older");
    input.queue("t2");
    boxes.queue(Messages::Answer::No);
    panel.saveAsFile();
    EXPECT_EQ(TestProgramFolder::readFile(in(second, "TRIAXIAL_t2.mdb")), QByteArray("older"));
    input.queue("t2");
    boxes.queue(Messages::Answer::Yes);
    panel.saveAsFile();
    EXPECT_EQ(input.requests().back().title, QStringLiteral("Save As"));
    Database copy;
    ASSERT_TRUE(copy.open(in(second, "TRIAXIAL_t2.mdb")));
    EXPECT_TRUE(hasHeaderTable(copy));
    EXPECT_TRUE(QFileInfo::exists(in(first, "TRIAXIAL_t1.mdb")));
    EXPECT_FALSE(panel.saveAsStep());
    EXPECT_EQ(panel.pickedPath(), QString());
    EXPECT_EQ(panel.saveAsText(), QString());
}

TEST_F(FileManagerTest, DeleteOnlyWhatWasPickedInTheListAfterAsking)
{
    panel.showMode(Mode::Delete);
    panel.setFolder(first.path());
    panel.pickFile(in(first, "notes.txt")); // not in the list: nothing is picked
    panel.pickFile("/etc/passwd");
    EXPECT_EQ(panel.pickedPath(), QString());
    panel.deleteFile();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select a project file in the list first."));
    panel.pickFile(in(first, "WATER_site1.mdb"));
    boxes.queue(Messages::Answer::No);
    panel.deleteFile();
    EXPECT_TRUE(QFileInfo::exists(in(first, "WATER_site1.mdb")));
    boxes.queue(Messages::Answer::Yes);
    panel.deleteFile();
    EXPECT_FALSE(QFileInfo::exists(in(first, "WATER_site1.mdb")));
    EXPECT_EQ(listed(), QStringList({"old.MDB", "TRIAXIAL_t1.mdb"}));
    EXPECT_EQ(panel.pickedPath(), QString());
    panel.closePanel();
    EXPECT_TRUE(panel.isHidden());
}

TEST_F(FileManagerTest, AProjectOpenInATestProgramIsNeitherDeletedRenamedNorReplaced)
{
    const QString open = in(first, "TRIAXIAL_t1.mdb");
    const QByteArray before = TestProgramFolder::readFile(open);
    const QString openThere = TestProgramFolder::writeFile(in(second, "TRIAXIAL_t2.mdb"), "open in a program");
    ForeignLock holder(open), holderThere(openThere);
    struct Case {
        Mode mode;
        const char *says;
    };
    for (const Case &c : {Case{Mode::Delete, "cannot be deleted"}, Case{Mode::Rename, "cannot be renamed"}}) {
        SCOPED_TRACE(c.says);
        panel.showMode(c.mode);
        panel.setFolder(first.path());
        panel.pickFile(open);
        boxes.clear();
        c.mode == Mode::Delete ? panel.deleteFile() : panel.renameFile();
        ASSERT_EQ(boxes.count(), 1); // told before anything is asked
        EXPECT_TRUE(boxes.last().text.contains(open) && boxes.last().text.contains(QString::fromLatin1(c.says)))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(input.requests().empty());
        EXPECT_EQ(TestProgramFolder::readFile(open), before);
    }
    // Save As onto a project open in a program: refused, that project is kept.
    panel.closePanel();
    panel.showMode(Mode::SaveAs);
    panel.setFolder(first.path());
    panel.pickFile(open);
    panel.setFolder(second.path());
    input.queue("t2");
    boxes.queue(Messages::Answer::Yes);
    boxes.clear();
    panel.saveAsFile();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(openThere) &&
                boxes.last().text.contains(QStringLiteral("cannot be replaced")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(TestProgramFolder::readFile(openThere), QByteArray("open in a program"));
}

// A save killed mid-way, as a crash leaves it: a child process begins a transaction, writes a new header and new
// readings (more than the engine's page cache holds, so pages reach the file) and is killed, its journal left beside
// the file.
void killMidSave(const QString &path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Database db;
        if (db.open(path) && db.exec("PRAGMA cache_size = 2") && db.transaction() &&
            db.exec("UPDATE HEAD SET project_name = ?", {"New header"}) &&
            db.exec("UPDATE Readings SET reading = ?", {QString(200, u'n')}))
            std::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::optional<Database::Contents> contentsOf(const QString &path)
{
    Database db;
    return db.open(path, Database::Access::ReadOnly) ? db.contents() : std::nullopt;
}

// The tables of `file` that differ from `expected` (a table missing from the file counts).
QStringList differingTables(const QString &file, const Database::Contents &expected)
{
    const auto held = contentsOf(file);
    if (!held)
        return {QStringLiteral("(unreadable)")};
    QStringList out;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (held->value(it.key()) != *it)
            out << (it.key().isEmpty() ? QStringLiteral("(schema)") : it.key());
    return out;
}

// Save As and Rename of a project whose save was killed mid-way, by the panel's own buttons: the copy and the
// renamed file are the project as its journal restores it, table by table, and no journal is left behind.
TEST(FileManagerWhole, SaveAsAndRenameCarryAProjectKilledMidSaveWhole)
{
    TestProgramFolder folder;
    ASSERT_TRUE(QDir(folder.sample()).mkdir("copies"));
    const QString project = folder.sample() + "/TRIAXIAL_site.mdb";
    MessageCapture boxes;
    InputCapture input;
    ProjectFileManager panel;
    panel.resize(900, 460);
    struct Case {
        Mode mode;
        const char *button, *answer, *made;
    };
    for (const Case &c : {Case{Mode::SaveAs, "cmdSaveAs", "copy", "/copies/TRIAXIAL_copy.mdb"},
                          Case{Mode::Rename, "cmdRename", "renamed", "/TRIAXIAL_renamed.mdb"}}) {
        SCOPED_TRACE(c.button);
        // The old version: a header and 400 readings, saved whole.
        QFile::remove(project);
        ASSERT_EQ(createProjectDatabase(project, HeadLayout::SoilHeadLayout), QString());
        {
            Database db;
            ASSERT_TRUE(db.open(project));
            HeaderBoxes old;
            old.project = QStringLiteral("Old header");
            ASSERT_TRUE(insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes(old)));
            ASSERT_TRUE(db.exec("CREATE TABLE Readings (no TEXT, reading TEXT)"));
            QList<QStringList> rows;
            for (int i = 0; i < 400; ++i)
                rows << QStringList{QString::number(i), QString(200, u'o')};
            ASSERT_TRUE(db.inTransaction([&] { return db.execBatch("INSERT INTO Readings VALUES (?, ?)", rows); }));
        }
        const auto old = contentsOf(project);
        ASSERT_TRUE(old);
        ASSERT_EQ(old->value("Readings").size(), 400);
        ASSERT_NO_FATAL_FAILURE(killMidSave(project));
        // The fixture shows the fault: the file alone, without its journal, is neither version.
        ASSERT_TRUE(QFileInfo::exists(project + "-journal"));
        QTemporaryDir alone;
        ASSERT_TRUE(QFile::copy(project, alone.filePath("alone.mdb")));
        ASSERT_NE(differingTables(alone.filePath("alone.mdb"), *old), QStringList());

        panel.showMode(c.mode);
        panel.setFolder(folder.sample());
        ASSERT_TRUE(byhand::clickRow(panel.list(), "TRIAXIAL_site.mdb"));
        if (c.mode == Mode::SaveAs) {
            ASSERT_TRUE(byhand::clickEntry(panel.folders(), "copies", true));
        }
        boxes.clear();
        input.queue(QString::fromLatin1(c.answer));
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel.button(c.button));
        EXPECT_EQ(boxes.count(), c.mode == Mode::Rename ? 1 : 0) << boxes.last().text.toStdString();
        const QString made = folder.sample() + QString::fromLatin1(c.made);
        EXPECT_EQ(differingTables(made, *old), QStringList());
        EXPECT_FALSE(QFileInfo::exists(made + "-journal"));
        EXPECT_FALSE(QFileInfo::exists(project + "-journal")); // never orphaned beside the old name
        EXPECT_EQ(QFileInfo::exists(project), c.mode == Mode::SaveAs);
        if (c.mode == Mode::SaveAs) {
            EXPECT_EQ(input.requests().back().prompt, QStringLiteral("Type the name of the new project file."));
        }
        panel.closePanel();
    }
}

// Rename of a project that is a symbolic link, by the panel's own buttons: the link takes the new name and still
// points where it did; the file it points to is neither copied, moved nor changed.
TEST(FileManagerWhole, RenamingALinkRenamesTheLinkItself)
{
    QTemporaryDir links, elsewhere;
    const QString far = elsewhere.filePath("TRIAXIAL_far.mdb"), near = links.filePath("TRIAXIAL_near.mdb");
    for (const QString &real : {far, near})
        ASSERT_EQ(createProjectDatabase(real, HeadLayout::SoilHeadLayout), QString());
    MessageCapture boxes;
    InputCapture input;
    ProjectFileManager panel;
    panel.resize(900, 460);
    struct Case {
        const char *link, *pointsAt, *answer;
        QString real;
    };
    // A link to another folder by its full path, and one to a file beside it by its bare name.
    for (const Case &c : {Case{"TRIAXIAL_toFar.mdb", "", "farLink", far},
                          Case{"TRIAXIAL_toNear.mdb", "TRIAXIAL_near.mdb", "nearLink", near}}) {
        SCOPED_TRACE(c.link);
        const QString link = links.filePath(QString::fromLatin1(c.link));
        const QByteArray pointsAt = *c.pointsAt ? QByteArray(c.pointsAt) : QFile::encodeName(c.real);
        ASSERT_EQ(::symlink(pointsAt.constData(), QFile::encodeName(link).constData()), 0);
        const QByteArray realBytes = TestProgramFolder::readFile(c.real);
        const FileState realBefore = fileStateOf(c.real);
        const QStringList linksBefore =
            QDir(links.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const QStringList elsewhereBefore = QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden);

        panel.showMode(Mode::Rename);
        panel.setFolder(links.path());
        ASSERT_TRUE(byhand::clickRow(panel.list(), QString::fromLatin1(c.link)));
        boxes.clear();
        input.queue(QString::fromLatin1(c.answer));
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel.button("cmdRename"));
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString(); // the question alone

        const QString renamed = links.filePath(QStringLiteral("TRIAXIAL_%1.mdb").arg(QString::fromLatin1(c.answer)));
        EXPECT_FALSE(QFileInfo(link).isSymLink() || QFileInfo::exists(link));
        ASSERT_TRUE(QFileInfo(renamed).isSymLink());
        char held[4096] = {};
        const ssize_t n = ::readlink(QFile::encodeName(renamed).constData(), held, sizeof held - 1);
        EXPECT_EQ(QByteArray(held, n < 0 ? 0 : int(n)), pointsAt);
        // The file pointed to is the same file, unchanged; no copy was made beside it or beside the link.
        const FileState realAfter = fileStateOf(c.real);
        EXPECT_EQ(realAfter.inode, realBefore.inode);
        EXPECT_EQ(realAfter.modified, realBefore.modified);
        EXPECT_EQ(TestProgramFolder::readFile(c.real), realBytes);
        QStringList expected = linksBefore;
        expected.replaceInStrings(QString::fromLatin1(c.link), QFileInfo(renamed).fileName());
        expected.sort();
        QStringList linksAfter =
            QDir(links.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        linksAfter.sort();
        EXPECT_EQ(linksAfter.join(", ").toStdString(), expected.join(", ").toStdString());
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden), elsewhereBefore);
        EXPECT_TRUE(byhand::clickRow(panel.list(), QFileInfo(renamed).fileName()));
        panel.closePanel();
    }
}

// The hidden files a creation or a copy writes before it takes its name, as a process killed mid-way leaves them.
QStringList leftCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".gv*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Rename, Save As and the creation of File killed with SIGKILL at moments spread over the time they take: the next
// start of the launcher, or the next listing of the folder, leaves the project files and nothing else, a lock its
// holder left when it ended included. Files that a running process may still be writing, or holds, stay.
TEST(FileManagerWhole, WhatAKilledCopyLeftGoesAtTheNextListing)
{
    TestProgramFolder folder;
    const QString sample = folder.sample(), copies = folder.sample() + "/copies";
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString project = sample + "/TRIAXIAL_site.mdb";
    ASSERT_EQ(createProjectDatabase(project, HeadLayout::SoilHeadLayout), QString());
    {
        Database db;
        ASSERT_TRUE(db.open(project));
        ASSERT_TRUE(db.exec("CREATE TABLE Readings (no TEXT, reading TEXT)"));
        QList<QStringList> rows;
        for (int i = 0; i < 4000; ++i)
            rows << QStringList{QString::number(i), QString(200, u'r')};
        ASSERT_TRUE(db.inTransaction([&] { return db.execBatch("INSERT INTO Readings VALUES (?, ?)", rows); }));
    }
    const QString copy = copies + "/TRIAXIAL_copy.mdb";
    ASSERT_EQ(copyProjectWhole(project, copy, false), QString());
    // The time one copy takes, from which the moments of the kills are spread.
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(copyProjectWhole(project, copy, true), QString());
    const qint64 copySpan = timer.nsecsElapsed() / 1000;
    timer.start();
    ASSERT_EQ(createProjectDatabase(sample + "/TRIAXIAL_timed.mdb", HeadLayout::SoilHeadLayout), QString());
    const qint64 createSpan = timer.nsecsElapsed() / 1000;
    ASSERT_TRUE(QFile::remove(sample + "/TRIAXIAL_timed.mdb"));

    enum class Route { Rename, SaveAs, File };
    struct Case {
        Route route;
        const char *name;
        QString folder;
        QStringList kept;
        const char *kind; // what the hidden files of a write of this route end in
    };
    for (const Case &c : {Case{Route::Rename, "Rename", sample, {"TRIAXIAL_site.mdb"}, "copying"},
                          Case{Route::SaveAs, "Save As", copies, {"TRIAXIAL_copy.mdb"}, "copying"},
                          Case{Route::File, "File", sample, {"TRIAXIAL_site.mdb"}, "creating"}}) {
        SCOPED_TRACE(c.name);
        const qint64 span = c.route == Route::File ? createSpan : copySpan;
        constexpr int kKills = 16;
        for (int i = 0; i < kKills; ++i) {
            const QString renamed = sample + QStringLiteral("/TRIAXIAL_run%1.mdb").arg(i);
            const pid_t child = ::fork();
            if (child == 0) {
                QString error;
                if (c.route == Route::Rename)
                    error = renameProjectWhole(project, renamed);
                else if (c.route == Route::SaveAs)
                    error = copyProjectWhole(project, copy, true);
                else
                    error = createProjectDatabase(renamed, HeadLayout::SoilHeadLayout);
                ::_exit(error.isEmpty() ? 0 : 1);
            }
            ASSERT_GT(child, 0);
            ::usleep(useconds_t(span * 3 / 2 * i / kKills));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A rename that got through is undone, so the next one starts from the same folder.
            if (!QFileInfo::exists(project)) {
                ASSERT_TRUE(QFile::rename(renamed, project));
            }
            QFile::remove(renamed);
        }
        // What a kill landing while a copy was being written leaves, whether or not one of the kills above landed
        // so on a busy machine: the files of a process that has ended.
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        ASSERT_GT(ended, 0);
        int endedStatus = 0;
        ASSERT_EQ(::waitpid(ended, &endedStatus, 0), ended);
        const QString left = QStringLiteral(".gv-%1-dead.%2").arg(ended).arg(c.kind);
        TestProgramFolder::writeFile(c.folder + "/" + left, "half written");
        TestProgramFolder::writeFile(c.folder + "/" + left + "-journal", "half written");
        // A creation as earlier versions named it.
        TestProgramFolder::writeFile(c.folder + QStringLiteral("/.gv%1-dead.creating").arg(ended), "half written");
        ASSERT_FALSE(leftCopies(c.folder).isEmpty());
        // A write of this running process, as another launcher writing now has it.
        const QString running = QStringLiteral(".gv-%1-5eed.%2").arg(::getpid()).arg(c.kind);
        TestProgramFolder::writeFile(c.folder + "/" + running, "being written");
        TestProgramFolder::writeFile(c.folder + "/" + running + "-journal", "being written");

        // A project's lock left by a process that ended holding it (a program, or the launcher's Save, killed), and
        // one of a project this running process holds open.
        const QString keptProject = c.folder + "/" + c.kept.first(), open = c.folder + "/TRIAXIAL_open.mdb";
        const pid_t holder = ::fork();
        if (holder == 0) {
            ProjectLock lock;
            ::_exit(lock.acquire(keptProject) == ProjectLock::Result::Locked ? 0 : 1);
        }
        ASSERT_GT(holder, 0);
        int holderStatus = 0;
        ASSERT_EQ(::waitpid(holder, &holderStatus, 0), holder);
        ASSERT_TRUE(WIFEXITED(holderStatus) && WEXITSTATUS(holderStatus) == 0);
        ASSERT_TRUE(QFileInfo::exists(projectLockPath(keptProject)));
        ASSERT_EQ(createProjectDatabase(open, HeadLayout::SoilHeadLayout), QString());
        ProjectLock openLock;
        ASSERT_EQ(openLock.acquire(open), ProjectLock::Result::Locked);

        MessageCapture boxes;
        if (c.route != Route::SaveAs) {
            // The next start of the launcher lists the sample projects.
            LabListWindow window;
            ASSERT_TRUE(window.activate());
        } else {
            ProjectFileManager panel;
            panel.resize(900, 460);
            panel.showMode(Mode::SaveAs, sample);
            ASSERT_TRUE(byhand::clickEntry(panel.folders(), "copies", true));
            ASSERT_EQ(panel.folders()->path(), copies);
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        QStringList held = QDir(c.folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QStringList expected = c.kept;
        expected << running << running + "-journal"
                 << "TRIAXIAL_open.mdb"
                 << "TRIAXIAL_open.mdb.lock";
        held.sort();
        expected.sort();
        EXPECT_EQ(held.join(", ").toStdString(), expected.join(", ").toStdString());
        QFile::remove(c.folder + "/" + running);
        QFile::remove(c.folder + "/" + running + "-journal");
        openLock.release();
        QFile::remove(open);
    }
}

// A file that is no project is refused in a sentence that names it and holds none of the engine's words.
TEST(FileManagerWhole, SaveAsRefusesAFileThatIsNoProjectInASentence)
{
    TestProgramFolder folder;
    MessageCapture boxes;
    InputCapture input;
    ProjectFileManager panel;
    panel.resize(900, 460);
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *says;
    };
    for (const Case &c : {Case{"WATER_empty.mdb", "", "is empty: it holds no project."},
                          Case{"WATER_text.mdb", "not a database at all, only text", "is not a project database"}}) {
        SCOPED_TRACE(c.name);
        const QString path = TestProgramFolder::writeFile(folder.sample() + "/" + c.name, c.bytes);
        panel.showMode(Mode::SaveAs);
        panel.setFolder(folder.sample());
        ASSERT_TRUE(byhand::clickRow(panel.list(), QString::fromLatin1(c.name)));
        panel.setFolder(folder.path());
        boxes.clear();
        input.queue("copy");
        byhand::press(panel.button("cmdSaveAs"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(path) && boxes.last().text.contains(QString::fromLatin1(c.says)))
            << boxes.last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.path() + "WATER_copy.mdb"));
        panel.closePanel();
    }
}

TEST(FileManagerStart, TheFolderListOpensAtTheSampleFolderWithItsFilesListed)
{
    TestProgramFolder folder;
    ASSERT_TRUE(QDir(folder.sample()).mkdir(QStringLiteral("2027")));
    TestProgramFolder::writeFile(folder.sample() + QStringLiteral("/WATER_a.mdb"), "w");
    ProjectFileManager panel;
    panel.showMode(ProjectFileManager::Mode::SaveAs);
    EXPECT_EQ(panel.folders()->path(), folder.sample());
    QStringList entries;
    for (int i = 0; i < panel.folders()->count(); ++i)
        entries << panel.folders()->item(i)->text();
    EXPECT_EQ(entries, QStringList({"..", "2027"}));
    ASSERT_EQ(panel.list()->topLevelItemCount(), 1);
    EXPECT_EQ(panel.list()->topLevelItem(0)->text(0), QStringLiteral("WATER_a.mdb"));
    EXPECT_EQ(panel.saveAsText(), QString());

    // The next menu entry keeps the folder the user went to.
    panel.folders()->openEntry(QStringLiteral("2027"));
    panel.showMode(ProjectFileManager::Mode::Rename);
    EXPECT_EQ(panel.folders()->path(), folder.sample() + QStringLiteral("/2027"));
}

// The brand list beside the programs is no project: the panel never lists it to rename, copy or delete.
TEST(FileManagerStart, TheBrandListIsNotOffered)
{
    TestProgramFolder folder;
    ASSERT_EQ(ensureBrandDatabase(folder.path()), QString());
    TestProgramFolder::writeFile(folder.path() + QStringLiteral("WATER_top.mdb"), "w");
    MessageCapture boxes;
    ProjectFileManager panel;
    panel.resize(760, 420);
    panel.showMode(ProjectFileManager::Mode::Delete);
    ASSERT_TRUE(byhand::clickEntry(panel.folders(), QStringLiteral(".."), true));
    ASSERT_EQ(panel.folders()->path(), QDir::cleanPath(folder.path()));
    QStringList listed;
    for (int i = 0; i < panel.list()->topLevelItemCount(); ++i)
        listed << panel.list()->topLevelItem(i)->text(0);
    EXPECT_EQ(listed, QStringList{QStringLiteral("WATER_top.mdb")});
    EXPECT_EQ(boxes.count(), 0);
}

TEST(FileManagerPrefix, UpToTheFirstUnderscore)
{
    EXPECT_EQ(ProjectFileManager::prefixOf("WATER_site1.mdb"), QStringLiteral("WATER_"));
    EXPECT_EQ(ProjectFileManager::prefixOf("COMPACTS_a_b.mdb"), QStringLiteral("COMPACTS_"));
    EXPECT_EQ(ProjectFileManager::prefixOf("old.mdb"), QString());
}

} // namespace
} // namespace gv
