// Start-up benchmark: the direct shear main form with its project loaded, shown once, then the process ends.
// With "--make-fixture PATH" it first writes a project with 100 readings and names it in FileRecent.txt.
#include "bench/fixtures.h"
#include "programs/vornash/form.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--make-fixture"))
        return gv::makeShearFixture(gv::ProgramFolder(), args[2]) ? 0 : 1;
    gv::VornashForm form;
    form.Form_Load();
    form.showMaximized();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
