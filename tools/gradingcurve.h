#pragma once
// The grading curve as a chart on a log size axis shows it: the size where the straight segment between two sieves
// crosses a percent passing, and a monotone cubic (Fritsch-Carlson) through the points on (log10 size, passing)
// that never rises as the size falls and never leaves the range of its points.
#include <optional>
#include <vector>

namespace gv {

// One sieve of a grading: its opening (mm) and the percent of the sample passing it.
struct GradingPoint {
    double size = 0;
    double passing = 0;
};

// The size at which the grading passes `percent`: interpolated on log(size) between the first two neighbouring
// points (in their order) whose passing brackets it. None when no neighbouring pair brackets it or a size of the
// pair is not positive.
std::optional<double> sizeAtPassing(const std::vector<GradingPoint> &points, double percent);

// A monotone cubic through points whose x strictly increases or strictly decreases (Fritsch-Carlson slopes): it
// rises or falls only where its points do, so it never overshoots them.
class MonotoneCubic {
public:
    // Empty (valid() false) when there are fewer than two points or the x do not strictly run one way.
    MonotoneCubic(const std::vector<double> &x, const std::vector<double> &y);
    bool valid() const { return m_x.size() >= 2; }
    // The curve at x; none outside the points' range.
    std::optional<double> at(double x) const;

private:
    std::vector<double> m_x, m_y, m_slope;
};

// The grading's monotone cubic on (log10 size, passing), read at a size in mm; none outside the sieves' range.
class GradingCurve {
public:
    explicit GradingCurve(const std::vector<GradingPoint> &points);
    bool valid() const { return m_curve.valid(); }
    std::optional<double> passingAt(double size) const;

private:
    MonotoneCubic m_curve;
};

} // namespace gv
