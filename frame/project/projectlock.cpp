#include "frame/project/projectlock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <thread>
#include <utility>

namespace gv {

namespace {

// The same project under any spelling of its path has one lock.
QString normalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A lock file without readable content is left by a process killed while writing it; after this long it is
// taken as stale, since a live holder writes its pid at once.
constexpr qint64 kUnreadableLockAgeMs = 10000;

// The lock taken ahead for the project the program opens first. Only the main thread starts, adopts or drops it;
// joining the thread hands its lock over.
struct AheadLock {
    ~AheadLock()
    {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
    ProjectLock lock;
};
std::unique_ptr<AheadLock> ahead;

// The lock taken ahead, once its thread is done; nothing when none was started.
std::unique_ptr<AheadLock> finishedAhead()
{
    if (ahead && ahead->thread.joinable())
        ahead->thread.join();
    return std::move(ahead);
}

} // namespace

QString projectLockPath(const QString &projectPath)
{
    return normalPath(projectPath) + QStringLiteral(".lock");
}

ProjectLock::ProjectLock() = default;

ProjectLock::~ProjectLock()
{
    release();
}

bool ProjectLock::holds(const QString &projectPath) const
{
    return m_lock && !m_project.isEmpty() && normalPath(projectPath) == m_project;
}

void ProjectLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_project.clear();
}

void ProjectLock::acquireAhead(const QString &projectPath)
{
    dropAhead();
    if (!QFileInfo(projectPath).isFile())
        return;
    ahead = std::make_unique<AheadLock>();
    ahead->thread = std::thread(
        [lock = &ahead->lock, project = normalPath(projectPath), projectPath] { lock->take(project, projectPath); });
}

void ProjectLock::dropAhead()
{
    finishedAhead();
}

ProjectLock::Result ProjectLock::acquire(const QString &projectPath)
{
    m_error.clear();
    if (holds(projectPath))
        return Result::Locked;
    release();
    const QString project = normalPath(projectPath);
    if (const auto taken = finishedAhead(); taken && taken->lock.holds(project)) {
        m_lock = std::move(taken->lock.m_lock);
        m_project = std::exchange(taken->lock.m_project, {});
        return Result::Locked;
    }
    return take(project, projectPath);
}

ProjectLock::Result ProjectLock::take(const QString &project, const QString &projectPath)
{
    auto lock = std::make_unique<QLockFile>(project + QStringLiteral(".lock"));
    // Only a holder that no longer runs makes a lock stale, however long a project stays open.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        const QFileInfo file(lock->fileName());
        if (!lock->getLockInfo(&pid, &host, &app) &&
            file.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnreadableLockAgeMs &&
            lock->removeStaleLockFile())
            locked = lock->tryLock(0);
    }
    if (!locked) {
        qint64 pid = 0;
        QString host, app;
        if (lock->error() != QLockFile::LockFailedError) {
            m_error = QStringLiteral("The lock file \"%1\" of the project \"%2\" cannot be written.")
                          .arg(lock->fileName(), projectPath);
            return Result::Unwritable;
        }
        if (lock->getLockInfo(&pid, &host, &app))
            m_error =
                QStringLiteral("The project \"%1\" is open in another program (%2, process %3 on %4).")
                    .arg(projectPath, app.isEmpty() ? QStringLiteral("unknown") : app, QString::number(pid), host);
        else
            m_error = QStringLiteral("The project \"%1\" is open in another program.").arg(projectPath);
        return Result::HeldElsewhere;
    }
    m_lock = std::move(lock);
    m_project = project;
    return Result::Locked;
}

} // namespace gv
