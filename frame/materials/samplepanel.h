#pragma once
// The specimen graph of a materials form: the graph picture "picGraph" with the line-pick overlay "picgraph1" over
// its plot, the "Draw Line" check and the specimen selector (txtNo taking 1 to the specimen count, the up and down
// arrows), with the scale and the picked line of the last plot. The form keeps what it reads from a pick.
#include "frame/graphs/linepick.h"
#include "frame/materials/samplegraph.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace gv {

class GridCellEditor;
class PictureBox;

// Where the selector stands, in twips: its frame on the page, and in the frame the "Draw Line" check, txtNo and
// the up arrow (the down arrow right below it, as high).
struct SpecimenSelectorPlace {
    QRect frame, draw, number;
    QPoint arrow;
    int arrowHeight = 150;
};

class SpecimenGraphPanel : public QObject {
    Q_OBJECT
public:
    // The graph frame at its place on the page; the overlay draws the fixed line in `fixedLineColor` when valid.
    SpecimenGraphPanel(QWidget *page, int specimens, const QColor &fixedLineColor = QColor());
    // The selector frame at `place` on the page: "Draw Line", then what `beforeNumber` adds, then txtNo and arrows.
    QGroupBox *buildSelector(QWidget *page, const SpecimenSelectorPlace &place,
                             const std::function<void(QGroupBox *)> &beforeNumber = {});

    // The shown specimen (1 to the count; 0 when txtNo holds none).
    int specimen() const;
    // One specimen down (-1) or up (+1) in txtNo; false, and txtNo as it was, at either end, when txtNo holds no
    // specimen, or when `offered` refuses the new one.
    bool stepSpecimen(int by, const std::function<bool(int)> &offered = {});
    // Unplotted: a new pick, no scale or curve, the empty frame drawn; the cross pointer off and specimen 1 shown.
    void reset();
    // Unplotted: a new pick, no scale or curve and the empty frame drawn.
    void clear();
    // Plots the readings with the stored line: the scale of the plot, the pick's ends on the line.
    void plot(const SpecimenReadings &points, const ReferenceLine &line, const SpecimenGraphOptions &opt);
    // As plot, with the smooth curve computed once and kept for the results; a message when it failed, else empty.
    QString plotWithCurve(const SpecimenReadings &points, const ReferenceLine &line, SpecimenGraphOptions opt);
    // Draws the last plot now and says why its smooth line was not drawn (empty when it was).
    QString smoothMessage();

    QCheckBox *drawCheck() const { return m_draw; }
    QLineEdit *numberBox() const { return m_no; }
    LinePickOverlay *overlay() const { return m_overlay; }
    LinePick &pick() { return m_pick; }
    const LinePick &pick() const { return m_pick; }
    const SpecimenScale &scale() const { return m_scale; }
    const std::shared_ptr<const SpecimenCurve> &curve() const { return m_curve; }

signals:
    // The up and down arrows.
    void nextRequested();
    void previousRequested();
    // A press on the plot the line drawing did not take (always, when "Draw Line" is off).
    void pressed(QPointF at);

private:
    void graphPressed(Qt::MouseButton button, QPointF at);

    int m_specimens;
    PictureBox *m_graph = nullptr;
    LinePickOverlay *m_overlay = nullptr;
    QGroupBox *m_frame = nullptr;
    QCheckBox *m_draw = nullptr;
    QLineEdit *m_no = nullptr;
    QToolButton *m_up = nullptr, *m_down = nullptr;
    SpecimenScale m_scale; // of the last plot; unplotted after a reset
    std::shared_ptr<const SpecimenCurve> m_curve;
    std::shared_ptr<QString> m_smoothMessage;
    LinePick m_pick;
};

} // namespace gv
