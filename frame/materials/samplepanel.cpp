/*
 * Puts a specimen graph and its selector on a form's page and turns mouse events on the plot into
 * changes of the pick or into a signal for the form. Overlay events pass through the "Draw Line"
 * check first, except presses on a marker, which go straight to the pick. Plotting sets the scale,
 * places the pick's ends from it and hands the graph picture a drawing that holds its own copies
 * of the readings. buildSelector has to run before a press, a move or a read of the specimen
 * number, since these use the widgets it creates.
 */
#include "frame/materials/samplepanel.h"

#include "frame/entry/celleditor.h"
#include "frame/graphs/emptygraph.h"
#include "frame/form/formbuild.h"
#include "frame/graphs/picturebox.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace gv {

SpecimenGraphPanel::SpecimenGraphPanel(QWidget *page, int specimens, const QColor &fixedLineColor)
    : QObject(page), m_specimens(specimens)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 480, 6015, 4815);
    const SpecimenGraphLayout layout;
    m_graph = new PictureBox(layout.outer, frame);
    m_graph->setObjectName(QStringLiteral("picGraph"));
    m_graph->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);
    m_overlay = new LinePickOverlay(m_pick, layout.plot, m_graph);
    m_overlay->setObjectName(QStringLiteral("picgraph1"));
    if (fixedLineColor.isValid())
        m_overlay->setFixedLineColor(fixedLineColor);
    connect(m_overlay, &LinePickOverlay::pressed, this, &SpecimenGraphPanel::graphPressed);
    // Without "Draw Line" a move leaves the pick as it is. The check is read at the time of the
    // move, so ticking it needs no new connection.
    connect(m_overlay, &LinePickOverlay::moved, this, [this](QPointF at) {
        if (m_draw->isChecked())
            m_pick.mouseMove(at);
    });
    // A marker can be taken hold of whether or not "Draw Line" is ticked. The pick handles the
    // press before the repaint, so the overlay shows its new state.
    connect(m_overlay, &LinePickOverlay::markerPressed, this, [this](int marker, Qt::MouseButton button) {
        m_pick.markerDown(marker, button);
        if (button == Qt::RightButton)
            m_overlay->setCrossPointer(false);
        m_overlay->update();
    });
}

QGroupBox *SpecimenGraphPanel::buildSelector(QWidget *page, const SpecimenSelectorPlace &place,
                                             const std::function<void(QGroupBox *)> &beforeNumber)
{
    m_frame = placeFrame(page, QString(), place.frame.x(), place.frame.y(), place.frame.width(), place.frame.height());
    m_draw = placeCheck(m_frame, QStringLiteral("chkDraw"), QStringLiteral("Draw Line"), place.draw.x(), place.draw.y(),
                        place.draw.width(), place.draw.height());
    // Widgets made here come between the check and txtNo in Qt's default tab order, which follows
    // creation.
    if (beforeNumber)
        beforeNumber(m_frame);
    m_no = placeBox(m_frame, QStringLiteral("txtNo"), place.number.x(), place.number.y(), place.number.width(),
                    place.number.height());
    m_no->setAlignment(Qt::AlignCenter);
    setBoxCaption(m_no, QStringLiteral("Specimen number")); // the box has no label of its own
    // One character matches the one-digit pattern below: 3 specimens give [1-3], and a count above
    // 9 still gives [1-9].
    m_no->setMaxLength(1);
    // The save, the selector and the pick address the specimen's row and column by it: only 1 to the count.
    m_no->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-%1]").arg(qBound(1, m_specimens, 9))), m_no));
    m_no->setText(QStringLiteral("1"));
    m_up = new QToolButton(m_frame);
    m_up->setObjectName(QStringLiteral("UpDown1Up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setGeometry(twipsRect(place.arrow.x(), place.arrow.y(), 255, place.arrowHeight));
    m_down = new QToolButton(m_frame);
    m_down->setObjectName(QStringLiteral("UpDown1Down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setGeometry(twipsRect(place.arrow.x(), place.arrow.y() + place.arrowHeight, 255, place.arrowHeight));
    // The arrows only signal. txtNo changes when the receiver calls stepSpecimen, which lets the
    // form refuse a step.
    connect(m_up, &QToolButton::clicked, this, &SpecimenGraphPanel::nextRequested);
    connect(m_down, &QToolButton::clicked, this, &SpecimenGraphPanel::previousRequested);
    return m_frame;
}

int SpecimenGraphPanel::specimen() const
{
    // toInt gives 0 for an empty box, and setText bypasses the validator, so the range is checked
    // here again.
    const int n = m_no->text().trimmed().toInt();
    return n >= 1 && n <= m_specimens ? n : 0;
}

bool SpecimenGraphPanel::stepSpecimen(int by, const std::function<bool(int)> &offered)
{
    const int n = specimen();
    const int to = n + by;
    // Without the test for 0, a step up from an empty box would land on specimen 1. `offered` is
    // asked last, so it sees only numbers within the count.
    if (n == 0 || to < 1 || to > m_specimens || (offered && !offered(to)))
        return false;
    m_no->setText(QString::number(to));
    return true;
}

void SpecimenGraphPanel::clear()
{
    m_scale = SpecimenScale();
    m_curve.reset();
    // With no message string, smoothMessage answers empty without drawing.
    m_smoothMessage.reset();
    m_pick = LinePick();
    m_graph->setDrawing([](Surface &s, const QRectF &target) {
        GraphPicture g(s, target, SpecimenGraphLayout());
        g.beginOuter();
        endEmptyGraph(g);
    });
    m_overlay->update();
}

// The number goes back to 1 before the graph is emptied; the state of the "Draw Line" check is
// kept.
void SpecimenGraphPanel::reset()
{
    m_overlay->setCrossPointer(false);
    m_no->setText(QStringLiteral("1"));
    clear();
}

void SpecimenGraphPanel::plot(const SpecimenReadings &points, const ReferenceLine &line,
                              const SpecimenGraphOptions &opt)
{
    m_scale = specimenScale(points, opt.axes, opt.layout.plot.size(), specimenLabelSize(opt.layout));
    // The pick starts on the stored line's two ends, in the plot's twips.
    const double ty = m_scale.twipsPerDivision / m_scale.yStep;
    m_pick.reset(QPointF(Val(line.x1) * m_scale.twipsPerX, (Val(line.a) + Val(line.x1) * Val(line.b)) * ty),
                 QPointF(Val(line.x2) * m_scale.twipsPerX, (Val(line.a) + Val(line.x2) * Val(line.b)) * ty));
    // A new string for this plot, shared with its drawing. A drawing of an earlier plot keeps its
    // own string and cannot overwrite this one.
    auto message = std::make_shared<QString>();
    m_smoothMessage = message;
    m_graph->setDrawing([points, line, opt, message](Surface &s, const QRectF &target) {
        *message = DrawSpecimenGraph(s, target, points, line, opt).smoothMessage;
    });
    m_overlay->update();
}

QString SpecimenGraphPanel::plotWithCurve(const SpecimenReadings &points, const ReferenceLine &line,
                                          SpecimenGraphOptions opt)
{
    // The drawing gets this same curve through the options, so the picture and the results taken
    // from curve() agree.
    auto curve = std::make_shared<const SpecimenCurve>(specimenCurve(points, opt.axes.ySplineStep, opt.splineXPattern));
    opt.curve = curve;
    plot(points, line, opt);
    m_curve = curve;
    if (curve->status.ok())
        return QString();
    // The points that keep the curve from being fitted, named by their reading and value: two neighbouring ones
    // whose y stand too close together, or the one too large for the curve.
    QString why = curve->status.message;
    // Where the list of reading numbers is too short, the position counts from 1: index 0 is
    // reading 1.
    const auto reading = [&](int i) { return i < points.readings.size() ? points.readings[i] : i + 1; };
    const auto &p = points.points;
    if (curve->status.code == SplineStatus::Code::EqualX && p.size() > 1) {
        int closest = 0;
        // Compares the gaps in y of neighbouring points; the first of equal gaps stays. For y of
        // 100, 250 and 250 the gaps are 150 and 0, so index 1 wins and readings 2 and 3 are named.
        for (int i = 1; i + 1 < p.size(); ++i)
            if (std::fabs(Val(p[i + 1].second) - Val(p[i].second)) <
                std::fabs(Val(p[closest + 1].second) - Val(p[closest].second)))
                closest = i;
        why = QStringLiteral("\"%1\" of readings %2 and %3 (%4 and %5) are too close to tell apart.")
                  .arg(opt.axes.yCaption)
                  .arg(reading(closest))
                  .arg(reading(closest + 1))
                  .arg(readableText(p[closest].second.trimmed()), readableText(p[closest + 1].second.trimmed()));
    } else if (const auto largest = curve->status.code == SplineStatus::Code::OutOfRange ? pointTooLargeForCurve(points)
                                                                                         : std::nullopt) {
        // Reached only for OutOfRange with at least one point. For other failures `why` keeps the
        // spline's own message.
        const auto &[x, y] = p[largest->index];
        why = QStringLiteral("\"%1\" of reading %2 (%3) is too large for the curve.")
                  .arg(largest->x ? opt.axes.xCaption : opt.axes.yCaption)
                  .arg(largest->reading)
                  .arg(readableText((largest->x ? x : y).trimmed()));
    }
    // The specimen number is read from txtNo, so the box must already show the specimen being
    // plotted.
    return QStringLiteral("No curve through the readings of specimen No.%1: %2 The points are drawn alone.")
        .arg(specimen())
        .arg(why);
}

QString SpecimenGraphPanel::smoothMessage()
{
    if (!m_smoothMessage)
        return QString();
    // The image itself is not needed: asking for it makes the drawing run, and the drawing fills
    // the message read next.
    m_graph->image();
    return *m_smoothMessage;
}

void SpecimenGraphPanel::graphPressed(Qt::MouseButton button, QPointF at)
{
    if (m_draw->isChecked()) {
        m_overlay->setCrossPointer(true);
        // The pick decides whether the form hears of the press: on false it ends here, otherwise
        // the form gets it as well.
        if (!m_pick.mouseDown(button, at))
            return;
    }
    emit pressed(at);
}

} // namespace gv
