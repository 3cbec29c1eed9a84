/*
 * Runs the consistency limits form: trial weighings typed into three grids become water contents,
 * limits, a flow curve and indices, which are then saved, previewed or printed. Form_Load empties
 * the form and fills it from the project, and a stored cell leads through showWorkedCells to new
 * computed rows, curve and result boxes. The graph and shrinkage pages may not be built yet, so
 * m_results, m_curve and m_shrinkageData hold what they will show, and the show functions update
 * these before touching a widget. Reports take the curve as last plotted, so the computing steps
 * have to run before them.
 */
#include "programs/varnette/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/colors.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/varnette/graphs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace gv {

namespace {

// The part before the semicolon heads the columns, with ^ centring them; the part after it
// captions the rows from row 1 down. The captions must keep the order of the kLiquid row
// constants, because cells are read and filled by row number.
const QString kLiquidFormat = QStringLiteral(
    "|^1 |^2 |^3 |^4 |^5 ;Moisture can no. |Number of Blows |Wt. of can + wet soil        (g) |Wt. of can + dry "
    "soil         (g) |Wt. of can                        (g) |Wt. of water                     (g) |Wt. of dry soil  "
    "                 (g) |Water content                 (%)");
// Same layout as the liquid format, without a row for blows and with the limit and its average as
// the last two rows.
const QString kPlasticFormat = QStringLiteral(
    "|^1 |^2 |^3 |^4 |^5 ;Moisture can no. |Wt. of can + wet soil        (g) |Wt. of can + dry soil         (g) |Wt. "
    "of can                        (g) |Wt. of water                     (g) |Wt. of dry soil                   (g) "
    "|Water content                 (%) |Plastic Limit                     (%)|Average Plastic Limit       (%)");
// Indexed by grid row, so unlike the format strings it starts with the heading of row 0. Its
// sixteen entries must stay in the order of the row constants, with the average last, at row 15.
const char *const kShrinkageCaptions[kShrinkageGridRows] = {"               Trial no.",
                                                            "Dish no.",
                                                            "Wt. of wet soil + dish,         g",
                                                            "Wt. of dish,                        g",
                                                            "Wt. of dry soil + dish,          g",
                                                            "Wt. of mercury + dish,        g",
                                                            "Wt. of mercury + tray,         g",
                                                            "Wt. of tray,                         g",
                                                            "Wt. of wet soil,                   g",
                                                            "Wt. of dry soil,                    g",
                                                            "Wt. of mercury,                  g",
                                                            "Volume of mercury,     cm^3",
                                                            "Wt. of displaced mercury,  g",
                                                            "Final volume of soil,     cm^3",
                                                            "Shinkage limit,                   %",
                                                            "Average shrinkage limit,    %"};

// In twips, like the other placement numbers here; layoutTrialGrid shares this width out among the
// columns.
constexpr int kGridWidth = 7935;

// The order of the tabs fixes the page numbers used by the constructor: 0 holds the liquid and
// plastic grids, 1 the graph, 2 the shrinkage grid.
TestFormPlan varnetteFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("Form1");
    plan.title = kConsistencyTitle;
    plan.caption = QStringLiteral("Varnette 's Limit");
    plan.filePattern = QStringLiteral("VARNETTE*.mdb");
    plan.helpCode = QStringLiteral("S07");
    plan.tables = varnetteProjectTables();
    plan.tabs = QStringList{QStringLiteral("Liquid and Plastic Limit"), QStringLiteral("Graph for Liquid Limit"),
                            QStringLiteral("Shrinkage Limit"), QStringLiteral("Database of Files")};
    return plan;
}

// The grids share one offset, width and column count inside their frames, so the trial columns of
// the liquid and plastic grids line up on their page.
ReadingsGrid *placeGrid(QWidget *frame, const char *name, int rows, int height)
{
    return placeFixedGrid(frame, QString::fromLatin1(name), 120, 240, kGridWidth, height, rows, kTrialGridCols);
}

QPushButton *placeCommand(QWidget *parent, const char *name, const QString &caption, int x, int y, int w)
{
    return placeColouredButton(parent, QString::fromLatin1(name), caption, x, y, w, kCommandButton);
}

// A result box of the graph page: right-aligned, light cyan, as wide as its column lets it be saved.
QLineEdit *placeResultBox(QWidget *frame, const char *name, const QString &label, int y)
{
    QLabel *caption = placeLabel(frame, label, 90, y + 30, 1230);
    // Skips the three letters "txt", so txtLL gets a label named lblLL; a name passed here must
    // have that prefix.
    caption->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name + 3));
    QLineEdit *box = placeBox(frame, QString::fromLatin1(name), 1350, y, 660, 315);
    box->setAlignment(Qt::AlignRight);
    setColors(box, kComputedCell);
    fitBoxToColumn(box, kResultWidth);
    makeComputedBox(box);
    return box;
}

// Copies rows fromRow to toRow, both included, for the trial columns alone, so the captions in
// column 0 stay. Callers choose the range to leave the typed rows untouched when only results
// change.
void fillRows(ReadingsGrid &grid, const TextTable &t, int fromRow, int toRow)
{
    for (int r = fromRow; r <= toRow; ++r)
        for (int c = 1; c <= kTrials; ++c)
            grid.setTextMatrix(r, c, t.cell(r, c));
}

// The result boxes as a plot gives them; a box the plot leaves blank keeps the blanks it shows (a new project's
// seeds), never a value.
ConsistencyResults keepBlanks(const ConsistencyResults &shown, ConsistencyResults plotted)
{
    // The natural water content is not in this list, so it comes through as the plot returned it.
    // For the listed boxes, a plotted empty text over a shown "  " keeps the spaces, while over a
    // shown "48.1" it stays empty and the old value goes.
    for (const auto box : {&ConsistencyResults::ll, &ConsistencyResults::pl, &ConsistencyResults::pi,
                           &ConsistencyResults::fi, &ConsistencyResults::ti, &ConsistencyResults::li})
        if ((plotted.*box).isEmpty() && (shown.*box).trimmed().isEmpty())
            plotted.*box = shown.*box;
    return plotted;
}

} // namespace

// Lists computed cells and boxes, not typed ones: a grid entry names its row and leaves the column
// at -1, and a box has -1 for both. The loop at the end walks from the wet soil weight to the
// final volume, so those shrinkage rows must stay consecutive; a row added among them is treated
// as a mass unless the condition names it.
ResultPlaces varnetteResultPlaces()
{
    const QString liquid = QStringLiteral("MSHLL"), plastic = QStringLiteral("MSHPL"),
                  shrinkage = QStringLiteral("MSHShrinkage");
    ResultPlaces places{
        {liquid, kLiquidWaterRow, -1, Quantity::Positive, {}, kVarnetteMass},
        {liquid, kLiquidDrySoilRow, -1, Quantity::Positive, {}, kVarnetteMass},
        {liquid, kLiquidWaterContentRow, -1, Quantity::WaterContent, {}},
        {plastic, kPlasticWaterRow, -1, Quantity::Positive, {}, kVarnetteMass},
        {plastic, kPlasticDrySoilRow, -1, Quantity::Positive, {}, kVarnetteMass},
        {plastic, kPlasticWaterContentRow, -1, Quantity::WaterContent, {}, kVarnettePlasticLimit},
        {plastic, kPlasticLimitRow, -1, Quantity::Limit, {}, kVarnettePlasticLimit},
        {plastic, kPlasticAverageRow, -1, Quantity::Limit, {}, kVarnettePlasticLimit},
        {shrinkage, kShrinkageLimitRow, -1, Quantity::Limit, {}, kVarnetteShrinkageLimit},
        {shrinkage, kShrinkageAverageRow, -1, Quantity::Limit, {}, kVarnetteShrinkageLimit},
        {QStringLiteral("txtLL"), -1, -1, Quantity::Limit, {}, kVarnetteLiquidLimit},
        {QStringLiteral("txtPL"), -1, -1, Quantity::Limit, {}, kVarnettePlasticLimit},
        {QStringLiteral("txtPI"), -1, -1, Quantity::PlasticityIndex, {}, kVarnettePlasticity},
        {QStringLiteral("txtFI"), -1, -1, Quantity::Unbounded, {}, kVarnetteFlowIndex},
        {QStringLiteral("txtTI"), -1, -1, Quantity::Unbounded, {}, kVarnetteToughness},
        {QStringLiteral("txtLI"), -1, -1, Quantity::Unbounded, {}, kVarnetteLiquidity},
    };
    // The weights and volumes of the mercury method.
    for (int row = kWetSoilRow; row <= kDryVolumeRow; ++row)
        places.append({shrinkage,
                       row,
                       -1,
                       Quantity::Positive,
                       {},
                       row == kMercuryRow || row == kDisplacedMercuryRow  ? kVarnetteMercury
                       : row == kMercuryVolumeRow || row == kDryVolumeRow ? kVarnetteMercuryVolume
                                                                          : kVarnetteMass});
    return places;
}

VarnetteForm::VarnetteForm(QWidget *parent) : TestForm(varnetteFormPlan(), parent)
{
    // Built at once, because Form_Load and the calculations use the liquid and plastic grids and
    // their editors without testing for null.
    buildLimitsPage(page(0));
    // The graph and shrinkage pages are built when first shown or needed, so the form opens sooner.
    buildPageWhenShown(1, [this] {
        // The boxes and picture must exist before they can be filled; they then take the results
        // and curve that were kept while the page was not built.
        buildGraphPage(page(1));
        showResults(m_results);
        showCurve();
    });
    buildPageWhenShown(2, [this] {
        // Layout clears the grid, so the kept table has to be written after it. The range starts
        // at row 1 to leave the trial numbers in row 0.
        buildShrinkagePage(page(2));
        LayoutShrinkage();
        showShrinkage(m_shrinkageData, 1, kShrinkageGridRows - 1);
    });

    QGroupBox *right = placeFrame(m_central, QString(), 9840, 5955, 2055, 1815);
    m_calculate = placeCommand(right, "cmdCal", QStringLiteral("Calculate"), 240, 360, 1575);
    m_preview = placeCommand(right, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1080, 1575);
    m_print = placeCommand(right, "cmdPrint", QStringLiteral("Print Report"), 240, 1440, 1575);
    // The button is hidden but stays connected; the preview prints through its own callback in
    // ShowPreview.
    m_print->hide();
    connect(m_calculate, &QPushButton::clicked, this, &VarnetteForm::CalculateLimits);
    connect(m_preview, &QPushButton::clicked, this, &VarnetteForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
    // The graph page shows what the whole chain gives from the data shown.
    computeBeforePage(1);
}

VarnetteForm::~VarnetteForm() = default;

// Makes the entry editor of one grid, taking input in rows 1 to lastRow of the trial columns. The
// caller owns the result and keeps it in a member, since the entry buttons hold a plain pointer to
// it.
std::unique_ptr<GridCellEditor> VarnetteForm::makeEditor(ReadingsGrid *grid, int lastRow, int (*width)(int, int),
                                                         const char *name)
{
    GridInputBlock block;
    block.firstRow = 1;
    // The callers pass the last weighed row, such as the can weight, so the computed rows beneath
    // it are not open to typing.
    block.lastRow = lastRow;
    block.inputColumns = cellRange(1, kTrials);
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = 1;
    block.startCol = block.parkCol = 1;
    block.cellWidth = width;
    auto editor = std::make_unique<GridCellEditor>(grid, m_flags, block, QString::fromLatin1(name));
    // A stored weighing or count shows what it gives at once: the water contents, the curve and the indices follow
    // it, or go blank; what is amiss is said by "Calculate" and the steps that show results.
    connect(editor.get(), &GridCellEditor::entered, this, [this] { showWorkedCells(); });
    return editor;
}

void VarnetteForm::buildLimitsPage(QWidget *page)
{
    QGroupBox *liquid = placeFrame(page, kLiquidCaption, 120, 360, 8175, 2325);
    liquid->setObjectName(QStringLiteral("fraLL"));
    m_liquid = placeGrid(liquid, "MSHLL", kLiquidGridRows, 1980);
    QGroupBox *plastic = placeFrame(page, kPlasticCaption, 120, 2760, 8175, 2565);
    plastic->setObjectName(QStringLiteral("fraPL"));
    m_plastic = placeGrid(plastic, "MSHPL", kPlasticGridRows, 2220);

    // Both editors must be made before the table below, which copies their plain pointers for the
    // buttons.
    m_liquidEditor = makeEditor(m_liquid, kLiquidCanRow, liquidCellWidth, "txtData");
    m_plasticEditor = makeEditor(m_plastic, kPlasticCanRow, plasticCellWidth, "txtData1");
    const struct {
        const char *input, *stop;
        int y;
        GridCellEditor *editor;
    } entries[] = {{"cmdInput", "cmdStop", 1920, m_liquidEditor.get()},
                   {"cmdInput1", "cmdStop1", 4440, m_plasticEditor.get()}};
    // Stop sits 480 twips under its Input Data button: 1920 gives 2400 for the liquid grid, and
    // 4440 gives 4920 for the plastic one.
    for (const auto &e : entries)
        bindEntryButtons(
            placeButton(page, QString::fromLatin1(e.input), QStringLiteral("Input Data"), 8400, e.y, 1095, 375),
            placeButton(page, QString::fromLatin1(e.stop), QStringLiteral("Stop"), 8400, e.y + 480, 1095, 375),
            e.editor);
}

void VarnetteForm::buildGraphPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 420, 7215, 4815);
    frame->setObjectName(QStringLiteral("fraGraph"));
    m_graph = new PictureBox(FlowGraphLayout().outer, frame);
    m_graph->setObjectName(QStringLiteral("picGraph1"));
    // Qt moves widgets in pixels, so the offsets in twips are divided here; the place helpers are
    // given twips directly.
    m_graph->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);

    QGroupBox *natural = placeFrame(page, QStringLiteral("Natural Water Content(%)"), 7380, 420, 2115, 735);
    natural->setObjectName(QStringLiteral("fraWn"));
    // m_wn also tells whether this page is built: results and showResults test it alone and then
    // use the six result boxes, so these must be created in the same function.
    m_wn = placeBox(natural, QStringLiteral("txtWn"), 240, 300, 1635, 315);
    m_wn->setAlignment(Qt::AlignCenter);
    fitBoxToColumn(m_wn, kResultWidth);
    // The liquidity index follows a new water content however the box is left; the notes wait for Calculate.
    QLineEdit *const water[] = {m_wn};
    computeWhenLeft(water, [this] { showWorkedCells(); });

    QGroupBox *results = placeFrame(page, QString(), 7380, 1200, 2115, 2820);
    results->setObjectName(QStringLiteral("fraResult"));
    m_ll = placeResultBox(results, "txtLL", QStringLiteral("Liquid Limit (%)"), 240);
    m_pl = placeResultBox(results, "txtPL", QStringLiteral("Plastic Limit (%)"), 660);
    m_pi = placeResultBox(results, "txtPI", QStringLiteral("Plasticity Index"), 1080);
    m_fi = placeResultBox(results, "txtFI", QStringLiteral("Flow Index"), 1500);
    m_ti = placeResultBox(results, "txtTI", QStringLiteral("Toughness Index"), 1920);
    m_li = placeResultBox(results, "txtLI", QStringLiteral("Liquidity Index"), 2340);

    m_plot = placeCommand(page, "cmdPlot", QStringLiteral("Plot Graph"), 7500, 4200, 1875);
    connect(m_plot, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGraph(); }); });
}

void VarnetteForm::buildShrinkagePage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, kShrinkageCaption, 120, 360, 8175, 4860);
    frame->setObjectName(QStringLiteral("fraSL"));
    m_shrinkage = placeGrid(frame, "MSHShrinkage", kShrinkageGridRows, 4420);
    // Entry covers the rows from the dish number to the tray weight; the weights and volumes below
    // are computed.
    m_shrinkageEditor = makeEditor(m_shrinkage, kTrayRow, shrinkageCellWidth, "txtData2");
    bindEntryButtons(
        placeButton(page, QStringLiteral("txtInput2"), QStringLiteral("Input Data"), 8400, 4440, 1095, 375),
        placeButton(page, QStringLiteral("txtStop2"), QStringLiteral("Stop"), 8400, 4920, 1095, 375),
        m_shrinkageEditor.get());
}

namespace {

// Alignment, merging, column widths and computed-cell colours of a trial grid, every cell of its trials cleared.
void layoutTrialGrid(ReadingsGrid &grid, const QString &format, int firstComputedRow)
{
    // (7935 - 2150) / 5 gives 1157 for a trial column. With the caption column of 2100 the columns
    // take 7885, which leaves 50 of the grid's width free.
    const int trialWidth = int(roundHalfEven(float(kGridWidth - 2150) / 5.0f));
    // Drawing stays off when this function returns; the caller turns it on again once its own
    // captions, merging and current cell are set.
    grid.setRedraw(false);
    // Wipes the cells, so a caller must write its captions and values after this function and not
    // before.
    grid.clear();
    for (int c = 1; c <= kTrials; ++c)
        grid.setColAlignmentFixed(c, GridAlign::CenterCenter);
    for (int c = 0; c < kTrialGridCols; ++c)
        grid.setColAlignment(c, GridAlign::CenterCenter);
    // Equal cells merge within a row only: no column is marked for merging. The grid's restricted-rows mode would
    // also demand the row above be merged, which keeps an average row in separate cells under its trials' values.
    grid.setMergeCells(GridMerge::Free);
    grid.setMergeRow(0, true);
    // The shrinkage grid passes an empty format, because its captions and trial numbers are
    // written cell by cell.
    if (!format.isEmpty())
        grid.setFormatString(format);
    grid.setColWidth(0, 2100);
    for (int c = 1; c <= kTrials; ++c)
        grid.setColWidth(c, trialWidth);
    // An invalid QColor takes away a cell's own colour, so typed rows look plain and rows from
    // firstComputedRow down are tinted as computed.
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c <= kTrials; ++c)
            grid.setCellBackColor(r, c, r >= firstComputedRow ? kComputedCell : QColor());
}

} // namespace

void VarnetteForm::LayoutGrids()
{
    layoutTrialGrid(*m_liquid, kLiquidFormat, kLiquidWaterRow);
    layoutTrialGrid(*m_plastic, kPlasticFormat, kPlasticWaterRow);
    // Five equal averages side by side then show as one wide cell under the trials.
    m_plastic->setMergeRow(kPlasticAverageRow, true);
    for (ReadingsGrid *grid : {m_liquid, m_plastic}) {
        grid->setCurrentCell(1, 1);
        grid->setRedraw(true);
    }
    LayoutShrinkage();
}

void VarnetteForm::LayoutShrinkage()
{
    // Form_Load can come here before the shrinkage page exists; the page is then laid out when it
    // is built.
    if (!m_shrinkage)
        return;
    ReadingsGrid &s = *m_shrinkage;
    layoutTrialGrid(s, QString(), kWetSoilRow);
    // 4420 is the height the grid is placed with and 16 its number of rows: 276.25 rounds to 276,
    // and 16 rows of that take 4416, so they fit.
    const int rowHeight = int(roundHalfEven(float(4420) / 16.0f));
    for (int r = 0; r < kShrinkageGridRows; ++r) {
        s.setRowHeight(r, rowHeight);
        s.setTextMatrix(r, 0, QString::fromLatin1(kShrinkageCaptions[r]));
    }
    s.setColAlignmentFixed(0, GridAlign::LeftCenter);
    for (int c = 1; c <= kTrials; ++c)
        s.setTextMatrix(0, c, QString::number(c));
    s.setMergeRow(kShrinkageAverageRow, true);
    s.setCurrentCell(1, 1);
    s.setRedraw(true);
}

void VarnetteForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays: grids, boxes, pictures and preview.
    m_liquidEditor->EndGridEntry();
    m_plasticEditor->EndGridEntry();
    if (m_shrinkageEditor)
        m_shrinkageEditor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    LayoutGrids();
    // While the shrinkage page is not built, this table is what gets shown, saved and reported, so
    // clearing the grid alone would leave the previous project's trials in it.
    m_shrinkageData = TextTable(kShrinkageGridRows, kTrialGridCols);
    m_curve = FlowCurve();
    showCurve();
    showResults(ConsistencyResults());
    // Without an open project the form stays empty, as cleared above.
    if (!openProject())
        return;
    ConsistencyTestData data;
    // Problems found while reading are held back until the end, so the user sees the loaded data
    // behind the warning.
    const QStringList problems = readTestTables(EnsureConsistencyTables, LoadConsistencyTestData, data);
    showTestData(data);
    // The flow curve and the result boxes as "Plot Graph" gives them from the loaded trials, so the graph and the
    // pages show them without it being pressed.
    const FlowPlot plot = PlotFlowCurve(data.liquid, data.plastic, data.results.wn);
    // Only the curve and the boxes are worked out anew; the computed rows of the grids stay as
    // they were stored.
    m_curve = plot.curve;
    showCurve();
    showResults(keepBlanks(data.results, plot.results));
    Messages::warn(this, problems);
}

void VarnetteForm::showTestData(const ConsistencyTestData &data)
{
    // Starting at row 1 keeps the headings that the layout wrote into row 0.
    fillRows(*m_liquid, data.liquid, 1, kLiquidGridRows - 1);
    fillRows(*m_plastic, data.plastic, 1, kPlasticGridRows - 1);
    showShrinkage(data.shrinkage, 1, kShrinkageGridRows - 1);
    showResults(data.results);
}

ConsistencyResults VarnetteForm::results() const
{
    // Before the graph page is built the kept results stand in for the boxes, so calculating,
    // saving and reporting need not open it.
    if (!m_wn)
        return m_results;
    // The values fill the struct by position, so this order must match the order of its fields.
    return {m_wn->text(), m_ll->text(), m_pl->text(), m_pi->text(), m_fi->text(), m_ti->text(), m_li->text()};
}

void VarnetteForm::showResults(const ConsistencyResults &r)
{
    // Kept first, so that results given while the page is not built reach its boxes when it is.
    m_results = r;
    if (!m_wn)
        return;
    m_wn->setText(r.wn);
    m_ll->setText(r.ll);
    m_pl->setText(r.pl);
    m_pi->setText(r.pi);
    m_fi->setText(r.fi);
    m_ti->setText(r.ti);
    m_li->setText(r.li);
}

TextTable VarnetteForm::shrinkageTable() const
{
    // Once the grid exists it is the one to read: typed cells go into it, while m_shrinkageData
    // changes only through showShrinkage and Form_Load.
    return m_shrinkage ? tableFromGrid(*m_shrinkage) : m_shrinkageData;
}

// Writes the rows to the kept table and, if it is built, to the grid. Rows outside the range keep
// their values in both.
void VarnetteForm::showShrinkage(const TextTable &table, int fromRow, int toRow)
{
    for (int r = fromRow; r <= toRow; ++r)
        for (int c = 1; c <= kTrials; ++c)
            m_shrinkageData.setCell(r, c, table.cell(r, c));
    if (m_shrinkage)
        fillRows(*m_shrinkage, table, fromRow, toRow);
}

void VarnetteForm::showCurve()
{
    if (!m_graph)
        return;
    // The drawing holds its own copy of the curve, so a changed m_curve appears only after this
    // function is called again.
    m_graph->setDrawing([curve = m_curve](Surface &s, const QRectF &target) { DrawFlowGraph(s, target, curve); });
}

// Ties each warning to the cells it comes from. The grid is found by its caption in double quotes
// within the line, so the messages must quote the same caption constants that head the frames.
void VarnetteForm::nameGridsWarnedFrom(const QStringList &lines)
{
    const QString captions[3] = {kLiquidCaption, kPlasticCaption, kShrinkageCaption};
    ReadingsGrid *grids[3] = {m_liquid, m_plastic, m_shrinkage};
    // A line of one trial ("..., trial 2: ...") is worked from that trial's weighings (and blows) alone: the cells of
    // its column below the can or dish number.
    static const QRegularExpression oneTrial(QStringLiteral("\\btrial (\\d+)\\b"));
    for (const QString &line : lines)
        for (int g = 0; g < 3; ++g)
            if (grids[g] && line.contains(u'"' + captions[g] + u'"')) {
                // "trial 2" gives column 2. A line without a trial number gives column 0, which
                // fails the range test below, as "trial 12" does, and the warning then goes to the
                // whole grid.
                const auto trial = oneTrial.match(line);
                const int column = trial.hasMatch() ? trial.captured(1).toInt() : 0;
                // The editor of this grid knows which cells take input, so the computed rows of
                // the column are left out.
                const GridCellEditor *editor = nullptr;
                for (const EntryButtons &b : entryButtons())
                    if (b.editor->grid() == grids[g])
                        editor = b.editor;
                // A QPoint holds the column as x and the row as y. Rows start at 2 because row 1
                // is the can or dish number, which no result is worked from.
                QList<QPoint> cells;
                if (editor && column >= 1 && column <= kTrials)
                    for (int r = 2; r < grids[g]->rows(); ++r)
                        if (editor->isInputCell(r, column))
                            cells << QPoint(column, r);
                if (cells.isEmpty())
                    warnedFrom({line}, {grids[g]});
                else
                    warnedFrom({line}, grids[g], cells);
                // A line is tied to the first grid whose caption it quotes, in the order liquid,
                // plastic, shrinkage.
                break;
            }
}

// The step behind the Calculate button: the same work as after a typed cell, but here the messages
// are shown, once the cells they come from are marked.
void VarnetteForm::CalculateLimits()
{
    const QStringList messages = showWorkedCells();
    nameGridsWarnedFrom(messages);
    Messages::warn(this, messages);
}

// Works out everything from the cells as they stand and shows it, but returns the messages instead
// of showing them, so typing is not interrupted by warnings.
QStringList VarnetteForm::showWorkedCells()
{
    // The result boxes it fills are built first: the graph page shown next stands as the form stood when this
    // step's warnings were said, and says none of them again.
    ensurePage(1);
    TextTable liquid = tableFromGrid(*m_liquid), plastic = tableFromGrid(*m_plastic), shrinkage = shrinkageTable();
    // The gv:: is needed because the member of the same name hides the free function. The tables
    // are copies of the grids, changed in place by the call.
    QStringList messages = gv::CalculateLimits(liquid, plastic, shrinkage);
    // Only computed rows are written back, so what the user typed keeps its exact text.
    fillRows(*m_liquid, liquid, kLiquidWaterRow, kLiquidWaterContentRow);
    fillRows(*m_plastic, plastic, kPlasticWaterRow, kPlasticAverageRow);
    showShrinkage(shrinkage, kWetSoilRow, kShrinkageAverageRow);
    // The flow curve and the result boxes follow the new water contents at once, none kept from before; when a
    // result shown goes blank, the graph's messages say why.
    const ConsistencyResults shown = results();
    // The boxes were read before this plot, since the loop below compares the old values with the
    // new ones.
    const FlowPlot plot = PlotFlowCurve(liquid, plastic, shown.wn);
    // A plasticity index that showed 25 and is now empty brings in the plot's messages; a box that
    // was blank already does not, so a half-typed project stays quiet. The break adds them once,
    // however many boxes went blank.
    for (const auto box : {&ConsistencyResults::ll, &ConsistencyResults::pl, &ConsistencyResults::pi,
                           &ConsistencyResults::fi, &ConsistencyResults::ti, &ConsistencyResults::li})
        if (!(shown.*box).trimmed().isEmpty() && (plot.results.*box).isEmpty()) {
            messages << plot.messages;
            break;
        }
    m_curve = plot.curve;
    showCurve();
    showResults(keepBlanks(shown, plot.results));
    return messages;
}

// Plots from the water contents now in the grids without recalculating them. Unlike
// showWorkedCells it shows the plot's results as they are, blanks included, and gives all its
// messages.
void VarnetteForm::PlotGraph()
{
    const FlowPlot plot = PlotFlowCurve(tableFromGrid(*m_liquid), tableFromGrid(*m_plastic), results().wn);
    m_curve = plot.curve;
    showCurve();
    showResults(plot.results);
    nameGridsWarnedFrom(plot.messages);
    Messages::warn(this, plot.messages);
}

// Gathers the form's present text; for pages not yet built it comes from the kept results and
// shrinkage table.
ConsistencyTestData VarnetteForm::testData() const
{
    ConsistencyTestData data;
    data.liquid = tableFromGrid(*m_liquid);
    data.plastic = tableFromGrid(*m_plastic);
    data.shrinkage = shrinkageTable();
    data.results = results();
    return data;
}

bool VarnetteForm::SaveTestData()
{
    return saveWith(SaveConsistencyTestData, testData());
}

ConsistencyReportData VarnetteForm::reportData() const
{
    const ConsistencyTestData data = testData();
    ConsistencyReportData d;
    d.frame = consistencyPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.liquid = data.liquid;
    d.plastic = data.plastic;
    d.shrinkage = data.shrinkage;
    // The curve is the one last plotted, not worked out here, while the tables are read afresh;
    // they agree only if the computing step ran after the last change.
    d.curve = m_curve;
    d.results = data.results;
    return d;
}

void VarnetteForm::ShowPreview()
{
    // The preview is given functions rather than data, so it can ask for the report again after
    // the form changes. Printing from it passes false for brandAgain, where the form's own button
    // passes true.
    ShowConsistencyPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(false); }, this);
}

bool VarnetteForm::PrintReport(bool brandAgain, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // The report data is gathered after the recomputation above, so the paper carries the new
    // results and curve.
    return PrintConsistencyReport(this, reportData(), m_db, m_projectPath, brandAgain, to);
}

void VarnetteForm::computeResults()
{
    // Calculating comes first because the plot reads the water contents that it writes into the
    // grids; the open preview is refreshed last, when both are done.
    CalculateLimits();
    PlotGraph();
    // An open preview shows what was just worked out.
    if (m_previewWindow)
        m_previewWindow->showFirstPage();
}

} // namespace gv
