/*
 * Makes sure a named folder stands in the program folder, copying it from a drive when it is
 * missing. ensureSupportFolder runs the same search without regard to case over the program folder
 * and then over each drive root, and hands the first match to the recursive copy. Apart from the
 * constant folder list nothing is kept between calls, so the disk is looked at afresh each time.
 */
#include "launcher/supportfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace gv {

const QList<SupportFolder> &supportFolders()
{
    static const QList<SupportFolder> folders{
        {QStringLiteral("BrandList"), QStringLiteral("Install BrandList Folder")},
        {QStringLiteral("TextEdition"), QStringLiteral("Install TextEdition Folder")},
        {QStringLiteral("imagefirstshow"), QStringLiteral("Install ImageFirstShow Folder")},
        {QStringLiteral("Sample"), QStringLiteral("Install Sample Folder")},
    };
    return folders;
}

QStringList driveRoots()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        // "/" is in the list from the start and is normally a mounted volume too; without this
        // check it would be searched twice.
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

QString findFolderNoCase(const QString &parent, const QString &name)
{
    const QDir dir(parent);
    // The exact spelling wins when "Sample" and "sample" both exist. The isDir() test is needed
    // because exists() is also true for a plain file of that name.
    if (dir.exists(name) && QFileInfo(dir.filePath(name)).isDir())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return QString();
}

bool copyFolderTree(const QString &source, const QString &target)
{
    QDir src(source);
    if (!QDir().mkpath(target))
        return false;
    const QFileInfoList entries = src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &e : entries) {
        const QString to = QDir(target).filePath(e.fileName());
        // Links to folders are not followed, so a link back to a parent cannot make the recursion
        // endless.
        if (e.isDir() && !e.isSymLink()) {
            if (!copyFolderTree(e.filePath(), to))
                return false;
        } else if (e.isFile()) {
            // QFile::copy refuses a target that exists, so the old file has to go first.
            if (QFileInfo::exists(to) && !QFile::remove(to))
                return false;
            if (!QFile::copy(e.filePath(), to))
                return false;
        }
    }
    return true;
}

CopyOutcome ensureSupportFolder(const QString &programFolder, const QString &name, const QStringList &drives)
{
    if (!findFolderNoCase(programFolder, name).isEmpty())
        return CopyOutcome::Present;
    // The first drive with a match decides: if its copy fails the result is Failed, and later
    // drives are not tried.
    for (const QString &drive : drives) {
        const QString found = findFolderNoCase(drive, name);
        if (found.isEmpty())
            continue;
        // The folder keeps the name the program opens it by, whatever its case on the drive.
        return copyFolderTree(found, QDir(programFolder).filePath(name)) ? CopyOutcome::Copied : CopyOutcome::Failed;
    }
    return CopyOutcome::NotFound;
}

} // namespace gv
