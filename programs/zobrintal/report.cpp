/*
 * Lays out the two report pages in page twips from one ProbingReportData, which it only reads.
 * Printing goes through PrintProbingReport to DrawProbingReport, which draws both pages on one
 * surface; the preview gets one routine per page from probingPreviewPages. Both ways end in the
 * same two page routines, told apart by the `preview` flag. The log page draws its own header,
 * while the results page relies on its caller to have drawn the page frame first.
 */
#include "programs/zobrintal/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"
#include "programs/zobrintal/probinglog.h"

#include <algorithm>

namespace gv {

namespace {

constexpr double kTop = 4400;
constexpr double kLogLeft = 1300, kHeadTop = 3500;
// Each log top is reckoned before the strip's 615 twips are added: 3470 gives 4085 on paper, 3430
// gives 4045 in the preview. The strip ends at 4115, so the two pictures overlap by 30 or 70
// twips, the `covered` height drawLog passes on.
constexpr double kPrintedLogTop = 3470, kPreviewLogTop = 3430;

void drawHead(Surface &s, const ProbingReportData &d)
{
    s.beginPicture(QRectF(kLogLeft, kHeadTop, kProbingLogWidth, kProbingHeadHeight),
                   QSizeF(kProbingLogWidth, kProbingHeadHeight));
    // Titles and scale appear only once there is a log; until then the strip shows no column
    // titles above an empty page.
    DrawPenetrationHead(s, d.log.has_value());
    s.endPicture();
}

// The log picture only: its 7500 twips, wherever the form's log was scrolled.
void drawLog(Surface &s, const ProbingReportData &d, double top)
{
    if (!d.log)
        return; // before "Graphic" the log picture is blank
    s.beginPicture(QRectF(kLogLeft, top, kProbingLogWidth, kProbingLogHeight),
                   QSizeF(kProbingLogWidth, kProbingLogHeight));
    // The header strip, drawn from kHeadTop, lies over the log's top on the page.
    DrawPenetrationLog(s, *d.log, kProbingLogWidth, std::max(0.0, kHeadTop + kProbingHeadHeight - top));
    s.endPicture();
}

} // namespace

SoilPageFrame probingPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return SoilPageFrame{{kProbingThaiTitle, kProbingTitle, statusText}, general};
}

void DrawProbingResultsPage(Surface &s, const ProbingReportData &d, bool preview)
{
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(preview ? 13 : 12.5);
    s.setFontBold(!preview); // the line height is measured in the headings' weight
    s.setFontTransparent(true);
    s.setForeColor(Qt::black);
    const double SW = s.scaleWidth(), TH = s.textHeight(QStringLiteral("n"));
    // The first three columns are fixed, and clay and sand share the rest equally: at SW 11900, W
    // is 3650, XM 7750 and R 11400.
    const double W = (SW - 500 - 500 - 3600) / 2, XM = 4100 + W, R = SW - 500;
    // Two title lines come before the data rows, so 30 rows put B 32 line heights below kTop.
    const double B = kTop + TH * (d.dataRows + 2);

    s.setDrawWidth(2);
    s.line(500, kTop, R, B, std::nullopt, LineMode::Box);
    s.line(500, kTop + 2 * TH, R, kTop + 2 * TH);
    s.line(1700, kTop, 1700, B);
    // Starts one line down because "Blows/20 cm" spans both the N and the N' column.
    s.line(2900, kTop + TH, 2900, B);
    s.line(1700, kTop + TH, 4100, kTop + TH);
    // This rule and the one at XM run on through the average box, whose clay and sand halves stand
    // under the same columns.
    s.line(4100, kTop, 4100, B + 2 * TH);
    s.line(XM, kTop, XM, B + 2 * TH);
    s.setDrawWidth(1);
    // Rule j closes data row j: j = 1 lies three lines below kTop, under the two title lines and
    // the first row. With 30 rows the box's edge at B closes the last.
    for (int j = 1; j <= 29; ++j)
        s.line(500, kTop + (j + 2) * TH, R, kTop + (j + 2) * TH);

    const auto cell = [&](const QString &text, double left, double right, double y) {
        s.setCurrentY(y);
        s.printCentredFitted(text, left, right - left, LineEnd::Keep);
    };
    s.setFontBold(!preview);
    cell(QStringLiteral("Depth"), 500, 1700, kTop);
    cell(QStringLiteral("Blows/20 cm"), 1700, 4100, kTop);
    cell(QStringLiteral("Ultimate Bearing Capacity for Clay"), 4100, XM, kTop);
    cell(QStringLiteral("Ultimate Bearing Capacity for Sand"), XM, R, kTop);
    cell(QStringLiteral("(m)"), 500, 1700, kTop + TH);
    cell(QStringLiteral("N"), 1700, 2900, kTop + TH);
    cell(QStringLiteral("N'"), 2900, 4100, kTop + TH);
    cell(QStringLiteral("(t/m^2)"), 4100, XM, kTop + TH);
    cell(QStringLiteral("(t/m^2)"), XM, R, kTop + TH);
    s.setFontBold(false);
    const double columns[6] = {500, 1700, 2900, 4100, XM, R};
    // The rows come from `results` but the table's height from `dataRows`, so the values stay
    // above B only while `results` has no more rows than that.
    for (int i = 0; i < d.results.rows(); ++i)
        for (int c = 0; c < 5; ++c)
            cell(d.results.cell(i, c), columns[c], columns[c + 1], kTop + (i + 2) * TH);

    s.setDrawWidth(2);
    s.line(500, B, R, B + 2 * TH, std::nullopt, LineMode::Box);
    s.line(2300, B, 2300, B + 2 * TH);
    s.line(4100, B, 4100, B + 2 * TH);
    s.line(500, B + TH, R, B + TH);
    s.setFontBold(!preview);
    cell(QStringLiteral("From Depth"), 500, 2300, B);
    cell(QStringLiteral("To Depth"), 2300, 4100, B);
    cell(QStringLiteral("Average Allowable Bearing Capacity for Clay"), 4100, XM, B);
    cell(QStringLiteral("Average Allowable Bearing Capacity for Sand"), XM, R, B);
    s.setFontBold(false);
    // An empty depth leaves its box blank, without a lone "m"; the clay and sand boxes below print
    // their unit in either case.
    if (!d.from.isEmpty())
        cell(d.from + QStringLiteral("  m"), 500, 2300, B + TH);
    if (!d.to.isEmpty())
        cell(d.to + QStringLiteral("  m"), 2300, 4100, B + TH);
    cell(d.clay + QStringLiteral("  t/m^2"), 4100, XM, B + TH);
    cell(d.sand + QStringLiteral("  t/m^2"), XM, R, B + TH);
}

void DrawProbingLogPage(Surface &s, const ProbingReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    // The preview states its page number, 2, while print takes the surface's current page, so a
    // caller printing both pages must call newPage first.
    PageFrameOptions opt =
        preview ? PageFrameOptions::forPreview(2, double(qint64(s.width()))) : PageFrameOptions::forPrint(s.page());
    opt.date = date;
    ShortHeaderBrand name;
    name.trimmed = true;
    DrawShortPageHeader(s, d.frame, brand, opt, name);
    // The picture drawn later lies on top: the strip in the preview, the log on paper. Swapping
    // either pair changes which frame line shows in the overlap.
    if (preview) {
        drawLog(s, d, kPreviewLogTop + kProbingHeadHeight);
        drawHead(s, d);
    } else {
        drawHead(s, d);
        drawLog(s, d, kPrintedLogTop + kProbingHeadHeight);
    }
}

void DrawProbingReport(Surface &s, const ProbingReportData &d, const PageBrand &brand, const QDate &date)
{
    PageFrameOptions opt = PageFrameOptions::forPrint(s.page());
    opt.date = date;
    DrawSoilPageHeader(s, d.frame, brand, opt);
    DrawProbingResultsPage(s, d, false);
    s.newPage();
    DrawProbingLogPage(s, d, brand, false, date);
}

bool PrintProbingReport(QWidget *parent, const ProbingReportData &d, Database &project, const QString &projectPath,
                        PrintTo to)
{
    // The callback holds `d` by reference, so it is valid only during this call.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Zobrintal")),
        [&](Surface &s, const PageBrand &brand) { DrawProbingReport(s, d, brand); }, to);
}

QList<PreviewWindow::PageRoutine> probingPreviewPages(std::function<ProbingReportData()> data)
{
    // Each routine keeps its own copy of `data` and calls it at every drawing, so a redrawn page
    // shows the form's present values. Whatever `data` refers to must outlive the routines. Page 1
    // calls it once, so that its header and table come from the same reading.
    return {[data](Surface &s, const PageBrand &brand) {
                const ProbingReportData d = data();
                DrawSoilPageHeader(s, d.frame, brand, PageFrameOptions::forPreview(1, double(qint64(s.width()))));
                DrawProbingResultsPage(s, d, true);
            },
            [data](Surface &s, const PageBrand &brand) { DrawProbingLogPage(s, data(), brand, true); }};
}

PreviewWindow *ShowProbingPreview(QPointer<PreviewWindow> &window, Database &project,
                                  std::function<ProbingReportData()> data, std::function<void()> print, QWidget *parent,
                                  const PageMetrics &page)
{
    return ShowTwoPagePreview(window, project, probingPreviewPages(std::move(data)), std::move(print), parent, page);
}

} // namespace gv
