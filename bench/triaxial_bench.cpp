// Times "Calculate" plus "Graphic" of the triaxial form on 3 x 90 readings (graphs drawn included).
#include "bench/fixtures.h"
#include "bench/timing.h"
#include "platform/messages.h"
#include "programs/triaxial/form.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Must precede the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const gv::BenchProject project(QStringLiteral("TRIAXIAL_bench.mdb"), gv::makeTriaxialFixture);
    if (!project.ok)
        return 1;
    gv::MessageCapture boxes;
    gv::TriaxialForm form;
    form.Form_Load();
    const int runs = 50;
    // One run is both clicks in this order, so the graphs follow a fresh calculation and the mean,
    // like the target, is for the pair.
    const double mean = gv::meanMs(runs, [&] {
        form.CalculateClick();
        form.GraphicClick();
    });
    gv::printMean("triaxial: Calculate + Graphic on 3 x 90 readings", mean, runs, "target < 20 ms");
    return 0;
}
