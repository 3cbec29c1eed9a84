// The launcher Main: the splash, then the main window with the laboratory window.
#include "frame/project/connections.h"
#include "launcher/mainwindow.h"
#include "launcher/splash.h"
#include "frame/form/suiteapplication.h"

#include <QApplication>
#include <memory>

int main(int argc, char **argv)
{
    gv::SuiteApplication suite(argc, argv);
    QApplication &app = suite.app();
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    std::unique_ptr<gv::MainWindow> window;
    gv::SplashWindow splash;
    QObject::connect(&splash, &gv::SplashWindow::finished, &app, [&window, &suite] {
        suite.waitForThaiText(); // the laboratory tree is Thai
        window = std::make_unique<gv::MainWindow>();
        window->showMaximized();
    });
    splash.show();
    const int code = app.exec();
    window.reset();
    return code;
}
