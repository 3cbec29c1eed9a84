// The compaction graph: labels and captions on the outer picture; grid, points, curve and peak on the plot.
#include "programs/compaction/graphs.h"

#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <cmath>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// The least x the upright caption may stand at: clear of the outer picture's 2-pixel frame.
constexpr double kCaptionLeftmost = 3 * kTwipsPerScreenPixel;

// A grid line drawn around the captions of the plot, so no line runs through their texts.
void gridLine(Surface &s, QPointF a, QPointF b, const QList<QRectF> &captions)
{
    QList<QLineF> runs{QLineF(a, b)};
    for (const QRectF &box : captions) {
        QList<QLineF> kept;
        for (const QLineF &run : runs) {
            QPointF p = run.p1(), q = run.p2();
            if (!clipSegment(p, q, box)) {
                kept << run;
                continue;
            }
            // The run without its stretch inside the caption's box.
            const QLineF before(run.p1(), p), after(q, run.p2());
            if (before.length() > 0)
                kept << before;
            if (after.length() > 0)
                kept << after;
        }
        runs = kept;
    }
    for (const QLineF &run : runs)
        s.line(run.x1(), run.y1(), run.x2(), run.y2(), kBlack);
}

// The note in the empty plot: broken between words into lines that keep 200 twips from either side, centred.
void printPlotNote(Surface &s, const QString &note, double W, double H)
{
    const double room = W - 400;
    QStringList lines;
    for (const QString &word : note.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && s.textWidth(lines.last() + u' ' + word) <= room)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    const double h = s.textHeight(QStringLiteral("W"));
    double y = (H - lines.size() * h) / 2;
    s.setForeColor(kBlack);
    for (const QString &line : lines) {
        s.printAt(line, (W - std::min(s.textWidth(line), room)) / 2, y);
        y += h;
    }
}

} // namespace

QString compactionGraphNote(const CompactionCurve &c)
{
    return c.plotted || c.points.rows() < 2 ? QString() : c.message;
}

void DrawCompactionGraph(Surface &s, const QRectF &target, const CompactionCurve &c, double plotShift)
{
    const CompactionGraphLayout form;
    GraphLayout layout = form;
    layout.plot.translate(plotShift, 0);
    GraphPicture g(s, target, layout);
    g.beginOuter();
    if (!c.plotted) {
        const QString note = compactionGraphNote(c);
        if (note.isEmpty()) {
            g.endBlank();
            return;
        }
        g.beginPlot();
        printPlotNote(s, note, form.plot.width(), form.plot.height());
        g.end();
        g.end();
        return;
    }
    // The labels are placed by the plot's place on the form.
    const double L = form.plot.left(), T = form.plot.top(), W = form.plot.width(), H = form.plot.height();
    const double dy = H / 12, dx = W / c.nx;
    auto X = [&](double w) { return (w - c.x0) * dx; };
    auto Y = [&](double d) { return H - (d - c.y0) / c.ls * dy; };
    const double h = s.textHeight(QStringLiteral("W"));

    s.setForeColor(kBlack);
    // Each density label ends where a usual one ("2.40") ends 200 twips short of the plot; a wider one ends 60 short
    // of it instead. Where wide labels (a mold's size typed a hundred times too small) would reach the upright
    // caption, it moves left as far as the frame allows, and then they step down in size, to 7 point at the least.
    QList<UprightLabel> densities;
    for (int j = 1; j <= 12; ++j) {
        const double w1 = s.textWidth(Format(j * 0.2, u"#0.00"));
        densities.append({Format(double(c.y0) + j * c.ls, u"#0.00"), T + H - j * dy - h / 2, L - 200 - w1});
    }
    const UprightLabelsPrinted printed = printUprightLabels(s,
                                                            {.plotLeft = L,
                                                             .gap = 60,
                                                             .captionX = 700,
                                                             .captionLine = rotatedCaptionLine(s),
                                                             .captionLeftmost = kCaptionLeftmost,
                                                             .captionGap = kTwipsPerScreenPixel},
                                                            densities);
    // Every division is labelled up to ten, else every other one; where those labels would still stand one on
    // another (water contents spread over hundreds of per cent) every 5th, 10th, 20th... one is.
    long long every = c.nx <= 10 ? 1 : 2;
    const double room = s.textWidth(Str(double(c.x0 + c.nx)) + QStringLiteral(" "));
    while (every * dx < room && every < c.nx)
        every = std::llround(nextReadableStep(double(every)));
    for (long long j = every; j <= c.nx; j += every)
        s.printAt(Str(double(c.x0 + j)) + QStringLiteral(" "), L + j * dx - s.textWidth(plainText(2.0 * j)),
                  T + H + 200);
    s.setForeColor(kBlue);
    const QString across = QStringLiteral("Water Content , w%");
    s.printAt(across, (form.outer.width() - s.textWidth(across)) / 2, form.outer.height() - h - 200);
    const QString up = QStringLiteral("Dry Density , g/cm^3");
    g.printRotatedCaption(up, printed.captionX, T + H - (H - s.textWidth(up)) / 2);

    g.beginPlot();
    // The peak's captions: "Max Dry Density" over the red line at the peak, "OMC" beside the vertical one, both
    // kept clear of the lines they stand by and of the frame. A curve without a peak between its points has none.
    const double xp = X(c.wpk), yp = Y(c.dpk);
    const double cell = s.textCellHeight();
    const QString maxText = QStringLiteral("Max Dry Density"), omcText = QStringLiteral("OMC");
    // A peak near the top of the scale leaves no room over its line: the caption stands under it.
    const double over = std::min(yp - h + 20, yp - cell - 2);
    const QPointF maxAt((xp - s.textWidth(maxText)) / 2, over >= 0 ? over : yp + 2);
    const QPointF omcAt(xp + 20, std::min(H - 20 - h, H - 50 - cell - 2));
    QList<QRectF> captions;
    if (c.peaked)
        captions = {QRectF(maxAt, QSizeF(s.textWidth(maxText), cell)),
                    QRectF(omcAt, QSizeF(s.textWidth(omcText), cell))};
    for (int j = 1; j <= 12; ++j)
        gridLine(s, QPointF(0, j * dy), QPointF(W, j * dy), captions);
    // Divisions closer than three pixels would fill the plot with ink: then only the labelled ones are ruled.
    const long long ruled = dx < kClosestRules ? every : 1;
    for (long long j = ruled; j <= c.nx; j += ruled)
        gridLine(s, QPointF(j * dx, 0), QPointF(j * dx, H), captions);
    // A point off the scales (a water content of 0 or less) gets no marker outside the plot.
    const QRectF inside = QRectF(0, 0, W, H).adjusted(-1, -1, 1, 1);
    for (int i = 1; i < c.points.rows(); ++i) {
        const QPointF p(X(Val(c.points.cell(i, 0))), Y(Val(c.points.cell(i, 1))));
        if (g.markable(p) && inside.contains(p)) {
            s.pset(p.x(), p.y(), kBlack);
            s.circle(p.x(), p.y(), 30, kBlack);
        }
    }
    s.setForeColor(kBlue);
    for (int r = 2; r < c.curve.rows(); ++r)
        g.segment(QPointF(X(Val(c.curve.cell(r - 1, 0))), Y(Val(c.curve.cell(r - 1, 1)))),
                  QPointF(X(Val(c.curve.cell(r, 0))), Y(Val(c.curve.cell(r, 1)))), kBlue);
    if (c.peaked) {
        s.setForeColor(kRed);
        g.segment(QPointF(xp, H), QPointF(xp, yp), kRed);
        g.segment(QPointF(0, yp), QPointF(xp, yp), kRed);
        s.setForeColor(kBlue);
        s.printAt(maxText, maxAt.x(), maxAt.y());
        s.printAt(omcText, omcAt.x(), omcAt.y());
    }
    s.setForeColor(kBlack);
    g.end();
    g.end();
}

} // namespace gv
