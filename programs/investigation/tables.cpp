/*
 * Describes the two investigation tables as constants and hands them to the shared project table
 * routines, which create, load, save and shift the rows. A load passes stored rows through a
 * table's layout into a grid, and a save passes grid rows back through the same layout. The
 * refusal check and the save build their input with one helper, so both judge the same rows.
 * Table, layout and captions must agree on the order of the columns.
 */
#include "programs/investigation/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// The order given here is the stored column order, which the layouts and captions count in.
QList<TableColumn> columns(const QList<QPair<QString, int>> &names)
{
    QList<TableColumn> list;
    for (const auto &[name, width] : names)
        list << TableColumn{name, width};
    return list;
}

QStringList names(const QList<TableColumn> &cols)
{
    QStringList list;
    for (const TableColumn &c : cols)
        list << c.name;
    return list;
}

// Both tables share the key column, its width of 3 and the seeded row count, so a change here
// reaches both.
ProjectTable keyedTable(const QString &name, const QList<TableColumn> &cols)
{
    // Every column ends the load: a blank designation or depth no longer hides the rows after it.
    return ProjectTable{.name = name,
                        .key = QStringLiteral("data_no"),
                        .keyWidth = 3,
                        .keyBlank = false,
                        .columns = cols,
                        .seededRows = kSeededRows,
                        .endColumns = names(cols)};
}

const ProjectTable kSampleTable = keyedTable(QStringLiteral("DATA"), columns({{QStringLiteral("data_sample"), 10},
                                                                              {QStringLiteral("data_from"), 10},
                                                                              {QStringLiteral("data_to"), 10},
                                                                              {QStringLiteral("data_wcontent"), 10},
                                                                              {QStringLiteral("data_ll"), 10},
                                                                              {QStringLiteral("data_pl"), 10},
                                                                              {QStringLiteral("data_wunit"), 10},
                                                                              {QStringLiteral("data_usc"), 10},
                                                                              {QStringLiteral("data_method"), 10},
                                                                              {QStringLiteral("data_su"), 10},
                                                                              {QStringLiteral("data_spt"), 10},
                                                                              {QStringLiteral("data_length"), 10}}));

const ProjectTable kLayerTable = keyedTable(QStringLiteral("DATA1"), columns({{QStringLiteral("data_from"), 10},
                                                                              {QStringLiteral("data_to"), 10},
                                                                              {QStringLiteral("data_soil"), 100},
                                                                              {QStringLiteral("data_usc"), 10}}));

// Samples are shown in stored order, so each table column goes to the grid column of the same
// index.
const GridLayout kSampleLayout{false, 0, cellRange(0, kSampleCols)};
// The table stores the description before the class; the grid shows the class first.
const GridLayout kLayerLayout{false, 0, {0, 1, 3, 2}};

// Captions follow the stored order, not the grid's, because rowsFromGrid has already rearranged
// the rows they describe. For layers, Soil Description therefore comes before USC.
const QStringList kSampleCaptions{
    QStringLiteral("Sample"),          QStringLiteral("From"), QStringLiteral("To"),
    QStringLiteral("Water Content"),   QStringLiteral("L.L."), QStringLiteral("P.L."),
    QStringLiteral("Wet Unit Weight"), QStringLiteral("USC"),  QStringLiteral("Method"),
    QStringLiteral("Su(t/m^2)"),       QStringLiteral("SPT"),  QStringLiteral("Recovery Length")};
const QStringList kLayerCaptions{QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Soil Description"),
                                 QStringLiteral("USC")};

TableCaptions captions(const QString &grid, const QStringList &cols)
{
    // The grid name is captured by value because the function outlives this call. Row 0 gives: row
    // 1 of "Data Monitor".
    return {[grid](int row) { return QStringLiteral("row %1 of \"%2\"").arg(row + 1).arg(grid); }, cols};
}

// Each entry points to a table constant, which lives as long as the program, so the list can be
// returned. Samples come first, so their problems are reported before those of the layers.
QList<TableSave> saves(const InvestigationGrids &g)
{
    return {{&kSampleTable, rowsFromGrid(g.samples, kSampleLayout),
             captions(QStringLiteral("Data Monitor"), kSampleCaptions), QStringLiteral("Data Monitor")},
            {&kLayerTable, rowsFromGrid(g.layers, kLayerLayout), captions(QStringLiteral("Soil Data"), kLayerCaptions),
             QStringLiteral("Soil Data")}};
}

} // namespace

TextTable blankGrid(int cols)
{
    TextTable t(1, cols);
    for (int c = 0; c < cols; ++c)
        t.setCell(0, c, kBlankSeed);
    return t;
}

QList<ProjectTable> investigationProjectTables()
{
    return {kSampleTable, kLayerTable};
}

bool EnsureInvestigationTables(Database &db)
{
    return ensureTables(db, investigationProjectTables());
}

QStringList LoadInvestigationData(Database &db, InvestigationGrids &grids)
{
    QStringList problems;
    auto load = [&](const ProjectTable &table, const GridLayout &layout, int cols, TextTable &grid,
                    const QString &place) {
        // Resetting first means that a failed or empty load leaves one blank row, not the grid's
        // earlier content.
        grid = blankGrid(cols);
        const auto rows = loadTableRows(db, table);
        if (!rows) {
            // The error is read at once, before the next table's load can replace it. Filling both
            // places in one arg call keeps a percent sign in the place name from being taken for a
            // marker.
            problems << QStringLiteral("\"%1\" could not be read: %2").arg(place, db.lastError());
            // This leaves only the lambda, so a failure in the samples does not stop the layers
            // from loading.
            return;
        }
        // No rows is a normal result: in a newly seeded table the first row is already all blank
        // and ends the load.
        if (rows->rows() == 0)
            return;
        grid = TextTable(rows->rows(), cols);
        rowsToGrid(*rows, grid, layout);
    };
    load(kSampleTable, kSampleLayout, kSampleCols, grids.samples, QStringLiteral("Data Monitor"));
    // Here table column 2, data_soil, lands in grid column 3, and data_usc in grid column 2.
    load(kLayerTable, kLayerLayout, kLayerCols, grids.layers, QStringLiteral("Soil Data"));
    return problems;
}

QString investigationSaveRefusal(const InvestigationGrids &grids)
{
    // The first refusal ends the check, so one message is returned even when both grids have
    // problems.
    for (const TableSave &s : saves(grids))
        if (const QString refusal = saveRefusal(*s.table, s.rows, s.captions); !refusal.isEmpty())
            return refusal;
    return {};
}

int investigationMaxRows()
{
    // The smaller limit holds for both grids, should the two tables ever differ in key width.
    return std::min(maxKeyedRows(kSampleTable), maxKeyedRows(kLayerTable));
}

bool SaveInvestigationData(Database &db, const InvestigationGrids &grids, const std::function<bool()> &first,
                           const QString &firstPlace)
{
    // A grid with a gap makes the save return false; investigationSaveRefusal gives the wording
    // that names the grid and row.
    const QList<TableSave> list = saves(grids);
    return saveProjectTables(db, list, first, firstPlace);
}

bool DeleteStoredLayer(Database &db, int row)
{
    // This changes the stored table only; a grid the caller has already loaded keeps its rows. Row
    // 1 means data_no "2".
    return deleteTableRow(db, kLayerTable, row);
}

StoredPlaces investigationStoredPlaces()
{
    // The layouts are those used by load and save, so a cell's reported place is the one it is
    // stored in.
    return {.grids = {{QStringLiteral("MSHDatainvest"), kSampleTable, kSampleLayout},
                      {QStringLiteral("MSHData1"), kLayerTable, kLayerLayout}}};
}

} // namespace gv
