/*
 * Finds the next round axis step, and repeats that search to thin out crowded rules.
 */
#include "tools/axisstep.h"

#include <cmath>
#include <initializer_list>

namespace gv {

double nextReadableStep(double step, bool quarters)
{
    if (!(step > 0) || !std::isfinite(step))
        return step;
    // Starting a decade low keeps a rounded log10 from skipping a candidate; the 1e-9 margin keeps
    // a step from returning itself.
    for (double power = std::pow(10.0, std::floor(std::log10(step)) - 1);; power *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if ((quarters || m != 2.5) && m * power > step * (1 + 1e-9))
                return m * power;
}

long long ruleEvery(double spacing, double closest)
{
    long long every = 1;
    if (!(spacing > 0) || !std::isfinite(spacing))
        return every;
    // The 2^52 bound ends the climb when closest is out of reach.
    while (double(every) * spacing < closest && every < (1LL << 52))
        every = std::llround(nextReadableStep(double(every)));
    return every;
}

} // namespace gv
