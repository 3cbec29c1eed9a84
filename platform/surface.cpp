// The drawing surface's state and VB semantics, and its QPainter target.
#include "platform/surface.h"

#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gv {

// In twips, 595 x 20 = 11900 and 842 x 20 = 16840; taking 2 x 240 off each gives the printable
// 11420 x 16360.
PageMetrics a4PageMetrics(Orientation orientation)
{
    // A4 as PDF pages carry it (595 x 842 whole points), 12 pt (240 twips) unprintable on each side.
    const PageMetrics portrait{11900, 16840, 11420, 16360};
    return orientation == Orientation::Portrait ? portrait : portrait.turned();
}

// ---------------------------------------------------------------------------------------------------------------
// Surface

Surface::~Surface() = default;

QFont Surface::qfont() const
{
    return makeTwipFont(font_.name, font_.size, font_.bold, font_.italic, font_.underline);
}

void Surface::setError(const QString &text)
{
    // The first error is kept, as later ones often follow from it. An empty text is replaced
    // because an empty error_ stands for no error.
    if (error_.isEmpty())
        error_ = text.isEmpty() ? QStringLiteral("Drawing failed.") : text;
}

// Pages start lazily: the methods that draw call this first, so a page is begun only when
// something goes on it. After a refusal by the listener beginPage still runs, but the error now
// set keeps PainterSurface from drawing on a paged device.
void Surface::ensurePage()
{
    if (pageStarted_)
        return;
    pageStarted_ = true;
    documentStarted_ = true;
    if (listener_ && !listener_(page_))
        setError(QStringLiteral("The printing was cancelled."));
    beginPage(page_);
}

PenSetting Surface::currentPen(std::optional<QColor> color) const
{
    PenSetting pen{color.value_or(fore_), drawWidth_, drawStyle_};
    // Dashed and dotted styles apply to one-pixel pens only; wider pens draw solid.
    if (pen.width > 1 && pen.style != DrawStyle::Transparent && pen.style != DrawStyle::InsideSolid)
        pen.style = DrawStyle::Solid;
    return pen;
}

std::optional<QColor> Surface::currentFill() const
{
    // Any fill style other than Solid leaves the shape unfilled.
    if (fillStyle_ == FillStyle::Solid)
        return fill_;
    return std::nullopt;
}

namespace {
QStringList textLines(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    // The split keeps empty parts and yields at least one, so "a\r\n" counts as two lines, and
    // print can take the last line of any text.
    return t.split(QLatin1Char('\n'));
}
} // namespace

double Surface::textWidth(const QString &text) const
{
    const QFontMetricsF fm(qfont());
    double widest = 0;
    for (const auto &l : textLines(text))
        widest = std::max(widest, fm.horizontalAdvance(l));
    return widest;
}

double Surface::textHeight(const QString &text) const
{
    const QFontMetricsF fm(qfont());
    // An empty text is as high as one line, which newLine relies on to move down.
    return fm.lineSpacing() * std::max<qsizetype>(1, textLines(text).size());
}

double Surface::textAscent() const
{
    const QFontMetricsF fm(qfont());
    return fm.ascent();
}

double Surface::textCellHeight() const
{
    const QFontMetricsF fm(qfont());
    // Unlike lineSpacing, this leaves out the leading between lines, so it is the height one line
    // itself needs.
    return fm.ascent() + fm.descent();
}

double Surface::fittedFontSize(const QString &text, double width, double height) const
{
    // Sizes are tried on a copy; font_ stays as it is, and the caller decides whether to take the
    // size returned.
    FontSetting probe = font_;
    const auto fits = [&](double *across, double *down) {
        const QFontMetricsF fm(makeTwipFont(probe.name, probe.size, probe.bold, probe.italic, probe.underline));
        *across = 0;
        for (const auto &l : textLines(text))
            *across = std::max(*across, fm.horizontalAdvance(l));
        *down = (fm.ascent() + fm.descent()) + fm.lineSpacing() * (textLines(text).size() - 1);
        return *across <= width && (height <= 0 || *down <= height);
    };
    double across = 0, down = 0;
    // The order matters: fits fills in across before it is tested. A width of 0 or less turns
    // fitting off, and a text without any advance keeps its size, which also avoids dividing by
    // zero below.
    if (width <= 0 || fits(&across, &down) || across <= 0)
        return font_.size;
    // The tighter limit decides: a text 3000 wide and 400 high in 2400 x 300 has the ratios 0.8
    // and 0.75, so 10 point becomes 7.5.
    probe.size *= std::min(width / across, height > 0 ? height / down : 1.0);
    // Fonts are drawn at whole twips: step down until the rounded size fits too.
    for (int i = 0; i < 20 && !fits(&across, &down); ++i)
        probe.size *= 0.99;
    // After 20 steps, at about 0.82 of the scaled size, the search stops and the size is returned
    // as it then stands.
    return probe.size;
}

void Surface::printFitted(const QString &text, double width, LineEnd end, double height)
{
    const double size = font_.size;
    const double y = y_;
    // Measured before the size changes: with an ascent of 200 now and 150 when fitted, the text is
    // moved down by 50 to share the baseline.
    const double ascent = textAscent();
    font_.size = fittedFontSize(text, width, height);
    // A text printed smaller stands on the baseline the current size gives, as the label beside it does, as far as
    // a height to keep within allows.
    double drop = ascent - textAscent();
    if (height > 0)
        drop = std::min(drop, std::max(0.0, height - textCellHeight()));
    y_ = y + drop;
    // Keep leaves x_ at the end of the fitted text and y_ unmoved; the requested line end is
    // carried out below instead.
    print(text, LineEnd::Keep);
    const double fittedEnd = x_;
    // The size goes back before textHeight is called, so the next line is a full line of the
    // normal size below y, however small the text was printed.
    font_.size = size;
    if (end == LineEnd::Keep) {
        x_ = fittedEnd;
        y_ = y;
    } else {
        x_ = 0;
        y_ = y + textHeight(text);
    }
}

void Surface::printCentredFitted(const QString &text, double left, double width, LineEnd end)
{
    const double w = textWidth(text);
    // Four screen pixels, 60 twips, are kept free, so a text that would just fill the width is
    // made smaller too.
    const double room = width - 4 * kTwipsPerScreenPixel;
    if (w <= room) {
        x_ = left + (width - w) / 2;
        print(text, end);
        return;
    }
    const double size = font_.size;
    // The fitted size is set only to measure the text for centring. It must be taken back before
    // printFitted, which derives the baseline and the line advance from the current size and fits
    // the text itself.
    font_.size = fittedFontSize(text, room);
    x_ = left + (width - textWidth(text)) / 2;
    font_.size = size;
    printFitted(text, room, end);
}

void Surface::print(const QString &text, LineEnd end)
{
    // An empty text only moves the position; it begins no page.
    if (!text.isEmpty()) {
        ensurePage();
        drawText(QPointF(x_, y_), TextItem{text, font_, qfont(), fore_, transparent_, back_, 0});
    }
    if (end == LineEnd::Keep) {
        // Only the last line's width is added to x_, and y_ stays on the first line.
        x_ += textWidth(textLines(text).constLast());
    } else {
        y_ += textHeight(text);
        x_ = 0;
    }
}

void Surface::newLine()
{
    print(QString(), LineEnd::End);
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QColor> color, LineMode mode)
{
    ensurePage();
    PenSetting pen = currentPen(color);
    if (mode == LineMode::Line) {
        drawLine(QPointF(x1, y1), QPointF(x2, y2), pen);
    } else {
        // The corners may be given in any order; normalizing gives the width and height tests
        // below positive sizes.
        QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        if (pen.style == DrawStyle::InsideSolid) {
            // The border lies inside the box's corners.
            const double half = pen.width * twipsPerPenPixel() / 2.0;
            // A pen 4 pixels wide at 15 twips per pixel has a half width of 30, so a box 1000 wide
            // is drawn 940 wide and its border ends at the corners. A box too small for this is
            // left alone, as it would turn inside out.
            if (pen.width > 1 && rect.width() > 2 * half && rect.height() > 2 * half)
                rect.adjust(half, half, -half, -half);
            pen.style = DrawStyle::Solid;
        }
        // A filled box takes the pen's colour and disregards the fill colour and style set on the
        // surface.
        const std::optional<QColor> fill =
            mode == LineMode::FilledBox ? std::optional<QColor>(pen.color) : currentFill();
        drawRect(rect, pen, fill);
    }
    x_ = x2;
    y_ = y2;
}

void Surface::circle(double x, double y, double radius, std::optional<QColor> color, std::optional<double> start,
                     std::optional<double> end, double aspect)
{
    ensurePage();
    // The radius given is the longer one: with 1000, an aspect of 0.5 gives 1000 x 500 and an
    // aspect of 2 gives 500 x 1000. An aspect of 1, or of 0 or less, gives a circle.
    double rx = std::abs(radius);
    double ry = rx;
    if (aspect > 0 && aspect < 1)
        ry = rx * aspect;
    else if (aspect > 1)
        rx = ry / aspect;
    const bool arc = start.has_value() || end.has_value();
    const double s = start.value_or(0.0);
    const double e = end.value_or(2 * std::numbers::pi);
    // A minus sign on either angle asks for a pie and is then dropped: from -1 to 2 draws a slice
    // from 1 to 2 radians with both its edges. An open arc gets no fill.
    const bool pie = arc && (s < 0 || e < 0);
    drawEllipse(QPointF(x, y), rx, ry, arc ? std::optional<double>(std::abs(s)) : std::nullopt,
                arc ? std::optional<double>(std::abs(e)) : std::nullopt, pie, currentPen(color),
                arc && !pie ? std::nullopt : currentFill());
    x_ = x;
    y_ = y;
}

void Surface::pset(double x, double y, std::optional<QColor> color)
{
    ensurePage();
    PenSetting pen = currentPen(color);
    // A point has no length to dash, and a transparent style would make it vanish, so the style is
    // set aside.
    pen.style = DrawStyle::Solid;
    drawPoint(QPointF(x, y), pen);
    x_ = x;
    y_ = y;
}

void Surface::cls()
{
    ensurePage();
    // Inside a picture the area is the picture's own size in its own coordinates, which the
    // placement maps onto the page.
    const QRectF rect =
        !saved_.empty() ? QRectF(QPointF(0, 0), saved_.back().pictureSize) : QRectF(0, 0, scaleWidth(), scaleHeight());
    clear(rect, back_);
    x_ = 0;
    y_ = 0;
}

void Surface::paintPicture(const QImage &image, double x, double y, double w, double h, const QRectF &source)
{
    // Tested before ensurePage, so a null image begins no page.
    if (image.isNull())
        return;
    ensurePage();
    // A target with a negative width or height covers the same area without mirroring the image.
    drawImage(QRectF(x, y, w, h).normalized(), image, source.isNull() ? QRectF(image.rect()) : source);
}

// Draws at the point given and leaves the current position where it was, unlike print.
void Surface::printRotated(const QString &text, double x, double y, double angleDegrees)
{
    if (text.isEmpty())
        return;
    ensurePage();
    drawText(QPointF(x, y), TextItem{text, font_, qfont(), fore_, transparent_, back_, angleDegrees});
}

void Surface::beginPicture(const QRectF &target, const QSizeF &pictureSize)
{
    // The outer placement and clip are saved with the drawing state before they change, so
    // pictures can be nested and each endPicture goes back one level.
    SavedState saved{x_,         y_,         font_,      transparent_, fore_, back_,      fill_,
                     fillStyle_, drawWidth_, drawStyle_, placement_,   clip_, pictureSize};
    // target is in the coordinates of the enclosing picture or page, so it is mapped with the
    // outer placement; a nested picture cannot draw outside the one around it.
    const QRectF clipOnPage = placement_.mapRect(target);
    clip_ = clip_ ? clip_->intersected(clipOnPage) : clipOnPage;
    const double sx = pictureSize.width() > 0 ? target.width() / pictureSize.width() : 1.0;
    const double sy = pictureSize.height() > 0 ? target.height() / pictureSize.height() : 1.0;
    // Picture coordinates go through the new scale first and the outer placement after it: with a
    // picture 6000 wide in a target 3000 wide, x = 1000 lands 500 right of the target's left edge.
    // The other order would scale the outer shift as well.
    placement_ = QTransform(sx, 0, 0, sy, target.x(), target.y()) * placement_;
    saved_.push_back(std::move(saved));
    // A picture starts from the picture-box defaults.
    x_ = y_ = 0;
    font_ = FontSetting();
    transparent_ = true;
    fore_ = Qt::black;
    back_ = Qt::white;
    fill_ = Qt::black;
    fillStyle_ = FillStyle::Transparent;
    drawWidth_ = 1;
    drawStyle_ = DrawStyle::Solid;
}

void Surface::endPicture()
{
    if (saved_.empty())
        return;
    const SavedState s = saved_.back();
    x_ = s.x;
    y_ = s.y;
    font_ = s.font;
    transparent_ = s.transparent;
    fore_ = s.fore;
    back_ = s.back;
    fill_ = s.fill;
    fillStyle_ = s.fillStyle;
    drawWidth_ = s.drawWidth;
    drawStyle_ = s.drawStyle;
    placement_ = s.placement;
    clip_ = s.clip;
    saved_.pop_back();
}

void Surface::newPage()
{
    // A page with nothing on it is still begun here, so calling newPage twice leaves a blank page.
    // The following page waits for its first output.
    ensurePage();
    endPage();
    ++page_;
    pageStarted_ = false;
    x_ = y_ = 0;
}

bool Surface::endDoc()
{
    if (pageStarted_)
        endPage();
    // finishDocument comes first so that the document is closed even after an error, and ok() then
    // also sees an error set while closing.
    const bool done = finishDocument() && ok();
    page_ = 1;
    pageStarted_ = false;
    documentStarted_ = false;
    x_ = y_ = 0;
    return done;
}

void Surface::abortDoc()
{
    abortDocument();
    page_ = 1;
    pageStarted_ = false;
    documentStarted_ = false;
    x_ = y_ = 0;
}

void Surface::setOrientation(Orientation o)
{
    orientation_ = o;
}

// ---------------------------------------------------------------------------------------------------------------
// PainterSurface

PainterSurface::PainterSurface(QImage *image) : image_(image) {}

PainterSurface::PainterSurface(QPagedPaintDevice *device) : paged_(device) {}

PainterSurface::~PainterSurface()
{
    // The painter must end while its device still exists, so the device has to outlive this
    // surface.
    if (painter_ && painter_->isActive())
        painter_->end();
}

PageMetrics PainterSurface::metrics() const
{
    if (image_) {
        const double w = image_->width() * kTwipsPerScreenPixel;
        const double h = image_->height() * kTwipsPerScreenPixel;
        return {w, h, w, h};
    }
    if (!paged_)
        return {};
    // The orientation is set on a copy of the layout, so the size is right for the next page while
    // the device itself is changed only in beginPage.
    QPageLayout layout = paged_->pageLayout();
    layout.setOrientation(orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    // Points to whole twips, as the printer object reported them.
    return {double(qRound(full.width() * 20)), double(qRound(full.height() * 20)), double(qRound(paint.width() * 20)),
            double(qRound(paint.height() * 20))};
}

double PainterSurface::twipsPerPenPixel() const
{
    return image_ ? kTwipsPerScreenPixel : kTwipsPerPrinterDot;
}

// Runs one primitive with a painter set up to take coordinates in twips, or drops it when there is
// nothing to draw on. The draw methods go through here, so paintFn may change the painter's pen,
// brush or transform without affecting the next primitive.
template <typename F> void PainterSurface::paint(F &&paintFn)
{
    std::unique_ptr<QPainter> local;
    QPainter *p = nullptr;
    double twipsToDevice = 1.0;
    if (image_) {
        if (image_->isNull())
            return;
        // An image gets a painter for this call only, which ends when local goes out of scope and
        // leaves the image free between primitives.
        local = std::make_unique<QPainter>(image_);
        p = local.get();
        twipsToDevice = 1.0 / kTwipsPerScreenPixel;
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    } else {
        // A document that failed or was cancelled is dropped at its end: nothing more is drawn on it.
        if (!painter_ || !painter_->isActive() || !ok())
            return;
        // A paged device keeps one painter for the whole document, since ending it would close the
        // document; save and restore separate the primitives instead.
        p = painter_.get();
        p->save();
        twipsToDevice = paged_->logicalDpiX() / kTwipsPerInch;
        p->setRenderHint(QPainter::Antialiasing, true);
    }
    p->setRenderHint(QPainter::TextAntialiasing, true);
    // The one place where twips become device units.
    const QTransform toDevice =
        QTransform::fromScale(twipsToDevice, paged_ ? paged_->logicalDpiY() / kTwipsPerInch : twipsToDevice);
    // The clip is in page twips, so it is set while only the device scale is active; with the
    // placement already in force it would be scaled and shifted twice.
    p->setTransform(toDevice);
    if (const auto clip = placementClip())
        p->setClipRect(*clip);
    p->setTransform(placement() * toDevice);
    paintFn(*p);
    if (!image_)
        p->restore();
}

QPen PainterSurface::qpen(const PenSetting &pen) const
{
    if (pen.style == DrawStyle::Transparent)
        return QPen(Qt::NoPen);
    QPen q(pen.color);
    // A cosmetic pen disregards the transform, so 2 stays 2 pixels in a scaled picture too. On
    // paged devices the width is in twips and scales with the placement.
    if (image_) {
        // Whole device pixels on pictures.
        q.setCosmetic(true);
        q.setWidthF(pen.width);
    } else {
        q.setWidthF(pen.width * twipsPerPenPixel());
    }
    // Dash patterns of the printer's styled pens, in pen widths.
    switch (pen.style) {
    case DrawStyle::Dash:
        q.setDashPattern({18, 6});
        break;
    case DrawStyle::Dot:
        q.setDashPattern({3, 3});
        break;
    case DrawStyle::DashDot:
        q.setDashPattern({9, 6, 3, 6});
        break;
    case DrawStyle::DashDotDot:
        q.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        break;
    }
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    q.setJoinStyle(pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // Square or round caps lengthen a dash by half a pen width at both ends, so a pattern of 3 on
    // and 3 off would come out as 4 on and 2 off.
    if (pen.style != DrawStyle::Solid && pen.style != DrawStyle::InsideSolid)
        q.setCapStyle(Qt::FlatCap);
    return q;
}

void PainterSurface::drawText(const QPointF &topLeft, const TextItem &item)
{
    paint([&](QPainter &p) {
        const QFontMetricsF fm(item.font);
        // Moving before turning makes the text rotate about its top-left. Qt turns clockwise for
        // positive angles, hence the minus sign.
        p.translate(topLeft);
        if (item.angle != 0)
            p.rotate(-item.angle);
        const QStringList lines = QString(item.text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        double y = 0;
        for (const auto &l : lines) {
            // The background is painted line by line to that line's own width, and a full line
            // spacing high so that no gap shows between lines.
            if (!item.transparent)
                p.fillRect(QRectF(0, y, fm.horizontalAdvance(l), fm.lineSpacing()), item.back);
            p.setFont(item.font);
            p.setPen(item.color);
            p.drawText(QPointF(0, y + fm.ascent()), l);
            y += fm.lineSpacing();
        }
    });
}

void PainterSurface::drawLine(const QPointF &a, const QPointF &b, const PenSetting &pen)
{
    paint([&](QPainter &p) {
        p.setPen(qpen(pen));
        p.drawLine(a, b);
    });
}

void PainterSurface::drawRect(const QRectF &rect, const PenSetting &pen, std::optional<QColor> fill)
{
    paint([&](QPainter &p) {
        p.setPen(qpen(pen));
        p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
        p.drawRect(rect);
    });
}

void PainterSurface::drawEllipse(const QPointF &centre, double rx, double ry, std::optional<double> start,
                                 std::optional<double> end, bool pie, const PenSetting &pen, std::optional<QColor> fill)
{
    paint([&](QPainter &p) {
        p.setPen(qpen(pen));
        p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
        const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
        if (!start && !end) {
            p.drawEllipse(box);
            return;
        }
        const double s = start.value_or(0.0);
        // Arcs run counter-clockwise, past 0 if need be: from 3π/2 to π/2 the difference is -π,
        // which becomes a span of π. Equal angles give a full turn.
        double span = end.value_or(2 * std::numbers::pi) - s;
        if (span <= 0)
            span += 2 * std::numbers::pi;
        // Qt takes angles in sixteenths of a degree: π/2 becomes 90 x 16 = 1440.
        const int a16 = qRound(s * 180.0 / std::numbers::pi * 16);
        const int span16 = qRound(span * 180.0 / std::numbers::pi * 16);
        if (pie)
            p.drawPie(box, a16, span16);
        else
            p.drawArc(box, a16, span16);
    });
}

void PainterSurface::drawPoint(const QPointF &pt, const PenSetting &pen)
{
    paint([&](QPainter &p) {
        QPen q = qpen(pen);
        // qpen gives styled pens a flat cap; setting it again makes the point a round or square
        // dot whatever the style.
        q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setPen(q);
        p.drawPoint(pt);
    });
}

void PainterSurface::drawImage(const QRectF &target, const QImage &image, const QRectF &source)
{
    paint([&](QPainter &p) { p.drawImage(target, image, source); });
}

void PainterSurface::clear(const QRectF &rect, const QColor &color)
{
    paint([&](QPainter &p) { p.fillRect(rect, color); });
}

void PainterSurface::beginPage(int)
{
    if (!paged_)
        return;
    // The layout has to be set before begin or newPage, because the page they start takes its
    // orientation from it.
    QPageLayout layout = paged_->pageLayout();
    const auto wanted = orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (layout.orientation() != wanted) {
        layout.setOrientation(wanted);
        if (!paged_->setPageLayout(layout))
            setError(QStringLiteral("The page orientation could not be set."));
    }
    // begin opens the first page itself, so newPage is called only for later ones. If begin fails,
    // the painter is removed and paint draws nothing.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(paged_)) {
            painter_.reset();
            setError(QStringLiteral("The document could not be started."));
        }
    } else if (painter_->isActive() && !paged_->newPage()) {
        setError(QStringLiteral("A new page could not be started."));
    }
}

bool PainterSurface::finishDocument()
{
    // Without a painter there is no document to close, as on images or before the first output,
    // and that counts as success.
    if (!painter_)
        return true;
    const bool ended = painter_->end();
    // With the painter gone, the next beginPage starts a new document instead of adding a page.
    painter_.reset();
    if (!ended)
        setError(QStringLiteral("The document could not be completed."));
    return ended;
}

void PainterSurface::abortDocument()
{
    // The result of end is not looked at, as the document is being given up anyway.
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
}

} // namespace gv
