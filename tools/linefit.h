#pragma once
// The least-squares straight line y = intercept + slope * x of the lab programs, formed from the sums n, Sx, Sy,
// Sxx and Sxy. Programs that keep their sums in single precision print the digits they always printed: the sums
// and results are stored in `Stored` and every expression is evaluated in `Working`.
// Instantiated for <double, double>, <float, float> and <float, double>.

namespace gv {

// How a fit turned out. Only Ok gives a slope and an intercept; otherwise both stay 0.
enum class LineFitStatus {
    Ok,
    TooFewPoints, // fewer than two points
    NoSpread,     // every x is the same, or n * Sxx - Sx^2 is 0: the line has no slope
    NotFinite,    // a sum, the denominator, the slope or the intercept is infinite or not a number
};

// How the intercept is formed. The forms agree in exact arithmetic, not always in the last digit.
enum class InterceptForm {
    FromSums,        // Sy / n - slope * Sx / n
    FromMeans,       // meanY - slope * meanX, each mean stored first (Sy / n, Sx / n)
    FromDeterminant, // (Sxx * Sy - Sx * Sxy) / (n * Sxx - Sx^2)
};

// The running sums of the points added so far.
template <typename Stored, typename Working = Stored> class LineSums {
public:
    int n = 0;
    Stored sx{};
    Stored sy{};
    Stored sxx{};
    Stored sxy{};

    // Adds one point: each term is formed in Working and each new sum is stored in Stored.
    void add(Working x, Working y);
    // True once two points with different x have been added.
    bool xVaries() const { return m_xVaries; }

private:
    Working m_firstX{};
    bool m_xVaries = false;
};

template <typename Stored, typename Working = Stored> struct LineFit {
    LineFitStatus status = LineFitStatus::TooFewPoints;
    LineSums<Stored, Working> sums;
    Working denominator{}; // n * Sxx - Sx^2, kept even when the fit failed
    Stored slope{};
    Stored intercept{};

    bool ok() const { return status == LineFitStatus::Ok; }
};

// Fits the line through the summed points; a degenerate denominator is reported, never divided by.
template <typename Stored, typename Working>
LineFit<Stored, Working> fitLine(const LineSums<Stored, Working> &sums, InterceptForm form = InterceptForm::FromSums);

extern template class LineSums<double, double>;
extern template class LineSums<float, float>;
extern template class LineSums<float, double>;
extern template LineFit<double, double> fitLine(const LineSums<double, double> &, InterceptForm);
extern template LineFit<float, float> fitLine(const LineSums<float, float> &, InterceptForm);
extern template LineFit<float, double> fitLine(const LineSums<float, double> &, InterceptForm);

} // namespace gv
