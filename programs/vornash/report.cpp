#include "programs/vornash/report.h"

#include "frame/pages/bandvalue.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"
#include "programs/vornash/graphs.h"

namespace gv {

namespace {

constexpr double kLeftEdge = 500;  // Xl: left edge of every frame
constexpr double kSheetTop = 4400; // Y0: top of the data sheet under the page header
constexpr double kContinuationCaption = 3400;
constexpr int kLastFirstSheetRow = kShearFirstReadingRow + kShearFirstSheetRows - 1; // grid row 17
// Twips a scaled-down value keeps clear of either rule of its cell.
constexpr double kValueMargin = 30;

double lineHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}
double rightEdge(const Surface &s)
{
    return s.scaleWidth() - 500;
}

// Left and right label of each sample-data row with their units (no right unit in row 1).
const char *kSampleLabels[kShearSampleRows][4] = {
    {"Square Size", "(cm)", "Container No.", nullptr},
    {"Circular Size", "(cm)", "Weight of Container", "(g)"},
    {"Height", "(cm)", "Weight of Wet Soil + Container", "(g)"},
    {"Weight of Shear Box", "(g)", "Weight of Dry Soil + Container", "(g)"},
    {"Weight of shear Box + Soil", "(g)", "Normal Load", "(kg)"},
    {"Area", "(cm^2)", "Normal Stress", "(kg/cm^2)"},
    {"Volume", "(cm^3)", "Weight of Water", "(g)"},
    {"Weight of Soil", "(g)", "Weight of Dry Soil", "(g)"},
    {"Wet Density", "(t/m^3)", "Water Content", "(%)"},
    {"Dry Denaity", "(t/m^3)", "Average Water Content", "(%)"},
};

// Three title lines of the readings table: column 0, then the four groups of three specimen columns.
const char *kReadingTitles[3][5] = {
    {"Horizontal", "Normal", "Proving Ring", "Shear Force", "Shear Stress"},
    {"Displacement", "Displacement", "Reading", "P", "S = P/A"},
    {"(x 0.01 mm)", "(x 0.01 mm)", "(Div)", "(kg)", "(kg/cm^2)"},
};

// The frame options of the full page-1 header on paper or in the preview.
PageFrameOptions fullFrame(const Surface &s, const ShearPageOptions &opt)
{
    PageFrameOptions o =
        opt.preview ? PageFrameOptions::forPreview(opt.pageNumber, s.width()) : PageFrameOptions::forPrint(s.page());
    o.date = opt.date;
    return o;
}

// The short header of the later pages: printed (current or older layout), on a continuation page, or previewed.
void drawShortHeader(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt,
                     bool continuation)
{
    PageFrameOptions o;
    ShortHeaderBrand name;
    if (opt.preview) {
        o = PageFrameOptions::forPreview(opt.pageNumber, s.width());
        name = ShortHeaderBrand::forPreview();
    } else {
        o = PageFrameOptions::forPrint(s.page());
        o.keepFooterWeight = true;
        if (continuation) {
            o.pageTextRight = 10700;
            o.centreWidth = double(qint64(s.width()));
            o.logoX = 720;
            name = ShortHeaderBrand::forContinuation();
        } else {
            name = ShortHeaderBrand::forPrint(opt.older);
            if (opt.older) {
                o.titleBoxFill = QColor(255, 255, 0);
                o.ruleLines = 2.5;
                o.thaiTitleLines = 0;
            }
        }
    }
    o.date = opt.date;
    DrawShortPageHeader(s, d.frame, brand, o, name);
}

// The hidden "Print Report" prints the logo and the brand name once more under page 1's header.
void drawBrandRepeat(Surface &s, const PageBrand &brand)
{
    if (!brand.isSet())
        return;
    DrawBrandLogo(s, brand, PageFrameOptions::forPrint(s.page()));
    DrawRepeatedBrandName(s, brand);
}

// A text centred in the band x..x+w by its own width.
void printCentred(Surface &s, const QString &text, double x, double w, LineEnd end = LineEnd::Keep)
{
    s.setCurrentX(x + (w - s.textWidth(text)) / 2);
    s.print(text, end);
}

// A value centred in the band x..x+w by its text as held and printed trimmed; one too wide for the band is scaled
// down (never below 7 point) to stand between the band's rules on the line's baseline.
void printCentredValue(Surface &s, const QString &text, double x, double w, LineEnd end = LineEnd::Keep)
{
    const QString shown = text.trimmed();
    const double room = w - 2 * kValueMargin;
    if (s.textWidth(shown) <= room) {
        s.setCurrentX(x + (w - s.textWidth(text)) / 2);
        s.print(shown, end);
        return;
    }
    printScaledInBand(s, text, x, w, room, end, lineHeight(s));
}

// Proving ring line, type of test and the ruled sample-data table; ends bold at the readings caption's place.
void drawSampleBlock(Surface &s, const ShearReportData &d, double fontSize)
{
    s.setFontSize(fontSize);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double xl = kLeftEdge, y0 = kSheetTop, xr = rightEdge(s);
    const double w = ((xr - xl) - 6500) / 4;

    s.line(xl, y0, xr, y0 + lineHeight(s), std::nullopt, LineMode::Box);
    s.setCurrentY(y0);
    s.setCurrentX(xl + 200);
    s.print(QStringLiteral("Proving Ring No.   :   ") + d.ringNumber, LineEnd::Keep);
    printCentred(s, QStringLiteral("Proving Ring Constant (K)   :   ") + d.ringConstant + QStringLiteral("  kg/DIV"),
                 xl, xr - xl);
    // Both texts start where the UU text would.
    const QString uu = QStringLiteral("Type of Test   :   UU Test");
    s.setCurrentX((xr - s.textWidth(uu)) - 200);
    s.print(d.uu ? uu : QStringLiteral("Type of Test   :   CU Test"));

    s.setFontBold(true);
    s.setCurrentY(y0 + 2 * lineHeight(s));
    s.setCurrentX(xl);
    s.print(QStringLiteral("Sample Data"));

    s.setDrawWidth(2);
    const double top = y0 + 3 * lineHeight(s), bottom = y0 + 13 * lineHeight(s);
    s.line(xl, top, xr, bottom, std::nullopt, LineMode::Box);
    const double rules[5] = {xl + 3250, xl + 3250 + w, xl + 6500 + w, xl + 6500 + 2 * w, xl + 6500 + 3 * w};
    for (int i = 0; i < 5; ++i)
        s.line(rules[i], top, rules[i], i < 3 ? bottom : y0 + 12 * lineHeight(s));
    s.setDrawWidth(1);
    for (int i = 1; i <= 10; ++i)
        s.line(xl, y0 + (i + 3) * lineHeight(s), xr, y0 + (i + 3) * lineHeight(s));

    s.setFontBold(false);
    s.setCurrentY(top);
    for (const auto &row : kSampleLabels) {
        s.setCurrentX(xl + 200);
        s.print(QString::fromLatin1(row[0]), LineEnd::Keep);
        const QString leftUnit = QString::fromLatin1(row[1]);
        s.setCurrentX((xl + 3100) - s.textWidth(leftUnit));
        s.print(leftUnit, LineEnd::Keep);
        s.setCurrentX((xl + 3450) + w);
        s.print(QString::fromLatin1(row[2]), row[3] ? LineEnd::Keep : LineEnd::End);
        if (row[3]) {
            const QString rightUnit = QString::fromLatin1(row[3]);
            s.setCurrentX(((xl + 6350) + w) - s.textWidth(rightUnit));
            s.print(rightUnit);
        }
    }

    for (int i = 0; i < kShearSampleRows; ++i) {
        s.setCurrentY(y0 + (i + 3) * lineHeight(s));
        printCentred(s, d.sample.cell(i, kShearSampleColumn), xl + 3250, w);
        if (i == kShearSampleRows - 1) {
            // The average water content stands in the merged cell over the three specimens.
            printCentred(s, d.sample.cell(i, kShearFirstSpecimenColumn), xl + 6500 + w, 3 * w);
            break;
        }
        for (int j = 0; j < kShearSpecimens; ++j)
            printCentred(s, d.sample.cell(i, kShearFirstSpecimenColumn + j), xl + 6500 + (j + 1) * w, w);
    }

    s.setFontBold(true);
    s.setCurrentY(y0 + 14 * lineHeight(s));
    s.setCurrentX(xl);
}

double valueColumn(const Surface &s)
{
    return (rightEdge(s) - kLeftEdge - 1000) / 12;
}

// The head and empty frame of one sheet of the readings table, its caption line at yc; ends regular, pen 1.
void drawTableHead(Surface &s, double yc, int rowSlots, bool firstSheet)
{
    const double xl = kLeftEdge, xr = rightEdge(s), c = valueColumn(s);
    const double th = lineHeight(s);
    const double bottom = yc + (5 + rowSlots) * th;
    s.setDrawWidth(2);
    s.line(xl, yc + th, xr, firstSheet ? yc + 4 * th : bottom, std::nullopt, LineMode::Box);
    s.line(xl, yc + 4 * th, xr, yc + 5 * th, std::nullopt, LineMode::Box);
    for (int g = 0; g <= 3; ++g)
        s.line(xl + 1000 + g * 3 * c, yc + th, xl + 1000 + g * 3 * c, bottom);
    if (firstSheet)
        s.line(xl, yc + 5 * th, xr, bottom, std::nullopt, LineMode::Box);
    s.setDrawWidth(1);
    for (int i = 1; i <= 12; ++i) {
        s.line(xl + 1000 + i * c, yc + 4 * th, xl + 1000 + i * c, bottom);
        // A printed number keeps a blank for its sign: the digit stands one blank right of its centred place.
        const int specimen = (i - 1) % 3 + 1;
        s.setCurrentY(yc + 4 * th);
        s.setCurrentX(xl + 1000 + (i - 1) * c + (c - s.textWidth(QString::number(specimen))) / 2);
        s.print(Str(specimen), LineEnd::Keep);
    }
    if (firstSheet)
        for (int j = 1; j <= rowSlots; ++j)
            s.line(xl, yc + (5 + j) * th, xr, yc + (5 + j) * th);

    s.setCurrentY(yc + th);
    for (const auto &titles : kReadingTitles) {
        s.printCentredFitted(QString::fromLatin1(titles[0]), xl, 1000, LineEnd::Keep);
        for (int g = 1; g <= 4; ++g)
            s.printCentredFitted(QString::fromLatin1(titles[g]), xl + 1000 + (g - 1) * 3 * c, 3 * c,
                                 g == 4 ? LineEnd::End : LineEnd::Keep);
    }
    printCentred(s, QStringLiteral("Sample No."), xl, 1000, LineEnd::End);
    s.setFontBold(false);
}

// One reading: its 13 cells centred by the width of the text as held, printed trimmed, and the rule below.
void drawReadingRow(Surface &s, const TextTable &readings, int r, double y)
{
    const double xl = kLeftEdge, c = valueColumn(s);
    s.line(xl, y + lineHeight(s), rightEdge(s), y + lineHeight(s));
    s.setCurrentY(y);
    for (int i = 0; i < kShearReadingCols; ++i) {
        const double x = i == 0 ? xl : xl + 1000 + (i - 1) * c;
        const double w = i == 0 ? 1000 : c;
        printCentredValue(s, readings.cell(r, i), x, w);
    }
}

// A graph of the form where the page copies it; a graph never plotted shows its cleared frames.
void drawGraph(Surface &s, const ShearGraphDrawing &graph, const QRectF &target)
{
    if (graph)
        graph(s, target);
    else
        DrawEmptyShearGraph(s, target);
}

} // namespace

SoilPageFrame shearPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QStringLiteral("การทดสอบแรงต้านทานแรงเฉือนแบบแรงเฉือนโดยตรง"), QStringLiteral("Direct Shear Test"), statusText,
            general};
}

int shearContinuationPages(int gridRows)
{
    const int rest = (gridRows - 1) - kLastFirstSheetRow;
    return rest <= 0 ? 0 : (rest + kShearContinuationRows - 1) / kShearContinuationRows;
}

std::array<int, 3> shearReportPageNumbers(const ShearReportData &d)
{
    const int c = shearContinuationPages(d.readings.rows());
    return {1, 2 + c, 3 + c};
}

void DrawShearDataSheet(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt)
{
    DrawSoilPageHeader(s, d.frame, brand, fullFrame(s, opt));
    if (opt.older && !opt.preview)
        drawBrandRepeat(s, brand);
    drawSampleBlock(s, d, opt.preview ? 13 : 12.5);

    const double yc = s.currentY();
    s.print(QStringLiteral("Penetration Data"));
    drawTableHead(s, yc, kShearFirstSheetRows, true);
    const int last = d.readings.rows() - 1;
    for (int r = kShearFirstReadingRow; r <= std::min(last, kLastFirstSheetRow); ++r)
        drawReadingRow(s, d.readings, r, kSheetTop + (r + 17) * lineHeight(s));
    if (opt.preview)
        return;
    // Every further row goes on continuation pages of 33, in order; a page starts only for a row that exists.
    for (int first = kLastFirstSheetRow + 1; first <= last; first += kShearContinuationRows)
        DrawShearContinuationPage(s, d, first, std::min(first + kShearContinuationRows - 1, last), brand, opt);
}

void DrawShearContinuationPage(Surface &s, const ShearReportData &d, int firstRow, int lastRow, const PageBrand &brand,
                               const ShearPageOptions &opt)
{
    s.newPage();
    drawShortHeader(s, d, brand, opt, true);
    s.setFontSize(12.5);
    s.setFontBold(true);
    s.setCurrentY(kContinuationCaption);
    s.setCurrentX(kLeftEdge);
    s.print(QStringLiteral("Penetration Data (Continue)"));
    drawTableHead(s, kContinuationCaption, kShearContinuationRows, false);
    for (int j = 0; j <= lastRow - firstRow; ++j)
        drawReadingRow(s, d.readings, firstRow + j, kContinuationCaption + (5 + j) * lineHeight(s));
}

void DrawShearGraphsPage(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt)
{
    drawShortHeader(s, d, brand, opt, false);
    const QSizeF size = ShearGraphLayout().outer;
    const double x = 500 + (11000 - size.width()) / 2;
    drawGraph(s, d.graphs[int(ShearReportGraph::ShearStress)], QRectF(QPointF(x, 3500), size));
    drawGraph(s, d.graphs[int(ShearReportGraph::Displacement)], QRectF(QPointF(x, 4500 + size.height()), size));
}

std::array<float, kShearSpecimens> resultsMaxima(const TextTable &readings)
{
    std::array<float, kShearSpecimens> maxima{};
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const float v = toSingle(Val(readings.cell(r, kColStress1 + j)));
            if (v >= maxima[j])
                maxima[j] = v;
        }
    return maxima;
}

void DrawShearResultsPage(Surface &s, const ShearReportData &d, const PageBrand &brand, const ShearPageOptions &opt)
{
    drawShortHeader(s, d, brand, opt, false);
    // Paper sets the table's weight itself; the preview keeps the weight its header left.
    if (opt.preview)
        s.setFontSize(13);
    else
        s.setFontBold(true);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double L = kLeftEdge, T = 3200, R = rightEdge(s);
    s.setCurrentX(L);
    s.setCurrentY(T);
    // Its line above the table is one 13-point line high, whatever size the header left.
    const double captionSize = s.font().size;
    s.setFontSize(13);
    const double H = lineHeight(s), W = (R - L) / 4;
    s.setFontSize(captionSize);
    s.printFitted(QStringLiteral("Result Data"), R - L, LineEnd::End, H);

    s.setFontSize(13);
    s.setDrawWidth(2);
    s.line(L, T + H, R, T + 5 * H, std::nullopt, LineMode::Box);
    s.line(L, T + 2 * H, R, T + 2 * H);
    for (int i = 1; i <= 4; ++i) {
        s.setDrawWidth(2);
        s.line(L + i * W, T + H, L + i * W, T + 5 * H);
        s.setDrawWidth(1);
        s.line(L, T + i * H, R, T + i * H);
    }
    const std::array<float, kShearSpecimens> maxima = resultsMaxima(d.readings);

    s.setCurrentY(T + H);
    // The first heading is centred by the width of "Test No." but reads "Text No.".
    s.setCurrentX(L + (W - s.textWidth(QStringLiteral("Test No."))) / 2);
    s.print(QStringLiteral("Text No."), LineEnd::Keep);
    s.printCentredFitted(QStringLiteral("Water Content (%)"), L + W, W, LineEnd::Keep);
    s.printCentredFitted(QStringLiteral("Normal Stress (kg/cm^2)"), L + 2 * W, W, LineEnd::Keep);
    s.printCentredFitted(QStringLiteral("Maximum Shear Stress (kg/cm^2)"), L + 3 * W, W);
    if (!opt.preview)
        s.setFontBold(false);
    s.setCurrentY(T + 2 * H);
    for (int j = 0; j < kShearSpecimens; ++j) {
        printCentred(s, QString::number(j + 1), L, W);
        printCentred(s, d.sample.cell(kRowWaterContent, kShearFirstSpecimenColumn + j), L + W, W);
        printCentred(s, d.sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + j), L + 2 * W, W);
        // Printed as a number: a blank for the sign, centred by the digits alone.
        const QString digits = singleText(maxima[j]);
        s.setCurrentX(L + 3 * W + (W - s.textWidth(digits)) / 2);
        s.print(QStringLiteral(" ") + digits);
    }

    const QSizeF size = ShearGraphLayout().outer;
    drawGraph(s, d.graphs[int(ShearReportGraph::Envelope)],
              QRectF(QPointF(L + (11000 - size.width()) / 2, 5500), size));

    s.setDrawWidth(2);
    const double half = (R - L) / 2;
    s.line(L, T + 23 * H, R, T + 24 * H, std::nullopt, LineMode::Box);
    s.line(L + half, T + 23 * H, L + half, T + 24 * H);
    s.setCurrentY(T + 23 * H);
    printCentred(s, QStringLiteral("Conhesion  ") + d.cohesion, L, half);
    printCentred(s, QStringLiteral("Internal Friction Angle  ") + d.phi, L + half, half);
}

void DrawShearReport(Surface &s, const ShearReportData &d, const PageBrand &brand, bool older, const QDate &date)
{
    ShearPageOptions opt;
    opt.older = older;
    opt.date = date;
    DrawShearDataSheet(s, d, brand, opt);
    s.newPage();
    DrawShearGraphsPage(s, d, brand, opt);
    s.newPage();
    DrawShearResultsPage(s, d, brand, opt);
}

bool PrintShearReport(QWidget *parent, const ShearReportData &d, Database &project, const QString &projectPath,
                      bool older, PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Vornash")),
        [&d, older](Surface &s, const PageBrand &brand) { DrawShearReport(s, d, brand, older); }, to);
}

SmallPreviewToolbar shearPreviewToolbar()
{
    // The drop-down entries have no keys of their own: they are told apart by their place, "1" and "2".
    return menuPreviewToolbar(QStringLiteral("Page"), {{QStringLiteral("Graph 1"), QStringLiteral("1")},
                                                       {QStringLiteral("Graph 2"), QStringLiteral("2")}});
}

QList<PreviewWindow::PageRoutine> shearPreviewPages(std::function<ShearReportData()> data)
{
    // Preview page k (1 data sheet, 2 graphs, 3 results), numbered as on paper.
    QList<PreviewWindow::PageRoutine> pages;
    for (int k = 1; k <= 3; ++k)
        pages << [data, k](Surface &s, const PageBrand &brand) {
            const ShearReportData d = data();
            ShearPageOptions opt;
            opt.preview = true;
            opt.pageNumber = shearReportPageNumbers(d)[k - 1];
            if (k == 1)
                DrawShearDataSheet(s, d, brand, opt);
            else if (k == 2)
                DrawShearGraphsPage(s, d, brand, opt);
            else
                DrawShearResultsPage(s, d, brand, opt);
        };
    return pages;
}

PreviewWindow *ShowShearPreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<ShearReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page)
{
    const QList<PreviewWindow::PageRoutine> routines = shearPreviewPages(std::move(data));
    SmallPreviewPages pages;
    pages.firstPage = routines[0];
    pages.menuPages = {{QStringLiteral("1"), routines[1]}, {QStringLiteral("2"), routines[2]}};
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, shearPreviewToolbar(), pages, parent, page);
}

} // namespace gv
