// A printed document: the default printer, or a PDF file when no printer is installed; all or nothing.
#pragma once

#include "platform/surface.h"

#include <QString>

#include <memory>

namespace gv {

// Where a print job sends its document.
enum class PrintTo { DefaultPrinter, Pdf };

// Why a document goes to a PDF file rather than to a printer.
enum class PdfReason { Asked, NoPrinter, NoPrintService };

// Whether the print system holds back a document it accepted.
enum class JobWait { None, PrinterPaused, JobHeld };

// The program folder, where the printer module is looked for before the folder named by GV_PROGRAM_FOLDER and the
// running executable's. The module (Qt's print support and CUPS) is loaded at the first use of a printer.
void setPrinterModuleFolder(const QString &folder);

// Why the printer module cannot be loaded, or "" once it is.
QString printerModuleError();

// Whether the system has a default printer (false when the printer module cannot be loaded).
bool hasDefaultPrinter();

// Whether the print service (the CUPS scheduler) answers (false when the printer module cannot be loaded).
bool printServiceRunning();

// Points this thread's print-system calls at another scheduler (its socket path or host name); empty restores the
// system's own. Tests use it to run against a private scheduler or none.
void setPrintServer(const QString &server);

// Page size and printable size of the default printer's page, or of the PDF page when there is none.
PageMetrics defaultPageMetrics();

// One document: draw on surface(), then surface().endDoc() completes it (or abortDoc() drops it).
// Output is committed only when endDoc() succeeds; a job destroyed before that leaves nothing behind. A printer's
// document is handed to the print system whole at endDoc(), which succeeds only when the system accepted it.
class PrintJob {
public:
    // To the default printer, or to the PDF file `pdfPath` when no printer is installed (or `to` is Pdf). When the
    // printer module cannot be loaded, a job for the default printer fails at once with errorText() saying so.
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
    // Why the document goes to a PDF file (meaningful when toPrinter() is false).
    PdfReason pdfReason() const;
    // After endDoc() to a printer: the print system's number for the job (0 before), and whether it waits.
    int jobId() const;
    JobWait waiting() const;
    // Whether everything so far succeeded, and the error text when not.
    bool ok() const;
    QString errorText() const;

private:
    class JobSurface;
    std::unique_ptr<JobSurface> surface_;
};

} // namespace gv
