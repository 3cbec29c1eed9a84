// The sieve report: the data sheet's coefficients, the landscape chart page with its markers, and the printed
// PDF read back with pdftotext and pdfinfo.
#include "programs/sieve/report.h"

#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "programs/checks/pagelint.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

SieveReportData workedReport()
{
    SieveReportData d;
    d.frame.thaiTitle = kSieveThaiTitle;
    d.frame.englishTitle = kSieveTitle;
    d.frame.statusText = QStringLiteral(" Database File is /data/SIEVE_A.mdb");
    d.original = QStringLiteral("500");
    const struct {
        int item;
        const char *passing;
    } rows[] = {{4, "97.60"}, {5, "45.00"}, {7, "69.60"}, {12, "0.00"}, {11, "3.50"}};
    for (int i = 0; i < 5; ++i) {
        writeSieveChoice(d.grid, i + 1, SieveSizeTable().at(rows[i].item).listText);
        d.grid.setCell(i + 1, SievePassing, QString::fromLatin1(rows[i].passing));
    }
    d.d60 = QStringLiteral("0.600");
    d.d30 = QStringLiteral("0.300");
    d.d10 = QStringLiteral("0.100");
    d.error = QStringLiteral("-0.40%");
    return d;
}

int countText(const RecordingSurface &s, const QString &text, int page)
{
    return int(findTexts(s, text, page).size());
}

TEST(SieveReport, DataSheetCoefficientsFromTheDValues)
{
    RecordingSurface s;
    SieveReportData d = workedReport();
    DrawSieveReport(s, d, PageBrand());
    EXPECT_EQ(countText(s, QStringLiteral("=   6.00"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("=   1.50"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("D60            =   0.600"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("%Error of this Test is -0.40%"), 1), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 1"), 1), 1);

    // No D10: neither coefficient is printed, not 0.00 and not a stale value.
    d.d10.clear();
    RecordingSurface blank;
    DrawSievePage1(blank, d, PageBrand(), SieveSheet::Paper);
    for (const RecordedItem &t : blank.texts())
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("=   "))) << t.text.toStdString();
    EXPECT_EQ(countText(blank, QStringLiteral("Coefficient of Curvature  , Cc "), 0), 1);
}

// The three drawings of page 1: paper, the preview (right edge W - 500, columns (W - 1000) / 8) and the hidden
// button's (yellow band, "(gm)", the logo block and the brand name again, Cc under Cu).
TEST(SieveReport, PageOneVariants)
{
    const double W = a4PageMetrics().scaleWidth;
    auto bandOf = [](const RecordingSurface &s) {
        for (const RecordedItem &r : s.rects())
            if (r.fill && r.p1.x() == 500 && r.p1.y() > 4400)
                return r;
        ADD_FAILURE() << "no heading band";
        return RecordedItem{};
    };
    RecordingSurface paper, preview, hidden;
    DrawSievePage1(paper, workedReport(), sampleBrand(), SieveSheet::Paper);
    DrawSievePage1(preview, workedReport(), sampleBrand(), SieveSheet::Preview);
    DrawSievePage1(hidden, workedReport(), sampleBrand(), SieveSheet::HiddenButton);
    EXPECT_EQ(bandOf(paper).p2.x(), W - 30);
    EXPECT_EQ(*bandOf(paper).fill, QColor(Qt::white));
    EXPECT_EQ(bandOf(preview).p2.x(), W - 500);
    EXPECT_EQ(*bandOf(hidden).fill, QColor(255, 255, 0));
    EXPECT_EQ(countText(hidden, QStringLiteral("(gm)"), 0), 3);
    EXPECT_EQ(countText(paper, QStringLiteral("(g)"), 0), 4); // the three weights and the cumulative weight
    // Column 1's opening "4.75" is centred on L + 1.5 C.
    const RecordedItem p = textItem(paper, QStringLiteral("4.75")), v = textItem(preview, QStringLiteral("4.75"));
    EXPECT_NEAR((p.box.left() + p.box.right()) / 2, 500 + 1.5 * (W - 530) / 8, 25);
    EXPECT_NEAR((v.box.left() + v.box.right()) / 2, 500 + 1.5 * (W - 1000) / 8, 25);
    // The hidden button prints the logo again into 850 x 1100 at (800, 1600) and the brand name as stored.
    ASSERT_EQ(hidden.images().size(), 2u);
    EXPECT_EQ(hidden.images()[1].p1, QPointF(800, 1600));
    EXPECT_EQ(hidden.images()[1].p2, QPointF(1650, 2700));
    EXPECT_EQ(countText(hidden, QStringLiteral("Geo Lab "), 0), 1);
    EXPECT_EQ(textItem(hidden, QStringLiteral("=   1.50")).p1.x(), textItem(hidden, QStringLiteral("=   6.00")).p1.x());
    EXPECT_NE(textItem(paper, QStringLiteral("=   1.50")).p1.x(), textItem(preview, QStringLiteral("=   1.50")).p1.x());
}

// Column 5 holds the cumulative weight retained in grams: on every sheet it is headed as on the form.
TEST(SieveReport, CumulativeWeightColumnHeadedInGrams)
{
    const double W = a4PageMetrics().scaleWidth;
    const struct {
        SieveSheet sheet;
        double C; // column width
    } sheets[] = {{SieveSheet::Paper, (W - 530) / 8},
                  {SieveSheet::Preview, (W - 1000) / 8},
                  {SieveSheet::HiddenButton, (W - 530) / 8}};
    for (const auto &c : sheets) {
        SCOPED_TRACE(int(c.sheet));
        RecordingSurface s;
        DrawSievePage1(s, workedReport(), sampleBrand(), c.sheet);
        const double top = textItem(s, QStringLiteral("Sample Prewashed")).p1.y();
        const double firstRow = textItem(s, QStringLiteral("4.75")).p1.y();
        QStringList heading;
        for (const RecordedItem &t : s.texts()) {
            const double x = (t.box.left() + t.box.right()) / 2;
            if (t.font.bold && t.p1.y() > top && t.p1.y() < firstRow && x > 500 + 5 * c.C && x < 500 + 6 * c.C)
                heading << t.text;
        }
        EXPECT_EQ(heading, QStringList({"Comulative", "Retained", "(g)"}));
    }
}

TEST(SieveReport, ChartPageIsLandscapeWithMarkersUpToThePan)
{
    RecordingSurface s;
    DrawSieveReport(s, workedReport(), PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 2);
    EXPECT_EQ(s.pageOrientation(1), Orientation::Portrait);
    EXPECT_EQ(s.pageOrientation(2), Orientation::Landscape);
    EXPECT_EQ(countText(s, QStringLiteral("U.S. Standard Sieve Size"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Page : 2"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("PATICLE SIZE DISTRIBUTION CURVE"), 2), 1);

    // A4 landscape: 16840 x 11900 twips. L = 2296.36, R = 15309.09, T = 3346.875, B = 9668.75, D = 13013 / 4.
    const double L = 1.5 / 11 * 16840, T = 4.5 / 16 * 11900, B = 13.0 / 16 * 11900;
    const double D = 3253, S = (B - T) / 10;
    std::vector<RecordedItem> markers;
    for (const RecordedItem &e : s.ellipses())
        if (e.page == 2)
            markers.push_back(e);
    ASSERT_EQ(markers.size(), 3u); // #4, #10, #40; the Pan ends them
    EXPECT_NEAR(markers[1].p1.x(), L + 1.6990 * D, 0.5);
    EXPECT_NEAR(markers[1].p1.y(), B - 4.5 * S, 0.5);
    EXPECT_EQ(markers[1].rx, 40);
}

// Percentages passing of a hundred times too much (9760 % on #4, 4500 % on #10): those sieves get no marker off
// the chart, the curve through them is cut at the chart's top (y = T), and #40's 69.6 % keeps its marker at
// B - 6.96 S. Nothing is drawn over the page's titles or off the page.
TEST(SieveReport, PercentagesPastAHundredStayOnTheChart)
{
    SieveReportData d = workedReport();
    d.grid.setCell(1, SievePassing, QStringLiteral("9760"));
    d.grid.setCell(2, SievePassing, QStringLiteral("4500"));
    d.curve = true;
    d.points = TextTable(4, 2);
    const char *points[3][2] = {{"4.75", "9760"}, {"2", "4500"}, {"0.425", "69.6"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 2; ++c)
            d.points.setCell(r, c, QString::fromLatin1(points[r - 1][c]));
    RecordingSurface s;
    DrawSievePage2(s, d, 2);
    const PageMetrics a4 = a4PageMetrics(Orientation::Landscape);
    const QStringList faults = lintPage(s.items(), QRectF(0, 0, a4.scaleWidth, a4.scaleHeight));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    const double T = 4.5 / 16 * 11900, B = 13.0 / 16 * 11900, S = (B - T) / 10;
    ASSERT_EQ(s.ellipses().size(), 1u);
    EXPECT_NEAR(s.ellipses()[0].p1.y(), B - 6.96 * S, 0.5);
    int curve = 0;
    for (const RecordedItem &l : s.lines())
        if (l.style == DrawStyle::Solid && l.p1.x() != l.p2.x() && l.p1.y() != l.p2.y()) {
            ++curve;
            EXPECT_GE(std::min(l.p1.y(), l.p2.y()), T - 1.5);
        }
    EXPECT_EQ(curve, 1); // #10 to #40, cut where it leaves the top; #4 to #10 lies wholly above the chart
}

// Near the chart's edges the page marks a sieve as the form's chart does, by its percentage: 100.004 % (shown as
// 100.00) and -0.004 % are on the chart, 100.02 % is not.
TEST(SieveReport, PointsAtTheChartsEdgesAreMarkedAsOnTheForm)
{
    SieveReportData d = workedReport();
    d.grid.setCell(1, SievePassing, QStringLiteral("100.004"));
    d.grid.setCell(2, SievePassing, QStringLiteral("100.02"));
    d.grid.setCell(3, SievePassing, QStringLiteral("-0.004"));
    d.curve = false;
    RecordingSurface s;
    DrawSievePage2(s, d, 2);
    const double T = 4.5 / 16 * 11900, B = 13.0 / 16 * 11900;
    ASSERT_EQ(s.ellipses().size(), 2u);
    EXPECT_NEAR(s.ellipses()[0].p1.y(), T, 0.5);
    EXPECT_NEAR(s.ellipses()[1].p1.y(), B, 0.5);
}

TEST(SieveReport, PrintedPdfReadsBack)
{
    ReportProject f(QStringLiteral("SIEVE_pdf.mdb"));
    MessageCapture messages;
    ASSERT_TRUE(PrintSieveReport(nullptr, workedReport(), f.project, f.path, SieveSheet::Paper, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("SIEVE_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString page1 = pdfPageText(pdf, 1).simplified();
    for (const char *v :
         {"Sieve Analysis Test", "Sample Prewashed", "97.60", "45.00", "0.600", "6.00", "1.50", "-0.40%", "Page : 1"})
        EXPECT_TRUE(page1.contains(QString::fromLatin1(v))) << v << "\n" << page1.toStdString();
    const QString page2 = pdfPageText(pdf, 2).simplified();
    for (const char *v : {"U.S. Standard Sieve Size", "Page : 2", "Gravel", "Grain Size(mm)"})
        EXPECT_TRUE(page2.contains(QString::fromLatin1(v))) << v << "\n" << page2.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d+)? x 842"))))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page +2 size: +842(\\.\\d+)? x 595"))))
        << out.toStdString();
}

// The unit after D60, D30 and D10 prints at the sheet's 14 point and ends 100 twips or more inside the grading box's
// right side: W - 30 = 11390 on paper and by the hidden button, W - 500 = 10920 in the preview.
TEST(SieveReport, DValueUnitsStandClearOfTheGradingBox)
{
    const struct {
        SieveSheet sheet;
        double boxRight;
    } sheets[] = {{SieveSheet::Paper, 11390}, {SieveSheet::HiddenButton, 11390}, {SieveSheet::Preview, 10920}};
    for (const auto &c : sheets) {
        SCOPED_TRACE(int(c.sheet));
        RecordingSurface s;
        DrawSievePage1(s, workedReport(), PageBrand(), c.sheet);
        const auto units = findTexts(s, QStringLiteral("mm"));
        ASSERT_EQ(units.size(), 3u);
        for (const RecordedItem &u : units) {
            EXPECT_DOUBLE_EQ(u.pointSize, 14);
            EXPECT_LE(u.box.right(), c.boxRight - 100);
        }
        EXPECT_LT(textItem(s, QStringLiteral("D60            =   0.600")).box.right(), units[0].box.left());
    }
}

// In the preview the title box ends at W - 500 = 10920: the page number and every general-data value end inside it.
TEST(SieveReport, PreviewHeaderEndsInsideItsTitleBox)
{
    SieveReportData d = workedReport();
    d.frame.general = {QStringLiteral("Bridge foundation"),
                       QStringLiteral("14/12/2026"),
                       QStringLiteral("S-1"),
                       QStringLiteral("Lampang"),
                       QStringLiteral("Somchai"),
                       QStringLiteral("B-2"),
                       QStringLiteral("Clay"),
                       QStringLiteral("Malee"),
                       QStringLiteral("1.50")};
    RecordingSurface s;
    DrawSievePage1(s, d, sampleBrand(), SieveSheet::Preview);
    for (const char *text : {"Page : 1", " : S-1", " : B-2", " : 1.50"})
        EXPECT_LE(textItem(s, QString::fromLatin1(text)).box.right(), 10920) << text;
}

} // namespace
} // namespace gv
