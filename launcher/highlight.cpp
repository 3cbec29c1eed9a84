/*
 * Paints push buttons through their palettes and switches their colour from one event filter.
 * Pointer movement over a registered button gives that button the hover colour; leaving it changes
 * nothing, and movement over a registered area brings the base colour back to all of them through
 * ResetButtonHighlights. Both lists hold plain pointers, so registered widgets must stay alive
 * while the highlighter uses them.
 */
#include "launcher/highlight.h"

#include "platform/colors.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPushButton>

namespace gv {

QColor buttonBaseColor()
{
    return bgr(0x00C0FFC0);
}
QColor buttonHoverColor()
{
    return bgr(0x0000FF00);
}

namespace {
void paintButton(QPushButton *button, const QColor &color)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Active, QPalette::Button, color);
    // Without the Inactive group the colour would be lost when the window is not the active one.
    p.setColor(QPalette::Inactive, QPalette::Button, color);
    // A disabled button looks disabled and stays readable: the plain button face, its caption in the system's
    // grey text colour.
    p.setColor(QPalette::Disabled, QPalette::Button,
               QApplication::palette().color(QPalette::Disabled, QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, bgr(0x00808080));
    button->setPalette(p);
    button->setAutoFillBackground(true);
}
} // namespace

ButtonHighlighter::ButtonHighlighter(QObject *parent) : QObject(parent) {}

void ButtonHighlighter::addButton(QPushButton *button)
{
    m_buttons << button;
    paintButton(button, buttonBaseColor());
    // Without tracking, move events arrive only while a mouse button is held down.
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

void ButtonHighlighter::addResetArea(QWidget *area)
{
    m_areas << area;
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

void ButtonHighlighter::ResetButtonHighlights()
{
    for (QPushButton *b : m_buttons)
        paintButton(b, buttonBaseColor());
}

// The colour set, as drawn while the button is enabled.
QColor ButtonHighlighter::backColor(const QPushButton *button)
{
    return button->palette().color(QPalette::Active, QPalette::Button);
}

bool ButtonHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved =
        event->type() == QEvent::MouseMove || event->type() == QEvent::Enter || event->type() == QEvent::HoverMove;
    if (moved) {
        for (QPushButton *b : m_buttons)
            if (b == watched)
                paintButton(b, buttonHoverColor());
        for (QWidget *a : m_areas)
            if (a == watched)
                ResetButtonHighlights();
    }
    // The base filter returns false, so the widget still gets the event and handles it as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace gv
