/*
 * Moves a materials test's specimen and reading tables between the project database and text
 * grids. Loading reads a whole table, keeps the rows wanted and reports trouble as lines of text,
 * so the caller can still show what was found. Saving checks the results' widths first, then hands
 * the grid rows and a callback for the remaining writes to saveProjectTables. Specimen n is key n,
 * loaded row n - 1 and sample grid column n.
 */
#include "frame/project/sampletables.h"

namespace gv {

// Takes the row by its position, so it relies on loadTableRows returning rows in key order. An
// unreadable table and a number out of range give the same empty result.
std::optional<QStringList> loadSpecimenResults(Database &db, const SpecimenResultRow &result, int specimen)
{
    const auto rows = loadTableRows(db, *result.table);
    if (!rows || specimen < 1 || specimen > rows->rows())
        return std::nullopt;
    QStringList values;
    for (int c = 0; c < rows->cols(); ++c)
        values << rows->cell(specimen - 1, c);
    return values;
}

// A value exactly as wide as its column passes: in a column of 3, "100" fits and "1000" is
// refused. Values beyond the table's columns are not measured.
QString specimenResultRefusal(const SpecimenResultRow &result, const QStringList &values)
{
    const QList<TableColumn> &columns = result.table->columns;
    for (int i = 0; i < values.size() && i < columns.size(); ++i)
        if (values[i].size() > columns[i].width)
            return QStringLiteral("%1 holds more than %2 characters. Nothing was saved.")
                .arg(result.captions.value(i))
                .arg(columns[i].width);
    return QString();
}

bool storeSpecimenResults(Database &db, const SpecimenResultRow &result, int specimen, const QStringList &values)
{
    const QString refusal = specimenResultRefusal(result, values);
    if (!refusal.isEmpty()) {
        db.setError(refusal);
        return false;
    }
    return updateKeyedRow(db, *result.table, specimen, values);
}

TextTable loadSpecimenSamples(Database &db, const ProjectTable &table, const QString &place, int specimens,
                              const QString &noun, QStringList &problems)
{
    const auto rows = loadTableRows(db, table);
    if (!rows) {
        problems
            << QStringLiteral("The table %1 of \"%2\" could not be loaded: %3").arg(table.name, place, db.lastError());
        return TextTable();
    }
    // Surplus rows are dropped without a problem line: three stored rows give 2 for two specimens,
    // but 3 and a problem line for four.
    const int n = std::min(rows->rows(), specimens);
    if (n < specimens)
        problems << QStringLiteral("The table %1 of \"%2\" holds %3 of its %4 %5.")
                        .arg(table.name, place)
                        .arg(n)
                        .arg(specimens)
                        .arg(noun);
    TextTable out(n, rows->cols());
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < rows->cols(); ++c)
            out.setCell(i, c, rows->cell(i, c));
    return out;
}

QStringList loadSpecimenReadings(Database &db, const ProjectTable &table, const GridLayout &layout, int cols,
                                 int seededCols, const QString &place, TextTable &readings)
{
    // The blank row is set before the load, so an unreadable table and an empty one both leave the
    // grid with it.
    readings = TextTable(1, cols);
    for (int c = 0; c < seededCols; ++c)
        readings.setCell(0, c, QStringLiteral("  "));
    const auto rows = loadTableRows(db, table);
    if (!rows)
        return {
            QStringLiteral("The table %1 of \"%2\" could not be loaded: %3").arg(table.name, place, db.lastError())};
    if (rows->rows() > 0) {
        // Starts again from no rows, so the blank row does not stay among stored readings.
        readings = TextTable(0, cols);
        rowsToGrid(*rows, readings, layout);
    }
    return {};
}

bool saveSpecimenTest(Database &db, HeadLayout head, const ProjectHeaderRecord &general, const SpecimenGridRows &sample,
                      const SpecimenGridRows &readings, const SpecimenResultRow &result, const QList<QStringList> &rows)
{
    // Every specimen is checked before saveProjectTables is called, so a wide value in the last
    // one stops the save before the first is written.
    for (const QStringList &values : rows) {
        const QString refusal = specimenResultRefusal(result, values);
        if (!refusal.isEmpty()) {
            db.setError(refusal);
            return false;
        }
    }
    const QList<TableSave> saves{
        {sample.table,
         sample.rows,
         {.row = [](int i) { return QStringLiteral("specimen No.%1").arg(i + 1); }, .columns = sample.captions},
         QStringLiteral("Sample Data")},
        {readings.table,
         readings.rows,
         {.row = [](int i) { return QStringLiteral("reading %1 of \"Data Monitor\"").arg(i + 1); },
          .columns = readings.captions},
         QStringLiteral("Data Monitor"),
         readings.tooWide},
    };
    return saveProjectTables(
        db, saves,
        [&] {
            if (!saveGeneralData(db, head, general))
                return false;
            // Calls updateKeyedRow directly because the widths were checked above; rows[0] goes
            // under key 1.
            for (int i = 0; i < rows.size(); ++i)
                if (!updateKeyedRow(db, *result.table, i + 1, rows[i]))
                    return false;
            return true;
        },
        QStringLiteral("General Data"));
}

bool saveSpecimenTable(Database &db, HeadLayout head, const ProjectHeaderRecord &general, const ProjectTable &table,
                       const TextTable &rows, const QString &place, const QStringList &columnCaptions)
{
    // The lambda captures place by value, so it holds its own copy of the name.
    const QList<TableSave> saves{
        {&table,
         rows,
         {.row = [place](int i) { return QStringLiteral("row %1 of \"%2\"").arg(i + 1).arg(place); },
          .columns = columnCaptions},
         place}};
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, head, general); }, QStringLiteral("General Data"));
}

QList<TableColumn> sameWidthColumns(const QStringList &names, int width)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, width};
    return list;
}

ProjectTable deformationReadingsTable(int seededRows)
{
    return {.name = QStringLiteral("RESULT1"),
            .key = QStringLiteral("result_no"),
            .columns = sameWidthColumns({QStringLiteral("result_load"), QStringLiteral("result_deform1"),
                                         QStringLiteral("result_deform2"), QStringLiteral("result_deform3"),
                                         QStringLiteral("result_deform4"), QStringLiteral("result_deform5"),
                                         QStringLiteral("result_deform6")},
                                        10),
            .seededRows = seededRows,
            .endColumns = {QStringLiteral("result_load")}};
}

TextTable seededRowsFromGrid(const TextTable &grid, const GridLayout &layout)
{
    TextTable rows = rowsFromGrid(grid, layout);
    // cells has one entry a table column, negative where the grid does not show it: {0, 1, -1}
    // blanks column 2. It must follow rowsFromGrid, which makes the rows.
    for (int c = 0; c < layout.cells.size(); ++c)
        if (layout.cells[c] < 0)
            for (int i = 0; i < rows.rows(); ++i)
                rows.setCell(i, c, kBlankSeed);
    return rows;
}

TextTable specimenColumnRows(const TextTable &grid, int specimens, const QList<QStringList> &boxes)
{
    // Row 0 of the grid is not copied, so a grid of 3 rows gives 2 values a specimen, and one box
    // list makes 3 table columns.
    const int values = grid.rows() - 1;
    TextTable rows(specimens, values + int(boxes.size()));
    for (int n = 1; n <= specimens; ++n) {
        for (int r = 1; r <= values; ++r)
            rows.setCell(n - 1, r - 1, grid.cell(r, n));
        // value() gives an empty string where a box list is shorter than the specimen count.
        for (int b = 0; b < boxes.size(); ++b)
            rows.setCell(n - 1, values + b, boxes[b].value(n - 1));
    }
    return rows;
}

void specimenColumnsFromRows(const TextTable &rows, TextTable &grid, const QList<QStringList *> &boxes)
{
    // The split between values and boxes comes from the grid's height, so the grid must already
    // have the height it had when the rows were made.
    const int values = grid.rows() - 1;
    // Runs over the loaded rows, so the grid needs one column more than there are rows.
    for (int i = 0; i < rows.rows(); ++i) {
        for (int r = 1; r <= values; ++r)
            grid.setCell(r, i + 1, rows.cell(i, r - 1));
        // The lists are not grown: a box value past a list's end is skipped.
        for (int b = 0; b < boxes.size(); ++b)
            if (i < boxes[b]->size())
                (*boxes[b])[i] = rows.cell(i, values + b);
    }
}

QStringList loadSpecimenTest(Database &db, const SpecimenTestTables &tables, TextTable &sampleRows, TextTable &readings)
{
    // A failed sample table does not stop the readings from loading; the sample's problems come
    // first.
    QStringList problems;
    sampleRows =
        loadSpecimenSamples(db, *tables.sample, QStringLiteral("Sample Data"), tables.specimens, tables.noun, problems);
    problems << loadSpecimenReadings(db, *tables.readings, tables.readingsLayout, tables.readingCols,
                                     tables.seededReadingCols, QStringLiteral("Data Monitor"), readings);
    return problems;
}

// The sample rows are already in table form and pass straight through, while the readings are
// still grid text and are converted here.
bool saveSpecimenTest(Database &db, const SpecimenTestTables &tables, const ProjectHeaderRecord &general,
                      const TextTable &sampleRows, const TextTable &readings, const QList<QStringList> &results,
                      const std::function<QString(int column, const QList<int> &rows)> &readingsTooWide)
{
    return saveSpecimenTest(
        db, tables.head, general, {tables.sample, sampleRows, tables.sampleCaptions},
        {tables.readings, seededRowsFromGrid(readings, tables.readingsLayout), tables.readingCaptions, readingsTooWide},
        tables.result, results);
}

} // namespace gv
