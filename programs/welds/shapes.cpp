#include "programs/welds/shapes.h"

#include "platform/surface.h"

#include <QPointF>

namespace gv {

namespace {

// Plates 300 twips thick, their upper face at y 250; a fillet's legs are 150 twips.
constexpr double kTop = 250, kBottom = 550, kLeg = 150;

void polyline(Surface &s, std::initializer_list<QPointF> points, const QColor &colour)
{
    const QPointF *previous = nullptr;
    for (const QPointF &p : points) {
        if (previous)
            s.line(previous->x(), previous->y(), p.x(), p.y(), colour);
        previous = &p;
    }
}

// A butt joint: two plates end to end, their outer three sides drawn, the joint faces drawn as the weld's outline.
void buttJoint(Surface &s, WeldShape shape)
{
    const QColor black(Qt::black);
    // x of the left plate's joint face at the top and bottom (a double V meets at 700 halfway down); the right
    // plate mirrors it about 700.
    double top = 640, bottom = 640;
    const double middle = 700;
    if (shape == WeldShape::SingleV) {
        top = 560;
        bottom = 700;
    } else if (shape == WeldShape::DoubleV) {
        top = bottom = 560;
    }
    const double centre = (kTop + kBottom) / 2;
    polyline(s, {{top, kTop}, {100, kTop}, {100, kBottom}, {bottom, kBottom}}, black);
    polyline(s, {{1400 - top, kTop}, {1300, kTop}, {1300, kBottom}, {1400 - bottom, kBottom}}, black);
    if (shape == WeldShape::DoubleV) {
        polyline(s, {{top, kTop}, {middle, centre}, {bottom, kBottom}}, kWeldMetal);
        polyline(s, {{1400 - top, kTop}, {1400 - middle, centre}, {1400 - bottom, kBottom}}, kWeldMetal);
    } else {
        s.line(top, kTop, bottom, kBottom, kWeldMetal);
        s.line(1400 - top, kTop, 1400 - bottom, kBottom, kWeldMetal);
    }
    // The weld's crown over the groove, and under a straight gap its root.
    s.line(top, kTop, 1400 - top, kTop, kWeldMetal);
    if (bottom != 1400 - bottom)
        s.line(bottom, kBottom, 1400 - bottom, kBottom, kWeldMetal);
}

// A fillet in the corner at (x, y): one leg up the plate's face, one along the other plate, and its face.
void fillet(Surface &s, double x, double y, double across, double up)
{
    polyline(s, {{x, y}, {x, y + up}, {x + across, y}, {x, y}}, kWeldMetal);
}

// A lap joint: an upper plate on a lower one, welded by fillets in the corners they make.
void lapJoint(Surface &s, WeldShape shape)
{
    const QColor black(Qt::black);
    const double seam = kBottom - 100; // the upper plate's lower face, on the lower plate
    if (shape == WeldShape::SideWeld) {
        // In section across the load: a narrow plate on a wide one, welded along both its sides.
        s.line(100, seam, 1300, seam + 200, black, LineMode::Box);
        s.line(450, seam - 200, 950, seam, black, LineMode::Box);
        fillet(s, 450, seam, -kLeg, -kLeg);
        fillet(s, 950, seam, kLeg, -kLeg);
        // The pull runs along the welds: out of the picture.
        s.circle(1150, seam - 100, 40, black);
        s.circle(1150, seam - 100, 8, black);
    } else {
        // In section along the load: the plates overlap, each end welded across the other plate.
        s.line(100, seam, 850, seam + 200, black, LineMode::Box);
        s.line(550, seam - 200, 1300, seam, black, LineMode::Box);
        fillet(s, 550, seam, -kLeg, -kLeg);
        fillet(s, 850, seam, kLeg, kLeg);
        // The pull, outwards at both ends.
        polyline(s, {{100, 700}, {330, 700}}, black);
        polyline(s, {{160, 670}, {100, 700}, {160, 730}}, black);
        polyline(s, {{1070, 200}, {1300, 200}}, black);
        polyline(s, {{1240, 170}, {1300, 200}, {1240, 230}}, black);
    }
}

} // namespace

QString weldShapeCaption(WeldShape shape)
{
    switch (shape) {
    case WeldShape::Normal:
        return QStringLiteral("Normal");
    case WeldShape::SingleV:
        return QStringLiteral("Single V");
    case WeldShape::DoubleV:
        return QStringLiteral("Double V");
    case WeldShape::SideWeld:
        return QStringLiteral("Side Weld");
    case WeldShape::TransverseWeld:
        return QStringLiteral("Transverse Weld");
    }
    return {};
}

void DrawWeldShape(Surface &s, const QRectF &target, WeldShape shape)
{
    s.beginPicture(target, kWeldShapeSize);
    s.setBackColor(Qt::white);
    s.cls();
    s.setDrawWidth(1);
    if (shape == WeldShape::SideWeld || shape == WeldShape::TransverseWeld)
        lapJoint(s, shape);
    else
        buttJoint(s, shape);
    s.endPicture();
}

} // namespace gv
