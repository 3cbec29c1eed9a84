#pragma once
// The tables a materials test keeps one row a specimen of: the shown specimen's results row (loaded, stored and
// refused whole when a value is wider than its column), the readings table shown in the grid, and the save of the
// sample and readings grids with the general data and every specimen's results, as one transaction.
#include "frame/project/gridtable.h"
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace gv {

// A results table of one row a specimen: its columns' captions name the box a refusal is about, and `update`
// writes every column of one row (its values bound in column order, then the specimen number).
struct SpecimenResultRow {
    const ProjectTable *table = nullptr;
    QStringList captions{};
};

// The values of specimen's row (1 up); none when the table cannot be read or has no such row.
std::optional<QStringList> loadSpecimenResults(Database &db, const SpecimenResultRow &result, int specimen);
// The same as the program's results type (its fromValues).
template <typename Results>
std::optional<Results> loadSpecimenResultsAs(Database &db, const SpecimenResultRow &result, int specimen)
{
    if (const std::optional<QStringList> values = loadSpecimenResults(db, result, specimen))
        return Results::fromValues(*values);
    return std::nullopt;
}
// Why the values cannot be stored, naming the first too wide for its column; empty when all fit.
QString specimenResultRefusal(const SpecimenResultRow &result, const QStringList &values);
// Writes specimen's row; a refused row writes nothing and leaves its reason as the database's error.
bool storeSpecimenResults(Database &db, const SpecimenResultRow &result, int specimen, const QStringList &values);

// The sample table's rows (one a specimen), at most `specimens` of them, for the program to place in its grid;
// none when it cannot be read. `problems` gets a line naming the table and `place` when it cannot be read or holds
// fewer rows (`noun`: what a row is, "specimens" or "beams").
TextTable loadSpecimenSamples(Database &db, const ProjectTable &table, const QString &place, int specimens,
                              const QString &noun, QStringList &problems);

// The readings table into a grid of `cols` columns: one row of "  " in its first `seededCols` columns when the
// table is empty or unreadable; the problem (naming the table and `place`) when it cannot be read, else none.
QStringList loadSpecimenReadings(Database &db, const ProjectTable &table, const GridLayout &layout, int cols,
                                 int seededCols, const QString &place, TextTable &readings);

// What a save writes of the sample grid ("Sample Data", a row a specimen) and the readings grid ("Data Monitor").
struct SpecimenGridRows {
    const ProjectTable *table = nullptr;
    TextTable rows;
    QStringList captions{};
    // Names what made worked-out values too wide (TableSave::tooWide).
    std::function<QString(int column, const QList<int> &rows)> tooWide{};
};

// The general data, the sample and readings rows and every specimen's results row (specimen i + 1's in `rows[i]`),
// as one transaction; refused whole, with nothing written, when a result is too wide.
bool saveSpecimenTest(Database &db, HeadLayout head, const ProjectHeaderRecord &general, const SpecimenGridRows &sample,
                      const SpecimenGridRows &readings, const SpecimenResultRow &result,
                      const QList<QStringList> &rows);

// The general data and one table of one row per grid row (row i under key i + 1), as one transaction; refused
// whole, with nothing written, as saveRefusal says. A refusal names `row n of "<place>"` and the column caption.
bool saveSpecimenTable(Database &db, HeadLayout head, const ProjectHeaderRecord &general, const ProjectTable &table,
                       const TextTable &rows, const QString &place, const QStringList &columnCaptions);

// Data columns of one width, by name.
QList<TableColumn> sameWidthColumns(const QStringList &names, int width);
// The readings table of a load-deformation test ("RESULT1"): a load and six deformations a reading, text(10) each,
// `seededRows` blank rows in a new project.
ProjectTable deformationReadingsTable(int seededRows);

// The table rows the grid holds (see rowsFromGrid); a table column the grid does not show gets the blank seed.
TextTable seededRowsFromGrid(const TextTable &grid, const GridLayout &layout);

// A sample grid of a specimen a column (specimen n in column n, its values from row 1 down) and lists of one box
// value a specimen, as the sample table's rows: row n - 1 holds column n's values, then its value of each list.
TextTable specimenColumnRows(const TextTable &grid, int specimens, const QList<QStringList> &boxes);
// The sample table's rows back: row i into column i + 1 of the grid (rows 1 on) and into the lists' entry i.
void specimenColumnsFromRows(const TextTable &rows, TextTable &grid, const QList<QStringList *> &boxes);

// The tables of a specimen-graph program: the sample table (a row a specimen), the readings table (a row a
// reading, placed in the grid's text by `readingsLayout`) and the results table (a row a specimen), with the
// captions a refusal names their columns by.
struct SpecimenTestTables {
    HeadLayout head = HeadLayout::MaterialHeadLayout;
    const ProjectTable *sample = nullptr, *readings = nullptr;
    SpecimenResultRow result{};
    QStringList sampleCaptions{}, readingCaptions{};
    GridLayout readingsLayout{};
    int specimens = 3;
    QString noun = QStringLiteral("specimens"); // what a sample row is, in a problem
    int readingCols = 0, seededReadingCols = 0; // the readings grid's columns, those seeded with two blanks
};

// The sample table's rows and the readings in the grid's text; one line per table missing or short.
QStringList loadSpecimenTest(Database &db, const SpecimenTestTables &tables, TextTable &sampleRows,
                             TextTable &readings);
// Saves the general data, the sample rows, the readings grid and every specimen's results row as one transaction.
// `readingsTooWide` names what made worked-out readings too wide for their columns (TableSave::tooWide).
bool saveSpecimenTest(Database &db, const SpecimenTestTables &tables, const ProjectHeaderRecord &general,
                      const TextTable &sampleRows, const TextTable &readings, const QList<QStringList> &results,
                      const std::function<QString(int column, const QList<int> &rows)> &readingsTooWide = {});

} // namespace gv
