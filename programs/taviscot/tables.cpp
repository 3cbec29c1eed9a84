/*
 * Describes the project tables DATA and RESULT as two constants, from which seeding, loading,
 * saving, the specimen limit and the map of stored places all work. Loading reads the two tables
 * independently and gives a grid without filled rows one blank row. Saving hands both grids, with
 * a callback for the general data, to a single saveProjectTables call, so they stand or fall
 * together. Cells, column names and captions are matched by position, so a change of order in one
 * list has to be made in its partners too. The name lists must stay above the tables, which copy
 * them during static initialisation.
 */
#include "programs/taviscot/tables.h"

#include "frame/project/projecttables.h"

#include <algorithm>

namespace gv {

namespace {

// Gives all columns the one width that moistureCellWidth also returns for the readings grid, so a
// text that fits its cell fits its column. The computed mark is left for resultColumns to set.
QList<TableColumn> columns(const QStringList &names)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, kMoistureValueWidth};
    return list;
}

// Position is the grid column: 0 the specimen, 1 to 4 the readings before the oven, 5 to 8 those
// after it.
const QStringList kDataColumns{
    QStringLiteral("data_specimen"), QStringLiteral("data_bwidth"),  QStringLiteral("data_bthick"),
    QStringLiteral("data_blength"),  QStringLiteral("data_bweight"), QStringLiteral("data_awidth"),
    QStringLiteral("data_athick"),   QStringLiteral("data_alength"), QStringLiteral("data_aweight")};
// Result column c, from 1 to 4, pairs with reading column kAfterCol + c - 1. resultsTooWide
// depends on that pairing.
const QStringList kResultColumns{QStringLiteral("result_specimen"), QStringLiteral("result_swidth"),
                                 QStringLiteral("result_sthick"), QStringLiteral("result_slength"),
                                 QStringLiteral("result_moisture")};

// The shrinkages and the moisture content are worked out; the specimen column repeats the typed one.
QList<TableColumn> resultColumns()
{
    QList<TableColumn> list = columns(kResultColumns);
    // Starts at 1 to pass over the specimen name, which is copied text and not a calculated value.
    for (int c = 1; c < list.size(); ++c)
        list[c].computed = true;
    return list;
}

// The load ends at the first row whose cells are all blank: a specimen named "0" or "S1" is a value.
const ProjectTable kDataTable{.name = QStringLiteral("DATA"),
                              .key = QStringLiteral("data_no"),
                              .columns = columns(kDataColumns),
                              .seededRows = kSeededSpecimens,
                              .endColumns = kDataColumns};

// RESULT ends at its own first blank row, not at DATA's, so the two loaded grids can differ in
// length.
const ProjectTable kResultTable{.name = QStringLiteral("RESULT"),
                                .key = QStringLiteral("result_no"),
                                .columns = resultColumns(),
                                .seededRows = kSeededSpecimens,
                                .endColumns = kResultColumns};

const QStringList kReadingCaptions{QStringLiteral("Specimen"),
                                   QStringLiteral("Before Oven Width"),
                                   QStringLiteral("Before Oven Thickness"),
                                   QStringLiteral("Before Oven Length"),
                                   QStringLiteral("Before Oven Weight"),
                                   QStringLiteral("After Oven Width"),
                                   QStringLiteral("After Oven Thickness"),
                                   QStringLiteral("After Oven Length"),
                                   QStringLiteral("After Oven Weight")};
const QStringList kResultCaptions{QStringLiteral("Specimen"), QStringLiteral("Shrinkage at Width"),
                                  QStringLiteral("Shrinkage at Thickness"), QStringLiteral("Shrinkage at Length"),
                                  QStringLiteral("Moisture Content")};

// Result column `column` (a quantity) of `rows` too wide: its after-oven value divides, so it is named.
QString resultsTooWide(const TextTable &readings, int column, const QList<int> &rows)
{
    // Column 2 gives index 5 + 2 - 1 = 6, "After Oven Thickness". Column 0 must not come here: it
    // would name "Before Oven Weight".
    const QString after = u'"' + kReadingCaptions[kAfterCol + column - 1] + u'"';
    const QString result = u'"' + kResultCaptions[column] + u'"';
    if (rows.size() > 1)
        return QStringLiteral("Specimen %1: their %2 makes the %3 too wide: left blank.")
            .arg(rowRuns(rows, QStringLiteral("row"), QStringLiteral("rows")), after, result);
    // Needs a non-empty list. The row numbers count from 0, hence the i + 1 in the text below.
    const int i = rows.front();
    const QString specimen = readings.cell(i, 0).trimmed();
    // The row number is filled in first, then the four texts in one arg call, so a specimen named
    // "%4" is not taken for a placeholder. A blank name drops the bracketed part.
    return QStringLiteral("Specimen row %1%2: %3 %4 makes the %5 too wide: left blank.")
        .arg(i + 1)
        .arg(specimen.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(specimen), after,
             readings.cell(i, kAfterCol + column - 1).trimmed(), result);
}

// The loaded rows, or one blank row when the table holds none.
TextTable atLeastOneRow(const TextTable &rows, int cols)
{
    return rows.rows() > 0 ? rows : TextTable(1, cols);
}

} // namespace

int moistureCellWidth(int row, int col)
{
    return row >= 2 && col >= 0 && col < kMoistureCols ? kMoistureValueWidth : 0;
}

int moistureMaxSpecimens()
{
    // A specimen needs a row in both tables, so the smaller limit holds.
    return std::min(maxKeyedRows(kDataTable), maxKeyedRows(kResultTable));
}

QList<ProjectTable> taviscotProjectTables()
{
    return {kDataTable, kResultTable};
}

bool EnsureMoistureTables(Database &db)
{
    return ensureTables(db, taviscotProjectTables());
}

QStringList LoadMoistureTestData(Database &db, MoistureTestData &data)
{
    QStringList problems;
    // Both grids are reset first, so a table that fails to load shows one blank row and not what
    // the caller's data held before.
    data.readings = TextTable(1, kMoistureCols);
    data.results = TextTable(1, kResultCols);
    // A failure here does not stop RESULT from loading. The error text is taken at once, before
    // the next load can replace it.
    if (const auto rows = loadTableRows(db, kDataTable))
        data.readings = atLeastOneRow(*rows, kMoistureCols);
    else
        problems << QStringLiteral("The table DATA of \"Moisture Content Data\" could not be loaded: %1")
                        .arg(db.lastError());
    if (const auto rows = loadTableRows(db, kResultTable))
        data.results = atLeastOneRow(*rows, kResultCols);
    else
        problems << QStringLiteral("The table RESULT of \"Caculation\" could not be loaded: %1").arg(db.lastError());
    return problems;
}

bool SaveMoistureTestData(Database &db, const ProjectHeaderRecord &general, const MoistureTestData &data)
{
    // The row callbacks get an index from 0 and name it from 1. The RESULT callback reads the
    // readings, where the dividing value stands; its reference to data holds because the list is
    // used within this call.
    const QList<TableSave> saves{
        {&kDataTable,
         data.readings,
         {.row = [](int i) { return QStringLiteral("specimen row %1 of \"Moisture Content Data\"").arg(i + 1); },
          .columns = kReadingCaptions},
         QStringLiteral("Moisture Content Data")},
        {&kResultTable,
         data.results,
         {.row = [](int i) { return QStringLiteral("specimen row %1 of \"Caculation\"").arg(i + 1); },
          .columns = kResultCaptions},
         QStringLiteral("Caculation"),
         [&data](int column, const QList<int> &rows) { return resultsTooWide(data.readings, column, rows); }},
    };
    // The general data goes in as a callback so that it is written inside the same transaction as
    // the two tables.
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::MaterialHeadLayout, general); },
        QStringLiteral("General Data"));
}

// The copies entry comes out as "DATA.data_specimen" to "RESULT.result_specimen", built from the
// constants so that a renamed column carries over.
StoredPlaces taviscotStoredPlaces()
{
    // Specimen row i stands under MSHMoisture's two heading rows, the grid's columns DATA's in order (the form's
    // specimenRows).
    // The results grid names each specimen row as the readings grid does.
    return {.grids = {{QStringLiteral("MSHMoisture"), kDataTable, GridLayout{false, 2, cellRange(0, kMoistureCols)}}},
            .copies = {
                {kDataTable.name + u'.' + kDataTable.columns[0].name, kResultTable.name + u'.' + kResultColumns[0]}}};
}

} // namespace gv
