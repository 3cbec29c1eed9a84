#include "programs/absorption/tables.h"

#include "frame/project/sampletables.h"

namespace gv {

namespace {

const QStringList kColumns{QStringLiteral("result_type"), QStringLiteral("result_specimen"),
                           QStringLiteral("result_w1"), QStringLiteral("result_w2"), QStringLiteral("result_absorp")};

QList<TableColumn> columns()
{
    QList<TableColumn> list;
    for (const QString &name : kColumns)
        list << TableColumn{name, kAbsorptionValueWidth};
    list.last().computed = true; // the absorption is worked out from the two weights
    return list;
}

} // namespace

const ProjectTable &absorptionTable()
{
    // The load ends at the first row whose cells are all blank, not at a type reading 0.
    static const ProjectTable table{.name = QStringLiteral("RESULT"),
                                    .key = QStringLiteral("result_no"),
                                    .columns = columns(),
                                    .seededRows = kAbsorptionSeededRows,
                                    .endColumns = kColumns};
    return table;
}

QList<ProjectTable> absorptionProjectTables()
{
    return {absorptionTable()};
}

bool EnsureAbsorptionTable(Database &db)
{
    return ensureTables(db, absorptionProjectTables());
}

bool SaveAbsorptionData(Database &db, const ProjectHeaderRecord &general, const TextTable &rows)
{
    return saveSpecimenTable(db, HeadLayout::MaterialHeadLayout, general, absorptionTable(), rows,
                             QStringLiteral("Absoption Determination"), absorptionColumnCaptions());
}

StoredPlaces absorptionStoredPlaces()
{
    // Specimen i is grid row i + 1, the grid's columns the table's in order (the brick form's specimenRows).
    const ProjectTable &table = absorptionTable();
    return {
        .grids = {{QStringLiteral("MSHAbsorp"), table, GridLayout{false, 1, cellRange(0, int(table.columns.size()))}}}};
}

} // namespace gv
