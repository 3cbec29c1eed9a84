#include "programs/kelpram/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/pages/materialsframe.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace gv {

namespace {

TestFormPlan tensionFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmTension");
    plan.title = kTensionTitle;
    plan.filePattern = QStringLiteral("TENSIONS*.mdb");
    plan.helpCode = QStringLiteral("M05");
    plan.tables = kelpramProjectTables();
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Stress Strain Curve"),
                            QStringLiteral("Database of Files")};
    return plan;
}

// Places of a results row, in RESULT's column order.
enum Place {
    Pl,
    Yield,
    Ultimate,
    Modulus,
    Elong,
    Reduction,
    Resilience,
    LoadPl,
    DefPl,
    LoadYield,
    LineA,
    LineB,
    LineX1,
    LineX2
};

int rounded(double v)
{
    return int(roundHalfEven(v));
}

// A box the program fills from the pick on the graph or from "Result": it takes no typing and no focus.
QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y, int boxWidth = 735)
{
    QLineEdit *box = placeComputedBox(parent, QString::fromLatin1(name), x, y, boxWidth, 315, kTensionValueWidth);
    makeComputedBox(box);
    return box;
}

const QStringList kSampleCaptions{
    QStringLiteral("Number of Specimen"),        QStringLiteral("Width of Specimen (mm)"),
    QStringLiteral("Thick of Specimen (mm)"),    QStringLiteral("Area before Test (mm^2)"),
    QStringLiteral("Area after Test (mm^2)"),    QStringLiteral("Gauge Length (mm)"),
    QStringLiteral("Elongation after Test (mm)")};

const QString kNumberMessage = QStringLiteral("The specimen number beside \"Smooth Line\" must be 1, 2 or 3.");

} // namespace

KelpramForm::KelpramForm(QWidget *parent)
    : SpecimenFormOf(tensionFormPlan(), {.specimens = kTensionSpecimens, .numberMessage = kNumberMessage}, parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));

    QGroupBox *right = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_calculate = placeButton(right, QStringLiteral("cmdCal"), QStringLiteral("Calculate"), 240, 480, 1455, 375);
    placePreviewButton(right, 1080);
    QPushButton *print =
        placeButton(right, QStringLiteral("cmdPrint"), QStringLiteral("Print Report"), 240, 1560, 1455, 375);
    print->hide();
    setColors(m_calculate, kCommandButton);
    connect(m_calculate, &QPushButton::clicked, this, &KelpramForm::CalculateStressStrain);

    // Each result from the inputs it is worked out from. The graph plots stress (load over the area before the test)
    // against strain (deformation over the gauge length): the pick and the line are read on it, and the strength at
    // P.L. and both moduli rest on the pick. The yield and ultimate strengths are the typed loads over that area, the
    // elongation over the gauge length, the reduction from both areas; width and thickness feed nothing.
    const QList<int> onGraph{Pl, Modulus, Resilience, LoadPl, DefPl, LineA, LineB, LineX1, LineX2};
    watchResults(
        {.sampleFeeds =
             [](int row, int col) {
                 return row >= kAreaBeforeRow && row <= kElongRow && col >= 1 && col <= kTensionSpecimens
                            ? QList<int>{col}
                            : QList<int>();
             },
         .sampleResults =
             [onGraph](int row, int) {
                 switch (row) {
                 case kAreaBeforeRow:
                     return onGraph + QList<int>{Yield, Ultimate, Reduction};
                 case kAreaAfterRow:
                     return QList<int>{Reduction};
                 case kGaugeRow:
                     return onGraph + QList<int>{Elong};
                 case kElongRow:
                     return QList<int>{Elong};
                 default:
                     return QList<int>();
                 }
             },
         .readingResults = [onGraph](int) { return onGraph; },
         // Short names, said together where they share a word; the pick and the line go unnamed, the message
         // asking for them again.
         .names = {QStringLiteral("P.L. strength"), QStringLiteral("yield strength"),
                   QStringLiteral("ultimate strength"), QStringLiteral("elastic modulus"), QStringLiteral("elongation"),
                   QStringLiteral("area reduction"), QStringLiteral("resilience modulus"), QString(), QString(),
                   QStringLiteral("load at yield point"), QString(), QString(), QString(), QString()},
         // No result rests on the line: a new one replaces only the old.
         .onLine = {LineA, LineB, LineX1, LineX2},
         .picked = {LoadPl, DefPl, LineA, LineB, LineX1, LineX2},
         .inputs = QStringLiteral("the readings"),
         // The chain works out again at "Print Preview" and the save whatever needs no new pick.
         .again = QStringLiteral("\"Print Preview\" and the save work out the new results."),
         .againPick = QStringLiteral("Draw the line and pick the load at P.L. again; the save works out the rest.")});
    for (int n = 0; n < kTensionSpecimens; ++n) {
        watchBox(m_loadYield[n], n + 1, {Yield, LoadYield});
        watchBox(m_loadUltimate[n], n + 1, {Ultimate});
    }
}

KelpramForm::~KelpramForm() = default;

void KelpramForm::buildDataPage(QWidget *page)
{
    QGroupBox *sample = placeFrame(page, QStringLiteral("Sample Data"), 120, 360, 5190, 2055);
    placeSpecimenColumnsGrid(sample, QRect(120, 240, 4935, 1695), kSampleGridRows, sampleCellWidth);

    for (int k = 0; k < 2; ++k) {
        const QString load = k == 0 ? QStringLiteral("Yield Load(kg)") : QStringLiteral("Ultimate Load(kg)");
        QGroupBox *loads = placeFrame(page, load, k == 0 ? 5400 : 7560, 510, 2055, 1440);
        for (int n = 0; n < kTensionSpecimens; ++n) {
            placeBlueLabel(loads, QStringLiteral("Specimen No.%1").arg(n + 1), 120, 300 + 360 * n, 1150);
            QLineEdit *box = placeBox(loads, QStringLiteral("%1%2").arg(k == 0 ? "txtLoady" : "txtLoadm").arg(n + 1),
                                      1320, 280 + 360 * n, 615, 285);
            fitBoxToColumn(box, kTensionValueWidth);
            // Named by its frame and its label, as a message names it.
            setBoxCaption(box, QStringLiteral("%1 of Specimen No.%2").arg(load).arg(n + 1));
            (k == 0 ? m_loadYield : m_loadUltimate)[n] = box;
        }
    }
    placeEntryButtons(page, QString(), QPoint(5400, 2040), QPoint(7560, 2040), 2055, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 2565, 9495, 2295);
    m_head = placeGrid(monitor, "MSHHead1", 120, 240, 9000, 495);
    placeReadingsGrid(monitor, QStringLiteral("MSHTension"), QRect(120, 720, 9255, 1455), kReadingCols, cellRange(0, 4),
                      readingCellWidth, tensionMaxReadings(), cellRange(4, 6));
    placeEntryButtons(page, QStringLiteral("1"), QPoint(7560, 4920), QPoint(8640, 4920), 975, m_readingsEditor.get());

    // Connected before the results are watched: the stresses and strains are new before the warning of the results
    // cleared shows.
    connect(m_sampleEditor.get(), &GridCellEditor::entered, this, [this](int row, int, const QString &) {
        if (row == kAreaBeforeRow || row == kGaugeRow)
            followStressStrain();
    });
    connect(m_readingsEditor.get(), &GridCellEditor::entered, this, [this](int, int col, const QString &) {
        if (col <= kTensionSpecimens)
            followStressStrain();
    });
}

void KelpramForm::buildGraphPage(QWidget *page)
{
    placeGraphPanel(page);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 360, 3385, 2805);
    struct ResultBox {
        const char *name, *caption, *unit;
        int top;
    };
    const ResultBox places[7] = {{"txtStrengthpl", "Proportional Limit Strength", "ksc", 210},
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
        shown[i] = resultBox(results, places[i].name, 2310 - widen, places[i].top, 735 + widen);
        placeLabel(results, QString::fromLatin1(places[i].unit), 3075, places[i].top + 30, 300);
    }
    QGroupBox *select = placeFrame(page, QStringLiteral("Select"), 6240, 3240, 3385, 1035);
    m_pl = placeCheck(select, QStringLiteral("chkPL"), QStringLiteral("Load at P.L."), 120, 240, 2100, 315);
    QLineEdit *pl = resultBox(select, "txtPL", 2310, 240);
    placeLabel(select, QStringLiteral("kg"), 3075, 270, 300);
    m_offset =
        placeCheck(select, QStringLiteral("chkOffset"), QStringLiteral("Load at Yield Point"), 120, 585, 2100, 315);
    QLineEdit *loadY = resultBox(select, "txtStrengthy", 2310, 585);
    placeLabel(select, QStringLiteral("kg"), 3075, 615, 300);

    placeGraphCommands(
        page, {QRect(6240, 4275, 3385, 615), QRect(120, 210, 1250, 300), QRect(2760, 210, 240, 300), QPoint(3000, 210)},
        QRect(6240, 4920, 1575, 350), QRect(8040, 4920, 1575, 350), [this](QGroupBox *frame) {
            m_smooth =
                placeCheck(frame, QStringLiteral("chkSmooth"), QStringLiteral("Smooth Line"), 1400, 210, 1300, 300);
        });
    m_ofset = placeButton(page, QStringLiteral("cmdOfset"), QStringLiteral("Offset Line"), 6240, 4920, 975, 350);
    m_ofset->hide();
    m_ofset->setEnabled(false);

    // The stored line and the picked strain are kept in hidden boxes, as the RESULT row holds them.
    const char *hidden[5] = {"txtDef", "txtA", "txtB", "txtX1", "txtX2"};
    QLineEdit *hiddenBoxes[5];
    for (int i = 0; i < 5; ++i)
        hiddenBoxes[i] = placeHiddenBox(QString::fromLatin1(hidden[i]), 3840, 0);
    // RESULT's column order: the seven results, txtPL, txtDef, txtStrengthy, the line.
    QLineEdit *order[14] = {
        shown[0], shown[1],       shown[2], shown[5],       shown[3],       shown[4],       shown[6],
        pl,       hiddenBoxes[0], loadY,    hiddenBoxes[1], hiddenBoxes[2], hiddenBoxes[3], hiddenBoxes[4]};
    m_boxes.assign(std::begin(order), std::end(order));
}

void KelpramForm::LayoutGrids()
{
    layoutSpecimenColumns(
        kSampleCaptions, 4935, 2300, [](int n) { return QStringLiteral("     No.%1").arg(n); }, 0);
    const QString load = QStringLiteral("Load\r\n(kg)"), def = QStringLiteral("Deformation  (mm)");
    const int head = rounded((9000 - 2800) / 6.0), body = rounded((9255 - 3000) / 6.0);
    layoutHeadGrid(
        *m_head, 3, {load, def, def, def, "No.1", "No.1", "No.2", "No.2", "No.3", "No.3"},
        {load, "No.1", "No.2", "No.3", "Stress(ksc)", "Strain", "Stress(ksc)", "Strain", "Stress(ksc)", "Strain"},
        {700, 700, 700, 700, head, head, head, head, head, head}, {0});
    layoutReadings({700, 700, 700, 700, body, body, body, body, body, body}, kReadingCols, cellRange(4, 6));
    if (m_stale)
        m_stale->remember();
}

void KelpramForm::clearInputs()
{
    m_offset->setChecked(false);
    for (int n = 0; n < kTensionSpecimens; ++n) {
        m_loadYield[n]->clear();
        m_loadUltimate[n]->clear();
    }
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

QStringList KelpramForm::blankResults() const
{
    return QStringList(14, QStringLiteral("  "));
}

void KelpramForm::CalculateStressStrain()
{
    const TextTable before = tableFromGrid(*m_readings);
    TextTable readings = before;
    const TextTable sample = tableFromGrid(*m_sample);
    const QStringList messages = gv::CalculateStressStrain(sample, readings);
    for (int n = 1; n <= kTensionSpecimens; ++n)
        noteSizeLines(specimenSizeLines(sample, before, n), n);
    for (int r = 0; r < readings.rows(); ++r)
        for (int c = 4; c < kReadingCols; ++c)
            m_readings->setTextMatrix(r, c, readings.cell(r, c));
    Messages::warn(this, messages);
    // A specimen whose stresses or strains came out otherwise than before has results of another curve.
    QList<int> changed;
    for (int n = 1; n <= kTensionSpecimens; ++n)
        if (specimenReadings(before, n).points != specimenReadings(readings, n).points)
            changed << n;
    clearReadingResults(changed);
}

void KelpramForm::followStressStrain()
{
    TextTable readings = tableFromGrid(*m_readings);
    // Its messages are "Calculate"'s to say: here only the cells follow.
    gv::CalculateStressStrain(tableFromGrid(*m_sample), readings);
    for (int r = 0; r < readings.rows() && r < m_readings->rows(); ++r)
        for (int c = 4; c < kReadingCols; ++c)
            if (m_readings->textMatrix(r, c) != readings.cell(r, c))
                m_readings->setTextMatrix(r, c, readings.cell(r, c));
}

void KelpramForm::noteSizeLines(const SpecimenSizeLines &size, int n)
{
    // Each line names one cell: said once until that cell changes, whatever else is typed.
    qsizetype k = 0;
    if (size.area)
        warnedFrom({size.lines.value(k++)}, m_sample, {QPoint(n, kAreaBeforeRow)});
    if (size.gauge)
        warnedFrom({size.lines.value(k++)}, m_sample, {QPoint(n, kGaugeRow)});
}

QString KelpramForm::areaBefore() const
{
    const int n = specimen();
    return n ? m_sample->textMatrix(kAreaBeforeRow, n) : QString();
}

void KelpramForm::PlotStressStrainGraph()
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    // A line begun on another specimen's graph is none of this one's: its first press begins its own.
    if (n != m_plotted)
        m_lineStarted = false;
    const SpecimenReadings points = specimenReadings(tableFromGrid(*m_readings), n);
    SpecimenGraphOptions opt = tensionGraphOptions(points, m_smooth->isChecked());
    opt.splineXPattern = QStringLiteral("##0.00000");
    // While a new line is about to be drawn the stored one stays off the graph: the new one replaces it.
    m_panel->plot(points, m_draw->isChecked() && !m_lineStarted ? ReferenceLine{} : shownLine(), opt);
    notePlotted(n);
    if (opt.smooth) {
        if (const QString message = m_panel->smoothMessage(); !message.isEmpty())
            Messages::warn(this, {message});
    }
}

void KelpramForm::drawToggled(bool on)
{
    overlay()->setCrossPointer(on);
    m_ofset->setEnabled(on);
    const bool started = std::exchange(m_lineStarted, false);
    if (!on) {
        // Nothing drawn: the stored line, left off the graph for the new one, is drawn again.
        if (const int n = specimen(); !started && n && m_plotted == n)
            PlotStressStrainGraph();
        return;
    }
    if (!shownSpecimenOrWarn())
        return;
    PlotStressStrainGraph();
    overlay()->setCrossPointer(true);
}

void KelpramForm::plToggled(bool on)
{
    m_panel->pick().fix();
    endLinePick(on, m_boxes[LoadPl], m_boxes[DefPl]);
    if (!on)
        return;
    // The pick goes for a new one: the strength at P.L. and the moduli worked from it go with it.
    QStringList values = shownValues();
    const QStringList blank = blankResults();
    for (int c : {Pl, Modulus, Resilience})
        values[c] = blank.value(c);
    showValues(values);
}

void KelpramForm::graphPicked(QPointF at)
{
    // The first press of a new line: the stored line goes; the pick and the results stay, none rests on the line.
    if (m_draw->isChecked() && m_plotted && m_plotted == specimen() && !std::exchange(m_lineStarted, true))
        blankOnLine();
    const bool pickPl = m_pl->isChecked(), pickYield = m_offset->isChecked();
    if (!pickPl && !pickYield)
        return;
    if (!m_panel->scale().plotted) {
        Messages::warn(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    const double H = SpecimenGraphLayout().plot.height();
    if (pickPl) {
        const PickedLoad p = pickProportionalLimit(m_panel->scale(), H, at, areaBefore(),
                                                   loadStrainReadings(tableFromGrid(*m_readings), specimen()));
        m_boxes[7]->setText(p.load);
        m_boxes[8]->setText(p.strain);
        m_pl->setChecked(false);
        if (!p.message.isEmpty())
            Messages::warn(this, {p.message});
    } else {
        const PickedLoad p = pickYieldLoad(m_panel->scale(), H, at, areaBefore());
        takeYieldPick(specimen(), p.load);
        m_offset->setChecked(false);
        if (!p.message.isEmpty())
            Messages::warn(this, {p.message});
    }
}

void KelpramForm::takeYieldPick(int n, const QString &load)
{
    m_boxes[LoadYield]->setText(load);
    if (load.isEmpty() || n < 1 || n > kTensionSpecimens)
        return;
    // "Result" and the save work the yield out from the specimen's yield load: the pick is that load from now on.
    QLineEdit *typed = m_loadYield[n - 1];
    const QString was = typed->text().trimmed();
    if (!differs(load, was))
        return;
    typed->setText(load);
    m_stale->rememberBox(typed);
    const QString changed =
        QStringLiteral("\"%1\" is now %2, the load picked at the yield point").arg(boxCaption(typed), load) +
        (was.isEmpty() ? QString() : QStringLiteral(" (it was %1)").arg(readableText(was)));
    // The yield strength worked from the load before goes, and is said so; else the load replaced is said.
    if (m_stale->clear({n}, {Yield}, changed).isEmpty() && !was.isEmpty())
        Messages::warn(this, {changed + u'.'});
}

void KelpramForm::CalculateTensileResults()
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    if (!m_panel->scale().plotted) {
        Messages::warn(this, {QStringLiteral("Plot the graph and draw the reference line first.")});
        return;
    }
    // The line is fitted only on the graph it was drawn on; another specimen's markers would give a foreign line. A
    // specimen with no line drawn since it was shown keeps the line held with its results, when it is its own.
    std::optional<ReferenceLine> line;
    if (m_drawnOn == n) {
        line = drawnLine();
        if (!line) {
            Messages::warn(this, {QStringLiteral("Draw the reference line first: its two ends stand at one point.")});
            return;
        }
        m_panel->pick().endsOnMarkers();
    } else if (const ReferenceLine held = shownLine(); m_lineOf == n && !held.isBlank()) {
        line = held;
    } else {
        Messages::warn(this,
                       {QStringLiteral("Specimen No.%1 has no reference line of its own: tick \"Draw Line\", draw "
                                       "it on the graph of specimen No.%1 and press \"Result\" again.")
                            .arg(n)});
        return;
    }
    m_lineOf = n;
    TensileResults r = shownResults();
    QStringList messages;
    const TensileInputs in = tensileInputs(n, messages);
    messages << gv::CalculateTensileResults(in, *line, r);
    showValues(r.values());
    Messages::warn(this, messages);
}

std::optional<ReferenceLine> KelpramForm::drawnLine() const
{
    if (std::optional<ReferenceLine> line = markedLine())
        return line;
    const QPointF start = linePick().markerCentre(1), end = linePick().markerCentre(2);
    if (start.x() != end.x())
        return std::nullopt;
    return uprightLine(start, end, scale());
}

TensileInputs KelpramForm::tensileInputs(int n, QStringList &sizeLines)
{
    TensileInputs in;
    in.areaBefore = m_sample->textMatrix(kAreaBeforeRow, n);
    in.areaAfter = m_sample->textMatrix(kAreaAfterRow, n);
    in.gauge = m_sample->textMatrix(kGaugeRow, n);
    in.elongation = m_sample->textMatrix(kElongRow, n);
    in.loadYield = m_loadYield[n - 1]->text();
    in.loadUltimate = m_loadUltimate[n - 1]->text();
    in.specimen = n;
    const TextTable readings = tableFromGrid(*m_readings);
    in.loadStrain = loadStrainReadings(readings, n);
    // The area and the gauge length are named in the lines "Calculate" says of them, so each is said once.
    const SpecimenSizeLines size = specimenSizeLines(tableFromGrid(*m_sample), readings, n);
    noteSizeLines(size, n);
    sizeLines = size.lines;
    in.areaNamed = size.area;
    in.gaugeNamed = size.gauge;
    // The results now stand on the loads as they read here.
    m_stale->rememberBox(m_loadYield[n - 1]);
    m_stale->rememberBox(m_loadUltimate[n - 1]);
    return in;
}

QStringList KelpramForm::reworkResults(int n, QStringList &values)
{
    // A specimen not picked yet has its other results worked out without asking for its pick.
    TensileResults r = TensileResults::fromValues(values);
    QStringList messages;
    TensileInputs in = tensileInputs(n, messages);
    in.pickAsked = false;
    messages << gv::CalculateTensileResults(in, ReferenceLine{r.a, r.b, r.x1, r.x2}, r, &m_beyond);
    values = r.values();
    return messages;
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

void KelpramForm::completeReport(TensionReportData &d)
{
    d.smooth = m_smooth->isChecked();
}

void KelpramForm::computeResults()
{
    // Stress and strain; every specimen's results again on the line and pick it holds; the shown specimen's graph.
    // A result beyond its bounds is news even of a specimen whose results were never asked for: it is named too.
    // A line drawn on the shown graph and not taken yet is taken first, on the scale it was drawn on, as "Result"
    // takes it: the replot draws it and the pages print it beside the results picked against it.
    if (const int n = specimen(); n && m_drawnOn == n && m_plotted == n && shownLine().isBlank() &&
                                  (linePick().fixedLine() || linePick().markerShown(1) || linePick().markerShown(2)))
        if (const std::optional<ReferenceLine> line = drawnLine())
            keepLine(*line);
    CalculateStressStrain();
    m_beyond.clear();
    QStringList said = reworkHeldResults(true);
    for (const QString &line : std::as_const(m_beyond))
        if (!said.contains(line))
            said << line;
    Messages::warn(this, said);
    PlotStressStrainGraph();
}

ResultPlaces kelpramResultPlaces()
{
    const QString strain = QStringLiteral("a strain as a ratio, not in %: a deformation is read with either sign");
    const QString line = QStringLiteral("a term of the reference line drawn by hand");
    const QString held = QStringLiteral("heldResults");
    // Each specimen's results row, held out of sight in RESULT's column order.
    const Quantity row[14] = {Quantity::SteelStressKsc, Quantity::SteelStressKsc, Quantity::SteelStressKsc,
                              Quantity::ModulusKsc,     Quantity::Elongation,     Quantity::Percent,
                              Quantity::Positive,       Quantity::Positive,       Quantity::Positive,
                              Quantity::Positive,       Quantity::Unbounded,      Quantity::Unbounded,
                              Quantity::Unbounded,      Quantity::Unbounded};
    ResultPlaces places{
        {QStringLiteral("MSHHead1"), -1, -1, Quantity::Unbounded, QStringLiteral("the readings grid's headings")},
        {QStringLiteral("txtStrengthpl"), -1, -1, Quantity::SteelStressKsc, {}, tensionStrengthBounds()},
        {QStringLiteral("txtYield"), -1, -1, Quantity::SteelStressKsc, {}, tensionStrengthBounds()},
        {QStringLiteral("txtUltimate"), -1, -1, Quantity::SteelStressKsc, {}, tensionStrengthBounds()},
        {QStringLiteral("txtElong"), -1, -1, Quantity::Elongation, {}, tensionElongationBounds()},
        {QStringLiteral("txtReduction"), -1, -1, Quantity::Percent, {}, tensionReductionBounds()},
        {QStringLiteral("txtModulus"), -1, -1, Quantity::ModulusKsc, {}, tensionModulusBounds()},
        {QStringLiteral("txtResilience"), -1, -1, Quantity::Positive, {}, tensionResilienceBounds()},
        {QStringLiteral("txtPL"), -1, -1, Quantity::Positive, {}, machineLoadBounds()},
        {QStringLiteral("txtStrengthy"), -1, -1, Quantity::Positive, {}, machineLoadBounds()},
        {QStringLiteral("txtDef"), -1, -1, Quantity::Positive, {}, tensionPlStrainBounds()},
        {QStringLiteral("txtA"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtB"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX1"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX2"), -1, -1, Quantity::Unbounded, line},
    };
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        places << ResultPlace{QStringLiteral("MSHTension"), -1, stressColumn(n),
                              Quantity::SteelStressKsc,     {}, tensionReadingStressBounds()};
        places << ResultPlace{QStringLiteral("MSHTension"), -1, strainColumn(n),
                              Quantity::Positive,           {}, tensionStrainBounds()};
    }
    // Narrower than their quantities: what a steel plate or bar gives, the loads and the strain at P.L.
    std::optional<QuantityBounds> own[14];
    own[0] = own[1] = own[2] = tensionStrengthBounds();
    own[4] = tensionElongationBounds();
    own[5] = tensionReductionBounds();
    own[3] = tensionModulusBounds();
    own[6] = tensionResilienceBounds();
    own[7] = own[9] = machineLoadBounds();
    own[8] = tensionPlStrainBounds();
    for (int c = 0; c < 14; ++c)
        places << ResultPlace{held, -1, c, row[c], row[c] == Quantity::Unbounded && !own[c] ? line : QString(), own[c]};
    return places;
}

} // namespace gv
