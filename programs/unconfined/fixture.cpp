// The unconfined compression fixture project: an undisturbed and a remolded specimen of fifty readings each,
// 50 mm by 100 mm, calculated and plotted, results included.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/unconfined/tables.h"

#include <cmath>

namespace gv {

namespace {

UnconfinedTestData unconfinedFixtureData() {
    UnconfinedTestData data;
    const struct {
        int readings;
        double peakRing; // ring reading at the peak, reached at 6 % strain
    } specimens[2] = {{50, 120}, {50, 40}};
    for (int k = 0; k < 2; ++k) {
        UnconfinedSpecimen &s = data.specimens[k];
        s.no = QStringLiteral("PR-%1").arg(k + 1);
        s.k = QStringLiteral("0.5");
        s.rate = QStringLiteral("1.0");
        s.sample.setCell(0, 1, QStringLiteral("50"));
        s.sample.setCell(1, 1, QStringLiteral("100"));
        s.sample.setCell(0, 3, QStringLiteral("400"));
        s.sample.setCell(1, 3, QStringLiteral("20"));
        DeriveSampleData(s.sample, Specimen(k));
        const int n = specimens[k].readings;
        s.readings = TextTable(n + 1, kUnconfinedCols);
        for (int r = 1; r <= n; ++r) {
            // A dial step of 25 divisions (0.25 % strain); the ring rises to its peak at 6 % and eases after it.
            const double strain = (r - 1) * 0.25;
            const double ring = specimens[k].peakRing * (2 * strain / 6) / (1 + (strain / 6) * (strain / 6));
            s.readings.setCell(r, ColDial, QString::number((r - 1) * 25));
            s.readings.setCell(r, ColRing, QString::number(std::lround(ring)));
        }
        CalculateUnconfinedReadings(s.readings, s.sample, s.k, Specimen(k));
    }
    PlotUnconfined(data.specimens[0].readings, data.specimens[1].readings, data.results);
    return data;
}

} // namespace

bool makeUnconfinedFixture(const QString &programFolder, const QString &path) {
    const UnconfinedTestData data = unconfinedFixtureData();
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureUnconfinedTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveUnconfinedTestData(db, data, [&] {
                                      return saveGeneralData(db, HeadLayout::SoilHeadLayout, general);
                                  });
                              });
}

} // namespace gv
