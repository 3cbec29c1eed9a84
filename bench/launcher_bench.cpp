// Creating a project in the launcher's laboratory window: "File" with a name, then "Save" of the header row,
// through the real widgets, timed per project.
#include "bench/timing.h"
#include "frame/project/connections.h"
#include "launcher/folderlists.h"
#include "launcher/inputbox.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

// Creates 50 projects one after another in a single window, so later runs work with a list that
// already holds the earlier ones. Each project's creation and header save are timed together. The
// 50 ms target is only printed; a slow run still exits with 0.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::TestProgramFolder folder;
    gv::MessageCapture boxes;
    gv::LabListWindow window;
    if (!window.activate())
        return 1;
    window.nodeClick(QStringLiteral("soil"));
    window.nodeClick(QStringLiteral("wt"));
    const int runs = 50;
    gv::RunTimes times;
    for (int i = 0; i < runs; ++i) {
        gv::InputCapture input;
        // The name is queued before createProject runs, and the counter keeps names distinct, B0
        // to B49.
        input.queue(QStringLiteral("B%1").arg(i));
        window.box(QStringLiteral("txtProject"))->setText(QStringLiteral("Project %1").arg(i));
        times.add(gv::elapsedMs([&] {
            window.createProject();
            window.saveHeader();
        }));
    }
    // Checked before any figure is printed: a message box, or a list not holding exactly 50
    // entries, ends the run with 1.
    if (boxes.count() != 0 || window.fileList()->count() != runs) {
        std::printf("launcher_bench: a project was not created (%s)\n", qPrintable(boxes.last().text));
        return 1;
    }
    std::printf(
        "creating a project in the launcher (File + Save): mean %.2f ms, worst %.2f ms over %d (target < 50 ms)\n",
        times.mean(), times.worst, runs);
    return 0;
}
