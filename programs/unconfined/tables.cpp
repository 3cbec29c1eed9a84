/*
 * Describes how the unconfined compression test is stored in the project database: one sample
 * table and one readings table per specimen, plus a single results table. Creating the tables,
 * loading, saving and listing the stored places all use the same constant descriptions and
 * layouts, so a change to a column order has to be followed in each of them. Loading turns stored
 * rows into boxes and grids and collects a message for each part that fails. Saving does the
 * reverse, collecting five table saves before one call writes them.
 */
#include "programs/unconfined/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

#include <algorithm>

namespace gv {

namespace {

// The numbers in `computed` are positions in `names`, counted from 0, and must lie inside it;
// inserting a name earlier in the list shifts the ones to pass.
QList<TableColumn> columns(const QStringList &names, const QList<int> &computed = {})
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, 10};
    for (int c : computed)
        list[c].computed = true;
    return list;
}

// The column order is relied on elsewhere: 0 to 2 are the ring boxes, and 3 to 10 follow
// kSampleCells entry by entry, as do the captions in kSampleCaptions.
ProjectTable sampleTable(const QString &name)
{
    return ProjectTable{
        .name = name,
        .key = QString(),
        .columns = columns({QStringLiteral("prov_no"), QStringLiteral("prov_k"), QStringLiteral("prov_rate"),
                            QStringLiteral("sdata_dia"), QStringLiteral("sdata_height"), QStringLiteral("sdata_area"),
                            QStringLiteral("sdata_volume"), QStringLiteral("sdata_weight"), QStringLiteral("sdata_wc"),
                            QStringLiteral("sdata_wuw"), QStringLiteral("sdata_duw")},
                           {5, 6, 9, 10}), // area, volume and unit weights follow from the typed sizes
        .seededRows = 1,
    };
}

// The first two columns must stay at the positions ColDial and ColRing, because throughTyped looks
// up table rows with those indices.
ProjectTable readingsTable(const QString &name)
{
    return ProjectTable{
        .name = name,
        .key = QStringLiteral("unconfined_no"),
        .keyWidth = 3,
        .columns = columns({QStringLiteral("unconfined_dprov"), QStringLiteral("unconfined_lprov"),
                            QStringLiteral("unconfined_vdef"), QStringLiteral("unconfined_astrain"),
                            QStringLiteral("unconfined_corr"), QStringLiteral("unconfined_aload"),
                            QStringLiteral("unconfined_vstress")},
                           {2, 3, 4, 5, 6}), // the dial and ring readings are typed
        .seededRows = kUnconfinedSeededReadings,
        // Every stored row is read and written where it stands: a reading typed after a blank dial reading is kept,
        // though the calculation ends at the blank (see throughTyped).
        .shownRows = -1,
    };
}

// Indexed by specimen number, the same k that Specimen(k) and data.specimens[k] use, so the order
// of the two entries matters here and in kReadingTables.
const ProjectTable kSampleTables[2] = {sampleTable(QStringLiteral("UNDISTURBED")),
                                       sampleTable(QStringLiteral("UNDISTURBED1"))};
const ProjectTable kReadingTables[2] = {readingsTable(QStringLiteral("UNCONFINED")),
                                        readingsTable(QStringLiteral("UNCONFINED1"))};
// One row for both specimens. Loading and saving each list the seven result texts in this column
// order.
const ProjectTable kResultTable{
    .name = QStringLiteral("RESULT"),
    .key = QString(),
    .columns =
        columns({QStringLiteral("result_compress"), QStringLiteral("result_shear"), QStringLiteral("result_failure"),
                 QStringLiteral("result_compress1"), QStringLiteral("result_shear1"), QStringLiteral("result_failure1"),
                 QStringLiteral("result_sen")},
                {0, 1, 2, 3, 4, 5, 6}),
    .seededRows = 1,
};

// Reading n is grid row n.
const GridLayout kReadingsLayout{false, 1, cellRange(0, kUnconfinedCols)};
// The sample columns after the three ring boxes: cells (0..3, 1), then (0..3, 3).
const int kSampleCells[8][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};

// The rows up to the last one with a dial or ring reading typed: the readings a grid shows and a save writes, blank
// rows between them included; the stored rows after them go back to their seeds at the next save.
TextTable throughTyped(TextTable rows)
{
    // Counts back from the end, so only trailing rows are cut: with dial readings in rows 1 to 3
    // and 5 and just a ring reading in row 7, n stops at 7 and blank rows 4 and 6 stay. Cells
    // holding only spaces count as blank, computed columns are not consulted, and a table with
    // nothing typed ends with 0 rows.
    int n = rows.rows();
    while (n > 0 && rows.cell(n - 1, ColDial).trimmed().isEmpty() && rows.cell(n - 1, ColRing).trimmed().isEmpty())
        --n;
    rows.setRows(n);
    return rows;
}

QString missing(const QString &place, const QString &why)
{
    // Both texts go in with one arg call, so a percent sign and digit inside the place are not
    // taken for a placeholder.
    return QStringLiteral("\"%1\" could not be loaded: %2").arg(place, why);
}

const QStringList kReadingCaptions{
    QStringLiteral("Deformation Dial Reading"), QStringLiteral("Load Proving Ring Reading"),
    QStringLiteral("Vertical Deformation"),     QStringLiteral("Axial Strain"),
    QStringLiteral("Corrected Area"),           QStringLiteral("Axial Load"),
    QStringLiteral("Vertical Stress")};
const QStringList kSampleCaptions{QStringLiteral("Proving Ring No."), QStringLiteral("Proving Ring Constant(K)"),
                                  QStringLiteral("Loading Rate"),     QStringLiteral("Sample Diameter"),
                                  QStringLiteral("Sample Height"),    QStringLiteral("Sample Area"),
                                  QStringLiteral("Sample Volume"),    QStringLiteral("Weight of Sample"),
                                  QStringLiteral("Water Content"),    QStringLiteral("Wet Unit Weight"),
                                  QStringLiteral("Dry Unit Weight")};
// The first three captions come again for the second specimen's columns, then the sensitivity.
const QStringList kResultCaptions{QStringLiteral("Unconfined compressive Strength"),
                                  QStringLiteral("Undrained Shear Strength"),
                                  QStringLiteral("Strain at Failure"),
                                  QStringLiteral("Unconfined compressive Strength"),
                                  QStringLiteral("Undrained Shear Strength"),
                                  QStringLiteral("Strain at Failure"),
                                  QStringLiteral("Sensitivity")};

} // namespace

int unconfinedMaxReadings()
{
    // The smaller of the two limits, so that a single count fits either specimen's table.
    return std::min(maxKeyedRows(kReadingTables[0]), maxKeyedRows(kReadingTables[1]));
}

QList<ProjectTable> unconfinedProjectTables()
{
    return {kSampleTables[0], kSampleTables[1], kReadingTables[0], kReadingTables[1], kResultTable};
}

bool EnsureUnconfinedTables(Database &db)
{
    return ensureTables(db, unconfinedProjectTables());
}

// Each part loads independently: one that fails adds a message and leaves its fields in `data` as
// they were, while the others are still read. An empty list means that every part was loaded.
QStringList LoadUnconfinedTestData(Database &db, UnconfinedTestData &data)
{
    QStringList problems;
    for (int k = 0; k < 2; ++k) {
        UnconfinedSpecimen &s = data.specimens[k];
        const QString place = specimenCaption(Specimen(k));
        if (const auto rows = loadTableRows(db, kSampleTables[k]); rows && rows->rows() > 0) {
            s.no = rows->cell(0, 0);
            s.k = rows->cell(0, 1);
            s.rate = rows->cell(0, 2);
            // Table column 3 + i goes to the i-th cell of kSampleCells: i = 4 reads column 7, the
            // weight, into cell (0, 3).
            for (int i = 0; i < 8; ++i)
                s.sample.setCell(kSampleCells[i][0], kSampleCells[i][1], rows->cell(0, 3 + i));
        } else {
            // `rows` is still in scope here and tells the two cases apart: a failed read gives the
            // database error, a table without a row gives "no row".
            problems << missing(place + QStringLiteral(" data"), rows ? QStringLiteral("no row") : db.lastError());
        }
        if (const auto rows = loadTableRows(db, kReadingTables[k])) {
            const TextTable readings = throughTyped(*rows);
            // One row more than the readings, since reading 1 stands in grid row 1, and never
            // fewer than one reading row: 7 readings give 8 rows, none gives 2.
            TextTable grid(std::max(readings.rows(), 1) + 1, kUnconfinedCols);
            rowsToGrid(readings, grid, kReadingsLayout);
            s.readings = grid;
        } else {
            problems << missing(place + QStringLiteral(" readings"), db.lastError());
        }
    }
    if (const auto rows = loadTableRows(db, kResultTable); rows && rows->rows() > 0) {
        UnconfinedResults &r = data.results;
        // Must follow the column order of kResultTable, like `values` in SaveUnconfinedTestData.
        QString *boxes[7] = {&r.com, &r.su, &r.failure, &r.com1, &r.su1, &r.failure1, &r.sen};
        for (int c = 0; c < 7; ++c)
            *boxes[c] = rows->cell(0, c);
    } else {
        problems << missing(QStringLiteral("Results"), rows ? QStringLiteral("no row") : db.lastError());
    }
    return problems;
}

bool SaveUnconfinedTestData(Database &db, const UnconfinedTestData &data, const std::function<bool()> &first,
                            const QString &firstPlace)
{
    QList<TableSave> saves;
    for (int k = 0; k < 2; ++k) {
        const UnconfinedSpecimen &s = data.specimens[k];
        const QString place = specimenCaption(Specimen(k));
        TextTable sample(1, 11);
        sample.setCell(0, 0, s.no);
        sample.setCell(0, 1, s.k);
        sample.setCell(0, 2, s.rate);
        for (int i = 0; i < 8; ++i)
            sample.setCell(0, 3 + i, s.sample.cell(kSampleCells[i][0], kSampleCells[i][1]));
        // The save keeps a pointer to the table description, which is a constant of this file and
        // outlives the call. The caption function captures `place` by value because it is used
        // after this loop pass has ended.
        saves << TableSave{&kSampleTables[k], sample,
                           TableCaptions{.row = [place](int) { return QStringLiteral("\"%1\"").arg(place); },
                                         .columns = kSampleCaptions},
                           place};
        // Rows count from 0 here, so row 3 is named "reading 4"; blank rows kept between readings
        // keep that number equal to the grid row.
        saves << TableSave{
            &kReadingTables[k], throughTyped(rowsFromGrid(s.readings, kReadingsLayout)),
            TableCaptions{
                .row = [place](int row) { return QStringLiteral("reading %1 of \"%2\"").arg(row + 1).arg(place); },
                .columns = kReadingCaptions},
            place};
    }
    const UnconfinedResults &r = data.results;
    TextTable results(1, 7);
    const QString values[7] = {r.com, r.su, r.failure, r.com1, r.su1, r.failure1, r.sen};
    for (int c = 0; c < 7; ++c)
        results.setCell(0, c, values[c]);
    saves << TableSave{
        &kResultTable, results,
        TableCaptions{.row = [](int) { return QStringLiteral("the results"); }, .columns = kResultCaptions},
        QStringLiteral("Graph of Unconfined Compression Test")};
    return saveProjectTables(db, saves, first, firstPlace);
}

StoredPlaces unconfinedStoredPlaces()
{
    // Each specimen's page: its ring boxes and sample cells fill the one row of its sample table (the sample cells in
    // the columns from 3 on, kSampleCells), its readings grid its readings table.
    StoredPlaces places;
    for (int k = 0; k < 2; ++k) {
        // The second specimen's controls carry the first one's names with "1" added, as in txtK
        // and txtK1.
        const QString n = k == 0 ? QString() : QStringLiteral("1");
        const ProjectTable &sample = kSampleTables[k];
        places.boxes << storedBox(QStringLiteral("txtNo") + n, sample, 0)
                     << storedBox(QStringLiteral("txtK") + n, sample, 1)
                     << storedBox(QStringLiteral("txtRate") + n, sample, 2);
        // One grid column at a time: the table's one row stands in it, each sample column at its grid row.
        for (int col : {1, 3}) {
            // Columns without a cell in this grid column stay at -1. For col 1, table columns 3 to
            // 6 get grid rows 0 to 3; for col 3, columns 7 to 10 do.
            QList<int> cells(sample.columns.size(), -1);
            for (int i = 0; i < 8; ++i)
                if (kSampleCells[i][1] == col)
                    cells[3 + i] = kSampleCells[i][0];
            places.grids << StoredGrid{QStringLiteral("MSHSdata") + n, sample, GridLayout{true, col, cells}, 1};
        }
        // The same layout as in loading and saving, so a place found through this list is the cell
        // the reading is stored from.
        places.grids << StoredGrid{QStringLiteral("MSHUnconfined") + n, kReadingTables[k], kReadingsLayout};
    }
    return places;
}

} // namespace gv
