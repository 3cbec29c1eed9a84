// Print jobs: QPrinter on the default printer, drawn into a spool file that is handed to CUPS whole at the end and
// checked there; else QPdfWriter into a QSaveFile committed at the end.
#include "platform/printing.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <vector>

namespace gv {
namespace {

// The PDF page: A4 with 12 pt unprintable margins, as a laser printer's printable area.
QPageLayout pdfLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Point);
}

PageMetrics metricsOf(const QPageLayout &layout)
{
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return {double(qRound(full.width() * 20)), double(qRound(full.height() * 20)),
            double(qRound(paint.width() * 20)), double(qRound(paint.height() * 20))};
}

// The devices of a job, made before the surface that draws on them.
struct JobDevices {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QTemporaryFile> spool; // the printer's document until it is handed over
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    QString pdfPath;
    PdfReason reason = PdfReason::Asked;

    QPagedPaintDevice *device() const
    {
        return printer ? static_cast<QPagedPaintDevice *>(printer.get()) : pdf.get();
    }
};

JobDevices makeDevices(const QString &pdfPath, PrintTo to)
{
    JobDevices d;
    d.pdfPath = pdfPath;
    const QPrinterInfo info = to == PrintTo::DefaultPrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!info.isNull()) {
        d.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        d.printer->setFullPage(false);
        d.printer->setPageOrientation(QPageLayout::Portrait);
        d.printer->setDocName(QFileInfo(pdfPath).completeBaseName());
        // The printer's engine writes into a spool file (a name without ".pdf" keeps the printer's own format
        // and page geometry) instead of handing a half-drawn document to the print system when it is aborted.
        d.spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/graventa-print-XXXXXX"));
        if (d.spool->open()) {
            d.spool->close();
            d.printer->setOutputFileName(d.spool->fileName());
        }
        return d;
    }
    if (to == PrintTo::DefaultPrinter)
        d.reason = printServiceRunning() ? PdfReason::NoPrinter : PdfReason::NoPrintService;
    d.file = std::make_unique<QSaveFile>(pdfPath);
    d.pdf = std::make_unique<QPdfWriter>(d.file.get());
    d.pdf->setPageLayout(pdfLayout());
    d.pdf->setCreator(QStringLiteral("Graventa"));
    d.pdf->setTitle(QFileInfo(pdfPath).completeBaseName());
    return d;
}

// The options Qt's own CUPS engine sends with a document: paper, sides, and landscape for a landscape last page.
struct JobOptions {
    std::vector<std::pair<QByteArray, QByteArray>> values;
    std::vector<cups_option_t> list;

    explicit JobOptions(const QPrinter &printer)
    {
        const QPageLayout layout = printer.pageLayout();
        values.emplace_back("media", layout.pageSize().key().toLocal8Bit());
        switch (printer.duplex()) {
        case QPrinter::DuplexNone: values.emplace_back("sides", "one-sided"); break;
        case QPrinter::DuplexAuto:
            values.emplace_back("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                                        : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide: values.emplace_back("sides", "two-sided-long-edge"); break;
        case QPrinter::DuplexShortSide: values.emplace_back("sides", "two-sided-short-edge"); break;
        }
        if (layout.orientation() == QPageLayout::Landscape)
            values.emplace_back("landscape", "");
        for (auto &[name, value] : values)
            list.push_back({name.data(), value.data()});
    }
};

// One attribute of a job or printer as the scheduler reports it, or -1.
int askScheduler(ipp_op_t operation, const char *uriName, const QByteArray &uri, const char *attribute)
{
    ipp_t *request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, attribute);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    int value = -1;
    if (ipp_attribute_t *a = response ? ippFindAttribute(response, attribute, IPP_TAG_ENUM) : nullptr)
        value = ippGetInteger(a, 0);
    ippDelete(response);
    return value;
}

QByteArray localUri(const char *resource, const QByteArray &name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/%s/%s",
                     resource, name.constData());
    return QByteArray(uri);
}

// Whether an accepted job waits: held, or queued on a paused printer.
JobWait jobWait(const QByteArray &printer, int jobId)
{
    const int state = askScheduler(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", localUri("jobs", QByteArray::number(jobId)),
                                   "job-state");
    if (state == IPP_JSTATE_HELD)
        return JobWait::JobHeld;
    if (state == IPP_JSTATE_PENDING || state == IPP_JSTATE_STOPPED) {
        if (askScheduler(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", localUri("printers", printer),
                         "printer-state") == IPP_PSTATE_STOPPED)
            return JobWait::PrinterPaused;
    }
    return JobWait::None;
}

} // namespace

bool hasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool printServiceRunning()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

void setPrintServer(const QString &server)
{
    cupsSetServer(server.isEmpty() ? nullptr : server.toLocal8Bit().constData());
}

PageMetrics defaultPageMetrics()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return metricsOf(pdfLayout());
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(false);
    return metricsOf(printer.pageLayout());
}

// The job's surface: owns the devices; opens the file at the first page, commits or discards at the end.
class PrintJob::JobSurface : private JobDevices, public PainterSurface {
public:
    JobSurface(JobDevices devices) : JobDevices(std::move(devices)), PainterSurface(JobDevices::device()) {}

    ~JobSurface() override
    {
        if (!done_)
            discard();
    }

    bool isPrinter() const { return printer != nullptr; }
    QString where() const { return printer ? printer->printerName() : pdfPath; }
    PdfReason pdfReason() const { return reason; }
    int jobId() const { return jobId_; }
    JobWait waiting() const { return waiting_; }

protected:
    void beginPage(int page) override
    {
        done_ = false;
        if (printer && printer->outputFileName().isEmpty()) {
            setError(QStringLiteral("Cannot write the print file in %1.").arg(QDir::tempPath()));
            return;
        }
        if (file && !file->isOpen()) {
            if (!file->open(QIODevice::WriteOnly)) {
                setError(QStringLiteral("Cannot write the file %1: %2").arg(pdfPath, file->errorString()));
                return;
            }
        }
        if (ok())
            PainterSurface::beginPage(page);
    }

    bool finishDocument() override
    {
        if (!documentStarted()) {
            setError(QStringLiteral("The document has no pages."));
            return false;
        }
        const bool drawn = PainterSurface::finishDocument();
        if (!drawn || !ok()) {
            discard();
            return false;
        }
        if (file && !file->commit()) {
            setError(QStringLiteral("Cannot write the file %1: %2").arg(pdfPath, file->errorString()));
            discard();
            return false;
        }
        if (printer && !handOver()) {
            discard();
            return false;
        }
        done_ = true;
        return true;
    }

    void abortDocument() override
    {
        discard();
        setError(QStringLiteral("The document was cancelled."));
    }

private:
    // Gives the finished document to the print system and asks it whether it took the job: Qt's own hand-over
    // ignores a refusal, so a queue that rejects jobs or a scheduler that stops would pass for a printed report.
    bool handOver()
    {
        const QByteArray queue = printer->printerName().section(u'/', 0, 0).toLocal8Bit(); // without an instance
        JobOptions options(*printer);
        jobId_ = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(spool->fileName()).constData(),
                                printer->docName().toUtf8().constData(), int(options.list.size()),
                                options.list.data());
        const ipp_status_t status = cupsLastError();
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        spool->remove(); // the print system has its own copy now, or none
        if (jobId_ > 0 && status < IPP_STATUS_REDIRECTION_OTHER_SITE) {
            waiting_ = jobWait(queue, jobId_);
            return true;
        }
        jobId_ = 0;
        if (!printServiceRunning())
            setError(QStringLiteral("The print service is not running, so the printer \"%1\" did not receive it.")
                         .arg(printer->printerName()));
        else
            setError(QStringLiteral("The printer \"%1\" did not accept it: %2")
                         .arg(printer->printerName(), reason.isEmpty() ? QStringLiteral("no reason given.") : reason));
        return false;
    }

    // Drops whatever was produced: the printer's spool file or the temporary PDF is removed, nothing is sent.
    void discard()
    {
        PainterSurface::abortDocument();
        if (spool)
            spool->remove();
        if (file)
            file->cancelWriting();
        if (file && file->isOpen())
            file->commit();  // after cancelWriting this only closes and removes the temporary file
        done_ = true;
    }

    bool done_ = true;
    int jobId_ = 0;
    JobWait waiting_ = JobWait::None;
};

PrintJob::PrintJob(const QString &pdfPath, PrintTo to)
    : surface_(std::make_unique<JobSurface>(makeDevices(pdfPath, to)))
{
}

PrintJob::~PrintJob() = default;

Surface &PrintJob::surface()
{
    return *surface_;
}

bool PrintJob::toPrinter() const
{
    return surface_->isPrinter();
}

QString PrintJob::destination() const
{
    return surface_->where();
}

PdfReason PrintJob::pdfReason() const
{
    return surface_->pdfReason();
}

int PrintJob::jobId() const
{
    return surface_->jobId();
}

JobWait PrintJob::waiting() const
{
    return surface_->waiting();
}

bool PrintJob::ok() const
{
    return surface_->ok();
}

QString PrintJob::errorText() const
{
    return surface_->lastError();
}

} // namespace gv
