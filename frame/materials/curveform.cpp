/*
 * Moves each specimen's results row between one set of boxes and a hidden grid, so that stepping,
 * clearing, reworking and saving all work on the same rows. m_boxesOf names the specimen whose row
 * is in the boxes, and heldValues and setHeldValues pick the boxes or the grid by it. Three more
 * numbers tie a drawn line to its specimen: a press on the graph copies m_plotted to m_drawnOn,
 * keepLine copies that to m_lineOf, and keepOwnLineOnly drops a line of another owner. The grids
 * with their editors, the graph panel and commands, m_pl and the boxes must be in place before
 * Form_Load runs.
 */
#include "frame/materials/curveform.h"

#include "frame/form/formbuild.h"
#include "frame/project/gridtable.h"
#include "frame/pages/smallpreview.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace gv {

namespace {

const QColor kGridButton(0xC0, 0xC0, 0xC0);

// Whitespace counts as empty, so the two blanks that endLinePick writes into a box do not pass for
// a result.
bool anyFilled(const QStringList &values)
{
    return std::any_of(values.begin(), values.end(), [](const QString &v) { return !v.trimmed().isEmpty(); });
}

} // namespace

// The held grid has no fixed rows or columns, so specimen n's row is row n - 1 and a result's
// place in the row is its column. It starts with no set column count: Form_Load gives it the width
// of a blank results row.
SpecimenGraphForm::SpecimenGraphForm(const TestFormPlan &form, Settings settings, QWidget *parent)
    : TestForm(form, parent), m_settings(std::move(settings))
{
    m_held = new ReadingsGrid(m_central);
    m_held->setObjectName(QStringLiteral("heldResults"));
    m_held->setFixedRows(0);
    m_held->setFixedCols(0);
    m_held->setRows(m_settings.specimens);
    m_held->setFocusPolicy(Qt::NoFocus);
    m_held->hide();
}

SpecimenGraphForm::~SpecimenGraphForm() = default;

// Column 0 holds the captions and row 0 the numbers, so entry starts at cell (1, 1). With 3
// specimens the grid has 4 columns and the editor walks columns 1 to 3; with 6 rows it works on
// rows 1 to 5.
void SpecimenGraphForm::placeSpecimenColumnsGrid(QWidget *frame, const QRect &at, int rows,
                                                 std::function<int(int, int)> cellWidth)
{
    m_sample = placeGrid(frame, QStringLiteral("MSHSdata"), at.x(), at.y(), at.width(), at.height());
    m_sample->setRows(rows);
    m_sample->setCols(m_settings.specimens + 1);
    m_sample->setFixedRows(1);
    m_sample->setFixedCols(1);
    GridInputBlock sb;
    sb.firstRow = 1;
    sb.lastRow = rows - 1;
    sb.inputColumns = cellRange(1, m_settings.specimens);
    sb.wrapColumn = 1;
    sb.leftAtFirstReloads = true;
    sb.startRow = sb.parkRow = 1;
    sb.startCol = sb.parkCol = 1;
    sb.cellWidth = std::move(cellWidth);
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, sb, QStringLiteral("txtData"));
}

// Without fixed rows the first reading is row 0, which SelectNextSpecimen relies on. The editor
// gets no last row, since the grid grows as readings are typed, up to maxRows.
void SpecimenGraphForm::placeReadingsGrid(QWidget *frame, const QString &name, const QRect &at, int cols,
                                          QList<int> inputColumns, std::function<int(int, int)> cellWidth, int maxRows,
                                          QList<int> markedColumns)
{
    m_readings = placeGrid(frame, name, at.x(), at.y(), at.width(), at.height());
    m_readings->setCols(cols);
    m_readings->setFixedRows(0);
    m_readings->setFixedCols(0);
    GridInputBlock rb;
    rb.firstRow = 0;
    rb.inputColumns = std::move(inputColumns);
    rb.wrapColumn = 0;
    rb.appendAtEnd = true;
    rb.maxRows = maxRows;
    rb.leftAtFirstReloads = false;
    rb.offInputMove = OffInputMove::None;
    if (!markedColumns.isEmpty()) {
        rb.markedColumns = std::move(markedColumns);
        rb.markColor = kComputedCell;
    }
    rb.cellWidth = std::move(cellWidth);
    m_readingsEditor = std::make_unique<GridCellEditor>(m_readings, m_flags, rb, QStringLiteral("txtData1"));
}

void SpecimenGraphForm::placeEntryButtons(QWidget *page, const QString &suffix, QPoint input, QPoint stop, int width,
                                          GridCellEditor *editor)
{
    QPushButton *in = placeColouredButton(page, QStringLiteral("cmdInput") + suffix, QStringLiteral("Input Data"),
                                          input.x(), input.y(), width, kGridButton);
    QPushButton *end = placeColouredButton(page, QStringLiteral("cmdStop") + suffix, QStringLiteral("Stop"), stop.x(),
                                           stop.y(), width, kGridButton);
    bindEntryButtons(in, end, editor);
}

void SpecimenGraphForm::placePreviewButton(QWidget *frame, int y)
{
    m_preview = placeButton(frame, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, y, 1455, 375);
    setColors(m_preview, kCommandButton);
    connect(m_preview, &QPushButton::clicked, this, &SpecimenGraphForm::ShowPreview);
    computeBefore({m_preview});
}

void SpecimenGraphForm::placeGraphPanel(QWidget *page, const QColor &lineColor)
{
    m_panel = new SpecimenGraphPanel(page, m_settings.specimens, lineColor);
    connect(m_panel, &SpecimenGraphPanel::pressed, this, &SpecimenGraphForm::graphPressed);
}

// Needs placeGraphPanel before it, and m_pl must exist by the time its toggle is connected at the
// end.
void SpecimenGraphForm::placeGraphCommands(QWidget *page, const SpecimenSelectorPlace &selector, const QRect &plot,
                                           const QRect &result, const std::function<void(QGroupBox *)> &beforeNumber)
{
    // The selector is built first because drawCheck and numberBox are asked for right after it and
    // their signals connected here.
    m_panel->buildSelector(page, selector, beforeNumber);
    m_draw = m_panel->drawCheck();
    connect(m_panel->numberBox(), &QLineEdit::textChanged, this, &SpecimenGraphForm::showHeldOfNumber);
    connect(m_panel, &SpecimenGraphPanel::nextRequested, this, &SpecimenGraphForm::SelectNextSpecimen);
    connect(m_panel, &SpecimenGraphPanel::previousRequested, this, &SpecimenGraphForm::SelectPreviousSpecimen);

    m_plot = placeButton(page, QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), plot.x(), plot.y(),
                         plot.width(), plot.height());
    m_result = placeButton(page, QStringLiteral("cmdResult"), QStringLiteral("Result"), result.x(), result.y(),
                           result.width(), result.height());
    setColors(m_plot, kGridButton);
    setColors(m_result, kGridButton);
    // Pressed while the results are stale, the whole chain runs in its place: its graph is among its steps.
    connect(m_plot, &QPushButton::clicked, this, [this] { runShowingStep([this] { plotGraph(); }); });
    // The specimen is noted as asked for before the calculation, so that a later rework of the
    // held rows names what stops its results. With no specimen in txtNo, noteAsked gets 0 and
    // ignores it.
    connect(m_result, &QPushButton::clicked, this, [this] {
        noteAsked(specimen());
        calculateResults();
    });
    connect(m_draw, &QCheckBox::toggled, this, [this](bool on) { drawToggled(on); });
    connect(m_pl, &QCheckBox::toggled, this, [this](bool on) { plToggled(on); });
}

QLineEdit *SpecimenGraphForm::placeHiddenBox(const QString &name, int y, int columnWidth)
{
    QLineEdit *box = placeBox(m_central, name, 9960, y, 1935, 315);
    if (columnWidth)
        fitBoxToColumn(box, columnWidth);
    // It holds what the pick and the line gave, never what is typed.
    makeComputedBox(box);
    box->hide();
    return box;
}

void SpecimenGraphForm::layoutSpecimenColumns(const QStringList &captions, int width, int captionWidth,
                                              const std::function<QString(int)> &number, int firstCentred)
{
    ReadingsGrid &s = *m_sample;
    const int cols = m_settings.specimens + 1;
    s.setRedraw(false);
    s.setColWidth(0, captionWidth);
    // Each specimen's column is rounded by itself, so their sum can miss the width by a little: a
    // width of 6000 with a caption of 2000 and 3 specimens gives 4000 / 3 = 1333.33, so 1333 each
    // and 3999 in all.
    for (int c = 1; c < cols; ++c)
        s.setColWidth(c, int(roundHalfEven(double(width - captionWidth) / m_settings.specimens)));
    for (int c = firstCentred; c < cols; ++c) {
        s.setColAlignment(c, GridAlign::CenterCenter);
        s.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    for (int r = 0; r < captions.size(); ++r)
        s.setTextMatrix(r, 0, captions[r]);
    for (int c = 1; c < cols; ++c) {
        s.setTextMatrix(0, c, number(c));
        for (int r = 1; r < s.rows(); ++r)
            s.setTextMatrix(r, c, QString());
    }
    s.setCurrentCell(1, 1);
    s.setRedraw(true);
}

// Merging goes by equal text: two neighbours with the same caption in row0 show as one cell
// across, and a column in mergeCols whose row0 and row1 captions agree shows as one cell down. A
// column missing from widths gets width 0, and one missing from row1 an empty second caption.
void SpecimenGraphForm::layoutHeadGrid(ReadingsGrid &h, int rows, const QStringList &row0, const QStringList &row1,
                                       const QList<int> &widths, const QList<int> &mergeCols)
{
    h.setRedraw(false);
    h.setRows(rows);
    h.setCols(int(row0.size()));
    h.setFixedRows(2);
    h.setFixedCols(0);
    h.setMergeCells(GridMerge::Free);
    for (int c : mergeCols)
        h.setMergeCol(c, true);
    h.setMergeRow(0, true);
    for (int c = 0; c < row0.size(); ++c) {
        h.setColWidth(c, widths.value(c));
        h.setColAlignmentFixed(c, GridAlign::CenterCenter);
        h.setTextMatrix(0, c, row0[c]);
        h.setTextMatrix(1, c, row1.value(c));
    }
    h.setRedraw(true);
}

void SpecimenGraphForm::layoutReadings(const QList<int> &widths, int seeded, const QList<int> &marked)
{
    ReadingsGrid &t = *m_readings;
    t.setRedraw(false);
    // Cutting the grid to one row drops the readings of the project before; the loop then
    // overwrites what row 0 still held.
    t.setRows(1);
    for (int c = 0; c < t.cols(); ++c) {
        if (c < widths.size())
            t.setColWidth(c, widths[c]);
        t.setColAlignment(c, GridAlign::CenterCenter);
        t.setTextMatrix(0, c, c < seeded ? QStringLiteral("  ") : QString());
        // Colours row 0 alone, the one row left here; rows appended later take the colour from the
        // editor's own markedColumns.
        if (marked.contains(c))
            t.setCellBackColor(0, c, kComputedCell);
    }
    t.setCurrentCell(0, 0);
    t.setRedraw(true);
}

// Both editors must be placed before this, as the watch takes their pointers, and it must run
// before watchBox, which uses m_stale unchecked. The held and clear callbacks go through
// resultsHeld and clearResults, so a change of input reaches the results of specimens not shown
// too.
void SpecimenGraphForm::watchResults(ResultInputs inputs)
{
    m_inputs = std::move(inputs);
    const QList<int> picked = m_inputs.picked;
    const QString again = m_inputs.again, againPick = m_inputs.againPick;
    m_stale = std::make_unique<StaleResultsWatch>(
        this, m_sampleEditor.get(), m_readingsEditor.get(),
        StaleResultsWatch::Rules{
            .specimens = m_settings.specimens,
            .sampleFeeds = m_inputs.sampleFeeds,
            .sampleResults = m_inputs.sampleResults,
            .readingResults = m_inputs.readingResults,
            .held = [this](int n, const QList<int> &places) { return resultsHeld(n, places); },
            .clear = [this](int n, const QList<int> &places) { return clearResults(n, places); },
            .inputs = m_inputs.inputs,
            .again =
                [picked, again, againPick](const QList<int> &cleared) {
                    // An empty list of cleared places stands for all results, so the pick is among
                    // them. With picked = {2, 3}, clearing {0, 2} asks for a new pick, while
                    // clearing {0, 1} asks just for the results again.
                    const bool pickGone = cleared.isEmpty() || std::any_of(cleared.begin(), cleared.end(),
                                                                           [&](int c) { return picked.contains(c); });
                    return pickGone ? againPick : again;
                }});
}

void SpecimenGraphForm::watchBox(QLineEdit *box, int n, const QList<int> &results)
{
    m_stale->watchBox(box, n, results);
}

void SpecimenGraphForm::clearReadingResults(const QList<int> &specimens)
{
    // Column 0 stands in for the readings columns when asking which results they feed. With no
    // specimens given, m_stale is not touched.
    if (!specimens.isEmpty())
        m_stale->clear(specimens, m_inputs.readingResults ? m_inputs.readingResults(0) : QList<int>());
}

// No places means the whole row. A place beyond the row's end reads as empty, so it counts as not
// held.
bool SpecimenGraphForm::resultsHeld(int n, const QList<int> &places)
{
    const QStringList values = heldValues(n);
    if (places.isEmpty())
        return anyFilled(values);
    return std::any_of(places.begin(), places.end(), [&](int c) { return !values.value(c).trimmed().isEmpty(); });
}

// Works on a copy of the row and writes it back at the end, through the boxes or the grid as
// heldValues read it. For a row of "12.5", " " and "3.1" with places {0, 1}, just place 0 is
// blanked and named: place 1 was blank already and place 2 was not asked for.
QStringList SpecimenGraphForm::clearResults(int n, const QList<int> &places)
{
    // Only what the form holds: the file keeps its row until the user saves.
    QStringList values = heldValues(n);
    const QStringList blank = blankResults();
    QStringList names;
    bool any = false;
    for (int c = 0; c < values.size(); ++c) {
        if ((!places.isEmpty() && !places.contains(c)) || values[c].trimmed().isEmpty())
            continue;
        values[c] = blank.value(c);
        any = true;
        // A place beyond the list of names is called "results", whereas a place given an empty
        // name is left unsaid here. Places that share a name are said once.
        const QString name = m_inputs.names.value(c, QStringLiteral("results"));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    // Places left unnamed (the pick, the line) are still said when nothing named went with them.
    if (any && names.isEmpty())
        names << QStringLiteral("pick at P.L.");
    setHeldValues(n, values);
    return names;
}

// While a specimen is in the boxes its grid row is out of date, so the boxes must be read for it.
// For the others n has to be from 1 to the count, as row n - 1 is read unchecked.
QStringList SpecimenGraphForm::heldValues(int n) const
{
    if (n == m_boxesOf)
        return shownValues();
    QStringList values;
    for (int c = 0; c < m_held->cols(); ++c)
        values << m_held->textMatrix(n - 1, c);
    return values;
}

// A number outside 1 to the count is ignored. The whole grid row is overwritten: with 7 columns
// and 5 values, columns 5 and 6 become empty, and an empty list clears the row.
void SpecimenGraphForm::setHeldValues(int n, const QStringList &values)
{
    if (n < 1 || n > m_settings.specimens)
        return;
    if (n == m_boxesOf) {
        showValues(values);
        return;
    }
    // The grid is widened but not narrowed here, since narrowing would cut off results kept for
    // the other specimens.
    if (m_held->cols() < values.size())
        m_held->setCols(int(values.size()));
    for (int c = 0; c < m_held->cols(); ++c)
        m_held->setTextMatrix(n - 1, c, values.value(c));
}

// Runs on each change of txtNo. A number that names no specimen leaves the boxes and m_boxesOf
// alone, so the old row is still there when the next valid number comes. Going from 1 to 3 stores
// the boxes in row 0, shows row 2 and makes the line specimen 3's.
void SpecimenGraphForm::showHeldOfNumber()
{
    const int n = specimen();
    if (!n || !m_boxesOf || n == m_boxesOf)
        return;
    // Set to 0 first so that setHeldValues writes the old specimen's row to the grid; with
    // m_boxesOf still naming it, the values would go back into the boxes and be lost at
    // showValues.
    const int was = std::exchange(m_boxesOf, 0);
    setHeldValues(was, shownValues());
    const QStringList values = heldValues(n);
    m_boxesOf = n;
    showValues(values);
    // A held row's line is its own specimen's.
    m_lineOf = n;
}

// A specimen holding nothing is still reworked from a blank row, and its row is stored only if
// something came out. A specimen that held results is stored even when the rework emptied them, so
// that no outdated value stays.
QStringList SpecimenGraphForm::reworkHeldResults(bool shownToo)
{
    QStringList messages;
    for (int n = 1; n <= m_settings.specimens; ++n) {
        if (n == m_boxesOf && !shownToo)
            continue;
        const bool held = resultsHeld(n);
        QStringList values = held ? heldValues(n) : blankResults();
        const QStringList said = reworkResults(n, values);
        // A specimen whose results were never asked for (those an earlier step filled in unasked included): what
        // stops its results is no news.
        if (held && m_asked.contains(n))
            messages << said;
        if (held || anyFilled(values))
            setHeldValues(n, values);
    }
    return messages;
}

// Ignores 0, which specimen() gives when txtNo holds none, and keeps each number once.
void SpecimenGraphForm::noteAsked(int n)
{
    if (n && !m_asked.contains(n))
        m_asked << n;
}

void SpecimenGraphForm::showValues(const QStringList &values)
{
    setBoxTexts(m_boxes, values);
}

QStringList SpecimenGraphForm::shownValues() const
{
    return boxTexts(m_boxes);
}

// The line's boxes are a, b, x1 and x2 in that order at the end of m_boxes, which must hold at
// least four: the index is unsigned and would wrap below that.
ReferenceLine SpecimenGraphForm::shownLine() const
{
    const std::size_t k = m_boxes.size() - 4;
    return ReferenceLine{m_boxes[k]->text(), m_boxes[k + 1]->text(), m_boxes[k + 2]->text(), m_boxes[k + 3]->text()};
}

// Empties the form completely before it opens the project, so a failed opening leaves a blank form
// with specimen 1 shown. The order matters, because where setHeldValues writes depends on
// m_boxesOf at that moment.
void SpecimenGraphForm::Form_Load()
{
    // Both editors share m_flags, which does not tell here which of them is open, so both are
    // ended before their grids are laid out anew.
    if (m_flags.EditActive) {
        m_sampleEditor->EndGridEntry();
        m_readingsEditor->EndGridEntry();
    }
    // Nothing of a previous project may stay: grids, boxes, results, the graph and the drawing state.
    const QSignalBlocker b1(m_draw), b2(m_pl);
    // The blockers last to the end of the method. Without them, unticking would run drawToggled
    // and plToggled on a half emptied form.
    m_draw->setChecked(false);
    m_pl->setChecked(false);
    LayoutGrids();
    clearInputs();
    // Comes after the grids and inputs are emptied, so that what the watch remembers is the empty
    // form and not the project before.
    if (m_stale)
        m_stale->remember();
    showValues({});
    // With 0 here the loop below clears all the grid rows, specimen 1's among them, and a change
    // of txtNo during the panel's reset swaps no rows.
    m_boxesOf = 0;
    m_held->setCols(int(blankResults().size()));
    for (int n = 1; n <= m_settings.specimens; ++n)
        setHeldValues(n, QStringList());
    m_panel->reset();
    // Specimen 1 is shown: its row is in the boxes from now on.
    m_boxesOf = 1;
    m_plotted = m_drawnOn = m_lineOf = 0;
    m_asked.clear();
    if (m_previewWindow)
        m_previewWindow->close();
    if (!openProject())
        return;
    QStringList problems;
    // A failure here is noted and the loading goes on, so what can be read is still shown.
    if (!ensureTables())
        problems << QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError());
    problems << loadTestData();
    // Every specimen's row is held from now until the save; the load fills specimen 1's boxes, so the specimen shown
    // is specimen 1.
    for (int n = 1; n <= m_settings.specimens; ++n) {
        // A missing row is reported for specimen 1 alone; for the others it means an empty row.
        // Specimen 1's values go to the boxes, since m_boxesOf is 1 by now.
        const std::optional<QStringList> r = storedResults(n);
        if (!r && n == 1)
            problems << QStringLiteral("The results of specimen No.1 cannot be loaded.");
        setHeldValues(n, r.value_or(QStringList()));
        // Results saved are results the user asked for.
        if (r && anyFilled(*r))
            noteAsked(n);
    }
    m_lineOf = 1;
    Messages::warn(this, problems);
}

int SpecimenGraphForm::specimen() const
{
    return m_panel->specimen();
}

const SpecimenScale &SpecimenGraphForm::scale() const
{
    return m_panel->scale();
}

const LinePick &SpecimenGraphForm::linePick() const
{
    return m_panel->pick();
}

LinePickOverlay *SpecimenGraphForm::overlay() const
{
    return m_panel->overlay();
}

int SpecimenGraphForm::shownSpecimenOrWarn()
{
    const int n = specimen();
    if (!n)
        Messages::warn(this, {m_settings.numberMessage});
    return n;
}

// Replotting the same specimen keeps the markers' owner. With markers on specimen 2, plotting 3
// sets m_drawnOn to 0, and going back to 2 does not restore it: a new press on the graph has to.
void SpecimenGraphForm::notePlotted(int n)
{
    if (m_drawnOn != n)
        m_drawnOn = 0;
    m_plotted = n;
}

// The line is read from the boxes, so they must already hold specimen n's row. The specimen counts
// as plotted even when the curve failed, and that message joins the caller's in one warning.
void SpecimenGraphForm::plotWithCurve(int n, const SpecimenReadings &points, const SpecimenGraphOptions &opt,
                                      QStringList messages)
{
    if (const QString message = m_panel->plotWithCurve(points, shownLine(), opt); !message.isEmpty())
        messages << message;
    notePlotted(n);
    Messages::warn(this, messages);
}

void SpecimenGraphForm::specimenSelected()
{
    plotGraph();
}

void SpecimenGraphForm::SelectPreviousSpecimen()
{
    if (m_panel->stepSpecimen(-1))
        specimenSelected();
}

void SpecimenGraphForm::SelectNextSpecimen()
{
    std::function<bool(int)> offered;
    // Specimen n's first reading is taken from column n of row 0. The two blanks a fresh grid may
    // be seeded with trim to nothing, so such a specimen is not offered.
    if (m_settings.nextNeedsReading)
        offered = [this](int n) { return !m_readings->textMatrix(0, n).trimmed().isEmpty(); };
    if (m_panel->stepSpecimen(+1, offered))
        specimenSelected();
}

// The old line is blanked before the replot, because the plot takes its line from the boxes. The
// cross pointer is set again at the end, so it stands whatever the program's plotGraph did to it.
void SpecimenGraphForm::drawToggled(bool on)
{
    overlay()->setCrossPointer(on);
    if (!on)
        return;
    blankOnLine();
    plotGraph();
    overlay()->setCrossPointer(true);
}

void SpecimenGraphForm::blankOnLine()
{
    QStringList values = shownValues();
    const QStringList blank = blankResults();
    // An empty onLine list means that a new line makes the whole row void.
    for (int c = 0; c < values.size(); ++c)
        if (m_inputs.onLine.isEmpty() || m_inputs.onLine.contains(c))
            values[c] = blank.value(c);
    showValues(values);
}

std::optional<ReferenceLine> SpecimenGraphForm::markedLine() const
{
    return fitReferenceLine(m_panel->pick().markerCentre(1), m_panel->pick().markerCentre(2), m_panel->scale());
}

void SpecimenGraphForm::keepLine(const ReferenceLine &line)
{
    m_panel->pick().endsOnMarkers();
    m_panel->pick().fix();
    const std::size_t k = m_boxes.size() - 4;
    m_boxes[k]->setText(line.a);
    m_boxes[k + 1]->setText(line.b);
    m_boxes[k + 2]->setText(line.x1);
    m_boxes[k + 3]->setText(line.x2);
    // The owner is the specimen the markers were placed on, which need not be the one in txtNo. If
    // another was plotted since, m_drawnOn is 0 and keepOwnLineOnly accepts the line for no
    // specimen.
    m_lineOf = m_drawnOn;
}

void SpecimenGraphForm::endLinePick(bool on, QLineEdit *load, QLineEdit *def)
{
    overlay()->update();
    // Unticking a ticked box runs drawToggled(false), which takes the cross pointer away; the
    // pointer is therefore set after it, and stays a cross while a load is still to be picked.
    m_draw->setChecked(false);
    overlay()->setCrossPointer(on);
    if (on) {
        load->setText(QStringLiteral("  "));
        def->setText(QStringLiteral("  "));
    }
}

QString SpecimenGraphForm::noLineMessage(int n)
{
    // The one arg call fills both places of %1 with the number.
    return QStringLiteral("Specimen No.%1 has no line of its own: tick \"Draw Line\", draw it on the graph of "
                          "specimen No.%1 and tick \"Load at P.L.\".")
        .arg(n);
}

// The row must have at least four values. In a row of 7, places 3 to 6 are the line; they stay if
// m_lineOf is n and one of them is filled, and otherwise turn blank with a message, even when they
// were blank before.
void SpecimenGraphForm::keepOwnLineOnly(int n, QStringList &values, QStringList &messages) const
{
    const qsizetype k = values.size() - 4;
    if (m_lineOf == n && anyFilled(values.mid(k)))
        return;
    const QStringList blank = blankResults();
    for (qsizetype i = k; i < values.size(); ++i)
        values[i] = blank.value(i);
    messages << noLineMessage(n);
}

// The markers belong to m_plotted, not to specimen(), because txtNo can change without a new plot.
void SpecimenGraphForm::graphPressed(QPointF at)
{
    // With "Draw Line" ticked the press placed a marker on the graph shown.
    if (m_draw->isChecked())
        m_drawnOn = m_plotted;
    // A pick asks for the specimen's results.
    if (m_pl->isChecked())
        noteAsked(specimen());
    // Comes last, as the program's handler may call keepLine, which reads the m_drawnOn set above.
    graphPicked(at);
}

bool SpecimenGraphForm::SaveTestData()
{
    QList<QStringList> rows;
    // heldValues takes the shown specimen from its boxes, so their latest contents are saved
    // without first being copied to the grid. Specimen n ends up in rows[n - 1], as testSave
    // expects.
    for (int n = 1; n <= m_settings.specimens; ++n)
        rows << heldValues(n);
    return runSave(testSave(rows));
}

void SpecimenGraphForm::ShowPreview()
{
    ShowSpecimenPreview(
        m_previewWindow, m_db, previewPages(), [this] { PrintReport(); }, this);
}

} // namespace gv
