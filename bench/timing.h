#pragma once
// Timing for the benchmarks: milliseconds of one call, and the mean and worst of repeated runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace gv {

// Milliseconds one call of `work` takes.
inline double elapsedMs(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times of repeated runs, in milliseconds.
struct RunTimes {
    int runs = 0;
    double total = 0;
    double worst = 0;

    // Adds one run's time.
    void add(double ms)
    {
        ++runs;
        total += ms;
        worst = std::max(worst, ms);
    }
    // Mean milliseconds a run (0 before the first run).
    double mean() const { return runs ? total / runs : 0; }
};

// Times `runs` calls of `run(i)`, i = 0 .. runs - 1, each on its own.
inline RunTimes timeRuns(int runs, const std::function<void(int)> &run)
{
    RunTimes times;
    for (int i = 0; i < runs; ++i)
        times.add(elapsedMs([&] { run(i); }));
    return times;
}

// Mean milliseconds of `runs` calls of `work`.
inline double meanMs(int runs, const std::function<void()> &work)
{
    return timeRuns(runs, [&](int) { work(); }).mean();
}

// Prints "<what>: mean M ms over N runs", then " (<target>)" when one is given and " FAILED" when a run failed.
inline void printMean(const char *what, double mean, int runs, const char *target = nullptr, bool failed = false)
{
    std::printf("%s: mean %.2f ms over %d runs", what, mean, runs);
    if (target)
        std::printf(" (%s)", target);
    std::printf("%s\n", failed ? " FAILED" : "");
}

} // namespace gv
