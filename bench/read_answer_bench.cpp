// The reads while another program holds the file under an exclusive lock (BEGIN EXCLUSIVE, as while it commits):
// the launcher's click on the project in the list, its quiet re-read on the return to it, "Next" and the brand list;
// a program's start on the project, its file panel's Open, its preview and the preview's brand list. Each is timed
// from the user's press (or the window's activation, or the program's start) to its answer. Prints the median and
// worst milliseconds of a few runs, whether the route came back within a second, and what it said.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/preview.h"
#include "frame/project/brands.h"
#include "frame/project/filepanel.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "launcher/brandeditor.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/folderlists.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "launcher/mainwindow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/triaxial/form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace gv {
namespace {

constexpr int kRuns = 3;

// Another program holding the file under an exclusive lock from its own thread until release().
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const QString &path)
    {
        std::promise<bool> taken;
        std::future<bool> isTaken = taken.get_future();
        std::future<void> released = m_release.get_future();
        m_thread = std::thread([path, taken = std::move(taken), released = std::move(released)]() mutable {
            Database db;
            const bool held = db.open(path) && db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            taken.set_value(held);
            if (held) {
                released.wait();
                db.exec(QStringLiteral("ROLLBACK"));
            }
        });
        m_held = isTaken.get();
    }
    ~ExclusiveHolder() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
    }

private:
    std::promise<void> m_release;
    std::thread m_thread;
    bool m_held = false;
};

// Answers every box at once with its way out, keeping the first one's text.
class FirstBox {
public:
    FirstBox()
    {
        m_previous = Messages::setHandler([this](const Messages::Box &box) {
            if (m_text.isEmpty())
                m_text = box.text;
            return Messages::wayOut(box.buttons);
        });
    }
    ~FirstBox() { Messages::setHandler(m_previous); }
    QString take() { return std::exchange(m_text, {}); }

private:
    QString m_text;
    Messages::Handler m_previous;
};

void report(const char *route, std::vector<double> ms, const QString &said)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    const double worst = ms.empty() ? 0 : ms.back();
    std::printf("%-48s median %7.1f ms, worst %7.1f ms over %d runs: %s\n", route, median, worst, int(ms.size()),
                !ms.empty() && worst <= 1000 ? "within 1000 ms" : "NOT within 1000 ms");
    std::printf("    said: %s\n", said.isEmpty() ? "(nothing)" : qPrintable(said));
}

// Times `route` kRuns times with the file held exclusively by another program, `ready` run before each hold.
void timeRoute(const char *name, const QString &file, FirstBox &boxes, const std::function<void()> &ready,
               const std::function<void()> &route)
{
    std::vector<double> ms;
    QString said;
    for (int i = 0; i < kRuns; ++i) {
        ready();
        ExclusiveHolder holder(file);
        if (!holder.held()) {
            std::printf("%s: the lock could not be taken\n", name);
            return;
        }
        boxes.take();
        ms.push_back(elapsedMs(route));
        said = boxes.take();
        holder.release();
        byhand::settle();
    }
    report(name, ms, said);
}

bool makeProject(const QString &path)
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

bool launcherReads(const QString &folder)
{
    const QString path = folder + QStringLiteral("Sample/WATER_dam.mdb");
    const TestEntry *water = testByKey(QStringLiteral("wt"));
    const QString program = folder + programFileName(water->program);
    QFile script(program);
    if (!makeProject(path) || !script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FirstBox boxes;
    MainWindow window;
    window.resize(1280, 960);
    window.show();
    window.showLabWindow();
    QApplication::setActiveWindow(&window);
    LabListWindow *lab = window.labWindow();
    if (!QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000))
        return false;
    byhand::settle();
    byhand::clickNode(lab->tree(), lab->node(QStringLiteral("wt")));
    if (!byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb")))
        return false;

    // The click: another entry is picked first, so each click reads the project afresh.
    timeRoute(
        "Launcher: click on the project in the list", path, boxes,
        [&] { byhand::clickNode(lab->tree(), lab->node(QStringLiteral("wt"))); },
        [&] { byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb")); });
    byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb"));
    QWidget elsewhere;
    elsewhere.show();
    timeRoute(
        "Launcher: return from another window", path, boxes,
        [&] {
            QApplication::setActiveWindow(&elsewhere);
            byhand::settle();
        },
        [&] {
            QApplication::setActiveWindow(&window);
            byhand::settle();
        });
    timeRoute(
        "Launcher: Next", path, boxes, [] {}, [&] { byhand::press(lab->button(QStringLiteral("cmdNext"))); });
    timeRoute(
        "Launcher: Brand List", brandDatabasePath(folder), boxes,
        [&] {
            // Closed before each run (its window goes once the events are handled), so each opens it afresh.
            if (BrandListWindow *brands = window.brandWindow()) {
                byhand::press(brands->button(QStringLiteral("cmdClose")));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                byhand::settle();
            }
        },
        [&] { byhand::chooseMenu(window.menuBar(), window.fileMenu(), "mnBrand"); });
    return true;
}

// Closes the preview windows standing, so that the next press opens one afresh.
void closePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<PreviewWindow *>(w) && w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    byhand::settle();
}

// The triaxial program's reads: its start on the project, the file panel's Open, "Print Preview" (the header and the
// brand) and the preview's brand list.
bool programReads(const QString &folder)
{
    const QString path = folder + QStringLiteral("Sample/TRIAXIAL_bench.mdb");
    const QString start = folder + QStringLiteral("Sample/TRIAXIAL_start.mdb");
    if (!makeTriaxialFixture(folder, path) || !makeTriaxialFixture(folder, start))
        return false;
    FirstBox boxes;
    std::unique_ptr<TriaxialForm> form;
    timeRoute(
        "Triaxial: started on the project", path, boxes,
        [&] {
            form.reset();
            writeRecentProject(folder, path);
            form = std::make_unique<TriaxialForm>();
        },
        [&] { form->Form_Load(); });

    form = std::make_unique<TriaxialForm>();
    writeRecentProject(folder, start);
    form->Form_Load();
    form->show();
    // The file panel is built when its page is first shown.
    if (auto *tabs = form->findChild<QTabWidget *>())
        tabs->setCurrentIndex(tabs->count() - 1);
    auto *panel = form->findChild<ProjectFilePanel *>();
    if (!panel)
        return false;
    panel->setFolder(folder + QStringLiteral("Sample"));
    const QList<QTreeWidgetItem *> items = panel->list()->findItems(path, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    timeRoute(
        "Triaxial: the file panel's Open", path, boxes, [&] { panel->list()->setCurrentItem(items.front()); },
        [&] { byhand::press(panel->findChild<QPushButton *>(QStringLiteral("cmdOpen"))); });

    form.reset();
    writeRecentProject(folder, path);
    form = std::make_unique<TriaxialForm>();
    form->Form_Load();
    form->show();
    QPushButton *preview = nullptr;
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Print Preview"))
            preview = b;
    if (!preview)
        return false;
    timeRoute("Triaxial: Print Preview", path, boxes, closePreviews, [&] { byhand::press(preview); });
    timeRoute("Triaxial: the preview's brand list", brandDatabasePath(folder), boxes, closePreviews,
              [&] { byhand::press(preview); });
    closePreviews();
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
    if (!gv::ensureBrandDatabase(programFolder).isEmpty())
        return 0;
    std::printf("the launcher's reads under another program's exclusive lock, from the press to the answer "
                "(%d runs each):\n",
                gv::kRuns);
    if (!gv::launcherReads(programFolder))
        std::printf("read_answer_bench: the launcher's reads could not be worked\n");
    if (!gv::programReads(programFolder))
        std::printf("read_answer_bench: the program's reads could not be worked\n");
    return 0;
}
