/*
 * Creates, loads and saves the tables of a project file, each described by a ProjectTable whose
 * key, end columns, seeds and widths decide the SQL that is built. ensureTables() creates and
 * seeds the tables the file lacks, and loadTableRows() reads one and records in the Database how
 * many rows the form now holds. saveProjectTables() blanks worked-out values that are too wide,
 * checks every table with saveRefusal(), and only then writes them all in one transaction through
 * writeTableRows(). That function and deleteTableRow() use the held row count to tell rows the
 * user cleared from rows the form never showed. Row indexes are zero-based, while key numbers and
 * seed row numbers start at 1.
 */
#include "frame/project/projecttables.h"

#include "frame/project/columnfit.h"
#include "platform/textnum.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace gv {

namespace {

// The list for a VALUES clause: placeholders(3) gives "?,?,?".
QString placeholders(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(u',');
}

// The SET list of an UPDATE. Its values are bound in column order, so a key compared in a WHERE
// clause after it must be bound last.
QString assignments(const QStringList &columns)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = ?");
    return sets.join(u',');
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Indexes of the end columns among the data columns.
QList<int> endIndexes(const ProjectTable &table)
{
    // A name in endColumns that matches no data column adds no index, so the result may be empty
    // even when end columns are named.
    QList<int> indexes;
    const QStringList names = table.columnNames();
    for (const QString &end : table.endColumns)
        for (int c = 0; c < names.size(); ++c)
            if (names[c].compare(end, Qt::CaseInsensitive) == 0)
                indexes << c;
    return indexes;
}

// With no end columns every row counts as blank here, so callers test for an empty `ends` before
// they rely on the answer.
bool rowIsBlank(const TextTable &rows, int row, const QList<int> &ends)
{
    for (int c : ends)
        if (!isBlank(rows.cell(row, c)))
            return false;
    return true;
}

// Rows a save writes: all of them for fixed slots; up to the last filled one where end columns close the rows.
int rowsToWrite(const ProjectTable &table, const TextTable &rows)
{
    const QList<int> ends = endIndexes(table);
    if (ends.isEmpty())
        return rows.rows();
    // Only blank rows at the end are cut. With rows filled, blank, filled, blank the result is 3,
    // and the gap at the second row is left for saveRefusal() to report.
    int n = rows.rows();
    while (n > 0 && rowIsBlank(rows, n - 1, ends))
        --n;
    return n;
}

// How many of the stored rows a load shows: all of them, or those before the first row whose end columns (indexes
// into each stored row) are all blank.
int loadedCount(const Rows &stored, const QList<int> &ends)
{
    // Unlike rowsToWrite() this stops at the first blank row: with rows filled, blank, filled it
    // returns 1, and the third row stays in the file unseen.
    for (int i = 0; !ends.isEmpty() && i < stored.size(); ++i) {
        bool blank = true;
        for (int c : ends)
            blank = blank && isBlank(stored.values[i].value(c));
        if (blank)
            return i;
    }
    return stored.size();
}

// The row number a stored key holds; 0 when it is no whole positive number.
int keyNumber(const QString &key)
{
    // The upper limit of 1e9 keeps the cast to int in range, and the comparison with floor() turns
    // a key such as 2.5 into 0.
    const auto value = strictNumber(key);
    if (!value || *value < 1 || *value != std::floor(*value) || *value > 1e9)
        return 0;
    return int(*value);
}

// A table without a key holds a single record, so only row 0 of `rows` is written. The UPDATE
// needs no WHERE clause for that reason; the count decides between it and a first INSERT. Empty
// `rows` leave the table as it is.
bool writeKeylessRow(Database &db, const ProjectTable &table, const TextTable &rows)
{
    if (rows.rows() == 0)
        return true;
    const auto stored = db.query(QStringLiteral("SELECT count(*) FROM %1").arg(table.name));
    if (!stored || stored->isEmpty())
        return false;
    QStringList values;
    for (int c = 0; c < table.columns.size(); ++c)
        values << rows.cell(0, c);
    const QStringList names = table.columnNames();
    if (Val(stored->values[0].value(0)) > 0)
        return db.exec(QStringLiteral("UPDATE %1 SET %2").arg(table.name, assignments(names)), values);
    return db.exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table.name, names.join(u','), placeholders(names.size())),
        values);
}

// Creates one table and inserts its seed rows, keys " 1" .. " n" first when the table has a key.
bool createSeeded(Database &db, const ProjectTable &table)
{
    if (!db.exec(table.createStatement()))
        return false;
    QStringList names = table.columnNames();
    // Explicit seed rows set the count; seededRows counts only when there are none, and each row
    // then takes the seeds of its columns.
    const int count = table.seedRows.isEmpty() ? table.seededRows : int(table.seedRows.size());
    QList<QStringList> values;
    values.reserve(count);
    for (int i = 1; i <= count; ++i)
        values << (table.key.isEmpty() ? table.seedRow(i) : QStringList{table.keyText(i)} + table.seedRow(i));
    // The key goes in front here because each row of values above starts with its key text; names
    // and values must keep the same order.
    if (!table.key.isEmpty())
        names.prepend(table.key);
    return db.execBatch(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table.name, names.join(u','), placeholders(names.size())),
        values);
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Falls back to a one-based number when the table gives no caption: index 2 becomes "row 3".
QString rowCaption(const TableCaptions &captions, int row)
{
    const QString caption = captions.row ? captions.row(row) : QString();
    return caption.isEmpty() ? QStringLiteral("row %1").arg(row + 1) : caption;
}

QString columnCaption(const TableCaptions &captions, int column)
{
    const QString caption = captions.columns.value(column);
    return u'"' + (caption.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : caption) + u'"';
}

// The leading blank lets this follow a finished sentence directly.
const QString kNothingSaved = QStringLiteral(" Nothing was saved.");

// Names are compared without regard to case; -1 means that no data column matches, which includes
// the key column, as it is not among `columns`.
int columnIndex(const ProjectTable &table, const QString &name)
{
    for (int c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

// Words the width refusal the database recorded, by the caption the user knows when there is one
// and otherwise by the column's name in the file. Without such a refusal it returns the last error
// unchanged, so it can be used for a failure of either kind.
QString valueTooLong(const Database &db, const QString &caption)
{
    const auto wide = db.widthRefusal();
    if (!wide)
        return db.lastError();
    const QString file = QDir::toNativeSeparators(db.path());
    if (!caption.isEmpty())
        return QStringLiteral("\"%1\" holds more characters than the project file \"%2\" keeps there (at most %3)")
            .arg(caption, file)
            .arg(wide->width);
    return QStringLiteral("a value is too long for the column %1 of the project file \"%2\", which keeps at most %3 "
                          "characters there")
        .arg(wide->column, file)
        .arg(wide->width);
}

QStringList ProjectTable::columnNames() const
{
    QStringList names;
    for (const TableColumn &c : columns)
        names << c.name;
    return names;
}

// A key with keyBlank set carries a leading blank, which uses up one character of keyWidth;
// maxKeyedRows() allows for it.
QString ProjectTable::keyText(int number) const
{
    return keyBlank ? Str(number) : QString::number(number);
}

QStringList ProjectTable::seedRow(int number) const
{
    // `number` is one-based. A listed seed row is padded or cut to the number of columns, so that
    // its values always match the placeholders of the statement they are bound to; a number past
    // the list takes the seed of each column.
    if (number >= 1 && number <= seedRows.size()) {
        QStringList row = seedRows[number - 1];
        while (row.size() < columns.size())
            row << kBlankSeed;
        return row.mid(0, columns.size());
    }
    QStringList row;
    for (const TableColumn &c : columns)
        row << c.seed;
    return row;
}

// SQLite does not enforce the length in text(n), so declaring it here does not stop a longer
// value; saveRefusal() compares lengths before a save.
QString ProjectTable::createStatement() const
{
    QStringList parts;
    if (!key.isEmpty())
        parts << QStringLiteral("%1 text(%2)").arg(key).arg(keyWidth);
    for (const TableColumn &c : columns)
        parts << QStringLiteral("%1 text(%2)").arg(c.name).arg(c.width);
    return QStringLiteral("CREATE TABLE %1(%2)").arg(name, parts.join(u','));
}

bool ensureTables(Database &db, const QList<ProjectTable> &tables)
{
    const auto existing = db.query(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"));
    if (!existing)
        return false;
    QList<const ProjectTable *> missing;
    for (const ProjectTable &table : tables)
        if (!std::any_of(existing->values.cbegin(), existing->values.cend(),
                         [&](const QStringList &row) { return row.value(0) == table.name.toLower(); }))
            missing << &table;
    // Returning here spares a file that has all its tables an empty transaction.
    if (missing.isEmpty())
        return true;

    // Each table is created and seeded inside its own savepoint: a table that fails is undone alone and never
    // stops the others, and the whole creation costs one commit.
    QString error;
    const bool committed = db.inTransaction([&] {
        for (const ProjectTable *table : missing) {
            if (!db.exec(QStringLiteral("SAVEPOINT gv_table")))
                return false;
            if (createSeeded(db, *table)) {
                if (!db.exec(QStringLiteral("RELEASE gv_table")))
                    return false;
                continue;
            }
            // Only the first failure is kept, and it is read before the rollback statements below
            // run on the same connection.
            if (error.isEmpty())
                error = db.lastError();
            // ROLLBACK TO undoes the table but leaves the savepoint open in SQLite, so RELEASE has
            // to follow before the next table opens one of the same name.
            if (!db.exec(QStringLiteral("ROLLBACK TO gv_table")) || !db.exec(QStringLiteral("RELEASE gv_table")))
                return false;
        }
        // Success is returned even when a table failed, so that the others are committed; the
        // failure is reported after the commit.
        return true;
    });
    if (!committed)
        return false;
    if (!error.isEmpty())
        db.setError(error);
    return error.isEmpty();
}

std::optional<TextTable> loadTableRows(Database &db, const ProjectTable &table)
{
    const auto stored =
        db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(table.columnNames().join(u','), table.name));
    if (!stored)
        return std::nullopt;
    const int cols = int(table.columns.size());
    // The query selects the data columns alone and in their own order, so the indexes of
    // endIndexes() fit the stored rows without a shift for the key.
    const int count = loadedCount(*stored, endIndexes(table));
    TextTable rows(count, cols);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < cols; ++c)
            rows.setCell(i, c, stored->values[i].value(c));
    // writeTableRows() reads this count to know which stored rows the user has seen and may have
    // cleared.
    db.setHeldRows(table.name, count);
    return rows;
}

// The highest row number whose key text fits keyWidth. A width of 3 allows 999 rows, or 99 when
// one character goes to the leading blank. A table without a key has one row.
int maxKeyedRows(const ProjectTable &table)
{
    if (table.key.isEmpty())
        return 1;
    long long most = 1;
    const int digitsMost = table.keyBlank ? table.keyWidth - 1 : table.keyWidth;
    // The loop ends as soon as `most` passes the range of int, so a large keyWidth cannot overflow
    // the long long; the result is then capped at the largest int.
    for (int digits = 0; digits < digitsMost && most <= std::numeric_limits<int>::max(); ++digits)
        most *= 10;
    return int(std::min<long long>(most - 1, std::numeric_limits<int>::max()));
}

int gridCellWidth(const ProjectTable &table, const GridLayout &layout, int row, int col, int count)
{
    const int along = layout.transposed ? col : row; // the grid line that holds one table row
    const int across = layout.transposed ? row : col;
    if (along < layout.first || (count >= 0 && along >= layout.first + count))
        return 0;
    // The position of a grid line in layout.cells is the index of its data column, so a line that
    // is not listed gives -1 and width 0.
    const int c = int(layout.cells.indexOf(across));
    return c >= 0 && c < table.columns.size() ? table.columns[c].width : 0;
}

// Returns the first reason the rows cannot be saved, or an empty string when they can. Gaps and
// left-over values come before the row limit and the widths, so the user first hears of rows that
// are incomplete.
QString saveRefusal(const ProjectTable &table, const TextTable &rows, const TableCaptions &captions)
{
    const int count = table.key.isEmpty() ? std::min(rows.rows(), 1) : rowsToWrite(table, rows);
    const QList<int> ends = endIndexes(table);
    // In a keyed table the last row counted has a filled end column, so a blank row found here
    // must have a filled one after it.
    for (int i = 0; !ends.isEmpty() && i < count; ++i)
        if (rowIsBlank(rows, i, ends)) {
            QStringList filled;
            for (int c : ends)
                filled << columnCaption(captions, c);
            return capitalized(rowCaption(captions, i)) +
                   QStringLiteral(" is empty but later rows are filled: fill in its %1 or clear the rows after it.")
                       .arg(filled.join(QStringLiteral(" and "))) +
                   kNothingSaved;
        }
    // A row is kept by its end columns: a value typed in a row after the last one that has them would be left out
    // of the file unsaid, so the save is refused and names it.
    for (int i = count; !ends.isEmpty() && i < rows.rows(); ++i) {
        const QStringList seeds = table.seedRow(i + 1);
        for (int c = 0; c < table.columns.size(); ++c) {
            const QString value = rows.cell(i, c);
            // A cell still equal to its seed was not typed by the user, and a computed one is
            // worked out, so neither holds up the save. Both sides are trimmed, so " 0" matches a
            // seed of "0".
            if (ends.contains(c) || table.columns[c].computed || isBlank(value) ||
                value.trimmed() == seeds.value(c).trimmed())
                continue;
            QStringList missing;
            for (int e : ends)
                missing << columnCaption(captions, e);
            const QString kept = missing.join(QStringLiteral(" and "));
            return capitalized(rowCaption(captions, i)) +
                   QStringLiteral(" has %1 but no %2: a row is kept by its %3, so fill it in or clear the row.")
                       .arg(columnCaption(captions, c), missing.join(QStringLiteral(" or ")), kept) +
                   kNothingSaved;
        }
    }
    const int most = maxKeyedRows(table);
    // `most` used as a zero-based index is the first row that does not fit: with a limit of 99 the
    // message names row 100.
    if (count > most)
        return capitalized(rowCaption(captions, most)) +
               QStringLiteral(" cannot be saved: at most %1 rows can be saved.").arg(most) + kNothingSaved;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < table.columns.size(); ++c) {
            const QString value = rows.cell(i, c);
            if (!table.columns[c].computed && !fitsColumn(value, table.columns[c].width))
                return capitalized(rowCaption(captions, i)) +
                       QStringLiteral(": %1 holds %2 characters, but at most %3 fit.")
                           .arg(columnCaption(captions, c))
                           .arg(columnLength(value))
                           .arg(table.columns[c].width) +
                       kNothingSaved;
        }
    return QString();
}

// Brings the stored rows of one table in line with the form by updates and inserts; no row is
// deleted. It opens no transaction itself, and the updates and inserts are separate batches, so
// the caller has to wrap it for a failure to undo both.
bool writeTableRows(Database &db, const ProjectTable &table, const TextTable &rows)
{
    if (table.key.isEmpty())
        return writeKeylessRow(db, table, rows);

    // The key, then the end columns: a table never loaded on this connection is held as a load would show it now.
    QStringList read{table.key};
    QList<int> ends;
    for (int c : endIndexes(table)) {
        read << table.columns[c].name;
        // The key takes position 0 of each stored row, so the first end column is found at 1,
        // whatever its index among the data columns.
        ends << int(read.size()) - 1;
    }
    const auto stored = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(read.join(u','), table.name));
    if (!stored)
        return false;
    // The count from the last load or save wins; the stored rows are counted only when this
    // connection has none recorded.
    const int held = db.heldRows(table.name).value_or(loadedCount(*stored, ends));
    // Stored key text by row number, so a row is updated under the exact text it was stored with.
    QHash<int, QString> keys;
    for (const QStringList &row : stored->values) {
        // Rows whose key is no row number are left alone. When two keys give the same number, the
        // first by rowid is the one updated.
        const int number = keyNumber(row.value(0));
        if (number > 0 && !keys.contains(number))
            keys.insert(number, row.value(0));
    }

    const int count = rowsToWrite(table, rows);
    const QStringList names = table.columnNames();
    QList<QStringList> updates;
    QList<QStringList> inserts;
    for (int i = 0; i < count; ++i) {
        QStringList values;
        values.reserve(names.size() + 1);
        for (int c = 0; c < names.size(); ++c)
            values << rows.cell(i, c);
        const auto found = keys.constFind(i + 1);
        // The key is the last value in both cases: the update compares it in its WHERE clause, and
        // the insert names the key column last.
        if (found != keys.constEnd()) {
            values << *found;
            updates << values;
        } else {
            values << table.keyText(i + 1);
            inserts << values;
        }
    }
    // Rows the form held but no longer fills go back to their seeds, so a cleared reading is not brought back; rows
    // it never loaded (after a blank row) keep their values. The form holds every row it saved from now on.
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        if (it.key() > count && it.key() <= held && (table.shownRows < 0 || it.key() <= table.shownRows))
            updates << (table.seedRow(it.key()) << it.value());
    // With 5 rows held and 3 to write, rows 4 and 5 were just set back to their seeds, while a
    // stored row 6 kept its values. The count stays at 5 and does not drop to 3, so a later save
    // still treats those two rows as the form's own.
    db.setHeldRows(table.name, std::max(held, count));

    const QString update =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table.name, assignments(names), table.key);
    const QString insert = QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (%4)")
                               .arg(table.name, names.join(u','), table.key, placeholders(names.size() + 1));
    return (updates.isEmpty() || db.execBatch(update, updates)) && (inserts.isEmpty() || db.execBatch(insert, inserts));
}

// Writes one row by its number, with one value for each data column in order. Trimming the stored
// key finds the row whether or not its key was written with a leading blank.
bool updateKeyedRow(Database &db, const ProjectTable &table, int number, const QStringList &values)
{
    if (table.key.isEmpty())
        return false;
    return db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE trim(%3) = ?")
                       .arg(table.name, assignments(table.columnNames()), table.key),
                   QStringList(values) << QString::number(number));
}

// Removes a row by moving the values of the later rows up one place while every key stays where it
// is. Deleting row 0 from values A, B, C leaves B, C and the seeds of row 3, so the number of
// stored rows does not change.
bool deleteTableRow(Database &db, const ProjectTable &table, int row)
{
    if (table.key.isEmpty())
        return false;
    const QStringList names = table.columnNames();
    return db.inTransaction([&] {
        const auto stored = db.query(
            QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY rowid").arg(table.key, names.join(u','), table.name));
        if (!stored)
            return false;
        const int n = stored->size();
        // An index outside the stored rows counts as success with nothing changed.
        if (row < 0 || row >= n)
            return true;
        QList<QStringList> updates;
        for (int i = row; i < n; ++i) {
            // mid(1) drops the key of the following row, since its values go under the key of this
            // one, appended next for the WHERE clause.
            QStringList values = i + 1 < n ? stored->values[i + 1].mid(1) : table.seedRow(i + 1);
            values << stored->values[i].value(0);
            updates << values;
        }
        if (!db.execBatch(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table.name, assignments(names), table.key),
                updates))
            return false;
        // The form holds one row fewer: the rows after its own moved up with the others.
        if (const auto held = db.heldRows(table.name); held && row < *held)
            db.setHeldRows(table.name, *held - 1);
        return true;
    });
}

QString rowRuns(const QList<int> &rows, const QString &one, const QString &many)
{
    QList<int> numbers;
    for (int i : rows)
        numbers << i + 1;
    return namedRuns(numbers, one, many, u"\u2013");
}

// Leaves blank each worked-out value of `save` too wide for its column; the sentences saying so, a column each.
static QStringList blankTooWide(TableSave &save)
{
    QStringList said;
    const ProjectTable &table = *save.table;
    // Every row of a keyed table is looked at, including those after the last filled one; a table
    // without a key only has its first row saved.
    const int count = table.key.isEmpty() ? std::min(save.rows.rows(), 1) : save.rows.rows();
    for (int c = 0; c < table.columns.size(); ++c) {
        if (!table.columns[c].computed)
            continue;
        QList<int> wide;
        for (int i = 0; i < count; ++i)
            if (!fitsColumn(save.rows.cell(i, c), table.columns[c].width)) {
                wide << i;
                save.rows.setCell(i, c, QString());
            }
        if (wide.isEmpty())
            continue;
        // The table may supply its own sentence for the column and its zero-based rows; an empty
        // answer falls back to the general wording.
        QString sentence = save.tooWide ? save.tooWide(c, wide) : QString();
        if (sentence.isEmpty()) {
            sentence = wide.size() == 1 ? capitalized(rowCaption(save.captions, wide.front()))
                                        : capitalized(rowRuns(wide, QStringLiteral("row"), QStringLiteral("rows")));
            if (!save.place.isEmpty() && wide.size() > 1)
                sentence += QStringLiteral(" of \"%1\"").arg(save.place);
            sentence +=
                QStringLiteral(": %1 is too wide to be saved: left blank.").arg(columnCaption(save.captions, c));
        }
        said << sentence;
    }
    return said;
}

// Saves all the tables or none. `first` is an optional step that runs before them in the same
// transaction, and `firstPlace` names it in the message if it fails. On failure the error is left
// in the database object; on success the notes about blanked values are.
bool saveProjectTables(Database &db, const QList<TableSave> &asked, const std::function<bool()> &first,
                       const QString &firstPlace)
{
    // Working on a copy leaves the caller's rows as they were when values are blanked. The
    // blanking comes before the checks, so the rows that are checked are the ones written.
    QList<TableSave> saves = asked;
    QStringList notes;
    for (TableSave &save : saves)
        notes << blankTooWide(save);
    // All tables are checked before the transaction starts, so a refusal for the last one comes
    // before anything is written for the first.
    for (const TableSave &save : saves) {
        const QString refusal = saveRefusal(*save.table, save.rows, save.captions);
        if (!refusal.isEmpty()) {
            db.setError(refusal);
            return false;
        }
    }
    // The reason is read where the statement failed, before the rollback.
    QString failed;
    auto fail = [&](const QString &place, const TableSave *save) {
        // A value wider than the file's column (a file made when the column was narrower) is named as the user sees
        // it: the row and column captions of the table's grid, and the file.
        if (const auto wide = db.widthRefusal()) {
            // -1 when the failure came from `first` or the refused column is not among the table's
            // data columns; the search for the cell is then skipped.
            const int c = save ? columnIndex(*save->table, wide->column) : -1;
            // Stops at the first cell longer than the file allows, which is the one the message
            // names.
            for (int i = 0; c >= 0 && i < save->rows.rows() && failed.isEmpty(); ++i)
                if (columnLength(save->rows.cell(i, c)) > wide->width)
                    failed = capitalized(rowCaption(save->captions, i)) +
                             QStringLiteral(": %1 holds %2 characters, but the project file \"%3\" keeps at most %4 "
                                            "characters there.")
                                 .arg(columnCaption(save->captions, c))
                                 .arg(columnLength(save->rows.cell(i, c)))
                                 .arg(QDir::toNativeSeparators(db.path()))
                                 .arg(wide->width);
            // No cell was matched, so the message falls back to the place and the column name in
            // the file.
            if (failed.isEmpty() && !place.isEmpty())
                failed = QStringLiteral("\"%1\" could not be saved: %2").arg(place, valueTooLong(db));
            return false;
        }
        // Without a place `failed` stays empty, and the error already in the database object is
        // not replaced below.
        if (!place.isEmpty())
            failed = QStringLiteral("\"%1\" could not be saved: %2").arg(place, db.lastError());
        return false;
    };
    const bool saved = db.inTransaction([&] {
        if (first && !first())
            return fail(firstPlace, nullptr);
        for (const TableSave &save : saves)
            if (!writeTableRows(db, *save.table, save.rows))
                return fail(save.place, &save);
        return true;
    });
    // The notes say that values were left blank in the file, which holds only once the transaction
    // has succeeded.
    if (saved)
        for (const QString &note : notes)
            db.addNote(note);
    if (!saved && !failed.isEmpty()) {
        // One sentence for the reason, one for the outcome.
        if (!failed.endsWith(u'.'))
            failed += u'.';
        db.setError(failed + QStringLiteral(" Nothing was saved."));
    }
    return saved;
}

} // namespace gv
