/*
 * Builds the window for a probing of 30 layers and keeps its log, results and report in step with
 * the typed inputs. The constructor makes the widgets and their wiring; Form_Load() then empties
 * them, reads the project into the data grid and, when it holds counts, works out log and results
 * at once. The data grid is the source of the layer inputs: testData() copies it into m_log for
 * the picture, and calculate() reads it with the From and To boxes to fill the results grid and
 * the two averages. reportData() collects what is shown, so preview and print have the results
 * brought up to date before it runs. Drawing the log enables "Calculate", and calculating enables
 * "Print Preview".
 */
#include "programs/zobrintal/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/logpicture.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/zobrintal/calculation.h"
#include "programs/zobrintal/probinglog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace gv {

namespace {

const QColor kInputButton(0xC0, 0xC0, 0xC0);
// The hexadecimal values beside these two colours run blue, green, red, the reverse of QColor's
// arguments: C0 00 00 is a blue of C0, and FF FF C0 has its C0 in the red.
const QColor kDataText(0, 0, 0xC0);         // &H00C00000
const QColor kWholeMetre(0xC0, 0xFF, 0xFF); // &H00FFFFC0
const QColor kHeadFixed(0xE0, 0xE0, 0xE0);
const QString kBreak = QStringLiteral("\r\n");
// In twips, like the other places given to makeGrid(). A heading grid and the grid under it share
// one width, and LayoutGrids() splits that same width into columns, so the two must change
// together.
constexpr int kDataGridWidth = 7935, kResultGridWidth = 9015;

TestFormPlan zobrintalFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("Form1");
    plan.title = kProbingTitle;
    plan.filePattern = QStringLiteral("ZOBRINTAL*.mdb");
    plan.helpCode = QStringLiteral("S04");
    plan.tables = zobrintalProjectTables();
    // The order of the tabs fixes the page numbers used below: page(0) takes the readings, page(1)
    // the log and page(2) the results, and computeBeforePage() is given the same numbers.
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Graphic Data"),
                            QStringLiteral("Ultimate Bearing Capacity"), QStringLiteral("Database of Files")};
    return plan;
}

// The place is in twips and is converted here. The parent widget owns the grid, so the plain
// pointers kept in the form are never deleted by it. The fixed rows and columns are parts of the
// totals, so they are set after them.
ReadingsGrid *makeGrid(QWidget *parent, const char *name, QRect place, int rows, int cols, int fixedRows, int fixedCols)
{
    auto *grid = new ReadingsGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(fixedCols);
    return grid;
}

GridInputBlock dataBlock()
{
    GridInputBlock block;
    // Columns 0 and 1 hold the depths that Form_Load() writes from the row number, so only the
    // count and the description take input.
    block.inputColumns = {2, 3};
    block.wrapColumn = 2;
    block.endRightRow = 2; // Right at the last cell goes back to row 2, not row 0
    block.endRightCol = 2;
    block.leftAtFirstReloads = false;
    block.offInputMove = OffInputMove::OneColumn;
    block.repeatColumn = GridInputBlock::kCurrentColumn;
    block.cellWidth = probingCellWidth;
    // Entry starts at the first layer's count, while the parking cell lies in the third row of the
    // same column; the two are set apart on purpose and are not interchangeable.
    block.startRow = 0;
    block.startCol = 2;
    block.parkRow = 2;
    block.parkCol = 2;
    return block;
}

} // namespace

// What this probing gives: 30 layers of 0.2 m down to 6 m; at most 300 blows a layer, N' = 157, an ultimate capacity
// of at most (157 + 0.954) x 1.92 = 303 t/m2 and an allowable one of that over 2.5.
const QuantityBounds kProfileDepthBounds{0, 6, QStringLiteral("a depth of the probing's 0 to 6 m")};
const QuantityBounds kUltimateBounds{0, 310, QStringLiteral("an ultimate capacity of 0 to 310 t/m2")};
// The top worked out above, 303 / 2.5 = 121.2, rounded up to leave a little room, as 303 is to
// 310. A change to the capacity formula or its safety factor has to be carried into both bounds.
const QuantityBounds kAllowableBounds{0, 125, QStringLiteral("an allowable capacity of 0 to 125 t/m2")};

// A row of -1 takes in every row of the grid, and the two boxes, having no cells, carry -1 for the
// column as well. N' is held to the bounds of the raw count, which are wider than its own top of
// 157.
ResultPlaces zobrintalResultPlaces()
{
    const QString result = QStringLiteral("MSHResult");
    const QString heading = QStringLiteral("a heading grid's row under its captions, never a result");
    return {
        {QStringLiteral("MSHDataZobrintal"), -1, 0, Quantity::Positive, {}, kProfileDepthBounds}, // depth from
        {QStringLiteral("MSHDataZobrintal"), -1, 1, Quantity::Positive, {}, kProfileDepthBounds}, // depth to
        {QStringLiteral("MSHHead1"), -1, -1, Quantity::Unbounded, heading},
        {QStringLiteral("MSHHead"), -1, -1, Quantity::Unbounded, heading},
        {result, -1, 0, Quantity::Positive, {}, kProfileDepthBounds}, // bottom depth
        {result, -1, 1, Quantity::Positive, {}, kProbingCountBounds}, // N
        {result, -1, 2, Quantity::Positive, {}, kProbingCountBounds}, // N'
        {result, -1, 3, Quantity::SoilStressTm2, {}, kUltimateBounds},
        {result, -1, 4, Quantity::SoilStressTm2, {}, kUltimateBounds},
        {QStringLiteral("txtSand"), -1, -1, Quantity::SoilStressTm2, {}, kAllowableBounds},
        {QStringLiteral("txtClay"), -1, -1, Quantity::SoilStressTm2, {}, kAllowableBounds},
    };
}

// The base class is built from the plan first, since the build steps ask it for the pages. These
// steps load no project: captions, column widths and readings come with Form_Load(), which touches
// widgets from all four of them and so can only run afterwards.
ZobrintalForm::ZobrintalForm(QWidget *parent) : TestForm(zobrintalFormPlan(), parent)
{
    buildDataPage();
    buildLogPage();
    buildResultPage();
    buildSideFrames();
}

// The cell editor is a member held by unique_ptr, so it is destroyed before the base class deletes
// the child widgets, among them the grid it edits.
ZobrintalForm::~ZobrintalForm() = default;

void ZobrintalForm::buildDataPage()
{
    QWidget *p = page(0);
    QGroupBox *frame = placeFrame(p, QStringLiteral("Monitoring Data"), 120, 360, 8175, 4920);
    frame->setObjectName(QStringLiteral("fraDataZobrintal"));
    setColors(frame, QColor(), kCaptionBlue);
    // The captions sit in a grid of their own, so they stay in place while the readings scroll. It
    // ends at 240 + 735 = 975 and the readings start at 960, so the two overlap by 15 twips and
    // show no gap; the results page does the same with 1095 and 1080.
    m_head1 = makeGrid(frame, "MSHHead1", QRect(120, 240, kDataGridWidth, 735), 3, 4, 2, 0);
    m_head1->setScrollBars(GridScrollBars::None);
    m_head1->setWordWrap(true);
    m_data = makeGrid(frame, "MSHDataZobrintal", QRect(120, 960, kDataGridWidth, 3780), kProbingLayers, 4, 0, 0);
    m_data->setScrollBars(GridScrollBars::Vertical);
    m_data->setForeColor(kDataText);
    // The editor is handed the grid and its input rules, so m_data must exist by now.
    m_editor = std::make_unique<GridCellEditor>(m_data, m_flags, dataBlock(), QStringLiteral("txtData"));
    bindCellHandlers(m_data, m_editor->editor());
    // A press right of the two depth columns brings the editor; one on them only marks the mouse entry.
    bindGridMouseDown(
        m_editor.get(), m_flags,
        GridMouseBand{
            {.axis = GridAxis::X, .cells = 2, .measure = GridBandLimit::Measure::Line, .line = 0, .beyond = true}});
    QPushButton *input =
        placeColouredButton(p, "cmdInput", QStringLiteral("Input Data"), 8400, 4440, 1215, kInputButton);
    QPushButton *stop = placeColouredButton(p, "cmdStop", QStringLiteral("Stop"), 8400, 4920, 1215, kInputButton);
    bindEntryButtons(input, stop, m_editor.get());
    // Each value the editor reports as entered goes on to the log and the results, if these are
    // already showing.
    connect(m_editor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
}

void ZobrintalForm::followInputs()
{
    // A drawn log and shown results follow a stored value at once; the notes wait for "Calculate".
    if (m_log) {
        m_log = testData();
        showLog();
    }
    // Results count as shown when an average or any result cell has text. Column 0 is left out of
    // the search because LayoutGrids() always fills it with depths; including it would start a
    // calculation on a form that has never calculated.
    bool shown = !m_clay->text().trimmed().isEmpty() || !m_sand->text().trimmed().isEmpty();
    for (int r = 0; r < m_result->rows() && !shown; ++r)
        for (int c = 1; c < kResultCols && !shown; ++c)
            shown = !m_result->textMatrix(r, c).trimmed().isEmpty();
    if (shown)
        calculate();
}

void ZobrintalForm::buildLogPage()
{
    QWidget *p = page(1);
    // The three places are the title strip, the window on the log and its scroll bar. The bar has
    // the top and height of the window, 840 and 3975, so the two must be moved together.
    m_logPicture = new LogPicture(p, QRect(120, 240, 9015, 615), QRect(120, 840, 9015, 3975),
                                  QRect(9120, 840, 255, 3975), kProbingViewportHeight);
    m_logPicture->titleBox()->setObjectName(QStringLiteral("picHead"));
    m_logPicture->viewport()->setObjectName(QStringLiteral("picgraph"));
    m_logPicture->scrollBar()->setObjectName(QStringLiteral("VScroll1"));
}

void ZobrintalForm::buildResultPage()
{
    QWidget *p = page(2);
    QGroupBox *frame = placeFrame(p, QStringLiteral("Result of Zobrintal"), 120, 360, 9495, 4935);
    setColors(frame, QColor(), kCaptionBlue);
    m_head = makeGrid(frame, "MSHHead", QRect(240, 360, kResultGridWidth, 735), 4, 5, 3, 1);
    m_head->setScrollBars(GridScrollBars::None);
    m_head->setWordWrap(true);
    m_head->setBackColorFixed(kHeadFixed);
    m_result =
        makeGrid(frame, "MSHResult", QRect(240, 1080, kResultGridWidth, 3615), kProbingLayers, kResultCols, 0, 0);
    m_result->setScrollBars(GridScrollBars::Vertical);
    m_result->setForeColor(QColor(0, 0, 255));
}

void ZobrintalForm::buildSideFrames()
{
    QGroupBox *average = placeFrame(m_central, QStringLiteral("Average Allow Bearing"), 9960, 3360, 1935, 1935);
    setColors(average, QColor(), kCaptionBlue);
    // Each entry holds the address of the member pointer that receives its box, so one loop can
    // both place the boxes and fill m_start, m_end, m_sand and m_clay.
    const struct {
        const char *name, *caption, *unit;
        QLineEdit **box;
    } boxes[] = {{"txtStart", "From", "m", &m_start},
                 {"txtEnd", "To", "m", &m_end},
                 {"txtSand", "Sand", "t/m^2", &m_sand},
                 {"txtClay", "Clay", "t/m^2", &m_clay}};
    for (int i = 0; i < 4; ++i) {
        // The boxes stand 390 twips apart, at 300, 690, 1080 and 1470. Entries 0 and 1 are the
        // typed depths, 2 and 3 the averages; the tests on i >= 2 rest on this order.
        const int y = 300 + 390 * i;
        placeLabel(average, QString::fromLatin1(boxes[i].caption), 120, y + 45);
        QLineEdit *box = placeBox(average, QString::fromLatin1(boxes[i].name), 600, y, 735, 315);
        box->setAlignment(Qt::AlignCenter);
        setColors(box, i >= 2 ? QColor(0xC0, 0xFF, 0xFF) : QColor(), QColor(0, 0, 255));
        // The averages are worked out by "Calculate"; the depths are typed.
        if (i >= 2)
            makeComputedBox(box);
        placeLabel(average, QString::fromLatin1(boxes[i].unit), 1395, y + 45);
        *boxes[i].box = box;
    }
    // This copies the pointers, so it must come after the loop that sets them; before it, both
    // would still be null.
    QLineEdit *const range[] = {m_start, m_end};
    computeWhenLeft(range, [this] { followInputs(); });

    QGroupBox *commands = placeFrame(m_central, QString(), 9960, 5355, 1935, 2460);
    m_graphic = placeColouredButton(commands, "cmdCal", QStringLiteral("Graphic"), 240, 300, 1455, kCommandButton);
    m_calculate = placeColouredButton(commands, "cmdCal1", QStringLiteral("Calculate"), 240, 840, 1455, kCommandButton);
    m_preview =
        placeColouredButton(commands, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1380, 1455, kCommandButton);
    QPushButton *print =
        placeColouredButton(commands, "cmdPrint", QStringLiteral("Print Report"), 240, 1920, 1455, kCommandButton);
    print->hide(); // never shown, so it has no action
    connect(m_graphic, &QPushButton::clicked, this, [this] { runShowingStep([this] { DrawPenetrationLog(); }); });
    connect(m_calculate, &QPushButton::clicked, this, &ZobrintalForm::CalculateBearingCapacity);
    connect(m_preview, &QPushButton::clicked, this, &ZobrintalForm::ShowPreview);
    computeBefore({m_preview});
    // The log and results pages show what the inputs give as they stand when brought forward.
    computeBeforePage(1);
    computeBeforePage(2);
}

// Runs at each load. It rebuilds both heading grids from nothing and blanks the results, but gives
// the readings grid only widths and alignment, as Form_Load() overwrites its cells next.
void ZobrintalForm::LayoutGrids()
{
    m_head1->clear();
    m_head1->setMergeCells(GridMerge::Free);
    m_head1->setMergeRow(0, true);
    m_head1->setRowHeight(0, 500);
    const int headWidths[4] = {800, 800, 800, kDataGridWidth - 2400};
    const QString depth = QStringLiteral("Depth") + kBreak + QStringLiteral("(m)");
    const QString blows = QStringLiteral("Blows") + kBreak + QStringLiteral("per") + kBreak + QStringLiteral("20 cm");
    // Merging joins neighbouring cells of equal text. The two depth captions in row 0 become one
    // over "From" and "To", while the blows and soil captions, repeated in both rows, join
    // downwards. Captions meant to join must therefore stay identical.
    const QString heads[2][4] = {
        {depth, depth, blows, QStringLiteral("Soil Description")},
        {QStringLiteral("From"), QStringLiteral("To"), blows, QStringLiteral("Soil Description")}};
    for (int c = 0; c < 4; ++c) {
        m_head1->setColWidth(c, headWidths[c]);
        m_head1->setColAlignmentFixed(c, GridAlign::CenterCenter);
        m_head1->setColAlignment(c, GridAlign::CenterCenter);
        for (int r = 0; r < 2; ++r)
            m_head1->setTextMatrix(r, c, heads[r][c]);
    }
    m_head1->setMergeCol(2, true);
    m_head1->setMergeCol(3, true);

    // The description column is 7935 - 2670 = 5265 twips here against 5535 in the heading grid.
    // The 270 twips left over make room for the vertical bar, which the heading grid does not
    // have.
    const int widths[4] = {800, 800, 800, kDataGridWidth - 2670};
    for (int c = 0; c < 4; ++c) {
        m_data->setColWidth(c, widths[c]);
        if (c < 3)
            m_data->setColAlignment(c, GridAlign::CenterCenter);
    }

    m_head->clear();
    m_head->setMergeCells(GridMerge::Free);
    m_head->setMergeRow(0, true);
    const QString clay = QStringLiteral("Ultimate Bearing Capacity") + kBreak + QStringLiteral("for Clay") + kBreak +
                         QStringLiteral("(t/m^2)");
    const QString sand = QStringLiteral("Ultimate Bearing Capacity") + kBreak + QStringLiteral("for Sand") + kBreak +
                         QStringLiteral("(t/m^2)");
    // Row 0 repeats "Blows/20 cm" over columns 1 and 2 so that it joins across, with "N" and "N'"
    // joined over rows 1 and 2 below it. The other captions are the same in all three rows and
    // join into one tall cell.
    for (int r = 0; r < 3; ++r) {
        m_head->setTextMatrix(r, 0, QStringLiteral("Depth(m)"));
        m_head->setTextMatrix(r, 1, r == 0 ? QStringLiteral("Blows/20 cm") : QStringLiteral("N"));
        m_head->setTextMatrix(r, 2, r == 0 ? QStringLiteral("Blows/20 cm") : QStringLiteral("N'"));
        m_head->setTextMatrix(r, 3, clay);
        m_head->setTextMatrix(r, 4, sand);
    }
    for (int c = 0; c < kResultCols; ++c) {
        m_head->setMergeCol(c, true);
        m_head->setColAlignmentFixed(c, GridAlign::CenterCenter);
        m_result->setColAlignment(c, GridAlign::CenterCenter);
    }
    // The two capacity columns share what the results grid holds across beside its vertical bar, so it needs no
    // horizontal bar over its last row; the heading grid above keeps the same columns.
    const int bar = m_result->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_result);
    // What is left after the frame, the bar and three columns of 960. For example, a frame of 1
    // pixel, a bar of 17 and 15 twips to the pixel take 285, leaving 9015 - 285 - 2880 = 5850, or
    // 2925 for each capacity column.
    const int across = kResultGridWidth - int((2 * m_result->frameWidth() + bar) * kTwipsPerPixel) - 3 * 960;
    for (ReadingsGrid *g : {m_head, m_result}) {
        for (int c = 0; c < 3; ++c)
            g->setColWidth(c, 960);
        g->setColWidth(3, across / 2);
        // Takes the remainder rather than a second half, so an odd width loses nothing: 5851
        // splits into 2925 and 2926.
        g->setColWidth(4, across - across / 2);
    }
    // The results start empty: nothing of an earlier project or calculation stays.
    for (int r = 0; r < kProbingLayers; ++r) {
        // The bottom depth depends on the row alone, so it is written once here; calculate() fills
        // only the columns from 1 on.
        m_result->setTextMatrix(r, 0, layerBottom(r));
        for (int c = 1; c < kResultCols; ++c)
            m_result->setTextMatrix(r, c, QString());
    }
}

// Loads in a fixed order: end the old entry, empty everything, read the project, fill the grid,
// then derive log and results from the grid. Problems are gathered on the way and told in one
// message at the end, when the form is already complete.
void ZobrintalForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays in the grids, the pictures or the preview.
    m_editor->EndGridEntry();
    m_flags = GridEntryFlags{};
    // The QPointer turns null by itself once the window is deleted, so this test is enough even if
    // the user has closed the preview.
    if (m_previewWindow)
        m_previewWindow->close();
    // The log must be dropped before showLog(), which draws whatever m_log holds.
    m_log.reset();
    m_logPicture->scrollBar()->setValue(0);
    showLog();
    for (QLineEdit *box : {m_start, m_end, m_sand, m_clay})
        box->clear();
    // Both buttons start disabled and are enabled again by their own steps, or below when the
    // project already has counts.
    m_calculate->setEnabled(false);
    m_preview->setEnabled(false);
    LayoutGrids();

    // Blank cells stand ready in case no project opens or its data cannot be read; the grid then
    // still shows its 30 depths, with nothing beside them.
    ProbingData data(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r)
        for (int c = 0; c < 2; ++c)
            data.setCell(r, c, QString());
    QStringList problems;
    if (openProject()) {
        // A failure here does not end the load: reading is still tried, and both messages can
        // reach the user.
        if (!EnsureProbingTables(m_db))
            problems << QStringLiteral("The table of the test could not be created: %1").arg(m_db.lastError());
        if (const QString problem = LoadProbingData(m_db, data); !problem.isEmpty())
            problems << problem;
    }
    for (int r = 0; r < kProbingLayers; ++r) {
        m_data->setTextMatrix(r, 0, Format(r * kProbingLayerDepth, u"#0.00"));
        m_data->setTextMatrix(r, 1, layerBottom(r));
        m_data->setTextMatrix(r, 2, data.cell(r, kProbingCountCol));
        m_data->setTextMatrix(r, 3, data.cell(r, kProbingSoilCol));
        // Marks the layers that end on a whole metre: with 0.2 m a layer, row 4 runs from 0.80 to
        // 1.00 and is coloured, then rows 9, 14 and so on to row 29 at 6.00. The other rows get an
        // invalid QColor in place of a colour.
        const QColor back = (r + 1) % 5 == 0 ? kWholeMetre : QColor();
        m_data->setCellBackColor(r, 0, back);
        m_data->setCellBackColor(r, 1, back);
    }
    // A project with counts shows its log and results as Graphic and Calculate give them, for the form, the preview
    // and the print; what they would tell waits for those buttons.
    bool counted = false;
    // One count that is not blank is enough; a project with descriptions alone opens with an empty
    // log and no results.
    for (int r = 0; r < kProbingLayers; ++r)
        counted = counted || !data.cell(r, kProbingCountCol).trimmed().isEmpty();
    if (counted) {
        // Both steps read the counts back from m_data, so they have to follow the loop that fills
        // it. The messages calculate() returns are dropped here, which is why the preview button
        // is enabled by hand instead of through CalculateBearingCapacity().
        DrawPenetrationLog();
        calculate();
        m_preview->setEnabled(true);
    }
    Messages::warn(this, problems);
}

ProbingData ZobrintalForm::testData() const
{
    ProbingData data(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r) {
        data.setCell(r, kProbingCountCol, m_data->textMatrix(r, 2));
        data.setCell(r, kProbingSoilCol, m_data->textMatrix(r, 3));
    }
    return data;
}

// Saves the counts and descriptions only. The From and To depths are no part of ProbingData, and
// Form_Load() clears their boxes, so they must be typed again after a load.
bool ZobrintalForm::SaveTestData()
{
    return saveWith(SaveProbingData, testData());
}

void ZobrintalForm::showLog()
{
    // Captured by value below, because the picture calls these drawings later, after this method
    // has returned.
    const bool drawn = m_log.has_value();
    m_logPicture->setTitleDrawing([drawn](Surface &s, const QRectF &) { DrawPenetrationHead(s, drawn); });
    if (drawn) {
        // The drawing keeps its own copy of the data, so it stays valid when m_log is reset or
        // replaced; the picture changes only when showLog() runs again.
        const ProbingData log = *m_log;
        // The gv:: is needed: inside the class the plain name finds the method, which takes no
        // arguments, and hides the free function that draws.
        m_logPicture->setLogDrawing([log](Surface &s, const QRectF &) { gv::DrawPenetrationLog(s, log); },
                                    kProbingLogHeight);
    } else {
        // With no drawing set, the height given is that of the window itself, so there is nothing
        // to scroll to.
        m_logPicture->setLogDrawing({}, kProbingViewportHeight);
    }
}

void ZobrintalForm::DrawPenetrationLog()
{
    m_calculate->setEnabled(true);
    // A copy of the grid as it stands, not a link to it. Later edits reach the picture through
    // followInputs(), which copies again.
    m_log = testData();
    showLog();
}

void ZobrintalForm::CalculateBearingCapacity()
{
    m_preview->setEnabled(true);
    Messages::warn(this, calculate());
}

// Shared by the button, the load and followInputs(). It shows no message itself but returns them,
// so that each caller decides whether to tell the user.
QStringList ZobrintalForm::calculate()
{
    // Index r is the layer from the top in both lists, and blank cells are passed on as they are,
    // so the lists keep one entry per layer.
    QStringList counts, soils;
    for (int r = 0; r < kProbingLayers; ++r) {
        counts << m_data->textMatrix(r, 2);
        soils << m_data->textMatrix(r, 3);
    }
    const BearingResults results = gv::CalculateBearingCapacity(counts, m_start->text(), m_end->text(), soils);
    // Every result cell is overwritten, with blanks where there is no result, so nothing of an
    // earlier calculation remains beside new values. The averages below are replaced in the same
    // way.
    for (int r = 0; r < kProbingLayers; ++r)
        for (int c = 1; c < kResultCols; ++c)
            m_result->setTextMatrix(r, c, results.rows.cell(r, c));
    m_clay->setText(results.clay);
    m_sand->setText(results.sand);
    // The refusal, when there is one, comes last, after the other messages.
    QStringList problems = results.messages;
    if (!results.refusal.isEmpty())
        problems << results.refusal;
    return problems;
}

// Copies the texts on the form and calculates nothing. A caller that may come after an edit must
// have the results worked out first, or the report would pair new inputs with old results.
ProbingReportData ZobrintalForm::reportData() const
{
    ProbingReportData d;
    d.frame = probingPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.results = tableFromGrid(*m_result);
    d.dataRows = m_data->rows();
    // A range the averages refused is not printed as if they stood for it.
    if (!m_clay->text().trimmed().isEmpty()) {
        d.from = m_start->text();
        d.to = m_end->text();
    }
    d.clay = m_clay->text();
    d.sand = m_sand->text();
    d.log = m_log;
    return d;
}

void ZobrintalForm::ShowPreview()
{
    // A page drawn while the preview stays open over a changed form shows what the inputs give now.
    ShowProbingPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(); }, this);
}

bool ZobrintalForm::PrintReport(PrintTo to)
{
    // The preview's "Print" can come after the form was changed with the preview open.
    computeWhenStale();
    // reportData() is called only now, after the recalculation, because it reads the results from
    // the grid and the boxes.
    return PrintProbingReport(this, reportData(), m_db, m_projectPath, to);
}

// Takes the steps in the order of the buttons, so the log and the results come from the same
// readings. Unlike followInputs(), it goes through the button's own method and so shows the
// messages.
void ZobrintalForm::computeResults()
{
    DrawPenetrationLog();
    CalculateBearingCapacity();
}

} // namespace gv
