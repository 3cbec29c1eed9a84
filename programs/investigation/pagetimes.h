#pragma once
// The time each page of a report takes to draw, on the surface it is drawn on: a page runs from its first drawing
// to the next page's (the last one to the end of the drawing).
#include "frame/pages/reportprint.h"
#include "platform/surface.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace gv {

// Milliseconds of each page `draw` puts on `s`, in page order.
inline std::vector<double> pageTimes(Surface &s, const std::function<void()> &draw)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> starts;
    s.setPageListener([&](int) {
        starts.push_back(Clock::now());
        return true;
    });
    draw();
    const Clock::time_point end = Clock::now();
    s.setPageListener({});
    std::vector<double> times;
    for (size_t k = 0; k < starts.size(); ++k)
        times.push_back(
            std::chrono::duration<double, std::milli>((k + 1 < starts.size() ? starts[k + 1] : end) - starts[k])
                .count());
    return times;
}

// The middle value of a list of times (0 for none).
inline double medianMs(std::vector<double> times)
{
    if (times.empty())
        return 0;
    const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The surface a report's pages are counted on before they are printed.
using CountingSurface = PageCountingSurface;

} // namespace gv
