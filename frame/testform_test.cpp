// What differs between the programs' main forms: caption, first page, help tooltip, status prefix, Stop.
#include "frame/testform.h"

#include "frame/celleditor.h"
#include "frame/connections.h"
#include "frame/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

// The smallest form that a spec can be tried on: it supplies the two overrides and makes
// bindEntryButtons and page callable from the tests.
class OptionsForm : public TestForm {
public:
    explicit OptionsForm(const TestFormSpec &spec) : TestForm(spec) {}
    // Opening the recorded project is what puts its path into the status bar, which the first test
    // reads.
    void Form_Load() override { openProject(); }
    bool SaveTestData() override { return false; }
    using TestForm::bindEntryButtons;
    using TestForm::page;
};

// Caption, first tab, help tip, status prefix and stopOn stay at their defaults here, so each test
// sets just the ones it is about.
TestFormSpec optionsSpec()
{
    TestFormSpec spec;
    spec.objectName = QStringLiteral("Form1");
    spec.title = QStringLiteral("Water Content Determination");
    spec.filePattern = QStringLiteral("WATER*.mdb");
    spec.helpCode = QStringLiteral("S02");
    spec.tabs = QStringList{QStringLiteral("Data"), QStringLiteral("Result"), QStringLiteral("Database of Files")};
    return spec;
}

// Builds one form from the plain spec and one with the optional fields replaced, and compares what
// the user would see on each.
TEST(TestFormOptions, DefaultsAndTheirReplacements)
{
    QTemporaryDir programDir;
    setProgramFolder(programDir.path());
    const QString missing = programDir.filePath(QStringLiteral("WATER_A.mdb"));
    // The file itself is not created: its path only has to be recorded for the status bar to name
    // it. An empty string means the record was written.
    ASSERT_EQ(writeRecentProject(ProgramFolder(), missing), QString());
    // In place before the first Form_Load, which opens a project that does not exist, so that a
    // message about it would not wait for a click.
    MessageCapture boxes;

    OptionsForm plain(optionsSpec());
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Water Content Determination"));
    EXPECT_EQ(plain.findChild<QTabWidget *>(QStringLiteral("SSTData"))->currentIndex(), 0);
    EXPECT_EQ(plain.findChild<QToolButton *>(QStringLiteral("tblMenuButton1"))->toolTip(),
              QString::fromUtf8("ตัวช่วยเหลือ"));
    plain.Form_Load();
    EXPECT_EQ(plain.findChild<ProgramStatusBar *>()->databaseText(), QStringLiteral("Database File is ") + missing);

    TestFormSpec spec = optionsSpec();
    // The second space makes the caption differ from the title, so the check of txtLabName at the
    // end can tell which of the two was used.
    spec.caption = QStringLiteral("Water Content  Determination");
    spec.firstTab = 1;
    spec.helpTip = QString::fromUtf8("ติดต่ออินเทอร์เน็ต");
    spec.statusPrefix = QStringLiteral(" Database File is ");
    OptionsForm other(spec);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Water Content  Determination"));
    EXPECT_EQ(other.findChild<QTabWidget *>(QStringLiteral("SSTData"))->currentIndex(), 1);
    EXPECT_EQ(other.findChild<QToolButton *>(QStringLiteral("tblMenuButton1"))->toolTip(),
              QString::fromUtf8("ติดต่ออินเทอร์เน็ต"));
    other.Form_Load();
    EXPECT_EQ(other.findChild<ProgramStatusBar *>()->databaseText(), QStringLiteral(" Database File is ") + missing);
    // The title line keeps the title, whatever the caption.
    EXPECT_EQ(other.findChild<QLabel *>(QStringLiteral("txtLabName"))->text(), spec.title);
}

// With StopOn::Focus the entry must end when Stop is pressed, without waiting for the release that
// completes a click.
TEST(TestFormOptions, StopOnFocusEndsEntryWhenTheButtonIsPressed)
{
    TestFormSpec spec = optionsSpec();
    spec.stopOn = StopOn::Focus;
    OptionsForm form(spec);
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
    // Keyboard focus moves only within an active window, so the press on Stop would prove nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    QTest::mouseClick(input, Qt::LeftButton);
    EXPECT_FALSE(editor.editor()->isHidden());
    // The checks stand between press and release: a handler bound to clicked alone would leave
    // EditStopped false here.
    QTest::mousePress(stop, Qt::LeftButton);
    EXPECT_TRUE(flags.EditStopped);
    EXPECT_TRUE(editor.editor()->isHidden());
    QTest::mouseRelease(stop, Qt::LeftButton);
}

} // namespace
} // namespace gv
