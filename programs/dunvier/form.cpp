#include "programs/dunvier/form.h"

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

namespace gv {

namespace {

// Indices of the RESULT2 boxes.
enum Box { BearingPl, MaxLoad, LoadPl, DefPl, Ultimate, LineA, LineB, LineX1, LineX2 };

TestFormPlan jointFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmJoint");
    plan.title = kJointTitle;
    plan.caption = QStringLiteral("Test of Timber Bolted Joint Perpendicular to Grain"); // one blank, unlike the title
    plan.filePattern = QStringLiteral("JOINT*.mdb");
    plan.helpCode = QStringLiteral("M12");
    plan.tables = dunvierProjectTables();
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Load Deformation Curve"),
                            QStringLiteral("Database of Files")};
    return plan;
}

// A box the program fills from the pick on the graph or from "Result": it takes no typing and no focus.
QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y, int width = kJointValueWidth)
{
    QLineEdit *box = placeComputedBox(parent, QString::fromLatin1(name), x, y, 855, 315, width);
    makeComputedBox(box);
    return box;
}

const QStringList kSampleCaptions{
    QStringLiteral("Number of Specimen"),           QStringLiteral("Type of Wood"),
    QStringLiteral("Thickness of Specimen (inch)"), QStringLiteral("Width of Specimen (inch)"),
    QStringLiteral("Weight of Specimen (g)"),       QStringLiteral("Thickness of Splice Plated (inch)"),
    QStringLiteral("Diameter of Bolt (inch)"),      QStringLiteral("Diameter of Bolt Hole (inch)")};

const QString kNumberMessage = QStringLiteral("The specimen number beside \"Draw Line\" must be 1, 2 or 3.");

// Results as a blank RESULT2 row holds them.
JointResults blankJointResults()
{
    const QString two = QStringLiteral("  "), three = QStringLiteral("   "), four = QStringLiteral("    ");
    return JointResults{two, two, three, three, three, three, three, four, four};
}

} // namespace

DunvierForm::DunvierForm(QWidget *parent)
    : SpecimenFormOf(jointFormPlan(),
                     {.specimens = kJointSpecimens, .numberMessage = kNumberMessage, .nextNeedsReading = true}, parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));

    placePreviewButton(placeFrame(m_central, QString(), 9960, 5835, 1935, 1935), 780);

    // Each result from the inputs it is worked out from. The graph plots the readings, load against slip: the line
    // and the pick are read on it, the load at 15 mm on its spline, and the bearing stress is the picked load over
    // the thickness and the bolt diameter, a bolt that fits its member's width and its hole. The ultimate load is Pmax
    // as typed; the other sizes feed no result.
    const QList<int> onGraph{BearingPl, MaxLoad, LoadPl, DefPl, LineA, LineB, LineX1, LineX2};
    watchResults(
        {.sampleFeeds =
             [](int row, int col) {
                 return (row == kThicknessRow || row == kBoltRow || row == kWidthRow || row == kHoleRow) && col >= 1 &&
                                col <= kJointSpecimens
                            ? QList<int>{col}
                            : QList<int>();
             },
         .sampleResults = [](int, int) { return QList<int>{BearingPl}; },
         .readingResults = [onGraph](int) { return onGraph; },
         // Short names; the pick and the line go unnamed, the message asking for them again.
         .names = {QStringLiteral("bearing stress at P.L."), QStringLiteral("load at a slip of 15 mm"), QString(),
                   QString(), QStringLiteral("ultimate load"), QString(), QString(), QString(), QString()},
         // A new line is followed by a new pick, and the bearing stress rests on the pick.
         .onLine = {BearingPl, LoadPl, DefPl, LineA, LineB, LineX1, LineX2},
         .picked = {LoadPl, DefPl, LineA, LineB, LineX1, LineX2},
         .inputs = QStringLiteral("the readings"),
         .again = QStringLiteral("Press \"Result\" again."),
         .againPick = QStringLiteral("Draw the line, pick the load at P.L. and press \"Result\" again.")});
    for (int n = 0; n < kJointSpecimens; ++n)
        watchBox(m_pmax[n], n + 1, {Ultimate});
}

DunvierForm::~DunvierForm() = default;

void DunvierForm::buildDataPage(QWidget *page)
{
    QGroupBox *sample = placeFrame(page, QStringLiteral("Sample Data"), 120, 360, 6870, 2340);
    placeSpecimenColumnsGrid(sample, QRect(120, 285, 6615, 1935), kJointSampleRows, jointSampleCellWidth);

    QGroupBox *loads = placeFrame(page, QStringLiteral("Ultimate Load "), 7080, 720, 2535, 1455);
    for (int n = 0; n < kJointSpecimens; ++n) {
        placeBlueLabel(loads, QStringLiteral("Pmax No.%1").arg(n + 1), 120, 300 + 360 * n, 1000);
        QLineEdit *box = placeBox(loads, QStringLiteral("txtPmax%1").arg(n + 1), 1140, 280 + 360 * n, 855, 285);
        box->setAlignment(Qt::AlignRight);
        fitBoxToColumn(box, kJointValueWidth);
        m_pmax[n] = box;
        placeLabel(loads, QStringLiteral("kg"), 2070, 300 + 360 * n, 360);
    }
    placeEntryButtons(page, QString(), QPoint(7080, 2280), QPoint(8400, 2280), 1215, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 2760, 8175, 2535);
    m_head = placeGrid(monitor, "MSHHead1", 120, 240, 7680, 495);
    placeReadingsGrid(monitor, QStringLiteral("MSHJoint"), QRect(120, 720, 7935, 1695), kJointReadingCols,
                      cellRange(0, kJointReadingCols), jointReadingCellWidth, jointMaxReadings());
    placeEntryButtons(page, QStringLiteral("1"), QPoint(8400, 4440), QPoint(8400, 4920), 1215, m_readingsEditor.get());
}

void DunvierForm::buildGraphPage(QWidget *page)
{
    placeGraphPanel(page, jointGraphOptions().lineColor);
    m_boxes.resize(9);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 480, 3375, 1365);
    placeBlueLabel(results, QStringLiteral("Bearing Stress at P.L."), 120, 300, 1860);
    m_boxes[BearingPl] = resultBox(results, "txtBearingPL", 2000, 270);
    placeLabel(results, QStringLiteral("ksc"), 2900, 300, 420);
    QLabel *slip =
        placeBlueLabel(results, QStringLiteral("Max. Load Observed at a Total Slip 15 mm"), 120, 660, 1860, 600);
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

    placeGraphCommands(
        page,
        {QRect(6240, 3885, 3375, 810), QRect(120, 300, 1500, 315), QRect(2000, 270, 400, 315), QPoint(2400, 270), 158},
        QRect(6240, 4920, 1575, 350), QRect(8040, 4920, 1575, 350));

    // The marked line is kept in hidden boxes, as the RESULT2 row holds it.
    const char *hidden[4] = {"txtA", "txtB", "txtX1", "txtX2"};
    for (int i = 0; i < 4; ++i)
        m_boxes[LineA + i] = placeHiddenBox(QString::fromLatin1(hidden[i]), 3840, kJointLineWidth);
}

void DunvierForm::LayoutGrids()
{
    layoutSpecimenColumns(
        kSampleCaptions, 6615, 3000, [](int n) { return QString::number(n); }, 1);
    const QString load = QStringLiteral("Load\r\n(kg)"), def = QStringLiteral("Deformation  (mm)");
    layoutHeadGrid(*m_head, 3, {load, def, def, def},
                   {load, QStringLiteral("No.1"), QStringLiteral("No.2"), QStringLiteral("No.3")},
                   {1920, 1920, 1920, 1920}, {0});
    layoutReadings({1920, 1920, 1920, 1920}, kJointReadingCols);
    if (m_stale)
        m_stale->remember();
}

void DunvierForm::clearInputs()
{
    for (QLineEdit *box : m_pmax)
        box->clear();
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

QStringList DunvierForm::blankResults() const
{
    return blankJointResults().values();
}

void DunvierForm::PlotLoadDeformationGraph()
{
    plotShownSpecimen();
}

std::optional<TooLargeForCurve> DunvierForm::plotShownSpecimen()
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return std::nullopt;
    QStringList messages;
    const SpecimenReadings points = jointReadings(tableFromGrid(*m_readings), n, &messages);
    // What the readings lack is said once per change of the readings, whichever specimen's graph shows it.
    warnedFrom(messages, {m_readings});
    plotWithCurve(n, points, jointGraphOptions(points), messages);
    return m_panel->curve() ? readingTooLargeForCurve(points, m_panel->curve()->status) : std::nullopt;
}

void DunvierForm::plToggled(bool on)
{
    // The line is checked and kept when the box is ticked; the untick that ends a pick only ends it.
    if (on) {
        const std::optional<ReferenceLine> line = markedLine();
        if (!m_panel->scale().plotted) {
            Messages::warn(this, {QStringLiteral("Plot the graph first: the line is read on its scale.")});
        } else if (const int n = specimen(); !n || m_drawnOn != n) {
            // Markers placed on another specimen's graph would give this one a foreign line.
            Messages::warn(this, {n ? noLineMessage(n) : kNumberMessage});
        } else if (!line) {
            Messages::warn(this,
                           {QStringLiteral("The two ends of the line stand at one deformation: draw the line again.")});
        } else {
            keepLine(*line);
        }
    }
    endLinePick(on, m_boxes[LoadPl], m_boxes[DefPl]);
}

void DunvierForm::graphPicked(QPointF at)
{
    if (!m_pl->isChecked())
        return;
    if (!m_panel->scale().plotted) {
        Messages::warn(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    const JointPick p = pickJointLoad(m_panel->scale(), at);
    m_boxes[LoadPl]->setText(p.load);
    // The deformation at the load picked comes from the readings, not from the pointer.
    const PlDeformation def = deformationAtLoad(jointReadings(tableFromGrid(*m_readings), n), Val(p.load), n);
    m_boxes[DefPl]->setText(def.deformation);
    QStringList messages;
    if (!def.why.isEmpty())
        messages << def.why;
    // The ultimate load is the one typed for the specimen, when it is a number above 0 and no load read is above it.
    m_boxes[Ultimate]->setText(
        jointUltimateLoad(m_pmax[n - 1]->text(), n, jointReadings(tableFromGrid(*m_readings), n), p.load, &messages));
    m_stale->rememberBox(m_pmax[n - 1]); // the ultimate load now stands on it
    m_pl->setChecked(false);
    warnNamingPmax(messages);
}

void DunvierForm::CalculateJointResults()
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    if (!m_panel->curve()) {
        Messages::warn(this, {QStringLiteral("Plot the graph first: the results are read from its curve.")});
        return;
    }
    JointResults r = shownResults();
    // The load at 15 mm is read on the spline through the specimen's readings, not on the curve as drawn.
    const SpecimenReadings points = jointReadings(tableFromGrid(*m_readings), n);
    QStringList messages = gv::CalculateJointResults(points, m_sample->textMatrix(kThicknessRow, n),
                                                     m_sample->textMatrix(kBoltRow, n), r, n, true, jointSizes(n));
    // The ultimate load is Pmax as typed, as the pick takes it.
    r.ultimate = jointUltimateLoad(m_pmax[n - 1]->text(), n, points, r.loadPl, &messages);
    m_stale->rememberBox(m_pmax[n - 1]);
    // Only the specimen's own line is kept with its results.
    QStringList values = r.values();
    keepOwnLineOnly(n, values, messages);
    showValues(values);
    warnNamingPmax(messages);
}

JointSizes DunvierForm::jointSizes(int n) const
{
    return {m_sample->textMatrix(kWidthRow, n), m_sample->textMatrix(kSpliceRow, n), m_sample->textMatrix(kHoleRow, n),
            m_sample->textMatrix(kWeightRow, n)};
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

QStringList DunvierForm::reworkResults(int n, QStringList &values)
{
    // The spline through the specimen's readings as they stand; the ultimate load as Pmax is typed. A specimen not
    // picked yet has the rest worked out without asking for its pick.
    JointResults r = JointResults::fromValues(values);
    const SpecimenReadings points = jointReadings(tableFromGrid(*m_readings), n);
    QStringList messages = gv::CalculateJointResults(points, m_sample->textMatrix(kThicknessRow, n),
                                                     m_sample->textMatrix(kBoltRow, n), r, n, false, jointSizes(n));
    r.ultimate = jointUltimateLoad(m_pmax[n - 1]->text(), n, points, r.loadPl, &messages, &m_below);
    m_stale->rememberBox(m_pmax[n - 1]);
    values = r.values();
    return messages;
}

void DunvierForm::computeResults()
{
    // The shown specimen's graph; every specimen's held results again from its readings and sizes, on its own pick.
    // A Pmax below a load read is said of every specimen, asked for or not, those below the same reading together;
    // below the load the graph names already as too large for the curve (the loads are one column, shared by the
    // specimens), that cause is said once and the ultimate loads go blank without restating it. The chain says the
    // graph's words and these in one box.
    const std::optional<TooLargeForCurve> tooLarge = plotShownSpecimen();
    m_below.clear();
    QStringList said = reworkHeldResults(true);
    if (tooLarge && tooLarge->load)
        m_below.removeIf([&](const UltimateBelowRead &c) { return c.reading == tooLarge->reading; });
    said << ultimatesBelowRead(m_below);
    warnNamingPmax(said);
}

void DunvierForm::warnNamingPmax(const QStringList &lines)
{
    for (const QString &line : lines) {
        QList<QWidget *> from;
        for (int n = 0; n < kJointSpecimens; ++n)
            if (line.contains(QStringLiteral("\"Pmax No.%1\"").arg(n + 1)))
                from << m_pmax[n];
        if (from.isEmpty())
            continue;
        // A Pmax below a load read stands on the loads and slips read as well.
        if (line.contains(QLatin1String("below the largest load read")))
            from << m_readings;
        warnedFrom({line}, from);
    }
    Messages::warn(this, lines);
}

ResultPlaces dunvierResultPlaces()
{
    const QString line = QStringLiteral("a term of the reference line drawn by hand");
    // Each specimen's results row, held out of sight in RESULT2's column order; a bearing stress of timber in ksc.
    const Quantity row[9] = {Quantity::MaterialStressKsc, Quantity::Positive,  Quantity::Positive,
                             Quantity::Positive,          Quantity::Positive,  Quantity::Unbounded,
                             Quantity::Unbounded,         Quantity::Unbounded, Quantity::Unbounded};
    // The bearing stress and the loads are a timber joint's, the deformation at P.L. within the test's slip of 15 mm.
    const std::optional<QuantityBounds> own[9] = {jointBearingBounds(), jointLoadBounds(), jointLoadBounds(),
                                                  jointSlipBounds(),    jointLoadBounds(), std::nullopt,
                                                  std::nullopt,         std::nullopt,      std::nullopt};
    ResultPlaces places{
        {QStringLiteral("MSHHead1"), -1, -1, Quantity::Unbounded, QStringLiteral("the readings grid's headings")},
        {QStringLiteral("txtBearingPL"), -1, -1, Quantity::MaterialStressKsc, {}, jointBearingBounds()},
        {QStringLiteral("txtMaxload"), -1, -1, Quantity::Positive, {}, jointLoadBounds()},
        {QStringLiteral("txtPL"), -1, -1, Quantity::Positive, {}, jointLoadBounds()},
        {QStringLiteral("txtDef"), -1, -1, Quantity::Positive, {}, jointSlipBounds()},
        {QStringLiteral("txtUltimate"), -1, -1, Quantity::Positive, {}, jointLoadBounds()},
        {QStringLiteral("txtA"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtB"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX1"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX2"), -1, -1, Quantity::Unbounded, line},
    };
    for (int c = 0; c < 9; ++c)
        places << ResultPlace{
            QStringLiteral("heldResults"), -1, c, row[c], row[c] == Quantity::Unbounded ? line : QString(), own[c]};
    return places;
}

} // namespace gv
