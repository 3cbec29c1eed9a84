// Boxes and the cell editor bound to text(n) columns: at most n characters, and seeded blanks give way to typing.
#include "frame/entry/celleditor.h"
#include "frame/form/formbuild.h"
#include "platform/grid.h"
#include "platform/qtprint.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Types text key by key, Thai letters too (QTest maps ASCII characters only to keys).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

class ColumnBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(700, 300);
        box = gv::placeBox(&form, QStringLiteral("txtBox"), 0, 0, 1500, 300);
        grid = new gv::ReadingsGrid(&form);
        grid->setGeometry(0, 40, 600, 200);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setCols(2);
        grid->setRows(2);
        block.inputColumns = {0, 1};
        block.cellWidth = [this](int, int col) { return col == 0 ? width : 0; };
        editor = new gv::GridCellEditor(grid, flags, block, QStringLiteral("txtData"));
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget form;
    QLineEdit *box = nullptr;
    gv::ReadingsGrid *grid = nullptr;
    gv::GridEntryFlags flags;
    gv::GridInputBlock block;
    gv::GridCellEditor *editor = nullptr;
    int width = 0; // of the editor's column 0
    // True while a refusal's note stands on the screen, the events before it run.
    static bool noteShown()
    {
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("gvInputNote"))
                return true;
        return false;
    }
};

TEST_F(ColumnBoxTest, BoxesAndTheEditorTakeWhatFitsAndTypingReplacesSeededBlanks)
{
    struct Case {
        const char *name;
        const char *start;
        int width;
        const char *typed;
        const char *result;
    } cases[] = {
        {"seeded blanks of a text(3) type", "   ", 3, "UU", "UU"},
        {"no more than the column", "   ", 3, "CUXX", "CUX"},
        {"an empty text(10) box", "", 10, "12345678901", "1234567890"},
        {"the editor's one blank after a leave", " ", 10, "5", "5"},
        {"a value is typed onto, not replaced", "12", 10, "3", "123"},
        {"text around blanks is kept", " 5 ", 10, "x", " 5 x"},
        {"blanks the user types stay", "", 10, " 50 ", " 50 "},
        {"the seed goes, typed blanks stay", "   ", 10, "  5", "  5"},
        {"no width: no limit", "   ", 0, "abcdefghijklm", "abcdefghijklm"},
        {"Thai letters count one each", "   ", 3, "ดินเหนียว", "ดิน"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString start = QString::fromUtf8(c.start), typed = QString::fromUtf8(c.typed);
        gv::fitBoxToColumn(box, c.width);
        if (c.width == 0)
            box->setMaxLength(32767);
        box->setText(start);
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        typeText(box, typed);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.result));

        // The same in the cell editor, whose cell says how wide it is; Enter stores what the editor holds.
        width = c.width;
        grid->setTextMatrix(0, 0, start);
        editor->BeginGridEntry();
        EXPECT_EQ(editor->editor()->text(), start);
        editor->editor()->end(false);
        typeText(editor->editor(), typed);
        EXPECT_EQ(editor->editor()->text(), QString::fromUtf8(c.result));
        QTest::keyClick(editor->editor(), Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(0, 0), QString::fromUtf8(c.result).trimmed());
        editor->EndGridEntry();
    }
}

TEST_F(ColumnBoxTest, SeededBlanksAreSelectedOnFocusAndGiveWayToAPaste)
{
    gv::fitBoxToColumn(box, 3);
    box->setText(QStringLiteral("   "));
    grid->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 5)); // the press puts the cursor down first
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), QStringLiteral("   "));

    box->setText(QStringLiteral("   "));
    box->deselect();
    QApplication::clipboard()->setText(QStringLiteral("CU"));
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("CU"));

    // A read-only box is left as it is.
    box->setText(QStringLiteral("   "));
    box->setReadOnly(true);
    QTest::keyClicks(box, QStringLiteral("U"));
    EXPECT_EQ(box->text(), QStringLiteral("   "));
}

TEST_F(ColumnBoxTest, EditorTakesEachCellsWidthAsItMoves)
{
    width = 3;
    grid->setTextMatrix(0, 1, QStringLiteral("0123456789012"));
    editor->BeginGridEntry();
    QTest::keyClicks(editor->editor(), QStringLiteral("abcd"));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("abc"));
    QTest::keyClick(editor->editor(), Qt::Key_Right); // column 1 has no limit: its long text shows whole
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("0123456789012"));
    grid->setCurrentCell(1, 0); // moved by the program (a mouse pick): the limit follows
    editor->editor()->setText(grid->text());
    QTest::keyClicks(editor->editor(), QStringLiteral("wxyz"));
    EXPECT_EQ(editor->editor()->text(), QStringLiteral("wxy"));
}

// A cut value is stored with its note on screen, whichever way it is stored: Enter, Tab or a click elsewhere;
// a box left by a click shows it too, and typing dropped by a program reload needs none.
TEST_F(ColumnBoxTest, AValueCutAtItsWidthIsStoredWithItsNoteOnScreen)
{
    width = 3;
    const struct {
        const char *name;
        std::function<void()> store;
    } routes[] = {
        {"Enter", [this] { QTest::keyClick(editor->editor(), Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(editor->editor(), Qt::Key_Tab); }},
        {"Up", [this] { QTest::keyClick(editor->editor(), Qt::Key_Up); }},
        {"Page Down", [this] { QTest::keyClick(editor->editor(), Qt::Key_PageDown); }},
        {"a click elsewhere",
         [this] {
             QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
             QCoreApplication::processEvents();
             QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
         }},
    };
    editor->BeginGridEntry();
    for (const auto &r : routes) {
        SCOPED_TRACE(r.name);
        grid->setCurrentCell(0, 0);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        QTest::keyClicks(editor->editor(), QStringLiteral("2600"));
        r.store();
        EXPECT_EQ(grid->textMatrix(0, 0), QStringLiteral("260"));
        EXPECT_TRUE(noteShown());
        EXPECT_TRUE(gv::inputNote().endsWith(QStringLiteral(": at most 3 characters")));
        // A value typed whole after a refusal is stored without a note.
        QTest::mouseClick(box, Qt::LeftButton);
        editor->editor()->setFocus();
        grid->setCurrentCell(0, 0);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        QTest::keyClicks(editor->editor(), QStringLiteral("2600"));
        QTest::keyClick(editor->editor(), Qt::Key_Backspace);
        QTest::keyClicks(editor->editor(), QStringLiteral("1"));
        QTest::keyClick(editor->editor(), Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(0, 0), QStringLiteral("261"));
        EXPECT_FALSE(noteShown());
    }
    // A general-data box left by a click after a refusal.
    gv::limitBoxLength(box, 4);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("50.12345"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box->text(), QStringLiteral("50.1"));
    EXPECT_TRUE(noteShown());
}

// A cut value stored by a key that moves the editor is said then, once: leaving the editor later by a click says
// nothing of it again, nor after Esc dropped a cut typing.
TEST_F(ColumnBoxTest, ACutValueStoredByAnArrowIsNotSaidAgainWhenTheEditorIsLeft)
{
    width = 3;
    for (const Qt::Key stored : {Qt::Key_Up, Qt::Key_Escape}) {
        SCOPED_TRACE(int(stored));
        editor->BeginGridEntry();
        grid->setCurrentCell(0, 0);
        editor->loadCurrentCell();
        editor->PlaceCellEditor();
        QTest::keyClicks(editor->editor(), QStringLiteral("2600"));
        QTest::keyClick(editor->editor(), stored);
        EXPECT_EQ(noteShown(), stored == Qt::Key_Up);
        gv::clearInputNote();
        QTest::keyClick(editor->editor(), Qt::Key_Shift); // a key goes on: the note goes
        ASSERT_FALSE(noteShown());
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(noteShown());
        EXPECT_EQ(gv::inputNote(), QString());
        editor->EndGridEntry();
    }
}

// A refusal's note goes when the user goes on: a key typed anywhere (Tab from the box, keys in the next box), or its
// box going out of sight with its page (a tab switch).
TEST_F(ColumnBoxTest, ARefusalsNoteGoesWithTheNextKeyOrItsBoxGoingOutOfSight)
{
    auto *page = new QWidget(&form);
    page->setGeometry(0, 250, 300, 40);
    auto *name = gv::placeBox(page, QStringLiteral("txtProject"), 0, 0, 1500, 300);
    auto *location = gv::placeBox(page, QStringLiteral("txtLocation"), 1600, 0, 1500, 300);
    page->show();
    gv::limitBoxLength(name, 3);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("abcd"));
    ASSERT_TRUE(noteShown());
    QTest::keyClick(name, Qt::Key_Tab); // leaving the box says again what it holds
    ASSERT_TRUE(noteShown());
    location->setFocus();
    QTest::keyClicks(location, QStringLiteral("Bangkok"));
    EXPECT_FALSE(noteShown()) << "keys in another box";
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("e"));
    ASSERT_TRUE(noteShown());
    page->hide();
    EXPECT_FALSE(noteShown()) << "its box out of sight";
}

} // namespace

// A box sets its text one digit longer at a time: each is shown whole, or at 7 point from its first digit. The room
// the box draws its text in lies inside its frame, so a text within the frame's width of the edge is not whole.
TEST(WholeTextBox, EveryLengthShowsWholeOrItsStartAt7Point)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    box->setGeometry(10, 10, 60, 20);
    QFont font = box->font();
    font.setPointSizeF(8.25);
    box->setFont(font);
    gv::keepTextWhole(box);
    auto *typing = new QLineEdit(&window); // the box the user types in meanwhile
    typing->setGeometry(10, 40, 60, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    typing->setFocus();
    QString text;
    for (int n = 1; n <= 20; ++n) {
        text += QChar(u'0' + n % 10);
        box->setText(text);
        QCoreApplication::processEvents();
        const bool whole = std::ceil(QFontMetricsF(box->font()).horizontalAdvance(text)) <= gv::boxTextRoom(box);
        const bool smallest = box->font().pointSizeF() <= gv::kSmallestBoxPointSize + 0.05;
        EXPECT_TRUE(whole || (smallest && box->cursorPosition() == 0))
            << text.toStdString() << " in " << box->font().pointSizeF() << " point, cursor at "
            << box->cursorPosition();
    }
}

// A value set one digit longer at a time into a box the program fills: when the box's own drawing shows it whole no
// mark stands over it; when it does not, an ellipsis marks the cut end while the box is not typed in.
TEST(WholeTextBox, ATextCutAtItsEndIsMarked)
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    box->setGeometry(10, 10, 60, 20);
    gv::keepTextWhole(box);
    auto *other = new QLineEdit(&window);
    other->setGeometry(10, 40, 60, 20);
    auto *probe = new QLineEdit(&window);
    probe->setGeometry(10, 70, 60, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    QString text;
    for (int n = 1; n <= 24; ++n) {
        text += QChar(u'0' + n % 10);
        box->setText(text);
        QCoreApplication::processEvents();
        // A plain box's own drawing in the font the box took: with its cursor at the end, is the first character
        // still in view?
        probe->setFont(box->font());
        probe->setText(text);
        probe->setCursorPosition(int(text.size()));
        probe->grab();
        const bool whole = probe->cursorPositionAt(QPoint(probe->contentsRect().left() + 3, probe->height() / 2)) == 0;
        const QLabel *mark = box->findChild<QLabel *>(QStringLiteral("gvCutMark"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->isVisible(), !whole) << text.toStdString() << " at " << box->font().pointSizeF() << " point";
    }
    // Typing in it, the whole text scrolls and no mark hides its end.
    box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->findChild<QLabel *>(QStringLiteral("gvCutMark"))->isVisible());
}

namespace {

// A form of a program's own, its routine reaching a member: the routine runs on each way out of the box while the
// form stands, and not when the form is destroyed with the focus in the box.
class LeavingForm : public QWidget {
public:
    LeavingForm(int *ran, int *ranPastTheForm) : m_box(new QLineEdit(this))
    {
        new QLineEdit(this);
        QLineEdit *const inputs[] = {m_box};
        gv::computeWhenLeft(inputs, [this, ran, ranPastTheForm] {
            ++*ran;
            if (m_gone)
                ++*ranPastTheForm;
        });
    }
    ~LeavingForm() override { m_gone = true; }
    QLineEdit *box() const { return m_box; }

private:
    QLineEdit *m_box;
    bool m_gone = false;
};

} // namespace

TEST(ComputeWhenLeft, RunsOnEachWayOutButNotAsTheFormIsDestroyed)
{
    int ran = 0, ranPastTheForm = 0;
    auto form = std::make_unique<LeavingForm>(&ran, &ranPastTheForm);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->box()->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form->box(), Qt::Key_Return);
    EXPECT_EQ(ran, 1) << "Enter";
    QTest::keyClick(form->box(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ran, 2) << "Tab";
    form->box()->setFocus();
    QApplication::processEvents();
    form.reset();
    EXPECT_EQ(ranPastTheForm, 0);
}
