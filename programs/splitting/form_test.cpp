// The splitting form offscreen: a new project, the editor keys, typing through the editor to "Calculate", the
// save and reload round trip with its refusals, and the printed page read back with pdftotext.
#include "programs/splitting/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/printing.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/splitting/calculation.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

namespace gv {
namespace {

class SplittingFormTest : public ProgramFormTest<SplittingForm> {
protected:
    SplittingFormTest()
        : ProgramFormTest(QStringLiteral("SPLITTING_"), QStringLiteral("Concrete Lab"), HeadLayout::MaterialHeadLayout)
    {
    }
    void fill(const QList<QStringList> &rows)
    {
        ReadingsGrid *g = grid("MSHCompress");
        g->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < kSplittingCols; ++c)
                g->setTextMatrix(r + 1, c, rows[r].value(c));
    }
};

// A stored value shows what its row gives at once, before "Calculate": 2 x 7000 / (15 x 30 x 3.141592654) = 9.90 ksc
// once Pmax is stored, and blank again when the diameter is emptied.
TEST_F(SplittingFormTest, AStoredValueShowsItsRowsFsAtOnce)
{
    open(makeProject(QStringLiteral("S0"), QStringLiteral("Follow")));
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (const char *v : {"1", "15", "30", "12.5"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    enter(e, QStringLiteral("7000"));
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, kFsCol), "9.90");
    for (int i = 0; i < 3; ++i)
        key(e, Qt::Key_Left);
    key(e, Qt::Key_Delete);
    key(e, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, kDiaCol), "");
    EXPECT_EQ(g->textMatrix(1, kFsCol), "");
    handPress("cmdStop");
}

// Pmax typed high by hand: 2 x 90000 / (15 x 30 x 3.141592654) = 127.32 ksc, some 12.5 MPa of splitting tension,
// more than a tenth of the strongest concrete's compression. "Calculate" names it with its inputs in a box of at most 5
// rows and leaves it blank, the page prints no such fs, and the row below keeps its own: 6000 / (10 x 20 x 3.141592654)
// = 9.55 ksc.
TEST_F(SplittingFormTest, AnFsNoConcreteGivesIsNamedAndNotPrinted)
{
    const QString path = makeProject(QStringLiteral("S1"), QStringLiteral("Slip"));
    open(path);
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (const char *v : {"1", "15", "30", "12.5", "90000", "2", "10", "20", "3.7", "3000"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    handPress("cmdStop");
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("row 1: fs 127.32 ksc from Diameter (cm) 15, Length (cm) 30 and Pmax (kg) "
                                             "90000 is beyond a splitting tensile strength of 8 to 100 ksc")))
        << said.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << said.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, kFsCol), "");
    EXPECT_EQ(g->textMatrix(2, kFsCol), "9.55");

    handPress("cmdPreprint");
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    const QString pdf = reportPdfFile(path, QStringLiteral("Splitting"));
    printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
    const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("9.55"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("707.36"))) << page.toStdString();
    preview->close();
}

// A cylinder's size or weight slipped by hand, as seen on a laboratory's sheet: the diameter 15 typed 150 gave fs
// 28000 / (pi x 150 x 30) = 1.98 ksc, and its own weight said 12400 / (pi / 4 x 150^2 x 30) = 0.02 g/cm3; "Calculate"
// names the slipped input by its caption and leaves fs blank, while the sound cylinder below keeps 28000 / (pi x 15 x
// 30) = 19.81 ksc. Weight 12.4 typed 124: 124000 / 5301.44 = 23.39 g/cm3, no concrete's. The page printed from the
// preview's "Print" holds the refused input blank, and the rest of its row and the sound row as typed.
TEST_F(SplittingFormTest, ASlippedSizeOrWeightIsNamedAndItsFsLeftBlank)
{
    const struct {
        const char *what;
        QStringList row;
        const char *says;
        QStringList printed; // specimen 1's row as the page prints it
    } cases[] = {
        {"a diameter typed tenfold",
         {"1", "150", "30", "12.4", "14000"},
         "row 1: Diameter (cm) 150 is beyond a cylinder's diameter of 5 to 30 cm",
         {"1", "30", "12.4", "14000"}},
        {"a length typed a tenth",
         {"1", "15", "3", "12.4", "14000"},
         "row 1: Length (cm) 3 is beyond a cylinder's length of 5 to 60 cm",
         {"1", "15", "12.4", "14000"}},
        {"a weight typed tenfold",
         {"1", "15", "30", "124", "14000"},
         "row 1: Weight (kg) 124 over the volume from Diameter (cm) 15 and Length (cm) 30 gives 23.39 g/cm3, beyond "
         "a concrete's density of 1.4 to 4.0 g/cm3",
         {"1", "15", "30", "14000"}},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = makeProject(QStringLiteral("D%1").arg(++project), QStringLiteral("Slip"));
        open(path);
        boxes.clear();
        handPress("cmdInput");
        QLineEdit *e = box("txtData");
        for (const QString &v : c.row + QStringList{"2", "15", "30", "12.4", "14000"}) {
            enter(e, v);
            key(e, Qt::Key_Right);
        }
        handPress("cmdStop");
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QLatin1String(c.says))) << boxes.last().text.toStdString();
        ReadingsGrid *g = grid("MSHCompress");
        EXPECT_EQ(g->textMatrix(1, kFsCol), "");
        EXPECT_EQ(g->textMatrix(2, kFsCol), "19.81");

        handPress("cmdPreprint");
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = reportPdfFile(path, QStringLiteral("Splitting"));
        printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
        const QStringList words = pdfWords(pdf, 1);
        const qsizetype heads = words.indexOf(QStringLiteral("(ksc)"));
        ASSERT_GE(heads, 0) << words.join(u' ').toStdString();
        const QStringList rows = words.mid(heads + 1, c.printed.size() + 6);
        const QStringList expected = c.printed + QStringList{"2", "15", "30", "12.4", "14000", "19.81"};
        EXPECT_EQ(rows.join(u' ').toStdString(), expected.join(u' ').toStdString());
        preview->close();
    }
}

// A row cleared by hand between filled ones refuses the save, and the refusal asks for what the user types: the
// computed fs is no input to fill in.
TEST_F(SplittingFormTest, TheRefusalOfAnEmptyRowAsksOnlyForInputs)
{
    const QString path = makeProject(QStringLiteral("E1"), QStringLiteral("Gap"));
    open(path);
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (const char *v :
         {"1", "15", "30", "12.5", "5000", "2", "10", "20", "3.7", "3000", "3", "15", "30", "12.6", "5000"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    handPress("cmdStop");
    for (int c = kSpecimenCol; c <= kPmaxCol; ++c)
        retypeCell(e, 1, c, "");
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_EQ(refusals(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("\"Pmax (kg)\""))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("fs (ksc)"))) << said.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT trim(result_specimen) FROM RESULT WHERE rowid = 1")), "");
}

TEST_F(SplittingFormTest, NewProjectAndEditorKeys)
{
    const QString path = makeProject(QStringLiteral("N1"), QStringLiteral("Slab"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(find<QWidget>("txtLabName") != nullptr);
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT")), "50");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_fs FROM RESULT WHERE result_no = ' 50'")), "   ");
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(g->cols(), 6);
    EXPECT_EQ(g->textMatrix(0, 5), "fs\n(ksc)");
    // Six equal columns, sharing the grid's width beside its vertical bar.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(g->colWidth(c), g->colWidth(0)) << c;
    EXPECT_EQ(g->cellBackColor(1, 5), QColor(0xC0, 0xFF, 0xFF));

    fill({{"1"}, {"2"}});
    press("cmdInput");
    QLineEdit *e = box("txtData");
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    EXPECT_EQ(e->text(), "1");
    struct Step {
        Qt::Key key;
        int row, col;
    };
    const Step steps[] = {
        {Qt::Key_Up, 1, 0},    {Qt::Key_Left, 1, 0}, // nothing moves at the top left
        {Qt::Key_Right, 1, 1}, {Qt::Key_Right, 1, 2}, {Qt::Key_Right, 1, 3},
        {Qt::Key_Right, 1, 4}, {Qt::Key_Right, 2, 0}, // wraps past Pmax to the next specimen
        {Qt::Key_Down, 2, 0},                         // nothing below the last row
        {Qt::Key_Right, 2, 1}, {Qt::Key_Right, 2, 2}, {Qt::Key_Right, 2, 3},
        {Qt::Key_Right, 2, 4}, {Qt::Key_Right, 3, 0}, // appended after Pmax of the last row
        {Qt::Key_Up, 2, 0},
    };
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(g), QPoint(st.row, st.col)) << st.row << "," << st.col;
    }
    EXPECT_EQ(e->text(), "2");
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(g->cellBackColor(3, 5), QColor(0xC0, 0xFF, 0xFF));
    // An arrow never stores what was typed; Enter stores it trimmed.
    e->setText(QStringLiteral("9"));
    key(e, Qt::Key_Down);
    EXPECT_EQ(g->textMatrix(2, 0), "2");
    key(e, Qt::Key_Up);
    enter(e, QStringLiteral(" 7 "));
    settle();
    EXPECT_EQ(g->textMatrix(2, 0), "7");
    press("cmdStop");
    EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    // Moving over the grid neither fills nor blanks the editor: the grid has no cell handlers.
    e->setText(QStringLiteral("12"));
    g->setCurrentCell(2, 1);
    EXPECT_EQ(e->text(), "12");
}

// A press on an input cell while entry runs brings the editor there, whatever cell it stood on (here the Specimen
// cell of the row Right appended); a press on fs leaves it where it stands. The values typed after each press land
// in the cells the editor stood over: fs = 2 x 7500 / (pi x 16 x 30) = 9.95 ksc.
// The large project's 60 rows bring the grid's vertical bar: every heading, centred in its cell as the grid draws it
// (3 px in from either side), lies whole inside the part of the grid the bars leave in view.
TEST_F(SplittingFormTest, HeadingsShowWholeBesideTheScrollBarOfALargeProject)
{
    expectLargeProjectHeadingsWhole(makeSplittingLargeFixture, "MSHCompress");
}

TEST_F(SplittingFormTest, APressOnAnInputCellBringsTheEditorThere)
{
    open(makeProject(QStringLiteral("M1"), QStringLiteral("Slab")));
    ReadingsGrid *g = grid("MSHCompress");
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (const char *v : {"1", "15", "30", "12.5", "5000"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    ASSERT_EQ(cellOf(g), QPoint(2, kSpecimenCol));
    const struct {
        int col;
        const char *typed;
        int landsIn;
    } presses[] = {{kDiaCol, "16", kDiaCol}, {kPmaxCol, "7000", kPmaxCol}, {kFsCol, "7500", kPmaxCol}};
    for (const auto &p : presses) {
        SCOPED_TRACE(p.col);
        handPressCell(g, 1, p.col);
        EXPECT_EQ(cellOf(g), QPoint(1, p.landsIn));
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(e->hasFocus());
        EXPECT_TRUE(e->geometry().contains(g->cellGeometry(1, p.landsIn).translated(-g->viewport()->pos()).center()));
        QTest::keyClicks(e, QString::fromLatin1(p.typed));
        QTest::keyClick(e, Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(g->textMatrix(1, kDiaCol), "16");
    EXPECT_EQ(g->textMatrix(1, kPmaxCol), "7500");
    EXPECT_EQ(g->textMatrix(2, kSpecimenCol), "");
    EXPECT_EQ(g->textMatrix(1, kFsCol), "9.95"); // shown as soon as the row gives it
    handPress("cmdStop");
    handPress("cmdCal");
    EXPECT_EQ(g->textMatrix(1, kFsCol), "9.95");
}

// Through the editor to "Calculate", as the user does it.
TEST_F(SplittingFormTest, TypedAndCalculated)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Slab")));
    press("cmdInput");
    QLineEdit *e = box("txtData");
    for (const char *v : {"1", "15", "30", "12.5", "10000"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    for (const char *v : {"2", "10", "20", "", "3000"}) {
        enter(e, QString::fromLatin1(v));
        key(e, Qt::Key_Right);
    }
    press("cmdStop");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    ASSERT_EQ(g->rows(), 4);                 // the last Right appended an empty row
    EXPECT_EQ(g->textMatrix(1, 5), "14.15"); // 20000 / (pi x 15 x 30)
    EXPECT_EQ(g->textMatrix(2, 5), "9.55");
    EXPECT_EQ(g->textMatrix(3, 5), "");

    // A blank diameter: its fs goes blank, the rows below still computed, one message names the row.
    g->setTextMatrix(1, 1, QString());
    g->setTextMatrix(2, 4, QStringLiteral("6000")); // 12000 / (200 pi) = 19.10
    form.CalculateSplittingStrength();
    EXPECT_EQ(g->textMatrix(1, 5), "");
    EXPECT_EQ(g->textMatrix(2, 5), "19.10");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 1:")));
}

TEST_F(SplittingFormTest, SavedReloadedPrintedAndRefused)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("it's a slab"));
    open(path);
    const QString thai = QString::fromUtf8("ก้อนที่");
    QList<QStringList> rows;
    for (int i = 0; i < 55; ++i)
        rows << QStringList{QString::number(i + 1), "15", "30", "12.5", "10000"};
    rows[1] = QStringList{"0", "10", "20", thai, "3000"}; // a specimen number of 0 is kept
    rows[2] = QStringList{"3'", "15", "30", "", "10000"};
    fill(rows);
    form.CalculateSplittingStrength();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(2, 5), "9.55");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT project_name FROM HEAD")), "it's a slab");
    open(path);
    ASSERT_EQ(g->rows(), 56);
    EXPECT_EQ(g->textMatrix(2, 0), "0");
    EXPECT_EQ(g->textMatrix(2, 3), thai);
    EXPECT_EQ(g->textMatrix(3, 0), "3'");
    EXPECT_EQ(g->textMatrix(55, 0), "55");
    EXPECT_EQ(g->textMatrix(55, 5), "14.15"); // 20000 / (pi x 15 x 30)
    EXPECT_EQ(grid("MSHCompress")->rowHeight(0), 500);

    ASSERT_TRUE(form.PrintReport(PrintTo::Pdf)) << boxes.last().text.toStdString();
    const QString text =
        reporttest::pdfPageText(QFileInfo(path).path() + QStringLiteral("/SPLITTING_R1.pdf"), 1, true).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Splitting Test"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tension Test of Concrete by Splitting Method")));
    EXPECT_TRUE(text.contains(QStringLiteral("9.55")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));

    // An empty row between filled ones, or a grid of 100 rows: refused, nothing written.
    for (int c = 0; c < kSplittingCols; ++c)
        g->setTextMatrix(4, c, QString());
    g->setTextMatrix(1, 1, QStringLiteral("15.2"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.count(), 1);
    rows.clear();
    for (int i = 0; i < 100; ++i)
        rows << QStringList{QString::number(i + 1), "15.2", "30", "12.5", "10000"};
    fill(rows);
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_dia FROM RESULT WHERE rowid = 1")), "15");
}

TEST_F(SplittingFormTest, LabName)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Lab")));
    auto *lab = find<QWidget>("txtLabName");
    ASSERT_TRUE(lab);
    const QString shown =
        lab->property("plainText").isValid() ? lab->property("plainText").toString() : lab->property("text").toString();
    EXPECT_EQ(shown, "Concrete Lab\nSplitting Test of Concrete");
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// fs = 2 P / (pi D L), pi 3.141592654: cylinder 1, D 15 and L 30 cm, 12.5 kg, P 10000 kg: 20000 / 1413.717 = 14.15
// ksc; cylinder 2, D 10 and L 20, 3.7 kg, P 3000: 6000 / 628.319 = 9.55 ksc; cylinder A12, D 15 and L 30.5, 12.6 kg,
// P 15000: 30000 / 1437.279 = 20.87 ksc. Their densities: 12500 / 5301.44 = 2.36, 3700 / 1570.80 = 2.36 and
// 12600 / 5389.79 = 2.34 g/cm3.
TEST_F(SplittingFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *g = grid("MSHCompress");
    QLineEdit *e = box("txtData");

    // 1: "Input Data" floats the box over row 1, "Specimen"; Enter stores, an arrow moves without storing.
    ASSERT_NO_FATAL_FAILURE(expectInputFloatsOverFirstRow(e, g, kSpecimenCol, "Specimen", "9"));
    // 7 and 1: the five inputs of a cylinder; Right past "Pmax" of the last row adds a row.
    for (const char *v : {"1", "15", "30", "12.5", "10000"}) {
        enter(e, QString::fromLatin1(v));
        settle();
        key(e, Qt::Key_Right);
    }
    EXPECT_EQ(cellOf(g), QPoint(2, kSpecimenCol));
    EXPECT_EQ(g->rows(), 3);
    // 3: Tab stores as Enter does and moves on.
    for (const char *v : {"2", "10", "20", "3.7", "3000", "A12", "15", "30.5", "12.6", "15000"}) {
        QTest::keyClicks(e, QString::fromLatin1(v));
        key(e, Qt::Key_Tab);
    }
    // fs follows each row as it is stored: 2 x 3000 / (pi x 10 x 20) = 9.55 ksc, 2 x 15000 / (pi x 15 x 30.5) = 20.87.
    EXPECT_EQ(rowText(g, 2, kSplittingCols), "2|10|20|3.7|3000|9.55");
    EXPECT_EQ(rowText(g, 3, kSplittingCols), "A12|15|30.5|12.6|15000|20.87");
    EXPECT_EQ(cellOf(g), QPoint(4, kSpecimenCol));
    // 1: Right past "Pmax" of a row above the last goes to the next row's specimen number.
    handPressCell(g, 1, kPmaxCol);
    settle();
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, kSpecimenCol));
    // 3 and 2: Shift+Tab moves back, the whole text selected; End puts the cursor at its end to edit it; Esc gives the
    // cell its stored text back, Esc again ends the entry and the focus goes on to "Calculate".
    expectShiftTabEndAndEscapes(e, g, QPoint(1, kPmaxCol), QStringLiteral("10000"), QStringLiteral("0"));
    // 6: the specimen number keeps 3 characters, the others 10: a character past that is refused with a note, the
    // text there kept whole.
    const struct {
        int col;
        const char *typed, *kept, *note;
    } limits[] = {{kSpecimenCol, "A123", "A12", "Specimen: at most 3 characters"},
                  {kDiaCol, "15.000000001", "15.0000000", "Diameter (cm): at most 10 characters"}};
    handPress("cmdInput");
    for (const auto &l : limits) {
        typeAtCell(e, g, 3, l.col, l.typed);
        expectKeptWithNote(e, l.kept, l.note);
        key(e, Qt::Key_Escape);
    }
    // 9: "Stop" drops a value typed and not stored; "Calculate" stores it first.
    typeAtCell(e, g, 2, kPmaxCol, "6000");
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(2, kPmaxCol), "3000");
    EXPECT_EQ(g->textMatrix(3, kSpecimenCol), "A12");
    handPress("cmdInput");
    typeAtCell(e, g, 2, kPmaxCol, "6000");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(2, kFsCol), "19.10"); // 12000 / 628.319 = 19.099
    typeInto("cmdInput", "txtData", 1, kPmaxCol, QStringLiteral("3000"));
    handPress("cmdStop");
    // 8 and the formula: every fs with two decimals.
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rowText(g, 1, kSplittingCols), "1|15|30|12.5|10000|14.15");
    EXPECT_EQ(rowText(g, 2, kSplittingCols), "2|10|20|3.7|3000|9.55");
    EXPECT_EQ(rowText(g, 3, kSplittingCols), "A12|15|30.5|12.6|15000|20.87");

    // A size or load blank, not a number as a whole or one no cylinder can have is named once by its heading and row;
    // that specimen gets no fs and the rows below are still calculated. On D 15, L 30 and P 10000, P typed 100000
    // gives 200000 / 1413.717 = 141.47 ksc and 0 gives 0.00, no splitting tension; the weight typed 125 gives
    // 125000 / 5301.44 = 23.58 g/cm3, no concrete's; a weight that is no number is not judged.
    const struct {
        int col;
        const char *typed, *said, *fs;
    } faults[] = {
        {kDiaCol, "-15", "row 1: Diameter (cm) is -15: it must be above 0.", ""},
        {kLengthCol, "0", "row 1: Length (cm) is 0", ""},
        {kPmaxCol, "1,5", "row 1: Pmax (kg) \"1,5\" is not a number.", ""},
        {kPmaxCol, "", "row 1: Pmax (kg) is blank.", ""},
        {kPmaxCol, "-1", "row 1: Pmax (kg) is -1: it must be 0 or more.", ""},
        {kDiaCol, "1E-300", "row 1: Diameter (cm) 1E-300 is beyond a cylinder's diameter of 5 to 30 cm", ""},
        {kDiaCol, "150", "row 1: Diameter (cm) 150 is beyond a cylinder's diameter of 5 to 30 cm", ""},
        {kPmaxCol, "100000",
         "row 1: fs 141.47 ksc from Diameter (cm) 15, Length (cm) 30 and Pmax (kg) 100000 is beyond a splitting "
         "tensile strength of 8 to 100 ksc",
         ""},
        {kPmaxCol, "0", "row 1: fs 0.00 ksc from Diameter (cm) 15, Length (cm) 30 and Pmax (kg) 0 is beyond", ""},
        {kWeightCol, "125",
         "row 1: Weight (kg) 125 over the volume from Diameter (cm) 15 and Length (cm) 30 gives 23.58 g/cm3, beyond a "
         "concrete's density of 1.4 to 4.0 g/cm3",
         ""},
        {kWeightCol, "12a", nullptr, "14.15"},
    };
    const char *const right[kSplittingCols] = {"1", "15", "30", "12.5", "10000"};
    // The cell's whole text, selected as the box arrives, deleted and typed over.
    const auto retype = [&](int col, const char *value) { retypeCell(e, 0, col, value); };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.typed);
        retype(f.col, f.typed);
        expectCalculateSays(f.said);
        EXPECT_EQ(g->textMatrix(1, kFsCol), f.fs);
        EXPECT_EQ(g->textMatrix(2, kFsCol), "9.55");
        retype(f.col, right[f.col]);
    }

    // Saving: the disk button works the test out and saves every row at once, the weight with it.
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](int row) {
        return firstValue(path, QStringLiteral("SELECT result_specimen || '|' || result_dia || '|' || result_length || "
                                               "'|' || result_weight || '|' || result_Pmax || '|' || result_fs FROM "
                                               "RESULT WHERE rowid = %1")
                                    .arg(row));
    };
    EXPECT_EQ(stored(1), "1|15|30|12.5|10000|14.15");
    EXPECT_EQ(stored(3), "A12|15|30.5|12.6|15000|20.87");

    // Print Preview and Print: every row under "Specimen", "Diameter", "Length", "Weight", "Pmax" and "fs"; without a
    // printer the report is the PDF beside the project.
    if (!hasDefaultPrinter()) {
        handPress("cmdPreprint");
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Splitting", QStringLiteral("mn2"));
        const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
        qsizetype at = 0;
        for (const char *word : {"Specimen", "Diameter", "Length", "Weight", "Pmax", "fs", "12.5", "10000", "14.15",
                                 "3.7", "9.55", "A12", "30.5", "20.87"}) {
            at = page.indexOf(QString::fromLatin1(word), at);
            EXPECT_GE(at, 0) << word << ": " << page.toStdString();
        }
        closePreview(preview, &form);
    }
}

} // namespace
} // namespace gv
