/*
 * Builds the form for a boring: two typed grids, one of samples and one of soil layers, a log
 * drawn from them, a legend of symbols and the report. The constructor only places widgets;
 * Form_Load then lays out the headings, reads the project's tables into the grids and clears what
 * the previous project left. From there the grids are the one source of data: saving, drawing the
 * log and making the report each read them afresh through tableFromGrid. The screen keeps its own
 * copy of the log in m_log, which DrawBoringLog sets and showLog paints, while reportData builds a
 * separate one for the pages. Values the log refuses stay in the grids and are saved as typed, but
 * are taken out before anything is drawn or printed.
 */
#include "programs/investigation/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/logpicture.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace gv {

namespace {

const QColor kInputButton(0xC0, 0xC0, 0xC0);
// Breaks a heading over several lines inside its cell. DrawBoringLog turns the same break back
// into a space when it names a column in a message, so headings must use this constant for that to
// work.
const QString kLineBreak = QStringLiteral("\r\n");

TestFormPlan investigationFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("Form1");
    plan.title = QStringLiteral("Soil Investigation Test");
    plan.caption = QStringLiteral("Soil Investigation");
    plan.filePattern = QStringLiteral("INVEST*.mdb");
    plan.helpCode = QStringLiteral("S03");
    plan.helpTip = QStringLiteral("ติดต่ออินเทอร์เน็ต");
    plan.tables = investigationProjectTables();
    plan.general = investigationGeneralLayout();
    // The order of the tabs sets the page numbers used below: page(0) holds the samples, page(1)
    // the layers and page(2) the log, which computeBeforePage(2) also relies on. Moving a title
    // here means changing those numbers too.
    plan.tabs = QStringList{QStringLiteral("Data Monitor"), QStringLiteral("Soil Data"), QStringLiteral("Boring Log"),
                            QStringLiteral("Database of Files")};
    return plan;
}

// A header grid: three fixed rows of titles over one row, cells of equal text merged.
ReadingsGrid *headGrid(QWidget *parent, const char *name, int width, int cols)
{
    // Four rows of which three are fixed: the fourth stays empty, and investigationResultPlaces
    // lists it as a place that holds nothing.
    ReadingsGrid *grid = placeFixedGrid(parent, QString::fromLatin1(name), 120, 240, width, 735, 4, cols, 3, 0);
    grid->setWordWrap(true);
    return grid;
}

// The grid of readings under a heading grid. It has no fixed rows or columns, as its titles live
// in the other grid, so grid row 0 is the first reading and row numbers match those of the table
// read from it.
ReadingsGrid *dataGrid(QWidget *parent, const char *name, int width, int height, int cols)
{
    auto *grid = new ReadingsGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(twipsRect(120, 960, width, height));
    grid->setCols(cols);
    grid->setRows(1);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setScrollBars(GridScrollBars::Vertical);
    return grid;
}

// Column titles of the sample grid: row 0, then rows 1 and 2.
const QList<QPair<QString, QString>> kSampleHeads{
    {QStringLiteral("Sample"), QStringLiteral("Sample")},
    {QStringLiteral("Depth(m)"), QStringLiteral("From")},
    {QStringLiteral("Depth(m)"), QStringLiteral("To")},
    {QStringLiteral("Water") + kLineBreak + QStringLiteral("Content") + kLineBreak + QStringLiteral("(%)"), {}},
    {QStringLiteral("Varnette Limit(%)"), QStringLiteral("L.L.")},
    {QStringLiteral("Varnette Limit(%)"), QStringLiteral("P.L.")},
    {QStringLiteral("Wet Unit") + kLineBreak + QStringLiteral("Weight") + kLineBreak + QStringLiteral("(t/m^3)"), {}},
    {QStringLiteral("USC"), QStringLiteral("USC")},
    {QStringLiteral("Shear Strength"), QStringLiteral("Method")},
    {QStringLiteral("Shear Strength"), QStringLiteral("Su(t/m^2)")},
    {QStringLiteral("SPT"), QStringLiteral("SPT")},
    {QStringLiteral("Recovery") + kLineBreak + QStringLiteral("Length") + kLineBreak + QStringLiteral("(m)"), {}},
};
// Column titles of the layer grid, in the same form as the sample titles. The order must follow
// the stored columns, since fillHeads and the messages of "Graphic" both go by position.
const QList<QPair<QString, QString>> kLayerHeads{
    {QStringLiteral("Depth(m)"), QStringLiteral("From")},
    {QStringLiteral("Depth(m)"), QStringLiteral("To")},
    {QStringLiteral("USC"), QStringLiteral("USC")},
    {QStringLiteral("Soil Description"), QStringLiteral("Soil Description")},
};

// Writes one title pair per column into the three fixed rows. Cells of equal text merge, so the
// repeated words make the layout: "Depth(m)" over "From" and "To" becomes one wide cell above two,
// while "USC" over "USC" becomes one tall cell.
void fillHeads(ReadingsGrid &grid, const QList<QPair<QString, QString>> &heads)
{
    for (int c = 0; c < heads.size(); ++c) {
        // An empty second title means the first one fills all three rows, as for the water
        // content, whose three lines of text need the full height.
        const QString below = heads[c].second.isEmpty() ? heads[c].first : heads[c].second;
        grid.setTextMatrix(0, c, heads[c].first);
        grid.setTextMatrix(1, c, below);
        grid.setTextMatrix(2, c, below);
        grid.setColAlignmentFixed(c, GridAlign::CenterCenter);
        grid.setMergeCol(c, true);
    }
}

// The legend's hatched symbols: lines 50 twips apart across or down a 495 x 255 picture.
PictureBox::Drawing hatch(bool across, bool down, int width)
{
    // Captures by value, because the drawing runs long after hatch has returned. On a 495 x 255
    // picture the loops give 6 lines across (0 to 250) and 10 lines down (0 to 450).
    return [=](Surface &s, const QRectF &r) {
        s.setDrawWidth(width);
        if (across)
            for (double d = 0; d <= r.height(); d += 50)
                s.line(0, d, r.width(), d);
        if (down)
            for (double d = 0; d <= r.width(); d += 50)
                s.line(d, 0, d, r.height());
    };
}

// Entry settings shared by both grids: input starts at the first cell, every column takes it, and
// rows are added at the end up to investigationMaxRows. The grids differ only in the column count,
// the parking column and the width callback; the layer page adds its repeat column afterwards.
GridInputBlock wholeGrid(int cols, int parkCol, std::function<int(int, int)> width)
{
    GridInputBlock block;
    for (int c = 0; c < cols; ++c)
        block.inputColumns << c;
    block.wrapColumn = 0;
    block.appendAtEnd = true;
    block.leftAtFirstReloads = false;
    block.offInputMove = OffInputMove::OneColumn;
    block.cellWidth = std::move(width);
    block.maxRows = investigationMaxRows();
    block.startRow = block.startCol = 0;
    block.parkRow = 0;
    block.parkCol = parkCol;
    return block;
}

} // namespace

ResultPlaces investigationResultPlaces()
{
    const QString blank = QStringLiteral("the row under a heading grid's titles, which holds nothing");
    return {
        {QStringLiteral("MSHHead"), -1, -1, Quantity::Unbounded, blank},
        {QStringLiteral("MSHHead1"), -1, -1, Quantity::Unbounded, blank},
    };
}

// The pages come first because the editors, the grids and the log picture they create are used by
// everything that follows. No project data is read here: headings, column widths and rows wait for
// Form_Load.
InvestigationForm::InvestigationForm(QWidget *parent) : TestForm(investigationFormPlan(), parent)
{
    buildSamplePage();
    buildLayerPage();
    buildLogPage();
    buildLegend();

    QGroupBox *commands = placeFrame(m_central, QString(), 9960, 6195, 1935, 1620);
    m_graphic = placeColouredButton(commands, "cmdCal", QStringLiteral("Graphic"), 240, 360, 1455, kCommandButton);
    m_preview =
        placeColouredButton(commands, "cmdPreprint", QStringLiteral("Print Preview"), 240, 900, 1455, kCommandButton);
    // The button goes through runShowingStep, while computeResults calls DrawBoringLog directly;
    // both end in the same drawing and the same messages.
    connect(m_graphic, &QPushButton::clicked, this, [this] { runShowingStep([this] { DrawBoringLog(); }); });
    connect(m_preview, &QPushButton::clicked, this, &InvestigationForm::ShowPreview);
    // The preview and the "Boring Log" page show the log the grids give now, changed since "Graphic" or not.
    computeBefore({m_preview});
    computeBeforePage(2);
}

InvestigationForm::~InvestigationForm() = default;

void InvestigationForm::buildSamplePage()
{
    QWidget *p = page(0);
    QGroupBox *frame = placeFrame(p, QString(), 120, 420, 9495, 4200);
    // The heading grid and the grid of readings have the same left edge and width, so the columns
    // line up as long as LayoutGrids gives both the same column widths.
    m_sampleHead = headGrid(frame, "MSHHead", 9255, kSampleCols);
    m_samples = dataGrid(frame, "MSHDatainvest", 9255, 3180, kSampleCols);
    // Both editors are given the same m_flags, which is why Form_Load ends entry in both of them
    // before it resets the flags.
    m_sampleEditor = std::make_unique<GridCellEditor>(
        m_samples, m_flags, wholeGrid(kSampleCols, 0, [](int, int) { return 10; }), QStringLiteral("txtData"));

    // The key to the codes used in the Method column; Form_Load fills it.
    m_methods = new QListWidget(p);
    m_methods->setObjectName(QStringLiteral("lstMethod"));
    m_methods->setGeometry(twipsRect(240, 4680, 6495, 570));
    QFont list(QStringLiteral("Cordia New"));
    list.setPointSizeF(9.75);
    m_methods->setFont(list);
    setColors(m_methods, QColor(), kCaptionBlue);

    QPushButton *input =
        placeColouredButton(p, "cmdInput", QStringLiteral("Input Data"), 6960, 4680, 1215, kInputButton);
    QPushButton *stop = placeColouredButton(p, "cmdStop", QStringLiteral("Stop"), 8280, 4680, 1215, kInputButton);
    bindEntryButtons(input, stop, m_sampleEditor.get());
}

void InvestigationForm::buildLayerPage()
{
    QWidget *p = page(1);
    QGroupBox *frame = placeFrame(p, QString(), 120, 420, 8175, 4860);
    m_layerHead = headGrid(frame, "MSHHead1", 7935, kLayerCols);
    m_layers = dataGrid(frame, "MSHData1", 7935, 3780, kLayerCols);
    // The callback gives the description column 100 and the depths and class 10, since a logger's
    // description runs far longer than a number or a symbol.
    GridInputBlock layerBlock = wholeGrid(kLayerCols, 1, [](int, int c) { return c == kLayerSoilColumn ? 100 : 10; });
    layerBlock.repeatColumn = kLayerSoilColumn; // "/" repeats the description above, in any column
    m_layerEditor = std::make_unique<GridCellEditor>(m_layers, m_flags, layerBlock, QStringLiteral("txtData1"));
    // A description typed wider than its column shows whole on the lines its row grows to.
    connect(m_layers, &ReadingsGrid::enterCell, this, &InvestigationForm::FitLayerRows);

    QPushButton *input =
        placeColouredButton(p, "cmdInput1", QStringLiteral("Input Data"), 8400, 1200, 1215, kInputButton);
    m_deleteRow = placeColouredButton(p, "cmdRow", QStringLiteral("Delete Row"), 8400, 1800, 1215, kInputButton);
    QPushButton *stop = placeColouredButton(p, "cmdStop1", QStringLiteral("Stop"), 8400, 2400, 1215, kInputButton);
    bindEntryButtons(input, stop, m_layerEditor.get());
    connect(m_deleteRow, &QPushButton::clicked, this, &InvestigationForm::DeleteLayerRow);
}

void InvestigationForm::buildLogPage()
{
    QWidget *p = page(2);
    QGroupBox *frame = placeFrame(p, QString(), 120, 360, 9495, 4935);
    // The titles have a box of their own above the viewport, apart from the log that the scroll
    // bar moves. The bar stands to the right of the viewport with the same top and height.
    m_logPicture = new LogPicture(frame, QRect(120, 240, 9015, 1335), QRect(120, 1560, 9015, 3255),
                                  QRect(9120, 1560, 255, 3255), kLogHeadHeight);
    m_logPicture->titleBox()->setObjectName(QStringLiteral("picHead"));
    m_logPicture->viewport()->setObjectName(QStringLiteral("picgraph"));
    m_logPicture->scrollBar()->setObjectName(QStringLiteral("VScroll1"));
}

void InvestigationForm::buildLegend()
{
    QGroupBox *legend = placeFrame(m_central, QStringLiteral("Symbol"), 9960, 2760, 1935, 3375);
    setColors(legend, QColor(), kCaptionBlue);
    struct Symbol {
        const char *name;
        QColor fill;
        PictureBox::Drawing pattern;
    };
    // A symbol has either a fill or a pattern. Organic and Sandy are both lines across, and Silty
    // and Gravelly both lines down, so the line width, 1 or 2, is all that tells each pair apart.
    const QList<Symbol> symbols{{"Clay", QColor(255, 255, 128), {}},  {"Sand", QColor(128, 255, 128), {}},
                                {"Gravel", QColor(0, 0, 255), {}},    {"Organic", {}, hatch(true, false, 1)},
                                {"Clayey", {}, hatch(true, true, 1)}, {"Silty", {}, hatch(false, true, 1)},
                                {"Sandy", {}, hatch(true, false, 2)}, {"Gravelly", {}, hatch(false, true, 2)}};
    for (int i = 0; i < symbols.size(); ++i) {
        // One symbol every 360 twips: the eighth starts at 360 + 360 x 7 = 2880 and ends at 3135,
        // inside the frame's 3375. A ninth would start at 3240 and run past it.
        const int y = 360 + 360 * i;
        QWidget *symbol;
        if (symbols[i].pattern) {
            auto *picture = new PictureBox(QSizeF(495, 255), legend);
            picture->setDrawing(symbols[i].pattern);
            picture->setObjectName(QStringLiteral("pic") + QString::fromLatin1(symbols[i].name));
            symbol = picture;
        } else {
            auto *shape = new QFrame(legend);
            shape->setFrameShape(QFrame::Box);
            shape->setAutoFillBackground(true);
            setColors(shape, symbols[i].fill);
            shape->setObjectName(QStringLiteral("sha") + QString::fromLatin1(symbols[i].name));
            symbol = shape;
        }
        symbol->setGeometry(twipsRect(360, y, 495, 255));
        placeLabel(legend, QString::fromLatin1(symbols[i].name), 1080, y);
    }
}

// Sets titles, merging and widths for both pairs of grids. It clears only the heading grids, so it
// can run again on each load; the readings are replaced by fillGrid afterwards.
void InvestigationForm::LayoutGrids()
{
    m_sampleHead->clear();
    m_sampleHead->setMergeCells(GridMerge::Free);
    m_sampleHead->setMergeRow(0, true);
    m_sampleHead->setMergeRow(1, true);
    fillHeads(*m_sampleHead, kSampleHeads);
    for (ReadingsGrid *g : {m_sampleHead, m_samples}) {
        for (int c = 0; c < kSampleCols; ++c)
            g->setColWidth(c, 800);
        g->setColWidth(0, 700);
        g->setColWidth(1, 550);
        g->setColWidth(2, 550);
        g->setColWidth(3, 700);
    }
    // The first eleven columns take 700 + 2 x 550 + 700 + 7 x 800 = 8100 twips, so this last
    // heading fills the grid's 9255 exactly. The readings' last column is 900, which leaves 255
    // twips for the vertical scroll bar. A change to a width above must be carried into the 8100.
    m_sampleHead->setColWidth(11, 9255 - 8100);
    m_samples->setColWidth(11, 900);
    for (int c = 0; c < kSampleCols; ++c)
        m_samples->setColAlignment(c, GridAlign::CenterCenter);

    m_layerHead->clear();
    m_layerHead->setMergeCells(GridMerge::Free);
    m_layerHead->setMergeRow(0, true);
    fillHeads(*m_layerHead, kLayerHeads);
    // The first three columns take 2100 twips. The readings' description column is 230 narrower
    // than its heading, which leaves 250 twips at the right for the scroll bar.
    const int headWidths[4] = {700, 800, 600, 7935 - 2120}, widths[4] = {700, 800, 600, 7935 - 2350};
    for (int c = 0; c < kLayerCols; ++c) {
        m_layerHead->setColWidth(c, headWidths[c]);
        m_layers->setColWidth(c, widths[c]);
    }
    for (int c = 0; c < 3; ++c)
        m_layers->setColAlignment(c, GridAlign::CenterCenter);
}

void InvestigationForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays in the grids, the log or the preview.
    m_sampleEditor->EndGridEntry();
    m_layerEditor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    // The log must be emptied before showLog, which draws either the log or bare titles according
    // to whether m_log holds a value.
    m_log.reset();
    m_logPicture->scrollBar()->setValue(0);
    showLog();
    LayoutGrids();
    m_methods->clear();
    m_methods->addItem(QStringLiteral("   ") + QString(80, u'.') + QStringLiteral(" ABBREVIATION ") +
                       QString(95, u'.'));
    m_methods->addItem(QStringLiteral(" SS = Split Spoon       ST = Shelby Tube       VS = Vane Shear       UC = "
                                      "Unconfined       PC = Pocket Penetrometer"));

    // Starting from blank grids means that with no project open the form still shows empty rows to
    // type in, not the previous project's readings.
    InvestigationGrids grids{blankGrid(kSampleCols), blankGrid(kLayerCols)};
    QStringList problems;
    if (openProject())
        problems = readTestTables(EnsureInvestigationTables, LoadInvestigationData, grids);
    fillGrid(*m_samples, grids.samples, {}, QColor());
    fillGrid(*m_layers, grids.layers, {}, QColor());
    // Row heights depend on the text and on the column width, so this comes after both LayoutGrids
    // and fillGrid.
    FitLayerRows();
    Messages::warn(this, problems);
}

// Sets each layer row as high as its wrapped description needs. It runs after a load, after a
// deletion and each time a cell is entered, so a row also shrinks back when its text gets shorter.
void InvestigationForm::FitLayerRows()
{
    // The height of one line, kept from before any row grew.
    if (m_layerLineHeight == 0)
        m_layerLineHeight = m_layers->rowHeight(0);
    const int oneLine = m_layerLineHeight;
    m_layers->setWordWrap(true);
    const int col = kLayerSoilColumn, padX = 3, padY = 1;
    const QFontMetrics metrics(m_layers->font());
    // Widths are kept in twips but text is measured in pixels; 7 pixels come off for the padding
    // on both sides and one more for the edge.
    const int width = m_layers->colWidth(col) / ReadingsGrid::TwipsPerPixel - 2 * padX - 1;
    for (int r = 0; r < m_layers->rows(); ++r) {
        const int lines =
            int(cellLines(m_layers->textMatrix(r, col).trimmed(), m_layers->font(), width, 1 << 20, true).size());
        // An empty description still counts as one line. With a line spacing of 14 pixels, three
        // lines need 42 + 2 + 2 = 46 pixels; a result under the ordinary row height is raised to
        // it.
        const int pixels = std::max(1, lines) * metrics.lineSpacing() + 2 * padY + 2;
        m_layers->setRowHeight(r, std::max(oneLine, pixels * ReadingsGrid::TwipsPerPixel));
    }
}

InvestigationGrids InvestigationForm::testData() const
{
    return {tableFromGrid(*m_samples), tableFromGrid(*m_layers)};
}

// Saves the grids as typed, including values the log refuses, so the user finds them again and can
// correct them.
bool InvestigationForm::SaveTestData()
{
    return saveWithHeader(SaveInvestigationData, testData(), HeadLayout::InvestigationHeadLayout);
}

void InvestigationForm::showLog()
{
    const bool drawn = m_log.has_value();
    m_logPicture->setTitleDrawing([drawn](Surface &s, const QRectF &) { DrawBoringLogHead(s, drawn); });
    if (drawn) {
        // The drawing keeps its own copy of the log, so a later repaint does not depend on m_log,
        // which a load may have emptied by then. The gv:: is needed because the member function of
        // the same name hides the free one.
        const BoringLog log = *m_log;
        m_logPicture->setLogDrawing([log](Surface &s, const QRectF &) { gv::DrawBoringLog(s, log); },
                                    boringLogHeight(log));
    } else {
        // With no log the drawing is empty and its height falls back to that of the titles.
        m_logPicture->setLogDrawing({}, kLogHeadHeight);
    }
}

void InvestigationForm::DrawBoringLog()
{
    // The log is drawn from a cleaned copy, but the problems are looked for in the typed values:
    // once the refused ones are blanked there is nothing left to name.
    const BoringLog typed{tableFromGrid(*m_samples), tableFromGrid(*m_layers)};
    // The log draws no value it names as refused.
    m_log = BoringLog{withoutRefusedValues(typed.samples), typed.layers};
    showLog();
    // Makes one-line column names for the messages: "Depth(m)" and "From" give "Depth(m) From",
    // "USC" twice gives "USC", and the three lines of the water content give "Water Content (%)".
    const auto captions = [](const QList<QPair<QString, QString>> &heads) {
        QStringList names;
        for (const auto &h : heads)
            names << QString(h.second.isEmpty() || h.first == h.second ? h.first : h.first + u' ' + h.second)
                         .replace(kLineBreak, QStringLiteral(" "));
        return names;
    };
    const QStringList problems = boringLogProblems(typed, captions(kSampleHeads), captions(kLayerHeads));
    if (!problems.isEmpty())
        Messages::warn(this, problems, QStringLiteral("Graphic"));
}

// Deletes the current layer from the project first and from the grid only if that succeeded, so a
// failure leaves the grid as it was. The last remaining row is never deleted, which keeps the grid
// from becoming empty.
void InvestigationForm::DeleteLayerRow()
{
    if (m_layers->rows() <= 1)
        return;
    const int row = m_layers->row();
    if (!m_db.isOpen() || !DeleteStoredLayer(m_db, row)) {
        Messages::show(this, QStringLiteral("Can't update this file."),
                       m_db.isOpen() ? m_db.lastError() : QStringLiteral("No project database is open."),
                       Messages::Icon::Information);
        return;
    }
    TextTable t = tableFromGrid(*m_layers);
    TextTable rest(t.rows() - 1, kLayerCols);
    // Copies every row but the deleted one, with `to` falling one behind after it: deleting row 2
    // of 5 moves rows 3 and 4 to 2 and 3.
    for (int r = 0, to = 0; r < t.rows(); ++r) {
        if (r == row)
            continue;
        for (int c = 0; c < kLayerCols; ++c)
            rest.setCell(to, c, t.cell(r, c));
        ++to;
    }
    fillGrid(*m_layers, rest, {}, QColor());
    FitLayerRows();
    // The cursor stays on the same row number, now the layer that moved up, or goes to the new
    // last row if the last was deleted: row 4 of 5 gives min(4, 3) = 3.
    m_layers->setCurrentCell(std::min(row, rest.rows() - 1), m_layers->col());
    // The deleted layer's text must not stay in the editor: Enter would write it into the layer that moved up.
    m_layerEditor->loadCurrentCell();
    m_layerEditor->PlaceCellEditor();
}

// Gathers all that the pages print. It is const and leaves m_log alone, so making a report does
// not change the log on the screen.
InvestigationReportData InvestigationForm::reportData() const
{
    InvestigationReportData d;
    d.titles = PageTitles{kInvestigationThaiTitle, kInvestigationTitle, m_status->databaseText()};
    d.general = investigationPageData(m_general->generalData());
    // The pages print the log the grids give now, "Graphic" pressed or not, so a reopened or changed test never
    // prints an old log or none; a value "Graphic" names as refused is printed blank and left off the log.
    const TextTable samples = withoutRefusedValues(tableFromGrid(*m_samples)), layers = tableFromGrid(*m_layers);
    d.samples = samples;
    // A log is added only if some cell holds more than spaces; otherwise d.log stays unset. The
    // samples are tested after cleaning, so a test whose only entries were refused counts as
    // blank.
    bool typed = false;
    for (const TextTable *t : {&samples, &layers})
        for (int r = 0; r < t->rows() && !typed; ++r)
            for (int c = 0; c < t->cols() && !typed; ++c)
                typed = !t->cell(r, c).trimmed().isEmpty();
    if (typed)
        d.log = BoringLog{samples, layers};
    return d;
}

void InvestigationForm::ShowPreview()
{
    // The open preview draws its pages again ("Page 1", "Page 2", a brand chosen) with the form's log drawn from the
    // grids as they stand then.
    ShowInvestigationPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(); }, this);
}

bool InvestigationForm::PrintReport(PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    return PrintInvestigationReport(this, reportData(), m_db, m_projectPath, to);
}

// Brings the log up to date with the grids without a press of "Graphic". Refused values are
// therefore reported from here as well, under the same heading.
void InvestigationForm::computeResults()
{
    DrawBoringLog();
}

} // namespace gv
