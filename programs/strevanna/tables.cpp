#include "programs/strevanna/tables.h"

#include "frame/project/sampletables.h"

namespace gv {

namespace {

const QStringList kColumns{QStringLiteral("result_type"), QStringLiteral("result_specimen"),
                           QStringLiteral("result_Pmax"), QStringLiteral("result_area"),
                           QStringLiteral("result_compression")};

QList<TableColumn> columns()
{
    QList<TableColumn> list;
    for (const QString &name : kColumns)
        list << TableColumn{name, kCompressionValueWidth};
    // The compressive strength is worked out; the area is the size list's or, for an unlisted size, typed.
    list[kCompressionCol].computed = true;
    return list;
}

} // namespace

const ProjectTable &compressionTable()
{
    // The load ends at the first row whose cells are all blank, not at a type reading 0.
    static const ProjectTable table{.name = QStringLiteral("RESULT"),
                                    .key = QStringLiteral("result_no"),
                                    .columns = columns(),
                                    .seededRows = kCompressionSeededRows,
                                    .endColumns = kColumns};
    return table;
}

QList<ProjectTable> strevannaProjectTables()
{
    return {compressionTable()};
}

bool EnsureCompressionTable(Database &db)
{
    return ensureTables(db, strevannaProjectTables());
}

bool SaveCompressionData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows)
{
    return saveSpecimenTable(db, HeadLayout::MaterialHeadLayout, general, compressionTable(), rows,
                             QStringLiteral("Compression Determination"), compressionColumnCaptions());
}

StoredPlaces strevannaStoredPlaces()
{
    // Specimen i is grid row i + 1, the grid's columns the table's in order (the brick form's specimenRows).
    const ProjectTable &table = compressionTable();
    return {.grids = {
                {QStringLiteral("MSHCompress"), table, GridLayout{false, 1, cellRange(0, int(table.columns.size()))}}}};
}

} // namespace gv
