// The program list for the start-up benchmark (scripts/startup_bench.sh), which starts each program itself:
//   program_fixture --list                               the programs, one executable name a line
//   program_fixture NAME FIXTURE_FOLDER PROGRAM_FOLDER   writes NAME's fixture project into FIXTURE_FOLDER (which
//                                                        exists) under the program's file name and names it in
//                                                        PROGRAM_FOLDER's FileRecent.txt
#include "frame/project/projectheader.h"
#include "programs/registry.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QStringLiteral("--list")) {
        for (const gv::ProgramEntry &e : gv::programEntries())
            std::printf("%s\n", qPrintable(e.name));
        return 0;
    }
    for (const gv::ProgramEntry &e : gv::programEntries())
        if (args.size() == 4 && e.name == args[1])
            return e.makeFixture(args[3], gv::projectDatabasePath(args[2], e.prefix, QStringLiteral("start"))) ? 0 : 1;
    std::fprintf(stderr, "usage: program_fixture --list | NAME FIXTURE_FOLDER PROGRAM_FOLDER\n");
    return 2;
}
