/*
 * Draws the two-page sieve analysis report on any surface and hands it to the printing or preview
 * helpers. A SieveReportData value carries the form's texts, grid and last plot through every
 * routine, and the sheet kind selects the differences in layout. Page 1 is the page header
 * followed by the data sheet. Page 2 builds a SieveChartBox from the page size and places grid,
 * sieve lines, classification band, points and curve through it. The drawing routines work on the
 * surface's current font, pen and position, so the order of the calls matters.
 */
#include "programs/sieve/report.h"

#include "frame/graphs/grainsizechart.h"
#include "frame/graphs/graphpicture.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

// Left edge of the data sheet. The column width and the centring in the sample block spell out the
// same 500, so a change here has to be made there too.
constexpr double kLeft = 500;
// How far inside the preview's title box the page text ends.
constexpr double kPreviewInset = 220;
// Room kept between the unit "mm" and the grading box's right side.
constexpr double kUnitClearance = 120;
// The general-data columns of page 1 on paper, whose title box runs to the scale width; the preview's box ends 500
// short of it, so there each gap is 250 narrower and the last column keeps the same room.
constexpr double kPaperFirstGap = 4200, kPaperSecondGap = 2400, kPreviewGapCut = 250;
const QString kFont = QStringLiteral("DilleniaUPC");

// Natural logs divided to give base 10. The argument must be above 0: log10of(100) is 2 and
// log10of(0.01) is -2.
double log10of(double v)
{
    return std::log(v) / std::log(10.0);
}

// A text from x, scaled down when it would run past `end`.
void upTo(Surface &s, const QString &text, double x, double end, LineEnd line = LineEnd::Keep)
{
    // Only x is set here; the caller sets y first. The width is held to at least 1, so a start at
    // or past `end` never asks for a zero or negative width.
    s.setCurrentX(x);
    s.printFitted(text, std::max(end - x, 1.0), line);
}

// Options for the page 1 header. The hidden button's sheet takes the paper branch; only the
// preview has its own logo place and text end.
PageFrameOptions sieveFrameOptions(const Surface &s, SieveSheet sheet, const QDate &date)
{
    PageFrameOptions o;
    o.footerOffset = 1400;
    // The preview shows this page alone and so states 1 outright, while a printed sheet takes the
    // number the surface has reached.
    o.pageNumber = sheet == SieveSheet::Preview ? 1 : s.page();
    o.pageTextRight = 11000;
    o.centreWidth = 11520;
    o.date = date;
    if (sheet == SieveSheet::Preview) {
        o.logoX = 720;
        // The preview's title box ends 500 short of the scale width: the page text ends inside it.
        o.pageTextRight = s.scaleWidth() - 500 - kPreviewInset;
    } else {
        // On paper the box is filled to 40 short of the scale width and outlined and ruled to it.
        o.boxRightInset = 0;
        // The fill stops 40 short of the outline's right side.
        o.boxFillInset = 40;
    }
    return o;
}

// The data sheet under the header.
void dataSheet(Surface &s, const SieveReportData &d, SieveSheet sheet)
{
    const bool preview = sheet == SieveSheet::Preview;
    const double W = s.scaleWidth();
    // The preview's right edge matches its title box, which also ends 500 short of the scale
    // width.
    const double right = preview ? W - 500 : W - 30;
    // Eight equal columns from L end exactly at `right`. On paper with W = 11530, C is 11000 / 8 =
    // 1375, and 500 + 8 * 1375 = 11500, which is W - 30.
    const double C = float(preview ? (W - 1000) / 8 : (W - 530) / 8);
    // The row height comes from the font current on entry. No font is chosen here, so the header
    // has to be drawn first.
    const double H = s.textHeight(QStringLiteral("n"));
    // T is the top of the first data row. The heading band takes the 3 * H above it and so starts
    // at 4900 + 3 * H, which is 500 below the sample block's end at 4400 + 3 * H.
    const double T = 4900 + 6 * H;
    const double L = kLeft;
    s.setFontTransparent(true);

    // Sample block.
    const double top = 4400;
    s.setDrawWidth(2);
    s.line(L, top, 4000, top + 3 * H, std::nullopt, LineMode::Box);
    s.line(4000, top, right, top + 3 * H, std::nullopt, LineMode::Box);
    // The longest label sets the value and unit columns for all three lines, so the colons stand
    // under each other.
    const double longest = s.textWidth(QStringLiteral("Dry Weight of Original Sample"));
    // The values are references into `d`, not copies, so the table must not outlive this call.
    const struct {
        const char *left, *label;
        const QString &value;
    } lines[3] = {{"Sample Prewashed", "Dry Weight of Original Sample", d.original},
                  {"", "Dry Weight after Prewashing", d.washed},
                  {d.prewashed ? "Yes" : "No", "Weight of Washing Loss", d.loss}};
    for (int i = 0; i < 3; ++i) {
        s.setCurrentY(top + i * H);
        const QString left = QString::fromLatin1(lines[i].left);
        if (!left.isEmpty()) {
            // Centred in the left cell, which runs from 500 to 4000 and is therefore 3500 wide.
            s.setCurrentX(500 + (3500 - s.textWidth(left)) / 2);
            s.print(left, LineEnd::Keep);
        }
        upTo(s, QString::fromLatin1(lines[i].label), 5000, 5200 + longest - 60);
        upTo(s, QStringLiteral(" :     ") + lines[i].value, 5200 + longest, 6500 + longest - 30);
        upTo(s, QStringLiteral(" grams "), 6500 + longest, right - 30, LineEnd::End);
    }
    s.setDrawWidth(1);
    s.line(4000, top + H, right, top + H);
    s.line(4000, top + 2 * H, right, top + 2 * H);

    // Sieve table: the heading band, ten data rows, the column rules.
    s.setDrawWidth(3);
    const QColor band = sheet == SieveSheet::HiddenButton ? QColor(255, 255, 0) : QColor(Qt::white);
    // The fill goes down before the outline, the column rules and the headings, since it would
    // paint over them if drawn later.
    s.line(L, T - 3 * H, right, T, band, LineMode::FilledBox);
    s.line(L, T - 3 * H, right, T, std::nullopt, LineMode::Box);
    // The box height and the nine inner rules are fixed at ten rows, while the cells below are
    // filled up to kSieveRows. The two have to be kept in step.
    s.line(L, T, right, T + 10 * H, std::nullopt, LineMode::Box);
    s.setDrawWidth(1);
    for (int i = 1; i <= 9; ++i)
        s.line(L, T + i * H, right, T + i * H);
    for (int i = 1; i <= 7; ++i)
        s.line(L + i * C, T - 3 * H, L + i * C, T + 10 * H);
    const QString g = sheet == SieveSheet::HiddenButton ? QStringLiteral("(gm)") : QStringLiteral("(g)");
    // Column 5 holds the cumulative weight in grams: headed with the form's own words on every sheet.
    const QString heads[3][8] = {
        {"Sieve", "Sieve", "Weight", "Weight Sieve", "Weight Soil", "Comulative", "Comulative", "Percent"},
        {"No.", "Opening", "Sieve", "+ Soil", "Retained", "Retained", "Percent", "Passing"},
        {"", "(mm)", g, g, g, "(g)", "Retained", "(%)"}};
    // Prints one text centred in column j, counted from 0, and scaled to the column's width. An
    // empty text prints nothing but still moves y.
    auto cellText = [&](const QString &text, int j, double y) {
        s.setCurrentY(y);
        if (!text.isEmpty())
            s.printCentredFitted(text, L + j * C, C, LineEnd::Keep);
    };
    s.setFontBold(true);
    for (int line = 0; line < 3; ++line)
        for (int j = 0; j < 8; ++j)
            cellText(heads[line][j], j, T - (3 - line) * H);
    s.setFontBold(false);
    // Grid row 0 is left out. Row 1 prints at T, directly under the heading band, and row r at T +
    // (r - 1) * H.
    for (int r = 1; r <= kSieveRows; ++r)
        for (int j = 0; j < kSieveGridCols; ++j)
            cellText(d.grid.cell(r, j).trimmed(), j, T + (r - 1) * H);

    // Grading block and conclusion.
    s.line(L + 6 * C, T + 11 * H, L + 8 * C, T + 14 * H, std::nullopt, LineMode::Box);
    // The D-values take the last two columns in rows 11 to 13 below T; the coefficients take the
    // last three columns in rows 15 and 16.
    s.line(L + 6 * C, T + 12 * H, L + 8 * C, T + 12 * H);
    s.line(L + 6 * C, T + 13 * H, L + 8 * C, T + 13 * H);
    s.line(L + 5 * C, T + 15 * H, L + 8 * C, T + 17 * H, std::nullopt, LineMode::Box);
    s.line(L + 5 * C, T + 16 * H, L + 8 * C, T + 16 * H);
    // Text columns measured from the words that precede them: xR puts the numbered remarks under
    // the text after "Remark :", and xF starts the formulas after the longer space kept for the
    // first remark.
    const double xR = L + s.textWidth(QStringLiteral("Remark :   "));
    const double xF = xR + s.textWidth(QStringLiteral("1.  For Sand         "));
    const double xD = L + 6 * C + 250;
    // The unit "mm" stands at full size clear of the grading box's right side, the D-value text ending before it.
    const double unitWidth = s.textWidth(QStringLiteral("mm"));
    const double xU = std::min(L + 6 * C + 700 + s.textWidth(QStringLiteral("D60               =   ")),
                               L + 8 * C - kUnitClearance - unitWidth);
    const double xK = L + 5 * C + 200;
    const QString cuLabel = QStringLiteral("Coefficient of Uniformity , Cu ");
    const QString ccLabel = QStringLiteral("Coefficient of Curvature  , Cc ");
    const double xCu = L + 5 * C + 400 + s.textWidth(cuLabel);
    // Where the Cc value starts depends on the sheet: under the Cu value for the hidden button,
    // after its own label in the preview, and on paper after a label of slightly different
    // wording.
    const double xCc = sheet == SieveSheet::HiddenButton ? xCu
                       : preview                         ? L + 5 * C + 400 + s.textWidth(ccLabel)
                                 : L + 5 * C + 400 + s.textWidth(QStringLiteral("Coefficient of Uniformity , Cc "));
    const double boxRight = L + 8 * C - 30;
    const struct {
        const char *remark, *formula, *dLabel;
        const QString &value;
    } grading[3] = {{"", "", "D60", d.d60},
                    {"1.  For Sand", "Cu > 6 and Cc = 1-3", "D30", d.d30},
                    {"2.  For Gravel", "Cu > 4 and Cc = 1-3", "D10", d.d10}};
    // The first row carries the remark's heading across both text columns, so its remark and
    // formula entries stay empty and are not read.
    for (int i = 0; i < 3; ++i) {
        s.setCurrentY(T + (11 + i) * H);
        if (i == 0) {
            upTo(s, QStringLiteral("Remark :   Criteria of Well Grade as Follow"), L, xD - 60);
        } else {
            upTo(s, QString::fromLatin1(grading[i].remark), xR, xF - 60);
            upTo(s, QString::fromLatin1(grading[i].formula), xF, xD - 60);
        }
        upTo(s, QString::fromLatin1(grading[i].dLabel) + QStringLiteral("            =   ") + grading[i].value, xD,
             xU - 60);
        upTo(s, QStringLiteral("mm"), xU, xU + unitWidth, LineEnd::End);
    }
    s.setCurrentY(T + 14 * H);
    upTo(s, QStringLiteral("% Error should less than 0.5%"), xR, xD - 60, LineEnd::End);
    // Cu and Cc from the D-value texts; neither is printed when D10 or D60 is missing.
    const SieveCoefficients k = sieveCoefficients(d.d60, d.d30, d.d10);
    s.setCurrentY(T + 15 * H);
    upTo(s, QStringLiteral("Conclusion : "), L, xK - 60);
    upTo(s, cuLabel, xK, xCu - 60);
    // Cu and Cc are tested separately. The label is printed either way, and without a value the
    // space after it stays blank.
    if (k.cu)
        upTo(s, QStringLiteral("=   ") + Format(*k.cu, u"#0.00"), xCu, boxRight);
    s.setCurrentY(T + 16 * H);
    upTo(s, QStringLiteral("%Error of this Test is ") + d.error, L, xK - 60);
    upTo(s, ccLabel, xK, xCc - 60);
    if (k.cc)
        upTo(s, QStringLiteral("=   ") + Format(*k.cc, u"#0.00"), xCc, boxRight);
    // Leaves y at the bottom of the coefficient box, wherever the last print put it.
    s.setCurrentY(T + 17 * H);
}

// The percent-axis caption, read upwards, filling its 550 x 1800 place at (700, 5900).
void percentCaption(Surface &s)
{
    // The place is fixed in surface units and does not scale with the page as the chart box does.
    const QString text = QStringLiteral("Percent Passing (%)");
    const FontSetting kept = s.font();
    s.setFontBold(false);
    s.setFontSize(s.fittedFontSize(text, 1800, 550));
    const double w = s.textWidth(text);
    const double h = s.textCellHeight();
    // Turned by 90 degrees, the text's height lies across the page and its width runs up it, so
    // the start is at the lower end. With w = 1600 it starts at 7700 - 100 = 7600 and ends at
    // 6000.
    s.printRotated(text, 700 + (550 - h) / 2, 5900 + 1800 - (1800 - w) / 2, 90);
    s.setFont(kept);
}

} // namespace

// D and S are worked out from the edges, so the struct must go on declaring L, R, T and B ahead of
// them. A page of 11000 by 16000 gives L = 1500, R = 10000, T = 4500, B = 13000, D = 8500 / 4 =
// 2125 and S = 850.
SieveChartBox::SieveChartBox(double PW, double PH)
    : L(1.5 / 11 * PW),
      R(10 / 11.0 * PW),
      T(4.5 / 16 * PH),
      B(13 / 16.0 * PH),
      D(double(roundHalfEven(R - L) / 4)),
      S((B - T) / 10)
{
}

// Logarithmic and falling to the right: 100 mm is at L, 1 mm at L + 2 * D and 0.01 mm at L + 4 *
// D. The size must be above 0.
double SieveChartBox::x(double d) const
{
    return float(L + D * (2 - log10of(d)));
}

// Linear, with 0 percent at B and 100 at T; 50 lies five steps of S above the bottom.
double SieveChartBox::y(double p) const
{
    return float(B - S * p / 10);
}

// The header comes first because the data sheet measures its rows in the font then current. In the
// preview the general-data gaps become 3950 and 2150.
void DrawSievePage1(Surface &s, const SieveReportData &d, const PageBrand &brand, SieveSheet sheet, const QDate &date)
{
    const double cut = sheet == SieveSheet::Preview ? kPreviewGapCut : 0;
    DrawPageHeader(s, d.frame, soilPageData(d.frame.general, kPaperFirstGap - cut, kPaperSecondGap - cut), brand,
                   sieveFrameOptions(s, sheet, date));
    // The hidden button's sheet draws the logo and brand name once more over the finished header.
    // A missing logo skips only the picture.
    if (sheet == SieveSheet::HiddenButton && brand.isSet()) {
        if (!brand.logo.isNull())
            s.paintPicture(brand.logo, 800, 1600, 850, 1100);
        DrawRepeatedBrandName(s, brand);
    }
    dataSheet(s, d, sheet);
}

void DrawSievePage2(Surface &s, const SieveReportData &d, int pageNumber, const QDate &date)
{
    // The surface is turned before its width and height are read, as the whole chart is sized from
    // them. Pen style and font are set afresh, so nothing carries over from page 1.
    s.setOrientation(Orientation::Landscape);
    s.setDrawStyle(DrawStyle::Solid);
    s.setFontBold(false);
    s.setFontName(kFont);
    s.setFontTransparent(true);
    const double PW = double(qint64(s.width())), PH = double(qint64(s.height()));
    const SieveChartBox box(PW, PH);
    const double L = box.L, R = box.R, T = box.T, B = box.B, D = box.D, S = box.S;

    // Footer: the status text between the chart's edges, the date at 800, the page number ending at R.
    s.setFontSize(12);
    s.setCurrentY(PH - 1000);
    s.setCurrentX(L + (R - L - s.textWidth(d.frame.statusText)) / 2);
    s.print(d.frame.statusText, LineEnd::Keep);
    s.setCurrentX(800);
    s.print(QStringLiteral("Date : ") + Format(date, u"dd/mm/yyyy"), LineEnd::Keep);
    const QString page = pageText(pageNumber);
    s.setCurrentX(R - s.textWidth(page));
    s.print(page);

    s.setFontSize(14);
    const double h = s.textHeight(QStringLiteral("1"));
    s.printAt(QStringLiteral("0.01"), R - s.textWidth(QStringLiteral("0.01")) / 2, B + 200);
    // Decade grid, laid out from the right edge.
    for (int i = 0; i <= 3; ++i) {
        // Each pass draws one decade, i = 0 being the rightmost. j = 0 is its left edge, drawn
        // thicker, and j = 9 its right edge, since log10of(1) is 0. For i = 0, j = 8 gives the
        // 0.02 line.
        for (int j = 0; j <= 9; ++j) {
            s.setDrawWidth(j == 0 ? 4 : 2);
            const double x = R - i * D - D * log10of(10 - j);
            s.line(x, T, x, B);
        }
        s.setDrawWidth(2);
        // Labels the decade's left edge: 0.10 for i = 0 up to 100.00 for i = 3. That leaves 0.01
        // at R, printed before the loop.
        const QString label = Format(std::pow(10.0, i + 1) * 0.01, u"#0.00");
        s.printAt(label, R - (i + 1) * D - 10 - s.textWidth(label) / 2, B + 200);
    }
    for (int n = 0; n <= 10; ++n) {
        s.line(L, B - n * S, R, B - n * S);
        s.printAt(Str(n * 10.0), L - 600, B - n * S - h / 2);
    }
    s.setDrawWidth(4);
    s.line(L, T, R, B, std::nullopt, LineMode::Box);

    // The sieve scale: dash-dot-dot lines, the labels above the box (kept apart where they crowd).
    const struct {
        double d;
        const char *label;
    } sieves[13] = {{75, "3''"},    {25, "1''"},     {19, "3/4''"},  {12.5, "1/2''"}, {9.51, "3/8''"},
                    {4.75, "#4"},   {2, "#10"},      {0.85, "#20"},  {0.425, "#40"},  {0.25, "#60"},
                    {0.15, "#100"}, {0.106, "#140"}, {0.075, "#200"}};
    s.setDrawWidth(1);
    s.setDrawStyle(DrawStyle::DashDotDot);
    for (const auto &v : sieves)
        s.line(box.x(v.d), T, box.x(v.d), B);
    double lastLabelEnd = R;
    for (int i = 0; i < 13; ++i) {
        const double x = box.x(sieves[i].d);
        // A label may be as wide as the gap to its nearer neighbour less 40, so two centred labels
        // cannot meet. The first and last sieves have one neighbour, and 2 * D stands in for the
        // other.
        const double before = i > 0 ? x - box.x(sieves[i - 1].d) : 2 * D;
        const double after = i < 12 ? box.x(sieves[i + 1].d) - x : 2 * D;
        const double room = std::min(before, after) - 40;
        s.setCurrentY(T - h);
        s.printCentredFitted(QString::fromLatin1(sieves[i].label), x - room / 2, room, LineEnd::Keep);
        // After the loop this holds the right end of the "#200" label, from which the caption's
        // room up to R is measured.
        lastLabelEnd = x + std::min(s.textWidth(QString::fromLatin1(sieves[i].label)), room) / 2;
    }
    const QString scale = QStringLiteral("U.S. Standard Sieve Size");
    s.setFontSize(s.fittedFontSize(scale, R - lastLabelEnd - 80));
    s.printAt(scale, R - s.textWidth(scale), T - h);
    s.setFontSize(14);

    // Classification band.
    s.setDrawWidth(2);
    s.setDrawStyle(DrawStyle::Solid);
    // The band stands above the chart and is two text rows high. It uses the chart's own x, so its
    // limits line up with the sieve lines below.
    const double U = 2.0 / 16 * PH;
    const double band = s.textHeight(QStringLiteral("S"));
    const double V = U + 2 * band;
    auto x = [&](double size) { return box.x(size); };
    s.line(L, U, R, U);
    s.line(L, V, R, V);
    s.line(x(75), U, x(75), V);
    // The middle rule ends at 0.075 because "Silt or Clay" has no subdivisions. The main limits
    // 75, 4.75 and 0.075 are ruled through both rows, the others through the lower row only.
    s.line(x(75), U + band, x(0.075), U + band);
    s.line(x(19), U + band, x(19), V);
    s.line(x(4.75), U, x(4.75), V);
    s.line(x(2), U + band, x(2), V);
    s.line(x(0.425), U + band, x(0.425), V);
    s.line(x(0.075), U, x(0.075), V);
    // The larger size has to be passed first: x falls as size grows, and b - a is the width given
    // to the text.
    auto between = [&](const char *text, double a, double b, double y) {
        s.setCurrentY(y);
        s.printCentredFitted(QString::fromLatin1(text), a, b - a, LineEnd::Keep);
    };
    between("Gravel", x(75), x(4.75), U);
    between("Sand", x(4.75), x(0.075), U);
    between("Silt or Clay", x(0.075), R, U);
    between("Coarse", x(75), x(19), U + band);
    between("Fine", x(19), x(4.75), U + band);
    between("Coarse", x(4.75), x(2), U + band);
    between("Medium", x(2), x(0.425), U + band);
    between("Fine", x(0.425), x(0.075), U + band);
    for (const auto &[size, text] :
         {std::pair{75.0, "75"}, {19.0, "19"}, {4.75, "4.75"}, {2.0, "2"}, {0.425, "0.425"}, {0.075, "0.075"}}) {
        const QString t = QString::fromLatin1(text);
        s.printAt(t, x(size) - s.textWidth(t) / 2, V, LineEnd::Keep);
    }
    const QString unified = QStringLiteral("Unified and USBR");
    s.printAt(unified, R - s.textWidth(unified), V);

    const QString across = QStringLiteral("Grain Size(mm)");
    s.printAt(across, L + (R - L - s.textWidth(across)) / 2, B + 2 * band);
    s.setFontBold(true);
    const QString title = QStringLiteral("PATICLE SIZE DISTRIBUTION CURVE");
    s.printAt(title, L + (R - L - s.textWidth(title)) / 2, 700);
    s.setFontBold(false);
    percentCaption(s);

    // The sieve points up to the Pan (rows of no known sieve or no percent passing get none), then the curve of the
    // last plot.
    s.setDrawWidth(2);
    s.setFillStyle(FillStyle::Transparent);
    // A row that lacks a size or a percentage is skipped, while the "Pan" row ends the loop, so
    // nothing after it is plotted.
    for (int r = 1; r <= kSieveRows; ++r) {
        const QString name = d.grid.cell(r, SieveName).trimmed();
        if (name == QLatin1String("Pan"))
            break;
        const auto size = sieveNominalSize(name);
        const auto passing = strictNumber(d.grid.cell(r, SievePassing));
        // A percentage past 0-100 (a weight typed a hundred times too large) gets no marker off the chart, as on the
        // form's chart.
        if (size && passing && onGrainSizeChart({*size, *passing}, kSieveChartLeftSize))
            s.circle(box.x(*size), box.y(*passing), 40);
    }
    if (!d.curve)
        return;
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawWidth(2);
    // Column 0 holds the size and column 1 the percent. Row 0 is not read: the first segment joins
    // rows 1 and 2, so a table of two rows or fewer draws nothing.
    const TextTable &curve = d.smooth ? d.samples : d.points;
    for (int i = 2; i < curve.rows(); ++i) {
        // The curve is cut at the chart's edges where it runs past them.
        if (const auto cut = grainSizeSegmentOnChart({Val(curve.cell(i - 1, 0)), Val(curve.cell(i - 1, 1))},
                                                     {Val(curve.cell(i, 0)), Val(curve.cell(i, 1))},
                                                     kSieveChartLeftSize))
            s.line(box.x(cut->first.size), box.y(cut->first.percent), box.x(cut->second.size),
                   box.y(cut->second.percent));
    }
}

void DrawSieveReport(Surface &s, const SieveReportData &d, const PageBrand &brand, SieveSheet sheet, const QDate &date)
{
    // Page 1 is upright whatever the printer was left at.
    s.setOrientation(Orientation::Portrait);
    // The new page is begun before page 2 turns the surface, and its number is read from the
    // surface after that step.
    DrawSievePage1(s, d, brand, sheet, date);
    s.newPage();
    DrawSievePage2(s, d, s.page(), date);
}

bool PrintSieveReport(QWidget *parent, const SieveReportData &d, Database &project, const QString &projectPath,
                      SieveSheet sheet, PrintTo to)
{
    // The lambda refers to `d` and `sheet` in place, so it is valid only while this call runs. The
    // date is the current one when the pages are drawn.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Sieve")),
        [&](Surface &s, const PageBrand &brand) { DrawSieveReport(s, d, brand, sheet); }, to);
}

// Each routine keeps its own copy of `data` and calls it at every drawing, so a redrawn page shows
// the form's present state. Whatever `data` refers to must live as long as these routines.
QList<PreviewWindow::PageRoutine> sievePreviewPages(std::function<SieveReportData()> data)
{
    return {[data](Surface &s, const PageBrand &brand) { DrawSievePage1(s, data(), brand, SieveSheet::Preview); },
            [data](Surface &s, const PageBrand &) { DrawSievePage2(s, data(), 2); }};
}

PreviewWindow *ShowSievePreview(QPointer<PreviewWindow> &window, Database &project,
                                std::function<SieveReportData()> data, std::function<void()> print, QWidget *parent,
                                const PageMetrics &page)
{
    return ShowTwoPagePreview(window, project, sievePreviewPages(std::move(data)), std::move(print), parent, page,
                              true);
}

} // namespace gv
