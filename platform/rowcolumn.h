#pragma once
// One computed column over a table of one row per specimen, as the brick and concrete programs calculate it.
#include "platform/textnum.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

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

// The rows whose result lies beyond what the test can give, gathered while a column is calculated and named in one
// line whatever their number: "row 2: the absorption 99.10 % from W1 (gm) 18 and W2 (gm) 2000 is beyond <bounds>",
// or "rows 2, 4-5: the absorptions 99.10, 100.00 and 100.00 % from their W1 (gm) and W2 (gm) are beyond <bounds>".
class BeyondBounds {
public:
    // The result as the line names it ("the absorption", "the absorptions"), its unit ("%"), the captions of the
    // inputs it is worked from and its bounds as a message names them.
    BeyondBounds(QString one, QString many, QString unit, QStringList inputs, QString bounds)
        : m_one(std::move(one)), m_many(std::move(many)), m_unit(std::move(unit)), m_inputs(std::move(inputs)),
          m_bounds(std::move(bounds))
    {
    }
    // A row's result beyond the bounds, with its inputs' typed values.
    void add(const TextTable &rows, const SpecimenRow &row, double value);
    // The line after `heading` (when the message has none yet); nothing when no row was beyond.
    void addTo(QStringList &message, const QString &heading) const;

private:
    QString m_one, m_many, m_unit;
    QStringList m_inputs;
    QString m_bounds;
    QList<int> m_rows;
    QStringList m_values, m_from;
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
