#pragma once
// The hydrometer report: page 1 (the jar sketch, the set-up and test data, the calibration table and chart) under the
// soil page header, and page 2 (the readings and the grain-size chart) under the short header; the two charts of
// the form are drawn by the same routines. Each page is one routine on any surface, printed or previewed.
#include "frame/graphs/graphpicture.h"
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/hydrometer/calculation.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

namespace gv {

inline const QString kHydrometerThaiTitle = QString::fromUtf8("การทดสอบหาขนาดของดินโดยวิธีไฮโดรมิเตอร์");
inline const QString kHydrometerTitle = QStringLiteral("Hydrometer Analysis Test");

// The sedimentation jar before and after the hydrometer goes in, drawn into the box.
void DrawJarSketch(Surface &s, const QRectF &box);
// The two chart pictures of the form: the grey outer picture (9255 x 4575) and the plot (7545 x 3375 at 1320, 360).
GraphLayout hydrometerChartLayout();
// The calibration chart: grid, numbers, points, curve names and both fitted lines when plotted; frames only before.
void DrawCalibrationChart(Surface &s, const QRectF &target, const CalibrationPlot &plot);
// The grain-size chart from 0.1 mm to 0.00001 mm with the points and the curve of the last "Plot Graph".
void DrawHydrometerGrainChart(Surface &s, const QRectF &target, const QList<GrainSizePoint> &points);

// What the pages read of the main form at the moment they are drawn.
struct HydrometerReportData {
    SoilPageFrame frame;
    bool is151 = false;                            // "151H" when 151H is chosen, else "152H"
    QStringList setup = QStringList(kSetupFields); // by SetupField
    QString labelCm, labelCt, labelCd;             // the captions of the correction boxes as the form shows them
    TextTable calibration{kCalibrationGridRows, kCalibrationGridCols};
    CalibrationPlot calibrationPlot;
    TextTable readings{2, kSizeGridCols};
    QList<GrainSizePoint> points; // of the last "Plot Graph"
};

// Where the pages are drawn: on paper, in the preview, or by the hidden "Print Report" button.
enum class HydrometerSheet { Paper, Preview, HiddenButton };

// Page 1: the soil page header (footer 1200 above the bottom in the preview) and the data and calibration body.
void DrawHydrometerPage1(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                         const QDate &date = QDate::currentDate());
// Page 2: the short header, the readings table and the grain-size chart. On paper, rows that do not fit above the
// footer go on to further pages under the same header, the chart after them; the preview shows the first of them.
void DrawHydrometerPage2(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                         const QDate &date = QDate::currentDate());

// The printed document: page 1, then page 2 and what follows it.
void DrawHydrometerReport(Surface &s, const HydrometerReportData &d, const PageBrand &brand,
                          HydrometerSheet sheet = HydrometerSheet::Paper, const QDate &date = QDate::currentDate());
// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintHydrometerReport(QWidget *parent, const HydrometerReportData &d, Database &project,
                           const QString &projectPath, HydrometerSheet sheet = HydrometerSheet::Paper,
                           PrintTo to = PrintTo::DefaultPrinter);

// The two previewed pages, reading `data` when drawn.
QList<PreviewWindow::PageRoutine> hydrometerPreviewPages(std::function<HydrometerReportData()> data);
// Opens (or brings up) the preview on page 1 with "Page 1" (mn1), "Page 2" (mn2), "Print" (mn3), "Close" (mn4).
PreviewWindow *ShowHydrometerPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<HydrometerReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
