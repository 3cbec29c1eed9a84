#pragma once
// Where a test's readings, taken in their order, first reach a value: the x (a strain, a deflection) at which the
// y (the load) first comes up to a given y, on the straight line between the two readings that bracket it.

#include <optional>
#include <vector>

namespace gv {

struct ReadingPoint {
    double x = 0;
    double y = 0;
};

// How the search turned out. Only Reached gives an x.
enum class FirstReachStatus {
    Reached,
    NoPoints,    // no reading to read from
    NeverReached // every reading's y is below the one sought
};

struct FirstReach {
    FirstReachStatus status = FirstReachStatus::NoPoints;
    std::optional<double> x;
};

// The x where the readings first reach `y`: the first reading whose y is `y` or more and the reading before it are
// joined by a straight line, read at `y`. The first reading reaching it at once gives its own x, there being no
// reading before it.
FirstReach xWhereFirstReached(const std::vector<ReadingPoint> &readings, double y);

} // namespace gv
