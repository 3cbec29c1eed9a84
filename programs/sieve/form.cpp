#include "programs/sieve/form.h"

#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/graphs/grainsizechart.h"
#include "frame/entry/gridhandlers.h"
#include "frame/project/gridtable.h"
#include "frame/graphs/picturebox.h"
#include "frame/form/statusbar.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace gv {

namespace {

const QColor kInputButton(0xC0, 0xC0, 0xC0);
const QColor kDisabledBox(0xC0, 0xC0, 0xC0);
const QColor kDarkRed(0x80, 0, 0);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);

TestFormPlan sieveFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmSieve");
    plan.title = kSieveTitle;
    plan.caption = QStringLiteral("Sieve Analysis");
    plan.filePattern = QStringLiteral("SIEVE*.mdb");
    plan.helpCode = QStringLiteral("S05");
    plan.tables = sieveProjectTables();
    plan.statusPrefix = QStringLiteral(" Database File is ");
    plan.toolbarTips = QStringList{QStringLiteral("ติดต่ออินเทอร์เน็ต"), QStringLiteral("บันทึก"), QStringLiteral("พิมพ์รายงาน"),
                                   QStringLiteral("ออกจากโปรแกรม")};
    plan.printButtonShowsHelp = true;
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"),
                            QStringLiteral("Particle Size Distribution Curve"), QStringLiteral("Database of Files")};
    plan.stopOn = StopOn::Focus;
    return plan;
}

QPushButton *coloredButton(QWidget *parent, const char *name, const char *caption, int x, int y, const QColor &back,
                           const char *tip)
{
    QPushButton *b =
        placeColouredButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), x, y, 1455, back);
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

QLabel *tipLabel(QWidget *parent, const char *caption, int x, int y, int w, int h, const QColor &colour,
                 const char *tip)
{
    QLabel *label = placeLabel(parent, QString::fromLatin1(caption), x, y, w, h);
    setColors(label, QColor(), colour);
    label->setToolTip(QString::fromUtf8(tip));
    // The stand-in face runs a little wider than the one the places were laid out for.
    fitLabelFont(label, label->font());
    return label;
}

const QString kHeadings[kSieveGridCols] = {QStringLiteral("Sieve\r\nNo.\r\n   "),
                                           QStringLiteral("Sieve\r\nOpening\r\n(mm)"),
                                           QStringLiteral("Weight\r\nSeive\r\n(g)"),
                                           QStringLiteral("Weight\r\nSeive + Soil\r\n(g)"),
                                           QStringLiteral("Weight Soil\r\nRetained\r\n(g)"),
                                           QStringLiteral("Comulative\r\nRetained\r\n(g)"),
                                           QStringLiteral("Comulative\r\nRetained\r\n(%)"),
                                           QStringLiteral("Percent\r\nPassing\r\n(%)")};

} // namespace

ResultPlaces sieveResultPlaces()
{
    const QString sieves = QStringLiteral("MSHSieve");
    const QString coefficient = QStringLiteral("a coefficient shown with its name (\"Cu = 1.67\")");
    const QuantityBounds weight{0, kSieveMostWeight, QString::fromLatin1(kSieveWeightBounds)};
    // The list's sieves run from No. 200 (0.075 mm) to 1 in (25 mm); a set may hold 0.02 to 125 mm.
    const QuantityBounds opening{0.02, 125, QStringLiteral("a sieve opening of 0.02 to 125 mm")};
    // A D-value lies between two of the set's openings.
    const QuantityBounds size{0.0001, 100, QStringLiteral("a grain size of 0.0001 to 100 mm")};
    // The curve's interval, a step along the log size: past a log cycle it draws no curve.
    const QuantityBounds step{0.0001, 1, QStringLiteral("an interval of 0.0001 to 1")};
    const auto coefficientPlace = [&](const char *name, const SieveCoefficientBounds &b) {
        return ResultPlace{
            QString::fromLatin1(name), -1,          -1,
            Quantity::Unbounded,       coefficient, QuantityBounds{b.low, b.high, QString::fromLatin1(b.what)}};
    };
    return {
        {sieves, -1, SieveName, Quantity::Unbounded, QStringLiteral("the sieve's designation, picked from the list")},
        {sieves, -1, SieveOpening, Quantity::Positive, {}, opening},
        {sieves, -1, SieveRetained, Quantity::Positive, {}, weight},
        {sieves, -1, SieveCumulative, Quantity::Positive, {}, weight},
        {sieves, -1, SieveCumPercent, Quantity::Percent, {}},
        {sieves, -1, SievePassing, Quantity::Percent, {}},
        {QStringLiteral("txtErr"), -1, -1, Quantity::Unbounded,
         QStringLiteral("the weight lost or gained in sieving, of either sign, shown with its %")},
        {QStringLiteral("txtWl"), -1, -1, Quantity::Positive, {}, weight},
        {QStringLiteral("txtD60"), -1, -1, Quantity::Positive, {}, size},
        {QStringLiteral("txtD30"), -1, -1, Quantity::Positive, {}, size},
        {QStringLiteral("txtD10"), -1, -1, Quantity::Positive, {}, size},
        {QStringLiteral("Text6"), -1, -1, Quantity::Positive, {}, step},
        coefficientPlace("txtCu", kSieveCuBounds),
        coefficientPlace("txtCc", kSieveCcBounds),
    };
}

SieveForm::SieveForm(QWidget *parent) : TestForm(sieveFormPlan(), parent)
{
    buildDataPage(page(0));
    buildChartPage(page(1));
    // The general-data labels say in Thai what their boxes hold, as the form's other labels do.
    const struct {
        const char *caption, *tip;
    } generalTips[] = {
        {"Project Name", "ชื่อโครงการ"}, {"Location", "สถานที่ตั้งโครงการ"}, {"Soil Sample", "รายละเอียดตัวอย่างดิน"},
        {"Date of Test", "วันที่ทดสอบ"},  {"Tested by", "ทดสอบโดย"},      {"Checked by", "ตรวจสอบโดย"},
        {"Sample No.", "ตัวอย่างที่"},     {"Boring No.", "หลุมเจาะที่"},     {"Depth (m)", "ความลึกหลุมเจาะ"}};
    for (QLabel *label : m_general->findChildren<QLabel *>())
        for (const auto &t : generalTips)
            if (label->text() == QLatin1String(t.caption))
                label->setToolTip(QString::fromUtf8(t.tip));

    QGroupBox *sieves = placeFrame(m_central, QString(), 9960, 2600, 1935, 1575);
    QLabel *select = placeLabel(sieves, QStringLiteral("Select Sieve"), 120, 240, 1695, 315);
    select->setObjectName(QStringLiteral("Text4"));
    select->setAlignment(Qt::AlignCenter);
    setColors(select, QColor(), kCaptionBlue);
    select->setToolTip(QStringLiteral("คลิกเลือกเบอร์ตะแกรงที่ต้องการ"));
    m_list = new QListWidget(sieves);
    m_list->setObjectName(QStringLiteral("lstSieve"));
    m_list->setGeometry(twipsRect(120, 600, 1695, 810));
    setColors(m_list, Qt::white, kDarkRed);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { PickSieve(m_list->row(item)); });

    QGroupBox *entry = placeFrame(m_central, QString(), 9960, 4200, 1935, 1335);
    QPushButton *input = coloredButton(entry, "cmdInput", "Input Data", 240, 280, kInputButton, "คลิกเพื่อป้อนข้อมูล");
    QPushButton *stop = coloredButton(entry, "cmdStop", "Stop", 240, 760, kInputButton, "คลิกเพื่อหยุดป้อนข้อมูล");
    bindEntryButtons(input, stop, m_editor.get());

    QGroupBox *commands = placeFrame(m_central, QString(), 9960, 5520, 1935, 2295);
    m_calculate = coloredButton(commands, "cmdCal", "Calculate", 240, 405, kCommandButton, "คำนวณหาเปอร์เซ็นต์ผ่าน");
    m_plot =
        coloredButton(commands, "cmdGraph", "Plot Graph", 240, 1005, kCommandButton, "ลากเส้นกราฟการกระจายตัวของเม็ดดิน");
    m_view = coloredButton(commands, "cmdView", "Print Preview", 240, 1560, kCommandButton, "");
    m_print = coloredButton(commands, "cmdPrint", "Print Report", 240, 1845, kCommandButton, "พิมพ์ออกทางเครื่องพิมพ์");
    m_view->setEnabled(false);
    m_print->setVisible(false);
    // A weight stored in the grid may be the project's first reading: the preview follows the readings.
    // A stored weight shows what it gives at once: the computed columns and the error follow it, a curve plotted
    // from other percents goes; what is amiss is said by "Calculate" and the steps that show results.
    connect(m_editor.get(), &GridCellEditor::entered, this, [this] { showWorkedCells(); });
    connect(m_calculate, &QPushButton::clicked, this, &SieveForm::CalculateSieve);
    // Pressed while the results are stale, the graph comes from the whole chain worked out in its place.
    connect(m_plot, &QPushButton::clicked, this, [this] { runShowingStep([this] { PlotGraph(); }); });
    connect(m_view, &QPushButton::clicked, this, &SieveForm::ShowPreview);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintReport(SieveSheet::HiddenButton); });
    computeBefore({m_view, m_print});
    // The chart page shows the grading the whole chain gives from the data shown.
    computeBeforePage(1);

    // Leaving the readings tab copies the points, as Plot Graph does first.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_lastTab == 0 && index != 0)
            copyPoints();
        m_lastTab = index;
    });

    // The working boxes the report reads: the D-values and the interval of the smooth curve's samples.
    m_d60 = placeBox(m_central, QStringLiteral("txtD60"), 0, 0, 10, 10);
    m_d30 = placeBox(m_central, QStringLiteral("txtD30"), 0, 0, 10, 10);
    m_d10 = placeBox(m_central, QStringLiteral("txtD10"), 0, 0, 10, 10);
    m_interval = placeBox(m_central, QStringLiteral("Text6"), 0, 0, 10, 10);
    m_interval->setText(QStringLiteral("0.005"));
    for (QLineEdit *box : {m_d60, m_d30, m_d10, m_interval}) {
        box->setVisible(false);
        makeComputedBox(box);
    }
}

SieveForm::~SieveForm() = default;

void SieveForm::buildDataPage(QWidget *page)
{
    QGroupBox *prewash = placeFrame(page, QString(), 120, 420, 2415, 1005);
    tipLabel(prewash, "Select Sample Prewashed", 240, 240, 2055, 255, kCaptionBlue, "คลิกเลือกทดสอบแบบล้างน้ำหรือไม่");
    m_yes = new QRadioButton(QStringLiteral("Yes"), prewash);
    m_yes->setObjectName(QStringLiteral("optYes"));
    m_yes->setGeometry(twipsRect(480, 600, 855, 255));
    m_yes->setToolTip(QStringLiteral("ใช่"));
    m_no = new QRadioButton(QStringLiteral("No"), prewash);
    m_no->setObjectName(QStringLiteral("optNo"));
    m_no->setGeometry(twipsRect(1440, 600, 735, 255));
    m_no->setToolTip(QStringLiteral("ไม่"));
    for (QRadioButton *o : {m_yes, m_no})
        setColors(o, QColor(), kDarkRed);
    connect(m_yes, &QRadioButton::toggled, this, [this](bool on) { setPrewashed(on); });

    QGroupBox *weights = placeFrame(page, QString(), 2640, 420, 6975, 1005);
    tipLabel(weights, "Dry Wt. of Original Sample, (g)", 240, 240, 2295, 255, kDarkRed, "น้ำหนักดินแห้งเริ่มต้น");
    m_original = placeBox(weights, QStringLiteral("txtGsoil"), 2520, 240, 855, 315);
    tipLabel(weights, "Dry Wt. after Prewashing  , (g)", 240, 600, 2175, 255, kDarkRed, "น้ำนหักดินหลังจากล้างน้ำ");
    m_washed = placeBox(weights, QStringLiteral("txtDwp"), 2520, 600, 855, 315);
    tipLabel(weights, "% Error", 5250, 240, 495, 255, kDarkRed, "เปอร์เซ็นต์ความผิดพลาด");
    m_error = placeBox(weights, QStringLiteral("txtErr"), 5880, 240, 855, 315);
    tipLabel(weights, "Wt. of Washing Loss, (g)", 3960, 600, 1815, 255, kDarkRed, "น้ำนหักดินที่หายไป");
    m_loss = placeBox(weights, QStringLiteral("txtWl"), 5880, 600, 855, 315);
    for (QLineEdit *box : {m_original, m_washed, m_error, m_loss})
        fitBoxToColumn(box, kSieveHeadWidth);
    // The washing loss, the error and the percents follow the two weights however either is left, and the choice
    // of prewashing; the notes wait for "Calculate".
    makeComputedBox(m_error);
    makeComputedBox(m_loss);
    connect(m_washed, &QLineEdit::returnPressed, this, &SieveForm::ComputeWashingLoss);
    QLineEdit *const weighed[] = {m_original, m_washed};
    computeWhenLeft(weighed, [this] { showWorkedCells(); });
    for (QRadioButton *o : {m_yes, m_no})
        connect(o, &QRadioButton::clicked, this, [this] { showWorkedCells(); });
    setPrewashed(false);

    QGroupBox *frame = placeFrame(page, QStringLiteral("Percent Passing Determination"), 120, 1550, 9495, 3765);
    setColors(frame, QColor(), kCaptionBlue);
    m_grid = new ReadingsGrid(frame);
    m_grid->setObjectName(QStringLiteral("MSHSieve"));
    m_grid->setGeometry(twipsRect(120, 240, 9255, 3420));
    m_grid->setCols(kSieveGridCols);
    m_grid->setRows(kSieveGridRows);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setScrollBars(GridScrollBars::None);
    m_grid->setForeColor(kDarkBlue);
    m_grid->setForeColorFixed(kDarkRed);
    connect(m_grid, &ReadingsGrid::clicked, this, &SieveForm::GridClicked);

    GridInputBlock block;
    block.firstRow = 1;
    block.lastRow = kSieveRows;
    block.inputColumns = {SieveWeight, SieveWithSoil};
    block.wrapColumn = SieveWeight;
    block.leftAtFirstReloads = false;
    block.startRow = block.parkRow = 1;
    block.startCol = block.parkCol = SieveWeight;
    block.cellWidth = sieveCellWidth;
    m_editor = std::make_unique<GridCellEditor>(m_grid, m_flags, block, QStringLiteral("txtData"));
    bindCellHandlers(m_grid, m_editor->editor());
    // Presses on the two weight columns, within fourteen row heights from the top.
    bindGridMouseDown(m_editor.get(), m_flags,
                      GridMouseBand{{.axis = GridAxis::X, .cells = 2, .beyond = true},
                                    {.axis = GridAxis::X, .cells = 4},
                                    {.axis = GridAxis::Y, .cells = 14}});
}

void SieveForm::buildChartPage(QWidget *page)
{
    QGroupBox *frame = placeFrame(page, QString(), 120, 380, 9495, 4935);
    const GrainSizeChartLayout layout;
    m_chart = new PictureBox(layout.outer, frame);
    m_chart->setObjectName(QStringLiteral("Picgraph1"));
    m_chart->setGeometry(twipsRect(120, 240, int(layout.outer.width()), int(layout.outer.height())));
    m_chart->setDrawing([this](Surface &s, const QRectF &target) { drawChart(s, target); });
    // Cu and Cc stand at the chart's top right, inside the chart picture.
    const int px = 120 + int(layout.plot.left()), py = 240 + int(layout.plot.top());
    m_cu = placeBox(frame, QStringLiteral("txtCu"), px + 6400, py + 30, 1080, 315);
    m_cc = placeBox(frame, QStringLiteral("txtCc"), px + 6400, py + 370, 1080, 315);
    for (QLineEdit *box : {m_cu, m_cc}) {
        setColors(box, kLightCyan, kDarkBlue);
        makeComputedBox(box);
        box->raise();
    }
    m_smooth = placeCheck(frame, QStringLiteral("chkSmooth"), QStringLiteral("Smooth Curve"), 120 + 7560, 240 + 4200,
                          1335, 255);
    setColors(m_smooth, QColor(0xE0, 0xE0, 0xE0), kDarkRed);
    m_smooth->raise();
}

void SieveForm::drawChart(Surface &s, const QRectF &target) const
{
    DrawGrainSizeChartFrame(
        s, target, GrainSizeChartStyle(), GrainSizeChartLayout(), [this](Surface &p, const GrainSizeAxis &axis) {
            if (!m_plotted)
                return;
            // Markers with the chart's pen (one pixel, dash-dot-dot), in blue; a percentage
            // past 0-100 gets none off the chart, and the curve is cut at its frame.
            p.setForeColor(QColor(0, 0, 0xFF));
            for (int r = 1; r <= kSieveRows; ++r)
                if (const auto d = sieveNominalSize(m_plotGrid.cell(r, SieveName)))
                    if (const auto pass = strictNumber(m_plotGrid.cell(r, SievePassing)))
                        markGrainSizePoint(p, axis, *d, *pass, 30);
            if (m_grading.curve) {
                p.setDrawStyle(DrawStyle::Solid);
                const TextTable &g = m_plotSmooth ? m_grading.samples : m_grading.points;
                for (int i = 2; i < g.rows(); ++i)
                    drawGrainSizeLine(p, axis, Val(g.cell(i - 1, 0)), Val(g.cell(i - 1, 1)), Val(g.cell(i, 0)),
                                      Val(g.cell(i, 1)), QColor(0xFF, 0, 0));
            }
            // The D-values stand on white over the first decade, starting midway between its
            // 90 and 80 mm lines: the grid lines under them do not run through their letters,
            // and no point or curve of a sieve (25 mm at most) lies there.
            p.setForeColor(QColor(0, 0, 0xFF));
            p.setBackColor(Qt::white);
            p.setFontTransparent(false);
            const double dx = (axis.x(90) + axis.x(80)) / 2;
            const double th = p.textHeight(QStringLiteral("D"));
            const struct {
                const char *label;
                const QString &value;
                int tens;
            } ds[3] = {{"D60 = ", m_grading.d60, 6}, {"D30 = ", m_grading.d30, 3}, {"D10 = ", m_grading.d10, 1}};
            for (const auto &v : ds)
                p.printAt(QString::fromLatin1(v.label) +
                              (v.value.isEmpty() ? QString() : Format(Val(v.value), u"#0.000")),
                          dx, axis.height - v.tens * axis.M - th);
            p.setFontTransparent(true);
        });
}

void SieveForm::setPrewashed(bool on)
{
    for (QLineEdit *box : {m_washed, m_loss}) {
        box->setEnabled(on);
        setColors(box, on ? palette().color(QPalette::Base) : kDisabledBox);
    }
}

void SieveForm::LayoutGrid()
{
    ReadingsGrid &grid = *m_grid;
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.clear();
    grid.setRowHeight(0, 800);
    const int width = int(roundHalfEven(grid.width() * kTwipsPerPixel / 8.0));
    for (int c = 0; c < kSieveGridCols; ++c) {
        grid.setColAlignmentFixed(c, GridAlign::CenterCenter);
        grid.setColWidth(c, width);
        grid.setColAlignment(c, GridAlign::CenterCenter);
    }
    grid.setColAlignment(0, GridAlign::LeftCenter);
    for (int c = 0; c < kSieveGridCols; ++c)
        grid.setTextMatrix(0, c, kHeadings[c]);
    for (int r = 1; r < kSieveGridRows; ++r)
        for (int c = SieveRetained; c < kSieveGridCols; ++c)
            grid.setCellBackColor(r, c, kLightCyan);
    grid.setRedraw(redraw);
}

void SieveForm::Form_Load()
{
    // Entry of the previous project ends, and nothing of it stays in the grid, the chart or the preview.
    m_editor->EndGridEntry();
    m_flags = GridEntryFlags{};
    if (m_previewWindow)
        m_previewWindow->close();
    m_nextRow = 0;
    m_grading = SieveGrading();
    m_plotted = false;
    for (QLineEdit *box : {m_d60, m_d30, m_d10, m_cu, m_cc, m_original, m_washed, m_loss, m_error})
        box->clear();
    m_no->setChecked(true);
    m_list->clear();
    for (int i = 0; i < SieveSizeTable().size(); ++i)
        m_list->addItem(sieveListItem(i));
    LayoutGrid();
    LoadTestData();
    followReadings();
    m_chart->setDrawing([this](Surface &s, const QRectF &target) { drawChart(s, target); });
}

void SieveForm::LoadTestData()
{
    if (!openProject())
        return;
    if (const auto head = readHeader(m_db)) {
        const SieveHeadValues h = sieveHeadValues(*head);
        (h.prewashed ? m_yes : m_no)->setChecked(true);
        m_original->setText(h.original);
        m_washed->setText(h.washed);
        m_loss->setText(h.loss);
        m_error->setText(h.error);
    }
    SieveTestData data;
    const QStringList problems = readTestTables(EnsureSieveTables, LoadSieveTestData, data);
    for (int r = 1; r < kSieveGridRows; ++r)
        for (int c = 0; c < kSieveGridCols; ++c)
            m_grid->setTextMatrix(r, c, data.grid.cell(r, c));
    Messages::warn(this, problems);
}

void SieveForm::PickSieve(int item)
{
    if (item < 0 || item >= SieveSizeTable().size())
        return;
    if (m_nextRow >= kSieveRows) {
        Messages::show(this, QStringLiteral("Select Sieve"),
                       QStringLiteral("The last row (row 10) is reached. Click the row to fill in the grid first."),
                       Messages::Icon::Exclamation);
        return;
    }
    ++m_nextRow;
    TextTable grid = tableFromGrid(*m_grid);
    writeSieveChoice(grid, m_nextRow, SieveSizeTable().at(item).listText);
    m_grid->setTextMatrix(m_nextRow, SieveName, grid.cell(m_nextRow, SieveName));
    m_grid->setTextMatrix(m_nextRow, SieveOpening, grid.cell(m_nextRow, SieveOpening));
}

void SieveForm::GridClicked()
{
    m_nextRow = std::max(m_grid->row() - 1, 0);
}

void SieveForm::ComputeWashingLoss()
{
    m_loss->setText(washingLoss(m_original->text(), m_washed->text()));
}

QStringList SieveForm::calculate()
{
    TextTable grid = tableFromGrid(*m_grid);
    // The washing loss follows the two weights as they stand now, never an earlier Enter's.
    if (m_yes->isChecked())
        ComputeWashingLoss();
    const SieveCalcResult result = gv::CalculateSieve(grid, sample());
    for (int r = 1; r < kSieveGridRows; ++r)
        for (int c = SieveRetained; c < kSieveGridCols; ++c)
            m_grid->setTextMatrix(r, c, grid.cell(r, c));
    m_error->setText(result.error);
    return result.messages;
}

SieveSample SieveForm::sample() const
{
    // The washing loss as the two weights give it, as "Calculate" takes it.
    const bool prewashed = m_yes->isChecked();
    return {prewashed, m_original->text(), m_washed->text(),
            prewashed ? washingLoss(m_original->text(), m_washed->text()) : m_loss->text()};
}

bool SieveForm::plotOutOfDate() const
{
    const TextTable grid = tableFromGrid(*m_grid);
    for (int r = 1; r < kSieveGridRows && m_plotted; ++r)
        for (int c : {int(SieveName), int(SieveOpening), int(SievePassing)})
            if (grid.cell(r, c) != m_plotGrid.cell(r, c))
                return true;
    return false;
}

void SieveForm::CalculateSieve()
{
    Messages::warn(this, showWorkedCells());
}

QStringList SieveForm::showWorkedCells()
{
    const QStringList messages = calculate();
    // A curve plotted from other percents passing no longer stands: it and its D-values wait for "Plot Graph", or
    // for "Print Preview", which works the whole chain out.
    if (plotOutOfDate()) {
        m_grading = SieveGrading();
        m_plotted = false;
        for (QLineEdit *box : {m_d60, m_d30, m_d10, m_cu, m_cc})
            box->clear();
        if (m_previewWindow)
            m_previewWindow->close();
        m_chart->setDrawing([this](Surface &s, const QRectF &target) { drawChart(s, target); });
    }
    followReadings();
    return messages;
}

bool SieveForm::hasReadings() const
{
    for (int r = 1; r <= kSieveRows; ++r)
        for (int c : {int(SieveWeight), int(SieveWithSoil)})
            if (!m_grid->textMatrix(r, c).trimmed().isEmpty())
                return true;
    return false;
}

void SieveForm::followReadings()
{
    m_view->setEnabled(hasReadings());
}

void SieveForm::copyPoints()
{
    m_grading.points = sievePoints(tableFromGrid(*m_grid));
}

void SieveForm::PlotGraph()
{
    m_plotGrid = tableFromGrid(*m_grid);
    m_plotSmooth = m_smooth->isChecked();
    m_grading = PlotSieveGrading(m_plotGrid, m_interval->text(), sample());
    // Without the percent passing there is no grading to draw or print.
    m_plotted = !m_grading.noPassing;
    followReadings();
    if (!m_plotted && m_previewWindow)
        m_previewWindow->close();
    m_d60->setText(m_grading.d60);
    m_d30->setText(m_grading.d30);
    m_d10->setText(m_grading.d10);
    m_cu->setText(m_grading.cu);
    m_cc->setText(m_grading.cc);
    m_chart->setDrawing([this](Surface &s, const QRectF &target) { drawChart(s, target); });
    if (!m_grading.messages.isEmpty())
        Messages::warn(this, m_grading.messages, QStringLiteral("Plot Graph"));
}

SieveTestData SieveForm::testData() const
{
    SieveTestData data;
    data.grid = tableFromGrid(*m_grid);
    data.head = {m_yes->isChecked(), m_original->text(), m_washed->text(), m_loss->text(), m_error->text()};
    return data;
}

bool SieveForm::SaveTestData()
{
    return saveWith(SaveSieveTestData, testData());
}

SieveReportData SieveForm::reportData() const
{
    SieveReportData d;
    d.frame.thaiTitle = kSieveThaiTitle;
    d.frame.englishTitle = kSieveTitle;
    d.frame.statusText = m_status->databaseText();
    d.frame.general = soilGeneralData(m_general->generalData());
    d.prewashed = m_yes->isChecked();
    d.original = m_original->text();
    d.washed = m_washed->text();
    d.loss = m_loss->text();
    d.error = m_error->text();
    d.grid = tableFromGrid(*m_grid);
    d.d60 = m_d60->text();
    d.d30 = m_d30->text();
    d.d10 = m_d10->text();
    d.smooth = m_smooth->isChecked();
    d.curve = m_grading.curve;
    d.points = m_grading.points;
    d.samples = m_grading.samples;
    return d;
}

void SieveForm::ShowPreview()
{
    ShowSievePreview(
        m_previewWindow, m_db, [this] { return reportData(); }, [this] { PrintReport(); }, this);
}

bool SieveForm::PrintReport(SieveSheet sheet, PrintTo to)
{
    // The preview window's "Print" can be pressed after the form changed: it prints what the inputs now give.
    computeWhenStale();
    return PrintSieveReport(this, reportData(), m_db, m_projectPath, sheet, to);
}

void SieveForm::computeResults()
{
    // Calculate and Plot Graph in a row: the plot follows at once, so "Print Preview" is never greyed between them
    // (a press on it would be lost) and an open preview is drawn again from the new grading.
    Messages::warn(this, calculate());
    PlotGraph();
    if (m_previewWindow)
        m_previewWindow->showFirstPage();
}

} // namespace gv
