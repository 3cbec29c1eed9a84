/*
 * Moves the sieve readings between the project database and the grid. One table description and
 * one grid layout serve creation, loading, saving, cell widths and stored places alike, so a
 * change to either reaches all of them. A project that lacks the table needs EnsureSieveTables
 * before LoadSieveTestData. The load fills the grid alone; the sample values come separately,
 * through sieveHeadValues, from a header record the caller has already read. The save takes both
 * from SieveTestData and writes them together with the general data.
 */
#include "programs/sieve/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

const QString kGridCaption = QStringLiteral("Percent Passing Determination");

// The two weights are typed; the retained weights and percents are worked out from them.
const ProjectTable kSieveTable{
    .name = QStringLiteral("SIEVE"),
    .key = QStringLiteral("sieve_ID"),
    .columns = {{QStringLiteral("sieve_sn"), 15},
                {QStringLiteral("sieve_so"), 10},
                {QStringLiteral("sieve_ws"), 10},
                {QStringLiteral("sieve_wss"), 10},
                {QStringLiteral("sieve_wsr"), 10, kBlankSeed, true},
                {QStringLiteral("sieve_pr"), 10, kBlankSeed, true},
                {QStringLiteral("sieve_cpr"), 10, kBlankSeed, true},
                {QStringLiteral("sieve_pp"), 10, kBlankSeed, true}},
    .seededRows = kSieveRows,
    .shownRows = kSieveRows,
};

// Table row n is grid row n; the eight data columns are grid columns 0 to 7.
const GridLayout kSieveLayout{false, 1, cellRange(0, kSieveGridCols)};

// Names for the rows and columns of the table, handed to the save. The row function counts from 0,
// so row 2 gives: row 3 of "Percent Passing Determination".
TableCaptions sieveCaptions()
{
    TableCaptions captions{
        .row = [](int row) { return QStringLiteral("row %1 of \"%2\"").arg(row + 1).arg(kGridCaption); }};
    // One caption for each data column, in the order of kSieveTable's columns; a column added or
    // moved there has to be added or moved here too.
    captions.columns = QStringList{QStringLiteral("Sieve No."),
                                   QStringLiteral("Sieve Opening (mm)"),
                                   QStringLiteral("Weight Seive (g)"),
                                   QStringLiteral("Weight Seive + Soil (g)"),
                                   QStringLiteral("Weight Soil Retained (g)"),
                                   QStringLiteral("Comulative Retained (g)"),
                                   QStringLiteral("Comulative Retained (%)"),
                                   QStringLiteral("Percent Passing (%)")};
    return captions;
}

} // namespace

int sieveCellWidth(int row, int col)
{
    return gridCellWidth(kSieveTable, kSieveLayout, row, col, kSieveRows);
}

SieveHeadValues sieveHeadValues(const ProjectHeaderRecord &head)
{
    SieveHeadValues v;
    // Any text but "1" counts as not prewashed, blanks and an empty column included. The four
    // values below stay text exactly as stored, blanks and all.
    v.prewashed = head.value(QStringLiteral("project_ssp")).trimmed() == QLatin1String("1");
    v.original = head.value(QStringLiteral("project_wgs"));
    v.washed = head.value(QStringLiteral("project_wap"));
    v.loss = head.value(QStringLiteral("project_wl"));
    v.error = head.value(QStringLiteral("project_err"));
    return v;
}

QList<ProjectTable> sieveProjectTables()
{
    return {kSieveTable};
}

bool EnsureSieveTables(Database &db)
{
    return ensureTables(db, sieveProjectTables());
}

// Leaves data.head untouched. When the query fails the grid keeps what it held and the database's
// error is returned.
QStringList LoadSieveTestData(Database &db, SieveTestData &data)
{
    const auto rows = loadTableRows(db, kSieveTable);
    if (!rows)
        return {QStringLiteral("\"%1\" could not be loaded: %2").arg(kGridCaption, db.lastError())};
    TextTable shown = *rows;
    // Rows past the tenth are dropped, so a longer table cannot run past the grid's last row.
    shown.setRows(std::min(shown.rows(), kSieveRows));
    rowsToGrid(shown, data.grid, kSieveLayout);
    if (shown.rows() < kSieveRows)
        return {QStringLiteral("\"%1\": the project holds %2 of its %3 sieve rows; the others stay empty and are "
                               "written at the next save.")
                    .arg(kGridCaption)
                    .arg(shown.rows())
                    .arg(kSieveRows)};
    return {};
}

bool SaveSieveTestData(Database &db, const ProjectHeaderRecord &general, const SieveTestData &data)
{
    const HeadLayout layout = HeadLayout::SieveHeadLayout;
    const SieveHeadValues &h = data.head;
    // The rows are gathered from the grid here, always kSieveRows of them, however many the table
    // held when it was loaded.
    return saveProjectTables(
        db, {{&kSieveTable, rowsFromGrid(data.grid, kSieveLayout, kSieveRows), sieveCaptions(), kGridCaption}},
        [&] {
            // The sieve columns are written only if the general data was; a false from either is
            // the result of this step.
            return saveGeneralData(db, layout, general) &&
                   updateHeaderColumns(
                       db, layout,
                       {{QStringLiteral("project_ssp"), h.prewashed ? QStringLiteral("1") : QStringLiteral("2")},
                        {QStringLiteral("project_wgs"), h.original},
                        {QStringLiteral("project_wap"), h.washed},
                        {QStringLiteral("project_wl"), h.loss},
                        {QStringLiteral("project_err"), h.error}});
        },
        QStringLiteral("General Data"));
}

StoredPlaces sieveStoredPlaces()
{
    // The original sample's dry weight, and its weight after prewashing where it was prewashed, are kept in the
    // header row, beside the general data.
    StoredPlaces places{.grids = {{QStringLiteral("MSHSieve"), kSieveTable, kSieveLayout, kSieveRows}}};
    // The widths come from the HEAD layout rather than from a number here, so the boxes follow the
    // layout's columns.
    for (const HeadColumn &c : headColumns(HeadLayout::SieveHeadLayout)) {
        if (c.name == QLatin1String("project_wgs"))
            places.boxes << StoredBox{QStringLiteral("txtGsoil"), QStringLiteral("HEAD"), c.name, c.width};
        if (c.name == QLatin1String("project_wap"))
            places.boxes << StoredBox{QStringLiteral("txtDwp"), QStringLiteral("HEAD"), c.name, c.width};
    }
    return places;
}

} // namespace gv
