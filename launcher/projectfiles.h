#pragma once
// Project files as the launcher opens, copies and renames them: always through the database engine, so that a save
// killed mid-way (its journal left beside the file) is rolled back first and a copy is one version of the project
// whole. What goes wrong is told in a sentence that names the file and what to do, never in the engine's words.
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QFile;

namespace gv {

class Database;

// One state of a file on disk: which file it is (device and inode) and what it holds (time, size and the engine's
// change counter). Any program writing the file moves one of the latter; a file put in its place moves the former.
struct FileState {
    bool present = false;
    unsigned long long device = 0, inode = 0;
    long long modified = 0, size = -1, counter = -1;
};
FileState fileStateOf(const QString &path);

// How the file at a path stands against the state it was read in.
enum class SinceRead { Unchanged, Changed, Replaced, Gone };
SinceRead sinceRead(const FileState &read, const QString &path);

// A file as it was read: its state then, and the file held open meanwhile, so that its identity never passes to a
// file made later under its name (the disk gives a freed file number out again).
class HeldFile {
public:
    HeldFile();
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    // Holds the file of the path as it stands now; `state`, taken earlier, when given.
    void hold(const QString &path, const std::optional<FileState> &state = std::nullopt);
    void release();
    QString path() const { return m_path; }
    // How the file of the path held stands now against its state when held; Replaced when none is held.
    SinceRead since() const;

private:
    QString m_path;
    FileState m_state;
    std::unique_ptr<QFile> m_file;
};

// Why the file system cannot hold a file of this full path: a name of 248 bytes or more (its engine's journal beside
// it, the name and "-journal", would pass 255), or a folder name over 255 bytes, in a sentence naming the name typed
// (`typed`); or a whole path over the 504 bytes the engine can name, in the sentence an open of it gives. Empty when
// the path can be held.
QString nameTooLong(const QString &path, const QString &typed);

// Opens a project file for reading and writing (which rolls back a save killed mid-way). Empty when it is open and
// holds the header table; else why it is no project, as a sentence naming `shown`. A file another program holds so
// that it cannot be read is said within the short wait of a read the user asked for.
QString openProjectFile(Database &db, const QString &path, const QString &shown);

// A value refused as wider than its column ("The field <column> is too small to accept ... (at most <n> characters)."):
// the column and its width in characters; none for any other failure.
std::optional<std::pair<QString, int>> tooWideColumn(const QString &engineText);

// The engine's account of a failure on the file `shown`, as a sentence in the launcher's words.
QString plainFailure(const QString &engineText, const QString &shown);

// Copies the project `source` to `target` whole, as the engine restores it; the copy is checked against the source,
// table by table, before it takes the target's name. A target that exists is replaced only with `replace`.
// Empty when done, else a sentence naming the file.
QString copyProjectWhole(const QString &source, const QString &target, bool replace);

// Gives the project `source` the name `target` (which must be free): a whole copy under the new name, checked, and
// only then the old file removed; a symbolic link is renamed itself, still pointing at the same file. Empty when
// done, else a sentence naming the file; the old file stays then.
QString renameProjectWhole(const QString &source, const QString &target);

} // namespace gv
