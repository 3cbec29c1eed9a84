#include "programs/varnette/graphs.h"

#include "platform/textnum.h"

#include <cmath>

namespace gv {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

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
    auto X = [&](double blows) { return log10Of(blows / 10) * W; };
    auto Y = [&](double w) { return H - w * H / (10.0 * n); };
    s.setFontTransparent(true);
    const double hundred = s.textWidth(QStringLiteral("100"));

    // Blow numbers under the plot (90 to 20, then 10 and 100), water contents beside it.
    for (int f = 1; f <= 8; ++f)
        s.printAt(numberText((10 - f) * 10), log10Of(10 - f) * W + L - hundred / 2, T + H + 100, LineEnd::Keep);
    s.printAt(numberText(10), L - hundred / 2, T + H + 100, LineEnd::Keep);
    s.printAt(numberText(100), L + W - hundred / 2, T + H + 100, LineEnd::Keep);
    // Water contents every 10 %, or every 20, 50, 100 ... % where a taller axis would pile them on each other and
    // on the 0, which stands a quarter of "100" lower than the rest.
    const double room = s.textCellHeight() + hundred / 4;
    int every = 1;
    for (int decade = 1; every * H / n < room; decade *= 10)
        for (int m : {1, 2, 5})
            if (every * H / n < room)
                every = std::max(every, m * decade);
    QList<QRectF> ticks;
    for (int f = every; f <= n; f += every) {
        const QString text = numberText(10 * f);
        const QPointF at(L - 400, T + H - f * H / n - hundred / 4);
        s.printAt(text, at.x(), at.y(), LineEnd::Keep);
        ticks << QRectF(at, QSizeF(s.textWidth(text), s.textCellHeight()));
    }
    s.printAt(numberText(0), L - 350, T + H - hundred / 2, LineEnd::Keep);

    // The liquid-limit marks, bold; "LL" steps left of a water-content number it would run into.
    if (c.fitted) {
        s.setFontBold(true);
        s.printAt(numberText(25), L + X(25) - s.textWidth(QStringLiteral("25")) / 2, T + H + 100, LineEnd::Keep);
        const double y = Y(c.liquidLimit);
        if (y >= 0 && y <= H) {
            const QString ll = QStringLiteral("LL");
            QRectF mark(QPointF(L - 230, T + y - s.textWidth(ll) / 2), QSizeF(s.textWidth(ll), s.textCellHeight()));
            for (const QRectF &tick : ticks)
                if (tick.intersects(mark))
                    mark.moveLeft(L - 400 - mark.width() - 30);
            s.printAt(ll, mark.left(), mark.top(), LineEnd::Keep);
        }
        s.setFontBold(false);
    }

    s.setForeColor(kBlue);
    const QString across = QStringLiteral("Number of Blow");
    s.printAt(across, L + W / 2 - s.textWidth(across) / 2, H1 - 500, LineEnd::Keep);
    const QString up = QStringLiteral("Water Content , %");
    g.printRotatedCaption(up, 400, T + H - (H - s.textWidth(up)) / 2);
    s.setForeColor(kBlack);

    g.beginPlot();
    s.setFontTransparent(true);
    for (int f = 1; f <= 8; ++f) {
        const double x = log10Of(10 - f) * W;
        s.line(x, 0, x, H, kBlack);
    }
    for (int f = 1; f <= n; ++f)
        s.line(0, f * H / n, W, f * H / n, kBlack);
    for (const QPointF &p : c.points) {
        const QPointF at(X(p.x()), Y(p.y()));
        if (g.markable(at))
            s.circle(at.x(), at.y(), 30, kBlack);
    }
    if (c.fitted) {
        g.segment(QPointF(0, Y(c.waterContent(10))), QPointF(X(50), Y(c.waterContent(50))), kBlue);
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
