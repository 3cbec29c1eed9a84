/*
 * Runs the direct shear window: it lays out the pages, takes typed inputs, calculates forces and
 * stresses, draws three graphs and feeds the report. The two grids hold the working data:
 * calculate() copies them to tables, has the results worked out and writes those back, and plot()
 * then reads the stresses from the grid, so calculation has to come before plotting. Opening a
 * project goes through Form_Load, which empties the form before loading and then remembers the
 * inputs as followed. After that, followInputs compares each stored entry with that memory and
 * recalculates only on a real change. Preview and print collect their data through reportData()
 * after stale results have been brought up to date.
 */
#include "programs/vornash/form.h"

#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formload.h"
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "frame/form/testform.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/vornash/graphs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace gv {

namespace {

const QColor kCaptionCell(0xE0, 0xE0, 0xE0);
const QColor kInputButton(0xC0, 0xC0, 0xC0);
const QString kTitle = QStringLiteral("Direct Shear Test");
// Columns 7 to 9 hold the shear forces and 10 to 12 the shear stresses, one column per specimen.
// Entry covers columns 0 to 6 only, so the two sets must stay disjoint.
const QList<int> kComputedColumns{7, 8, 9, 10, 11, 12};

// The laid-out width of readings column c in twips: 1050 for the displacement, the rest shared by the others.
int readingColumnWidth(const ReadingsGrid &grid, int c)
{
    // In a grid 7935 twips wide the twelve other columns get (7935 - 1360) / 12 = 547.9, rounded
    // to 548. The 1360 is the first column's 1050 plus 310 left over at the side.
    return c == 0 ? 1050 : int(roundHalfEven((grid.width() * kTwipsPerPixel - 1360) / 12.0));
}
// Columns 0 and 2 are absent because they hold the row captions; loops over this list leave those
// texts alone.
const QList<int> kValueColumns{1, 3, 4, 5};

QLabel *placeColoredLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y, int w, int h,
                          const QColor &back, const QColor &text)
{
    QLabel *l = placeLabel(parent, caption, x, y, w, h);
    l->setObjectName(name);
    // An invalid colour means no background of its own, so the label is filled only when a real
    // one is given.
    l->setAutoFillBackground(back.isValid());
    setColors(l, back, text);
    return l;
}

// Writes the value cells (columns 1, 3, 4, 5) of the sample-data grid.
void fillSample(ReadingsGrid &grid, const TextTable &sample)
{
    for (int r = 0; r < kShearSampleRows; ++r)
        for (int c : kValueColumns)
            grid.setTextMatrix(r, c, sample.cell(r, c));
}

// Writes the reading rows (row 2 on) of the readings grid, marking the computed cells of each row.
void fillReadings(ReadingsGrid &grid, const TextTable &readings)
{
    // The redraw state is saved and put back rather than switched on at the end, so a caller that
    // has already turned drawing off keeps it off.
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // At least one reading row stays below the headings even for an empty table, so there is
    // always a row to type into.
    grid.setRows(std::max(readings.rows(), kShearFirstReadingRow + 1));
    for (int r = kShearFirstReadingRow; r < grid.rows(); ++r) {
        for (int c = 0; c < kShearReadingCols; ++c)
            grid.setTextMatrix(r, c, readings.cell(r, c));
        for (int c : kComputedColumns)
            grid.setCellBackColor(r, c, kComputedCell);
    }
    grid.setRedraw(redraw);
}

} // namespace

namespace {
TestFormPlan vornashFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmDirect");
    plan.title = kTitle;
    plan.filePattern = QStringLiteral("DIRECT*.mdb");
    plan.helpCode = QStringLiteral("S13");
    plan.tables = vornashProjectTables();
    // The order of the tabs is the page numbering used elsewhere: 0 and 1 are the entry pages, 2
    // to 4 the graphs in the order of m_graphs. Moving a tab means changing the page() calls and
    // the computeBeforePage loop with it.
    plan.tabs = QStringList{QStringLiteral("Specimen Data"),        QStringLiteral("Penetration"),
                            QStringLiteral("&Shear - Deformation"), QStringLiteral("Displacement"),
                            QStringLiteral("Shear Parameter"),      QStringLiteral("Database of Files")};
    return plan;
}
} // namespace

// The pages are built before the buttons are connected, because the slots reach into the grids,
// boxes and pictures those build methods create. No project is loaded here; Form_Load does that.
VornashForm::VornashForm(QWidget *parent) : TestForm(vornashFormPlan(), parent)
{
    QWidget *central = m_central;
    buildSpecimenPage(page(0));
    buildPenetrationPage(page(1));
    buildGraphPages();

    auto *buttons = placeFrame(central, QString(), 9960, 5520, 1935, 2295);
    m_calculate = placeColouredButton(buttons, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 480, 1455,
                                      kCommandButton);
    m_graph = placeColouredButton(buttons, QStringLiteral("cmdGraph"), QStringLiteral("Plot Graph"), 240, 1035, 1455,
                                  kCommandButton);
    m_preview = placeColouredButton(buttons, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 1605,
                                    1455, kCommandButton);
    connect(m_calculate, &QPushButton::clicked, this, &VornashForm::CalculateShearTest);
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(m_graph, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotShearGraphs(); }); });
    // Print Report takes the same spot as Print Preview and is hidden at once, so the two never
    // cover each other as long as only one is shown.
    m_print = placeButton(buttons, QStringLiteral("cmdPrint"), QStringLiteral("Print Report"), 240, 1605, 1455, 375);
    m_print->hide();
    connect(m_preview, &QPushButton::clicked, this, &VornashForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
    // The graph pages show what the inputs give as they stand when brought forward.
    for (int graphPage = 2; graphPage <= 4; ++graphPage)
        computeBeforePage(graphPage);
}

// The disconnecting has to happen in the destructor's body: the editors and the widgets still
// exist there, while the members are destroyed after it and the child widgets later still, with
// the QWidget base. The three connections cut are the ones leading to followInputs, which reads
// both grids.
VornashForm::~VornashForm()
{
    // The window closing as the form goes takes the focus from a box: nothing is worked out on a form going away.
    disconnect(m_ringConstant, &QLineEdit::editingFinished, this, nullptr);
    disconnect(m_sampleEditor.get(), &GridCellEditor::entered, this, nullptr);
    disconnect(m_readingsEditor.get(), &GridCellEditor::entered, this, nullptr);
}

void VornashForm::buildSpecimenPage(QWidget *page)
{
    QGroupBox *proving = placeFrame(page, QStringLiteral("Proving Ring"), 120, 480, 6015, 855);
    proving->setObjectName(QStringLiteral("fraProving"));
    setColors(placeLabel(proving, QStringLiteral("Proving Ring No."), 240, 360, 1300), QColor(), kCaptionBlue);
    // Wide enough for a ring number as long as its column takes, up to the next caption.
    m_ringNumber = placeBox(proving, QStringLiteral("txtNo"), 1560, 360, 900, 285);
    m_ringNumber->setAlignment(Qt::AlignCenter);
    fitBoxToColumn(m_ringNumber, shearRingNumberWidth());
    setColors(placeLabel(proving, QStringLiteral("Proving Ring Constant(K)"), 2520, 360, 1900), QColor(), kCaptionBlue);
    m_ringConstant = placeBox(proving, QStringLiteral("txtK"), 4440, 360, 735, 285);
    m_ringConstant->setAlignment(Qt::AlignCenter);
    fitBoxToColumn(m_ringConstant, shearRingConstantWidth());
    setColors(placeLabel(proving, QStringLiteral("kg/DIV"), 5280, 360, 600), QColor(), kCaptionBlue);

    QGroupBox *type = placeFrame(page, QStringLiteral("Type of Test"), 6240, 480, 3375, 855);
    type->setObjectName(QStringLiteral("fraType"));
    // Both options share the group box as parent, which is what makes Qt treat them as one
    // exclusive pair.
    m_uu = new QRadioButton(QStringLiteral("UU Test"), type);
    m_uu->setObjectName(QStringLiteral("optUU"));
    m_uu->setGeometry(twipsRect(600, 360, 1095, 255));
    m_cu = new QRadioButton(QStringLiteral("CU Test"), type);
    m_cu->setObjectName(QStringLiteral("optCU"));
    m_cu->setGeometry(twipsRect(1920, 360, 1215, 255));
    setColors(m_uu, QColor(), kCaptionBlue);
    setColors(m_cu, QColor(), kCaptionBlue);

    QGroupBox *data = placeFrame(page, QStringLiteral("Sample Data"), 120, 1440, 8175, 3855);
    m_sample = new ReadingsGrid(data);
    m_sample->setObjectName(QStringLiteral("MSHSdata"));
    m_sample->setGeometry(twipsRect(120, 240, 7935, 3495));
    m_sample->setCols(kShearSampleCols);
    m_sample->setRows(kShearSampleRows);
    // No row or column is fixed, so the captions in columns 0 and 2 are ordinary cells. They get
    // their grey background cell by cell in LayoutTestForm and are kept out of entry by the input
    // columns below.
    m_sample->setFixedRows(0);
    m_sample->setFixedCols(0);
    m_sample->setScrollBars(GridScrollBars::None);
    m_sample->setWordWrap(false);
    m_sample->setBackColor(Qt::white);
    m_sample->setForeColor(kCaptionBlue);

    GridInputBlock block;
    block.firstRow = 0;
    // Rows 0 to 4 are typed and rows 5 to 9 are results. The same split decides the cell colours
    // in LayoutTestForm, so a new input row must be changed in both places and in inputsTyped().
    block.lastRow = 4;
    block.inputColumns = kValueColumns;
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    block.startRow = 0;
    block.startCol = 1;
    block.parkRow = 1;
    block.parkCol = 1;
    block.cellWidth = shearSampleCellWidth;
    // A refusal note names the cell as Calculate does: the caption's words without the padding before its unit.
    block.cellCaption = [](int row, int col) {
        // Caption columns and rows outside the grid have no name to give, so they yield an empty
        // text.
        if (row < 0 || row >= kShearSampleRows || (col != kShearSampleColumn && col < kShearFirstSpecimenColumn))
            return QString();
        const bool sample = col == kShearSampleColumn;
        const QString words = QString::fromLatin1(kShearSampleCaptions[sample ? 0 : 1][row].words).simplified();
        // The specimen number counts from the first specimen column: column 3 gives "specimen 1"
        // and column 5 gives "specimen 3". The sample column belongs to no specimen and gets the
        // words alone.
        return sample ? words : QStringLiteral("%1, specimen %2").arg(words).arg(col - kShearFirstSpecimenColumn + 1);
    };
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, block, QStringLiteral("txtData"));

    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 8400, 4440,
                                             1215, kInputButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 8400, 4920, 1215, kInputButton);
    bindEntryButtons(input, stop, m_sampleEditor.get());
    // What a stored value or a ring constant left changes shows at once.
    connect(m_sampleEditor.get(), &GridCellEditor::entered, this, &VornashForm::followInputs);
    connect(m_ringConstant, &QLineEdit::editingFinished, this, &VornashForm::followInputs);
}

void VornashForm::buildPenetrationPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 480, 8175, 4815);
    m_readings = new ReadingsGrid(frame);
    m_readings->setObjectName(QStringLiteral("MSHPenetration"));
    m_readings->setGeometry(twipsRect(120, 240, 7935, 4455));
    m_readings->setCols(kShearReadingCols);
    m_readings->setRows(kShearFirstReadingRow + 1);
    m_readings->setFixedRows(kShearFirstReadingRow);
    m_readings->setFixedCols(0);
    m_readings->setScrollBars(GridScrollBars::Vertical);
    m_readings->setWordWrap(true);
    m_readings->setForeColor(kCaptionBlue);
    m_readings->setBackColorFixed(kCaptionCell);

    GridInputBlock block;
    // No last row is set here, unlike in the sample grid: the readings grow as they are typed,
    // with appendAtEnd adding rows and maxRows setting the limit.
    block.firstRow = kShearFirstReadingRow;
    block.inputColumns = {0, 1, 2, 3, 4, 5, 6};
    block.wrapColumn = 0;
    block.appendAtEnd = true;
    block.leftAtFirstReloads = false;
    // A row added during entry needs the same marking of its computed cells that fillReadings
    // gives to loaded rows.
    block.markedColumns = kComputedColumns;
    block.markColor = kComputedCell;
    block.startRow = block.parkRow = kShearFirstReadingRow;
    block.startCol = block.parkCol = 0;
    block.cellWidth = shearReadingCellWidth;
    block.maxRows = shearMaxReadingRows();
    m_readingsEditor = std::make_unique<GridCellEditor>(m_readings, m_flags, block, QStringLiteral("txtData1"));
    bindCellHandlers(m_readings, m_readingsEditor->editor());
    // The offset of 1050 is the base width readingColumnWidth gives column 0, and the six cells
    // match the input columns after it. Keep these numbers in step with the column layout.
    bindGridMouseDown(m_readingsEditor.get(), m_flags,
                      GridMouseBand{{.axis = GridAxis::X, .cells = 6, .offset = 1050}});

    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput3"), QStringLiteral("Input Data"), 8400,
                                             4440, 1215, kInputButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop3"), QStringLiteral("Stop"), 8400, 4920, 1215, kInputButton);
    bindEntryButtons(input, stop, m_readingsEditor.get());
    connect(m_readingsEditor.get(), &GridCellEditor::entered, this, &VornashForm::followInputs);
}

void VornashForm::buildGraphPages()
{
    const ShearGraphLayout layout;
    // Index g ties three things together: m_graphs[g], this name and page 2 + g. Index 0 is the
    // shear stress graph, 1 the displacement graph and 2 the failure envelope.
    const char *names[3] = {"picGraph", "picGraph2", "picGraph4"};
    for (int g = 0; g < 3; ++g) {
        QGroupBox *frame = placeFrame(page(2 + g), QString(), 120, 480, 9495, 4815);
        m_graphs[g] = new PictureBox(layout.outer, frame);
        m_graphs[g]->setObjectName(QString::fromLatin1(names[g]));
        m_graphs[g]->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);
    }
    // The result labels stand on the envelope's plot picture.
    QWidget *outer = m_graphs[2];
    // The plot's corner is in twips like the label positions added to it, so the labels move with
    // the plot if the layout changes.
    const int px = int(layout.plot.left()), py = int(layout.plot.top());
    const QColor white(Qt::white);
    placeColoredLabel(outer, QStringLiteral("Label12"), QStringLiteral("Linear Equation is"), px + 4320, py + 2600,
                      1575, 255, white, kCaptionBlue);
    m_equation = placeColoredLabel(outer, QStringLiteral("lblEquation"), QString(), px + 5840, py + 2600, 1455, 255,
                                   white, kCaptionBlue);
    placeColoredLabel(outer, QStringLiteral("Label5"), QStringLiteral("Cohesion  "), px + 4320, py + 2840, 1695, 255,
                      white, kCaptionBlue);
    m_cohesion = placeColoredLabel(outer, QStringLiteral("lblC"), QString(), px + 5960, py + 2840, 1335, 255, white,
                                   kCaptionBlue);
    placeColoredLabel(outer, QStringLiteral("Label6"), QStringLiteral("Internal Friction Angle"), px + 4320, py + 3080,
                      1695, 255, white, kCaptionBlue);
    m_phi = placeColoredLabel(outer, QStringLiteral("lblFee"), QString(), px + 5960, py + 3080, 1335, 255, white,
                              kCaptionBlue);
}

// Brings the form to its empty, laid-out state. It runs on each Form_Load and not just once, so
// everything a previous project could have left in graphs, labels, column widths or reading rows
// has to be reset here.
void VornashForm::LayoutTestForm()
{
    // Graphs back to their frames, results empty, the graph and preview buttons off.
    for (PictureBox *picture : m_graphs)
        picture->setDrawing([](Surface &s, const QRectF &target) { DrawEmptyShearGraph(s, target); });
    for (QLabel *label : {m_equation, m_cohesion, m_phi})
        label->clear();
    m_envelope = FailureEnvelope{};
    // While this is false, followInputs recalculates without drawing, so graphs appear only after
    // a plot has been asked for.
    m_plotted = false;
    m_graph->setEnabled(false);
    m_preview->setEnabled(false);
    // A preview of the previous project must not stay open over the new one.
    if (m_previewWindow)
        m_previewWindow->close();

    ReadingsGrid &s = *m_sample;
    const int sampleWidth = s.width() * kTwipsPerPixel, sampleHeight = s.height() * kTwipsPerPixel;
    // The four value columns take 800 twips each, 3200 in all, and the two caption columns share
    // the rest: (7935 - 3200) / 2 = 2367.5, rounded half to even to 2368. This loop sets all
    // columns first, so the caption widths must follow it.
    for (int c = 0; c < kShearSampleCols; ++c)
        s.setColWidth(c, 800);
    for (int c : {0, 2})
        s.setColWidth(c, int(roundHalfEven((sampleWidth - 3200) / 2.0)));
    for (int r = 0; r < kShearSampleRows; ++r)
        s.setRowHeight(r, int(roundHalfEven(sampleHeight / 10.0)));
    for (int c : kValueColumns)
        s.setColAlignment(c, GridAlign::CenterCenter);
    s.setMergeCells(GridMerge::Free);
    // Only row 9 merges. It carries the same average water content under each specimen, which then
    // shows as one wide cell; in the other rows equal values of neighbouring specimens must stay
    // separate.
    for (int r = 0; r < kShearSampleRows; ++r)
        s.setMergeRow(r, r == 9);
    for (int side = 0; side < 2; ++side)
        for (int r = 0; r < kShearSampleRows; ++r) {
            const ShearSampleCaption &caption = kShearSampleCaptions[side][r];
            // Side 0 fills column 0 and side 1 fills column 2. The blanks between words and unit
            // are padding for the eye, which the cell names in the entry notes strip again.
            s.setTextMatrix(r, side * 2,
                            QString::fromLatin1(caption.words) + QString(caption.blanks, u' ') +
                                QString::fromLatin1(caption.unit));
        }
    for (int r = 0; r < kShearSampleRows; ++r) {
        for (int c : kValueColumns) {
            s.setCellBackColor(r, c, r >= 5 ? kComputedCell : QColor(Qt::white));
            s.setCellForeColor(r, c, Qt::black);
        }
        s.setCellBackColor(r, 0, kCaptionCell);
        s.setCellBackColor(r, 2, kCaptionCell);
    }

    ReadingsGrid &p = *m_readings;
    // Cutting back to one reading row and emptying it is what removes the previous project's
    // readings: Form_Load refills only the sample grid itself, and LoadTestData returns early when
    // no project opens.
    p.setRows(kShearFirstReadingRow + 1);
    for (int c = 0; c < kShearReadingCols; ++c) {
        p.setTextMatrix(2, c, QString());
        p.setCellBackColor(2, c, QColor());
    }
    p.setRowHeight(0, 800);
    for (int c = 0; c < kShearReadingCols; ++c)
        p.setColWidth(c, readingColumnWidth(p, c));
    for (int c = 0; c < kShearReadingCols; ++c) {
        p.setColAlignmentFixed(c, GridAlign::CenterCenter);
        p.setColAlignment(c, GridAlign::CenterCenter);
    }
    p.setMergeCells(GridMerge::Free);
    // The columns of the three specimens share one title text, so merging row 0 shows it once
    // across them; row 1 tells the specimens apart.
    p.setMergeRow(0, true);
    for (int c = 0; c < kShearReadingCols; ++c) {
        const char *const *title = kShearReadingTitles[shearReadingTitle(c)];
        p.setTextMatrix(
            0, c,
            QStringLiteral("%1\r\n%2\r\n%3")
                .arg(QString::fromLatin1(title[0]), QString::fromLatin1(title[1]), QString::fromLatin1(title[2])));
        // The specimen number repeats every three columns: column 1 gives 1, column 6 gives 5 % 3
        // + 1 = 3 and column 7 starts again at 1.
        p.setTextMatrix(1, c, c == 0 ? QStringLiteral("Sample No.") : QString::number((c - 1) % 3 + 1));
    }
    // This comes after the loop that reset row 2's background, which would otherwise wipe the
    // marking.
    for (int c : kComputedColumns)
        p.setCellBackColor(2, c, kComputedCell);
}

// Shows the current project from a clean form. Open cell entry is ended before the grids are
// reset, then the form is emptied, then loaded. Clearing the boxes by code does not emit
// editingFinished, so no calculation starts halfway.
void VornashForm::Form_Load()
{
    if (m_flags.EditActive) {
        m_sampleEditor->EndGridEntry();
        m_readingsEditor->EndGridEntry();
    }
    LayoutTestForm();
    // Nothing of a previous project may stay: proving ring, type of test and values too.
    m_ringNumber->clear();
    m_ringConstant->clear();
    for (QRadioButton *option : {m_uu, m_cu}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is lifted for the moment it takes to clear both options.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    fillSample(*m_sample, TextTable(kShearSampleRows, kShearSampleCols));
    LoadTestData();
    // Taken last, so the inputs just loaded count as already followed. Taken before the load, the
    // first entry stored would look like a change even if nothing was typed.
    m_followedInputs = inputsTyped();
}

void VornashForm::LoadTestData()
{
    // With no project open the form simply stays empty, as Form_Load has just left it.
    if (!openProject())
        return;
    // A failure here is reported but does not stop the load; whatever can be read is still shown.
    if (!EnsureShearTables(m_db))
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError()),
                       Messages::Icon::Critical);
    ShearTestData data;
    const bool loaded = LoadShearTestData(m_db, data);
    // The data is shown before the result of the load is checked, so a partly read test appears on
    // the form and the warning follows it.
    showTestData(data);
    if (!loaded)
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The test data cannot be loaded completely. %1").arg(m_db.lastError()),
                       Messages::Icon::Exclamation);
}

void VornashForm::showTestData(const ShearTestData &data)
{
    m_ringNumber->setText(data.ringNumber);
    m_ringConstant->setText(data.ringConstant);
    // A test saved without a type matches neither branch and leaves both options as they are. That
    // is right only because Form_Load has cleared them first.
    if (data.type == ShearTestType::UU)
        m_uu->setChecked(true);
    else if (data.type == ShearTestType::CU)
        m_cu->setChecked(true);
    fillSample(*m_sample, data.sample);
    fillReadings(*m_readings, data.readings);
    fitReadingColumns();
}

// Widens reading columns whose texts would not fit. Widths start from the grid's own width, not
// from the current column widths, so repeated calls do not add up and a column shrinks back once
// its long text is gone.
void VornashForm::fitReadingColumns()
{
    // The grid keeps 3 pixels either side of a cell's text and a pixel for its rule.
    constexpr int kCellPadding = 2 * 3 + 2;
    ReadingsGrid &p = *m_readings;
    const QFontMetrics fm(p.font());
    const bool redraw = p.redraw();
    p.setRedraw(false);
    for (int c = 0; c < kShearReadingCols; ++c) {
        int widest = 0;
        // The heading rows are left out of the measuring, so a long title never widens a column.
        for (int r = kShearFirstReadingRow; r < p.rows(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(p.textMatrix(r, c).trimmed()));
        const int need = widest > 0 ? (widest + kCellPadding) * kTwipsPerPixel : 0;
        p.setColWidth(c, std::max(readingColumnWidth(p, c), need));
    }
    p.setRedraw(redraw);
}

void VornashForm::CalculateShearTest()
{
    // Plot Graph becomes available even when the calculation has messages; plot() reports for
    // itself what cannot be drawn.
    m_graph->setEnabled(true);
    Messages::warn(this, calculate());
}

// Works out all results from the grids and returns the messages instead of showing them.
// CalculateShearTest shows them in answer to the button, while followInputs drops them so that
// typing is not interrupted by a box at each cell.
QStringList VornashForm::calculate()
{
    TextTable sample = tableFromGrid(*m_sample);
    TextTable readings = tableFromGrid(*m_readings);
    // The gv:: is needed: inside the class the plain name finds the member of the same name, which
    // takes no arguments.
    const ShearCalcStatus status = gv::CalculateShearTest(sample, readings, m_ringConstant->text());
    fillSample(*m_sample, sample);
    // Only the computed columns go back to the readings grid, so the typed cells keep their text
    // exactly.
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int c : kComputedColumns)
            m_readings->setTextMatrix(r, c, readings.cell(r, c));
    fitReadingColumns();
    return status.messages;
}

void VornashForm::PlotShearGraphs()
{
    Messages::warn(this, plot());
}

// Draws from the stresses standing in the readings grid and does not calculate them, so
// calculate() must have run on the present inputs. As with calculate(), the messages are returned
// for the caller to show or drop.
QStringList VornashForm::plot()
{
    m_preview->setEnabled(true);
    m_plotted = true;
    const TextTable readings = tableFromGrid(*m_readings);
    const ShearGraphScales scales = ShearGraphScalesOf(readings);
    m_envelope = FitFailureEnvelope(tableFromGrid(*m_sample), readings, m_ringConstant->text());
    // The drawings hold copies of the table, scales and envelope. They can be repainted, or handed
    // on by reportData(), without changing when a cell is edited; only another plot replaces them.
    m_graphs[0]->setDrawing(
        [readings, scales](Surface &s, const QRectF &target) { DrawShearStressGraph(s, target, readings, scales); });
    m_graphs[2]->setDrawing([e = m_envelope](Surface &s, const QRectF &target) { DrawEnvelopeGraph(s, target, e); });
    m_graphs[1]->setDrawing(
        [readings, scales](Surface &s, const QRectF &target) { DrawDisplacementGraph(s, target, readings, scales); });
    m_equation->setText(m_envelope.equationText);
    m_cohesion->setText(m_envelope.cohesionText);
    m_phi->setText(m_envelope.phiText);
    QStringList messages = scales.messages + m_envelope.messages;
    // Stresses left blank as too wide for their column are named instead of "no shear stress".
    const QStringList tooWide = TooWideShearResults(tableFromGrid(*m_sample), readings, m_ringConstant->text());
    // The too-wide messages explain the blank stresses better, so they go first and the general
    // message is taken out. The search below then normally finds nothing, and the cause is looked
    // up only when width was not the reason.
    if (!tooWide.isEmpty()) {
        messages.removeAll(NoShearStressMessage());
        messages = tooWide + messages;
    }
    // Stresses too small to show are named with the inputs they come from.
    if (const qsizetype at = messages.indexOf(NoShearStressMessage()); at >= 0) {
        const QString cause = NoShearStressCause(tableFromGrid(*m_sample), readings, m_ringConstant->text());
        if (!cause.isEmpty()) {
            // The position is that of the first match, so removing all matches leaves it valid.
            // From A, N, B, N with N the general message, at is 1, the removal gives A, B and the
            // insertion gives A, cause, B.
            messages.removeAll(NoShearStressMessage());
            messages.insert(at, cause);
        }
    }
    return messages;
}

// Joins everything the calculation depends on into one text for comparing. Results are left out,
// or each calculation would look like a new input. The ring number and type of test are left out
// too, since the calculation does not take them.
QString VornashForm::inputsTyped() const
{
    // The separator keeps neighbouring cells apart: without it "1" and "23" would read the same as
    // "12" and "3".
    QString typed = m_ringConstant->text() + u'\x1f';
    for (int r = 0; r <= kRowBoxSoil; ++r)
        for (int c : kValueColumns)
            typed += m_sample->textMatrix(r, c) + u'\x1f';
    // The row count is included, so adding or removing a reading row counts as a change in its own
    // right.
    typed += QString::number(m_readings->rows()) + u'\x1f';
    for (int r = kShearFirstReadingRow; r < m_readings->rows(); ++r)
        for (int c = 0; c < kColForce1; ++c)
            typed += m_readings->textMatrix(r, c) + u'\x1f';
    return typed;
}

// Keeps the results in step with typing. It runs whenever either grid editor stores a cell or the
// ring constant box is left, and does work only when the joined inputs differ from those last
// followed.
void VornashForm::followInputs()
{
    // A cell stored as it was changes nothing: the loaded results stay as the file holds them.
    const QString typed = inputsTyped();
    if (typed == m_followedInputs)
        return;
    m_followedInputs = typed;
    calculate();
    // The graphs are redrawn after the calculation because they read the new stresses from the
    // grid, and only if they were already on show.
    if (m_plotted)
        plot();
}

ShearTestData VornashForm::testData() const
{
    ShearTestData data;
    data.ringNumber = m_ringNumber->text();
    data.ringConstant = m_ringConstant->text();
    // With neither option checked the type is None, which showTestData turns back into two
    // unchecked options.
    data.type = m_cu->isChecked() ? ShearTestType::CU : m_uu->isChecked() ? ShearTestType::UU : ShearTestType::None;
    data.sample = tableFromGrid(*m_sample);
    data.readings = tableFromGrid(*m_readings);
    return data;
}

bool VornashForm::SaveTestData()
{
    // testData() is gathered before saveWith is entered, so what is saved is the form as it stands
    // at this call, results included.
    return saveWith(SaveShearTestData, testData());
}

// Collects what the form shows, without calculating, so callers bring stale results up to date
// first: ShowPreview through afterComputing, PrintReport through computeWhenStale. Before a plot
// the graphs are the empty ones and the cohesion and friction angle are blank.
ShearReportData VornashForm::reportData() const
{
    ShearReportData d;
    d.frame = shearPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.ringNumber = m_ringNumber->text();
    d.ringConstant = m_ringConstant->text();
    // Only UU is passed on as a flag, so a CU test and a test with no type chosen both give false.
    d.uu = m_uu->isChecked();
    d.sample = tableFromGrid(*m_sample);
    d.readings = tableFromGrid(*m_readings);
    for (int g = 0; g < 3; ++g)
        d.graphs[g] = m_graphs[g]->drawing();
    d.cohesion = m_cohesion->text();
    d.phi = m_phi->text();
    return d;
}

// Hands the preview functions to call rather than finished data. Its own print action passes false
// to PrintReport, where the form's Print Report button passes true.
void VornashForm::ShowPreview()
{
    // A page drawn while the preview stays open over a changed form shows what the inputs give now.
    ShowShearPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(false); }, this);
}

bool VornashForm::PrintReport(bool older)
{
    // The preview's "Print" can come after the form was changed with the preview open.
    computeWhenStale();
    return PrintShearReport(this, reportData(), m_db, m_projectPath, older);
}

// The whole chain in its required order: the stresses are written to the grid first, then the
// graphs and envelope are drawn from them. Both steps show their own messages.
void VornashForm::computeResults()
{
    CalculateShearTest();
    PlotShearGraphs();
}

// Lists the cells that hold captions or results, each with the kind of quantity expected and,
// where given, its bounds. A row of -1 goes with places that span a column rather than one cell. A
// new result row or column needs its entry here.
ResultPlaces vornashResultPlaces()
{
    const QString g = QStringLiteral("MSHSdata");
    const QString caption = QStringLiteral("a row's caption");
    ResultPlaces places{{g, -1, 0, Quantity::Unbounded, caption},
                        {g, -1, 2, Quantity::Unbounded, caption},
                        {g, kRowArea, kShearSampleColumn, Quantity::Positive, {}, kShearAreaBounds},
                        {g, kRowVolume, kShearSampleColumn, Quantity::Positive, {}, kShearVolumeBounds},
                        {g, kRowSoil, kShearSampleColumn, Quantity::Positive, {}, kShearWeightBounds},
                        {g, kRowWetDensity, kShearSampleColumn, Quantity::Density, {}, kShearWetDensityBounds},
                        {g, kRowDryDensity, kShearSampleColumn, Quantity::Density, {}, kShearDryDensityBounds}};
    // Each specimen column adds five places. The average is listed for all three columns, because
    // the merged cell on screen is still three cells holding a value each.
    for (int c = kShearFirstSpecimenColumn; c < kShearFirstSpecimenColumn + kShearSpecimens; ++c)
        places << ResultPlace{g, kRowNormalStress, c, Quantity::SoilStressKsc}
               << ResultPlace{g, kRowWater, c, Quantity::Positive, {}, kShearWeightBounds}
               << ResultPlace{g, kRowDrySoil, c, Quantity::Positive, {}, kShearWeightBounds}
               << ResultPlace{g, kRowWaterContent, c, Quantity::WaterContent}
               << ResultPlace{g, kRowAverage, c, Quantity::WaterContent};
    // Specimen j has its force and its stress three columns apart: j = 2 gives columns 9 and 12.
    for (int j = 0; j < kShearSpecimens; ++j)
        places << ResultPlace{QStringLiteral("MSHPenetration"),
                              -1,
                              kColForce1 + j,
                              Quantity::Positive,
                              {},
                              kShearForceBounds}
               << ResultPlace{QStringLiteral("MSHPenetration"), -1, kColStress1 + j, Quantity::SoilStressKsc};
    return places;
}

} // namespace gv
