/*
 * Draws and runs a scrolling table of text cells whose first rows and columns can stay fixed, with
 * sizes given in twips and drawn in pixels. Setters change per-cell, per-row and per-column
 * records. Changes of shape or size go through relayout(), which rebuilds the pixel edges, clamps
 * the scroll position and updates the scroll bars, while changes of looks just ask for a repaint.
 * Painting, hit testing and cell geometry all read those edges, so they agree on where a cell is.
 * Equal neighbouring cells can be drawn as one block, from a cache that is rebuilt when a dirty
 * flag is set. The scroll bars count rows and columns, not pixels.
 */
#include "platform/grid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace gv {

namespace {

// Used for a column whose stored width is negative, and as the column size behind the horizontal
// bar's page step. At 15 twips to a pixel it makes 64 pixels.
constexpr int DefaultColTwips = 960;
// Rows are 240 twips high unless set: the height the grids were laid out for, whatever font stands in.
constexpr int DefaultRowTwips = 240;
// Together with the one-pixel grid line this takes 2 * 3 + 1 = 7 pixels off a cell's width.
// setFormatString(), paintRange() and cellFont() each count on that sum, so they have to change
// together.
constexpr int TextPadX = 3; // pixels between a cell's edge and its text
constexpr int TextPadY = 1;

// Serves the scroll bars' page steps. Cell edges are not rounded here but from running sums in
// relayout(), so adding up results of this function can miss the real edges.
int toPixels(int twips)
{
    return qRound(twips / double(ReadingsGrid::TwipsPerPixel));
}

// Texts carry the suite's CR LF line breaks; drawing wants plain line feeds.
QString displayText(const QString &text)
{
    // The pair has to go first: replacing single carriage returns before it would turn each CR LF
    // into two line breaks and show an empty line between.
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

bool looksNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// `line` with an ellipsis at its end, shortened to fit `width`.
QString markCut(const QString &line, const QFontMetrics &fm, int width)
{
    // The mark is added even when the line itself fits, because it stands for lines dropped below
    // it. wholeTextFont() looks for this character at a line's end to tell that something was cut.
    const QString marked = line + QChar(0x2026);
    return fm.horizontalAdvance(marked) <= width ? marked : fm.elidedText(marked, Qt::ElideRight, width);
}

// Breaks a text into the lines that a cell of the given pixel size can show. It splits at line
// breaks, wraps at words if asked, shortens what is still too wide and then drops what does not
// fit down. `fm` must measure `font`, since the wrapping uses the one and the width tests use the
// other.
QStringList fitLines(const QString &text, const QFont &font, const QFontMetrics &fm, int width, int height,
                     bool wordWrap)
{
    // Carriage returns count as line breaks here too, because displayText() has not run yet at
    // this point.
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneLine && fm.horizontalAdvance(text) <= width) // the common case: a reading that fits
        return {text};
    QStringList lines;
    for (const QString &line : displayText(text).split(QLatin1Char('\n'))) {
        if (!wordWrap || fm.horizontalAdvance(line) <= width) {
            lines << line;
            continue;
        }
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // The width has to be set before the piece's start and length are read, because it
            // decides how much text the piece takes.
            piece.setLineWidth(width);
            // Trimming drops the blank left at the break, which would otherwise push a centred or
            // right-aligned line off its place.
            lines << line.mid(piece.textStart(), piece.textLength()).trimmed();
        }
        layout.endLayout();
    }
    // Word wrapping does not break inside a word, so a single long word can still be too wide, as
    // can any line when wrapping is off.
    for (QString &line : lines)
        if (fm.horizontalAdvance(line) > width)
            line = fm.elidedText(line, Qt::ElideRight, width);
    // Lines that do not fit down are dropped, the first one always stays. The block may lose a descent's
    // height at the top and at the bottom, where a line has little ink.
    int fit = 1;
    // Tests whether one more line fits below the `fit` lines already taken. With a line spacing
    // and height of 13 and a descent of 3, a second line needs 13 + 13 - 6 = 20 pixels and a third
    // needs 33, so a cell 32 pixels high shows two.
    while (fit < lines.size() && fit * fm.lineSpacing() + fm.height() - 2 * fm.descent() <= height)
        ++fit;
    // The last line kept gets the ellipsis, so that a text cut off below can be told from a
    // complete one.
    if (fit < lines.size()) {
        lines = lines.mid(0, fit);
        lines.back() = markCut(lines.back(), fm, width);
    }
    return lines;
}

} // namespace

// Makes the metrics from the font itself, for callers that have none at hand. paintRange() calls
// fitLines() directly when the metrics it was given already match.
QStringList cellLines(const QString &text, const QFont &font, int width, int height, bool wordWrap)
{
    return fitLines(text, font, QFontMetrics(font), width, height, wordWrap);
}

// Starts as a grid of two by two cells. The row, column and cell records must have matching sizes
// before relayout() runs, as it walks them to compute the edges.
ReadingsGrid::ReadingsGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the viewport goes to the grid, whose key handler moves the current cell and
    // whose hasFocus() decides on the dotted frame.
    viewport()->setFocusProxy(this);
    // paintEvent() fills the whole viewport itself, so a background filled beforehand would be
    // wasted work.
    viewport()->setAutoFillBackground(false);
    // One step is one row or column, because the bars' values are row and column numbers.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);

    // The palette is read once here. A later palette change does not reach these colours, as
    // changeEvent() reacts to the font alone.
    m_backColor = palette().color(QPalette::Base);
    m_foreColor = palette().color(QPalette::Text);
    m_backColorFixed = palette().color(QPalette::Button);
    m_foreColorFixed = palette().color(QPalette::ButtonText);
    m_backColorBkg = QColor(0x80, 0x80, 0x80);
    m_gridColor = QColor(0xC0, 0xC0, 0xC0);
    m_gridColorFixed = QColor(0x40, 0x40, 0x40);

    m_rowInfo.resize(2);
    m_colInfo.resize(2);
    m_cells.assign(2, std::vector<Cell>(2));
    setScrollBars(GridScrollBars::Both);
    relayout();
}

ReadingsGrid::~ReadingsGrid() = default;

// ---- checks -------------------------------------------------------------------------------------------

bool ReadingsGrid::checkRow(int row, const char *what) const
{
    if (row >= 0 && row < rows())
        return true;
    // The const check methods can write the message too, so getters report a bad index the same
    // way as setters. A check that passes leaves an earlier message standing.
    m_lastError = QStringLiteral("%1(%2): no such row").arg(QLatin1String(what)).arg(row);
    return false;
}

bool ReadingsGrid::checkCol(int col, const char *what) const
{
    if (col >= 0 && col < cols())
        return true;
    m_lastError = QStringLiteral("%1(%2): no such column").arg(QLatin1String(what)).arg(col);
    return false;
}

bool ReadingsGrid::checkCell(int row, int col, const char *what) const
{
    if (row >= 0 && row < rows() && col >= 0 && col < cols())
        return true;
    m_lastError = QStringLiteral("%1(%2, %3): no such cell").arg(QLatin1String(what)).arg(row).arg(col);
    return false;
}

// ---- shape --------------------------------------------------------------------------------------------

void ReadingsGrid::setRows(int n)
{
    if (n < 0) {
        m_lastError = QStringLiteral("setRows(%1): negative count").arg(n);
        return;
    }
    // Rows that remain keep their texts and settings, and new ones start with default cells, as
    // many as there are columns.
    m_cells.resize(n, std::vector<Cell>(cols()));
    m_rowInfo.resize(n);
    // The fixed count must not exceed the row count, since it is used as an index into the row
    // edges. The current row is pulled in as well, and becomes 0 when no rows are left. No leave
    // or enter signal is sent for that move.
    m_fixedRows = std::min(m_fixedRows, n);
    m_row = std::clamp(m_row, 0, std::max(0, n - 1));
    m_mergeDirty = true;
    relayout();
}

void ReadingsGrid::setCols(int n)
{
    if (n < 0) {
        m_lastError = QStringLiteral("setCols(%1): negative count").arg(n);
        return;
    }
    // Every row is resized along with the column records, because the merging and painting code
    // indexes each row up to cols().
    for (auto &line : m_cells)
        line.resize(n);
    m_colInfo.resize(n);
    m_fixedCols = std::min(m_fixedCols, n);
    m_col = std::clamp(m_col, 0, std::max(0, n - 1));
    m_mergeDirty = true;
    relayout();
}

// Moves the border between fixed and scrolling rows. With one fixed row and the current row at 1,
// a call with 2 moves the current row to 2, while a current row of 5 stays. When all rows become
// fixed there is no scrolling row to move to, so the current row stays. The move sends no leave or
// enter signal.
void ReadingsGrid::setFixedRows(int n)
{
    if (n < 0 || n > rows()) {
        m_lastError = QStringLiteral("setFixedRows(%1): out of range").arg(n);
        return;
    }
    // A current row still on the first scrollable row follows it, as a freshly laid-out grid starts there.
    if ((m_row == m_fixedRows || m_row < n) && n < rows())
        m_row = n;
    // This compares with the old fixed count, so it has to come before m_fixedRows is overwritten.
    if (m_topRow == m_fixedRows) // an unscrolled grid stays unscrolled
        m_topRow = n;
    m_fixedRows = n;
    m_mergeDirty = true;
    relayout();
}

// Does for columns what setFixedRows() does for rows, including the order: the current and the
// leftmost column are compared with the old count before it is replaced.
void ReadingsGrid::setFixedCols(int n)
{
    if (n < 0 || n > cols()) {
        m_lastError = QStringLiteral("setFixedCols(%1): out of range").arg(n);
        return;
    }
    if ((m_col == m_fixedCols || m_col < n) && n < cols())
        m_col = n;
    if (m_leftCol == m_fixedCols)
        m_leftCol = n;
    m_fixedCols = n;
    m_mergeDirty = true;
    relayout();
}

// ---- texts --------------------------------------------------------------------------------------------

QString ReadingsGrid::textMatrix(int row, int col) const
{
    if (!checkCell(row, col, "textMatrix"))
        return {};
    return m_cells[row][col].text;
}

void ReadingsGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (!checkCell(row, col, "setTextMatrix"))
        return;
    // An unchanged text ends here, so handlers of cellTextChanged() are not called and a handler
    // writing the same text back does not start a loop.
    if (m_cells[row][col].text == text)
        return;
    m_cells[row][col].text = text;
    // Without merging the cache is not consulted, and setMergeCells() marks it dirty when a mode
    // is set, so filling an unmerged grid can leave the flag alone.
    if (m_merge != GridMerge::Never)
        m_mergeDirty = true;
    repaintLater();
    emit cellTextChanged(row, col);
}

// Resets whole cells, so their own colours and alignment go along with the texts. Row heights,
// column widths, fixed counts and the current cell stay, and cellTextChanged() is not sent.
void ReadingsGrid::clear()
{
    for (auto &line : m_cells)
        std::fill(line.begin(), line.end(), Cell{});
    m_mergeDirty = true;
    repaintLater();
}

// ---- current cell -------------------------------------------------------------------------------------

void ReadingsGrid::setCurrentCell(int row, int col)
{
    if (!checkCell(row, col, "setCurrentCell"))
        return;
    if (row == m_row && col == m_col)
        return;
    // Sent while m_row and m_col still name the old cell, so a handler can store what was edited
    // there. enterCell() follows once they name the new one.
    emit leaveCell();
    if (row >= rows() || col >= cols()) // a leave handler reshaped the grid
        return;
    m_row = row;
    m_col = col;
    repaintLater();
    emit enterCell();
}

// ---- scrolling ----------------------------------------------------------------------------------------

QSize ReadingsGrid::viewSize() const
{
    // Before the grid was ever laid out the viewport has no real size yet; the frame's inside stands for it.
    if (testAttribute(Qt::WA_PendingResizeEvent) || !testAttribute(Qt::WA_WState_Created))
        return contentsRect().size();
    // With a real viewport, this size is already reduced by the scroll bars that are showing.
    return viewport()->size();
}

// Pixels a last row or column may reach under the frame and still count as shown: grids are laid out to
// their outer size, so their last grid line falls on the frame.
int ReadingsGrid::edgeSlack() const
{
    return 2 * frameWidth();
}

bool ReadingsGrid::fitsWithoutBars() const
{
    // The frame's inside is the view without scroll bars: cells that fit there need none, whatever bars show now.
    if (m_rowPos.empty() || m_colPos.empty())
        return false;
    const QSize whole = contentsRect().size();
    return m_rowPos.back() <= whole.height() + edgeSlack() && m_colPos.back() <= whole.width() + edgeSlack();
}

// Finds the smallest top row from which all rows down to the last fit under the fixed ones. With
// ten rows of 16 pixels, one of them fixed, a view of 100 and a slack of 2, avail is 100 + 2 - 16
// = 86. Five rows take 80 and six take 96, so the result is 5. It is not below m_fixedRows, which
// the clamps in setTopRow() and relayout() need.
int ReadingsGrid::maxTopRow() const
{
    // Asking for the size without bars first keeps a bar from justifying itself: a bar that shows
    // narrows the view, and the cells might then seem not to fit just because of it.
    if (rows() <= m_fixedRows || fitsWithoutBars())
        return m_fixedRows;
    const int avail = viewSize().height() + edgeSlack() - m_rowPos[m_fixedRows];
    // Starts at the last row, so a last row taller than the view can still be scrolled to.
    int t = rows() - 1;
    while (t > m_fixedRows && m_rowPos[rows()] - m_rowPos[t - 1] <= avail)
        --t;
    return t;
}

int ReadingsGrid::maxLeftCol() const
{
    if (cols() <= m_fixedCols || fitsWithoutBars())
        return m_fixedCols;
    const int avail = viewSize().width() + edgeSlack() - m_colPos[m_fixedCols];
    int l = cols() - 1;
    while (l > m_fixedCols && m_colPos[cols()] - m_colPos[l - 1] <= avail)
        --l;
    return l;
}

// Takes any number and clamps it to the allowed range. scrolled() is sent just when the position
// really changes, so a handler that sets the same row again comes to rest.
void ReadingsGrid::setTopRow(int row)
{
    settleScrollBars();
    const int t = std::clamp(row, m_fixedRows, maxTopRow());
    if (t == m_topRow)
        return;
    m_topRow = t;
    scrollBarsLater();
    repaintLater();
    emit scrolled();
}

void ReadingsGrid::setLeftCol(int col)
{
    settleScrollBars();
    const int l = std::clamp(col, m_fixedCols, maxLeftCol());
    if (l == m_leftCol)
        return;
    m_leftCol = l;
    scrollBarsLater();
    repaintLater();
    emit scrolled();
}

// Scrolls by the least amount that brings the cell into view. With 16-pixel rows, one fixed row
// and 86 pixels for the others, asking for row 7 while row 1 is on top gives top row 3, since rows
// 3 to 7 take 80. Fixed rows and columns need no scrolling and are skipped.
void ReadingsGrid::ensureVisible(int row, int col)
{
    if (!checkCell(row, col, "ensureVisible"))
        return;
    settleScrollBars();
    const QSize view = viewSize();
    if (row >= m_fixedRows) {
        int t = m_topRow;
        if (row < t) {
            t = row;
        } else {
            const int avail = view.height() + edgeSlack() - m_rowPos[m_fixedRows];
            // Stops at the wanted row at the latest, so a row taller than the view shows from its
            // top edge.
            while (t < row && m_rowPos[row + 1] - m_rowPos[t] > avail)
                ++t;
        }
        setTopRow(t);
    }
    if (col >= m_fixedCols) {
        int l = m_leftCol;
        if (col < l) {
            l = col;
        } else {
            const int avail = view.width() + edgeSlack() - m_colPos[m_fixedCols];
            while (l < col && m_colPos[col + 1] - m_colPos[l] > avail)
                ++l;
        }
        setLeftCol(l);
    }
}

void ReadingsGrid::setScrollBars(GridScrollBars bars)
{
    // A grid without scroll bars shows none while its cells fit; one that can scroll all the same (moving the
    // current cell scrolls it) shows the bar, so that cells scrolled out of view can always be brought back.
    m_scrollBars = bars;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    relayout();
}

// While the grid is hidden or its redraw is off, the scroll bars wait: a form builds and fills its grids with many
// calls, and each range change would lay the scroll area out again. They are brought up to date once, when the
// grid is shown or its redraw is turned back on.
void ReadingsGrid::scrollBarsLater()
{
    if (!m_redraw || !isVisible()) {
        m_scrollBarsPending = true;
        return;
    }
    syncScrollBars();
}

// Brings waiting scroll bars up to date before a scroll position is worked out from the viewport's size, which
// follows the bars shown once the grid has a real viewport.
void ReadingsGrid::settleScrollBars()
{
    if (m_scrollBarsPending && testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_PendingResizeEvent))
        syncScrollBars();
}

void ReadingsGrid::syncScrollBars()
{
    m_scrollBarsPending = false;
    // The old value is put back at the end instead of false, because setting a range can show or
    // hide a bar. That resizes the viewport and can lead through resizeEvent() and relayout() back
    // into this method.
    const bool was = m_syncingScroll;
    m_syncingScroll = true;
    const QSize view = viewSize();
    // The range goes before the value, since a scroll bar clamps its value to the range it has at
    // that moment. A range of a single value hides the bar under the as-needed policy.
    verticalScrollBar()->setRange(m_fixedRows, maxTopRow());
    verticalScrollBar()->setPageStep(std::max(1, view.height() / std::max(1, toPixels(DefaultRowTwips))));
    verticalScrollBar()->setValue(m_topRow);
    horizontalScrollBar()->setRange(m_fixedCols, maxLeftCol());
    horizontalScrollBar()->setPageStep(std::max(1, view.width() / toPixels(DefaultColTwips)));
    horizontalScrollBar()->setValue(m_leftCol);
    m_syncingScroll = was;
}

// Called by the scroll area when a bar's value changes. The pixel distances passed in are ignored,
// as the bars hold the top row and left column directly and the whole view is repainted.
void ReadingsGrid::scrollContentsBy(int, int)
{
    // syncScrollBars() is moving the bars to match the grid here. Reading them back midway could
    // overwrite m_topRow or m_leftCol with a value that was merely clamped to a range still being
    // set.
    if (m_syncingScroll)
        return;
    const int t = verticalScrollBar()->value();
    const int l = horizontalScrollBar()->value();
    if (t == m_topRow && l == m_leftCol)
        return;
    m_topRow = t;
    m_leftCol = l;
    repaintLater();
    emit scrolled();
}

// ---- sizes and geometry -------------------------------------------------------------------------------

int ReadingsGrid::colWidth(int col) const
{
    if (!checkCol(col, "colWidth"))
        return 0;
    const int w = m_colInfo[col].width;
    // A negative stored width stands for the default. Zero is a real width and makes the column
    // vanish, because paintRange() skips empty boxes.
    return w < 0 ? DefaultColTwips : w;
}

void ReadingsGrid::setColWidth(int col, int twips)
{
    if (!checkCol(col, "setColWidth"))
        return;
    // All negative values are stored as -1, so setting one brings the default width back.
    m_colInfo[col].width = std::max(-1, twips);
    relayout();
}

int ReadingsGrid::rowHeight(int row) const
{
    if (!checkRow(row, "rowHeight"))
        return 0;
    const int h = m_rowInfo[row].height;
    return h < 0 ? DefaultRowTwips : h;
}

void ReadingsGrid::setRowHeight(int row, int twips)
{
    if (!checkRow(row, "setRowHeight"))
        return;
    // As with columns, a negative height restores the default and 0 hides the row.
    m_rowInfo[row].height = std::max(-1, twips);
    relayout();
}

// The width comes from the rounded edges, so columns of equal twips can differ by a pixel. The
// column is not checked here and must exist, as the next edge is read too.
int ReadingsGrid::colPixels(int col) const
{
    return m_colPos[col + 1] - m_colPos[col];
}

int ReadingsGrid::rowPixels(int row) const
{
    return m_rowPos[row + 1] - m_rowPos[row];
}

// Horizontal position in the viewport. Scrolling columns are shifted so that m_leftCol begins
// right after the fixed ones: with 64-pixel columns, one fixed and left column 3, column 4 lies at
// 256 - 192 + 64 = 128. Columns scrolled out get positions left of the fixed columns' end, where
// clipping hides them.
int ReadingsGrid::colX(int col) const
{
    if (col < m_fixedCols)
        return m_colPos[col];
    return m_colPos[col] - m_colPos[m_leftCol] + m_colPos[m_fixedCols];
}

int ReadingsGrid::rowY(int row) const
{
    if (row < m_fixedRows)
        return m_rowPos[row];
    return m_rowPos[row] - m_rowPos[m_topRow] + m_rowPos[m_fixedRows];
}

// Recomputes everything that follows from sizes, counts and the widget's extent, and must run
// after any of them changes. The edges are placed first, because maxTopRow() and maxLeftCol() read
// them.
void ReadingsGrid::relayout()
{
    // Edges are rounded from the twips summed so far, so that a run of columns is as wide as its twips say
    // (twelve columns of 548 twips make 508 pixels, not twelve times 37).
    auto place = [](std::vector<int> &pos, int count, auto twipsOf) {
        // There is one edge more than there are cells: entry i is where cell i begins and the last
        // entry is the total size. Three rows of 250 twips at 15 to a pixel end at 17, 33 and 50,
        // so they are 17, 16 and 17 pixels high.
        pos.assign(count + 1, 0);
        long long sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += twipsOf(i);
            pos[i + 1] = int(qRound64(sum / double(TwipsPerPixel)));
        }
    };
    place(m_colPos, cols(), [this](int c) { return m_colInfo[c].width < 0 ? DefaultColTwips : m_colInfo[c].width; });
    place(m_rowPos, rows(), [this](int r) { return m_rowInfo[r].height < 0 ? DefaultRowTwips : m_rowInfo[r].height; });
    const int top = m_topRow, left = m_leftCol;
    m_topRow = std::clamp(m_topRow, m_fixedRows, maxTopRow());
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, maxLeftCol());
    scrollBarsLater();
    repaintLater();
    // Fewer rows or narrower columns moved the view: whatever goes with the cells (an open editor) moves too.
    if (m_topRow != top || m_leftCol != left)
        emit scrolled();
}

// Left edge of the current cell in twips, measured in the viewport. Like the three methods below
// it first scrolls the cell into view, which can send scrolled(), and so it is not const. The
// value is whole pixels turned back into twips, so it matches what is drawn.
int ReadingsGrid::cellLeft()
{
    if (!checkCell(m_row, m_col, "cellLeft"))
        return 0;
    ensureVisible(m_row, m_col);
    return colX(m_col) * TwipsPerPixel;
}

int ReadingsGrid::cellTop()
{
    if (!checkCell(m_row, m_col, "cellTop"))
        return 0;
    ensureVisible(m_row, m_col);
    return rowY(m_row) * TwipsPerPixel;
}

int ReadingsGrid::cellWidth()
{
    if (!checkCell(m_row, m_col, "cellWidth"))
        return 0;
    ensureVisible(m_row, m_col);
    return colPixels(m_col) * TwipsPerPixel;
}

int ReadingsGrid::cellHeight()
{
    if (!checkCell(m_row, m_col, "cellHeight"))
        return 0;
    ensureVisible(m_row, m_col);
    return rowPixels(m_row) * TwipsPerPixel;
}

// Gives the cell's place in the grid widget's own coordinates, which is why the viewport's offset
// is added. It does not scroll, so the rectangle of a cell out of view can lie outside the
// viewport.
QRect ReadingsGrid::cellGeometry(int row, int col) const
{
    if (!checkCell(row, col, "cellGeometry"))
        return {};
    const QPoint origin = viewport()->geometry().topLeft();
    return QRect(origin + QPoint(colX(col), rowY(row)), QSize(colPixels(col), rowPixels(row)));
}

// True as soon as the cell begins inside the view, even if its far part is cut off. Indexes out of
// range just give false and leave the error text alone, unlike the checked methods.
bool ReadingsGrid::cellShown(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return false;
    if ((row >= m_fixedRows && row < m_topRow) || (col >= m_fixedCols && col < m_leftCol))
        return false;
    const QSize view = viewport()->size();
    return rowY(row) < view.height() && colX(col) < view.width();
}

// Finds the cell under a viewport position. Outside the cells it returns false and leaves *row and
// *col untouched, and either pointer may be null.
bool ReadingsGrid::cellAt(const QPoint &pos, int *row, int *col) const
{
    auto find = [](const std::vector<int> &posv, int fixed, int first, int count, int p) -> int {
        if (p < 0)
            return -1;
        if (p < posv[fixed]) {
            // Takes the last edge at or before the position. With edges 0, 64, 64 and 128,
            // position 64 gives column 2, so the zero-width column 1 is passed over.
            const auto it = std::upper_bound(posv.begin(), posv.begin() + fixed + 1, p);
            return int(it - posv.begin()) - 1;
        }
        // Undoes the shift made by colX() and rowY(), turning a place in the view back into one
        // among the unscrolled edges.
        const int shifted = p - posv[fixed] + posv[first];
        if (first >= count || shifted >= posv[count])
            return -1;
        const auto it = std::upper_bound(posv.begin() + first, posv.begin() + count + 1, shifted);
        return int(it - posv.begin()) - 1;
    };
    const int r = find(m_rowPos, m_fixedRows, m_topRow, rows(), pos.y());
    const int c = find(m_colPos, m_fixedCols, m_leftCol, cols(), pos.x());
    if (r < 0 || c < 0 || r >= rows() || c >= cols())
        return false;
    if (row)
        *row = r;
    if (col)
        *col = c;
    return true;
}

// ---- alignment and format string ----------------------------------------------------------------------

GridAlign ReadingsGrid::colAlignment(int col) const
{
    return checkCol(col, "colAlignment") ? m_colInfo[col].align : GridAlign::General;
}

void ReadingsGrid::setColAlignment(int col, GridAlign align)
{
    if (!checkCol(col, "setColAlignment"))
        return;
    m_colInfo[col].align = align;
    repaintLater();
}

GridAlign ReadingsGrid::colAlignmentFixed(int col) const
{
    return checkCol(col, "colAlignmentFixed") ? m_colInfo[col].alignFixed : GridAlign::General;
}

void ReadingsGrid::setColAlignmentFixed(int col, GridAlign align)
{
    if (!checkCol(col, "setColAlignmentFixed"))
        return;
    m_colInfo[col].alignFixed = align;
    repaintLater();
}

GridAlign ReadingsGrid::cellAlignment(int row, int col) const
{
    if (!checkCell(row, col, "cellAlignment"))
        return GridAlign::General;
    const int own = m_cells[row][col].align;
    // A negative value means that the cell has no alignment of its own. It then takes the
    // column's, which is kept separately for fixed and scrolling cells.
    if (own >= 0)
        return GridAlign(own);
    return isFixed(row, col) ? m_colInfo[col].alignFixed : m_colInfo[col].align;
}

void ReadingsGrid::setCellAlignment(int row, int col, GridAlign align)
{
    if (!checkCell(row, col, "setCellAlignment"))
        return;
    m_cells[row][col].align = int(align);
    repaintLater();
}

void ReadingsGrid::setWordWrap(bool on)
{
    m_wordWrap = on;
    repaintLater();
}

// Sets up headings from one string: column captions split by | and, after the first semicolon, row
// captions. A leading <, ^ or > aligns the column left, centred or right. "<Hole|^Depth;|1|2"
// gives two captions in row 0 and puts 1 and 2 below the corner in column 0. The grid grows to
// hold the entries but does not shrink, and texts set here send no cellTextChanged().
void ReadingsGrid::setFormatString(const QString &format)
{
    const QFontMetrics fm(font());
    // A caption's column is as wide as its widest line plus the cell's padding and grid line.
    auto widthFor = [&fm](const QString &text) {
        int widest = 0;
        for (const QString &line : displayText(text).split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        // A widest line of 40 pixels makes a column of 47, and paintRange() takes the same 7 off
        // again, so the caption just fits.
        return (widest + 2 * TextPadX + 1) * TwipsPerPixel;
    };

    const qsizetype semi = format.indexOf(QLatin1Char(';'));
    const QString colPart = semi < 0 ? format : format.left(semi);
    const QString rowPart = semi < 0 ? QString() : format.mid(semi + 1);
    // Without column captions this stays -1, so the row captions alone decide how wide column 0
    // becomes.
    int col0Width = -1;

    if (!colPart.isEmpty()) {
        const QStringList entries = colPart.split(QLatin1Char('|'));
        if (cols() < entries.size())
            setCols(int(entries.size()));
        if (rows() < 1)
            setRows(1);
        for (int c = 0; c < entries.size(); ++c) {
            QString text = entries[c];
            if (!text.isEmpty()) {
                const QChar mark = text.front();
                const GridAlign align = mark == QLatin1Char('<')   ? GridAlign::LeftCenter
                                        : mark == QLatin1Char('^') ? GridAlign::CenterCenter
                                                                   : GridAlign::RightCenter;
                // Without a mark the column keeps the alignment it had, and the first character
                // stays part of the caption.
                if (mark == QLatin1Char('<') || mark == QLatin1Char('^') || mark == QLatin1Char('>')) {
                    m_colInfo[c].align = align;
                    m_colInfo[c].alignFixed = align;
                    text.remove(0, 1);
                }
            }
            m_cells[0][c].text = text;
            m_colInfo[c].width = widthFor(text);
        }
        col0Width = m_colInfo[0].width;
    }
    if (!rowPart.isEmpty()) {
        const QStringList entries = rowPart.split(QLatin1Char('|'));
        if (rows() < entries.size())
            setRows(int(entries.size()));
        if (cols() < 1)
            setCols(1);
        for (int r = 0; r < entries.size(); ++r) {
            if (r == 0 && entries[0].isEmpty()) // an empty first entry leaves the corner cell alone
                continue;
            m_cells[r][0].text = entries[r];
            // Column 0 has to hold its own caption and every row caption, so the widest wins.
            col0Width = std::max(col0Width, widthFor(entries[r]));
        }
        m_colInfo[0].width = col0Width;
    }
    m_mergeDirty = true;
    // Texts and widths were written straight into the records, so the edges are still those of the
    // old widths until this call.
    relayout();
}

// ---- merging ------------------------------------------------------------------------------------------

void ReadingsGrid::setMergeCells(GridMerge mode)
{
    m_merge = mode;
    m_mergeDirty = true;
    repaintLater();
}

bool ReadingsGrid::mergeRow(int row) const
{
    return checkRow(row, "mergeRow") && m_rowInfo[row].merge;
}

void ReadingsGrid::setMergeRow(int row, bool on)
{
    if (!checkRow(row, "setMergeRow"))
        return;
    m_rowInfo[row].merge = on;
    m_mergeDirty = true;
    repaintLater();
}

bool ReadingsGrid::mergeCol(int col) const
{
    return checkCol(col, "mergeCol") && m_colInfo[col].merge;
}

void ReadingsGrid::setMergeCol(int col, bool on)
{
    if (!checkCol(col, "setMergeCol"))
        return;
    m_colInfo[col].merge = on;
    m_mergeDirty = true;
    repaintLater();
}

// Returns the block a cell belongs to, or the cell alone if it is not merged. The cache is
// refreshed on demand, so the answer is current after a text or a merge setting has changed.
GridRange ReadingsGrid::mergedRange(int row, int col) const
{
    if (!checkCell(row, col, "mergedRange"))
        return {};
    if (m_merge == GridMerge::Never)
        return {row, col, row, col};
    computeMerges();
    return m_mergeRanges[m_mergeId[row * cols() + col]];
}

// Runs of equal cells across merging rows first, then equal runs of the same extent down merging columns;
// merged blocks never cross from fixed into scrollable cells.
void ReadingsGrid::computeMerges() const
{
    if (!m_mergeDirty)
        return;
    m_mergeDirty = false;
    const int nr = rows();
    const int nc = cols();
    // Each cell holds the index of its block in m_mergeRanges, row after row. The first pass
    // replaces every -1.
    m_mergeId.assign(size_t(nr) * nc, -1);
    m_mergeRanges.clear();
    const bool restrictRows = m_merge == GridMerge::RestrictRows || m_merge == GridMerge::RestrictBoth;
    const bool restrictCols = m_merge == GridMerge::RestrictColumns || m_merge == GridMerge::RestrictBoth;
    const bool fixedOnly = m_merge == GridMerge::FixedOnly;
    auto id = [&](int r, int c) -> int & { return m_mergeId[size_t(r) * nc + c]; };

    // First pass: every cell gets a block, if only one of its own. For the texts A A B above A A C
    // in merging rows this makes four blocks: A A, B, A A and C. Empty texts count as equal, so
    // empty neighbours merge too.
    for (int r = 0; r < nr; ++r) {
        int c = 0;
        while (c < nc) {
            const int start = c;
            // With restricted rows, two cells join just where the cells above them are joined as
            // well. The first row and the first scrolling row have nothing above that could
            // restrict them. Rows are handled from the top, so the row above is already decided.
            while (c + 1 < nc && m_merge != GridMerge::Never && m_rowInfo[r].merge &&
                   (c < m_fixedCols) == (c + 1 < m_fixedCols) && (!fixedOnly || (isFixed(r, c) && isFixed(r, c + 1))) &&
                   m_cells[r][c].text == m_cells[r][c + 1].text &&
                   (!restrictRows || r == 0 || r == m_fixedRows || id(r - 1, c) == id(r - 1, c + 1)))
                ++c;
            m_mergeRanges.push_back({r, start, r, c});
            for (int k = start; k <= c; ++k)
                id(r, k) = int(m_mergeRanges.size()) - 1;
            ++c;
        }
    }
    if (m_merge == GridMerge::Never)
        return;
    // Second pass: joins blocks downwards. In the example above, the two A A blocks become one if
    // both columns merge, while B and C stay apart.
    for (int c = 0; c < nc; ++c) {
        for (int r = 0; r + 1 < nr; ++r) {
            const int cur = id(r, c);
            // This reference stays valid while the block grows, because the second pass adds
            // nothing to the vector.
            GridRange &range = m_mergeRanges[cur];
            // Each block is handled once per row, from its leftmost column and its current last
            // row. After it has grown, the next turn of the loop meets it again and can extend it
            // further.
            if (range.col != c || range.lastRow != r)
                continue;
            const GridRange &below = m_mergeRanges[id(r + 1, c)];
            // Both blocks must span the same columns, or the result would not be a rectangle.
            if (below.col != c || below.lastCol != range.lastCol || below.row != r + 1)
                continue;
            if ((r < m_fixedRows) != (r + 1 < m_fixedRows))
                continue;
            if (fixedOnly && !(isFixed(r, c) && isFixed(r + 1, c)))
                continue;
            if (m_cells[r][c].text != m_cells[r + 1][c].text)
                continue;
            bool allMerge = true;
            // Every column the block spans has to allow merging, not just the first.
            for (int k = c; k <= range.lastCol; ++k)
                allMerge = allMerge && m_colInfo[k].merge;
            if (!allMerge)
                continue;
            // With restricted columns, two rows join just where the column to the left joined them
            // too. If that column reads A, B and this one x, x, the two x stay apart. Columns are
            // handled from the left, so the neighbour's blocks are final by now.
            if (restrictCols && c != 0 && c != m_fixedCols && id(r, c - 1) != id(r + 1, c - 1))
                continue;
            // The block below is taken over by giving its cells this block's index. Its own entry
            // stays in the list, but no cell refers to it any more.
            range.lastRow = r + 1;
            for (int k = c; k <= range.lastCol; ++k)
                id(r + 1, k) = cur;
        }
    }
}

// ---- colours ------------------------------------------------------------------------------------------

QColor ReadingsGrid::cellBackColor(int row, int col) const
{
    if (!checkCell(row, col, "cellBackColor"))
        return {};
    const QColor &own = m_cells[row][col].back;
    // An invalid colour means that the cell has none of its own, so setting a default QColor gives
    // the cell back its fixed or scrolling background.
    return own.isValid() ? own : (isFixed(row, col) ? m_backColorFixed : m_backColor);
}

void ReadingsGrid::setCellBackColor(int row, int col, const QColor &color)
{
    if (!checkCell(row, col, "setCellBackColor"))
        return;
    m_cells[row][col].back = color;
    repaintLater();
}

QColor ReadingsGrid::cellForeColor(int row, int col) const
{
    if (!checkCell(row, col, "cellForeColor"))
        return {};
    const QColor &own = m_cells[row][col].fore;
    return own.isValid() ? own : (isFixed(row, col) ? m_foreColorFixed : m_foreColor);
}

void ReadingsGrid::setCellForeColor(int row, int col, const QColor &color)
{
    if (!checkCell(row, col, "setCellForeColor"))
        return;
    m_cells[row][col].fore = color;
    repaintLater();
}

void ReadingsGrid::setBackColor(const QColor &color)
{
    m_backColor = color;
    repaintLater();
}

void ReadingsGrid::setForeColor(const QColor &color)
{
    m_foreColor = color;
    repaintLater();
}

void ReadingsGrid::setBackColorFixed(const QColor &color)
{
    m_backColorFixed = color;
    repaintLater();
}

void ReadingsGrid::setForeColorFixed(const QColor &color)
{
    m_foreColorFixed = color;
    repaintLater();
}

// ---- painting -----------------------------------------------------------------------------------------

void ReadingsGrid::setRedraw(bool on)
{
    m_redraw = on;
    if (!on)
        return;
    if (m_scrollBarsPending && isVisible())
        syncScrollBars();
    // Repaint requests made while redraw was off were dropped by repaintLater(), so one is made
    // here in any case.
    viewport()->update();
}

void ReadingsGrid::repaintLater()
{
    if (m_redraw)
        viewport()->update();
}

Qt::Alignment ReadingsGrid::qtAlignment(int row, int col, const QString &text) const
{
    const GridAlign align = cellAlignment(row, col);
    if (align == GridAlign::General)
        return Qt::AlignVCenter | (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft);
    // The codes run through three heights for each side, so dividing gives the side and the
    // remainder the height. Code 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, centred vertically.
    const int code = int(align);
    static constexpr Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[code / 3] | down[code % 3];
}

// Draws one cell or merged block, with text, colours and alignment taken from its top left cell.
// The box may begin outside the view when part of the block is scrolled away, and the caller's
// clip cuts it, so the text does not shift as the block scrolls out. `fm` has to measure the
// widget's own font, as it is reused when the text is not drawn smaller.
void ReadingsGrid::paintRange(QPainter &p, const QFontMetrics &fm, const GridRange &range) const
{
    const int x0 = colX(range.col);
    const int y0 = rowY(range.row);
    const int x1 = colX(range.lastCol) + colPixels(range.lastCol);
    const int y1 = rowY(range.lastRow) + rowPixels(range.lastRow);
    // Rows or columns of size 0 end up here and leave no grid line behind.
    if (x1 <= x0 || y1 <= y0)
        return;
    const QRect box(x0, y0, x1 - x0, y1 - y0);
    p.fillRect(box, cellBackColor(range.row, range.col));
    p.setPen(isFixed(range.row, range.col) ? m_gridColorFixed : m_gridColor);
    // A box has a line on its right and bottom edge alone. The left and top lines are those of its
    // neighbours, so lines between cells stay one pixel wide.
    p.drawLine(box.right(), box.top(), box.right(), box.bottom());
    p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());

    const QString &text = m_cells[range.row][range.col].text;
    if (text.isEmpty())
        return;
    const QRect inner = box.adjusted(TextPadX, TextPadY, -TextPadX - 1, -TextPadY - 1);
    // The smaller font, the pen and the narrower clip must not reach the next cell, so the
    // painter's state is saved here and restored at the end.
    p.save();
    // A value too wide for its cell is drawn smaller, so it shows whole, or as much of its beginning as fits.
    const QFont font = wholeTextFont(text, range, inner.width(), box.height() - 1);
    if (font != p.font())
        p.setFont(font);
    // Every line already fits across, so nothing is wrapped or cut by the drawing itself.
    const QStringList lines = font == p.font() && font == this->font()
                                  ? fitLines(text, font, fm, inner.width(), box.height() - 1, m_wordWrap)
                                  : cellLines(text, font, inner.width(), box.height() - 1, m_wordWrap);
    // Keeps the text off the grid lines. Intersecting preserves the clip that paintEvent() set for
    // this part of the grid, so scrolled text does not run over the fixed cells.
    p.setClipRect(box.adjusted(0, 0, -1, -1), Qt::IntersectClip);
    p.setPen(cellForeColor(range.row, range.col));
    p.drawText(inner, int(qtAlignment(range.row, range.col, text)), lines.join(QLatin1Char('\n')));
    p.restore();
}

// Picks the size for a text by trying steps of a quarter point, such as 8.25, 8 and 7.75, until no
// line comes back with an ellipsis. Fixed cells keep the grid's font, so headings have one size
// and are cut if too long.
QFont ReadingsGrid::wholeTextFont(const QString &text, const GridRange &range, int width, int height) const
{
    QFont f = font();
    if (text.isEmpty() || isFixed(range.row, range.col))
        return f;
    const auto whole = [&](const QFont &tried) {
        for (const QString &line : cellLines(text, tried, width, height, m_wordWrap))
            if (line.endsWith(QChar(0x2026)))
                return false;
        return true;
    };
    // The plain width test comes first because it is cheap and settles most short readings without
    // breaking the text into lines.
    if (QFontMetrics(f).horizontalAdvance(text) <= width || whole(f))
        return f;
    QFont smaller = f;
    while (smaller.pointSizeF() - 0.25 >= kSmallestCellPointSize) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
        if (whole(smaller))
            return smaller;
    }
    // No readable size shows it whole: the cell shows as much of its beginning as the smallest size holds.
    return smaller;
}

// Tells which font paintRange() uses for a cell, for example to match it elsewhere. The width and
// height must be worked out as they are there, with the same padding and grid line taken off, or
// the two could settle on different sizes.
QFont ReadingsGrid::cellFont(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return font();
    const GridRange range = mergedRange(row, col);
    const int width = colX(range.lastCol) + colPixels(range.lastCol) - colX(range.col);
    const int height = rowY(range.lastRow) + rowPixels(range.lastRow) - rowY(range.row);
    return wholeTextFont(textMatrix(row, col), range, width - 2 * TextPadX - 1, height - 1);
}

void ReadingsGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QFontMetrics fm = p.fontMetrics();
    const QSize view = viewport()->size();
    p.fillRect(QRect(QPoint(0, 0), view), m_backColorBkg);
    if (rows() == 0 || cols() == 0)
        return;
    // This has to come before `painted` is sized below, since rebuilding the cache changes the
    // number of blocks.
    if (m_merge != GridMerge::Never)
        computeMerges();

    const int fixedW = m_colPos[m_fixedCols];
    const int fixedH = m_rowPos[m_fixedRows];
    // Lists the rows or columns to draw in one part. The fixed ones are all listed, and the
    // scrolling ones run from the first shown up to the edge of the view, so the work depends on
    // what is visible and not on the size of the grid.
    auto visible = [](int fixed, int first, int count, auto pos, int limit, bool scrollPart) {
        std::vector<int> out;
        if (!scrollPart) {
            for (int i = 0; i < fixed; ++i)
                out.push_back(i);
            return out;
        }
        for (int i = first; i < count && pos(i) < limit; ++i)
            out.push_back(i);
        return out;
    };
    auto ys = [this](int r) { return rowY(r); };
    auto xs = [this](int c) { return colX(c); };

    // One mark per block, so a block of several visible cells is drawn once. A block does not
    // cross between fixed and scrolling cells, so the one part that draws it has the right clip
    // for all of it.
    std::vector<char> painted(m_merge == GridMerge::Never ? 0 : m_mergeRanges.size(), 0);
    // The four parts are the scrolling body, the fixed rows, the fixed columns and the corner
    // where these meet. Each is clipped to its own area, so cells that are partly scrolled away do
    // not show over the fixed ones.
    for (int part = 0; part < 4; ++part) {
        const bool scrollRows = part == 0 || part == 2;
        const bool scrollCols = part == 0 || part == 1;
        const QRect clip(scrollCols ? fixedW : 0, scrollRows ? fixedH : 0, scrollCols ? view.width() - fixedW : fixedW,
                         scrollRows ? view.height() - fixedH : fixedH);
        if (clip.isEmpty())
            continue;
        p.setClipRect(clip);
        const auto rowList = visible(m_fixedRows, m_topRow, rows(), ys, view.height(), scrollRows);
        const auto colList = visible(m_fixedCols, m_leftCol, cols(), xs, view.width(), scrollCols);
        for (int r : rowList) {
            for (int c : colList) {
                if (m_merge == GridMerge::Never) {
                    paintRange(p, fm, {r, c, r, c});
                    continue;
                }
                const int id = m_mergeId[size_t(r) * cols() + c];
                if (painted[id])
                    continue;
                painted[id] = 1;
                paintRange(p, fm, m_mergeRanges[id]);
            }
        }
    }
    p.setClipping(false);

    if (hasFocus() && m_row < rows() && m_col < cols()) {
        // One pixel less each way leaves out the grid line. The dotted frame is drawn after all
        // the cells so that none of them paints over it.
        const QRect cell(colX(m_col), rowY(m_row), colPixels(m_col) - 1, rowPixels(m_row) - 1);
        QPen pen(cellForeColor(m_row, m_col));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}

// ---- events -------------------------------------------------------------------------------------------

void ReadingsGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // How far the grid can scroll depends on its size: a taller view may fit more rows and pull
    // the top row up.
    relayout();
}

void ReadingsGrid::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    if (m_scrollBarsPending && m_redraw)
        syncScrollBars();
}

void ReadingsGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Sizes are in twips whatever the font, so a new font only needs drawing again.
    if (event->type() == QEvent::FontChange)
        repaintLater();
}

// Moves the current cell by keyboard and stays among the scrolling cells, so callers may pass
// numbers past either end. A grid with fixed cells alone has nowhere to go and is left unchanged.
void ReadingsGrid::moveByKey(int row, int col)
{
    if (rows() <= m_fixedRows || cols() <= m_fixedCols)
        return;
    row = std::clamp(row, m_fixedRows, rows() - 1);
    col = std::clamp(col, m_fixedCols, cols() - 1);
    setCurrentCell(row, col);
    // Uses the members and not the arguments, because handlers of the leave and enter signals may
    // have moved the current cell. It also brings the cell back into view when a key did not
    // change it.
    ensureVisible(m_row, m_col);
}

void ReadingsGrid::keyPressEvent(QKeyEvent *event)
{
    settleScrollBars();
    const int page = std::max(1, (viewSize().height() - m_rowPos[m_fixedRows]) / std::max(1, rowPixels(m_row)));
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveByKey(m_row - 1, m_col);
        break;
    case Qt::Key_Down:
        moveByKey(m_row + 1, m_col);
        break;
    case Qt::Key_Left:
        moveByKey(m_row, m_col - 1);
        break;
    case Qt::Key_Right:
        moveByKey(m_row, m_col + 1);
        break;
    case Qt::Key_PageUp:
        moveByKey(m_row - page, m_col);
        break;
    case Qt::Key_PageDown:
        moveByKey(m_row + page, m_col);
        break;
    case Qt::Key_Home:
        // Row and column 0 may be fixed. moveByKey() clamps them to the first scrolling row and
        // column.
        moveByKey(ctrl ? 0 : m_row, 0);
        break;
    case Qt::Key_End:
        moveByKey(ctrl ? rows() - 1 : m_row, cols() - 1);
        break;
    default:
        // Other keys go to the base class and are not marked as accepted here, so they can reach
        // whoever else handles them.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReadingsGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    int r = -1;
    int c = -1;
    // A press on a fixed cell or beside the cells leaves the current cell alone but is still
    // reported by mouseDown().
    if (event->button() == Qt::LeftButton && cellAt(pos, &r, &c) && !isFixed(r, c)) {
        setCurrentCell(r, c);
        ensureVisible(m_row, m_col);
    }
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
    // Sent after the current cell has moved, so handlers already find the pressed cell as the
    // current one. The position is in twips from the viewport's corner.
    emit mouseDown(event->button(), event->modifiers(), event->position().x() * TwipsPerPixel,
                   event->position().y() * TwipsPerPixel);
}

void ReadingsGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event instead of a press. Treating it
    // as one makes the second release count as a click as well.
    mousePressEvent(event);
}

void ReadingsGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    // A click needs a left press seen by the grid and a left release inside the viewport. Dragging
    // out before letting go cancels it, and so does pressing another button in between, which
    // clears m_pressed.
    if (wasPressed && event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

void ReadingsGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The dotted frame of the current cell depends on hasFocus(), so gaining the focus, and
    // likewise losing it below, needs a repaint.
    viewport()->update();
}

void ReadingsGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace gv
