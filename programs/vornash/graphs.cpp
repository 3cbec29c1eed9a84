// The direct shear graphs: axes, labels and captions on the outer picture, grid and data on the plot picture.
#include "programs/vornash/graphs.h"

#include "platform/fonts.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const std::array<QColor, kShearSpecimens> kSpecimenColour{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)};
constexpr double kMarker = 25;
// Where the upright captions stand across, and the twips numbers too wide for their place keep from the plot.
constexpr double kCaptionX = 300;
constexpr double kLabelGap = 30;

// One graph: the outer picture is drawn first, then the plot picture over its place, as the form shows them.
class GraphPainter : public GraphPicture {
public:
    GraphPainter(Surface &s, const QRectF &target, const ShearGraphLayout &layout)
        : GraphPicture(s, target, layout), s_(s)
    {
        beginOuter();
    }
    ~GraphPainter() { end(); }

    double lineHeight() const { return s_.textHeight(QStringLiteral("1")); }

    void text(const QString &t, double x, double y)
    {
        s_.setCurrentX(x);
        s_.setCurrentY(y);
        s_.print(t);
    }
    // A label centred under the plot position x.
    void underLabel(const QString &t, double x) { text(t, L() + x - s_.textWidth(t) / 2, T() + H() + 100); }
    void horizontalCaption(const QString &t) { text(t, L() + (W() - s_.textWidth(t)) / 2, T() + H() + 400); }
    // The numbers of an axis left of the plot, each at its x and y: one too wide for its place ends kLabelGap
    // short of the plot, and all step down in size, to 7 point at the least, where the widest would reach the
    // upright caption.
    void leftLabels(const QList<UprightLabel> &labels)
    {
        printUprightLabels(s_,
                           {.plotLeft = L(),
                            .gap = kLabelGap,
                            .captionX = kCaptionX,
                            .captionLine = rotatedCaptionLine(s_),
                            .captionLeftmost = kCaptionX,
                            .captionGap = kTwipsPerScreenPixel},
                           labels);
    }
    void marker(const QPointF &p, const QColor &colour)
    {
        if (markable(p))
            s_.circle(p.x(), p.y(), kMarker, colour);
    }

    Surface &s_;
};

QString wholeNumber(long long v)
{
    return plainText(double(v));
}

// A reading's point from its horizontal displacement and a value of column `col`, both read strictly; none when
// either is blank or no number: that reading gets no marker and no line into or out of it, and the series goes on.
std::optional<QPointF> readingPoint(const TextTable &readings, int r, int col,
                                    const std::function<QPointF(double, double)> &place)
{
    const std::optional<double> x = strictNumber(readings.cell(r, kColHorizontal));
    const std::optional<double> y = strictNumber(readings.cell(r, col));
    if (!x || !y)
        return std::nullopt;
    return place(*x, *y);
}

// One specimen's series: a line from `origin` to the first reading, markers at the readings with a point, and a
// line between each two neighbouring readings that both have one.
void series(GraphPainter &g, const std::function<std::optional<QPointF>(int)> &pointOf, int rows, const QPointF &origin,
            const QColor &colour)
{
    std::optional<QPointF> previous = origin;
    for (int r = kShearFirstReadingRow; r < rows; ++r) {
        const std::optional<QPointF> current = pointOf(r);
        if (current) {
            g.marker(*current, colour);
            if (previous)
                g.segment(*previous, *current, colour);
        }
        previous = current;
    }
}

// The horizontal displacement axis: ten labelled divisions of s under the plot and "0" at the origin.
void displacementLabels(GraphPainter &g, long long s)
{
    const double dx = g.W() / 10;
    if (s > 0)
        for (int i = 1; i <= 10; ++i)
            g.underLabel(wholeNumber(i * s), i * dx);
    g.text(QStringLiteral("0"), g.L() - g.s_.textWidth(QStringLiteral("0")) / 2, g.T() + g.H() + 100);
}

// The step of the horizontal displacement axis: the scales' step, raised where a reading before the last lies
// further out (one typed 123456.789 for 12.5) so its point stands in the plot.
long long displacementStep(const TextTable &readings, const ShearGraphScales &scales)
{
    if (scales.displacementStep <= 0)
        return scales.displacementStep;
    double furthest = 0;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        furthest = std::max(furthest, strictNumber(readings.cell(r, kColHorizontal)).value_or(0));
    if (double(scales.displacementStep) * 10 >= furthest)
        return scales.displacementStep;
    return std::max(scales.displacementStep, DisplacementAxisStep(furthest));
}

void verticalGrid(GraphPainter &g, int count, double dx)
{
    for (int i = 1; i <= count; ++i)
        g.s_.line(i * dx, 0, i * dx, g.H(), kBlack);
}

void horizontalGrid(GraphPainter &g, double dy)
{
    for (int i = 1; i <= 10; ++i)
        g.s_.line(0, i * dy, g.W(), i * dy, kBlack);
}

} // namespace

void DrawRotatedCaption(Surface &s, const QRectF &plot, const QString &text)
{
    const double w = s.textWidth(text);
    printRotatedCaption(s, text, kCaptionX, plot.top() + plot.height() - (plot.height() - w) / 2);
}

void DrawEmptyShearGraph(Surface &s, const QRectF &target, const ShearGraphLayout &layout)
{
    GraphPainter g(s, target, layout);
    g.beginPlot();
    g.end();
}

void DrawShearStressGraph(Surface &s, const QRectF &target, const TextTable &readings, const ShearGraphScales &scales,
                          const ShearGraphLayout &layout)
{
    GraphPainter g(s, target, layout);
    const long long step = displacementStep(readings, scales);
    const double top = scales.stressTop;
    const double dx = g.W() / 10, dy = g.H() / 10, h = g.lineHeight();
    const bool plotted = step > 0 && top > 0;
    auto point = [&](int r, int j) {
        return readingPoint(readings, r, kColStress1 + j, [&](double x, double stress) {
            return QPointF(x * dx / double(step), g.H() - stress * dy / (top / 10));
        });
    };

    displacementLabels(g, step);
    if (top > 0) {
        QList<UprightLabel> labels;
        for (int i = 1; i <= 10; ++i)
            labels.append({Format(i * top / 10, u"#0.00"), g.T() + g.H() - i * dy - h / 2, g.L() - 400});
        g.leftLabels(labels);
    }
    s.setForeColor(kBlue);
    double yLast = 0;
    if (plotted) {
        // Each name level with its curve's last point; a name that would stand on an earlier one joins it on its
        // level ("Line 1,2", all three "Line 1-3"), stepped down in size, to 7 point at the least, and moved left
        // up to the plot's frame, to stay inside the picture's frame.
        QList<std::pair<QList<int>, double>> names;
        for (int j = 0; j < kShearSpecimens; ++j) {
            for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
                if (const std::optional<QPointF> p = point(r, j))
                    yLast = p->y();
            auto joined = std::find_if(names.begin(), names.end(),
                                       [&](const auto &n) { return std::fabs(n.second - yLast) < h; });
            if (joined != names.end())
                joined->first << j + 1;
            else
                names.append({{j + 1}, yLast});
        }
        const FontSetting font = s.font();
        const double right = layout.outer.width() - 80 - kTwipsPerScreenPixel;
        for (const auto &[numbers, y] : names) {
            QStringList each;
            for (int number : numbers)
                each << QString::number(number);
            const QString name =
                QStringLiteral("Line ") +
                (numbers.size() == kShearSpecimens ? QStringLiteral("1-%1").arg(kShearSpecimens) : each.join(u','));
            double x = g.L() + g.W() + 50;
            if (const double w = s.textWidth(name); x + w > right) {
                FontSetting smaller = font;
                smaller.size = std::max(7.0, font.size * (right - x) / w);
                s.setFont(smaller);
                x = std::max(g.L() + g.W() + kTwipsPerScreenPixel, std::min(x, right - s.textWidth(name)));
            }
            g.text(name, x, g.T() + y - s.textHeight(name) / 2);
            s.setFont(font);
        }
    }
    g.horizontalCaption(QStringLiteral("Horizontal Deformation (x 0.01 mm)"));
    DrawRotatedCaption(s, layout.plot, QStringLiteral("Shear Stress (ksc)"));

    g.beginPlot();
    if (step > 0)
        verticalGrid(g, 10, dx);
    if (top > 0)
        horizontalGrid(g, dy);
    if (plotted)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const QColor &colour = kSpecimenColour[j];
            s.setForeColor(colour);
            series(
                g, [&](int r) { return point(r, j); }, readings.rows(), QPointF(0, g.H()), colour);
        }
    g.end();
}

void DrawEnvelopeGraph(Surface &s, const QRectF &target, const FailureEnvelope &e, const ShearGraphLayout &layout)
{
    GraphPainter g(s, target, layout);
    const double d = g.H() / 10, h = g.lineHeight();
    const long long columns = intDiv(g.W(), d).value_or(0);
    // The envelope's step, raised through 1, 2, 5 x 10^n where a point lies past the axes (normal stresses far
    // above the shear stresses a small ring constant gives).
    double step = e.step;
    if (step > 0)
        for (int j = 0; j < kShearSpecimens; ++j)
            while (e.inFit[j] && step < 1e12 && (e.sigma[j] > double(columns) * step || e.tau[j] > 10 * step))
                step = nextReadableStep(step, true);
    if (step > 0) {
        QList<UprightLabel> labels;
        for (int i = 1; i <= 10; ++i)
            labels.append({Format(i * step, u"#0.0"), g.T() + g.H() - i * d - h / 2, g.L() - 400});
        g.leftLabels(labels);
        // Labels wider than a division (steps of tens of ksc) stand on every 2nd, 5th, 10th... line.
        const double widest = s.textWidth(Format(double(columns) * step, u"#0.0") + QStringLiteral(" "));
        long long every = 1;
        while (double(every) * d < widest && every < columns)
            every = std::llround(nextReadableStep(double(every)));
        for (long long i = every; i <= columns; i += every)
            g.underLabel(Format(double(i) * step, u"#0.0"), double(i) * d);
    }
    g.text(QStringLiteral("0.0"), g.L() - s.textWidth(QStringLiteral("0.0")) / 2, g.T() + g.H() + 100);
    s.setForeColor(kBlue);
    g.horizontalCaption(QStringLiteral("Normal Stress (ksc)"));
    DrawRotatedCaption(s, layout.plot, QStringLiteral("Shear Stress (ksc)"));

    g.beginPlot();
    horizontalGrid(g, d);
    verticalGrid(g, int(columns), d);
    if (step > 0) {
        auto at = [&](double sigma, double tau) { return QPointF(sigma * d / step, g.H() - tau * d / step); };
        for (int j = 0; j < kShearSpecimens; ++j)
            if (e.inFit[j])
                g.marker(at(e.sigma[j], e.tau[j]), kBlack);
        if (e.fitted) {
            s.setForeColor(kBlue);
            g.segment(at(0, e.cohesion), at(e.lineEndSigma, e.lineEndTau), kBlue);
            s.setForeColor(kBlack);
        }
    }
    g.end();
}

void DrawDisplacementGraph(Surface &s, const QRectF &target, const TextTable &readings, const ShearGraphScales &scales,
                           const ShearGraphLayout &layout)
{
    GraphPainter g(s, target, layout);
    if (!scales.hasNormalDisplacement) {
        g.beginPlot();
        g.end();
        return;
    }
    const long long step = displacementStep(readings, scales);
    const double R = scales.displacementRange;
    const double dx = g.W() / 10, dy = g.H() / 10, h = g.lineHeight();
    const double minusWidth = s.textWidth(QStringLiteral("-"));
    displacementLabels(g, step);
    QList<UprightLabel> labels;
    for (int i = 0; i <= 9; ++i) {
        const double value = (5 - i) * R / 10;
        labels.append({Format(value, u"#0.000"), g.T() + i * dy - h / 2, g.L() - 550 + (value >= 0 ? minusWidth : 0)});
    }
    g.leftLabels(labels);
    s.setForeColor(kBlue);
    g.horizontalCaption(QStringLiteral("Horizontal Displacement (x 0.01 mm)"));
    DrawRotatedCaption(s, layout.plot, QStringLiteral("Vertical Displacement (mm)"));

    g.beginPlot();
    if (step > 0)
        verticalGrid(g, 10, dx);
    for (int i = 0; i <= 9; ++i)
        s.line(0, (i + 1) * dy, g.W(), (i + 1) * dy, kBlack);
    s.setDrawWidth(2);
    s.line(0, 5 * dy, g.W(), 5 * dy, kBlack);
    s.setDrawWidth(1);
    if (step > 0) {
        auto point = [&](int r, int j) {
            return readingPoint(readings, r, kColNormal1 + j, [&](double x, double v) {
                return QPointF(x * dx / double(step), g.H() - 5 * dy - v * 0.01 * dy / (R / 10));
            });
        };
        for (int j = 0; j < kShearSpecimens; ++j) {
            const QColor &colour = kSpecimenColour[j];
            s.setForeColor(colour);
            series(
                g, [&](int r) { return point(r, j); }, readings.rows(), QPointF(0, 5 * dy), colour);
        }
        s.setForeColor(kBlack);
    }
    g.end();
}

} // namespace gv
