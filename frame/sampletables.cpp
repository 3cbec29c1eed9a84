/*
 * Loads and saves the project tables of tests made on several specimens: a row of results for each
 * specimen, the sample rows and a grid of readings. The loaders report trouble as nullopt or as
 * problem texts. The saves that carry results check their widths first, and whole-test saves hand
 * their tables to saveProjectTables with the general data as a further step. Specimen numbers
 * count from 1, table rows from 0.
 */
#include "frame/sampletables.h"

namespace gv {

// nullopt stands both for a table that could not be loaded and for a specimen outside 1 to the row
// count; the result alone does not tell them apart.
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

// An empty string means the values fit. A value of exactly the column's width passes, the first
// longer one is named by its caption, and values past the last column are not checked.
QString specimenResultRefusal(const SpecimenResultRow &result, const QStringList &values)
{
    const QList<TableColumn> &columns = result.table->columns;
    for (int i = 0; i < values.size() && i < columns.size(); ++i)
        if (values[i].size() > columns[i].width)
            return QStringLiteral("%1 holds more than %2 characters; nothing was saved.")
                .arg(result.captions.value(i))
                .arg(columns[i].width);
    return QString();
}

bool storeSpecimenResults(Database &db, const SpecimenResultRow &result, int specimen, const QStringList &values)
{
    const QString refusal = specimenResultRefusal(result, values);
    if (!refusal.isEmpty()) {
        // The refusal is set as the database's error, since the return value says only that
        // nothing was stored.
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
        problems << QStringLiteral("The table %1 of \"%2\" could not be loaded: %3").arg(table.name, place, db.lastError());
        return TextTable();
    }
    // Rows beyond the specimens are dropped without a problem text, and missing ones shorten the
    // result: 2 rows for 3 specimens give a table of 2 and the text "holds 2 of its 3".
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
    // Set before the load, so a failed load or an empty table still leaves one row to work with,
    // its first seededCols cells holding two blanks.
    readings = TextTable(1, cols);
    for (int c = 0; c < seededCols; ++c)
        readings.setCell(0, c, QStringLiteral("  "));
    const auto rows = loadTableRows(db, table);
    if (!rows)
        return {QStringLiteral("The table %1 of \"%2\" could not be loaded: %3")
                    .arg(table.name, place, db.lastError())};
    if (rows->rows() > 0) {
        // Stored rows take the place of the seeded row: the grid starts again from no rows before
        // rowsToGrid fills it.
        readings = TextTable(0, cols);
        rowsToGrid(*rows, readings, layout);
    }
    return {};
}

bool saveSpecimenTest(Database &db, HeadLayout head, const ProjectHeaderRecord &general,
                      const SpecimenGridRows &sample, const SpecimenGridRows &readings,
                      const SpecimenResultRow &result, int specimen, const QStringList &values)
{
    // Checked here because this save does not pass through storeSpecimenResults; a value that is
    // too long stops it before any table is handed over.
    const QString refusal = specimenResultRefusal(result, values);
    if (!refusal.isEmpty()) {
        db.setError(refusal);
        return false;
    }
    const QList<TableSave> saves{
        {sample.table, sample.rows,
         {.row = [](int i) { return QStringLiteral("specimen No.%1").arg(i + 1); }, .columns = sample.captions},
         QStringLiteral("Sample Data")},
        {readings.table, readings.rows,
         {.row = [](int i) { return QStringLiteral("reading %1 of \"Data Monitor\"").arg(i + 1); },
          .columns = readings.captions},
         QStringLiteral("Data Monitor")},
    };
    return saveProjectTables(
        db, saves,
        [&] {
            // The results row is updated only after the general data is saved, and a failure of
            // either fails the whole step.
            return saveGeneralData(db, head, general) &&
                   updateKeyedRow(db, *result.table, specimen, values);
        },
        QStringLiteral("General Data"));
}

bool saveSpecimenTable(Database &db, HeadLayout head, const ProjectHeaderRecord &general, const ProjectTable &table,
                       const TextTable &rows, const QString &place, const QStringList &columnCaptions)
{
    const QList<TableSave> saves{
        {&table, rows,
         {.row = [place](int i) { return QStringLiteral("row %1 of \"%2\"").arg(i + 1).arg(place); },
          .columns = columnCaptions},
         place}};
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, head, general); }, QStringLiteral("General Data"));
}

} // namespace gv
