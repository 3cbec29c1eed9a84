#include "launcher/projectfiles.h"

#include "frame/project/projectheader.h"
#include "frame/project/writeguard.h"
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace gv {

namespace {

QString journalOf(const QString &path)
{
    return path + QStringLiteral("-journal");
}

QString notThere(const QString &shown)
{
    return QStringLiteral("The file \"%1\" is not there any more: pick the project again in the list.").arg(shown);
}

QString halfSaved(const QString &shown)
{
    return QStringLiteral("The project \"%1\" was left half-saved and cannot be restored, as you may not change it "
                          "or its folder: ask for the right to change them, then try again.")
        .arg(shown);
}

// A project file that is not there or holds nothing is said before the engine is asked; empty otherwise.
QString missingOrEmpty(const QString &path, const QString &shown)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return notThere(shown);
    if (info.size() == 0)
        return QStringLiteral("The file \"%1\" is empty: it holds no project.").arg(shown);
    return {};
}

// Opens a file to be copied: the engine rolls back a save killed mid-way, and a journal still beside the file
// afterwards means it could not.
QString openWhole(Database &db, const QString &path, const QString &shown)
{
    if (const QString missing = missingOrEmpty(path, shown); !missing.isEmpty())
        return missing;
    const QString inUse =
        QStringLiteral("The project file \"%1\" is in use by another program: try again in a moment. Nothing was "
                       "changed.")
            .arg(shown);
    // The user waits on this copy: a file another program holds is said at once, not after the engine's wait.
    db.setBusyWait(kUserWriteBusyWait);
    if (!db.open(path)) {
        if (heldLocked(db.lastError()))
            return inUse;
        return QFileInfo::exists(journalOf(path)) ? halfSaved(shown) : plainFailure(db.lastError(), shown);
    }
    if (QFileInfo::exists(journalOf(path))) {
        // A journal may be a program's save still under way: once the engine lets this connection write, no other
        // connection is writing, and a journal still there is one the engine could not roll back.
        // A program writing it now is said at once, rather than after the engine's wait, and never as half-saved.
        const bool writable = db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!writable && db.lastError().contains(QLatin1String("locked"))) {
            db.close();
            return inUse;
        }
        const bool halfWritten = QFileInfo::exists(journalOf(path));
        if (writable)
            db.exec(QStringLiteral("ROLLBACK"));
        if (halfWritten) {
            db.close();
            return halfSaved(shown);
        }
    }
    return QString();
}

// True when the copy reads back sound and holds what the source holds, table by table.
bool sameProject(const QString &copy, const Database::Contents &source)
{
    Database db;
    if (!db.open(copy, Database::Access::ReadOnly))
        return false;
    const auto check = db.query(QStringLiteral("PRAGMA integrity_check"));
    if (!check || check->size() != 1 || check->values[0].value(0) != QLatin1String("ok"))
        return false;
    const auto held = db.contents();
    return held && *held == source;
}

} // namespace

FileState fileStateOf(const QString &path)
{
    FileState state;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return state;
    state.present = true;
    state.device = st.st_dev;
    state.inode = st.st_ino;
    state.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    state.size = static_cast<long long>(st.st_size);
    // The engine's change counter (bytes 24 to 27 of its header) moves with every write, even one within the same
    // tick of the file's time.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.seek(24)) {
        const QByteArray bytes = file.read(4);
        if (bytes.size() == 4) {
            state.counter = 0;
            for (const char byte : bytes)
                state.counter = state.counter * 256 + static_cast<unsigned char>(byte);
        }
    }
    return state;
}

SinceRead sinceRead(const FileState &read, const QString &path)
{
    const FileState now = fileStateOf(path);
    if (!now.present)
        return SinceRead::Gone;
    if (!read.present || now.device != read.device || now.inode != read.inode)
        return SinceRead::Replaced;
    if (now.modified != read.modified || now.size != read.size || now.counter != read.counter)
        return SinceRead::Changed;
    return SinceRead::Unchanged;
}

HeldFile::HeldFile() = default;
HeldFile::~HeldFile() = default;

void HeldFile::hold(const QString &path, const std::optional<FileState> &state)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        file.reset();
    m_file = std::move(file);
    m_path = path;
    m_state = state ? *state : fileStateOf(path);
}

void HeldFile::release()
{
    m_file.reset();
    m_path.clear();
    m_state = {};
}

SinceRead HeldFile::since() const
{
    return m_path.isEmpty() ? SinceRead::Replaced : sinceRead(m_state, m_path);
}

QString nameTooLong(const QString &path, const QString &typed)
{
    constexpr qsizetype kMostName = 247, kMostFolder = 255; // 247 + "-journal" = 255 bytes
    const QStringList parts = QDir::cleanPath(path).split(u'/', Qt::SkipEmptyParts);
    const qsizetype nameBytes = parts.isEmpty() ? 0 : QFile::encodeName(parts.last()).size();
    bool folderTooLong = false;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        folderTooLong = folderTooLong || QFile::encodeName(parts[i]).size() > kMostFolder;
    // A name and folders that each fit may still make a path the engine cannot name: refused as its open would be.
    if (nameBytes <= kMostName && !folderTooLong)
        return pathTooLong(path);
    // A name of hundreds of letters is shown by its start only.
    const QString start = typed.size() > 40 ? typed.left(40) + QStringLiteral("...") : typed;
    if (folderTooLong)
        return QStringLiteral("The folder of the file \"%1\" has a name too long for the disk (over %2 bytes): "
                              "choose another folder.")
            .arg(start)
            .arg(kMostFolder);
    return QStringLiteral("The name \"%1\" is too long: a project file name may take at most %2 bytes on the disk "
                          "(a Thai letter takes three), and this one would take %3. Type a shorter name.")
        .arg(start)
        .arg(kMostName)
        .arg(nameBytes);
}

std::optional<std::pair<QString, int>> tooWideColumn(const QString &engineText)
{
    static const QRegularExpression field(
        QStringLiteral("The field (\\w+) is too small to accept .*\\(at most (\\d+) characters\\)"));
    const auto m = field.match(engineText);
    if (!m.hasMatch())
        return std::nullopt;
    return std::make_pair(m.captured(1), m.captured(2).toInt());
}

QString plainFailure(const QString &engineText, const QString &shown)
{
    const auto says = [&](const char *words) { return engineText.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("too small to accept"))
        return engineText; // the suite's own sentence on a value wider than its column
    if (says("folders and name may take at most"))
        return engineText; // the suite's own sentence on a path too long for the engine, with what to do
    if (says("not found") || says("no longer there"))
        return notThere(shown);
    if (says("not a database"))
        return QStringLiteral("The file \"%1\" is not a project database: it holds no project of this suite.")
            .arg(shown);
    if (says("no such table"))
        return QStringLiteral("The file \"%1\" has no header table: it is not a project of this suite.").arg(shown);
    if (says("no header row"))
        return QStringLiteral("The project \"%1\" has no general data saved yet: type it, then press \"Edit\".")
            .arg(shown);
    if (says("no such column") || says("has no column"))
        return QStringLiteral("The header of the project \"%1\" lacks a column of its test: it belongs to another "
                              "test. Pick another project.")
            .arg(shown);
    if (says("locked"))
        return QStringLiteral("The file \"%1\" is in use by another program: close that program, then try again.")
            .arg(shown);
    if (says("folder of the project file is read-only"))
        return QStringLiteral("The folder of \"%1\" is read-only: ask for the right to change it, then try again.")
            .arg(shown);
    if (says("read-only") || says("readonly"))
        return QStringLiteral("The file \"%1\" is read-only: ask for the right to change it, then try again.")
            .arg(shown);
    if (says("disk is full") || says("database or disk is full"))
        return QStringLiteral("The disk of \"%1\" is full: make room on it, then try again.").arg(shown);
    return QStringLiteral("The file \"%1\" cannot be read or written: check that it and its folder are there and "
                          "that you may change them, then try again.")
        .arg(shown);
}

QString openProjectFile(Database &db, const QString &path, const QString &shown)
{
    if (const QString missing = missingOrEmpty(path, shown); !missing.isEmpty())
        return missing;
    // The user waits on this read: a file another program holds is said within the short wait, not the engine's.
    db.setBusyWait(kUserWriteBusyWait);
    const auto failed = [&](const QString &error) {
        return heldLocked(error) ? inUseNow(shown, QStringLiteral("click it in the list")) : plainFailure(error, shown);
    };
    if (!db.open(path))
        return failed(db.lastError());
    if (!hasHeaderTable(db)) {
        const QString error = db.lastError();
        db.close();
        return failed(error.isEmpty() ? QStringLiteral("no such table: HEAD") : error);
    }
    return QString();
}

QString copyProjectWhole(const QString &source, const QString &target, bool replace)
{
    const QString shown = QDir::toNativeSeparators(source), shownTarget = QDir::toNativeSeparators(target);
    const auto cannot = [&](const QString &why) {
        return QStringLiteral("The project \"%1\" cannot be copied to \"%2\": %3").arg(shown, shownTarget, why);
    };
    if (QFileInfo::exists(target) && !replace)
        return QStringLiteral("The file \"%1\" already exists: choose another name.").arg(shownTarget);
    Database from;
    if (const QString why = openWhole(from, source, shown); !why.isEmpty())
        return why;
    const auto contents = from.contents();
    if (!contents)
        return plainFailure(from.lastError(), shown);
    // The engine writes the copy from the project as it stands, never from the bytes of a half-written file.
    const QString temporary = hiddenBeside(target, QStringLiteral("copying"));
    if (!from.exec(QStringLiteral("VACUUM INTO ?"), {temporary})) {
        QFile::remove(temporary);
        return cannot(QStringLiteral("check that you may write into its folder and that the disk has room, then "
                                     "try again."));
    }
    from.close();
    if (!sameProject(temporary, *contents)) {
        QFile::remove(temporary);
        return cannot(QStringLiteral("the copy did not read back as the project; nothing was changed. Try again."));
    }
    bool placed = false;
    if (QFileInfo::exists(target)) {
        // A file being replaced is restored first, so that no journal of it is left to spoil the copy.
        Database old;
        if (old.open(target))
            old.close();
        if (QFileInfo::exists(journalOf(target))) {
            QFile::remove(temporary);
            return halfSaved(shownTarget);
        }
        placed = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
    } else {
        placed = renameNoReplace(temporary, target).isEmpty();
    }
    if (!placed) {
        QFile::remove(temporary);
        return QFileInfo::exists(target) && !replace
                   ? QStringLiteral("The file \"%1\" already exists: choose another name.").arg(shownTarget)
                   : cannot(QStringLiteral("check that you may write into its folder, then try again."));
    }
    return QString();
}

QString renameProjectWhole(const QString &source, const QString &target)
{
    // A link is renamed itself: it goes on pointing at its file, which is neither copied nor touched.
    if (QFileInfo(source).isSymLink()) {
        if (renameNoReplace(source, target).isEmpty())
            return QString();
        return QFileInfo::exists(target) || QFileInfo(target).isSymLink()
                   ? QStringLiteral("The file \"%1\" already exists: choose another name.")
                         .arg(QDir::toNativeSeparators(target))
                   : QStringLiteral("The project \"%1\" cannot be renamed: its folder is read-only. Ask for the "
                                    "right to change it, then try again.")
                         .arg(QDir::toNativeSeparators(source));
    }
    if (const QString why = copyProjectWhole(source, target, false); !why.isEmpty())
        return why;
    // The copy is checked and in place: only now does the old file go.
    if (!QFile::remove(source)) {
        QFile::remove(target);
        return QStringLiteral("The project \"%1\" cannot be renamed: its folder is read-only. Ask for the right to "
                              "change it, then try again.")
            .arg(QDir::toNativeSeparators(source));
    }
    return QString();
}

} // namespace gv
