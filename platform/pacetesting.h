#pragma once
// Speed checks that hold on a busy machine: what an operation takes is compared with what a baseline operation took
// in the same process (the same steps on a plain case), never with a fixed number of milliseconds. Both are counted in
// processor time, which other work on the machine leaves alone, so only the margin for the machine's own caches and
// shared cores remains.
#include <QMap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace gv {

// The processor time of the calling thread so far in milliseconds: the form's work runs on it, and the helper
// threads (a lock's keeper, a signal's watcher) waking meanwhile are left out of what a step is held to.
inline double processorMsNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The processor time `work` takes in milliseconds.
inline double processorMsOf(const std::function<void()> &work)
{
    const double start = processorMsNow();
    work();
    return processorMsNow() - start;
}

// The fastest of `runs` calls of `work`, in processor milliseconds: the one least disturbed by the machine's caches.
inline double fastestProcessorMs(int runs, const std::function<void()> &work)
{
    double fastest = -1;
    for (int i = 0; i < runs; ++i) {
        const double ms = processorMsOf(work);
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

// The processor time of named steps, in the order first run: the steps of a slipped case, or the same steps on the
// plain case that are its baseline.
class StepTimes {
public:
    // Runs `work`, its processor time counted to `step`.
    void run(const QString &step, const std::function<void()> &work) { add(step, processorMsOf(work)); }
    void add(const QString &step, double ms)
    {
        if (!m_ms.contains(step))
            m_order << step;
        m_ms[step] += ms;
    }
    double total() const
    {
        double sum = 0;
        for (double ms : m_ms)
            sum += ms;
        return sum;
    }
    bool isEmpty() const { return m_order.isEmpty(); }
    bool has(const QString &step) const { return m_ms.contains(step); }
    double ms(const QString &step) const { return m_ms.value(step); }
    QStringList steps() const { return m_order; }
    // Those of these steps that `other` took too: the baseline of `other` where it took steps these did not.
    StepTimes sameStepsAs(const StepTimes &other) const
    {
        StepTimes same;
        for (const QString &step : other.m_order)
            if (has(step))
                same.add(step, ms(step));
        return same;
    }
    void clear()
    {
        m_ms.clear();
        m_order.clear();
    }
    // "Calculate 3.2 ms, Plot Graph 1.1 ms".
    QString text() const
    {
        QStringList parts;
        for (const QString &step : m_order)
            parts << QStringLiteral("%1 %2 ms").arg(step).arg(m_ms.value(step), 0, 'f', 1);
        return parts.join(QStringLiteral(", "));
    }

private:
    QMap<QString, double> m_ms;
    QStringList m_order;
};

// The slipped case's steps together take at most `factor` times what the plain case's steps took together.
inline ::testing::AssertionResult takesAtMostTimes(const StepTimes &slipped, double factor, const StepTimes &plain)
{
    if (plain.isEmpty())
        return ::testing::AssertionFailure() << "no baseline was timed for " << slipped.text().toStdString();
    if (slipped.total() <= factor * plain.total())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "took " << slipped.total() << " ms of processor time ("
                                         << slipped.text().toStdString() << "), over " << factor << " times the "
                                         << plain.total() << " ms of the same steps on the plain case ("
                                         << plain.text().toStdString() << ")";
}

// `ms` at most `factor` times `baselineMs`, both processor milliseconds; `what` and `baseline` name them.
inline ::testing::AssertionResult takesAtMostTimes(const char *what, double ms, double factor, const char *baseline,
                                                   double baselineMs)
{
    if (ms <= factor * baselineMs)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " took " << ms << " ms of processor time, over " << factor
                                         << " times the " << baselineMs << " ms of " << baseline;
}

} // namespace gv
