// The stress-penetration and dry density-bearing ratio graphs: labels and captions on the outer picture; grid,
// markers and curves on the plot.
#include "programs/tamsel/graphs.h"

#include "frame/graphs/emptygraph.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"
#include "tools/spline.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <tuple>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
// A mistyped reading (a penetration of 50 for 0.50, a dial of 1e9) must not stall the form drawing millions of
// grid lines: past this many the rest is left out.
constexpr int kMostDivisions = 1000;
// A density curve of more points than this draws no finer on any plot; past it its step is raised.
constexpr double kMostCurvePoints = 2000;

// Left of a plot the labels keep 30 twips clear of it and a pixel clear of the upright caption, whose line (with
// the stand-in face's leading) reaches x 400.
constexpr double kLabelGap = 30;
constexpr double kCaptionRight = 400 + kTwipsPerScreenPixel;
// A label under the plot ends two pixels inside the outer picture's right frame (80 twips in from its edge).
const double kLabelsRight = TamselGraphLayout().outer.width() - 80 - 2 * kTwipsPerScreenPixel;

// A whole number as an axis label; in powers of ten ("2E6", "1.2E7") when `powers`.
QString labelText(double value, bool powers)
{
    if (!powers || value == 0)
        return QString::number(qint64(value));
    const int exponent = int(std::floor(std::log10(value) + 1e-9));
    return QString::number(value / std::pow(10.0, exponent), 'g', 3) + QStringLiteral("E") + QString::number(exponent);
}

// Whether a label of the value is too wide, even at 7 point, for the room between the caption and the plot.
bool needsPowers(Surface &s, double L, double value)
{
    const double size = s.font().size;
    s.setFontSize(7);
    const bool wide = s.textWidth(labelText(value, false)) > L - kLabelGap - kCaptionRight;
    s.setFontSize(size);
    return wide;
}

// A whole-number axis label, its left edge 400 left of the plot and moved right so that labels of up to three
// digits end at the same place. A label that would reach the plot ends 30 twips short of it, scaled down (to 7
// point at the smallest) where it would reach the caption.
void axisLabel(Surface &s, double L, double top, double value, bool alignThree, bool powers = false)
{
    const QString text = labelText(value, powers);
    double x = L - 400;
    if (alignThree && text.size() == 1)
        x += s.textWidth(QStringLiteral("00"));
    else if (text.size() == 1 || (alignThree && text.size() == 2))
        x += s.textWidth(QStringLiteral("0"));
    if (x + s.textWidth(text) <= L - kLabelGap) {
        s.printAt(text, x, top);
        return;
    }
    const double size = s.font().size;
    s.setFontSize(std::max(s.fittedFontSize(text, L - kLabelGap - kCaptionRight), 7.0));
    s.printAt(text, L - kLabelGap - s.textWidth(text), top);
    s.setFontSize(size);
}

// The two rotated and centred captions of a graph.
void captions(GraphPicture &g, const QString &across, const QString &up)
{
    Surface &s = g.surface();
    s.setForeColor(kBlue);
    s.printAt(across, g.L() + (g.W() - s.textWidth(across)) / 2, g.T() + g.H() + 350);
    // 80 twips left of its place at 200, so the stand-in face's upright line stays clear of three-digit labels.
    g.printRotatedCaption(up, 120, g.T() + g.H() - (g.H() - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);
}

// The spline through three (density, ratio) points tabulated every 0.005; an empty table when a point is not
// there or the curve cannot be built (then `spoilt`: the points are there, the spline refuses them). A ratio
// `beyond` its bounds leaves the curve out without a reason here: its own line names it.
TextTable splineCurve(const std::optional<double> densities[3], const std::optional<double> ratios[3],
                      const std::optional<double> beyond[3], const TextTable &compaction, int densityColumn,
                      const char *at, QString *why, bool *spoilt)
{
    TextTable points(4, 2), work(4, 5), curve(2, 2);
    // What the curve lacks, each kind said once for all the molds that lack it.
    QStringList noDensity, noRatio;
    for (int j = 1; j <= 3; ++j) {
        if (!densities[j - 1])
            noDensity << TamselColumnNumber(compaction, densityColumn + j);
        if (!ratios[j - 1] && !beyond[j - 1])
            noRatio << TamselColumnNumber(compaction, j);
        if (densities[j - 1] && ratios[j - 1]) {
            points.setCell(j, 0, plainText(*densities[j - 1]));
            points.setCell(j, 1, plainText(*ratios[j - 1]));
        }
    }
    const QString ratioAt = QStringLiteral("the bearing ratio at %1 in").arg(QString::fromLatin1(at));
    if (!noDensity.isEmpty() && noDensity == noRatio) {
        *why = QStringLiteral("the dry density and %1 of %2 are blank").arg(ratioAt, TamselMoldsText(noDensity));
        return TextTable();
    }
    QStringList lacking;
    if (!noDensity.isEmpty())
        lacking << QStringLiteral("the dry density of ") + TamselMoldsText(noDensity);
    if (!noRatio.isEmpty())
        lacking << ratioAt + QStringLiteral(" of ") + TamselMoldsText(noRatio);
    if (!lacking.isEmpty()) {
        *why = lacking.join(QStringLiteral(", ")) +
               (lacking.size() == 1 ? QStringLiteral(" is blank") : QStringLiteral(" are blank"));
        return TextTable();
    }
    for (int j = 0; j < 3; ++j)
        if (beyond[j])
            return TextTable();
    // Tabulated every 0.005 g/cm^3, a step raised through the readable series while that makes more points than
    // the plot has pixels many times over (a volume typed a hundredth spreads the densities a hundredfold).
    double low = *densities[0], high = *densities[0];
    for (int j = 1; j < 3; ++j) {
        low = std::min(low, *densities[j]);
        high = std::max(high, *densities[j]);
    }
    double step = 0.005;
    while (std::isfinite(high - low) && (high - low) / step > kMostCurvePoints && step < 1e9)
        step = nextReadableStep(step, true);
    SplineStatus status = computeSplineDerivatives(points, work);
    if (status.ok())
        status = interpolateSpline(points, work, step, curve);
    if (!status.ok()) {
        *why = status.message;
        *spoilt = true;
        return TextTable();
    }
    return curve;
}

// The points the stress - penetration graph leaves out, named once with their readings as ranges: its penetration
// axis starts at 0, so a reading's points at a penetration below 0 lie left of it (the first row too, where a mold's
// line starts). A stress is never below 0 (K above 0, dial readings 0 or more), nor then a bearing ratio.
QStringList leftOutOfGraphs(const TextTable &penetrate)
{
    QList<int> left;
    for (int r = 0; r < penetrate.rows(); ++r) {
        const std::optional<double> x = strictNumber(penetrate.cell(r, 0));
        bool point = false;
        for (int m = 0; m < 3; ++m)
            point = point || strictNumber(penetrate.cell(r, 3 + 3 * m));
        if (x && *x < 0 && point)
            left << r + 1;
    }
    if (left.isEmpty())
        return {};
    return {QStringLiteral("The Penetration at %1 is below 0, left of the stress - penetration graph's 0: the graph "
                           "leaves %2 out.")
                .arg(namedRuns(left, QStringLiteral("reading"), QStringLiteral("readings"), u"–"),
                     left.size() == 1 ? QStringLiteral("its points") : QStringLiteral("their points"))};
}

} // namespace

TamselPlotResult PlotTamselGraphs(const TamselGrids &grids, int type, TextTable &summary, const QString &k)
{
    TamselPlotResult result;
    TamselPlot &p = result.plot;
    p.plotted = true;
    p.type = type;
    const int rows = plottedReadings(grids.penetrate);
    p.penetrate = TextTable(std::max(rows, 1), kTamselPenetrateCols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kTamselPenetrateCols; ++c)
            p.penetrate.setCell(r, c, grids.penetrate.cell(r, c));
    p.ratios = ComputeBearingRatios(grids.penetrate);
    const int densityColumn = type == 2 ? 0 : 3; // the molds of the chosen condition: columns 1-3 or 4-6
    for (int j = 0; j < 3; ++j)
        p.densities[j] = strictNumber(grids.compaction.cell(7, densityColumn + j + 1));

    result.messages << FillResultsTable(summary, grids, p.ratios, type == 2)
                    << TamselRatiosBeyondLines(grids, p.ratios, k);
    result.method = compactionMethod(grids.compaction.cell(2, 1));
    // The method is told by mold 1's blows; without them it is left blank.
    const QString blows = grids.compaction.cell(2, 1).trimmed();
    const QString blowsName =
        QStringLiteral("Number of Blows per Layer, mold %1").arg(TamselColumnNumber(grids.compaction, 1));
    if (!result.method)
        result.messages << (blows.isEmpty()
                                ? QStringLiteral("%1 is blank; the compaction method is left blank.").arg(blowsName)
                                : QStringLiteral("%1: \"%2\" ends in neither 3 (standard) nor 5 (modified); "
                                                 "the compaction method is left blank.")
                                      .arg(blowsName, blows));
    // A ratio needs a reading at exactly its penetration: without one it is not 0 but unknown.
    const struct {
        bool found;
        int row;
        const char *at;
    } sets[2] = {{p.ratios.found01, 2, "0.1"}, {p.ratios.found02, 3, "0.2"}};
    for (const auto &set : sets) {
        if (set.found)
            continue;
        QStringList molds;
        for (int j = 1; j <= 3; ++j) {
            summary.setCell(set.row, j, QString());
            molds << TamselColumnNumber(grids.compaction, j);
        }
        result.messages << QStringLiteral("No penetration reading at exactly %1 in: the bearing ratios at %1 in of "
                                          "molds %2 are left blank.")
                               .arg(QString::fromLatin1(set.at), molds.join(QStringLiteral(", ")));
    }

    result.messages << leftOutOfGraphs(p.penetrate);

    if (type != 1 && type != 2) {
        result.messages << QStringLiteral("No type of test is chosen (Soaked or Unsoaked): the dry density - "
                                          "bearing ratio graph is left empty.");
        return result;
    }
    // Each set's curve is built on its own: one set lacking a ratio still leaves the other drawn.
    QString why01, why02;
    bool spoilt01 = false, spoilt02 = false;
    p.curve01 = splineCurve(p.densities, p.ratios.at01, p.ratios.beyond01, grids.compaction, densityColumn, "0.1",
                            &why01, &spoilt01);
    p.curve02 = splineCurve(p.densities, p.ratios.at02, p.ratios.beyond02, grids.compaction, densityColumn, "0.2",
                            &why02, &spoilt02);
    // Both curves lacking the same molds' values are named in one line, the two ratios together.
    QString both = why01;
    both.replace(QStringLiteral("the bearing ratio at 0.1 in"), QStringLiteral("the bearing ratios at 0.1 and 0.2 in"));
    QString both02 = why02;
    both02.replace(QStringLiteral("the bearing ratio at 0.2 in"),
                   QStringLiteral("the bearing ratios at 0.1 and 0.2 in"));
    // "the bearing ratio ... is blank" said of both sets is "the bearing ratios ... are blank".
    if (both != why01)
        both.replace(QStringLiteral(" is blank"), QStringLiteral(" are blank"));
    if (p.curve01.rows() == 0 && p.curve02.rows() == 0 && !why01.isEmpty() && (why01 == why02 || both == both02))
        result.messages << QStringLiteral("The dry density - bearing ratio curves cannot be drawn (%1); only their "
                                          "points are shown.")
                               .arg(both);
    else
        for (const auto &[curve, at, why] : {std::tuple{&p.curve01, "0.1", &why01}, {&p.curve02, "0.2", &why02}})
            if (curve->rows() == 0 && !why->isEmpty())
                result.messages << QStringLiteral("The dry density - bearing ratio curve at %1 in cannot be drawn "
                                                  "through the three molds (%2); only its points are shown.")
                                       .arg(QString::fromLatin1(at), *why);
    // A curve refused by the spline (two molds of one density) has its densities told, with what they come from.
    if (spoilt01 || spoilt02)
        result.messages << TamselCurveDensitiesLine(grids, type == 2);
    return result;
}

void DrawStressPenetrationGraph(Surface &s, const QRectF &target, const TamselPlot &plot)
{
    GraphPicture g(s, target, TamselGraphLayout());
    g.beginOuter();
    if (!plot.plotted) {
        endEmptyGraph(g);
        return;
    }
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H();
    const TextTable &pen = plot.penetrate;
    const double h = s.textHeight(QStringLiteral("1"));
    // As many steps as labels one line high stand apart in the plot's height.
    const StressAxis axis = stressAxis(largestStress(pen), int(H / h));
    const double dy = H / axis.count;
    const double nx = penetrationDivisions(pen);
    const double dx = W / nx;
    const bool powers = needsPowers(s, L, double(axis.count) * axis.step);
    for (int i = 0; i < axis.count && i < kMostDivisions; ++i)
        axisLabel(s, L, T + H - i * dy - h / 2, double(i) * axis.step, true, powers);
    axisLabel(s, L, T - h / 2, double(axis.count) * axis.step, true, powers);
    const double zero = s.textWidth(QStringLiteral("0"));
    // A penetration in two decimals; one typed far wrong (1e300 in) in at most 15 characters.
    auto penetrationLabel = [](double value) {
        const QString text = Format(value, u"#0.00");
        return text.size() <= 15 ? text : readableNumber(value);
    };
    // A label's left edge: by its division, moved left so that it ends inside the outer picture.
    auto leftOf = [&](const QString &text, double x) {
        return std::min(L + x - s.textHeight(text) / 2 - zero / 2, kLabelsRight - s.textWidth(text));
    };
    auto across = [&](double value, double x) {
        s.printAt(penetrationLabel(value), leftOf(penetrationLabel(value), x), T + H + 50);
    };
    // Every division is labelled while its labels stand a blank apart; else every 2nd, 5th, 10th... division is.
    const double room = s.textWidth(penetrationLabel(nx * 0.1)) + s.textWidth(QStringLiteral(" "));
    // The step is a whole count of divisions (1, 2, 5 x 10^n), counted in doubles so that readings that run far (a
    // penetration typed 1e300) still give labels a blank apart.
    double every = 1;
    while (every * dx < room && every < nx)
        every = nextReadableStep(every);
    for (double i = every; i <= nx - 1 && i / every < kMostDivisions; i += every) {
        // The end's label keeps its place: a label ending less than a blank before it is left out.
        const QString text = penetrationLabel(i * 0.1);
        if (leftOf(text, i * dx) + s.textWidth(text) + s.textWidth(QStringLiteral(" ")) <=
            leftOf(penetrationLabel(nx * 0.1), nx * dx))
            across(i * 0.1, i * dx);
    }
    across(nx * 0.1, nx * dx);
    captions(g, QStringLiteral("Penetration, in"), QStringLiteral("Resistant of Penetration, lb/in^2"));

    g.beginPlot();
    for (int i = 0; i < axis.count && i < kMostDivisions; ++i)
        s.line(0, H - i * dy, W, H - i * dy, kBlack);
    // Divisions closer than three pixels would fill the plot with ink: then only the labelled ones are ruled.
    const double ruled = dx < kClosestRules ? every : 1;
    for (double i = ruled; i <= nx - 1 && i / ruled < kMostDivisions; i += ruled)
        s.line(i * dx, 0, i * dx, H, kBlack);
    // A reading without a penetration or a stress has no point: the line runs on from the mold's last one.
    auto point = [&](int r, int m) -> std::optional<QPointF> {
        const auto x = strictNumber(pen.cell(r, 0)), y = strictNumber(pen.cell(r, 3 + 3 * m));
        if (!x || !y)
            return std::nullopt;
        return QPointF(*x * dx / 0.1, H - *y * dy / axis.step);
    };
    const QColor colours[3] = {kGreen, kRed, kBlue};
    std::optional<QPointF> last[3];
    for (int m = 0; m < 3; ++m)
        last[m] = pen.rows() > 0 ? point(0, m) : std::nullopt;
    // A point left of the axis' 0 (a penetration below 0, named by Plot Graph) gets no marker outside the plot; its
    // line runs to the plot's edge.
    const QRectF inside = QRectF(0, 0, W, H).adjusted(-1, -1, 1, 1);
    for (int r = 1; r < pen.rows(); ++r)
        for (int m = 0; m < 3; ++m) {
            const std::optional<QPointF> at = point(r, m);
            if (!at)
                continue;
            const QPointF p = *at;
            if (g.markable(p) && inside.contains(p)) {
                if (m == 0) {
                    s.circle(p.x(), p.y(), 30, kBlack);
                } else if (m == 1) {
                    s.setFillStyle(FillStyle::Solid);
                    s.setFillColor(kBlack);
                    s.circle(p.x(), p.y(), 30, kBlack);
                    s.setFillStyle(FillStyle::Transparent);
                } else {
                    s.line(p.x() - 25, p.y() - 25, p.x() + 25, p.y() + 25, kBlack, LineMode::Box);
                }
            }
            if (last[m])
                g.segment(*last[m], p, colours[m]);
            last[m] = p;
        }
    g.end();
    g.end();
}

void DrawDensityRatioGraph(Surface &s, const QRectF &target, const TamselPlot &plot)
{
    GraphPicture g(s, target, TamselGraphLayout());
    g.beginOuter();
    if (!plot.plotted) {
        endEmptyGraph(g);
        return;
    }
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H();
    const bool chosen = plot.type == 1 || plot.type == 2;
    const BearingRatios &r = plot.ratios;
    double largest = 0;
    QList<double> densities;
    for (int j = 0; j < 3; ++j) {
        largest = std::max({largest, r.at01[j].value_or(0), r.at02[j].value_or(0)});
        if (plot.densities[j])
            densities << *plot.densities[j];
    }
    const double h = s.textHeight(QStringLiteral("1"));
    // As many steps as labels one line high stand apart in the plot's height.
    const StressAxis axis = ratioAxis(largest, int(H / h));
    const double dy = H / axis.count;
    const double zero = s.textWidth(QStringLiteral("0"));
    // A density label's left edge under the plot: centred on its division as the form lays it out, and moved left
    // so that it ends inside the outer picture.
    auto acrossLeft = [&](const QString &text, double x) {
        return std::min(L + x - s.textHeight(text) / 2 - zero / 2, kLabelsRight - s.textWidth(text));
    };
    // Whether every label of the axis stands a digit clear of the next, the end's moved in from the frame too.
    auto standApart = [&](const DensityAxis &a) {
        if (!(a.divisions >= 1))
            return true;
        if (a.divisions >= kMostDivisions)
            return false;
        const long long n = std::llround(a.divisions);
        double end = -std::numeric_limits<double>::infinity();
        for (long long i = 0; i <= n; ++i) {
            const QString text = Format(a.bottom + i * a.step, u"#0.00");
            const double left = acrossLeft(text, i * W / a.divisions);
            if (left < end + zero)
                return false;
            end = left + s.textWidth(text);
        }
        return true;
    };
    // As many divisions as labels, the wider end's with a digit's gap, stand apart in the plot's width; fewer while
    // the labels of the thinned axis (its ends moved out, the last one kept inside the frame) still reach each other.
    const DensityAxis table = densityAxis(densities);
    const double label =
        std::max(s.textWidth(Format(table.bottom, u"#0.00")), s.textWidth(Format(table.top, u"#0.00")));
    DensityAxis dens = densityAxis(densities, int(W / (label + zero)));
    while (dens.divisions > 1 && !standApart(dens)) {
        const DensityAxis fewer = densityAxis(densities, int(std::ceil(dens.divisions - 1e-6)) - 1);
        if (!(fewer.divisions < dens.divisions)) // a step past any density drawn is raised no further
            break;
        dens = fewer;
    }
    const double dx = dens.divisions > 0 ? W / dens.divisions : 0;
    if (chosen) {
        const bool powers = needsPowers(s, L, double(axis.count) * axis.step);
        for (int i = 0; i < axis.count && i < kMostDivisions; ++i)
            axisLabel(s, L, T + H - i * dy - h / 2, double(i) * axis.step, false, powers);
        axisLabel(s, L, T - h / 2, double(axis.count) * axis.step, false, powers);
        auto across = [&](double value, double x) {
            const QString text = Format(value, u"#0.00");
            s.printAt(text, acrossLeft(text, x), T + H + 50);
        };
        for (int i = 1; i <= dens.divisions && i < kMostDivisions; ++i)
            across(dens.bottom + i * dens.step, i * dx);
        across(dens.bottom, 0);
    }
    captions(g, QStringLiteral("Dry Density, g/cm^3"), QStringLiteral("California Bearing Ratio, %"));

    g.beginPlot();
    if (chosen) {
        for (int i = 0; i < axis.count && i < kMostDivisions; ++i)
            s.line(0, H - i * dy, W, H - i * dy, kBlack);
        for (int i = 1; i <= dens.divisions && i < kMostDivisions; ++i)
            s.line(i * dx, 0, i * dx, H, kBlack);
        auto at = [&](double density, double ratio) {
            return QPointF((density - dens.bottom) * dx / dens.step, H - ratio * dy / axis.step);
        };
        // A mold without a density, or without the ratio, has no point.
        for (int j = 0; j < 3; ++j) {
            if (!plot.densities[j])
                continue;
            const double density = *plot.densities[j];
            const QPointF open = at(density, r.at01[j].value_or(0)), filled = at(density, r.at02[j].value_or(0));
            if (r.at01[j] && g.markable(open))
                s.circle(open.x(), open.y(), 30, kBlack);
            if (r.at02[j] && g.markable(filled)) {
                s.setFillStyle(FillStyle::Solid);
                s.setFillColor(kBlack);
                s.circle(filled.x(), filled.y(), 30, kBlack);
                s.setFillStyle(FillStyle::Transparent);
            }
        }
        for (const TextTable *curve : {&plot.curve01, &plot.curve02})
            for (int row = 2; row < curve->rows(); ++row)
                g.segment(at(Val(curve->cell(row - 1, 0)), Val(curve->cell(row - 1, 1))),
                          at(Val(curve->cell(row, 0)), Val(curve->cell(row, 1))), kMagenta);
    }
    g.end();
    g.end();
}

QStringList TamselCurveLinesSaidOnce(const QStringList &lines, bool unsoaked)
{
    static const QRegularExpression curve(
        QStringLiteral(R"(^The dry density - bearing ratio curves? (?:at 0\.[12] in )?cannot be drawn(?: through the three )"
                       R"(molds)?(?:: | \()the dry density (?:\([a-z ]+\) )?of molds? (.+?) (?:is|are) blank(?:; the design )"
                       R"(value is left blank\.|\); only (?:their|its) points are shown\.)$)"));
    static const QRegularExpression designLine(
        QStringLiteral(R"(^The dry density - bearing ratio curve cannot be drawn through the three molds: .*; the design )"
                       R"(value is left blank\.$)"));
    static const QRegularExpression bothLine(
        QStringLiteral(R"(^The dry density - bearing ratio curves cannot be drawn \(.*\); only their points are shown\.$)"));
    static const QRegularExpression moldsApart(QStringLiteral(", | and "));
    const QString condition = unsoaked ? QStringLiteral("before soaking") : QStringLiteral("after soaking");
    QStringList kept;
    for (const QString &line : lines) {
        // A curve lacking only dry densities an earlier line named, with their condition, follows from that line.
        if (const QRegularExpressionMatch m = curve.match(line); m.hasMatch()) {
            bool said = true;
            for (const QString &mold : m.captured(1).split(moldsApart, Qt::SkipEmptyParts)) {
                const QString place = QStringLiteral("mold %1 (%2)").arg(mold, condition);
                bool named = false;
                for (const QString &before : kept)
                    named = named || before.contains(place, Qt::CaseInsensitive);
                said = said && named;
            }
            if (said)
                continue;
        }
        kept << line;
    }
    // Loads too wide for their column, or beyond the piston's, left blank with what follows from them: the stresses,
    // bearing ratios, curves and design value lacking those molds' ratios follow from that line.
    static const QRegularExpression loads(QStringLiteral(
        R"(^Load of molds? (.+?), readings? .* (?:is too wide for its|lies beyond) .*; left blank, with what follows\.$)"));
    static const QRegularExpression noStress(QStringLiteral(R"(^No stress at [0-9. and]+ in for molds? (.+?): )"));
    static const QRegularExpression noRatio(
        QStringLiteral(R"(^The dry density - bearing ratio curves? (?:at 0\.[12] in )?cannot be drawn(?: through the )"
                       R"(three molds)?(?:: | \()the bearing ratios? at [0-9. and]+ in of molds? (.+?) (?:is|are) )"
                       R"(blank(?:; the design value is left blank\.|\); only (?:their|its) points are shown\.)$)"));
    QStringList wideLoads;
    for (const QString &line : std::as_const(kept))
        if (const QRegularExpressionMatch m = loads.match(line); m.hasMatch())
            wideLoads << m.captured(1).split(moldsApart, Qt::SkipEmptyParts);
    if (!wideLoads.isEmpty())
        kept.removeIf([&](const QString &line) {
            QRegularExpressionMatch m = noStress.match(line);
            if (!m.hasMatch())
                m = noRatio.match(line);
            if (!m.hasMatch())
                return false;
            for (const QString &mold : m.captured(1).split(moldsApart, Qt::SkipEmptyParts))
                if (!wideLoads.contains(mold))
                    return false;
            return true;
        });
    // Neither curve drawn leaves no design value either: the design line's cause is among the curves', said once.
    qsizetype design = -1, both = -1;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (designLine.match(kept[i]).hasMatch())
            design = i;
        else if (bothLine.match(kept[i]).hasMatch())
            both = i;
    }
    if (design >= 0 && both >= 0) {
        kept[both].chop(1);
        kept[both] += QStringLiteral(", and the design value is left blank.");
        kept.removeAt(design);
    }
    return kept;
}

} // namespace gv
