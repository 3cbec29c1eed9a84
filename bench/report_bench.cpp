// Times the triaxial report on 3 x 90 readings: the whole report to PDF, one preview page at full size, a scale change.
#include "bench/triaxial_fixture.h"
#include "platform/messages.h"
#include "programs/triaxial/form.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Mean milliseconds of `runs` calls of `work`.
double meanMs(int runs, const std::function<void()> &work)
{
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / runs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gv::setProgramFolder(dir.path());
    const QString project = dir.filePath(QStringLiteral("TRIAXIAL_bench.mdb"));
    if (!gv::makeTriaxialFixture(dir.path(), project))
        return 1;
    gv::MessageCapture boxes;
    gv::TriaxialForm form;
    form.Form_Load();
    form.CalculateClick();
    form.GraphicClick();
    const gv::TriaxialReportData data = form.reportData();

    const int runs = 10;
    bool printed = true;
    const double pdf = meanMs(runs, [&] {
        printed = gv::PrintTriaxialReport(nullptr, data, form.projectConnection(), project, false, gv::PrintTo::Pdf) &&
                  printed;
    });
    std::printf("report: whole report of 3 x 90 readings (13 pages) to PDF: mean %.2f ms over %d runs (target < 300 ms)%s\n",
                pdf, runs, printed ? "" : " FAILED");

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = meanMs(runs, [&] { preview->showFirstPage(); });
    std::printf("report: one preview page at full size: mean %.2f ms over %d runs (target < 50 ms)\n", page, runs);
    int scale = 0;
    const double zoom = meanMs(runs * 4, [&] { preview->ZoomPreview(scale++ % 4); });
    std::printf("report: a scale change of the preview: mean %.2f ms over %d runs (target < 16 ms)\n", zoom, runs * 4);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed pages there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(gv::reportPdfPath(project), keep + QStringLiteral("/report.pdf"));
        preview->showFirstPage();
        preview->pageImage().save(keep + QStringLiteral("/preview1.png"));
        emit preview->buttonClicked(QStringLiteral("mn2"));
        preview->pageImage().save(keep + QStringLiteral("/preview4.png"));
        preview->ZoomPreview(1);
        preview->grab().save(keep + QStringLiteral("/window.png"));
    }
    return 0;
}
