// Start-up benchmark: the triaxial main form with its project loaded, shown once, then the process ends.
// With "--make-fixture PATH" it first writes a 3 x 90 readings project and names it in FileRecent.txt.
#include "bench/fixtures.h"
#include "programs/triaxial/form.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--make-fixture"))
        return gv::makeTriaxialFixture(gv::ProgramFolder(), args[2]) ? 0 : 1;
    gv::TriaxialForm form;
    form.Form_Load();
    form.showMaximized();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
