#pragma once
// A graph of a test form as two picture boxes drawn on the twips surface: an outer picture (grey, framed,
// carrying labels and captions) and a plot picture inside it (white, framed, clipping the data).
#include "platform/surface.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace gv {

// The sizes of a graph's two pictures in twips: the outer picture and the plot's rectangle inside it.
struct GraphLayout {
    QSizeF outer;
    QRectF plot;
};

// A point that can be drawn: finite and not absurdly far away.
bool usablePoint(const QPointF &p);
// Cuts the segment a-b to r (Liang-Barsky); false when nothing of it lies inside or a point is not usable.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &r);
// The 12-pixel "TimesNewRoman" face upward captions are printed in.
FontSetting rotatedCaptionFont();
// The twips an upward caption takes across on s: the character cell of its face.
double rotatedCaptionLine(Surface &s);
// A caption in the 12-pixel "TimesNewRoman" face reading upwards from (x, y); the font is restored after.
void printRotatedCaption(Surface &s, const QString &text, double x, double y);
// The pictures' own font ("MS Sans Serif" 8.25 point), no taller than the 13-pixel line the graphs' label and
// caption places were laid out for: a stand-in face with taller lines is scaled down to it.
FontSetting pictureFont();

class GraphPicture {
public:
    // Draws onto s with the outer picture scaled into target.
    GraphPicture(Surface &s, const QRectF &target, const GraphLayout &layout);

    double L() const { return m_layout.plot.left(); }
    double T() const { return m_layout.plot.top(); }
    double W() const { return m_layout.plot.width(); }
    double H() const { return m_layout.plot.height(); }
    Surface &surface() { return m_s; }

    // The outer picture cleared grey with its 2-pixel frame, in the pictures' font; what follows draws on it.
    void beginOuter();
    // The plot picture cleared white with its frame, in the pictures' font; what follows draws inside it, clipped.
    void beginPlot();
    // Ends the picture begun last.
    void end() { m_s.endPicture(); }
    // After beginOuter(): the plot's blank frame with nothing plotted, and both pictures ended.
    void endBlank()
    {
        beginPlot();
        end();
        end();
    }

    // A line of the plot, cut where it runs far out of the plot; nothing when a point has no position.
    void segment(QPointF a, QPointF b, const QColor &colour);
    // True when the point can carry a marker.
    bool markable(const QPointF &p) const { return usablePoint(p) && m_reach.contains(p); }
    // A caption in the 12-pixel "TimesNewRoman" face reading upwards from (x, y) on the outer picture.
    void printRotatedCaption(const QString &text, double x, double y) { gv::printRotatedCaption(m_s, text, x, y); }

private:
    Surface &m_s;
    QRectF m_target;
    GraphLayout m_layout;
    QRectF m_reach; // far beyond the plot, where its clip hides everything
};

} // namespace gv
