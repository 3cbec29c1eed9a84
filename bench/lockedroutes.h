#pragma once
// What the benchmarks of routes under another program's lock share: the holder of the lock (a reader's, a writer's
// or an exclusive one), the boxes answered at once with the first one's time and text kept, a route timed under the
// lock from the user's press to its answer, the report of its median and worst, and the launcher's sample project.
#include "frame/project/projectheader.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "platform/database.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace gv {

enum class HeldAs {
    Reader,    // a transaction that has read the header
    Writer,    // one that has written it, not yet committed
    Exclusive, // BEGIN EXCLUSIVE, as while another program commits
};

inline const char *heldName(HeldAs kind)
{
    switch (kind) {
    case HeldAs::Reader:
        return "reader's lock";
    case HeldAs::Writer:
        return "writer's lock";
    case HeldAs::Exclusive:
        break;
    }
    return "exclusive lock";
}

// Another program holding the file, from take() until release(). The exclusive lock is held from a thread of its own.
class Holder {
public:
    explicit Holder(HeldAs kind) : m_kind(kind) {}
    ~Holder() { release(); }
    bool take(const QString &path)
    {
        if (m_kind != HeldAs::Exclusive) {
            if (!m_db.open(path) || !m_db.transaction())
                return false;
            return m_kind == HeldAs::Writer ? m_db.exec(QStringLiteral("UPDATE HEAD SET project_name = project_name"))
                                            : m_db.query(QStringLiteral("SELECT count(*) FROM HEAD")).has_value();
        }
        std::promise<bool> taken;
        std::future<bool> isTaken = taken.get_future();
        m_release = std::promise<void>();
        m_thread = std::thread([path, taken = std::move(taken), released = m_release.get_future()]() mutable {
            Database db;
            const bool held = db.open(path) && db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            taken.set_value(held);
            if (held) {
                released.wait();
                db.exec(QStringLiteral("ROLLBACK"));
            }
        });
        return isTaken.get();
    }
    void release()
    {
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
        if (m_db.isOpen()) {
            m_db.rollback();
            m_db.close();
        }
    }

private:
    HeldAs m_kind;
    Database m_db;
    std::promise<void> m_release;
    std::thread m_thread;
};

// Answers every box at once with its way out (OK, No or Cancel) and notes when the first one came after start().
class AnswerClock {
public:
    AnswerClock()
    {
        m_previous = Messages::setHandler([this](const Messages::Box &box) {
            if (m_ms < 0) {
                m_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
                m_text = box.text;
            }
            return Messages::wayOut(box.buttons);
        });
    }
    ~AnswerClock() { Messages::setHandler(m_previous); }
    void start()
    {
        m_ms = -1;
        m_text.clear();
        m_start = std::chrono::steady_clock::now();
    }
    // Milliseconds from start() to the first box; negative when none came.
    double ms() const { return m_ms; }
    QString text() const { return m_text; }

private:
    std::chrono::steady_clock::time_point m_start;
    double m_ms = -1;
    QString m_text;
    Messages::Handler m_previous;
};

// The times of one route under one lock, and what the last answer said.
struct RouteTimes {
    std::vector<double> ms;
    int unanswered = 0; // runs that gave no box where one was due
    QString said;
    bool allInUse = true; // every answer said "in use by another program" with the file's name
};

// Whether a route answers with a box, or may end quietly (a re-read that cannot read keeps what is shown).
enum class Answer { Box, MayBeQuiet };

// Runs `press` `runs` times, each after `ready` (the user's typing, or closing what the last run opened) with the
// lock taken just before the press and released after it. A run's time is that from the press to its first box, or,
// where none came and none was due, to the press's end.
inline RouteTimes timeRoute(AnswerClock &clock, HeldAs kind, const QString &path, int runs,
                            const std::function<void()> &ready, const std::function<void()> &press,
                            Answer answer = Answer::Box)
{
    RouteTimes t;
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i < runs; ++i) {
        ready();
        Holder holder(kind);
        if (!holder.take(path)) {
            t.said = QStringLiteral("(the lock could not be taken)");
            t.allInUse = false;
            break;
        }
        clock.start();
        const auto start = std::chrono::steady_clock::now();
        press();
        const double ended =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double ms = clock.ms();
        holder.release();
        byhand::settle();
        if (ms < 0) {
            if (answer == Answer::Box) {
                ++t.unanswered;
                t.allInUse = false;
            } else {
                t.ms.push_back(ended);
            }
            continue;
        }
        t.ms.push_back(ms);
        t.said = clock.text();
        t.allInUse =
            t.allInUse && t.said.contains(QStringLiteral("in use by another program")) && t.said.contains(name);
    }
    return t;
}

inline void report(const char *route, HeldAs kind, RouteTimes t)
{
    std::sort(t.ms.begin(), t.ms.end());
    const double median = t.ms.empty() ? 0 : t.ms[t.ms.size() / 2];
    const double worst = t.ms.empty() ? 0 : t.ms.back();
    const bool within = !t.ms.empty() && t.unanswered == 0 && worst <= 1000;
    std::printf("%-40s %-14s median %7.1f ms, worst %7.1f ms over %d runs: %s%s%s\n", route, heldName(kind), median,
                worst, int(t.ms.size()), within ? "within 1000 ms" : "NOT within 1000 ms",
                t.unanswered ? " (a press got no answer)" : "",
                t.said.isEmpty() || t.allInUse ? "" : " (not an \"in use\" answer)");
    std::printf("    said: %s\n", t.said.isEmpty() ? "(nothing)" : qPrintable(t.said));
}

// A water content project in the launcher's Sample folder, its header row written as a program leaves it.
inline bool makeLauncherProject(const QString &path)
{
    const TestEntry *test = testByKey(QStringLiteral("wt"));
    if (!test || !createProjectDatabase(path, test->layout).isEmpty())
        return false;
    ProjectHeaderRecord record = headerFromBoxes({});
    record.setValue("project_LabName", test->thaiName);
    record.setValue("project_date", "01/02/2026");
    record.setValue("project_name", QStringLiteral("Dam"));
    Database db;
    return db.open(path) && insertHeader(db, test->layout, record);
}

} // namespace gv
