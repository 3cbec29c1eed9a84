/*
 * Fits a least-squares line from running sums, so the points themselves need not be kept.
 * LineSums::add gathers the sums and notes whether x varies; fitLine then checks them and solves
 * for slope and intercept. Arithmetic runs in Working and results are rounded to Stored, which
 * lets single-precision sums be combined with double-precision steps.
 */
#include "tools/linefit.h"

#include <cmath>

namespace gv {

template <typename Stored, typename Working> void LineSums<Stored, Working>::add(Working x, Working y)
{
    // A NaN differs from everything, so it never hides as "every x the same"; the sums report it instead.
    if (n == 0)
        m_firstX = x;
    else if (!(x == m_firstX))
        m_xVaries = true;
    ++n;
    // Each sum is rounded back to Stored after every point, so the order of the points can affect
    // the last digits.
    sx = Stored(Working(sx) + x);
    sy = Stored(Working(sy) + y);
    sxx = Stored(Working(sxx) + x * x);
    sxy = Stored(Working(sxy) + x * y);
}

template <typename Stored, typename Working>
LineFit<Stored, Working> fitLine(const LineSums<Stored, Working> &sums, InterceptForm form)
{
    using W = Working;
    LineFit<Stored, Working> fit;
    fit.sums = sums;
    const W n = W(sums.n);
    const W sx = W(sums.sx);
    const W sy = W(sums.sy);
    const W sxx = W(sums.sxx);
    const W sxy = W(sums.sxy);
    // Set before the checks, so a refused fit carries its denominator and sums as well.
    fit.denominator = n * sxx - sx * sx;

    if (sums.n < 2) {
        fit.status = LineFitStatus::TooFewPoints;
        return fit;
    }
    // Equal x checked on the points themselves: single-precision sums can leave a residue instead of 0.
    if (!sums.xVaries()) {
        fit.status = LineFitStatus::NoSpread;
        return fit;
    }
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(sxx) || !std::isfinite(sxy) ||
        !std::isfinite(fit.denominator)) {
        fit.status = LineFitStatus::NotFinite;
        return fit;
    }
    // Differing x can still cancel to 0 here once rounding swallows their spread.
    if (fit.denominator == 0) {
        fit.status = LineFitStatus::NoSpread;
        return fit;
    }

    const Stored slope = Stored((n * sxy - sx * sy) / fit.denominator);
    Stored intercept{};
    // The forms agree in exact arithmetic but round differently; only FromDeterminant does not use
    // the rounded slope. For (0,1), (1,3), (2,5) the sums are 3, 9, 5 and 13, the denominator 6
    // and the slope 2, and each form gives 1.
    switch (form) {
    case InterceptForm::FromSums:
        intercept = Stored(sy / n - W(slope) * sx / n);
        break;
    case InterceptForm::FromMeans: {
        const Stored meanX = Stored(sx / n);
        const Stored meanY = Stored(sy / n);
        intercept = Stored(W(meanY) - W(slope) * W(meanX));
        break;
    }
    case InterceptForm::FromDeterminant:
        intercept = Stored((sxx * sy - sx * sxy) / fit.denominator);
        break;
    }
    // Finite Working values can still overflow when narrowed to Stored.
    if (!std::isfinite(slope) || !std::isfinite(intercept)) {
        fit.status = LineFitStatus::NotFinite;
        return fit;
    }
    fit.status = LineFitStatus::Ok;
    fit.slope = slope;
    fit.intercept = intercept;
    return fit;
}

// The templates are defined in this source file, so other files can link only against the type
// pairs instantiated here.
template class LineSums<double, double>;
template class LineSums<float, float>;
template class LineSums<float, double>;
template LineFit<double, double> fitLine(const LineSums<double, double> &, InterceptForm);
template LineFit<float, float> fitLine(const LineSums<float, float> &, InterceptForm);
template LineFit<float, double> fitLine(const LineSums<float, double> &, InterceptForm);

} // namespace gv
