#include "frame/entry/celleditor.h"

#include "frame/form/formbuild.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include <cmath>

namespace gv {

namespace {
// How long a hint stays on the status bar.
constexpr int kHintMs = 6000;
constexpr const char *kBeginHint = "Press \"Input Data\" to type readings.";
} // namespace

long long bandEdge(const ReadingsGrid &grid, const GridBandLimit &limit)
{
    const bool across = limit.axis == GridAxis::X;
    auto size = [&](int line) -> long long { return across ? grid.colWidth(line) : grid.rowHeight(line); };
    long long edge = 0;
    switch (limit.measure) {
    case GridBandLimit::Measure::CurrentCell:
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
        if (limit.beyond ? !(at > edge) : !(at < edge))
            return false;
    }
    return true;
}

namespace {

// The texts of rows 0 to rows - 1 of a column, each once, joined: a column's heading over one or more rows.
QString headingText(const ReadingsGrid &grid, int rows, int col)
{
    QStringList parts;
    for (int r = 0; r < rows; ++r) {
        const QString part = grid.textMatrix(r, col).simplified();
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    return parts.join(u' ');
}

} // namespace

GridCellEditor::GridCellEditor(ReadingsGrid *grid, GridEntryFlags &flags, const GridInputBlock &block,
                               const QString &editorName)
    : QObject(grid), m_grid(grid), m_flags(flags), m_block(block), m_editor(new QLineEdit(grid->viewport()))
{
    m_editor->setObjectName(editorName);
    m_editor->setProperty("gvCellEditor", true);
    m_editor->setFrame(false);
    m_editor->hide();
    m_editor->installEventFilter(this);
    replaceBlanksOnTyping(m_editor);
    replaceOnArrival(m_editor, true);
    keepTextWhole(m_editor);
    connect(m_editor, &QLineEdit::textChanged, this, &GridCellEditor::spanText);
    if (m_block.inputColumns.isEmpty())
        for (int c = 0; c < grid->cols(); ++c)
            m_block.inputColumns << c;
    // Connected before any enter-cell handler of the program, so the limit is set before the text arrives.
    connect(grid, &ReadingsGrid::enterCell, this, &GridCellEditor::applyCellWidth);
    // An editor over a cell the program writes into (a worked-out value, a filled-in date) shows what the cell holds
    // now, unless it holds typing of the user's.
    connect(grid, &ReadingsGrid::cellTextChanged, this, [this](int row, int col) {
        if (row == m_editorRow && col == m_editorCol)
            refreshText();
    });
    connect(grid, &ReadingsGrid::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { gridPressed(x, y); });
    connect(grid, &ReadingsGrid::scrolled, this, &GridCellEditor::followScroll);
    grid->installEventFilter(this);
}

void GridCellEditor::standInForScrollBars(bool on)
{
    // A press on a scroll bar gives the focus to the first control above it that takes one (the grid), unless the
    // bar's stand-in has it already: while the editor holds the focus it stands in for the bars and keeps it. Only
    // then, so that Tab never stops on a bar.
    for (QScrollBar *bar : {m_grid->verticalScrollBar(), m_grid->horizontalScrollBar()})
        bar->setFocusProxy(on ? m_editor : nullptr);
}

void GridCellEditor::followScroll()
{
    if (m_editor->isHidden() || m_editorRow < 0 || m_editorRow >= m_grid->rows() || m_editorCol >= m_grid->cols())
        return;
    // Out of view the editor keeps the focus; the next key brings its cell back into view under it.
    if (!m_grid->cellShown(m_editorRow, m_editorCol)) {
        m_cell = QRect();
        m_editor->move(-m_editor->width() - 8, -m_editor->height() - 8);
        return;
    }
    coverCell(m_grid->cellGeometry(m_editorRow, m_editorCol).translated(-m_grid->viewport()->pos()));
}

void GridCellEditor::coverCell(const QRect &cell)
{
    m_cell = cell;
    m_editor->setGeometry(cell);
    spanText();
}

void GridCellEditor::spanText()
{
    if (m_cell.isEmpty() || m_editor->isHidden())
        return;
    QFont smallest = m_editor->font();
    smallest.setPointSizeF(kSmallestBoxPointSize);
    const QMargins margins = m_editor->textMargins();
    // The room the box's font fitting leaves: its contents less the text margins and 4 pixels.
    const int need = int(std::ceil(QFontMetricsF(smallest).horizontalAdvance(m_editor->text().trimmed()))) + 4 +
                     margins.left() + margins.right() + m_editor->width() - m_editor->contentsRect().width();
    QRect span = m_cell;
    if (need > span.width()) {
        span.setRight(std::max(span.right(), std::min(span.left() + need, m_grid->viewport()->width()) - 1));
        if (span.width() < need)
            span.setLeft(std::max(0, span.right() + 1 - need));
    }
    if (m_editor->geometry() != span)
        m_editor->setGeometry(span);
}

void GridCellEditor::applyCellWidth()
{
    const int row = m_grid->row(), col = m_grid->col();
    // A typed cell is stored without its outer blanks: its width counts the text so.
    limitBoxLength(m_editor, m_block.cellWidth ? m_block.cellWidth(row, col) : 0, BoxWidth::Trimmed);
    setBoxCaption(m_editor, cellCaption(row, col));
}

QString GridCellEditor::cellCaption(int row, int col) const
{
    if (m_block.cellCaption)
        return m_block.cellCaption(row, col);
    // A row caption that is only a number counts the trials: the column's caption names the field then.
    if (m_grid->fixedCols() > 0 && col >= m_grid->fixedCols()) {
        const QString caption = m_grid->textMatrix(row, 0).simplified();
        if (!caption.isEmpty() && !strictNumber(caption))
            return caption;
    }
    // Some grids keep their row captions in ordinary cells that take no input: the nearest one to the left.
    if (m_grid->fixedCols() == 0)
        for (int c = col - 1; c >= 0; --c)
            if (!m_block.inputColumns.contains(c)) {
                const QString caption = m_grid->textMatrix(row, c).simplified();
                if (!caption.isEmpty() && !strictNumber(caption))
                    return caption;
                break;
            }
    if (m_grid->fixedRows() > 0 && row >= m_grid->fixedRows()) {
        const QString caption = headingText(*m_grid, m_grid->fixedRows(), col);
        if (!caption.isEmpty())
            return caption;
    }
    // A heading grid of its own just above the readings grid, column for column.
    const ReadingsGrid *heading = nullptr;
    if (QWidget *parent = m_grid->parentWidget())
        for (const ReadingsGrid *g : parent->findChildren<ReadingsGrid *>(QString(), Qt::FindDirectChildrenOnly))
            // Above the grid, or laid over its top rows.
            if (g != m_grid && g->cols() == m_grid->cols() && g->geometry().top() <= m_grid->geometry().top() + 2 &&
                g->geometry().bottom() < m_grid->geometry().bottom() &&
                (!heading || g->geometry().bottom() > heading->geometry().bottom()))
                heading = g;
    const QString caption = heading ? headingText(*heading, heading->rows(), col) : QString();
    return caption.isEmpty() ? boxCaption(m_grid) : caption;
}

void GridCellEditor::loadCurrentCell()
{
    applyCellWidth();
    m_editor->setText(m_grid->text());
    markArrival(m_editor);
}

void GridCellEditor::refreshText()
{
    if (m_editor->isHidden() || m_editor->isModified() || m_editorRow < 0 || m_editorRow >= m_grid->rows() ||
        m_editorCol >= m_grid->cols())
        return;
    const QString held = m_grid->textMatrix(m_editorRow, m_editorCol);
    if (m_editor->text() != held) {
        const bool whole = m_editor->selectedText() == m_editor->text();
        m_editor->setText(held);
        if (whole)
            m_editor->selectAll();
    }
}

bool GridCellEditor::hasPendingText() const
{
    return !m_editor->isHidden() && m_editor->isModified();
}

void GridCellEditor::storePendingText()
{
    if (!hasPendingText())
        return;
    const int row = m_grid->row(), col = m_grid->col();
    // The text belongs to the cell the editor stands over, wherever the grid's current cell went since.
    if (m_editorRow >= 0 && (row != m_editorRow || col != m_editorCol)) {
        const QString typed = m_editor->text();
        m_grid->setRow(m_editorRow);
        m_grid->setCol(m_editorCol);
        m_editor->setText(typed);
    }
    // A refused text gives way to the cell's own, so nothing unstored stays behind once the focus is elsewhere.
    if (!storeText()) {
        m_editor->setText(m_grid->text());
        m_editor->setModified(false);
    }
}

bool GridCellEditor::isDateCell(int row, int col) const
{
    // The grids head their date columns "Date".
    return cellCaption(row, col) == QLatin1String("Date");
}

bool GridCellEditor::isInputCell(int row, int col) const
{
    if (!m_block.inputColumns.contains(col) || row < m_block.firstRow || row > lastRow())
        return false;
    if (!m_block.inputRows.isEmpty() && !m_block.inputRows.contains(row))
        return false;
    return !m_block.takesInput || m_block.takesInput(row, col);
}

QList<int> GridCellEditor::inputColumnsOf(int row) const
{
    if (!m_block.takesInput)
        return m_block.inputColumns;
    QList<int> columns;
    for (int c : m_block.inputColumns)
        if (m_block.takesInput(row, c))
            columns << c;
    return columns;
}

int GridCellEditor::nearestInputColumn(int row, int col) const
{
    int best = -1;
    for (int c : inputColumnsOf(row))
        if (best < 0 || std::abs(c - col) < std::abs(best - col))
            best = c;
    return best;
}

int GridCellEditor::firstInputRow() const
{
    for (int r = m_block.firstRow; r >= 0 && r <= lastRow(); r = inputRowBelow(r))
        if ((m_block.inputRows.isEmpty() || m_block.inputRows.contains(r)) && !inputColumnsOf(r).isEmpty())
            return r;
    return -1;
}

int GridCellEditor::lastInputRow() const
{
    for (int r = lastRow(); r >= m_block.firstRow; r = inputRowAbove(r))
        if ((m_block.inputRows.isEmpty() || m_block.inputRows.contains(r)) && !inputColumnsOf(r).isEmpty())
            return r;
    return -1;
}

int GridCellEditor::pageRows() const
{
    int fixed = 0;
    for (int r = 0; r < m_grid->fixedRows(); ++r)
        fixed += m_grid->rowHeight(r);
    const int row = std::max(1, m_grid->rowHeight(m_grid->row()));
    const int shown = m_grid->viewport()->height() * ReadingsGrid::TwipsPerPixel - fixed;
    return std::max(1, shown / row);
}

void GridCellEditor::setMouseBand(const GridMouseBand &band)
{
    m_band = band;
}

bool GridCellEditor::gridPressed(double xTwips, double yTwips)
{
    if (m_band)
        m_flags.MouseEntry = true;
    // Entry runs on this grid while its editor is shown: another grid's "Stop" ends only its own.
    const bool entering = !m_editor->isHidden();
    const bool inBand = !m_band || insideBand(*m_grid, *m_band, xTwips, yTwips);
    // A press outside the band, or on a cell that takes no input, leaves the editor where it stands: the current
    // cell goes back under it, so typing never reaches another cell than the one the user sees it over.
    if (entering && m_editorRow >= 0 && (!inBand || !isInputCell(m_grid->row(), m_grid->col()))) {
        m_grid->setRow(m_editorRow);
        m_grid->setCol(m_editorCol);
        reload();
        return false;
    }
    if (!inBand || (!m_band && !entering))
        return false;
    loadCurrentCell();
    PlaceCellEditor();
    return entering;
}

int GridCellEditor::lastRow() const
{
    const int last = m_grid->rows() - 1;
    return m_block.lastRow < 0 ? last : std::min(m_block.lastRow, last);
}

int GridCellEditor::inputRowAbove(int row) const
{
    if (m_block.inputRows.isEmpty())
        return row > m_block.firstRow ? row - 1 : -1;
    int above = -1;
    for (int r : m_block.inputRows)
        if (r < row && r >= m_block.firstRow)
            above = r;
    return above;
}

int GridCellEditor::inputRowBelow(int row) const
{
    if (m_block.inputRows.isEmpty())
        return row < lastRow() ? row + 1 : -1;
    for (int r : m_block.inputRows)
        if (r > row && r <= lastRow())
            return r;
    return -1;
}

void GridCellEditor::PlaceCellEditor(bool takeFocus)
{
    // A hidden editor cannot take the focus; showing it is the job of "Input Data". Entry stopped on another grid of
    // the form leaves this one's editor going with its grid.
    if (m_editor->isHidden())
        return;
    // Reading the cell rectangle scrolls the cell into view first.
    const int left = m_grid->cellLeft(), top = m_grid->cellTop();
    const int width = m_grid->cellWidth(), height = m_grid->cellHeight();
    const int tp = ReadingsGrid::TwipsPerPixel;
    coverCell(QRect(left / tp, top / tp, width / tp, height / tp));
    m_editorRow = m_grid->row();
    m_editorCol = m_grid->col();
    m_editor->raise();
    if (takeFocus)
        m_editor->setFocus();
}

void GridCellEditor::BeginGridEntry()
{
    // The hint how to begin goes once entry has begun, uncovering the database's path.
    if (auto *bar = m_grid->window()->findChild<QStatusBar *>();
        bar && bar->currentMessage() == QLatin1String(kBeginHint))
        bar->clearMessage();
    m_flags.EditStopped = false;
    m_flags.MouseEntry = false;
    m_flags.EditActive = true;
    m_grid->setCol(m_block.startCol);
    m_grid->setRow(m_block.startRow);
    loadCurrentCell();
    m_editor->show();
    PlaceCellEditor();
}

void GridCellEditor::EndGridEntry()
{
    m_flags.EditActive = false;
    m_flags.EditStopped = true;
    m_editor->hide();
    m_grid->setCol(m_block.parkCol);
    m_grid->setRow(m_block.parkRow);
}

void GridCellEditor::reload()
{
    loadCurrentCell();
    PlaceCellEditor();
}

bool GridCellEditor::GridEditorKeyDown(int key)
{
    // An arrow stores what was typed as Tab does, then moves; a value refused as typed gives the cell's text back.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (arrow && !m_tabRight && m_editor->isModified() && !storeText()) {
        reload();
        return true;
    }
    const QList<int> inputs = inputColumnsOf(m_grid->row());
    const int col = m_grid->col();
    const int at = int(inputs.indexOf(col));
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = key == Qt::Key_Up;
        const int target = up ? inputRowAbove(m_grid->row()) : inputRowBelow(m_grid->row());
        if (target >= 0) {
            // A row whose cell in this column takes no input: the nearest cell of the row that does.
            const int col =
                isInputCell(target, m_grid->col()) ? m_grid->col() : nearestInputColumn(target, m_grid->col());
            m_grid->setCurrentCell(target, col >= 0 ? col : m_grid->col());
            reload();
        } else if (up ? m_block.upAtFirstReloads : m_block.downAtLastReloads) {
            reload();
        } else {
            PlaceCellEditor();
        }
        return true;
    }
    case Qt::Key_Left: {
        // The previous input column (off the input columns as the block says); no move reloads or keeps typing.
        int target = col;
        if (at > 0) {
            target = inputs[at - 1];
        } else if (at < 0 && m_block.offInputMove == OffInputMove::NearestInput) {
            for (int c : inputs)
                if (c < col)
                    target = c;
        } else if (at < 0 && m_block.offInputMove == OffInputMove::OneColumn && col > 0) {
            target = col - 1;
        }
        if (target == col && !m_block.leftAtFirstReloads) {
            PlaceCellEditor();
            return true;
        }
        m_grid->setCol(target);
        reload();
        return true;
    }
    case Qt::Key_Right: {
        if (m_block.beforeRight)
            m_block.beforeRight(m_grid->row(), col);
        if (m_block.rightStaysBelowLastRow && m_grid->row() > lastRow()) {
            reload();
            return true;
        }
        int next = -1;
        for (int c : inputs)
            if (c > col) {
                next = c;
                break;
            }
        if (at < 0 && m_block.offInputMove != OffInputMove::NearestInput) {
            if (m_block.offInputMove == OffInputMove::OneColumn && next >= 0)
                m_grid->setCol(col + 1);
            reload();
            return true;
        }
        const int below = inputRowBelow(m_grid->row());
        if (next >= 0) {
            m_grid->setCol(next);
        } else if (below >= 0) {
            m_grid->setRow(below);
            m_grid->setCol(m_block.wrapColumn >= 0 ? m_block.wrapColumn : inputColumnsOf(below).value(0));
        } else if (m_block.appendAtEnd && m_block.maxRows >= 0 && m_grid->rows() >= m_block.maxRows) {
            // A row past the last key that fits could never be saved: say so rather than append it, in a note that
            // leaves the keys to the editor.
            Messages::show(m_editor,
                           Messages::Box{QStringLiteral("Warning"),
                                         QStringLiteral("No more rows can be added: at most %1 rows of readings can "
                                                        "be saved.")
                                             .arg(m_block.maxRows - m_block.firstRow),
                                         Messages::Icon::Exclamation, Messages::Buttons::Ok, nullptr, 0,
                                         /*note=*/true});
            PlaceCellEditor();
            return true;
        } else if (m_block.appendAtEnd) {
            const int row = m_grid->rows();
            m_grid->setRows(row + 1);
            m_grid->setRow(row);
            for (int c : m_block.markedColumns)
                m_grid->setCellBackColor(row, c, m_block.markColor);
            m_grid->setCol(m_block.wrapColumn >= 0 ? m_block.wrapColumn : inputs.value(0));
            emit rowAppended(row);
        } else if (m_block.endRightRow >= 0 && m_block.endRightCol >= 0) {
            m_grid->setRow(m_block.endRightRow);
            m_grid->setCol(m_block.endRightCol);
        }
        reload();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (storeText())
            PlaceCellEditor();
        else
            reload();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        tabKey(key == Qt::Key_Backtab);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case kCtrlHome:
    case kCtrlEnd:
        pageKey(key);
        return true;
    case Qt::Key_Escape:
        // Typing is cancelled first; Esc on the stored text ends entry.
        if (m_editor->isModified())
            reload();
        else
            emit escapedAtStored();
        return true;
    default:
        PlaceCellEditor();
        return false;
    }
}

void GridCellEditor::tabKey(bool back)
{
    if (!storeText()) {
        reload();
        return;
    }
    const int row = m_grid->row(), col = m_grid->col(), rows = m_grid->rows();
    bool said = false;
    {
        QObject watching;
        Messages::watch(&watching, [&said](const Messages::Box &) { said = true; });
        if (back) {
            backTab();
        } else {
            // Tab goes where Right goes, through a program's own Right where it takes the key first (its append).
            m_tabRight = true;
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(m_editor, &right);
            m_tabRight = false;
        }
    }
    // Staying put, the next value typed would replace the one just stored: say why Tab went nowhere.
    if (!said && !m_editor->isHidden() && m_grid->row() == row && m_grid->col() == col && m_grid->rows() == rows)
        showInputNote(m_editor,
                      QStringLiteral("%1: no cell %2 this one; what is typed next replaces the value just "
                                     "stored")
                          .arg(cellCaption(row, col), back ? QStringLiteral("before") : QStringLiteral("after")));
}

void GridCellEditor::backTab()
{
    const QList<int> inputs = inputColumnsOf(m_grid->row());
    const int col = m_grid->col();
    const int at = int(inputs.indexOf(col));
    int before = -1;
    for (int c : inputs)
        if (c < col)
            before = c;
    if (at != 0 && before >= 0) {
        m_grid->setCol(before);
    } else if (const int above = inputRowAbove(m_grid->row()); above >= 0 && !inputColumnsOf(above).isEmpty()) {
        m_grid->setRow(above);
        m_grid->setCol(inputColumnsOf(above).last());
    }
    reload();
}

void GridCellEditor::pageKey(int key)
{
    // Typing is stored as Tab stores it; a cell nothing was typed into keeps its text as it is.
    if (m_editor->isModified() && !storeText()) {
        reload();
        return;
    }
    const int first = firstInputRow(), last = lastInputRow();
    if (first < 0 || last < 0) {
        reload();
        return;
    }
    int row = m_grid->row(), col = m_grid->col();
    if (key == kCtrlHome) {
        row = m_block.startRow;
        col = m_block.startCol;
        if (!isInputCell(row, col)) {
            row = first;
            col = inputColumnsOf(first).value(0);
        }
    } else if (key == kCtrlEnd) {
        row = last;
        col = inputColumnsOf(last).last();
    } else {
        const bool down = key == Qt::Key_PageDown;
        const int target = row + (down ? pageRows() : -pageRows());
        // The input row a page away, else the nearest one short of it, else the next one beyond it.
        QList<int> rows;
        for (int r = first; r >= 0 && r <= last; r = inputRowBelow(r))
            if (!inputColumnsOf(r).isEmpty())
                rows << r;
        int reached = row;
        for (int r : rows)
            if (down ? (r > row && r <= target) : (r < row && r >= target && reached == row))
                reached = r;
        if (reached == row)
            for (int r : rows)
                if (down ? (r > row && reached == row) : r < row)
                    reached = r;
        row = reached;
        col = nearestInputColumn(row, col);
    }
    m_grid->setCurrentCell(row, col);
    reload();
}

bool GridCellEditor::storeText()
{
    if (m_block.repeatColumn != -1 && m_editor->text().trimmed() == QLatin1String("/")) {
        const int above = inputRowAbove(m_grid->row());
        // Nothing above to repeat: the cell keeps its text and the box shows it again.
        if (above < 0)
            return false;
        const bool own = m_block.repeatColumn == GridInputBlock::kCurrentColumn;
        const QString repeated = m_grid->textMatrix(above, own ? m_grid->col() : m_block.repeatColumn);
        const int width = boxLengthLimit(m_editor);
        if (width > 0 && repeated.size() > width) {
            showInputNote(m_editor, QStringLiteral("%1: at most %2 characters").arg(boxCaption(m_editor)).arg(width));
            return false;
        }
        m_editor->setText(repeated);
    }
    const QString typed = m_editor->text();
    // What is typed is stored without its outer blanks; a cell left as it was keeps its text exactly (seeded blanks).
    const QString stored = typed == m_grid->text() ? typed : typed.trimmed();
    const int row = m_grid->row(), col = m_grid->col();
    // A date cell takes a date or nothing, as the date box takes only dates.
    if (isDateCell(row, col) && !stored.trimmed().isEmpty() && stored != m_grid->text() &&
        !parseTypedDate(stored).isValid()) {
        const QString held = m_grid->text().trimmed();
        showInputNote(m_editor, QStringLiteral("%1: \"%2\" is not a date; type day/month/year, as 14/12/2026: %3")
                                    .arg(cellCaption(row, col), stored.trimmed(),
                                         held.isEmpty() ? QStringLiteral("the cell stays blank.")
                                                        : QStringLiteral("the cell keeps %1.").arg(held)));
        return false;
    }
    m_grid->setText(stored);
    // The editor shows what its cell now holds, all of it selected so typing replaces it.
    if (m_editor->text() != stored)
        m_editor->setText(stored);
    m_editor->setModified(false);
    m_editor->setSelection(0, int(stored.size()));
    emit entered(row, col, typed);
    return true;
}

bool GridCellEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        standInForScrollBars(event->type() == QEvent::FocusIn);
    // Typing left by a click elsewhere in the window is stored as Tab stores it, so what the form works out from
    // the cell follows it at once; "Stop" drops it instead, and a message box or another window leaves it typed.
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QWidget *to = QApplication::focusWidget();
        if ((reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason) &&
            to && to != m_editor && to->window() == m_editor->window() && !m_stopButtons.contains(to))
            storePendingText();
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return gridKey(*static_cast<QKeyEvent *>(event));
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        int key = press->key();
        // Shift+Tab may arrive as Tab with Shift held.
        if (key == Qt::Key_Tab && (press->modifiers() & Qt::ShiftModifier))
            key = Qt::Key_Backtab;
        // Tab with Ctrl or Alt is the window's, not the grid's.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
            (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Home and End move within the text; with Ctrl they go to the first or last input cell.
        if ((key == Qt::Key_Home || key == Qt::Key_End) && (press->modifiers() & Qt::ControlModifier))
            key = key == Qt::Key_Home ? kCtrlHome : kCtrlEnd;
        // The Right a Tab sends reports as the Tab, once.
        if (m_tabRight && key == Qt::Key_Right)
            return GridEditorKeyDown(key);
        // Arrows and Enter are the editor's own; every other key reaches the box as usual.
        return handleKey(key);
    }
    return QObject::eventFilter(watched, event);
}

bool GridCellEditor::handleKey(int key)
{
    const int fromRow = m_grid->row(), fromCol = m_grid->col();
    const bool handled = GridEditorKeyDown(key);
    // Tab reports as Right, Shift+Tab as Left, the page keys as Up or Down.
    int reported = key;
    if (key == Qt::Key_Tab)
        reported = Qt::Key_Right;
    else if (key == Qt::Key_Backtab)
        reported = Qt::Key_Left;
    else if (key == Qt::Key_PageUp || key == kCtrlHome)
        reported = Qt::Key_Up;
    else if (key == Qt::Key_PageDown || key == kCtrlEnd)
        reported = Qt::Key_Down;
    if (handled && key != Qt::Key_Escape)
        emit keyDone(reported, fromRow, fromCol);
    return handled;
}

bool GridCellEditor::gridKey(const QKeyEvent &press)
{
    // While the editor stands over the grid, a moving key never moves the grid from under it: one the editor let
    // through is used up here; one pressed on the grid itself (after a press on it or its scroll bar) is the
    // editor's, which takes the focus back and moves with the grid.
    if (!m_editor->isHidden()) {
        switch (press.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!m_editor->hasFocus()) {
                m_editor->setFocus(Qt::OtherFocusReason);
                QKeyEvent again(QEvent::KeyPress, press.key(), press.modifiers(), press.text());
                QCoreApplication::sendEvent(m_editor, &again);
            }
            return true;
        default:
            return false;
        }
    }
    // Typing on the grid before entry runs would vanish: the status bar says how to begin.
    const QString text = press.text();
    if (m_editor->isHidden() && !text.isEmpty() && text.at(0).isPrint() &&
        !(press.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        if (auto *bar = m_grid->window()->findChild<QStatusBar *>())
            bar->showMessage(QLatin1String(kBeginHint), kHintMs);
    return false;
}

void GridCellEditor::pressEnter()
{
    if (!m_editor->isHidden())
        handleKey(Qt::Key_Return);
}

namespace {

// Ends entry when its button takes the focus from the user, by a click or a key.
class StopOnFocus : public QObject {
public:
    StopOnFocus(QPushButton *stop, GridCellEditor *editor) : QObject(stop), m_editor(editor)
    {
        stop->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && m_editor) {
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                m_editor->EndGridEntry();
                break;
            default: // the window came back to the front, or a popup closed
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<GridCellEditor> m_editor;
};

} // namespace

void GridCellEditor::addStopButton(QWidget *stop)
{
    m_stopButtons << stop;
}

void bindStopButton(QPushButton *stop, GridCellEditor *editor, StopOn when)
{
    editor->addStopButton(stop);
    if (when == StopOn::Focus)
        new StopOnFocus(stop, editor);
    else
        QObject::connect(stop, &QPushButton::clicked, editor, &GridCellEditor::EndGridEntry);
}

} // namespace gv
