#pragma once
// The wood bending report: the data page ("Sample Data", "Pattern of Failure", "Data Monitor", continued on "Data
// Monitor(Continue)" pages), printed alone, and one preview summary page per beam with its graph and its seven
// stored results, each one routine on any surface.
#include "frame/pages/materialsframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "frame/materials/samplegraph.h"
#include "frame/pages/samplepage.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/ospheld/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kBendingThaiTitle = QString::fromUtf8("การทดสอบกำลังต้านทานแรงดัดของไม้");
inline const QString kBendingTitle = QStringLiteral("Static Bending Test of Wood");

// Readings the data page holds; the rest continue on the following pages, 31 to a page.
inline constexpr int kBendingReadingsOnPage = 22;
inline constexpr int kBendingReadingsPerContinuation = 31;

// What the pages read: the form's grids and boxes as they stand, and each beam's stored RESULT2 row.
struct BendingReportData : BendingTestData {
    MaterialsPageFrame frame;                            // titles, footer status text, general data
    std::function<BendingResults(int specimen)> results; // the beam's RESULT2 row
};

// The graph as the form and the pages draw it: the spline from the origin at 10 kg or the coarser step the plot's
// height bounds for these points, the stored line in red, loads labelled as numbers 150 twips left of the plot.
SpecimenGraphOptions bendingGraphOptions(const SpecimenReadings &points = {});

MaterialsPageFrame bendingPageFrame(const QString &statusText, const MaterialsGeneralData &general);

// The data page's body under the frame; "Pattern of Failure" is bold on paper and regular in the preview.
// `nextPage` starts each continuation page ("Data Monitor(Continue)", 31 readings) with its header; without it
// (the preview) the page stops at 22 readings.
void DrawBendingDataTables(Surface &s, const BendingReportData &d, bool preview,
                           const std::function<void()> &nextPage = {});

// The printed report: the data page with its frame (page 1) and its continuation pages.
void DrawBendingReport(Surface &s, const BendingReportData &d, const PageBrand &brand,
                       const QDate &date = QDate::currentDate());
void DrawBendingPreviewPage1(Surface &s, const BendingReportData &d, const PageBrand &brand,
                             const QDate &date = QDate::currentDate());

// Whether beam n has readings for its page: its first deflection is not blank (beam 1 always has its page).
bool hasBeamReadings(const BendingReportData &d, int specimen);
// The beam's graph from the readings and its stored line.
void DrawBendingSpecimenGraph(Surface &s, const QRectF &target, const BendingReportData &d, int specimen);
// The summary page of beam 1 to 3, page number 2 to 4; a beam 2 or 3 without readings shows the frame alone.
void DrawBendingSpecimenPage(Surface &s, const BendingReportData &d, int specimen, const PageBrand &brand,
                             const QDate &date = QDate::currentDate());

// Preview page 1 and the three beam summary pages.
QList<PreviewWindow::PageRoutine> bendingPreviewPages(std::function<BendingReportData()> data);

// Prints the data page and its continuation pages as one document to the default printer (else the PDF beside the
// project).
bool PrintBendingReport(QWidget *parent, const BendingReportData &d, Database &project, const QString &projectPath,
                        PrintTo to = PrintTo::DefaultPrinter);

} // namespace gv
