/*
 * Builds the bearing ratio test's form, loads a project into it and works its results out in a
 * chain: calculate() fills the computed cells of the data grids, plotFrom() draws the curves and
 * fills the summary, and designRatio() gives the design value. The widgets are the working store:
 * grids(), testData() and reportData() read their text back, while m_plot and m_design keep the
 * last plot and design value. An edit reaches followInputs(), which compares the typed inputs with
 * those last followed and recalculates only on a difference. A load may leave its plotting until
 * the first paint, so methods that read results call settle() first.
 */
#include "programs/tamsel/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/project/projectheader.h"
#include "frame/form/statusbar.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QEvent>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace gv {

namespace {

constexpr int kGridWidth = 7935;
constexpr int kSummaryWidth = 8775;
// Four fixed heading rows, 0 to 3, and one ordinary row below them that is given no text.
constexpr int kPenetrateHeadRows = 5;
const QColor kCellText(0, 0, 0xC0);
const QColor kFixedBack(0xE0, 0xE0, 0xE0);
const QColor kInputButton(0xC0, 0xC0, 0xC0);

// The index is the grid row. Rows 1 to 4 are typed and rows 5 and 6 computed, and the entry
// editor, inputsTyped() and tamselResultPlaces() address them by these numbers, so a caption
// cannot be moved on its own.
const char *const kWaterCaptions[kTamselWaterRows] = {"                          Condition",
                                                      "Container No.",
                                                      "Weight of Wet Soil + Container,                 g",
                                                      "Weight of Dry Soil + Container,                  g",
                                                      "Weight of Container,                                  g",
                                                      "Water Content,                                          %",
                                                      "Average Water Content,                            %"};
// Rows 1 to 5 are typed, rows 6 and 7 computed. As with the water grid, other code finds them by
// row number.
const char *const kCompactionCaptions[kTamselCompactionRows] = {
    "                           Condition",
    "Mold No.",
    "Number of Blows per Layer",
    "Volume of Mold,                                  cm^3",
    "Weight of TAMSEL Mold + Compaction Soil,    g",
    "Weight of TAMSEL Mold,                                 g",
    "Wet Density,                                    g/cm^3",
    "Dry Density,                                     g/cm^3"};
// Except for column 0, which holds these captions, the summary is filled by plotFrom().
// tamselResultPlaces() gives the bounds by the same row numbers: 2 and 3 are ratios, 4 the dry
// density.
const char *const kSummaryCaptions[kTamselSummaryRows] = {
    "Mold No.",
    "Number of Blows per Layer",
    "TAMSEL at 0.1 in Penetration",
    "TAMSEL at 0.2 in Penetration",
    "Dry Density,                                                          t/m^3",
    "Water Content,                                                            %",
    "Percent Swell,                                                             %",
    "Percent Absorbed,                                                      %"};

TestFormPlan tamselFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmTamsel");
    plan.title = kTamselTitle;
    plan.caption = QStringLiteral("California Bearing Ratio");
    plan.filePattern = QStringLiteral("TAMSEL*.mdb");
    plan.helpCode = QStringLiteral("S10");
    plan.tables = tamselProjectTables();
    plan.general = soilGeneralLayout({{240, 6360, 9600}, {1320, 7320, 10560}, {4695, 1935, 855}});
    plan.tabs = QStringList{QStringLiteral("Data Monitor"), QStringLiteral("Data Monitor"), QStringLiteral("Graph"),
                            QStringLiteral("Summary"), QStringLiteral("Database Files")};
    // Tabs count from 0, so the form opens on the second "Data Monitor", the swell and penetration
    // page. The graph and summary pages are not in sight then, which lets a load put off their
    // plotting.
    plan.firstTab = 1;
    return plan;
}

// A small round marker of the graph page's legend, open or filled.
class LegendMarker : public QWidget {
public:
    LegendMarker(bool filled, QWidget *parent) : QWidget(parent), m_filled(filled) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(m_filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        // The half pixel on each side keeps a one pixel outline, which is drawn centred on its
        // path, inside the widget: a marker 9 pixels wide is drawn from 0.5 to 8.5.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    bool m_filled;
};

ReadingsGrid *placeGrid(QWidget *frame, const char *name, int x, int y, int width, int height, int rows, int cols,
                        int fixedRows, int fixedCols)
{
    return placeFixedGrid(frame, QString::fromLatin1(name), x, y, width, height, rows, cols, fixedRows, fixedCols);
}

QPushButton *placeCommand(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    return placeColouredButton(parent, QString::fromLatin1(name), caption, x, y, 1455, QColor(0xC0, 0xC0, 0x00));
}

QLineEdit *placeDataBox(QWidget *frame, const char *name, int x, int y, int width, int height)
{
    QLineEdit *box = placeBox(frame, QString::fromLatin1(name), x, y, width, height);
    fitBoxToColumn(box, 10);
    return box;
}

// The ordinary cells of a grid in dark blue, its fixed cells grey, everything cleared.
void resetGrid(ReadingsGrid &grid)
{
    grid.clear();
    grid.setForeColor(kCellText);
    grid.setBackColorFixed(kFixedBack);
    // An invalid colour takes a cell's own background away, so shading left from an earlier layout
    // goes. Computed cells must therefore be shaded after this call, as LayoutGrids() does.
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setCellBackColor(r, c, QColor());
}

// The grid's inside in twips, its frame left out.
QSize insideTwips(const ReadingsGrid &grid)
{
    return grid.contentsRect().size() * kTwipsPerPixel;
}

// The column widths of the layout run a few twips past some grids' insides, which would then show scroll bars over
// their last cells: the last column gives up what the columns overrun.
void fitLastColumn(ReadingsGrid &grid)
{
    int total = 0;
    for (int c = 0; c < grid.cols(); ++c)
        total += grid.colWidth(c);
    // In the compaction grid the widths come to 3200 + 6 x 791 = 7946 twips, while the whole grid
    // is 7935 wide even before its frame is taken off. The last column loses the difference but
    // never goes below 0; columns that fit are left alone.
    const int over = total - insideTwips(grid).width();
    if (over > 0)
        grid.setColWidth(grid.cols() - 1, std::max(0, grid.colWidth(grid.cols() - 1) - over));
}

// The design value at the curve's own step, its ratios beyond their bounds named with the ring constant `k`.
DesignRatio designRatio(const TamselGrids &g, bool unsoaked, const QString &maxDensity, const QString &percent,
                        const QString &k)
{
    // The form takes its design values through this one call, so the button, the recalculation and
    // the plot all read the curve at the same step and agree on the value.
    return DesignBearingRatio(g, unsoaked, maxDensity, percent, QStringLiteral("0.005"), k);
}

// Both ends of each range are included, and a cell keeps its row and column from table to grid.
// The grid is not resized, and cells outside the range, such as captions, stay as they are.
void fillRange(ReadingsGrid &grid, const TextTable &t, int fromRow, int toRow, int fromCol, int toCol)
{
    for (int r = fromRow; r <= toRow; ++r)
        for (int c = fromCol; c <= toCol; ++c)
            grid.setTextMatrix(r, c, t.cell(r, c));
}

} // namespace

// Says which cells and boxes hold results and within which bounds. A -1 leaves the row or column
// open: {swell, -1, 2} is column 2 in whichever row. The numbers must stay in step with the
// caption arrays and with the cells shaded as computed in LayoutGrids().
ResultPlaces tamselResultPlaces()
{
    const QString water = QStringLiteral("MSHWater"), compaction = QStringLiteral("MSHCompaction"),
                  swell = QStringLiteral("MSHSwell"), penetrate = QStringLiteral("MSHPenetrate1"),
                  summary = QStringLiteral("MSHSummary");
    const QString heading = QStringLiteral("a heading grid's cells: captions and mold numbers, never a result");
    // The blows a layer, its first two characters: at most 99, as the standards give 10, 25 or 56.
    const QString kBlowsWhat = QStringLiteral("0 to 100 blows a layer");
    ResultPlaces places{
        {water, 5, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
        {water, 6, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
        {compaction, 6, -1, Quantity::Density, {}, kTamselWetDensityBounds},
        {compaction, 7, -1, Quantity::Density, {}, kTamselDryDensityBounds},
        {swell, -1, 2, Quantity::Positive, {}, kTamselHoursBounds}, // elapsed hours
        {QStringLiteral("MSHHswell"), -1, -1, Quantity::Unbounded, heading},
        {QStringLiteral("MSHPenetrate"), -1, -1, Quantity::Unbounded, heading},
        {summary, 1, -1, Quantity::Positive, {}, QuantityBounds{0, 100, kBlowsWhat}}, // blows per layer
        {summary, 2, -1, Quantity::BearingRatio, {}, kTamselRatioBounds},
        {summary, 3, -1, Quantity::BearingRatio, {}, kTamselRatioBounds},
        {summary, 4, -1, Quantity::Density, {}, kTamselDryDensityBounds}, // t/m^3
        {summary, 5, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
        {summary, 6, -1, Quantity::Swell, {}},
        {summary, 7, -1, Quantity::Absorption, {}},
        {QStringLiteral("txtMethod"), -1, -1, Quantity::Unbounded, QStringLiteral("the compaction method's name")},
        // The method's rammer, drop and layers, as the standards give them for the blows.
        {QStringLiteral("txtHammer"),
         -1,
         -1,
         Quantity::Positive,
         {},
         QuantityBounds{0, 20, QStringLiteral("a rammer of 0 to 20 lb")}},
        {QStringLiteral("txtHeight"),
         -1,
         -1,
         Quantity::Positive,
         {},
         QuantityBounds{0, 24, QStringLiteral("a drop of 0 to 24 in")}},
        {QStringLiteral("txtLayer"),
         -1,
         -1,
         Quantity::Positive,
         {},
         QuantityBounds{1, 10, QStringLiteral("1 to 10 layers")}},
        {QStringLiteral("txtTamsel"), -1, -1, Quantity::BearingRatio, {}, kTamselRatioBounds},
    };
    // The columns repeat by mold: swell percentages in 4, 6 and 8, loads in 2, 5 and 8, stresses
    // in 3, 6 and 9.
    for (int m = 0; m < 3; ++m)
        places << ResultPlace{swell, -1, 4 + 2 * m, Quantity::Swell, {}}
               << ResultPlace{penetrate, -1, 2 + 3 * m, Quantity::Positive, {}, kTamselLoadBounds}
               << ResultPlace{penetrate, -1, 3 + 3 * m, Quantity::Positive, {}, kTamselStressBounds};
    return places;
}

// The pages and side frames must exist before LayoutGrids(), which writes to all seven grids, and
// before showPlot(), which hands both pictures their drawing. No project is read here; that is
// left to Form_Load().
TamselForm::TamselForm(QWidget *parent) : TestForm(tamselFormPlan(), parent)
{
    buildReadingsPages();
    buildGraphPage(page(2));
    buildSummaryPage(page(3));
    buildSideFrames();
    LayoutGrids();
    showPlot();
    // The graph and results pages show the plot the load left, if it still waits, and what the whole chain gives
    // from the data shown once the form changed.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { settle(); });
    computeBeforePage(2);
    computeBeforePage(3);
}

TamselForm::~TamselForm()
{
    // The window closing as the form goes takes the focus from a box: nothing is worked out on a form going away.
    for (QLineEdit *box : {m_k, m_weight, m_h0, m_maxDensity, m_percent})
        disconnect(box, &QLineEdit::editingFinished, this, nullptr);
    // A null slot drops whatever connections the signal has to this form: followInputs() for each
    // editor, and for the compaction editor also the one that heads the mold columns.
    for (GridCellEditor *e :
         {m_waterEditor.get(), m_compactionEditor.get(), m_swellEditor.get(), m_penetrateEditor.get()})
        disconnect(e, &GridCellEditor::entered, this, nullptr);
}

// Makes the input grids of both data pages, then one entry editor for each, then the connections
// and the Input and Stop buttons. The editors are given the grids as pointers, so the grids come
// first. The four editors also share m_flags, which Form_Load() resets once for all of them.
void TamselForm::buildReadingsPages()
{
    // Page 0: water contents and compaction.
    QWidget *p0 = page(0);
    QGroupBox *water = placeFrame(p0, QStringLiteral("Water Content Data"), 120, 480, 8175, 2100);
    water->setObjectName(QStringLiteral("fraDataZobrintal"));
    m_water = placeGrid(water, "MSHWater", 120, 240, kGridWidth, 1695, kTamselWaterRows, kTamselWaterCols, 1, 1);
    QGroupBox *compaction = placeFrame(p0, QStringLiteral("Compaction Data"), 120, 2880, 8175, 2340);
    compaction->setObjectName(QStringLiteral("fraCompaction"));
    m_compaction = placeGrid(compaction, "MSHCompaction", 120, 240, kGridWidth, 1935, kTamselCompactionRows,
                             kTamselCompactionCols, 1, 1);
    // The stand-in face runs wider than the captions' 3200 twips were laid out for: both grids a little smaller.
    for (ReadingsGrid *g : {m_water, m_compaction})
        g->setFont(makeFont(QStringLiteral("MS Sans Serif"), 7.5));

    // Page 1: swell and penetration, each data grid under a header grid with the mold numbers.
    QWidget *p1 = page(1);
    QGroupBox *swell = placeFrame(p1, QStringLiteral("Swell Data"), 120, 480, 8175, 2340);
    swell->setObjectName(QStringLiteral("fraSwell"));
    m_swell = placeGrid(swell, "MSHSwell", 120, 240, kGridWidth, 1935, kTamselSwellRows, kTamselSwellCols, 3, 0);
    // The header grid has the data grid's position and width and covers its three fixed rows. It
    // is a grid of its own because its cells are merged and hold wrapped text; the data grid
    // underneath scrolls nothing into that area.
    m_swellHead = placeGrid(swell, "MSHHswell", 120, 240, kGridWidth, 735, 3, kTamselSwellCols, 0, 0);
    m_swellHead->setWordWrap(true);
    m_swellHead->raise();
    QGroupBox *penetration = placeFrame(p1, QStringLiteral("Penetration Data"), 120, 2880, 8175, 2340);
    penetration->setObjectName(QStringLiteral("fraPenetration"));
    m_penetrateHead = placeGrid(penetration, "MSHPenetrate", 120, 240, kGridWidth, 975, kPenetrateHeadRows,
                                kTamselPenetrateCols, 4, 0);
    m_penetrateHead->setWordWrap(true);
    // Its top, 1200, is 15 twips above the header grid's bottom at 240 + 975 = 1215, so no gap
    // shows between the two. It starts with one row and grows with the readings.
    m_penetrate = placeGrid(penetration, "MSHPenetrate1", 120, 1200, kGridWidth, 975, 1, kTamselPenetrateCols, 0, 0);
    m_penetrate->setScrollBars(GridScrollBars::Vertical);

    // The four entry sets: water and compaction walk their input rows across the six columns; swell and
    // penetration walk their input columns down the readings, the penetration grid growing past its last row.
    auto width = [](int characters) { return [characters](int, int) { return characters; }; };
    GridInputBlock w;
    w.firstRow = 1;
    // Rows 5 and 6 are computed, so entry stops at the container's weight in row 4.
    w.lastRow = 4;
    w.inputColumns = cellRange(1, 6);
    w.leftAtFirstReloads = false;
    w.offInputMove = OffInputMove::OneColumn;
    w.startRow = w.parkRow = 1;
    w.startCol = w.parkCol = 1;
    // Characters allowed in a cell: 5 for the number in row 1, 10 for the weights below it.
    w.cellWidth = [](int row, int) { return row == 1 ? 5 : 10; };
    m_waterEditor = std::make_unique<GridCellEditor>(m_water, m_flags, w, QStringLiteral("txtData"));
    // Starts as a copy of the water block, so a change to w above this line reaches the compaction
    // grid too, including the 5 characters for row 1. It goes one row further, to the weight of
    // the mold.
    GridInputBlock c = w;
    c.lastRow = 5;
    m_compactionEditor = std::make_unique<GridCellEditor>(m_compaction, m_flags, c, QStringLiteral("txtData1"));
    GridInputBlock s;
    s.firstRow = kTamselFirstSwellRow;
    // Date, time and the three dial columns. The columns skipped, 2, 4, 6 and 8, hold the elapsed
    // hours and the swell percentages, which calculate() fills.
    s.inputColumns = {0, 1, 3, 5, 7};
    s.offInputMove = OffInputMove::OneColumn;
    s.startRow = s.parkRow = kTamselFirstSwellRow;
    s.cellWidth = width(10);
    m_swellEditor = std::make_unique<GridCellEditor>(m_swell, m_flags, s, QStringLiteral("txtData2"));
    GridInputBlock p;
    // The penetration and each mold's load dial; the two columns after each dial are its load and
    // stress, both computed.
    p.inputColumns = {0, 1, 4, 7};
    p.appendAtEnd = true;
    p.offInputMove = OffInputMove::OneColumn;
    p.cellWidth = width(10);
    p.maxRows = tamselMaxPenetrations(); // reading n is grid row n - 1
    m_penetrateEditor = std::make_unique<GridCellEditor>(m_penetrate, m_flags, p, QStringLiteral("txtData3"));

    // A mold number entered for molds 1-3 heads their columns in both header grids, as typed.
    connect(m_compactionEditor.get(), &GridCellEditor::entered, this, [this](int row, int col, const QString &typed) {
        // Columns 4 to 6 are the same molds after soaking and do not change the headings. Qt calls
        // slots in the order they were connected, so the heading is in place before followInputs()
        // recalculates.
        if (row == 1 && col >= 1 && col <= 3)
            showMoldNumber(col, typed);
    });

    // What a stored value changes shows at once.
    for (GridCellEditor *e :
         {m_waterEditor.get(), m_compactionEditor.get(), m_swellEditor.get(), m_penetrateEditor.get()})
        connect(e, &GridCellEditor::entered, this, &TamselForm::followInputs);

    const struct {
        QWidget *page;
        const char *input, *stop;
        int y;
        GridCellEditor *editor;
    } entries[] = {{p0, "cmdInput", "cmdStop", 1680, m_waterEditor.get()},
                   {p0, "cmdInput1", "cmdStop1", 4320, m_compactionEditor.get()},
                   {p1, "cmdInput2", "cmdStop2", 1920, m_swellEditor.get()},
                   {p1, "cmdInput3", "cmdStop3", 4320, m_penetrateEditor.get()}};
    // Each row of the table ties one pair of buttons to one editor, so entry in one grid is
    // started and stopped apart from the others.
    for (const auto &e : entries) {
        QPushButton *input =
            placeButton(e.page, QString::fromLatin1(e.input), QStringLiteral("Input Data"), 8400, e.y, 1215, 375);
        QPushButton *stop =
            placeButton(e.page, QString::fromLatin1(e.stop), QStringLiteral("Stop"), 8400, e.y + 480, 1215, 375);
        setColors(input, kInputButton);
        setColors(stop, kInputButton);
        bindEntryButtons(input, stop, e.editor);
    }
}

// Places the two pictures side by side, both of the size the graph layout gives, and the legend
// above them. Nothing is drawn here: showPlot() hands the pictures their drawing.
void TamselForm::buildGraphPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 600, 9495, 4695);
    frame->setObjectName(QStringLiteral("fraGraph"));
    const TamselGraphLayout layout;
    m_stressGraph = new PictureBox(layout.outer, frame);
    m_stressGraph->setObjectName(QStringLiteral("picGraph"));
    m_stressGraph->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);
    m_densityGraph = new PictureBox(layout.outer, frame);
    m_densityGraph->setObjectName(QStringLiteral("picGraph2"));
    m_densityGraph->move(4800 / kTwipsPerPixel, 240 / kTwipsPerPixel);
    const struct {
        bool filled;
        int x, labelX, labelY;
        const char *marker, *label, *caption;
    } legend[2] = {{false, 6120, 6360, 405, "Shape1", "Label13", "at 0.1 in"},
                   {true, 7800, 8040, 400, "Shape2", "Label20", "at 0.2 in"}};
    // The legend stands on the page, not in the frame: its markers are at 480 twips and the frame
    // begins at 600. An open marker means 0.1 in and a filled one 0.2 in, so a change of the
    // graph's symbols has to be made here as well.
    for (const auto &l : legend) {
        auto *marker = new LegendMarker(l.filled, page);
        marker->setObjectName(QString::fromLatin1(l.marker));
        marker->setGeometry(twipsRect(l.x, 480, 135, 105));
        QLabel *label = placeLabel(page, QString::fromLatin1(l.caption), l.labelX, l.labelY, 1000);
        label->setObjectName(QString::fromLatin1(l.label));
    }
}

void TamselForm::buildSummaryPage(QWidget *page)
{
    m_result = placeFrame(page, QString(), 240, 540, 9255, 2055);
    m_result->setObjectName(QStringLiteral("fraResult"));
    // The bold font is for the frame's title. Child widgets inherit their parent's font in Qt,
    // which is why the boxes and labels below are each given the form's own font again.
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    auto resultBox = [&](const char *name, int x, int y, int w) {
        QLineEdit *box = placeBox(m_result, QString::fromLatin1(name), x, y, w, 285);
        box->setFont(font());
        makeComputedBox(box);
        setColors(box, kFixedBack, QColor(0, 0, 0xC0));
        return box;
    };
    // Each label runs up to its box.
    auto label = [&](const QString &caption, int x, int y, bool blue, int boxX) {
        // Leaves a gap of 60 twips before the box: a label at 240 with its box at 1920 is 1920 -
        // 240 - 60 = 1620 wide.
        const int w = boxX - x - 60;
        QLabel *l = blue ? placeBlueLabel(m_result, caption, x, y, w) : placeLabel(m_result, caption, x, y, w);
        l->setFont(font());
        return l;
    };
    label(QStringLiteral("Compaction Method"), 240, 360, false, 1920);
    m_method = resultBox("txtMethod", 1920, 360, 7095);
    label(QStringLiteral("Hammer Weight (lb)"), 240, 720, false, 1920);
    m_hammer = resultBox("txtHammer", 1920, 720, 1215);
    label(QStringLiteral("Height of Drop (in)"), 3360, 720, false, 4920);
    m_height = resultBox("txtHeight", 4920, 720, 1215);
    label(QStringLiteral("Number of Layers"), 6360, 720, false, 7800);
    m_layer = resultBox("txtLayer", 7800, 720, 1215);
    m_determine = placeButton(m_result, QStringLiteral("Command2"),
                              QStringLiteral("Click for Determine TAMSEL Value from Graph"), 240, 1080, 8775, 315);
    setColors(m_determine, kInputButton);
    // Pressed while the results are stale, the design value comes from the whole chain worked out in its place.
    connect(m_determine, &QPushButton::clicked, this, [this] { runShowingStep([this] { DetermineDesignValue(); }); });
    auto dataBox = [&](const char *name, int x) {
        QLineEdit *box = placeDataBox(m_result, name, x, 1480, 1215, 285);
        box->setFont(font());
        return box;
    };
    label(QStringLiteral("Max. Density (g/cm^3)"), 240, 1485, true, 1920);
    m_maxDensity = dataBox("txtDenmax", 1920);
    label(QStringLiteral("TAMSEL Value at (%)"), 3375, 1485, true, 4920);
    m_percent = dataBox("txtPdenmax", 4920);
    label(QStringLiteral("Equal (%)"), 6360, 1485, true, 7800);
    // These two are inputs of the design value, so leaving them recalculates. The design value's
    // own box is made after this loop and is not connected, being a result.
    for (QLineEdit *box : {m_maxDensity, m_percent})
        connect(box, &QLineEdit::editingFinished, this, &TamselForm::followInputs);
    m_tamsel = dataBox("txtTamsel", 7800);
    setColors(m_tamsel, Qt::white);
    // The design value is read off the curve by the button above, never typed.
    makeComputedBox(m_tamsel);

    QGroupBox *table = placeFrame(page, QString(), 240, 2640, 9255, 2535);
    table->setObjectName(QStringLiteral("fraSummary"));
    m_summary =
        placeGrid(table, "MSHSummary", 240, 360, kSummaryWidth, 1935, kTamselSummaryRows, kTamselSummaryCols, 1, 1);
}

// Places the test type, the three test constants and the command buttons on the central widget
// instead of a tab page, so they stay beside the tabs whichever page is open. It runs after
// buildSummaryPage() because the type's handler sets the title of m_result, made there.
void TamselForm::buildSideFrames()
{
    QGroupBox *type = placeFrame(m_central, QStringLiteral("Type of Test"), 9960, 2760, 1935, 855);
    type->setObjectName(QStringLiteral("fraType"));
    QFont bold = type->font();
    bold.setBold(true);
    type->setFont(bold);
    m_soak = new QRadioButton(QStringLiteral("Soaked"), type);
    m_soak->setObjectName(QStringLiteral("optSoak"));
    m_soak->setGeometry(twipsRect(360, 240, 1455, 255));
    m_unsoak = new QRadioButton(QStringLiteral("Unsoaked"), type);
    m_unsoak->setObjectName(QStringLiteral("optUnsoak"));
    m_unsoak->setGeometry(twipsRect(360, 480, 1455, 255));
    for (QRadioButton *o : {m_soak, m_unsoak}) {
        o->setFont(font());
        setColors(o, QColor(), kCaptionBlue);
        // Qt sends clicked for the user's action and not for setChecked(), so setType() can set
        // the options during a load without starting a calculation.
        connect(o, &QRadioButton::clicked, this, [this, o] {
            m_result->setTitle(o->text() + QStringLiteral(" Test Results"));
            followInputs();
        });
    }

    QGroupBox *data = placeFrame(m_central, QString(), 9960, 3600, 1935, 2175);
    data->setObjectName(QStringLiteral("fraTestData"));
    // The last entry of each row is the address of a member pointer: the loop makes the box and
    // stores it there, so m_k, m_weight and m_h0 are not set before this loop has run.
    const struct {
        const char *caption, *name, *unit;
        int y;
        QLineEdit **box;
    } boxes[3] = {{"Prov. Ring Constant, K", "txtK", "lb/div", 240, &m_k},
                  {"Surcharged Weight", "txtWeight", "kg", 840, &m_weight},
                  {"Height of Sample", "txtH0", "cm", 1440, &m_h0}};
    for (const auto &b : boxes) {
        placeBlueLabel(data, QString::fromLatin1(b.caption), 120, b.y, 1755);
        *b.box = placeDataBox(data, b.name, 360, b.y + 240, 735, 285);
        (*b.box)->setAlignment(Qt::AlignCenter);
        placeBlueLabel(data, QString::fromLatin1(b.unit), 1320, b.y + 240, 555);
        connect(*b.box, &QLineEdit::editingFinished, this, &TamselForm::followInputs);
    }

    QGroupBox *commands = placeFrame(m_central, QString(), 9960, 5835, 1935, 1980);
    commands->setObjectName(QStringLiteral("fraCommands"));
    m_calculate = placeCommand(commands, "cmdcalculate", QStringLiteral("Calculate"), 240, 360);
    m_plotButton = placeCommand(commands, "cmdGraph", QStringLiteral("Plot Graph"), 240, 820);
    m_preview = placeCommand(commands, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1290);
    m_print = placeCommand(commands, "cmdPrint", QStringLiteral("Print Report"), 240, 1560);
    m_print->hide();
    // Calculate is the first step of the chain and needs no earlier result, so it is connected
    // directly. The plot and design buttons go through runShowingStep() instead.
    connect(m_calculate, &QPushButton::clicked, this, &TamselForm::CalculateBearingRatio);
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(m_plotButton, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGraph(); }); });
    connect(m_preview, &QPushButton::clicked, this, &TamselForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
}

// Brings all seven grids back to their empty, captioned state. It runs once from the constructor
// and again at each Form_Load(), so it must set everything anew and must come before a project's
// data is shown. Drawing is held off for the grids until the end.
void TamselForm::LayoutGrids()
{
    const int W = kGridWidth;
    for (ReadingsGrid *g : {m_water, m_compaction, m_swell, m_swellHead, m_penetrateHead, m_penetrate, m_summary})
        g->setRedraw(false);

    // Water content and compaction: six columns of containers or molds under "Before" and "After Soaking".
    const struct {
        ReadingsGrid *grid;
        const char *const *captions;
        int rows, extra, firstComputed;
    } molds[2] = {{m_water, kWaterCaptions, kTamselWaterRows, 0, 5},
                  {m_compaction, kCompactionCaptions, kTamselCompactionRows, 2, 6}};
    for (const auto &m : molds) {
        ReadingsGrid &g = *m.grid;
        g.setRows(m.rows);
        resetGrid(g);
        g.setMergeCells(GridMerge::Free);
        // Neighbouring cells with the same text in a merged row show as one, so "Before Soaking",
        // written in three cells, becomes one heading over columns 1 to 3.
        g.setMergeRow(0, true);
        for (int c = 0; c < kTamselWaterCols; ++c) {
            g.setColAlignmentFixed(c, c == 0 ? GridAlign::LeftCenter : GridAlign::CenterCenter);
            g.setColAlignment(c, GridAlign::CenterCenter);
        }
        g.setColWidth(0, 3200);
        // (7935 - 3200) / 6 = 789.17 gives 789 twips for a water column and, with the extra 2, 791
        // for a compaction column.
        for (int c = 1; c <= 6; ++c)
            g.setColWidth(c, int(roundHalfEven((W - 3200) / 6.0)) + m.extra);
        for (int r = 0; r < m.rows; ++r)
            g.setTextMatrix(r, 0, QString::fromLatin1(m.captions[r]));
        for (int c = 1; c <= 6; ++c) {
            g.setTextMatrix(0, c, c <= 3 ? QStringLiteral("Before Soaking") : QStringLiteral("After Soaking"));
            // Shades rows 5 and 6 of the water grid and rows 6 and 7 of the compaction grid, the
            // rows that calculate() writes and entry leaves out.
            for (int r = m.firstComputed; r < m.rows; ++r)
                g.setCellBackColor(r, c, kComputedCell);
        }
        g.setCurrentCell(1, 1);
    }
    // The average stands in each of its three columns with the same text, so merging shows it once
    // under its containers.
    m_water->setMergeRow(6, true);
    m_compaction->setColAlignment(0, GridAlign::LeftCenter);
    // Eight rows of 240 twips overrun the compaction grid's inside: each row gives up its share.
    const int compactionRow = std::min(240, insideTwips(*m_compaction).height() / kTamselCompactionRows);
    for (int r = 0; r < kTamselCompactionRows; ++r)
        m_compaction->setRowHeight(r, compactionRow);
    fitLastColumn(*m_compaction);

    // Swell: its three fixed rows lie under the header grid, which carries the headings and mold numbers.
    const int swellCol = int(roundHalfEven((W - 1000) / 8.0)) + 2;
    for (ReadingsGrid *g : {m_swell, m_swellHead}) {
        resetGrid(*g);
        g->setColWidth(0, 1000);
        for (int c = 1; c < kTamselSwellCols; ++c)
            g->setColWidth(c, swellCol);
        for (int c = 0; c < kTamselSwellCols; ++c) {
            g->setColAlignment(c, GridAlign::CenterCenter);
            g->setColAlignmentFixed(c, GridAlign::CenterCenter);
        }
    }
    // The header grid's three rows cover the data grid's fixed rows exactly, and both fit their insides.
    const int headRow = std::min(245, insideTwips(*m_swellHead).height() / 3);
    // The five reading rows share what the three heading rows leave, so headRow must be known
    // first. With an inside of 1905 and heading rows of 240, each gets (1905 - 720) / 5 = 237.
    const int swellRow = std::min(240, (insideTwips(*m_swell).height() - 3 * headRow) / 5);
    for (int r = 0; r < kTamselSwellRows; ++r)
        m_swell->setRowHeight(r, r < 3 ? headRow : swellRow);
    for (int r = 0; r < 3; ++r)
        m_swellHead->setRowHeight(r, headRow);
    fitLastColumn(*m_swell);
    // The data grid's last column has just been narrowed. Copying its width keeps the header's
    // columns in line with the readings under them.
    m_swellHead->setColWidth(kTamselSwellCols - 1, m_swell->colWidth(kTamselSwellCols - 1));
    ReadingsGrid &sh = *m_swellHead;
    sh.setBackColor(kFixedBack);
    sh.setForeColor(QColor(Qt::black));
    sh.setMergeCells(GridMerge::Free);
    // Rows 0 and 1 merge across, so "Mold No." covers columns 0 to 2 and a mold's number covers
    // its two columns. Row 2 is left out and keeps its "mm" and "%" apart. Columns merge
    // downwards, which joins the two rows of "Date" and "Time".
    for (int r = 0; r < 2; ++r)
        sh.setMergeRow(r, true);
    for (int c = 0; c < kTamselSwellCols; ++c)
        sh.setMergeCol(c, true);
    for (int c = 0; c < 3; ++c)
        sh.setTextMatrix(0, c, QStringLiteral("Mold No."));
    const QString heads[3] = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Elapsed\r\nTime(hr)")};
    for (int r = 1; r <= 2; ++r) {
        for (int c = 0; c < 3; ++c)
            sh.setTextMatrix(r, c, heads[c]);
        // The space at the end of "Swell " matters. Columns 3 and 4 and columns 7 and 8 have it
        // while 5 and 6 do not, so the headings of neighbouring molds differ and do not merge into
        // one across all six columns.
        for (int c = 3; c <= 8; ++c)
            sh.setTextMatrix(r, c,
                             r == 2 ? (c % 2 ? QStringLiteral("mm") : QStringLiteral("%"))
                                    : (c == 5 || c == 6 ? QStringLiteral("Swell") : QStringLiteral("Swell ")));
    }
    for (int r = kTamselFirstSwellRow; r < kTamselSwellRows; ++r)
        for (int c = 2; c <= 8; c += 2)
            m_swell->setCellBackColor(r, c, kComputedCell);
    m_swell->setCurrentCell(kTamselFirstSwellRow, 0);

    // Penetration: the header grid's four heading rows over the data grid's ten columns.
    ReadingsGrid &ph = *m_penetrateHead;
    resetGrid(ph);
    ph.setMergeCells(GridMerge::Free);
    ph.setMergeRow(0, true);
    ph.setMergeRow(1, true);
    for (int c = 0; c < kTamselPenetrateCols; ++c) {
        ph.setMergeCol(c, true);
        ph.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    const int headCol = int(roundHalfEven((W - 1000) / 9.0)) + 2;
    ph.setColWidth(0, 950);
    for (int c = 1; c < kTamselPenetrateCols; ++c)
        ph.setColWidth(c, headCol);
    for (int c : {2, 5, 8})
        ph.setColWidth(c, 670);
    ph.setColWidth(9, 1050);
    ph.setTextMatrix(0, 0, QStringLiteral("Mold No."));
    const QString penHeads[4] = {QStringLiteral("Penetration\r\n  \r\n(in)"),
                                 QStringLiteral("Load Dial\r\nReading\r\n(Div)"), QStringLiteral("Load\r\nP\r\n(lb)"),
                                 QStringLiteral("Stress\r\nP/A\r\n(lb/in^2)")};
    // The same three-line text goes into rows 1 to 3 and is merged downwards into one tall cell.
    // The heading repeats every three columns: c = 5 gives 1 + 4 % 3 = 2, the load.
    for (int r = 1; r <= 3; ++r) {
        ph.setRowHeight(r, 240);
        ph.setTextMatrix(r, 0, penHeads[0]);
        for (int c = 1; c < kTamselPenetrateCols; ++c)
            ph.setTextMatrix(r, c, penHeads[1 + (c - 1) % 3]);
    }
    ReadingsGrid &p = *m_penetrate;
    // Drops the readings of an earlier project; showGrids() fills the grid again from the loaded
    // table.
    p.setRows(1);
    resetGrid(p);
    const int dataCol = int(roundHalfEven((W - 950) / 9.0)) + 2;
    p.setColWidth(0, 950);
    for (int c = 1; c < kTamselPenetrateCols; ++c) {
        // The load columns are 670 twips and the others (7935 - 950) / 9 = 776.1, so 776 + 2 =
        // 778. Together with the first column they take 7628 of 7935 twips, which leaves 307
        // beside the last one, on the side of the vertical scroll bar.
        p.setColWidth(c, c == 2 || c == 5 || c == 8 ? 670 : dataCol);
        p.setColAlignment(c, GridAlign::CenterCenter);
    }
    p.setColAlignment(0, GridAlign::CenterCenter);
    p.setCurrentCell(0, 0);

    // The mold-number cells keep what the compaction grid's first row holds until the load writes them again.
    for (int m = 1; m <= 3; ++m)
        showMoldNumber(m, m_compaction->textMatrix(1, m));

    // Results table.
    ReadingsGrid &s = *m_summary;
    resetGrid(s);
    // (8775 - 4000) / 3 = 1591.67, so 1592 twips for each mold.
    const int summaryCol = int(roundHalfEven((kSummaryWidth - 4000) / 3.0));
    s.setColWidth(0, 4000);
    for (int c = 0; c < kTamselSummaryCols; ++c) {
        if (c > 0)
            s.setColWidth(c, summaryCol);
        s.setColAlignment(c, GridAlign::CenterCenter);
        s.setColAlignmentFixed(c, c == 0 ? GridAlign::LeftCenter : GridAlign::CenterCenter);
    }
    for (int r = 0; r < kTamselSummaryRows; ++r)
        s.setTextMatrix(r, 0, QString::fromLatin1(kSummaryCaptions[r]));

    // Must name the same grids as the loop at the start: one missing here would stay with its
    // drawing switched off.
    for (ReadingsGrid *g : {m_water, m_compaction, m_swell, m_swellHead, m_penetrateHead, m_penetrate, m_summary})
        g->setRedraw(true);
}

// Takes a mold from 1 to 3. Mold 2 is headed in swell columns 5 and 6 and penetration columns 4 to
// 6. The text goes into each of these cells, both for merging and because reportData() reads a
// mold's number back from one of them.
void TamselForm::showMoldNumber(int mold, const QString &text)
{
    m_swellHead->setTextMatrix(0, 2 * mold + 1, text);
    m_swellHead->setTextMatrix(0, 2 * mold + 2, text);
    for (int c = 3 * mold - 2; c <= 3 * mold; ++c)
        m_penetrateHead->setTextMatrix(0, c, text);
}

// Type 1 is soaked and 2 unsoaked; with another number neither option stays chosen and the results
// frame loses its title. testType() reads the same numbers back, with 0 for no choice.
void TamselForm::setType(int type)
{
    // Neither option may be chosen: the buttons stop excluding each other while both are cleared.
    m_soak->setAutoExclusive(false);
    m_unsoak->setAutoExclusive(false);
    m_soak->setChecked(type == 1);
    m_unsoak->setChecked(type == 2);
    m_soak->setAutoExclusive(true);
    m_unsoak->setAutoExclusive(true);
    m_result->setTitle(type == 1   ? m_soak->text() + QStringLiteral(" Test Results")
                       : type == 2 ? m_unsoak->text() + QStringLiteral(" Test Results")
                                   : QString());
}

int TamselForm::testType() const
{
    return m_soak->isChecked() ? 1 : m_unsoak->isChecked() ? 2 : 0;
}

// Works in a fixed order: end entry, clear, open the project, show its data, calculate, plot. When
// no project opens it returns with the form already empty, so nothing of the previous project can
// be taken for the new one. Problems found in the tables are told last, over a form that is
// already filled.
void TamselForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays: grids, boxes, results, pictures and preview.
    for (GridCellEditor *e :
         {m_waterEditor.get(), m_compactionEditor.get(), m_swellEditor.get(), m_penetrateEditor.get()})
        e->EndGridEntry();
    // Done after the editors have ended their entry, since all four work with these shared flags.
    m_flags = GridEntryFlags{};
    // An empty step in place of a plot that may still wait, so the previous project's data is not
    // drawn into this one.
    runAfterFirstPaint({});
    if (m_previewWindow)
        m_previewWindow->close();
    for (QLineEdit *box :
         {m_k, m_weight, m_h0, m_maxDensity, m_percent, m_tamsel, m_method, m_hammer, m_height, m_layer})
        box->clear();
    for (int r = 1; r < kTamselCompactionRows; ++r)
        for (int c = 1; c < kTamselCompactionCols; ++c)
            m_compaction->setTextMatrix(r, c, QString());
    LayoutGrids();
    setType(0);
    m_plot = TamselPlot();
    m_design = DesignRatio();
    showPlot();
    // Records the cleared form as already followed, so that leaving an empty box after a failed
    // opening starts no calculation. It is recorded again at the end, with the loaded inputs.
    m_followedInputs = inputsTyped();
    if (!openProject())
        return;
    TamselTestData data;
    const QStringList problems = readTestTables(EnsureTamselTables, LoadTamselTestData, data);
    showTestData(data);
    // The project's results as Calculate and Plot Graph give them, for the form, the preview and the print; what
    // they would tell waits for those buttons.
    // A design value is never shown without the curve it is read from: calculate() works a stored one again from
    // the readings, and without readings there is no curve.
    if (holdsReadings(data.grids)) {
        // Comes before the plotting because that works from the grids as calculated. When the plot
        // is put off, its step takes copies of the grids, the type and the boxes' text here, after
        // this call, and later edits do not reach them.
        calculate();
        // Before the form is first shown, the graphs and results wait for its first paint (none is on the page it
        // opens on); they are plotted from the data as loaded.
        if (isVisible())
            plotGraphs();
        else
            runAfterFirstPaint([this, g = grids(), type = testType(), summary = tableFromGrid(*m_summary),
                                designShown = !m_tamsel->text().trimmed().isEmpty(), maxDensity = m_maxDensity->text(),
                                percent = m_percent->text(),
                                k = m_k->text()] { plotFrom(g, type, summary, designShown, maxDensity, percent, k); });
    } else if (!m_tamsel->text().trimmed().isEmpty()) {
        m_tamsel->clear();
    }
    m_followedInputs = inputsTyped();
    Messages::warn(this, problems);
}

// Puts a loaded project into the widgets without calculating: setText() sends no editingFinished.
// An entry missing from the list comes out as an empty box, since value() gives an empty string
// past the end.
void TamselForm::showTestData(const TamselTestData &data)
{
    const QStringList &g = data.general;
    m_k->setText(g.value(TamselK));
    m_weight->setText(g.value(TamselWeight));
    setType(tamselType(g.value(TamselType)));
    m_h0->setText(g.value(TamselH0));
    m_maxDensity->setText(g.value(TamselDenmax));
    m_percent->setText(g.value(TamselPdenmax));
    m_tamsel->setText(g.value(TamselDesign));
    showGrids(data.grids);
    for (int m = 1; m <= 3; ++m)
        showMoldNumber(m, data.grids.compaction.cell(1, m).trimmed());
}

// Writes typed and computed cells alike but starts below the headings, so captions stay. It serves
// the load and also calculate(), which uses it to put its results back.
void TamselForm::showGrids(const TamselGrids &g)
{
    fillRange(*m_water, g.water, 1, kTamselWaterRows - 1, 1, kTamselWaterCols - 1);
    fillRange(*m_compaction, g.compaction, 1, kTamselCompactionRows - 1, 1, kTamselCompactionCols - 1);
    fillRange(*m_swell, g.swell, kTamselFirstSwellRow, kTamselSwellRows - 1, 0, kTamselSwellCols - 1);
    // Filling may leave fewer rows than before, so the current cell is remembered and held to the
    // last row: row 60 becomes 49 in a table of 50 readings.
    const int row = m_penetrate->row(), col = m_penetrate->col();
    fillGrid(*m_penetrate, g.penetrate, {}, QColor());
    m_penetrate->setCurrentCell(std::min(row, m_penetrate->rows() - 1), col);
}

// The tables keep the grids' row and column numbers, so the result of a calculation can be written
// straight back by showGrids().
TamselGrids TamselForm::grids() const
{
    TamselGrids g;
    g.water = tableFromGrid(*m_water);
    g.compaction = tableFromGrid(*m_compaction);
    g.swell = tableFromGrid(*m_swell);
    g.penetrate = tableFromGrid(*m_penetrate);
    return g;
}

// Each picture gets its own copy of the plot and can repaint at any time without looking at
// m_plot. Changing m_plot therefore changes nothing on the screen until this is called again.
void TamselForm::showPlot()
{
    m_stressGraph->setDrawing(
        [plot = m_plot](Surface &s, const QRectF &target) { DrawStressPenetrationGraph(s, target, plot); });
    m_densityGraph->setDrawing(
        [plot = m_plot](Surface &s, const QRectF &target) { DrawDensityRatioGraph(s, target, plot); });
}

// Reads the grids, has the computed cells worked out in that copy and writes them back. It returns
// its messages instead of showing them, so each caller decides: the Calculate button and
// computeResults() show them, Form_Load() and followInputs() drop them.
QStringList TamselForm::calculate()
{
    TamselGrids g = grids();
    // The water contents' own lines come again only after a change of the water content grid.
    const QStringList waterLines = TamselWaterContentLines(g.water);
    // The gv:: is needed: inside the class the plain name means the button's slot, which takes no
    // arguments and itself calls calculate().
    QStringList messages = gv::CalculateBearingRatio(g, m_k->text(), m_h0->text());
    QStringList fromWater;
    for (const QString &line : messages)
        if (waterLines.contains(line))
            fromWater << line;
    warnedFrom(fromWater, {m_water});
    // The surcharge is one to ten annular weights of 2.27 kg (5 lb) on the specimen: another weight is a unit slipped.
    const std::optional<double> w = strictNumber(m_weight->text());
    // 4.54 kg gives 2 weights and passes. 5 kg also rounds to 2, but lies 0.46 from 4.54 and
    // brings the line, and so does 0, which makes no weight at all. Text that strictNumber()
    // cannot read leaves w empty and brings no line here.
    const double weights = w ? std::round(*w / 2.27) : 0;
    if (w && !(weights >= 1 && weights <= 10 && std::abs(*w - weights * 2.27) <= 0.1)) {
        const QString line = QStringLiteral("\"Surcharged Weight\" %1 kg is no whole number of the annular weights of "
                                            "2.27 kg (5 lb), one to ten of them: check it.")
                                 .arg(readableText(m_weight->text().trimmed()));
        warnedFrom({line}, {m_weight});
        messages << line;
    }
    showGrids(g);
    // A design value shown follows the readings as now calculated, and is blank when they no longer give one (its
    // curve cannot be built, or the density lies off it), whether or not a graph was plotted.
    if (!m_tamsel->text().trimmed().isEmpty()) {
        // Uses g, which already holds the new results. An empty box is left empty: this step
        // renews a design value and does not produce the first one.
        m_design = designRatio(g, testType() == 2, m_maxDensity->text(), m_percent->text(), m_k->text());
        m_tamsel->setText(m_design.value.value_or(QString()));
        if (!m_design.value)
            messages << m_design.reason.split(u'\n');
    }
    return messages;
}

void TamselForm::CalculateBearingRatio()
{
    // Graphs and results already drawn follow the readings as now calculated: none is kept from before.
    // The box says the curves' lines once, with the calculation's lines they may follow from.
    QStringList calculated;
    calculateThenRedraw(
        [&] {
            // One of the two steps returns the lines, depending on whether a graph was plotted.
            // With no graph this step does; with a graph it returns nothing, and the second step
            // joins these lines to the plot's. The list stands outside both steps because they
            // share it, and it lasts only for this call.
            calculated = calculate();
            return m_plot.plotted ? QStringList() : TamselCurveLinesSaidOnce(calculated, testType() == 2);
        },
        [&] {
            return m_plot.plotted ? TamselCurveLinesSaidOnce(calculated + plotGraphs(), testType() == 2)
                                  : QStringList();
        });
}

// Hands plotFrom() what the form shows now. A plot left waiting by a load is settled first;
// otherwise it could run afterwards and put the older data back over this one.
QStringList TamselForm::plotGraphs()
{
    settle();
    return plotFrom(grids(), testType(), tableFromGrid(*m_summary), !m_tamsel->text().trimmed().isEmpty(),
                    m_maxDensity->text(), m_percent->text(), m_k->text());
}

// Works from its arguments and does not read the inputs from the widgets, because a load may run
// it later with the data it captured. The summary is taken by value: it is filled in here and then
// shown, and the caller's table stays as it was.
QStringList TamselForm::plotFrom(const TamselGrids &g, int type, TextTable summary, bool designShown,
                                 const QString &maxDensity, const QString &percent, const QString &k)
{
    const TamselPlotResult result = PlotTamselGraphs(g, type, summary, k);
    m_plot = result.plot;
    showPlot();
    const std::optional<CompactionMethod> &method = result.method;
    m_method->setText(method ? method->method : QString());
    m_hammer->setText(method ? method->hammer : QString());
    m_height->setText(method ? method->height : QString());
    m_layer->setText(method ? method->layers : QString());
    // Begins at row 0, unlike the data grids, because the summary's first row holds the mold
    // numbers. Column 0 keeps its captions.
    fillRange(*m_summary, summary, 0, kTamselSummaryRows - 1, 1, kTamselSummaryCols - 1);
    // A design value shown is worked again from the data as it now stands, and blank when it no longer gives one.
    QStringList messages = result.messages;
    if (designShown) {
        m_design = designRatio(g, type == 2, maxDensity, percent, k);
        m_tamsel->setText(m_design.value.value_or(QString()));
        if (!m_design.value)
            messages << m_design.reason.split(u'\n');
    }
    return messages;
}

void TamselForm::PlotGraph()
{
    Messages::warn(this, TamselCurveLinesSaidOnce(plotGraphs(), testType() == 2));
}

// Works the value out from the grids and the two density boxes and does not read m_plot. Unlike
// calculate() and plotFrom(), it fills the box even when that was empty. Without a value the box
// is blanked and the reason told, one message for each of its lines.
void TamselForm::DetermineDesignValue()
{
    settle();
    m_design = designRatio(grids(), testType() == 2, m_maxDensity->text(), m_percent->text(), m_k->text());
    m_tamsel->setText(m_design.value.value_or(QString()));
    if (!m_design.value)
        Messages::warn(this, m_design.reason.split(u'\n'));
}

// Joins the typed inputs into one text that followInputs() can compare. Computed cells are left
// out: calculate() writes them, and they would make the form look edited. The mark after each
// field keeps "1", "23" apart from "12", "3". The rows and columns must match the input blocks in
// buildReadingsPages(), or an edit outside them would go unnoticed.
QString TamselForm::inputsTyped() const
{
    QString typed;
    for (const QLineEdit *box : {m_k, m_weight, m_h0, m_maxDensity, m_percent})
        typed += box->text() + u'\x1f';
    typed += QString::number(testType()) + u'\x1f';
    const struct {
        const ReadingsGrid *grid;
        int firstRow, lastRow;
        QList<int> cols;
    } inputs[] = {{m_water, 1, 4, cellRange(1, 6)},
                  {m_compaction, 1, 5, cellRange(1, 6)},
                  {m_swell, kTamselFirstSwellRow, kTamselSwellRows - 1, {0, 1, 3, 5, 7}},
                  {m_penetrate, 0, m_penetrate->rows() - 1, {0, 1, 4, 7}}};
    for (const auto &in : inputs) {
        // The row count is part of the text, so a penetration row added or removed counts as a
        // change even while it is blank.
        typed += QString::number(in.grid->rows()) + u'\x1e';
        for (int r = in.firstRow; r <= in.lastRow && r < in.grid->rows(); ++r)
            for (int c : in.cols)
                typed += in.grid->textMatrix(r, c) + u'\x1f';
    }
    return typed;
}

void TamselForm::followInputs()
{
    // A cell stored as it was changes nothing: the loaded results stay as the file holds them.
    const QString typed = inputsTyped();
    if (typed == m_followedInputs)
        return;
    // Stored before the work starts. The calculation changes no input, so the text stays true
    // afterwards.
    m_followedInputs = typed;
    settle();
    // The lines returned are not shown here, so no message box opens between two entries; the
    // Calculate button tells them.
    calculate();
    if (m_plot.plotted)
        plotGraphs();
}

// One cell that is not blank in any of the four tables is enough, a mold number as well as a dial
// reading; spaces alone do not count. Form_Load() uses it to decide between calculating and
// blanking the design value.
bool TamselForm::holdsReadings(const TamselGrids &g)
{
    for (const TextTable *t : {&g.water, &g.compaction, &g.swell, &g.penetrate})
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->cols(); ++c)
                if (!t->cell(r, c).trimmed().isEmpty())
                    return true;
    return false;
}

// Collects what is saved. A plot still waiting can renew or blank the design value, so it is
// settled before the boxes are read.
TamselTestData TamselForm::testData() const
{
    settle();
    TamselTestData data;
    data.general[TamselK] = m_k->text();
    data.general[TamselWeight] = m_weight->text();
    data.general[TamselType] = tamselTypeText(testType());
    data.general[TamselH0] = m_h0->text();
    data.general[TamselDenmax] = m_maxDensity->text();
    data.general[TamselPdenmax] = m_percent->text();
    data.general[TamselDesign] = m_tamsel->text();
    data.grids = grids();
    return data;
}

bool TamselForm::SaveTestData()
{
    return saveWithHeader(SaveTamselTestData, testData(), HeadLayout::SoilHeadLayout);
}

// Copies the report's contents from the widgets and the last plot, so the report shows the results
// the form shows. It recalculates nothing from the inputs; a caller that needs fresh results has
// to bring them up to date first, as PrintReport() does.
TamselReportData TamselForm::reportData() const
{
    settle();
    TamselReportData d;
    d.frame = tamselPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.type = testType();
    d.k = m_k->text();
    d.h0 = m_h0->text();
    d.weight = m_weight->text();
    d.grids = grids();
    // Reads one of the cells showMoldNumber() wrote for each mold: swell columns 4, 6 and 8,
    // penetration columns 1, 4 and 7.
    for (int m = 0; m < 3; ++m) {
        d.swellMolds[m] = m_swellHead->textMatrix(0, 4 + 2 * m);
        d.penetrateMolds[m] = m_penetrateHead->textMatrix(0, 1 + 3 * m);
    }
    d.method = m_method->text();
    d.hammer = m_hammer->text();
    d.height = m_height->text();
    d.layer = m_layer->text();
    d.maxDensity = m_maxDensity->text();
    d.percent = m_percent->text();
    d.design = m_tamsel->text();
    d.summary = tableFromGrid(*m_summary);
    d.plot = m_plot;
    return d;
}

void TamselForm::ShowPreview()
{
    settle();
    // The preview is given a function and not a finished report, so it can ask for the data again
    // after the results have changed.
    ShowTamselPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(false); }, this);
}

bool TamselForm::PrintReport(bool brandAgain, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // The report data is taken after the call above; taken earlier, it would hold the results from
    // before the change.
    return PrintTamselReport(this, reportData(), m_db, m_projectPath, brandAgain, to);
}

// Runs the whole chain from the inputs. Each step puts its results into the widgets and the next
// one reads them there, so the order cannot be changed.
void TamselForm::computeResults()
{
    // Calculate, Plot Graph and the design value, each from what the step before gave; their notes in one box.
    settle();
    QStringList messages = calculate();
    messages << plotGraphs();
    // Worked out whether or not a value was shown before, whereas the two steps above only renew
    // one that is already in the box.
    m_design = designRatio(grids(), testType() == 2, m_maxDensity->text(), m_percent->text(), m_k->text());
    m_tamsel->setText(m_design.value.value_or(QString()));
    if (!m_design.value)
        messages << m_design.reason.split(u'\n');
    // With a design value shown at the start, a failure can give the same reason in more than one
    // of the steps; it is told once.
    messages.removeDuplicates();
    Messages::warn(this, TamselCurveLinesSaidOnce(messages, testType() == 2));
    // An open preview shows what was just worked out.
    if (m_previewWindow)
        m_previewWindow->showFirstPage();
}

} // namespace gv
