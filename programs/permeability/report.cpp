#include "programs/permeability/report.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

namespace gv {

namespace {

constexpr double kLeft = 500;     // L
constexpr double kBodyTop = 4200; // T

struct SampleRow {
    const char *caption;
    const char *unit; // nullptr: none
    int box;
};

// The upper band of four rows and the lower band of two, left and right.
const SampleRow kUpperLeft[4] = {
    {"Diameter", "(cm)", kDia}, {"Height", "(cm)", kHeight}, {"Area", "(cm^2)", kArea}, {"Volume", "(cm^3)", kVolume}};
const SampleRow kUpperRight[4] = {{"Initial Mass of Soil + Pan", "(g)", kIWSP},
                                  {"Final Mass of Soil + Pan", "(g)", kFWSP},
                                  {"Mass of Soil in Cell", "(g)", kWSC},
                                  {"Wet Density", "(g/cm^3)", kWU}};
const SampleRow kLowerLeft[2] = {{"Water Content", "(%)", kWcontent}, {"Dry Density", "(g/cm^3)", kDUW}};
const SampleRow kLowerRight[2] = {{"Specific Gravity, (Gs)", nullptr, kGs}, {"Void Ratio, (e)", nullptr, kE}};

const char *const kConstantHeads[9] = {"No.", "Sample Length", "Temperature", "Head", "Discharged", "Time",
                                       "Kt",  "ut/u20",        "K20"};
const char *const kConstantUnits[9] = {"", "(cm)", "(Celsius)", "(cm)", "(cm^3)", "(sec)", "(cm/sec)", "", "(cm/sec)"};
const char *const kFallingUnits[9] = {"", "(cm)", "(Celsius)", "ho", "h1", "(sec)", "(cm/sec)", "", "(cm/sec)"};

// The body's places: L, R, W, T and Y1, and the line height in the font in force.
struct Body {
    Surface &s;
    double R, W, Y1;

    double h() const { return s.textHeight(QStringLiteral("n")); }
    // A text on line n stands at Y1 + (n - 1) h, a rule or box edge at T + n h, h in the font in force.
    double textY(double n) const { return Y1 + (n - 1) * h(); }
    double lineY(double n) const { return kBodyTop + n * h(); }
    double colX(int c) const { return kLeft + c * W / 9; }

    void at(const QString &text, double x, double y) const
    {
        if (text.trimmed().isEmpty())
            return;
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.print(text);
    }
    // A text that never runs past `width` twips: the stand-in face is scaled down where it is wider.
    void fitted(const QString &text, double x, double y, double width) const
    {
        if (text.trimmed().isEmpty())
            return;
        s.setCurrentX(x);
        s.setCurrentY(y);
        s.printFitted(text, width);
    }
    void centred(const QString &text, double left, double width, double y) const
    {
        if (text.trimmed().isEmpty())
            return;
        s.setCurrentY(y);
        s.printCentredFitted(text, left, width);
    }
    void hline(double n, double x1, double x2) const { s.line(x1, lineY(n), x2, lineY(n)); }
    void vline(double x, double n1, double n2) const { s.line(x, lineY(n1), x, lineY(n2)); }
    void box(double x1, double n1, double x2, double n2) const
    {
        s.line(x1, lineY(n1), x2, lineY(n2), std::nullopt, LineMode::Box);
    }
};

// One box of the soil sample block: rows from line `first`, captions, units ending 3100 right of x0, values
// centred in the cell right of the divider.
void sampleRows(const Body &b, const SampleRow *rows, int n, double x0, double first, const SampleTexts &sample)
{
    const double valueWidth = b.W / 2 - 3250;
    for (int i = 0; i < n; ++i) {
        const double y = b.textY(first + i);
        const QString unit = rows[i].unit ? QString::fromLatin1(rows[i].unit) : QString();
        const double unitX = x0 + 3100 - b.s.textWidth(unit);
        const double room = (unit.isEmpty() ? x0 + 3200 : unitX) - (x0 + 200) - 60;
        b.fitted(QString::fromLatin1(rows[i].caption), x0 + 200, y, room);
        b.at(unit, unitX, y);
        b.centred(sample.value(rows[i].box), x0 + 3200, valueWidth, y);
    }
}

void drawSampleBlock(const Body &b, const SampleTexts &sample)
{
    Surface &s = b.s;
    const double L = kLeft, R = b.R, W = b.W;
    s.setFontBold(true);
    b.at(QStringLiteral("Soil Sample Data"), L, b.Y1);
    s.setFontBold(false);

    const double leftEnd = L + W / 2 - 50, rightStart = L + W / 2 + 50;
    s.setDrawWidth(2);
    b.box(L, 2, leftEnd, 6);
    b.vline(L + 3200, 2, 6);
    b.box(rightStart, 2, R, 6);
    b.vline(L + W / 2 + 3250, 2, 6);
    b.box(L, 6, leftEnd, 8);
    b.vline(L + 3200, 6, 8);
    b.box(rightStart, 6, R, 8);
    b.vline(L + W / 2 + 3250, 6, 8);
    s.setDrawWidth(1);
    for (int n = 3; n <= 5; ++n) {
        b.hline(n, L, leftEnd);
        b.hline(n, rightStart, R);
    }
    b.hline(7, L, leftEnd);
    b.hline(7, rightStart, R);

    sampleRows(b, kUpperLeft, 4, L, 2, sample);
    sampleRows(b, kUpperRight, 4, rightStart, 2, sample);
    sampleRows(b, kLowerLeft, 2, L, 6, sample);
    sampleRows(b, kLowerRight, 2, rightStart, 6, sample);
}

// The data rows of a table: grid rows `firstRow` .. on lines from `firstLine`, every column centred.
void tableRows(const Body &b, const TextTable &grid, int firstRow, int count, double firstLine)
{
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < kHeadGridCols; ++j)
            b.centred(grid.cell(firstRow + i, j), b.colX(j), b.W / 9, b.textY(firstLine + i));
}

// The two captions of an averages box from line n; they stop short of the value centred in column 6.
void averagesCaptions(const Body &b, double n)
{
    const double room = b.colX(6) - (kLeft + 200) - 100;
    b.fitted(kAverageKtCaption, kLeft + 200, b.textY(n), room);
    b.fitted(kAverageK20Caption, kLeft + 200, b.textY(n + 1), room);
}

// Ten readings: the table runs from line 9 to line 21 and its averages box to line 23.
void drawConstantBlock(const Body &b, const TextTable &grid, bool preview)
{
    Surface &s = b.s;
    const double L = kLeft, R = b.R;
    s.setFontBold(true);
    b.at(QStringLiteral("Constant Head"), L, b.textY(8));

    s.setDrawWidth(2);
    b.box(L, 9, R, 21);
    b.hline(11, L, R);
    for (int c = 1; c <= 8; ++c)
        b.vline(b.colX(c), 9, 21);
    b.box(L, 21, R, 23);
    s.setDrawWidth(1);
    for (int i = 1; i <= kConstantReadings; ++i)
        b.hline(10 + i, L, R);

    // On the preview the captions stay in the title's bold.
    s.setFontBold(preview);
    averagesCaptions(b, 21);

    s.setFontBold(true);
    for (int c = 0; c < 9; ++c) {
        b.centred(QString::fromLatin1(kConstantHeads[c]), b.colX(c), b.W / 9, b.textY(9));
        b.centred(QString::fromLatin1(kConstantUnits[c]), b.colX(c), b.W / 9, b.textY(10));
    }
    s.setFontBold(false);
    tableRows(b, grid, 1, kConstantReadings, 11);
}

void drawFallingBlock(const Body &b, const PermeabilityReportData &d, bool preview)
{
    Surface &s = b.s;
    const double L = kLeft, R = b.R, W = b.W;
    s.setFontBold(true);
    b.at(QStringLiteral("Variable Head"), L, b.textY(23));
    s.setFontBold(false);

    const double x1 = b.colX(1), y = b.textY(24);
    b.fitted(QStringLiteral("Inside Diameter of the Burette"), x1, y, 2300 - 60);
    b.fitted(d.sample.value(kDiaBurette), x1 + 2300, y, 700 - 60);
    b.at(QStringLiteral("cm"), x1 + 3000, y);
    b.fitted(QStringLiteral("Inside Cross Section Area of the Burette"), x1 + 4000, y, 3000 - 60);
    b.fitted(d.sample.value(kBurette), x1 + 7000, y, 600 - 60);
    b.at(QStringLiteral("cm^2"), x1 + 7600, y);

    s.setDrawWidth(2);
    b.box(L, 25, R, 35);
    b.hline(27, L, R);
    for (int c = 1; c <= 3; ++c)
        b.vline(b.colX(c), 25, 35);
    b.vline(b.colX(4), 26, 35);
    s.line(b.colX(3), b.lineY(26), b.colX(5), b.lineY(26));
    for (int c = 5; c <= 8; ++c)
        b.vline(b.colX(c), 25, 35);
    b.box(L, 35, R, 37);
    s.setDrawWidth(1);
    for (int i = 1; i <= 7; ++i)
        b.hline(27 + i, L, R);

    averagesCaptions(b, 35);

    // On paper the headings are bold; the preview leaves them regular.
    s.setFontBold(!preview);
    for (int c = 0; c < 9; ++c) {
        if (c == 3 || c == 4)
            continue;
        b.centred(QString::fromLatin1(kConstantHeads[c]), b.colX(c), W / 9, b.textY(25));
    }
    b.centred(QStringLiteral("Head (cm)"), b.colX(3), 2 * W / 9, b.textY(25));
    for (int c = 0; c < 9; ++c)
        b.centred(QString::fromLatin1(kFallingUnits[c]), b.colX(c), W / 9, b.textY(26));

    s.setFontBold(false);
    tableRows(b, d.falling, 0, kFallingReadings, 27);

    const struct {
        int box;
        double line;
    } averages[] = {{kKt, 21}, {kK20, 22}, {kFkt, 35}, {kFk20, 36}};
    for (const auto &a : averages) {
        b.centred(d.sample.value(a.box), b.colX(6), W / 9, b.textY(a.line));
        b.at(QStringLiteral("cm/sec"), b.colX(7), b.textY(a.line));
    }
}

// The hidden "Print Report" prints the logo and the brand name once more under the header.
void drawBrandRepeat(Surface &s, const PageBrand &brand)
{
    if (!brand.isSet())
        return;
    DrawBrandLogo(s, brand, PageFrameOptions::forPrint(s.page()));
    DrawRepeatedBrandName(s, brand);
}

} // namespace

SoilPageFrame permeabilityPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QStringLiteral("การทดสอบความซึมผ่านของน้ำในดิน"), QStringLiteral("Permeability Test"), statusText, general};
}

void DrawPermeabilityReportBody(Surface &s, const PermeabilityReportData &d, bool preview)
{
    s.setFontSize(12);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    s.setFontBold(false);
    // R is held in single precision, as the page always measured it.
    const double R = double(float(s.scaleWidth() - 500));
    const Body b{s, R, R - kLeft, s.textHeight(QStringLiteral("n")) + kBodyTop};
    drawSampleBlock(b, d.sample);
    drawConstantBlock(b, d.constant, preview);
    drawFallingBlock(b, d, preview);
}

void DrawPermeabilityReportPage(Surface &s, const PermeabilityReportData &d, const PageBrand &brand, bool preview,
                                bool brandAgain, const QDate &date)
{
    PageFrameOptions o =
        preview ? PageFrameOptions::forPreview(1, s.width(), 1200) : PageFrameOptions::forPrint(s.page());
    o.date = date;
    DrawOnePageReport(
        s, brand,
        [&](Surface &page, const PageBrand &b) {
            DrawSoilPageHeader(page, d.frame, b, o);
            if (brandAgain)
                drawBrandRepeat(page, b);
        },
        [&](Surface &page) { DrawPermeabilityReportBody(page, d, preview); });
}

bool PrintPermeabilityReport(QWidget *parent, const PermeabilityReportData &d, Database &project,
                             const QString &projectPath, bool brandAgain, PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Permeability")),
        [&d, brandAgain](Surface &s, const PageBrand &brand) {
            DrawPermeabilityReportPage(s, d, brand, false, brandAgain);
        },
        to);
}

PreviewWindow::PageRoutine permeabilityPreviewPage(std::function<PermeabilityReportData()> data)
{
    return [data](Surface &s, const PageBrand &brand) { DrawPermeabilityReportPage(s, data(), brand, true); };
}

PreviewWindow *ShowPermeabilityPreview(QPointer<PreviewWindow> &window, Database &project,
                                       std::function<PermeabilityReportData()> data, std::function<void()> print,
                                       QWidget *parent, const PageMetrics &page)
{
    return ShowOnePagePreview(window, project, permeabilityPreviewPage(std::move(data)), std::move(print), parent,
                              page);
}

} // namespace gv
