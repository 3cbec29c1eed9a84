#include "programs/hydrometer/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

namespace gv {

namespace {

const QColor kDarkRed(0x80, 0, 0);
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kLightGreen(0xC0, 0xFF, 0xC0);
const QString kUse151 = QStringLiteral("Use 151H");
const QString kUse152 = QStringLiteral("Use 152H");

TestFormPlan hydrometerFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmHydrometer");
    plan.title = kHydrometerTitle;
    plan.caption = QStringLiteral("Hydrometer Analysis");
    plan.filePattern = QStringLiteral("HYDRO*.mdb");
    plan.helpCode = QStringLiteral("S06");
    plan.tables = hydrometerProjectTables();
    plan.statusPrefix = QStringLiteral(" Database File is ");
    plan.toolbarTips = QStringList{QStringLiteral("ติดต่ออินเทอร์เน็ต"), QStringLiteral("บันทึก"), QStringLiteral("พิมพ์รายงาน"),
                                   QStringLiteral("ออกจากโปรแกรม")};
    plan.tabs = QStringList{QStringLiteral("Data Monitor"),      QStringLiteral("Hydrometer Calibration"),
                            QStringLiteral("Calibration Curve"), QStringLiteral("Grain Size Data"),
                            QStringLiteral("Grain Size Curve"),  QStringLiteral("Database File ")};
    return plan;
}

QPushButton *gridButton(QWidget *parent, const char *name, const char *caption, int x, int y,
                        const QColor &back = kGrey)
{
    return placeColouredButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), x, y, 1455, back);
}

QLabel *colouredLabel(QWidget *parent, const QString &caption, int x, int y, int w, const QColor &colour)
{
    QLabel *label = placeLabel(parent, caption, x, y, w, 315);
    setColors(label, QColor(), colour);
    fitLabelFont(label, label->font());
    return label;
}

const char *const kCalibrationHeads[kCalibrationGridCols][5] = {
    {"Hydrometer", "Reading", "", "r  for 151H", "R for 152H"},
    {"Length from Tip", "to Hydrometer", "Reading", "", "(L+h) ,cm"},
    {"Hydrometer", "Bulb Length", "", "", "(h) ,cm"},
    {"for 151H", "R = 1000(r-1)", "", "", "for 152H no Change"},
    {"Curve A", "(First 2 min)", "", "", "H = (L+h) - h/2 , cm"},
    {"Curve B", "(After 2 min)", "", "", "H = Curve A - V/(2A) , cm"}};
const char *const kSizeHeads[kSizeGridCols] = {"Date",
                                               "Time",
                                               "Elapsed\r\nTime,min",
                                               "For 151H\r\nr",
                                               "For 151H\r\nR=1000(r-1)",
                                               "For 152H\r\nR",
                                               "Temp\r\n(Cellcius)",
                                               "Rc",
                                               "%Finer",
                                               "H\r\n(cm)",
                                               "K",
                                               "D\r\n(mm)",
                                               "%F'"};

} // namespace

ResultPlaces hydrometerResultPlaces()
{
    const QString calibration = QStringLiteral("MSHCalibrate"), size = QStringLiteral("MSHSize");
    const QString reading = QStringLiteral("a reading R = 1000(r - 1), below 0 for a 151H reading r under 1.000");
    const QString caption = QStringLiteral("a caption of the fitted line's equation");
    const QString slope = QStringLiteral("the fitted line's slope in brackets, falling as R rises");
    // The start row holds the test's start at 0 minutes, before any grain settled: no K and no size.
    const QuantityBounds start{0, 0, QStringLiteral("the start of the test, 0")};
    ResultPlaces places{
        {QStringLiteral("txtsec"), -1, -1, Quantity::Positive, {}, kJarSectionBounds}, // cm^2
        {QStringLiteral("txtV"), -1, -1, Quantity::Positive, {}, kVolumeBounds},       // cm^3
        {QStringLiteral("txtV2A"), -1, -1, Quantity::Positive, {}, kVolumeTermBounds}, // cm
        {calibration, -1, CalR, Quantity::Unbounded, reading, kReadingBounds},
        {calibration, -1, CalCurveA, Quantity::Positive, {}, kDepthBounds},
        {calibration, -1, CalCurveB, Quantity::Positive, {}, kDepthBounds},
        {size, 1, SizeK, Quantity::Positive, {}, start},
        {size, 1, SizeDiameter, Quantity::Positive, {}, start},
        {size, -1, SizeR151, Quantity::Unbounded, reading, kReadingBounds},
        // The readings of the type not chosen take no input: kept as typed under the other type.
        {size, -1, SizeR151Reading, Quantity::Unbounded, QStringLiteral("a 151H reading, kept while 152H is chosen"),
         k151ReadingBounds},
        {size, -1, SizeR152, Quantity::Unbounded, QStringLiteral("a 152H reading, kept while 151H is chosen"),
         kReadingBounds},
        {size, -1, SizeRc, Quantity::Unbounded,
         QStringLiteral("a corrected reading, below 0 where the corrections exceed R; its percent finer is bounded"),
         kReadingBounds},
        {size, -1, SizePercent, Quantity::Percent},
        {size, -1, SizeDepth, Quantity::Positive, {}, kDepthBounds}, // H, cm
        {size, -1, SizeK, Quantity::Positive, {}, kStokesBounds},
        {size, -1, SizeDiameter, Quantity::Positive, {}, kDiameterBounds}, // D, mm
        {size, -1, SizeAdjusted, Quantity::Percent},
    };
    for (const char *box : {"txtCA", "txtplus", "txtx0", "txtCB", "txtplus1", "txtx1"})
        places << ResultPlace{QString::fromLatin1(box), -1, -1, Quantity::Unbounded, caption};
    for (const char *box : {"txtb0", "txtb1"})
        places << ResultPlace{QString::fromLatin1(box), -1, -1, Quantity::Unbounded, slope};
    // The depth at R = 0 of each line.
    for (const char *box : {"txta0", "txta1"})
        places << ResultPlace{QString::fromLatin1(box), -1, -1, Quantity::Positive, {}, kDepthBounds};
    return places;
}

HydrometerForm::HydrometerForm(QWidget *parent) : TestForm(hydrometerFormPlan(), parent)
{
    m_general->date()->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    buildSetupPage(page(0));
    buildCalibrationPage(page(1));
    buildCurvePage(page(2));
    buildSizePage(page(3));
    buildGrainPage(page(4));

    QGroupBox *calibration = placeFrame(m_central, QStringLiteral("Calibration"), 9960, 2640, 1935, 1695);
    setColors(calibration, QColor(), kCaptionBlue);
    QPushButton *input = gridButton(calibration, "cmdInput", "Input Data", 240, 280);
    QPushButton *stop = gridButton(calibration, "cmdStop", "Stop", 240, 700);
    QPushButton *plot = gridButton(calibration, "cmdcal1", "Calculate/Plot", 240, 1120);
    bindEntryButtons(input, stop, m_calEditor.get());
    connect(plot, &QPushButton::clicked, this, &HydrometerForm::CalculateCalibration);

    QGroupBox *grain = placeFrame(m_central, QStringLiteral("Grain Size"), 9960, 4440, 1935, 2055);
    setColors(grain, QColor(), kCaptionBlue);
    QPushButton *input1 = gridButton(grain, "cmdInput1", "Input Data", 240, 240);
    QPushButton *stop1 = gridButton(grain, "cmdStop1", "Stop", 240, 660);
    m_calculate = gridButton(grain, "cmdCal", "Calculate", 240, 1080);
    QPushButton *graph = gridButton(grain, "cmdGraph", "Plot Graph", 240, 1500);
    bindEntryButtons(input1, stop1, m_sizeEditor.get());
    connect(m_calculate, &QPushButton::clicked, this, &HydrometerForm::CalculateGrainSize);
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(graph, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGrainSizeCurve(); }); });

    QGroupBox *report = placeFrame(m_central, QString(), 9960, 6600, 1935, 1215);
    QPushButton *view = gridButton(report, "cmdView", "Print Preview", 240, 480, kCommandButton);
    QPushButton *print = gridButton(report, "cmdPrint", "Print Report", 240, 680, kLightGreen);
    print->setVisible(false);
    connect(view, &QPushButton::clicked, this, &HydrometerForm::ShowPreview);
    connect(print, &QPushButton::clicked, this, [this] { PrintReport(HydrometerSheet::HiddenButton); });
    computeBefore({view, print});
    // "Calibration Curve" and "Grain Size Curve" draw results only: brought forward, they show what the inputs give.
    computeBeforePage(2);
    computeBeforePage(4);
}

HydrometerForm::~HydrometerForm() = default;

void HydrometerForm::buildSetupPage(QWidget *page)
{
    auto *sketch = new PictureBox(QSizeF(4560, 4760), page);
    sketch->setObjectName(QStringLiteral("Image1"));
    sketch->setGeometry(twipsRect(120, 525, 4560, 4760));
    sketch->setDrawing([](Surface &s, const QRectF &target) {
        s.beginPicture(target, QSizeF(4560, 4760));
        s.setBackColor(Qt::white);
        s.cls();
        s.setFontName(QStringLiteral("MS Sans Serif"));
        s.setFontSize(10);
        DrawJarSketch(s, QRectF(0, 0, 4560, 4760));
        s.endPicture();
    });

    QGroupBox *typeFrame = placeFrame(page, QString(), 4800, 420, 4815, 1005);
    colouredLabel(typeFrame, QStringLiteral("Select Type of Hydrometer"), 120, 440, 2295, kCaptionBlue);
    m_151 = new QRadioButton(QStringLiteral("151H"), typeFrame);
    m_151->setObjectName(QStringLiteral("opt151H"));
    m_151->setGeometry(twipsRect(2520, 440, 1095, 255));
    m_152 = new QRadioButton(QStringLiteral("152H"), typeFrame);
    m_152->setObjectName(QStringLiteral("opt152H"));
    m_152->setGeometry(twipsRect(3720, 440, 975, 255));
    for (QRadioButton *o : {m_151, m_152})
        setColors(o, QColor(), kDarkRed);
    // The type sets the rule of R in both grids and whether Ct is read: the results follow it at once.
    connect(m_151, &QRadioButton::clicked, this, [this] {
        SelectType(HydrometerType::H151);
        followInputs();
    });
    connect(m_152, &QRadioButton::clicked, this, [this] {
        SelectType(HydrometerType::H152);
        followInputs();
    });

    QGroupBox *boxes = placeFrame(page, QString(), 4800, 1440, 4815, 3855);
    const struct {
        int field;
        const char *name, *label;
        int top;
        bool computed;
    } rows[7] = {{SetupNo, "txtNo", "Hydrometer No.", 360, false},
                 {SetupDiameter, "txtDia", "Sedimentation Jar Diameter ,cm", 840, false},
                 {SetupSection, "txtsec", "Sedimentation Jar Cross Section ,sq.cm", 1320, true},
                 {SetupV1, "txtV1", "Initial Reading of Graduate(V1) ,cu.cm", 1800, false},
                 {SetupV2, "txtV2", "After Hydrometer Immersion Reading(V2) ,cu.cm", 2280, false},
                 {SetupVolume, "txtV", "Volume of Hydrometer (V = V2-V1) , cu.cm", 2760, true},
                 {SetupVolumeTerm, "txtV2A", "V/(2A) , cm", 3240, true}};
    for (const auto &r : rows) {
        // The hydrometer's number takes 15 characters, the numbers 10: its box reaches left over its short label's
        // unused room, so a number as long as the column holds shows whole.
        const int boxLeft = r.field == SetupNo ? 2880 : 3720;
        colouredLabel(boxes, QString::fromLatin1(r.label), 120, r.top, boxLeft - 225, kCaptionBlue);
        QLineEdit *box = placeBox(boxes, QString::fromLatin1(r.name), boxLeft, r.top, 4575 - boxLeft, 320);
        fitBoxToColumn(box, setupFieldWidth(r.field));
        if (r.computed) {
            setColors(box, kComputedCell);
            makeComputedBox(box);
        }
        m_setup[r.field] = box;
    }
    // The cross-section, V and V/(2A) follow the diameter, V1 and V2 however they are left.
    QLineEdit *const inputs[] = {m_setup[SetupDiameter], m_setup[SetupV1], m_setup[SetupV2]};
    computeWhenLeft(inputs, [this, alive = QPointer<QObject>(&m_membersAlive)] {
        if (!alive)
            return;
        workOutSetup();
        followInputs();
    });
    connect(m_setup[SetupNo], &QLineEdit::returnPressed, this, [this] { m_setup[SetupDiameter]->setFocus(); });
    connect(m_setup[SetupDiameter], &QLineEdit::returnPressed, this, [this] {
        ComputeCrossSection();
        m_setup[SetupV1]->setFocus();
    });
    connect(m_setup[SetupV1], &QLineEdit::returnPressed, this, [this] { m_setup[SetupV2]->setFocus(); });
    connect(m_setup[SetupV2], &QLineEdit::returnPressed, this, &HydrometerForm::ComputeVolume);
}

void HydrometerForm::buildCalibrationPage(QWidget *page)
{
    m_fraCalibrate = placeFrame(page, QString(), 120, 480, 9495, 1485);
    m_fraCalibrate->setObjectName(QStringLiteral("FraCalibrate"));
    setColors(m_fraCalibrate, QColor(), kCaptionBlue);
    const struct {
        int field;
        const char *name;
        int labelX, labelY, boxX, boxY;
        const char *caption;
    } soil[6] = {{SetupGs, "txtGs", 960, 300, 3240, 270, "Specific Gravity of Soil"},
                 {SetupF200, "txtF200", 5370, 300, 7560, 270, "Percent Finer than No.200"},
                 {SetupWs, "txtWsoil", 960, 660, 3240, 630, "Dry Weight of Sample, grams"},
                 {SetupCt, "txtCt", 960, 1020, 3240, 990, ""},
                 {SetupCm, "txtCm", 5370, 660, 7560, 630, ""},
                 {SetupCd, "txtCd", 5370, 1020, 7560, 990, ""}};
    QLabel *labels[6] = {};
    for (int i = 0; i < 6; ++i) {
        labels[i] = colouredLabel(m_fraCalibrate, QString::fromLatin1(soil[i].caption), soil[i].labelX, soil[i].labelY,
                                  2175, kDarkRed);
        QLineEdit *box =
            placeBox(m_fraCalibrate, QString::fromLatin1(soil[i].name), soil[i].boxX, soil[i].boxY, 855, 315);
        fitBoxToColumn(box, setupFieldWidth(soil[i].field));
        m_setup[soil[i].field] = box;
    }
    m_lblWsoil = labels[2];
    m_lblCt = labels[3];
    m_lblCm = labels[4];
    m_lblCd = labels[5];
    m_lblWsoil->setObjectName(QStringLiteral("lblWsoil"));
    m_lblCt->setObjectName(QStringLiteral("lblCt"));
    m_lblCm->setObjectName(QStringLiteral("lblCm"));
    m_lblCd->setObjectName(QStringLiteral("lblCd"));
    // The constants' ring: Gs, Ws, (Ct for 151H), F200, Cm, Cd and back to Gs.
    auto chain = [this](int from, std::function<int()> to) {
        connect(m_setup[from], &QLineEdit::returnPressed, this, [this, to] {
            QLineEdit *next = m_setup[to()];
            if (next->isVisibleTo(next->window()))
                next->setFocus();
        });
    };
    chain(SetupGs, [] { return int(SetupWs); });
    chain(SetupWs, [this] { return m_152->isChecked() ? int(SetupF200) : int(SetupCt); });
    chain(SetupCt, [] { return int(SetupF200); });
    chain(SetupF200, [] { return int(SetupCm); });
    chain(SetupCm, [] { return int(SetupCd); });
    chain(SetupCd, [] { return int(SetupGs); });
    // Every reading's Rc, percent finer, K, H and D follow the soil's constants however a box is left.
    QLineEdit *const constants[] = {m_setup[SetupGs], m_setup[SetupF200], m_setup[SetupWs],
                                    m_setup[SetupCt], m_setup[SetupCm],   m_setup[SetupCd]};
    computeWhenLeft(constants, [this, alive = QPointer<QObject>(&m_membersAlive)] {
        if (alive)
            followInputs();
    });

    QGroupBox *wt = placeFrame(page, QString(), 120, 2040, 9495, 3190);
    m_calGrid = new ReadingsGrid(wt);
    m_calGrid->setObjectName(QStringLiteral("MSHCalibrate"));
    m_calGrid->setGeometry(twipsRect(120, 240, 9255, 2840));
    m_calGrid->setCols(kCalibrationGridCols);
    m_calGrid->setRows(kCalibrationGridRows);
    m_calGrid->setFixedRows(1);
    m_calGrid->setFixedCols(0);
    m_calGrid->setWordWrap(true);

    GridInputBlock block;
    block.firstRow = 1;
    block.lastRow = 4;
    block.inputColumns = {CalReading, CalLength, CalBulb};
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = 1;
    block.cellWidth = [](int row, int col) { return row >= 1 && row <= 4 ? calibrationColumnWidth(col) : 0; };
    m_calEditor = std::make_unique<GridCellEditor>(m_calGrid, m_flags, block, QStringLiteral("txtData"));
    bindCellHandlers(m_calGrid, m_calEditor->editor());
    // A stored calibration value moves its row's R and depths, both lines and every reading's H and D at once.
    connect(m_calEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
    // Presses left of the end of column 2, the typed columns.
    bindGridMouseDown(m_calEditor.get(), m_flags,
                      GridMouseBand{{.axis = GridAxis::X, .measure = GridBandLimit::Measure::LineEnd, .line = 2}});
}

void HydrometerForm::buildCurvePage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 360, 9495, 4935);
    const GraphLayout layout = hydrometerChartLayout();
    m_calChart = new PictureBox(layout.outer, frame);
    m_calChart->setObjectName(QStringLiteral("Picgraph1"));
    m_calChart->setGeometry(twipsRect(120, 240, int(layout.outer.width()), int(layout.outer.height())));
    m_calChart->setDrawing([this](Surface &s, const QRectF &target) { DrawCalibrationChart(s, target, m_calPlot); });
    const char *const names[10] = {"txtCA", "txta0", "txtplus",  "txtb0", "txtx0",
                                   "txtCB", "txta1", "txtplus1", "txtb1", "txtx1"};
    const int xs[5] = {0, 1080, 1800, 2040, 2760}, ws[5] = {1095, 735, 255, 735, 375};
    for (int i = 0; i < 10; ++i) {
        const int x = int(layout.plot.left()) + 4320 + xs[i % 5];
        const int y = int(layout.plot.top()) + (i < 5 ? 120 : 480);
        QLineEdit *box = placeBox(m_calChart, QString::fromLatin1(names[i]), x, y, ws[i % 5], 285);
        box->setFrame(false);
        makeComputedBox(box); // the fitted lines' equations
        if (i % 5)
            box->setAlignment(Qt::AlignCenter);
        setColors(box, kComputedCell);
        m_equations[i] = box;
    }
}

void HydrometerForm::buildSizePage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 360, 9495, 4935);
    m_sizeGrid = new ReadingsGrid(frame);
    m_sizeGrid->setObjectName(QStringLiteral("MSHSize"));
    m_sizeGrid->setGeometry(twipsRect(120, 240, 9255, 4575));
    m_sizeGrid->setCols(kSizeGridCols);
    m_sizeGrid->setRows(2);
    m_sizeGrid->setFixedRows(1);
    m_sizeGrid->setFixedCols(0);
    m_sizeGrid->setWordWrap(true);

    GridInputBlock block;
    block.firstRow = 1;
    block.inputColumns = kSizeInputColumns;
    // The reading column of the type not chosen takes no input: the keys and a press pass it by.
    block.takesInput = [this](int, int col) {
        const HydrometerType t = type();
        return !(t == HydrometerType::H152 && col == SizeR151Reading) &&
               !(t == HydrometerType::H151 && col == SizeR152);
    };
    block.startRow = block.parkRow = 1;
    block.cellWidth = [](int row, int col) { return row >= 1 ? sizeColumnWidth(col) : 0; };
    m_sizeEditor = std::make_unique<GridCellEditor>(m_sizeGrid, m_flags, block, QStringLiteral("txtData1"));
    // The readings' own keys (type-dependent jumps, appended rows) are taken before the shared editor's.
    m_sizeEditor->editor()->installEventFilter(this);
    // A stored reading's computed cells follow it at once.
    connect(m_sizeEditor.get(), &GridCellEditor::entered, this, [this] { followInputs(); });
    // Presses within seven widths of the current cell from the grid's left edge.
    bindGridMouseDown(m_sizeEditor.get(), m_flags, GridMouseBand{{.axis = GridAxis::X, .cells = 7}});
}

void HydrometerForm::buildGrainPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 360, 9495, 4935);
    const GraphLayout layout = hydrometerChartLayout();
    m_grainChart = new PictureBox(layout.outer, frame);
    m_grainChart->setObjectName(QStringLiteral("picPgraph1"));
    m_grainChart->setGeometry(twipsRect(120, 240, int(layout.outer.width()), int(layout.outer.height())));
    m_grainChart->setDrawing(
        [this](Surface &s, const QRectF &target) { DrawHydrometerGrainChart(s, target, m_points); });
}

bool HydrometerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (m_sizeEditor && watched == m_sizeEditor->editor() && event->type() == QEvent::KeyPress)
        return sizeEditorKey(static_cast<QKeyEvent *>(event)->key());
    return TestForm::eventFilter(watched, event);
}

void HydrometerForm::shadeSizeRow(int row)
{
    for (int c : kSizeComputedColumns)
        m_sizeGrid->setCellBackColor(row, c, kComputedCell);
}

bool HydrometerForm::sizeEditorKey(int key)
{
    const auto move = gv::sizeEditorKey(key, m_sizeGrid->row(), m_sizeGrid->col(), m_sizeGrid->rows(), type());
    if (!move)
        return false;
    // The key stores what was typed in its own cell first, as Tab does.
    if (m_sizeEditor->hasPendingText())
        m_sizeEditor->storePendingText();
    QLineEdit *editor = m_sizeEditor->editor();
    if (move->append) {
        // The project keeps 99 readings (two-character keys): say so rather than add a row that cannot be saved, in
        // a note that leaves the keys to the editor.
        if (m_sizeGrid->rows() > kMaxReadings) {
            Messages::show(this, Messages::Box{QStringLiteral("Warning"),
                                               QStringLiteral("No more rows can be added: at most %1 readings can be "
                                                              "saved.")
                                                   .arg(kMaxReadings),
                                               Messages::Icon::Exclamation, Messages::Buttons::Ok, nullptr, 0,
                                               /*note=*/true});
            m_sizeEditor->PlaceCellEditor();
            return true;
        }
        m_sizeGrid->setRows(move->row + 1);
        shadeSizeRow(move->row);
    }
    m_sizeGrid->setCurrentCell(move->row, move->col);
    // The cell's text arrives whole and selected, so what is typed next replaces it.
    if (move->load)
        m_sizeEditor->loadCurrentCell();
    if (move->clear)
        editor->clear();
    m_sizeEditor->PlaceCellEditor();
    return true;
}

void HydrometerForm::LayoutGrids()
{
    ReadingsGrid &c = *m_calGrid;
    c.setRows(kCalibrationGridRows);
    c.setRowHeight(0, 1400);
    for (int r = 1; r < kCalibrationGridRows; ++r)
        c.setRowHeight(r, 350);
    const int widths[kCalibrationGridCols] = {1200, 1600, 1200, 1600, 1600, 1980};
    for (int col = 0; col < kCalibrationGridCols; ++col) {
        c.setColAlignmentFixed(col, GridAlign::CenterCenter);
        c.setColAlignment(col, GridAlign::CenterCenter);
        c.setColWidth(col, widths[col]);
        QStringList lines;
        for (const char *line : kCalibrationHeads[col])
            lines << QString::fromLatin1(line);
        c.setTextMatrix(0, col, lines.join(QStringLiteral("\r\n")));
        for (int r = 1; r < kCalibrationGridRows; ++r) {
            c.setTextMatrix(r, col, QString());
            if (col >= CalR)
                c.setCellBackColor(r, col, kComputedCell);
        }
    }

    ReadingsGrid &s = *m_sizeGrid;
    s.setRows(2);
    s.setRowHeight(0, 600);
    s.setColWidth(SizeElapsed, 1000);
    for (int col = 0; col < kSizeGridCols; ++col) {
        s.setColAlignmentFixed(col, GridAlign::CenterCenter);
        s.setColAlignment(col, GridAlign::CenterCenter);
        s.setTextMatrix(0, col, QString::fromLatin1(kSizeHeads[col]));
        s.setTextMatrix(1, col, QStringLiteral("  "));
    }
    shadeSizeRow(1);
}

void HydrometerForm::SelectType(HydrometerType t)
{
    const bool chosen = t != HydrometerType::None;
    m_151->setAutoExclusive(false);
    m_152->setAutoExclusive(false);
    m_151->setChecked(t == HydrometerType::H151);
    m_152->setChecked(t == HydrometerType::H152);
    m_151->setAutoExclusive(true);
    m_152->setAutoExclusive(true);
    for (QWidget *w : {static_cast<QWidget *>(m_lblWsoil), static_cast<QWidget *>(m_lblCm),
                       static_cast<QWidget *>(m_lblCd), static_cast<QWidget *>(m_setup[SetupWs]),
                       static_cast<QWidget *>(m_setup[SetupCm]), static_cast<QWidget *>(m_setup[SetupCd])})
        w->setVisible(chosen);
    m_lblCt->setVisible(t == HydrometerType::H151);
    m_setup[SetupCt]->setVisible(t == HydrometerType::H151);
    // The captions the calculation's messages name the boxes by.
    if (t == HydrometerType::H151)
        m_lblCt->setText(setupCaption(SetupCt, t));
    if (chosen) {
        m_lblCm->setText(setupCaption(SetupCm, t));
        m_lblCd->setText(setupCaption(SetupCd, t));
    }
    m_fraCalibrate->setTitle(t == HydrometerType::H151 ? kUse151 : t == HydrometerType::H152 ? kUse152 : QString());
    // An editor left over the reading column the type no longer takes goes to the type's own reading in its row, so
    // what is typed next never lands in a cell that takes no input; the focus stays where the user put it.
    QLineEdit *editor = m_sizeEditor->editor();
    const int row = m_sizeEditor->editorRow(), col = m_sizeEditor->editorCol();
    if (chosen && !editor->isHidden() && row >= 1 && row < m_sizeGrid->rows() && col >= 0 &&
        !m_sizeEditor->isInputCell(row, col)) {
        QWidget *focus = QApplication::focusWidget();
        m_sizeEditor->storePendingText();
        m_sizeGrid->setCurrentCell(row, t == HydrometerType::H151 ? SizeR151Reading : SizeR152);
        m_sizeEditor->loadCurrentCell();
        m_sizeEditor->PlaceCellEditor();
        if (focus && focus != editor)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

HydrometerType HydrometerForm::type() const
{
    return m_151->isChecked() ? HydrometerType::H151 : m_152->isChecked() ? HydrometerType::H152 : HydrometerType::None;
}

void HydrometerForm::Form_Load()
{
    // Nothing of the previous project stays: entry, type, boxes, grids, charts, equations and the preview.
    m_calEditor->EndGridEntry();
    m_sizeEditor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    m_calculate->setEnabled(false);
    for (QLineEdit *box : m_equations)
        box->clear();
    for (int f = SetupNo; f < kSetupFields; ++f)
        m_setup[f]->clear();
    SelectType(HydrometerType::None);
    m_lblCt->clear();
    m_lblCm->clear();
    m_lblCd->clear();
    m_calPlot = CalibrationPlot();
    m_points.clear();
    m_calChart->setDrawing([this](Surface &s, const QRectF &target) { DrawCalibrationChart(s, target, m_calPlot); });
    m_grainChart->setDrawing(
        [this](Surface &s, const QRectF &target) { DrawHydrometerGrainChart(s, target, m_points); });
    LayoutGrids();
    LoadTestData();
    // The results as loaded stand for the inputs loaded: the saved columns stay until an input changes.
    m_followed = inputsShown();
}

void HydrometerForm::LoadTestData()
{
    if (!openProject())
        return;
    QStringList problems = EnsureHydrometerTables(m_db);
    HydrometerTestData data;
    problems << LoadHydrometerTestData(m_db, data);
    const QString stored = data.setup.value(SetupType).trimmed();
    if (stored == QLatin1String("1"))
        SelectType(HydrometerType::H151);
    else if (stored == QLatin1String("2"))
        SelectType(HydrometerType::H152);
    for (int f = SetupNo; f < kSetupFields; ++f)
        m_setup[f]->setText(data.setup.value(f));
    // The computed boxes show what the stored diameter, V1 and V2 give.
    workOutSetup();
    for (int r = 1; r < kCalibrationGridRows; ++r)
        for (int c = 0; c < kCalibrationGridCols; ++c)
            m_calGrid->setTextMatrix(r, c, data.calibration.cell(r, c));
    const int rows = data.readings.rows();
    m_sizeGrid->setRows(rows);
    for (int r = 1; r < rows; ++r) {
        for (int c = 0; c < kSizeGridCols; ++c)
            m_sizeGrid->setTextMatrix(r, c,
                                      data.readings.cell(r, c).isEmpty() && rows == 2 ? QStringLiteral("  ")
                                                                                      : data.readings.cell(r, c));
        shadeSizeRow(r);
    }
    // The equations, both charts and "Calculate" as the buttons give them from what was loaded, so the form and its
    // pages show them without a press; the stored columns stay as they were saved, and what the fit would say waits
    // for a show or a press.
    TextTable calibration = data.calibration;
    showCalibrationLines(gv::CalculateCalibration(calibration, calculationType(), m_setup[SetupVolumeTerm]->text()));
    PlotGrainSizeCurve();
    Messages::warn(this, problems);
}

QStringList HydrometerForm::workOutSetup()
{
    MissingInputs missing;
    const QString section = jarCrossSection(m_setup[SetupDiameter]->text(), missing);
    const HydrometerVolume v = hydrometerVolume(m_setup[SetupV1]->text(), m_setup[SetupV2]->text(), section);
    m_setup[SetupSection]->setText(section);
    m_setup[SetupVolume]->setText(v.volume);
    m_setup[SetupVolumeTerm]->setText(v.volumeTerm);
    QStringList messages = missing.lines();
    QStringList volume = v.message.isEmpty() ? QStringList{} : v.message.split(u'\n');
    // A diameter named above is why the cross section is blank: its line says once that V/(2A) goes with it.
    static const QString leftBlank = QStringLiteral("the cross section is left blank.");
    if (!messages.isEmpty() && messages.last().endsWith(leftBlank) && volume.removeIf([](const QString &l) {
            return l.startsWith(QLatin1String("The sedimentation jar cross section is blank or 0"));
        }) > 0)
        messages.last() =
            messages.last().chopped(leftBlank.size()) + QStringLiteral("the cross section and V/(2A) are left blank.");
    return messages + volume;
}

QString HydrometerForm::inputsShown() const
{
    QStringList shown{QString::number(int(type()))};
    for (int f = SetupNo; f < kSetupFields; ++f)
        shown << m_setup[f]->text();
    for (int row = 1; row < m_calGrid->rows(); ++row)
        for (int c : {int(CalReading), int(CalLength), int(CalBulb)})
            shown << m_calGrid->textMatrix(row, c);
    for (int row = 1; row < m_sizeGrid->rows(); ++row)
        for (int c : kSizeInputColumns)
            shown << m_sizeGrid->textMatrix(row, c);
    return shown.join(QChar(0x1F));
}

void HydrometerForm::followInputs()
{
    // A box or cell left as it was changes nothing: the loaded results stay as saved.
    const QString shown = inputsShown();
    if (shown == m_followed)
        return;
    m_followed = shown;
    // The lines first, as the readings' depths are read off them.
    refitCalibration();
    TextTable grid = tableFromGrid(*m_sizeGrid);
    gv::CalculateGrainSize(grid, grainSizeInputs(m_equations[1]->text(), m_equations[3]->text(), m_equations[6]->text(),
                                                 m_equations[8]->text()));
    // The start row keeps what "Calculate" gave it, and no row is added or dropped while the user types.
    for (int row = 2; row < m_sizeGrid->rows(); ++row)
        for (int c : kSizeComputedColumns) {
            const QString text = row < grid.rows() ? grid.cell(row, c) : QString();
            if (m_sizeGrid->textMatrix(row, c) != text)
                m_sizeGrid->setTextMatrix(row, c, text);
        }
    dropStalePoints();
    refreshEditors();
}

CalibrationResult HydrometerForm::refitCalibration()
{
    TextTable grid = tableFromGrid(*m_calGrid);
    const CalibrationResult r =
        gv::CalculateCalibration(grid, calculationType(), m_setup[SetupVolumeTerm]->text(), volumeTermInputs());
    for (int row = 1; row < kCalibrationGridRows; ++row)
        for (int c = CalR; c < kCalibrationGridCols; ++c)
            m_calGrid->setTextMatrix(row, c, grid.cell(row, c));
    showCalibrationLines(r);
    return r;
}

void HydrometerForm::ComputeCrossSection()
{
    MissingInputs missing;
    m_setup[SetupSection]->setText(jarCrossSection(m_setup[SetupDiameter]->text(), missing));
    // V/(2A), once worked, follows the new cross-section, and goes blank when that is blank.
    QString left = QStringLiteral("The jar cross section is left blank.");
    if (!m_setup[SetupVolume]->text().trimmed().isEmpty() || !m_setup[SetupVolumeTerm]->text().trimmed().isEmpty()) {
        const HydrometerVolume v =
            hydrometerVolume(m_setup[SetupV1]->text(), m_setup[SetupV2]->text(), m_setup[SetupSection]->text());
        m_setup[SetupVolume]->setText(v.volume);
        m_setup[SetupVolumeTerm]->setText(v.volumeTerm);
        if (v.volumeTerm.isEmpty())
            left = QStringLiteral("The jar cross section and V/(2A) are left blank.");
    }
    followInputs();
    if (!missing.isEmpty())
        Messages::show(this, QStringLiteral("Warning"), (missing.lines() + QStringList{left}).join(u'\n'),
                       Messages::Icon::Exclamation);
}

void HydrometerForm::ComputeVolume()
{
    const HydrometerVolume v =
        hydrometerVolume(m_setup[SetupV1]->text(), m_setup[SetupV2]->text(), m_setup[SetupSection]->text());
    m_setup[SetupVolume]->setText(v.volume);
    m_setup[SetupVolumeTerm]->setText(v.volumeTerm);
    followInputs();
    if (!v.message.isEmpty())
        Messages::show(this, QStringLiteral("Warning"), v.message, Messages::Icon::Exclamation);
}

bool HydrometerForm::calibrate()
{
    // V/(2A) is worked out again from the jar's inputs, so Curve B never rests on a stale one.
    const QStringList setup = workOutSetup();
    const CalibrationResult r = refitCalibration();
    const bool fitted = r.fitted();
    // The inputs that leave V/(2A) blank are named in its place: they say what it leaves blank.
    QStringList messages = r.messages;
    if (m_setup[SetupVolumeTerm]->text().isEmpty() && !setup.isEmpty()) {
        messages.removeIf([](const QString &m) { return m.startsWith(QLatin1String("V/(2A)")); });
        messages = setup + messages;
    }
    // The depths and diameters worked from a line that no longer stands are cleared: every reading's without Curve
    // A, those after 2 min (a time typed) without Curve B.
    QList<int> cleared, afterTwo;
    const bool curveA = r.plot.curveA.has_value();
    if (!fitted)
        for (int row = 2; row < m_sizeGrid->rows(); ++row) {
            if (curveA && m_sizeGrid->textMatrix(row, SizeTime).trimmed().isEmpty())
                continue;
            afterTwo << row;
            for (int c : {int(SizeDepth), int(SizeDiameter)})
                if (!m_sizeGrid->textMatrix(row, c).isEmpty()) {
                    m_sizeGrid->setTextMatrix(row, c, QString());
                    if (!cleared.contains(row))
                        cleared << row;
                }
        }
    // Curve A alone: the readings that take Curve B are named, whether or not they held a depth before.
    if (curveA && !afterTwo.isEmpty() && messages.removeAll(kOnlyCurveA) > 0)
        messages << QStringLiteral("Only Curve A was fitted: \"Grain Size Data\" %1 (after 2 min) %2 no H or D.")
                        .arg(namedRuns(afterTwo, QStringLiteral("row"), QStringLiteral("rows")),
                             afterTwo.size() == 1 ? QStringLiteral("gets") : QStringLiteral("get"));
    else if (!cleared.isEmpty()) {
        const QString rows = namedRuns(cleared, QStringLiteral("row"), QStringLiteral("rows"));
        // No line fitted is why they go: one line says both.
        static const QString noLine = QStringLiteral("No calibration line was fitted; \"Calculate\" needs both lines.");
        if (!messages.isEmpty() && messages.last() == noLine)
            messages.last() = QStringLiteral("No calibration line was fitted: \"Grain Size Data\" %1 %2 no H or D.")
                                  .arg(rows, cleared.size() == 1 ? QStringLiteral("gets") : QStringLiteral("get"));
        else
            messages
                << QStringLiteral("The depths H and diameters D of \"Grain Size Data\" %1 are left blank.").arg(rows);
    }
    dropStalePoints();
    refreshEditors();
    if (!messages.isEmpty())
        Messages::warn(this, messages, QStringLiteral("Calculate/Plot"));
    return !fitted && !messages.isEmpty();
}

void HydrometerForm::CalculateGrainSize()
{
    // The calibration's message names what Curve B waits for: the readings do not say it again.
    const bool curveB = !m_equations[6]->text().isEmpty();
    if (!curveB) {
        workOutReadings(calibrate());
        return;
    }
    // The lines stand, fitted as the calibration was typed: a point they leave out is said with the readings.
    TextTable calibration = tableFromGrid(*m_calGrid);
    const CalibrationResult fit =
        gv::CalculateCalibration(calibration, calculationType(), m_setup[SetupVolumeTerm]->text(), volumeTermInputs());
    workOutReadings(false, fit.offLine.isEmpty() ? QStringList{} : QStringList{fit.offLine});
}

void HydrometerForm::refreshEditors()
{
    m_calEditor->refreshText();
    m_sizeEditor->refreshText();
}

HydrometerType HydrometerForm::calculationType() const
{
    return m_fraCalibrate->title() == kUse151 ? HydrometerType::H151 : HydrometerType::H152;
}

void HydrometerForm::showCalibrationLines(const CalibrationResult &r)
{
    m_calPlot = r.plot;
    m_calChart->setDrawing([this](Surface &s, const QRectF &target) { DrawCalibrationChart(s, target, m_calPlot); });
    // Each line's equation as it is fitted: Curve A stands without Curve B.
    const bool a = r.plot.curveA.has_value(), b = r.plot.curveB.has_value();
    const QString texts[10] = {a ? QStringLiteral("Curve A : y =") : QString(),
                               r.a0,
                               a ? QStringLiteral("+") : QString(),
                               r.b0,
                               a ? QStringLiteral("(x)") : QString(),
                               b ? QStringLiteral("Curve B : y =") : QString(),
                               r.a1,
                               b ? QStringLiteral("+") : QString(),
                               r.b1,
                               b ? QStringLiteral("(x)") : QString()};
    for (int i = 0; i < 10; ++i)
        m_equations[i]->setText(texts[i]);
    // Without Curve A there is nothing for "Calculate" to read; without Curve B it works the first 2 minutes.
    m_calculate->setEnabled(a);
}

void HydrometerForm::workOutReadings(bool linesSaid, const QStringList &calibrationLines)
{
    TextTable grid = tableFromGrid(*m_sizeGrid);
    GrainSizeInputs in =
        grainSizeInputs(m_equations[1]->text(), m_equations[3]->text(), m_equations[6]->text(), m_equations[8]->text());
    in.calibrationLines = calibrationLines;
    const GrainSizeResult r = gv::CalculateGrainSize(grid, in);
    // The row an open editor stands on stays, though nothing is typed in it yet: the user is about to type there. Its
    // computed cells are blank, as nothing gives them.
    int rows = grid.rows();
    if (!m_sizeEditor->editor()->isHidden())
        rows = std::max(rows, std::min(m_sizeGrid->rows(), m_sizeEditor->editorRow() + 1));
    for (int row = grid.rows(); row < rows; ++row)
        for (int c : kSizeComputedColumns)
            m_sizeGrid->setTextMatrix(row, c, QString());
    if (m_sizeGrid->rows() != rows)
        m_sizeGrid->setRows(rows);
    for (int row = 1; row < grid.rows(); ++row)
        for (int c = 0; c < kSizeGridCols; ++c)
            if (m_sizeGrid->textMatrix(row, c) != grid.cell(row, c))
                m_sizeGrid->setTextMatrix(row, c, grid.cell(row, c));
    dropStalePoints();
    refreshEditors();
    QStringList messages = r.messages;
    if (linesSaid) {
        messages.removeIf([](const QString &m) {
            return m.contains(QLatin1String("the calibration lines are missing")) ||
                   m.endsWith(QLatin1String(" is not fitted: no H and no D."));
        });
        if (messages.size() == 1 && messages.first().startsWith(QLatin1String("Some results")))
            messages.clear();
    }
    // A row's line worked out from its own cells alone comes again only once one of them changes (a box changed since
    // says nothing of it); the heading stands with them when they are all the box says.
    static const QRegularExpression rowLine(QStringLiteral("^(?:Row |\"Grain Size Data\", row )(\\d+): "));
    const QString heading = QStringLiteral("Some results of \"Grain Size Data\" are left blank:");
    QList<QPoint> ownCells;
    bool allOwn = true;
    for (const QString &line : std::as_const(messages)) {
        const QRegularExpressionMatch m = rowLine.match(line);
        const int row = m.hasMatch() ? m.captured(1).toInt() : -1;
        if (!r.ownCellRows.contains(row)) {
            allOwn = allOwn && line == heading;
            continue;
        }
        QList<QPoint> cells;
        for (int c : kSizeInputColumns)
            cells << QPoint(c, row);
        warnedFrom({line}, m_sizeGrid, cells);
        ownCells << cells;
    }
    if (allOwn && !ownCells.isEmpty())
        warnedFrom({heading}, m_sizeGrid, ownCells);
    else
        warnedFrom({heading}, QList<QWidget *>{});
    if (!messages.isEmpty())
        Messages::warn(this, messages, QStringLiteral("Calculate"));
}

GrainSizeInputs HydrometerForm::grainSizeInputs(const QString &a0, const QString &b0, const QString &a1,
                                                const QString &b1) const
{
    GrainSizeInputs in;
    in.type = calculationType();
    in.gs = m_setup[SetupGs]->text();
    in.f200 = m_setup[SetupF200]->text();
    in.ws = m_setup[SetupWs]->text();
    in.ct = m_setup[SetupCt]->text();
    in.cm = m_setup[SetupCm]->text();
    in.cd = m_setup[SetupCd]->text();
    in.a0 = a0;
    in.b0 = b0;
    in.a1 = a1;
    in.b1 = b1;
    return in;
}

void HydrometerForm::dropStalePoints()
{
    if (m_points.isEmpty())
        return;
    const QList<GrainSizePoint> now = grainSizePoints(tableFromGrid(*m_sizeGrid));
    bool same = now.size() == m_points.size();
    for (int i = 0; same && i < now.size(); ++i)
        same = now[i].d == m_points[i].d && now[i].p == m_points[i].p;
    if (same)
        return;
    m_points.clear();
    m_grainChart->setDrawing(
        [this](Surface &s, const QRectF &target) { DrawHydrometerGrainChart(s, target, m_points); });
}

void HydrometerForm::PlotGrainSizeCurve()
{
    m_points = grainSizePoints(tableFromGrid(*m_sizeGrid));
    m_grainChart->setDrawing(
        [this](Surface &s, const QRectF &target) { DrawHydrometerGrainChart(s, target, m_points); });
}

HydrometerTestData HydrometerForm::testData() const
{
    HydrometerTestData data;
    for (int f = SetupNo; f < kSetupFields; ++f)
        data.setup[f] = m_setup[f]->text();
    data.setup[SetupType] = m_151->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    data.calibration = tableFromGrid(*m_calGrid);
    data.readings = tableFromGrid(*m_sizeGrid);
    return data;
}

bool HydrometerForm::SaveTestData()
{
    return saveWith(SaveHydrometerTestData, testData());
}

HydrometerReportData HydrometerForm::reportData() const
{
    HydrometerReportData d;
    d.frame.thaiTitle = kHydrometerThaiTitle;
    d.frame.englishTitle = kHydrometerTitle;
    d.frame.statusText = m_status->databaseText();
    d.frame.general = soilGeneralData(m_general->generalData());
    d.is151 = m_151->isChecked();
    for (int f = SetupNo; f < kSetupFields; ++f)
        d.setup[f] = m_setup[f]->text();
    d.labelCm = m_lblCm->text();
    d.labelCt = m_lblCt->text();
    d.labelCd = m_lblCd->text();
    // The pages show what the form holds, worked out once: every show runs the whole chain first when anything
    // changed since, so the page, the form and the saved project never differ.
    d.calibration = tableFromGrid(*m_calGrid);
    d.calibrationPlot = m_calPlot;
    d.readings = tableFromGrid(*m_sizeGrid);
    d.points = m_points;
    return d;
}

void HydrometerForm::ShowPreview()
{
    // The open preview draws its pages again ("Page 1", "Page 2", a brand chosen) from the form as the chain leaves
    // it.
    ShowHydrometerPreview(
        m_previewWindow, m_db, afterComputing([this] { return reportData(); }), [this] { PrintReport(); }, this);
}

bool HydrometerForm::PrintReport(HydrometerSheet sheet, PrintTo to)
{
    // The preview's "Print" is pressed in a window of its own: the form may have changed since the preview opened.
    computeWhenStale();
    return PrintHydrometerReport(this, reportData(), m_db, m_projectPath, sheet, to);
}

void HydrometerForm::computeResults()
{
    // Without lines the calibration's message has named the cause: the readings' message does not say it again.
    workOutReadings(calibrate());
    PlotGrainSizeCurve();
}

} // namespace gv
