#include "programs/ospheld/form.h"

#include "frame/form/formactivation.h"
#include "frame/form/formbuild.h"
#include "frame/form/generaldata.h"
#include "frame/project/gridtable.h"
#include "frame/pages/materialsframe.h"
#include "frame/graphs/picturebox.h"
#include "frame/materials/samplepanel.h"
#include "frame/form/staleresults.h"
#include "frame/form/statusbar.h"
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
#include <QStyle>
#include <QTabWidget>

namespace gv {

namespace {

// Indices of the RESULT2 boxes.
enum Box { StressPl, Rupture, Elastic, Resilience, Shear, Work, Moisture, LoadPl, DefPl, LineA, LineB, LineX1, LineX2 };

TestFormPlan bendingFormPlan()
{
    TestFormPlan plan;
    plan.objectName = QStringLiteral("frmBending");
    plan.title = QStringLiteral("Static Bending Test of  Wood"); // two blanks on the title line
    plan.caption = kBendingTitle;
    plan.filePattern = QStringLiteral("BENDING*.mdb");
    plan.helpCode = QStringLiteral("M11");
    plan.tables = ospheldProjectTables();
    plan.general = materialsGeneralLayout();
    plan.tabs = QStringList{QStringLiteral("Data Monitor Determination"), QStringLiteral("Load Deformation Curve"),
                            QStringLiteral("Database of Files")};
    return plan;
}

int rounded(double v)
{
    return int(roundHalfEven(v));
}

// A box the program fills from the pick on the graph or from "Result": it takes no typing and no focus.
QLineEdit *resultBox(QWidget *parent, const char *name, int x, int y, int width = kBendingValueWidth)
{
    QLineEdit *box = placeComputedBox(parent, QString::fromLatin1(name), x, y, 855, 315, width);
    makeComputedBox(box);
    return box;
}

const QString kNumberMessage = QStringLiteral("The specimen number beside \"Draw Line\" must be 1, 2 or 3.");

constexpr int kSampleWidth = 7935, kHeadWidth = 7680;
// The readings grid's three spare columns keep a grid's default width.
constexpr int kSpareColWidth = 960;

} // namespace

const QStringList &failurePatternNames()
{
    static const QStringList names{QStringLiteral("Simple Tension"),      QStringLiteral("Cross-Grained Tension"),
                                   QStringLiteral("Splintering Tension"), QStringLiteral("Brash Tension"),
                                   QStringLiteral("Compression"),         QStringLiteral("Horizontal Shear")};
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

OspheldForm::OspheldForm(QWidget *parent)
    : SpecimenFormOf(bendingFormPlan(),
                     {.specimens = kBendingSpecimens, .numberMessage = kNumberMessage, .nextNeedsReading = true},
                     parent)
{
    buildDataPage(page(0));
    buildGraphPage(page(1));
    buildFailureFrame();

    placePreviewButton(placeFrame(m_central, QString(), 9960, 5835, 1935, 1935), 840);

    // Each result from the inputs it is worked out from. The graph plots the readings (load against deflection) on a
    // deflection axis reaching "Max. Def.": the line and the pick are read in the readings' own units, so the axis's
    // reach changes neither, and the stress at P.L. and both moduli rest on the pick and the sizes. Rupture and shear
    // come of the maximum load and the sizes, the work of the maximum load and deflection, the moisture of the weights.
    // The sample grid holds a beam a row.
    const QList<int> onPick{StressPl, Elastic, Resilience};
    const QList<int> onGraph = onPick + QList<int>{LoadPl, DefPl, LineA, LineB, LineX1, LineX2};
    watchResults(
        {.sampleFeeds =
             [](int row, int col) {
                 const bool feeds = col >= kWidthCol && col <= kMaxDefCol && col != kAreaCol;
                 return feeds && row >= 0 && row < kBendingSpecimens ? QList<int>{row + 1} : QList<int>();
             },
         .sampleResults =
             [onPick, onGraph](int, int col) {
                 switch (col) {
                 case kWidthCol:
                 case kDepthCol:
                     return onPick + QList<int>{Rupture, Shear};
                 case kLengthCol:
                     return onPick + QList<int>{Rupture};
                 case kBeforeCol:
                 case kAfterCol:
                     return QList<int>{Moisture};
                 case kMaxLoadCol:
                     return QList<int>{Rupture, Shear, Work};
                 case kMaxDefCol: // only how far the graph's deflection axis reaches, besides the work
                     return QList<int>{Work};
                 default:
                     return QList<int>();
                 }
             },
         .readingResults = [onGraph](int) { return onGraph; },
         // Short names, said together where they share a word; the pick and the line go unnamed, the message
         // asking for them again.
         .names = {QStringLiteral("P.L. stress"), QStringLiteral("rupture modulus"), QStringLiteral("elastic modulus"),
                   QStringLiteral("resilience modulus"), QStringLiteral("shearing stress"),
                   QStringLiteral("work to ult. load"), QStringLiteral("moisture content"), QString(), QString(),
                   QString(), QString(), QString(), QString()},
         // A new line is followed by a new pick, which the results at P.L. rest on.
         .onLine = onGraph,
         .picked = {LoadPl, DefPl, LineA, LineB, LineX1, LineX2},
         .inputs = QStringLiteral("the readings"),
         // "Result", the preview and the save (the one the end asks for too) work the results out unpressed; those at
         // P.L. wait for the line and the pick.
         .again = QStringLiteral("\"Result\", \"Print Preview\" and the save each compute the new results."),
         .againPick = QStringLiteral("Draw the line and pick the load at P.L. again: \"Result\", \"Print Preview\" "
                                     "and the save then compute the new results.")});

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
            m_sample->setTextMatrix(
                row, kAreaCol, sectionArea(m_sample->textMatrix(row, kWidthCol), m_sample->textMatrix(row, kDepthCol)));
    };
    m_sampleEditor = std::make_unique<GridCellEditor>(m_sample, m_flags, sb, QStringLiteral("txtData"));
    // A width or depth stored gives its beam's area at once.
    connect(m_sampleEditor.get(), &GridCellEditor::entered, this, [this](int row, int col) {
        if (col == kWidthCol || col == kDepthCol)
            m_sample->setTextMatrix(
                row, kAreaCol, sectionArea(m_sample->textMatrix(row, kWidthCol), m_sample->textMatrix(row, kDepthCol)));
    });
    placeEntryButtons(page, QString(), QPoint(8400, 2040), QPoint(8400, 2520), 1215, m_sampleEditor.get());

    QGroupBox *monitor = placeFrame(page, QStringLiteral("Data Monitor"), 120, 3120, 8175, 2175);
    m_head1 = placeGrid(monitor, "MSHHead1", 120, 240, kHeadWidth, 495);
    // The heading scrolls sideways only with the readings below it, never by a bar of its own that would cover its
    // second row.
    m_head1->setScrollBars(GridScrollBars::None);
    m_head1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_head1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The editor walks the load and the three deflections, the columns RESULT1 stores: Right from No.3 goes on to
    // the next reading, never into the spare columns, whose typing no save would keep.
    placeReadingsGrid(monitor, QStringLiteral("MSHOspheld"), QRect(120, 720, kSampleWidth, 1335), kBendingReadingCols,
                      cellRange(0, kBendingStoredReadingCols), bendingReadingCellWidth, bendingMaxReadings());
    // The spare columns bring a sideways bar: the grid is cut to whole rows above it, so the bar covers none.
    const int bar = m_readings->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_readings);
    const int frame = 2 * m_readings->frameWidth();
    const int rowPixels = m_readings->rowHeight(0) / kTwipsPerPixel;
    const int wholeRows = (m_readings->height() - frame - bar) / rowPixels;
    m_readings->resize(m_readings->width(), frame + wholeRows * rowPixels + bar);
    connect(m_readings, &ReadingsGrid::scrolled, this, &OspheldForm::alignReadingsHeading);
    placeEntryButtons(page, QStringLiteral("1"), QPoint(8400, 4440), QPoint(8400, 4920), 1215, m_readingsEditor.get());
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
    return SpecimenGraphForm::eventFilter(watched, event);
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
    placeGraphPanel(page, bendingGraphOptions().lineColor);
    m_boxes.resize(13);

    QGroupBox *results = placeFrame(page, QStringLiteral("Result of Testing"), 6240, 480, 3375, 2925);
    static const char *const kResults[7][3] = {
        {"Bending Stress at P.L.", "txtStressPL", "ksc"},  {"Modulus of Rupture", "txtRupture", "ksc"},
        {"Modulus of Elasticity", "txtEs", "ksc"},         {"Modulus of Resilience", "txtResilience", "ksc"},
        {"Maximum Shearing Stress", "txtShearing", "ksc"}, {"Avg.Total Work to Ult. Load", "txtAverage", "kg-cm"},
        {"Moisture Content", "txtMoisture", "%"}};
    for (int i = 0; i < 7; ++i) {
        const int y = 330 + 360 * i + (i ? 30 : 0);
        // The captions take the room up to their boxes; the boxes stand far enough left that the unit "kg-cm" has
        // its width inside the frame.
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

    placeGraphCommands(
        page, {QRect(6240, 4490, 2055, 810), QRect(240, 240, 1095, 390), QRect(1440, 290, 240, 300), QPoint(1680, 285)},
        QRect(8400, 4560, 1215, 350), QRect(8400, 4920, 1215, 350));

    // The marked line is kept in hidden boxes, as the RESULT2 row holds it.
    const char *hidden[4] = {"txtA", "txtB", "txtX1", "txtX2"};
    for (int i = 0; i < 4; ++i)
        m_boxes[LineA + i] = placeHiddenBox(QString::fromLatin1(hidden[i]), 4320 + 360 * i, kBendingLineWidth);
}

void OspheldForm::LayoutGrids()
{
    const int ninth = rounded(kSampleWidth / 9.0);
    const QString crlf = QStringLiteral("\r\n");
    const QString dim = QStringLiteral("Dimension"), weight = QStringLiteral("Weight (g)");
    const QString specimen = QStringLiteral("Specimen") + crlf + QStringLiteral("  ");
    const QString area = QStringLiteral("Area") + crlf + QStringLiteral("(cm^2)");
    const QString load = QStringLiteral("Max. Load") + crlf + QStringLiteral("(kg)");
    const QString def = QStringLiteral("Max. Def.") + crlf + QStringLiteral("(cm)");
    // Only the two fixed rows show; the grid holds no others, so it needs no scroll bar.
    layoutHeadGrid(*m_head, 2, {specimen, dim, dim, dim, area, weight, weight, load, def},
                   {specimen, QStringLiteral("Width(cm)"), QStringLiteral("Depth(cm)"), QStringLiteral("Length(cm)"),
                    area, QStringLiteral("Before"), QStringLiteral("After"), load, def},
                   QList<int>(kBendingSampleCols, ninth), cellRange(0, kBendingSampleCols));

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

    // The header labels the load and the three beams; blank columns past them would only push its second row
    // under a scroll bar.
    // The header has a column over each readings column, the spare ones blank; its last is wide enough that the
    // header can scroll as far as the readings do.
    const QString loadHead = QStringLiteral("Load") + crlf + QStringLiteral("(kg)");
    const QString centre = QStringLiteral("Center Deformation  (cm)");
    const int quarter = rounded(kHeadWidth / 4.0);
    const QList<int> widths{quarter, quarter, quarter, quarter, kSpareColWidth, kSpareColWidth, kSpareColWidth};
    QList<int> headWidths = widths;
    headWidths.last() += kHeadWidth;
    layoutHeadGrid(*m_head1, 2, {loadHead, centre, centre, centre, QString(), QString(), QString()},
                   {loadHead, QStringLiteral("No.1"), QStringLiteral("No.2"), QStringLiteral("No.3"), QString(),
                    QString(), QString()},
                   headWidths, {0});
    layoutReadings(widths, kBendingStoredReadingCols);
    m_readings->setLeftCol(0);
    alignReadingsHeading();
    if (m_stale)
        m_stale->remember();
}

void OspheldForm::alignReadingsHeading()
{
    m_head1->setLeftCol(m_readings->leftCol());
}

void OspheldForm::clearInputs()
{
    m_name->clear();
    for (QComboBox *box : m_failure)
        box->setEditText(QString());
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
    m_stale->remember();
}

void OspheldForm::PlotLoadDeformationGraph()
{
    plotShownBeam(false);
}

void OspheldForm::plotShownBeam(bool maxDefNamedByResults)
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    QStringList messages;
    const SpecimenReadings points =
        bendingReadings(tableFromGrid(*m_readings), m_sample->textMatrix(n - 1, kMaxDefCol), n, &messages);
    if (maxDefNamedByResults)
        messages.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Max. Def. (cm), ")); });
    nameSampleRowLines(messages, n);
    // What the readings lack is said once per change of the readings, whichever beam's graph shows it.
    for (const QString &line : std::as_const(messages))
        if (line.startsWith(QLatin1String("Load (kg), reading ")) || line.startsWith(QLatin1String("Center ")) ||
            line.startsWith(QLatin1String("\"Load (kg)\" of reading")) || line.startsWith(QLatin1String("\"Center ")) ||
            line.contains(QLatin1String("left out of the graph")))
            warnedFrom({line}, {m_readings});
    plotWithCurve(n, points, bendingGraphOptions(points), messages);
}

void OspheldForm::nameSampleRowLines(const QStringList &lines, int n)
{
    QList<QPoint> row;
    for (int c = kWidthCol; c < kBendingSampleCols; ++c)
        if (c != kAreaCol)
            row << QPoint(c, n - 1);
    const QString beam = QStringLiteral(", specimen %1").arg(m_sample->textMatrix(n - 1, 0).trimmed());
    for (const QString &line : lines)
        // What names the pick rests on the graph as well: it is said as every step finds it.
        if ((line.contains(beam + u' ') || line.contains(beam + u':') || line.endsWith(beam)) &&
            !line.startsWith(QLatin1String("Load at P.L.")) && !line.startsWith(QLatin1String("Deformation at P.L.")) &&
            !line.contains(QLatin1String("picked on the readings")))
            warnedFrom({line}, m_sample, row);
}

QStringList OspheldForm::sampleRow(int specimen) const
{
    QStringList row;
    for (int c = 0; c < kBendingSampleCols; ++c)
        row << m_sample->textMatrix(specimen - 1, c);
    return row;
}

std::optional<QStringList> OspheldForm::storedResults(int specimen)
{
    const std::optional<BendingResults> stored = LoadBendingResults(m_db, specimen);
    if (!stored)
        return std::nullopt;
    if (specimen < 1 || specimen > kBendingSpecimens)
        return stored->values();
    const SpecimenReadings points = beamReadings(specimen);
    return refreshedBendingResults(sampleRow(specimen), *stored, &points).values();
}

QStringList OspheldForm::blankResults() const
{
    // A blank row as a new line leaves the shown results: two blanks in every box.
    return QStringList(13, QStringLiteral("  "));
}

void OspheldForm::plToggled(bool on)
{
    const std::optional<ReferenceLine> line = markedLine();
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
        Messages::warn(this, {why});
        const QSignalBlocker blocked(m_pl);
        m_pl->setChecked(false);
        overlay()->setCrossPointer(m_draw->isChecked());
        return;
    }
    keepLine(*line);
    endLinePick(on, m_boxes[LoadPl], m_boxes[DefPl]);
}

void OspheldForm::graphPicked(QPointF at)
{
    if (!m_pl->isChecked())
        return;
    const std::optional<SpecimenPick> p = pickSpecimenPoint(m_panel->scale(), at);
    if (!p) {
        Messages::warn(this, {QStringLiteral("Plot the graph first: the pick reads its scale.")});
        return;
    }
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    m_boxes[LoadPl]->setText(p->y);
    // The deflection at the load picked comes from the readings, not from the pointer.
    const PlDeflection d = deflectionAtLoad(beamReadings(n), Val(p->y), n);
    m_boxes[DefPl]->setText(d.deflection);
    m_pl->setChecked(false);
    if (!d.why.isEmpty())
        Messages::warn(this, {d.why});
}

void OspheldForm::CalculateBendingResults()
{
    workOutShownBeam(true);
}

void OspheldForm::workOutShownBeam(bool pickAsked)
{
    const int n = shownSpecimenOrWarn();
    if (!n)
        return;
    // Every beam's area again, so none stays from dimensions since changed; then the shown beam's results.
    TextTable sample = tableFromGrid(*m_sample);
    // The shown beam's sizes are named with all they leave blank by its results, the area among them.
    QStringList messages = CalculateSectionAreas(sample, n, n);
    for (int r = 0; r < kBendingSpecimens; ++r)
        m_sample->setTextMatrix(r, kAreaCol, sample.cell(r, kAreaCol));
    BendingResults r = shownResults();
    const bool picked = !r.loadPl.trimmed().isEmpty() || !r.defPl.trimmed().isEmpty();
    if (const QString why = refreshDeflectionAtPl(beamReadings(n), r, n); !why.isEmpty())
        messages << why;
    const SpecimenReadings points = beamReadings(n);
    messages << gv::CalculateBendingResults(sampleRow(n), r, pickAsked, true, &points);
    // Only the beam's own line is kept with its results; a beam not picked yet waits for its line unasked.
    QStringList values = r.values();
    if (pickAsked || picked)
        keepOwnLineOnly(n, values, messages);
    showValues(values);
    nameSampleRowLines(messages, n);
    Messages::warn(this, messages);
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

std::function<BendingResults(int)> OspheldForm::reportResults()
{
    return [this, shown = specimen(), boxes = shownResults()](int specimen) {
        if (specimen == shown)
            return boxes;
        const SpecimenReadings points = beamReadings(specimen);
        return refreshedBendingResults(sampleRow(specimen), BendingResults::fromValues(heldValues(specimen)), &points);
    };
}

QStringList OspheldForm::reworkResults(int n, QStringList &values)
{
    // Every result the beam's row and readings give, those resting on the pick only when it holds one; what its row
    // leaves blank is named, once per change of the row, whichever beam is shown.
    BendingResults r = BendingResults::fromValues(values);
    const SpecimenReadings points = beamReadings(n);
    refreshDeflectionAtPl(points, r, n);
    const QStringList messages = gv::CalculateBendingResults(sampleRow(n), r, false, false, &points);
    values = r.values();
    nameSampleRowLines(messages, n);
    return messages;
}

SpecimenReadings OspheldForm::beamReadings(int n) const
{
    return bendingReadings(tableFromGrid(*m_readings), m_sample->textMatrix(n - 1, kMaxDefCol), n);
}

void OspheldForm::computeResults()
{
    // The shown beam's graph and results; every other beam's results again from its sample row and readings. With
    // no beam named by the number, the beam whose results the boxes hold is worked out as the others are. The shown
    // beam's results name a Max. Def. amiss with what it leaves blank: the graph does not say it too.
    const bool named = specimen() != 0;
    plotShownBeam(named);
    if (named)
        workOutShownBeam(false);
    Messages::warn(this, reworkHeldResults(!named));
}

ResultPlaces ospheldResultPlaces()
{
    const QString line = QStringLiteral("a term of the reference line drawn by hand");
    const QString deflection = QStringLiteral("a deflection read off the dial, which keeps its sign");
    const QString headings = QStringLiteral("a grid's headings");
    // Each beam's results row, held out of sight in RESULT2's column order: wood's stresses and moduli in ksc.
    const Quantity row[13] = {Quantity::MaterialStressKsc, Quantity::MaterialStressKsc, Quantity::ModulusKsc,
                              Quantity::Positive,          Quantity::MaterialStressKsc, Quantity::Positive,
                              Quantity::WaterContent,      Quantity::Positive,          Quantity::Unbounded,
                              Quantity::Unbounded,         Quantity::Unbounded,         Quantity::Unbounded,
                              Quantity::Unbounded};
    ResultPlaces places{
        {QStringLiteral("MSHHead"), -1, -1, Quantity::Unbounded, headings},
        {QStringLiteral("MSHHead1"), -1, -1, Quantity::Unbounded, headings},
        {QStringLiteral("MSHSdata"), -1, 0, Quantity::Unbounded, QStringLiteral("the beam's number")},
        {QStringLiteral("MSHSdata"), -1, kAreaCol, Quantity::Positive, {}, beamAreaBounds()},
        {QStringLiteral("txtStressPL"), -1, -1, Quantity::MaterialStressKsc, {}, woodPlStressBounds()},
        {QStringLiteral("txtRupture"), -1, -1, Quantity::MaterialStressKsc, {}, woodRuptureBounds()},
        {QStringLiteral("txtEs"), -1, -1, Quantity::ModulusKsc, {}, woodModulusBounds()},
        {QStringLiteral("txtResilience"), -1, -1, Quantity::Positive, {}, woodResilienceBounds()},
        {QStringLiteral("txtShearing"), -1, -1, Quantity::MaterialStressKsc, {}, woodShearBounds()},
        {QStringLiteral("txtAverage"), -1, -1, Quantity::Positive, {}, beamWorkBounds()},
        {QStringLiteral("txtMoisture"), -1, -1, Quantity::WaterContent, {}, woodMoistureBounds()},
        {QStringLiteral("txtPL"), -1, -1, Quantity::Positive, {}, machineLoadBounds()},
        {QStringLiteral("txtDef"), -1, -1, Quantity::Unbounded, deflection},
        {QStringLiteral("txtA"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtB"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX1"), -1, -1, Quantity::Unbounded, line},
        {QStringLiteral("txtX2"), -1, -1, Quantity::Unbounded, line},
    };
    for (int c = kBendingStoredReadingCols; c < kBendingReadingCols; ++c)
        places << ResultPlace{QStringLiteral("MSHOspheld"), -1, c, Quantity::Unbounded,
                              QStringLiteral("a spare column, never filled")};
    // Narrower than their quantities: what a wooden beam gives, and the load.
    const std::optional<QuantityBounds> own[13] = {
        woodPlStressBounds(), woodRuptureBounds(),  woodModulusBounds(), woodResilienceBounds(), woodShearBounds(),
        beamWorkBounds(),     woodMoistureBounds(), machineLoadBounds(), std::nullopt,           std::nullopt,
        std::nullopt,         std::nullopt,         std::nullopt};
    for (int c = 0; c < 13; ++c)
        places << ResultPlace{QStringLiteral("heldResults"),
                              -1,
                              c,
                              row[c],
                              row[c] == Quantity::Unbounded ? (c == 8 ? deflection : line) : QString(),
                              own[c]};
    return places;
}

} // namespace gv
