#include "platform/classicstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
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
    // A raised button face two lines deep, sunken while pressed.
    void button(const QRect &r, const QPalette &pal, bool down)
    {
        fill(r.adjusted(1, 1, -1, -1), pal.brush(QPalette::Button));
        if (down) {
            edges(r, pal.color(QPalette::Shadow), pal.color(QPalette::Light));
            edges(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Dark), pal.color(QPalette::Midlight));
        } else {
            edges(r, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
            edges(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), pal.color(QPalette::Dark));
        }
    }
    // A solid triangle centred in r pointing along `direction`, drawn as rows (or columns) of pixels from its base.
    void arrow(const QRect &r, Qt::ArrowType direction, const QColor &color)
    {
        const int half = qMax(2, qMin(r.width(), r.height()) / 3);
        const QPoint c = r.center();
        for (int i = 0; i < half; ++i) {
            const int span = 2 * (half - i) - 1;
            switch (direction) {
            case Qt::UpArrow:
                fill(QRect(c.x() - span / 2, c.y() + half / 2 - i, span, 1), color);
                break;
            case Qt::DownArrow:
                fill(QRect(c.x() - span / 2, c.y() - half / 2 + i, span, 1), color);
                break;
            case Qt::LeftArrow:
                fill(QRect(c.x() + half / 2 - i, c.y() - span / 2, 1, span), color);
                break;
            default:
                fill(QRect(c.x() - half / 2 + i, c.y() - span / 2, 1, span), color);
                break;
            }
        }
    }

private:
    QPainter *m_painter;
};

// The dotted line round the inside of a control with the focus.
void focusLine(QPainter *painter, const QRect &r, const QPalette &pal)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    painter->restore();
}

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
            top +=
                qMax(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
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
    case PE_FrameTabWidget: {
        // The page of a tab control: raised, two lines deep.
        PixelLines lines(painter);
        lines.edges(option->rect, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
        lines.edges(option->rect.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), pal.color(QPalette::Dark));
        return;
    }
    case PE_FrameFocusRect:
        // A button with the focus shows a dotted line inside its face, whether the focus came by a key or a click.
        if (qobject_cast<const QAbstractButton *>(widget)) {
            focusLine(painter, option->rect, pal);
            return;
        }
        break;
    case PE_PanelButtonCommand: {
        // Raised, two lines deep; sunken while pressed or checked; a dotted line inside while it has the focus.
        {
            PixelLines lines(painter);
            lines.button(option->rect, pal, option->state & (State_Sunken | State_On));
        }
        if (option->state & State_HasFocus)
            focusLine(painter, option->rect.adjusted(3, 3, -3, -3), pal);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (element != CE_TabBarTabShape || !tab ||
        (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A tab above its page: raised, with cut corners; the chosen tab stands two pixels higher and runs into its
    // page over the page's top lines, which the other tabs stand on.
    const QPalette &pal = tab->palette;
    const bool selected = tab->state & State_Selected;
    const int overlap = proxy()->pixelMetric(PM_TabBarBaseOverlap, tab, widget);
    QRect r = tab->rect;
    if (selected)
        r.adjust(-2, 0, 2, 0);
    else
        r.adjust(0, 2, 0, -overlap);
    PixelLines lines(painter);
    lines.fill(r.adjusted(1, 1, -1, selected ? 0 : -1), pal.brush(QPalette::Window));
    lines.fill(QRect(r.left(), r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Light));
    lines.fill(QRect(r.left() + 1, r.top() + 1, 1, 1), pal.color(QPalette::Light));
    lines.fill(QRect(r.left() + 2, r.top(), r.width() - 4, 1), pal.color(QPalette::Light));
    lines.fill(QRect(r.left() + 1, r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Midlight));
    lines.fill(QRect(r.right() - 1, r.top() + 1, 1, 1), pal.color(QPalette::Shadow));
    lines.fill(QRect(r.right(), r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Shadow));
    lines.fill(QRect(r.right() - 1, r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Dark));
}

void ClassicFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                           const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A scroll bar: a light box between two raised arrow buttons, with a raised thumb; the parts are where
    // Fusion puts them.
    const QPalette &pal = bar->palette;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool enabled = bar->state & State_Enabled;
    auto part = [&](SubControl sc) { return proxy()->subControlRect(CC_ScrollBar, bar, sc, widget); };
    auto pressed = [&](SubControl sc) { return (bar->activeSubControls & sc) && (bar->state & State_Sunken); };
    PixelLines lines(painter);
    const QColor light = pal.color(QPalette::Light), face = pal.color(QPalette::Button);
    lines.fill(bar->rect, QColor((light.red() + face.red()) / 2, (light.green() + face.green()) / 2,
                                 (light.blue() + face.blue()) / 2));
    for (SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage})
        if (pressed(page))
            lines.fill(part(page), pal.color(QPalette::Dark));
    const QColor arrowColor = pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const QRect sub = part(SC_ScrollBarSubLine);
    if (sub.isValid()) {
        lines.button(sub, pal, pressed(SC_ScrollBarSubLine));
        lines.arrow(sub, horizontal ? Qt::LeftArrow : Qt::UpArrow, arrowColor);
    }
    const QRect add = part(SC_ScrollBarAddLine);
    if (add.isValid()) {
        lines.button(add, pal, pressed(SC_ScrollBarAddLine));
        lines.arrow(add, horizontal ? Qt::RightArrow : Qt::DownArrow, arrowColor);
    }
    const QRect thumb = part(SC_ScrollBarSlider);
    if (enabled && thumb.isValid() && bar->maximum > bar->minimum)
        lines.button(thumb, pal, false);
}

void useClassicFrameStyle()
{
    QApplication::setStyle(new ClassicFrameStyle);
}

} // namespace gv
