#include "programs/taviscot/tables.h"

#include "frame/project/projecttables.h"

namespace gv {

namespace {

QList<TableColumn> columns(const QStringList &names)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, kMoistureValueWidth};
    return list;
}

const QStringList kDataColumns{
    QStringLiteral("data_specimen"), QStringLiteral("data_bwidth"),  QStringLiteral("data_bthick"),
    QStringLiteral("data_blength"),  QStringLiteral("data_bweight"), QStringLiteral("data_awidth"),
    QStringLiteral("data_athick"),   QStringLiteral("data_alength"), QStringLiteral("data_aweight")};
const QStringList kResultColumns{QStringLiteral("result_specimen"), QStringLiteral("result_swidth"),
                                 QStringLiteral("result_sthick"), QStringLiteral("result_slength"),
                                 QStringLiteral("result_moisture")};

// The load ends at the first row whose cells are all blank: a specimen named "0" or "S1" is a value.
const ProjectTable kDataTable{.name = QStringLiteral("DATA"),
                              .key = QStringLiteral("data_no"),
                              .columns = columns(kDataColumns),
                              .seededRows = kSeededSpecimens,
                              .endColumns = kDataColumns};

const ProjectTable kResultTable{.name = QStringLiteral("RESULT"),
                                .key = QStringLiteral("result_no"),
                                .columns = columns(kResultColumns),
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
    data.readings = TextTable(1, kMoistureCols);
    data.results = TextTable(1, kResultCols);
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
         QStringLiteral("Caculation")},
    };
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::MaterialHeadLayout, general); },
        QStringLiteral("General Data"));
}

} // namespace gv
