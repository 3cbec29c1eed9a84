#include "programs/zobrintal/probinglog.h"

#include "frame/pages/bandvalue.h"
#include "platform/textnum.h"
#include "programs/zobrintal/calculation.h"
#include "frame/graphs/edgemark.h"
#include "programs/zobrintal/tables.h"

#include <cmath>
#include <optional>

namespace gv {

namespace {

const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGrey(0xC0, 0xC0, 0xC0);

double step(double width)
{
    return (width - 4600) / 10;
}

// A blank text draws nothing, so it is left out.
void textAt(Surface &s, const QString &text, double x, double y, const QColor &color)
{
    if (text.trimmed().isEmpty())
        return;
    s.setForeColor(color);
    s.printAt(text, x, y);
}

// The description column's room across: its 3000 twips less 60 at either side, clear of the frame and the rule.
constexpr double kDescriptionLeft = 60, kDescriptionWidth = 2880;
// No description is printed smaller than this, in points.
constexpr double kSmallestDescription = 7;

// The lines a description takes in the current font: the whole text scaled down to fit the column (not below
// 7 point), and, only when it is wider still, broken between words at 7 point. The font is left at that size.
QStringList descriptionLines(Surface &s, const QString &text)
{
    s.setFontSize(std::max(kSmallestDescription, s.fittedFontSize(text, kDescriptionWidth)));
    if (s.textWidth(text) <= kDescriptionWidth)
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && s.textWidth(tried) > kDescriptionWidth) {
            lines << line;
            line = word;
        } else {
            line = tried;
        }
    }
    lines << line;
    return lines;
}

// A description centred across its column, its block of lines from y, kept above `lowest` and, as far as the
// block leaves room, below `highest`.
void descriptionAt(Surface &s, const QString &text, double y, double highest, double lowest)
{
    if (text.trimmed().isEmpty())
        return;
    const double size = s.font().size;
    const QStringList lines = descriptionLines(s, text.trimmed());
    const double h = s.textHeight(QStringLiteral("S"));
    y = std::min(std::max(y, highest), lowest - h * lines.size());
    for (int k = 0; k < lines.size(); ++k)
        textAt(s, lines[k], kDescriptionLeft + (kDescriptionWidth - s.textWidth(lines[k])) / 2, y + k * h, kBlue);
    s.setFontSize(size);
}

// The height of a description's block of lines, in the font it is printed in.
double descriptionHeight(Surface &s, const QString &text)
{
    const double size = s.font().size;
    const int lines = int(descriptionLines(s, text.trimmed()).size());
    const double h = s.textHeight(QStringLiteral("S")) * lines;
    s.setFontSize(size);
    return h;
}

// The count column's room across: its 800 twips less 60 at either side, clear of its rules.
constexpr double kCountRoom = 680;

// The header strip's frame: its right and bottom rules this far inside the strip, two pixels (30 twips) wide.
constexpr double kHeadFrameInset = 50, kHeadFrameRule = 30;

// The arrow of a count beyond the scale: about ten blows long, its head within the layer's 250 twips.
constexpr double kBeyondArrowLength = 450;

} // namespace

double blowX(double count, double width)
{
    return 4600 + count * step(width) / 10;
}

void DrawPenetrationHead(Surface &s, bool titled, double W, double H)
{
    s.line(0, 0, W, H, kProbingHeadBack, LineMode::FilledBox);
    s.setForeColor(Qt::black);
    s.setDrawWidth(2);
    s.line(10, 10, W - kHeadFrameInset, H - kHeadFrameInset, Qt::black, LineMode::Box);
    s.setDrawWidth(1);
    if (!titled)
        return;
    for (double x : {3000.0, 3800.0, 4600.0})
        s.line(x, 0, x, H, Qt::black);
    const auto centred = [&](const QString &text, double left, double width, const char *letter) {
        s.printAt(text, left + (width - s.textWidth(text)) / 2, (H - s.textHeight(QString::fromLatin1(letter))) / 2);
    };
    centred(QStringLiteral("Soil Description"), 0, 3000, "S");
    centred(QStringLiteral("Depth(m)"), 3000, 800, "D");
    centred(QStringLiteral("N/20 cm"), 3800, 800, "N");
    const QString blows = QStringLiteral("Blows/20 cm");
    const double st = step(W);
    const double y = H - 70 - s.textHeight(QStringLiteral("B"));
    // The scale's caption stands midway between the frame's top rule (at 10, two screen pixels of 15 twips thick,
    // so ending by 25) and the scale's numbers.
    const double ruleBottom = 25;
    s.printAt(blows, 4600 + (W - 4600 - s.textWidth(blows)) / 2,
              ruleBottom + (y - ruleBottom - s.textHeight(QStringLiteral("B"))) / 2);
    for (int m = 1; m <= 10; ++m) {
        const QString digits = QString::number(10 * m);
        // Drawn as a number: the sign's blank leads the digits, which stand one blank right of the point.
        // The last stands inside the frame, a rule's width clear of the right rule's inner edge.
        const double x = m < 10 ? 4600 + m * st - s.textWidth(digits)
                                : W - kHeadFrameInset - 1.5 * kHeadFrameRule - s.textWidth(Str(10 * m));
        s.printAt(Str(10 * m), x, y);
        for (int j = 1; j <= 5; ++j) {
            const double tick = 4600 + (m - 1) * st + j * st / 5;
            s.line(tick, H - 60, tick, H, Qt::black);
        }
    }
}

void DrawPenetrationLog(Surface &s, const TextTable &data, double W, double covered)
{
    const double H = kProbingLogHeight, L = kTwipsPerLayer;
    const auto count = [&](int row) { return data.cell(row, kProbingCountCol); };
    const auto soil = [&](int row) { return data.cell(row, kProbingSoilCol); };
    const int rows = std::min(data.rows(), kProbingLayers);

    s.line(0, 0, W, H, Qt::white, LineMode::FilledBox);
    s.setForeColor(Qt::black);
    s.setDrawWidth(2);
    s.line(10, 0, W - 50, H - 50, Qt::black, LineMode::Box);
    s.setDrawWidth(1);
    for (double x : {3000.0, 3800.0, 4600.0})
        s.line(x, 0, x, H, Qt::black);
    for (int m = 1; m <= 10; ++m)
        s.line(4600 + m * step(W), 0, 4600 + m * step(W), H, Qt::black);
    for (int i = 1; i <= kProbingLayers; ++i) {
        const double y = L * i;
        s.line(3000, y, 4600, y, Qt::black);
        s.line(4600, y, W, y, kGrey);
        if (i % 5 == 0)
            s.line(3000, y, W, y, Qt::black);
    }

    // Soil descriptions: each stretch of equal descriptions is named once, the loop ending below the last count.
    QStringList counts;
    for (int k = 0; k < rows; ++k)
        counts << count(k);
    const int counted = countedDepth(counts);
    // The first stretch starts below what a page's header strip covers.
    double top = covered;
    int i = 2;
    for (; i <= rows; ++i) {
        if (i > counted)
            break;
        if (soil(i - 2) != soil(i - 1)) {
            s.line(0, L * (i - 1), 3000, L * (i - 1), Qt::black);
            // Centred in its stretch, from the stretch's top down to the boundary just drawn.
            const QString text = soil(i - 2);
            descriptionAt(s, text, top + (L * (i - 1) - top - descriptionHeight(s, text)) / 2, top, L * (i - 1));
            top = L * (i - 1);
        }
    }
    // The texts of the deepest layer stay above the frame's bottom line, which runs 50 twips above its bottom.
    const double frameBottom = H - 50;
    if (rows >= 1)
        descriptionAt(s, soil(std::min(i, rows + 1) - 2), L * (std::min(i, rows + 1) - 2) + 50, top, frameBottom);

    // Depths and counts, just above the bottom line of each layer.
    const double depthX = 3000 + (800 - s.textWidth(QStringLiteral("10.00"))) / 2;
    for (int k = 1; k <= rows; ++k) {
        const double y = std::min(L * k, frameBottom) - s.textHeight(QStringLiteral("0.2"));
        textAt(s, layerBottom(k - 1), depthX, y, kBlue);
        // A count wider than its column (a slip's 123456.789) is printed smaller between the column's rules.
        const QString n = count(k - 1).trimmed();
        if (s.textWidth(n) <= kCountRoom) {
            textAt(s, n, 3800 + (800 - s.textWidth(n)) / 2, y, kBlue);
        } else {
            s.setForeColor(kBlue);
            s.setCurrentY(y);
            printScaledInBand(s, n, 3800, 800, kCountRoom, LineEnd::End, s.textHeight(QStringLiteral("0.2")));
        }
    }

    // The profile: one red vertical per layer at its count, joined at the layer boundaries; a layer whose count is
    // blank, no number or below 0 has none, and nothing joins it.
    // A count beyond the scale stands at its edge, an arrow inside the frame pointing on past it.
    std::optional<double> above;
    for (int k = 1; k <= counted; ++k) {
        std::optional<double> n = strictNumber(count(k - 1));
        if (n && (std::abs(*n) >= kLargestProbingCount || !allows(Allowed::ZeroOrMore, *n)))
            n.reset();
        if (n && *n > kProbingScaleTop) {
            n = kProbingScaleTop;
            drawBeyondScaleArrow(s, QPointF(W - kHeadFrameInset - kHeadFrameRule, L * (k - 0.5)), QPointF(1, 0),
                                 kBeyondArrowLength, kRed);
        }
        if (n) {
            const double x = blowX(*n, W);
            s.line(x, L * k, x, L * (k - 1), kRed);
            if (above)
                s.line(x, L * (k - 1), blowX(*above, W), L * (k - 1), kRed);
        }
        above = n;
    }
    s.setForeColor(Qt::black);
}

} // namespace gv
