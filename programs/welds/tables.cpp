/*
 * Carries the weld results between the form's grid, where each specimen is a column, and RESULT1,
 * where each specimen is a row. weldTable describes the database side and weldTableGridRows the
 * matching grid rows; the two conversions, the captions used in a save and the stored places all
 * rest on that pairing. A load reads the rows and turns them into cells, while a save turns the
 * cells into rows and passes them on together with the general data.
 */
#include "programs/welds/tables.h"

#include "programs/welds/calculation.h"

namespace gv {

const ProjectTable &weldTable()
{
    // Fixed slots: the three specimens load in full, an empty one between filled ones included. The area and the
    // tensile strength are worked out.
    static const ProjectTable table{.name = QStringLiteral("RESULT1"),
                                    .key = QStringLiteral("result_no"),
                                    .columns = {{QStringLiteral("result_material"), 10},
                                                {QStringLiteral("result_weld"), 15},
                                                {QStringLiteral("result_dimension1"), kSectionWidth},
                                                {QStringLiteral("result_area"), 10, kBlankSeed, true},
                                                {QStringLiteral("result_dimension2"), kSectionWidth},
                                                {QStringLiteral("result_maxload"), 10},
                                                {QStringLiteral("result_tensile"), 10, kBlankSeed, true},
                                                {QStringLiteral("result_failure"), 20}},
                                    .seededRows = kWeldSpecimens};
    return table;
}

// Entry c is the grid row held in weldTable's column c, so both lists must keep the same order and
// length: entry 3, kAreaRow, pairs with result_area.
const QList<int> &weldTableGridRows()
{
    static const QList<int> rows{kMaterialRow, kWeldTypeRow, kReducedRow, kAreaRow,
                                 kRuptureRow,  kMaxLoadRow,  kTensileRow, kFailureRow};
    return rows;
}

// Specimen s becomes row s - 1, so the cell at kAreaRow in grid column 2 lands in row 1, column 3.
TextTable weldRowsFromCells(const TextTable &cells)
{
    const QList<int> &gridRows = weldTableGridRows();
    TextTable rows(kWeldSpecimens, int(gridRows.size()));
    for (int s = 1; s <= kWeldSpecimens; ++s)
        for (int c = 0; c < gridRows.size(); ++c)
            rows.setCell(s - 1, c, cells.cell(gridRows[c], s));
    return rows;
}

// A specimen without a row is overwritten with blanks: given two rows, grid column 3 is cleared.
// Column 0 and the unlisted grid rows are left alone.
void weldCellsFromRows(const TextTable &rows, TextTable &cells)
{
    const QList<int> &gridRows = weldTableGridRows();
    for (int s = 1; s <= kWeldSpecimens; ++s)
        for (int c = 0; c < gridRows.size(); ++c)
            cells.setCell(gridRows[c], s, s - 1 < rows.rows() ? rows.cell(s - 1, c) : QString());
}

QList<ProjectTable> weldsProjectTables()
{
    return {weldTable()};
}

bool EnsureWeldTable(Database &db)
{
    return ensureTables(db, weldsProjectTables());
}

std::optional<TextTable> LoadWeldCells(Database &db)
{
    const auto rows = loadTableRows(db, weldTable());
    if (!rows)
        return std::nullopt;
    TextTable cells(kWeldGridRows, kWeldGridCols);
    weldCellsFromRows(*rows, cells);
    return cells;
}

bool SaveWeldData(Database &db, const ProjectHeaderRecord &general, const TextTable &cells)
{
    // Captions are gathered in table order, so that caption c names the value in column c.
    QStringList columns;
    for (int r : weldTableGridRows())
        columns << weldRowCaptions().value(r);
    const QString place = QStringLiteral("Tension Testing");
    // The table's address outlives this call because weldTable returns a static. The row index
    // starts at 0, hence the + 1.
    const QList<TableSave> saves{
        {&weldTable(),
         weldRowsFromCells(cells),
         {.row = [](int i) { return QStringLiteral("Specimen No.%1").arg(i + 1); }, .columns = columns},
         place}};
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::WideMaterialHeadLayout, general); },
        QStringLiteral("General Data"));
}

StoredPlaces weldsStoredPlaces()
{
    // Specimen n is grid column n, the table's columns in the grid rows weldTableGridRows names.
    return {
        .grids = {{QStringLiteral("MSHWelds"), weldTable(), GridLayout{true, 1, weldTableGridRows()}, kWeldSpecimens}}};
}

} // namespace gv
