#pragma once
// The readings grid: a grid of text cells with fixed rows and columns, merging of equal cells, cell colours
// and the cell rectangle that a floating editor is moved over. Sizes and places are in twips (15 per pixel).
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QString>
#include <vector>

namespace gv {

// Alignment codes of a cell: 0 left-top to 8 right-bottom; 9 general (text left, numbers right; centred).
enum class GridAlign {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9,
};

// Which equal neighbours are drawn as one cell (only in rows and columns marked for merging).
enum class GridMerge {
    Never = 0,           // no merging
    Free = 1,            // equal neighbours always merge
    RestrictRows = 2,    // across a row only where the cells above are merged too
    RestrictColumns = 3, // down a column only where the cells to the left are merged too
    RestrictBoth = 4,    // both restrictions
    FixedOnly = 5,       // as Free, for fixed cells only
};

enum class GridScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A block of cells, first and last row and column included.
struct GridRange {
    int row = 0;
    int col = 0;
    int lastRow = 0;
    int lastCol = 0;
    bool operator==(const GridRange &) const = default;
};

// The lines a cell shows of `text` in a space of width x height pixels. Line breaks always break; word wrap
// also breaks a long line between words, never inside one. A line still wider than the space, and the last
// line that fits down when more follow, end in an ellipsis: a cell always shows the beginning of its text.
QStringList cellLines(const QString &text, const QFont &font, int width, int height, bool wordWrap);

// The smallest size a cell's text steps down to.
inline constexpr double kSmallestCellPointSize = 7;

class ReadingsGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    // A new grid has 2 rows and 2 columns, one fixed row and one fixed column, and the cell (1, 1) current.
    explicit ReadingsGrid(QWidget *parent = nullptr);
    ~ReadingsGrid() override;

    // Row count; existing rows keep their texts and colours, new rows are blank, rows beyond n are dropped.
    int rows() const { return int(m_rowInfo.size()); }
    void setRows(int n);
    // Column count; works like setRows for columns.
    int cols() const { return int(m_colInfo.size()); }
    void setCols(int n);
    // Rows (from the top) and columns (from the left) that stay put when the grid scrolls.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // Text of any cell, fixed cells included; an out-of-range cell reads empty and is not written.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Text of the current cell.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    // Empties every cell and drops every cell's own colours and alignment; counts and sizes stay.
    void clear();

    // The current cell; moving it raises leaveCell() for the old cell, then enterCell() for the new one.
    int row() const { return m_row; }
    void setRow(int row) { setCurrentCell(row, m_col); }
    int col() const { return m_col; }
    void setCol(int col) { setCurrentCell(m_row, col); }
    void setCurrentCell(int row, int col);

    // First scrollable row and column shown; set values are limited so that the grid stays filled.
    int topRow() const { return m_topRow; }
    void setTopRow(int row);
    int leftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // Scrolls the least needed to show the cell whole (as far as it fits).
    void ensureVisible(int row, int col);
    // Asks for scroll bars; a grid whose cells do not fit shows the bar of that direction in any case.
    void setScrollBars(GridScrollBars bars);

    // Column width and row height in twips as set (-1 restores the default; 0 hides the column or row).
    // Rows are 240 twips high by default, whatever the font.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Rectangle of the current cell in twips, relative to the client area; reading it scrolls the cell
    // into view first, so a floating editor can be placed there.
    int cellLeft();
    int cellTop();
    int cellWidth();
    int cellHeight();
    // Rectangle of a cell in pixels, in the grid widget's own coordinates, at the present scroll position.
    QRect cellGeometry(int row, int col) const;
    // True when some of the cell is in view: not scrolled away, nor under the fixed rows or columns.
    bool cellShown(int row, int col) const;
    // The cell under a point of the client area (pixels); false when the point is on no cell.
    bool cellAt(const QPoint &viewportPos, int *row, int *col) const;

    // Alignment of a column's scrollable cells, of its fixed cells, and of one cell (overrides the column).
    GridAlign colAlignment(int col) const;
    void setColAlignment(int col, GridAlign align);
    GridAlign colAlignmentFixed(int col) const;
    void setColAlignmentFixed(int col, GridAlign align);
    GridAlign cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, GridAlign align);
    // Line breaks in a text always break it; word wrap also breaks long lines at the cell's width.
    bool wordWrap() const { return m_wordWrap; }
    // The font a cell's text is drawn in: the grid's, or for a cell outside the fixed rows and columns whose text
    // would not show whole, the largest smaller one (in quarter points, not below 7 point) that shows it whole;
    // where none does, the smallest of them (the cell shows as much of its beginning as it holds).
    QFont cellFont(int row, int col) const;
    void setWordWrap(bool on);

    // Column captions, alignments and widths at once: "<Key|^Name|>Sum;|row 1|row 2" ("|" between columns,
    // "<" "^" ">" left, centre, right; after ";" the texts of column 0, from the corner cell down).
    void setFormatString(const QString &format);

    // Merging of equal neighbouring cells for drawing; the texts stay per cell.
    void setMergeCells(GridMerge mode);
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool on);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // The block drawn as one cell together with (row, col); a single cell when it merges with nothing.
    GridRange mergedRange(int row, int col) const;

    // Colours of one cell as shown (its own, else the grid's); an invalid colour drops the cell's own.
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    // Grid colours: scrollable cells, fixed cells, the area beyond the last cell, and the grid lines.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    void setForeColor(const QColor &color);
    QColor backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor &color);
    void setForeColorFixed(const QColor &color);
    QColor backColorBkg() const { return m_backColorBkg; }
    QColor gridColor() const { return m_gridColor; }

    // Off holds every repaint during a bulk fill; on repaints once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // The last out-of-range access ("setTextMatrix(5, 0): no such cell"); empty when none happened.
    QString lastError() const { return m_lastError; }

signals:
    // The current cell is about to change; row() and col() still name the cell being left.
    void leaveCell();
    // The current cell has changed; row() and col() name the new cell.
    void enterCell();
    // A mouse button went down; the pressed cell is already current. Place in twips from the client area.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double xTwips, double yTwips);
    // The left button was released over the grid after a press on it.
    void clicked();
    // topRow() or leftCol() changed.
    void scrolled();
    // The text of cell (row, col) was set to another text.
    void cellTextChanged(int row, int col);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double-click comes as the double-click alone: it acts as a press, so the cell and the
    // editor end where a single click leaves them and the keys after it go there.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Cell {
        QString text;
        QColor back;
        QColor fore;
        int align = -1;
    };
    struct ColInfo {
        int width = -1;
        GridAlign align = GridAlign::General;
        GridAlign alignFixed = GridAlign::General;
        bool merge = false;
    };
    struct RowInfo {
        int height = -1;
        bool merge = false;
    };

    bool checkCell(int row, int col, const char *what) const;
    bool checkRow(int row, const char *what) const;
    bool checkCol(int col, const char *what) const;
    int colPixels(int col) const;
    int rowPixels(int row) const;
    int edgeSlack() const;
    bool fitsWithoutBars() const;
    int colX(int col) const;
    int rowY(int row) const;
    int maxTopRow() const;
    int maxLeftCol() const;
    QSize viewSize() const;
    void syncScrollBars();
    void scrollBarsLater();
    void settleScrollBars();
    void relayout();
    void repaintLater();
    void computeMerges() const;
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    void moveByKey(int row, int col);
    void paintRange(QPainter &p, const QFontMetrics &fm, const GridRange &range) const;
    // The font that shows `text` whole in a space of width x height pixels (see cellFont).
    QFont wholeTextFont(const QString &text, const GridRange &range, int width, int height) const;
    Qt::Alignment qtAlignment(int row, int col, const QString &text) const;

    std::vector<std::vector<Cell>> m_cells;
    std::vector<ColInfo> m_colInfo;
    std::vector<RowInfo> m_rowInfo;
    std::vector<int> m_colPos; // pixel start of every column, without scrolling; one entry past the last
    std::vector<int> m_rowPos;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    bool m_pressed = false;
    bool m_wordWrap = false;
    bool m_redraw = true;
    bool m_syncingScroll = false;
    bool m_scrollBarsPending = false; // the scroll bars wait for the grid to be shown or redrawn
    GridScrollBars m_scrollBars = GridScrollBars::Both;
    GridMerge m_merge = GridMerge::Never;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_backColorFixed;
    QColor m_foreColorFixed;
    QColor m_backColorBkg;
    QColor m_gridColor;
    QColor m_gridColorFixed;
    mutable QString m_lastError;
    mutable bool m_mergeDirty = true;
    mutable std::vector<int> m_mergeId; // per cell (row-major): index into m_mergeRanges
    mutable std::vector<GridRange> m_mergeRanges;
};

} // namespace gv
