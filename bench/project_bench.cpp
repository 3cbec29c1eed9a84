// Times creating a project database with its header and one program's seeded tables, then reading it back.
#include "frame/projectheader.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

// One program's tables: a general-data table of 3 rows and three readings tables of 90 rows, 13 columns each.
bool seedTables(gv::Database &db)
{
    QStringList columns;
    for (int c = 0; c < 13; ++c)
        columns << QStringLiteral("C%1 text(20)").arg(c);
    QStringList marks(13, QStringLiteral("?"));
    return db.inTransaction([&] {
        for (const char *table : {"DATA", "TEST1", "TEST2", "TEST3"}) {
            const QString name = QString::fromLatin1(table);
            if (!db.exec(QStringLiteral("CREATE TABLE %1(%2)").arg(name, columns.join(u','))))
                return false;
            const int rows = name == QStringLiteral("DATA") ? 3 : 90;
            QList<QStringList> values;
            for (int r = 0; r < rows; ++r) {
                QStringList row;
                for (int c = 0; c < 13; ++c)
                    row << QStringLiteral("%1.%2").arg(r).arg(c);
                values << row;
            }
            if (!db.execBatch(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(name, marks.join(u',')), values))
                return false;
        }
        return true;
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int runs = 50;
    double total = 0, worst = 0;
    int rowsRead = 0;
    for (int i = 0; i < runs; ++i) {
        const QString path = dir.filePath(QStringLiteral("TRIAXIAL_B%1.mdb").arg(i));
        const auto start = std::chrono::steady_clock::now();
        if (!gv::createProjectDatabase(path, gv::HeadLayout::SoilHeadLayout).isEmpty())
            return 1;
        gv::Database db;
        gv::HeaderBoxes boxes{QStringLiteral("S1"), QStringLiteral("B1"), QStringLiteral("ทดสอบ"),
                              QStringLiteral("Project"), QStringLiteral("14/12/2026"), QStringLiteral("Clay"),
                              QStringLiteral("Site"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1.0")};
        if (!db.open(path) || !gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)) ||
            !seedTables(db))
            return 1;
        db.close();
        gv::Database reader;
        if (!reader.open(path) || !gv::readHeader(reader))
            return 1;
        rowsRead = 1;
        for (const char *table : {"DATA", "TEST1", "TEST2", "TEST3"})
            rowsRead += reader.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table)))->size();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("project database: create + header + %d seeded rows + read back: mean %.2f ms, worst %.2f ms "
                "over %d runs (target < 20 ms)\n",
                rowsRead - 1, total / runs, worst, runs);
    return 0;
}
