// Runs the launcher's own creation of a Triaxial project, offscreen: the laboratory window of a program folder,
// the general-data boxes typed, "File" answered with the name and "Save" clicked.
//   gv_launcher_create PROGRAM_FOLDER NAME box=text...
// Prints "ready" once the window stands, waits for a line on standard input, creates and saves, then prints
// "done <microseconds>" (the time File and Save took). Exit 1 when the launcher showed a message.
// scripts/creation_kill_loop.sh kills it at random moments between "ready" and "done".
#include "frame/project/connections.h"
#include "launcher/inputbox.h"
#include "launcher/labwindow.h"
#include "platform/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: gv_launcher_create PROGRAM_FOLDER NAME box=text...\n");
        return 2;
    }
    gv::setProgramFolder(args[1]);
    gv::MessageCapture boxes;
    gv::LabListWindow window;
    if (!window.activate()) {
        std::fprintf(stderr, "the program folder is not a complete installation\n");
        return 1;
    }
    window.nodeClick(QStringLiteral("soil"));
    window.nodeClick(QStringLiteral("tx"));
    for (const QString &pair : args.mid(3)) {
        QLineEdit *box = window.box(pair.section(u'=', 0, 0));
        if (!box) {
            std::fprintf(stderr, "no box %s\n", qPrintable(pair.section(u'=', 0, 0)));
            return 2;
        }
        box->setText(pair.section(u'=', 1));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    QElapsedTimer clock;
    clock.start();
    gv::InputCapture input;
    input.queue(args[2]);
    window.createProject();
    window.saveHeader();
    std::printf("done %lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    for (const gv::Messages::Box &b : boxes.boxes())
        std::fprintf(stderr, "%s\n", qPrintable(b.text));
    return boxes.count() == 0 ? 0 : 1;
}
