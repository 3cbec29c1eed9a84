// Print jobs: the default printer through the printer module (loaded at the first print), or QPdfWriter into a
// QSaveFile committed at the end.
#include "platform/printing.h"
#include "platform/printermodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace gv {
namespace {

// The PDF page: A4 with 12 pt unprintable margins, as a laser printer's printable area.
QPageLayout pdfLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Point);
}

PageMetrics metricsOf(const QPageLayout &layout)
{
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return {double(qRound(full.width() * 20)), double(qRound(full.height() * 20)), double(qRound(paint.width() * 20)),
            double(qRound(paint.height() * 20))};
}

// The printer module, loaded once it is first needed and then kept for the life of the process (its objects'
// code lives there). A failed attempt is tried again at the next print, so a module put in place meanwhile is used.
struct PrinterModule {
    QMutex mutex;
    QString folder; // the program folder, looked in first
    std::unique_ptr<QLibrary> library;
    PrinterBackend *backend = nullptr;
};

PrinterModule &printerModule()
{
    static PrinterModule module;
    return module;
}

// The folders the module is looked for in: the program folder, the one named by GV_PROGRAM_FOLDER, and the running
// executable's; never the system's library path.
QStringList moduleFolders(const PrinterModule &m)
{
    QStringList folders;
    const auto add = [&folders](const QString &folder) {
        if (folder.isEmpty())
            return;
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (!folders.contains(clean))
            folders << clean;
    };
    add(m.folder);
    add(qEnvironmentVariable("GV_PROGRAM_FOLDER"));
    if (QCoreApplication::instance())
        add(QCoreApplication::applicationDirPath());
    return folders;
}

// The printer back end, or null with `error` saying why it could not be loaded.
PrinterBackend *printerBackend(QString *error = nullptr)
{
    PrinterModule &m = printerModule();
    QMutexLocker lock(&m.mutex);
    if (m.backend)
        return m.backend;
    const QString file = QString::fromLatin1(kPrinterModuleFile);
    const QStringList folders = moduleFolders(m);
    QString why = QStringLiteral("The printer support (%1) is missing from the program folder %2.")
                      .arg(file, folders.isEmpty() ? QString() : QDir::toNativeSeparators(folders.first()));
    for (const QString &folder : folders) {
        const QString path = folder + u'/' + file;
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        const auto entry = reinterpret_cast<PrinterEntry>(library->resolve(kPrinterEntryPoint));
        if (!entry) {
            why = QStringLiteral("The printer support could not be loaded: %1").arg(library->errorString());
            continue;
        }
        if (PrinterBackend *backend = entry(kPrinterInterfaceVersion)) {
            m.library = std::move(library); // never unloaded
            m.backend = backend;
            return backend;
        }
        why = QStringLiteral("The printer support %1 belongs to another version of the program.").arg(path);
    }
    if (error)
        *error = why;
    return nullptr;
}

// The devices of a job, made before the surface that draws on them.
struct JobDevices {
    std::unique_ptr<PrinterDocument> printer; // the printer's document until it is handed over
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    QString pdfPath;
    PdfReason reason = PdfReason::Asked;
    QString moduleError; // the printer module could not be loaded: nothing is printed

    QPagedPaintDevice *device() const { return printer ? printer->device() : pdf.get(); }
};

JobDevices makeDevices(const QString &pdfPath, PrintTo to)
{
    JobDevices d;
    d.pdfPath = pdfPath;
    if (to == PrintTo::DefaultPrinter) {
        // Without the module it is unknown whether a printer is there: the job fails rather than guess a PDF.
        PrinterBackend *backend = printerBackend(&d.moduleError);
        if (!backend)
            return d;
        // With no print service no printer can take the job: the PDF is written at once rather than after every
        // page was drawn for a printer that then refuses it.
        if (!backend->printServiceRunning()) {
            d.reason = PdfReason::NoPrintService;
        } else {
            d.printer = backend->openDefaultPrinter(QFileInfo(pdfPath).completeBaseName());
            if (d.printer)
                return d;
            d.reason = PdfReason::NoPrinter;
        }
    }
    d.file = std::make_unique<QSaveFile>(pdfPath);
    d.pdf = std::make_unique<QPdfWriter>(d.file.get());
    d.pdf->setPageLayout(pdfLayout());
    d.pdf->setCreator(QStringLiteral("Graventa"));
    d.pdf->setTitle(QFileInfo(pdfPath).completeBaseName());
    return d;
}

} // namespace

void setPrinterModuleFolder(const QString &folder)
{
    PrinterModule &m = printerModule();
    QMutexLocker lock(&m.mutex);
    m.folder = folder;
}

QString printerModuleError()
{
    QString error;
    return printerBackend(&error) ? QString() : error;
}

bool hasDefaultPrinter()
{
    PrinterBackend *backend = printerBackend();
    return backend && backend->hasDefaultPrinter();
}

bool printServiceRunning()
{
    PrinterBackend *backend = printerBackend();
    return backend && backend->printServiceRunning();
}

void setPrintServer(const QString &server)
{
    if (PrinterBackend *backend = printerBackend())
        backend->setPrintServer(server);
}

PageMetrics defaultPageMetrics()
{
    PageMetrics metrics;
    PrinterBackend *backend = printerBackend();
    if (backend && backend->defaultPageMetrics(metrics))
        return metrics;
    return metricsOf(pdfLayout());
}

// The job's surface: owns the devices; opens the file at the first page, commits or discards at the end.
class PrintJob::JobSurface : private JobDevices, public PainterSurface {
public:
    JobSurface(JobDevices devices) : JobDevices(std::move(devices)), PainterSurface(JobDevices::device())
    {
        if (!moduleError.isEmpty())
            setError(moduleError);
    }

    ~JobSurface() override
    {
        if (!done_)
            discard();
    }

    bool isPrinter() const { return printer != nullptr; }
    QString where() const { return printer ? printer->printerName() : moduleError.isEmpty() ? pdfPath : QString(); }
    PdfReason pdfReason() const { return reason; }
    int jobId() const { return jobId_; }
    JobWait waiting() const { return waiting_; }

protected:
    void beginPage(int page) override
    {
        done_ = false;
        if (printer && !printer->spoolReady()) {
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
    // Gives the finished document to the print system, which says whether it took the job.
    bool handOver()
    {
        QString error;
        if (printer->handOver(jobId_, waiting_, error))
            return true;
        setError(error);
        return false;
    }

    // Drops whatever was produced: the printer's spool file or the temporary PDF is removed, nothing is sent.
    void discard()
    {
        PainterSurface::abortDocument();
        if (printer)
            printer->discard();
        if (file)
            file->cancelWriting();
        if (file && file->isOpen())
            file->commit(); // after cancelWriting this only closes and removes the temporary file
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
