// Times the steel tension program on its fixture project (three plates, 50 readings): a smooth "Plot Graph" of
// specimen 1, the whole report (data page, continuation pages, three specimen pages) to PDF and preview page 1.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/kelpram/form.h"

#include <QApplication>
#include <QCheckBox>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("TENSIONS_bench.mdb"), gv::makeKelpramFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::KelpramForm form;
    form.Form_Load();
    form.CalculateStressStrain();
    form.findChild<QCheckBox *>(QStringLiteral("chkSmooth"))->setChecked(true);

    const int runs = 20;
    const double plot = gv::meanMs(runs, [&] { form.PlotStressStrainGraph(); });
    gv::printMean("kelpram: smooth Plot Graph, 50 readings", plot, runs, "a figure", !form.scale().plotted);

    const gv::TensionReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        printed =
            gv::PrintTensionReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("kelpram: whole report to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("kelpram: preview page 1 at full size", page, runs);
    return 0;
}
