#include "programs/splitting/tables.h"

#include "frame/project/sampletables.h"

namespace gv {

namespace {

const QStringList kColumns{QStringLiteral("result_specimen"), QStringLiteral("result_dia"),
                           QStringLiteral("result_length"),   QStringLiteral("result_weight"),
                           QStringLiteral("result_Pmax"),     QStringLiteral("result_fs")};

QList<TableColumn> columns()
{
    QList<TableColumn> list;
    for (const QString &name : kColumns)
        list << TableColumn{name, name == kColumns.first() ? kSpecimenNoWidth : kSplittingValueWidth};
    list[kFsCol].computed = true; // the splitting tensile strength is worked out from the other columns
    return list;
}

} // namespace

const ProjectTable &splittingTable()
{
    // The load ends at the first row whose typed cells are all blank, not at a specimen number reading 0; fs is
    // worked out from them, so a row is never kept, nor asked to be filled in, by its fs.
    static const ProjectTable table{.name = QStringLiteral("RESULT"),
                                    .key = QStringLiteral("result_no"),
                                    .columns = columns(),
                                    .seededRows = kSplittingSeededRows,
                                    .endColumns = kColumns.mid(0, kFsCol)};
    return table;
}

QList<ProjectTable> splittingProjectTables()
{
    return {splittingTable()};
}

bool EnsureSplittingTable(Database &db)
{
    return ensureTables(db, splittingProjectTables());
}

bool SaveSplittingData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows)
{
    return saveSpecimenTable(db, HeadLayout::MaterialHeadLayout, general, splittingTable(), rows,
                             QStringLiteral("Compression Determination"), splittingColumnCaptions());
}

StoredPlaces splittingStoredPlaces()
{
    // Specimen i is grid row i + 1, the grid's columns the table's in order (the brick form's specimenRows).
    const ProjectTable &table = splittingTable();
    return {.grids = {
                {QStringLiteral("MSHCompress"), table, GridLayout{false, 1, cellRange(0, int(table.columns.size()))}}}};
}

} // namespace gv
