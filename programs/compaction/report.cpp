#include "programs/compaction/report.h"

#include "frame/pages/bandvalue.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"

#include <QFont>
#include <QPainter>

namespace gv {

namespace {

constexpr double kLeft = 500;      // L: left edge of every box
constexpr double kTop = 4400;      // T: the mold box's first row
constexpr double kLabelEnd = 3000; // X: the label column ends here
constexpr double kUnitRight = 2900;
constexpr double kResultsGap = 60;    // the preview's results keep this clear of the graph's frame and the page's
constexpr double kResultsUnit = 1300; // from the results' label to their units

double lineHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}

void at(Surface &s, double x, double y)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
}

// A text centred in the band from x, w wide, by its own width; it stays on the line.
void printCentred(Surface &s, const QString &text, double x, double w)
{
    s.setCurrentX(x + (w - s.textWidth(text)) / 2);
    s.print(text, LineEnd::Keep);
}

// A computed value centred in its cell; one too wide for the cell (a slip's five-digit weight) is scaled down to
// fit it, to 7 point at the smallest.
void printInCell(Surface &s, const QString &text, double x, double w)
{
    if (s.textWidth(text) <= w - 4 * kTwipsPerScreenPixel) {
        printCentred(s, text, x, w);
        return;
    }
    printScaledInBand(s, text, x, w, w - 4 * kTwipsPerScreenPixel, LineEnd::Keep, 0);
}

// A row label from L + 200 and its unit ending at 2900; a label that would reach its unit is scaled to its room.
void rowLabel(Surface &s, const QString &label, const QString &unit, double y)
{
    at(s, kLeft + 200, y);
    const double end = unit.isEmpty() ? kLabelEnd - 100 : kUnitRight - s.textWidth(unit) - 60;
    s.printFitted(label, end - (kLeft + 200), unit.isEmpty() ? LineEnd::End : LineEnd::Keep);
    if (!unit.isEmpty()) {
        s.setCurrentX(kUnitRight - s.textWidth(unit));
        s.print(unit);
    }
}

const char *const kWaterLabels[7][2] = {
    {"Moisture Can No.", ""}, {"Wt. of Can + Wet Soil", "(g)"}, {"Wt. of Can + Dry Soil", "(g)"}, {"Wt. of Can", "(g)"},
    {"Wt. of Water", "(g)"},  {"Wt. of Dry Soil", "(g)"},       {"Water Content", "(%)"}};
const char *const kDensityLabels[7][2] = {
    {"Assumed Water Content", "(%)"}, {"Wt. of Soil + Mold", "(g)"},  {"Wt. + Mold", "(g)"},
    {"Water Content", "(%)"},         {"Wt. of Soil in Mold", "(g)"}, {"Wet Density", "(g/cm^3)"},
    {"Dry Density", "(g/cm^3)"}};

// The mold and hammer box: two rows of three columns, label, " : " and value at fixed offsets from each column.
void drawMoldBox(Surface &s, const CompactionReportData &d, double R, double h)
{
    const double third = (R - kLeft) / 3;
    s.setDrawWidth(2);
    s.line(kLeft, kTop, R, kTop + 2 * h, std::nullopt, LineMode::Box);
    s.line(kLeft + third, kTop, kLeft + third, kTop + 2 * h);
    s.line(kLeft + 2 * third, kTop, kLeft + 2 * third, kTop + 2 * h);
    s.setDrawWidth(1);
    s.line(kLeft, kTop + h, R, kTop + h);
    auto item = [&](int m, double y, const QString &label, const QString &value, const QString &unit, bool ends) {
        const double x = kLeft + m * third;
        at(s, x + 200, y);
        s.printFitted(label, 1540, LineEnd::Keep);
        s.setCurrentX(x + 1800);
        s.print(QStringLiteral(" : "), LineEnd::Keep);
        // A value that would reach its unit (or the column's rule) is printed smaller on the label's baseline.
        const double room = (unit.isEmpty() ? third : 2800.0) - 2200 - kResultsGap;
        const LineEnd valueEnd = !unit.isEmpty() || !ends ? LineEnd::Keep : LineEnd::End;
        s.setCurrentX(x + 2200);
        if (s.textWidth(value.trimmed()) <= room)
            s.print(value, valueEnd);
        else
            printScaledInBand(s, value, x + 2200, room, room, valueEnd, lineHeight(s));
        if (!unit.isEmpty()) {
            s.setCurrentX(x + 2800);
            s.print(unit, ends ? LineEnd::End : LineEnd::Keep);
        }
    };
    item(0, kTop, QStringLiteral("Weight of Hammer"), d.hammer, QString(), false);
    item(1, kTop, QStringLiteral("Blows per Layer"), d.blows, QString(), false);
    item(2, kTop, QStringLiteral("Number of Layer"), d.layers, QString(), true);
    item(0, kTop + h, QStringLiteral("Height of Mold"), d.height, QStringLiteral("cm"), false);
    item(2, kTop + h, QStringLiteral("Diameter of Mold"), d.diameter, QStringLiteral("cm"), true);
}

} // namespace

SoilPageFrame compactionPageFrame(const QString &titleBox, const QString &statusText, const SoilGeneralData &general)
{
    const bool standard = titleBox.contains(QStringLiteral("Standard"));
    const QString english =
        standard ? QStringLiteral("Standard Compaction Test") : QStringLiteral("Modified Compaction Test");
    return SoilPageFrame{{standard ? kStandardCompactionName : kModifiedCompactionName, english, statusText}, general};
}

QImage maxDryDensitySymbol()
{
    // Drawn four times finer than the form's 57 x 25 pixels, so it stays sharp on paper.
    static const QImage symbol = [] {
        QImage image(228, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont rho(QStringLiteral("serif"));
        rho.setPixelSize(72);
        p.setFont(rho);
        p.setPen(Qt::black);
        p.drawText(QRectF(4, 0, 60, 88), Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(0x03C1)));
        QFont sub(QStringLiteral("serif"));
        sub.setPixelSize(36);
        p.setFont(sub);
        p.drawText(QRectF(46, 50, 130, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("d(max)"));
        return image;
    }();
    return symbol;
}

void DrawCompactionPageHeader(Surface &s, const CompactionReportData &d, const PageBrand &brand, bool preview,
                              const QDate &date)
{
    PageFrameOptions o =
        preview ? PageFrameOptions::forPreview(1, s.width()) : PageFrameOptions::forPrintOnSheet(s.page(), s.width());
    o.date = date;
    DrawSoilPageHeader(s, d.frame, brand, o);
}

void DrawCompactionPageBody(Surface &s, const CompactionReportData &d, bool preview)
{
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double W = s.scaleWidth(), R = W - 500, h = lineHeight(s);
    const double X = kLabelEnd, D = R - 3000;
    auto cell = [preview](const TextTable &t, int r, int c) { return preview ? t.cell(r, c) : t.cell(r, c).trimmed(); };

    drawMoldBox(s, d, R, h);

    s.setFontBold(true);
    at(s, kLeft, kTop + 2 * h);
    s.print(QStringLiteral("Water Content Determination"));
    s.setDrawWidth(2);
    s.line(kLeft, kTop + 3 * h, R, kTop + 11 * h, std::nullopt, LineMode::Box);
    s.line(X, kTop + 3 * h, X, kTop + 11 * h);
    for (int i = 2; i <= 12; i += 2)
        s.line(X + i * D / 12, kTop + 3 * h, X + i * D / 12, kTop + 11 * h);
    s.line(kLeft, kTop + 4 * h, R, kTop + 4 * h);
    s.setDrawWidth(1);
    for (int i = 1; i <= 11; i += 2)
        s.line(X + i * D / 12, kTop + 4 * h, X + i * D / 12, kTop + 11 * h);
    for (int i = 1; i <= 7; ++i)
        s.line(kLeft, kTop + (4 + i) * h, R, kTop + (4 + i) * h);

    at(s, kLeft + 200, kTop + 3 * h);
    s.printFitted(QStringLiteral("Sample No."), X - 100 - (kLeft + 200), LineEnd::Keep);
    for (int sample = 1; sample <= 6; ++sample) {
        const QString digit = QString::number(sample);
        s.setCurrentX(X + (sample - 1) * D / 6 + (D / 6 - s.textWidth(digit)) / 2);
        s.print(Str(sample) + QStringLiteral(" "), LineEnd::Keep);
    }
    s.setFontBold(false);
    for (int r = 1; r <= 7; ++r)
        rowLabel(s, QString::fromLatin1(kWaterLabels[r - 1][0]), QString::fromLatin1(kWaterLabels[r - 1][1]),
                 kTop + (3 + r) * h);
    for (int r = 1; r <= 7; ++r) {
        s.setCurrentY(kTop + (3 + r) * h);
        for (int c = 1; c <= kCans; ++c)
            printInCell(s, cell(d.water, r, c), X + (c - 1) * D / 12, D / 12);
    }

    s.setFontBold(true);
    at(s, kLeft, kTop + 11 * h);
    s.print(QStringLiteral("Density Determination"));
    s.setDrawWidth(2);
    s.setFontBold(false);
    s.line(kLeft, kTop + 12 * h, R, kTop + 19 * h, std::nullopt, LineMode::Box);
    s.line(X, kTop + 12 * h, X, kTop + 19 * h);
    for (int i = 1; i <= 6; ++i)
        s.line(X + i * D / 6, kTop + 12 * h, X + i * D / 6, kTop + 19 * h);
    s.setDrawWidth(1);
    for (int i = 1; i <= 7; ++i)
        s.line(kLeft, kTop + (12 + i) * h, R, kTop + (12 + i) * h);
    for (int r = 0; r <= 6; ++r)
        rowLabel(s, QString::fromLatin1(kDensityLabels[r][0]), QString::fromLatin1(kDensityLabels[r][1]),
                 kTop + (12 + r) * h);
    for (int r = 0; r <= 6; ++r) {
        s.setCurrentY(kTop + (12 + r) * h);
        for (int c = 1; c <= kPoints; ++c)
            printInCell(s, cell(d.density, r, c), X + (c - 1) * D / 6, D / 6);
    }

    // The graph as the form shows it, its plot 60 twips further left. The preview centres it unless the results
    // beside it would then run past the frame: then it stands as far left as they need.
    const CompactionGraphLayout layout;
    const QString densityUnit = QStringLiteral("g/cm^3");
    const double results = kResultsGap + kResultsUnit + s.textWidth(densityUnit) + kResultsGap;
    const double x0 = preview ? std::min((W - layout.outer.width()) / 2, R - results - layout.outer.width())
                              : (W - layout.outer.width()) / 2 - 500;
    const double y0 = kTop + 20 * h;
    const QRectF target(QPointF(x0, y0), layout.outer);
    if (d.graph) {
        d.graph(s, target, -60);
    } else {
        DrawCompactionGraph(s, target, CompactionCurve(), -60);
    }
    s.setFontSize(13);
    s.setFontBold(false);
    s.setDrawWidth(2);
    s.setFontTransparent(true);

    // The results beside the graph: fixed on paper, in the preview from just right of the graph's frame.
    const double x1 = x0 + layout.outer.width();
    const double label = preview ? x1 + kResultsGap : 8800, colon = preview ? label + 600 : 9400;
    const double value = preview ? label + 800 : 9600, unit = preview ? label + kResultsUnit : 10100;
    const double symbol = preview ? label - 50 : 8750;
    at(s, label, kTop + 26 * h);
    s.print(QStringLiteral("O.M.C."), LineEnd::Keep);
    s.setCurrentX(colon);
    s.print(QStringLiteral(" : "), LineEnd::Keep);
    // A result wider than the room before its unit (a density typed a hundred times too large) is scaled to it.
    s.setCurrentX(value);
    s.printFitted(d.omc, unit - value, LineEnd::Keep);
    s.setCurrentX(unit);
    s.print(QStringLiteral("%"));
    s.paintPicture(maxDryDensitySymbol(), symbol, s.currentY(), 855, 375);
    s.setCurrentX(colon);
    s.print(QStringLiteral(" : "), LineEnd::Keep);
    s.setCurrentX(value);
    s.printFitted(d.dmax, unit - value, LineEnd::Keep);
    s.setCurrentX(unit);
    s.print(densityUnit);
}

namespace {

// The printed header; the hidden "Print Data" prints the logo and the brand name once more under it.
void drawPrintedHeader(Surface &s, const CompactionReportData &d, const PageBrand &brand, bool printData,
                       const QDate &date)
{
    DrawCompactionPageHeader(s, d, brand, false, date);
    if (printData && brand.isSet()) {
        DrawBrandLogo(s, brand, PageFrameOptions::forPrint(s.page()));
        DrawRepeatedBrandName(s, brand);
    }
}

} // namespace

void DrawCompactionReport(Surface &s, const CompactionReportData &d, const PageBrand &brand, bool printData,
                          const QDate &date)
{
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { drawPrintedHeader(page, d, b, printData, date); },
        [&d](Surface &page) { DrawCompactionPageBody(page, d, false); });
}

void DrawCompactionPreviewPage(Surface &s, const CompactionReportData &d, const PageBrand &brand, const QDate &date)
{
    DrawCompactionPageHeader(s, d, brand, true, date);
    DrawCompactionPageBody(s, d, true);
}

bool PrintCompactionReport(QWidget *parent, const CompactionReportData &d, Database &project,
                           const QString &projectPath, bool printData, PrintTo to)
{
    return PrintOnePageReport(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Compaction")),
        [&d, printData](Surface &s, const PageBrand &brand) {
            drawPrintedHeader(s, d, brand, printData, QDate::currentDate());
        },
        [&d](Surface &s) { DrawCompactionPageBody(s, d, false); }, to);
}

SmallPreviewToolbar compactionPreviewToolbar()
{
    return plainPreviewToolbar(QStringLiteral("Page "));
}

PreviewWindow *ShowCompactionPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<CompactionReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page)
{
    SmallPreviewPages pages;
    pages.firstPage = [data](Surface &s, const PageBrand &brand) { DrawCompactionPreviewPage(s, data(), brand); };
    pages.print = std::move(print);
    return ShowSmallPreview(window, project, compactionPreviewToolbar(), pages, parent, page);
}

} // namespace gv
