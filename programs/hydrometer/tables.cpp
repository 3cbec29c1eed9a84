/*
 * Moves one hydrometer test between its three project tables and a HydrometerTestData. The column
 * lists are joined with their widths into three table descriptions, which creation, loading,
 * saving and the stored places share. Grids and tables differ by one row: table row i is grid row
 * i + 1, because grid row 0 holds the headings. A save first asks hydrometerSaveRefusal, then
 * copies the data into plain tables and hands them over with the general data. Both steps take the
 * end of the readings from lastReading, so the rows checked are the rows stored.
 */
#include "programs/hydrometer/tables.h"

#include "frame/project/projecttables.h"

namespace gv {

namespace {

// The key and the column lists stand ahead of the tables built from them: objects at namespace
// scope in one source file are initialised in the order they are defined, so a table moved above
// its list would read an unbuilt one.
const QString kKey = QStringLiteral("hydro_id");

// In the order of SetupField, since cells, widths and captions are matched by position alone:
// entry 6, hydro_v, takes setupFieldWidth(6) and the caption "Volume of Hydrometer". A name moved
// here without the others puts values in the wrong column.
const QStringList kSetupColumns{QStringLiteral("hydro_type"), QStringLiteral("hydro_no"),  QStringLiteral("hydro_dia"),
                                QStringLiteral("hydro_sec"),  QStringLiteral("hydro_v1"),  QStringLiteral("hydro_v2"),
                                QStringLiteral("hydro_v"),    QStringLiteral("hydro_v2a"), QStringLiteral("hydro_ws"),
                                QStringLiteral("hydro_ct"),   QStringLiteral("hydro_cm"),  QStringLiteral("hydro_cd"),
                                QStringLiteral("hydro_gs"),   QStringLiteral("hydro_f200")};
const QStringList kCalibrationColumns{QStringLiteral("hydro_r"), QStringLiteral("hydro_lh"),
                                      QStringLiteral("hydro_h"), QStringLiteral("hydro_rc"),
                                      QStringLiteral("hydro_A"), QStringLiteral("hydro_B")};
// In the order of the readings grid's columns, so hydro_etime has to stand at SizeElapsed. The
// readings table also refers to it by name, as the column whose first blank ends the load.
const QStringList kReadingColumns{
    QStringLiteral("hydro_date"), QStringLiteral("hydro_time"), QStringLiteral("hydro_etime"),
    QStringLiteral("hydro_r"),    QStringLiteral("hydro_r151"), QStringLiteral("hydro_r152"),
    QStringLiteral("hydro_temp"), QStringLiteral("hydro_rc"),   QStringLiteral("hydro_pf"),
    QStringLiteral("hydro_h"),    QStringLiteral("hydro_k"),    QStringLiteral("hydro_d"),
    QStringLiteral("hydro_pfh")};

// Indexed by SetupField for the refusal messages. A field added to the enum without a caption here
// still compiles and leaves a null pointer at the end of the array.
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

// Pairs the name at position c with width(c), which ties the order of a list to the numbering its
// width function uses.
QList<TableColumn> columnsOf(const QStringList &names, int (*width)(int))
{
    QList<TableColumn> list;
    for (int c = 0; c < names.size(); ++c)
        list << TableColumn{names[c], width(c)};
    return list;
}

// The set-up: one row without key.
const ProjectTable kSetupTable{.name = QStringLiteral("HYDRO"), .columns = columnsOf(kSetupColumns, setupFieldWidth)};
// The four calibration points under the bare keys "1" to "4", loaded in full.
const ProjectTable kCalibrationTable{.name = QStringLiteral("HYDROGRAPH"),
                                     .key = kKey,
                                     .keyWidth = 2,
                                     .keyBlank = false,
                                     .columns = columnsOf(kCalibrationColumns, calibrationColumnWidth),
                                     .seededRows = 4};
// The readings under "1", "2", ...: loaded up to the first blank elapsed time.
const ProjectTable kReadingTable{.name = QStringLiteral("HYDRODATA"),
                                 .key = kKey,
                                 .keyWidth = 2,
                                 .keyBlank = false,
                                 .columns = columnsOf(kReadingColumns, sizeColumnWidth),
                                 .seededRows = 20,
                                 .endColumns = {QStringLiteral("hydro_etime")}};

// Cells of a newly seeded row hold three spaces, so a test for an empty string alone would take
// them for typed values.
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The last row of the readings grid to store: the last with an elapsed time, or row 1, the start of the test, when
// anything is typed in it; 0 when there is none.
int lastReading(const TextTable &readings)
{
    // Gaps do not stop the search: elapsed times in rows 2 and 5 give 5, and the blank rows
    // between are left for hydrometerSaveRefusal to report.
    int last = 0;
    for (int r = 1; r < readings.rows(); ++r)
        if (!blank(readings.cell(r, SizeElapsed)))
            last = r;
    // Reached with no elapsed time in the grid. Just row 1 is looked at, as it may go without one;
    // a typed row further down is not counted here but refused before the save.
    if (last == 0 && readings.rows() > 1)
        for (int c : kSizeInputColumns)
            if (!blank(readings.cell(1, c)))
                return 1;
    return last;
}

// The message states the value's length, not its text. The length is QString's count of UTF-16
// units, the same count the width checks compare.
QString tooWide(const QString &place, const char *caption, const QString &value, int width)
{
    return QStringLiteral("%1: \"%2\" holds %3 characters, but at most %4 fit. Nothing was saved.")
        .arg(place, QString::fromUtf8(caption))
        .arg(value.size())
        .arg(width);
}

} // namespace

QList<ProjectTable> hydrometerProjectTables()
{
    return {kSetupTable, kCalibrationTable, kReadingTable};
}

QStringList EnsureHydrometerTables(Database &db)
{
    QStringList problems;
    // One call per table, so a failure is reported under that table's name and the remaining
    // tables are still tried. The error text is taken at once, before work on the next table can
    // replace it.
    for (const ProjectTable &table : hydrometerProjectTables())
        if (!db.hasTable(table.name) && !ensureTables(db, {table}))
            problems << QStringLiteral("The table %1 could not be created: %2").arg(table.name, db.lastError());
    return problems;
}

QStringList LoadHydrometerTestData(Database &db, HydrometerTestData &data)
{
    QStringList problems;
    // Starts from empty data, so whatever cannot be read below stays blank instead of keeping
    // values from an earlier load.
    data = HydrometerTestData();
    const auto setup = loadTableRows(db, kSetupTable);
    // Two cases share the message: a failed read adds the database's error, while a table without
    // rows has none to add.
    if (!setup || setup->rows() == 0)
        problems << QStringLiteral("The set-up of the test could not be read%1; it is written at the next save.")
                        .arg(setup ? QString() : QStringLiteral(": ") + db.lastError());
    else
        for (int i = 0; i < kSetupFields; ++i)
            data.setup[i] = setup->cell(0, i);

    const auto calibration = loadTableRows(db, kCalibrationTable);
    // Bounds the copy below on both sides: a failed read gives 0, so the missing result is not
    // dereferenced, and rows past the fourth are ignored. With 3 stored rows the message says 3 of
    // 4 and grid row 4 stays empty.
    const int points = calibration ? std::min(calibration->rows(), 4) : 0;
    if (points < 4)
        problems << QStringLiteral("\"Hydrometer Calibration\": the project holds %1 of its 4 rows%2; the others "
                                   "stay empty and are written at the next save.")
                        .arg(points)
                        .arg(calibration ? QString() : QStringLiteral(" (") + db.lastError() + u')');
    // Every text comes back as it was typed and stored: a reading shown in another form would be saved in it.
    for (int i = 0; i < points; ++i)
        for (int c = 0; c < kCalibrationGridCols; ++c)
            data.calibration.setCell(i + 1, c, calibration->cell(i, c));

    const auto readings = loadTableRows(db, kReadingTable);
    if (!readings) {
        problems << QStringLiteral("\"Grain Size Data\" could not be loaded: %1").arg(db.lastError());
        return problems;
    }
    const int n = readings->rows();
    // One row more than was read, for the headings, and at least 2 so that the start row exists: 0
    // readings give 2 rows, 20 give 21.
    data.readings.setRows(std::max(2, n + 1));
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < kSizeGridCols; ++c)
            data.readings.setCell(i + 1, c, readings->cell(i, c));
    return problems;
}

// Returns the first obstacle found, in the order set-up, calibration, gaps in the readings, their
// number, their widths. It changes nothing, so it can be asked at any time.
QString hydrometerSaveRefusal(const HydrometerTestData &data)
{
    // value(f) yields an empty text past the end of the list, so a set-up list that is too short
    // passes as blank fields.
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
    // Row 1 is the start of the test, typed as its date and clock time: its blank elapsed time is the start's 0.
    for (int r = 2; r < g.rows(); ++r) {
        if (!blank(g.cell(r, SizeElapsed)))
            continue;
        // With elapsed times in rows 2 and 4, last is 4 and a blank row 3 is refused: the load
        // would stop there and lose row 4.
        if (r < last)
            return QStringLiteral("Row %1 of \"Grain Size Data\" has no elapsed time, but later rows are readings: "
                                  "fill it in or clear the rows after it. Nothing was saved.")
                .arg(r);
        // Past the last reading a wholly blank row is fine, but a typed one would be dropped
        // silently, because the save copies rows up to last and no further.
        for (int c : kSizeInputColumns)
            if (!blank(g.cell(r, c)))
                return QStringLiteral("Row %1 of \"Grain Size Data\" has no elapsed time: a reading is kept by its "
                                      "elapsed time, so fill it in or clear the row. Nothing was saved.")
                    .arg(r);
    }
    // The start row counts too, since row r is stored under key r. The key column is two
    // characters wide, which "99" just fills.
    if (last > kMaxReadings)
        return QStringLiteral("\"Grain Size Data\" holds %1 rows of readings, but at most %2 can be saved. Nothing "
                              "was saved.")
            .arg(last)
            .arg(kMaxReadings);
    // Covers the calculated columns as well as the typed ones, as both are stored.
    for (int r = 1; r <= last; ++r)
        for (int c = 0; c < kSizeGridCols; ++c)
            if (g.cell(r, c).size() > sizeColumnWidth(c))
                return tooWide(QStringLiteral("Row %1 of \"Grain Size Data\"").arg(r), kSizeCaptions[c], g.cell(r, c),
                               sizeColumnWidth(c));
    return QString();
}

bool SaveHydrometerTestData(Database &db, const ProjectHeaderRecord &general, const HydrometerTestData &data)
{
    // Asked before anything is written. The reason is left in the database's error text, so a
    // caller reads a refusal the same way as a failed write.
    const QString refusal = hydrometerSaveRefusal(data);
    if (!refusal.isEmpty()) {
        db.setError(refusal);
        return false;
    }
    TextTable setup(1, kSetupFields);
    for (int f = 0; f < kSetupFields; ++f)
        setup.setCell(0, f, data.setup.value(f));
    TextTable calibration(4, kCalibrationGridCols);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kCalibrationGridCols; ++c)
            calibration.setCell(r, c, data.calibration.cell(r + 1, c));
    const int last = lastReading(data.readings);
    // Grid rows 1 to last become table rows 0 to last - 1; without readings the table has no rows.
    TextTable readings(last, kSizeGridCols);
    for (int r = 0; r < last; ++r)
        for (int c = 0; c < kSizeGridCols; ++c)
            readings.setCell(r, c, data.readings.cell(r + 1, c));
    // The start row's elapsed time, reading and temperature left blank are stored as its 0: the readings load up to
    // the first blank elapsed time, and the start is at 0 minutes.
    if (last > 0) {
        // Type "1" reads in the 151 column; any other type, a blank one included, in the 152
        // column. The zeros go into the copy, so the caller's grid keeps its blanks.
        const int reading = data.setup.value(SetupType).trimmed() == QLatin1String("1") ? SizeR151Reading : SizeR152;
        for (int c : {int(SizeElapsed), reading, int(SizeTemp)})
            if (blank(readings.cell(0, c)))
                readings.setCell(0, c, QStringLiteral("0"));
    }
    return saveProjectTables(db,
                             {{&kSetupTable, setup, {}, QStringLiteral("Data Monitor")},
                              {&kCalibrationTable, calibration, {}, QStringLiteral("Hydrometer Calibration")},
                              {&kReadingTable, readings, {}, QStringLiteral("Grain Size Data")}},
                             [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); });
}

StoredPlaces hydrometerStoredPlaces()
{
    // The set-up boxes fill HYDRO's one row, field f in column f; the calibration's and the readings' row i is grid
    // row i + 1 (row 0 holds the headings), the grid's columns the table's in order.
    static const QList<QPair<int, const char *>> kBoxes{
        {SetupNo, "txtNo"}, {SetupDiameter, "txtDia"}, {SetupV1, "txtV1"}, {SetupV2, "txtV2"},    {SetupWs, "txtWsoil"},
        {SetupCt, "txtCt"}, {SetupCm, "txtCm"},        {SetupCd, "txtCd"}, {SetupGs, "txtGs"},    {SetupF200, "txtF200"}};
    // The calibration grid is limited to its 4 stored rows; the readings grid is given no such
    // limit.
    StoredPlaces places{
        .grids = {{QStringLiteral("MSHCalibrate"), kCalibrationTable,
                   GridLayout{false, 1, cellRange(0, kCalibrationGridCols)}, 4},
                  {QStringLiteral("MSHSize"), kReadingTable, GridLayout{false, 1, cellRange(0, kSizeGridCols)}}}};
    // The field number serves as the column number in HYDRO. The type, cross section, volume and
    // V/(2A) have no entry in kBoxes, so no place is reported for them.
    for (const auto &[field, box] : kBoxes)
        places.boxes << storedBox(QString::fromLatin1(box), kSetupTable, field);
    return places;
}

} // namespace gv
