/*
 * Builds the permeability test's window and carries its texts between the widgets, the project
 * tables and the calculation. The widgets hold the working data: sampleTexts() and testData() read
 * them, free functions work on the copies, and showSampleTexts() and the grid loops write results
 * back. Leaving a typed box, pressing Enter in a sample box, entering a cell and pressing
 * "Calculate" all reach showWorkedCells(), so the derived boxes, K cells and averages come from
 * one path. The constructor's page builders must run first, since they fill the widget arrays the
 * rest relies on. Form_Load() then blanks everything before it reads a project.
 */
#include "programs/permeability/form.h"

#include "frame/form/formactivation.h"
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/form/statusbar.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gv {

namespace {

const QColor kGreyButton(0xC0, 0xC0, 0xC0);

// The order of the tabs is fixed by the constructor, which builds the sample, constant-head and
// falling-head pages on page(0), page(1) and page(2); it puts nothing on the fourth.
TestFormPlan permeabilityFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmPermeability");
    plan.title = QStringLiteral("Permeability Test");
    plan.caption = QStringLiteral("Permeability");
    plan.filePattern = QStringLiteral("PERMEA*.mdb");
    plan.helpCode = QStringLiteral("S08");
    plan.tables = permeabilityProjectTables();
    plan.helpTip = QStringLiteral("ติดต่ออินเทอร์เน็ต");
    plan.tabs = QStringList{QStringLiteral("Soil Sample Data"), QStringLiteral("Data Monitor of Costant Head"),
                            QStringLiteral("Data Monitor of Falling Head"), QStringLiteral("Database of Files")};
    plan.stopOn = StopOn::Click;
    return plan;
}

// The six typed boxes, in the order of the Enter cycle.
constexpr int kTypedBoxes[] = {kDia, kHeight, kIWSP, kFWSP, kWcontent, kGs};

// A sample box: its frame (0 dimensions, 1 masses, 2 water content and the rest), its place, its unit, its name.
struct SampleBoxPlace {
    // The box number indexes both m_boxes and SampleTexts, so one number leads to the widget and
    // to its text.
    int box;
    // Becomes the widget's object name. permeabilityResultPlaces() and the program entry's checks
    // use the same strings, so a renamed box has to be renamed there too.
    const char *name;
    // The place is in twips from the corner of the box's own frame, not of the page.
    int frame, x, y;
    const char *unit; // nullptr: none
    // The caption runs from here to 60 twips short of the box: 1680 - 120 - 60 = 1500 wide for
    // txtDia, 6840 - 4320 - 60 = 2460 for txtGs.
    int labelX;
};
// The burette's two boxes and the four averages are not listed, because they stand on the other
// pages and are placed by buildFallingPage() and averagesPanel().
const SampleBoxPlace kSamplePlaces[] = {
    {kDia, "txtDia", 0, 1680, 480, "cm", 120},          {kHeight, "txtHeight", 0, 1680, 1080, "cm", 120},
    {kArea, "txtArea", 0, 1680, 1680, "cm^2", 120},     {kVolume, "txtVolume", 0, 1680, 2280, "cm^3", 120},
    {kIWSP, "txtIWSP", 1, 2640, 480, "g", 120},         {kFWSP, "txtFWSP", 1, 2640, 1080, "g", 120},
    {kWSC, "txtWSC", 1, 2640, 1680, "g", 120},          {kWU, "txtWU", 1, 2640, 2280, "g/cm^3", 120},
    {kWcontent, "txtWcontent", 2, 1680, 480, "%", 120}, {kDUW, "txtDUW", 2, 1680, 960, "g/cm^3", 120},
    {kGs, "txtGs", 2, 6840, 480, nullptr, 4320},        {kE, "txte", 2, 6840, 960, nullptr, 4320},
};

// The captions of the three MSHChead / MSHFhead1 caption lines, by column.
const char *const kCaptionLines[kHeadGridCols][3] = {
    {"No.", nullptr, nullptr}, {"Sample", "Length", "(cm)"}, {"Temp.", " ", "(celsius)"},
    {"Head", " ", "(cm)"},     {"Discharged", " ", "(cc)"},  {"Time", " ", "(sec)"},
    {"Kt", " ", "(cm/sec)"},   {"ut/u20", " ", " "},         {"K20", " ", "(cm/sec)"},
};

// Null lines are dropped but a single blank is kept, so "No." stays one line while "Temp." keeps
// an empty line between its name and its unit.
QString captionOf(int col)
{
    QStringList lines;
    for (const char *line : kCaptionLines[col])
        if (line)
            lines << QString::fromLatin1(line);
    return lines.join(QStringLiteral("\r\n"));
}

// The grids' caption face: three caption lines fit the 880-twip caption row, "Discharged" its column.
QFont gridFont()
{
    return makeFont(QStringLiteral("MS Sans Serif"), 7);
}

} // namespace

// The pages come first because the activation rule uses m_boxes[kDia], which is set only once
// buildSamplePage() has run.
PermeabilityForm::PermeabilityForm(QWidget *parent) : TestForm(permeabilityFormPlan(), parent)
{
    buildSamplePage(page(0));
    buildConstantPage(page(1));
    buildFallingPage(page(2));

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 5955, 1935, 1815);
    m_calculate = placeColouredButton(buttons, "cmdCal", QStringLiteral("Calculate"), 240, 480, 1455, kCommandButton);
    m_preview =
        placeColouredButton(buttons, "cmdPreprint", QStringLiteral("Print Preview"), 240, 1020, 1455, kCommandButton);
    m_print = placeColouredButton(buttons, "cmdPrint", QStringLiteral("Print Report"), 240, 1440, 1455, kCommandButton);
    // The button stays out of sight though it is wired. Its click asks for PrintReport(true),
    // where the preview's print routine passes false.
    m_print->hide();
    connect(m_calculate, &QPushButton::clicked, this, &PermeabilityForm::CalculatePermeability);
    connect(m_preview, &QPushButton::clicked, this, &PermeabilityForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});

    new FormActivateRule(this, [this] { m_boxes[kDia]->setFocus(); });
}

PermeabilityForm::~PermeabilityForm() = default;

// Goes through kSamplePlaces once, placing caption, box and unit for each entry and storing the
// box under its number. The frames array must keep the order that the places' frame numbers count
// on.
void PermeabilityForm::buildSamplePage(QWidget *page)
{
    QGroupBox *frames[3] = {placeFrame(page, QString(), 240, 480, 3975, 3015),
                            placeFrame(page, QString(), 4440, 480, 5055, 3015),
                            placeFrame(page, QString(), 240, 3600, 9255, 1575)};
    for (const SampleBoxPlace &p : kSamplePlaces) {
        QWidget *frame = frames[p.frame];
        QLabel *caption = placeLabel(frame, sampleBoxCaption(p.box), p.labelX, p.y + 30, p.x - p.labelX - 60, 255);
        setColors(caption, QColor(), kCaptionBlue);
        fitLabelFont(caption, caption->font());
        QLineEdit *box = placeBox(frame, QString::fromLatin1(p.name), p.x, p.y, 1095, 285);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fitBoxToColumn(box, kPermeabilityWidth);
        // Membership of kTypedBoxes alone decides how a box behaves: a typed one gets the event
        // filter that handles Enter, any other is made a computed box with the result colour.
        const bool typed = std::find(std::begin(kTypedBoxes), std::end(kTypedBoxes), p.box) != std::end(kTypedBoxes);
        if (typed) {
            box->installEventFilter(this);
        } else {
            setColors(box, kComputedCell);
            makeComputedBox(box);
        }
        if (p.unit)
            setColors(placeLabel(frame, QString::fromLatin1(p.unit), p.x + 1155, p.y + 30, 840, 255), QColor(),
                      kCaptionBlue);
        m_boxes[p.box] = box;
    }
    // The derived boxes, and the K cells worked from them, follow the typed ones however they are left.
    QLineEdit *const typed[] = {m_boxes[kDia],  m_boxes[kHeight],   m_boxes[kIWSP],
                                m_boxes[kFWSP], m_boxes[kWcontent], m_boxes[kGs]};
    computeWhenLeft(typed, [this] { showWorkedCells(); });
}

// The grid begins 120 twips into its frame and is 7935 wide, which leaves 120 free on the right of
// a frame of 8175. With fixedRows 0, as for the falling-head readings, it has no caption row of
// its own.
ReadingsGrid *PermeabilityForm::makeGrid(QWidget *frame, const QString &name, int rows, int fixedRows, int y,
                                         int height)
{
    ReadingsGrid *grid = placeFixedGrid(frame, name, 120, y, 7935, height, rows, kHeadGridCols, fixedRows);
    grid->setFont(gridFont());
    // Only the frame's caption is blue: the grid keeps the form's own colours.
    useFormColours(grid, frame->parentWidget());
    return grid;
}

// Row limits are grid rows: the constant-head grid has its captions in row 0 and takes readings
// from row 1, while the falling-head grid starts at row 0. The caller must keep the returned
// editor, since the grid's handlers are bound to it and the page's entry buttons will be.
std::unique_ptr<GridCellEditor> PermeabilityForm::makeEditor(ReadingsGrid *grid, const QString &name, int firstRow,
                                                             int lastRow, int parkRow, int parkCol,
                                                             int (*width)(int, int))
{
    GridInputBlock block;
    block.firstRow = firstRow;
    block.lastRow = lastRow;
    // The K and viscosity-ratio columns are left out because showWorkedCells() overwrites them at
    // each calculation.
    block.inputColumns = {kColLength, kColTemp, kColHead, kColDischarge, kColTime};
    block.wrapColumn = kColLength;
    block.leftAtFirstReloads = false;
    // From a result column made current by a press, Right stays and reloads, Left steps one column.
    block.offInputMove = OffInputMove::OneColumn;
    block.startRow = firstRow;
    block.startCol = kColLength;
    block.parkRow = parkRow;
    block.parkCol = parkCol;
    block.cellWidth = width;
    auto editor = std::make_unique<GridCellEditor>(grid, m_flags, block, name);
    bindCellHandlers(grid, editor->editor());
    // A stored reading shows what it gives at once: its K cells follow it, or go blank; what is amiss is said by
    // "Calculate" and the steps that show results.
    connect(editor.get(), &GridCellEditor::entered, this, [this] { showWorkedCells(); });
    // The band runs across: five widths of the current cell from the grid's left edge.
    bindGridMouseDown(editor.get(), m_flags, GridMouseBand{{.axis = GridAxis::X, .cells = 5}});
    return editor;
}

// Places a Kt row and a K20 row for one test and stores their value labels in m_averages. The
// labels are indexed from kKt here but from kAverageBox in sampleTexts() and showSampleTexts(), so
// the two constants must be equal.
QLabel *PermeabilityForm::averagesPanel(QWidget *page, const char *ktCaption, const char *k20Caption, int ktBox,
                                        int k20Box)
{
    QGroupBox *panel = placeFrame(page, QString(), 120, 4200, 9495, 975);
    const struct {
        const char *captionName;
        const QString &caption;
        int y, box;
    } rows[] = {{ktCaption, kAverageKtCaption, 240, ktBox}, {k20Caption, kAverageK20Caption, 600, k20Box}};
    static const char *const kValueNames[4] = {"lblKt", "lblK20", "lblFkt", "lblFk20"};
    for (const auto &r : rows) {
        QLabel *caption = placeLabel(panel, r.caption, 480, r.y, 6900, 255);
        caption->setObjectName(QString::fromLatin1(r.captionName));
        setColors(caption, QColor(), kCaptionBlue);
        fitLabelFont(caption, caption->font());
        QLabel *value = placeLabel(panel, QString(), 7440, r.y, 720, 255);
        // The four average box numbers must follow each other in the order of kValueNames. The
        // falling-head panel passes kFkt and kFk20, which have to give 2 and 3 here to be named
        // lblFkt and lblFk20.
        value->setObjectName(QString::fromLatin1(kValueNames[r.box - kKt]));
        setColors(value, QColor(), kCaptionBlue);
        m_averages[r.box - kKt] = value;
        setColors(placeLabel(panel, QStringLiteral("cm/sec"), 8220, r.y, 700, 255), QColor(), kCaptionBlue);
    }
    return m_averages[ktBox - kKt];
}

void PermeabilityForm::buildConstantPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, kConstantCaption, 120, 480, 8175, 3675);
    setColors(frame, QColor(), kCaptionBlue);
    m_constant = makeGrid(frame, QStringLiteral("MSHChead"), kConstantGridRows, 1, 240, 3300);
    m_constantEditor = makeEditor(m_constant, QStringLiteral("txtData"), 1, kConstantReadings, 1, 0, constantCellWidth);
    averagesPanel(page, "lblAvgkt", "lblAvgk20", kKt, kK20);
    QPushButton *input =
        placeColouredButton(page, "cmdInput", QStringLiteral("Input Data"), 8400, 3285, 1215, kGreyButton);
    QPushButton *stop = placeColouredButton(page, "cmdStop", QStringLiteral("Stop"), 8400, 3765, 1215, kGreyButton);
    bindEntryButtons(input, stop, m_constantEditor.get());
}

// Besides the readings this page holds the burette's diameter, which is typed, and its area, which
// is derived. Both go into m_boxes, completing the set that buildSamplePage() began.
void PermeabilityForm::buildFallingPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, kFallingCaption, 120, 480, 8175, 3195);
    setColors(frame, QColor(), kCaptionBlue);
    // The headings are a separate grid set right above the readings: it ends at 260 + 860 = 1120
    // and the readings begin at 1100, so the two overlap slightly and look like one table. Its two
    // caption rows of 420 take 840 of the 860.
    m_fallingHead = makeGrid(frame, QStringLiteral("MSHFhead1"), 3, 2, 260, 860);
    m_falling = makeGrid(frame, QStringLiteral("MSHFhead"), kFallingGridRows, 0, 1100, 1940);
    m_fallingEditor =
        makeEditor(m_falling, QStringLiteral("txtData1"), 0, kFallingReadings - 1, 2, 1, fallingCellWidth);

    placeLabel(page, QStringLiteral("Inside diameter of the burette"), 600, 3870, 2100, 255);
    QLineEdit *dia = placeBox(page, QStringLiteral("txtDiaBurette"), 2760, 3840, 615, 285);
    placeLabel(page, QStringLiteral("cm"), 3480, 3870, 600, 255);
    placeLabel(page, QStringLiteral("Inside cross section area of the burette"), 4440, 3870, 2820, 255);
    QLineEdit *area = placeBox(page, QStringLiteral("txtBurette"), 7320, 3840, 615, 285);
    placeLabel(page, QStringLiteral("cm^2"), 8040, 3870, 600, 255);
    // Direct children only: this fits the labels placed just above, while those inside the
    // averages panel are fitted by averagesPanel() itself.
    for (QLabel *l : page->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        fitLabelFont(l, l->font());
    for (QLineEdit *box : {dia, area}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fitBoxToColumn(box, kPermeabilityWidth);
    }
    setColors(area, kComputedCell);
    makeComputedBox(area);
    m_boxes[kDiaBurette] = dia;
    m_boxes[kBurette] = area;
    QLineEdit *const diameter[] = {dia};
    // The area is set before the readings are worked, because showWorkedCells() takes the boxes'
    // texts as they stand.
    computeWhenLeft(diameter, [this] {
        m_boxes[kBurette]->setText(buretteAreaText(m_boxes[kDiaBurette]->text()));
        showWorkedCells();
    });

    averagesPanel(page, "Label33", "Label32", kFkt, kFk20);
    QPushButton *input =
        placeColouredButton(page, "cmdInput1", QStringLiteral("Input Data"), 8400, 2805, 1215, kGreyButton);
    QPushButton *stop = placeColouredButton(page, "cmdStop1", QStringLiteral("Stop"), 8400, 3285, 1215, kGreyButton);
    bindEntryButtons(input, stop, m_fallingEditor.get());
}

// Clears the three grids and sets their columns, captions, row numbers and result colours. Since
// it empties the cells, it has to run before stored readings are shown, never after.
void PermeabilityForm::LayoutGrids()
{
    for (ReadingsGrid *grid : {m_constant, m_fallingHead, m_falling}) {
        // The earlier redraw state is put back rather than switched on, so a grid whose drawing
        // was already held stays held.
        const bool redraw = grid->redraw();
        grid->setRedraw(false);
        grid->clear();
        for (int c = 0; c < kHeadGridCols; ++c) {
            grid->setColAlignment(c, GridAlign::CenterCenter);
            grid->setColAlignmentFixed(c, GridAlign::CenterCenter);
        }
        grid->setColWidth(0, 400);
        // The number column takes 400 twips and the other eight share the rest equally: for a
        // width of 7935, (7935 - 400) / 8 = 941.875, rounded to 942.
        const int width = grid->width() * kTwipsPerPixel;
        for (int c = 1; c < kHeadGridCols; ++c)
            grid->setColWidth(c, int(roundHalfEven((width - 400) / 8.0)));
        grid->setRedraw(redraw);
    }
    m_constant->setRowHeight(0, 880);
    for (int c = 0; c < kHeadGridCols; ++c)
        m_constant->setTextMatrix(0, c, captionOf(c));

    // Merging joins neighbouring cells with equal text. Columns 3 and 4 both read "Head" in row 0
    // and become one heading over ho and h1; the other columns repeat their caption in both rows
    // and become one tall cell.
    m_fallingHead->setMergeCells(GridMerge::Free);
    for (int c = 0; c < kHeadGridCols; ++c)
        m_fallingHead->setMergeCol(c, true);
    m_fallingHead->setMergeRow(0, true);
    m_fallingHead->setRowHeight(0, 420);
    m_fallingHead->setRowHeight(1, 420);
    for (int c = 0; c < kHeadGridCols; ++c) {
        const QString caption = captionOf(c);
        m_fallingHead->setTextMatrix(0, c, c == 3 || c == 4 ? QStringLiteral("Head") : caption);
        m_fallingHead->setTextMatrix(1, c,
                                     c == 3   ? QStringLiteral("ho     (cm)")
                                     : c == 4 ? QStringLiteral("h1     (cm)")
                                              : caption);
    }

    for (int r = 1; r < kConstantGridRows; ++r) {
        m_constant->setTextMatrix(r, 0, QString::number(r));
        for (int c = kColKt; c <= kColK20; ++c)
            m_constant->setCellBackColor(r, c, kComputedCell);
    }
    for (int r = 0; r < kFallingGridRows; ++r) {
        // Readings are numbered from 1 although this grid's first row is 0; in the constant-head
        // grid the row index is already the number.
        m_falling->setTextMatrix(r, 0, QString::number(r + 1));
        for (int c = kColKt; c <= kColK20; ++c)
            m_falling->setCellBackColor(r, c, kComputedCell);
    }
}

void PermeabilityForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the boxes, grids or the preview.
    m_constantEditor->EndGridEntry();
    // Both editors finish before m_flags is reset, as they share those flags.
    m_fallingEditor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    LayoutGrids();
    // Blanking comes before the load because LoadTestData() returns early when no project opens,
    // and the old texts would otherwise remain.
    showSampleTexts(emptySampleTexts());
    LoadTestData();
}

// Fills the widgets from the project. The derived boxes are worked again from the typed ones, but
// the K cells and averages are shown as stored, since showWorkedCells() is not called here. Only
// the problems met in reading are reported, after everything is on show; the messages of
// workOutSampleBoxes() are dropped.
void PermeabilityForm::LoadTestData()
{
    if (!openProject())
        return;
    PermeabilityTestData data;
    const QStringList problems = readTestTables(EnsurePermeabilityTables, LoadPermeabilityTestData, data);
    showSampleTexts(data.sample);
    // The derived boxes show what the stored typed boxes give.
    workOutSampleBoxes();
    m_boxes[kBurette]->setText(buretteAreaText(m_boxes[kDiaBurette]->text()));
    // Column 0 and the constant-head grid's row 0 are skipped: LayoutGrids() has put the reading
    // numbers and captions there.
    for (int c = 1; c < kHeadGridCols; ++c) {
        for (int r = 1; r < kConstantGridRows; ++r)
            m_constant->setTextMatrix(r, c, data.constant.cell(r, c));
        for (int r = 0; r < kFallingGridRows; ++r)
            m_falling->setTextMatrix(r, c, data.falling.cell(r, c));
    }
    Messages::warn(this, problems);
}

// Numbers below kAverageBox are read from line edits, the rest from the average labels. Each of
// them needs its widget, so this cannot be called before the three pages are built.
SampleTexts PermeabilityForm::sampleTexts() const
{
    SampleTexts t = emptySampleTexts();
    for (int i = 0; i < kAverageBox; ++i)
        t[i] = m_boxes[i]->text();
    for (int i = kAverageBox; i < kSampleBoxes; ++i)
        t[i] = m_averages[i - kAverageBox]->text();
    return t;
}

void PermeabilityForm::showSampleTexts(const SampleTexts &texts)
{
    // An unchanged box is left alone because setText() on a line edit moves the cursor and drops
    // the selection and undo history, and this runs for all boxes after each recalculation, even
    // the one being typed in.
    for (int i = 0; i < kAverageBox; ++i)
        if (m_boxes[i]->text() != texts[i])
            m_boxes[i]->setText(texts[i]);
    for (int i = kAverageBox; i < kSampleBoxes; ++i)
        m_averages[i - kAverageBox]->setText(texts[i]);
}

// Handles Enter, from the main keys or the keypad, in the six typed sample boxes. Returning true
// keeps the key from the box; everything else goes on to TestForm.
bool PermeabilityForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int box : kTypedBoxes)
                if (m_boxes[box] == watched) {
                    SampleEnter(box);
                    return true;
                }
    }
    return TestForm::eventFilter(watched, event);
}

// Works the step that belongs to the box just entered and shows it before showWorkedCells() runs,
// since that reads the widgets again. Only the step's own messages are given here; those about the
// readings are left for "Calculate".
void PermeabilityForm::SampleEnter(int box)
{
    SampleTexts texts = sampleTexts();
    const QStringList messages = SampleEnterStep(texts, box);
    showSampleTexts(texts);
    showWorkedCells();
    // The focus moves on before the message, so it stands in the next box once the message is answered.
    m_boxes[nextSampleBox(box)]->setFocus();
    Messages::warn(this, messages);
}

// Returns its messages without showing them, so each caller decides whether they are said.
QStringList PermeabilityForm::workOutSampleBoxes()
{
    SampleTexts texts = sampleTexts();
    const QStringList messages = WorkOutSampleBoxes(texts);
    showSampleTexts(texts);
    return messages;
}

// Recalculates through showWorkedCells() and, unlike the other callers, reports what is amiss.
void PermeabilityForm::CalculatePermeability()
{
    const PermeabilityCalcStatus status = showWorkedCells();
    // What is said of one reading from its own cells comes again only once one of them changes.
    for (const ReadingLine &said : status.readingLines) {
        ReadingsGrid *grid = said.falling ? m_falling : m_constant;
        QList<QPoint> cells;
        // Ties the line to the reading's five input cells, column first: a falling-head line for
        // row 2 gets (1, 2) to (5, 2).
        for (int c = kColLength; c <= kColTime; ++c)
            cells << QPoint(c, said.row);
        warnedFrom({said.line}, grid, cells);
    }
    QStringList others = status.messages;
    // The burette message has its own information box below, so it is taken out of the general
    // list to be said once.
    others.removeAll(kBuretteMessage);
    Messages::warn(this, others);
    if (status.buretteMissing)
        Messages::show(this, QStringLiteral("Warning"), kBuretteMessage, Messages::Icon::Information);
}

// Works everything from the present widgets, writes the results back and returns the status
// without showing a message, which lets it run quietly after each entry.
PermeabilityCalcStatus PermeabilityForm::showWorkedCells()
{
    TextTable constant = tableFromGrid(*m_constant);
    TextTable falling = tableFromGrid(*m_falling);
    // The derived boxes first, from the typed ones as they stand: the readings never take a stale area.
    const QStringList sample = workOutSampleBoxes();
    // Read again after workOutSampleBoxes(), which has just changed the derived boxes.
    SampleTexts texts = sampleTexts();
    // The gv:: is needed: inside the class the plain name finds the member without parameters,
    // which hides the free function.
    PermeabilityCalcStatus status = gv::CalculatePermeability(constant, falling, texts);
    status.messages = sample + status.messages;
    // Only the three result columns are written back, so the cells the user typed keep their text.
    for (int c = kColKt; c <= kColK20; ++c) {
        for (int r = 1; r < kConstantGridRows; ++r)
            m_constant->setTextMatrix(r, c, constant.cell(r, c));
        for (int r = 0; r < kFallingGridRows; ++r)
            m_falling->setTextMatrix(r, c, falling.cell(r, c));
    }
    showSampleTexts(texts);
    return status;
}

// The two tables have the same type, so swapping them would compile and store each test's readings
// as the other's; the order must stay sample, constant head, falling head.
PermeabilityTestData PermeabilityForm::testData() const
{
    return {sampleTexts(), tableFromGrid(*m_constant), tableFromGrid(*m_falling)};
}

bool PermeabilityForm::SaveTestData()
{
    return saveWith(SavePermeabilityTestData, testData());
}

// Takes a fresh copy of the widgets at each call, so a report shows the form as it is at that
// moment.
PermeabilityReportData PermeabilityForm::reportData() const
{
    PermeabilityReportData d{testData(), {}};
    d.frame = permeabilityPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    return d;
}

// Hands the preview a routine instead of finished data, so it can ask for the form's current
// state. Both routines hold this form and are valid only while it lives.
void PermeabilityForm::ShowPreview()
{
    ShowPermeabilityPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(false); }, this);
}

bool PermeabilityForm::PrintReport(bool brandAgain, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    // reportData() must come after computeWhenStale(), because it copies the result cells as they
    // stand.
    return PrintPermeabilityReport(this, reportData(), m_db, m_projectPath, brandAgain, to);
}

// The same work as the "Calculate" button, messages included.
void PermeabilityForm::computeResults()
{
    CalculatePermeability();
}

// Names each place where a result stands, with its kind of quantity and, for most, its bounds.
// Grid columns are given with row -1, single boxes with -1 for both row and column. The names must
// match the object names set by the page builders.
ResultPlaces permeabilityResultPlaces()
{
    ResultPlaces places;
    for (const char *grid : {"MSHChead", "MSHFhead"}) {
        const QString g = QString::fromLatin1(grid);
        places << ResultPlace{g, -1, kColKt, Quantity::Permeability}
               << ResultPlace{g, -1, kColRatio, Quantity::Positive, {}, kViscosityRatioBounds}
               << ResultPlace{g, -1, kColK20, Quantity::Permeability};
    }
    // The heading grid holds captions only, so it is entered as unbounded with the reason beside
    // it.
    places << ResultPlace{QStringLiteral("MSHFhead1"), -1, -1, Quantity::Unbounded,
                          QStringLiteral("the falling-head grid's headings, no value")}
           << ResultPlace{QStringLiteral("txtBurette"), -1, -1, Quantity::Positive, {}, kBuretteAreaBounds}
           << ResultPlace{QStringLiteral("txtArea"), -1, -1, Quantity::Positive, {}, kSpecimenAreaBounds}
           << ResultPlace{QStringLiteral("txtVolume"), -1, -1, Quantity::Positive, {}, kSpecimenVolumeBounds}
           << ResultPlace{QStringLiteral("txtWSC"), -1, -1, Quantity::Positive, {}, kSoilMassBounds}
           << ResultPlace{QStringLiteral("txtWU"), -1, -1, Quantity::Density, {}, kSpecimenWetDensityBounds}
           << ResultPlace{QStringLiteral("txtDUW"), -1, -1, Quantity::Density, {}, kSpecimenDryDensityBounds}
           << ResultPlace{QStringLiteral("txte"), -1, -1, Quantity::VoidRatio, {}, kSpecimenVoidBounds};
    return places;
}

} // namespace gv
