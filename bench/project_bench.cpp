// Times creating a project database with its header and eight program tables seeded by the shared table
// routines (each on its own, one commit for all), then reading every table back through them.
#include "bench/timing.h"
#include "frame/project/projectheader.h"
#include "frame/project/projecttables.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A keyed table of `cols` text(10) columns named <prefix>_c0.. and `rows` seeded rows.
gv::ProjectTable table(const QString &name, int cols, int rows, bool readings)
{
    gv::ProjectTable t{.name = name, .key = name.toLower() + QStringLiteral("_no"), .seededRows = rows};
    for (int c = 0; c < cols; ++c)
        t.columns << gv::TableColumn{QStringLiteral("%1_c%2").arg(name.toLower()).arg(c)};
    if (readings)
        t.endColumns = {t.columns[0].name};
    return t;
}

// Shapes of real programs: three specimens and three readings tables of 90 rows, a one-row sample record
// without key, two tables of five trials and one of ten heads.
QList<gv::ProjectTable> programTables()
{
    QList<gv::ProjectTable> tables{table(QStringLiteral("DATA"), 9, 3, false)};
    for (const char *readings : {"TEST1", "TEST2", "TEST3"})
        tables << table(QString::fromLatin1(readings), 13, 90, true);
    gv::ProjectTable sample = table(QStringLiteral("SPECIMEN"), 13, 1, false);
    sample.key.clear();
    tables << sample << table(QStringLiteral("LIQUID"), 7, 5, false) << table(QStringLiteral("PLASTIC"), 8, 5, false)
           << table(QStringLiteral("FALLINGH"), 8, 10, false);
    return tables;
}

// Creates the project at path with its header and seeded tables, then reads it back; returns the stored rows
// read (-1 when a step failed).
int createAndReadBack(const QString &path, const QList<gv::ProjectTable> &tables)
{
    if (!gv::createProjectDatabase(path, gv::HeadLayout::SoilHeadLayout).isEmpty())
        return -1;
    gv::Database db;
    gv::HeaderBoxes boxes{QStringLiteral("S1"),      QStringLiteral("B1"),         QStringLiteral("ทดสอบ"),
                          QStringLiteral("Project"), QStringLiteral("14/12/2026"), QStringLiteral("Clay"),
                          QStringLiteral("Site"),    QStringLiteral("A"),          QStringLiteral("B"),
                          QStringLiteral("1.0")};
    if (!db.open(path) || !gv::insertHeader(db, gv::HeadLayout::SoilHeadLayout, gv::headerFromBoxes(boxes)) ||
        !gv::ensureTables(db, tables))
        return -1;
    db.close();
    gv::Database reader;
    if (!reader.open(path) || !gv::readHeader(reader))
        return -1;
    int rows = 0;
    for (const gv::ProjectTable &t : tables) {
        const auto loaded = gv::loadTableRows(reader, t);
        if (!loaded)
            return -1;
        rows += loaded->rows();
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QList<gv::ProjectTable> tables = programTables();
    int seeded = 0;
    for (const gv::ProjectTable &t : tables)
        seeded += t.seededRows;
    const int runs = 50;
    int rowsRead = 0;
    const gv::RunTimes times = gv::timeRuns(runs, [&](int i) {
        if (rowsRead >= 0)
            rowsRead = createAndReadBack(dir.filePath(QStringLiteral("TRIAXIAL_B%1.mdb").arg(i)), tables);
    });
    if (rowsRead < 0)
        return 1;
    std::printf("project database: create + header + %lld tables of %d seeded rows + read back (%d rows loaded, "
                "blank readings end at once): mean %.2f ms, worst %.2f ms over %d runs (target < 20 ms)\n",
                static_cast<long long>(tables.size()), seeded, rowsRead, times.mean(), times.worst, runs);
    return 0;
}
