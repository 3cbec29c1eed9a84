#include "frame/pages/reportprint.h"

#include "frame/project/connections.h"
#include "platform/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QStatusBar>

#include <memory>

namespace gv {

namespace {

// A report of more pages than this, or one whose first pages took longer than kProgressAfterMs, shows its progress
// while it prints.
constexpr int kProgressFromPages = 3;
constexpr int kProgressAfterMs = 500;
// How long the status bar says the report went to the printer.
constexpr int kStatusNoticeMs = 10000;

void showNotPrinted(QWidget *parent, const QString &why)
{
    Messages::show(parent, QStringLiteral("Print"), QStringLiteral("The report was not printed: ") + why,
                   Messages::Icon::Critical);
}

// What the user is told after a completed document: where a PDF went and why, or that the printer holds it back.
QString printedNotice(const PrintJob &job)
{
    if (!job.toPrinter()) {
        const QString why = job.pdfReason() == PdfReason::NoPrintService
                                ? QStringLiteral("The print service is not running.")
                                : QStringLiteral("No printer is installed.");
        return why + QStringLiteral(" The report was written to \"%1\".").arg(job.destination());
    }
    switch (job.waiting()) {
    case JobWait::PrinterPaused:
        return QStringLiteral("The printer \"%1\" is paused. The report waits there and prints when the printer is "
                              "resumed.")
            .arg(job.destination());
    case JobWait::JobHeld:
        return QStringLiteral("The printer \"%1\" holds the report. It prints when the job is released.")
            .arg(job.destination());
    case JobWait::None:
        break;
    }
    return {};
}

// The printable page of a surface, upright.
PageMetrics uprightPage(const Surface &s)
{
    const PageMetrics page{s.width(), s.height(), s.scaleWidth(), s.scaleHeight()};
    return s.orientation() == Orientation::Landscape ? page.turned() : page;
}

// The number of pages `draw` puts on a document of `page`; `listener` is asked as each page begins (false: stop
// counting).
int countReportPages(const PageMetrics &page, const PageBrand &brand, const ReportDocument &draw,
                     const Surface::PageListener &listener)
{
    PageCountingSurface counter(page);
    counter.setPageListener(listener);
    draw(counter, brand);
    return counter.pages();
}

// Tells the status bar of the parent's window, or of its owner's, that the report is with the printer.
void showInStatusBar(QWidget *parent, const QString &text)
{
    QList<QWidget *> windows;
    for (QWidget *w = parent ? parent->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        windows << w;
    windows << QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *bar = w->findChild<QStatusBar *>()) {
            bar->showMessage(text, kStatusNoticeMs);
            return;
        }
}

} // namespace

QString reportPdfFile(const QString &projectPath, const QString &programName)
{
    if (projectPath.isEmpty())
        return withTrailingSlash(ProgramFolder()) + programName + QStringLiteral(".pdf");
    const QFileInfo info(projectPath);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".pdf");
}

bool PrintReportDocument(QWidget *parent, Database &project, const QString &pdfPath, const ReportDocument &draw,
                         PrintTo to)
{
    // The brand is read before the first page: a brand that cannot be drawn is said once and the report is printed
    // without it, as the preview shows it; only a project whose header cannot be read stops the report.
    Database brands;
    const BrandLookup brand = lookupPageBrand(project, brands, withTrailingSlash(ProgramFolder()), true);
    if (brand.projectUnread) {
        showNotPrinted(parent, brand.error);
        return false;
    }
    if (!brand.ok())
        Messages::show(parent, QStringLiteral("Print"), brandLeftOffNotice(brand), Messages::Icon::Information);
    setPrinterModuleFolder(ProgramFolder());
    PrintJob job(pdfPath, to);
    if (!FinishReportDocument(parent, job.surface(), brand.brand, draw))
        return false;
    if (job.toPrinter())
        showInStatusBar(parent, QStringLiteral("The report was handed to the printer \"%1\".").arg(job.destination()));
    const QString notice = printedNotice(job);
    if (!notice.isEmpty())
        Messages::show(parent, QStringLiteral("Print"), notice, Messages::Icon::Information);
    return true;
}

bool FinishReportDocument(QWidget *parent, Surface &s, const PageBrand &brand, const ReportDocument &draw)
{
    // A long report takes a while to draw and hand over: the cursor says the program is busy, and a report of more
    // than a few pages shows its progress with Cancel, the windows repainting between pages.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool busy = true;
    const auto notBusy = [&busy] {
        if (busy)
            QApplication::restoreOverrideCursor();
        busy = false;
    };
    // Once the report reaches a page past the first few, its pages are counted (drawing nothing) and the progress
    // window opens; it follows every page after that.
    const PageMetrics page = uprightPage(s);
    const QPointer<QWidget> active = QApplication::activeWindow();
    std::unique_ptr<QProgressDialog> progress;
    // The window the user printed from comes back in front when the progress closes.
    const auto closeProgress = [&progress, &active] {
        if (!progress)
            return;
        progress.reset();
        if (active) {
            active->activateWindow();
            QCoreApplication::processEvents();
        }
    };
    int pages = 0;
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    // Shows the progress's state and lets the windows repaint and Cancel be pressed; false once cancelled.
    const auto tell = [&](const QString &label, int value) {
        progress->setLabelText(label);
        progress->setValue(value);
        QCoreApplication::processEvents();
        // The desktop ending the session (SIGTERM) stops the print as Cancel does: the program is leaving.
        cancelled = cancelled || progress->wasCanceled() || Messages::ending();
        return !cancelled;
    };
    s.setPageListener([&](int at) {
        if (!progress) {
            if (at <= 1 || (at <= kProgressFromPages && clock.elapsed() < kProgressAfterMs))
                return true;
            notBusy();
            progress = std::make_unique<QProgressDialog>(Messages::ownerFor(parent));
            progress->setObjectName(QStringLiteral("printProgress"));
            progress->setWindowTitle(QStringLiteral("Print"));
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            progress->setMinimumDuration(0);
            progress->setRange(0, 0);
            progress->setCancelButtonText(QStringLiteral("Cancel"));
            progress->show();
            // The pages are counted with the window open, each counted page a moment for the windows and Cancel.
            if (!tell(QStringLiteral("Counting the pages"), 0))
                return false;
            pages = countReportPages(page, brand, draw, [&](int counted) {
                return tell(QStringLiteral("Counting the pages: %1").arg(counted), 0);
            });
            if (cancelled)
                return false;
            progress->setRange(0, pages);
        }
        return tell(QStringLiteral("Page %1 of %2").arg(at).arg(qMax(at, pages)), qMin(at - 1, pages));
    });
    if (draw)
        draw(s, brand);
    s.setPageListener({});
    if (!s.ok()) {
        const QString error = s.lastError();
        s.abortDoc();
        closeProgress();
        notBusy();
        if (!cancelled)
            showNotPrinted(parent, error);
        return false;
    }
    if (progress) {
        progress->setLabelText(QStringLiteral("Finishing the report"));
        progress->setValue(pages);
        progress->setCancelButton(nullptr);
        QCoreApplication::processEvents();
    }
    const bool ended = s.endDoc();
    closeProgress();
    notBusy();
    if (!ended) {
        showNotPrinted(parent, s.lastError());
        return false;
    }
    return true;
}

void DrawOnePageReport(Surface &s, const PageBrand &brand, const ReportPageHeader &header, const ReportPageBody &body)
{
    if (header)
        header(s, brand);
    if (body)
        body(s);
}

bool PrintOnePageReport(QWidget *parent, Database &project, const QString &pdfPath, const ReportPageHeader &header,
                        const ReportPageBody &body, PrintTo to)
{
    return PrintReportDocument(
        parent, project, pdfPath,
        [&header, &body](Surface &s, const PageBrand &brand) { DrawOnePageReport(s, brand, header, body); }, to);
}

double fittedBodyFontSize(Surface &s, int lines, double top, double largest, double footerOffset)
{
    constexpr double kFooterGap = 100; // kept clear above the footer line
    constexpr double kSmallestSize = 2;
    const FontSetting kept = s.font();
    const double room = double(qint64(s.height())) - footerOffset - kFooterGap - top;
    double size = largest;
    s.setFontBold(false);
    for (; size > kSmallestSize; size -= 0.25) {
        s.setFontSize(size);
        if (lines * s.textHeight(QStringLiteral("n")) <= room)
            break;
    }
    s.setFont(kept);
    return size;
}

} // namespace gv
