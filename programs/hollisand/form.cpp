/*
 * Builds the data entry form of the test and links its two readings grids to the calculation, the
 * project database and the printed page. The grids themselves hold the data: loading fills them
 * from the stored tables, while calculating, saving and reporting read them back as text tables. A
 * stored entry and "Calculate" both go through showWorkedCells, which rewrites the computed rows,
 * but only the "Calculate" route shows the messages. Form_Load must lay the grids out before it
 * loads, because the layout clears them.
 */
#include "programs/hollisand/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace gv {

namespace {

const QColor kInputButton(0xC0, 0xC0, 0xC0);

// The part before the semicolon captions the columns, the part after it the rows, "Sample no."
// being row 0. The seven row captions that follow must keep the order of WaterRow, since the code
// addresses rows by those numbers.
const QString kWaterFormat = QStringLiteral(
    "|^1 |^2 |^3  ;Sample no.  |Moisture Can no.  |Mass of Can + Wet Soil                       (g)|Mass of Can + "
    "Dry Soil                        (g)|Mass of Can                                        (g)|Mass of Water      "
    "                              (g)|Mass of Dry Soil                                  (g)|Water Content          "
    "                          (%)");
const QString kUnitFormat = QStringLiteral(
    "|^1 |^2 |^3  ;Sample no.  |Diameter of Sample Ring                  (cm)|Height of Sample Ring              "
    "        (cm)|Mass of Sample Ring                           (g)|Mass of Sample Ring + Soil                 "
    "(g)|Mass of Soil                                         (g)|Volume of Sample Ring                (cm^3) "
    "|Density of Soil                           (g/cm^3)|Unit Weight of Soil                   (kN/m^3)");

// A free function because its result goes to the TestForm constructor, which runs before the
// members of HollisandForm exist.
TestFormPlan hollisandFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmHollisand");
    plan.title = QStringLiteral("Water Content and Unit Weight Test");
    plan.caption = QStringLiteral("Water Content and Unit Weight");
    plan.filePattern = QStringLiteral("WAT*.mdb");
    plan.helpCode = QStringLiteral("S01");
    plan.tables = hollisandProjectTables();
    plan.helpTip = QStringLiteral("ติดต่ออินเทอร์เน็ต");
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Database of Files")};
    plan.stopOn = StopOn::Focus;
    return plan;
}

} // namespace

// The grid names must match those buildDataPage gives its grids, and the rows those the
// calculation fills. Density and unit weight take the narrower ring bounds, which belong together:
// 0.9 to 2.7 g/cm^3 times 9.81 is 8.83 to 26.49 kN/m^3.
ResultPlaces hollisandResultPlaces()
{
    const QString water = QStringLiteral("MSHWt"), unit = QStringLiteral("MSHWt1");
    return {{water, kRowWaterMass, -1, Quantity::Positive, {}, kMassBounds},
            {water, kRowDrySoil, -1, Quantity::Positive, {}, kMassBounds},
            {water, kRowWaterContent, -1, Quantity::WaterContent},
            {unit, kRowSoilMass, -1, Quantity::Positive, {}, kMassBounds},
            {unit, kRowVolume, -1, Quantity::Positive, {}, kRingVolumeBounds},
            {unit, kRowDensity, -1, Quantity::Density, {}, kRingDensityBounds},
            // kN/m^3: the density shown times 9.81.
            {unit, kRowUnitWeight, -1, Quantity::Positive, {}, kRingUnitWeightBounds}};
}

// The base class has to create the tab pages from the plan first, as the body starts by filling
// page 0.
HollisandForm::HollisandForm(QWidget *parent) : TestForm(hollisandFormPlan(), parent)
{
    buildDataPage(page(0));
    // A click on a tab takes the focus, so leaving the editor that way steps it on as any other control does.
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_calculate = placeColouredButton(buttons, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 480, 1455,
                                      kCommandButton);
    m_preview = placeColouredButton(buttons, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 1080,
                                    1455, kCommandButton);
    connect(m_calculate, &QPushButton::clicked, this, &HollisandForm::CalculateWaterContent);
    connect(m_preview, &QPushButton::clicked, this, &HollisandForm::ShowPreview);
    // ShowPreview works nothing out itself, so its button is registered here to have the results
    // computed first.
    computeBefore({m_preview});
}

HollisandForm::~HollisandForm() = default;

// Position and width are shared by both grids and fit a frame 8175 wide: 120 on the left plus 7935
// leaves 120 on the right. A change of the frame width in buildDataPage needs the same change
// here.
ReadingsGrid *HollisandForm::makeGrid(QWidget *frame, const QString &name, int rows, int height)
{
    ReadingsGrid *grid = placeFixedGrid(frame, name, 120, 240, 7935, height, rows, kSampleGridCols);
    // Only the frame's caption is blue: the grid keeps the form's own colours.
    useFormColours(grid, frame->parentWidget());
    return grid;
}

// Both grids have their inputs in rows 1 to 4 of columns 1 to 3, so one entry block serves both
// and just the grid, the editor name and the cell width function differ. The computed rows start
// at row 5, outside the block. A grid with another input area would need its own block and its own
// mouse band.
std::unique_ptr<GridCellEditor> HollisandForm::makeEditor(ReadingsGrid *grid, const QString &name,
                                                          int (*width)(int, int))
{
    GridInputBlock block;
    block.firstRow = 1;
    block.lastRow = kLastWaterInputRow;
    block.inputColumns = {1, 2, 3};
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = 1;
    block.startCol = block.parkCol = 1;
    block.cellWidth = width;
    auto editor = std::make_unique<GridCellEditor>(grid, m_flags, block, name);
    bindCellHandlers(grid, editor->editor());
    // The band of five cell heights: the header row and the four input rows.
    bindGridMouseDown(editor.get(), m_flags, GridMouseBand{{.axis = GridAxis::Y, .cells = 5}});
    // Leaving the editor steps it on. By Tab it keeps the focus; a clicked button, tab or box steps it on too,
    // keeps the focus and acts.
    bindGridEditorLostFocus(editor.get(), m_flags,
                            LostFocusRule{.lastInputRow = kLastWaterInputRow,
                                          .startRow = 1,
                                          .startCol = 1,
                                          .focusStaysOnTarget = true,
                                          .backInBoxCounts = false});
    return editor;
}

// The order matters: a frame exists before its grid, a grid before its editor, and both editors
// before the signal connections and the entry buttons that point to them.
void HollisandForm::buildDataPage(QWidget *page)
{
    QGroupBox *water = placeFrame(page, QStringLiteral("Water Content Determination"), 120, 360, 8175, 2325);
    water->setObjectName(QStringLiteral("FraWt"));
    setColors(water, QColor(), kCaptionBlue);
    m_water = makeGrid(water, QStringLiteral("MSHWt"), kWaterGridRows, 1980);

    QGroupBox *unit = placeFrame(page, QStringLiteral("Unit Weight Determination"), 120, 2760, 8175, 2565);
    unit->setObjectName(QStringLiteral("FraWt1"));
    setColors(unit, QColor(), kCaptionBlue);
    m_unit = makeGrid(unit, QStringLiteral("MSHWt1"), kUnitGridRows, 2220);

    m_waterEditor = makeEditor(m_water, QStringLiteral("txtData"), waterCellWidth);
    m_unitEditor = makeEditor(m_unit, QStringLiteral("txtData1"), unitCellWidth);
    // A stored weighing shows what it gives at once: the computed cells follow it, or go blank; what is amiss is said
    // by "Calculate" and the steps that show results.
    for (GridCellEditor *editor : {m_waterEditor.get(), m_unitEditor.get()})
        connect(editor, &GridCellEditor::entered, this, [this] { showWorkedCells(); });

    // Pairs the buttons of a grid with that grid's editor; a wrong pairing would start entry in
    // the other grid. "Stop" sits 480 below its "Input Data".
    const struct {
        const char *input, *stop;
        int y;
        GridCellEditor *editor;
    } entries[] = {{"cmdInput", "cmdStop", 1920, m_waterEditor.get()},
                   {"cmdInput1", "cmdStop1", 4440, m_unitEditor.get()}};
    for (const auto &e : entries) {
        QPushButton *input = placeColouredButton(page, QString::fromLatin1(e.input), QStringLiteral("Input Data"), 8400,
                                                 e.y, 1215, kInputButton);
        QPushButton *stop = placeColouredButton(page, QString::fromLatin1(e.stop), QStringLiteral("Stop"), 8400,
                                                e.y + 480, 1215, kInputButton);
        bindEntryButtons(input, stop, e.editor);
    }
}

void HollisandForm::LayoutGrids()
{
    const struct {
        ReadingsGrid *grid;
        const QString &format;
        int rows;
    } grids[] = {{m_water, kWaterFormat, kWaterGridRows}, {m_unit, kUnitFormat, kUnitGridRows}};
    for (const auto &g : grids) {
        ReadingsGrid &grid = *g.grid;
        // The redraw state is kept and put back at the end, so a grid that had drawing switched
        // off on arrival stays that way.
        const bool redraw = grid.redraw();
        grid.setRedraw(false);
        grid.clear();
        for (int c = 1; c < kSampleGridCols; ++c)
            grid.setColAlignment(c, GridAlign::CenterCenter);
        grid.setCellAlignment(0, 0, GridAlign::CenterCenter);
        grid.setFormatString(g.format);
        grid.setColWidth(0, 3000);
        const int width = grid.width() * kTwipsPerPixel;
        // Shares what the caption column leaves among the three samples, keeping 75 twips spare.
        // At the full grid width of 7935, (7935 - 3075) / 3 = 1620 for a sample, and 3000 + 3 x
        // 1620 = 7860.
        for (int c = 1; c < kSampleGridCols; ++c)
            grid.setColWidth(c, int(roundHalfEven((width - 3075) / 3.0)));
        // kRowWaterMass serves both grids here because kRowSoilMass is also 5. If one of the two
        // rows moves, this loop needs a first row for each grid.
        for (int r = kRowWaterMass; r < g.rows; ++r)
            for (int c = 1; c < kSampleGridCols; ++c)
                grid.setCellBackColor(r, c, kComputedCell);
        grid.setRedraw(redraw);
    }
}

void HollisandForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the grids or the preview.
    m_waterEditor->EndGridEntry();
    m_unitEditor->EndGridEntry();
    // Reset after both editors have ended their entry, so nothing they leave in the flags carries
    // over to the new project.
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    LayoutGrids();
    LoadTestData();
}

void HollisandForm::LoadTestData()
{
    // Without an open project the grids stay as LayoutGrids left them, with captions and no
    // readings.
    if (!openProject())
        return;
    WaterTestData data;
    const QStringList problems = readTestTables(EnsureWaterTables, LoadWaterTestData, data);
    // What could be read is shown before the problems are reported, so the user sees the grids
    // behind the message.
    showTestData(data);
    Messages::warn(this, problems);
}

// Computed rows are shown as stored, without a new calculation. Row 0 and column 0 are skipped
// because they hold the captions.
void HollisandForm::showTestData(const WaterTestData &data)
{
    for (int c = 1; c < kSampleGridCols; ++c) {
        for (int r = 1; r < kWaterGridRows; ++r)
            m_water->setTextMatrix(r, c, data.water.cell(r, c));
        for (int r = 1; r < kUnitGridRows; ++r)
            m_unit->setTextMatrix(r, c, data.unit.cell(r, c));
    }
}

void HollisandForm::CalculateWaterContent()
{
    Messages::warn(this, showWorkedCells().messages);
}

// Works on text copies of the grids and writes back from row 5 down, so a reading stays as typed:
// 45.678 is not turned into 45.68. Blank results are written too, which removes a stale value once
// its input is gone. The messages go to the caller, since a warning after each stored cell would
// interrupt typing.
WaterCalcStatus HollisandForm::showWorkedCells()
{
    TextTable water = tableFromGrid(*m_water);
    TextTable unit = tableFromGrid(*m_unit);
    // The gv:: is required: inside the class the plain name finds the member function, which takes
    // no arguments.
    const WaterCalcStatus status = gv::CalculateWaterContent(water, unit);
    for (int c = 1; c < kSampleGridCols; ++c) {
        for (int r = kRowWaterMass; r < kWaterGridRows; ++r)
            m_water->setTextMatrix(r, c, water.cell(r, c));
        for (int r = kRowSoilMass; r < kUnitGridRows; ++r)
            m_unit->setTextMatrix(r, c, unit.cell(r, c));
    }
    return status;
}

// Takes the computed cells along with the inputs, so saving and reporting use the results now on
// the grids.
WaterTestData HollisandForm::testData() const
{
    return {tableFromGrid(*m_water), tableFromGrid(*m_unit)};
}

bool HollisandForm::SaveTestData()
{
    return saveWith(SaveWaterTestData, testData());
}

WaterReportData HollisandForm::reportData() const
{
    WaterReportData d{testData(), {}};
    d.frame = waterPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    return d;
}

// The preview gets functions rather than a finished copy, so the report data is built from the
// grids at the time it is asked for. Both functions capture this form and must not be called after
// it is destroyed.
void HollisandForm::ShowPreview()
{
    ShowWaterPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool HollisandForm::PrintReport(PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    return PrintWaterReport(this, reportData(), m_db, m_projectPath, to);
}

// Goes through the member that warns, so a result left blank is explained before a page shows it.
void HollisandForm::computeResults()
{
    CalculateWaterContent();
}

} // namespace gv
