#include "platform/classicstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace gv {

namespace {

// The lines are filled one-pixel rectangles on whole pixels: the painter may come with the half-pixel shift that
// Fusion uses for its antialiased outlines, which would blur them and send them down the slow path.
class PixelLines {
public:
    explicit PixelLines(QPainter *painter) : m_painter(painter)
    {
        m_painter->save();
        const QTransform t = m_painter->transform();
        if (t.type() <= QTransform::TxTranslate)
            m_painter->setTransform(QTransform::fromTranslate(std::floor(t.dx()), std::floor(t.dy())));
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    ~PixelLines() { m_painter->restore(); }
    PixelLines(const PixelLines &) = delete;
    PixelLines &operator=(const PixelLines &) = delete;

    // The top and left edges of r in one colour, the bottom and right edges in the other.
    void edges(const QRect &r, const QColor &topLeft, const QColor &bottomRight)
    {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        m_painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        m_painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        m_painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        m_painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    }
    void fill(const QRect &r, const QBrush &brush) { m_painter->fillRect(r, brush); }

private:
    QPainter *m_painter;
};

} // namespace

ClassicFrameStyle::ClassicFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ClassicFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const QPalette &pal = option->palette;
    switch (element) {
    case PE_FrameGroupBox: {
        // Where Fusion's frame line runs: below the title's line (or 3 px down without a title), one pixel in at
        // the top and left, on the last row and column at the bottom and right.
        int top = 3;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
        const QRect r = option->rect.adjusted(1, top + 1, 0, 0);
        // Etched: a shadow line with a light line inside it, one pixel down and right.
        PixelLines lines(painter);
        lines.edges(r.adjusted(1, 1, 0, 0), pal.color(QPalette::Light), pal.color(QPalette::Light));
        lines.edges(r.adjusted(0, 0, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Dark));
        return;
    }
    case PE_PanelLineEdit:
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const int w = frame->lineWidth;
            painter->fillRect(frame->rect.adjusted(w, w, -w, -w), pal.brush(QPalette::Base));
            if (w > 0)
                proxy()->drawPrimitive(PE_FrameLineEdit, frame, painter, widget);
            return;
        }
        break;
    case PE_FrameLineEdit: {
        // Sunken, two lines deep.
        PixelLines lines(painter);
        lines.edges(option->rect, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        lines.edges(option->rect.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
        return;
    }
    case PE_PanelButtonCommand: {
        // Raised, two lines deep; sunken while pressed or checked.
        const bool down = option->state & (State_Sunken | State_On);
        PixelLines lines(painter);
        lines.fill(option->rect.adjusted(1, 1, -1, -1), pal.brush(QPalette::Button));
        if (down) {
            lines.edges(option->rect, pal.color(QPalette::Shadow), pal.color(QPalette::Light));
            lines.edges(option->rect.adjusted(1, 1, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Midlight));
        } else {
            lines.edges(option->rect, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
            lines.edges(option->rect.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), pal.color(QPalette::Dark));
        }
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void useClassicFrameStyle() { QApplication::setStyle(new ClassicFrameStyle); }

} // namespace gv
