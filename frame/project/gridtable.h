#pragma once
// Copies between a readings grid on the form and the text table the calculations work on, and between a
// grid's text and the rows of a project table, row by row or one table row per grid column.
#include "platform/texttable.h"

#include <QList>
#include <algorithm>

class QColor;

namespace gv {

class ReadingsGrid;

// Every cell of the grid, fixed cells included, as a text table of the same size.
TextTable tableFromGrid(const ReadingsGrid &grid);
// Writes every cell of the table into the grid (the grid takes the table's row count); the marked
// columns of every row get the computed-cell colour.
void fillGrid(ReadingsGrid &grid, const TextTable &table, const QList<int> &markedColumns, const QColor &mark);

// Where a table's rows stand in a grid's text. Row by row: table row i is grid row first + i and table
// column c is grid column cells[c]. Transposed (one trial per grid column): table row i is grid column
// first + i and table column c is grid row cells[c]. A cell of -1 is a table column the grid does not show.
struct GridLayout {
    bool transposed = false;
    int first = 0;
    QList<int> cells{};
};

// The grid positions from, from + 1, ..., from + count - 1: the cells of consecutive table columns.
inline QList<int> cellRange(int from, int count)
{
    QList<int> cells;
    for (int i = 0; i < count; ++i)
        cells << from + i;
    return cells;
}

// The table rows a grid holds: `count` of them from the layout's first row (transposed: column), or all up
// to the grid's end when count is -1; one table column per layout cell. (Inline: table code stays free of
// the widget library.)
inline TextTable rowsFromGrid(const TextTable &grid, const GridLayout &layout, int count = -1)
{
    const int end = layout.transposed ? grid.cols() : grid.rows();
    if (count < 0)
        count = std::max(end - layout.first, 0);
    TextTable rows(count, int(layout.cells.size()));
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < layout.cells.size(); ++c) {
            const int at = layout.cells[c];
            if (at >= 0)
                rows.setCell(i, c,
                             layout.transposed ? grid.cell(at, layout.first + i) : grid.cell(layout.first + i, at));
        }
    return rows;
}

// Writes table rows into their places in the grid's text; the grid grows to hold every row, never shrinks.
inline void rowsToGrid(const TextTable &rows, TextTable &grid, const GridLayout &layout)
{
    if (layout.transposed)
        grid.setCols(std::max(grid.cols(), layout.first + rows.rows()));
    else
        grid.setRows(std::max(grid.rows(), layout.first + rows.rows()));
    for (int i = 0; i < rows.rows(); ++i)
        for (int c = 0; c < std::min(rows.cols(), int(layout.cells.size())); ++c) {
            const int at = layout.cells[c];
            if (at < 0)
                continue;
            if (layout.transposed)
                grid.setCell(at, layout.first + i, rows.cell(i, c));
            else
                grid.setCell(layout.first + i, at, rows.cell(i, c));
        }
}

} // namespace gv
