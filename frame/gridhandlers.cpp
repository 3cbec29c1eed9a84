/*
 * Keeps a floating cell editor in step with a readings grid: entering and leaving a cell set its
 * text, a press inside a band places it over the current cell, and a loss of the focus moves the
 * current cell on. The press and focus rules meet in GridEntryFlags: a press sets MouseEntry, and
 * the focus rule then clears it instead of advancing, so a clicked cell stays current. Both
 * bindings hold the flags by reference, so the flags must outlive them.
 */
#include "frame/gridhandlers.h"

#include "frame/celleditor.h"
#include "platform/grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace gv {

void CopyCellToEditor(const ReadingsGrid &grid, QLineEdit &editor) { editor.setText(grid.text()); }

void BlankEditorOnLeave(QLineEdit &editor) { editor.setText(QStringLiteral(" ")); }

void bindCellHandlers(ReadingsGrid *grid, QLineEdit *editor)
{
    QObject::connect(grid, &ReadingsGrid::enterCell, editor, [grid, editor] { CopyCellToEditor(*grid, *editor); });
    QObject::connect(grid, &ReadingsGrid::leaveCell, editor, [editor] { BlankEditorOnLeave(*editor); });
}

long long bandEdge(const ReadingsGrid &grid, const GridBandLimit &limit)
{
    const bool across = limit.axis == GridAxis::X;
    // Returns long long so that the products and sums below are worked out wide and do not
    // overflow int.
    auto size = [&](int line) -> long long { return across ? grid.colWidth(line) : grid.rowHeight(line); };
    long long edge = 0;
    switch (limit.measure) {
    case GridBandLimit::Measure::CurrentCell:
        // With 6 cells, an offset of 1050 and a current column 548 wide, the edge is 6 x 548 +
        // 1050 = 4338; it moves when a column of another width becomes current.
        edge = limit.cells * size(across ? grid.col() : grid.row());
        break;
    case GridBandLimit::Measure::Line:
        edge = limit.cells * size(limit.line);
        break;
    case GridBandLimit::Measure::LineEnd:
        for (int line = 0; line <= limit.line; ++line)
            edge += size(line);
        break;
    }
    return edge + limit.offset;
}

bool insideBand(const ReadingsGrid &grid, const GridMouseBand &band, double xTwips, double yTwips)
{
    for (const GridBandLimit &limit : band) {
        const double at = limit.axis == GridAxis::X ? xTwips : yTwips;
        const double edge = double(bandEdge(grid, limit));
        // Written as negated strict comparisons, so a press exactly on the edge fails in both
        // directions.
        if (limit.beyond ? !(at > edge) : !(at < edge))
            return false;
    }
    return true;
}

bool GridCellMouseDown(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, double yTwips,
                       const GridMouseBand &band)
{
    // Set before the band is tested: a press outside the band is still a mouse entry, and the
    // lost-focus rule must not move the cell away from it.
    flags.MouseEntry = true;
    ReadingsGrid &grid = *editor.grid();
    if (!insideBand(grid, band, xTwips, yTwips))
        return false;
    editor.editor()->setText(grid.text());
    editor.PlaceCellEditor();
    // The answer is also false inside the band when entry is stopped or the box is still hidden
    // after the placing.
    return !flags.EditStopped && !editor.editor()->isHidden();
}

void bindGridMouseDown(GridCellEditor *editor, GridEntryFlags &flags, const GridMouseBand &band)
{
    QObject::connect(editor->grid(), &ReadingsGrid::mouseDown, editor,
                     [editor, &flags, band](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                         GridCellMouseDown(*editor, flags, x, y, band);
                     });
}

void GridEditorLostFocus(GridCellEditor &editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                         int startCol)
{
    if (flags.EditStopped)
        return;
    // One press holds back one advance; the mark is used up here, so the next loss of the focus by
    // a key moves on again.
    if (flags.MouseEntry) {
        flags.MouseEntry = false;
        return;
    }
    ReadingsGrid &grid = *editor.grid();
    // With 13 columns and last input row 3, column 12 of row 2 leads to startCol of row 3, and
    // column 12 of row 3 leads back to the start cell.
    if (grid.col() < grid.cols() - 1) {
        grid.setCol(grid.col() + 1);
    } else if (grid.row() < lastInputRow) {
        grid.setRow(grid.row() + 1);
        grid.setCol(startCol);
    } else {
        grid.setCol(startCol);
        grid.setRow(startRow);
    }
    // Copied here as well, so the text is right even where bindCellHandlers was not used.
    editor.editor()->setText(grid.text());
    editor.PlaceCellEditor();
}

namespace {

// Watches an editor box for the loss of the focus to another control of its window by the user.
class LostFocusWatch : public QObject {
public:
    LostFocusWatch(GridCellEditor *editor, GridEntryFlags &flags, int lastInputRow, int startRow, int startCol)
        : QObject(editor), m_editor(editor), m_flags(flags), m_lastInputRow(lastInputRow), m_startRow(startRow),
          m_startCol(startCol)
    {
        editor->editor()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut && byUser(static_cast<QFocusEvent *>(event)->reason())) {
            QWidget *box = m_editor->editor();
            // Qt has already moved the focus when it sends FocusOut, so this is the control that
            // received it, or null when the focus left the application.
            QWidget *to = QApplication::focusWidget();
            if (to && to != box && to->window() == box->window())
                later(to);
        }
        // The loss is watched, not consumed: the box still handles its own FocusOut.
        return QObject::eventFilter(watched, event);
    }

private:
    static bool byUser(Qt::FocusReason reason)
    {
        return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
               reason == Qt::ShortcutFocusReason;
    }

    // Qt moves the focus before it delivers the press that caused it: the rule waits until the press is done.
    // It advances only while the focus is still where the loss put it, or back in the box by that press; a
    // handler that has since given it elsewhere (another editor, a message box) keeps it.
    void later(QWidget *to)
    {
        // Queued on this object, so the call is dropped if the watch is deleted first; the
        // QPointer turns null if the receiving control is deleted meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, target = QPointer<QWidget>(to)] {
                QWidget *now = QApplication::focusWidget();
                // A set MouseEntry lets the rule run wherever the focus is now, because the mark
                // has to be cleared; left standing, it would swallow the next real advance.
                if (m_flags.MouseEntry || (target && now == target) || now == m_editor->editor())
                    GridEditorLostFocus(*m_editor, m_flags, m_lastInputRow, m_startRow, m_startCol);
            },
            Qt::QueuedConnection);
    }

    GridCellEditor *m_editor;
    GridEntryFlags &m_flags;
    int m_lastInputRow, m_startRow, m_startCol;
};

} // namespace

void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                             int startCol)
{
    new LostFocusWatch(editor, flags, lastInputRow, startRow, startCol);
}

} // namespace gv
