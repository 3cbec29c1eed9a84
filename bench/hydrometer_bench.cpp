// Times the hydrometer program on its fixture project (the start row and nineteen readings): "Calculate/Plot" with
// "Calculate", both report pages to PDF and the two previewed pages.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/hydrometer/form.h"

#include <QApplication>
#include <QFile>

// Works one form through calculation, curve, print and preview, in that order, because the report
// data is read from the form after the calculations and the plot. Calculating, printing and
// showing the page are timed over 20 runs each; loading, plotting and opening the preview are not.
// The exit code is 1 when the project or the preview window is missing.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("HYDRO_bench.mdb"), gv::makeHydrometerFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::HydrometerForm form;
    form.Form_Load();

    const int runs = 20;
    // Both calculations share one timer, so the mean is for the pair, calibration first.
    const double calc = gv::meanMs(runs, [&] {
        form.CalculateCalibration();
        form.CalculateGrainSize();
    });
    gv::printMean("hydrometer: Calculate/Plot and Calculate, 20 readings", calc, runs, "target < 5 ms",
                  boxes.count() != 0);
    // Drawn once between two timed stages, so neither mean includes it.
    form.PlotGrainSizeCurve();

    const gv::HydrometerReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // Printing comes before && printed, so a failed run does not cut the later ones short.
        printed = gv::PrintHydrometerReport(nullptr, data, form.projectConnection(), project.path,
                                            gv::HydrometerSheet::Paper, gv::PrintTo::Pdf) &&
                  printed;
    });
    gv::printMean("hydrometer report: both pages to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("hydrometer report: preview page 1 at full size", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed page there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Hydrometer")),
                    keep + QStringLiteral("/hydrometer_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/hydrometer_preview.png"));
        // grab paints the form into a pixmap and does not need it on screen.
        form.grab().save(keep + QStringLiteral("/hydrometer_form.png"));
    }
    return 0;
}
