// The investigation form offscreen: loading and seeding, the editors walking the whole grid (Right appends, "/"
// repeats the description above), "Graphic" sizing the log picture and its scroll bar, the save mirroring the
// grids and "Delete Row" closing the gap at once.
#include "programs/investigation/form.h"

#include "frame/graphs/logpicture.h"
#include "platform/pacetesting.h"
#include "platform/grid.h"
#include "platform/recorder.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/printing.h"
#include "programs/investigation/report.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/programtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/fixture.h"
#include "frame/form/handclicks.h"
#include "frame/form/formbuild.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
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
    typeRows("cmdInput1", box("txtData1"), {{"0", "5", "CH", "Clayey sand, dense"}, {"5", "8", "CL", "Clay, stiff"}});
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

// A non-plastic soil has its limits written "NP": "Graphic" takes them without a word (they were named as no number,
// and again at every open of the project); they are saved and printed as typed, and an "N.P" slip is still named.
// Slips of a sample's values seen in the laboratory, each typed over sample SS-1 (0.15 to 0.80 m, w 25 %, LL 45, PL
// 20, 1.70 t/m3, SPT 12, recovery 0.45 m) and "Graphic" pressed: once drawn and printed without a word, each is now
// named by its column with the values typed. By hand: 170 t/m3 is past any soil's 2.6; LL 4.5 lies below PL 20; LL
// 450 with PL 20 gives PI 430 above the U-line's 0.9 x (450 - 8) = 397.8; a recovery of 30 m on a sample 0.65 m long;
// w 250 % at 1.70 t/m3 puts 2.5 / 3.5 x 1.70 = 1.21 t of water in a cubic metre; an SPT of 1.2 is no whole count.
TEST_F(InvestigationFormTest, GraphicNamesASamplesSlippedValue)
{
    const struct {
        int col;
        const char *typed, *said;
    } cases[] = {
        {6, "170",
         "Sample SS-1: Wet Unit Weight (t/m^3) 170 lies beyond a wet unit weight of soil of 0.9 to 2.6 t/m3; it is "
         "left off the report."},
        {4, "4.5",
         "Sample SS-1: Varnette Limit(%) L.L. 4.5 is below Varnette Limit(%) P.L. 20: a soil's liquid limit lies above "
         "its plastic limit; they are left off the log and the report."},
        {4, "450",
         "Sample SS-1: Varnette Limit(%) L.L. 450 and Varnette Limit(%) P.L. 20 give a plasticity index of 430.0, "
         "above the U-line's 397.8 (0.9 (LL - 8)), above which no soil lies; they are left off the log and the "
         "report."},
        {11, "30",
         "Sample SS-1: Recovery Length (m) 30 is longer than the sample, Depth(m) From 0.15 to Depth(m) To 0.80 (0.65 "
         "m); it is left off the log and the report."},
        {3, "250",
         "Sample SS-1: Water Content (%) 250 with Wet Unit Weight (t/m^3) 1.70 puts 1.21 t of water in a cubic "
         "metre, more than a cubic metre of water weighs (a saturation above 100 %); they are left off the log and the "
         "report."},
        {10, "1.2",
         "Sample SS-1: SPT 1.2 is no count of the test (whole blows, the spoon stopped at refusal within 100); it is "
         "left off the log and the report."},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        open(makeProject(QStringLiteral("Slip%1").arg(++made), QStringLiteral("Pier")));
        typeRows("cmdInput", box("txtData"),
                 {{"SS-1", "0.15", "0.80", "25", "45", "20", "1.70", "CL", "SS", "   ", "12", "0.45"}});
        handPress("cmdStop");
        boxes.clear();
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        ASSERT_EQ(
            typeIntoCell(form, form.entryButtons().value(0), 0, c.col, QString::fromLatin1(c.typed)).toStdString(), "");
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        // A value past the log's 0 to 100 % scale is said to be drawn at its edge on a line of its own, after it.
        EXPECT_EQ(boxes.last().text.section(u'\n', 0, 0).toStdString(), c.said);
    }
}

// The seen slips of sample SS-1 (0.15 to 0.80 m, LL 45, PL 20, 1.70 t/m3, recovery 0.45 m), once drawn on the log and
// printed in the sample table: a wet unit weight 1.70 typed 170, a liquid limit 45 typed 4.5 below the plastic limit,
// a recovery of 30 m on the 0.65 m sample. Each is named at "Graphic", then neither drawn on the log (no limits at
// 4800 + 22 x 4.5 = 4899 and 4800 + 22 x 20 = 5240, no recovery bar rising 30 x 400 = 12000 twips from the foot at 320,
// where 0.45 m rises 180)
// nor printed on page 1 of the report from the preview's "Print"; SS-2 below keeps its own values.
TEST_F(InvestigationFormTest, ARefusedSampleValueIsNeitherDrawnNorPrinted)
{
    const struct {
        int col;
        const char *typed, *said;
        QStringList keptOnPage;
    } cases[] = {
        {6, "170", "Wet Unit Weight (t/m^3) 170 lies beyond", {"25", "45", "20", "0.45"}},
        {4, "4.5", "Varnette Limit(%) L.L. 4.5 is below Varnette Limit(%) P.L. 20", {"25", "1.70", "0.45"}},
        {11, "30", "Recovery Length (m) 30 is longer than the sample", {"25", "45", "20", "1.70"}},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path = makeProject(QStringLiteral("Off%1").arg(++made), QStringLiteral("Pier"));
        open(path);
        typeRows("cmdInput", box("txtData"),
                 {{"SS-1", "0.15", "0.80", "25", "45", "20", "1.70", "CL", "SS", "   ", "12", "0.45"},
                  {"SS-2", "1.00", "1.60", "31", "52", "24", "1.82", "CH", "SS", "   ", "15", "0.55"}});
        handPress("cmdStop");
        ASSERT_EQ(
            typeIntoCell(form, form.entryButtons().value(0), 0, c.col, QString::fromLatin1(c.typed)).toStdString(), "");
        boxes.clear();
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("left off"))) << boxes.last().text.toStdString();

        ASSERT_TRUE(form.drawnLog().has_value());
        RecordingSurface log = RecordingSurface::picture(kLogWidth, boringLogHeight(*form.drawnLog()));
        DrawBoringLog(log, *form.drawnLog());
        const auto boxAround = [&](double x, double y) {
            for (const RecordedItem &i : log.items())
                if (i.kind == RecordedItem::Kind::Rect && QRectF(i.p1, i.p2).normalized().contains(QPointF(x, y)))
                    return true;
            return false;
        };
        EXPECT_FALSE(boxAround(4899, 320));           // LL 4.5 where it would stand
        EXPECT_EQ(boxAround(5790, 320), c.col != 4);  // LL 45 at 4800 + 22 x 45
        EXPECT_EQ(boxAround(5240, 320), c.col != 4);  // PL 20
        EXPECT_EQ(boxAround(1350, 200), c.col != 11); // the recovery bar of 0.45 m reaches 320 - 180 = 140
        EXPECT_FALSE(boxAround(1350, -5000));         // no bar of 30 m

        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn1");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Investigation");
        const QStringList words = pdfWords(pdf, 1);
        const qsizetype first = words.indexOf(QStringLiteral("SS-1")), second = words.indexOf(QStringLiteral("SS-2"));
        ASSERT_GE(first, 0);
        ASSERT_GT(second, first);
        const QStringList row = words.mid(first, second - first);
        EXPECT_FALSE(row.contains(QString::fromLatin1(c.typed))) << row.join(u' ').toStdString();
        for (const QString &kept : c.keptOnPage)
            EXPECT_TRUE(row.contains(kept)) << kept.toStdString() << ": " << row.join(u' ').toStdString();
        EXPECT_TRUE(words.mid(second).contains(QStringLiteral("1.82")));
        closePreview(preview, &form);
    }
}

TEST_F(InvestigationFormTest, LimitsWrittenNPAreANonPlasticSoilNotAWarning)
{
    const QString path = makeProject(QStringLiteral("NP"), QStringLiteral("Sand"));
    open(path);
    typeRows("cmdInput", box("txtData"),
             {{"SS-1", "0", "1.5", "12", "NP", "np", "1.8", "SP", "UC", "2", "10", "0.45"},
              {"SS-2", "1.5", "3", "25", "40", "22", "1.9", "CL", "UC", "3", "14", "0.45"}});
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT data_ll || '|' || data_pl FROM DATA ORDER BY rowid LIMIT 1")),
              "NP|np");

    open(path);
    clickTab(find<QTabWidget>("SSTData"), 2);
    handPress("cmdPreprint");
    QPointer<PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete preview;
    RecordingSurface paper;
    DrawInvestigationReport(paper, form.reportData(), PageBrand(), QDate(2026, 12, 14));
    EXPECT_TRUE(reporttest::findText(paper, QStringLiteral("NP")));
    EXPECT_TRUE(reporttest::findText(paper, QStringLiteral("np")));

    typeInto("cmdInput", "txtData", 0, 4, QStringLiteral("N.P"));
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("\"N.P\" is not a number")) << boxes.last().text.toStdString();
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Two samples, SS-1 at 0 to 1.5 m and SS-2 at 1.5 to 3.0 m, and three layers, 0 to 1.5, 1.5 to 3.0 and 3.0 to 4.0 m.
// The log runs 400 twips a metre down to 6 m below the deepest: 3.0 m gives (3 + 6) x 400 = 3600 twips, and with the
// layer at 4.0 m (4 + 6) x 400 = 4000.
TEST_F(InvestigationFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    showWindow(&form);
    auto *tabs = find<QTabWidget>("SSTData");
    ReadingsGrid *s = form.sampleGrid();
    ReadingsGrid *l = form.layerGrid();
    QLineEdit *ed = box("txtData");
    QLineEdit *ed1 = box("txtData1");
    const auto stored = [&](const QString &sql) { return firstValue(path, sql); };

    // General data: Job No. and Water Table typed on the form.
    typeIntoBox("txtSample", QStringLiteral("J-7"));
    typeIntoBox("txtTest", QStringLiteral("1.20"));

    // Typing, 1: "Input Data" floats the box over the first cell; Enter stores, Right moves on, Right on the last
    // cell of the last row adds a row. The blanks a new project holds are replaced by the first character typed.
    handPress("cmdInput");
    ASSERT_FALSE(ed->isHidden());
    EXPECT_EQ(cellOf(s), QPoint(0, 0));
    const QStringList ss1{"SS-1", "0", "1.5", "25", "40", "20", "1.8", "CL", "UC", "5", "10", "0.3"};
    for (const QString &v : ss1) {
        enter(ed, v);
        QTest::keyClick(ed, Qt::Key_Right);
    }
    EXPECT_EQ(s->rows(), 2);
    EXPECT_EQ(cellOf(s), QPoint(1, 0));
    EXPECT_EQ(s->textMatrix(0, 11), "0.3");
    // 3: Tab stores as Enter does and moves on; Shift+Tab stores and moves back.
    const QStringList ss2{"SS-2", "1.5", "3.0", "30", "45", "22", "1.9", "CH", "PC", "6", "12"};
    for (const QString &v : ss2) {
        QTest::keyClicks(ed, v);
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    EXPECT_EQ(cellOf(s), QPoint(1, 11));
    QTest::keyClicks(ed, QStringLiteral("0.4"));
    QTest::keyClick(ed, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(s->textMatrix(1, 11), "0.4");
    EXPECT_EQ(cellOf(s), QPoint(1, 10));
    for (int c = 0; c < ss2.size(); ++c)
        EXPECT_EQ(s->textMatrix(1, c), ss2[c]) << c;
    // 2: the box arriving on a cell selects its whole text, so what is typed replaces it.
    QTest::keyClick(ed, Qt::Key_Left);
    EXPECT_EQ(ed->selectedText(), "6");
    enter(ed, QStringLiteral("6.5"));
    EXPECT_EQ(s->textMatrix(1, 9), "6.5");
    // 4: Ctrl+Home and Ctrl+End store what was typed, then go to the first and the last cell to fill.
    QTest::keyClicks(ed, QStringLiteral("6"));
    QTest::keyClick(ed, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(s->textMatrix(1, 9), "6");
    EXPECT_EQ(cellOf(s), QPoint(0, 0));
    // A character past the 10 the project keeps is refused with a note naming the cell; the text stays whole.
    clearInputNote();
    QTest::keyClicks(ed, QStringLiteral("SS-12345678901"));
    expectKeptWithNote(ed, "SS-1234567", "Sample: at most 10 characters");
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_EQ(s->textMatrix(0, 0), "SS-1");
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(s), QPoint(1, 11));
    // 3: Esc gives the cell its stored text back; Esc again ends the entry, and Tab then Space reach "Graphic".
    expectEscapeThenEscapeEnds(ed, QStringLiteral("99"), QStringLiteral("0.4"));
    EXPECT_EQ(s->textMatrix(1, 11), "0.4");
    QWidget *graphic = find<QWidget>("cmdCal");
    for (int i = 0; i < 40 && QApplication::focusWidget() != graphic; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), graphic);
    boxes.clear();
    QTest::keyClick(graphic, Qt::Key_Space);
    settle();
    ASSERT_TRUE(form.drawnLog().has_value());
    EXPECT_DOUBLE_EQ(form.logPicture()->logHeight(), 3600); // the samples alone: (3 + 6) x 400
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // The Date of Test typed part by part; a day May has not is refused with the page's note.
    auto *date = form.findChild<QDateEdit *>();
    ASSERT_TRUE(date);
    expectDateByPartsAndDay45Refused(date, box("txtSample"));

    // Soil Data: one row per layer; a lone "/" and Enter copies the description of the row above.
    clickTab(tabs, 1);
    handPress("cmdInput1");
    ASSERT_FALSE(ed1->isHidden());
    const char *const layers[3][4] = {
        {"0", "1.5", "CL", "Clay, soft"}, {"1.5", "3.0", "CH", "/"}, {"3.0", "4.0", "SC", "Sand, loose"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            enter(ed1, QString::fromLatin1(layers[r][c]));
            if (r < 2 || c < 3)
                QTest::keyClick(ed1, Qt::Key_Right);
        }
    ASSERT_EQ(l->rows(), 3);
    EXPECT_EQ(l->textMatrix(1, kLayerSoilColumn), "Clay, soft");
    EXPECT_EQ(l->textMatrix(2, kLayerSoilColumn), "Sand, loose");
    // A character past what the project keeps is refused with a note naming the cell and its limit.
    clearInputNote();
    QTest::keyClick(ed1, Qt::Key_Left);
    QTest::keyClicks(ed1, QStringLiteral("SC-GC-SM-ML"));
    expectKeptWithNote(ed1, "SC-GC-SM-M", "USC: at most 10 characters");
    QTest::keyClick(ed1, Qt::Key_Escape);
    EXPECT_EQ(l->textMatrix(2, 2), "SC");
    // The disk button stores a value typed and not yet stored with Enter, then saves everything at once.
    QTest::keyClicks(ed1, QStringLiteral("SM"));
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(l->textMatrix(2, 2), "SM");
    EXPECT_EQ(stored("SELECT project_wtable || '|' || project_job FROM HEAD"), "J-7|1.20");
    EXPECT_EQ(stored("SELECT group_concat(data_sample || ' ' || data_su || ' ' || data_length, '; ') FROM "
                     "(SELECT * FROM DATA WHERE trim(data_sample) <> '' ORDER BY rowid)"),
              "SS-1 5 0.3; SS-2 6 0.4");
    EXPECT_EQ(stored("SELECT group_concat(data_from || '-' || data_to || ' ' || data_usc || ' ' || data_soil, '; ') "
                     "FROM (SELECT * FROM DATA1 WHERE trim(data_from) <> '' ORDER BY rowid)"),
              "0-1.5 CL Clay, soft; 1.5-3.0 CH Clay, soft; 3.0-4.0 SM Sand, loose");
    // Stop drops a value typed and not stored.
    QTest::keyClicks(ed1, QStringLiteral("GP"));
    handPress("cmdStop1");
    EXPECT_EQ(l->textMatrix(2, 2), "SM");

    // A blank row between filled ones: the save writes nothing and says why.
    handPress("cmdInput1");
    QTest::keyClick(ed1, Qt::Key_Down);
    for (int c = 0; c < 4; ++c) {
        QTest::keyClick(ed1, Qt::Key_Backspace);
        QTest::keyClick(ed1, Qt::Key_Return);
        if (c < 3)
            QTest::keyClick(ed1, Qt::Key_Right);
    }
    handPress("cmdStop1");
    boxes.clear();
    EXPECT_FALSE(saveByHand());
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Row 2 of \"Soil Data\" is empty")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(stored("SELECT count(*) FROM DATA1 WHERE trim(data_from) <> ''"), "3");
    // Delete Row removes the current layer at once, from the grid and from the project; the layer below moves up.
    handPressCell(l, 1, 0);
    handPress("cmdRow");
    ASSERT_EQ(l->rows(), 2);
    EXPECT_EQ(l->textMatrix(1, 0), "3.0");
    EXPECT_EQ(stored("SELECT group_concat(data_from, ' ') FROM (SELECT * FROM DATA1 WHERE trim(data_from) <> '' ORDER "
                     "BY rowid)"),
              "0 3.0");

    // The boring log: Graphic draws the grids as they stand, down to 6 m below the layer at 4.0 m.
    boxes.clear();
    handClickShown(graphic);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_DOUBLE_EQ(form.logPicture()->logHeight(), 4000);
    // A value changed since: Boring Log brought forward by a click on its tab draws it again without Graphic.
    clickTab(tabs, 0);
    typeInto("cmdInput", "txtData", 1, 10, QStringLiteral("15"));
    handPress("cmdStop");
    clickTab(tabs, 2);
    ASSERT_TRUE(form.drawnLog().has_value());
    EXPECT_EQ(form.drawnLog()->samples.cell(1, 10), "15");

    // A value not a number, blank, above 100 % or one no sample can have is named by its heading and its sample, one
    // message after Graphic; a layer overlapping one typed above it is named and left off.
    const struct {
        bool layer;
        int row, col;
        const char *wrong, *right, *named;
    } faults[] = {
        {false, 1, 3, "1,5", "30",
         "Sample SS-2: Water Content (%) \"1,5\" is not a number; it is left off the log and the report."},
        {false, 1, 2, "", "3.0", "Sample SS-2: Depth(m) To is blank; the sample is left off the log."},
        {false, 0, 4, "120", "40", "L.L."},
        {false, 0, 6, "0", "1.8", "Sample SS-1: Wet Unit Weight (t/m^3)"},
        {false, 0, 10, "-1", "10", "Sample SS-1: SPT"},
        {true, 1, 0, "0.5", "3.0",
         "Layer 2 (Depth(m) From 0.5, Depth(m) To 4.0) overlaps layer 1 (Depth(m) From 0, Depth(m) To 1.5); the layer "
         "is left off the log."},
        {true, 1, 1, "2.0", "4.0",
         "Layer 2: Depth(m) To 2.0 is not deeper than Depth(m) From 3.0; the layer is left off the log."}};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        const auto type = [&](const char *value) {
            clickTab(tabs, f.layer ? 1 : 0);
            handPress(f.layer ? "cmdInput1" : "cmdInput");
            QLineEdit *e = f.layer ? ed1 : ed;
            for (int i = 0; i < f.row; ++i)
                QTest::keyClick(e, Qt::Key_Down);
            for (int i = 0; i < f.col; ++i)
                QTest::keyClick(e, Qt::Key_Right);
            if (*value)
                QTest::keyClicks(e, QString::fromLatin1(value));
            else
                QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClick(e, Qt::Key_Return);
            handPress(f.layer ? "cmdStop1" : "cmdStop");
        };
        type(f.wrong);
        boxes.clear();
        handClickShown(graphic);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Graphic");
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(f.named))) << boxes.last().text.toStdString();
        type(f.right);
        boxes.clear();
        handClickShown(graphic);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }

    // Print Preview, Page 2 and the print: without a printer the report is the PDF beside the project, the sample
    // table and the general data on page 1, the layer table on page 2, the log of 4 m in one slice on page 3.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdPreprint", "mn2");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Investigation");
        expectPdfPageShows(pdf, 1, {"J-7", "1.20", "SS-1", "SS-2", "0.4"});
        const QString page2 = reporttest::pdfPageText(pdf, 2).simplified();
        EXPECT_TRUE(page2.contains(QStringLiteral("Clay, soft Sand, loose"))) << page2.toStdString();
        const QString page3 = reporttest::pdfPageText(pdf, 3).simplified();
        EXPECT_TRUE(page3.contains(QStringLiteral("End of Boring"))) << page3.toStdString();
        EXPECT_EQ(reporttest::pdfPageText(pdf, 4).simplified(), "");
        closePreview(preview, &form);
    }

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtSample", QStringLiteral("J-8"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
