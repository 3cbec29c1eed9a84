#include "programs/unconfined/graphs.h"

#include "frame/graphs/emptygraph.h"
#include "platform/textnum.h"

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
// A mistyped reading (a stress of 1e9) must not stall the drawing on millions of grid lines.
constexpr int kMostDivisions = 1000;

} // namespace

void DrawUnconfinedGraph(Surface &s, const QRectF &target, const UnconfinedPlot &plot, double plotShift)
{
    const UnconfinedGraphLayout layout(plotShift);
    GraphPicture g(s, target, layout);
    g.beginOuter();
    if (!plot.plotted) {
        endEmptyGraph(g);
        return;
    }
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H();
    const int N = std::min(plot.strainCount, kMostDivisions);
    const int u = std::min(plot.axis.count, kMostDivisions);
    const double b = W / plot.strainCount;
    const double a = H / plot.axis.count;
    const double e = plot.axis.step;

    // Strain numbers under the plot, each ending at its line; "0" centred under the left edge.
    for (int i = 1; i <= N; ++i)
        s.printAt(QStringLiteral(" %1 ").arg(i), L + i * b - s.textWidth(QString::number(i)), T + H + 100);
    s.printAt(QStringLiteral("0"), L - s.textWidth(QStringLiteral("0")) / 2, T + H + 100);
    // The upright caption's face, and how far across it reads.
    const QString up = QStringLiteral("Vertical Stress , ksc");
    const FontSetting font = s.font();
    FontSetting rotated;
    rotated.name = QStringLiteral("TimesNewRoman");
    rotated.size = 12 * kTwipsPerScreenPixel / 1.107 / 20.0;
    s.setFont(rotated);
    const double across = s.textHeight(up);
    s.setFont(font);
    // Stress numbers left of the plot, from the bottom, all starting where the widest (the top one) ends 50 twips
    // short of the plot, the caption 30 twips left of them; where numbers of hundreds leave less room than that
    // between the picture's edge and the plot, both gaps share what there is.
    const double widest = std::max(s.textWidth(QStringLiteral("#0.00")), s.textWidth(Format(u * e, u"#0.00")));
    double labelGap = 50, captionGap = 30;
    if (const double room = L - widest - across - 15; room < labelGap + captionGap)
        labelGap = captionGap = std::max(0.0, room / 2);
    const double labelX = L - widest - labelGap;
    const double half = s.textHeight(QStringLiteral("1")) / 2;
    for (int i = 1; i <= u; ++i)
        s.printAt(Format(i * e, u"#0.00"), labelX, T + H - half - i * a);
    s.printAt(QStringLiteral("0.00"), labelX, T + H - half);
    s.setForeColor(kBlue);
    const QString strainCaption = QStringLiteral("Axial Srain , %");
    s.printAt(strainCaption, L + (W - s.textWidth(QStringLiteral("Axial Strain, %"))) / 2,
              layout.outer.height() - s.textHeight(QStringLiteral("A")) - 200);
    // At 100, or further left when the stand-in face's line would run into the stress numbers.
    g.printRotatedCaption(up, std::max(15.0, std::min(100.0, labelX - across - captionGap)),
                          T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    for (int i = 1; i <= N; ++i)
        s.line(i * b, 0, i * b, H, kBlack);
    for (int i = 1; i <= u; ++i)
        s.line(0, i * a, W, i * a, kBlack);
    auto at = [&](const TextTable &t, int r) { return QPointF(Val(t.cell(r, 0)) * b, H - a * Val(t.cell(r, 1)) / e); };
    for (const SpecimenCurve &c : plot.specimens) {
        if (!c.plotted)
            continue;
        for (int r = 1; r < c.points.rows(); ++r) {
            const QPointF p = at(c.points, r);
            if (g.markable(p))
                s.circle(p.x(), p.y(), 30, kBlack);
        }
        if (c.curve.rows() < 2)
            continue;
        g.segment(QPointF(0, H), at(c.curve, 1), kBlue);
        for (int r = 2; r < c.curve.rows(); ++r)
            g.segment(at(c.curve, r - 1), at(c.curve, r), kBlue);
    }
    g.end();
    g.end();
}

} // namespace gv
