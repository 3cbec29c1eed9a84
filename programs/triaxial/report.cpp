/*
 * Draws the triaxial report on a surface: data sheets for three specimens, then a summary page
 * with results, graphs and strength parameters. Printing runs the pages in order through
 * DrawTriaxialReport, while the preview wraps the same two page routines in closures that fetch
 * fresh data at each draw. On a data sheet the page header comes first, then drawSheetBody, which
 * leaves the font, pen width and print position that the rows of readings rely on. Paper takes its
 * page numbers from the surface and the preview from reportPageNumbers, so the sheet count there
 * must match the page breaks in DrawSpecimenPage. Line heights are measured in the font in force,
 * so the order of font changes and measurements matters.
 */
#include "programs/triaxial/report.h"

#include "frame/pages/bandvalue.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

#include <QPainter>

#include <algorithm>

namespace gv {

namespace {

// drawSheetBody holds the same limit as plain numbers (24 rows, 30 lines: 25 rows plus 5 lines
// above them), so they change together.
constexpr int kRowsPerSheet = 25;
constexpr double kLeftEdge = 500;
constexpr double kBlockTop = 4400;
// Twips a parameter's unit keeps clear of its cell's right rule.
constexpr double kCellMargin = 60;
// Twips a scaled-down reading keeps clear of either rule of its column.
constexpr double kReadingMargin = 30;

// Three head lines for each of the 13 columns; null leaves a line blank. The last column needs
// text on all three lines, because printing it is what ends the line.
const char *kHead[13][3] = {
    {"Deform", "x 0.01", "(mm)"},
    {"Strain", nullptr, "(%)"},
    {"Correct", "Area", "(cm^2)"},
    {"Load", "Reading", "(div)"},
    {"Load", nullptr, "(kg)"},
    {"Deviator", "Stress", "(t/m^2)"},
    {"Horizontal", "Pressure", "(t/m^2)"},
    {"Vertical", "Pressure", "(t/m^2)"},
    {"Principal", "Stress", "(Ratio)"},
    {"p'", nullptr, "(t/m^2)"},
    {"q'", nullptr, "(t/m^2)"},
    {"Volume", "Change", "(Rdg,cc)"},
    {"Excess", "Pore Press.", "(t/m^2)"},
};

// The parameter block: label, value and unit of each cell, three cells a line.
struct ParameterCell {
    const char *label;
    QString TriaxialSpecimenParameters::*value;
    // Null for a cell without a unit. A cell in the third column must have one, since its unit
    // ends the line of the block.
    const char *unit;
};
// The order sets the place: cell c stands on line c / 3 in column c % 3, so index 7 is the middle
// cell of the last line. Go by the label rather than the member's name: `strain` supplies the
// loading rate and `invol` the back pressure.
const ParameterCell kCells[9] = {
    {"Type of Test", &TriaxialSpecimenParameters::type, nullptr},
    {"Initial Water Content ", &TriaxialSpecimenParameters::inwc, " % "},
    {"Sample Diameter ", &TriaxialSpecimenParameters::samdia, " cm"},
    {"Loading Rate", &TriaxialSpecimenParameters::strain, " mm/min "},
    {"Final Water Content ", &TriaxialSpecimenParameters::fiwc, " % "},
    {"Sample Height ", &TriaxialSpecimenParameters::samhei, " cm"},
    {"Ring Constant", &TriaxialSpecimenParameters::ring, " kg/div "},
    {"Effective Cell Pressure ", &TriaxialSpecimenParameters::cell, " t/m^2 "},
    {"Back Pressure ", &TriaxialSpecimenParameters::invol, " t/m^2"},
};

// On paper the number is the surface's current page, so this has to be called again after each new
// page; the preview uses the number handed in with the options.
PageFrameOptions frameOptions(const Surface &s, const ReportPageOptions &opt)
{
    PageFrameOptions o =
        opt.preview ? PageFrameOptions::forPreview(opt.pageNumber, s.width()) : PageFrameOptions::forPrint(s.page());
    o.date = opt.date;
    return o;
}

double rightEdge(const Surface &s)
{
    return s.scaleWidth() - 500;
}
double columnWidth(const Surface &s)
{
    return (rightEdge(s) - kLeftEdge) / 13;
}
// Depends on the font set at the moment of the call: the same expression gives another height
// after a change of size or weight.
double lineHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}

// A reading centred in its column by its text as held; one too wide for the column is scaled down (never below
// 7 point) to stand between the column's rules on the line's baseline.
void printReading(Surface &s, const QString &text, double left, double width, LineEnd end)
{
    // A reading exactly as wide as the room still prints at full size; the line height handed on
    // below is measured before any scaling.
    const double room = width - 2 * kReadingMargin;
    if (s.textWidth(text) <= room) {
        s.setCurrentX(left + (width - s.textWidth(text)) / 2);
        s.print(text, end);
        return;
    }
    printScaledInBand(s, text, left, width, room, end, lineHeight(s));
}

// Parameter block, caption, table frame and column head; returns the block's bottom (plain 13-point lines).
double drawSheetBody(Surface &s, const TriaxialReportData &d, int j, bool continuation)
{
    // The size is set before anything is measured, as the block's bottom and its inner rules come
    // from this font's line height.
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double right = rightEdge(s);
    const double blockBottom = kBlockTop + 3 * lineHeight(s);
    const double group = (right - kLeftEdge) / 3;
    s.line(kLeftEdge, kBlockTop, right, blockBottom, std::nullopt, LineMode::Box);
    for (int i = 1; i <= 2; ++i)
        s.line(kLeftEdge + i * group, kBlockTop, kLeftEdge + i * group, blockBottom);
    s.setDrawWidth(1);
    for (int i = 1; i <= 2; ++i)
        s.line(kLeftEdge, kBlockTop + i * lineHeight(s), right, kBlockTop + i * lineHeight(s));

    s.setCurrentY(kBlockTop);
    const TriaxialSpecimenParameters &p = d.parameters[j];
    for (int c = 0; c < 9; ++c) {
        // Label, value and unit start 200, 2000 and 2600 twips into the cell.
        const double origin = kLeftEdge + (c % 3) * group;
        s.setCurrentX(origin + 200);
        s.print(QString::fromLatin1(kCells[c].label), LineEnd::Keep);
        // A value wider than its place pushes its unit on, and both shrink to stay inside the cell.
        const QString unit = kCells[c].unit ? QString::fromLatin1(kCells[c].unit) : QString();
        // The unit's width is taken off first, so a value filling the whole room ends at group -
        // 60 - unit width and the unit behind it still ends 60 twips before the cell's right rule.
        const double room = group - 2000 - kCellMargin - s.textWidth(unit);
        s.setCurrentX(origin + 2000);
        s.printFitted(QStringLiteral(" : ") + (p.*kCells[c].value).trimmed(), room, LineEnd::Keep);
        if (!unit.isEmpty()) {
            s.setCurrentX(std::max(origin + 2600, s.currentX()));
            s.print(unit, c % 3 == 2 ? LineEnd::End : LineEnd::Keep);
        }
    }
    // Leaves one blank line under the block, which puts the caption on the second line below it
    // and the table frame right after that.
    s.newLine();

    s.setDrawWidth(2);
    s.setFontBold(true);
    s.setCurrentX(kLeftEdge);
    s.print(QStringLiteral("Data Monitor No.%1").arg(j + 1) +
            (continuation ? QStringLiteral("(Continue)") : QString()));

    // Measured in bold, the weight of the caption and the column head, whereas `blockBottom` was
    // measured before the switch.
    const double lh = lineHeight(s);
    const int listed = specimenListedRows(d.readings[j]);
    // Lines from the block's bottom to the frame's: two above the frame, three of column head,
    // then the rows. Ten rows give 15, none gives 5, so that the frame ends on the head rule. A
    // continuation sheet takes the full 30 even for a few rows.
    const int bottomLines = continuation || listed > 24 ? 30 : listed + 5;
    const double frameTop = blockBottom + 2 * lh;
    const double frameBottom = blockBottom + bottomLines * lh;
    s.line(kLeftEdge, frameTop, right, frameBottom, std::nullopt, LineMode::Box);
    s.line(kLeftEdge, blockBottom + 5 * lh, right, blockBottom + 5 * lh);
    for (int c = 1; c <= 13; ++c)
        s.line(kLeftEdge + c * columnWidth(s), frameTop, kLeftEdge + c * columnWidth(s), frameBottom);

    s.setCurrentY(frameTop);
    for (int line = 0; line < 3; ++line) {
        for (int c = 0; c < 13; ++c) {
            // Skipping a blank entry also skips its line end, which works because the last column
            // has no blank entry.
            if (!kHead[c][line])
                continue;
            s.printCentredFitted(QString::fromLatin1(kHead[c][line]), kLeftEdge + c * columnWidth(s), columnWidth(s),
                                 c == 12 ? LineEnd::End : LineEnd::Keep);
        }
    }
    // The caller prints readings and row rules straight after this, so plain weight and the thin
    // pen are restored here; the print position already stands on the first row.
    s.setFontBold(false);
    s.setDrawWidth(1);
    return blockBottom;
}

// The α′ and φ′ symbols of the strength parameters, as small white pictures.
const QImage &glyph(bool phi)
{
    // Built once, at the first call, when the application object that Qt needs for drawing text
    // exists; the returned reference stays valid from then on.
    static const std::array<QImage, 2> images = [] {
        std::array<QImage, 2> out;
        const QString texts[2] = {QStringLiteral("α′"), QStringLiteral("φ′")};
        for (int k = 0; k < 2; ++k) {
            QImage image(50, 50, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPixelSize(30);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, texts[k]);
            // Painting ends before the image is copied into the array.
            painter.end();
            out[k] = image;
        }
        return out;
    }();
    return images[phi ? 1 : 0];
}

} // namespace

SoilPageFrame triaxialPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QStringLiteral("การทดสอบแรงอัดสามแกน"), QStringLiteral("Triaxial Compression Test"), statusText, general};
}

// Blank rows count as well once a single cell is typed: a grid of three rows with one entry lists
// 3.
int specimenListedRows(const TextTable &grid)
{
    // Every row of the grid is a reading, the first included; a grid with nothing typed keeps its frame empty.
    return triaxialTypedRows(grid) == 0 ? 0 : grid.rows();
}

// Rounds up, with a minimum of one sheet: 50 rows give (50 + 24) / 25 = 2, 51 rows give 3, and
// zero or a negative count gives 1.
int specimenSheetCount(int listedRows)
{
    // A continuation sheet starts only when a row is left after a full sheet.
    const int listed = qMax(0, listedRows);
    return listed <= kRowsPerSheet ? 1 : (listed + kRowsPerSheet - 1) / kRowsPerSheet;
}

// Adds up the sheets before each part. Rows of 90, 26 and 51 take 4, 2 and 3 sheets, so the
// specimens start on pages 1, 5 and 7 and the summary stands on page 10.
std::array<int, 4> reportPageNumbers(const TriaxialReportData &d)
{
    std::array<int, 4> pages{};
    int next = 1;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        pages[j] = next;
        next += specimenSheetCount(specimenListedRows(d.readings[j]));
    }
    pages[3] = next;
    return pages;
}

// Two things advance together here: the readings follow the surface's print position, moved on by
// the line end of column 13, while the rules under them are computed from the block's bottom. A
// change to the row height has to reach both.
void DrawSpecimenPage(Surface &s, const TriaxialReportData &d, int specimen, const PageBrand &brand,
                      const ReportPageOptions &opt)
{
    // `specimen` counts from 1 and indexes the arrays directly, so the caller keeps it within 1 to
    // 3.
    const int j = specimen - 1;
    DrawSoilPageHeader(s, d.frame, brand, frameOptions(s, opt));
    // Done for the first sheet alone; continuation sheets get the header without the repeated
    // name.
    if (opt.brandBlock && !opt.preview)
        DrawRepeatedBrandName(s, brand);
    double blockBottom = drawSheetBody(s, d, j, false);

    const TextTable &grid = d.readings[j];
    const int n = specimenListedRows(grid);
    int sheetRow = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 13; ++c) {
            printReading(s, grid.cell(r, c), kLeftEdge + c * columnWidth(s), columnWidth(s),
                         c == 12 ? LineEnd::End : LineEnd::Keep);
        }
        const int i = r + 1; // rows printed so far
        if (i % kRowsPerSheet == 0) {
            // A full sheet: the frame closes it; the preview shows the first sheet only, and paper goes on
            // to a continuation sheet only when rows are left.
            if (opt.preview || i == n)
                break;
            s.newPage();
            // Restarts the count of rules for the new sheet. The header and the sheet body are
            // then drawn again, which also sets the font, pen and print position anew.
            sheetRow = 0;
            DrawSoilPageHeader(s, d.frame, brand, frameOptions(s, opt));
            blockBottom = drawSheetBody(s, d, j, true);
            // The 25th row of a sheet gets no rule of its own, since the frame's bottom edge lies
            // there.
            continue;
        }
        // On the first sheet the row number is the line; later sheets count their own rows. Row 30
        // is the fifth on sheet two, so its rule lies (5 + 5) line heights below the block.
        const int line = i < kRowsPerSheet ? i : ++sheetRow;
        const double y = blockBottom + (line + 5) * lineHeight(s);
        s.line(kLeftEdge, y, rightEdge(s), y);
    }
}

// Positions are fixed twip coordinates, some of them different in the preview, while row heights
// follow the font. The order of drawing matters, because the results table takes over the font
// left by the header.
void DrawSummaryPage(Surface &s, const TriaxialReportData &d, const PageBrand &brand, const ReportPageOptions &opt)
{
    const PageFrameOptions frame = frameOptions(s, opt);
    const double W = s.scaleWidth();

    // Short header; the brand name is centred by its 16-point bold width on the frame's centre and printed at 14 bold.
    ShortHeaderBrand name = opt.preview ? ShortHeaderBrand::forPreview() : ShortHeaderBrand::forPrint();
    name.trimmed = true;
    name.centreWidth = frame.centreWidth;
    name.sizeAfter = opt.preview ? 13 : 14;
    DrawShortPageHeader(s, d.frame, brand, frame, name);

    // Results table: a head row and three value rows, in the font the brand left.
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    // Varies with the header: on paper the table prints at 14 point with a brand and at 16 without
    // one, and its height follows.
    const double rh = lineHeight(s);
    // The label column runs from 500 to 3700 and the table ends at W - 500, leaving W - 4200 for
    // three samples. With W = 11700 each is 2500 wide, and the last one ends at 3700 + 7500 =
    // 11200.
    const double cw = (W - 4200) / 3;
    s.line(500, 3400, W - 500, 3400 + 4 * rh, std::nullopt, LineMode::Box);
    s.line(500, 3400 + rh, W - 500, 3400 + rh);
    for (int i = 0; i <= 2; ++i)
        s.line(3700 + i * cw, 3400, 3700 + i * cw, 3400 + 4 * rh);
    s.setDrawWidth(1);
    for (int i = 2; i <= 3; ++i)
        s.line(500, 3400 + i * rh, W - 500, 3400 + i * rh);
    if (!opt.preview)
        s.setFontBold(true);
    s.setCurrentY(3400);
    for (int k = 0; k < 3; ++k) {
        const QString head = QStringLiteral("Sample No.%1").arg(k + 1);
        s.setCurrentX(3700 + k * cw + (cw - s.textWidth(head)) / 2);
        s.print(head, k == 2 ? LineEnd::End : LineEnd::Keep);
    }
    if (!opt.preview)
        s.setFontBold(false);
    // Sets the first value row from the height measured after bold is off, instead of from where
    // the head row's line end left the position.
    s.setCurrentY(3400 + lineHeight(s));
    const char *labels[3][2] = {
        {"Effective Confining Pressure", "t/m^2"}, {"Maximum Deviator Stress", "t/m^2"}, {"Strain at Failure", "%"}};
    // A label ends a blank before its unit, and the unit a blank before the first value column.
    const double blank = s.textWidth(QStringLiteral(" "));
    for (int r = 0; r < 3; ++r) {
        s.setCurrentX(700);
        s.printFitted(QString::fromLatin1(labels[r][0]), 3100 - 700 - blank, LineEnd::Keep);
        s.setCurrentX(3100);
        s.printFitted(QString::fromLatin1(labels[r][1]), 3700 - 3100 - blank, LineEnd::Keep);
        for (int k = 0; k < 3; ++k) {
            const QString text = d.results[k][r];
            // The confining pressure may carry blanks around it. " 20 " is printed as held, but
            // starts where a bare "20" would start if centred.
            const QString centredBy = r == 0 ? text.trimmed() : text;
            s.setCurrentX(3700 + k * cw + (cw - s.textWidth(centredBy)) / 2);
            s.print(text, k == 2 ? LineEnd::End : LineEnd::Keep);
        }
    }

    // The three graphs, drawn as vectors where the form's pictures would be painted.
    const double upperY = opt.preview ? 6000 : 5500;
    const double mohrX = opt.preview ? 1350 : 1200;
    const double mohrY = opt.preview ? 10000 : 9500;
    const QSizeF first = triaxialGraphLayout(TriaxialGraph::DeviatorStress).outer;
    const QSizeF second = triaxialGraphLayout(TriaxialGraph::StressPath).outer;
    const QSizeF mohr = triaxialGraphLayout(TriaxialGraph::MohrCircle).outer;
    // Each target takes its graph's own outer size, so just the top left corners are chosen here.
    // The second graph is shifted by its own width, which leaves 50 twips between the upper two as
    // long as both are equally wide.
    const struct {
        TriaxialGraph which;
        QRectF target;
    } graphs[3] = {{TriaxialGraph::DeviatorStress, QRectF(QPointF(1200, upperY), first)},
                   {TriaxialGraph::StressPath, QRectF(QPointF(1250 + second.width(), upperY), second)},
                   {TriaxialGraph::MohrCircle, QRectF(QPointF(mohrX, mohrY), mohr)}};
    for (const auto &g : graphs) {
        // Without an analysis there are no scales or results to draw from, so the graph is drawn
        // empty and the optional is not touched.
        if (d.analysis)
            DrawTriaxialGraph(s, g.target, g.which, d.readings, *d.analysis);
        else
            DrawEmptyGraph(s, g.target, g.which);
    }

    // Strength parameters of the two methods.
    const double top = opt.preview ? 14200 : 14000;
    // Set again because the table may have printed at another size; the two lines of this block
    // are measured from it.
    s.setFontSize(14);
    if (!opt.preview)
        s.setFontBold(true);
    s.setCurrentY(top);
    const double half = (W - 1000) / 2;
    const QString path = QStringLiteral("Stress Path Method");
    const QString mohrHead = QStringLiteral("Mohr 's Circle Method");
    s.setCurrentX(500 + (half - s.textWidth(path)) / 2);
    s.print(path, LineEnd::Keep);
    s.setCurrentX(500 + half + (half - s.textWidth(mohrHead)) / 2);
    s.print(mohrHead);
    if (!opt.preview)
        s.setFontBold(false);
    const double q = (W - 1000) / 4;
    // The second and fourth symbols are left empty here; they are painted as pictures further
    // down, at the same 400 twips into their cells.
    const QString values[4][3] = {{QStringLiteral("a'"), d.a, QStringLiteral("t/m^2")},
                                  {QString(), d.alpha, QStringLiteral("Degree")},
                                  {QStringLiteral("c'"), d.c, QStringLiteral("t/m^2")},
                                  {QString(), d.phi, QStringLiteral("Degree")}};
    for (int g = 0; g < 4; ++g) {
        const double x = 500 + g * q;
        if (!values[g][0].isEmpty()) {
            s.setCurrentX(x + 400);
            s.print(values[g][0], LineEnd::Keep);
        }
        s.setCurrentX(x + 1000);
        s.print(QStringLiteral("="), LineEnd::Keep);
        // A value wider than its place pushes its unit right, a blank after it, scaled down where both would
        // reach the cell's right rule.
        const double unitWidth = s.textWidth(values[g][2]), blank = s.textWidth(QStringLiteral(" "));
        s.setCurrentX(x + 1200);
        // With q = 2500, a unit 600 wide and a blank of 80 the room is 520: a full value ends at x
        // + 1720, the unit starts at x + 1800 and ends at x + 2400, 100 before the next cell.
        s.printFitted(values[g][1], x + q - 100 - unitWidth - blank - (x + 1200), LineEnd::Keep);
        s.setCurrentX(std::max(x + 1700, s.currentX() + blank));
        s.print(values[g][2], LineEnd::Keep);
    }
    const double h14 = lineHeight(s);
    // The pictures have an opaque white ground, so they go down before the box and its rules,
    // which would otherwise be covered where they meet.
    s.paintPicture(glyph(false), 500 + q + 400, top + h14, 375, 375);
    s.paintPicture(glyph(true), 500 + 3 * q + 400, top + h14, 375, 375);
    s.setDrawWidth(2);
    s.line(500, top, W - 500, top + 2 * h14, std::nullopt, LineMode::Box);
    s.line(500, top + h14, W - 500, top + h14);
    s.line(500 + 2 * q, top, 500 + 2 * q, top + 2 * h14);
    s.setDrawWidth(1);
    s.line(500 + q, top + h14, 500 + q, top + 2 * h14);
    s.line(500 + 3 * q, top + h14, 500 + 3 * q, top + 2 * h14);
}

// The first data sheet uses the page already open on the surface; a new page is started before
// each later part. One date serves all pages, so a report printed around midnight does not carry
// two.
void DrawTriaxialReport(Surface &s, const TriaxialReportData &d, const PageBrand &brand, bool brandBlock,
                        const QDate &date)
{
    ReportPageOptions opt;
    opt.brandBlock = brandBlock;
    opt.date = date;
    for (int specimen = 1; specimen <= kTriaxialSpecimens; ++specimen) {
        if (specimen > 1)
            s.newPage();
        DrawSpecimenPage(s, d, specimen, brand, opt);
    }
    s.newPage();
    opt.brandBlock = false;
    DrawSummaryPage(s, d, brand, opt);
}

bool PrintTriaxialReport(QWidget *parent, const TriaxialReportData &d, Database &project, const QString &projectPath,
                         bool brandBlock, PrintTo to)
{
    // No date is passed on, so the report carries the current day at the time the pages are drawn.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Triaxial")),
        [&](Surface &s, const PageBrand &brand) { DrawTriaxialReport(s, d, brand, brandBlock); }, to);
}

QList<PreviewWindow::PageRoutine> triaxialPreviewPages(std::function<TriaxialReportData()> data)
{
    // Preview page k (1-3: specimen sheets, 4: summary), numbered as on paper.
    QList<PreviewWindow::PageRoutine> pages;
    // Each routine keeps its own copy of `data` and of k, so whatever `data` refers to must live
    // as long as the preview can draw.
    for (int k = 1; k <= kTriaxialSpecimens + 1; ++k)
        pages << [data, k](Surface &s, const PageBrand &brand) {
            const TriaxialReportData d = data();
            ReportPageOptions opt;
            opt.preview = true;
            // Worked out from the same data as the page, so the number follows the grids as they
            // are now: with 90, 3 and 3 rows the second specimen shows page 5 and the summary page
            // 7.
            opt.pageNumber = reportPageNumbers(d)[k - 1];
            if (k <= kTriaxialSpecimens)
                DrawSpecimenPage(s, d, k, brand, opt);
            else
                DrawSummaryPage(s, d, brand, opt);
        };
    return pages;
}

// If the window is already open, the routines it was first given go on serving: the preview test
// calls this again with an empty `data`, and the first call's `data` is read once more.
PreviewWindow *ShowTriaxialPreview(QPointer<PreviewWindow> &window, Database &project,
                                   std::function<TriaxialReportData()> data, std::function<void()> print,
                                   QWidget *parent, const PageMetrics &page)
{
    const QList<PreviewWindow::PageRoutine> routines = triaxialPreviewPages(std::move(data));
    SmallPreviewPages pages;
    pages.firstPage = routines[0];
    // The keys must match the toolbar's menu entries exactly, capitals included; "mnpage2" selects
    // nothing.
    for (int k = 1; k <= kTriaxialSpecimens; ++k)
        pages.menuPages.append({QStringLiteral("mnPage%1").arg(k), routines[k - 1]});
    // The last routine, index 3, is the summary page behind the toolbar's second key.
    pages.otherPage = routines[kTriaxialSpecimens];
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, pageMenuPreviewToolbar(kTriaxialSpecimens), pages, parent, page);
}

} // namespace gv
