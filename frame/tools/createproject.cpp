// Creates one project file as the launcher's "File" does, or checks that a file is a sound project.
//   gv_create_project create PATH                  exit 0 when created
//   gv_create_project check PATH [column=value...] exit 0 when PATH passes SQLite's integrity check, its table HEAD
//                                                  has every column of the soil layout, it holds at most one row,
//                                                  and a row present holds each given value; prints
//                                                  "header row" or "no header row", or names the fault
// scripts/creation_kill_loop.sh kills creations at random moments and then runs "check".
#include "frame/project/projectheader.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Empty when the file is a sound project, else what is wrong with it.
QString projectFault(const QString &path, const QStringList &expected)
{
    gv::Database db;
    // Opened as a program opens it: a save killed mid-way leaves a journal that this opening rolls back.
    if (!db.open(path))
        return db.lastError();
    const auto integrity = db.query(QStringLiteral("PRAGMA integrity_check"));
    if (!integrity)
        return db.lastError();
    if (integrity->size() != 1 || integrity->values.value(0).value(0) != u"ok")
        return QStringLiteral("integrity check: ") + integrity->values.value(0).value(0);
    if (!gv::hasHeaderTable(db))
        return QStringLiteral("no table HEAD");
    const QStringList columns = db.tableColumns(QStringLiteral("HEAD"));
    for (const gv::HeadColumn &c : gv::headColumns(gv::HeadLayout::SoilHeadLayout))
        if (!columns.contains(c.name, Qt::CaseInsensitive))
            return QStringLiteral("HEAD has no column ") + c.name;
    const auto rows = db.query(QStringLiteral("SELECT * FROM HEAD"));
    if (!rows)
        return db.lastError();
    if (rows->size() > 1)
        return QStringLiteral("HEAD holds %1 rows").arg(rows->size());
    if (rows->isEmpty()) {
        std::printf("no header row\n");
        return QString();
    }
    for (const QString &pair : expected) {
        const QString column = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (rows->column(column) < 0)
            return QStringLiteral("HEAD has no column ") + column;
        if (rows->value(0, column) != value)
            return QStringLiteral("the header row holds \"%1\" for %2, not \"%3\"")
                .arg(rows->value(0, column), column, value);
    }
    std::printf("header row\n");
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool create = args.size() == 3 && args.value(1) == QStringLiteral("create");
    const bool check = args.size() >= 3 && args.value(1) == QStringLiteral("check");
    if (!create && !check) {
        std::fprintf(stderr, "usage: gv_create_project create PATH | check PATH [column=value...]\n");
        return 2;
    }
    const QString error = create ? gv::createProjectDatabase(args[2], gv::HeadLayout::SoilHeadLayout)
                                 : projectFault(args[2], args.mid(3));
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
