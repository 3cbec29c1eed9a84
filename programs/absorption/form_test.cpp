// The brick absorption form offscreen: a new project, the editor keys with the size pick list, the save and reload
// round trip, and the printed page read back with pdftotext.
#include "programs/absorption/form.h"

#include "frame/form/formbuild.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/printing.h"
#include "platform/textnum.h"
#include "programs/absorption/calculation.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace gv {
namespace {

class AbsorptionFormTest : public ProgramFormTest<AbsorptionForm> {
protected:
    AbsorptionFormTest()
        : ProgramFormTest(QStringLiteral("ABSORP_"), QStringLiteral("Brick Lab"), HeadLayout::MaterialHeadLayout)
    {
    }
    QListWidget *pick() { return find<QListWidget>("lstSpecimen"); }
    void fill(const QList<QStringList> &rows)
    {
        ReadingsGrid *g = grid("MSHAbsorp");
        g->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < kAbsorptionCols; ++c)
                g->setTextMatrix(r + 1, c, rows[r].value(c));
    }
};

// Weights slipped in three rows at once, typed by hand: W1 1800 -> 18.00 would give (2000 - 18) / 2000 = 99.10 %, W2
// 2000 -> 1e300 and W1 1800 -> 1e-300 100.00 %, and no brick weighs any of them. "Calculate" names the three weights
// in one box of at most 5 rows, leaves the rows blank, and the page prints and averages only the sound rows:
// type 1 holds 1800/2000 alone, 200 / 2000 = 10.00 %; type 2 holds 1000/1125, 125 / 1125 = 11.11 %.
TEST_F(AbsorptionFormTest, SlippedWeightsAreNamedAndKeptOutOfThePageAndItsAverages)
{
    const QString path = makeProject(QStringLiteral("S1"), QStringLiteral("Slip"));
    open(path);
    const QList<QStringList> typed{{"1", "140x65x40", "1800", "2000"},
                                   {"1", "140x65x40", "18.00", "2000"},
                                   {"2", "190x90x65", "1000", "1125"},
                                   {"2", "190x90x65", "1800", "1e300"},
                                   {"1", "160x65x40", "1e-300", "2000"}};
    handPress("cmdInput");
    QLineEdit *e = box("txtData");
    for (int r = 0; r < typed.size(); ++r)
        for (int c = 0; c < typed[r].size(); ++c) {
            enter(e, typed[r][c]);
            settle();
            if (r + 1 < typed.size() || c + 1 < typed[r].size())
                key(e, Qt::Key_Right);
        }
    handPress("cmdStop");
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString said = boxes.last().text;
    for (const char *line : {"row 2: W1 (gm) is 18.00 g, beyond a brick's weight of 300 to 6000 g.",
                             "row 4: W2 (gm) is 1e300 g, beyond a brick's weight of 300 to 6000 g.",
                             "row 5: W1 (gm) is 1e-300 g, beyond a brick's weight of 300 to 6000 g."})
        EXPECT_TRUE(said.contains(QString::fromLatin1(line))) << line << "\n" << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("row 1"))) << said.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << said.toStdString();
    ReadingsGrid *g = grid("MSHAbsorp");
    QStringList shown;
    for (int r = 1; r <= 5; ++r)
        shown << g->textMatrix(r, kAbsorptionCol);
    EXPECT_EQ(shown.join(u'|').toStdString(), "10.00||11.11||");

    handPress("cmdPreprint");
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    const QString pdf = reportPdfFile(path, QStringLiteral("Absorption"));
    printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf, QStringLiteral("mn2"));
    const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
    // Each sound absorption twice: its row and its type's average.
    EXPECT_EQ(page.count(QStringLiteral("10.00")), 2) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("11.11")), 2) << page.toStdString();
    for (const char *slipped : {"99.10", "100.00"})
        EXPECT_FALSE(page.contains(QString::fromLatin1(slipped))) << slipped << ": " << page.toStdString();
    preview->close();
}

// A brick's absorption far from its type's others comes of a slipped weight even where it is one a brick can take:
// named with its row and weights, left blank and out of the type's average; a brick typed under the other type's
// size is named. By hand: (2000 - 1800) / 2000 = 10.00 %, (2020 - 1810) / 2020 = 10.40, (2000 - 1790) / 2000 =
// 10.50, so type 1 averages (10.00 + 10.40 + 10.50) / 3 = 10.30; W2 2000 slipped to 2300 gives 500 / 2300 = 21.74
// (with it the average would be 13.16). Type 2: (1125 - 1000) / 1125 = 11.11.
TEST_F(AbsorptionFormTest, AnAbsorptionFarFromItsTypesOthersIsNamedAndLeftOut)
{
    const struct {
        const char *what;
        QList<QStringList> typed;
        int blankRow;
        const char *says;
        const char *average1, *average2;
    } cases[] = {
        {"W2 slipped within a brick's absorption",
         {{"1", "140x65x40", "1800", "2000"},
          {"1", "140x65x40", "1810", "2020"},
          {"1", "140x65x40", "1800", "2300"},
          {"1", "140x65x40", "1790", "2000"}},
         3,
         "Brick Type 1, row 3: the absorption 21.74 % from W1 (gm) 1800 and W2 (gm) 2300 lies far from the 10.00 to "
         "10.50 % of the type's other bricks, and out of its average",
         "10.30",
         ""},
        {"a brick typed under the other type",
         {{"1", "140x65x40", "1800", "2000"}, {"1", "190x90x65", "1000", "1125"}},
         0,
         "row 2: Specimen 190x90x65 is a size of the other brick type than the Brick Type typed",
         "10.56", // (10.00 + 11.11) / 2: named, not refused
         ""},
    };
    int project = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(makeProject(QStringLiteral("F%1").arg(++project), QStringLiteral("Slip")));
        ASSERT_NO_FATAL_FAILURE(calculateRowsSaying(c.typed, c.says));
        if (c.blankRow)
            EXPECT_EQ(grid("MSHAbsorp")->textMatrix(c.blankRow, kAbsorptionCol), "");
        const auto means = brickTypeAverages(form.reportData().rows);
        EXPECT_EQ(means[0] ? Format(*means[0], u"#0.00") : QString(), QLatin1String(c.average1));
        EXPECT_EQ(means[1] ? Format(*means[1], u"#0.00") : QString(), QLatin1String(c.average2));
    }
}

TEST_F(AbsorptionFormTest, NewProjectKeysAndPickList)
{
    const QString path = makeProject(QStringLiteral("N1"), QStringLiteral("Wall"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT count(*) FROM RESULT")), "50");
    ReadingsGrid *g = grid("MSHAbsorp");
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(g->textMatrix(0, 4), "Absorption (%)");
    EXPECT_EQ(g->cellBackColor(1, 4), QColor(0xC0, 0xFF, 0xFF));

    fill({{"1"}, {"2"}});
    press("cmdInput");
    QLineEdit *e = box("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
        bool shown;
        int items;
    };
    const Step steps[] = {
        {Qt::Key_Right, 1, 1, true, 3},  {Qt::Key_Up, 1, 1, true, 3},   // Up on row 1 opens the list again
        {Qt::Key_Down, 2, 1, true, 2},   {Qt::Key_Down, 2, 1, true, 2}, // so does Down on the last row
        {Qt::Key_Right, 2, 2, false, 0}, {Qt::Key_Right, 2, 3, false, 0},
        {Qt::Key_Right, 3, 0, false, 0}, // appended after W2 of the last row
        {Qt::Key_Right, 3, 1, true, 0},  // no type: the list opens empty
    };
    for (const Step &st : steps) {
        key(e, st.key);
        EXPECT_EQ(cellOf(g), QPoint(st.row, st.col)) << st.row << "," << st.col;
        EXPECT_EQ(pick()->isVisible(), st.shown) << st.row << "," << st.col;
        if (st.shown) {
            EXPECT_EQ(pick()->count(), st.items) << st.row << "," << st.col;
        }
    }
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(g->cellBackColor(3, 4), QColor(0xC0, 0xFF, 0xFF));
    press("cmdStop");
    EXPECT_FALSE(pick()->isVisible());
}

// The large project's 60 rows bring the grid's vertical bar: every heading, centred in its cell as the grid draws it
// (3 px in from either side), lies whole inside the part of the grid the bars leave in view.
TEST_F(AbsorptionFormTest, HeadingsShowWholeBesideTheScrollBarOfALargeProject)
{
    expectLargeProjectHeadingsWhole(makeAbsorptionLargeFixture, "MSHAbsorp");
}

TEST_F(AbsorptionFormTest, CalculatedSavedReloadedAndPrinted)
{
    const QString path = makeProject(QStringLiteral("R1"), QStringLiteral("Wall"));
    open(path);
    const QString thai = QString::fromUtf8("อิฐมอญ");
    QList<QStringList> rows;
    for (int i = 0; i < 55; ++i)
        rows << QStringList{QStringLiteral("2"), QStringLiteral("190x90x65"), QStringLiteral("1800"),
                            QStringLiteral("2000")};
    rows[0] = QStringList{"1", "it's", "500", "550"};
    rows[1] = QStringList{"0", thai, "500", "600"};          // 100 / 600 x 100 = 16.67
    rows[2] = QStringList{"1", "140x65x40", "1000", "1125"}; // 125 / 1125 x 100 = 11.11
    fill(rows);
    form.CalculateBrickAbsorption();
    // A type of 0 is neither brick type: the row is named, computed and kept out of both averages.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("row 2: Brick Type 0 is neither 1 nor 2")))
        << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHAbsorp");
    EXPECT_EQ(g->textMatrix(1, 4), "9.09");
    EXPECT_EQ(g->textMatrix(2, 4), "16.67");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(path);
    ASSERT_EQ(g->rows(), 56);
    EXPECT_EQ(g->textMatrix(1, 1), "it's");
    EXPECT_EQ(g->textMatrix(2, 0), "0");
    EXPECT_EQ(g->textMatrix(2, 1), thai);
    EXPECT_EQ(g->textMatrix(55, 4), "10.00");

    // Type 1: (9.09 + 11.11) / 2 = 10.10; type 2: 10.00; the type-0 row is printed after them, in neither average.
    ASSERT_TRUE(form.PrintReport(PrintTo::Pdf)) << boxes.last().text.toStdString();
    const QString text =
        reporttest::pdfPageText(QFileInfo(path).path() + QStringLiteral("/ABSORP_R1.pdf"), 1, true).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Summary Percent Absorption")));
    EXPECT_TRUE(text.contains(QStringLiteral("10.10"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("16.67")));
    EXPECT_LT(text.indexOf(QStringLiteral("190x90x65")), text.indexOf(QStringLiteral("16.67")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));

    // An empty row between filled ones: refused, nothing written.
    for (int c = 0; c < kAbsorptionCols; ++c)
        g->setTextMatrix(3, c, QString());
    g->setTextMatrix(1, 2, QStringLiteral("501"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    EXPECT_GE(boxes.count(), 1); // the refusal, after the type's line said again on the changed rows
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT result_w1 FROM RESULT WHERE rowid = 1")), "500");
}

// The preview scrolled by its keys, then "Page" pressed, or "Print Preview" pressed again on the form: the page shows
// from its top-left corner with both scroll bars at their start, so the next move scrolls from there.
TEST_F(AbsorptionFormTest, PreviewPageShowsFromItsTopLeftCornerAfterScrolling)
{
    open(makeProject(QStringLiteral("P1"), QStringLiteral("Wall")));
    fill({{"1", "190x90x65", "1800", "2000"}, {"2", "140x65x40", "1000", "1125"}});
    handPress("cmdPreprint");
    PreviewWindow *w = form.previewWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    auto *view = w->findChild<QLabel *>(QStringLiteral("picView"));
    auto *across = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto *down = w->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    QWidget *page = w->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(view && across && down && page);
    const auto scrollByKeys = [&] {
        QTest::keyClick(page, Qt::Key_PageDown);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(page, Qt::Key_Right);
        settle();
        // At least one page down (6975 twips, 465 pixels) and three steps across (900 twips, 60 pixels).
        ASSERT_LE(view->pos().x(), -60);
        ASSERT_LE(view->pos().y(), -465);
    };
    const auto expectCorner = [&](const char *after) {
        EXPECT_EQ(view->pos(), QPoint(0, 0)) << after;
        EXPECT_TRUE(view->isVisible()) << after;
        EXPECT_EQ(across->value(), 0) << after;
        EXPECT_EQ(down->value(), 0) << after;
        EXPECT_EQ(w->shownPicture().topLeft(), QPointF(0, 0)) << after;
    };
    expectCorner("opening");
    scrollByKeys();
    clickToolbarKey(w, QStringLiteral("mn1"));
    settle();
    expectCorner("Page");
    // The next key scrolls one step from the corner, not from where the page was before.
    QTest::keyClick(page, Qt::Key_Down);
    settle();
    EXPECT_EQ(view->pos(), QPoint(0, -20));

    scrollByKeys();
    handPress("cmdPreprint");
    ASSERT_EQ(form.previewWindow(), w);
    expectCorner("Print Preview again");
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Three bricks, absorption = (W2 - W1) / W2 x 100: type 1, 140x65x40, 500 g and 550 g: 50 / 550 x 100 = 9.09 %; type
// 2, 190x90x65, 1800 g and 2000 g: 200 / 2000 x 100 = 10.00 %; type 1 named "Kiln B", 1000 g and 1200 g: 200 / 1200 x
// 100 = 16.67 %. The page's averages: type 1 (9.09 + 16.67) / 2 = 12.88, type 2 10.00.
TEST_F(AbsorptionFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    ReadingsGrid *g = grid("MSHAbsorp");
    QLineEdit *e = box("txtData");

    // 1: "Input Data" floats the box over row 1, "Brick Type"; Enter stores, an arrow moves without storing.
    ASSERT_NO_FATAL_FAILURE(expectInputFloatsOverFirstRow(e, g, kAbsorbTypeCol, "Brick Type", "2"));
    enter(e, QStringLiteral("1"));
    settle();
    EXPECT_EQ(g->textMatrix(1, kAbsorbTypeCol), "1");
    // 7: the "Specimen" column offers the sizes of the type; a click on one stores it as Enter would.
    key(e, Qt::Key_Right);
    ASSERT_TRUE(pick()->isVisible());
    EXPECT_EQ(itemsOf(pick()), QStringList({"140x65x40", "160x65x40", "190x65x40"}));
    QTest::mouseClick(pick()->viewport(), Qt::LeftButton, {}, pick()->visualItemRect(pick()->item(0)).center());
    settle();
    EXPECT_EQ(g->textMatrix(1, kAbsorbSizeCol), "140x65x40");
    // 8 and 1: W1 and W2; Right past "W2 (gm)" of the last row adds a row.
    for (const char *w : {"500", "550"}) {
        key(e, Qt::Key_Right);
        enter(e, QString::fromLatin1(w));
        settle();
    }
    key(e, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, kAbsorbTypeCol));
    EXPECT_EQ(g->rows(), 3);
    // 3: Tab stores as Enter does and moves on; type 2 offers its own sizes; a size may be typed.
    QTest::keyClicks(e, QStringLiteral("2"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(2, kAbsorbTypeCol), "2");
    EXPECT_EQ(cellOf(g), QPoint(2, kAbsorbSizeCol));
    ASSERT_TRUE(pick()->isVisible());
    EXPECT_EQ(itemsOf(pick()), QStringList({"190x90x65", "190x90x90"}));
    for (const char *v : {"190x90x65", "1800", "2000", "1", "Kiln B", "1000", "1200"}) {
        QTest::keyClicks(e, QString::fromLatin1(v));
        key(e, Qt::Key_Tab);
    }
    // Each row shows its absorption as soon as its weights are stored: 200 / 2000 and 200 / 1200 x 100.
    EXPECT_EQ(rowText(g, 2, kAbsorptionCols), "2|190x90x65|1800|2000|10.00");
    EXPECT_EQ(rowText(g, 3, kAbsorptionCols), "1|Kiln B|1000|1200|16.67");
    EXPECT_EQ(cellOf(g), QPoint(4, kAbsorbTypeCol));
    // 3 and 2: Shift+Tab moves back, the whole text selected; End puts the cursor at its end to edit it; Esc gives the
    // cell its stored text back, Esc again ends the entry and the focus goes on to "Calculate".
    expectShiftTabEndAndEscapes(e, g, QPoint(3, kW2Col), QStringLiteral("1200"), QStringLiteral("5"));
    // 6: a character past the 10 a cell keeps is refused with a note; the text there stays whole.
    handPress("cmdInput");
    handPressCell(g, 2, kW2Col);
    settle();
    ASSERT_EQ(cellOf(g), QPoint(2, kW2Col));
    QTest::keyClicks(e, QStringLiteral("2000.0000001"));
    expectKeptWithNote(e, "2000.00000", "W2 (gm): at most 10 characters");
    // 9: "Stop" drops a value typed and not stored; "Calculate" stores it first.
    handPress("cmdStop");
    EXPECT_EQ(g->textMatrix(2, kW2Col), "2000");
    handPress("cmdInput");
    typeAtCell(e, g, 3, kW1Col, "1050");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(3, kW1Col), "1050");
    EXPECT_EQ(g->textMatrix(3, kAbsorptionCol), "12.50"); // 150 / 1200 x 100
    typeInto("cmdInput", "txtData", 2, kW1Col, QStringLiteral("1000"));
    handPress("cmdStop");
    // 8 and the formula: every absorption with two decimals.
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rowText(g, 1, kAbsorptionCols), "1|140x65x40|500|550|9.09");
    EXPECT_EQ(rowText(g, 2, kAbsorptionCols), "2|190x90x65|1800|2000|10.00");
    EXPECT_EQ(rowText(g, 3, kAbsorptionCols), "1|Kiln B|1000|1200|16.67");

    // A weight blank, not a number as a whole or one no brick can have is named once by its heading and row; that
    // specimen gets no absorption and the others are computed. Equal weights give 0.00 %, which disagrees with the
    // 9.09 % of the only other brick of type 1 (off by more than 4 % and by more than half of it): both are named.
    const struct {
        int row, col;
        const char *typed, *said, *absorption;
    } faults[] = {
        {1, kW1Col, "1,5", "row 1: W1 (gm) \"1,5\" is not a number.", ""},
        {1, kW2Col, "", "row 1: W2 (gm) is blank.", ""},
        {1, kW1Col, "1E309", "row 1: W1 (gm) \"1E309\"", ""},
        {1, kW1Col, "0", "row 1: W1 (gm) is 0", ""},
        {3, kW1Col, "1300", "row 3: W1 (gm) (1300) must not be above W2 (gm) (1200).", ""},
        {1, kAbsorbTypeCol, "x", "row 1: Brick Type \"x\" is not a number.", ""},
        {3, kW1Col, "1200",
         "Brick Type 1, rows 1, 3: the absorptions 9.09 and 0.00 % from their W1 (gm) and W2 (gm) disagree", "0.00"},
    };
    const char *const right[4][4] = {{"1", "", "500", "550"}, {}, {"", "", "1000", ""}};
    // The cell's whole text, selected as the box arrives, deleted and typed over.
    const auto retype = [&](int row, int col, const char *value) { retypeCell(e, row - 1, col, value); };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.typed);
        retype(f.row, f.col, f.typed);
        expectCalculateSays(f.said);
        EXPECT_EQ(g->textMatrix(f.row, kAbsorptionCol), f.absorption);
        EXPECT_EQ(g->textMatrix(2, kAbsorptionCol), "10.00");
        retype(f.row, f.col, right[f.row - 1][f.col]);
    }

    // Saving: the disk button works the test out and saves every row at once.
    boxes.clear();
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](int row) {
        return firstValue(path, QStringLiteral("SELECT result_type || '|' || result_specimen || '|' || result_w1 || "
                                               "'|' || result_w2 || '|' || result_absorp FROM RESULT WHERE rowid = %1")
                                    .arg(row));
    };
    EXPECT_EQ(stored(1), "1|140x65x40|500|550|9.09");
    EXPECT_EQ(stored(3), "1|Kiln B|1000|1200|16.67");

    // Print Preview and Print: the rows of type 1, then those of type 2, and each type's average; without a printer
    // the report is the PDF beside the project.
    if (!hasDefaultPrinter()) {
        handPress("cmdPreprint");
        PreviewWindow *preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Absorption", QStringLiteral("mn2"));
        const QString page = reporttest::pdfPageText(pdf, 1, true).simplified();
        const qsizetype first = page.indexOf(QStringLiteral("140x65x40")),
                        third = page.indexOf(QStringLiteral("Kiln B")),
                        second = page.indexOf(QStringLiteral("190x90x65"));
        EXPECT_TRUE(first >= 0 && first < third && third < second) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("12.88"))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("10.00")), 2) << page.toStdString();
        closePreview(preview, &form);
    }
}

} // namespace
} // namespace gv
