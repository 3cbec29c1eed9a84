#pragma once
// Where a program's save stores what the user types outside the general data: each readings grid's table and the
// places of its rows in the grid, and each other box's table, column and row. Written by each program beside its
// tables, from the same descriptions its save uses.
#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

#include <QList>
#include <QString>

namespace gv {

// A readings grid's cells saved into one table: table row i stands in the grid where `layout` puts row i (a grid may
// hold several tables, each in its own cells).
struct StoredGrid {
    QString grid;       // the grid's object name
    ProjectTable table; // its description, as the save writes it
    GridLayout layout;
    int count = -1;   // table rows the save takes from the layout's first; -1: every row to the grid's end
    int firstRow = 0; // the stored row (from 0, in key order) of the layout's first
};

// A box saved into one column of one row of a table.
struct StoredBox {
    QString box; // the box's object name, or its editable combo's
    QString table;
    QString column;
    int width = 0; // the column's width
    int row = 0;   // the stored row (from 0, in key order) the save writes it into
};

// A column the save writes again into a column of another table, row for row: a results grid that names each
// specimen as typed ("TABLE.column" each); or one row of it into every row (a name kept once for every specimen).
struct StoredCopy {
    QString from;
    QString to;
    int fromRow = -1; // -1: row for row
};

struct StoredPlaces {
    QList<StoredGrid> grids;
    QList<StoredBox> boxes;
    QList<StoredCopy> copies;
};

// The box's column `column` of the table, with its width (0 when the table has no such column).
inline StoredBox storedBox(const QString &box, const ProjectTable &table, const QString &column, int row = 0)
{
    int width = 0;
    for (const TableColumn &c : table.columns)
        if (c.name == column)
            width = c.width;
    return {box, table.name, column, width, row};
}

// The box's column by its place among the table's data columns.
inline StoredBox storedBox(const QString &box, const ProjectTable &table, int column, int row = 0)
{
    return storedBox(box, table, table.columns.value(column).name, row);
}

} // namespace gv
