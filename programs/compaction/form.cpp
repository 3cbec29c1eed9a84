#include "programs/compaction/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/colors.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/compaction/graphs.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace gv {

namespace {

const QColor kButtonLit = bgr(0x0000FF00);

const char *const kDensityTitles[kDensityGridRows] = {
    "Assumed Water Content, %",        "Wt. of Soil + Mold,            g",  "Wt. of Mold,                      g",
    "Water Content,                %", "Wt. of Soil in Mold,           g ", "Wet Density,          g/cm^3",
    "Dry  Density,          g/cm^3"};

// The title box shows the stored test name and the English title of the two compaction tests; any other name
// leaves it empty, so nothing of a previous project stays.
QString compactionTitle(const QString &labName)
{
    const QString name = labName.trimmed();
    if (name == kStandardCompactionName)
        return labName + QStringLiteral("\n") + QStringLiteral("Standard Compaction Test");
    if (name == kModifiedCompactionName)
        return labName + QStringLiteral("\n") + QStringLiteral("Modified Compaction Test");
    return QString();
}

TestFormPlan compactionFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmCompaction");
    plan.caption = QStringLiteral("Compaction Test");
    plan.filePattern = QStringLiteral("COMPACTS*.mdb;COMPACTM*.mdb");
    plan.helpCode = QStringLiteral("S09");
    plan.tables = compactionProjectTables();
    plan.general = compactionGeneralLayout();
    plan.tabs =
        QStringList{QStringLiteral("Data Monitor Determination"),
                    QStringLiteral("Optimum Moisture Content Determination"), QStringLiteral("Database of Files")};
    plan.stopOn = StopOn::Focus;
    plan.titleText = compactionTitle;
    return plan;
}

void paintButton(QPushButton *button, const QColor &colour)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    button->setPalette(p);
    button->setAutoFillBackground(true);
}

constexpr int kWaterGridWidth = 9255, kWaterGridHeight = 2095, kDensityGridHeight = 1840, kPointsGridWidth = 1815;
// The rows and columns laid out from those sizes take a little more than them (the first row is taller, the columns
// are rounded up): the grids are made that large, so no row or column hides behind a scroll bar.
constexpr int kWaterShownWidth = 9420, kWaterShownHeight = 2205, kDensityShownHeight = 1905;

int rounded(double v)
{
    return int(roundHalfEven(v));
}

ReadingsGrid *placeBareGrid(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    ReadingsGrid *grid = placeGrid(parent, QString::fromLatin1(name), x, y, w, h);
    grid->setScrollBars(GridScrollBars::None);
    return grid;
}

void fillGridCells(ReadingsGrid &grid, const TextTable &t, int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 1; c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, t.cell(r, c));
}

// Computed cells; one that reads the same but for outer blanks keeps its text, so results worked out again on
// loading leave the stored blanks of unused cans and points as they are.
void fillResultCells(ReadingsGrid &grid, const TextTable &t, int firstRow, int lastRow)
{
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 1; c < grid.cols(); ++c)
            if (grid.textMatrix(r, c).trimmed() != t.cell(r, c).trimmed())
                grid.setTextMatrix(r, c, t.cell(r, c));
}

} // namespace

CompactionForm::CompactionForm(QWidget *parent) : TestForm(compactionFormPlan(), parent)
{
    buildDataPage(page(0));
    // The graph page is built when first shown or needed, so the form opens sooner; it shows the last plot then.
    buildPageWhenShown(1, [this] {
        settle();
        buildGraphPage(page(1));
        LayoutPoints();
        showCurve();
    });
    buildButtons();
    // The graph page shows the points, curve and optimum the whole chain gives from the readings shown.
    computeBeforePage(1);
    m_central->setMouseTracking(true);
    m_central->installEventFilter(this);
}

CompactionForm::~CompactionForm() = default;

void CompactionForm::buildDataPage(QWidget *page)
{
    QGroupBox *water = placeFrame(page, QStringLiteral("Water Content Determination"), 120, 400, 9555, 2535);
    water->setObjectName(QStringLiteral("FraWt"));
    m_water = placeBareGrid(water, "MSHWt", 75, 240, kWaterShownWidth, kWaterShownHeight);
    m_water->setRows(kWaterGridRows);
    m_water->setCols(kWaterGridCols);
    m_water->setFixedRows(1);
    m_water->setFixedCols(1);
    GridInputBlock wt;
    wt.firstRow = 1;
    wt.lastRow = 4;
    wt.inputColumns = cellRange(1, kCans);
    wt.wrapColumn = 1;
    wt.leftAtFirstReloads = false;
    wt.rightStaysBelowLastRow = true;
    wt.startRow = wt.parkRow = 1;
    wt.startCol = wt.parkCol = 1;
    wt.cellWidth = compactionWaterCellWidth;
    m_waterEditor = std::make_unique<GridCellEditor>(m_water, m_flags, wt, QStringLiteral("txtData"));
    bindCellHandlers(m_water, m_waterEditor->editor());
    bindGridMouseDown(m_waterEditor.get(), m_flags, GridMouseBand{{.axis = GridAxis::Y, .cells = 5}});
    bindGridEditorLostFocus(m_waterEditor.get(), m_flags, 4, 1, 1);
    // A stored weighing moves its can's results, the points' water contents, the densities and the curve at once.
    connect(m_waterEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });

    QGroupBox *density = placeFrame(page, QStringLiteral("Density Determination"), 120, 2970, 9555, 2250);
    density->setObjectName(QStringLiteral("Frame5"));
    m_density = placeBareGrid(density, "MSHDensity", 75, 240, kWaterShownWidth, kDensityShownHeight);
    m_density->setRows(kDensityGridRows);
    m_density->setCols(kDensityGridCols);
    m_density->setFixedRows(0);
    m_density->setFixedCols(1);
    GridInputBlock dn = wt;
    dn.firstRow = 0;
    dn.lastRow = 2;
    dn.inputColumns = cellRange(1, kPoints);
    dn.startRow = 0;
    dn.cellWidth = compactionDensityCellWidth;
    m_densityEditor = std::make_unique<GridCellEditor>(m_density, m_flags, dn, QStringLiteral("txtData1"));
    bindCellHandlers(m_density, m_densityEditor->editor());
    bindGridMouseDown(m_densityEditor.get(), m_flags, GridMouseBand{{.axis = GridAxis::Y, .cells = 3}});
    bindGridEditorLostFocus(m_densityEditor.get(), m_flags, 2, 0, 1);
    connect(m_densityEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
    // The densities follow the mold's size however its boxes are left.
    QLineEdit *const mold[] = {m_general->box(QStringLiteral("txtHeight")), m_general->box(QStringLiteral("txtDia"))};
    computeWhenLeft(mold, [this, alive = QPointer<QObject>(&m_membersAlive)] {
        if (alive)
            followInputs();
    });
}

void CompactionForm::buildGraphPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 420, 7335, 4935);
    frame->setObjectName(QStringLiteral("Frame6"));
    m_graph = new PictureBox(CompactionGraphLayout().outer, frame);
    m_graph->setObjectName(QStringLiteral("Picgraph1"));
    m_graph->move(120 / kTwipsPerPixel, 240 / kTwipsPerPixel);

    QGroupBox *points = placeFrame(page, QString(), 7560, 420, 2055, 3300);
    points->setObjectName(QStringLiteral("Frame8"));
    m_points = placeBareGrid(points, "MSHData", 120, 240, kPointsGridWidth, 2175);
    m_points->setCols(2);
    m_points->setFixedCols(0);
    placeLabel(points, QStringLiteral("O.M.C."), 120, 2520, 600);
    m_omc = placeBox(points, QStringLiteral("txtOMC"), 720, 2490, 855, 285);
    placeLabel(points, QStringLiteral("%"), 1620, 2520, 300);
    placeLabel(points, QString(QChar(0x03C1)) + QStringLiteral("d(max)"), 120, 2880, 600);
    m_dmax = placeBox(points, QStringLiteral("txtDmax"), 720, 2850, 855, 285);
    // Both are read off the plotted curve: the report prints them, never a typed value.
    makeComputedBox(m_omc);
    makeComputedBox(m_dmax);

    m_plot = placeButton(page, QStringLiteral("cmdOMC"), QStringLiteral("Plot Graph"), 7680, 3840, 1815, 375);
    m_preview =
        placeButton(page, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 7680, 4320, 1815, 375);
    m_print = placeButton(page, QStringLiteral("cmdPrint"), QStringLiteral("Print Data"), 7680, 4800, 1815, 375);
    m_print->hide();
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(m_plot, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGraph(); }); });
    connect(m_preview, &QPushButton::clicked, this, &CompactionForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(true); });
    computeBefore({m_preview, m_print});
}

void CompactionForm::buildButtons()
{
    auto set = [this](QGroupBox *frame, const char *suffix, QList<QPushButton *> &buttons, GridCellEditor *editor,
                      void (CompactionForm::*calculate)()) {
        const char *captions[3] = {"Input Data", "Stop", "Calculate"};
        const char *names[3] = {"cmdInput", "cmdStop", "cmdCal"};
        for (int i = 0; i < 3; ++i) {
            QPushButton *b = placeButton(frame, QString::fromLatin1(names[i]) + QString::fromLatin1(suffix),
                                         QString::fromLatin1(captions[i]), 240, 300 + 435 * i, 1455, 375);
            paintButton(b, kCommandButton);
            b->setMouseTracking(true);
            b->installEventFilter(this);
            buttons << b;
        }
        bindEntryButtons(buttons[0], buttons[1], editor);
        connect(buttons[2], &QPushButton::clicked, this, calculate);
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    };
    m_waterButtons = placeFrame(m_central, QStringLiteral("Water Content"), 9960, 3650, 1935, 1695);
    m_waterButtons->setObjectName(QStringLiteral("Frame4"));
    set(m_waterButtons, "", m_waterSet, m_waterEditor.get(), &CompactionForm::CalculateWaterContent);
    m_densityButtons = placeFrame(m_central, QStringLiteral("Density"), 9960, 6120, 1935, 1695);
    m_densityButtons->setObjectName(QStringLiteral("Frame3"));
    set(m_densityButtons, "1", m_densitySet, m_densityEditor.get(), &CompactionForm::CalculateDensity);
}

void CompactionForm::highlight(QPushButton *button)
{
    paintButton(button, kButtonLit);
}

void CompactionForm::unhighlight(const QList<QPushButton *> &buttons)
{
    for (QPushButton *b : buttons)
        paintButton(b, kCommandButton);
}

bool CompactionForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseMove || t == QEvent::Enter) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (m_waterSet.contains(button) || m_densitySet.contains(button))) {
            highlight(button);
            // A move over the button is its own: it must not reach the frame, which would turn it back.
            if (t == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                return true;
        } else if (t == QEvent::MouseMove && (watched == m_waterButtons || watched == m_densityButtons)) {
            unhighlight(watched == m_waterButtons ? m_waterSet : m_densitySet);
            // The frame's surface is not the form's: the move goes no further.
            return true;
        } else if (t == QEvent::MouseMove && watched == m_central) {
            unhighlight(m_waterSet + m_densitySet);
        }
    }
    return TestForm::eventFilter(watched, event);
}

void CompactionForm::LayoutGrids()
{
    ReadingsGrid &w = *m_water;
    w.setRedraw(false);
    w.setMergeCells(GridMerge::RestrictRows);
    w.setMergeRow(0, true);
    w.setFormatString(QStringLiteral("|^1 |^1 |^2 |^2 |^3 |^3 |^4 |^4 |^5 |^5 |^6 |^6;Sample No.  |Moisture can No. "
                                     "|Wt. of Can + Wet Soil,      g |Wt. of Can + Dry Soil,       g |Wt. of Can,      "
                                     "                 g |Wt. of Water,                    g |Wt. of Dry Soil,        "
                                     "          g |Water Content,                %"));
    // Laid out from the grids' designed sizes in twips (whole pixels would lose a few twips).
    // The last title reads "6 " like its pair, so sample 6 shows one title over its two cans.
    w.setTextMatrix(0, kCans, QStringLiteral("6 "));
    const int width = kWaterGridWidth, height = kWaterGridHeight;
    for (int c = 1; c <= kCans; ++c) {
        w.setColAlignmentFixed(c, GridAlign::CenterCenter);
        w.setColAlignment(c, GridAlign::RightTop);
        w.setColWidth(c, rounded((width - 2000) / 12.0));
    }
    w.setColWidth(0, 2050);
    for (int r = 1; r < kWaterGridRows; ++r)
        for (int c = 1; c <= kCans; ++c) {
            w.setTextMatrix(r, c, QString());
            w.setCellBackColor(r, c, r >= kCanWaterRow ? kComputedCell : QColor());
        }
    for (int r = 0; r < kWaterGridRows; ++r)
        w.setRowHeight(r, rounded(height / 8.0));
    w.setRowHeight(0, rounded(height / 8.0 + 35));
    w.setCurrentCell(1, 1);
    w.setRedraw(true);

    ReadingsGrid &d = *m_density;
    d.setRedraw(false);
    for (int c = 0; c < kDensityGridCols; ++c)
        d.setColAlignment(c, GridAlign::CenterCenter);
    d.setColWidth(0, 2050);
    for (int c = 1; c <= kPoints; ++c)
        d.setColWidth(c, 1200);
    const int dh = kDensityGridHeight;
    for (int r = 0; r < kDensityGridRows; ++r) {
        d.setRowHeight(r, rounded(dh / 7.0 - 4));
        d.setTextMatrix(r, 0, QString::fromLatin1(kDensityTitles[r]));
        for (int c = 1; c <= kPoints; ++c) {
            d.setTextMatrix(r, c, QString());
            d.setCellBackColor(r, c, r >= kPointWaterContentRow ? kComputedCell : QColor());
        }
    }
    d.setRowHeight(0, rounded(dh / 7.0 + 30));
    d.setCurrentCell(1, 1);
    d.setRedraw(true);
}

void CompactionForm::LayoutPoints()
{
    if (!m_points)
        return;
    ReadingsGrid &p = *m_points;
    p.setRows(7);
    p.setFixedRows(1);
    p.setColAlignmentFixed(0, GridAlign::CenterCenter);
    p.setColAlignmentFixed(1, GridAlign::CenterCenter);
    p.setFormatString(QStringLiteral("^wc% |^density,g/cm^3"));
    p.setColWidth(0, 600);
    p.setColWidth(1, kPointsGridWidth - 600);
    for (int r = 1; r < 7; ++r)
        for (int c = 0; c < 2; ++c) {
            p.setTextMatrix(r, c, QString());
            p.setCellBackColor(r, c, r % 2 == 0 ? kComputedCell : QColor());
        }
}

void CompactionForm::Form_Load()
{
    if (m_flags.EditActive) {
        m_waterEditor->EndGridEntry();
        m_densityEditor->EndGridEntry();
    }
    // Nothing of a previous project may stay: grids, points, graph, results and preview.
    runAfterFirstPaint({});
    LayoutGrids();
    LayoutPoints();
    m_curve = CompactionCurve();
    showCurve();
    if (m_previewWindow)
        m_previewWindow->close();
    if (!openProject())
        return;
    if (!EnsureCompactionTables(m_db))
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError()),
                       Messages::Icon::Critical);
    CompactionTestData data;
    const bool loaded = LoadCompactionTestData(m_db, data);
    showTestData(data);
    recalculateQuietly();
    m_followed = inputsShown();
    if (!loaded)
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The test data cannot be loaded completely. %1").arg(m_db.lastError()),
                       Messages::Icon::Exclamation);
}

void CompactionForm::showTestData(const CompactionTestData &data)
{
    fillGridCells(*m_water, data.water, 1, kWaterGridRows - 1);
    fillGridCells(*m_density, data.density, 0, kDensityGridRows - 1);
}

CompactionStatus CompactionForm::calculateWater()
{
    TextTable water = tableFromGrid(*m_water);
    const CompactionStatus status = gv::CalculateWaterContent(water);
    fillResultCells(*m_water, water, kCanWaterRow, kCanWaterContentRow);
    m_waterNamed = !status.ok();
    return status;
}

CompactionStatus CompactionForm::calculateDensityCells()
{
    TextTable density = tableFromGrid(*m_density);
    const CompactionStatus status =
        gv::CalculateDensity(tableFromGrid(*m_water), density, m_general->box(QStringLiteral("txtHeight"))->text(),
                             m_general->box(QStringLiteral("txtDia"))->text());
    fillResultCells(*m_density, density, kPointWaterContentRow, kPointDryDensityRow);
    m_densityNamed = !status.ok();
    return status;
}

CompactionStatus CompactionForm::calculateDensity()
{
    const CompactionStatus status = calculateDensityCells();
    // The curve follows the points it is drawn from: a curve and results of other points are never kept.
    runAfterFirstPaint({});
    plotCurve(tableFromGrid(*m_density));
    return status;
}

void CompactionForm::plotCurve(const TextTable &density)
{
    m_curve = PlotCompactionCurve(density);
    showCurve();
}

void CompactionForm::recalculateQuietly()
{
    calculateWater();
    if (isVisible()) {
        calculateDensity();
        return;
    }
    // Before the form is first shown, the curve of the loaded points waits for its first paint: only the graph
    // page and the report show it.
    calculateDensityCells();
    runAfterFirstPaint([this, density = tableFromGrid(*m_density)] { plotCurve(density); });
}

QString CompactionForm::inputsShown() const
{
    QStringList shown{m_general->box(QStringLiteral("txtHeight"))->text(),
                      m_general->box(QStringLiteral("txtDia"))->text()};
    for (int r = kCanNumberRow; r <= kCanTareRow; ++r)
        for (int c = 1; c <= kCans; ++c)
            shown << m_water->textMatrix(r, c);
    for (int r = kPointAssumedRow; r <= kPointMoldRow; ++r)
        for (int c = 1; c <= kPoints; ++c)
            shown << m_density->textMatrix(r, c);
    return shown.join(QChar(0x1F));
}

void CompactionForm::followInputs()
{
    // A cell or box left as it was changes nothing.
    const QString shown = inputsShown();
    if (shown == m_followed)
        return;
    m_followed = shown;
    recalculateQuietly();
    showPoints();
}

void CompactionForm::CalculateWaterContent()
{
    Messages::warn(this, calculateWater().messages);
}

void CompactionForm::CalculateDensity()
{
    Messages::warn(this, calculateDensity().messages);
}

void CompactionForm::CopyPoints()
{
    ensurePage(1);
    showPoints();
}

void CompactionForm::showPoints()
{
    if (!m_points)
        return;
    const TextTable points = compactionPoints(tableFromGrid(*m_density));
    m_points->setRows(points.rows());
    for (int r = 1; r < points.rows(); ++r)
        for (int c = 0; c < 2; ++c) {
            m_points->setTextMatrix(r, c, points.cell(r, c));
            m_points->setCellBackColor(r, c, r % 2 == 0 ? kComputedCell : QColor());
        }
}

void CompactionForm::showCurve()
{
    if (!m_graph)
        return;
    m_graph->setDrawing([curve = m_curve](Surface &s, const QRectF &target) { DrawCompactionGraph(s, target, curve); });
    m_omc->setText(m_curve.omc);
    m_dmax->setText(m_curve.dmax);
}

void CompactionForm::PlotGraph()
{
    runAfterFirstPaint({});
    m_curve = PlotCompactionCurve(tableFromGrid(*m_density));
    CopyPoints();
    showCurve();
    // Why nothing was plotted, or why the curve gives no optimum, and the points the graph leaves out. A preview
    // about to open carries why the curve is missing on its page: that is said there alone. A point left without a
    // water content or density is "Calculate"'s to name: the graph says in its plot why it has no curve.
    const bool previewing = showPressed() == m_preview;
    const bool causeNamed = m_curve.causeCalculated && (m_waterNamed || m_densityNamed);
    QStringList told = m_curve.leftOut;
    if (!m_curve.message.isEmpty() && !causeNamed && !(previewing && !compactionGraphNote(m_curve).isEmpty()))
        told.prepend(m_curve.message);
    if (!told.isEmpty())
        Messages::warn(this, told);
}

CompactionTestData CompactionForm::testData() const
{
    CompactionTestData data;
    data.water = tableFromGrid(*m_water);
    data.density = tableFromGrid(*m_density);
    return data;
}

bool CompactionForm::SaveTestData()
{
    return saveWith(SaveCompactionTestData, testData());
}

CompactionReportData CompactionForm::reportData() const
{
    settle();
    CompactionReportData d;
    d.frame =
        compactionPageFrame(m_labName->text(), m_status->databaseText(), soilGeneralData(m_general->generalData()));
    d.hammer = m_general->combo(QStringLiteral("cboWt"))->currentText();
    d.blows = m_general->combo(QStringLiteral("cboBlow"))->currentText();
    d.layers = m_general->combo(QStringLiteral("cboLayer"))->currentText();
    d.height = m_general->box(QStringLiteral("txtHeight"))->text();
    d.diameter = m_general->box(QStringLiteral("txtDia"))->text();
    d.water = tableFromGrid(*m_water);
    d.density = tableFromGrid(*m_density);
    d.graph = [curve = m_curve](Surface &s, const QRectF &target, double shift) {
        DrawCompactionGraph(s, target, curve, shift);
    };
    d.omc = m_omc ? m_omc->text() : m_curve.omc;
    d.dmax = m_dmax ? m_dmax->text() : m_curve.dmax;
    return d;
}

void CompactionForm::ShowPreview()
{
    settle();
    ShowCompactionPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(false); }, this);
}

bool CompactionForm::PrintReport(bool printData)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    return PrintCompactionReport(this, reportData(), m_db, m_projectPath, printData);
}

void CompactionForm::computeResults()
{
    CalculateWaterContent();
    CalculateDensity();
    PlotGraph();
    // An open preview shows what was just worked out.
    if (m_previewWindow)
        m_previewWindow->showFirstPage();
}

ResultPlaces compactionResultPlaces()
{
    const QString water = QStringLiteral("MSHWt"), density = QStringLiteral("MSHDensity"),
                  points = QStringLiteral("MSHData");
    return {{water, kCanWaterRow, -1, Quantity::Positive, {}, kWeightBounds},
            {water, kCanDrySoilRow, -1, Quantity::Positive, {}, kWeightBounds},
            {water, kCanWaterContentRow, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
            {density, kPointWaterContentRow, -1, Quantity::WaterContent, {}, compactedWaterBounds()},
            {density, kPointSoilRow, -1, Quantity::Positive, {}, kWeightBounds},
            {density, kPointWetDensityRow, -1, Quantity::Density, {}, kCompactedWetDensity},
            {density, kPointDryDensityRow, -1, Quantity::Density, {}, kCompactedDryDensity},
            {points, -1, 0, Quantity::WaterContent, {}, compactedWaterBounds()},
            {points, -1, 1, Quantity::Density, {}, kCompactedDryDensity},
            {QStringLiteral("txtOMC"), -1, -1, Quantity::WaterContent, {}, kOptimumBounds},
            {QStringLiteral("txtDmax"), -1, -1, Quantity::Density, {}, kCompactedDryDensity}};
}

} // namespace gv
