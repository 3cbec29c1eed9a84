#include "launcher/mainwindow.h"

#include "launcher/brandeditor.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/filemanager.h"
#include "launcher/folderlists.h"
#include "launcher/inputbox.h"
#include "launcher/labwindow.h"
#include "launcher/splash.h"
#include "launcher/testfolder.h"
#include "frame/project/projectheader.h"
#include "platform/desktopboxtesting.h"
#include "platform/messages.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QAction *action(const QMenu *menu, const char *name)
{
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

TEST(MainWindow, TitleMenusAndTheLaboratoryWindowReady)
{
    TestProgramFolder folder;
    MessageCapture boxes;
    MainWindow window;
    QSignalSpy ready(&window, &MainWindow::labReady);
    window.show();
    window.showLabWindow();
    // The maximised child adds its caption, as the frame window always showed it.
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Graventa V 1.0.0")))
        << window.windowTitle().toStdString();
    EXPECT_EQ(captions(window.fileMenu()), QStringList({"&New Project", "-", "&Rename Project", "Save Project &As",
                                                        "&Delete Project", "-", "Brand List", "-", "E&xit"}));
    EXPECT_EQ(captions(window.helpMenu()), QStringList({"Instruction Online", "Contact Us", "-", "About Graventa"}));
    ASSERT_TRUE(ready.count() >= 1 || ready.wait(2000));
    EXPECT_TRUE(window.area()->activeSubWindow()->isMaximized());
    EXPECT_EQ(window.labWindow()->labName(), QString());
    EXPECT_EQ(boxes.count(), 0);
}

// General data typed for a new project and not saved: closing the launcher, by its window or by "Exit", asks first.
// Cancel keeps the launcher open; Yes writes the header row and closes.
TEST(MainWindow, ClosingWithUnsavedGeneralDataAsksToSaveIt)
{
    TestProgramFolder folder;
    MessageCapture boxes;
    MainWindow window;
    window.show();
    window.showLabWindow();
    QCoreApplication::processEvents();
    LabListWindow *lab = window.labWindow();
    lab->nodeClick("soil");
    lab->nodeClick("tx");
    QTest::keyClicks(lab->box("txtProject"), "Dam");
    {
        InputCapture input;
        input.queue("C1");
        lab->createProject();
    }
    const QString path = folder.sample() + "/TRIAXIAL_C1.mdb";
    ASSERT_TRUE(QFileInfo::exists(path));
    boxes.clear();

    boxes.queue(Messages::Answer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    boxes.queue(Messages::Answer::Cancel);
    action(window.fileMenu(), "mnExit")->trigger();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Save the changes to TRIAXIAL_C1.mdb?"));
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("Save the changes to TRIAXIAL_C1.mdb?"));
    EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNoCancel);

    boxes.queue(Messages::Answer::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes.count(), 3);
    Database db;
    ASSERT_TRUE(db.open(path));
    const auto header = readHeader(db);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->value("project_name"), QStringLiteral("Dam"));
}

// The launcher on screen, worked by hand through its menus, tree, lists and buttons.
class MainWindowByHand : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1280, 960);
        window.show();
        window.showLabWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000));
        byhand::settle();
    }
    void clickNode(const char *key) { byhand::clickNode(lab->tree(), lab->node(QString::fromLatin1(key))); }
    bool choose(const char *entry) { return byhand::chooseMenu(window.menuBar(), window.fileMenu(), entry); }
    void type(const char *box, const QString &text) { byhand::type(lab->box(QString::fromLatin1(box)), text); }
    void press(const char *name) { byhand::press(lab->button(QString::fromLatin1(name))); }
    void pressFile(const QString &name)
    {
        InputCapture input;
        input.queue(name);
        byhand::press(lab->findChild<QPushButton *>("cmdFile"));
    }

    TestProgramFolder folder;
    MessageCapture boxes;
    MainWindow window;
    LabListWindow *lab = window.labWindow();
};

// Opening and closing the brand list leaves the chosen test, the typed data and the new project as they were:
// "Save" then writes the header row.
TEST_F(MainWindowByHand, TheBrandListLeavesTheTestTheDataAndTheNewProjectAsTheyWere)
{
    clickNode("ab");
    type("txtProject", "Bricks");
    pressFile("B");
    const QString path = folder.sample() + "/ABSORP_B.mdb";
    ASSERT_EQ(lab->pathText(), path);
    ASSERT_TRUE(choose("mnBrand"));
    ASSERT_NE(window.brandWindow(), nullptr);
    EXPECT_EQ(window.area()->activeSubWindow()->widget(), window.brandWindow());
    byhand::press(window.brandWindow()->button("cmdClose"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.brandWindow(), nullptr);
    EXPECT_EQ(window.area()->activeSubWindow()->widget(), lab);
    EXPECT_EQ(lab->labName(), testByKey("ab")->thaiName);
    EXPECT_EQ(lab->box("txtProject")->text(), QStringLiteral("Bricks"));
    EXPECT_EQ(lab->pathText(), path);
    EXPECT_TRUE(lab->button("cmdSave")->isEnabled());
    press("cmdSave");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    Database db;
    ASSERT_TRUE(db.open(path));
    const auto header = readHeader(db);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->value("project_name"), QStringLiteral("Bricks"));
}

// File > New Project with typing not yet saved asks as Exit does: Cancel keeps it, No empties the panel.
TEST_F(MainWindowByHand, NewProjectAsksBeforeEmptyingTypedData)
{
    clickNode("wt");
    type("txtProject", "Dam");
    pressFile("N");
    boxes.clear();
    boxes.queue(Messages::Answer::Cancel);
    ASSERT_TRUE(choose("mnNew"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Save the changes to WATER_N.mdb?"));
    EXPECT_EQ(lab->box("txtProject")->text(), QStringLiteral("Dam"));
    EXPECT_EQ(lab->pathText(), folder.sample() + "/WATER_N.mdb");
    boxes.queue(Messages::Answer::No);
    ASSERT_TRUE(choose("mnNew"));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(lab->box("txtProject")->text(), QString());
    EXPECT_EQ(lab->pathText(), QString());
}

// Typing into the panel while it shows no project, then File > New Project or closing the launcher: asked first.
// Yes keeps the typing (and the launcher open); No goes on.
TEST_F(MainWindowByHand, NewProjectAndClosingAskBeforeDroppingTypingInNoFile)
{
    clickNode("wt");
    ASSERT_EQ(lab->pathText(), folder.sample());
    const QString asked =
        QStringLiteral("The general data you typed is not saved in any project file.\nYes: keep it on "
                       "the panel.\nNo: drop it and %1.");
    type("txtProject", "Canal");
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    ASSERT_TRUE(choose("mnNew"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, asked.arg("empty the panel"));
    EXPECT_EQ(lab->box("txtProject")->text(), QStringLiteral("Canal"));
    boxes.queue(Messages::Answer::No);
    ASSERT_TRUE(choose("mnNew"));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(lab->box("txtProject")->text(), QString());

    type("txtProject", "Canal");
    boxes.queue(Messages::Answer::Yes);
    EXPECT_FALSE(window.close());
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, asked.arg("close the program"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(lab->box("txtProject")->text(), QStringLiteral("Canal"));
    boxes.queue(Messages::Answer::No);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes.count(), 4);
}

// "File", Rename Project and Save Project As with a name that fits the disk but makes a path longer than the 504
// bytes the engine can name: refused before anything is made or renamed, on every press, in the sentence a read of
// such a file gives. A path of 504 bytes is made, and a file put at 505 bytes by other means is said alike.
TEST_F(MainWindowByHand, APathTooLongIsRefusedBeforeAnythingIsWritten)
{
    // Folders of 100 letters until the folder takes over 400 bytes; the rest goes to the name.
    QString deep = folder.sample();
    QStringList levels;
    while (QFile::encodeName(deep).size() <= 400) {
        levels << QString(100, u'd');
        deep += u'/' + levels.last();
    }
    ASSERT_TRUE(QDir().mkpath(deep));
    const auto nameFor = [&](qsizetype bytes) { // "WATER_" + name + ".mdb" making a path of these bytes
        return QString(bytes - QFile::encodeName(deep).size() - 1 - 6 - 4, u'n');
    };
    const QString fits = nameFor(504), tooLong = nameFor(505);
    const QString fitsPath = deep + "/WATER_" + fits + ".mdb", tooLongPath = deep + "/WATER_" + tooLong + ".mdb";
    ASSERT_EQ(QFile::encodeName(tooLongPath).size(), 505);
    const QString refusal = QStringLiteral("The path of the file \"%1\" is too long: a project file's folders and name "
                                           "may take at most 504 bytes on the disk (a Thai letter takes three), and "
                                           "these take 505. Move the project to a shorter folder or give it a shorter "
                                           "name.")
                                .arg(tooLongPath);
    const auto only = [&](const QStringList &names) {
        EXPECT_EQ(QDir(deep).entryList(QDir::Files | QDir::Hidden | QDir::System), names);
    };

    clickNode("wt");
    ASSERT_TRUE(byhand::clickEntry(lab->folderList(), "..", true)); // out and in again: the new folders show
    ASSERT_TRUE(byhand::clickEntry(lab->folderList(), "Sample", true));
    for (const QString &level : levels)
        ASSERT_TRUE(byhand::clickEntry(lab->folderList(), level, true));
    ASSERT_EQ(lab->pathText(), deep);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        boxes.clear();
        pressFile(tooLong);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_EQ(lab->pathText(), deep);
        EXPECT_FALSE(lab->button("cmdSave")->isEnabled());
        only({});
    }
    boxes.clear();
    pressFile(fits);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(lab->pathText(), fitsPath);
    const QString fitsName = "WATER_" + fits + ".mdb", tooLongName = "WATER_" + tooLong + ".mdb";
    only({fitsName});

    struct Route {
        const char *menu, *button;
    };
    ProjectFileManager *panel = lab->fileManager();
    for (const Route &route : {Route{"mnRen", "cmdRename"}, Route{"mnSaveAs", "cmdSaveAs"}}) {
        SCOPED_TRACE(route.button);
        ASSERT_TRUE(choose(route.menu));
        ASSERT_TRUE(byhand::clickRow(panel->list(), fitsName));
        if (QByteArray(route.menu) == "mnSaveAs") { // the folder of the copy: the same one, opened again
            ASSERT_TRUE(byhand::clickEntry(panel->folders(), "..", true));
            ASSERT_TRUE(byhand::clickEntry(panel->folders(), levels.last(), true));
            ASSERT_EQ(panel->saveAsText(), deep + "/");
        }
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            boxes.clear();
            InputCapture input;
            input.queue(tooLong);
            boxes.queue(Messages::Answer::Yes);
            byhand::press(panel->button(route.button));
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, refusal);
            only({fitsName});
        }
        byhand::press(panel->button("cmdClose"));
    }

    // The same path made by other means: a click on it in the list says the same sentence.
    ASSERT_TRUE(QFile::rename(fitsPath, tooLongPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lab->fileList()->names().contains(tooLongName); }, 2000));
    boxes.clear();
    ASSERT_TRUE(byhand::clickEntry(lab->fileList(), tooLongName));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
}

// Rename Project opens on the folder the laboratory window shows, its projects listed.
TEST_F(MainWindowByHand, TheFilePanelOpensOnTheCurrentFolderWithItsFilesListed)
{
    ASSERT_TRUE(QDir(folder.sample()).mkdir("2027"));
    clickNode("wt");
    ASSERT_TRUE(byhand::clickEntry(lab->folderList(), "..", true)); // out and in again: the new folder shows
    ASSERT_TRUE(byhand::clickEntry(lab->folderList(), "Sample", true));
    ASSERT_TRUE(byhand::clickEntry(lab->folderList(), "2027", true));
    pressFile("R");
    press("cmdSave");
    ASSERT_TRUE(choose("mnRen"));
    ProjectFileManager *panel = lab->fileManager();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->button("cmdRename")->isEnabled());
    EXPECT_EQ(panel->folders()->path(), folder.sample() + "/2027");
    ASSERT_EQ(panel->list()->topLevelItemCount(), 1);
    EXPECT_EQ(panel->list()->topLevelItem(0)->text(0), QStringLiteral("WATER_R.mdb"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A file of the list that is no project of its test, clicked once with the boxes shown as a desktop shows them: it is
// said once in a sentence naming it, left unpicked, and closing the box (which activates the launcher again) does not
// bring the box back.
TEST_F(MainWindowByHand, AFileThatIsNoProjectIsSaidOnceAndLeftUnpicked)
{
    const QString sample = folder.sample() + "/";
    TestProgramFolder::writeFile(sample + "WATER_empty.mdb", "");
    {
        Database db;
        ASSERT_TRUE(db.create(sample + "WATER_nohead.mdb"));
        ASSERT_TRUE(db.exec("CREATE TABLE Readings (no TEXT)"));
        ASSERT_TRUE(db.create(sample + "WATER_two.mdb"));
        ASSERT_TRUE(db.exec("CREATE TABLE HEAD (project_ID TEXT, project_name TEXT)"));
        ASSERT_TRUE(db.exec("INSERT INTO HEAD VALUES (?, ?)", {"S1", "Two columns"}));
    }
    // A project of the compression test of bricks under a water-content name: its header has no soil columns.
    const TestEntry *bricks = testByKey("cb");
    ASSERT_EQ(createProjectDatabase(sample + "WATER_bricks.mdb", bricks->layout), QString());
    {
        Database db;
        ASSERT_TRUE(db.open(sample + "WATER_bricks.mdb"));
        HeaderBoxes values;
        values.labName = bricks->thaiName;
        ASSERT_TRUE(insertHeader(db, bricks->layout, headerFromBoxes(values)));
    }
    clickNode("wt");
    const QString listed = lab->pathText();
    struct Case {
        const char *file, *says;
    };
    const Case cases[] = {
        {"WATER_empty.mdb", "The file \"WATER_empty.mdb\" is empty: it holds no project."},
        {"WATER_nohead.mdb", "The file \"WATER_nohead.mdb\" has no header table: it is not a project of this suite."},
        {"WATER_two.mdb", "The project \"WATER_two.mdb\" has no column project_LabName in its header, so it cannot "
                          "be shown: pick another project."},
        {"WATER_bricks.mdb", "The project \"WATER_bricks.mdb\" has no column project_soil in its header, so it "
                             "cannot be shown: pick another project."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        DesktopBoxes shown;
        ASSERT_TRUE(byhand::clickEntry(lab->fileList(), QString::fromLatin1(c.file)));
        // Each box closed, the desktop gives the launcher its focus back, as a window manager does.
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(250);
            QApplication::setActiveWindow(&window);
        }
        QTest::qWait(250);
        EXPECT_EQ(shown.shown.join(u'\n').toStdString(), std::string(c.says)); // said once
        EXPECT_EQ(lab->pathText(), listed);
        EXPECT_TRUE(lab->fileList()->selectedItems().isEmpty());
    }
}

// Rename Project of the project shown: the laboratory window's list and path box follow the new name at once, and
// the new name opens.
TEST_F(MainWindowByHand, RenameIsFollowedByTheLaboratoryWindow)
{
    clickNode("wt");
    type("txtProject", "Dam");
    pressFile("old");
    press("cmdSave");
    ASSERT_TRUE(choose("mnRen"));
    ProjectFileManager *panel = lab->fileManager();
    ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_old.mdb"));
    {
        InputCapture input;
        input.queue("new");
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel->button("cmdRename"));
    }
    byhand::press(panel->button("cmdClose"));
    const QString renamed = folder.sample() + "/WATER_new.mdb";
    EXPECT_EQ(lab->fileList()->names(), QStringList{"WATER_new.mdb"});
    EXPECT_EQ(lab->pathText(), renamed);
    ASSERT_TRUE(byhand::clickEntry(lab->fileList(), "WATER_new.mdb"));
    EXPECT_EQ(lab->box("txtProject")->text(), QStringLiteral("Dam"));
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString(); // only "Rename …?"
}

// Two launchers on one project: the second's "Edit" never silently reverts what the first saved with "Edit"; once
// the second renamed the project and made a new one under its old name, the first's "Edit" is refused by the file's
// name and writes nothing into a file it never read.
TEST_F(MainWindowByHand, TwoLaunchersOnOneProjectNeverWriteOverEachOther)
{
    const QString path = folder.sample() + "/WATER_dam.mdb", moved = folder.sample() + "/WATER_moved.mdb";
    clickNode("wt");
    type("txtProject", "Dam");
    pressFile("dam");
    press("cmdSave");
    MainWindow second;
    second.resize(1280, 960);
    second.show();
    second.showLabWindow();
    LabListWindow *other = second.labWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !other->pathText().isEmpty(); }, 2000));
    byhand::clickNode(other->tree(), other->node("wt"));
    ASSERT_TRUE(byhand::clickEntry(other->fileList(), "WATER_dam.mdb"));
    ASSERT_EQ(other->box("txtProject")->text(), QStringLiteral("Dam"));
    auto head = [](const QString &file) {
        Database db;
        return db.open(file) ? readHeader(db) : std::nullopt;
    };

    type("txtLocation", "Khon Kaen");
    boxes.clear();
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    byhand::type(other->box("txtTest"), "Somchai");
    boxes.queue(Messages::Answer::Cancel);
    byhand::press(other->button("cmdEdit"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(
        "The project file \"WATER_dam.mdb\" was changed by another program since this window read it."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(head(path)->value("project_location"), QStringLiteral("Khon Kaen"));
    EXPECT_NE(head(path)->value("project_test"), QStringLiteral("Somchai"));

    // The second launcher: File > Rename Project, then "File" under the old name.
    ASSERT_TRUE(byhand::chooseMenu(second.menuBar(), second.fileMenu(), "mnRen"));
    ProjectFileManager *panel = other->fileManager();
    ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_dam.mdb"));
    {
        InputCapture input;
        input.queue("moved");
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel->button("cmdRename"));
    }
    byhand::press(panel->button("cmdClose"));
    ASSERT_TRUE(QFileInfo::exists(moved));
    {
        InputCapture input;
        input.queue("dam");
        byhand::press(other->button("cmdFile"));
    }
    ASSERT_TRUE(QFileInfo::exists(path));

    type("txtCheck", "Suda");
    boxes.clear();
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The project file \"WATER_dam.mdb\" was replaced by another file since this window "
                             "read it: nothing was written into it. Click it in the list to read the file now there."))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(head(path));
    EXPECT_EQ(head(moved)->value("project_location"), QStringLiteral("Khon Kaen"));
    EXPECT_NE(head(moved)->value("project_check"), QStringLiteral("Suda"));
}

// After Save Project As (a file picked, the step left undone), Rename Project and Delete Project act on the file
// clicked and highlighted, never on the earlier pick.
TEST_F(MainWindowByHand, TheFilePanelActsOnTheFileItHighlights)
{
    const QString sample = folder.sample() + "/";
    for (const char *name : {"WATER_Sample.mdb", "WATER_wk1.mdb"})
        ASSERT_EQ(createProjectDatabase(sample + name, HeadLayout::SoilHeadLayout), QString());
    clickNode("wt");
    ProjectFileManager *panel = lab->fileManager();
    auto highlighted = [&] {
        const auto items = panel->list()->selectedItems();
        return items.size() == 1 ? items.first()->text(0) : QString();
    };
    struct Step {
        const char *menu, *button, *asks;
    };
    const Step steps[] = {{"mnRen", "cmdRename", "Rename \"WATER_wk1.mdb\" to \"WATER_wk2.mdb\"?"},
                          {"mnDelete", "cmdDel", "Delete the file \"%1WATER_wk2.mdb\"?"}};
    const char *clicked[] = {"WATER_wk1.mdb", "WATER_wk2.mdb"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(steps[i].menu);
        ASSERT_TRUE(choose("mnSaveAs"));
        ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_Sample.mdb"));
        ASSERT_TRUE(panel->saveAsStep());
        ASSERT_TRUE(choose(steps[i].menu));
        ASSERT_TRUE(byhand::clickRow(panel->list(), clicked[i]));
        EXPECT_EQ(highlighted(), QString::fromLatin1(clicked[i]));
        boxes.clear();
        InputCapture input;
        input.queue("wk2");
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel->button(steps[i].button));
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, QString::fromLatin1(steps[i].asks).arg(QDir::toNativeSeparators(sample)));
    }
    EXPECT_TRUE(QFileInfo::exists(sample + "WATER_Sample.mdb"));
    EXPECT_FALSE(QFileInfo::exists(sample + "WATER_wk1.mdb"));
    EXPECT_FALSE(QFileInfo::exists(sample + "WATER_wk2.mdb"));
}

// A file another program changed since the panel listed it is not deleted at once: the panel says so by its name and
// lists it as it is now; a second press acts on it.
TEST_F(MainWindowByHand, TheFilePanelActsOnlyOnTheFileAsListed)
{
    const QString path = folder.sample() + "/WATER_dam.mdb";
    ASSERT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
    clickNode("wt");
    ASSERT_TRUE(choose("mnDelete"));
    ProjectFileManager *panel = lab->fileManager();
    ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_dam.mdb"));
    {
        Database program;
        ASSERT_TRUE(program.open(path));
        ASSERT_TRUE(program.exec("CREATE TABLE Readings (no TEXT)"));
    }
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    byhand::press(panel->button("cmdDel"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The project file \"%1\" was changed by another program since the list showed it: "
                             "nothing was deleted. The list shows it as it is now: press Delete again to go on.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(QFileInfo::exists(path));
    boxes.queue(Messages::Answer::Yes);
    byhand::press(panel->button("cmdDel"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Delete the file \"%1\"?").arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Rename Project to a name the disk cannot hold (248 bytes or more with the prefix and ".mdb") is refused as too
// long; the longest name it holds is taken, and the project opens and is written under it.
TEST_F(MainWindowByHand, RenameRefusesANameTheDiskCannotHold)
{
    const QString path = folder.sample() + "/WATER_dam.mdb";
    ASSERT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
    clickNode("wt");
    ASSERT_TRUE(choose("mnRen"));
    ProjectFileManager *panel = lab->fileManager();
    ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_dam.mdb"));
    const QString tooLong(238, u'b'), longest(237, u'c');
    boxes.clear();
    {
        InputCapture input;
        input.queue(tooLong);
        byhand::press(panel->button("cmdRename"));
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The name \"" + tooLong.left(40) + "...\" is too long"))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    ASSERT_TRUE(byhand::clickRow(panel->list(), "WATER_dam.mdb"));
    {
        InputCapture input;
        input.queue(longest);
        boxes.queue(Messages::Answer::Yes);
        byhand::press(panel->button("cmdRename"));
    }
    const QString renamed = folder.sample() + "/WATER_" + longest + ".mdb";
    EXPECT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    Database db;
    ASSERT_TRUE(db.open(renamed));
    EXPECT_TRUE(db.exec("CREATE TABLE Readings (no TEXT)")) << db.lastError().toStdString();
}

// A brand list file that is no database is said damaged, by its name, when the brand list opens.
TEST_F(MainWindowByHand, ADamagedBrandListIsSaidDamagedByName)
{
    const QString brandList = folder.path() + "BrandList.mdb";
    TestProgramFolder::writeFile(brandList, QByteArray(4096, 'z'));
    boxes.clear();
    ASSERT_TRUE(choose("mnBrand"));
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("The brand list file \"%1\" is damaged: it is not a brand list. Move it out of the "
                             "program folder (an empty brand list is then made) or put a sound copy in its place.")
                  .arg(QDir::toNativeSeparators(brandList)));
    EXPECT_EQ(TestProgramFolder::readFile(brandList), QByteArray(4096, 'z'));
}

// New Project, then Next: no project is handed over, and the user is told what to do.
TEST_F(MainWindowByHand, NextWithoutASavedProjectAsksToSaveIt)
{
    const QString program = folder.path() + "Hollisand";
    TestProgramFolder::writeFile(program, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    clickNode("wt");
    ASSERT_TRUE(choose("mnNew"));
    press("cmdNext");
    EXPECT_EQ(boxes.last().text, QStringLiteral("Save the project first."));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "FileRecent.txt"));
}

TEST(MainWindow, TheBrandListOpensWhollyInsideTheFrame)
{
    TestProgramFolder folder;
    MessageCapture boxes;
    // A frame with room for the editor, and one smaller than it.
    for (const QSize frame : {QSize(1280, 900), QSize(560, 380)}) {
        MainWindow window;
        window.resize(frame);
        window.show();
        window.showBrandList();
        const QMdiSubWindow *sub = window.area()->activeSubWindow();
        ASSERT_EQ(sub->widget(), window.brandWindow());
        const QRect room = window.area()->viewport()->rect();
        EXPECT_TRUE(room.contains(sub->geometry()))
            << frame.width() << " " << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
            << sub->height() << " in " << room.width() << "x" << room.height();
        if (frame.width() > 1000) { // 9600 x 6600 twips where there is room
            EXPECT_EQ(window.brandWindow()->size(), QSize(640, 440));
        }
    }
}

TEST(MainWindow, AboutBoxContactPageAndSystemInformation)
{
    TestProgramFolder folder;
    TestProgramFolder::writeFile(folder.path() + "TextEdition/contactus.htm", "<html><body>Write to us</body></html>");
    MessageCapture boxes;
    MainWindow window;
    window.showAbout();
    ASSERT_NE(window.aboutBox(), nullptr);
    EXPECT_EQ(window.aboutBox()->windowTitle(), QStringLiteral("About Graventa"));
    EXPECT_EQ(window.aboutBox()->findChild<QTextEdit *>("txtDescription")->toPlainText(),
              QStringLiteral("   - Soil Machanics Laboratory\n   - Materials Testing Laboratory\n"
                             "   - Internet Help System"));
    window.aboutBox()->StartSysInfo();
    EXPECT_EQ(boxes.last().text, QStringLiteral("System information is unavailable at this time."));
    EXPECT_EQ(boxes.last().title, QString());
    window.showContact();
    ASSERT_NE(window.contactWindow(), nullptr);
    EXPECT_EQ(window.contactWindow()->windowTitle(), QStringLiteral("Contact Us"));
    EXPECT_TRUE(window.contactWindow()->browser()->toPlainText().contains("Write to us"));
    // Instruction Online where no browser opens the page (as on this display): the help window shows it.
    TestProgramFolder::writeFile(folder.path() + "TextEdition/instructions.htm",
                                 "<html><body>How to test a soil</body></html>");
    boxes.clear();
    auto *online = window.findChild<QAction *>(QStringLiteral("mnOnline"));
    ASSERT_NE(online, nullptr);
    online->trigger();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_NE(window.instructionsWindow(), nullptr);
    EXPECT_EQ(window.instructionsWindow()->windowTitle(), QStringLiteral("Instruction Online"));
    EXPECT_TRUE(window.instructionsWindow()->browser()->toPlainText().contains("How to test a soil"));
}

TEST(Splash, IsGoneBeforeTheStartUpsMessagesShow)
{
    TestProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path() + QStringLiteral("TextEdition")).removeRecursively());
    SplashWindow splash;
    splash.show();
    std::unique_ptr<MainWindow> window;
    QStringList seen; // each box's title, and whether the splash was on screen with it
    const auto previous = Messages::setHandler([&](const Messages::Box &box) {
        seen << box.title + (splash.isVisible() ? QStringLiteral(" under the splash") : QString());
        return Messages::Answer::Ok;
    });
    QObject::connect(&splash, &SplashWindow::finished, [&] {
        window = std::make_unique<MainWindow>();
        window->labWindow()->setDriveRoots({}); // no drive holds the missing folder
        window->show();
    });
    splash.finish();
    (void)QTest::qWaitFor([&] { return !seen.isEmpty(); }, 2000); // the check below says what the wait gave
    Messages::setHandler(previous);
    EXPECT_EQ(seen, QStringList{QStringLiteral("Install TextEdition Folder")});
}

TEST(Splash, EndsAtAKeyOrAfterThreeSeconds)
{
    SplashWindow splash;
    QSignalSpy done(&splash, &SplashWindow::finished);
    EXPECT_EQ(splash.timer()->interval(), 3000);
    EXPECT_TRUE(splash.timer()->isActive());
    splash.show();
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(splash.timer()->isActive());
    splash.finish(); // once only
    EXPECT_EQ(done.count(), 1);

    SplashWindow timed;
    QSignalSpy timedDone(&timed, &SplashWindow::finished);
    timed.timer()->setInterval(10);
    timed.timer()->start();
    EXPECT_TRUE(timedDone.wait(2000));
}

} // namespace
} // namespace gv
