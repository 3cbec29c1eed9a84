/*
 * Finds the program folder, opens databases into connections the caller owns, and keeps the path
 * of the current project in a one-line text file. The folder is held in one static text that the
 * getter fills on first use and the setter replaces. Opening the recent project chains the reader
 * and the opener, and a failure in either ends up as text in the returned result.
 */
#include "frame/project/connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace gv {

namespace {
// A static inside a function is built on the first call, so it does not depend on the order in
// which other globals are initialised.
QString &programFolderState()
{
    static QString folder;
    return folder;
}
} // namespace

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString ProgramFolder()
{
    QString &folder = programFolderState();
    // Qt knows the program's directory only once the application object exists. Until then the
    // answer is empty and nothing is stored, so a later call tries again.
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = withTrailingSlash(QCoreApplication::applicationDirPath());
    return folder;
}

void setProgramFolder(const QString &folder)
{
    programFolderState() = withTrailingSlash(folder);
}

bool OpenProjectDatabase(Database &connection, const QString &path)
{
    // Closing first means that a failed open cannot leave queries running against the former
    // project.
    connection.close();
    return connection.open(path);
}

bool OpenBrandDatabase(Database &connection, const QString &folder)
{
    connection.close();
    return connection.open(folder + QStringLiteral("BrandList.mdb"));
}

QString projectNameTooLong(const QString &path)
{
    const QFileInfo info(path);
    // The longest name the folder's file system holds; 255 bytes where it does not say.
    long most = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    // pathconf gives -1 when the folder does not exist or has no stated limit.
    if (most <= 0)
        most = 255;
    // The engine's journal adds "-journal" to the name, the lock ".lock".
    const long room = most - long(sizeof("-journal") - 1);
    // Bytes are compared, not characters. A limit of 255 leaves 255 - 8 = 247; in UTF-8, 81 Thai
    // letters and ".mdb" take 243 + 4 = 247 and just fit. The shorter ".lock" is then covered as
    // well.
    const qsizetype bytes = QFile::encodeName(info.fileName()).size();
    if (bytes <= room)
        return {};
    return QStringLiteral("The name of the project file \"%1\" is too long: it takes %2 bytes, and a project's name "
                          "takes at most %3 in its folder.")
        .arg(QDir::toNativeSeparators(path))
        .arg(bytes)
        .arg(room);
}

QString recentProjectFile(const QString &folder)
{
    return folder + QStringLiteral("FileRecent.txt");
}

RecentProject readRecentProject(const QString &folder)
{
    const QString name = recentProjectFile(folder);
    QFile file(name);
    if (!file.exists())
        return {QString(), QStringLiteral("The file \"%1\" was not found, so no project database is named.").arg(name)};
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), QStringLiteral("The file \"%1\" cannot be read: %2.").arg(name, file.errorString())};
    const QByteArray data = file.readAll();
    // Text without a line end is taken whole. For "/a/B.mdb\r\n/c/D.mdb" the cut leaves
    // "/a/B.mdb\r", and the one CR is dropped below.
    qsizetype end = data.indexOf('\n');
    QByteArray line = end < 0 ? data : data.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    const QString path = QString::fromUtf8(line);
    // Trimmed for this test only; the path is returned with its blanks, since they may belong to
    // the file name.
    if (path.trimmed().isEmpty())
        return {QString(), QStringLiteral("The file \"%1\" names no project database.").arg(name)};
    return {path, QString()};
}

QString writeRecentProject(const QString &folder, const QString &projectPath)
{
    // Written whole or not at all, so a reader never sees a half-written path.
    QSaveFile file(recentProjectFile(folder));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The file \"%1\" cannot be written: %2.").arg(file.fileName(), file.errorString());
    file.write(projectPath.toUtf8() + "\r\n");
    // commit() also fails when the write before it did, so that result needs no check of its own.
    // The former file then stays as it was.
    if (!file.commit())
        return QStringLiteral("The file \"%1\" cannot be written: %2.").arg(file.fileName(), file.errorString());
    return QString();
}

RecentProject openRecentProject(const QString &folder, Database &connection)
{
    RecentProject recent = readRecentProject(folder);
    if (!recent.ok()) {
        connection.close();
        return recent;
    }
    // On failure the path stays in the result beside the error, so callers must go by ok() and not
    // by whether a path is present.
    if (!OpenProjectDatabase(connection, recent.path))
        recent.error = connection.lastError(); // it names the file and what is wrong with it
    return recent;
}

} // namespace gv
