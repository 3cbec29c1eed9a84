/*
 * Ties the calibration and trial grids to the project's CALIBRATION and SPECIFIC tables. Each grid
 * has a table description and a layout that says which grid cells a stored row fills, and loading,
 * saving, cell widths and the stored places all work from that pair. Table columns count from 0
 * while the grid's data rows and columns count from 1, hence the offsets by one. Loading returns
 * its problems as texts and goes on to the next table.
 */
#include "programs/pemberlin/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// Every column gets the same width. The computed list holds positions in names, counted from 0,
// and each must be smaller than the number of names, as the list is indexed without a check.
QList<TableColumn> columns(const QStringList &names, const QList<int> &computed = {})
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, kSpecificWidth};
    for (int c : computed)
        list[c].computed = true;
    return list;
}

const ProjectTable kCalibrationTable{
    .name = QStringLiteral("CALIBRATION"),
    .key = QStringLiteral("calibration_ID"),
    .columns = columns({"calibration_flaskwater", "calibration_temp"}),
    .seededRows = kCalibrationPoints,
    .shownRows = kCalibrationPoints,
};

// The columns stand in the order of the grid's rows, so row constant minus 1 gives the column: the
// specific gravity in grid row 9 is column 8, specific_gs. A column inserted here shifts the
// layout, the captions and the row constants with it.
const ProjectTable kSpecificTable{
    .name = QStringLiteral("SPECIFIC"),
    .key = QStringLiteral("specific_no"),
    .columns = columns({"specific_temp", "specific_fwater", "specific_fwsoil", "specific_can", "specific_dscan",
                        "specific_wcan", "specific_dsoil", "specific_gt", "specific_gs", "specific_gsavg"},
                       // the flask + water weight and the rows from the dry soil on are worked out
                       {kRowFwater - 1, kRowDsoil - 1, kRowGt - 1, kRowGs - 1, kRowGsAvg - 1}),
    .seededRows = kTrials,
    .shownRows = kTrials,
};

// Point i is grid row 1 + i (columns 1 and 2); trial j is grid column 1 + j (rows 1 to 10).
const GridLayout kCalibrationLayout{false, 1, cellRange(1, 2)};
const GridLayout kSpecificLayout{true, 1, cellRange(1, 10)};

// Matched to the columns of kSpecificTable by position alone.
const char *const kSpecificCaptions[10] = {"Temperature",
                                           "Flask + Water",
                                           "Flask + Water + Soil",
                                           "Container No.",
                                           "Dry Soil + Container",
                                           "Weight of Container",
                                           "Dry Soil",
                                           "Correction Factor, GT",
                                           "Specific Gravity, Gs",
                                           "Average Specific Gravity"};

TableCaptions calibrationCaptions()
{
    // Rows arrive counted from 0, so row 0 is named as point 1.
    return {.row = [](int row) { return QStringLiteral("point %1 of \"%2\"").arg(row + 1).arg(kCalibrationCaption); },
            .columns = {QStringLiteral("Flask + Water"), QStringLiteral("Temperature")}};
}

TableCaptions specificCaptions()
{
    TableCaptions c{
        .row = [](int row) { return QStringLiteral("trial %1 of \"%2\"").arg(row + 1).arg(kSpecificCaption); }};
    for (const char *name : kSpecificCaptions)
        c.columns << QString::fromLatin1(name);
    return c;
}

// Returns an empty text when all the shown rows were there, else the message for the user. On a
// failed read the grid is left as it was; with too few rows, those found are still copied.
QString loadGrid(Database &db, const ProjectTable &table, const GridLayout &layout, int shown, const QString &what,
                 TextTable &grid)
{
    const auto rows = loadTableRows(db, table);
    if (!rows)
        return QStringLiteral("The %1 could not be loaded: %2").arg(what, db.lastError());
    TextTable got = *rows;
    // Surplus stored rows are cut off before the copy, so they cannot reach past the grid's shown
    // part. After the cut a smaller count means that the table itself was short: 5 stored points
    // of 7 give "holds 5 of its 7".
    got.setRows(std::min(got.rows(), shown));
    rowsToGrid(got, grid, layout);
    if (got.rows() < shown)
        return QStringLiteral("The project holds %1 of its %2 %3; the others stay empty.")
            .arg(got.rows())
            .arg(shown)
            .arg(what);
    return QString();
}

} // namespace

int calibrationCellWidth(int row, int col)
{
    return gridCellWidth(kCalibrationTable, kCalibrationLayout, row, col, kCalibrationPoints);
}

int specificCellWidth(int row, int col)
{
    return gridCellWidth(kSpecificTable, kSpecificLayout, row, col, kTrials);
}

// EnsureSpecificTables works from this list, but loading, saving and pemberlinStoredPlaces name
// the tables themselves, so a new table has to be added in each of them.
QList<ProjectTable> pemberlinProjectTables()
{
    return {kCalibrationTable, kSpecificTable};
}

bool EnsureSpecificTables(Database &db)
{
    return ensureTables(db, pemberlinProjectTables());
}

QStringList LoadSpecificTestData(Database &db, SpecificTestData &data)
{
    QStringList problems;
    const QString calibration = loadGrid(db, kCalibrationTable, kCalibrationLayout, kCalibrationPoints,
                                         QStringLiteral("calibration points (CALIBRATION)"), data.calibration);
    // Read a second time for the row count, which loadGrid does not return. Points that are stored
    // get their number in column 0; a failed read counts as none.
    const auto loaded = loadTableRows(db, kCalibrationTable);
    const int points = loaded ? std::min<int>(loaded->rows(), kCalibrationPoints) : 0;
    for (int i = 1; i <= points; ++i)
        data.calibration.setCell(i, 0, QStringLiteral(" %1").arg(i));
    // The trials are loaded even when the calibration points failed, so one call can report both
    // problems.
    const QString specific =
        loadGrid(db, kSpecificTable, kSpecificLayout, kTrials, QStringLiteral("trials (SPECIFIC)"), data.specific);
    for (const QString &p : {calibration, specific})
        if (!p.isEmpty())
            problems << p;
    return problems;
}

bool SaveSpecificTestData(Database &db, const ProjectHeaderRecord &general, const SpecificTestData &data)
{
    // The full number of points and trials is asked for, however many are filled in. The entries
    // point to the table descriptions, which live as long as the program.
    const QList<TableSave> saves{
        {&kCalibrationTable, rowsFromGrid(data.calibration, kCalibrationLayout, kCalibrationPoints),
         calibrationCaptions()},
        {&kSpecificTable, rowsFromGrid(data.specific, kSpecificLayout, kTrials), specificCaptions()},
    };
    // The general data are written by a callback, so saveProjectTables decides when that happens,
    // and its result alone tells the caller how the save went.
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); },
        QStringLiteral("General Data"));
}

StoredPlaces pemberlinStoredPlaces()
{
    // The names are the object names of the form's grids, so renaming a grid there means renaming
    // it here.
    return {.grids = {{QStringLiteral("MSHCalibration"), kCalibrationTable, kCalibrationLayout, kCalibrationPoints},
                      {QStringLiteral("MSHSpecific"), kSpecificTable, kSpecificLayout, kTrials}}};
}

} // namespace gv
