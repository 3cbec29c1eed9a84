#include "tools/axisstep.h"

#include <cmath>
#include <initializer_list>

namespace gv {

double nextReadableStep(double step, bool quarters)
{
    if (!(step > 0) || !std::isfinite(step))
        return step;
    for (double power = std::pow(10.0, std::floor(std::log10(step)) - 1);; power *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if ((quarters || m != 2.5) && m * power > step * (1 + 1e-9))
                return m * power;
}

} // namespace gv
