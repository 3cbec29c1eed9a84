// Start-up benchmark: the launcher from its splash (skipped by a key) to the laboratory window ready, then the
// process ends. With "--grab FILE" the main window is saved as a picture before it ends.
#include "frame/connections.h"
#include "launcher/mainwindow.h"
#include "launcher/splash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The bench runs from build/bench; the program folder is build/bin.
    gv::setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QStringList args = app.arguments();
    const QString grab = args.size() == 3 && args[1] == QStringLiteral("--grab") ? args[2] : QString();
    std::unique_ptr<gv::MainWindow> window;
    gv::SplashWindow splash;
    QObject::connect(&splash, &gv::SplashWindow::finished, &app, [&] {
        window = std::make_unique<gv::MainWindow>();
        QObject::connect(window.get(), &gv::MainWindow::labReady, &app, [&] {
            if (!grab.isEmpty())
                window->grab().save(grab);
            QTimer::singleShot(0, &app, &QApplication::quit);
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
