#pragma once
// The wood moisture program's one report page: the materials page frame, the "Moisture Content Data" table and
// the "Result of Calculation" table closed by its "Average" row, one routine for paper and for the preview picture.
#include "frame/materialsframe.h"
#include "frame/preview.h"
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

// The body's top and the size its lines are drawn in when they all fit above the footer.
inline constexpr double kMoistureBodyTop = 4200;
inline constexpr double kMoistureBodySize = 13;

// What the page reads of the main form, as it shows at the moment of drawing: specimen rows only.
struct MoistureReportData {
    MaterialsPageFrame frame;             // titles, footer status text, general data
    TextTable readings{1, kMoistureCols}; // MSHMoisture rows 2 on
    TextTable results{1, kResultCols};    // MSHCalculate rows 1 on
};

// The frame's titles, footer text and general data.
MaterialsPageFrame moisturePageFrame(const QString &statusText, const MaterialsGeneralData &general);

// Lines of the body counted from its top, down to the bottom of the results frame: the results table is ruled
// for the larger of the readings and the result rows.
int moistureBodyLines(const MoistureReportData &d);

// The font size of the body: 13 point, or the largest smaller size at which every line ends above the footer.
double moistureBodyFontSize(Surface &s, const MoistureReportData &d);

// The body under the frame (PrintReportPage1, and the body of DrawPreviewPage1): both tables from y 4200.
void DrawMoistureBody(Surface &s, const MoistureReportData &d);

// The whole page: the materials frame (page 1; logo at 710 on paper, 720 in the preview) and the body.
void DrawMoisturePage(Surface &s, const MoistureReportData &d, const PageBrand &brand, bool preview,
                      const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project); a failure aborts it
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
