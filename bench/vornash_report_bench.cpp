// Times the direct shear report on 100 readings: the whole report (six pages) to PDF, and one preview page.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "platform/messages.h"
#include "programs/vornash/form.h"
#include "programs/vornash/tables.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Mean milliseconds of `runs` calls of `work`.
double meanMs(int runs, const std::function<void()> &work)
{
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / runs;
}

// A direct shear project with its sample, three specimens and 100 readings, named in FileRecent.txt.
bool makeFixture(const QString &folder, const QString &path)
{
    using namespace gv;
    if (!createProjectDatabase(path, HeadLayout::SoilHeadLayout).isEmpty())
        return false;
    Database db;
    if (!db.open(path) || !insertHeader(db, HeadLayout::SoilHeadLayout, headerFromBoxes({})) || !EnsureShearTables(db))
        return false;
    ShearTestData data;
    data.ringNumber = QStringLiteral("PR-1");
    data.ringConstant = QStringLiteral("0.36");
    data.type = ShearTestType::CU;
    const QStringList sample{"6", "", "2", "150", "290"};
    for (int r = 0; r < sample.size(); ++r)
        data.sample.setCell(r, kShearSampleColumn, sample[r]);
    for (int j = 0; j < kShearSpecimens; ++j) {
        const QStringList specimen{QString::number(j + 1), "20", "68", "60", QString::number(18 << j)};
        for (int r = 0; r < specimen.size(); ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimen[r]);
    }
    data.readings.setRows(kShearFirstReadingRow + kShearSeededReadings);
    for (int i = 0; i < kShearSeededReadings; ++i) {
        const int r = kShearFirstReadingRow + i;
        data.readings.setCell(r, kColHorizontal, QString::number(10 * (i + 1)));
        for (int j = 0; j < kShearSpecimens; ++j) {
            data.readings.setCell(r, kColNormal1 + j, QString::number(int(20 * std::sin(i / 15.0) - j)));
            data.readings.setCell(r, kColRing1 + j, QString::number(int(60 * (j + 1) * std::sin(i / 40.0))));
        }
    }
    ProjectHeaderRecord general;
    general.setValue(QStringLiteral("project_date"), QStringLiteral("14/12/2026"));
    return SaveShearTestData(db, general, data) && writeRecentProject(gv::withTrailingSlash(folder), path).isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gv::setProgramFolder(dir.path());
    const QString project = dir.filePath(QStringLiteral("DIRECT_bench.mdb"));
    if (!makeFixture(dir.path(), project))
        return 1;
    gv::MessageCapture boxes;
    gv::VornashForm form;
    form.Form_Load();
    form.CalculateShearTest();
    form.PlotShearGraphs();
    const gv::ShearReportData data = form.reportData();

    const int runs = 10;
    bool printed = true;
    const double pdf = meanMs(runs, [&] {
        printed = gv::PrintShearReport(nullptr, data, form.projectConnection(), project, false, gv::PrintTo::Pdf) &&
                  printed;
    });
    std::printf("vornash report: whole report of 100 readings (6 pages) to PDF: mean %.2f ms over %d runs "
                "(target < 200 ms)%s\n",
                pdf, runs, printed ? "" : " FAILED");

    form.ShowPreview();
    gv::PreviewWindow *preview = form.previewWindow();
    if (!preview)
        return 1;
    const double page = meanMs(runs, [&] { preview->showFirstPage(); });
    std::printf("vornash report: one preview page at full size: mean %.2f ms over %d runs\n", page, runs);

    // GV_REPORT_KEEP=folder keeps the PDF and the previewed pages there, to look at.
    const QString keep = qEnvironmentVariable("GV_REPORT_KEEP");
    if (!keep.isEmpty()) {
        QFile::copy(dir.filePath(QStringLiteral("DIRECT_bench.pdf")), keep + QStringLiteral("/vornash_report.pdf"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview1.png"));
        emit preview->menuClicked(QStringLiteral("1"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview2.png"));
        emit preview->menuClicked(QStringLiteral("2"));
        preview->pageImage().save(keep + QStringLiteral("/vornash_preview3.png"));
    }
    return 0;
}
