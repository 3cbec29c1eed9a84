/*
 * Reads a grading in both directions. sizeAtPassing goes from percent to size along straight
 * segments in log size, straight from the points. GradingCurve goes from size to percent: it turns
 * the sizes into log10, has MonotoneCubic work out its slopes once, and converts each queried size
 * the same way before evaluating.
 */
#include "tools/gradingcurve.h"

#include <algorithm>
#include <cmath>

namespace gv {

std::optional<double> sizeAtPassing(const std::vector<GradingPoint> &points, double percent)
{
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const GradingPoint &a = points[i], &b = points[i + 1];
        if (percent < std::min(a.passing, b.passing) || percent > std::max(a.passing, b.passing))
            continue;
        // The first bracketing pair decides: without a logarithm the search ends here and does not
        // try a later pair.
        if (!(a.size > 0) || !(b.size > 0))
            return std::nullopt;
        // A flat pair brackets only its own percent and would divide by zero below, so the first
        // point's size stands for it.
        if (a.passing == b.passing)
            return a.size;
        const double t = (percent - a.passing) / (b.passing - a.passing);
        return std::exp(std::log(a.size) + t * (std::log(b.size) - std::log(a.size)));
    }
    return std::nullopt;
}

// The members are assigned only at the end, so each early return leaves the curve empty and
// valid() false.
MonotoneCubic::MonotoneCubic(const std::vector<double> &x, const std::vector<double> &y)
{
    const size_t n = std::min(x.size(), y.size());
    if (n < 2)
        return;
    const bool rising = x[1] > x[0];
    for (size_t i = 0; i + 1 < n; ++i)
        if (!(rising ? x[i + 1] > x[i] : x[i + 1] < x[i]) || !std::isfinite(x[i]) || !std::isfinite(y[i]) ||
            !std::isfinite(x[i + 1]) || !std::isfinite(y[i + 1]))
            return;
    // Kept with x increasing.
    std::vector<double> xs(x.begin(), x.begin() + n), ys(y.begin(), y.begin() + n);
    // The search in at() needs increasing x; y is reversed along with it to keep the pairs
    // together.
    if (!rising) {
        std::reverse(xs.begin(), xs.end());
        std::reverse(ys.begin(), ys.end());
    }
    std::vector<double> delta(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        delta[i] = (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]);
    std::vector<double> m(n);
    m[0] = delta[0];
    m[n - 1] = delta[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        m[i] = delta[i - 1] * delta[i] <= 0 ? 0 : (delta[i - 1] + delta[i]) / 2;
    // Fritsch-Carlson: a flat interval has flat ends; elsewhere the slopes are cut back into the monotone region.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (delta[i] == 0) {
            m[i] = m[i + 1] = 0;
            continue;
        }
        // Both end slopes as multiples of the interval's own slope, held within a circle of radius
        // 3. With a = b = 3, s is 18 and t about 0.707, so both become about 2.12. Later cuts only
        // shrink a shared slope, so intervals already done stay within the circle.
        const double a = m[i] / delta[i], b = m[i + 1] / delta[i];
        const double s = a * a + b * b;
        if (s > 9) {
            const double t = 3 / std::sqrt(s);
            m[i] = t * a * delta[i];
            m[i + 1] = t * b * delta[i];
        }
    }
    m_x = std::move(xs);
    m_y = std::move(ys);
    m_slope = std::move(m);
}

std::optional<double> MonotoneCubic::at(double x) const
{
    // Written as a negated range so that a NaN x is refused too.
    if (!valid() || !(x >= m_x.front() && x <= m_x.back()))
        return std::nullopt;
    size_t i = std::upper_bound(m_x.begin(), m_x.end(), x) - m_x.begin();
    // At the last x upper_bound returns the end; the clamp then picks the last interval, where t
    // is 1.
    i = std::clamp<size_t>(i, 1, m_x.size() - 1) - 1;
    const double h = m_x[i + 1] - m_x[i];
    const double t = (x - m_x[i]) / h;
    const double t2 = t * t, t3 = t2 * t;
    // Cubic Hermite form: t runs from 0 to 1 across the interval, so the slopes are scaled by its
    // width h.
    return (2 * t3 - 3 * t2 + 1) * m_y[i] + (t3 - 2 * t2 + t) * h * m_slope[i] + (-2 * t3 + 3 * t2) * m_y[i + 1] +
           (t3 - t2) * h * m_slope[i + 1];
}

namespace {

MonotoneCubic logCurve(const std::vector<GradingPoint> &points)
{
    std::vector<double> x, y;
    for (const GradingPoint &p : points) {
        // One size without a logarithm voids the whole curve, not just its point.
        if (!(p.size > 0))
            return MonotoneCubic({}, {});
        x.push_back(std::log10(p.size));
        y.push_back(p.passing);
    }
    return MonotoneCubic(x, y);
}

} // namespace

GradingCurve::GradingCurve(const std::vector<GradingPoint> &points) : m_curve(logCurve(points)) {}

std::optional<double> GradingCurve::passingAt(double size) const
{
    if (!(size > 0))
        return std::nullopt;
    return m_curve.at(std::log10(size));
}

} // namespace gv
