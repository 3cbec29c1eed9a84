// Times the bolted joint program on its fixture project (three specimens, 50 readings up to 39200 kg): "Plot Graph"
// of specimen 1 with its curve, the whole report (page 1 and three specimen pages) to PDF and preview page 1.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/graphs/picturebox.h"
#include "platform/messages.h"
#include "programs/dunvier/form.h"
#include "programs/fixture.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("JOINT_bench.mdb"), gv::makeDunvierFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::DunvierForm form;
    form.Form_Load();

    const int runs = 20;
    gv::PictureBox *graph = form.findChild<gv::PictureBox *>(QStringLiteral("picGraph"));
    if (!graph)
        return 1;
    // The plot and its first drawing, as the window shows it.
    const double plot = gv::meanMs(runs, [&] {
        form.PlotLoadDeformationGraph();
        graph->image();
    });
    gv::printMean("dunvier: Plot Graph with its curve drawn, 50 readings", plot, runs, "target < 20 ms",
                  !form.scale().plotted);

    const gv::JointReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintJointReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("dunvier: whole report to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("dunvier: preview page 1 at full size", page, runs);
    return 0;
}
