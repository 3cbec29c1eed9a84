#include "frame/pages/reportprint.h"

#include "frame/project/brands.h"
#include "frame/pages/reporttesting.h"
#include "platform/cupstesting.h"
#include "platform/messages.h"

#include "frame/form/handclicks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// A recorder whose drawing fails at the text `failAt`, as a printer that stops part-way.
class FailingSurface : public RecordingSurface {
public:
    explicit FailingSurface(QString failAt) : failAt_(std::move(failAt)) {}

protected:
    void drawText(const QPointF &topLeft, const TextItem &item) override
    {
        RecordingSurface::drawText(topLeft, item);
        if (item.text == failAt_)
            setError(QStringLiteral("The printer stopped."));
    }

private:
    QString failAt_;
};

SoilPageFrame gravityFrame()
{
    SoilGeneralData general;
    general.project = QStringLiteral("Dam site");
    return {QStringLiteral("การทดสอบหาค่าความถ่วงจำเพาะ"), QStringLiteral("Specific Gravity Test"),
            QStringLiteral("Database File is /data/SPECIFIC_a.mdb"), general};
}

// The soil page header of the printed page, as a one-page program binds it.
ReportPageHeader soilHeader()
{
    return [](Surface &s, const PageBrand &brand) {
        DrawSoilPageHeader(s, gravityFrame(), brand, PageFrameOptions::forPrint(s.page()));
    };
}

// A body that prints its section titles one under the other.
ReportPageBody bodyWith(const QStringList &titles)
{
    return [titles](Surface &s) {
        s.setCurrentY(5000);
        for (const QString &t : titles) {
            s.setCurrentX(1000);
            s.print(t);
        }
    };
}

// The index of the first recorded text equal to `text`, or -1.
int indexOfText(const RecordingSurface &s, const QString &text)
{
    const auto texts = s.texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == text)
            return int(i);
    return -1;
}

int pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(20000));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(OnePageReport, HeaderThenBodyOnOnePageThenTheEndOfTheDocument)
{
    RecordingSurface s;
    MessageCapture messages;
    std::vector<int> bodyStartedAt;
    const ReportPageBody body = [&](Surface &surface) {
        bodyStartedAt.push_back(surface.page());
        bodyWith({QStringLiteral("Calibration Data"), QStringLiteral("Testing Data")})(surface);
    };
    ASSERT_TRUE(FinishReportDocument(nullptr, s, sampleBrand(), [&](Surface &surface, const PageBrand &brand) {
        DrawOnePageReport(surface, brand, soilHeader(), body);
    }));

    EXPECT_EQ(s.pages(), 1);
    EXPECT_EQ(s.endedDocuments(), 1);
    EXPECT_EQ(s.abortedDocuments(), 0);
    EXPECT_EQ(bodyStartedAt, std::vector<int>({1}));
    for (const RecordedItem &item : s.items())
        EXPECT_EQ(item.page, 1);
    // The frame first (footer page text, titles, brand name), then the body.
    const int pageText = indexOfText(s, QStringLiteral("Page : 1"));
    const int title = indexOfText(s, QStringLiteral("Specific Gravity Test"));
    const int brand = indexOfText(s, QStringLiteral("Geo Lab"));
    const int first = indexOfText(s, QStringLiteral("Calibration Data"));
    const int second = indexOfText(s, QStringLiteral("Testing Data"));
    ASSERT_GE(pageText, 0);
    ASSERT_GE(title, 0);
    ASSERT_GE(brand, 0);
    EXPECT_LT(pageText, first);
    EXPECT_LT(title, first);
    EXPECT_LT(brand, first);
    EXPECT_LT(first, second);
    EXPECT_EQ(messages.count(), 0);
}

TEST(OnePageReport, AFailureInTheHeaderOrTheBodyAbortsTheDocument)
{
    for (const char *failAt : {"Specific Gravity Test", "Testing Data"}) {
        FailingSurface s(QString::fromUtf8(failAt));
        MessageCapture messages;
        EXPECT_FALSE(FinishReportDocument(nullptr, s, sampleBrand(), [](Surface &surface, const PageBrand &brand) {
            DrawOnePageReport(surface, brand, soilHeader(), bodyWith({QStringLiteral("Testing Data")}));
        })) << failAt;
        EXPECT_EQ(s.endedDocuments(), 0) << failAt;
        EXPECT_EQ(s.abortedDocuments(), 1) << failAt;
        ASSERT_EQ(messages.count(), 1) << failAt;
        EXPECT_EQ(messages.last().title, QStringLiteral("Print"));
        EXPECT_EQ(messages.last().icon, Messages::Icon::Critical);
        EXPECT_EQ(messages.last().text, QStringLiteral("The report was not printed: The printer stopped."));
    }
}

TEST(OnePageReport, EachPressPrintsOneCompleteDocumentOfOnePage)
{
    ReportProject f(QStringLiteral("SPECIFIC_a.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Pemberlin"));
    MessageCapture messages;
    int bodies = 0;
    const ReportPageBody body = [&](Surface &s) {
        ++bodies;
        bodyWith({QStringLiteral("Calibration Data"), QStringLiteral("Testing Data %1").arg(bodies)})(s);
    };

    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(PrintOnePageReport(nullptr, f.project, pdf, soilHeader(), body, PrintTo::Pdf));
        EXPECT_EQ(pdfPages(pdf), 1);
        const QString text = pdfPageText(pdf, 1); // "Specific" reads back with an "fi" ligature
        for (const QString &expected :
             {QStringLiteral("Gravity Test"), QStringLiteral("Page : 1"), QStringLiteral("Calibration Data"),
              QStringLiteral("Testing Data %1").arg(press)})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        ASSERT_EQ(messages.count(), press);
        EXPECT_EQ(messages.last().icon, Messages::Icon::Information);
        EXPECT_TRUE(messages.last().text.contains(pdf));
    }

    // A brand that cannot be drawn is said once, naming it, and the report is printed without it.
    ASSERT_TRUE(storeBrand(f.project, QStringLiteral("gone.png")));
    EXPECT_TRUE(PrintOnePageReport(nullptr, f.project, pdf, soilHeader(), body, PrintTo::Pdf));
    EXPECT_EQ(bodies, 3);
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(QStringLiteral("Testing Data 3")));
    ASSERT_EQ(messages.count(), 4);
    const Messages::Box brandBox = messages.boxes()[2];
    EXPECT_EQ(brandBox.icon, Messages::Icon::Information);
    EXPECT_TRUE(brandBox.text.contains(QStringLiteral("\"gone.png\""))) << brandBox.text.toStdString();
    EXPECT_TRUE(brandBox.text.endsWith(QStringLiteral("without its logo."))) << brandBox.text.toStdString();
    EXPECT_TRUE(messages.last().text.contains(pdf));

    // A project whose header cannot be read still stops the report before its first page.
    ASSERT_TRUE(f.project.exec(QStringLiteral("DELETE FROM HEAD")));
    EXPECT_FALSE(PrintOnePageReport(nullptr, f.project, pdf, soilHeader(), body, PrintTo::Pdf));
    EXPECT_EQ(bodies, 3);
    EXPECT_EQ(messages.last().icon, Messages::Icon::Critical);
}

TEST(OnePageReport, ADocumentThatCannotBeWrittenLeavesNoFile)
{
    ReportProject f(QStringLiteral("SPECIFIC_b.mdb"));
    const QString pdf = f.folder + QStringLiteral("no such folder/SPECIFIC_b.pdf");
    MessageCapture messages;
    EXPECT_FALSE(PrintOnePageReport(nullptr, f.project, pdf, soilHeader(), bodyWith({QStringLiteral("Testing Data")}),
                                    PrintTo::Pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().icon, Messages::Icon::Critical);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The report was not printed: ")));
}

TEST(PrintReport, WithoutAPrintServiceThePdfMessageSaysSoRatherThanNoPrinter)
{
    ReportProject f(QStringLiteral("SPECIFIC_c.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Pemberlin"));
    MessageCapture messages;
    setPrintServer(f.folder + QStringLiteral("no-scheduler.sock")); // nothing listens there
    const bool printed = PrintOnePageReport(nullptr, f.project, pdf, soilHeader(), bodyWith({QStringLiteral("Data")}));
    setPrintServer({});
    ASSERT_TRUE(printed) << messages.last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Print"));
    EXPECT_EQ(messages.last().icon, Messages::Icon::Information);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("The print service is not running. The report was written to \"%1\".").arg(pdf));
}

// Against a private CUPS scheduler with the cups-pdf queue; skips where it cannot run.
TEST(PrintReport, ARefusedJobIsNotPrintedAndAWaitingJobIsSaidToWait)
{
    cupstest::Scheduler scheduler;
    if (const QString whyNot = scheduler.start(); !whyNot.isEmpty() && cupstest::schedulerRequired())
        FAIL() << whyNot.toStdString();
    else if (!whyNot.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    ReportProject f(QStringLiteral("SPECIFIC_d.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Pemberlin"));
    const QString queue = cupstest::kQueue;
    struct Case {
        const char *state, *restore;
        bool printed;
        Messages::Icon icon;
        QString text;
    };
    const Case cases[] = {
        {"cupsreject", "cupsaccept", false, Messages::Icon::Critical,
         QStringLiteral("The report was not printed: The printer \"%1\" did not accept it: Destination \"%1\" is "
                        "not accepting jobs.")
             .arg(queue)},
        {"cupsdisable", "cupsenable", true, Messages::Icon::Information,
         QStringLiteral("The printer \"%1\" is paused. The report waits there and prints when the printer is resumed.")
             .arg(queue)},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(scheduler.admin(QString::fromLatin1(c.state), {queue})) << c.state;
        MessageCapture messages;
        QWidget form;
        auto *status = new QStatusBar(&form);
        EXPECT_EQ(PrintOnePageReport(&form, f.project, pdf, soilHeader(), bodyWith({QStringLiteral("Data")})),
                  c.printed)
            << c.state;
        // The status bar says when the job is with the printer, and only then.
        EXPECT_EQ(status->currentMessage(),
                  c.printed ? QStringLiteral("The report was handed to the printer \"%1\".").arg(queue) : QString())
            << c.state;
        ASSERT_EQ(messages.count(), 1) << c.state;
        EXPECT_EQ(messages.last().title, QStringLiteral("Print"));
        EXPECT_EQ(messages.last().icon, c.icon) << c.state;
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_FALSE(QFileInfo::exists(pdf)) << c.state;
        const auto jobs = cupstest::jobsTitled(QFileInfo(pdf).completeBaseName());
        EXPECT_EQ(jobs.size(), c.printed ? 1u : 0u) << c.state;
        for (const cupstest::QueuedJob &j : jobs)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), j.id, 1);
        ASSERT_TRUE(scheduler.admin(QString::fromLatin1(c.restore), {queue})) << c.state;
    }
}

// A document of `pages` pages, each `ms` milliseconds to draw, as a long report.
ReportDocument longReport(int pages, int ms = 3)
{
    return [pages, ms](Surface &s, const PageBrand &) {
        for (int p = 1; p <= pages && s.ok(); ++p) {
            if (p > 1)
                s.newPage();
            s.printAt(QStringLiteral("Sample %1").arg(p), 1000, 1000);
            QThread::msleep(ms);
        }
    };
}

// A hand on the progress window's Cancel once it shows page `at`; the labels it showed until then.
struct CancelAtPage {
    int at;
    QStringList labels;
    bool pressed = false;
    QTimer poll;
    explicit CancelAtPage(int page) : at(page)
    {
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!progress || progress->objectName() != QStringLiteral("printProgress") || pressed)
                return;
            if (labels.isEmpty() || labels.last() != progress->labelText())
                labels << progress->labelText();
            if (at > 0 && progress->value() >= at - 1) {
                pressed = true;
                auto *cancel = progress->findChild<QPushButton *>();
                ASSERT_TRUE(cancel);
                handClick(cancel);
            }
        });
        poll.start();
    }
};

TEST(LongReport, ShowsItsPagesAndCancelLeavesNoFileWhileAnUncancelledPrintWritesThemAll)
{
    ReportProject f(QStringLiteral("INVEST_long.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Investigation"));
    MessageCapture messages;

    // Cancel pressed by hand at page 12 of 40: nothing is written and no box is shown.
    {
        CancelAtPage hand(12);
        EXPECT_FALSE(PrintReportDocument(nullptr, f.project, pdf, longReport(40), PrintTo::Pdf));
        EXPECT_TRUE(hand.pressed);
        EXPECT_TRUE(hand.labels.contains(QStringLiteral("Page 12 of 40"))) << hand.labels.join(u',').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(QDir(f.folder).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());

    // Left to run, every page is written and the PDF named once.
    {
        CancelAtPage watch(0);
        ASSERT_TRUE(PrintReportDocument(nullptr, f.project, pdf, longReport(40), PrintTo::Pdf));
        EXPECT_TRUE(watch.labels.contains(QStringLiteral("Page 40 of 40")));
    }
    EXPECT_EQ(pdfPages(pdf), 40);
    EXPECT_TRUE(pdfPageText(pdf, 40).contains(QStringLiteral("Sample 40")));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(pdf));
    EXPECT_FALSE(QApplication::activeModalWidget());

    // A short report shows no progress window.
    {
        CancelAtPage watch(0);
        ASSERT_TRUE(PrintReportDocument(nullptr, f.project, pdf, longReport(3), PrintTo::Pdf));
        EXPECT_TRUE(watch.labels.isEmpty());
    }
    EXPECT_EQ(pdfPages(pdf), 3);
}

// The desktop ending the session while the progress shows page 12 of 40 (the SIGTERM handler marks the program as
// ending): the print stops at once as Cancel stops it, no file is written, no box is shown and the progress goes.
TEST(LongReport, TheSessionEndingStopsThePrintAsCancelDoes)
{
    ReportProject f(QStringLiteral("INVEST_ending.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Investigation"));
    MessageCapture messages;
    int drawn = 0;
    const ReportDocument report = [&drawn](Surface &s, const PageBrand &) {
        for (int p = 1; p <= 40 && s.ok(); ++p) {
            if (p > 1)
                s.newPage();
            s.printAt(QStringLiteral("Sample %1").arg(p), 1000, 1000);
            QThread::msleep(3);
            ++drawn;
        }
    };
    int drawnAtEnding = -1;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (drawnAtEnding < 0 && progress && progress->objectName() == QStringLiteral("printProgress") &&
            progress->labelText() == QStringLiteral("Page 12 of 40")) {
            drawnAtEnding = drawn;
            Messages::setEnding(true);
        }
    });
    poll.start();
    const bool printed = PrintReportDocument(nullptr, f.project, pdf, report, PrintTo::Pdf);
    poll.stop();
    Messages::setEnding(false);
    EXPECT_FALSE(printed);
    ASSERT_GE(drawnAtEnding, 0) << "the progress never showed page 12";
    EXPECT_LE(drawn, drawnAtEnding + 1) << "pages drawn after the session ended";
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

// A report slow to draw (60 pages of 40 ms: 2.4 s to count, as long again to print): the progress window shows by
// the fourth page of Print, the windows repaint after every page drawn, counting included, and Cancel pressed while the
// pages are counted stops the print once the page each pass had begun is drawn. Counted in pages, so a busy machine
// answers as an idle one.
TEST(LongReport, TheProgressShowsAtOnceAndTheWindowsAnswerThroughout)
{
    ReportProject f(QStringLiteral("INVEST_slow.mdb"));
    const QString pdf = reportPdfFile(f.path, QStringLiteral("Investigation"));
    MessageCapture messages;
    int drawn = 0; // pages drawn so far, on the counting pass and the printed one
    const ReportDocument slow = [&drawn](Surface &s, const PageBrand &) {
        for (int p = 1; p <= 60 && s.ok(); ++p) {
            if (p > 1)
                s.newPage();
            s.printAt(QStringLiteral("Sample %1").arg(p), 1000, 1000);
            QThread::msleep(40);
            ++drawn;
        }
    };
    int shownAt = -1, cancelledAt = -1;
    QList<int> answered; // the pages drawn each time the windows answered
    bool pressed = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        answered << drawn;
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!progress || progress->objectName() != QStringLiteral("printProgress"))
            return;
        if (shownAt < 0)
            shownAt = drawn;
        if (!pressed && progress->labelText().startsWith(QStringLiteral("Counting the pages: 2"))) {
            pressed = true;
            cancelledAt = drawn;
            handClick(progress->findChild<QPushButton *>());
        }
    });
    watch.start();
    EXPECT_FALSE(PrintReportDocument(nullptr, f.project, pdf, slow, PrintTo::Pdf));
    watch.stop();
    ASSERT_TRUE(pressed) << "no progress window counting the pages";
    EXPECT_GE(shownAt, 0);
    EXPECT_LE(shownAt, 4);
    // Every page from the progress's opening to the cancel was followed by an answer of the windows.
    for (int page = shownAt; page <= cancelledAt; ++page)
        EXPECT_TRUE(answered.contains(page)) << "the windows did not answer after page " << page;
    EXPECT_LE(drawn - cancelledAt, 2) << "pages drawn after Cancel";
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(messages.count(), 0) << messages.last().text.toStdString();
}

} // namespace
} // namespace gv
