/*
 * Drives the panel against real files in temporary folders and checks what it lists, opens and
 * deletes. Each test names a folder or project, lets the panel list it, selects a row by its place
 * in the sorted list and calls the same methods the buttons are connected to. Message boxes are
 * taken by a capture, with the answer queued before the call that may ask. Disk state is checked
 * beside the list, since a refused delete must leave the file as well as the row.
 */
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/project/locktesting.h"
#include "platform/messages.h"
#include "platform/qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The ASSERT needs a function returning void, and its failure leaves only this helper: the calling
// test goes on without the file.
void touch(const QString &path, int bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

// The division is on integers, before the text is made, so the rest is cut off and not rounded:
// 1999999 / 1000 gives 1999.
TEST(FilePanel, SizeTextsAreWholeThousandsWithABlank)
{
    struct Case {
        qint64 bytes;
        const char *text;
    } cases[] = {{0, " 0 KB"}, {999, " 0 KB"}, {1000, " 1 KB"}, {65536, " 65 KB"}, {1999999, " 1999 KB"}};
    for (const auto &c : cases)
        EXPECT_EQ(gv::ProjectFilePanel::sizeText(c.bytes), QString::fromLatin1(c.text));
}

// The model is created when the panel is first shown; before that the view has none and the result
// is an empty string.
QString shownFolder(const gv::ProjectFilePanel &panel)
{
    const auto *model = static_cast<const QFileSystemModel *>(panel.folders()->model());
    return model ? model->filePath(panel.folders()->currentIndex()) : QString();
}

TEST(FilePanelStart, OpensAtTheOpenProjectElseTheSampleFolder)
{
    QTemporaryDir programDir, dataDir;
    // The program folder sits deep, so the folder list's names run past its width.
    const QString program = programDir.filePath(QStringLiteral("laboratory/instruments/soil/graventa/bin"));
    // Lower case on purpose: startFolder compares with "Sample" without regard to case and returns
    // the name as it stands on disk.
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/sample")));
    gv::setProgramFolder(program);
    touch(program + QStringLiteral("/sample/TRIAXIAL_S.mdb"), 10);
    touch(dataDir.filePath(QStringLiteral("TRIAXIAL_P.mdb")), 10);
    const struct {
        const char *what;
        QString openProject;
        QString folder;
    } cases[] = {
        {"the open project's folder", dataDir.filePath(QStringLiteral("TRIAXIAL_P.mdb")), dataDir.path()},
        {"no project: the program's sample folder", QString(), program + QStringLiteral("/sample")},
    };
    // Each case needs a new panel, as the browsers are set up once, at the first show. The open
    // project must be set before show(), which is when startFolder reads it.
    for (const auto &c : cases) {
        gv::ProjectFilePanel panel{QStringLiteral("TRIAXIAL*.mdb")};
        panel.setOpenProject(c.openProject);
        panel.resize(640, 320);
        panel.show();
        EXPECT_EQ(panel.folder(), c.folder) << c.what;
        EXPECT_EQ(shownFolder(panel), c.folder) << c.what;
        // Opening at a folder is a change of folder: its projects are listed.
        ASSERT_EQ(panel.list()->topLevelItemCount(), 1) << c.what;
        EXPECT_TRUE(panel.list()->topLevelItem(0)->text(0).startsWith(gv::withTrailingSlash(c.folder))) << c.what;
        // Every expanded name is whole: the column is as wide as its widest entry, and the list scrolls across.
        QTreeView *dirs = panel.folders();
        // Pixels left in the column after the shown folder's name; below 0 the name is cut.
        // visualRect moves with sideways scrolling, so the header's offset is added back to get
        // the start within the column. A column of 300 with start 120, icon 16 and text 100 leaves
        // 64.
        const auto room = [dirs] {
            const QModelIndex shown = dirs->currentIndex();
            const int start = dirs->visualRect(shown).left() + dirs->header()->offset();
            return dirs->columnWidth(0) - start - dirs->iconSize().width() -
                   dirs->fontMetrics().horizontalAdvance(shown.data().toString());
        };
        // The folders are read in the background: the column widens as they arrive.
        (void)QTest::qWaitFor([&] { return room() >= 0; }, 5000); // the check below says what the wait gave
        EXPECT_GE(room(), 0) << c.what;
        // Wider than the view, so the whole names above were reached by scrolling across and not
        // because they happened to fit.
        EXPECT_GT(dirs->columnWidth(0), dirs->viewport()->width()) << c.what;
    }
}

class FilePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gv::setProgramFolder(programDir.path());
        // 2000 bytes give the " 2 KB" checked later. The mixed case of the two matching names
        // tests both the filter and the sorting, and WATER_P1 must be left out.
        touch(dataDir.filePath(QStringLiteral("TRIAXIAL_B.mdb")), 2000);
        touch(dataDir.filePath(QStringLiteral("triaxial_a.MDB")), 10);
        touch(dataDir.filePath(QStringLiteral("WATER_P1.mdb")), 10);
        // The panel is not shown yet, so this only stores the folder and lists it, without a
        // folder model. A later show keeps the folder, because it counts as chosen.
        panel.setFolder(dataDir.path());
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < panel.list()->topLevelItemCount(); ++i)
            names << panel.list()->topLevelItem(i)->text(0);
        return names;
    }
    // Making a row current also selects it in a single-selection list. Listing again destroys the
    // items, so a test selects anew after a delete.
    void select(int row) { panel.list()->setCurrentItem(panel.list()->topLevelItem(row)); }

    // Declared before the panel, so the folders are removed after it is destroyed.
    QTemporaryDir programDir, dataDir;
    gv::ProjectFilePanel panel{QStringLiteral("TRIAXIAL*.mdb")};
    gv::MessageCapture boxes;
};

TEST_F(FilePanelTest, ListsOnlyTheTestsFilesWithFullPaths)
{
    const QString folder = gv::withTrailingSlash(dataDir.path());
    // Sorted without regard to case, triaxial_a is row 0 and TRIAXIAL_B row 1; the tests below
    // rely on these rows.
    EXPECT_EQ(listed(),
              (QStringList{folder + QStringLiteral("triaxial_a.MDB"), folder + QStringLiteral("TRIAXIAL_B.mdb")}));
    EXPECT_EQ(panel.list()->topLevelItem(1)->text(1), QStringLiteral(" 2 KB"));
}

// A list of patterns lists the files of each, and a name that only begins like them is left out.
TEST(FilePanelPatterns, ListsTheFilesOfEveryPatternOfTheList)
{
    QTemporaryDir dataDir;
    for (const char *name : {"COMPACTS_a.mdb", "compactm_b.MDB", "COMPACTION.mdb", "COMPACTS_c.pdf"})
        touch(dataDir.filePath(QString::fromLatin1(name)), 10);
    gv::ProjectFilePanel panel{QStringLiteral("COMPACTS*.mdb;COMPACTM*.mdb")};
    panel.setFolder(dataDir.path());
    QStringList names;
    for (int i = 0; i < panel.list()->topLevelItemCount(); ++i)
        names << QFileInfo(panel.list()->topLevelItem(i)->text(0)).fileName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("compactm_b.MDB"), QStringLiteral("COMPACTS_a.mdb")}));
    // Splitting gives four parts, two of them empty: those are dropped and the other two trimmed.
    EXPECT_EQ(gv::ProjectFilePanel::patterns(QStringLiteral(" A*.mdb ;; B*.mdb;")),
              (QStringList{QStringLiteral("A*.mdb"), QStringLiteral("B*.mdb")}));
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
    // The open project is refused before the question, so no answer is queued for this first
    // press.
    panel.setOpenProject(listed()[0]);
    select(0);
    panel.DeleteProjectFile();
    EXPECT_EQ(listed().size(), 2);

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
        // Yes is queued although no question is expected: if one were asked, the file would be
        // deleted and the test would fail.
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

// Another program inside the file (reading it, or writing under the engine's lock) without a lock of its own: Delete
// refuses at once and names why on every press, and the file stays.
TEST_F(FilePanelTest, DeleteRefusesAFileAnotherProgramHoldsOnEveryPress)
{
    // A real database is needed here, since the holder must open it and insert into HEAD; the
    // files made by touch hold only "x" bytes.
    const QString path = dataDir.filePath(QStringLiteral("TRIAXIAL_C.mdb"));
    {
        gv::Database db;
        ASSERT_TRUE(db.create(path) && db.exec(QStringLiteral("CREATE TABLE HEAD (project_name text(100))")));
    }
    // The file was created after SetUp listed the folder, so it is listed again.
    panel.setFolder(dataDir.path());
    panel.show();
    const int row = int(listed().indexOf(path));
    ASSERT_GE(row, 0) << listed().join(u' ').toStdString();
    // The constructor returns once the lock is taken or has failed. The lock is then held for 3000
    // ms, and both presses must fall within that time.
    gv::ExclusiveHolder other(path, QStringLiteral("INSERT INTO HEAD VALUES ('Theirs')"));
    ASSERT_TRUE(other.held());
    auto *del = panel.findChild<QPushButton *>(QStringLiteral("cmdDel"));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        select(row);
        // Emptied for each press, so the count of 1 below belongs to this press alone.
        boxes.clear();
        boxes.queue(gv::Messages::Answer::Yes);
        QTest::mouseClick(del, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(path));
        ASSERT_EQ(boxes.count(), 1); // told, never asked
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("in use by another program")) &&
                    boxes.last().text.contains(QStringLiteral("Nothing was deleted")))
            << boxes.last().text.toStdString();
    }
}

} // namespace
