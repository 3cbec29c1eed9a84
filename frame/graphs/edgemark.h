#pragma once
// A value beyond a fixed chart's scale: drawn at the scale's edge with an arrow that shows it goes on, and named
// once in a note. Free of any one chart, for every chart with a fixed scale.
#include "platform/surface.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

namespace gv {

// An arrow `length` twips long whose tip stands at `tip`, pointing along `direction` (the way the value goes on:
// (1, 0) past the right edge, (0, -1) past the top), in `color`; the draw width is left as it was.
void drawBeyondScaleArrow(Surface &s, QPointF tip, QPointF direction, double length, const QColor &color);
// The same arrow's three strokes (shaft and two barbs), for a chart that draws its lines through its own clipping.
QList<QLineF> beyondScaleArrowLines(QPointF tip, QPointF direction, double length);

// The note naming inputs whose values lie beyond a chart's scale: "<what> <places>: <values> ... beyond <scale>
// and drawn at its edge with an arrow." `places` and `values` pair up; both as the message shows them.
QString beyondScaleNote(const QString &what, const QStringList &places, const QStringList &values,
                        const QString &scale);

} // namespace gv
