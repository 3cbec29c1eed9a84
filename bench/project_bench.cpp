// Times creating a project database with its header and one program's seeded tables, then reading it back.
#include "bench/timing.h"
#include "frame/projectheader.h"

#include <QCoreApplication>
#include <QTemporaryDir>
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

// Creates the project at path with its header and seeded tables, then reads it back; returns the table rows read
// (-1 when a step failed).
int createAndReadBack(const QString &path)
{
    if (!gv::createProjectDatabase(path, gv::HeadLayout::SoilHeadLayout).isEmpty())
        return -1;
    gv::Database db;
    gv::HeaderBoxes boxes{QStringLiteral("S1"), QStringLiteral("B1"), QStringLiteral("ทดสอบ"),
                          QStringLiteral("Project"), QStringLiteral("14/12/2026"), QStringLiteral("Clay"),
                          QStringLiteral("Site"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1.0")};
    if (!db.open(path) || !gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)) ||
        !seedTables(db))
        return -1;
    db.close();
    gv::Database reader;
    if (!reader.open(path) || !gv::readHeader(reader))
        return -1;
    int rows = 0;
    for (const char *table : {"DATA", "TEST1", "TEST2", "TEST3"})
        rows += reader.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table)))->size();
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int runs = 50;
    int rowsRead = 0;
    const gv::RunTimes times = gv::timeRuns(runs, [&](int i) {
        if (rowsRead >= 0)
            rowsRead = createAndReadBack(dir.filePath(QStringLiteral("TRIAXIAL_B%1.mdb").arg(i)));
    });
    if (rowsRead < 0)
        return 1;
    std::printf("project database: create + header + %d seeded rows + read back: mean %.2f ms, worst %.2f ms "
                "over %d runs (target < 20 ms)\n",
                rowsRead, times.mean(), times.worst, runs);
    return 0;
}
