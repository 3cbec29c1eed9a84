#pragma once
// Test helper: a project lock held by another live process, as a test program holding its project leaves it.
// A child process ("sleep") stands for the program; its pid, name and this host are written as the lock's content.
#include "frame/project/projectlock.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>

namespace gv {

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

} // namespace gv
