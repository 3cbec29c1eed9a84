#include "programs/taviscot/report.h"

#include "frame/reportprint.h"
#include "frame/smallpreview.h"

#include <algorithm>

namespace gv {

namespace {

constexpr double kLeft = 500;       // L: left edge of both tables

// The body's geometry once its font is set: tables from L to R, lines one "n" high from the top.
struct Body {
    Surface &s;
    double R, W, th;
    double y(double line) const { return kMoistureBodyTop + line * th; }
};

// A text centred over columns a to b of a table whose columns are w wide.
void spanText(Body &b, const QString &text, int a, int bcol, double w, double line)
{
    const double x = kLeft + a * w + ((bcol - a + 1) * w - b.s.textWidth(text)) / 2;
    b.s.printAt(text, x, b.y(line), LineEnd::Keep);
}

// A cell text centred in its column as it stands, scaled down when wider than the column; a blank prints nothing.
void cellText(Body &b, const QString &text, int col, double w, double line)
{
    if (text.trimmed().isEmpty())
        return;
    b.s.setCurrentY(b.y(line));
    b.s.printCentredFitted(text, kLeft + col * w, w, LineEnd::Keep);
}

void readingsTable(Body &b, const TextTable &readings)
{
    Surface &s = b.s;
    const int D = readings.rows();
    const double w = b.W / kMoistureCols;
    const double bottom = b.y(D + 4);
    s.setDrawWidth(2);
    s.line(kLeft, b.y(1), b.R, bottom, std::nullopt, LineMode::Box);
    s.line(kLeft, b.y(4), b.R, b.y(4));
    s.line(kLeft + w, b.y(2), b.R, b.y(2));
    s.line(kLeft + w, b.y(1), kLeft + w, bottom);
    s.line(kLeft + 5 * w, b.y(1), kLeft + 5 * w, bottom);
    s.setDrawWidth(1);
    for (int g = 2; g <= 8; ++g)
        if (g != 5)
            s.line(kLeft + g * w, b.y(2), kLeft + g * w, bottom);
    for (int i = 1; i < D; ++i)
        s.line(kLeft, b.y(4 + i), b.R, b.y(4 + i));

    s.setFontBold(true);
    spanText(b, QStringLiteral("Before Oven"), 1, 4, w, 1);
    spanText(b, QStringLiteral("After Oven"), 5, 8, w, 1);
    spanText(b, QStringLiteral("Specimen"), 0, 0, w, 2);
    const QString names[kQuantities] = {QStringLiteral("Width"), QStringLiteral("Thickness"),
                                        QStringLiteral("Length"), QStringLiteral("Weight")};
    const QString units[kQuantities] = {QStringLiteral("(mm)"), QStringLiteral("(mm)"), QStringLiteral("(mm)"),
                                        QStringLiteral("(g)")};
    for (int group : {kBeforeCol, kAfterCol})
        for (int q = 0; q < kQuantities; ++q) {
            spanText(b, names[q], group + q, group + q, w, 2);
            spanText(b, units[q], group + q, group + q, w, 3);
        }
    s.setFontBold(false);
    for (int i = 0; i < D; ++i)
        for (int c = 0; c < kMoistureCols; ++c)
            cellText(b, readings.cell(i, c), c, w, 4 + i);
}

void resultsTable(Body &b, const TextTable &results, int dataRows)
{
    Surface &s = b.s;
    const int rows = std::max(dataRows, results.rows());
    const double w = b.W / kResultCols;
    const double top = dataRows + 6;          // names line
    const double average = top + 2 + rows;    // the "Average" row
    s.setFontBold(true);
    s.printAt(QStringLiteral("Result of Calculation"), kLeft, b.y(top - 1));
    s.setDrawWidth(2);
    s.line(kLeft, b.y(top), b.R, b.y(average + 1), std::nullopt, LineMode::Box);
    s.line(kLeft, b.y(top + 2), b.R, b.y(top + 2));
    for (int g = 1; g < kResultCols; ++g)
        s.line(kLeft + g * w, b.y(top), kLeft + g * w, b.y(average + 1));
    s.line(kLeft, b.y(average), b.R, b.y(average));
    s.setDrawWidth(1);
    for (int i = 1; i < rows; ++i)
        s.line(kLeft, b.y(top + 2 + i), b.R, b.y(top + 2 + i));

    const QString names[kResultCols] = {QStringLiteral("Specimen"), QStringLiteral("Shrinkage at Width"),
                                        QStringLiteral("Shrinkage at Thickness"),
                                        QStringLiteral("Shrinkage at Length"), QStringLiteral("Moisture Content")};
    for (int c = 0; c < kResultCols; ++c) {
        spanText(b, names[c], c, c, w, top);
        if (c > 0)
            spanText(b, QStringLiteral("(%)"), c, c, w, top + 1);
    }
    s.setFontBold(false);
    for (int i = 0; i < results.rows(); ++i)
        for (int c = 0; c < kResultCols; ++c)
            cellText(b, results.cell(i, c), c, w, top + 2 + i);
    spanText(b, QStringLiteral("Average"), 0, 0, w, average);
    const QStringList means = moistureAverages(results);
    for (int c = 1; c < kResultCols; ++c)
        if (!means[c - 1].isEmpty())
            spanText(b, means[c - 1], c, c, w, average);
}

} // namespace

MaterialsPageFrame moisturePageFrame(const QString &statusText, const MaterialsGeneralData &general)
{
    MaterialsPageFrame frame;
    frame.thaiTitle = kMoistureThaiTitle;
    frame.englishTitle = kMoistureTitle;
    frame.statusText = statusText;
    frame.general = general;
    return frame;
}

int moistureBodyLines(const MoistureReportData &d)
{
    const int dataRows = d.readings.rows();
    return dataRows + std::max(dataRows, d.results.rows()) + 9;
}

double moistureBodyFontSize(Surface &s, const MoistureReportData &d)
{
    return fittedBodyFontSize(s, moistureBodyLines(d), kMoistureBodyTop, kMoistureBodySize);
}

void DrawMoistureBody(Surface &s, const MoistureReportData &d)
{
    s.setFontSize(moistureBodyFontSize(s, d));
    s.setFontBold(false);
    s.setFontTransparent(true);
    Body b{s, s.scaleWidth() - 500, s.scaleWidth() - 1000, s.textHeight(QStringLiteral("n"))};
    s.setFontBold(true);
    s.printAt(QStringLiteral("Moisture Content Data"), kLeft, b.y(0));
    readingsTable(b, d.readings);
    resultsTable(b, d.results, d.readings.rows());
    s.setDrawWidth(1);
    s.setCurrentX(0);
    s.setCurrentY(b.y(moistureBodyLines(d) - 1));
}

void DrawMoisturePage(Surface &s, const MoistureReportData &d, const PageBrand &brand, bool preview,
                      const QDate &date)
{
    MaterialsFrameOptions opt = preview ? MaterialsFrameOptions::forPreview() : MaterialsFrameOptions::forPrint(1, 710);
    opt.date = date;
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawMaterialsPageHeader(page, d.frame, b, opt); },
        [&](Surface &page) { DrawMoistureBody(page, d); });
}

bool PrintMoistureReport(QWidget *parent, const MoistureReportData &d, Database &project, const QString &projectPath,
                         PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Taviscot")),
        [&d](Surface &s, const PageBrand &brand) { DrawMoisturePage(s, d, brand, false); }, to);
}

PreviewWindow::PageRoutine moisturePreviewPage(std::function<MoistureReportData()> data)
{
    return [data](Surface &s, const PageBrand &brand) { DrawMoisturePage(s, data(), brand, true); };
}

PreviewWindow *ShowMoisturePreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<MoistureReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page)
{
    SmallPreviewPages pages;
    pages.firstPage = moisturePreviewPage(std::move(data));
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, plainPreviewToolbar(QStringLiteral("Page")), pages, parent, page);
}

} // namespace gv
