/*
 * Copies cell texts between a readings grid and a text table; filling a grid changes its row count
 * but not its column count.
 */
#include "frame/project/gridtable.h"

#include "platform/grid.h"

#include <QColor>

namespace gv {

TextTable tableFromGrid(const ReadingsGrid &grid)
{
    TextTable table(grid.rows(), grid.cols());
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            table.setCell(r, c, grid.textMatrix(r, c));
    return table;
}

void fillGrid(ReadingsGrid &grid, const TextTable &table, const QList<int> &markedColumns, const QColor &mark)
{
    // The previous setting is put back at the end, so a caller that had already turned redrawing
    // off keeps it off.
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(table.rows());
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < std::min(table.cols(), grid.cols()); ++c)
            grid.setTextMatrix(r, c, table.cell(r, c));
        for (int c : markedColumns)
            grid.setCellBackColor(r, c, mark);
    }
    grid.setRedraw(redraw);
}

} // namespace gv
