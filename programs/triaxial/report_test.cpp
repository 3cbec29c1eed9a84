#include "programs/triaxial/report.h"

#include "frame/project/brands.h"
#include "frame/pages/reporttesting.h"
#include "platform/messages.h"
#include "programs/checks/handtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace gv {
namespace {

using namespace reporttest;

// Three specimens with the given grid row counts; cell (i, 0) of specimen j reads "s<j>r<i>".
TriaxialReportData reportData(std::array<int, 3> rows)
{
    SoilGeneralData g;
    g.project = QStringLiteral("Dam site");
    TriaxialReportData d;
    d.frame = triaxialPageFrame(QStringLiteral("Database File is /data/TRIAXIAL_a.mdb"), g);
    for (int j = 0; j < 3; ++j) {
        d.parameters[j] = {QStringLiteral("CU"),    QStringLiteral("0.5"),  QStringLiteral("0.35"),
                           QStringLiteral("20"),    QStringLiteral("18"),   QString::number(10 * (j + 1)),
                           QStringLiteral(" 3.8 "), QStringLiteral("7.60"), QStringLiteral("0")};
        d.readings[j] = TextTable(rows[j], 13);
        for (int i = 0; i < rows[j]; ++i)
            d.readings[j].setCell(i, 0, QStringLiteral("s%1r%2").arg(j + 1).arg(i));
        d.results[j] = {QStringLiteral(" %1 ").arg(10 * (j + 1)), QStringLiteral("1%1.5").arg(j),
                        QStringLiteral("%1.25").arg(j + 2)};
    }
    d.a = QStringLiteral("1.11");
    d.alpha = QStringLiteral("22.22");
    d.c = QStringLiteral("3.33");
    d.phi = QStringLiteral("44.44");
    return d;
}

TEST(TriaxialReport, SheetsPerSpecimenForTheGridSizes)
{
    // Listed rows -> sheets of 25; a full last sheet gets no empty follower.
    const struct {
        int rows, sheets;
    } cases[] = {{0, 1}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {90, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(specimenSheetCount(c.rows), c.sheets) << c.rows;
    // Every grid row is listed, the first reading included; a grid with nothing typed lists none.
    TextTable grid(3, 13);
    EXPECT_EQ(specimenListedRows(grid), 0);
    grid.setCell(0, kColDeform, QStringLiteral("0"));
    EXPECT_EQ(specimenListedRows(grid), 3);
}

TEST(TriaxialReport, PageSequenceAndNumbers)
{
    const struct {
        std::array<int, 3> rows;
        std::array<int, 4> firstPages;
        int pages;
    } cases[] = {
        {{1, 1, 1}, {1, 2, 3, 4}, 4},      {{25, 25, 25}, {1, 2, 3, 4}, 4},   {{26, 26, 26}, {1, 3, 5, 7}, 7},
        {{51, 51, 51}, {1, 4, 7, 10}, 10}, {{90, 90, 90}, {1, 5, 9, 13}, 13}, {{90, 26, 51}, {1, 5, 7, 10}, 10},
    };
    for (const auto &c : cases) {
        const TriaxialReportData d = reportData(c.rows);
        EXPECT_EQ(reportPageNumbers(d), c.firstPages);
        RecordingSurface s;
        DrawTriaxialReport(s, d, PageBrand{});
        ASSERT_EQ(s.pages(), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            EXPECT_EQ(countText(s, QStringLiteral("Page : %1").arg(p), p), 1) << p;
            int specimen = 0;
            for (int j = 0; j < 3; ++j)
                if (p >= c.firstPages[j] && p < c.firstPages[j + 1])
                    specimen = j + 1;
            if (specimen == 0) {
                EXPECT_TRUE(findText(s, QStringLiteral("Stress Path Method"), p).has_value());
                continue;
            }
            const QString caption = QStringLiteral("Data Monitor No.%1").arg(specimen);
            const bool first = p == c.firstPages[specimen - 1];
            EXPECT_TRUE(findText(s, first ? caption : caption + QStringLiteral("(Continue)"), p)) << p;
            // Every sheet carries its header's general data and its specimen's rows, 25 a sheet in order.
            EXPECT_TRUE(findText(s, QStringLiteral(" : Dam site"), p)) << p;
            const int sheet = p - c.firstPages[specimen - 1];
            const int last = std::min(25 * (sheet + 1), c.rows[specimen - 1]) - 1;
            for (int i : {25 * sheet, last})
                EXPECT_TRUE(findText(s, QStringLiteral("s%1r%2").arg(specimen).arg(i), p)) << p << " " << i;
        }
        // Every reading is on paper once, the first one (grid row 0) included.
        for (int j = 1; j <= 3; ++j)
            for (int i = 0; i < c.rows[j - 1]; ++i)
                EXPECT_EQ(countText(s, QStringLiteral("s%1r%2").arg(j).arg(i), 0), 1) << j << " " << i;
    }
}

TEST(TriaxialReport, RowsAndRulesOfFirstAndContinuationSheets)
{
    RecordingSurface s;
    TriaxialReportData d = reportData({30, 10, 1});
    d.readings[2] = TextTable(1, 13); // nothing typed
    DrawSpecimenPage(s, d, 1, PageBrand{}, ReportPageOptions{});
    ASSERT_EQ(s.pages(), 2);
    const double lh = heightAt(13), lhBold = heightAt(13, true);
    const double blockBottom = 4400 + 3 * lh;

    // The first reading and the 26th both stand on the first line of their own sheet's table.
    const RecordedItem row0 = *findText(s, QStringLiteral("s1r0"), 1);
    const RecordedItem row25 = *findText(s, QStringLiteral("s1r25"), 2);
    EXPECT_NEAR(row0.p1.y(), blockBottom + 5 * lhBold, 0.01);
    EXPECT_DOUBLE_EQ(row25.p1.y(), row0.p1.y());

    // Thin lines: two in the parameter block, then one under every row but the 25th.
    std::array<std::vector<double>, 2> thin;
    for (const RecordedItem &l : s.lines())
        if (l.penWidth == 1)
            thin[l.page - 1].push_back(l.p1.y());
    EXPECT_EQ(thin[0].size(), 2u + 24u);
    EXPECT_EQ(thin[1].size(), 2u + 5u);
    EXPECT_NEAR(thin[1].back(), blockBottom + (5 + 5) * lh, 0.01); // the 30th reading is the 5th row of its sheet

    // Frames: the first sheet holds 25 rows (30 lines), the continuation sheet is full height too.
    for (int p = 1; p <= 2; ++p) {
        std::vector<RecordedItem> boxes;
        for (const RecordedItem &r : s.rects())
            if (r.page == p)
                boxes.push_back(r);
        ASSERT_GE(boxes.size(), 4u);
        EXPECT_NEAR(boxes.back().p2.y(), blockBottom + 30 * lhBold, 0.01);
        EXPECT_NEAR(boxes.back().p1.y(), blockBottom + 2 * lhBold, 0.01);
    }

    // A shorter grid closes its frame under its last row: 10 rows, bottom at 15 bold lines.
    RecordingSurface second;
    DrawSpecimenPage(second, d, 2, PageBrand{}, ReportPageOptions{});
    EXPECT_EQ(second.pages(), 1);
    EXPECT_NEAR(second.rects().back().p2.y(), blockBottom + 15 * lhBold, 0.01);
    // An empty grid keeps the head alone: the frame ends on the head rule.
    RecordingSurface third;
    DrawSpecimenPage(third, d, 3, PageBrand{}, ReportPageOptions{});
    EXPECT_NEAR(third.rects().back().p2.y(), blockBottom + 5 * lhBold, 0.01);
}

TEST(TriaxialReport, ParameterBlockAndColumnHead)
{
    RecordingSurface s;
    DrawSpecimenPage(s, reportData({3, 3, 3}), 2, PageBrand{}, ReportPageOptions{});
    const double group = (s.scaleWidth() - 1000) / 3;
    const struct {
        const char *text;
        double x;
        int line;
    } cells[] = {{"Type of Test", 700, 0},
                 {" : CU", 2500, 0},
                 {"Sample Diameter ", 700 + 2 * group, 0},
                 {" : 3.8", 2500 + 2 * group, 0},
                 {" cm", 3100 + 2 * group, 0},
                 {"Effective Cell Pressure ", 700 + group, 2},
                 {" : 0", 2500 + 2 * group, 2},
                 {" t/m^2", 3100 + 2 * group, 2}};
    for (const auto &c : cells) {
        const auto item = findText(s, QString::fromUtf8(c.text));
        ASSERT_TRUE(item) << c.text;
        EXPECT_NEAR(item->p1.x(), c.x, 0.01) << c.text;
        EXPECT_NEAR(item->p1.y(), 4400 + c.line * heightAt(13), 0.01) << c.text;
    }
    const auto caption = findText(s, QStringLiteral("Data Monitor No.2"));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->font.bold);
    EXPECT_NEAR(caption->p1.y(), 4400 + 4 * heightAt(13), 0.01);
    // "Pore Press." is centred in column 13, on the second head line, scaled down to stay inside its rules.
    const double cw = (s.scaleWidth() - 1000) / 13;
    const auto pore = findText(s, QStringLiteral("Pore Press."));
    ASSERT_TRUE(pore);
    EXPECT_NEAR(pore->box.center().x(), 500 + 12.5 * cw, 0.5);
    EXPECT_GT(pore->box.left(), 500 + 12 * cw);
    EXPECT_LT(pore->box.right(), 500 + 13 * cw);
    EXPECT_EQ(countText(s, QStringLiteral("Load"), 1), 2);
}

// A value as long as its column (ten characters) pushes its unit on instead of running under it, and the two stay
// inside their third of the block; a short value keeps the unit at its place.
TEST(TriaxialReport, LongParameterValuesPushTheirUnitsOnInsideTheCell)
{
    TriaxialReportData d = reportData({3, 3, 3});
    d.parameters[0].strain = QStringLiteral("0.01254375");
    d.parameters[0].ring = QStringLiteral("0.45275");
    d.parameters[0].cell = QStringLiteral("1234567.89");
    RecordingSurface s;
    DrawSpecimenPage(s, d, 1, PageBrand{}, ReportPageOptions{});
    const double group = (s.scaleWidth() - 1000) / 3;
    const struct {
        const char *value, *unit;
        int column;
    } cases[] = {{" : 0.01254375", " mm/min ", 0}, {" : 0.45275", " kg/div ", 0}, {" : 1234567.89", " t/m^2 ", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const auto value = findText(s, QString::fromLatin1(c.value));
        ASSERT_TRUE(value);
        std::optional<RecordedItem> unit;
        for (const RecordedItem &u : findTexts(s, QString::fromLatin1(c.unit)))
            if (std::abs(u.baseline.y() - value->baseline.y()) < 1)
                unit = u;
        ASSERT_TRUE(unit);
        EXPECT_GE(unit->box.left(), value->box.right() - 1);
        EXPECT_LE(unit->box.right(), 500 + (c.column + 1) * group);
        EXPECT_GE(value->pointSize, 7);
    }
    // " : 20" is narrower than its 600 twips: " % " stays 2600 into its cell.
    const auto percent = findTexts(s, QStringLiteral(" % "));
    ASSERT_FALSE(percent.empty());
    EXPECT_NEAR(percent.front().p1.x(), 500 + group + 2600, 0.01);
}

// A parameter printed smaller to fit its place stands on its label's baseline: "Loading Rate : 123456.789 mm/min"
// once printed its value at about 65 % size 5.4 points above the line.
TEST(TriaxialReport, ParametersPrintedSmallerStandOnTheirLabelsBaseline)
{
    TriaxialReportData d = reportData({3, 3, 3});
    d.parameters[0].strain = QStringLiteral("123456.789");
    d.parameters[0].cell = QStringLiteral("1234567.89");
    RecordingSurface s;
    DrawSpecimenPage(s, d, 1, PageBrand{}, ReportPageOptions{});
    const struct {
        const char *label, *value, *unit;
    } cases[] = {{"Loading Rate", " : 123456.789", " mm/min "},
                 {"Effective Cell Pressure ", " : 1234567.89", " t/m^2 "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const auto label = findText(s, QString::fromLatin1(c.label));
        const auto value = findText(s, QString::fromLatin1(c.value));
        ASSERT_TRUE(label && value);
        ASSERT_LT(value->pointSize, label->pointSize); // printed smaller
        EXPECT_NEAR(value->baseline.y(), label->baseline.y(), 1);
        bool unitOnLine = false;
        for (const RecordedItem &u : findTexts(s, QString::fromLatin1(c.unit)))
            unitOnLine = unitOnLine || std::abs(u.baseline.y() - label->baseline.y()) < 1;
        EXPECT_TRUE(unitOnLine);
    }
}

// Readings a hundred times too large ("139447.000" kg, "1116028.75" t/m^2) are wider than their column at 13 point:
// on paper and in the preview each is scaled down, never under 7 point, to stand between its column's rules on the
// row's baseline, while an ordinary reading keeps its 13 point and its centred place.
TEST(TriaxialReport, ReadingsWiderThanTheirColumnShrinkBetweenItsRules)
{
    TriaxialReportData d = reportData({3, 3, 3});
    const QString wide[2] = {QStringLiteral("139447.000"), QStringLiteral("1116028.75")};
    for (int c = 1; c < 13; ++c)
        d.readings[0].setCell(1, c, wide[c % 2]);
    d.readings[0].setCell(2, 4, QStringLiteral("14.000"));
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "paper");
        ReportPageOptions opt;
        opt.preview = preview;
        opt.pageNumber = 1;
        RecordingSurface s;
        DrawSpecimenPage(s, d, 1, PageBrand{}, opt);
        const double cw = (s.scaleWidth() - 1000) / 13;
        const RecordedItem first = *findText(s, QStringLiteral("s1r1"));
        std::vector<RecordedItem> row;
        for (const RecordedItem &t : s.texts())
            if (t.text == wide[0] || t.text == wide[1])
                row.push_back(t);
        ASSERT_EQ(row.size(), 12u);
        for (const RecordedItem &t : row) {
            const int c = int((t.p1.x() - 500) / cw);
            SCOPED_TRACE(::testing::Message() << "column " << c);
            EXPECT_GT(t.box.left(), 500 + c * cw);
            EXPECT_LT(t.box.right(), 500 + (c + 1) * cw);
            EXPECT_GE(t.pointSize, 7);
            EXPECT_LT(t.pointSize, 13);
            // Baselines agree: the top lies lower by the difference of the two sizes' ascents.
            EXPECT_NEAR(t.box.bottom(), first.box.bottom(), 15);
        }
        const RecordedItem load = *findText(s, QStringLiteral("14.000"));
        EXPECT_EQ(load.pointSize, 13);
        EXPECT_NEAR(load.p1.x(), 500 + 4.5 * cw - widthAt(QStringLiteral("14.000"), 13) / 2, 0.01);
    }
}

// Stress-path, deviator and Mohr axes raised for stresses a hundred times too large (labels " 10000", " 20000",
// " 50000"): each graph's upward caption moves left of its labels' digits; a Mohr circle of radius 2 x 10^9 raises
// its axis to ten-digit labels, which shrink (never under 7 point) as the caption can move no further. No label
// runs into a caption on the summary page.
TEST(TriaxialReport, WideAxisLabelsStayClearOfTheUpwardCaptions)
{
    const struct {
        double scale, sigma1;
    } cases[] = {{150, 0}, {15000, 0}, {45000, 0}, {15000, 4e9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " sigma1 " << c.sigma1);
        TriaxialReportData d = reportData({3, 3, 3});
        TriaxialAnalysis a;
        a.deviatorScale = float(c.scale);
        a.pScale = c.scale;
        a.stressScale = c.scale;
        a.strainScale = 10;
        a.specimens[0].stressesKnown = c.sigma1 > 0;
        a.specimens[0].sigma1 = float(c.sigma1);
        d.analysis = a;
        for (bool preview : {false, true}) {
            ReportPageOptions opt;
            opt.preview = preview;
            opt.pageNumber = 4;
            RecordingSurface s;
            DrawSummaryPage(s, d, PageBrand{}, opt);
            int captions = 0, labels = 0;
            for (const RecordedItem &t : s.texts())
                labels += t.text.trimmed() == QString::number(c.scale < 1000 ? 100 : 10000);
            EXPECT_GE(labels, 1);
            for (const RecordedItem &caption : s.texts()) {
                if (caption.angle != 90)
                    continue;
                ++captions;
                for (const RecordedItem &t : s.texts())
                    if (t.angle == 0 && !t.box.isEmpty()) {
                        EXPECT_FALSE(t.box.intersects(caption.box))
                            << t.text.toStdString() << " runs into " << caption.text.toStdString();
                    }
            }
            EXPECT_EQ(captions, 3);
            int shrunk = 0;
            for (const RecordedItem &t : s.texts()) {
                EXPECT_GE(t.pointSize, 7 - 0.05) << t.text.toStdString();
                shrunk += t.angle == 0 && t.pointSize < 8;
            }
            EXPECT_EQ(shrunk > 0, c.sigma1 > 0);
        }
    }
}

TEST(TriaxialReport, SummaryPagePrintsTheFormsValues)
{
    RecordingSurface s;
    const TriaxialReportData d = reportData({25, 26, 2});
    DrawTriaxialReport(s, d, PageBrand{});
    const int page = 5; // one continuation sheet for specimen 2
    EXPECT_EQ(s.pages(), page);
    EXPECT_TRUE(findText(s, QStringLiteral("Page : 5"), page));
    const double W = s.scaleWidth();
    const double cw = (W - 4200) / 3;
    // Values as the form holds them; the confining pressure is centred by its trimmed text.
    const auto e2 = findText(s, QStringLiteral(" 20 "), page);
    ASSERT_TRUE(e2);
    EXPECT_NEAR(e2->p1.x() + widthAt(QStringLiteral("20"), 16) / 2, 3700 + 1.5 * cw, 0.01);
    for (const char *text : {"10.5", "11.5", "12.5", "2.25", "3.25", "4.25", "1.11", "22.22", "3.33", "44.44",
                             "Effective Confining Pressure", "Mohr 's Circle Method", "Degree", "a'", "c'"})
        EXPECT_TRUE(findText(s, QString::fromLatin1(text), page)) << text;
    const auto c = findText(s, QStringLiteral("3.33"), page);
    EXPECT_NEAR(c->p1.x(), 500 + 2 * (W - 1000) / 4 + 1200, 0.01);
    EXPECT_NEAR(c->p1.y(), 14000 + heightAt(14, true), 0.01); // under the bold headings
    EXPECT_FALSE(c->font.bold);
    // No brand: the table is at 16 point with a bold head row; the α′ and φ′ pictures fill 375-twip squares.
    EXPECT_EQ(findText(s, QStringLiteral("Sample No.1"), page)->font.size, 16);
    EXPECT_TRUE(findText(s, QStringLiteral("Sample No.1"), page)->font.bold);
    int glyphs = 0;
    for (const RecordedItem &im : s.images())
        glyphs += im.page == page && im.p2 - im.p1 == QPointF(375, 375);
    EXPECT_EQ(glyphs, 2);
    EXPECT_FALSE(findText(s, QStringLiteral("Project Name "), page)); // no general data on the summary
}

TEST(TriaxialReport, BrandOnEveryPageAndTheHiddenButtonsSecondName)
{
    RecordingSurface s;
    DrawTriaxialReport(s, reportData({27, 2, 2}), sampleBrand(), true);
    ASSERT_EQ(s.pages(), 5);
    const struct {
        int page, trimmed, untrimmed;
    } cases[] = {{1, 1, 1}, {2, 1, 0}, {3, 1, 1}, {4, 1, 1}, {5, 1, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(countText(s, QStringLiteral("Geo Lab"), c.page), c.trimmed) << c.page;
        EXPECT_EQ(countText(s, QStringLiteral("Geo Lab "), c.page), c.untrimmed) << c.page;
    }
    const auto second = findText(s, QStringLiteral("Geo Lab "), 1);
    EXPECT_EQ(second->font.size, 16);
    EXPECT_NEAR(second->p1.y(), 6.8 * heightAt(14), 0.01);
    // With a brand the summary table is at 14 point.
    EXPECT_EQ(findText(s, QStringLiteral("Sample No.1"), 5)->font.size, 14);
    int logos = 0;
    for (const RecordedItem &im : s.images())
        logos += im.p1 == QPointF(710, 1600);
    EXPECT_EQ(logos, 5);
}

TEST(TriaxialReport, PreviewPagesShowTheirOwnNumbersAndTheFirstSheetOnly)
{
    const TriaxialReportData d = reportData({90, 3, 3});
    RecordingSurface sheet;
    ReportPageOptions opt;
    opt.preview = true;
    opt.pageNumber = reportPageNumbers(d)[1];
    DrawSpecimenPage(sheet, d, 2, PageBrand{}, opt);
    EXPECT_TRUE(findText(sheet, QStringLiteral("Page : 5")));
    EXPECT_NEAR(findText(sheet, QStringLiteral("Page : 5"))->p1.y(), sheet.height() - 1400, 0.01);

    RecordingSurface first;
    opt.pageNumber = 1;
    DrawSpecimenPage(first, d, 1, PageBrand{}, opt);
    EXPECT_EQ(first.pages(), 1);
    EXPECT_TRUE(findText(first, QStringLiteral("s1r0")));
    EXPECT_TRUE(findText(first, QStringLiteral("s1r24")));
    EXPECT_FALSE(findText(first, QStringLiteral("s1r25")));

    RecordingSurface summary;
    opt.pageNumber = reportPageNumbers(d)[3];
    DrawSummaryPage(summary, d, sampleBrand(), opt);
    EXPECT_TRUE(findText(summary, QStringLiteral("Page : 7")));
    const auto heading = findText(summary, QStringLiteral("Stress Path Method"));
    EXPECT_DOUBLE_EQ(heading->p1.y(), 14200);
    EXPECT_FALSE(heading->font.bold); // the preview keeps the brand's regular weight
    EXPECT_EQ(findText(summary, QStringLiteral("Sample No.1"))->font.size, 13);
}

// A project with hand-checked readings printed to PDF and read back with pdftotext.
TEST(TriaxialReport, PdfCarriesTheComputedValuesOnTheirPages)
{
    ReportProject f(QStringLiteral("TRIAXIAL_pdf.mdb"));

    // Diameter 3.8 cm, height 7.6 cm, ring 0.35 kg/div; deformation 100 x 0.01 mm and readings 40, 80, 120 div:
    // strain 1.00 mm / 76 mm = 1.32 %; area (22/7) x 3.8^2 / 4 / (1 - 0.0132) = 11.50 cm^2;
    // loads 14.000, 28.00, 42.00 kg; deviator stress 14 / 11.50 x 10 = 12.17, 24.35 and 36.52 t/m^2.
    TriaxialReportData d = reportData({2, 2, 2});
    std::array<TriaxialSpecimenInput, 3> input;
    for (int j = 0; j < 3; ++j) {
        d.parameters[j].samdia = QStringLiteral("3.8");
        d.parameters[j].samhei = QStringLiteral("7.6");
        TextTable &t = d.readings[j];
        for (int i = 0; i < 2; ++i) {
            t.setCell(i, kColDeform, QString::number(100 * i));
            t.setCell(i, kColReading, QString::number(40 * (j + 1) * i));
            t.setCell(i, kColVolume, QStringLiteral("0"));
            t.setCell(i, kColPorePressure, QStringLiteral("0"));
        }
        CalculateReadings(d.parameters[j], j + 1, t);
        input[j] = {d.parameters[j], t};
    }
    d.analysis = AnalyseFailure(input);
    for (int j = 0; j < 3; ++j) {
        const TriaxialSpecimenBoxes &b = d.analysis->specimens[j].peak.boxes;
        d.results[j] = {b.confining, b.maxDeviator, b.strainAtFailure};
    }
    d.c = d.analysis->cText;
    d.phi = d.analysis->phiText;

    MessageCapture messages;
    ASSERT_TRUE(PrintTriaxialReport(nullptr, d, f.project, f.path, false, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("TRIAXIAL_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(pdf));

    const QString page1 = pdfPageText(pdf, 1), page2 = pdfPageText(pdf, 2), page4 = pdfPageText(pdf, 4);
    for (const char *v : {"1.32", "11.50", "14.000", "12.17", "22.17", "Data Monitor No.1", "Page : 1"})
        EXPECT_TRUE(page1.contains(QString::fromLatin1(v))) << v;
    for (const char *v : {"28.00", "24.35", "Data Monitor No.2"})
        EXPECT_TRUE(page2.contains(QString::fromLatin1(v))) << v;
    EXPECT_FALSE(page1.contains(QStringLiteral("24.35")));
    for (const char *v : {"12.17", "24.35", "36.52", "Page : 4", "Mohr 's Circle Method"})
        EXPECT_TRUE(page4.contains(QString::fromLatin1(v))) << v;
    EXPECT_TRUE(page4.contains(d.c));
}

TEST(TriaxialReport, ABrandThatCannotBeDrawnIsSaidAndTheReportPrintsWithoutIt)
{
    ReportProject f(QStringLiteral("TRIAXIAL_bad.mdb"));
    const QString &folder = f.folder;
    Database &project = f.project;
    const QString &path = f.path;
    const QString pdf = folder + QStringLiteral("TRIAXIAL_bad.pdf");
    ASSERT_TRUE(storeBrand(project, QStringLiteral("gone.png")));

    MessageCapture messages;
    // No "BrandList.mdb"; then a brand list without the chosen brand: each print names the brand once, then the PDF.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_EQ(ensureBrandDatabase(folder), QString());
        }
        EXPECT_TRUE(PrintTriaxialReport(nullptr, reportData({2, 2, 2}), project, path, false, PrintTo::Pdf));
        ASSERT_EQ(messages.count(), 2 * (round + 1));
        const Messages::Box brandBox = messages.boxes()[2 * round];
        EXPECT_EQ(brandBox.icon, Messages::Icon::Information);
        EXPECT_TRUE(brandBox.text.startsWith(QStringLiteral("The brand \"gone.png\" is not in the brand list")))
            << brandBox.text.toStdString();
        EXPECT_TRUE(messages.last().text.contains(pdf));
        EXPECT_TRUE(QFile::remove(pdf));
    }

    // Without a brand, a document that cannot be written is dropped and the box says so.
    ASSERT_TRUE(storeBrand(project, QStringLiteral("    ")));
    EXPECT_FALSE(PrintTriaxialReport(nullptr, reportData({2, 2, 2}), project,
                                     folder + QStringLiteral("no such folder/TRIAXIAL_bad.mdb"), false, PrintTo::Pdf));
    ASSERT_EQ(messages.count(), 5);
    EXPECT_EQ(messages.last().icon, Messages::Icon::Critical);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("The report was not printed")));
}

} // namespace
} // namespace gv

namespace gv {
namespace {

TEST(TriaxialPreview, ToolbarKeysChooseThePageOrPrintOrClose)
{
    ReportProject f(QStringLiteral("TRIAXIAL_v.mdb"));
    Database &project = f.project;

    int reads = 0, prints = 0;
    const TriaxialReportData data = reportData({40, 3, 3});
    QPointer<PreviewWindow> window;
    PreviewWindow *w = ShowTriaxialPreview(
        window, project,
        [&] {
            ++reads;
            return data;
        },
        [&] { ++prints; }, nullptr, a4PageMetrics());
    ASSERT_TRUE(w);
    EXPECT_EQ(reads, 1);
    const QImage page1 = w->pageImage();
    // Brought up, not opened again: the page it shows is drawn anew from what the form gives now.
    EXPECT_EQ(ShowTriaxialPreview(window, project, {}, {}, nullptr), w);
    EXPECT_EQ(reads, 2);

    clickToolbarKey(w, QStringLiteral("mn1")); // the drop-down button itself draws nothing
    // Unknown keys and entries, which no hand can press, sent as the toolbar's signals.
    for (const char *nothing : {"MN2", "Mn3", "mnpage2"})
        emit w->buttonClicked(QString::fromLatin1(nothing));
    for (const char *nothing : {"mn1", "MN2", "Mn3", "mnpage2"})
        emit w->menuClicked(QString::fromLatin1(nothing));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(prints, 0);

    chooseToolbarEntry(w, QStringLiteral("mnPage2"));
    EXPECT_EQ(reads, 3);
    EXPECT_NE(w->pageImage(), page1);
    w->ZoomPreview(1);
    clickToolbarKey(w, QStringLiteral("mn2")); // the summary page, back at full size
    EXPECT_EQ(reads, 4);
    EXPECT_TRUE(w->isFullSize());
    chooseToolbarEntry(w, QStringLiteral("mnPage1"));
    EXPECT_EQ(w->pageImage(), page1); // the same page drawn again is the same picture

    clickToolbarKey(w, QStringLiteral("mn3"));
    EXPECT_EQ(prints, 1);
    clickToolbarKey(w, QStringLiteral("mn4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace gv
