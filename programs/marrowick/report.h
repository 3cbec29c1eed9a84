#pragma once
// The field density program's one report page: the soil frame "Field Density Test", the mold line and the six
// tables of the readings grids, one routine for paper and for the preview picture.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "programs/marrowick/calculation.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

// What the page reads of the main form, as it shows at the moment of drawing.
struct FieldDensityReportData {
    SoilPageFrame frame; // titles, footer text, general data
    QString diameter, height;
    FieldDensityGrids grids;
};

// The body's top and where the units end right of their table's left edge, on paper and in the preview.
inline constexpr double kFieldBodyTop = 4200;
inline constexpr double kPrintedUnitEnd = 2950;
inline constexpr double kPreviewUnitEnd = 2900;

// The page frame with the program's titles, the given footer text and general data.
SoilPageFrame fieldDensityPageFrame(const QString &statusText, const SoilGeneralData &general);

// The body under the frame (PrintReportPage1; DrawPreviewPage1 with `preview`): the mold line at 4200 and the six
// tables, rows one "n" high, at 12.5 point on paper and 13 in the preview.
void DrawFieldDensityBody(Surface &s, const FieldDensityReportData &d, bool preview);

// The whole page: the soil frame (footer 1000 twips above the bottom; in the preview page 1 at the preview's
// places) and the body. `repeatBrand`: the hidden "Print Report" prints the logo and brand name once more.
void DrawFieldDensityPage(Surface &s, const FieldDensityReportData &d, const PageBrand &brand, bool preview,
                          bool repeatBrand = false, const QDate &date = QDate::currentDate());

// Prints the page as one document to the default printer (else the PDF beside the project); a failure aborts it
// with a message box. Returns whether the document was completed.
bool PrintFieldDensityReport(QWidget *parent, const FieldDensityReportData &d, Database &project,
                             const QString &projectPath, bool repeatBrand = false,
                             PrintTo to = PrintTo::DefaultPrinter);

// The preview page, reading `data` each time it is drawn.
PreviewWindow::PageRoutine fieldDensityPreviewPage(std::function<FieldDensityReportData()> data);

// Opens the preview window "Field Density" with "Page", "Print" and "Close" ("Print" runs `print`), or brings the
// open one forward unchanged.
PreviewWindow *ShowFieldDensityPreview(QPointer<PreviewWindow> &window, Database &project,
                                       std::function<FieldDensityReportData()> data, std::function<void()> print,
                                       QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
