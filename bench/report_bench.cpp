// Times the triaxial report on 3 x 90 readings: the whole report to PDF, one preview page at full size, a scale change.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/triaxial/form.h"

#include <QApplication>
#include <QFile>

// Brings one form to a finished calculation and graph, then times printing and previewing from
// that state. The print runs share a single copy of the report data, while the preview is opened
// once from the form itself and reused for the page and scale timings. The kept images come last,
// since they change the page and scale shown.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("TRIAXIAL_bench.mdb"), gv::makeTriaxialFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::TriaxialForm form;
    form.Form_Load();
    // Both clicks come before reportData(), so the data is read from a form that has already
    // calculated and drawn.
    form.CalculateClick();
    form.GraphicClick();
    const gv::TriaxialReportData data = form.reportData();

    const int runs = 10;
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // Printing comes first in the &&, so every run does the full work even after a failure.
        printed =
            gv::PrintTriaxialReport(nullptr, data, form.projectConnection(), project.path, false, gv::PrintTo::Pdf) &&
            printed;
    });
    gv::printMean("report: whole report of 3 x 90 readings (13 pages) to PDF", pdf, runs, "target < 300 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("report: one preview page at full size", page, runs, "target < 50 ms");
    int scale = 0;
    // The remainder steps through 0, 1, 2, 3 and back to 0, so successive calls never ask for the
    // same scale.
    const double zoom = gv::meanMs(runs * 4, [&] { preview->ZoomPreview(scale++ % 4); });
    gv::printMean("report: a scale change of the preview", zoom, runs * 4, "target < 16 ms");

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed pages there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Triaxial")), keep + QStringLiteral("/report.pdf"));
        preview->showFirstPage();
        preview->pageImage().save(keep + QStringLiteral("/preview1.png"));
        emit preview->buttonClicked(QStringLiteral("mn2"));
        preview->pageImage().save(keep + QStringLiteral("/preview4.png"));
        preview->ZoomPreview(1);
        preview->grab().save(keep + QStringLiteral("/window.png"));
    }
    return 0;
}
