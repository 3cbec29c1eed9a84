#pragma once
// The specific gravity program's one report page: the soil page frame, the "Calibration Data" table, the
// calibration chart as vectors and the "Testing Data" table; one routine for paper and for the preview picture.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/pemberlin/calculation.h"
#include "programs/pemberlin/tables.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// What the page reads of the main form, as the form shows it at the moment of drawing: the test's data and the
// page's frame.
struct SpecificReportData : SpecificTestData {
    SoilPageFrame frame;
    CalibrationFit fit; // the fit of the calibration points (no formula: the empty frames)
};

// The page frame with the program's titles, the given footer text and general data.
SoilPageFrame specificPageFrame(const QString &statusText, const SoilGeneralData &general);

// The body under the frame from y 4400 in 13 point: the chart and the testing table end at the title box's right
// side (ScaleWidth - 500). The preview's units drop their brackets.
void DrawSpecificReportBody(Surface &s, const SpecificReportData &d, bool preview);

// The whole page: the soil frame (in the preview footer 1000 twips above the bottom, page 1) and the body.
void DrawSpecificReportPage(Surface &s, const SpecificReportData &d, const PageBrand &brand, bool preview,
                            const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project). Returns whether the
// document was completed.
bool PrintSpecificReport(QWidget *parent, const SpecificReportData &d, Database &project, const QString &projectPath,
                         PrintTo to = PrintTo::DefaultPrinter);

// The preview page (DrawPreviewPage1), reading `data` each time it is drawn.
PreviewWindow::PageRoutine specificPreviewPage(std::function<SpecificReportData()> data);

// Opens (or brings up) the preview window with "Page", "Print" and "Close"; "Print" runs `print`.
PreviewWindow *ShowSpecificPreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<SpecificReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
