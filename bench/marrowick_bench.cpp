// Times the field density program on its fixture project (three calibrations, five test holes): "Calculate", the
// report page to PDF and the previewed page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/marrowick/form.h"

#include <QApplication>
#include <QFile>

// Loads one form from a throwaway project and drives it through three timed stages in a fixed
// order: calculation, printing, preview. The report data is taken after the calculation and handed
// unchanged to each print run, so gathering it is not timed. A missing fixture or preview window
// ends the program with 1.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("DENSITY_bench.mdb"), gv::makeMarrowickFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::MarrowickForm form;
    form.Form_Load();

    const int runs = 20;
    const double calc = gv::meanMs(runs, [&] { form.CalculateFieldDensity(); });
    // The count runs from before Form_Load, so a box raised while loading marks this line too, not
    // just one from the calculation.
    gv::printMean("marrowick: Calculate, six grids", calc, runs, nullptr, boxes.count() != 0);

    const gv::FieldDensityReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // The call stands left of && so that a failed run does not stop later ones from printing;
        // one failure still keeps printed false.
        printed = gv::PrintFieldDensityReport(nullptr, data, form.projectConnection(), project.path, false,
                                              gv::PrintTo::Pdf) &&
                  printed;
    });
    gv::printMean("marrowick report: the page to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowSizedPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("marrowick report: the preview page at full size", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed page there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so the folder must not hold this PDF already.
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Marrowick")),
                    keep + QStringLiteral("/marrowick_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/marrowick_preview.png"));
        form.grab().save(keep + QStringLiteral("/marrowick_form.png"));
    }
    return 0;
}
