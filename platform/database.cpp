/*
 * Keeps one SQLite project file open through a named Qt connection, runs SQL on it with text
 * values, and turns engine errors into sentences for the user. After opening, and after writes
 * outside a transaction, it records the file's time, size and change counter; later calls compare
 * the first two to notice another program's write, and reopen the file before going on. Writes
 * also check that the path still leads to the same device and inode. A transaction suspends the
 * reopening until commit or rollback. A rehearsal swaps in a connection to a temporary copy, so
 * the same methods run there instead.
 */
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <atomic>
#include <sys/stat.h>

namespace gv {

namespace {

// Qt keeps connections in a registry by name, so two objects sharing a name would replace each
// other's connection. Atomic, so objects built in different threads still get different numbers.
std::atomic<int> connectionCounter{0};

// The patterns in errorText and failWith spell this prefix out again; a change here must be made
// there too, or width refusals are no longer recognised.
const QString widthConstraintPrefix = QStringLiteral("gv_width_");

QSqlDatabase connectionFor(const QString &name)
{
    // The false keeps Qt from opening a closed connection as a side effect of looking it up.
    return QSqlDatabase::database(name, false);
}

// Turns the engine's text into the one the user reads; a width check names the column and its width.
QString errorText(const QSqlError &error)
{
    // The driver's own words are used only when the engine gave none.
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    // Reads back the name that enforceColumnWidths gave the check: gv_width_Name_50 yields the
    // column Name and the width 50.
    static const QRegularExpression width(QStringLiteral("gv_width_(\\w+?)_(\\d+)"));
    const auto m = width.match(text);
    if (m.hasMatch())
        return QStringLiteral("The field %1 is too small to accept the amount of data you attempted to add "
                              "(at most %2 characters).")
            .arg(m.captured(1), m.captured(2));
    // The engine's words for a file the user cannot change, said in the user's terms first.
    static const struct {
        const char *engine;
        // plainError compares its text with these words literally, so rewording one here without
        // changing it there loses the message that names the file.
        const char *plain;
    } kPlain[] = {
        {"database is locked", "the project database is locked by another program"},
        {"attempt to write a readonly database", "the project file is read-only"},
        {"readonly database", "the project file is read-only"},
        {"database or disk is full", "the disk is full"},
    };
    for (const auto &p : kPlain)
        if (text.contains(QLatin1String(p.engine), Qt::CaseInsensitive))
            return QString::fromLatin1(p.plain);
    return text;
}

// The text with a full stop at its end, as the last words of a sentence.
QString sentenceEnd(QString text)
{
    // Engine texts may or may not end in a full stop; checking first avoids two in a row, and an
    // empty text stays empty.
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text;
}

// Every value is text; a null string is stored as an empty text, never as NULL.
void bindAll(QSqlQuery &q, const QStringList &values)
{
    // Positions count from 0 in the order of the question marks. A null QString would reach the
    // engine as NULL, hence the swap for an empty one.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i].isNull() ? QStringLiteral("") : values[i]);
}

} // namespace

// Names match without regard to case. When a query returns two columns of the same name, the first
// one wins; -1 means there is no such column.
int Rows::column(QStringView name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (QStringView(columns[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown column or a row out of range gives a null string rather than an error. A stored NULL
// reads as an empty but non-null string, because query converts it, so isNull tells the two apart.
QString Rows::value(int row, QStringView name) const
{
    const int c = column(name);
    if (c < 0 || row < 0 || row >= values.size())
        return QString();
    return values[row].value(c);
}

// SQLite does not enforce the length in text(50), so each such column gets a named check instead.
// "Name text(50)" becomes "Name TEXT CONSTRAINT gv_width_Name_50 CHECK(length(Name) <= 50)"; the
// name carries column and width into the error text when a value is refused.
QString enforceColumnWidths(const QString &createSql)
{
    static const QRegularExpression textWidth(QStringLiteral("(\\w+)\\s+text\\s*\\(\\s*(\\d+)\\s*\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    auto it = textWidth.globalMatch(createSql);
    while (it.hasNext()) {
        const auto m = it.next();
        // Copies what stands between the previous match and this one unchanged, so only the width
        // declarations are rewritten.
        out += createSql.mid(last, m.capturedStart() - last);
        const QString column = m.captured(1);
        const QString n = m.captured(2);
        out +=
            QStringLiteral("%1 TEXT CONSTRAINT %2%1_%3 CHECK(length(%1) <= %3)").arg(column, widthConstraintPrefix, n);
        last = m.capturedEnd();
    }
    out += createSql.mid(last);
    return out;
}

// The name is fixed here, but no connection exists under it until openConnection adds one.
Database::Database() : m_connection(QStringLiteral("gv_db_%1").arg(connectionCounter++)) {}

Database::~Database()
{
    close();
}

// Returns false so that callers can refuse in one statement. It also drops an earlier width
// refusal, which would otherwise seem to belong to the new error.
bool Database::fail(const QString &text)
{
    m_error = text;
    m_widthRefusal.reset();
    return false;
}

// The width is read from the engine's raw text, since plainError has already replaced the
// constraint name with a sentence. The refusal is set after fail, because fail clears it.
bool Database::failWith(const QSqlError &error)
{
    fail(plainError(error));
    static const QRegularExpression width(QStringLiteral("gv_width_(\\w+?)_(\\d+)"));
    const QString engine = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (const auto m = width.match(engine); m.hasMatch())
        m_widthRefusal = WidthRefusal{m.captured(1), m.captured(2).toInt()};
    return false;
}

namespace {

// The device and inode of a file; false when it cannot be read (the file is not there).
bool fileIdentity(const QString &path, unsigned long long &device, unsigned long long &inode)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

// The file's modification time (nanoseconds) and size; false when it cannot be read.
bool fileStamp(const QString &path, long long &modified, long long &size)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Whole nanoseconds in one number let two writes within the same second be told apart where
    // the file system records such times.
    modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    size = static_cast<long long>(st.st_size);
    return true;
}

// The engine's change counter: bytes 24 to 27 of the file's header, big-endian; -1 when it cannot be read.
long long changeCounter(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return -1;
    const QByteArray bytes = file.read(4);
    if (bytes.size() != 4)
        return -1;
    long long counter = 0;
    // Each step shifts the earlier bytes up by one: 00 00 01 02 gives 1 * 256 + 2 = 258. Without
    // the unsigned cast, a byte of 128 or more could count as negative where char is signed.
    for (const char byte : bytes)
        counter = counter * 256 + static_cast<unsigned char>(byte);
    return counter;
}

} // namespace

// Takes the file's present state as known to this connection. A size of -1 marks the state as
// unknown and turns off the comparisons in writtenElsewhere and freshenIfWrittenElsewhere.
void Database::noteOwnWrite()
{
    if (m_path.isEmpty() || !fileStamp(m_path, m_modified, m_size))
        m_size = -1;
    m_counter = m_path.isEmpty() ? -1 : changeCounter(m_path);
}

// Once a foreign write has been seen the answer stays true until acceptFileAsIs or close, even
// though reopening has refreshed the stamps. Inside a transaction no comparison is made, since the
// stamps are taken again only at commit or rollback.
bool Database::writtenElsewhere()
{
    if (m_seenElsewhere)
        return true;
    if (m_inTransaction || m_path.isEmpty() || m_size < 0 || !fileGone().isEmpty())
        return false;
    long long modified = 0, size = -1;
    if (!fileStamp(m_path, modified, size))
        return false;
    // The change counter catches a write that left both time and size as they were.
    return modified != m_modified || size != m_size || changeCounter(m_path) != m_counter;
}

void Database::acceptFileAsIs()
{
    m_seenElsewhere = false;
    noteOwnWrite();
}

// Tests for a lock by briefly taking the exclusive one. It is skipped inside a transaction, where
// the engine refuses a second BEGIN, and for a read-only connection, which does not write.
bool Database::busyElsewhere()
{
    if (!isOpen() || m_inTransaction || m_readOnly)
        return false;
    QSqlQuery q(connectionFor(m_connection));
    // A write's commit needs the file to itself: refused within the short wait, another program writes it or holds
    // a read open on it. The lock is let go at once; nothing is written.
    q.exec(QStringLiteral("PRAGMA busy_timeout = 500"));
    const bool free = q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    if (free)
        q.exec(QStringLiteral("ROLLBACK"));
    // The error must be read before the next exec on the same query replaces it. Code 5 is
    // SQLITE_BUSY; other failures do not count as busy.
    const bool busy = !free && q.lastError().nativeErrorCode() == QLatin1String("5");
    // The short wait belongs to this test alone; later statements get the configured one back.
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyWait));
    return busy;
}

// Returns the old wait so that a caller can put it back. The value is kept while nothing is open
// and applied by the next openConnection.
int Database::setBusyWait(int milliseconds)
{
    const int previous = m_busyWait;
    m_busyWait = milliseconds;
    if (isOpen()) {
        QSqlQuery q(connectionFor(m_connection));
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyWait));
    }
    return previous;
}

// False means only that reopening failed, with the reason in m_error and the connection left
// closed; true covers both nothing to do and a successful reopening. Inside a transaction it does
// nothing, because reopening would throw away the uncommitted work.
bool Database::freshenIfWrittenElsewhere()
{
    if (m_inTransaction || m_path.isEmpty() || m_size < 0)
        return true;
    long long modified = 0, size = -1;
    if (!fileStamp(m_path, modified, size) || (modified == m_modified && size == m_size))
        return true;
    // Another file moved into its place is no file of this connection: every write is refused (fileGone).
    unsigned long long device = 0, inode = 0;
    if (!fileIdentity(m_path, device, inode) || device != m_device || inode != m_inode)
        return true;
    // Written by another program since this connection last read or wrote it: read it afresh, keeping what the
    // form holds of it, and that it was written elsewhere.
    const QString path = m_path;
    // These copies are needed because openConnection closes first, and close empties m_path and
    // m_heldRows. Passing m_path itself by reference would open an empty name.
    const Access access = m_readOnly ? Access::ReadOnly : Access::ReadWrite;
    const QHash<QString, int> held = m_heldRows;
    if (!openConnection(path, access))
        return false;
    // Put back after the reopening, since close has cleared both this and the flag below.
    m_heldRows = held;
    m_seenElsewhere = true;
    return true;
}

// An open connection can go on writing to a file that was deleted or moved, and the work would be
// lost unnoticed; comparing device and inode catches that. Empty means the file is in place, or
// that its identity was never read (inode 0).
QString Database::fileGone() const
{
    if (m_path.isEmpty() || m_inode == 0)
        return {};
    unsigned long long device = 0, inode = 0;
    if (fileIdentity(m_path, device, inode) && device == m_device && inode == m_inode)
        return {};
    return QStringLiteral("the project file \"%1\" is no longer there (or was replaced); what you typed is still on "
                          "the form")
        .arg(QDir::toNativeSeparators(m_path));
}

// Adds the file's name to the cause found by errorText. Without an open path the plain text is
// returned as it is.
QString Database::plainError(const QSqlError &error) const
{
    const QString text = errorText(error);
    if (m_path.isEmpty())
        return text;
    const QString file = QDir::toNativeSeparators(m_path);
    // Another program holding the file is said with the file's name.
    if (text == QLatin1String("the project database is locked by another program"))
        return QStringLiteral("the project file \"%1\" is in use by another program, which holds it locked").arg(file);
    if (text == QLatin1String("the disk is full"))
        return QStringLiteral("the disk is full, so the project file \"%1\" cannot grow").arg(file);
    // A folder the user may not change refuses the engine's journal beside the file: say "folder", not "file".
    const bool refused = text == QLatin1String("the project file is read-only") ||
                         error.databaseText().contains(QLatin1String("unable to open database file"));
    if (refused) {
        const QFileInfo info(m_path);
        // The folder is blamed only when the file itself is writable. If both are writable, an
        // "unable to open" error falls through and keeps the engine's words.
        if (info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
            return readOnlyFolder();
    }
    if (text == QLatin1String("the project file is read-only"))
        return readOnlyFile();
    return text;
}

QString Database::readOnlyFile() const
{
    return QStringLiteral("the project file \"%1\" is read-only").arg(QDir::toNativeSeparators(m_path));
}

QString Database::readOnlyFolder() const
{
    return QStringLiteral("the folder of the project file is read-only, so \"%1\" cannot be changed")
        .arg(QDir::toNativeSeparators(m_path));
}

// The engine names no file by a path of 512 bytes or more, its journal's ("-journal" added) included: a longer path
// is said with the cause, not as its "unable to open database file"; empty when the path is short enough.
QString pathTooLong(const QString &path)
{
    constexpr qsizetype kMostPath = 511 - 7;
    // Measured on the absolute path and in encoded bytes, so a short relative name still counts
    // its folders, and 100 letters of three bytes each count as 300.
    const qsizetype bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath()).size();
    if (bytes <= kMostPath)
        return {};
    return QStringLiteral("The path of the file \"%1\" is too long: a project file's folders and name may take at "
                          "most %2 bytes on the disk (a Thai letter takes three), and these take %3. Move the project "
                          "to a shorter folder or give it a shorter name.")
        .arg(path)
        .arg(kMostPath)
        .arg(bytes);
}

// Replaces whatever connection this object holds; a failure leaves none open. The new path and
// access are recorded only after the driver has opened the file.
bool Database::openConnection(const QString &path, Access access)
{
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyWait);
        db.setConnectOptions(access == Access::ReadOnly ? wait + QStringLiteral(";QSQLITE_OPEN_READONLY") : wait);
        if (!db.open()) {
            const QString text = errorText(db.lastError());
            // Qt expects no handle to a connection to be alive when it is removed, so the local
            // one is emptied first. The error text was copied before that.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            return fail(text);
        }
    }
    m_path = path;
    m_readOnly = access == Access::ReadOnly;
    // Zeros stand for an unknown identity, which fileGone does not compare. A file being created
    // may not exist yet, so create reads the identity again later.
    if (!fileIdentity(path, m_device, m_inode))
        m_device = m_inode = 0;
    noteOwnWrite();
    return true;
}

// Checks that the file exists first, because SQLite would otherwise create an empty one for a
// mistyped path.
bool Database::open(const QString &path, Access access)
{
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("The database file \"%1\" was not found.").arg(path));
    if (const QString tooLong = pathTooLong(path); !tooLong.isEmpty())
        return fail(tooLong);
    if (!openConnection(path, access))
        return fail(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, sentenceEnd(m_error)));
    // The driver opens anything; reading the schema tells whether the file is a database.
    QSqlQuery q(connectionFor(m_connection));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString text = errorText(q.lastError());
        // The query holds on to the connection, so it is let go before close removes it; its error
        // text has been taken already.
        q = QSqlQuery();
        close();
        if (text.contains(QLatin1String("not a database"), Qt::CaseInsensitive))
            return fail(QStringLiteral("The file \"%1\" is not a database.").arg(path));
        return fail(QStringLiteral("The file \"%1\" cannot be opened as a database: %2").arg(path, sentenceEnd(text)));
    }
    noteOwnWrite();
    m_error.clear();
    return true;
}

// Never takes over an existing file; open is for those. A failure after the connection was made
// removes the new file again.
bool Database::create(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return fail(QStringLiteral("The file \"%1\" already exists.").arg(path));
    if (!info.absoluteDir().exists())
        return fail(QStringLiteral("The folder \"%1\" does not exist.").arg(info.absolutePath()));
    if (const QString tooLong = pathTooLong(path); !tooLong.isEmpty())
        return fail(tooLong);
    if (!openConnection(path))
        return false;
    // Writing the header page makes the file a database at once.
    QSqlQuery q(connectionFor(m_connection));
    if (!q.exec(QStringLiteral("PRAGMA user_version = 1"))) {
        const QString text = errorText(q.lastError());
        q = QSqlQuery();
        close();
        // The check at the start found no file here, so this clears what the failed attempt left
        // and lets the same name be tried again.
        QFile::remove(path);
        return fail(text);
    }
    // The file stands now that its first page is written.
    if (!fileIdentity(path, m_device, m_inode))
        m_device = m_inode = 0;
    noteOwnWrite();
    m_error.clear();
    return true;
}

void Database::close()
{
    // Done even when no connection is registered; the other fields are then left alone, which
    // rehearse relies on when it switches to an unused name.
    m_heldRows.clear();
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The inner block ends the handle's life before removeDatabase, which Qt requires.
        QSqlDatabase db = connectionFor(m_connection);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_path.clear();
    m_device = m_inode = 0;
    m_size = m_counter = -1;
    m_seenElsewhere = false;
    m_inTransaction = false;
}

// Returns the whole database as text for comparison: the schema rows under the empty key, then
// each table's rows under its name. One failed query gives nullopt rather than a partial picture.
std::optional<Database::Contents> Database::contents()
{
    const std::optional<Rows> schema =
        query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    if (!schema)
        return std::nullopt;
    Contents all;
    all.insert(QString(), schema->values);
    for (const QStringList &item : schema->values) {
        // Skips indexes, views and triggers, which hold no rows of their own here, and the
        // engine's internal tables.
        if (item.value(0) != QLatin1String("table") || item.value(1).startsWith(QLatin1String("sqlite_")))
            continue;
        // The name comes from the file's own schema; quoted as an identifier, never as a value.
        QString name = item.value(1);
        const std::optional<Rows> rows =
            query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name.replace(u'"', QLatin1String("\"\""))));
        if (!rows)
            return std::nullopt;
        // The name is taken from the schema row again because replace changed the local copy: a
        // table a"b was turned into a""b for quoting.
        all.insert(item.value(1), rows->values);
    }
    return all;
}

// Runs the work on a temporary copy and returns what the database would then contain, leaving the
// real file unwritten. It gives nullopt when the work returns false or the copy cannot be made or
// read. An open transaction is refused, since its uncommitted changes belong to the real
// connection.
std::optional<Database::Contents> Database::rehearse(const std::function<bool()> &work)
{
    if (!isOpen() || m_inTransaction)
        return std::nullopt;
    QTemporaryDir place;
    const QString copy = place.filePath(QStringLiteral("rehearsal.mdb"));
    // The copy is the user's to write whatever the file's own permissions.
    if (!place.isValid() || !QFile::copy(m_path, copy) ||
        !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    // The file's connection and what this object knows of it are set aside while the copy stands in.
    const QString own = m_connection, path = m_path, error = m_error;
    const QStringList notes = m_notes;
    const unsigned long long device = m_device, inode = m_inode;
    const long long modified = m_modified, size = m_size, counter = m_counter;
    const bool seenElsewhere = m_seenElsewhere;
    const QHash<QString, int> held = m_heldRows;
    const bool readOnly = m_readOnly;
    // The new name must be set before openConnection, whose close would otherwise end the real
    // connection. With an unused name, close finds nothing to remove.
    m_connection = own + QStringLiteral("_rehearsal");
    std::optional<Contents> left;
    if (openConnection(copy)) {
        m_heldRows = held;
        if (work())
            left = contents();
        // Must run while m_connection still names the copy; after the line below it would close
        // the real file.
        close();
    }
    // Restored whether or not the work succeeded, so its error text and notes do not remain on
    // this object.
    m_connection = own;
    m_path = path;
    m_error = error;
    m_notes = notes;
    m_device = device;
    m_inode = inode;
    m_modified = modified;
    m_size = size;
    m_counter = counter;
    m_seenElsewhere = seenElsewhere;
    m_heldRows = held;
    m_readOnly = readOnly;
    // No transaction was open on entry, so false is the state to return to.
    m_inTransaction = false;
    return left;
}

// Tables are kept under lower-case names, as setHeldRows stores them. Nullopt means no count was
// noted, which differs from a count of 0.
std::optional<int> Database::heldRows(const QString &table) const
{
    const auto found = m_heldRows.constFind(table.toLower());
    if (found == m_heldRows.constEnd())
        return std::nullopt;
    return *found;
}

void Database::setHeldRows(const QString &table, int rows)
{
    m_heldRows.insert(table.toLower(), rows);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && connectionFor(m_connection).isOpen();
}

// The check for a missing file comes before the refresh, because the refresh lets a replaced file
// pass without complaint. A transaction's writes are stamped at its end; other statements are
// stamped at once, even failed ones, so that they are not later taken for another program's.
bool Database::exec(const QString &sql, const QStringList &values)
{
    if (!isOpen())
        return fail(QStringLiteral("No database is open."));
    if (const QString gone = fileGone(); !gone.isEmpty())
        return fail(gone);
    if (!freshenIfWrittenElsewhere())
        return false;
    // Only statements that begin with these words are rewritten; a text(50) elsewhere reaches the
    // engine as it stands.
    const bool create = sql.trimmed().startsWith(QStringLiteral("create table"), Qt::CaseInsensitive);
    QSqlQuery q(connectionFor(m_connection));
    bool done = q.prepare(create ? enforceColumnWidths(sql) : sql);
    if (done) {
        bindAll(q, values);
        done = q.exec();
    }
    if (!m_inTransaction)
        noteOwnWrite();
    if (!done)
        return failWith(q.lastError());
    m_error.clear();
    m_widthRefusal.reset();
    return true;
}

// Prepares the statement once and stops at the first refused row. Outside a transaction the
// earlier rows stay: if the third of five fails, two are stored. Callers who need all or nothing
// wrap it in inTransaction.
bool Database::execBatch(const QString &sql, const QList<QStringList> &valueLists)
{
    if (!isOpen())
        return fail(QStringLiteral("No database is open."));
    if (const QString gone = fileGone(); !gone.isEmpty())
        return fail(gone);
    if (!freshenIfWrittenElsewhere())
        return false;
    QSqlQuery q(connectionFor(m_connection));
    bool done = q.prepare(sql);
    for (qsizetype i = 0; done && i < valueLists.size(); ++i) {
        bindAll(q, valueLists[i]);
        done = q.exec();
    }
    if (!m_inTransaction)
        noteOwnWrite();
    if (!done)
        return failWith(q.lastError());
    m_error.clear();
    m_widthRefusal.reset();
    return true;
}

// Unlike the writing calls it does not ask fileGone, so reading goes on through the open
// connection after the file was moved away. Nullopt is a failure; a query that finds nothing
// returns Rows with column names and no values.
std::optional<Rows> Database::query(const QString &sql, const QStringList &values)
{
    if (!isOpen()) {
        fail(QStringLiteral("No database is open."));
        return std::nullopt;
    }
    if (!freshenIfWrittenElsewhere())
        return std::nullopt;
    QSqlQuery q(connectionFor(m_connection));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        fail(errorText(q.lastError()));
        return std::nullopt;
    }
    bindAll(q, values);
    if (!q.exec()) {
        fail(errorText(q.lastError()));
        return std::nullopt;
    }
    Rows rows;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        rows.columns << record.fieldName(i);
    while (q.next()) {
        QStringList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << (q.isNull(i) ? QString(QStringLiteral("")) : q.value(i).toString());
        rows.values << row;
    }
    m_error.clear();
    m_widthRefusal.reset();
    return rows;
}

// False also when the query failed, so m_error must be consulted to tell that from a missing
// table.
bool Database::hasTable(const QString &name)
{
    const auto rows = query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {name});
    return rows && !rows->isEmpty();
}

QStringList Database::tableColumns(const QString &name)
{
    QStringList columns;
    const auto rows = query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {name});
    if (rows)
        for (const auto &r : rows->values)
            columns << r.value(0);
    return columns;
}

bool Database::transaction()
{
    if (!isOpen())
        return fail(QStringLiteral("No database is open."));
    if (const QString gone = fileGone(); !gone.isEmpty())
        return fail(gone);
    // A file made read-only since it was opened is said before the engine starts its journal: it would answer
    // "disk I/O error" and leave the journal beside the file.
    if (!m_readOnly && !m_path.isEmpty()) {
        const QFileInfo file(m_path);
        if (!file.isWritable())
            return fail(readOnlyFile());
        if (!QFileInfo(file.absolutePath()).isWritable())
            return fail(readOnlyFolder());
    }
    if (!freshenIfWrittenElsewhere())
        return false;
    QSqlDatabase db = connectionFor(m_connection);
    if (!db.transaction())
        return failWith(db.lastError());
    // Set only after the engine has begun; from here until the end, statements neither reopen the
    // file nor refresh its stamps.
    m_inTransaction = true;
    return true;
}

bool Database::commit()
{
    QSqlDatabase db = connectionFor(m_connection);
    const bool done = db.commit();
    // A refused commit, for instance while another program reads the file, can leave the
    // transaction open, so the flag stays set until a retry succeeds or rollback is called.
    if (done)
        m_inTransaction = false;
    noteOwnWrite();
    return done || failWith(db.lastError());
}

bool Database::rollback()
{
    QSqlDatabase db = connectionFor(m_connection);
    const bool done = db.rollback();
    // Cleared even when the engine reports a failure, so that the checks for foreign writes
    // resume.
    m_inTransaction = false;
    noteOwnWrite();
    return done || fail(errorText(db.lastError()));
}

// Commits when the work returns true and undoes its statements when it returns false. The work
// must not call transaction itself, since SQLite refuses a BEGIN inside another.
bool Database::inTransaction(const std::function<bool()> &work)
{
    if (!transaction())
        return false;
    if (!work()) {
        // A failing rollback would overwrite m_error, so the first cause is saved and put back for
        // the user.
        const QString error = m_error;
        rollback();
        m_error = error;
        return false;
    }
    if (!commit()) {
        const QString error = m_error;
        rollback();
        m_error = error;
        return false;
    }
    return true;
}

} // namespace gv
