/*
 * Draws the report on any Surface, with the same drawing routines serving paper and preview. The
 * data tables are laid out in text rows counted down from a fixed top, so the font must be set
 * before any row position or centred text is worked out. DrawTensionReport draws the tables first,
 * starting a new page for every further 19 readings, then one page per specimen from the stored
 * results and the readings. The preview draws only the first data page and works out the numbers
 * its specimen pages would have on paper.
 */
#include "programs/kelpram/report.h"

#include "frame/pages/reportprint.h"

#include <limits>

namespace gv {

namespace {

// Left edge and top of the tables in surface units; kY0 is the top of row 0. The right edge leaves
// the same 500 free, as scaleWidth() - 500.
constexpr double kX0 = 500, kY0 = 4400;

// The text is measured in the font in force at the call, so bold must be switched on or off before
// it. Text wider than b - a sticks out equally on both sides.
void centred(Surface &s, const QString &text, double a, double b, double y, LineEnd end = LineEnd::Keep)
{
    s.printAt(text, a + ((b - a) - s.textWidth(text)) / 2, y, end);
}

// Rows are as high as an "n" in the current font. Changing the font or its size between two calls
// would put rules and texts of the same row at different heights.
double rowY(Surface &s, double row)
{
    return kY0 + row * s.textHeight(QStringLiteral("n"));
}

// The frame, rules and two heading rows of "Data Monitor" from row `top` (the heading) to row `bottom`.
void readingsFrame(Surface &s, double top, double bottom)
{
    // The fixed columns take 4000 (load and three deformations, 1000 each) and the two margins
    // 1000, which leaves six stress and strain columns of width V. On a width of 11000, V is 1000
    // and the last column ends at 4500 + 6000 = 10500, which is xr.
    const double xr = s.scaleWidth() - 500, V = (s.scaleWidth() - 5000) / 6;
    const double y1 = rowY(s, top), yb = rowY(s, bottom);
    s.setDrawWidth(2);
    s.line(kX0, y1, xr, yb, std::nullopt, LineMode::Box);
    for (double x : {kX0 + 1000, kX0 + 4000, kX0 + 4000 + 2 * V, kX0 + 4000 + 4 * V})
        s.line(x, y1, x, yb);
    s.line(kX0, rowY(s, top + 2), xr, rowY(s, top + 2));
    s.setDrawWidth(1);
    // This rule starts right of the load column, because "Load" and "(kg)" share one undivided
    // heading cell. The thin uprights below also start at the second heading row, so the group
    // headings above them stay whole.
    s.line(kX0 + 1000, rowY(s, top + 1), xr, rowY(s, top + 1));
    for (double x : {kX0 + 2000, kX0 + 3000, kX0 + 4000 + V, kX0 + 4000 + 3 * V, kX0 + 4000 + 5 * V})
        s.line(x, rowY(s, top + 1), x, yb);
    s.setFontBold(true);
    const double h1 = rowY(s, top), h2 = rowY(s, top + 1);
    centred(s, QStringLiteral("Load"), kX0, kX0 + 1000, h1);
    centred(s, QStringLiteral("Deformation (mm)"), kX0 + 1000, kX0 + 4000, h1);
    for (int k = 0; k < 3; ++k)
        centred(s, QStringLiteral("No.%1").arg(k + 1), kX0 + 4000 + 2 * k * V,
                k == 2 ? xr : kX0 + 4000 + 2 * (k + 1) * V, h1);
    centred(s, QStringLiteral("(kg)"), kX0, kX0 + 1000, h2);
    for (int k = 1; k <= 3; ++k)
        centred(s, QStringLiteral("No.%1").arg(k), kX0 + 1000 * k, kX0 + 1000 * (k + 1), h2);
    for (int k = 0; k < 6; ++k)
        centred(s, k % 2 == 0 ? QStringLiteral("Stress (ksc)") : QStringLiteral("Strain"), kX0 + 4000 + k * V,
                kX0 + 4000 + (k + 1) * V, h2);
    s.setFontBold(false);
}

// One reading on the row `row`, with the thin rule under it.
void readingRow(Surface &s, const TextTable &readings, int i, double row)
{
    // These widths must stay equal to those in readingsFrame, or the values leave their columns.
    // Column 4, the first stress, runs from 4500 to 4500 + V.
    const double xr = s.scaleWidth() - 500, V = (s.scaleWidth() - 5000) / 6;
    const double y = rowY(s, row);
    s.setFontBold(false);
    for (int c = 0; c < kReadingCols; ++c) {
        const QString text = readings.cell(i, c).trimmed();
        if (c < 4)
            centred(s, text, kX0 + 1000 * c, kX0 + 1000 * (c + 1), y);
        else
            centred(s, text, kX0 + 4000 + (c - 4) * V, kX0 + 4000 + (c - 3) * V, y);
    }
    s.setDrawWidth(1);
    s.line(kX0, rowY(s, row + 1), xr, rowY(s, row + 1));
}

// An unset `results` function gives default results instead of a call that would throw
// std::bad_function_call.
TensileResults resultsOf(const TensionReportData &d, int specimen)
{
    return d.results ? d.results(specimen) : TensileResults();
}

} // namespace

MaterialsPageFrame tensionPageFrame(const QString &statusText, const MaterialsGeneralData &general)
{
    return materialsPageFrame(kTensionThaiTitle, kTensionTitle, statusText, general);
}

// Rounds the readings beyond the first page up to whole pages: 38 gives (19 + 18) / 19 = 1, and 39
// gives (20 + 18) / 19 = 2. The preview's page numbers depend on this agreeing with the page
// breaks in DrawTensionDataTables.
int continuationPages(int readings)
{
    return readings <= kReadingsPerPage ? 0 : (readings - kReadingsPerPage + kReadingsPerPage - 1) / kReadingsPerPage;
}

void DrawTensionDataTables(Surface &s, const TensionReportData &d, const std::function<void()> &nextPage)
{
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setFontBold(true);
    s.setForeColor(Qt::black);
    s.printAt(QStringLiteral("Sample Data"), kX0, kY0);

    const double xr = s.scaleWidth() - 500, W = (s.scaleWidth() - 5000) / 3;
    // The thick boxes set off the heading row, the six measured rows and the two load rows. The
    // thin rules drawn afterwards run through rows 1 to 10.
    s.line(kX0, rowY(s, 1), xr, rowY(s, 8), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 1), xr, rowY(s, 2), std::nullopt, LineMode::Box);
    s.line(kX0, rowY(s, 8), xr, rowY(s, 10), std::nullopt, LineMode::Box);
    s.line(kX0 + 4000, rowY(s, 1), kX0 + 4000, rowY(s, 10));
    s.setDrawWidth(1);
    for (int r = 1; r <= 10; ++r)
        s.line(kX0, rowY(s, r), xr, rowY(s, r));
    for (int j = 1; j <= 2; ++j)
        s.line(kX0 + 4000 + j * W, rowY(s, 1), kX0 + 4000 + j * W, rowY(s, 10));

    s.setFontBold(false);
    static const char *const kRows[9][2] = {
        {"Number of Specimen", ""},        {"Width of Specimen", "(mm)"}, {"Thick of Specimen", "(mm)"},
        {"Area before test", "(mm^2)"},    {"Area after test", "(mm^2)"}, {"Gauge Length", "(mm)"},
        {"Elongation after test", "(mm)"}, {"Yield Load", "(kg)"},        {"Ultimate Load", "(kg)"}};
    for (int p = 1; p <= 9; ++p) {
        const double y = rowY(s, p);
        s.printAt(QString::fromLatin1(kRows[p - 1][0]), kX0 + 100, y, LineEnd::Keep);
        const QString unit = QString::fromLatin1(kRows[p - 1][1]);
        if (!unit.isEmpty())
            s.printAt(unit, kX0 + 4000 - 100 - s.textWidth(unit), y, LineEnd::Keep);
    }
    // The headings are centred by the width of "No.1".
    const double head = s.textWidth(QStringLiteral("No.1"));
    for (int j = 1; j <= 3; ++j)
        s.printAt(QStringLiteral("No.%1").arg(j), kX0 + 4000 + (j - 1) * W + (W - head) / 2, rowY(s, 1), LineEnd::Keep);
    // Grid row r is printed one row lower, since row 1 holds the headings, so the grid must keep
    // the order of kRows. The loads come from lists that count from 0. Here yield stands above
    // ultimate, the reverse of their order in the SAMPLE table.
    for (int j = 1; j <= 3; ++j) {
        const double a = kX0 + 4000 + (j - 1) * W, b = a + W;
        for (int r = kWidthRow; r <= kElongRow; ++r)
            centred(s, d.sample.cell(r, j).trimmed(), a, b, rowY(s, r + 1));
        centred(s, d.loadYield.value(j - 1).trimmed(), a, b, rowY(s, 8));
        centred(s, d.loadUltimate.value(j - 1).trimmed(), a, b, rowY(s, 9));
    }

    s.setFontBold(true);
    s.setDrawWidth(2);
    s.printAt(QStringLiteral("Data Monitor"), kX0, rowY(s, 11));
    const int n = d.readings.rows();
    // The frame on the first page ends right under its last reading: with 5 readings it runs from
    // row 12 to 19, and with none it holds just the two heading rows.
    const int first = std::min(n, kReadingsPerPage);
    readingsFrame(s, 12, 14 + first);
    for (int i = 0; i < first; ++i)
        readingRow(s, d.readings, i, 14 + i);
    if (!nextPage)
        return;
    // Each continuation page takes the next 19 readings in a frame that runs to row 33.
    for (int i = kReadingsPerPage; i < n; ++i) {
        // Reading index 19 gives slot 0 and so a new page, index 37 gives slot 18, the last on
        // that page, and index 38 gives slot 0 again.
        const int slot = (i - kReadingsPerPage) % kReadingsPerPage;
        if (slot == 0) {
            nextPage();
            // The font is set again after nextPage(), because the row heights below are measured
            // in whatever font the page header leaves behind.
            s.setFontName(QStringLiteral("DilleniaUPC"));
            s.setFontSize(13);
            s.setFontBold(true);
            s.setDrawWidth(2);
            s.setFontTransparent(true);
            s.printAt(QStringLiteral("Data Monitor(Continue)"), kX0, rowY(s, 0));
            readingsFrame(s, 1, 33);
        }
        readingRow(s, d.readings, i, 3 + slot);
    }
}

SpecimenAxes tensionGraphAxes()
{
    return SpecimenAxes();
}

SpecimenGraphOptions tensionGraphOptions(const SpecimenReadings &points, bool smooth)
{
    SpecimenGraphOptions opt;
    opt.axes = tensionGraphAxes();
    opt.smooth = smooth;
    // The scale is worked out from the same axes and layout the graph is drawn with, so both must
    // be in `opt` before this call. The test looks at the top of the y axis: 10 divisions of 1000
    // reach 10000 and drop the gap, 10 of 500 do not.
    const SpecimenScale scale = specimenScale(points, opt.axes, opt.layout.plot.size(), specimenLabelSize(opt.layout));
    if (scale.divisions * scale.yStep >= 10000)
        opt.yLabelGap = 0;
    return opt;
}

void DrawTensionSpecimenGraph(Surface &s, const QRectF &target, const TensionReportData &d, int specimen)
{
    const TensileResults r = resultsOf(d, specimen);
    // The points come from the readings, but the reference line comes from the stored results and
    // is not fitted again here.
    const SpecimenReadings points = specimenReadings(d.readings, specimen);
    DrawSpecimenGraph(s, target, points, ReferenceLine{r.a, r.b, r.x1, r.x2}, tensionGraphOptions(points, d.smooth));
}

void DrawTensionSpecimenPage(Surface &s, const TensionReportData &d, int specimen, int pageNumber,
                             const PageBrand &brand, const QDate &date)
{
    const TensileResults r = resultsOf(d, specimen);
    SpecimenPage page;
    page.titles = d.frame;
    page.frame = MaterialsFrameOptions::forPrint(pageNumber, 720);
    page.frame.date = date;
    // Specimen 1's footer stands 400 twips lower and its brand name half a "D" lower than the others'.
    page.footerOffset = specimen == 1 ? 1000 : 1400;
    page.brandLinesOfD = specimen == 1 ? 11 : 10.5;
    page.graphSize = SpecimenGraphLayout().outer;
    // The lambda holds `d` by reference, which is enough because `page` is local and `d` outlives
    // this call.
    page.graph = [&d, specimen](Surface &g, const QRectF &target) { DrawTensionSpecimenGraph(g, target, d, specimen); };
    page.rows = {{QStringLiteral("Proportional Limit Strength"), r.pl, QStringLiteral("ksc")},
                 {QStringLiteral("Yield Strength"), r.yield, QStringLiteral("ksc")},
                 {QStringLiteral("Ultimate Tensile Strength"), r.ultimate, QStringLiteral("ksc")},
                 {QStringLiteral("Percentage Elongation"), r.elong, QStringLiteral("%")},
                 {QStringLiteral("Percentage Area Reduction"), r.reduction, QStringLiteral("%")},
                 {QStringLiteral("Modulus of Elastic"), r.modulus, QStringLiteral("ksc")},
                 {QStringLiteral("Modulus of Resilience"), r.resilience, QStringLiteral("ksc")}};
    DrawSpecimenPage(s, page, brand);
}

void DrawTensionReport(Surface &s, const TensionReportData &d, const PageBrand &brand, const QDate &date)
{
    // Continuation pages have the whole header again.
    DrawMaterialsDataPages(s, d.frame, brand, date, 720, true,
                           [&](const std::function<void()> &nextPage) { DrawTensionDataTables(s, d, nextPage); });
    for (int specimen = 1; specimen <= kTensionSpecimens; ++specimen) {
        // The new page must be started before s.page() is read. With 25 readings the data takes
        // pages 1 and 2, so specimen 1 gets number 3, the same as the preview's 1 + 1 + 1.
        s.newPage();
        DrawTensionSpecimenPage(s, d, specimen, s.page(), brand, date);
    }
}

void DrawTensionPreviewPage1(Surface &s, const TensionReportData &d, const PageBrand &brand, const QDate &date)
{
    DrawMaterialsPreviewHeader(s, d.frame, brand, date);
    DrawTensionDataTables(s, d);
}

QList<PreviewWindow::PageRoutine> tensionPreviewPages(std::function<TensionReportData()> data)
{
    return specimenPreviewPages<TensionReportData>(
        std::move(data), kTensionSpecimens,
        [](Surface &s, const TensionReportData &d, const PageBrand &brand) { DrawTensionPreviewPage1(s, d, brand); },
        [](Surface &s, const TensionReportData &d, int specimen, const PageBrand &brand) {
            // The page shows the number it has on paper.
            const int number = 1 + continuationPages(d.readings.rows()) + specimen;
            DrawTensionSpecimenPage(s, d, specimen, number, brand);
        });
}

bool PrintTensionReport(QWidget *parent, const TensionReportData &d, Database &project, const QString &projectPath,
                        PrintTo to)
{
    // No date is passed to DrawTensionReport, so a printed report carries the date of the day it
    // is printed.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Kelpram")),
        [&](Surface &s, const PageBrand &brand) { DrawTensionReport(s, d, brand); }, to);
}

} // namespace gv
