// The direct shear main form offscreen: layout after load, typing through the floating editors, Calculate,
// Plot Graph to the envelope, saving and reloading, and a project switch that resets everything.
#include "programs/vornash/form.h"

#include "programs/checks/formtesting.h"
#include "programs/checks/handtesting.h"
#include "programs/checks/messagetesting.h"
#include "programs/checks/printtesting.h"
#include "programs/checks/typingtesting.h"
#include "frame/form/formbuild.h"
#include "frame/project/connections.h"
#include "frame/graphs/picturebox.h"
#include "frame/project/projectheader.h"
#include "platform/grid.h"
#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "programs/fixture.h"
#include "programs/vornash/tables.h"
#include "programs/vornash/graphs.h"
#include "programs/vornash/report.h"
#include "programs/checks/pagelint.h"
#include "platform/recorder.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QFontMetrics>
#include <functional>
#include <gtest/gtest.h>

namespace gv {
namespace {

class VornashFormTest : public ProgramFormTest<VornashForm> {
protected:
    VornashFormTest() : ProgramFormTest(QStringLiteral("DIRECT_")) {}
    // A press and a release as the user gives them, events processed between.
    void click(const char *name) { handPress(name); }
    static void key(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }
    // Types each value into the editor, stores it with Enter and moves on with Right.
    void typeCells(QLineEdit *editor, const QStringList &values)
    {
        for (const QString &v : values) {
            QTest::keyClicks(editor, v);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClick(editor, Qt::Key_Right);
        }
    }
};

// The 6 cm box of normal loads 18, 36 and 72 kg and peak ring readings 60, 85 and 135 (0.50, 1.00, 2.00 kg/cm^2 and
// 0.60, 0.85, 1.35 kg/cm^2 with K 0.36: 26.565 degrees) with one input slipped by hand. K 36 makes the peaks 60.00,
// 85.00 and 135.00 kg/cm^2 on a line of slope 50: atan 50 = 88.854 degrees. Specimen 1's load 1800 puts it at 50.00
// kg/cm^2: m = (3 x 33.55 - 53 x 2.8) / (3 x 2505 - 53^2) = -0.010147, -0.581 degrees. Neither angle is a soil's
// (0 to 60): "Plot Graph" names it with its inputs, and neither the tab nor the printed results page shows it.
TEST_F(VornashFormTest, AFrictionAngleNoSoilHasIsNamedAndNeitherShownNorPrinted)
{
    struct Case {
        const char *name, *said;
        std::function<void()> slip;
    } cases[] = {
        {"K", "The Internal Friction Angle would be 88.854 degree", [&] { typeIntoBox("txtK", "36"); }},
        {"Load",
         "The Internal Friction Angle would be -0.581 degree, beyond 0 to 60 degrees: check Normal load 1800, 36, "
         "72 kg",
         [&] {
             typeInto("cmdInput", "txtData", 4, 1, QStringLiteral("1800"));
             handPress("cmdStop");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QString::fromLatin1(c.name));
        ShearTestData data;
        data.ringConstant = QStringLiteral("0.36");
        const QStringList sample{"6", "", "2", "150", "290"};
        for (int r = 0; r < sample.size(); ++r)
            data.sample.setCell(r, kShearSampleColumn, sample[r]);
        const QStringList loads{"18", "36", "72"};
        for (int j = 0; j < kShearSpecimens; ++j) {
            const QStringList specimen{QString::number(j + 1), "20", "68", "60", loads[j]};
            for (int r = 0; r < specimen.size(); ++r)
                data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimen[r]);
        }
        const QStringList reading{"100", "5", "6", "8", "60", "85", "135"};
        data.readings.setRows(kShearFirstReadingRow + 1);
        for (int col = 0; col < reading.size(); ++col)
            data.readings.setCell(kShearFirstReadingRow, col, reading[col]);
        ASSERT_TRUE(makeFixtureProject(
            ProgramFolder(), path, HeadLayout::SoilHeadLayout, EnsureShearTables,
            [&](Database &db, const ProjectHeaderRecord &general) { return SaveShearTestData(db, general, data); }));
        open(path);
        c.slip();
        boxes.clear();
        click("cmdCal");
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        click("cmdGraph");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(QString::fromLatin1(c.said))) << boxes.last().text.toStdString();
        EXPECT_LE(shownRows(boxes.last()), 5) << boxes.last().text.toStdString();
        EXPECT_EQ(find<QLabel>("lblFee")->text(), "");
        EXPECT_EQ(find<QLabel>("lblC")->text(), "");
        EXPECT_EQ(find<QLabel>("lblEquation")->text(), "");

        click("cmdPreprint");
        QPointer<PreviewWindow> preview = form.previewWindow();
        ASSERT_TRUE(preview);
        const QString pdf =
            QFileInfo(path).path() + QStringLiteral("/DIRECT_") + QString::fromLatin1(c.name) + QStringLiteral(".pdf");
        printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf);
        const QString results = pdfWords(pdf, 3).join(u' ');
        EXPECT_TRUE(results.contains(QStringLiteral("Conhesion Internal Friction Angle"))) << results.toStdString();
        EXPECT_FALSE(results.contains(QStringLiteral("degree"))) << results.toStdString();
        delete preview;
    }
}

// The fixture, plotted (peaks 0.59, 1.19, 1.79 kg/cm^2 at normal stresses 0.50, 1.00, 2.00), with one input stored
// as the user stores it: at once, before any button and without a box, reading 11's row and the envelope's labels
// show what the inputs give. By hand, the least-squares line through the three points gives c and phi = atan m.
// - Specimen 1's ring reading 59 at its peak (reading 64) typed 80 (Enter): 80 x 0.36 = 28.80 kg, 28.80 / 36 = 0.80,
//   its new peak; the line
//   through (0.5, 0.80), (1, 1.19), (2, 1.79): m = 0.76 / 1.16667 = 0.65143, c = 1.26 - 0.76 = 0.500, 33.081 degrees.
// - K 0.36 typed 0.72 (Tab): 14 x 0.72 = 10.08 kg, 0.28; peaks 1.18, 2.38, 3.58: m = 1.8 / 1.16667 = 1.54286,
//   c = 2.38 - 1.8 = 0.580, 57.051 degrees.
// - Specimen 1's normal load 18 typed 27 (Enter): normal stress 27 / 36 = 0.75; reading 11 stays 5.04 kg, 0.14; the
//   line through (0.75, 0.59), (1, 1.19), (2, 1.79): m = 0.75 / 0.875 = 0.85714, c = 1.19 - 1.07143 = 0.119,
//   40.601 degrees.
TEST_F(VornashFormTest, AStoredInputShowsItsRowAndTheEnvelopeAtOnce)
{
    const int peak = kShearFirstReadingRow + 63;
    int row = kShearFirstReadingRow + 10;
    struct Case {
        const char *name;
        std::function<void()> store;
        const char *force, *stress, *normalStress, *cohesion, *phi;
    } cases[] = {
        {"ring reading",
         [&] {
             row = peak;
             clickTab(find<QTabWidget>("SSTData"), 1);
             const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHPenetration"));
             ASSERT_EQ(grid("MSHPenetration")->textMatrix(row, kColRing1), "59");
             ASSERT_EQ(reachCell(form, *entry, row, kColRing1), QString());
             QTest::keyClicks(entry->editor->editor(), QStringLiteral("80"));
             key(entry->editor->editor(), Qt::Key_Return);
         },
         "28.80", "0.80", "0.50", "= 0.500   ksc", "= 33.081   degree"},
        {"ring constant", [&] { typeIntoBox("txtK", QStringLiteral("0.72")); }, "10.08", "0.28", "0.50",
         "= 0.580   ksc", "= 57.051   degree"},
        {"normal load",
         [&] {
             const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHSdata"));
             ASSERT_EQ(reachCell(form, *entry, kRowNormalLoad, kShearFirstSpecimenColumn), QString());
             QTest::keyClicks(entry->editor->editor(), QStringLiteral("27"));
             key(entry->editor->editor(), Qt::Key_Return);
         },
         "5.04", "0.14", "0.75", "= 0.119   ksc", "= 40.601   degree"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        row = kShearFirstReadingRow + 10;
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"),
                                                 QStringLiteral("In") + QString::number(&c - cases));
        ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
        open(path);
        click("cmdCal");
        click("cmdGraph");
        ASSERT_EQ(find<QLabel>("lblC")->text(), QStringLiteral("= 0.290   ksc"));
        clickTab(find<QTabWidget>("SSTData"), 0);
        boxes.clear();
        c.store();
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(grid("MSHPenetration")->textMatrix(row, kColForce1), QString::fromLatin1(c.force));
        EXPECT_EQ(grid("MSHPenetration")->textMatrix(row, kColStress1), QString::fromLatin1(c.stress));
        EXPECT_EQ(grid("MSHSdata")->textMatrix(kRowNormalStress, kShearFirstSpecimenColumn),
                  QString::fromLatin1(c.normalStress));
        EXPECT_EQ(find<QLabel>("lblC")->text(), QString::fromLatin1(c.cohesion));
        EXPECT_EQ(find<QLabel>("lblFee")->text(), QString::fromLatin1(c.phi));
    }
}

TEST_F(VornashFormTest, NewProjectLayoutAndSeededTables)
{
    const QString path = makeProject(QStringLiteral("L1"), QStringLiteral("Dam"));
    open(path);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ReadingsGrid *s = grid("MSHSdata");
    EXPECT_EQ(s->colWidth(0), 2368);
    EXPECT_EQ(s->colWidth(1), 800);
    EXPECT_EQ(s->rowHeight(9), 350);
    EXPECT_EQ(s->textMatrix(0, 0), "Square size" + QString(26, u' ') + ",cm");
    EXPECT_EQ(s->textMatrix(3, 2), "Wt. of dry soil  + container" + QString(6, u' ') + ",g");
    EXPECT_EQ(s->cellBackColor(7, 4), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(s->textMatrix(4, 3), "   ");
    ReadingsGrid *p = grid("MSHPenetration");
    EXPECT_EQ(p->rows(), 3);
    EXPECT_EQ(p->colWidth(0), 1050);
    EXPECT_EQ(p->colWidth(12), 548);
    EXPECT_EQ(p->textMatrix(0, 10), "Shear Stress\r\nS = P/A\r\n(kg/cm^2)");
    EXPECT_EQ(p->mergedRange(0, 11), (GridRange{0, 10, 0, 12}));
    EXPECT_EQ(p->cellBackColor(2, 7), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_FALSE(find<QPushButton>("cmdGraph")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>("optUU")->isChecked() || find<QRadioButton>("optCU")->isChecked());
    EXPECT_EQ(find<QLabel>("txtLabName")->text(), "Soil Lab\nDirect Shear Test");
    EXPECT_EQ(form.projectConnection().query(QStringLiteral("SELECT count(*) FROM PENETRATION"))->values[0][0], "100");
}

// A project of a 6 cm box, ring constant 0.36, normal loads 18, 36 and 72 kg and peak ring readings 60, 85 and 135,
// its square size then changed to 3 cm with the preview open after Calculate and Plot Graph: the preview's "Print"
// prints the areas, stresses and envelope the inputs give. By hand, over 3 x 3 = 9 cm^2: normal stresses 2, 4 and
// 8 kg/cm^2, shear stresses 0.36 x 60 / 9 = 2.40, 3.40 and 5.40, on the line 1.4 + 0.5x: cohesion 1.400,
// friction angle atan 0.5 = 26.565 (over 36 cm^2 the cohesion was 0.350).
TEST_F(VornashFormTest, ThePreviewsPrintAfterAChangedSquareSizePrintsTheAreasStressesAndEnvelopeTheInputsGive)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("W"));
    ShearTestData data;
    data.ringNumber = QStringLiteral("PR-1");
    data.ringConstant = QStringLiteral("0.36");
    data.type = ShearTestType::CU;
    const QStringList sample{"6", "", "2", "150", "290"};
    const QStringList loads{"18", "36", "72"};
    for (int r = 0; r < sample.size(); ++r)
        data.sample.setCell(r, kShearSampleColumn, sample[r]);
    for (int j = 0; j < kShearSpecimens; ++j) {
        const QStringList specimen{QString::number(j + 1), "20", "68", "60", loads[j]};
        for (int r = 0; r < specimen.size(); ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimen[r]);
    }
    const QStringList readings[2] = {{"50", "2", "3", "4", "30", "40", "70"},
                                     {"100", "5", "6", "8", "60", "85", "135"}};
    data.readings.setRows(kShearFirstReadingRow + 2);
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < readings[i].size(); ++c)
            data.readings.setCell(kShearFirstReadingRow + i, c, readings[i][c]);
    ASSERT_TRUE(makeFixtureProject(
        ProgramFolder(), path, HeadLayout::SoilHeadLayout, EnsureShearTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveShearTestData(db, general, data); }));
    form.Form_Load();
    click("cmdCal");
    click("cmdGraph");
    click("cmdPreprint");
    QPointer<PreviewWindow> preview = form.previewWindow();
    ASSERT_TRUE(preview);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    typeInto("cmdInput", "txtData", 0, 0, QStringLiteral("3"));
    handPress("cmdStop");
    ASSERT_EQ(grid("MSHSdata")->textMatrix(0, 1), "3");

    const QString pdf = QFileInfo(path).path() + QStringLiteral("/DIRECT_W.pdf");
    printFromPreviewToPdf(preview, dataDir.path(), boxes, pdf); // the report goes to its PDF
    const QString sheet = pdfWords(pdf, 1).join(u' '), results = pdfWords(pdf, 3).join(u' ');
    EXPECT_TRUE(sheet.contains(QStringLiteral("Area (cm^2) 9.00 Normal Stress (kg/cm^2) 2.00 4.00 8.00")))
        << sheet.toStdString();
    // The second reading: displacements, ring readings, shear forces 0.36 x reading, shear stresses over 9 cm^2.
    EXPECT_TRUE(sheet.contains(QStringLiteral("100 5 6 8 60 85 135 21.60 30.60 48.60 2.40 3.40 5.40")))
        << sheet.toStdString();
    EXPECT_TRUE(results.contains(QStringLiteral("1 20.00 2.00 2.4 2 20.00 4.00 3.4 3 20.00 8.00 5.4")))
        << results.toStdString();
    EXPECT_TRUE(results.contains(QStringLiteral("Conhesion = 1.400 ksc Internal Friction Angle = 26.565 degree")))
        << results.toStdString();
    delete preview;
}

TEST_F(VornashFormTest, TypeCalculatePlotSaveAndReload)
{
    const QString path = makeProject(QStringLiteral("D1"), QStringLiteral("Dam"));
    open(path);
    find<QLineEdit>("txtK")->setText(QStringLiteral("0.36"));
    find<QLineEdit>("txtProject")->setText(QStringLiteral("O'Neil's dam"));
    find<QRadioButton>("optUU")->setChecked(true);

    click("cmdInput");
    auto *sampleEditor = find<QLineEdit>("txtData");
    ASSERT_FALSE(sampleEditor->isHidden());
    typeCells(sampleEditor, {"6",  "A'1", "A2",  "A3", "",   "20", "20",  "20", "2",  "68",
                             "68", "72",  "150", "60", "58", "62", "290", "18", "36", "72"});
    click("cmdStop");
    EXPECT_TRUE(sampleEditor->isHidden());

    click("cmdInput3");
    auto *readingsEditor = find<QLineEdit>("txtData1");
    // Two readings; Right at the end of the second appends a blank third row.
    typeCells(readingsEditor, {"50", "2", "3", "4", "30", "40", "70", "100", "5", "6", "8", "60", "85", "135"});
    click("cmdStop3");
    ReadingsGrid *p = grid("MSHPenetration");
    EXPECT_EQ(p->rows(), 5);
    EXPECT_EQ(p->textMatrix(3, 6), "135");

    click("cmdCal");
    ReadingsGrid *s = grid("MSHSdata");
    EXPECT_EQ(s->textMatrix(5, 1), "36.00");
    EXPECT_EQ(s->textMatrix(5, 5), "2.00");
    EXPECT_EQ(s->textMatrix(9, 1), "1.62");
    EXPECT_EQ(p->textMatrix(3, 12), "1.35"); // 0.36 x 135 = 48.60 kg over 36 cm^2
    EXPECT_TRUE(find<QPushButton>("cmdGraph")->isEnabled());

    click("cmdGraph");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString(); // the appended blank row is no fault
    EXPECT_EQ(find<QLabel>("lblC")->text(), "= 0.350   ksc");
    EXPECT_EQ(find<QLabel>("lblFee")->text(), "= 26.565   degree");
    EXPECT_EQ(find<QLabel>("lblEquation")->text(), "     0.350 + 0.500x");
    EXPECT_TRUE(find<QPushButton>("cmdPreprint")->isEnabled());
    EXPECT_FALSE(find<PictureBox>("picGraph4")->image().isNull());

    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    open(path);
    EXPECT_EQ(find<QLineEdit>("txtProject")->text(), "O'Neil's dam");
    EXPECT_EQ(find<QLineEdit>("txtK")->text(), "0.36");
    EXPECT_TRUE(find<QRadioButton>("optUU")->isChecked());
    EXPECT_EQ(s->textMatrix(0, 3), "A'1");
    EXPECT_EQ(s->textMatrix(9, 4), "23.38");
    EXPECT_EQ(p->rows(), 4); // the blank third reading ends the load
    EXPECT_EQ(p->textMatrix(3, 12), "1.35");
    EXPECT_TRUE(find<QLabel>("lblC")->text().isEmpty());
    EXPECT_FALSE(find<QPushButton>("cmdGraph")->isEnabled());

    // Another project: nothing of this one stays.
    open(makeProject(QStringLiteral("D2"), QStringLiteral("Other")));
    EXPECT_EQ(p->rows(), 3);
    EXPECT_EQ(p->textMatrix(2, 0), "");
    EXPECT_EQ(find<QLineEdit>("txtK")->text(), "   ");
    EXPECT_FALSE(find<QRadioButton>("optUU")->isChecked());
    EXPECT_EQ(find<QLineEdit>("txtProject")->text(), "Other");
}

// A ring constant of 99999999 kg/div makes every shear force (30 x 99999999 = 2999999970.00) too wide for its
// column of 10 characters: "Calculate" names those readings and why, and "Plot Graph" says not that no stress is
// above 0.
TEST_F(VornashFormTest, PlotGraphNamesReadingsTooWideForTheirColumn)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Wide")));
    find<QLineEdit>("txtK")->setText(QStringLiteral("99999999"));
    click("cmdInput");
    typeCells(find<QLineEdit>("txtData"), {"6",  "A1", "A2",  "A3", "",   "20", "20",  "20", "2",  "68",
                                           "68", "72", "150", "60", "58", "62", "290", "18", "36", "72"});
    click("cmdStop");
    click("cmdInput3");
    typeCells(find<QLineEdit>("txtData1"),
              {"50", "2", "3", "4", "30", "40", "70", "100", "5", "6", "8", "60", "85", "135"});
    click("cmdStop3");
    boxes.clear();
    click("cmdCal");
    EXPECT_EQ(grid("MSHPenetration")->textMatrix(2, 10), "");
    ASSERT_EQ(boxes.count(), 1);
    const QString told = boxes.last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("The shear force at readings 1-2 of specimens 1-3 (2999999970.00 at "
                                             "the first) is too wide for its column of 10 characters")))
        << told.toStdString();
    // On the same inputs the graph says nothing Calculate said, and nothing of a stress above 0.
    click("cmdGraph");
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
}

// The fixture (ring readings 0 at reading 1, then int(60 j sin(i / 40)) >= 1 div at readings 2-100 of specimens
// j = 1-3) with a ring constant of 99999999 typed over 0.36: every force from reading 2 on, 99999999 x 1 =
// 99999999.00 and more (11 characters), is too wide for its column. "Calculate" names them in one line, not one
// line per reading, and "Plot Graph" does not say it again.
TEST_F(VornashFormTest, ForcesTooWideAtEveryReadingAreNamedInOneLine)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("F"));
    ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
    open(path);
    typeIntoBox("txtK", QStringLiteral("99999999"));
    boxes.clear();
    click("cmdCal");
    const QString line = QStringLiteral(
        "The shear force at readings 2-100 of specimens 1-3 (99999999.00 at the first) is too wide for its column of "
        "10 characters, so it and its shear stress are left blank and not plotted: check the proving ring constant "
        "(K) and the proving ring readings.");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, line);
    EXPECT_EQ(grid("MSHPenetration")->textMatrix(kShearFirstReadingRow + 1, kColForce1), "");
    EXPECT_EQ(grid("MSHPenetration")->textMatrix(kShearFirstReadingRow, kColForce1), "0.00");
    // Said by Calculate on these same inputs, it is not said again by the graph.
    click("cmdGraph");
    EXPECT_EQ(boxes.count(), 1);
}

// Slips typed through the readings grid's editor on the fixture: the horizontal displacements of readings 3 and 4
// as -30 and -40 for 30 and 40, and specimen 2's proving ring readings of readings 6 and 7 as -50 and -60 (shear
// forces of 0.36 x -50 = -18.00 and 0.36 x -60 = -21.60 kg, no shear a box takes). "Calculate" names the forces
// below 0 in one line, with the ring constant, and leaves them and their stresses blank; "Plot Graph" names once the
// displacements its graphs leave out, with the readings as a range.
TEST_F(VornashFormTest, PointsTheGraphsLeaveOutAreNamed)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("OUT"));
    ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
    open(path);
    clickTab(find<QTabWidget>("SSTData"), 1);
    const TestForm::EntryButtons *entry = entryOfGrid(form, QStringLiteral("MSHPenetration"));
    ASSERT_NE(entry, nullptr);
    const int first = kShearFirstReadingRow;
    EXPECT_EQ(typeIntoCell(form, *entry, first + 2, kColHorizontal, QStringLiteral("-30")), QString());
    EXPECT_EQ(typeIntoCell(form, *entry, first + 3, kColHorizontal, QStringLiteral("-40")), QString());
    EXPECT_EQ(typeIntoCell(form, *entry, first + 5, kColRing1 + 1, QStringLiteral("-50")), QString());
    EXPECT_EQ(typeIntoCell(form, *entry, first + 6, kColRing1 + 1, QStringLiteral("-60")), QString());
    boxes.clear();
    click("cmdCal");
    // Displacements of 10, 20, -30, -40, 50: readings 3 and 4 break the column's rising order too.
    EXPECT_EQ(messageLines(boxes).join(u'\n'),
              QStringLiteral("Horizontal Displacement (x 0.01mm) at readings 3-4 breaks the rising order of its column "
                             "(-30 at reading 3): the box moves one way through a test. Check it.\n"
                             "The shear force at readings 6-7 of specimen 2 is below 0 (-18.00 kg at the first), from "
                             "Proving Ring Constant(K) 0.36 and Proving Ring Readings below 0: it and its shear "
                             "stress are left blank and not plotted."));
    for (int r : {first + 5, first + 6})
        for (int c : {kColForce1 + 1, kColStress1 + 1})
            EXPECT_EQ(grid("MSHPenetration")->textMatrix(r, c), "") << r << ", " << c;
    boxes.clear();
    click("cmdGraph");
    EXPECT_EQ(messageLines(boxes).join(u'\n'),
              QStringLiteral("The Horizontal Displacement (x 0.01mm) at readings 3-4 is below 0, left of the graphs' "
                             "0: the shear stress and vertical displacement graphs leave their points out."));
}

// A balance tared with the shear box or the container: the fixture's box 150 g and box + soil 290 g typed as 0 and
// 140, specimen 1's container 20, wet 68 and dry 60 g as 0, 48 and 40. By hand: soil 140.00 g over 72 cm^3, wet
// density 1.94; water 8.00 g over dry soil 40.00 g, 20.00 %; dry density 1.944 / 1.20 = 1.62, as untared.
TEST_F(VornashFormTest, AShearBoxOrContainerWeightOfZeroIsATaredWeighing)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("T"));
    ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
    open(path);
    struct Typed {
        int downs, rights;
        const char *value;
    };
    for (const Typed &t :
         {Typed{3, 0, "0"}, Typed{4, 0, "140"}, Typed{1, 1, "0"}, Typed{2, 1, "48"}, Typed{3, 1, "40"}}) {
        typeInto("cmdInput", "txtData", t.downs, t.rights, QString::fromLatin1(t.value));
        handPress("cmdStop");
    }
    ReadingsGrid *s = grid("MSHSdata");
    ASSERT_EQ(s->textMatrix(kRowBox, 1), "0");
    ASSERT_EQ(s->textMatrix(kRowWtContainer, kShearFirstSpecimenColumn), "0");
    boxes.clear();
    click("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(s->textMatrix(kRowSoil, 1), "140.00");
    EXPECT_EQ(s->textMatrix(kRowWetDensity, 1), "1.94");
    EXPECT_EQ(s->textMatrix(kRowDryDensity, 1), "1.62");
    const int c = kShearFirstSpecimenColumn;
    EXPECT_EQ(s->textMatrix(kRowWater, c), "8.00");
    EXPECT_EQ(s->textMatrix(kRowDrySoil, c), "40.00");
    EXPECT_EQ(s->textMatrix(kRowWaterContent, c), "20.00");
}

TEST_F(VornashFormTest, EmptyReadingsPlotWithMessagesAndNoUndefinedText)
{
    open(makeProject(QStringLiteral("E1"), QStringLiteral("Empty")));
    click("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("volume")));
    click("cmdGraph");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("No shear stress")));
    for (const char *label : {"lblC", "lblFee", "lblEquation"})
        EXPECT_TRUE(find<QLabel>(label)->text().isEmpty());
    for (int r = 0; r < 10; ++r)
        for (int c : {1, 3, 4, 5})
            EXPECT_FALSE(grid("MSHSdata")->textMatrix(r, c).contains(QStringLiteral("inf")));
    EXPECT_FALSE(find<PictureBox>("picGraph")->image().isNull());
}

// Values cleared or mistyped after an earlier Calculate: one box names each with its caption, their results are
// blanked on the form (and so in what the report reads), and the other readings are computed. The worked
// example: area 36 cm^2, volume 72 cm^3; K 0.35: 50, 60 div give 17.50, 21.00 kg.
TEST_F(VornashFormTest, CalculateNamesEveryMissingInputAndKeepsNoStaleResult)
{
    open(makeProject(QStringLiteral("S1"), QStringLiteral("Strict")));
    find<QLineEdit>("txtK")->setText(QStringLiteral("0.35"));
    ReadingsGrid *s = grid("MSHSdata");
    const char *sample[5] = {"6", "", "2", "150", "290"};
    const char *specimens[3][5] = {
        {"A1", "20", "68", "60", "18"}, {"A2", "20", "68", "58", "36"}, {"A3", "20", "72", "62", "72"}};
    for (int r = 0; r < 5; ++r) {
        s->setTextMatrix(r, 1, QString::fromLatin1(sample[r]));
        for (int j = 0; j < 3; ++j)
            s->setTextMatrix(r, 3 + j, QString::fromLatin1(specimens[j][r]));
    }
    ReadingsGrid *p = grid("MSHPenetration");
    const char *readings[3][7] = {{"50", "", "", "", "40", "60", "95"},
                                  {"100", "", "", "", "50", "70", "100"},
                                  {"150", "", "", "", "60", "80", "110"}};
    p->setRows(5);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            p->setTextMatrix(2 + r, c, QString::fromLatin1(readings[r][c]));
    click("cmdCal");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(s->textMatrix(kRowVolume, 1), "72.00");
    ASSERT_EQ(p->textMatrix(3, kColForce1), "17.50");

    s->setTextMatrix(kRowHeight, 1, QString());
    p->setTextMatrix(3, kColRing1, QStringLiteral("1,5"));
    click("cmdCal");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Height is blank.\nProving Ring Reading (Div), specimen 1, reading 2 \"1,5\" is not "
                                 "a number.");
    for (int row : {kRowVolume, kRowWetDensity, kRowDryDensity})
        EXPECT_EQ(s->textMatrix(row, 1), "") << row;
    EXPECT_EQ(s->textMatrix(kRowSoil, 1), "140.00");
    EXPECT_EQ(p->textMatrix(3, kColForce1), "");
    EXPECT_EQ(p->textMatrix(3, kColStress1), "");
    EXPECT_EQ(p->textMatrix(3, kColForce1 + 1), "24.50"); // 70 x 0.35
    EXPECT_EQ(p->textMatrix(4, kColForce1), "21.00");
    const ShearReportData report = form.reportData();
    EXPECT_EQ(report.sample.cell(kRowVolume, 1), "");
    EXPECT_EQ(report.readings.cell(3, kColForce1), "");
}

// Values as large as a big box gives show whole: a ring number as long as its column in its box, and a shear force
// of thousands of kilograms in a readings column widened for it (the grid then scrolls sideways), while columns
// whose values fit keep their width. K 0.45275: 5550 div give 2512.76 kg; 40 div give 18.11 kg.
TEST_F(VornashFormTest, LargeValuesShowWholeInTheRingBoxAndTheReadingsColumns)
{
    open(makeProject(QStringLiteral("W1"), QStringLiteral("Wide")));
    auto *number = find<QLineEdit>("txtNo");
    number->setText(QStringLiteral("PR-2026/07"));
    settle();
    EXPECT_GE(number->font().pointSizeF(), 7);
    EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(number->text()), number->contentsRect().width() - 4);

    find<QLineEdit>("txtK")->setText(QStringLiteral("0.45275"));
    ReadingsGrid *s = grid("MSHSdata");
    const char *sample[5] = {"6", "", "2", "150", "290"};
    for (int r = 0; r < 5; ++r) {
        s->setTextMatrix(r, 1, QString::fromLatin1(sample[r]));
        for (int j = 0; j < 3; ++j)
            s->setTextMatrix(r, 3 + j, r == 0 ? QStringLiteral("A%1").arg(j) : QStringLiteral("60"));
    }
    ReadingsGrid *p = grid("MSHPenetration");
    const int narrow = p->colWidth(kColForce1 + 1);
    p->setRows(3);
    const char *reading[7] = {"12.5", "", "", "", "5550", "40", "40"};
    for (int c = 0; c < 7; ++c)
        p->setTextMatrix(2, c, QString::fromLatin1(reading[c]));
    click("cmdCal");
    ASSERT_EQ(p->textMatrix(2, kColForce1), "2512.76");
    ASSERT_EQ(p->textMatrix(2, kColForce1 + 1), "18.11");
    // The grid keeps 3 pixels either side of a cell's text.
    const QFontMetrics fm(p->font());
    EXPECT_GE(p->cellGeometry(2, kColForce1).width() - 7, fm.horizontalAdvance(QStringLiteral("2512.76")));
    EXPECT_EQ(p->colWidth(kColForce1 + 1), narrow);
    EXPECT_EQ(p->colWidth(0), 1050);
}

TEST_F(VornashFormTest, MissingRecentFileGivesAMessageAndAUsableForm)
{
    form.Form_Load();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("FileRecent.txt")));
    EXPECT_EQ(find<QTabWidget>("SSTData")->currentIndex(), 5);
    EXPECT_FALSE(saveByHand());
    EXPECT_EQ(boxes.last().title, "Can't update this file.");
}

TEST_F(VornashFormTest, MissingHeaderRowOrBadDateIsToldAndTheTestStillLoads)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("H1"));
    ASSERT_EQ(createProjectDatabase(path, HeadLayout::SoilHeadLayout), QString());
    open(path);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("general data")));
    EXPECT_EQ(grid("MSHPenetration")->rows(), 3);
    EXPECT_TRUE(form.projectConnection().hasTable(QStringLiteral("SPECIMEN1")));

    ASSERT_TRUE(form.projectConnection().exec(
        QStringLiteral("INSERT INTO HEAD (project_name, project_date) VALUES ('X', 'soon')")));
    open(path);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("not a date")));
    EXPECT_EQ(find<QLineEdit>("txtProject")->text(), "X");
}

TEST_F(VornashFormTest, SampleEditorWalksTheInputBlockAndSkipsTheCaptions)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Keys")));
    click("cmdInput");
    ReadingsGrid *s = grid("MSHSdata");
    auto *editor = find<QLineEdit>("txtData");
    struct Step {
        Qt::Key key;
        int row, col;
    } steps[] = {
        {Qt::Key_Right, 0, 3}, {Qt::Key_Left, 0, 1},  {Qt::Key_Left, 0, 1},  {Qt::Key_Up, 0, 1},
        {Qt::Key_Down, 1, 1},  {Qt::Key_Down, 2, 1},  {Qt::Key_Right, 2, 3}, {Qt::Key_Right, 2, 4},
        {Qt::Key_Right, 2, 5}, {Qt::Key_Right, 3, 1}, {Qt::Key_Down, 4, 1},  {Qt::Key_Down, 4, 1},
        {Qt::Key_Right, 4, 3}, {Qt::Key_Right, 4, 4}, {Qt::Key_Right, 4, 5}, {Qt::Key_Right, 4, 5},
    };
    for (const Step &step : steps) {
        QTest::keyClick(editor, step.key);
        EXPECT_EQ(s->row(), step.row) << step.key;
        EXPECT_EQ(s->col(), step.col) << step.key;
    }
    EXPECT_EQ(s->rows(), 10); // the sample grid never grows
    click("cmdStop");
    EXPECT_EQ(s->row(), 1);
    EXPECT_EQ(s->col(), 1);
}

TEST_F(VornashFormTest, WhateverIsTypedIntoANewProjectSaves)
{
    const QString path = makeProject(QStringLiteral("U1"), QStringLiteral("New"));
    open(path);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    // The proving ring boxes hold the seeded blanks: typing replaces them, and no more than the column is taken.
    auto *number = find<QLineEdit>("txtNo");
    auto *constant = find<QLineEdit>("txtK");
    ASSERT_EQ(number->text(), QStringLiteral("   "));
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClicks(number, QStringLiteral("UU"));
    QTest::keyClicks(constant, QStringLiteral("0.3500000000001"));
    EXPECT_EQ(number->text(), QStringLiteral("UU"));
    EXPECT_EQ(constant->text(), QStringLiteral("0.35000000"));
    handClickShown(find<QRadioButton>("optUU"));
    // So do the cell editors of both grids.
    click("cmdInput");
    auto *sampleEditor = find<QLineEdit>("txtData");
    QTest::keyClicks(sampleEditor, QStringLiteral("UU-123456789"));
    QTest::keyClick(sampleEditor, Qt::Key_Return);
    EXPECT_EQ(grid("MSHSdata")->textMatrix(0, 1), QStringLiteral("UU-1234567"));
    click("cmdStop");
    click("cmdInput3");
    auto *readingsEditor = find<QLineEdit>("txtData1");
    QTest::keyClicks(readingsEditor, QStringLiteral("12345678901234"));
    QTest::keyClick(readingsEditor, Qt::Key_Return);
    click("cmdStop3");

    ASSERT_TRUE(saveByHand()) << boxes.last().text.toStdString();
    EXPECT_EQ(refusals(), 0);
    Database db;
    ASSERT_TRUE(db.open(path));
    EXPECT_EQ(db.query(QStringLiteral("SELECT prov_no, prov_k, sdata_test, sdata_ssize FROM SPECIMEN"))->values[0],
              (QStringList{"UU", "0.35000000", " 1", "UU-1234567"}));
    EXPECT_EQ(db.query(QStringLiteral("SELECT sdata_hdisp FROM PENETRATION ORDER BY rowid"))->values[0][0],
              QStringLiteral("1234567890"));
}

// A hex value typed past the ring constant's column is refused whole with a note, never cut into another number.
TEST_F(VornashFormTest, ARingConstantPastItsColumnIsRefusedWithANote)
{
    open(makeProject(QStringLiteral("K1"), QStringLiteral("Ring")));
    QLineEdit *k = box("txtK");
    const int width = boxLengthLimit(k);
    ASSERT_GT(width, 0);
    handClick(k);
    k->clear();
    clearInputNote();
    const QString typed = QStringLiteral("&H") + QString(width, u'F');
    QTest::keyClicks(k, typed);
    EXPECT_EQ(k->text(), typed.left(width));
    EXPECT_TRUE(inputNote().endsWith(QStringLiteral(": at most %1 characters").arg(width)))
        << inputNote().toStdString();
}

// The large fixture with one value mistyped: the second reading's horizontal displacement 123456.789 for 12.5
// (its markers at x = 454098, far past the plot and the page, on an axis scaled to the last reading) or the ring
// constant 0.0045275 for 0.452750 (the envelope's points beyond its normal stress axis, off the page). Typed as the
// user types, then "Calculate" and "Plot Graph": every graph on the form and on pages 2 and 3 has its points in
// its plot and nothing piled or crossed.
TEST_F(VornashFormTest, OneMistypedValueKeepsEveryPointInItsPlot)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("Large"));
    for (int slip = 0; slip < 2; ++slip) {
        SCOPED_TRACE(slip);
        QFile::remove(path);
        ASSERT_TRUE(makeShearLargeFixture(ProgramFolder(), path));
        open(path);
        if (slip == 0) {
            typeInto("cmdInput3", "txtData1", 0, 0, QStringLiteral("123456.789"));
            handPress("cmdStop3");
            ASSERT_EQ(grid("MSHPenetration")->textMatrix(kShearFirstReadingRow, kColHorizontal), "123456.789");
        } else {
            typeIntoBox("txtK", QStringLiteral("0.0045275"));
        }
        click("cmdCal");
        click("cmdGraph");
        const ShearGraphLayout layout;
        for (const char *name : {"picGraph", "picGraph2", "picGraph4"}) {
            RecordingSurface graph;
            find<PictureBox>(name)->drawing()(graph, QRectF(QPointF(0, 0), layout.outer));
            const QStringList faults = lintPage(graph.items(), QRectF(QPointF(0, 0), layout.outer));
            EXPECT_TRUE(faults.isEmpty())
                << name << ": " << faults.size() << " faults, first: " << faults.value(0).toStdString();
        }
        const auto pages = shearPreviewPages([this] { return form.reportData(); });
        for (int k : {1, 2}) {
            RecordingSurface page;
            pages[k](page, PageBrand());
            const PageMetrics metrics = a4PageMetrics(page.orientation());
            const QStringList faults = lintPage(page.items(), QRectF(0, 0, metrics.scaleWidth, metrics.scaleHeight));
            EXPECT_TRUE(faults.isEmpty())
                << "page " << k + 1 << ": " << faults.size() << " faults, first: " << faults.value(0).toStdString();
        }
    }
}

// Slips of the sample data typed through its editor on the fixture (square size 6, height 2, shear box 150, box +
// soil 290: 140 g of soil in 72 cm^3, 1.94 t/m^3), each followed by "Calculate": a square size of 0.6 for 6 gives
// 140 / 0.72 = 194.44 t/m^3, a density no soil has, named with the four inputs it comes from and left blank with the
// dry density, and a height of 200 for 2 one of 0.02 t/m^3, named alike; a height of 1E300 gives a volume of 36 x 1E300
// = 3.6E+301, named as a number a person can read.
TEST_F(VornashFormTest, ADensityNoSoilHasAndAVolumeTooLargeAreNamedWithTheirInputs)
{
    const struct {
        int row;
        const char *typed;
        const char *said;
        QList<int> blank; // sample rows left blank
    } slips[] = {
        // A square size of 0.6 for 6: 0.36 cm^2, smaller than any shear box.
        {kRowSquare,
         "0.6",
         "The area of the sample would be 0.36, beyond an area of 1 to 1000 cm^2: check Square size 0.6. It and what "
         "is worked from it are left blank.",
         {kRowArea, kRowVolume, kRowWetDensity, kRowDryDensity}},
        // A height of 200 for 2: 140 / 7200 = 0.02 t/m^3, lighter than any soil.
        {kRowHeight,
         "200",
         "The wet density would be 0.02 t/m^3, beyond a shear box specimen's wet density of 1.0 to 2.6 t/m^3: check "
         "Square size 6, Height 200, Wt.of shear box 150 and Wt.of shear box + soil 290. It and the dry density are "
         "left blank.",
         {kRowWetDensity, kRowDryDensity}},
        // A height of 20 for 2: 140 / 720 = 0.19 t/m^3, a fifth of what a peat weighs in the box.
        {kRowHeight,
         "20",
         "The wet density would be 0.19 t/m^3, beyond a shear box specimen's wet density of 1.0 to 2.6 t/m^3: check "
         "Square size 6, Height 20, Wt.of shear box 150 and Wt.of shear box + soil 290. It and the dry density are "
         "left blank.",
         {kRowWetDensity, kRowDryDensity}},
        // A square size of 0.06 (metres for centimetres): 0.0036 cm^2, which shows as 0.00 and is no area; the area and
        // volume said to be left blank show blank, never 0.00.
        {kRowSquare,
         "0.06",
         "The area of the sample is 0 from Square size 0.06: it, its volume, densities and the normal and shear "
         "stresses are left blank.",
         {kRowArea, kRowVolume, kRowWetDensity, kRowDryDensity}},
        {kRowHeight,
         "1E300",
         "The volume of the sample is too wide for its 10 characters: check Height 1E300 and Square size 6. It is "
         "left blank.",
         {kRowVolume, kRowWetDensity, kRowDryDensity}},
    };
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("D"));
        QFile::remove(path);
        ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
        open(path);
        typeInto("cmdInput", "txtData", slip.row, 0, QString::fromLatin1(slip.typed));
        handPress("cmdStop");
        ReadingsGrid *s = grid("MSHSdata");
        ASSERT_EQ(s->textMatrix(slip.row, kShearSampleColumn), QString::fromLatin1(slip.typed));
        boxes.clear();
        click("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(slip.said));
        for (int r : slip.blank)
            EXPECT_EQ(s->textMatrix(r, kShearSampleColumn), "") << r;
        // The weight of soil needs neither size nor height.
        EXPECT_EQ(s->textMatrix(kRowSoil, kShearSampleColumn), "140.00");
    }
}

// The fixture's square size 6 typed as 600: an area of 360000 cm^2, larger than any shear box, made the largest shear
// stress, K 0.36 x the largest ring reading 179 div / 360000 = 0.000179 kg/cm^2, show as 0.00. "Calculate" names the
// square size with the area it gives, and leaves the area and every stress worked from it blank.
TEST_F(VornashFormTest, AnAreaNoShearBoxHasIsNamedWithTheSquareSize)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("Q"));
    ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", kRowSquare, 0, QStringLiteral("600"));
    handPress("cmdStop");
    boxes.clear();
    click("cmdCal");
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(
        "The area of the sample would be 360000.00, beyond an area of 1 to 1000 cm^2: check Square size 600. It and "
        "what is worked from it are left blank."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(grid("MSHSdata")->textMatrix(kRowArea, kShearSampleColumn), "");
    EXPECT_EQ(grid("MSHPenetration")->textMatrix(kShearFirstReadingRow + 60, kColStress1 + 2), "");
}

// The fixture's square size typed 0.06 for 6 and saved by the toolbar: the save works the test out and names the
// square size the missing area comes from, never asking for the ring constant and readings already typed.
TEST_F(VornashFormTest, ASaveAfterASizeThatGivesNoAreaNamesTheSize)
{
    const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"), QStringLiteral("A0"));
    ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
    open(path);
    typeInto("cmdInput", "txtData", kRowSquare, 0, QStringLiteral("0.06"));
    handPress("cmdStop");
    boxes.clear();
    clickToolbarKey(&form, QStringLiteral("tblMenuButton2"));
    QString said;
    for (const Messages::Box &b : boxes.boxes())
        said += b.text + u'\n';
    EXPECT_FALSE(said.contains(QStringLiteral("enter the proving ring constant"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Square size 0.06"))) << said.toStdString();
    EXPECT_EQ(grid("MSHSdata")->textMatrix(kRowArea, kShearSampleColumn), "");
    EXPECT_EQ(grid("MSHSdata")->textMatrix(kRowVolume, kShearSampleColumn), "");
}

// The fixture's ring readings of specimen 1 run 5, 7, 8 at readings 5 to 7; reading 6 typed 107 lies over ten times
// above both, where a shear curve moves smoothly. "Calculate" names it with its reading, leaves its force and stress
// blank, and the envelope stays on the peaks 0.59, 1.19, 1.79 kg/cm^2 at 0.50, 1.00, 2.00: by hand m = 0.9 / 1.16667 =
// 0.77143, c = 1.19 - 0.9 = 0.290, phi = atan 0.77143 = 37.648 degrees. A horizontal displacement 60 typed 600 breaks
// the column's rising order.
TEST_F(VornashFormTest, AReadingOutOfLineWithItsNeighboursIsNamedAndTakesNoPeak)
{
    const int row = kShearFirstReadingRow + 5;
    const struct {
        int col;
        const char *typed, *said;
    } slips[] = {
        {kColRing1, "107",
         "Proving Ring Reading (Div) at reading 6 of specimen 1 lies three times or more above or below the "
         "readings either side (107 beside 5 and 8): check it. Its shear force and stress are left blank and out of "
         "the peak."},
        {kColHorizontal, "600",
         "Horizontal Displacement (x 0.01mm) at reading 6 breaks the rising order of its column (600 at reading 6): "
         "the box moves one way through a test. Check it."},
    };
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        const QString path = projectDatabasePath(dataDir.path(), QStringLiteral("DIRECT_"),
                                                 QStringLiteral("J") + QString::fromLatin1(slip.typed));
        ASSERT_TRUE(makeShearFixture(ProgramFolder(), path));
        open(path);
        ReadingsGrid *p = grid("MSHPenetration");
        ASSERT_EQ(p->textMatrix(row - 1, kColRing1), "5");
        ASSERT_EQ(p->textMatrix(row + 1, kColRing1), "8");
        clickTab(find<QTabWidget>("SSTData"), 1);
        ASSERT_EQ(typeIntoCell(form, *entryOfGrid(form, QStringLiteral("MSHPenetration")), row, slip.col,
                               QString::fromLatin1(slip.typed)),
                  QString());
        boxes.clear();
        click("cmdCal");
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromLatin1(slip.said));
        click("cmdGraph");
        EXPECT_EQ(find<QLabel>("lblC")->text(), QStringLiteral("= 0.290   ksc"));
        EXPECT_EQ(find<QLabel>("lblFee")->text(), QStringLiteral("= 37.648   degree"));
        if (slip.col == kColRing1) {
            EXPECT_EQ(p->textMatrix(row, kColForce1), "");
            EXPECT_EQ(p->textMatrix(row, kColStress1), "");
        }
    }
}

// The help page followed as written, by hand through the form, each step checked against what the page says it gives.
// A 6 cm square box 2 cm high: area 36.00 cm^2, volume 72.00 cm^3; box 150 g, box and soil 290 g: soil 140 g, wet
// density 140 / 72 = 1.944 t/m^3. Containers of 20 g, wet soil and container 68, 68, 72 g, dry 60, 58, 62 g: water
// 8, 10, 10 g over dry soil 40, 38, 42 g, water contents 20.00, 26.32, 23.81 %, average 23.38 %; dry density
// 1.944 / 1.20 = 1.62. Normal loads 18, 36, 72 kg: normal stresses 0.50, 1.00, 2.00 kg/cm^2. K 0.36 kg/div; readings
// at 0, 50 and 100 x 0.01 mm, ring readings peaking at 60, 85, 135: shear forces 21.60, 30.60, 48.60 kg, stresses
// 0.60, 0.85, 1.35 kg/cm^2, all on the line 0.35 + 0.5 x: cohesion 0.350 ksc, friction angle atan 0.5 = 26.565.
TEST_F(VornashFormTest, TheHelpPageFollowedAsWritten)
{
    const QString path = makeProject(QStringLiteral("H1"), QStringLiteral("Help"));
    open(path);
    auto *tabs = find<QTabWidget>("SSTData");
    ReadingsGrid *s = grid("MSHSdata");
    ReadingsGrid *p = grid("MSHPenetration");

    // 1: the proving ring's number and constant typed (the new project's blanks give way to the first character),
    // the type picked.
    QLineEdit *k = box("txtK");
    handClick(box("txtNo"));
    QTest::keyClicks(box("txtNo"), QStringLiteral("PR-1"));
    handClick(k);
    QTest::keyClicks(k, QStringLiteral("0.36"));
    EXPECT_EQ(box("txtNo")->text(), QStringLiteral("PR-1"));
    EXPECT_EQ(k->text(), QStringLiteral("0.36"));
    handClickShown(find<QRadioButton>("optCU"));
    EXPECT_TRUE(find<QRadioButton>("optCU")->isChecked());

    // 2: "Input Data" floats the box over the current cell; Enter stores and Right moves on through the sample's and
    // the specimens' cells, row by row.
    click("cmdInput");
    QLineEdit *e = box("txtData");
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->geometry(), s->cellGeometry(0, 1).translated(-s->viewport()->pos()));
    const char *const sample[5][4] = {{"6", "A1", "A2", "A3"},
                                      {"", "20", "20", "20"},
                                      {"2", "68", "68", "72"},
                                      {"150", "60", "58", "62"},
                                      {"290", "18", "36", "72"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(cellOf(s), QPoint(r, c == 0 ? 1 : 2 + c)) << r << c;
            if (*sample[r][c])
                enter(e, QString::fromLatin1(sample[r][c]));
            key(e, Qt::Key_Right);
        }
    // Esc drops what was typed, the arrows store as Tab does; the box arriving selects the cell's whole text.
    key(e, Qt::Key_Left);
    EXPECT_EQ(cellOf(s), QPoint(4, 4));
    EXPECT_EQ(e->selectedText(), QStringLiteral("36"));
    QTest::keyClicks(e, QStringLiteral("99"));
    key(e, Qt::Key_Escape);
    key(e, Qt::Key_Left);
    EXPECT_EQ(s->textMatrix(4, 4), QStringLiteral("36"));
    // 5: Ctrl+Home and Ctrl+End store what was typed and go to the first and the last cell to fill.
    QTest::keyClicks(e, QStringLiteral("18"));
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cellOf(s), QPoint(0, 1));
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(s), QPoint(4, 5));
    // 4: Tab stores and moves on, Shift+Tab stores and moves back.
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 8; ++i)
        key(e, Qt::Key_Tab);
    EXPECT_EQ(cellOf(s), QPoint(2, 1));
    QTest::keyClicks(e, QStringLiteral("3"));
    QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(s->textMatrix(2, 1), QStringLiteral("3"));
    EXPECT_EQ(cellOf(s), QPoint(1, 5));
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClicks(e, QStringLiteral("2"));
    key(e, Qt::Key_Tab);
    EXPECT_EQ(s->textMatrix(2, 1), QStringLiteral("2"));
    EXPECT_EQ(cellOf(s), QPoint(2, 3));
    // 4: Home puts the cursor inside the text, Esc gives the cell its stored text back; a double-click selects the
    // whole value.
    expectHomeEscapeAndDoubleClick(e, QStringLiteral("68"));
    // 8: a character past the 10 a cell keeps is refused with a note naming it; the text already there stays whole.
    key(e, Qt::Key_Left);
    EXPECT_EQ(cellOf(s), QPoint(2, 1));
    expectTenCharactersKept(e, QStringLiteral("2.00000000"));
    EXPECT_EQ(inputNote().toStdString(), "Height: at most 10 characters");
    // 4: Esc again ends the entry and the focus goes on to a button; Tab reaches "Calculate".
    expectEscapesThenTabToCalculate(e, s, 2, 1, QStringLiteral("2"), 6);

    // 3: on "Penetration" one row per displacement, a displacement of 0 a reading; Right at the last typed cell of
    // the last row adds a row.
    clickTab(tabs, 1);
    click("cmdInput3");
    QLineEdit *e1 = box("txtData1");
    const char *const readings[3][7] = {{"0", "0", "0", "0", "0", "0", "0"},
                                        {"50", "2", "3", "4", "30", "40", "70"},
                                        {"100", "5", "6", "8", "60", "85", "13"}}; // 135 mistyped
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(cellOf(p), QPoint(kShearFirstReadingRow + r, c)) << r << c;
            enter(e1, QString::fromLatin1(readings[r][c]));
            if (r < 2 || c < 6)
                key(e1, Qt::Key_Right);
        }
    const int rows = p->rows();
    key(e1, Qt::Key_Right);
    EXPECT_EQ(p->rows(), rows + 1);
    EXPECT_EQ(cellOf(p), QPoint(rows, 0));
    // 10: "Stop" drops a value typed and not stored; "Calculate" stores it.
    QTest::keyClicks(e1, QStringLiteral("150"));
    click("cmdStop3");
    EXPECT_EQ(p->textMatrix(rows, 0).trimmed(), QString());
    click("cmdInput3");
    // 5: Ctrl+End goes to the last cell to fill, the added row's.
    QTest::keyClick(e1, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cellOf(p), QPoint(rows, 6));
    key(e1, Qt::Key_Up);
    EXPECT_EQ(e1->selectedText(), QStringLiteral("13"));
    QTest::keyClicks(e1, QStringLiteral("135"));

    // 9: "Calculate" fills the shaded cells: the sample, each specimen and each reading, by hand above.
    boxes.clear();
    click("cmdCal");
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    click("cmdStop3");
    const struct {
        int row, col;
        double value;
    } worked[] = {{kRowArea, 1, 36},         {kRowVolume, 1, 72},          {kRowSoil, 1, 140},
                  {kRowWetDensity, 1, 1.94}, {kRowDryDensity, 1, 1.62},    {kRowNormalStress, 3, 0.5},
                  {kRowNormalStress, 5, 2},  {kRowWater, 4, 10},           {kRowDrySoil, 4, 38},
                  {kRowWaterContent, 3, 20}, {kRowWaterContent, 4, 26.32}, {kRowWaterContent, 5, 23.81},
                  {kRowAverage, 4, 23.38}};
    for (const auto &w : worked)
        EXPECT_NEAR(Val(s->textMatrix(w.row, w.col)), w.value, 0.006) << w.row << " " << w.col;
    const int last = kShearFirstReadingRow + 2;
    const struct {
        int col;
        double value;
    } shear[] = {{kColForce1, 21.6},
                 {kColForce1 + 2, 48.6},
                 {kColStress1, 0.6},
                 {kColStress1 + 1, 0.85},
                 {kColStress1 + 2, 1.35}};
    for (const auto &w : shear)
        EXPECT_NEAR(Val(p->textMatrix(last, w.col)), w.value, 0.006) << w.col;

    // Graphs and results: "Plot Graph" fits the envelope through the three peaks.
    click("cmdGraph");
    EXPECT_EQ(boxes.count(), 0) << lastSaid();
    EXPECT_EQ(find<QLabel>("lblC")->text(), "= 0.350   ksc");
    EXPECT_EQ(find<QLabel>("lblFee")->text(), "= 26.565   degree");

    // What is computed: the circle wins when both sizes are given: pi x 6^2 / 4 = 28.27 cm^2, so a normal stress of
    // 18 / 28.27 = 0.64 kg/cm^2.
    clickTab(tabs, 0);
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("6"));
    click("cmdStop");
    click("cmdCal");
    EXPECT_EQ(s->textMatrix(kRowArea, 1), QStringLiteral("28.27"));
    EXPECT_EQ(s->textMatrix(kRowNormalStress, 3), QStringLiteral("0.64"));
    typeInto("cmdInput", "txtData", 1, 0, QStringLiteral("0"));
    click("cmdStop");

    // A value blank, not a number, not possible or a result no test gives is named; what needs it is left blank,
    // the rest computed. The sample's cells through its editor (rights from the square size), or a reading's.
    const struct {
        bool reading;
        int downs, rights;
        const char *wrong, *right, *named;
        int blankRow, blankCol, keptCol; // a cell left blank (none: -1) and a column still computed
    } faults[] = {
        {false, 2, 0, "", "2", "Height is blank.", kRowVolume, 1, 1},
        {true, 1, 4, "1,5", "30", "Proving Ring Reading (Div), specimen 1, reading 2 \"1,5\" is not a number.", 3,
         kColForce1, kColForce1 + 1},
        {false, 4, 3, "-1", "72", "Normal load", kRowNormalStress, 5, 4},
        {false, 4, 0, "500", "290", "3.0", kRowWetDensity, 1, 1},
        {true, 1, 0, "", "50", "Horizontal Displacement (x 0.01mm), reading 2 is blank.", 3, -1, kColStress1},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.named);
        const auto typeIt = [&](const char *value) {
            clickTab(tabs, f.reading ? 1 : 0);
            handPress(f.reading ? "cmdInput3" : "cmdInput");
            QLineEdit *ed = box(f.reading ? "txtData1" : "txtData");
            for (int i = 0; i < f.downs; ++i)
                key(ed, Qt::Key_Down);
            for (int i = 0; i < f.rights; ++i)
                key(ed, Qt::Key_Right);
            key(ed, Qt::Key_Backspace);
            enter(ed, QString::fromLatin1(value));
            handPress(f.reading ? "cmdStop3" : "cmdStop");
        };
        typeIt(f.wrong);
        boxes.clear();
        click("cmdCal");
        EXPECT_TRUE(lastSays(QString::fromLatin1(f.named))) << lastSaid();
        ReadingsGrid *g = f.reading ? p : s;
        if (f.blankCol >= 0)
            EXPECT_EQ(g->textMatrix(f.blankRow, f.blankCol).trimmed(), QString());
        EXPECT_NE(g->textMatrix(f.reading ? 4 : kRowSoil, f.keptCol).trimmed(), QString());
        typeIt(f.right);
        boxes.clear();
        click("cmdCal");
        EXPECT_EQ(boxes.count(), 0) << lastSaid();
    }

    // 11: the disk button saves everything at once.
    ASSERT_TRUE(saveByHand()) << lastSaid();
    EXPECT_EQ(firstValue(path, QStringLiteral("SELECT prov_no || '|' || prov_k FROM SPECIMEN LIMIT 1")), "PR-1|0.36");

    // 12: leaving with a change asks, naming the project file; Cancel stays.
    typeIntoBox("txtNo", QStringLiteral("PR-2"));
    expectLeavingAsksAndCancelStays(path);
}

} // namespace
} // namespace gv
