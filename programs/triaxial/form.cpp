/*
 * Runs the window in which three triaxial specimens are typed in, worked out, graphed, saved and
 * printed. Inputs go from a specimen's boxes and grid through CalculateReadings, which fills the
 * computed columns, and then through AnalyseFailure, whose result is kept in m_analysis and feeds
 * the result boxes, the graphs and the report. The readings have to be worked out before the
 * analysis, because the analysis takes the columns as they stand. Pages are built late, so data is
 * read and shown through parametersOf, readingsOf, showParameters and showReadings, which use a
 * kept copy while a specimen's page does not exist. The result pages are likewise optional:
 * showAnalysis does nothing until they are built, and building them shows the analysis already
 * held.
 */
#include "programs/triaxial/form.h"

#include "frame/project/connections.h"
#include "frame/project/filepanel.h"
#include "frame/form/formactivation.h"
#include "frame/form/formbuild.h"
#include "frame/form/formload.h"
#include "frame/form/generaldata.h"
#include "frame/form/testform.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/toolicons.h"
#include "frame/form/statusbar.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/triaxial/graphs.h"
#include "programs/triaxial/tables.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace gv {

namespace {

// The columns that CalculateReadings fills. They are coloured as computed cells, and they are the
// same nine that triaxialResultPlaces lists for a grid.
const QList<int> kComputedColumns{kColStrain,   kColArea,  kColLoad, kColDeviator, kColHorizontal,
                                  kColVertical, kColRatio, kColP,    kColQ};
const QString kTitle = QStringLiteral("Triaxial Compression Test");

// Parameter boxes of a specimen in the order of the Enter walk (the order of their captions and DATA columns),
// with their places.
struct ParameterBox {
    const char *name;
    int frame, row;
};
// The index in this table is the index in Specimen::parameters, in the captions and in the widths,
// and it matches the value lists in parametersOf and showParameters. Moving a row here means
// moving it in those too.
const ParameterBox kParameterBoxes[9] = {
    {"txtType", 0, 0}, {"txtStrain", 0, 1}, {"txtRing", 0, 2},   {"txtInwc", 1, 0},  {"txtFiwc", 1, 1},
    {"txtCell", 1, 2}, {"txtSamdia", 2, 0}, {"txtSamhei", 2, 1}, {"txtInvol", 2, 2},
};

PictureBox *placeGraph(QWidget *parent, const QString &name, int x, int y, TriaxialGraph which)
{
    auto *picture = new PictureBox(triaxialGraphLayout(which).outer, parent);
    picture->setObjectName(name);
    picture->move(x / kTwipsPerPixel, y / kTwipsPerPixel);
    return picture;
}

// In the order of m_graphs: graph g is drawn as kGraphs[g], so the pages must place their pictures
// under the matching index.
constexpr TriaxialGraph kGraphs[3] = {TriaxialGraph::DeviatorStress, TriaxialGraph::StressPath,
                                      TriaxialGraph::MohrCircle};

// Without a background the default QColor is invalid, and the box keeps the look makeComputedBox
// gave it.
QLineEdit *placeResultBox(QWidget *parent, const QString &name, int x, int y, const QColor &background = QColor())
{
    QLineEdit *box = placeBox(parent, name, x, y, 1095, 285);
    makeComputedBox(box);
    if (background.isValid())
        setColors(box, background);
    return box;
}

} // namespace

namespace {
// A free function, because the plan is needed by the base class constructor, before any member of
// the form exists.
TestFormPlan triaxialFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmTriaxial");
    plan.title = kTitle;
    plan.filePattern = QStringLiteral("TRIAXIAL*.mdb");
    plan.helpCode = QStringLiteral("S15");
    plan.tables = triaxialProjectTables();
    plan.general = soilGeneralLayout({{240, 6360, 9600}, {1320, 7320, 10560}, {4695, 1935, 855}});
    // The order sets the page numbers used by the constructor and ensureResultPages: 0 to 2 are
    // the specimens, 3 the summary and 4 the Mohr page.
    plan.tabs =
        QStringList{triaxialPageCaption(1),    triaxialPageCaption(2),           triaxialPageCaption(3),
                    QStringLiteral("Summary"), QStringLiteral("Mohr 's Circle"), QStringLiteral("Database of Files")};
    return plan;
}
} // namespace

// Lists twelve places for each specimen, nine grid columns and three boxes, and then the four
// envelope boxes: 3 x 12 + 4 = 40. The names have to equal the object names the page builders set.
ResultPlaces triaxialResultPlaces()
{
    ResultPlaces places;
    for (int j = 1; j <= kTriaxialSpecimens; ++j) {
        const QString grid = QStringLiteral("MSHData%1").arg(j);
        places << ResultPlace{grid, -1, kColStrain, Quantity::Strain, {}}
               << ResultPlace{grid, -1, kColArea, Quantity::Positive, {}, kTriaxialArea}
               << ResultPlace{grid, -1, kColLoad, Quantity::Positive, {}, kTriaxialLoad}
               << ResultPlace{grid, -1, kColDeviator, Quantity::SoilStressTm2, {}}
               << ResultPlace{grid, -1, kColHorizontal, Quantity::SoilStressTm2, {}}
               << ResultPlace{grid, -1, kColVertical, Quantity::SoilStressTm2, {}}
               << ResultPlace{grid, -1, kColRatio, Quantity::Positive, {}, kTriaxialRatio}
               << ResultPlace{grid, -1, kColP, Quantity::SoilStressTm2, {}}
               << ResultPlace{grid, -1, kColQ, Quantity::SoilStressTm2, {}}
               << ResultPlace{QStringLiteral("txtE%1").arg(j), -1, -1, Quantity::SoilStressTm2, {}}
               << ResultPlace{QStringLiteral("txtM%1").arg(j), -1, -1, Quantity::SoilStressTm2, {}}
               << ResultPlace{QStringLiteral("txtS%1").arg(j), -1, -1, Quantity::Strain, {}};
    }
    places << ResultPlace{QStringLiteral("txta"), -1, -1, Quantity::SoilStressTm2, {}, kTriaxialCohesion}
           << ResultPlace{QStringLiteral("txtc"), -1, -1, Quantity::SoilStressTm2, {}, kTriaxialCohesion}
           << ResultPlace{QStringLiteral("txtAffa"), -1, -1, Quantity::FrictionAngle, {}, kTriaxialAlpha}
           << ResultPlace{QStringLiteral("txtFee"), -1, -1, Quantity::FrictionAngle, {}};
    return places;
}

TriaxialForm::TriaxialForm(QWidget *parent) : TestForm(triaxialFormPlan(), parent)
{
    // Specimen 1 opens the form; the other pages are built when first shown, so the form opens sooner.
    buildSpecimenPage(0, page(0));
    // t is captured by value, because the lambda runs long after the loop has ended.
    for (int t = 1; t < 3; ++t)
        buildPageWhenShown(t, [this, t] { buildSpecimenPage(t, page(t)); });
    // Both result pages lead to the same builder: whichever is shown first builds the two, and the
    // other call then returns at once.
    buildPageWhenShown(3, [this] { ensureResultPages(); });
    buildPageWhenShown(4, [this] { ensureResultPages(); });
    // The summary and Mohr pages show the results of the inputs as they stand when brought forward.
    computeBeforePage(3);
    computeBeforePage(4);

    QWidget *central = m_central;
    auto *buttons = new QWidget(central);
    buttons->setGeometry(twipsRect(9960, 5595, 1935, 2220));
    m_calculate =
        placeButton(buttons, QStringLiteral("cmdcalculate"), QStringLiteral("Calculate"), 240, 360, 1455, 375);
    m_graphic = placeButton(buttons, QStringLiteral("cmdCal"), QStringLiteral("Graphic"), 240, 960, 1455, 375);
    m_preview =
        placeButton(buttons, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 1470, 1455, 375);
    m_print = placeButton(buttons, QStringLiteral("cmdPrint"), QStringLiteral("Print Report"), 240, 1800, 1455, 375);
    m_print->hide();
    connect(m_calculate, &QPushButton::clicked, this, &TriaxialForm::CalculateClick);
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(m_graphic, &QPushButton::clicked, this, [this] { runShowingStep([this] { GraphicClick(); }); });
    connect(m_preview, &QPushButton::clicked, this, &TriaxialForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
    // Activate: at start and back from the help or preview window, specimen 1's "Type of Test" takes the focus.
    new FormActivateRule(this, [this] { m_specimens[0].parameters[0]->setFocus(); });
}

// The boxes are child widgets, deleted by the base class after this class's members are gone. An
// editingFinished sent at that point would run followInputs on specimens already destroyed, so the
// connections are cut here. Boxes and editors of a page that was not shown are null and are
// skipped.
TriaxialForm::~TriaxialForm()
{
    // The window closing as the form goes takes the focus from a box: nothing is worked out on a form going away.
    for (Specimen &s : m_specimens) {
        for (QLineEdit *box : s.parameters)
            if (box)
                disconnect(box, &QLineEdit::editingFinished, this, nullptr);
        if (s.editor)
            disconnect(s.editor.get(), &GridCellEditor::entered, this, nullptr);
    }
}

// Builds the page of specimen j, counted from 0. A non-null s.grid is what the other methods take
// as the sign that the page exists, and from then on the boxes and the grid hold the inputs in
// place of the kept copies.
void TriaxialForm::buildSpecimenPage(int j, QWidget *page)
{
    Specimen &s = m_specimens[j];
    const int frameX[3] = {120, 3240, 6480};
    const int frameW[3] = {3015, 3135, 3135};
    const int boxX[3] = {2040, 2160, 2160};
    QGroupBox *frames[3];
    for (int f = 0; f < 3; ++f)
        frames[f] = placeFrame(page, QString(), frameX[f], 360, frameW[f], 1095);
    for (int p = 0; p < 9; ++p) {
        const ParameterBox &b = kParameterBoxes[p];
        placeBlueLabel(frames[b.frame], QString::fromLatin1(kTriaxialParameterCaptions[p]), 240, 240 + 240 * b.row);
        // The object name counts from 1: the ring box of j = 1 is txtRing_2.
        QLineEdit *box = placeBox(frames[b.frame], QStringLiteral("%1_%2").arg(QString::fromLatin1(b.name)).arg(j + 1),
                                  boxX[b.frame], 240 + 240 * b.row, 615, 285);
        fitBoxToColumn(box, triaxialParameterWidth(p));
        // Lets eventFilter move the focus on Enter.
        box->installEventFilter(this);
        s.parameters[p] = box;
        // Leaving an edited box sends this signal, but setText does not, so showing loaded
        // parameters starts no working out.
        connect(box, &QLineEdit::editingFinished, this, [this, j] { followInputs(j); });
    }
    QLineEdit *type = s.parameters[0];
    type->setAlignment(Qt::AlignCenter);
    QFont bold = type->font();
    bold.setBold(true);
    type->setFont(bold);
    setColors(type, QColor(), kCaptionBlue);

    QGroupBox *gridFrame = placeFrame(page, QString(), 120, 1440, 9495, 3420);
    // These names count differently from the grids: specimen 1 has no suffix, specimen 2 has "1"
    // and specimen 3 has "2", giving cmdInput, cmdInput1 and cmdInput2.
    const QString suffix = j == 0 ? QString() : QString::number(j);

    // The headings are a grid of their own above the readings, so they stay in sight while the
    // readings scroll. The two grids need the same columns and widths to line up.
    s.head = new ReadingsGrid(gridFrame);
    s.head->setObjectName(QStringLiteral("MSHHead%1").arg(j + 1));
    s.head->setGeometry(twipsRect(120, 240, 9255, 735));
    s.head->setScrollBars(GridScrollBars::None);
    s.head->setCols(kTriaxialColumns);
    s.head->setRows(1);
    s.head->setFixedRows(1);
    s.head->setFixedCols(0);
    s.head->setBackColorFixed(bgr(0x00E0E0E0));
    s.head->setRowHeight(0, 720);
    s.head->setFont(makeFont(QStringLiteral("MS Sans Serif"), 7)); // three caption lines fit the 720-twip row
    for (int c = 0; c < kTriaxialColumns; ++c) {
        s.head->setColWidth(c, 690);
        s.head->setColAlignmentFixed(c, GridAlign::CenterCenter);
        s.head->setTextMatrix(0, c,
                              QStringLiteral("%1\r\n%2\r\n%3")
                                  .arg(QString::fromLatin1(kTriaxialHeadings[c][0]),
                                       QString::fromLatin1(kTriaxialHeadings[c][1]),
                                       QString::fromLatin1(kTriaxialHeadings[c][2])));
    }
    // Twelve columns of 690 twips take 8280 of the 9255, so the last heading is stretched over the
    // remaining 975. The readings grid keeps 690 there, which leaves 285 twips free at its right.
    s.head->setColWidth(12, 9255 - 8280);

    s.grid = new ReadingsGrid(gridFrame);
    s.grid->setObjectName(QStringLiteral("MSHData%1").arg(j + 1));
    s.grid->setGeometry(twipsRect(120, 960, 9255, 2295));
    s.grid->setCols(kTriaxialColumns);
    s.grid->setFixedRows(0);
    s.grid->setFixedCols(0);
    s.grid->setForeColor(bgr(0x00C00000));
    for (int c = 0; c < kTriaxialColumns; ++c)
        s.grid->setColWidth(c, 690);

    GridInputBlock block;
    // The columns a user types in; the rest of the row is filled by CalculateReadings.
    block.inputColumns = {kColDeform, kColReading, kColVolume, kColPorePressure};
    block.appendAtEnd = true;
    block.markedColumns = kComputedColumns;
    block.markColor = kComputedCell;
    block.cellWidth = triaxialReadingCellWidth;
    block.maxRows = triaxialMaxReadings();
    // The three editors are given the same m_flags, which resetForm reads to see whether an entry
    // is open.
    s.editor = std::make_unique<GridCellEditor>(s.grid, m_flags, block, QStringLiteral("txtData") + suffix);

    QPushButton *input =
        placeButton(page, QStringLiteral("cmdInput") + suffix, QStringLiteral("Input Data"), 7080, 4920, 1215, 375);
    QPushButton *stop =
        placeButton(page, QStringLiteral("cmdStop") + suffix, QStringLiteral("Stop"), 8400, 4920, 1215, 375);
    GridCellEditor *editor = s.editor.get();
    bindEntryButtons(input, stop, editor);
    connect(editor, &GridCellEditor::entered, this, [this, j] { followInputs(j); });
    // What was loaded or computed before the page was built.
    if (s.shownReadings.rows() > 0) {
        // Copies are passed because both methods take references and can write to the very members
        // they would be reading.
        showParameters(j, TriaxialSpecimenParameters(s.shownParameters));
        showReadings(j, TextTable(s.shownReadings), true);
    }
}

// Reads the boxes when the page is built, otherwise the kept copy, so callers need not know which
// pages were shown. The nine texts must follow the field order of the struct.
TriaxialSpecimenParameters TriaxialForm::parametersOf(int j) const
{
    const Specimen &s = m_specimens[j];
    if (!s.grid)
        return s.shownParameters;
    const auto &b = s.parameters;
    return {b[0]->text(), b[1]->text(), b[2]->text(), b[3]->text(), b[4]->text(),
            b[5]->text(), b[6]->text(), b[7]->text(), b[8]->text()};
}

// Returns a table of its own, so a caller can change it and hand it back through showReadings.
TextTable TriaxialForm::readingsOf(int j) const
{
    const Specimen &s = m_specimens[j];
    return s.grid ? tableFromGrid(*s.grid) : s.shownReadings;
}

// The copy is kept even when the boxes exist; what a user types later is in the boxes alone, which
// is why parametersOf prefers them.
void TriaxialForm::showParameters(int j, const TriaxialSpecimenParameters &p)
{
    Specimen &s = m_specimens[j];
    s.shownParameters = p;
    if (!s.grid)
        return;
    const QString values[9] = {p.type, p.strain, p.ring, p.inwc, p.fiwc, p.cell, p.samdia, p.samhei, p.invol};
    for (int b = 0; b < 9; ++b)
        s.parameters[b]->setText(values[b]);
}

// Puts a table into the grid, or into the kept copy while there is no grid. The table passed must
// not be s.shownReadings itself, which is replaced before its cells are copied. mark asks for the
// computed columns to be coloured; for a page not yet built, buildSpecimenPage asks for it later.
void TriaxialForm::showReadings(int j, const TextTable &readings, bool mark)
{
    Specimen &s = m_specimens[j];
    if (!s.grid) {
        // Kept as the grid would hold it: its columns, at least one row.
        s.shownReadings = TextTable(std::max(readings.rows(), 1), kTriaxialColumns);
        // Columns beyond the grid's are dropped, and a narrower table leaves the remaining cells
        // as the new table made them.
        for (int r = 0; r < readings.rows(); ++r)
            for (int c = 0; c < std::min(readings.cols(), kTriaxialColumns); ++c)
                s.shownReadings.setCell(r, c, readings.cell(r, c));
        return;
    }
    fillGrid(*s.grid, readings, mark ? kComputedColumns : QList<int>{}, mark ? kComputedCell : QColor());
}

// Builds the summary and Mohr pages as a pair, because showAnalysis writes to both and the guards
// test m_graphs[0] alone. Showing the analysis has to come last: until the second page is built,
// its boxes and the third graph are null.
void TriaxialForm::ensureResultPages()
{
    if (m_graphs[0])
        return;
    buildSummaryPage(page(3));
    buildMohrPage(page(4));
    showAnalysis();
}

void TriaxialForm::buildSummaryPage(QWidget *page)
{
    QGroupBox *results = placeFrame(page, QString(), 120, 360, 7335, 1335);
    const char *rows[3] = {"Effective Confining Pressure(t/m^2)", "Maximum Deviator Stress(t/m^2)",
                           "Strain at Failure(%)"};
    for (int c = 0; c < 3; ++c)
        placeLabel(results, QStringLiteral("Sample No.%1").arg(c + 1), 3720 + 1200 * c, 120);
    for (int r = 0; r < 3; ++r) {
        placeLabel(results, QString::fromLatin1(rows[r]), 120, 420 + 300 * r);
        for (int c = 0; c < 3; ++c) {
            const char *names[3] = {"txtE", "txtM", "txtS"};
            // Row r picks the name and column c the specimen: r = 1, c = 1 makes txtM2 at x = 3600
            // + 1200 = 4800 and y = 390 + 300 = 690.
            QLineEdit *box =
                placeResultBox(results, QStringLiteral("%1%2").arg(QString::fromLatin1(names[r])).arg(c + 1),
                               3600 + 1200 * c, 390 + 300 * r);
            (r == 0 ? m_specimens[c].boxE : r == 1 ? m_specimens[c].boxM : m_specimens[c].boxS) = box;
        }
    }
    // The legend: the marker of each specimen in the stress-strain graph.
    QGroupBox *legend = placeFrame(page, QStringLiteral("Symbol"), 7560, 360, 2055, 1335);
    for (int j = 0; j < 3; ++j) {
        QImage marker(16, 16, QImage::Format_RGB32);
        // A new QImage holds undefined pixels and this format has no transparency, so the marker
        // is first filled with the window colour to blend into the frame.
        marker.fill(palette().color(QPalette::Window));
        QPainter p(&marker);
        p.setPen(Qt::black);
        if (j == 0)
            p.drawEllipse(QPointF(8, 8), 5, 5);
        else if (j == 1)
            p.fillRect(4, 4, 8, 8, Qt::black);
        else
            p.drawRect(4, 4, 8, 8);
        // Painting has to be finished before the image is turned into a pixmap.
        p.end();
        auto *icon = new QLabel(legend);
        icon->setPixmap(QPixmap::fromImage(marker));
        icon->setGeometry(twipsRect(240, 300 + 300 * j, 240, 240));
        placeLabel(legend, QStringLiteral("Sample No.%1").arg(j + 1), 600, 300 + 300 * j);
    }
    QWidget *graphs = placeFrame(page, QString(), 120, 1740, 9495, 3615);
    m_graphs[0] = placeGraph(graphs, QStringLiteral("picGraph"), 120, 240, TriaxialGraph::DeviatorStress);
    m_graphs[1] = placeGraph(graphs, QStringLiteral("picgraph2"), 4800, 240, TriaxialGraph::StressPath);
}

void TriaxialForm::buildMohrPage(QWidget *page)
{
    struct Frame {
        const char *caption, *label, *box, *angleBox, *symbol;
        int x;
        // Addresses of the form's members, so that the loop below can store each new box where
        // showAnalysis looks for it.
        QLineEdit **value, **angle;
    } frames[2] = {
        {"Stress Path Method", "a'", "txta", "txtAffa", "α'", 120, &m_a, &m_alpha},
        {"Mohr 's Circle Method", "c'", "txtc", "txtFee", "φ'", 4800, &m_c, &m_phi},
    };
    for (const Frame &f : frames) {
        QGroupBox *frame = placeFrame(page, QString::fromLatin1(f.caption), f.x, 360, 4575, 1095);
        placeLabel(frame, QString::fromLatin1(f.label), 240, 330);
        *f.value = placeResultBox(frame, QString::fromLatin1(f.box), 1200, 300, kComputedCell);
        placeLabel(frame, QStringLiteral("t/m^2"), 2400, 330);
        // The Greek letters are not in Latin-1, so the symbol is read as UTF-8, unlike the other
        // texts of the table.
        QLabel *symbol = placeLabel(frame, QString::fromUtf8(f.symbol), 240, 690);
        symbol->setObjectName(QStringLiteral("sym") + QString::fromLatin1(f.angleBox));
        *f.angle = placeResultBox(frame, QString::fromLatin1(f.angleBox), 1200, 660, kComputedCell);
        placeLabel(frame, QStringLiteral("Degree"), 2400, 690);
    }
    m_graphs[2] = placeGraph(page, QStringLiteral("picGraph4"), 120, 1560, TriaxialGraph::MohrCircle);
}

// Gives the three pictures a drawing without data. The graph's kind is captured by value, because
// the drawing runs at later paints, when g is gone.
void TriaxialForm::clearGraphs()
{
    if (!m_graphs[0])
        return;
    for (int g = 0; g < 3; ++g)
        m_graphs[g]->setDrawing(
            [which = kGraphs[g]](Surface &s, const QRectF &target) { DrawEmptyGraph(s, target, which); });
}

void TriaxialForm::resetForm()
{
    runAfterFirstPaint({});
    // The analysis is dropped before showAnalysis is called, which then blanks the result boxes
    // and graphs if their pages exist.
    m_analysis.reset();
    showAnalysis();
    // An entry still open in a cell is ended before the rows under it are replaced and before the
    // flags are set back below.
    for (Specimen &s : m_specimens)
        if (m_flags.EditActive && s.editor)
            s.editor->EndGridEntry();
    // A blank project starts with one row in each grid, with the seed text in every column.
    TextTable seed(1, kTriaxialColumns);
    for (int c = 0; c < kTriaxialColumns; ++c)
        seed.setCell(0, c, kTriaxialSeed);
    for (int j = 0; j < kTriaxialSpecimens; ++j)
        showReadings(j, seed, true);
    m_flags = GridEntryFlags{};
    m_graphic->setEnabled(false);
    m_preview->setEnabled(false);
}

// Empties the form first and opens the project second, so a project that fails to open leaves a
// blank form with "Graphic" and "Print Preview" switched off.
void TriaxialForm::Form_Load()
{
    // A preview of the previous project must not stay open over the new one.
    if (m_previewWindow)
        m_previewWindow->close();
    resetForm();
    // Nothing of a previous project may stay: parameters are cleared too.
    for (int j = 0; j < kTriaxialSpecimens; ++j)
        showParameters(j, {});
    if (!openProject())
        return;
    showTestData();
    // A project with readings shows its results and graphs as Calculate and Graphic give them, for the form, the
    // preview and the print; what they would tell waits for those buttons.
    bool readings = false;
    // Typed rows in one specimen are enough. readingsOf also answers for pages not yet built, so
    // this works before those pages are shown.
    for (int j = 0; j < kTriaxialSpecimens; ++j)
        readings = readings || triaxialTypedRows(readingsOf(j)) > 0;
    if (!readings)
        return;
    m_graphic->setEnabled(true);
    m_preview->setEnabled(true);
    // Before the form is first shown, the working out waits for its first paint: the first page shows the stored
    // columns until then.
    if (isVisible()) {
        // Order matters: analyse reads the columns that calculate has just written back.
        calculate();
        analyse();
    } else {
        runAfterFirstPaint([this] {
            calculate();
            analyse();
        });
    }
}

// Shows whatever was read even when loading fails part way, and gives the warning after the rows
// are on show. Failing to create the tables is also told, but loading is still tried.
void TriaxialForm::showTestData()
{
    if (!EnsureTriaxialTables(m_db))
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError()),
                       Messages::Icon::Critical);
    TriaxialTestData data;
    const bool loaded = LoadTestData(m_db, data);
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        showParameters(j, data.parameters[j]);
        showReadings(j, data.readings[j], true);
    }
    if (!loaded)
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The readings cannot be loaded completely. %1").arg(m_db.lastError()),
                       Messages::Icon::Exclamation);
}

// Works out the readings' columns; the failure results and graphs are left to "Graphic".
void TriaxialForm::CalculateClick()
{
    m_graphic->setEnabled(true);
    Messages::warn(this, calculate());
}

// Works out the specimens in turn, writes their tables back and returns the messages in specimen
// order. When said is given, it records for each specimen whether there were messages and the
// status's cellNamed, which analyse takes to leave out lines that follow from them.
QStringList TriaxialForm::calculate(std::array<TriaxialCalcSaid, kTriaxialSpecimens> *said)
{
    QStringList messages;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        TextTable table = readingsOf(j);
        const TriaxialCalcStatus status = CalculateReadings(parametersOf(j), j + 1, table);
        messages << status.messages;
        if (said)
            (*said)[j] = {!status.messages.isEmpty(), status.cellNamed};
        showReadings(j, table, false);
    }
    return messages;
}

// Runs after an edit of specimen j and works out that specimen alone, as its columns depend on its
// own inputs. The messages are dropped, so typing does not bring up a box; the buttons report
// them.
void TriaxialForm::followInputs(int j)
{
    // The load's working out goes first, so this one is not undone by it.
    settle();
    TextTable table = readingsOf(j);
    CalculateReadings(parametersOf(j), j + 1, table);
    showReadings(j, table, false);
    // Results shown stay those of the readings shown; none shown stay blank until "Graphic".
    if (m_analysis)
        analyse();
}

// Takes the computed columns as they are, without calling calculate; the result pages are built
// first so that there is somewhere to show the analysis.
void TriaxialForm::GraphicClick()
{
    ensureResultPages();
    Messages::warn(this, analyse());
}

QStringList TriaxialForm::analyse(const std::array<TriaxialCalcSaid, kTriaxialSpecimens> &said)
{
    std::array<TriaxialSpecimenInput, kTriaxialSpecimens> input;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        // The readings are kept as they were analysed, so the graphs and the peaks marked from the
        // analysis belong to the same rows.
        m_analysedReadings[j] = readingsOf(j);
        input[j] = {parametersOf(j), m_analysedReadings[j]};
    }
    m_preview->setEnabled(true);
    m_analysis = AnalyseFailure(input, said);
    showAnalysis();
    return m_analysis->messages;
}

// Has three cases: without result pages it does nothing, without an analysis it blanks the boxes
// and graphs, and otherwise it fills them from m_analysis.
void TriaxialForm::showAnalysis()
{
    if (!m_graphs[0])
        return;
    if (!m_analysis) {
        clearGraphs();
        for (const Specimen &s : m_specimens)
            for (QLineEdit *box : {s.boxE, s.boxM, s.boxS})
                box->clear();
        for (QLineEdit *box : {m_a, m_alpha, m_c, m_phi})
            box->clear();
        return;
    }
    const TriaxialAnalysis &analysis = *m_analysis;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        const TriaxialSpecimenBoxes &b = analysis.specimens[j].peak.boxes;
        m_specimens[j].boxE->setText(b.confining);
        m_specimens[j].boxM->setText(b.maxDeviator);
        m_specimens[j].boxS->setText(b.strainAtFailure);
    }
    // The lambda holds copies of the readings and the analysis, although analysis is a reference
    // here. It is called at later paints, when m_analysis may have been reset or replaced.
    for (int g = 0; g < 3; ++g)
        m_graphs[g]->setDrawing(
            [which = kGraphs[g], readings = m_analysedReadings, analysis](Surface &s, const QRectF &target) {
                DrawTriaxialGraph(s, target, which, readings, analysis);
            });
    m_a->setText(analysis.aText);
    m_alpha->setText(analysis.alphaText);
    m_c->setText(analysis.cText);
    m_phi->setText(analysis.phiText);
}

// Saves the three specimens whether or not their pages were shown, so a project can be saved from
// its first page without losing the others.
bool TriaxialForm::SaveTestData()
{
    TriaxialTestData data;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        data.parameters[j] = parametersOf(j);
        data.readings[j] = readingsOf(j);
    }
    // The qualifier is needed because the member function of the same name hides the free one.
    return saveWith(gv::SaveTestData, data);
}

TriaxialReportData TriaxialForm::reportData() const
{
    // Done before anything is read, since work still waiting from the load can change both the
    // readings and the analysis.
    settle();
    TriaxialReportData d;
    d.frame = triaxialPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    // The result boxes show the analysis; it stands for them while their pages are not built.
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        d.parameters[j] = parametersOf(j);
        d.readings[j] = readingsOf(j);
        if (m_analysis) {
            const TriaxialSpecimenBoxes &b = m_analysis->specimens[j].peak.boxes;
            d.results[j] = {b.confining, b.maxDeviator, b.strainAtFailure};
        }
    }
    if (m_analysis) {
        d.a = m_analysis->aText;
        d.alpha = m_analysis->alphaText;
        d.c = m_analysis->cText;
        d.phi = m_analysis->phiText;
    }
    // Copied even when there is no analysis; the results and envelope texts above then keep their
    // defaults.
    d.analysis = m_analysis;
    return d;
}

// The preview gets two callbacks, one that gathers the data when asked and one that prints. Its
// print passes false for brandBlock, where the form's own print button passes true.
void TriaxialForm::ShowPreview()
{
    // A page drawn while the preview stays open over a changed form shows what the inputs give now.
    ShowTriaxialPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(false); }, this);
}

bool TriaxialForm::PrintReport(bool brandBlock)
{
    // The preview's "Print" can come after the form was changed with the preview open.
    computeWhenStale();
    return PrintTriaxialReport(this, reportData(), m_db, m_projectPath, brandBlock);
}

// Moves through the nine boxes of a specimen on Enter. Returning true keeps the key from the box;
// the change of focus is what makes the box report its edit. Boxes of pages not built are null and
// match no watched object.
bool TriaxialForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (Specimen &s : m_specimens)
                for (int p = 0; p < 9; ++p)
                    if (s.parameters[p] == watched) {
                        // Wraps around: from the last box, p = 8, (8 + 1) % 9 = 0 leads back to
                        // the type of test.
                        s.parameters[(p + 1) % 9]->setFocus();
                        return true;
                    }
        }
    }
    return TestForm::eventFilter(watched, event);
}

// The whole chain in one go, used when results are stale. It differs from pressing the two buttons
// in that said passes from the first step to the second and the user gets one message box.
void TriaxialForm::computeResults()
{
    // "Calculate" and "Graphic" in a row, their lines in one box: the analysis leaves unsaid what follows from a
    // cause the readings' lines name.
    m_graphic->setEnabled(true);
    std::array<TriaxialCalcSaid, kTriaxialSpecimens> said;
    QStringList messages = calculate(&said);
    ensureResultPages();
    messages << analyse(said);
    Messages::warn(this, messages);
}

} // namespace gv
