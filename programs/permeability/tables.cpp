#include "programs/permeability/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"

namespace gv {

namespace {

// `typed`: the columns the user types; every other one is worked out.
QList<TableColumn> columns(const QStringList &names, const QList<int> &typed)
{
    QList<TableColumn> list;
    for (const QString &name : names)
        list << TableColumn{name, kPermeabilityWidth, kBlankSeed, !typed.contains(int(list.size()))};
    return list;
}

// The six sample boxes and the burette's diameter are typed; the rest of the sample row is derived or averaged.
const QList<int> kTypedSampleBoxes{kDia, kHeight, kIWSP, kFWSP, kWcontent, kGs, kDiaBurette};
// The length, temperature, heads and time of a reading are typed; its k values are worked out.
const QList<int> kTypedReadingColumns{0, 1, 2, 3, 4};

const ProjectTable kSampleTable{
    .name = QStringLiteral("SDATA"),
    .key = QString(),
    .columns = columns({"sdata_dia", "sdata_height", "sdata_area", "sdata_volume", "sdata_imsp", "sdata_fmsp",
                        "sdata_msc", "sdata_wd", "sdata_wc", "sdata_dd", "sdata_gs", "sdata_e", "sdata_idb",
                        "sdata_isb", "sdata_ktc", "sdata_k20c", "sdata_ktf", "sdata_k20f"},
                       kTypedSampleBoxes),
    .seededRows = 1,
};

const ProjectTable kConstantTable{
    .name = QStringLiteral("CONSTANTH"),
    .key = QStringLiteral("constanth_ID"),
    .columns = columns({"constanth_length", "constanth_temp", "constanth_head", "constanth_discharge", "constanth_time",
                        "constanth_kt", "constanth_utu20", "constanth_k20"},
                       kTypedReadingColumns),
    .seededRows = kConstantReadings,
    .shownRows = kConstantReadings,
};

// Ten rows are seeded; only the eight the grid shows are ever written.
const ProjectTable kFallingTable{
    .name = QStringLiteral("FALLINGH"),
    .key = QStringLiteral("fallingh_ID"),
    .columns = columns({"fallingh_length", "fallingh_temp", "fallingh_ho", "fallingh_h1", "fallingh_time",
                        "fallingh_kt", "fallingh_utu20", "fallingh_k20"},
                       kTypedReadingColumns),
    .seededRows = 10,
    .shownRows = kFallingReadings,
};

// Reading i is grid row first + i; the table's columns are grid columns 1 to 8.
const GridLayout kConstantLayout{false, 1, cellRange(1, 8)};
const GridLayout kFallingLayout{false, 0, cellRange(1, 8)};

TableCaptions gridCaptions(const QString &caption, bool fallingHead)
{
    TableCaptions c{
        .row = [caption](int row) { return QStringLiteral("reading %1 of \"%2\"").arg(row + 1).arg(caption); }};
    for (int col = kColLength; col <= kColK20; ++col)
        c.columns << headColumnCaption(fallingHead, col);
    return c;
}

TableCaptions sampleCaptions()
{
    TableCaptions c{.row = [](int) { return QStringLiteral("the sample data"); }};
    for (int i = 0; i < kSampleBoxes; ++i)
        c.columns << sampleBoxCaption(i);
    return c;
}

// The table without the outer blanks of its values.
TextTable trimmed(TextTable t)
{
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            t.setCell(r, c, t.cell(r, c).trimmed());
    return t;
}

// Loads a readings table into its grid's text: empty when it loaded whole, else what is missing.
QString loadReadings(Database &db, const ProjectTable &table, const GridLayout &layout, int shown,
                     const QString &caption, TextTable &grid)
{
    const auto rows = loadTableRows(db, table);
    if (!rows)
        return QStringLiteral("The readings of \"%1\" could not be loaded: %2").arg(caption, db.lastError());
    TextTable got = trimmed(*rows);
    got.setRows(std::min(got.rows(), shown));
    rowsToGrid(got, grid, layout);
    if (got.rows() < shown)
        return QStringLiteral("\"%1\": the project holds %2 of its %3 readings; the others stay empty.")
            .arg(caption)
            .arg(got.rows())
            .arg(shown);
    return QString();
}

TextTable sampleRow(const SampleTexts &sample)
{
    TextTable row(1, kSampleBoxes);
    for (int i = 0; i < kSampleBoxes; ++i)
        row.setCell(0, i, sample.value(i));
    return row;
}

} // namespace

int constantCellWidth(int row, int col)
{
    return gridCellWidth(kConstantTable, kConstantLayout, row, col, kConstantReadings);
}

int fallingCellWidth(int row, int col)
{
    return gridCellWidth(kFallingTable, kFallingLayout, row, col, kFallingReadings);
}

QList<ProjectTable> permeabilityProjectTables()
{
    return {kSampleTable, kConstantTable, kFallingTable};
}

bool EnsurePermeabilityTables(Database &db)
{
    return ensureTables(db, permeabilityProjectTables());
}

QStringList LoadPermeabilityTestData(Database &db, PermeabilityTestData &data)
{
    QStringList problems;
    data.sample = emptySampleTexts();
    const auto sample = loadTableRows(db, kSampleTable);
    if (!sample)
        problems << QStringLiteral("The sample data could not be loaded: %1").arg(db.lastError());
    else if (sample->rows() < 1)
        problems << QStringLiteral("The project holds no sample data row; the sample boxes stay empty.");
    else
        for (int i = 0; i < kSampleBoxes; ++i)
            data.sample[i] = sample->cell(0, i).trimmed();
    for (const QString &p :
         {loadReadings(db, kConstantTable, kConstantLayout, kConstantReadings, kConstantCaption, data.constant),
          loadReadings(db, kFallingTable, kFallingLayout, kFallingReadings, kFallingCaption, data.falling)})
        if (!p.isEmpty())
            problems << p;
    return problems;
}

bool SavePermeabilityTestData(Database &db, const ProjectHeaderRecord &general, const PermeabilityTestData &data)
{
    // Stored as a load shows them, without outer blanks: one text per value, however it was typed.
    const QList<TableSave> saves{
        {&kSampleTable, trimmed(sampleRow(data.sample)), sampleCaptions()},
        {&kConstantTable, trimmed(rowsFromGrid(data.constant, kConstantLayout, kConstantReadings)),
         gridCaptions(kConstantCaption, false)},
        {&kFallingTable, trimmed(rowsFromGrid(data.falling, kFallingLayout, kFallingReadings)),
         gridCaptions(kFallingCaption, true)},
    };
    return saveProjectTables(
        db, saves, [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); },
        QStringLiteral("General Data"));
}

StoredPlaces permeabilityStoredPlaces()
{
    // The sample boxes fill SDATA's one row, box i in column i.
    static const QList<QPair<int, const char *>> kBoxes{{kDia, "txtDia"},
                                                        {kHeight, "txtHeight"},
                                                        {kIWSP, "txtIWSP"},
                                                        {kFWSP, "txtFWSP"},
                                                        {kWcontent, "txtWcontent"},
                                                        {kGs, "txtGs"},
                                                        {kDiaBurette, "txtDiaBurette"}};
    StoredPlaces places{.grids = {{QStringLiteral("MSHChead"), kConstantTable, kConstantLayout, kConstantReadings},
                                  {QStringLiteral("MSHFhead"), kFallingTable, kFallingLayout, kFallingReadings}}};
    for (const auto &[box, name] : kBoxes)
        places.boxes << storedBox(QString::fromLatin1(name), kSampleTable, box);
    return places;
}

} // namespace gv
