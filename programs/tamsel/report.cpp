#include "programs/tamsel/report.h"

#include "frame/pages/shortheaderoptions.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"

namespace gv {

namespace {

constexpr double kLeft = 500;
constexpr double kTop = 3200;      // top of the bodies of pages 2 and 3
constexpr double kPage1Top = 4400; // top of page 1's body
constexpr double kGraphGap = 500;  // between the penetration table and the graphs
constexpr double kFooterGap = 100; // kept clear above the footer line
constexpr double kSmallestValueSize = 7; // points: a value too long for its place prints no smaller

double lineHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}

void at(Surface &s, double x, double y)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
}

// A text centred in [a, b] by its own width on the current line; one wider than the cell is scaled to it.
void centred(Surface &s, const QString &text, double a, double b, LineEnd end = LineEnd::Keep)
{
    s.printCentredFitted(text, a, b - a, end);
}

// A text from x, scaled down when it would run past `end`.
void upTo(Surface &s, const QString &text, double x, double end, LineEnd line = LineEnd::Keep)
{
    s.setCurrentX(x);
    s.printFitted(text, std::max(end - x, 1.0), line);
}

// A row label from x, with its unit ending at unitEnd; the label keeps 60 twips clear of the unit.
void labelWithUnit(Surface &s, const QString &label, const QString &unit, double x, double unitEnd, double cellEnd)
{
    const double unitX = unitEnd - s.textWidth(unit);
    upTo(s, label, x, unit.isEmpty() ? cellEnd - 100 : unitX - 60);
    if (!unit.isEmpty()) {
        s.setCurrentX(unitX);
        s.print(unit, LineEnd::Keep);
    }
}

// The condition as the page names it; a project without a type of test says so rather than leave it blank.
QString conditionText(int type, const char *soaked, const char *unsoaked, const char *none)
{
    return QString::fromLatin1(type == 1 ? soaked : type == 2 ? unsoaked : none);
}

// The printed and the previewed short header of pages 2 and 3 (and page 3's continuation pages on paper).
void shortHeader(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt)
{
    auto [frame, name] = resultsShortHeaderOptions(s, opt.preview, opt.pageNumber);
    frame.date = opt.date;
    DrawShortPageHeader(s, d.frame, brand, frame, name);
}

double footerLine(const Surface &s, bool preview)
{
    return double(qint64(s.height())) - (preview ? 1400 : 1000);
}

// The penetration table of readings [from, to) with its four heading rows from kTop; returns its bottom. The
// heading rows keep the weight the page header left; the readings are regular.
double penetrationTable(Surface &s, const TamselReportData &d, int from, int to)
{
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double h = lineHeight(s);
    const double S = s.scaleWidth();
    const double D = (S - 1000) / 10;
    const int rows = to - from;
    const double B = kTop + (rows + 4) * h;
    auto col = [&](int j) { return kLeft + j * D; };
    s.line(kLeft, kTop, S - 500, B, std::nullopt, LineMode::Box);
    s.line(kLeft, kTop + 4 * h, S - 500, kTop + 4 * h);
    for (int j : {1, 4, 7})
        s.line(col(j), kTop, col(j), B);
    s.setDrawWidth(1);
    for (int j = 1; j <= 9; ++j)
        s.line(col(j), kTop + h, col(j), B);
    s.line(kLeft, kTop + h, S - 500, kTop + h);
    for (int r = 1; r <= rows - 1; ++r)
        s.line(kLeft, kTop + (4 + r) * h, S - 500, kTop + (4 + r) * h);

    s.setCurrentY(kTop);
    centred(s, QStringLiteral("Mold No."), col(0), col(1));
    for (int m = 0; m < 3; ++m)
        centred(s, d.penetrateMolds[m], col(1 + 3 * m), col(4 + 3 * m));
    const char *const heads[3][4] = {{"Penetration", "Load Dial", "Load", "Stress"},
                                     {"", "Reading", "P", "P/A"},
                                     {"(in)", "(div)", "(lb)", "(lb/in^2)"}};
    for (int line = 0; line < 3; ++line) {
        s.setCurrentY(kTop + (line + 1) * h);
        centred(s, QString::fromLatin1(heads[line][0]), col(0), col(1));
        for (int j : {1, 4, 7})
            for (int k = 0; k < 3; ++k)
                centred(s, QString::fromLatin1(heads[line][k + 1]), col(j + k), col(j + k + 1));
    }
    s.setFontBold(false);
    const TextTable &pen = d.grids.penetrate;
    for (int r = from; r < to; ++r) {
        s.setCurrentY(kTop + (4 + r - from) * h);
        for (int c = 0; c < kTamselPenetrateCols; ++c)
            centred(s, pen.cell(r, c), col(c), col(c + 1));
    }
    return B;
}

// The two graphs side by side from yg and the legend of the density graph's markers: on paper 300 below the
// graph at pen 5, in the preview on its edge with the captions clear of its frame.
double graphsAndLegend(Surface &s, const TamselReportData &d, double yg, bool preview)
{
    const TamselGraphLayout layout;
    const double W1 = layout.outer.width();
    DrawStressPenetrationGraph(s, QRectF(QPointF(1100, yg), layout.outer), d.plot);
    DrawDensityRatioGraph(s, QRectF(QPointF(W1 + 1250, yg), layout.outer), d.plot);
    s.setFontSize(13);
    s.setFontBold(false);
    s.setFontTransparent(true);
    const double G = W1 + layout.plot.left(); // the density plot's left as the form places it, less 1250
    const double bottom = yg + layout.outer.height();
    const double centreY = preview ? bottom : bottom + 300;
    const double textY = preview ? bottom - 60 : bottom + 120;
    s.setDrawWidth(preview ? 1 : 5);
    s.setFillStyle(FillStyle::Transparent);
    s.circle(G + 1450, centreY, 40);
    at(s, G + 1600, textY);
    s.print(QStringLiteral("at 0.1 in"));
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(s.foreColor());
    s.circle(G + 2900, centreY, 40);
    s.setFillStyle(FillStyle::Transparent);
    at(s, G + 3050, textY);
    s.print(QStringLiteral("at 0.2 in"));
    s.setDrawWidth(1);
    return std::max(textY + lineHeight(s), centreY + 40);
}

// How far below the table's bottom the graphs and the legend reach.
double graphsReach(const Surface &s, bool preview)
{
    const double graph = TamselGraphLayout().outer.height();
    const double h = s.textHeight(QStringLiteral("n"));
    return kGraphGap + graph + (preview ? std::max(-60 + h, 40.0) : std::max(120 + h, 340.0));
}

} // namespace

SoilPageFrame tamselPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {kTamselThaiTitle, kTamselTitle, statusText, general};
}

void DrawTamselPage1Body(Surface &s, const TamselReportData &d)
{
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setFontBold(false);
    const double L = kLeft, R = s.scaleWidth() - 500, W = R - L, C = L + W / 2, T = W / 3, N = W / 9;
    const double Y0 = kPage1Top;
    const double h = lineHeight(s);
    auto band = [&](int b) { return Y0 + b * h; };

    // Test data block: two halves by two bands.
    s.line(L, Y0, R, band(2), std::nullopt, LineMode::Box);
    s.line(C, Y0, C, band(2));
    s.setDrawWidth(1);
    s.line(L, band(1), R, band(1));
    auto item = [&](double a, int b, const char *label, const QString &value, const char *unit, double end) {
        s.setCurrentY(band(b));
        upTo(s, QString::fromLatin1(label), a + 400, a + 2400 - 60);
        s.setCurrentX(a + 2400);
        s.print(QStringLiteral(" : "), LineEnd::Keep);
        const QString u = QString::fromLatin1(unit);
        upTo(s, value, a + 2800, u.isEmpty() ? end - 100 : a + 3400 - 60);
        if (!u.isEmpty())
            upTo(s, u, a + 3400, end - 100);
    };
    item(L, 0, "Type of Test", conditionText(d.type, "Soaked Condition", "Unsoaked Condition", "Not chosen"), "", C);
    item(C, 0, "Proving Ring Constant (K)", d.k, "lb/div", R);
    item(L, 1, "Height of Sample", d.h0.trimmed(), "cm", C);
    item(C, 1, "Surcharge Weight", d.weight, "kg", R);

    // The water content and compaction tables: a heading band, one band per row, the molds in ninths.
    struct Row {
        const char *label, *unit;
    };
    auto moldTable = [&](int headingBand, const char *heading, const TextTable &grid, const QList<Row> &rows,
                         bool averageRow) {
        const int top = headingBand + 1;
        const int bands = int(rows.size()) + 1;
        s.setFontBold(true);
        at(s, L, band(headingBand));
        s.print(QString::fromLatin1(heading));
        s.setFontBold(false);
        s.setDrawWidth(2);
        s.line(L, band(top), R, band(top + bands), std::nullopt, LineMode::Box);
        s.line(L, band(top + 1), R, band(top + 1));
        for (int i = 1; i <= 2; ++i)
            s.line(L + i * T, band(top), L + i * T, band(top + bands));
        s.setDrawWidth(1);
        for (int i = 1; i < bands; ++i)
            s.line(L, band(top + i), R, band(top + i));
        const int moldBands = averageRow ? bands - 1 : bands;
        for (int i = 1; i <= 6; ++i)
            s.line(L + T + i * N, band(top + 1), L + T + i * N, band(top + moldBands));
        s.setFontBold(true);
        s.setCurrentY(band(top));
        centred(s, QStringLiteral("Condition"), L, L + T);
        centred(s, QStringLiteral("Before Soaking"), L + T, L + 2 * T);
        centred(s, QStringLiteral("After Soaking"), L + 2 * T, R);
        s.setFontBold(false);
        for (int i = 1; i <= int(rows.size()); ++i) {
            s.setCurrentY(band(top + i));
            labelWithUnit(s, QString::fromLatin1(rows[i - 1].label), QString::fromLatin1(rows[i - 1].unit), L + 200,
                          L + 3300, L + T);
            if (averageRow && i == int(rows.size())) {
                centred(s, grid.cell(i, 1), L + T, L + 2 * T);
                centred(s, grid.cell(i, 4), L + 2 * T, R);
                continue;
            }
            for (int j = 1; j <= 6; ++j)
                centred(s, grid.cell(i, j), L + T + (j - 1) * N, L + T + j * N);
        }
    };
    moldTable(3, "Water Content Data", d.grids.water,
              {{"Container No.", ""},
               {"Weight of Wet Soil + Container", "(g)"},
               {"Weight of Dry Soil + Container", "(g)"},
               {"Weight of Container", "(g)"},
               {"Water Content", "(%)"},
               {"Average Water Content", "(%)"}},
              true);
    moldTable(12, "Compaction Data", d.grids.compaction,
              {{"Mold No.", ""},
               {"Number of Blows per Layer", ""},
               {"Volume of Mold", "(cm^3)"},
               {"Weight of TAMSEL Mold + Compaction Soil", "(g)"},
               {"Weight of TAMSEL Mold", "(g)"},
               {"Wet Density", "(g/cm^3)"},
               {"Dry Density", "(g/cm^3)"}},
              false);

    // Swell table: three heading bands and five readings in nine columns.
    s.setFontBold(true);
    at(s, L, band(22));
    s.print(QStringLiteral("Swell Data"));
    s.setFontBold(false);
    auto x = [&](int m) { return L + m * N; };
    s.setDrawWidth(2);
    s.line(L, band(23), R, band(31), std::nullopt, LineMode::Box);
    s.line(L, band(26), R, band(26));
    for (int m : {3, 5, 7})
        s.line(x(m), band(23), x(m), band(31));
    s.setDrawWidth(1);
    s.line(L, band(24), R, band(24));
    s.line(x(3), band(25), R, band(25));
    s.line(x(1), band(24), x(1), band(31));
    s.line(x(2), band(24), x(2), band(31));
    for (int i = 1; i <= 6; ++i)
        s.line(x(3 + i), band(25), x(3 + i), band(31));
    for (int i = 1; i <= 4; ++i)
        s.line(L, band(26 + i), R, band(26 + i));
    s.setFontBold(true);
    s.setCurrentY(band(23));
    centred(s, QStringLiteral("Mold No."), L, x(3));
    for (int m = 0; m < 3; ++m)
        centred(s, d.swellMolds[m], x(3 + 2 * m), x(5 + 2 * m));
    s.setCurrentY(band(24));
    centred(s, QStringLiteral("Date"), x(0), x(1));
    centred(s, QStringLiteral("Time"), x(1), x(2));
    centred(s, QStringLiteral("Elapsed"), x(2), x(3));
    for (int m = 3; m <= 7; m += 2)
        centred(s, QStringLiteral("Swell"), x(m), x(m + 2));
    s.setCurrentY(band(25));
    centred(s, QStringLiteral("Time (hr)"), x(2), x(3));
    for (int m = 3; m <= 7; m += 2) {
        centred(s, QStringLiteral("(mm)"), x(m), x(m + 1));
        centred(s, QStringLiteral("(%)"), x(m + 1), x(m + 2));
    }
    s.setFontBold(false);
    for (int i = 1; i <= 5; ++i) {
        s.setCurrentY(band(25 + i));
        for (int j = 0; j <= 8; ++j)
            centred(s, d.grids.swell.cell(i + 2, j), x(j), x(j + 1));
    }
    s.setDrawWidth(1);
}

void DrawTamselPage1(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt,
                     bool brandAgain)
{
    PageFrameOptions frame =
        opt.preview ? PageFrameOptions::forPreview(1, double(qint64(s.width()))) : PageFrameOptions::forPrint(s.page());
    frame.date = opt.date;
    DrawSoilPageHeader(s, d.frame, brand, frame);
    if (brandAgain && !opt.preview)
        DrawRepeatedBrandName(s, brand);
    DrawTamselPage1Body(s, d);
}

void DrawTamselPage2(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt)
{
    shortHeader(s, d, brand, opt);
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double S = s.scaleWidth(), h = lineHeight(s), y0 = kTop;
    const double T = (S - 1000) / 3, C = (S - 4500) / 3;

    // The condition: bold on paper; the preview keeps the weight its header left.
    if (!opt.preview)
        s.setFontBold(true);
    at(s, kLeft, y0);
    s.print(
        conditionText(d.type, "Soaked Test Result", "Unsoaked Test Result", "Test Result (no type of test chosen)"));
    s.setFontBold(false);

    // Result block: the method across, three cells, then the density and the design sentence.
    s.line(kLeft, y0 + h, S - 500, y0 + 4 * h, std::nullopt, LineMode::Box);
    s.setDrawWidth(1);
    s.line(kLeft, y0 + 2 * h, S - 500, y0 + 2 * h);
    s.line(kLeft, y0 + 3 * h, S - 500, y0 + 3 * h);
    s.line(kLeft + T, y0 + 2 * h, kLeft + T, y0 + 4 * h);
    s.line(kLeft + 2 * T, y0 + 2 * h, kLeft + 2 * T, y0 + 3 * h);
    auto cell = [&](double a, double cellEnd, int row, const char *label, const QString &value, const char *unit) {
        s.setCurrentY(y0 + row * h);
        upTo(s, QString::fromLatin1(label), a + 200, a + 2000 - 60);
        s.setCurrentX(a + 2000);
        s.print(QStringLiteral(" : "), LineEnd::Keep);
        const QString u = QString::fromLatin1(unit);
        const double room = (u.isEmpty() ? cellEnd - 100 : a + 2900 - 60) - (a + 2500);
        if (s.fittedFontSize(value, room) >= kSmallestValueSize) {
            upTo(s, value, a + 2500, a + 2500 + room);
            if (!u.isEmpty())
                upTo(s, u, a + 2900, cellEnd - 100);
            return;
        }
        // Too long for its place even at 7 point: at 7 point on the label's baseline, into the unit's room, the
        // unit after it.
        const FontSetting font = s.font();
        const double y = s.currentY(), ascent = s.textAscent();
        const double unitRoom = u.isEmpty() ? 0 : s.textWidth(u) + 60;
        s.setFontSize(std::max(kSmallestValueSize, s.fittedFontSize(value, cellEnd - 100 - unitRoom - (a + 2500))));
        s.setCurrentY(y + ascent - s.textAscent());
        s.setCurrentX(a + 2500);
        s.print(value, LineEnd::Keep);
        const double end = s.currentX();
        s.setFont(font);
        s.setCurrentY(y);
        if (!u.isEmpty())
            upTo(s, u, end + 60, cellEnd - 100);
    };
    cell(kLeft, S - 500, 1, "Compaction Method", d.method, "");
    cell(kLeft, kLeft + T, 2, "Hammer Weight", d.hammer, "lb");
    cell(kLeft + T, kLeft + 2 * T, 2, "Height of Drop", d.height, "in");
    cell(kLeft + 2 * T, S - 500, 2, "Number of Layer", d.layer, "");
    cell(kLeft, kLeft + T, 3, "Maximum Density", d.maxDensity, "t/m^3");
    // The design sentence at the page's size, each text from its place or, when the text before reaches past it,
    // right after that one; only the method's text and the value shrink, to the colon and the frame.
    const double a = kLeft + T;
    s.setCurrentY(y0 + 3 * h);
    s.setCurrentX(a + 200);
    s.print(QStringLiteral("TAMSEL Value at"), LineEnd::Keep);
    s.setCurrentX(std::max(a + 1100, s.currentX() + s.textWidth(QStringLiteral(" "))));
    s.print(d.percent, LineEnd::Keep);
    upTo(s, QStringLiteral("% of ") + d.method + QStringLiteral(" is"), std::max(a + 1500, s.currentX()),
         a + T + 2000 - 60);
    s.setCurrentX(a + T + 2000);
    s.print(QStringLiteral(" : "), LineEnd::Keep);
    const QString percentSign = QStringLiteral("%");
    upTo(s, d.design, a + T + 2500, S - 500 - 60 - s.textWidth(percentSign));
    s.setCurrentX(std::max(a + T + 2900, s.currentX()));
    s.print(percentSign);

    // Summary table: eight rows, the label column to 4000 and one column per mold; its labels bold in the
    // preview, regular on paper.
    if (opt.preview)
        s.setFontBold(true);
    s.setDrawWidth(2);
    s.line(kLeft, y0 + 6 * h, S - 500, y0 + 14 * h, std::nullopt, LineMode::Box);
    for (int i = 0; i <= 2; ++i)
        s.line(4000 + i * C, y0 + 6 * h, 4000 + i * C, y0 + 14 * h);
    s.line(kLeft, y0 + 7 * h, S - 500, y0 + 7 * h);
    s.setDrawWidth(1);
    for (int r = 2; r <= 7; ++r)
        s.line(kLeft, y0 + (6 + r) * h, S - 500, y0 + (6 + r) * h);
    const char *const labels[kTamselSummaryRows][2] = {{"Mold No.", ""},
                                                       {"Number of Blows per Layer", ""},
                                                       {"TAMSEL at 0.1 in Penetration", ""},
                                                       {"TAMSEL at 0.2 in Penetration", ""},
                                                       {"Dry Density", "(t/m^3)"},
                                                       {"Water Content", "(%)"},
                                                       {"Percent Swell", "(%)"},
                                                       {"Percent Absorbed", "(%)"}};
    for (int r = 0; r < kTamselSummaryRows; ++r) {
        s.setCurrentY(y0 + (6 + r) * h);
        labelWithUnit(s, QString::fromLatin1(labels[r][0]), QString::fromLatin1(labels[r][1]), 700, 3800, 4000);
    }
    s.setFontBold(false);
    for (int r = 0; r < kTamselSummaryRows; ++r) {
        s.setCurrentY(y0 + (6 + r) * h);
        for (int c = 1; c <= 3; ++c)
            centred(s, d.summary.cell(r, c), 4000 + (c - 1) * C, 4000 + c * C);
    }
}

int tamselPage3Readings(Surface &s, const TamselReportData &d, bool preview)
{
    s.setFontSize(13);
    const double h = lineHeight(s);
    const double room = footerLine(s, preview) - kFooterGap - kTop - 4 * h - graphsReach(s, preview);
    const int fit = std::max(1, int(room / h));
    return std::min(fit, d.grids.penetrate.rows());
}

void DrawTamselPage3(Surface &s, const TamselReportData &d, const PageBrand &brand, const TamselPageOptions &opt)
{
    shortHeader(s, d, brand, opt);
    const int total = d.grids.penetrate.rows();
    const int first = tamselPage3Readings(s, d, opt.preview);
    const double B = penetrationTable(s, d, 0, first);
    graphsAndLegend(s, d, B + kGraphGap, opt.preview);
    if (opt.preview)
        return;
    // The readings left over follow on pages of their own, as many as each holds above its footer.
    for (int from = first; from < total;) {
        s.newPage();
        shortHeader(s, d, brand, opt);
        s.setFontSize(13);
        const double h = lineHeight(s);
        const int fit = std::max(1, int((footerLine(s, false) - kFooterGap - kTop) / h) - 4);
        const int to = std::min(total, from + fit);
        penetrationTable(s, d, from, to);
        from = to;
    }
}

void DrawTamselReport(Surface &s, const TamselReportData &d, const PageBrand &brand, bool brandAgain, const QDate &date)
{
    TamselPageOptions opt;
    opt.date = date;
    DrawTamselPage1(s, d, brand, opt, brandAgain);
    s.newPage();
    DrawTamselPage2(s, d, brand, opt);
    s.newPage();
    DrawTamselPage3(s, d, brand, opt);
}

bool PrintTamselReport(QWidget *parent, const TamselReportData &d, Database &project, const QString &projectPath,
                       bool brandAgain, PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Tamsel")),
        [&](Surface &s, const PageBrand &brand) { DrawTamselReport(s, d, brand, brandAgain); }, to);
}

QList<PreviewWindow::PageRoutine> tamselPreviewPages(std::function<TamselReportData()> data)
{
    QList<PreviewWindow::PageRoutine> pages;
    for (int k = 1; k <= 3; ++k)
        pages << [data, k](Surface &s, const PageBrand &brand) {
            TamselPageOptions opt;
            opt.preview = true;
            opt.pageNumber = k;
            const TamselReportData d = data();
            if (k == 1)
                DrawTamselPage1(s, d, brand, opt);
            else if (k == 2)
                DrawTamselPage2(s, d, brand, opt);
            else
                DrawTamselPage3(s, d, brand, opt);
        };
    return pages;
}

PreviewWindow *ShowTamselPreview(QPointer<PreviewWindow> &window, Database &project,
                                 std::function<TamselReportData()> data, std::function<void()> print, QWidget *parent,
                                 const PageMetrics &page)
{
    const QList<PreviewWindow::PageRoutine> routines = tamselPreviewPages(std::move(data));
    SmallPreviewPages pages;
    pages.firstPage = routines[0];
    pages.menuPages = {{QStringLiteral("mnPage1"), routines[0]}, {QStringLiteral("mnPage2"), routines[1]}};
    pages.otherPage = routines[2];
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, pageMenuPreviewToolbar(2), pages, parent, page);
}

} // namespace gv
