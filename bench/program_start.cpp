// Start-up benchmark of a test program of the program list: its main form with the program's fixture project
// loaded, shown maximised, until its first frame is painted.
//   program_start --list                     the programs, one name a line
//   program_start NAME --make-fixture FOLDER writes NAME's fixture project into FOLDER (which exists) under the
//                                            program's file name and names it in FileRecent.txt
//   program_start NAME                       one start-up, printed as bench/firstpaint.h says
//   program_start NAME --grab FILE           the same, and the window as first shown saved into FILE (PNG)
#include "bench/firstpaint.h"
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "frame/suiteapplication.h"
#include "programs/registry.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    gv::FirstPaintProbe probe;
    // As runTestProgram starts a program.
    gv::SuiteApplication suite(argc, argv);
    QApplication &app = suite.app();
    probe.mark("app");
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QStringLiteral("--list")) {
        for (const gv::ProgramEntry &e : gv::programEntries())
            std::printf("%s\n", qPrintable(e.name));
        return 0;
    }
    const gv::ProgramEntry *entry = nullptr;
    for (const gv::ProgramEntry &e : gv::programEntries())
        if (args.size() >= 2 && e.name == args[1])
            entry = &e;
    if (!entry) {
        std::fprintf(stderr, "usage: program_start --list | NAME [--make-fixture PATH]\n");
        return 2;
    }
    if (args.size() == 4 && args[2] == QStringLiteral("--make-fixture"))
        return entry->makeFixture(gv::ProgramFolder(),
                                  gv::projectDatabasePath(args[3], entry->prefix, QStringLiteral("start")))
                   ? 0
                   : 1;
    std::unique_ptr<gv::TestForm> form = entry->makeForm();
    probe.mark("form");
    form->Form_Load();
    probe.mark("load");
    probe.watch(form.get());
    form->showMaximized();
    probe.mark("show");
    if (args.size() == 4 && args[2] == QStringLiteral("--grab"))
        form->grab().save(args[3]);
    return app.exec();
}
