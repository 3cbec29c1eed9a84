#pragma once
// The water content program's one report page: the soil page frame and the two tables "Water Content of Soil"
// and "Unit Weight of Soil" with their average rows, one routine for paper and for the preview picture.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/hollisand/calculation.h"
#include "programs/hollisand/tables.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// What the page reads of the main form, as the form shows it at the moment of drawing: the test's data and the
// page's frame.
struct WaterReportData : WaterTestData {
    SoilPageFrame frame; // titles, footer text, general data
};

// The page frame with the program's titles, the given footer text and general data.
SoilPageFrame waterPageFrame(const QString &statusText, const SoilGeneralData &general);

// The two averages the page prints: of the water contents (row 7) and of the unit weights (row 8), the latter blank
// while a sample is denser than any soil.
QString waterContentAverage(const TextTable &water);
QString unitWeightAverage(const TextTable &unit);

// The body of the page under the frame (PrintReportPage1): both tables from y 4400 in 13 point.
void DrawWaterReportBody(Surface &s, const WaterReportData &d);

// The whole page: the soil frame (footer 1000 twips above the bottom; in the preview with page 1 and the
// preview's places) and the body.
void DrawWaterReportPage(Surface &s, const WaterReportData &d, const PageBrand &brand, bool preview,
                         const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project); a failure aborts it
// with a message box. Returns whether the document was completed.
bool PrintWaterReport(QWidget *parent, const WaterReportData &d, Database &project, const QString &projectPath,
                      PrintTo to = PrintTo::DefaultPrinter);

// The preview page (DrawPreviewPage1), reading `data` each time it is drawn.
PreviewWindow::PageRoutine waterPreviewPage(std::function<WaterReportData()> data);

// Opens (or brings up) the preview window with "Page", "Print" and "Close"; "Print" runs `print`.
PreviewWindow *ShowWaterPreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<WaterReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page = PageMetrics());

} // namespace gv
