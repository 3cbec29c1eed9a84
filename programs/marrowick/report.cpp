/*
 * Draws the field density page and hands the same drawing to print and preview. Both entry points
 * end in DrawFieldDensityPage, which lets DrawOnePageReport place the soil frame and then the
 * body. The body sets its font, packs the page geometry into a Body and passes that to the table
 * helpers, which draw rules, headings, labels and values from it. Vertical places are row numbers
 * turned into twips by the height of the current font, so the font has to be set before a position
 * is asked for.
 */
#include "programs/marrowick/report.h"

#include "frame/pages/bandvalue.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"

namespace gv {

namespace {

constexpr double kLeft = 500;      // L
constexpr double kLabelCol = 3000; // width of every table's label column
constexpr double kLabelX = 200;    // labels this far right of the table's left edge

// One label line of a table. Both strings are read as Latin-1, so text outside that range, such as
// Thai, can't be put here.
struct PageRow {
    const char *label;
    const char *unit;
};

// The body's geometry, measured once the body font is set.
struct Body {
    Surface &s;
    double R, H, M, unitEnd;
    // Measured anew at each call with whatever font is current, not stored. Rules and headings are
    // placed while bold is on, labels and values after it is off, so moving a setFontBold call
    // also changes the row height used by the lines after it.
    double th() const { return s.textHeight(QStringLiteral("n")); }
    double row(double r) const { return kFieldBodyTop + r * th(); }
};

void labels(Body &b, double X, double firstRow, std::initializer_list<PageRow> rows)
{
    Surface &s = b.s;
    double r = firstRow;
    for (const PageRow &pr : rows) {
        const QString unit = QString::fromLatin1(pr.unit);
        // Units are right-aligned on unitEnd, and the label gets what is left. On paper a unit 300
        // wide starts at X + 2650, so its label may take 2650 - 200 - 60 = 2390 before it has to
        // be fitted.
        const double unitX = X + b.unitEnd - s.textWidth(unit);
        s.setCurrentX(X + kLabelX);
        s.setCurrentY(b.row(r));
        s.printFitted(QString::fromLatin1(pr.label), unitX - (X + kLabelX) - 60, LineEnd::Keep);
        s.printAt(unit, unitX, b.row(r));
        ++r;
    }
}

void centred(Surface &s, const QString &text, double left, double width, double y)
{
    // The trimmed copy only decides whether there is anything to print; a cell holding just blanks
    // is skipped, while other text goes on with its outer blanks.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    // printCentredFitted is given no height, so the row must be set as the current Y first.
    s.setCurrentY(y);
    s.printCentredFitted(text, left, width, LineEnd::Keep);
}

// Blocks 1 and 2: a half-width table of three determinations whose last row is one cell over all three.
void halfTable(Body &b, double X, double right, const char *title, const TextTable &grid, int n,
               std::initializer_list<PageRow> rows)
{
    Surface &s = b.s;
    // A half table is H - 50 wide, as each one keeps 50 clear of the page's middle. With H = 5300
    // the three columns share 5250 - 3000 = 2250, so each is 750 wide.
    const double w3 = (b.H - 50 - kLabelCol) / 3;
    // The title is on row 1, the header on row 2 and the data on rows 3 to 2 + n. For n = 4 the
    // box closes at row 7 and the merged last row starts at row 6. n must equal the number of
    // labels in `rows`, since it is passed separately.
    const double last = 2 + n + 1; // bottom row of the box
    s.setDrawWidth(2);
    s.setFontBold(true);
    s.printAt(QString::fromLatin1(title), X, b.row(1));
    s.line(X, b.row(2), right, b.row(last), std::nullopt, LineMode::Box);
    s.line(X, b.row(3), right, b.row(3));
    s.line(X + kLabelCol, b.row(2), X + kLabelCol, b.row(last));
    // The separators stop one row short of the box's bottom, which leaves the last row as a single
    // cell.
    for (int m = 1; m <= 2; ++m)
        s.line(X + kLabelCol + m * w3, b.row(2), X + kLabelCol + m * w3, b.row(last - 1));
    s.setDrawWidth(1);
    // Thin rules start at row 4 because the one at row 3, under the header, is already drawn
    // thick.
    for (int r = 4; r < last; ++r)
        s.line(X, b.row(r), right, b.row(r));
    const QString header = QStringLiteral("Determination No.");
    s.printAt(header, X + (kLabelCol - s.textWidth(header)) / 2, b.row(2), LineEnd::Keep);
    for (int j = 1; j <= kDeterminations; ++j) {
        const QString digit = QString::number(j);
        s.printAt(digit, X + kLabelCol + (j - 1) * w3 + (w3 - s.textWidth(digit)) / 2, b.row(2),
                  j == kDeterminations ? LineEnd::End : LineEnd::Keep);
    }
    s.setFontBold(false);
    labels(b, X, 3, rows);
    // Stops before row n, whose value is taken from column 1 alone and centred over the three
    // columns. The average that the grid repeats in each column is therefore printed once.
    for (int i = 1; i < n; ++i)
        for (int j = 1; j <= kDeterminations; ++j)
            centred(s, grid.cell(i, j), X + kLabelCol + (j - 1) * w3, w3, b.row(2 + i));
    centred(s, grid.cell(n, 1), X + kLabelCol, 3 * w3, b.row(2 + n));
}

// Blocks 3 to 6: a full-width table of five test holes, its title on row t.
void fullTable(Body &b, double t, const char *title, const char *header, const TextTable &grid,
               std::initializer_list<PageRow> rows)
{
    Surface &s = b.s;
    const double L = kLeft, R = b.R;
    const double w5 = (R - L - kLabelCol) / 5;
    // The row count comes from the labels, so label list and grid rows have to agree. With t = 29
    // and four labels the header is on row 30, the data on rows 31 to 34 and the bottom edge at
    // row 35.
    const int n = int(rows.size());
    s.setDrawWidth(2);
    s.setFontBold(true);
    s.printAt(QString::fromLatin1(title), L, b.row(t));
    s.line(L, b.row(t + 1), R, b.row(t + 2 + n), std::nullopt, LineMode::Box);
    s.line(L, b.row(t + 2), R, b.row(t + 2));
    // m = 0 is the edge of the label column; the other four part the test holes. These run to the
    // bottom, as no row is merged here.
    for (int m = 0; m <= 4; ++m)
        s.line(L + kLabelCol + m * w5, b.row(t + 1), L + kLabelCol + m * w5, b.row(t + 2 + n));
    s.setDrawWidth(1);
    for (int i = 1; i <= n; ++i)
        s.line(L, b.row(t + 1 + i), R, b.row(t + 1 + i));
    const QString head = QString::fromLatin1(header);
    s.printAt(head, L + (kLabelCol - s.textWidth(head)) / 2, b.row(t + 1), LineEnd::Keep);
    for (int v = 0; v < kTestHoles; ++v) {
        // A number prints with a blank before its digit; the digit alone is centred, so it stands one blank right.
        const QString digit = QString::number(v + 1);
        s.printAt(u' ' + digit, L + kLabelCol + (v + 0.5) * w5 - s.textWidth(digit) / 2, b.row(t + 1), LineEnd::Keep);
    }
    s.setFontBold(false);
    labels(b, L, t + 2, rows);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= kTestHoles; ++j)
            centred(s, grid.cell(i, j), L + kLabelCol + (j - 1) * w5, w5, b.row(t + 1 + i));
}

} // namespace

SoilPageFrame fieldDensityPageFrame(const QString &statusText, const SoilGeneralData &general)
{
    return {QStringLiteral("การทดสอบหาความหนาแน่นของดินในสนาม"), QStringLiteral("Field Density Test"), statusText,
            general};
}

void DrawFieldDensityBody(Surface &s, const FieldDensityReportData &d, bool preview)
{
    // The size comes before any b.row() call, because the row height follows from it; the larger
    // preview size also makes the rows taller.
    s.setFontSize(preview ? 13 : 12.5);
    s.setFontBold(false);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    const double R = s.scaleWidth() - 500;
    const double H = (R - kLeft) / 2;
    // H is half the width between the margins and M the middle of the page, where the left and
    // right halves meet.
    Body b{s, R, H, kLeft + H, preview ? kPreviewUnitEnd : kPrintedUnitEnd};
    const double L = kLeft, M = b.M;

    // The mold line; a size that would reach its unit is printed smaller on the label's baseline.
    s.line(L, b.row(0), R, b.row(1), std::nullopt, LineMode::Box);
    // Boxes the left half again, so that its right side becomes the divider at M.
    s.line(L, b.row(0), M, b.row(1), std::nullopt, LineMode::Box);
    const double y = b.row(0);
    const auto size = [&](const QString &value, double x) {
        // The value starts at 3500 and its unit at 4200; less a gap of 60 that leaves 640. A value
        // 853 wide at 13 point doesn't fit and goes to printScaledInBand, which brings it down to
        // about 13 x 640 / 853 = 9.75 point.
        constexpr double kRoom = 4200 - 3500 - 60;
        s.setCurrentY(y);
        if (s.textWidth(value.trimmed()) <= kRoom)
            s.printAt(value, x, y, LineEnd::Keep);
        else
            printScaledInBand(s, value, x, kRoom, kRoom, LineEnd::Keep, 0);
    };
    s.printAt(QStringLiteral("Diameter of Mold"), L + 500, y, LineEnd::Keep);
    s.printAt(QStringLiteral(" : "), L + 2500, y, LineEnd::Keep);
    size(d.diameter, L + 3500);
    s.printAt(QStringLiteral("cm"), L + 4200, y, LineEnd::Keep);
    s.printAt(QStringLiteral("Height of Mold"), M + 500, y, LineEnd::Keep);
    s.printAt(QStringLiteral(" : "), M + 2500, y, LineEnd::Keep);
    size(d.height, M + 3500);
    s.printAt(QStringLiteral("cm"), M + 4200, y);

    halfTable(b, L, M - 50, "Mass of Sand in Cone and Baseplate", d.grids.wsand, 4,
              {{"Initial Mass of Jar + Sand + Cone", "(g)"},
               {"Final Mass of Jar + Sand + Cone", "(g)"},
               {"Mass of Sand in Cone and Baseplate", "(g)"},
               {"Average", "(g)"}});
    halfTable(b, M + 50, R, "Density of Sand use Mold", d.grids.dsand, 5,
              {{"Mass of Empty Mold + Baseplate", "(g)"},
               {"Mass of Mold + Sand + Baseplate", "(g)"},
               {"Mass of Sand", "(g)"},
               {"Volume of Mold", "(cm^3)"},
               {"Density of Sand", "(g/cm^3)"}});
    // Each full table's title sits on the row where the block above ends: 8 + 2 + 3 = 13, 13 + 2 +
    // 6 = 21, 21 + 2 + 6 = 29, and the summary closes at 35. A row added to one table means
    // raising the start row of those after it.
    fullTable(b, 8, "Mass of Wet Soil", "Test Hole No.", d.grids.wsoil,
              {{"Mass of Wet Soil + Pan", "(g)"}, {"Mass of Pan", "(g)"}, {"Mass of Wet Soil", "(g)"}});
    fullTable(b, 13, "Volume from Sand Cone Method", "Test Hole No.", d.grids.volume,
              {{"Initial of Soil + Jar + Cone", "(g)"},
               {"Final of Soil + Jar + Cone", "(g)"},
               {"Mass of Sand in Cone and Baseplate", "(g)"},
               {"Mass of Sand in Hole", "(g)"},
               {"Density of Sand", "(g/cm^3)"},
               {"Volume of Hole", "(cm^3)"}});
    fullTable(b, 21, "Water Content of Soil", "Can No.", d.grids.water,
              {{"Mass of Wet Soil + Can", "(g)"},
               {"Mass of Dry Soil + Can", "(g)"},
               {"Mass of Can", "(g)"},
               {"Mass of Water", "(g)"},
               {"Mass of Dry Soil", "(g)"},
               {"Water Content", "(%)"}});
    fullTable(b, 29, "Summary", "Test Hole No.", d.grids.summary,
              {{"Maximum Dry Density in Lab.", "(g/cm^3)"},
               {"Wet Density in Field", "(g/cm^3)"},
               {"Dry Density", "(g/cm^3)"},
               {"Relative Density", "(%)"}});
}

void DrawFieldDensityPage(Surface &s, const FieldDensityReportData &d, const PageBrand &brand, bool preview,
                          bool repeatBrand, const QDate &date)
{
    PageFrameOptions o =
        preview ? PageFrameOptions::forPreview(1, s.width(), 1000) : PageFrameOptions::forPrint(s.page());
    o.date = date;
    DrawOnePageReport(
        s, brand,
        [&](Surface &page, const PageBrand &b) {
            DrawSoilPageHeader(page, d.frame, b, o);
            // The second logo and name are drawn over the finished header, and only when a brand
            // is set.
            if (repeatBrand && b.isSet()) {
                DrawBrandLogo(page, b, o);
                DrawRepeatedBrandName(page, b);
            }
        },
        [&](Surface &page) { DrawFieldDensityBody(page, d, preview); });
}

// The project path supplies the PDF's place and name. The page is drawn with the paper layout and,
// as no date is passed, with the current day.
bool PrintFieldDensityReport(QWidget *parent, const FieldDensityReportData &d, Database &project,
                             const QString &projectPath, bool repeatBrand, PrintTo to)
{
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Marrowick")),
        [&](Surface &s, const PageBrand &brand) { DrawFieldDensityPage(s, d, brand, false, repeatBrand); }, to);
}

PreviewWindow::PageRoutine fieldDensityPreviewPage(std::function<FieldDensityReportData()> data)
{
    // The callback is captured by value, so the routine can outlive this call; what the callback
    // itself refers to must live as long as the preview uses it.
    return [data](Surface &s, const PageBrand &brand) { DrawFieldDensityPage(s, data(), brand, true); };
}

PreviewWindow *ShowFieldDensityPreview(QPointer<PreviewWindow> &window, Database &project,
                                       std::function<FieldDensityReportData()> data, std::function<void()> print,
                                       QWidget *parent, const PageMetrics &page)
{
    return ShowOnePagePreview(window, project, fieldDensityPreviewPage(std::move(data)), std::move(print), parent, page,
                              QStringLiteral("Field Density"));
}

} // namespace gv
