#pragma once
// A graph of a test form as two picture boxes drawn on the twips surface: an outer picture (grey, framed,
// carrying labels and captions) and a plot picture inside it (white, framed, clipping the data).
#include "platform/surface.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QList>
#include <QString>

#include <optional>

namespace gv {

// The sizes of a graph's two pictures in twips: the outer picture and the plot's rectangle inside it.
struct GraphLayout {
    QSizeF outer;
    QRectF plot;
};

// Rules of a plot closer than three screen pixels would fill it with ink: then fewer are ruled.
inline constexpr double kClosestRules = 3 * kTwipsPerScreenPixel;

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

// A number of an upright axis, printed left of the plot: its text, the top of its line at the picture's size, and
// where it starts when the numbers do not share one column (none: it starts where the widest starts).
struct UprightLabel {
    UprightLabel(const QString &text, double y, std::optional<double> x = std::nullopt) : text(text), y(y), x(x) {}

    QString text;
    double y = 0;
    std::optional<double> x;
};

// Where an upright axis's numbers stand between the plot and its upright caption.
struct UprightLabelPlace {
    double plotLeft = 0;        // the plot's left edge the numbers are placed from
    double gap = 0;             // the twips the numbers end short of the plot
    QString leastText = {};     // the column is at least as wide as this text (a pattern such as "000.00")
    double captionX = 0;        // where the upright caption stands
    double captionLine = 0;     // the twips its line takes across
    double captionLeftmost = 0; // how far left it may move for wide numbers (captionX: it stays)
    double captionGap = 0;      // the twips it keeps from the numbers
    // Where room is short, the two gaps share what there is (down to 0) before the numbers step down in size.
    bool gapsYield = false;
};

// Where printUprightLabels put the numbers and where the upright caption goes: at captionX, or further left (to
// captionLeftmost at the most) where the numbers reach into it.
struct UprightLabelsPrinted {
    double left = 0;
    double captionX = 0;
};

// Prints the numbers of an upright axis left of the plot. A number with its own x starts there, or ends `gap` short
// of the plot when it would reach nearer; the others start where the widest (or leastText) ends `gap` short of it.
// Where the widest would reach the upright caption moved as far left as it goes, all step down in size, to 7 point
// at the least, each keeping its line's middle. The font is restored after.
UprightLabelsPrinted printUprightLabels(Surface &s, const UprightLabelPlace &place, const QList<UprightLabel> &labels);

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
