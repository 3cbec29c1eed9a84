// Times the wood moisture program on its fixture project (50 specimens): "Calculate", the report page to PDF and
// the previewed page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/taviscot/form.h"

#include <QApplication>
#include <QFile>

// The report data is read only after the Calculate runs, and the preview opens last, so each
// timing works on what the earlier steps left in the form. Exit code 1 means the fixture or the
// preview window is not there; a line marked FAILED still ends with 0.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("MOISTURE_bench.mdb"), gv::makeTaviscotFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::TaviscotForm form;
    form.Form_Load();

    const int runs = 20;
    const double calc = gv::meanMs(runs, [&] { form.CalculateShrinkageAndMoisture(); });
    gv::printMean("taviscot: Calculate, 50 specimens", calc, runs, "target < 5 ms", boxes.count() != 0);

    const gv::MoistureReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // The call stands left of &&, so a failed run does not short-circuit the later ones and
        // distort the mean.
        printed =
            gv::PrintMoistureReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("taviscot report: the page to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    // The window is already open, so the mean covers only showing the page.
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("taviscot report: the preview page at full size", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed page there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Taviscot")),
                    keep + QStringLiteral("/taviscot_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/taviscot_preview.png"));
        form.grab().save(keep + QStringLiteral("/taviscot_form.png"));
    }
    return 0;
}
