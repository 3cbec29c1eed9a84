#include "programs/varnette/graphs.h"

#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <cmath>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Decades of blows the axis may reach either way of 1: no hand counts past a million blows.
constexpr int kMostDecades = 6;
// Twips wide water contents keep clear of the plot.
constexpr double kLabelGap = 30;

// A number printed as a number: a blank in the sign's place and one after it.
QString numberText(double v)
{
    return Str(v) + QStringLiteral(" ");
}

double log10Of(double v)
{
    return std::log(v) / std::log(10.0);
}

// What the graph lacks, in the middle of the plot on the plot's white: lines broken between words to four fifths
// of the plot's width, each centred.
void printNote(Surface &s, const QString &note, double W, double H)
{
    QStringList lines;
    QString line;
    for (const QString &word : note.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && s.textWidth(longer) > W * 0.8) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    const double h = s.textCellHeight();
    double y = (H - lines.size() * h) / 2;
    for (const QString &l : lines) {
        s.printAt(l, (W - s.textWidth(l)) / 2, y, LineEnd::Keep);
        y += h;
    }
}

} // namespace

void DrawFlowGraph(Surface &s, const QRectF &target, const FlowCurve &c)
{
    const FlowGraphLayout layout;
    GraphPicture g(s, target, layout);
    g.beginOuter();
    if (!c.plotted) {
        g.endBlank();
        return;
    }
    const double L = g.L(), T = g.T(), W = g.W(), H = g.H(), H1 = layout.outer.height();
    const int n = std::max(c.steps, 1);
    // The blows axis runs over the decade 10 to 100, widened by whole decades to every trial's number of blows
    // (a trial typed 1500 or 0.15 for 15), so each point stands in the plot.
    int low = 1, high = 2;
    for (const QPointF &p : c.points)
        if (p.x() > 0 && std::isfinite(p.x())) {
            low = std::max(-kMostDecades, std::min(low, int(std::floor(log10Of(p.x()) + 1e-9))));
            high = std::min(kMostDecades, std::max(high, int(std::ceil(log10Of(p.x()) - 1e-9))));
        }
    const double decade = W / (high - low);
    auto X = [&](double blows) { return (log10Of(blows) - low) * decade; };
    auto Y = [&](double w) { return H - w * H / (10.0 * n); };
    s.setFontTransparent(true);
    const double hundred = s.textWidth(QStringLiteral("100"));

    // Blow numbers under the plot: over the one decade 90 to 20, then 10 and 100; over wider axes the powers of
    // ten, with 2 to 9 times them while a decade holds them apart.
    auto blowLabel = [&](double blows) {
        s.printAt(numberText(blows), L + X(blows) - hundred / 2, T + H + 100, LineEnd::Keep);
    };
    const bool oneDecade = high - low == 1;
    const bool between = oneDecade || decade * (1 - log10Of(9)) >= kClosestRules;
    for (int k = low; k < high; ++k)
        if (oneDecade)
            for (int f = 9; f >= 2; --f)
                blowLabel(f * std::pow(10.0, k));
    for (int k = low; k <= high; ++k)
        blowLabel(std::pow(10.0, k));
    // Water contents every 10 %, or every 20, 50, 100 ... % where a taller axis would pile them on each other and
    // on the 0, which stands a quarter of "100" lower than the rest. Numbers too wide for their place end short of
    // the plot.
    const double room = s.textCellHeight() + hundred / 4;
    int every = 1;
    for (int decade = 1; every * H / n < room; decade *= 10)
        for (int m : {1, 2, 5})
            if (every * H / n < room)
                every = std::max(every, m * decade);
    struct Tick {
        QString text;
        QRectF box;
    };
    QList<Tick> ticks;
    for (int f = every; f <= n; f += every) {
        const QString text = numberText(10 * f);
        const QPointF at(std::min(L - 400, L - kLabelGap - s.textWidth(text)), T + H - f * H / n - hundred / 4);
        ticks << Tick{text, QRectF(at, QSizeF(s.textWidth(text), s.textCellHeight()))};
    }
    s.printAt(numberText(0), L - 350, T + H - hundred / 2, LineEnd::Keep);

    // The liquid-limit marks, bold; "LL" steps left of a water-content number it would run into. Where that would
    // reach the upright caption (numbers of hundreds of thousands), LL keeps its place and the number gives way.
    if (c.fitted) {
        s.setFontBold(true);
        s.printAt(numberText(25), L + X(25) - s.textWidth(QStringLiteral("25")) / 2, T + H + 100, LineEnd::Keep);
        const double y = Y(c.liquidLimit);
        if (y >= 0 && y <= H) {
            const QString ll = QStringLiteral("LL");
            const QRectF place(QPointF(L - 230, T + y - s.textWidth(ll) / 2),
                               QSizeF(s.textWidth(ll), s.textCellHeight()));
            QRectF mark = place;
            for (const Tick &tick : ticks)
                if (tick.box.intersects(mark))
                    mark.moveLeft(std::min(L - 400, tick.box.left()) - mark.width() - 30);
            if (mark.left() < 400 + rotatedCaptionLine(s) + kTwipsPerScreenPixel) {
                mark = place;
                ticks.removeIf([&](const Tick &tick) { return tick.box.intersects(mark); });
            }
            s.printAt(ll, mark.left(), mark.top(), LineEnd::Keep);
        }
        s.setFontBold(false);
    }
    for (const Tick &tick : ticks)
        s.printAt(tick.text, tick.box.left(), tick.box.top(), LineEnd::Keep);

    s.setForeColor(kBlue);
    const QString across = QStringLiteral("Number of Blow");
    s.printAt(across, L + W / 2 - s.textWidth(across) / 2, H1 - 500, LineEnd::Keep);
    const QString up = QStringLiteral("Water Content , %");
    g.printRotatedCaption(up, 400, T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    s.setFontTransparent(true);
    for (int k = low; k < high; ++k)
        for (int f = between ? 2 : 10; f <= 10; ++f)
            if (k + 1 < high || f < 10)
                s.line(X(f * std::pow(10.0, k)), 0, X(f * std::pow(10.0, k)), H, kBlack);
    // Every 10 % ruled while the rules stand three pixels apart; a taller axis is ruled every 20, 50, 100 ... %.
    const long long ruled = ruleEvery(H / n, kClosestRules);
    for (long long f = 0; f < n; f += ruled)
        s.line(0, H - f * H / n, W, H - f * H / n, kBlack);
    for (const QPointF &p : c.points) {
        const QPointF at(X(p.x()), Y(p.y()));
        if (g.markable(at))
            s.circle(at.x(), at.y(), 30, kBlack);
    }
    if (c.fitted) {
        g.segment(QPointF(X(10), Y(c.waterContent(10))), QPointF(X(50), Y(c.waterContent(50))), kBlue);
        const QPointF top(X(25), Y(c.liquidLimit));
        g.segment(QPointF(X(25), H), top, kRed);
        g.segment(top, QPointF(0, top.y()), kRed);
    } else if (!c.missing.isEmpty()) {
        s.setForeColor(kRed);
        s.setBackColor(QColor(255, 255, 255));
        s.setFontTransparent(false);
        printNote(s, c.missing, W, H);
        s.setFontTransparent(true);
    }
    s.setForeColor(kBlack);
    g.end();
    g.end();
}

} // namespace gv
