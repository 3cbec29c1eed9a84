#pragma once
// The floating cell editor of a readings grid: one single-line box moved over the grid's current cell.
// "Input Data" starts entry, Enter stores the typed text, "Stop" ends it. The arrows, Tab and Shift+Tab store as Enter
// does and go to the next input cell that way, and a click elsewhere in the window stores as they do; Esc is the one
// key that drops typing: it gives the cell's stored text back, and on a box holding it ends entry. Every arrival (a
// press on the editor, a double-click, the focus coming back) selects the whole text, and the editor moves with its
// cell when the grid scrolls.
#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace gv {

class ReadingsGrid;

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

// The editing state of one form, shared by all its grids.
struct GridEntryFlags {
    bool EditActive = false;  // entry is running on a grid of the form
    bool EditStopped = false; // entry was stopped: the editors no longer move or take the focus
    bool MouseEntry = false;  // the next loss of focus comes from a mouse pick
};

// Where Left and Right go from a current cell that is not an input column (a mouse pick can put it there).
enum class OffInputMove {
    NearestInput, // to the nearest input column on that side (Right past the last one goes on to the next row)
    OneColumn,    // one column (Left not from column 0, Right only when an input column lies further right)
    None,         // nowhere
};

// Which cells of a grid take input and how the keys walk them.
struct GridInputBlock {
    int firstRow = 0; // Up stops here
    int lastRow = -1; // Down stops here; -1 means the grid's last row
    // The rows that take input, top to bottom; Up, Down and Right's wrap jump over the rest. Empty: every row
    // from firstRow to lastRow.
    QList<int> inputRows;
    QList<int> inputColumns; // the columns that take input, left to right; the arrows jump over the rest
    // Whether cell (row, col) of an input column and row takes input as the row stands (e.g. an area typed only for
    // a size not in the list); none: every such cell. The keys jump over the rest and a press there types nothing.
    std::function<bool(int row, int col)> takesInput;
    int wrapColumn = -1;      // Right at the last input column goes to this column of the next row; -1: the first
    bool appendAtEnd = false; // Right at the end of the last row appends a row
    // Right at the end of the last row (when it appends none) goes to this cell; -1: stays where it is.
    int endRightRow = -1, endRightCol = -1;
    // Enter on a lone "/" stores this column of the row above in the current cell (kCurrentColumn: the current
    // cell's own column); on the block's first row there is none: the cell keeps its text and nothing is stored.
    // -1: "/" is stored as typed.
    static constexpr int kCurrentColumn = -2;
    int repeatColumn = -1;
    bool leftAtFirstReloads = true; // Left at the first input column reloads the cell's text (else keeps the editor)
    bool upAtFirstReloads = false;  // Up with no input row above reloads the cell's text (else keeps the editor)
    bool downAtLastReloads = false; // Down with no input row below reloads the cell's text (else keeps the editor)
    OffInputMove offInputMove = OffInputMove::NearestInput;
    bool rightStaysBelowLastRow = false; // Right from a row below lastRow keeps the cell and reloads its text
    QList<int> markedColumns;            // cells of an appended row that get the computed-cell colour
    QColor markColor;
    // Characters cell (row, col) takes: the width of the column that stores it; none or 0: no limit.
    std::function<int(int row, int col)> cellWidth;
    // The caption that names cell (row, col) in a refusal note; none: the row's caption in the fixed column, else
    // the column's caption in the fixed rows, else the grid's frame.
    std::function<QString(int row, int col)> cellCaption;
    // Rows the grid may hold, fixed rows included: Right at the end appends none past it and says so. -1: any.
    int maxRows = -1;
    // Run on Right before the move, with the current cell (a computed cell filled from the row, e.g. an area).
    std::function<void(int row, int col)> beforeRight;
    int startRow = 0, startCol = 0; // made current by "Input Data"
    int parkRow = 0, parkCol = 0;   // made current by "Stop"
};

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    // The editor box is created over the grid, hidden, and named editorName.
    GridCellEditor(ReadingsGrid *grid, GridEntryFlags &flags, const GridInputBlock &block, const QString &editorName);

    QLineEdit *editor() const { return m_editor; }
    ReadingsGrid *grid() const { return m_grid; }

    // Moves the editor over the current cell, to the front, with the focus (nothing once entry is stopped, and
    // nothing for an editor that entry has not shown: it stays hidden). Without `takeFocus` the focus stays where it
    // is.
    void PlaceCellEditor(bool takeFocus = true);
    // "Input Data": starts entry at the start cell with the cell's text in the editor.
    void BeginGridEntry();
    // "Stop": hides the editor, drops unconfirmed typing and parks the grid.
    void EndGridEntry();
    // The editor's key handler; returns true when the key was used. Ctrl+Home and Ctrl+End come as these codes.
    static constexpr int kCtrlHome = int(Qt::Key_Home) | int(Qt::ControlModifier);
    static constexpr int kCtrlEnd = int(Qt::Key_End) | int(Qt::ControlModifier);
    bool GridEditorKeyDown(int key);

    // The editor takes the current cell's text, all of it selected so typing replaces it.
    void loadCurrentCell();
    // An editor shown with nothing typed takes its cell's text again (the form wrote a worked-out value into it).
    void refreshText();
    // True while the editor is shown with text the user typed and has not stored with Enter.
    bool hasPendingText() const;
    // Stores that text in the editor's cell as Enter would (nothing when there is none).
    void storePendingText();
    // The cell the editor stands over (the current cell when it was last placed).
    int editorRow() const { return m_editorRow; }
    int editorCol() const { return m_editorCol; }
    // True for a cell of the input block.
    bool isInputCell(int row, int col) const;
    // True for a cell that takes a date or nothing: one its grid heads "Date".
    bool isDateCell(int row, int col) const;
    // The caption that names cell (row, col) to the user.
    QString cellCaption(int row, int col) const;
    // The band of the grid in which a press brings the editor (the grid's mouse-down rule); without one a press
    // brings it to any input cell.
    void setMouseBand(const GridMouseBand &band);
    // A press on the grid at (x, y) twips, its pressed cell already current: see bindGridMouseDown.
    bool gridPressed(double xTwips, double yTwips);
    // A "Stop" button of the editor: a click on it drops the typing rather than storing it as a click elsewhere does.
    void addStopButton(QWidget *stop);
    // Does what Enter on the editor does (stores its text, tells the form), as a choice made by the mouse.
    void pressEnter();

signals:
    // A row was appended at the end of the grid.
    void rowAppended(int row);
    // Enter stored the editor's text in cell (row, col); `typed` is the text as typed, blanks kept, whatever the
    // cell took (a program writing the same value elsewhere, e.g. into a header grid, trims it as it needs).
    void entered(int row, int col, const QString &typed);
    // An arrow or Enter was handled; (fromRow, fromCol) was the current cell when the key arrived. Tab reports as
    // Right, Shift+Tab as Left, Page Up and Ctrl+Home as Up, Page Down and Ctrl+End as Down.
    void keyDone(int key, int fromRow, int fromCol);
    // Esc on an editor holding the cell's stored text: entry is to end as "Stop" ends it.
    void escapedAtStored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void applyCellWidth();
    // Tab (forward) or Shift+Tab: stores the text as Enter does, then goes to the next or previous input cell.
    // Tab at the end of the last row goes where Right goes (a row appended where Right appends one); where neither
    // moves, a note says so, since the value just stored would be replaced by the next one typed.
    void tabKey(bool back);
    // Shift+Tab's move after the store: the previous input cell, at the first column the last of the row above.
    void backTab();
    // A key pressed on the grid or let through to it by the editor; true when it is used up here.
    bool gridKey(const QKeyEvent &press);
    // Page Up, Page Down, Ctrl+Home or Ctrl+End: stores the text as Tab does, then the editor goes with the grid
    // a page up or down in its column, or to the first or last input cell, onto an input cell only.
    void pageKey(int key);
    // The input columns of `row`, left to right.
    QList<int> inputColumnsOf(int row) const;
    // The input column of `row` nearest to `col` (`col` itself when it takes input; the left one on a tie); -1: none.
    int nearestInputColumn(int row, int col) const;
    // The first or last row of the block that has an input cell.
    int firstInputRow() const;
    int lastInputRow() const;
    // The rows one page of the grid shows below its fixed rows.
    int pageRows() const;
    // Keeps the editor over its cell while the grid scrolls; out of view while the cell is.
    void followScroll();
    // Puts the editor over `cell` (viewport pixels; empty: out of view), spanning the text as spanText says.
    void coverCell(const QRect &cell);
    // A text too wide for its cell even at the smallest box font widens the editor over the cells to its right (to
    // its left at the viewport's edge), so the value being typed shows whole, its first digit too.
    void spanText();
    // An arrow, Enter, Tab, Shift+Tab or Esc as the editor takes it; true when the key was used.
    bool handleKey(int key);
    // While the editor holds the focus, a press on the grid's scroll bars leaves it there.
    void standInForScrollBars(bool on);
    // Stores the editor's text in the current cell as Enter does; false when a "/" repeat or a date cell refused it.
    bool storeText();
    int lastRow() const;
    // The input row above / below `row`, or -1 when there is none.
    int inputRowAbove(int row) const;
    int inputRowBelow(int row) const;
    ReadingsGrid *m_grid;
    GridEntryFlags &m_flags;
    GridInputBlock m_block;
    QLineEdit *m_editor;
    int m_editorRow = -1, m_editorCol = -1;
    QRect m_cell;                        // the editor's cell in viewport pixels; empty while out of view
    std::optional<GridMouseBand> m_band; // none: no mouse-down rule bound
    QList<QWidget *> m_stopButtons;
    bool m_tabRight = false; // the Right that Tab sends is on its way through the editor's filters
};

// When a "Stop" button ends entry: on its click, or as soon as it takes the focus from a click or a key (a
// window coming back to the front with the focus on it does not count).
enum class StopOn { Click, Focus };
// Runs the editor's EndGridEntry from the button as `when` says.
void bindStopButton(QPushButton *stop, GridCellEditor *editor, StopOn when);

} // namespace gv
