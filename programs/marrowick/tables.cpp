/*
 * Describes the six field density grids once, in defs(), and derives from that list how they are
 * created, loaded, saved and captioned in the project database. A grid stands on its side in the
 * database: a grid row is a table column, and a determination, test hole or can is a table row.
 * The FieldGrid value links a definition to its TextTable, so the lists indexed by it must keep
 * the same order. Loading reports problems per table and goes on; saving passes the grids and the
 * general data to one saveProjectTables call.
 */
#include "programs/marrowick/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// `rows` has to follow the order of the table's columns, since captionsOf uses these texts as the
// column captions.
struct FieldTableDef {
    FieldGrid grid;
    ProjectTable table;
    GridLayout layout;
    QString caption;
    QString item;     // "determination", "test hole", "can"
    QStringList rows; // the grid's row captions, rows 1, 2, ...
};

// The grid's rows past its `typedRows` input rows are worked out (or carried from another grid's results).
ProjectTable table(const char *name, std::initializer_list<const char *> columns, int rows, int typedRows)
{
    // Key and column names are built from the lower-case table name: MASSSAND gives the key
    // "masssand_ID" and the column "masssand_imsjc".
    ProjectTable t;
    t.name = QString::fromLatin1(name);
    t.key = t.name.toLower() + QStringLiteral("_ID");
    // The size is read before the column is appended, so it is the column's own index. With
    // typedRows = 2 columns 0 and 1 get false as typed input, and those from 2 on get true as
    // results.
    for (const char *c : columns)
        t.columns << TableColumn{t.name.toLower() + u'_' + QString::fromLatin1(c), kFieldValueWidth, kBlankSeed,
                                 int(t.columns.size()) >= typedRows};
    // One table row for each determination or test hole. The same number later serves as the count
    // of grid columns in loading, saving and cell widths.
    t.seededRows = rows;
    t.shownRows = rows;
    return t;
}

const QList<FieldTableDef> &defs()
{
    // Built at the first call and kept for the program's life, so references and pointers to its
    // entries stay valid.
    static const QList<FieldTableDef> list = [] {
        auto layout = [](int dataRows) { return GridLayout{true, 1, cellRange(1, dataRows)}; };
        return QList<FieldTableDef>{
            {FieldGrid::Wsand,
             table("MASSSAND", {"imsjc", "fmsjc", "msc", "amsc"}, kDeterminations, 2),
             layout(4),
             QStringLiteral("Mass of Sand in Cone and Baseplate"),
             QStringLiteral("determination"),
             {"Initial Mass of Sand + Jar + Cone", "Final Mass of Sand + Jar + Cone",
              "Mass of Sand in Cone and Baseplate", "Average"}},
            {FieldGrid::Dsand,
             table("DENSITYSAND", {"mem", "mms", "ms", "vm", "ds"}, kDeterminations, 2),
             layout(5),
             QStringLiteral("Density of Sand use Mold"),
             QStringLiteral("determination"),
             {"Mass of Empty Mold + Baseplate", "Mass of Mold + Sand + Baseplate", "Mass of Sand", "Volume of Mold",
              "Density of Sand"}},
            {FieldGrid::Wsoil,
             table("MASSSOIL", {"mmsp", "mp", "mws"}, kTestHoles, 2),
             layout(3),
             QStringLiteral("Mass of Wet Soil"),
             QStringLiteral("test hole"),
             {"Mass of Wet Soil + Pan", "Mass of Pan", "Mass of Wet Soil"}},
            {FieldGrid::Volume,
             table("VOLUME", {"imsjc", "fmsjc", "msc", "msh", "ds", "vm"}, kTestHoles, 2),
             layout(6),
             QStringLiteral("Volume from Sand Cone Method"),
             QStringLiteral("test hole"),
             {"Initial Mass of Sand + Jar + Cone", "Final Mass of Sand + Jar + Cone",
              "Mass of Sand in Cone and Baseplate", "Mass of Sand in Hole", "Density of Sand", "Volume of Hole"}},
            {FieldGrid::Water,
             table("WATER", {"mwsc", "mdsc", "mc", "mw", "ms", "w"}, kTestHoles, 3),
             layout(6),
             QStringLiteral("Water Content of Soil"),
             QStringLiteral("can"),
             {"Mass of Wet Soil + Can", "Mass of Dry Soil + Can", "Mass of Can", "Mass of Water", "Mass of Dry Soil",
              "Water Content"}},
            {FieldGrid::Summary,
             table("SUMMARY", {"mdensity", "wdensity", "ddensity", "rcompaction"}, kTestHoles, 1),
             layout(4),
             QStringLiteral("Summary"),
             QStringLiteral("test hole"),
             {"Maximum Dry Density in Laboratory", "Wet Density in Field", "Dry Density in Field",
              "Relative Compaction"}},
        };
    }();
    return list;
}

const FieldTableDef &def(FieldGrid grid)
{
    // Indexes by the enumerator's value, so the entries of defs() must stand in the order of
    // FieldGrid. An entry put elsewhere would pair a grid with another grid's table.
    return defs()[int(grid)];
}

TableCaptions captionsOf(const FieldTableDef &d)
{
    // The row counts from 0 and is shown from 1: row 0 of the first table reads: determination 1
    // of "Mass of Sand in Cone and Baseplate". The definition is copied into the function, which
    // therefore doesn't depend on the reference passed in.
    TableCaptions captions{
        .row = [d](int row) { return QStringLiteral("%1 %2 of \"%3\"").arg(d.item).arg(row + 1).arg(d.caption); }};
    captions.columns = d.rows;
    return captions;
}

} // namespace

QString fieldGridCaption(FieldGrid grid)
{
    return def(grid).caption;
}

TextTable &fieldGrid(FieldDensityGrids &g, FieldGrid grid)
{
    // The same order as FieldGrid and defs() again; a new grid needs its place in each of them.
    TextTable *tables[] = {&g.wsand, &g.dsand, &g.wsoil, &g.volume, &g.water, &g.summary};
    return *tables[int(grid)];
}

const TextTable &fieldGrid(const FieldDensityGrids &g, FieldGrid grid)
{
    // Casting const away is harmless here, as the other overload only picks a member and the
    // result is handed back as const.
    return fieldGrid(const_cast<FieldDensityGrids &>(g), grid);
}

int fieldCellWidth(FieldGrid grid, int row, int col)
{
    const FieldTableDef &d = def(grid);
    return gridCellWidth(d.table, d.layout, row, col, d.table.seededRows);
}

QList<ProjectTable> marrowickProjectTables()
{
    QList<ProjectTable> tables;
    for (const FieldTableDef &d : defs())
        tables << d.table;
    return tables;
}

bool EnsureFieldDensityTables(Database &db)
{
    return ensureTables(db, marrowickProjectTables());
}

QStringList LoadFieldDensityData(Database &db, FieldDensityGrids &data)
{
    // Clears the previous values first, so a table that fails to load leaves its grid blank
    // instead of showing figures from an earlier project.
    data = FieldDensityGrids{};
    QStringList problems;
    for (const FieldTableDef &d : defs()) {
        const auto rows = loadTableRows(db, d.table);
        // A failed table is noted with the database's error and skipped; the remaining ones are
        // still loaded.
        if (!rows) {
            problems << QStringLiteral("\"%1\" could not be loaded: %2").arg(d.caption, db.lastError());
            continue;
        }
        TextTable shown = *rows;
        const int count = d.table.seededRows;
        // Surplus rows are cut to what the grid has room for: 7 stored test holes become 5. Fewer
        // rows stay as they are and are reported below.
        shown.setRows(std::min(shown.rows(), count));
        TextTable &grid = fieldGrid(data, d.grid);
        // The column count is kept and put back after rowsToGrid, so a table with 3 of its 5 rows
        // still gives a grid of full width, its last columns empty.
        const int cols = grid.cols();
        rowsToGrid(shown, grid, d.layout);
        grid.setCols(cols);
        if (shown.rows() < count)
            problems << QStringLiteral("\"%1\": the project holds %2 of its %3 columns; the others stay empty.")
                            .arg(d.caption)
                            .arg(shown.rows())
                            .arg(count);
    }
    return problems;
}

bool SaveFieldDensityData(Database &db, const ProjectHeaderRecord &general, const FieldDensityGrids &data)
{
    // Each entry points at a table inside the static list, which outlives the save, while the cell
    // values are taken from the grids now.
    QList<TableSave> saves;
    for (const FieldTableDef &d : defs())
        saves << TableSave{&d.table, rowsFromGrid(fieldGrid(data, d.grid), d.layout, d.table.seededRows), captionsOf(d),
                           d.caption};
    const HeadLayout layout = HeadLayout::DensityHeadLayout;
    // The header is written by the callback, general data first. If that fails, the && skips the
    // mold's sizes and the callback returns false.
    return saveProjectTables(
        db, saves,
        [&] {
            // The mold's sizes are stored as a form opened on the file shows them: without outer blanks.
            return saveGeneralData(db, layout, general) &&
                   updateHeaderColumns(db, layout,
                                       {{kMoldDiameterColumn, general.value(kMoldDiameterColumn).trimmed()},
                                        {kMoldHeightColumn, general.value(kMoldHeightColumn).trimmed()}});
        },
        QStringLiteral("General Data"));
}

StoredPlaces marrowickStoredPlaces()
{
    // Indexed by FieldGrid like the lists above, so the names must keep that order.
    static const char *const kGrids[kFieldGridCount] = {"MSHWsand",  "MSHDsand", "MSHWsoil",
                                                        "MSHVolume", "MSHWater", "MSHSummary"};
    StoredPlaces places;
    for (const FieldTableDef &d : defs())
        places.grids << StoredGrid{QString::fromLatin1(kGrids[int(d.grid)]), d.table, d.layout, d.table.seededRows};
    // The mold's size is kept in the header row, beside the general data.
    for (const HeadColumn &c : headColumns(HeadLayout::DensityHeadLayout)) {
        // Name and width come from the header layout itself, so the box follows the column's
        // definition; a column absent from the layout yields no box.
        if (c.name == kMoldDiameterColumn)
            places.boxes << StoredBox{QStringLiteral("txtDiameter"), QStringLiteral("HEAD"), c.name, c.width};
        if (c.name == kMoldHeightColumn)
            places.boxes << StoredBox{QStringLiteral("txtHeight"), QStringLiteral("HEAD"), c.name, c.width};
    }
    return places;
}

} // namespace gv
