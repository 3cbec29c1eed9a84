// Start-up benchmark of the launcher, to its first painted frame: the splash, as the launcher shows it first.
// With "--lab" the splash is skipped by a key and the run goes on to the first frame painted with the laboratory
// window ready.
#include "frame/form/firstpaint.h"
#include "frame/project/connections.h"
#include "launcher/mainwindow.h"
#include "launcher/splash.h"
#include "frame/form/suiteapplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

int main(int argc, char **argv)
{
    gv::FirstPaintProbe probe;
    // As the launcher's main starts.
    gv::SuiteApplication suite(argc, argv);
    QApplication &app = suite.app();
    probe.mark("app");
    // The bench runs from build/bench; the program folder is build/bin.
    gv::setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QStringList args = app.arguments();
    const bool toLab = args.size() >= 2 && args[1] == QStringLiteral("--lab");
    std::unique_ptr<gv::MainWindow> window;
    gv::SplashWindow splash;
    if (!toLab) {
        probe.watch(&splash);
        splash.show();
        probe.mark("show");
        return app.exec();
    }
    QObject::connect(&splash, &gv::SplashWindow::finished, &app, [&] {
        probe.mark("splash");
        suite.waitForThaiText(); // the laboratory tree is Thai
        window = std::make_unique<gv::MainWindow>();
        probe.mark("form");
        QObject::connect(window.get(), &gv::MainWindow::labReady, &app, [&] {
            probe.mark("show");
            // The frame that counts is the first one painted with the laboratory window ready.
            probe.watch(window.get());
            window->update();
        });
        window->showMaximized();
    });
    splash.show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&splash, &key);
    const int code = app.exec();
    window.reset();
    return code;
}
