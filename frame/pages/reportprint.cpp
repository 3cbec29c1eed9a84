#include "frame/pages/reportprint.h"

#include "frame/project/connections.h"
#include "platform/messages.h"

#include <QApplication>
#include <QFileInfo>

namespace gv {

namespace {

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
    const QString notice = printedNotice(job);
    if (!notice.isEmpty())
        Messages::show(parent, QStringLiteral("Print"), notice, Messages::Icon::Information);
    return true;
}

bool FinishReportDocument(QWidget *parent, Surface &s, const PageBrand &brand, const ReportDocument &draw)
{
    // A long report takes a while to draw and hand over: the cursor says the program is busy until it is out.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (draw)
        draw(s, brand);
    if (!s.ok()) {
        const QString error = s.lastError();
        s.abortDoc();
        QApplication::restoreOverrideCursor();
        showNotPrinted(parent, error);
        return false;
    }
    const bool ended = s.endDoc();
    QApplication::restoreOverrideCursor();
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
