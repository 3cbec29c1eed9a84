#include "frame/form/readingjudge.h"

#include <algorithm>
#include <cmath>

namespace gv {

namespace {

double medianOf(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Present {
    QList<int> index;
    QList<double> value;
};

Present present(const Readings &values)
{
    Present p;
    for (int i = 0; i < values.size(); ++i)
        if (values[i] && std::isfinite(*values[i])) {
            p.index << i;
            p.value << *values[i];
        }
    return p;
}

bool farFrom(double value, double middle, ReplicateTolerance t)
{
    const double off = std::abs(value - middle);
    return off > t.absolute && off > t.relative * std::abs(middle);
}

} // namespace

ReplicateJudgement judgeReplicates(const Readings &values, ReplicateTolerance tolerance)
{
    ReplicateJudgement j;
    const Present p = present(values);
    const qsizetype n = p.value.size();
    if (n < 2)
        return j;
    if (n == 2) {
        j.undecided = farFrom(p.value[0], p.value[1], tolerance) && farFrom(p.value[1], p.value[0], tolerance);
        return j;
    }
    // Each replicate against the median of them all, which one slip among three or more does not move far.
    const double middle = medianOf(p.value);
    for (qsizetype i = 0; i < n; ++i)
        if (farFrom(p.value[i], middle, tolerance))
            j.far << p.index[i];
    if (2 * j.far.size() >= n) {
        j.far.clear();
        j.undecided = true;
    }
    return j;
}

QList<int> jumpsAgainstNeighbours(const Readings &values, double factor, double firstAbove)
{
    const Present p = present(values);
    const qsizetype n = p.value.size();
    QList<int> jumps;
    if (n < 3)
        return jumps;
    // True when v stands `factor` times above or below w, both of one sign and neither 0.
    const auto ratio = [&](double v, double w) -> int {
        if (v == 0 || w == 0 || (v > 0) != (w > 0))
            return 0;
        const double r = std::abs(v / w);
        return r >= factor ? 1 : (r <= 1 / factor ? -1 : 0);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype a = i == 0 ? 1 : i - 1;
        const qsizetype b = i == 0 ? 2 : (i == n - 1 ? n - 3 : i + 1);
        const int ra = ratio(p.value[i], p.value[a]), rb = ratio(p.value[i], p.value[b]);
        const bool fallsAtTheStart = i == 0 && firstAbove > 0 && p.value[0] > 0 && p.value[1] > 0 && p.value[2] > 0 &&
                                     p.value[0] >= firstAbove * std::max(p.value[1], p.value[2]);
        if ((ra != 0 && ra == rb) || fallsAtTheStart)
            jumps << p.index[i];
    }
    return jumps;
}

namespace {

// The readings that break the order `before` keeps between each reading and the next.
// `furtherOfTwo`: where either of two would do, the one standing further from the reading on its other side (none
// there: 0) is named, else the later.
QList<int> outOfOrder(const Readings &values, const std::function<bool(double, double)> &before,
                      bool furtherOfTwo = false)
{
    const Present p = present(values);
    const qsizetype n = p.value.size();
    QList<int> broken;
    for (qsizetype i = 1; i < n; ++i) {
        if (before(p.value[i - 1], p.value[i]))
            continue;
        // Of the two, name the one whose removal puts the column back in order, the later where either would.
        const bool withoutThis = i + 1 >= n || before(p.value[i - 1], p.value[i + 1]);
        const bool withoutEarlier = i < 2 || before(p.value[i - 2], p.value[i]);
        bool earlier = !withoutThis && withoutEarlier;
        if (furtherOfTwo && withoutThis && withoutEarlier) {
            const double earlierOff = i >= 2 ? std::abs(p.value[i - 1] - p.value[i - 2]) : 0;
            const double laterOff = i + 1 < n ? std::abs(p.value[i + 1] - p.value[i]) : 0;
            earlier = earlierOff > laterOff;
        }
        const int named = earlier ? p.index[i - 1] : p.index[i];
        if (!broken.contains(named))
            broken << named;
    }
    return broken;
}

} // namespace

QList<int> outOfRisingOrder(const Readings &values, bool strictly)
{
    return outOfOrder(values, [strictly](double a, double b) { return strictly ? a < b : a <= b; });
}

QList<int> outOfFallingOrder(const Readings &values, double tolerance)
{
    return outOfOrder(
        values, [tolerance](double a, double b) { return b <= a + tolerance; }, true);
}

QList<std::pair<int, int>> outOfPairOrder(int count, const std::function<bool(int, int)> &against)
{
    QList<bool> kept(count, true);
    QList<std::pair<int, int>> taken;
    for (int left = count; left >= 3; --left) {
        int worst = -1, most = 0, other = -1;
        for (int i = 0; i < count; ++i) {
            if (!kept[i])
                continue;
            int against_ = 0, first = -1;
            for (int j = 0; j < count; ++j)
                if (j != i && kept[j] && against(i, j)) {
                    ++against_;
                    if (first < 0)
                        first = j;
                }
            if (against_ > 0 && against_ >= most) {
                worst = i;
                most = against_;
                other = first;
            }
        }
        if (worst < 0)
            break;
        kept[worst] = false;
        taken << std::pair{worst, other};
    }
    return taken;
}

ReplicateJudgement offTheLine(const Readings &x, const Readings &y, double tolerance)
{
    QList<int> index;
    QList<double> xs, ys;
    for (int i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] && y[i] && std::isfinite(*x[i]) && std::isfinite(*y[i])) {
            index << i;
            xs << *x[i];
            ys << *y[i];
        }
    const qsizetype n = xs.size();
    ReplicateJudgement j;
    if (n < 3)
        return j;
    // The least-squares line through the points but `left` (-1: all of them): none where their x are all one.
    const auto lineWithout = [&](qsizetype left) -> std::optional<std::pair<double, double>> {
        double sx = 0, sy = 0, m = 0;
        for (qsizetype i = 0; i < n; ++i)
            if (i != left) {
                sx += xs[i];
                sy += ys[i];
                ++m;
            }
        const double mx = sx / m, my = sy / m;
        double sxx = 0, sxy = 0;
        for (qsizetype i = 0; i < n; ++i)
            if (i != left) {
                sxx += (xs[i] - mx) * (xs[i] - mx);
                sxy += (xs[i] - mx) * (ys[i] - my);
            }
        if (!(sxx > 0) || !std::isfinite(sxy / sxx))
            return std::nullopt;
        const double slope = sxy / sxx;
        return std::pair{my - slope * mx, slope};
    };
    const auto off = [&](const std::pair<double, double> &line, qsizetype i) {
        return std::abs(ys[i] - (line.first + line.second * xs[i]));
    };
    // A point is off when it lies further than the tolerance from the line through the others, and they lie within
    // it of that line: one slip among four or more points leaves the others on their line.
    QList<int> far;
    for (qsizetype i = 0; i < n; ++i) {
        const auto line = lineWithout(i);
        if (!line || off(*line, i) <= tolerance)
            continue;
        bool othersOnIt = true;
        for (qsizetype k = 0; k < n && othersOnIt; ++k)
            othersOnIt = k == i || off(*line, k) <= tolerance;
        if (othersOnIt)
            far << index[i];
    }
    if (far.size() == 1 && n >= 4) {
        j.far = far;
        return j;
    }
    // No one point can be told: said when the points do not all lie on one line.
    const auto all = lineWithout(-1);
    bool onIt = true;
    for (qsizetype i = 0; i < n && onIt && all; ++i)
        onIt = off(*all, i) <= tolerance;
    j.undecided = !far.isEmpty() || !onIt;
    return j;
}

} // namespace gv
