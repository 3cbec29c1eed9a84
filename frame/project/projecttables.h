#pragma once
// A program's own tables in the project database, each described once as data: creating and seeding the
// missing ones, loading their rows in key order and saving a grid's rows back under their keys.
// Table and column names are constants of the program; every value travels as a bound parameter.
#include "frame/project/gridtable.h"
#include "platform/database.h"
#include "platform/texttable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace gv {

// The value every column of a seeded row holds unless the table says otherwise: three blanks.
inline const QString kBlankSeed = QStringLiteral("   ");

// One data column: its name, its "text(n)" width and the value a seeded or reset row holds.
struct TableColumn {
    QString name{};
    int width = 10;
    QString seed = kBlankSeed;
    // A value the program works out (a result), never typed: one too wide for the column is saved blank and said,
    // where a typed value too wide refuses the save.
    bool computed = false;
};

// One table of a program.
struct ProjectTable {
    QString name{};
    // The key column, created first as text(keyWidth) and holding " 1", " 2", ... for rows 1, 2, ...;
    // empty for a one-row table that has no key (saved by an UPDATE without WHERE).
    QString key{};
    int keyWidth = 3;
    // Keys written with the leading blank of a number turned into text (" 1"); false: bare digits ("1").
    bool keyBlank = true;
    // The data columns after the key, in the order they are created; rows are read and written in this order.
    QList<TableColumn> columns{};
    // Rows seeded in a new table (keys " 1" .. " n"), each with its columns' seeds.
    int seededRows = 1;
    // Seed rows given in full (data columns only); when set they replace seededRows and the column seeds.
    QList<QStringList> seedRows{};
    // Columns that end the load: it stops at the first row where all of them are blank (a "0" is a value).
    // Empty for fixed slots (cans, trials, specimens), which are loaded in full, empty ones included.
    QStringList endColumns{};
    // Keyed rows up to this number that a shorter grid no longer covers are reset to their seeds on save;
    // rows past it are never shown and never written. -1: every stored row past the grid is reset.
    int shownRows = -1;

    // Names of the data columns, in order.
    QStringList columnNames() const;
    // The seed values of row `number` (1-based).
    QStringList seedRow(int number) const;
    // The key text of row `number` (1-based), as seeding and inserting write it.
    QString keyText(int number) const;
    // The CREATE TABLE statement, the key first.
    QString createStatement() const;
};

// The most rows a keyed table can hold: keys with a leading blank number rows with at most n - 1 digits in a
// text(n) key (" 99" is the last key of a text(3) key), bare keys with n. A table without key holds one row.
int maxKeyedRows(const ProjectTable &table);

// The width of the column that grid cell (row, col) shows, for a table laid out in the grid by `layout` with
// `count` table rows from the layout's first row (-1: every row to the grid's end); 0 when the cell shows none.
int gridCellWidth(const ProjectTable &table, const GridLayout &layout, int row, int col, int count = -1);

// How a refusal names a table's places as the user sees them, never by table or column names.
struct TableCaptions {
    // Row i (from 0) as the user sees it, e.g. `reading 3 on "Data Monitor(No.1)"`; none: "row i + 1".
    std::function<QString(int row)> row{};
    // The box caption or grid heading of each data column, in the table's order; a missing one: "column n".
    QStringList columns{};
};

// Creates and seeds every table of the list that the project lacks, each on its own (a savepoint apiece, one
// commit for all): a table that exists is left as it is, and one that cannot be created is undone alone and
// stops none of the others. False when one could not be created (the first error is in db.lastError()).
bool ensureTables(Database &db, const QList<ProjectTable> &tables);

// Rows of the table in key order (ORDER BY rowid), one text per data column; for a table with end columns
// only the rows before the first blank one. The connection keeps the count as the rows the form holds (see
// writeTableRows). No result when the table or a column is missing (db.lastError()).
std::optional<TextTable> loadTableRows(Database &db, const ProjectTable &table);

// Why saving these rows must be refused before anything is written, naming the row and column as the captions
// say; empty when they may be saved. Refused: for a table with end columns, a blank row before filled ones; a
// row whose key is wider than the key column; a value wider than its column.
QString saveRefusal(const ProjectTable &table, const TextTable &rows, const TableCaptions &captions = {});

// Writes the rows (row i under key i + 1) inside the caller's transaction: UPDATEs for stored keys, INSERTs
// for the rest, and stored rows past the rows that the form held since its load (up to shownRows) reset to their
// seeds: the rows loadTableRows gave, grown by each save; a table never loaded is held as a load would show it now.
// Rows the form never loaded (after a blank row) keep their values. For a table with end columns, blank rows after
// the last filled one count as past the rows. A one-row table without key takes row 0. Does not check saveRefusal.
bool writeTableRows(Database &db, const ProjectTable &table, const TextTable &rows);

// Writes the data columns of the stored row numbered `number` (its key read as a number: " 2" and "2" alike), one
// value a column in the table's order; a row that is not stored is left unwritten (true).
bool updateKeyedRow(Database &db, const ProjectTable &table, int number, const QStringList &values);

// Deletes stored row `row` (from 0, in key order) of a keyed table, as one transaction: every later stored row moves
// up under the key before it and the last stored row goes back to its seeds; the keys stay as stored. Nothing
// changes for a row past the stored ones. False when the database refuses (db.lastError()).
bool deleteTableRow(Database &db, const ProjectTable &table, int row);

// One table's rows to save, and how a refusal names its places.
struct TableSave {
    const ProjectTable *table = nullptr;
    TextTable rows;
    TableCaptions captions{};
    QString place{}; // the grid or tab the user fills it from; a statement the database refuses is told by it
    // Names what made the worked-out values of `column` in `rows` (from 0) too wide, in one sentence ending "left
    // blank."; none, or an empty answer: the column and the rows are named.
    std::function<QString(int column, const QList<int> &rows)> tooWide{};
};

// Table rows counted from 0 as the user counts them, from 1, in runs after their noun: "reading 3", "readings 2–50".
QString rowRuns(const QList<int> &rows, const QString &one, const QString &many);

// A program's save: a worked-out value too wide for its column is left blank, each column's rows said once in a note
// of the save (Database::notes); every table's rows are then checked (a refusal writes nothing and is the error text),
// then `first` (the header update, when given) and every table are written as one transaction, all or nothing.
// A statement the database refuses in a table with a place (or in `first`, with firstPlace) is told as
// "\"<place>\": <the database's reason> Nothing was saved."; without a place the error is the database's own.
bool saveProjectTables(Database &db, const QList<TableSave> &saves, const std::function<bool()> &first = {},
                       const QString &firstPlace = {});

// The last failure of `db` when it was a value wider than the file's column, in the user's words naming the file and
// the width: by `caption` (the box or column as the user sees it) when given, else by the column's name. Any other
// failure: the database's own text.
QString valueTooLong(const Database &db, const QString &caption = {});

} // namespace gv
