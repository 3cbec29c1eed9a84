// The field density report page: the mold line and six tables on the recorder (rows, merged rows, column numbers,
// rules and unit places on paper and in the preview), the printed PDF read back, and the preview window.
#include "programs/marrowick/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "programs/fixture.h"
#include "programs/marrowick/form.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/typingtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// The hand-worked example of the calibration (4000/2480 and 2500/990: 1520, 1510, average 1515.00), the mold of
// 10.16 x 11.64 cm (943.69 cm^3) and one test hole.
FieldDensityReportData workedReport()
{
    SoilGeneralData g;
    g.project = QStringLiteral("Road embankment");
    FieldDensityReportData d;
    d.frame = fieldDensityPageFrame(QStringLiteral("Database File is /data/DENSITY_a.mdb"), g);
    d.diameter = QStringLiteral("10.16");
    d.height = QStringLiteral("11.64");
    FieldDensityGrids &G = d.grids;
    const char *wsand[3][4] = {
        {"4000", "2480", "1520", "1515.00"}, {"2500", "990", "1510", "1515.00"}, {"   ", "   ", "", "1515.00"}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            G.wsand.setCell(r + 1, c + 1, QString::fromLatin1(wsand[c][r]));
    const char *dsand[5] = {"4100", "5510", "1410", "943.69", "1.49"};
    for (int r = 0; r < 5; ++r)
        G.dsand.setCell(r + 1, 1, QString::fromLatin1(dsand[r]));
    G.summary.setCell(4, 2, QStringLiteral("89.33"));
    G.water.setCell(6, 5, QStringLiteral("20.00"));
    return d;
}

std::unique_ptr<RecordingSurface> bodySurface()
{
    auto s = std::make_unique<RecordingSurface>();
    s->setFontName(QStringLiteral("DilleniaUPC"));
    return s;
}

double centreOf(const RecordedItem &t)
{
    return t.p1.x() + widthAt(t.text, t.font.size, t.font.bold) / 2;
}
double endOf(const RecordedItem &t)
{
    return t.p1.x() + widthAt(t.text, t.font.size, t.font.bold);
}

// Vertical rules at x, as (top, bottom) pairs.
std::vector<std::pair<double, double>> verticalsAt(const RecordingSurface &s, double x)
{
    std::vector<std::pair<double, double>> found;
    for (const RecordedItem &l : s.lines())
        if (std::abs(l.p1.x() - x) < 0.01 && std::abs(l.p2.x() - x) < 0.01)
            found.emplace_back(std::min(l.p1.y(), l.p2.y()), std::max(l.p1.y(), l.p2.y()));
    return found;
}

TEST(FieldDensityReport, RowsMergedCellsNumbersAndRulesOnPaper)
{
    const auto surface = bodySurface();
    RecordingSurface &s = *surface;
    DrawFieldDensityBody(s, workedReport(), false);
    const double TH = heightAt(12.5), THb = heightAt(12.5, true);
    const double L = 500, R = s.scaleWidth() - 500, H = (R - L) / 2, M = L + H;
    const double w3 = (H - 50 - 3000) / 3, w5 = (R - L - 3000) / 5;

    // The mold line on row 0, its values as typed.
    const RecordedItem dia = textItem(s, QStringLiteral("10.16"));
    EXPECT_NEAR(dia.p1.x(), L + 3500, 0.01);
    EXPECT_NEAR(dia.p1.y(), 4200, 0.01);
    EXPECT_EQ(dia.font.size, 12.5);
    EXPECT_NEAR(textItem(s, QStringLiteral("Height of Mold")).p1.x(), M + 500, 0.01);

    // Values on row 2 + i, centred in their data column; the merged average over all three columns.
    const RecordedItem first = textItem(s, QStringLiteral("4000"));
    EXPECT_NEAR(first.p1.y(), 4200 + 3 * TH, 0.01);
    EXPECT_NEAR(centreOf(first), L + 3000 + 0.5 * w3, 0.5);
    EXPECT_NEAR(centreOf(textItem(s, QStringLiteral("1510"))), L + 3000 + 1.5 * w3, 0.5);
    ASSERT_EQ(findTexts(s, QStringLiteral("1515.00")).size(), 1u);
    const RecordedItem average = textItem(s, QStringLiteral("1515.00"));
    EXPECT_NEAR(average.p1.y(), 4200 + 6 * TH, 0.01);
    EXPECT_NEAR(centreOf(average), L + 3000 + 1.5 * w3, 0.5);
    const RecordedItem density = textItem(s, QStringLiteral("1.49"));
    EXPECT_NEAR(density.p1.y(), 4200 + 7 * TH, 0.01);
    EXPECT_NEAR(centreOf(density), M + 50 + 3000 + 1.5 * w3, 0.5);
    EXPECT_NEAR(centreOf(textItem(s, QStringLiteral("943.69"))), M + 50 + 3000 + 0.5 * w3, 0.5);
    // Full-width tables: summary row 4 of hole 2 on row 29 + 1 + 4, water content of can 5 on row 21 + 1 + 6.
    const RecordedItem rc = textItem(s, QStringLiteral("89.33"));
    EXPECT_NEAR(rc.p1.y(), 4200 + 34 * TH, 0.01);
    EXPECT_NEAR(centreOf(rc), L + 3000 + 1.5 * w5, 0.5);
    EXPECT_NEAR(textItem(s, QStringLiteral("20.00")).p1.y(), 4200 + 28 * TH, 0.01);

    // Column numbers: "1".."3" in blocks 1-2, " 1".." 5" (the digit centred) in blocks 3-6.
    EXPECT_EQ(findTexts(s, QStringLiteral("3")).size(), 2u);
    const auto fives = findTexts(s, QStringLiteral(" 5"));
    ASSERT_EQ(fives.size(), 4u);
    EXPECT_NEAR(fives[0].p1.x(), L + 3000 + 4.5 * w5 - widthAt(QStringLiteral("5"), 12.5, true) / 2, 0.5);
    EXPECT_NEAR(fives[3].p1.y(), 4200 + 30 * THb, 0.01);
    EXPECT_EQ(findTexts(s, QStringLiteral("Test Hole No.")).size(), 3u);
    EXPECT_TRUE(findText(s, QStringLiteral("Can No.")));
    EXPECT_TRUE(findText(s, QStringLiteral("Relative Density")));
    EXPECT_TRUE(findText(s, QStringLiteral("Initial of Soil + Jar + Cone")));

    // Units end at X + 2950 on paper.
    const auto grams = findTexts(s, QStringLiteral("(g/cm^3)"));
    ASSERT_EQ(grams.size(), 5u);
    EXPECT_NEAR(endOf(grams[0]), M + 50 + 2950, 0.5);
    EXPECT_NEAR(endOf(grams.back()), L + 2950, 0.5);
    EXPECT_EQ(findTexts(s, QStringLiteral("(g)")).size() + findTexts(s, QStringLiteral("(%)")).size() +
                  findTexts(s, QStringLiteral("(cm^3)")).size() + grams.size(),
              28u);

    // Separators of blocks 1-2 stop at the last row's top; those of blocks 3-6 run the table's full height.
    const auto sep1 = verticalsAt(s, L + 3000 + w3);
    ASSERT_EQ(sep1.size(), 1u);
    EXPECT_NEAR(sep1[0].first, 4200 + 2 * THb, 0.01);
    EXPECT_NEAR(sep1[0].second, 4200 + 6 * THb, 0.01);
    EXPECT_NEAR(verticalsAt(s, M + 50 + 3000 + 2 * w3).at(0).second, 4200 + 7 * THb, 0.01);
    const auto sep5 = verticalsAt(s, L + 3000 + 4 * w5);
    ASSERT_EQ(sep5.size(), 4u);
    EXPECT_NEAR(sep5[0].first, 4200 + 9 * THb, 0.01);
    EXPECT_NEAR(sep5[0].second, 4200 + 13 * THb, 0.01);
    // The body ends at 4200 + 35 TH with the summary box.
    double bottom = 0;
    for (const RecordedItem &r : s.rects())
        bottom = std::max(bottom, r.p2.y());
    EXPECT_NEAR(bottom, 4200 + 35 * THb, 0.01);
    EXPECT_LT(bottom, s.height() - 1000);
    // Blank cells print nothing.
    for (const RecordedItem &t : s.texts())
        EXPECT_FALSE(t.text.trimmed().isEmpty());
}

TEST(FieldDensityReport, PreviewBodyIs13PointWithUnitsAt2900)
{
    const auto surface = bodySurface();
    RecordingSurface &s = *surface;
    DrawFieldDensityBody(s, workedReport(), true);
    const double TH = heightAt(13);
    const RecordedItem average = textItem(s, QStringLiteral("1515.00"));
    EXPECT_EQ(average.font.size, 13);
    EXPECT_NEAR(average.p1.y(), 4200 + 6 * TH, 0.01);
    const auto percent = findTexts(s, QStringLiteral("(%)"));
    ASSERT_EQ(percent.size(), 2u);
    EXPECT_NEAR(endOf(percent[0]), 500 + 2900, 0.5);
}

TEST(FieldDensityReport, PagesCarryTheFrameAndPreviewFooter)
{
    const FieldDensityReportData d = workedReport();
    RecordingSurface paper, picture;
    DrawFieldDensityPage(paper, d, PageBrand(), false, false, QDate(2026, 12, 14));
    DrawFieldDensityPage(picture, d, PageBrand(), true, false, QDate(2026, 12, 14));
    EXPECT_TRUE(findText(paper, QStringLiteral("Field Density Test")));
    EXPECT_TRUE(findText(picture, QStringLiteral("การทดสอบหาความหนาแน่นของดินในสนาม")));
    EXPECT_TRUE(findText(picture, QStringLiteral("Page : 1")));
    const RecordedItem footer = textItem(picture, QStringLiteral("Database File is /data/DENSITY_a.mdb"));
    EXPECT_GT(footer.p1.y(), picture.height() - 1000 - 1);

    // The hidden "Print Report" adds the logo and the brand name once more.
    RecordingSurface branded;
    const PageBrand brand = sampleBrand();
    DrawFieldDensityPage(branded, d, brand, false, true, QDate(2026, 12, 14));
    EXPECT_EQ(branded.images().size(), 2u);
    int names = 0;
    for (const RecordedItem &t : branded.texts())
        names += t.text.trimmed() == brand.name.trimmed();
    EXPECT_EQ(names, 2);
}

TEST(FieldDensityReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("DENSITY_pdf.mdb"));
    MessageCapture messages;
    FieldDensityReportData d = workedReport();
    d.grids.summary.setCell(1, 1, QStringLiteral("1515.00"));
    ASSERT_TRUE(PrintFieldDensityReport(nullptr, d, f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("DENSITY_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 1, true).simplified();
    for (const char *v :
         {"Field Density Test", "Diameter of Mold", "943.69", "1515.00", "Relative Density", "Page : 1"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
}

// The form's preview: captioned "Field Density", "Page", "Print", "Close"; a second "Print Preview" brings the
// open window forward with its page unchanged.
TEST(FieldDensityPreview, FormPreviewOpensOnceDrawsAndCloses)
{
    ReportProject f(QStringLiteral("DENSITY_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    MarrowickForm form;
    form.Form_Load();
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    EXPECT_EQ(w->windowTitle(), "Field Density");
    const QStringList captions{"Page", "Print", "Close"};
    for (int i = 0; i < 3; ++i) {
        QToolButton *b = w->findChild<QToolButton *>(QStringLiteral("mn%1").arg(i + 1));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), captions[i]);
    }
    const QImage page = w->pageImage();
    form.findChild<QLineEdit *>(QStringLiteral("txtProject"))->setText(QStringLiteral("Changed name"));
    // Brought forward again, the preview shows the page as the form gives it now.
    form.ShowSizedPreview();
    EXPECT_EQ(form.previewWindow(), w);
    EXPECT_NE(w->pageImage(), page);
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// Where a text's baseline lies on the page: its top and its font's ascent.
double baselineOf(const RecordedItem &t)
{
    RecordingSurface probe;
    probe.setFont(t.font);
    return t.p1.y() + probe.textAscent();
}

// The mold typed 123456.789 cm across and high into the form's boxes, then "Print Preview": each size, 853 twips
// wide in the body's 13 point, has 640 twips up to its unit (700 less a gap), so it prints at 13 x 640 / 853 =
// 9.75 point at the most and 7 at the least, clear of its "cm", on the baseline of its label; on paper too.
TEST(FieldDensityPreview, AMoldSizeTypedTooLongPrintsSmallerBesideItsUnit)
{
    QTemporaryDir programDir, dataDir;
    const QString previous = ProgramFolder();
    setProgramFolder(programDir.path());
    const QString path = dataDir.filePath(QStringLiteral("DENSITY_mold.mdb"));
    ASSERT_TRUE(makeMarrowickFixture(ProgramFolder(), path));
    MessageCapture boxes;
    MarrowickForm form;
    showWindow(&form);
    form.Form_Load();
    for (const char *name : {"txtDiameter", "txtHeight"})
        EXPECT_EQ(typeIntoBox(form.findChild<QLineEdit *>(QString::fromLatin1(name)), QStringLiteral("123456.789")),
                  QString());
    handClickShown(previewButton(form));
    ASSERT_TRUE(form.previewWindow());
    RecordingSurface picture, paper;
    fieldDensityPreviewPage([&] { return form.reportData(); })(picture, PageBrand());
    DrawFieldDensityPage(paper, form.reportData(), PageBrand(), false);
    for (const RecordingSurface *page : {&picture, &paper}) {
        const auto values = findTexts(*page, QStringLiteral("123456.789"));
        const auto units = findTexts(*page, QStringLiteral("cm"));
        ASSERT_EQ(values.size(), 2u);
        ASSERT_EQ(units.size(), 2u);
        const RecordedItem labels[2] = {textItem(*page, QStringLiteral("Diameter of Mold")),
                                        textItem(*page, QStringLiteral("Height of Mold"))};
        for (int k = 0; k < 2; ++k) {
            EXPECT_LE(values[k].box.right(), units[k].box.left());
            EXPECT_GE(values[k].box.left(), labels[k].box.right());
            EXPECT_LE(values[k].pointSize, 9.76);
            EXPECT_GE(values[k].pointSize, 7);
            EXPECT_NEAR(baselineOf(values[k]), baselineOf(labels[k]), 5);
        }
        const PageMetrics a4 = a4PageMetrics();
        const QStringList faults = lintPage(page->items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    closeOtherWindows(&form);
    setProgramFolder(previous);
}

} // namespace
} // namespace gv
