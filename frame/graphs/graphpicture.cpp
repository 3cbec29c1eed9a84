#include "frame/graphs/graphpicture.h"

#include "platform/fonts.h"

#include <algorithm>
#include <cmath>

namespace gv {

namespace {
const QColor kOuterBack(224, 224, 224);
const QColor kPlotBack(Qt::white);
// Coordinates beyond this size are no position at all.
constexpr double kMaxCoordinate = 1e150;
} // namespace

bool usablePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < kMaxCoordinate &&
           std::fabs(p.y()) < kMaxCoordinate;
}

bool clipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    if (!usablePoint(a) || !usablePoint(b))
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x() - r.left()) || !edge(dx, r.right() - a.x()) || !edge(-dy, a.y() - r.top()) ||
        !edge(dy, r.bottom() - a.y()))
        return false;
    const QPointF start = a;
    if (t1 < 1)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
}

GraphPicture::GraphPicture(Surface &s, const QRectF &target, const GraphLayout &layout)
    : m_s(s), m_target(target), m_layout(layout)
{
    const double margin = 100 * std::max(W(), H());
    m_reach = QRectF(-margin, -margin, W() + 2 * margin, H() + 2 * margin);
}

void GraphPicture::beginOuter()
{
    m_s.beginPicture(m_target, m_layout.outer);
    m_s.setFont(pictureFont());
    m_s.setBackColor(kOuterBack);
    m_s.cls();
    m_s.setForeColor(Qt::black);
    m_s.setDrawWidth(2);
    m_s.line(10, 10, m_layout.outer.width() - 80, m_layout.outer.height() - 80, std::nullopt, LineMode::Box);
    m_s.setDrawWidth(1);
}

void GraphPicture::beginPlot()
{
    m_s.beginPicture(m_layout.plot, m_layout.plot.size());
    m_s.setFont(pictureFont());
    m_s.setBackColor(kPlotBack);
    m_s.cls();
    m_s.setForeColor(Qt::black);
    m_s.line(0, 0, W() - 50, H() - 50, std::nullopt, LineMode::Box);
}

void GraphPicture::segment(QPointF a, QPointF b, const QColor &colour)
{
    if (clipSegment(a, b, m_reach))
        m_s.line(a.x(), a.y(), b.x(), b.y(), colour);
}

FontSetting pictureFont()
{
    // "MS Sans Serif" 8.25 point had lines of 13 pixels on the screens the forms were laid out on.
    constexpr double kLineTwips = 13 * kTwipsPerScreenPixel;
    FontSetting f;
    f.size = std::min(f.size, pointsForLineHeight(f.name, kLineTwips));
    return f;
}

FontSetting rotatedCaptionFont()
{
    // Asked for 12 pixels high: a Times face's character cell (ascent and descent, 1.107 of its em), so the
    // letters are an em of 12 / 1.107 pixels whatever the stand-in's own line height (a Thai face's tall marks
    // would otherwise shrink the Latin letters to a few pixels).
    constexpr double kTimesCellPerEm = 1.107;
    FontSetting rotated;
    rotated.name = QStringLiteral("TimesNewRoman");
    rotated.size = 12 * kTwipsPerScreenPixel / kTimesCellPerEm / 20.0 / fontSizeFactor(rotated.name);
    return rotated;
}

double rotatedCaptionLine(Surface &s)
{
    const FontSetting previous = s.font();
    s.setFont(rotatedCaptionFont());
    const double line = s.textCellHeight();
    s.setFont(previous);
    return line;
}

void printRotatedCaption(Surface &s, const QString &text, double x, double y)
{
    const FontSetting previous = s.font();
    s.setFont(rotatedCaptionFont());
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.printRotated(text, x, y, 90);
    s.setFont(previous);
}

UprightLabelsPrinted printUprightLabels(Surface &s, const UprightLabelPlace &place, const QList<UprightLabel> &labels)
{
    constexpr double kLeastLabelSize = 7;
    const double L = place.plotLeft;
    const FontSetting font = s.font();
    const double line = s.textHeight(QStringLiteral("1"));
    auto widest = [&] {
        double w = place.leastText.isEmpty() ? 0 : s.textWidth(place.leastText);
        for (const UprightLabel &label : labels)
            w = std::max(w, s.textWidth(label.text));
        return w;
    };
    // The room the numbers have: up to the caption pushed as far left as it goes, with or without the gaps.
    const double fits = place.gapsYield
                            ? L - place.captionLine - place.captionLeftmost
                            : L - place.gap - (place.captionLeftmost + place.captionLine + place.captionGap);
    if (const double w = widest(); w > fits) {
        FontSetting smaller = font;
        smaller.size = std::max(kLeastLabelSize, font.size * fits / w);
        s.setFont(smaller);
    }
    const double w = widest();
    double gap = place.gap, captionGap = place.captionGap;
    if (place.gapsYield)
        if (const double room = L - w - place.captionLine - place.captionLeftmost; room < gap + captionGap)
            gap = captionGap = std::max(0.0, room / 2);
    // A smaller size is printed lower by half the lines' difference, so its middle stays where the line's was.
    const double shift = (line - s.textHeight(QStringLiteral("1"))) / 2;
    const double column = L - w - gap;
    UprightLabelsPrinted printed{labels.isEmpty() ? column : HUGE_VAL, place.captionX};
    for (const UprightLabel &label : labels) {
        const double x = label.x ? std::min(*label.x, L - gap - s.textWidth(label.text)) : column;
        printed.left = std::min(printed.left, x);
        s.printAt(label.text, x, label.y + shift);
    }
    s.setFont(font);
    printed.captionX =
        std::max(place.captionLeftmost, std::min(place.captionX, printed.left - place.captionLine - captionGap));
    return printed;
}

} // namespace gv
