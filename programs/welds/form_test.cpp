// The weld form offscreen: a new project seeded, the editor keys with the pick list on the welding and failure
// rows, "Calculate", the save and reload round trip, and the printed page read back with pdftotext.
#include "programs/welds/form.h"

#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "frame/form/formbuild.h"
#include "programs/welds/calculation.h"
#include "programs/welds/shapes.h"
#include "frame/graphs/picturebox.h"
#include "platform/printing.h"
#include "platform/recorder.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace gv {
namespace {

class WeldsFormTest : public ProgramFormTest<WeldsForm> {
protected:
    WeldsFormTest()
        : ProgramFormTest(QStringLiteral("WELDS_"), QStringLiteral("Weld Lab"), HeadLayout::WideMaterialHeadLayout)
    {
    }
    QListWidget *pick() { return find<QListWidget>("lstSpecimen"); }
};

// Specimen 1's reduced section typed "20*10" is named by "Calculate"; specimen 2 typed and changed then (its own
// column) says nothing of specimen 1 again; specimen 1's section typed "20*11" is a change of its column and is named.
TEST_F(WeldsFormTest, ASpecimensLineComesAgainOnlyAfterAChangeOfItsColumn)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Once")));
    QLineEdit *e = box("txtData");
    retypeCell(e, kReducedRow - kMaterialRow, 0, "20*10");
    retypeCell(e, kMaxLoadRow - kMaterialRow, 0, "5000");
    expectCalculateSays("Specimen No.1: Dimension of Reduced Section (mm) \"20*10\" has no \"x\"");
    retypeCell(e, kReducedRow - kMaterialRow, 1, "20x10");
    retypeCell(e, kMaxLoadRow - kMaterialRow, 1, "5000");
    expectCalculateSays(nullptr);
    EXPECT_EQ(grid("MSHWelds")->textMatrix(kTensileRow, 2), "25.00");
    retypeCell(e, kMaxLoadRow - kMaterialRow, 1, "6000");
    expectCalculateSays(nullptr);
    retypeCell(e, kReducedRow - kMaterialRow, 0, "20*11");
    expectCalculateSays("Specimen No.1: Dimension of Reduced Section (mm) \"20*11\" has no \"x\"");
}

// A reduced section typed by hand with an upper-case "X" ("20X10") is the same 20 by 10 mm: area 20 x 10 = 200.00
// mm^2 and strength 5000 / 200 = 25.00 kg/mm^2, without a word; a sign that is no "x" at all is still named.
TEST_F(WeldsFormTest, AnUpperCaseXJoinsTheTwoSizesOfTheReducedSection)
{
    open(makeProject(QStringLiteral("X1"), QStringLiteral("Sizes")));
    QLineEdit *e = box("txtData");
    retypeCell(e, 0, 0, "Steel");
    retypeCell(e, kReducedRow - kMaterialRow, 0, "20X10");
    retypeCell(e, kMaxLoadRow - kMaterialRow, 0, "5000");
    ReadingsGrid *g = grid("MSHWelds");
    // Each stored cell shows what it gives at once, before "Calculate": 20 x 10 = 200 mm^2, 5000 / 200 = 25.00.
    EXPECT_EQ(g->textMatrix(kAreaRow, 1), "200.00");
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "25.00");
    retypeCell(e, kMaxLoadRow - kMaterialRow, 0, "5150");
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "25.75"); // 5150 / 200
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    retypeCell(e, kMaxLoadRow - kMaterialRow, 0, "5000");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(kAreaRow, 1), "200.00");
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "25.00");
    retypeCell(e, kReducedRow - kMaterialRow, 0, "20*10");
    expectCalculateSays(
        "Specimen No.1: Dimension of Reduced Section (mm) \"20*10\" has no \"x\" between its two sizes.");
    EXPECT_EQ(g->textMatrix(kAreaRow, 1), "");
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "");
}

// The loads seen slipped on a laboratory's sheet for SS400 welds of 20 x 10 = 200 mm^2, typed by hand: 5150 gives
// 5150 / 200 = 25.75 kg/mm^2; 51500 gave 257.50 and 0 gave 0.00, neither a weld's strength. "Calculate" names the
// Maximum Load with the reduced section and leaves the strength blank, never 0.00.
TEST_F(WeldsFormTest, AMaximumLoadNoWeldTakesIsNamedAndItsStrengthLeftBlank)
{
    const struct {
        const char *load, *tensile, *says;
    } cases[] = {
        {"5150", "25.75", nullptr},
        {"51500", "",
         "Specimen No.1: Maximum Load (kg) 51500 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) "
         "\"20x10\" gives a tensile strength of 257.50 kg/mm^2, beyond a weld's tensile strength of 10 to 90 kg/mm^2"},
        {"0", "",
         "Specimen No.1: Maximum Load (kg) 0 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) "
         "\"20x10\" gives a tensile strength of 0.00 kg/mm^2, beyond"},
    };
    open(makeProject(QStringLiteral("L1"), QStringLiteral("Slip")));
    QLineEdit *e = box("txtData");
    retypeCell(e, 0, 0, "SS400");
    retypeCell(e, kReducedRow - kMaterialRow, 0, "20x10");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load);
        retypeCell(e, kMaxLoadRow - kMaterialRow, 0, c.load);
        expectCalculateSays(c.says);
        EXPECT_EQ(grid("MSHWelds")->textMatrix(kAreaRow, 1), "200.00");
        EXPECT_EQ(grid("MSHWelds")->textMatrix(kTensileRow, 1).toStdString(), c.tensile);
    }
}

TEST_F(WeldsFormTest, NewProjectSeededAndKeysWalkTheBlock)
{
    const QString path = makeProject(QStringLiteral("N1"), QStringLiteral("Bridge"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT1")), "3");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_no FROM RESULT1 WHERE rowid = 3")), " 3");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_failure FROM RESULT1 WHERE rowid = 2")), "   ");
    ReadingsGrid *g = grid("MSHWelds");
    EXPECT_EQ(g->textMatrix(1, 2), "   ");
    EXPECT_EQ(g->textMatrix(8, 0), "Tensile Strength of Production Welds (kg/mm^2)");
    EXPECT_EQ(g->textMatrix(0, 3), "Specimen No.3");
    EXPECT_EQ(g->colWidth(1), 1813);
    EXPECT_EQ(g->cellBackColor(7, 2), QColor(0xC0, 0xFF, 0xFF));
    open(path); // a second opening adds no rows
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT1")), "3");

    press("cmdInput");
    QLineEdit *e = box("txtData");
    EXPECT_EQ(cellOf(g), QPoint(1, 1));
    e->setText(QStringLiteral("typed")); // left with an arrow: not stored
    struct Step {
        Qt::Key key;
        int row, col;
        const char *first; // the pick list's first entry; nullptr: hidden
    };
    const Step steps[] = {
        {Qt::Key_Up, 1, 1, nullptr},           {Qt::Key_Left, 1, 1, nullptr},
        {Qt::Key_Down, 2, 1, "Butt Weld"},     {Qt::Key_Right, 2, 2, "Butt Weld"},
        {Qt::Key_Right, 2, 3, "Butt Weld"},    {Qt::Key_Right, 3, 1, nullptr}, // the wrap closes the list
        {Qt::Key_Down, 4, 1, nullptr},         {Qt::Key_Down, 5, 1, nullptr},
        {Qt::Key_Right, 5, 2, nullptr},        {Qt::Key_Right, 5, 3, nullptr},
        {Qt::Key_Right, 6, 1, nullptr}, // the wrap onto a pick row: still closed
        {Qt::Key_Right, 6, 2, "Between Weld"}, {Qt::Key_Down, 6, 2, "Between Weld"}, // Down on row 6: nothing
        {Qt::Key_Up, 5, 2, nullptr},
    };
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(g), QPoint(st.row, st.col)) << st.row << "," << st.col;
        EXPECT_EQ(pick()->isVisible(), st.first != nullptr) << st.row << "," << st.col;
        if (st.first && pick()->count() > 0) {
            EXPECT_EQ(pick()->item(0)->text(), QString::fromLatin1(st.first));
        }
    }
    EXPECT_EQ(g->textMatrix(1, 1), "   ");
    // Right on row 6, column 3 stays and puts the cell's text back.
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(6, 3));
    e->setText(QStringLiteral("dropped"));
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(6, 3));
    EXPECT_EQ(e->text(), "   ");
    press("cmdStop");
    EXPECT_FALSE(pick()->isVisible());
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(cellOf(g), QPoint(1, 1));
}

TEST_F(WeldsFormTest, EditorAndPickListToCalculate)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Tank")));
    ReadingsGrid *g = grid("MSHWelds");
    press("cmdInput");
    QLineEdit *e = box("txtData");
    enter(e, QStringLiteral("SS400"));
    key(e, Qt::Key_Down);
    ASSERT_TRUE(pick()->isVisible());
    QListWidgetItem *fillet = pick()->item(1);
    ASSERT_TRUE(fillet);
    EXPECT_EQ(fillet->text(), "Fillet Weld");
    QTest::mouseClick(pick()->viewport(), Qt::LeftButton, {}, pick()->visualItemRect(fillet).center());
    settle();
    EXPECT_EQ(e->text(), "Fillet Weld");
    EXPECT_EQ(g->textMatrix(2, 1), "Fillet Weld"); // a pick stores as Enter does
    key(e, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(2, 1), "Fillet Weld");
    EXPECT_TRUE(pick()->isVisible());
    key(e, Qt::Key_Down);
    EXPECT_FALSE(pick()->isVisible());
    enter(e, QStringLiteral("20 x 10"));
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Down);
    enter(e, QStringLiteral("5000"));
    press("cmdStop");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString(); // the empty specimens pass silently
    EXPECT_EQ(g->textMatrix(7, 1), "200.00");
    EXPECT_EQ(g->textMatrix(8, 1), "25.00");
    EXPECT_EQ(g->textMatrix(7, 2), QString());
}

TEST_F(WeldsFormTest, SavedReloadedAndPrinted)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Pier"));
    open(path);
    ReadingsGrid *g = grid("MSHWelds");
    const QString thai = QString::fromUtf8("เหล็กกล้า");
    const QStringList one{"it's", "Butt Weld", "20.004x1", "20x1", "1500", "Out of Weld"};
    const QStringList three{thai, "Fillet Weld", "25x12", "25x11", "7500", "Between Weld"};
    for (int r = 0; r < one.size(); ++r) {
        g->setTextMatrix(r + 1, 1, one[r]);
        g->setTextMatrix(r + 1, 2, QString()); // specimen 2 left empty between filled ones
        g->setTextMatrix(r + 1, 3, three[r]);
    }
    form.CalculateWeldStrength();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(8, 1), "75.00"); // 1500 / 20.00, the area as shown
    EXPECT_EQ(g->textMatrix(8, 3), "25.00"); // 7500 / (25 x 12)
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    ASSERT_TRUE(saveByHand()); // saving twice adds no rows
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT1")), "3");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_area FROM RESULT1 WHERE result_no = ' 1'")), "20.00");

    for (int r = 1; r <= kTensileRow; ++r)
        for (int s = 1; s <= kWeldSpecimens; ++s)
            g->setTextMatrix(r, s, QStringLiteral("stale"));
    open(path);
    EXPECT_EQ(g->textMatrix(1, 1), "it's");
    EXPECT_EQ(g->textMatrix(1, 2), QString());
    EXPECT_EQ(g->textMatrix(8, 2), QString());
    EXPECT_EQ(g->textMatrix(1, 3), thai);
    EXPECT_EQ(g->textMatrix(6, 3), "Between Weld");
    EXPECT_EQ(g->textMatrix(7, 3), "300.00");

    ASSERT_TRUE(form.PrintReport(PrintTo::Pdf)) << boxes.last().text.toStdString();
    const QString text =
        reporttest::pdfPageText(QFileInfo(path).path() + QStringLiteral("/WELDS_R1.pdf"), 1, true).simplified();
    for (const char *want :
         {"Tensile Strength Determination", "Specimen No.3", "75.00", "300.00", "Out of Weld", "Page : 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(want))) << want << "\n" << text.toStdString();

    // A value wider than its column: refused whole, naming the specimen and the row; nothing written.
    g->setTextMatrix(1, 3, QStringLiteral("ABCDEFGHIJK"));
    g->setTextMatrix(5, 1, QStringLiteral("200"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Specimen No.3"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Material"))) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_maxload FROM RESULT1 WHERE result_no = ' 1'")), "1500");
}

// A reduced section of two five-character sizes, "wwwww x ttttt", goes in whole through the editor and is
// calculated and saved as typed; a fourteenth character is refused with a note naming the row, and an unreadable
// size is named at "Calculate" with its specimen left blank.
// 25.4 x 12.7 = 322.58 mm^2, 10000 / 322.58 = 31.00; 10.50 x 20.40 = 214.20 mm^2, 10000 / 214.20 = 46.69.
TEST_F(WeldsFormTest, AReducedSectionOfTwoFiveCharacterSizesIsTypedCalculatedAndSaved)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Bridge"));
    open(path);
    ReadingsGrid *g = grid("MSHWelds");
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    key(e, Qt::Key_Down);
    key(e, Qt::Key_Down);
    ASSERT_EQ(cellOf(g), QPoint(kReducedRow, 1));
    enter(e, QStringLiteral("25.4 x 12.7"));
    key(e, Qt::Key_Right);
    enter(e, QStringLiteral("10.50 x 20.40"));
    key(e, Qt::Key_Right);
    clearInputNote();
    QTest::keyClicks(e, QStringLiteral("12.345 x 10.25"));
    EXPECT_EQ(e->text(), QStringLiteral("12.345 x 10.2"));
    EXPECT_EQ(inputNote(), QStringLiteral("Dimension of Reduced Section (mm): at most 13 characters"));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    enter(e, QStringLiteral("25.4 x 12.7a"));
    key(e, Qt::Key_Right); // on to the rupture section
    key(e, Qt::Key_Down);
    ASSERT_EQ(cellOf(g), QPoint(kMaxLoadRow, 1));
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        enter(e, QStringLiteral("10000"));
        key(e, Qt::Key_Right);
    }
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(kReducedRow, 1), "25.4 x 12.7");
    EXPECT_EQ(g->textMatrix(kReducedRow, 2), "10.50 x 20.40");

    handPress("cmdCal");
    EXPECT_EQ(g->textMatrix(kAreaRow, 1), "322.58");
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "31.00");
    EXPECT_EQ(g->textMatrix(kAreaRow, 2), "214.20");
    EXPECT_EQ(g->textMatrix(kTensileRow, 2), "46.69");
    EXPECT_EQ(g->textMatrix(kAreaRow, 3), "");
    EXPECT_EQ(g->textMatrix(kTensileRow, 3), "");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("Specimen No.3: Dimension of Reduced Section (mm)")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"12.7a\" is not a number"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Specimen No.1"))) << said.toStdString();

    boxes.clear();
    handClickShown(find<QWidget>("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_dimension1 FROM RESULT1 WHERE result_no = ' 1'")),
              "25.4 x 12.7");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_dimension1 FROM RESULT1 WHERE result_no = ' 2'")),
              "10.50 x 20.40");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_area FROM RESULT1 WHERE result_no = ' 1'")), "322.58");
}

// "25.4 x 12.5", an ordinary rupture size, goes in whole through the editor and stays whole on the form, in the file
// and on the printed page; a fourteenth character is refused with a note naming the row.
TEST_F(WeldsFormTest, ARuptureSectionOfTwoFiveCharacterSizesIsKeptWhole)
{
    const QString path = makeProject(QStringLiteral("R4"), QStringLiteral("Bridge"));
    open(path);
    ReadingsGrid *g = grid("MSHWelds");
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (int i = 0; i < 3; ++i)
        key(e, Qt::Key_Down);
    ASSERT_EQ(cellOf(g), QPoint(kRuptureRow, 1));
    enter(e, QStringLiteral("25.4 x 12.5"));
    key(e, Qt::Key_Right);
    clearInputNote();
    QTest::keyClicks(e, QStringLiteral("12.50 x 10.255"));
    EXPECT_EQ(e->text(), QStringLiteral("12.50 x 10.25"));
    EXPECT_EQ(inputNote(), QStringLiteral("Dimension of Rupture Section (mm): at most 13 characters"));
    QTest::keyClick(e, Qt::Key_Return);
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(kRuptureRow, 1), "25.4 x 12.5");
    EXPECT_EQ(g->textMatrix(kRuptureRow, 2), "12.50 x 10.25");

    handClickShown(find<QWidget>("tblMenuButton2"));
    EXPECT_EQ(refusals(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_dimension2 FROM RESULT1 WHERE result_no = ' 1'")),
              "25.4 x 12.5");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_dimension2 FROM RESULT1 WHERE result_no = ' 2'")),
              "12.50 x 10.25");

    handPress("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    const QString pdf = reportPdfFile(path, QStringLiteral("Welds"));
    printFromPreviewToPdf(w, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
    const QString text = reporttest::pdfPageText(pdf, 1).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("25.4 x 12.5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12.50 x 10.25"))) << text.toStdString();
    w->close();
}

// A project whose RESULT1 was made with the reduced and rupture sections in ten characters, specimen 2 filled.
QString makeNarrowProject(const QString &path)
{
    Database db;
    EXPECT_TRUE(db.open(path));
    EXPECT_TRUE(db.exec(QStringLiteral(
        "CREATE TABLE RESULT1(result_no text(3),result_material text(10),result_weld text(15),result_dimension1 "
        "text(10),result_area text(10),result_dimension2 text(10),result_maxload text(10),result_tensile "
        "text(10),result_failure text(20))")));
    const QList<QStringList> rows{{" 1", "   ", "   ", "   ", "   "},
                                  {" 2", "SS400", "Butt Weld", "20x10", "5000"},
                                  {" 3", "   ", "   ", "   ", "   "}};
    for (const QStringList &row : rows)
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO RESULT1 (result_no,result_material,result_weld,"
                                           "result_dimension1,result_maxload) VALUES (?,?,?,?,?)"),
                            row));
    return path;
}

// Such a project opens as it is, every specimen read, and takes what fits its columns at the toolbar's save.
TEST_F(WeldsFormTest, AProjectWithANarrowReducedSectionOpensAndSaves)
{
    const QString path = makeNarrowProject(makeProject(QStringLiteral("R2"), QStringLiteral("Pier")));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHWelds");
    EXPECT_EQ(g->textMatrix(kMaterialRow, 2), "SS400");
    EXPECT_EQ(g->textMatrix(kReducedRow, 2), "20x10");
    handPress("cmdCal");
    EXPECT_EQ(g->textMatrix(kTensileRow, 2), "25.00"); // 5000 / (20 x 10)
    handClickShown(find<QWidget>("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_tensile FROM RESULT1 WHERE result_no = ' 2'")), "25.00");
}

// In such a project a size longer than the narrow column, reduced or rupture section alike, is refused at the
// toolbar's save with a message naming the column as the grid shows it, its width and the file; nothing is written.
TEST_F(WeldsFormTest, AProjectWithNarrowSectionsRefusesALongerSizeAtSave)
{
    struct Case {
        int row;
        const char *column, *caption;
    };
    const Case cases[] = {{kReducedRow, "result_dimension1", "Dimension of Reduced Section (mm)"},
                          {kRuptureRow, "result_dimension2", "Dimension of Rupture Section (mm)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        const QString path = makeNarrowProject(makeProject(QStringLiteral("N%1").arg(c.row), QStringLiteral("Pier")));
        open(path);
        handPress("cmdInput");
        QLineEdit *e = box("txtData");
        for (int i = 1; i < c.row; ++i)
            key(e, Qt::Key_Down);
        key(e, Qt::Key_Right);
        ASSERT_EQ(cellOf(grid("MSHWelds")), QPoint(c.row, 2));
        enter(e, QStringLiteral("25.4 x 12.5"));
        handPress("cmdStop");
        boxes.clear();
        handClickShown(find<QWidget>("tblMenuButton2"));
        ASSERT_EQ(refusals(), 1);
        const QString said = boxes.last().text;
        // The column as the grid shows it, and the file that keeps the narrow width.
        EXPECT_EQ(said, QStringLiteral("Specimen No.2: \"%1\" holds 11 characters, but the project file \"%2\" keeps "
                                       "at most 10 characters there. Nothing was saved.")
                            .arg(QString::fromLatin1(c.caption), path));
        EXPECT_TRUE(said.endsWith(QStringLiteral("Nothing was saved."))) << said.toStdString();
        EXPECT_EQ(firstValue(path, QStringLiteral("SELECT %1 FROM RESULT1 WHERE result_no = ' 2'")
                                       .arg(QString::fromLatin1(c.column))),
                  c.row == kReducedRow ? "20x10" : "");
        EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_tensile FROM RESULT1 WHERE result_no = ' 2'")), "");
    }
}

// The weld outline drawn under a caption of the shape frames: the red lines of the picture just above it.
QList<QLineF> weldLinesAbove(QGroupBox *frame, const QString &caption)
{
    QLabel *label = nullptr;
    for (QLabel *l : frame->findChildren<QLabel *>())
        if (l->text() == caption)
            label = l;
    if (!label)
        return {};
    QList<QLineF> lines;
    int pictures = 0;
    for (PictureBox *box : frame->findChildren<PictureBox *>()) {
        const QRect g = box->geometry();
        if (g.center().x() < label->geometry().left() || g.center().x() > label->geometry().right() ||
            g.bottom() > label->geometry().top() || !box->drawing())
            continue;
        ++pictures;
        RecordingSurface s = RecordingSurface::picture(box->twips().width(), box->twips().height());
        box->drawing()(s, QRectF(QPointF(0, 0), box->twips()));
        for (const RecordedItem &i : s.items())
            if (i.kind == RecordedItem::Kind::Line && i.color == kWeldMetal)
                lines << QLineF(i.p1, i.p2);
    }
    EXPECT_EQ(pictures, 1) << caption.toStdString();
    return lines;
}

bool upright(const QLineF &l)
{
    return std::abs(l.dx()) < 1 && std::abs(l.dy()) >= 1;
}
bool slanted(const QLineF &l)
{
    return std::abs(l.dx()) >= 1 && std::abs(l.dy()) >= 1;
}

// Closed triangles among the lines: three lines each sharing an end with the other two, at three distinct corners.
int triangles(const QList<QLineF> &lines)
{
    const auto same = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1; };
    // The end two lines share, if any.
    const auto corner = [&](const QLineF &a, const QLineF &b) -> std::optional<QPointF> {
        for (QPointF p : {a.p1(), a.p2()})
            if (same(p, b.p1()) || same(p, b.p2()))
                return p;
        return std::nullopt;
    };
    int count = 0;
    for (int i = 0; i < lines.size(); ++i)
        for (int j = i + 1; j < lines.size(); ++j)
            for (int k = j + 1; k < lines.size(); ++k) {
                const auto a = corner(lines[i], lines[j]), b = corner(lines[j], lines[k]),
                           c = corner(lines[i], lines[k]);
                if (a && b && c && !same(*a, *b) && !same(*b, *c) && !same(*a, *c))
                    ++count;
            }
    return count;
}

// How many of the slanted lines end at one common point (the root of a V).
int slantedMeetingAtOnePoint(const QList<QLineF> &lines)
{
    int most = 0;
    for (const QLineF &l : lines)
        for (QPointF end : {l.p1(), l.p2()}) {
            int meeting = 0;
            for (const QLineF &m : lines)
                if (slanted(m) && (QLineF(m.p1(), end).length() < 1 || QLineF(m.p2(), end).length() < 1))
                    ++meeting;
            most = std::max(most, meeting);
        }
    return most;
}

// Each weld shape is drawn above its caption: a normal butt joint a straight gap between two upright faces, a
// single V two slanted faces meeting at the root (closed by the crown), a double V four meeting halfway down (two
// such Vs), each fillet weld two triangles.
TEST_F(WeldsFormTest, EachWeldShapeIsDrawnAboveItsCaption)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("Shapes")));
    const struct {
        const char *frame, *caption;
        int upright, slanted, meeting, triangles;
    } cases[] = {
        {"fraButtWeld", "Normal", 2, 0, 0, 0},
        {"fraButtWeld", "Single V", 0, 2, 2, 1},
        {"fraButtWeld", "Double V", 0, 4, 4, 2},
        {"fraFilletWeld", "Side Weld", 2, 2, 1, 2},
        {"fraFilletWeld", "Transverse Weld", 2, 2, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        auto *frame = form.findChild<QGroupBox *>(QString::fromLatin1(c.frame));
        ASSERT_NE(frame, nullptr);
        const QList<QLineF> lines = weldLinesAbove(frame, QString::fromLatin1(c.caption));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), upright), c.upright);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), slanted), c.slanted);
        EXPECT_EQ(slantedMeetingAtOnePoint(lines), c.meeting);
        EXPECT_EQ(triangles(lines), c.triangles);
    }
    // The straight gap: two upright faces of one height, apart.
    const QList<QLineF> normal =
        weldLinesAbove(form.findChild<QGroupBox *>(QStringLiteral("fraButtWeld")), QStringLiteral("Normal"));
    QList<QLineF> faces;
    for (const QLineF &l : normal)
        if (upright(l))
            faces << l;
    ASSERT_EQ(faces.size(), 2);
    EXPECT_NEAR(std::abs(faces[0].dy()), std::abs(faces[1].dy()), 1);
    EXPECT_GT(std::abs(faces[0].x1() - faces[1].x1()), 50);
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Specimen No.1: reduced section 20x10, 5000 kg: area 20 x 10 = 200.00 mm^2, strength 5000 / 200 = 25.00 kg/mm^2;
// Specimen No.2: 20.004x1, 1500 kg: 20.004 shown as 20.00 mm^2, 1500 / 20.00 = 75.00 kg/mm^2 (not 74.99 from
// 20.004); Specimen No.3 left empty.
TEST_F(WeldsFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *g = grid("MSHWelds");
    QLineEdit *e = box("txtData");
    const auto column = [&](int s) {
        QStringList cells;
        for (int r = kMaterialRow; r <= kTensileRow; ++r)
            cells << g->textMatrix(r, s).trimmed();
        return cells.join(u'|').toStdString();
    };

    // 1: "Input Data" floats the box over "Material" of "Specimen No.1"; typing dropped with Esc leaves the cell as it
    // was, Enter stores, Right past "Specimen No.3" goes on to the next row.
    handPress("cmdInput");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(cellOf(g), QPoint(kMaterialRow, 1));
    EXPECT_EQ(g->textMatrix(kMaterialRow, 0), "Material");
    EXPECT_EQ(g->textMatrix(0, 1), "Specimen No.1");
    EXPECT_TRUE(e->geometry().intersects(g->cellGeometry(kMaterialRow, 1)));
    // 2: the blanks a new project holds are replaced by the first character typed.
    QTest::keyClicks(e, QStringLiteral("X"));
    EXPECT_EQ(e->text(), "X");
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Right);
    EXPECT_EQ(g->textMatrix(kMaterialRow, 1).trimmed(), "");
    key(e, Qt::Key_Left);
    for (const char *v : {"Steel", "Steel"}) {
        enter(e, QString::fromLatin1(v));
        settle();
        key(e, Qt::Key_Right);
    }
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(kWeldTypeRow, 1));
    // 7: "Type of Welding" offers its two kinds once the box comes there along the grid, not by the wrap from the row
    // above; one clicked and Enter stores it.
    EXPECT_FALSE(pick()->isVisible());
    key(e, Qt::Key_Up);
    key(e, Qt::Key_Down);
    for (int s : {1, 2}) {
        ASSERT_TRUE(pick()->isVisible()) << s;
        EXPECT_EQ(itemsOf(pick()), QStringList({"Butt Weld", "Fillet Weld"}));
        QTest::mouseClick(pick()->viewport(), Qt::LeftButton, {}, pick()->visualItemRect(pick()->item(s - 1)).center());
        settle();
        key(e, Qt::Key_Return);
        key(e, Qt::Key_Right);
    }
    EXPECT_EQ(g->textMatrix(kWeldTypeRow, 1), "Butt Weld");
    EXPECT_EQ(g->textMatrix(kWeldTypeRow, 2), "Fillet Weld");
    // 3 and 8: Tab stores as Enter does and moves on: the sections, the loads, then "Type of Failure", whose list
    // offers its two kinds, again once the box comes along the grid.
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(kReducedRow, 1));
    for (const char *v : {"20x10", "20.004x1", "", "19x10", "1x1", "", "5000", "1500", ""}) {
        QTest::keyClicks(e, QString::fromLatin1(v));
        key(e, Qt::Key_Tab);
    }
    EXPECT_EQ(cellOf(g), QPoint(kFailureRow, 1));
    EXPECT_FALSE(pick()->isVisible());
    key(e, Qt::Key_Up);
    key(e, Qt::Key_Down);
    ASSERT_TRUE(pick()->isVisible());
    EXPECT_EQ(itemsOf(pick()), QStringList({"Between Weld", "Out of Weld"}));
    QTest::keyClicks(e, QStringLiteral("Between Weld"));
    key(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("Out of Weld"));
    key(e, Qt::Key_Return);
    // Each column shows its area and strength as soon as its cells are stored: 200.00 and 5000 / 200 = 25.00;
    // 20.00 and 1500 / 20.00 = 75.00.
    EXPECT_EQ(column(1), "Steel|Butt Weld|20x10|19x10|5000|Between Weld|200.00|25.00");
    EXPECT_EQ(column(2), "Steel|Fillet Weld|20.004x1|1x1|1500|Out of Weld|20.00|75.00");
    // 3 and 2: a click brings the box with the whole text selected; End puts the cursor at its end to edit it; Esc
    // gives the cell its stored text back, Esc again ends the entry and the focus goes on to "Calculate".
    handPressCell(g, kMaxLoadRow, 1);
    settle();
    EXPECT_EQ(cellOf(g), QPoint(kMaxLoadRow, 1));
    EXPECT_EQ(e->selectedText(), "5000");
    key(e, Qt::Key_End);
    QTest::keyClicks(e, QStringLiteral("0"));
    EXPECT_EQ(e->text(), "50000");
    key(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), "5000");
    key(e, Qt::Key_Escape);
    EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("cmdCal"));
    EXPECT_EQ(g->textMatrix(kMaxLoadRow, 1), "5000");
    // 6: each place keeps its own number of characters; one past it is refused with a note, the text kept whole.
    const struct {
        int row;
        const char *typed, *kept, *note;
    } limits[] = {
        {kMaterialRow, "StainlessXY", "StainlessX", "Material: at most 10 characters"},
        {kWeldTypeRow, "Butt Weld Joint1", "Butt Weld Joint", "Type of Welding: at most 15 characters"},
        {kReducedRow, "25.40 x 12.705", "25.40 x 12.70", "Dimension of Reduced Section (mm): at most 13 characters"},
        {kFailureRow, "Between Weld in Sheet", "Between Weld in Shee", "Type of Failure: at most 20 characters"},
    };
    handPress("cmdInput");
    for (const auto &l : limits) {
        typeAtCell(e, g, l.row, 3, l.typed);
        expectKeptWithNote(e, l.kept, l.note);
        key(e, Qt::Key_Escape);
    }
    // 9: "Stop" drops a value typed and not stored; "Calculate" stores it first.
    typeAtCell(e, g, kMaxLoadRow, 1, "6000");
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(kMaxLoadRow, 1), "5000");
    EXPECT_EQ(column(3), "|||||||");
    handPress("cmdInput");
    typeAtCell(e, g, kMaxLoadRow, 1, "6000");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(kTensileRow, 1), "30.00"); // 6000 / 200
    typeInto("cmdInput", "txtData", kMaxLoadRow - 1, 0, QStringLiteral("5000"));
    handPress("cmdStop");
    // 8 and the formulas; the empty specimen is passed over without a word.
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(column(1), "Steel|Butt Weld|20x10|19x10|5000|Between Weld|200.00|25.00");
    EXPECT_EQ(column(2), "Steel|Fillet Weld|20.004x1|1x1|1500|Out of Weld|20.00|75.00");
    EXPECT_EQ(column(3), "|||||||");

    // A section or load that does not read, or one no weld can have, is named once; only the results that need it
    // are blank and the other specimen is still computed. The rupture section is not checked. 0.01 x 0.1 = 0.001
    // mm^2 is no plate's section; 99999 x 99999 = 9999800001.00 takes 13 characters; 1E300 / 200 = 5E+297 kg/mm^2 and
    // 0 / 200 = 0.00 are no weld's strength.
    const struct {
        int row;
        const char *typed, *said, *area, *strength;
    } faults[] = {
        {kReducedRow, "20x10mm",
         "Specimen No.1: Dimension of Reduced Section (mm) \"20x10mm\": \"10mm\" is not a number.", "", ""},
        {kReducedRow, "2x3x4", "Specimen No.1: Dimension of Reduced Section (mm) \"2x3x4\": \"3x4\" is not a number.",
         "", ""},
        {kReducedRow, "20X10", nullptr, "200.00", "25.00"},
        {kReducedRow, "20x", "Specimen No.1: Dimension of Reduced Section (mm) \"20x\" has a blank size.", "", ""},
        {kReducedRow, "", "Specimen No.1: Dimension of Reduced Section (mm) is blank.", "", ""},
        {kReducedRow, "-22x10",
         "Specimen No.1: Dimension of Reduced Section (mm) \"-22x10\": the size \"-22\" must be above 0.", "", ""},
        {kReducedRow, "0.01x0.1",
         "Specimen No.1: Dimension of Reduced Section (mm) \"0.01x0.1\" gives an area of 0.00 mm^2, beyond an area of "
         "a reduced section of 20 to 10000 mm^2",
         "", ""},
        // 200 x 200 = 40000 mm^2, four times the largest plate's; 5000 / 40000 would be 0.13.
        {kReducedRow, "200x200",
         "Specimen No.1: Dimension of Reduced Section (mm) \"200x200\" gives an area of 40000.00 mm^2, beyond an area "
         "of a reduced section of 20 to 10000 mm^2",
         "", ""},
        {kReducedRow, "99999x99999",
         "Specimen No.1: the area from Dimension of Reduced Section (mm) \"99999x99999\" is too large for its column",
         "", ""},
        {kMaxLoadRow, "1,5", "Specimen No.1: Maximum Load (kg) \"1,5\" is not a number.", "200.00", ""},
        {kMaxLoadRow, "", "Specimen No.1: Maximum Load (kg) is blank.", "200.00", ""},
        {kMaxLoadRow, "-1", "Specimen No.1: Maximum Load (kg) is -1: it must be 0 or more.", "200.00", ""},
        {kMaxLoadRow, "1E300",
         "Specimen No.1: Maximum Load (kg) 1E300 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) "
         "\"20x10\" gives a tensile strength of 5E+297 kg/mm^2, beyond a weld's tensile strength of 10 to 90 kg/mm^2",
         "200.00", ""},
        {kMaxLoadRow, "0",
         "Specimen No.1: Maximum Load (kg) 0 over the area 200.00 mm^2 of Dimension of Reduced Section (mm) "
         "\"20x10\" gives a tensile strength of 0.00 kg/mm^2, beyond a weld's tensile strength of 10 to 90 kg/mm^2",
         "200.00", ""},
        {kRuptureRow, "abc", nullptr, "200.00", "25.00"},
    };
    const auto retype = [&](int row, const char *value) { retypeCell(e, row - kMaterialRow, 0, value); };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.typed);
        retype(f.row, f.typed);
        expectCalculateSays(f.said);
        EXPECT_EQ(g->textMatrix(kAreaRow, 1), f.area);
        EXPECT_EQ(g->textMatrix(kTensileRow, 1), f.strength);
        EXPECT_EQ(g->textMatrix(kTensileRow, 2), "75.00");
        retype(f.row, f.row == kReducedRow ? "20x10" : f.row == kMaxLoadRow ? "5000" : "19x10");
    }

    // Saving: the disk button works the test out and saves the three specimens at once.
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](int s) {
        return firstValue(path, QStringLiteral("SELECT result_material || '|' || result_weld || '|' || "
                                               "result_dimension1 || '|' || result_dimension2 || '|' || result_maxload "
                                               "|| '|' || result_failure || '|' || result_area || '|' || "
                                               "result_tensile FROM RESULT1 WHERE rowid = %1")
                                    .arg(s));
    };
    EXPECT_EQ(stored(1), "Steel|Butt Weld|20x10|19x10|5000|Between Weld|200.00|25.00");
    EXPECT_EQ(stored(2), "Steel|Fillet Weld|20.004x1|1x1|1500|Out of Weld|20.00|75.00");

    // Print Preview and Print: "Tensile Strength Determination" with the rows of the specimens as the grid shows
    // them; without a printer the report is the PDF beside the project.
    if (!hasDefaultPrinter()) {
        handPress("cmdPreprint");
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Welds", QStringLiteral("mn2"));
        expectPdfPageShows(pdf, 1,
                           {"Tensile Strength Determination", "Butt Weld", "Fillet Weld", "20x10", "20.004x1",
                            "Out of Weld", "200.00", "20.00", "25.00", "75.00"},
                           true);
        closePreview(preview, &form);
    }
}

} // namespace
} // namespace gv
