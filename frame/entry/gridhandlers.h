#pragma once
// The enter-cell, leave-cell, mouse-down and lost-focus handlers of a readings grid with its floating cell
// editor, bound by every program whose readings grid takes its editor's text from the cell being entered.
#include "frame/entry/celleditor.h"

#include <QList>
#include <QObject>

class QLineEdit;

namespace gv {

// Enter-cell: the editor box takes the text of the grid's current cell.
void CopyCellToEditor(const ReadingsGrid &grid, QLineEdit &editor);
// Leave-cell: the editor box's text becomes one blank.
void BlankEditorOnLeave(QLineEdit &editor);
// Binds both handlers to the grid's enter-cell and leave-cell events (until either object goes).
void bindCellHandlers(ReadingsGrid *grid, QLineEdit *editor);

// Mouse-down on a grid whose pressed cell is already current: marks a mouse entry; inside the band, on an input
// cell, the editor takes the current cell's text (selected) and is placed over it (a hidden or stopped editor
// stays where it is). Elsewhere, while entry runs, the current cell goes back under the editor, which shows its
// text again. True when the editor was placed over the pressed cell.
bool GridCellMouseDown(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, double yTwips,
                       const GridMouseBand &band);
// Binds GridCellMouseDown to every press on the editor's grid (the editor handles the presses; the band is its).
void bindGridMouseDown(GridCellEditor *editor, GridEntryFlags &flags, const GridMouseBand &band);

// Lost focus of an editor: nothing once entry is stopped; right after a mouse entry it only clears the mark;
// else the current cell advances one column, at the last column to `startCol` of the next row, and after the
// last input row back to the start cell; the editor takes the cell's text and is placed over it (taking the focus
// back unless `takeFocus` is false).
void GridEditorLostFocus(GridCellEditor &editor, GridEntryFlags &flags, int lastInputRow, int startRow, int startCol,
                         bool takeFocus = true);
// Binds GridEditorLostFocus to the editor's loss of the focus to another control of its window, by a click or
// a key. Window switches, message boxes and popups do not count. The rule runs once the event that moved the
// focus is done, so a press on a grid has marked its mouse entry by then.
// A button pressed with the mouse takes its click first; the rule runs once the button is released.
// Typing the loss stored stays where it stands: the editor does not advance from it (it takes the focus back where the
// rule has it do so). A control the user pressed keeps the focus it took without a round trip through the editor, so
// the press's own place in it holds (the year of a date box).
void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                             int startCol);
// The lost-focus rule with its choices.
struct LostFocusRule {
    int lastInputRow = 0;
    int startRow = 0, startCol = 0;
    // After a loss by a click, the clicked control keeps the focus (else the editor takes it; by Tab the
    // editor always keeps it).
    bool focusStaysOnTarget = false;
    // The rule also runs when the press put the focus back into the box.
    bool backInBoxCounts = true;
};
void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, const LostFocusRule &rule);

} // namespace gv
