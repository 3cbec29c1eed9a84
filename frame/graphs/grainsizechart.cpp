#include "frame/graphs/grainsizechart.h"

#include "platform/textnum.h"

#include <algorithm>
#include <cmath>

namespace gv {

namespace {

const QColor kDarkRed(0x80, 0, 0);
const QColor kBlue(0, 0, 0xFF);

float log10f_(double v)
{
    return float(std::log(v) / std::log(10.0));
}

} // namespace

GrainSizeAxis::GrainSizeAxis(const QSizeF &plot, double left)
    : width(plot.width()),
      height(plot.height()),
      leftSize(left),
      L(int(roundHalfEven(plot.width())) / 4),
      M(int(roundHalfEven(plot.height())) / 10)
{
}

double GrainSizeAxis::x(double d) const
{
    return float(L) * (log10f_(leftSize) - log10f_(d));
}

double GrainSizeAxis::y(double p) const
{
    return float(height) - float(M) * float(p) / 10.0f;
}

namespace {

// Half the last digit of a percentage shown with two decimals: 100.004 % is shown as 100.00 and lies on the chart.
constexpr double kPercentSlack = 0.005;
// The chart in decades right of its left edge and percents, with that slack.
const QRectF kChartInDecades(QPointF(0, -kPercentSlack), QPointF(4, 100 + kPercentSlack));

double decadesFromLeft(double size, double leftSize)
{
    return std::log10(leftSize) - std::log10(size);
}

} // namespace

bool onGrainSizeChart(const SizeAndPercent &p, double leftSize)
{
    if (!(p.size > 0))
        return false;
    // A sieve's size on either edge stays on it whatever the rounding of the logarithms.
    const double u = decadesFromLeft(p.size, leftSize);
    return u >= -1e-9 && u <= 4 + 1e-9 && p.percent >= kChartInDecades.top() && p.percent <= kChartInDecades.bottom();
}

std::optional<std::pair<SizeAndPercent, SizeAndPercent>> grainSizeSegmentOnChart(const SizeAndPercent &a,
                                                                                  const SizeAndPercent &b,
                                                                                  double leftSize)
{
    if (!(a.size > 0 && b.size > 0))
        return std::nullopt;
    QPointF u(decadesFromLeft(a.size, leftSize), a.percent), v(decadesFromLeft(b.size, leftSize), b.percent);
    if (!clipSegment(u, v, kChartInDecades))
        return std::nullopt;
    auto back = [&](const QPointF &w, const SizeAndPercent &end, double at) {
        // An end the cut left where it was keeps its own size, unrounded by the logarithms.
        return w.x() == at ? SizeAndPercent{end.size, w.y()} : SizeAndPercent{leftSize / std::pow(10.0, w.x()), w.y()};
    };
    return std::pair{back(u, a, decadesFromLeft(a.size, leftSize)), back(v, b, decadesFromLeft(b.size, leftSize))};
}

void markGrainSizePoint(Surface &s, const GrainSizeAxis &axis, double size, double percent, double radius,
                        const std::optional<QColor> &colour)
{
    if (onGrainSizeChart({size, percent}, axis.leftSize))
        s.circle(axis.x(size), axis.y(percent), radius, colour);
}

void drawGrainSizeLine(Surface &s, const GrainSizeAxis &axis, double size1, double percent1, double size2,
                       double percent2, const std::optional<QColor> &colour)
{
    if (const auto cut = grainSizeSegmentOnChart({size1, percent1}, {size2, percent2}, axis.leftSize))
        s.line(axis.x(cut->first.size), axis.y(cut->first.percent), axis.x(cut->second.size),
               axis.y(cut->second.percent), colour);
}

const QList<SieveMark> &grainSizeSieveMarks()
{
    static const QList<SieveMark> marks{{"1''", 25, 25.4},     {"3/4''", 19, 19.1},    {"1/2''", 12.5, 12.7},
                                        {"3/8''", 9.51, 9.51}, {"#4", 4.75, 4.76},     {"#10", 2, 2},
                                        {"#20", 0.85, 0.84},   {"#40", 0.425, 0.42},   {"#60", 0.25, 0.25},
                                        {"#100", 0.15, 0.149}, {"#140", 0.106, 0.106}, {"#200", 0.075, 0.075}};
    return marks;
}

void DrawGrainSizeChartFrame(Surface &s, const QRectF &target, const GrainSizeChartStyle &style,
                             const GrainSizeChartLayout &layout,
                             const std::function<void(Surface &, const GrainSizeAxis &)> &plot)
{
    const GrainSizeAxis axis(layout.plot.size(), style.leftSize);
    const double W = axis.width, H = axis.height;
    const int L = axis.L, M = axis.M;
    const double PL = layout.plot.left(), PT = layout.plot.top(), QT = style.outerTop;
    const double rightSize = style.leftSize / 10000;

    GraphPicture g(s, target, layout);
    g.beginOuter();
    // Size axis: the right end, then each decade's number, placed from the right edge.
    const double numbersY = H + QT + 200;
    s.printAt(style.rightLabel, PL + W - 10 - s.textWidth(style.rightLabel) / 2, numbersY);
    for (int i = 1; i <= 4; ++i) {
        const QString number = Format(std::pow(10.0, i) * rightSize, style.labelPattern);
        s.printAt(number, PL + W - i * L - 10 - s.textWidth(number) / 2, numbersY);
    }
    // Percent numbers from 10 at the bottom to 100 at the top, each with its leading blank; no 0.
    for (int n = 1; n <= 10; ++n)
        s.printAt(Str(10.0 * n), PL - 400, H - n * M + 1.2 * s.textHeight(QStringLiteral("10")));
    s.setForeColor(kBlue);
    const QString across = QStringLiteral("Size , mm");
    s.printAt(across, PL + (W - s.textWidth(across)) / 2, PT + H + 400);
    const QString up = QStringLiteral("Percentage Passing , %");
    g.printRotatedCaption(up, 400, PT + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(Qt::black);
    if (style.sieveMarks) {
        s.setFontName(QStringLiteral("Cordia New"));
        s.setFontSize(10);
        // Each label centred on its mark, moved right where it would come closer than a small gap to the label
        // before it on its line (the close 1/2'' and 3/8'' sieves).
        constexpr double kLabelGap = 30;
        double lastRight = -1e9;
        for (const SieveMark &m : grainSizeSieveMarks()) {
            const QString label = QString::fromLatin1(m.label);
            const bool raised = label == QLatin1String("#140");
            const double y = raised ? 0 : PT - s.textHeight(QStringLiteral("1"));
            double x = PL + axis.x(m.top) - s.textWidth(label) / 2;
            if (!raised) {
                x = std::max(x, lastRight + kLabelGap);
                lastRight = x + s.textWidth(label);
            }
            s.printAt(label, x, y);
        }
    }
    g.end();

    g.beginPlot();
    s.setDrawStyle(DrawStyle::Solid);
    s.setForeColor(Qt::black);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 0; j <= 9; ++j) {
            s.setDrawWidth(j == 0 ? 2 : 1);
            const double x = float(i * L) - float(L) * log10f_(10 - j);
            s.line(x, 0, x, H);
        }
        // The thick right edge, drawn again with each decade.
        s.setDrawWidth(2);
        s.line(4 * L - 30, 0, 4 * L - 30, H);
        s.setDrawWidth(1);
    }
    for (int n = 1; n <= 10; ++n)
        s.line(0, n * M, W, n * M);
    s.setDrawWidth(2);
    s.line(0, 0, W, 0);
    s.line(0, 10 * M - 30, W, 10 * M - 30);
    s.setDrawWidth(1);
    s.setDrawStyle(DrawStyle::DashDotDot);
    s.setForeColor(kDarkRed);
    if (style.sieveMarks)
        for (const SieveMark &m : grainSizeSieveMarks())
            s.line(axis.x(m.top), 0, axis.x(m.bottom), H);
    if (plot)
        plot(s, axis);
    g.end();
}

} // namespace gv
