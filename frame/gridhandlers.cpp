#include "frame/gridhandlers.h"

#include "frame/celleditor.h"
#include "platform/grid.h"

#include <QLineEdit>

namespace gv {

void CopyCellToEditor(const ReadingsGrid &grid, QLineEdit &editor) { editor.setText(grid.text()); }

void BlankEditorOnLeave(QLineEdit &editor) { editor.setText(QStringLiteral(" ")); }

void bindCellHandlers(ReadingsGrid *grid, QLineEdit *editor)
{
    QObject::connect(grid, &ReadingsGrid::enterCell, editor, [grid, editor] { CopyCellToEditor(*grid, *editor); });
    QObject::connect(grid, &ReadingsGrid::leaveCell, editor, [editor] { BlankEditorOnLeave(*editor); });
}

bool PickCellWithMouse(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, MousePickLimit limit)
{
    flags.MouseEntry = true;
    ReadingsGrid &grid = *editor.grid();
    const long long edge = (long long)grid.colWidth(grid.col()) * limit.cellWidths + limit.offset;
    if (xTwips >= double(edge))
        return false;
    editor.editor()->setText(grid.text());
    if (editor.editor()->isHidden() || flags.EditStopped)
        return false;
    editor.PlaceCellEditor();
    return true;
}

void bindMousePick(GridCellEditor *editor, GridEntryFlags &flags, MousePickLimit limit)
{
    QObject::connect(editor->grid(), &ReadingsGrid::mouseDown, editor,
                     [editor, &flags, limit](Qt::MouseButton, Qt::KeyboardModifiers, double x, double) {
                         PickCellWithMouse(*editor, flags, x, limit);
                     });
}

} // namespace gv
