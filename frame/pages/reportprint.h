#pragma once
// Printing a whole report as one document: the chosen brand read first, every page drawn by the program's routine,
// and the document completed or dropped as a whole with a message box that says why.
#include "frame/pages/pageframe.h"
#include "platform/database.h"
#include "platform/printing.h"

#include <QString>
#include <algorithm>
#include <functional>

class QWidget;

namespace gv {

// The PDF written beside the project when no printer is installed: its path with ".pdf" for ".mdb"
// (`programName`.pdf in the program folder when no project is open).
QString reportPdfFile(const QString &projectPath, const QString &programName);

// Counts the pages a report draws without drawing them: the target's page, measured in the same fonts.
class PageCountingSurface : public Surface {
public:
    explicit PageCountingSurface(const PageMetrics &page = a4PageMetrics()) : m_page(page) {}
    int pages() const { return m_pages; }

protected:
    void drawText(const QPointF &, const TextItem &) override {}
    void drawLine(const QPointF &, const QPointF &, const PenSetting &) override {}
    void drawRect(const QRectF &, const PenSetting &, std::optional<QColor>) override {}
    void drawEllipse(const QPointF &, double, double, std::optional<double>, std::optional<double>, bool,
                     const PenSetting &, std::optional<QColor>) override
    {
    }
    void drawPoint(const QPointF &, const PenSetting &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &) override {}
    void clear(const QRectF &, const QColor &) override {}
    void beginPage(int page) override { m_pages = std::max(m_pages, page); }
    PageMetrics metrics() const override { return orientation() == Orientation::Landscape ? m_page.turned() : m_page; }
    double twipsPerPenPixel() const override { return 1440.0 / 600; }

private:
    PageMetrics m_page;
    int m_pages = 0;
};

// Draws the whole report on the document's surface with the brand read for it.
using ReportDocument = std::function<void(Surface &, const PageBrand &)>;
// A program's page header (soil or materials frame) drawn with the brand read for it.
using ReportPageHeader = std::function<void(Surface &, const PageBrand &)>;
// A program's page body, drawn under its header on the same page.
using ReportPageBody = std::function<void(Surface &)>;

// Prints `draw` to the default printer (else the PDF beside the project). A brand that cannot be drawn, a failing
// printer or a print system that refuses the job aborts the document and a box titled "Print" says why; a PDF, or a
// job held back by a paused printer or a hold, is named in an information box "Print". Returns whether the
// document was completed (a held job counts: the print system has it).
bool PrintReportDocument(QWidget *parent, Database &project, const QString &pdfPath, const ReportDocument &draw,
                         PrintTo to = PrintTo::DefaultPrinter);

// Draws `draw` on the document surface `s` and ends the document; a drawing or ending failure aborts it (nothing is
// kept) and a box titled "Print" says why. Returns whether the document was completed.
bool FinishReportDocument(QWidget *parent, Surface &s, const PageBrand &brand, const ReportDocument &draw);

// A one-page report: the page header, then the body on the same page; no page break and no end of document.
void DrawOnePageReport(Surface &s, const PageBrand &brand, const ReportPageHeader &header, const ReportPageBody &body);

// Prints a one-page report as one document through PrintReportDocument; each call is one complete document.
bool PrintOnePageReport(QWidget *parent, Database &project, const QString &pdfPath, const ReportPageHeader &header,
                        const ReportPageBody &body, PrintTo to = PrintTo::DefaultPrinter);

// The font size, from `largest` down by quarter points (not below 2), at which `lines` regular lines starting at
// `top` end 100 twips above a footer line `footerOffset` above the page's foot; the surface's font is kept.
double fittedBodyFontSize(Surface &s, int lines, double top, double largest, double footerOffset = 1000);

} // namespace gv
