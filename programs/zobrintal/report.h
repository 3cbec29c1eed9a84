#pragma once
// The probing report: page 1 (the soil page frame over the results table and the average box) and page 2 (the
// short page header over the log pictures), printed as one document or previewed page by page. Each page is one
// routine on any surface; printed and previewed pages differ only in the listed points.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "platform/printing.h"
#include "platform/texttable.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace gv {

inline const QString kProbingThaiTitle = QString::fromUtf8("การทดสอบการเจาะหยั่งแบบเบา");
inline const QString kProbingTitle = QStringLiteral("Zobrintal Penetration Test");

// What the pages read of the main form at the moment of drawing.
struct ProbingReportData {
    SoilPageFrame frame;
    TextTable results{30, 5};     // the results grid: bottom depth, N, N', clay, sand
    int dataRows = 30;            // rows of the data grid: the table's height
    QString from, to, clay, sand; // the four boxes of the average
    std::optional<TextTable> log; // the count and description columns "Graphic" last drew; none: pictures empty
};

// The titles and footer text of both pages over the general data.
SoilPageFrame probingPageFrame(const QString &statusText, const SoilGeneralData &general);

// Page 1's table and average box under a frame already drawn: 12.5 point with bold headings on paper, 13 point
// regular in the preview.
void DrawProbingResultsPage(Surface &s, const ProbingReportData &d, bool preview);
// Page 2: the short header, then the header picture at (1300, 3500) and the log picture below it (on paper from
// 3470 + 615, the log over the header's last 30 twips; in the preview from 3430 + 615, under the header).
void DrawProbingLogPage(Surface &s, const ProbingReportData &d, const PageBrand &brand, bool preview,
                        const QDate &date = QDate::currentDate());

// The printed document: page 1, then page 2.
void DrawProbingReport(Surface &s, const ProbingReportData &d, const PageBrand &brand,
                       const QDate &date = QDate::currentDate());
// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintProbingReport(QWidget *parent, const ProbingReportData &d, Database &project, const QString &projectPath,
                        PrintTo to = PrintTo::DefaultPrinter);

// The two previewed pages, reading `data` when drawn: "Page : 1" and "Page : 2".
QList<PreviewWindow::PageRoutine> probingPreviewPages(std::function<ProbingReportData()> data);
// Opens (or brings up) the preview on page 1 with "Page 1", "Page 2", "Print" and "Close".
PreviewWindow *ShowProbingPreview(QPointer<PreviewWindow> &window, Database &project,
                                  std::function<ProbingReportData()> data, std::function<void()> print, QWidget *parent,
                                  const PageMetrics &page = PageMetrics());

} // namespace gv
