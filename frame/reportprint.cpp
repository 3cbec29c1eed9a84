/*
 * Names the PDF a report goes to and prints a whole report as one job. The caller's routine draws
 * on the job's surface, and the surface's state is checked before the document is ended. A failure
 * shows one box and returns false; true means the document was ended, on a printer or in a file.
 */
#include "frame/reportprint.h"

#include "frame/connections.h"
#include "platform/messages.h"

#include <QFileInfo>

namespace gv {

QString reportPdfFile(const QString &projectPath, const QString &programName)
{
    if (projectPath.isEmpty())
        return withTrailingSlash(ProgramFolder()) + programName + QStringLiteral(".pdf");
    const QFileInfo info(projectPath);
    // completeBaseName cuts at the last dot only, so "a.b.mdb" gives "a.b.pdf" in the project's
    // own folder.
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".pdf");
}

bool PrintReportDocument(QWidget *parent, Database &project, const QString &pdfPath, const ReportDocument &draw,
                         PrintTo to)
{
    const QString title = QStringLiteral("Print");
    const QString failed = QStringLiteral("The report was not printed: ");
    // The brand is read before the first page, so a brand problem never leaves a half-printed document.
    Database brands;
    const BrandLookup brand = lookupPageBrand(project, brands, withTrailingSlash(ProgramFolder()), true);
    if (!brand.ok()) {
        Messages::show(parent, title, failed + brand.error, Messages::Icon::Critical);
        return false;
    }
    PrintJob job(pdfPath, to);
    Surface &s = job.surface();
    if (draw)
        draw(s, brand.brand);
    if (!s.ok()) {
        // The error text is taken before abortDoc, so the box shows the drawing's error whatever
        // the abort does to it.
        const QString error = s.lastError();
        s.abortDoc();
        Messages::show(parent, title, failed + error, Messages::Icon::Critical);
        return false;
    }
    if (!s.endDoc()) {
        Messages::show(parent, title, failed + job.errorText(), Messages::Icon::Critical);
        return false;
    }
    if (!job.toPrinter()) {
        const QString where = QStringLiteral("No printer is installed. The report was written to \"%1\".");
        Messages::show(parent, title, where.arg(job.destination()), Messages::Icon::Information);
    }
    return true;
}

} // namespace gv
