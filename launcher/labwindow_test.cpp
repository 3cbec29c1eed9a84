#include "launcher/labwindow.h"

#include "frame/form/formbuild.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectheader.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/folderlists.h"
#include "launcher/highlight.h"
#include "launcher/inputbox.h"
#include "launcher/testfolder.h"
#include "platform/messages.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace gv {
namespace {

const QString kCopying = QStringLiteral("Program copying folder in your computer ........\n");

class LabWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<LabListWindow>();
        MessageCapture quiet;
        ASSERT_TRUE(window->activate());
    }
    // Opens the laboratory of the test and clicks it, as a user does.
    void choose(const QString &key)
    {
        QTreeWidgetItem *root = window->node(key);
        while (root->parent())
            root = root->parent();
        const QString lab = root->data(0, Qt::UserRole).toString();
        window->nodeClick(lab);
        root->setExpanded(true);
        window->nodeClick(key);
    }
    QLineEdit *box(const char *name) { return window->box(QString::fromLatin1(name)); }
    void typeBoxes(const QStringList &values)
    {
        const char *names[] = {"txtProject", "txtSoil", "txtLocation", "txtSample",
                               "txtBoring",  "txtTest", "txtCheck",    "txtDepth"};
        for (int i = 0; i < 8; ++i)
            if (box(names[i])->isEnabled())
                box(names[i])->setText(values.value(i));
    }
    // "File" answered with the name.
    void createFile(const QString &name)
    {
        InputCapture input;
        input.queue(name);
        window->createProject();
    }
    int headRows(const QString &path)
    {
        Database db;
        if (!db.open(path))
            return -1;
        const auto rows = db.query("SELECT * FROM HEAD");
        return rows ? rows->size() : -1;
    }
    QPushButton *button(const char *name) { return window->button(QString::fromLatin1(name)); }

    TestProgramFolder folder;
    std::unique_ptr<LabListWindow> window;
};

TEST(LabWindowStart, OpensWithRootsCollapsedTodayAndTheCopyingText)
{
    TestProgramFolder folder;
    LabListWindow window;
    ASSERT_EQ(window.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(window.tree()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("soil"));
    EXPECT_FALSE(window.tree()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(window.tree()->topLevelItem(1)->isExpanded());
    auto keys = [](const QTreeWidgetItem *parent) {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->data(0, Qt::UserRole).toString();
        return out;
    };
    EXPECT_EQ(keys(window.tree()->topLevelItem(0)),
              QStringList({"wt", "gs", "si", "kz", "ps", "al", "pm", "cp", "cr", "fd", "cs", "ds", "uc", "tx"}));
    EXPECT_EQ(keys(window.tree()->topLevelItem(1)),
              QStringList({"ab", "cb", "tn", "ts", "rs", "wd", "ww", "tw", "bc", "jw", "cc", "fc", "st", "bs"}));
    EXPECT_EQ(keys(window.node("ps")), QStringList({"sv", "hm"}));
    EXPECT_EQ(keys(window.node("tw")), QStringList({"lc", "pc"}));
    EXPECT_EQ(window.titleFrame()->title(), QString());
    EXPECT_EQ(window.dateBox()->date(), QDate::currentDate());
    EXPECT_EQ(window.dateBox()->displayFormat(), QStringLiteral("d MMMM yyyy"));
    EXPECT_EQ(window.labName(), kCopying);
    EXPECT_FALSE(window.button("cmdSave")->isEnabled());
    MessageCapture boxes;
    ASSERT_TRUE(window.activate());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(window.labName(), QString());
    EXPECT_EQ(window.pathText(), QDir::cleanPath(folder.sample()));
    EXPECT_EQ(window.fileList()->pattern(), QStringLiteral("_.*"));
}

TEST_F(LabWindowTest, RootClicksSwitchTheLaboratory)
{
    window->node("soil")->setExpanded(true);
    window->nodeClick("material");
    EXPECT_FALSE(window->node("soil")->isExpanded());
    for (const char *name : {"txtSoil", "txtSample", "txtBoring", "txtDepth"}) {
        EXPECT_FALSE(box(name)->isEnabled());
        EXPECT_EQ(box(name)->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }
    window->node("material")->setExpanded(true);
    window->nodeClick("soil");
    EXPECT_FALSE(window->node("material")->isExpanded());
    EXPECT_TRUE(box("txtSample")->isEnabled());
    EXPECT_EQ(window->labName(), QString());
}

TEST_F(LabWindowTest, TestClickShowsTitlePictureAndListsItsDatabases)
{
    TestProgramFolder::writeFile(folder.sample() + "/TRIAXIAL_a.mdb", "");
    TestProgramFolder::writeFile(folder.sample() + "/triaxial_b.MDB", "");
    TestProgramFolder::writeFile(folder.sample() + "/WATER_c.mdb", "");
    box("txtProject")->setText("old");
    {
        MessageCapture boxes;
        boxes.queue(Messages::Answer::No); // what was typed into no project is dropped
        choose("tx");
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(window->titleFrame()->title(), QStringLiteral("Title of Triaxial Compression Test"));
    EXPECT_EQ(window->pictureFile(), folder.path() + "imagefirstshow/S15 ImageShow.jpg");
    EXPECT_EQ(window->labName(), testByKey("tx")->thaiName);
    EXPECT_EQ(box("txtProject")->text(), QString());
    EXPECT_EQ(window->fileList()->names(), QStringList({"TRIAXIAL_a.mdb", "triaxial_b.MDB"}));
    EXPECT_EQ(window->pathText(), QDir::cleanPath(folder.sample()));

    // A group: empty title, picture kept, its text chosen, no database listed.
    window->nodeClick("cp");
    EXPECT_EQ(window->titleFrame()->title(), QString());
    EXPECT_EQ(window->pictureFile(), folder.path() + "imagefirstshow/S15 ImageShow.jpg");
    EXPECT_EQ(window->labName(), window->node("cp")->text(0));
    EXPECT_TRUE(window->fileList()->names().isEmpty());
}

TEST_F(LabWindowTest, LabelsFollowTheChosenTest)
{
    choose("si");
    EXPECT_EQ(window->label("Text9")->text(), QStringLiteral("Job No."));
    EXPECT_EQ(window->label("Text11")->text(), QStringLiteral("Water Table"));
    // Both roots open: a materials test takes the materials panel, its own title, and is chosen.
    window->node("material")->setExpanded(true);
    window->nodeClick("ab");
    EXPECT_EQ(window->label("Text9")->text(), QStringLiteral("Soil Sample"));
    EXPECT_EQ(window->label("Text11")->text(), QStringLiteral("Sample No."));
    EXPECT_EQ(window->titleFrame()->title(), QStringLiteral("Title of Absorption Test of Bricks"));
    EXPECT_FALSE(box("txtSample")->isEnabled());
    EXPECT_EQ(window->labName(), testByKey("ab")->thaiName);
}

// File, Save and a click on the file read the header back, in each of the seven layouts.
TEST_F(LabWindowTest, CreateSaveAndReadBackInEveryLayout)
{
    struct Case {
        const char *key, *fileName;
        int columns; // of HEAD, counted in the layouts' CREATE statements
        const char *marker;
    };
    const Case cases[] = {
        {"wt", "WATER_P1.mdb", 12, "project_soil"},    {"sc", "COMPACTS_P1.mdb", 17, "project_blow"},
        {"sv", "SIEVE_P1.mdb", 17, "project_ssp"},     {"fd", "DENSITY_P1.mdb", 14, "project_diameter"},
        {"si", "INVEST_P1.mdb", 12, "project_wtable"}, {"ab", "ABSORP_P1.mdb", 8, "project_brand"},
        {"ts", "TENSIONS_P1.mdb", 8, "project_brand"}};
    const QStringList typed{"Dam", "Clay", "Khon Kaen", "S-1", "B-2", "Somchai", "Suda", "1.50"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        choose(c.key);
        typeBoxes(typed);
        window->dateBox()->setDate(QDate(2026, 3, 7));
        createFile("P1");
        const QString path = folder.sample() + "/" + c.fileName;
        EXPECT_EQ(window->pathText(), path);
        ASSERT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(button("cmdSave")->isEnabled());
        EXPECT_EQ(headRows(path), 0);
        MessageCapture boxes;
        window->saveHeader();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_FALSE(button("cmdSave")->isEnabled());
        EXPECT_TRUE(window->fileList()->names().contains(c.fileName));
        Database db;
        ASSERT_TRUE(db.open(path));
        const QStringList columns = db.tableColumns("HEAD");
        EXPECT_EQ(columns.size(), c.columns);
        EXPECT_TRUE(columns.contains(QString::fromLatin1(c.marker), Qt::CaseInsensitive));
        const auto header = readHeader(db);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->value("project_date"), QStringLiteral("07/03/2026"));
        EXPECT_EQ(header->value("project_LabName"), testByKey(c.key)->thaiName);
        db.close();

        window->newProject();
        window->dateBox()->setDate(QDate(2020, 1, 1));
        window->setLabName(QString());
        boxes.queue(Messages::Answer::No); // the date typed into no project is dropped
        window->fileClick(c.fileName);
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(window->pathText(), path);
        EXPECT_EQ(window->labName(), testByKey(c.key)->thaiName);
        EXPECT_EQ(window->dateBox()->date(), QDate(2026, 3, 7));
        EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam"));
        EXPECT_EQ(box("txtLocation")->text(), QStringLiteral("Khon Kaen"));
        EXPECT_EQ(box("txtCheck")->text(), QStringLiteral("Suda"));
        if (box("txtSample")->isEnabled()) {
            EXPECT_EQ(box("txtSoil")->text(), QStringLiteral("Clay"));
            EXPECT_EQ(box("txtSample")->text(), QStringLiteral("S-1"));
            EXPECT_EQ(box("txtDepth")->text(), QStringLiteral("1.50"));
            EXPECT_EQ(header->value("project_ID"), QStringLiteral("S-1B-2"));
        }
    }
}

TEST_F(LabWindowTest, InvestigationStoresJobNumberAsWaterTableColumnAndReadsItBack)
{
    choose("si");
    typeBoxes({"P", "J-77", "L", "2.4"});
    createFile("J");
    MessageCapture boxes;
    window->saveHeader();
    Database db;
    ASSERT_TRUE(db.open(folder.sample() + "/INVEST_J.mdb"));
    const auto header = readHeader(db);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->value("project_wtable"), QStringLiteral("J-77"));
    EXPECT_EQ(header->value("project_job"), QStringLiteral("2.4"));
    db.close();
    typeBoxes({});
    boxes.queue(Messages::Answer::No); // the emptied boxes are not saved
    window->fileClick("INVEST_J.mdb");
    EXPECT_EQ(box("txtSoil")->text(), QStringLiteral("J-77"));
    EXPECT_EQ(box("txtSample")->text(), QStringLiteral("2.4"));
}

TEST_F(LabWindowTest, FileRefusesWithoutFolderTestOrNameAndNeverReplaces)
{
    MessageCapture boxes;
    // No test chosen: nothing is asked and nothing created.
    window->nodeClick("soil");
    InputCapture input;
    window->createProject();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select a test in the tree first."));
    EXPECT_TRUE(input.requests().empty());
    EXPECT_TRUE(QDir(folder.sample()).entryList(QDir::Files).isEmpty());
    // Cancel: nothing changes.
    choose("wt");
    input.queueCancel();
    window->createProject();
    EXPECT_EQ(input.requests().back().prompt, QStringLiteral("Type the name of the new project file."));
    EXPECT_EQ(input.requests().back().title, QStringLiteral("Input File Name"));
    EXPECT_EQ(window->pathText(), QDir::cleanPath(folder.sample()));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // An existing name: said in the critical "Warning" box, the file untouched.
    TestProgramFolder::writeFile(folder.sample() + "/WATER_P1.mdb", "keep");
    boxes.clear();
    input.queue("P1");
    window->createProject();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.last().icon, Messages::Icon::Critical);
    EXPECT_EQ(boxes.last().text, QStringLiteral("The file \"WATER_P1.mdb\" already exists: choose another name."));
    EXPECT_EQ(TestProgramFolder::readFile(folder.sample() + "/WATER_P1.mdb"), QByteArray("keep"));
    // The path box keeps what it had: the file there is none this window read.
    EXPECT_EQ(window->pathText(), QDir::cleanPath(folder.sample()));
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    // A name with a folder part stays inside the folder: refused.
    input.queue("../up");
    window->createProject();
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "WATER_../up.mdb"));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "up.mdb"));
}

TEST_F(LabWindowTest, SaveActsOnlyOnTheFileJustCreatedAndOnlyOnce)
{
    MessageCapture boxes;
    choose("wt");
    window->saveHeader(); // nothing created yet
    EXPECT_EQ(boxes.count(), 1);
    createFile("A");
    createFile("B");
    const QString a = folder.sample() + "/WATER_A.mdb", b = folder.sample() + "/WATER_B.mdb";
    // Picking another file changes the path: Save is off and inserts nothing anywhere.
    window->fileList()->refresh();
    window->fileClick("WATER_A.mdb");
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    window->saveHeader();
    EXPECT_EQ(headRows(a), 0);
    EXPECT_EQ(headRows(b), 0);
    // A test chosen in between: refused too.
    createFile("C");
    const QString c = folder.sample() + "/WATER_C.mdb";
    window->setLabName(testByKey("gs")->thaiName);
    window->saveHeader();
    EXPECT_EQ(headRows(c), 0);
    window->setLabName(testByKey("wt")->thaiName);
    boxes.clear();
    window->saveHeader();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(headRows(c), 1);
    window->saveHeader(); // a second click never adds a second row
    EXPECT_EQ(headRows(c), 1);
}

TEST_F(LabWindowTest, AHeaderWiderThanItsColumnsIsRefusedAsAWhole)
{
    choose("wt");
    typeBoxes({"P", "Clay", "L", "SAMPLE-0123", "B", "T", "C", "1"}); // sample number: 11 of 10 characters
    createFile("W");
    MessageCapture boxes;
    window->saveHeader();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.last().icon, Messages::Icon::Critical);
    EXPECT_EQ(headRows(folder.sample() + "/WATER_W.mdb"), 0);
    EXPECT_TRUE(button("cmdSave")->isEnabled());
    box("txtSample")->setText("S-0123");
    window->saveHeader();
    EXPECT_EQ(headRows(folder.sample() + "/WATER_W.mdb"), 1);
}

TEST_F(LabWindowTest, EditRewritesTheGeneralDataByTheOpenLaboratory)
{
    choose("wt");
    typeBoxes({"Old", "Clay", "L", "S1", "B1", "T", "C", "1"});
    createFile("E");
    MessageCapture boxes;
    window->saveHeader();
    box("txtProject")->setText("New");
    box("txtDepth")->setText("2.5");
    window->editHeader();
    EXPECT_EQ(boxes.count(), 0);
    Database db;
    ASSERT_TRUE(db.open(folder.sample() + "/WATER_E.mdb"));
    auto header = readHeader(db);
    EXPECT_EQ(header->value("project_name"), QStringLiteral("New"));
    EXPECT_EQ(header->value("project_depth"), QStringLiteral("2.5"));
    EXPECT_EQ(header->value("project_ID"), QStringLiteral("S1B1"));
    db.close();
    // A folder in the path box: nothing to update.
    window->nodeClick("wt");
    window->editHeader();
    EXPECT_EQ(boxes.last().title, QStringLiteral("Can't update this file."));
    EXPECT_EQ(boxes.last().icon, Messages::Icon::Information);
    // A materials project edited while the soil laboratory is open too: its own columns are written.
    choose("ab");
    createFile("M");
    window->saveHeader();
    window->node("soil")->setExpanded(true);
    box("txtProject")->setText("changed");
    boxes.clear();
    window->editHeader();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_TRUE(db.open(folder.sample() + "/ABSORP_M.mdb"));
    EXPECT_EQ(readHeader(db)->value("project_name"), QStringLiteral("changed"));
}

TEST_F(LabWindowTest, NextWritesTheRecentFileAndStartsTheProgram)
{
    // A stub program in the program folder that records where it ran and what it read.
    const QString marker = folder.path() + "started.txt";
    TestProgramFolder::writeFile(folder.path() + "Triaxial",
                                 "#!/bin/sh\ncat FileRecent.txt > started.tmp && mv started.tmp started.txt\n");
    QFile::setPermissions(folder.path() + "Triaxial", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    choose("tx");
    createFile("N1");
    MessageCapture boxes;
    window->saveHeader();
    window->startProgram();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QByteArray expected = (folder.sample() + "/TRIAXIAL_N1.mdb\r\n").toUtf8();
    EXPECT_EQ(TestProgramFolder::readFile(folder.path() + "FileRecent.txt"), expected);
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(marker) && clock.elapsed() < 60000) // a bound for a start on a busy machine
        QThread::msleep(20);
    EXPECT_EQ(TestProgramFolder::readFile(marker), expected);
}

// General data typed for a new project and not saved: "Next" asks first. Cancel starts nothing; Yes writes the header
// row before the program opens the project, so the program never finds it without one.
TEST_F(LabWindowTest, NextBeforeSaveAsksToSaveTheGeneralData)
{
    TestProgramFolder::writeFile(folder.path() + "Triaxial", "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(folder.path() + "Triaxial", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    choose("tx");
    typeBoxes({"Dam", "Clay"});
    createFile("N2");
    const QString path = folder.sample() + "/TRIAXIAL_N2.mdb";
    MessageCapture boxes;
    boxes.queue(Messages::Answer::Cancel);
    window->startProgram();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Save the changes to TRIAXIAL_N2.mdb?"));
    EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNoCancel);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "FileRecent.txt"));

    boxes.queue(Messages::Answer::Yes);
    window->startProgram();
    ASSERT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_EQ(TestProgramFolder::readFile(folder.path() + "FileRecent.txt"), (path + "\r\n").toUtf8());
    Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(readHeader(db)->value("project_name"), QStringLiteral("Dam"));
    db.close();

    // Saved: "Next" asks nothing.
    window->startProgram();
    EXPECT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
}

// Back at the launcher: a header a program saved shows, typing not yet saved stays.
TEST_F(LabWindowTest, TheHeaderIsReadAgainUnlessTypingIsUnsaved)
{
    choose("wt");
    typeBoxes({"Dam"});
    createFile("H");
    window->saveHeader();
    const QString path = folder.sample() + "/WATER_H.mdb";
    window->fileClick("WATER_H.mdb");
    Database db;
    ASSERT_TRUE(db.open(path));
    ASSERT_TRUE(db.exec("UPDATE HEAD SET project_name = ?", {"Saved by the program"}));
    window->rereadHeader();
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Saved by the program"));
    box("txtLocation")->setText("Typed here");
    ASSERT_TRUE(db.exec("UPDATE HEAD SET project_name = ?", {"Saved again"}));
    window->rereadHeader();
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Saved by the program"));
    EXPECT_EQ(box("txtLocation")->text(), QStringLiteral("Typed here"));
}

TEST_F(LabWindowTest, NextWithoutAProgramLeavesTheRecentFileAlone)
{
    TestProgramFolder::writeFile(folder.path() + "FileRecent.txt", "/before.mdb\r\n");
    MessageCapture boxes;
    // Consolidation is not delivered, Triaxial is missing from this folder, a group is no test.
    for (const char *key : {"cs", "tx", "ps"}) {
        SCOPED_TRACE(key);
        boxes.clear();
        choose(key);
        window->startProgram();
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(TestProgramFolder::readFile(folder.path() + "FileRecent.txt"), QByteArray("/before.mdb\r\n"));
    }
}

TEST_F(LabWindowTest, DeleteRemovesOnlyAPickedProjectAfterAsking)
{
    choose("wt");
    createFile("D");
    const QString path = folder.sample() + "/WATER_D.mdb";
    window->saveHeader();
    MessageCapture boxes;
    // A folder in the path box is never deleted.
    window->nodeClick("wt");
    window->deleteProject();
    EXPECT_EQ(boxes.last().text, QStringLiteral("Please select a project file in the list first."));
    EXPECT_TRUE(QDir(folder.sample()).exists());
    window->fileClick("WATER_D.mdb");
    boxes.queue(Messages::Answer::No);
    window->deleteProject();
    EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNo);
    EXPECT_TRUE(QFileInfo::exists(path));
    box("txtProject")->setText("x");
    boxes.queue(Messages::Answer::Yes);
    window->deleteProject();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(window->pathText(), QString());
    EXPECT_EQ(box("txtProject")->text(), QString());
    EXPECT_FALSE(window->fileList()->names().contains("WATER_D.mdb"));
}

TEST_F(LabWindowTest, DeleteRefusesAProjectOpenInATestProgram)
{
    choose("wt");
    createFile("O");
    window->saveHeader();
    const QString path = folder.sample() + "/WATER_O.mdb";
    window->fileClick("WATER_O.mdb");
    ForeignLock program(path);
    MessageCapture boxes;
    boxes.queue(Messages::Answer::Yes);
    window->deleteProject();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(path) && boxes.last().text.contains(QStringLiteral("cannot be deleted")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window->pathText(), path);
}

// Edit and the Save of a new project's header are refused as Delete is while a test program holds the project: the
// program's next save would put its own values back unseen.
TEST_F(LabWindowTest, EditAndSaveRefuseAProjectOpenInATestProgram)
{
    choose("wt");
    typeBoxes({"Dam"});
    createFile("E");
    const QString path = folder.sample() + "/WATER_E.mdb";
    {
        ForeignLock program(path);
        MessageCapture boxes;
        window->saveHeader();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("cannot be changed while it is open")))
            << boxes.last().text.toStdString();
    }
    Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM HEAD")->values[0][0], "0");
    db.close();
    window->saveHeader();
    window->fileClick("WATER_E.mdb");
    box("txtLocation")->setText("Khon Kaen");
    {
        ForeignLock program(path);
        MessageCapture boxes;
        window->editHeader();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(path) &&
                    boxes.last().text.contains(QStringLiteral("cannot be changed while it is open")))
            << boxes.last().text.toStdString();
    }
    ASSERT_TRUE(db.open(path));
    EXPECT_NE(db.query("SELECT project_location FROM HEAD")->values[0][0], "Khon Kaen");
}

TEST_F(LabWindowTest, LoadAndEditKeepWhatTheUserDidNotEdit)
{
    choose("wt");
    typeBoxes({" Old ", " Clay", "Lat  ", " S1", "B1 ", " T", "C ", " 1 "});
    createFile("K");
    window->saveHeader();
    const QString path = folder.sample() + "/WATER_K.mdb";
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec("UPDATE HEAD SET project_date = ?", {" 1/2/2027"})); // a date in another form
    }
    window->nodeClick("wt"); // the boxes are emptied
    window->fileClick("WATER_K.mdb");
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral(" Old "));
    box("txtLocation")->setText("Khon Kaen"); // the one box the user edits
    MessageCapture boxes;
    window->editHeader();
    EXPECT_EQ(boxes.count(), 0);
    Database db;
    ASSERT_TRUE(db.open(path));
    const auto head = readHeader(db);
    struct Case {
        const char *column, *stored;
    } cases[] = {{"project_name", " Old "}, {"project_soil", " Clay"}, {"project_location", "Khon Kaen"},
                 {"project_sample", " S1"}, {"project_boring", "B1 "}, {"project_test", " T"},
                 {"project_check", "C "},   {"project_depth", " 1 "},  {"project_date", " 1/2/2027"}};
    for (const Case &c : cases)
        EXPECT_EQ(head->value(c.column), QString::fromLatin1(c.stored)) << c.column;
    // A date the user changes is written in the stored form.
    db.close();
    window->dateBox()->setDate(QDate(2027, 3, 4));
    window->editHeader();
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(readHeader(db)->value("project_date"), QStringLiteral("04/03/2027"));
}

TEST_F(LabWindowTest, FileClickOnABrokenProjectKeepsThePanelUsable)
{
    choose("wt");
    TestProgramFolder::writeFile(folder.sample() + "/WATER_bad.mdb", "not a database");
    // Made but never given its header row.
    ASSERT_EQ(createProjectDatabase(folder.sample() + "/WATER_empty.mdb", HeadLayout::SoilHeadLayout), QString());
    window->fileList()->refresh();
    MessageCapture boxes;
    for (const char *name : {"WATER_bad.mdb", "WATER_empty.mdb"}) {
        boxes.clear();
        box("txtProject")->setText("kept");
        window->fileClick(name);
        EXPECT_EQ(boxes.count(), 1) << name;
        EXPECT_EQ(box("txtProject")->text(), QStringLiteral("kept"));
    }
}

TEST_F(LabWindowTest, EnterMovesThroughTheEnabledBoxes)
{
    auto chain = [&](const char *start) {
        QStringList order;
        QLineEdit *at = box(start);
        for (int i = 0; i < 8; ++i) {
            at->setText("t");
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(at, &enter);
            EXPECT_EQ(at->text(), QStringLiteral("t")); // the key is swallowed
            QLineEdit *next = nullptr;
            for (const char *n :
                 {"txtProject", "txtSoil", "txtLocation", "txtSample", "txtBoring", "txtTest", "txtCheck", "txtDepth"})
                if (box(n)->hasFocus() || QApplication::focusWidget() == box(n))
                    next = box(n);
            if (!next)
                break;
            order << next->objectName();
            at = next;
            if (at == box("txtProject"))
                break;
        }
        return order;
    };
    window->show();
    QApplication::setActiveWindow(window.get());
    window->nodeClick("material");
    EXPECT_EQ(chain("txtProject"), QStringList({"txtLocation", "txtTest", "txtCheck", "txtProject"}));
    {
        MessageCapture boxes;
        boxes.queue(Messages::Answer::No); // the "t"s typed into no project are dropped
        window->nodeClick("soil");
    }
    box("txtProject")->setText("t");
    EXPECT_EQ(chain("txtCheck"), QStringList({"txtDepth", "txtProject"}));
    EXPECT_EQ(box("txtProject")->selectedText(), QStringLiteral("t"));
}

TEST_F(LabWindowTest, ButtonsTurnGreenUnderTheMouseUntilTheBackgroundIsCrossed)
{
    const QColor base(0xC0, 0xFF, 0xC0), green(0x00, 0xFF, 0x00);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button("cmdSave"), &enter);
    QApplication::sendEvent(button("cmdEdit"), &enter);
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdSave")), green);
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdEdit")), green);
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdNext")), base);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->tree(), &move); // another control: colours stay
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdSave")), green);
    QApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdSave")), base);
    EXPECT_EQ(ButtonHighlighter::backColor(button("cmdEdit")), base);
}

// Relative luminance of a colour (sRGB), for the contrast of a caption on its face.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

TEST_F(LabWindowTest, ADisabledButtonLooksDisabledAndItsCaptionStaysReadable)
{
    window->resize(1200, 800);
    window->show();
    struct Face {
        QColor face, darkest;
    };
    const auto faceOf = [](QPushButton *b) {
        const QImage image = b->grab().toImage();
        Face f{image.pixelColor(6, image.height() / 2), Qt::white};
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 6; x < image.width() - 6; ++x)
                if (luminance(image.pixelColor(x, y)) < luminance(f.darkest))
                    f.darkest = image.pixelColor(x, y);
        return f;
    };
    ASSERT_FALSE(button("cmdSave")->isEnabled());
    const Face save = faceOf(button("cmdSave")), edit = faceOf(button("cmdEdit"));
    // The enabled button keeps its light green; the disabled one does not.
    EXPECT_GT(edit.face.green() - edit.face.red(), 16) << edit.face.name().toStdString();
    EXPECT_LT(std::abs(save.face.green() - save.face.red()), 6) << save.face.name().toStdString();
    // Its caption stands out from the face (contrast ratio of at least 3 : 1).
    const double ratio = (luminance(save.face) + 0.05) / (luminance(save.darkest) + 0.05);
    EXPECT_GE(ratio, 3.0) << save.darkest.name().toStdString() << " on " << save.face.name().toStdString();
}

TEST_F(LabWindowTest, AChosenTestWhosePictureIsMissingDropsTheChooseHint)
{
    // The band where the start picture asks to choose a test.
    const auto hintBand = [this] {
        const QImage image = window->picture()->pixmap().toImage();
        int marked = 0;
        for (int y = 150; y < 180; ++y)
            for (int x = 12; x < image.width() - 12; ++x) // inside the mark's border
                marked += image.pixelColor(x, y) != QColor(236, 244, 236);
        return marked;
    };
    EXPECT_GT(hintBand(), 0);
    choose("tx");
    ASSERT_FALSE(QFileInfo::exists(window->pictureFile())); // the fixture has no pictures
    EXPECT_EQ(hintBand(), 0);
}

// The window on screen, worked as a technician works it: mouse presses and releases on the tree, the file list
// and the buttons, keys typed into the boxes.
class LabWindowByHand : public LabWindowTest {
protected:
    void SetUp() override
    {
        LabWindowTest::SetUp();
        window->resize(1100, 800);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
    }
    static void settle() { byhand::settle(); }
    void clickNode(const char *key) { byhand::clickNode(window->tree(), window->node(QString::fromLatin1(key))); }
    void clickFile(const QString &name)
    {
        EXPECT_TRUE(byhand::clickEntry(window->fileList(), name)) << name.toStdString();
    }
    void openFolder(const QString &entry)
    {
        EXPECT_TRUE(byhand::clickEntry(window->folderList(), entry, true)) << entry.toStdString();
    }
    void press(const char *name) { byhand::press(button(name)); }
    void type(const char *boxName, const QString &text) { byhand::type(box(boxName), text); }
    // "File" pressed and answered with the name.
    void pressFile(const QString &name)
    {
        InputCapture input;
        input.queue(name);
        press("cmdFile");
    }
    // A project file of the test with its header row, as a program or an earlier session left it.
    QString project(const char *key, const QString &name, const QList<QPair<QString, QString>> &values)
    {
        const TestEntry *test = testByKey(QString::fromLatin1(key));
        const QString path = projectDatabasePath(folder.sample(), test->prefix, name);
        EXPECT_EQ(createProjectDatabase(path, test->layout), QString());
        ProjectHeaderRecord record = headerFromBoxes({});
        record.setValue("project_LabName", test->thaiName);
        record.setValue("project_date", "01/02/2026");
        for (const auto &[column, value] : values)
            record.setValue(column, value);
        Database db;
        EXPECT_TRUE(db.open(path));
        EXPECT_TRUE(insertHeader(db, test->layout, record));
        return path;
    }
    std::optional<ProjectHeaderRecord> header(const QString &path)
    {
        Database db;
        return db.open(path) ? readHeader(db) : std::nullopt;
    }
    // A program in the program folder that only runs.
    void stubProgram(const char *name)
    {
        const QString path = folder.path() + QString::fromLatin1(name);
        TestProgramFolder::writeFile(path, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// Every test of the tree by hand, both laboratories left open: the panel takes the test's own layout, "File" lists
// the new project at once, "Save" and a click on the file read it back and "Edit" rewrites it, without a word.
TEST_F(LabWindowByHand, EveryTestOfTheTreeShowsItsLayoutAndReadsItsProjectBackQuietly)
{
    MessageCapture boxes;
    for (const TestEntry &t : testCatalog()) {
        SCOPED_TRACE(t.key.toStdString());
        boxes.clear();
        clickNode(t.key.toLatin1().constData());
        const bool soil = laboratoryOf(t.key) == QStringLiteral("soil");
        EXPECT_EQ(window->titleFrame()->title(), t.title);
        EXPECT_EQ(window->labName(), t.thaiName);
        for (const char *name : {"txtSoil", "txtSample", "txtBoring", "txtDepth"})
            EXPECT_EQ(box(name)->isEnabled(), soil) << name;
        for (const char *name : {"txtProject", "txtLocation", "txtTest", "txtCheck"})
            EXPECT_TRUE(box(name)->isEnabled()) << name;
        EXPECT_EQ(window->label("Text9")->text(),
                  t.key == "si" ? QStringLiteral("Job No.") : QStringLiteral("Soil Sample"));
        type("txtProject", "Walk " + t.key);
        if (soil)
            type("txtSample", "S-" + t.key);
        pressFile("walk");
        const QString name = t.prefix + "walk.mdb";
        EXPECT_TRUE(window->fileList()->names().contains(name));
        press("cmdSave");
        EXPECT_EQ(headRows(folder.sample() + "/" + name), 1);
        clickFile(name);
        EXPECT_EQ(box("txtProject")->text(), "Walk " + t.key);
        if (soil) {
            EXPECT_EQ(box("txtSample")->text(), "S-" + t.key);
        }
        // "Edit" writes into the project's own columns.
        type("txtLocation", "At " + t.key);
        press("cmdEdit");
        EXPECT_EQ(header(folder.sample() + "/" + name)->value("project_location"), "At " + t.key);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    EXPECT_TRUE(window->node("soil")->isExpanded() && window->node("material")->isExpanded());
}

// Typing not yet saved into a new project: a click on another test, on another file, or opening another folder asks
// as closing does. Cancel keeps everything as it was; No goes on.
TEST_F(LabWindowByHand, EveryWayOfLeavingTypedDataAsks)
{
    project("wt", "other", {{"project_name", "Other"}});
    ASSERT_TRUE(QDir(folder.sample()).mkdir("sub"));
    openFolder(".."); // out and in again: the folder list shows the new folder
    openFolder("Sample");
    struct Way {
        const char *name;
        std::function<void()> leave;
        std::function<bool()> gone; // the way was taken
    };
    const Way ways[] = {
        {"another test", [&] { clickNode("gs"); }, [&] { return window->labName() == testByKey("gs")->thaiName; }},
        {"another file", [&] { clickFile("WATER_other.mdb"); },
         [&] { return box("txtProject")->text() == QStringLiteral("Other"); }},
        {"another folder", [&] { openFolder("sub"); },
         [&] { return window->folderList()->path() == folder.sample() + "/sub"; }},
    };
    MessageCapture boxes;
    int n = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        clickNode("wt");
        type("txtProject", "Dam");
        const QString name = QStringLiteral("n%1").arg(++n), path = folder.sample() + "/WATER_" + name + ".mdb";
        pressFile(name);
        boxes.clear();
        boxes.queue(Messages::Answer::Cancel);
        way.leave();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Save the changes to WATER_" + name + ".mdb?");
        EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNoCancel);
        EXPECT_FALSE(way.gone());
        EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam"));
        EXPECT_EQ(window->pathText(), path);
        EXPECT_EQ(window->labName(), testByKey("wt")->thaiName);
        EXPECT_EQ(window->folderList()->path(), folder.sample());
        EXPECT_TRUE(button("cmdSave")->isEnabled());
        boxes.queue(Messages::Answer::No);
        way.leave();
        EXPECT_EQ(boxes.count(), 2);
        EXPECT_TRUE(way.gone());
        EXPECT_EQ(headRows(path), 0);
    }
    // Yes on a loaded project's change writes it before the panel moves on.
    openFolder("..");
    clickNode("wt");
    clickFile("WATER_other.mdb");
    type("txtLocation", "Khon Kaen");
    boxes.clear();
    boxes.queue(Messages::Answer::Yes);
    clickNode("gs");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(header(folder.sample() + "/WATER_other.mdb")->value("project_location"), QStringLiteral("Khon Kaen"));
    EXPECT_EQ(window->labName(), testByKey("gs")->thaiName);
}

// A date typed into a loaded project counts as a change: a click on another file asks first, and Yes writes it.
TEST_F(LabWindowByHand, ADateTypedAloneAsksBeforeAnotherFileIsShown)
{
    project("wt", "dated", {{"project_name", "Dated"}});
    project("wt", "other", {{"project_name", "Other"}});
    clickNode("wt");
    clickFile("WATER_dated.mdb");
    QDateEdit *date = window->findChild<QDateEdit *>(QStringLiteral("DTPDate"));
    ASSERT_TRUE(date);
    ASSERT_EQ(date->date(), QDate(2026, 2, 1));
    QLineEdit *line = date->findChild<QLineEdit *>();
    // A press on the month of "1 February 2026", then its number.
    const QFontMetrics metrics(line->font());
    const QString text = line->text();
    const QPoint at(line->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(4)), line->height() / 2);
    QTest::mousePress(line, Qt::LeftButton, {}, at);
    settle();
    QTest::mouseRelease(line, Qt::LeftButton, {}, at);
    settle();
    QTest::keyClicks(date, QStringLiteral("3"));
    ASSERT_EQ(date->date(), QDate(2026, 3, 1));
    MessageCapture boxes;
    boxes.queue(Messages::Answer::Cancel);
    clickFile("WATER_other.mdb");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Save the changes to WATER_dated.mdb?"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 1));
    boxes.queue(Messages::Answer::Yes);
    clickFile("WATER_other.mdb");
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Other"));
    EXPECT_EQ(header(folder.sample() + "/WATER_dated.mdb")->value("project_date"), QStringLiteral("01/03/2026"));
}

// A project is started by its file's prefix: a header whose test name is blank still shows and starts its test.
TEST_F(LabWindowByHand, AProjectWithABlankTestNameStartsByItsPrefix)
{
    stubProgram("Triaxial");
    const QString path = project("tx", "blank", {{"project_LabName", "    "}, {"project_name", "Dam"}});
    MessageCapture boxes;
    clickNode("tx");
    clickFile("TRIAXIAL_blank.mdb");
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam"));
    EXPECT_EQ(window->labName(), testByKey("tx")->thaiName);
    press("cmdNext");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(TestProgramFolder::readFile(folder.path() + "FileRecent.txt"), (path + "\r\n").toUtf8());
}

// "Next" on a new project whose typing the user chose not to save: the program gets a project with a header row
// (the test's name, today), and the user a plain note, never the program's error.
TEST_F(LabWindowByHand, NextAfterNoGivesTheProjectABlankHeaderAndANote)
{
    stubProgram("Triaxial");
    clickNode("tx");
    type("txtProject", "Dam");
    pressFile("N");
    const QString path = folder.sample() + "/TRIAXIAL_N.mdb";
    MessageCapture boxes;
    boxes.queue(Messages::Answer::No);
    press("cmdNext");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[1].icon, Messages::Icon::Information);
    EXPECT_EQ(boxes.boxes()[1].text,
              QStringLiteral("The general data of TRIAXIAL_N.mdb is not saved. Please type it in the program."));
    const auto head = header(path);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value("project_LabName"), testByKey("tx")->thaiName);
    EXPECT_EQ(head->value("project_date"), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(head->value("project_name").trimmed(), QString());
    EXPECT_EQ(TestProgramFolder::readFile(folder.path() + "FileRecent.txt"), (path + "\r\n").toUtf8());
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    EXPECT_EQ(headRows(path), 1);
}

TEST_F(LabWindowByHand, EditOnAProjectWithoutItsHeaderRowWritesOne)
{
    clickNode("wt");
    pressFile("E");
    type("txtProject", "Dam");
    type("txtSample", "S1");
    type("txtBoring", "B2");
    MessageCapture boxes;
    press("cmdEdit");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString path = folder.sample() + "/WATER_E.mdb";
    ASSERT_EQ(headRows(path), 1);
    const auto head = header(path);
    EXPECT_EQ(head->value("project_name"), QStringLiteral("Dam"));
    EXPECT_EQ(head->value("project_ID"), QStringLiteral("S1B2"));
    EXPECT_EQ(head->value("project_LabName"), testByKey("wt")->thaiName);
    // The row is there: "Save" has nothing left to add, and nothing is asked on leaving.
    EXPECT_FALSE(button("cmdSave")->isEnabled());
    clickNode("gs");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// The date of a loaded project does not pass to a new one, by "File" or by a click on a test.
TEST_F(LabWindowByHand, ANewProjectIsDatedToday)
{
    project("wt", "old", {{"project_name", "Old"}, {"project_date", "07/03/2020"}});
    MessageCapture boxes;
    for (const char *way : {"File", "test"}) {
        SCOPED_TRACE(way);
        clickNode("wt");
        clickFile("WATER_old.mdb");
        ASSERT_EQ(window->dateBox()->date(), QDate(2020, 3, 7));
        if (QByteArray(way) == "File")
            pressFile("new");
        else
            clickNode("gs");
        EXPECT_EQ(window->dateBox()->date(), QDate::currentDate());
        boxes.queue(Messages::Answer::No); // the new project holds the loaded name, unsaved
    }
}

// Another program saves the project after the window read it (a connection of its own writes HEAD).
void writeElsewhere(const QString &path, const QString &column, const QString &value)
{
    Database program;
    ASSERT_TRUE(program.open(path));
    ASSERT_TRUE(program.exec(QStringLiteral("UPDATE HEAD SET %1 = ?").arg(column), {value}));
}

const QString kChangedSince =
    QStringLiteral("The project file \"WATER_dam.mdb\" was changed by another program since this window read it.\n");

// A program saved the project after the window read it: "Edit" asks as the programs' Save does. Cancel writes
// nothing, No shows what the file holds (the typing dropped), Yes writes what the window holds; "Delete" asks too.
TEST_F(LabWindowByHand, EditAsksBeforeWritingOverWhatAProgramSavedMeanwhile)
{
    const QString path = project("wt", "dam", {{"project_name", "Dam"}, {"project_location", "Site"}});
    clickNode("wt");
    clickFile("WATER_dam.mdb");
    type("txtLocation", "Khon Kaen");
    writeElsewhere(path, "project_name", "Dam, as the program saved it");
    MessageCapture boxes;
    boxes.queue(Messages::Answer::Cancel);
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNoCancel);
    EXPECT_EQ(boxes.last().text, kChangedSince +
                                     "Yes: save what this window holds over it.\n"
                                     "No: keep what the file holds and show it here (what you typed is dropped).\n"
                                     "Cancel: do neither for now.");
    EXPECT_EQ(header(path)->value("project_name"), QStringLiteral("Dam, as the program saved it"));
    EXPECT_EQ(header(path)->value("project_location"), QStringLiteral("Site"));

    boxes.queue(Messages::Answer::No);
    press("cmdEdit");
    EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Dam, as the program saved it"));
    EXPECT_EQ(box("txtLocation")->text(), QStringLiteral("Site"));
    EXPECT_EQ(header(path)->value("project_location"), QStringLiteral("Site"));

    // Read afresh, the project is written without a question, the program's name kept.
    type("txtLocation", "Khon Kaen");
    boxes.clear();
    press("cmdEdit");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(header(path)->value("project_name"), QStringLiteral("Dam, as the program saved it"));
    EXPECT_EQ(header(path)->value("project_location"), QStringLiteral("Khon Kaen"));

    writeElsewhere(path, "project_name", "Renamed by the program");
    type("txtTest", "Somchai");
    boxes.queue(Messages::Answer::Yes);
    press("cmdEdit");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(header(path)->value("project_name"), QStringLiteral("Dam, as the program saved it"));
    EXPECT_EQ(header(path)->value("project_test"), QStringLiteral("Somchai"));

    writeElsewhere(path, "project_check", "Suda");
    boxes.clear();
    boxes.queue(Messages::Answer::Cancel);
    press("cmdDelete");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kChangedSince +
                                     "Yes: delete it as it is now.\nNo: keep it and show what it holds now.\n"
                                     "Cancel: do neither for now.");
    EXPECT_TRUE(QFileInfo::exists(path));
}

// A project renamed or deleted by another launcher leaves the list at once, and "Edit" says so by the file's name;
// one made again under its old name is a file this window never read, and is refused by name.
TEST_F(LabWindowByHand, AProjectRenamedOrReplacedElsewhereIsSaidByName)
{
    const QString path = project("wt", "dam", {{"project_name", "Dam"}});
    clickNode("wt");
    clickFile("WATER_dam.mdb");
    type("txtLocation", "Khon Kaen");
    ASSERT_TRUE(QFile::rename(path, folder.sample() + "/WATER_moved.mdb"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->fileList()->names().contains("WATER_dam.mdb"); }, 3000));
    EXPECT_TRUE(window->fileList()->names().contains("WATER_moved.mdb"));
    MessageCapture boxes;
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("The project file \"WATER_dam.mdb\" is no longer there: another "
                                                "program renamed or deleted it. Nothing was saved."));
    EXPECT_FALSE(QFileInfo::exists(path));

    ASSERT_EQ(createProjectDatabase(path, testByKey("wt")->layout), QString());
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The project file \"WATER_dam.mdb\" was replaced by another file since this window "
                             "read it: nothing was written into it. Click it in the list to read the file now there."));
    EXPECT_EQ(headRows(path), 0);
    EXPECT_EQ(header(folder.sample() + "/WATER_moved.mdb")->value("project_location").trimmed(), QString());
}

// A project another program is in the middle of writing is said in use at once, and nothing is written.
TEST_F(LabWindowByHand, EditOfAProjectAnotherProgramIsWritingIsSaidInUse)
{
    const QString path = project("wt", "dam", {{"project_name", "Dam"}});
    clickNode("wt");
    clickFile("WATER_dam.mdb");
    type("txtLocation", "Khon Kaen");
    Database program;
    ASSERT_TRUE(program.open(path));
    ASSERT_TRUE(program.exec("BEGIN IMMEDIATE"));
    MessageCapture boxes;
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("The project file \"WATER_dam.mdb\" is in use by another program: try "
                                                "Edit again in a moment. Nothing was saved."));
    ASSERT_TRUE(program.exec("ROLLBACK"));
    EXPECT_NE(header(path)->value("project_location"), QStringLiteral("Khon Kaen"));
}

// Every general-data box takes at most the characters its column keeps, as the programs' boxes do: a key past the
// width is refused as typed, with a note naming the box by its label as the panel shows it, on every press; "Save"
// or "Edit" then writes the whole of what the box holds, without a word.
TEST_F(LabWindowByHand, EveryBoxRefusesAsTypedWhatItsColumnCannotKeep)
{
    struct Case {
        const char *key, *box, *button;
        int width; // the column's width in the header table
        const char *label, *column;
    };
    const Case cases[] = {{"wt", "txtLocation", "cmdEdit", 100, "Location", "project_location"},
                          {"wt", "txtBoring", "cmdSave", 10, "Boring No.", "project_boring"},
                          {"wt", "txtDepth", "cmdEdit", 10, "Depth (m)", "project_depth"},
                          {"wt", "txtCheck", "cmdSave", 50, "Checked by", "project_check"},
                          {"si", "txtSample", "cmdSave", 10, "Water Table", "project_job"},
                          {"si", "txtSoil", "cmdEdit", 100, "Job No.", "project_wtable"},
                          {"cb", "txtProject", "cmdSave", 100, "Project Name", "project_name"},
                          {"cb", "txtTest", "cmdEdit", 50, "Tested by", "project_test"}};
    MessageCapture boxes;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        clickNode(c.key);
        const QString name = QStringLiteral("wide%1").arg(++n);
        type("txtProject", "P");
        pressFile(name);
        const QString file = testByKey(QString::fromLatin1(c.key))->prefix + name + ".mdb";
        if (QByteArray(c.button) == "cmdEdit")
            press("cmdSave");
        boxes.clear();
        const QString note = QStringLiteral("%1: at most %2 characters").arg(QString::fromLatin1(c.label)).arg(c.width);
        clearInputNote();
        type(c.box, QString(c.width + 3, u'x'));
        EXPECT_EQ(box(c.box)->text(), QString(c.width, u'x'));
        EXPECT_EQ(inputNote(), note);
        // Pressed again, the key is refused again and the note says why again.
        clearInputNote();
        QTest::keyClick(box(c.box), Qt::Key_Y);
        EXPECT_EQ(inputNote(), note);
        EXPECT_EQ(box(c.box)->text(), QString(c.width, u'x'));
        press(c.button);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const auto head = header(folder.sample() + "/" + file);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->value(QString::fromLatin1(c.column)), QString(c.width, u'x'));
    }
}

// A project file whose header keeps fewer characters than its test's layout (made by an older version) still refuses a
// longer value at "Edit" by the box's label and the file, and nothing is written.
TEST_F(LabWindowByHand, AValueTooLongForAnOlderFileNamesItsBoxByItsLabel)
{
    const QString path = folder.sample() + "/WATER_old.mdb";
    {
        Database db;
        ASSERT_TRUE(db.create(path));
        QString create = createHeadStatement(HeadLayout::SoilHeadLayout);
        create.replace("project_location text(100)", "project_location text(20)");
        ASSERT_TRUE(db.exec(create)) << db.lastError().toStdString();
        HeaderBoxes old;
        old.project = QStringLiteral("Old");
        old.location = QStringLiteral("Lampang");
        old.date = QStringLiteral("01/02/2026");
        ASSERT_TRUE(insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes(old)));
    }
    MessageCapture boxes;
    clickNode("wt");
    clickFile("WATER_old.mdb");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    type("txtLocation", QString(21, u'x'));
    press("cmdEdit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The box \"Location\" holds more than the 20 characters the project file "
                             "\"WATER_old.mdb\" keeps for it: shorten it, then try again. Nothing "
                             "was saved."));
    EXPECT_EQ(header(path)->value("project_location"), QStringLiteral("Lampang"));
}

// General data typed into the panel while it shows no project (its folder in the path box) is in no file: a click on
// a project or on a test asks before dropping it. Yes keeps the typing, the path box and the chosen test as they
// were; No goes on. A panel nobody typed into asks nothing.
TEST_F(LabWindowByHand, TypingIntoAPanelShowingNoProjectIsNeverDroppedUnasked)
{
    project("wt", "dam", {{"project_name", "Dam"}});
    struct Way {
        const char *name;
        std::function<void()> leave;
        std::function<bool()> gone; // the way was taken
        const char *going;
    };
    const Way ways[] = {
        {"a project", [&] { clickFile("WATER_dam.mdb"); },
         [&] { return box("txtProject")->text() == QStringLiteral("Dam"); }, "show the project \"WATER_dam.mdb\""},
        {"a test", [&] { clickNode("gs"); }, [&] { return window->labName() == testByKey("gs")->thaiName; },
         "empty the panel"},
    };
    MessageCapture boxes;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        clickNode("wt");
        ASSERT_EQ(window->pathText(), folder.sample());
        type("txtProject", "Canal");
        type("txtLocation", "Ayutthaya");
        boxes.clear();
        boxes.queue(Messages::Answer::Yes);
        way.leave();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text,
                  QStringLiteral("The general data you typed is not saved in any project file.\nYes: "
                                 "keep it on the panel.\nNo: drop it and %1.")
                      .arg(QString::fromUtf8(way.going)));
        EXPECT_EQ(boxes.last().buttons, Messages::Buttons::YesNo);
        EXPECT_FALSE(way.gone());
        EXPECT_EQ(box("txtProject")->text(), QStringLiteral("Canal"));
        EXPECT_EQ(box("txtLocation")->text(), QStringLiteral("Ayutthaya"));
        EXPECT_EQ(window->pathText(), folder.sample());
        EXPECT_EQ(window->labName(), testByKey("wt")->thaiName);
        boxes.queue(Messages::Answer::No);
        way.leave();
        EXPECT_EQ(boxes.count(), 2);
        EXPECT_TRUE(way.gone());
    }
    // A project shown and its change saved by "Edit", then its folder opened again: the panel keeps the project's
    // data, which is in its file.
    clickNode("wt");
    clickFile("WATER_dam.mdb");
    type("txtLocation", "Nan");
    press("cmdEdit");
    openFolder("..");
    openFolder("Sample");
    ASSERT_EQ(window->pathText(), folder.sample());
    boxes.clear();
    clickFile("WATER_dam.mdb");
    clickNode("gs");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// "File" with a name the disk cannot hold (248 bytes or more with its prefix and ".mdb", a Thai letter taking three)
// is refused as too long, and the path box keeps the project it showed.
TEST_F(LabWindowByHand, AFileNameTooLongForTheDiskIsRefusedWhereItIsTyped)
{
    const QString path = project("wt", "dam", {{"project_name", "Dam"}});
    clickNode("wt");
    clickFile("WATER_dam.mdb");
    const QString names[] = {QString(240, u'a'), QString(238, u'b'), QString(80, QChar(0x0E01))};
    MessageCapture boxes;
    for (const QString &name : names) {
        SCOPED_TRACE(name.size());
        boxes.clear();
        pressFile(name);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("The name \"" + name.left(40) + "...\" is too long"))
            << boxes.last().text.toStdString();
        EXPECT_EQ(window->pathText(), path);
        EXPECT_EQ(window->fileList()->names(), QStringList{"WATER_dam.mdb"});
        EXPECT_FALSE(button("cmdSave")->isEnabled());
    }
    EXPECT_EQ(QDir(folder.sample()).entryList(QDir::Files | QDir::Hidden), QStringList{"WATER_dam.mdb"});
}

TEST_F(LabWindowTest, RightClickInTheTreeAsksForTheFileMenu)
{
    QSignalSpy menu(window.get(), &LabListWindow::fileMenuRequested);
    const QString before = window->labName();
    emit window->tree()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(window->labName(), before);
}

} // namespace
} // namespace gv
