// The specific gravity main form offscreen: a new project's grids, the editor keys of both grids (row 2 skipped,
// the edges that reload), both mouse zones, points typed and plotted, a trial typed and calculated, saving and
// reloading, and a reload plotting the stored points again.
#include "programs/pemberlin/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "programs/pemberlin/graphs.h"
#include "programs/pemberlin/report.h"
#include "frame/graphs/picturebox.h"
#include "platform/recorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class PemberlinFormTest : public ProgramFormTest<PemberlinForm> {
protected:
    PemberlinFormTest() : ProgramFormTest(QStringLiteral("SPECIFIC_")) {}
    QLineEdit *box(const char *name) { return find<QLineEdit>(name); }
    void press(const char *name)
    {
        QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
        settle();
    }
    // A press at (dx, dy) pixels from the cell's top left.
    void pressCell(ReadingsGrid *g, int row, int col, int dx = 2, int dy = -1)
    {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + dx, dy < 0 ? cell.center().y() : cell.top() + dy));
        settle();
    }
    void showTab(int index)
    {
        find<QTabWidget>("SSTData")->setCurrentIndex(index);
        settle();
    }
    static void settle() { QCoreApplication::processEvents(); }
    static QPoint cellOf(const ReadingsGrid *g) { return {g->row(), g->col()}; }
    static void enter(QLineEdit *editor, const QString &value)
    {
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// A trial's worked weight or correction factor that no flask, balance or laboratory water gives was shown and worked
// into Gs (a dry soil of 0.00 g from two weighings typed alike gave "not above 0" naming neither): each is named with
// the inputs it is worked from, left blank with the trial's Gs, and the average is that of trials 2 and 3 (2.64 and
// 2.65). By hand: 148350 - 48.12 = 148301.88 g of dry soil; water at 75 degrees weighs 0.9749 of its volume.
TEST_F(PemberlinFormTest, ATrialsWorkedWeightOrFactorBeyondItsBoundsIsNamedAndLeftOut)
{
    const struct {
        int row; // among the trial's typed rows
        const char *typed, *said;
        int blank; // the worked row left blank with Gs
    } cases[] = {
        {3, "48.12",
         "Trial 1: the dry soil weight, Dry Soil + Container (g) 48.12 less Weight of Container (g) 48.12, is not "
         "above "
         "0: it and the specific gravity are left blank.",
         kRowDsoil},
        {3, "148350",
         "Trial 1: the dry soil weight 148301.88, worked from Dry Soil + Container (g) 148350 less Weight of Container "
         "(g) 48.12, lies beyond a dry soil weight of 10 to 1000 g: it and the specific gravity are left blank.",
         kRowDsoil},
        {0, "75",
         "Trial 1: the correction factor 0.9749, worked from Temperature (Degree Celsius) 75, lies beyond a correction "
         "factor of 0.985 to 1.002: it and the specific gravity are left blank.",
         kRowGt},
    };
    int copy = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_bound%1.mdb").arg(++copy));
        ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput1", "txtData1", c.row, 0, QString::fromLatin1(c.typed));
        handPress("cmdStop1");
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.said));
        ReadingsGrid *g = grid("MSHSpecific");
        EXPECT_EQ(g->textMatrix(c.blank, 1), "");
        EXPECT_EQ(g->textMatrix(kRowGs, 1), "");
        EXPECT_EQ(g->textMatrix(kRowGs, 2), "2.64");
        EXPECT_EQ(g->textMatrix(kRowGs, 3), "2.65");
        EXPECT_NEAR(g->textMatrix(kRowGsAvg, 1).toDouble(), 2.645, 0.0051);
    }
}

// The fixture with point 6's flask + water typed 6.5128 for 651.28 and "Plot Graph Calibration" pressed: no flask
// full of water weighs 6.5 g where it weighs 651.85 g (the points' median) at another temperature. One box names
// point 6 and leaves it out, so the formula is the six good points' (by hand y = 653.83e^(-0.000098x)). "Calculate"
// then gives trial 1 (25 degrees: flask + water 653.83 e^(-0.000098 x 25) = 652.23 g, 100.23 g of dry soil, 714.62 g
// with soil, GT 0.9971) Gs = 0.9971 x 100.23 / 37.84 = 2.64 without a word, and the preview's page shows that flask +
// water and no point 6.
TEST_F(PemberlinFormTest, ACalibrationPointNoFlaskGivesIsNamedAndLeftOutOfTheFit)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_noflask.mdb"));
    ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 5, 0, QStringLiteral("6.5128"));
    handPress("cmdStop");
    ASSERT_EQ(grid("MSHCalibration")->textMatrix(6, kColFlaskWater), "6.5128");
    boxes.clear();
    handPress("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Point 6, Flask + Water (g) 6.5128 is more than 4.5 % from 651.85 g, the median of "
                                 "the points: no flask filled to its mark weighs so at another temperature; check it; "
                                 "it is left out of the fit.");
    EXPECT_EQ(find<QLineEdit>("txtFormula")->text(), "y = 653.83e^(-0.000098x)");
    EXPECT_EQ(form.fit().points.size(), 6);

    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHSpecific");
    EXPECT_EQ(g->textMatrix(kRowFwater, 1), "652.23");
    EXPECT_EQ(g->textMatrix(kRowGs, 1), "2.64");
    RecordingSurface page;
    specificPreviewPage([this] { return form.reportData(); })(page, PageBrand());
    QStringList texts;
    for (const RecordedItem &t : page.texts())
        texts << t.text.trimmed();
    EXPECT_TRUE(texts.contains(QStringLiteral("652.23"))) << texts.join(u'|').toStdString();
    // The point left out of the fit is printed blank in the calibration table, the others as typed.
    EXPECT_FALSE(texts.contains(QStringLiteral("6.5128"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("651.58"))) << texts.join(u'|').toStdString();
}

TEST_F(PemberlinFormTest, NewProjectSeedsBothGridsAndLeavesCalculateDisabled)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("Dam")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *cal = grid("MSHCalibration");
    ReadingsGrid *trialGrid = grid("MSHSpecific");
    EXPECT_EQ(cal->rows(), 8);
    EXPECT_EQ(cal->cols(), 3);
    EXPECT_EQ(cal->textMatrix(1, 0), " 1");
    EXPECT_EQ(cal->textMatrix(7, 0), " 7");
    EXPECT_EQ(cal->textMatrix(7, 2), "   ");
    EXPECT_EQ(trialGrid->rows(), 11);
    EXPECT_EQ(trialGrid->textMatrix(0, 0), "Trial No.");
    EXPECT_EQ(trialGrid->textMatrix(0, 3), "3");
    EXPECT_EQ(trialGrid->textMatrix(10, 0), "10. Average Specific Gravity");
    EXPECT_EQ(trialGrid->textMatrix(kRowGsAvg, 3), "   ");
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_EQ(box("txtFormula")->text(), "");
    // "Calculate" with an empty formula box (reached however) only asks for the plot.
    form.CalculateSpecificGravity();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kPlotFirstMessage);
    EXPECT_EQ(boxes.last().title, "Warning");
}

TEST_F(PemberlinFormTest, EditorKeysSkipRowTwoAndReloadAtTheirEdges)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    struct Step {
        Qt::Key key;
        QPoint to;
        bool reloads; // the editor shows the cell's text after the key (else it keeps what was typed)
    };
    const struct {
        int tab;
        const char *grid, *editor, *input, *stop;
        std::vector<std::pair<QPoint, Step>> steps; // from cell, key
    } grids[] = {
        {0,
         "MSHCalibration",
         "txtData",
         "cmdInput",
         "cmdStop",
         {{{1, 1}, {Qt::Key_Up, {1, 1}, false}},
          {{1, 1}, {Qt::Key_Left, {1, 1}, false}},
          {{1, 1}, {Qt::Key_Right, {1, 2}, true}},
          {{1, 2}, {Qt::Key_Right, {2, 1}, true}},
          {{3, 2}, {Qt::Key_Down, {4, 2}, true}},
          {{7, 1}, {Qt::Key_Down, {7, 1}, false}},
          {{7, 2}, {Qt::Key_Right, {7, 2}, true}},
          {{4, 0}, {Qt::Key_Right, {4, 1}, true}},
          {{4, 0}, {Qt::Key_Left, {4, 0}, false}}}},
        {1,
         "MSHSpecific",
         "txtData1",
         "cmdInput1",
         "cmdStop1",
         {{{1, 2}, {Qt::Key_Down, {3, 2}, true}},
          {{3, 2}, {Qt::Key_Up, {1, 2}, true}},
          {{1, 2}, {Qt::Key_Up, {1, 2}, true}},
          {{1, 3}, {Qt::Key_Right, {3, 1}, true}},
          {{4, 3}, {Qt::Key_Right, {5, 1}, true}},
          {{6, 3}, {Qt::Key_Right, {6, 3}, true}},
          {{6, 1}, {Qt::Key_Down, {6, 1}, true}},
          {{6, 1}, {Qt::Key_Left, {6, 1}, false}},
          {{2, 2}, {Qt::Key_Down, {3, 2}, true}},
          {{2, 2}, {Qt::Key_Up, {1, 2}, true}},
          {{7, 2}, {Qt::Key_Right, {7, 2}, true}},
          {{7, 2}, {Qt::Key_Down, {7, 2}, true}},
          {{7, 2}, {Qt::Key_Up, {6, 2}, true}}}},
    };
    for (const auto &g : grids) {
        showTab(g.tab);
        ReadingsGrid *grid = this->grid(g.grid);
        QLineEdit *editor = box(g.editor);
        press(g.input);
        ASSERT_FALSE(editor->isHidden()) << g.grid;
        EXPECT_EQ(cellOf(grid), QPoint(1, 1)) << g.grid;
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        for (const auto &[from, s] : g.steps) {
            grid->setCurrentCell(from.x(), from.y());
            editor->setText(QStringLiteral("typed"));
            QTest::keyClick(editor, s.key);
            EXPECT_EQ(cellOf(grid), s.to) << g.grid << " from " << from.x() << "," << from.y() << " key " << s.key;
            EXPECT_EQ(editor->text(), s.reloads ? grid->text() : QStringLiteral("typed"))
                << g.grid << " from " << from.x() << "," << from.y() << " key " << s.key;
        }
        // Enter stores the text trimmed and keeps the cell.
        grid->setCurrentCell(3, 1);
        editor->clear();
        enter(editor, QStringLiteral("  60 "));
        EXPECT_EQ(grid->textMatrix(3, 1), "60");
        EXPECT_EQ(cellOf(grid), QPoint(3, 1));
        press(g.stop);
        EXPECT_TRUE(editor->isHidden());
        EXPECT_EQ(cellOf(grid), QPoint(1, 0)) << g.grid;
    }
}

TEST_F(PemberlinFormTest, MouseZonesOfBothGrids)
{
    open(makeProject(QStringLiteral("M1"), QStringLiteral("Mouse")));
    // Before "Input Data" a press leaves the editor hidden.
    ReadingsGrid *cal = grid("MSHCalibration");
    QLineEdit *ce = box("txtData");
    pressCell(cal, 2, 1);
    EXPECT_TRUE(ce->isHidden());

    press("cmdInput");
    // Column 2 spans 1708 to 3016 twips: left of 2 x 1308 = 2616 the editor follows, right of it it stays.
    pressCell(cal, 3, 2, 4);
    EXPECT_EQ(cellOf(cal), QPoint(3, 2));
    EXPECT_EQ(ce->geometry().topLeft(), cal->cellGeometry(3, 2).topLeft() - cal->viewport()->pos());
    const QRect before = ce->geometry();
    pressCell(cal, 5, 2, (2700 - 1708) / 15);
    EXPECT_EQ(cellOf(cal), QPoint(3, 2)); // the current cell stays under the editor
    EXPECT_EQ(ce->geometry(), before);
    press("cmdStop");

    showTab(1);
    ReadingsGrid *trialGrid = grid("MSHSpecific");
    QLineEdit *se = box("txtData1");
    press("cmdInput1");
    // Every column passes across; down to eight cell heights (2848 twips): rows 0 to 6 and the top of row 7. Only
    // the input rows take the editor: on computed row 2 the current cell stays under it.
    pressCell(trialGrid, 3, 3);
    EXPECT_EQ(cellOf(trialGrid), QPoint(3, 3));
    EXPECT_EQ(se->text(), trialGrid->textMatrix(3, 3));
    const QRect onRow3 = se->geometry();
    EXPECT_EQ(onRow3.topLeft(), trialGrid->cellGeometry(3, 3).topLeft() - trialGrid->viewport()->pos());
    pressCell(trialGrid, 2, 3);
    EXPECT_EQ(cellOf(trialGrid), QPoint(3, 3));
    pressCell(trialGrid, 8, 1);
    EXPECT_EQ(cellOf(trialGrid), QPoint(3, 3));
    EXPECT_EQ(se->geometry(), onRow3);
    // After "Stop" a press leaves the editor hidden.
    press("cmdStop1");
    pressCell(trialGrid, 1, 1);
    EXPECT_TRUE(se->isHidden());
}

TEST_F(PemberlinFormTest, PointsPlottedTrialCalculatedSavedAndReloaded)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("Dam"));
    open(path);
    box("txtProject")->setText(QStringLiteral("O'Neil's dam"));
    press("cmdInput");
    QLineEdit *ce = box("txtData");
    // W = 660 at every temperature: A 660.00, B 0.
    for (const char *t : {"20", "30", "40"}) {
        enter(ce, QStringLiteral("660"));
        QTest::keyClick(ce, Qt::Key_Right);
        enter(ce, QString::fromLatin1(t));
        QTest::keyClick(ce, Qt::Key_Right);
    }
    press("cmdStop");
    QElapsedTimer timer;
    timer.start();
    press("cmdGraph");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtFormula")->text(), "y = 660.00e^(0.000000x)");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());

    showTab(1);
    press("cmdInput1");
    QLineEdit *se = box("txtData1");
    // Temperature, flask + water + soil, container, dry soil + container, container weight.
    for (const char *v : {"20", "722.30", "C-1", "150.00", "50.00"}) {
        enter(se, QString::fromLatin1(v));
        QTest::keyClick(se, Qt::Key_Down);
    }
    press("cmdStop1");
    press("cmdCal");
    std::printf("plot and calculate with events: %lld ms\n", static_cast<long long>(timer.elapsed()));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *trialGrid = grid("MSHSpecific");
    // 0.9982 x 100 / (100 + 660 - 722.30) = 2.6477.
    EXPECT_EQ(trialGrid->textMatrix(kRowFwater, 1), "660.00");
    EXPECT_EQ(trialGrid->textMatrix(kRowDsoil, 1), "100.00");
    EXPECT_EQ(trialGrid->textMatrix(kRowGt, 1), "0.9982");
    EXPECT_EQ(trialGrid->textMatrix(kRowGs, 1), "2.65");
    EXPECT_EQ(trialGrid->textMatrix(kRowGsAvg, 1), "2.65");
    EXPECT_EQ(trialGrid->textMatrix(kRowCan, 1), "C-1");

    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    open(path);
    // The results come back, and the formula, chart and "Calculate" as a plot of the stored points gives them.
    EXPECT_EQ(box("txtProject")->text(), "O'Neil's dam");
    EXPECT_EQ(trialGrid->textMatrix(kRowGs, 1), "2.65");
    EXPECT_EQ(grid("MSHCalibration")->textMatrix(3, 2), "40");
    EXPECT_EQ(box("txtFormula")->text(), "y = 660.00e^(0.000000x)");
    EXPECT_TRUE(form.fit().fitted);
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_FALSE(form.hasChanges());

    // A cell too wide for its column: the save is refused, names the grid and writes nothing.
    trialGrid->setTextMatrix(kRowFwsoil, 2, QStringLiteral("12345678901"));
    box("txtProject")->setText(QStringLiteral("changed"));
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    ASSERT_EQ(refusals(), 1);
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
    EXPECT_TRUE(boxes.last().text.contains("Data Monitor")) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(box("txtProject")->text(), "O'Neil's dam");
}

// A flask whose formula is known, used without calibration points: the formula box clicked, Ctrl+A and the formula
// typed, "Calculate" pressed. A text of another shape is refused first, naming the box. The preview and the save keep
// what the typed formula gives; the formula itself is not saved, so the project reopens with the box empty and
// "Calculate" greyed, the results as stored.
TEST_F(PemberlinFormTest, AFormulaTypedWithoutCalibrationPointsGivesTheTrials)
{
    const QString path = makeProject(QStringLiteral("T1"), QStringLiteral("Typed"));
    open(path);
    showWindow(&form);
    ASSERT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    showPageOf(find<QWidget>("cmdInput1"));
    handPress("cmdInput1");
    QLineEdit *se = box("txtData1");
    // Temperature, flask + water + soil, container, dry soil + container, container weight.
    for (const char *v : {"20", "710.00", "C-1", "150.00", "50.00"}) {
        enter(se, QString::fromLatin1(v));
        QTest::keyClick(se, Qt::Key_Down);
    }
    handPress("cmdStop1");
    ReadingsGrid *trials = grid("MSHSpecific");

    showPageOf(box("txtFormula"));
    typeIntoBox("txtFormula", QStringLiteral("y = 650e^(-0.0002x) + 5"));
    ASSERT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Calibration Formula (the box above \"Plot Graph Calibration\") holds \"y = "
                                 "650e^(-0.0002x) + 5\", which is no formula y = Ae^(Bx) with A above 0, such as y = "
                                 "650e^(-0.0002x): the flask + water weights and the specific gravities stay blank.");
    EXPECT_EQ(trials->textMatrix(kRowFwater, 1), "");
    EXPECT_EQ(trials->textMatrix(kRowGs, 1), "");
    EXPECT_EQ(trials->textMatrix(kRowGt, 1), "0.9982");

    boxes.clear();
    typeIntoBox("txtFormula", QStringLiteral("y = 650e^(-0.0002x)"));
    EXPECT_EQ(box("txtFormula")->text(), "y = 650e^(-0.0002x)");
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // By hand: 650 x e^(-0.0002 x 20) = 650 x 0.996008 = 647.41; dry soil 150 - 50 = 100.00; GT(20) 0.9982;
    // Gs = 0.9982 x 100 / (100 + 647.41 - 710.00) = 99.82 / 37.41 = 2.668 (A = 650 alone would give 2.50).
    const auto expectTyped = [&] {
        EXPECT_EQ(trials->textMatrix(kRowFwater, 1), "647.41");
        EXPECT_EQ(trials->textMatrix(kRowDsoil, 1), "100.00");
        EXPECT_EQ(trials->textMatrix(kRowGt, 1), "0.9982");
        EXPECT_EQ(trials->textMatrix(kRowGs, 1), "2.67");
        EXPECT_EQ(trials->textMatrix(kRowGsAvg, 1), "2.67");
    };
    expectTyped();

    // The preview works the chain out again from the typed formula: no plot takes it away.
    handClickShown(find<QPushButton>("cmdPreprint"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtFormula")->text(), "y = 650e^(-0.0002x)");
    expectTyped();
    ASSERT_TRUE(form.previewWindow());
    form.previewWindow()->close();
    showWindow(&form);
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const QString trial1 = QStringLiteral(" FROM SPECIFIC ORDER BY rowid LIMIT 1");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_fwater") + trial1), "647.41");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_gs") + trial1), "2.67");

    open(path);
    EXPECT_EQ(box("txtFormula")->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    expectTyped();
}

// A formula typed over a plotted one is what "Calculate" reads, whatever the points show, until "Plot Graph
// Calibration" is pressed: from then on "Calculate" fits the formula again from the points as they stand, never
// taking the one of an earlier plot.
TEST_F(PemberlinFormTest, ATypedFormulaHoldsUntilThePointsArePlottedAgain)
{
    open(makeProject(QStringLiteral("C1"), QStringLiteral("Calc")));
    showWindow(&form);
    ReadingsGrid *cal = grid("MSHCalibration");
    for (int r = 1; r <= 3; ++r) {
        cal->setTextMatrix(r, 1, QStringLiteral("660"));
        cal->setTextMatrix(r, 2, QString::number(10 + 10 * r));
    }
    ReadingsGrid *trialGrid = grid("MSHSpecific");
    const std::pair<int, const char *> trial[] = {
        {kRowTemp, "20"}, {kRowFwsoil, "712.30"}, {kRowCan, "C-1"}, {kRowDscan, "150.00"}, {kRowWcan, "50.00"}};
    for (const auto &[row, value] : trial)
        trialGrid->setTextMatrix(row, 1, QString::fromLatin1(value));
    handPress("cmdGraph");
    QLineEdit *formula = box("txtFormula");
    ASSERT_EQ(formula->text(), "y = 660.00e^(0.000000x)");

    typeIntoBox("txtFormula", QStringLiteral("y = 650e^(-0.0002x)"));
    // The flask and water weigh 650 at every temperature now, typed without a new plot.
    const auto typePoints = [&](const char *weight) {
        showPageOf(find<QWidget>("cmdInput"));
        handPress("cmdInput");
        QLineEdit *ce = box("txtData");
        for (int r = 1; r <= 3; ++r) {
            enter(ce, QString::fromLatin1(weight));
            QTest::keyClick(ce, Qt::Key_Right);
            QTest::keyClick(ce, Qt::Key_Right);
        }
        handPress("cmdStop");
    };
    typePoints("650");
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(formula->text(), "y = 650e^(-0.0002x)");
    // 650 x e^(-0.004) = 647.41; 0.9982 x 100 / (100 + 647.41 - 712.30) = 2.8430.
    EXPECT_EQ(trialGrid->textMatrix(kRowFwater, 1), "647.41");
    EXPECT_EQ(trialGrid->textMatrix(kRowGs, 1), "2.84");

    // The preview works the trials out from the typed formula; the plot then writes the fitted one over it and the
    // trials follow it at once: 0.9982 x 100 / (100 + 650 - 712.30) = 2.6477.
    handClickShown(find<QPushButton>("cmdPreprint"));
    ASSERT_TRUE(form.previewWindow());
    EXPECT_EQ(trialGrid->textMatrix(kRowFwater, 1), "647.41");
    form.previewWindow()->close();
    showWindow(&form);
    handClickShown(find<QPushButton>("cmdGraph"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(formula->text(), "y = 650.00e^(0.000000x)");
    EXPECT_EQ(trialGrid->textMatrix(kRowFwater, 1), "650.00");
    EXPECT_EQ(trialGrid->textMatrix(kRowGs, 1), "2.65");
    // Points of 660 again, not plotted: "Calculate" fits them itself.
    typePoints("660");
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(formula->text(), "y = 660.00e^(0.000000x)");
    // 0.9982 x 100 / (100 + 660 - 712.30) = 2.0927.
    EXPECT_EQ(trialGrid->textMatrix(kRowFwater, 1), "660.00");
    EXPECT_EQ(trialGrid->textMatrix(kRowGs, 1), "2.09");
}

TEST_F(PemberlinFormTest, AFailedFitLeavesCalculateDisabledAndNamesWhy)
{
    open(makeProject(QStringLiteral("F1"), QStringLiteral("Fit")));
    ReadingsGrid *cal = grid("MSHCalibration");
    cal->setTextMatrix(1, 1, QStringLiteral("660"));
    cal->setTextMatrix(1, 2, QStringLiteral("20"));
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtFormula")->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
}

// A saved project reopened, trial 1's "Dry Soil + Container" corrected while the preview is open: the preview's
// "Print" and the save that follows hold what the corrected trial gives, never the old weighing's results, with no
// "Calculate" pressed (it stays as the load left it).
TEST_F(PemberlinFormTest, ATrialCorrectedWithThePreviewOpenPrintsAndSavesWhatItGives)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SPECIFIC_"), QStringLiteral("S1"));
    ASSERT_TRUE(makeSpecificFixture(programDir.path(), path));
    open(path);
    handClickShown(find<QPushButton>("cmdPreprint"));
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    showWindow(&form);
    showPageOf(find<QWidget>("cmdInput1"));
    // Row 5 of trial 1: Down from the temperature passes the computed row 2.
    typeInto("cmdInput1", "txtData1", 3, 0, QStringLiteral("149.00"));
    handPress("cmdStop1");
    ReadingsGrid *trials = grid("MSHSpecific");
    ASSERT_EQ(trials->textMatrix(kRowDscan, 1), "149.00");

    // By hand: the seven points fit y = 653.83e^(-0.000098x), 652.23 g at 25 degrees; dry soil 149.00 - 48.12 =
    // 100.88; Gs = 0.9971 x 100.88 / (100.88 + 652.23 - 714.62) = 2.6133; trials 2 and 3 give 2.64 and 2.65, and
    // (2.61 + 2.64 + 2.65) / 3 = 2.63.
    if (!hasDefaultPrinter()) {
        handClickShown(preview->findChild<QToolButton *>(QStringLiteral("mn2")));
        const QString page = reporttest::pdfPageText(reportPdfFile(path, QStringLiteral("Specific")), 1).simplified();
        for (const char *v : {"100.88", "2.61", "2.63"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("100.23"))) << page.toStdString();
    }
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const QString trial1 = QStringLiteral("FROM SPECIFIC ORDER BY rowid LIMIT 1");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_dsoil ") + trial1), "100.88");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_fwater ") + trial1), "652.23");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_gs ") + trial1), "2.61");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_gsavg ") + trial1), "2.63");
}

// Calibration points changed until they give no formula: the save keeps no flask + water weight or specific
// gravity worked from the calibration that no longer stands; what needs no formula is still worked out.
TEST_F(PemberlinFormTest, ACalibrationThatGivesNoFormulaBlanksTheResultsItFed)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Blank"));
    open(path);
    ReadingsGrid *cal = grid("MSHCalibration");
    for (int r = 1; r <= 2; ++r) {
        cal->setTextMatrix(r, kColFlaskWater, QStringLiteral("660"));
        cal->setTextMatrix(r, kColTemp, QString::number(10 + 10 * r));
    }
    ReadingsGrid *trials = grid("MSHSpecific");
    const std::pair<int, const char *> trial[] = {
        {kRowTemp, "20"}, {kRowFwsoil, "722.30"}, {kRowCan, "C-1"}, {kRowDscan, "150.00"}, {kRowWcan, "50.00"}};
    for (const auto &[row, value] : trial)
        trials->setTextMatrix(row, 1, QString::fromLatin1(value));
    press("cmdGraph");
    press("cmdCal");
    // 0.9982 x 100 / (100 + 660 - 722.30) = 2.6477.
    ASSERT_EQ(trials->textMatrix(kRowGs, 1), "2.65");

    // Point 2 at 20 degrees too: a single temperature gives no formula.
    showPageOf(find<QWidget>("cmdInput"));
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("20"));
    handPress("cmdStop");
    // The preview says why the trial's results are blank, once, however greyed "Calculate" is.
    boxes.clear();
    handClickShown(find<QPushButton>("cmdPreprint"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("There is no calibration formula")))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains(kPlotFirstMessage)) << boxes.last().text.toStdString();
    EXPECT_EQ(trials->textMatrix(kRowGs, 1), "");
    form.previewWindow()->close();
    showWindow(&form);
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtFormula")->text(), "");
    const QString trial1 = QStringLiteral(" FROM SPECIFIC ORDER BY rowid LIMIT 1");
    for (const char *column : {"specific_fwater", "specific_gs", "specific_gsavg"})
        EXPECT_EQ(firstValue(path, QStringLiteral("SELECT ") + QLatin1String(column) + trial1).trimmed(), "") << column;
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_dsoil") + trial1), "100.00");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_gt") + trial1), "0.9982");
}

// The large fixture with one calibration value mistyped: point 1's temperature typed 0.15 for 4 (20 divisions of
// two degrees, whose labels "0.15", "2.15"... piled on each other) or its flask and water 133548 for 1335.48 (weight
// labels "133459.00" reaching through the plot's frame). Typed through the editor and plotted with "Plot Graph
// Calibration": the chart on the form and on the report page has nothing piled, crossed or out of its plot.
TEST_F(PemberlinFormTest, OneMistypedCalibrationValueGivesAReadableChart)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_large.mdb"));
    const struct {
        int rights;
        const char *typed;
    } slips[] = {{1, "0.15"}, {0, "133548"}};
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        QFile::remove(path);
        ASSERT_TRUE(makeSpecificLargeFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput", "txtData", 0, slip.rights, QString::fromLatin1(slip.typed));
        handPress("cmdStop");
        ASSERT_EQ(grid("MSHCalibration")->textMatrix(1, 1 + slip.rights), QString::fromLatin1(slip.typed));
        handPress("cmdGraph");
        ASSERT_TRUE(form.fit().fitted);

        RecordingSurface chart;
        const CalibrationGraphLayout layout;
        find<PictureBox>("picGraph")->drawing()(chart, QRectF(QPointF(0, 0), layout.outer));
        QStringList faults = lintPage(chart.items(), QRectF(QPointF(0, 0), layout.outer));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();

        RecordingSurface page;
        specificPreviewPage([this] { return form.reportData(); })(page, PageBrand());
        const PageMetrics metrics = a4PageMetrics(page.orientation());
        faults = lintPage(page.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
    }
}

// The fixture with point 4's flask + water typed 65185 for 651.85 and "Plot Graph Calibration" pressed: one box
// names point 4 (by hand, 63926.59 g off a curve the others lie about 606.82 g off) and leaves it out, so the formula
// is the six good points' (by hand y = 653.82e^(-0.000098x)) and the weight labels on the form's chart and the report
// page step by 0.50 from 650.00 to 653.00 around them. "Calculate" then gives trial 1 (25 degrees, flask + water
// 652.22 g, 100.23 g of dry soil, 714.62 g with soil, GT 0.9971) Gs = 0.9971 x 100.23 / 37.83 = 2.64, not the 0.15 the
// point would give, without a word. Bringing the chart forward again says nothing more.
TEST_F(PemberlinFormTest, AWeightTypedAHundredTimesOverIsNamedAndLeftOutOfTheFit)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_x100.mdb"));
    ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 3, 0, QStringLiteral("65185"));
    handPress("cmdStop");
    ASSERT_EQ(grid("MSHCalibration")->textMatrix(4, kColFlaskWater), "65185");
    boxes.clear();
    handPress("cmdGraph");
    ASSERT_TRUE(form.fit().fitted);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Point 4, Flask + Water (g) 65185 lies 63926.59 g off the fitted curve, more than 10 "
                                 "times the median of 606.82 g: check it; it is left out of the fit.");
    EXPECT_EQ(find<QLineEdit>("txtFormula")->text(), "y = 653.82e^(-0.000098x)");
    QStringList expected;
    for (int i = 0; i <= 6; ++i)
        expected << QStringLiteral("%1").arg(650 + 0.5 * i, 0, 'f', 2);
    const QRegularExpression weight(QStringLiteral("^\\d+\\.\\d\\d$"));
    const auto weightLabels = [&](const RecordingSurface &s) {
        QStringList labels;
        for (const RecordedItem &t : s.texts())
            if (weight.match(t.text).hasMatch())
                labels << t.text;
        return labels;
    };
    RecordingSurface chart;
    const CalibrationGraphLayout layout;
    find<PictureBox>("picGraph")->drawing()(chart, QRectF(QPointF(0, 0), layout.outer));
    EXPECT_EQ(weightLabels(chart), expected);
    RecordingSurface page;
    specificPreviewPage([this] { return form.reportData(); })(page, PageBrand());
    for (const QString &label : expected)
        EXPECT_TRUE(weightLabels(page).contains(label)) << label.toStdString();
    for (const int tab : {0, 1, 0, 1})
        clickTab(find<QTabWidget>("SSTData"), tab);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();

    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHSpecific")->textMatrix(kRowGs, 1), "2.64");
}

// Trial 1's Flask + Water + Soil 714.62 typed 7.1462 on the fixture: its Gs, 0.9971 x 100.23 / (100.23 + 652.23 -
// 7.1462) = 0.13, is no soil's. "Calculate" names it with the weights it was worked from, leaves it blank and out of
// the average, that of trials 2 and 3 alone (2.64 and 2.65, by hand 0.9965 x 99.32 / 37.44 and 0.9957 x 101.24 /
// 38.05), not 1.81.
TEST_F(PemberlinFormTest, ASpecificGravityNoSoilHasIsNamedAndLeftOutOfTheAverage)
{
    const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_gs.mdb"));
    ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput1", "txtData1", 1, 0, QStringLiteral("7.1462"));
    handPress("cmdStop1");
    ReadingsGrid *g = grid("MSHSpecific");
    ASSERT_EQ(g->textMatrix(kRowFwsoil, 1), "7.1462");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Trial 1: the specific gravity 0.13, worked from Flask + Water + Soil (g) 7.1462, Dry "
              "Soil + Container (g) 148.35 less Weight of Container (g) 48.12 and flask + water "
              "652.23 g, lies beyond a specific gravity of soil solids of 2.0 to 3.2: left blank and out of "
              "the average.");
    EXPECT_EQ(g->textMatrix(kRowGs, 1), "");
    EXPECT_EQ(g->textMatrix(kRowGs, 2), "2.64");
    EXPECT_EQ(g->textMatrix(kRowGs, 3), "2.65");
    EXPECT_NEAR(g->textMatrix(kRowGsAvg, 1).toDouble(), 2.645, 0.0051);
}

// Slips of one trial's weighings seen in the laboratory, typed through the trial grid's editor and worked out with
// "Calculate". A dry soil + container of 60 leaves 60 - 48.12 = 11.88 g of soil, which with the 652.23 g of flask +
// water at 25 degrees is below the 714.62 g weighed: once named by those worked values, it is named by the weighings
// typed. A container of 4.812 for 48.12 gives 0.9971 x 143.54 / (143.54 + 652.23 - 714.62) = 1.76 beside trials 2
// and 3 (2.64 and 2.65), below any soil's solids: once averaged to 2.35, it is named and left out, the average
// (2.64 + 2.65) / 2.
TEST_F(PemberlinFormTest, ATrialsSlippedWeighingIsNamedAsTypedAndKeptOutOfTheAverage)
{
    const struct {
        const char *name;
        int downs, row;
        const char *typed, *said, *gs1;
    } cases[] = {
        {"dry soil + container", 3, kRowDscan, "60",
         "Trial 1: Dry Soil + Container (g) 60 less Weight of Container (g) 48.12, with the flask + water of 652.23 g "
         "at Temperature (Degree Celsius) 25, is not above Flask + Water + Soil (g) 714.62: the soil displaces no "
         "water; check these weighings; no specific gravity.",
         ""},
        {"container a tenth", 4, kRowWcan, "4.812",
         "Trial 1: the specific gravity 1.76, worked from Flask + Water + Soil (g) 714.62, Dry Soil + Container (g) "
         "148.35 less Weight of Container (g) 4.812 and flask + water 652.23 g, lies beyond a specific gravity of soil "
         "solids of 2.0 to 3.2: left blank and out of the average.",
         ""},
    };
    for (const auto &c : cases) {
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_slip.mdb"));
        QFile::remove(path);
        ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput1", "txtData1", c.downs, 0, QString::fromLatin1(c.typed));
        handPress("cmdStop1");
        ReadingsGrid *g = grid("MSHSpecific");
        ASSERT_EQ(g->textMatrix(c.row, 1), c.typed) << c.name;
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text.toStdString(), c.said) << c.name;
        EXPECT_EQ(g->textMatrix(kRowGs, 1), c.gs1) << c.name;
        EXPECT_EQ(g->textMatrix(kRowGs, 2), "2.64") << c.name;
        EXPECT_EQ(g->textMatrix(kRowGs, 3), "2.65") << c.name;
        EXPECT_NEAR(g->textMatrix(kRowGsAvg, 1).toDouble(), 2.645, 0.0051) << c.name;
    }
}

// Point 1's flask + water typed 1E300, past the single precision the chart holds its range in, or 1E-300, which it
// holds as 0 and whose logarithm the fit cannot take (once "needs at least two points at different temperatures"):
// "Plot Graph Calibration" names that input with its value in one box and fits the formula through the other points.
TEST_F(PemberlinFormTest, AWeightOutsideTheChartsRangeIsNamedWithItsValue)
{
    for (const char *typed : {"1E300", "1E-300"}) {
        SCOPED_TRACE(typed);
        const QString path = QDir(dataDir.path()).filePath(QStringLiteral("SPECIFIC_range.mdb"));
        QFile::remove(path);
        ASSERT_TRUE(makeSpecificFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput", "txtData", 0, 0, QString::fromLatin1(typed));
        handPress("cmdStop");
        ASSERT_EQ(grid("MSHCalibration")->textMatrix(1, kColFlaskWater), QString::fromLatin1(typed));
        boxes.clear();
        handPress("cmdGraph");
        EXPECT_TRUE(form.fit().fitted);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("Point 1, Flask + Water (g) %1 lies outside the range the chart "
                                                    "holds: the point is left out of the fit.")
                                         .arg(QString::fromLatin1(typed)));
    }
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Calibration: 660.00 g at 20 degrees in point 1, point 2 left blank, 650.00 g at 40 degrees in point 3. Two points fit
// exactly: B = ln(650 / 660) / 20 = -0.01526747 / 20 = -0.000763, A = 660 x 660 / 650 = 670.15, and at 30 degrees
// W = sqrt(660 x 650) = sqrt(429000) = 654.98. Trial 1 at 20 degrees: 722.30 with soil, C-1, 150.00 and 50.00, so
// Ws = 100.00, GT 0.9982 (water at 20 degrees) and Gs = 0.9982 x 100 / (100 + 660.00 - 722.30) = 99.82 / 37.70 = 2.65.
// Trial 2 at 30 degrees: 716.50, C-2, 160.00 and 60.00: Ws = 100.00, GT 0.9957, Gs = 99.57 / (100 + 654.98 - 716.50)
// = 99.57 / 38.48 = 2.59. Trial 3 left blank; the average (2.65 + 2.59) / 2 = 2.62.
TEST_F(PemberlinFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    showWindow(&form);
    ReadingsGrid *cal = grid("MSHCalibration");
    ReadingsGrid *trials = grid("MSHSpecific");
    QLineEdit *ce = box("txtData");
    QLineEdit *se = box("txtData1");
    QLineEdit *formula = box("txtFormula");
    auto *calculate = find<QPushButton>("cmdCal");

    // Flask calibration: Input Data floats the box over the first cell; Enter stores, Right at the temperature goes on
    // to the next point; a row left wholly blank is passed by.
    showPageOf(find<QWidget>("cmdInput"));
    handPress("cmdInput");
    ASSERT_FALSE(ce->isHidden());
    EXPECT_EQ(cellOf(cal), QPoint(1, 1));
    enter(ce, QStringLiteral("660.00"));
    QTest::keyClick(ce, Qt::Key_Right);
    enter(ce, QStringLiteral("20"));
    QTest::keyClick(ce, Qt::Key_Right);
    EXPECT_EQ(cellOf(cal), QPoint(2, 1));
    QTest::keyClick(ce, Qt::Key_Down);
    // A value dropped with Esc leaves the cell as it was; Tab stores as Enter does and moves on, Shift+Tab moves back.
    QTest::keyClicks(ce, QStringLiteral("640"));
    QTest::keyClick(ce, Qt::Key_Escape);
    QTest::keyClick(ce, Qt::Key_Up);
    EXPECT_EQ(cal->textMatrix(3, 1).trimmed(), "");
    QTest::keyClick(ce, Qt::Key_Down);
    QTest::keyClicks(ce, QStringLiteral("650.00"));
    QTest::keyClick(ce, Qt::Key_Tab);
    EXPECT_EQ(cellOf(cal), QPoint(3, 2));
    QTest::keyClicks(ce, QStringLiteral("40"));
    QTest::keyClick(ce, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cellOf(cal), QPoint(3, 1));
    EXPECT_EQ(cal->textMatrix(3, 1), "650.00");
    EXPECT_EQ(cal->textMatrix(3, 2), "40");
    // A character past the 10 a cell keeps is refused with a note naming the cell; the text stays whole.
    clearInputNote();
    QTest::keyClick(ce, Qt::Key_End);
    QTest::keyClicks(ce, QStringLiteral("00000"));
    expectKeptWithNote(ce, "650.000000", "Flask + Water (g): at most 10 characters");
    // Esc gives the cell its stored text back; Esc again ends the entry, and Tab then Space reach the plot.
    QTest::keyClick(ce, Qt::Key_Escape);
    EXPECT_EQ(ce->text(), "650.00");
    QTest::keyClick(ce, Qt::Key_Escape);
    EXPECT_TRUE(ce->isHidden());
    EXPECT_EQ(cal->textMatrix(3, 1), "650.00");
    // The formula follows the points as they are stored, and with it "Calculate" is enabled.
    EXPECT_EQ(formula->text(), "y = 670.15e^(-0.000763x)");
    EXPECT_TRUE(calculate->isEnabled());
    QWidget *plot = find<QWidget>("cmdGraph");
    for (int i = 0; i < 20 && QApplication::focusWidget() != plot; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plot);
    QTest::keyClick(plot, Qt::Key_Space);
    settle();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(formula->text(), "y = 670.15e^(-0.000763x)");
    EXPECT_TRUE(calculate->isEnabled());
    // A point whose weight is not a number is named by its heading and point and left out of the fit.
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("1,5"));
    QTest::keyClick(ce, Qt::Key_Right);
    enter(ce, QStringLiteral("30"));
    handPress("cmdStop");
    boxes.clear();
    handClickShown(plot);
    EXPECT_TRUE(lastSays(QStringLiteral("Point 2")) && lastSays(QStringLiteral("Flask + Water")))
        << (boxes.count() ? boxes.last().text.toStdString() : "no message");
    EXPECT_EQ(formula->text(), "y = 670.15e^(-0.000763x)");
    handPress("cmdInput");
    QTest::keyClick(ce, Qt::Key_Down);
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(ce, Qt::Key_Backspace);
        QTest::keyClick(ce, Qt::Key_Return);
        QTest::keyClick(ce, Qt::Key_Right);
    }
    handPress("cmdStop");
    boxes.clear();
    handClickShown(plot);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // Trials: one column each, the keys passing the shaded rows; trial 3 left blank. Calculate stores the container
    // weight typed last without Enter.
    showPageOf(find<QWidget>("cmdInput1"));
    handPress("cmdInput1");
    ASSERT_FALSE(se->isHidden());
    const char *const typed[5][2] = {
        {"20", "30"}, {"722.30", "716.50"}, {"C-1", "C-2"}, {"150.00", "160.00"}, {"50.00", "60.00"}};
    for (int r = 0; r < 5; ++r) {
        enter(se, QString::fromLatin1(typed[r][0]));
        QTest::keyClick(se, Qt::Key_Right);
        if (r == 4) {
            QTest::keyClicks(se, QString::fromLatin1(typed[r][1]));
            break;
        }
        enter(se, QString::fromLatin1(typed[r][1]));
        QTest::keyClick(se, Qt::Key_Right);
        QTest::keyClick(se, Qt::Key_Right);
    }
    boxes.clear();
    handClickShown(calculate);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        int row;
        const char *trial1, *trial2;
    } worked[] = {{kRowFwater, "660.00", "654.98"},
                  {kRowDsoil, "100.00", "100.00"},
                  {kRowGt, "0.9982", "0.9957"},
                  {kRowGs, "2.65", "2.59"}};
    for (const auto &w : worked) {
        EXPECT_EQ(trials->textMatrix(w.row, 1), w.trial1) << w.row;
        EXPECT_EQ(trials->textMatrix(w.row, 2), w.trial2) << w.row;
        EXPECT_EQ(trials->textMatrix(w.row, 3).trimmed(), "") << w.row;
    }
    EXPECT_EQ(trials->textMatrix(kRowWcan, 2), "60.00");
    EXPECT_EQ(trials->textMatrix(kRowGsAvg, 1), "2.62");
    // Stop drops a value typed and not stored.
    handPress("cmdInput1");
    QTest::keyClicks(se, QStringLiteral("99"));
    handPress("cmdStop1");
    EXPECT_EQ(trials->textMatrix(kRowTemp, 1), "20");

    // A value blank or not a number, a temperature outside 0 to 99 degrees or a container heavier than the dry soil
    // with it is named with its trial; what needs it stays blank, the rest is worked out.
    const struct {
        int row, trial;
        const char *wrong, *right, *named;
        int blankRow, keptRow;
    } faults[] = {{kRowFwsoil, 2, "1,5", "716.50", "\"1,5\"", kRowGs, kRowDsoil},
                  {kRowTemp, 1, "", "20", "Trial 1", kRowFwater, kRowDsoil},
                  {kRowTemp, 2, "120", "30", "Trial 2", kRowGt, kRowDsoil},
                  {kRowDscan, 1, "40", "150.00",
                   "Trial 1, Weight of Container (g) (50.00) must not be above Trial 1, Dry Soil + Container (g) (40).",
                   kRowDsoil, kRowGt}};
    const int downs[kRowWcan + 1] = {0, 0, 0, 1, 2, 3, 4};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        const auto type = [&](const char *value) {
            handPress("cmdInput1");
            for (int i = 0; i < downs[f.row]; ++i)
                QTest::keyClick(se, Qt::Key_Down);
            for (int i = 1; i < f.trial; ++i)
                QTest::keyClick(se, Qt::Key_Right);
            if (*value)
                QTest::keyClicks(se, QString::fromLatin1(value));
            else
                QTest::keyClick(se, Qt::Key_Backspace);
            QTest::keyClick(se, Qt::Key_Return);
            handPress("cmdStop1");
        };
        type(f.wrong);
        boxes.clear();
        handClickShown(calculate);
        EXPECT_TRUE(lastSays(QString::fromLatin1(f.named)))
            << (boxes.count() ? boxes.last().text.toStdString() : "no message");
        EXPECT_EQ(trials->textMatrix(f.blankRow, f.trial), "");
        EXPECT_NE(trials->textMatrix(f.keptRow, f.trial).trimmed(), "");
        type(f.right);
        boxes.clear();
        handClickShown(calculate);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(trials->textMatrix(kRowGsAvg, 1), "2.62");
    }

    // A formula typed in the box is what Calculate uses until the points are plotted again: 660 x e^(-0.002) =
    // 658.68 at 20 degrees, Gs = 99.82 / (100 + 658.68 - 722.30) = 99.82 / 36.38 = 2.74; 660 x e^(-0.003) = 658.02
    // at 30 degrees, Gs = 99.57 / (100 + 658.02 - 716.50) = 99.57 / 41.52 = 2.40. Two trials of one soil 0.34 apart
    // are named and give no average.
    showPageOf(formula);
    typeIntoBox("txtFormula", QStringLiteral("y = 660e^(-0.0001x)"));
    boxes.clear();
    handClickShown(calculate);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "Trials 1-2: the specific gravities 2.74 and 2.40 differ by more than 0.06, and none can be told the "
              "slipped one: check their Temperature (Degree Celsius), Flask + Water + Soil (g), Dry Soil + Container "
              "(g) and Weight of Container "
              "(g); the average is left blank.");
    const struct {
        int row;
        const char *trial1, *trial2;
    } typedFormula[] = {{kRowFwater, "658.68", "658.02"}, {kRowGs, "2.74", "2.40"}, {kRowGsAvg, "", nullptr}};
    for (const auto &t : typedFormula) {
        EXPECT_EQ(trials->textMatrix(t.row, 1), t.trial1) << t.row;
        if (t.trial2)
            EXPECT_EQ(trials->textMatrix(t.row, 2), t.trial2) << t.row;
    }
    // A text of another shape is refused when used, naming the box.
    typeIntoBox("txtFormula", QStringLiteral("y = 650e^(-0.0002x) + 5"));
    boxes.clear();
    handClickShown(calculate);
    EXPECT_TRUE(lastSays(QStringLiteral("Calibration Formula (the box above \"Plot Graph Calibration\") holds \"y = "
                                        "650e^(-0.0002x) + 5\"")))
        << (boxes.count() ? boxes.last().text.toStdString() : "no message");
    EXPECT_EQ(trials->textMatrix(kRowFwater, 1), "");
    EXPECT_EQ(trials->textMatrix(kRowGs, 2), "");
    // Plot Graph Calibration writes the fitted formula over it.
    boxes.clear();
    handClickShown(plot);
    EXPECT_EQ(formula->text(), "y = 670.15e^(-0.000763x)");
    handClickShown(calculate);
    EXPECT_EQ(trials->textMatrix(kRowGs, 1), "2.65");
    EXPECT_EQ(trials->textMatrix(kRowGsAvg, 1), "2.62");

    // Saving: the disk button stores trial 2's container typed without Enter, then saves the general data and both
    // grids at once.
    handPress("cmdInput1");
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(se, Qt::Key_Down);
    QTest::keyClick(se, Qt::Key_Right);
    ASSERT_EQ(cellOf(trials), QPoint(kRowCan, 2));
    QTest::keyClicks(se, QStringLiteral("C-9"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(trials->textMatrix(kRowCan, 2), "C-9");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_can FROM SPECIFIC ORDER BY rowid LIMIT 1 OFFSET 1")),
              "C-9");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT group_concat(calibration_flaskwater || '@' || calibration_temp, "
                                              "' ') FROM (SELECT * FROM CALIBRATION WHERE trim(calibration_temp) <> "
                                              "'' ORDER BY rowid)")),
              "660.00@20 650.00@40");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT group_concat(specific_fwater || ' ' || specific_gs, '; ') FROM "
                                              "(SELECT * FROM SPECIFIC WHERE trim(specific_temp) <> '' ORDER BY "
                                              "rowid)")),
              "660.00 2.65; 654.98 2.59");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT specific_gsavg FROM SPECIFIC ORDER BY rowid LIMIT 1")), "2.62");
    // Opened again: the formula is not saved; the box shows the one the stored points give, and Calculate is ready.
    form.Form_Load();
    EXPECT_EQ(formula->text(), "y = 670.15e^(-0.000763x)");
    EXPECT_TRUE(calculate->isEnabled());
    EXPECT_EQ(trials->textMatrix(kRowGs, 2), "2.59");
    EXPECT_FALSE(form.hasChanges());

    // Print Preview and its Print: without a printer the page is the PDF beside the project.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        handClickShown(find<QPushButton>("cmdPreprint"));
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Specific", QStringLiteral("mn2"));
        expectPdfPageShows(pdf, 1, {"660.00", "654.98", "0.9957", "2.65", "2.59", "2.62"});
        closePreview(preview, &form);
    }

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtProject", QStringLiteral("Help 2"));
    expectLeavingAsksAndCancelStays(path);
}

// A value stored or the formula box left shows what it gives at once, before "Plot Graph Calibration" or "Calculate".
// Points of 660 g at 20 and 30 degrees give y = 660.00e^(0.000000x); the trial at 20 degrees (GT 0.9982, dry soil 150
// - 50 = 100.00, 722.30 g with soil) has Gs = 0.9982 x 100 / (100 + 660 - 722.30) = 2.6477. Point 1 typed 661: B =
// ln(660 / 661) / 10 = -0.000151, A = 661 / e^(20 B) = 663.00, so the trial's flask + water is 663.00 x e^(-0.00302) =
// 661.00 and Gs = 99.82 / (100 + 661 - 722.30) = 2.5793. The formula typed y = 661e^(0x) gives the same. The trial's
// 722.30 typed 722.00: Gs = 99.82 / (100 + 660 - 722) = 2.6268.
TEST_F(PemberlinFormTest, AStoredValueShowsWhatItGivesAtOnce)
{
    const struct {
        const char *what;
        const char *input, *editor; // the grid's "Input Data" and editor; none: the formula box
        int downs;
        const char *typed;
        const char *formula, *fwater, *gs;
    } cases[] = {
        {"point 1", "cmdInput", "txtData", 0, "661", "y = 663.00e^(-0.000151x)", "661.00", "2.58"},
        {"trial 1", "cmdInput1", "txtData1", 1, "722.00", "y = 660.00e^(0.000000x)", "660.00", "2.63"},
        {"formula", nullptr, nullptr, 0, "y = 661e^(0x)", "y = 661e^(0x)", "661.00", "2.58"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QStringLiteral("S%1").arg(&c - cases), QStringLiteral("Shown")));
        showWindow(&form);
        ReadingsGrid *cal = grid("MSHCalibration");
        for (int r = 1; r <= 2; ++r) {
            cal->setTextMatrix(r, kColFlaskWater, QStringLiteral("660"));
            cal->setTextMatrix(r, kColTemp, QString::number(10 + 10 * r));
        }
        ReadingsGrid *trials = grid("MSHSpecific");
        const std::pair<int, const char *> trial[] = {
            {kRowTemp, "20"}, {kRowFwsoil, "722.30"}, {kRowCan, "C-1"}, {kRowDscan, "150.00"}, {kRowWcan, "50.00"}};
        for (const auto &[row, value] : trial)
            trials->setTextMatrix(row, 1, QString::fromLatin1(value));
        press("cmdGraph");
        press("cmdCal");
        ASSERT_EQ(trials->textMatrix(kRowGs, 1), "2.65");

        boxes.clear();
        if (c.input) {
            showPageOf(find<QWidget>(c.input));
            handPress(c.input);
            QLineEdit *e = box(c.editor);
            for (int i = 0; i < c.downs; ++i)
                key(e, Qt::Key_Down);
            enter(e, QString::fromLatin1(c.typed));
            settle();
        } else {
            showPageOf(box("txtFormula"));
            typeIntoBox("txtFormula", QString::fromLatin1(c.typed));
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(box("txtFormula")->text(), c.formula);
        EXPECT_EQ(trials->textMatrix(kRowFwater, 1), c.fwater);
        EXPECT_EQ(trials->textMatrix(kRowDsoil, 1), "100.00");
        EXPECT_EQ(trials->textMatrix(kRowGt, 1), "0.9982");
        EXPECT_EQ(trials->textMatrix(kRowGs, 1), c.gs);
        EXPECT_EQ(trials->textMatrix(kRowGsAvg, 1), c.gs);
    }
}

// A point stored that leaves the fit without a formula (both at 20 degrees) blanks the formula and what the trials
// took of it at once, and greys "Calculate"; the dry soil and GT, which need no formula, stay.
TEST_F(PemberlinFormTest, AStoredPointThatGivesNoFormulaBlanksWhatItFedAtOnce)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("None")));
    showWindow(&form);
    ReadingsGrid *cal = grid("MSHCalibration");
    for (int r = 1; r <= 2; ++r) {
        cal->setTextMatrix(r, kColFlaskWater, QStringLiteral("660"));
        cal->setTextMatrix(r, kColTemp, QString::number(10 + 10 * r));
    }
    ReadingsGrid *trials = grid("MSHSpecific");
    const std::pair<int, const char *> trial[] = {
        {kRowTemp, "20"}, {kRowFwsoil, "722.30"}, {kRowCan, "C-1"}, {kRowDscan, "150.00"}, {kRowWcan, "50.00"}};
    for (const auto &[row, value] : trial)
        trials->setTextMatrix(row, 1, QString::fromLatin1(value));
    press("cmdGraph");
    press("cmdCal");
    ASSERT_EQ(trials->textMatrix(kRowGs, 1), "2.65");
    boxes.clear();
    showPageOf(find<QWidget>("cmdInput"));
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("20"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtFormula")->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    for (int row : {kRowFwater, kRowGs, kRowGsAvg})
        EXPECT_EQ(trials->textMatrix(row, 1), "") << row;
    EXPECT_EQ(trials->textMatrix(kRowDsoil, 1), "100.00");
    EXPECT_EQ(trials->textMatrix(kRowGt, 1), "0.9982");
}

} // namespace
} // namespace gv
