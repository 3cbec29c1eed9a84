// The recording target: plain data of every primitive, in page twips.
#include "platform/recorder.h"

#include <cmath>

#include <QFontMetricsF>

#include <algorithm>

namespace gv {

namespace {

// The rectangle a text's visible characters take in its own coordinates (top-left of its first line at 0,0).
QRectF inkBox(const QString &text, const QFont &font)
{
    const QFontMetricsF fm(font);
    const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    double left = 0, right = 0;
    bool any = false;
    for (const QString &l : lines) {
        const QString ink = l.trimmed();
        if (ink.isEmpty())
            continue;
        // ink begins with the line's first non-blank character, so the first occurrence of that
        // character in l is where the leading blanks end: for "  ab a" it is index 2, and start is
        // the advance of two blanks.
        const double start = fm.horizontalAdvance(l.left(l.indexOf(ink.front())));
        const double end = start + fm.horizontalAdvance(ink);
        // The first line with ink sets both edges outright; starting from 0 would stretch the box
        // of an indented text back to the margin.
        left = any ? std::min(left, start) : start;
        right = any ? std::max(right, end) : end;
        any = true;
    }
    if (!any)
        return {};
    // Blank lines count in the height though they add no width: three lines take two line spacings
    // plus one ascent and descent, whichever of them has ink.
    const double height = (lines.size() - 1) * fm.lineSpacing() + fm.ascent() + fm.descent();
    return QRectF(left, 0, right - left, height);
}

} // namespace

RecordingSurface::RecordingSurface(const PageMetrics &page, double twipsPerPenPixel)
    : page_(page), penTwips_(twipsPerPenPixel)
{
}

RecordingSurface RecordingSurface::picture(double w, double h)
{
    return RecordingSurface(PageMetrics{w, h, w, h}, kTwipsPerScreenPixel);
}

std::vector<RecordedItem> RecordingSurface::items(RecordedItem::Kind kind) const
{
    std::vector<RecordedItem> out;
    for (const auto &i : items_)
        if (i.kind == kind)
            out.push_back(i);
    return out;
}

void RecordingSurface::reset()
{
    // penTwips_, page_ and currentPage_ stay as they are, and so does the state kept in Surface,
    // such as the position and the page number.
    items_.clear();
    pages_ = ended_ = aborted_ = 0;
    orientations_.clear();
}

PageMetrics RecordingSurface::metrics() const
{
    // page_ keeps the shape given to the constructor and is turned on the way out, so a changed
    // orientation shows before a page is begun in it.
    return orientation() == Orientation::Landscape ? page_.turned() : page_;
}

// Starts an item with what the primitives share; the caller adds the coordinates, already mapped
// to the page. Without a pen the colour, width and style keep the defaults of RecordedItem.
RecordedItem RecordingSurface::make(RecordedItem::Kind kind, const PenSetting *pen) const
{
    RecordedItem r;
    r.kind = kind;
    r.page = currentPage_;
    r.clip = placementClip();
    if (pen) {
        r.color = pen->color;
        r.penWidth = pen->width;
        r.style = pen->style;
    }
    return r;
}

void RecordingSurface::drawText(const QPointF &topLeft, const TextItem &item)
{
    RecordedItem r = make(RecordedItem::Kind::Text);
    r.p1 = placement().map(topLeft);
    r.text = item.text;
    r.font = item.plan;
    // The picture's scale along the text's upright direction gives the size the reader sees.
    {
        QTransform turn;
        turn.rotate(-item.angle);
        // Subtracting the mapped origin removes the shift and leaves the scale: in a picture
        // placed at half its size, upright 10 point text gives (0, 0.5) and is recorded as 5
        // point.
        const QPointF up = (turn * placement()).map(QPointF(0, 1)) - (turn * placement()).map(QPointF(0, 0));
        r.pointSize = item.plan.size * std::hypot(up.x(), up.y());
    }
    r.angle = item.angle;
    r.transparent = item.transparent;
    r.color = item.color;
    const QRectF ink = inkBox(item.text, item.font);
    // QTransform::rotate acts before the translation already there, so the text turns about its
    // own top-left and then moves to topLeft, as in PainterSurface::drawText.
    QTransform turn = QTransform::fromTranslate(topLeft.x(), topLeft.y());
    turn.rotate(-item.angle);
    if (!ink.isEmpty())
        r.box = (turn * placement()).mapRect(ink);
    r.baseline = (turn * placement()).map(QPointF(0, QFontMetricsF(item.font).ascent()));
    items_.push_back(r);
}

void RecordingSurface::drawLine(const QPointF &a, const QPointF &b, const PenSetting &pen)
{
    RecordedItem r = make(RecordedItem::Kind::Line, &pen);
    r.p1 = placement().map(a);
    r.p2 = placement().map(b);
    items_.push_back(r);
}

void RecordingSurface::drawRect(const QRectF &rect, const PenSetting &pen, std::optional<QColor> fill)
{
    RecordedItem r = make(RecordedItem::Kind::Rect, &pen);
    const QRectF mapped = placement().mapRect(rect);
    r.p1 = mapped.topLeft();
    r.p2 = mapped.bottomRight();
    r.fill = fill;
    items_.push_back(r);
}

void RecordingSurface::drawEllipse(const QPointF &centre, double rx, double ry, std::optional<double> start,
                                   std::optional<double> end, bool pie, const PenSetting &pen,
                                   std::optional<QColor> fill)
{
    RecordedItem r = make(RecordedItem::Kind::Ellipse, &pen);
    r.p1 = placement().map(centre);
    // beginPicture builds placements from scales and shifts alone, so the diagonal terms are all
    // the radii need.
    r.rx = rx * placement().m11();
    r.ry = ry * placement().m22();
    r.start = start;
    r.end = end;
    r.pie = pie;
    r.fill = fill;
    items_.push_back(r);
}

void RecordingSurface::drawPoint(const QPointF &p, const PenSetting &pen)
{
    RecordedItem r = make(RecordedItem::Kind::Point, &pen);
    r.p1 = placement().map(p);
    items_.push_back(r);
}

void RecordingSurface::drawImage(const QRectF &target, const QImage &image, const QRectF &source)
{
    Q_UNUSED(source);
    RecordedItem r = make(RecordedItem::Kind::Image);
    const QRectF mapped = placement().mapRect(target);
    r.p1 = mapped.topLeft();
    r.p2 = mapped.bottomRight();
    r.imageSize = image.size();
    items_.push_back(r);
}

void RecordingSurface::clear(const QRectF &rect, const QColor &color)
{
    RecordedItem r = make(RecordedItem::Kind::Clear);
    const QRectF mapped = placement().mapRect(rect);
    r.p1 = mapped.topLeft();
    r.p2 = mapped.bottomRight();
    r.fill = color;
    items_.push_back(r);
}

void RecordingSurface::beginPage(int page)
{
    currentPage_ = page;
    ++pages_;
    if (page >= 1) {
        // Pages skipped on the way get the current orientation: if page 3 is the first one begun,
        // entries 1 and 2 are filled with it too. A page number begun again, as in a second
        // document, overwrites its entry.
        if (int(orientations_.size()) < page)
            orientations_.resize(page, orientation());
        orientations_[page - 1] = orientation();
    }
}

Orientation RecordingSurface::pageOrientation(int page) const
{
    return page >= 1 && page <= int(orientations_.size()) ? orientations_[page - 1] : orientation();
}

bool RecordingSurface::finishDocument()
{
    // endDoc calls this before it clears its started flag, so a document in which no page was
    // begun is not counted.
    if (documentStarted())
        ++ended_;
    return true;
}

void RecordingSurface::abortDocument()
{
    ++aborted_;
}

} // namespace gv
