#pragma once
// The steel tension report: the data page ("Sample Data" and "Data Monitor", continued on "Data Monitor(Continue)"
// pages) and one graph-and-summary page per specimen, each one routine on any surface, printed as one document or
// drawn into the preview window.
#include "frame/pages/materialsframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "frame/materials/samplegraph.h"
#include "frame/pages/samplepage.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/kelpram/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kTensionThaiTitle = QString::fromUtf8("การทดสอบกำลังต้านทานแรงดึงของเหล็กรูปพรรณ");
inline const QString kTensionTitle = QStringLiteral("Tensile Test of Steel");

// Readings a data page holds: the first page and each continuation page alike.
inline constexpr int kReadingsPerPage = 19;

// What the pages read: the form's grids and boxes as they stand, and each specimen's stored RESULT row.
struct TensionReportData : TensionTestData {
    MaterialsPageFrame frame;                            // titles, footer status text, general data
    bool smooth = false;                                 // "Smooth Line"
    std::function<TensileResults(int specimen)> results; // the specimen's RESULT row
};

// The frame's titles, footer text and general data.
MaterialsPageFrame tensionPageFrame(const QString &statusText, const MaterialsGeneralData &general);

// Continuation pages the readings need after the first page.
int continuationPages(int readings);

// The data page's tables under the header: "Sample Data" and the first 19 readings. `nextPage` starts each
// continuation page with its header; without it (the preview) the page stops at 19 readings.
void DrawTensionDataTables(Surface &s, const TensionReportData &d, const std::function<void()> &nextPage = {});

// The stress-strain graph's axes on the form and the pages: the y step by the largest stress (500 up to 5000 ksc,
// 1000 up to 10000, then 2000); the drawn graph raises it through 1, 2, 5 x 10^n where its labels would touch (a
// mistyped area: hundreds of thousands of ksc).
SpecimenAxes tensionGraphAxes();

// How the form and the pages draw a specimen's graph: on the tension axes; labels of 10000 ksc and more (a number
// and a blank) end at the plot, their blank alone parting them from it, so six digits keep clear of the caption.
SpecimenGraphOptions tensionGraphOptions(const SpecimenReadings &points, bool smooth);

// The specimen's graph as the pages draw it (the spline's interpolated stress in "##0.0#0").
void DrawTensionSpecimenGraph(Surface &s, const QRectF &target, const TensionReportData &d, int specimen);

// Specimen page of specimen 1 to 3, showing page number `pageNumber`.
void DrawTensionSpecimenPage(Surface &s, const TensionReportData &d, int specimen, int pageNumber,
                             const PageBrand &brand, const QDate &date = QDate::currentDate());

// The whole printed report: data page, its continuation pages, the three specimen pages.
void DrawTensionReport(Surface &s, const TensionReportData &d, const PageBrand &brand,
                       const QDate &date = QDate::currentDate());

// Preview page 1 and the specimen pages with their printed numbers.
void DrawTensionPreviewPage1(Surface &s, const TensionReportData &d, const PageBrand &brand,
                             const QDate &date = QDate::currentDate());
QList<PreviewWindow::PageRoutine> tensionPreviewPages(std::function<TensionReportData()> data);

// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintTensionReport(QWidget *parent, const TensionReportData &d, Database &project, const QString &projectPath,
                        PrintTo to = PrintTo::DefaultPrinter);

} // namespace gv
