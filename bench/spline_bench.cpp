// Times the spline tools on a curve of 100 points: second derivatives plus the table at the default step.
#include "bench/timing.h"
#include "tools/spline.h"

#include <cmath>
#include <cstdio>

int main()
{
    constexpr int kPoints = 100;
    constexpr int kRuns = 2000;

    gv::TextTable points(kPoints + 1, 2);
    for (int i = 0; i < kPoints; ++i) {
        const double x = i * 0.01;
        points.setCell(i + 1, 0, QString::number(x, 'f', 2));
        points.setCell(i + 1, 1, QString::number(std::sin(3 * x) + 0.5 * x * x, 'f', 6));
    }
    gv::TextTable work(1, 5);
    gv::TextTable out(2, 2);

    // One run outside the timing, to check it works and size the table.
    if (!gv::computeSplineDerivatives(points, work).ok() || !gv::interpolateSpline(points, work, u"0.005", out).ok()) {
        std::fprintf(stderr, "spline run failed\n");
        return 1;
    }
    const int rows = out.rows() - 1;

    bool ok = true;
    const double meanMicroseconds = 1000 * gv::meanMs(kRuns, [&] {
                                        ok = gv::computeSplineDerivatives(points, work).ok() && ok;
                                        ok = gv::interpolateSpline(points, work, u"0.005", out).ok() && ok;
                                    });

    std::printf("spline: %d points, %d table rows at step 0.005, %d runs\n", kPoints, rows, kRuns);
    std::printf("mean per run (derivatives + table): %.1f us (target under 1000 us)%s\n", meanMicroseconds,
                ok ? "" : " [a run failed]");
    return ok ? 0 : 1;
}
