#pragma once
// Judging readings against each other, before a result is worked from them: replicates of one quantity that must
// agree before they are averaged, and readings of a curve against their neighbours in their column. Widget-free, so
// every program judges its readings the same way and says so in its own words.
#include <QList>
#include <functional>
#include <optional>
#include <utility>

namespace gv {

using Readings = QList<std::optional<double>>; // a column or row of readings in order; none where blank or not a number

// How far a replicate may lie from the median of them all: `absolute` in the quantity's unit, or `relative` as a part
// of that median (0.1 for 10 %); a replicate is far when it lies off by more than both that are given.
struct ReplicateTolerance {
    double absolute = 0;
    double relative = 0;
};

// What the replicates say: those far from the median of them all (their indices, to be named and left out of the
// average), or, where no majority stands (two replicates, or as many far as near), that they disagree and none can be
// told the slipped one.
struct ReplicateJudgement {
    QList<int> far;
    bool undecided = false;
    bool agree() const { return far.isEmpty() && !undecided; }
};
ReplicateJudgement judgeReplicates(const Readings &values, ReplicateTolerance tolerance);

// The readings of a curve that jump by `factor` or more against both their neighbours (each the nearest reading on
// its side; a first or last reading against the two readings beside it): a digit or a unit slipped in one reading.
// Readings of 0 and neighbours of the other sign are not compared (a curve starts at 0 and a dial may cross it).
// `firstAbove` (a curve that rises from its start, as a load read at rising deformations does): its first reading is a
// jump too when it stands that many times above both readings after it, as no such curve falls threefold at once.
QList<int> jumpsAgainstNeighbours(const Readings &values, double factor = 10, double firstAbove = 0);

// The readings that break a column that must rise (an elapsed time, a load step, a deformation read in order): of
// two readings out of order, the one whose removal puts the column back in order, the later where either would.
// `strictly`: equal readings break the order too.
QList<int> outOfRisingOrder(const Readings &values, bool strictly = true);

// The readings that break a column that must fall (a hydrometer read as the grains settle), a reading standing more
// than `tolerance` above the one before it (what the room's warming and cooling moves a reading by), named as
// outOfRisingOrder names them, save that where either of two would do, the one standing further from the reading on
// its other side is named (a reading a tenth of the rest just before the last one, not the last).
QList<int> outOfFallingOrder(const Readings &values, double tolerance = 0);

// Points that must keep an order two at a time (a wetter soil takes fewer blows; water weighs less warmer): while two
// of them stand against each other (`against(a, b)`) and three or more are left, the one against the most others (of
// equals, the later) is taken out. Each taken out, in turn, with the first point it stood against.
QList<std::pair<int, int>> outOfPairOrder(int count, const std::function<bool(int, int)> &against);

// The points (x[i], y[i]) of what must be a straight line (a calibration of a scale read along a straight stem): the
// one lying further than `tolerance` (in y) from the least-squares line through all the others, while those lie within
// it of their line, is far; where no one point can be told (three points, or two or more off) and the points do not
// all lie within it of one line, undecided. Points without both values are none.
ReplicateJudgement offTheLine(const Readings &x, const Readings &y, double tolerance);

} // namespace gv
