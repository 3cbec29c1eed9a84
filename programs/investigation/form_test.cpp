// The investigation form offscreen: loading and seeding, the editors walking the whole grid (Right appends, "/"
// repeats the description above), "Graphic" sizing the log picture and its scroll bar, the save mirroring the
// grids and "Delete Row" closing the gap at once.
#include "programs/investigation/form.h"

#include "frame/graphs/logpicture.h"
#include "platform/pacetesting.h"
#include "platform/grid.h"
#include "platform/recorder.h"
#include "programs/investigation/report.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/fixture.h"
#include "frame/form/handclicks.h"
#include "frame/form/formbuild.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

class InvestigationFormTest : public ProgramFormTest<InvestigationForm> {
protected:
    InvestigationFormTest()
        : ProgramFormTest(QStringLiteral("INVEST_"), QStringLiteral("Soil Lab"), HeadLayout::InvestigationHeadLayout)
    {
    }
    void openNew() { open(makeProject(QStringLiteral("F1"), QStringLiteral("Bridge"))); }
    // Types the rows into a grid through its editor: Right after each value, so the last one appends a row.
    void typeRows(const char *input, QLineEdit *editor, const QList<QStringList> &rows)
    {
        press(input);
        for (const QStringList &row : rows)
            for (const QString &v : row) {
                enter(editor, v);
                QTest::keyClick(editor, Qt::Key_Right);
            }
    }
};

TEST_F(InvestigationFormTest, FirstOpenShowsOneBlankRowPerGridAndTheAbbreviations)
{
    openNew();
    EXPECT_EQ(form.sampleGrid()->rows(), 1);
    EXPECT_EQ(form.layerGrid()->rows(), 1);
    EXPECT_EQ(form.sampleGrid()->textMatrix(0, 11), "   ");
    ASSERT_EQ(form.methodList()->count(), 2);
    EXPECT_EQ(form.methodList()->item(0)->text().size(), 192);
    EXPECT_FALSE(form.drawnLog().has_value());
    EXPECT_EQ(boxes.count(), 0);
}

// Each toolbar button carries its own tip: the first one opens the help page, read as the internet contact.
TEST_F(InvestigationFormTest, EachToolbarButtonCarriesItsOwnTip)
{
    openNew();
    const char *tips[4] = {"ติดต่ออินเทอร์เน็ต", "บันทึกข้อมูล", "พิมพ์รายงาน", "ออกจากโปรแกรม"};
    for (int i = 0; i < 4; ++i) {
        auto *button = form.findChild<QToolButton *>(QStringLiteral("tblMenuButton%1").arg(i + 1));
        ASSERT_TRUE(button) << i + 1;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(tips[i])) << i + 1;
    }
}

// A unit weight is a weight per volume: the wet unit weight's heading gives t/m^3, Su's (a stress) t/m^2.
TEST_F(InvestigationFormTest, SampleHeadingsGiveEachValuesUnit)
{
    openNew();
    ReadingsGrid *head = grid("MSHHead");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->textMatrix(0, 6).endsWith(QStringLiteral("(t/m^3)"))) << head->textMatrix(0, 6).toStdString();
    EXPECT_EQ(head->textMatrix(1, 9), QStringLiteral("Su(t/m^2)"));
}

TEST_F(InvestigationFormTest, EditorMovesAsATable)
{
    openNew();
    QLineEdit *editor = box("txtData1");
    typeRows("cmdInput1", editor, {{"0", "1.5", "   ", "Clay, soft"}});
    ReadingsGrid *g = form.layerGrid();
    // Right at the last cell appended row 1 and moved to its column 0; Down at the last row stays.
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(cellOf(g), QPoint(1, 0));
    // "/" takes the description of the row above, in any column.
    enter(editor, "/");
    EXPECT_EQ(g->textMatrix(1, 0), "Clay, soft");
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    enter(editor, " / ");
    EXPECT_EQ(g->textMatrix(1, 2), "Clay, soft");
    // On the first row there is nothing above: nothing is stored.
    QTest::keyClick(editor, Qt::Key_Up);
    const QString before = g->textMatrix(0, 2);
    enter(editor, "/");
    EXPECT_EQ(g->textMatrix(0, 2), before);
    EXPECT_EQ(editor->text(), before);
    press("cmdStop1");
    EXPECT_EQ(cellOf(g), QPoint(0, 1));
}

TEST_F(InvestigationFormTest, GraphicSizesTheLogPictureAndItsScrollBar)
{
    openNew();
    typeRows("cmdInput", box("txtData"), {{"ST-1", "1.0", "12.5"}});
    press("cmdStop");
    typeRows("cmdInput1", box("txtData1"), {{"0", "3.0", "CH", "Clay, soft"}});
    press("cmdStop1");
    LogPicture *log = form.logPicture();
    EXPECT_DOUBLE_EQ(log->logHeight(), kLogHeadHeight);
    EXPECT_EQ(log->scrollBar()->maximum(), 0);
    press("cmdCal");
    ASSERT_TRUE(form.drawnLog().has_value());
    EXPECT_DOUBLE_EQ(log->logHeight(), 7200);
    EXPECT_EQ(log->logBox()->height() * 15, 7200);
    EXPECT_EQ(log->scrollBar()->maximum(), 7200 - 3255);
    log->scrollBar()->setValue(1000);
    EXPECT_NEAR(log->logBox()->y() * 15, -1000, 15);
    // A shorter log keeps the value only where the new range holds it.
    form.sampleGrid()->setTextMatrix(0, 2, "2");
    form.layerGrid()->setTextMatrix(0, 1, "2");
    press("cmdCal");
    EXPECT_DOUBLE_EQ(log->logHeight(), 3200); // R = 2: shorter than the viewport
    EXPECT_EQ(log->scrollBar()->maximum(), 0);
    EXPECT_EQ(log->scrollBar()->value(), 0);
    // Opening the project again empties the log.
    form.Form_Load();
    EXPECT_FALSE(form.drawnLog().has_value());
    EXPECT_DOUBLE_EQ(log->logHeight(), kLogHeadHeight);
}

TEST_F(InvestigationFormTest, SavedLayersReloadAndADeletedMiddleLayerLeavesNoGapOrRepeat)
{
    const QString path = makeProject(QStringLiteral("F2"), QStringLiteral("Pier"));
    open(path);
    QList<QStringList> samples;
    for (int r = 0; r < 95; ++r)
        samples << (QStringList{QStringLiteral("ST-%1").arg(r + 1), QString::number(r), QString::number(r + 1)} +
                    QStringList(kSampleCols - 3, QStringLiteral("1")));
    typeRows("cmdInput", box("txtData"), samples);
    press("cmdStop");
    ASSERT_EQ(form.sampleGrid()->rows(), 96);
    typeRows("cmdInput1", box("txtData1"),
             {{"0", "1", "CL", "Clay, l'argile"},
              {"1", "2", "CH", QString::fromUtf8("ดินเหนียว, อ่อน")},
              {"2", "3", "SC", "Clayey Sand, loose"}});
    press("cmdStop1");
    ASSERT_TRUE(saveByHand()) << (boxes.count() ? boxes.boxes().back().text.toStdString() : "");
    form.Form_Load();
    ASSERT_EQ(form.sampleGrid()->rows(), 95);
    EXPECT_EQ(form.sampleGrid()->textMatrix(94, 0), "ST-95");
    ASSERT_EQ(form.layerGrid()->rows(), 3);
    EXPECT_EQ(form.layerGrid()->textMatrix(0, 3), "Clay, l'argile");
    EXPECT_EQ(form.layerGrid()->textMatrix(1, 3), QString::fromUtf8("ดินเหนียว, อ่อน"));

    form.layerGrid()->setCurrentCell(1, 0);
    press("cmdRow");
    ASSERT_EQ(form.layerGrid()->rows(), 2);
    form.Form_Load(); // no save in between
    ASSERT_EQ(form.layerGrid()->rows(), 2);
    EXPECT_EQ(form.layerGrid()->textMatrix(0, 3), "Clay, l'argile");
    EXPECT_EQ(form.layerGrid()->textMatrix(1, 3), "Clayey Sand, loose");
    // On a one-row grid the command is idle.
    form.layerGrid()->setCurrentCell(0, 0);
    press("cmdRow");
    press("cmdRow");
    EXPECT_EQ(form.layerGrid()->rows(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(InvestigationFormTest, AFailingDeleteChangesNothingAndSaysSo)
{
    openNew();
    form.layerGrid()->setRows(2);
    form.layerGrid()->setCurrentCell(1, 0);
    ASSERT_TRUE(form.projectConnection().exec("DROP TABLE DATA1"));
    press("cmdRow");
    EXPECT_EQ(form.layerGrid()->rows(), 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, "Can't update this file.");
}

// "/" in the USC column would copy a description longer than the column keeps: it is refused with a note and the
// cell keeps its text. "Delete Row" during entry: the editor shows the layer that moved up, so Enter never writes
// the deleted layer's text into it.
TEST_F(InvestigationFormTest, ATooLongRepeatIsRefusedAndDeleteRowReloadsTheEditor)
{
    openNew();
    QLineEdit *editor = box("txtData1");
    typeRows("cmdInput1", editor,
             {{"0", "1", "CL", "Clay, soft, grey"}, {"1", "2", "CH", "Clay, stiff"}, {"2", "3", "SC", "Sand"}});
    ReadingsGrid *g = form.layerGrid();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    ASSERT_EQ(cellOf(g), QPoint(1, 2));
    clearInputNote();
    QTest::keyClicks(editor, QStringLiteral("/"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("CH"));
    EXPECT_TRUE(inputNote().endsWith(QStringLiteral(": at most 10 characters"))) << inputNote().toStdString();
    EXPECT_TRUE(inputNote().contains(QStringLiteral("USC"))) << inputNote().toStdString();

    const int rows = g->rows();
    handPress("cmdRow");
    ASSERT_EQ(g->rows(), rows - 1);
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("SC"));
    EXPECT_EQ(editor->text(), QStringLiteral("SC"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("SC"));
}

// Layers typed out of order or far too deep: "Graphic" names each in one message, leaves them off the log, and draws
// the log as long as the layers it keeps, in at most ten times the processor time of a log of two plain layers.
TEST_F(InvestigationFormTest, GraphicNamesLayerDepthsTheLogCannotDraw)
{
    // "Graphic" and the whole log picture, drawn as the form shows it.
    const auto graphic = [this] {
        return processorMsOf([this] {
            press("cmdCal");
            form.logPicture()->logBox()->grab();
        });
    };
    open(makeProject(QStringLiteral("F2"), QStringLiteral("Plain")));
    typeRows("cmdInput1", box("txtData1"),
             {{"0", "5", "CH", "Clayey sand, dense"}, {"5", "8", "CL", "Clay, stiff"}});
    press("cmdStop1");
    graphic(); // the faces and hatches loaded before timing
    const double plainMs = std::min(graphic(), graphic());

    openNew();
    typeRows("cmdInput1", box("txtData1"),
             {{"0", "5", "CH", "Clayey sand, dense"},
              {"5", "3", "CL", "Clay, stiff"},
              {"3", "99999", "SC", "Clayey sand, dense"}});
    press("cmdStop1");
    boxes.clear();
    EXPECT_TRUE(takesAtMostTimes("\"Graphic\"", graphic(), 10, "the log of two plain layers", plainMs));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Graphic");
    EXPECT_EQ(boxes.last().text,
              "Layer 2: Depth(m) To 3 is not deeper than Depth(m) From 5; the layer is left off the log.\n"
              "Layer 3: Depth(m) To 99999 lies outside the 0 to 1000 m the log draws; the layer is left off the log.");
    // R = 5: (12 + 10) x 200.
    EXPECT_DOUBLE_EQ(form.logPicture()->logHeight(), 4400);
}

// A To typed 150 for 1.50 on the first layer runs it over every layer typed after it: "Graphic" names that layer and
// its depths once, with the layers it leaves off as a range, not one line for each of them.
TEST_F(InvestigationFormTest, GraphicNamesALayerTypedFarTooDeepOnceForTheLayersItRunsOver)
{
    openNew();
    typeRows("cmdInput1", box("txtData1"),
             {{"0", "150", "CH", "Clay, soft"},
              {"1.5", "3", "CL", "Clay, stiff"},
              {"3", "4.5", "SC", "Clayey sand, dense"},
              {"4.5", "6", "SP", "Sand, loose"},
              {"6", "7.5", "SP", "Sand, dense"},
              {"7.5", "9", "CL", "Clay, stiff"},
              {"9", "10.5", "CH", "Clay, hard"}});
    press("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Graphic");
    EXPECT_EQ(boxes.last().text, "Layers 2\u20137 overlap layer 1 (Depth(m) From 0, Depth(m) To 150); the layers are "
                                 "left off the log.");
}

// A From typed 0.675 for 67.50 after a layer at 34.5 to 36.0 m: "Graphic" names the layer and the one it overlaps,
// and neither the form's log nor any printed page draws its description over another's. Layer 3 runs 0.675 to
// 69.0 m: its description, centred at 34.84 m, stood 0.41 m (164 twips) above that of layer 2, centred at 35.25 m.
TEST_F(InvestigationFormTest, GraphicNamesOverlappingLayersAndNeverPrintsThemOverEachOther)
{
    openNew();
    typeRows("cmdInput1", box("txtData1"),
             {{"0", "34.5", "CH", "Clay, soft"},
              {"34.5", "36.0", "CL", "Clay, stiff"},
              {"0.675", "69.0", "SC", "Sand, dense"}});
    press("cmdStop1");
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Graphic");
    EXPECT_EQ(boxes.last().text,
              "Layer 3 (Depth(m) From 0.675, Depth(m) To 69.0) overlaps layer 2 (Depth(m) From 34.5, Depth(m) To "
              "36.0); the layer is left off the log.");

    // No two description texts of a page cross, on the form's log or on any page of the printed report.
    const QStringList descriptions{"Clay, soft", "Clay, stiff", "Sand, dense"};
    const auto expectNoneCross = [&](const RecordingSurface &s, const char *where) {
        QList<RecordedItem> texts;
        for (const RecordedItem &i : s.items())
            if (i.kind == RecordedItem::Kind::Text && descriptions.contains(i.text.trimmed()))
                texts << i;
        for (int a = 0; a < texts.size(); ++a)
            for (int b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(texts[a].page == texts[b].page && texts[a].box.intersects(texts[b].box))
                    << where << ": \"" << texts[a].text.toStdString() << "\" and \"" << texts[b].text.toStdString()
                    << "\" on page " << texts[a].page;
    };
    ASSERT_TRUE(form.drawnLog().has_value());
    RecordingSurface log = RecordingSurface::picture(kLogWidth, boringLogHeight(*form.drawnLog()));
    DrawBoringLog(log, *form.drawnLog());
    expectNoneCross(log, "form's log");
    int endOfBoring = 0;
    for (const RecordedItem &i : log.items())
        if (i.kind == RecordedItem::Kind::Text && i.text == "End of Boring") {
            ++endOfBoring;
            EXPECT_DOUBLE_EQ(i.p1.y(), 36.0 * kTwipsPerMetre); // under the deepest layer drawn, at its 36.0 m
        }
    EXPECT_EQ(endOfBoring, 1);
    RecordingSurface printed;
    DrawInvestigationReport(printed, form.reportData(), PageBrand());
    expectNoneCross(printed, "printed report");
}

// The blow counts the "Boring Log" page shows beside sample SS-1 (0.10 to 0.75 m): the labels right of the strength
// column's left edge (7000 twips) within a label's height of its 0.75 m (300 twips), and whether a filled point
// stands at (x, 300).
struct ShownCount {
    QStringList labels;
    bool pointAt = false;
};
ShownCount shownSs1Count(LogPicture *picture, double x)
{
    RecordingSurface s = RecordingSurface::picture(kLogWidth, picture->logHeight());
    picture->logBox()->drawing()(s, QRectF(0, 0, kLogWidth, picture->logHeight()));
    ShownCount shown;
    for (const RecordedItem &i : s.items()) {
        if (i.kind == RecordedItem::Kind::Text && i.box.left() > 7000 && std::abs(i.box.center().y() - 300) < 200)
            shown.labels << i.text.trimmed();
        if (i.kind == RecordedItem::Kind::Rect && i.fill && std::abs((i.p1.x() + i.p2.x()) / 2 - x) < 1 &&
            std::abs((i.p1.y() + i.p2.y()) / 2 - 300) < 1)
            shown.pointAt = true;
    }
    return shown;
}

// After "Graphic", the fixture's SS-1 count of 20 blows typed over: the log the "Boring Log" page shows follows it
// without another "Graphic", brought forward by a click on its tab (30), by Ctrl+Tab from "Soil Data" (35), after
// "Print Preview" (40), and after the open preview's "Page 2" (25). A division of the strength column,
// (9015 - 7000) / 5 = 403 twips, holds 20 blows: N blows stand 7000 + N x 403 / 20 twips across.
TEST_F(InvestigationFormTest, TheBoringLogPageShowsTheCountsTypedWhenItComesForward)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("INVEST_"), QStringLiteral("L"));
    ASSERT_TRUE(makeInvestigationFixture(ProgramFolder(), path));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    handPress("cmdCal");
    const auto expectShown = [&](int blows) {
        SCOPED_TRACE(blows);
        const ShownCount shown = shownSs1Count(form.logPicture(), 7000 + blows * 403.0 / 20);
        EXPECT_EQ(shown.labels.join(u',').toStdString(), std::to_string(blows));
        EXPECT_TRUE(shown.pointAt);
    };
    expectShown(20);
    const auto typeCount = [&](const char *blows) {
        if (tabs->currentIndex() != 0)
            clickTab(tabs, 0);
        typeInto("cmdInput", "txtData", 0, 10, QString::fromLatin1(blows));
        handPress("cmdStop");
    };

    typeCount("30");
    clickTab(tabs, 2);
    ASSERT_EQ(tabs->currentIndex(), 2);
    expectShown(30);

    typeCount("35");
    clickTab(tabs, 1);
    handPress("cmdInput1");
    handPress("cmdStop1");
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && tabs->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    settle();
    ASSERT_EQ(tabs->currentIndex(), 2);
    expectShown(35);

    typeCount("40");
    handPress("cmdPreprint");
    QPointer<PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    expectShown(40);

    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    typeCount("25");
    showWindow(preview);
    clickToolbarKey(preview, QStringLiteral("mn2"));
    expectShown(25);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete preview;
}

// The log page and the preview shown on a project as opened, or on a new one, leave nothing to save and no message.
TEST_F(InvestigationFormTest, TheLogShownOnAnUnchangedProjectLeavesNothingToSave)
{
    const QString fixture = projectDatabasePath(dataDir.path(), QStringLiteral("INVEST_"), QStringLiteral("U"));
    ASSERT_TRUE(makeInvestigationFixture(ProgramFolder(), fixture));
    for (const QString &path : {fixture, makeProject(QStringLiteral("N"), QStringLiteral("Bridge"))}) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        auto *tabs = find<QTabWidget>("SSTData");
        clickTab(tabs, 2);
        EXPECT_TRUE(form.drawnLog().has_value());
        EXPECT_FALSE(form.hasChanges());
        clickTab(tabs, 0);
        handPress("cmdPreprint");
        QPointer<PreviewWindow> preview = form.previewWindow();
        ASSERT_TRUE(preview);
        clickToolbarKey(preview, QStringLiteral("mn2"));
        settle();
        EXPECT_FALSE(form.hasChanges());
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        delete preview;
    }
}

} // namespace
} // namespace gv
