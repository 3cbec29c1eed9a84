// The compaction main form offscreen: the load of a standard project, readings typed through the floating editors,
// both "Calculate", "Plot Graph"; the editors' key, press and focus rules; a project switch that resets everything.
#include "programs/compaction/form.h"

#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "frame/form/formbuild.h"
#include "frame/project/connections.h"
#include "frame/form/generaldata.h"
#include "frame/project/projectheader.h"
#include "platform/pacetesting.h"
#include "platform/grid.h"
#include "platform/desktopboxtesting.h"
#include "platform/messages.h"
#include "platform/recorder.h"
#include "platform/database.h"
#include "programs/fixture.h"
#include "programs/checks/programtesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "frame/graphs/picturebox.h"
#include "programs/compaction/graphs.h"
#include "programs/compaction/report.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <QTest>
#include <QTimer>
#include <QMessageBox>
#include <gtest/gtest.h>

// Failures show texts as they read.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace gv {
namespace {

const QString kStandard = QString::fromUtf8("การทดสอบการบดอัดดินแบบมาตรฐาน");
const QString kModified = QString::fromUtf8("การทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน");

class CompactionFormTest : public ProgramFormTest<CompactionForm> {
protected:
    CompactionFormTest() : ProgramFormTest(QStringLiteral("COMPACTS_"), kStandard, HeadLayout::CompactionHeadLayout) {}
    // A project as the launcher creates it: the test's name and four blanks in the mold and hammer columns.
    QString makeProject(const QString &name, const QString &labName,
                        const QString &prefix = QStringLiteral("COMPACTS_"))
    {
        return makeProjectAs(prefix, name, QStringLiteral("Dam"), labName);
    }
    QString title() { return find<QLabel>("txtLabName")->text(); }
    // Types each value into the editor (an empty one is passed over), stores it with Enter and moves on with Right.
    void typeCells(QLineEdit *editor, const QStringList &values)
    {
        for (const QString &v : values) {
            if (!v.isEmpty()) {
                QTest::keyClicks(editor, v);
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QTest::keyClick(editor, Qt::Key_Right);
        }
    }
    QPoint cellCentre(ReadingsGrid *g, int row, int col) { return g->cellGeometry(row, col).center(); }
    // The hand-worked standard test in the mold boxes and grids: points 11.11 %, 15.39 % and 17.65 % of dry density
    // 1.70, 1.84 and 1.78, soil and mold of point 3 as given.
    void enterHandWorkedTest(const char *soilMold3 = "6090")
    {
        box("txtHeight")->setText(QStringLiteral("11.64"));
        box("txtDia")->setText(QStringLiteral("10.16"));
        const char *cans[6][3] = {{"120.00", "110.00", "20.00"}, {"130.50", "119.50", "20.50"},
                                  {"125.00", "111.00", "20.00"}, {"135.40", "120.00", "20.00"},
                                  {"140.00", "122.00", "20.00"}, {"130.00", "113.50", "20.00"}};
        for (int c = 1; c <= 6; ++c)
            for (int k = 0; k < 3; ++k)
                grid("MSHWt")->setTextMatrix(kCanWetRow + k, c, QString::fromLatin1(cans[c - 1][k]));
        const char *soilMold[3] = {"5900", "6120", soilMold3};
        for (int p = 1; p <= 3; ++p) {
            grid("MSHDensity")->setTextMatrix(kPointSoilMoldRow, p, QString::fromLatin1(soilMold[p - 1]));
            grid("MSHDensity")->setTextMatrix(kPointMoldRow, p, QStringLiteral("4120"));
        }
    }
};

TEST_F(CompactionFormTest, StandardProjectLoadsWithItsTitleLayoutAndSeededGrids)
{
    open(makeProject(QStringLiteral("L1"), kStandard + QStringLiteral("  ")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(title(), kStandard + QStringLiteral("  \nStandard Compaction Test"));
    ReadingsGrid *w = grid("MSHWt");
    EXPECT_EQ(w->colWidth(0), 2050);
    EXPECT_EQ(w->colWidth(1), 605);
    EXPECT_EQ(w->rowHeight(1), 262);
    EXPECT_EQ(w->rowHeight(0), 297);
    EXPECT_EQ(w->textMatrix(2, 0), QStringLiteral("Wt. of Can + Wet Soil,      g "));
    EXPECT_EQ(w->textMatrix(0, 3), QStringLiteral("2 "));
    EXPECT_EQ(w->mergedRange(0, 11), (GridRange{0, 11, 0, 12}));
    EXPECT_EQ(w->textMatrix(3, 5), QStringLiteral("   ")); // seeded water cells load as stored
    ReadingsGrid *d = grid("MSHDensity");
    EXPECT_EQ(d->rowHeight(1), 259);
    EXPECT_EQ(d->rowHeight(0), 293);
    EXPECT_EQ(d->textMatrix(1, 2), QString()); // density cells load trimmed
    EXPECT_EQ(d->cellBackColor(3, 1), QColor(0xC0, 0xFF, 0xFF));
    // The launcher's four blanks: the mold boxes trimmed, the combo boxes as stored.
    EXPECT_EQ(box("txtHeight")->text(), QString());
    EXPECT_EQ(find<QComboBox>("cboBlow")->currentText(), QStringLiteral("    "));

    open(makeProject(QStringLiteral("M1"), kModified, QStringLiteral("COMPACTM_")));
    EXPECT_EQ(title(), kModified + QStringLiteral("\nModified Compaction Test"));
}

// Readings typed through both editors, both "Calculate", "Plot Graph": the hand-worked standard test.
TEST_F(CompactionFormTest, TypedReadingsCalculateAndPlot)
{
    open(makeProject(QStringLiteral("G1"), kStandard));
    QTest::keyClicks(box("txtHeight"), QStringLiteral("11.64"));
    QTest::keyClicks(box("txtDia"), QStringLiteral("10.16"));

    handPress("cmdInput");
    QLineEdit *editor = find<QLineEdit>("txtData");
    ASSERT_TRUE(editor->isVisible());
    const QString skip;
    typeCells(editor, {skip, skip, skip, skip, skip, skip, skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"120.00", "130.50", "125.00", "135.40", "140.00", "130.00", skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"110.00", "119.50", "111.00", "120.00", "122.00", "113.50", skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"20.00", "20.50", "20.00", "20.00", "20.00", "20.00"});
    find<QPushButton>("cmdStop")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(editor->isVisible());
    handPress("cmdCal");

    handPress("cmdInput1");
    QLineEdit *editor1 = find<QLineEdit>("txtData1");
    typeCells(editor1, {skip, skip, skip, skip, skip, skip});
    typeCells(editor1, {"5900", "6120", "6090", skip, skip, skip});
    typeCells(editor1, {"4120", "4120", "4120"});
    find<QPushButton>("cmdStop1")->setFocus(Qt::TabFocusReason);
    handPress("cmdCal1");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    ReadingsGrid *d = grid("MSHDensity");
    EXPECT_EQ(d->textMatrix(kPointWaterContentRow, 2), QStringLiteral("15.39"));
    EXPECT_EQ(d->textMatrix(kPointDryDensityRow, 3), QStringLiteral("1.78"));

    form.findChild<QTabWidget *>(QStringLiteral("SSTData"))->setCurrentIndex(1);
    handPress("cmdOMC");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *points = grid("MSHData");
    ASSERT_EQ(points->rows(), 4);
    EXPECT_EQ(points->textMatrix(1, 0), QStringLiteral("11.11"));
    EXPECT_EQ(points->textMatrix(3, 1), QStringLiteral("1.78"));
    EXPECT_EQ(box("txtDmax")->text(), QStringLiteral("1.841"));
    EXPECT_NEAR(box("txtOMC")->text().toDouble(), 15.16, 0.006);
}

// The hand-worked test with slips typed through the editors: cans 1 and 2 weighed dry as wet (water content 0.00
// at point 1, left of a scale from 15 %). "Plot Graph" plots the others and names the points it leaves out once. (A
// point weighed as its mold holds no soil: "Calculate" names it and leaves its densities blank, as the slips of
// ASlippedMoldOrWeightIsNamedAtCalculateAndLeavesItsDensitiesBlank show.)
TEST_F(CompactionFormTest, PlotGraphNamesOncePointsOffItsScales)
{
    struct Typed {
        const char *input, *editor;
        int downs, rights;
        const char *value;
    };
    const struct {
        QList<Typed> typed;
        const char *line;
    } cases[] = {
        {{{"cmdInput", "txtData", 2, 0, "120.00"}, {"cmdInput", "txtData", 2, 1, "130.50"}},
         "The water content of point 1 is not above 0, left of the graph's water content scale: the graph leaves its "
         "point out."},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        open(makeProject(QStringLiteral("OFF%1").arg(++n), kStandard));
        enterHandWorkedTest();
        for (const Typed &t : c.typed) {
            typeInto(t.input, t.editor, t.downs, t.rights, QString::fromLatin1(t.value));
            handPress(QByteArray(t.input).replace("Input", "Stop").constData());
        }
        // Said once, by the step that finds it: "Plot Graph" on the same inputs does not say it again.
        boxes.clear();
        handPress("cmdCal");
        handPress("cmdCal1");
        auto *tabs = find<QTabWidget>("SSTData");
        clickTab(tabs, 1);
        handPress("cmdOMC");
        ASSERT_TRUE(form.curve().plotted);
        ASSERT_EQ(boxes.count(), 1);
        const QString told = boxes.last().text;
        EXPECT_EQ(told.count(QStringLiteral("not above 0")), 1) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.line))) << told.toStdString();
    }
}

// The key rule of both editors as a table of moves, each key sent to the shown editor.
TEST_F(CompactionFormTest, EditorKeysWalkTheInputCells)
{
    open(makeProject(QStringLiteral("K1"), kStandard));
    ReadingsGrid *w = grid("MSHWt");
    ReadingsGrid *d = grid("MSHDensity");
    w->setTextMatrix(2, 1, QStringLiteral("stored"));
    const struct {
        const char *grid;
        int row, col;
        Qt::Key key;
        int toRow, toCol;
        bool typedStays;
    } moves[] = {
        {"MSHWt", 1, 1, Qt::Key_Up, 1, 1, true},          {"MSHWt", 4, 3, Qt::Key_Down, 4, 3, true},
        {"MSHWt", 3, 1, Qt::Key_Left, 3, 1, true},        {"MSHWt", 3, 5, Qt::Key_Left, 3, 4, false},
        {"MSHWt", 2, 4, Qt::Key_Up, 1, 4, false},         {"MSHWt", 1, 12, Qt::Key_Right, 2, 1, false},
        {"MSHWt", 4, 12, Qt::Key_Right, 4, 12, false},    {"MSHWt", 6, 3, Qt::Key_Right, 6, 3, false},
        {"MSHDensity", 0, 1, Qt::Key_Up, 0, 1, true},     {"MSHDensity", 2, 4, Qt::Key_Down, 2, 4, true},
        {"MSHDensity", 2, 6, Qt::Key_Right, 2, 6, false}, {"MSHDensity", 1, 6, Qt::Key_Right, 2, 1, false},
    };
    for (const auto &m : moves) {
        const bool water = QLatin1String(m.grid) == QLatin1String("MSHWt");
        handPress(water ? "cmdInput" : "cmdInput1");
        ReadingsGrid *g = water ? w : d;
        QLineEdit *editor = find<QLineEdit>(water ? "txtData" : "txtData1");
        g->setCurrentCell(m.row, m.col);
        editor->setFocus();
        editor->setText(QStringLiteral("typed"));
        QTest::keyClick(editor, m.key);
        EXPECT_EQ(g->row(), m.toRow) << m.grid << " " << m.row << "," << m.col << " key " << m.key;
        EXPECT_EQ(g->col(), m.toCol) << m.grid << " " << m.row << "," << m.col << " key " << m.key;
        EXPECT_EQ(editor->text(), m.typedStays ? QStringLiteral("typed") : g->text())
            << m.grid << " " << m.row << "," << m.col << " key " << m.key;
    }
    // Enter stores the text without its outer blanks and selects it all.
    handPress("cmdInput");
    QLineEdit *editor = find<QLineEdit>("txtData");
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClicks(editor, QStringLiteral(" 12.5 "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w->textMatrix(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("12.5"));
}

// A focus loss walks the input cells; a press below the band only marks a mouse entry, so the next loss is spent
// on it and the one after advances again.
TEST_F(CompactionFormTest, FocusLossesAdvanceAndAPressBelowTheBandSkipsOne)
{
    open(makeProject(QStringLiteral("F1"), kStandard));
    QLineEdit *elsewhere = box("txtProject");
    const struct {
        const char *grid;
        int row, col, toRow, toCol;
    } losses[] = {{"MSHWt", 3, 7, 3, 8},
                  {"MSHWt", 3, 12, 4, 1},
                  {"MSHWt", 4, 12, 1, 1},
                  {"MSHDensity", 1, 6, 2, 1},
                  {"MSHDensity", 2, 6, 0, 1}};
    for (const auto &l : losses) {
        const bool water = QLatin1String(l.grid) == QLatin1String("MSHWt");
        handPress(water ? "cmdInput" : "cmdInput1");
        ReadingsGrid *g = grid(l.grid);
        QLineEdit *editor = find<QLineEdit>(water ? "txtData" : "txtData1");
        g->setCurrentCell(l.row, l.col);
        editor->setFocus();
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(g->row(), l.toRow) << l.grid << " " << l.row << "," << l.col;
        EXPECT_EQ(g->col(), l.toCol) << l.grid << " " << l.row << "," << l.col;
        EXPECT_EQ(editor->text(), g->text());
    }

    // A press on row 6 lies below the band of five rows: the editor stays where it was; only the grid's enter-cell
    // handler gives it the pressed cell's text.
    handPress("cmdInput");
    ReadingsGrid *w = grid("MSHWt");
    QLineEdit *editor = find<QLineEdit>("txtData");
    w->setCurrentCell(2, 3);
    editor->setFocus();
    editor->setText(QStringLiteral("kept"));
    const QRect placed = editor->geometry();
    QTest::mousePress(w->viewport(), Qt::LeftButton, {}, cellCentre(w, 6, 3));
    QTest::mouseRelease(w->viewport(), Qt::LeftButton, {}, cellCentre(w, 6, 3));
    QApplication::processEvents();
    EXPECT_EQ(editor->geometry(), placed);
    EXPECT_EQ(editor->text(), w->textMatrix(6, 3));
    // The press took the focus from the editor: that loss is spent on the mark; the next one advances.
    w->setCurrentCell(2, 3);
    editor->setFocus();
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->row(), 2);
    EXPECT_EQ(w->col(), 4);

    // A press inside the band brings the editor over the pressed cell; after Stop a loss changes nothing.
    editor->setFocus();
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, cellCentre(w, 3, 5));
    QApplication::processEvents();
    EXPECT_EQ(w->row(), 3);
    EXPECT_EQ(w->col(), 5);
    EXPECT_LE((editor->geometry().center() - cellCentre(w, 3, 5)).manhattanLength(), 2);
    find<QPushButton>("cmdStop")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(editor->isVisible());
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->row(), 1);
    EXPECT_EQ(w->col(), 1);
}

// Leaving the data tab copies the points; opening another project resets every grid, result, title and box.
TEST_F(CompactionFormTest, TheGraphPageShowsThePointsAndAProjectSwitchResetsEverything)
{
    const QString fixture = dataDir.filePath(QStringLiteral("COMPACTS_Fix.mdb"));
    ASSERT_TRUE(makeCompactionFixture(ProgramFolder(), fixture));
    form.Form_Load();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtHeight")->text(), QStringLiteral("11.64"));
    EXPECT_EQ(find<QComboBox>("cboWt")->currentText(), QStringLiteral("2.5 kg"));
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("SSTData"));
    // The graph page brought forward shows the points the chain copies from the density grid.
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHData")->rows(), 7);
    EXPECT_EQ(grid("MSHData")->textMatrix(6, 1), grid("MSHDensity")->textMatrix(kPointDryDensityRow, 6));
    handPress("cmdOMC");
    EXPECT_FALSE(box("txtDmax")->text().isEmpty());

    open(makeProject(QStringLiteral("Other"), QStringLiteral("Some other test")));
    EXPECT_EQ(title(), QString());
    EXPECT_EQ(box("txtDmax")->text(), QString());
    EXPECT_EQ(box("txtOMC")->text(), QString());
    EXPECT_EQ(box("txtHeight")->text(), QString());
    EXPECT_EQ(grid("MSHData")->textMatrix(1, 0), QString());
    EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointMoldRow, 1), QString());
    EXPECT_EQ(form.curve().plotted, false);

    // Plotting the empty project says why nothing is drawn.
    handPress("cmdOMC");
    ASSERT_GT(boxes.count(), 0);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("at least three points")));
}

// The toolbar's save stores the general data with the mold and hammer boxes and both grids; a reload shows them.
TEST_F(CompactionFormTest, SaveAndReloadKeepTheBoxesAndGrids)
{
    const QString path = makeProject(QStringLiteral("S1"), kStandard);
    open(path);
    box("txtProject")->setText(QString::fromUtf8("เขื่อน O'Neil"));
    box("txtHeight")->setText(QStringLiteral("11.64"));
    find<QComboBox>("cboWt")->setEditText(QStringLiteral("4.5 kg"));
    find<QComboBox>("cboBlow")->setEditText(QStringLiteral("56"));
    grid("MSHWt")->setTextMatrix(kCanNumberRow, 12, QStringLiteral("C'12"));
    grid("MSHDensity")->setTextMatrix(kPointMoldRow, 6, QStringLiteral("4120"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    open(makeProject(QStringLiteral("S2"), kModified));
    EXPECT_EQ(find<QComboBox>("cboWt")->currentText(), QStringLiteral("    "));
    open(path);
    EXPECT_EQ(box("txtProject")->text(), QString::fromUtf8("เขื่อน O'Neil"));
    EXPECT_EQ(box("txtHeight")->text(), QStringLiteral("11.64"));
    EXPECT_EQ(find<QComboBox>("cboWt")->currentText(), QStringLiteral("4.5 kg"));
    EXPECT_EQ(find<QComboBox>("cboBlow")->currentText(), QStringLiteral("56"));
    EXPECT_EQ(grid("MSHWt")->textMatrix(kCanNumberRow, 12), QStringLiteral("C'12"));
    EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointMoldRow, 6), QStringLiteral("4120"));
}

// Values typed with outer blanks, into the mold boxes and a point, are saved without them: the file holds what a form
// opened on it shows and saves again.
// A grid cell stores what is typed without them, its width counting the value alone ("  5900" in a 5-character cell
// is 5900, never cut to 590).
TEST_F(CompactionFormTest, ValuesTypedWithOuterBlanksAreSavedWithoutThem)
{
    const QString path = makeProject(QStringLiteral("B1"), kStandard);
    open(path);
    typeIntoBox("txtHeight", QStringLiteral(" 11.64 "));
    typeIntoBox("txtDia", QStringLiteral(" 10.16 "));
    typeInto("cmdInput1", "txtData1", 0, 0, QStringLiteral("  5900"));
    EXPECT_EQ(grid("MSHDensity")->textMatrix(0, 1), QStringLiteral("5900"));
    handPress("cmdStop1");
    typeInto("cmdInput1", "txtData1", 0, 1, QStringLiteral("  20.5"));
    handPress("cmdStop1");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const struct {
        const char *query, *stored;
    } cases[] = {{"SELECT project_height FROM HEAD", "11.64"},
                 {"SELECT project_dia FROM HEAD", "10.16"},
                 {"SELECT density_awc FROM DENSITY WHERE density_ID = ' 1'", "5900"},
                 {"SELECT density_awc FROM DENSITY WHERE density_ID = ' 2'", "20.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(firstValue(path, QString::fromLatin1(c.query)), QString::fromLatin1(c.stored)) << c.query;
}

// A project saved with no calculation button pressed, its worked results then taken out of the file: reopened, the page
// reads the results, the curve and its peak as both "Calculate" and "Plot Graph" give them (the hand-worked test: 1.84
// g/cm^3 at 15.39 %, a peak of 1.841 near 15.16 %). A weight taken away later leaves no curve from before.
TEST_F(CompactionFormTest, AReopenedProjectShowsItsCurveOnThePageWithoutAPressAndNothingStale)
{
    const QString path = makeProject(QStringLiteral("R1"), kStandard);
    open(path);
    enterHandWorkedTest();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("R2"), kStandard));
    // The toolbar's save worked the results out first; they are taken out of the file again, so that the reopened
    // page can have them only from the weights.
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE WATER SET water_ww = '', water_ws = '', water_w = ''")));
        ASSERT_TRUE(db.exec(
            QStringLiteral("UPDATE DENSITY SET density_w = '', density_ws = '', density_wu = '', density_du = ''")));
        ASSERT_EQ(firstValue(db, QStringLiteral("SELECT count(*) FROM DENSITY WHERE density_du <> ''")),
                  QStringLiteral("0"));
    }
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    CompactionReportData page = form.reportData();
    EXPECT_EQ(page.water.cell(kCanWaterContentRow, 4), QStringLiteral("15.40"));
    EXPECT_EQ(page.density.cell(kPointWaterContentRow, 2), QStringLiteral("15.39"));
    EXPECT_EQ(page.density.cell(kPointDryDensityRow, 2), QStringLiteral("1.84"));
    EXPECT_TRUE(form.curve().plotted) << form.curve().message.toStdString();
    EXPECT_EQ(page.dmax, QStringLiteral("1.841"));
    EXPECT_NEAR(page.omc.toDouble(), 15.16, 0.006);

    // Two points are no curve: "Calculate" of "Density" takes the old one, and its results, off the page.
    grid("MSHDensity")->setTextMatrix(kPointSoilMoldRow, 3, QString());
    grid("MSHDensity")->setTextMatrix(kPointMoldRow, 3, QString());
    handPress("cmdCal1");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    page = form.reportData();
    EXPECT_FALSE(form.curve().plotted);
    EXPECT_EQ(page.dmax, QString());
    EXPECT_EQ(page.omc, QString());
}

// Point 3 made the densest (soil and mold 6200 g: 2080 g / 944.07 cm^3 = 2.20, 2.20 / 1.1765 = 1.87 above 1.84), so
// the wettest point is the highest: "Plot Graph" says a point on the wet side is wanted, and the O.M.C. and the
// maximum dry density of the plotted test (15.160 %, 1.841) go blank on the form and the page, and stay blank when
// the saved project is opened again.
TEST_F(CompactionFormTest, AnOptimumTheWetSideDoesNotBracketIsLeftBlankEverywhere)
{
    const QString path = makeProject(QStringLiteral("W1"), kStandard);
    open(path);
    enterHandWorkedTest();
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("SSTData"));
    handPress("cmdCal");
    handPress("cmdCal1");
    tabs->setCurrentIndex(1);
    handPress("cmdOMC");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtDmax")->text(), QStringLiteral("1.841"));

    tabs->setCurrentIndex(0);
    grid("MSHDensity")->setTextMatrix(kPointSoilMoldRow, 3, QStringLiteral("6200"));
    handPress("cmdCal1");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString(); // "Calculate" draws the curve without a word
    EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, 3), QStringLiteral("1.87"));
    // The graph page brought forward after the change says why the optimum is blank; "Plot Graph" on the same
    // inputs does not say it again.
    const QString why =
        QStringLiteral("The optimum water content is not between the points: add a point on the wet side.");
    tabs->setCurrentIndex(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, why);
    handPress("cmdOMC");
    EXPECT_EQ(boxes.count(), 1);

    // The page, printed and previewed, shows the fresh densities and no result.
    auto checkBlank = [this](const char *when) {
        EXPECT_EQ(box("txtOMC")->text(), QString()) << when;
        EXPECT_EQ(box("txtDmax")->text(), QString()) << when;
        const CompactionReportData d = form.reportData();
        EXPECT_EQ(d.omc, QString()) << when;
        EXPECT_EQ(d.dmax, QString()) << when;
        RecordingSurface paper, preview;
        DrawCompactionReport(paper, d, PageBrand{});
        DrawCompactionPreviewPage(preview, d, PageBrand{});
        EXPECT_TRUE(reporttest::findText(paper, QStringLiteral("1.87"))) << when;
        for (const RecordingSurface *page : {&paper, &preview}) {
            EXPECT_TRUE(reporttest::findText(*page, QStringLiteral("O.M.C."))) << when;
            for (const char *stale : {"15.160", "1.841", "17.650", "1.870"})
                EXPECT_FALSE(reporttest::findText(*page, QString::fromLatin1(stale))) << when << ": " << stale;
            for (const char *mark : {"Max Dry Density", "OMC"})
                EXPECT_FALSE(reporttest::findText(*page, QString::fromLatin1(mark))) << when << ": " << mark;
        }
        // On paper the values print from 9600 on the rows of the results: nothing stands there.
        for (const RecordedItem &t : paper.texts())
            EXPECT_FALSE(t.p1.x() == 9600 && !t.text.trimmed().isEmpty()) << when << ": " << t.text.toStdString();
    };
    checkBlank("after Plot Graph");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("W2"), kStandard));
    boxes.clear();
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString(); // opening works the curve out quietly
    EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, 3), QStringLiteral("1.87"));
    EXPECT_TRUE(form.curve().plotted);
    checkBlank("reopened");
}

// The pointer over a calculation button lights it; over its frame's free surface its frame's buttons go back, and
// over the form's surface all six do.
TEST_F(CompactionFormTest, ButtonsLightUnderThePointer)
{
    const QColor lit(0, 0xFF, 0), plain(0, 0xC0, 0xC0);
    auto colour = [this](const char *name) { return find<QPushButton>(name)->palette().color(QPalette::Button); };
    auto move = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    EXPECT_EQ(colour("cmdCal"), plain);
    move(find<QPushButton>("cmdCal"));
    move(find<QPushButton>("cmdInput1"));
    EXPECT_EQ(colour("cmdCal"), lit);
    EXPECT_EQ(colour("cmdInput1"), lit);
    move(find<QWidget>("Frame3")); // "Density"
    EXPECT_EQ(colour("cmdCal"), lit);
    EXPECT_EQ(colour("cmdInput1"), plain);
    move(find<QWidget>("Frame4")); // "Water Content"
    EXPECT_EQ(colour("cmdCal"), plain);
    move(find<QPushButton>("cmdStop"));
    move(form.centralWidget());
    EXPECT_EQ(colour("cmdStop"), plain);
}

// A corrected value replaces the cell's text; a press below the band leaves the current cell under the editor, so
// the next value typed lands there and never in a computed row.
TEST_F(CompactionFormTest, ACorrectionReplacesTheValueAndAPressBelowTheBandKeepsTheEditorsCell)
{
    open(makeProject(QStringLiteral("R1"), kStandard));
    handPress("cmdInput");
    QLineEdit *editor = box("txtData");
    ReadingsGrid *w = grid("MSHWt");
    QTest::keyClick(editor, Qt::Key_Down); // can + wet soil of can 1
    QTest::keyClicks(editor, QStringLiteral("120.50"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Left); // back on the cell: its text arrives selected
    EXPECT_EQ(editor->selectedText(), QStringLiteral("120.50"));
    QTest::keyClicks(editor, QStringLiteral("121.00"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w->textMatrix(2, 1), QStringLiteral("121.00"));

    const QString computed = w->textMatrix(6, 1);
    handPressCell(w, 6, 1);
    EXPECT_EQ(cellOf(w), QPoint(2, 1));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, QStringLiteral("130"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w->textMatrix(2, 1), QStringLiteral("130"));
    EXPECT_EQ(w->textMatrix(6, 1), computed);
}

// A project opened before the form is shown leaves its curve until the first paint or its first reader: a point
// changed before then does not enter it, the curve is that of the points as loaded.
TEST_F(CompactionFormTest, ACurveLeftForTheFirstPaintIsThatOfTheLoadedPoints)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Late.mdb"));
    ASSERT_TRUE(makeCompactionFixture(ProgramFolder(), path));
    CompactionCurve read;
    {
        CompactionForm hidden;
        hidden.Form_Load();
        hidden.findChild<ReadingsGrid *>(QStringLiteral("MSHDensity"))
            ->setTextMatrix(kPointDryDensityRow, 3, QStringLiteral("2.50"));
        read = hidden.curve();
        EXPECT_EQ(hidden.reportData().omc, read.omc);
    }
    form.Form_Load();
    const CompactionCurve &atOnce = form.curve();
    ASSERT_TRUE(atOnce.peaked) << atOnce.message.toStdString();
    EXPECT_EQ(read.omc, atOnce.omc);
    EXPECT_EQ(read.dmax, atOnce.dmax);
    EXPECT_EQ(read.curve.rows(), atOnce.curve.rows());
}

// The large fixture with can 3's wet weight typed 135048 or 123456.789 for 1350.48: a water content of
// (135048 - 1295.85) / (1295.85 - 245.35) x 100 = 12732.24 % or 122160.94 / 1050.5 x 100 = 11628.84 %, which took
// point 2 to (12732.24 + 5.60) / 2 = 6368.92 %: "Plot Graph" refused the curve for a step the user never sees, then
// the spline swung between the points far apart and its peak (67.888 g/cm3 from points of 2.28 at the most) was shown
// as the result. No soil holds such water: "Calculate" names the can with its weights and leaves its water content
// out of point 2, which takes can 4's 5.60 %. Typed through the editor, both "Calculate", "Plot Graph", the preview
// and its Print as the user presses them: together in at most ten times the processor time of the same presses on the
// project as made, the curve's peak within 10 % of the points, and the graph of the form and of the page with nothing
// piled, crossed or run out of its plot.
TEST_F(CompactionFormTest, OneMistypedCanWeightIsPlottedReadablyAtOnce)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Large.mdb"));
    const QString pdf = dataDir.filePath(QStringLiteral("COMPACTS_Large.pdf"));
    // The presses on the project as made, twice: the second, with what the first loaded in place, is the baseline.
    StepTimes plain;
    const QString plainPath = dataDir.filePath(QStringLiteral("COMPACTS_Plain.mdb"));
    ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), plainPath));
    open(plainPath);
    for (int run = 0; run < 2; ++run) {
        plain.clear();
        plain.run(QStringLiteral("Calculate"), [&] {
            handPress("cmdCal");
            handPress("cmdCal1");
        });
        form.findChild<QTabWidget *>(QStringLiteral("SSTData"))->setCurrentIndex(1);
        plain.run(QStringLiteral("Plot Graph"), [&] { handPress("cmdOMC"); });
        PreviewWindow *w = nullptr;
        plain.run(QStringLiteral("Print Preview"), [&] {
            handPress("cmdPreprint");
            w = form.previewWindow();
        });
        ASSERT_TRUE(w);
        plain.run(QStringLiteral("Print"), [&] {
            printFromPreviewToPdf(w, dataDir.path(), boxes, dataDir.filePath(QStringLiteral("COMPACTS_Plain.pdf")),
                                  QStringLiteral("mn2"));
        });
        w->close();
        boxes.clear();
    }
    const struct {
        const char *typed, *water;
    } cases[] = {{"135048", "133752.15"}, {"123456.789", "122160.94"}}; // the wet weight less 1295.85 g dry
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), path));
        open(path);
        ASSERT_EQ(grid("MSHWt")->textMatrix(kCanWetRow, 3), QStringLiteral("1350.48"));
        typeInto("cmdInput", "txtData", 1, 2, QString::fromLatin1(c.typed));
        handPress("cmdStop");
        StepTimes slipped;
        boxes.clear();
        slipped.run(QStringLiteral("Calculate"), [&] {
            handPress("cmdCal");
            handPress("cmdCal1");
        });
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text,
                  QStringLiteral("Can 3 (sample 2): the weight of water, %1 g (\"Wt. of Can + Wet Soil\" %2 less "
                                 "\"Wt. of Can + Dry Soil\" 1295.85), lies beyond a weight of 0 to 50000 g: it and the "
                                 "water content are left blank.")
                      .arg(QString::fromLatin1(c.water), QString::fromLatin1(c.typed)));
        EXPECT_EQ(grid("MSHWt")->textMatrix(kCanWaterContentRow, 3), QString());
        ASSERT_EQ(grid("MSHDensity")->textMatrix(kPointWaterContentRow, 2), QStringLiteral("5.60"));

        // The graph's page brought forward says it; "Plot Graph" on the same inputs does not say it again.
        boxes.clear();
        form.findChild<QTabWidget *>(QStringLiteral("SSTData"))->setCurrentIndex(1);
        slipped.run(QStringLiteral("Plot Graph"), [&] { handPress("cmdOMC"); });
        // The largest dry density of the points, as the grid shows it: the peak lies within 10 % above it.
        double largest = 0;
        for (int p = 1; p <= kPoints; ++p)
            largest = std::max(largest, grid("MSHDensity")->textMatrix(kPointDryDensityRow, p).toDouble());
        for (const Messages::Box &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains(QStringLiteral("10 %"))) << b.text.toStdString();
        if (!box("txtDmax")->text().isEmpty())
            EXPECT_LE(box("txtDmax")->text().toDouble(), 1.1 * largest);
        boxes.clear();

        const CompactionGraphLayout layout;
        RecordingSurface onForm;
        find<PictureBox>("Picgraph1")->drawing()(onForm, QRectF(QPointF(0, 0), layout.outer));
        const QStringList onFormFaults = lintPage(onForm.items(), QRectF(QPointF(0, 0), layout.outer));
        EXPECT_TRUE(onFormFaults.isEmpty())
            << onFormFaults.size() << " faults, first: " << onFormFaults.value(0).toStdString();

        PreviewWindow *w = nullptr;
        slipped.run(QStringLiteral("Print Preview"), [&] {
            handPress("cmdPreprint");
            w = form.previewWindow();
        });
        ASSERT_TRUE(w);
        RecordingSurface page;
        DrawCompactionPreviewPage(page, form.reportData(), PageBrand{});
        const PageMetrics a4 = a4PageMetrics();
        const QStringList faults = lintPage(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
        slipped.run(QStringLiteral("Print"),
                    [&] { printFromPreviewToPdf(w, dataDir.path(), boxes, pdf, QStringLiteral("mn2")); });
        EXPECT_TRUE(takesAtMostTimes(slipped, 10, plain));
        w->close();
        boxes.clear();
        QFile::remove(path);
    }
}

// The large fixture with the mold's diameter typed 0.1524 for 15.24: a volume ten thousand times as small and dry
// densities ten thousand times as large, whose labels ("17998.99") were printed over the upright caption
// "Dry Density , g/cm^3" on the form and on the page. No soil has such densities: typed into the box, both
// "Calculate" and "Plot Graph" pressed, the diameter is named, no curve or maximum is drawn, and the graph of the form
// and of the page says why in its plot with nothing piled.
TEST_F(CompactionFormTest, DensityLabelsOfADiameterTypedAHundredthTimesTooSmallKeepClearOfTheCaption)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Large.mdb"));
    ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), path));
    open(path);
    ASSERT_EQ(box("txtDia")->text(), QStringLiteral("15.24"));
    typeIntoBox("txtDia", QStringLiteral("0.1524"));
    handPress("cmdCal");
    handPress("cmdCal1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("\"Dia. of Mold (cm)\" 0.1524")) << boxes.last().text.toStdString();
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 1);
    boxes.clear();
    handPress("cmdOMC");
    EXPECT_EQ(boxes.count(), 0) << "Plot Graph on the same inputs repeats what Calculate said";
    EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, 1), "");
    ASSERT_FALSE(form.curve().plotted);

    auto check = [&](const std::vector<RecordedItem> &items, const QRectF &area, const char *where) {
        SCOPED_TRACE(where);
        for (const RecordedItem &i : items)
            EXPECT_FALSE(i.kind == RecordedItem::Kind::Text && i.text.contains(QStringLiteral("17998")))
                << i.text.toStdString();
        const QStringList faults = lintPage(items, area);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
    };
    const CompactionGraphLayout layout;
    RecordingSurface onForm;
    find<PictureBox>("Picgraph1")->drawing()(onForm, QRectF(QPointF(0, 0), layout.outer));
    check(onForm.items(), QRectF(QPointF(0, 0), layout.outer), "form");

    handPress("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    RecordingSurface page;
    DrawCompactionPreviewPage(page, form.reportData(), PageBrand{});
    const PageMetrics a4 = a4PageMetrics();
    check(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight), "page");
    w->close();
    boxes.clear();
}

// The large fixture with the mold's diameter typed 1524 for 15.24 or its height 1e300: a mold of
// 1524^2 x 11.64 x 22 / 7 / 4 = 21241616 cm3 holds its 2000 g or so of soil at 1E-04 g/cm3, and every wet and dry
// density was written 0.00, so "Plot Graph" said only "no dry density is above 0". Typed into the box, "Calculate"
// names the mold's size once for every point and leaves the densities blank; the graph's page and "Plot Graph" say it
// no more, the plot itself refers to it. The graph's page brought forward without "Calculate" names the mold alone.
TEST_F(CompactionFormTest, AMoldTypedFarTooLargeIsNamedOnceAndLeavesTheDensitiesBlank)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Large.mdb"));
    const struct {
        const char *box, *typed, *named;
    } cases[] = {
        {"txtDia", "1524", "The mold of \"Dia. of Mold (cm)\" 1524 and \"Ht. of Mold (cm)\" 11.64 holds 21240000 cm3"},
        {"txtHeight", "1e300", "The mold of \"Ht. of Mold (cm)\" 1e300 and \"Dia. of Mold (cm)\" 15.24 holds "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), path));
        open(path);
        boxes.clear();
        typeIntoBox(c.box, QString::fromLatin1(c.typed));
        handPress("cmdCal");
        handPress("cmdCal1");
        ASSERT_EQ(boxes.count(), 1);
        const QString said = boxes.last().text;
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.named))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("not the standard molds' 944 to 2305 cm3: the wet and dry densities "
                                                 "are left blank.")))
            << said.toStdString();
        EXPECT_FALSE(said.contains(u'\n')) << said.toStdString();
        for (int p = 1; p <= kPoints; ++p) {
            EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointWetDensityRow, p), QString()) << p;
            EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, p), QString()) << p;
        }
        // The graph's page brought forward and "Plot Graph" on the same inputs say nothing again: the plot says why
        // it has no curve.
        clickTab(find<QTabWidget>("SSTData"), 1);
        handPress("cmdOMC");
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        EXPECT_TRUE(compactionGraphNote(form.curve()).contains(QStringLiteral("as \"Calculate\" says")))
            << compactionGraphNote(form.curve()).toStdString();

        const QString fresh = dataDir.filePath(QStringLiteral("COMPACTS_Fresh.mdb"));
        ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), fresh));
        open(fresh);
        clickTab(find<QTabWidget>("SSTData"), 0);
        typeIntoBox(c.box, QString::fromLatin1(c.typed));
        boxes.clear();
        clickTab(find<QTabWidget>("SSTData"), 1);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, said);
        boxes.clear();
        QFile::remove(path);
        QFile::remove(fresh);
    }
}

// Two points typed through the editors (11.11 % and 15.39 % of dry density 1.70 and 1.84, the hand-worked test
// without its third point) are no curve: the graph page says so when brought forward. "Print Preview" opens on them
// in the run that typed them, and again once the saved project is opened anew on that page, the chain then worked
// out inside the press while boxes stand over the form as a desktop shows them: the page shows both points with their
// densities and says once, in the plot, why the curve is missing, and no box repeats it.
// The two previews are the same picture, and their "Print" the same words.
TEST_F(CompactionFormTest, TwoPointsPreviewAndPrintTheSameBeforeAndAfterReopening)
{
    const QString path = makeProject(QStringLiteral("T1"), kStandard);
    open(path);
    typeIntoBox("txtHeight", QStringLiteral("11.64"));
    typeIntoBox("txtDia", QStringLiteral("10.16"));
    const QString skip;
    handPress("cmdInput");
    QLineEdit *editor = box("txtData");
    typeCells(editor, {skip, skip, skip, skip, skip, skip, skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"120.00", "130.50", "125.00", "135.40", skip, skip, skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"110.00", "119.50", "111.00", "120.00", skip, skip, skip, skip, skip, skip, skip, skip});
    typeCells(editor, {"20.00", "20.50", "20.00", "20.00"});
    handPress("cmdStop");
    handPress("cmdCal");
    handPress("cmdInput1");
    QLineEdit *editor1 = box("txtData1");
    typeCells(editor1, {skip, skip, skip, skip, skip, skip});
    typeCells(editor1, {"5900", "6120", skip, skip, skip, skip});
    typeCells(editor1, {"4120", "4120"});
    handPress("cmdStop1");
    handPress("cmdCal1");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    const QString note = QStringLiteral(
        "The compaction curve cannot be plotted: it needs at least three points with a mold weight (2 given).");
    const QString pdf = reportPdfFile(path, QStringLiteral("Compaction"));
    struct Shown {
        QImage picture;
        QStringList texts, printed;
    };
    // "Print Preview" pressed with the form active; what the open preview shows and prints.
    auto preview = [&](const char *when) {
        SCOPED_TRACE(when);
        Shown shown;
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        {
            DesktopBoxes desktop;
            handPress("cmdPreprint");
            EXPECT_EQ(desktop.shown, QStringList());
        }
        PreviewWindow *w = form.previewWindow();
        EXPECT_TRUE(w);
        if (!w)
            return shown;
        shown.picture = w->pageImage();
        RecordingSurface page;
        DrawCompactionPreviewPage(page, form.reportData(), PageBrand{});
        for (const RecordedItem &t : page.texts())
            shown.texts << t.text.trimmed();
        const QString all = shown.texts.join(u' ');
        EXPECT_EQ(all.count(note), 1) << all.toStdString();
        for (const char *value : {"11.11", "15.39", "1.70", "1.84"})
            EXPECT_TRUE(shown.texts.contains(QString::fromLatin1(value))) << value;
        boxes.clear();
        printFromPreviewToPdf(w, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        shown.printed = pdfWords(pdf, 1);
        EXPECT_TRUE(shown.printed.join(u' ').contains(QStringLiteral("cannot be plotted:")))
            << shown.printed.join(u' ').toStdString();
        w->close();
        QFile::remove(pdf);
        boxes.clear();
        return shown;
    };
    // The graph page, brought forward, says why it shows no curve.
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, note);
    boxes.clear();
    const Shown typed = preview("the typing run");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("T2"), kStandard));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(tabs->currentIndex(), 1);
    const Shown reopened = preview("reopened");
    EXPECT_TRUE(reopened.picture == typed.picture);
    EXPECT_EQ(reopened.texts, typed.texts);
    EXPECT_EQ(reopened.printed, typed.printed);
}

// Slips typed into the large fixture (the 6 in mold, 11.64 x 15.24 cm): a mold none of the standard ones or a weight no
// balance weighs is named once with the input that gave it and kept out of the curve and its maximum; a mold height of
// 1e-300 is named in one line, not once a point. By hand, V = D^2 x H x 22 / 7 / 4: a diameter of 1.524 gives 21.24
// cm^3 and a height of 1e-300 1.825E-298 cm^3; point 3's 11707 g of soil + mold typed 1170700 leaves 1170700 - 6520 =
// 1164180 g of soil, more than any balance of the laboratory weighs.
TEST_F(CompactionFormTest, ADensityNoSoilCanHaveIsNamedOnceWithItsInputAndLeavesNoMaximum)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Slip.mdb"));
    const struct {
        const char *what;
        std::function<void()> slip;
        const char *said;
    } cases[] = {
        {"diameter / 10", [this] { typeIntoBox("txtDia", QStringLiteral("1.524")); },
         "The mold of \"Dia. of Mold (cm)\" 1.524 and \"Ht. of Mold (cm)\" 11.64 holds 21.24 cm3, not the standard "
         "molds' 944 to 2305 cm3: the wet and dry densities are left blank."},
        {"height 1e-300", [this] { typeIntoBox("txtHeight", QStringLiteral("1e-300")); },
         "The mold of \"Ht. of Mold (cm)\" 1e-300 and \"Dia. of Mold (cm)\" 15.24 holds 1.825E-298 cm3, not the "
         "standard molds' 944 to 2305 cm3: the wet and dry densities are left blank."},
        {"one weight x 100",
         [this] {
             ASSERT_EQ(grid("MSHDensity")->textMatrix(kPointSoilMoldRow, 3), "11707");
             typeInto("cmdInput1", "txtData1", 1, 2, QStringLiteral("1170700"));
             handPress("cmdStop1");
         },
         "the weight of soil in the mold, 1164180.00 g (\"Wt. of Soil + Mold\" 1170700 less \"Wt. of Mold\" 6520), "
         "lies beyond a weight of 0 to 50000 g: it and its densities are left blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeCompactionLargeFixture(ProgramFolder(), path));
        open(path);
        boxes.clear();
        c.slip();
        handPress("cmdCal");
        handPress("cmdCal1");
        ASSERT_EQ(boxes.count(), 1);
        const QString said = boxes.last().text;
        EXPECT_FALSE(said.contains(u'\n')) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QString::fromLatin1(c.said))) << said.toStdString();

        // The graph's page brought forward and "Plot Graph" on the same inputs say nothing again: the plot says the
        // maximum and optimum are left blank.
        clickTab(find<QTabWidget>("SSTData"), 1);
        handPress("cmdOMC");
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        EXPECT_TRUE(compactionGraphNote(form.curve())
                        .contains("the maximum dry density and the optimum water content are left blank"))
            << compactionGraphNote(form.curve()).toStdString();
        EXPECT_FALSE(form.curve().plotted);
        EXPECT_EQ(box("txtDmax")->text(), "");
        EXPECT_EQ(box("txtOMC")->text(), "");
        EXPECT_EQ(form.reportData().dmax, "");
        QFile::remove(path);
    }
}

// The slips a laboratory makes on the standard fixture (the 4 in mold, 11.64 x 10.16 cm, V = 10.16^2 x 11.64 x 22 / 7
// / 4 = 944.07 cm3; point 4 of 16.2 % water weighs 6084 g with its 4120 g mold), typed through the form, each named
// at "Calculate" of "Density" by the input typed, its densities left blank and no maximum drawn from them. By hand: a
// height of 116.4 holds 9440.7 cm3, no standard mold's; 6840 g puts 2720 g of soil in the mold, 2.881 g/cm3 wet and
// 2.881 / 1.162 = 2.48 g/cm3 dry, above the zero-air-voids line 3.0 / (1 + 0.162 x 3.0) = 2.02 g/cm3; 4120 g with the
// mold of 4120 g holds no soil; a diameter of 17.78 holds 2891 cm3, past the 6 in mold's 2124.
TEST_F(CompactionFormTest, ASlippedMoldOrWeightIsNamedAtCalculateAndLeavesItsDensitiesBlank)
{
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_Seen.mdb"));
    const struct {
        const char *what;
        std::function<void()> slip;
        const char *said;
        QList<int> blankPoints;
    } cases[] = {
        {"height x 10",
         [this] { typeIntoBox("txtHeight", QStringLiteral("116.4")); },
         "The mold of \"Ht. of Mold (cm)\" 116.4 and \"Dia. of Mold (cm)\" 10.16 holds 9441 cm3, not the standard "
         "molds' 944 to 2305 cm3: the wet and dry densities are left blank.",
         {1, 2, 3, 4, 5, 6}},
        {"diameter of no standard mold",
         [this] { typeIntoBox("txtDia", QStringLiteral("17.78")); },
         "The mold of \"Dia. of Mold (cm)\" 17.78 and \"Ht. of Mold (cm)\" 11.64 holds 2891 cm3, not the standard "
         "molds' 944 to 2305 cm3: the wet and dry densities are left blank.",
         {1, 2, 3, 4, 5, 6}},
        {"soil and mold 6084 typed 6840",
         [this] {
             ASSERT_EQ(grid("MSHDensity")->textMatrix(kPointSoilMoldRow, 4), "6084");
             typeInto("cmdInput1", "txtData1", 1, 3, QStringLiteral("6840"));
             handPress("cmdStop1");
         },
         "Point 4: the dry density would be 2.48 g/cm3 at a water content of 16.20 %, above the zero-air-voids line "
         "(2.02 g/cm3 even for solids of specific gravity 3.0): check \"Wt. of Soil + Mold, point 4\" 6840",
         {4}},
        {"soil and mold equal to the mold",
         [this] {
             typeInto("cmdInput1", "txtData1", 1, 0, QStringLiteral("4120"));
             handPress("cmdStop1");
         },
         "Point 1: \"Wt. of Soil + Mold, point 1\" 4120 equals \"Wt. of Mold, point 1\" 4120: the mold holds no "
         "soil. Its Wt. of Soil in Mold, wet and dry density are left blank.",
         {1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeCompactionFixture(ProgramFolder(), path));
        open(path);
        boxes.clear();
        c.slip();
        handPress("cmdCal");
        handPress("cmdCal1");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(c.said))) << boxes.last().text.toStdString();
        for (int p = 1; p <= kPoints; ++p) {
            const bool blank = c.blankPoints.contains(p);
            EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, p).isEmpty(), blank) << p;
            EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointWetDensityRow, p).isEmpty(), blank) << p;
        }
        if (c.blankPoints.contains(1) && c.blankPoints.size() == 1)
            EXPECT_EQ(grid("MSHDensity")->textMatrix(kPointSoilRow, 1), QString()) << "no soil shows blank, not 0.00";
        // The curve takes no maximum from a point left blank.
        clickTab(find<QTabWidget>("SSTData"), 1);
        handPress("cmdOMC");
        EXPECT_EQ(box("txtDmax")->text(), "");
        EXPECT_EQ(form.reportData().dmax, "");
        QFile::remove(path);
    }
}

} // namespace
} // namespace gv

#include "platform/printing.h"
#include "programs/checks/typingtesting.h"

#include "programs/checks/helppagetesting.h"

#include <QDateEdit>

namespace gv {
namespace {

// The help page followed as written, by hand through the form, each step checked against what the page says.
// The mold 11.64 cm high and 10.16 cm across: V = 10.16^2 x 11.64 x 22/7 / 4 = 944.07 cm3. Cans (wet, dry, can):
// 1: 120, 110, 20 (10 / 90 = 11.11 %); 2: 130.5, 119.5, 20.5 (11 / 99 = 11.11 %); 3: 125, 111, 20 (14 / 91 = 15.38 %);
// 4: 135.4, 120, 20 (15.4 / 100 = 15.40 %); 5: 140, 122, 20 (18 / 102 = 17.65 %); 6: 130, 113.5, 20 (16.5 / 93.5 =
// 17.65 %). Points: 11.11 %, (15.38 + 15.40) / 2 = 15.39 % and 17.65 %; soil 5900, 6120 and 6090 less the 4120 g
// mold: 1780, 2000, 1970 g; wet density 1.89, 2.12, 2.09; dry 1.89 / 1.1111 = 1.70, 2.12 / 1.1539 = 1.84,
// 2.09 / 1.1765 = 1.78. The natural spline through the three: M1 = 6 x (-0.06 / 2.26 - 0.14 / 4.28) / 13.08 =
// -0.027183; on the first span its slope is 0 where (x - 11.11)^2 = (0.14 / 4.28 + 0.027183 x 4.28 / 6) x 2 x 4.28 /
// 0.027183, x = 15.1605, the curve there 1.8407: rho d(max) 1.841 at an O.M.C. of 15.16 %.
TEST_F(CompactionFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), kStandard);
    open(path);
    ReadingsGrid *w = grid("MSHWt");
    ReadingsGrid *d = grid("MSHDensity");
    QLineEdit *e = box("txtData");
    QLineEdit *de = box("txtData1");
    auto *tabs = find<QTabWidget>("SSTData");
    const auto focused = [] { return QApplication::focusWidget(); };

    // Mold and hammer: the sizes typed, the blows, layers and hammer typed into their lists.
    for (const char *name : {"txtHeight", "txtDia"})
        typeIntoBox(name, QString::fromLatin1(name[3] == 'H' ? "11.64" : "10.16"));
    const struct {
        const char *combo, *value;
    } hammer[] = {{"cboBlow", "25"}, {"cboLayer", "3"}, {"cboWt", "2.5 kg"}};
    for (const auto &h : hammer) {
        QLineEdit *line = find<QComboBox>(h.combo)->lineEdit();
        handClick(line);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, QString::fromLatin1(h.value));
        QTest::keyClick(line, Qt::Key_Tab);
    }

    // Entering, 1: "Input Data" of Water Content floats the box over the grid's first cell; Enter stores, Right at
    // the last can goes on to the first can of the next row. A can number takes 5 characters: the sixth is refused
    // with a note, the text kept whole.
    handClickShown(find<QPushButton>("cmdInput"));
    ASSERT_FALSE(e->isHidden());
    EXPECT_EQ(cellOf(w), QPoint(1, 1));
    QTest::keyClicks(e, QStringLiteral("CAN-12"));
    expectKeptWithNote(e, "CAN-1", "Moisture can No.: at most 5 characters");
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    const QString skip;
    typeCells(e, {"A1", "A2", "A3", "A4", "A5", "A6", skip, skip, skip, skip, skip, skip});
    EXPECT_EQ(cellOf(w), QPoint(2, 1));
    typeCells(e, {"120", "130.5", "125", "135.4", "140", "130", skip, skip, skip, skip, skip, skip});
    typeCells(e, {"110", "119.5", "111", "120", "122", "113.5", skip, skip, skip, skip, skip, skip});
    // A value typed and dropped with Esc leaves the cell as it was; the move stores nothing then.
    typeCells(e, {"20", "20.5", "20", "20", "20"});
    QTest::keyClicks(e, QStringLiteral("21"));
    QTest::keyClick(e, Qt::Key_Escape);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(w->textMatrix(kCanTareRow, 6), "   ");
    EXPECT_EQ(w->textMatrix(kCanWetRow, 2), "130.5");
    // 3 and 4: the box arrives with the whole text selected; Tab stores as Enter does and moves on, Shift+Tab stores
    // and moves back; Esc gives the cell its stored text back.
    EXPECT_EQ(e->selectedText(), "20");
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(w), QPoint(kCanTareRow, 6));
    QTest::keyClicks(e, QStringLiteral("19"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->textMatrix(kCanTareRow, 6), "19");
    QTest::keyClicks(e, QStringLiteral("20"));
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, QStringLiteral("2"));
    EXPECT_EQ(e->text(), "219");
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), "19");
    // A double-click selects the whole value; typed over and stored, the can weighs 20 again.
    QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(6, e->height() / 2));
    EXPECT_EQ(e->selectedText(), "19");
    QTest::keyClicks(e, QStringLiteral("20.0"));
    QTest::keyClick(e, Qt::Key_Return);
    // 5: Ctrl+Home goes to the first cell to fill.
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(w), QPoint(1, 1));
    // Leaving the box by a click elsewhere moves on to the next cell.
    handClick(box("txtSoil"));
    EXPECT_EQ(cellOf(w), QPoint(1, 2));
    handPress("cmdStop");
    EXPECT_TRUE(e->isHidden());

    // 2: the density grid the same way, from the assumed water contents.
    handClickShown(find<QPushButton>("cmdInput1"));
    EXPECT_EQ(cellOf(d), QPoint(kPointAssumedRow, 1));
    typeCells(de, {"11", "15", "18", skip, skip, skip});
    typeCells(de, {"5900", "6120", "6090", skip, skip, skip});
    typeCells(de, {"4120", "4120"});
    // 9: "Calculate" stores a value typed and not yet stored.
    QTest::keyClicks(de, QStringLiteral("4120"));
    // Esc gives the cell its stored text back; "Calculate" of Water Content stores what is typed again.
    QTest::keyClick(de, Qt::Key_Escape);
    EXPECT_EQ(d->textMatrix(kPointMoldRow, 3), "");
    QTest::keyClicks(de, QStringLiteral("4120"));
    handPress("cmdCal");
    EXPECT_EQ(d->textMatrix(kPointMoldRow, 3), "4120");
    // Esc, Esc ends the entry and the focus goes on to "Calculate" of Density, which Space presses.
    QTest::keyClick(de, Qt::Key_Escape);
    QTest::keyClick(de, Qt::Key_Escape);
    EXPECT_TRUE(de->isHidden());
    EXPECT_EQ(focused(), find<QPushButton>("cmdCal1"));
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const char *const contents[6] = {"11.11", "11.11", "15.38", "15.40", "17.65", "17.65"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(w->textMatrix(kCanWaterContentRow, c), contents[c - 1]) << c;
    const struct {
        int row;
        const char *p[3];
    } points[] = {{kPointWaterContentRow, {"11.11", "15.39", "17.65"}},
                  {kPointSoilRow, {"1780.00", "2000.00", "1970.00"}},
                  {kPointWetDensityRow, {"1.89", "2.12", "2.09"}},
                  {kPointDryDensityRow, {"1.70", "1.84", "1.78"}}};
    for (const auto &r : points)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(d->textMatrix(r.row, p + 1), r.p[p]) << r.row << " " << p;

    // "Plot Graph" on the page Optimum Moisture Content Determination: the points beside the graph, the maximum and
    // the optimum.
    clickTab(tabs, 1);
    handPress("cmdOMC");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHData")->textMatrix(2, 0), "15.39");
    EXPECT_EQ(box("txtDmax")->text(), "1.841");
    EXPECT_NEAR(box("txtOMC")->text().toDouble(), 15.1605, 0.006);
    // A box the program works out takes no typing.
    handClick(box("txtDmax"));
    QTest::keyClicks(box("txtDmax"), QStringLiteral("9"));
    EXPECT_EQ(box("txtDmax")->text(), "1.841");

    // What is computed: values no test can have are named as the page quotes them and what needs them is left blank;
    // point 2 takes can 4's water content alone. The curve without a peak between the points is named.
    const struct {
        ReadingsGrid *g;
        QList<std::tuple<int, int, const char *, const char *>> cells; // row, column, wrong, right
        const char *said;
        int blankRow, blankCol;
    } faults[] = {
        {w,
         {{kCanTareRow, 3, "-20", "20"}},
         "Wt. of Can, can 3 (sample 2) is -20: it must be 0 or more.",
         kCanWaterContentRow,
         3},
        {w,
         {{kCanWetRow, 3, "87.2", "125"}, {kCanDryRow, 3, "110.2", "111"}},
         "Wt. of Can + Dry Soil, can 3 (sample 2) (110.2) must not be above Wt. of Can + Wet Soil (87.2).",
         kCanWaterContentRow,
         3},
        {w,
         {{kCanWetRow, 3, "1,5", "125"}},
         "Wt. of Can + Wet Soil, can 3 (sample 2) \"1,5\" is not a number.",
         kCanWaterContentRow,
         3},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.said);
        const bool water = f.g == w;
        const auto type = [&](bool wrong) {
            for (const auto &[row, col, bad, good] : f.cells) {
                typeInto(water ? "cmdInput" : "cmdInput1", water ? "txtData" : "txtData1", row - (water ? 1 : 0),
                         col - 1, QString::fromLatin1(wrong ? bad : good));
                handPress(water ? "cmdStop" : "cmdStop1");
            }
            boxes.clear();
            handPress("cmdCal");
            handPress("cmdCal1");
        };
        type(true);
        EXPECT_TRUE(messageLines(boxes).contains(QString::fromLatin1(f.said)))
            << messageLines(boxes).join(u'\n').toStdString();
        EXPECT_EQ(f.g->textMatrix(f.blankRow, f.blankCol), "");
        EXPECT_EQ(d->textMatrix(kPointWaterContentRow, 2), "15.40");
        type(false);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(d->textMatrix(kPointWaterContentRow, 2), "15.39");
    }
    // Point 3 the densest (6200 g: 2080 / 944.07 = 2.20, 2.20 / 1.1765 = 1.87): the wettest point is the highest.
    for (const char *v : {"6200", "6090"}) {
        typeInto("cmdInput1", "txtData1", 1, 2, QString::fromLatin1(v));
        handPress("cmdStop1");
        boxes.clear();
        handClickShown(find<QPushButton>("cmdOMC"));
        if (QLatin1String(v) == QLatin1String("6200")) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(
                "The optimum water content is not between the points: add a point on the wet side"))
                << boxes.last().text.toStdString();
            EXPECT_EQ(box("txtOMC")->text(), "");
            EXPECT_EQ(box("txtDmax")->text(), "");
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            EXPECT_EQ(box("txtDmax")->text(), "1.841");
        }
    }

    // Entering, 6: the day of the Date of Test clicked and typed.
    auto *date = form.findChild<QDateEdit *>();
    typeDay(date, "14", box("txtLocation"));
    EXPECT_EQ(date->date(), QDate(2026, 3, 14));

    // 9 and Save: the disk button stores a value typed and not yet stored (can 6's number), and writes everything.
    handClickShown(find<QPushButton>("cmdInput"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClicks(e, QStringLiteral("B6"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT project_height || '|' || project_dia || '|' || project_blow || "
                                              "'|' || project_layer || '|' || project_wt || '|' || project_date FROM "
                                              "HEAD")),
              "11.64|10.16|25|3|2.5 kg|14/03/2026");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT water_can || '|' || water_w FROM WATER ORDER BY rowid LIMIT 1 "
                                              "OFFSET 5")),
              "B6|17.65");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT density_awc || '|' || density_w || '|' || density_du FROM "
                                              "DENSITY ORDER BY rowid LIMIT 1 OFFSET 1")),
              "15|15.39|1.84");

    // Report: "Print Preview" shows the page, "Page" shows it again, "Print" without a printer writes the PDF with the
    // mold data, the tables and the results.
    PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn1");
    ASSERT_TRUE(preview);
    if (!hasDefaultPrinter()) {
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Compaction", QStringLiteral("mn2"));
        expectPdfPageShows(pdf, 1, {"11.64", "10.16", "2.5 kg", "B6", "15.39", "1.84", "1.841"});
    }
    closePreview(preview, &form);
    EXPECT_FALSE(form.hasChanges());

    // Leaving asks when anything was typed (a date counts); Cancel stays.
    typeDay(date, "15", box("txtLocation"));
    expectLeavingAsksAndCancelStays(path);
}

// A value stored shows what it gives at once, before "Calculate" or "Plot Graph". The hand-worked test in a mold of
// 11.64 x 10.16 cm: V = 10.16^2 x (11.64 x 22 / 7) / 4 = 944.07 cm^3. The mold's diameter typed 10.00: V = 100 x
// 36.5829 / 4 = 914.57 cm^3, so point 2 (2000 g of soil, 15.39 %) is 2000 / 914.57 = 2.19 wet and 2.1868 / 1.1539 =
// 1.90 dry, point 3 (1970 g, 17.65 %) 2.15 and 1.83; the maximum rises with every density by (10.16 / 10)^2, from
// 1.841 to about 1.900. Can 1 weighed 120.88 wet for 120.00: 10.88 g of water over 90.00 g of dry soil, 12.09 %, within
// 1 % of can 2's 11.11 %, so point 1 takes (12.09 + 11.11) / 2 = 11.60 % and 1.89 / 1.1160 = 1.69 dry. Point 3 weighed
// 6000 with the mold for 6090: 1880 g of soil, 1880 / 944.07 = 1.99 wet and 1.9914 / 1.1765 = 1.69 dry.
TEST_F(CompactionFormTest, AStoredValueShowsWhatItGivesAtOnce)
{
    struct Shown {
        const char *grid;
        int row, col;
        const char *text;
    };
    const struct {
        const char *what;
        const char *input, *editor; // the grid's "Input Data" and editor; none: the box `box`
        const char *box;
        int downs, rights;
        const char *typed;
        Qt::Key leave;
        QList<Shown> shown;
        double dmax; // 0: not checked
    } cases[] = {
        {"diameter, Enter",
         nullptr,
         nullptr,
         "txtDia",
         0,
         0,
         "10.00",
         Qt::Key_Return,
         {{"MSHDensity", kPointWetDensityRow, 2, "2.19"},
          {"MSHDensity", kPointDryDensityRow, 2, "1.90"},
          {"MSHDensity", kPointWetDensityRow, 3, "2.15"},
          {"MSHDensity", kPointDryDensityRow, 3, "1.83"},
          {"MSHData", 2, 1, "1.90"}},
         1.900},
        {"diameter, Tab",
         nullptr,
         nullptr,
         "txtDia",
         0,
         0,
         "10.00",
         Qt::Key_Tab,
         {{"MSHDensity", kPointDryDensityRow, 2, "1.90"}, {"MSHDensity", kPointDryDensityRow, 3, "1.83"}},
         1.900},
        {"can 1",
         "cmdInput",
         "txtData",
         nullptr,
         1,
         0,
         "120.88",
         Qt::Key_Return,
         {{"MSHWt", kCanWaterRow, 1, "10.88"},
          {"MSHWt", kCanDrySoilRow, 1, "90.00"},
          {"MSHWt", kCanWaterContentRow, 1, "12.09"},
          {"MSHDensity", kPointWaterContentRow, 1, "11.60"},
          {"MSHDensity", kPointDryDensityRow, 1, "1.69"},
          {"MSHData", 1, 0, "11.60"}},
         0},
        {"point 3",
         "cmdInput1",
         "txtData1",
         nullptr,
         1,
         2,
         "6000",
         Qt::Key_Return,
         {{"MSHDensity", kPointSoilRow, 3, "1880.00"},
          {"MSHDensity", kPointWetDensityRow, 3, "1.99"},
          {"MSHDensity", kPointDryDensityRow, 3, "1.69"}},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QStringLiteral("S%1").arg(&c - cases), kStandard));
        enterHandWorkedTest();
        // The graph page built and worked out: the hand-worked maximum of 1.841.
        form.findChild<QTabWidget *>(QStringLiteral("SSTData"))->setCurrentIndex(1);
        settle();
        ASSERT_EQ(box("txtDmax")->text(), QStringLiteral("1.841"));
        form.findChild<QTabWidget *>(QStringLiteral("SSTData"))->setCurrentIndex(0);
        settle();
        ASSERT_EQ(grid("MSHDensity")->textMatrix(kPointDryDensityRow, 2), QStringLiteral("1.84"));
        boxes.clear();
        if (c.input) {
            typeInto(c.input, c.editor, c.downs, c.rights, QString::fromLatin1(c.typed));
            ASSERT_FALSE(box(c.editor)->isHidden());
        } else {
            typeIntoBox(c.box, QString::fromLatin1(c.typed), c.leave);
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        for (const Shown &s : c.shown)
            EXPECT_EQ(grid(s.grid)->textMatrix(s.row, s.col), QString::fromLatin1(s.text))
                << s.grid << " " << s.row << " " << s.col;
        if (c.dmax > 0)
            EXPECT_NEAR(box("txtDmax")->text().toDouble(), c.dmax, 0.01) << box("txtDmax")->text().toStdString();
    }
}

} // namespace
} // namespace gv
