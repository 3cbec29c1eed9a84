// What differs between the programs' main forms: caption, first page, help tooltip, status prefix, Stop.
#include "frame/form/testform.h"

#include "frame/entry/celleditor.h"
#include "frame/project/connections.h"
#include "frame/project/locktesting.h"
#include "frame/project/projectheader.h"
#include "frame/form/formbuild.h"
#include "frame/form/handclicks.h"
#include "frame/form/statusbar.h"
#include "platform/desktopboxtesting.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class OptionsForm : public TestForm {
public:
    explicit OptionsForm(const TestFormPlan &plan) : TestForm(plan) {}
    void Form_Load() override { openProject(); }
    bool SaveTestData() override { return false; }
    using TestForm::bindEntryButtons;
    using TestForm::page;
};

TestFormPlan optionsPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("Form1");
    plan.title = QStringLiteral("Water Content Determination");
    plan.filePattern = QStringLiteral("WATER*.mdb");
    plan.helpCode = QStringLiteral("S02");
    plan.tabs = QStringList{QStringLiteral("Data"), QStringLiteral("Result"), QStringLiteral("Database of Files")};
    return plan;
}

TEST(TestFormOptions, DefaultsAndTheirReplacements)
{
    QTemporaryDir programDir;
    setProgramFolder(programDir.path());
    const QString missing = programDir.filePath(QStringLiteral("WATER_A.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), missing), QString());
    MessageCapture boxes;

    OptionsForm plain(optionsPlan());
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Water Content Determination"));
    EXPECT_EQ(plain.findChild<QTabWidget *>(QStringLiteral("SSTData"))->currentIndex(), 0);
    EXPECT_EQ(plain.findChild<QToolButton *>(QStringLiteral("tblMenuButton1"))->toolTip(),
              QString::fromUtf8("ตัวช่วยเหลือ"));
    plain.Form_Load();
    // A refused project is not named in the status bar: it says that none is open.
    EXPECT_EQ(plain.findChild<ProgramStatusBar *>()->databaseText(), QStringLiteral("No project database is open."));

    TestFormPlan plan = optionsPlan();
    plan.caption = QStringLiteral("Water Content  Determination");
    plan.firstTab = 1;
    plan.helpTip = QString::fromUtf8("ติดต่ออินเทอร์เน็ต");
    plan.statusPrefix = QStringLiteral(" Database File is ");
    OptionsForm other(plan);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Water Content  Determination"));
    EXPECT_EQ(other.findChild<QTabWidget *>(QStringLiteral("SSTData"))->currentIndex(), 1);
    EXPECT_EQ(other.findChild<QToolButton *>(QStringLiteral("tblMenuButton1"))->toolTip(),
              QString::fromUtf8("ติดต่ออินเทอร์เน็ต"));
    other.Form_Load();
    EXPECT_EQ(other.findChild<ProgramStatusBar *>()->databaseText(), QStringLiteral(" No project database is open."));
    // The title line keeps the title, whatever the caption.
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("txtLabName"))->text(), plan.title);
}

TEST(TestFormOptions, StopOnFocusEndsEntryWhenTheButtonIsPressed)
{
    TestFormPlan plan = optionsPlan();
    plan.stopOn = StopOn::Focus;
    OptionsForm form(plan);
    auto *grid = new ReadingsGrid(form.page(0));
    grid->setGeometry(0, 0, 400, 150);
    GridEntryFlags flags;
    GridInputBlock block;
    block.startRow = block.startCol = block.parkRow = block.parkCol = 1;
    GridCellEditor editor(grid, flags, block, QStringLiteral("txtData"));
    auto *input = new QPushButton(QStringLiteral("Input Data"), form.page(0));
    input->setGeometry(420, 20, 90, 25);
    auto *stop = new QPushButton(QStringLiteral("Stop"), form.page(0));
    stop->setGeometry(420, 60, 90, 25);
    form.bindEntryButtons(input, stop, &editor);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    QTest::mouseClick(input, Qt::LeftButton);
    EXPECT_FALSE(editor.editor()->isHidden());
    QTest::mousePress(stop, Qt::LeftButton);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_TRUE(editor.editor()->isHidden());
    QTest::mouseRelease(stop, Qt::LeftButton);
}

class TestFormProjects : public ::testing::Test {
protected:
    void SetUp() override { setProgramFolder(programDir.path()); }
    // A complete project of the form's test (or any name): HEAD with its row.
    QString project(const char *name)
    {
        const QString path = dataDir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
        Database db;
        EXPECT_TRUE(db.open(path));
        HeaderBoxes boxes;
        boxes.date = QStringLiteral("01/02/2027");
        EXPECT_TRUE(insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes(boxes)));
        return path;
    }
    // Names the file in "FileRecent.txt" and loads the form as the program does at start.
    void load(OptionsForm &form, const QString &path)
    {
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        form.Form_Load();
    }
    QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool onFilePanel(OptionsForm &form)
    {
        auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("SSTData"));
        return tabs->currentIndex() == tabs->count() - 1;
    }

    QTemporaryDir programDir, dataDir;
    MessageCapture boxes;
};

TEST_F(TestFormProjects, EmptyForeignOrOtherTestsFilesAreRefusedUnchanged)
{
    const QString empty = dataDir.filePath(QStringLiteral("WATER_E.mdb"));
    QFile(empty).open(QIODevice::WriteOnly);
    const QString foreign = dataDir.filePath(QStringLiteral("WATER_F.mdb"));
    {
        Database db;
        ASSERT_TRUE(db.create(foreign));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE NOTES(a text(5))")));
    }
    const QString otherTest = project("TRIAXIAL_T.mdb");
    struct Case {
        QString path;
        QString says;
    } cases[] = {
        {empty, QStringLiteral("is not a project of this test")},
        {foreign, QStringLiteral("is not a project of this test")},
        {otherTest, QStringLiteral("does not match \"WATER*.mdb\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = bytes(c.path);
        OptionsForm form(optionsPlan());
        boxes.clear();
        load(form, c.path);
        EXPECT_EQ(form.projectPath(), QString());
        EXPECT_FALSE(form.projectConnection().isOpen());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.path) && boxes.last().text.contains(c.says))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(onFilePanel(form));
        EXPECT_EQ(bytes(c.path), before);
        EXPECT_FALSE(QFileInfo::exists(projectLockPath(c.path)));
    }
    // The pattern is matched without regard to case.
    OptionsForm form(optionsPlan());
    boxes.clear();
    const QString lower = project("water_ok.MDB");
    load(form, lower);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(form.projectPath(), lower);
}

// A program that chooses its title box's text from the stored test name gets it for each project it opens, and the
// form's own title while none is open.
TEST_F(TestFormProjects, TheProgramChoosesTheTitleBoxText)
{
    TestFormPlan plan = optionsPlan();
    plan.title = QString();
    plan.titleText = [](const QString &labName) { return QStringLiteral("[%1]").arg(labName); };
    OptionsForm form(plan);
    load(form, project("WATER_t.mdb"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("txtLabName"))->text(), QStringLiteral("[]"));
    load(form, dataDir.filePath(QStringLiteral("WATER_missing.mdb")));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("txtLabName"))->text(), QString());
}

TEST_F(TestFormProjects, OneWindowOwnsEachProject)
{
    const QString first = project("WATER_1.mdb"), second = project("WATER_2.mdb");
    auto owner = std::make_unique<OptionsForm>(optionsPlan());
    load(*owner, first);
    ASSERT_EQ(owner->projectPath(), first);
    EXPECT_TRUE(QFileInfo::exists(projectLockPath(first)));

    // A second window on the same project opens without one, on the file panel, and says why.
    OptionsForm second_window(optionsPlan());
    load(second_window, first);
    EXPECT_EQ(second_window.projectPath(), QString());
    EXPECT_TRUE(onFilePanel(second_window));
    EXPECT_TRUE(boxes.last().text.contains(first) && boxes.last().text.contains(QStringLiteral("open in another")))
        << boxes.last().text.toStdString();

    // The owner may load its own project again; opening another releases the first.
    boxes.clear();
    owner->Form_Load();
    EXPECT_EQ(owner->projectPath(), first);
    EXPECT_EQ(boxes.count(), 0);
    load(*owner, second);
    EXPECT_EQ(owner->projectPath(), second);
    load(second_window, first);
    EXPECT_EQ(second_window.projectPath(), first);

    // Ending the program releases its project.
    owner.reset();
    EXPECT_FALSE(QFileInfo::exists(projectLockPath(second)));
}

TEST_F(TestFormProjects, AProjectOpenInAnotherProcessIsNotOpened)
{
    const QString path = project("WATER_P.mdb");
    {
        ForeignLock other(path);
        OptionsForm form(optionsPlan());
        load(form, path);
        EXPECT_EQ(form.projectPath(), QString());
        EXPECT_TRUE(boxes.last().text.contains(QString::number(other.pid()))) << boxes.last().text.toStdString();
        // A holder that crashed leaves a stale lock, which the next program takes over.
        other.write(999999999, QStringLiteral("Water"));
        form.Form_Load();
        EXPECT_EQ(form.projectPath(), path);
    }
}

// A form of two steps: the first doubles the typed value into a result box, the second writes its tenth into
// another; each step gives a note, one line of which the other gives too.
class ChainForm : public TestForm {
public:
    ChainForm() : TestForm(optionsPlan())
    {
        input = placeBox(page(0), QStringLiteral("txtA"), 120, 600, 1200, 300);
        doubled = placeBox(page(0), QStringLiteral("txtDouble"), 120, 1000, 1200, 300);
        tenth = placeBox(page(0), QStringLiteral("txtTenth"), 120, 1400, 1200, 300);
        other = placeBox(page(0), QStringLiteral("txtB"), 120, 1800, 1200, 300);
        makeComputedBox(doubled);
        makeComputedBox(tenth);
        preview =
            placeButton(page(0), QStringLiteral("cmdPreview"), QStringLiteral("Print Preview"), 2000, 600, 1500, 375);
        plot = placeButton(page(0), QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), 2000, 1000, 1500, 375);
        connect(preview, &QPushButton::clicked, this, [this] { shownTenth = tenth->text(); });
        connect(plot, &QPushButton::clicked, this, [this] { runShowingStep([this] { secondStep(); }); });
        // A step's own button, as a program's "Calculate" runs its step alone with its notes.
        tenthStep =
            placeButton(page(0), QStringLiteral("cmdTenth"), QStringLiteral("Calculate"), 2000, 1400, 1500, 375);
        connect(tenthStep, &QPushButton::clicked, this, [this] {
            doubled->setText(QString::number(input->text().toDouble() * 2));
            secondStep();
        });
        // A step whose note heads its line, as a program lists what is amiss under a heading.
        headed = placeButton(page(0), QStringLiteral("cmdHeaded"), QStringLiteral("Check"), 2000, 1900, 1500, 375);
        connect(headed, &QPushButton::clicked, this, [this] {
            Messages::warn(this, {QStringLiteral("Readings amiss:"), QStringLiteral("The tenth was taken.")});
        });
        computeBefore({preview});
        computeBeforePage(1);
    }
    void Form_Load() override
    {
        openProject();
        input->setText(QStringLiteral("21"));
        doubled->setText(QStringLiteral("   "));
        tenth->setText(QStringLiteral("   "));
    }
    bool SaveTestData() override
    {
        savedTenth = tenth->text();
        return true;
    }
    void computeResults() override
    {
        ++chains;
        doubled->setText(QString::number(input->text().toDouble() * 2));
        Messages::warn(this, {QStringLiteral("The input was doubled."), QStringLiteral("Both steps ran.")});
        if (input->text() == QLatin1String("0"))
            Messages::warn(this, {QStringLiteral("The input is zero.")});
        secondStep();
    }
    void secondStep()
    {
        ++seconds;
        tenth->setText(QString::number(doubled->text().toDouble() / 10));
        warnedFrom({QStringLiteral("The tenth was taken.")}, {input});
        Messages::warn(this, {QStringLiteral("Both steps ran."), QStringLiteral("The tenth was taken.")});
    }

    QLineEdit *input, *doubled, *tenth, *other;
    QPushButton *preview, *plot, *tenthStep, *headed;
    QString shownTenth, savedTenth;
    int chains = 0, seconds = 0;
};

class TestFormChain : public TestFormProjects {
protected:
    void SetUp() override
    {
        TestFormProjects::SetUp();
        ASSERT_EQ(writeRecentProject(ProgramFolder(), project("WATER_Chain.mdb")), QString());
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Form_Load();
    }
    // A new value typed over the input as a user does: a click into it, all of it selected, the keys, Tab.
    void type(const QString &value, QLineEdit *into = nullptr)
    {
        into = into ? into : form.input;
        handClick(into);
        QTest::keyClick(into, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(into, value);
        QTest::keyClick(into, Qt::Key_Tab);
    }
    ChainForm form;
};

TEST_F(TestFormChain, APreviewShowsWhatEveryStepGivesAndRunsThemOnlyAfterAChange)
{
    handClick(form.preview);
    EXPECT_EQ(form.shownTenth, QStringLiteral("4.2")); // 21 doubled is 42, a tenth of it 4.2
    ASSERT_EQ(boxes.count(), 1) << "the steps' notes come as one box";
    EXPECT_EQ(boxes.last().text, QStringLiteral("The input was doubled.\nBoth steps ran.\nThe tenth was taken."));
    // Nothing typed: worked out on what was loaded, the results ask for no save, and a second show reuses them.
    EXPECT_FALSE(form.hasChanges());
    handClick(form.preview);
    EXPECT_EQ(form.chains, 1);
    type(QStringLiteral("5"));
    handClick(form.preview);
    EXPECT_EQ(form.chains, 2);
    EXPECT_EQ(form.shownTenth, QStringLiteral("1"));
}

// The working out shows its notes in a real box, which takes the focus from the button pressed: the press still shows.
// A step's own button says its notes; a page brought forward afterwards works the chain out on the same inputs and
// says only what the step did not; after a change of the input it says everything again.
TEST_F(TestFormChain, AWarningIsSaidOncePerChange)
{
    type(QStringLiteral("5"));
    boxes.clear();
    handClick(form.tenthStep);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Both steps ran.\nThe tenth was taken."));
    QCoreApplication::processEvents();
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("SSTData"));
    tabs->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("The input was doubled."));
    tabs->tabBar()->setCurrentIndex(0);
    tabs->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(boxes.count(), 2);
    tabs->tabBar()->setCurrentIndex(0);
    type(QStringLiteral("6"));
    tabs->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("The input was doubled.\nBoth steps ran.\nThe tenth was taken."));
}

// A warning the form names as worked from the input alone comes again after a change of the input, not of another
// box; one named with no inputs comes again after a change of any.
TEST_F(TestFormChain, AWarningNamedWithItsInputsComesAgainOnlyAfterAChangeOfOne)
{
    type(QStringLiteral("5"));
    boxes.clear();
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    type(QStringLiteral("x"), form.other);
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    type(QStringLiteral("6"));
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("Both steps ran."));
    EXPECT_EQ(boxes.boxes()[2].text, QStringLiteral("Both steps ran.\nThe tenth was taken."));
}

// A note whose lines were all said before but for their heading says nothing: the heading alone is never shown.
TEST_F(TestFormChain, AHeadingWhoseLinesWereSaidIsNotShownAlone)
{
    type(QStringLiteral("5"));
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    boxes.clear();
    handClick(form.headed);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    type(QStringLiteral("6"));
    handClick(form.headed);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Readings amiss:\nThe tenth was taken."));
}

// A step's own button pressed again on the same inputs, as a graph button pressed after "Calculate" or a tab visited
// again, says nothing new; a change of the input lets it speak again. Questions are always put.
TEST_F(TestFormChain, AStepPressedAgainOnTheSameInputsSaysNothingNew)
{
    type(QStringLiteral("5"));
    boxes.clear();
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    handClick(form.tenthStep);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(Messages::show(&form, QStringLiteral("Q"), QStringLiteral("Both steps ran."), Messages::Icon::Question,
                             Messages::Buttons::YesNo),
              Messages::Answer::Yes);
    EXPECT_EQ(boxes.count(), 2);
    type(QStringLiteral("7"));
    handClick(form.tenthStep);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Both steps ran.\nThe tenth was taken."));
}

// A graph step or a preview pressed right after a step's own button works the chain out on the same inputs: it says
// only what the step did not.
TEST_F(TestFormChain, AGraphOrPreviewAfterAStepSaysOnlyWhatTheStepDidNot)
{
    int value = 5;
    for (QPushButton *show : {form.plot, form.preview}) {
        SCOPED_TRACE(show->text().toStdString());
        type(QString::number(++value));
        handClick(form.tenthStep);
        QCoreApplication::processEvents();
        boxes.clear();
        handClick(show);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("The input was doubled."));
    }
}

TEST_F(TestFormChain, APressWhoseWorkingOutShowsABoxStillShows)
{
    DesktopBoxes desktop;
    handClick(form.preview);
    EXPECT_EQ(form.shownTenth, QStringLiteral("4.2"));
    EXPECT_EQ(desktop.shown.size(), 1);
    handClick(form.preview);
    EXPECT_EQ(form.chains, 1);
}

TEST_F(TestFormChain, AGraphStepPressedAfterAChangeGetsTheWholeChainInItsPlace)
{
    handClick(form.preview);
    boxes.clear();
    type(QStringLiteral("50"));
    handClick(form.plot);
    EXPECT_EQ(form.chains, 2);
    EXPECT_EQ(form.seconds, 2) << "the step ran once, inside the chain";
    EXPECT_EQ(form.tenth->text(), QStringLiteral("10"));
    EXPECT_EQ(boxes.count(), 1);
    // Unchanged since: the step alone.
    handClick(form.plot);
    EXPECT_EQ(form.chains, 2);
    EXPECT_EQ(form.seconds, 3);
}

TEST_F(TestFormChain, AChoiceInAWindowTheFormOpenedIsNoChangeOfTheTest)
{
    // A preview's brand list lives in a window of its own, parented to the form.
    auto *window = new QMainWindow(&form);
    auto *brands = new QComboBox(window);
    brands->addItems({QStringLiteral("Soil Lab"), QStringLiteral("Other Lab")});
    window->show();
    handClick(form.preview);
    brands->setCurrentIndex(1);
    EXPECT_FALSE(form.hasChanges());
    handClick(form.preview);
    EXPECT_EQ(form.chains, 1) << "a choice there leaves the results worked out";
}

TEST_F(TestFormChain, ASaveSaysWhatTheChainSaysUnlessTheLastShowSaidIt)
{
    handClick(form.preview);
    boxes.clear();
    // The same notes as the preview gave: the save stores what the chain gives and says nothing again.
    type(QStringLiteral("7.5"));
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(form.savedTenth, QStringLiteral("1.5"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(form.hasChanges());

    // A note no show gave yet is said by the save, once.
    type(QStringLiteral("0"));
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(form.savedTenth, QStringLiteral("0"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("The input is zero."))) << boxes.last().text.toStdString();
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 1);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// A form that saves its one box into the project's name through the form's save routine.
class NameForm : public TestForm {
public:
    NameForm() : TestForm(optionsPlan()) { name = placeBox(page(0), QStringLiteral("txtName"), 120, 600, 3000, 300); }
    void Form_Load() override
    {
        ++loads;
        if (openProject())
            name->setText(projectConnection().query(QStringLiteral("SELECT project_name FROM HEAD"))->values[0][0]);
    }
    bool SaveTestData() override
    {
        return runSave([this](Database &db) {
            return db.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {name->text()});
        });
    }
    QLineEdit *name;
    int loads = 0;
};

class TestFormSaves : public TestFormProjects {
protected:
    void SetUp() override
    {
        TestFormProjects::SetUp();
        path = project("WATER_Save.mdb");
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Form_Load();
    }
    void type(const QString &value)
    {
        handClick(form.name);
        QTest::keyClick(form.name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.name, value);
        QTest::keyClick(form.name, Qt::Key_Tab);
    }
    QString storedName()
    {
        Database db;
        EXPECT_TRUE(db.open(path, Database::Access::ReadOnly));
        return db.query(QStringLiteral("SELECT project_name FROM HEAD"))->values[0][0];
    }
    // Another program writes the project's name in place, as another copy of a program or a tool would.
    void writeElsewhere(const QString &value)
    {
        Database other;
        ASSERT_TRUE(other.open(path));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE HEAD SET project_name = ?"), {value}));
    }
    QString path;
    NameForm form;
};

// A file another program wrote since the form read it is written only on the user's word: overwrite, or keep what
// is on disk and show it; nothing is written before the answer.
TEST_F(TestFormSaves, AFileChangedOnDiskIsWrittenOnlyWhenTheUserSaysSo)
{
    const struct {
        const char *name;
        Messages::Answer answer;
        const char *stored, *shown;
    } cases[] = {
        {"Cancel writes nothing", Messages::Answer::Cancel, "theirs", "mine"},
        {"No shows what the file holds", Messages::Answer::No, "theirs", "theirs"},
        {"Yes writes over it", Messages::Answer::Yes, "mine", "mine"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        type(QStringLiteral("mine"));
        writeElsewhere(QStringLiteral("theirs"));
        boxes.clear();
        boxes.queue(c.answer);
        clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
        QCoreApplication::processEvents();
        ASSERT_GE(boxes.count(), 1);
        EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("was changed by another program")) &&
                    boxes.boxes()[0].text.contains(QDir::toNativeSeparators(path)))
            << boxes.boxes()[0].text.toStdString();
        EXPECT_EQ(boxes.boxes()[0].buttons, Messages::Buttons::YesNoCancel);
        EXPECT_EQ(storedName(), QString::fromLatin1(c.stored));
        EXPECT_EQ(form.name->text(), QString::fromLatin1(c.shown));
        // The next save of the form's own change asks again only while the question stands (after Cancel).
        const bool open = c.answer == Messages::Answer::Cancel;
        boxes.clear();
        boxes.queue(Messages::Answer::Yes);
        type(QStringLiteral("again"));
        clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
        EXPECT_EQ(boxes.count(), open ? 1 : 0);
        EXPECT_EQ(storedName(), QStringLiteral("again"));
    }
}

// A save while another program is writing the file says so at once and writes nothing: the message is the one of
// the half-second check before a write, not the engine's refusal after its wait for the file.
TEST_F(TestFormSaves, ASaveWhileAnotherProgramWritesTheFileSaysItIsInUseAtOnce)
{
    type(QStringLiteral("mine"));
    Database other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.transaction());
    ASSERT_TRUE(other.exec(QStringLiteral("UPDATE HEAD SET project_check = ?"), {QStringLiteral("held")}));
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("is in use by another program: try ")) &&
                boxes.last().text.endsWith(QStringLiteral(" again in a moment. Nothing was saved.")))
        << boxes.last().text.toStdString();
    ASSERT_TRUE(other.rollback());
    EXPECT_NE(storedName(), QStringLiteral("mine"));
}

} // namespace
} // namespace gv
