/*
 * Defines the header table HEAD of a project database and moves its row in and out. The column
 * lists of headColumns drive the rest: the CREATE TABLE text, the insert and the check of names
 * before an update are derived from them. A new project is built under the name hiddenBeside gives
 * and gets its own through renameNoReplace. Values travel as a ProjectHeaderRecord, which may hold
 * columns of several layouts, since the writing functions pick those of the layout they are given.
 * Writes report failure as false, while creating and renaming return the error text itself.
 */
#include "frame/project/projectheader.h"

#include "frame/project/connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace gv {

namespace {

// True while a process of this pid runs (one of another user's included).
bool processRuns(long long pid)
{
    // To kill, zero and negative numbers mean process groups, so 0 would answer for the caller's
    // own group. The upper bound is tested before the cast, which could otherwise turn a large
    // number into another process's pid.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 delivers nothing and just tests whether the pid can be signalled. EPERM means that
    // the process exists but may not be signalled from here, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The eleven columns that the five soil layouts begin with. Two names are parameters because the
// investigation layout keeps the same positions and widths under project_wtable and project_job.
QList<HeadColumn> soilColumns(const QString &soilColumn, const QString &sampleColumn)
{
    return {{QStringLiteral("project_ID"), 10},
            {QStringLiteral("project_LabName"), 50},
            {QStringLiteral("project_name"), 100},
            {QStringLiteral("project_date"), 10},
            {soilColumn, 100},
            {QStringLiteral("project_location"), 100},
            {sampleColumn, 10},
            {QStringLiteral("project_boring"), 10},
            {QStringLiteral("project_test"), 50},
            {QStringLiteral("project_check"), 50},
            {QStringLiteral("project_depth"), 10}};
}

// The two material layouts differ in the width of project_LabName alone, 50 or 60.
QList<HeadColumn> materialColumns(int labNameWidth)
{
    return {{QStringLiteral("project_ID"), 10},        {QStringLiteral("project_LabName"), labNameWidth},
            {QStringLiteral("project_name"), 100},     {QStringLiteral("project_date"), 10},
            {QStringLiteral("project_location"), 100}, {QStringLiteral("project_test"), 50},
            {QStringLiteral("project_check"), 50},     {QStringLiteral("project_brand"), 50}};
}

// Appends to the shared start what a layout adds. project_brand closes each list, which is what
// lets storeBrand and readBrand work without knowing the layout.
QList<HeadColumn> buildColumns(HeadLayout layout)
{
    const QString soil = QStringLiteral("project_soil");
    const QString sample = QStringLiteral("project_sample");
    const HeadColumn brand{QStringLiteral("project_brand"), 50};
    switch (layout) {
    case HeadLayout::SoilHeadLayout:
        return soilColumns(soil, sample) << brand;
    case HeadLayout::CompactionHeadLayout:
        return soilColumns(soil, sample) << HeadColumn{QStringLiteral("project_height"), 10}
                                         << HeadColumn{QStringLiteral("project_dia"), 10}
                                         << HeadColumn{QStringLiteral("project_blow"), 10}
                                         << HeadColumn{QStringLiteral("project_layer"), 10}
                                         << HeadColumn{QStringLiteral("project_wt"), 10} << brand;
    case HeadLayout::SieveHeadLayout:
        return soilColumns(soil, sample) << HeadColumn{QStringLiteral("project_ssp"), 3}
                                         << HeadColumn{QStringLiteral("project_wgs"), 10}
                                         << HeadColumn{QStringLiteral("project_wap"), 10}
                                         << HeadColumn{QStringLiteral("project_wl"), 10}
                                         << HeadColumn{QStringLiteral("project_err"), 10} << brand;
    case HeadLayout::DensityHeadLayout:
        return soilColumns(soil, sample) << HeadColumn{QStringLiteral("project_diameter"), 10}
                                         << HeadColumn{QStringLiteral("project_height"), 10} << brand;
    case HeadLayout::InvestigationHeadLayout:
        return soilColumns(QStringLiteral("project_wtable"), QStringLiteral("project_job")) << brand;
    case HeadLayout::MaterialHeadLayout:
        return materialColumns(50);
    case HeadLayout::WideMaterialHeadLayout:
        return materialColumns(60);
    }
    return {};
}

// Gives null for a column the layout lacks. The pointer leads into the static lists of
// headColumns, so it stays valid after the call.
const HeadColumn *findColumn(HeadLayout layout, const QString &name)
{
    for (const HeadColumn &c : headColumns(layout))
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool isSoilLayout(HeadLayout layout)
{
    return layout != HeadLayout::MaterialHeadLayout && layout != HeadLayout::WideMaterialHeadLayout;
}

// Values the system derives rather than the user types: cut to the column rather than refused.
bool isDerived(const QString &column, const QString &value)
{
    // The placeholder counts in any column: four blanks in the 3-wide project_ssp are cut to
    // three, while other text there is passed on uncut.
    return column.compare(QStringLiteral("project_ID"), Qt::CaseInsensitive) == 0 || value == kUnsetHeaderValue;
}

} // namespace

const QList<HeadColumn> &headColumns(HeadLayout layout)
{
    // The layout's value is the index, so the entries must stand in the order of the enumerators:
    // DensityHeadLayout is 3 and picks the fourth. A new layout needs its entry at the same place
    // in both. The lists are built once, on the first call.
    static const QList<HeadColumn> tables[] = {
        buildColumns(HeadLayout::SoilHeadLayout),          buildColumns(HeadLayout::CompactionHeadLayout),
        buildColumns(HeadLayout::SieveHeadLayout),         buildColumns(HeadLayout::DensityHeadLayout),
        buildColumns(HeadLayout::InvestigationHeadLayout), buildColumns(HeadLayout::MaterialHeadLayout),
        buildColumns(HeadLayout::WideMaterialHeadLayout),
    };
    return tables[int(layout)];
}

QString createHeadStatement(HeadLayout layout)
{
    QStringList parts;
    // The first column gives "project_ID text(10)"; the parts are then joined by a comma without a
    // blank.
    for (const HeadColumn &c : headColumns(layout))
        parts << QStringLiteral("%1 text(%2)").arg(c.name).arg(c.width);
    return QStringLiteral("CREATE TABLE HEAD(%1)").arg(parts.join(u','));
}

ProjectHeaderRecord headerFromBoxes(const HeaderBoxes &b)
{
    // The record gets the columns of all seven layouts at once, and insertHeader later takes those
    // its layout has. That is why the soil and sample boxes are each stored under two names.
    ProjectHeaderRecord r;
    r.setValue(QStringLiteral("project_ID"), b.sample + b.boring);
    r.setValue(QStringLiteral("project_LabName"), b.labName);
    r.setValue(QStringLiteral("project_name"), b.project);
    r.setValue(QStringLiteral("project_date"), b.date);
    r.setValue(QStringLiteral("project_soil"), b.soil);
    r.setValue(QStringLiteral("project_wtable"), b.soil);
    r.setValue(QStringLiteral("project_location"), b.location);
    r.setValue(QStringLiteral("project_sample"), b.sample);
    r.setValue(QStringLiteral("project_job"), b.sample);
    r.setValue(QStringLiteral("project_boring"), b.boring);
    r.setValue(QStringLiteral("project_test"), b.test);
    r.setValue(QStringLiteral("project_check"), b.check);
    r.setValue(QStringLiteral("project_depth"), b.depth);
    // Columns without a box of their own. One added to a layout but missing here would be inserted
    // as empty text instead of the placeholder.
    for (const char *extra :
         {"project_height", "project_dia", "project_blow", "project_layer", "project_wt", "project_ssp", "project_wgs",
          "project_wap", "project_wl", "project_err", "project_diameter", "project_brand"})
        r.setValue(QString::fromLatin1(extra), kUnsetHeaderValue);
    return r;
}

QString projectDatabasePath(const QString &folder, const QString &prefix, const QString &name)
{
    const QString dir = folder.endsWith(u'/') ? folder : folder + u'/';
    // Trimming comes after the joining, so it takes blanks before the folder but leaves those
    // between the name and ".mdb".
    return (dir + prefix + name + QStringLiteral(".mdb")).trimmed();
}

QString projectFilePattern(const QString &prefix)
{
    // Cuts at the first underscore; a prefix without one is used whole.
    const qsizetype underscore = prefix.indexOf(u'_');
    return (underscore < 0 ? prefix : prefix.left(underscore)) + QStringLiteral("*.mdb");
}

namespace {

QString alreadyExists(const QString &path)
{
    return QStringLiteral("The file \"%1\" already exists.").arg(path);
}

} // namespace

QString renameNoReplace(const QString &from, const QString &to)
{
    // The system calls take names as bytes. Both arrays are kept in variables so that their
    // pointers stay valid through all the calls below.
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    // With RENAME_NOREPLACE the kernel tests for the name and takes it in one step, so no other
    // process can create the file in between.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return QString();
    if (errno == EEXIST)
        return alreadyExists(to);
    // These codes are taken to mean that the call or its flag is not supported here; other errors
    // go straight to the message at the end.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        // No atomic rename here: a hard link fails when the name is taken; file systems without links
        // (FAT on a USB stick) fall back to a check followed by the rename.
        if (::link(src.constData(), dst.constData()) == 0) {
            ::unlink(src.constData());
            return QString();
        }
        if (errno == EEXIST)
            return alreadyExists(to);
        if (QFileInfo::exists(to))
            return alreadyExists(to);
        if (::rename(src.constData(), dst.constData()) == 0)
            return QString();
    }
    // errno still belongs to the call that failed last: renameat2 for an error outside the three
    // codes, otherwise rename.
    return QStringLiteral("The file \"%1\" cannot be created: %2")
        .arg(to, QString::fromLocal8Bit(std::strerror(errno)));
}

QString hiddenBeside(const QString &target, const QString &kind)
{
    // For pid 4321 and the random number 0x9f3a the name is ".gv-4321-9f3a.creating". The
    // expression in removeLeftTemporaries reads the pid back from this form, so the two must
    // change together.
    return QFileInfo(target).absolutePath() + QStringLiteral("/.gv-%1-%2.%3")
                                                  .arg(QString::number(QCoreApplication::applicationPid()),
                                                       QString::number(QRandomGenerator::global()->generate(), 16),
                                                       kind);
}

void removeLeftTemporaries(const QString &folder)
{
    // ".gv<pid>-" without the dash is how creations of earlier versions were named.
    static const QRegularExpression left(QStringLiteral("^\\.gv-?(\\d+)-[0-9a-f]+\\.(copying|creating)(-journal)?$"));
    // An empty path makes QDir mean the working directory, which is why the check below tests the
    // text as well as the folder.
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    // The wildcards choose coarsely and the expression above decides. QDir::Hidden is needed
    // because names with a leading dot are otherwise left out.
    const QStringList names = dir.entryList({QStringLiteral(".gv*.copying"), QStringLiteral(".gv*.copying-journal"),
                                             QStringLiteral(".gv*.creating"), QStringLiteral(".gv*.creating-journal")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const auto m = left.match(name);
        bool number = false;
        // Digits too many for a long long leave the flag false, and the file stays.
        const long long pid = m.hasMatch() ? m.captured(1).toLongLong(&number) : 0;
        if (number && !processRuns(pid))
            QFile::remove(dir.filePath(name));
    }
    // A project's lock whose holder no longer runs on this machine: taken over, as any program opening the project
    // would, and given back, which removes it. A live holder's, or another machine's, stays.
    for (const QString &name : dir.entryList({QStringLiteral("*.mdb.lock")}, QDir::Files | QDir::Hidden)) {
        QLockFile lock(dir.filePath(name));
        // With 0 the age of a lock plays no part, so a project open for days keeps its lock while
        // its process runs.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
}

QString createProjectDatabase(const QString &path, HeadLayout layout,
                              const std::function<void(const QString &)> &beforeRename)
{
    // An early answer before any work; a file that appears later is caught by renameNoReplace.
    const QFileInfo info(path);
    if (info.exists())
        return alreadyExists(path);
    // Both checks look at the final path, since the short temporary name could be created even
    // where the final one does not fit.
    if (const QString tooLong = projectNameTooLong(path); !tooLong.isEmpty())
        return tooLong;
    // A path the engine cannot name is refused before anything is made in its folder.
    if (const QString tooLong = pathTooLong(path); !tooLong.isEmpty())
        return tooLong;
    // Hidden and not ending in ".mdb": no file list shows a project being created.
    const QString temporary = hiddenBeside(path, QStringLiteral("creating"));
    Database db;
    if (!db.create(temporary))
        return db.lastError();
    if (!db.exec(createHeadStatement(layout))) {
        // The text is copied before the close, so nothing the close does can change what is
        // reported.
        const QString error = db.lastError();
        db.close();
        QFile::remove(temporary);
        return error;
    }
    // Closed first, so that the callback and the rename meet a finished file that this connection
    // no longer uses.
    db.close();
    if (beforeRename)
        beforeRename(temporary);
    const QString error = renameNoReplace(temporary, path);
    if (!error.isEmpty())
        QFile::remove(temporary);
    return error;
}

bool hasHeaderTable(Database &db)
{
    return db.hasTable(QStringLiteral("HEAD"));
}

bool insertHeader(Database &db, HeadLayout layout, const ProjectHeaderRecord &record)
{
    QStringList names, marks, values;
    for (const HeadColumn &c : headColumns(layout)) {
        QString v = record.value(c.name);
        // A project_ID of 20 characters keeps its first 10, so the sample stays ahead of the
        // boring. A typed value goes on at full length, and the database refuses it if it is too
        // wide.
        if (v.size() > c.width && isDerived(c.name, v))
            v.truncate(c.width);
        names << c.name;
        marks << QStringLiteral("?");
        values << v;
    }
    return db.exec(QStringLiteral("INSERT INTO HEAD (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

bool updateHeaderColumns(Database &db, HeadLayout layout, const QList<QPair<QString, QString>> &values)
{
    QStringList sets, texts;
    for (const auto &[column, value] : values) {
        // All names are checked before the statement runs, so one unknown column rejects the whole
        // list. The statement takes the spelling of the layout and binds the texts, so none of the
        // caller's text becomes SQL.
        const HeadColumn *c = findColumn(layout, column);
        if (!c) {
            db.setError(QStringLiteral("The header table has no column %1.").arg(column));
            return false;
        }
        sets << QStringLiteral("%1 = ?").arg(c->name);
        texts << value;
    }
    // Without columns the statement would end at SET and not parse; nothing to change counts as
    // success.
    if (sets.isEmpty())
        return true;
    return db.exec(QStringLiteral("UPDATE HEAD SET %1").arg(sets.join(QStringLiteral(", "))), texts);
}

bool updateGeneralData(Database &db, HeadLayout layout, const ProjectHeaderRecord &record)
{
    // project_ID, project_LabName and project_brand are not listed, so an edit leaves them alone
    // even when the record carries them.
    QStringList columns{QStringLiteral("project_name"), QStringLiteral("project_date")};
    if (isSoilLayout(layout)) {
        const bool investigation = layout == HeadLayout::InvestigationHeadLayout;
        columns << (investigation ? QStringLiteral("project_wtable") : QStringLiteral("project_soil"))
                << QStringLiteral("project_location")
                << (investigation ? QStringLiteral("project_job") : QStringLiteral("project_sample"))
                << QStringLiteral("project_boring") << QStringLiteral("project_test") << QStringLiteral("project_check")
                << QStringLiteral("project_depth");
    } else {
        columns << QStringLiteral("project_location") << QStringLiteral("project_test")
                << QStringLiteral("project_check");
    }
    QList<QPair<QString, QString>> values;
    // A listed column that the record lacks is written as empty text, not skipped, so the caller
    // has to supply each value it wants kept.
    for (const QString &c : columns)
        values.append({c, record.value(c)});
    return updateHeaderColumns(db, layout, values);
}

bool saveGeneralData(Database &db, HeadLayout layout, const ProjectHeaderRecord &record)
{
    // Without a table HEAD the query fails, which ends the save before anything is written.
    const auto rows = db.query(QStringLiteral("SELECT COUNT(*) FROM HEAD"));
    if (!rows)
        return false;
    if (rows->values.value(0).value(0) != u"0")
        return updateGeneralData(db, layout, record);
    // Empty boxes give empty text in the general columns and the placeholder in the extras. The
    // values the record does have are then laid over them.
    ProjectHeaderRecord row = headerFromBoxes({});
    for (const HeadColumn &c : headColumns(layout))
        if (record.has(c.name))
            row.setValue(c.name, record.value(c.name));
    // Sample "S9" and boring "B9" give "S9B9"; a project_ID brought by the record is kept instead.
    if (!record.has(QStringLiteral("project_ID"))) {
        const QString sample = layout == HeadLayout::InvestigationHeadLayout ? QStringLiteral("project_job")
                                                                             : QStringLiteral("project_sample");
        row.setValue(QStringLiteral("project_ID"),
                     record.value(sample) + record.value(QStringLiteral("project_boring")));
    }
    return insertHeader(db, layout, row);
}

bool storeBrand(Database &db, const QString &brandPath)
{
    return db.exec(QStringLiteral("UPDATE HEAD SET project_brand = ?"), {brandPath});
}

std::optional<ProjectHeaderRecord> readHeader(Database &db)
{
    const auto rows = db.query(QStringLiteral("SELECT * FROM HEAD ORDER BY rowid LIMIT 1"));
    if (!rows)
        return std::nullopt;
    if (rows->isEmpty()) {
        db.setError(QStringLiteral("The project database has no header row in its table HEAD."));
        return std::nullopt;
    }
    ProjectHeaderRecord r;
    // The names come from the file and not from a layout, so a caller can read a project without
    // knowing which layout it has.
    for (int i = 0; i < rows->columns.size(); ++i)
        r.setValue(rows->columns[i], rows->values[0][i]);
    return r;
}

QString readBrand(Database &db)
{
    // Takes the same row as readHeader, the one with the lowest rowid.
    const auto rows = db.query(QStringLiteral("SELECT project_brand FROM HEAD ORDER BY rowid LIMIT 1"));
    if (!rows || rows->isEmpty())
        return QString();
    // The four blanks trim to empty text, the same answer as a failed query or an empty table
    // gives.
    return rows->values[0][0].trimmed();
}

} // namespace gv
