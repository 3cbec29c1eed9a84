#include "programs/unconfined/graphs.h"

#include "frame/graphs/emptygraph.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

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
    // Divisions of 1 % of strain from strainBelow left of 0, and of e ksc from `below` under 0.
    const long long left = plot.strainBelow, N = left + plot.strainCount;
    const long long low = plot.axis.below, u = low + plot.axis.count;
    const double b = W / double(N);
    const double a = H / double(u);
    const double e = plot.axis.step;

    // Strain numbers under the plot, each ending at its line; the one at the left edge centred under it. Where
    // the divisions are too narrow for their numbers, every 2nd, 5th, 10th... one is numbered.
    const QString widestStrain = QString::number(std::max(N - left, left));
    const double room = s.textWidth(QStringLiteral(" %1 ").arg(widestStrain));
    long long every = 1;
    while (every * b < room && every < N)
        every = std::llround(nextReadableStep(double(every)));
    // The numbered divisions: strains that are whole multiples of `every`, from the left edge.
    const long long first = -(left / every) * every;
    for (long long v = first; v <= N - left; v += every) {
        const QString text = QString::number(v);
        if (v + left == 0)
            s.printAt(text, L - s.textWidth(text) / 2, T + H + 100);
        else
            s.printAt(QStringLiteral(" %1 ").arg(text), L + (v + left) * b - s.textWidth(text), T + H + 100);
    }
    // The upright caption's face, and how far across it reads.
    const QString up = QStringLiteral("Vertical Stress , ksc");
    const FontSetting font = s.font();
    FontSetting rotated;
    rotated.name = QStringLiteral("TimesNewRoman");
    rotated.size = 12 * kTwipsPerScreenPixel / 1.107 / 20.0;
    s.setFont(rotated);
    const double across = s.textHeight(up);
    s.setFont(font);
    // Stress numbers left of the plot, from the bottom, all starting where the widest ends 50 twips short of the
    // plot, the caption 30 twips left of them; where numbers of hundreds leave less room than that between the
    // picture's edge and the plot, both gaps share what there is.
    // Numbers too wide for the room left of the plot (stresses of tens of thousands) drop their ".00" when the step
    // is whole, then step their size down, to 7 point at the least.
    QStringView pattern = u"#0.00";
    auto stressText = [&](long long i) { return Format(double(i - low) * e, pattern); };
    auto widestStress = [&] {
        return std::max({s.textWidth(pattern.toString()), s.textWidth(stressText(u)), s.textWidth(stressText(0))});
    };
    if (widestStress() > L - across - 15 && e >= 1 && e == std::floor(e))
        pattern = u"0";
    const double half = s.textHeight(QStringLiteral("1")) / 2;
    QList<UprightLabel> stresses;
    for (long long i = 1; i <= u; ++i)
        stresses.append({stressText(i), T + H - half - i * a});
    stresses.append({stressText(0), T + H - half});
    // At 100, or further left when the stand-in face's line would run into the stress numbers.
    const UprightLabelsPrinted printed = printUprightLabels(s,
                                                            {.plotLeft = L,
                                                             .gap = 50,
                                                             .leastText = pattern.toString(),
                                                             .captionX = 100,
                                                             .captionLine = across,
                                                             .captionLeftmost = 15,
                                                             .captionGap = 30,
                                                             .gapsYield = true},
                                                            stresses);
    s.setForeColor(kBlue);
    const QString strainCaption = QStringLiteral("Axial Srain , %");
    s.printAt(strainCaption, L + (W - s.textWidth(QStringLiteral("Axial Strain, %"))) / 2,
              layout.outer.height() - s.textHeight(QStringLiteral("A")) - 200);
    g.printRotatedCaption(up, printed.captionX, T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    // Divisions closer than kClosestRules would fill the plot with ink: then only the numbered ones are ruled.
    const long long ruled = b < kClosestRules ? every : 1;
    for (long long v = ruled == 1 ? -left : first; v <= N - left; v += ruled)
        if (v + left >= 1)
            s.line((v + left) * b, 0, (v + left) * b, H, kBlack);
    for (long long i = 1; i <= u; ++i)
        s.line(0, i * a, W, i * a, kBlack);
    auto place = [&](double strain, double stress) {
        return QPointF((strain + double(left)) * b, H - a * (stress / e + double(low)));
    };
    auto at = [&](const TextTable &t, int r) { return place(Val(t.cell(r, 0)), Val(t.cell(r, 1))); };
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
        g.segment(place(0, 0), at(c.curve, 1), kBlue);
        for (int r = 2; r < c.curve.rows(); ++r)
            g.segment(at(c.curve, r - 1), at(c.curve, r), kBlue);
    }
    g.end();
    g.end();
}

} // namespace gv
