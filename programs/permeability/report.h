#pragma once
// The permeability program's one report page: the soil page frame, the soil sample data, the constant-head table,
// the variable-head table and the four averages; one routine for paper and for the preview picture.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/permeability/calculation.h"
#include "programs/permeability/tables.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// What the page reads of the main form, as the form shows it at the moment of drawing: the test's data and the
// page's frame.
struct PermeabilityReportData : PermeabilityTestData {
    SoilPageFrame frame; // titles, footer text, general data
};

// The caption before each average value, on the form and on the page.
inline const QString kAverageKtCaption =
    QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at T Degree Celcius, Kt is");
inline const QString kAverageK20Caption =
    QStringLiteral("Average Coefficient of Permeability for a Test Temperature of Water at 20 Degree Celcius, K20 is");

// The page frame with the program's titles, the given footer text and general data.
SoilPageFrame permeabilityPageFrame(const QString &statusText, const SoilGeneralData &general);

// The body under the frame (PrintReportPage1) from y 4200 in 12 point: the soil sample data, the constant-head
// table with all ten readings, the variable-head table and the averages. The preview draws the constant-head
// averages captions bold and the variable-head headings regular.
void DrawPermeabilityReportBody(Surface &s, const PermeabilityReportData &d, bool preview);

// The whole page: the soil frame (footer 1000 twips above the bottom; in the preview 1200, page 1), with the
// brand's logo and name once more when `brandAgain` (the hidden "Print Report"), and the body.
void DrawPermeabilityReportPage(Surface &s, const PermeabilityReportData &d, const PageBrand &brand, bool preview,
                                bool brandAgain = false, const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project); a failure aborts it
// with a message box. Returns whether the document was completed.
bool PrintPermeabilityReport(QWidget *parent, const PermeabilityReportData &d, Database &project,
                             const QString &projectPath, bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

// The preview page (DrawPreviewPage1), reading `data` each time it is drawn.
PreviewWindow::PageRoutine permeabilityPreviewPage(std::function<PermeabilityReportData()> data);

// Opens (or brings up) the preview window with "Page", "Print" and "Close"; "Print" runs `print`.
PreviewWindow *ShowPermeabilityPreview(QPointer<PreviewWindow> &window, Database &project,
                                       std::function<PermeabilityReportData()> data, std::function<void()> print,
                                       QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
