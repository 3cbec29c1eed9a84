#include "launcher/filemanager.h"

#include "frame/project/brands.h"
#include "frame/project/locktesting.h"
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

namespace gv {
namespace {

using Mode = ProjectFileManager::Mode;

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestProgramFolder::writeFile(first.filePath("WATER_site1.mdb"), QByteArray(999, 'w'));
        TestProgramFolder::writeFile(first.filePath("TRIAXIAL_t1.mdb"), QByteArray(2500, 't'));
        TestProgramFolder::writeFile(first.filePath("old.MDB"), "o");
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
    const Case cases[] = {{Mode::Rename, "cmdRename", "Select database name before then click Rename botton",
                           u"เลือกไฟล์ที่ต้องการเปลี่ยนชื่อก่อน แล้วจึงคลิกปุ่ม Rename"},
                          {Mode::SaveAs, "cmdSaveAs", "Select exist database file name", u"เลือกไฟล์เดิมที่ต้องการบันทึกเป็น"},
                          {Mode::Delete, "cmdDel", "Select database name before then click Delete botton",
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
    panel.showMode(Mode::Delete);
    panel.setFolder(first.path());
    EXPECT_EQ(listed(), QStringList({"old.MDB", "TRIAXIAL_t1.mdb", "WATER_site1.mdb"}));
    const QTreeWidgetItem *water = panel.list()->topLevelItem(2);
    EXPECT_EQ(water->text(0), in(first, "WATER_site1.mdb"));
    EXPECT_EQ(water->text(1), QStringLiteral(" 0 KB"));
    EXPECT_EQ(panel.list()->topLevelItem(1)->text(1), QStringLiteral(" 2 KB"));
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(water->text(2)).hasMatch());
}

TEST_F(FileManagerTest, RenameKeepsThePrefixAndAsksFirst)
{
    panel.showMode(Mode::Rename);
    panel.renameFile();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select database file before."));
    panel.setFolder(first.path());
    panel.pickFile(in(first, "WATER_site1.mdb"));
    input.queue("site2");
    boxes.queue(Messages::Answer::No);
    panel.renameFile();
    EXPECT_EQ(input.requests().back().prompt, QStringLiteral("Input Rename file"));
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
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select the folder of the new database file before: "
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
    EXPECT_EQ(TestProgramFolder::readFile(in(second, "TRIAXIAL_t2.mdb")), QByteArray(2500, 't'));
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
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select database file before."));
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
        EXPECT_EQ(TestProgramFolder::readFile(open), QByteArray(2500, 't'));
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
    EXPECT_EQ(panel.list()->topLevelItem(0)->text(0), folder.sample() + QStringLiteral("/WATER_a.mdb"));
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
        listed << QFileInfo(panel.list()->topLevelItem(i)->text(0)).fileName();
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
