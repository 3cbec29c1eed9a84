#pragma once
// The lock a test program holds on its open project: a file "<name>.mdb.lock" beside the database with the pid and
// host of the holder. The launcher and the file panels take the same lock for a moment before they delete, rename
// or replace a project, so a project open in a program is never changed under it.
#include <QString>
#include <memory>

class QLockFile;

namespace gv {

// The lock file of a project database: its path with ".lock" appended.
QString projectLockPath(const QString &projectPath);

class ProjectLock {
public:
    ProjectLock();
    ~ProjectLock(); // releases the lock
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    enum class Result {
        Locked,        // this object holds the lock
        HeldElsewhere, // a live process holds it: the project must not be opened, deleted, renamed or replaced
        Unwritable,    // the folder takes no lock file (read-only): nobody can lock, nor change, the project
    };
    // Takes the lock of the project, releasing any other this object holds; Locked at once when it holds this one.
    // A lock left by a process that no longer runs on this host is taken over. Otherwise error() names the project
    // and, when known, the holder.
    Result acquire(const QString &projectPath);
    void release();
    // Starts taking the lock of `projectPath` on a second thread, so that the wait for the lock file to reach the
    // disk passes while the program builds its window. The next acquire() of the same project adopts that lock;
    // an acquire() of another project, or dropAhead(), gives it back.
    static void acquireAhead(const QString &projectPath);
    // Gives back a lock taken ahead that no acquire() adopted.
    static void dropAhead();
    // The project whose lock is held; empty when none is.
    QString project() const { return m_project; }
    bool holds(const QString &projectPath) const;
    QString error() const { return m_error; }

private:
    // Takes the lock of `project` (its normal path), `projectPath` as the user named it for the messages.
    Result take(const QString &project, const QString &projectPath);

    std::unique_ptr<QLockFile> m_lock;
    QString m_project;
    QString m_error;
};

} // namespace gv
