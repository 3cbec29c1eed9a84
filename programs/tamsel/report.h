#pragma once
// The bearing ratio report: page 1 (page frame with general data, the test data and the water content, compaction
// and swell tables), page 2 (short frame, results block and summary table) and page 3 (short frame, penetration
// table and both graphs), each one routine on any surface, printed as one document or previewed one at a time.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/tamsel/calculation.h"
#include "programs/tamsel/graphs.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kTamselThaiTitle = QString::fromUtf8("การทดสอบหาค่าTAMSELของดิน");
inline const QString kTamselTitle = QStringLiteral("California Bearing Ratio Test");

// What the pages read of the main form, as the form holds it at the moment of drawing.
struct TamselReportData {
    SoilPageFrame frame;
    int type = 0; // 1 soaked, 2 unsoaked, 0 none chosen
    QString k, h0, weight;
    TamselGrids grids;
    QString swellMolds[3];     // MSHHswell row 0, columns 4, 6, 8
    QString penetrateMolds[3]; // MSHPenetrate row 0, columns 1, 4, 7
    QString method, hammer, height, layer, maxDensity, percent, design;
    TextTable summary{kTamselSummaryRows, kTamselSummaryCols};
    TamselPlot plot;
};

// Page 1's titles with the footer text and the general data.
SoilPageFrame tamselPageFrame(const QString &statusText, const SoilGeneralData &general);

// Where a page is drawn: the preview shows its own page number and places a few items as its picture did.
struct TamselPageOptions {
    bool preview = false;
    int pageNumber = 1; // the preview's page number; paper takes the surface's page
    QDate date = QDate::currentDate();
};

// Page 1's body under its header (the same on paper and in the preview).
void DrawTamselPage1Body(Surface &s, const TamselReportData &d);
// Page 1 with its full page header; `brandAgain` (paper only) prints the brand name once more under it.
void DrawTamselPage1(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt,
                     bool brandAgain = false);
// Page 2 with its short header: on paper the condition title is bold and the summary labels regular, in the
// preview the title keeps the header's weight and the labels are bold.
void DrawTamselPage2(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt);
// The readings page 3 holds: those that leave the graphs and the legend above the footer (at least one).
int tamselPage3Readings(Surface &s, const TamselReportData &d, bool preview);
// Page 3 with its short header: the readings that fit, the two graphs and the legend. On paper the readings left
// over follow on pages of their own (short header, heading rows, numbers following); the preview shows page 3.
void DrawTamselPage3(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt);

// The printed document: pages 1, 2 and 3 (with its continuation pages); `brandAgain` (the hidden "Print Report")
// prints the brand name once more under page 1's header.
void DrawTamselReport(Surface &s, const TamselReportData &d, const PageBrand &brand, bool brandAgain = false,
                      const QDate &date = QDate::currentDate());
// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintTamselReport(QWidget *parent, const TamselReportData &d, Database &project, const QString &projectPath,
                       bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

// The three previewed pages, reading `data` when drawn: "Page : 1", "Page : 2" and "Page : 3".
QList<PreviewWindow::PageRoutine> tamselPreviewPages(std::function<TamselReportData()> data);
// Opens (or brings up) the preview window on page 1 with the toolbar "Page " ("Page 1", "Page 2"), "Graph",
// "Print", "Close"; "Print" runs `print`.
PreviewWindow *ShowTamselPreview(QPointer<PreviewWindow> &window, Database &project,
                                 std::function<TamselReportData()> data, std::function<void()> print, QWidget *parent,
                                 const PageMetrics &page = PageMetrics());

} // namespace gv
