/*
 * Tests the search and copy of support folders on temporary directories that stand in for drives,
 * first through ensureSupportFolder directly, then through the activation of the laboratory
 * window, where the messages shown are captured and checked. Each test builds its own directories,
 * so none depends on what another left on disk. The last test alone reads the real mounted
 * volumes, and so checks only what holds on any machine.
 */
#include "launcher/labwindow.h"
#include "launcher/supportfolders.h"
#include "launcher/testfolder.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Three volumes: the first empty, the second and third each holding a "BrandList" (with different logos).
struct Volumes {
    QTemporaryDir empty, second, third;
    Volumes()
    {
        // The same file name with different bytes on two volumes lets a test tell which volume a
        // copy came from.
        TestProgramFolder::writeFile(second.filePath("BrandList/lab.png"), "second");
        TestProgramFolder::writeFile(second.filePath("BrandList/old/keep.txt"), "nested");
        TestProgramFolder::writeFile(third.filePath("BrandList/lab.png"), "third");
        TestProgramFolder::writeFile(third.filePath("sample/WATER_x.mdb"), "x");
    }
    // The root that does not exist sits before the two that hold folders, so the search has to
    // pass over it to reach them.
    QStringList roots() const { return {empty.path(), QStringLiteral("/no/such/volume"), second.path(), third.path()}; }
};

TEST(SupportFolders, MissingFolderIsCopiedWholeFromTheFirstVolumeThatHoldsIt)
{
    QTemporaryDir program;
    Volumes v;
    EXPECT_EQ(ensureSupportFolder(program.path(), "BrandList", v.roots()), CopyOutcome::Copied);
    EXPECT_EQ(TestProgramFolder::readFile(program.filePath("BrandList/lab.png")), QByteArray("second"));
    EXPECT_EQ(TestProgramFolder::readFile(program.filePath("BrandList/old/keep.txt")), QByteArray("nested"));
    // Present now: never copied again, even from another volume.
    EXPECT_EQ(ensureSupportFolder(program.path(), "BrandList", {v.third.path()}), CopyOutcome::Present);
    // Still "second": a repeated copy from the third volume would have left "third" here.
    EXPECT_EQ(TestProgramFolder::readFile(program.filePath("BrandList/lab.png")), QByteArray("second"));
}

TEST(SupportFolders, SampleIsFoundWithoutRegardToCaseAndNamedAsOpened)
{
    QTemporaryDir program;
    Volumes v;
    // The only match is "sample" on the third volume, yet the copy must be named "Sample", which
    // the next line checks.
    EXPECT_EQ(ensureSupportFolder(program.path(), "Sample", v.roots()), CopyOutcome::Copied);
    EXPECT_TRUE(QFileInfo(program.filePath("Sample/WATER_x.mdb")).isFile());
    EXPECT_EQ(ensureSupportFolder(program.path(), "TextEdition", v.roots()), CopyOutcome::NotFound);
    // With no drives given, the answer can be Present only if the lower-case folder itself is
    // accepted.
    QDir(program.path()).mkdir("textedition");
    EXPECT_EQ(ensureSupportFolder(program.path(), "TextEdition", {}), CopyOutcome::Present);
}

TEST(SupportFolders, ActivationCopiesMissingFoldersAndWarnsForThoseNoVolumeHolds)
{
    TestProgramFolder folder;
    // rmdir removes only empty folders, which is how the fixture creates them.
    QDir(folder.path()).rmdir("BrandList");
    QDir(folder.path()).rmdir("imagefirstshow");
    Volumes v;
    LabListWindow window;
    window.setDriveRoots(v.roots());
    MessageCapture boxes;
    // A missing picture folder brings a warning but does not stop activation.
    EXPECT_TRUE(window.activate());
    EXPECT_TRUE(QFileInfo(folder.path() + "BrandList/lab.png").isFile());
    // One box, not two: BrandList came from the second volume, while imagefirstshow is on none of
    // them.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Install ImageFirstShow Folder"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please insert the installation disk."));
    EXPECT_EQ(boxes.last().icon, Messages::Icon::Critical);
    EXPECT_EQ(window.labName(), QString());
    EXPECT_EQ(window.pathText(), QDir::cleanPath(folder.sample()));
    Database brands; // the brand list the test programs read now exists, with its table
    ASSERT_TRUE(brands.open(folder.path() + "BrandList.mdb"));
    EXPECT_TRUE(brands.hasTable("BrandList1"));
}

TEST(SupportFolders, NoSampleFolderAnywhereEndsTheLauncher)
{
    TestProgramFolder folder;
    QDir(folder.path()).rmdir("Sample");
    LabListWindow window;
    // An empty drive list leaves nowhere to copy Sample from, whatever is mounted on the machine
    // running the test.
    window.setDriveRoots({});
    // The spy counts only signals emitted after it is made, so it must stand before activate().
    QSignalSpy ended(&window, &LabListWindow::installationIncomplete);
    MessageCapture boxes;
    EXPECT_FALSE(window.activate());
    // The box for the missing folder comes first, then the one that says the program cannot be
    // used.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Install Sample Folder"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Error Install"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The program cannot be used because its installation is not complete: install it again."));
    EXPECT_EQ(ended.count(), 1);
}

TEST(SupportFolders, DriveRootsStartWithTheSystemRoot)
{
    const QStringList roots = driveRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.first(), QStringLiteral("/"));
    // Guards against the root being listed again when the system reports it among its volumes.
    EXPECT_EQ(roots.count(QStringLiteral("/")), 1);
}

} // namespace
} // namespace gv
