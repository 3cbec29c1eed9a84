#include "programs/ospheld/form.h"

#include "frame/formactivation.h"
#include "frame/formbuild.h"
#include "frame/generaldata.h"
#include "frame/gridtable.h"
#include "frame/materialsframe.h"
#include "frame/picturebox.h"
#include "frame/samplepanel.h"
#include "frame/statusbar.h"
#include "platform/grid.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace gv {

namespace {

const QColor kGridButton(0xC0, 0xC0, 0xC0);

// Indices of the RESULT2 boxes.
enum Box { StressPl, Rupture, Elastic, Resilience, Shear, Work, Moisture, LoadPl, DefPl, LineA, LineB, LineX1, LineX2 };

TestFormSpec bendingFormSpec()
{
    TestFormSpec spec;
    spec.objectName = QStringLiteral("frmBending");
    spec.title = QStringLiteral("Static Bending Test of  Wood"); // two blanks on the title line
    spec.caption = kBendingTitle;
    spec.filePattern = QStringLiteral("BENDING*.mdb");
    spec.helpCode = QStringLiteral("M11");
    spec.general = materialsGeneralLayout();
    spec.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Load Deformation Curve"),
                            QStringLiteral("Database of Files")};
    return spec;
}

int rounded(double v) { return int(roundHalfEven(v)); }

QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y, int width = kBendingValueWidth)
{
    return placeComputedBox(parent, QString::fromLatin1(name), x, y, 855, 315, width);
}

const QString kNumberMessage = QStringLiteral("The specimen number beside \"Draw Line\" must be 1, 2 or 3.");

QString noLineMessage(int specimen)
{
    return QStringLiteral("Specimen No.%1 has no line of its own: tick \"Draw Line\", draw it on the graph of "
                          "specimen No.%1 and tick \"Load at P.L.\".")
        .arg(specimen);
}

constexpr int kSampleWidth = 7935, kHeadWidth = 7680;

} // namespace

const QStringList &failurePatternNames()
{
    static const QStringList names{QStringLiteral("Simple Tension"), QStringLiteral("Cross-Grained Tension"),
                                   QStringLiteral("Splintering Tension"), QStringLiteral("Brash Tension"),
                                   QStringLiteral("Compression"), QStringLiteral("Horizontal Shear")};
    return names;
}

void DrawFailureSketch(Surface &s, const QRectF &target, int j, bool framed)
{
    const double sx = target.width() / 1700, sy = target.height() / 375;
    auto line = [&](double x1, double y1, double x2, double y2) {
        s.line(target.left() + x1 * sx, target.top() + y1 * sy, target.left() + x2 * sx, target.top() + y2 * sy,
               QColor(0, 0, 0));
    };
    s.setDrawWidth(1);
    // The beam seen from the side, 1300 twips long and 160 deep, broken at mid-span as the pattern breaks it.
    const double l = 200, r = 1500, t = 100, b = 260, m = 850;
    switch (j) {
    case 1: // a short straight crack up from the tension face
        line(l, t, r, t), line(l, b, r, b);
        line(m, b, m - 20, b - 50), line(m - 20, b - 50, m + 10, b - 90);
        break;
    case 2: // the crack runs across the sloping grain
        line(l, t, r, t), line(l, b, r, b);
        line(m - 90, b, m + 60, t + 40);
        break;
    case 3: // splinters torn out of the tension face
        line(l, t, r, t), line(l, b, m - 160, b), line(m + 160, b, r, b);
        for (int k = 0; k < 4; ++k) {
            const double x = m - 160 + 80 * k;
            line(x, b, x + 60, b + 60), line(x + 60, b + 60, x + 80, b);
        }
        break;
    case 4: // a clean break through the whole depth
        line(l, t, m - 10, t), line(m + 10, t, r, t), line(l, b, m - 10, b), line(m + 10, b, r, b);
        line(m - 10, t, m - 10, b), line(m + 10, t, m + 10, b);
        break;
    case 5: // wrinkles crushed into the compression face
        line(l, t, m - 90, t), line(m + 90, t, r, t), line(l, b, r, b);
        line(m - 90, t, m - 45, t + 40), line(m - 45, t + 40, m, t), line(m, t, m + 45, t + 40),
            line(m + 45, t + 40, m + 90, t);
        break;
    case 6: // a split along the grain at mid-depth
        line(l, t, r, t), line(l, b, r, b);
        line(l + 150, (t + b) / 2, r - 150, (t + b) / 2);
        break;
    default:
        break;
    }
    line(l, t, l, b), line(r, t, r, b);
    if (framed) {
        s.setDrawWidth(2);
        s.line(target.left() + 10 * sx, target.top() + 10 * sy, target.left() + (1700 - 20) * sx,
               target.top() + (375 - 80) * sy, QColor(0, 0, 0), LineMode::Box);
        s.setDrawWidth(1);
    }
}

OspheldForm::OspheldForm(QWidget *parent) : TestForm(bendingFormSpec(), parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));
    buildFailureFrame();

    QGroupBox *right = placeFrame(m_central, QString(), 9960, 5835, 1935, 1935);
    m_preview = placeButton(right, QStringLiteral("cmdPreprint"), QStringLiteral("Print Preview"), 240, 840, 1455, 375);
    setColors(m_preview, kCommandButton);
    connect(m_preview, &QPushButton::clicked, this, &OspheldForm::ShowPreview);

    new FormActivateRule(this, [this] { Form_Activate(); });
}

OspheldForm::~OspheldForm() = default;

void OspheldForm::buildDataPage(QWidget *page)
{
    QGroupBox *sample = placeFrame(page, QStringLiteral("Sample Data"), 120, 360, 8190, 2580);
    for (int n = 0; n < kBendingSpecimens; ++n) {
        QLabel *l = placeBlueLabel(sample, QStringLiteral("Specimen No.%1").arg(n + 1), 2400 + 2160 * n, 240, 0);
        l->setObjectName(QStringLiteral("lblSpecimen%1").arg(n + 1));
    }
    placeBlueLabel(sample, QStringLiteral("Pattern of Failure"), 240, 520, 1215, 255);
    for (int n = 0; n < kBendingSpecimens; ++n) {
        auto *box = new QComboBox(sample);
        box->setObjectName(QStringLiteral("cboFailure%1").arg(n));
        box->setGeometry(twipsRect(1560 + 2160 * n, 480, 2175, 315));
        box->setEditable(true);
        box->addItems(failurePatternNames());
        box->setInsertPolicy(QComboBox::NoInsert);
        // The pattern is stored in a text(25) column; seeded blanks give way to typing.
        fitBoxToColumn(box->lineEdit(), kBendingFailureWidth, QStringLiteral("Pattern of Failure"));
        box->setCurrentIndex(-1);
        m_failure[n] = box;
    }
    placeBlueLabel(sample, QStringLiteral("Name of Wood"), 240, 885, 1215, 255);
    m_name = placeBox(sample, QStringLiteral("txtNamewood"), 1560, 840, 6495, 285);
    fitBoxToColumn(m_name, kBendingValueWidth);
    m_head = placeGrid(sample, "MSHHead", 120, 1250, kSampleWidth, 495);
    m_sample = placeGrid(sample, "MSHSdata", 120, 1730, kSampleWidth, 735);
    // Both show all they hold: the header its two rows, the sample grid its three beams.
    m_head->setScrollBars(GridScrollBars::None);
    m_sample->setScrollBars(GridScrollBars::None);
    m_sample->setRows(kBendingSpecimens);
    m_sample->setCols(kBendingSampleCols);
    m_sample->setFixedRows(0);
    m_sample->setFixedCols(0);
    GridInputBlock sb;
    sb.firstRow = 0;
    sb.lastRow = kBendingSpecimens - 1;
    sb.inputColumns = {kWidthCol, kDepthCol, kLengthCol, kBeforeCol, kAfterCol, kMaxLoadCol, kMaxDefCol};
    sb.wrapColumn = kWidthCol;
    sb.leftAtFirstReloads = true;
    sb.startRow = 0;
    sb.startCol = kWidthCol;
    sb.parkRow = 1;
    sb.parkCol = kWidthCol;
    sb.cellWidth = bendingSampleCellWidth;
    // Right from the length fills the area from the width and depth as stored.
    sb.beforeRight = [this](int row, int col) {
        if (col == kLengthCol)
            m_sample->setTextMatrix(row, kAreaCol,
                                    sectionArea(m_sample->textMatrix(row, kWidthCol), m_sample->textMatrix(row, kDepthCol)));
    };
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, sb, QStringLiteral("txtData"));
    QPushButton *input = placeColouredButton(page, QStringLiteral("cmdInput"), QStringLiteral("Input Data"), 8400, 2040,
                                             1215, kGridButton);
    QPushButton *stop =
        placeColouredButton(page, QStringLiteral("cmdStop"), QStringLiteral("Stop"), 8400, 2520, 1215, kGridButton);
    bindEntryButtons(input, stop, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 3120, 8175, 2175);
    m_head1 = placeGrid(monitor, "MSHHead1", 120, 240, kHeadWidth, 495);
    m_head1->setScrollBars(GridScrollBars::None);
    m_readings = placeGrid(monitor, "MSHOspheld", 120, 720, kSampleWidth, 1335);
    m_readings->setCols(kBendingReadingCols);
    m_readings->setFixedRows(0);
    m_readings->setFixedCols(0);
    GridInputBlock rb;
    rb.firstRow = 0;
    rb.inputColumns = cellRange(0, kBendingReadingCols);
    rb.wrapColumn = 0;
    rb.appendAtEnd = true;
    rb.leftAtFirstReloads = false;
    rb.offInputMove = OffInputMove::None;
    rb.cellWidth = bendingReadingCellWidth;
    m_readingsEditor = std::make_unique<GridCellEditor>(m_readings, m_flags, rb, QStringLiteral("txtData1"));
    QPushButton *input1 = placeColouredButton(page, QStringLiteral("cmdInput1"), QStringLiteral("Input Data"), 8400,
                                              4440, 1215, kGridButton);
    QPushButton *stop1 =
        placeColouredButton(page, QStringLiteral("cmdStop1"), QStringLiteral("Stop"), 8400, 4920, 1215, kGridButton);
    bindEntryButtons(input1, stop1, m_readingsEditor.get());
}

void OspheldForm::buildFailureFrame()
{
    QGroupBox *frame = placeFrame(m_central, QStringLiteral("Pattern of Failure"), 9960, 2640, 1935, 3015);
    frame->setObjectName(QStringLiteral("fraFailure"));
    for (int j = 1; j <= 6; ++j) {
        auto *pic = new PictureBox(QSizeF(1700, 375), frame);
        pic->setObjectName(QStringLiteral("pic%1").arg(j));
        pic->setGeometry(twipsRect(120, 360 + 360 * (j - 1), 1700, 375));
        pic->installEventFilter(this);
        m_pics[j - 1] = pic;
    }
    m_pattern = placeLabel(frame, failurePatternNames()[0], 120, 2640, 1695, 255);
    m_pattern->setObjectName(QStringLiteral("lblPattern"));
    m_pattern->setAlignment(Qt::AlignCenter);
    setColors(m_pattern, palette().color(QPalette::Base), kCaptionBlue);
    drawFailureSketches();
}

void OspheldForm::drawFailureSketches()
{
    for (int j = 1; j <= 6; ++j) {
        const bool framed = m_framed[j - 1];
        m_pics[j - 1]->setDrawing(
            [j, framed](Surface &s, const QRectF &target) { DrawFailureSketch(s, target, j, framed); });
    }
}

bool OspheldForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int j = 1; j <= 6; ++j)
            if (watched == m_pics[j - 1]) {
                SelectFailurePicture(j);
                return true;
            }
    return TestForm::eventFilter(watched, event);
}

void OspheldForm::SelectFailurePicture(int j)
{
    if (j < 1 || j > 6)
        return;
    for (bool &f : m_framed)
        f = false;
    m_framed[j - 1] = true;
    drawFailureSketches();
    m_pattern->setText(failurePatternNames()[j - 1]);
}

void OspheldForm::Form_Activate()
{
    m_name->setFocus();
    // Sketch 1 is framed again; the others keep their frames.
    m_framed[0] = true;
    drawFailureSketches();
}

void OspheldForm::buildGraphPage(QWidget *page)
{
    m_panel = new SpecimenGraphPanel(page, kBendingSpecimens, bendingGraphOptions().lineColor);
    connect(m_panel, &SpecimenGraphPanel::pressed, this, &OspheldForm::graphPressed);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 480, 3375, 2925);
    static const char *const kResults[7][3] = {{"Bending Stress at P.L.", "txtStressPL", "ksc"},
                                               {"Modulus of Rupture", "txtRupture", "ksc"},
                                               {"Modulus of Elasticity", "txtEs", "ksc"},
                                               {"Modulus of Resilience", "txtResilience", "ksc"},
                                               {"Maximum Shearing Stress", "txtShearing", "ksc"},
                                               {"Avg.Total Work to Ult. Load", "txtAverage", "kg-cm"},
                                               {"Moisture Content", "txtMoisture", "%"}};
    for (int i = 0; i < 7; ++i) {
        const int y = 330 + 360 * i + (i ? 30 : 0);
        // The stand-in face is wider than the original: the captions take the room up to their boxes, which stand
        // 150 twips left of the original so the unit "kg-cm" has its width inside the frame.
        placeBlueLabel(results, QString::fromLatin1(kResults[i][0]), 120, y + 45, 1860, 255);
        m_boxes[i] = resultBox(results, kResults[i][1], 2010, y);
        QLabel *unit = placeLabel(results, QString::fromLatin1(kResults[i][2]), 2895, y + 45, 420);
        setColors(unit, QColor(), kCaptionBlue);
    }

    QGroupBox *select = placeFrame(page, QStringLiteral("Select"), 6240, 3400, 3375, 1035);
    m_pl = placeCheck(select, QStringLiteral("chkPL"), QStringLiteral("Load at P.L."), 240, 300, 1335, 255);
    m_boxes[LoadPl] = resultBox(select, "txtPL", 2160, 240);
    placeLabel(select, QStringLiteral("kg"), 3045, 285, 300);
    placeBlueLabel(select, QStringLiteral("Deformation at P.L."), 525, 675, 1455, 255);
    m_boxes[DefPl] = resultBox(select, "txtDef", 2160, 595);
    placeLabel(select, QStringLiteral("cm"), 3045, 640, 300); // the deflection as typed

    m_panel->buildSelector(page, {QRect(6240, 4490, 2055, 810), QRect(240, 240, 1095, 390), QRect(1440, 290, 240, 300), QPoint(1680, 285)});
    m_draw = m_panel->drawCheck();
    connect(m_panel, &SpecimenGraphPanel::nextRequested, this, &OspheldForm::SelectNextSpecimen);
    connect(m_panel, &SpecimenGraphPanel::previousRequested, this, &OspheldForm::SelectPreviousSpecimen);

    m_plot = placeButton(page, QStringLiteral("cmdPlot"), QStringLiteral("Plot Graph"), 8400, 4560, 1215, 350);
    m_result = placeButton(page, QStringLiteral("cmdResult"), QStringLiteral("Result"), 8400, 4920, 1215, 350);
    setColors(m_plot, kGridButton);
    setColors(m_result, kGridButton);
    connect(m_plot, &QPushButton::clicked, this, &OspheldForm::PlotLoadDeformationGraph);
    connect(m_result, &QPushButton::clicked, this, &OspheldForm::CalculateBendingResults);
    connect(m_draw, &QCheckBox::toggled, this, &OspheldForm::StartDrawLine);
    connect(m_pl, &QCheckBox::toggled, this, &OspheldForm::FitMarkedLine);

    // The marked line is kept in hidden boxes, as the RESULT2 row holds it.
    const char *hidden[4] = {"txtA", "txtB", "txtX1", "txtX2"};
    for (int i = 0; i < 4; ++i) {
        m_boxes[LineA + i] = placeBox(m_central, QString::fromLatin1(hidden[i]), 9960, 4320 + 360 * i, 1935, 315);
        fitBoxToColumn(m_boxes[LineA + i], kBendingLineWidth);
        m_boxes[LineA + i]->hide();
    }
}

void OspheldForm::LayoutGrids()
{
    const int ninth = rounded(kSampleWidth / 9.0);
    const QString crlf = QStringLiteral("\r\n");
    ReadingsGrid &h = *m_head;
    h.setRedraw(false);
    // Only the two fixed rows show; the grid holds no others, so it needs no scroll bar.
    h.setRows(2);
    h.setCols(kBendingSampleCols);
    h.setFixedRows(2);
    h.setFixedCols(0);
    h.setMergeCells(GridMerge::Free);
    h.setMergeRow(0, true);
    const QString dim = QStringLiteral("Dimension"), weight = QStringLiteral("Weight (g)");
    const QString specimen = QStringLiteral("Specimen") + crlf + QStringLiteral("  ");
    const QString area = QStringLiteral("Area") + crlf + QStringLiteral("(cm^2)");
    const QString load = QStringLiteral("Max. Load") + crlf + QStringLiteral("(kg)");
    const QString def = QStringLiteral("Max. Def.") + crlf + QStringLiteral("(cm)");
    const QStringList row0{specimen, dim, dim, dim, area, weight, weight, load, def};
    const QStringList row1{specimen, QStringLiteral("Width(cm)"), QStringLiteral("Depth(cm)"),
                           QStringLiteral("Length(cm)"), area, QStringLiteral("Before"), QStringLiteral("After"),
                           load, def};
    for (int c = 0; c < kBendingSampleCols; ++c) {
        h.setColWidth(c, ninth);
        h.setMergeCol(c, true);
        h.setColAlignmentFixed(c, GridAlign::CenterCenter);
        h.setTextMatrix(0, c, row0[c]);
        h.setTextMatrix(1, c, row1[c]);
    }
    h.setRedraw(true);

    ReadingsGrid &s = *m_sample;
    s.setRedraw(false);
    for (int c = 0; c < kBendingSampleCols; ++c) {
        s.setColWidth(c, ninth);
        s.setColAlignment(c, GridAlign::CenterCenter);
    }
    for (int r = 0; r < kBendingSpecimens; ++r) {
        s.setTextMatrix(r, 0, QString::number(r + 1));
        for (int c = 1; c < kBendingSampleCols; ++c)
            s.setTextMatrix(r, c, QString());
        s.setCellBackColor(r, kAreaCol, kComputedCell);
    }
    s.setCurrentCell(2, kAreaCol);
    s.setRedraw(true);

    ReadingsGrid &h1 = *m_head1;
    h1.setRedraw(false);
    // The header labels the load and the three beams; blank columns past them would only push its second row
    // under a scroll bar.
    h1.setRows(2);
    h1.setCols(4);
    h1.setFixedRows(2);
    h1.setFixedCols(0);
    h1.setMergeCells(GridMerge::Free);
    h1.setMergeCol(0, true);
    h1.setMergeRow(0, true);
    const QString loadHead = QStringLiteral("Load") + crlf + QStringLiteral("(kg)");
    const QString centre = QStringLiteral("Center Deformation  (cm)");
    const QStringList head0{loadHead, centre, centre, centre};
    const QStringList head1{loadHead, QStringLiteral("No.1"), QStringLiteral("No.2"), QStringLiteral("No.3")};
    const int quarter = rounded(kHeadWidth / 4.0);
    for (int c = 0; c < 4; ++c) {
        h1.setColWidth(c, quarter);
        h1.setColAlignmentFixed(c, GridAlign::CenterCenter);
        h1.setTextMatrix(0, c, head0[c]);
        h1.setTextMatrix(1, c, head1[c]);
    }
    h1.setRedraw(true);

    ReadingsGrid &t = *m_readings;
    t.setRedraw(false);
    t.setRows(1);
    for (int c = 0; c < kBendingReadingCols; ++c) {
        if (c < 4)
            t.setColWidth(c, quarter);
        t.setColAlignment(c, GridAlign::CenterCenter);
        t.setTextMatrix(0, c, c < 4 ? QStringLiteral("  ") : QString());
    }
    t.setCurrentCell(0, 0);
    t.setRedraw(true);
}

void OspheldForm::showTestData(const BendingTestData &data)
{
    m_name->setText(data.woodName);
    for (int r = 0; r < kBendingSpecimens; ++r)
        for (int c = 1; c < kBendingSampleCols; ++c)
            m_sample->setTextMatrix(r, c, data.sample.cell(r, c));
    for (int n = 0; n < kBendingSpecimens; ++n)
        m_failure[n]->setEditText(data.failure.value(n));
    fillGrid(*m_readings, data.readings, {}, kComputedCell);
}

void OspheldForm::showResults(const BendingResults &r) { setBoxTexts(m_boxes, r.values()); }

BendingResults OspheldForm::shownResults() const { return BendingResults::fromValues(boxTexts(m_boxes)); }

void OspheldForm::Form_Load()
{
    if (m_flags.EditActive) {
        m_sampleEditor->EndGridEntry();
        m_readingsEditor->EndGridEntry();
    }
    // Nothing of a previous project may stay: grids, boxes, results, the graph and the drawing state. The load
    // fills beam 1's boxes, so the beam shown is beam 1.
    const QSignalBlocker b1(m_draw), b2(m_pl);
    m_draw->setChecked(false);
    m_pl->setChecked(false);
    LayoutGrids();
    m_name->clear();
    for (QComboBox *box : m_failure)
        box->setEditText(QString());
    showResults(BendingResults());
    m_panel->reset();
    m_plotted = m_drawnOn = m_lineOf = 0;
    if (m_previewWindow)
        m_previewWindow->close();
    if (!openProject())
        return;
    QStringList problems;
    if (!EnsureBendingTables(m_db))
        problems << QStringLiteral("The tables of the test cannot be created. %1").arg(m_db.lastError());
    BendingTestData data;
    problems << LoadBendingTestData(m_db, data);
    showTestData(data);
    if (const auto r = storedResults(1)) {
        showResults(*r);
        m_lineOf = 1;
    } else {
        problems << QStringLiteral("The results of specimen No.1 cannot be loaded.");
    }
    showWarnings(this, problems);
}

int OspheldForm::specimen() const { return m_panel->specimen(); }

void OspheldForm::PlotLoadDeformationGraph()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return;
    }
    QStringList messages;
    const SpecimenReadings points =
        bendingReadings(tableFromGrid(*m_readings), m_sample->textMatrix(n - 1, kMaxDefCol), n, &messages);
    const BendingResults r = shownResults();
    const ReferenceLine line{r.a, r.b, r.x1, r.x2};
    SpecimenGraphOptions opt = bendingGraphOptions();
    if (const QString message = m_panel->plotWithCurve(points, line, opt); !message.isEmpty())
        messages << message;
    // Markers left on another beam's graph are no line of this one.
    if (m_drawnOn != n)
        m_drawnOn = 0;
    m_plotted = n;
    showWarnings(this, messages);
}

QStringList OspheldForm::sampleRow(int specimen) const
{
    QStringList row;
    for (int c = 0; c < kBendingSampleCols; ++c)
        row << m_sample->textMatrix(specimen - 1, c);
    return row;
}

std::optional<BendingResults> OspheldForm::storedResults(int specimen)
{
    const std::optional<BendingResults> stored = LoadBendingResults(m_db, specimen);
    if (!stored || specimen < 1 || specimen > kBendingSpecimens)
        return stored;
    return refreshedBendingResults(sampleRow(specimen), *stored);
}

void OspheldForm::ShowSpecimenResults()
{
    if (const auto r = storedResults(specimen())) {
        showResults(*r);
        m_lineOf = specimen();
    }
    PlotLoadDeformationGraph();
}

void OspheldForm::SelectPreviousSpecimen()
{
    if (m_panel->stepSpecimen(-1))
        ShowSpecimenResults();
}

void OspheldForm::SelectNextSpecimen()
{
    // A beam without a first reading is not offered.
    if (m_panel->stepSpecimen(+1, [this](int n) { return !m_readings->textMatrix(0, n).trimmed().isEmpty(); }))
        ShowSpecimenResults();
}

void OspheldForm::StartDrawLine(bool on)
{
    overlay()->setCrossPointer(on);
    if (!on)
        return;
    // A new line makes the shown results void; the stored row keeps them until the next save.
    const QString two = QStringLiteral("  ");
    showResults(BendingResults{two, two, two, two, two, two, two, two, two, two, two, two, two});
    PlotLoadDeformationGraph();
    overlay()->setCrossPointer(true);
}

void OspheldForm::FitMarkedLine(bool on)
{
    const std::optional<ReferenceLine> line =
        fitReferenceLine(m_panel->pick().markerCentre(1), m_panel->pick().markerCentre(2), m_panel->scale());
    const int n = specimen();
    QString why;
    if (!m_panel->scale().plotted)
        why = QStringLiteral("Plot the graph first: the line is read on its scale.");
    else if (!n)
        why = kNumberMessage;
    else if (m_drawnOn != n) // markers placed on another beam's graph would give this one a foreign line
        why = noLineMessage(n);
    else if (!line)
        why = QStringLiteral("The two ends of the line stand at one deflection: draw the line again.");
    if (!why.isEmpty()) {
        // Nothing is fitted and nothing armed: every box keeps its value.
        showWarnings(this, {why});
        const QSignalBlocker blocked(m_pl);
        m_pl->setChecked(false);
        overlay()->setCrossPointer(m_draw->isChecked());
        return;
    }
    m_panel->pick().endsOnMarkers();
    m_panel->pick().fix();
    m_boxes[LineA]->setText(line->a);
    m_boxes[LineB]->setText(line->b);
    m_boxes[LineX1]->setText(line->x1);
    m_boxes[LineX2]->setText(line->x2);
    m_lineOf = n;
    overlay()->update();
    m_draw->setChecked(false);
    overlay()->setCrossPointer(on);
    if (on) {
        m_boxes[LoadPl]->setText(QStringLiteral("  "));
        m_boxes[DefPl]->setText(QStringLiteral("  "));
    }
}

void OspheldForm::graphPressed(QPointF at)
{
    // With "Draw Line" ticked the press placed a marker on the graph shown.
    if (m_draw->isChecked())
        m_drawnOn = m_plotted;
    if (!m_pl->isChecked())
        return;
    const std::optional<SpecimenPick> p = pickSpecimenPoint(m_panel->scale(), at);
    if (!p) {
        showWarnings(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    m_boxes[LoadPl]->setText(p->y);
    m_boxes[DefPl]->setText(p->x);
    m_pl->setChecked(false);
}

void OspheldForm::CalculateBendingResults()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return;
    }
    // Every beam's area again, so none stays from dimensions since changed; then the shown beam's results.
    TextTable sample = tableFromGrid(*m_sample);
    QStringList messages = CalculateSectionAreas(sample, n);
    for (int r = 0; r < kBendingSpecimens; ++r)
        m_sample->setTextMatrix(r, kAreaCol, sample.cell(r, kAreaCol));
    BendingResults r = shownResults();
    messages << gv::CalculateBendingResults(sampleRow(n), r);
    // Only the beam's own line is kept with its results.
    if (m_lineOf != n || (r.a + r.b + r.x1 + r.x2).trimmed().isEmpty()) {
        r.a = r.b = r.x1 = r.x2 = QStringLiteral("  ");
        messages << noLineMessage(n);
    }
    messages.removeDuplicates();
    showResults(r);
    showWarnings(this, messages);
}

BendingTestData OspheldForm::testData() const
{
    BendingTestData data;
    data.woodName = m_name->text();
    data.sample = tableFromGrid(*m_sample);
    for (int n = 0; n < kBendingSpecimens; ++n)
        data.failure[n] = m_failure[n]->currentText();
    data.readings = tableFromGrid(*m_readings);
    return data;
}

bool OspheldForm::SaveTestData()
{
    const int n = specimen();
    if (!n) {
        showWarnings(this, {kNumberMessage});
        return false;
    }
    const BendingTestData data = testData();
    const BendingResults results = shownResults();
    return runSave([&](Database &db) { return SaveBendingTestData(db, m_general->generalData(), data, n, results); });
}

BendingReportData OspheldForm::reportData()
{
    BendingReportData d;
    d.frame = bendingPageFrame(m_status->databaseText(), materialsGeneralData(m_general->generalData()));
    const BendingTestData data = testData();
    d.woodName = data.woodName;
    d.sample = data.sample;
    d.failure = data.failure;
    d.readings = data.readings;
    // The shown beam's results as its boxes hold them; the others' stored rows as their sample rows give them now.
    d.results = [this, shown = specimen(), boxes = shownResults()](int specimen) {
        return specimen == shown ? boxes : storedResults(specimen).value_or(BendingResults());
    };
    return d;
}

void OspheldForm::ShowPreview()
{
    ShowBendingPreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool OspheldForm::PrintReport(PrintTo to) { return PrintBendingReport(this, reportData(), m_db, m_projectPath, to); }

} // namespace gv
