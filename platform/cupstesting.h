#pragma once
// Test support (header-only, tests only): a private CUPS scheduler in a temporary folder whose default queue is the
// cups-pdf virtual printer, and the jobs it holds. start() says why it cannot run here (no CUPS, not root).
#include "platform/printing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace gv::cupstest {

inline const QString kQueue = QStringLiteral("GvPaper");
inline const QString kPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
inline const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// A test run that sets GV_CUPS_REQUIRED counts a scheduler that cannot run as a failure, not a skip.
inline bool schedulerRequired()
{
    return qEnvironmentVariableIsSet("GV_CUPS_REQUIRED");
}

inline QString findTool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"}) : found;
}

// A cupsd of our own: its configuration, spool and socket in one temporary folder.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;
    // Stops the scheduler and points printing back at the system's own.
    ~Scheduler()
    {
        stop();
        gv::setPrintServer({});
        qunsetenv("CUPS_SERVER");
    }

    // Why the scheduler cannot run here, or "" when it runs.
    QString start()
    {
        if (geteuid() != 0)
            return "the scheduler runs the cups-pdf backend as root";
        for (const char *tool : {"cupsd", "lpadmin", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable"})
            if (findTool(tool).isEmpty())
                return QString(tool) + " is not installed (packages cups, cups-client)";
        if (!QFile::exists(kPdfBackend) || !QFile::exists(kPdfDriver))
            return "the cups-pdf virtual printer is not installed (package printer-driver-cups-pdf)";
        if (!dir_.isValid())
            return "no temporary folder";
        // The filters run as lp and must reach the spool inside the folder.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char *sub : {"etc", "spool/tmp", "cache", "run", "log"})
            QDir(dir_.path()).mkpath(sub);
        // Changes are written at once (DirtyCleanInterval 0): a scheduler killed by a test and started again keeps
        // its queue.
        write("etc/cupsd.conf", QString("Listen %1\nLogLevel info\nDirtyCleanInterval 0\nBrowsing No\nWebInterface No\n"
                                        "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                        "  </Limit>\n</Policy>\n")
                                    .arg(socket()));
        write("etc/cups-files.conf",
              QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                      "StateDir %1/run\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                      "PageLog %1/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n")
                  .arg(dir_.path()));
        qputenv("CUPS_SERVER", socket().toLocal8Bit()); // for the command-line tools
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        gv::setPrintServer(socket());
        if (!run())
            return "the private scheduler did not start: " + log();
        if (!admin("lpadmin", {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", kPdfDriver}) ||
            !admin("lpadmin", {"-d", kQueue}))
            return "the cups-pdf queue could not be added";
        return {};
    }

    // Starts cupsd (again) and waits until it answers.
    bool run()
    {
        daemon_ = std::make_unique<QProcess>();
        daemon_->setProcessChannelMode(QProcess::MergedChannels);
        daemon_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); }); // never outlives the test
        daemon_->start(findTool("cupsd"),
                       {"-f", "-c", dir_.filePath("etc/cupsd.conf"), "-s", dir_.filePath("etc/cups-files.conf")});
        if (!daemon_->waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            if (gv::printServiceRunning())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void stop()
    {
        if (!daemon_)
            return;
        daemon_->terminate();
        if (!daemon_->waitForFinished(5000))
            daemon_->kill();
        daemon_->waitForFinished(5000);
        daemon_.reset();
    }

    qint64 pid() const { return daemon_ ? daemon_->processId() : 0; }
    // Waits for the scheduler to end after it was killed from outside.
    void reap() { daemon_->waitForFinished(5000); }

    bool admin(const QString &tool, const QStringList &args)
    {
        QProcess p;
        p.start(findTool(tool), args);
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString socket() const { return dir_.filePath("run/cups.sock"); }
    QString log() const
    {
        QFile f(dir_.filePath("log/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLocal8Bit());
    }

    QTemporaryDir dir_{QDir::tempPath() + "/gvcups-XXXXXX"};
    std::unique_ptr<QProcess> daemon_;
};

struct QueuedJob {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The queue's jobs with this title, completed ones included.
inline std::vector<QueuedJob> jobsTitled(const QString &title)
{
    cups_job_t *jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<QueuedJob> found;
    for (int i = 0; i < n; ++i)
        if (QString::fromUtf8(jobs[i].title) == title)
            found.push_back({jobs[i].id, jobs[i].state});
    cupsFreeJobs(n, jobs);
    return found;
}

} // namespace gv::cupstest
