// Times the brick compression and absorption programs on their fixture projects (50 specimens): "Calculate", the
// report page to PDF and the previewed page.
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/absorption/form.h"
#include "programs/fixture.h"
#include "programs/strevanna/form.h"

#include <QApplication>

namespace {

// Runs the same measurements for two form types; main names the form, the project file and the
// function that builds it. Calculation, printing and preview follow one another on a single form,
// so each stage starts from the state the earlier ones left. A missing project or preview returns
// false, while message boxes and failed prints only set the flag handed to printMean.
template <typename Form>
bool timeProgram(const char *name, const QString &file, bool (*fixture)(const QString &, const QString &))
{
    const gv::BenchProject project(file, fixture);
    if (!project.ok)
        return false;
    gv::MessageCapture boxes;
    Form form;
    form.Form_Load();
    const int runs = 20;
    const double calc = gv::meanMs(runs, [&] { form.CalculateSpecimens(); });
    gv::printMean((QByteArray(name) + ": Calculate, 50 specimens").constData(), calc, runs, "target < 5 ms",
                  boxes.count() != 0);
    bool printed = true;
    // The print call stands left of && so that it runs in all 20 rounds; one failure still leaves
    // printed false to the end.
    const double pdf = gv::meanMs(runs, [&] { printed = form.PrintReport(gv::PrintTo::Pdf) && printed; });
    gv::printMean((QByteArray(name) + " report: the page to PDF").constData(), pdf, runs, "target < 200 ms", !printed);
    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return false;
    const double page = gv::meanMs(runs, [&] { preview->showFirstPage(); });
    gv::printMean((QByteArray(name) + " report: the preview page at full size").constData(), page, runs);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A false from strevanna skips absorption, and the exit code is then 1.
    const bool ok =
        timeProgram<gv::StrevannaForm>("strevanna", QStringLiteral("STREVANNA_bench.mdb"), gv::makeStrevannaFixture) &&
        timeProgram<gv::AbsorptionForm>("absorption", QStringLiteral("ABSORP_bench.mdb"), gv::makeAbsorptionFixture);
    return ok ? 0 : 1;
}
