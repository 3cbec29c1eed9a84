// Start-up benchmark reference: a bare Qt main window, shown maximised, until its first frame is painted.
#include "frame/form/firstpaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    gv::FirstPaintProbe probe;
    QApplication app(argc, argv);
    probe.mark("app");
    QMainWindow window;
    probe.mark("form");
    probe.watch(&window);
    window.showMaximized();
    probe.mark("show");
    return app.exec();
}
