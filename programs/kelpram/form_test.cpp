// The tension main form offscreen: typing both grids, "Calculate", the graph, the reference line drawn with the
// mouse, the proportional-limit pick and "Result"; the editor keys of both grids; save and reload.
#include "programs/kelpram/form.h"

#include "frame/formbuild.h"
#include "frame/reporttesting.h"
#include "frame/linepick.h"
#include "programs/fixture.h"
#include "programs/formtesting.h"
#include "platform/recorder.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class KelpramFormTest : public ProgramFormTest<KelpramForm> {
protected:
    KelpramFormTest()
        : ProgramFormTest(QStringLiteral("TENSIONS_"), QStringLiteral("Steel Lab"), HeadLayout::WideMaterialHeadLayout)
    {
    }
    QLineEdit *editor(const char *name) { return box(name); }
    void key(QLineEdit *e, Qt::Key k)
    {
        QTest::keyClick(e, k);
        settle();
    }
    // Types specimen 1's area and gauge length and four readings through the editors.
    void typeSpecimenOne()
    {
        press("cmdInput");
        QLineEdit *e = editor("txtData");
        key(e, Qt::Key_Down);
        key(e, Qt::Key_Down); // row 3, area before the test
        enter(e, QStringLiteral("150"));
        key(e, Qt::Key_Down);
        key(e, Qt::Key_Down); // row 5, gauge length
        enter(e, QStringLiteral("50"));
        press("cmdStop");
        press("cmdInput1");
        QLineEdit *r = editor("txtData1");
        const char *rows[4][2] = {{"0", "0"}, {"1500", "0.0245"}, {"3000", "0.049"}, {"4500", "0.5"}};
        for (int i = 0; i < 4; ++i) {
            enter(r, QString::fromLatin1(rows[i][0]));
            key(r, Qt::Key_Right);
            enter(r, QString::fromLatin1(rows[i][1]));
            key(r, Qt::Key_Right);
            key(r, Qt::Key_Right);
            if (i < 3)
                key(r, Qt::Key_Right); // appends the next reading
        }
        press("cmdStop1");
    }
    void click(QWidget *w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(w, b, {}, at);
        settle();
    }
};

TEST_F(KelpramFormTest, TypePlotDrawPickAndResult)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Bridge")));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(form.windowTitle(), "Tensile Test of Steel");
    typeSpecimenOne();
    ReadingsGrid *t = grid("MSHTension");
    ASSERT_EQ(t->rows(), 4);
    EXPECT_EQ(t->cellBackColor(3, 9), kComputedCell);
    handPress("cmdCal");
    // Specimens 2 and 3 have no data: named once, their cells blank.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(t->textMatrix(2, 4), "2000.00"); // 3000 kg on 150 mm^2
    EXPECT_EQ(t->textMatrix(2, 5), "0.00098"); // 0.049 over 50 mm
    EXPECT_EQ(t->textMatrix(2, 6), "");

    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    settle();
    // A pick before any plot changes nothing.
    find<QCheckBox>("chkPL")->setChecked(true);
    LinePickOverlay *plot = form.overlay();
    boxes.clear();
    click(plot, QPoint(50, 50));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtPL")->text(), "  ");
    find<QCheckBox>("chkPL")->setChecked(false);

    handPress("cmdPlot");
    settle();
    // Largest stress 3000: eight divisions of 500; largest strain 0.01: strain step 0.02.
    EXPECT_EQ(form.scale().yStep, 500);
    EXPECT_EQ(form.scale().divisions, 8);
    EXPECT_DOUBLE_EQ(form.scale().xStep, 0.02);

    find<QCheckBox>("chkDraw")->setChecked(true);
    settle();
    click(plot, QPoint(1, 232));
    QTest::mouseMove(plot, QPoint(20, 120));
    settle();
    click(plot, QPoint(40, 20));
    click(plot, QPoint(40, 20), Qt::RightButton);
    EXPECT_EQ(form.linePick().markerCentre(1), QPointF(15, 3480));
    EXPECT_EQ(form.linePick().markerCentre(2), QPointF(600, 300));

    find<QCheckBox>("chkPL")->setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chkDraw")->isChecked());
    click(plot, QPoint(3, 116));
    EXPECT_FALSE(find<QCheckBox>("chkPL")->isChecked());
    // Height 116 px = 1740 twips: (3495 - 1740) x 500 / (3495 / 8) ksc on 150 mm^2; 45 twips of 38125 a strain.
    const double stress = (3495 - 1740) * 500 / (3495.0 / 8);
    EXPECT_EQ(box("txtPL")->text(), Format(stress * 1.5, u"#0.00"));
    EXPECT_EQ(box("txtDef")->text(), "0.00118");

    boxes.clear();
    box("txtLoady1")->setText("3600");
    box("txtLoadm1")->setText("5400");
    handPress("cmdResult");
    settle();
    // Elongation and area after the test were not typed: named once, left blank; the rest is computed.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtStrengthpl")->text(), Format(Val(Format(stress * 1.5, u"#0.00")) / 1.5, u"#0.00"));
    EXPECT_EQ(box("txtYield")->text(), "2400.00");
    EXPECT_EQ(box("txtUltimate")->text(), "3600.00");
    EXPECT_EQ(box("txtStrengthy")->text(), "3600.00");
    EXPECT_EQ(box("txtElong")->text(), "");
    EXPECT_NEAR(Val(box("txtModulus")->text()), Val(box("txtStrengthpl")->text()) / 0.00118, 0.01);
    // The line through (15, 3480) and (600, 300): strains 15 / 38125 and 600 / 38125, heights in stress units.
    const double x1 = 15 / 38125.0, x2 = 600 / 38125.0, y1 = 3480 * 500 / (3495 / 8.0), y2 = 300 * 500 / (3495 / 8.0);
    EXPECT_NEAR(Val(box("txtB")->text()), (y2 - y1) / (x2 - x1), 1.0);
    EXPECT_NEAR(Val(box("txtA")->text()), y1 - (y2 - y1) / (x2 - x1) * x1, 0.01);

    // Saved, then reloaded: specimen 1's results come back.
    ASSERT_TRUE(form.SaveTestData());
    const QString modulus = box("txtModulus")->text();
    handClick(find<QToolButton>("UpDown1Up"));
    EXPECT_EQ(box("txtNo")->text(), "2");
    EXPECT_EQ(box("txtModulus")->text(), "   ");
    form.Form_Load();
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_EQ(box("txtModulus")->text(), modulus);
    EXPECT_EQ(grid("MSHTension")->textMatrix(2, 5), "0.00098");
    EXPECT_FALSE(form.scale().plotted);
}

TEST_F(KelpramFormTest, ResultNeedsALineWithTwoEnds)
{
    open(makeProject(QStringLiteral("T2"), QStringLiteral("Bridge")));
    handPress("cmdResult");
    EXPECT_EQ(boxes.count(), 1);
    handPress("cmdPlot");
    boxes.clear();
    box("txtModulus")->setText("old");
    handPress("cmdResult"); // both markers still at the left edge
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box("txtModulus")->text(), "old");
}

// The reference line belongs to the specimen whose graph it is drawn on. Specimen 1 (150 mm^2, gauge 50 mm, 4500 kg
// at 0.5 mm: 3000 ksc, strain 0.01) plots 8 divisions of 500 ksc and a strain step of 0.02; specimen 2 (75 mm^2,
// 4500 kg at 2.5 mm: 6000 ksc, strain 0.05) plots 8 divisions of 1000 ksc and a step of 0.05 / 6 + 0.02 = 0.03.
// A division is 3495 / 8 = 436.875 twips high; a strain is 762.5 / step twips across (38125 and 25416.67).
// Specimen 1's line through (15, 3480) and (600, 300) twips: x = 0.000393 and 0.015738, heights 3480 and 300 twips
// x 500 / 436.875 = 3982.83 and 343.35 ksc: B = -237188.66, A = 3982.83 + 237188.66 x 0.000393 = 4076.15.
// Specimen 2's through (30, 3300) and (750, 450): x = 0.001180 and 0.029508, heights x 1000 / 436.875 = 7553.65
// and 1030.04: B = -230289.30, A = 7825.46.
TEST_F(KelpramFormTest, ResultFitsOnlyTheLineDrawnOnTheSpecimenShown)
{
    struct Line {
        double a, b, x2;
    };
    const Line one{4076.15, -237188.66, 0.015738}, two{7825.46, -230289.30, 0.029508};
    auto expectLine = [](const TensileResults &r, const Line &l, const char *where) {
        EXPECT_NEAR(Val(r.a), l.a, 0.02) << where;
        EXPECT_NEAR(Val(r.b), l.b, 0.5) << where;
        EXPECT_NEAR(Val(r.x2), l.x2, 0.000001) << where;
    };
    auto expectNoLine = [](const TensileResults &r, const char *where) {
        for (const QString &v : {r.a, r.b, r.x1, r.x2})
            EXPECT_TRUE(v.trimmed().isEmpty()) << where << ": " << v.toStdString();
    };
    auto stored = [this](int n) { return form.reportData().results(n); };
    auto draw = [this](QPoint from, QPoint to) {
        find<QCheckBox>("chkDraw")->setChecked(true);
        settle();
        click(form.overlay(), from);
        click(form.overlay(), to);
        click(form.overlay(), to, Qt::RightButton);
        find<QCheckBox>("chkDraw")->setChecked(false);
    };

    open(makeProject(QStringLiteral("T5"), QStringLiteral("Bridge")));
    typeSpecimenOne();
    ReadingsGrid *s = grid("MSHSdata"), *t = grid("MSHTension");
    s->setTextMatrix(kAreaBeforeRow, 2, QStringLiteral("75"));
    s->setTextMatrix(kGaugeRow, 2, QStringLiteral("50"));
    const char *deformations[4] = {"0", "0.0245", "0.049", "2.5"};
    for (int r = 0; r < 4; ++r)
        t->setTextMatrix(r, 2, QString::fromLatin1(deformations[r]));
    handPress("cmdCal");
    find<QTabWidget>("SSTData")->setCurrentIndex(1);
    handPress("cmdPlot");
    draw(QPoint(1, 232), QPoint(40, 20));
    handPress("cmdResult");
    expectLine(form.shownResults(), one, "specimen 1 on the form");
    ASSERT_TRUE(form.SaveTestData());

    // Specimen 2 without a line of its own: "Result" fits none, and asks for it.
    handClick(find<QToolButton>("UpDown1Up"));
    ASSERT_EQ(form.specimen(), 2);
    EXPECT_EQ(form.scale().yStep, 1000);
    EXPECT_DOUBLE_EQ(form.scale().xStep, 0.03);
    boxes.clear();
    handPress("cmdResult");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("No.2") && boxes.last().text.contains("\"Draw Line\""))
        << boxes.last().text.toStdString();
    expectNoLine(form.shownResults(), "specimen 2 on the form");
    ASSERT_TRUE(form.SaveTestData());
    expectNoLine(stored(2), "specimen 2 saved");
    expectLine(stored(1), one, "specimen 1 saved");

    // Its own line drawn: fitted on its own scale and saved with it; specimen 1 keeps its line.
    draw(QPoint(2, 220), QPoint(50, 30));
    boxes.clear();
    handPress("cmdResult");
    for (const Messages::Box &b : boxes.boxes()) {
        EXPECT_FALSE(b.text.contains("of its own")) << b.text.toStdString();
    }
    expectLine(form.shownResults(), two, "specimen 2 on the form, drawn");
    ASSERT_TRUE(form.SaveTestData());
    expectLine(stored(2), two, "specimen 2 saved, drawn");
    expectLine(stored(1), one, "specimen 1 saved at the end");

    // Back on specimen 1, its line is the one of specimen 2's graph no more.
    handClick(find<QToolButton>("UpDown1Down"));
    boxes.clear();
    handPress("cmdResult");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("No.1")) << boxes.last().text.toStdString();
    expectLine(form.shownResults(), one, "specimen 1 reloaded");
}

TEST_F(KelpramFormTest, EditorKeysOfBothGrids)
{
    open(makeProject(QStringLiteral("T3"), QStringLiteral("Bridge")));
    ReadingsGrid *s = grid("MSHSdata");
    press("cmdInput");
    QLineEdit *e = editor("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
    };
    // From row 1, column 1: Up and Left stay; Right walks to column 3 and wraps to the next row; Down stops at 6.
    const Step sample[] = {{Qt::Key_Up, 1, 1},    {Qt::Key_Left, 1, 1},  {Qt::Key_Right, 1, 2}, {Qt::Key_Right, 1, 3},
                           {Qt::Key_Right, 2, 1}, {Qt::Key_Down, 3, 1},  {Qt::Key_Down, 4, 1},  {Qt::Key_Down, 5, 1},
                           {Qt::Key_Down, 6, 1},  {Qt::Key_Down, 6, 1},  {Qt::Key_Right, 6, 2}, {Qt::Key_Right, 6, 3},
                           {Qt::Key_Right, 6, 3}, {Qt::Key_Left, 6, 2}};
    for (const Step &st : sample) {
        key(e, st.key);
        EXPECT_EQ(cellOf(s), QPoint(st.row, st.col)) << int(st.key);
    }
    // Up at the first row keeps the typing; Left at the first column reloads the cell.
    key(e, Qt::Key_Left);
    for (int i = 0; i < 5; ++i)
        key(e, Qt::Key_Up);
    e->setText("typed");
    key(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "typed");
    key(e, Qt::Key_Left);
    EXPECT_EQ(e->text(), s->textMatrix(1, 1));
    press("cmdStop");

    ReadingsGrid *t = grid("MSHTension");
    press("cmdInput1");
    QLineEdit *r = editor("txtData1");
    const Step readings[] = {{Qt::Key_Left, 0, 0},  {Qt::Key_Up, 0, 0},    {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2},
                             {Qt::Key_Right, 0, 3}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 0},    {Qt::Key_Down, 1, 0},
                             {Qt::Key_Down, 1, 0}};
    for (const Step &st : readings) {
        key(r, st.key);
        EXPECT_EQ(cellOf(t), QPoint(st.row, st.col)) << int(st.key);
    }
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->cellBackColor(1, 4), kComputedCell);
    EXPECT_EQ(t->textMatrix(1, 0), "");
    enter(r, QStringLiteral("  12.5  "));
    EXPECT_EQ(t->textMatrix(1, 0), "12.5");
}

TEST_F(KelpramFormTest, SpecimenSelectorStaysWithinOneToThree)
{
    open(makeProject(QStringLiteral("T4"), QStringLiteral("Bridge")));
    auto *up = find<QToolButton>("UpDown1Up");
    auto *down = find<QToolButton>("UpDown1Down");
    handClick(down);
    EXPECT_EQ(box("txtNo")->text(), "1");
    EXPECT_FALSE(form.scale().plotted); // no replot at the end
    handClick(up);
    handClick(up);
    handClick(up);
    EXPECT_EQ(box("txtNo")->text(), "3");
    EXPECT_TRUE(form.scale().plotted);
    // The box takes 1 to 3 only.
    QLineEdit *no = box("txtNo");
    // As a hand corrects it: End, the digit erased, then 7.
    QTest::keyClick(no, Qt::Key_End);
    QTest::keyClick(no, Qt::Key_Backspace);
    QTest::keyClicks(no, "7");
    EXPECT_NE(no->text(), "7");
}

// A real steel modulus has seven digits before the point: the large fixture's specimen 1 picks 32000 kg on
// 1600 mm^2 (2000 ksc) at a strain of 0.00098, 2000 / 0.00098 = 2 040 816.33 ksc. The box shows all of it, and so
// does specimen 1's printed page (page 6, after the data page and four continuation pages of 80 readings).
TEST_F(KelpramFormTest, SevenDigitModulusShowsWholeInItsBoxAndOnPaper)
{
    ASSERT_TRUE(makeKelpramLargeFixture(programDir.path(), projectDatabasePath(dataDir.path(), "TENSIONS_", "BIG")));
    boxes.clear();
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    form.CalculateStressStrain();
    form.PlotStressStrainGraph();
    settle();
    QLineEdit *modulus = box("txtModulus");
    EXPECT_EQ(modulus->text(), "2040816.33");
    const double room = modulus->contentsRect().width() - modulus->textMargins().left() -
                        modulus->textMargins().right() - 4;
    EXPECT_LE(QFontMetricsF(modulus->font()).horizontalAdvance(modulus->text()), room);
    EXPECT_GE(modulus->font().pointSizeF(), 7);

    RecordingSurface s;
    DrawTensionReport(s, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    EXPECT_EQ(s.page(), 1 + 4 + 3);
    const auto printed = reporttest::findText(s, QStringLiteral("2040816.33"), 6);
    ASSERT_TRUE(printed);
    EXPECT_GE(printed->pointSize, 7);
    EXPECT_LE(printed->box.right(), s.scaleWidth() - 500);
}

class KelpramStaleResultsTest : public KelpramFormTest {
protected:
    // A new fixture project (every specimen with stored results) opened, specimen 1 shown.
    void openFixture(const QString &name)
    {
        ASSERT_TRUE(makeKelpramFixture(programDir.path(), projectDatabasePath(dataDir.path(), "TENSIONS_", name)));
        boxes.clear();
        form.Form_Load();
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        for (int n = 1; n <= kTensionSpecimens; ++n)
            ASSERT_FALSE(form.reportData().results(n).modulus.trimmed().isEmpty()) << n;
    }
    // The specimens whose stored results, as the report pages read them, are blank.
    QList<int> clearedRows()
    {
        return blankResultSpecimens(kTensionSpecimens, [this](int n) { return form.reportData().results(n).values(); });
    }
    void expectCleared(const QList<int> &expected)
    {
        EXPECT_EQ(clearedRows(), expected);
        // Specimen 1 is shown: its boxes follow its row.
        for (const char *name : {"txtStrengthpl", "txtYield", "txtModulus", "txtPL", "txtA", "txtX2"})
            EXPECT_EQ(box(name)->text().trimmed().isEmpty(), expected.contains(1)) << name;
        if (expected.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            return;
        }
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains("cleared") && text.contains("\"Result\"")) << text.toStdString();
        for (int n = 1; n <= kTensionSpecimens; ++n)
            EXPECT_EQ(text.contains(QStringLiteral("No.%1").arg(n)), expected.contains(n)) << text.toStdString();
    }
};

TEST_F(KelpramStaleResultsTest, ChangedInputClearsTheSpecimensResultsOnce)
{
    // The fixture's reading 1 is a load of 0 and deformations of 0.0000; each area before the test is 150.00; the
    // yield loads are 3620, 3640 and 3660 kg, the ultimate loads 5430, 5460 and 5490 kg. A load box is left with Tab.
    const SpecimenChange cases[] = {
        {"same load", "txtData1", 0, 0, "0", {}},
        {"same deformation", "txtData1", 0, 1, "0.0000", {}},
        {"load of every specimen", "txtData1", 0, 0, "10", {1, 2, 3}},
        {"deformation of specimen 2", "txtData1", 0, 2, "0.0100", {2}},
        {"same area", "txtData", 2, 0, "150.00", {}},
        {"area of specimen 1", "txtData", 2, 0, "151", {1}},
        {"gauge length of specimen 3", "txtData", 4, 2, "55", {3}},
        {"width: no input of the results", "txtData", 0, 0, "26", {}},
        {"same yield load, outer blanks", "txtLoady1", 0, 0, " 3620 ", {}},
        {"ultimate load of specimen 2", "txtLoadm2", 0, 0, "5500", {2}},
    };
    int project = 0;
    for (const SpecimenChange &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture(QStringLiteral("FIX%1").arg(++project));
        typeChange(c);
        expectCleared(c.cleared);
    }
}

TEST_F(KelpramStaleResultsTest, ASecondChangeFindsNothingLeftToClear)
{
    openFixture(QStringLiteral("FIX"));
    typeInto("cmdInput", "txtData", 2, 2, QStringLiteral("149")); // area of specimen 3
    expectCleared({3});
    boxes.clear();
    QLineEdit *e = editor("txtData");
    key(e, Qt::Key_Down);
    enter(e, QStringLiteral("90")); // its area after the test
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(clearedRows(), QList<int>{3});
}

TEST_F(KelpramStaleResultsTest, CalculateClearsOnlySpecimensWhoseCurveChanged)
{
    openFixture(QStringLiteral("FIX"));
    // The stresses of the fixture were worked out from these very data: Calculate changes none.
    handPress("cmdCal");
    expectCleared({});
    // Specimen 2's area set in the grid directly, not through the editor: only Calculate
    // turns it into other stresses. 3420 kg on 100 mm^2 is 3420 ksc instead of 2280.
    grid("MSHSdata")->setTextMatrix(kAreaBeforeRow, 2, QStringLiteral("100"));
    handPress("cmdCal");
    EXPECT_EQ(grid("MSHTension")->textMatrix(19, stressColumn(2)), "3420.00");
    expectCleared({2});
}

} // namespace
} // namespace gv
