// The compaction report page: the title pair chosen by the title box, the frame's centring on paper, the body's
// places on paper and in the preview, the printed PDF read back, and the preview window through the main form.
#include "programs/compaction/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "platform/textnum.h"
#include "programs/compaction/form.h"
#include "programs/checks/handtesting.h"
#include "programs/fixture.h"
#include "programs/checks/pagelint.h"
#include "programs/checks/typingtesting.h"

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

const QString kStandard = QString::fromUtf8("การทดสอบการบดอัดดินแบบมาตรฐาน");
const QString kModified = QString::fromUtf8("การทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน");

// A plotted standard test: cans and points of the hand-worked example, the curve and its results.
CompactionReportData reportData(const QString &titleBox = kStandard + QStringLiteral("\nStandard Compaction Test"))
{
    CompactionReportData d;
    SoilGeneralData g{QStringLiteral("Dam"),     QStringLiteral("14/12/2026"), QStringLiteral("S-1"),
                      QStringLiteral("Lampang"), QStringLiteral("Somchai"),    QStringLiteral("B-2"),
                      QStringLiteral("Clay"),    QStringLiteral("Malee"),      QStringLiteral("1.50")};
    d.frame = compactionPageFrame(titleBox, QStringLiteral("Database File is /data/COMPACTS_a.mdb"), g);
    d.hammer = QStringLiteral("2.5 kg");
    d.blows = QStringLiteral("25");
    d.layers = QStringLiteral("3");
    d.height = QStringLiteral("11.64");
    d.diameter = QStringLiteral("10.16");
    const char *cans[6][3] = {{"120.00", "110.00", "20.00"}, {"130.50", "119.50", "20.50"},
                              {"125.00", "111.00", "20.00"}, {"135.40", "120.00", "20.00"},
                              {"140.00", "122.00", "20.00"}, {"130.00", "113.50", "20.00"}};
    for (int c = 1; c <= kCans; ++c)
        for (int r = kCanNumberRow; r <= kCanWaterContentRow; ++r)
            d.water.setCell(r, c, QStringLiteral("   "));
    for (int c = 1; c <= 6; ++c) {
        d.water.setCell(kCanNumberRow, c, QString::number(40 + c));
        for (int k = 0; k < 3; ++k)
            d.water.setCell(kCanWetRow + k, c, QString::fromLatin1(cans[c - 1][k]));
    }
    CalculateWaterContent(d.water);
    const char *soilMold[3] = {"5900", "6120", "6090"};
    for (int p = 1; p <= 3; ++p) {
        d.density.setCell(kPointSoilMoldRow, p, QString::fromLatin1(soilMold[p - 1]));
        d.density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
    }
    CalculateDensity(d.water, d.density, d.height, d.diameter);
    const CompactionCurve curve = PlotCompactionCurve(d.density);
    d.graph = [curve](Surface &s, const QRectF &target, double shift) { DrawCompactionGraph(s, target, curve, shift); };
    d.omc = curve.omc;
    d.dmax = curve.dmax;
    return d;
}

TEST(CompactionReport, TitlePairFollowsTheWordStandardInTheTitleBox)
{
    const struct {
        QString titleBox;
        QString thai, english;
    } cases[] = {
        {kStandard + QStringLiteral("\nStandard Compaction Test"), kStandard,
         QStringLiteral("Standard Compaction Test")},
        {kModified + QStringLiteral("\nModified Compaction Test"), kModified,
         QStringLiteral("Modified Compaction Test")},
        {QStringLiteral("standard compaction"), kModified, QStringLiteral("Modified Compaction Test")},
        {QString(), kModified, QStringLiteral("Modified Compaction Test")},
    };
    for (const auto &c : cases) {
        RecordingSurface s;
        DrawCompactionReport(s, reportData(c.titleBox), PageBrand{});
        EXPECT_TRUE(findText(s, c.thai)) << c.titleBox.toStdString();
        EXPECT_TRUE(findText(s, c.english)) << c.titleBox.toStdString();
    }
}

// On paper the titles centre on the sheet and the brand name on 11520; the preview centres both on its picture.
TEST(CompactionReport, PrintedFrameCentresTitlesOnTheSheet)
{
    RecordingSurface paper, picture;
    DrawCompactionReport(paper, reportData(), sampleBrand(QStringLiteral("Geo Lab")), false, QDate(2026, 12, 14));
    DrawCompactionPreviewPage(picture, reportData(), sampleBrand(QStringLiteral("Geo Lab")), QDate(2026, 12, 14));
    const RecordedItem english = textItem(paper, QStringLiteral("Standard Compaction Test"));
    EXPECT_NEAR(english.p1.x() + widthAt(english.text, 16, true) / 2, 11900 / 2.0, 0.01);
    const RecordedItem name = textItem(paper, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(name.p1.x() + widthAt(name.text, 14) / 2, 5760, 0.01);
    EXPECT_DOUBLE_EQ(paper.images()[0].p1.x(), 710);
    EXPECT_DOUBLE_EQ(textItem(paper, QStringLiteral("Page : 1")).p1.y(), 16840 - 1000);

    const RecordedItem previewName = textItem(picture, QStringLiteral("Geo Lab"));
    EXPECT_NEAR(previewName.p1.x() + widthAt(previewName.text, 14) / 2, 11900 / 2.0, 0.01);
    EXPECT_DOUBLE_EQ(picture.images()[0].p1.x(), 720);
    const RecordedItem page = textItem(picture, QStringLiteral("Page : 1"));
    EXPECT_DOUBLE_EQ(page.p1.y(), 16840 - 1400);
    EXPECT_NEAR(page.p1.x() + widthAt(page.text, 12), 10700, 0.01);
}

// The hidden "Print Data" prints the logo and the brand name once more, bold 16 point, centred on 11520.
TEST(CompactionReport, PrintDataRepeatsTheBrand)
{
    RecordingSurface plain, again;
    DrawCompactionReport(plain, reportData(), sampleBrand(QStringLiteral(" Geo Lab ")));
    DrawCompactionReport(again, reportData(), sampleBrand(QStringLiteral(" Geo Lab ")), true);
    EXPECT_EQ(plain.images().size(), 2u); // the logo and the symbol of the maximum dry density
    ASSERT_EQ(again.images().size(), 3u);
    EXPECT_EQ(again.images()[1].p1, QPointF(710, 1600));
    const RecordedItem repeated = textItem(again, QStringLiteral(" Geo Lab "));
    EXPECT_TRUE(repeated.font.bold);
    EXPECT_EQ(repeated.font.size, 16);
    EXPECT_NEAR(repeated.p1.x() + widthAt(QStringLiteral("Geo Lab"), 14) / 2, 5760, 0.01);
}

// The body: the mold box, both tables with their cells centred in their columns, the graph and the results.
TEST(CompactionReport, BodyPlacesOnPaperAndInThePreview)
{
    const CompactionReportData d = reportData();
    RecordingSurface paper, picture;
    DrawCompactionReport(paper, d, PageBrand{});
    DrawCompactionPreviewPage(picture, d, PageBrand{});
    const double h = heightAt(13), T = 4400, W = paper.scaleWidth(), R = W - 500, D = R - 3000;

    EXPECT_EQ(textItem(paper, QStringLiteral("Water Content Determination")).p1, QPointF(500, T + 2 * h));
    EXPECT_TRUE(textItem(paper, QStringLiteral("Water Content Determination")).font.bold);
    EXPECT_EQ(textItem(paper, QStringLiteral("Density Determination")).p1, QPointF(500, T + 11 * h));
    EXPECT_EQ(textItem(paper, QStringLiteral("2.5 kg")).p1, QPointF(500 + 2200, T));
    EXPECT_EQ(textItem(paper, QStringLiteral("10.16")).p1, QPointF(500 + 2 * (R - 500) / 3 + 2200, T + h));
    // Can 2's water content (row 7) and point 2's dry density (row 6), centred in their columns.
    const RecordedItem can = textItem(paper, QStringLiteral("11.11"));
    EXPECT_NEAR(can.p1.x() + widthAt(can.text, 13) / 2, 3000 + 0.5 * D / 12, 0.01);
    EXPECT_DOUBLE_EQ(can.p1.y(), T + 10 * h);
    const RecordedItem point = textItem(paper, QStringLiteral("1.84"));
    EXPECT_NEAR(point.p1.x() + widthAt(point.text, 13) / 2, 3000 + 1.5 * D / 6, 0.01);
    EXPECT_DOUBLE_EQ(point.p1.y(), T + 18 * h);
    // The sample numbers over each pair of cans, placed by the digit and printed with their blanks.
    const RecordedItem three = textItem(paper, QStringLiteral(" 3 "));
    EXPECT_NEAR(three.p1.x(), 3000 + 2 * D / 6 + (D / 6 - widthAt(QStringLiteral("3"), 13, true)) / 2, 0.01);

    // On paper the seeded blanks print as nothing; the preview draws them as they are.
    EXPECT_EQ(findTexts(paper, QStringLiteral("   ")).size(), 0u);
    EXPECT_GT(findTexts(picture, QStringLiteral("   ")).size(), 0u);

    // The graph's outer picture: 500 twips left of the centre on paper.
    auto clears = [](const RecordingSurface &s) {
        std::vector<RecordedItem> out;
        for (const RecordedItem &i : s.items())
            if (i.kind == RecordedItem::Kind::Clear)
                out.push_back(i);
        return out;
    };
    ASSERT_EQ(clears(paper).size(), 2u);
    const double x0 = (W - 7095) / 2 - 500;
    EXPECT_NEAR(clears(paper)[0].p1.x(), x0, 0.01);
    EXPECT_NEAR(clears(paper)[0].p1.y(), T + 20 * h, 0.01);
    EXPECT_NEAR(clears(paper)[1].p1.x(), x0 + 1560 - 60, 0.01);

    // The results: fixed places on paper, from the graph's right edge in the preview.
    EXPECT_EQ(textItem(paper, QStringLiteral("O.M.C.")).p1, QPointF(8800, T + 26 * h));
    EXPECT_EQ(textItem(paper, QStringLiteral("1.841")).p1, QPointF(9600, T + 27 * h));
    EXPECT_EQ(paper.images().back().p1, QPointF(8750, T + 27 * h));
    EXPECT_EQ(paper.images().back().p2, QPointF(8750 + 855, T + 27 * h + 375));
    EXPECT_EQ(paper.font().size, 13);

    // In the preview the results stand right of the graph's frame, on their rows, and end inside the page's frame
    // (500 to 10920): the graph, centred at 2162.5, moves left as far as they need.
    const double x1 = clears(picture)[0].p1.x() + 7095;
    EXPECT_LE(clears(picture)[0].p1.x(), (W - 7095) / 2);
    EXPECT_GE(clears(picture)[0].p1.x(), 500);
    const RecordedItem omc = textItem(picture, QStringLiteral("O.M.C.")),
                       unit = textItem(picture, QStringLiteral("g/cm^3"));
    EXPECT_GT(omc.box.left(), x1);
    EXPECT_DOUBLE_EQ(omc.p1.y(), T + 26 * h);
    EXPECT_GT(picture.images().back().p1.x(), x1);
    EXPECT_DOUBLE_EQ(unit.p1.y(), T + 27 * h);
    EXPECT_LE(unit.box.right(), 10920);
    EXPECT_LT(textItem(picture, QStringLiteral("1.841")).box.right(), unit.box.left());
}

// The last can weighed a hundred times over (115550.00 wet, 110000.00 dry on 100000.00: 5550 / 10000 = 55.50 %):
// its six-digit weights print scaled down into the narrow can column, 7 point at the least, and no value runs past
// a column's rule or the page's frame, on paper or in the preview.
TEST(CompactionReport, WeightsTypedAHundredTimesTooLargeFitTheirCells)
{
    CompactionReportData d = reportData();
    const char *can[3] = {"115550.00", "110000.00", "100000.00"};
    for (int k = 0; k < 3; ++k)
        d.water.setCell(kCanWetRow + k, kCans, QString::fromLatin1(can[k]));
    CalculateWaterContent(d.water);
    ASSERT_EQ(d.water.cell(kCanWaterContentRow, kCans).trimmed(), "55.50");
    RecordingSurface paper, picture;
    DrawCompactionReport(paper, d, PageBrand{});
    DrawCompactionPreviewPage(picture, d, PageBrand{});
    const PageMetrics a4 = a4PageMetrics();
    for (const RecordingSurface *page : {&paper, &picture}) {
        const QStringList faults = lintPage(page->items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        const RecordedItem weight = textItem(*page, QStringLiteral("110000.00"));
        EXPECT_LT(weight.font.size, 13);
        EXPECT_GE(weight.font.size, 7);
    }
}

// The printed page read back from the PDF: table values, the results, the title pair and the page number.
TEST(CompactionReport, PrintedPdfCarriesTablesResultsAndTitles)
{
    for (const bool standard : {true, false}) {
        ReportProject f(QStringLiteral("COMPACTS_pdf.mdb"));
        const CompactionReportData d =
            reportData(standard ? kStandard + QStringLiteral("\nStandard Compaction Test") : kModified);
        MessageCapture messages;
        ASSERT_TRUE(PrintCompactionReport(nullptr, d, f.project, f.path, false, PrintTo::Pdf));
        const QString pdf = f.folder + QStringLiteral("COMPACTS_pdf.pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString page = pdfPageText(pdf, 1, true).simplified();
        QStringList expected{"Water Content Determination",
                             "Density Determination",
                             "O.M.C.",
                             "Page : 1",
                             "Weight of Hammer",
                             "2.5 kg",
                             "O.M.C. : 15.160%",
                             ": 1.841 g/cm^3",
                             "Water Content (%) 11.11 11.11 15.38 15.40 17.65 17.65",
                             "Dry Density (g/cm^3) 1.70 1.84 1.78",
                             "Wt. of Soil in Mold (g) 1780.00 2000.00 1970.00"};
        expected << (standard ? QStringLiteral("Standard Compaction Test") : QStringLiteral("Modified Compaction Test"))
                 << (standard ? kStandard : kModified);
        for (const QString &v : expected)
            EXPECT_TRUE(page.contains(v)) << v.toStdString() << "\n" << page.toStdString();
    }
}

// The form's preview: "Page " draws the page again, "Print" prints without closing, "Close" closes.
TEST(CompactionPreview, FormPreviewWithTheSmallToolbar)
{
    QTemporaryDir programDir, dataDir;
    const QString previous = ProgramFolder();
    setProgramFolder(programDir.path());
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_v.mdb"));
    ASSERT_TRUE(makeCompactionFixture(ProgramFolder(), path));
    MessageCapture boxes;
    CompactionForm form;
    form.Form_Load();
    form.CalculateWaterContent();
    form.CalculateDensity();
    form.PlotGraph();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdPreprint")));
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    const QImage page = w->pageImage();
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("mn1"))->text(), QStringLiteral("Page "));
    w->ZoomPreview(1);
    EXPECT_FALSE(w->isFullSize());
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_TRUE(w->isFullSize());
    EXPECT_EQ(w->pageImage(), page);
    if (!hasDefaultPrinter()) {
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2")));
        EXPECT_TRUE(QFileInfo::exists(dataDir.filePath(QStringLiteral("COMPACTS_v.pdf"))))
            << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    }
    EXPECT_FALSE(guard.isNull());
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    setProgramFolder(previous);
}

// The mold typed 123456.789 cm high and across into the form's boxes, then "Print Preview": each size, 853 twips
// wide in the preview's 13 point, has 540 twips up to its unit (600 less a gap), so it prints at 13 x 540 / 853 =
// 8.23 point at the most and 7 at the least, clear of its "cm", on the baseline of its label; on paper too.
TEST(CompactionPreview, AMoldSizeTypedTooLongPrintsSmallerBesideItsUnit)
{
    QTemporaryDir programDir, dataDir;
    const QString previous = ProgramFolder();
    setProgramFolder(programDir.path());
    const QString path = dataDir.filePath(QStringLiteral("COMPACTS_mold.mdb"));
    ASSERT_TRUE(makeCompactionFixture(ProgramFolder(), path));
    MessageCapture boxes;
    CompactionForm form;
    showWindow(&form);
    form.Form_Load();
    form.ensureAllPages();
    for (const char *name : {"txtHeight", "txtDia"})
        EXPECT_EQ(typeIntoBox(form.findChild<QLineEdit *>(QString::fromLatin1(name)), QStringLiteral("123456.789")),
                  QString());
    handClickShown(previewButton(form));
    closeOtherWindows(&form);
    RecordingSurface picture, paper;
    DrawCompactionPreviewPage(picture, form.reportData(), PageBrand{});
    DrawCompactionReport(paper, form.reportData(), PageBrand{});
    const auto baselineOf = [](const RecordedItem &t) {
        RecordingSurface probe;
        probe.setFont(t.font);
        return t.p1.y() + probe.textAscent();
    };
    for (const RecordingSurface *page : {&picture, &paper}) {
        const auto values = findTexts(*page, QStringLiteral("123456.789"));
        const auto units = findTexts(*page, QStringLiteral("cm"));
        ASSERT_EQ(values.size(), 2u);
        ASSERT_EQ(units.size(), 2u);
        const RecordedItem labels[2] = {textItem(*page, QStringLiteral("Height of Mold")),
                                        textItem(*page, QStringLiteral("Diameter of Mold"))};
        for (int k = 0; k < 2; ++k) {
            EXPECT_LE(values[k].box.right(), units[k].box.left());
            EXPECT_LE(values[k].pointSize, 8.24);
            EXPECT_GE(values[k].pointSize, 7);
            EXPECT_NEAR(baselineOf(values[k]), baselineOf(labels[k]), 5);
        }
        const PageMetrics a4 = a4PageMetrics();
        for (const QString &f : lintPage(page->items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight)))
            EXPECT_FALSE(f.contains(QStringLiteral("123456.789"))) << f.toStdString();
    }
    setProgramFolder(previous);
}

} // namespace
} // namespace gv
