#include "programs/hollisand/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

namespace gv {

namespace {

constexpr double kLeft = 500;        // L: left edge of both tables
constexpr double kBodyTop = 4400;    // T: the line of the first heading
constexpr double kCaptionCol = 3500; // x0 - L: width of the caption column
constexpr double kCaptionX = 200;    // captions this far right of L
constexpr double kUnitEnd = 3400;    // units end this far right of L

struct PageRow {
    const char *caption;
    const char *unit; // nullptr: none
};

const PageRow kWaterRows[] = {
    {"Moisture Can No.", nullptr}, {"Mass of Can + Wet Soil", "(g)"}, {"Mass of Can + Dry Soil", "(g)"},
    {"Mass of Can", "(g)"},        {"Mass of Water", "(g)"},          {"Mass of Dry Soil", "(g)"},
    {"Water Content", "(%)"},      {"Average Water Content", "(%)"},
};
const PageRow kUnitRows[] = {
    {"Diameter of Sample Ring", "(cm)"},
    {"Height of Sample Ring", "(cm)"},
    {"Mass of Sample Ring", "(g)"},
    {"Mass of Sample Ring + Soil", "(g)"},
    {"Mass of Soil", "(g)"},
    {"Volume of Sample Ring", "(cm^3)"},
    {"Density of Soil", "(g/cm^3)"},
    {"Unit Weight of Soil", "(kN/m^3)"},
    {"Average Unit Weight of Soil", "(kN/m^3)"},
};

// One table of the page: heading, its rows (the last one is the average row) and where two texts are centred.
struct PageTable {
    const char *heading;
    const PageRow *rows;
    int n; // grid rows shown; rows[n] is the average row
    double sampleNoCentre;
    double averageCentre;
};

// h: the height of a row in the font in force.
double rowHeight(const Surface &s)
{
    return s.textHeight(QStringLiteral("n"));
}

QStringList lastRow(const TextTable &grid, int row)
{
    QStringList cells;
    for (int j = 1; j <= kWaterSamples; ++j)
        cells << grid.cell(row, j);
    return cells;
}

void drawTable(Surface &s, const PageTable &table, const TextTable &grid, double t, const QString &average)
{
    const double R = s.scaleWidth() - 500;
    const double W = R - kLeft;
    const double x0 = kLeft + kCaptionCol;
    const double colWidth = (W - kCaptionCol) / 3;
    const int n = table.n;

    s.setFontBold(true);
    double h = rowHeight(s);
    s.printAt(QString::fromLatin1(table.heading), kLeft, t - h);

    s.setDrawWidth(2);
    s.line(kLeft, t, R, t + (n + 2) * h, std::nullopt, LineMode::Box);
    s.line(kLeft, t + h, R, t + h);
    s.line(x0, t, x0, t + (n + 2) * h);
    for (int j = 1; j <= 2; ++j)
        s.line(x0 + j * colWidth, t, x0 + j * colWidth, t + (n + 1) * h);
    s.setDrawWidth(1);
    for (int i = 1; i <= n; ++i)
        s.line(kLeft, t + i * h, R, t + i * h);
    s.setDrawWidth(2);
    s.line(kLeft, t + (n + 1) * h, R, t + (n + 1) * h);
    s.setDrawWidth(1);

    const QString sampleNo = QStringLiteral("Sample No.");
    s.printAt(sampleNo, table.sampleNoCentre - s.textWidth(sampleNo) / 2, t);
    for (int j = 1; j <= kWaterSamples; ++j) {
        // A number prints with a blank for its sign before it and one after it; the digit alone is centred.
        const QString digit = QString::number(j);
        s.printAt(u' ' + digit + u' ', x0 + (j - 0.5) * colWidth - s.textWidth(digit) / 2, t);
    }

    s.setFontBold(false);
    h = rowHeight(s);
    for (int r = 1; r <= n + 1; ++r) {
        const PageRow &row = table.rows[r - 1];
        const double y = t + r * h;
        // A caption never runs into its unit: the stand-in face is scaled down where it is wider.
        const QString unit = row.unit ? QString::fromLatin1(row.unit) : QString();
        const double unitX = kLeft + kUnitEnd - s.textWidth(unit);
        s.setCurrentX(kLeft + kCaptionX);
        s.setCurrentY(y);
        s.printFitted(QString::fromLatin1(row.caption), unitX - (kLeft + kCaptionX) - (unit.isEmpty() ? 0 : 60));
        if (!unit.isEmpty())
            s.printAt(unit, unitX, y);
    }
    for (int r = 1; r <= n; ++r)
        for (int j = 1; j <= kWaterSamples; ++j) {
            const QString text = grid.cell(r, j).trimmed();
            if (text.isEmpty())
                continue;
            s.setCurrentY(t + r * h);
            s.printCentredFitted(text, x0 + (j - 1) * colWidth, colWidth);
        }
    if (!average.isEmpty())
        s.printAt(average, table.averageCentre - s.textWidth(average) / 2, t + (n + 1) * h);
}

} // namespace

SoilPageFrame waterPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QStringLiteral("การทดสอบหาปริมาณความชื้นและหน่วยน้ำหนักในดิน"),
            QStringLiteral("Water Content and Unit Weight Test"), statusText, general};
}

namespace {

// The page's average of `row` over the samples that agree: one far from the others is left out, and two that
// disagree give none.
QString agreedAverage(const TextTable &grid, int row, const SampleAgreement &agreement)
{
    if (agreement.undecided)
        return QString();
    QStringList cells = lastRow(grid, row);
    for (int c : agreement.far)
        if (c - 1 < cells.size())
            cells[c - 1] = QString();
    return pageAverage(cells);
}

} // namespace

QString waterContentAverage(const TextTable &water)
{
    return agreedAverage(water, kRowWaterContent, canAgreement(water));
}

QString unitWeightAverage(const TextTable &unit)
{
    // A sample denser or lighter than any soil is named by "Calculate": the average is not worked out without it.
    for (int c = 1; c < unit.cols(); ++c)
        if (densityBeyondBounds(unit, c))
            return QString();
    return agreedAverage(unit, kRowUnitWeight, ringAgreement(unit));
}

void DrawWaterReportBody(Surface &s, const WaterReportData &d)
{
    const double R = s.scaleWidth() - 500;
    const double x0 = kLeft + kCaptionCol;
    s.setFontSize(13);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    // The two tables place "Sample No." and the average differently, as the page always had them.
    const PageTable water{"Water Content of Soil", kWaterRows, kRowWaterContent, kLeft + 1500, (x0 + R) / 2};
    drawTable(s, water, d.water, kBodyTop + rowHeight(s), waterContentAverage(d.water));

    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const PageTable unit{"Unit Weight of Soil", kUnitRows, kRowUnitWeight, (kLeft + x0) / 2, (kLeft + 3000 + R) / 2};
    drawTable(s, unit, d.unit, kBodyTop + 12 * rowHeight(s), unitWeightAverage(d.unit));
}

void DrawWaterReportPage(Surface &s, const WaterReportData &d, const PageBrand &brand, bool preview, const QDate &date)
{
    PageFrameOptions o =
        preview ? PageFrameOptions::forPreview(1, s.width(), 1000) : PageFrameOptions::forPrint(s.page());
    o.date = date;
    DrawOnePageReport(
        s, brand, [&](Surface &page, const PageBrand &b) { DrawSoilPageHeader(page, d.frame, b, o); },
        [&](Surface &page) { DrawWaterReportBody(page, d); });
}

bool PrintWaterReport(QWidget *parent, const WaterReportData &d, Database &project, const QString &projectPath,
                      PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Hollisand")),
        [&d](Surface &s, const PageBrand &brand) { DrawWaterReportPage(s, d, brand, false); }, to);
}

PreviewWindow::PageRoutine waterPreviewPage(std::function<WaterReportData()> data)
{
    return [data](Surface &s, const PageBrand &brand) { DrawWaterReportPage(s, data(), brand, true); };
}

PreviewWindow *ShowWaterPreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<WaterReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page)
{
    return ShowOnePagePreview(window, project, waterPreviewPage(std::move(data)), std::move(print), parent, page);
}

} // namespace gv
