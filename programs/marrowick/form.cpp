/*
 * Builds the sand cone field density form and moves its values between the widgets, the
 * calculation, the project database and the report. One static table describes six readings grids;
 * the constructor builds each grid with its editor from it, and Form_Load resets the grids before
 * filling them. The grids and the two mold boxes are the working store: calculating, saving and
 * reporting each take a fresh copy of their texts through testData. Storing a cell or leaving a
 * mold box recalculates silently through workOutCells, while "Calculate" does the same work and
 * also shows the notes. All editors share one set of entry flags, so a project change ends every
 * entry before those flags are reset.
 */
#include "programs/marrowick/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gv {

namespace {

const QColor kInputButton(0xC0, 0xC0, 0xC0);
// Column headings in the flex grid format string. The leading bar leaves column 0 without a
// heading here, since its texts come from the row part appended after these, and "^" centres a
// column. The count of headings must agree with the grid's data columns: three determinations or
// five test holes.
const QString kThreeColumns = QStringLiteral("|^1 |^2 |^3  ");
const QString kFiveColumns = QStringLiteral("|^1 |^2 |^3|^4 |^5  ");

// One readings grid with its frame, format, editor and buttons (places in twips of its tab page).
struct GridPlan {
    // Also the index under which buildGrid looks the plan up, so it must equal the plan's position
    // in the list.
    FieldGrid grid;
    int page;
    const char *frameName;
    // The grid sits 240 twips down inside its frame and its rows are 300 twips high, so both
    // heights must grow with the row count. The sand cone grid has 5 rows: 1500 twips fit its
    // 1565, and 240 + 1565 = 1805 fits the frame's 1930.
    int frameY, frameHeight, gridHeight;
    const char *gridName;
    int rows, cols, captionWidth;
    // Starts with ";", which ends the column part of the format string. The first caption after it
    // belongs to the heading row, the next to row 1, so the captions must follow the row numbers
    // used by the calculation.
    QString rowPart;
    // Used for shading only. Typing is kept out of these rows by lastInputRow and clickRows, so
    // the three must be changed together.
    QList<int> computedRows;
    int mergedRow; // besides row 0; -1: none
    const char *editorName, *inputName, *stopName;
    int inputY, stopY;
    // clickRows counts the heading row as well, so it is lastInputRow + 1: the water grid takes
    // input in rows 1 to 3 and has a band of 4 rows.
    int lastInputRow, clickRows;
};

// The list is built on the first call and lives until the program ends, so references to its plans
// stay valid. Its order must be that of FieldGrid, because buildGrid picks a plan by the enum's
// number.
const QList<GridPlan> &gridPlans()
{
    static const QList<GridPlan> plans{
        {FieldGrid::Wsand,
         0,
         "FraWsand",
         600,
         1930,
         1565,
         "MSHWsand",
         kWsandRows,
         kCalibrationCols,
         3500,
         QStringLiteral(";Determination no.  |Initial Mass of Sand + Jar + Cone,                     g|Final Mass of "
                        "Sand + Jar + Cone,                     g|Mass of Sand in Cone and Baseplate,              "
                        "g|Average,                                                           g"),
         {3, 4},
         4,
         "txtData",
         "cmdInput",
         "cmdStop",
         1680,
         2160,
         2,
         3},
        {FieldGrid::Dsand,
         0,
         "FraDsand",
         2830,
         2230,
         1860,
         "MSHDsand",
         kDsandRows,
         kCalibrationCols,
         3500,
         QStringLiteral(";Determination no.  |Mass of Empty Mold + Baseplate,                     g|Mass of Mold + "
                        "Sand + Baseplate,                   g|Mass of Sand,                                       "
                        "            g|Volume of Mold,                                         cm^3|Density of "
                        "Sand,                                     g/cm^3"),
         {3, 4, 5},
         5,
         "txtData1",
         "cmdInput1",
         "cmdStop1",
         4200,
         4690,
         2,
         3},
        {FieldGrid::Wsoil,
         1,
         "FraWsoil",
         600,
         1640,
         1260,
         "MSHWsoil",
         kWsoilRows,
         kHoleCols,
         3510,
         QStringLiteral(";Test Hole no.  |Mass of Wet Soil + Pan,                                    g|Mass of "
                        "Pan,                                                     g|Mass of Wet Soil,              "
                        "                                g"),
         {3},
         -1,
         "txtData2",
         "cmdInput2",
         "cmdStop2",
         1360,
         1850,
         2,
         3},
        {FieldGrid::Volume,
         1,
         "fraVolume",
         2520,
         2540,
         2160,
         "MSHVolume",
         kVolumeRows,
         kHoleCols,
         3510,
         QStringLiteral(";Test Hole no.|Initial Mass of Sand + Jar + Cone,                     g|Final Mass of "
                        "Sand + Jar + Cone,                      g|Mass of Sand in Cone and Baseplate,              "
                        "g|Mass of Sand in Hole,                                       g|Density of Sand,          "
                        "                           g/cm^3|Volume of Hole,                                         "
                        "cm^3"),
         {3, 4, 5, 6},
         -1,
         "txtData3",
         "cmdInput3",
         "cmdStop3",
         4195,
         4675,
         2,
         3},
        {FieldGrid::Water,
         2,
         "fraWater",
         480,
         2540,
         2160,
         "MSHWater",
         kWaterRows,
         kHoleCols,
         3510,
         QStringLiteral(";Can no.  |Mass of Wet Soil + Can,                                    g|Mass of Dry Soil "
                        "+ Can,                                     g|Mass of Can,                                 "
                        "                    g|Mass of Water,                                                  "
                        "g|Mass of Dry Soil,                                               g|Water Content,        "
                        "                                         %"),
         {4, 5, 6},
         -1,
         "txtData4",
         "cmdInput4",
         "cmdStop4",
         2160,
         2640,
         3,
         4},
        {FieldGrid::Summary,
         2,
         "fraSummary",
         3240,
         1930,
         1570,
         "MSHSummary",
         kSummaryRows,
         kHoleCols,
         3510,
         QStringLiteral(";Test Hole no.|Maximum Dry Density in Laboratory,       g/cm^3|Wet Density in Field,      "
                        "                         g/cm^3|Dry Density in Field,                                "
                        "g/cm^3|Relative Compaction,                                       %"),
         {2, 3, 4},
         -1,
         "txtData5",
         "cmdInput5",
         "cmdStop5",
         4320,
         4800,
         1,
         2},
    };
    return plans;
}

TestFormPlan marrowickFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("Form1");
    plan.title = QStringLiteral("Field Density Test");
    plan.caption = QStringLiteral("Field Density");
    plan.filePattern = QStringLiteral("DENSITY*.mdb");
    plan.helpCode = QStringLiteral("S11");
    plan.tables = marrowickProjectTables();
    // The page numbers in the grid plans index this list: 0 to 2 carry two grids each, and the
    // last tab has none. Inserting a tab before them would shift the grids to the wrong pages.
    plan.tabs = QStringList{QStringLiteral("Sand Cone Calibration"), QStringLiteral("Data Monitor Determnation"),
                            QStringLiteral("Summary of Field Density"), QStringLiteral("Database of Files")};
    return plan;
}

} // namespace

MarrowickForm::MarrowickForm(QWidget *parent) : TestForm(marrowickFormPlan(), parent)
{
    // Widgets are created in the order the keyboard should visit them, as Qt's default tab order
    // follows creation: the grids' buttons, then the mold boxes, then "Calculate". After "Stop" of
    // the mold grid, focus therefore goes on to the diameter.
    for (const GridPlan &g : gridPlans())
        buildGrid(g.grid);
    buildMoldBoxes();

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5955, 1935, 1815);
    m_calculate = placeColouredButton(buttons, "cmdCal", QStringLiteral("Calculate"), 240, 480, 1455, kCommandButton);
    m_preview =
        placeColouredButton(buttons, "cmdPreprint", QStringLiteral("Print Preview"), 240, 960, 1455, kCommandButton);
    m_print = placeColouredButton(buttons, "cmdPrint", QStringLiteral("Print Report"), 240, 1320, 1455, kCommandButton);
    m_print->hide(); // never shown: the report prints from the preview
    connect(m_calculate, &QPushButton::clicked, this, &MarrowickForm::CalculateFieldDensity);
    connect(m_preview, &QPushButton::clicked, this, &MarrowickForm::ShowSizedPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
}

// Members are destroyed before the TestForm base, so the editors go while the grids they work on,
// which are child widgets, still exist.
MarrowickForm::~MarrowickForm() = default;

void MarrowickForm::buildMoldBoxes()
{
    auto *heading = new QLabel(QStringLiteral("Data of Mold"), m_central);
    heading->setObjectName(QStringLiteral("Text1"));
    heading->setGeometry(twipsRect(9960, 2745, 1935, 285));
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    setColors(heading, QColor(192, 255, 255), QColor(0, 0, 255));

    QGroupBox *mold = placeFrame(m_central, QString(), 9960, 3120, 1935, 975);
    placeLabel(mold, QStringLiteral("Diameter  (cm)"), 120, 270);
    placeLabel(mold, QStringLiteral("Height      (cm)"), 120, 630);
    m_diameter = placeBox(mold, QStringLiteral("txtDiameter"), 1200, 240, 615, 285);
    m_height = placeBox(mold, QStringLiteral("txtHeight"), 1200, 600, 615, 285);
    // Limits the typing to what the database column holds, 10 characters, so a size cannot be cut
    // when it is saved.
    fitBoxToColumn(m_diameter, kFieldValueWidth);
    fitBoxToColumn(m_height, kFieldValueWidth);
    // The volume of mold and what rests on it follow a new size however the box is left; the notes wait for Calculate.
    QLineEdit *const sizes[] = {m_diameter, m_height};
    computeWhenLeft(sizes, [this] { workOutCells(); });
}

void MarrowickForm::buildGrid(FieldGrid which)
{
    const GridPlan &g = gridPlans()[int(which)];
    QWidget *p = page(g.page);
    QGroupBox *frame = placeFrame(p, fieldGridCaption(which), 120, g.frameY, 8175, g.frameHeight);
    frame->setObjectName(QString::fromLatin1(g.frameName));
    setColors(frame, QColor(), kCaptionBlue);

    ReadingsGrid *grid =
        placeFixedGrid(frame, QString::fromLatin1(g.gridName), 120, 240, 7935, g.gridHeight, g.rows, g.cols);
    // Only the frame's caption is blue: the grid keeps the form's own colours.
    useFormColours(grid, p);
    m_grids[int(which)] = grid;

    GridInputBlock block;
    // The block holds the input rows alone, so arrow keys cannot carry the editor into a computed
    // row. Column 0 is left out because it holds the captions.
    block.firstRow = 1;
    block.lastRow = g.lastInputRow;
    for (int c = 1; c < g.cols; ++c)
        block.inputColumns << c;
    // Right in the last column goes on to column 1 of the next row: with three determinations,
    // (1,3) leads to (2,1). In the last input row it stays where it is.
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = 1;
    block.startCol = block.parkCol = 1;
    // Captures the grid's identity by value, because the editor keeps this function after
    // buildGrid has returned.
    block.cellWidth = [which](int row, int col) { return fieldCellWidth(which, row, col); };
    auto editor = std::make_unique<GridCellEditor>(grid, m_flags, block, QString::fromLatin1(g.editorName));
    bindCellHandlers(grid, editor->editor());
    // A press in the header or an input row brings the editor; one in a computed row does not.
    bindGridMouseDown(editor.get(), m_flags, GridMouseBand{{.axis = GridAxis::Y, .cells = g.clickRows}});

    QPushButton *input =
        placeColouredButton(p, g.inputName, QStringLiteral("Input Data"), 8400, g.inputY, 1215, kInputButton);
    QPushButton *stop = placeColouredButton(p, g.stopName, QStringLiteral("Stop"), 8400, g.stopY, 1215, kInputButton);
    bindEntryButtons(input, stop, editor.get());
    // A stored cell shows its consequences at once in every grid; the notes wait for Calculate.
    connect(editor.get(), &GridCellEditor::entered, this, [this] { workOutCells(); });
    // Must come last: the move leaves the local pointer null. The editor object itself does not
    // move, so the raw pointers handed to the bindings above stay valid.
    m_editors[int(which)] = std::move(editor);
}

// Brings every grid back to its empty, formatted state. It removes all texts, so it has to run
// before the project's values are written, as Form_Load does.
void MarrowickForm::LayoutGrids()
{
    for (const GridPlan &g : gridPlans()) {
        ReadingsGrid &grid = *m_grids[int(g.grid)];
        // The previous state is put back at the end instead of a plain true, so a caller that had
        // already switched drawing off keeps it off.
        const bool redraw = grid.redraw();
        grid.setRedraw(false);
        grid.clear();
        for (int c = 1; c < g.cols; ++c)
            grid.setColAlignment(c, GridAlign::CenterCenter);
        grid.setCellAlignment(0, 0, GridAlign::CenterCenter);
        // Equal cells merge within a row only: the restricted-rows mode would also demand the row above be merged,
        // which keeps an average row in separate cells under the determinations it is worked from.
        grid.setMergeCells(GridMerge::Free);
        grid.setMergeRow(0, true);
        // Rows that show one result for all determinations, such as the average 1515.00 in three
        // equal cells, are drawn as a single cell. Each cell still holds its own text, so reading
        // column 1, 2 or 3 gives the same value.
        if (g.mergedRow > 0)
            grid.setMergeRow(g.mergedRow, true);
        grid.setFormatString((g.cols == kCalibrationCols ? kThreeColumns : kFiveColumns) + g.rowPart);
        for (int r = 0; r < g.rows; ++r)
            grid.setRowHeight(r, 300);
        grid.setColWidth(0, g.captionWidth);
        const int dataCols = g.cols - 1;
        // The data columns share what the caption column leaves: 4385 / 3 = 1461.67 gives 1462
        // twips, and 4385 / 5 gives 877. Set after the format string, so these widths are the ones
        // that stand.
        for (int c = 1; c < g.cols; ++c)
            grid.setColWidth(c, int(roundHalfEven((7935 - 3550) / double(dataCols))));
        for (int r : g.computedRows)
            for (int c = 1; c < g.cols; ++c)
                grid.setCellBackColor(r, c, kComputedCell);
        grid.setRedraw(redraw);
    }
}

void MarrowickForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the grids, the boxes or the preview.
    for (auto &e : m_editors)
        e->EndGridEntry();
    // Reset only after every entry has ended, since all six editors were given this same object.
    m_flags = GridEntryFlags{};
    // The pointer is a QPointer and turns null when the window is deleted, so the test also covers
    // a preview that is already gone.
    if (m_previewWindow)
        m_previewWindow->close();
    // Cleared before loading, because LoadTestData sets the boxes only when the project opens and
    // its header can be read. Otherwise the last project's mold would remain.
    m_diameter->clear();
    m_height->clear();
    LayoutGrids();
    LoadTestData();
}

// Fills the boxes and grids from the project, or leaves them blank when none opens. Computed rows
// are shown as they were stored; workOutCells is not called here.
void MarrowickForm::LoadTestData()
{
    FieldDensityGrids data; // blank until a project fills it
    QStringList problems;
    if (openProject()) {
        if (const auto head = readHeader(m_db)) {
            m_diameter->setText(head->value(kMoldDiameterColumn).trimmed());
            m_height->setText(head->value(kMoldHeightColumn).trimmed());
        }
        // The tables are ensured before they are read, so a project that lacks one gets it created
        // and seeded: a dropped WATER table comes back with blank cells.
        problems = readTestTables(EnsureFieldDensityTables, LoadFieldDensityData, data);
    }
    for (int i = 0; i < kFieldGridCount; ++i) {
        const TextTable &t = fieldGrid(data, FieldGrid(i));
        // Starts at 1 in both directions, because row 0 and column 0 hold the headings and
        // captions set by LayoutGrids.
        for (int r = 1; r < t.rows(); ++r)
            for (int c = 1; c < t.cols(); ++c)
                m_grids[i]->setTextMatrix(r, c, t.cell(r, c));
    }
    // An empty list shows no box, so a clean load stays silent.
    Messages::warn(this, problems);
}

FieldDensityGrids MarrowickForm::testData() const
{
    FieldDensityGrids data;
    for (int i = 0; i < kFieldGridCount; ++i)
        fieldGrid(data, FieldGrid(i)) = tableFromGrid(*m_grids[i]);
    return data;
}

// Copies the grids, lets the calculation fill the copy in place and writes back what changed. With
// 4100 and 5510 g typed for determination 2, row 3 becomes 1410; over a mold of 943.69 cm^3 the
// density row becomes 1.49. The caller decides whether the returned status is shown: "Calculate"
// does, the editors and mold boxes drop it.
FieldDensityStatus MarrowickForm::workOutCells()
{
    FieldDensityGrids data = testData();
    // The gv:: is needed: inside the class the plain name finds the member function, which takes
    // no arguments and itself calls workOutCells.
    const FieldDensityStatus status = gv::CalculateFieldDensity(data, m_diameter->text(), m_height->text());
    for (int i = 0; i < kFieldGridCount; ++i) {
        const TextTable &t = fieldGrid(data, FieldGrid(i));
        for (int r = 1; r < t.rows(); ++r)
            for (int c = 1; c < t.cols(); ++c)
                if (m_grids[i]->textMatrix(r, c) != t.cell(r, c))
                    m_grids[i]->setTextMatrix(r, c, t.cell(r, c));
    }
    return status;
}

void MarrowickForm::CalculateFieldDensity()
{
    // One message: the mold warning, the typed values that are blank or not a number, what went wrong with the
    // values they came from, and the results left blank.
    Messages::warn(this, FieldDensityMessage(workOutCells()));
}

// Saves the texts as they stand, without calculating here. The mold sizes have no table of their
// own: they travel in the general data record, under the same two columns LoadTestData reads.
bool MarrowickForm::SaveTestData()
{
    const FieldDensityGrids data = testData();
    ProjectHeaderRecord general = m_general->generalData();
    general.setValue(kMoldDiameterColumn, m_diameter->text());
    general.setValue(kMoldHeightColumn, m_height->text());
    // The lambda refers to local copies, so it is valid only while runSave is running and must not
    // be kept for later.
    return runSave([&](Database &db) { return SaveFieldDensityData(db, general, data); });
}

// Gathers what is on the form at the moment of the call and calculates nothing, so callers that
// need current results must bring them up to date first, as PrintReport does.
FieldDensityReportData MarrowickForm::reportData() const
{
    FieldDensityReportData d;
    d.frame = fieldDensityPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.diameter = m_diameter->text();
    d.height = m_height->text();
    d.grids = testData();
    return d;
}

void MarrowickForm::ShowSizedPreview()
{
    // The preview gets functions, not values: each call reads the form as it is then, so a page
    // drawn again follows later edits.
    ShowFieldDensityPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool MarrowickForm::PrintReport(bool repeatBrand, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // The report data must be read after the line above, or the page would carry results from
    // before the last change.
    return PrintFieldDensityReport(this, reportData(), m_db, m_projectPath, repeatBrand, to);
}

// The base form's way to "Calculate". It goes through the same method as the button, so notes
// about the inputs are shown here too.
void MarrowickForm::computeResults()
{
    CalculateFieldDensity();
}

// The grid names and rows must match gridName and computedRows in the grid plans; a computed row
// added there needs its entry and bounds here.
ResultPlaces marrowickResultPlaces()
{
    // Masses and volumes are the same kind of quantity, a positive number, and differ only in
    // their bounds. The volumes of mold and hole spell the kind out, so that the short name marks
    // masses alone.
    const Quantity mass = Quantity::Positive;
    return {{QStringLiteral("MSHWsand"), 3, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHWsand"), 4, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHDsand"), 3, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHDsand"), 4, -1, Quantity::Positive, {}, kCalibrationMoldBounds},
            {QStringLiteral("MSHDsand"), 5, -1, Quantity::Density, {}, kSandDensityBounds},
            {QStringLiteral("MSHWsoil"), 3, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHVolume"), 3, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHVolume"), 4, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHVolume"), 5, -1, Quantity::Density, {}, kSandDensityBounds},
            {QStringLiteral("MSHVolume"), 6, -1, Quantity::Positive, {}, kFieldVolumeBounds},
            {QStringLiteral("MSHWater"), 4, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHWater"), 5, -1, mass, {}, kFieldMassBounds},
            {QStringLiteral("MSHWater"), 6, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
            {QStringLiteral("MSHSummary"), 2, -1, Quantity::Density, {}, kFieldWetDensityBounds},
            {QStringLiteral("MSHSummary"), 3, -1, Quantity::Density, {}, kFieldDryDensityBounds},
            {QStringLiteral("MSHSummary"), 4, -1, Quantity::RelativeCompaction, {}, kRelativeCompactionBounds}};
}

} // namespace gv
