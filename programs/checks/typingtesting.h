#pragma once
// A number typed into a program's form as the user types it: into a grid's cell through its editor ("Input Data",
// the arrows, the value, Enter, "Stop") or into a box (a click, all selected, typed over, Tab); and the form's own
// buttons a user presses to see, preview and print what was typed.
#include "frame/form/testform.h"
#include "frame/pages/preview.h"
#include "frame/project/filepanel.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <ctime>
#include <functional>

namespace gv {

// True when the widget lies on the form's project file panel.
inline bool insideFilePanel(const TestForm &form, const QWidget *w)
{
    const auto *panel = form.findChild<ProjectFilePanel *>();
    return panel && panel->isAncestorOf(w);
}

// Closes every window shown besides the form: the message boxes, previews and help a step left open. The form is
// the active window again, as the desktop makes it when the window over it closes.
inline void closeOtherWindows(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible())
            w->close();
    QCoreApplication::processEvents();
    if (form->isVisible() && !form->isActiveWindow()) {
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
    }
}

// Runs the events a key or a press queued, and those they queued in turn.
inline void settleTyping()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A place the user types into, as a message names it: a grid's cell (its entry's place in entryButtons()) or a box.
inline QString placeName(const TestForm &form, int entry, int row, int col, const QString &box)
{
    if (entry < 0)
        return box;
    const QString grid = form.entryButtons().value(entry).editor->grid()->objectName();
    return QStringLiteral("%1 (%2, %3)").arg(grid).arg(row).arg(col);
}

// The entry (its "Input Data" and "Stop" and editor) of the grid named `grid`; none when the form has no such grid.
inline const TestForm::EntryButtons *entryOfGrid(const TestForm &form, const QString &grid)
{
    for (const TestForm::EntryButtons &b : form.entryButtons())
        if (b.editor->grid()->objectName() == grid)
            return &b;
    return nullptr;
}

// Every line of every message box caught, in order.
inline QStringList messageLines(const MessageCapture &boxes)
{
    QStringList lines;
    for (const Messages::Box &b : boxes.boxes())
        lines << b.text.split(u'\n');
    return lines;
}

// "Input Data" and the arrows to the cell; what went wrong, if anything.
inline QString reachCell(TestForm &form, const TestForm::EntryButtons &b, int row, int col)
{
    handClickShown(b.input);
    settleTyping();
    closeOtherWindows(&form);
    QLineEdit *editor = b.editor->editor();
    ReadingsGrid *grid = b.editor->grid();
    for (int step = 0; step < 600 && (grid->row() != row || grid->col() != col) && !editor->isHidden(); ++step) {
        const Qt::Key key = grid->row() < row   ? Qt::Key_Down
                            : grid->row() > row ? Qt::Key_Up
                            : grid->col() < col ? Qt::Key_Right
                                                : Qt::Key_Left;
        QTest::keyClick(editor, key);
        settleTyping();
        closeOtherWindows(&form);
    }
    if (grid->row() != row || grid->col() != col || editor->isHidden())
        return QStringLiteral("the editor's arrows stop at (%1, %2)").arg(grid->row()).arg(grid->col());
    return {};
}

// Enter in the editor standing on the cell, then "Stop"; what the cell held after Enter.
inline QString enterAndStop(TestForm &form, const TestForm::EntryButtons &b, int row, int col)
{
    QTest::keyClick(b.editor->editor(), Qt::Key_Return);
    settleTyping();
    closeOtherWindows(&form);
    const QString holds = b.editor->grid()->textMatrix(row, col);
    handClickShown(b.stop);
    settleTyping();
    closeOtherWindows(&form);
    return holds;
}

// "Input Data", the arrows to the cell, the value typed and Enter, then "Stop"; what went wrong, if anything.
inline QString typeIntoCell(TestForm &form, const TestForm::EntryButtons &b, int row, int col, const QString &value)
{
    if (const QString fault = reachCell(form, b, row, col); !fault.isEmpty())
        return fault;
    QTest::keyClicks(b.editor->editor(), value);
    const QString holds = enterAndStop(form, b, row, col);
    if (holds != value)
        return QStringLiteral("reached with the arrows, the cell holds \"%1\" after \"%2\" was typed and Enter")
            .arg(holds, value);
    return {};
}

// "Input Data", the arrows to the cell, its text deleted, Enter and "Stop"; what went wrong, if anything.
inline QString clearCell(TestForm &form, const TestForm::EntryButtons &b, int row, int col)
{
    if (const QString fault = reachCell(form, b, row, col); !fault.isEmpty())
        return fault;
    QTest::keyClick(b.editor->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(b.editor->editor(), Qt::Key_Backspace);
    const QString holds = enterAndStop(form, b, row, col);
    return holds.trimmed().isEmpty() ? QString() : QStringLiteral("the cell holds \"%1\" after it was cleared").arg(holds);
}

// A click into the box, all its text selected and typed over, Tab away; what went wrong, if anything. Text beyond
// Latin goes in as an input method puts it, the key simulator knowing only Latin keys.
inline QString typeIntoBox(QLineEdit *box, const QString &value)
{
    if (!box)
        return QStringLiteral("no such box");
    handClickShown(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    bool latin = true;
    for (QChar c : value)
        latin = latin && c.unicode() < 128;
    if (latin) {
        QTest::keyClicks(box, value);
    } else {
        box->insert(value);
    }
    QTest::keyClick(box, Qt::Key_Tab);
    settleTyping();
    if (box->text() != value)
        return QStringLiteral("the box holds \"%1\" after \"%2\" was typed and Tab").arg(box->text(), value);
    return {};
}

// A button the form shows on its page (a button the program keeps hidden is no way of the user's).
inline QPushButton *buttonCaptioned(TestForm &form, const std::function<bool(const QString &)> &fits)
{
    for (QPushButton *b : form.findChildren<QPushButton *>()) {
        bool shown = true;
        for (QWidget *w = b; w && !qobject_cast<QStackedWidget *>(w->parentWidget()); w = w->parentWidget())
            shown = shown && !w->isHidden();
        if (shown && fits(b->text().remove(u'&')))
            return b;
    }
    return nullptr;
}

inline QPushButton *previewButton(TestForm &form)
{
    return buttonCaptioned(form, [](const QString &t) { return t == QLatin1String("Print Preview"); });
}

// The form's own print button ("Print Report", "Print Data"), where it has one.
inline QPushButton *printButton(TestForm &form)
{
    return buttonCaptioned(form, [](const QString &t) {
        return t.startsWith(QLatin1String("Print")) && t != QLatin1String("Print Preview");
    });
}

// The open preview window's "Print".
inline QToolButton *previewPrint()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<PreviewWindow *>(w) && w->isVisible())
            for (QToolButton *b : w->findChildren<QToolButton *>())
                if (b->text() == QLatin1String("Print"))
                    return b;
    return nullptr;
}

} // namespace gv
