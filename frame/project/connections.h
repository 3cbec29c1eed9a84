#pragma once
// The program folder, the two database connections and the recent-project file "FileRecent.txt",
// through which the launcher and the file panels tell a test program which project to open.
#include "platform/database.h"

#include <QString>

namespace gv {

// The folder of the running program with exactly one trailing "/" (set once at start; tests may set it).
QString ProgramFolder();
void setProgramFolder(const QString &folder);

// The folder text with one "/" appended unless it already ends with one.
QString withTrailingSlash(const QString &folder);

// Opens a project database into the connection, replacing (and closing) what it held.
bool OpenProjectDatabase(Database &connection, const QString &path);
// Opens "BrandList.mdb" of the given folder (ending with "/") into the connection.
bool OpenBrandDatabase(Database &connection, const QString &folder);

// Why a project file cannot be kept under the name `path` gives it: a name whose engine journal ("<name>-journal")
// or lock ("<name>.lock") beside it would pass what the file system holds in one name. Empty when the name fits.
QString projectNameTooLong(const QString &path);

// The path of "FileRecent.txt" in a program folder.
QString recentProjectFile(const QString &folder);

struct RecentProject {
    QString path;  // the first line, unchanged (blanks kept)
    QString error; // empty when a path was read
    bool ok() const { return error.isEmpty(); }
};

// Reads the first line of "FileRecent.txt"; a missing, unreadable or empty file gives a clear error.
RecentProject readRecentProject(const QString &folder);
// Writes the path as the one line of "FileRecent.txt" (CR LF); returns an error text or empty on success.
QString writeRecentProject(const QString &folder, const QString &projectPath);

// What every test program does when its main form loads: read "FileRecent.txt" and open that project.
// On failure the connection is closed and the error says what went wrong, for the program's message box.
RecentProject openRecentProject(const QString &folder, Database &connection);

} // namespace gv
