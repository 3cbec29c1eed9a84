// The printer back end module: QPrinter on the default printer, drawn into a spool file that is handed to CUPS whole
// at the end and checked there.
#include "platform/printermodule.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <utility>
#include <vector>

namespace gv {
namespace {

// The options Qt's own CUPS engine sends with a document: paper, sides, and landscape for a landscape last page.
struct JobOptions {
    std::vector<std::pair<QByteArray, QByteArray>> values;
    std::vector<cups_option_t> list;

    explicit JobOptions(const QPrinter &printer)
    {
        const QPageLayout layout = printer.pageLayout();
        values.emplace_back("media", layout.pageSize().key().toLocal8Bit());
        switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            values.emplace_back("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            values.emplace_back("sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                                       : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            values.emplace_back("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            values.emplace_back("sides", "two-sided-short-edge");
            break;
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
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/%s/%s", resource,
                     name.constData());
    return QByteArray(uri);
}

// Whether an accepted job waits: held, or queued on a paused printer.
JobWait jobWait(const QByteArray &printer, int jobId)
{
    const int state =
        askScheduler(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", localUri("jobs", QByteArray::number(jobId)), "job-state");
    if (state == IPP_JSTATE_HELD)
        return JobWait::JobHeld;
    if (state == IPP_JSTATE_PENDING || state == IPP_JSTATE_STOPPED) {
        if (askScheduler(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", localUri("printers", printer),
                         "printer-state") == IPP_PSTATE_STOPPED)
            return JobWait::PrinterPaused;
    }
    return JobWait::None;
}

bool serviceRunning()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

class CupsDocument : public PrinterDocument {
public:
    CupsDocument(const QPrinterInfo &info, const QString &docName) : printer_(info, QPrinter::HighResolution)
    {
        printer_.setFullPage(false);
        printer_.setPageOrientation(QPageLayout::Portrait);
        printer_.setDocName(docName);
        // The printer's engine writes into a spool file (a name without ".pdf" keeps the printer's own format
        // and page geometry) instead of handing a half-drawn document to the print system when it is aborted.
        if (spool_.open()) {
            spool_.close();
            printer_.setOutputFileName(spool_.fileName());
        }
    }

    QPagedPaintDevice *device() override { return &printer_; }
    QString printerName() const override { return printer_.printerName(); }
    bool spoolReady() const override { return !printer_.outputFileName().isEmpty(); }
    void discard() override { spool_.remove(); }

    // Asks the print system whether it took the job: Qt's own hand-over ignores a refusal, so a queue that rejects
    // jobs or a scheduler that stops would pass for a printed report.
    bool handOver(int &jobId, JobWait &waiting, QString &error) override
    {
        const QByteArray queue = printer_.printerName().section(u'/', 0, 0).toLocal8Bit(); // without an instance
        JobOptions options(printer_);
        jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(spool_.fileName()).constData(),
                               printer_.docName().toUtf8().constData(), int(options.list.size()), options.list.data());
        const ipp_status_t status = cupsLastError();
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        spool_.remove(); // the print system has its own copy now, or none
        if (jobId > 0 && status < IPP_STATUS_REDIRECTION_OTHER_SITE) {
            waiting = jobWait(queue, jobId);
            return true;
        }
        jobId = 0;
        if (!serviceRunning())
            error = QStringLiteral("The print service is not running, so the printer \"%1\" did not receive it.")
                        .arg(printer_.printerName());
        else
            error = QStringLiteral("The printer \"%1\" did not accept it: %2")
                        .arg(printer_.printerName(), reason.isEmpty() ? QStringLiteral("no reason given.") : reason);
        return false;
    }

private:
    QTemporaryFile spool_{QDir::tempPath() + QStringLiteral("/graventa-print-XXXXXX")};
    QPrinter printer_;
};

class CupsBackend final : public PrinterBackend {
public:
    bool hasDefaultPrinter() override { return !QPrinterInfo::defaultPrinter().isNull(); }
    bool printServiceRunning() override { return serviceRunning(); }
    void setPrintServer(const QString &server) override
    {
        cupsSetServer(server.isEmpty() ? nullptr : server.toLocal8Bit().constData());
    }

    bool defaultPageMetrics(PageMetrics &metrics) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setFullPage(false);
        const QPageLayout layout = printer.pageLayout();
        const QRectF full = layout.fullRect(QPageLayout::Point);
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        metrics = {double(qRound(full.width() * 20)), double(qRound(full.height() * 20)),
                   double(qRound(paint.width() * 20)), double(qRound(paint.height() * 20))};
        return true;
    }

    std::unique_ptr<PrinterDocument> openDefaultPrinter(const QString &docName) override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return nullptr;
        return std::make_unique<CupsDocument>(info, docName);
    }
};

} // namespace
} // namespace gv

extern "C" Q_DECL_EXPORT gv::PrinterBackend *gvPrinterBackend(int version)
{
    static gv::CupsBackend backend;
    return version == gv::kPrinterInterfaceVersion ? &backend : nullptr;
}
