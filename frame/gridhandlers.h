#pragma once
// The enter-cell, leave-cell and mouse-down handlers of a readings grid with its floating cell editor,
// bound by every program whose readings grid takes its editor's text from the cell being entered.
#include <QObject>

class QLineEdit;

namespace gv {

class GridCellEditor;
class ReadingsGrid;
struct GridEntryFlags;

// Enter-cell: the editor box takes the text of the grid's current cell.
void CopyCellToEditor(const ReadingsGrid &grid, QLineEdit &editor);
// Leave-cell: the editor box's text becomes one blank.
void BlankEditorOnLeave(QLineEdit &editor);
// Binds both handlers to the grid's enter-cell and leave-cell events (until either object goes).
void bindCellHandlers(ReadingsGrid *grid, QLineEdit *editor);

// Where a mouse pick brings the editor: left of the current cell's width times `cellWidths` plus `offset`
// twips (the right edge of the input columns when the current cell is a reading column).
struct MousePickLimit {
    int cellWidths = 6;
    int offset = 1050;
};

// Mouse-down at x twips: marks a mouse entry; left of the limit the editor takes the current cell's text and
// is placed over it, but only while entry is running (a hidden editor stays hidden). True when placed.
bool PickCellWithMouse(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, MousePickLimit limit);
// Binds PickCellWithMouse to the grid's mouse-down event.
void bindMousePick(GridCellEditor *editor, GridEntryFlags &flags, MousePickLimit limit);

} // namespace gv
