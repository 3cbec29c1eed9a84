// The direct shear test program.
#include "frame/connections.h"
#include "programs/vornash/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    gv::VornashForm form;
    form.Form_Load();
    form.showMaximized();
    return app.exec();
}
