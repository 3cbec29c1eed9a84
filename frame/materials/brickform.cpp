/*
 * Runs a form for brick specimens whose columns, rules, calculation and page drawing come from a
 * BrickFormPlan. Form_Load clears the grid and fills it from the project's table. After that a
 * stored cell runs through cellStored, markRow and workOutSpecimens, which copies the grid to a
 * text table, calculates and writes changed cells back. Saving, preview and printing read the
 * specimens from the grid as well, so what it shows is what they use. Grid row 0 holds the
 * headings, so table row r stands in grid row r + 1.
 */
#include "frame/materials/brickform.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/pages/reportprint.h"
#include "frame/project/sampletables.h"
#include "frame/pages/smallpreview.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

namespace gv {

namespace {

const QColor kGridButton(0xC0, 0xC0, 0xC0);

// Works on its own copy of the plan and overwrites its general layout and tabs, so whatever the
// caller put there has no effect.
TestFormPlan withBrickLayout(TestFormPlan plan)
{
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Database of Files")};
    return plan;
}

} // namespace

// The base class is initialised before the members, so plan.form is read before the plan is moved
// into m_brick.
BrickSpecimenForm::BrickSpecimenForm(BrickFormPlan plan, QWidget *parent)
    : TestForm(withBrickLayout(plan.form), parent), m_brick(std::move(plan))
{
    QWidget *p = page(0);
    QGroupBox *frame = placeFrame(p, m_brick.frameCaption, 120, 360, 8175, 4920);
    frame->setObjectName(QStringLiteral("FraWt"));
    setColors(frame, QColor(), kCaptionBlue);
    m_grid = new ReadingsGrid(frame);
    m_grid->setObjectName(m_brick.gridName);
    m_grid->setGeometry(twipsRect(120, 240, m_brick.gridWidth, 4500));
    // Only the frame's caption is blue: the grid keeps the form's own colours.
    const QPalette plain = p->palette();
    m_grid->setPalette(plain);
    m_grid->setForeColor(plain.color(QPalette::Text));
    m_grid->setForeColorFixed(plain.color(QPalette::ButtonText));
    m_grid->setCols(int(m_brick.captions.size()));
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);

    GridInputBlock block;
    block.firstRow = 1;
    block.inputColumns = m_brick.inputColumns;
    // value(0) gives 0 for an empty list of input columns, where at(0) would be out of range.
    block.wrapColumn = m_brick.inputColumns.value(0);
    block.appendAtEnd = true;
    // The limit counts the heading row as well: a table that takes 50 keyed rows gives 1 + 50 = 51
    // grid rows.
    block.maxRows = m_brick.table ? block.firstRow + maxKeyedRows(*m_brick.table) : -1;
    block.leftAtFirstReloads = false;
    block.offInputMove = m_brick.offInputMove;
    // Set only when the plan has such a rule; calling an empty std::function would throw.
    if (m_brick.takesInput)
        block.takesInput = [this](int row, int col) { return m_brick.takesInput(*m_grid, row, col); };
    block.markedColumns = m_brick.markedColumns;
    block.markColor = kComputedCell;
    const ProjectTable *table = m_brick.table;
    const int cols = int(m_brick.captions.size());
    // The closure keeps the table's pointer, so the table must live as long as the editor. The
    // heading row, a column outside the captions and a plan without a table get width 0.
    block.cellWidth = [table, cols](int row, int col) {
        return row >= 1 && col >= 0 && col < cols && table ? table->columns.value(col).width : 0;
    };
    block.startRow = block.parkRow = 1;
    block.startCol = block.parkCol = m_brick.inputColumns.value(0);
    m_editor = std::make_unique<GridCellEditor>(m_grid, m_flags, block, QStringLiteral("txtData"));
    // A stored cell may change what its row's other cells are: the program keeps them in step, the computed cells
    // that take typing as the row now stands show it, and every result follows at once (the notes wait for
    // "Calculate").
    connect(m_editor.get(), &GridCellEditor::entered, this, [this](int row, int col) {
        // Runs first because it may change other cells of the row, which the marking and the
        // calculation then read.
        if (m_brick.cellStored)
            m_brick.cellStored(*m_grid, row, col);
        markRow(row);
        workOutSpecimens();
    });
    connect(m_editor.get(), &GridCellEditor::rowAppended, this, [this](int row) { markRow(row); });
    if (m_brick.cellHandlers)
        bindCellHandlers(m_grid, m_editor->editor());
    // A press left of the last column brings the editor; one on the computed last column does not.
    bindGridMouseDown(
        m_editor.get(), m_flags,
        GridMouseBand{
            {.axis = GridAxis::X, .cells = m_brick.mouseCells, .measure = GridBandLimit::Measure::CurrentCell}});
    // A negative pick column means no list at all, which is why Form_Load tests m_pick before
    // using it.
    if (m_brick.pickColumn >= 0)
        m_pick = new GridPickList(m_editor.get(), QStringLiteral("lstSpecimen"), m_brick.pickHeight, m_brick.pickColumn,
                                  [this](int key, int fromRow, int fromCol, int row, int col) {
                                      return pickStep(key, fromRow, fromCol, row, col);
                                  });

    QPushButton *input =
        placeColouredButton(p, "cmdInput", QStringLiteral("Input Data"), 8400, 4440, 1215, kGridButton);
    QPushButton *stop = placeColouredButton(p, "cmdStop", QStringLiteral("Stop"), 8400, 4920, 1215, kGridButton);
    bindEntryButtons(input, stop, m_editor.get());

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_calculate = placeColouredButton(buttons, "cmdCal", QStringLiteral("Calculate"), 240, 480, 1455, kCommandButton);
    m_preview =
        placeColouredButton(buttons, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1080, 1455, kCommandButton);
    m_print = placeColouredButton(buttons, "cmdPrint", QStringLiteral("Print Report"), 240, 1560, 1455, kCommandButton);
    m_print->hide(); // never shown: the report prints from the preview
    connect(m_calculate, &QPushButton::clicked, this, &BrickSpecimenForm::CalculateSpecimens);
    connect(m_preview, &QPushButton::clicked, this, &BrickSpecimenForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(); });
    computeBefore({m_preview, m_print});
}

BrickSpecimenForm::~BrickSpecimenForm() = default;

// Chooses what the pick list does after a key has moved the current cell from fromRow to (row,
// col). Return and Enter hide it, keys other than arrows leave it as it is, and an arrow shows it
// in the pick column and hides it elsewhere.
PickListStep BrickSpecimenForm::pickStep(int key, int fromRow, int, int row, int col) const
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PickListStep::hide();
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up in the first specimen row or Down in the last one can leave the row unchanged. The
        // list then stays as it is, unless pickAtEdge asks for it to be filled again.
        if (row == fromRow && !m_brick.pickAtEdge)
            return PickListStep::keep();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return PickListStep::keep();
    }
    if (col != m_brick.pickColumn)
        return PickListStep::hide();
    // The choices depend on the text in column 0 of the new row, so they are fetched anew for each
    // row; without a pickItems routine the list is empty.
    return PickListStep::show(m_brick.pickItems ? m_brick.pickItems(m_grid->textMatrix(row, 0)) : QStringList());
}

void BrickSpecimenForm::LayoutGrid()
{
    ReadingsGrid &g = *m_grid;
    // The earlier state is put back at the end, so a caller that had already switched redrawing
    // off keeps it off.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    // Cutting the grid to two rows drops the later specimens; the loop below then has just row 1
    // to clear.
    g.setRows(2);
    const int cols = g.cols();
    // The columns share what the grid holds beside its vertical bar, so a project of many specimens, once the bar
    // shows, hides no heading under it.
    const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    const int across = (g.width() - 2 * g.frameWidth() - bar) * ReadingsGrid::TwipsPerPixel;
    for (int c = 0; c < cols; ++c) {
        g.setTextMatrix(1, c, QString());
        // A width from the plan wins; otherwise the columns share the room evenly, less 10 twips
        // each. With 7890 twips and 4 columns that is 1972.5 - 10 = 1962.5, which rounds half to
        // even, to 1962.
        g.setColWidth(c, m_brick.colWidths.value(c, int(roundHalfEven(across / double(cols) - 10))));
        g.setColAlignment(c, GridAlign::CenterCenter);
        g.setColAlignmentFixed(c, GridAlign::CenterCenter);
        g.setTextMatrix(0, c, m_brick.captions.value(c));
    }
    // Comes after the texts are cleared, because takesInput is handed the grid and may judge the
    // row by them.
    markRow(1);
    if (m_brick.headerRowHeight > 0)
        g.setRowHeight(0, m_brick.headerRowHeight);
    g.setRedraw(redraw);
}

void BrickSpecimenForm::showRows(const TextTable &rows)
{
    // An empty table still gives one blank row, so there is a cell to type the first specimen
    // into.
    const int n = std::max(rows.rows(), 1);
    m_grid->setRows(1 + n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < m_grid->cols(); ++c)
            m_grid->setTextMatrix(r + 1, c, r < rows.rows() ? rows.cell(r, c) : QString());
        // Marked once its cells are filled, so that takesInput sees the whole row and not remains
        // of the previous one.
        markRow(r + 1);
    }
}

// Colours the marked columns of one row. A marked column that is also an input column loses the
// computed colour while takesInput accepts it, so the look of a cell can change with the rest of
// its row and has to be renewed after a change.
void BrickSpecimenForm::markRow(int row)
{
    for (int c : m_brick.markedColumns) {
        const bool typed =
            m_brick.takesInput && m_brick.inputColumns.contains(c) && m_brick.takesInput(*m_grid, row, c);
        m_grid->setCellBackColor(row, c, typed ? QColor() : kComputedCell);
    }
}

void BrickSpecimenForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the grid or the preview.
    if (m_flags.EditActive)
        m_editor->EndGridEntry();
    if (m_pick)
        m_pick->hideList();
    // The preview's page routine reads the form when it draws, so a window left open would mix the
    // old preview with the new project's rows.
    if (m_previewWindow)
        m_previewWindow->close();
    // Done before the project is opened, so a failed opening leaves an empty grid with its
    // headings.
    LayoutGrid();
    if (!openProject())
        return;
    QStringList problems;
    // A failure here does not end the loading: the rows are still tried, and both problems are
    // reported in one warning.
    if (!ensureTables(m_db, {*m_brick.table}))
        problems << QStringLiteral("The table of the test could not be created: %1").arg(m_db.lastError());
    if (const auto rows = loadTableRows(m_db, *m_brick.table))
        showRows(*rows);
    else
        problems << QStringLiteral("The table %1 of \"%2\" could not be loaded: %3")
                        .arg(m_brick.table->name, m_brick.frameCaption, m_db.lastError());
    Messages::warn(this, problems);
}

// Reads from grid row 1 across every column. workOutSpecimens relies on this order when it writes
// table row r back to grid row r + 1.
TextTable BrickSpecimenForm::specimenRows() const
{
    return rowsFromGrid(tableFromGrid(*m_grid), GridLayout{.first = 1, .cells = cellRange(0, m_grid->cols())});
}

// Does the same work as after a stored cell, but shows the messages, which the entry handler
// drops.
void BrickSpecimenForm::CalculateSpecimens()
{
    Messages::warn(this, workOutSpecimens());
}

// Calculates on a copy of the grid's rows and returns the messages without showing them, so that
// typing is not interrupted by a box after each cell.
QStringList BrickSpecimenForm::workOutSpecimens()
{
    TextTable rows = specimenRows();
    QStringList messages = m_brick.calculate ? m_brick.calculate(rows) : QStringList();
    // Judging comes after the calculation because it works on the calculated rows; it is given the
    // messages so far, and its answer replaces them.
    if (m_brick.typeJudging)
        messages = judgeBrickSpecimens(rows, *m_brick.typeJudging, messages);
    // Cells whose text is unchanged are not written again.
    for (int r = 0; r < rows.rows(); ++r)
        for (int c = 0; c < rows.cols(); ++c)
            if (m_grid->textMatrix(r + 1, c) != rows.cell(r, c))
                m_grid->setTextMatrix(r + 1, c, rows.cell(r, c));
    // Goes over the whole grid, since the results just written may change which cells take typing.
    for (int r = 1; r < m_grid->rows(); ++r)
        markRow(r);
    return messages;
}

bool BrickSpecimenForm::SaveTestData()
{
    // Rows and general data are collected before runSave, so the save routine works on the form as
    // it stood when saving began.
    const TextTable rows = specimenRows();
    const ProjectHeaderRecord general = m_general->generalData();
    return runSave([&](Database &db) {
        return saveSpecimenTable(db, HeadLayout::MaterialHeadLayout, general, *m_brick.table, rows,
                                 m_brick.frameCaption, m_brick.columnCaptions);
    });
}

// Gathers titles, status text, general data and rows into a record of its own, so later typing
// does not change a report already collected.
BrickReportData BrickSpecimenForm::reportData() const
{
    BrickReportData d;
    d.frame.thaiTitle = m_brick.titles.thaiTitle;
    d.frame.englishTitle = m_brick.titles.englishTitle;
    d.frame.statusText = m_status->databaseText();
    d.frame.general = materialsGeneralData(m_general->generalData());
    d.rows = specimenRows();
    return d;
}

PreviewWindow::PageRoutine BrickSpecimenForm::previewPage()
{
    // The data are gathered each time the page is drawn, so a redrawn preview follows the grid.
    // The closure holds this form, which must still exist whenever the page is drawn.
    return [this](Surface &s, const PageBrand &brand) { m_brick.drawPage(s, reportData(), brand, true); };
}

void BrickSpecimenForm::ShowPreview()
{
    SmallPreviewPages pages;
    pages.firstPage = previewPage();
    // Printing from the preview collects the data again through PrintReport and does not reuse
    // what the preview drew.
    pages.print = [this] { PrintReport(); };
    pages.fromCorner = m_brick.previewFromCorner;
    ShowSmallPreview(m_previewWindow, m_db, plainPreviewToolbar(), pages, this);
}

bool BrickSpecimenForm::PrintReport(PrintTo to)
{
    // Collected once, unlike in the preview, so that every page drawn for this print shows the
    // same rows. The drawing routine refers to this local, so it may run only until
    // PrintReportDocument returns.
    const BrickReportData d = reportData();
    return PrintReportDocument(
        this, m_db, reportPdfFile(m_projectPath, m_brick.programName),
        [&](Surface &s, const PageBrand &brand) { m_brick.drawPage(s, d, brand, false); }, to);
}

} // namespace gv
