// The launcher Main: the splash, then the main window with the laboratory window.
#include "frame/connections.h"
#include "launcher/mainwindow.h"
#include "launcher/splash.h"
#include "platform/startup.h"

#include <QApplication>
#include <memory>

int main(int argc, char **argv)
{
    gv::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    gv::DatabaseDriverWarmUp driver;
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    std::unique_ptr<gv::MainWindow> window;
    gv::SplashWindow splash;
    QObject::connect(&splash, &gv::SplashWindow::finished, &app, [&window] {
        window = std::make_unique<gv::MainWindow>();
        window->showMaximized();
    });
    splash.show();
    const int code = app.exec();
    window.reset();
    return code;
}
