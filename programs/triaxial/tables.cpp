#include "programs/triaxial/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "platform/textnum.h"

namespace gv {

namespace {

const QStringList kDataColumns{
    QStringLiteral("data_type"),   QStringLiteral("data_strain"), QStringLiteral("data_ring"),
    QStringLiteral("data_inwc"),   QStringLiteral("data_fiwc"),   QStringLiteral("data_cell"),
    QStringLiteral("data_samdia"), QStringLiteral("data_samhei"), QStringLiteral("data_invol")};

const QStringList kReadingColumns{
    QStringLiteral("data_deform"),   QStringLiteral("data_strain"), QStringLiteral("data_carea"),
    QStringLiteral("data_reading"),  QStringLiteral("data_load"),   QStringLiteral("data_dstress"),
    QStringLiteral("data_hpress"),   QStringLiteral("data_vpress"), QStringLiteral("data_pstress"),
    QStringLiteral("data_p"),        QStringLiteral("data_q"),      QStringLiteral("data_vchange"),
    QStringLiteral("data_porepress")};

QList<TableColumn> textColumns(const QStringList &names)
{
    QList<TableColumn> columns;
    for (const QString &name : names)
        columns << TableColumn{name, kTriaxialValueWidth, kTriaxialSeed};
    return columns;
}

// DATA: one row per specimen; data_type is its one narrow column.
ProjectTable dataTable()
{
    ProjectTable table{.name = QStringLiteral("DATA"),
                       .key = QStringLiteral("data_no"),
                       .columns = textColumns(kDataColumns),
                       .seededRows = kTriaxialSpecimens};
    table.columns[0].width = 3;
    return table;
}

// TEST1..TEST3: the readings of a specimen, ending at the first blank deformation.
// Only the deformation, the load reading, the volume change and the pore pressure are typed; the rest is worked out.
ProjectTable readingsTable(int specimen)
{
    ProjectTable table{.name = triaxialReadingsTable(specimen),
                       .key = QStringLiteral("data_no"),
                       .columns = textColumns(kReadingColumns),
                       .seededRows = kTriaxialSeededReadings,
                       .endColumns = {QStringLiteral("data_deform")}};
    for (int c : {kColStrain, kColArea, kColLoad, kColDeviator, kColHorizontal, kColVertical, kColRatio, kColP, kColQ})
        table.columns[c].computed = true;
    return table;
}

// The readings grid holds the table's columns in their order.
const GridLayout kReadingsLayout{false, 0, cellRange(0, kTriaxialColumns)};

// The parameter fields in the order of the DATA columns.
using Parameters = TriaxialSpecimenParameters;
QString Parameters::*const kParameterFields[] = {&Parameters::type,   &Parameters::strain, &Parameters::ring,
                                                 &Parameters::inwc,   &Parameters::fiwc,   &Parameters::cell,
                                                 &Parameters::samdia, &Parameters::samhei, &Parameters::invol};

// The parameters of specimen j stand on its page; reading i of specimen j is row i + 1 of that page's grid.
TableCaptions parameterCaptions()
{
    TableCaptions captions{.row = [](int row) { return u'"' + triaxialPageCaption(row + 1) + u'"'; }};
    for (const char *caption : kTriaxialParameterCaptions)
        captions.columns << QString::fromLatin1(caption);
    return captions;
}

TableCaptions readingCaptions(int specimen)
{
    TableCaptions captions{.row = [specimen](int row) {
        return QStringLiteral("reading %1 on \"%2\"").arg(row + 1).arg(triaxialPageCaption(specimen));
    }};
    for (int c = 0; c < kTriaxialColumns; ++c)
        captions.columns << triaxialHeadingCaption(c);
    return captions;
}

} // namespace

QString triaxialPageCaption(int specimen)
{
    return QStringLiteral("Data Monitor(No.%1)").arg(specimen);
}

int triaxialParameterWidth(int index)
{
    return dataTable().columns.value(index).width;
}

int triaxialReadingCellWidth(int row, int col)
{
    static const ProjectTable readings = readingsTable(1);
    return gridCellWidth(readings, kReadingsLayout, row, col);
}

int triaxialMaxReadings()
{
    return maxKeyedRows(readingsTable(1));
}

QString triaxialReadingsTable(int specimen)
{
    return QStringLiteral("TEST%1").arg(specimen);
}

QList<ProjectTable> triaxialProjectTables()
{
    QList<ProjectTable> tables{dataTable()};
    for (int j = 1; j <= kTriaxialSpecimens; ++j)
        tables << readingsTable(j);
    return tables;
}

bool EnsureTriaxialTables(Database &db)
{
    return ensureTables(db, triaxialProjectTables());
}

bool LoadTestData(Database &db, TriaxialTestData &data)
{
    for (auto &grid : data.readings) {
        grid = TextTable(1, kTriaxialColumns);
        for (int c = 0; c < kTriaxialColumns; ++c)
            grid.setCell(0, c, kTriaxialSeed);
    }
    const auto specimens = loadTableRows(db, dataTable());
    if (!specimens)
        return false;
    for (int j = 0; j < kTriaxialSpecimens && j < specimens->rows(); ++j)
        for (int c = 0; c < kDataColumns.size(); ++c)
            data.parameters[j].*kParameterFields[c] = specimens->cell(j, c);

    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        const auto rows = loadTableRows(db, readingsTable(j + 1));
        if (!rows)
            return false;
        rowsToGrid(*rows, data.readings[j], kReadingsLayout);
    }
    return true;
}

bool SaveTestData(Database &db, const ProjectHeaderRecord &general, const TriaxialTestData &data)
{
    const ProjectTable parameters = dataTable();
    TextTable specimens(kTriaxialSpecimens, int(kDataColumns.size()));
    for (int j = 0; j < kTriaxialSpecimens; ++j)
        for (int c = 0; c < kDataColumns.size(); ++c)
            specimens.setCell(j, c, data.parameters[j].*kParameterFields[c]);
    const std::array<ProjectTable, kTriaxialSpecimens> readings{readingsTable(1), readingsTable(2), readingsTable(3)};
    QList<TableSave> saves{{&parameters, specimens, parameterCaptions()}};
    // Every row of the grid goes to the check: a blank deformation above later readings refuses the save rather
    // than dropping the readings below it.
    for (int j = 0; j < kTriaxialSpecimens; ++j)
        saves << TableSave{&readings[j], rowsFromGrid(data.readings[j], kReadingsLayout), readingCaptions(j + 1)};
    return saveProjectTables(db, saves, [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); });
}

StoredPlaces triaxialStoredPlaces()
{
    // Specimen j's parameter boxes (txtType_j ..) fill DATA's row j - 1; its grid MSHDataj is TESTj.
    static const char *const kBoxes[] = {"txtType", "txtStrain", "txtRing",   "txtInwc", "txtFiwc",
                                         "txtCell", "txtSamdia", "txtSamhei", "txtInvol"};
    StoredPlaces places;
    const ProjectTable data = dataTable();
    for (int j = 1; j <= kTriaxialSpecimens; ++j) {
        for (int c = 0; c < kDataColumns.size(); ++c)
            places.boxes << storedBox(QStringLiteral("%1_%2").arg(QLatin1String(kBoxes[c])).arg(j), data, c, j - 1);
        places.grids << StoredGrid{QStringLiteral("MSHData%1").arg(j), readingsTable(j), kReadingsLayout};
    }
    return places;
}

} // namespace gv
