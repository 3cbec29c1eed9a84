#include "programs/triaxial/tables.h"

#include "platform/textnum.h"

#include <QSet>

namespace gv {

namespace {

const QStringList kDataColumns{QStringLiteral("data_type"),   QStringLiteral("data_strain"),
                               QStringLiteral("data_ring"),   QStringLiteral("data_inwc"),
                               QStringLiteral("data_fiwc"),   QStringLiteral("data_cell"),
                               QStringLiteral("data_samdia"), QStringLiteral("data_samhei"),
                               QStringLiteral("data_invol")};

const QStringList kReadingColumns{QStringLiteral("data_deform"),  QStringLiteral("data_strain"),
                                  QStringLiteral("data_carea"),   QStringLiteral("data_reading"),
                                  QStringLiteral("data_load"),    QStringLiteral("data_dstress"),
                                  QStringLiteral("data_hpress"),  QStringLiteral("data_vpress"),
                                  QStringLiteral("data_pstress"), QStringLiteral("data_p"),
                                  QStringLiteral("data_q"),       QStringLiteral("data_vchange"),
                                  QStringLiteral("data_porepress")};

QString columnsWithWidths(const QStringList &columns)
{
    QStringList parts{QStringLiteral("data_no text(3)")};
    for (const QString &c : columns)
        parts << c + QStringLiteral(" text(10)");
    return parts.join(u',');
}

QString placeholders(int n) { return QStringList(n, QStringLiteral("?")).join(u','); }

// Creates one table and seeds rows " 1" .. " n" with three blanks, as one transaction.
bool createSeeded(Database &db, const QString &table, const QStringList &columns, int rows)
{
    if (db.hasTable(table))
        return true;
    return db.inTransaction([&] {
        QString create = QStringLiteral("CREATE TABLE %1(%2)").arg(table, columnsWithWidths(columns));
        // data_type is the one narrow column of DATA.
        create.replace(QStringLiteral("data_type text(10)"), QStringLiteral("data_type text(3)"));
        if (!db.exec(create))
            return false;
        QList<QStringList> values;
        for (int i = 1; i <= rows; ++i) {
            QStringList row{Str(i)};
            for (int c = 0; c < columns.size(); ++c)
                row << kTriaxialSeed;
            values << row;
        }
        return db.execBatch(QStringLiteral("INSERT INTO %1 (data_no,%2) VALUES (%3)")
                                .arg(table, columns.join(u','), placeholders(int(columns.size()) + 1)),
                            values);
    });
}

QString parameterValue(const TriaxialSpecimenParameters &p, int column)
{
    const QString *values[] = {&p.type, &p.strain, &p.ring, &p.inwc, &p.fiwc, &p.cell, &p.samdia, &p.samhei, &p.invol};
    return *values[column];
}

void setParameterValue(TriaxialSpecimenParameters &p, int column, const QString &text)
{
    QString *values[] = {&p.type, &p.strain, &p.ring, &p.inwc, &p.fiwc, &p.cell, &p.samdia, &p.samhei, &p.invol};
    *values[column] = text;
}

} // namespace

QString triaxialReadingsTable(int specimen) { return QStringLiteral("TEST%1").arg(specimen); }

bool EnsureTriaxialTables(Database &db)
{
    bool ok = createSeeded(db, QStringLiteral("DATA"), kDataColumns, kTriaxialSpecimens);
    QString error = ok ? QString() : db.lastError();
    for (int j = 1; j <= kTriaxialSpecimens; ++j)
        if (!createSeeded(db, triaxialReadingsTable(j), kReadingColumns, kTriaxialSeededReadings)) {
            if (ok)
                error = db.lastError();
            ok = false;
        }
    if (!ok)
        db.setError(error);
    return ok;
}

int triaxialReadingCount(const TextTable &readings)
{
    int n = 0;
    while (n < readings.rows() && !readings.cell(n, kColDeform).trimmed().isEmpty())
        ++n;
    return n;
}

bool LoadTestData(Database &db, TriaxialTestData &data)
{
    for (auto &grid : data.readings) {
        grid = TextTable(1, kTriaxialColumns);
        for (int c = 0; c < kTriaxialColumns; ++c)
            grid.setCell(0, c, kTriaxialSeed);
    }
    const auto specimens = db.query(QStringLiteral("SELECT * FROM DATA ORDER BY rowid"));
    if (!specimens)
        return false;
    for (int j = 0; j < kTriaxialSpecimens && j < specimens->size(); ++j)
        for (int c = 0; c < kDataColumns.size(); ++c)
            setParameterValue(data.parameters[j], c, specimens->value(j, kDataColumns[c]));

    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        const auto rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(triaxialReadingsTable(j + 1)));
        if (!rows)
            return false;
        TextTable &grid = data.readings[j];
        for (int i = 0; i < rows->size(); ++i) {
            if (rows->value(i, u"data_deform").trimmed().isEmpty())
                break;
            grid.setRows(i + 1);
            for (int c = 0; c < kTriaxialColumns; ++c)
                grid.setCell(i, c, rows->value(i, kReadingColumns[c]));
        }
    }
    return true;
}

bool SaveTestData(Database &db, const ProjectHeaderRecord &general, const TriaxialTestData &data)
{
    return db.inTransaction([&] {
        if (!updateGeneralData(db, HeadLayout::SoilHeadLayout, general))
            return false;
        QStringList sets;
        for (const QString &c : kDataColumns)
            sets << c + QStringLiteral(" = ?");
        for (int j = 0; j < kTriaxialSpecimens; ++j) {
            QStringList values;
            for (int c = 0; c < kDataColumns.size(); ++c)
                values << parameterValue(data.parameters[j], c);
            values << Str(j + 1);
            if (!db.exec(QStringLiteral("UPDATE DATA SET %1 WHERE data_no = ?").arg(sets.join(u',')), values))
                return false;
        }

        QStringList readingSets;
        for (const QString &c : kReadingColumns)
            readingSets << c + QStringLiteral(" = ?");
        for (int j = 0; j < kTriaxialSpecimens; ++j) {
            const QString table = triaxialReadingsTable(j + 1);
            const auto stored = db.query(QStringLiteral("SELECT data_no FROM %1").arg(table));
            if (!stored)
                return false;
            QSet<int> numbers;
            for (const QStringList &row : stored->values)
                numbers.insert(int(Val(row.value(0))));

            const TextTable &grid = data.readings[j];
            const int count = triaxialReadingCount(grid);
            const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE data_no = ?").arg(table, readingSets.join(u','));
            const QString insert = QStringLiteral("INSERT INTO %1 (%2,data_no) VALUES (%3)")
                                       .arg(table, kReadingColumns.join(u','), placeholders(kTriaxialColumns + 1));
            for (int r = 0; r < count; ++r) {
                QStringList values;
                for (int c = 0; c < kTriaxialColumns; ++c)
                    values << grid.cell(r, c);
                values << Str(r + 1);
                if (!db.exec(numbers.contains(r + 1) ? update : insert, values))
                    return false;
            }
            // Rows after the last reading hold no reading any more.
            for (int number : numbers) {
                if (number <= count)
                    continue;
                QStringList values(kTriaxialColumns, kTriaxialSeed);
                values << Str(number);
                if (!db.exec(update, values))
                    return false;
            }
        }
        return true;
    });
}

} // namespace gv
