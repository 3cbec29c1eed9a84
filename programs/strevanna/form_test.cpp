// The brick compression form offscreen: a new project, the editor keys with the size pick list, specimens typed
// through the editor and the pick list and calculated, the save and reload round trip, and the printed page read
// back with pdftotext.
#include "programs/strevanna/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/strevanna/calculation.h"
#include "programs/checks/typingtesting.h"
#include "programs/checks/printtesting.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace gv {
namespace {

class StrevannaFormTest : public ProgramFormTest<StrevannaForm> {
protected:
    StrevannaFormTest()
        : ProgramFormTest(QStringLiteral("STREVANNA_"), QStringLiteral("Brick Lab"), HeadLayout::MaterialHeadLayout)
    {
    }
    QListWidget *pick() { return find<QListWidget>("lstSpecimen"); }
    QStringList pickItems() { return itemsOf(pick()); }
    // Writes rows straight into the grid (type, size, load, area, compression).
    void fill(const QList<QStringList> &rows)
    {
        ReadingsGrid *g = grid("MSHCompress");
        g->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < kCompressionCols; ++c)
                g->setTextMatrix(r + 1, c, rows[r].value(c));
    }
    QString stored(const QString &path, const char *column, int row)
    {
        return firstValue(path,
                          QStringLiteral("SELECT %1 FROM RESULT WHERE rowid = %2").arg(QLatin1String(column)).arg(row));
    }
};

// A size not in the list takes its area typed: one typed in the wrong unit, 0.0005 m^2 (22 mm square, no brick's
// bed face), would give 0.05 / 0.0005 = 100.00 MPa, a plausible strength; it is named with its caption and the
// compression left blank, while the next row's typed area of 0.02 gives 0.4 / 0.02 = 20.00 MPa.
TEST_F(StrevannaFormTest, AnAreaNoBrickHasIsNamedAndItsCompressionLeftBlank)
{
    open(makeProject(QStringLiteral("B1"), QStringLiteral("Slip")));
    typeRowsByHand({{"1", "200x100x60", "0.05", "0.0005"}, {"1", "200x100x60", "0.4", "0.02"}});
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("row 1: Area (m^2) 0.0005 is beyond a bed face of 0.001 to 0.2 m2.")))
        << said.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, kAreaCol), "0.0005");
    EXPECT_EQ(g->textMatrix(1, kCompressionCol), "");
    EXPECT_EQ(g->textMatrix(2, kCompressionCol), "20.00");
}

// A load of 1e-300 MN typed by hand gives 1e-300 / 0.0171 = 5.8E-299, 0.00 MPa: no brick breaks under no load, so
// "Calculate" names the row with its load and area in a box of at most 5 rows, and the row is neither printed nor
// in the type 2 average, which is then 0.5 / 0.0171 = 29.24 MPa alone (with it, (29.24 + 0) / 2 = 14.62).
TEST_F(StrevannaFormTest, ALoadOfNextToNothingIsNamedAndLeftOutOfTheAverage)
{
    const QString path = makeProject(QStringLiteral("Z1"), QStringLiteral("Slip"));
    open(path);
    typeRowsByHand({{"2", "190x90x65", "0.5"}, {"2", "190x90x90", "1e-300"}, {"1", "140x65x40", "0.2"}});
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("row 2: the compression 0.00 MPa from Max. Load (MN) 1e-300 and Area "
                                             "(m^2) 0.0171 is beyond a brick's or block's strength of 2 to 110 MPa")))
        << said.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << said.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, kCompressionCol), "29.24");
    EXPECT_EQ(g->textMatrix(2, kCompressionCol), "");
    EXPECT_EQ(g->textMatrix(3, kCompressionCol), "21.98"); // 0.2 / 0.0091

    handPress("cmdPreprint");
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    const QString pdf = reportPdfFile(path, QStringLiteral("Strevanna"));
    printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
    const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
    EXPECT_EQ(page.count(QStringLiteral("29.24")), 2) << page.toStdString(); // its row and the type 2 average
    EXPECT_FALSE(page.contains(QStringLiteral("14.62"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("(^| )0\\.00( |$)")))) << page.toStdString();
    preview->close();
}

TEST_F(StrevannaFormTest, NewProjectSeedsFiftyRowsAndShowsOneBlankRow)
{
    const QString path = makeProject(QStringLiteral("N1"), QStringLiteral("Wall"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Brick Lab\nCompression Test of Bricks");
    EXPECT_EQ(find<QTabWidget>("SSTData")->tabText(0), "Data Monitor Determination");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT")), "50");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_no FROM RESULT WHERE rowid = 50")), " 50");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_area FROM RESULT WHERE rowid = 7")), "   ");
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->rows(), 2);
    // Five equal columns, sharing the grid's width beside its vertical bar.
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(g->colWidth(c), g->colWidth(0)) << c;
    EXPECT_EQ(g->textMatrix(0, 2), "Max. Load (MN)");
    // A row without a listed size takes its area typed: only the compression shows the computed colour.
    EXPECT_NE(g->cellBackColor(1, 3), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(g->cellBackColor(1, 4), QColor(0xC0, 0xFF, 0xFF));
    open(path); // a second open adds no rows
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT")), "50");
    EXPECT_TRUE(find<QWidget>("cmdPrint")->isHidden());
}

// The large project's 60 rows bring the grid's vertical bar: every heading, centred in its cell as the grid draws it
// (3 px in from either side), lies whole inside the part of the grid the bars leave in view.
TEST_F(StrevannaFormTest, HeadingsShowWholeBesideTheScrollBarOfALargeProject)
{
    expectLargeProjectHeadingsWhole(makeStrevannaLargeFixture, "MSHCompress");
}

TEST_F(StrevannaFormTest, EditorKeysAndThePickList)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    ReadingsGrid *g = grid("MSHCompress");
    fill({{"1"}, {"2"}, {"3"}});
    press("cmdInput");
    QLineEdit *e = box("txtData");
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    const QStringList one{"140x65x40", "160x65x40", "190x65x40"};
    const QStringList two{"190x90x65", "190x90x90"};
    struct Step {
        Qt::Key key;
        int row, col;
        bool shown;
        QStringList items;
    };
    // From row 1, column 0 of three rows typed 1, 2 and 3. No size is in the list: Right from a load goes on to the
    // area.
    const Step steps[] = {
        {Qt::Key_Up, 1, 0, false, {}},    {Qt::Key_Left, 1, 0, false, {}},  {Qt::Key_Right, 1, 1, true, one},
        {Qt::Key_Down, 2, 1, true, two},  {Qt::Key_Down, 3, 1, true, {}},   {Qt::Key_Down, 3, 1, true, {}},
        {Qt::Key_Up, 2, 1, true, two},    {Qt::Key_Right, 2, 2, false, {}}, {Qt::Key_Right, 2, 3, false, {}},
        {Qt::Key_Right, 3, 0, false, {}}, {Qt::Key_Right, 3, 1, true, {}},  {Qt::Key_Left, 3, 0, false, {}},
        {Qt::Key_Right, 3, 1, true, {}},  {Qt::Key_Right, 3, 2, false, {}}, {Qt::Key_Right, 3, 3, false, {}},
        {Qt::Key_Right, 4, 0, false, {}}, // appended
    };
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(g), QPoint(st.row, st.col)) << int(st.key) << " to " << st.row << "," << st.col;
        EXPECT_EQ(pick()->isVisible(), st.shown) << st.row << "," << st.col;
        if (st.shown) {
            EXPECT_EQ(pickItems(), st.items) << st.row << "," << st.col;
        }
    }
    EXPECT_EQ(g->rows(), 5);
    EXPECT_NE(g->cellBackColor(4, 3), QColor(0xC0, 0xFF, 0xFF)); // no size yet: the area takes typing
    EXPECT_EQ(g->cellBackColor(4, 4), QColor(0xC0, 0xFF, 0xFF));
    // Typing left with an arrow is not stored; Enter stores trimmed and hides the list.
    key(e, Qt::Key_Up);
    key(e, Qt::Key_Right);
    ASSERT_TRUE(pick()->isVisible());
    e->setText(QStringLiteral("typed"));
    key(e, Qt::Key_Left);
    EXPECT_EQ(g->textMatrix(3, 1), "");
    key(e, Qt::Key_Right);
    enter(e, QStringLiteral(" 150x70x40 "));
    settle();
    EXPECT_EQ(g->textMatrix(3, 1), "150x70x40");
    EXPECT_FALSE(pick()->isVisible());
    // Stop hides the editor and the list and parks the grid.
    key(e, Qt::Key_Left);
    key(e, Qt::Key_Right);
    ASSERT_TRUE(pick()->isVisible());
    press("cmdStop");
    EXPECT_FALSE(pick()->isVisible());
    EXPECT_TRUE(e->isHidden());
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
}

// Through the editor and the pick list to "Calculate", as the user does it.
TEST_F(StrevannaFormTest, TypedWithThePickListAndCalculated)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Wall")));
    press("cmdInput");
    QLineEdit *e = box("txtData");
    enter(e, QStringLiteral("1"));
    key(e, Qt::Key_Right);
    ASSERT_TRUE(pick()->isVisible());
    const QRect item = pick()->visualItemRect(pick()->item(0));
    QTest::mouseClick(pick()->viewport(), Qt::LeftButton, {}, item.center());
    settle();
    EXPECT_EQ(e->text(), "140x65x40");
    EXPECT_EQ(grid("MSHCompress")->textMatrix(1, 1), "140x65x40") << "a pick stores as Enter does";
    EXPECT_FALSE(pick()->isVisible()) << "the list closes as after Enter";
    key(e, Qt::Key_Right);
    enter(e, QStringLiteral("0.2"));
    press("cmdStop");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, 1), "140x65x40");
    EXPECT_EQ(g->textMatrix(1, 3), "0.0091");
    EXPECT_EQ(g->textMatrix(1, 4), "21.98");
}

// The area of a size not in the list is typed: a click on its "Area (m^2)" cell, Right from its load or Tab brings
// the editor there, and "Calculate" divides by it. A listed size's area comes from the list: the keys pass its cell
// by and a click there leaves the editor where it stands. By hand: 0.3 / 0.0125 = 24.00 and 0.25 / 0.02 = 12.50;
// 140x65x40 is 0.14 x 0.065 = 0.0091 m^2, so 0.2 / 0.0091 = 21.98.
TEST_F(StrevannaFormTest, TheAreaOfASizeNotInTheListIsTyped)
{
    open(makeProject(QStringLiteral("A1"), QStringLiteral("Area")));
    fill({{"1", "140x65x40", "0.2"}, {"2", "200x100x60", "0.25"}, {"1", "210x100x60", "0.3"}});
    ReadingsGrid *g = grid("MSHCompress");
    press("cmdInput");
    QLineEdit *e = box("txtData");

    handPressCell(g, 3, kAreaCol);
    settle();
    ASSERT_EQ(cellOf(g), QPoint(3, kAreaCol));
    EXPECT_TRUE(e->geometry().intersects(g->cellGeometry(3, kAreaCol))) << "the editor stands over the area";
    enter(e, QStringLiteral("0.0125"));
    settle();
    EXPECT_EQ(g->textMatrix(3, kAreaCol), "0.0125");
    EXPECT_EQ(g->textMatrix(3, kLoadCol), "0.3");

    // Row 1's size is listed: Right from its load goes on to row 2, past the area; row 2's load goes on to its area.
    handPressCell(g, 1, kLoadCol);
    settle();
    ASSERT_EQ(cellOf(g), QPoint(1, kLoadCol));
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, kTypeCol));
    // Shift+Tab and Tab pass row 1's listed area by too.
    QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(cellOf(g), QPoint(1, kLoadCol));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(g), QPoint(2, kTypeCol));
    key(e, Qt::Key_Right);
    key(e, Qt::Key_Right);
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, kAreaCol));
    QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(cellOf(g), QPoint(2, kLoadCol));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(g), QPoint(2, kAreaCol));
    enter(e, QStringLiteral("0.02"));
    settle();
    EXPECT_EQ(g->textMatrix(2, kAreaCol), "0.02");

    // A click on the listed area of row 1 leaves the editor on row 2's area: what is typed goes there.
    handPressCell(g, 1, kAreaCol);
    settle();
    enter(e, QStringLiteral("0.0200"));
    settle();
    EXPECT_EQ(g->textMatrix(1, kAreaCol), "0.0091"); // the list's 140 x 65 mm, worked out as row 1 was stored
    EXPECT_EQ(g->textMatrix(2, kAreaCol), "0.0200");
    // Right past the area of the last row, its size not in the list, adds a row.
    handPressCell(g, 3, kAreaCol);
    settle();
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(4, kTypeCol));
    EXPECT_EQ(g->rows(), 5);

    press("cmdStop");
    press("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(1, kAreaCol), "0.0091");
    EXPECT_EQ(g->textMatrix(1, kCompressionCol), "21.98");
    EXPECT_EQ(g->textMatrix(2, kCompressionCol), "12.50");
    EXPECT_EQ(g->textMatrix(3, kCompressionCol), "24.00");
}

// A size changed from a listed one to one not in the list drops the list's area: Calculate names the missing area
// rather than divide by the old size's. The area cell shows the typing colour only while it takes typing.
TEST_F(StrevannaFormTest, AnAreaTheListGaveGoesWhenTheSizeLeavesTheList)
{
    open(makeProject(QStringLiteral("A2"), QStringLiteral("Stale")));
    fill({{"1", "140x65x40", "0.2"}});
    ReadingsGrid *g = grid("MSHCompress");
    press("cmdCal");
    ASSERT_EQ(g->textMatrix(1, kAreaCol), "0.0091");
    EXPECT_EQ(g->cellBackColor(1, kAreaCol), kComputedCell);
    press("cmdInput");
    QLineEdit *e = box("txtData");
    handPressCell(g, 1, kSizeCol);
    settle();
    enter(e, QStringLiteral("200x100x60"));
    settle();
    EXPECT_EQ(g->textMatrix(1, kAreaCol), "");
    EXPECT_NE(g->cellBackColor(1, kAreaCol), kComputedCell);
    press("cmdStop");
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    // The size typed is the cause, named by its caption.
    EXPECT_TRUE(boxes.last().text.contains(
        QStringLiteral("row 1: Specimen 200x100x60 is not in the list and no Area (m^2) is typed.")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(1, kCompressionCol), "");
}

// A blank or unreadable load blanks that row's compression on the form (never kept from before), one message names
// each, the other rows are computed, and the page's averages count only the compressions present.
TEST_F(StrevannaFormTest, MissingLoadsLeaveBlanksAndTheAveragesCountTheRest)
{
    const QString path = makeProject(QStringLiteral("M1"), QStringLiteral("Wall"));
    open(path);
    fill({{"1", "140x65x40", "0.2", "", "99.99"}, // 0.2 / 0.0091 = 21.98
          {"1", "160x65x40", "", "", "99.99"},
          {"1", "190x65x40", "1,5", "", "99.99"},
          {"2", "190x90x65", "0.5", "", "99.99"},   // 0.5 / 0.0171 = 29.24
          {"2", "190x90x90", "0.6", "", "99.99"}}); // 0.6 / 0.0171 = 35.09
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 2: Max. Load (MN) is blank.")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 3: Max. Load (MN) \"1,5\" is not a number.")))
        << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    QStringList shown;
    for (int r = 1; r <= 5; ++r)
        shown << g->textMatrix(r, kCompressionCol);
    EXPECT_EQ(shown.join(u'|').toStdString(), "21.98|||29.24|35.09");
    const auto means = brickTypeAverages(form.reportData().rows);
    ASSERT_TRUE(means[0] && means[1]);
    EXPECT_DOUBLE_EQ(*means[0], 21.98);
    EXPECT_DOUBLE_EQ(*means[1], (29.24 + 35.09) / 2);
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT trim(result_compression) FROM RESULT WHERE rowid = 3")), "");
}

// A load typed a hundredfold gives a strength no brick has: "Calculate" names that row once, with the load typed, and
// leaves it blank and out of the average, while a strong brick of 60 MPa passes without a word. By hand, on 140x65x40
// (0.0091 m^2): 0.546 / 0.0091 = 60.00 and 95 / 0.0091 = 10439.56 MPa.
TEST_F(StrevannaFormTest, ACompressionNoBrickReachesIsNamedAndLeftOutOfTheAverage)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("Slip")));
    typeRowsByHand({{"1", "140x65x40", "0.546"}, {"1", "140x65x40", "95"}});
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("row 2: the compression 10439.56 MPa from Max. Load (MN) 95")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("row 1"))) << said.toStdString();
    EXPECT_EQ(said.count(QStringLiteral("10439.56")), 1) << said.toStdString();
    ReadingsGrid *g = grid("MSHCompress");
    EXPECT_EQ(g->textMatrix(1, kCompressionCol), "60.00");
    EXPECT_EQ(g->textMatrix(2, kCompressionCol), "");
    const auto means = brickTypeAverages(form.reportData().rows);
    ASSERT_TRUE(means[0]);
    EXPECT_DOUBLE_EQ(*means[0], 60.00);
}

// Slips seen in a laboratory's bricks, typed through the editor: a type's bricks are replicates, so one far from the
// others is named with its row and its load and left blank, out of its type's average, and a brick typed under the
// other type's size is named. Type 1 on 140x65x40 (0.0091 m^2) by hand: 0.150 / 0.0091 = 16.48, 0.155 / 0.0091 =
// 17.03, 0.140 / 0.0091 = 15.38, average (16.48 + 17.03 + 15.38) / 3 = 16.30; the slip 1.50 gives 164.84 (it moved
// the average to 22.17 of four with 0.160), 0.5 gives 54.95; type 2 on 190x90x65: 0.5 / 0.0171 = 29.24.
TEST_F(StrevannaFormTest, SlippedBricksAreNamedAndLeftOutOfTheirTypesAverage)
{
    const struct {
        const char *what;
        QList<QStringList> typed;
        int blankRow;     // the grid row left blank (0: none)
        const char *says; // a line of the box
        const char *average1, *average2;
    } cases[] = {
        {"a load typed tenfold",
         {{"1", "140x65x40", "0.150"},
          {"1", "140x65x40", "0.155"},
          {"1", "140x65x40", "1.50"},
          {"1", "140x65x40", "0.140"}},
         3,
         "row 3: the compression 164.84 MPa from Max. Load (MN) 1.50 and Area (m^2) 0.0091 is beyond a brick's",
         "16.30",
         ""},
        {"a load far from its type's others",
         {{"1", "140x65x40", "0.150"},
          {"1", "140x65x40", "0.155"},
          {"1", "140x65x40", "0.5"},
          {"1", "140x65x40", "0.140"},
          {"2", "190x90x65", "0.5"}},
         3,
         "Brick Type 1, row 3: the compression 54.95 MPa from Max. Load (MN) 0.5 and Area (m^2) 0.0091 lies far from "
         "the 15.38 to 17.03 MPa of the type's other bricks, and out of its average",
         "16.30",
         "29.24"},
        {"a brick typed under the other type",
         {{"1", "140x65x40", "0.150"}, {"2", "140x65x40", "0.155"}, {"2", "190x90x65", "0.5"}},
         0,
         "row 2: Specimen 140x65x40 is a size of the other brick type than the Brick Type typed",
         "16.48",
         "23.14"}, // (17.03 + 29.24) / 2: named, not refused
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QStringLiteral("R%1").arg(++project), QStringLiteral("Slip")));
        ASSERT_NO_FATAL_FAILURE(calculateRowsSaying(c.typed, c.says));
        ReadingsGrid *g = grid("MSHCompress");
        if (c.blankRow)
            EXPECT_EQ(g->textMatrix(c.blankRow, kCompressionCol), "");
        const auto means = brickTypeAverages(form.reportData().rows);
        EXPECT_EQ(means[0] ? Format(*means[0], u"#0.00") : QString(), QLatin1String(c.average1));
        EXPECT_EQ(means[1] ? Format(*means[1], u"#0.00") : QString(), QLatin1String(c.average2));
        // Said once while the rows stand as they are.
        handPress("cmdCal");
        EXPECT_EQ(boxes.count(), 1);
    }
}

// A row whose inputs the user clears is saved blank, its listed area and compression with it, and does not come back
// on the next open; by every way a cell is cleared through the editor. By hand: 0.2 / 0.0091 = 21.98.
TEST_F(StrevannaFormTest, AClearedRowIsSavedBlankAndDoesNotComeBack)
{
    using Clear = std::function<void(const TestForm::EntryButtons &)>;
    const struct Route {
        const char *name;
        Clear clear;
    } routes[] = {
        {"Enter on each cell, then Print Preview",
         [this](const TestForm::EntryButtons &b) {
             for (int c = kTypeCol; c <= kLoadCol; ++c)
                 ASSERT_EQ(clearCell(form, b, 2, c), QString()) << c;
             press("cmdPreprint");
             ASSERT_TRUE(form.previewWindow());
             // The page is drawn from the form: the cleared row holds nothing to list or average.
             const TextTable page = form.reportData().rows;
             ASSERT_EQ(page.rows(), 2);
             for (int c = 0; c < kCompressionCols; ++c)
                 EXPECT_EQ(page.cell(1, c).trimmed(), QString()) << c;
             EXPECT_EQ(page.cell(0, kCompressionCol), "21.98");
             closeOtherWindows(&form);
         }},
        {"Tab from cell to cell",
         [this](const TestForm::EntryButtons &b) {
             ASSERT_EQ(reachCell(form, b, 2, kTypeCol), QString());
             for (int c = kTypeCol; c <= kLoadCol; ++c) {
                 QTest::keyClick(b.editor->editor(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(b.editor->editor(), Qt::Key_Backspace);
                 QTest::keyClick(b.editor->editor(), Qt::Key_Tab);
                 settleTyping();
             }
             press("cmdStop");
         }},
        {"the load left blank in the editor when Save is pressed",
         [this](const TestForm::EntryButtons &b) {
             ASSERT_EQ(clearCell(form, b, 2, kTypeCol), QString());
             ASSERT_EQ(clearCell(form, b, 2, kSizeCol), QString());
             ASSERT_EQ(reachCell(form, b, 2, kLoadCol), QString());
             QTest::keyClick(b.editor->editor(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(b.editor->editor(), Qt::Key_Backspace);
         }},
    };
    int n = 0;
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        const QString path = makeProject(QStringLiteral("C%1").arg(++n), QStringLiteral("Wall"));
        open(path);
        typeRowsByHand({{"1", "140x65x40", "0.2"}, {"2", "190x90x65", "0.5"}});
        ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
        ASSERT_EQ(stored(path, "result_area", 2), "0.0171");
        ASSERT_EQ(stored(path, "result_compression", 2), "29.24"); // 0.5 / 0.0171 = 29.239

        const TestForm::EntryButtons *b = entryOfGrid(form, QStringLiteral("MSHCompress"));
        ASSERT_TRUE(b);
        route.clear(*b);
        boxes.clear();
        ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
        for (const char *column :
             {"result_type", "result_specimen", "result_Pmax", "result_area", "result_compression"})
            EXPECT_EQ(stored(path, column, 2).trimmed(), QString()) << column;
        EXPECT_EQ(stored(path, "result_compression", 1), "21.98");

        // A fresh form on the saved file: the first form moves on to another project, leaving this one free.
        open(makeProject(QStringLiteral("O%1").arg(n), QStringLiteral("Other")));
        ASSERT_EQ(writeRecentProject(ProgramFolder(), path), QString());
        StrevannaForm fresh;
        fresh.Form_Load();
        const ReadingsGrid *g = fresh.grid();
        EXPECT_EQ(g->rows(), 2) << "the cleared row came back";
        EXPECT_EQ(g->textMatrix(1, kSizeCol), "140x65x40");
        EXPECT_EQ(g->textMatrix(1, kAreaCol), "0.0091");
        EXPECT_EQ(g->textMatrix(1, kCompressionCol), "21.98");
        fresh.close();
        boxes.clear();
    }
}

// Clearing a row that filled rows follow leaves a blank row between them: the save is refused and says so, and the
// stored rows stay as they were, nothing half saved.
TEST_F(StrevannaFormTest, AClearedRowBeforeFilledOnesIsRefused)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Wall"));
    open(path);
    typeRowsByHand({{"1", "140x65x40", "0.2"}, {"2", "190x90x65", "0.5"}});
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const TestForm::EntryButtons *b = entryOfGrid(form, QStringLiteral("MSHCompress"));
    ASSERT_TRUE(b);
    for (int c = kTypeCol; c <= kLoadCol; ++c)
        ASSERT_EQ(clearCell(form, *b, 1, c), QString()) << c;
    EXPECT_FALSE(saveByHand());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 1"), Qt::CaseInsensitive))
        << boxes.last().text.toStdString();
    EXPECT_EQ(stored(path, "result_type", 1), "1");
    EXPECT_EQ(stored(path, "result_area", 1), "0.0091");
    EXPECT_EQ(stored(path, "result_compression", 1), "21.98");
}

TEST_F(StrevannaFormTest, SaveAndReloadRoundTrip)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Wall"));
    open(path);
    const QString thai = QString::fromUtf8("อิฐมอญ");
    QList<QStringList> rows;
    for (int i = 0; i < 55; ++i)
        rows << QStringList{QString::number(1 + i % 2), QStringLiteral("140x65x40"), QStringLiteral("0.2")};
    rows[0] = QStringList{"0", "it's", "0.1", "0.01"};
    rows[1] = QStringList{"1", thai, "0.3", "0.0104"};
    fill(rows);
    form.CalculateBrickCompression();
    // A type of 0 is neither brick type: the row is named, computed and kept out of both averages.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 1: Brick Type 0 is neither 1 nor 2")))
        << boxes.last().text.toStdString();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(path);
    ReadingsGrid *g = grid("MSHCompress");
    ASSERT_EQ(g->rows(), 56) << "rows past the 50th are stored, and a type of 0 ends nothing";
    EXPECT_EQ(g->textMatrix(1, 0), "0");
    EXPECT_EQ(g->textMatrix(1, 1), "it's");
    EXPECT_EQ(g->textMatrix(1, 4), "10.00");
    EXPECT_EQ(g->textMatrix(2, 1), thai);
    EXPECT_EQ(g->textMatrix(2, 4), "28.85");
    EXPECT_EQ(g->textMatrix(55, 4), "21.98");
    EXPECT_EQ(g->cellBackColor(55, 3), QColor(0xC0, 0xFF, 0xFF));

    // An empty row between filled ones: refused, nothing written.
    g->setTextMatrix(1, 2, QStringLiteral("0.5"));
    for (int c = 0; c < kCompressionCols; ++c)
        g->setTextMatrix(3, c, QString());
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_GE(boxes.count(), 1); // the refusal, after the type's line said again on the changed rows
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 3"), Qt::CaseInsensitive))
        << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_Pmax FROM RESULT WHERE rowid = 1")), "0.1");

    // Row 100 needs a key wider than text(3): refused.
    g->setTextMatrix(3, 0, QStringLiteral("1"));
    g->setRows(101);
    for (int r = 56; r <= 100; ++r)
        g->setTextMatrix(r, 0, QStringLiteral("2"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT")), "55");
}

TEST_F(StrevannaFormTest, PrintedPageReadBack)
{
    const QString path = makeProject(QStringLiteral("P1"), QStringLiteral("Wall"));
    open(path);
    fill({{"2", "190x90x65", "0.5", "0.0171", "29.24"},
          {"1", "140x65x40", "0.2", "0.0091", "21.98"},
          {"2", "190x90x90", "0.6", "0.0171", "35.09"},
          {"1", "160x65x40", "0.3", "0.0104", "28.85"}});
    ASSERT_TRUE(form.PrintReport(PrintTo::Pdf)) << boxes.last().text.toStdString();
    const QString pdf = QFileInfo(path).path() + QStringLiteral("/STREVANNA_P1.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = reporttest::pdfPageText(pdf, 1, true).simplified();
    const qsizetype first = text.indexOf(QStringLiteral("140x65x40")),
                    second = text.indexOf(QStringLiteral("160x65x40"));
    const qsizetype typeTwo = text.indexOf(QStringLiteral("190x90x65"));
    ASSERT_GE(first, 0);
    EXPECT_LT(first, second);
    EXPECT_LT(second, typeTwo);
    EXPECT_TRUE(text.contains(QStringLiteral("Summary Compression")));
    // (21.98 + 28.85) / 2 = 25.415; (29.24 + 35.09) / 2 = 32.165.
    EXPECT_TRUE(text.contains(QStringLiteral("25.42 MPa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("32.17"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Compression Test of Brick")));
}

TEST_F(StrevannaFormTest, PrintPreviewShowsThePage)
{
    open(makeProject(QStringLiteral("V1"), QStringLiteral("Preview")));
    press("cmdPreprint");
    ASSERT_TRUE(form.previewWindow());
    EXPECT_FALSE(form.previewWindow()->pageImage().isNull());
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Three bricks: type 1 of 140x65x40 (0.14 x 0.065 = 0.0091 m^2) with 0.2 MN, 0.2 / 0.0091 = 21.98 MPa; type 2 of
// 190x90x65 (0.0171 m^2) with 0.5 MN, 0.5 / 0.0171 = 29.24; type 1 of 200x100x60, not in the list, its area typed
// 0.02 m^2, with 0.3 MN, 0.3 / 0.02 = 15.00. The page's averages: type 1 (21.98 + 15.00) / 2 = 18.49, type 2 29.24.
TEST_F(StrevannaFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *g = grid("MSHCompress");
    QLineEdit *e = box("txtData");

    // 1: "Input Data" floats the box over row 1, "Brick Type"; Enter stores, an arrow moves without storing.
    ASSERT_NO_FATAL_FAILURE(expectInputFloatsOverFirstRow(e, g, kTypeCol, "Brick Type", "2"));
    enter(e, QStringLiteral("1"));
    settle();
    EXPECT_EQ(g->textMatrix(1, kTypeCol), "1");
    // 7: the "Specimen" column offers the sizes of the type; a click on one stores it as Enter would.
    key(e, Qt::Key_Right);
    ASSERT_TRUE(pick()->isVisible());
    EXPECT_EQ(pickItems(), QStringList({"140x65x40", "160x65x40", "190x65x40"}));
    QTest::mouseClick(pick()->viewport(), Qt::LeftButton, {}, pick()->visualItemRect(pick()->item(0)).center());
    settle();
    EXPECT_EQ(g->textMatrix(1, kSizeCol), "140x65x40");
    // 8 and 1: the load; a listed size's area takes no typing, so Right past the load of the last row adds a row.
    key(e, Qt::Key_Right);
    enter(e, QStringLiteral("0.2"));
    settle();
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, kTypeCol));
    EXPECT_EQ(g->rows(), 3);
    // 3: Tab stores as Enter does and moves on; type 2 offers its own sizes; a size may be typed.
    QTest::keyClicks(e, QStringLiteral("2"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(2, kTypeCol), "2");
    EXPECT_EQ(cellOf(g), QPoint(2, kSizeCol));
    ASSERT_TRUE(pick()->isVisible());
    EXPECT_EQ(pickItems(), QStringList({"190x90x65", "190x90x90"}));
    QTest::keyClicks(e, QStringLiteral("190x90x65"));
    key(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("0.5"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(2, kLoadCol), "0.5");
    EXPECT_EQ(cellOf(g), QPoint(3, kTypeCol));
    // 8: a size not in the list: Right from the load brings the box to "Area (m^2)", and Right past it adds a row.
    for (const char *v : {"1", "200x100x60", "0.3", "0.02"}) {
        enter(e, QString::fromLatin1(v));
        settle();
        key(e, Qt::Key_Right);
    }
    EXPECT_EQ(rowText(g, 3, kCompressionCols), "1|200x100x60|0.3|0.02|15.00");
    EXPECT_EQ(cellOf(g), QPoint(4, kTypeCol));
    EXPECT_EQ(g->rows(), 5);
    // 3 and 2: Shift+Tab moves back, the whole text selected; End puts the cursor at its end to edit it; Esc gives the
    // cell its stored text back, Esc again ends the entry and the focus goes on to "Calculate".
    expectShiftTabEndAndEscapes(e, g, QPoint(3, kAreaCol), QStringLiteral("0.02"), QStringLiteral("5"));
    // 8: a click on row 1's listed area leaves the box where it stands.
    handPress("cmdInput");
    handPressCell(g, 2, kLoadCol);
    settle();
    ASSERT_EQ(cellOf(g), QPoint(2, kLoadCol));
    handPressCell(g, 1, kAreaCol);
    settle();
    EXPECT_EQ(cellOf(g), QPoint(2, kLoadCol));
    // 6: a character past the 10 a cell keeps is refused with a note; the text there stays whole.
    QTest::keyClicks(e, QStringLiteral("0.50000000001"));
    expectKeptWithNote(e, "0.50000000", "Max. Load (MN): at most 10 characters");
    // 10: "Stop" drops a value typed and not stored; "Calculate" stores it first.
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(2, kLoadCol), "0.5");
    handPress("cmdInput");
    typeAtCell(e, g, 3, kLoadCol, "0.4");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(3, kLoadCol), "0.4");
    EXPECT_EQ(g->textMatrix(3, kCompressionCol), "20.00"); // 0.4 / 0.02
    typeInto("cmdInput", "txtData", 2, kLoadCol, QStringLiteral("0.3"));
    handPress("cmdStop");
    // 9 and the formula: every compression with two decimals, the listed areas written in.
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rowText(g, 1, kCompressionCols), "1|140x65x40|0.2|0.0091|21.98");
    EXPECT_EQ(rowText(g, 2, kCompressionCols), "2|190x90x65|0.5|0.0171|29.24");
    EXPECT_EQ(rowText(g, 3, kCompressionCols), "1|200x100x60|0.3|0.02|15.00");

    // A value no brick can have, or not a number as a whole, is named once by its heading and row; that specimen gets
    // no compression and the others are computed. On 0.0091 m^2: 3 / 0.0091 = 329.67 MPa, beyond a brick's 2 to 110
    // MPa, as is the 0.00 of a load of 0.
    const struct {
        int row, col;
        const char *typed, *said, *compression;
    } faults[] = {
        {1, kLoadCol, "1,5", "row 1: Max. Load (MN) \"1,5\" is not a number.", ""},
        {1, kLoadCol, "", "row 1: Max. Load (MN) is blank.", ""},
        {2, kLoadCol, "-0.2", "row 2: Max. Load (MN) is -0.2: it must be 0 or more.", ""},
        {3, kAreaCol, "0", "row 3: Area (m^2) is 0", ""},
        {1, kLoadCol, "1E300",
         "row 1: the compression 1.0989011E+302 MPa from Max. Load (MN) 1E300 and Area (m^2) 0.0091 is beyond a "
         "brick's or block's strength of 2 to 110 MPa",
         ""},
        {1, kLoadCol, "3", "row 1: the compression 329.67 MPa from Max. Load (MN) 3 and Area (m^2) 0.0091", ""},
        {1, kTypeCol, "x", "row 1: Brick Type \"x\" is not a number.", ""},
        {1, kLoadCol, "0", "row 1: the compression 0.00 MPa from Max. Load (MN) 0", ""},
    };
    const char *const right[4] = {"1", "", "0.2", ""};
    // The cell's whole text, selected as the box arrives, deleted and typed over.
    const auto retype = [&](int row, int col, const char *value) { retypeCell(e, row - 1, col, value); };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.typed);
        retype(f.row, f.col, f.typed);
        expectCalculateSays(f.said);
        EXPECT_EQ(g->textMatrix(f.row, kCompressionCol), f.compression);
        EXPECT_EQ(g->textMatrix(f.row == 1 ? 2 : 1, kCompressionCol), f.row == 1 ? "29.24" : "21.98");
        const char *back = f.row == 1 ? right[f.col] : f.row == 2 ? "0.5" : "0.02";
        retype(f.row, f.col, back);
    }

    // Saving: the disk button works the test out and saves every row at once.
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(path,
                     "result_type || '|' || result_specimen || '|' || result_Pmax || '|' || result_area || '|' || "
                     "result_compression",
                     1),
              "1|140x65x40|0.2|0.0091|21.98");
    EXPECT_EQ(stored(path, "result_compression", 3), "15.00");

    // Print Preview and Print: the rows of type 1, then those of type 2, and each type's average; without a printer
    // the report is the PDF beside the project.
    if (!hasDefaultPrinter()) {
        handPress("cmdPreprint");
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Strevanna", QStringLiteral("mn2"));
        const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
        const qsizetype first = page.indexOf(QStringLiteral("140x65x40")),
                        third = page.indexOf(QStringLiteral("200x100x60")),
                        second = page.indexOf(QStringLiteral("190x90x65"));
        EXPECT_TRUE(first >= 0 && first < third && third < second) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("18.49"))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("29.24")), 2) << page.toStdString();
        closePreview(preview, &form);
    }
}

} // namespace
} // namespace gv
