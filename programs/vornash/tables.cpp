/*
 * Describes the three database tables of the shear test and moves their rows to and from the
 * in-memory grids. Column lists give each table's order, layouts tie those columns to grid rows or
 * columns, and captions name the same columns in the same order, so a change to one list has to be
 * carried through to the others. Loading, saving, cell widths and the stored-place list all work
 * from these shared definitions. Loading goes table by table and stops at the first failure, while
 * saving hands all three tables over in one call.
 */
#include "programs/vornash/tables.h"

#include "frame/project/gridtable.h"
#include "frame/project/projecttables.h"
#include "platform/textnum.h"

namespace gv {

namespace {

// Order matters: load, save and the stored boxes address the first three columns by number, and
// the other ten fall on grid rows 0 to 9 in this order. The lists stand above the tables built
// from them because constants in one source file are initialised from top to bottom.
const QStringList kSpecimenColumns{
    QStringLiteral("prov_no"),      QStringLiteral("prov_k"),      QStringLiteral("sdata_test"),
    QStringLiteral("sdata_ssize"),  QStringLiteral("sdata_csize"), QStringLiteral("sdata_height"),
    QStringLiteral("sdata_wsb"),    QStringLiteral("sdata_wsbs"),  QStringLiteral("sdata_area"),
    QStringLiteral("sdata_volume"), QStringLiteral("sdata_ws"),    QStringLiteral("sdata_wden"),
    QStringLiteral("sdata_dden")};
// SPECIMEN columns 0 to 2 are the ring number, ring constant and type; the sample column follows from 3.
const int kFirstSampleColumn = 3;

// One column per grid row. The first five, up to sdata_nload, are typed; sdata_nstress at index 5
// starts the computed ones.
const QStringList kSpecimen1Columns{QStringLiteral("sdata_can"),   QStringLiteral("sdata_wcan"),
                                    QStringLiteral("sdata_wwsc"),  QStringLiteral("sdata_wdsc"),
                                    QStringLiteral("sdata_nload"), QStringLiteral("sdata_nstress"),
                                    QStringLiteral("sdata_ww"),    QStringLiteral("sdata_wd"),
                                    QStringLiteral("sdata_wc"),    QStringLiteral("sdata_awc")};

// Column 0 is shared by all specimens; after it come groups of three, one column per specimen.
// Typed values end at index 6, so the shear columns from 7 and the stress columns from 10 are
// computed.
const QStringList kPenetrationColumns{
    QStringLiteral("sdata_hdisp"),  QStringLiteral("sdata_vdisp1"),  QStringLiteral("sdata_vdisp2"),
    QStringLiteral("sdata_vdisp3"), QStringLiteral("sdata_load1"),   QStringLiteral("sdata_load2"),
    QStringLiteral("sdata_load3"),  QStringLiteral("sdata_shear1"),  QStringLiteral("sdata_shear2"),
    QStringLiteral("sdata_shear3"), QStringLiteral("sdata_stress1"), QStringLiteral("sdata_stress2"),
    QStringLiteral("sdata_stress3")};

// Gives every column the same width and seed; computedFrom then marks the tail.
QList<TableColumn> textColumns(const QStringList &names)
{
    QList<TableColumn> columns;
    for (const QString &name : names)
        columns << TableColumn{name, kShearValueWidth, kShearSeed};
    return columns;
}

// The columns from `first` on are worked out, never typed.
QList<TableColumn> computedFrom(QList<TableColumn> columns, int first)
{
    // For example, first = 7 on the 13 reading columns marks 7 to 12. The list is a by-value copy,
    // so the caller's own list isn't touched.
    for (int c = first; c < columns.size(); ++c)
        columns[c].computed = true;
    return columns;
}

// Rows 0 to 4 of the sample grid are typed, rows 5 to 9 worked out; so are the shear forces and stresses.
const ProjectTable kSpecimenTable{.name = QStringLiteral("SPECIMEN"),
                                  .columns = computedFrom(textColumns(kSpecimenColumns), kFirstSampleColumn + 5)};
// The key sdata_no is kept apart from the columns, so column 0 here is sdata_can and the layout
// needs no offset for the key.
const ProjectTable kSpecimen1Table{.name = QStringLiteral("SPECIMEN1"),
                                   .key = QStringLiteral("sdata_no"),
                                   .keyWidth = 10,
                                   .columns = computedFrom(textColumns(kSpecimen1Columns), 5),
                                   .seededRows = kShearSpecimens};
// The readings end at the first blank horizontal displacement.
const ProjectTable kPenetrationTable{.name = QStringLiteral("PENETRATION"),
                                     .key = QStringLiteral("sdata_no"),
                                     .keyWidth = 10,
                                     .columns = computedFrom(textColumns(kPenetrationColumns), 7),
                                     .seededRows = kShearSeededReadings,
                                     .endColumns = {QStringLiteral("sdata_hdisp")}};

// The sample column of the sample-data grid holds SPECIMEN's columns from kFirstSampleColumn in rows 0 to 9.
GridLayout specimenLayout()
{
    // The three leading -1 entries stand for columns without a grid cell, which load and save
    // handle by hand. After them column c falls on grid row c - 3, so sdata_area, column 8, lands
    // on row 5.
    QList<int> cells(kFirstSampleColumn, -1);
    return {true, kShearSampleColumn, cells + cellRange(0, kShearSampleRows)};
}
// One specimen per grid column from kShearFirstSpecimenColumn, SPECIMEN1's columns in rows 0 to 9.
const GridLayout kSpecimensLayout{true, kShearFirstSpecimenColumn, cellRange(0, kShearSampleRows)};
// The readings grid: one reading per row from kShearFirstReadingRow, the table's columns in order.
const GridLayout kReadingsLayout{false, kShearFirstReadingRow, cellRange(0, kShearReadingCols)};

// At most `count` rows of a loaded table, so a longer table never spills into other grid cells.
TextTable firstRows(TextTable rows, int count)
{
    rows.setRows(std::min(rows.rows(), count));
    return rows;
}

// Side 0 gives the words for the sample column, side 1 those for the specimens.
QString sampleWords(int side, int row)
{
    return QString::fromLatin1(kShearSampleCaptions[side][row].words);
}

// The proving ring, the type of test and the sample column stand on "Specimen Data"; the specimens are the
// three value columns of its "Sample Data" grid; reading n is the n-th row under the headings of "Penetration".
TableCaptions specimenCaptions()
{
    TableCaptions captions{.row = [](int) { return QStringLiteral("\"Specimen Data\""); },
                           .columns = {QStringLiteral("Proving Ring No."), QStringLiteral("Proving Ring Constant(K)"),
                                       QStringLiteral("Type of Test")}};
    // Appended after the three fixed captions, so the caption at index 3 + r belongs to the table
    // column shown in grid row r.
    for (int r = 0; r < kShearSampleRows; ++r)
        captions.columns << sampleWords(0, r);
    return captions;
}

TableCaptions specimensCaptions()
{
    TableCaptions captions{
        .row = [](int row) { return QStringLiteral("specimen %1 of \"Sample Data\"").arg(row + 1); }};
    for (int r = 0; r < kShearSampleRows; ++r)
        captions.columns << sampleWords(1, r);
    return captions;
}

TableCaptions readingCaptions()
{
    TableCaptions captions{.row = [](int row) { return QStringLiteral("reading %1 on \"Penetration\"").arg(row + 1); }};
    for (int c = 0; c < kShearReadingCols; ++c) {
        QStringList lines;
        for (const char *line : kShearReadingTitles[shearReadingTitle(c)])
            lines << QString::fromLatin1(line);
        // A title line that begins with a comma would join as "Load ,kN"; the replacement turns
        // that into "Load, kN".
        QString caption = lines.join(u' ').replace(QStringLiteral(" ,"), QStringLiteral(", "));
        // Column 0 serves all samples and gets no number. For the rest the number cycles through 1
        // to 3: column 5, sdata_load2, gives (5 - 1) % 3 + 1 = 2.
        if (c > 0)
            caption += QStringLiteral(", Sample No. %1").arg((c - 1) % 3 + 1);
        captions.columns << caption;
    }
    return captions;
}

} // namespace

// Taken from the table definition, so the entry limit follows the column width if that changes.
int shearRingNumberWidth()
{
    return kSpecimenTable.columns[0].width;
}

int shearRingConstantWidth()
{
    return kSpecimenTable.columns[1].width;
}

// Two tables share this grid. A zero width from the SPECIMEN layout is taken as no match, and the
// cell is then looked up among the specimens.
int shearSampleCellWidth(int row, int col)
{
    if (const int sample = gridCellWidth(kSpecimenTable, specimenLayout(), row, col, 1))
        return sample;
    return gridCellWidth(kSpecimen1Table, kSpecimensLayout, row, col, kShearSpecimens);
}

int shearReadingCellWidth(int row, int col)
{
    return gridCellWidth(kPenetrationTable, kReadingsLayout, row, col);
}

// Heading rows count as grid rows, so they are added to the number of readings the key can hold.
int shearMaxReadingRows()
{
    return kShearFirstReadingRow + maxKeyedRows(kPenetrationTable);
}

QList<ProjectTable> vornashProjectTables()
{
    return {kSpecimenTable, kSpecimen1Table, kPenetrationTable};
}

bool EnsureShearTables(Database &db)
{
    return ensureTables(db, vornashProjectTables());
}

// Fills data step by step, so a false return can leave the parts loaded before the failure already
// changed.
bool LoadShearTestData(Database &db, ShearTestData &data)
{
    const auto specimen = loadTableRows(db, kSpecimenTable);
    if (!specimen)
        return false;
    // With no SPECIMEN row, the ring values, test type and sample column keep what data held
    // before.
    if (specimen->rows() > 0) {
        data.ringNumber = specimen->cell(0, 0);
        data.ringConstant = specimen->cell(0, 1);
        const double type = Val(specimen->cell(0, 2));
        // Any number other than 1 or 2 loads as None.
        data.type = type == 1 ? ShearTestType::UU : type == 2 ? ShearTestType::CU : ShearTestType::None;
        rowsToGrid(firstRows(*specimen, 1), data.sample, specimenLayout());
    }

    const auto specimens = loadTableRows(db, kSpecimen1Table);
    if (!specimens)
        return false;
    rowsToGrid(firstRows(*specimens, kShearSpecimens), data.sample, kSpecimensLayout);

    const auto readings = loadTableRows(db, kPenetrationTable);
    if (!readings)
        return false;
    // Cuts the grid to the heading rows plus one before filling, so rows further down from an
    // earlier, longer set don't remain.
    data.readings.setRows(kShearFirstReadingRow + 1);
    rowsToGrid(*readings, data.readings, kReadingsLayout);
    return true;
}

bool SaveShearTestData(Database &db, const ProjectHeaderRecord &general, const ShearTestData &data)
{
    TextTable specimen = rowsFromGrid(data.sample, specimenLayout(), 1);
    // The layout gives these three columns no grid cell, so they are filled in here from the
    // separate fields before saving.
    specimen.setCell(0, 0, data.ringNumber);
    specimen.setCell(0, 1, data.ringConstant);
    // The enum's number is what gets stored. Loading expects 1 for UU and 2 for CU, so renumbering
    // the enum would change how saved projects read.
    specimen.setCell(0, 2, Str(int(data.type)));
    // The general data is written through the callback, so saveProjectTables decides when that
    // happens and gets its result. The lambda holds references to db and general, which outlive
    // this call.
    return saveProjectTables(
        db,
        {{&kSpecimenTable, specimen, specimenCaptions()},
         {&kSpecimen1Table, rowsFromGrid(data.sample, kSpecimensLayout, kShearSpecimens), specimensCaptions()},
         {&kPenetrationTable, rowsFromGrid(data.readings, kReadingsLayout), readingCaptions()}},
        [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); });
}

// MSHSdata is listed twice because its sample column belongs to SPECIMEN and its specimen columns
// to SPECIMEN1. The box indexes 0 and 1 are the ring number and constant columns.
StoredPlaces vornashStoredPlaces()
{
    return {.grids = {{QStringLiteral("MSHSdata"), kSpecimenTable, specimenLayout(), 1},
                      {QStringLiteral("MSHSdata"), kSpecimen1Table, kSpecimensLayout, kShearSpecimens},
                      {QStringLiteral("MSHPenetration"), kPenetrationTable, kReadingsLayout}},
            .boxes = {storedBox(QStringLiteral("txtNo"), kSpecimenTable, 0),
                      storedBox(QStringLiteral("txtK"), kSpecimenTable, 1)}};
}

} // namespace gv
