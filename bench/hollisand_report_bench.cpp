// Times the water content report page: the page to PDF, and the preview page at full size.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/hollisand/form.h"

#include <QApplication>
#include <QFile>

// Calculates the water content once, takes the report data from the form, then times the print and
// the preview separately, 10 runs each. A missing project or preview ends the run with 1, while a
// failed print only sets the flag for printMean. Files are kept after both timings, so saving them
// adds nothing to the means.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("WATER_bench.mdb"), gv::makeWaterFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::HollisandForm form;
    form.Form_Load();
    form.CalculateWaterContent();
    const gv::WaterReportData data = form.reportData();

    const int runs = 10;
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintWaterReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("hollisand report: the page to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("hollisand report: the preview page at full size", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed page there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        // QFile::copy does not replace an existing file, so the folder must hold no earlier
        // hollisand_report.pdf for this run's copy to arrive; saving the PNG does overwrite.
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Hollisand")),
                    keep + QStringLiteral("/hollisand_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/hollisand_preview.png"));
    }
    return 0;
}
