// Start-up benchmark: the direct shear main form with its project loaded, shown once, then the process ends.
// With "--make-fixture PATH" it first writes a project with 100 readings and names it in FileRecent.txt.
#include "frame/connections.h"
#include "frame/projectheader.h"
#include "programs/vornash/form.h"
#include "programs/vornash/tables.h"

#include <QApplication>
#include <QTimer>
#include <cmath>

namespace {

// A full direct shear project: sample, three specimens and 100 readings of the three specimens.
bool makeFixture(const QString &programFolder, const QString &path)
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
    return SaveShearTestData(db, general, data) && writeRecentProject(withTrailingSlash(programFolder), path).isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gv::setProgramFolder(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--make-fixture"))
        return makeFixture(gv::ProgramFolder(), args[2]) ? 0 : 1;
    gv::VornashForm form;
    form.Form_Load();
    form.showMaximized();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
