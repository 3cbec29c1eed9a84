/*
 * Checks a project file panel against real files in temporary folders: what it lists, how it words
 * sizes, and what opening and deleting the selected row do. The fixture fills a data folder,
 * points the panel at it and captures message boxes, so a test selects a row, queues the answer to
 * a question where one is needed, and calls the panel's method directly. Results are read back
 * from the list, the captured boxes and the disk. The program folder is process-wide state, set
 * anew for each fixture test.
 */
#include "frame/connections.h"
#include "frame/filepanel.h"
#include "frame/locktesting.h"
#include "platform/messages.h"
#include "platform/qtprint.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE needs it; a failed open ends only this helper, not the test
// calling it. The file is flushed and closed as `f` goes out of scope.
void touch(const QString &path, int bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

TEST(FilePanel, SizeTextsAreWholeThousandsWithABlank)
{
    struct Case {
        qint64 bytes;
        // The division by 1000 drops the remainder: 999 gives 0, and 1999999 gives 1999 rather
        // than 2000.
        const char *text;
    } cases[] = {{0, " 0 KB"}, {999, " 0 KB"}, {1000, " 1 KB"}, {65536, " 65 KB"}, {1999999, " 1999 KB"}};
    for (const auto &c : cases)
        EXPECT_EQ(gv::ProjectFilePanel::sizeText(c.bytes), QString::fromLatin1(c.text));
}

class FilePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keeps the recent-project record that opening writes inside a temporary folder.
        gv::setProgramFolder(programDir.path());
        touch(dataDir.filePath(QStringLiteral("TRIAXIAL_B.mdb")), 2000);
        // The lower-case name and upper-case extension show that the filter ignores case.
        touch(dataDir.filePath(QStringLiteral("triaxial_a.MDB")), 10);
        touch(dataDir.filePath(QStringLiteral("WATER_P1.mdb")), 10);
        panel.setFolder(dataDir.path());
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < panel.list()->topLevelItemCount(); ++i)
            names << panel.list()->topLevelItem(i)->text(0);
        return names;
    }
    void select(int row) { panel.list()->setCurrentItem(panel.list()->topLevelItem(row)); }

    // Declared before the panel, so the folders outlive it: members are destroyed in reverse
    // order.
    QTemporaryDir programDir, dataDir;
    gv::ProjectFilePanel panel{QStringLiteral("TRIAXIAL*.mdb")};
    gv::MessageCapture boxes;
};

TEST_F(FilePanelTest, ListsOnlyTheTestsFilesWithFullPaths)
{
    const QString folder = gv::withTrailingSlash(dataDir.path());
    // Row 0 is "a" and row 1 is "B", an order that ignores case; a plain character sort would put
    // the capital T first. The other tests rely on these rows.
    EXPECT_EQ(listed(), (QStringList{folder + QStringLiteral("triaxial_a.MDB"), folder + QStringLiteral("TRIAXIAL_B.mdb")}));
    EXPECT_EQ(panel.list()->topLevelItem(1)->text(1), QStringLiteral(" 2 KB"));
}

TEST_F(FilePanelTest, NothingSelectedAsksForASelection)
{
    panel.OpenProjectFile();
    panel.DeleteProjectFile();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Please select database file before."));
    EXPECT_FALSE(QFile::exists(gv::recentProjectFile(gv::ProgramFolder())));
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(FilePanelTest, OpenWritesTheRecentProjectAndSignals)
{
    QString opened;
    QObject::connect(&panel, &gv::ProjectFilePanel::projectOpened, [&](const QString &p) { opened = p; });
    select(1);
    panel.OpenProjectFile();
    EXPECT_EQ(opened, listed()[1]);
    EXPECT_EQ(gv::readRecentProject(gv::ProgramFolder()).path, listed()[1]);
}

TEST_F(FilePanelTest, DeleteAsksAndNeverTakesTheOpenProject)
{
    panel.setOpenProject(listed()[0]);
    select(0);
    panel.DeleteProjectFile();
    EXPECT_EQ(listed().size(), 2);

    // The row that is not open is deletable, so here the answer alone decides.
    select(1);
    boxes.queue(gv::Messages::Answer::No);
    panel.DeleteProjectFile();
    EXPECT_EQ(listed().size(), 2);

    select(1);
    boxes.queue(gv::Messages::Answer::Yes);
    panel.DeleteProjectFile();
    EXPECT_EQ(listed().size(), 1);
    EXPECT_TRUE(QFile::exists(dataDir.filePath(QStringLiteral("triaxial_a.MDB"))));
    EXPECT_FALSE(QFile::exists(dataDir.filePath(QStringLiteral("TRIAXIAL_B.mdb"))));
}

TEST_F(FilePanelTest, DeleteRefusesAProjectOpenInAnotherProgram)
{
    const QString path = dataDir.filePath(QStringLiteral("TRIAXIAL_B.mdb"));
    {
        gv::ForeignLock other(path);
        select(1);
        // With a Yes waiting, a question asked by mistake would let the deletion go ahead and show
        // up here.
        boxes.queue(gv::Messages::Answer::Yes);
        panel.DeleteProjectFile();
        EXPECT_TRUE(QFile::exists(path));
        ASSERT_EQ(boxes.count(), 1); // told, never asked
        EXPECT_TRUE(boxes.last().text.contains(path) && boxes.last().text.contains(QStringLiteral("cannot be deleted")))
            << boxes.last().text.toStdString();
    }
    // Once the program has ended, the project can be deleted, and its lock goes with it.
    select(1);
    boxes.queue(gv::Messages::Answer::Yes);
    panel.DeleteProjectFile();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(gv::projectLockPath(path)));
}

} // namespace
