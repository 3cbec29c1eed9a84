// The specimen graph: labels and captions on the outer picture; grid, readings, line and stored line on the plot.
#include "frame/materials/samplegraph.h"

#include "platform/fonts.h"
#include "platform/textnum.h"
#include "tools/spline.h"

#include <QFontMetricsF>
#include <cmath>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

// The outer picture's frame stands this far in from its right edge (beginOuter), and a label keeps this clear of it.
constexpr double kFrameInset = 80;
constexpr double kFrameClearance = 45;
// The rotated y caption stands at least this far from the outer picture's left edge, and takes this much across
// with its clearance: y labels keep right of it.
constexpr double kLeastCaptionX = 25;
constexpr double kCaptionRoom = 282;
// No label is set smaller than this (points) to fit its room.
constexpr double kSmallestLabelSize = 7;

} // namespace

AxisLabelSize specimenLabelSize(const GraphLayout &layout)
{
    const FontSetting f = pictureFont();
    const QFont font = makeTwipFont(f.name, f.size, f.bold, f.italic, f.underline);
    AxisLabelSize size;
    size.line = QFontMetricsF(font).lineSpacing();
    size.width = [font](const QString &text) { return QFontMetricsF(font).horizontalAdvance(text); };
    size.xRoomRight = layout.outer.width() - kFrameInset - kFrameClearance - layout.plot.right();
    return size;
}

SpecimenGraphResult DrawSpecimenGraph(Surface &s, const QRectF &target, const SpecimenReadings &readings,
                                      const ReferenceLine &line, const SpecimenGraphOptions &opt)
{
    SpecimenGraphResult result;
    const GraphLayout &layout = opt.layout;
    const double L = layout.plot.left(), T = layout.plot.top(), W = layout.plot.width(), H = layout.plot.height();
    const SpecimenScale sc = specimenScale(readings, opt.axes, layout.plot.size(), specimenLabelSize(layout));
    result.scale = sc;
    const int nx = sc.xDivisions;

    GraphPicture g(s, target, layout);
    g.beginOuter();
    s.setForeColor(kBlack);
    const double rightmost = layout.outer.width() - kFrameInset - kFrameClearance;
    for (int j = 1; j <= nx; ++j) {
        const QString label = Format(j * sc.xStep, opt.axes.xLabelPattern);
        // The last label is pulled in where it would reach the frame; the scale left its division room for that.
        const double w = s.textWidth(label);
        s.printAt(label, std::min(L + j * W / nx - w / 2, rightmost - w), T + H + 50);
    }
    const QString origin = Format(0.0, opt.axes.xLabelPattern);
    s.printAt(origin, L - s.textWidth(origin) / 2, T + H + 50);

    // Below 10000 a tension label is its digits after one blank; from 10000 on it is printed as a number. A label
    // with a leading blank ends its digits the gap left of the plot, its blank before them.
    const bool leadingBlank = opt.yLabels == SpecimenYLabels::LeadingBlank;
    auto yLabel = [&](double v) {
        if (leadingBlank)
            return Str(v);
        return v < 10000 ? QStringLiteral(" ") + plainText(v) : Str(v) + QStringLiteral(" ");
    };
    // What of a label stands left of the gap.
    auto leftPart = [&](const QString &label) { return leadingBlank ? label.trimmed() : label; };
    QString widestLeft;
    double widest = 0;
    for (int j = 1; j <= sc.divisions; ++j) {
        const QString part = leftPart(yLabel(j * sc.yStep));
        if (s.textWidth(part) > widest) {
            widest = s.textWidth(part);
            widestLeft = part;
        }
    }
    // Labels that would reach the caption at its leftmost close up to the plot (their text still ends clear of
    // it), then are set smaller to fit, never below 7 point.
    const double labelsFrom = kLeastCaptionX + kCaptionRoom;
    double gap = opt.yLabelGap;
    if (L - widest - gap < labelsFrom) {
        const double leastGap = std::min(gap, leadingBlank ? s.textWidth(QStringLiteral(" ")) + kFrameClearance : 0.0);
        gap = std::max(leastGap, L - widest - labelsFrom);
        if (L - widest - gap < labelsFrom) {
            const double size = std::max(kSmallestLabelSize, s.fittedFontSize(widestLeft, L - gap - labelsFrom));
            s.setFontSize(std::min(s.font().size, size));
        }
    }
    double labelsLeft = L;
    for (int j = 1; j <= sc.divisions; ++j) {
        const QString label = yLabel(j * sc.yStep);
        const double top = T + H - j * sc.twipsPerDivision - s.textHeight(QStringLiteral("1")) / 2;
        const double x = L - s.textWidth(leftPart(label)) - gap;
        labelsLeft = std::min(labelsLeft, x);
        s.printAt(label, x, top);
    }
    s.setFont(pictureFont());
    s.setForeColor(kBlue);
    const QString across = opt.axes.xCaption;
    s.printAt(across, L + (W - s.textWidth(across)) / 2,
              layout.outer.height() - s.textHeight(QStringLiteral("A")) - opt.xCaptionLift);
    const QString up = opt.axes.yCaption;
    // The stand-in serif face is wider across its lines than the caption's place allows: it keeps clear of the labels.
    const double upX = std::max(kLeastCaptionX, std::min(opt.yCaptionMaxX, labelsLeft - kCaptionRoom));
    g.printRotatedCaption(up, upX, T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    for (int j = 1; j <= nx; ++j)
        s.line(j * W / nx, 0, j * W / nx, H, kBlack);
    for (int j = 1; j <= sc.divisions; ++j)
        s.line(0, j * sc.twipsPerDivision, W, j * sc.twipsPerDivision, kBlack);

    // Lines are cut at the plot's frame, and a reading outside it (a deformation below 0) gets no marker.
    const QRectF frame(0, 0, W, H);
    auto segment = [&](QPointF a, QPointF b, const QColor &colour) {
        if (clipSegment(a, b, frame))
            g.segment(a, b, colour);
    };
    QList<QPointF> points;
    for (const auto &p : readings.points)
        points << sc.at(Val(p.first), Val(p.second));
    for (const QPointF &p : points)
        if (g.markable(p) && frame.adjusted(-1, -1, 1, 1).contains(p)) {
            s.pset(p.x(), p.y(), kBlack);
            s.circle(p.x(), p.y(), 30, kBlack);
        }

    bool drawn = false;
    if (opt.smooth && !points.isEmpty()) {
        // The curve's rows as (y, x) numbers: the form's own table when it has one, else walked in numbers without
        // writing a table, so a curve of far readings costs its count of steps and no text.
        QList<QPointF> rows;
        SplineStatus status;
        if (opt.curve) {
            status = opt.curve->status;
            const TextTable &t = opt.curve->table;
            for (int r = 1; status.ok() && r < t.rows(); ++r)
                rows << QPointF(Val(t.cell(r, 0)), Val(t.cell(r, 1)));
        } else {
            status = walkSpecimenCurve(readings, opt.axes.ySplineStep,
                                       [&](double y, double x) { rows << QPointF(y, x); });
        }
        if (status.ok()) {
            // Steps of the curve closer than this (twips, a fraction of a printer dot) join the next step: a
            // tabulated curve of thousands of rows draws as the same line at a fraction of the cost.
            constexpr double kFinestStep = 3;
            if (opt.curveFromOrigin)
                rows.prepend(QPointF(0, 0));
            QPointF from = rows.isEmpty() ? QPointF() : sc.at(rows.front().y(), rows.front().x());
            for (int r = 1; r < rows.size(); ++r) {
                const QPointF to = sc.at(rows[r].y(), rows[r].x());
                if (r + 1 < rows.size() && std::abs(to.x() - from.x()) < kFinestStep &&
                    std::abs(to.y() - from.y()) < kFinestStep)
                    continue;
                segment(from, to, kBlue);
                from = to;
            }
            drawn = true;
        } else if (opt.straightWhenNoCurve) {
            result.smoothMessage = QStringLiteral("No smooth line through these readings (%1): they are joined by "
                                                  "straight lines.")
                                       .arg(status.message);
        } else {
            result.smoothMessage = QStringLiteral("No curve through these readings: %1").arg(status.message);
        }
    }
    if (!drawn && opt.straightWhenNoCurve)
        for (int i = 1; i < points.size(); ++i)
            segment(points[i - 1], points[i], kBlue);

    if (!line.isBlank() && sc.plotted) {
        const double a = Val(line.a), b = Val(line.b), x1 = Val(line.x1), x2 = Val(line.x2);
        const double ty = sc.twipsPerDivision / sc.yStep;
        segment(QPointF(x1 * sc.twipsPerX, (a + b * x1) * ty), QPointF(x2 * sc.twipsPerX, (a + b * x2) * ty),
                  opt.lineColor);
    }
    g.end();
    g.end();
    return result;
}

} // namespace gv
