/*
 * Ties the two test grids to their tables in the project database. One table description and one
 * grid layout per grid drive everything here: the width a cell accepts, the creation of the
 * tables, the loading and the saving. Loading turns table rows into grid columns, and saving turns
 * them back and writes the header row in the same call. A change to a description or layout
 * therefore reaches all of these paths at once.
 */
#include "programs/compaction/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// The columns from `firstComputed` on are worked out from the typed ones before them.
QList<TableColumn> columns(const char *first, int firstWidth, const QStringList &rest, int firstComputed)
{
    QList<TableColumn> list{{QString::fromLatin1(first), firstWidth}};
    for (const QString &name : rest)
        list << TableColumn{name, 10};
    // Counted from 0 with `first` as column 0: 4 for WATER marks water_ww, water_ws and water_w,
    // and 3 for DENSITY marks density_w to density_du.
    for (int c = firstComputed; c < list.size(); ++c)
        list[c].computed = true;
    return list;
}

// Keys are a blank and the number, so the twelfth can's " 12" needs a key width of 3; DENSITY
// stops at " 6" and needs 2.
const ProjectTable kWaterTable{
    .name = QStringLiteral("WATER"),
    .key = QStringLiteral("water_ID"),
    .keyWidth = 3,
    .columns = columns("water_can", 5,
                       {QStringLiteral("water_wcanw"), QStringLiteral("water_wcand"), QStringLiteral("water_wcan"),
                        QStringLiteral("water_ww"), QStringLiteral("water_ws"), QStringLiteral("water_w")},
                       4),
    .seededRows = kCans};
const ProjectTable kDensityTable{
    .name = QStringLiteral("DENSITY"),
    .key = QStringLiteral("density_ID"),
    .keyWidth = 2,
    .columns = columns("density_awc", 5,
                       {QStringLiteral("density_wsm"), QStringLiteral("density_wm"), QStringLiteral("density_w"),
                        QStringLiteral("density_ws"), QStringLiteral("density_wu"), QStringLiteral("density_du")},
                       3),
    .seededRows = kPoints};

// One can per grid column from column 1, the table's columns in rows 1 to 7; one point per column, rows 0 to 6.
const GridLayout kWaterLayout{true, 1, cellRange(kCanNumberRow, 7)};
const GridLayout kDensityLayout{true, 1, cellRange(kPointAssumedRow, 7)};

// In the order of the table's columns: the title at an index names the column at that index when a
// save is refused.
const char *const kWaterTitles[7] = {"Moisture can No.", "Wt. of Can + Wet Soil", "Wt. of Can + Dry Soil", "Wt. of Can",
                                     "Wt. of Water",     "Wt. of Dry Soil",       "Water Content"};
const char *const kDensityTitles[7] = {"Assumed Water Content", "Wt. of Soil + Mold", "Wt. of Mold", "Water Content",
                                       "Wt. of Soil in Mold",   "Wet Density",        "Dry  Density"};

TableCaptions captions(const char *grid, const char *item, const char *const (&titles)[7])
{
    // `row` counts from 0, so row 1 of the water table reads: can 2 of "Water Content
    // Determination". The lambda keeps only the pointers, so `grid` and `item` must outlive the
    // captions; the callers pass literals.
    TableCaptions c{.row = [grid, item](int row) {
        return QStringLiteral("%1 %2 of \"%3\"")
            .arg(QString::fromLatin1(item))
            .arg(row + 1)
            .arg(QString::fromLatin1(grid));
    }};
    for (const char *title : titles)
        c.columns << QString::fromLatin1(title);
    return c;
}

// The table without the outer blanks of its values.
TextTable trimmed(TextTable t)
{
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            t.setCell(r, c, t.cell(r, c).trimmed());
    return t;
}

// At most `count` rows of a loaded table, so a longer table never spills past the grid.
TextTable firstRows(TextTable rows, int count)
{
    // A shorter table keeps its own row count; nothing is padded here.
    rows.setRows(std::min(rows.rows(), count));
    return rows;
}

} // namespace

int compactionWaterCellWidth(int row, int col)
{
    // The can number's row gives 5 and the weight rows below it give 10, the widths declared in
    // kWaterTable.
    return gridCellWidth(kWaterTable, kWaterLayout, row, col, kCans);
}

int compactionDensityCellWidth(int row, int col)
{
    return gridCellWidth(kDensityTable, kDensityLayout, row, col, kPoints);
}

QList<ProjectTable> compactionProjectTables()
{
    // A table added here is also created by EnsureCompactionTables, but loading and saving name
    // their tables themselves and must be extended separately.
    return {kWaterTable, kDensityTable};
}

bool EnsureCompactionTables(Database &db)
{
    return ensureTables(db, compactionProjectTables());
}

bool LoadCompactionTestData(Database &db, CompactionTestData &data)
{
    const auto water = loadTableRows(db, kWaterTable);
    if (!water)
        return false;
    rowsToGrid(firstRows(*water, kCans), data.water, kWaterLayout);
    // The water grid is already replaced at this point, so a failure from here on leaves new water
    // cells beside the old density cells.
    const auto density = loadTableRows(db, kDensityTable);
    if (!density)
        return false;
    rowsToGrid(trimmed(firstRows(*density, kPoints)), data.density, kDensityLayout);
    return true;
}

const QStringList &compactionMoldColumns()
{
    // The save compares project_height and project_dia by name to trim them, so a column renamed
    // here must be renamed there too.
    static const QStringList columns{QStringLiteral("project_height"), QStringLiteral("project_dia"),
                                     QStringLiteral("project_blow"), QStringLiteral("project_layer"),
                                     QStringLiteral("project_wt")};
    return columns;
}

bool SaveCompactionTestData(Database &db, const ProjectHeaderRecord &general, const CompactionTestData &data)
{
    const HeadLayout layout = HeadLayout::CompactionHeadLayout;
    return saveProjectTables(db,
                             {{&kWaterTable, rowsFromGrid(data.water, kWaterLayout, kCans),
                               captions("Water Content Determination", "can", kWaterTitles)},
                              // Stored as its load shows it, so a form opened on the file saves it unchanged.
                              {&kDensityTable, trimmed(rowsFromGrid(data.density, kDensityLayout, kPoints)),
                               captions("Density Determination", "point", kDensityTitles)}},
                             [&] {
                                 // The general data goes first, then the mold columns of the same
                                 // header row. A height of " 11.64 " is stored as "11.64", while
                                 // blows, layers and hammer weight keep their blanks.
                                 if (!saveGeneralData(db, layout, general))
                                     return false;
                                 QList<QPair<QString, QString>> mold;
                                 // The mold's sizes are shown without outer blanks when the file is opened: they are
                                 // stored so, and a form opened on the file saves them again unchanged.
                                 for (const QString &column : compactionMoldColumns())
                                     mold.append({column, column == u"project_height" || column == u"project_dia"
                                                              ? general.value(column).trimmed()
                                                              : general.value(column)});
                                 return updateHeaderColumns(db, layout, mold);
                             });
}

StoredPlaces compactionStoredPlaces()
{
    // Layouts and counts must match those the save passes to rowsFromGrid, or a cell would be
    // reported at a place it is not stored in.
    return {.grids = {{QStringLiteral("MSHWt"), kWaterTable, kWaterLayout, kCans},
                      {QStringLiteral("MSHDensity"), kDensityTable, kDensityLayout, kPoints}}};
}

} // namespace gv
