#pragma once
// The compaction report: one page (page frame with the standard or modified title pair, the mold box, the water
// content and density tables, the compaction graph and its results), one routine on any surface, printed as one
// document or drawn into the preview window.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/compaction/calculation.h"
#include "programs/compaction/graphs.h"

#include <QDate>
#include <QImage>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// The test names the launcher stores for the standard and the modified compaction test.
inline const QString kStandardCompactionName = QString::fromUtf8("การทดสอบการบดอัดดินแบบมาตรฐาน");
inline const QString kModifiedCompactionName = QString::fromUtf8("การทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน");

// What the page reads of the main form, as the form holds it at the moment of drawing.
struct CompactionReportData {
    SoilPageFrame frame;                             // title pair, footer text, general data
    QString hammer, blows, layers, height, diameter; // cboWt, cboBlow, cboLayer, txtHeight, txtDia
    TextTable water{kWaterGridRows, kWaterGridCols};
    TextTable density{kDensityGridRows, kDensityGridCols};
    CompactionGraphDrawing graph; // empty: the cleared frames
    QString omc, dmax;            // txtOMC, txtDmax
};

// The page's titles: the standard pair when the title box holds "Standard" (that case), else the modified pair.
SoilPageFrame compactionPageFrame(const QString &titleBox, const QString &statusText, const SoilGeneralData &general);

// The symbol of the maximum dry density (rho with the subscript d(max)), printed 855 x 375 twips.
QImage maxDryDensitySymbol();

// The page header: on paper the titles centre on the sheet and the brand name on 11520; the preview shows page 1
// with its footer 400 twips higher.
void DrawCompactionPageHeader(Surface &s, const CompactionReportData &d, const PageBrand &brand, bool preview,
                              const QDate &date = QDate::currentDate());
// The page body under the header. On paper the cells print without their outer blanks, the graph stands 500 twips
// left of the centre and the results at fixed places; the preview draws the cells as they are, centres the graph
// and places the results from its right edge.
void DrawCompactionPageBody(Surface &s, const CompactionReportData &d, bool preview);

// The printed page: header and body; `printData` (the hidden "Print Data") prints the logo and name again.
void DrawCompactionReport(Surface &s, const CompactionReportData &d, const PageBrand &brand, bool printData = false,
                          const QDate &date = QDate::currentDate());
// The previewed page.
void DrawCompactionPreviewPage(Surface &s, const CompactionReportData &d, const PageBrand &brand,
                               const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project); a brand that cannot
// be drawn or a failing printer aborts it with a message box. Returns whether the document was completed.
bool PrintCompactionReport(QWidget *parent, const CompactionReportData &d, Database &project,
                           const QString &projectPath, bool printData = false, PrintTo to = PrintTo::DefaultPrinter);

// The preview toolbar: "Page " (mn1), "Print" (mn2), "Close" (mn3).
SmallPreviewToolbar compactionPreviewToolbar();

// Opens (or brings up) the preview window; the page reads `data` when drawn; "Print" runs `print`.
PreviewWindow *ShowCompactionPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<CompactionReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
