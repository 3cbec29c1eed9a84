#pragma once
// The wood moisture program's report: the materials page frame, the "Moisture Content Data" table and the "Result
// of Calculation" table closed by its "Average" row, one routine for paper and for the preview picture. Tables too
// long for the first page continue on following pages under the short page header, in the same size.
#include "frame/pages/materialsframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/taviscot/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kMoistureThaiTitle = QString::fromUtf8("การทดสอบหาความชื้นของไม้");
inline const QString kMoistureTitle = QStringLiteral("Moisture Content of Wood");

// The body's top on the first page and on a continuation page (under the short page header), and the size every
// line of it is drawn in.
inline constexpr double kMoistureBodyTop = 4200;
inline constexpr double kMoistureContinueTop = 3400;
inline constexpr double kMoistureBodySize = 13;

// What the page reads of the main form, as it shows at the moment of drawing: specimen rows only.
struct MoistureReportData {
    MaterialsPageFrame frame;             // titles, footer status text, general data
    TextTable readings{1, kMoistureCols}; // MSHMoisture rows 2 on
    TextTable results{1, kResultCols};    // MSHCalculate rows 1 on
};

// The frame's titles, footer text and general data.
MaterialsPageFrame moisturePageFrame(const QString &statusText, const MaterialsGeneralData &general);

// Lines of the body from `top` down to 100 twips above the footer, in the body's size.
int moistureLinesFrom(Surface &s, double top);

// The body under the frame from y 4200: both tables, each row one line of 13 point. A table part that reaches the
// footer ends there; with `nextPage` (it starts a new page with its header) the rows left continue on following
// pages from y 3400 under the heading rows and a "(Continue)" title, otherwise the body ends with the first page.
// The results table is ruled for the larger of the readings and the result rows; its "Average" row closes it.
void DrawMoistureBody(Surface &s, const MoistureReportData &d, const std::function<void()> &nextPage = {});

// The whole report: the materials frame (page 1; logo at 710 on paper, 720 in the preview) and the body; on paper
// every row on its page, each continuation page under the short page header showing its page number; the preview
// shows the first page.
void DrawMoisturePage(Surface &s, const MoistureReportData &d, const PageBrand &brand, bool preview,
                      const QDate &date = QDate::currentDate());

// Prints the report as one document to the default printer (else the PDF beside the project); a failure aborts it
// with a message box. Returns whether the document was completed.
bool PrintMoistureReport(QWidget *parent, const MoistureReportData &d, Database &project, const QString &projectPath,
                         PrintTo to = PrintTo::DefaultPrinter);

// The preview page (DrawPreviewPage1), reading `data` each time it is drawn.
PreviewWindow::PageRoutine moisturePreviewPage(std::function<MoistureReportData()> data);

// Opens the preview window with "Page", "Print" and "Close" ("Print" runs `print`), or brings the open one up.
PreviewWindow *ShowMoisturePreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<MoistureReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
