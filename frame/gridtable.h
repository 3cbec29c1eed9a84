#pragma once
// Copies between a readings grid on the form and the text table the calculations work on.
#include "platform/texttable.h"

#include <QColor>
#include <QList>

namespace gv {

class ReadingsGrid;

// Every cell of the grid, fixed cells included, as a text table of the same size.
TextTable tableFromGrid(const ReadingsGrid &grid);
// Writes every cell of the table into the grid (the grid takes the table's row count); the marked
// columns of every row get the computed-cell colour.
void fillGrid(ReadingsGrid &grid, const TextTable &table, const QList<int> &markedColumns, const QColor &mark);

} // namespace gv
