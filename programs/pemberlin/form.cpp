#include "programs/pemberlin/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/pemberlin/graphs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace gv {

namespace {

TestFormPlan pemberlinFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmSpecific");
    plan.title = QStringLiteral("Specific Gravity Test");
    plan.caption = QStringLiteral("Specific Gravity");
    plan.filePattern = QStringLiteral("SPECIFIC*.mdb");
    plan.helpCode = QStringLiteral("S02");
    plan.tables = pemberlinProjectTables();
    plan.helpTip = QStringLiteral("ติดต่ออินเทอร์เน็ต");
    plan.tabs = QStringList{QStringLiteral("Pycnometer Calibration"), QStringLiteral("Data Monitor "),
                            QStringLiteral("Database of Files")};
    plan.stopOn = StopOn::Click;
    return plan;
}

// The captions of MSHSpecific's column 0, rows 1 to 10.
const char *const kSpecificCaptions[10] = {
    "1. Temperature               (Degree Celsius)",
    "2. Flask + Water                                  (g)",
    "3. Flask + Water + Soil                        (g)",
    "4. Container No.",
    "5. Dry Soil + Container                         (g)",
    "6. Weight of Container                         (g)",
    "7. Dry Soil                                            (g)",
    "8. Correction Factor, GT",
    "9. Specific Gravity, Gs",
    "10. Average Specific Gravity",
};

} // namespace

ResultPlaces pemberlinResultPlaces()
{
    const QString trials = QStringLiteral("MSHSpecific");
    return {
        {trials, kRowFwater, -1, Quantity::Positive, {}, kFlaskWaterBounds},
        {trials, kRowDsoil, -1, Quantity::Positive, {}, kDrySoilBounds},
        {trials, kRowGt, -1, Quantity::Positive, {}, kCorrectionBounds},
        {trials, kRowGs, -1, Quantity::SpecificGravity, {}, kSolidsBounds},
        {trials, kRowGsAvg, -1, Quantity::SpecificGravity, {}, kSolidsBounds},
        {QStringLiteral("txtFormula"), -1, -1, Quantity::Unbounded, QStringLiteral("the calibration formula's text")},
    };
}

PemberlinForm::PemberlinForm(QWidget *parent) : TestForm(pemberlinFormPlan(), parent)
{
    buildCalibrationPage(page(0));
    buildTrialsPage(page(1));

    QGroupBox *buttons = placeFrame(m_central, QString(), 9960, 6240, 1935, 1575);
    m_calculate = placeButton(buttons, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 360, 1455, 375);
    m_preview =
        placeButton(buttons, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 960, 1455, 375);
    m_print = placeButton(buttons, QStringLiteral("cmdPrint"), QStringLiteral("Print Report"), 240, 1200, 1455, 375);
    for (QPushButton *b : {m_calculate, m_preview, m_print})
        setColors(b, kCommandButton);
    // The hidden "Print Report" has no handler.
    m_print->hide();
    m_calculate->setEnabled(false);
    connect(m_calculate, &QPushButton::clicked, this, &PemberlinForm::CalculateSpecificGravity);
    connect(m_preview, &QPushButton::clicked, this, &PemberlinForm::ShowPreview);
    computeBefore({m_preview});
}

PemberlinForm::~PemberlinForm() = default;

ReadingsGrid *PemberlinForm::makeGrid(QWidget *frame, const QString &name, int rows, int cols, int width, int height)
{
    ReadingsGrid *grid = placeFixedGrid(frame, name, 120, 240, width, height, rows, cols);
    useFormColours(grid, frame->parentWidget());
    return grid;
}

void PemberlinForm::buildCalibrationPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, kCalibrationCaption, 120, 540, 3255, 2715);
    frame->setObjectName(QStringLiteral("FraWsoil"));
    setColors(frame, QColor(), kCaptionBlue);
    m_calibration =
        makeGrid(frame, QStringLiteral("MSHCalibration"), kCalibrationGridRows, kCalibrationGridCols, 3015, 2340);

    GridInputBlock block;
    block.firstRow = 1;
    block.inputColumns = {kColFlaskWater, kColTemp};
    block.wrapColumn = kColFlaskWater;
    block.leftAtFirstReloads = false;
    // From column 0, made current by a press, Right steps to column 1 and Left stays.
    block.offInputMove = OffInputMove::OneColumn;
    block.startRow = 1;
    block.startCol = 1;
    block.parkRow = 1;
    block.parkCol = 0;
    block.cellWidth = calibrationCellWidth;
    m_calibrationEditor = std::make_unique<GridCellEditor>(m_calibration, m_flags, block, QStringLiteral("txtData"));
    bindCellHandlers(m_calibration, m_calibrationEditor->editor());
    // A stored point moves the formula, the chart and the trials' results at once.
    connect(m_calibrationEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
    // A press acts left of two widths of the current cell.
    bindGridMouseDown(m_calibrationEditor.get(), m_flags, GridMouseBand{{.axis = GridAxis::X, .cells = 2}});

    QPushButton *input =
        placeButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 360, 3540, 1215, 375);
    QPushButton *stop = placeButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 1800, 3540, 1215, 375);
    bindEntryButtons(input, stop, m_calibrationEditor.get());

    m_formula = placeBox(page, QStringLiteral("txtFormula"), 360, 4200, 2655, 350);
    m_formula->setAlignment(Qt::AlignCenter);
    setColors(m_formula, QColor(), kCaptionBlue);
    setBoxCaption(m_formula, kFormulaCaption);
    // A flask whose formula is known is used without calibration points: the formula typed is what "Calculate"
    // reads until the points are plotted again.
    connect(m_formula, &QLineEdit::textEdited, this, [this] {
        m_formulaTyped = true;
        m_calculate->setEnabled(true);
    });
    // The trials follow a formula typed as soon as the box is left.
    QLineEdit *const formula[] = {m_formula};
    computeWhenLeft(formula, [this, alive = QPointer<QObject>(&m_membersAlive)] {
        if (alive)
            followInputs();
    });
    m_plot =
        placeButton(page, QStringLiteral("cmdGraph"), QStringLiteral("Plot Graph Calibration"), 360, 4800, 2655, 375);
    connect(m_plot, &QPushButton::clicked, this, [this] {
        // A plot over a typed formula: the trials worked from that formula are worked again from the plotted one, so
        // none shows a result of a formula no longer shown.
        const bool overTyped = std::exchange(m_formulaTyped, false);
        runShowingStep([this, overTyped] {
            PlotGraphCalibration();
            if (overTyped)
                Messages::warn(this, calculateTrials());
        });
    });

    QGroupBox *chartFrame = placeFrame(page, QString(), 3480, 540, 6135, 4695);
    m_chart = new PictureBox(CalibrationGraphLayout().outer, chartFrame);
    m_chart->setObjectName(QStringLiteral("picGraph"));
    m_chart->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);
}

void PemberlinForm::buildTrialsPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 660, 8175, 4455);
    m_specific = makeGrid(frame, QStringLiteral("MSHSpecific"), kSpecificGridRows, kSpecificGridCols, 7935, 4095);

    GridInputBlock block;
    block.firstRow = 1;
    block.lastRow = kRowWcan;
    // Row 2 and rows 7 to 10 are computed: the keys jump over them.
    block.inputRows = {kRowTemp, kRowFwsoil, kRowCan, kRowDscan, kRowWcan};
    block.inputColumns = {1, 2, 3};
    block.wrapColumn = 1;
    block.leftAtFirstReloads = false;
    block.upAtFirstReloads = true;
    block.downAtLastReloads = true;
    block.rightStaysBelowLastRow = true;
    block.offInputMove = OffInputMove::OneColumn;
    block.startRow = 1;
    block.startCol = 1;
    block.parkRow = 1;
    block.parkCol = 0;
    block.cellWidth = specificCellWidth;
    m_specificEditor = std::make_unique<GridCellEditor>(m_specific, m_flags, block, QStringLiteral("txtData1"));
    bindCellHandlers(m_specific, m_specificEditor->editor());
    // A stored weighing or temperature gives its trial's results, and the average, at once.
    connect(m_specificEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
    // A press acts left of six current-cell widths past the caption column and above eight cell heights.
    bindGridMouseDown(
        m_specificEditor.get(), m_flags,
        GridMouseBand{{.axis = GridAxis::X, .cells = 6, .offset = 3000}, {.axis = GridAxis::Y, .cells = 8}});

    QPushButton *input =
        placeButton(page, QStringLiteral("cmdInput1"), QStringLiteral("Input Data"), 8400, 4260, 1215, 375);
    QPushButton *stop = placeButton(page, QStringLiteral("cmdStop1"), QStringLiteral("Stop"), 8400, 4740, 1215, 375);
    bindEntryButtons(input, stop, m_specificEditor.get());
}

void PemberlinForm::LayoutGrids()
{
    ReadingsGrid &cal = *m_calibration;
    bool redraw = cal.redraw();
    cal.setRedraw(false);
    cal.clear();
    for (int c = 0; c < kCalibrationGridCols; ++c) {
        cal.setColAlignment(c, GridAlign::CenterCenter);
        cal.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    const int calWidth = cal.width() * kTwipsPerPixel;
    cal.setColWidth(0, 400);
    for (int c = 1; c < kCalibrationGridCols; ++c)
        cal.setColWidth(c, int(roundHalfEven((calWidth - 400) / 2.0)));
    for (int r = 1; r < kCalibrationGridRows; ++r)
        cal.setTextMatrix(r, 0, QString::number(r));
    cal.setRowHeight(0, 600);
    cal.setTextMatrix(0, 0, QStringLiteral("No."));
    cal.setTextMatrix(0, 1, QStringLiteral("Flask + Water\r\n(g)"));
    cal.setTextMatrix(0, 2, QStringLiteral("Temperature\r\n(celsius)"));
    cal.setRedraw(redraw);

    ReadingsGrid &g = *m_specific;
    redraw = g.redraw();
    g.setRedraw(false);
    g.clear();
    g.setFormatString(QStringLiteral("Trial No.|1|2|3"));
    const int width = g.width() * kTwipsPerPixel, height = g.height() * kTwipsPerPixel;
    g.setColWidth(0, 3000);
    for (int c = 1; c < kSpecificGridCols; ++c) {
        g.setColAlignmentFixed(c, GridAlign::CenterCenter);
        g.setColWidth(c, (width - 3000) / 3 - 10);
    }
    for (int c = 0; c < kSpecificGridCols; ++c)
        g.setColAlignment(c, GridAlign::CenterCenter);
    g.setColAlignmentFixed(0, GridAlign::LeftCenter);
    for (int r = 0; r < kSpecificGridRows; ++r)
        g.setRowHeight(r, int(height / 11.5));
    g.setRowHeight(0, int(height / 9.5));
    for (int r = 1; r < kSpecificGridRows; ++r)
        g.setTextMatrix(r, 0, QString::fromLatin1(kSpecificCaptions[r - 1]));
    g.setMergeCells(GridMerge::Free);
    g.setMergeRow(kRowGsAvg, true);
    for (int r : {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg})
        for (int c = 1; c < kSpecificGridCols; ++c)
            g.setCellBackColor(r, c, kComputedCell);
    g.setRedraw(redraw);
}

void PemberlinForm::showChart()
{
    m_chart->setDrawing([fit = m_fit](Surface &s, const QRectF &target) { DrawCalibrationGraph(s, target, fit); });
}

void PemberlinForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays: grids, formula, chart, "Calculate", preview.
    m_calibrationEditor->EndGridEntry();
    m_specificEditor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    m_fit = CalibrationFit();
    m_formulaTyped = false;
    m_formula->clear();
    showChart();
    m_calculate->setEnabled(false);
    LayoutGrids();
    LoadTestData();
    // The results as loaded stand for the inputs loaded: the saved rows stay until an input changes.
    m_followed = inputsShown();
}

void PemberlinForm::LoadTestData()
{
    if (!openProject())
        return;
    SpecificTestData data;
    const QStringList problems = readTestTables(EnsureSpecificTables, LoadSpecificTestData, data);
    for (int r = 1; r < kCalibrationGridRows; ++r)
        for (int c = 0; c < kCalibrationGridCols; ++c)
            if (c > 0 || !data.calibration.cell(r, 0).isEmpty())
                m_calibration->setTextMatrix(r, c, data.calibration.cell(r, c));
    for (int r = 1; r < kSpecificGridRows; ++r)
        for (int c = 1; c < kSpecificGridCols; ++c)
            m_specific->setTextMatrix(r, c, data.specific.cell(r, c));
    // The formula, the chart and "Calculate" as a plot of the loaded points gives them, so the form and its pages
    // show them without the button being pressed; what the plot would say waits for a show or a press.
    showFit(FitCalibration(tableFromGrid(*m_calibration)));
    m_calculate->setEnabled(m_fit.fitted);
    Messages::warn(this, problems);
}

void PemberlinForm::showFit(const CalibrationFit &fit)
{
    m_fit = fit;
    showChart();
    m_formula->setText(m_fit.formula);
}

QStringList PemberlinForm::calculateTrials()
{
    TextTable g = tableFromGrid(*m_specific);
    const QStringList messages = gv::CalculateSpecificGravity(g, m_formula->text());
    for (int r : {kRowFwater, kRowDsoil, kRowGt, kRowGs, kRowGsAvg})
        for (int c = 1; c < kSpecificGridCols; ++c)
            m_specific->setTextMatrix(r, c, g.cell(r, c));
    return messages;
}

QString PemberlinForm::inputsShown() const
{
    QStringList shown{m_formulaTyped ? m_formula->text() : QString()};
    for (int r = 1; r < kCalibrationGridRows; ++r)
        for (int c : {kColFlaskWater, kColTemp})
            shown << m_calibration->textMatrix(r, c);
    for (int r : {kRowTemp, kRowFwsoil, kRowCan, kRowDscan, kRowWcan})
        for (int c = 1; c < kSpecificGridCols; ++c)
            shown << m_specific->textMatrix(r, c);
    return shown.join(QChar(0x1F));
}

void PemberlinForm::followInputs()
{
    // A cell or the box left as it was changes nothing: the loaded results stay as saved.
    const QString shown = inputsShown();
    if (shown == m_followed)
        return;
    m_followed = shown;
    if (!m_formulaTyped) {
        showFit(FitCalibration(tableFromGrid(*m_calibration)));
        m_calculate->setEnabled(m_fit.fitted);
    } else {
        // The typed formula stays; the chart shows the points as they stand.
        m_fit = FitCalibration(tableFromGrid(*m_calibration));
        showChart();
    }
    // What it cannot give is blank: the buttons name why.
    calculateTrials();
}

void PemberlinForm::PlotGraphCalibration()
{
    showFit(FitCalibration(tableFromGrid(*m_calibration)));
    m_calculate->setEnabled(m_fit.fitted);
    Messages::warn(this, m_fit.messages);
}

void PemberlinForm::CalculateSpecificGravity()
{
    if (m_formula->text().trimmed().isEmpty()) {
        Messages::show(this, QStringLiteral("Warning"), kPlotFirstMessage);
        return;
    }
    // A plotted formula is fitted again from the calibration points as they stand, never taken from an earlier plot;
    // a typed one is taken as it reads.
    QStringList messages;
    if (!m_formulaTyped) {
        showFit(FitCalibration(tableFromGrid(*m_calibration)));
        if (!m_fit.fitted)
            messages = m_fit.messages;
    }
    messages << calculateTrials();
    Messages::warn(this, messages);
}

SpecificTestData PemberlinForm::testData() const
{
    return {tableFromGrid(*m_calibration), tableFromGrid(*m_specific)};
}

bool PemberlinForm::SaveTestData()
{
    return saveWith(SaveSpecificTestData, testData());
}

SpecificReportData PemberlinForm::reportData() const
{
    SpecificReportData d{testData(), {}, {}};
    d.frame = specificPageFrame(m_status->databaseText(), soilGeneralData(m_general->generalData()));
    // The chart the form shows: every show works out the whole chain first when anything changed since.
    d.fit = m_fit;
    return d;
}

void PemberlinForm::ShowPreview()
{
    // The open preview draws its page again ("Page", a brand chosen) from the form as the chain leaves it.
    ShowSpecificPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(); }, this);
}

bool PemberlinForm::PrintReport(PrintTo to)
{
    // The preview's "Print" is pressed in a window of its own: the form may have changed since the preview opened.
    computeWhenStale();
    return PrintSpecificReport(this, reportData(), m_db, m_projectPath, to);
}

void PemberlinForm::computeResults()
{
    // The fit, then the trials from it: without a formula their flask + water weights and specific gravities go
    // blank rather than keep what an earlier calibration gave, and no "Calculate" greyed or asking to plot stops it.
    if (!m_formulaTyped) {
        PlotGraphCalibration();
    } else {
        // The typed formula stays; the chart shows the points as they stand, and what it leaves out is said when
        // points were typed (a flask used on its formula alone has none).
        const TextTable points = tableFromGrid(*m_calibration);
        m_fit = FitCalibration(points);
        showChart();
        bool anyPoint = false;
        for (int r = 1; r <= kCalibrationPoints; ++r)
            anyPoint = anyPoint || !points.cell(r, kColFlaskWater).trimmed().isEmpty() ||
                       !points.cell(r, kColTemp).trimmed().isEmpty();
        if (anyPoint)
            Messages::warn(this, m_fit.messages);
    }
    Messages::warn(this, calculateTrials());
}

} // namespace gv
