#pragma once
// The direct shear report: the data sheet with the readings table and its continuation pages, the graphs page and
// the results page, each one routine on any surface, printed as one document or drawn into the preview window.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/vornash/calculation.h"

#include <QPointer>
#include <array>
#include <functional>

class QWidget;

namespace gv {

// Draws a graph of the form (outer picture with its plot) scaled into a target rectangle of twips.
using ShearGraphDrawing = std::function<void(Surface &, const QRectF &target)>;

// The graphs the report copies: shear stress (picGraph), vertical displacement (picGraph2), envelope (picGraph4).
enum class ShearReportGraph { ShearStress = 0, Displacement = 1, Envelope = 2 };

// What the report pages read of the main form, as the form holds it at the moment of drawing.
struct ShearReportData {
    SoilPageFrame frame;                                              // titles, footer text, general data
    QString ringNumber, ringConstant;                                 // txtNo, txtK
    bool uu = false;                                                  // optUU chosen
    TextTable sample{kShearSampleRows, kShearSampleCols};             // MSHSdata
    TextTable readings{kShearFirstReadingRow + 1, kShearReadingCols}; // MSHPenetration, readings from row 2
    std::array<ShearGraphDrawing, 3> graphs{};                        // empty: the cleared frames
    QString cohesion, phi;                                            // captions of lblC and lblFee
};

// The report's page frame: the direct shear titles with the given footer text and general data.
SoilPageFrame shearPageFrame(const QString &statusText, const SoilGeneralData &general);

// Readings on the data sheet (grid rows 2 to 17) and on each continuation page.
inline constexpr int kShearFirstSheetRows = 16;
inline constexpr int kShearContinuationRows = 33;

// Continuation pages the readings table needs for a grid of `gridRows` rows (no page without a row).
int shearContinuationPages(int gridRows);
// Printed page numbers of the data sheet, the graphs page and the results page.
std::array<int, 3> shearReportPageNumbers(const ShearReportData &d);

// Where a page is drawn: on paper (page number from the surface) or in the preview with its own number.
struct ShearPageOptions {
    bool preview = false;
    int pageNumber = 1; // the preview's page number
    bool older = false; // paper: the hidden "Print Report" (older short header, brand name again on page 1)
    QDate date = QDate::currentDate();
};

// Page 1: header, proving ring, type of test, sample data and the readings table; on paper with its continuation
// pages, in the preview the first 16 readings only.
void DrawShearDataSheet(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt);
// One continuation page on paper: grid rows firstRow..lastRow under a new page's short header.
void DrawShearContinuationPage(Surface &s, const ShearReportData &d, int firstRow, int lastRow, const PageBrand &brand,
                               const ShearPageOptions &opt);
// The graphs page: short header and the shear stress and displacement graphs as vectors.
void DrawShearGraphsPage(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt);

// Peak shear stress of each specimen as the results page works it out (single precision, at least 0).
std::array<float, kShearSpecimens> resultsMaxima(const TextTable &readings);
// The results page: short header, results table, failure envelope graph, cohesion and friction angle.
void DrawShearResultsPage(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt);

// The whole report on a document surface: data sheet with continuation pages, graphs page, results page.
void DrawShearReport(Surface &s, const ShearReportData &d, const PageBrand &brand, bool older = false,
                     const QDate &date = QDate::currentDate());

// Prints the report to the default printer (else the PDF beside the project); a brand that cannot be drawn or a
// failing printer aborts the document with a message box. Returns whether the document was completed.
bool PrintShearReport(QWidget *parent, const ShearReportData &d, Database &project, const QString &projectPath,
                      bool older = false, PrintTo to = PrintTo::DefaultPrinter);

// The preview toolbar: "Page 1", "Page" (menu "Graph 1", "Graph 2"), "Print", "Close".
SmallPreviewToolbar shearPreviewToolbar();

// The preview pages in order (data sheet, graphs, results), each reading `data` when drawn.
QList<PreviewWindow::PageRoutine> shearPreviewPages(std::function<ShearReportData()> data);

// Opens (or brings up) the preview window: pages read `data` when drawn; "Print" runs `print`.
PreviewWindow *ShowShearPreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<ShearReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page = PageMetrics());

} // namespace gv
