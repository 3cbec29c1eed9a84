#pragma once
// The triaxial report: the data sheets of the three specimens with their continuation sheets and the summary page,
// each one routine on any surface, printed as one document or drawn into the preview window.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "programs/triaxial/calculation.h"
#include "programs/triaxial/graphs.h"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace gv {

// What the report pages read of the main form, as the form holds it at the moment of drawing.
struct TriaxialReportData {
    SoilPageFrame frame;                                                     // titles, footer text, general data
    std::array<TriaxialSpecimenParameters, kTriaxialSpecimens> parameters{}; // the nine boxes of each specimen
    TriaxialReadings readings;                                               // the three readings grids
    std::array<std::array<QString, 3>, kTriaxialSpecimens> results{};        // txtE, txtM, txtS of each specimen
    QString a, alpha, c, phi;                                                // txta, txtAffa, txtc, txtFee
    std::optional<TriaxialAnalysis> analysis;                                // the graphs, when "Graphic" has run
};

// The report's page frame: the triaxial titles with the given footer text and general data.
SoilPageFrame triaxialPageFrame(const QString &statusText, const SoilGeneralData &general);

// The rows of a specimen's grid its data sheets list: every row from the first reading on, none when nothing is typed.
int specimenListedRows(const TextTable &grid);
// Sheets a specimen's data sheet takes for `listedRows` listed rows (25 a sheet, at least one).
int specimenSheetCount(int listedRows);
// Printed page numbers of the first sheets of specimens 1-3 and of the summary page.
std::array<int, 4> reportPageNumbers(const TriaxialReportData &d);

// Where a page is drawn: on paper (page numbers from the surface, continuation sheets) or in the preview.
struct ReportPageOptions {
    bool preview = false;
    int pageNumber = 1;      // the preview's page number; paper takes the surface's page
    bool brandBlock = false; // paper only: the brand name again under the header (the hidden "Print Report")
    QDate date = QDate::currentDate();
};

// The data sheet of specimen `specimen` (1-3) with its page header; on paper with its continuation sheets.
void DrawSpecimenPage(Surface &s, const TriaxialReportData &d, int specimen, const PageBrand &brand,
                      const ReportPageOptions &opt);

// The summary page: results table, the three graphs as vectors and the strength parameters, with its short header.
void DrawSummaryPage(Surface &s, const TriaxialReportData &d, const PageBrand &brand, const ReportPageOptions &opt);

// The whole report on a document surface: three data sheets with continuation sheets, then the summary page.
void DrawTriaxialReport(Surface &s, const TriaxialReportData &d, const PageBrand &brand, bool brandBlock = false,
                        const QDate &date = QDate::currentDate());

// Prints the report through PrintReportDocument: the default printer, else the PDF of reportPdfFile(projectPath,
// "Triaxial"); a brand that cannot be drawn or a failing printer aborts it with a box; returns whether it completed.
bool PrintTriaxialReport(QWidget *parent, const TriaxialReportData &d, Database &project, const QString &projectPath,
                         bool brandBlock = false, PrintTo to = PrintTo::DefaultPrinter);

// The preview pages in order (specimen sheets 1-3, then the summary), each reading `data` when drawn.
QList<PreviewWindow::PageRoutine> triaxialPreviewPages(std::function<TriaxialReportData()> data);

// Opens (or brings up) the preview window with the page-menu toolbar: "Page " (menu "Page 1".."Page 3": the
// specimen sheets), "Graph" (the summary page), "Print" (runs `print`), "Close"; pages read `data` when drawn.
PreviewWindow *ShowTriaxialPreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<TriaxialReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
