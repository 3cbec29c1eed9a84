#pragma once
// The sieve analysis report: page 1, the data sheet under the soil page header (upright), and page 2, the
// grain-size chart with the sieve points and the grading curve (landscape). Each page is one routine on any
// surface, printed as one document or previewed one at a time.
#include "frame/pages/pageframe.h"
#include "frame/pages/preview.h"
#include "frame/pages/smallpreview.h"
#include "platform/printing.h"
#include "platform/texttable.h"
#include "programs/sieve/calculation.h"

#include <QDate>
#include <QPointer>
#include <functional>

class QWidget;

namespace gv {

inline const QString kSieveThaiTitle = QString::fromUtf8("การหาขนาดของดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน");
inline const QString kSieveTitle = QStringLiteral("Sieve Analysis Test");

// What the pages read of the main form at the moment they are drawn.
struct SieveReportData {
    SoilPageFrame frame;
    bool prewashed = false;
    QString original, washed, loss, error;
    TextTable grid{kSieveGridRows, kSieveGridCols};
    QString d60, d30, d10;
    bool smooth = false;
    bool curve = false;      // the last plot drew a curve
    TextTable points{1, 2};  // MSHData of the last plot
    TextTable samples{2, 2}; // MSH3 of the last plot
};

// Where page 1 is drawn: on paper, in the preview, or by the hidden "Print Report" button.
enum class SieveSheet { Paper, Preview, HiddenButton };

// Page 1: the page header (footer 1400 above the bottom, page text ending at 11000, general data spread 4200 and
// 2400) and the data sheet: sample block, sieve table, grading block and conclusion.
void DrawSievePage1(Surface &s, const SieveReportData &d, const PageBrand &brand, SieveSheet sheet,
                    const QDate &date = QDate::currentDate());
// Page 2 on a landscape page: footer, title, chart frame with the sieve scale and the classification band, the
// sieve points up to the Pan and the curve of the last plot. Turns the surface to landscape first.
void DrawSievePage2(Surface &s, const SieveReportData &d, int pageNumber, const QDate &date = QDate::currentDate());

// The chart of page 2 on a page of the given size: box edges and the decade width.
// The size in mm at the printed chart's left edge; four decades to its right edge, as on the form.
constexpr double kSieveChartLeftSize = 100;
struct SieveChartBox {
    double L, R, T, B, D, S;
    explicit SieveChartBox(double pageWidth, double pageHeight);
    double x(double d) const; // from the left edge: 100 mm at L
    double y(double p) const;
};

// The printed document: page 1 upright, page 2 landscape.
void DrawSieveReport(Surface &s, const SieveReportData &d, const PageBrand &brand, SieveSheet sheet = SieveSheet::Paper,
                     const QDate &date = QDate::currentDate());
// Prints the report as one document to the default printer (else the PDF beside the project).
bool PrintSieveReport(QWidget *parent, const SieveReportData &d, Database &project, const QString &projectPath,
                      SieveSheet sheet = SieveSheet::Paper, PrintTo to = PrintTo::DefaultPrinter);

// The two previewed pages, reading `data` when drawn.
QList<PreviewWindow::PageRoutine> sievePreviewPages(std::function<SieveReportData()> data);
// Opens (or brings up) the preview on page 1 with "Page 1", "Page 2" (the turned page), "Print", "Close".
PreviewWindow *ShowSievePreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<SieveReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page = PageMetrics());

} // namespace gv
