#include "tools/firstreach.h"

namespace gv {

FirstReach xWhereFirstReached(const std::vector<ReadingPoint> &readings, double y)
{
    if (readings.empty())
        return {FirstReachStatus::NoPoints, std::nullopt};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const ReadingPoint &p = readings[i];
        if (p.y < y)
            continue;
        if (i == 0 || p.y == y)
            return {FirstReachStatus::Reached, p.x};
        // The reading before stays below y, so the two differ in y.
        const ReadingPoint &q = readings[i - 1];
        return {FirstReachStatus::Reached, q.x + (y - q.y) * (p.x - q.x) / (p.y - q.y)};
    }
    return {FirstReachStatus::NeverReached, std::nullopt};
}

} // namespace gv
