#pragma once
// One computed column over a table of one row per specimen, as the brick and concrete programs calculate it.
#include "platform/textnum.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace gv {

// What one computed column is and how its messages name it.
struct SpecimenColumn {
    int firstInput = 0, lastInput = 0; // a row with none of these cells typed is left out, its result blank
    int result = 0;                    // the computed column
    int width = 0;                     // characters the result's column takes
    QString name;                      // "the absorption": "row 3: the absorption is too large for its column"
    QString heading;                   // the first line of the message when any row is left blank
    QList<int> from;                   // the inputs a result too wide is named with, with their typed values
};

// A row's cells as a message names them: "row 3: W1 (gm)", and the inputs it lacks or cannot read.
struct SpecimenRow {
    int index = 0;
    QString label; // "row 3"
    const QStringList *captions = nullptr;
    MissingInputs missing;
    QString name(int col) const { return label + QStringLiteral(": ") + captions->value(col); }
    std::optional<double> read(const TextTable &rows, int col, Allowed allowed = Allowed::AnyValue)
    {
        return missing.read(rows.cell(index, col), name(col), allowed);
    }
};

// Fills column.result of every typed row with compute(row, problems), shown to two decimals ("#0.00"); a row whose
// value is none, no number or too wide for the column is left blank, one too wide named with the inputs it is worked
// from ("row 3: the compression from Max. Load (MN) 1e300 and Area (m^2) 0.0091 is too large for its column"). compute
// reads its inputs through the row (every input it lacks is named, not only the first) and adds any other reason to
// `problems`. Returns the heading and the lines of every row left blank; none when every typed row has its result.
QStringList
CalculateSpecimenColumn(TextTable &rows, const SpecimenColumn &column, const QStringList &captions,
                        const std::function<std::optional<double>(SpecimenRow &row, QStringList &problems)> &compute);

} // namespace gv
