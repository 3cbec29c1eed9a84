#pragma once
// The reference line drawn with the mouse on a specimen graph, and the pick of a point against it: two end markers,
// the rubber line that follows the mouse, marker drags, the line fixed in green, and the click that picks. The
// state is plain data (LinePick) so the tension, bolted joint and wood bending forms share it; LinePickOverlay shows
// it over a graph's plot and turns mouse events into its calls.
#include "frame/materials/samplegraph.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace gv {

// The two end markers are squares of this side (twips); a marker placed at a point is centred on it.
inline constexpr double kMarkerSide = 105;

class LinePick {
public:
    // The markers where a new form has them: both at the left edge, one 1440 twips below the other.
    LinePick();

    // A replot: markers hidden, the drawn lines gone, the ends on the stored line's.
    void reset(QPointF storedStart = QPointF(), QPointF storedEnd = QPointF());
    // A press on the plot while "Draw Line" is ticked. A right press only stops the line (returns false: the press
    // ends there); any other starts a line at p, or ends the one being drawn at p and starts the next there.
    bool mouseDown(Qt::MouseButton button, QPointF p);
    // A move over the plot while "Draw Line" is ticked: the line or the dragged marker follows.
    void mouseMove(QPointF p);
    // The release of a press the pick took. Released more than `clickRadius` (twips) from where it was pressed, the
    // press was a drag: the line ends there with marker 2 on it, or the dragged marker stays there; a release where
    // it was pressed leaves the line following the mouse until the next press. True when the release ended a drag.
    bool mouseUp(QPointF p, double clickRadius);
    // A press on marker 1 or 2: a left press drags it, a right press lets it go.
    void markerDown(int marker, Qt::MouseButton button);
    // "Load at P.L." ticked or cleared: the line fixed in green between the marker centres, markers hidden.
    void fix();

    // The marker whose square holds p (a shown one), 0 for none.
    int markerAt(QPointF p) const;
    QPointF markerCentre(int marker) const { return marker == 1 ? m_marker1 : m_marker2; }
    bool markerShown(int marker) const { return marker == 1 ? m_shown1 : m_shown2; }
    bool armed() const { return m_armed; }
    QPointF lineStart() const { return m_start; }
    QPointF lineEnd() const { return m_end; }
    // What the plot shows of the drawing: lines left behind, the live line, the fixed line.
    const QList<QLineF> &keptLines() const { return m_kept; }
    std::optional<QLineF> liveLine() const;
    std::optional<QLineF> fixedLine() const { return m_fixed; }
    // The ends are set to the marker centres ("Result" fits its line through them).
    void endsOnMarkers();

private:
    QPointF m_marker1, m_marker2;
    bool m_shown1 = false, m_shown2 = false;
    bool m_armed = false, m_drag1 = false, m_drag2 = false;
    bool m_live = false;
    // Where the press the pick took went down, until its release.
    std::optional<QPointF> m_pressedAt;
    QPointF m_start, m_end;
    QList<QLineF> m_kept;
    std::optional<QLineF> m_fixed;
};

// A transparent layer over a graph's plot (twips of the plot, 15 to a pixel) that draws the pick's markers and lines
// and reports the mouse in plot twips.
class LinePickOverlay : public QWidget {
    Q_OBJECT
public:
    LinePickOverlay(LinePick &pick, const QRectF &plotTwips, QWidget *parent);
    // Cross pointer while drawing or picking, the arrow otherwise.
    void setCrossPointer(bool on);
    // The colour of the fixed line (green on the tension graph, red on the bolted joint's).
    void setFixedLineColor(const QColor &colour) { m_fixedColor = colour; }

signals:
    // A press or move on the plot (not on a shown marker), at a point in plot twips.
    void pressed(Qt::MouseButton button, QPointF at);
    void moved(QPointF at);
    // A press on a shown marker.
    void markerPressed(int marker, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF twipsAt(const QPointF &pixels) const;
    LinePick &m_pick;
    QColor m_fixedColor{0, 128, 0};
};

} // namespace gv
