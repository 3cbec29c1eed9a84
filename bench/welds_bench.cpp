// Times the weld tension program on its fixture project (three specimens): "Calculate", the report page to PDF and
// the previewed page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/welds/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Has to be in place before the QApplication is constructed, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("WELDS_bench.mdb"), gv::makeWeldsFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::WeldsForm form;
    form.Form_Load();
    const int runs = 20;
    const double calc = gv::meanMs(runs, [&] { form.CalculateWeldStrength(); });
    // The boxes are counted here, before printing and preview, so a message from those steps
    // cannot mark the Calculate line FAILED.
    gv::printMean("welds: Calculate, 3 specimens", calc, runs, "target < 5 ms", boxes.count() != 0);
    bool printed = true;
    // The form prints from its own state, so no report data is fetched first. The flag is tested
    // after the call, which keeps every run printing.
    const double pdf = gv::meanMs(runs, [&] { printed = form.PrintReport(gv::PrintTo::Pdf) && printed; });
    gv::printMean("welds report: the page to PDF", pdf, runs, "target < 200 ms", !printed);
    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("welds report: the preview page at full size", page, runs);
    return 0;
}
