// The launcher: opens the main window of the suite in the program folder.
#include "frame/connections.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Graventa V 1.0.0"));
    window.setCentralWidget(new QLabel(QStringLiteral("Program folder: %1").arg(gv::ProgramFolder())));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
