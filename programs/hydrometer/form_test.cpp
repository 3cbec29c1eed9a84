// The hydrometer form driven offscreen: a 152H test from the Enter chain through the calibration and the readings
// to the grain-size chart, and Open resetting the type and its boxes.
#include "programs/hydrometer/form.h"

#include "frame/form/formbuild.h"
#include "frame/graphs/picturebox.h"
#include "frame/pages/reportprint.h"
#include "frame/pages/reporttesting.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/helppagetesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace gv {
namespace {

class HydrometerFormTest : public ProgramFormTest<HydrometerForm> {
protected:
    HydrometerFormTest() : ProgramFormTest(QStringLiteral("HYDRO_")) {}
    // Moves into a box with Tab, which selects its text as it does for the user, types and presses Enter there.
    void typeEnter(const char *name, const char *value)
    {
        QLineEdit *b = box(name);
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(b, QString::fromLatin1(value));
        QTest::keyClick(b, Qt::Key_Return);
        settle();
    }
    QWidget *focused() { return QApplication::focusWidget(); }
    void showTab(int index)
    {
        form.findChild<QTabWidget *>()->setCurrentIndex(index);
        settle();
    }
    // The fixture's 152H test, saved and opened: R of the reading at 4 minutes (row 6, 08:04) is 37 at 24 degrees,
    // so Rc = 1.0 + 37 + 0 - 6.0 = 32.00 and K = 0.01301 (24 degrees, Gs 2.65). Its four calibration points give
    // both lines the slope -1308 / 8000 = -0.1635, held as (-0.163).
    QString openFixture()
    {
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1"));
        EXPECT_TRUE(makeHydrometerFixture(programDir.path(), path));
        open(path);
        return path;
    }
    static QString reading6(const QString &path, const char *column)
    {
        return firstValue(
            path,
            QStringLiteral("SELECT %1 FROM HYDRODATA ORDER BY rowid LIMIT 1 OFFSET 5").arg(QLatin1String(column)));
    }
};

// The fixture's jar diameter 6.35 typed 82.5 (the point slipped, and the wrong unit besides): 82.5^2 x 22/7 / 4 =
// 5347.77 sq.cm, no jar's (20 to 80). Enter names it with the diameter and leaves the cross section and V/(2A)
// blank; "Calculate/Plot" then fits Curve A alone.
TEST_F(HydrometerFormTest, AJarCrossSectionNoJarHasIsNamedWithItsDiameterAndLeftBlank)
{
    openFixture();
    showPageOf(box("txtDia"));
    QLineEdit *diameter = box("txtDia");
    // A click into the box and its text selected with Ctrl+A, as the user does before typing over it.
    handClick(diameter);
    QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
    boxes.clear();
    enter(diameter, QStringLiteral("82.5"));
    settle();
    QStringList said;
    for (const auto &b : boxes.boxes())
        said << b.text;
    EXPECT_EQ(said.join(u'\n').count(QStringLiteral("gives a cross section of 5347.77 sq.cm, which no jar has (a "
                                                    "cross section of a jar of 20 to 80 sq.cm)")),
              1)
        << said.join(u'\n').toStdString();
    EXPECT_EQ(box("txtsec")->text(), "");
    EXPECT_EQ(box("txtV2A")->text(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdcal1"));
    closeOtherWindows(&form);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Only Curve A was fitted")) << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHCalibrate")->textMatrix(1, CalCurveB), "");
}

// The fixture's jar diameter 6.35 changed and left with Tab, then the grain-size "Calculate" pressed by hand: the
// readings after 2 min (rows 6 on, Curve B) never keep an H or D of the old Curve B (at 4 min, row 6: 16.42 - 0.163 x
// 32 = 11.204), from the moment the box is left. 7 cm gives A = 7^2 x 22/7 / 4 = 38.50 and V/(2A) = 67 / 77 = 0.87, so
// Curve B is 17.48 - 0.87 = 16.61 and H = 16.61 - 0.163 x 32 = 11.394, D = 0.01301 x sqrt(11.394 / 4) = 0.021958,
// without a word. 0.0635 cm gives a cross section of 0.00, no jar's: "Calculate" names the diameter, and rows 6 on get
// no H or D; row 2 (no time, Curve A, Rc 41) keeps H = 17.48 - 0.163 x 41 = 10.797.
TEST_F(HydrometerFormTest, AChangedJarDiameterMovesWhatItFedAndCalculateUsesItOrNamesIt)
{
    const struct {
        const char *typed, *said, *h6, *d6;
    } cases[] = {
        {"7", nullptr, "11.394", "0.021958"},
        {"0.0635", "Sedimentation Jar Diameter ,cm 0.0635 gives a cross section of 0.00 sq.cm, which no jar has", "",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        ReadingsGrid *g = grid("MSHSize");
        ASSERT_EQ(g->textMatrix(6, SizeDepth), "11.204");
        showPageOf(box("txtDia"));
        typeIntoBox("txtDia", QString::fromLatin1(c.typed));
        // What the old Curve B fed goes at once: the new Curve B's depth and size, or blank without one.
        EXPECT_EQ(g->textMatrix(6, SizeDepth), c.h6);
        EXPECT_EQ(g->textMatrix(6, SizeDiameter), c.d6);
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        closeOtherWindows(&form);
        if (c.said) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
            EXPECT_LE(shownRows(boxes.last()), 5) << boxes.last().text.toStdString();
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        }
        EXPECT_EQ(g->textMatrix(2, SizeDepth), "10.797");
        EXPECT_EQ(g->textMatrix(6, SizeDepth), c.h6);
        EXPECT_EQ(g->textMatrix(6, SizeDiameter), c.d6);
    }
}

TEST_F(HydrometerFormTest, A152HTestFromSetUpToChart)
{
    open(makeProject(QStringLiteral("G1"), QStringLiteral("Dam")));
    EXPECT_EQ(grid("MSHSize")->rows(), 2);
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());

    // The jar and the hydrometer along the Enter chain.
    showTab(0);
    typeEnter("txtNo", "H-1");
    EXPECT_EQ(focused(), box("txtDia"));
    typeEnter("txtDia", "7");
    EXPECT_EQ(box("txtsec")->text(), "38.50");
    EXPECT_EQ(focused(), box("txtV1"));
    typeEnter("txtV1", "500");
    typeEnter("txtV2", "562.5");
    EXPECT_EQ(box("txtV")->text(), "62.5");
    EXPECT_EQ(box("txtV2A")->text(), "0.81");
    EXPECT_EQ(focused(), box("txtV2"));

    // 152H: no temperature correction box, the zero correction; the constants' ring skips Ct.
    QTest::mouseClick(find<QRadioButton>("opt152H"), Qt::LeftButton);
    settle();
    EXPECT_EQ(find<QGroupBox>("FraCalibrate")->title(), "Use 152H");
    EXPECT_EQ(find<QLabel>("lblCd")->text(), "Zero Correction");
    showTab(1);
    EXPECT_FALSE(box("txtCt")->isVisible());
    typeEnter("txtGs", "2.65");
    EXPECT_EQ(focused(), box("txtWsoil"));
    typeEnter("txtWsoil", "50");
    EXPECT_EQ(focused(), box("txtF200"));
    typeEnter("txtF200", "80");
    typeEnter("txtCm", "0.5");
    typeEnter("txtCd", "2.0");
    EXPECT_EQ(focused(), box("txtGs"));
    box("txtCt")->setText(QStringLiteral("0"));

    // The calibration typed through the floating editor: R, L+h and h of four points.
    ReadingsGrid *cal = grid("MSHCalibrate");
    QLineEdit *editor = box("txtData");
    press("cmdInput");
    ASSERT_FALSE(editor->isHidden());
    const char *const points[4][3] = {
        {"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}};
    for (const auto &row : points)
        for (const char *v : row) {
            enter(editor, QString::fromLatin1(v));
            QTest::keyClick(editor, Qt::Key_Right);
        }
    EXPECT_EQ(cellOf(cal), QPoint(4, 2)); // Right at the end of row 4 stays
    press("cmdStop");
    press("cmdcal1");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(cal->textMatrix(1, 4), "16.50");
    EXPECT_EQ(cal->textMatrix(1, 5), "15.69");
    EXPECT_EQ(box("txta0")->text(), "16.500");
    EXPECT_EQ(box("txtb0")->text(), "(-0.200)");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());

    // Readings: the start row, then two readings; the 152H editor jumps from the elapsed time to R and on.
    showTab(3);
    ReadingsGrid *g = grid("MSHSize");
    QLineEdit *e1 = box("txtData1");
    press("cmdInput1");
    ASSERT_FALSE(e1->isHidden());
    const char *const readings[3][5] = {
        {"14/12", "", "0", "0", ""}, {"14/12", "", "2", "30", "20.4"}, {"14/12", "8:10", "10", "25", "21"}};
    for (const auto &row : readings) {
        for (int i = 0; i < 5; ++i) {
            enter(e1, QString::fromLatin1(row[i]));
            QTest::keyClick(e1, Qt::Key_Right);
            if (i == 2) {
                EXPECT_EQ(g->col(), 5);
            }
        }
    }
    EXPECT_EQ(g->rows(), 5);         // Right at the end appended a row
    QTest::keyClick(e1, Qt::Key_F1); // and F1 another, the editor emptied
    EXPECT_EQ(g->rows(), 6);
    EXPECT_EQ(cellOf(g), QPoint(5, 0));
    EXPECT_TRUE(e1->text().isEmpty());
    EXPECT_EQ(g->cellBackColor(5, SizeK), kComputedCell);
    press("cmdStop1");
    press("cmdCal");
    EXPECT_EQ(g->rows(), 4); // the appended rows, never typed into, are dropped
    EXPECT_EQ(g->textMatrix(2, SizeRc), "28.50");
    EXPECT_EQ(g->textMatrix(2, SizePercent), "57.0000");
    EXPECT_EQ(g->textMatrix(2, SizeDepth), "10.800"); // 16.5 - 0.2 x 28.5, Curve A for a blank time
    EXPECT_EQ(g->textMatrix(3, SizeDepth), "10.990"); // 15.69 - 0.2 x 23.5, Curve B
    EXPECT_EQ(g->textMatrix(2, SizeK), "0.013582");
    EXPECT_EQ(g->textMatrix(1, SizeR151), "  ");
    EXPECT_EQ(g->textMatrix(1, SizeAdjusted), "0");
    press("cmdGraph");
    EXPECT_EQ(form.reportData().points.size(), 2);

    // Saved and opened again: the type, its boxes and the readings come back, and the equations and the chart's
    // points as the stored calibration and readings give them.
    ASSERT_TRUE(saveByHand());
    form.Form_Load();
    EXPECT_TRUE(find<QRadioButton>("opt152H")->isChecked());
    EXPECT_EQ(box("txtWsoil")->text(), "50");
    EXPECT_EQ(grid("MSHSize")->textMatrix(3, SizeTemp), "21");
    EXPECT_EQ(grid("MSHCalibrate")->textMatrix(2, 0), "10");
    EXPECT_EQ(box("txta0")->text(), "16.500");
    EXPECT_EQ(box("txtb1")->text(), "(-0.200)");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_EQ(form.reportData().points.size(), 2);
    EXPECT_FALSE(form.hasChanges());
}

// Inputs that are no number: the set-up boxes, a reading and a calibration cell are named, what needs them goes
// blank, and results of lines that no longer stand are cleared.
TEST_F(HydrometerFormTest, InputsThatAreNoNumber)
{
    open(makeProject(QStringLiteral("N1"), QStringLiteral("NoNumber")));
    QTest::mouseClick(find<QRadioButton>("opt152H"), Qt::LeftButton);
    showTab(0);
    typeEnter("txtDia", "7");
    typeEnter("txtV1", "500");
    typeEnter("txtV2", "562.5");
    ASSERT_EQ(box("txtV2A")->text(), "0.81");
    boxes.clear();
    // A diameter read only in part: no cross-section, and V/(2A) worked from the old one goes with it.
    typeEnter("txtDia", "7,5");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("Sedimentation Jar Diameter ,cm \"7,5\" is not a number."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(box("txtsec")->text(), "");
    EXPECT_EQ(box("txtV2A")->text(), "");
    typeEnter("txtDia", "7");
    EXPECT_EQ(box("txtsec")->text(), "38.50");
    EXPECT_EQ(box("txtV2A")->text(), "0.81");

    const std::pair<int, const char *> constants[] = {
        {SetupGs, "txtGs"}, {SetupWs, "txtWsoil"}, {SetupF200, "txtF200"}, {SetupCm, "txtCm"}, {SetupCd, "txtCd"}};
    const char *const values[] = {"2.65", "50", "80", "0.5", "2.0"};
    for (int i = 0; i < 5; ++i)
        box(constants[i].second)->setText(QString::fromLatin1(values[i]));
    ReadingsGrid *cal = grid("MSHCalibrate");
    const char *const points[4][3] = {
        {"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}, {"30", "17.5", "14"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            cal->setTextMatrix(r + 1, c, QString::fromLatin1(points[r][c]));
    press("cmdcal1");
    ASSERT_TRUE(find<QPushButton>("cmdCal")->isEnabled());

    // Row 3's R is no number: only its K is worked; row 2 is whole. Lines 16.5 - 0.2 R and 15.69 - 0.2 R.
    ReadingsGrid *g = grid("MSHSize");
    g->setRows(4);
    const char *const readings[3][5] = {
        {"14/12", "", "0", "0", ""}, {"14/12", "", "2", "30", "20.4"}, {"14/12", "8:10", "10", "2S", "21"}};
    const int cols[5] = {SizeDate, SizeTime, SizeElapsed, SizeR152, SizeTemp};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 5; ++i)
            g->setTextMatrix(r + 1, cols[i], QString::fromLatin1(readings[r][i]));
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("\"Grain Size Data\", row 3: For 152H R \"2S\" is not a number."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(2, SizeDepth), "10.800");
    EXPECT_EQ(g->textMatrix(3, SizeRc), "");
    EXPECT_EQ(g->textMatrix(3, SizeDepth), "");
    EXPECT_EQ(g->textMatrix(3, SizeK), "0.013480");

    // A calibration cell made blank: no lines, so no depth or diameter stays from the old ones.
    cal->setTextMatrix(2, 2, QStringLiteral(""));
    boxes.clear();
    press("cmdcal1");
    EXPECT_TRUE(boxes.last().text.contains("Calibration row 2: \"Hydrometer Bulb Length\" is blank."))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(boxes.last().text.contains("No calibration line was fitted: \"Grain Size Data\" row 2 gets no H or D."))
        << boxes.last().text.toStdString();
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_EQ(g->textMatrix(2, SizeDepth), "");
    EXPECT_EQ(g->textMatrix(2, SizeDiameter), "");
    EXPECT_EQ(g->textMatrix(2, SizeRc), "28.50");
    EXPECT_EQ(form.reportData().readings.cell(2, SizeDepth), "");
}

// The fixture's 152H test with a specific gravity of 3.05 typed over 2.65, a legitimate extreme beyond the
// tabulated ends (a to 2.95, K to 2.85): taken without a word, row 6 (Rc 32.00, 24 degrees) gets
// a = 1.65 x 3.05 / (2.05 x 2.65) = 0.926369, P = 0.926369 x 32.00 / 50 x 100 = 59.2876 and
// K = sqrt(30 x 0.00914 / (980 x (3.05 - 0.99733))) = 0.011675. Typed 3.1, beyond both tables: one line names the
// specific gravity with all it leaves blank, not one per reading.
TEST_F(HydrometerFormTest, ASpecificGravityOutsideTheTablesIsNamedOnce)
{
    openFixture();
    showTab(1);
    typeIntoBox("txtGs", QStringLiteral("3.05"));
    showTab(3);
    boxes.clear();
    press("cmdCal");
    for (const auto &b : boxes.boxes())
        ADD_FAILURE() << b.text.toStdString();
    ReadingsGrid *g = grid("MSHSize");
    EXPECT_EQ(g->textMatrix(6, SizePercent), "59.2876");
    EXPECT_EQ(g->textMatrix(6, SizeK), "0.011675");

    showTab(1);
    typeIntoBox("txtGs", QStringLiteral("3.1"));
    showTab(3);
    boxes.clear();
    press("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Grain Size Data\", all readings: the specific gravity of soil 3.1 "
              "lies outside the 152H tables of factor a and of K (2.45 to 3.05): no percent finer, no K and no D.");
    for (int c : {SizePercent, SizeK, SizeDiameter, SizeAdjusted})
        EXPECT_EQ(g->textMatrix(8, c), "") << c;
}

// Row 1 is the start of the test. A reading typed there through the editor (0.5 minutes, R 46, 25.0 degrees) is
// named once by "Calculate" and taken as the start row's 0: every reading keeps the results the fixture saved with
// row 1 untouched, and the page prints row 1 as the start row's zeros, not as a reading.
TEST_F(HydrometerFormTest, AReadingTypedIntoTheStartRowIsNamedOnceAndKept)
{
    const QString path = openFixture();
    const QString said = QStringLiteral("Row 1 is the start of the test: Elapsed Time,min 0.5, For 152H R 46 and Temp "
                                        "(Cellcius) 25.0 typed there are kept but not used; type the first reading "
                                        "in row 2.");
    ReadingsGrid *g = grid("MSHSize");
    auto typeStartRow = [&](const char *temp) {
        handClickShown(find<QPushButton>("cmdInput1"));
        QLineEdit *e = box("txtData1");
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClick(e, Qt::Key_Right);
        // The elapsed time, then the 152H editor's R and temperature.
        for (const char *v : {"0.5", "46", temp}) {
            enter(e, QString::fromLatin1(v));
            QTest::keyClick(e, Qt::Key_Right);
        }
        handPress("cmdStop1");
        ASSERT_EQ(g->textMatrix(1, SizeElapsed), "0.5");
        ASSERT_EQ(g->textMatrix(1, SizeR152), "46");
        ASSERT_EQ(g->textMatrix(1, SizeTemp), temp);
    };
    auto named = [&] {
        return int(std::count_if(boxes.boxes().begin(), boxes.boxes().end(), [&](const Messages::Box &b) {
            return b.text.contains(QStringLiteral("Row 1 is the start of the test:"));
        }));
    };

    typeStartRow("25.0");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(), said.toStdString());
    EXPECT_EQ(g->textMatrix(1, SizeElapsed), "0.5");
    EXPECT_EQ(g->textMatrix(1, SizeR152), "46");
    EXPECT_EQ(g->textMatrix(1, SizeTemp), "25.0");
    EXPECT_EQ(g->textMatrix(1, SizeDiameter), "0");
    EXPECT_EQ(g->textMatrix(1, SizeDate), "14/12/2026");
    EXPECT_EQ(g->textMatrix(1, SizeTime), "08:00");
    const int readings = g->rows() - 2;
    ASSERT_EQ(readings, 19);
    for (int r = 2; r < g->rows(); ++r) {
        const QString saved = firstValue(
            path, QStringLiteral("SELECT hydro_rc || '|' || hydro_pf || '|' || hydro_h || '|' || hydro_k || '|' || "
                                 "hydro_d || '|' || hydro_pfh FROM HYDRODATA ORDER BY rowid LIMIT 1 OFFSET %1")
                      .arg(r - 1));
        QStringList shown;
        for (int c : {SizeRc, SizePercent, SizeDepth, SizeK, SizeDiameter, SizeAdjusted})
            shown << g->textMatrix(r, c);
        EXPECT_EQ(shown.join(u'|'), saved) << "row " << r;
    }

    // Typed again and previewed without "Calculate": the preview works the readings out, names row 1 once, and page 2
    // prints the start row as typed, its results 0.
    typeStartRow("26.5");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdView"));
    closeOtherWindows(&form);
    EXPECT_EQ(named(), 1);
    RecordingSurface page;
    DrawHydrometerPage2(page, form.reportData(), PageBrand{}, HydrometerSheet::Paper);
    const auto start = reporttest::findText(page, QStringLiteral("08:00"));
    ASSERT_TRUE(start);
    // Row 1's line: the texts level with its time (a text fitted to its column may stand a little off it).
    QStringList line;
    for (const RecordedItem &t : page.texts())
        if (t.page == 1 && std::abs(t.p1.y() - start->p1.y()) < 100)
            line << t.text;
    EXPECT_EQ(line.join(u' '), "14/12/2026 08:00 0.5 46 26.5 0 0 0 0 0 0");
    // Saved and opened again, the start row is as typed.
    ASSERT_TRUE(saveByHand());
    form.Form_Load();
    EXPECT_EQ(grid("MSHSize")->textMatrix(1, SizeTemp), "26.5");
}

// Row 1 typed as the start of the test, its date and clock time only, and readings from row 2: the save goes through
// and stores row 1 with its elapsed time, reading and temperature worked out as 0, and the project opens again with
// all three rows.
TEST_F(HydrometerFormTest, AStartRowOfDateAndTimeOnlySavesAsTheStart)
{
    const QString path = makeProject(QStringLiteral("S1"), QStringLiteral("Start"));
    open(path);
    handClickShown(find<QRadioButton>("opt152H"));
    handClickShown(find<QPushButton>("cmdInput1"));
    QLineEdit *e = box("txtData1");
    enter(e, QStringLiteral("14/12/2026"));
    QTest::keyClick(e, Qt::Key_Right);
    enter(e, QStringLiteral("08:00"));
    QTest::keyClick(e, Qt::Key_F1);
    for (const char *v : {"14/12/2026", "", "2", "30", "20.4", "14/12/2026", "08:10", "10", "25", "21"}) {
        if (*v)
            enter(e, QString::fromLatin1(v));
        QTest::keyClick(e, Qt::Key_Right);
    }
    handPress("cmdStop1");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();

    const auto stored = [&](int row) {
        return firstValue(path, QStringLiteral("SELECT hydro_date || '|' || hydro_time || '|' || hydro_etime || '|' || "
                                               "hydro_r152 || '|' || hydro_temp FROM HYDRODATA WHERE hydro_id = '%1'")
                                    .arg(row));
    };
    EXPECT_EQ(stored(1), "14/12/2026|08:00|0|0|0");
    EXPECT_EQ(stored(2), "14/12/2026||2|30|20.4");
    EXPECT_EQ(stored(3), "14/12/2026|08:10|10|25|21");

    form.Form_Load();
    ReadingsGrid *g = grid("MSHSize");
    ASSERT_EQ(g->rows(), 4);
    for (int c : {SizeElapsed, SizeR152, SizeTemp})
        EXPECT_EQ(g->textMatrix(1, c), "0") << c;
    EXPECT_EQ(g->textMatrix(1, SizeTime), "08:00");
    EXPECT_EQ(g->textMatrix(3, SizeElapsed), "10");
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// A 152H test of 50 g: the jar 7 cm across, A = 7 x 7 x 22/7 / 4 = 38.50; V1 500 and V2 562.5, V = 62.5 and
// V/(2A) = 62.5 / 77 = 0.81. Calibration R 0, 10, 20, 30 at L+h 23.5 to 17.5, h 14: Curve A = L+h - 7 runs from
// 16.50 to 10.50, Curve B 0.81 lower, both of slope -0.2. Row 1 is the start (date and clock time only), row 2 the
// reading at 2 min (no time: Curve A), row 3 at 10 min, 08:10 (Curve B); Cm 0.5, Cd 2.0, Gs 2.65 (a = 1.00).
TEST_F(HydrometerFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = form.findChild<QTabWidget *>();
    ReadingsGrid *cal = grid("MSHCalibrate");
    ReadingsGrid *g = grid("MSHSize");

    // Data Monitor, 1: the type chosen shows its correction boxes on "Hydrometer Calibration".
    const struct {
        const char *option, *frame;
        bool ct;
    } types[] = {{"opt151H", "Use 151H", true}, {"opt152H", "Use 152H", false}};
    for (const auto &t : types) {
        handClickShown(find<QRadioButton>(t.option));
        clickTab(tabs, 1);
        EXPECT_EQ(find<QGroupBox>("FraCalibrate")->title(), t.frame);
        EXPECT_EQ(box("txtCt")->isVisible(), t.ct) << t.option;
        EXPECT_TRUE(box("txtCm")->isVisible() && box("txtCd")->isVisible()) << t.option;
        clickTab(tabs, 0);
    }
    // 3 before 2: V1 and V2 without a cross section give V, V/(2A) stays blank and a message says so.
    typeEnter("txtNo", "H-1");
    EXPECT_EQ(focused(), box("txtDia"));
    boxes.clear();
    typeEnter("txtV1", "500");
    typeEnter("txtV2", "562.5");
    EXPECT_EQ(box("txtV")->text(), "62.5");
    EXPECT_EQ(box("txtV2A")->text(), "");
    EXPECT_TRUE(lastSays("V/(2A) cannot be worked out")) << boxes.count();
    // 2: the diameter and Enter write A, and V/(2A) follows.
    typeEnter("txtDia", "7");
    EXPECT_EQ(box("txtsec")->text(), "38.50");
    EXPECT_EQ(box("txtV2A")->text(), "0.81");
    // 4: a value not above 0, or V1 not below V2, is named and what needs it stays blank.
    const struct {
        const char *box, *wrong, *right, *named;
    } notAbove[] = {{"txtV2", "400", "562.5", "must be below"}, {"txtDia", "0", "7", "Sedimentation Jar Diameter"}};
    // A click into the box and its whole text typed over, then Enter.
    const auto retype = [&](const char *name, const char *value) {
        handClick(box(name));
        QTest::keyClick(box(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box(name), QString::fromLatin1(value));
        QTest::keyClick(box(name), Qt::Key_Return);
        settle();
    };
    for (const auto &c : notAbove) {
        boxes.clear();
        retype(c.box, c.wrong);
        EXPECT_TRUE(lastSays(c.named)) << c.box;
        EXPECT_EQ(box("txtV2A")->text(), "") << c.box;
        retype(c.box, c.right);
        EXPECT_EQ(box("txtV2A")->text(), "0.81") << c.box;
    }

    // Hydrometer Calibration, 1: the constants, Enter moving round them (the 152H passes the hidden Ct by).
    clickTab(tabs, 1);
    const struct {
        const char *box, *value, *next;
    } ring[] = {{"txtGs", "2.65", "txtWsoil"},
                {"txtWsoil", "50", "txtF200"},
                {"txtF200", "80", "txtCm"},
                {"txtCm", "0.5", "txtCd"},
                {"txtCd", "2.0", "txtGs"}};
    for (const auto &r : ring) {
        typeEnter(r.box, r.value);
        EXPECT_EQ(focused(), box(r.next)) << r.box;
    }
    // 2 and 4: four points, Enter storing and the arrows moving; Tab stores as Enter does and moves on; Esc gives the
    // cell its stored text back, and Esc again ends the entry.
    handPress("cmdInput");
    QLineEdit *ed = box("txtData");
    const char *const points[3][3] = {{"0", "23.5", "14"}, {"10", "21.5", "14"}, {"20", "19.5", "14"}};
    for (const auto &row : points)
        for (const char *v : row) {
            enter(ed, QString::fromLatin1(v));
            QTest::keyClick(ed, Qt::Key_Right);
        }
    for (const char *v : {"30", "17.5"}) {
        QTest::keyClicks(ed, QString::fromLatin1(v));
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    EXPECT_EQ(cal->textMatrix(4, CalLength), "17.5");
    EXPECT_EQ(cellOf(cal), QPoint(4, CalBulb));
    enter(ed, QStringLiteral("14"));
    expectEscapeThenEscapeEnds(ed, QStringLiteral("99"), QStringLiteral("14"));
    EXPECT_EQ(cal->textMatrix(4, CalBulb), "14");
    // 7: a character past what the project keeps is refused with a note naming the box or cell and its limit; the
    // text already there stays whole.
    expectBoxEndKeeps("txtWsoil", ".000000000", "50.0000000", "Dry Weight of Sample, grams: at most 10 characters");
    retype("txtWsoil", "50");
    handPress("cmdInput");
    QTest::keyClicks(ed, QStringLiteral("1.0000001"));
    expectKeptWithNote(ed, "1.000000", "Hydrometer Reading r for 151H R for 152H: at most 8 characters");
    QTest::keyClick(ed, Qt::Key_Escape);
    handPress("cmdStop");
    EXPECT_EQ(cal->textMatrix(1, CalReading), "0");
    // 8: "Calculate/Plot" writes R and both depths and fits both lines.
    boxes.clear();
    handPress("cmdcal1");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const struct {
        int row;
        const char *a, *b;
    } depths[] = {{1, "16.50", "15.69"}, {4, "10.50", "9.69"}};
    for (const auto &d : depths) {
        EXPECT_EQ(cal->textMatrix(d.row, CalCurveA), d.a);
        EXPECT_EQ(cal->textMatrix(d.row, CalCurveB), d.b);
    }
    EXPECT_EQ(box("txta0")->text(), "16.500");
    EXPECT_EQ(box("txta1")->text(), "15.690");
    EXPECT_EQ(box("txtb1")->text(), "(-0.200)");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());

    // Grain Size Data, 1: row 1 takes only the date and clock time, F1 adds row 2, Right at the end of a row row 3.
    clickTab(tabs, 3);
    handPress("cmdInput1");
    QLineEdit *e = box("txtData1");
    enter(e, QStringLiteral("14/12/2026"));
    QTest::keyClick(e, Qt::Key_Right);
    enter(e, QStringLiteral("08:00"));
    QTest::keyClick(e, Qt::Key_F1);
    for (const char *v : {"14/12/2026", "", "2", "30", "20.4", "14/12/2026", "08:10", "10", "25"}) {
        if (*v)
            enter(e, QString::fromLatin1(v));
        QTest::keyClick(e, Qt::Key_Right);
    }
    // 2 and 3: "Calculate" stores the temperature typed last without Enter, then works every reading out. Row 2:
    // Rc = 0.5 + 30 - 2.0 = 28.50, 1.00 x 28.50 / 50 = 57 %, 45.6 % of the whole sample (80 % finer than No.200),
    // H = 16.5 - 0.2 x 28.5 = 10.80, K at 20.4 degrees 0.01365 - 0.4 x 0.00017 = 0.013582,
    // D = 0.013582 x sqrt(10.80 / 2) = 0.031562. Row 3: Rc = 23.50, 47 % and 37.6 %, H = 15.69 - 0.2 x 23.5 = 10.99,
    // K 0.01348, D = 0.01348 x sqrt(10.99 / 10) = 0.014132.
    // Calibration 5: Ctrl+Home stores what was typed and goes to the first cell to fill, Ctrl+End to the last.
    QTest::keyClicks(e, QStringLiteral("99"));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g->textMatrix(3, SizeTemp), "99");
    EXPECT_EQ(cellOf(g), QPoint(1, SizeDate));
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(g), QPoint(3, SizeTemp));
    QTest::keyClicks(e, QStringLiteral("21"));
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(3, SizeTemp), "21");
    const struct {
        int row;
        double rc, finer, h, k, d, whole;
    } worked[] = {{1, 0, 0, 0, 0, 0, 0},
                  {2, 28.5, 57, 10.8, 0.013582, 0.031562, 45.6},
                  {3, 23.5, 47, 10.99, 0.01348, 0.014132, 37.6}};
    for (const auto &w : worked) {
        const double expected[6] = {w.rc, w.finer, w.h, w.k, w.d, w.whole};
        const int cols[6] = {SizeRc, SizePercent, SizeDepth, SizeK, SizeDiameter, SizeAdjusted};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(g->textMatrix(w.row, cols[i]).toDouble(), expected[i], 1.5e-6) << w.row << " " << cols[i];
    }
    // Row 1's elapsed time, reading and temperature, never typed, stay as they are: the start's results are 0.
    for (int c : {SizeElapsed, SizeR152, SizeTemp})
        EXPECT_EQ(g->textMatrix(1, c).trimmed(), "") << c;
    // 1: a temperature typed into row 1 is named once and not used: the readings keep their results.
    typeInto("cmdInput1", "txtData1", 0, 4, QStringLiteral("25"));
    handPress("cmdStop1");
    boxes.clear();
    handPress("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(), "Row 1 is the start of the test: Temp (Cellcius) 25 typed there is kept "
                                               "but not used; type the first reading in row 2.");
    EXPECT_EQ(g->textMatrix(2, SizeRc), "28.50");
    // Cleared again, the start row is worked out without a word.
    handPress("cmdInput1");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Return);
    handPress("cmdStop1");
    expectCalculateSays(nullptr);
    EXPECT_EQ(g->textMatrix(1, SizeTemp), "");
    EXPECT_EQ(g->textMatrix(1, SizeDiameter), "0");

    // 4 and 5: a value blank, not a number or one no test can have is named; what needs it stays blank, the rest is
    // worked out.
    const struct {
        const char *box; // else a cell of the readings at (row, col)
        int row, col;
        const char *wrong, *right, *named;
        int blankCol, keptCol;
    } faults[] = {
        {"txtWsoil", 2, -1, "", "50", "Dry Weight of Sample", SizePercent, SizeK},
        {nullptr, 2, SizeTemp, "1,5", "20.4", "\"1,5\"", SizeK, SizeRc},
        {nullptr, 3, SizeElapsed, "0", "10", "row 3: Elapsed Time,min is 0 and must be above 0", SizeDiameter, SizeRc}};
    const int rights[kSizeGridCols] = {0, 1, 2, 0, 0, 3, 4};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        auto type = [&](const char *value) {
            if (f.box) {
                showPageOf(box(f.box));
                handClick(box(f.box));
                QTest::keyClick(box(f.box), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box(f.box), Qt::Key_Backspace);
                QTest::keyClicks(box(f.box), QString::fromLatin1(value));
                QTest::keyClick(box(f.box), Qt::Key_Tab);
                clickTab(tabs, 3);
            } else {
                typeInto("cmdInput1", "txtData1", f.row - 1, rights[f.col], QString::fromLatin1(value));
                handPress("cmdStop1");
            }
        };
        type(f.wrong);
        boxes.clear();
        handPress("cmdCal");
        EXPECT_TRUE(lastSays(f.named)) << (boxes.count() ? boxes.last().text.toStdString() : "no message");
        EXPECT_EQ(g->textMatrix(f.row, f.blankCol), "");
        EXPECT_NE(g->textMatrix(f.row, f.keptCol), "");
        type(f.right);
        expectCalculateSays(nullptr);
    }
    // 7: "Plot Graph" draws the two readings with a diameter.
    handPress("cmdGraph");
    const QList<GrainSizePoint> drawn = form.reportData().points;
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_NEAR(drawn[0].d, 0.031562, 1e-6);

    // Saving: everything at once, row 1 stored as the start, its elapsed time, reading and temperature as 0.
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    const auto stored = [&](int row, const char *columns) {
        return firstValue(path, QStringLiteral("SELECT %1 FROM HYDRODATA WHERE hydro_id = '%2'")
                                    .arg(QString::fromLatin1(columns))
                                    .arg(row));
    };
    EXPECT_EQ(stored(1, "hydro_date || '|' || hydro_time || '|' || hydro_etime || '|' || hydro_r152 || '|' || "
                        "hydro_temp || '|' || hydro_d"),
              "14/12/2026|08:00|0|0|0|0");
    EXPECT_EQ(stored(3, "hydro_h"), "10.990");
    // The save works out the steps first: R of row 3 typed 24 and saved without "Calculate": Rc = 0.5 + 24 - 2 = 22.50.
    typeInto("cmdInput1", "txtData1", 2, 3, QStringLiteral("24"));
    handPress("cmdStop1");
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(3, "hydro_rc"), "22.50");
    EXPECT_EQ(g->textMatrix(3, SizeRc), "22.50");

    // Opened again: the readings from the start row on, and the lines fitted from the stored calibration without a
    // press, so "Calculate" is ready and the chart shows its points.
    form.Form_Load();
    ASSERT_EQ(g->rows(), 4);
    EXPECT_EQ(g->textMatrix(1, SizeTime), "08:00");
    EXPECT_EQ(g->textMatrix(1, SizeElapsed), "0");
    EXPECT_EQ(box("txta0")->text(), "16.500");
    EXPECT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
    EXPECT_EQ(form.reportData().points.size(), 2);
    EXPECT_FALSE(form.hasChanges());

    // Print Preview, "Page 2" and the print: without a printer the report is the PDF beside the project, its row 1
    // the start of the test and row 3 the corrected reading.
    if (!hasDefaultPrinter()) {
        boxes.clear();
        PreviewWindow *preview = previewOnPage(form, "cmdView", "mn2");
        ASSERT_TRUE(preview);
        const QString pdf = printedPdf(preview, dataDir.path(), boxes, path, "Hydrometer");
        const QString page2 = reporttest::pdfPageText(pdf, 2).simplified();
        // The page reads its dates and times first, then the numbers row by row: row 1's nine zeros before row 2.
        EXPECT_TRUE(page2.contains(QStringLiteral("14/12/2026 08:00 14/12/2026 14/12/2026 08:10")))
            << page2.toStdString();
        EXPECT_TRUE(page2.contains(QStringLiteral("0 0 0 0 0 0 0 0 0 2 30 20.4 28.50"))) << page2.toStdString();
        EXPECT_TRUE(page2.contains(QStringLiteral("22.50"))) << page2.toStdString();
        closePreview(preview, &form);
    }

    // Leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtNo", QStringLiteral("H-2"));
    expectLeavingAsksAndCancelStays(path);
}

// A calibration reading is stored as typed, outer blanks aside, whatever way it comes to the save: typed and worked
// out, or opened again and worked out.
TEST_F(HydrometerFormTest, ACalibrationReadingSavesAsTypedByEveryRoute)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {{"-2.793", "-2.793"}, {" 1.02 ", "1.02"}, {"20.00003", "20.00003"}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("R%1").arg(++n));
        ASSERT_TRUE(makeHydrometerFixture(programDir.path(), path));
        open(path);
        const auto stored = [&] {
            return firstValue(path, QStringLiteral("SELECT hydro_r FROM HYDROGRAPH WHERE hydro_id = '1'"));
        };
        typeInto("cmdInput", "txtData", 0, 0, QString::fromLatin1(c.typed));
        handPress("cmdStop");
        handClickShown(find<QPushButton>("cmdcal1"));
        saveByHand();
        EXPECT_EQ(stored(), c.stored);
        form.Form_Load();
        EXPECT_EQ(grid("MSHCalibrate")->textMatrix(1, CalReading), c.stored);
        handClickShown(find<QPushButton>("cmdcal1"));
        saveByHand();
        EXPECT_EQ(stored(), c.stored);
    }
}

// "Calculate" with the editor standing over the start row's temperature: the cell keeps what was typed, without its
// outer blanks, and the editor shows what the cell holds.
TEST_F(HydrometerFormTest, CalculateLeavesTheStartRowUnderAnOpenEditorAsTyped)
{
    openFixture();
    ReadingsGrid *g = grid("MSHSize");
    typeInto("cmdInput1", "txtData1", 0, 4, QStringLiteral(" 61.93"));
    ASSERT_EQ(cellOf(g), QPoint(1, SizeTemp));
    handClickShown(find<QPushButton>("cmdCal"));
    QLineEdit *e = box("txtData1");
    ASSERT_FALSE(e->isHidden());
    EXPECT_EQ(g->textMatrix(1, SizeTemp), "61.93");
    EXPECT_EQ(e->text(), "61.93");
}

// A row appended with Right at the end of the readings and not yet typed into stays while the editor stands on it:
// "Calculate" takes nothing from under it, and what is typed next goes into that row.
TEST_F(HydrometerFormTest, CalculateKeepsTheAppendedRowTheEditorStandsOn)
{
    openFixture();
    ReadingsGrid *g = grid("MSHSize");
    ASSERT_EQ(g->rows(), 21);
    handClickShown(find<QPushButton>("cmdInput1"));
    QLineEdit *e = box("txtData1");
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Right);
    ASSERT_EQ(g->rows(), 22);
    ASSERT_EQ(cellOf(g), QPoint(21, 0));
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_EQ(g->rows(), 22);
    EXPECT_EQ(g->textMatrix(21, SizeDiameter), "");
    ASSERT_FALSE(e->isHidden());
    enter(e, QStringLiteral("17/12/2026"));
    EXPECT_EQ(g->textMatrix(21, SizeDate), "17/12/2026");
}

// The reading column of the other type is no input: Tab, Shift+Tab and Ctrl+End pass it by as the arrows do, for
// the 152H the 151H's r (column 3) and for the 151H the 152H's R (column 5).
TEST_F(HydrometerFormTest, TheKeysPassTheOtherTypesReadingBy)
{
    openFixture();
    ReadingsGrid *g = grid("MSHSize");
    const int last = g->rows() - 1;
    const struct {
        const char *type;
        int reading;
    } types[] = {{"opt152H", SizeR152}, {"opt151H", SizeR151Reading}};
    for (const auto &t : types) {
        SCOPED_TRACE(t.type);
        handClickShown(find<QRadioButton>(t.type));
        handClickShown(find<QPushButton>("cmdInput1"));
        QLineEdit *e = box("txtData1");
        QTest::keyClick(e, Qt::Key_Right);
        QTest::keyClick(e, Qt::Key_Right);
        ASSERT_EQ(cellOf(g), QPoint(1, SizeElapsed));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(cellOf(g), QPoint(1, t.reading));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(cellOf(g), QPoint(1, SizeTemp));
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(cellOf(g), QPoint(last, SizeTemp));
        QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(cellOf(g), QPoint(last, t.reading));
        QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(cellOf(g), QPoint(last, SizeElapsed));
        handPress("cmdStop1");
    }
}

// The type chosen while the readings' editor stands over the other type's reading: what is typed next goes into the
// chosen type's reading of that row, and the reading left behind keeps its text. Fixture row 2 holds R = 46.
TEST_F(HydrometerFormTest, TypingAfterTheTypeChangesGoesIntoTheChosenTypesReading)
{
    openFixture();
    ReadingsGrid *g = grid("MSHSize");
    handClickShown(find<QPushButton>("cmdInput1"));
    QLineEdit *e = box("txtData1");
    QTest::keyClick(e, Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e, Qt::Key_Right);
    ASSERT_EQ(cellOf(g), QPoint(2, SizeR152));
    const struct {
        const char *type, *typed;
        int into, left;
        const char *r151, *r152;
    } steps[] = {{"opt151H", "1.0123", SizeR151Reading, SizeR152, "1.0123", "46"},
                 {"opt152H", "45.5", SizeR152, SizeR151Reading, "1.0123", "45.5"}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.type);
        handClickShown(find<QRadioButton>(s.type));
        // Back to the grid by a press on a computed cell: the editor takes the focus where it stands.
        showPageOf(g);
        handPressCell(g, 2, SizeRc);
        ASSERT_TRUE(e->hasFocus());
        EXPECT_EQ(cellOf(g), QPoint(2, s.into));
        enter(e, QString::fromLatin1(s.typed));
        EXPECT_EQ(g->textMatrix(2, SizeR151Reading), QString::fromLatin1(s.r151));
        EXPECT_EQ(g->textMatrix(2, SizeR152), QString::fromLatin1(s.r152));
    }
}

// "Input Data" of a grid on a page behind the one shown brings that page forward: the keys go into an editor in
// sight, on the cell the user sees.
TEST_F(HydrometerFormTest, InputDataBringsItsGridsPageForward)
{
    openFixture();
    auto *tabs = find<QTabWidget>("SSTData");
    for (const char *button : {"cmdInput", "cmdInput1"}) {
        SCOPED_TRACE(button);
        tabs->setCurrentIndex(0);
        handClickShown(find<QPushButton>(button));
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->property("gvCellEditor").toBool());
        EXPECT_TRUE(editor->isVisible()) << "the editor with the focus is on a page out of sight";
        handPress(button == QByteArray("cmdInput") ? "cmdStop" : "cmdStop1");
    }
}

// Open resets everything: a project without a stored type shows neither type nor the correction boxes.
TEST_F(HydrometerFormTest, OpenResetsTheTypeAndItsBoxes)
{
    open(makeProject(QStringLiteral("T1"), QStringLiteral("Typed")));
    form.SelectType(HydrometerType::H151);
    box("txtCt")->setText(QStringLiteral("0.4"));
    open(makeProject(QStringLiteral("T2"), QStringLiteral("Fresh")));
    EXPECT_FALSE(find<QRadioButton>("opt151H")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("opt152H")->isChecked());
    EXPECT_EQ(find<QGroupBox>("FraCalibrate")->title(), QString());
    EXPECT_TRUE(box("txtCt")->isHidden());
    EXPECT_EQ(box("txtCt")->text(), "   ");
    // Nothing chosen: V/(2A) without a cross-section stays blank and says so.
    box("txtV1")->setText(QStringLiteral("500"));
    box("txtV2")->setText(QStringLiteral("560"));
    form.ComputeVolume();
    EXPECT_TRUE(box("txtV2A")->text().isEmpty());
    EXPECT_EQ(boxes.count(), 1);
}

// The cross-section, V and V/(2A) are worked out, never typed: they follow the diameter, V1 and V2 left with Tab, Tab
// passes them by, typing into them changes nothing, and Calculate/Plot takes V/(2A) from the diameter.
TEST_F(HydrometerFormTest, TheJarBoxesFollowTheirInputsLeftWithTab)
{
    open(makeProject(QStringLiteral("J1"), QStringLiteral("Jar")));
    showTab(0);
    typeIntoBox("txtDia", QStringLiteral("6.5"));
    // 6.5^2 x 22/7 / 4 = 33.196 sq.cm; Tab went on to V1, past the cross-section.
    EXPECT_EQ(box("txtsec")->text(), "33.20");
    EXPECT_EQ(focused(), box("txtV1"));
    QLineEdit *section = box("txtsec");
    handClick(section);
    EXPECT_TRUE(section->hasFocus()); // to be copied, not typed over
    QTest::keyClicks(section, QStringLiteral("99"));
    EXPECT_EQ(section->text(), "33.20");

    typeIntoBox("txtV1", QStringLiteral("500"));
    typeIntoBox("txtV2", QStringLiteral("560"));
    // V = 60, V/(2A) = 60 / 66.39 = 0.904 (a typed-in 99 would give 0.30).
    EXPECT_EQ(box("txtV")->text(), "60");
    EXPECT_EQ(box("txtV2A")->text(), "0.90");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // Curve B of L+h 20.5 and h 14: 20.5 - 7 - 0.90 = 12.60.
    ReadingsGrid *cal = grid("MSHCalibrate");
    const char *const points[4][3] = {
        {"0", "20.5", "14"}, {"10", "18.5", "14"}, {"20", "16.5", "14"}, {"30", "14.5", "14"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            cal->setTextMatrix(r + 1, c, QString::fromLatin1(points[r][c]));
    press("cmdcal1");
    EXPECT_EQ(cal->textMatrix(1, 4), "13.50");
    EXPECT_EQ(cal->textMatrix(1, 5), "12.60");
}

// A reading's elapsed time corrected to 7.25 minutes (between 2 and 8) while the preview is open: the preview's "Print"
// prints the D the form then holds and the save stores, worked out once.
TEST_F(HydrometerFormTest, AReadingCorrectedWithThePreviewOpenPrintsWhatTheFormAndTheFileHold)
{
    const QString path = openFixture();
    handClickShown(find<QPushButton>("cmdView"));
    PreviewWindow *preview = form.previewWindow();
    ASSERT_TRUE(preview);
    showWindow(&form);
    showPageOf(find<QWidget>("MSHSize"));
    typeInto("cmdInput1", "txtData1", 5, 2, QStringLiteral("7.25"));
    handPress("cmdStop1");
    ReadingsGrid *g = grid("MSHSize");
    ASSERT_EQ(g->textMatrix(6, SizeElapsed), "7.25");

    // Curve B: 17.48 - 1.06 = 16.42 - 0.163 R, so H = 16.42 - 0.163 x 32 = 11.204 and
    // D = 0.01301 x sqrt(11.204 / 7.25) = 0.016173.
    if (!hasDefaultPrinter()) {
        handClickShown(preview->findChild<QToolButton *>(QStringLiteral("mn3")));
        const QString pdf = reportPdfFile(path, QStringLiteral("Hydrometer"));
        const QString page = reporttest::pdfPageText(pdf, 2).simplified();
        EXPECT_TRUE(page.contains(QStringLiteral("7.25"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("0.016173"))) << page.toStdString();
        EXPECT_EQ(g->textMatrix(6, SizeDiameter), "0.016173");
    }
    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(g->textMatrix(6, SizeDiameter), "0.016173");
    EXPECT_EQ(reading6(path, "hydro_h"), "11.204");
    EXPECT_EQ(reading6(path, "hydro_d"), "0.016173");
}

// V2 changed from 567 to 600 and left with Tab: "Calibration Curve" brought forward shows the Curve B of the new
// V/(2A), and the save stores the depths and diameters it gives beside the new V and V/(2A).
TEST_F(HydrometerFormTest, AChangedV2MovesCurveBOnItsPageAndInTheSavedReadings)
{
    const QString path = openFixture();
    showPageOf(box("txtV2"));
    typeIntoBox("txtV2", QStringLiteral("600"));
    // V = 600 - 500 = 100; V/(2A) = 100 / (2 x 31.68) = 1.578.
    ASSERT_EQ(box("txtV")->text(), "100");
    ASSERT_EQ(box("txtV2A")->text(), "1.58");
    showPageOf(box("txta1"));
    // Curve B's intercept: Curve A's 17.48 less 1.58; its slope -1308 / 8000 = -0.1635 lies at the half, and the
    // single-precision sums of these depths hold it as (-0.164).
    EXPECT_EQ(box("txta1")->text(), "15.900");
    EXPECT_EQ(box("txtb1")->text(), "(-0.164)");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT hydro_v2a FROM HYDRO")), "1.58");
    // H = 15.90 - 0.164 x 32 = 10.652; D = 0.01301 x sqrt(10.652 / 4) = 0.021231.
    EXPECT_EQ(reading6(path, "hydro_h"), "10.652");
    EXPECT_EQ(reading6(path, "hydro_k"), "0.013010");
    EXPECT_EQ(reading6(path, "hydro_d"), "0.021231");
}

// The jar's diameter, V1 or V2 mistyped leaves V/(2A) and Curve B without a value, and only them: Curve A comes of
// the calibration grid alone. The fixture's Curve A depths 24.5 - 7 = 17.5, 14.2, 10.9 and 7.7 at R 0, 20, 40 and
// 60 fit H = 12.575 + 0.1635 x 30 - 0.1635 R = 17.480 - 0.163 R; the reading at a quarter of a minute (row 2, no time,
// R 46) has Rc = 1.0 + 46 - 6.0 = 41 and H = 17.48 - 0.163 x 41 = 10.797. The reading at 08:04 (row 6) takes Curve B.
// The message keeps to 5 rows of its box.
TEST_F(HydrometerFormTest, AMistypedJarKeepsCurveAAndTheReadingsThatTakeIt)
{
    const struct {
        const char *box, *typed;
    } slips[] = {{"txtDia", "635"}, {"txtV1", "5670"}, {"txtV2", "5"}};
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.box);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        showPageOf(box(slip.box));
        typeIntoBox(slip.box, QString::fromLatin1(slip.typed));
        boxes.clear();
        handClickShown(find<QPushButton>("cmdcal1"));
        closeOtherWindows(&form);
        ASSERT_EQ(boxes.count(), 1);
        const QString said = boxes.last().text;
        EXPECT_TRUE(
            said.contains("Only Curve A was fitted: \"Grain Size Data\" rows 6-20 (after 2 min) get no H or D."))
            << said.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5) << said.toStdString();
        EXPECT_EQ(box("txtCA")->text(), "Curve A : y =");
        EXPECT_EQ(box("txta0")->text(), "17.480");
        EXPECT_EQ(box("txtb0")->text(), "(-0.163)");
        EXPECT_EQ(box("txtx0")->text(), "(x)");
        EXPECT_EQ(box("txta1")->text(), "");
        EXPECT_EQ(box("txtCB")->text(), "");
        ReadingsGrid *cal = grid("MSHCalibrate");
        EXPECT_EQ(cal->textMatrix(1, CalCurveA), "17.50");
        EXPECT_EQ(cal->textMatrix(1, CalCurveB), "");
        EXPECT_TRUE(form.reportData().calibrationPlot.drawn);

        ReadingsGrid *g = grid("MSHSize");
        EXPECT_EQ(g->textMatrix(6, SizeDepth), ""); // cleared with Curve B
        ASSERT_TRUE(find<QPushButton>("cmdCal")->isEnabled());
        handClickShown(find<QPushButton>("cmdCal"));
        closeOtherWindows(&form);
        EXPECT_EQ(g->textMatrix(2, SizeDepth), "10.797");
        EXPECT_FALSE(g->textMatrix(2, SizeDiameter).isEmpty());
        EXPECT_EQ(g->textMatrix(6, SizeDepth), "");
        EXPECT_EQ(g->textMatrix(6, SizeDiameter), "");
    }
}

// A 152H test whose hidden temperature correction box still holds a 151H value: its page lists no temperature
// correction, which the 152H does not use.
TEST_F(HydrometerFormTest, A152HPageListsNoTemperatureCorrection)
{
    openFixture();
    auto page1 = [&] {
        handClickShown(find<QPushButton>("cmdView"));
        RecordingSurface s;
        DrawHydrometerPage1(s, form.reportData(), PageBrand{}, HydrometerSheet::Paper);
        form.previewWindow()->close();
        showWindow(&form);
        return reporttest::findText(s, QStringLiteral("Temperature Correction")).has_value();
    };
    handClickShown(find<QRadioButton>("opt151H"));
    typeIntoBox("txtCt", QStringLiteral("0.5"));
    EXPECT_TRUE(page1());
    handClickShown(find<QRadioButton>("opt152H"));
    EXPECT_FALSE(page1());
}

// One calibration value mistyped, then "Calculate/Plot" and "Print Preview". Row 2's reading typed 2000 for 20: an R
// past any hydrometer's scale (-10 to 70), left blank and off the chart, and no point of the form's chart or the
// page's runs out of its plot or off the page. V1
// typed 10.005 for 1000.5: V/(2A) falls below 0 and Curve B with it; its name stays inside the chart.
TEST_F(HydrometerFormTest, OneMistypedCalibrationValueStaysOnTheChart)
{
    const struct {
        const char *into;
        const char *typed;
    } slips[] = {{"MSHCalibrate", "2000"}, {"txtV1", "10.005"}};
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        boxes.clear();
        const QString into = QString::fromLatin1(slip.into);
        if (into == QLatin1String("MSHCalibrate")) {
            for (const TestForm::EntryButtons &b : form.entryButtons()) {
                if (b.editor->grid()->objectName() == into) {
                    ASSERT_EQ(typeIntoCell(form, b, 2, 0, QString::fromLatin1(slip.typed)).toStdString(), "");
                }
            }
        } else {
            showPageOf(box(slip.into));
            ASSERT_EQ(gv::typeIntoBox(box(slip.into), QString::fromLatin1(slip.typed)).toStdString(), "");
        }
        handClickShown(find<QPushButton>("cmdcal1"));
        closeOtherWindows(&form);
        handClickShown(find<QPushButton>("cmdView"));
        closeOtherWindows(&form);

        auto *chart = find<PictureBox>("Picgraph1");
        ASSERT_TRUE(chart && chart->drawing());
        RecordingSurface onForm = RecordingSurface::picture(chart->twips().width(), chart->twips().height());
        chart->drawing()(onForm, QRectF(QPointF(0, 0), chart->twips()));
        RecordingSurface page;
        hydrometerPreviewPages([this] { return form.reportData(); }).value(0)(page, PageBrand());
        const PageMetrics a4 = a4PageMetrics();
        for (const QString &f : lintPage(onForm.items(), QRectF(QPointF(0, 0), chart->twips())) +
                                    lintPage(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight)))
            EXPECT_FALSE(
                f.contains(QStringLiteral("\"Curve B\"")) || f.contains(QStringLiteral(" overlaps ")) ||
                (into == QLatin1String("MSHCalibrate") && (f.contains(QStringLiteral(" runs out of its plot")) ||
                                                           f.contains(QStringLiteral(" outside the printable page")))))
                << f.toStdString();
        if (into == QLatin1String("MSHCalibrate")) {
            // The 152H's R is the reading: 2000 is past any hydrometer's scale, named and left out of the chart.
            EXPECT_EQ(grid("MSHCalibrate")->textMatrix(2, 3).trimmed(), "");
            QStringList labels;
            for (const RecordedItem &t : onForm.texts())
                labels << t.text.trimmed();
            EXPECT_FALSE(labels.contains(QStringLiteral("2200"))) << labels.join(u' ').toStdString();
        }
    }
}

// The fixture's R of row 2 (0.25 min, Curve A) typed 460 for 46: Rc = 1.0 + 460 - 6.0 = 455.00, past any scale
// (-10 to 70). "Calculate" names it with the reading once and leaves it, %Finer, %F', H and D blank: no point of the
// grain-size chart comes of them. Brought forward again and again, "Grain Size Curve" says nothing more until an input
// changes.
TEST_F(HydrometerFormTest, AReadingTenTimesTooLargeIsNamedWithWhatItGaveAndLeftOut)
{
    openFixture();
    for (const TestForm::EntryButtons &b : form.entryButtons())
        if (b.editor->grid()->objectName() == QLatin1String("MSHSize")) {
            ASSERT_EQ(typeIntoCell(form, b, 2, SizeR152, QStringLiteral("460")).toStdString(), "");
        }
    boxes.clear();
    auto *tabs = find<QTabWidget>("SSTData");
    clickTab(tabs, 4);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Grain Size Data\", row 2: For 152H R 460 gives Rc = 455.00, worked with the Meniscus Correction and "
              "Zero Correction, outside -10 to 70: no Rc, %Finer, %F', H "
              "or D.");
    ReadingsGrid *g = grid("MSHSize");
    for (int c : {SizeRc, SizePercent, SizeDepth, SizeDiameter, SizeAdjusted})
        EXPECT_EQ(g->textMatrix(2, c), "") << c;
    const QList<GrainSizePoint> points = form.reportData().points;
    EXPECT_EQ(points.size(), 18);
    for (const GrainSizePoint &p : points)
        EXPECT_LE(p.p, 100);

    // Shown again after another page, and after "Calibration Curve": the warning stands as said.
    for (int away : {3, 2, 0}) {
        clickTab(tabs, away);
        clickTab(tabs, 4);
    }
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // An input changed: the next show says what the inputs give now.
    showPageOf(box("txtF200"));
    ASSERT_EQ(gv::typeIntoBox(box("txtF200"), QStringLiteral("85")).toStdString(), "");
    clickTab(tabs, 4);
    EXPECT_EQ(boxes.count(), 2);
}

// The fixture's temperature of row 10 typed 45 (for 25): off the table of K (16 to 30 degrees), so "Calculate" names it
// and leaves K and D blank. The Meniscus Correction changed then (it gives Rc, never K) and "Calculate" pressed again
// says nothing of row 10 again; the temperature typed 46, a change of the row's own cells, is said.
TEST_F(HydrometerFormTest, ARowsTemperatureIsNamedAgainOnlyAfterItsRowChanges)
{
    openFixture();
    const auto typeTemperature = [this](const char *typed) {
        for (const TestForm::EntryButtons &b : form.entryButtons())
            if (b.editor->grid()->objectName() == QLatin1String("MSHSize")) {
                ASSERT_EQ(typeIntoCell(form, b, 10, SizeTemp, QString::fromLatin1(typed)).toStdString(), "");
            }
    };
    typeTemperature("45");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_TRUE(anySays(QStringLiteral("row 10: the temperature 45 lies outside the table of K")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");

    showPageOf(box("txtCm"));
    ASSERT_EQ(gv::typeIntoBox(box("txtCm"), QStringLiteral("1.5")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_FALSE(anySays(QStringLiteral("temperature 45"))) << boxes.last().text.toStdString();

    typeTemperature("46");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    EXPECT_TRUE(anySays(QStringLiteral("the temperature 46 lies outside the table of K")))
        << (boxes.count() ? boxes.last().text.toStdString() : "none");
}

// Dry Weight of Sample typed 1E-300, no sample a hydrometer test takes (50 to 100 g): one line names the dry weight,
// not one line per reading, and the box keeps to 5 rows; the sizes, which need no weight, stand.
TEST_F(HydrometerFormTest, ADryWeightOfNearlyNothingIsNamedOnce)
{
    openFixture();
    showPageOf(box("txtWsoil"));
    ASSERT_EQ(gv::typeIntoBox(box("txtWsoil"), QStringLiteral("1e-300")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(), "\"Grain Size Data\", all readings: Dry Weight of Sample, grams is "
                                               "1E-300, beyond a dry sample of 20 to 200 g: no percent finer.");
    EXPECT_LE(shownRows(boxes.last()), 5);
    ReadingsGrid *g = grid("MSHSize");
    for (int r = 2; r < g->rows(); ++r) {
        EXPECT_EQ(g->textMatrix(r, SizePercent), "") << r;
        EXPECT_EQ(g->textMatrix(r, SizeAdjusted), "") << r;
        EXPECT_NE(g->textMatrix(r, SizeDiameter), "") << r;
    }
}

// The same slip on a 151H test (its calibration read r 1.000 to 1.060, r 1.0123 in every reading): the box keeps to
// 5 rows, naming the dry weight once.
TEST_F(HydrometerFormTest, ADryWeightOfNearlyNothingOnA151HKeepsItsBoxToFiveRows)
{
    openFixture();
    handClickShown(find<QRadioButton>("opt151H"));
    typeIntoBox("txtCt", QStringLiteral("0.5"));
    for (const TestForm::EntryButtons &b : form.entryButtons())
        if (b.editor->grid()->objectName() == QLatin1String("MSHCalibrate"))
            for (int r = 1; r <= 4; ++r) {
                const char *const readings[4] = {"1.000", "1.020", "1.040", "1.060"};
                ASSERT_EQ(typeIntoCell(form, b, r, CalReading, QString::fromLatin1(readings[r - 1])).toStdString(), "");
            }
    for (const TestForm::EntryButtons &b : form.entryButtons())
        if (b.editor->grid()->objectName() == QLatin1String("MSHSize"))
            for (int r = 2; r < b.editor->grid()->rows(); ++r)
                if (!b.editor->grid()->textMatrix(r, SizeR152).trimmed().isEmpty())
                    ASSERT_EQ(typeIntoCell(form, b, r, SizeR151Reading, QStringLiteral("1.0123")).toStdString(), "");
    showPageOf(box("txtWsoil"));
    ASSERT_EQ(gv::typeIntoBox(box("txtWsoil"), QStringLiteral("1e-300")).toStdString(), "");
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"Grain Size Data\", all readings: Dry Weight of Sample, grams is "
                                               "1E-300, beyond a dry sample of 20 to 200 g")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Dry Weight of Sample")), 1) << text.toStdString();
    EXPECT_LE(shownRows(boxes.last()), 5) << text.toStdString();
}

// The fixture's Zero Correction typed 21 for 6.0: Rc = 1.0 + R - 21 is below 0 for R under 20, so the percent finer
// of the seven readings 14-20 (R 19 down to 11) lies below 0, row 14 giving 1.00 x (1.0 + 19 - 21) / 50 x 100 =
// -2.0000. One line names the box they share and the readings as a range, not one line per reading.
TEST_F(HydrometerFormTest, ABoxThatSpoilsManyReadingsIsNamedOnceWithTheReadingsAsARange)
{
    openFixture();
    showTab(1);
    typeIntoBox("txtCd", QStringLiteral("21"));
    boxes.clear();
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text.toStdString(),
              "\"Grain Size Data\", rows 14-20: %Finer, worked with the Meniscus "
              "Correction, Zero Correction, Specific Gravity of Soil and Dry Weight of Sample, lies outside 0 to 100 % "
              "(-2.0000 in row 14): no %Finer and no %F'.");
    ReadingsGrid *g = grid("MSHSize");
    for (int r = 14; r <= 20; ++r)
        EXPECT_EQ(g->textMatrix(r, SizePercent), "") << r;
    EXPECT_EQ(g->textMatrix(13, SizePercent), "1.0000"); // R 20.5: Rc 0.50
}

// A calibration value no hydrometer gives, typed into the fixture: the depth or R it gives is left blank on the form
// and named with the inputs it comes of, and no line is fitted to it. L+h of row 1 typed 0.245: Curve A =
// 0.245 - 14.0 / 2 = -6.755 cm. V1 typed 5: V = 567 - 5 = 562 cm3, more than any hydrometer displaces (40 to 120),
// so V/(2A) and Curve B are not worked out. The reading of row 2 typed 1e300: its R lies beyond the single precision
// the lines are fitted in. V2 typed 1e300: V likewise. A fault of Curve B alone keeps Curve A fitted
// (17.480 - 0.163 R).
TEST_F(HydrometerFormTest, ACalibrationValueNoHydrometerGivesIsNamedWithItsInputsAndFitsNoLine)
{
    const struct {
        const char *what;
        std::function<void()> slip;
        const char *said;  // a line of the message
        const char *blank; // the grid cell "row,col" or the box left blank
        bool keepsCurveA = false;
    } cases[] = {
        {"L+h of row 1 typed 0.245",
         [this] {
             typeInto("cmdInput", "txtData", 0, 1, QStringLiteral("0.245"));
             handPress("cmdStop");
         },
         "Calibration row 1: Curve A of Length from Tip 0.245 and Bulb Length 14.0 lies below 0: left blank.", "1,4"},
        {"V1 typed 5",
         [this] {
             showTab(0);
             typeIntoBox("txtV1", QStringLiteral("5"));
         },
         "V, the After Hydrometer Immersion Reading (V2) less the Initial Reading of Graduate (V1), is 562 cm3, "
         "beyond a hydrometer's volume of 40 to 120 cm3: V and V/(2A) are left blank.",
         "4,5", true},
        {"the reading of row 2 typed 1e300",
         [this] {
             typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("1e300"));
             handPress("cmdStop");
         },
         "Calibration row 2: \"Hydrometer Reading\" 1e300 gives an R too large to fit a line to.", "2,3"},
        {"V2 typed 1e300",
         [this] {
             showTab(0);
             typeIntoBox("txtV2", QStringLiteral("1e300"));
         },
         "V, the After Hydrometer Immersion Reading (V2) less the Initial Reading of Graduate (V1), is 1E+300 cm3, "
         "beyond a hydrometer's volume of 40 to 120 cm3: V and V/(2A) are left blank.",
         "txtV2A", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        c.slip();
        boxes.clear();
        handClickShown(find<QPushButton>("cmdcal1"));
        closeOtherWindows(&form);
        ASSERT_EQ(boxes.count(), 1);
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.split(u'\n').contains(QString::fromLatin1(c.said))) << text.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5) << text.toStdString();
        EXPECT_TRUE(text.contains(c.keepsCurveA ? "Only Curve A was fitted" : "No calibration line was fitted"))
            << text.toStdString();
        const QString blank = QString::fromLatin1(c.blank);
        if (blank.contains(u','))
            EXPECT_EQ(
                grid("MSHCalibrate")->textMatrix(blank.section(u',', 0, 0).toInt(), blank.section(u',', 1).toInt()),
                "");
        else
            EXPECT_EQ(box(c.blank)->text(), "");
        EXPECT_EQ(box("txta0")->text(), c.keepsCurveA ? "17.480" : "");
        EXPECT_EQ(box("txta1")->text(), "");
        EXPECT_EQ(form.reportData().calibrationPlot.drawn, c.keepsCurveA);
    }
}

// One value of the fixture mistyped, then "Calculate/Plot", "Calculate", "Plot Graph" and "Print Preview": Percent
// Finer No.200 typed a hundred times too large, or Dry Weight a hundred times too small, puts the percents finer far
// above 100, and L+h of row 1 a hundred times too small puts Curve B's first depth below 0. The grain-size chart
// marks only what lies on it and cuts its line at the frame; the calibration chart leaves the point below 0 out
// and names it once. No point of either chart, on the form or on the pages, runs out of its plot.
TEST_F(HydrometerFormTest, AMistypedValueLeavesNoPointOutsideTheCharts)
{
    const struct {
        const char *into;
        double times;
        const char *named;
    } slips[] = {{"txtF200", 100, nullptr}, {"txtWsoil", 0.01, nullptr}, {"MSHCalibrate", 0.01, "lies below 0"}};
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.into);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        boxes.clear();
        const QString into = QString::fromLatin1(slip.into);
        if (into == QLatin1String("MSHCalibrate")) {
            const QString typed = Str(Val(grid("MSHCalibrate")->textMatrix(1, 1)) * slip.times).trimmed();
            for (const TestForm::EntryButtons &b : form.entryButtons())
                if (b.editor->grid()->objectName() == into) {
                    ASSERT_EQ(typeIntoCell(form, b, 1, 1, typed).toStdString(), "");
                }
        } else {
            showPageOf(box(slip.into));
            const QString typed = Str(Val(box(slip.into)->text()) * slip.times).trimmed();
            ASSERT_EQ(gv::typeIntoBox(box(slip.into), typed).toStdString(), "");
        }
        handClickShown(find<QPushButton>("cmdcal1"));
        int named = 0;
        for (const auto &b : boxes.boxes())
            named += slip.named && b.text.contains(QLatin1String(slip.named)) ? 1 : 0;
        EXPECT_EQ(named, slip.named ? 1 : 0);
        closeOtherWindows(&form);
        for (const char *button : {"cmdCal", "cmdGraph", "cmdView"}) {
            handClickShown(find<QPushButton>(button));
            closeOtherWindows(&form);
        }
        QStringList faults;
        for (const char *name : {"Picgraph1", "picPgraph1"}) {
            auto *chart = find<PictureBox>(name);
            ASSERT_TRUE(chart && chart->drawing());
            RecordingSurface onForm = RecordingSurface::picture(chart->twips().width(), chart->twips().height());
            chart->drawing()(onForm, QRectF(QPointF(0, 0), chart->twips()));
            faults << lintPage(onForm.items(), QRectF(QPointF(0, 0), chart->twips()));
        }
        const PageMetrics a4 = a4PageMetrics();
        for (const auto &draw : hydrometerPreviewPages([this] { return form.reportData(); })) {
            RecordingSurface page;
            draw(page, PageBrand());
            faults << lintPage(page.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight));
        }
        for (const QString &f : faults)
            EXPECT_FALSE(f.contains(QStringLiteral(" runs out of its plot"))) << f.toStdString();
    }
}

// A value stored in the fixture shows what it gives at once, before "Calculate" or "Calculate/Plot", whichever way it
// is stored. Row 6 (08:04, Curve B 16.42 - 0.163 R, K 0.013010 at 24 degrees, 4 min) has R 37: Rc = 1.0 + 37 - 6.0 =
// 32.00. The Meniscus Correction 1.0 typed 2: Rc = 2 + 37 - 6 = 33.00, %Finer = 1.00 x 33 / 50 x 100 = 66.0000,
// %F' = 85.5 x 66 / 100 = 56.43, H = 16.42 - 0.163 x 33 = 11.041, D = 0.01301 x sqrt(11.041 / 4) = 0.021615. Its R
// typed 40: Rc = 35.00, 70.0000, 59.85, H = 16.42 - 0.163 x 35 = 10.715, D = 0.01301 x sqrt(10.715 / 4) = 0.021293.
// The L+h of calibration point 1 (R 0) typed 24.8 for 24.5: its Curve A = 24.8 - 14 / 2 = 17.80 and Curve B 17.80 -
// 1.06 = 16.74; with 14.2, 10.9 and 7.7 at R 20, 40 and 60 the slope is -336 / 2000 = -0.168 and the intercept
// 12.65 + 0.168 x 30 = 17.690, so row 2 (no time, Curve A, Rc 41, 0.25 min) gets H = 17.69 - 0.168 x 41 = 10.802 and
// D = 0.01301 x sqrt(10.802 / 0.25) = 0.085518.
TEST_F(HydrometerFormTest, AStoredValueShowsWhatItGivesAtOnce)
{
    const struct {
        const char *what;
        const char *grid; // the grid typed into; none: the box `box`
        const char *box;
        int row, col;
        const char *typed;
        Qt::Key leave; // how a box is left
        int shownRow;
        const char *rc, *percent, *adjusted, *h, *d;
    } cases[] = {
        {"Cm, Enter", nullptr, "txtCm", 0, 0, "2", Qt::Key_Return, 6, "33.00", "66.0000", "56.43", "11.041",
         "0.021615"},
        {"Cm, Tab", nullptr, "txtCm", 0, 0, "2", Qt::Key_Tab, 6, "33.00", "66.0000", "56.43", "11.041", "0.021615"},
        {"R", "MSHSize", nullptr, 6, SizeR152, "40", Qt::Key_Return, 6, "35.00", "70.0000", "59.85", "10.715",
         "0.021293"},
        {"L+h", "MSHCalibrate", nullptr, 1, CalLength, "24.8", Qt::Key_Return, 2, "41.00", "82.0000", "70.11", "10.802",
         "0.085518"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("F1")));
        openFixture();
        ReadingsGrid *g = grid("MSHSize");
        ASSERT_EQ(g->textMatrix(6, SizeRc), "32.00");
        boxes.clear();
        if (c.grid) {
            const TestForm::EntryButtons *entry = entryOfGrid(form, QString::fromLatin1(c.grid));
            ASSERT_TRUE(entry);
            ASSERT_EQ(reachCell(form, *entry, c.row, c.col), QString());
            QTest::keyClicks(entry->editor->editor(), QString::fromLatin1(c.typed));
            QTest::keyClick(entry->editor->editor(), Qt::Key_Return);
            settle();
            ASSERT_EQ(entry->editor->grid()->textMatrix(c.row, c.col), QString::fromLatin1(c.typed));
        } else {
            showTab(1);
            typeIntoBox(c.box, QString::fromLatin1(c.typed), c.leave);
            ASSERT_FALSE(box(c.box)->hasFocus());
        }
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(g->textMatrix(c.shownRow, SizeRc), c.rc);
        EXPECT_EQ(g->textMatrix(c.shownRow, SizePercent), c.percent);
        EXPECT_EQ(g->textMatrix(c.shownRow, SizeAdjusted), c.adjusted);
        EXPECT_EQ(g->textMatrix(c.shownRow, SizeDepth), c.h);
        EXPECT_EQ(g->textMatrix(c.shownRow, SizeK), "0.013010");
        EXPECT_EQ(g->textMatrix(c.shownRow, SizeDiameter), c.d);
        if (c.grid && QLatin1String(c.grid) == QLatin1String("MSHCalibrate")) {
            ReadingsGrid *cal = grid("MSHCalibrate");
            EXPECT_EQ(cal->textMatrix(1, CalCurveA), "17.80");
            EXPECT_EQ(cal->textMatrix(1, CalCurveB), "16.74");
            EXPECT_EQ(box("txta0")->text(), "17.690");
            EXPECT_EQ(box("txtb0")->text(), "(-0.168)");
            EXPECT_EQ(box("txta1")->text(), "16.630"); // 17.69 - 1.06
        }
    }
}

// The type chosen sets how both grids' readings are read: 151H reads the fixture's 152H calibration readings 0 to
// 60 as r, R = 1000 (r - 1) = -1000 for r 0, which no hydrometer gives; no line is fitted, and no reading keeps a
// depth or size of the 152H lines; the 152H readings leave no Rc under 151H.
TEST_F(HydrometerFormTest, AnotherTypeChosenLeavesNoResultOfTheTypeBefore)
{
    openFixture();
    boxes.clear();
    handClickShown(find<QRadioButton>("opt151H"));
    settle();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(box("txta0")->text(), "");
    EXPECT_EQ(box("txta1")->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdCal")->isEnabled());
    ReadingsGrid *g = grid("MSHSize");
    for (int r = 2; r < g->rows(); ++r)
        for (int c : {int(SizeRc), int(SizePercent), int(SizeDepth), int(SizeDiameter), int(SizeAdjusted)})
            EXPECT_EQ(g->textMatrix(r, c), "") << r << " " << c;
    // Back to 152H: the fixture's results again, without a press.
    handClickShown(find<QRadioButton>("opt152H"));
    settle();
    EXPECT_EQ(box("txta0")->text(), "17.480");
    EXPECT_EQ(g->textMatrix(6, SizeRc), "32.00");
    EXPECT_EQ(g->textMatrix(6, SizeDepth), "11.204");
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The fixture's reading at 08:15 was taken 15 minutes after the start; typed 1.5 (the point slipped) it falls
// between the readings at 8 and 30 minutes. "Calculate" names it with its row and gives it no D, so the curve never
// turns back on itself; 15 again gives D = 0.012935 x sqrt(12.182 / 15) = 0.011657 mm.
TEST_F(HydrometerFormTest, AnElapsedTimeOutOfTheClocksOrderIsNamedAndGivesNoSize)
{
    openFixture();
    ReadingsGrid *g = grid("MSHSize");
    ASSERT_EQ(g->textMatrix(8, SizeTime), "08:15");
    const struct {
        const char *typed, *diameter;
        bool named;
    } cases[] = {{"1.5", "", true}, {"15", "0.011657", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        showPageOf(g);
        typeInto("cmdInput1", "txtData1", 7, 2, QString::fromLatin1(c.typed));
        handPress("cmdStop1");
        ASSERT_EQ(g->textMatrix(8, SizeElapsed), QString::fromLatin1(c.typed));
        boxes.clear();
        handPress("cmdCal");
        QStringList said;
        for (const Messages::Box &b : boxes.boxes())
            said << b.text;
        EXPECT_EQ(said.join(u'\n').contains(QStringLiteral(
                      "row 8: the Elapsed Time,min 1.5 breaks the rising order of the elapsed times: no D.")),
                  c.named)
            << said.join(u'\n').toStdString();
        EXPECT_EQ(g->textMatrix(8, SizeDiameter), QString::fromLatin1(c.diameter));
    }
}

} // namespace
} // namespace gv

namespace gv {
namespace {

// The laboratory's large test (100 g of clay read 79 times; calibration R 0, 20, 40 and 60 at L+h 24.5, 21.2, 17.9
// and 14.7, h 14, so Curve A depths 17.5, 14.2, 10.9 and 7.7) with one slip of the hand typed through the grids, then
// "Calculate/Plot" and "Calculate". A calibration point off the straight line through the other three is named with
// its row and left out of both lines: R 20 typed 2 or 0 leaves R 0, 40 and 60, whose line is H = 17.486 - 0.164 R
// (slope -305.33 / 1866.67 = -0.16357, intercept 12.033 + 0.16357 x 33.33 = 17.486), 2.96 cm above 14.2 at R 2 and
// 3.29 at R 0; row 2 (0.25 min, no time, Curve A) has Rc = 1.5 + 58 - 5.5 = 54 and H = 17.486 - 0.164 x 54 = 8.630.
// "Calculate" pressed alone says the point left out as well.
// L+h 24.5 typed 21.2 (the neighbour's) leaves R 20, 40 and 60: H = 17.433 - 0.1625 R, 3.23 cm above 14.2 at R 0.
// The first reading R 58 typed 5.8 or 5 stands far below the 55.5 read after it: readings fall as the grains settle,
// so it is named and gives no Rc, H or D. The first elapsed time 0.25 typed 0.5 is that of row 3 as well: both are
// named and give no D.
TEST_F(HydrometerFormTest, ASlipInTheCalibrationOrTheFirstReadingsIsNamedWithItsRow)
{
    const struct {
        const char *what;
        const char *input; // the grid's entry button and editor
        int downs, rights; // the keys that take the editor from its first cell to the slipped one
        const char *typed, *button, *said;
        const char *a0;    // Curve A's intercept after "Calculate/Plot"
        const char *h2;    // H of reading row 2 after "Calculate"
        QList<int> noSize; // reading rows given no D
    } cases[] = {
        {"calibration R 20 typed 2",
         "cmdInput",
         1,
         0,
         "2",
         "cmdcal1",
         "Calibration row 2: \"Hydrometer Reading\" 2 with \"Length from Tip to Hydrometer Reading\" 21.2 lies 2.96 cm "
         "off the straight line through the other points: left out of both lines.",
         "17.486",
         "8.630",
         {}},
        {"calibration R 20 typed 2, then Calculate alone",
         "cmdInput",
         1,
         0,
         "2",
         "cmdCal",
         "Calibration row 2: \"Hydrometer Reading\" 2 with \"Length from Tip to Hydrometer Reading\" 21.2 lies 2.96 cm "
         "off the straight line through the other points: left out of both lines.",
         "17.486",
         "8.630",
         {}},
        {"calibration R 20 typed 0",
         "cmdInput",
         1,
         0,
         "0",
         "cmdcal1",
         "Calibration row 2: \"Hydrometer Reading\" 0 with \"Length from Tip to Hydrometer Reading\" 21.2 lies 3.29 cm "
         "off the straight line through the other points: left out of both lines.",
         "17.486",
         "8.630",
         {}},
        {"calibration L+h 24.5 typed 21.2",
         "cmdInput",
         0,
         1,
         "21.2",
         "cmdcal1",
         "Calibration row 1: \"Hydrometer Reading\" 0 with \"Length from Tip to Hydrometer Reading\" 21.2 lies 3.23 cm "
         "off the straight line through the other points: left out of both lines.",
         "17.433",
         nullptr,
         {}},
        {"first reading 58 typed 5.8",
         "cmdInput1",
         1,
         3,
         "5.8",
         "cmdCal",
         "row 2: the For 152H R 5.8 breaks the falling order of the readings (they fall as the grains settle): no Rc, "
         "%Finer, %F', H or D.",
         "17.480",
         "",
         {2}},
        {"first reading 58 typed 5",
         "cmdInput1",
         1,
         3,
         "5",
         "cmdCal",
         "row 2: the For 152H R 5 breaks the falling order of the readings (they fall as the grains settle): no Rc, "
         "%Finer, %F', H or D.",
         "17.480",
         "",
         {2}},
        {"first elapsed time 0.25 typed 0.5",
         "cmdInput1",
         1,
         2,
         "0.5",
         "cmdCal",
         "row 2: the Elapsed Time,min 0.5 is that of row 3 as well, and a reading is taken once at each time: no D.",
         "17.480",
         "8.678",
         {2, 3}},
    };
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("HYDRO_"), QStringLiteral("L1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_TRUE(makeHydrometerLargeFixture(programDir.path(), path));
        open(path);
        ReadingsGrid *g = grid("MSHSize");
        ASSERT_EQ(g->textMatrix(2, SizeR152), "58");
        ASSERT_FALSE(g->textMatrix(3, SizeDiameter).isEmpty());
        const bool calibration = QLatin1String(c.input) == QLatin1String("cmdInput");
        typeInto(c.input, calibration ? "txtData" : "txtData1", c.downs, c.rights, QString::fromLatin1(c.typed));
        handPress(calibration ? "cmdStop" : "cmdStop1");
        boxes.clear();
        handClickShown(find<QPushButton>(c.button));
        closeOtherWindows(&form);
        EXPECT_EQ(boxes.count(), 1);
        if (boxes.count() == 0)
            continue;
        const QString text = boxes.last().text;
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.said), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5) << text.toStdString();
        EXPECT_EQ(box("txta0")->text(), QString::fromLatin1(c.a0));
        if (calibration) {
            EXPECT_EQ(box("txtb0")->text().isEmpty(), false);
            boxes.clear();
            handClickShown(find<QPushButton>("cmdCal"));
            closeOtherWindows(&form);
        }
        if (c.h2)
            EXPECT_EQ(g->textMatrix(2, SizeDepth), QString::fromLatin1(c.h2));
        for (int row : c.noSize)
            EXPECT_EQ(g->textMatrix(row, SizeDiameter), "") << row;
        EXPECT_FALSE(g->textMatrix(4, SizeDiameter).isEmpty());
    }
}

} // namespace
} // namespace gv
