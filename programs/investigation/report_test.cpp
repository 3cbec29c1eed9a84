// The investigation report: log pages counted from the log's height, each depth label whole on exactly one page
// where the slicing puts it, the log rendered on an image across a page break, the table continued past the footer,
// the printed PDF read back with pdftotext, and the preview's two pages.
#include "programs/investigation/report.h"

#include "frame/project/gridtable.h"
#include "frame/graphs/logpicture.h"
#include "frame/pages/reporttesting.h"
#include "platform/pacetesting.h"
#include "platform/recorder.h"
#include "programs/checks/pagelint.h"
#include "programs/fixture.h"
#include "programs/checks/formtesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/investigation/fixture.h"
#include "programs/investigation/form.h"
#include "programs/investigation/pagetimes.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

namespace gv {
namespace {

using namespace reporttest;

// A log whose layers end at the given depths (m), with one sample as deep as the last.
BoringLog layered(const QList<double> &bottoms, const QString &soil = QStringLiteral("Clay, soft"))
{
    BoringLog log{TextTable(1, kSampleCols), TextTable(int(bottoms.size()), kLayerCols)};
    for (int c = 0; c < kSampleCols; ++c)
        log.samples.setCell(0, c, QStringLiteral("   "));
    log.samples.setCell(0, 2, QString::number(bottoms.last()));
    double top = 0;
    for (int r = 0; r < bottoms.size(); ++r) {
        log.layers.setCell(r, 0, QString::number(top));
        log.layers.setCell(r, 1, QString::number(bottoms[r]));
        log.layers.setCell(r, 2, QStringLiteral("CH"));
        log.layers.setCell(r, 3, soil);
        top = bottoms[r];
    }
    return log;
}

InvestigationReportData report(std::optional<BoringLog> log, int samples = 1,
                               const QString &job = QStringLiteral("J-77"))
{
    InvestigationReportData d;
    d.titles = PageTitles{kInvestigationThaiTitle, kInvestigationTitle, QStringLiteral("Database File is /p.mdb")};
    ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_name"), QStringLiteral("Harbour wall"));
    head.setValue(QStringLiteral("project_wtable"), job);
    head.setValue(QStringLiteral("project_job"), QStringLiteral("3.5"));
    head.setValue(QStringLiteral("project_date"), QStringLiteral("07/03/2026"));
    head.setValue(QStringLiteral("project_boring"), QStringLiteral("BH-3"));
    d.general = investigationPageData(head);
    d.samples = TextTable(samples, kSampleCols);
    for (int r = 0; r < samples; ++r) {
        d.samples.setCell(r, 0, QStringLiteral("S-%1").arg(r + 1, 2, 10, QLatin1Char('0')));
        d.samples.setCell(r, 2, QString::number(r + 1));
    }
    d.log = std::move(log);
    return d;
}

TEST(InvestigationReport, LogPagesFollowTheLogHeight)
{
    struct Case {
        const char *name;
        std::optional<BoringLog> log;
        double height;
        int logPages;
        int layerPages;
    } cases[] = {
        {"undrawn", std::nullopt, 1335, 1, 0},
        {"R 19", layered({19}), 10000, 1, 1},
        {"R 20", layered({20}), 10400, 2, 1},
        {"R 21", layered({21}), 10800, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InvestigationReportData d = report(c.log);
        EXPECT_DOUBLE_EQ(d.logHeight(), c.height);
        EXPECT_EQ(investigationLogPages(d.logHeight()), c.logPages);
        RecordingSurface s;
        DrawInvestigationReport(s, d, PageBrand());
        s.endDoc();
        EXPECT_EQ(s.pages(), 1 + c.layerPages + c.logPages);
        EXPECT_EQ(s.endedDocuments(), 1);
    }
}

// Checks that each depth label of the layers stands whole inside its clip on exactly one page, where a log row y
// lands at page y = Hh + 4250 + y - (k - 1) 10000 on log page k (pages after the sample and layer table pages).
void expectLabelsOnce(const RecordingSurface &s, const QList<double> &bottoms, int tablePages = 2)
{
    RecordingSurface m = RecordingSurface::picture(100, 100);
    for (double bottom : bottoms) {
        const QString depth = QString::number(bottom);
        SCOPED_TRACE(depth.toStdString());
        int visible = 0;
        for (const RecordedItem &t : s.texts()) {
            if (t.text != depth + QStringLiteral(" m  ") || !t.clip || !t.clip->contains(t.box))
                continue;
            ++visible;
            const int k = t.page - tablePages;
            EXPECT_NEAR(t.p1.y() + m.textHeight(depth), kLogHeadHeight + 4250 + 400 * bottom - (k - 1) * 10000, 0.01);
        }
        EXPECT_EQ(visible, 1);
    }
}

TEST(InvestigationReport, EachDepthLabelIsWholeOnExactlyOnePage)
{
    const QList<double> bottoms{5, 24.8, 25.3, 26, 40.5, 49.9};
    RecordingSurface s;
    DrawInvestigationReport(s, report(layered(bottoms)), PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 2 + 3);
    expectLabelsOnce(s, bottoms);
    // Nothing of the log's graphics below its slice.
    for (const RecordedItem &i : s.items())
        if (i.page > 2 && i.kind == RecordedItem::Kind::Line && i.clip) {
            EXPECT_LE(i.clip->bottom(), kLogHeadHeight + 14250 + 0.01);
        }
}

TEST(InvestigationReport, ALayerCrossingTheSliceShowsOnBothPagesAndNothingBelowTheSlice)
{
    const InvestigationReportData d = report(layered({20, 30}));
    auto render = [&](int k) {
        QImage image(int(a4PageMetrics().width / 15), int(a4PageMetrics().height / 15), QImage::Format_RGB32);
        image.fill(Qt::white);
        PainterSurface s(&image);
        DrawInvestigationLogPage(s, d, PageBrand(), PageFrameOptions::forPrint(k + 1), k);
        return image;
    };
    const QRgb yellow = qRgb(255, 255, 0);
    auto at = [](const QImage &image, double x, double y) { return image.pixel(int(x / 15), int(y / 15)); };
    const double x = 1200 + 4650, Hh = kLogHeadHeight;
    const QImage first = render(1), second = render(2);
    EXPECT_EQ(at(first, x, Hh + 4250 + 9900), yellow); // log row 9900, at the foot of page 1's slice
    EXPECT_NE(at(first, x, Hh + 14250 + 60), yellow);  // nothing of the log under the slice
    EXPECT_NE(at(first, x, Hh + 14250 + 200), yellow);
    EXPECT_EQ(at(second, x, Hh + 4300 + 40), yellow);                 // row 10090, just under the title picture
    EXPECT_EQ(at(second, x, 4300 + Hh - 40), qRgb(0xE0, 0xE0, 0xE0)); // the title picture over the slice's top
}

TEST(InvestigationReport, SampleRowsPastTheFooterContinueBeforeTheLog)
{
    RecordingSurface s;
    const int perPage = investigationRowsPerPage(s);
    ASSERT_LT(perPage, 40);
    DrawInvestigationReport(s, report(std::nullopt, 40), PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 3);
    for (int r = 0; r < 40; ++r) {
        const QString name = QStringLiteral("S-%1").arg(r + 1, 2, 10, QLatin1Char('0'));
        const auto found = findTexts(s, name);
        ASSERT_EQ(found.size(), 1u) << name.toStdString();
        EXPECT_EQ(found[0].page, r < perPage ? 1 : 2);
    }
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(countText(s, pageText(page), page), 1);
    // The table's box ends above the footer on both pages.
    for (const RecordedItem &r : s.rects())
        if (r.p1 == QPointF(500, 4400)) {
            EXPECT_LT(r.p2.y(), s.height() - 1400);
        }
}

// Every typed layer on the layer table pages after the samples: number, depths (the first from 0.00), class and the
// whole description, however long; rows past a page's footer continue on the next page under the same headings.
TEST(InvestigationReport, LayerTablePrintsEveryLayerWholeAndContinues)
{
    RecordingSurface probe;
    const int perPage = investigationLayerRowsPerPage(probe);
    const int layers = perPage + 5;
    const QString longSoil = QStringLiteral(
        "Clay, stiff to very stiff, reddish brown, fissured, with calcareous nodules and traces of silt");
    BoringLog log{TextTable(1, kSampleCols), TextTable(layers, kLayerCols)};
    for (int r = 0; r < layers; ++r) {
        log.layers.setCell(r, 0, QString::number(r * 0.5, 'f', 2));
        log.layers.setCell(r, 1, QString::number((r + 1) * 0.5, 'f', 2));
        log.layers.setCell(r, 2, QStringLiteral("CH"));
        log.layers.setCell(r, 3, r == 0 ? QStringLiteral("Top Soil") : longSoil);
    }
    RecordingSurface s;
    DrawInvestigationReport(s, report(log), PageBrand());
    s.endDoc();
    // One sample page, two layer pages, then the log.
    EXPECT_EQ(countText(s, QStringLiteral("Description of Soil"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Description of Soil"), 3), 1);
    EXPECT_EQ(countText(s, QStringLiteral("Top Soil"), 2), 1);
    EXPECT_EQ(countText(s, QStringLiteral("0.00"), 2), 1);
    EXPECT_EQ(countText(s, longSoil, 2), perPage - 1);
    EXPECT_EQ(countText(s, longSoil, 3), 5);
    const auto last = findText(s, QString::number(layers), 3);
    ASSERT_TRUE(last.has_value());
    for (const RecordedItem &t : findTexts(s, longSoil)) {
        EXPECT_LE(t.box.right(), s.scaleWidth() - 500);
        EXPECT_GE(t.font.size, 7);
    }
}

// The sample table's unit line: the wet unit weight (a weight per volume) in t/m^3, Su (a stress) in t/m^2, each
// under its own column.
TEST(InvestigationReport, SampleTableGivesEachValuesUnit)
{
    RecordingSurface s;
    DrawInvestigationReport(s, report(std::nullopt), PageBrand());
    s.endDoc();
    const double w = (s.scaleWidth() - 1000) / 12;
    for (const auto &[unit, column] : {std::pair{"(t/m^3)", 6}, std::pair{"(t/m^2)", 9}}) {
        SCOPED_TRACE(unit);
        const auto found = findTexts(s, QString::fromLatin1(unit), 1);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_GE(found[0].box.left(), 500 + column * w);
        EXPECT_LE(found[0].box.right(), 500 + (column + 1) * w);
    }
}

// The texts right of the Job No.'s label within its row on `page` (0: the only page), top to bottom.
std::vector<RecordedItem> jobValueTexts(const RecordingSurface &s, int page)
{
    std::vector<RecordedItem> found;
    auto label = findText(s, QStringLiteral("Job No. "), page);
    if (!label)
        label = findText(s, QStringLiteral("Job No."), page);
    if (!label)
        return found;
    for (const RecordedItem &t : s.texts())
        if ((page == 0 || t.page == page) && t.box.left() >= label->box.right() - 1 &&
            t.box.top() >= label->box.top() - 1 && t.box.bottom() <= label->box.bottom() + 1)
            found.push_back(t);
    std::sort(found.begin(), found.end(), [](auto &a, auto &b) { return a.box.top() < b.box.top(); });
    return found;
}

// A Job No. as long as its column takes (35 to 41 characters) shows whole in its row on every printed and previewed
// page, at 7 point or more, inside the frame and clear of every other text; the other values stay where a short one
// leaves them.
TEST(InvestigationReport, ALongJobNumberPrintsWholeOnEveryPage)
{
    const QString longest = QStringLiteral("JOB-2026/NEXP-INTERCHANGE-PH2-C14-GEOTECH");
    for (const QString &job : {longest, QStringLiteral("JOB 2026 NEXP INTERCHANGE PH2 C14 GEOTECH"),
                               QStringLiteral("GEO/2026/0417 BANGNA-TRAT KM 23+450"),
                               QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!")}) {
        SCOPED_TRACE(job.toStdString());
        ASSERT_GE(job.size(), 35);
        ASSERT_LE(job.size(), 41);
        const InvestigationReportData d = report(layered({12, 30}), 1, job), brief = report(layered({12, 30}));
        RecordingSurface printed, shortJob;
        DrawInvestigationReport(printed, d, PageBrand());
        printed.endDoc();
        DrawInvestigationReport(shortJob, brief, PageBrand());
        shortJob.endDoc();
        ASSERT_EQ(printed.pages(), 4);
        RecordingSurface preview[2];
        const auto routines = investigationPreviewPages([&] { return d; });
        for (int p = 0; p < 2; ++p)
            routines[p](preview[p], PageBrand());
        auto check = [&](const RecordingSurface &s, int page) {
            SCOPED_TRACE(page);
            const std::vector<RecordedItem> value = jobValueTexts(s, page);
            ASSERT_FALSE(value.empty());
            QString shown;
            for (const RecordedItem &t : value) {
                shown += t.text;
                EXPECT_GE(t.font.size, 7);
                EXPECT_LE(t.box.right(), s.scaleWidth() - 500 + 1);
                for (const RecordedItem &other : s.texts())
                    if ((page == 0 || other.page == page) && std::find_if(value.begin(), value.end(), [&](auto &v) {
                                                                 return v.box == other.box && v.text == other.text;
                                                             }) == value.end()) {
                        const QRectF both = other.box.intersected(t.box);
                        EXPECT_FALSE(both.width() > 1 && both.height() > 1) << other.text.toStdString();
                    }
            }
            shown.replace(QChar(0x00A0), u' ');
            EXPECT_FALSE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_EQ(shown.remove(u' ').remove(u':'), QString(job).remove(u' ').remove(u':'));
        };
        for (int page = 1; page <= 4; ++page)
            check(printed, page);
        check(preview[0], 0);
        check(preview[1], 0);
        // The date, water table and boring number stand where they stand beside a short Job No.
        for (const QString &other :
             {QStringLiteral(" : 07/03/2026"), QStringLiteral(" : 3.5"), QStringLiteral(" : BH-3")}) {
            const auto here = findText(printed, other, 1), there = findText(shortJob, other, 1);
            ASSERT_TRUE(here && there) << other.toStdString();
            EXPECT_EQ(here->box, there->box);
        }
    }
}

TEST(InvestigationReport, PrintedPdfHoldsTheFrameAndTheSamplesInOrder)
{
    ReportProject f(QStringLiteral("INVEST_pdf.mdb"));
    ASSERT_TRUE(PrintInvestigationReport(nullptr, report(layered({30}), 40), f.project, f.path, PrintTo::Pdf));
    const QString pdf = f.folder + QStringLiteral("INVEST_pdf.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString one = pdfPageText(pdf, 1, true).simplified(), two = pdfPageText(pdf, 2, true).simplified();
    EXPECT_TRUE(one.contains(QStringLiteral("Soil Investigation Test")));
    EXPECT_TRUE(one.contains(QRegularExpression(QStringLiteral("Job No\\. *: J-77"))));
    EXPECT_TRUE(one.contains(QRegularExpression(QStringLiteral("Water Table *: 3\\.5"))));
    QString all = one + u' ' + two;
    qsizetype last = -1;
    for (int r = 1; r <= 40; ++r) {
        const qsizetype at = all.indexOf(QStringLiteral("S-%1").arg(r, 2, 10, QLatin1Char('0')));
        ASSERT_GT(at, last) << r;
        last = at;
    }
    EXPECT_TRUE(two.contains(QStringLiteral("S-40")));
    EXPECT_FALSE(one.contains(QStringLiteral("S-40")));
}

TEST(InvestigationReport, PreviewShowsPageOneRowsAndTheTopOfTheLog)
{
    const InvestigationReportData d = report(layered({10, 30}), 40);
    const auto pages = investigationPreviewPages([&] { return d; });
    ASSERT_EQ(pages.size(), 2);
    RecordingSurface first, second;
    pages[0](first, PageBrand());
    pages[1](second, PageBrand());
    EXPECT_EQ(countText(first, pageText(1), 0), 1);
    EXPECT_EQ(countText(second, pageText(2), 0), 1);
    const int perPage = investigationRowsPerPage(first);
    EXPECT_EQ(countText(first, QStringLiteral("S-%1").arg(perPage, 2, 10, QLatin1Char('0')), 0), 1);
    EXPECT_EQ(countText(first, QStringLiteral("S-%1").arg(perPage + 1, 2, 10, QLatin1Char('0')), 0), 0);
    EXPECT_FALSE(textItem(first, QStringLiteral("Sample")).font.bold); // headings regular in the preview
    // Log rows 0 to 9751 from (1300, Hh + 4220): the 10 m label, not the 30 m one.
    const auto ten = findText(second, QStringLiteral("10 m  "));
    ASSERT_TRUE(ten.has_value());
    RecordingSurface m = RecordingSurface::picture(100, 100);
    EXPECT_NEAR(ten->p1.y() + m.textHeight(QStringLiteral("10")), kLogHeadHeight + 4220 + 4000, 0.01);
    EXPECT_FALSE(findText(second, QStringLiteral("30 m  ")).has_value());
}

// A page draws only the layers near its slice, yet a thin layer's description that runs lines above and below it
// (here 10 cm at 27.7 m, its 120 words reaching back over the 25 m page break) prints every word once: each line on
// the page its top falls on.
TEST(InvestigationReport, AThinLayersLongDescriptionPrintsEveryLineOnceAcrossThePageBreak)
{
    BoringLog log = layered({25, 27.7, 27.8, 40});
    QStringList words;
    for (int w = 1; w <= 120; ++w)
        words << QStringLiteral("w%1").arg(w);
    log.layers.setCell(2, 3, QStringLiteral("Clay, ") + words.join(u' '));
    RecordingSurface s;
    DrawInvestigationReport(s, report(log), PageBrand());
    s.endDoc();
    QMap<QString, int> printed;
    QSet<int> pages;
    for (const RecordedItem &t : s.texts())
        if (t.page > 2) // the log pages
            for (const QString &word : t.text.split(u' ', Qt::SkipEmptyParts))
                if (words.contains(word)) {
                    ++printed[word];
                    pages << t.page;
                }
    for (const QString &word : words)
        EXPECT_EQ(printed.value(word), 1) << word.toStdString();
    EXPECT_EQ(pages, (QSet<int>{3, 4})); // lines above the break on the first log page, the rest on the second
}

// The report of the longest boring the grids hold, its first `samples` and `layers` rows.
InvestigationReportData longBoring(int samples = -1, int layers = -1)
{
    const InvestigationGrids grids = investigationLongFixtureData();
    const auto top = [](const TextTable &t, int rows) {
        TextTable part(rows < 0 ? t.rows() : rows, t.cols());
        for (int r = 0; r < part.rows(); ++r)
            for (int c = 0; c < t.cols(); ++c)
                part.setCell(r, c, t.cell(r, c));
        return part;
    };
    InvestigationReportData d = report(BoringLog{top(grids.samples, samples), top(grids.layers, layers)});
    d.samples = d.log->samples;
    return d;
}

// Runs a drawing on a fresh surface of one kind.
using OnSurface = std::function<void(const std::function<void(Surface &)> &)>;

// Each page's milliseconds of the report drawn once as a document on a surface `onSurface` gives.
std::vector<double> reportPageTimes(const InvestigationReportData &d, const OnSurface &onSurface)
{
    std::vector<double> times;
    onSurface([&](Surface &s) {
        times = pageTimes(s, [&] { DrawInvestigationReport(s, d, PageBrand()); });
        s.endDoc();
    });
    return times;
}

// The 93-page report of 999 samples and 660 layers down to 1000 m costs a page at most 3 times what the same
// boring's first page of samples, of layers and of log costs a page, in processor time (which a busy machine leaves
// alone): on the pass that counts the pages before a print and on the PDF the print writes. (That no page takes 200 ms,
// since the windows answer only between pages, is the benchmark's figure: bench/investigation_report_bench.cpp.)
// Medians of the short report's runs and the long report's best run, so that a busy machine does not fail it.
TEST(InvestigationReport, ALongReportCostsAPageWhatAShortOneDoes)
{
    const InvestigationReportData full = longBoring(), first = longBoring(18, 12);
    QTemporaryDir dir;
    const auto counting = [](const std::function<void(Surface &)> &draw) {
        CountingSurface s;
        draw(s);
    };
    const auto pdf = [&](const std::function<void(Surface &)> &draw) {
        PrintJob job(dir.filePath(QStringLiteral("long.pdf")), PrintTo::Pdf);
        draw(job.surface());
    };
    for (const auto &[name, surface, longRuns] :
         {std::tuple{"counting", OnSurface(counting), 3}, std::tuple{"PDF", OnSurface(pdf), 2}}) {
        SCOPED_TRACE(name);
        // The report drawn once as a document, as reportPageTimes draws it.
        const auto drawnOnce = [&surface](const InvestigationReportData &d) {
            surface([&](Surface &s) {
                DrawInvestigationReport(s, d, PageBrand());
                s.endDoc();
            });
        };
        ASSERT_EQ(reportPageTimes(first, surface).size(), 3u); // one page of each kind; fonts loaded before timing
        ASSERT_EQ(reportPageTimes(full, surface).size(), 93u);
        std::vector<double> shortPages;
        for (int run = 0; run < 5; ++run)
            shortPages.push_back(processorMsOf([&] { drawnOnce(first); }) / 3);
        const double longPage = fastestProcessorMs(longRuns, [&] { drawnOnce(full); }) / 93;
        EXPECT_LE(longPage, 3 * medianMs(shortPages)) << "short report " << medianMs(shortPages) << " ms a page";
    }
}

// A layer typed 99999 or 1e300 m deep is left off: the report, its log pages and the preview draw in at most ten times
// the processor time of the same boring's with the layer 3 m deep, and the log is as long as the layers it draws (one
// page for R = 3).
TEST(InvestigationReport, ALayerBeyondTheLogDrawsAtThePaceOfAPlainOne)
{
    // The report drawn and its log page previewed; the report recorded.
    const auto drawn = [](const InvestigationReportData &d, RecordingSurface &s) {
        DrawInvestigationReport(s, d, PageBrand());
        s.endDoc();
        const auto pages = investigationPreviewPages([&] { return d; });
        QImage image(int(a4PageMetrics().width / 15), int(a4PageMetrics().height / 15), QImage::Format_RGB32);
        PainterSurface preview(&image);
        pages[1](preview, PageBrand());
    };
    const InvestigationReportData plain = report(layered({2, 3}, QStringLiteral("Clayey sand, dense")));
    const auto timed = [&](const InvestigationReportData &d) {
        return fastestProcessorMs(3, [&] {
            RecordingSurface s;
            drawn(d, s);
        });
    };
    timed(plain); // the faces and hatches loaded before timing
    const double plainMs = timed(plain);
    for (const char *depth : {"99999", "1e300"}) {
        SCOPED_TRACE(depth);
        BoringLog log = layered({2, 3}, QStringLiteral("Clayey sand, dense"));
        log.layers.setCell(1, 1, QString::fromLatin1(depth));
        log.samples.setCell(0, 2, QString::fromLatin1(depth));
        const InvestigationReportData d = report(log);
        EXPECT_TRUE(takesAtMostTimes("the report", timed(d), 10, "the report with the layer 3 m deep", plainMs));
        RecordingSurface s;
        drawn(d, s);
        EXPECT_DOUBLE_EQ(d.logHeight(), 400 * 2 + 2400);
        EXPECT_EQ(investigationLogPages(d.logHeight()), 1);
        // Page 3, after the sample and layer tables, is the only log page.
        EXPECT_EQ(s.pages(), 3);
        EXPECT_TRUE(findText(s, QStringLiteral("2 m  "), 3).has_value());
        EXPECT_FALSE(findText(s, QString::fromLatin1(depth) + QStringLiteral(" m  ")).has_value());
    }
}

// The page lint's faults of each printed page of `s`.
QStringList pageFaults(const RecordingSurface &s)
{
    QStringList faults;
    for (int page = 1; page <= s.pages(); ++page) {
        std::vector<RecordedItem> items;
        for (const RecordedItem &i : s.items())
            if (i.page == page)
                items.push_back(i);
        for (const QString &f : lintPage(items, QRectF(0, 0, s.scaleWidth(), s.scaleHeight())))
            faults << QStringLiteral("page %1: %2").arg(page).arg(f);
    }
    return faults;
}

// A log 120 m deep: each log page draws only its own slice of the rules that run the log's length, and the depth
// labels of 100 m and more stand whole in the depth column, between the border (page x 1210) and the column's rule
// (1500), on their lines.
TEST(InvestigationReport, DeepLogPagesCutTheirRulesAndKeepThreeDigitDepthsInTheirColumn)
{
    RecordingSurface s;
    DrawInvestigationReport(s, report(layered({120})), PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 2 + 6); // (121 x 2 + 10) x 200 = 50400 twips of log: six slices begun
    QStringList uncut;
    for (const RecordedItem &i : s.lines())
        if (i.page > 2 && i.clip &&
            (std::min(i.p1.y(), i.p2.y()) < i.clip->top() - 0.01 ||
             std::max(i.p1.y(), i.p2.y()) > i.clip->bottom() + 0.01))
            uncut << describe(i);
    EXPECT_EQ(uncut.mid(0, 5), QStringList()) << uncut.size() << " lines run past their slice";
    RecordingSurface m = RecordingSurface::picture(100, 100);
    for (int metre : {99, 100, 105, 120, 126}) {
        SCOPED_TRACE(metre);
        const QString label = QStringLiteral(" %1").arg(metre);
        int whole = 0;
        for (const RecordedItem &t : s.texts()) {
            if (t.text != label || !t.clip || !t.clip->contains(t.box))
                continue;
            ++whole;
            EXPECT_GE(t.box.left(), 1210);
            EXPECT_LE(t.box.right(), 1500);
            EXPECT_GE(t.pointSize, 7);
            const int k = t.page - 2;
            m.setFont(t.font);
            EXPECT_NEAR(t.p1.y() + m.textHeight(label), kLogHeadHeight + 4250 + 400 * metre - (k - 1) * 10000, 0.01);
        }
        EXPECT_EQ(whole, 1);
    }
    EXPECT_EQ(pageFaults(s), QStringList());
}

// Values typed a hundred times too large stand at their column's edge on the log page, inside the log, a strength
// with its value printed beside it; an ordinary row keeps its place (w 30 % at 4800 + 22 x 30 = 5460).
TEST(InvestigationReport, ValuesBeyondTheLogsScalesStandAtTheirColumnsEdge)
{
    BoringLog log = layered({5});
    log.samples = TextTable(3, kSampleCols);
    const QStringList rows[3] = {{"ST-1", "1", "1.5", "30", "50", "25", "1.7", "CH", "UC", "2", "   ", "0.3"},
                                 {"ST-2", "2", "2.5", "1850", "4800", "1900", "1.7", "CH", "UC", "225", "   ", "0.3"},
                                 {"SS-3", "3", "3.5", "   ", "   ", "   ", "1.7", "CH", "SS", "   ", "1200", "0.3"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kSampleCols; ++c)
            log.samples.setCell(r, c, rows[r][c]);
    RecordingSurface s;
    DrawInvestigationReport(s, report(log), PageBrand());
    s.endDoc();
    ASSERT_EQ(s.pages(), 3);
    const double x0 = 1200, y0 = kLogHeadHeight + 4250;
    const std::vector<RecordedItem> circles = s.ellipses();
    auto circleAt = [&](double x, double y) {
        return std::any_of(circles.begin(), circles.end(), [&](const RecordedItem &i) {
            return i.page == 3 && std::abs(i.p1.x() - x) < 0.01 && std::abs(i.p1.y() - y) < 0.01;
        });
    };
    EXPECT_TRUE(circleAt(x0 + 5460, y0 + 600));
    EXPECT_TRUE(circleAt(x0 + 6970, y0 + 1000)); // w 1850 % at the water content column's edge (7000)
    EXPECT_TRUE(circleAt(x0 + 8935, y0 + 1000)); // Su 225 at the strength column's edge, the border at 8965
    // The limits and the blow count at their columns' edges too: every symbol of the log lies inside the log.
    for (const RecordedItem &i : s.items())
        if (i.page == 3 && i.clip && (i.kind == RecordedItem::Kind::Ellipse || i.kind == RecordedItem::Kind::Rect) &&
            QRectF(i.p1, i.p2).normalized().width() <= 60) {
            EXPECT_LE(extent(i).right(), x0 + 8965) << describe(i).toStdString();
        }
    for (const char *value : {"225", "1200"}) {
        const auto shown = findText(s, QString::fromLatin1(value), 3);
        ASSERT_TRUE(shown.has_value()) << value;
        EXPECT_GE(shown->box.left(), x0 + 7000);
        EXPECT_LE(shown->box.right(), x0 + 8965);
        EXPECT_GE(shown->box.top(), y0 + (value[0] == '2' ? 800 : 1200));
        EXPECT_LE(shown->box.bottom(), y0 + (value[0] == '2' ? 1000 : 1400));
    }
    // An ordinary strength goes without its value.
    for (const RecordedItem &t : findTexts(s, QStringLiteral("2"), 3))
        EXPECT_FALSE(t.box.left() >= x0 + 7000 && t.box.right() <= x0 + 8965) << describe(t).toStdString();
    EXPECT_EQ(pageFaults(s), QStringList());
}

class InvestigationReportFormTest : public ProgramFormTest<InvestigationForm> {
protected:
    InvestigationReportFormTest()
        : ProgramFormTest(QStringLiteral("INVEST_"), QStringLiteral("Soil Lab"), HeadLayout::InvestigationHeadLayout)
    {
    }
};

// The depth labels of a log placed with its left edge at `left` (0 for the log picture itself): the blue texts in the
// depth column, as numbers, top to bottom.
QList<int> depthLabels(const RecordingSurface &s, double left)
{
    QList<std::pair<double, int>> found;
    for (const RecordedItem &t : s.texts())
        if (t.color == QColor(0, 0, 255) && t.box.left() >= left && t.box.right() <= left + 300)
            found.append({t.p1.y(), t.text.trimmed().toInt()});
    std::sort(found.begin(), found.end());
    QList<int> labels;
    for (const auto &f : found)
        labels << f.second;
    return labels;
}

// A log typed to 12.5 m (rounded half to even: 12 m) runs 26 half-metre steps and 10 more below: its depth scale is
// labelled 1 to 18 m, the last on the picture's foot. The form's log, the printed log page and the preview's "Page 2"
// carry the same labels.
TEST_F(InvestigationReportFormTest, ThePreviewLabelsTheDepthScaleAsTheFormAndThePrintedPage)
{
    open(makeProject(QStringLiteral("D1"), QStringLiteral("Pier")));
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 0, 0, QStringLiteral("ST-1")).toStdString(), "");
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 0, 1, QStringLiteral("1.0")).toStdString(), "");
    ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), 0, 2, QStringLiteral("12.5")).toStdString(), "");
    handClickShown(find<QPushButton>("cmdCal"));
    ASSERT_TRUE(form.drawnLog().has_value());
    handClickShown(find<QPushButton>("cmdPreprint"));
    closeOtherWindows(&form);

    QList<int> expected;
    for (int m = 1; m <= 18; ++m)
        expected << m;
    RecordingSurface log = RecordingSurface::picture(kLogWidth, boringLogHeight(*form.drawnLog()));
    DrawBoringLog(log, *form.drawnLog());
    EXPECT_EQ(depthLabels(log, 0), expected);
    RecordingSurface printed;
    DrawInvestigationReport(printed, form.reportData(), PageBrand());
    EXPECT_EQ(depthLabels(printed, 1200), expected);
    RecordingSurface preview;
    investigationPreviewPages([this] { return form.reportData(); }).value(1)(preview, PageBrand());
    EXPECT_EQ(depthLabels(preview, 1300), expected);
}

TEST_F(InvestigationReportFormTest, ScrollingTheFormsLogMovesNothingOnThePages)
{
    open(makeProject(QStringLiteral("R1"), QStringLiteral("Quay")));
    const QList<double> bottoms{12, 24.9, 25.2, 33};
    const BoringLog log = layered(bottoms);
    fillGrid(*form.layerGrid(), log.layers, {}, QColor());
    fillGrid(*form.sampleGrid(), log.samples, {}, QColor());
    form.DrawBoringLog();
    form.logPicture()->scrollBar()->setValue(3000);
    ASSERT_EQ(form.logPicture()->scrollBar()->value(), 3000);
    RecordingSurface s;
    DrawInvestigationReport(s, form.reportData(), PageBrand());
    s.endDoc();
    expectLabelsOnce(s, bottoms);
}

// One value of the large fixture's samples mistyped at a time, through the editor, then "Graphic" and "Print
// Preview", each named. An SPT of 123456.789, no count, is left off the log; a Su of 49.8765432 t/m2 (wider than a
// division's 403 twips in the log's font, and past the column's 10 t/m2) is printed across the strength column inside
// its rules (7000 to 8965), not past the page frame, with no division drawn through it; an SPT of 12 on a sample ending
// at 0.0075 m stands in the log's second band (from 200), clear of the title strip over the log's top; sample SS-1
// ending at 75 m for 0.75 m runs over samples ST-2 to ST-100 and is named and left off, so its number is not printed
// over that of ST-100 (74.40 to 75.00 m). The preview's log page, the printed report and the form's log, each with no
// fault.
TEST_F(InvestigationReportFormTest, OneMistypedSampleValueLeavesTheLogReadable)
{
    const struct {
        int col;
        int row;
        const char *typed;
        const char *shown;
        const char *message;
    } slips[] = {
        {10, 0, "123456.789", "",
         "Sample SS-1: SPT 123456.789 is no count of the test (whole blows, the spoon stopped at refusal within 100); "
         "it is left off the log and the report."},
        {9, 1, "49.8765432", "49.8765432", ""},
        {2, 0, "0.0075", "12", "Sample SS-1: Depth(m) To 0.0075 is not deeper than Depth(m) From 0.15; check them."},
        {2, 0, "75", "SS-1",
         "Sample SS-1 (Depth(m) From 0.15, Depth(m) To 75) overlaps sample ST-2 (Depth(m) From 0.90, Depth(m) To "
         "1.50); the sample is left off the log."},
    };
    const double x0 = 1300, logTop = kLogHeadHeight + 4220;
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.typed);
        const QString path =
            projectDatabasePath(dataDir.path(), QStringLiteral("INVEST_"), QStringLiteral("Slip%1").arg(slip.col));
        QFile::remove(path);
        ASSERT_TRUE(makeInvestigationLargeFixture(ProgramFolder(), path));
        open(path);
        ASSERT_EQ(typeIntoCell(form, form.entryButtons().value(0), slip.row, slip.col, QString::fromLatin1(slip.typed))
                      .toStdString(),
                  "");
        boxes.clear();
        handClickShown(find<QPushButton>("cmdCal"));
        EXPECT_EQ(boxes.count() ? boxes.last().text.toStdString() : std::string(), slip.message);
        closeOtherWindows(&form);
        handClickShown(find<QPushButton>("cmdPreprint"));
        closeOtherWindows(&form);
        RecordingSurface preview;
        investigationPreviewPages([this] { return form.reportData(); }).value(1)(preview, PageBrand());
        EXPECT_EQ(pageFaults(preview).join(u'\n').toStdString(), "");
        const QString shown = QString::fromLatin1(slip.shown);
        if (shown.isEmpty()) {
            // A refused value is on neither the previewed log nor the sample table.
            EXPECT_FALSE(findText(preview, QString::fromLatin1(slip.typed)).has_value());
        } else if (shown == QLatin1String("49.8765432")) {
            const RecordedItem label = textItem(preview, shown);
            EXPECT_GE(label.box.left(), x0 + 7000);
            EXPECT_LE(label.box.right(), x0 + 8965);
            EXPECT_GE(label.pointSize, 7);
        } else if (shown == QLatin1String("12")) {
            EXPECT_GE(textItem(preview, shown).box.top(), logTop + 200);
        } else {
            // The log of the form: no two texts overlap, and the mistyped sample's number is not on it.
            ASSERT_TRUE(form.drawnLog().has_value());
            RecordingSurface log = RecordingSurface::picture(kLogWidth, boringLogHeight(*form.drawnLog()));
            DrawBoringLog(log, *form.drawnLog());
            for (const QString &f : lintPage(log.items(), QRectF(0, 0, kLogWidth, boringLogHeight(*form.drawnLog()))))
                EXPECT_FALSE(f.contains(QStringLiteral(" overlaps "))) << f.toStdString();
            EXPECT_FALSE(findText(log, QStringLiteral("1")).has_value());
            EXPECT_TRUE(findText(log, QStringLiteral("100")).has_value());
        }
        RecordingSurface printed;
        DrawInvestigationReport(printed, form.reportData(), PageBrand());
        for (const QString &f : pageFaults(printed))
            EXPECT_FALSE(f.contains(QString::fromLatin1(slip.typed))) << f.toStdString();
    }
}

} // namespace
} // namespace gv
