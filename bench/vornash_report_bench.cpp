// Times the direct shear report on 100 readings: the whole report (six pages) to PDF, and one preview page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "frame/pages/reportprint.h"
#include "platform/messages.h"
#include "programs/vornash/form.h"

#include <QApplication>
#include <QFile>

int main(int argc, char **argv)
{
    // The QApplication constructor reads this, so it cannot be set later.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("DIRECT_bench.mdb"), gv::makeShearFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::VornashForm form;
    form.Form_Load();
    // Calculation and graphs run once, untimed, before reportData is read, so the PDF runs measure
    // the report alone.
    form.CalculateShearTest();
    form.PlotShearGraphs();
    const gv::ShearReportData data = form.reportData();

    const int runs = 10;
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // Printing is evaluated before the old flag, so all ten runs print even after a failure,
        // and one failure is enough to mark the line FAILED.
        printed =
            gv::PrintShearReport(nullptr, data, form.projectConnection(), project.path, false, gv::PrintTo::Pdf) &&
            printed;
    });
    gv::printMean("vornash report: whole report of 100 readings (6 pages) to PDF", pdf, runs, "target < 200 ms",
                  !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    // This also leaves the preview on its first page, which the first picture below relies on.
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean("vornash report: one preview page at full size", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed pages there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    // An unset variable reads as an empty text, and then nothing is kept.
    if (!keep.isEmpty()) {
        QFile::copy(gv::reportPdfFile(project.path, QStringLiteral("Vornash")),
                    keep + QStringLiteral("/vornash_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview1.png"));
        // Each menu signal changes the page before the next picture is saved. The file number is
        // one above the menu's: "1" goes to preview2, "2" to preview3.
        emit preview->menuClicked(QStringLiteral("1"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview2.png"));
        emit preview->menuClicked(QStringLiteral("2"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview3.png"));
    }
    return 0;
}
