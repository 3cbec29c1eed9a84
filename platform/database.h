#pragma once
// Project and brand databases: SQLite files under the names the suite gives them (".mdb").
// Every value is text and travels as a bound parameter; errors are kept for the caller's message box.
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

class QSqlError;
#include <functional>
#include <optional>
#include <utility>

namespace gv {

// The rows of a query in key order, with column names matched without regard to case.
struct Rows {
    QStringList columns;
    QList<QStringList> values;

    int size() const { return int(values.size()); }
    bool isEmpty() const { return values.isEmpty(); }
    // Index of a column by name, any case; -1 when the query has no such column.
    int column(QStringView name) const;
    // The text of a cell by row and column name; empty when either is missing.
    QString value(int row, QStringView name) const;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file; fails when the file is missing or is not a database. A read-only connection
    // refuses every write, as a file the user may not change does.
    enum class Access { ReadWrite, ReadOnly };
    bool open(const QString &path, Access access = Access::ReadWrite);
    // Creates a new database file and opens it; fails when the file already exists.
    bool create(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }

    // Runs one statement with "?" placeholders bound to the values in order.
    bool exec(const QString &sql, const QStringList &values = {});
    // Runs one statement once per value list, prepared once (used to seed tables).
    bool execBatch(const QString &sql, const QList<QStringList> &valueLists);
    // Runs a query and returns its rows; no result on failure.
    std::optional<Rows> query(const QString &sql, const QStringList &values = {});

    bool hasTable(const QString &name);
    // Columns of a table in their order, as created.
    QStringList tableColumns(const QString &name);

    bool transaction();
    bool commit();
    bool rollback();
    // Runs work inside one transaction: all it wrote is kept when it returns true, nothing otherwise.
    bool inTransaction(const std::function<bool()> &work);

    // The engine's error text of the last failure, fit for a message box.
    QString lastError() const { return m_error; }
    // What a write that went through left out and says so (a value too wide saved blank), taken once by the caller.
    void addNote(const QString &note) { m_notes << note; }
    QStringList takeNotes() { return std::exchange(m_notes, {}); }
    // Keeps an error text for a request refused before it reached the engine, or one the caller put in its own words.
    void setError(const QString &text)
    {
        m_error = text;
        m_widthRefusal.reset();
    }
    // The column and width of the last failure when it was a value wider than its column (as the engine's text says
    // it: "The field <column> is too small..."); none otherwise, and none once the caller put the error in its words.
    struct WidthRefusal {
        QString column;
        int width = 0;
    };
    std::optional<WidthRefusal> widthRefusal() const { return m_widthRefusal; }

    // Why the file opened can no longer be written: it was deleted, moved away or replaced by another file since
    // it was opened ("the project file … is no longer there (or was replaced)…"); empty while it is in place.
    // Every write is refused then, so nothing goes into a replacing file and no empty file is made.
    QString fileGone() const;
    // True when another program wrote the file since this connection opened it or last wrote it (its time, size or
    // the engine's change counter moved), whether or not it has read the file afresh since.
    bool writtenElsewhere();
    // Takes the file as it stands now for the one this connection knows: the user chose to write over it.
    void acceptFileAsIs();
    // Keeps the file known as written by another program past this connection's own writes: one part the user let
    // go over it leaves the rest to be asked about.
    void keepWrittenElsewhere() { m_seenElsewhere = true; }
    // True when another program holds the file so that a write would have to wait for it, writing it or only
    // reading it (a reader keeps a write from being committed): tried for half a second.
    bool busyElsewhere();
    // How long the engine waits for a file another program holds before it refuses a statement; returns the wait it
    // replaces. Kept across the connection being opened afresh.
    int setBusyWait(int milliseconds);
    static constexpr int kDefaultBusyWait = 10000;

    // Every row of every table, and the tables' definitions, as text by table name (NULL reads as blank): what the
    // file holds, for telling whether a write would change any of it. None when the file cannot be read.
    using Contents = QMap<QString, QList<QStringList>>;
    std::optional<Contents> contents();
    // Runs `work` on this object standing on a copy of the file instead of the file itself, then returns to the file:
    // the contents `work` left in the copy. The file is never written and the copy is thrown away. None when the
    // copy could not be made or read, or `work` failed.
    std::optional<Contents> rehearse(const std::function<bool()> &work);

    // How many rows of a table the form on this connection holds since it loaded them (its grid may clear them, so
    // a save may reset them); none when the table was not loaded since the file was opened. Forgotten on close.
    std::optional<int> heldRows(const QString &table) const;
    void setHeldRows(const QString &table, int rows);

private:
    bool openConnection(const QString &path, Access access = Access::ReadWrite);
    // The file's time and size as this connection last left it. Another program writing the file meanwhile (its
    // bytes overwritten in place) makes the engine's cached pages stale when the header's change counter happens to
    // be equal: the connection is then opened afresh before it reads or writes again, outside a transaction.
    void noteOwnWrite();
    bool freshenIfWrittenElsewhere();
    bool fail(const QString &text);
    // Fails with the engine's error in the user's words, keeping a width refusal's column and width.
    bool failWith(const QSqlError &error);
    // The engine's error in the user's words; a refused write says whether the file or its folder is read-only.
    QString plainError(const QSqlError &error) const;
    // A write refused by the file's or its folder's permissions, naming the file.
    QString readOnlyFile() const;
    QString readOnlyFolder() const;
    QString m_connection;
    QString m_path;
    QString m_error;
    QStringList m_notes;
    std::optional<WidthRefusal> m_widthRefusal;
    int m_busyWait = kDefaultBusyWait;
    // The opened file's device and inode, to tell it from a file put in its place.
    unsigned long long m_device = 0, m_inode = 0;
    long long m_modified = 0, m_size = -1; // nanoseconds since the epoch, bytes; -1: not known
    long long m_counter = -1;              // the engine's change counter in the file's header; -1: not known
    bool m_seenElsewhere = false;          // a write by another program was seen since the file was known
    bool m_inTransaction = false;
    QHash<QString, int> m_heldRows; // by table name in lower case
    bool m_readOnly = false;        // opened with Access::ReadOnly
};

// A path the engine cannot name (over 504 bytes, its journal's name included): the sentence that says so, naming the
// file and its bytes; empty when the path is short enough.
QString pathTooLong(const QString &path);

// "text(n)" column widths are enforced: a CREATE TABLE is rewritten so that a value wider than its column
// makes the statement fail as a whole, as the suite's files always did.
QString enforceColumnWidths(const QString &createSql);

} // namespace gv
