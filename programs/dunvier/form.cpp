#include "programs/dunvier/form.h"

#include "frame/formbuild.h"
#include "frame/generaldata.h"
#include "frame/gridtable.h"
#include "frame/materialsframe.h"
#include "frame/samplepanel.h"
#include "frame/statusbar.h"
#include "platform/grid.h"
#include "frame/staleresults.h"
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

// Indices of the RESULT2 boxes.
enum Box { BearingPl, MaxLoad, LoadPl, DefPl, Ultimate, LineA, LineB, LineX1, LineX2 };

TestFormSpec jointFormSpec()
{
    TestFormSpec spec;
    spec.objectName = QStringLiteral("frmJoint");
    spec.title = kJointTitle;
    spec.caption = QStringLiteral("Test of Timber Bolted Joint Perpendicular to Grain"); // one blank, unlike the title
    spec.filePattern = QStringLiteral("JOINT*.mdb");
    spec.helpCode = QStringLiteral("M12");
    spec.general = materialsGeneralLayout();
    spec.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Load Deformation Curve"),
                            QStringLiteral("Database of Files")};
    return spec;
}

int rounded(double v) { return int(roundHalfEven(v)); }

QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y, int width = kJointValueWidth)
{
    return placeComputedBox(parent, QString::fromLatin1(name), x, y, 855, 315, width);
}

const char *const kSampleCaptions[kJointSampleRows] = {
    "Number of Specimen",          "Type of Wood",
    "Thickness of Specimen (inch)", "Width of Specimen (inch)",
    "Weight of Specimen (g)",      "Thickness of Splice Plated (inch)",
    "Diameter of Bolt (inch)",     "Diameter of Bolt Hole (inch)"};

const QString kNumberMessage = QStringLiteral("The specimen number beside \"Draw Line\" must be 1, 2 or 3.");

// Results as a blank RESULT2 row holds them.
JointResults blankJointResults()
{
    const QString two = QStringLiteral("  "), three = QStringLiteral("   "), four = QStringLiteral("    ");
    return JointResults{two, two, three, three, three, three, three, four, four};
}

bool anyFilled(const QStringList &values)
{
    return std::any_of(values.begin(), values.end(), [](const QString &v) { return !v.trimmed().isEmpty(); });
}

QString noLineMessage(int specimen)
{
    return QStringLiteral("Specimen No.%1 has no line of its own: tick \"Draw Line\", draw it on the graph of "
                          "specimen No.%1 and tick \"Load at P.L.\".")
        .arg(specimen);
}

} // namespace

DunvierForm::DunvierForm(QWidget *parent) : TestForm(jointFormSpec(), parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));

    QGroupBox *right = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_preview = placeButton(right, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 780, 1455, 375);
    setColors(m_preview, kCommandButton);
    connect(m_preview, &QPushButton::clicked, this, &DunvierForm::ShowPreview);

    // The thickness and the bolt diameter feed the bearing stress, and the pick of the P.L. takes Pmax as the
    // ultimate load; the other sizes feed no result.
    m_stale = std::make_unique<StaleResultsWatch>(
        this, m_sampleEditor.get(), m_readingsEditor.get(),
        StaleResultsWatch::Rules{
            .specimens = kJointSpecimens,
            .sampleRowFeeds = [](int row) { return row == kThicknessRow || row == kBoltRow; },
            .held = [this](int n) { return resultsHeld(n); },
            .clear = [this](int n) { clearResults(n); },
            .inputs = QStringLiteral("the readings, sample data or Pmax"),
            .again = QStringLiteral("Draw the line, pick the load at P.L. and press \"Result\" again.")});
    for (int n = 0; n < kJointSpecimens; ++n)
        m_stale->watchBox(m_pmax[n], n + 1);
}

DunvierForm::~DunvierForm() = default;

void DunvierForm::buildDataPage(QWidget *page)
{
    QGroupBox *sample = placeFrame(page, QStringLiteral("Sample Data"), 120, 360, 6870, 2340);
    m_sample = placeGrid(sample, "MSHSdata", 120, 285, 6615, 1935);
    m_sample->setRows(kJointSampleRows);
    m_sample->setCols(kJointSampleCols);
    m_sample->setFixedRows(1);
    m_sample->setFixedCols(1);
    GridInputBlock sb;
    sb.firstRow = 1;
    sb.lastRow = kJointSampleRows - 1;
    sb.inputColumns = cellRange(1, kJointSpecimens);
    sb.wrapColumn = 1;
    sb.leftAtFirstReloads = true;
    sb.startRow = sb.parkRow = 1;
    sb.startCol = sb.parkCol = 1;
    sb.cellWidth = jointSampleCellWidth;
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, sb, QStringLiteral("txtData"));

    QGroupBox *loads = placeFrame(page, QStringLiteral("Ultimate Load "), 7080, 720, 2535, 1455);
    for (int n = 0; n < kJointSpecimens; ++n) {
        placeBlueLabel(loads, QStringLiteral("Pmax No.%1").arg(n + 1), 120, 300 + 360 * n, 1000);
        QLineEdit *box = placeBox(loads, QStringLiteral("txtPmax%1").arg(n + 1), 1140, 280 + 360 * n, 855, 285);
        box->setAlignment(Qt::AlignRight);
        fitBoxToColumn(box, kJointValueWidth);
        m_pmax[n] = box;
        placeLabel(loads, QStringLiteral("kg"), 2070, 300 + 360 * n, 360);
    }
    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 7080, 2280,
                                             1215, kGridButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 8400, 2280, 1215, kGridButton);
    bindEntryButtons(input, stop, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 2760, 8175, 2535);
    m_head = placeGrid(monitor, "MSHHead1", 120, 240, 7680, 495);
    m_readings = placeGrid(monitor, "MSHJoint", 120, 720, 7935, 1695);
    m_readings->setCols(kJointReadingCols);
    m_readings->setFixedRows(0);
    m_readings->setFixedCols(0);
    GridInputBlock rb;
    rb.firstRow = 0;
    rb.inputColumns = cellRange(0, kJointReadingCols);
    rb.wrapColumn = 0;
    rb.appendAtEnd = true;
    rb.leftAtFirstReloads = false;
    rb.offInputMove = OffInputMove::None;
    rb.cellWidth = jointReadingCellWidth;
    m_readingsEditor = std::make_unique<GridCellEditor>(m_readings, m_flags, rb, QStringLiteral("txtData1"));
    QPushButton *input1 = placeColouredButton(page, QStringLiteral("cmdInput1"), QStringLiteral("Input Data"), 8400,
                                              4440, 1215, kGridButton);
    QPushButton *stop1 =
        placeColouredButton(page, QStringLiteral("cmdStop1"), QStringLiteral("Stop"), 8400, 4920, 1215, kGridButton);
    bindEntryButtons(input1, stop1, m_readingsEditor.get());
}

void DunvierForm::buildGraphPage(QWidget *page)
{
    m_panel = new SpecimenGraphPanel(page, kJointSpecimens, jointGraphOptions().lineColor);
    connect(m_panel, &SpecimenGraphPanel::pressed, this, &DunvierForm::graphPressed);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 480, 3375, 1365);
    placeBlueLabel(results, QStringLiteral("Bearing Stress at P.L."), 120, 300, 1860);
    m_boxes[BearingPl] = resultBox(results, "txtBearingPL", 2000, 270);
    placeLabel(results, QStringLiteral("ksc"), 2900, 300, 420);
    QLabel *slip = placeBlueLabel(results, QStringLiteral("Max. Load Observed at a Total Slip 15 mm"), 120, 660, 1860, 600);
    slip->setWordWrap(true);
    m_boxes[MaxLoad] = resultBox(results, "txtMaxload", 2000, 810);
    placeLabel(results, QStringLiteral("kg"), 2900, 840, 420);

    QGroupBox *select = placeFrame(page, QStringLiteral("Select"), 6240, 1965, 3375, 1755);
    m_pl = placeCheck(select, QStringLiteral("chkPL"), QStringLiteral("Load at P.L."), 120, 300, 1860, 315);
    m_boxes[LoadPl] = resultBox(select, "txtPL", 2000, 300);
    placeLabel(select, QStringLiteral("kg"), 2900, 330, 420);
    placeBlueLabel(select, QStringLiteral("Deformation at P.L."), 120, 780, 1860);
    m_boxes[DefPl] = resultBox(select, "txtDef", 2000, 750);
    placeLabel(select, QStringLiteral("mm"), 2900, 780, 420);
    placeBlueLabel(select, QStringLiteral("Ultimate Load"), 120, 1230, 1860);
    m_boxes[Ultimate] = resultBox(select, "txtUltimate", 2000, 1200);
    placeLabel(select, QStringLiteral("kg"), 2900, 1230, 420);

    m_panel->buildSelector(page, {QRect(6240, 3885, 3375, 810), QRect(120, 300, 1500, 315), QRect(2000, 270, 400, 315), QPoint(2400, 270), 158});
    m_draw = m_panel->drawCheck();
    connect(m_panel, &SpecimenGraphPanel::nextRequested, this, &DunvierForm::SelectNextSpecimen);
    connect(m_panel, &SpecimenGraphPanel::previousRequested, this, &DunvierForm::SelectPreviousSpecimen);

    m_plot = placeButton(page, QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), 6240, 4920, 1575, 350);
    m_result = placeButton(page, QStringLiteral("cmdResult"), QStringLiteral("Result"), 8040, 4920, 1575, 350);
    setColors(m_plot, kGridButton);
    setColors(m_result, kGridButton);
    connect(m_plot, &QPushButton::clicked, this, &DunvierForm::PlotLoadDeformationGraph);
    connect(m_result, &QPushButton::clicked, this, &DunvierForm::CalculateJointResults);
    connect(m_draw, &QCheckBox::toggled, this, &DunvierForm::StartDrawLine);
    connect(m_pl, &QCheckBox::toggled, this, &DunvierForm::FitMarkedLine);

    // The marked line is kept in hidden boxes, as the RESULT2 row holds it.
    const char *hidden[4] = {"txtA", "txtB", "txtX1", "txtX2"};
    for (int i = 0; i < 4; ++i) {
        m_boxes[LineA + i] = placeBox(m_central, QString::fromLatin1(hidden[i]), 9960, 3840, 1935, 315);
        fitBoxToColumn(m_boxes[LineA + i], kJointLineWidth);
        m_boxes[LineA + i]->hide();
    }
}

void DunvierForm::LayoutGrids()
{
    ReadingsGrid &s = *m_sample;
    s.setRedraw(false);
    s.setColWidth(0, 3000);
    for (int c = 1; c < kJointSampleCols; ++c)
        s.setColWidth(c, rounded((6615 - 3000) / 3.0));
    for (int c = 1; c < kJointSampleCols; ++c) {
        s.setColAlignment(c, GridAlign::CenterCenter);
        s.setColAlignmentFixed(c, GridAlign::CenterCenter);
    }
    for (int r = 0; r < kJointSampleRows; ++r)
        s.setTextMatrix(r, 0, QString::fromLatin1(kSampleCaptions[r]));
    for (int c = 1; c < kJointSampleCols; ++c) {
        s.setTextMatrix(0, c, QString::number(c));
        for (int r = 1; r < kJointSampleRows; ++r)
            s.setTextMatrix(r, c, QString());
    }
    s.setCurrentCell(1, 1);
    s.setRedraw(true);

    ReadingsGrid &h = *m_head;
    h.setRedraw(false);
    h.setRows(3);
    h.setCols(kJointReadingCols);
    h.setFixedRows(2);
    h.setFixedCols(0);
    h.setMergeCells(GridMerge::Free);
    h.setMergeCol(0, true);
    h.setMergeRow(0, true);
    const QString load = QStringLiteral("Load\r\n(kg)"), def = QStringLiteral("Deformation  (mm)");
    const QStringList row0{load, def, def, def};
    const QStringList row1{load, QStringLiteral("No.1"), QStringLiteral("No.2"), QStringLiteral("No.3")};
    for (int c = 0; c < kJointReadingCols; ++c) {
        h.setColWidth(c, 1920);
        h.setColAlignmentFixed(c, GridAlign::CenterCenter);
        h.setTextMatrix(0, c, row0[c]);
        h.setTextMatrix(1, c, row1[c]);
    }
    h.setRedraw(true);

    ReadingsGrid &t = *m_readings;
    t.setRedraw(false);
    t.setRows(1);
    for (int c = 0; c < kJointReadingCols; ++c) {
        t.setColWidth(c, 1920);
        t.setColAlignment(c, GridAlign::CenterCenter);
        t.setTextMatrix(0, c, QStringLiteral("  "));
    }
    t.setCurrentCell(0, 0);
    t.setRedraw(true);
    if (m_stale)
        m_stale->remember();
}

void DunvierForm::showTestData(const JointTestData &data)
{
    for (int r = 1; r < kJointSampleRows; ++r)
        for (int c = 1; c < kJointSampleCols; ++c)
            m_sample->setTextMatrix(r, c, data.sample.cell(r, c));
    for (int n = 0; n < kJointSpecimens; ++n)
        m_pmax[n]->setText(data.pmax.value(n));
    fillGrid(*m_readings, data.readings, {}, kComputedCell);
    m_stale->remember();
}

bool DunvierForm::resultsHeld(int n)
{
    const std::optional<JointResults> stored = m_db.isOpen() ? LoadJointResults(m_db, n) : std::nullopt;
    return (stored && anyFilled(stored->values())) || (n == specimen() && anyFilled(shownResults().values()));
}

void DunvierForm::clearResults(int n)
{
    const JointResults blank = blankJointResults();
    if (n == specimen())
        showResults(blank);
    if (m_db.isOpen() && !StoreJointResults(m_db, n, blank))
        Messages::show(this, QStringLiteral("Can't update this file."), m_db.lastError(), Messages::Icon::Information);
}

void DunvierForm::showResults(const JointResults &r) { setBoxTexts(m_boxes, r.values()); }

JointResults DunvierForm::shownResults() const { return JointResults::fromValues(boxTexts(m_boxes)); }

void DunvierForm::Form_Load()
{
    if (m_flags.EditActive) {
        m_sampleEditor->EndGridEntry();
        m_readingsEditor->EndGridEntry();
    }
    // Nothing of a previous project may stay: grids, loads, results, the graph and the drawing state.
    const QSignalBlocker b1(m_draw), b2(m_pl);
    m_draw->setChecked(false);
    m_pl->setChecked(false);
    LayoutGrids();
    for (QLineEdit *box : m_pmax)
        box->clear();
    m_stale->remember();
    showResults(JointResults());
    m_panel->reset();
    m_plotted = m_drawnOn = m_lineOf = 0;
    if (m_previewWindow)
        m_previewWindow->close();
    if (!openProject())
        return;
    QStringList problems;
    if (!EnsureJointTables(m_db))
        problems << QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError());
    JointTestData data;
    problems << LoadJointTestData(m_db, data);
    showTestData(data);
    if (const auto r = LoadJointResults(m_db, 1)) {
        showResults(*r);
        m_lineOf = 1;
    } else {
        problems << QStringLiteral("The results of specimen No.1 cannot be loaded.");
    }
    showWarnings(this, problems);
}

int DunvierForm::specimen() const { return m_panel->specimen(); }

void DunvierForm::PlotLoadDeformationGraph()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return;
    }
    QStringList messages;
    const SpecimenReadings points = jointReadings(tableFromGrid(*m_readings), n, &messages);
    const JointResults r = shownResults();
    const ReferenceLine line{r.a, r.b, r.x1, r.x2};
    SpecimenGraphOptions opt = jointGraphOptions();
    if (const QString message = m_panel->plotWithCurve(points, line, opt); !message.isEmpty())
        messages << message;
    // Markers left on another specimen's graph are no line of this one.
    if (m_drawnOn != n)
        m_drawnOn = 0;
    m_plotted = n;
    showWarnings(this, messages);
}

void DunvierForm::ShowSpecimenResults()
{
    if (const auto r = LoadJointResults(m_db, specimen())) {
        showResults(*r);
        m_lineOf = specimen();
    }
    PlotLoadDeformationGraph();
}

void DunvierForm::SelectPreviousSpecimen()
{
    if (m_panel->stepSpecimen(-1))
        ShowSpecimenResults();
}

void DunvierForm::SelectNextSpecimen()
{
    // A specimen without a first reading is not offered.
    if (m_panel->stepSpecimen(+1, [this](int n) { return !m_readings->textMatrix(0, n).trimmed().isEmpty(); }))
        ShowSpecimenResults();
}

void DunvierForm::StartDrawLine(bool on)
{
    overlay()->setCrossPointer(on);
    if (!on)
        return;
    // A new line makes the shown results void; the stored row keeps them until the next save.
    showResults(blankJointResults());
    PlotLoadDeformationGraph();
    overlay()->setCrossPointer(true);
}

void DunvierForm::FitMarkedLine(bool on)
{
    const std::optional<ReferenceLine> line =
        fitReferenceLine(m_panel->pick().markerCentre(1), m_panel->pick().markerCentre(2), m_panel->scale());
    if (!m_panel->scale().plotted) {
        showWarnings(this, {QStringLiteral("Plot the graph first: the line is read on its scale.")});
    } else if (const int n = specimen(); !n || m_drawnOn != n) {
        // Markers placed on another specimen's graph would give this one a foreign line.
        showWarnings(this, {n ? noLineMessage(n) : kNumberMessage});
    } else if (!line) {
        showWarnings(this, {QStringLiteral("The two ends of the line stand at one deformation: draw the line again.")});
    } else {
        m_panel->pick().endsOnMarkers();
        m_panel->pick().fix();
        m_boxes[LineA]->setText(line->a);
        m_boxes[LineB]->setText(line->b);
        m_boxes[LineX1]->setText(line->x1);
        m_boxes[LineX2]->setText(line->x2);
        m_lineOf = m_drawnOn;
    }
    overlay()->update();
    m_draw->setChecked(false);
    overlay()->setCrossPointer(on);
    if (on) {
        m_boxes[LoadPl]->setText(QStringLiteral("  "));
        m_boxes[DefPl]->setText(QStringLiteral("  "));
    }
}

void DunvierForm::graphPressed(QPointF at)
{
    // With "Draw Line" ticked the press placed a marker on the graph shown.
    if (m_draw->isChecked())
        m_drawnOn = m_plotted;
    if (!m_pl->isChecked())
        return;
    if (!m_panel->scale().plotted) {
        showWarnings(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return;
    }
    const JointPick p = pickJointLoad(m_panel->scale(), at);
    m_boxes[LoadPl]->setText(p.load);
    m_boxes[DefPl]->setText(p.deformation);
    // The ultimate load is the one typed for the specimen, when it is a number.
    const QString pmax = m_pmax[n - 1]->text();
    m_stale->rememberBox(m_pmax[n - 1]); // the ultimate load now stands on it
    MissingInputs missing;
    const bool typed = missing.read(pmax, QStringLiteral("\"Pmax No.%1\"").arg(n)).has_value();
    m_boxes[Ultimate]->setText(typed ? pmax.trimmed() : QString());
    m_pl->setChecked(false);
    if (!typed)
        showWarnings(this, QStringList(missing.lines()) << QStringLiteral("\"Ultimate Load\" stays blank."));
}

void DunvierForm::CalculateJointResults()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return;
    }
    if (!m_panel->curve()) {
        showWarnings(this, {QStringLiteral("Plot the graph first: the results are read from its curve.")});
        return;
    }
    JointResults r = shownResults();
    QStringList messages = gv::CalculateJointResults(
        m_panel->curve()->table, m_sample->textMatrix(kThicknessRow, n), m_sample->textMatrix(kBoltRow, n), r, n);
    // Only the specimen's own line is kept with its results.
    if (m_lineOf != n || !anyFilled({r.a, r.b, r.x1, r.x2})) {
        const JointResults blank = blankJointResults();
        r.a = blank.a, r.b = blank.b, r.x1 = blank.x1, r.x2 = blank.x2;
        messages << noLineMessage(n);
    }
    showResults(r);
    showWarnings(this, messages);
}

JointTestData DunvierForm::testData() const
{
    JointTestData data;
    data.sample = tableFromGrid(*m_sample);
    for (int n = 0; n < kJointSpecimens; ++n)
        data.pmax[n] = m_pmax[n]->text();
    data.readings = tableFromGrid(*m_readings);
    return data;
}

bool DunvierForm::SaveTestData()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return false;
    }
    const JointTestData data = testData();
    const JointResults results = shownResults();
    return runSave([&](Database &db) { return SaveJointTestData(db, m_general->generalData(), data, n, results); });
}

JointReportData DunvierForm::reportData()
{
    JointReportData d;
    d.frame = jointPageFrame(m_status->databaseText(), materialsGeneralData(m_general->generalData()));
    const JointTestData data = testData();
    d.sample = data.sample;
    d.pmax = data.pmax;
    d.readings = data.readings;
    d.results = [this](int specimen) { return LoadJointResults(m_db, specimen).value_or(JointResults()); };
    return d;
}

void DunvierForm::ShowPreview()
{
    ShowJointPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool DunvierForm::PrintReport(PrintTo to) { return PrintJointReport(this, reportData(), m_db, m_projectPath, to); }

} // namespace gv
