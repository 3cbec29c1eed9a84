#pragma once
// The inputs each result of a program is worked from, as the test's physics says and a checking engineer reads it:
// each program's entry states its list (ProgramChecks::workedFrom), apart from the programs' own lists of what clears
// what, so a walk that changes one input can hold the results that changed to those worked from it.
#include "programs/programchecks.h"

#include <QList>
#include <QString>

namespace gv {

// Whether the result at (name, row, column) has an entry in the list, and whether the input at (input, inputRow,
// inputColumn) is among those it is worked from.
struct WorkedFromAnswer {
    bool listed = false, from = false;
};
WorkedFromAnswer workedFrom(const QList<WorkedFrom> &list, const QString &name, int row, int column,
                            const QString &input, int inputRow, int inputColumn);

} // namespace gv
