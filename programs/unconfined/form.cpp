/*
 * Builds the unconfined compression window and runs its chain from typed inputs to results. The
 * grids and boxes hold the working data: a calculation copies them into text tables, hands these
 * to the free functions, and writes the answers back. The sample's derived cells come first, then
 * the readings' computed columns, then the plot, which also gives the strengths and the
 * sensitivity. The last plot is kept in m_plot and redrawn through showPlot. A load may leave its
 * plot waiting for the first paint, so code that reads or replaces results calls settle first.
 */
#include "programs/unconfined/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/unconfined/graphs.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace gv {

namespace {

const QColor kFixedBack(0xE0, 0xE0, 0xE0);
const QColor kInputButton(0xC0, 0xC0, 0xC0);
// Columns 0 and 1 are the typed dial and ring readings. This list has to stay in step with the
// reading editor's inputColumns and with calculate, which writes from ColDeformation onward.
const QList<int> kComputedColumns{2, 3, 4, 5, 6};

// In each row the first label goes to grid column 0 and the second to column 2, which leaves the
// values in columns 1 and 3. Rows 0 and 1 are typed, rows 2 and 3 are worked out.
const char *const kSampleLabels[4][2] = {{"Sample Diameter         ,mm", "Weight of Sample           ,g"},
                                         {"Sample Height             ,mm", "Water Content               ,%"},
                                         {"Sample Area             cm^2", "Wet Unit Weight  ,g/cm^3"},
                                         {"Sample Volume        cm^3", "Dry Unit Weight   ,g/cm^3"}};
// The order must be that of the reading columns, as LayoutGrids uses the column number as the
// index here.
const char *const kReadingHeadings[kUnconfinedCols] = {
    "Deformation\r\nDial Reading\r\n(div)", "Load Proving\r\nRing Reading\r\n(div)",
    "Vertical\r\nDeformation\r\n(mm)",      "Axial Strain\r\n \r\n(%)",
    "Corrected\r\nArea\r\n(cm^2)",          "Axial Load\r\n \r\n(kg)",
    "Vertical\r\nStress\r\n(ksc)"};

TestFormPlan unconfinedFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmUncon");
    plan.title = kUnconfinedTitle;
    plan.filePattern = QStringLiteral("UNCONFINED*.mdb");
    plan.helpCode = QStringLiteral("S14");
    plan.tables = unconfinedProjectTables();
    // The order of the tabs fixes the page numbers used elsewhere: 0 and 1 are the specimens,
    // which also index m_sides, and 2 is the graph page.
    plan.tabs =
        QStringList{QStringLiteral("Undisturbed Sample"), QStringLiteral("Remolded Sample"),
                    QStringLiteral("Graph of Unconfined Compression Test"), QStringLiteral("Database of Files")};
    return plan;
}

// The limit of 10 is the same one the grid editors get through cellWidth, so boxes and cells
// accept entries of like width.
QLineEdit *columnBox(QWidget *parent, const QString &name, int x, int y, int w, int h)
{
    QLineEdit *box = placeBox(parent, name, x, y, w, h);
    fitBoxToColumn(box, 10);
    return box;
}

// Makes a grid at the same inset in its frame for both uses. It has no fixed columns, so the
// sample grid's captions are ordinary cells; the editor's inputColumns is what keeps entry off
// them.
ReadingsGrid *placeGrid(QWidget *frame, const QString &name, int w, int h, int rows, int cols, int fixedRows)
{
    auto *grid = new ReadingsGrid(frame);
    grid->setObjectName(name);
    grid->setGeometry(twipsRect(120, 240, w, h));
    grid->setRows(rows);
    grid->setCols(cols);
    grid->setFixedRows(fixedRows);
    grid->setFixedCols(0);
    grid->setWordWrap(false);
    return grid;
}

} // namespace

// The pages are built first because LayoutGrids dereferences the grids they put in m_sides, and
// the buttons must exist before computeBefore is given them. No project is opened here; Form_Load
// does that.
UnconfinedForm::UnconfinedForm(QWidget *parent) : TestForm(unconfinedFormPlan(), parent)
{
    buildSpecimenPage(0);
    buildSpecimenPage(1);
    buildGraphPage(page(2));

    QGroupBox *commands = placeFrame(m_central, QString(), 9960, 5880, 1935, 1935);
    commands->setObjectName(QStringLiteral("fraCommands"));
    auto command = [&](const char *name, const QString &caption, int y) {
        QPushButton *b = placeButton(commands, QString::fromLatin1(name), caption, 240, y, 1455, 375);
        setColors(b, kCommandButton);
        return b;
    };
    m_calculate = command("cmdCal", QStringLiteral("Calculate"), 480);
    m_preview = command("cmdPreprint", QStringLiteral("Print Preview"), 1080);
    m_print = command("cmdPrint", QStringLiteral("Print Report"), 1560);
    // The button stays hidden but connected. The visible way to print is through the preview,
    // which calls PrintReport(false) where this button passes true.
    m_print->hide();
    connect(m_calculate, &QPushButton::clicked, this, &UnconfinedForm::CalculateUnconfinedReadings);
    connect(m_preview, &QPushButton::clicked, this, &UnconfinedForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    // Preview and print take what stands in the grids, the result boxes and m_plot, so stale
    // results have to be worked out before either one runs.
    computeBefore({m_preview, m_print});
    // The graph page shows what the whole chain gives from the data shown.
    computeBeforePage(2);
    // The graph page shows the plot the load left, if it still waits.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { settle(); });
    LayoutGrids();
    showPlot();
}

// Qt drops an object's connections only in the base QObject destructor, after m_sides has been
// destroyed. A box losing focus in between could still reach followInputs, so the three signals
// that lead there are cut by hand while the members are whole.
UnconfinedForm::~UnconfinedForm()
{
    // The window closing as the form goes takes the focus from a box: nothing is worked out on a form going away.
    for (Side &s : m_sides) {
        disconnect(s.k, &QLineEdit::editingFinished, this, nullptr);
        disconnect(s.sampleEditor.get(), &GridCellEditor::entered, this, nullptr);
        disconnect(s.readingsEditor.get(), &GridCellEditor::entered, this, nullptr);
    }
}

void UnconfinedForm::buildSpecimenPage(int k)
{
    QWidget *p = page(k);
    Side &s = m_sides[k];
    // Boxes, grids and frames take this suffix, and the entry's checks and unconfinedResultPlaces
    // look them up by it. The buttons and editors follow another pattern: the second specimen has
    // cmdInput2 and cmdInput3, txtData2 and txtData3.
    const QString n = k == 0 ? QString() : QStringLiteral("1");
    QGroupBox *ring = placeFrame(p, QStringLiteral("Proving Ring"), 120, 480, 9495, 855);
    ring->setObjectName(k == 0 ? QStringLiteral("fraProving") : QStringLiteral("fraProving1"));
    placeBlueLabel(ring, QStringLiteral("Proving Ring No."), 240, 360, 1300);
    s.no = columnBox(ring, QStringLiteral("txtNo") + n, 1560, 360, 735, 285);
    placeBlueLabel(ring, QStringLiteral("Proving Ring Constant(K)"), 2880, 360, 1900);
    s.k = columnBox(ring, QStringLiteral("txtK") + n, 4800, 360, 735, 285);
    placeBlueLabel(ring, QStringLiteral("kg/DIV"), 5640, 360, 900);
    placeBlueLabel(ring, QStringLiteral("Loading Rate"), 6720, 360, 1060);
    s.rate = columnBox(ring, QStringLiteral("txtRate") + n, 7800, 360, 735, 285);
    placeBlueLabel(ring, QStringLiteral("mm/min"), 8640, 360, 800);

    QGroupBox *sample = placeFrame(p, QStringLiteral("Sample Data"), 120, 1440, 5670, 1455);
    sample->setObjectName(QStringLiteral("fraSample") + n);
    s.sample =
        placeGrid(sample, QStringLiteral("MSHSdata") + n, 5415, 1095, kUnconfinedSampleRows, kUnconfinedSampleCols, 0);
    s.sample->setScrollBars(GridScrollBars::None);
    QGroupBox *readings = placeFrame(p, QString(), 120, 2880, 8175, 2415);
    readings->setObjectName(QStringLiteral("fraReadings") + n);
    // Starts with the heading row and one blank row for the first reading.
    s.readings = placeGrid(readings, QStringLiteral("MSHUnconfined") + n, 7935, 2055, 2, kUnconfinedCols, 1);
    s.readings->setScrollBars(GridScrollBars::Vertical);
    s.readings->setWordWrap(true);

    auto width10 = [](int, int) { return 10; };
    // Entry is kept to rows 0 and 1 of columns 1 and 3: diameter, weight, height and water
    // content. The derived cells in rows 2 and 3 lie outside the block and are written by
    // deriveSample.
    GridInputBlock sb;
    sb.firstRow = 0;
    sb.lastRow = 1;
    sb.inputColumns = {1, 3};
    sb.wrapColumn = 1;
    sb.leftAtFirstReloads = false;
    sb.startRow = 0;
    sb.startCol = 1;
    sb.parkRow = 1;
    sb.parkCol = 1;
    sb.cellWidth = width10;
    s.sampleEditor = std::make_unique<GridCellEditor>(s.sample, m_flags, sb,
                                                      k == 0 ? QStringLiteral("txtData") : QStringLiteral("txtData2"));
    // Area, volume and unit weights follow each stored input at once, with the readings worked from them; what is
    // missing is told at "Stop" and "Calculate".
    connect(s.sampleEditor.get(), &GridCellEditor::entered, this, &UnconfinedForm::followInputs);
    // Unlike the sample's block this one names no last row, as the grid grows while readings are
    // added, up to maxRows. Row 0 holds the headings, so entry starts at row 1. Eighty readings,
    // for example, need 81 rows.
    GridInputBlock rb;
    rb.firstRow = 1;
    rb.inputColumns = {0, 1};
    rb.appendAtEnd = true;
    rb.markedColumns = kComputedColumns;
    rb.markColor = kComputedCell;
    rb.leftAtFirstReloads = false;
    rb.offInputMove = OffInputMove::OneColumn;
    rb.startRow = rb.parkRow = 1;
    rb.startCol = rb.parkCol = 0;
    rb.cellWidth = width10;
    rb.maxRows = rb.firstRow + unconfinedMaxReadings(); // below the heading row
    s.readingsEditor = std::make_unique<GridCellEditor>(
        s.readings, m_flags, rb, k == 0 ? QStringLiteral("txtData1") : QStringLiteral("txtData3"));
    connect(s.readingsEditor.get(), &GridCellEditor::entered, this, &UnconfinedForm::followInputs);
    // Of the three ring boxes only the constant is followed, because it turns ring readings into
    // loads. The ring number enters no calculation, and the loading rate only gives a note in
    // calculate.
    connect(s.k, &QLineEdit::editingFinished, this, &UnconfinedForm::followInputs);

    auto button = [&](const QString &name, const QString &caption, int x, int y, int w) {
        QPushButton *b = placeButton(p, name, caption, x, y, w, 375);
        setColors(b, kInputButton);
        return b;
    };
    QPushButton *input = button(k == 0 ? QStringLiteral("cmdInput") : QStringLiteral("cmdInput2"),
                                QStringLiteral("Input Data"), 6000, 2520, 1095);
    QPushButton *stop = button(k == 0 ? QStringLiteral("cmdStop") : QStringLiteral("cmdStop2"), QStringLiteral("Stop"),
                               7200, 2520, 1095);
    // Qt calls the slots of a signal in the order they were connected, so this binding has to stay
    // ahead of the connection below. Otherwise the sample would be derived before the last cell's
    // entry had ended.
    bindEntryButtons(input, stop, s.sampleEditor.get());
    // After the entry has ended, the sample's derived cells.
    connect(stop, &QPushButton::clicked, this, [this, k] { DeriveSampleData(Specimen(k)); });
    QPushButton *input1 = button(k == 0 ? QStringLiteral("cmdInput1") : QStringLiteral("cmdInput3"),
                                 QStringLiteral("Input Data"), 8400, 4440, 1215);
    QPushButton *stop1 = button(k == 0 ? QStringLiteral("cmdStop1") : QStringLiteral("cmdStop3"),
                                QStringLiteral("Stop"), 8400, 4920, 1215);
    // This Stop needs no second connection, since DeriveSampleData looks at the sample alone.
    // Lines about the readings are told by Calculate.
    bindEntryButtons(input1, stop1, s.readingsEditor.get());
}

void UnconfinedForm::buildGraphPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 480, 5655, 4815);
    frame->setObjectName(QStringLiteral("fraGraph"));
    const UnconfinedGraphLayout layout;
    m_graph = new PictureBox(layout.outer, frame);
    m_graph->setObjectName(QStringLiteral("picGraph"));
    m_graph->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);

    // Result boxes wide enough for a strength of hundreds of ksc ("152.72") in the form's font, their units after.
    auto resultBox = [](QWidget *parent, const QString &name, int y) {
        QLineEdit *box = columnBox(parent, name, 2640, y, 675, 285);
        box->setAlignment(Qt::AlignRight);
        setColors(box, kComputedCell);
        makeComputedBox(box);
        return box;
    };
    // The suffix makes the object names differ between the two specimens, and the place of an
    // entry here is also its index in m_sides.
    const struct {
        const char *caption;
        int y, h;
        QString suffix;
    } frames[2] = {{"Undisturbed Sample", 480, 1605, QString()}, {"Remolded Sample", 2400, 1485, QStringLiteral("1")}};
    for (int k = 0; k < 2; ++k) {
        QGroupBox *f = placeFrame(page, QString::fromLatin1(frames[k].caption), 5880, frames[k].y, 3735, frames[k].h);
        f->setObjectName(QStringLiteral("fraResult") + frames[k].suffix);
        // A child widget inherits its parent's font, so the bold caption would spread to the
        // labels and boxes inside. That is why the loop below gives them the form's own font
        // again.
        QFont bold = f->font();
        bold.setBold(true);
        f->setFont(bold);
        // The last field is a pointer to a member of Side, so one table both creates a box and
        // says where it is kept, for either specimen.
        const struct {
            const char *name, *label, *unit;
            int y;
            QLineEdit *Side::*box;
        } rows[3] = {{"txtCom", "Unconfined compressive Strength", "ksc", 330, &Side::com},
                     {"txtSu", "Undrained Shear Strength", "ksc", 720, &Side::su},
                     {"txtFailure", "Strain at Failure", "%", 1080, &Side::failure}};
        for (const auto &r : rows) {
            QLabel *label = placeBlueLabel(f, QString::fromLatin1(r.label), 120, r.y, 2480);
            label->setFont(font());
            QLineEdit *box = resultBox(f, QString::fromLatin1(r.name) + frames[k].suffix, r.y);
            box->setFont(font());
            m_sides[k].*(r.box) = box;
            QLabel *unit = placeLabel(f, QString::fromLatin1(r.unit), 3375, r.y, 300);
            unit->setFont(font());
        }
    }
    QGroupBox *sen = placeFrame(page, QString(), 5880, 4080, 3735, 735);
    sen->setObjectName(QStringLiteral("fraSen"));
    placeBlueLabel(sen, QStringLiteral("Sensitivity"), 120, 240, 2480);
    // There is one sensitivity for the pair of specimens, so its box belongs to the form and not
    // to a Side.
    m_sen = resultBox(sen, QStringLiteral("txtSen"), 240);
    m_plotButton = placeButton(page, QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), 5880, 4920, 3735, 375);
    connect(m_plotButton, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGraph(); }); });
}

// Puts both specimens' grids back to captions, headings, colours and blank values. It wipes what
// they hold, so Form_Load calls it before the project's data is shown. Redrawing is off while a
// grid is being filled.
void UnconfinedForm::LayoutGrids()
{
    for (Side &s : m_sides) {
        ReadingsGrid &g = *s.sample;
        g.setRedraw(false);
        g.clear();
        const int widths[4] = {2000, 700, 2000, 700};
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, widths[c]);
        for (int r = 0; r < 4; ++r) {
            // A quarter of the grid's height is 273.75 twips, rounded to 274.
            g.setRowHeight(r, int(roundHalfEven(1095 / 4.0)));
            // Caption columns are grey and the derived cells in rows 2 and 3 have the computed
            // colour. An invalid QColor leaves the input cells without a colour of their own.
            for (int c = 0; c < 4; ++c)
                g.setCellBackColor(r, c, c % 2 == 0 ? kFixedBack : (r >= 2 ? kComputedCell : QColor()));
            g.setTextMatrix(r, 0, QString::fromLatin1(kSampleLabels[r][0]));
            g.setTextMatrix(r, 2, QString::fromLatin1(kSampleLabels[r][1]));
        }
        g.setCurrentCell(0, 1);
        g.setRedraw(true);

        ReadingsGrid &rg = *s.readings;
        rg.setRedraw(false);
        // Cutting back to two rows drops the readings of a longer project; clear alone would empty
        // the cells but is not relied on to remove rows.
        rg.setRows(2);
        rg.clear();
        for (int c = 0; c < kUnconfinedCols; ++c) {
            // 7935 / 7 - 35 is 1098.57, rounded to 1099. Seven such columns take 7693 twips and
            // leave 242 of the grid's width beside them, where the vertical scroll bar has to fit.
            rg.setColWidth(c, int(roundHalfEven(7935 / 7.0 - 35)));
            rg.setColAlignment(c, GridAlign::CenterCenter);
            rg.setColAlignmentFixed(c, GridAlign::CenterCenter);
            rg.setTextMatrix(0, c, QString::fromLatin1(kReadingHeadings[c]));
            rg.setTextMatrix(1, c, QString());
            rg.setCellBackColor(1, c, c >= 2 ? kComputedCell : QColor());
        }
        rg.setRowHeight(0, 700);
        rg.setCurrentCell(1, 0);
        rg.setRedraw(true);
    }
}

// Opens a project in a form that may still show another one. Entry is ended before the clearing,
// so whatever that stores or works out is wiped with the rest. If no project opens, the form stays
// blank.
void UnconfinedForm::Form_Load()
{
    // Entry on the previous project ends, and nothing of it stays: grids, boxes, results, graph and preview.
    for (Side &s : m_sides) {
        s.sampleEditor->EndGridEntry();
        s.readingsEditor->EndGridEntry();
        for (QLineEdit *box : {s.no, s.k, s.rate, s.com, s.su, s.failure})
            box->clear();
    }
    // The record of warnings already given belongs to the old project; kept, it could silence the
    // same line for the new one.
    for (int k = 0; k < 2; ++k) {
        m_sampleFrom[k].clear();
        m_sampleSaid[k].clear();
    }
    m_sen->clear();
    // Puts an empty task in place of a plot still waiting from an earlier load, which would
    // otherwise draw the old readings over the new project.
    runAfterFirstPaint({});
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    LayoutGrids();
    m_plot = UnconfinedPlot();
    showPlot();
    if (!openProject())
        return;
    UnconfinedTestData data;
    // The problems are kept until the end of the load, so the data is already on the form when
    // they are told.
    const QStringList problems = readTestTables(EnsureUnconfinedTables, LoadUnconfinedTestData, data);
    showTestData(data);
    // A project with readings shows its results and curves as Calculate and Plot Graph give them, for the form,
    // the preview and the print; what they would tell waits for those buttons.
    if (readingCount(data.specimens[0].readings) > 0 || readingCount(data.specimens[1].readings) > 0) {
        // The returned messages are dropped on purpose. The call itself is needed, since the plot
        // reads the computed columns it writes.
        calculate();
        // Before the form is first shown, the plot waits for its first paint; it plots the readings as loaded.
        if (isVisible())
            plotGraph();
        else
            runAfterFirstPaint([this, undisturbed = tableFromGrid(*m_sides[0].readings),
                                remolded = tableFromGrid(*m_sides[1].readings), shown = results(),
                                inputs = specimenInputs()] { plotReadings(undisturbed, remolded, shown, inputs); });
    }
    Messages::warn(this, problems);
}

// Writes only the value columns of the sample, leaving the captions LayoutGrids set. The readings
// are copied first because fillGrid takes the whole table, row 0 included, and the form's headings
// must replace whatever was loaded there.
void UnconfinedForm::showTestData(const UnconfinedTestData &data)
{
    for (int k = 0; k < 2; ++k) {
        Side &s = m_sides[k];
        const UnconfinedSpecimen &sp = data.specimens[k];
        s.no->setText(sp.no);
        s.k->setText(sp.k);
        s.rate->setText(sp.rate);
        for (int r = 0; r < 4; ++r)
            for (int c : {1, 3})
                s.sample->setTextMatrix(r, c, sp.sample.cell(r, c));
        TextTable readings = sp.readings;
        for (int c = 0; c < kUnconfinedCols; ++c)
            readings.setCell(0, c, s.readings->textMatrix(0, c));
        // The current cell is put back after the fill, held within the new rows: row 12 in a grid
        // now 9 rows long becomes row 8. The clamp needs at least one row below the headings.
        const int row = s.readings->row(), col = s.readings->col();
        fillGrid(*s.readings, readings, kComputedColumns, kComputedCell);
        s.readings->setCurrentCell(std::clamp(row, 1, s.readings->rows() - 1), col);
    }
    showResults(data.results);
}

void UnconfinedForm::showResults(const UnconfinedResults &r)
{
    m_sides[0].com->setText(r.com);
    m_sides[0].su->setText(r.su);
    m_sides[0].failure->setText(r.failure);
    m_sides[1].com->setText(r.com1);
    m_sides[1].su->setText(r.su1);
    m_sides[1].failure->setText(r.failure1);
    m_sen->setText(r.sen);
}

// Reads back the text of the boxes, so what is saved and reported is what is shown. It has to name
// the same seven values as showResults.
UnconfinedResults UnconfinedForm::results() const
{
    UnconfinedResults r;
    r.com = m_sides[0].com->text();
    r.su = m_sides[0].su->text();
    r.failure = m_sides[0].failure->text();
    r.com1 = m_sides[1].com->text();
    r.su1 = m_sides[1].su->text();
    r.failure1 = m_sides[1].failure->text();
    r.sen = m_sen->text();
    return r;
}

// The drawing keeps its own copy of the plot, so changing m_plot has no effect on the picture
// until this is called again.
void UnconfinedForm::showPlot()
{
    m_graph->setDrawing([plot = m_plot](Surface &s, const QRectF &target) { DrawUnconfinedGraph(s, target, plot); });
}

// Derives the sample on a copy of the grid and writes back only cells that differ. It also notes
// which inputs each message rests on, and forgets a said message once it no longer applies or
// those inputs have changed. Nothing is shown here; the caller decides what to tell.
QStringList UnconfinedForm::deriveSample(int k)
{
    Side &s = m_sides[k];
    TextTable sample = tableFromGrid(*s.sample);
    QList<int> from;
    // The gv:: is needed because the member function of the same name hides the free one. The list
    // from runs parallel to the messages, one input mask for each.
    const QStringList messages = gv::DeriveSampleData(sample, Specimen(k), &from);
    for (int r = 2; r < 4; ++r)
        for (int c : {1, 3})
            if (s.sample->textMatrix(r, c) != sample.cell(r, c))
                s.sample->setTextMatrix(r, c, sample.cell(r, c));
    m_sampleFrom[k].clear();
    for (int i = 0; i < messages.size() && i < from.size(); ++i)
        m_sampleFrom[k].insert(messages[i], from[i]);
    // A line said on cells since changed is said again when it comes.
    for (auto it = m_sampleSaid[k].begin(); it != m_sampleSaid[k].end();)
        it = m_sampleFrom[k].contains(it.key()) && sampleCells(k, m_sampleFrom[k].value(it.key())) == it.value()
                 ? std::next(it)
                 : m_sampleSaid[k].erase(it);
    return messages;
}

// Bit i of the mask selects the input at kSampleInputCells[i]. The list has four places whatever
// the mask, with unselected ones empty: mask 5 gives the texts of inputs 0 and 2, so a change to
// input 1 or 3 does not alter the comparison.
QStringList UnconfinedForm::sampleCells(int k, int inputs) const
{
    QStringList cells;
    for (int i = 0; i < 4; ++i)
        cells << ((inputs & (1 << i)) ? m_sides[k].sample->textMatrix(kSampleInputCells[i][0], kSampleInputCells[i][1])
                                      : QString());
    return cells;
}

void UnconfinedForm::DeriveSampleData(Specimen specimen)
{
    Messages::warn(this, sampleNotes(int(specimen), deriveSample(int(specimen)), true));
}

// Leaves out lines already told on the same input texts and returns the others. Only with say set
// are they recorded as told, so a run without it does not silence a later one.
QStringList UnconfinedForm::sampleNotes(int k, const QStringList &lines, bool say)
{
    QStringList left;
    for (const QString &line : lines) {
        // A line with no recorded mask is tied to all four inputs by 0xF, so a change to one of
        // them lets it be told again.
        const QStringList cells = sampleCells(k, m_sampleFrom[k].value(line, 0xF));
        const auto said = m_sampleSaid[k].constFind(line);
        if (said != m_sampleSaid[k].cend() && *said == cells)
            continue;
        left << line;
        if (say)
            m_sampleSaid[k].insert(line, cells);
    }
    warnedFrom(left, {m_sides[k].sample});
    return left;
}

// Works out both specimens and returns what there is to tell, without showing it. Derived cells
// are written to the grid before the readings are calculated, which read the sample from there. If
// named is given, it marks the specimens whose sample or readings gave a message, so the plot need
// not repeat it.
QStringList UnconfinedForm::calculate(std::array<bool, 2> *named, bool say)
{
    QStringList messages;
    for (int k = 0; k < 2; ++k) {
        Side &s = m_sides[k];
        // The sample's derived cells first, from its inputs as they stand: no reading takes a stale area.
        const QStringList sample = deriveSample(k);
        messages << sampleNotes(k, sample, say);
        // A rate the test does not load at is said once per change of the rate or the height it is judged on.
        if (const QString rate = loadingRateNote(s.rate->text(), s.sample->textMatrix(1, 1), Specimen(k));
            !rate.isEmpty()) {
            warnedFrom({rate}, {s.rate, s.sample});
            messages << rate;
        }
        TextTable readings = tableFromGrid(*s.readings);
        const QStringList lines =
            gv::CalculateUnconfinedReadings(readings, tableFromGrid(*s.sample), s.k->text(), Specimen(k));
        messages << lines;
        // The unfiltered sample list is tested here, so a specimen counts as named even when its
        // line was left out as already told. The loading rate note does not count.
        if (named)
            (*named)[k] = !sample.isEmpty() || !lines.isEmpty();
        for (int r = 1; r < readings.rows(); ++r)
            for (int c = ColDeformation; c < kUnconfinedCols; ++c)
                s.readings->setTextMatrix(r, c, readings.cell(r, c));
    }
    // The two specimens can give the same line, which is then told once.
    messages.removeDuplicates();
    return messages;
}

void UnconfinedForm::CalculateUnconfinedReadings()
{
    calculateReadings(true);
}

// Serves both the Calculate button and the chain. The button passes true, so lines are recorded
// and the plot is told which specimens were named. The chain passes false, told stays all false,
// and the plot names its causes in full.
void UnconfinedForm::calculateReadings(bool tellOnce)
{
    // A graph and results already shown follow the readings as now calculated: none is kept from before. What
    // follows from a specimen's inputs named in the same box is not said again by the plot.
    std::array<bool, 2> told{};
    // Both steps share told by reference, so they have to run in this order and before the
    // function returns. The second does nothing if no graph has been plotted yet.
    calculateThenRedraw(
        [this, &told, tellOnce] {
            std::array<bool, 2> named{};
            const QStringList messages = calculate(&named, tellOnce);
            if (tellOnce)
                told = named;
            return messages;
        },
        [this, &told] { return m_plot.plotted ? plotGraph(told) : QStringList(); });
}

// Settling comes before the arguments are read, so a waiting plot cannot later overwrite this one,
// and the results passed on are current.
QStringList UnconfinedForm::plotGraph(const std::array<bool, 2> &told)
{
    settle();
    return plotReadings(tableFromGrid(*m_sides[0].readings), tableFromGrid(*m_sides[1].readings), results(),
                        specimenInputs(), told);
}

std::array<SpecimenInputs, 2> UnconfinedForm::specimenInputs() const
{
    std::array<SpecimenInputs, 2> inputs;
    for (int k = 0; k < 2; ++k)
        inputs[k] = {tableFromGrid(*m_sides[k].sample), m_sides[k].k->text()};
    return inputs;
}

// Takes its data as arguments because a plot delayed until the first paint works on copies made at
// load, not on the grids. The results come by value, are updated by PlotUnconfined, and then go to
// the boxes together with the new m_plot, so curve and numbers stay in step.
QStringList UnconfinedForm::plotReadings(const TextTable &undisturbed, const TextTable &remolded, UnconfinedResults r,
                                         const std::array<SpecimenInputs, 2> &inputs, const std::array<bool, 2> &told)
{
    const UnconfinedPlotResult result = PlotUnconfined(undisturbed, remolded, r, inputs, told);
    m_plot = result.plot;
    showPlot();
    showResults(r);
    return result.messages;
}

// Runs after a stored grid entry or a finished edit of the ring constant. It shows no messages, so
// typing is not interrupted, and redraws only a graph that was already plotted.
void UnconfinedForm::followInputs()
{
    // The plot the load left waiting goes first, so this one is not undone by it.
    settle();
    calculate();
    if (m_plot.plotted)
        plotGraph();
}

void UnconfinedForm::PlotGraph()
{
    Messages::warn(this, plotGraph());
}

// Settles first, since a plot still waiting would leave the result boxes out of step with the
// readings being saved or reported.
UnconfinedTestData UnconfinedForm::testData() const
{
    settle();
    UnconfinedTestData data;
    for (int k = 0; k < 2; ++k) {
        const Side &s = m_sides[k];
        UnconfinedSpecimen &sp = data.specimens[k];
        sp.no = s.no->text();
        sp.k = s.k->text();
        sp.rate = s.rate->text();
        sp.sample = tableFromGrid(*s.sample);
        sp.readings = tableFromGrid(*s.readings);
    }
    data.results = results();
    return data;
}

bool UnconfinedForm::SaveTestData()
{
    return saveWithHeader(SaveUnconfinedTestData, testData(), HeadLayout::SoilHeadLayout);
}

// The results come from the boxes and the curve from m_plot, so both must be from the same run;
// settling at the top sees to that before either is copied.
UnconfinedReportData UnconfinedForm::reportData() const
{
    settle();
    UnconfinedReportData d;
    d.frame.statusText = m_status->databaseText();
    d.frame.general = soilGeneralData(m_general->generalData());
    const UnconfinedTestData data = testData();
    d.specimens[0] = data.specimens[0];
    d.specimens[1] = data.specimens[1];
    d.results = data.results;
    d.plot = m_plot;
    return d;
}

void UnconfinedForm::ShowPreview()
{
    settle();
    // The preview gets functions instead of finished data, so it can ask for the report again
    // after the form has changed.
    ShowUnconfinedPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(false); }, this);
}

bool UnconfinedForm::PrintReport(bool brandAgain, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // reportData has to be called after the stale results are worked out, or the print would carry
    // the old ones.
    return PrintUnconfinedReport(this, reportData(), m_db, m_projectPath, brandAgain, to);
}

void UnconfinedForm::computeResults()
{
    // The chain's box leaves out the lines a step's own button said on these same inputs, those naming a specimen's
    // inputs among them: the plot names the causes it follows from in full, as "Plot Graph" does.
    calculateReadings(false);
    // Plots whether or not a graph was shown before, so a first preview also has a curve and
    // results.
    PlotGraph();
    // An open preview shows what was just worked out.
    if (m_previewWindow)
        m_previewWindow->showFirstPage();
}

// Lists the places where results appear, with the kind of quantity and, for some, a constant for
// that value. Rows and columns count from 0 and -1 leaves one open; a box has neither. The names
// must match those set in buildSpecimenPage and buildGraphPage.
ResultPlaces unconfinedResultPlaces()
{
    const QString caption = QStringLiteral("a row's caption");
    ResultPlaces places;
    for (const char *grid : {"MSHSdata", "MSHSdata1"}) {
        const QString g = QString::fromLatin1(grid);
        places << ResultPlace{g, -1, 0, Quantity::Unbounded, caption}
               << ResultPlace{g, -1, 2, Quantity::Unbounded, caption}
               << ResultPlace{g, 2, 1, Quantity::Positive, {}, kUnconfinedArea}
               << ResultPlace{g, 3, 1, Quantity::Positive, {}, kUnconfinedVolume}
               << ResultPlace{g, 2, 3, Quantity::Density, {}, kUnconfinedWetDensity}
               << ResultPlace{g, 3, 3, Quantity::Density, {}, kUnconfinedDryDensity};
    }
    for (const char *grid : {"MSHUnconfined", "MSHUnconfined1"}) {
        const QString g = QString::fromLatin1(grid);
        // A deformation and a load keep the sign their dial and ring were read with.
        places << ResultPlace{g, -1, ColDeformation, Quantity::Unbounded, {}, kUnconfinedDeformation}
               << ResultPlace{g, -1, ColStrain, Quantity::Strain}
               << ResultPlace{g, -1, ColArea, Quantity::Positive, {}, kUnconfinedArea}
               << ResultPlace{g, -1, ColLoad, Quantity::Unbounded, {}, kUnconfinedRingLoad}
               << ResultPlace{g, -1, ColStress, Quantity::SoilStressKsc};
    }
    // The compressive and shear strengths are stresses in ksc like the ColStress column, so they
    // share its kind of quantity.
    for (const char *box : {"txtCom", "txtSu", "txtCom1", "txtSu1"})
        places << ResultPlace{QString::fromLatin1(box), -1, -1, Quantity::SoilStressKsc};
    places << ResultPlace{QStringLiteral("txtFailure"), -1, -1, Quantity::Strain}
           << ResultPlace{QStringLiteral("txtFailure1"), -1, -1, Quantity::Strain}
           << ResultPlace{QStringLiteral("txtSen"), -1, -1, Quantity::Positive, {}, kUnconfinedSensitivity};
    return places;
}

} // namespace gv
