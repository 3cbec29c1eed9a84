// The direct shear report: continuation paging of the readings table, the data sheet, the graphs and results
// pages, the printed PDF read back with pdftotext, and the preview's small toolbar through the main form.
#include "programs/vornash/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/checks/handtesting.h"
#include "programs/vornash/form.h"
#include "programs/vornash/graphs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

namespace gv {
namespace {

using namespace reporttest;

// A report whose readings grid ends at row `lastRow`; cell (r, 0) reads "h<r>", cell (r, 12) "e<r>".
ShearReportData reportData(int lastRow)
{
    SoilGeneralData g;
    g.project = QStringLiteral("Dam site");
    ShearReportData d;
    d.frame = shearPageFrame(QStringLiteral("Database File is /data/DIRECT_a.mdb"), g);
    d.ringNumber = QStringLiteral("PR-7");
    d.ringConstant = QStringLiteral("0.36");
    d.readings.setRows(lastRow + 1);
    for (int r = kShearFirstReadingRow; r <= lastRow; ++r) {
        d.readings.setCell(r, 0, QStringLiteral("h%1").arg(r));
        d.readings.setCell(r, 12, QStringLiteral("e%1").arg(r));
    }
    for (int r = 0; r < kShearSampleRows; ++r)
        for (int c : {1, 3, 4, 5})
            d.sample.setCell(r, c, QStringLiteral("v%1_%2").arg(r).arg(c));
    return d;
}

TEST(ShearReport, ContinuationPagesFollowTheReadings)
{
    // Last grid row N -> continuation pages: page 1 holds rows 2-17, each continuation page 33 rows.
    const struct {
        int last, continuation;
    } cases[] = {{2, 0}, {17, 0}, {18, 1}, {50, 1}, {51, 2}, {83, 2}, {84, 3}, {100, 3}, {116, 3}, {117, 4}};
    for (const auto &c : cases) {
        const ShearReportData d = reportData(c.last);
        EXPECT_EQ(shearContinuationPages(c.last + 1), c.continuation) << c.last;
        EXPECT_EQ(shearReportPageNumbers(d), (std::array<int, 3>{1, 2 + c.continuation, 3 + c.continuation}));
        RecordingSurface s;
        DrawShearReport(s, d, PageBrand{});
        const int pages = 3 + c.continuation;
        ASSERT_EQ(s.pages(), pages) << c.last;
        for (int p = 1; p <= pages; ++p) {
            EXPECT_EQ(findTexts(s, QStringLiteral("Page : %1").arg(p), p).size(), 1u) << c.last << " page " << p;
            const bool continuation = p >= 2 && p <= 1 + c.continuation;
            EXPECT_EQ(findText(s, QStringLiteral("Penetration Data (Continue)"), p).has_value(), continuation) << p;
        }
        EXPECT_TRUE(findText(s, QStringLiteral("Result Data"), pages));
        // Every row once, on its page: rows 2-17 on page 1, then 33 a page in order.
        for (int r = kShearFirstReadingRow; r <= c.last; ++r) {
            const auto found = findTexts(s, QStringLiteral("h%1").arg(r));
            ASSERT_EQ(found.size(), 1u) << r;
            EXPECT_EQ(found[0].page, r <= 17 ? 1 : 2 + (r - 18) / 33) << r;
            EXPECT_EQ(findText(s, QStringLiteral("e%1").arg(r))->page, found[0].page) << r;
        }
    }
}

TEST(ShearReport, RowSlotsAndRulesOfFirstAndContinuationSheets)
{
    RecordingSurface s;
    DrawShearDataSheet(s, reportData(51), PageBrand{}, ShearPageOptions{});
    ASSERT_EQ(s.pages(), 3);
    const double th = heightAt(12.5), thBold = heightAt(12.5, true);
    const double c = (s.scaleWidth() - 1000 - 1000) / 12;

    // Page 1: reading r at Y0 + (r + 17) TH; the cell is centred in its column by the text as held.
    EXPECT_NEAR(findText(s, QStringLiteral("h2"))->p1.y(), 4400 + 19 * th, 0.01);
    EXPECT_NEAR(findText(s, QStringLiteral("h17"))->p1.y(), 4400 + 34 * th, 0.01);
    const RecordedItem e2 = *findText(s, QStringLiteral("e2"));
    EXPECT_NEAR(e2.p1.x() + widthAt(QStringLiteral("e2"), 12.5) / 2, 500 + 1000 + 11.5 * c, 0.01);
    // Continuation pages: first row in slot 6 below the caption line at 3400, the 33rd in slot 38.
    EXPECT_NEAR(findText(s, QStringLiteral("h18"))->p1.y(), 3400 + 5 * th, 0.01);
    EXPECT_NEAR(findText(s, QStringLiteral("h50"))->p1.y(), 3400 + 37 * th, 0.01);
    EXPECT_NEAR(findText(s, QStringLiteral("h51"))->p1.y(), 3400 + 5 * th, 0.01);
    const RecordedItem caption = *findText(s, QStringLiteral("Penetration Data (Continue)"), 3);
    EXPECT_EQ(caption.p1, QPointF(500, 3400));
    EXPECT_TRUE(caption.font.bold);
    EXPECT_EQ(caption.font.size, 12.5);

    // Thin horizontal rules: page 1 rules all 16 slots (plus the sample table's 10 and each row's own);
    // a continuation page only under its rows, while its frame reaches slot 38.
    auto thinRules = [&](int page) {
        int n = 0;
        for (const RecordedItem &l : s.lines())
            n += l.page == page && l.penWidth == 1 && l.p1.y() == l.p2.y();
        return n;
    };
    EXPECT_EQ(thinRules(1), 10 + 16 + 16);
    EXPECT_EQ(thinRules(2), 33);
    EXPECT_EQ(thinRules(3), 1);
    double frameBottom = 0;
    for (const RecordedItem &r : s.rects())
        if (r.page == 3)
            frameBottom = std::max(frameBottom, r.p2.y());
    EXPECT_NEAR(frameBottom, 3400 + 38 * thBold, 0.01);

    // The band: "Sample No." and the specimen numbers 1, 2, 3 four times, each with its sign blank.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(findTexts(s, QStringLiteral(" %1").arg(n), 1).size(), 4u);
    EXPECT_EQ(findTexts(s, QStringLiteral("(x 0.01 mm)"), 2).size(), 2u);
}

TEST(ShearReport, DataSheetPrintsRingTestTypeAndSampleValues)
{
    ShearReportData d = reportData(3);
    d.readings.setCell(2, 3, QStringLiteral("  7  ")); // trimmed, but centred by its width with the blanks
    RecordingSurface cu;
    DrawShearDataSheet(cu, d, PageBrand{}, ShearPageOptions{});
    d.uu = true;
    RecordingSurface uu;
    DrawShearDataSheet(uu, d, PageBrand{}, ShearPageOptions{});

    const double th = heightAt(12.5), xr = cu.scaleWidth() - 500, w = (cu.scaleWidth() - 7500) / 4;
    const RecordedItem ring = *findText(cu, QStringLiteral("Proving Ring No.   :   PR-7"));
    EXPECT_EQ(ring.p1, QPointF(700, 4400));
    EXPECT_EQ(ring.font.size, 12.5);
    const RecordedItem cuText = *findText(cu, QStringLiteral("Type of Test   :   CU Test"));
    const RecordedItem uuText = *findText(uu, QStringLiteral("Type of Test   :   UU Test"));
    EXPECT_NEAR(uuText.p1.x(), xr - 200 - widthAt(uuText.text, 12.5), 0.01);
    EXPECT_DOUBLE_EQ(cuText.p1.x(), uuText.p1.x());
    const QString k = QStringLiteral("Proving Ring Constant (K)   :   0.36  kg/DIV");
    EXPECT_NEAR(findText(cu, k)->p1.x() + widthAt(k, 12.5) / 2, 500 + (xr - 500) / 2, 0.01);

    // Values centred in their columns on their rows; row 10 has the average only, over the three specimens.
    const struct {
        const char *text;
        double centre;
        int row;
    } cells[] = {{"v0_1", 500 + 3250 + w / 2, 1},
                 {"v0_3", 500 + 6500 + 1.5 * w, 1},
                 {"v8_5", 500 + 6500 + 3.5 * w, 9},
                 {"v9_1", 500 + 3250 + w / 2, 10},
                 {"v9_3", 500 + 6500 + 2.5 * w, 10}};
    for (const auto &c : cells) {
        const auto item = findText(cu, QString::fromLatin1(c.text));
        ASSERT_TRUE(item) << c.text;
        EXPECT_NEAR(item->p1.x() + widthAt(item->text, 12.5) / 2, c.centre, 0.01) << c.text;
        EXPECT_NEAR(item->p1.y(), 4400 + (c.row + 2) * th, 0.01) << c.text;
    }
    EXPECT_FALSE(findText(cu, QStringLiteral("v9_4")));
    EXPECT_FALSE(findText(cu, QStringLiteral("v9_5")));
    const RecordedItem unit = *findText(cu, QStringLiteral("(kg/cm^2)"));
    EXPECT_NEAR(unit.p1.x() + widthAt(unit.text, 12.5), 500 + 6350 + w, 0.01);
    EXPECT_NEAR(unit.p1.y(), 4400 + 8 * th, 0.01);
    EXPECT_TRUE(findText(cu, QStringLiteral("Sample Data"))->font.bold);
    EXPECT_TRUE(findText(cu, QStringLiteral("Dry Denaity")));

    const double c = (cu.scaleWidth() - 2000) / 12;
    const RecordedItem seven = *findText(cu, QStringLiteral("7"));
    EXPECT_NEAR(seven.p1.x() + widthAt(QStringLiteral("  7  "), 12.5) / 2, 1500 + 2.5 * c, 0.01);
}

// Readings a hundred times too large ("1130064.00" beside "1695096.00") are wider than their columns at 12.5 point:
// on the first sheet, a continuation sheet and the preview each is scaled down, never under 7 point, to stand
// between its column's rules, clear of its neighbours; an ordinary reading keeps its size and centred place.
TEST(ShearReport, ReadingsWiderThanTheirColumnShrinkBetweenItsRules)
{
    ShearReportData d = reportData(18);
    const QString wide[2] = {QStringLiteral("1130064.00"), QStringLiteral("1695096.00")};
    for (int r : {2, 18})
        for (int i = 0; i < kShearReadingCols; ++i)
            d.readings.setCell(r, i, wide[i % 2]);
    d.readings.setCell(3, 5, QStringLiteral(" 12.50"));
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "paper");
        ShearPageOptions opt;
        opt.preview = preview;
        RecordingSurface s;
        DrawShearDataSheet(s, d, PageBrand{}, opt);
        const double c = (s.scaleWidth() - 2000) / 12;
        // Column bands: the 1000-twip displacement column, then twelve of width c.
        const auto band = [&](double x) {
            if (x < 1500)
                return std::pair(500.0, 1500.0);
            const int i = int((x - 1500) / c);
            return std::pair(1500 + i * c, 1500 + (i + 1) * c);
        };
        std::vector<RecordedItem> values;
        for (const RecordedItem &t : s.texts())
            if (t.text == wide[0] || t.text == wide[1])
                values.push_back(t);
        ASSERT_EQ(values.size(), preview ? 13u : 26u);
        for (const RecordedItem &t : values) {
            SCOPED_TRACE(::testing::Message() << "page " << t.page << " at " << t.p1.x());
            const auto [left, right] = band(t.p1.x());
            EXPECT_GT(t.box.left(), left);
            EXPECT_LT(t.box.right(), right);
            EXPECT_GE(t.pointSize, 7);
        }
        const double size = preview ? 13 : 12.5;
        const RecordedItem ordinary = *findText(s, QStringLiteral("12.50"));
        EXPECT_EQ(ordinary.pointSize, size);
        EXPECT_NEAR(ordinary.p1.x(), 1500 + 4.5 * c - widthAt(QStringLiteral(" 12.50"), size) / 2, 0.01);
    }
}

TEST(ShearReport, ResultsPageTableMaximaAndStrip)
{
    ShearReportData d = reportData(5);
    // Specimen 1 peaks at 0.6, specimen 2 has only negative or blank stresses, specimen 3 a text and 1.35.
    const char *stresses[4][3] = {
        {"0.25", "-0.10", "abc"}, {"0.60", "", "1.35"}, {"0.55", "-0.2", "1.35"}, {"", "   ", "0.9"}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            d.readings.setCell(2 + i, 10 + j, QString::fromLatin1(stresses[i][j]));
    EXPECT_EQ(resultsMaxima(d.readings), (std::array<float, 3>{0.6f, 0.0f, 1.35f}));
    d.cohesion = QStringLiteral("= 0.350   ksc");
    d.phi = QStringLiteral("= 26.565   degree");

    RecordingSurface s;
    DrawShearResultsPage(s, d, PageBrand{}, ShearPageOptions{});
    const double H = heightAt(13), W = (s.scaleWidth() - 1000) / 4;
    const RecordedItem caption = *findText(s, QStringLiteral("Result Data"));
    EXPECT_EQ(caption.p1, QPointF(500, 3200));
    // The size the header leaves without a brand (16), scaled down where the stand-in face's line would run into
    // the table a 13-point line below.
    EXPECT_LE(caption.font.size, 16);
    EXPECT_GT(caption.font.size, 12);
    EXPECT_LE(caption.box.bottom(), 3200 + H);
    EXPECT_TRUE(caption.font.bold);
    const RecordedItem head = *findText(s, QStringLiteral("Text No."));
    EXPECT_NEAR(head.p1.x() + widthAt(QStringLiteral("Test No."), 13, true) / 2, 500 + W / 2, 0.01);
    EXPECT_NEAR(head.p1.y(), 3200 + H, 0.01);
    EXPECT_TRUE(head.font.bold);
    // Specimen rows on consecutive lines; the maxima as numbers with a sign blank, centred by their digits.
    const struct {
        const char *text;
        int row;
    } maxima[] = {{" 0.6", 0}, {" 0", 1}, {" 1.35", 2}};
    for (const auto &m : maxima) {
        const auto item = findText(s, QString::fromLatin1(m.text));
        ASSERT_TRUE(item) << m.text;
        EXPECT_NEAR(item->p1.y(), 3200 + (2 + m.row) * H, 0.01) << m.text;
        EXPECT_NEAR(item->p1.x() + widthAt(item->text.mid(1), 13) / 2, 500 + 3.5 * W, 0.01) << m.text;
        EXPECT_FALSE(item->font.bold);
    }
    EXPECT_NEAR(findText(s, QStringLiteral("v8_4"))->p1.y(), 3200 + 3 * H, 0.01); // water content, specimen 2
    EXPECT_NEAR(findText(s, QStringLiteral("v5_5"))->p1.y(), 3200 + 4 * H, 0.01); // normal stress, specimen 3
    const QString left = QStringLiteral("Conhesion  = 0.350   ksc");
    const RecordedItem strip = *findText(s, left);
    EXPECT_NEAR(strip.p1.x() + widthAt(left, 13) / 2, 500 + W, 0.01);
    EXPECT_NEAR(strip.p1.y(), 3200 + 23 * H, 0.01);
    EXPECT_TRUE(findText(s, QStringLiteral("Internal Friction Angle  = 26.565   degree")));

    // With a brand the caption is at 14; the preview keeps the header's weight for the whole table.
    RecordingSurface branded, preview, previewBranded;
    DrawShearResultsPage(branded, d, sampleBrand(), ShearPageOptions{});
    const RecordedItem brandedCaption = *findText(branded, QStringLiteral("Result Data"));
    EXPECT_LE(brandedCaption.font.size, 14);
    EXPECT_GT(brandedCaption.font.size, 12);
    EXPECT_LE(brandedCaption.box.bottom(), 3200 + H);
    ShearPageOptions opt;
    opt.preview = true;
    opt.pageNumber = 3;
    DrawShearResultsPage(preview, d, PageBrand{}, opt);
    DrawShearResultsPage(previewBranded, d, sampleBrand(), opt);
    EXPECT_EQ(findText(preview, QStringLiteral("Result Data"))->font.size, 13);
    EXPECT_TRUE(findText(preview, QStringLiteral(" 0.6"))->font.bold);
    EXPECT_FALSE(findText(previewBranded, QStringLiteral("Text No."))->font.bold);
    EXPECT_DOUBLE_EQ(findText(preview, QStringLiteral("Page : 3"))->p1.y(), preview.height() - 1400);
}

TEST(ShearReport, GraphsStandWhereThePagesCopyThem)
{
    ShearReportData d = reportData(3);
    std::array<QRectF, 3> targets;
    for (int g = 0; g < 3; ++g)
        d.graphs[g] = [&targets, g](Surface &, const QRectF &target) { targets[g] = target; };
    RecordingSurface s;
    DrawShearReport(s, d, PageBrand{});
    const double x = 500 + (11000 - 9255) / 2.0;
    EXPECT_EQ(targets[0], QRectF(x, 3500, 9255, 4455));
    EXPECT_EQ(targets[1], QRectF(x, 4500 + 4455, 9255, 4455));
    EXPECT_EQ(targets[2], QRectF(x, 5500, 9255, 4455));

    // A graph never plotted shows its cleared frames at the same place.
    RecordingSurface empty;
    DrawShearGraphsPage(empty, reportData(3), PageBrand{}, ShearPageOptions{});
    bool grey = false;
    for (const RecordedItem &item : empty.items())
        grey = grey || (item.kind == RecordedItem::Kind::Clear && item.p1 == QPointF(x, 3500));
    EXPECT_TRUE(grey);
}

// Report data calculated from typed readings, with the graphs the form plots after "Plot Graph".
ShearReportData calculatedReport(const QList<QStringList> &rows, const QString &ringConstant)
{
    ShearReportData d = reportData(kShearFirstReadingRow + int(rows.size()) - 1);
    d.sample = TextTable(kShearSampleRows, kShearSampleCols);
    d.sample.setCell(kRowSquare, kShearSampleColumn, QStringLiteral("6"));
    for (int j = 0; j < kShearSpecimens; ++j)
        d.sample.setCell(kRowNormalLoad, kShearFirstSpecimenColumn + j, QString::number(18 << j));
    d.readings = TextTable(kShearFirstReadingRow + int(rows.size()), kShearReadingCols);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            d.readings.setCell(kShearFirstReadingRow + r, c, rows[r][c]);
    d.ringConstant = ringConstant;
    CalculateShearTest(d.sample, d.readings, ringConstant);
    const ShearGraphScales scales = ShearGraphScalesOf(d.readings);
    const FailureEnvelope e = FitFailureEnvelope(d.sample, d.readings);
    const TextTable readings = d.readings;
    d.graphs[int(ShearReportGraph::ShearStress)] = [readings, scales](Surface &s, const QRectF &target) {
        DrawShearStressGraph(s, target, readings, scales);
    };
    d.graphs[int(ShearReportGraph::Displacement)] = [readings, scales](Surface &s, const QRectF &target) {
        DrawDisplacementGraph(s, target, readings, scales);
    };
    d.graphs[int(ShearReportGraph::Envelope)] = [e](Surface &s, const QRectF &target) {
        DrawEnvelopeGraph(s, target, e);
    };
    d.cohesion = e.cohesionText;
    d.phi = e.phiText;
    return d;
}

TEST(ShearReport, GraphsPageDrawsTheThreeCurvesOfATestStartingAtZero)
{
    // The usual readings: everything 0 at the start. K 0.36 on 36 cm^2 makes a reading of 10 div 0.10 kg/cm^2.
    const ShearReportData d = calculatedReport({{"0", "0", "0", "0", "0", "0", "0"},
                                                {"100", "5", "6", "7", "20", "30", "40"},
                                                {"200", "8", "9", "10", "30", "50", "70"},
                                                {"300", "9", "10", "11", "35", "60", "90"}},
                                               QStringLiteral("0.36"));
    ASSERT_EQ(d.readings.cell(2, kColStress1), "0.00");
    ASSERT_EQ(d.readings.cell(5, kColStress1 + 2), "0.90");
    RecordingSurface s;
    DrawShearReport(s, d, PageBrand{});
    const int graphsPage = shearReportPageNumbers(d)[1];
    // Four points a specimen on each graph of the page, in the specimen's colour.
    for (const QColor &colour : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)}) {
        int circles = 0;
        for (const RecordedItem &e : s.ellipses())
            circles += e.page == graphsPage && e.color == colour;
        EXPECT_EQ(circles, 2 * 4) << colour.name().toStdString();
    }
    // The legends stand apart, each beside its own curve's end.
    std::set<double> legendHeights;
    for (int j = 1; j <= 3; ++j) {
        const auto legend = findText(s, QStringLiteral("Line %1").arg(j), graphsPage);
        ASSERT_TRUE(legend) << j;
        legendHeights.insert(legend->p1.y());
    }
    EXPECT_EQ(legendHeights.size(), 3u);
}

TEST(ShearReport, StressesBeyondSinglePrecisionPrintBlankNeverInf)
{
    // A ring constant of 1E300 makes stresses that no single-precision maximum can hold.
    const ShearReportData d = calculatedReport(
        {{"0", "", "", "", "0", "0", "0"}, {"100", "", "", "", "40", "60", "95"}}, QStringLiteral("1E300"));
    RecordingSurface s;
    DrawShearReport(s, d, PageBrand{});
    for (const RecordedItem &t : s.texts()) {
        EXPECT_FALSE(t.text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.text.toStdString();
        EXPECT_FALSE(t.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.text.toStdString();
    }
    // The maxima of the results table stay blank (or 0 where no stress could be kept at all).
    for (float v : resultsMaxima(d.readings))
        EXPECT_TRUE(v == 0 || singleText(v).isEmpty()) << v;
    // And the user is told why the graphs and the envelope are missing.
    EXPECT_FALSE(ShearGraphScalesOf(d.readings).messages.isEmpty());
    EXPECT_FALSE(FitFailureEnvelope(d.sample, d.readings).messages.isEmpty());
}

TEST(ShearReport, BrandOnEveryPageAndTheHiddenButtonsLayout)
{
    RecordingSurface s;
    DrawShearReport(s, reportData(20), sampleBrand());
    ASSERT_EQ(s.pages(), 4);
    // Logo at 710 on the data sheet and the later pages, at 720 on the continuation page.
    std::vector<double> logoX;
    for (const RecordedItem &im : s.images())
        logoX.push_back(im.p1.x());
    EXPECT_EQ(logoX, (std::vector<double>{710, 720, 710, 710}));
    // The name: trimmed on page 1 and on the continuation page, as stored on the graphs and results pages.
    for (int p : {1, 2})
        EXPECT_TRUE(findText(s, QStringLiteral("Geo Lab"), p)) << p;
    for (int p : {3, 4})
        EXPECT_TRUE(findText(s, QStringLiteral("Geo Lab "), p)) << p;

    RecordingSurface older;
    DrawShearReport(older, reportData(3), sampleBrand(), true);
    const RecordedItem again = *findText(older, QStringLiteral("Geo Lab "), 1);
    EXPECT_EQ(again.font.size, 16);
    EXPECT_NEAR(again.p1.y(), 6.8 * heightAt(14), 0.01);
    int yellow = 0;
    for (const RecordedItem &r : older.rects())
        yellow += r.fill && *r.fill == QColor(255, 255, 0);
    EXPECT_EQ(yellow, 2); // the short headers of pages 2 and 3
}

TEST(ShearReport, PreviewPageOneShowsTheFirstSixteenReadingsAtThirteenPoint)
{
    ShearPageOptions opt;
    opt.preview = true;
    RecordingSurface s;
    DrawShearDataSheet(s, reportData(40), PageBrand{}, opt);
    EXPECT_EQ(s.pages(), 1);
    EXPECT_TRUE(findText(s, QStringLiteral("h17")));
    EXPECT_FALSE(findText(s, QStringLiteral("h18")));
    EXPECT_NEAR(findText(s, QStringLiteral("h17"))->p1.y(), 4400 + 34 * heightAt(13), 0.01);
    EXPECT_EQ(findText(s, QStringLiteral("Sample Data"))->font.size, 13);
    EXPECT_TRUE(findText(s, QStringLiteral("Page : 1")));
}

// The hand-worked example: normal stresses 0.5, 1 and 2 kg/cm^2 with peaks 0.6, 0.85 and 1.35 kg/cm^2. By hand the
// least-squares line has slope (3 x 3.85 - 3.5 x 2.8) / (3 x 5.25 - 3.5^2) = 0.5 and intercept
// (2.8 - 0.5 x 3.5) / 3 = 0.350: cohesion 0.350 ksc, friction angle atan 0.5 = 26.565 degrees.
TEST(ShearReport, PrintedResultsPageCarriesTheHandCalculatedEnvelope)
{
    ReportProject f(QStringLiteral("DIRECT_pdf.mdb"));

    ShearReportData d = reportData(20); // one continuation page: the results page is page 4
    const char *sigma[3] = {"0.50", "1.00", "2.00"}, *water[3] = {"18.20", "19.40", "20.60"};
    const double peak[3] = {0.6, 0.85, 1.35};
    for (int j = 0; j < 3; ++j) {
        d.sample.setCell(kRowNormalStress, 3 + j, QString::fromLatin1(sigma[j]));
        d.sample.setCell(kRowWaterContent, 3 + j, QString::fromLatin1(water[j]));
        for (int r = 2; r <= 20; ++r)
            d.readings.setCell(r, 10 + j, Format(peak[j] * (r == 9 ? 1 : 0.5), u"#0.00"));
    }
    const FailureEnvelope e = FitFailureEnvelope(d.sample, d.readings);
    d.cohesion = e.cohesionText;
    d.phi = e.phiText;
    d.graphs[2] = [e](Surface &s, const QRectF &target) { DrawEnvelopeGraph(s, target, e); };

    MessageCapture messages;
    ASSERT_TRUE(PrintShearReport(nullptr, d, f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("DIRECT_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page = pdfPageText(pdf, 4, true);
    for (const char *v : {"Result Data", "Page : 4", "Conhesion = 0.350 ksc", "Internal Friction Angle = 26.565 degree",
                          "0.6", "0.85", "1.35", "0.50", "18.20", "20.60"})
        EXPECT_TRUE(page.simplified().contains(QString::fromLatin1(v))) << v << "\n" << page.toStdString();
    // The specimen rows read across: number, water content, normal stress, maximum shear stress.
    EXPECT_TRUE(page.simplified().contains(QStringLiteral("2 19.40 1.00 0.85"))) << page.toStdString();
}

// The form's preview window: the small toolbar switches pages, prints without closing, and closes.
TEST(ShearPreview, FormPreviewSwitchesPagesWithTheSmallToolbar)
{
    ReportProject f(QStringLiteral("DIRECT_v.mdb"));
    ASSERT_EQ(writeRecentProject(ProgramFolder(), f.path), QString());
    MessageCapture boxes;
    VornashForm form;
    form.Form_Load();
    ReadingsGrid *sample = form.findChild<ReadingsGrid *>(QStringLiteral("MSHSdata"));
    ReadingsGrid *readings = form.findChild<ReadingsGrid *>(QStringLiteral("MSHPenetration"));
    const QStringList column1{"6", "", "2", "150", "290"};
    for (int r = 0; r < column1.size(); ++r)
        sample->setTextMatrix(r, 1, column1[r]);
    for (int j = 0; j < 3; ++j)
        sample->setTextMatrix(4, 3 + j, QString::number(18 << j));
    readings->setRows(25);
    for (int r = 2; r < 25; ++r) {
        readings->setTextMatrix(r, 0, QString::number(10 * (r - 1)));
        for (int j = 0; j < 3; ++j)
            readings->setTextMatrix(r, 4 + j, QString::number((j + 1) * (r < 12 ? r : 24 - r)));
    }
    showWindow(&form);
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdCal")));
    handClickShown(form.findChild<QPushButton *>(QStringLiteral("cmdGraph")));
    QPushButton *preview = form.findChild<QPushButton *>(QStringLiteral("cmdPreprint"));
    ASSERT_TRUE(preview->isEnabled());
    handClickShown(preview);
    PreviewWindow *w = form.previewWindow();
    ASSERT_TRUE(w);
    QPointer<PreviewWindow> guard(w);
    const QImage page1 = w->pageImage();

    // The report data follows the form: 23 readings need one continuation page.
    const ShearReportData d = form.reportData();
    EXPECT_EQ(shearReportPageNumbers(d), (std::array<int, 3>{1, 3, 4}));
    EXPECT_EQ(d.cohesion, form.envelope().cohesionText);

    auto *menu = w->findChild<QToolButton *>(QStringLiteral("mn2"));
    ASSERT_TRUE(menu && menu->menu());
    ASSERT_EQ(menu->menu()->actions().size(), 2);
    EXPECT_EQ(menu->menu()->actions()[0]->text(), QStringLiteral("Graph 1"));
    menu->menu()->actions()[0]->trigger();
    const QImage graphs = w->pageImage();
    EXPECT_NE(graphs, page1);
    menu->menu()->actions()[1]->trigger();
    const QImage results = w->pageImage();
    EXPECT_NE(results, graphs);
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn2"))); // the drop-down button itself draws nothing
    EXPECT_EQ(w->pageImage(), results);
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn1")));
    EXPECT_EQ(w->pageImage(), page1);

    // Print (only where no printer would take the test's page): the PDF beside the project; the preview stays.
    if (!hasDefaultPrinter()) {
        handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn3")));
        EXPECT_TRUE(QFileInfo::exists(f.dir.filePath(QStringLiteral("DIRECT_v.pdf"))));
        EXPECT_EQ(w->pageImage(), page1);
    }
    EXPECT_FALSE(guard.isNull());
    handClickShown(w->findChild<QToolButton *>(QStringLiteral("mn4")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace gv
