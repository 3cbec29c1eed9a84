#pragma once
// The scale of a specimen graph of the materials tests, free of drawing: the readings as texts, the axis bands, what
// a point of the plot means, and the stored reference line fitted through two points of the plot.
#include <QList>
#include <QPair>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <limits>
#include <optional>

#include "frame/form/readingjudge.h"
#include "platform/textnum.h"
#include "platform/texttable.h"
#include "tools/firstreach.h"
#include "tools/spline.h"

#include <vector>

namespace gv {

// A specimen's readings as their texts: x (strain) and y (stress) of each point up to the first blank y, and the
// largest x of every row (rows past a blank one still widen the x axis).
struct SpecimenReadings {
    QList<QPair<QString, QString>> points; // (x text, y text)
    double largestX = 0;
    // The y the y axis is scaled to (the bolted joint takes its last load); none: the largest y of the points.
    std::optional<double> axisY;
    // The reading number of each point, for a message to name it; empty: the points are readings 1, 2, ... in order.
    QList<int> readings;
};

// The points as numbers, (x, y), in their order; a point whose x or y is no number is left out.
std::vector<ReadingPoint> readingPoints(const SpecimenReadings &s);

// The point a curve through the readings cannot reach (the spline's OutOfRange): the one whose x or y is the
// largest in size, the first of equals and a y before its x. `reading` numbers it as the messages do.
struct PointTooLarge {
    qsizetype index = 0;
    int reading = 0;
    bool x = false; // its x is the one too large, else its y
};
std::optional<PointTooLarge> pointTooLargeForCurve(const SpecimenReadings &s);

// A band of the y axis: a largest y up to `upTo` is divided in steps of `step`.
struct StepBand {
    double upTo = 0;
    double step = 0;
};

// What differs between the programs' graphs.
struct SpecimenAxes {
    QString xCaption = QStringLiteral("Strain");
    QString yCaption = QStringLiteral("Stress, ksc");
    // The y step by the largest y (rounded half to even); the last band takes everything above the others.
    QList<StepBand> bands = {{5000, 500}, {10000, 1000}, {std::numeric_limits<double>::infinity(), 2000}};
    int xDivisions = 6;
    double xStepAddend = 0.02; // x step: largest x / divisions + this, kept to the label pattern
    // When set, the x step comes from these bands by the largest x instead, and the divisions are the rounded
    // largest x over the step, whole part, plus one (the axis always reaches the largest x).
    QList<StepBand> xBands;
    // When set (and no x bands), the x step is the largest x written "#0.0", rounded half to even, plus this,
    // over the divisions, in single precision: the axis reaches the rounded largest x and a little more.
    std::optional<double> xRoundedAddend;
    int yDivisionsAddend = 2; // y divisions: rounded axis y over the step, whole part, plus this
    QString xLabelPattern = QStringLiteral("#0.00");
    QString ySplineStep = QStringLiteral("10"); // the smooth curve's step of y
};

// The scale of a drawn graph: what a position in the plot means. Unplotted: every field 0.
struct SpecimenScale {
    bool plotted = false;
    double xStep = 0;   // x per vertical grid division
    int xDivisions = 0; // vertical grid divisions
    double yStep = 0;   // y per horizontal grid division (StressStep)
    int divisions = 0;  // horizontal grid divisions
    double twipsPerDivision = 0;
    double twipsPerX = 0; // TwipsPerStrain
    double plotHeight = 0;
    // A reading's place in the plot (twips from its top-left corner).
    QPointF at(double x, double y) const;
    // The y value at a height in the plot, and the x value at a distance from its left edge.
    double yAt(double plotY) const;
    double xAt(double plotX) const;
};

// How large the axes' labels stand on the plot (twips): the line of a y label and the width of an x label. Either
// left out keeps that axis to the program's rule alone. The last x label reaches at most `xRoomRight` past the
// plot's right end: a wider one is drawn pulled in by the rest, and needs that much more of its division.
struct AxisLabelSize {
    double line = 0;
    std::function<double(const QString &)> width;
    double xRoomRight = std::numeric_limits<double>::infinity();
};

// Twips an x label keeps clear of the next one.
constexpr double kXLabelGap = 60;

// The scale of the readings on a plot of the given size. With the labels' size, an axis whose labels would touch
// (a y label's line higher than a division; the widest x label and the gap wider than a division) takes the next
// readable step (1, 2, 5 x 10^n) until they stand apart: y then divides by the program's rule on that step, x takes
// the fewest divisions that still reach as far as the program's axis did.
SpecimenScale specimenScale(const SpecimenReadings &readings, const SpecimenAxes &axes, const QSizeF &plot,
                            const AxisLabelSize &labels = {});

// A pick at a point of the plot (twips): the y on the axis at that height and the x there, each "#0.00".
struct SpecimenPick {
    QString y, x;
};
// None before a plot.
std::optional<SpecimenPick> pickSpecimenPoint(const SpecimenScale &scale, QPointF at);

// The stored reference line y' = a + b x between x1 and x2, y' counted in y units below the plot's top edge.
struct ReferenceLine {
    QString a, b, x1, x2;
    bool isBlank() const;
};

// The stored line through two points of the plot (twips), fitted in single precision on the graph's scale; none when
// the graph has not been plotted or both points stand at one x.
std::optional<ReferenceLine> fitReferenceLine(QPointF start, QPointF end, const SpecimenScale &scale);

// The smooth curve through a specimen's points: the spline with y as its free variable, tabulated at the axes'
// spline step (rows 1 on: y in column 0, x in column 1; row 0 holds no values). Not ok: too few points, equal
// neighbouring y, or a step the spline refuses.
struct SpecimenCurve {
    TextTable table{2, 2};
    SplineStatus status;
};
SpecimenCurve specimenCurve(const SpecimenReadings &readings, const QString &yStep,
                            const QString &yPattern = QStringLiteral("##0.0#0"));
// The same curve's rows in numbers, (y, x) in row order, without writing a table: a curve of far readings costs its
// count of steps and no text. The status is the one specimenCurve gives.
SplineStatus walkSpecimenCurve(const SpecimenReadings &readings, const QString &yStep,
                               const std::function<void(double y, double x)> &row);

// The curve's step of y for drawing: the finest step while the rows the path of the loads gives (up and down alike)
// stay within two a twip of the plot's height, else the next readable step that keeps within them, so the time to
// draw is bounded by the plot and not by the values typed.
QString boundedCurveStep(const SpecimenReadings &readings, const QString &finest, double plotHeight);

// A column of readings as numbers from reading 1 to the last row holding any text in it (none where blank or no
// number); with `endAtZeroAfter` set, it ends before a 0 past that many readings (a specimen's last reading).
inline Readings readingColumn(const TextTable &readings, int column, int endAtZeroAfter = -1)
{
    int last = readings.rows() - 1;
    while (last >= 0 && readings.cell(last, column).trimmed().isEmpty())
        --last;
    Readings values;
    for (int r = 0; r <= last; ++r) {
        const std::optional<double> v = strictNumber(readings.cell(r, column));
        if (endAtZeroAfter >= 0 && r >= endAtZeroAfter && v && *v == 0)
            break;
        values << v;
    }
    return values;
}

// A column of a specimen's readings judged before a result is taken from its curve: a reading ten times or a tenth
// of both its neighbours (a digit or a unit slipped; with `byNeighbours`: a deformation grows tenfold between readings
// past the straight line, a load does not), and one that breaks the column's rising order (`rising`: the column rises
// with the test, equal readings allowed), each cause said in one line naming the caption and the readings
// ("\"Load (kg)\" of readings 7, 12 (4200, 3.5) ..."), their values while they are few. `values` in reading order,
// one per reading from reading 1; `slipped` (when given) gets the indices of the readings named.
inline QStringList judgedCurveColumn(const Readings &values, const QString &caption, bool rising, bool byNeighbours,
                                     QList<int> *slipped = nullptr)
{
    // The readings at the start of no load or deformation are not compared: the first after them is judged against
    // the two beside it.
    qsizetype start = 0;
    while (start < values.size() && (!values[start] || *values[start] == 0))
        ++start;
    QList<int> jumps;
    if (byNeighbours)
        for (int i : jumpsAgainstNeighbours(values.mid(start)))
            jumps << int(start) + i;
    QList<int> outOfOrder;
    if (rising)
        for (int i : outOfRisingOrder(values, false))
            if (!jumps.contains(i))
                outOfOrder << i;
    QStringList lines;
    const auto named = [&](const QList<int> &indices) {
        QList<int> numbers;
        QStringList typed;
        for (int i : indices) {
            numbers << i + 1;
            typed << readableNumber(*values[i]);
        }
        const QString which = namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings"), u"\u2013");
        return QStringLiteral("\"%1\" of %2%3")
            .arg(caption, which, typed.size() <= 5 ? QStringLiteral(" (%1)").arg(typed.join(u", ")) : QString());
    };
    if (!jumps.isEmpty())
        lines << named(jumps) + QStringLiteral(" %1 ten times or a tenth of the readings beside %2: a digit or unit "
                                               "slipped? Check %3 before taking a result from the curve.")
                                    .arg(jumps.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                                         jumps.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                                         jumps.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    if (!outOfOrder.isEmpty())
        lines << named(outOfOrder) +
                     QStringLiteral(" %1 the rising order of the readings: check %2 before taking a "
                                    "result from the curve.")
                         .arg(outOfOrder.size() == 1 ? QStringLiteral("breaks") : QStringLiteral("break"),
                              outOfOrder.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    if (slipped)
        *slipped << jumps << outOfOrder;
    return lines;
}

// A column of deformations judged against its loads: in order as judgedCurveColumn does, and a deformation whose
// ratio to its load is ten times or a tenth of its neighbours' (the curve keeps a steady slope up to its straight
// line's end and bends slowly past it, so a digit or a unit slipped shows there) named with its reading.
inline QStringList judgedDeformations(const Readings &deformations, const Readings &loads, const QString &caption,
                                      QList<int> *slipped = nullptr)
{
    Readings ratios;
    for (qsizetype i = 0; i < deformations.size(); ++i) {
        const std::optional<double> load = loads.value(i);
        ratios << (deformations[i] && load && *load > 0 ? std::optional<double>(*deformations[i] / *load)
                                                        : std::nullopt);
    }
    qsizetype start = 0;
    while (start < ratios.size() && (!ratios[start] || *ratios[start] == 0))
        ++start;
    // Deformations are read to a few figures, so a slope slipped tenfold may show some eight times its neighbours'.
    QList<int> jumps;
    for (int i : jumpsAgainstNeighbours(ratios.mid(start), 8))
        jumps << int(start) + i;
    QStringList lines;
    if (!jumps.isEmpty()) {
        QList<int> numbers;
        QStringList typed;
        for (int i : jumps) {
            numbers << i + 1;
            typed << readableNumber(*deformations[i]);
        }
        lines << QStringLiteral("\"%1\" of %2%3 %4 ten times or a tenth of what the loads beside %5 give: a digit or "
                                "unit slipped? Check %6 before taking a result from the curve.")
                     .arg(caption, namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings"), u"\u2013"),
                          typed.size() <= 5 ? QStringLiteral(" (%1)").arg(typed.join(u", ")) : QString(),
                          jumps.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                          jumps.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
                          jumps.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    }
    // A reading named for its slope is not named again for its order.
    Readings unslipped = deformations;
    for (int i : jumps)
        unslipped[i].reset();
    QList<int> inOrder;
    lines << judgedCurveColumn(unslipped, caption, true, false, &inOrder);
    if (slipped)
        *slipped << jumps << inOrder;
    return lines;
}

} // namespace gv
