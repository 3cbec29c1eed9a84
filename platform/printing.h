// A printed document: the default printer, or a PDF file when no printer is installed; all or nothing.
#pragma once

#include "platform/surface.h"

#include <QString>

#include <memory>

namespace gv {

// Where a print job sends its document.
enum class PrintTo { DefaultPrinter, Pdf };

// Whether the system has a default printer.
bool hasDefaultPrinter();

// Page size and printable size of the default printer's page, or of the PDF page when there is none.
PageMetrics defaultPageMetrics();

// One document: draw on surface(), then surface().endDoc() completes it (or abortDoc() drops it).
// Output is committed only when endDoc() succeeds; a job destroyed before that leaves nothing behind.
class PrintJob {
public:
    // To the default printer, or to the PDF file `pdfPath` when no printer is installed (or `to` is Pdf).
    explicit PrintJob(const QString &pdfPath, PrintTo to = PrintTo::DefaultPrinter);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // The drawing surface of the document (twips, origin at the printable area's top-left).
    Surface &surface();
    // True when the document goes to a printer, false for a PDF file.
    bool toPrinter() const;
    // The printer's name or the PDF file's path, for the message that tells where the output went.
    QString destination() const;
    // Whether everything so far succeeded, and the error text when not.
    bool ok() const;
    QString errorText() const;

private:
    class JobSurface;
    std::unique_ptr<JobSurface> surface_;
};

} // namespace gv
