/*
 * Turns presses, moves and releases on a plot into a line between two markers, and paints that
 * state over the graph. The overlay converts pixels to twips and emits presses and moves as
 * signals, so the pick changes only when a receiver passes them on; releases go straight to the
 * pick. A press arms the line, moves stretch its live end, and a release far enough from the press
 * disarms it. Fixing replaces the drawn lines with one between the marker centres, which stays
 * until a reset.
 */
#include "frame/graphs/linepick.h"

#include "platform/surface.h"

#include <utility>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace gv {

LinePick::LinePick() : m_marker1(50, 50), m_marker2(50, 1490) {}

// The marker positions outlast a reset; only their visibility is cleared.
void LinePick::reset(QPointF storedStart, QPointF storedEnd)
{
    m_shown1 = m_shown2 = false;
    m_kept.clear();
    m_fixed.reset();
    m_live = false;
    m_pressedAt.reset();
    m_start = storedStart;
    m_end = storedEnd;
}

bool LinePick::mouseDown(Qt::MouseButton button, QPointF p)
{
    if (button == Qt::RightButton) {
        m_armed = false;
        m_pressedAt.reset();
        return false;
    }
    m_pressedAt = p;
    // Clicks at A, B and C leave A-B and B-C kept, with marker 1 on A and marker 2 on C. After a
    // reset or fix the pick may still be armed with no live line, and then nothing is kept.
    if (m_armed) {
        // The line drawn up to here stays; the next one starts here.
        if (m_live)
            m_kept << QLineF(m_start, p);
        m_marker2 = p;
        m_shown2 = true;
    } else {
        m_armed = true;
        m_end = p;
        m_marker1 = p;
        m_shown1 = true;
    }
    m_start = p;
    m_end = p;
    m_live = true;
    return true;
}

void LinePick::mouseMove(QPointF p)
{
    if (m_drag1 && m_armed) {
        m_marker1 = p;
        m_start = p;
    } else if (m_drag2) {
        if (!m_armed)
            return;
        m_marker2 = p;
        m_end = p;
    } else if (m_armed) {
        m_end = p;
    } else {
        return;
    }
    m_live = true;
}

bool LinePick::mouseUp(QPointF p, double clickRadius)
{
    // Taking the stored press out lets it count for one release only.
    const std::optional<QPointF> pressed = std::exchange(m_pressedAt, std::nullopt);
    // With a radius of 150, a press at (300, 300) released at (300, 600) is 300 long and ends the
    // line; a length of exactly 150 is still a click, and the pick stays armed.
    if (!pressed || !m_armed || QLineF(*pressed, p).length() <= clickRadius)
        return false;
    // The move has to come before the flags are cleared, since it uses them to choose the marker.
    if (m_drag1 || m_drag2) {
        // The dragged marker stays where the button came up.
        mouseMove(p);
        m_drag1 = m_drag2 = false;
    } else {
        // The line dragged out from the press ends here, marker 2 on its end.
        m_end = p;
        m_marker2 = p;
        m_shown2 = true;
        m_live = true;
    }
    m_armed = false;
    return true;
}

void LinePick::markerDown(int marker, Qt::MouseButton button)
{
    bool &drag = marker == 1 ? m_drag1 : m_drag2;
    if (button == Qt::RightButton) {
        drag = false;
        m_armed = false;
        m_pressedAt.reset();
        return;
    }
    // The drag distance is measured from the marker's centre, not from where in the square the
    // pointer went down.
    m_pressedAt = marker == 1 ? m_marker1 : m_marker2;
    drag = true;
    m_armed = true;
    (marker == 1 ? m_drag2 : m_drag1) = false;
    m_start = m_marker1;
    if (marker == 1)
        m_end = m_marker2;
    // Dragging redraws the line between the markers; what was drawn before it goes.
    m_kept.clear();
    m_live = true;
}

void LinePick::fix()
{
    m_shown1 = m_shown2 = false;
    m_kept.clear();
    m_live = false;
    m_pressedAt.reset();
    m_fixed = QLineF(m_marker1, m_marker2);
}

int LinePick::markerAt(QPointF p) const
{
    auto holds = [&](QPointF c) {
        return std::abs(p.x() - c.x()) <= kMarkerSide / 2 && std::abs(p.y() - c.y()) <= kMarkerSide / 2;
    };
    // Marker 2 is tested first and painted last, so where the squares overlap the one on top is
    // picked.
    if (m_shown2 && holds(m_marker2))
        return 2;
    if (m_shown1 && holds(m_marker1))
        return 1;
    return 0;
}

std::optional<QLineF> LinePick::liveLine() const
{
    if (!m_live)
        return std::nullopt;
    return QLineF(m_start, m_end);
}

void LinePick::endsOnMarkers()
{
    m_start = m_marker1;
    m_end = m_marker2;
}

LinePickOverlay::LinePickOverlay(LinePick &pick, const QRectF &plotTwips, QWidget *parent)
    : QWidget(parent), m_pick(pick)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt reports moves only while a button is held, and the line could not
    // follow after a click.
    setMouseTracking(true);
    setGeometry(QRectF(plotTwips.topLeft() / kTwipsPerScreenPixel, plotTwips.size() / kTwipsPerScreenPixel).toRect());
}

void LinePickOverlay::setCrossPointer(bool on)
{
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
}

QPointF LinePickOverlay::twipsAt(const QPointF &pixels) const
{
    return pixels * kTwipsPerScreenPixel;
}

void LinePickOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(1.0 / kTwipsPerScreenPixel, 1.0 / kTwipsPerScreenPixel);
    QPen pen(Qt::black);
    // A cosmetic pen ignores the twips scale, which would otherwise thin the lines to a fraction
    // of a pixel.
    pen.setCosmetic(true);
    p.setPen(pen);
    for (const QLineF &l : m_pick.keptLines())
        p.drawLine(l);
    if (auto live = m_pick.liveLine())
        p.drawLine(*live);
    if (auto fixed = m_pick.fixedLine()) {
        pen.setColor(m_fixedColor);
        p.setPen(pen);
        p.drawLine(*fixed);
    }
    for (int m = 1; m <= 2; ++m)
        if (m_pick.markerShown(m)) {
            const QPointF c = m_pick.markerCentre(m);
            p.fillRect(QRectF(c.x() - 50, c.y() - 50, kMarkerSide, kMarkerSide), Qt::black);
        }
}

void LinePickOverlay::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    if (const int marker = m_pick.markerAt(at))
        emit markerPressed(marker, event->button());
    else
        emit pressed(event->button(), at);
    update();
}

void LinePickOverlay::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(twipsAt(event->position()));
    update();
}

void LinePickOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    // A release nearer its press than a drag starts is a click: the press alone counted.
    if (event->button() == Qt::LeftButton &&
        m_pick.mouseUp(twipsAt(event->position()), QApplication::startDragDistance() * kTwipsPerScreenPixel))
        update();
}

} // namespace gv
