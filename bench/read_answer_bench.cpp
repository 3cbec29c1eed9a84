// The reads while another program holds the file under an exclusive lock (BEGIN EXCLUSIVE, as while it commits):
// the launcher's click on the project in the list, its quiet re-read on the return to it, "Next" and the brand list;
// a program's start on the project, its file panel's Open, its preview and the preview's brand list. Each is timed
// from the user's press (or the window's activation, or the program's start) to its answer. Prints the median and
// worst milliseconds of a few runs, whether the route came back within a second, and what it said.
#include "bench/fixtures.h"
#include "bench/lockedroutes.h"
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

// A read timed under another program's exclusive lock; a quiet re-read answers with no box.
void timeRead(AnswerClock &clock, const char *name, const QString &file, const std::function<void()> &ready,
              const std::function<void()> &route)
{
    report(name, HeldAs::Exclusive, timeRoute(clock, HeldAs::Exclusive, file, kRuns, ready, route, Answer::MayBeQuiet));
}

bool launcherReads(const QString &folder)
{
    const QString path = folder + QStringLiteral("Sample/WATER_dam.mdb");
    const TestEntry *water = testByKey(QStringLiteral("wt"));
    const QString program = folder + programFileName(water->program);
    QFile script(program);
    if (!makeLauncherProject(path) || !script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AnswerClock clock;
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
    timeRead(
        clock, "Launcher: click on the project in the list", path,
        [&] { byhand::clickNode(lab->tree(), lab->node(QStringLiteral("wt"))); },
        [&] { byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb")); });
    byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb"));
    QWidget elsewhere;
    elsewhere.show();
    timeRead(
        clock, "Launcher: return from another window", path,
        [&] {
            QApplication::setActiveWindow(&elsewhere);
            byhand::settle();
        },
        [&] {
            QApplication::setActiveWindow(&window);
            byhand::settle();
        });
    timeRead(
        clock, "Launcher: Next", path, [] {}, [&] { byhand::press(lab->button(QStringLiteral("cmdNext"))); });
    timeRead(
        clock, "Launcher: Brand List", brandDatabasePath(folder),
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
    AnswerClock clock;
    std::unique_ptr<TriaxialForm> form;
    timeRead(
        clock, "Triaxial: started on the project", path,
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
    if (panel->list()->findItems(path, Qt::MatchExactly).size() != 1)
        return false;
    // The project's entry found afresh before each run: the panel may have listed its folder again since.
    timeRead(
        clock, "Triaxial: the file panel's Open", path,
        [&] { panel->list()->setCurrentItem(panel->list()->findItems(path, Qt::MatchExactly).value(0)); },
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
    timeRead(clock, "Triaxial: Print Preview", path, closePreviews, [&] { byhand::press(preview); });
    timeRead(clock, "Triaxial: the preview's brand list", brandDatabasePath(folder), closePreviews,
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
