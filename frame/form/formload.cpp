#include "frame/form/formload.h"

#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/project/writeguard.h"
#include "frame/form/generaldata.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>

namespace gv {

namespace {

// Whether `name` matches the wildcard `pattern` ('*' any run of characters, '?' one), letters in either case.
bool wildcardMatches(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1; // the last '*' takes one more character
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesProjectPattern(const QString &path, const QString &pattern)
{
    const QString name = QFileInfo(path).fileName();
    for (const QString &one : ProjectFilePanel::patterns(pattern))
        if (wildcardMatches(one, name))
            return true;
    return false;
}

QString foreignTables(Database &db, const QList<ProjectTable> &own)
{
    const std::optional<Rows> tables = db.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "ORDER BY name"));
    if (!tables)
        return QStringLiteral("Its tables cannot be read: %1").arg(db.lastError());
    for (const QStringList &row : tables->values) {
        const QString name = row.value(0);
        if (name.compare(QLatin1String("HEAD"), Qt::CaseInsensitive) == 0)
            continue;
        const ProjectTable *mine = nullptr;
        for (const ProjectTable &t : own)
            if (t.name.compare(name, Qt::CaseInsensitive) == 0)
                mine = &t;
        if (!mine)
            return QStringLiteral("It holds the table %1, which this test does not keep.").arg(name);
        const QStringList have = db.tableColumns(name);
        QStringList wanted = mine->columnNames();
        if (!mine->key.isEmpty())
            wanted.prepend(mine->key);
        for (const QString &column : wanted)
            if (!have.contains(column, Qt::CaseInsensitive))
                return QStringLiteral("Its table %1 has no column %2.").arg(name, column);
    }
    return {};
}

FormProject openFormProject(QWidget *form, Database &db, ProjectLock &lock, const QString &pattern,
                            const QString &filePanelPage, const std::function<void(const QString &path)> &named,
                            const QStringList &needed, const QList<ProjectTable> &own)
{
    FormProject project;
    db.close();
    db.setError(QString()); // a refusal below reads only this load's failures
    // The user waits on this read: a file another program holds is said within the short wait, not the engine's.
    // The form's own later reads wait as long as the engine does.
    const int wait = db.setBusyWait(kUserWriteBusyWait);
    const struct RestoreWait {
        Database &db;
        int wait;
        ~RestoreWait() { db.setBusyWait(wait); }
    } restoreWait{db, wait};
    const RecentProject recent = readRecentProject(ProgramFolder());
    project.recentPath = recent.path;
    if (named)
        named(recent.path);
    const auto refuse = [&](QString error) {
        if (heldLocked(error) || heldLocked(db.lastError()))
            error = inUseNow(recent.path, QStringLiteral("open it"));
        db.close();
        lock.release();
        if (named)
            named(QString());     // the status bar names no file the form refused
        ProjectLock::dropAhead(); // a project refused before its lock was taken stays free while the message shows
        Messages::show(form, QStringLiteral("Warning"),
                       error + QStringLiteral("\nChoose a project on the page \"%1\".").arg(filePanelPage),
                       Messages::Icon::Critical);
        return project;
    };
    if (!recent.ok())
        return refuse(recent.error);
    // A name whose journal or lock the file system cannot hold beside it could be read but never saved.
    if (const QString tooLong = projectNameTooLong(recent.path); !tooLong.isEmpty())
        return refuse(tooLong);
    const QString notOfTest = QStringLiteral("The file \"%1\" is not a project of this test.").arg(recent.path);
    // A project of another test is never given this test's tables.
    if (!matchesProjectPattern(recent.path, pattern))
        return refuse(notOfTest + QStringLiteral(" Its name does not match \"%1\".").arg(pattern));
    const QFileInfo given(recent.path);
    if (given.isDir())
        return refuse(QStringLiteral("\"%1\" is a folder, not a project file.").arg(recent.path));
    if (!given.isFile())
        return refuse(QStringLiteral("The project database \"%1\" was not found.").arg(recent.path));
    if (!given.isReadable())
        return refuse(QStringLiteral("The project file \"%1\" cannot be read: you have no permission to read it.")
                          .arg(recent.path));
    // One window owns each project: a project open elsewhere is not opened a second time.
    const ProjectLock::Result locked = lock.acquire(recent.path);
    if (locked == ProjectLock::Result::HeldElsewhere)
        return refuse(lock.error());
    if (!OpenProjectDatabase(db, recent.path))
        return refuse(db.lastError()); // it names the file and what is wrong with it
    // An empty or foreign file is never turned into a project.
    if (!hasHeaderTable(db))
        return refuse(notOfTest + QStringLiteral(" It has no table HEAD."));
    // The program reads and writes these columns of HEAD: a file without them could never be saved.
    QStringList missing;
    const QStringList have = db.tableColumns(QStringLiteral("HEAD"));
    for (const QString &column : needed)
        if (!have.contains(column, Qt::CaseInsensitive))
            missing << column;
    if (!missing.isEmpty())
        return refuse(notOfTest + QStringLiteral(" Its general data has no %1 %2.")
                                      .arg(missing.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"),
                                           missing.join(QStringLiteral(", "))));
    // Another test's tables are never adopted, changed or added to.
    if (!own.isEmpty())
        if (const QString foreign = foreignTables(db, own); !foreign.isEmpty())
            return refuse(notOfTest + u' ' + foreign);
    project.path = recent.path;
    // A file or folder the user may not change is said at once, not at the first refused save.
    const QFileInfo file(recent.path);
    if (!file.isWritable())
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("\"%1\" is read-only: changes cannot be saved.").arg(recent.path),
                       Messages::Icon::Exclamation);
    else if (locked == ProjectLock::Result::Unwritable || !QFileInfo(file.absolutePath()).isWritable())
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("The folder \"%1\" of \"%2\" is read-only: changes cannot be saved.")
                           .arg(QDir::toNativeSeparators(file.absolutePath()), recent.path),
                       Messages::Icon::Exclamation);
    project.head = readHeader(db);
    if (!project.head && heldLocked(db.lastError()))
        return refuse(db.lastError());
    if (!project.head)
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("The general data of \"%1\" cannot be read. %2").arg(recent.path, db.lastError()),
                       Messages::Icon::Critical);
    return project;
}

void showFormHeader(QWidget *form, GeneralDataPanel &panel, const ProjectHeaderRecord &head)
{
    if (!panel.showHeader(head))
        Messages::show(form, QStringLiteral("Warning"),
                       QStringLiteral("The date of test \"%1\" is not a date; today's date is shown.")
                           .arg(head.value(QStringLiteral("project_date"))),
                       Messages::Icon::Exclamation);
}

} // namespace gv
