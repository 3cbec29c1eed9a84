// Creates one project file as the launcher's "File" does, or checks that a file is a complete project.
//   gv_create_project create PATH   exit 0 when created
//   gv_create_project check PATH    exit 0 when PATH opens as a database with its table HEAD
// scripts/creation_kill_loop.sh kills "create" at random moments and then runs "check".
#include "frame/projectheader.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != QStringLiteral("create") && args[1] != QStringLiteral("check"))) {
        std::fprintf(stderr, "usage: gv_create_project create|check PATH\n");
        return 2;
    }
    if (args[1] == QStringLiteral("create")) {
        const QString error = gv::createProjectDatabase(args[2], gv::HeadLayout::SoilHeadLayout);
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 1;
    }
    gv::Database db;
    return db.open(args[2]) && gv::hasHeaderTable(db) ? 0 : 1;
}
