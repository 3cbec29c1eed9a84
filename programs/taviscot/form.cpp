/*
 * Builds the wood moisture form and carries readings from its grid to results, project tables and
 * printed page. The constructor fills two tab pages and wires the buttons; Form_Load then resets
 * both grids and shows what the project holds. The grids themselves are the working store:
 * calculation, saving and reporting copy the specimen rows out of them as text, and calculated
 * rows are written back the same way. Results can therefore lag behind edited readings, so the
 * preview, the results page and printing are each tied to a recalculation first.
 */
#include "programs/taviscot/form.h"

#include <QFontMetrics>

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/pages/materialsframe.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace gv {

namespace {

constexpr int kReadingsHeadRows = 2; // MSHMoisture: group row and names row
constexpr int kResultsHeadRows = 1;  // MSHCalculate: one heading row
const QColor kGridButton(0xC0, 0xC0, 0xC0);

// The tab order matters: the constructor fills page(0) and page(1) by index, so moving a title
// here would put the grids under the wrong tab.
TestFormPlan moistureFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmMoisture");
    plan.title = kMoistureTitle;
    plan.filePattern = QStringLiteral("MOISTURE*.mdb");
    plan.helpCode = QStringLiteral("M08");
    plan.tables = taviscotProjectTables();
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("General Data"), QStringLiteral("Data Monitor Determination"),
                            QStringLiteral("Database of Files")};
    return plan;
}

// Qt hands a frame's palette down to its children, so the grid would turn blue with its caption.
// The palette is taken from the frame's parent, which must therefore exist.
ReadingsGrid *placePlainGrid(QWidget *frame, const QString &name, int x, int y, int w, int h)
{
    ReadingsGrid *grid = placeGrid(frame, name, x, y, w, h);
    // Only the frame's caption is blue: the grid keeps the form's own colours.
    const QPalette plain = frame->parentWidget()->palette();
    grid->setPalette(plain);
    grid->setForeColor(plain.color(QPalette::Text));
    grid->setForeColorFixed(plain.color(QPalette::ButtonText));
    return grid;
}

QGroupBox *blueFrame(QWidget *page, const QString &caption, int x, int y, int w, int h)
{
    QGroupBox *frame = placeFrame(page, caption, x, y, w, h);
    setColors(frame, QColor(), kCaptionBlue);
    return frame;
}

// What a grid holds across, in twips, inside its frame and beside its vertical bar: its columns share this, so a
// grid of many specimens, once its bar shows, hides no column under it.
int acrossBesideBar(const ReadingsGrid &grid)
{
    // The bar's width is taken off whether or not the bar shows, so the columns need no new widths
    // when specimens are added.
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return (grid.width() - 2 * grid.frameWidth() - bar) * kTwipsPerPixel;
}

// The specimen rows of a grid below its heading rows.
TextTable specimenRows(const ReadingsGrid &grid, int headRows)
{
    // The max keeps the row count from going negative when the grid has fewer rows than headings.
    // With 2 heading rows, grid row 2 becomes table row 0.
    const TextTable all = tableFromGrid(grid);
    TextTable rows(std::max(all.rows() - headRows, 0), all.cols());
    for (int r = 0; r < rows.rows(); ++r)
        for (int c = 0; c < rows.cols(); ++c)
            rows.setCell(r, c, all.cell(r + headRows, c));
    return rows;
}

// Writes specimen rows under the heading rows; the grid takes exactly their number (at least one).
void showRows(ReadingsGrid &grid, const TextTable &rows, int headRows)
{
    grid.setRows(headRows + std::max(rows.rows(), 1));
    for (int r = 0; r < grid.rows() - headRows; ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(r + headRows, c, rows.cell(r, c));
}

} // namespace

// The column numbers follow the headings set in LayoutGrids: width and thickness shrinkage are
// judged across the grain, length along it, and column 4 is the moisture content. A column moved
// there must move here too.
ResultPlaces taviscotResultPlaces()
{
    const QString results = QStringLiteral("MSHCalculate");
    return {
        {results, -1, 0, Quantity::Unbounded, QStringLiteral("the specimen's name, copied as typed")},
        {results, -1, 1, Quantity::Shrinkage, {}, kWoodAcrossGrain},
        {results, -1, 2, Quantity::Shrinkage, {}, kWoodAcrossGrain},
        {results, -1, 3, Quantity::Shrinkage, {}, kWoodAlongGrain},
        {results, -1, 4, Quantity::WaterContent, {}, kWoodMoisture},
    };
}

TaviscotForm::TaviscotForm(QWidget *parent) : TestForm(moistureFormPlan(), parent)
{
    buildDataPage(page(0));
    buildResultPage(page(1));

    // The buttons sit on m_central and not on a tab page, so they do not belong to any one tab.
    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_calculate = placeColouredButton(buttons, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 480, 1455,
                                      kCommandButton);
    m_preview = placeColouredButton(buttons, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 1080,
                                    1455, kCommandButton);
    // "Calculate" is left out of computeBefore below because its own slot already does the
    // calculation.
    connect(m_calculate, &QPushButton::clicked, this, &TaviscotForm::CalculateShrinkageAndMoisture);
    connect(m_preview, &QPushButton::clicked, this, &TaviscotForm::ShowPreview);
    // The preview and the results page show what the readings give now, changed since "Calculate" or not.
    computeBefore({m_preview});
    computeBeforePage(1);
}

// Members go before the base class destructor deletes the child widgets, so m_editor is destroyed
// while the grid it works on still exists. m_flags is declared ahead of m_editor and outlives it.
TaviscotForm::~TaviscotForm() = default;

void TaviscotForm::buildDataPage(QWidget *page)
{
    QGroupBox *frame = blueFrame(page, QStringLiteral("Moisture Content Data"), 120, 600, 8175, 4680);
    frame->setObjectName(QStringLiteral("FraWt"));
    m_readings = placePlainGrid(frame, QStringLiteral("MSHMoisture"), 120, 240, 7905, 4260);
    m_readings->setCols(kMoistureCols);
    m_readings->setRows(kReadingsHeadRows + 1);
    m_readings->setFixedRows(kReadingsHeadRows);
    m_readings->setFixedCols(0);

    // Entry covers all nine columns. Right in the last cell of the last row appends a row and goes
    // on at column 0, while Left at column 0 keeps what was typed.
    GridInputBlock block;
    block.firstRow = kReadingsHeadRows;
    block.inputColumns = cellRange(0, kMoistureCols);
    block.wrapColumn = 0;
    block.appendAtEnd = true;
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = kReadingsHeadRows;
    block.startCol = block.parkCol = 0;
    block.cellWidth = moistureCellWidth;
    // The limit counts grid rows, headings included: with 99 specimens that can be saved, it is 2
    // + 99 = 101.
    block.maxRows = kReadingsHeadRows + moistureMaxSpecimens();
    m_editor = std::make_unique<GridCellEditor>(m_readings, m_flags, block, QStringLiteral("txtData"));
    bindCellHandlers(m_readings, m_editor->editor());
    // A press anywhere on the grid, the heading rows included, brings the editor.
    bindGridMouseDown(m_editor.get(), m_flags, GridMouseBand{});

    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 8400, 4440,
                                             1215, kGridButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 8400, 4920, 1215, kGridButton);
    // Until "Input Data" is pressed, a mouse press on the grid leaves the editor hidden.
    bindEntryButtons(input, stop, m_editor.get());
}

// This grid gets no cell editor: its rows come from showResults, either loaded with the project or
// calculated.
void TaviscotForm::buildResultPage(QWidget *page)
{
    QGroupBox *frame = blueFrame(page, QStringLiteral("Caculation"), 120, 600, 9495, 4695);
    m_results = placePlainGrid(frame, QStringLiteral("MSHCalculate"), 120, 240, 9255, 4335);
    m_results->setCols(kResultCols);
    m_results->setRows(kResultsHeadRows + 1);
    m_results->setFixedRows(kResultsHeadRows);
    m_results->setFixedCols(0);
}

void TaviscotForm::LayoutGrids()
{
    ReadingsGrid &g = *m_readings;
    // The redraw state is put back as it was found, not simply switched on, so a caller that had
    // already turned drawing off keeps it off.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    g.setRows(kReadingsHeadRows + 1);
    // Cutting the grid to one specimen row does not empty that row, so the previous project's
    // first specimen is wiped here.
    for (int c = 0; c < kMoistureCols; ++c)
        g.setTextMatrix(kReadingsHeadRows, c, QString());
    // Only the headings merge: two specimens of the same name stay two rows.
    g.setMergeCells(GridMerge::FixedOnly);
    // Neighbouring headings with equal text join: "Before Oven" and "After Oven" each span four
    // columns, and "Specimen" spans both heading rows. This is why the same text is written into
    // every one of those cells below.
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    const int width = acrossBesideBar(g);
    // The 10 twips taken off each of the nine columns leave at least 85 spare, even after
    // rounding.
    const int equal = int(roundHalfEven(width / 9.0 - 10));
    // The specimen column holds a whole mark of as many characters as its column keeps ("TK-B12-001"); the
    // quantity columns share what is left.
    const int mark =
        (QFontMetrics(g.font()).horizontalAdvance(QString(kMoistureValueWidth, u'0')) + 8) * kTwipsPerPixel;
    const int first = std::max(equal, mark);
    for (int c = 0; c < kMoistureCols; ++c) {
        // What the specimen column gains is taken evenly from the other eight. With a width of
        // 7500, equal is 823; a mark of 1223 takes 400 / 8 = 50 from each, giving 773, and 1223 +
        // 8 * 773 = 7407 still fits. The division drops at most 7 twips, which the spare width
        // covers.
        g.setColWidth(c, c == 0 ? first : equal - (first - equal) / (kMoistureCols - 1));
        g.setColAlignment(c, GridAlign::CenterCenter);
        g.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    // The names row is made taller, with word wrap on, because each quantity name carries its unit
    // on a second line.
    g.setRowHeight(1, 500);
    g.setWordWrap(true);
    const QString crlf = QStringLiteral("\r\n");
    const QString names[kQuantities] = {QStringLiteral("Width") + crlf + QStringLiteral("(mm)"),
                                        QStringLiteral("Thickness") + crlf + QStringLiteral("(mm)"),
                                        QStringLiteral("Length") + crlf + QStringLiteral("(mm)"),
                                        QStringLiteral("Weight") + crlf + QStringLiteral("(gm)")};
    g.setTextMatrix(0, 0, QStringLiteral("Specimen"));
    g.setTextMatrix(1, 0, QStringLiteral("Specimen"));
    for (int q = 0; q < kQuantities; ++q) {
        g.setTextMatrix(0, kBeforeCol + q, QStringLiteral("Before Oven"));
        g.setTextMatrix(0, kAfterCol + q, QStringLiteral("After Oven"));
        g.setTextMatrix(1, kBeforeCol + q, names[q]);
        g.setTextMatrix(1, kAfterCol + q, names[q]);
    }
    g.setRedraw(redraw);

    ReadingsGrid &r = *m_results;
    const bool redrawResults = r.redraw();
    r.setRedraw(false);
    r.setRows(kResultsHeadRows + 1);
    for (int c = 0; c < kResultCols; ++c) {
        r.setTextMatrix(1, c, QString());
        r.setColAlignment(c, GridAlign::CenterCenter);
        r.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    const int resultWidth = acrossBesideBar(r);
    // Each column is 20 twips short of a fifth, so the five together stay at least 100 below the
    // width available.
    for (int c = 0; c < kResultCols; ++c)
        r.setColWidth(c, resultWidth / 5 - 20);
    r.setRowHeight(0, 500);
    r.setWordWrap(true);
    const QString headers[kResultCols] = {QStringLiteral("Specimen"),
                                          QStringLiteral("Shrinkage at Width") + crlf + QStringLiteral("(%)"),
                                          QStringLiteral("Shrinkage at Thickness") + crlf + QStringLiteral("(%)"),
                                          QStringLiteral("Shrinkage at Length") + crlf + QStringLiteral("(%)"),
                                          QStringLiteral("Moisture Content") + crlf + QStringLiteral("(%)")};
    for (int c = 0; c < kResultCols; ++c)
        r.setTextMatrix(0, c, headers[c]);
    r.setRedraw(redrawResults);
}

// The order matters: entry ends before the grid under the editor is reset, and the grids are
// blanked before the project opens, so a failed open leaves them empty. Whatever could be read is
// shown before the problems are reported.
void TaviscotForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the grids or the preview.
    if (m_flags.EditActive)
        m_editor->EndGridEntry();
    if (m_previewWindow)
        m_previewWindow->close();
    LayoutGrids();
    if (!openProject())
        return;
    MoistureTestData data;
    const QStringList problems = readTestTables(EnsureMoistureTables, LoadMoistureTestData, data);
    showTestData(data);
    Messages::warn(this, problems);
}

// Stored results are shown as they were saved, without recalculating; a project saved without
// results shows blank ones until something triggers the calculation.
void TaviscotForm::showTestData(const MoistureTestData &data)
{
    showRows(*m_readings, data.readings, kReadingsHeadRows);
    showResults(data.results);
}

void TaviscotForm::showResults(const TextTable &results)
{
    showRows(*m_results, results, kResultsHeadRows);
}

void TaviscotForm::CalculateShrinkageAndMoisture()
{
    QStringList messages;
    // The gv:: is needed: inside the class the plain name finds this method, which hides the free
    // function that does the arithmetic.
    showResults(gv::CalculateShrinkageAndMoisture(specimenRows(*m_readings, kReadingsHeadRows), messages));
    // Each line is worked from one specimen row's readings: it comes again only once that row changes.
    static const QRegularExpression ofRow(QStringLiteral("[Ss]pecimen row (\\d+)"));
    for (const QString &line : std::as_const(messages))
        if (const QRegularExpressionMatch m = ofRow.match(line); m.hasMatch()) {
            // Messages count specimens from 1, below the headings: "specimen row 3" is grid row 2
            // + 3 - 1 = 4.
            const int row = kReadingsHeadRows + m.captured(1).toInt() - 1;
            QList<QPoint> cells;
            for (int c = 0; c < kMoistureCols; ++c)
                cells << QPoint(c, row);
            // The line is tied to all nine cells of its row, so a change to another specimen does
            // not bring it back. A message that names no specimen row is not tied to cells, but is
            // still passed to warn below.
            warnedFrom({line}, m_readings, cells);
        }
    Messages::warn(this, messages);
}

// Copies the grids as they stand and calculates nothing. A grid keeps at least one row under its
// headings, so a project without specimens gives one blank row, not an empty table.
MoistureTestData TaviscotForm::testData() const
{
    MoistureTestData data;
    data.readings = specimenRows(*m_readings, kReadingsHeadRows);
    data.results = specimenRows(*m_results, kResultsHeadRows);
    return data;
}

bool TaviscotForm::SaveTestData()
{
    // The copy is made before saveWith starts, so the results stored are those the grid shows at
    // this call.
    return saveWith(SaveMoistureTestData, testData());
}

MoistureReportData TaviscotForm::reportData() const
{
    MoistureReportData d;
    d.frame = moisturePageFrame(m_status->databaseText(), materialsGeneralData(m_general->generalData()));
    // Readings and results come from one copy, so both describe the grids at the same moment.
    const MoistureTestData data = testData();
    d.readings = data.readings;
    d.results = data.results;
    return d;
}

void TaviscotForm::ShowPreview()
{
    // The open preview draws its page again ("Page", a brand chosen) from the results the readings give then.
    ShowMoisturePreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(); }, this);
}

bool TaviscotForm::PrintReport(PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    return PrintMoistureReport(this, reportData(), m_db, m_projectPath, to);
}

// Gives the base class the same calculation as the "Calculate" button, so a recalculation before
// the preview, the results page or printing fills the same grid and raises the same messages.
void TaviscotForm::computeResults()
{
    CalculateShrinkageAndMoisture();
}

} // namespace gv
