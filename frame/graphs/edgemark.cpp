/*
 * Works out an arrow as three strokes that all end at the tip, and words the note that goes with
 * it. The drawing function only passes those strokes on to the surface, so both ways of drawing
 * give the same shape.
 */
#include "frame/graphs/edgemark.h"

#include <QStringList>

#include <cmath>

namespace gv {

QList<QLineF> beyondScaleArrowLines(QPointF tip, QPointF direction, double length)
{
    const double norm = std::hypot(direction.x(), direction.y());
    // Written as negations so that NaN is turned away as well; the empty list then draws nothing.
    if (!(norm > 0) || !(length > 0))
        return {};
    const QPointF along = direction / norm, across(-along.y(), along.x());
    // The head a third of the arrow long, its barbs as far to either side as half that.
    const double head = length / 3;
    // For a length of 300 pointing right, the barbs start 100 behind the tip and 50 to either
    // side.
    const QPointF back = tip - along * head;
    QList<QLineF> lines{QLineF(tip - along * length, tip)};
    for (const double side : {-1.0, 1.0})
        lines << QLineF(back + across * (side * head / 2), tip);
    return lines;
}

void drawBeyondScaleArrow(Surface &s, QPointF tip, QPointF direction, double length, const QColor &color)
{
    for (const QLineF &l : beyondScaleArrowLines(tip, direction, length))
        s.line(l.x1(), l.y1(), l.x2(), l.y2(), color);
}

QString beyondScaleNote(const QString &what, const QStringList &places, const QStringList &values, const QString &scale)
{
    if (places.size() == 1)
        return QStringLiteral("%1 %2: %3 is beyond %4 and is drawn at its edge with an arrow.")
            .arg(what, places.front(), values.value(0), scale);
    QStringList pairs;
    // value(i) gives an empty text where values is shorter than places.
    for (qsizetype i = 0; i < places.size(); ++i)
        pairs << QStringLiteral("%1 (%2)").arg(places[i], values.value(i));
    return QStringLiteral("%1 %2: beyond %3, drawn at its edge with an arrow.")
        .arg(what, pairs.join(QStringLiteral(", ")), scale);
}

} // namespace gv
