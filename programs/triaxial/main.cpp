// The triaxial compression test program.
#include "frame/connections.h"
#include "programs/triaxial/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    gv::TriaxialForm form;
    form.Form_Load();
    form.showMaximized();
    return app.exec();
}
