// Times the wood bending program on its fixture project (three beams, 50 readings up to 980 kg): "Plot Graph" of
// beam 1 with its curve plus "Result", the data page to PDF and preview page 1.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/graphs/picturebox.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/ospheld/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("BENDING_bench.mdb"), gv::makeOspheldFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::OspheldForm form;
    form.Form_Load();

    const int runs = 20;
    gv::PictureBox *graph = form.findChild<gv::PictureBox *>(QStringLiteral("picGraph"));
    if (!graph)
        return 1;
    // The plot and its first drawing, as the window shows it, and the results.
    const double plot = gv::meanMs(runs, [&] {
        form.PlotLoadDeformationGraph();
        graph->image();
        form.CalculateBendingResults();
    });
    gv::printMean("ospheld: Plot Graph with its curve drawn and Result, 50 readings", plot, runs, "target < 20 ms",
                  !form.scale().plotted);

    const gv::BendingReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintBendingReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("ospheld: data page to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("ospheld: preview page 1 at full size", page, runs);
    return 0;
}
