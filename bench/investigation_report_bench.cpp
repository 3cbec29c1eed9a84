// Times the investigation report of the longest boring the grids hold (999 samples, 660 layers, 1000 m: 93 pages),
// page by page, against the report of the same boring's first 18 m (one page each of samples, layers and log) and
// the report of its first sample and layer: on the surface that counts the pages before a print and on the PDF the
// print writes. A long report's page is to cost at most 3 times a one-page report's, and no page over 200 ms, since
// the windows answer only between pages. GV_REPORT_DUMP=file also writes every drawing call of the long report (and
// of a mistyped copy and of the one-sample report) to compare the pages of two builds.
#include "bench/timing.h"
#include "platform/printing.h"
#include "platform/recorder.h"
#include "programs/investigation/fixture.h"
#include "programs/investigation/pagetimes.h"
#include "programs/investigation/report.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

gv::InvestigationReportData reportOf(const gv::InvestigationGrids &grids)
{
    gv::InvestigationReportData d;
    d.titles = gv::PageTitles{gv::kInvestigationThaiTitle, gv::kInvestigationTitle,
                              QStringLiteral("Database File is /bench/INVESTIGATION.mdb")};
    gv::ProjectHeaderRecord head;
    head.setValue(QStringLiteral("project_name"), QStringLiteral("Coastal interchange"));
    head.setValue(QStringLiteral("project_boring"), QStringLiteral("BH-1"));
    d.general = gv::investigationPageData(head);
    d.samples = grids.samples;
    d.log = gv::BoringLog{grids.samples, grids.layers};
    return d;
}

// The first rows of a grid.
gv::TextTable firstRows(const gv::TextTable &t, int rows)
{
    gv::TextTable top(rows, t.cols());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < t.cols(); ++c)
            top.setCell(r, c, t.cell(r, c));
    return top;
}

struct Run {
    std::vector<double> pages;
    double whole = 0;
    double perPage() const { return pages.empty() ? 0 : whole / double(pages.size()); }
    double slowest() const { return pages.empty() ? 0 : *std::max_element(pages.begin(), pages.end()); }
};

Run drawOn(gv::Surface &s, const gv::InvestigationReportData &d)
{
    Run run;
    run.whole = gv::elapsedMs([&] {
        run.pages = gv::pageTimes(s, [&] { gv::DrawInvestigationReport(s, d, gv::PageBrand()); });
        s.endDoc();
    });
    return run;
}

Run counted(const gv::InvestigationReportData &d)
{
    gv::CountingSurface s(gv::defaultPageMetrics());
    return drawOn(s, d);
}

Run printed(const gv::InvestigationReportData &d, const QString &pdf)
{
    gv::PrintJob job(pdf, gv::PrintTo::Pdf);
    return drawOn(job.surface(), d);
}

void report(const char *surface, const Run &one, const Run &full, const Run &lng)
{
    const auto ratio = [&](const Run &r) { return r.perPage() > 0 ? lng.perPage() / r.perPage() : 0; };
    std::printf("investigation, %s: %zu-page report %.0f ms, %.2f ms a page (median %.2f), slowest page %.1f ms "
                "(page %ld); a page %.2f x one of the report of one page of each kind (%.2f ms a page), %.2f x one "
                "of the report of one sample and one layer (%.2f ms a page) (target <= 3 x, slowest <= 200 ms)%s\n",
                surface, lng.pages.size(), lng.whole, lng.perPage(), gv::medianMs(lng.pages), lng.slowest(),
                long(std::max_element(lng.pages.begin(), lng.pages.end()) - lng.pages.begin() + 1), ratio(full),
                full.perPage(), ratio(one), one.perPage(), ratio(full) > 3 || lng.slowest() > 200 ? " FAILED" : "");
}

// Every drawing call of the report, one a line, to compare the pages of two builds.
void dumpDrawing(const gv::InvestigationReportData &d, const QString &path)
{
    gv::RecordingSurface s;
    gv::DrawInvestigationReport(s, d, gv::PageBrand(), QDate(2026, 12, 16));
    s.newPage();
    for (const auto &page : gv::investigationPreviewPages([d] { return d; })) {
        page(s, gv::PageBrand());
        s.newPage();
    }
    s.endDoc();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    const auto point = [](const QPointF &p) {
        return QStringLiteral("%1,%2").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    };
    for (const gv::RecordedItem &i : s.items()) {
        out << int(i.kind) << ' ' << i.page << ' ' << point(i.p1) << ' ' << point(i.p2) << " [" << i.text << "] "
            << i.font.name << ' ' << i.font.size << ' ' << i.font.bold << ' ' << i.pointSize << ' ' << i.angle << ' '
            << i.transparent << ' ' << i.color.name(QColor::HexArgb) << ' ' << i.penWidth << ' ' << int(i.style) << ' '
            << (i.fill ? i.fill->name(QColor::HexArgb) : QStringLiteral("-")) << ' ' << i.rx << ' ' << i.ry << ' '
            << point(i.box.topLeft()) << ' ' << point(i.box.bottomRight());
        if (i.clip)
            out << " clip " << point(i.clip->topLeft()) << ' ' << point(i.clip->bottomRight());
        out << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const gv::InvestigationGrids grids = gv::investigationLongFixtureData();
    const gv::InvestigationReportData lng = reportOf(grids);
    const gv::InvestigationReportData one = reportOf({firstRows(grids.samples, 1), firstRows(grids.layers, 1)});
    // The boring's first 18 m: a full page of each kind, sample table, layer table and log.
    const gv::InvestigationReportData full = reportOf({firstRows(grids.samples, 18), firstRows(grids.layers, 12)});

    counted(one); // fonts loaded before the first timing
    report("counting pass", counted(one), counted(full), counted(lng));
    report("PDF", printed(one, dir.filePath(QStringLiteral("one.pdf"))),
           printed(full, dir.filePath(QStringLiteral("full.pdf"))),
           printed(lng, dir.filePath(QStringLiteral("long.pdf"))));
    // GV_REPORT_DUMP=file writes every drawing call of the long report there.
    const QString dump = qEnvironmentVariable("GV_REPORT_DUMP");
    if (!dump.isEmpty()) {
        dumpDrawing(lng, dump);
        // The same boring mistyped: samples over others, layers out of order and over others, values beyond the
        // scales and not numbers.
        gv::InvestigationGrids messy = grids;
        messy.samples.setCell(10, 2, QStringLiteral("75.00"));
        messy.samples.setCell(20, 1, QStringLiteral("19.5"));
        messy.samples.setCell(30, 10, QStringLiteral("123456.789"));
        messy.samples.setCell(31, 9, QStringLiteral("99.5"));
        messy.samples.setCell(32, 3, QStringLiteral("x1"));
        messy.samples.setCell(40, 1, QStringLiteral("1200"));
        messy.samples.setCell(41, 10, QStringLiteral("-3"));
        messy.layers.setCell(5, 0, QStringLiteral("900"));
        messy.layers.setCell(5, 1, QStringLiteral("901"));
        messy.layers.setCell(600, 0, QStringLiteral("3"));
        messy.layers.setCell(600, 1, QStringLiteral("4"));
        messy.layers.setCell(7, 1, QStringLiteral("8.5"));
        messy.layers.setCell(8, 3, QStringLiteral("Sandy Clay,  with  double blanks and a long tail of words"));
        dumpDrawing(reportOf(messy), dump + QStringLiteral(".messy"));
        const gv::InvestigationGrids first{firstRows(grids.samples, 1), firstRows(grids.layers, 1)};
        dumpDrawing(reportOf(first), dump + QStringLiteral(".one"));
    }
    // GV_REPORT_PAGES=folder renders the first table and layer pages and the first, middle and last log pages there.
    const QString pages = qEnvironmentVariable("GV_REPORT_PAGES");
    if (!pages.isEmpty()) {
        const auto render = [&](const QString &name, const std::function<void(gv::Surface &)> &draw) {
            QImage image(11906 / 15, 16838 / 15, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                gv::PainterSurface s(&image);
                draw(s);
            }
            image.save(pages + u'/' + name + QStringLiteral(".png"));
        };
        const auto options = [](gv::Surface &s) {
            gv::PageFrameOptions o = gv::PageFrameOptions::forPrint(s.page());
            o.date = QDate(2026, 12, 16);
            return o;
        };
        render(QStringLiteral("table1"), [&](gv::Surface &s) {
            gv::DrawInvestigationTablePage(s, lng, gv::PageBrand(), options(s), 0, 30, true);
        });
        render(QStringLiteral("layers1"), [&](gv::Surface &s) {
            gv::DrawInvestigationLayerPage(s, lng, gv::PageBrand(), options(s), 0, 30, true);
        });
        for (int k : {1, 2, 21, 41})
            render(QStringLiteral("log%1").arg(k),
                   [&](gv::Surface &s) { gv::DrawInvestigationLogPage(s, lng, gv::PageBrand(), options(s), k); });
        render(QStringLiteral("preview2"), [&](gv::Surface &s) {
            gv::DrawInvestigationPreviewLogPage(s, lng, gv::PageBrand(),
                                                gv::PageFrameOptions::forPreview(2, s.width()));
        });
    }
    // GV_PAGE_TIMES=1 lists each page's time on the counting pass.
    if (qEnvironmentVariableIsSet("GV_PAGE_TIMES")) {
        const Run run = counted(lng);
        for (size_t k = 0; k < run.pages.size(); ++k)
            std::printf("page %zu: %.1f ms\n", k + 1, run.pages[k]);
    }
    return 0;
}
