// Times the probing program on its fixture project (30 counted layers): "Graphic" plus "Calculate", the whole
// two-page report to PDF and the previewed log page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/fixture.h"
#include "programs/zobrintal/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The platform plugin is chosen in the QApplication constructor, so this line comes before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("ZOBRINTAL_bench.mdb"), gv::makeZobrintalFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::ZobrintalForm form;
    form.Form_Load();

    const int runs = 20;
    // Drawing the log and calculating are timed as one run, so the 10 ms target covers both
    // together.
    const double run = gv::meanMs(runs, [&] {
        form.DrawPenetrationLog();
        form.CalculateBearingCapacity();
    });
    // FAILED needs only one of two signs: no drawn log after the runs, or a message box counted by
    // then.
    gv::printMean("zobrintal: Graphic and Calculate, thirty layers", run, runs, "target < 10 ms",
                  !form.drawnLog().has_value() || boxes.count() > 0);

    const gv::ProbingReportData data = form.reportData();
    bool printed = true;
    const double pdf = gv::meanMs(runs, [&] {
        // The print call is the left operand so that it runs each time; the flag stays false after
        // one failure.
        printed =
            gv::PrintProbingReport(nullptr, data, form.projectConnection(), project.path, gv::PrintTo::Pdf) && printed;
    });
    gv::printMean("zobrintal: whole report to PDF", pdf, runs, "target < 200 ms", !printed);

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    // The button's signal is emitted directly, so no mouse event is part of the time.
    const double page = gv::meanMs(runs, [&] { emit preview->buttonClicked(QStringLiteral("mn2")); });
    gv::printMean("zobrintal: preview of the log page at full size", page, runs);
    return 0;
}
