// Times "Calculate" plus "Graphic" of the triaxial form on 3 x 90 readings (graphs drawn included).
#include "bench/triaxial_fixture.h"
#include "platform/messages.h"
#include "programs/triaxial/form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gv::setProgramFolder(dir.path());
    if (!gv::makeTriaxialFixture(dir.path(), dir.filePath(QStringLiteral("TRIAXIAL_bench.mdb"))))
        return 1;
    gv::MessageCapture boxes;
    gv::TriaxialForm form;
    form.Form_Load();
    const int runs = 50;
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        form.CalculateClick();
        form.GraphicClick();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("triaxial: Calculate + Graphic on 3 x 90 readings: mean %.2f ms over %d runs (target < 20 ms)\n",
                total / runs, runs);
    return 0;
}
