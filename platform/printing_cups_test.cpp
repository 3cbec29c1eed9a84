// Print jobs against a real CUPS scheduler: a private cupsd whose default queue is the cups-pdf virtual printer.
// Skips where that scheduler cannot be run (no CUPS installed, not root).
#include "platform/cupstesting.h"
#include "platform/printing.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <chrono>
#include <pwd.h>
#include <thread>

namespace {

using namespace gv::cupstest;

// A two-page report, the second page landscape.
void drawReport(gv::Surface &s)
{
    s.setFontName("DilleniaUPC");
    s.setFontSize(16);
    s.setCurrentX(1440);
    s.setCurrentY(2880);
    s.print(QString::fromUtf8("ทดสอบ Triaxial"));
    s.newPage();
    s.setOrientation(gv::Orientation::Landscape);
    s.setCurrentX(500);
    s.setCurrentY(500);
    s.print(QString("Page : %1").arg(s.page()));
}

// One scheduler serves the whole suite, so a test that changes the queue or kills the process has
// to put it back before the next test runs. whyNot holds the reason the scheduler could not start;
// an empty text means it runs.
class CupsPrinting : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scheduler = new Scheduler;
        // start() gives its failure as text, kept here because SetUp() decides for each test
        // whether that means a failure or a skip.
        whyNot = new QString(scheduler->start());
    }
    static void TearDownTestSuite()
    {
        delete scheduler;
        delete whyNot;
    }
    void SetUp() override
    {
        // Where the scheduler is required, a failed start counts as a test failure; checking this
        // first keeps the skip below from hiding it. Either way GoogleTest does not run the test
        // body.
        if (!whyNot->isEmpty() && schedulerRequired())
            FAIL() << whyNot->toStdString();
        if (!whyNot->isEmpty())
            GTEST_SKIP() << whyNot->toStdString();
    }

    // The project's PDF path whose base name becomes the job's title.
    QString reportPath(const char *name) const
    {
        // The process id keeps the titles of separate runs apart: process 4321 with "held" gives
        // GvCups_4321_held.pdf. The queue and the PDF folder are searched by this name.
        return dir.filePath(QString("GvCups_%1_%2.pdf").arg(getpid()).arg(name));
    }
    // Must derive the title as makeDevices() does, completeBaseName() of the PDF path, or
    // jobsTitled() would look for a title no job has.
    static QString titleOf(const QString &path) { return QFileInfo(path).completeBaseName(); }

    static Scheduler *scheduler;
    static QString *whyNot;
    QTemporaryDir dir;
};

Scheduler *CupsPrinting::scheduler = nullptr;
QString *CupsPrinting::whyNot = nullptr;

TEST_F(CupsPrinting, AnAcceptedReportComesOutOfTheVirtualPrinter)
{
    const QString path = reportPath("accepted");
    int id = 0;
    {
        gv::PrintJob job(path);
        ASSERT_TRUE(job.toPrinter());
        EXPECT_EQ(job.destination(), kQueue);
        drawReport(job.surface());
        ASSERT_TRUE(job.surface().endDoc()) << job.errorText().toStdString();
        id = job.jobId();
        EXPECT_GT(id, 0);
        EXPECT_EQ(job.waiting(), gv::JobWait::None);
    }
    EXPECT_FALSE(QFile::exists(path)); // paper, not a PDF beside the project

    // cups-pdf writes the job's pages into the PDF folder of the job's user, named by title and job number.
    bool completed = false;
    // endDoc() returns once the job is accepted, while printing goes on in the scheduler, so its
    // state is polled: up to 300 rounds with 100 ms pauses, about 30 seconds.
    for (int i = 0; i < 300 && !completed; ++i) {
        const auto jobs = jobsTitled(titleOf(path));
        completed = jobs.size() == 1 && jobs[0].id == id && jobs[0].state == IPP_JSTATE_COMPLETED;
        if (!completed)
            QThread::msleep(100);
    }
    ASSERT_TRUE(completed) << scheduler->log().toStdString() << QFile::exists("/tmp/gvcups-log");
    const QString out = QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir) + "/PDF";
    const QStringList made = QDir(out).entryList({titleOf(path) + "*.pdf"}, QDir::Files);
    ASSERT_EQ(made.size(), 1) << out.toStdString();
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QProcess info;
        info.start("pdfinfo", {out + "/" + made[0]});
        ASSERT_TRUE(info.waitForFinished(20000));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(R"(Pages:\s+2\n)")));
    }
    QFile::remove(out + "/" + made[0]);
    QDir().rmdir(out); // only when the test's page was all it held
}

TEST_F(CupsPrinting, AQueueThatRejectsJobsIsReportedAndGetsNothing)
{
    // A rejecting queue is still the default printer of a running service, so the job is opened
    // for it and the refusal shows only at endDoc().
    ASSERT_TRUE(scheduler->admin("cupsreject", {kQueue}));
    const QString path = reportPath("rejected");
    {
        gv::PrintJob job(path);
        ASSERT_TRUE(job.toPrinter());
        drawReport(job.surface());
        EXPECT_FALSE(job.surface().endDoc());
        EXPECT_FALSE(job.ok());
        EXPECT_EQ(job.jobId(), 0);
        EXPECT_TRUE(job.errorText().contains("\"" + kQueue + "\" did not accept it")) << job.errorText().toStdString();
        EXPECT_TRUE(job.errorText().contains("not accepting jobs")) << job.errorText().toStdString();
    }
    EXPECT_TRUE(jobsTitled(titleOf(path)).empty());
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(scheduler->admin("cupsaccept", {kQueue}));
}

TEST_F(CupsPrinting, APausedQueueOrAHeldJobTakesTheReportAndItIsReportedAsWaiting)
{
    struct Case {
        const char *name;
        QStringList wait, resume; // admin commands, tool first
        gv::JobWait expected;
    };
    const Case cases[] = {
        {"paused", {"cupsdisable", kQueue}, {"cupsenable", kQueue}, gv::JobWait::PrinterPaused},
        {"held",
         {"lpadmin", "-p", kQueue, "-o", "job-hold-until-default=indefinite"},
         {"lpadmin", "-p", kQueue, "-o", "job-hold-until-default=no-hold"},
         gv::JobWait::JobHeld},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(scheduler->admin(c.wait[0], c.wait.mid(1))) << c.name;
        const QString path = reportPath(c.name);
        int id = 0;
        {
            gv::PrintJob job(path);
            drawReport(job.surface());
            EXPECT_TRUE(job.surface().endDoc()) << c.name << job.errorText().toStdString();
            id = job.jobId();
            EXPECT_GT(id, 0) << c.name;
            EXPECT_EQ(job.waiting(), c.expected) << c.name;
        }
        const auto jobs = jobsTitled(titleOf(path));
        ASSERT_EQ(jobs.size(), 1u) << c.name;
        // IPP numbers the states pending 3, held 4, processing 5, so "below processing" covers
        // both the paused and the held case.
        EXPECT_LT(jobs[0].state, IPP_JSTATE_PROCESSING) << c.name; // still queued
        // Cancelled before the queue resumes, or the waiting report would be printed then. The
        // last argument 1 also purges the job from the scheduler.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, kQueue.toUtf8().constData(), id, 1);
        ASSERT_TRUE(scheduler->admin(c.resume[0], c.resume.mid(1))) << c.name;
    }
}

TEST_F(CupsPrinting, AnAbortedOrUnfinishedReportNeverReachesThePrinter)
{
    const QString aborted = reportPath("aborted"), dropped = reportPath("dropped");
    {
        gv::PrintJob job(aborted);
        ASSERT_TRUE(job.toPrinter());
        drawReport(job.surface());
        job.surface().abortDoc();
        EXPECT_FALSE(job.ok());
        // The abort left an error on the surface and its output discarded, so a later endDoc()
        // must not send anything.
        EXPECT_FALSE(job.surface().endDoc());
    }
    {
        gv::PrintJob job(dropped);
        drawReport(job.surface()); // destroyed without endDoc
    }
    EXPECT_TRUE(jobsTitled(titleOf(aborted)).empty());
    EXPECT_TRUE(jobsTitled(titleOf(dropped)).empty());
}

TEST_F(CupsPrinting, APrinterWhoseServiceIsDownGetsNoDrawingTheReportIsAPdfAtOnce)
{
    const QString path = reportPath("down");
    // The service must be gone before the PrintJob is constructed, because makeDevices() chooses
    // between printer and PDF there and does not choose again.
    ASSERT_EQ(kill(pid_t(scheduler->pid()), SIGKILL), 0);
    scheduler->reap();
    {
        gv::PrintJob job(path);
        EXPECT_FALSE(job.toPrinter());
        EXPECT_EQ(job.pdfReason(), gv::PdfReason::NoPrintService);
        drawReport(job.surface());
        EXPECT_TRUE(job.surface().endDoc()) << job.errorText().toStdString();
    }
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_TRUE(scheduler->run()) << scheduler->log().toStdString();
}

TEST_F(CupsPrinting, APrintServiceThatStopsWhileTheReportIsSentIsReported)
{
    const QString path = reportPath("stopped");
    {
        gv::PrintJob job(path);
        ASSERT_TRUE(job.toPrinter());
        drawReport(job.surface());
        // The scheduler hangs as the job arrives and dies a moment later.
        const pid_t pid = pid_t(scheduler->pid());
        // A stopped process keeps its sockets open but answers nothing, which leaves endDoc()
        // waiting on the service instead of being refused at once.
        ASSERT_EQ(kill(pid, SIGSTOP), 0);
        // endDoc() blocks this thread, so the kill has to come from another one. SIGKILL also ends
        // a stopped process.
        std::thread killer([pid] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(pid, SIGKILL);
        });
        const bool done = job.surface().endDoc();
        killer.join();
        scheduler->reap();
        EXPECT_FALSE(done);
        EXPECT_EQ(job.jobId(), 0);
        EXPECT_TRUE(job.errorText().startsWith("The print service is not running")) << job.errorText().toStdString();
    }
    // No PDF stands in for the failed print: a job opened for the printer has no file device.
    EXPECT_FALSE(QFile::exists(path));

    // Started again, the scheduler holds nothing half-done of that report.
    ASSERT_TRUE(scheduler->run()) << scheduler->log().toStdString();
    // An empty list passes. A job still listed must have ended: canceled 7, aborted 8 or completed
    // 9, while pending 3 to stopped 6 would mean it is still alive.
    for (const QueuedJob &j : jobsTitled(titleOf(path)))
        EXPECT_GE(j.state, IPP_JSTATE_CANCELED) << j.id;
}

} // namespace
