// The triaxial graphs: axes, labels and captions on the outer picture, grid and data on the plot picture.
#include "programs/triaxial/graphs.h"

#include "platform/fonts.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

namespace gv {

namespace {

// Colours of the pictures, the specimens and the fitted lines.
const QColor kBlack(0, 0, 0);
const QColor kCaption(0, 0, 255);
const QColor kFitLine(128, 0, 128);
const std::array<QColor, kTriaxialSpecimens> kSpecimenColour{QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};

// Half the side of a marker square and the radius of a marker circle.
constexpr double kMarker = 15;
// More grid intervals than this on one axis draw nothing on it (a scale taken from nonsense values).
constexpr long long kMaxIntervals = 10000;

// The label step of an axis and its number of intervals; raised when the step table's own step piled its labels.
struct Axis {
    int step = 1;
    int intervals = 1;
    bool raised = false;
};

// Twips kept between two labels of an axis.
constexpr double kLabelGap = 30;
// The least x the upward caption may stand at (clear of the outer picture's 2-pixel frame) and the twips it keeps
// from the labels.
constexpr double kCaptionLeftmost = 3 * kTwipsPerScreenPixel;
constexpr double kCaptionGap = kTwipsPerScreenPixel;

// An axis whose labels, `room(axis)` twips apart at the least, would pile on `length` twips: its step raised
// through 1, 2, 5 x 10^n until they stand apart, reaching at least as far as the table's axis did. An axis whose
// labels stand apart keeps its table's step.
Axis readableAxis(Axis axis, double length, const std::function<double(const Axis &)> &room)
{
    const long long top = static_cast<long long>(axis.step) * axis.intervals;
    while (length / axis.intervals < room(axis) && axis.intervals > 1) {
        const long long step = std::llround(nextReadableStep(axis.step));
        if (step > std::numeric_limits<int>::max())
            break;
        axis.step = int(step);
        axis.intervals = int(std::max(1LL, (top + step - 1) / step));
        axis.raised = true;
    }
    return axis;
}

// nearest(x), half to even; none for a value no axis can take.
std::optional<long long> nearest(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e12)
        return std::nullopt;
    return roundHalfEven(v);
}

std::optional<Axis> makeAxis(int step, std::optional<long long> intervals)
{
    if (!intervals || *intervals < 1 || *intervals > kMaxIntervals)
        return std::nullopt;
    return Axis{step, int(*intervals)};
}

// Graph 1 vertical: step 5 above 10 with two intervals per ten, else step 1.
std::optional<Axis> deviatorAxis(double dmax)
{
    const auto n = nearest(dmax);
    if (!n)
        return std::nullopt;
    return dmax > 10 ? makeAxis(5, 2 * (*n / 10 + 1)) : makeAxis(1, *n + 1);
}

// Graph 2, both axes.
std::optional<Axis> pathAxis(double pmax)
{
    const auto n = nearest(pmax);
    if (!n)
        return std::nullopt;
    const int step = pmax > 5 ? 5 : 1;
    return makeAxis(step, *n / step + 1);
}

// Graph 3, both axes: five spare intervals with step 5.
std::optional<Axis> stressAxis(double smax)
{
    const auto n = nearest(smax);
    if (!n)
        return std::nullopt;
    return smax > 5 ? makeAxis(5, *n / 5 + 5) : makeAxis(1, *n + 1);
}

// Draws one graph: the outer picture first, then the plot picture over its place, as the form shows them.
class GraphPainter : public GraphPicture {
public:
    GraphPainter(Surface &s, const QRectF &target, TriaxialGraph which)
        : GraphPicture(s, target, triaxialGraphLayout(which)), s_(s), which_(which)
    {
    }

    // A vertical-axis label at plot height y; labels whose 5-multiple has one digit move right by a digit. The
    // labels of a raised axis, wider, are kept for printRaisedLabels instead.
    void verticalLabel(long long value, long long nudge, double y, bool raised = false)
    {
        const QString text = Str(double(value));
        const double top = T() + y - s_.textHeight(QStringLiteral("1")) / 2;
        if (raised) {
            raisedLabels_.append({text, top, L()}); // starting at the plot: each ends kLabelGap short of it
            return;
        }
        const double x = L() - 350;
        s_.printAt(text, plainText(double(nudge)).size() < 2 ? x + s_.textWidth(QStringLiteral("1")) : x, top);
    }

    // The raised axis's labels, each ending a little left of the plot. Where the widest would reach the upward
    // caption, it moves left as far as the frame allows, and then they step down in size, to 7 point at the least.
    void printRaisedLabels()
    {
        if (raisedLabels_.isEmpty())
            return;
        captionX_ = printUprightLabels(s_,
                                       {.plotLeft = L(),
                                        .gap = kLabelGap,
                                        .captionX = captionX_,
                                        .captionLine = rotatedCaptionLine(s_),
                                        .captionLeftmost = kCaptionLeftmost,
                                        .captionGap = kCaptionGap},
                                       raisedLabels_)
                        .captionX;
        raisedLabels_.clear();
    }

    // A horizontal-axis label under plot position x, centred by half its text height (by half its width on a
    // raised axis).
    void horizontalLabel(long long value, double x, bool raised = false)
    {
        const QString text = Str(double(value));
        // Never past the outer picture's right frame (80 twips in from its edge), two pixels clear of it.
        const double right = triaxialGraphLayout(which_).outer.width() - 80 - 2 * kTwipsPerScreenPixel;
        s_.setCurrentX(
            std::min(L() + x - (raised ? s_.textWidth(text) : s_.textHeight(text)) / 2, right - s_.textWidth(text)));
        s_.setCurrentY(T() + H() + 50);
        s_.print(text);
    }

    // Room a label of the axis takes along it: across, the widest label; upwards, a line of text.
    double labelRoom(const Axis &axis, bool across)
    {
        if (!across)
            return s_.textHeight(QStringLiteral("1")) + kLabelGap;
        const long long top = static_cast<long long>(axis.step) * axis.intervals;
        return s_.textWidth(Str(double(top))) + kLabelGap;
    }

    // The horizontal caption centred under the plot and the vertical one reading upwards beside it.
    void captions(const QString &across, const QString &upwards)
    {
        const bool mohr = which_ == TriaxialGraph::MohrCircle;
        s_.setForeColor(kCaption);
        s_.setCurrentX(L() + (W() - s_.textWidth(across)) / 2);
        s_.setCurrentY(T() + H() + (mohr ? 350 : 250));
        s_.print(across);
        const double w = s_.textWidth(upwards);
        printRotatedCaption(upwards, captionX_, T() + H() - (H() - w) / 2);
        s_.setForeColor(kBlack);
    }

    // A specimen's marker in black: circle (graph 2 and specimen 1), filled square (2) or open square (3).
    void marker(const QPointF &p, int specimen, bool squares)
    {
        // A point left of the axes' zero or below it (a negative p' after a slip) has no place in the plot: its
        // line runs to the frame, without a marker, and the analysis names its reading.
        if (!markable(p) || p.x() < 0 || p.y() > H())
            return;
        if (!squares || specimen == 0)
            s_.circle(p.x(), p.y(), kMarker, kBlack);
        else
            s_.line(p.x() - kMarker, p.y() - kMarker, p.x() + kMarker, p.y() + kMarker, kBlack,
                    specimen == 1 ? LineMode::FilledBox : LineMode::Box);
    }

    // A 2-pixel purple line of the fit, then back to 1 pixel.
    void fitLine(const QPointF &a, const QPointF &b)
    {
        s_.setDrawWidth(2);
        s_.setForeColor(kFitLine);
        segment(a, b, kFitLine);
        s_.setDrawWidth(1);
        s_.setForeColor(kBlack);
    }

    // The points of rows 0 to Rows - 1 joined in the specimen's colour, with markers from row 1 on; a row
    // without a position gets no marker and no line into or out of it.
    template <typename PointOf> void curve(const TextTable &grid, int specimen, bool squares, PointOf pointOf)
    {
        std::optional<QPointF> previous = pointOf(0);
        for (int i = 1; i < grid.rows(); ++i) {
            const std::optional<QPointF> current = pointOf(i);
            if (current) {
                marker(*current, specimen, squares);
                if (previous)
                    segment(*previous, *current, kSpecimenColour[specimen]);
            }
            previous = current;
        }
    }

private:
    Surface &s_;
    TriaxialGraph which_;
    QList<UprightLabel> raisedLabels_; // a raised axis's labels, until printRaisedLabels
    double captionX_ = which_ == TriaxialGraph::MohrCircle ? 400 : 200; // the upward caption's x
};

// A point whose values are read strictly; none when a cell holds no number (a result left blank is no 0).
std::optional<QPointF> strictPoint(const QString &xText, const QString &yText, double xScale, double yScale, double h)
{
    const std::optional<double> x = strictNumber(xText);
    const std::optional<double> y = strictNumber(yText);
    if (!x || !y)
        return std::nullopt;
    const QPointF p(*x * xScale, h - *y * yScale);
    if (!usablePoint(p))
        return std::nullopt;
    return p;
}

// The vertical and horizontal grid and labels of graphs 2 and 3 (same spacing d on both axes).
void squareAxes(GraphPainter &g, const Axis &axis, double d, bool labels)
{
    if (labels) {
        long long n = 0;
        for (double y = 0; y <= g.H(); y = double(++n) * d)
            g.verticalLabel(axis.step * n, 5 * n, g.H() - y, axis.raised);
        g.printRaisedLabels();
        for (int t = 1; t <= axis.intervals; ++t)
            g.horizontalLabel(static_cast<long long>(axis.step) * t, t * d, axis.raised);
        return;
    }
    long long n = 0;
    for (double y = 0; y <= g.H(); y = double(++n) * d)
        g.surface().line(0, g.H() - y, g.W(), g.H() - y);
    for (int t = 1; t < axis.intervals; ++t)
        g.surface().line(t * d, 0, t * d, g.H());
}

// The shared axis of graphs 2 and 3 (one spacing both ways), raised until neither its labels across nor those
// upwards pile.
std::optional<Axis> readableSquareAxis(GraphPainter &g, std::optional<Axis> axis)
{
    if (!axis)
        return axis;
    return readableAxis(*axis, g.W(),
                        [&](const Axis &a) { return std::max(g.labelRoom(a, true), g.labelRoom(a, false)); });
}

// The Mohr axis widened until the largest circle stands whole under the plot's top: with one spacing both ways
// the shear axis reaches `height / width` of the normal axis's top, which must reach the largest radius. A
// widening past the most intervals raises the step through 1, 2, 5 x 10^n instead.
std::optional<Axis> holdingCircles(std::optional<Axis> axis, const TriaxialAnalysis &a, double width, double height)
{
    if (!axis)
        return axis;
    double radius = 0;
    for (const auto &specimen : a.specimens)
        if (specimen.stressesKnown)
            radius = std::max(radius, std::fabs((double(specimen.sigma1) - double(specimen.sigma3)) / 2));
    const double top = radius * width / height;
    if (!std::isfinite(top) || top > 1e12 || top <= double(axis->step) * axis->intervals)
        return axis;
    while (std::ceil(top / axis->step) > kMaxIntervals) {
        axis->step = int(std::llround(nextReadableStep(axis->step)));
        axis->raised = true;
    }
    axis->intervals = std::max(axis->intervals, int(std::ceil(top / axis->step)));
    return axis;
}

} // namespace

TriaxialGraphLayout triaxialGraphLayout(TriaxialGraph which)
{
    if (which == TriaxialGraph::MohrCircle)
        return {QSizeF(9255, 3615), QRectF(1200, 360, 6975, 2535)};
    return {QSizeF(4575, 3255), QRectF(840, 240, 3375, 2415)};
}

void DrawEmptyGraph(Surface &s, const QRectF &target, TriaxialGraph which)
{
    GraphPainter g(s, target, which);
    g.beginOuter();
    g.endBlank();
}

void DrawDeviatorStressGraph(Surface &s, const QRectF &target, const TriaxialReadings &readings,
                             const TriaxialAnalysis &a)
{
    GraphPainter g(s, target, TriaxialGraph::DeviatorStress);
    g.beginOuter();
    // The scale reaches every deviator stress drawn, a mistyped load reading's too, so each marker stands in the plot.
    double deviatorTop = a.deviatorScale;
    for (const TextTable &grid : readings)
        if (triaxialTypedRows(grid) > 0)
            for (int i = 1; i < grid.rows(); ++i)
                if (strictNumber(grid.cell(i, kColStrain)))
                    deviatorTop = std::max(deviatorTop, strictNumber(grid.cell(i, kColDeviator)).value_or(0));
    std::optional<Axis> vertical = deviatorAxis(deviatorTop);
    if (!vertical)
        vertical = deviatorAxis(a.deviatorScale);
    if (vertical)
        vertical = readableAxis(*vertical, g.H(), [&](const Axis &axis) { return g.labelRoom(axis, false); });
    const int xmax = a.strainScale;
    const bool strainAxis = xmax >= 1 && xmax <= kMaxIntervals;
    const double dy = vertical ? g.H() / vertical->intervals : 0;
    const double dx = strainAxis ? g.W() / xmax : 0;

    if (vertical) {
        for (int t = 0; t < vertical->intervals; ++t)
            g.verticalLabel(static_cast<long long>(vertical->step) * t, 5LL * t, g.H() - t * dy, vertical->raised);
        // The top label at the frame, never moved right.
        const long long top = static_cast<long long>(vertical->step) * vertical->intervals;
        if (vertical->raised) {
            g.verticalLabel(top, 0, 0, true);
            g.printRaisedLabels();
        } else {
            s.setCurrentX(g.L() - 350);
            s.setCurrentY(g.T() - s.textHeight(QStringLiteral("1")) / 2);
            s.print(Str(double(top)));
        }
    }
    if (strainAxis) {
        // Past 20 intervals only the even strains are labelled; labels that would still pile go to every 5th,
        // 10th, 20th ... strain.
        long long every = xmax <= 20 ? 1 : 2;
        const double wide = s.textWidth(Str(double(xmax))) + kLabelGap;
        while (every * dx < wide && every < xmax)
            every = std::llround(nextReadableStep(double(every)));
        for (int t = 1; t <= xmax; ++t)
            if (t % every == 0)
                g.horizontalLabel(t, t * dx);
    }
    g.captions(QStringLiteral("Axial Strain, %"), QStringLiteral("Deviator Stress, t/m^2"));

    g.beginPlot();
    if (vertical)
        for (int t = 0; t < vertical->intervals; ++t)
            s.line(0, g.H() - t * dy, g.W(), g.H() - t * dy);
    if (strainAxis) {
        // Every strain ruled while the rules stand three pixels apart; else every 2nd, 5th, 10th ... strain.
        const long long ruled = ruleEvery(dx, kClosestRules);
        for (int t = 1; t < xmax; ++t)
            if (t % ruled == 0)
                s.line(t * dx, 0, t * dx, g.H());
    }
    if (vertical && strainAxis) {
        const double yScale = dy / vertical->step;
        for (int j = 0; j < kTriaxialSpecimens; ++j) {
            const TextTable &grid = readings[j];
            if (triaxialTypedRows(grid) == 0)
                continue;
            g.curve(grid, j, true, [&](int i) {
                return strictPoint(grid.cell(i, kColStrain), grid.cell(i, kColDeviator), dx, yScale, g.H());
            });
        }
    }
    g.end();
    g.end();
}

void DrawStressPathGraph(Surface &s, const QRectF &target, const TriaxialReadings &readings, const TriaxialAnalysis &a)
{
    GraphPainter g(s, target, TriaxialGraph::StressPath);
    g.beginOuter();
    // The scale reaches every p' and q' drawn (a q' above every p' too, its side the shorter), so each marker
    // stands in the plot.
    double pathTop = a.pScale;
    for (const TextTable &grid : readings)
        for (int i = 1; i < grid.rows(); ++i) {
            const std::optional<double> p = strictNumber(grid.cell(i, kColP)), q = strictNumber(grid.cell(i, kColQ));
            if (p && q && std::isfinite(*p) && std::isfinite(*q))
                pathTop = std::max({pathTop, *p, *q * g.W() / g.H()}); // q' on the shorter upright side
        }
    std::optional<Axis> pathScale = pathAxis(pathTop);
    if (!pathScale && std::isfinite(pathTop) && pathTop <= 1e12) {
        // Past the most intervals of step 5 the step is raised through 1, 2, 5 x 10^n until the axis reaches.
        Axis raised{5, 1, true};
        while (std::ceil(pathTop / raised.step) + 1 > kMaxIntervals)
            raised.step = int(std::llround(nextReadableStep(raised.step)));
        raised.intervals = int(std::floor(pathTop / raised.step)) + 1;
        pathScale = raised;
    }
    if (!pathScale)
        pathScale = pathAxis(a.pScale);
    const std::optional<Axis> axis = readableSquareAxis(g, pathScale);
    const double d = axis ? g.W() / axis->intervals : 0;

    if (axis)
        squareAxes(g, *axis, d, true);
    g.captions(QStringLiteral("p', t/m^2"), QStringLiteral("q', t/m^2"));

    g.beginPlot();
    if (axis) {
        squareAxes(g, *axis, d, false);
        const double scale = d / axis->step;
        for (int j = 0; j < kTriaxialSpecimens; ++j) {
            const TextTable &grid = readings[j];
            g.curve(grid, j, false,
                    [&](int i) { return strictPoint(grid.cell(i, kColP), grid.cell(i, kColQ), scale, scale, g.H()); });
        }
        if (a.uu && a.uuPathLevel) {
            const double y = g.H() - *a.uuPathLevel * scale;
            g.fitLine(QPointF(0, y), QPointF(g.W(), y));
        } else if (!a.uu && a.line) {
            // From a' on the q' axis to the right edge, where p' is the axis maximum.
            const double pEnd = double(axis->step) * axis->intervals;
            const double qEnd = double(a.line->m) * pEnd + double(a.line->a);
            g.fitLine(QPointF(0, g.H() - double(a.line->a) * scale), QPointF(pEnd * scale, g.H() - qEnd * scale));
        }
    }
    g.end();
    g.end();
}

void DrawMohrCircleGraph(Surface &s, const QRectF &target, const TriaxialAnalysis &a)
{
    GraphPainter g(s, target, TriaxialGraph::MohrCircle);
    g.beginOuter();
    const std::optional<Axis> axis = readableSquareAxis(g, holdingCircles(stressAxis(a.stressScale), a, g.W(), g.H()));
    const double d = axis ? g.W() / axis->intervals : 0;

    if (axis)
        squareAxes(g, *axis, d, true);
    g.captions(QStringLiteral("Effective Normal Stress, t/m^2"), QStringLiteral("Effective Shear Stress, t/m^2"));

    g.beginPlot();
    if (axis) {
        squareAxes(g, *axis, d, false);
        const double scale = d / axis->step;
        // Every specimen's circle with known stresses, centred on the bottom edge so that its upper half shows.
        for (int j = 0; j < kTriaxialSpecimens; ++j) {
            if (!a.specimens[j].stressesKnown)
                continue;
            const double s1 = a.specimens[j].sigma1;
            const double s3 = a.specimens[j].sigma3;
            const QPointF centre(scale * (s1 + s3) / 2, g.H());
            const double radius = std::fabs(scale * (s1 - s3) / 2);
            s.setForeColor(kSpecimenColour[j]);
            // A circle reaching a negative effective stress (a slip in the cell pressure) would run left of the
            // axes, past the plot's frame and the page's: it is left out, and the analysis names it.
            if (usablePoint(centre) && std::isfinite(radius) && std::fabs(centre.x()) < 100 * g.W() &&
                radius < 100 * g.W() && std::min(s1, s3) >= 0)
                s.circle(centre.x(), centre.y(), radius);
        }
        if (a.uu && a.uuMohrLevel) {
            const double y = g.H() - *a.uuMohrLevel * scale;
            g.fitLine(QPointF(0, y), QPointF(g.W(), y));
        } else if (!a.uu && a.envelope) {
            // Out to five times the stress scale, well past the right edge.
            const double sigmaEnd = 5 * a.stressScale;
            const double tanPhi = std::tan(a.envelope->phi * std::numbers::pi / 180);
            g.fitLine(QPointF(0, g.H() - a.envelope->c * scale),
                      QPointF(sigmaEnd * scale, g.H() - (a.envelope->c + sigmaEnd * tanPhi) * scale));
        }
    }
    g.end();
    g.end();
}

void DrawTriaxialGraph(Surface &s, const QRectF &target, TriaxialGraph which, const TriaxialReadings &readings,
                       const TriaxialAnalysis &a)
{
    switch (which) {
    case TriaxialGraph::DeviatorStress:
        DrawDeviatorStressGraph(s, target, readings, a);
        break;
    case TriaxialGraph::StressPath:
        DrawStressPathGraph(s, target, readings, a);
        break;
    case TriaxialGraph::MohrCircle:
        DrawMohrCircleGraph(s, target, a);
        break;
    }
}

namespace {
template <typename Draw> QImage renderGraph(TriaxialGraph which, Draw draw)
{
    const QSizeF outer = triaxialGraphLayout(which).outer;
    QImage image(qRound(outer.width() / kTwipsPerScreenPixel), qRound(outer.height() / kTwipsPerScreenPixel),
                 QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    PainterSurface surface(&image);
    draw(surface, QRectF(QPointF(0, 0), outer));
    return image;
}
} // namespace

QImage RenderEmptyGraph(TriaxialGraph which)
{
    return renderGraph(which, [&](Surface &s, const QRectF &target) { DrawEmptyGraph(s, target, which); });
}

QImage RenderTriaxialGraph(TriaxialGraph which, const TriaxialReadings &readings, const TriaxialAnalysis &a)
{
    return renderGraph(which,
                       [&](Surface &s, const QRectF &target) { DrawTriaxialGraph(s, target, which, readings, a); });
}

} // namespace gv
