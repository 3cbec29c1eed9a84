#pragma once
// The unconfined compression report: a sheet per specimen (ring, sample data and readings, on paper with
// continuation pages) and the results page (short frame, results table, the graph as vectors), each one routine
// on any surface, printed as one document or previewed one page at a time.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "programs/unconfined/calculation.h"
#include "programs/unconfined/tables.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kUnconfinedThaiTitle = QString::fromUtf8("การทดสอบแรงอัดของดินโดยปราศจากแรงด้านข้าง");
// The English title on paper, and in the preview, the results page and the form.
inline const QString kUnconfinedPrintedTitle = QStringLiteral("Unconfined Compressive Test");
inline const QString kUnconfinedTitle = QStringLiteral("Unconfined Compression Test");

// What the pages read of the main form, as it holds it at the moment of drawing.
struct UnconfinedReportData {
    SoilPageFrame frame; // footer text and general data; the titles are set per page
    UnconfinedSpecimen specimens[2];
    UnconfinedResults results;
    UnconfinedPlot plot;
};

// Whether a specimen counts as present: its proving ring constant reads other than 0.
bool specimenPresent(const UnconfinedReportData &d, Specimen specimen);

// Readings a sheet lists: every row through the last dial or ring reading typed, at least one (empty) row.
int sheetRows(const UnconfinedSpecimen &specimen);
// Pages a specimen's sheet takes on paper: the first page holds readings 1-24, then continuation pages of 30
// (a continuation page follows a full page even when no reading is left for it).
int specimenPageCount(int rows);
// The frame's bottom line of the first sheet (lines counted from its top at 4400): 34 from 23 rows on.
int sheetFrameBottom(int rows);

// Where a page is drawn: the preview shows the number the page has on paper.
struct UnconfinedPageOptions {
    bool preview = false;
    int pageNumber = 1; // the preview's page number; paper takes the surface's page
    QDate date = QDate::currentDate();
};

// A specimen's sheet with its full page header. On paper the readings run on to continuation pages, each with
// its page header; `brandAgain` (paper only) prints the brand name once more under the first header. The
// preview shows readings 1-24, bold.
void DrawUnconfinedSpecimenPage(Surface &s, const UnconfinedReportData &d, Specimen specimen, const PageBrand &brand,
                                const UnconfinedPageOptions &opt, bool brandAgain = false);
// The results page: short page header, the results of both specimens and the graph, its plot 50 twips left.
void DrawUnconfinedResultsPage(Surface &s, const UnconfinedReportData &d, const PageBrand &brand,
                               const UnconfinedPageOptions &opt);

// The printed document: the undisturbed sheet, the remolded sheet when that specimen is present, the results
// page last. `brandAgain` (the hidden "Print Report") repeats the brand name under each specimen's first header.
void DrawUnconfinedReport(Surface &s, const UnconfinedReportData &d, const PageBrand &brand, bool brandAgain = false,
                          const QDate &date = QDate::currentDate());
bool PrintUnconfinedReport(QWidget *parent, const UnconfinedReportData &d, Database &project,
                           const QString &projectPath, bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

// The previewed pages: undisturbed sheet, remolded sheet and results page, each numbered as on paper.
QList<PreviewWindow::PageRoutine> unconfinedPreviewPages(std::function<UnconfinedReportData()> data);
// Opens (or brings up) the preview: the undisturbed sheet when present, else the remolded one, else no page;
// toolbar "Page " ("Page 1", "Page 2", each only for a present specimen), "Graph", "Print", "Close".
PreviewWindow *ShowUnconfinedPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<UnconfinedReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
