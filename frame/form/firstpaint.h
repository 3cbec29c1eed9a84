#pragma once
// Timing of a start-up to the first painted frame of its window, the same event for the bare window of the
// benchmark, every program and the launcher: the first paint of the top-level widget, counted done once the event
// loop runs again (the whole window, children included, is painted and flushed to the backing store by then).
// A test program is timed when GV_BENCH_START is set (scripts/startup_bench.sh sets it), the benchmark programs
// always. The process then prints one line "first-paint WALL_US CPU_US [PHASE=US ...]" and ends: WALL_US from
// GV_BENCH_START (the script's clock, in microseconds since the epoch, read just before it starts the process;
// from the probe's creation when unset), CPU_US the process's user + system time so far; phases are the marks
// added on the way. An inactive probe does nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace gv {

class FirstPaintProbe : public QObject {
public:
    enum class When { Always, WhenTimed };
    explicit FirstPaintProbe(When when = When::Always)
        : m_active(when == When::Always || qEnvironmentVariableIsSet("GV_BENCH_START"))
    {
        const QByteArray start = qgetenv("GV_BENCH_START");
        m_startUs = start.isEmpty() ? nowUs() : start.toLongLong();
        m_phase.start();
    }

    // The time since the previous mark (or the probe's creation) is reported under `name`.
    void mark(const char *name)
    {
        if (!m_active)
            return;
        m_marks.emplace_back(name, m_phase.nsecsElapsed() / 1000);
        m_phase.restart();
    }

    // Watches `window` from now on: its next paint is the frame that ends the run.
    void watch(QWidget *window)
    {
        if (!m_active)
            return;
        m_window = window;
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    static long long nowUs()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void finish()
    {
        const long long wall = nowUs() - m_startUs;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                              usage.ru_stime.tv_usec;
        mark("paint");
        std::printf("first-paint %lld %lld", wall, cpu);
        for (const auto &[name, us] : m_marks)
            std::printf(" %s=%lld", name, us);
        std::printf("\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool m_active = true;
    long long m_startUs = 0;
    QElapsedTimer m_phase;
    std::vector<std::pair<const char *, long long>> m_marks;
    QWidget *m_window = nullptr;
    bool m_painted = false;
};

} // namespace gv
