/*
 * Runs the weld test's window, with the grid as the one place where the specimens' values live. A
 * project's rows are loaded into it, the editor stores typed cells there, and each stored cell has
 * the area and strength worked out again from a copy of the grid. "Calculate" does the same work
 * and also shows the messages. Saving, preview and printing take their own copies through
 * weldCells(), so they see what the grid holds at that moment; printing first brings stale results
 * up to date.
 */
#include "programs/welds/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/materialsframe.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/smallpreview.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "programs/welds/calculation.h"
#include "programs/welds/shapes.h"
#include "programs/welds/tables.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRectF>

namespace gv {

namespace {

constexpr int kGridWidth = 9240;
constexpr int kLabelColWidth = 3800;
const QColor kGridText(0, 0, 0xC0);

// Characters each grid row stores (its column of RESULT1).
int rowWidth(int row)
{
    // The row's place in weldTableGridRows() serves as the index into the table's columns, so the
    // two lists must keep one order. A row that is not listed gives 0.
    const QList<int> &rows = weldTableGridRows();
    const int at = int(rows.indexOf(row));
    return at < 0 ? 0 : weldTable().columns.value(at).width;
}

TestFormPlan weldsFormPlan()
{
    // Built while the base class is being constructed, before WeldsForm's own members exist, so it
    // draws on constants and free functions alone.
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmWelds");
    plan.title = kWeldsTitle;
    plan.filePattern = QStringLiteral("WELDS*.mdb");
    plan.helpCode = QStringLiteral("M07");
    plan.tables = weldsProjectTables();
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Database of Files")};
    return plan;
}

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    QPushButton *b = placeButton(parent, QString::fromLatin1(name), caption, x, y, 1455, 375);
    setColors(b, kCommandButton);
    return b;
}

// A frame of weld shapes: each shape's picture with its caption under it.
void shapeFrame(QWidget *parent, const QString &caption, const char *name, int x, const QList<WeldShape> &shapes)
{
    QGroupBox *frame = placeFrame(parent, caption, x, 3600, 4695, 1695);
    frame->setObjectName(QString::fromLatin1(name));
    // Each shape gets an equal slot of the 4455 twips: three shapes take 1485 each, two take 2227
    // after the integer division. The list must not be empty, since its size is the divisor.
    const int w = 4455 / int(shapes.size());
    const int pictureWidth = int(kWeldShapeSize.width()), pictureHeight = int(kWeldShapeSize.height());
    for (int i = 0; i < shapes.size(); ++i) {
        const WeldShape shape = shapes[i];
        auto *picture = new PictureBox(kWeldShapeSize, frame);
        picture->setGeometry(twipsRect(120 + i * w + (w - pictureWidth) / 2, 360, pictureWidth, pictureHeight));
        // The shape is captured by value because the picture is drawn after this loop has ended.
        picture->setDrawing([shape](Surface &s, const QRectF &target) { DrawWeldShape(s, target, shape); });
        QLabel *label = placeLabel(frame, weldShapeCaption(shape), 120 + i * w, 1200, w, 315);
        label->setAlignment(Qt::AlignCenter);
    }
}

// The grid's font, stepped down until every caption of column 0 fits its 3800 twips with the cell's padding (the
// stand-in sans face is wider than the one the column was laid out for).
void fitCaptionFont(ReadingsGrid *grid)
{
    constexpr int kPadding = 8; // pixels the grid keeps around a cell's text
    const int room = kLabelColWidth / kTwipsPerPixel - kPadding;
    QFont font = grid->font();
    // Sixteen steps of a quarter point take at most 4 points off the font; a caption still too
    // wide after that is left so.
    for (int step = 0; step < 16; ++step) {
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString &caption : weldRowCaptions())
            widest = std::max(widest, fm.horizontalAdvance(caption));
        if (widest <= room)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    grid->setFont(font);
}

} // namespace

WeldsForm::WeldsForm(QWidget *parent) : TestForm(weldsFormPlan(), parent)
{
    QWidget *p = page(0);
    QGroupBox *frame = placeFrame(p, QStringLiteral("Tension Testing"), 120, 360, 9495, 3120);
    frame->setObjectName(QStringLiteral("FraBond"));
    m_grid = new ReadingsGrid(frame);
    m_grid->setObjectName(QStringLiteral("MSHWelds"));
    m_grid->setGeometry(twipsRect(120, 240, kGridWidth, 2175));
    m_grid->setCols(kWeldGridCols);
    m_grid->setRows(kWeldGridRows);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    m_grid->setForeColor(kGridText);
    fitCaptionFont(m_grid);

    GridInputBlock block;
    block.firstRow = kMaterialRow;
    block.lastRow = kFailureRow;
    block.inputColumns = {1, 2, 3};
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    // The limit on typing comes from the table's definition, 13 characters for a reduced section.
    // An older file may keep only 10 there; that is found at the save, not here.
    block.cellWidth = [](int row, int col) { return col >= 1 && col <= kWeldSpecimens ? rowWidth(row) : 0; };
    block.startRow = block.parkRow = kMaterialRow;
    block.startCol = block.parkCol = 1;
    m_editor = std::make_unique<GridCellEditor>(m_grid, m_flags, block, QStringLiteral("txtData"));
    m_pick = new GridPickList(m_editor.get(), QStringLiteral("lstSpecimen"), 450, 1,
                              [this](int key, int fromRow, int fromCol, int row, int col) {
                                  return pickStep(key, fromRow, fromCol, row, col);
                              });

    QPushButton *input =
        placeButton(frame, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 6840, 2595, 1215, 375);
    QPushButton *stop = placeButton(frame, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 8160, 2595, 1215, 375);
    bindEntryButtons(input, stop, m_editor.get());
    // A stored cell shows what it gives at once; the notes wait for "Calculate".
    connect(m_editor.get(), &GridCellEditor::entered, this, [this] { workOutCells(); });

    shapeFrame(p, QStringLiteral("Type of Butt Weld"), "fraButtWeld", 120,
               {WeldShape::Normal, WeldShape::SingleV, WeldShape::DoubleV});
    shapeFrame(p, QStringLiteral("Type of Fillet Weld"), "fraFilletWeld", 4920,
               {WeldShape::SideWeld, WeldShape::TransverseWeld});

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    QPushButton *calculate = commandButton(buttons, "cmdCal", QStringLiteral("Calculate"), 240, 480);
    QPushButton *preview = commandButton(buttons, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1080);
    QPushButton *print = commandButton(buttons, "cmdPrint", QStringLiteral("Print Report"), 240, 1560);
    print->hide(); // never shown: the report prints from the preview
    connect(calculate, &QPushButton::clicked, this, &WeldsForm::CalculateWeldStrength);
    connect(preview, &QPushButton::clicked, this, &WeldsForm::ShowPreview);
    // The button's signal cannot supply a PrintTo, so the lambda calls PrintReport with its
    // default.
    connect(print, &QPushButton::clicked, this, [this] { PrintReport(); });
    computeBefore({preview, print});
    LayoutGrid();
}

// Members are destroyed before the base class, so the editor goes while the grid it works on, a
// child widget, still exists.
WeldsForm::~WeldsForm() = default;

PickListStep WeldsForm::pickStep(int key, int fromRow, int fromCol, int row, int col) const
{
    const bool moved = row != fromRow || col != fromCol;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return PickListStep::keep(); // Enter leaves the list open
    }
    // At the edge of the block an arrow moves nothing, as Down does on row 6, and the list stays
    // as it was.
    if (!moved)
        return PickListStep::keep();
    // Right past column 3 goes on to the next row with the list closed, whatever that row is.
    if (key == Qt::Key_Right && row != fromRow)
        return PickListStep::hide();
    // The row arrived at decides, not the one left: Down from row 1 to row 2 opens the welding
    // kinds, and Down from row 2 to row 3 closes them.
    if (row == kWeldTypeRow)
        return PickListStep::show({QStringLiteral("Butt Weld"), QStringLiteral("Fillet Weld")});
    if (row == kFailureRow)
        return PickListStep::show({QStringLiteral("Between Weld"), QStringLiteral("Out of Weld")});
    return PickListStep::hide();
}

void WeldsForm::LayoutGrid()
{
    ReadingsGrid &g = *m_grid;
    // The redraw state found is put back at the end, so a caller that had switched drawing off
    // keeps it off.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    g.setColWidth(0, kLabelColWidth);
    const QStringList &captions = weldRowCaptions();
    for (int r = 0; r < kWeldGridRows; ++r)
        g.setTextMatrix(r, 0, captions.value(r));
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        // (9240 - 3800) / 3 is 1813.33, rounded to 1813; the three columns and the captions then
        // take 9239 of the grid's 9240 twips.
        g.setColWidth(s, int(std::lround((kGridWidth - kLabelColWidth) / 3.0)));
        g.setColAlignment(s, GridAlign::CenterCenter);
        g.setColAlignmentFixed(s, GridAlign::CenterCenter);
        g.setTextMatrix(0, s, QStringLiteral("Specimen No.%1").arg(s));
        for (int r = kMaterialRow; r <= kTensileRow; ++r)
            g.setTextMatrix(r, s, QString());
        for (int r = kAreaRow; r <= kTensileRow; ++r)
            g.setCellBackColor(r, s, kComputedCell);
    }
    g.setCurrentCell(kTensileRow, kWeldSpecimens);
    g.setRedraw(redraw);
}

void WeldsForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays in the grid or the preview.
    if (m_flags.EditActive)
        m_editor->EndGridEntry();
    m_pick->hideList();
    if (m_previewWindow)
        m_previewWindow->close();
    // Cleared before the project is opened, so that a failed opening leaves an empty grid instead
    // of the previous specimens.
    LayoutGrid();
    if (!openProject())
        return;
    QStringList problems;
    // Must come before the load, which reads this table; a new project gets its three blank rows
    // here. A failure is noted and the load still tried, so both problems can reach one warning.
    if (!EnsureWeldTable(m_db))
        problems << QStringLiteral("The table of the test could not be created: %1").arg(m_db.lastError());
    if (const auto cells = LoadWeldCells(m_db)) {
        for (int r = kMaterialRow; r <= kTensileRow; ++r)
            for (int s = 1; s <= kWeldSpecimens; ++s)
                m_grid->setTextMatrix(r, s, cells->cell(r, s));
    } else {
        problems
            << QStringLiteral("The table RESULT1 of \"Tension Testing\" could not be loaded: %1").arg(m_db.lastError());
    }
    Messages::warn(this, problems);
}

TextTable WeldsForm::weldCells() const
{
    // Row 0 and column 0 are copied too, so the same row and column numbers address the grid and
    // the table.
    TextTable cells(kWeldGridRows, kWeldGridCols);
    for (int r = 0; r < kWeldGridRows; ++r)
        for (int c = 0; c < kWeldGridCols; ++c)
            cells.setCell(r, c, m_grid->textMatrix(r, c));
    return cells;
}

QStringList WeldsForm::workOutCells()
{
    TextTable cells = weldCells();
    // The gv:: is needed: inside the class the plain name finds the member function, which takes
    // no table.
    const QStringList messages = gv::CalculateWeldStrength(cells);
    // Only the computed rows go back, so inputs stay as typed. Blanks are written as well:
    // changing "20x10" to "20*10" clears the old 200.00 and its strength.
    for (int r = kAreaRow; r <= kTensileRow; ++r)
        for (int s = 1; s <= kWeldSpecimens; ++s)
            m_grid->setTextMatrix(r, s, cells.cell(r, s));
    return messages;
}

void WeldsForm::CalculateWeldStrength()
{
    const QStringList messages = workOutCells();
    // A specimen's line is worked from its own column: it comes again only once a cell typed there changes. The
    // heading stands with the columns its lines name.
    QList<QPoint> named;
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        // This must match the start of the lines the calculation writes; with other wording no
        // line would be tied to its column.
        const QString specimen = QStringLiteral("Specimen No.%1: ").arg(s);
        QList<QPoint> column;
        // The points are (column, row), and the computed rows stay out: a result changes only
        // through the inputs above it.
        for (int r = kMaterialRow; r <= kFailureRow; ++r)
            if (m_editor->isInputCell(r, s))
                column << QPoint(s, r);
        bool said = false;
        for (const QString &line : messages)
            if (line.startsWith(specimen)) {
                warnedFrom({line}, m_grid, column);
                said = true;
            }
        if (said)
            named << column;
    }
    // The first message is the heading, not a specimen's line. With lines for specimens 1 and 3 it
    // is tied to the input cells of both columns, and to none of specimen 2's.
    if (!messages.isEmpty() && !named.isEmpty())
        warnedFrom({messages.constFirst()}, m_grid, named);
    Messages::warn(this, messages);
}

bool WeldsForm::SaveTestData()
{
    return saveWith(SaveWeldData, weldCells());
}

WeldReportData WeldsForm::reportData() const
{
    WeldReportData d;
    d.frame.thaiTitle = kWeldsThaiTitle;
    d.frame.englishTitle = kWeldsTitle;
    d.frame.statusText = m_status->databaseText();
    d.frame.general = materialsGeneralData(m_general->generalData());
    d.cells = weldCells();
    return d;
}

PreviewWindow::PageRoutine WeldsForm::previewPage()
{
    // Captures the form itself, so the routine may be called only while the form exists. The last
    // argument is true for the preview and false for the printed page.
    return [this](Surface &s, const PageBrand &brand) { DrawWeldsPage(s, reportData(), brand, true); };
}

void WeldsForm::ShowPreview()
{
    ShowOnePagePreview(
        m_previewWindow, m_db, previewPage(), [this] { PrintReport(); }, this);
}

bool WeldsForm::PrintReport(PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // Taken after the results are brought up to date, and once for the whole document, so
    // everything printed comes from the same values. The drawing routine refers to this local
    // copy.
    const WeldReportData d = reportData();
    return PrintReportDocument(
        this, m_db, reportPdfFile(m_projectPath, QStringLiteral("Welds")),
        [&](Surface &s, const PageBrand &brand) { DrawWeldsPage(s, d, brand, false); }, to);
}

void WeldsForm::computeResults()
{
    // Goes through "Calculate" and not workOutCells() alone, so that the messages are shown as
    // well.
    CalculateWeldStrength();
}

ResultPlaces weldsResultPlaces()
{
    // Only the two computed rows are listed, each with its own bounds: 20x10 under 5000 kg gives
    // 200.00 mm^2 for the first and 25.00 kg/mm^2 for the second.
    return {{QStringLiteral("MSHWelds"), kAreaRow, -1, Quantity::Positive, {}, weldAreaBounds()},
            {QStringLiteral("MSHWelds"), kTensileRow, -1, Quantity::Positive, {}, weldStrengthBounds()}};
}

} // namespace gv
