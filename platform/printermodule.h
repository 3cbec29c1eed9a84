// The printer back end (Qt's print support and CUPS) lives in the module "gvprinter" in the program folder and is
// loaded at the first print, so that no program loads those libraries at its start. Both sides are built together;
// the module hands out one back end through a C entry point that checks the interface version.
#pragma once

#include "platform/printing.h"

#include <QString>

#include <memory>

class QPagedPaintDevice;

namespace gv {

// One document for the default printer: drawn into a spool file, handed to the print system whole.
class PrinterDocument {
public:
    virtual ~PrinterDocument() = default;
    // The device to draw on (owned by the document).
    virtual QPagedPaintDevice *device() = 0;
    virtual QString printerName() const = 0;
    // Whether the spool file exists for the printer's engine to write into.
    virtual bool spoolReady() const = 0;
    // Gives the finished spool file to the print system; false with `error` set when it did not take the job.
    virtual bool handOver(int &jobId, JobWait &waiting, QString &error) = 0;
    // Removes the spool file: nothing is sent.
    virtual void discard() = 0;
};

// The print system as the module sees it; one for the whole process.
class PrinterBackend {
public:
    virtual bool hasDefaultPrinter() = 0;
    virtual bool printServiceRunning() = 0;
    virtual void setPrintServer(const QString &server) = 0;
    // The default printer's page; false when there is no default printer.
    virtual bool defaultPageMetrics(PageMetrics &metrics) = 0;
    // A document titled `docName` for the default printer, or null when there is none.
    virtual std::unique_ptr<PrinterDocument> openDefaultPrinter(const QString &docName) = 0;

protected:
    ~PrinterBackend() = default;
};

// Raised whenever the classes above change, so a stale module is refused instead of called wrongly.
inline constexpr int kPrinterInterfaceVersion = 1;

// The module's file name and its entry point: gvPrinterBackend(version) returns the back end, or null when the
// version is not the module's.
inline constexpr char kPrinterModuleFile[] = "libgvprinter.so";
inline constexpr char kPrinterEntryPoint[] = "gvPrinterBackend";
using PrinterEntry = PrinterBackend *(*)(int version);

} // namespace gv
