/*
 * Draws the two pages of the report on a Surface, from a HydrometerReportData snapshot of the
 * form, in twips measured from the page's top left. Page 1 is a frame of text rows, the jar sketch
 * and the calibration chart; page 2 is the readings table and the grain-size chart, and on paper
 * it can run on to further sheets. The chart routines take a target rectangle, so chartOnPage can
 * set them anywhere on a page. Font, draw width and colour belong to the surface and carry over
 * from one routine to the next, so text heights are measured only after the font is set.
 * HydrometerSheet selects the header options, the brand drawing and whether a new sheet may be
 * started.
 */
#include "programs/hydrometer/report.h"

#include "frame/graphs/grainsizechart.h"
#include "frame/pages/reportprint.h"
#include "platform/textnum.h"

#include <cmath>
#include <functional>

namespace gv {

namespace {

const QColor kBlue(0, 0, 0xFF);
constexpr double kLeft = 500;
constexpr double kPage1Top = 4200;
// Top of the readings table on page 2, and of the chart when it moves to a sheet of its own.
constexpr double kTableTop = 3500;

GrainSizeChartLayout grainLayout()
{
    return GrainSizeChartLayout();
}

// A chart of the form placed on a page: drawn at its own size inside a picture at (x, y), so its plot picture lands
// inside its outer picture wherever that stands.
void chartOnPage(Surface &s, double x, double y, const std::function<void(Surface &, const QRectF &)> &draw)
{
    const QSizeF outer = GrainSizeChartLayout().outer;
    // The inner scale equals the outer size, so one unit inside the picture is one twip on the
    // page and `draw` can work from (0, 0).
    s.beginPicture(QRectF(QPointF(x, y), outer), outer);
    draw(s, QRectF(QPointF(0, 0), outer));
    s.endPicture();
}

// Page 1's body under the header.
void page1Body(Surface &s, const HydrometerReportData &d, HydrometerSheet sheet)
{
    // The body keeps 500 twips clear at either side; T leaves the room above it to the page
    // header.
    const double L = kLeft, T = kPage1Top, R = s.scaleWidth() - 500;
    const double W = 4560;
    s.setFontSize(12);
    s.setDrawWidth(2);
    s.setFontTransparent(true);
    // Measured after the 12 point size is set: every row of the data box and of the calibration
    // table is a multiple of TH, so a font change above this line moves them all.
    const double TH = s.textHeight(QStringLiteral("n"));
    // Parts the labels and units from the values: 500 + 4560 + 4000 = 9060.
    const double divider = L + W + 4000;

    DrawJarSketch(s, QRectF(L, T, W - 300, 14 * TH));
    s.line(L, T, L + W - 300, T + 14 * TH, QColor(Qt::black), LineMode::Box);
    // The data box is framed in two parts: the first 8 rows hold the hydrometer and jar data, the
    // last 6 the soil and correction data. Moving a row across that border in `rows` needs the 8
    // changed here and in the lower box.
    s.line(L + W, T, R, T + 8 * TH, QColor(Qt::black), LineMode::Box);
    s.line(divider, T, divider, T + 14 * TH, QColor(Qt::black));
    s.line(L + W, T + 8 * TH, R, T + 14 * TH, QColor(Qt::black), LineMode::Box);
    s.setDrawWidth(1);
    for (int i = 1; i <= 14; ++i)
        s.line(L + W, T + i * TH, R, T + i * TH);

    const QString type = d.is151 ? QStringLiteral("151H") : QStringLiteral("152H");
    // The order here is the order on the page, and 14 is also written into the frame lines and the
    // loop below.
    const struct {
        QString label;
        const char *unit;
        QString value;
    } rows[14] = {
        {QStringLiteral("Type of Hydrometer"), "", type},
        {QStringLiteral("Hydrometer No."), "", d.setup.value(SetupNo)},
        {QStringLiteral("Sedimemtary Jar Diameter"), "(cm)", d.setup.value(SetupDiameter)},
        {QStringLiteral("Sedimentary Jar Cross Section"), "(cm^2)", d.setup.value(SetupSection)},
        {QStringLiteral("Initial Reading of Graduate (V1)"), "(cm^3)", d.setup.value(SetupV1)},
        {QStringLiteral("After Hydrometer Immersion Reading (V2)"), "(cm^3)", d.setup.value(SetupV2)},
        {QStringLiteral("Volume of Hydrometer (V = V2 - V1)"), "(cm^3)", d.setup.value(SetupVolume)},
        {QStringLiteral("V/(2A)"), "(cm)", d.setup.value(SetupVolumeTerm)},
        {QStringLiteral("Specific Gravity of Soil"), "", d.setup.value(SetupGs)},
        {QStringLiteral("Percent Finer than No. 200"), "(%)", d.setup.value(SetupF200)},
        {QStringLiteral("Dry Weight of Sample"), "(g)", d.setup.value(SetupWs)},
        {d.labelCm, "", d.setup.value(SetupCm)},
        // The 152H takes no temperature correction: its row stays empty, whatever the hidden box holds.
        {d.is151 ? d.labelCt : QString(), "", d.is151 ? d.setup.value(SetupCt) : QString()},
        {d.labelCd, "", d.setup.value(SetupCd)},
    };
    for (int i = 0; i < 14; ++i) {
        const double y = T + i * TH;
        const QString unit = QString::fromLatin1(rows[i].unit);
        // Units are right-aligned to end 100 short of the divider, at 8960.
        const double unitX = L + W + 3900 - s.textWidth(unit);
        s.setCurrentY(y);
        s.setCurrentX(L + W + 200);
        // The label starts at 5260 and is shrunk to what is left of its row: up to 100 before the
        // divider without a unit (3700 twips), or up to 60 before the unit when there is one.
        s.printFitted(rows[i].label, (unit.isEmpty() ? divider - 100 : unitX - 60) - (L + W + 200), LineEnd::Keep);
        if (!unit.isEmpty())
            s.printAt(unit, unitX, y, LineEnd::Keep);
        const QString value = rows[i].value.trimmed();
        if (!value.isEmpty()) {
            s.setCurrentY(y);
            s.printCentredFitted(value, divider, R - divider, LineEnd::Keep);
        }
    }

    // The calibration table: three heading lines and the four points.
    const double CW = (R - L) / 6;
    s.setDrawWidth(2);
    s.line(L, T + 15 * TH, R, T + 22 * TH, QColor(Qt::black), LineMode::Box);
    for (int c = 1; c <= 6; ++c)
        s.line(L + c * CW, T + 15 * TH, L + c * CW, T + 22 * TH);
    s.line(L, T + 18 * TH, R, T + 18 * TH);
    s.setDrawWidth(1);
    for (int r = 1; r <= 3; ++r)
        s.line(L, T + (18 + r) * TH, R, T + (18 + r) * TH);
    const char *const heads[3][6] = {
        {"Hydrometer Reading", "Length from Tip to", "Hydrometer", "for 151H , R=1000*(r-1)", "Curve A", "Curve B"},
        {"r for 151H or R for 152H", "Hydrometer Reading", "Bulb Length", "for 152 no change", "(First 2 min)",
         "(After 2 min)"},
        {"", "(L + h), cm", "(h), cm", "", "H = (L + h) - h/2, cm", "H = Curve A-V/(2A), cm"}};
    // The preview shows the headings in normal weight; both printed sheets have them bold.
    s.setFontBold(sheet != HydrometerSheet::Preview);
    for (int line = 0; line < 3; ++line)
        for (int c = 0; c < 6; ++c) {
            const QString text = QString::fromLatin1(heads[line][c]);
            if (text.isEmpty())
                continue;
            s.setCurrentY(T + (15 + line) * TH);
            s.printCentredFitted(text, L + c * CW, CW, LineEnd::Keep);
        }
    s.setFontBold(false);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString text = d.calibration.cell(r, c).trimmed();
            if (text.isEmpty())
                continue;
            s.setCurrentY(T + (17 + r) * TH);
            s.printCentredFitted(text, L + c * CW, CW, LineEnd::Keep);
        }

    // The calibration chart as the form shows it, without the equation boxes.
    const GraphLayout layout = hydrometerChartLayout();
    // Centred between x = 500 and the page's right edge. On a surface 12000 wide the 9255 picture
    // starts at 500 + (11500 - 9255) / 2 = 1622.5 and leaves 1122.5 at its right.
    const double xf = 500 + (s.scaleWidth() - 500 - layout.outer.width()) / 2;
    const double yf = T + 22 * TH + 200;
    chartOnPage(s, xf, yf,
                [&](Surface &p, const QRectF &target) { DrawCalibrationChart(p, target, d.calibrationPlot); });
}

// The hidden button's sheet takes the same options as paper; its extra brand drawing is done in
// DrawHydrometerPage1.
PageFrameOptions page1Options(const Surface &s, HydrometerSheet sheet, const QDate &date)
{
    PageFrameOptions o = sheet == HydrometerSheet::Preview
                             ? PageFrameOptions::forPreview(1, double(qint64(s.width())), 1200)
                             : PageFrameOptions::forPrint(s.page());
    // Set last, since the choice above fills the whole options object.
    o.date = date;
    return o;
}

// The short header of page 2 and of every page that continues it.
void page2Header(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                 const QDate &date)
{
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontBold(false);
    s.setFontSize(12);
    PageFrameOptions o;
    ShortHeaderBrand name;
    if (sheet == HydrometerSheet::Preview) {
        o = PageFrameOptions::forPreview(2, double(qint64(s.width())), 1200);
        name = ShortHeaderBrand::forPreview();
        name.linesOfD = 11;
    } else {
        o = PageFrameOptions::forPrint(s.page());
        name = ShortHeaderBrand::forPrint(sheet == HydrometerSheet::HiddenButton);
        name.centreWidth = 11520;
        // The hidden button's header differs from the paper one by a yellow title box, a heavier
        // rule and no lines for the Thai title.
        if (sheet == HydrometerSheet::HiddenButton) {
            o.titleBoxFill = QColor(255, 255, 0);
            o.ruleLines = 2.5;
            o.thaiTitleLines = 0;
        }
    }
    // Set after the branches, because each of them replaces `o` as a whole and would drop a date
    // given earlier.
    o.date = date;
    DrawShortPageHeader(s, d.frame, brand, o, name);
}

// The readings table's headings and frame for `rows` data rows from the table top.
void readingsFrame(Surface &s, double CW, double TH, int rows)
{
    const double right = s.scaleWidth() - 500;
    // Two heading lines come on top of the data rows: with TH = 300 and 10 rows the frame ends at
    // 3500 + 12 * 300 = 7100. DrawHydrometerPage2 works out the same value to place the chart.
    const double bottom = kTableTop + TH * (rows + 2);
    s.setDrawWidth(2);
    s.line(kLeft, kTableTop, right, bottom, QColor(Qt::black), LineMode::Box);
    // Twelve inner rules part 13 columns. The 12 here and the 13 that gives CW in
    // DrawHydrometerPage2 are written out, so a change of kSizeGridCols needs both of them
    // changed, and both heading lists.
    for (int i = 1; i <= 12; ++i)
        s.line(kLeft + i * CW, kTableTop, kLeft + i * CW, bottom);
    s.line(kLeft, kTableTop + 2 * TH, right, kTableTop + 2 * TH);
    s.setDrawWidth(1);
    const char *const first[kSizeGridCols] = {"Date", "Time",    "Elapse", "for 151H", "for 151H", "for 152H", "Temp.",
                                              "Rc",   "% Finer", "H",      "K",        "D",        "% F'"};
    const char *const second[kSizeGridCols] = {"", "", "Time (min)", "r", "R=1000(r-1)", "R", "(Cellius)",
                                               "", "", "(cm)",       "",  "(mm)",        ""};
    for (int i = 0; i < kSizeGridCols; ++i)
        for (int line = 0; line < 2; ++line) {
            const QString text = QString::fromLatin1(line == 0 ? first[i] : second[i]);
            if (text.isEmpty())
                continue;
            s.setCurrentY(kTableTop + line * TH);
            s.printCentredFitted(text, kLeft + i * CW, CW, LineEnd::Keep);
        }
    for (int j = 1; j <= rows; ++j)
        s.line(kLeft, kTableTop + (j + 2) * TH, right, kTableTop + (j + 2) * TH);
}

// The radius of a calibration point's circle (twips).
constexpr double kPointRadius = 30;

// The names of the two curves beside their last points: in the grid column right of the points (when none is right,
// between the points and the frame where the names fit, else in the column left of them), at the size that fits the column less 30 twips at either side but not below 7 point,
// and one above the other a line apart at least, kept between two horizontal grid lines where the column's rows
// hold them.
void placeCurveNames(Surface &s, const CalibrationScale &k, double W, double H, QPointF a4, std::optional<QPointF> b4)
{
    constexpr double margin = 30, smallest = 7;
    const FontSetting kept = s.font();
    const QString names[2] = {QStringLiteral("Curve A"), QStringLiteral("Curve B")};
    // Without a grid the whole plot counts as one column, which also keeps the divisions by dx
    // below away from zero.
    const double dx = k.dx > 0 ? k.dx : W;
    const double room = dx - 2 * margin;
    s.setFontSize(std::max(smallest, std::min(s.fittedFontSize(names[0], room), s.fittedFontSize(names[1], room))));
    // Depends on the size just set; taken earlier it would be the height of the caller's font.
    const double th = s.textCellHeight();
    // The first grid line at or right of the last point: with dx = 1000, x = 3200 gives 4000. The
    // 1e-6 lets a point that rounding puts a hair past a line still take the column starting
    // there.
    double left = std::ceil(a4.x() / dx - 1e-6) * dx;
    if (left + dx > W + 1) {
        // No column right of the points: the room between their circles and the frame when it holds the names (the
        // lines end at the points), else the column left of them.
        const double past = a4.x() + kPointRadius;
        const double widest = std::max(s.textWidth(names[0]), s.textWidth(names[1]));
        // With W = 7545 and dx = 1000, a point at 7000 has no full column at its right. `past` is
        // 7030, so names up to 455 wide stay beside it; wider ones go to the column from 6000 to
        // 7000. The max keeps the names from starting left of the plot.
        left = past + 2 * margin + widest <= W ? past
                                                : std::max(0.0, std::floor(a4.x() / dx + 1e-6) * dx - dx);
    }
    // Tops centred on each point, then parted to a line apart about their middle.
    // Curve A alone (Curve B not worked) takes its name at its point.
    double ya = a4.y() - th / 2, yb = b4 ? b4->y() - th / 2 : ya;
    // Also true when B's point lies above A's, so Curve A always ends up as the upper name. With
    // th = 200, ya = 1000 and yb = 1100 the middle is 1150, and the tops become 935 and 1165,
    // which is 230 (th + margin) apart.
    if (b4 && yb - ya < th + margin) {
        const double middle = (ya + yb + th) / 2;
        ya = middle - th - margin / 2;
        yb = middle + margin / 2;
    }
    // Both inside the row band of their middle when it holds them.
    if (k.dy > 0) {
        const double band = std::floor(((ya + yb + th) / 2) / k.dy) * k.dy;
        const double top = band + margin, bottom = band + k.dy - margin;
        if (yb + th - ya <= bottom - top) {
            // Moves both names down to the band's top or up to its bottom, or not at all when they
            // are inside. Going on from the numbers above with dy = 675: the band is 675 to 1350,
            // less margins 705 to 1320, the names end at 1365, so the shift is -45.
            const double shift = std::max(top - ya, std::min(0.0, bottom - (yb + th)));
            ya += shift;
            yb += shift;
        }
    }
    // Never out of the plot's frame (50 twips inside its bottom), where a point off it (a depth below 0) takes them.
    const double lowest = H - 50 - margin - th;
    if (yb > lowest) {
        // Curve A moves first and by the same amount, so the gap between the names is kept.
        ya -= yb - lowest;
        yb = lowest;
    }
    if (ya < margin) {
        // Worked out before ya is overwritten, as it needs the old value to move Curve B equally
        // far. The limit at `lowest` comes first if the plot is too low for both.
        yb = std::min(lowest, yb + margin - ya);
        ya = margin;
    }
    for (int i = 0; i < (b4 ? 2 : 1); ++i) {
        s.setCurrentX(left + margin);
        s.setCurrentY(i == 0 ? ya : yb);
        s.print(names[i], LineEnd::Keep);
    }
    // The caller's font is put back, since the size chosen here fits these two names only.
    s.setFont(kept);
}

} // namespace

// Both charts share the grain-size chart's layout, which is what lets chartOnPage take the outer
// size of either picture from it.
GraphLayout hydrometerChartLayout()
{
    return GrainSizeChartLayout();
}

// Everything is a share of the box, except the 500 twips under the jars, the ticks, the stem and
// the label offsets. Each jar is a quarter of the box wide, centred at one and three quarters of
// it: in page 1's box, 4260 wide from 500, they are 1065 wide and start at 1032.5 and 3162.5.
void DrawJarSketch(Surface &s, const QRectF &box)
{
    const double left = box.left(), top = box.top(), width = box.width(), height = box.height();
    const double jarW = width / 4, jarH = height * 0.7;
    const double baseY = top + height - 500;
    const double jarTop = baseY - jarH;
    const double xs[2] = {left + width / 4 - jarW / 2, left + 3 * width / 4 - jarW / 2};
    // Measured down from the rim, so the second level (0.18) stands higher than the first (0.25),
    // as the immersed hydrometer raises the water.
    const double levels[2] = {jarTop + jarH * 0.25, jarTop + jarH * 0.18};
    s.setDrawWidth(2);
    for (int i = 0; i < 2; ++i) {
        const double x = xs[i];
        s.line(x, jarTop, x, baseY);
        s.line(x + jarW, jarTop, x + jarW, baseY);
        s.line(x - 150, baseY, x + jarW + 150, baseY);
        s.setDrawWidth(1);
        s.line(x, levels[i], x + jarW, levels[i], kBlue);
        // Four graduation ticks divide the water depth, not the jar's height, into five.
        for (int k = 1; k <= 4; ++k)
            s.line(x, levels[i] + k * (baseY - levels[i]) / 5, x + 150, levels[i] + k * (baseY - levels[i]) / 5);
        s.setDrawWidth(2);
        const QString label = i == 0 ? QStringLiteral("V1") : QStringLiteral("V2");
        s.printAt(label, x + jarW + 100, levels[i] - s.textHeight(label) / 2, LineEnd::Keep);
    }
    // The hydrometer in the second jar: stem above the bulb, the bulb below the water line.
    const double cx = xs[1] + jarW / 2;
    // Counted from the rim, the bulb reaches from 0.18 + 0.25 = 0.43 to 0.73 of the jar's height,
    // so it stays under water and clear of the base.
    const double bulbTop = levels[1] + jarH * 0.25, bulbBottom = bulbTop + jarH * 0.3;
    s.setDrawWidth(1);
    s.line(cx - 40, jarTop - 300, cx - 40, bulbTop);
    s.line(cx + 40, jarTop - 300, cx + 40, bulbTop);
    s.line(cx - jarW / 6, bulbTop, cx + jarW / 6, bulbBottom, std::nullopt, LineMode::Box);
    // page1Body draws its frame lines right after this and relies on the width of 2.
    s.setDrawWidth(2);
}

// Works in two pictures in turn: the numbers and captions go into the outer one, offset by L and
// T, and the grid, points and curves into the plot, whose own origin is its top left corner. The
// scale is used only when `plot.drawn` is set.
void DrawCalibrationChart(Surface &s, const QRectF &target, const CalibrationPlot &plot)
{
    GraphPicture g(s, target, hydrometerChartLayout());
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H();
    const CalibrationScale &k = plot.scale;
    g.beginOuter();
    if (plot.drawn) {
        for (int i = 1; i <= k.nx; ++i) {
            const QString t = Str(k.xstep * i);
            s.printAt(t, L + i * k.dx - s.textWidth(t), T + H + 20);
        }
        // The numbers count up from the bottom edge while y grows downward, hence the subtraction;
        // half a digit's height centres each one on its line.
        for (int i = 1; i <= k.ny; ++i)
            s.printAt(Str(k.ystep * i), L - 300, T + H - i * k.dy - s.textHeight(QStringLiteral("5")) / 2);
        s.printAt(QStringLiteral("0"), L - 250, T + H + 20);
        s.setForeColor(kBlue);
        s.printAt(QStringLiteral("R"), L + (W - s.textWidth(QStringLiteral("R"))) / 2, T + H + 400);
        const QString up = QStringLiteral("Distance to Center of Bulb(H), cm");
        g.printRotatedCaption(up, 400, T + H - (H - s.textWidth(up)) / 2);
        s.setForeColor(Qt::black);
    }
    g.end();
    g.beginPlot();
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawWidth(1);
    s.setFontTransparent(true);
    if (plot.drawn) {
        for (int i = 1; i <= k.nx; ++i)
            s.line(i * k.dx, 0, i * k.dx, H);
        for (int i = 1; i <= k.ny; ++i)
            s.line(0, i * k.dy, W, i * k.dy);
        // Turns a reading and a depth into plot twips, with depth 0 on the bottom edge. With dx =
        // 1000 per 10 and dy = 675 per 5 in a plot 3375 high, r = 25 and h = 10 give (2500, 2025).
        auto at = [&](double r, double h) { return QPointF(k.dx * r / k.xstep, H - k.dy * h / k.ystep); };
        // Points outside the plot are left out rather than moved to its edge; the one twip of
        // slack keeps those lying on the frame.
        for (int i = 0; i < 4; ++i)
            for (int curve = 0; curve < (plot.withCurveB ? 2 : 1); ++curve)
                if (const QPointF p = at(plot.r[i], curve == 0 ? plot.ha[i] : plot.hb[i]);
                    g.markable(p) && QRectF(0, 0, W, H).adjusted(-1, -1, 1, 1).contains(p)) {
                    s.pset(p.x(), p.y());
                    s.circle(p.x(), p.y(), kPointRadius);
                }
        placeCurveNames(s, k, W, H, at(plot.r[3], plot.ha[3]),
                        plot.withCurveB ? std::optional<QPointF>(at(plot.r[3], plot.hb[3])) : std::nullopt);
        // A curve without a fitted line is skipped. The ends are taken from the fitted line at the
        // first and last reading, not from the measured points, so the line need not pass through
        // the circles.
        for (const auto &line : {plot.curveA, plot.curveB})
            if (line) {
                // The line is cut at the chart's frame.
                QPointF a = at(plot.r[0], line->slope * plot.r[0] + line->intercept),
                        b = at(plot.r[3], line->slope * plot.r[3] + line->intercept);
                // The ends are cut in place, and a line wholly outside the frame draws nothing.
                if (clipSegment(a, b, QRectF(0, 0, W, H)))
                    g.segment(a, b, kBlue);
            }
    }
    g.end();
}

void DrawHydrometerGrainChart(Surface &s, const QRectF &target, const QList<GrainSizePoint> &points)
{
    GrainSizeChartStyle style;
    style.leftSize = 0.1;
    style.labelPattern = QStringLiteral("#0.##########");
    style.rightLabel = QString(); // placed below, centred on the right edge itself
    style.sieveMarks = false;
    const GrainSizeChartLayout layout = grainLayout();
    DrawGrainSizeChartFrame(s, target, style, layout, [&](Surface &p, const GrainSizeAxis &axis) {
        p.setDrawStyle(DrawStyle::Solid);
        p.setDrawWidth(1);
        p.setFillStyle(FillStyle::Transparent);
        // All points are marked first, then each is joined to the one before it in the list's own
        // order. A single point gets its mark and no line; an empty list leaves the bare frame.
        for (const GrainSizePoint &pt : points)
            markGrainSizePoint(p, axis, pt.d, pt.p, 30, QColor(Qt::black));
        for (int i = 1; i < points.size(); ++i)
            drawGrainSizeLine(p, axis, points[i - 1].d, points[i - 1].p, points[i].d, points[i].p, kBlue);
    });
    // The outer picture is opened a second time, over the finished frame, to add the last label.
    // Font, colour and transparency are set again for it.
    s.beginPicture(target, layout.outer);
    s.setFont(pictureFont());
    s.setForeColor(Qt::black);
    s.setFontTransparent(true);
    const QString right = QStringLiteral("0.00001");
    // Centred on the plot's right edge at 1320 + 7545 = 8865. Its top is at 3375 + 440 = 3815, 80
    // below the plot's lower edge at 360 + 3375 = 3735.
    s.printAt(right, layout.plot.left() + layout.plot.width() - s.textWidth(right) / 2,
              layout.plot.height() + 240 + 200);
    s.endPicture();
}

void DrawHydrometerPage1(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                         const QDate &date)
{
    DrawSoilPageHeader(s, d.frame, brand, page1Options(s, sheet, date));
    // The logo and the repeated name go on after the header and before the body, so the body is
    // drawn over them. A brand without a logo still gets its name repeated.
    if (sheet == HydrometerSheet::HiddenButton && brand.isSet()) {
        if (!brand.logo.isNull())
            s.paintPicture(brand.logo, 710, 1600, 1080, 1080);
        DrawRepeatedBrandName(s, brand);
    }
    page1Body(s, d, sheet);
}

void DrawHydrometerPage2(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                         const QDate &date)
{
    const bool preview = sheet == HydrometerSheet::Preview;
    page2Header(s, d, brand, sheet, date);
    s.setFontSize(12);
    s.setFontBold(true);
    s.setFontTransparent(true);
    // TH and CW are measured once, in bold 12 point, and serve all sheets of the table.
    const double TH = s.textHeight(QStringLiteral("n"));
    const double CW = (s.scaleWidth() - 1000) / 13;
    // Nothing runs into the footer: rows and the chart end this far above its line.
    const double bottom = s.height() - (preview ? 1200 : 1000) - 200;
    // The two heading lines are taken off: with a bottom at 14800 and TH = 300, 11300 / 300 gives
    // 37 lines and so 35 rows. At least one row is placed per sheet, or the loop below would not
    // advance.
    const int perSheet = std::max(1, int((bottom - kTableTop) / TH) - 2);
    // Row 0 of the table is its heading and is not counted. As the loop tests at its end, a table
    // with no data rows still gets its headings and frame.
    const int total = d.readings.rows() - 1;
    int done = 0;
    double tableBottom = kTableTop;
    do {
        if (done > 0) {
            // A previewed page is a single sheet, so it ends here when rows are left over, and the
            // chart is then not shown.
            if (preview)
                return;
            s.newPage();
            page2Header(s, d, brand, sheet, date);
            // Set again after the header has been drawn, so that the rows keep the size TH was
            // measured with.
            s.setFontSize(12);
        }
        const int rows = std::min(perSheet, total - done);
        s.setFontBold(true);
        readingsFrame(s, CW, TH, rows);
        s.setFontBold(false);
        for (int j = 1; j <= rows; ++j)
            for (int i = 0; i < kSizeGridCols; ++i) {
                // `done` carries the count over from earlier sheets: with 35 rows per sheet, the
                // second sheet's first line is table row 36.
                const QString text = d.readings.cell(done + j, i).trimmed();
                if (text.isEmpty())
                    continue;
                s.setCurrentY(kTableTop + (j + 1) * TH);
                s.printCentredFitted(text, kLeft + i * CW, CW, LineEnd::Keep);
            }
        done += rows;
        tableBottom = kTableTop + TH * (rows + 2);
    } while (done < total);

    s.setFontBold(false);
    const GraphLayout layout = hydrometerChartLayout();
    double y0 = tableBottom + TH + 200;
    // With TH = 300, 10 rows end at 7100 and the chart runs from 7600 to 12175, which fits above
    // 14800. With 20 rows it would end at 15175, so it goes to a new sheet on paper and is left
    // out of the preview.
    if (y0 + layout.outer.height() > bottom) {
        if (preview)
            return;
        s.newPage();
        page2Header(s, d, brand, sheet, date);
        y0 = kTableTop;
    }
    const double x0 = 500 + (s.scaleWidth() - 500 - layout.outer.width()) / 2;
    chartOnPage(s, x0, y0, [&](Surface &p, const QRectF &target) { DrawHydrometerGrainChart(p, target, d.points); });
    s.setFontSize(12);
    s.setFontBold(false);
    s.setDrawWidth(1);
}

void DrawHydrometerReport(Surface &s, const HydrometerReportData &d, const PageBrand &brand, HydrometerSheet sheet,
                          const QDate &date)
{
    // Comes first because both pages take their widths and heights from the surface.
    s.setOrientation(Orientation::Portrait);
    DrawHydrometerPage1(s, d, brand, sheet, date);
    s.newPage();
    DrawHydrometerPage2(s, d, brand, sheet, date);
}

bool PrintHydrometerReport(QWidget *parent, const HydrometerReportData &d, Database &project,
                           const QString &projectPath, HydrometerSheet sheet, PrintTo to)
{
    // `d` is captured by reference, so the drawing has to be finished before this call returns. No
    // date is passed, so the pages carry the current one.
    return PrintReportDocument(
        parent, project, reportPdfFile(projectPath, QStringLiteral("Hydrometer")),
        [&](Surface &s, const PageBrand &brand) { DrawHydrometerReport(s, d, brand, sheet); }, to);
}

// Each routine keeps its own copy of `data` and calls it at every drawing, so a redrawn page shows
// the form as it then stands. Whatever `data` itself refers to must live as long as the preview
// can draw.
QList<PreviewWindow::PageRoutine> hydrometerPreviewPages(std::function<HydrometerReportData()> data)
{
    return {
        [data](Surface &s, const PageBrand &brand) { DrawHydrometerPage1(s, data(), brand, HydrometerSheet::Preview); },
        [data](Surface &s, const PageBrand &brand) {
            DrawHydrometerPage2(s, data(), brand, HydrometerSheet::Preview);
        }};
}

PreviewWindow *ShowHydrometerPreview(QPointer<PreviewWindow> &window, Database &project,
                                     std::function<HydrometerReportData()> data, std::function<void()> print,
                                     QWidget *parent, const PageMetrics &page)
{
    return ShowTwoPagePreview(window, project, hydrometerPreviewPages(std::move(data)), std::move(print), parent, page);
}

} // namespace gv
