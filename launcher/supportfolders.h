#pragma once
// The four support folders of the program folder, and their copy from the first drive that holds them.
#include <QString>
#include <QStringList>

namespace gv {

struct SupportFolder {
    QString name;         // name in the program folder ("Sample" is looked for as "sample" too)
    QString missingTitle; // title of the "Please insert the installation disk." box
};

// "BrandList", "TextEdition", "imagefirstshow", "Sample", in the order they are checked.
const QList<SupportFolder> &supportFolders();

// Roots of the mounted volumes: "/" first, then in the system's order; volumes not ready are left out.
QStringList driveRoots();

// The existing folder under parent whose name equals name without regard to case; empty when none.
QString findFolderNoCase(const QString &parent, const QString &name);

enum class CopyOutcome { Present, Copied, NotFound, Failed };

// Makes sure the folder exists in the program folder: copies it, with all its files and subfolders, from the
// first drive root in the list that holds it. A failure part-way is reported as Failed.
CopyOutcome ensureSupportFolder(const QString &programFolder, const QString &name, const QStringList &drives);

// Copies a folder tree into target (created when missing), overwriting files; false on the first failure.
bool copyFolderTree(const QString &source, const QString &target);

} // namespace gv
