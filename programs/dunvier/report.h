#pragma once
// The bolted joint report: page 1 ("Sample Data" and "Data Monitor", continued on "Data Monitor(Continue)" pages)
// and one graph-and-summary page per specimen that has a first reading, each one routine on any surface, printed as
// one document or drawn in the preview.
#include "frame/pages/materialsframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "frame/materials/samplegraph.h"
#include "frame/pages/samplepage.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/dunvier/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kJointThaiTitle = QString::fromUtf8("การทดสอบจุดต่อไม้ยึดด้วยสลักเกลียวแนวตั้งฉากเสี้ยน");
inline const QString kJointTitle = QStringLiteral("Test of  Timber Bolted Joint Perpendicular to Grain");

// Readings page 1 holds; the rest continue on the following pages, 30 to a page.
inline constexpr int kJointReadingsOnPage = 20;
inline constexpr int kJointReadingsPerContinuation = 30;

// What the pages read: the form's grids and boxes as they stand, and each specimen's stored RESULT2 row.
struct JointReportData : JointTestData {
    MaterialsPageFrame frame;                          // titles, footer status text, general data
    std::function<JointResults(int specimen)> results; // the specimen's RESULT2 row
};

// The graph as the form and the pages draw it: always the spline from the origin, drawn at 10 kg or the coarser step
// the plot's height bounds for these points, the stored line in red. The results never read this curve.
SpecimenGraphOptions jointGraphOptions(const SpecimenReadings &points = {});

MaterialsPageFrame jointPageFrame(const QString &statusText, const MaterialsGeneralData &general);

// Whether specimen n has a page: its first deformation reading is not blank.
bool hasSpecimenPage(const JointReportData &d, int specimen);
// Pages the readings continue on after page 1.
int jointContinuationPages(int readings);
// The page number specimen n's sheet has in print order (page 1 and its continuation pages first, missing
// specimens skipped).
int specimenPageNumber(const JointReportData &d, int specimen);

// Page 1's tables under the frame: "Sample Data" and the first 20 readings of "Data Monitor". `nextPage` starts
// each continuation page ("Data Monitor(Continue)", 30 readings) with its header; without it (the preview) the
// page stops at 20 readings.
void DrawJointDataTables(Surface &s, const JointReportData &d, const std::function<void()> &nextPage = {});

// The specimen's graph as the pages draw it, from the readings and its stored line.
void DrawJointSpecimenGraph(Surface &s, const QRectF &target, const JointReportData &d, int specimen);

// Specimen page of specimen 1 to 3 showing `pageNumber`; the preview's brand name stands at 11.5 "D", 16 point.
void DrawJointSpecimenPage(Surface &s, const JointReportData &d, int specimen, int pageNumber, const PageBrand &brand,
                           bool preview, const QDate &date = QDate::currentDate());

// The whole printed report: page 1 and its continuation pages, then the page of each specimen that has a first reading.
void DrawJointReport(Surface &s, const JointReportData &d, const PageBrand &brand,
                     const QDate &date = QDate::currentDate());

void DrawJointPreviewPage1(Surface &s, const JointReportData &d, const PageBrand &brand,
                           const QDate &date = QDate::currentDate());
// Preview page 1 and the three specimen pages (a specimen without a first reading shows an empty page).
QList<PreviewWindow::PageRoutine> jointPreviewPages(std::function<JointReportData()> data);

// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintJointReport(QWidget *parent, const JointReportData &d, Database &project, const QString &projectPath,
                      PrintTo to = PrintTo::DefaultPrinter);

} // namespace gv
