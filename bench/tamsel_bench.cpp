// Times the bearing ratio program on its fixture project (fifty readings): "Plot Graph" with both splines, the
// design value, the whole three-page report to PDF and the previewed penetration page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/tamsel/form.h"

#include <QApplication>

// Works the form in the order its results build up: bearing ratio, plot, design value, report
// data, preview. The ratio is calculated once, untimed, and the plot and design value are then
// repeated on the same loaded readings. The report data is collected after them and reused by each
// print run.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("TAMSEL_bench.mdb"), gv::makeTamselFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::TamselForm form;
    form.Form_Load();
    form.CalculateBearingRatio();

    const int runs = 20;
    const double plot = gv::meanMs(runs, [&] { form.PlotGraph(); });
    // The flag is read after the runs have ended, so it tells how the last plot left the form, not
    // whether each run succeeded.
    gv::printMean("tamsel: Plot Graph, fifty readings and two splines", plot, runs, nullptr, !form.plot().plotted);
    const double design = gv::meanMs(runs, [&] { form.DetermineDesignValue(); });
    gv::printMean("tamsel: design value at 0.005", design, runs, nullptr, !form.design().value);

    const gv::TamselReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintTamselReport(nullptr, data, form.projectConnection(), project.path, false, gv::PrintTo::Pdf) &&
            printed;
    });
    gv::printMean("tamsel: whole report to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    // The page is chosen through the preview's own button signal, so the time includes the
    // handling of that signal as well as the page.
    const double page = gv::meanMs(runs, [&] { emit preview->buttonClicked(QStringLiteral("mn2")); });
    gv::printMean("tamsel: preview of the penetration page at full size", page, runs);
    return 0;
}
