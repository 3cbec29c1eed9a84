#include "programs/kelpram/form.h"

#include "frame/formbuild.h"
#include "frame/generaldata.h"
#include "frame/gridtable.h"
#include "frame/materialsframe.h"
#include "frame/samplepanel.h"
#include "frame/staleresults.h"
#include "frame/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace gv {

namespace {

const QColor kGridButton(0xC0, 0xC0, 0xC0);

TestFormSpec tensionFormSpec()
{
    TestFormSpec spec;
    spec.objectName = QStringLiteral("frmTension");
    spec.title = kTensionTitle;
    spec.filePattern = QStringLiteral("TENSIONS*.mdb");
    spec.helpCode = QStringLiteral("M05");
    spec.general = materialsGeneralLayout();
    spec.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Stress Strain Curve"),
                            QStringLiteral("Database of Files")};
    return spec;
}

int rounded(double v) { return int(roundHalfEven(v)); }

QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y)
{
    return placeComputedBox(parent, QString::fromLatin1(name), x, y, 735, 315, kTensionValueWidth);
}

const char *const kSampleCaptions[kSampleGridRows] = {
    "Number of Specimen",      "Width of Specimen (mm)", "Thick of Specimen (mm)",    "Area before Test (mm^2)",
    "Area after Test (mm^2)",  "Gauge Length (mm)",      "Elongation after Test (mm)"};

// Results as a blank RESULT row holds them.
TensileResults blankTensileResults()
{
    TensileResults blank;
    for (QString *v : {&blank.pl, &blank.yield, &blank.ultimate, &blank.modulus, &blank.elong, &blank.reduction,
                       &blank.resilience, &blank.loadPl, &blank.defPl, &blank.loadYield, &blank.a, &blank.b,
                       &blank.x1, &blank.x2})
        *v = QStringLiteral("  ");
    return blank;
}

bool anyFilled(const QStringList &values)
{
    return std::any_of(values.begin(), values.end(), [](const QString &v) { return !v.trimmed().isEmpty(); });
}

} // namespace

KelpramForm::KelpramForm(QWidget *parent) : TestForm(tensionFormSpec(), parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));

    QGroupBox *right = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_calculate = placeButton(right, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 480, 1455, 375);
    m_preview = placeButton(right, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 1080, 1455, 375);
    QPushButton *print = placeButton(right, QStringLiteral("cmdPrint"), QStringLiteral("Print Report"), 240, 1560, 1455,
                                     375);
    print->hide();
    for (QPushButton *b : {m_calculate, m_preview})
        setColors(b, kCommandButton);
    connect(m_calculate, &QPushButton::clicked, this, &KelpramForm::CalculateStressStrain);
    connect(m_preview, &QPushButton::clicked, this, &KelpramForm::ShowPreview);

    // The areas, the gauge length and the elongation feed the results, and Result reads the typed loads; width and
    // thickness feed nothing.
    m_stale = std::make_unique<StaleResultsWatch>(
        this, m_sampleEditor.get(), m_readingsEditor.get(),
        StaleResultsWatch::Rules{
            .specimens = kTensionSpecimens,
            .sampleRowFeeds = [](int row) { return row >= kAreaBeforeRow && row <= kElongRow; },
            .held = [this](int n) { return resultsHeld(n); },
            .clear = [this](int n) { clearResults(n); },
            .inputs = QStringLiteral("the readings, sample data or loads"),
            .again = QStringLiteral("Draw the reference line, pick the load at P.L. and press \"Result\" again.")});
    for (int n = 0; n < kTensionSpecimens; ++n)
        for (QLineEdit *box : {m_loadYield[n], m_loadUltimate[n]})
            m_stale->watchBox(box, n + 1);
}

KelpramForm::~KelpramForm() = default;

void KelpramForm::buildDataPage(QWidget *page)
{
    QGroupBox *sample = placeFrame(page, QStringLiteral("Sample Data"), 120, 360, 5190, 2055);
    m_sample = placeGrid(sample, "MSHSdata", 120, 240, 4935, 1695);
    m_sample->setRows(kSampleGridRows);
    m_sample->setCols(kSampleGridCols);
    m_sample->setFixedRows(1);
    m_sample->setFixedCols(1);
    GridInputBlock sb;
    sb.firstRow = 1;
    sb.lastRow = kSampleGridRows - 1;
    sb.inputColumns = cellRange(1, kTensionSpecimens);
    sb.wrapColumn = 1;
    sb.leftAtFirstReloads = true;
    sb.startRow = sb.parkRow = 1;
    sb.startCol = sb.parkCol = 1;
    sb.cellWidth = sampleCellWidth;
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, sb, QStringLiteral("txtData"));

    for (int k = 0; k < 2; ++k) {
        QGroupBox *loads = placeFrame(page, k == 0 ? QStringLiteral("Yield Load(kg)") : QStringLiteral("Ultimate Load(kg)"),
                                      k == 0 ? 5400 : 7560, 510, 2055, 1440);
        for (int n = 0; n < kTensionSpecimens; ++n) {
            placeBlueLabel(loads, QStringLiteral("Specimen No.%1").arg(n + 1), 120, 300 + 360 * n, 1150);
            QLineEdit *box = placeBox(loads, QStringLiteral("%1%2").arg(k == 0 ? "txtLoady" : "txtLoadm").arg(n + 1),
                                      1320, 280 + 360 * n, 615, 285);
            fitBoxToColumn(box, kTensionValueWidth);
            (k == 0 ? m_loadYield : m_loadUltimate)[n] = box;
        }
    }
    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 5400, 2040,
                                             2055, kGridButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 7560, 2040, 2055, kGridButton);
    bindEntryButtons(input, stop, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 2565, 9495, 2295);
    m_head = placeGrid(monitor, "MSHHead1", 120, 240, 9000, 495);
    m_readings = placeGrid(monitor, "MSHTension", 120, 720, 9255, 1455);
    m_readings->setCols(kReadingCols);
    m_readings->setFixedRows(0);
    m_readings->setFixedCols(0);
    GridInputBlock rb;
    rb.firstRow = 0;
    rb.inputColumns = cellRange(0, 4);
    rb.wrapColumn = 0;
    rb.appendAtEnd = true;
    rb.leftAtFirstReloads = false;
    rb.offInputMove = OffInputMove::None;
    rb.markedColumns = cellRange(4, 6);
    rb.markColor = kComputedCell;
    rb.cellWidth = readingCellWidth;
    m_readingsEditor = std::make_unique<GridCellEditor>(m_readings, m_flags, rb, QStringLiteral("txtData1"));
    QPushButton *input1 = placeColouredButton(page, QStringLiteral("cmdInput1"), QStringLiteral("Input Data"), 7560,
                                              4920, 975, kGridButton);
    QPushButton *stop1 =
        placeColouredButton(page, QStringLiteral("cmdStop1"), QStringLiteral("Stop"), 8640, 4920, 975, kGridButton);
    bindEntryButtons(input1, stop1, m_readingsEditor.get());
}

void KelpramForm::buildGraphPage(QWidget *page)
{
    m_panel = new SpecimenGraphPanel(page, kTensionSpecimens);
    connect(m_panel, &SpecimenGraphPanel::pressed, this, &KelpramForm::graphPressed);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 360, 3385, 2805);
    struct ResultPlace {
        const char *name, *caption, *unit;
        int top;
    };
    const ResultPlace places[7] = {{"txtStrengthpl", "Proportional Limit Strength", "ksc", 210},
                                   {"txtYield", "Yield Strength ", "ksc", 600},
                                   {"txtUltimate", "Ultimate Tensile Strength", "ksc", 960},
                                   {"txtElong", "Percentage of Elongation", "%", 1320},
                                   {"txtReduction", "Percentage of Area Reduction", "%", 1680},
                                   {"txtModulus", "Modulus of Elasticity", "ksc", 2040},
                                   {"txtResilience", "Modulus of Resilience", "ksc", 2400}};
    QLineEdit *shown[7];
    for (int i = 0; i < 7; ++i) {
        // A steel modulus runs to seven digits before the point ("2040816.33"): its box reaches 300 twips further
        // left, into the room its shorter caption leaves.
        const int widen = QLatin1String(places[i].name) == QLatin1String("txtModulus") ? 300 : 0;
        placeBlueLabel(results, QString::fromLatin1(places[i].caption), 120, places[i].top + 30, 2150 - widen);
        shown[i] = placeComputedBox(results, QString::fromLatin1(places[i].name), 2310 - widen, places[i].top,
                                    735 + widen, 315, kTensionValueWidth);
        placeLabel(results, QString::fromLatin1(places[i].unit), 3075, places[i].top + 30, 300);
    }
    QGroupBox *select = placeFrame(page, QStringLiteral("Select"), 6240, 3240, 3385, 1035);
    m_pl = placeCheck(select, QStringLiteral("chkPL"), QStringLiteral("Load at P.L."), 120, 240, 2100, 315);
    QLineEdit *pl = resultBox(select, "txtPL", 2310, 240);
    placeLabel(select, QStringLiteral("kg"), 3075, 270, 300);
    m_offset = placeCheck(select, QStringLiteral("chkOffset"), QStringLiteral("Load at Yield Point"), 120, 585, 2100, 315);
    QLineEdit *loadY = resultBox(select, "txtStrengthy", 2310, 585);
    placeLabel(select, QStringLiteral("kg"), 3075, 615, 300);

    m_panel->buildSelector(page,
                           {QRect(6240, 4275, 3385, 615), QRect(120, 210, 1250, 300), QRect(2760, 210, 240, 300),
                            QPoint(3000, 210)},
                           [this](QGroupBox *frame) {
                               m_smooth = placeCheck(frame, QStringLiteral("chkSmooth"), QStringLiteral("Smooth Line"), 1400, 210,
                                                     1300, 300);
                           });
    m_draw = m_panel->drawCheck();
    connect(m_panel, &SpecimenGraphPanel::nextRequested, this, &KelpramForm::SelectNextSpecimen);
    connect(m_panel, &SpecimenGraphPanel::previousRequested, this, &KelpramForm::SelectPreviousSpecimen);

    m_plot = placeButton(page, QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), 6240, 4920, 1575, 350);
    m_result = placeButton(page, QStringLiteral("cmdResult"), QStringLiteral("Result"), 8040, 4920, 1575, 350);
    m_ofset = placeButton(page, QStringLiteral("cmdOfset"), QStringLiteral("Offset Line"), 6240, 4920, 975, 350);
    m_ofset->hide();
    m_ofset->setEnabled(false);
    setColors(m_plot, kGridButton);
    setColors(m_result, kGridButton);
    connect(m_plot, &QPushButton::clicked, this, &KelpramForm::PlotStressStrainGraph);
    connect(m_result, &QPushButton::clicked, this, &KelpramForm::CalculateTensileResults);
    connect(m_draw, &QCheckBox::toggled, this, &KelpramForm::StartDrawLine);
    connect(m_pl, &QCheckBox::toggled, this, &KelpramForm::FixDrawnLine);

    // The stored line and the picked strain are kept in hidden boxes, as the RESULT row holds them.
    const char *hidden[5] = {"txtDef", "txtA", "txtB", "txtX1", "txtX2"};
    QLineEdit *hiddenBoxes[5];
    for (int i = 0; i < 5; ++i) {
        hiddenBoxes[i] = placeBox(m_central, QString::fromLatin1(hidden[i]), 9960, 3840, 1935, 315);
        hiddenBoxes[i]->hide();
    }
    // RESULT's column order: the seven results, txtPL, txtDef, txtStrengthy, the line.
    QLineEdit *order[14] = {shown[0], shown[1],       shown[2],       shown[5],       shown[3],
                            shown[4], shown[6],       pl,             hiddenBoxes[0], loadY,
                            hiddenBoxes[1], hiddenBoxes[2], hiddenBoxes[3], hiddenBoxes[4]};
    std::copy(std::begin(order), std::end(order), m_boxes);
}

void KelpramForm::LayoutGrids()
{
    ReadingsGrid &s = *m_sample;
    s.setRedraw(false);
    s.setColWidth(0, 2300);
    for (int c = 1; c < kSampleGridCols; ++c)
        s.setColWidth(c, rounded((4935 - 2300) / 3.0));
    for (int c = 0; c < kSampleGridCols; ++c) {
        s.setColAlignment(c, GridAlign::CenterCenter);
        s.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    for (int r = 0; r < kSampleGridRows; ++r)
        s.setTextMatrix(r, 0, QString::fromLatin1(kSampleCaptions[r]));
    for (int c = 1; c < kSampleGridCols; ++c) {
        s.setTextMatrix(0, c, QStringLiteral("     No.%1").arg(c));
        for (int r = 1; r < kSampleGridRows; ++r)
            s.setTextMatrix(r, c, QString());
    }
    s.setCurrentCell(1, 1);
    s.setRedraw(true);

    ReadingsGrid &h = *m_head;
    h.setRedraw(false);
    h.setRows(3);
    h.setCols(kReadingCols);
    h.setFixedRows(2);
    h.setFixedCols(0);
    h.setMergeCells(GridMerge::Free);
    h.setMergeCol(0, true);
    h.setMergeRow(0, true);
    for (int c = 0; c < 4; ++c)
        h.setColWidth(c, 700);
    for (int c = 4; c < kReadingCols; ++c)
        h.setColWidth(c, rounded((9000 - 2800) / 6.0));
    const QString load = QStringLiteral("Load\r\n(kg)"), def = QStringLiteral("Deformation  (mm)");
    const QStringList row0{load, def, def, def, "No.1", "No.1", "No.2", "No.2", "No.3", "No.3"};
    const QStringList row1{load, "No.1", "No.2", "No.3", "Stress(ksc)", "Strain", "Stress(ksc)", "Strain",
                           "Stress(ksc)", "Strain"};
    for (int c = 0; c < kReadingCols; ++c) {
        h.setColAlignmentFixed(c, GridAlign::CenterCenter);
        h.setTextMatrix(0, c, row0[c]);
        h.setTextMatrix(1, c, row1[c]);
    }
    h.setRedraw(true);

    ReadingsGrid &t = *m_readings;
    t.setRedraw(false);
    t.setRows(1);
    for (int c = 0; c < 4; ++c)
        t.setColWidth(c, 700);
    for (int c = 4; c < kReadingCols; ++c)
        t.setColWidth(c, rounded((9255 - 3000) / 6.0));
    for (int c = 0; c < kReadingCols; ++c) {
        t.setColAlignment(c, GridAlign::CenterCenter);
        t.setTextMatrix(0, c, QStringLiteral("  "));
        if (c >= 4)
            t.setCellBackColor(0, c, kComputedCell);
    }
    t.setCurrentCell(0, 0);
    t.setRedraw(true);
    if (m_stale)
        m_stale->remember();
}

void KelpramForm::showTestData(const TensionTestData &data)
{
    for (int r = 1; r < kSampleGridRows; ++r)
        for (int c = 1; c < kSampleGridCols; ++c)
            m_sample->setTextMatrix(r, c, data.sample.cell(r, c));
    for (int n = 0; n < kTensionSpecimens; ++n) {
        m_loadYield[n]->setText(data.loadYield.value(n));
        m_loadUltimate[n]->setText(data.loadUltimate.value(n));
    }
    fillGrid(*m_readings, data.readings, cellRange(4, 6), kComputedCell);
    m_stale->remember();
}

bool KelpramForm::resultsHeld(int n)
{
    const std::optional<TensileResults> stored = m_db.isOpen() ? LoadTensileResults(m_db, n) : std::nullopt;
    return (stored && anyFilled(stored->values())) || (n == specimen() && anyFilled(shownResults().values()));
}

void KelpramForm::clearResults(int n)
{
    const TensileResults blank = blankTensileResults();
    if (n == specimen())
        showResults(blank);
    if (m_db.isOpen() && !StoreTensileResults(m_db, n, blank))
        Messages::show(this, QStringLiteral("Can't update this file."), m_db.lastError(), Messages::Icon::Information);
}

void KelpramForm::showResults(const TensileResults &r) { setBoxTexts(m_boxes, r.values()); }

TensileResults KelpramForm::shownResults() const { return TensileResults::fromValues(boxTexts(m_boxes)); }

void KelpramForm::Form_Load()
{
    if (m_flags.EditActive) {
        m_sampleEditor->EndGridEntry();
        m_readingsEditor->EndGridEntry();
    }
    // Nothing of a previous project may stay: grids, loads, results, the graph and the drawing state.
    const QSignalBlocker b1(m_draw), b2(m_pl);
    m_draw->setChecked(false);
    m_pl->setChecked(false);
    m_offset->setChecked(false);
    LayoutGrids();
    for (int n = 0; n < kTensionSpecimens; ++n) {
        m_loadYield[n]->clear();
        m_loadUltimate[n]->clear();
    }
    m_stale->remember();
    showResults(TensileResults());
    m_panel->reset();
    m_plotted = m_drawnOn = 0;
    if (m_previewWindow)
        m_previewWindow->close();
    if (!openProject())
        return;
    QStringList problems;
    if (!EnsureTensionTables(m_db))
        problems << QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError());
    TensionTestData data;
    problems << LoadTensionTestData(m_db, data);
    showTestData(data);
    if (const auto r = LoadTensileResults(m_db, 1))
        showResults(*r);
    else
        problems << QStringLiteral("The results of specimen No.1 cannot be loaded.");
    showWarnings(this, problems);
}

void KelpramForm::CalculateStressStrain()
{
    const TextTable before = tableFromGrid(*m_readings);
    TextTable readings = before;
    const QStringList messages = gv::CalculateStressStrain(tableFromGrid(*m_sample), readings);
    for (int r = 0; r < readings.rows(); ++r)
        for (int c = 4; c < kReadingCols; ++c)
            m_readings->setTextMatrix(r, c, readings.cell(r, c));
    showWarnings(this, messages);
    // A specimen whose stresses or strains came out otherwise than before has results of another curve.
    QList<int> changed;
    for (int n = 1; n <= kTensionSpecimens; ++n)
        if (specimenReadings(before, n).points != specimenReadings(readings, n).points)
            changed << n;
    if (!changed.isEmpty())
        m_stale->clear(changed);
}

int KelpramForm::specimen() const { return m_panel->specimen(); }

QString KelpramForm::areaBefore() const
{
    const int n = specimen();
    return n ? m_sample->textMatrix(kAreaBeforeRow, n) : QString();
}

void KelpramForm::PlotStressStrainGraph()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {QStringLiteral("The specimen number beside \"Smooth Line\" must be 1, 2 or 3.")});
        return;
    }
    const SpecimenReadings points = specimenReadings(tableFromGrid(*m_readings), n);
    if (const auto r = LoadTensileResults(m_db, n))
        showResults(*r);
    const TensileResults r = shownResults();
    const ReferenceLine line{r.a, r.b, r.x1, r.x2};
    SpecimenGraphOptions opt;
    opt.smooth = m_smooth->isChecked();
    opt.splineXPattern = QStringLiteral("##0.00000");
    m_panel->plot(points, line, opt);
    // Markers left on another specimen's graph are no line of this one.
    if (m_drawnOn != n)
        m_drawnOn = 0;
    m_plotted = n;
    if (opt.smooth) {
        if (const QString message = m_panel->smoothMessage(); !message.isEmpty())
            showWarnings(this, {message});
    }
}

void KelpramForm::SelectPreviousSpecimen()
{
    if (m_panel->stepSpecimen(-1))
        PlotStressStrainGraph();
}

void KelpramForm::SelectNextSpecimen()
{
    if (m_panel->stepSpecimen(+1))
        PlotStressStrainGraph();
}

void KelpramForm::StartDrawLine(bool on)
{
    overlay()->setCrossPointer(on);
    m_ofset->setEnabled(on);
    if (!on)
        return;
    const int n = specimen();
    if (!n) {
        showWarnings(this, {QStringLiteral("The specimen number beside \"Smooth Line\" must be 1, 2 or 3.")});
        return;
    }
    // A new line makes the specimen's results void: they are blanked in the boxes and its RESULT row at once.
    const TensileResults blank = blankTensileResults();
    showResults(blank);
    if (m_db.isOpen() && !StoreTensileResults(m_db, n, blank))
        Messages::show(this, QStringLiteral("Can't update this file."), m_db.lastError(), Messages::Icon::Information);
    PlotStressStrainGraph();
    overlay()->setCrossPointer(true);
}

void KelpramForm::FixDrawnLine(bool on)
{
    m_panel->pick().fix();
    overlay()->update();
    m_draw->setChecked(false);
    overlay()->setCrossPointer(on);
    if (on) {
        m_boxes[7]->setText(QStringLiteral("  "));
        m_boxes[8]->setText(QStringLiteral("  "));
    }
}

void KelpramForm::graphPressed(QPointF at)
{
    // With "Draw Line" ticked the press placed a marker on the graph shown.
    if (m_draw->isChecked())
        m_drawnOn = m_plotted;
    const bool pickPl = m_pl->isChecked(), pickYield = m_offset->isChecked();
    if (!pickPl && !pickYield)
        return;
    if (!m_panel->scale().plotted) {
        showWarnings(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    const double H = SpecimenGraphLayout().plot.height();
    if (pickPl) {
        const PickedLoad p = pickProportionalLimit(m_panel->scale(), H, at, areaBefore());
        m_boxes[7]->setText(p.load);
        m_boxes[8]->setText(p.strain);
        m_pl->setChecked(false);
        if (!p.message.isEmpty())
            showWarnings(this, {p.message});
    } else {
        const PickedLoad p = pickYieldLoad(m_panel->scale(), H, at, areaBefore());
        m_boxes[9]->setText(p.load);
        m_offset->setChecked(false);
        if (!p.message.isEmpty())
            showWarnings(this, {p.message});
    }
}

void KelpramForm::CalculateTensileResults()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {QStringLiteral("The specimen number beside \"Smooth Line\" must be 1, 2 or 3.")});
        return;
    }
    if (!m_panel->scale().plotted) {
        showWarnings(this, {QStringLiteral("Plot the graph and draw the reference line first.")});
        return;
    }
    // The line is fitted only on the graph it was drawn on; another specimen's markers would give a foreign line.
    if (m_drawnOn != n) {
        showWarnings(this, {QStringLiteral("Specimen No.%1 has no reference line of its own: tick \"Draw Line\", draw "
                                           "it on the graph of specimen No.%1 and press \"Result\" again.")
                                .arg(n)});
        return;
    }
    const auto line = fitReferenceLine(m_panel->pick().markerCentre(1), m_panel->pick().markerCentre(2), m_panel->scale());
    if (!line) {
        showWarnings(this, {QStringLiteral("Draw the reference line first: its two ends stand at one strain.")});
        return;
    }
    m_panel->pick().endsOnMarkers();
    TensileInputs in;
    in.areaBefore = m_sample->textMatrix(kAreaBeforeRow, n);
    in.areaAfter = m_sample->textMatrix(kAreaAfterRow, n);
    in.gauge = m_sample->textMatrix(kGaugeRow, n);
    in.elongation = m_sample->textMatrix(kElongRow, n);
    in.loadYield = m_loadYield[n - 1]->text();
    in.loadUltimate = m_loadUltimate[n - 1]->text();
    in.specimen = n;
    // The results now stand on the loads as they read here.
    m_stale->rememberBox(m_loadYield[n - 1]);
    m_stale->rememberBox(m_loadUltimate[n - 1]);
    TensileResults r = shownResults();
    const QStringList messages = gv::CalculateTensileResults(in, *line, r);
    showResults(r);
    showWarnings(this, messages);
}

TensionTestData KelpramForm::testData() const
{
    TensionTestData data;
    data.sample = tableFromGrid(*m_sample);
    for (int n = 0; n < kTensionSpecimens; ++n) {
        data.loadYield[n] = m_loadYield[n]->text();
        data.loadUltimate[n] = m_loadUltimate[n]->text();
    }
    data.readings = tableFromGrid(*m_readings);
    return data;
}

bool KelpramForm::SaveTestData()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {QStringLiteral("The specimen number beside \"Smooth Line\" must be 1, 2 or 3.")});
        return false;
    }
    const TensionTestData data = testData();
    const TensileResults results = shownResults();
    return runSave(
        [&](Database &db) { return SaveTensionTestData(db, m_general->generalData(), data, n, results); });
}

TensionReportData KelpramForm::reportData()
{
    TensionReportData d;
    d.frame = tensionPageFrame(m_status->databaseText(), materialsGeneralData(m_general->generalData()));
    const TensionTestData data = testData();
    d.sample = data.sample;
    d.loadYield = data.loadYield;
    d.loadUltimate = data.loadUltimate;
    d.readings = data.readings;
    d.smooth = m_smooth->isChecked();
    d.results = [this](int specimen) {
        return LoadTensileResults(m_db, specimen).value_or(TensileResults());
    };
    return d;
}

void KelpramForm::ShowPreview()
{
    ShowTensionPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool KelpramForm::PrintReport(PrintTo to)
{
    return PrintTensionReport(this, reportData(), m_db, m_projectPath, to);
}

} // namespace gv
