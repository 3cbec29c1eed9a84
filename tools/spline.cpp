#include "tools/spline.h"

#include "platform/textnum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace gv {

namespace {

using Code = SplineStatus::Code;

constexpr QStringView kValuePattern = u"##0.0#####0";
constexpr int kResultColumn = 4;

// A plain decimal text such as this tool writes ("-12.0000000"), converted directly: the same correctly
// rounded value that Val gives, at a fraction of the cost. None for any other text.
std::optional<double> plainDecimal(const QString &text)
{
    char buf[40];
    int len = 0;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (len == int(sizeof buf) || !((u >= u'0' && u <= u'9') || u == u'.' || (u == u'-' && len == 0)))
            return std::nullopt;
        buf[len++] = char(u);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(buf, buf + len, value);
    if (error != std::errc() || end != buf + len)
        return std::nullopt;
    return value;
}

// The number a cell's text reads as (blanks, units, exponents and "&H" through Val).
double number(const QString &text)
{
    const std::optional<double> plain = plainDecimal(text);
    return plain ? *plain : Val(text);
}

SplineStatus failure(Code code, const QString &message)
{
    return SplineStatus{code, message};
}

SplineStatus tooFewColumns()
{
    return failure(Code::TooFewColumns, QStringLiteral("The spline tables have too few columns."));
}
SplineStatus equalX()
{
    return failure(Code::EqualX, QStringLiteral("Two neighbouring points have the same x."));
}
SplineStatus outOfRange()
{
    return failure(Code::OutOfRange, QStringLiteral("The spline values are out of range."));
}

SplineStatus zeroPivot(int point)
{
    return failure(Code::ZeroPivot,
                   QStringLiteral("The spline cannot be solved: the system has a zero pivot at point %1.").arg(point));
}

// Value of the spline on the interval from (x0, y0) to (x1, y1) with second derivatives m0, m1 at its ends.
double splineValue(double x0, double y0, double m0, double x1, double y1, double m1, double x)
{
    const double h = x1 - x0;
    const double p = x - x0;
    const double q = x1 - x;
    return (m0 * q * (q * q / h - h) + m1 * p * (p * p / h - h)) / 6 + (y0 * q + y1 * p) / h;
}

// The steps of the derivative run on work, whose rows are already set; every value goes through its text.
class DerivativeRun {
public:
    DerivativeRun(const TextTable &points, TextTable &work) : m_points(points), m_work(work) {}

    SplineStatus run()
    {
        const int n = m_points.rows(); // the last point is row n - 1
        if (n - 1 < 3)
            return failure(Code::TooFewPoints, QStringLiteral("At least three points are needed for the spline."));

        if (!put(1, 2, x(2) - x(1)))
            return outOfRange();

        // The tridiagonal system: sub-diagonal, diagonal, super-diagonal and right side of each interior point.
        for (int r = 2; r <= n - 2; ++r) {
            if (!put(r, 0, x(r) - x(r - 1)) || !put(r, 1, 2 * (x(r + 1) - x(r - 1))) || !put(r, 2, x(r + 1) - x(r)))
                return outOfRange();
            const double c = read(r, 2);
            const double a = read(r, 0);
            if (c == 0 || a == 0)
                return equalX();
            if (!put(r, 3, 6 * ((y(r + 1) - y(r)) / c - (y(r) - y(r - 1)) / a)))
                return outOfRange();
        }

        // Forward elimination without pivoting.
        for (int r = 3; r <= n - 2; ++r) {
            const double pivot = read(r - 1, 1);
            if (pivot == 0)
                return zeroPivot(r - 1);
            if (!put(r, 1, read(r, 1) - read(r, 0) * read(r - 1, 2) / pivot))
                return outOfRange();
            if (!put(r, 3, read(r, 3) - read(r, 0) * read(r - 1, 3) / pivot))
                return outOfRange();
        }

        // Natural ends, then back substitution.
        const double last = read(n - 2, 1);
        if (last == 0)
            return zeroPivot(n - 2);
        m_work.setCell(1, kResultColumn, QStringLiteral("0.0000000"));
        m_work.setCell(n - 1, kResultColumn, QStringLiteral("0.0000000"));
        if (!put(n - 2, kResultColumn, read(n - 2, 3) / last))
            return outOfRange();
        for (int r = n - 3; r >= 2; --r) {
            if (!put(r, kResultColumn, (read(r, 3) - read(r, 2) * read(r + 1, kResultColumn)) / read(r, 1)))
                return outOfRange();
        }
        return {};
    }

private:
    double x(int r) const { return number(m_points.cell(r, 0)); }
    double y(int r) const { return number(m_points.cell(r, 1)); }
    double read(int r, int c) const { return number(m_work.cell(r, c)); }

    // Writes a value with seven decimals; false for a value that has no text (infinite or not a number).
    bool put(int r, int c, double value)
    {
        if (!std::isfinite(value))
            return false;
        m_work.setCell(r, c, Format(value, kValuePattern));
        return true;
    }

    const TextTable &m_points;
    TextTable &m_work;
};

// A second derivative of work column 4; none when the cell holds no number.
std::optional<double> secondDerivative(const TextTable &work, int row)
{
    const QString text = work.cell(row, kResultColumn);
    const std::optional<double> plain = plainDecimal(text);
    return plain ? plain : strictNumber(text);
}

} // namespace

SplineStatus computeSplineDerivatives(const TextTable &points, TextTable &work)
{
    if (points.cols() < 2 || work.cols() < 5)
        return tooFewColumns();
    const int n = points.rows();
    work.setRows(n);
    SplineStatus status = DerivativeRun(points, work).run();
    if (!status.ok()) {
        // No partial or stale results: a later interpolation then reports the derivatives as missing.
        for (int r = 1; r < n; ++r)
            work.setCell(r, kResultColumn, QString());
    }
    return status;
}

namespace {

// The points and second derivatives a tabulation reads, from index 1.
struct SplineNumbers {
    std::vector<double> xs, ys, ms;

    double value(int i, double x) const { return splineValue(xs[i], ys[i], ms[i], xs[i + 1], ys[i + 1], ms[i + 1], x); }
};

// Reads what a tabulation at `step` reads and checks it as the tabulation does before writing a row: a step giving
// more than mostRows rows is refused.
SplineStatus readForTabulation(const TextTable &points, const TextTable &work, double step, double mostRows,
                               SplineNumbers &n)
{
    const int count = points.rows() - 1;
    if (count < 2)
        return failure(Code::TooFewPoints, QStringLiteral("At least two points are needed for the spline."));
    if (!(step > 0) || !std::isfinite(step))
        return failure(Code::BadStep, QStringLiteral("The spline step must be greater than 0."));

    n.xs.assign(count + 1, 0);
    n.ys.assign(count + 1, 0);
    n.ms.assign(count + 1, 0);
    const bool derivativesPresent = work.rows() >= points.rows();
    for (int r = 1; r <= count; ++r) {
        n.xs[r] = number(points.cell(r, 0));
        n.ys[r] = number(points.cell(r, 1));
        const std::optional<double> m = derivativesPresent ? secondDerivative(work, r) : std::nullopt;
        if (!m || !std::isfinite(*m))
            return failure(Code::NoDerivatives,
                           QStringLiteral("The second derivatives of the spline are missing; compute them first."));
        n.ms[r] = *m;
    }
    double passes = 0;
    for (int i = 1; i < count; ++i) {
        const double h = n.xs[i + 1] - n.xs[i];
        if (!std::isfinite(h) || !std::isfinite(n.ys[i]) || !std::isfinite(n.ys[i + 1]))
            return outOfRange();
        if (h == 0)
            return equalX();
        passes += std::fabs(h) / step;
    }
    if (!(passes <= mostRows))
        return failure(Code::TooManyRows,
                       QStringLiteral("The spline step is too small for the range of x (more than %1 rows).")
                           .arg(mostRows, 0, 'f', 0));
    return {};
}

// Calls row(r, i, x) for each row r (1..) a tabulation at `step` writes, in row order, x lying on interval i, until
// row returns true: each interval from its first point in whole steps, x carried from step to step by repeated
// addition, and the second point of the first interval after its steps.
template <class Row> void forEachRow(const std::vector<double> &xs, double step, SplineWalk walk, Row &&row)
{
    const int count = int(xs.size()) - 1;
    long long r = 1;
    double x = xs[1];
    for (int i = 1; i < count; ++i) {
        // The pass count stays a real quotient: one just below a whole number gives one pass less.
        const bool down = xs[i] >= xs[i + 1];
        const double quotient =
            walk == SplineWalk::DecreasingOnly ? (xs[i] - xs[i + 1]) / step : std::fabs(xs[i + 1] - xs[i]) / step;
        // A first interval shorter than one step still starts the curve at the first point.
        if (i == 1 && quotient < 1 && (down || walk == SplineWalk::BothWays) && row(1LL, 1, xs[1]))
            return;
        for (long long pass = 1; double(pass) <= quotient; ++pass) {
            if (i > 1 || pass > 1) {
                x = down ? x - step : x + step;
                ++r;
            }
            if (row(r, i, x))
                return;
        }
        x = xs[i + 1];
        if (i == 1 && row(++r, 1, x))
            return;
    }
}

} // namespace

SplineStatus interpolateSpline(const TextTable &points, const TextTable &work, double step, TextTable &out,
                               QStringView xPattern, SplineWalk walk)
{
    out.setRows(2);
    if (points.cols() < 2 || work.cols() < 5 || out.cols() < 2)
        return tooFewColumns();
    // Everything is read and checked before the first row is written.
    SplineNumbers n;
    if (SplineStatus status = readForTabulation(points, work, step, kMaxSplineRows, n); !status.ok())
        return status;

    // A grading walk whose first interval does not fall writes no row 1: nothing of an earlier run stays there.
    if (walk == SplineWalk::DecreasingOnly)
        for (int c = 0; c < out.cols(); ++c)
            out.setCell(1, c, QString());
    forEachRow(n.xs, step, walk, [&](long long r, int i, double x) {
        if (r >= out.rows())
            out.setRows(int(r) + 1);
        out.setCell(int(r), 0, Format(x, xPattern));
        out.setCell(int(r), 1, Format(n.value(i, x), kValuePattern));
        return false;
    });
    return {};
}

SplinePeak tabulatedSplinePeak(const TextTable &points, const TextTable &work, double step, const SplinePeakRule &rule)
{
    SplinePeak out;
    if (points.cols() < 2 || work.cols() < 5) {
        out.status = tooFewColumns();
        return out;
    }
    SplineNumbers n;
    out.status = readForTabulation(points, work, step, rule.mostRows, n);
    if (!out.status.ok())
        return out;
    const auto compared = [&](long long r) { return rule.firstRowCompared || r > 1; };
    double best = 0, bestX = 0;
    bool found = false;
    const auto take = [&](double x, double y) {
        if (y >= best) {
            best = y;
            bestX = x;
            found = true;
        }
    };
    if (rule.reading == SplinePeakReading::Decimals) {
        forEachRow(n.xs, step, SplineWalk::BothWays, [&](long long r, int i, double x) {
            if (compared(r))
                take(x, std::round(n.value(i, x) * 1e7) / 1e7);
            return false;
        });
    } else {
        // Writing a value out costs far more than working it: only the rows close enough to the largest to tie with
        // it are. A cell rounds to seven decimals and single precision to its 24 bits: a value further below the
        // largest than both roundings reach reads lower than it.
        double top = -HUGE_VAL;
        forEachRow(n.xs, step, SplineWalk::BothWays, [&](long long r, int i, double x) {
            if (compared(r))
                top = std::max(top, n.value(i, x));
            return false;
        });
        const double reach = 2e-7 + 4 * std::fabs(top) * std::numeric_limits<float>::epsilon();
        forEachRow(n.xs, step, SplineWalk::BothWays, [&](long long r, int i, double x) {
            if (!compared(r))
                return false;
            const double y = n.value(i, x);
            if (y >= top - reach)
                take(x, double(toSingle(Val(Format(y, kValuePattern)))));
            return false;
        });
    }
    out.y = best;
    if (found)
        out.x = Val(Format(bestX, u"##0.0#0"));
    return out;
}

SplineStatus walkSplineRows(const TextTable &points, const TextTable &work, double step,
                            const std::function<bool(double x, double y)> &row, double mostRows)
{
    if (points.cols() < 2 || work.cols() < 5)
        return tooFewColumns();
    SplineNumbers n;
    if (SplineStatus status = readForTabulation(points, work, step, mostRows, n); !status.ok())
        return status;
    forEachRow(n.xs, step, SplineWalk::BothWays, [&](long long, int i, double x) { return row(x, n.value(i, x)); });
    return {};
}

double splineWalkLength(const TextTable &points)
{
    double sum = 0;
    for (int r = 1; r + 1 < points.rows(); ++r)
        sum += std::fabs(number(points.cell(r + 1, 0)) - number(points.cell(r, 0)));
    return sum;
}

SplineStatus interpolateSpline(const TextTable &points, const TextTable &work, QStringView stepText, TextTable &out,
                               QStringView xPattern, SplineWalk walk)
{
    return interpolateSpline(points, work, Val(stepText), out, xPattern, walk);
}

std::optional<double> evaluateSplineAt(const TextTable &points, const TextTable &work, double x)
{
    if (points.cols() < 2 || work.cols() < 5 || !std::isfinite(x))
        return std::nullopt;
    const int count = points.rows() - 1;
    for (int i = 1; i < count; ++i) {
        const double x0 = number(points.cell(i, 0));
        const double x1 = number(points.cell(i + 1, 0));
        if (!((x0 <= x && x <= x1) || (x1 <= x && x <= x0)))
            continue;
        if (x0 == x1 || work.rows() < points.rows())
            return std::nullopt;
        const std::optional<double> m0 = secondDerivative(work, i);
        const std::optional<double> m1 = secondDerivative(work, i + 1);
        if (!m0 || !m1)
            return std::nullopt;
        const double y = splineValue(x0, number(points.cell(i, 1)), *m0, x1, number(points.cell(i + 1, 1)), *m1, x);
        return std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<PeakOverReadings> peakOverReadings(const TextTable &points, double peakX, double peakY)
{
    if (points.rows() < 2 || points.cols() < 2)
        return std::nullopt;
    PeakOverReadings over;
    over.largestRow = 1;
    for (int r = 2; r < points.rows(); ++r)
        if (number(points.cell(r, 1)) > number(points.cell(over.largestRow, 1)))
            over.largestRow = r;
    over.largest = number(points.cell(over.largestRow, 1));
    if (!(peakY > over.largest + kMostPeakRise * std::fabs(over.largest)))
        return std::nullopt;
    for (int r = 1; r + 1 < points.rows() && over.before == 0; ++r) {
        const double x0 = number(points.cell(r, 0)), x1 = number(points.cell(r + 1, 0));
        if (std::min(x0, x1) <= peakX && peakX <= std::max(x0, x1))
            over.before = r;
    }
    return over;
}

} // namespace gv
