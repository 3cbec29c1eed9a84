// Times the compaction program on its fixture project: "Plot Graph" with six points at the step "0.005", the
// report page to PDF and the preview page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/compaction/form.h"
#include "programs/fixture.h"

#include <QApplication>

// Water content and density are calculated once, untimed, before the plot, and the report data is
// taken from the form after it. The three timed stages then run in turn on the same project. A
// missing project or preview window ends the run with 1; a failed plot or print shows only in the
// flag passed to printMean.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("COMPACTS_bench.mdb"), gv::makeCompactionFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::CompactionForm form;
    form.Form_Load();
    form.CalculateWaterContent();
    form.CalculateDensity();

    const int runs = 20;
    const double plot = gv::meanMs(runs, [&] { form.PlotGraph(); });
    // plotted is read once, after the loop, so it tells what the last of the 20 plots left.
    gv::printMean("compaction: Plot Graph, six points at 0.005", plot, runs, "target < 20 ms", !form.curve().plotted);

    // Taken outside the timer, so the PDF mean leaves out gathering the data.
    const gv::CompactionReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintCompactionReport(nullptr, data, form.projectConnection(), project.path, false, gv::PrintTo::Pdf) &&
            printed;
    });
    gv::printMean("compaction: report page to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("compaction: preview page at full size", page, runs);
    return 0;
}
