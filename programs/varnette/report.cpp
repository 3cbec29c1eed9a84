/*
 * Lays out the two pages of the consistency limits report on a Surface, for print and preview
 * alike. Each body sets its font with startBody, stacks its blocks in multiples of the line height
 * TH and finishes with endBody. trialTable draws the liquid, plastic and shrinkage tables from a
 * caption array and a grid. The surface carries position, font and line width from call to call,
 * so the order of the drawing steps matters. DrawConsistencyReport joins both pages for printing,
 * while the preview gets one routine for each page.
 */
#include "programs/varnette/report.h"

#include "frame/pages/reportprint.h"
#include "platform/textnum.h"
#include "programs/varnette/graphs.h"

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr double kCaptionEnd = 3500; // the caption column runs from 500 to here
constexpr double kCaptionX = 700;
// Units end here, 100 short of the caption column's rule; the summary on page 2 starts the "%" of
// its limits at this x.
constexpr double kUnitEnd = 3400;

// The height depends on the surface's current font, so a caller sets the size first and measures
// afterwards.
double lineHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}

void at(Surface &s, double x, double y)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
}

struct RowCaption {
    const char *caption;
    const char *unit;
};

// Entry r - 1 stands beside grid row r, so the order must follow the grid's, and the length must
// match the row count handed to trialTable, which indexes the array without a check.
const RowCaption kLiquidRows[7] = {
    {"Number of Blows", ""},  {"Weight of Can + Wet Soil", "(g)"}, {"Weight of Can + Dry Soil", "(g)"},
    {"Weight of Can", "(g)"}, {"Weight of Water", "(g)"},          {"Weight of Dry Soil", "(g)"},
    {"Water Content", "(%)"}};
const RowCaption kPlasticRows[8] = {{"Weight of Can + Wet Soil", "(g)"},
                                    {"Weight of Can + Dry Soil", "(g)"},
                                    {"Weight of Can", "(g)"},
                                    {"Weight of Water", "(g)"},
                                    {"Weight of Dry Soil", "(g)"},
                                    {"Water Content", "(%)"},
                                    {"Plastic Limit", "(%)"},
                                    {"Average Plastic Limit", "(%)"}};
const RowCaption kShrinkageRows[15] = {{"Dish No.", ""},
                                       {"Weight of Wet Soil + Dish", "(g)"},
                                       {"Weight of Dish", "(g)"},
                                       {"Weight of Dry Soil + Dish", "(g)"},
                                       {"Weight of Mercury + Dish", "(g)"},
                                       {"Weight of Mercury + Tray", "(g)"},
                                       {"Weight of Tray", "(g)"},
                                       {"Weight of Wet Soil", "(g)"},
                                       {"Weight of Dry Soil", "(g)"},
                                       {"Weight of Mercury", "(g)"},
                                       {"Volume of Mercury", "(cm^3)"},
                                       {"Weight of Diaplaced Mercury", "(g)"},
                                       {"Final Volume of Soil", "(cm^3)"},
                                       {"Shrinkage Limit", "(%)"},
                                       {"Average Shrinkage Limit", "(%)"}};

// A row caption from x 700, one under another, and its unit ending 100 left of the caption column's rule; a
// caption that would reach its unit is scaled to its room.
void rowCaption(Surface &s, const RowCaption &row, double y)
{
    // With a unit 200 wide the caption's room ends at 3400 - 200 - 60 = 3140, leaving 2440 from x
    // 700; without a unit it ends at 3400 and leaves 2700. LineEnd::Keep holds the line so that
    // the unit lands on the same row.
    const QString caption = QString::fromLatin1(row.caption), unit = QString::fromLatin1(row.unit);
    at(s, kCaptionX, y);
    const double end = unit.isEmpty() ? kCaptionEnd - 100 : kUnitEnd - s.textWidth(unit) - 60;
    s.printFitted(caption, end - kCaptionX, unit.isEmpty() ? LineEnd::End : LineEnd::Keep);
    if (!unit.isEmpty()) {
        s.setCurrentX(kUnitEnd - s.textWidth(unit));
        s.print(unit);
    }
}

// The heading row of a trial table: its caption centred on the caption column, the trial numbers 1 to 5 each
// centred on its column by the bare numeral and printed as a number.
void headingRow(Surface &s, const QString &caption, double y, double colW)
{
    at(s, kLeft + (3000 - s.textWidth(caption)) / 2, y);
    s.print(caption, LineEnd::Keep);
    for (int j = 1; j <= kTrials; ++j) {
        const QString digit = QString::number(j);
        // Str puts a blank before a positive number, so 5 is printed as " 5 " although its x is
        // worked out from "5" alone.
        s.setCurrentX(kCaptionEnd + (j - 1) * colW + (colW - s.textWidth(digit)) / 2);
        s.print(Str(j) + QStringLiteral(" "), LineEnd::Keep);
    }
}

// The values of one grid row, each trimmed and centred on its trial column.
void valueRow(Surface &s, const TextTable &t, int row, double y, double colW)
{
    s.setCurrentY(y);
    for (int j = 1; j <= kTrials; ++j)
        s.printCentredFitted(t.cell(row, j).trimmed(), kCaptionEnd + (j - 1) * colW, colW, LineEnd::Keep);
}

// A trial table: heading line at `top`, the box from one line below it over `rows` rows with the heading row and,
// when `average` is set, its last row one cell across all trials (from the grid's column 1).
void trialTable(Surface &s, const QString &title, const QString &heading, const RowCaption *captions, int rows,
                const TextTable &t, double top, bool average)
{
    // With top 4400, TH 300 and 7 rows the box runs from 4700 to 7100: the heading row at 4700,
    // row 1 at 5000, row 7 at 6800. The extra 2 in the bottom counts the title line and the
    // heading row.
    const double TH = lineHeight(s), R = s.scaleWidth() - 500, colW = (R - kCaptionEnd) / kTrials;
    const double boxTop = top + TH, boxBottom = top + (rows + 2) * TH;
    const double columnsEnd = average ? boxBottom - TH : boxBottom;
    s.setFontBold(true);
    s.setDrawWidth(2);
    at(s, kLeft, top);
    s.print(title);
    s.line(kLeft, boxTop, R, boxBottom, std::nullopt, LineMode::Box);
    s.line(kLeft, top + 2 * TH, R, top + 2 * TH);
    if (average)
        s.line(kLeft, columnsEnd, R, columnsEnd);
    s.line(kCaptionEnd, boxTop, kCaptionEnd, boxBottom);
    for (int j = 1; j < kTrials; ++j)
        s.line(kCaptionEnd + j * colW, boxTop, kCaptionEnd + j * colW, columnsEnd);
    // The row rules are thin, the frame and the column rules thick; the last row rule falls on the
    // box's bottom edge.
    s.setDrawWidth(1);
    for (int r = 1; r <= rows; ++r)
        s.line(kLeft, top + (r + 2) * TH, R, top + (r + 2) * TH);
    // Has to come before bold is turned off, since the title and the heading row are bold and the
    // captions and values are not.
    headingRow(s, heading, boxTop, colW);
    s.setFontBold(false);
    for (int r = 1; r <= rows; ++r)
        rowCaption(s, captions[r - 1], top + (r + 1) * TH);
    // The average row is kept out of valueRow, which would print a value in every trial column.
    const int valueRows = average ? rows - 1 : rows;
    for (int r = 1; r <= valueRows; ++r)
        valueRow(s, t, r, top + (r + 1) * TH, colW);
    if (average) {
        at(s, kLeft, columnsEnd);
        s.printCentredFitted(t.cell(rows, 1).trimmed(), kCaptionEnd, R - kCaptionEnd);
    }
}

// Called before TH is measured, so that the height belongs to size 13 and not to whatever font the
// header left.
void startBody(Surface &s)
{
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setFontBold(true);
}

void endBody(Surface &s)
{
    s.setFontSize(13);
    s.setFontBold(false);
    s.setDrawWidth(1);
    s.setFontTransparent(true);
}

void drawPage1Header(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, bool preview,
                     const QDate &date)
{
    PageFrameOptions o = preview ? PageFrameOptions::forPreview(1, s.width()) : PageFrameOptions::forPrint(s.page());
    o.date = date;
    DrawSoilPageHeader(s, d.frame, brand, o);
}

} // namespace

SoilPageFrame consistencyPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return SoilPageFrame{{kConsistencyThaiTitle, kConsistencyTitle, statusText}, general};
}

void DrawConsistencyPage1Body(Surface &s, const ConsistencyReportData &d, bool preview)
{
    constexpr double T = 4400;
    startBody(s);
    const double TH = lineHeight(s), W = s.scaleWidth();
    trialTable(s, QStringLiteral("Liquid Limit Determination"), QStringLiteral("Moisture Can No."), kLiquidRows, 7,
               printedLiquidTrials(d.liquid), T, false);
    // The liquid table ends at T + 9 * TH (title, heading and 7 rows), so starting at T + 10 * TH
    // leaves one blank line. With 8 rows this one ends at T + 20 * TH, the height the graph is
    // placed from.
    trialTable(s, QStringLiteral("Plastic Limit Determination"), QStringLiteral("Moisture Can No."), kPlasticRows, 8,
               printedPlasticTrials(d.plastic), T + 10 * TH, true);

    // The flow curve as the form shows it, centred between the margins.
    const FlowGraphLayout layout;
    const double xg = kLeft + (W - 1000 - layout.outer.width()) / 2;
    const double yg = preview ? T + 21 * TH : T + 20 * TH + 100;
    DrawFlowGraph(s, QRectF(QPointF(xg, yg), layout.outer), d.curve);
    endBody(s);
    // Ends with the print position at the foot of the plastic table, above the graph, so later
    // text needs a position of its own.
    at(s, 0, T + 20 * TH);
}

void DrawConsistencyPage2(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, bool preview,
                          const QDate &date)
{
    // A copy, because a printed page 2 swaps the Thai title and d is const.
    SoilPageFrame frame = d.frame;
    PageFrameOptions o;
    ShortHeaderBrand name;
    if (preview) {
        o = PageFrameOptions::forPreview(2, s.width());
        name = ShortHeaderBrand::forPreview();
    } else {
        frame.thaiTitle = kConsistencyPrintedThaiTitle;
        o = PageFrameOptions::forPrint(s.page());
        o.keepFooterWeight = true;
        o.pageTextRight = 10700;
        // The cast drops any fraction of the width: 11905.5 would centre as 11905.
        o.centreWidth = double(qint64(s.width()));
        o.logoX = 720;
        name.trimmed = true;
    }
    // Set after the branches, because each of them replaces o as a whole.
    o.date = date;
    DrawShortPageHeader(s, frame, brand, o, name);

    constexpr double T = 3200;
    startBody(s);
    const double TH = lineHeight(s), R = s.scaleWidth() - 500, third = (R - kLeft) / 3;
    // The 15 rows end at T + 17 * TH, so the summary's title at T + 18 * TH follows after one
    // blank line.
    trialTable(s, QStringLiteral("Shrinkage Limit Determination"), QStringLiteral("Trial No."), kShrinkageRows, 15,
               printedShrinkageTrials(d.shrinkage), T, true);

    // Summary of testing: the natural water content across the block, then three label and value pairs a row.
    s.setFontBold(true);
    s.setDrawWidth(2);
    at(s, kLeft, T + 18 * TH);
    s.print(QStringLiteral("Summary of Testing"));
    s.line(kLeft, T + 19 * TH, R, T + 22 * TH, std::nullopt, LineMode::Box);
    s.line(kLeft, T + 20 * TH, R, T + 20 * TH);
    s.line(kLeft + third, T + 20 * TH, kLeft + third, T + 22 * TH);
    s.line(kLeft + 2 * third, T + 20 * TH, kLeft + 2 * third, T + 22 * TH);
    s.setDrawWidth(1);
    s.line(kLeft, T + 21 * TH, R, T + 21 * TH);
    s.setFontBold(false);

    const QString label = QStringLiteral("Natural Water Content     "), wn = d.results.wn.trimmed();
    const QString percent = QStringLiteral("    %");
    // The three pieces are centred as one string: text 3000 wide in a block of 10000 starts at 500
    // + 3500 = 4000. Each piece is then placed by the measured widths before it, and the blanks
    // inside label and percent make the gaps.
    const double x0 = kLeft + ((R - kLeft) - s.textWidth(label + wn + percent)) / 2;
    at(s, x0, T + 19 * TH);
    s.print(label, LineEnd::Keep);
    s.setCurrentX(x0 + s.textWidth(label));
    s.print(wn, LineEnd::Keep);
    s.setCurrentX(x0 + s.textWidth(label) + s.textWidth(wn));
    s.print(percent);

    const ConsistencyResults &r = d.results;
    const struct {
        const char *label;
        const QString &value;
    } rows[2][3] = {{{"Liquid Limit (LL)", r.ll}, {"Plasticity Index (PI)", r.pi}, {"Flow Index (FI)", r.fi}},
                    {{"Plastic Limit (PL)", r.pl}, {"Toughness Index (TI)", r.ti}, {"Liquidity Index (LI)", r.li}}};
    for (int row = 0; row < 2; ++row) {
        const double y = T + (20 + row) * TH;
        for (int k = 0; k < 3; ++k) {
            const double x = kCaptionX + k * third;
            const bool last = k == 2;
            at(s, x, y);
            // Squeezed to 1900 so that a long label stays 100 clear of the value, which starts at
            // 2000.
            s.printFitted(QString::fromLatin1(rows[row][k].label), 1900, LineEnd::Keep);
            s.setCurrentX(x + 2000);
            // The limits carry "%" 700 twips right of their value; the indices none.
            const double room = k == 0 ? 650 : third - 2050;
            s.printFitted(rows[row][k].value, room, last ? LineEnd::End : LineEnd::Keep);
            if (k == 0) {
                s.setCurrentX(kUnitEnd);
                s.print(QStringLiteral("%"), LineEnd::Keep);
            }
        }
    }
    endBody(s);
}

void DrawConsistencyReport(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, bool brandAgain,
                           const QDate &date)
{
    drawPage1Header(s, d, brand, false, date);
    if (brandAgain && brand.isSet()) {
        DrawBrandLogo(s, brand, PageFrameOptions::forPrint(s.page()));
        DrawRepeatedBrandName(s, brand);
    }
    DrawConsistencyPage1Body(s, d, false);
    // Must come before page 2 is drawn, whose header takes its options from s.page().
    s.newPage();
    DrawConsistencyPage2(s, d, brand, false, date);
}

void DrawConsistencyPreviewPage1(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, const QDate &date)
{
    drawPage1Header(s, d, brand, true, date);
    DrawConsistencyPage1Body(s, d, true);
}

void DrawConsistencyPreviewPage2(Surface &s, const ConsistencyReportData &d, const PageBrand &brand, const QDate &date)
{
    DrawConsistencyPage2(s, d, brand, true, date);
}

bool PrintConsistencyReport(QWidget *parent, const ConsistencyReportData &d, Database &project,
                            const QString &projectPath, bool brandAgain, PrintTo to)
{
    // The routine captures d by reference, so it is valid only as long as the caller's data;
    // brandAgain is copied. No date is passed on, which gives the current one.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Varnette")),
        [&d, brandAgain](Surface &s, const PageBrand &brand) { DrawConsistencyReport(s, d, brand, brandAgain); }, to);
}

SmallPreviewToolbar consistencyPreviewToolbar()
{
    return twoPagePreviewToolbar(QStringLiteral("Page1"), QStringLiteral("Page2"));
}

// Each routine holds its own copy of the data function and calls it at every drawing, so a redrawn
// page shows the form as it stands then.
QList<PreviewWindow::PageRoutine> consistencyPreviewPages(std::function<ConsistencyReportData()> data)
{
    return {[data](Surface &s, const PageBrand &brand) { DrawConsistencyPreviewPage1(s, data(), brand); },
            [data](Surface &s, const PageBrand &brand) { DrawConsistencyPreviewPage2(s, data(), brand); }};
}

PreviewWindow *ShowConsistencyPreview(QPointer<PreviewWindow> &window, Database &project,
                                      std::function<ConsistencyReportData()> data, std::function<void()> print,
                                      QWidget *parent, const PageMetrics &page)
{
    const QList<PreviewWindow::PageRoutine> routines = consistencyPreviewPages(std::move(data));
    SmallPreviewPages pages;
    pages.firstPage = routines[0];
    pages.otherPage = routines[1];
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, consistencyPreviewToolbar(), pages, parent, page);
}

} // namespace gv
