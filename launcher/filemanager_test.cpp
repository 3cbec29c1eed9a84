#include "launcher/filemanager.h"

#include "frame/project/brands.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectheader.h"
#include "launcher/byhand.h"
#include "launcher/folderlists.h"
#include "launcher/inputbox.h"
#include "launcher/testfolder.h"
#include "platform/messages.h"

#include <QDir>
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
