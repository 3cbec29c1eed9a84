#pragma once
// The consistency limits report: page 1 (page frame with general data, the liquid and plastic limit tables and the
// flow curve) and page 2 (a short page frame, the shrinkage limit table and the summary of testing), each one
// routine on any surface, printed as one document or drawn into the preview window one page at a time.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/varnette/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// The Thai title of page 1's frame and of the previewed page 2, and the one printed on page 2.
inline const QString kConsistencyThaiTitle = QString::fromUtf8("การทดสอบหาขีดจำกัดสถานภาพของดิน");
inline const QString kConsistencyPrintedThaiTitle = QString::fromUtf8("การทดสอบหาค่าขีดจำกัดสถานภาพของดิน");
inline const QString kConsistencyTitle = QStringLiteral("Consistency Limit Test");

// What the pages read of the main form, as the form holds it at the moment of drawing.
struct ConsistencyReportData {
    SoilPageFrame frame; // page 1's titles, the footer text, general data
    TextTable liquid{kLiquidGridRows, kTrialGridCols};
    TextTable plastic{kPlasticGridRows, kTrialGridCols};
    TextTable shrinkage{kShrinkageGridRows, kTrialGridCols};
    FlowCurve curve;            // unplotted: the cleared frames
    ConsistencyResults results; // the natural water content and the six result boxes
};

// Page 1's titles with the footer text and the general data.
SoilPageFrame consistencyPageFrame(const QString &statusText, const SoilGeneralData &general);

// Page 1's body under its header: on paper the graph stands 100 twips below the plastic limit table, in the
// preview one text line below it.
void DrawConsistencyPage1Body(Surface &s, const ConsistencyReportData &d, bool preview);
// Page 2, header and body; the printed page shows the printer's page number and its own Thai title.
void DrawConsistencyPage2(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, bool preview,
                          const QDate &date = QDate::currentDate());

// The printed document: page 1 with its header, a new page, page 2. `brandAgain` (the hidden "Print Report")
// prints the logo and the brand name once more under page 1's header.
void DrawConsistencyReport(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, bool brandAgain = false,
                           const QDate &date = QDate::currentDate());
// The previewed pages.
void DrawConsistencyPreviewPage1(Surface &s, const ConsistencyReportData &d, const PageBrand &brand,
                                 const QDate &date = QDate::currentDate());
void DrawConsistencyPreviewPage2(Surface &s, const ConsistencyReportData &d, const PageBrand &brand,
                                 const QDate &date = QDate::currentDate());

// Prints both pages as one document to the default printer (else the PDF beside the project); a brand that cannot
// be drawn or a failing printer aborts it with a message box. Returns whether the document was completed.
bool PrintConsistencyReport(QWidget *parent, const ConsistencyReportData &d, Database &project,
                            const QString &projectPath, bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

// The preview toolbar: "Page1" (mn1), "Page2" (mn2), "Print" (mn3), "Close" (mn4).
SmallPreviewToolbar consistencyPreviewToolbar();
// Both previewed pages, reading `data` when drawn.
QList<PreviewWindow::PageRoutine> consistencyPreviewPages(std::function<ConsistencyReportData()> data);

// Opens (or brings up) the preview window on page 1; "Print" runs `print`.
PreviewWindow *ShowConsistencyPreview(QPointer<PreviewWindow> &window, Database &project,
                                      std::function<ConsistencyReportData()> data, std::function<void()> print,
                                      QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
