// Times the unconfined compression program on its fixture project (two specimens of fifty readings): "Plot Graph"
// with both splines, the whole report to PDF and the previewed results page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/unconfined/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Set before the QApplication exists, since its constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("UNCONFINED_bench.mdb"), gv::makeUnconfinedFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::UnconfinedForm form;
    form.Form_Load();
    // Done once outside the timing, so the plot runs do not include the calculation.
    form.CalculateUnconfinedReadings();

    const int runs = 20;
    const double plot = gv::meanMs(runs, [&] { form.PlotGraph(); });
    // No target is passed, so none is printed; the line reads FAILED when the second specimen,
    // index 1, was not plotted.
    gv::printMean("unconfined: Plot Graph, 2 x 50 readings and two splines", plot, runs, nullptr,
                  !form.plot().specimens[1].plotted);

    const gv::UnconfinedReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // With `printed` on the left of &&, one failure would skip the printing in the remaining
        // runs and make the mean too small.
        printed =
            gv::PrintUnconfinedReport(nullptr, data, form.projectConnection(), project.path, false, gv::PrintTo::Pdf) &&
            printed;
    });
    gv::printMean("unconfined: whole report to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    // Emitting the signal stands in for a press of that button; a directly connected slot finishes
    // before emit returns, so its work is timed.
    const double page = gv::meanMs(runs, [&] { emit preview->buttonClicked(QStringLiteral("mn2")); });
    gv::printMean("unconfined: preview of the results page at full size", page, runs);
    return 0;
}
