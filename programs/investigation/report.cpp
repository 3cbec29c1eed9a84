/*
 * Draws the soil investigation report: pages of the sample table, then of the soil layer table,
 * then the boring log cut into slices, each page starting with the common header. Row capacities
 * are measured on the target surface with the table font, so the page split follows the surface.
 * `DrawInvestigationReport` splits the data into pages and hands each one to the same page
 * routines that the single-page entry points use. The preview reuses them for two pages: the first
 * sample rows and one cut of the log from its top. A report without a log gets no layer pages and
 * a log page with a blank body.
 */
#include "programs/investigation/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace gv {

namespace {

// Both tables start here, and the row capacity is counted from the same height, so the two move
// together.
constexpr double kTableTop = 4400;
constexpr double kPrintedLogLeft = 1200, kPreviewLogLeft = 1300;
// Upper limit of the preview's log cut; a shorter log is cut at its own height.
constexpr double kPreviewLogRows = 9751;
// The title picture (4300 to 4300 + Hh) covers the top 50 twips of a printed slice (from Hh + 4250).
constexpr double kHeadOverlap = 50;
// The preview's footer stands 1400 twips above the bottom, higher than paper's: rows stop above it on both.
constexpr double kFooterOffset = 1400;

// `column` counts from 0 and `span` is the number of columns the text is centred over: {1, 2,
// "Depth"} is centred across columns 1 and 2.
struct Heading {
    int column;
    int span;
    const char *text;
};

// The three heading lines, each left to right.
const QList<QList<Heading>> kHeadings{
    {{0, 1, "Sample"},
     {1, 2, "Depth"},
     {3, 1, "Water"},
     {4, 2, "Varnette Limit"},
     {6, 1, "Wet Unit"},
     {7, 1, "USC"},
     {8, 2, "Shear Strength"},
     {10, 1, "SPT"},
     {11, 1, "Length"}},
    {{1, 1, "From"},
     {2, 1, "To"},
     {3, 1, "Content"},
     {4, 1, "L.L."},
     {5, 1, "P.L."},
     {6, 1, "Weight"},
     {8, 1, "Method"},
     {9, 1, "Su"},
     {11, 1, "Recovery"}},
    {{1, 1, "(m)"},
     {2, 1, "(m)"},
     {3, 1, "(%)"},
     {4, 1, "(%)"},
     {5, 1, "(%)"},
     {6, 1, "(t/m^3)"},
     {9, 1, "(t/m^2)"},
     {11, 1, "(m)"}},
};

// Row capacity is measured with this same font, so a size changed here changes the row height and
// the page split together. The font stays set on return; a caller that only measures has to
// restore it.
void setTableFont(Surface &s)
{
    s.setFontName(QStringLiteral("DilleniaUPC")); // the page frame's font
    s.setFontSize(13);
    s.setFontBold(false);
    s.setFontTransparent(true);
}

// Draws `count` rows starting at sample row `first`. The box is `count` + 3 text lines high
// because the three heading lines share the row height.
void drawTable(Surface &s, const TextTable &samples, int first, int count, bool boldHeadings)
{
    setTableFont(s);
    // Twelve equal columns between margins of 500: a surface 13000 wide gives columns of 1000.
    const double SW = s.scaleWidth(), w = (SW - 1000) / 12, TH = s.textHeight(QStringLiteral("n"));
    const double T = kTableTop, bottom = T + (count + 3) * TH;
    s.setDrawWidth(2);
    s.line(500, T, SW - 500, bottom, std::nullopt, LineMode::Box);
    s.line(500, T + 3 * TH, SW - 500, T + 3 * TH);
    // Edges 2, 5 and 9 split a two-column heading, so they start one line lower and leave its text
    // uncrossed. Edge 12 coincides with the right side of the box.
    for (int n = 1; n <= 12; ++n) {
        const bool inside = n == 2 || n == 5 || n == 9; // inside a two-column heading
        s.line(500 + n * w, inside ? T + TH : T, 500 + n * w, bottom);
    }
    s.setDrawWidth(1);
    // Rules under the two-column headings. These columns, the shortened edges above and the
    // entries of span 2 in the heading list describe the same layout and must change together.
    for (int c : {1, 4, 8})
        s.line(500 + c * w, T + TH, 500 + (c + 2) * w, T + TH);
    // Starts at 1 because the line above row 0 is already drawn under the headings, and the box
    // closes the last row: `count` rows need `count` - 1 separators.
    for (int j = 1; j < count; ++j)
        s.line(500, T + (j + 3) * TH, SW - 500, T + (j + 3) * TH);

    s.setFontBold(boldHeadings);
    for (int line = 0; line < kHeadings.size(); ++line)
        for (const Heading &h : kHeadings[line]) {
            // The print call takes only a left edge and a width, so the line is chosen through the
            // current Y.
            s.setCurrentY(T + line * TH);
            s.printCentredFitted(QString::fromLatin1(h.text), 500 + h.column * w, h.span * w, LineEnd::Keep);
        }
    s.setFontBold(false);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 12; ++c) {
            s.setCurrentY(T + (r + 3) * TH);
            s.printCentredFitted(samples.cell(first + r, c), 500 + c * w, w, LineEnd::Keep);
        }
}

// The soil layers' table: layer number, depths, class and the description, whole, in the widest column.
const QList<QList<Heading>> kLayerHeadings{
    {{0, 1, "Layer"}, {1, 2, "Depth"}, {3, 1, "USC"}, {4, 8, "Description of Soil"}},
    {{0, 1, "No."}, {1, 1, "From (m)"}, {2, 1, "To (m)"}},
};

// `first` and `count` index `rows`, which in turn holds row numbers of `layers`. `rows` is read
// without a bounds check here, so `first` + `count` must not exceed its size.
void drawLayerTable(Surface &s, const TextTable &layers, const QList<int> &rows, int first, int count,
                    bool boldHeadings)
{
    setTableFont(s);
    const double SW = s.scaleWidth(), w = (SW - 1000) / 12, TH = s.textHeight(QStringLiteral("n"));
    const double T = kTableTop, heads = kLayerHeadings.size(), bottom = T + (count + heads) * TH;
    s.setDrawWidth(2);
    s.line(500, T, SW - 500, bottom, std::nullopt, LineMode::Box);
    s.line(500, T + heads * TH, SW - 500, T + heads * TH);
    // No edges after 4: the description takes the remaining eight columns. Edge 2 starts lower
    // because it lies inside the Depth heading.
    for (int n : {1, 2, 3, 4})
        s.line(500 + n * w, n == 2 ? T + TH : T, 500 + n * w, bottom);
    s.setDrawWidth(1);
    s.line(500 + w, T + TH, 500 + 3 * w, T + TH);
    for (int j = 1; j < count; ++j)
        s.line(500, T + (j + heads) * TH, SW - 500, T + (j + heads) * TH);

    s.setFontBold(boldHeadings);
    for (int line = 0; line < kLayerHeadings.size(); ++line)
        for (const Heading &h : kLayerHeadings[line]) {
            s.setCurrentY(T + line * TH);
            s.printCentredFitted(QString::fromLatin1(h.text), 500 + h.column * w, h.span * w, LineEnd::Keep);
        }
    s.setFontBold(false);
    // Leaves 100 free on both sides of the description. On a width of 13000 the column runs from
    // 4500 to 12500, the text starts at 4600 and has 7800 of room.
    const double textLeft = 500 + 4 * w + 100, textRoom = SW - 500 - 100 - textLeft;
    // Layer grid columns: from, to, class, description.
    for (int k = 0; k < count; ++k) {
        // The printed number is the grid row plus one, not the position in the table: with filled
        // rows 0 and 2 the layers are numbered 1 and 3.
        const int r = rows[first + k];
        s.setCurrentY(T + (k + heads) * TH);
        s.printCentredFitted(QString::number(r + 1), 500, w, LineEnd::Keep);
        for (int c = 0; c < 3; ++c) {
            s.setCurrentY(T + (k + heads) * TH);
            s.printCentredFitted(layers.cell(r, c), 500 + (c + 1) * w, w, LineEnd::Keep);
        }
        // The description as typed, on its line; a description wider than its column steps its size down.
        const QString soil = layers.cell(r, 3).trimmed();
        // Kept so that a description reduced to fit does not shrink the rows after it. The
        // reduction stops at size 7, even where the fitted size would be smaller.
        const double size = s.font().size;
        s.setFontSize(std::max(7.0, s.fittedFontSize(soil, textRoom)));
        s.printAt(soil, textLeft, T + (k + heads) * TH, LineEnd::Keep);
        s.setFontSize(size);
    }
}

const QString kJobLabel = QStringLiteral("Job No. ");

void drawHeader(Surface &s, const InvestigationReportData &d, const PageBrand &brand, const PageFrameOptions &opt)
{
    DrawPageHeader(s, d.titles, d.general, brand, opt);
}

// The log placed with its row `firstRow` at `top` on the page, cut to `rows` rows: graphics clipped to the cut,
// texts whole where their top lies inside it (with `textsInside`, only those that end inside it too).
void drawLogCut(Surface &s, const InvestigationReportData &d, const BoringLogLayout *layout, double left, double top,
                double firstRow, double rows, double hidden = 0, bool textsInside = false)
{
    if (!d.log || !layout)
        return; // an undrawn log picture is blank
    const double H = layout->height;
    // The whole log, shifted up so that its row `firstRow` falls on `top`.
    const QRectF whole(left, top - firstRow, kLogWidth, H);
    // The outer picture is the window on the page; the inner one moves the log up behind it. Both
    // have equal size and scale, so the log keeps its own coordinates.
    s.beginPicture(QRectF(left, top, kLogWidth, rows), QSizeF(kLogWidth, rows));
    s.beginPicture(QRectF(0, -firstRow, kLogWidth, H), QSizeF(kLogWidth, H));
    DrawBoringLog(s, *d.log, *layout,
                  LogSlice{.graphics = true, .texts = false, .top = firstRow, .bottom = firstRow + rows});
    s.endPicture();
    s.endPicture();
    // Texts are drawn in a second pass without the window, because one that starts just above the
    // cut would lose its lower part there.
    s.beginPicture(whole, QSizeF(kLogWidth, H));
    // Texts whose top the title picture hides on this page stand on the page before, whose slice shows them whole.
    const double nextHidden = textsInside ? 0 : kHeadOverlap;
    // With slices of height R, the first printed page takes texts with tops from 0 to R + 50 and
    // the second from R + 50 to 2R + 50, so the ranges join without a gap or an overlap.
    DrawBoringLog(s, *d.log, *layout,
                  LogSlice{.graphics = false,
                           .texts = true,
                           .top = firstRow + hidden,
                           .bottom = firstRow + rows + nextHidden,
                           .wholeTexts = textsInside});
    s.endPicture();
}

void drawHead(Surface &s, const InvestigationReportData &d, double left)
{
    s.beginPicture(QRectF(left, 4300, kLogWidth, kLogHeadHeight), QSizeF(kLogWidth, kLogHeadHeight));
    DrawBoringLogHead(s, d.log.has_value());
    s.endPicture();
}

// The log read once for the pages that draw it; none for an undrawn log.
std::optional<BoringLogLayout> layoutOf(const InvestigationReportData &d)
{
    return d.log ? std::optional<BoringLogLayout>(std::in_place, *d.log) : std::nullopt;
}

// Takes the row list ready made so that a run of pages can share one. Without a log only the
// header is drawn.
void drawLayerPage(Surface &s, const InvestigationReportData &d, const QList<int> &layerRows, const PageBrand &brand,
                   const PageFrameOptions &opt, int first, int count, bool boldHeadings)
{
    drawHeader(s, d, brand, opt);
    if (d.log)
        drawLayerTable(s, d.log->layers, layerRows, first, count, boldHeadings);
}

// `k` counts from 1: page `k` starts at log row (`k` - 1) times the slice height.
void drawLogPage(Surface &s, const InvestigationReportData &d, const BoringLogLayout *layout, const PageBrand &brand,
                 const PageFrameOptions &opt, int k)
{
    drawHeader(s, d, brand, opt);
    // The slice comes before the head, which then covers its top 50. On the first page nothing is
    // held back, since no earlier page could show those texts.
    drawLogCut(s, d, layout, kPrintedLogLeft, kLogHeadHeight + 4250, (k - 1) * kLogSliceHeight, kLogSliceHeight,
               k > 1 ? kHeadOverlap : 0);
    drawHead(s, d, kPrintedLogLeft);
}

} // namespace

PageGeneralData investigationPageData(const ProjectHeaderRecord &g)
{
    auto v = [&](const char *column) { return g.value(QString::fromLatin1(column)); };
    return {{{QStringLiteral("Project Name : "), 4000},
             {QStringLiteral("Date of Test : "), 2000},
             {QStringLiteral("Sample No. : "), 0}},
            {{QStringLiteral("Project Name "), v("project_name"), 0, 0},
             {QStringLiteral("Date of Test "), v("project_date"), 0, 1},
             {kJobLabel, v("project_wtable"), 0, 2},
             {QStringLiteral("Location           "), v("project_location"), 1, 0},
             {QStringLiteral("Water Table "), v("project_job"), 1, 1},
             {QStringLiteral("Boring No. "), v("project_boring"), 1, 2},
             {QStringLiteral("Tested by    "), v("project_test"), 2, 0},
             {QStringLiteral("Checked by "), v("project_check"), 2, 1},
             {QStringLiteral("Depth(m) "), v("project_depth"), 2, 2}}};
}

// Rounding first keeps a tiny fraction over a full slice from adding a page. A height of 0 still
// gives one page.
int investigationLogPages(double logHeight)
{
    return std::max(1, int(std::ceil(std::round(logHeight) / kLogSliceHeight)));
}

// Whole text lines between the table top and the footer, less the three heading lines. With a
// height of 16000 and lines of 300, (14600 - 4400) / 300 gives 34 lines, so 31 rows. The minimum
// of 1 keeps the page loops advancing on a very short surface.
int investigationRowsPerPage(Surface &s)
{
    const FontSetting before = s.font();
    setTableFont(s);
    const double TH = s.textHeight(QStringLiteral("n"));
    // Measuring must not change the font the caller draws with.
    s.setFont(before);
    const double footer = s.height() - kFooterOffset;
    return std::max(1, int(std::floor((footer - kTableTop) / TH)) - 3);
}

int investigationLayerRowsPerPage(Surface &s)
{
    // The layer table has one heading line fewer than the sample table.
    return investigationRowsPerPage(s) + 3 - int(kLayerHeadings.size());
}

// Lists the grid rows holding at least one cell that is not just blanks, by their original
// numbers, so gaps survive: filled rows 0 and 2 give {0, 2}. Empty without a log.
QList<int> investigationLayerRows(const InvestigationReportData &d)
{
    QList<int> rows;
    if (!d.log)
        return rows;
    const TextTable &layers = d.log->layers;
    for (int r = 0; r < layers.rows(); ++r)
        for (int c = 0; c < layers.cols(); ++c)
            if (!layers.cell(r, c).trimmed().isEmpty()) {
                rows << r;
                // One filled cell is enough; going on would list the row once for each filled
                // cell.
                break;
            }
    return rows;
}

// `first` counts through the filled rows, not the grid rows. The list is rebuilt on each call.
void DrawInvestigationLayerPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                const PageFrameOptions &opt, int first, int count, bool boldHeadings)
{
    drawLayerPage(s, d, investigationLayerRows(d), brand, opt, first, count, boldHeadings);
}

void DrawInvestigationTablePage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                const PageFrameOptions &opt, int first, int count, bool boldHeadings)
{
    drawHeader(s, d, brand, opt);
    drawTable(s, d.samples, first, count, boldHeadings);
}

// Lays out the log anew on each call; a run of pages is cheaper through `drawLogPage` with one
// shared layout.
void DrawInvestigationLogPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                              const PageFrameOptions &opt, int k)
{
    const std::optional<BoringLogLayout> layout = layoutOf(d);
    drawLogPage(s, d, layout ? &*layout : nullptr, brand, opt, k);
}

void DrawInvestigationPreviewLogPage(Surface &s, const InvestigationReportData &d, const PageBrand &brand,
                                     const PageFrameOptions &opt)
{
    drawHeader(s, d, brand, opt);
    drawHead(s, d, kPreviewLogLeft);
    const std::optional<BoringLogLayout> layout = layoutOf(d);
    // Here the log follows the head, the reverse of the printed page: it starts 80 above the
    // head's lower edge and is drawn over it, so no texts are held back. With no further log page
    // to continue on, only texts that end inside the cut are shown.
    drawLogCut(s, d, layout ? &*layout : nullptr, kPreviewLogLeft, kLogHeadHeight + 4220, 0,
               std::min(kPreviewLogRows, layout ? layout->height : kLogHeadHeight), 0, true);
}

void DrawInvestigationReport(Surface &s, const InvestigationReportData &d, const PageBrand &brand, const QDate &date)
{
    const int perPage = investigationRowsPerPage(s);
    // An empty sample table still counts as one row, so the report has its table page.
    const int rows = std::max(1, d.samples.rows());
    bool first = true;
    // Call exactly once per page, before drawing on it: each call after the first starts a new
    // page. The page number is read after that step, so the options belong to the page about to be
    // drawn.
    auto options = [&] {
        if (!first)
            s.newPage();
        first = false;
        PageFrameOptions o = PageFrameOptions::forPrint(s.page());
        o.date = date;
        return o;
    };
    // With 70 samples and 31 rows per page, the pages start at 0, 31 and 62, and the last holds 8
    // rows.
    for (int from = 0; from < rows; from += perPage)
        DrawInvestigationTablePage(s, d, brand, options(), from, std::min(perPage, rows - from), true);
    // The layer rows and the log are read once for all their pages: a page costs what it shows, however long the
    // report.
    const QList<int> layerRows = investigationLayerRows(d);
    const int layers = int(layerRows.size()), perLayerPage = investigationLayerRowsPerPage(s);
    // Draws no page when no layer row is filled.
    for (int from = 0; from < layers; from += perLayerPage)
        drawLayerPage(s, d, layerRows, brand, options(), from, std::min(perLayerPage, layers - from), true);
    const std::optional<BoringLogLayout> layout = layoutOf(d);
    // Without a log the head's height stands in; as the count is at least one, the report still
    // ends with a log page showing the header and the head.
    const int logPages = investigationLogPages(layout ? layout->height : kLogHeadHeight);
    for (int k = 1; k <= logPages; ++k)
        drawLogPage(s, d, layout ? &*layout : nullptr, brand, options(), k);
}

bool PrintInvestigationReport(QWidget *parent, const InvestigationReportData &d, Database &project,
                              const QString &projectPath, PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Investigation")),
        [&](Surface &s, const PageBrand &brand) { DrawInvestigationReport(s, d, brand); }, to);
}

// `data` is copied into both routines and called each time a page is drawn, so a redraw picks up
// the current values. Whatever it refers to must live as long as the routines.
QList<PreviewWindow::PageRoutine> investigationPreviewPages(std::function<InvestigationReportData()> data)
{
    return {[data](Surface &s, const PageBrand &brand) {
                const InvestigationReportData d = data();
                // Only the rows that fit on one page are shown; the rest appear only in the
                // printed report.
                const int count = std::min(investigationRowsPerPage(s), std::max(1, d.samples.rows()));
                DrawInvestigationTablePage(s, d, brand, PageFrameOptions::forPreview(1, s.width()), 0, count, false);
            },
            [data](Surface &s, const PageBrand &brand) {
                DrawInvestigationPreviewLogPage(s, data(), brand, PageFrameOptions::forPreview(2, s.width()));
            }};
}

PreviewWindow *ShowInvestigationPreview(QPointer<PreviewWindow> &window, Database &project,
                                        std::function<InvestigationReportData()> data, std::function<void()> print,
                                        QWidget *parent, const PageMetrics &page)
{
    return ShowTwoPagePreview(window, project, investigationPreviewPages(std::move(data)), std::move(print), parent,
                              page);
}

} // namespace gv
