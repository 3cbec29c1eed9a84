/*
 * Draws the unconfined compression report onto a Surface: readings sheets for each specimen, then
 * a page with the results table and the stress-strain graph. Printing and preview share the page
 * routines, steered by UnconfinedPageOptions; printing runs on through continuation sheets, while
 * the preview shows just the first sheet of a specimen. Most vertical positions are multiples of a
 * line height measured from the current font, so the font size has to be set before that
 * measurement. The row limits, sheetFrameBottom and specimenPageCount must agree with the paging
 * loop in DrawUnconfinedSpecimenPage, or frames and preview page numbers stop matching the printed
 * sheets.
 */
#include "programs/unconfined/report.h"

#include "frame/pages/shortheaderoptions.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"
#include "programs/unconfined/graphs.h"

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr double kTop = 4400;      // top of a sheet's body, under the page header
constexpr double kTableTop = 3400; // the results table
constexpr double kGraphTop = 7000; // the graph on the results page
constexpr int kFirstPageReadings = 24;
constexpr int kContinuationReadings = 30;
constexpr double kSmallestValueSize = 7; // results never print smaller

void at(Surface &s, double x, double y)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
}

// A text from x, scaled down when it would run past `end`.
void upTo(Surface &s, const QString &text, double x, double end, LineEnd line = LineEnd::Keep)
{
    s.setCurrentX(x);
    // The width is held at 1 or more, so a start at or past `end` never asks for a zero or
    // negative width.
    s.printFitted(text, std::max(end - x, 1.0), line);
}

// Prints on the current line, so the caller sets Y first. Several cells are printed across after
// one setCurrentY, which relies on LineEnd::Keep holding the line.
void centred(Surface &s, const QString &text, double a, double width)
{
    s.printCentredFitted(text.trimmed(), a, width, LineEnd::Keep);
}

// Works on a copy of the frame, so the report data keeps its own titles.
SoilPageFrame titled(const UnconfinedReportData &d, bool preview)
{
    SoilPageFrame f = d.frame;
    f.thaiTitle = kUnconfinedThaiTitle;
    f.englishTitle = preview ? kUnconfinedTitle : kUnconfinedPrintedTitle;
    return f;
}

void pageHeader(Surface &s, const UnconfinedReportData &d, const PageBrand &brand, const UnconfinedPageOptions &opt)
{
    // The caller's page number is used in the preview only; for print the options come from the
    // surface's page.
    PageFrameOptions frame = opt.preview ? PageFrameOptions::forPreview(opt.pageNumber, double(qint64(s.width())))
                                         : PageFrameOptions::forPrint(s.page());
    frame.date = opt.date;
    DrawSoilPageHeader(s, titled(d, opt.preview), brand, frame);
}

// The readings table's column lines and titles between lines `top` and `bottom` (line unit h from y0).
void readingsFrame(Surface &s, double y0, double h, double top, double bottom, double R)
{
    // The same seventh of the table's width is worked out in columnTitles and readingRow; all
    // three must change together or text leaves its column. With R at 10500 a column is 10000 / 7,
    // about 1429 wide.
    const double W = (R - kLeft) / 7;
    s.line(kLeft, y0 + top * h, R, y0 + bottom * h, std::nullopt, LineMode::Box);
    for (int j = 1; j <= 7; ++j)
        s.line(kLeft + j * W, y0 + top * h, kLeft + j * W, y0 + bottom * h);
}

void columnTitles(Surface &s, double y0, double h, double first, double R)
{
    const double W = (R - kLeft) / 7;
    static const char *const titles[3][7] = {{"Deformation Dial", "Load Proving Ring", "Vertical", "Axial Strain",
                                              "Corrected Area", "Axial Load", "Vertical"},
                                             {"Reading", "Reading", "Deformation", "", "", "", "Stress"},
                                             {"(div)", "(div)", "(mm)", "(%)", "(cm^2)", "(kg)", "(ksc)"}};
    for (int line = 0; line < 3; ++line) {
        s.setCurrentY(y0 + (first + line) * h);
        for (int c = 0; c < 7; ++c)
            centred(s, QString::fromLatin1(titles[line][c]), kLeft + c * W, W);
    }
}

// The cells are placed by sevenths while the loop runs to kUnconfinedCols, so that count has to
// stay in step with the seven titles. Table row r is used as it stands; the callers start at 1.
void readingRow(Surface &s, const TextTable &readings, int r, double y, double R)
{
    const double W = (R - kLeft) / 7;
    s.setCurrentY(y);
    for (int c = 0; c < kUnconfinedCols; ++c)
        centred(s, readings.cell(r, c), kLeft + c * W, W);
}

// The sheet's body under the header of its first page: title, ring block, sample block, readings frame and
// column titles. Returns the line unit.
double sheetBody(Surface &s, const UnconfinedSpecimen &sp, Specimen specimen, int rows, bool preview)
{
    s.setFontSize(preview ? 13 : 12.5);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double SW = s.scaleWidth(), R = SW - 500, y0 = kTop;
    // One line of the sheet is the height of text at the size just set. Print and preview use
    // different sizes, so their sheets differ in depth as well.
    const double h = s.textHeight(QStringLiteral("n"));
    auto line = [&](double m) { return y0 + m * h; };

    // Title box.
    s.setFontBold(true);
    s.setCurrentY(line(0));
    s.printCentredFitted(specimenCaption(specimen), kLeft, R - kLeft, LineEnd::Keep);
    s.line(kLeft, line(0), R, line(1), std::nullopt, LineMode::Box);
    s.setFontBold(false);

    // Proving ring block.
    s.line(kLeft, line(2), 4000, line(5), std::nullopt, LineMode::Box);
    s.setDrawWidth(1);
    s.line(kLeft, line(3), 4000, line(3));
    s.line(kLeft, line(4), 4000, line(4));
    const struct {
        const char *label;
        QString value;
        const char *unit;
    } ring[3] = {{"Proving Ring No.", sp.no, ""},
                 {"Proving Ring Constant(K)", sp.k, "kg/div"},
                 {"Loading Rate", sp.rate, "mm/min"}};
    for (int i = 0; i < 3; ++i) {
        s.setCurrentY(line(2 + i));
        upTo(s, QString::fromLatin1(ring[i].label), kLeft + 200, kLeft + 2000 - 30);
        s.setCurrentX(kLeft + 2000);
        s.print(QStringLiteral(" : "), LineEnd::Keep);
        // A row without a unit lets its value run on to the box's right edge; otherwise the value
        // must stop 30 short of the unit at kLeft + 2900.
        const bool unit = *ring[i].unit;
        upTo(s, ring[i].value.trimmed(), kLeft + 2300, unit ? kLeft + 2900 - 30 : 4000 - 60);
        if (unit)
            upTo(s, QString::fromLatin1(ring[i].unit), kLeft + 2900, 4000 - 30);
    }

    // Sample data block.
    const double S = (SW - 5000) / 8;
    // S is an eighth of the box: each half has three eighths for label and unit and one for the
    // value. With SW at 11000, S is 750 and the first value column starts at 6750, just right of
    // the units, which end at 6700.
    s.setDrawWidth(2);
    s.line(4500, line(2), R, line(6), std::nullopt, LineMode::Box);
    for (double x : {4500 + 3 * S, 4500 + 4 * S, 4500 + 7 * S})
        s.line(x, line(2), x, line(6));
    s.setDrawWidth(1);
    for (int m = 3; m <= 5; ++m)
        s.line(4500, line(m), R, line(m));
    static const char *const labels[4][4] = {{"Sample Diameter", "(mm)", "Weight of Sample", "(g)"},
                                             {"Sample Height", "(mm)", "Water Content", "(%)"},
                                             {"Sample Area", "(cm^2)", "Wet Unit Weight", "(g/cm^3)"},
                                             {"Sample Volume", "(cm^3)", "Dry Unit Weight", "(g/cm^3)"}};
    for (int i = 0; i < 4; ++i) {
        s.setCurrentY(line(2 + i));
        for (int half = 0; half < 2; ++half) {
            // The right half repeats the left one moved by four eighths. The unit is set flush
            // right, and its measured width decides where the label must stop.
            const double off = half * 4 * S;
            const QString unit = QString::fromLatin1(labels[i][2 * half + 1]);
            const double unitX = 6700 + off - s.textWidth(unit);
            upTo(s, QString::fromLatin1(labels[i][2 * half]), 4700 + off, unitX - 60);
            s.setCurrentX(unitX);
            s.print(unit, LineEnd::Keep);
        }
        centred(s, sp.sample.cell(i, 1), 4500 + 3 * S, S);
        centred(s, sp.sample.cell(i, 3), 4500 + 7 * S, S);
    }

    // Readings table.
    s.setFontBold(true);
    at(s, kLeft, line(6));
    s.print(QStringLiteral("Penetration Test"));
    s.setDrawWidth(2);
    readingsFrame(s, y0, h, 7, sheetFrameBottom(rows), R);
    s.line(kLeft, line(10), R, line(10));
    s.setDrawWidth(1);
    columnTitles(s, y0, h, 7, R);
    return h;
}

} // namespace

bool specimenPresent(const UnconfinedReportData &d, Specimen specimen)
{
    // A specimen counts as present when its proving ring constant is not zero; its readings are
    // not looked at.
    return Val(d.specimens[int(specimen)].k) != 0;
}

int sheetRows(const UnconfinedSpecimen &specimen)
{
    // Through the last dial or ring reading typed: those after a blank dial reading are kept, so they are printed.
    const TextTable &readings = specimen.readings;
    // Row 0 is skipped, and a gap does not end the search: readings in rows 1 to 7 and 9 to 12
    // give 12. With nothing typed the result is still 1, so the sheet keeps one empty row.
    int last = 0;
    for (int r = 1; r < readings.rows(); ++r)
        if (!readings.cell(r, ColDial).trimmed().isEmpty() || !readings.cell(r, ColRing).trimmed().isEmpty())
            last = r;
    return std::max(1, last);
}

int specimenPageCount(int rows)
{
    // A full page starts the next one at once, even when no reading is left for it, as in the
    // printing loop. So 23 rows take 1 page, 24 take 2, 53 still take 2 and 54 take 3.
    return rows < kFirstPageReadings ? 1 : 2 + (rows - kFirstPageReadings) / kContinuationReadings;
}

int sheetFrameBottom(int rows)
{
    return rows + 1 >= kFirstPageReadings ? 34 : rows + 10;
}

void DrawUnconfinedSpecimenPage(Surface &s, const UnconfinedReportData &d, Specimen specimen, const PageBrand &brand,
                                const UnconfinedPageOptions &opt, bool brandAgain)
{
    const UnconfinedSpecimen &sp = d.specimens[int(specimen)];
    const int rows = sheetRows(sp);
    pageHeader(s, d, brand, opt);
    // Done once, before the paging loop, so continuation sheets do not get the repeated brand
    // name.
    if (brandAgain && !opt.preview)
        DrawRepeatedBrandName(s, brand, BrandNameMeasure::PrintedFont);
    double h = sheetBody(s, sp, specimen, rows, opt.preview);
    const double R = s.scaleWidth() - 500;
    if (opt.preview) {
        // Bold stays on from the table heading: the preview's readings are bold.
        s.setFontBold(true);
        // The preview stops at the first page's rows and draws no continuation, though
        // specimenPageCount still counts those sheets for the page numbers.
        for (int r = 1; r <= std::min(rows, kFirstPageReadings); ++r) {
            s.line(kLeft, kTop + (r + 10) * h, R, kTop + (r + 10) * h);
            readingRow(s, sp.readings, r, kTop + (r + 9) * h, R);
        }
        s.setFontBold(false);
        return;
    }
    // n counts the rows already on the current sheet, while r runs through the whole table.
    int n = 0;
    for (int r = 1; r <= rows; ++r) {
        // Needed for each row, because the headings of a new sheet leave bold on.
        s.setFontBold(false);
        readingRow(s, sp.readings, r, kTop + (n + (r <= kFirstPageReadings ? 10 : 4)) * h, R);
        ++n;
        // The break comes right after the row that fills the sheet, with no look at whether more
        // follow; specimenPageCount counts on this.
        if (r == kFirstPageReadings || (r > kFirstPageReadings && n == kContinuationReadings)) {
            n = 0;
            s.newPage();
            pageHeader(s, d, brand, opt);
            s.setFontSize(13);
            s.setFontBold(true);
            s.setDrawWidth(2);
            s.setFontTransparent(true);
            // Measured again because a continuation is set at size 13 and the first printed sheet
            // at 12.5; the old unit would not match the text.
            h = s.textHeight(QStringLiteral("n"));
            at(s, kLeft, kTop);
            s.print(QStringLiteral("Penetration Test(Continue)"));
            readingsFrame(s, kTop, h, 1, 34, R);
            columnTitles(s, kTop, h, 1, R);
        }
        const double rule = r < kFirstPageReadings ? n + 10 : n + 4;
        s.line(kLeft, kTop + rule * h, R, kTop + rule * h);
    }
    s.setFontBold(false);
}

void DrawUnconfinedResultsPage(Surface &s, const UnconfinedReportData &d, const PageBrand &brand,
                               const UnconfinedPageOptions &opt)
{
    auto [frame, name] = resultsShortHeaderOptions(s, opt.preview, opt.pageNumber);
    name.sizeAfter = 13;
    frame.date = opt.date;
    // Passing true gives this page the preview's English title in print as well.
    SoilPageFrame titles = titled(d, true);
    DrawShortPageHeader(s, titles, brand, frame, name);
    // Without a brand, the table takes the font as the header leaves it; h and pageSize below are
    // measured from whichever applies.
    if (brand.isSet()) {
        s.setFontBold(false);
        s.setFontSize(13);
    }

    // Results table: heading row, three rows per specimen side by side, the sensitivity across.
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double SW = s.scaleWidth(), R = SW - 500, half = (SW - 1000) / 2, M = 500 + half;
    const double h = s.textHeight(QStringLiteral("n")), y0 = kTableTop;
    s.line(500, y0, R, y0 + 5 * h, std::nullopt, LineMode::Box);
    s.line(500, y0 + h, R, y0 + h);
    s.line(500, y0 + 4 * h, R, y0 + 4 * h);
    s.setDrawWidth(1);
    s.line(500, y0 + 2 * h, R, y0 + 2 * h);
    s.line(500, y0 + 3 * h, R, y0 + 3 * h);
    s.line(M, y0, M, y0 + 4 * h);
    s.setFontBold(true);
    s.setCurrentY(y0);
    s.printCentredFitted(QStringLiteral("Undisturbed Sample"), 500, half, LineEnd::Keep);
    s.printCentredFitted(QStringLiteral("Remolded Sample"), M, half, LineEnd::Keep);
    s.setFontBold(false);
    const UnconfinedResults &r = d.results;
    const struct {
        const char *label;
        QString left, right;
        const char *unit;
    } rows[3] = {{"Unconfined Compressive Strength", r.com, r.com1, "ksc"},
                 {"Undrained Shear Strength", r.su, r.su1, "ksc"},
                 {"Strain at Failure", r.failure, r.failure1, "%"}};
    // Every value at one size, the page's own when all fit: the largest at which the widest value, a blank and the
    // widest unit fit between the value column and the cell's end. Units line up a blank past the widest value.
    const double valueAt = 3500, cellEnd = half - 60, pageSize = s.font().size;
    // Sensitivity is measured along with the others, though it has no unit, so it prints at the
    // same size.
    QStringList values{r.sen}, units;
    for (const auto &row : rows) {
        values << row.left << row.right;
        units << QString::fromLatin1(row.unit);
    }
    auto widest = [&](const QStringList &texts) {
        double w = 0;
        for (const QString &t : texts)
            w = std::max(w, s.textWidth(t.trimmed()));
        return w;
    };
    // Offsets are from a cell's left edge, so one fit serves both halves. With SW at 11000, half
    // is 5000 and cellEnd 4940, which leaves 1440 for value, blank and unit.
    double valueSize = pageSize;
    auto valuesFit = [&] {
        return valueAt + widest(values) + s.textWidth(QStringLiteral(" ")) + widest(units) <= cellEnd;
    };
    // Each pass sets the smaller font before valuesFit measures again. The size falls by 0.5 and
    // is held at 7, where the loop ends whether or not the texts fit.
    while (valueSize > kSmallestValueSize && !valuesFit()) {
        valueSize = std::max(kSmallestValueSize, valueSize - 0.5);
        s.setFontSize(valueSize);
    }
    // Has to be worked out before the page size is restored, since the widths are those of the
    // reduced font.
    const double unitAt = valueAt + widest(values) + s.textWidth(QStringLiteral(" "));
    s.setFontSize(pageSize);
    // Prints on the line the caller has set. The label and colon use the page size, the value and
    // unit the reduced one; the page size is put back so that the next label is not shrunk.
    auto cell = [&](double L, const QString &label, const QString &value, const QString &unit) {
        upTo(s, label, L + 300, L + 3000 - 30);
        s.setCurrentX(L + 3000);
        s.print(QStringLiteral(" : "), LineEnd::Keep);
        s.setFontSize(valueSize);
        at(s, L + valueAt, s.currentY());
        s.print(value.trimmed(), LineEnd::Keep);
        if (!unit.isEmpty()) {
            at(s, L + unitAt, s.currentY());
            s.print(unit, LineEnd::Keep);
        }
        s.setFontSize(pageSize);
    };
    for (int i = 0; i < 3; ++i) {
        s.setCurrentY(y0 + (i + 1) * h);
        const QString label = QString::fromLatin1(rows[i].label), unit = QString::fromLatin1(rows[i].unit);
        cell(500, label, rows[i].left, unit);
        cell(M, label, rows[i].right, unit);
    }
    s.setCurrentY(y0 + 4 * h);
    // The bottom row has no middle rule, and the empty unit skips the unit's print.
    cell(500, QStringLiteral("Sensitivity"), r.sen, QString());

    // The graph, its outer picture centred on 5500 and its plot 50 twips left of its place on the form.
    const UnconfinedGraphLayout layout;
    // For the outer width of 5415 this gives 2792.5. The layout here supplies just the outer size;
    // the shift goes to the graph routine, which puts the plot at 840 - 50 = 790 in its own
    // layout.
    const double X = (11000 - layout.outer.width()) / 2;
    DrawUnconfinedGraph(s, QRectF(QPointF(X, kGraphTop), layout.outer), d.plot, -50);
}

void DrawUnconfinedReport(Surface &s, const UnconfinedReportData &d, const PageBrand &brand, bool brandAgain,
                          const QDate &date)
{
    UnconfinedPageOptions opt;
    opt.date = date;
    DrawUnconfinedSpecimenPage(s, d, Specimen::Undisturbed, brand, opt, brandAgain);
    if (specimenPresent(d, Specimen::Remolded)) {
        // The page routines draw on the current page and do not open their first one, so the break
        // belongs here, inside the test, or an absent specimen would leave an empty sheet.
        s.newPage();
        DrawUnconfinedSpecimenPage(s, d, Specimen::Remolded, brand, opt, brandAgain);
    }
    s.newPage();
    DrawUnconfinedResultsPage(s, d, brand, opt);
}

bool PrintUnconfinedReport(QWidget *parent, const UnconfinedReportData &d, Database &project,
                           const QString &projectPath, bool brandAgain, PrintTo to)
{
    // The drawing callback holds `d` and `brandAgain` by reference, so it must not be used after
    // this call returns.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Unconfined")),
        [&](Surface &s, const PageBrand &brand) { DrawUnconfinedReport(s, d, brand, brandAgain); }, to);
}

QList<PreviewWindow::PageRoutine> unconfinedPreviewPages(std::function<UnconfinedReportData()> data)
{
    QList<PreviewWindow::PageRoutine> pages;
    // Routines 0 and 1 draw the specimens and 2 the results. Each holds its own copy of `data` and
    // calls it whenever it draws, so page numbers are worked out from the readings of that moment.
    for (int k = 0; k < 3; ++k)
        pages << [data, k](Surface &s, const PageBrand &brand) {
            const UnconfinedReportData d = data();
            const int first = specimenPageCount(sheetRows(d.specimens[0]));
            const int second =
                specimenPresent(d, Specimen::Remolded) ? specimenPageCount(sheetRows(d.specimens[1])) : 0;
            UnconfinedPageOptions opt;
            opt.preview = true;
            if (k == 2) {
                // With 40 undisturbed rows (2 pages) and 10 remolded rows (1 page), the remolded
                // sheet is numbered 3 and the results 4. Without a remolded specimen `second` is 0
                // and the results are 3.
                opt.pageNumber = first + second + 1;
                DrawUnconfinedResultsPage(s, d, brand, opt);
            } else {
                opt.pageNumber = k == 0 ? 1 : first + 1;
                // The cast relies on the enumerators having the same order as d.specimens.
                DrawUnconfinedSpecimenPage(s, d, Specimen(k), brand, opt);
            }
        };
    return pages;
}

PreviewWindow *ShowUnconfinedPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<UnconfinedReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page)
{
    const QList<PreviewWindow::PageRoutine> routines = unconfinedPreviewPages(data);
    // Builds a check that asks `data` again at each call, so a menu page follows the ring constant
    // as it is then, not as it was when the window opened.
    auto present = [data](Specimen sp) { return [data, sp] { return specimenPresent(data(), sp); }; };
    SmallPreviewPages pages;
    pages.firstPage = routines[0];
    pages.menuPages = {{QStringLiteral("mnPage1"), routines[0], present(Specimen::Undisturbed)},
                       {QStringLiteral("mnPage2"), routines[1], present(Specimen::Remolded)}};
    pages.otherPage = routines[2];
    pages.print = std::move(print);
    // Picks the first specimen that is present, undisturbed before remolded; with neither, it
    // returns an empty routine, which must be tested before it is called.
    pages.opening = [data, routines]() -> PreviewWindow::PageRoutine {
        const UnconfinedReportData d = data();
        if (specimenPresent(d, Specimen::Undisturbed))
            return routines[0];
        if (specimenPresent(d, Specimen::Remolded))
            return routines[1];
        return {};
    };
    // The toolbar's 2 matches the two entries in menuPages; the results page is reached as
    // otherPage instead.
    return ShowSmallPreview(window, project, pageMenuPreviewToolbar(2), pages, parent, page);
}

} // namespace gv
