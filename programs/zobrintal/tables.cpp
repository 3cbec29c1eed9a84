/*
 * Ties the monitoring grid to the project table DATA through one description, kDataTable, which
 * creation, loading, saving and the stored-place lookup all use. Loading copies the table's rows
 * into a ProbingData by position. Saving hands such an object back with captions for its errors
 * and a callback that writes the general data.
 */
#include "programs/zobrintal/tables.h"

#include "frame/project/projecttables.h"
#include "programs/zobrintal/calculation.h"

namespace gv {

namespace {

const QString kPlace = QStringLiteral("Monitoring Data");

// The column order fixes the indexes of a ProbingData: data_blow is column 0, data_soil column 1.
// Both widths are repeated in probingCellWidth, so a change here is needed there too.
const ProjectTable kDataTable{.name = QStringLiteral("DATA"),
                              .key = QStringLiteral("data_no"),
                              .keyWidth = 3,
                              .columns = {{QStringLiteral("data_blow"), 10}, {QStringLiteral("data_soil"), 100}},
                              .seededRows = kProbingSeededRows,
                              .shownRows = kProbingLayers};

} // namespace

int probingCellWidth(int, int col)
{
    return col == 2 ? 10 : col == 3 ? 100 : 0;
}

QList<ProjectTable> zobrintalProjectTables()
{
    return {kDataTable};
}

bool EnsureProbingTables(Database &db)
{
    return ensureTables(db, zobrintalProjectTables());
}

QString LoadProbingData(Database &db, ProbingData &data)
{
    // Blanks go in before the read, so a failed read or a table with fewer rows still leaves every
    // layer filled.
    data = TextTable(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r)
        for (int c = 0; c < 2; ++c)
            data.setCell(r, c, kBlankSeed);
    const auto rows = loadTableRows(db, kDataTable);
    if (!rows)
        return QStringLiteral("\"%1\" could not be read: %2").arg(kPlace, db.lastError());
    for (int r = 0; r < std::min(rows->rows(), kProbingLayers); ++r)
        for (int c = 0; c < 2; ++c)
            data.setCell(r, c, rows->cell(r, c));
    return {};
}

bool SaveProbingData(Database &db, const ProjectHeaderRecord &general, const ProbingData &data)
{
    // Row indexes start at 0, so row 3 is reported as layer 4.
    const TableCaptions captions{[](int row) { return QStringLiteral("layer %1 of \"%2\"").arg(row + 1).arg(kPlace); },
                                 {QStringLiteral("Blows per 20 cm"), QStringLiteral("Soil Description")}};
    return saveProjectTables(
        db, {{&kDataTable, data, captions, kPlace}},
        [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); }, QStringLiteral("General Data"));
}

StoredPlaces zobrintalStoredPlaces()
{
    // Layer r is row r of MSHDataZobrintal, its blows in grid column 2 and its soil in column 3 (the form's
    // testData).
    return {.grids = {{QStringLiteral("MSHDataZobrintal"), kDataTable, GridLayout{false, 0, {2, 3}}, kProbingLayers}}};
}

} // namespace gv
