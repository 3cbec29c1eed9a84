#pragma once
// The investigation report: page 1 (page frame and the sample table, continued on pages of their own when the rows
// pass the footer), the layer table on pages of its own, and the boring log in 10000-twip slices under its title
// picture, one slice a page; the preview shows page 1 and the top of the log. Each page is one routine on any
// surface.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/investigation/boringlog.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace gv {

inline const QString kInvestigationThaiTitle = QString::fromUtf8("การทดสอบการเจาะสำรวจดิน");
inline const QString kInvestigationTitle = QStringLiteral("Soil Investigation Test");
inline constexpr double kLogSliceHeight = 10000;

// The general-data block of the investigation frame: the job number and water table in their own places.
PageGeneralData investigationPageData(const ProjectHeaderRecord &general);

// What the pages read of the main form at the moment of drawing.
struct InvestigationReportData {
    PageTitles titles;
    PageGeneralData general;
    TextTable samples;
    std::optional<BoringLog> log; // what "Graphic" last drew; none: the log is empty
    // The log picture's height: the drawn log's, or the empty picture's 1335.
    double logHeight() const { return log ? boringLogHeight(*log) : kLogHeadHeight; }
};

// The log pages of a log picture H twips high: one per 10000 twips begun, at least one.
int investigationLogPages(double logHeight);
// Sample rows a table page holds above its footer (the preview's, which stands higher; at least one).
int investigationRowsPerPage(Surface &s);

// Layer rows a layer table page holds above its footer (at least one).
int investigationLayerRowsPerPage(Surface &s);
// The rows of the log's layer grid that hold anything typed, in order; none when the log is empty.
QList<int> investigationLayerRows(const InvestigationReportData &d);

// A table page: the frame and the sample rows from `first`, `count` of them, headings bold on paper.
void DrawInvestigationTablePage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                const PageFrameOptions &opt, int first, int count, bool boldHeadings);
// A layer table page: the frame and the typed layers from `first` (of investigationLayerRows), `count` of them, each
// with its number, depths, class and whole description; headings bold on paper.
void DrawInvestigationLayerPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                const PageFrameOptions &opt, int first, int count, bool boldHeadings);
// Log page k (from 1) on paper: the frame, slice k of the log from (1200, Hh + 4250) and the title picture at
// (1200, 4300) over its top.
void DrawInvestigationLogPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                              const PageFrameOptions &opt, int k);
// The preview's log page: the title picture at (1300, 4300) and log rows 0 to 9751 from (1300, Hh + 4220) over it.
void DrawInvestigationPreviewLogPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                     const PageFrameOptions &opt);

// The printed document: the sample table pages, the layer table pages, then the log pages.
void DrawInvestigationReport(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                             const QDate &date = QDate::currentDate());
// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintInvestigationReport(QWidget *parent, const InvestigationReportData &d, Database &project,
                              const QString &projectPath, PrintTo to = PrintTo::DefaultPrinter);

// The two previewed pages, reading `data` when drawn: "Page : 1" (table) and "Page : 2" (log).
QList<PreviewWindow::PageRoutine> investigationPreviewPages(std::function<InvestigationReportData()> data);
// Opens (or brings up) the preview on page 1 with "Page 1", "Page 2", "Print" and "Close".
PreviewWindow *ShowInvestigationPreview(QPointer<PreviewWindow> &window, Database &project,
                                        std::function<InvestigationReportData()> data, std::function<void()> print,
                                        QWidget *parent, const PageMetrics &page = PageMetrics());

} // namespace gv
