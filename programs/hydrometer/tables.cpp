#include "programs/hydrometer/tables.h"

#include "platform/textnum.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace gv {

namespace {

const QString kBlank = QStringLiteral("   ");
const QString kKey = QStringLiteral("hydro_id");

const QStringList kSetupColumns{QStringLiteral("hydro_type"), QStringLiteral("hydro_no"),  QStringLiteral("hydro_dia"),
                                QStringLiteral("hydro_sec"),  QStringLiteral("hydro_v1"),  QStringLiteral("hydro_v2"),
                                QStringLiteral("hydro_v"),    QStringLiteral("hydro_v2a"), QStringLiteral("hydro_ws"),
                                QStringLiteral("hydro_ct"),   QStringLiteral("hydro_cm"),  QStringLiteral("hydro_cd"),
                                QStringLiteral("hydro_gs"),   QStringLiteral("hydro_f200")};
const QStringList kCalibrationColumns{QStringLiteral("hydro_r"), QStringLiteral("hydro_lh"),
                                      QStringLiteral("hydro_h"), QStringLiteral("hydro_rc"),
                                      QStringLiteral("hydro_A"), QStringLiteral("hydro_B")};
const QStringList kReadingColumns{
    QStringLiteral("hydro_date"), QStringLiteral("hydro_time"), QStringLiteral("hydro_etime"),
    QStringLiteral("hydro_r"),    QStringLiteral("hydro_r151"), QStringLiteral("hydro_r152"),
    QStringLiteral("hydro_temp"), QStringLiteral("hydro_rc"),   QStringLiteral("hydro_pf"),
    QStringLiteral("hydro_h"),    QStringLiteral("hydro_k"),    QStringLiteral("hydro_d"),
    QStringLiteral("hydro_pfh")};

const char *const kSetupCaptions[kSetupFields] = {"Select Type of Hydrometer",
                                                  "Hydrometer No.",
                                                  "Sedimentation Jar Diameter ,cm",
                                                  "Sedimentation Jar Cross Section ,sq.cm",
                                                  "Initial Reading of Graduate(V1) ,cu.cm",
                                                  "After Hydrometer Immersion Reading(V2) ,cu.cm",
                                                  "Volume of Hydrometer (V = V2-V1) , cu.cm",
                                                  "V/(2A) , cm",
                                                  "Dry Weight of Sample, grams",
                                                  "Temperature Correction",
                                                  "Meniscus Correction",
                                                  "Dispersion Correction",
                                                  "Specific Gravity of Soil",
                                                  "Percent Finer than No.200"};
const char *const kCalibrationCaptions[kCalibrationGridCols] = {"Hydrometer Reading",
                                                                "Length from Tip to Hydrometer Reading (L+h)",
                                                                "Hydrometer Bulb Length (h)",
                                                                "R = 1000(r-1)",
                                                                "Curve A",
                                                                "Curve B"};
const char *const kReadingCaptions[kSizeGridCols] = {"Date",
                                                     "Time",
                                                     "Elapsed Time,min",
                                                     "For 151H r",
                                                     "For 151H R=1000(r-1)",
                                                     "For 152H R",
                                                     "Temp (Cellcius)",
                                                     "Rc",
                                                     "%Finer",
                                                     "H (cm)",
                                                     "K",
                                                     "D (mm)",
                                                     "%F'"};

struct KeyedTable {
    QString name;
    QString create;
    const QStringList &columns;
    int seeded;
};

const QString kCreateSetup = QStringLiteral(
    "CREATE TABLE HYDRO(hydro_type text(4),hydro_no text(15),hydro_dia text(10),hydro_sec text(10),hydro_v1 "
    "text(10),hydro_v2 text(10),hydro_v text(10),hydro_v2a text(10),hydro_ws text(10),hydro_ct text(10),hydro_cm "
    "text(10),hydro_cd text(10),hydro_gs text(5),hydro_f200 text(10))");
const KeyedTable kCalibrationTable{
    QStringLiteral("HYDROGRAPH"),
    QStringLiteral("CREATE TABLE HYDROGRAPH(hydro_id text(2),hydro_r text(8),hydro_lh text(5),hydro_h text(5),"
                   "hydro_rc text(6),hydro_A text(6),hydro_B text(6))"),
    kCalibrationColumns, 4};
const KeyedTable kReadingTable{
    QStringLiteral("HYDRODATA"),
    QStringLiteral("CREATE TABLE HYDRODATA(hydro_id text(2),hydro_date text(15),hydro_time text(6),hydro_etime "
                   "text(5),hydro_r text(8),hydro_r151 text(6),hydro_r152 text(6),hydro_temp text(6),hydro_rc "
                   "text(6),hydro_pf text(10),hydro_h text(6),hydro_k text(10),hydro_d text(10),hydro_pfh text(10))"),
    kReadingColumns, 20};

QString placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

QString assignments(const QStringList &columns) {
    QStringList parts;
    for (const QString &c : columns)
        parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

bool createSeeded(Database &db, const KeyedTable &table) {
    QList<QStringList> rows;
    for (int i = 1; i <= table.seeded; ++i)
        rows << (QStringList{QString::number(i)} + QStringList(table.columns.size(), kBlank));
    return db.exec(table.create) &&
           db.execBatch(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (%4)")
                            .arg(table.name, kKey, table.columns.join(u','), placeholders(table.columns.size() + 1)),
                        rows);
}

// Writes rows 1 to n under their keys "1" .. "n" (updating a stored key under its exact text, inserting the
// others); stored rows past n go back to blanks, so a row cleared on the form is not brought back.
bool writeKeyedRows(Database &db, const KeyedTable &table, const TextTable &rows, int first, int count) {
    const auto stored = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(kKey, table.name));
    if (!stored)
        return false;
    QHash<int, QString> keys;
    for (const QStringList &row : stored->values) {
        const auto n = strictNumber(row.value(0));
        if (n && *n >= 1 && *n == std::floor(*n) && !keys.contains(int(*n)))
            keys.insert(int(*n), row.value(0));
    }
    const QString update =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table.name, assignments(table.columns), kKey);
    const QString insert = QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (%4)")
                               .arg(table.name, table.columns.join(u','), kKey, placeholders(table.columns.size() + 1));
    QList<QStringList> updates, inserts;
    for (int i = 1; i <= count; ++i) {
        QStringList values;
        for (int c = 0; c < table.columns.size(); ++c)
            values << rows.cell(first + i - 1, c);
        const auto found = keys.constFind(i);
        if (found != keys.constEnd())
            updates << (values << *found);
        else
            inserts << (values << QString::number(i));
    }
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        if (it.key() > count)
            updates << (QStringList(table.columns.size(), kBlank) << it.value());
    return (updates.isEmpty() || db.execBatch(update, updates)) && (inserts.isEmpty() || db.execBatch(insert, inserts));
}

bool blank(const QString &text) {
    return text.trimmed().isEmpty();
}

// The last row of the readings grid with an elapsed time; 0 when none has.
int lastReading(const TextTable &readings) {
    int last = 0;
    for (int r = 1; r < readings.rows(); ++r)
        if (!blank(readings.cell(r, SizeElapsed)))
            last = r;
    return last;
}

QString tooWide(const QString &place, const char *caption, const QString &value, int width) {
    return QStringLiteral("%1: \"%2\" holds %3 characters, but at most %4 fit. Nothing was saved.")
        .arg(place, QString::fromUtf8(caption))
        .arg(value.size())
        .arg(width);
}

} // namespace

int setupFieldWidth(int field) {
    static const int widths[kSetupFields] = {4, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 10};
    return field >= 0 && field < kSetupFields ? widths[field] : 0;
}

QStringList EnsureHydrometerTables(Database &db) {
    QStringList problems;
    auto ensure = [&](const QString &name, const std::function<bool()> &make) {
        if (db.hasTable(name))
            return;
        if (!db.inTransaction(make))
            problems << QStringLiteral("The table %1 could not be created: %2").arg(name, db.lastError());
    };
    ensure(QStringLiteral("HYDRO"), [&] {
        return db.exec(kCreateSetup) && db.exec(QStringLiteral("INSERT INTO HYDRO (%1) VALUES (%2)")
                                                    .arg(kSetupColumns.join(u','), placeholders(kSetupFields)),
                                                QStringList(kSetupFields, kBlank));
    });
    ensure(kCalibrationTable.name, [&] { return createSeeded(db, kCalibrationTable); });
    ensure(kReadingTable.name, [&] { return createSeeded(db, kReadingTable); });
    return problems;
}

QStringList LoadHydrometerTestData(Database &db, HydrometerTestData &data) {
    QStringList problems;
    data = HydrometerTestData();
    const auto setup = db.query(QStringLiteral("SELECT %1 FROM HYDRO ORDER BY rowid").arg(kSetupColumns.join(u',')));
    if (!setup || setup->isEmpty())
        problems << QStringLiteral("The set-up of the test could not be read%1; it is written at the next save.")
                        .arg(setup ? QString() : QStringLiteral(": ") + db.lastError());
    else
        for (int i = 0; i < kSetupFields; ++i)
            data.setup[i] = setup->values[0].value(i);

    const auto calibration =
        db.query(QStringLiteral("SELECT %1 FROM HYDROGRAPH ORDER BY rowid").arg(kCalibrationColumns.join(u',')));
    if (!calibration || calibration->size() < 4)
        problems << QStringLiteral("\"Hydrometer Calibration\": the project holds %1 of its 4 rows%2; the others "
                                   "stay empty and are written at the next save.")
                        .arg(calibration ? calibration->size() : 0)
                        .arg(calibration ? QString() : QStringLiteral(" (") + db.lastError() + u')');
    for (int i = 0; calibration && i < std::min(calibration->size(), 4); ++i)
        for (int c = 0; c < kCalibrationGridCols; ++c) {
            QString text = calibration->values[i].value(c);
            if (c == CalReading)
                if (const auto v = strictNumber(text))
                    text = Format(*v, u"#0.0000");
            data.calibration.setCell(i + 1, c, text);
        }

    const auto readings =
        db.query(QStringLiteral("SELECT %1 FROM HYDRODATA ORDER BY rowid").arg(kReadingColumns.join(u',')));
    if (!readings) {
        problems << QStringLiteral("\"Grain Size Data\" could not be loaded: %1").arg(db.lastError());
        return problems;
    }
    int n = 0;
    while (n < readings->size() && !blank(readings->values[n].value(SizeElapsed)))
        ++n;
    data.readings.setRows(std::max(2, n + 1));
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < kSizeGridCols; ++c)
            data.readings.setCell(i + 1, c, readings->values[i].value(c));
    return problems;
}

QString hydrometerSaveRefusal(const HydrometerTestData &data) {
    for (int f = 0; f < kSetupFields; ++f)
        if (data.setup.value(f).size() > setupFieldWidth(f))
            return tooWide(QStringLiteral("\"Data Monitor\""), kSetupCaptions[f], data.setup.value(f),
                           setupFieldWidth(f));
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < kCalibrationGridCols; ++c)
            if (data.calibration.cell(r, c).size() > calibrationColumnWidth(c))
                return tooWide(QStringLiteral("Row %1 of \"Hydrometer Calibration\"").arg(r), kCalibrationCaptions[c],
                               data.calibration.cell(r, c), calibrationColumnWidth(c));
    const TextTable &g = data.readings;
    const int last = lastReading(g);
    for (int r = 1; r < g.rows(); ++r) {
        if (!blank(g.cell(r, SizeElapsed)))
            continue;
        if (r < last)
            return QStringLiteral("Row %1 of \"Grain Size Data\" has no elapsed time, but later rows are readings: "
                                  "fill it in or clear the rows after it. Nothing was saved.")
                .arg(r);
        for (int c : kSizeInputColumns)
            if (!blank(g.cell(r, c)))
                return QStringLiteral("Row %1 of \"Grain Size Data\" has no elapsed time: a reading is kept by its "
                                      "elapsed time, so fill it in or clear the row. Nothing was saved.")
                    .arg(r);
    }
    if (last > kMaxReadings)
        return QStringLiteral("\"Grain Size Data\" holds %1 rows of readings, but at most %2 can be saved. Nothing "
                              "was saved.")
            .arg(last)
            .arg(kMaxReadings);
    for (int r = 1; r <= last; ++r)
        for (int c = 0; c < kSizeGridCols; ++c)
            if (g.cell(r, c).size() > sizeColumnWidth(c))
                return tooWide(QStringLiteral("Row %1 of \"Grain Size Data\"").arg(r), kReadingCaptions[c],
                               g.cell(r, c), sizeColumnWidth(c));
    return QString();
}

bool SaveHydrometerTestData(Database &db, const ProjectHeaderRecord &general, const HydrometerTestData &data) {
    const QString refusal = hydrometerSaveRefusal(data);
    if (!refusal.isEmpty()) {
        db.setError(refusal);
        return false;
    }
    return db.inTransaction([&] {
        if (!saveGeneralData(db, HeadLayout::SoilHeadLayout, general))
            return false;
        const auto setupRows = db.query(QStringLiteral("SELECT count(*) FROM HYDRO"));
        if (!setupRows || setupRows->isEmpty())
            return false;
        const bool stored = Val(setupRows->values[0].value(0)) > 0;
        const QString setupSql = stored ? QStringLiteral("UPDATE HYDRO SET %1").arg(assignments(kSetupColumns))
                                        : QStringLiteral("INSERT INTO HYDRO (%1) VALUES (%2)")
                                              .arg(kSetupColumns.join(u','), placeholders(kSetupFields));
        TextTable calibration(4, kCalibrationGridCols);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < kCalibrationGridCols; ++c)
                calibration.setCell(r, c, data.calibration.cell(r + 1, c));
        return db.exec(setupSql, data.setup) && writeKeyedRows(db, kCalibrationTable, calibration, 0, 4) &&
               writeKeyedRows(db, kReadingTable, data.readings, 1, lastReading(data.readings));
    });
}

} // namespace gv
