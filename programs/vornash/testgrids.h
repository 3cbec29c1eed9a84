#pragma once
// Grids for the direct shear tests, built from plain lists.
#include "platform/texttable.h"
#include "programs/vornash/calculation.h"

#include <QList>
#include <QStringList>

namespace gv {

// A readings grid (two heading rows) with one row per list: columns 0 onwards.
inline TextTable readingsGrid(const QList<QStringList> &rows)
{
    TextTable t(kShearFirstReadingRow + int(rows.size()), kShearReadingCols);
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c)
            t.setCell(kShearFirstReadingRow + i, c, rows[i][c]);
    return t;
}

} // namespace gv
