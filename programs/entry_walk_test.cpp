// Typing, clicking and leaving as the user does them, in every program of the program list, offscreen: real key
// clicks into the floating editors without selecting for them, mouse presses and releases with events processed
// between them, and the form's own buttons.
#include "frame/celleditor.h"
#include "frame/connections.h"
#include "frame/filepanel.h"
#include "frame/formbuild.h"
#include "frame/helpwindow.h"
#include "frame/testtoolbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/formtesting.h"
#include "programs/handtesting.h"
#include "programs/programtesting.h"
#include "programs/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Windows the test opened (preview, help) are closed again so the next step starts on the form alone.
void closeOtherWindows(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && !w->inherits("QTipLabel") && !w->inherits("QMenu"))
            w->close();
    settle();
}

class ProgramWalk : public ::testing::TestWithParam<ProgramEntry> {
protected:
    void SetUp() override
    {
        const ProgramEntry &p = GetParam();
        setProgramFolder(m_folder.path());
        m_path = QDir(m_data.path()).filePath(p.prefix + QStringLiteral("Walk.mdb"));
        ASSERT_TRUE(p.makeFixture(ProgramFolder(), m_path));
        load();
    }
    void TearDown() override
    {
        if (m_form)
            closeOtherWindows(m_form.get());
    }
    void load()
    {
        m_form = GetParam().makeForm();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        m_form->Form_Load();
        m_form->ensureAllPages();
        settle();
    }
    // Starts entry with the grid's "Input Data" and walks Right until the editor stands on an input cell holding
    // a value; false when the walk finds none.
    bool arriveOnValue(const TestForm::EntryButtons &b)
    {
        showPageOf(b.input);
        handClick(b.input);
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        QPoint last(-1, -1);
        for (int step = 0; step < 400; ++step) {
            const QPoint at(grid->row(), grid->col());
            if (!editor->text().trimmed().isEmpty() && b.editor->isInputCell(at.x(), at.y()))
                return true;
            if (at == last && step > 0)
                return false;
            last = at;
            QTest::keyClick(editor, Qt::Key_Right);
            settle();
            closeOtherWindows(m_form.get());
            if (editor->isHidden())
                return false;
        }
        return false;
    }
    QString name(const TestForm::EntryButtons &b) const
    {
        return GetParam().name + QStringLiteral(" ") + b.editor->editor()->objectName();
    }

    QTemporaryDir m_folder, m_data;
    QString m_path;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
};

TEST_P(ProgramWalk, TypingReplacesTheCellAndNothingTypedIsCut)
{
    ASSERT_FALSE(m_form->entryButtons().isEmpty());
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        const std::string where = name(b).toStdString();
        ASSERT_TRUE(arriveOnValue(b)) << where << ": no input cell with a value";
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        const int row = grid->row(), col = grid->col();
        const QString before = grid->textMatrix(row, col);
        const QString value = before.trimmed() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(grid->textMatrix(row, col), value) << where << " cell " << row << "," << col << " held \""
                                                     << before.toStdString() << "\"";

        const int width = boxLengthLimit(editor);
        if (width <= 0 || width > 200)
            continue;
        // Typed past the width: the key past it is refused with a note naming the cell, the text stays whole.
        clearInputNote();
        QTest::keyClicks(editor, QString(width + 1, u'7'));
        EXPECT_EQ(editor->text(), QString(width, u'7')) << where;
        const QString note = inputNote();
        EXPECT_TRUE(note.endsWith(QStringLiteral(": at most %1 characters").arg(width))) << where << " " << note.toStdString();
        EXPECT_FALSE(note.startsWith(u':') || note.startsWith(grid->objectName()) || note.startsWith(QStringLiteral("tab")))
            << where << ": the note names no caption the user sees: " << note.toStdString();
        EXPECT_EQ(grid->textMatrix(row, col), value) << where << ": a refused key stored something";
        handClick(b.stop);
        closeOtherWindows(m_form.get());
    }
}

TEST_P(ProgramWalk, EveryButtonActsOnTheFirstClickWhileAnEditorIsOpen)
{
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    QList<QPushButton *> buttons;
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        showPageOf(b.input);
        if (button->isVisible() && button->isEnabled() && button != b.stop)
            buttons << button;
    }
    buttons << b.stop; // last: it ends entry
    ASSERT_FALSE(buttons.isEmpty());
    // The toolbar's help and save buttons too; its exit has a test of its own.
    const auto tools = m_form->findChildren<QToolButton *>();
    for (QPushButton *button : buttons) {
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        // A corrected value typed and stored with Enter, as the user does right before pressing a button.
        QTest::keyClicks(b.editor->editor(), QStringLiteral("3"));
        QTest::keyClick(b.editor->editor(), Qt::Key_Return);
        settle();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        handClick(button);
        EXPECT_EQ(clicked.count(), 1) << GetParam().name.toStdString() << " "
                                      << button->objectName().toStdString() << " \""
                                      << button->text().toStdString() << "\"";
        closeOtherWindows(m_form.get());
    }
    for (QToolButton *tool : tools) {
        if (!tool->isVisible() || tool == tools.last())
            continue;
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        QSignalSpy clicked(tool, &QAbstractButton::clicked);
        handClick(tool);
        EXPECT_EQ(clicked.count(), 1) << GetParam().name.toStdString() << " toolbar " << tool->toolTip().toStdString();
        closeOtherWindows(m_form.get());
    }
}

TEST_P(ProgramWalk, LeavingWithChangesAsksAndWithoutActsAtOnce)
{
    const QString question = QStringLiteral("Save the changes to %1?").arg(QFileInfo(m_path).fileName());
    {
        // Nothing changed: the exit acts at once.
        QSignalSpy ending(m_form.get(), &TestForm::programEnding);
        handClick(m_form->findChildren<QToolButton *>().last());
        EXPECT_EQ(m_boxes.count(), 0) << m_boxes.last().text.toStdString();
        EXPECT_EQ(ending.count(), 1);
        m_form.reset();
        load();
    }
    QToolButton *exit = m_form->findChildren<QToolButton *>().last();
    QSignalSpy ending(m_form.get(), &TestForm::programEnding);

    // A value typed and not yet stored with Enter is a change: Cancel stays, the typing kept in the editor.
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    ASSERT_TRUE(arriveOnValue(b));
    ReadingsGrid *grid = b.editor->grid();
    const int row = grid->row(), col = grid->col();
    const QString typed = grid->textMatrix(row, col).trimmed() == QLatin1String("4") ? QStringLiteral("5")
                                                                                      : QStringLiteral("4");
    QTest::keyClicks(b.editor->editor(), typed);
    m_boxes.clear();
    m_boxes.queue(Messages::Answer::Cancel);
    handClick(exit);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.last().text, question);
    EXPECT_EQ(m_boxes.last().buttons, Messages::Buttons::YesNoCancel);
    EXPECT_EQ(ending.count(), 0);
    EXPECT_EQ(b.editor->editor()->text(), typed);

    // The window's close asks the same; No closes without saving.
    m_boxes.queue(Messages::Answer::Cancel);
    m_form->close();
    settle();
    EXPECT_TRUE(m_form->isVisible());
    m_boxes.queue(Messages::Answer::No);
    m_form->close();
    settle();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(m_boxes.count(), 3);
    m_form.reset();
    load();
    EXPECT_NE(m_form->entryButtons().first().editor->grid()->textMatrix(row, col), typed) << "No saved the value";

    // Yes stores the typing as Enter would and saves it before going on.
    const TestForm::EntryButtons &again = m_form->entryButtons().first();
    ASSERT_TRUE(arriveOnValue(again));
    ASSERT_EQ(QPoint(again.editor->grid()->row(), again.editor->grid()->col()), QPoint(row, col));
    QTest::keyClicks(again.editor->editor(), typed);
    m_boxes.clear();
    m_boxes.queue(Messages::Answer::Yes);
    QSignalSpy ended(m_form.get(), &TestForm::programEnding);
    handClick(m_form->findChildren<QToolButton *>().last());
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    m_form.reset();
    load();
    // The program may show the stored number in its own format ("4.0000").
    EXPECT_EQ(strictNumber(m_form->entryButtons().first().editor->grid()->textMatrix(row, col)), strictNumber(typed))
        << "Yes did not save";

    // The file panel's "Open" of another project asks too; Cancel stays on this project.
    const TestForm::EntryButtons &third = m_form->entryButtons().first();
    ASSERT_TRUE(arriveOnValue(third));
    QTest::keyClicks(third.editor->editor(), QStringLiteral("9"));
    QTest::keyClick(third.editor->editor(), Qt::Key_Return);
    auto *panel = m_form->findChild<ProjectFilePanel *>();
    ASSERT_TRUE(panel);
    showPageOf(panel);
    panel->setFolder(m_data.path());
    panel->ListProjectFiles();
    ASSERT_GT(panel->list()->topLevelItemCount(), 0);
    panel->list()->setCurrentItem(panel->list()->topLevelItem(0));
    m_boxes.clear();
    m_boxes.queue(Messages::Answer::Cancel);
    handClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdOpen")));
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.last().text, question);
    EXPECT_EQ(third.editor->grid()->textMatrix(row, col), QStringLiteral("9")) << "Cancel reloaded the project";
    // No opens it without saving: the project read again has no "9".
    m_boxes.queue(Messages::Answer::No);
    handClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdOpen")));
    EXPECT_EQ(m_boxes.count(), 2);
    EXPECT_NE(m_form->entryButtons().first().editor->grid()->textMatrix(row, col), QStringLiteral("9"));
    // Nothing changed since: "Open" acts at once.
    handClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdOpen")));
    EXPECT_EQ(m_boxes.count(), 2) << m_boxes.last().text.toStdString();
}

TEST_P(ProgramWalk, SeededBlanksGiveWayToTyping)
{
    // A new project of the program: its tables seeded with blank rows, its boxes with blanks.
    const ProgramEntry &p = GetParam();
    const QString fresh = QDir(m_data.path()).filePath(p.prefix + QStringLiteral("New.mdb"));
    ASSERT_TRUE(makeHeaderedProject(fresh, HeaderBoxes{}, p.layout));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), fresh), QString());
    m_form->Form_Load();
    m_form->ensureAllPages();
    settle();
    auto *files = m_form->findChild<ProjectFilePanel *>();
    for (QLineEdit *box : m_form->findChildren<QLineEdit *>()) {
        if ((files && files->isAncestorOf(box)) || box->property("gvCellEditor").toBool())
            continue;
        showPageOf(box);
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !box->text().trimmed().isEmpty() ||
            box->text().isEmpty())
            continue;
        handClick(box);
        QTest::keyClicks(box, QStringLiteral("5"));
        // A combo may complete the typed character to one of its entries; no blank stays in front of it.
        EXPECT_TRUE(box->text().startsWith(u'5')) << p.name.toStdString() << " " << box->objectName().toStdString()
                                                 << " \"" << box->text().toStdString() << "\"";
    }
}

TEST_P(ProgramWalk, HelpPageSaysHowTypingReplacesAndLeavingAsks)
{
    const QString folder = withTrailingSlash(qEnvironmentVariable("GV_PROGRAM_FOLDER"));
    QFile page(helpPagePath(folder, m_form->helpCode()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("so what you type replaces it"))) << page.fileName().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Save the changes to"))) << page.fileName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWalk, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
