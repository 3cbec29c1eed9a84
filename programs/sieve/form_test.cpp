// The sieve form: the list and the editor keys, the prewash boxes, Open resetting everything, and one run from
// the picks to the landscape page 2 of the preview.
#include "programs/sieve/form.h"

#include "frame/graphs/grainsizechart.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reporttesting.h"
#include "platform/pacetesting.h"
#include "platform/desktopboxtesting.h"
#include "platform/recorder.h"
#include "programs/fixture.h"
#include "frame/form/testtoolbar.h"
#include "frame/form/formbuild.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "frame/pages/reportprint.h"
#include "frame/project/projectheader.h"
#include "platform/database.h"
#include "platform/textnum.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace gv {
namespace {

class SieveFormTest : public ProgramFormTest<SieveForm> {
protected:
    SieveFormTest() : ProgramFormTest(QStringLiteral("SIEVE_"), QStringLiteral("Soil Lab"), HeadLayout::SieveHeadLayout)
    {
    }
    void pick(int item) { form.PickSieve(item); }
    // The tared example's sieves picked and weighed through the editor: every sieve 0 g, with 0, 40, 100, 130, 120
    // and 98 g on them; entry stopped. Returns the editor.
    QLineEdit *typeTaredSieves()
    {
        for (int item : {4, 5, 7, 9, 11, 12})
            pick(item);
        handPress("cmdInput");
        QLineEdit *editor = box("txtData");
        for (const char *full : {"0", "40", "100", "130", "120", "98"}) {
            enter(editor, QStringLiteral("0"));
            QTest::keyClick(editor, Qt::Key_Right);
            enter(editor, QString::fromLatin1(full));
            QTest::keyClick(editor, Qt::Key_Right);
        }
        handPress("cmdStop");
        return editor;
    }
    void clickRow(int row)
    {
        ReadingsGrid *g = grid("MSHSieve");
        const QRect cell = g->cellGeometry(row, 0).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
        settle();
    }
    // Six sieves picked, each one's weight of sieve and of sieve with soil typed through the editor, and an original
    // weight of 500 g: 10, 40, 100, 130, 170 and 48 g retained.
    void typeSixSieves()
    {
        QLineEdit *editor = box("txtData");
        for (int item : {4, 5, 7, 9, 11, 12})
            pick(item);
        press("cmdInput");
        const char *weights[6][2] = {{"400.0", "410.0"}, {"380.0", "420.0"}, {"360.0", "460.0"},
                                     {"340.0", "470.0"}, {"320.0", "490.0"}, {"300.0", "348.0"}};
        for (auto &w : weights) {
            enter(editor, QString::fromLatin1(w[0]));
            QTest::keyClick(editor, Qt::Key_Right);
            enter(editor, QString::fromLatin1(w[1]));
            QTest::keyClick(editor, Qt::Key_Right);
        }
        box("txtGsoil")->setText(QStringLiteral("500"));
    }
};

// A weight stored with Enter shows what it gives at once, before "Calculate": the fixture's first sieve, 520.5 g,
// with its soil typed 560.5 g retains 560.5 - 520.5 = 40.00 g, which is also the cumulative weight of the first row.
TEST_F(SieveFormTest, AStoredWeightShowsWhatItGivesAtOnce)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Follow"));
    ASSERT_TRUE(makeSieveFixture(ProgramFolder(), path));
    open(path);
    ReadingsGrid *g = grid("MSHSieve");
    ASSERT_EQ(g->textMatrix(1, SieveRetained), "20.00");
    typeInto("cmdInput", "txtData", 0, 1, QStringLiteral("560.5"));
    EXPECT_EQ(g->textMatrix(1, SieveRetained), "40.00");
    EXPECT_EQ(g->textMatrix(1, SieveCumulative), "40.00");
    handPress("cmdStop");
    QFile::remove(path);
}

// The fixture's 1 in sieve typed 12505 g and, with its soil, 187550 g (both a slip of the point): its retained weight
// of 175045 g is beyond any weighing of the test. "Calculate" names the weight it comes of and leaves the row's
// results, and every percentage, blank.
TEST_F(SieveFormTest, ARetainedWeightBeyondAnyWeighingIsNamedAndLeftBlank)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Heavy1"));
    ASSERT_TRUE(makeSieveFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("12505"));
    handPress("cmdStop");
    typeInto("cmdInput", "txtData", 0, 1, QStringLiteral("187550"));
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Weight Seive + Soil (g), row 1 (1 in) is 187550, beyond a weight of 0 to "
                                           "50000 g."))
        << boxes.last().text.toStdString();
    EXPECT_LE(boxes.last().text.count(u'\n') + 1, 5);
    ReadingsGrid *g = grid("MSHSieve");
    for (int c = SieveRetained; c <= SievePassing; ++c)
        EXPECT_EQ(g->textMatrix(1, c), "") << c;
    for (int r = 2; r <= 9; ++r)
        EXPECT_EQ(g->textMatrix(r, SievePassing), "") << r;
    QFile::remove(path);
}

TEST_F(SieveFormTest, ListPicksFillTheRowsInTurn)
{
    open(makeProject(QStringLiteral("L1"), QStringLiteral("List")));
    ReadingsGrid *g = grid("MSHSieve");
    EXPECT_EQ(find<QListWidget>("lstSieve")->item(4)->text(), QString(10, ' ') + "#4      ");
    struct Step {
        int clickedRow; // 0: no click before the pick
        int item;
        int row;
        const char *name, *opening;
    } steps[] = {
        {0, 4, 1, "     #4", "4.75"},   {0, 0, 2, "     1     in", "25"}, {4, 5, 4, "     #10", "2.00"},
        {0, 7, 5, "     #40", "0.425"}, {0, 12, 6, "     Pan", "   "},    {2, 12, 2, "     Pan", "25"},
    };
    for (const Step &s : steps) {
        if (s.clickedRow)
            clickRow(s.clickedRow);
        pick(s.item);
        EXPECT_EQ(g->textMatrix(s.row, 0), s.name) << s.item;
        EXPECT_EQ(g->textMatrix(s.row, 1), s.opening) << s.item;
    }
    // Ten rows filled: a pick writes nothing and says so.
    clickRow(10);
    pick(11);
    EXPECT_EQ(g->textMatrix(10, 0), "     #200");
    boxes.clear();
    pick(4);
    ASSERT_EQ(boxes.count(), 1);
    // Rows 7 to 9 are empty: the message says the last row is reached, not that all are filled.
    EXPECT_EQ(boxes.last().text, "The last row (row 10) is reached. Click the row to fill in the grid first.");
    EXPECT_EQ(g->textMatrix(10, 0), "     #200");
    EXPECT_EQ(form.nextRow(), 10);
}

TEST_F(SieveFormTest, EditorKeysWalkTheWeightColumns)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    ReadingsGrid *g = grid("MSHSieve");
    QLineEdit *editor = box("txtData");
    // A press in the weight columns before "Input Data" leaves the editor hidden.
    const QRect cell = g->cellGeometry(3, 2).translated(-g->viewport()->pos());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
    settle();
    EXPECT_TRUE(editor->isHidden());
    press("cmdInput");
    ASSERT_FALSE(editor->isHidden());
    ASSERT_EQ(cellOf(g), QPoint(1, 2));
    struct Step {
        Qt::Key key;
        QPoint to;
    } steps[] = {
        {Qt::Key_Up, {1, 2}},   {Qt::Key_Left, {1, 2}}, {Qt::Key_Right, {1, 3}}, {Qt::Key_Right, {2, 2}},
        {Qt::Key_Left, {2, 2}}, {Qt::Key_Up, {1, 2}},   {Qt::Key_Down, {2, 2}},
    };
    for (const Step &s : steps) {
        QTest::keyClick(editor, s.key);
        EXPECT_EQ(cellOf(g), s.to) << s.key;
    }
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(cellOf(g), QPoint(10, 2));
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(10, 3));
    // Right in the last cell keeps it and drops what was typed.
    QTest::keyClicks(editor, QStringLiteral("99"));
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(cellOf(g), QPoint(10, 3));
    EXPECT_EQ(editor->text(), g->textMatrix(10, 3));
    // Enter stores the text without its outer blanks, and the cell stays.
    QTest::keyClicks(editor, QStringLiteral(" 450.5 "));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(10, 3), "450.5");
    EXPECT_EQ(cellOf(g), QPoint(10, 3));
    // A press on the weight columns brings the editor over the pressed cell; one on another column does not.
    auto pressAt = [&](int row, int col) {
        const QRect cell = g->cellGeometry(row, col).translated(-g->viewport()->pos());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.top() + 2));
        settle();
    };
    pressAt(5, 3);
    EXPECT_EQ(cellOf(g), QPoint(5, 3));
    const QRect pressed = g->cellGeometry(5, 3);
    const int cellX = g->mapToGlobal(pressed.center()).x();
    EXPECT_LE(std::abs(editor->mapToGlobal(editor->rect().center()).x() - cellX), pressed.width() / 2);
    const QRect placed = editor->geometry();
    pressAt(7, 5);
    EXPECT_EQ(editor->geometry(), placed);
    // "Stop" taking the focus ends entry.
    find<QPushButton>("cmdStop")->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(cellOf(g), QPoint(1, 2));
}

// Each general-data label says in Thai what its box holds when the mouse rests on it, as the form's other labels do.
TEST_F(SieveFormTest, TheGeneralDataLabelsCarryTheirThaiTooltips)
{
    const struct {
        const char *caption;
        const char16_t *tip;
    } cases[] = {{"Project Name", u"ชื่อโครงการ"}, {"Location", u"สถานที่ตั้งโครงการ"}, {"Soil Sample", u"รายละเอียดตัวอย่างดิน"},
                 {"Date of Test", u"วันที่ทดสอบ"},  {"Tested by", u"ทดสอบโดย"},      {"Checked by", u"ตรวจสอบโดย"},
                 {"Sample No.", u"ตัวอย่างที่"},     {"Boring No.", u"หลุมเจาะที่"},     {"Depth (m)", u"ความลึกหลุมเจาะ"}};
    const QList<QLabel *> labels = find<QGroupBox>("fraGeneral")->findChildren<QLabel *>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        QLabel *label = nullptr;
        for (QLabel *l : labels)
            if (l->text() == QLatin1String(c.caption))
                label = l;
        ASSERT_NE(label, nullptr);
        const QPoint at = label->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &rest);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf16(c.tip));
        QToolTip::hideText();
    }
}

TEST_F(SieveFormTest, PrewashBoxesAndWashingLoss)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Wash")));
    QLineEdit *washed = box("txtDwp"), *loss = box("txtWl");
    EXPECT_TRUE(find<QRadioButton>("optNo")->isChecked());
    EXPECT_FALSE(washed->isEnabled());
    handClickShown(find<QRadioButton>("optYes"));
    EXPECT_TRUE(washed->isEnabled());
    box("txtGsoil")->setText(QStringLiteral("1000"));
    washed->setText(QStringLiteral("850.5"));
    QTest::keyClick(washed, Qt::Key_Return);
    EXPECT_EQ(loss->text(), "149.5");
    handClickShown(find<QRadioButton>("optNo"));
    EXPECT_FALSE(washed->isEnabled());
    EXPECT_EQ(washed->text(), "850.5");
}

// The washing loss is worked out, never typed: it follows either weight left with Tab, and Tab passes it and the
// error by.
TEST_F(SieveFormTest, TheWashingLossFollowsBothWeightsLeftWithTab)
{
    open(makeProject(QStringLiteral("W3"), QStringLiteral("Tab")));
    handClickShown(find<QRadioButton>("optYes"));
    typeIntoBox("txtGsoil", QStringLiteral("1000"));
    typeIntoBox("txtDwp", QStringLiteral("850.5"));
    EXPECT_EQ(box("txtWl")->text(), "149.5"); // 1000 - 850.5
    EXPECT_FALSE(box("txtWl")->hasFocus());
    EXPECT_FALSE(box("txtErr")->hasFocus());
    typeIntoBox("txtGsoil", QStringLiteral("1200"));
    EXPECT_EQ(box("txtWl")->text(), "349.5");
    QLineEdit *loss = box("txtWl");
    handClick(loss);
    QTest::keyClicks(loss, QStringLiteral("5"));
    EXPECT_EQ(loss->text(), "349.5");
}

// Weighings to the milligram give a washing loss of their own places: 1000.123 - 999.987 g is 0.136 g, shown and
// saved as such, where the 17 characters of binary arithmetic would be refused by its 10-character column at every
// save of the project.
TEST_F(SieveFormTest, AWashingLossOfMilligramWeighingsIsShownAndSavedToItsPlaces)
{
    const QString path = makeProject(QStringLiteral("Mg"), QStringLiteral("Milligrams"));
    open(path);
    handClickShown(find<QRadioButton>("optYes"));
    typeIntoBox("txtGsoil", QStringLiteral("1000.123"));
    QLineEdit *washed = box("txtDwp");
    handClick(washed);
    QTest::keyClick(washed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(washed, QStringLiteral("999.987"));
    QTest::keyClick(washed, Qt::Key_Return);
    settle();
    EXPECT_EQ(box("txtWl")->text(), "0.136");
    ASSERT_TRUE(saveByHand());
    EXPECT_EQ(refusals(), 0);
    Database db;
    ASSERT_TRUE(db.open(path));
    const std::optional<Rows> head = db.query(QStringLiteral("SELECT project_wgs, project_wap, project_wl FROM HEAD"));
    ASSERT_TRUE(head && head->size() == 1);
    EXPECT_EQ(head->values[0], (QStringList{"1000.123", "999.987", "0.136"}));
}

// A project whose brand is not in the brand list: "Print Preview" and the preview's "Print", pressed by hand, each
// say so once in the same words and show and print the report without the logo.
TEST_F(SieveFormTest, ABrandMissingFromTheListIsSaidAlikeByPreviewAndPrintAndThePdfIsWritten)
{
    const QString path = makeProject(QStringLiteral("B1"), QStringLiteral("Brand"));
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(storeBrand(db, QStringLiteral("gone.png")));
    }
    open(path);
    typeSixSieves();
    press("cmdCal");
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    handClick(find<QPushButton>("cmdView"));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    ASSERT_EQ(boxes.count(), 1);
    const Messages::Box said = boxes.last();
    EXPECT_EQ(said.text, QStringLiteral("The brand \"gone.png\" is not in the brand list. The report is shown and "
                                        "printed without its logo."));
    EXPECT_EQ(said.icon, Messages::Icon::Information);
    clickToolbarKey(w, QStringLiteral("mn2"));
    EXPECT_EQ(boxes.count(), 1);

    const QString pdf = reportPdfFile(path, QStringLiteral("Sieve"));
    printFromPreviewToPdf(w, dataDir.path(), boxes, pdf, QStringLiteral("mn3"));
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.boxes()[1].text, said.text);
    EXPECT_EQ(boxes.boxes()[1].title, said.title);
    EXPECT_TRUE(boxes.last().text.contains(pdf)) << boxes.last().text.toStdString();
    EXPECT_FALSE(reporttest::pdfPageText(pdf, 2).isEmpty());
    w->close();
}

// Picks, weights, Calculate, Plot Graph, the preview on page 2 turned, and Open resetting everything.
TEST_F(SieveFormTest, FromPicksToTheLandscapePreview)
{
    const QString first = makeProject(QStringLiteral("G1"), QStringLiteral("Run"));
    open(first);
    ReadingsGrid *g = grid("MSHSieve");
    EXPECT_FALSE(find<QPushButton>("cmdView")->isEnabled()); // a project without readings has nothing to preview
    typeSixSieves();
    EXPECT_TRUE(find<QPushButton>("cmdView")->isEnabled());
    press("cmdCal");
    EXPECT_EQ(g->textMatrix(4, 7), "43.60");
    EXPECT_EQ(box("txtErr")->text(), "-0.40%");
    press("cmdGraph");
    EXPECT_TRUE(find<QPushButton>("cmdView")->isEnabled());
    EXPECT_FALSE(box("txtD60")->text().isEmpty());
    EXPECT_FALSE(box("txtD10")->text().isEmpty());
    EXPECT_TRUE(box("txtCu")->text().startsWith(" Cu = "));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    press("cmdView");
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn2"))->text(), "Page 2");
    const QImage page1 = w->pageImage();
    EXPECT_LT(page1.width(), page1.height());
    clickToolbarKey(w, QStringLiteral("mn2"));
    EXPECT_GT(w->pageImage().width(), w->pageImage().height());
    EXPECT_GT(w->shownMetrics().width, w->shownMetrics().height);
    w->ZoomPreview(0); // scaled as a landscape page
    EXPECT_GT(w->scaledImage().width(), w->scaledImage().height());
    clickToolbarKey(w, QStringLiteral("mn1"));
    EXPECT_EQ(w->pageImage(), page1);

    // Open another project: nothing of this one stays.
    open(makeProject(QStringLiteral("G2"), QStringLiteral("Other")));
    EXPECT_FALSE(find<QPushButton>("cmdView")->isEnabled());
    for (const char *name : {"txtD60", "txtD30", "txtD10", "txtCu", "txtCc", "txtErr"})
        EXPECT_TRUE(box(name)->text().trimmed().isEmpty()) << name;
    EXPECT_EQ(form.nextRow(), 0);
    EXPECT_FALSE(form.grading().curve);
    EXPECT_EQ(g->textMatrix(1, 0), "   ");
}

// A weight that is no number: Calculate names it and blanks what needs it, and the curve plotted from the earlier
// percents is cleared with its D-values. "Print Preview" stays enabled: pressed while a box stands over the form as a
// desktop shows it, it works the chain out, says what is missing and opens the preview on the blank grading.
TEST_F(SieveFormTest, AWeightThatIsNoNumberClearsTheOldCurve)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("NoNumber")));
    ReadingsGrid *g = grid("MSHSieve");
    for (int item : {4, 5, 7, 9, 11, 12})
        pick(item);
    const char *weights[6][2] = {{"400.0", "410.0"}, {"380.0", "420.0"}, {"360.0", "460.0"},
                                 {"340.0", "470.0"}, {"320.0", "490.0"}, {"300.0", "348.0"}};
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 2; ++k)
            g->setTextMatrix(r + 1, SieveWeight + k, QString::fromLatin1(weights[r][k]));
    box("txtGsoil")->setText(QStringLiteral("500"));
    press("cmdCal");
    press("cmdGraph");
    ASSERT_TRUE(find<QPushButton>("cmdView")->isEnabled());
    ASSERT_FALSE(box("txtD60")->text().isEmpty());
    boxes.clear();

    g->setTextMatrix(3, SieveWithSoil, QStringLiteral("1E309"));
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Weight Seive + Soil (g), row 3 (#40) \"1E309\" is not a number."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(2, SieveCumulative), "50.00"); // 10 + 40 above it
    for (int c = SieveRetained; c <= SievePassing; ++c)
        EXPECT_EQ(g->textMatrix(3, c), "") << c;
    EXPECT_EQ(g->textMatrix(4, SievePassing), "");
    EXPECT_EQ(box("txtErr")->text(), "");
    for (const char *name : {"txtD60", "txtD30", "txtD10", "txtCu", "txtCc"})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
    EXPECT_FALSE(form.grading().curve);
    QPushButton *view = find<QPushButton>("cmdView");
    EXPECT_TRUE(view->isEnabled());

    boxes.clear();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    {
        DesktopBoxes desktop;
        handClickShown(view);
        ASSERT_EQ(desktop.shown.size(), 1);
        // Said by Calculate on these same inputs, the weight is not named again; what the preview lacks is.
        EXPECT_FALSE(desktop.shown[0].contains("row 3 (#40) \"1E309\" is not a number."))
            << desktop.shown[0].toStdString();
        EXPECT_TRUE(desktop.shown[0].contains("no curve is drawn")) << desktop.shown[0].toStdString();
    }
    ASSERT_TRUE(form.previewWindow());
    EXPECT_TRUE(form.previewWindow()->isVisible());
    EXPECT_FALSE(form.reportData().curve);
    EXPECT_TRUE(form.reportData().d60.isEmpty());
    EXPECT_TRUE(box("txtD60")->text().isEmpty());
    form.previewWindow()->close();
}

// The textbook sheet of FromPicksToTheLandscapePreview: #4, #10, #40, #100, #200 and the Pan retain 10, 40, 100,
// 130, 170 and 48 g of 500 g, so 97.60, 89.60, 69.60, 43.60, 9.60 and 0.00 % pass (the natural spline through them
// rose to 106 %). Read on the log size axis between the bracketing sieves, by hand:
//   D60 = 0.425 * (0.15 / 0.425)^((69.6 - 60) / 26) = 0.2893, D30 = 0.15 * 0.5^((43.6 - 30) / 34) = 0.1137,
//   D10 = 0.15 * 0.5^((43.6 - 10) / 34) = 0.0756; Cu = 0.289 / 0.076 = 3.80, Cc = 0.114^2 / (0.076 * 0.289) = 0.59.
void enterTextbookSheet(SieveForm &form, ReadingsGrid *g, QLineEdit *original)
{
    for (int item : {4, 5, 7, 9, 11, 12})
        form.PickSieve(item);
    const char *weights[6][2] = {{"400.0", "410.0"}, {"380.0", "420.0"}, {"360.0", "460.0"},
                                 {"340.0", "470.0"}, {"320.0", "490.0"}, {"300.0", "348.0"}};
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 2; ++k)
            g->setTextMatrix(r + 1, SieveWeight + k, QString::fromLatin1(weights[r][k]));
    original->setText(QStringLiteral("500"));
}

RecordingSurface recordedChart(SieveForm &form)
{
    PictureBox *chart = form.findChild<PictureBox *>(QStringLiteral("Picgraph1"));
    RecordingSurface s = RecordingSurface::picture(chart->twips().width(), chart->twips().height());
    chart->drawing()(s, QRectF(QPointF(0, 0), chart->twips()));
    return s;
}

TEST_F(SieveFormTest, DValuesFromTheLogSegmentsOnFormSavedTableAndPage)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("DValues"));
    open(path);
    ReadingsGrid *g = grid("MSHSieve");
    enterTextbookSheet(form, g, box("txtGsoil"));
    find<QCheckBox>("chkSmooth")->setChecked(true);
    press("cmdCal");
    press("cmdGraph");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *box, *value;
    } expected[] = {{"txtD60", "0.289"},
                    {"txtD30", "0.114"},
                    {"txtD10", "0.076"},
                    {"txtCu", " Cu = 3.80"},
                    {"txtCc", " Cc = 0.59"}};
    for (const auto &e : expected)
        EXPECT_EQ(box(e.box)->text(), e.value) << e.box;
    const RecordingSurface chart = recordedChart(form);
    for (const char *text : {"D60 = 0.289", "D30 = 0.114", "D10 = 0.076"})
        EXPECT_EQ(reporttest::findTexts(chart, QString::fromLatin1(text)).size(), 1u) << text;

    // The recorded data sheet prints them, and the smooth curve of page 2 never rises as the size falls nor
    // leaves the points' range (9.60 to 97.60 %): its lines follow the markers.
    RecordingSurface page;
    DrawSieveReport(page, form.reportData(), PageBrand());
    for (const char *text :
         {"D60            =   0.289", "D30            =   0.114", "D10            =   0.076", "=   3.80", "=   0.59"})
        EXPECT_EQ(reporttest::findTexts(page, QString::fromLatin1(text), 1).size(), 1u) << text;
    const SieveChartBox box2(16840, 11900);
    int curveLines = 0;
    bool afterMarkers = false;
    for (const RecordedItem &item : page.items()) {
        if (item.page != 2)
            continue;
        if (item.kind == RecordedItem::Kind::Ellipse)
            afterMarkers = true;
        else if (afterMarkers && item.kind == RecordedItem::Kind::Line) {
            ++curveLines;
            EXPECT_GE(item.p1.y(), box2.y(97.6) - 0.5);
            EXPECT_LE(item.p2.y(), box2.y(9.6) + 0.5);
            EXPECT_GE(item.p2.y(), item.p1.y() - 1e-6) << "the curve rises at x " << item.p2.x();
        }
    }
    EXPECT_GT(curveLines, 900);

    // Saved and opened again: the table holds the percents passing worked by hand, and they give the same values.
    ASSERT_TRUE(saveByHand());
    {
        Database db;
        ASSERT_TRUE(db.open(path));
        SieveTestData saved;
        ASSERT_EQ(LoadSieveTestData(db, saved), QStringList());
        const char *passing[6] = {"97.60", "89.60", "69.60", "43.60", "9.60", "0.00"};
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(saved.grid.cell(r + 1, SievePassing), passing[r]) << "row " << r + 1;
    }
    open(path);
    press("cmdGraph");
    for (const auto &e : expected)
        EXPECT_EQ(box(e.box)->text(), e.value) << "opened again: " << e.box;
}

// "Plot Graph" while the percent passing is blank for want of the original weight: nothing is drawn and the message
// says why; "Print Preview" stays enabled for the readings, on a chart without points or curve.
TEST_F(SieveFormTest, NoPercentPassingPlotsNothing)
{
    open(makeProject(QStringLiteral("P1"), QStringLiteral("NoPassing")));
    ReadingsGrid *g = grid("MSHSieve");
    enterTextbookSheet(form, g, box("txtGsoil"));
    press("cmdCal");
    press("cmdGraph");
    ASSERT_TRUE(find<QPushButton>("cmdView")->isEnabled());
    for (const auto &[original, why] : {std::pair{"", "\"Dry Wt. of Original Sample, (g)\" is blank"},
                                        {"0", "\"Dry Wt. of Original Sample, (g)\" is 0"}}) {
        SCOPED_TRACE(original);
        box("txtGsoil")->setText(QString::fromLatin1(original));
        press("cmdCal");
        ASSERT_EQ(g->textMatrix(1, SievePassing), "");
        boxes.clear();
        press("cmdGraph");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains("The percent passing of rows 1-5 is missing"))
            << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(why))) << boxes.last().text.toStdString();
        EXPECT_TRUE(find<QPushButton>("cmdView")->isEnabled());
        for (const char *name : {"txtD60", "txtD30", "txtD10", "txtCu", "txtCc"})
            EXPECT_TRUE(box(name)->text().isEmpty()) << name;
        const RecordingSurface chart = recordedChart(form);
        EXPECT_TRUE(chart.ellipses().empty());
        for (const RecordedItem &l : chart.lines())
            EXPECT_NE(l.color, QColor(0xFF, 0, 0)) << "a curve is drawn";
    }
}

// A weight typed over after "Plot Graph", then "Print Preview": the preview opens on the grading the new weight gives,
// never a greyed button and nothing shown. #100 keeping 110 g in place of 130 g leaves 478 g retained, so by hand
// #4 passes (478 - 10) / 500 = 93.60 %, #40 (478 - 150) / 500 = 65.60 % and #100 still 43.60 %:
//   D60 = 0.425 * (0.15 / 0.425)^((65.6 - 60) / 22) = 0.3260, Cu = 0.326 / 0.076 = 4.29.
TEST_F(SieveFormTest, PrintPreviewAfterAChangeShowsWhatTheNewWeightGives)
{
    open(makeProject(QStringLiteral("V1"), QStringLiteral("Changed")));
    ReadingsGrid *g = grid("MSHSieve");
    enterTextbookSheet(form, g, box("txtGsoil"));
    handClickShown(find<QPushButton>("cmdCal"));
    handClickShown(find<QPushButton>("cmdGraph"));
    ASSERT_EQ(box("txtD60")->text(), "0.289");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    typeInto("cmdInput", "txtData", 3, 1, QStringLiteral("450.0"));
    handPress("cmdStop");
    ASSERT_EQ(g->textMatrix(4, SieveWithSoil), "450.0");
    QPushButton *view = find<QPushButton>("cmdView");
    handClickShown(view);
    // 478 g retained of 500: (478 - 500) / 500 = -4.40 %, beyond the page's 0.5 %, is said with the preview.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("% Error -4.40 % is beyond the 0.5 %")))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(view->isEnabled());
    ASSERT_TRUE(form.previewWindow());
    EXPECT_TRUE(form.previewWindow()->isVisible());
    EXPECT_EQ(g->textMatrix(1, SievePassing), "93.60");
    EXPECT_EQ(g->textMatrix(3, SievePassing), "65.60");
    EXPECT_EQ(g->textMatrix(4, SievePassing), "43.60");
    const SieveReportData previewed = form.reportData();
    EXPECT_EQ(previewed.d60, "0.326");
    EXPECT_EQ(box("txtCu")->text(), " Cu = 4.29");
    EXPECT_TRUE(previewed.curve);
}

// Print Preview follows the readings: greyed on a project without any, enabled once a weight is typed, on the saved
// project opened anew and after a Calculate that changed the percents passing. Each press, released while boxes stand
// over the form as a desktop shows them, works the chain out and opens the preview on what the weights give: the
// textbook sheet's D60 0.289 and Cu 3.80 (see DValuesFromTheLogSegmentsOnFormSavedTableAndPage), then with #100
// keeping 110 g D60 0.326 and Cu 4.29 (see PrintPreviewAfterAChangeShowsWhatTheNewWeightGives); a chain that says
// something says it once and the preview still opens.
TEST_F(SieveFormTest, PrintPreviewStaysEnabledWithReadingsAndAPressRunsTheChain)
{
    const QString path = makeProject(QStringLiteral("E1"), QStringLiteral("Enabled"));
    open(path);
    QPushButton *view = find<QPushButton>("cmdView");
    EXPECT_FALSE(view->isEnabled());
    typeSixSieves();
    EXPECT_TRUE(view->isEnabled());
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    open(makeProject(QStringLiteral("E2"), QStringLiteral("Empty")));
    EXPECT_FALSE(view->isEnabled());

    // "Print Preview" pressed by hand with the form active; the boxes the press shows.
    auto pressPreview = [&] {
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        DesktopBoxes desktop;
        handClickShown(view);
        return desktop.shown;
    };
    auto expectPreviewed = [&](const char *d60, const char *cu) {
        PreviewWindow *w = form.previewWindow();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        RecordingSurface page;
        DrawSievePage1(page, form.reportData(), PageBrand(), SieveSheet::Preview);
        const QString d60Line = QStringLiteral("D60            =   ") + QString::fromLatin1(d60);
        EXPECT_EQ(reporttest::findTexts(page, d60Line, 1).size(), 1u) << d60Line.toStdString();
        EXPECT_EQ(reporttest::findTexts(page, QStringLiteral("=   ") + QString::fromLatin1(cu), 1).size(), 1u) << cu;
        w->close();
    };

    open(path);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(pressPreview(), QStringList());
    expectPreviewed("0.289", "3.80");

    typeInto("cmdInput", "txtData", 3, 1, QStringLiteral("450.0"));
    handPress("cmdStop");
    handPress("cmdCal");
    ASSERT_EQ(grid("MSHSieve")->textMatrix(3, SievePassing), "65.60");
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(pressPreview(), QStringList());
    expectPreviewed("0.326", "4.29");

    // The original weight typed away: the chain says the percents passing are missing, and the preview opens.
    QLineEdit *original = box("txtGsoil");
    handClick(original);
    QTest::keyClick(original, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(original, Qt::Key_Delete);
    QTest::keyClick(original, Qt::Key_Tab);
    ASSERT_EQ(original->text(), QString());
    handPress("cmdCal");
    EXPECT_TRUE(view->isEnabled());
    const QStringList said = pressPreview();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("The percent passing of rows 1-5 is missing")) << said[0].toStdString();
    ASSERT_TRUE(form.previewWindow());
    EXPECT_FALSE(form.reportData().curve);
    form.previewWindow()->close();
}

// Sieves weighed on a balance tared with each sieve: every "Weight Seive" is 0, and #4, which kept nothing, is 0 + 0.
// Retained 0, 40, 100, 130, 120 and 98 g, 488 g in all of the 500 g sample, so by hand:
//   error (488 - 500) / 500 = -2.40 %; cumulative 0, 40, 140, 270, 390, 488 g, or 0.00, 8.20, 28.69, 55.33, 79.92 and
//   100.00 % of 488; passing (488 - cum) / 500 = 97.60, 89.60, 69.60, 43.60, 19.60 and 0.00 %.
TEST_F(SieveFormTest, SievesWeighedOnATaredBalanceAreWorkedFromWeightsOf0)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Tared")));
    ReadingsGrid *g = grid("MSHSieve");
    typeTaredSieves();
    typeIntoBox("txtGsoil", QStringLiteral("500"));
    handClickShown(find<QPushButton>("cmdCal"));
    // 488 g retained of 500: (488 - 500) / 500 = -2.40 %, beyond the 0.5 % the page allows, is named.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("% Error -2.40 % is beyond the 0.5 %")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtErr")->text(), "-2.40%");
    const char *expected[6][4] = {{"0.00", "0.00", "0.00", "97.60"},      {"40.00", "40.00", "8.20", "89.60"},
                                  {"100.00", "140.00", "28.69", "69.60"}, {"130.00", "270.00", "55.33", "43.60"},
                                  {"120.00", "390.00", "79.92", "19.60"}, {"98.00", "488.00", "100.00", "0.00"}};
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(g->textMatrix(r + 1, SieveRetained + k), expected[r][k]) << "row " << r + 1 << " col " << k;
}

// Weights typed in a row under the Pan, reached by Page Down, are named at Calculate with the row, and count in the
// total retained as every typed weight does: the tared example's 488 g and 310 - 300 = 10 g make 498 g, so the Pan's
// cumulative 488 g is 488 / 498 = 97.99 % retained and (498 - 488) / 500 = 2.00 % passing.
TEST_F(SieveFormTest, WeightsInARowWithoutASieveAreNamedAtCalculate)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("Spare")));
    ReadingsGrid *g = grid("MSHSieve");
    QLineEdit *editor = typeTaredSieves();
    handPress("cmdInput");
    QTest::keyClick(editor, Qt::Key_PageDown);
    const int spare = g->row();
    ASSERT_GT(spare, 6);
    ASSERT_EQ(g->textMatrix(spare, SieveName).trimmed(), "");
    enter(editor, QStringLiteral("300"));
    QTest::keyClick(editor, Qt::Key_Right);
    enter(editor, QStringLiteral("310"));
    handPress("cmdStop");
    typeIntoBox("txtGsoil", QStringLiteral("500"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(
        boxes.last().text,
        QStringLiteral("Row %1 has weights but no sieve: \"Weight Seive (g)\" 300 and \"Weight Seive + Soil (g)\" "
                       "310. They count in the total retained, but the row gets no results: pick its sieve in "
                       "\"Select Sieve\" or clear its weights.")
            .arg(spare));
    EXPECT_EQ(g->textMatrix(6, SieveCumulative), "488.00");
    EXPECT_EQ(g->textMatrix(6, SieveCumPercent), "97.99");
    EXPECT_EQ(g->textMatrix(6, SievePassing), "2.00");
    EXPECT_EQ(g->textMatrix(spare, SieveRetained).trimmed(), "");
}

// A prewashed sample: Calculate takes the washing loss from the two weights as they stand, not an earlier Enter's.
TEST_F(SieveFormTest, CalculateRefreshesTheWashingLoss)
{
    open(makeProject(QStringLiteral("W2"), QStringLiteral("Loss")));
    ReadingsGrid *g = grid("MSHSieve");
    pick(4);
    pick(12);
    g->setTextMatrix(1, SieveWeight, QStringLiteral("400"));
    g->setTextMatrix(1, SieveWithSoil, QStringLiteral("450"));
    g->setTextMatrix(2, SieveWeight, QStringLiteral("300"));
    g->setTextMatrix(2, SieveWithSoil, QStringLiteral("302"));
    handClickShown(find<QRadioButton>("optYes"));
    box("txtGsoil")->setText(QStringLiteral("500"));
    QLineEdit *washed = box("txtDwp");
    washed->setText(QStringLiteral("100"));
    QTest::keyClick(washed, Qt::Key_Return);
    ASSERT_EQ(box("txtWl")->text(), "400");
    washed->setText(QStringLiteral("60"));
    press("cmdCal");
    // Loss 440; total 52 + 440 = 492; Pan retained 2 + 440 = 442.00; row 1 passing (492 - 50) / 500 = 88.40 %.
    EXPECT_EQ(box("txtWl")->text(), "440");
    EXPECT_EQ(g->textMatrix(2, SieveRetained), "442.00");
    EXPECT_EQ(g->textMatrix(1, SievePassing), "88.40");
    // The original weight blanked: no loss, and nothing that needs it stays.
    box("txtGsoil")->setText(QStringLiteral(""));
    press("cmdCal");
    EXPECT_EQ(box("txtWl")->text(), "");
    EXPECT_EQ(g->textMatrix(1, SievePassing), "");
    EXPECT_EQ(g->textMatrix(2, SieveRetained), "");
    EXPECT_TRUE(boxes.last().text.contains("\"Dry Wt. of Original Sample, (g)\" is blank"))
        << boxes.last().text.toStdString();
}

// The chart's texts after plotting the large fixture (D60 some 8.6 mm), recorded from the form's picture.
RecordingSurface plottedChart(SieveForm &form, const QString &folder, const QString &data)
{
    const QString path = projectDatabasePath(data, QStringLiteral("SIEVE_"), QStringLiteral("Large"));
    EXPECT_TRUE(makeSieveLargeFixture(folder, path));
    form.Form_Load();
    form.CalculateSieve();
    form.PlotGraph();
    PictureBox *chart = form.findChild<PictureBox *>(QStringLiteral("Picgraph1"));
    RecordingSurface s = RecordingSurface::picture(chart->twips().width(), chart->twips().height());
    chart->drawing()(s, QRectF(QPointF(0, 0), chart->twips()));
    return s;
}

// D60, D30 and D10 stand on white, each starting 30 twips or more clear of every size line of the chart.
TEST_F(SieveFormTest, DValueLabelsStartClearOfTheGridLines)
{
    const RecordingSurface s = plottedChart(form, ProgramFolder(), dataDir.path());
    int labels = 0;
    for (const RecordedItem &t : s.texts()) {
        if (!t.text.startsWith(QLatin1String("D")) || !t.text.contains(QLatin1String(" = ")))
            continue;
        ++labels;
        EXPECT_FALSE(t.transparent) << t.text.toStdString();
        for (const RecordedItem &l : s.lines())
            if (l.p1.x() == l.p2.x() && std::min(l.p1.y(), l.p2.y()) < t.box.top()) {
                EXPECT_GE(std::abs(l.p1.x() - t.box.left()), 30) << t.text.toStdString() << " at " << l.p1.x();
            }
    }
    EXPECT_EQ(labels, 3);
}

// Neighbouring sieve labels over the chart keep 30 twips apart ("1/2''" and "3/8''" are the closest pair). The
// labels are drawn by the shared grain-size chart; enabled once it keeps them apart.
TEST_F(SieveFormTest, SieveLabelsKeepApart)
{
    const RecordingSurface s = plottedChart(form, ProgramFolder(), dataDir.path());
    const RecordedItem half = reporttest::textItem(s, QStringLiteral("1/2''"));
    const RecordedItem threeEighths = reporttest::textItem(s, QStringLiteral("3/8''"));
    EXPECT_GE(threeEighths.box.left() - half.box.right(), 30);
}

// The large fixture with its openings stored a hundred times over (2500 mm down to 7.5 mm), or its 1 in sieve's
// opening as 123456.789: the curve took 2 s to sample every 0.005 mm, and the second was refused for an interval
// the user never sees ("The interval \"0.005\" is too small"). Opened, calculated and plotted with the program's
// buttons, the preview's chart page and its Print: together in at most ten times the processor time of the same
// presses on the fixture as made, no word of an interval, the smooth curve
// drawn in a few thousand samples that run from the coarsest opening to the finest, and the chart with nothing
// piled or run out of its plot. D60 by hand, on the log segment from 9.51 mm (62.00 %) to 4.75 mm (50.00 %):
// 10^(log 9.51 - (log 9.51 - log 4.75) / 6) = 8.471 mm, and 847.10 mm with the openings a hundred times over.
TEST_F(SieveFormTest, OpeningsFarTooLargeArePlottedAtOnce)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Wide"));
    const struct {
        const char *what;
        bool all;        // every opening a hundred times over, else the first one typed 123456.789
        double d60;      // hand value
        const char *top; // the first sample
    } cases[] = {{"openings x 100", true, 847.10, "2500.000"}, {"1 in as 123456.789", false, 8.471, "123456.789"}};
    const QString pdf = reportPdfFile(path, QStringLiteral("Sieve"));
    // The presses on the fixture as made, twice: the second, with what the first loaded in place, is the baseline.
    StepTimes plain;
    const QString plainPath = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Plain"));
    ASSERT_TRUE(makeSieveLargeFixture(ProgramFolder(), plainPath));
    open(plainPath);
    press("cmdCal");
    for (int run = 0; run < 2; ++run) {
        plain.clear();
        plain.run(QStringLiteral("Plot Graph"), [&] { press("cmdGraph"); });
        PreviewWindow *w = nullptr;
        plain.run(QStringLiteral("Print Preview"), [&] {
            press("cmdView");
            w = form.previewWindow();
            if (w)
                clickToolbarKey(w, QStringLiteral("mn2"));
        });
        ASSERT_TRUE(w);
        plain.run(QStringLiteral("Print"), [&] {
            printFromPreviewToPdf(w, dataDir.path(), boxes, reportPdfFile(plainPath, QStringLiteral("Sieve")),
                                  QStringLiteral("mn3"));
        });
        w->close();
        boxes.clear();
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeSieveLargeFixture(ProgramFolder(), path));
        {
            Database db;
            ASSERT_TRUE(db.open(path));
            const auto rows = db.query(QStringLiteral("SELECT sieve_ID, sieve_so FROM SIEVE"));
            ASSERT_TRUE(rows);
            for (int r = 0; r < rows->size(); ++r) {
                const double opening = Val(rows->value(r, u"sieve_so"));
                const bool first = Val(rows->value(r, u"sieve_ID")) == 1;
                if (opening > 0 && (c.all || first)) {
                    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SIEVE SET sieve_so = ? WHERE sieve_ID = ?"),
                                        {c.all ? plainText(opening * 100) : QStringLiteral("123456.789"),
                                         rows->value(r, u"sieve_ID")}));
                }
            }
        }
        open(path);
        press("cmdCal");
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        StepTimes slipped;
        slipped.run(QStringLiteral("Plot Graph"), [&] { press("cmdGraph"); });
        for (const auto &b : boxes.boxes())
            EXPECT_FALSE(b.text.contains(QStringLiteral("interval"))) << b.text.toStdString();
        ASSERT_TRUE(form.grading().curve);
        EXPECT_NEAR(Val(box("txtD60")->text()), c.d60, 0.011);
        const TextTable &samples = form.grading().samples;
        EXPECT_LT(samples.rows(), 20000);
        EXPECT_EQ(samples.cell(1, 0), QString::fromLatin1(c.top));
        EXPECT_EQ(samples.cell(samples.rows() - 1, 0), c.all ? QStringLiteral("7.500") : QStringLiteral("0.075"));

        PreviewWindow *w = nullptr;
        slipped.run(QStringLiteral("Print Preview"), [&] {
            press("cmdView");
            w = form.previewWindow();
            if (w)
                clickToolbarKey(w, QStringLiteral("mn2"));
        });
        ASSERT_TRUE(w);
        RecordingSurface page;
        sievePreviewPages([this] { return form.reportData(); })[1](page, PageBrand());
        const QStringList faults = lintPage(page.items(), QRectF(0, 0, page.scaleWidth(), page.scaleHeight()));
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();

        slipped.run(QStringLiteral("Print"),
                    [&] { printFromPreviewToPdf(w, dataDir.path(), boxes, pdf, QStringLiteral("mn3")); });
        EXPECT_TRUE(takesAtMostTimes(slipped, 10, plain));
        w->close();
        boxes.clear();
        QFile::remove(path);
    }
}

// Slips typed into the fixture (1000 g retained of 1000 g; see PercentPassingAboveAHundredIsNamedWithItsCause for
// the hand values): "Calculate" names a percent passing above 100 % once with the weight that gave it and leaves it
// blank on the form and the printed sheet; "Plot Graph" then says what is wrong, never to press "Calculate" with
// every weight typed, and works no curve, D-value or coefficient out.
TEST_F(SieveFormTest, APercentPassingAboveAHundredIsNamedWithTheWeightThatGaveIt)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Slip"));
    const struct {
        const char *what;
        std::function<void()> slip;
        QStringList said;
        const char *gone; // a percent the sheet must not print
    } cases[] = {
        {"#4 with soil 630.2 typed 6302",
         [this] {
             typeInto("cmdInput", "txtData", 2, 1, QStringLiteral("6302"));
             handPress("cmdStop");
         },
         {"Row 3 (#4) retains 5821.8 g (\"Weight Seive + Soil (g)\" 6302 less \"Weight Seive (g)\" 480.2), more "
          "than \"Dry Wt. of Original Sample, (g)\" 1000: the percent passing of rows 1-2, 665.18 % and 657.18 %, "
          "is left blank."},
         "665.18"},
        {"a sample of 1E-300 g",
         [this] { typeIntoBox("txtGsoil", QStringLiteral("1E-300")); },
         {"The sieves retain 1000 g in all, more than \"Dry Wt. of Original Sample, (g)\" 1E-300: the percent passing "
          "of rows 1-8, up to 9.8E+304 %, is left blank.",
          "Too wide to be saved and left blank: % Error (1E+305 %)."},
         "E+304"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(makeSieveFixture(ProgramFolder(), path));
        open(path);
        c.slip();
        boxes.clear();
        handPress("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.said.join(u'\n')) << boxes.last().text.toStdString();
        ReadingsGrid *g = grid("MSHSieve");
        EXPECT_EQ(g->textMatrix(1, SievePassing), "");
        EXPECT_EQ(g->textMatrix(2, SievePassing), "");
        EXPECT_EQ(g->textMatrix(9, SievePassing), "0.00");

        boxes.clear();
        handPress("cmdGraph");
        ASSERT_EQ(boxes.count(), 1);
        const QString plotted = boxes.last().text;
        // What Calculate said on these same inputs is not said again: only what the graph lacks.
        EXPECT_TRUE(plotted.startsWith("Without the percent passing of rows ")) << plotted.toStdString();
        EXPECT_TRUE(plotted.endsWith("no curve is drawn and D60, D30, D10, Cu and Cc are left blank."))
            << plotted.toStdString();
        EXPECT_FALSE(plotted.contains("press \"Calculate\"")) << plotted.toStdString();
        EXPECT_EQ(plotted.count(c.said.constFirst()), 0);
        for (const char *name : {"txtD60", "txtD30", "txtD10", "txtCu", "txtCc"})
            EXPECT_EQ(box(name)->text(), "") << name;
        EXPECT_FALSE(form.grading().curve);

        // The printed sheet holds no such percent and no D-value.
        RecordingSurface page;
        DrawSievePage1(page, form.reportData(), PageBrand(), SieveSheet::Paper);
        for (const RecordedItem &item : page.items())
            EXPECT_FALSE(item.text.contains(QString::fromLatin1(c.gone))) << item.text.toStdString();
        EXPECT_TRUE(reporttest::findTexts(page, QStringLiteral("D60            =   0."), 1).empty());
        QFile::remove(path);
    }
}

// The large prewashed fixture (12500.0 g before washing, 11874.5 g after, sieves retaining 11625.5 g and the Pan
// 249 g) with one value mistyped: the message names the input the fault comes of, with its value. A sieve with soil
// of 1e300 g is beyond any weighing of the test. Washed weight typed 118.745: the sieves retain 11625.5 + 249 =
// 11874.5 g, more than was left after washing, so with the loss of 12500 - 118.745 g the percent passing of 1 in is
// (11874.5 - 625 + 12381.255) / 12500 = 189.05 %. Original typed 1250000 or 1e300: no sample sieved weighs that much,
// and the percent passing taken of it is left blank.
TEST_F(SieveFormTest, AMistypedWeightIsNamedWhereTheFaultItGivesIsSaid)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Large"));
    const struct {
        const char *what;
        std::function<void()> slip;
        const char *button;
        const char *said; // a part of the message
    } cases[] = {
        {"row 1 with soil typed 1e300",
         [this] {
             typeInto("cmdInput", "txtData", 0, 1, QStringLiteral("1e300"));
             handPress("cmdStop");
         },
         "cmdCal", "Weight Seive + Soil (g), row 1 (1 in) is 1e300, beyond a weight of 0 to 50000 g."},
        {"washed weight typed 118.745", [this] { typeIntoBox("txtDwp", QStringLiteral("118.745")); }, "cmdCal",
         "The sieves retain 11874.5 g, more than \"Dry Wt. after Prewashing  , (g)\" 118.745: the percent passing of "
         "rows 1-9, up to 189.05 %, is left blank."},
        {"original typed 1250000", [this] { typeIntoBox("txtGsoil", QStringLiteral("1250000")); }, "cmdGraph",
         "\"Dry Wt. of Original Sample, (g)\" is 1250000, beyond a weight of 0 to 50000 g"},
        {"original typed 1e300", [this] { typeIntoBox("txtGsoil", QStringLiteral("1e300")); }, "cmdCal",
         "\"Dry Wt. of Original Sample, (g)\" is 1e300, beyond a weight of 0 to 50000 g: the percent passing is left "
         "blank."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_TRUE(makeSieveLargeFixture(ProgramFolder(), path));
        open(path);
        c.slip();
        boxes.clear();
        handPress(c.button);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        EXPECT_LE(boxes.last().text.count(u'\n') + 1, 5) << boxes.last().text.toStdString();
    }
}

// A percent passing left blank with every weight typed: "Calculate" says why (a sieve heavier than itself with its
// soil); "Plot Graph" on the same inputs says what the graph lacks, not to press "Calculate" with every weight typed.
TEST_F(SieveFormTest, PlotGraphSaysWhyAPercentPassingIsBlankWithEveryWeightTyped)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Heavy"));
    ASSERT_TRUE(makeSieveFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", 2, 0, QStringLiteral("48020"));
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    const QString calculated = boxes.last().text;
    EXPECT_TRUE(calculated.contains("Row 3 (#4): Weight Seive (g) (48020) must not be above"))
        << calculated.toStdString();
    boxes.clear();
    handPress("cmdGraph");
    ASSERT_EQ(boxes.count(), 1);
    // What Calculate said of the weights on these same inputs is not said again: only what the graph lacks.
    EXPECT_FALSE(boxes.last().text.contains(calculated)) << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.startsWith("Without the percent passing of rows "))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.last().text.contains("press \"Calculate\"")) << boxes.last().text.toStdString();
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// Sieves #4 (4.75 mm), #10 (2.00), #40 (0.425), #200 (0.075) and the Pan, each 100.00 g empty, with 150.00, 200.00,
// 250.00, 260.00 and 130.00 g on them: 50, 100, 150, 160 and 30 g retained, 490 g in all of an original 500 g.
// Cumulative 50, 150, 300, 460, 490; percent retained cum / 490: 10.20, 30.61, 61.22, 93.88, 100.00; passing
// (490 - cum) / 500: 88.00, 68.00, 38.00, 6.00, 0.00; % Error (490 - 500) / 500 = -2.00 %. D60 between #10 and #40:
// 2.00 x (0.425 / 2.00)^(8 / 30) = 1.323; D30 and D10 between #40 and #200: 0.425 x (0.075 / 0.425)^(8 / 32) = 0.275
// and 0.425 x (0.075 / 0.425)^(28 / 32) = 0.093; Cu = 1.323 / 0.093 = 14.2, Cc = 0.275^2 / (0.093 x 1.323) = 0.61.
TEST_F(SieveFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    showWindow(&form);
    ReadingsGrid *g = grid("MSHSieve");
    auto *list = find<QListWidget>("lstSieve");
    const auto pickByHand = [&](int item) {
        list->scrollToItem(list->item(item));
        handClick(list->viewport(), list->visualItemRect(list->item(item)).center());
    };
    const auto clickRowByHand = [&](int row) {
        const QRect cell = g->cellGeometry(row, 0).translated(-g->viewport()->pos());
        handClick(g->viewport(), QPoint(cell.center().x(), cell.top() + 2));
    };

    // Entering, 1: each pick fills the next row with the sieve and its opening; a click on a row makes the next pick
    // fill that row: #20 picked by slip in row 3 is replaced by #40.
    enum { N4 = 4, N10 = 5, N20 = 6, N40 = 7, N200 = 11, Pan = 12 };
    for (int item : {N4, N10, N20})
        pickByHand(item);
    EXPECT_EQ(g->textMatrix(3, SieveName).trimmed(), "#20");
    clickRowByHand(3);
    for (int item : {N40, N200, Pan})
        pickByHand(item);
    const char *const sieves[5][2] = {
        {"#4", "4.75"}, {"#10", "2.00"}, {"#40", "0.425"}, {"#200", "0.075"}, {"Pan", ""}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(g->textMatrix(r + 1, SieveName).trimmed(), sieves[r][0]) << r + 1;
        EXPECT_EQ(g->textMatrix(r + 1, SieveOpening).trimmed(), sieves[r][1]) << r + 1;
    }
    EXPECT_EQ(g->textMatrix(6, SieveName).trimmed(), "");

    // 2: "Input Data" floats the box over the weight of the first sieve; Enter stores, Right on the second column
    // goes to the next row, Tab stores as Enter does and moves on. A value not stored is dropped on moving.
    handPress("cmdInput");
    QLineEdit *ed = box("txtData");
    ASSERT_FALSE(ed->isHidden());
    EXPECT_EQ(cellOf(g), QPoint(1, SieveWeight));
    const char *const full[5] = {"150.00", "200.00", "250.00", "260.00", "130.00"};
    for (int r = 0; r < 5; ++r) {
        enter(ed, QStringLiteral("100.00"));
        QTest::keyClick(ed, Qt::Key_Right);
        QTest::keyClicks(ed, QString::fromLatin1(full[r]));
        QTest::keyClick(ed, r % 2 ? Qt::Key_Tab : Qt::Key_Return);
        if (r % 2 == 0)
            QTest::keyClick(ed, Qt::Key_Right);
        EXPECT_EQ(g->textMatrix(r + 1, SieveWithSoil), full[r]) << r + 1;
        EXPECT_EQ(cellOf(g), QPoint(r + 2, SieveWeight)) << r + 1;
    }
    QTest::keyClicks(ed, QStringLiteral("55"));
    QTest::keyClick(ed, Qt::Key_Escape);
    QTest::keyClick(ed, Qt::Key_Up);
    EXPECT_EQ(g->textMatrix(6, SieveWeight).trimmed(), "");
    // 4: Esc gives the cell its stored text back; Esc again ends the entry as "Stop" does.
    expectEscapeThenEscapeEnds(ed, QStringLiteral("99"), QStringLiteral("100.00"));
    EXPECT_EQ(g->textMatrix(5, SieveWeight), "100.00");

    // 6 and 7: the dry weight of the original sample; a character past its 10 is refused with a note, the text whole.
    typeIntoBox("txtGsoil", QStringLiteral("500"));
    expectBoxEndKeeps("txtGsoil", ".000000000", "500.000000", "Dry Wt. of Original Sample, (g): at most 10 characters");
    typeIntoBox("txtGsoil", QStringLiteral("500"));

    // 8: Calculate works every row out; the percents passing against the 500 g. The 490 g retained miss the 500 g
    // by (490 - 500) / 500 = -2.00 %, beyond the 0.5 % the page allows: that is named.
    expectCalculateSays("% Error -2.00 % is beyond the 0.5 %");
    const char *const worked[5][4] = {{"50.00", "50.00", "10.20", "88.00"},
                                      {"100.00", "150.00", "30.61", "68.00"},
                                      {"150.00", "300.00", "61.22", "38.00"},
                                      {"160.00", "460.00", "93.88", "6.00"},
                                      {"30.00", "490.00", "100.00", "0.00"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g->textMatrix(r + 1, SieveRetained + c), worked[r][c]) << r + 1 << " " << c;
    EXPECT_EQ(box("txtErr")->text(), "-2.00%");
    // Plot Graph: D60, D30, D10, Cu and Cc read on the log segments between the bracketing sieves.
    boxes.clear();
    handPress("cmdGraph");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        const char *box;
        double value, within;
    } graded[] = {{"txtD60", 1.323, 0.0005},
                  {"txtD30", 0.275, 0.0005},
                  {"txtD10", 0.093, 0.0005},
                  {"txtCu", 14.2, 0.05},
                  {"txtCc", 0.61, 0.01}};
    for (const auto &d : graded) {
        QString shown = box(d.box)->text();
        shown.remove(QRegularExpression(QStringLiteral("^\\s*C[uc] = ")));
        EXPECT_NEAR(shown.toDouble(), d.value, d.within) << d.box << " " << box(d.box)->text().toStdString();
    }

    // A weight left blank is never 0: the rows from it down, the total and the percentages stay blank, the rows
    // above are computed, one message names it by its column and row; a Calculate after it clears the curve.
    typeInto("cmdInput", "txtData", 1, 1, QString());
    QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ed, Qt::Key_Backspace);
    QTest::keyClick(ed, Qt::Key_Return);
    handPress("cmdStop");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Weight Seive + Soil (g)")) &&
                boxes.last().text.contains(QStringLiteral("row 2 (#10)")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(1, SieveRetained), "50.00");
    EXPECT_EQ(g->textMatrix(2, SieveRetained), "");
    EXPECT_EQ(g->textMatrix(4, SieveCumulative), "");
    EXPECT_EQ(g->textMatrix(1, SievePassing), "");
    EXPECT_EQ(box("txtErr")->text().trimmed(), "");
    EXPECT_EQ(box("txtD60")->text().trimmed(), "");
    typeInto("cmdInput", "txtData", 1, 1, QStringLiteral("200.00"));
    handPress("cmdStop");

    // 6: a prewashed sample: Yes, the dry weight after prewashing and Enter give the washing loss, 520 - 500 = 20.
    // The Pan takes it: 50.00 retained, a total of 510; passing (510 - cum) / 520: 88.46, 69.23, 40.38, 9.62, and the
    // Pan 0.00 with 100.00 retained; % Error (490 - 500) / 500 = -2.00 %, the loss not counted.
    typeIntoBox("txtGsoil", QStringLiteral("520"));
    handClickShown(find<QRadioButton>("optYes"));
    handClick(box("txtDwp"));
    QTest::keyClicks(box("txtDwp"), QStringLiteral("500"));
    QTest::keyClick(box("txtDwp"), Qt::Key_Return);
    settle();
    EXPECT_EQ(box("txtWl")->text(), "20");
    expectCalculateSays("% Error -2.00 % is beyond the 0.5 %");
    const char *const washed[5][3] = {{"50.00", "9.80", "88.46"},
                                      {"150.00", "29.41", "69.23"},
                                      {"300.00", "58.82", "40.38"},
                                      {"460.00", "90.20", "9.62"},
                                      {"510.00", "100.00", "0.00"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g->textMatrix(r + 1, SieveCumulative + c), washed[r][c]) << r + 1 << " " << c;
    EXPECT_EQ(g->textMatrix(5, SieveRetained), "50.00");
    EXPECT_EQ(box("txtErr")->text(), "-2.00%");

    // Saving: the disk button works the chain out and saves the sample weights and the rows at once.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT sieve_sn || '|' || sieve_wsr || '|' || sieve_pp FROM SIEVE "
                                              "ORDER BY rowid LIMIT 1 OFFSET 4"))
                  .simplified(),
              "Pan|50.00|0.00");
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT sieve_pp FROM SIEVE ORDER BY rowid LIMIT 1 OFFSET 3")), "9.62");

    // Print Preview, "Page 2" and "Print": without a printer the data sheet and the chart go to the PDF.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdView", "mn2");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Sieve");
        expectPdfPageShows(pdf, 1, {"88.46", "9.62", "510.00"});
        closePreview(preview, &form);
    }

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtGsoil", QStringLiteral("521"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The report's own line says "% Error should less than 0.5%": the fixture's sieves retain 20 + 80 + 150 + 170 + 140
// + 120 + 90 + 144 + 86 = 1000 g. Its dry weight of 1000 typed 1100: (1000 - 1100) / 1100 = -9.09 %, named at
// "Calculate" with the dry weight typed; 1003: (1000 - 1003) / 1003 = -0.30 %, within it, says nothing of the error.
TEST_F(SieveFormTest, AnErrorBeyondWhatTheReportAllowsIsNamedWithTheDryWeight)
{
    const struct {
        const char *typed, *error;
        bool named;
    } cases[] = {{"1100", "-9.09%", true}, {"1003", "-0.30%", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("SIEVE_"), QStringLiteral("Err") + c.typed);
        ASSERT_TRUE(makeSieveFixture(ProgramFolder(), path));
        open(path);
        typeIntoBox("txtGsoil", QString::fromLatin1(c.typed));
        // The error follows the weight as soon as its box is left, before "Calculate" says anything of it.
        EXPECT_EQ(box("txtErr")->text(), QString::fromLatin1(c.error));
        boxes.clear();
        handPress("cmdCal");
        EXPECT_EQ(box("txtErr")->text(), QString::fromLatin1(c.error));
        QStringList said;
        for (const Messages::Box &b : boxes.boxes())
            said << b.text;
        const QString expected =
            QStringLiteral("% Error %1 % is beyond the 0.5 % a sieve analysis allows: the sieves "
                           "retain 1000.00 g in all against \"Dry Wt. of Original Sample, (g)\" %2.")
                .arg(QString::fromLatin1(c.error).chopped(1), QString::fromLatin1(c.typed));
        EXPECT_EQ(said.join(u'\n').contains(expected), c.named) << said.join(u'\n').toStdString();
        if (!c.named)
            EXPECT_FALSE(said.join(u'\n').contains(QStringLiteral("% Error"))) << said.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace gv
