#include "frame/entry/gridhandlers.h"

#include "frame/entry/celleditor.h"
#include "platform/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <utility>

namespace gv {

void CopyCellToEditor(const ReadingsGrid &grid, QLineEdit &editor)
{
    editor.setText(grid.text());
}

void BlankEditorOnLeave(QLineEdit &editor)
{
    editor.setText(QStringLiteral(" "));
}

void bindCellHandlers(ReadingsGrid *grid, QLineEdit *editor)
{
    QObject::connect(grid, &ReadingsGrid::enterCell, editor, [grid, editor] { CopyCellToEditor(*grid, *editor); });
    QObject::connect(grid, &ReadingsGrid::leaveCell, editor, [editor] { BlankEditorOnLeave(*editor); });
}

bool GridCellMouseDown(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, double yTwips,
                       const GridMouseBand &band)
{
    flags.MouseEntry = true;
    editor.setMouseBand(band);
    return editor.gridPressed(xTwips, yTwips);
}

void bindGridMouseDown(GridCellEditor *editor, GridEntryFlags &flags, const GridMouseBand &band)
{
    // The editor handles every press on its grid; the band makes the press a mouse entry.
    Q_UNUSED(flags);
    editor->setMouseBand(band);
}

void GridEditorLostFocus(GridCellEditor &editor, GridEntryFlags &flags, int lastInputRow, int startRow, int startCol,
                         bool takeFocus)
{
    if (flags.EditStopped)
        return;
    if (flags.MouseEntry) {
        flags.MouseEntry = false;
        return;
    }
    ReadingsGrid &grid = *editor.grid();
    if (grid.col() < grid.cols() - 1) {
        grid.setCol(grid.col() + 1);
    } else if (grid.row() < lastInputRow) {
        grid.setRow(grid.row() + 1);
        grid.setCol(startCol);
    } else {
        grid.setCol(startCol);
        grid.setRow(startRow);
    }
    editor.loadCurrentCell();
    editor.PlaceCellEditor(takeFocus);
}

namespace {

bool byUser(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Watches an editor box for the loss of the focus to another control of its window by the user.
class LostFocusWatch : public QObject {
public:
    LostFocusWatch(GridCellEditor *editor, GridEntryFlags &flags, const LostFocusRule &rule)
        : QObject(editor), m_editor(editor), m_flags(flags), m_rule(rule)
    {
        editor->editor()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_editor->editor() && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            QWidget *box = m_editor->editor();
            QWidget *to = QApplication::focusWidget();
            // Runs before the editor's own filter, which stores the typing this loss leaves.
            if (byUser(reason) && to && to != box && to->window() == box->window())
                later(to, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason,
                      m_editor->hasPendingText());
        } else if (watched == m_heldButton &&
                   (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Hide)) {
            // The button takes its click first; the editor steps on once the click is done.
            m_heldButton->removeEventFilter(this);
            QWidget *button = std::exchange(m_heldButton, nullptr);
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer<QWidget>(button), byKey = m_heldByKey, stored = m_heldStored] {
                    advance(target, byKey, stored);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt moves the focus before it delivers the press that caused it: the rule waits until the press is done.
    void later(QWidget *to, bool byKey, bool stored)
    {
        ++m_pending;
        QMetaObject::invokeMethod(
            this,
            [this, target = QPointer<QWidget>(to), byKey, stored] {
                // Presses that came together (a double-click read in one go) each took the focus from the box: the
                // mouse entry they made is settled by the last of their losses, not used up by the first.
                if (--m_pending > 0 && m_flags.MouseEntry)
                    return;
                // A button held down under the mouse would lose its click if the editor took the focus back now.
                auto *button = qobject_cast<QAbstractButton *>(target.data());
                if (button && button->isDown() && !m_flags.MouseEntry) {
                    if (m_heldButton)
                        m_heldButton->removeEventFilter(this);
                    m_heldButton = button;
                    m_heldByKey = byKey;
                    m_heldStored = stored;
                    button->installEventFilter(this);
                    return;
                }
                advance(target, byKey, stored);
            },
            Qt::QueuedConnection);
    }

    // Advances only while the focus is still where the loss put it, or back in the box by that press; a handler
    // that has since given it elsewhere (another editor, a message box) keeps it. `stored`: the loss stored typing.
    void advance(const QPointer<QWidget> &target, bool byKey, bool stored)
    {
        QWidget *box = m_editor->editor();
        QWidget *now = QApplication::focusWidget();
        if (!(m_flags.MouseEntry || (target && now == target) || (m_rule.backInBoxCounts && now == box)))
            return;
        const bool advancing = !m_flags.EditStopped && !m_flags.MouseEntry;
        const bool keepInEditor = byKey && box->isVisible();
        const bool toTarget = m_rule.focusStaysOnTarget && advancing && !keepInEditor && target &&
                              target->isVisible() && target->isEnabled();
        // The value just stored stays under the editor: the user pressed nothing in the grid.
        if (stored && advancing) {
            if (!toTarget && box->isVisible())
                m_editor->PlaceCellEditor();
            return;
        }
        // The pressed control keeps the focus it has: given back after a stop in the editor, a date box would
        // select its day again wherever the press landed.
        const bool leaveFocus = toTarget && now == target;
        GridEditorLostFocus(*m_editor, m_flags, m_rule.lastInputRow, m_rule.startRow, m_rule.startCol, !leaveFocus);
        if (toTarget && QApplication::focusWidget() != target) {
            target->setFocus(Qt::OtherFocusReason);
            // The box the user pressed into is arrived in: its whole text selected, so typing replaces it.
            if (auto *box = qobject_cast<QLineEdit *>(target.data()))
                box->selectAll();
        }
    }

    GridCellEditor *m_editor;
    GridEntryFlags &m_flags;
    LostFocusRule m_rule;
    QWidget *m_heldButton = nullptr;
    bool m_heldByKey = false;
    bool m_heldStored = false;
    int m_pending = 0; // losses of the focus whose rule waits for the press that caused them
};

} // namespace

void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                             int startCol)
{
    bindGridEditorLostFocus(editor, flags, LostFocusRule{lastInputRow, startRow, startCol});
}

void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, const LostFocusRule &rule)
{
    new LostFocusWatch(editor, flags, rule);
}

} // namespace gv
