#pragma once
// The weld-shape pictures of the weld form: the three butt joints and the two fillet joints, each a small vector
// drawing of the joint in section, plates in black and the weld metal's outline in red.
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace gv {

class Surface;

enum class WeldShape { Normal, SingleV, DoubleV, SideWeld, TransverseWeld };

// The picture's own size in twips.
inline constexpr QSizeF kWeldShapeSize(1400, 800);
// The colour of the weld metal's outline; the plates are black.
inline const QColor kWeldMetal(192, 0, 0);

// The caption under each shape as the form shows it.
QString weldShapeCaption(WeldShape shape);

// Draws the shape's whole picture (white ground, plates, weld) into target.
void DrawWeldShape(Surface &s, const QRectF &target, WeldShape shape);

} // namespace gv
