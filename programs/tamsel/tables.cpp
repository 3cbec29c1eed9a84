/*
 * Describes the five project tables once and derives creation, loading, saving and the stored
 * places from those descriptions. Each ProjectTable gives columns, key and seeding, and each of
 * the four grid tables has a GridLayout that maps its rows to cells, so loading and saving go
 * through the same mapping in opposite directions. Tables are created by EnsureTamselTables before
 * a load or save relies on them. Loading goes table by table and collects a problem line for what
 * is missing, while saving hands all five tables over in one call. Column order is shared by the
 * descriptions, the TamselGeneral enum, the layouts and the captions, so a change to one has to be
 * made in all.
 */
#include "programs/tamsel/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "platform/textnum.h"

namespace gv {

namespace {

// `computed`: the columns worked out from the typed ones, never typed.
QList<TableColumn> columns(const QStringList &names, int firstWidth = 10, const QList<int> &computed = {})
{
    // Only the first column takes firstWidth, because the list is empty just once; the others are
    // 10 wide. For WATER that makes water_can 5 wide and water_wcanw 10.
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, list.isEmpty() ? firstWidth : 10};
    // These are zero-based positions in `names`, not grid columns, and must lie inside the list:
    // {4, 5} for WATER marks water_w and water_avgw.
    for (int c : computed)
        list[c].computed = true;
    return list;
}

// The type of test is text(2): its seed is two blanks, which the width allows.
QList<TableColumn> generalColumns()
{
    // The names stand in TamselGeneral order, since the enum values index this list below and the
    // stored row when loading and saving.
    QList<TableColumn> list =
        columns({QStringLiteral("general_prov"), QStringLiteral("general_surc"), QStringLiteral("general_type"),
                 QStringLiteral("general_height"), QStringLiteral("general_mden"), QStringLiteral("general_pden"),
                 QStringLiteral("general_tamsel")});
    // Two characters hold the texts tamselTypeText makes, such as " 1"; a three-character text is
    // refused when saving.
    list[TamselType].width = 2;
    list[TamselType].seed = QStringLiteral("  ");
    list[TamselDesign].computed = true; // the design bearing ratio is a result
    return list;
}

// The test data is a single row, so no key column is named and the load reads row 0.
const ProjectTable kGeneralTable{
    .name = QStringLiteral("GENDATA"),
    .key = QString(),
    .columns = generalColumns(),
    .seededRows = 1,
};

const ProjectTable kWaterTable{
    .name = QStringLiteral("WATER"),
    .key = QStringLiteral("water_ID"),
    .columns = columns({QStringLiteral("water_can"), QStringLiteral("water_wcanw"), QStringLiteral("water_wcand"),
                        QStringLiteral("water_wcan"), QStringLiteral("water_w"), QStringLiteral("water_avgw")},
                       5, {4, 5}),
    .seededRows = 6,
    .shownRows = 6,
};

// The computed columns 5 and 6 are the wet and dry density; the five before them are typed.
const ProjectTable kCompactionTable{
    .name = QStringLiteral("COMPACTION"),
    .key = QStringLiteral("compaction_ID"),
    .columns =
        columns({QStringLiteral("compaction_mno"), QStringLiteral("compaction_nblow"),
                 QStringLiteral("compaction_vmold"), QStringLiteral("compaction_wc"), QStringLiteral("compaction_wm"),
                 QStringLiteral("compaction_wd"), QStringLiteral("compaction_dd")},
                5, {5, 6}),
    .seededRows = 6,
    .shownRows = 6,
};

// After date, time and the computed elapsed time, the molds follow in pairs: the dial reading at
// 3, 5 and 7, the swell worked out from it at 4, 6 and 8.
const ProjectTable kSwellTable{
    .name = QStringLiteral("SWELL"),
    .key = QStringLiteral("swell_ID"),
    .columns = columns({QStringLiteral("swell_date"), QStringLiteral("swell_time"), QStringLiteral("swell_etime"),
                        QStringLiteral("swell_s1"), QStringLiteral("swell_sp1"), QStringLiteral("swell_s2"),
                        QStringLiteral("swell_sp2"), QStringLiteral("swell_s3"), QStringLiteral("swell_sp3")},
                       10, {2, 4, 6, 8}),
    .seededRows = 5,
    .shownRows = 5,
};

// Unlike the other grids this one has no fixed length. A load ends at the first row with a blank
// penetrate_pen, so the seeded rows of a new project count as no readings at all.
const ProjectTable kPenetrateTable{
    .name = QStringLiteral("PENETRATE"),
    .key = QStringLiteral("penetrate_ID"),
    .columns = columns({QStringLiteral("penetrate_pen"), QStringLiteral("penetrate_read1"),
                        QStringLiteral("penetrate_load1"), QStringLiteral("penetrate_stress1"),
                        QStringLiteral("penetrate_read2"), QStringLiteral("penetrate_load2"),
                        QStringLiteral("penetrate_stress2"), QStringLiteral("penetrate_read3"),
                        QStringLiteral("penetrate_load3"), QStringLiteral("penetrate_stress3")},
                       10, {2, 3, 5, 6, 8, 9}),
    .seededRows = kTamselSeededReadings,
    .endColumns = {QStringLiteral("penetrate_pen")},
    .shownRows = -1,
};

// Container or mold n is grid column n, the table's columns grid rows 1, 2, ...; swell reading n is grid row
// n + 2; penetration reading n is grid row n - 1.
const GridLayout kWaterLayout{true, 1, cellRange(1, 6)};
// The second number of cellRange is a count, one for each column of the table: seven here from
// grid row 1, nine for swell and ten for penetration from grid column 0.
const GridLayout kCompactionLayout{true, 1, cellRange(1, 7)};
const GridLayout kSwellLayout{false, kTamselFirstSwellRow, cellRange(0, 9)};
const GridLayout kPenetrateLayout{false, 0, cellRange(0, 10)};

// Works on its own copy. Stripping the seeded blanks makes an untouched cell load as an empty
// string.
TextTable trimmed(TextTable rows)
{
    for (int r = 0; r < rows.rows(); ++r)
        for (int c = 0; c < rows.cols(); ++c)
            rows.setCell(r, c, rows.cell(r, c).trimmed());
    return rows;
}

// Both texts go into one arg call, so a percent sign followed by a digit in a database error is
// not taken for a place marker.
QString missing(const QString &place, const QString &why)
{
    return QStringLiteral("\"%1\" could not be loaded: %2").arg(place, why);
}

TableCaptions named(const QString &what, const QStringList &columnCaptions)
{
    // The row counts from zero and its caption from one: row 99 of the penetration table is
    // "penetration reading 100". `what` is captured by value because the function outlives this
    // call.
    return TableCaptions{.row = [what](int row) { return QStringLiteral("%1 %2").arg(what).arg(row + 1); },
                         .columns = columnCaptions};
}

} // namespace

QString tamselTypeText(int type)
{
    // Neither type is written as " 0", which differs from the seeded two blanks, but tamselType
    // reads both back as 0.
    return type == 1 || type == 2 ? Str(type) : QStringLiteral(" 0");
}

int tamselType(const QString &stored)
{
    // The number is compared before it is cast, so a missing number or one other than 1 or 2, such
    // as "3", gives 0.
    const auto n = leadingNumber(stored);
    return n && (*n == 1 || *n == 2) ? int(*n) : 0;
}

int tamselMaxPenetrations()
{
    // Taken from the table's description, so the limit follows the key column if that changes.
    return maxKeyedRows(kPenetrateTable);
}

// EnsureTamselTables creates just what is listed here, so a table added to the load or the save
// has to be added here too.
QList<ProjectTable> tamselProjectTables()
{
    return {kGeneralTable, kWaterTable, kCompactionTable, kSwellTable, kPenetrateTable};
}

bool EnsureTamselTables(Database &db)
{
    return ensureTables(db, tamselProjectTables());
}

// Fills the caller's data in place. A part whose table cannot be read keeps what it held before,
// possibly another project's values, and is named in the returned lines; an empty list means all
// was loaded whole.
QStringList LoadTamselTestData(Database &db, TamselTestData &data)
{
    QStringList problems;
    // A table that cannot be read and one without rows both end in the else branch, told apart
    // there by `rows`. `data.general` must already have TamselGeneralCount entries, as its default
    // has.
    if (const auto rows = loadTableRows(db, kGeneralTable); rows && rows->rows() > 0) {
        for (int c = 0; c < TamselGeneralCount; ++c)
            data.general[c] = rows->cell(0, c);
    } else {
        problems << missing(QStringLiteral("Test data"), rows ? QStringLiteral("no row") : db.lastError());
    }
    struct Grid {
        const ProjectTable &table;
        const GridLayout &layout;
        TextTable &grid;
        int rows;
        bool trim;
        QString place;
    };
    // Water is the one grid left untrimmed. Penetration is not listed because its number of rows
    // varies.
    const Grid grids[] = {
        {kWaterTable, kWaterLayout, data.grids.water, 6, false, QStringLiteral("Water Content")},
        {kCompactionTable, kCompactionLayout, data.grids.compaction, 6, true, QStringLiteral("Compaction")},
        {kSwellTable, kSwellLayout, data.grids.swell, 5, true, QStringLiteral("Swell")},
    };
    for (const Grid &g : grids) {
        const auto rows = loadTableRows(db, g.table);
        if (!rows) {
            // The error is taken here, before the next table's load can replace it, and the
            // remaining grids are still loaded.
            problems << missing(g.place, db.lastError());
            continue;
        }
        TextTable shown = g.trim ? trimmed(*rows) : *rows;
        // Cuts surplus rows but never adds any, since added blank rows would overwrite cells. With
        // four stored containers the count is min(4, 6) = 4, grid columns 5 and 6 keep their
        // contents and the line below reports 4 of 6.
        shown.setRows(std::min(shown.rows(), g.rows));
        rowsToGrid(shown, g.grid, g.layout);
        if (shown.rows() < g.rows)
            problems << QStringLiteral("\"%1\": the project holds %2 of its %3 rows; the others stay as they were.")
                            .arg(g.place)
                            .arg(shown.rows())
                            .arg(g.rows);
    }
    if (const auto rows = loadTableRows(db, kPenetrateTable)) {
        // A new grid replaces the old one, so a longer earlier test leaves no rows behind. With no
        // readings max(0, 1) still gives one empty row.
        TextTable grid(std::max(rows->rows(), 1), kTamselPenetrateCols);
        rowsToGrid(*rows, grid, kPenetrateLayout);
        data.grids.penetrate = grid;
    } else {
        problems << missing(QStringLiteral("Penetration"), db.lastError());
    }
    return problems;
}

bool SaveTamselTestData(Database &db, const TamselTestData &data, const std::function<bool()> &first,
                        const QString &firstPlace)
{
    TextTable general(1, TamselGeneralCount);
    // value() gives an empty string past the end, so a short list is saved with blanks.
    for (int c = 0; c < TamselGeneralCount; ++c)
        general.setCell(0, c, data.general.value(c));
    // The captions follow each table's column order and name the cell in messages. The fixed grids
    // pass their row count, while penetration passes none and so gives every grid row.
    const QList<TableSave> saves{
        {&kGeneralTable, general,
         named(QStringLiteral("Test data"),
               {QStringLiteral("Prov. Ring Constant, K"), QStringLiteral("Surcharge Weight"),
                QStringLiteral("Type of Test"), QStringLiteral("Height of Sample"),
                QStringLiteral("Maximum Dry Density"), QStringLiteral("% of Maximum Dry Density"),
                QStringLiteral("Design Bearing Ratio")}),
         QStringLiteral("Test data")},
        {&kWaterTable, rowsFromGrid(data.grids.water, kWaterLayout, 6),
         named(QStringLiteral("water content container"),
               {QStringLiteral("Container No."), QStringLiteral("Weight of Wet Soil + Container"),
                QStringLiteral("Weight of Dry Soil + Container"), QStringLiteral("Weight of Container"),
                QStringLiteral("Water Content"), QStringLiteral("Average Water Content")}),
         QStringLiteral("Water Content")},
        {&kCompactionTable, rowsFromGrid(data.grids.compaction, kCompactionLayout, 6),
         named(QStringLiteral("compaction mold column"),
               {QStringLiteral("Mold No."), QStringLiteral("Number of Blows per Layer"),
                QStringLiteral("Volume of Mold"), QStringLiteral("Weight of TAMSEL Mold + Compaction Soil"),
                QStringLiteral("Weight of TAMSEL Mold"), QStringLiteral("Wet Density"), QStringLiteral("Dry Density")}),
         QStringLiteral("Compaction")},
        {&kSwellTable, rowsFromGrid(data.grids.swell, kSwellLayout, 5),
         named(QStringLiteral("swell reading"),
               {QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("elapsed time"),
                QStringLiteral("dial reading of mold 1"), QStringLiteral("swell of mold 1"),
                QStringLiteral("dial reading of mold 2"), QStringLiteral("swell of mold 2"),
                QStringLiteral("dial reading of mold 3"), QStringLiteral("swell of mold 3")}),
         QStringLiteral("Swell")},
        {&kPenetrateTable, rowsFromGrid(data.grids.penetrate, kPenetrateLayout),
         named(QStringLiteral("penetration reading"),
               {QStringLiteral("penetration"), QStringLiteral("dial reading of mold 1"),
                QStringLiteral("load of mold 1"), QStringLiteral("stress of mold 1"),
                QStringLiteral("dial reading of mold 2"), QStringLiteral("load of mold 2"),
                QStringLiteral("stress of mold 2"), QStringLiteral("dial reading of mold 3"),
                QStringLiteral("load of mold 3"), QStringLiteral("stress of mold 3")}),
         QStringLiteral("Penetration")},
    };
    return saveProjectTables(db, saves, first, firstPlace);
}

StoredPlaces tamselStoredPlaces()
{
    // The tables, layouts and row counts match those of the save, so a place found here is the
    // place the save writes.
    return {.grids = {{QStringLiteral("MSHWater"), kWaterTable, kWaterLayout, 6},
                      {QStringLiteral("MSHCompaction"), kCompactionTable, kCompactionLayout, 6},
                      {QStringLiteral("MSHSwell"), kSwellTable, kSwellLayout, 5},
                      {QStringLiteral("MSHPenetrate1"), kPenetrateTable, kPenetrateLayout}},
            .boxes = {storedBox(QStringLiteral("txtK"), kGeneralTable, TamselK),
                      storedBox(QStringLiteral("txtWeight"), kGeneralTable, TamselWeight),
                      storedBox(QStringLiteral("txtH0"), kGeneralTable, TamselH0),
                      storedBox(QStringLiteral("txtDenmax"), kGeneralTable, TamselDenmax),
                      storedBox(QStringLiteral("txtPdenmax"), kGeneralTable, TamselPdenmax)}};
}

} // namespace gv
