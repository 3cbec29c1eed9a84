// Print jobs: QPrinter on the default printer, else QPdfWriter into a QSaveFile committed at the end.
#include "platform/printing.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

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
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    QString pdfPath;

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
        return d;
    }
    d.file = std::make_unique<QSaveFile>(pdfPath);
    d.pdf = std::make_unique<QPdfWriter>(d.file.get());
    d.pdf->setPageLayout(pdfLayout());
    d.pdf->setCreator(QStringLiteral("Graventa"));
    d.pdf->setTitle(QFileInfo(pdfPath).completeBaseName());
    return d;
}

} // namespace

bool hasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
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

protected:
    void beginPage(int page) override
    {
        if (file && !file->isOpen()) {
            done_ = false;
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
        done_ = true;
        return true;
    }

    void abortDocument() override
    {
        discard();
        setError(QStringLiteral("The document was cancelled."));
    }

private:
    // Drops whatever was produced: the printer job is cancelled, the temporary PDF removed.
    void discard()
    {
        if (printer)
            printer->abort();
        PainterSurface::abortDocument();
        if (file)
            file->cancelWriting();
        if (file && file->isOpen())
            file->commit();  // after cancelWriting this only closes and removes the temporary file
        done_ = true;
    }

    bool done_ = true;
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

bool PrintJob::ok() const
{
    return surface_->ok();
}

QString PrintJob::errorText() const
{
    return surface_->lastError();
}

} // namespace gv
