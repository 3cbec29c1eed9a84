/*
 * Describes the four project tables of the consistency test and carries its data between them and
 * the grids and result boxes. Each trial grid is tied to its table by a GridLayout, with trials as
 * table rows and grid rows as table columns, and that one layout serves cell widths, loading,
 * saving and stored places. Loading takes each table by itself and gathers a message for each that
 * falls short; saving hands the four tables and the general data to a single saveProjectTables
 * call. Columns, captions and result fields are matched by position, so their orders must change
 * together.
 */
#include "programs/varnette/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// The columns from `firstComputed` on are worked out from the typed ones before them.
QList<TableColumn> columns(const QStringList &names, int firstWidth, int firstComputed)
{
    // The list is still empty while the first column is built, so firstWidth goes to that one
    // alone.
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, list.isEmpty() ? firstWidth : kResultWidth};
    // firstComputed is an index from 0 while grid rows count from 1, so the grid row number of the
    // last typed row serves as the index of the first computed column: for a last typed row 4,
    // index 4 is the fifth column. An index past the end marks none.
    for (int c = firstComputed; c < list.size(); ++c)
        list[c].computed = true;
    return list;
}

// Width 3 applies to liquid_nblow only among the columns. The column order is also the order of
// the grid's rows, so a column put in between shifts those after it.
const ProjectTable kLiquidTable{
    .name = QStringLiteral("LIQUID"),
    .key = QStringLiteral("liquid_ID"),
    .keyWidth = 3,
    .columns = columns({QStringLiteral("liquid_nblow"), QStringLiteral("liquid_wcanw"), QStringLiteral("liquid_wcand"),
                        QStringLiteral("liquid_wcan"), QStringLiteral("liquid_ww"), QStringLiteral("liquid_ws"),
                        QStringLiteral("liquid_w")},
                       3, kLiquidCanRow),
    .seededRows = kTrials,
    .shownRows = kTrials};
const ProjectTable kPlasticTable{
    .name = QStringLiteral("PLASTIC"),
    .key = QStringLiteral("plastic_ID"),
    .keyWidth = 3,
    .columns = columns({QStringLiteral("plastic_wcanw"), QStringLiteral("plastic_wcand"),
                        QStringLiteral("plastic_wcan"), QStringLiteral("plastic_ww"), QStringLiteral("plastic_ws"),
                        QStringLiteral("plastic_w"), QStringLiteral("plastic_pl"), QStringLiteral("plastic_apl")},
                       kResultWidth, kPlasticCanRow),
    .seededRows = kTrials,
    .shownRows = kTrials};
const ProjectTable kShrinkageTable{
    .name = QStringLiteral("SHRINKAGE"),
    .key = QStringLiteral("shrinkage_ID"),
    .keyWidth = 3,
    .columns =
        columns({QStringLiteral("shrinkage_dish"), QStringLiteral("shrinkage_wwsd"), QStringLiteral("shrinkage_wdish"),
                 QStringLiteral("shrinkage_wdsd"), QStringLiteral("shrinkage_wmd"), QStringLiteral("shrinkage_wmt"),
                 QStringLiteral("shrinkage_wtray"), QStringLiteral("shrinkage_wws"), QStringLiteral("shrinkage_wds"),
                 QStringLiteral("shrinkage_wm"), QStringLiteral("shrinkage_volm"), QStringLiteral("shrinkage_dm"),
                 QStringLiteral("shrinkage_vols"), QStringLiteral("shrinkage_sl"), QStringLiteral("shrinkage_asl")},
                kResultWidth, kTrayRow),
    .seededRows = kTrials,
    .shownRows = kTrials};
// Sets no key and seeds one row; its order puts the plastic limit before the liquid limit, unlike
// the printed summary.
const ProjectTable kResultTable{
    .name = QStringLiteral("RESULT"),
    .columns = columns({QStringLiteral("result_wn"), QStringLiteral("result_pl"), QStringLiteral("result_ll"),
                        QStringLiteral("result_pi"), QStringLiteral("result_fi"), QStringLiteral("result_ti"),
                        QStringLiteral("result_li")},
                       kResultWidth, 1), // the natural water content is typed
    .seededRows = 1};

// Trial j is grid column j; the table's columns are grid rows 1, 2, ... in order.
const GridLayout kLiquidLayout{true, 1, cellRange(1, kLiquidGridRows - 1)};
const GridLayout kPlasticLayout{true, 1, cellRange(1, kPlasticGridRows - 1)};
const GridLayout kShrinkageLayout{true, 1, cellRange(1, kShrinkageGridRows - 1)};

// Holds references, so it may only be built from objects that outlive it, as the constants above
// do; rowCaptions is its own list, with entry 0 for the first table column, grid row 1.
struct GridTable {
    const ProjectTable &table;
    const GridLayout &layout;
    const QString &caption;
    QStringList rowCaptions;
};

const GridTable kLiquid{kLiquidTable,
                        kLiquidLayout,
                        kLiquidCaption,
                        {QStringLiteral("Number of Blows"), QStringLiteral("Wt. of can + wet soil"),
                         QStringLiteral("Wt. of can + dry soil"), QStringLiteral("Wt. of can"),
                         QStringLiteral("Wt. of water"), QStringLiteral("Wt. of dry soil"),
                         QStringLiteral("Water content")}};
const GridTable kPlastic{kPlasticTable,
                         kPlasticLayout,
                         kPlasticCaption,
                         {QStringLiteral("Wt. of can + wet soil"), QStringLiteral("Wt. of can + dry soil"),
                          QStringLiteral("Wt. of can"), QStringLiteral("Wt. of water"),
                          QStringLiteral("Wt. of dry soil"), QStringLiteral("Water content"),
                          QStringLiteral("Plastic Limit"), QStringLiteral("Average Plastic Limit")}};
const GridTable kShrinkage{
    kShrinkageTable,
    kShrinkageLayout,
    kShrinkageCaption,
    {QStringLiteral("Dish no."), QStringLiteral("Wt. of wet soil + dish"), QStringLiteral("Wt. of dish"),
     QStringLiteral("Wt. of dry soil + dish"), QStringLiteral("Wt. of mercury + dish"),
     QStringLiteral("Wt. of mercury + tray"), QStringLiteral("Wt. of tray"), QStringLiteral("Wt. of wet soil"),
     QStringLiteral("Wt. of dry soil"), QStringLiteral("Wt. of mercury"), QStringLiteral("Volume of mercury"),
     QStringLiteral("Wt. of displaced mercury"), QStringLiteral("Final volume of soil"),
     QStringLiteral("Shinkage limit"), QStringLiteral("Average shrinkage limit")}};

// The lambda keeps its own copy of the caption and so doesn't depend on g. Table rows count from 0
// and trials from 1, so row 2 is named trial 3.
TableCaptions captionsOf(const GridTable &g)
{
    return {.row = [caption =
                        g.caption](int row) { return QStringLiteral("trial %1 of \"%2\"").arg(row + 1).arg(caption); },
            .columns = g.rowCaptions};
}

const TableCaptions kResultCaptions{.row = [](int) { return QStringLiteral("\"Graph for Liquid Limit\""); },
                                    .columns = {QStringLiteral("Natural Water Content(%)"),
                                                QStringLiteral("Plastic Limit (%)"), QStringLiteral("Liquid Limit (%)"),
                                                QStringLiteral("Plasticity Index"), QStringLiteral("Flow Index"),
                                                QStringLiteral("Toughness Index"), QStringLiteral("Liquidity Index")}};

// The counterpart of the boxes array in LoadConsistencyTestData; both must keep the column order
// of kResultTable, or values would end up under the wrong names.
QStringList resultValues(const ConsistencyResults &r)
{
    return {r.wn, r.pl, r.ll, r.pi, r.fi, r.ti, r.li};
}

// Loads one trial table into its grid's text; empty when it loaded whole, else the line that names it.
QString loadInto(Database &db, const GridTable &g, TextTable &grid)
{
    const auto rows = loadTableRows(db, g.table);
    // Returns before the grid is touched, so a failed load leaves its old text.
    if (!rows)
        return QStringLiteral("The table %1 of \"%2\" could not be loaded: %3")
            .arg(g.table.name, g.caption, db.lastError());
    TextTable shown = *rows;
    // Rows beyond the grid's trials are dropped: with 5 trials, a table of 7 rows is cut to 5.
    shown.setRows(std::min(shown.rows(), kTrials));
    rowsToGrid(shown, grid, g.layout);
    // The rows found have been copied by now, so a table of 3 rows gives both three loaded trials
    // and a message.
    if (shown.rows() < kTrials)
        return QStringLiteral("The table %1 of \"%2\" holds %3 of its %4 trials; the others stay as they were.")
            .arg(g.table.name, g.caption)
            .arg(shown.rows())
            .arg(kTrials);
    return QString();
}

} // namespace

// Uses the same table and layout as loading and saving, so a cell's width follows the column it is
// stored in.
int liquidCellWidth(int row, int col)
{
    return gridCellWidth(kLiquidTable, kLiquidLayout, row, col, kTrials);
}
int plasticCellWidth(int row, int col)
{
    return gridCellWidth(kPlasticTable, kPlasticLayout, row, col, kTrials);
}
int shrinkageCellWidth(int row, int col)
{
    return gridCellWidth(kShrinkageTable, kShrinkageLayout, row, col, kTrials);
}

// EnsureConsistencyTables works from this list, so a table that is loaded or saved here has to be
// in it.
QList<ProjectTable> varnetteProjectTables()
{
    return {kLiquidTable, kPlasticTable, kShrinkageTable, kResultTable};
}

bool EnsureConsistencyTables(Database &db)
{
    return ensureTables(db, varnetteProjectTables());
}

// A failure in one table doesn't stop the others, and an empty list means that everything was
// loaded whole.
QStringList LoadConsistencyTestData(Database &db, ConsistencyTestData &data)
{
    QStringList problems;
    // All three loads run, in this order, before the loop starts, since a braced list is evaluated
    // from left to right.
    for (const QString &problem : {loadInto(db, kLiquid, data.liquid), loadInto(db, kPlastic, data.plastic),
                                   loadInto(db, kShrinkage, data.shrinkage)})
        if (!problem.isEmpty())
            problems << problem;
    const auto result = loadTableRows(db, kResultTable);
    if (!result) {
        problems << QStringLiteral("The table RESULT of the results could not be loaded: %1").arg(db.lastError());
    } else if (result->rows() < 1) {
        problems << QStringLiteral("The table RESULT of the results holds no row; the result boxes stay as they were.");
    } else {
        ConsistencyResults &r = data.results;
        // Column c of row 0 goes to boxes[c]; further rows are ignored. The texts are taken as
        // stored, with no recalculation here.
        QString *boxes[] = {&r.wn, &r.pl, &r.ll, &r.pi, &r.fi, &r.ti, &r.li};
        for (int c = 0; c < 7; ++c)
            *boxes[c] = result->cell(0, c);
    }
    return problems;
}

bool SaveConsistencyTestData(Database &db, const ProjectHeaderRecord &general, const ConsistencyTestData &data)
{
    TextTable result(1, 7);
    const QStringList values = resultValues(data.results);
    for (int c = 0; c < 7; ++c)
        result.setCell(0, c, values[c]);
    const QList<TableSave> saves{
        {&kLiquidTable, rowsFromGrid(data.liquid, kLiquidLayout, kTrials), captionsOf(kLiquid), kLiquidCaption},
        {&kPlasticTable, rowsFromGrid(data.plastic, kPlasticLayout, kTrials), captionsOf(kPlastic), kPlasticCaption},
        {&kResultTable, result, kResultCaptions, QStringLiteral("Graph for Liquid Limit")},
        {&kShrinkageTable, rowsFromGrid(data.shrinkage, kShrinkageLayout, kTrials), captionsOf(kShrinkage),
         kShrinkageCaption},
    };
    // The lambda holds db and general by reference, so it must be run before this function
    // returns.
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); },
        QStringLiteral("General Data"));
}

StoredPlaces varnetteStoredPlaces()
{
    // Only result_wn is listed from RESULT: it is the one column there not marked as computed.
    return {.grids = {{QStringLiteral("MSHLL"), kLiquidTable, kLiquidLayout, kTrials},
                      {QStringLiteral("MSHPL"), kPlasticTable, kPlasticLayout, kTrials},
                      {QStringLiteral("MSHShrinkage"), kShrinkageTable, kShrinkageLayout, kTrials}},
            .boxes = {storedBox(QStringLiteral("txtWn"), kResultTable, QStringLiteral("result_wn"))}};
}

} // namespace gv
