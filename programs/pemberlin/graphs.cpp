// The calibration chart: labels and captions on the outer picture; grid, points and curve on the plot.
#include "programs/pemberlin/graphs.h"

#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>

#include <cmath>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

} // namespace

void DrawCalibrationGraph(Surface &s, const QRectF &target, const CalibrationFit &f)
{
    const CalibrationGraphLayout layout;
    GraphPicture g(s, target, layout);
    g.beginOuter();
    if (!f.fitted) {
        g.endBlank();
        return;
    }
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H();
    const double dx = W / f.nX, dy = H / f.nY;
    auto X = [&](double t) { return (t - f.minT) * dx / 2; };
    auto Y = [&](double w) { return H - (w - f.bottom) * dy / f.stepW; };

    s.setForeColor(kBlack);
    // Temperatures under every division while they stand a blank apart; else under every 2nd, 5th, 10th...
    // division, the right end's label keeping its place.
    auto temperature = [&](int i) { return singleText(double(f.minT + 2.0f * float(i))); };
    const double room =
        std::max(s.textWidth(temperature(0)), s.textWidth(temperature(f.nX))) + s.textWidth(QStringLiteral(" "));
    long long every = 1;
    while (double(every) * dx < room && every < f.nX)
        every = std::llround(nextReadableStep(double(every)));
    for (long long i = 0; i <= f.nX; i += every)
        if (i == f.nX || double(f.nX - i) * dx >= room) {
            const QString label = temperature(int(i));
            s.printAt(label, L + double(i) * dx - s.textWidth(label) / 2, T + H + 100);
        }
    if (f.nX % every != 0) {
        const QString label = temperature(f.nX);
        s.printAt(label, L + W - s.textWidth(label) / 2, T + H + 100);
    }
    // Weights start where "000.00" ends 100 twips short of the plot; wider ones (weights of thousands typed for
    // hundreds) end 100 short of it instead, stepped down in size, to 7 point at the least, where they would
    // reach the upright caption.
    const QString up = QStringLiteral("Weight of Water + Flask , g");
    const double half = s.textHeight(QStringLiteral("1")) / 2;
    QList<UprightLabel> weights;
    for (int i = 0; i <= f.nY; ++i)
        weights.append({Format(f.bottom + i * f.stepW, u"#0.00"), T + H - half - i * dy});
    const UprightLabelsPrinted printed = printUprightLabels(s,
                                                            {.plotLeft = L,
                                                             .gap = 100,
                                                             .leastText = QStringLiteral("000.00"),
                                                             .captionX = 300,
                                                             .captionLine = rotatedCaptionLine(s),
                                                             .captionLeftmost = 300,
                                                             .captionGap = kTwipsPerScreenPixel},
                                                            weights);
    s.setForeColor(kBlue);
    const QString across = QStringLiteral("Temperature , Degree Celsius");
    s.printAt(across, (layout.outer.width() - s.textWidth(across)) / 2,
              layout.outer.height() - s.textHeight(QStringLiteral("W")) - 200);
    g.printRotatedCaption(up, printed.captionX, T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    for (int i = 1; i <= f.nX; ++i)
        g.segment(QPointF(i * dx, 0), QPointF(i * dx, H), kBlack);
    for (int i = 1; i <= f.nY; ++i)
        g.segment(QPointF(0, i * dy), QPointF(W, i * dy), kBlack);
    for (const QPointF &p : f.points) {
        const QPointF at(X(p.x()), Y(p.y()));
        if (g.markable(at)) {
            s.pset(at.x(), at.y(), kBlack);
            s.circle(at.x(), at.y(), 30, kBlack);
        }
    }
    // The curve in tenths of a degree from minT + 0.1 to the last tenth not past maxT.
    const double steps = (double(f.maxT) - double(f.minT)) / 0.1;
    auto curve = [&](int j) {
        const double t = double(f.minT) + 0.1 * j;
        return QPointF(X(t), Y(f.A * std::exp(f.B * t)));
    };
    for (int m = 2; m <= steps; ++m)
        g.segment(curve(m - 1), curve(m), kBlue);
    g.end();
    g.end();
}

} // namespace gv
