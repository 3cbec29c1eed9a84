#pragma once
// The inputs each result of a program is worked from, as the test's physics says and a checking engineer reads it:
// held here, apart from the programs' own lists of what clears what, so a walk that changes one input can hold the
// results that changed to those worked from it.
#include <QHash>
#include <QList>
#include <QString>

namespace gv {

// A row or column of a place: any of them, or the same as the result's own (a can's weights feed its column only).
constexpr int kAny = -1;
constexpr int kSame = -2;

// A box by its name (row and column kAny), or cells of a grid by the grid's name.
struct At {
    QString name;
    int row = kAny, column = kAny;
};

// A result place and the input places it is worked from; no inputs: the place shows what no input changes (a
// heading, a label of its row).
struct WorkedFrom {
    At result;
    QList<At> from;
};

// The program's list; empty when it has none.
const QList<WorkedFrom> &workedFromOf(const QString &program);

// Whether the result at (name, row, column) has an entry in the list, and whether the input at (input, inputRow,
// inputColumn) is among those it is worked from.
struct WorkedFromAnswer {
    bool listed = false, from = false;
};
WorkedFromAnswer workedFrom(const QList<WorkedFrom> &list, const QString &name, int row, int column,
                            const QString &input, int inputRow, int inputColumn);

} // namespace gv
