/*
 * Searches a list of results and their inputs for one result, and tells whether it is listed and
 * whether a given input feeds it.
 */
#include "programs/checks/workedfrom.h"

namespace gv {
namespace {

// kSame ties an input to the result's own place: for a result in row 3 it accepts only row 3.
bool fits(int at, int own, int wanted) { return wanted == kAny || (wanted == kSame ? at == own : at == wanted); }

} // namespace

WorkedFromAnswer workedFrom(const QList<WorkedFrom> &list, const QString &name, int row, int column,
                            const QString &input, int inputRow, int inputColumn)
{
    WorkedFromAnswer answer;
    for (const WorkedFrom &w : list) {
        if (w.result.name != name || !fits(row, row, w.result.row) || !fits(column, column, w.result.column))
            continue;
        // The search goes on after a match, so several entries for one result add up their inputs.
        answer.listed = true;
        for (const At &in : w.from)
            answer.from = answer.from ||
                          (in.name == input && fits(inputRow, row, in.row) && fits(inputColumn, column, in.column));
    }
    return answer;
}

} // namespace gv
