// The probing form offscreen: the editor's moves and "/" repeat, the mouse rule, the save and load of every box and
// of the 30 rows, and a whole run typed through the editor to the preview's second page.
#include "programs/zobrintal/form.h"

#include "frame/form/formbuild.h"
#include "frame/graphs/logpicture.h"
#include "frame/pages/reportprint.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/zobrintal/calculation.h"
#include "programs/zobrintal/tables.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class ZobrintalFormTest : public ProgramFormTest<ZobrintalForm> {
protected:
    ZobrintalFormTest() : ProgramFormTest(QStringLiteral("ZOBRINTAL_")) {}
    void openNew() { open(makeProject(QStringLiteral("P1"), QStringLiteral("Road"))); }
    // The loaded project's Graphic, Calculate and Print Preview pressed; the preview left open, the form in front.
    QPointer<PreviewWindow> previewAfterTheChain()
    {
        form.Form_Load();
        press("cmdCal");
        press("cmdCal1");
        press("cmdPreprint");
        QPointer<PreviewWindow> preview = form.previewWindow();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return preview;
    }
};

TEST_F(ZobrintalFormTest, FirstOpenShowsThirtyLayersAndDisablesTheLaterButtons)
{
    openNew();
    ReadingsGrid *g = form.dataGrid();
    ASSERT_EQ(g->rows(), 30);
    EXPECT_EQ(g->textMatrix(0, 0), "0.00");
    EXPECT_EQ(g->textMatrix(29, 1), "6.00");
    EXPECT_EQ(g->textMatrix(5, 2), "   ");
    EXPECT_EQ(form.resultGrid()->textMatrix(29, 0), "6.00");
    EXPECT_FALSE(find<QPushButton>("cmdCal1")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdPreprint")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ZobrintalFormTest, EditorMovesAsATable)
{
    openNew();
    QLineEdit *editor = box("txtData");
    ReadingsGrid *g = form.dataGrid();
    press("cmdInput");
    ASSERT_EQ(cellOf(g), QPoint(0, 2));
    const struct {
        QPoint from;
        Qt::Key key;
        QPoint to;
    } moves[] = {
        {{10, 3}, Qt::Key_Right, {11, 2}}, {{29, 3}, Qt::Key_Right, {2, 2}}, {{7, 2}, Qt::Key_Right, {7, 3}},
        {{7, 3}, Qt::Key_Left, {7, 2}},    {{7, 2}, Qt::Key_Left, {7, 2}},   {{0, 3}, Qt::Key_Up, {0, 3}},
        {{29, 2}, Qt::Key_Down, {29, 2}},  {{4, 2}, Qt::Key_Down, {5, 2}},
    };
    for (const auto &m : moves) {
        g->setCurrentCell(m.from.x(), m.from.y());
        QTest::keyClick(editor, m.key);
        EXPECT_EQ(cellOf(g), m.to) << m.from.x() << "," << m.from.y() << " key " << m.key;
    }
    // Left at column 2 and Up at row 0 keep the typing.
    g->setCurrentCell(6, 2);
    editor->setText(QStringLiteral("14"));
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(editor->text(), "14");
    g->setCurrentCell(0, 3);
    editor->setText(QStringLiteral("Clay"));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(editor->text(), "Clay");

    // "/" takes the same column of the row above; on row 0 it stores nothing.
    g->setTextMatrix(4, 2, QStringLiteral("9"));
    g->setCurrentCell(5, 2);
    editor->clear();
    enter(editor, QStringLiteral("/"));
    EXPECT_EQ(g->textMatrix(5, 2), "9");
    g->setTextMatrix(0, 2, QStringLiteral("3"));
    g->setCurrentCell(0, 2);
    editor->clear();
    enter(editor, QStringLiteral(" / "));
    EXPECT_EQ(g->textMatrix(0, 2), "3");
    EXPECT_EQ(editor->text(), "3");
    press("cmdStop");
    EXPECT_EQ(cellOf(g), QPoint(2, 2));
}

TEST_F(ZobrintalFormTest, APressOverTheDepthsOnlyMarksTheMouseEntry)
{
    openNew();
    ReadingsGrid *g = form.dataGrid();
    QLineEdit *editor = box("txtData");
    // Before "Input Data" the editor is hidden: a press on the counts places nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(1700 / 15, 10));
    EXPECT_TRUE(editor->isHidden());
    press("cmdInput");
    const QRect before = editor->geometry();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(1590 / 15, 40));
    EXPECT_TRUE(form.entryFlags().MouseEntry);
    EXPECT_EQ(editor->geometry(), before);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(2000 / 15, 40));
    EXPECT_NE(editor->geometry(), before);
    EXPECT_EQ(g->col(), 2);
}

TEST_F(ZobrintalFormTest, SaveAndLoadKeepEveryBoxAndRow)
{
    const QString path = makeProject(QStringLiteral("P2"), QStringLiteral("Dam"));
    open(path);
    const char *boxesToFill[] = {"txtProject", "txtLocation", "txtSoil",   "txtTest",
                                 "txtCheck",   "txtSample",   "txtBoring", "txtDepth"};
    for (const char *name : boxesToFill)
        box(name)->setText(QStringLiteral("%1 d'x").arg(QString::fromLatin1(name).mid(3)));
    ReadingsGrid *g = form.dataGrid();
    g->setTextMatrix(0, 2, QStringLiteral("0"));
    g->setTextMatrix(0, 3, QStringLiteral("Clay, l'argile"));
    g->setTextMatrix(29, 3, QString::fromUtf8("ทรายแน่น"));
    ASSERT_TRUE(saveByHand()) << (boxes.count() ? boxes.boxes().back().text.toStdString() : "");
    form.Form_Load();
    for (const char *name : boxesToFill)
        EXPECT_EQ(box(name)->text(), QStringLiteral("%1 d'x").arg(QString::fromLatin1(name).mid(3))) << name;
    EXPECT_EQ(g->textMatrix(0, 2), "0");
    EXPECT_EQ(g->textMatrix(0, 3), "Clay, l'argile");
    EXPECT_EQ(g->textMatrix(29, 3), QString::fromUtf8("ทรายแน่น"));

    // A table of 20 rows loads into 30 grid rows and the save writes all 30.
    ASSERT_TRUE(form.projectConnection().exec(QStringLiteral("DELETE FROM DATA WHERE rowid > 20")));
    form.Form_Load();
    ASSERT_EQ(g->rows(), 30);
    EXPECT_EQ(g->textMatrix(25, 2).trimmed(), "");
    g->setTextMatrix(25, 2, QStringLiteral("17"));
    ASSERT_TRUE(saveByHand());
    const auto n = form.projectConnection().query(QStringLiteral("SELECT count(*) FROM DATA"));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->values[0][0], "30");
    form.Form_Load();
    EXPECT_EQ(g->textMatrix(25, 2), "17");
}

TEST_F(ZobrintalFormTest, TypedCountsThroughGraphicCalculateAndThePreview)
{
    openNew();
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    for (const char *n : {"10", "20", "3"}) {
        enter(editor, QString::fromLatin1(n));
        QTest::keyClick(editor, Qt::Key_Down);
    }
    press("cmdStop");
    press("cmdCal");
    ASSERT_TRUE(form.drawnLog().has_value());
    EXPECT_EQ(form.logPicture()->scrollBar()->maximum(), 7500 - 3975);
    EXPECT_EQ(form.logPicture()->logBox()->height() * 15, 7500);
    ASSERT_TRUE(find<QPushButton>("cmdCal1")->isEnabled());
    press("cmdCal1");
    EXPECT_EQ(form.resultGrid()->textMatrix(1, 2), "17");
    EXPECT_EQ(form.resultGrid()->textMatrix(2, 4), "-");
    EXPECT_EQ(box("txtClay")->text(), "8.41");
    EXPECT_EQ(box("txtSand")->text(), "4.24");
    ASSERT_TRUE(find<QPushButton>("cmdPreprint")->isEnabled());
    press("cmdPreprint");
    PreviewWindow *preview = form.previewWindow();
    ASSERT_NE(preview, nullptr);
    auto *page2 = preview->findChild<QToolButton *>(QStringLiteral("mn2"));
    ASSERT_NE(page2, nullptr);
    EXPECT_EQ(page2->text(), "Page 2");
    handClickShown(page2);
    settle();
    EXPECT_TRUE(preview->isFullSize());
    EXPECT_EQ(boxes.count(), 0);
    // A count blanked between counts: its layer's results go blank and are named, the layer below stays; a blanked
    // last count ends the probing higher, emptying its row without a message.
    form.dataGrid()->setTextMatrix(1, 2, QStringLiteral(" "));
    press("cmdCal1");
    EXPECT_EQ(form.resultGrid()->textMatrix(1, 1), "");
    EXPECT_EQ(form.resultGrid()->textMatrix(1, 3), "");
    EXPECT_EQ(form.resultGrid()->textMatrix(2, 3), "7.59");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Blows per 20 cm, layer 0.20 - 0.40 m is blank.")))
        << boxes.last().text.toStdString();
    boxes.clear();
    form.dataGrid()->setTextMatrix(2, 2, QString());
    press("cmdCal1");
    EXPECT_EQ(form.resultGrid()->textMatrix(2, 3), "");
    EXPECT_EQ(box("txtSand")->text(), "4.12"); // layer 0 alone: 10.29 / 2.5
    EXPECT_EQ(boxes.count(), 0);
    // Opening the project again empties pictures, results and boxes.
    form.Form_Load();
    EXPECT_FALSE(form.drawnLog().has_value());
    EXPECT_EQ(form.resultGrid()->textMatrix(0, 1), "");
    EXPECT_EQ(box("txtClay")->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdCal1")->isEnabled());
}

// A project of two counted layers of clay, 9 and 12 blows, its count of the top layer then changed to 17 with the
// preview open after Graphic and Calculate: the preview's "Print" prints the results and the log the inputs give.
// By hand: N' = (17 - 15) x 0.5 + 15 = 16, clay (16 + 0.954) x 1.92 = 32.55, sand (16 - 3.57) x 1.6 = 19.89; the
// layer of 12 gives 24.87 and 13.49; the averages (32.55 + 24.87) / 2 / 2.5 = 11.48 and (19.89 + 13.49) / 2 / 2.5 =
// 6.68.
TEST_F(ZobrintalFormTest, ThePreviewsPrintAfterAChangedCountPrintsTheResultsAndLogTheInputsGive)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("W"));
    ProbingData data(kProbingLayers, 2);
    for (int r = 0; r < kProbingLayers; ++r) {
        data.setCell(r, kProbingCountCol, r == 0 ? QStringLiteral("9") : r == 1 ? QStringLiteral("12") : QString());
        data.setCell(r, kProbingSoilCol, r < 2 ? QStringLiteral("Clay") : QString());
    }
    ASSERT_TRUE(makeFixtureProject(
        ProgramFolder(), path, HeadLayout::SoilHeadLayout, EnsureProbingTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveProbingData(db, general, data); }));
    QPointer<PreviewWindow> preview = previewAfterTheChain();
    ASSERT_TRUE(preview);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("17"));
    press("cmdStop");
    ASSERT_EQ(form.dataGrid()->textMatrix(0, 2), "17");
    // The results shown follow the stored count at once, before any press and without a word.
    EXPECT_EQ(box("txtClay")->text(), "11.48");
    EXPECT_EQ(box("txtSand")->text(), "6.68");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    const QString pdf = QFileInfo(path).path() + QStringLiteral("/ZOBRINTAL_W.pdf");
    printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf); // the report goes to its PDF
    // Depth, N, N', clay and sand of both layers, then the averages; the log's depths, counts and description.
    const QString results = pdfWords(pdf, 1).join(u' '), log = pdfWords(pdf, 2).join(u' ');
    EXPECT_TRUE(results.contains(QStringLiteral("0.20 17 16 32.55 19.89 0.40 12 12 24.87 13.49 0.60")))
        << results.toStdString();
    EXPECT_TRUE(results.contains(QStringLiteral("11.48 t/m^2 6.68 t/m^2"))) << results.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("0.20 17 Clay 0.40 12 0.60"))) << log.toStdString();
    delete preview;
}

// After a count changed, the log brought forward on its page and the log drawn on the preview's second page follow
// the counts shown, without another Graphic.
TEST_F(ZobrintalFormTest, TheLogPageAndThePreviewsLogFollowAChangedCount)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("L"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    QPointer<PreviewWindow> preview = previewAfterTheChain();
    ASSERT_TRUE(preview);
    boxes.clear();

    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("17"));
    press("cmdStop");
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 1);
    ASSERT_EQ(tabs->currentIndex(), 1);
    ASSERT_TRUE(form.drawnLog().has_value());
    EXPECT_EQ(form.drawnLog()->cell(0, kProbingCountCol), "17");

    clickTab(tabs, 0);
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("5"));
    press("cmdStop");
    showWindow(preview);
    clickToolbarKey(preview, QStringLiteral("mn2"));
    EXPECT_EQ(form.drawnLog()->cell(0, kProbingCountCol), "5");
    EXPECT_EQ(form.resultGrid()->textMatrix(0, 1), "5");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete preview;
}

// The results of the large fixture's 30 layers: the grid's columns fit beside its vertical bar, so no horizontal bar
// covers the last row, and scrolled to the bottom the last row (6.00 m) lies wholly in view.
TEST_F(ZobrintalFormTest, ResultsGridShowsEveryRowWithoutASidewaysBar)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Large"));
    ASSERT_TRUE(makeZobrintalLargeFixture(ProgramFolder(), path));
    form.Form_Load();
    form.DrawPenetrationLog();
    form.CalculateBearingCapacity();
    find<QTabWidget>("SSTData")->setCurrentIndex(2);
    settle();
    ReadingsGrid *g = form.resultGrid();
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    settle();
    EXPECT_EQ(g->textMatrix(29, 0), "6.00");
    EXPECT_EQ(g->textMatrix(29, 1), "98");
    // The cell's rectangle takes in its closing grid line, one pixel right and down.
    const QRect last = g->cellGeometry(29, 4).translated(-g->viewport()->pos()).adjusted(0, 0, -1, -1);
    EXPECT_TRUE(g->viewport()->rect().contains(last)) << last.bottom() << " of " << g->viewport()->height();
}

// The log header's "Blows/20 cm" lies wholly inside its place: below the frame's top rule (at 10 twips, two
// pixels of 15 twips thick: to 25), above the scale's numbers and across the blow scale (4600 to the frame's side).
TEST_F(ZobrintalFormTest, BlowScaleCaptionLiesInsideTheLogHeader)
{
    openNew();
    form.DrawPenetrationLog();
    PictureBox *head = form.logPicture()->titleBox();
    RecordingSurface s = RecordingSurface::picture(head->twips().width(), head->twips().height());
    head->drawing()(s, QRectF(QPointF(0, 0), head->twips()));
    std::optional<RecordedItem> caption;
    double numbersTop = head->twips().height();
    for (const RecordedItem &t : s.texts()) {
        if (t.text == QLatin1String("Blows/20 cm"))
            caption = t;
        else if (t.text.trimmed().toInt() > 0)
            numbersTop = std::min(numbersTop, t.box.top());
    }
    ASSERT_TRUE(caption);
    EXPECT_GE(caption->box.top(), 25);
    EXPECT_LE(caption->box.bottom(), numbersTop);
    EXPECT_GE(caption->box.left(), 4600);
    EXPECT_LE(caption->box.right(), 9015 - 50);
}

// The fixture's layer 1.20 - 1.40 m (9 blows) typed 200 through the editor, then "Calculate": the one box names the
// count beyond the log's scale and says its results are left out of the averages, worked from the other 29 layers
// while the layer's own results stay shown. By hand: the 30 layers' sand capacities sum to 604.01 and clay to 984.18
// (averages 8.05 and 13.12); the layer gives sand (9 - 3.57) x 1.6 = 8.69 and clay (9 + 0.954) x 1.92 = 19.11, so
// sand (604.01 - 8.69) / 29 / 2.5 = 8.21 and clay (984.18 - 19.11) / 29 / 2.5 = 13.31. N' of 200 = 107, clay
// (107 + 0.954) x 1.92 = 207.27.
TEST_F(ZobrintalFormTest, ACountBeyondTheLogsScaleIsLeftOutOfTheAverages)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Beyond"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    open(path);
    EXPECT_EQ(box("txtSand")->text(), "8.05");
    EXPECT_EQ(box("txtClay")->text(), "13.12");
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 6, 2, QStringLiteral("200")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Blows per 20 cm, layer 1.20 - 1.40 m: 200 is beyond the log's scale of 0 to 100 "
                                 "blows and is drawn at its edge with an arrow. Its results are left out of the "
                                 "averages.");
    EXPECT_EQ(box("txtSand")->text(), "8.21");
    EXPECT_EQ(box("txtClay")->text(), "13.31");
    EXPECT_EQ(form.resultGrid()->textMatrix(6, 3), "207.27");

    // Typed 1200, past any count a crew keeps driving to: named, the layer's results blank, the averages the same.
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 6, 2, QStringLiteral("1200")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Blows per 20 cm, layer 1.20 - 1.40 m is 1200, beyond 0 to 300 blows: no probing "
                                 "counts so many; its results are left blank.");
    EXPECT_EQ(box("txtSand")->text(), "8.21");
    EXPECT_EQ(box("txtClay")->text(), "13.31");
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(form.resultGrid()->textMatrix(6, c), "") << c;
}

// "To" typed 800 for 8.00 on a probing counted to 6 m once averaged every layer and printed "To Depth 800 m": now
// "Calculate" names the To, leaves both averages blank, and the results page prints no range.
TEST_F(ZobrintalFormTest, AToBelowTheProbingIsNamedAndNotPrinted)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("ZOBRINTAL_"), QStringLiteral("Deep"));
    ASSERT_TRUE(makeZobrintalFixture(ProgramFolder(), path));
    open(path);
    typeIntoBox("txtStart", QStringLiteral("1"));
    typeIntoBox("txtEnd", QStringLiteral("800"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(), "\"To\" 800 m lies below the probing, counted down to 6.00 m: the "
                                               "averages are left blank; type a To within the counted layers.");
    EXPECT_EQ(box("txtClay")->text(), "");
    EXPECT_EQ(box("txtSand")->text(), "");
    RecordingSurface page;
    DrawProbingResultsPage(page, form.reportData(), true);
    for (const RecordedItem &t : page.items(RecordedItem::Kind::Text))
        EXPECT_FALSE(t.text.contains(QStringLiteral("800"))) << t.text.toStdString();
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Layer 0.00 - 0.20 m: 10 blows, N' = 10, clay (10 + 0.954) x 1.92 = 21.03, sand (10 - 3.57) x 1.6 = 10.29; layer
// 0.20 - 0.40 m: 20 blows, N' = 15 + (20 - 15) / 2 = 17 in whole blows, clay 34.47, sand 21.49; layer 0.40 - 0.60 m:
// 3 blows, clay 7.59, sand (3 - 3.57) x 1.6 below 0: "-". Averages over the three: clay (21.03 + 34.47 + 7.59) / 3 /
// 2.5 = 8.41, sand (10.29 + 21.49 + 0) / 3 / 2.5 = 4.24; From 0.20 To 0.40 the middle layer alone: 34.47 / 2.5 =
// 13.79 and 21.49 / 2.5 = 8.60.
TEST_F(ZobrintalFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    showWindow(&form);
    ReadingsGrid *g = form.dataGrid(), *results = form.resultGrid();
    QLineEdit *ed = box("txtData");

    // Typing, 1: "Input Data" floats the box over the first count, its blanks replaced by the first character; Enter
    // stores, the arrows move between the count and the description; Tab stores and moves on; "/" and Enter copy the
    // cell above.
    handPress("cmdInput");
    ASSERT_FALSE(ed->isHidden());
    EXPECT_EQ(cellOf(g), QPoint(0, 2));
    QTest::keyClicks(ed, QStringLiteral("1"));
    EXPECT_EQ(ed->text(), "1");
    QTest::keyClicks(ed, QStringLiteral("0"));
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClick(ed, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(0, 3));
    enter(ed, QStringLiteral("Soft clay"));
    QTest::keyClick(ed, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(1, 2));
    QTest::keyClicks(ed, QStringLiteral("20"));
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(g->textMatrix(1, 2), "20");
    EXPECT_EQ(cellOf(g), QPoint(1, 3));
    enter(ed, QStringLiteral("/"));
    EXPECT_EQ(g->textMatrix(1, 3), "Soft clay");
    QTest::keyClick(ed, Qt::Key_Right);
    enter(ed, QStringLiteral("3"));
    QTest::keyClick(ed, Qt::Key_Right);
    enter(ed, QStringLiteral("Loose sand"));
    // Right on the last description goes back to the third layer.
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(kProbingLayers - 1, 3));
    QTest::keyClick(ed, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(2, 2));
    // 2: a click on a depth column leaves the box where it is; a click on a count moves it there.
    const auto pressCell = [&](int row, int col) {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        handClick(g->viewport(), cell.center());
    };
    pressCell(2, 0);
    EXPECT_EQ(cellOf(g), QPoint(2, 2));
    pressCell(2, 3);
    EXPECT_EQ(cellOf(g), QPoint(2, 3));
    EXPECT_EQ(ed->selectedText(), "Loose sand");
    // Esc gives the cell its stored text back; Esc again ends the entry.
    QTest::keyClick(ed, Qt::Key_Left);
    QTest::keyClicks(ed, QStringLiteral("99"));
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_EQ(ed->text(), "3");
    // 6: a count takes 10 characters; one more is refused with a note naming the cell's column.
    QTest::keyClick(ed, Qt::Key_End);
    QTest::keyClicks(ed, QStringLiteral(".0000000000"));
    expectKeptWithNote(ed, "3.00000000", "Blows per 20 cm: at most 10 characters");
    QTest::keyClick(ed, Qt::Key_Escape);
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_TRUE(ed->isHidden());
    EXPECT_EQ(g->textMatrix(2, 2), "3");

    // Log and bearing capacity: "Graphic" draws the log and enables "Calculate", which fills the results and the
    // averages and enables "Print Preview".
    EXPECT_FALSE(find<QPushButton>("cmdCal1")->isEnabled());
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_TRUE(form.drawnLog().has_value());
    ASSERT_TRUE(find<QPushButton>("cmdCal1")->isEnabled());
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal1"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const char *const worked[3][4] = {
        {"10", "10", "21.03", "10.29"}, {"20", "17", "34.47", "21.49"}, {"3", "3", "7.59", "-"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(results->textMatrix(r, c + 1), worked[r][c]) << r << " " << c;
    EXPECT_EQ(results->textMatrix(3, 1), "");
    EXPECT_EQ(box("txtClay")->text(), "8.41");
    EXPECT_EQ(box("txtSand")->text(), "4.24");
    EXPECT_TRUE(find<QPushButton>("cmdPreprint")->isEnabled());
    // From and To: the layers from 0.20 m whose bottom lies no deeper than 0.40 m.
    typeIntoBox("txtStart", QStringLiteral("0.20"));
    typeIntoBox("txtEnd", QStringLiteral("0.40"));
    handClickShown(find<QPushButton>("cmdCal1"));
    EXPECT_EQ(box("txtClay")->text(), "13.79");
    EXPECT_EQ(box("txtSand")->text(), "8.60");
    // No counted layer in the range: both boxes blank, and a message says why.
    typeIntoBox("txtStart", QStringLiteral("1.00"));
    typeIntoBox("txtEnd", QStringLiteral("2.00"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal1"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("No layer with a blow count lies between")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtClay")->text().trimmed(), "");
    // Both emptied: every counted layer again.
    for (const char *name : {"txtStart", "txtEnd"}) {
        handClick(box(name));
        QTest::keyClick(box(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box(name), Qt::Key_Backspace);
        QTest::keyClick(box(name), Qt::Key_Tab);
    }

    // A count not a number, below 0, beyond the log's scale or too large to work: each named once, its layer's
    // results blank (or, beyond the scale, worked out as typed and left out of the averages); the others computed.
    const struct {
        const char *typed, *says, *clay;
    } counts[] = {
        {"1,5", "Blows per 20 cm, layer 0.40 - 0.60 m", ""},
        {"-2", "Blows per 20 cm, layer 0.40 - 0.60 m", ""},
        {"200",
         "Blows per 20 cm, layer 0.40 - 0.60 m: 200 is beyond the log's scale of 0 to 100 blows and is drawn "
         "at its edge with an arrow.",
         "207.27"},
        {"1e300", "Blows per 20 cm, layer 0.40 - 0.60 m is 1e300: it is too large to work.", ""},
    };
    for (const auto &c : counts) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 2, 2, QString::fromLatin1(c.typed)).toStdString(),
                  "");
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal1"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.says))) << boxes.last().text.toStdString();
        EXPECT_EQ(results->textMatrix(2, 3), c.clay);
        EXPECT_EQ(results->textMatrix(1, 3), "34.47");
        // The two layers left: (21.03 + 34.47) / 2 / 2.5 = 11.10.
        EXPECT_EQ(box("txtClay")->text(), "11.10");
    }
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 2, 2, QStringLiteral("3")).toStdString(), "");

    // Saving: the disk button works the results out and saves the 30 layers at once.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtClay")->text(), "8.41");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT data_blow || '|' || data_soil FROM DATA ORDER BY rowid LIMIT 1 "
                                              "OFFSET 1")),
              "20|Soft clay");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT data_blow FROM DATA ORDER BY rowid LIMIT 1 OFFSET 2")), "3");

    // Print Preview, "Page 2" and "Print": without a printer the results and the log go to the PDF.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn2");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Zobrintal");
        expectPdfPageShows(pdf, 1, {"34.47", "21.49", "8.41", "4.24"});
        EXPECT_TRUE(reporttest::pdfPageText(pdf, 2).contains(QStringLiteral("Loose sand")));
        closePreview(preview, &form);
    }

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtProject", QStringLiteral("Help 2"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
