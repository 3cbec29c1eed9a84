#pragma once
// Test helpers: a project lock held by another live process, as a test program holding its project leaves it, and
// a database file held by another program under the engine's exclusive lock.
#include "frame/project/projectlock.h"
#include "platform/database.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <chrono>
#include <future>
#include <thread>

namespace gv {

// A child process ("sleep") stands for the program; its pid, name and this host are written as the lock's content.
class ForeignLock {
public:
    explicit ForeignLock(const QString &projectPath) : m_file(projectLockPath(projectPath))
    {
        m_holder.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        m_holder.waitForStarted();
        write(m_holder.processId(), QStringLiteral("sleep"));
    }
    ~ForeignLock()
    {
        m_holder.kill();
        m_holder.waitForFinished();
        QFile::remove(m_file);
    }
    // Rewrites the lock as left by another holder (a pid that is gone, or a live pid of another program).
    void write(qint64 pid, const QString &program)
    {
        QFile f(m_file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
                    '\n');
    }
    qint64 pid() const { return m_holder.processId(); }
    QString file() const { return m_file; }

private:
    QString m_file;
    QProcess m_holder;
};

// Another program holding a file under an exclusive lock (BEGIN EXCLUSIVE), as one does while it commits, from its
// own thread: it writes `sql` and commits only after holding the file for kHeld ms, long against the quick check's
// wait and short against the engine's. A route that waits for the engine therefore reads the file afterwards, "Theirs"
// in it, where one that gives the quick answer has said so and left it unread.
class ExclusiveHolder {
public:
    static constexpr int kHeld = 3000;
    ExclusiveHolder(const QString &path, const QString &sql)
    {
        std::promise<bool> taken;
        std::future<bool> isTaken = taken.get_future();
        m_thread = std::thread([path, sql, taken = std::move(taken)]() mutable {
            Database db;
            const bool held = db.open(path) && db.exec(QStringLiteral("BEGIN EXCLUSIVE")) && db.exec(sql);
            taken.set_value(held);
            if (held) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kHeld));
                db.exec(QStringLiteral("COMMIT"));
            }
        });
        m_held = isTaken.get();
    }
    ~ExclusiveHolder() { m_thread.join(); }
    bool held() const { return m_held; }

private:
    std::thread m_thread;
    bool m_held = false;
};

} // namespace gv
