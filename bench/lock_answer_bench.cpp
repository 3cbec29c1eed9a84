// The "in use" answer while another program holds the project file: from the user's press to the answer box, on the
// triaxial program's toolbar Save and its preview's brand choice, and on the launcher's Edit, each under a reader's
// lock (a transaction that has read the header) and a writer's (one that has written it, not yet committed).
// Prints the median and worst milliseconds of a few runs and whether the answer came within a second.
#include "bench/timing.h"
#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/folderlists.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "launcher/mainwindow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace gv {
namespace {

constexpr int kRuns = 5;

// Another program on the file: a reader's or a writer's lock, held until release().
struct Holder {
    bool writer = false;
    Database db;

    bool take(const QString &path)
    {
        if (!db.open(path) || !db.transaction())
            return false;
        return writer ? db.exec(QStringLiteral("UPDATE HEAD SET project_name = project_name"))
                      : db.query(QStringLiteral("SELECT count(*) FROM HEAD")).has_value();
    }
    void release()
    {
        if (db.isOpen()) {
            db.rollback();
            db.close();
        }
    }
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

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A hand's press and release, the press handled before the release comes.
void handClick(QWidget *widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    settle();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    settle();
}

void showWindow(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowExposed(window);
}

// The times of one route under one lock, and what the last answer said.
struct RouteTimes {
    std::vector<double> ms; // a run without any box counts as not answered
    int unanswered = 0;
    QString said;
    bool allInUse = true; // every answer said "in use by another program" with the file's name
};

// Runs `press` kRuns times, each after `ready` (the user's typing before the press) with the lock taken just before
// the press and released after it; the answer clock runs from the press.
RouteTimes timeRoute(AnswerClock &clock, Holder &holder, const QString &path, const std::function<void()> &ready,
                     const std::function<void()> &press)
{
    RouteTimes t;
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i < kRuns; ++i) {
        ready();
        if (!holder.take(path)) {
            holder.release();
            t.said = QStringLiteral("(the lock could not be taken)");
            t.allInUse = false;
            break;
        }
        clock.start();
        press();
        const double ms = clock.ms();
        holder.release();
        settle();
        if (ms < 0) {
            ++t.unanswered;
            t.allInUse = false;
            continue;
        }
        t.ms.push_back(ms);
        t.said = clock.text();
        t.allInUse =
            t.allInUse && t.said.contains(QStringLiteral("in use by another program")) && t.said.contains(name);
    }
    return t;
}

void report(const char *route, const char *lock, RouteTimes t)
{
    std::sort(t.ms.begin(), t.ms.end());
    const double median = t.ms.empty() ? 0 : t.ms[t.ms.size() / 2];
    const double worst = t.ms.empty() ? 0 : t.ms.back();
    const bool within = !t.ms.empty() && t.unanswered == 0 && worst <= 1000;
    std::printf("%-32s %-14s median %7.1f ms, worst %7.1f ms over %d runs: %s%s%s\n", route, lock, median, worst,
                int(t.ms.size()), within ? "within 1000 ms" : "NOT within 1000 ms",
                t.unanswered ? " (a press got no answer)" : "", t.allInUse ? "" : " (not an \"in use\" answer)");
    std::printf("    said: %s\n", qPrintable(t.said));
}

// The triaxial program on its fixture project: the toolbar's Save, then the preview's brand choice.
bool programRoutes(const QString &folder, AnswerClock &clock)
{
    const auto &entries = programEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const ProgramEntry &e) { return e.name == QStringLiteral("Triaxial"); });
    if (entry == entries.end())
        return false;
    const QString path = QDir(folder).filePath(entry->prefix + QStringLiteral("Locked.mdb"));
    if (!entry->makeFixture(folder, path))
        return false;
    std::unique_ptr<TestForm> form = entry->makeForm();
    form->Form_Load();
    if (form->projectPath() != path)
        return false;
    showWindow(form.get());

    auto *save = form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2"));
    if (!save)
        return false;
    for (const bool writer : {false, true}) {
        Holder holder{writer, {}};
        const RouteTimes t = timeRoute(
            clock, holder, path, [] {}, [&] { handClick(save); });
        report("Triaxial: toolbar Save", writer ? "writer's lock" : "reader's lock", t);
    }

    QPushButton *previewButton = nullptr;
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == QLatin1String("Print Preview"))
            previewButton = b;
    if (!previewButton)
        return false;
    previewButton->click(); // the preview opens as from its button; only the brand choice is timed
    settle();
    PreviewWindow *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(w); p && p->isVisible())
            preview = p;
    auto *brands = preview ? preview->findChild<QComboBox *>(QStringLiteral("imgcbList")) : nullptr;
    if (!brands || brands->count() < 2)
        return false;
    showWindow(preview);
    for (const bool writer : {false, true}) {
        Holder holder{writer, {}};
        const RouteTimes t = timeRoute(
            clock, holder, path, [] {},
            [&] {
                brands->setFocus();
                // Another brand than the one shown, whether or not a refused choice goes back to the one before.
                QTest::keyClick(brands, brands->currentIndex() + 1 < brands->count() ? Qt::Key_Down : Qt::Key_Up);
                settle();
            });
        report("Triaxial: preview brand choice", writer ? "writer's lock" : "reader's lock", t);
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form.get() && w->isVisible())
            w->close();
    form.reset();
    return true;
}

// A water content project in the launcher's Sample folder, its header row written as a program leaves it.
bool makeLauncherProject(const QString &path)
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

// The launcher's laboratory window on the project: its entry chosen, a place typed, then "Edit".
bool launcherEdit(const QString &folder, AnswerClock &clock)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Sample/WATER_dam.mdb"));
    if (!makeLauncherProject(path))
        return false;
    MainWindow window;
    window.resize(1280, 960);
    window.show();
    window.showLabWindow();
    LabListWindow *lab = window.labWindow();
    if (!QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000))
        return false;
    byhand::settle();
    byhand::clickNode(lab->tree(), lab->node(QStringLiteral("wt")));
    if (!byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb")))
        return false;
    QPushButton *edit = lab->button(QStringLiteral("cmdEdit"));
    QLineEdit *location = lab->box(QStringLiteral("txtLocation"));
    if (!edit || !location)
        return false;
    int typed = 0;
    for (const bool writer : {false, true}) {
        Holder holder{writer, {}};
        // A place typed afresh before each run, so every press has a change to write.
        const RouteTimes t = timeRoute(
            clock, holder, path, [&] { byhand::type(location, QStringLiteral("Khon Kaen %1").arg(++typed)); },
            [&] { byhand::press(edit); });
        report("Launcher: Edit", writer ? "writer's lock" : "reader's lock", t);
    }
    return true;
}

} // namespace
} // namespace gv

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gv::TestProgramFolder folder;
    const QString programFolder = folder.path();
    // Two brands, so the preview has another one to choose.
    if (!gv::ensureBrandDatabase(programFolder).isEmpty())
        return 0;
    {
        gv::Database brands;
        brands.open(gv::brandDatabasePath(programFolder));
        for (const QStringList &b : {QStringList{"G1", "Geo Lab", "geo.png"}, QStringList{"B2", "Beta", "beta.png"}}) {
            QImage logo(8, 8, QImage::Format_RGB32);
            logo.fill(Qt::green);
            logo.save(programFolder + QStringLiteral("BrandList/") + b[2]);
            brands.exec(QStringLiteral("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)"), b);
        }
    }
    gv::AnswerClock clock;
    std::printf("the \"in use\" answer, from the press to the box (%d runs each):\n", gv::kRuns);
    if (!gv::programRoutes(programFolder, clock))
        std::printf("lock_answer_bench: the triaxial program's routes could not be worked\n");
    if (!gv::launcherEdit(programFolder, clock))
        std::printf("lock_answer_bench: the launcher's Edit could not be worked\n");
    return 0;
}
