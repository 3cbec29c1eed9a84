#include "programs/vornash/tables.h"

#include "platform/textnum.h"

#include <QSet>

namespace gv {

namespace {

const QStringList kSpecimenColumns{
    QStringLiteral("prov_no"),      QStringLiteral("prov_k"),       QStringLiteral("sdata_test"),
    QStringLiteral("sdata_ssize"),  QStringLiteral("sdata_csize"),  QStringLiteral("sdata_height"),
    QStringLiteral("sdata_wsb"),    QStringLiteral("sdata_wsbs"),   QStringLiteral("sdata_area"),
    QStringLiteral("sdata_volume"), QStringLiteral("sdata_ws"),     QStringLiteral("sdata_wden"),
    QStringLiteral("sdata_dden")};
// The sample columns in the order of the sample-data grid's rows 0 to 9.
const int kFirstSampleColumn = 3;

const QStringList kSpecimen1Columns{
    QStringLiteral("sdata_can"),     QStringLiteral("sdata_wcan"), QStringLiteral("sdata_wwsc"),
    QStringLiteral("sdata_wdsc"),    QStringLiteral("sdata_nload"), QStringLiteral("sdata_nstress"),
    QStringLiteral("sdata_ww"),      QStringLiteral("sdata_wd"),   QStringLiteral("sdata_wc"),
    QStringLiteral("sdata_awc")};

const QStringList kPenetrationColumns{
    QStringLiteral("sdata_hdisp"),   QStringLiteral("sdata_vdisp1"),  QStringLiteral("sdata_vdisp2"),
    QStringLiteral("sdata_vdisp3"),  QStringLiteral("sdata_load1"),   QStringLiteral("sdata_load2"),
    QStringLiteral("sdata_load3"),   QStringLiteral("sdata_shear1"),  QStringLiteral("sdata_shear2"),
    QStringLiteral("sdata_shear3"),  QStringLiteral("sdata_stress1"), QStringLiteral("sdata_stress2"),
    QStringLiteral("sdata_stress3")};

QString placeholders(int n) { return QStringList(n, QStringLiteral("?")).join(u','); }

QString createStatement(const QString &table, const QStringList &columns)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << c + QStringLiteral(" text(10)");
    return QStringLiteral("CREATE TABLE %1(%2)").arg(table, parts.join(u','));
}

// Creates one table and inserts its seed rows (each row's values given), as one transaction.
bool createSeeded(Database &db, const QString &table, const QStringList &columns, const QList<QStringList> &rows)
{
    if (db.hasTable(table))
        return true;
    return db.inTransaction([&] {
        if (!db.exec(createStatement(table, columns)))
            return false;
        return db.execBatch(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(u','), placeholders(int(columns.size()))),
                            rows);
    });
}

// Seed rows " 1" .. " n" followed by `blanks` seed values.
QList<QStringList> numberedSeed(int rows, int blanks)
{
    QList<QStringList> values;
    for (int i = 1; i <= rows; ++i)
        values << (QStringList{Str(i)} + QStringList(blanks, kShearSeed));
    return values;
}

QString assignments(const QStringList &columns)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = ?");
    return sets.join(u',');
}

} // namespace

bool EnsureShearTables(Database &db)
{
    QString error;
    auto attempt = [&](bool ok) {
        if (!ok && error.isEmpty())
            error = db.lastError();
    };
    attempt(createSeeded(db, QStringLiteral("SPECIMEN"), kSpecimenColumns,
                         {QStringList(kSpecimenColumns.size(), kShearSeed)}));
    attempt(createSeeded(db, QStringLiteral("SPECIMEN1"), QStringList{QStringLiteral("sdata_no")} + kSpecimen1Columns,
                         numberedSeed(kShearSpecimens, int(kSpecimen1Columns.size()))));
    attempt(createSeeded(db, QStringLiteral("PENETRATION"),
                         QStringList{QStringLiteral("sdata_no")} + kPenetrationColumns,
                         numberedSeed(kShearSeededReadings, int(kPenetrationColumns.size()))));
    if (!error.isEmpty())
        db.setError(error);
    return error.isEmpty();
}

bool LoadShearTestData(Database &db, ShearTestData &data)
{
    const auto specimen = db.query(QStringLiteral("SELECT * FROM SPECIMEN ORDER BY rowid"));
    if (!specimen)
        return false;
    if (specimen->size() > 0) {
        data.ringNumber = specimen->value(0, u"prov_no");
        data.ringConstant = specimen->value(0, u"prov_k");
        const double type = Val(specimen->value(0, u"sdata_test"));
        data.type = type == 1 ? ShearTestType::UU : type == 2 ? ShearTestType::CU : ShearTestType::None;
        for (int r = 0; r < kShearSampleRows; ++r)
            data.sample.setCell(r, kShearSampleColumn, specimen->value(0, kSpecimenColumns[kFirstSampleColumn + r]));
    }

    const auto specimens = db.query(QStringLiteral("SELECT * FROM SPECIMEN1 ORDER BY rowid"));
    if (!specimens)
        return false;
    for (int j = 0; j < kShearSpecimens && j < specimens->size(); ++j)
        for (int r = 0; r < kShearSampleRows; ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimens->value(j, kSpecimen1Columns[r]));

    const auto readings = db.query(QStringLiteral("SELECT * FROM PENETRATION ORDER BY rowid"));
    if (!readings)
        return false;
    data.readings.setRows(kShearFirstReadingRow + 1);
    for (int i = 0; i < readings->size(); ++i) {
        // A blank displacement ends the readings; a displacement of 0 is a reading like any other.
        if (readings->value(i, u"sdata_hdisp").trimmed().isEmpty())
            break;
        const int row = kShearFirstReadingRow + i;
        data.readings.setRows(row + 1);
        for (int c = 0; c < kShearReadingCols; ++c)
            data.readings.setCell(row, c, readings->value(i, kPenetrationColumns[c]));
    }
    return true;
}

bool SaveShearTestData(Database &db, const ProjectHeaderRecord &general, const ShearTestData &data)
{
    return db.inTransaction([&] {
        if (!updateGeneralData(db, HeadLayout::SoilHeadLayout, general))
            return false;

        QStringList sample{data.ringNumber, data.ringConstant, Str(int(data.type))};
        for (int r = 0; r < kShearSampleRows; ++r)
            sample << data.sample.cell(r, kShearSampleColumn);
        if (!db.exec(QStringLiteral("UPDATE SPECIMEN SET %1").arg(assignments(kSpecimenColumns)), sample))
            return false;

        for (int j = 0; j < kShearSpecimens; ++j) {
            QStringList values;
            for (int r = 0; r < kShearSampleRows; ++r)
                values << data.sample.cell(r, kShearFirstSpecimenColumn + j);
            values << Str(j + 1);
            if (!db.exec(QStringLiteral("UPDATE SPECIMEN1 SET %1 WHERE sdata_no = ?").arg(assignments(kSpecimen1Columns)),
                         values))
                return false;
        }

        const auto stored = db.query(QStringLiteral("SELECT sdata_no FROM PENETRATION"));
        if (!stored)
            return false;
        QSet<QString> keys;
        for (const QStringList &row : stored->values)
            keys.insert(row.value(0));
        const QString update = QStringLiteral("UPDATE PENETRATION SET %1 WHERE sdata_no = ?")
                                   .arg(assignments(kPenetrationColumns));
        const QString insert = QStringLiteral("INSERT INTO PENETRATION (%1,sdata_no) VALUES (%2)")
                                   .arg(kPenetrationColumns.join(u','), placeholders(kShearReadingCols + 1));
        for (int r = kShearFirstReadingRow; r < data.readings.rows(); ++r) {
            QStringList values;
            for (int c = 0; c < kShearReadingCols; ++c)
                values << data.readings.cell(r, c);
            const QString key = Str(r - 1);
            values << key;
            if (!db.exec(keys.contains(key) ? update : insert, values))
                return false;
        }
        return true;
    });
}

} // namespace gv
