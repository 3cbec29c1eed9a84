#pragma once
// The enter-cell, leave-cell, mouse-down and lost-focus handlers of a readings grid with its floating cell
// editor, bound by every program whose readings grid takes its editor's text from the cell being entered.
#include <QList>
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

// X runs across the columns (cell widths), Y down the rows (cell heights).
enum class GridAxis { X, Y };

// One limit of the band in which a press brings the editor: the press's X or Y, in twips from the grid's left
// or top edge, must lie before the edge (or beyond it, `beyond`), comparisons strict.
struct GridBandLimit {
    enum class Measure {
        CurrentCell, // edge = cells x the current cell's width (X) or height (Y) + offset
        Line,        // edge = cells x the width of column `line` (X) or the height of row `line` (Y) + offset
        LineEnd,     // edge = the right edge of column `line` (X) or the bottom of row `line` (Y) + offset
    };
    GridAxis axis = GridAxis::Y;
    int cells = 0;
    int offset = 0;
    Measure measure = Measure::CurrentCell;
    int line = 0;
    bool beyond = false;
};
// The band: every limit must hold; a band without limits takes every press on the grid.
using GridMouseBand = QList<GridBandLimit>;

// The edge of one limit in twips, measured on the grid as it stands.
long long bandEdge(const ReadingsGrid &grid, const GridBandLimit &limit);
// True when a press at (x, y) twips lies inside the band.
bool insideBand(const ReadingsGrid &grid, const GridMouseBand &band, double xTwips, double yTwips);

// Mouse-down on a grid whose pressed cell is already current: marks a mouse entry; inside the band the editor
// takes the current cell's text and is placed over it (a hidden or stopped editor stays where it is).
// True when the press lay inside the band.
bool GridCellMouseDown(GridCellEditor &editor, GridEntryFlags &flags, double xTwips, double yTwips,
                       const GridMouseBand &band);
// Binds GridCellMouseDown to every press on the editor's grid.
void bindGridMouseDown(GridCellEditor *editor, GridEntryFlags &flags, const GridMouseBand &band);

// Lost focus of an editor: nothing once entry is stopped; right after a mouse entry it only clears the mark;
// else the current cell advances one column, at the last column to `startCol` of the next row, and after the
// last input row back to the start cell; the editor takes the cell's text and is placed over it.
void GridEditorLostFocus(GridCellEditor &editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                         int startCol);
// Binds GridEditorLostFocus to the editor's loss of the focus to another control of its window, by a click or
// a key. Window switches, message boxes and popups do not count. The rule runs once the event that moved the
// focus is done, so a press on a grid has marked its mouse entry by then.
void bindGridEditorLostFocus(GridCellEditor *editor, GridEntryFlags &flags, int lastInputRow, int startRow,
                             int startCol);

} // namespace gv
