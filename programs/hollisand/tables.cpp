/*
 * Ties the two test grids to the WATER and UNITWEIGHT project tables: creates the tables, moves
 * their rows into the grids and back, and tells how wide a cell may be. Each table and its layout
 * are defined once, and the widths, loading, saving and stored places all work from those same
 * constants, so they agree on which cell belongs to which column. Loading turns table rows into
 * grid columns, and saving gathers them back and passes both tables on together with the general
 * data. EnsureWaterTables goes first, since a load reports a missing table as a problem.
 */
#include "programs/hollisand/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// The grid rows past the last input row are worked out: their columns are marked so.
QList<TableColumn> columns(const QStringList &names, int firstWidth)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, list.isEmpty() ? firstWidth : kWaterResultWidth};
    // Column c is grid row c + 1, so starting at c = kLastWaterInputRow marks the first row after
    // the typed ones; the one constant serves both tables. The mark matters when a value is too
    // wide on saving: a typed one refuses the save, a computed one is stored blank with a note.
    for (int c = kLastWaterInputRow; c < list.size(); ++c)
        list[c].computed = true;
    return list;
}

const ProjectTable kWaterTable{
    .name = QStringLiteral("WATER"),
    .key = QStringLiteral("water_ID"),
    .columns = columns({QStringLiteral("water_can"), QStringLiteral("water_wcanw"), QStringLiteral("water_wcand"),
                        QStringLiteral("water_wcan"), QStringLiteral("water_ww"), QStringLiteral("water_ws"),
                        QStringLiteral("water_w")},
                       5),
    .seededRows = kWaterSamples,
    .shownRows = kWaterSamples,
};

const ProjectTable kUnitTable{
    .name = QStringLiteral("UNITWEIGHT"),
    .key = QStringLiteral("unitweight_ID"),
    .columns =
        columns({QStringLiteral("unitweight_dsr"), QStringLiteral("unitweight_hsr"), QStringLiteral("unitweight_msr"),
                 QStringLiteral("unitweight_msrs"), QStringLiteral("unitweight_ms"), QStringLiteral("unitweight_vsr"),
                 QStringLiteral("unitweight_ds"), QStringLiteral("unitweight_uws")},
                kWaterResultWidth),
    .seededRows = kWaterSamples,
    .shownRows = kWaterSamples,
};

// Sample n is grid column n; the table's columns are grid rows 1, 2, ... in order. Rows past the third are
// neither shown nor written.
const GridLayout kWaterLayout{true, 1, cellRange(1, kWaterGridRows - 1)};
const GridLayout kUnitLayout{true, 1, cellRange(1, kUnitGridRows - 1)};

// The first three members are references, so whatever an instance binds must outlive it.
struct GridTable {
    const ProjectTable &table;
    const GridLayout &layout;
    const QString &caption;
    QString (*rowName)(int);
};
const GridTable kWater{kWaterTable, kWaterLayout, kWaterGridCaption, waterRowName};
const GridTable kUnit{kUnitTable, kUnitLayout, kUnitGridCaption, unitRowName};

// A refusal names the sample by its grid and the row by its caption.
TableCaptions captionsOf(const GridTable &g)
{
    // The caption is copied into the lambda, so the result does not depend on g. Rows count from 0
    // here: row 1 is worded as sample 2.
    TableCaptions captions{.row = [caption = g.caption](int row) {
        return QStringLiteral("sample %1 of \"%2\"").arg(row + 1).arg(caption);
    }};
    // Entry i of the list is the caption of grid row i + 1, the same order as the table's columns.
    for (int r = 1; r < g.layout.cells.size() + 1; ++r)
        captions.columns << g.rowName(r);
    return captions;
}

// Loads one table into its grid's text; empty when it loaded whole, else the line that says what is missing.
QString loadInto(Database &db, const GridTable &g, TextTable &grid)
{
    const auto rows = loadTableRows(db, g.table);
    if (!rows)
        return QStringLiteral("\"%1\" could not be loaded: %2").arg(g.caption, db.lastError());
    // A table with more rows than samples is cut, so a fourth row is ignored and is no problem.
    // std::min keeps a short table at its own length, which the check below needs.
    TextTable shown = *rows;
    shown.setRows(std::min(shown.rows(), kWaterSamples));
    rowsToGrid(shown, grid, g.layout);
    if (shown.rows() < kWaterSamples)
        return QStringLiteral("\"%1\": the project holds %2 of its %3 samples; the others stay empty.")
            .arg(g.caption)
            .arg(shown.rows())
            .arg(kWaterSamples);
    return QString();
}

TextTable rowsOf(const GridTable &g, const TextTable &grid)
{
    return rowsFromGrid(grid, g.layout, kWaterSamples);
}

} // namespace

int waterCellWidth(int row, int col)
{
    return gridCellWidth(kWaterTable, kWaterLayout, row, col, kWaterSamples);
}

int unitCellWidth(int row, int col)
{
    return gridCellWidth(kUnitTable, kUnitLayout, row, col, kWaterSamples);
}

QList<ProjectTable> hollisandProjectTables()
{
    return {kWaterTable, kUnitTable};
}

bool EnsureWaterTables(Database &db)
{
    return ensureTables(db, hollisandProjectTables());
}

QStringList LoadWaterTestData(Database &db, WaterTestData &data)
{
    QStringList problems;
    // Both loads run, in this order, before the loop starts. A failed WATER therefore does not
    // stop UNITWEIGHT, and each message has read db.lastError() before the next load can change
    // it.
    for (const QString &problem : {loadInto(db, kWater, data.water), loadInto(db, kUnit, data.unit)})
        if (!problem.isEmpty())
            problems << problem;
    return problems;
}

bool SaveWaterTestData(Database &db, const ProjectHeaderRecord &general, const WaterTestData &data)
{
    // The order of this list is the order of writing after the general data: WATER, then
    // UNITWEIGHT. The rows are taken from the grids before the save begins.
    const QList<TableSave> saves{{&kWater.table, rowsOf(kWater, data.water), captionsOf(kWater), kWater.caption},
                                 {&kUnit.table, rowsOf(kUnit, data.unit), captionsOf(kUnit), kUnit.caption}};
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); },
        QStringLiteral("General Data"));
}

StoredPlaces hollisandStoredPlaces()
{
    return {.grids = {{QStringLiteral("MSHWt"), kWaterTable, kWaterLayout, kWaterSamples},
                      {QStringLiteral("MSHWt1"), kUnitTable, kUnitLayout, kWaterSamples}}};
}

} // namespace gv
