#pragma once
// The natural cubic spline of the curve tools, computed on plain text tables in place of hidden work grids:
// every number is written as text and every later step reads it back, as the programs' grids did.
#include "platform/texttable.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace gv {

// The outcome of a spline run: ok, or the reason it stopped, with a message the caller can show.
struct SplineStatus {
    enum class Code {
        Ok,
        TooFewColumns, // a table has fewer columns than the run needs
        TooFewPoints,
        EqualX,        // two neighbouring points with the same x (to seven decimals in the system)
        ZeroPivot,     // a diagonal of 0 during elimination, e.g. x(i-1) == x(i+1)
        OutOfRange,    // a value too large to be written
        BadStep,       // a step of 0, negative, blank or not a number
        NoDerivatives, // column 4 of the work table blank or shorter than the points
        TooManyRows,   // the step would give more than kMaxSplineRows rows
    };
    Code code = Code::Ok;
    QString message;

    bool ok() const { return code == Code::Ok; }
};

// The most rows a stepped table may get; a smaller step for the range of x is refused.
inline constexpr int kMaxSplineRows = 1000000;

// Second derivatives of the natural spline through points (rows 1.., column 0 x, column 1 y) into work
// (at least 5 columns, column 4 the results). On an error, work has the points' row count and column 4
// of rows 1 .. last point is blank, so no stale results remain; a table with too few columns is untouched.
SplineStatus computeSplineDerivatives(const TextTable &points, TextTable &work);

// Which intervals a tabulation samples: every one, stepping towards the next point either way, or only those
// whose x decreases (a grading curve from the coarsest size down; an interval that does not decrease gives none).
enum class SplineWalk { BothWays, DecreasingOnly };

// Tabulates the spline at a fixed step into out (x in xPattern, y in "##0.0#####0"), from the first point
// to the last in row order, using the second derivatives in work column 4. out gets 2 rows first; on an
// error nothing more is written. A first interval shorter than one step still starts at the first point.
SplineStatus interpolateSpline(const TextTable &points, const TextTable &work, double step, TextTable &out,
                               QStringView xPattern = u"##0.0#0", SplineWalk walk = SplineWalk::BothWays);
// The same with the step read from a box's text; a blank or non-numeric text is a step of 0.
SplineStatus interpolateSpline(const TextTable &points, const TextTable &work, QStringView stepText, TextTable &out,
                               QStringView xPattern = u"##0.0#0", SplineWalk walk = SplineWalk::BothWays);

// How a peak search reads each value of the tabulation before comparing it, as a program reads its written cells.
enum class SplinePeakReading {
    Decimals,   // rounded to the seven decimals its cell holds, worked in numbers
    SingleText, // its cell's text read back in single precision, as a Single variable holds it
};

// What a peak search compares: every row, or row 2 on (row 1, the first point, left out); how each value reads; and
// the most rows the step may give (a finer step is refused with TooManyRows).
struct SplinePeakRule {
    bool firstRowCompared = true;
    SplinePeakReading reading = SplinePeakReading::Decimals;
    double mostRows = kMaxSplineRows;
};

// The highest row of the table interpolateSpline would write at `step` (both ways, x in its default pattern): its
// value as the rule reads it and its x as its cell reads. The later row wins a tie, and only a value of 0 or more
// counts: with none, x and y are 0. Worked in numbers without writing the table, so the result is the full
// tabulation's while a curve that runs far costs no more than its count of steps. The tabulation's refusals are
// its own (the status says why).
struct SplinePeak {
    SplineStatus status;
    double x = 0;
    double y = 0;
};
SplinePeak tabulatedSplinePeak(const TextTable &points, const TextTable &work, double step,
                               const SplinePeakRule &rule = {});

// Calls row(x, y) for each row interpolateSpline would write at `step` (both ways), in row order, until row returns
// true: x and y worked in numbers before their cells round them, without writing the table, so a curve that runs far
// costs its count of steps and no text. The tabulation's refusals are its own, more than mostRows rows among them.
SplineStatus walkSplineRows(const TextTable &points, const TextTable &work, double step,
                            const std::function<bool(double x, double y)> &row, double mostRows = kMaxSplineRows);

// A fitted curve's peak more than 10 % above the largest reading it was fitted to: the curve swinging between two
// readings far apart, not the test, so the peak gives no result. The largest reading (rows 1.., column 1; the first
// of equal ones) with its row, and the first interval of the points (rows `before` and before + 1) whose x's hold the
// peak's x, ends included (0 when none does).
struct PeakOverReadings {
    int largestRow = 0;
    double largest = 0;
    int before = 0;
};
// The share of the largest reading a fitted peak may rise above it.
inline constexpr double kMostPeakRise = 0.1;
// None when the peak (peakX, peakY) is within kMostPeakRise of the largest reading, or there are no points.
std::optional<PeakOverReadings> peakOverReadings(const TextTable &points, double peakX, double peakY);

// The x walked from the first point to the last, back and forth: the length a tabulation steps over.
double splineWalkLength(const TextTable &points);

// The spline at x on the first interval that holds it (ends included, either direction); no value when
// no interval holds it or its points or second derivatives are unusable.
std::optional<double> evaluateSplineAt(const TextTable &points, const TextTable &work, double x);

} // namespace gv
