// The brick absorption form offscreen: a new project, the editor keys with the size pick list, the save and reload
// round trip, and the printed page read back with pdftotext.
#include "programs/absorption/form.h"

#include "frame/pages/reporttesting.h"
#include "programs/absorption/calculation.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"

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
    void key(QLineEdit *e, Qt::Key k)
    {
        QTest::keyClick(e, k);
        settle();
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
    rows[1] = QStringList{"0", thai, "500", "800"};          // 300 / 800 x 100 = 37.50
    rows[2] = QStringList{"1", "140x65x40", "1000", "1125"}; // 125 / 1125 x 100 = 11.11
    fill(rows);
    form.CalculateBrickAbsorption();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *g = grid("MSHAbsorp");
    EXPECT_EQ(g->textMatrix(1, 4), "9.09");
    EXPECT_EQ(g->textMatrix(2, 4), "37.50");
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
    EXPECT_TRUE(text.contains(QStringLiteral("37.50")));
    EXPECT_LT(text.indexOf(QStringLiteral("190x90x65")), text.indexOf(QStringLiteral("37.50")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));

    // An empty row between filled ones: refused, nothing written.
    for (int c = 0; c < kAbsorptionCols; ++c)
        g->setTextMatrix(3, c, QString());
    g->setTextMatrix(1, 2, QStringLiteral("501"));
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.count(), 1);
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

} // namespace
} // namespace gv
