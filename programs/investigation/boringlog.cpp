#include "programs/investigation/boringlog.h"

#include "frame/graphs/edgemark.h"

#include "platform/textnum.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gv {

namespace {

const QColor kGrey{192, 192, 192};
const QColor kBlue{0, 0, 255};
const QColor kClay{255, 255, 0};
const QColor kSand{0, 255, 0};
const QColor kGravel{0, 0, 255};
constexpr double kRightColumn = 7000;
// The water content column's scale ends at 100 %.
constexpr double kWaterScaleEnd = 100;
// The deepest depth (m) the log draws: a deeper one is named and its row left off, so the picture stays drawable.
constexpr double kDeepestRounded = 1000;
// How far (twips) a row's texts and symbols stand at most from the depths it is drawn between.
constexpr double kReachMargin = 1000;

// A typed value as the log draws it: a number as a whole; a blank or unreadable one is drawn as absent (0), and
// boringLogProblems names the unreadable ones.
double value(const QString &cell)
{
    return strictNumber(cell).value_or(0);
}

// A liquid or plastic limit written "NP": the soil is non-plastic, it has none.
bool isNonPlastic(const QString &text)
{
    return text.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0;
}

// The sample columns that cannot go below 0: the wet unit weight is above 0, the SPT blow count and the recovered
// length 0 or more (none recovered is a reading). The others take any value.
Allowed sampleAllowed(int col)
{
    switch (col) {
    case 6:
        return Allowed::AboveZero;
    case 10:
    case 11:
        return Allowed::ZeroOrMore;
    default:
        return Allowed::AnyValue;
    }
}

// A sample's value as the log draws it: one outside its range is absent (0) like a blank, and named by
// boringLogProblems.
double sampleValue(const TextTable &g, int r, int col)
{
    const std::optional<double> v = strictNumber(g.cell(r, col));
    return v && allows(sampleAllowed(col), *v) ? *v : 0;
}

double depthY(const QString &cell)
{
    return kTwipsPerMetre * value(cell);
}

// A depth the log can place: a number from the ground (0 m) down to the deepest the picture holds.
bool onLog(const QString &cell)
{
    const std::optional<double> d = strictNumber(cell);
    return d && *d >= 0 && *d <= kDeepestRounded;
}

// A sample has a place on the log when both its depths do.
bool placed(const TextTable &samples, int r)
{
    return onLog(samples.cell(r, 1)) && onLog(samples.cell(r, 2));
}

// The samples left off the log because their depths overlap others': while two samples on the log overlap, the
// one overlapping the most (of equals, the one typed last) is left off, so a sample typed 75 m deep for 0.75 m
// leaves the samples it runs over on the log, and no two samples' numbers are printed over each other. Each left
// off is given with the first sample it overlaps.
QList<std::pair<int, int>> overlappingSamples(const TextTable &g)
{
    QList<std::pair<double, double>> spans(g.rows());
    for (int r = 0; r < g.rows(); ++r) {
        const double a = value(g.cell(r, 1)), b = value(g.cell(r, 2));
        spans[r] = {std::min(a, b), std::max(a, b)};
    }
    const auto overlap = [&](int a, int b) {
        const auto [aFrom, aTo] = spans[a];
        const auto [bFrom, bTo] = spans[b];
        return (aFrom < bTo && bFrom < aTo) || (aFrom == bFrom && aTo == bTo);
    };
    QList<int> on;
    for (int r = 0; r < g.rows(); ++r)
        if (placed(g, r))
            on << r;
    QList<int> counts(g.rows(), 0);
    for (qsizetype i = 0; i < on.size(); ++i)
        for (qsizetype j = i + 1; j < on.size(); ++j)
            if (overlap(on[i], on[j])) {
                ++counts[on[i]];
                ++counts[on[j]];
            }
    QList<std::pair<int, int>> left;
    for (;;) {
        int worst = -1;
        for (int r : on)
            if (counts[r] > 0 && (worst < 0 || counts[r] >= counts[worst]))
                worst = r;
        if (worst < 0)
            break;
        on.removeOne(worst);
        int first = -1;
        for (int r : on)
            if (overlap(worst, r)) {
                --counts[r];
                if (first < 0)
                    first = r;
            }
        left << std::pair{worst, first};
    }
    return left;
}

// The samples the log draws: depths it can place, clear of the samples kept on it.
QList<bool> drawnSamples(const TextTable &g)
{
    QList<bool> drawn(g.rows());
    for (int r = 0; r < g.rows(); ++r)
        drawn[r] = placed(g, r);
    for (const auto &[r, other] : overlappingSamples(g))
        drawn[r] = false;
    return drawn;
}

// One pass over the log: its graphics, its texts, or both. Texts are printed whole, each only where its top lies
// inside the band, so a log cut into slices shows every text on exactly one of them.
struct LogPass {
    Surface &s;
    bool graphics = true;
    bool texts = true;
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double y = 0;                  // where the last text left the print position
    QList<QRectF> *wide = nullptr; // where given, the boxes of the strength labels printed across divisions
    bool wholeTexts = false;       // a text must end inside the band too

    void text(const QString &t, double x, double at)
    {
        const double end = at + s.textHeight(t);
        // Half a twip for the rounding of a text placed to end on the band's bottom line.
        if (texts && at >= top && at < bottom && (!wholeTexts || end <= bottom + 0.5))
            s.printAt(t, x, at);
        y = end;
    }
    // A line cut to the band: a slice draws only its own part of a rule that runs the log's whole length.
    void line(double x1, double y1, double x2, double y2, const QColor &c = Qt::black)
    {
        if (!graphics || std::max(y1, y2) < top || std::min(y1, y2) > bottom)
            return;
        auto cut = [&](double &x, double &y, double xo, double yo) {
            const double at = std::clamp(y, top, bottom);
            if (at != y && yo != y)
                x += (xo - x) * (at - y) / (yo - y);
            y = at;
        };
        const double ox1 = x1, oy1 = y1;
        cut(x1, y1, x2, y2);
        cut(x2, y2, ox1, oy1);
        s.line(x1, y1, x2, y2, c);
    }
    void box(double x1, double y1, double x2, double y2, const QColor &c = Qt::black, LineMode m = LineMode::Box)
    {
        if (graphics)
            s.line(x1, y1, x2, y2, c, m);
    }
    void filled(double x1, double y1, double x2, double y2, const QColor &c = Qt::black)
    {
        box(x1, y1, x2, y2, c, LineMode::FilledBox);
    }
    void circle(double x, double y0, bool solid = false)
    {
        if (!graphics || y0 + 30 < top || y0 - 30 >= bottom)
            return;
        if (solid) {
            s.setFillColor(Qt::black);
            s.setFillStyle(FillStyle::Solid);
        }
        s.circle(x, y0, 30);
        s.setFillStyle(FillStyle::Transparent);
    }
    void width(int w)
    {
        if (graphics)
            s.setDrawWidth(w);
    }
};

void filledBox(Surface &s, double x1, double y1, double x2, double y2, const QColor &c = Qt::black)
{
    s.line(x1, y1, x2, y2, c, LineMode::FilledBox);
}

void box(Surface &s, double x1, double y1, double x2, double y2)
{
    s.line(x1, y1, x2, y2, Qt::black, LineMode::Box);
}

void filledDisc(Surface &s, double x, double y)
{
    s.setFillColor(Qt::black);
    s.setFillStyle(FillStyle::Solid);
    s.circle(x, y, 30);
    s.setFillStyle(FillStyle::Transparent);
}

// Either spelling of a keyword, as typed at the start of a sentence or inside it.
bool hasWord(const QString &text, const char *capital, const char *small)
{
    return text.contains(QLatin1String(capital)) || text.contains(QLatin1String(small));
}

void drawTitles(Surface &s, double H, double W)
{
    const FontSetting plain = s.font();
    // The upward titles in the rotated serif font, centred across their 300-twip columns.
    static const QList<QPair<double, QString>> upward{
        {0, QStringLiteral("Depth (m)")},        {300, QStringLiteral("Sample No.")},
        {600, QStringLiteral("Type of Sample")}, {900, QStringLiteral("Sample Distance")},
        {1200, QStringLiteral("Recovery")},      {4500, QStringLiteral("Graphic Log")}};
    FontSetting rotated;
    rotated.name = QStringLiteral("TimesNewRoman");
    rotated.size = 9; // 12 pixels of the picture
    for (const auto &[left, title] : upward) {
        s.setFont(rotated);
        // A face wider than the title's room is scaled to stay inside its column and under the border.
        s.setFontSize(s.fittedFontSize(title, H - 80 - 40, 300 - 40));
        s.printRotated(title, left + (300 - s.textHeight(title)) / 2, H - 80, 90);
        s.setFont(plain);
    }
    const QString soil = QStringLiteral("Description of Soil");
    s.printAt(soil, 1500 + (3000 - s.textWidth(soil)) / 2, H / 2 - s.textHeight(QStringLiteral("S")) / 2);

    s.printAt(QStringLiteral("Natural Water Content"), 5200, 90);
    s.circle(5020, 200, 30);
    s.printAt(QStringLiteral("Plastic Limit"), 5200, 270);
    box(s, 5000, 350, 5060, 410);
    s.printAt(QStringLiteral("Liquid Limit"), 5200, 480);
    filledBox(s, 5000, 550, 5060, 610);
    const QString percent = QStringLiteral("(%)");
    s.printAt(percent, 4800 + (2200 - s.textWidth(percent)) / 2, 700);

    s.printAt(QStringLiteral("Su (UC)"), 7350, 90);
    s.circle(7230, 200, 30);
    s.printAt(QStringLiteral("Su (FV)"), 8250, 90);
    filledDisc(s, 8140, 200);
    s.printAt(QStringLiteral("Su (PC)"), 7350, 270);
    box(s, 7200, 350, 7260, 410);
    s.printAt(QStringLiteral("(t/m^2)"), 8250, 270);
    s.printAt(QStringLiteral("SPT ,N  (Blow/ft)"), 7350, 800);
    filledBox(s, 7200, 870, 7260, 930);

    for (double x : {300.0, 600.0, 900.0, 1200.0, 1500.0, 4500.0, 4800.0, kRightColumn})
        s.line(x, 0, x, H, Qt::black);
    s.line(kRightColumn, 800, W, 800, Qt::black);

    // Water content scale: 220 twips per 10 %, a tick every 2 %.
    const double hB = s.textHeight(QStringLiteral("B"));
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 5; ++j) {
            const double x = 4800 + 220 * (i - 1) + 44 * j;
            s.line(x, j == 5 ? H - 90 : H - 60, x, H, Qt::black);
        }
    for (int i = 1; i <= 9; ++i) {
        const QString label = Str(10 * i);
        s.printAt(label, 4800 + 220 * i - s.textWidth(label) + 30, H - 100 - hB);
    }
    // Strength scale: one division D is 2 t/m^2 of Su and 20 blows of N.
    const double D = (W - kRightColumn) / 5, d = D / 5;
    for (int i = 1; i <= 5; ++i) {
        s.line(kRightColumn + i * D, 800, kRightColumn + i * D, 720, Qt::black);
        for (int j = 1; j <= 5; ++j) {
            const double x = kRightColumn + (i - 1) * D + j * d;
            s.line(x, 760, x, 800, Qt::black);
            s.line(x, j == 5 ? H - 90 : H - 60, x, H, Qt::black);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        const double x0 = kRightColumn + i * D;
        const QString n = Str(20 * i), su = Str(2 * i);
        s.printAt(n, x0 - s.textWidth(n) + 30, H - 100 - hB);
        s.printAt(su, x0 - s.textWidth(su), 730 - hB);
    }
}

void drawFrame(LogPass &p, double H, double W, int n, const QList<QRectF> &wide)
{
    for (double x : {300.0, 600.0, 900.0, 1200.0, 1500.0, 4500.0, 4800.0, kRightColumn})
        p.line(x, 0, x, H);
    // Only the ticks near the band: a slice of a long log costs what the slice shows, not the whole length.
    const int firstTick = std::max(1, int(std::floor(std::max(p.top, -1e9) / 200)) - 2);
    const int lastTick = std::min(n + 10, int(std::ceil(std::min(p.bottom, 1e9) / 200)) + 2);
    for (int i = firstTick; i <= lastTick; ++i) {
        const double y = 200.0 * i;
        p.line(0, y, 300, y, kGrey);
        p.line(4800, y, W, y, kGrey);
        if (i % 10 == 0) { // every 5 m in black over the grey
            p.line(0, y, 300, y);
            p.line(4800, y, W, y);
        }
        if (i % 2 == 0 && p.texts) { // measured only where printed
            const QString label = Str(i / 2);
            p.s.setForeColor(kBlue);
            // A label too wide for its place ends clear of the column's rule, scaled down (to 7 point at least)
            // where even the room between the border and the rule is too narrow.
            const double size = p.s.font().size, room = 300 - 20 - 30;
            double x = 50;
            if (x + p.s.textWidth(label) > 300 - 20) {
                const QString shown = label.trimmed();
                p.s.setFontSize(std::max(7.0, std::min(size, p.s.fittedFontSize(shown, room))));
                x = 300 - 20 - p.s.textWidth(label);
            }
            p.text(label, x, y - p.s.textHeight(label));
            p.s.setFontSize(size);
            p.s.setForeColor(Qt::black);
        }
    }
    for (int i = 1; i < 10; ++i)
        p.line(4800 + 220 * i, 0, 4800 + 220 * i, H, kGrey);
    // The strength divisions, left open behind a label printed across them.
    const double D = (W - kRightColumn) / 5;
    for (int i = 1; i <= 5; ++i) {
        const double x = kRightColumn + i * D;
        double from = 0;
        for (const QRectF &label : wide)
            if (label.left() < x && x < label.right() && label.top() > from) {
                p.line(x, from, x, label.top() - 10, kGrey);
                from = label.bottom() + 10;
            }
        p.line(x, from, x, H, kGrey);
    }
}

// Whether a segment crosses the inside of a box.
bool crosses(const QLineF &segment, const QRectF &box)
{
    const QRectF inside = box.adjusted(1, 1, -1, -1);
    if (inside.contains(segment.p1()) || inside.contains(segment.p2()))
        return true;
    const QLineF sides[4] = {{inside.topLeft(), inside.topRight()},
                             {inside.topRight(), inside.bottomRight()},
                             {inside.bottomRight(), inside.bottomLeft()},
                             {inside.bottomLeft(), inside.topLeft()}};
    for (const QLineF &side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Where a blow count's label stands: inside the half-metre band of the grid its symbol at (x, y) lies in (the band
// above when the symbol sits on a rule), right of the symbol, or left of it where a division, the border, a join or
// the symbol itself would cross it on the right, else just clear of the nearest division.
// The half-metre band a label beside a symbol at depth y stands in: the symbol's own (the one above when the symbol
// sits on a rule), but never the first, whose top the title strip covers on paper.
double labelBand(double y)
{
    return std::max(200.0, 200 * (std::ceil(y / 200 - 1e-9) - 1));
}

QPointF blowCountPlace(Surface &s, const QString &label, double x, double y, double W, const QList<QLineF> &joins)
{
    const double h = s.textHeight(QStringLiteral("B")), w = s.textWidth(label);
    const double top = labelBand(y) + (200 - h) / 2;
    QList<QLineF> rules = joins;
    const double D = (W - kRightColumn) / 5;
    for (int i = 0; i <= 5; ++i)
        rules << QLineF(kRightColumn + i * D, top - 1, kRightColumn + i * D, top + h + 1);
    rules << QLineF(W - 50, top - 1, W - 50, top + h + 1);
    const QRectF symbol(x - 30, y - 30, 60, 60);
    rules << QLineF(symbol.topLeft(), symbol.topRight()) << QLineF(symbol.topRight(), symbol.bottomRight())
          << QLineF(symbol.bottomRight(), symbol.bottomLeft()) << QLineF(symbol.bottomLeft(), symbol.topLeft());
    // Beside the symbol, else just clear of the division nearest to it.
    QList<double> lefts{x + 50, x - 50 - w};
    QList<double> divisions;
    for (int i = 0; i <= 5; ++i)
        divisions << kRightColumn + i * D;
    std::sort(divisions.begin(), divisions.end(),
              [&](double a, double b) { return std::abs(a - x) < std::abs(b - x); });
    for (double d : divisions)
        lefts << d + 20 << d - 20 - w;
    for (const double left : lefts) {
        const QRectF box(left, top, w, h);
        if (left >= kRightColumn && box.right() <= W - 50 &&
            std::none_of(rules.begin(), rules.end(), [&](const QLineF &l) { return crosses(l, box); }))
            return {left, top};
    }
    return {x + 50, top};
}

// A Su or N label beside its symbol at (x, y), placed by blowCountPlace; one wider than a division (a slip's
// 123456.789) is printed across the divisions on the side of the symbol with more room, smaller where it needs (to
// 7 point), inside the column, and its box noted so that the divisions are left open behind it.
void strengthLabel(LogPass &p, const QString &label, double x, double y, double W, const QList<QLineF> &joins)
{
    Surface &s = p.s;
    if (!p.texts && !p.wide)
        return; // a pass of graphics alone has nothing to place
    const QString shown = label.trimmed();
    if (s.textWidth(shown) <= (W - kRightColumn) / 5 - 40) {
        // The label's top is its band's whatever side it takes: one this pass does not print is not placed.
        const double top = labelBand(y) + (200 - s.textHeight(QStringLiteral("B"))) / 2;
        const bool printed = p.texts && top >= p.top && top < p.bottom;
        p.text(label, printed ? blowCountPlace(s, label, x, y, W, joins).x() : x, top);
        return;
    }
    const double first = kRightColumn + 20, last = W - 50 - 20;
    const double leftRoom = x - 50 - first, rightRoom = last - (x + 50);
    const double size = s.font().size;
    s.setFontSize(std::max(7.0, std::min(size, s.fittedFontSize(shown, std::max(leftRoom, rightRoom)))));
    const double w = s.textWidth(shown), h = s.textHeight(shown);
    const double left = std::clamp(leftRoom >= rightRoom ? x - 50 - w : x + 50, first, std::max(first, last - w));
    const double top = labelBand(y) + (200 - h) / 2;
    if (p.wide)
        *p.wide << QRectF(left, top, w, h);
    p.text(shown, left, top);
    s.setFontSize(size);
}

void drawSamples(LogPass &p, const TextTable &g, double W, const BoringLogLayout &layout)
{
    Surface &s = p.s;
    const double D = (W - kRightColumn) / 5;
    const int sampleChars = int(g.cell(0, 0).size());
    // A value beyond its column's scale stands at the column's edge, its symbol inside the column, with an arrow
    // under it pointing on; one below 0 at 0.
    auto waterX = [](double v) { return std::clamp(4800 + 22 * v, 4800.0, kRightColumn - 30); };
    auto beyond = [&](double v, double y) {
        if (v > kWaterScaleEnd)
            for (const QLineF &l : beyondScaleArrowLines(QPointF(kRightColumn - 10, y + 70), QPointF(1, 0), 150))
                p.line(l.x1(), l.y1(), l.x2(), l.y2(), Qt::red);
    };
    auto strengthX = [&](double x) { return std::clamp(x, kRightColumn, W - 50 - 30); };
    auto suRaw = [&](int r) { return kRightColumn + value(g.cell(r, 9)) * D / 2; };
    auto suX = [&](int r) { return strengthX(suRaw(r)); };
    auto nX = [&](int r) { return strengthX(kRightColumn + sampleValue(g, r, 10) * D / 20); };
    const QList<bool> &drawn = layout.sampleDrawn;
    for (int r = 0; r < g.rows(); ++r) {
        // A sample without depths that are numbers on the log, or over another's, has no place on it; one whose
        // items all lie outside the band has nothing on this slice.
        if (!drawn[r] || layout.sampleBottom[r] < p.top || layout.sampleTop[r] > p.bottom)
            continue;
        const QString sample = g.cell(r, 0);
        const double from = depthY(g.cell(r, 1)), to = depthY(g.cell(r, 2));
        if (p.texts) {
            const double textY = to - s.textHeight(g.cell(r, 2)) / 2 - 50;
            // Number and type lined up as two digits' width across their columns; a wider text centred by its own.
            const double twoDigits = s.textWidth(QStringLiteral("00"));
            const QString number = sample.mid(3, sampleChars), type = sample.left(2);
            p.text(number, 300 + (300 - std::max(twoDigits, s.textWidth(number))) / 2, textY);
            p.text(type, 600 + (300 - std::max(twoDigits, s.textWidth(type))) / 2, textY);
        }
        p.line(900, from, 1200, from);
        p.line(900, to, 1200, to);
        p.filled(1200, to, 1500, to - kTwipsPerMetre * sampleValue(g, r, 11));

        const double w = value(g.cell(r, 3));
        if (w != 0) {
            p.circle(waterX(w), to);
            beyond(w, to);
            if (r > 0 && drawn[r - 1] && value(g.cell(r - 1, 3)) != 0)
                p.line(waterX(value(g.cell(r - 1, 3))), depthY(g.cell(r - 1, 2)), waterX(w), to, kBlue);
        }
        if (value(g.cell(r, 5)) != 0) {
            // A liquid limit that is not there is not drawn at 0 %: the plastic limit stands alone then.
            const std::optional<double> liquid = strictNumber(g.cell(r, 4));
            const double pl = waterX(value(g.cell(r, 5)));
            p.box(pl - 30, to - 30, pl + 30, to + 30);
            beyond(value(g.cell(r, 5)), to);
            if (liquid) {
                const double ll = waterX(*liquid);
                beyond(*liquid, to);
                p.filled(ll - 30, to - 30, ll + 30, to + 30);
                p.line(ll, to, pl, to);
            }
        }
        const double N = sampleValue(g, r, 10);
        if (N != 0) {
            const double x = nX(r);
            p.filled(x - 30, to - 30, x + 30, to + 30);
            // The joins to the blow counts above and below, which the count's label keeps clear of as of the rules.
            QList<QLineF> joins;
            if (r > 0 && drawn[r - 1] && sampleValue(g, r - 1, 10) != 0)
                joins << QLineF(nX(r - 1), depthY(g.cell(r - 1, 2)), x, to);
            if (r + 1 < g.rows() && sampleValue(g, r + 1, 10) != 0 && drawn[r + 1])
                joins << QLineF(x, to, nX(r + 1), depthY(g.cell(r + 1, 2)));
            strengthLabel(p, g.cell(r, 10), x, to, W, joins);
        } else {
            const QString method = g.cell(r, 8).trimmed();
            const double x = suX(r);
            if (method == QLatin1String("UC"))
                p.circle(x, to);
            else if (method == QLatin1String("PC"))
                p.box(x - 30, to - 30, x + 30, to + 30);
            else if (method == QLatin1String("FV"))
                p.circle(x, to, true);
            const bool joinedAbove = r > 0 && drawn[r - 1] && sampleValue(g, r - 1, 10) == 0;
            if (joinedAbove)
                p.line(suX(r - 1), depthY(g.cell(r - 1, 2)), x, to, kBlue);
            // A strength held at the column's edge has its value printed beside it, placed as a blow count's.
            const bool symbol =
                method == QLatin1String("UC") || method == QLatin1String("PC") || method == QLatin1String("FV");
            if (symbol && x != suRaw(r)) {
                QList<QLineF> joins;
                if (joinedAbove)
                    joins << QLineF(suX(r - 1), depthY(g.cell(r - 1, 2)), x, to);
                if (r + 1 < g.rows() && drawn[r + 1] && sampleValue(g, r + 1, 10) == 0)
                    joins << QLineF(x, to, suX(r + 1), depthY(g.cell(r + 1, 2)));
                strengthLabel(p, g.cell(r, 9).trimmed(), x, to, W, joins);
            }
        }
        if (r > 0 && drawn[r - 1] && N != 0 && sampleValue(g, r - 1, 10) != 0)
            p.line(nX(r - 1), depthY(g.cell(r - 1, 2)), nX(r), to, kBlue);
    }
}

// A layer has a place on the log when both depths are numbers on it and "to" lies below "from".
bool drawable(const TextTable &layers, int r)
{
    return onLog(layers.cell(r, 0)) && onLog(layers.cell(r, 1)) && value(layers.cell(r, 0)) < value(layers.cell(r, 1));
}

// How a drawable layer stands to the drawable layers typed before it: clear of them and below them, only clear of
// them (it lies above one, typed out of order: drawn at its own depths), or overlapping one (left off the log, so
// that no two layers are drawn over each other). `other` is the nearest earlier row it overlaps or lies above.
struct LayerPlace {
    enum Kind { Clear, Above, Overlaps } kind = Clear;
    int other = -1;
};

QList<LayerPlace> layerPlaces(const TextTable &g)
{
    QList<LayerPlace> places(g.rows());
    QList<int> kept;
    QList<double> froms(g.rows()), tos(g.rows()); // each depth read once, not once for every later layer
    for (int r = 0; r < g.rows(); ++r) {
        if (!drawable(g, r))
            continue;
        const double from = froms[r] = value(g.cell(r, 0)), to = tos[r] = value(g.cell(r, 1));
        LayerPlace &place = places[r];
        for (auto k = kept.crbegin(); k != kept.crend(); ++k) {
            const double kFrom = froms[*k], kTo = tos[*k];
            if (from < kTo && kFrom < to) {
                place = {LayerPlace::Overlaps, *k};
                break;
            }
            if (place.kind == LayerPlace::Clear && to <= kFrom)
                place = {LayerPlace::Above, *k};
        }
        if (place.kind != LayerPlace::Overlaps)
            kept << r;
    }
    return places;
}

// One line of a layer's description: its words and, on the last line, the class "(CH)" printed after them.
struct DescriptionLine {
    QString words;
    QString soilClass;
};

// A description and its class in lines at most `room` twips wide: one line when both fit, else broken at the
// description's first double blank and between words (a word wider than the room stands alone); the class follows
// the last words, or takes a line of its own where it does not fit after them.
QList<DescriptionLine> descriptionLines(const Surface &s, const QString &soil, const QString &usc, double room)
{
    const QString soilClass = usc.trimmed().isEmpty() ? QString() : u'(' + usc + u')';
    const QString text = soil.trimmed();
    if (s.textWidth(text + soilClass) <= room)
        return {{text, soilClass}};
    QList<DescriptionLine> lines;
    const qsizetype pair = text.indexOf(QLatin1String("  "));
    const QStringList parts = pair < 0 ? QStringList{text} : QStringList{text.left(pair), text.mid(pair + 2).trimmed()};
    for (const QString &part : parts) {
        QString line;
        for (const QString &word : part.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && s.textWidth(longer) > room) {
                lines << DescriptionLine{line, {}};
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty())
            lines << DescriptionLine{line, {}};
    }
    if (lines.isEmpty() || s.textWidth(lines.last().words + soilClass) <= room)
        (lines.isEmpty() ? lines.emplace_back() : lines.last()).soilClass = soilClass;
    else if (!soilClass.isEmpty())
        lines << DescriptionLine{{}, soilClass};
    return lines;
}

void drawLayers(LogPass &p, const TextTable &g, const BoringLogLayout &layout)
{
    Surface &s = p.s;
    // "End of Boring" goes under the deepest layer drawn, whatever row it was typed in.
    const int last = layout.lastLayer;
    const double lineHeight = s.textHeight(QStringLiteral("H"));
    for (int r = 0; r < g.rows(); ++r) {
        if (!layout.layerDrawn[r])
            continue;
        // A layer whose description, rule and label all lie outside the band has nothing on this slice (the
        // deepest one is drawn for "End of Boring", which stands where its label leaves the print position).
        const double lFrom = layout.layerFrom[r], lTo = layout.layerTo[r], lMiddle = lFrom + (lTo - lFrom) / 2;
        const double reach = (layout.layerWords[r] + 1) * lineHeight / 2 + kReachMargin;
        if (r != last && (std::max(lTo, lMiddle + reach) < p.top || std::min(lFrom, lMiddle - reach) > p.bottom))
            continue;
        const QString soil = g.cell(r, 3), usc = g.cell(r, 2), depth = g.cell(r, 1);
        const double from = depthY(g.cell(r, 0)), to = depthY(depth), middle = from + (to - from) / 2;
        if (!p.texts) { // a pass of graphics alone measures no texts
            p.line(1500, to, 4800, to);
            continue;
        }
        const QString label = depth + QStringLiteral(" m  ");
        // The description and its class in lines around the layer's middle, clear of the layer's depth label.
        const QList<DescriptionLine> lines =
            descriptionLines(s, soil, usc, 4500 - s.textWidth(label.trimmed()) - 100 - 1600);
        const double h = s.textHeight(QStringLiteral("H"));
        double y = middle - lines.size() * h / 2;
        for (const DescriptionLine &line : lines) {
            if (!line.words.isEmpty())
                p.text(line.words, 1600, y);
            if (!line.soilClass.isEmpty())
                p.text(line.soilClass, 1600 + (line.words.isEmpty() ? 0 : s.textWidth(line.words)), y);
            y += h;
        }
        p.line(1500, to, 4800, to);
        s.setForeColor(kBlue);
        p.text(label, 4500 - s.textWidth(label), to - s.textHeight(depth));
        s.setForeColor(Qt::black);
        if (r == last) {
            const QString end = QStringLiteral("End of Boring");
            p.text(end, 1500 + (3000 - s.textWidth(end)) / 2, p.y);
        }
    }

    for (int r = 0; r < g.rows(); ++r) {
        const QString soil = g.cell(r, 3);
        if (soil.trimmed() == QLatin1String("Top Soil") || !layout.layerDrawn[r] ||
            layout.layerTo[r] + kReachMargin < p.top || layout.layerFrom[r] - kReachMargin > p.bottom)
            continue;
        const double from = depthY(g.cell(r, 0)), to = depthY(g.cell(r, 1));
        const qsizetype comma = soil.indexOf(u',');
        const QString main = comma < 0 ? QString() : soil.left(comma + 1);
        const QString modifier = comma < 0 ? QString() : soil.left(comma);
        if (hasWord(main, "Clay,", "clay,"))
            p.filled(4510, from + 20, 4790, to - 20, kClay);
        if (hasWord(main, "Sand,", "sand,"))
            p.filled(4510, from + 20, 4790, to - 20, kSand);
        if (hasWord(main, "Gravel,", "gravel,"))
            p.filled(4510, from + 20, 4790, to - 20, kGravel);
        auto across = [&](double first, double last, int width) {
            if (!p.graphics)
                return;
            p.width(width);
            // Rules every 50 twips, only those near the band: a thick layer costs no more than the slice shows.
            const double start = first + 50 * std::max(0.0, std::floor((std::max(p.top, first) - first) / 50) - 1);
            const double end = std::min(last, p.bottom + 50);
            for (double y = start; y <= end; y += 50)
                p.line(4500, y, 4800, y);
            p.width(1);
        };
        auto down = [&](double first, double last, int width) {
            p.width(width);
            for (double x = first; x <= last; x += 50)
                p.line(x, from, x, to);
            p.width(1);
        };
        if (hasWord(modifier, "Clayey", "clayey")) {
            across(from, to, 1);
            down(4500, 4800, 1);
        }
        if (hasWord(modifier, "Gravelly", "gravelly"))
            down(4550, 4750, 2);
        if (hasWord(modifier, "Silty", "silty"))
            down(4550, 4750, 1);
        if (hasWord(modifier, "Sandy", "sandy"))
            across(from + 50, to - 50, 2);
        if (hasWord(modifier, "Organic", "organic"))
            across(from + 50, to - 50, 1);
    }
}

// The deepest "to" of the samples drawn and of the layers on the log.
double deepestDepth(const BoringLog &log, const QList<bool> &drawnSamples)
{
    double deepest = 0;
    for (int r = 0; r < log.samples.rows(); ++r)
        if (drawnSamples[r])
            deepest = std::max(deepest, value(log.samples.cell(r, 2)));
    for (int r = 0; r < log.layers.rows(); ++r)
        if (onLog(log.layers.cell(r, 1)))
            deepest = std::max(deepest, value(log.layers.cell(r, 1)));
    return deepest;
}

int halfMetreSteps(double deepest)
{
    const double R = double(roundHalfEven(std::clamp(deepest, 0.0, kDeepestRounded)));
    return int(R + 1) * 2;
}

// The strength labels printed across divisions in the surface's font, found once for each font.
QList<QRectF> wideLabels(Surface &s, const BoringLog &log, const BoringLogLayout &layout)
{
    for (const auto &[font, boxes] : layout.wideLabels)
        if (font == s.font())
            return boxes;
    QList<QRectF> wide;
    LogPass labels{s, false, false};
    labels.wide = &wide;
    drawSamples(labels, log.samples, kLogWidth, layout);
    std::sort(wide.begin(), wide.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    layout.wideLabels.append({s.font(), wide});
    return wide;
}

} // namespace

// What a sample from a boring can hold, by its test: a wet peat weighs about 1.0 t/m3 and the densest soils about 2.4;
// a clay at its liquid limit holds about 0.2 t/m2 of undrained strength and a hard clay about 40; the spoon is stopped
// at refusal, so N stays within 100 blows, each counted whole.
constexpr double kLeastWetUnitWeight = 0.9, kMostWetUnitWeight = 2.6;
constexpr double kLeastSu = 0.1, kMostSu = 50;
constexpr double kMostSpt = 100;

namespace {

// The log's columns a sample's value is drawn in: water content, limits, strength, SPT and recovery; the wet unit
// weight is printed on the report only.
bool drawnOnLog(int col)
{
    return col != 6;
}

// Where a refused value goes: off the log and the report, or off the report only.
QString leftOff(const QList<int> &cols)
{
    const bool onLog = std::any_of(cols.begin(), cols.end(), drawnOnLog);
    return QStringLiteral("%1 left off %2.")
        .arg(cols.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"),
             onLog ? QStringLiteral("the log and the report") : QStringLiteral("the report"));
}

// A rule of the soil a sample row breaks: its line, and the typed values it refuses (none: the sample is only named).
struct BrokenRule {
    QString said;
    QList<int> refused;
};

// The rules of the soil each sample row breaks, one line each, naming its typed values by their columns: a wet unit
// weight or strength beyond what a sample can hold, an SPT count that is no count, a liquid limit below the plastic
// limit or above the U-line (PI = 0.9 (LL - 8), above which no soil lies), more water than a cubic metre holds
// (w / (1 + w) x the wet unit weight above 1 t/m3: a saturation above 100 % for any solids), a To not below the From,
// and a recovery longer than the sample. Each refused value is neither drawn nor printed.
QList<BrokenRule> sampleRulesBroken(const TextTable &g, int r, const QString &who, const QStringList &captions)
{
    QList<BrokenRule> said;
    const auto number = [&](int c) { return strictNumber(g.cell(r, c).trimmed()); };
    const auto typed = [&](int c) { return captions.value(c) + u' ' + readableText(g.cell(r, c).trimmed()); };
    const std::optional<double> from = number(1), to = number(2), w = number(3), ll = number(4), pl = number(5),
                                gamma = number(6), su = number(9), spt = number(10), recovery = number(11);
    if (gamma && *gamma > 0 && (*gamma < kLeastWetUnitWeight || *gamma > kMostWetUnitWeight))
        said << BrokenRule{QStringLiteral("%1: %2 lies beyond a wet unit weight of soil of %3 to %4 t/m3; %5")
                               .arg(who, typed(6), readableNumber(kLeastWetUnitWeight),
                                    readableNumber(kMostWetUnitWeight), leftOff({6})),
                           {6}};
    else if (gamma && w && *w > 0 && *w / 100 / (1 + *w / 100) * *gamma > 1.0005)
        said << BrokenRule{QStringLiteral("%1: %2 with %3 puts %4 t of water in a cubic metre, more than a cubic metre "
                                          "of water weighs (a saturation above 100 %); %5")
                               .arg(who, typed(3), typed(6),
                                    readableNumber(*w / 100 / (1 + *w / 100) * *gamma, u"0.00"), leftOff({3, 6})),
                           {3, 6}};
    if (ll && pl && *ll < *pl)
        said << BrokenRule{QStringLiteral("%1: %2 is below %3: a soil's liquid limit lies above its plastic limit; %4")
                               .arg(who, typed(4), typed(5), leftOff({4, 5})),
                           {4, 5}};
    else if (ll && pl && *ll >= 16 && *ll - *pl > 0.9 * (*ll - 8) + 0.05)
        said << BrokenRule{QStringLiteral("%1: %2 and %3 give a plasticity index of %4, above the U-line's %5 (0.9 (LL "
                                          "- 8)), above which no soil lies; %6")
                               .arg(who, typed(4), typed(5), readableNumber(*ll - *pl, u"0.0"),
                                    readableNumber(0.9 * (*ll - 8), u"0.0"), leftOff({4, 5})),
                           {4, 5}};
    if (su && *su > 0 && (*su < kLeastSu || *su > kMostSu))
        said << BrokenRule{QStringLiteral("%1: %2 lies beyond an undrained strength of soil of %3 to %4 t/m2; %5")
                               .arg(who, typed(9), readableNumber(kLeastSu), readableNumber(kMostSu), leftOff({9})),
                           {9}};
    if (spt && *spt >= 0 && (*spt != std::floor(*spt) || *spt > kMostSpt))
        said << BrokenRule{QStringLiteral("%1: %2 is no count of the test (whole blows, the spoon stopped at refusal "
                                          "within %3); %4")
                               .arg(who, typed(10), readableNumber(kMostSpt), leftOff({10})),
                           {10}};
    if (from && to && onLog(g.cell(r, 1)) && onLog(g.cell(r, 2))) {
        if (*to <= *from)
            said << BrokenRule{QStringLiteral("%1: %2 is not deeper than %3; check them.").arg(who, typed(2), typed(1)),
                               {}};
        else if (recovery && *recovery > *to - *from + 0.005)
            said << BrokenRule{
                QStringLiteral("%1: %2 is longer than the sample, %3 to %4 (%5 m); %6")
                    .arg(who, typed(11), typed(1), typed(2), readableNumber(*to - *from, u"0.00"), leftOff({11})),
                {11}};
    }
    return said;
}

} // namespace

TextTable withoutRefusedValues(const TextTable &samples)
{
    TextTable kept = samples;
    for (int r = 0; r < samples.rows(); ++r) {
        for (int c = 0; c < samples.cols(); ++c) {
            const std::optional<double> v = strictNumber(samples.cell(r, c));
            if (v && !allows(sampleAllowed(c), *v))
                kept.setCell(r, c, QString());
        }
        // A value that is no number ("1,5", "12a"), but the "NP" of a non-plastic soil's limits.
        for (int c : {3, 4, 5, 6, 9, 10, 11}) {
            const QString text = samples.cell(r, c).trimmed();
            if (!text.isEmpty() && !strictNumber(text) && !((c == 4 || c == 5) && isNonPlastic(text)))
                kept.setCell(r, c, QString());
        }
        for (const BrokenRule &rule : sampleRulesBroken(samples, r, QString(), {}))
            for (int c : rule.refused)
                kept.setCell(r, c, QString());
    }
    return kept;
}

QStringList boringLogProblems(const BoringLog &log, const QStringList &sampleCaptions, const QStringList &layerCaptions)
{
    QStringList problems;
    const auto typed = [](const TextTable &t, int r) {
        for (int c = 0; c < t.cols(); ++c)
            if (!t.cell(r, c).trimmed().isEmpty())
                return true;
        return false;
    };
    const auto check = [&](const TextTable &t, int r, const QString &who, const QList<int> &columns,
                           const QStringList &captions, const QList<int> &needed, const QString &left,
                           Allowed (*allowed)(int), const QList<int> &limits) {
        for (int c : columns) {
            const QString text = t.cell(r, c).trimmed();
            // "NP" is how the limits of a non-plastic soil are written: kept and printed as typed, drawn as no limit.
            if (limits.contains(c) && isNonPlastic(text))
                continue;
            const std::optional<double> number = strictNumber(text);
            if (number && !allows(allowed(c), *number)) {
                MissingInputs range;
                range.noteOutOfRange(captions.value(c), *number, allowed(c));
                problems << QStringLiteral("%1: %2; %3").arg(who, range.lines().constFirst().chopped(1), leftOff({c}));
            } else if (text.isEmpty() && needed.contains(c))
                problems << QStringLiteral("%1: %2 is blank; %3").arg(who, captions.value(c), left);
            else if (!text.isEmpty() && !strictNumber(text))
                problems << QStringLiteral("%1: %2 \"%3\" is not a number; %4")
                                .arg(who, captions.value(c), text, needed.contains(c) ? left : leftOff({c}));
            else if (needed.contains(c) && !onLog(text))
                problems << QStringLiteral("%1: %2 %3 lies outside the 0 to %4 m the log draws; %5")
                                .arg(who, captions.value(c), text, plainText(kDeepestRounded), left);
        }
    };
    for (int r = 0; r < log.samples.rows(); ++r)
        if (typed(log.samples, r)) {
            const QString who = QStringLiteral("Sample %1").arg(log.samples.cell(r, 0).trimmed());
            check(log.samples, r, who, {1, 2, 3, 4, 5, 6, 9, 10, 11}, sampleCaptions, {1, 2},
                  QStringLiteral("the sample is left off the log."), sampleAllowed, {4, 5});
            for (const BrokenRule &rule : sampleRulesBroken(log.samples, r, who, sampleCaptions))
                problems << rule.said;
        }
    for (int r = 0; r < log.layers.rows(); ++r)
        if (typed(log.layers, r)) {
            const QString who = QStringLiteral("Layer %1").arg(r + 1),
                          left = QStringLiteral("the layer is left off the log.");
            check(log.layers, r, who, {0, 1}, layerCaptions, {0, 1}, left, [](int) { return Allowed::AnyValue; }, {});
            const QString from = log.layers.cell(r, 0).trimmed(), to = log.layers.cell(r, 1).trimmed();
            if (onLog(from) && onLog(to) && value(to) <= value(from))
                problems << QStringLiteral("%1: %2 %3 is not deeper than %4 %5; %6")
                                .arg(who, layerCaptions.value(1), to, layerCaptions.value(0), from, left);
        }
    // Depths as the grid's columns name them, so the message names the depth that was typed.
    const auto depthsOf = [](const TextTable &t, int r, const QStringList &captions, int first) {
        return QStringLiteral("%1 %2, %3 %4")
            .arg(captions.value(first), readableText(t.cell(r, first)), captions.value(first + 1),
                 readableText(t.cell(r, first + 1)));
    };
    const QList<std::pair<int, int>> overlapping = overlappingSamples(log.samples);
    for (const auto &[r, other] : overlapping)
        problems << QStringLiteral("Sample %1 (%2) overlaps sample %3 (%4); the sample is left off the log.")
                        .arg(log.samples.cell(r, 0).trimmed(), depthsOf(log.samples, r, sampleCaptions, 1),
                             log.samples.cell(other, 0).trimmed(), depthsOf(log.samples, other, sampleCaptions, 1));
    // Water contents and limits beyond the column's scale, named once for all samples; a refused one is not drawn.
    const TextTable kept = withoutRefusedValues(log.samples);
    const QList<bool> drawn = drawnSamples(log.samples);
    for (const int c : {3, 4, 5}) {
        QStringList places, values;
        for (int r = 0; r < log.samples.rows(); ++r) {
            const std::optional<double> v = strictNumber(kept.cell(r, c));
            if (drawn[r] && v && *v > kWaterScaleEnd) {
                places << log.samples.cell(r, 0).trimmed();
                values << readableNumber(*v);
            }
        }
        if (!places.isEmpty())
            problems << beyondScaleNote(sampleCaptions.value(c) + (places.size() == 1 ? QStringLiteral(", sample")
                                                                                      : QStringLiteral(", samples")),
                                        places, values, QStringLiteral("the log's scale of 0 to 100 %"));
    }
    // Layers the log can place but that overlap one typed before them, or lie above it: the layers of each kind
    // against the same earlier layer named together, so one layer typed far too deep is named once, not under
    // every layer it runs over.
    const QList<LayerPlace> places = layerPlaces(log.layers);
    const auto layerDepths = [&](int r) { return depthsOf(log.layers, r, layerCaptions, 0); };
    for (const LayerPlace::Kind kind : {LayerPlace::Overlaps, LayerPlace::Above}) {
        QList<int> others;
        for (const LayerPlace &place : places)
            if (place.kind == kind && !others.contains(place.other))
                others << place.other;
        for (const int other : others) {
            QList<int> rows, numbers;
            for (int r = 0; r < log.layers.rows(); ++r)
                if (places[r].kind == kind && places[r].other == other) {
                    rows << r;
                    numbers << r + 1;
                }
            const QString runs = namedRuns(numbers, QStringLiteral("Layer"), QStringLiteral("Layers"), u"\u2013");
            const QString earlier = QStringLiteral("layer %1 (%2)").arg(other + 1).arg(layerDepths(other));
            if (rows.size() == 1 && kind == LayerPlace::Overlaps)
                problems << QStringLiteral("Layer %1 (%2) overlaps %3; the layer is left off the log.")
                                .arg(rows.first() + 1)
                                .arg(layerDepths(rows.first()), earlier);
            else if (rows.size() == 1)
                problems << QStringLiteral("Layer %1 (%2) lies above %3, typed before it; the log draws it at its "
                                           "depths.")
                                .arg(rows.first() + 1)
                                .arg(layerDepths(rows.first()), earlier);
            else if (kind == LayerPlace::Overlaps)
                problems << QStringLiteral("%1 overlap %2; the layers are left off the log.").arg(runs, earlier);
            else
                problems << QStringLiteral("%1 lie above %2, typed before them; the log draws them at their depths.")
                                .arg(runs, earlier);
        }
    }
    return problems;
}

double deepestDepth(const BoringLog &log)
{
    // A "to" the log cannot draw does not stretch the picture: its row is left off.
    return deepestDepth(log, drawnSamples(log.samples));
}

double boringLogHeight(const BoringLog &log)
{
    return (halfMetreSteps(deepestDepth(log)) + 10) * 200.0;
}

BoringLogLayout::BoringLogLayout(const BoringLog &log) : sampleDrawn(drawnSamples(log.samples))
{
    halfMetreSteps = gv::halfMetreSteps(deepestDepth(log, sampleDrawn));
    height = (halfMetreSteps + 10) * 200.0; // as boringLogHeight
    const TextTable &g = log.samples;
    sampleTop.fill(0, g.rows());
    sampleBottom.fill(0, g.rows());
    for (int r = 0; r < g.rows(); ++r) {
        if (!sampleDrawn[r])
            continue;
        // Its depths, its recovered length drawn up from "to", and the joins to the samples above and below.
        const double to = depthY(g.cell(r, 2));
        QList<double> ys{depthY(g.cell(r, 1)), to, to - kTwipsPerMetre * sampleValue(g, r, 11)};
        if (r > 0 && sampleDrawn[r - 1])
            ys << depthY(g.cell(r - 1, 2));
        if (r + 1 < g.rows() && sampleDrawn[r + 1])
            ys << depthY(g.cell(r + 1, 2));
        sampleTop[r] = *std::min_element(ys.begin(), ys.end()) - kReachMargin;
        sampleBottom[r] = *std::max_element(ys.begin(), ys.end()) + kReachMargin;
    }
    const TextTable &l = log.layers;
    const QList<LayerPlace> places = layerPlaces(l);
    layerDrawn.fill(false, l.rows());
    layerFrom.fill(0, l.rows());
    layerTo.fill(0, l.rows());
    layerWords.fill(0, l.rows());
    for (int r = 0; r < l.rows(); ++r) {
        if (!drawable(l, r) || places[r].kind == LayerPlace::Overlaps)
            continue;
        layerDrawn[r] = true;
        layerFrom[r] = depthY(l.cell(r, 0));
        layerTo[r] = depthY(l.cell(r, 1));
        layerWords[r] = int(l.cell(r, 3).trimmed().split(u' ', Qt::SkipEmptyParts).size());
        if (lastLayer < 0 || value(l.cell(r, 1)) >= value(l.cell(lastLayer, 1)))
            lastLayer = r;
    }
}

void DrawBoringLogHead(Surface &s, bool titled)
{
    const double W = kLogWidth, H = kLogHeadHeight;
    s.setBackColor(kLogHeadBack);
    s.cls();
    s.setDrawWidth(2);
    box(s, 10, 10, W - 50, H - 50);
    s.setDrawWidth(1);
    if (titled)
        drawTitles(s, H, W);
}

void DrawBoringLog(Surface &s, const BoringLog &log, const LogSlice &slice)
{
    DrawBoringLog(s, log, BoringLogLayout(log), slice);
}

void DrawBoringLog(Surface &s, const BoringLog &log, const BoringLogLayout &layout, const LogSlice &slice)
{
    const double W = kLogWidth, H = layout.height;
    s.setForeColor(Qt::black);
    LogPass p{s, slice.graphics, slice.texts, slice.top, slice.bottom};
    p.wholeTexts = slice.wholeTexts;
    if (p.graphics) {
        s.setBackColor(Qt::white);
        s.cls();
    }
    // The strength labels printed across divisions, found first: the divisions are left open behind them.
    const QList<QRectF> wide = wideLabels(s, log, layout);
    drawFrame(p, H, W, layout.halfMetreSteps, wide);
    drawSamples(p, log.samples, W, layout);
    drawLayers(p, log.layers, layout);
    // The border; its foot leaves the depth column open, where the last depth label stands on the bottom line.
    p.width(2);
    p.line(10, H - 50, 10, 0);
    p.line(10, 0, W - 50, 0);
    p.line(W - 50, 0, W - 50, H - 50);
    p.line(W - 50, H - 50, 300, H - 50);
    p.width(1);
}

} // namespace gv
