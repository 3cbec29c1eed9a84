// Typing, clicking and leaving as the user does them, in every program of the program list, offscreen: real key
// clicks into the floating editors without selecting for them, mouse presses and releases with events processed
// between them, and the form's own buttons.
#include "frame/entry/celleditor.h"
#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formbuild.h"
#include "frame/form/helpwindow.h"
#include "frame/form/testtoolbar.h"
#include "platform/builtfoldertesting.h"
#include "platform/desktopboxtesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/programtesting.h"
#include "programs/registry.h"
#include "programs/checks/resultstesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <optional>
#include <map>
#include <set>
#include <tuple>

namespace gv {
namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Windows the test opened (preview, help) are closed again so the next step starts on the form alone.
void closeTheStepsWindows(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && !w->inherits("QTipLabel") && !w->inherits("QMenu"))
            w->close();
    settle();
}

// A value other than the one a cell holds, for typing over it.
QString otherValue(const QString &held)
{
    return held.trimmed() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

// A value other than `held` for cell `at` of an editor's grid, `more` typed after it; a date cell takes another date.
QString otherValueFor(const GridCellEditor &editor, QPoint at, const QString &held, const QString &more = {})
{
    if (editor.isDateCell(at.x(), at.y()))
        return held.trimmed() == QLatin1String("1/1/2026") ? QStringLiteral("2/1/2026") : QStringLiteral("1/1/2026");
    return otherValue(held) + more;
}

// Tab pressed on whatever has the focus until `target` has it; false when Tab never gets there.
bool tabToWidget(QWidget *form, QWidget *target)
{
    QStringList visited;
    for (int i = 0; i < 400; ++i) {
        QWidget *at = QApplication::focusWidget();
        if (at == target)
            return true;
        visited << (at ? QString::fromLatin1(at->metaObject()->className()) + u':' + at->objectName()
                       : QStringLiteral("-"));
        QTest::keyClick(at ? at : form, Qt::Key_Tab);
        settle();
    }
    visited.removeDuplicates();
    ADD_FAILURE() << "Tab went through " << visited.join(u' ').toStdString() << " and never reached "
                  << target->objectName().toStdString();
    return false;
}

// Keys alone bring `target` the focus: its page brought forward with the arrows on its tab bar, then Tab.
bool tabTo(QWidget *form, QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(w) : -1;
        if (index < 0 || tabs->currentIndex() == index)
            continue;
        if (!tabToWidget(form, tabs->tabBar()))
            return false;
        for (int i = 0; i < 20 && tabs->currentIndex() != index; ++i) {
            QTest::keyClick(tabs->tabBar(), tabs->currentIndex() < index ? Qt::Key_Right : Qt::Key_Left);
            settle();
        }
        if (tabs->currentIndex() != index)
            return false;
    }
    return tabToWidget(form, target);
}

// The results that differ between two pictures of them, "name: before -> after", one a line.
std::string differences(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList lines;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            lines << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(it.key(), before.value(it.key()), it.value());
    return lines.join(u'\n').toStdString();
}

// The editor's cell: the current cell of its grid.
QPoint editorCell(const TestForm::EntryButtons &b)
{
    return {b.editor->grid()->row(), b.editor->grid()->col()};
}

// Whether a note at a box is on the screen.
bool noteShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->inherits("QTipLabel") || w->objectName() == QLatin1String("gvInputNote")))
            return true;
    return false;
}

class ProgramWalk : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        m_path = dataFile(QStringLiteral("Walk.mdb"));
        ASSERT_TRUE(GetParam().makeFixture(ProgramFolder(), m_path));
        load();
    }
    void TearDown() override
    {
        if (m_form)
            closeTheStepsWindows(m_form.get());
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
    // The form loaded again on the program's largest data, so the grids have rows to scroll.
    void loadLarge()
    {
        const QString large = dataFile(QStringLiteral("Large.mdb"));
        ASSERT_TRUE(GetParam().makeLargeFixture(ProgramFolder(), large));
        m_form.reset();
        load();
    }
    // Starts entry by a press on the grid's "Input Data" (its page in front first: a button may stand outside the
    // pages), which brings the grid's own page forward.
    void startEntry(const TestForm::EntryButtons &b)
    {
        showPageOf(b.input);
        handClick(b.input);
        closeTheStepsWindows(m_form.get());
    }
    // Starts entry with the grid's "Input Data" and walks Right until the editor stands on an input cell holding
    // a value (not a date); false when the walk finds none.
    bool arriveOnValue(const TestForm::EntryButtons &b)
    {
        startEntry(b);
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        QPoint last(-1, -1);
        for (int step = 0; step < 400; ++step) {
            const QPoint at(grid->row(), grid->col());
            // A date cell takes a date only: the walks type numbers.
            if (!editor->text().trimmed().isEmpty() && b.editor->isInputCell(at.x(), at.y()) &&
                !b.editor->isDateCell(at.x(), at.y()))
                return true;
            if (at == last && step > 0)
                return false;
            last = at;
            QTest::keyClick(editor, Qt::Key_Right);
            settle();
            closeTheStepsWindows(m_form.get());
            if (editor->isHidden())
                return false;
        }
        return false;
    }
    // Starts entry and walks Right to an input cell holding a number, then types it times 1.37 and stores it with
    // Enter, as a technician corrects a reading; false when the walk finds no number.
    bool correctANumber(const TestForm::EntryButtons &b)
    {
        if (!arriveOnValue(b))
            return false;
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        for (int step = 0; step < 200 && !strictNumber(grid->text()); ++step) {
            QTest::keyClick(editor, Qt::Key_Right);
            closeTheStepsWindows(m_form.get());
        }
        const auto held = strictNumber(grid->text());
        if (!held || editor->isHidden())
            return false;
        QTest::keyClicks(editor, QString::number(*held * 1.37 + 0.5, 'f', 2));
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        closeTheStepsWindows(m_form.get());
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
        return true;
    }
    // The form's buttons that open a preview and can be pressed, each on its page.
    QList<QPushButton *> previewButtons()
    {
        QList<QPushButton *> previews;
        for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
            showPageOf(button);
            if (button->isVisible() && button->isEnabled() &&
                button->text().remove(u'&').contains(QLatin1String("Preview")))
                previews << button;
        }
        return previews;
    }
    QString name(const TestForm::EntryButtons &b) const
    {
        return GetParam().name + QStringLiteral(" ") + b.editor->editor()->objectName();
    }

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
        EXPECT_EQ(grid->textMatrix(row, col), value)
            << where << " cell " << row << "," << col << " held \"" << before.toStdString() << "\"";

        const int width = boxLengthLimit(editor);
        if (width <= 0 || width > 200)
            continue;
        // Typed past the width: the key past it is refused with a note naming the cell, the text stays whole.
        clearInputNote();
        QTest::keyClicks(editor, QString(width + 1, u'7'));
        EXPECT_EQ(editor->text(), QString(width, u'7')) << where;
        const QString note = inputNote();
        EXPECT_TRUE(note.endsWith(QStringLiteral(": at most %1 characters").arg(width)))
            << where << " " << note.toStdString();
        EXPECT_FALSE(note.startsWith(u':') || note.startsWith(grid->objectName()) ||
                     note.startsWith(QStringLiteral("tab")))
            << where << ": the note names no caption the user sees: " << note.toStdString();
        EXPECT_EQ(grid->textMatrix(row, col), value) << where << ": a refused key stored something";

        // A refused paste: its note stays through the release of the keys and a key refused again, and goes at the
        // next accepted key.
        QApplication::clipboard()->setText(QString(width + 1, u'8'));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keySequence(editor, QKeySequence::Paste);
        settle();
        EXPECT_EQ(editor->text(), QString(width, u'7')) << where << ": the paste was cut into the box";
        EXPECT_TRUE(noteShown()) << where << ": the paste's note went with the release of its keys";
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("7"));
        EXPECT_TRUE(noteShown()) << where << ": a refused key took the note away";
        QTest::keyClick(editor, Qt::Key_Backspace);
        settle();
        EXPECT_FALSE(noteShown()) << where << ": the note stayed after an accepted key";
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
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
        EXPECT_EQ(clicked.count(), 1) << GetParam().name.toStdString() << " " << button->objectName().toStdString()
                                      << " \"" << button->text().toStdString() << "\"";
        closeTheStepsWindows(m_form.get());
    }
    for (QToolButton *tool : tools) {
        if (!tool->isVisible() || tool == tools.last())
            continue;
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        QSignalSpy clicked(tool, &QAbstractButton::clicked);
        handClick(tool);
        EXPECT_EQ(clicked.count(), 1) << GetParam().name.toStdString() << " toolbar " << tool->toolTip().toStdString();
        closeTheStepsWindows(m_form.get());
    }
}

// A warning is said once per change of what it names: with a reading slipped to an impossible -5, every button of the
// form pressed twice, nothing changed between, says on the second press no warning line the first press said.
TEST_P(ProgramWalk, EveryButtonPressedTwiceSaysAWarningOnce)
{
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
    QTest::keyClicks(b.editor->editor(), QStringLiteral("-5"));
    QTest::keyClick(b.editor->editor(), Qt::Key_Return);
    settle();
    handClick(b.stop);
    closeTheStepsWindows(m_form.get());
    QList<QPushButton *> buttons;
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        showPageOf(button);
        bool entry = false;
        for (const TestForm::EntryButtons &e : m_form->entryButtons())
            entry = entry || button == e.input || button == e.stop;
        const ProjectFilePanel *panel = m_form->findChild<ProjectFilePanel *>();
        if (button->isVisible() && button->isEnabled() && !entry && !(panel && panel->isAncestorOf(button)))
            buttons << button;
    }
    ASSERT_FALSE(buttons.isEmpty());
    const auto warnings = [this] {
        QStringList lines;
        for (const Messages::Box &box : m_boxes.boxes())
            if (box.icon == Messages::Icon::Warning && box.buttons == Messages::Buttons::Ok && !box.note)
                for (const QString &line : box.text.split(u'\n'))
                    if (!line.trimmed().isEmpty())
                        lines << line;
        return lines;
    };
    for (QPushButton *button : buttons) {
        const std::string where = GetParam().name.toStdString() + " " + button->objectName().toStdString() + " \"" +
                                  button->text().toStdString() + "\"";
        // The button pressed on its page; the warning lines it said, none when it cannot be pressed.
        const auto press = [&]() -> std::optional<QStringList> {
            showPageOf(button);
            if (!button->isVisible() || !button->isEnabled())
                return std::nullopt;
            m_boxes.clear();
            handClick(button);
            closeTheStepsWindows(m_form.get());
            return warnings();
        };
        const std::optional<QStringList> first = press();
        const std::optional<QStringList> second = first ? press() : std::nullopt;
        for (const QString &line : second.value_or(QStringList()))
            EXPECT_FALSE(first->contains(line)) << where << " said again: " << line.toStdString();
    }
}

// A box raised while a press on a button is on its way (typing stored as the focus leaves the editor, with a word),
// closed by a click on the box's own button: the press acts once, and what is typed after a grid's "Input Data" goes
// into that grid.
TEST_P(ProgramWalk, APressThatRaisesABoxStillActs)
{
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    // Says a word the first time the editor loses the focus, as a program's warning on a stored value does.
    class WordOnLeaving : public QObject {
    public:
        explicit WordOnLeaving(QWidget *editor) : m_editor(editor) { editor->installEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_editor && event->type() == QEvent::FocusOut && !m_said) {
                m_said = true;
                Messages::show(m_editor->window(), QStringLiteral("Warning"), QStringLiteral("A stored value."));
            }
            return false;
        }
        QWidget *m_editor;
        bool m_said = false;
    };
    // The buttons a press gives the focus to: only such a press takes the focus from the editor.
    int raised = 0;
    QList<QAbstractButton *> buttons;
    showPageOf(b.input);
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled() && button != b.stop && button != b.input &&
            (button->focusPolicy() & Qt::ClickFocus))
            buttons << button;
    for (QAbstractButton *button : buttons) {
        const std::string where = GetParam().name.toStdString() + " " + button->objectName().toStdString();
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(arriveOnValue(b)) << where;
        if (!button->isVisible() || !button->isEnabled())
            continue;
        QTest::keyClicks(b.editor->editor(), QStringLiteral("3"));
        WordOnLeaving word(b.editor->editor());
        DesktopBoxes desktop(DesktopBoxes::ClosedBy::Click);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Through the form's window, as the desktop delivers a press: its release comes while the box stands, so only
        // the press reaches the button.
        QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(m_form.get(), button->rect().center()));
        settle();
        // A press that leaves the focus where it is raises no box: its release comes as usual.
        if (!word.m_said) {
            QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {},
                                button->mapTo(m_form.get(), button->rect().center()));
            closeTheStepsWindows(m_form.get());
            continue;
        }
        ++raised;
        EXPECT_EQ(clicked.count(), 1) << where << " \"" << button->text().toStdString() << "\"";
        closeTheStepsWindows(m_form.get());
    }
    EXPECT_GT(raised, 0) << GetParam().name.toStdString() << ": no press took the focus from the editor";
    // Another grid's "Input Data": its entry starts, and the typing after it goes into its cell.
    for (int k = 1; k < m_form->entryButtons().size(); ++k) {
        const TestForm::EntryButtons &other = m_form->entryButtons()[k];
        const std::string where = name(other).toStdString() + " after " + name(b).toStdString();
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(arriveOnValue(b)) << where;
        if (!other.input->isVisible())
            continue;
        QTest::keyClicks(b.editor->editor(), QStringLiteral("3"));
        WordOnLeaving word(b.editor->editor());
        DesktopBoxes desktop(DesktopBoxes::ClosedBy::Click);
        QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {},
                          other.input->mapTo(m_form.get(), other.input->rect().center()));
        settle();
        // The desktop gives the form back its activation once the box is gone.
        QApplication::setActiveWindow(m_form.get());
        settle();
        ASSERT_TRUE(word.m_said) << where << ": the press did not take the focus from the editor";
        ASSERT_TRUE(other.editor->editor()->isVisible()) << where << ": entry did not start";
        ASSERT_TRUE(other.editor->editor()->hasFocus()) << where << ": the typing goes elsewhere";
        const QPoint cell = editorCell(other);
        const QString typed = otherValueFor(*other.editor, cell, other.editor->grid()->textMatrix(cell.x(), cell.y()),
                                            QStringLiteral("1"));
        QTest::keyClicks(other.editor->editor(), typed);
        QTest::keyClick(other.editor->editor(), Qt::Key_Return);
        settle();
        EXPECT_EQ(other.editor->grid()->textMatrix(cell.x(), cell.y()), typed) << where;
        handClick(other.stop);
        closeTheStepsWindows(m_form.get());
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
    const QString typed =
        grid->textMatrix(row, col).trimmed() == QLatin1String("4") ? QStringLiteral("5") : QStringLiteral("4");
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
    // One question; a program whose stored value voids results drawn by hand may say so besides.
    EXPECT_EQ(std::count_if(m_boxes.boxes().begin(), m_boxes.boxes().end(),
                            [&](const Messages::Box &box) { return box.text == question; }),
              1);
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
    const QString fresh = dataFile(QStringLiteral("New.mdb"));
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

TEST_P(ProgramWalk, EveryRouteBackIntoACellReplacesItsText)
{
    QLineEdit *general = m_form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
    ASSERT_TRUE(general) << GetParam().name.toStdString() << ": no general-data box";
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        auto *tabs = m_form->findChild<QTabWidget *>(QStringLiteral("SSTData"));
        const QList<std::pair<std::string, std::function<void()>>> routes = {
            {"a press on the editor after a click in a general-data box",
             [&] {
                 handClick(general);
                 closeTheStepsWindows(m_form.get());
                 handClick(editor);
             }},
            {"a press on the editor where it stands", [&] { handClick(editor); }},
            {"a press on the editor after \"Calculate\"",
             [&] {
                 for (QPushButton *button : m_form->findChildren<QPushButton *>())
                     if (button->isVisible() && button->isEnabled() &&
                         button->text().remove(u'&').startsWith(QLatin1String("Calculate"))) {
                         handClick(button);
                         break;
                     }
                 closeTheStepsWindows(m_form.get());
                 if (editor->isVisible())
                     handClick(editor);
             }},
            {"a double-click on the editor",
             [&] {
                 QTest::mouseDClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 4, editor->height() / 2));
                 settle();
             }},
            {"another page shown and this one again",
             [&] {
                 const int here = tabs->currentIndex();
                 clickTab(tabs, tabs->count() - 1);
                 clickTab(tabs, here);
                 if (!editor->hasFocus())
                     handClick(editor);
             }},
        };
        for (const auto &[route, arrive] : routes) {
            const std::string where = name(b).toStdString() + ", " + route;
            ASSERT_TRUE(arriveOnValue(b)) << where;
            arrive();
            closeTheStepsWindows(m_form.get());
            // A program whose entry ends when its editor loses the focus has no editor to come back to.
            if (editor->isHidden())
                continue;
            const QPoint cell = editorCell(b);
            const QString before = grid->textMatrix(cell.x(), cell.y());
            const QString value = otherValue(before);
            QTest::keyClicks(editor, value);
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
            EXPECT_EQ(grid->textMatrix(cell.x(), cell.y()), value)
                << where << ": cell " << cell.x() << "," << cell.y() << " held \"" << before.toStdString() << "\"";
            closeTheStepsWindows(m_form.get());
        }
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
}

// A double-click on any cell of a grid while its editor stands over an input cell, on a cell that takes input or on
// one the program computes: the keys typed after it go where a single click sends them, and into no other cell.
TEST_P(ProgramWalk, ADoubleClickNeverSwallowsTheKeysAfterIt)
{
    int clicked = 0;
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        ReadingsGrid *grid = b.editor->grid();
        QLineEdit *editor = b.editor->editor();
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        // The cells in view beside the editor's own: one that takes no input and one that does, where there are.
        QList<QPoint> targets;
        const QPoint start = editorCell(b);
        for (bool input : {false, true})
            for (int r = grid->fixedRows(); r < grid->rows(); ++r) {
                bool found = false;
                for (int c = grid->fixedCols(); c < grid->cols() && !found; ++c)
                    if (QPoint(r, c) != start && grid->cellShown(r, c) && b.editor->isInputCell(r, c) == input &&
                        grid->cellGeometry(r, c).intersects(grid->viewport()->geometry())) {
                        targets << QPoint(r, c);
                        found = true;
                    }
                if (found)
                    break;
            }
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
        for (const QPoint &target : targets) {
            const bool input = b.editor->isInputCell(target.x(), target.y());
            const std::string where = name(b).toStdString() + ", a double-click on " +
                                      (input ? "an input" : "a computed") + " cell " + std::to_string(target.x()) +
                                      "," + std::to_string(target.y());
            // Where a single click sends the typing: the cell under the editor after it.
            ASSERT_TRUE(arriveOnValue(b)) << where;
            // Presses through the form's window, as the desktop delivers them: two within the double-click time make
            // the double-click.
            const QPoint centre = grid->mapTo(m_form.get(), grid->cellGeometry(target.x(), target.y()).center());
            QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, centre);
            settle();
            closeTheStepsWindows(m_form.get());
            const QPoint single = editorCell(b);
            const bool singleTypes = editor->isVisible();
            handClick(b.stop);
            closeTheStepsWindows(m_form.get());

            ASSERT_TRUE(arriveOnValue(b)) << where;
            const QPoint here = editorCell(b);
            QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, centre);
            settle();
            closeTheStepsWindows(m_form.get());
            ++clicked;
            EXPECT_EQ(editorCell(b), single)
                << where << ": a single click leaves the editor on " << single.x() << "," << single.y();
            EXPECT_EQ(editor->isVisible(), singleTypes) << where;
            if (!editor->isVisible())
                continue;
            const QPoint at = editorCell(b);
            const QString typed = otherValueFor(*b.editor, at, grid->textMatrix(at.x(), at.y()), QStringLiteral("7"));
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            closeTheStepsWindows(m_form.get());
            EXPECT_EQ(grid->textMatrix(at.x(), at.y()), typed)
                << where << ": the typing went nowhere (the editor stood on " << here.x() << "," << here.y()
                << ", the focus on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
                << ")";
            // The typing never goes into the computed cell: the editor stood elsewhere. What the cell shows may
            // still read as typed, worked out at once from the input (a 152H's R is its reading).
            if (!input) {
                EXPECT_NE(at, target) << where;
            }
            handClick(b.stop);
            closeTheStepsWindows(m_form.get());
        }
    }
    if (clicked == 0)
        GTEST_SKIP() << "no grid";
}

TEST_P(ProgramWalk, APressIntoAComboBoxTextReplacesIt)
{
    int combos = 0;
    QLineEdit *elsewhere = m_form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
    ASSERT_TRUE(elsewhere);
    for (QComboBox *combo : m_form->findChildren<QComboBox *>()) {
        showPageOf(combo);
        if (!combo->isEditable() || !combo->isVisible() || !combo->isEnabled())
            continue;
        ++combos;
        for (const QString &held : {QStringLiteral("   "), QStringLiteral("Kept")}) {
            combo->setEditText(held);
            handClick(elsewhere); // the focus leaves the combo box first
            handClick(combo->lineEdit(), QPoint(3, combo->lineEdit()->height() / 2));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zq"));
            EXPECT_TRUE(combo->currentText().startsWith(QLatin1String("Zq")))
                << GetParam().name.toStdString() << " " << combo->objectName().toStdString() << " held \""
                << held.toStdString() << "\": \"" << combo->currentText().toStdString() << "\"";
        }
    }
    if (combos == 0)
        GTEST_SKIP() << "no editable combo box";
}

TEST_P(ProgramWalk, TabStoresAndMovesOnEscGivesTheStoredTextBackThenEndsEntry)
{
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        const std::string where = name(b).toStdString();
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        ASSERT_TRUE(arriveOnValue(b)) << where;
        const QPoint from = editorCell(b);
        const QString value = otherValue(grid->textMatrix(from.x(), from.y()));
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Tab);
        settle();
        closeTheStepsWindows(m_form.get());
        EXPECT_EQ(grid->textMatrix(from.x(), from.y()), value) << where << ": Tab dropped the typing";
        EXPECT_EQ(QApplication::focusWidget(), editor) << where << ": Tab left the grid";
        const QPoint next = editorCell(b);
        EXPECT_TRUE(b.editor->isInputCell(next.x(), next.y())) << where;
        // Shift+Tab stores too and goes back along the row.
        const QString back = otherValue(grid->textMatrix(next.x(), next.y()));
        QTest::keyClicks(editor, back);
        QTest::keyClick(editor, Qt::Key_Backtab);
        settle();
        closeTheStepsWindows(m_form.get());
        EXPECT_EQ(grid->textMatrix(next.x(), next.y()), back) << where << ": Shift+Tab dropped the typing";
        if (next.x() == from.x() && next.y() > from.y()) {
            EXPECT_EQ(editorCell(b), from) << where << ": Shift+Tab went on instead of back";
        }

        // Esc gives the stored text back: nothing cancelled is stored later.
        const QPoint at = editorCell(b);
        const QString stored = grid->textMatrix(at.x(), at.y());
        QTest::keyClicks(editor, QStringLiteral("55"));
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        EXPECT_EQ(editor->text(), stored) << where;
        EXPECT_FALSE(b.editor->hasPendingText()) << where;
        m_form->storePendingEntries();
        EXPECT_EQ(grid->textMatrix(at.x(), at.y()), stored) << where << ": the cancelled text was stored";
        // Esc on the stored text ends entry; the focus goes on to a control of the form.
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        closeTheStepsWindows(m_form.get());
        EXPECT_TRUE(editor->isHidden()) << where << ": Esc did not end entry";
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && focus != editor && focus->window() == m_form.get()) << where;
    }
}

TEST_P(ProgramWalk, TheEditorGoesWithItsCellWhenTheGridScrolls)
{
    ASSERT_NO_FATAL_FAILURE(loadLarge());
    int scrolled = 0;
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        const std::string where = name(b).toStdString();
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        ASSERT_TRUE(arriveOnValue(b)) << where;
        // Down the input rows as far as they go, so the wheel has rows above to bring into view.
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(editor, Qt::Key_Down);
            closeTheStepsWindows(m_form.get());
        }
        if (grid->verticalScrollBar()->value() == grid->verticalScrollBar()->minimum())
            continue;
        ++scrolled;
        const QPoint cell = editorCell(b);
        const int top = grid->topRow();
        QPoint at = grid->viewport()->rect().center();
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 3 * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        settle();
        ASSERT_NE(grid->topRow(), top) << where << ": the wheel did not scroll";
        const QRect shown = grid->cellGeometry(cell.x(), cell.y()).translated(-grid->viewport()->pos());
        if (grid->cellShown(cell.x(), cell.y()))
            EXPECT_EQ(editor->geometry(), shown) << where << ": the editor stayed where its cell was";
        else
            EXPECT_FALSE(editor->geometry().intersects(grid->viewport()->rect()))
                << where << ": the editor stands over another cell than its own";
        // Typing lands in the editor's cell, brought back into view under it.
        const QString value = otherValue(grid->textMatrix(cell.x(), cell.y()));
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        EXPECT_EQ(grid->textMatrix(cell.x(), cell.y()), value) << where;
        EXPECT_TRUE(grid->cellShown(cell.x(), cell.y())) << where;
        EXPECT_EQ(editor->geometry(), grid->cellGeometry(cell.x(), cell.y()).translated(-grid->viewport()->pos()))
            << where;
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
    if (scrolled == 0)
        GTEST_SKIP() << "no grid of this program scrolls with its largest data";
}

TEST_P(ProgramWalk, PressesOnAScrollBarKeepTheTyping)
{
    ASSERT_NO_FATAL_FAILURE(loadLarge());
    int pressed = 0;
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        const std::string where = name(b).toStdString();
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        ASSERT_TRUE(arriveOnValue(b)) << where;
        QList<QScrollBar *> bars;
        for (QScrollBar *bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            if (bar->isVisible() && bar->maximum() > bar->minimum())
                bars << bar;
        if (bars.isEmpty()) {
            handClick(b.stop);
            closeTheStepsWindows(m_form.get());
            continue;
        }
        const QPoint cell = editorCell(b);
        // Half of a value typed, presses on the arrows and the trough, then the rest: the whole lands in the cell.
        const QString first = otherValue(grid->textMatrix(cell.x(), cell.y()));
        QTest::keyClicks(editor, first);
        for (QScrollBar *bar : bars)
            for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubLine}) {
                const QRect at = scrollBarPart(bar, part);
                if (at.isEmpty())
                    continue;
                ++pressed;
                handClick(bar, at.center());
                closeTheStepsWindows(m_form.get());
                EXPECT_EQ(QApplication::focusWidget(), editor)
                    << where << ": a press on the scroll bar took the focus from the editor";
            }
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : editor, QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Return);
        settle();
        closeTheStepsWindows(m_form.get());
        EXPECT_EQ(grid->textMatrix(cell.x(), cell.y()), first + QStringLiteral("4"))
            << where << ": cell " << cell.x() << "," << cell.y();
        EXPECT_TRUE(grid->cellShown(cell.x(), cell.y())) << where << ": the key left the cell out of view";
        if (!editor->isHidden())
            handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
    if (pressed == 0)
        GTEST_SKIP() << "no grid of this program shows a scroll bar with its largest data";
}

// Walks the editor Right from a cell holding a value until a pick list beside it (a list that shows only with an
// editor; `shownBefore` are the form's own lists) shows an entry other than the cell's text; that entry's row, or -1
// (with the list left null) when the walk finds none.
int openPickList(QWidget *form, const TestForm::EntryButtons &b, const QList<QListWidget *> &shownBefore,
                 QListWidget *&list)
{
    list = nullptr;
    QLineEdit *editor = b.editor->editor();
    ReadingsGrid *grid = b.editor->grid();
    for (int step = 0; step < 40 && !editor->isHidden(); ++step) {
        for (QListWidget *l : form->findChildren<QListWidget *>())
            if (l->isVisible() && !shownBefore.contains(l))
                for (int i = 0; i < l->count(); ++i)
                    if (l->item(i)->text() != grid->text().trimmed()) {
                        list = l;
                        return i;
                    }
        QTest::keyClick(editor, Qt::Key_Right);
        settle();
        closeTheStepsWindows(form);
    }
    return -1;
}

TEST_P(ProgramWalk, APickFromAListIsStoredAsEnterStoresIt)
{
    int k = 0;
    QListWidget *list = nullptr;
    int entry = -1;
    auto ownLists = [this] {
        QList<QListWidget *> lists;
        for (QListWidget *l : m_form->findChildren<QListWidget *>()) {
            showPageOf(l);
            if (l->isVisible())
                lists << l;
        }
        return lists;
    };
    QList<QListWidget *> shownBefore = ownLists();
    for (; k < m_form->entryButtons().size(); ++k) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[k];
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        entry = openPickList(m_form.get(), b, shownBefore, list);
        if (entry >= 0)
            break;
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
    if (entry < 0)
        GTEST_SKIP() << "no grid of this program has a pick list";
    const std::string where = name(m_form->entryButtons()[k]).toStdString();
    const QPoint cell = editorCell(m_form->entryButtons()[k]);
    // A pick, then Calculate and the toolbar's Save; a pick, then the window closed by its title bar (Yes).
    for (int round = 0; round < 2; ++round) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[k];
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        if (round > 0) {
            shownBefore = ownLists();
            ASSERT_TRUE(arriveOnValue(b)) << where;
            entry = openPickList(m_form.get(), b, shownBefore, list);
            ASSERT_GE(entry, 0) << where << ": the list did not open again";
        }
        ASSERT_EQ(editorCell(b), cell) << where;
        const QString picked = list->item(entry)->text();
        handClick(list->viewport(), list->visualItemRect(list->item(entry)).center());
        closeTheStepsWindows(m_form.get());
        EXPECT_EQ(editor->text(), picked) << where;
        EXPECT_EQ(grid->textMatrix(cell.x(), cell.y()), picked) << where << ": the pick was not stored";
        if (round == 0) {
            // A press on another input cell: the list closes or stands below the editor in its new place.
            for (int c = 0; c < grid->cols(); ++c)
                if (c != cell.y() && b.editor->isInputCell(cell.x(), c) && grid->cellShown(cell.x(), c)) {
                    const QRect at = grid->cellGeometry(cell.x(), c).translated(-grid->viewport()->pos());
                    handClick(grid->viewport(), at.center());
                    closeTheStepsWindows(m_form.get());
                    if (list->isVisible()) {
                        EXPECT_EQ(list->pos(), editor->mapTo(list->parentWidget(), QPoint(0, editor->height())))
                            << where << ": the list stayed where the editor was";
                    }
                    break;
                }
            for (QPushButton *button : m_form->findChildren<QPushButton *>())
                if (button->isVisible() && button->isEnabled() &&
                    button->text().remove(u'&').startsWith(QLatin1String("Calculate"))) {
                    handClick(button);
                    closeTheStepsWindows(m_form.get());
                    break;
                }
            clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
            closeTheStepsWindows(m_form.get());
        } else {
            m_boxes.queue(Messages::Answer::Yes);
            m_form->close();
            settle();
        }
        m_form.reset();
        load();
        EXPECT_EQ(m_form->entryButtons()[k].editor->grid()->textMatrix(cell.x(), cell.y()), picked)
            << where << (round == 0 ? ": Calculate and Save" : ": closing") << " did not keep the pick";
    }
}

// Every text the form shows: the cells of its grids and the boxes it fills.
QMap<QString, QString> shownTexts(QWidget *form)
{
    QMap<QString, QString> texts;
    for (ReadingsGrid *grid : form->findChildren<ReadingsGrid *>())
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                texts.insert(QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(r).arg(c), grid->textMatrix(r, c));
    for (QLineEdit *box : form->findChildren<QLineEdit *>())
        if (box->isReadOnly() && !box->property("gvCellEditor").toBool())
            texts.insert(box->objectName(), box->text());
    return texts;
}

TEST_P(ProgramWalk, AValueLeftByAClickElsewhereCountsAsLeftByTab)
{
    for (int k = 0; k < m_form->entryButtons().size(); ++k) {
        // The same number typed over the same reading, left once by Tab and once by a click in a general-data box:
        // the form shows the same afterwards.
        QMap<QString, QString> shown[2];
        std::string where;
        for (int way = 0; way < 2; ++way) {
            m_form.reset();
            load();
            const TestForm::EntryButtons &b = m_form->entryButtons()[k];
            where = name(b).toStdString();
            ASSERT_TRUE(arriveOnValue(b)) << where;
            QLineEdit *editor = b.editor->editor();
            ReadingsGrid *grid = b.editor->grid();
            for (int step = 0; step < 60 && !strictNumber(grid->text()) && !editor->isHidden(); ++step) {
                QTest::keyClick(editor, Qt::Key_Right);
                closeTheStepsWindows(m_form.get());
            }
            const auto held = strictNumber(grid->text());
            if (!held || editor->isHidden())
                break;
            QTest::keyClicks(editor, QString::number(*held * 0.9 + 1, 'f', 2));
            if (way == 0) {
                QTest::keyClick(editor, Qt::Key_Tab);
            } else {
                QLineEdit *general = m_form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
                ASSERT_TRUE(general);
                showPageOf(general);
                handClick(general);
            }
            settle();
            closeTheStepsWindows(m_form.get());
            shown[way] = shownTexts(m_form.get());
        }
        EXPECT_TRUE(shown[0] == shown[1]) << where << ": left by a click, the form shows otherwise than left by Tab:\n"
                                          << differences(shown[0], shown[1]);
    }
}

// The preview window the form has open, if any.
QWidget *openPreview();

// The preview window a press opened, made the active window as the desktop makes it; none when none opened.
QWidget *activatePreview()
{
    QWidget *preview = openPreview();
    if (preview) {
        QApplication::setActiveWindow(preview);
        (void)QTest::qWaitForWindowActive(preview); // the caller checks the activation
    }
    return preview;
}

// The "Print" button of a preview's toolbar; none when it has none.
QToolButton *printButtonOf(QWidget *preview)
{
    QToolButton *print = nullptr;
    for (QToolButton *tool : preview->findChildren<QToolButton *>())
        if (tool->text().remove(u'&') == QLatin1String("Print"))
            print = tool;
    return print;
}

QWidget *openPreview()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("frmPreview"))
            return w;
    return nullptr;
}

TEST_P(ProgramWalk, PreviewsTakeEnterAndEscAndStayInFrontAfterPrint)
{
    // A preview greyed until the results are worked out opens after "Calculate".
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        showPageOf(button);
        if (button->isVisible() && button->isEnabled() &&
            button->text().remove(u'&').startsWith(QLatin1String("Calculate"))) {
            handClick(button);
            closeTheStepsWindows(m_form.get());
            break;
        }
    }
    const QList<QPushButton *> previews = previewButtons();
    if (previews.isEmpty())
        GTEST_SKIP() << "no preview button";
    for (QPushButton *button : previews) {
        const std::string where = GetParam().name.toStdString() + " " + button->objectName().toStdString();
        handClickShown(button);
        QWidget *preview = activatePreview();
        ASSERT_TRUE(preview) << where << ": no preview window";
        ASSERT_TRUE(preview->isActiveWindow()) << where;
        // Enter on the focused "Print": it prints, and the preview stays in front with any message over it.
        QToolButton *print = printButtonOf(preview);
        ASSERT_TRUE(print) << where;
        ASSERT_TRUE(tabToWidget(preview, print)) << where;
        QSignalSpy pressed(print, &QAbstractButton::clicked);
        m_boxes.clear();
        QTest::keyClick(print, Qt::Key_Return);
        settle();
        EXPECT_EQ(pressed.count(), 1) << where << ": Enter did not press \"Print\"";
        ASSERT_EQ(openPreview(), preview) << where << ": the preview closed on Print";
        EXPECT_EQ(QApplication::activeWindow(), preview) << where << ": the form came over the preview";
        for (const Messages::Box &box : m_boxes.boxes())
            EXPECT_EQ(box.owner, preview) << where << ": \"" << box.text.toStdString() << "\" stands over the form";
        // Esc closes the window.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : preview, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(openPreview()) << where << ": Esc left the preview open";
        closeTheStepsWindows(m_form.get());
        QApplication::setActiveWindow(m_form.get());
    }
}

// Places beside a grid's cells a hand may press: its heading (the fixed top row, or a heading grid laid just above
// it) and the empty area below its last row; each as the widget pressed and the point, with its name.
QList<std::tuple<std::string, QWidget *, QPoint>> besideTheCells(ReadingsGrid *grid, int col)
{
    QList<std::tuple<std::string, QWidget *, QPoint>> places;
    QWidget *view = grid->viewport();
    const QPoint offset = view->pos();
    if (grid->fixedRows() > 0 && grid->rowHeight(0) > 0)
        places.append({"the heading", view, grid->cellGeometry(0, col).translated(-offset).center()});
    else if (QWidget *parent = grid->parentWidget())
        for (ReadingsGrid *g : parent->findChildren<ReadingsGrid *>(QString(), Qt::FindDirectChildrenOnly))
            if (g != grid && g->isVisible() && g->geometry().bottom() <= grid->geometry().top() + 2 &&
                g->geometry().bottom() >= grid->geometry().top() - 30 && g->cols() > col)
                places.append({"the heading grid", g->viewport(),
                               g->cellGeometry(g->rows() - 1, col).translated(-g->viewport()->pos()).center()});
    const QRect last = grid->cellGeometry(grid->rows() - 1, col).translated(-offset);
    if (last.bottom() + 8 < view->height())
        places.append({"the empty area", view, QPoint(last.center().x(), last.bottom() + 6)});
    return places;
}

TEST_P(ProgramWalk, APressBesideTheCellsStoresOrKeepsWhatWasTyped)
{
    int pressed = 0;
    for (int k = 0; k < m_form->entryButtons().size(); ++k) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[k];
        ASSERT_TRUE(arriveOnValue(b)) << name(b).toStdString();
        const QPoint cell = editorCell(b);
        const auto places = besideTheCells(b.editor->grid(), cell.y());
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
        for (int p = 0; p < places.size(); ++p) {
            m_form.reset();
            load();
            const TestForm::EntryButtons &e = m_form->entryButtons()[k];
            QLineEdit *editor = e.editor->editor();
            ReadingsGrid *grid = e.editor->grid();
            ASSERT_TRUE(arriveOnValue(e));
            const auto [place, widget, at] = besideTheCells(grid, cell.y()).value(p);
            const std::string where = name(e).toStdString() + ", a press on " + place;
            const QString typed = otherValue(grid->textMatrix(cell.x(), cell.y())) + QStringLiteral("3");
            QTest::keyClicks(editor, typed);
            ++pressed;
            handClick(widget, at);
            closeTheStepsWindows(m_form.get());
            // Stored, or still in the editor over its cell with the focus, to be stored by the next key.
            const bool stored = grid->textMatrix(cell.x(), cell.y()) == typed;
            const bool kept =
                editor->isVisible() && editor->hasFocus() && editor->text() == typed && editorCell(e) == cell;
            EXPECT_TRUE(stored || kept) << where << ": the cell holds \""
                                        << grid->textMatrix(cell.x(), cell.y()).toStdString() << "\", the editor \""
                                        << editor->text().toStdString() << "\""
                                        << (editor->hasFocus() ? "" : " without the focus");
            // What the save writes is what the form showed.
            const QString shown = stored ? typed : grid->textMatrix(cell.x(), cell.y());
            if (!stored && !kept) {
                clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
                closeTheStepsWindows(m_form.get());
                m_form.reset();
                load();
                EXPECT_EQ(m_form->entryButtons()[k].editor->grid()->textMatrix(cell.x(), cell.y()), shown)
                    << where << ": the save wrote text the form no longer showed";
            }
        }
    }
    if (pressed == 0)
        GTEST_SKIP() << "no heading or empty area beside the cells";
}

// The first press on each toolbar button of a preview just opened acts, each given through the preview's window as
// the desktop delivers a click: "Print" prints at once.
TEST_P(ProgramWalk, TheFirstPressInAPreviewJustOpenedActs)
{
    const QList<QPushButton *> previews = previewButtons();
    if (previews.isEmpty())
        GTEST_SKIP() << "no preview button";
    for (QPushButton *button : previews) {
        const std::string where = GetParam().name.toStdString() + " " + button->objectName().toStdString();
        // Every box on the screen and clicked shut, as the user meets them.
        DesktopBoxes desktop(DesktopBoxes::ClosedBy::Click);
        showPageOf(button);
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(m_form.get(), button->rect().center()));
        settle();
        QWidget *preview = activatePreview();
        ASSERT_TRUE(preview) << where << ": no preview window";
        ASSERT_TRUE(preview->isActiveWindow()) << where;
        QToolButton *print = printButtonOf(preview);
        ASSERT_TRUE(print) << where;
        QSignalSpy pressed(print, &QAbstractButton::clicked);
        desktop.shown.clear();
        const QDir folder = QFileInfo(m_form->projectPath()).dir();
        const QStringList before = folder.entryList({QStringLiteral("*.pdf")});
        QTest::mouseClick(preview->windowHandle(), Qt::LeftButton, {}, print->mapTo(preview, print->rect().center()));
        settle();
        EXPECT_EQ(pressed.count(), 1) << where << ": the first press on \"Print\" did nothing";
        const bool printed = folder.entryList({QStringLiteral("*.pdf")}) != before || !desktop.shown.isEmpty();
        EXPECT_TRUE(printed) << where << ": no report and no word after the first press on \"Print\"";
        closeTheStepsWindows(m_form.get());
        if (openPreview())
            openPreview()->close();
        QApplication::setActiveWindow(m_form.get());
        settle();
    }
}

TEST_P(ProgramWalk, AGreyedButtonLooksGreyed)
{
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        const QPalette &p = button->palette();
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText))
            << GetParam().name.toStdString() << " " << button->objectName().toStdString() << " \""
            << button->text().toStdString() << "\" keeps its caption colour when greyed";
    }
}

TEST_P(ProgramWalk, KeysAloneTypeCalculateAndSave)
{
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    const std::string where = name(b).toStdString();
    QLineEdit *editor = b.editor->editor();
    ReadingsGrid *grid = b.editor->grid();
    ASSERT_TRUE(tabTo(m_form.get(), b.input)) << where << ": Tab does not reach \"Input Data\"";
    QTest::keyClick(b.input, Qt::Key_Space);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), editor) << where;
    for (int i = 0;
         i < 200 && !(b.editor->isInputCell(grid->row(), grid->col()) && !editor->text().trimmed().isEmpty()); ++i) {
        QTest::keyClick(editor, Qt::Key_Right);
        closeTheStepsWindows(m_form.get());
    }
    const QPoint cell = editorCell(b);
    const QString value = otherValue(grid->textMatrix(cell.x(), cell.y()));
    QTest::keyClicks(editor, value);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    closeTheStepsWindows(m_form.get());
    ASSERT_TRUE(editor->isHidden()) << where;
    ASSERT_EQ(grid->textMatrix(cell.x(), cell.y()), value) << where;

    QPushButton *calculate = nullptr;
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        if (!calculate && button->text().remove(u'&').startsWith(QLatin1String("Calculate")) && button->isEnabled())
            calculate = button;
    if (calculate) {
        QSignalSpy pressed(calculate, &QAbstractButton::clicked);
        ASSERT_TRUE(tabTo(m_form.get(), calculate)) << where << ": Tab does not reach \"Calculate\"";
        QTest::keyClick(calculate, Qt::Key_Return);
        settle();
        closeTheStepsWindows(m_form.get());
        EXPECT_EQ(pressed.count(), 1) << where << ": Enter did not press \"Calculate\"";
    }
    auto *save = m_form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(tabTo(m_form.get(), save)) << where << ": Tab does not reach the toolbar's save";
    QTest::keyClick(save, Qt::Key_Space);
    settle();
    closeTheStepsWindows(m_form.get());
    EXPECT_FALSE(m_form->hasChanges()) << where << ": Space on the save button saved nothing";
    m_form.reset();
    load();
    const ReadingsGrid *again = m_form->entryButtons().first().editor->grid();
    EXPECT_EQ(strictNumber(again->textMatrix(cell.x(), cell.y())), strictNumber(value)) << where << ": not saved";
}

TEST_P(ProgramWalk, PreviewAndSaveShowWhatTheInputsGiveWithoutAnotherCalculate)
{
    const std::string where = GetParam().name.toStdString();
    QPushButton *preview = nullptr;
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Print Preview") && button->isEnabled())
            preview = button;
    const TestForm::EntryButtons &b = m_form->entryButtons().first();
    m_form->computeResults();
    closeTheStepsWindows(m_form.get());
    if (preview) {
        // A reading corrected after Calculate: the preview shows the results it gives.
        ASSERT_TRUE(correctANumber(b)) << where;
        handClickShown(preview);
        closeTheStepsWindows(m_form.get());
        const QMap<QString, QString> previewed = formResults(*m_form);
        m_form->computeResults();
        closeTheStepsWindows(m_form.get());
        const QMap<QString, QString> calculated = formResults(*m_form);
        EXPECT_TRUE(calculated == previewed) << where << ": the preview showed other results than Calculate gives:\n"
                                             << differences(previewed, calculated);
    }
    // Another correction saved without Calculate: the project stores the results its readings give.
    ASSERT_TRUE(correctANumber(b)) << where;
    handClickShown(m_form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2")));
    closeTheStepsWindows(m_form.get());
    m_form.reset();
    load();
    // What the graphs draw is drawn anew on their steps, never stored.
    const QMap<QString, QString> stored = formResults(*m_form, false);
    m_form->computeResults();
    closeTheStepsWindows(m_form.get());
    const QMap<QString, QString> calculated = formResults(*m_form, false);
    EXPECT_TRUE(calculated == stored) << where << ": the saved results differ from what Calculate gives:\n"
                                      << differences(stored, calculated);
}

// The text of every box of a window, by box.
QMap<QLineEdit *, QString> boxTexts(QWidget *window)
{
    QMap<QLineEdit *, QString> texts;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        texts.insert(box, box->text());
    return texts;
}

TEST_P(ProgramWalk, BoxesTheProgramFillsTakeAPressButNoTyping)
{
    auto *files = m_form->findChild<ProjectFilePanel *>();
    QLineEdit *general = m_form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
    ASSERT_TRUE(general);
    for (QLineEdit *box : m_form->findChildren<QLineEdit *>()) {
        if ((files && files->isAncestorOf(box)) || box->property("gvCellEditor").toBool() || !box->isReadOnly())
            continue;
        const std::string where = GetParam().name.toStdString() + " " + box->objectName().toStdString();
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << where << ": Tab stops on a box the program fills";
        EXPECT_NE(box->palette().color(QPalette::Base), QColor(Qt::white))
            << where << ": drawn white, as a box the user types into";
        showPageOf(box);
        if (!box->isVisible() || !box->isEnabled())
            continue;
        // The user was typing in a general-data box, then presses on the computed one and types on.
        showPageOf(general);
        handClick(general);
        showPageOf(box);
        const QMap<QLineEdit *, QString> before = boxTexts(m_form.get());
        handClick(box);
        EXPECT_TRUE(box->hasFocus()) << where << ": a press leaves the focus where it was";
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : box, QStringLiteral("5"));
        settle();
        const QMap<QLineEdit *, QString> after = boxTexts(m_form.get());
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!it.key()->property("gvCellEditor").toBool()) {
                EXPECT_EQ(after.value(it.key()), it.value())
                    << where << ": typing after a press on it went into " << it.key()->objectName().toStdString();
            }
        closeTheStepsWindows(m_form.get());
    }
}

TEST_P(ProgramWalk, HelpPageSaysHowTypingReplacesAndLeavingAsks)
{
    ASSERT_TRUE(builtProgramFolderKnown());
    const QString folder = withTrailingSlash(qEnvironmentVariable("GV_PROGRAM_FOLDER"));
    QFile page(helpPagePath(folder, m_form->helpCode()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("so what you type replaces it"))) << page.fileName().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Save the changes to"))) << page.fileName().toStdString();
    for (const char *key : {"<b>Tab</b> stores", "<b>Shift+Tab</b>", "<b>Esc</b> gives the cell its stored text back",
                            "A double-click", "<b>Page Up</b>", "<b>Ctrl+Home</b>", "<b>Ctrl+End</b>"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(key)))
            << page.fileName().toStdString() << " says nothing of " << key;
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Date of Test</b> is typed part by part")))
        << page.fileName().toStdString() << " does not say how a date is typed";
    // Which values are refused, and that saving, previewing and printing work out every step first.
    const QString words = text.simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("above 0")) || words.contains(QStringLiteral("0 or more")))
        << page.fileName().toStdString() << " says nothing of the values it refuses";
    EXPECT_TRUE(words.contains(QStringLiteral("work out every step of the test from the values shown")))
        << page.fileName().toStdString() << " does not say that saving, previewing and printing work out every step";
}

// A cell's value as saving and loading keep it: a number by its value, any other text without its outer blanks.
QString kept(const QString &text)
{
    if (const auto n = strictNumber(text))
        return QString::number(*n, 'g', 12);
    return text.trimmed();
}

using CellTexts = std::map<std::pair<int, int>, QString>;

// The input cells of an editor's grid, each as kept.
CellTexts inputCells(const GridCellEditor *editor)
{
    CellTexts cells;
    const ReadingsGrid *grid = editor->grid();
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c)
            if (editor->isInputCell(r, c))
                cells[{r, c}] = kept(grid->textMatrix(r, c));
    return cells;
}

// The cells whose text differs from what was expected, "row,col: expected -> found", one a line.
std::string cellDifferences(const CellTexts &expected, const CellTexts &found)
{
    QStringList lines;
    for (const auto &[cell, text] : found)
        if (!expected.count(cell) || expected.at(cell) != text)
            lines << QStringLiteral("%1,%2: \"%3\" -> \"%4\"")
                         .arg(cell.first)
                         .arg(cell.second)
                         .arg(expected.count(cell) ? expected.at(cell) : QStringLiteral("(none)"), text);
    for (const auto &[cell, text] : expected)
        if (!found.count(cell))
            lines << QStringLiteral("%1,%2: \"%3\" -> no such cell").arg(cell.first).arg(cell.second).arg(text);
    return lines.join(u'\n').toStdString();
}

// A key of the editor with the name the user knows it by.
struct NamedKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const NamedKey kLeavingKeys[] = {
    {"Page Up", Qt::Key_PageUp, Qt::NoModifier},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
};

// Whatever key moves the editor, what was typed is stored in the cell the editor stood on and in no other, and the
// editor comes to rest on an input cell; the project read back after the toolbar's save holds exactly that.
TEST_P(ProgramWalk, EveryKeyStoresTheTypingInTheEditorsOwnCell)
{
    ASSERT_NO_FATAL_FAILURE(loadLarge());
    const int grids = int(m_form->entryButtons().size());
    std::vector<CellTexts> expected(static_cast<size_t>(grids));
    for (int k = 0; k < grids; ++k) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[k];
        QLineEdit *editor = b.editor->editor();
        expected[size_t(k)] = inputCells(b.editor);
        for (int i = 0; i < int(std::size(kLeavingKeys)); ++i) {
            const NamedKey &key = kLeavingKeys[i];
            const std::string where = name(b).toStdString() + ", " + key.name;
            ASSERT_TRUE(arriveOnValue(b)) << where;
            // Some rows down, so that Page Up and Ctrl+Home have rows above to go to.
            for (int d = 0; d < 12; ++d)
                QTest::keyClick(editor, Qt::Key_Down);
            settle();
            closeTheStepsWindows(m_form.get());
            const QPoint cell = editorCell(b);
            const QString typed = QStringLiteral("%1").arg(31 + i);
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, key.key, key.modifiers);
            settle();
            closeTheStepsWindows(m_form.get());
            ASSERT_TRUE(editor->isVisible()) << where << ": entry ended";
            const QPoint at = editorCell(b);
            EXPECT_TRUE(b.editor->isInputCell(at.x(), at.y()))
                << where << ": the editor stands on computed cell " << at.x() << "," << at.y() << " \""
                << b.editor->cellCaption(at.x(), at.y()).simplified().toStdString() << "\"";
            // Home and End move within the text only.
            if ((key.key == Qt::Key_Home || key.key == Qt::Key_End) && key.modifiers == Qt::NoModifier) {
                EXPECT_EQ(at, cell) << where << ": the editor left its cell";
                EXPECT_EQ(editor->text(), typed) << where;
            }
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
            closeTheStepsWindows(m_form.get());
            expected[size_t(k)][{cell.x(), cell.y()}] = typed;
            const CellTexts found = inputCells(b.editor);
            EXPECT_TRUE(found == expected[size_t(k)]) << where << " typed \"" << typed.toStdString() << "\" in "
                                                      << cell.x() << "," << cell.y() << ", then Enter:\n"
                                                      << cellDifferences(expected[size_t(k)], found);
            expected[size_t(k)] = found; // one fault is told once
            expected[size_t(k)][{cell.x(), cell.y()}] = typed;
            handClick(b.stop);
            closeTheStepsWindows(m_form.get());
        }
    }
    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
    closeTheStepsWindows(m_form.get());
    for (const Messages::Box &box : m_boxes.boxes())
        EXPECT_NE(box.title, QStringLiteral("Can't update this file.")) << box.text.toStdString();
    m_form.reset();
    load();
    for (int k = 0; k < grids; ++k) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[k];
        const CellTexts read = inputCells(b.editor);
        EXPECT_TRUE(read == expected[size_t(k)]) << name(b).toStdString() << ": the project read back differs:\n"
                                                 << cellDifferences(expected[size_t(k)], read);
    }
}

// The x of the middle of characters [from, to) of a line box's text, as its layout places them: the middle of the
// points a press at which puts the cursor after one of them.
int xInside(QLineEdit *line, int from, int to)
{
    int first = -1, last = -1;
    for (int x = 0; x < line->width(); ++x) {
        const int pos = line->cursorPositionAt(QPoint(x, line->height() / 2));
        if (pos > from && pos <= to) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? -1 : (first + last) / 2;
}

// The date box takes a typed day, month number and year, each after a press on it; left by a press elsewhere and
// saved by the toolbar, the project read back holds that date.
TEST_P(ProgramWalk, TheDateBoxTakesATypedDayMonthAndYear)
{
    auto *date = m_form->findChild<QDateEdit *>();
    if (!date)
        GTEST_SKIP() << "no date box";
    const std::string where = GetParam().name.toStdString() + " " + date->objectName().toStdString();
    showPageOf(date);
    QLineEdit *line = date->findChild<QLineEdit *>();
    ASSERT_TRUE(line) << where;
    const struct {
        int word;
        const char *typed;
    } parts[] = {{0, "27"}, {1, "12"}, {2, "2031"}};
    for (const auto &part : parts) {
        const QStringList words = line->text().split(u' ');
        ASSERT_EQ(words.size(), 3) << where << " \"" << line->text().toStdString() << "\"";
        int from = 0;
        for (int w = 0; w < part.word; ++w)
            from += int(words[w].size()) + 1;
        const int x = xInside(line, from, from + int(words[part.word].size()));
        ASSERT_GE(x, 0) << where;
        handClick(line, QPoint(x, line->height() / 2));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(part.typed));
        settle();
    }
    QLineEdit *elsewhere = m_form->findChild<QLineEdit *>(QStringLiteral("txtProject"));
    ASSERT_TRUE(elsewhere);
    handClick(elsewhere);
    closeTheStepsWindows(m_form.get());
    EXPECT_EQ(date->date(), QDate(2031, 12, 27)) << where << " shows \"" << line->text().toStdString() << "\"";
    EXPECT_TRUE(m_form->hasChanges()) << where << ": a typed date is not counted as a change";
    clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
    closeTheStepsWindows(m_form.get());
    m_form.reset();
    load();
    auto *again = m_form->findChild<QDateEdit *>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->date(), QDate(2031, 12, 27))
        << where << ": the project read back holds " << again->date().toString(Qt::ISODate).toStdString();
    // A day no month has and a short year: refused with a note, the date as it was, nothing moved into the month.
    showPageOf(again);
    QLineEdit *shown = again->findChild<QLineEdit *>();
    const struct {
        int word;
        const char *typed;
        QDate kept;
    } refused[] = {{0, "45", QDate(2031, 12, 27)}, {2, "13", QDate(2031, 12, 27)}};
    for (const auto &r : refused) {
        const QStringList words = shown->text().split(u' ');
        int from = 0;
        for (int w = 0; w < r.word; ++w)
            from += int(words[w].size()) + 1;
        handClick(shown, QPoint(xInside(shown, from, from + int(words[r.word].size())), shown->height() / 2));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(r.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(30);
        EXPECT_EQ(again->date(), r.kept) << where << " typed " << r.typed;
        EXPECT_TRUE(noteShown()) << where << ": " << r.typed << " refused without a note";
        closeTheStepsWindows(m_form.get());
    }
}

// A key past a column's width is refused with its note; Enter stores what the box kept and the note is on the
// screen with it, for every input column of the block's first rows.
TEST_P(ProgramWalk, TheWidthNoteStaysOnScreenWithTheStoredValue)
{
    int checked = 0;
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        startEntry(b);
        std::set<std::pair<int, int>> done; // column and width
        std::set<std::pair<int, int>> visited;
        QStringList unnoted, cut, noteGone;
        for (int step = 0; step < 24 && editor->isVisible(); ++step) {
            const QPoint cell = editorCell(b);
            if (!visited.insert({cell.x(), cell.y()}).second)
                break;
            const int width = boxLengthLimit(editor);
            // Date cells take dates only: their width is walked with a date by the typed places' check.
            if (width > 0 && width <= 200 && b.editor->isInputCell(cell.x(), cell.y()) &&
                !b.editor->isDateCell(cell.x(), cell.y()) && done.insert({cell.y(), width}).second) {
                const QString place = QStringLiteral("%1,%2 \"%3\" (%4)")
                                          .arg(cell.x())
                                          .arg(cell.y())
                                          .arg(b.editor->cellCaption(cell.x(), cell.y()).simplified())
                                          .arg(width);
                const QString note = QStringLiteral(": at most %1 characters").arg(width);
                ++checked;
                clearInputNote();
                QTest::keyClicks(editor, QString(width + 1, u'7'));
                if (editor->text() != QString(width, u'7') || !inputNote().endsWith(note))
                    unnoted << place;
                QTest::keyClick(editor, Qt::Key_Return);
                settle();
                if (grid->textMatrix(cell.x(), cell.y()) != QString(width, u'7'))
                    cut << place + QStringLiteral(" holds \"") + grid->textMatrix(cell.x(), cell.y()) + u'"';
                if (!noteShown() || !inputNote().endsWith(note))
                    noteGone << place;
            }
            QTest::keyClick(editor, Qt::Key_Right);
            settle();
            closeTheStepsWindows(m_form.get());
        }
        const std::string where = name(b).toStdString();
        EXPECT_TRUE(unnoted.isEmpty()) << where << ": a key past the width was taken or not noted at "
                                       << unnoted.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(cut.isEmpty()) << where << ": Enter did not store what the box kept at "
                                   << cut.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(noteGone.isEmpty()) << where << ": the note went when Enter stored the cut value at "
                                        << noteGone.join(QStringLiteral(", ")).toStdString();
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
    if (checked == 0)
        GTEST_SKIP() << "no input column with a width";
}

// Grids whose table's key numbers more rows than a walk reaches (a text(10) key): "<program> <editor>".
const std::set<QString> kKeysPastAWalk{QStringLiteral("Vornash txtData1")};

// Right at the end of a grid that grows, row after row up to its limit: the guard says no more rows can be added
// and appends none.
TEST_P(ProgramWalk, AGrowingGridStopsAtItsRowLimitAndSaysSo)
{
    int growing = 0;
    for (const TestForm::EntryButtons &b : m_form->entryButtons()) {
        const std::string where = name(b).toStdString();
        if (kKeysPastAWalk.count(name(b)))
            continue;
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        startEntry(b);
        for (int d = 0; d < 200; ++d)
            QTest::keyClick(editor, Qt::Key_Down);
        settle();
        m_boxes.clear();
        const int rows = grid->rows();
        bool guarded = false;
        for (int step = 0; step < 20000 && !guarded && editor->isVisible(); ++step) {
            const int before = grid->rows();
            QTest::keyClick(editor, Qt::Key_Right);
            for (const Messages::Box &box : m_boxes.boxes())
                if (box.text.startsWith(QLatin1String("No more rows can be added"))) {
                    guarded = true;
                    EXPECT_EQ(grid->rows(), before) << where << ": the guard spoke and a row was appended";
                }
            m_boxes.clear();
            if (grid->rows() > 1100)
                break;
            if (grid->rows() == rows && step > 40)
                break; // Right at the end appends nothing here
        }
        if (grid->rows() > rows) {
            ++growing;
            EXPECT_TRUE(guarded) << where << ": " << grid->rows() << " rows and no guard";
        }
        handClick(b.stop);
        closeTheStepsWindows(m_form.get());
    }
    if (growing == 0)
        GTEST_SKIP() << "no grid appends rows";
}

// A warning raised by working the test out before the preview (set up by clearing the box the program's entry names)
// is answered with OK, and the preview opens.
TEST_P(ProgramWalk, APreviewOpensAfterTheWarningBeforeIt)
{
    const std::optional<QString> &clear = GetParam().checks.previewWarningBox;
    ASSERT_TRUE(clear) << statesNo(GetParam().name, "preview warning box");
    if (clear->isEmpty())
        GTEST_SKIP() << "no warning set up before the preview";
    const std::string where = GetParam().name.toStdString();
    auto *box = m_form->findChild<QLineEdit *>(*clear);
    ASSERT_TRUE(box) << where;
    showPageOf(box);
    handClick(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    settle();
    QPushButton *preview = nullptr;
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        if (button->text().remove(u'&') == QLatin1String("Print Preview"))
            preview = button;
    ASSERT_TRUE(preview) << where;
    // The warning as a desktop shows it: a modal box that takes the focus from the button, closed with its OK.
    DesktopBoxes desktop;
    handClickShown(preview);
    settle();
    ASSERT_GE(desktop.shown.size(), 1) << where << ": working the test out raised no warning";
    EXPECT_TRUE(openPreview()) << where << ": no preview after \"" << desktop.shown.front().toStdString()
                               << "\" was answered";
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWalk, ::testing::ValuesIn(programEntries()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

// One fault as it was seen: the cell typed into (the first row whose `keyCol` cell begins with `rowText`, or row
// `row`; column `col`), the text typed, the keys pressed, then Enter or a press on box `pressAfter`; and what must
// hold afterwards.
struct SeenFault {
    enum Check {
        StoredInItsCell, // the project read back holds the typing in that cell and every other input cell unchanged
        OnInputCells,    // after each key the editor stands on an input cell
        NoteOnScreen,    // after Enter the width note is on the screen
    };
    const char *program;
    int grid;
    int keyCol;
    const char *rowText;
    int row;
    int col;
    const char *typed;
    QList<NamedKey> keys;
    const char *pressAfter;
    Check check;
};

const NamedKey kPageDown{"Page Down", Qt::Key_PageDown, Qt::NoModifier};
const NamedKey kCtrlEnd{"Ctrl+End", Qt::Key_End, Qt::ControlModifier};

const SeenFault kSeenFaults[] = {
    {"Investigation", 0, 0, "ST-6", -1, 7, "ML", {kPageDown}, nullptr, SeenFault::StoredInItsCell},
    {"Triaxial", 0, 0, "30", -1, 3, "9", {kPageDown}, nullptr, SeenFault::StoredInItsCell},
    {"Vornash", 1, -1, nullptr, 40, -1, "99", {kPageDown}, nullptr, SeenFault::StoredInItsCell},
    {"Absorption", 0, -1, nullptr, 1, 2, "1999.9", {kPageDown}, "txtLocation", SeenFault::StoredInItsCell},
    {"Compaction", 0, -1, nullptr, -1, -1, nullptr, {kPageDown, kCtrlEnd}, nullptr, SeenFault::OnInputCells},
    {"Compaction", 1, -1, nullptr, -1, -1, nullptr, {kPageDown, kCtrlEnd}, nullptr, SeenFault::OnInputCells},
    {"Unconfined", 0, -1, nullptr, -1, -1, nullptr, {kPageDown, kCtrlEnd}, nullptr, SeenFault::OnInputCells},
    {"Unconfined", 1, -1, nullptr, -1, -1, nullptr, {kPageDown, kCtrlEnd}, nullptr, SeenFault::OnInputCells},
    {"Varnette", 0, 0, "Number of Blows", -1, -1, "2600", {}, nullptr, SeenFault::NoteOnScreen},
};

class SeenFaultWalk : public ProgramWalk {};

// Each fault once seen, typed and pressed as it was.
TEST_P(SeenFaultWalk, StaysMended)
{
    for (const SeenFault &f : kSeenFaults) {
        if (GetParam().name != QLatin1String(f.program))
            continue;
        m_form.reset();
        load();
        const TestForm::EntryButtons &b = m_form->entryButtons()[f.grid];
        QLineEdit *editor = b.editor->editor();
        ReadingsGrid *grid = b.editor->grid();
        std::string where = name(b).toStdString();
        startEntry(b);
        // Down to the row, then Right to the column, as the user walks there.
        for (int i = 0; i < 400 && editor->isVisible(); ++i) {
            const int r = grid->row();
            const bool there = f.rowText ? grid->textMatrix(r, f.keyCol).trimmed().startsWith(QLatin1String(f.rowText))
                                         : (f.row < 0 || r >= f.row);
            if (there)
                break;
            QTest::keyClick(editor, Qt::Key_Down);
            ASSERT_NE(grid->row(), r) << where << ": Down found no row \"" << (f.rowText ? f.rowText : "") << "\"";
        }
        for (int i = 0; i < 40 && f.col >= 0 && grid->col() != f.col; ++i)
            QTest::keyClick(editor, Qt::Key_Right);
        settle();
        const QPoint cell = editorCell(b);
        where += " cell " + std::to_string(cell.x()) + "," + std::to_string(cell.y());
        ASSERT_TRUE(f.col < 0 || cell.y() == f.col) << where;
        CellTexts expected = inputCells(b.editor);
        if (f.typed) {
            QTest::keyClicks(editor, QString::fromLatin1(f.typed));
            expected[{cell.x(), cell.y()}] = kept(QString::fromLatin1(f.typed));
        }
        for (const NamedKey &key : f.keys) {
            QTest::keyClick(editor, key.key, key.modifiers);
            settle();
            closeTheStepsWindows(m_form.get());
            const QPoint at = editorCell(b);
            if (f.check == SeenFault::OnInputCells) {
                EXPECT_TRUE(editor->isVisible() && b.editor->isInputCell(at.x(), at.y()))
                    << where << ", " << key.name << ": the editor stands on " << at.x() << "," << at.y() << " \""
                    << b.editor->cellCaption(at.x(), at.y()).simplified().toStdString() << "\"";
            }
        }
        if (f.pressAfter) {
            auto *box = m_form->findChild<QWidget *>(QString::fromLatin1(f.pressAfter));
            ASSERT_TRUE(box) << where;
            handClick(box);
        } else if (f.check != SeenFault::OnInputCells) {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        settle();
        if (f.check == SeenFault::NoteOnScreen) {
            const int width = boxLengthLimit(editor);
            EXPECT_EQ(grid->textMatrix(cell.x(), cell.y()), QString::fromLatin1(f.typed).left(width)) << where;
            EXPECT_TRUE(noteShown()) << where << ": no note on the screen after Enter";
            EXPECT_TRUE(inputNote().endsWith(QStringLiteral(": at most %1 characters").arg(width)))
                << where << " \"" << inputNote().toStdString() << "\"";
        }
        closeTheStepsWindows(m_form.get());
        if (f.check != SeenFault::StoredInItsCell)
            continue;
        clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
        closeTheStepsWindows(m_form.get());
        m_form.reset();
        load();
        const CellTexts read = inputCells(m_form->entryButtons()[f.grid].editor);
        EXPECT_TRUE(read == expected) << where << ": the project read back differs:\n"
                                      << cellDifferences(expected, read);
    }
}

QList<ProgramEntry> seenFaultPrograms()
{
    QList<ProgramEntry> programs;
    for (const ProgramEntry &p : programEntries())
        for (const SeenFault &f : kSeenFaults)
            if (p.name == QLatin1String(f.program)) {
                programs << p;
                break;
            }
    return programs;
}

INSTANTIATE_TEST_SUITE_P(Programs, SeenFaultWalk, ::testing::ValuesIn(seenFaultPrograms()),
                         [](const ::testing::TestParamInfo<ProgramEntry> &info) {
                             return info.param.name.toStdString();
                         });

} // namespace
} // namespace gv
