// The unconfined compression fixture projects: an undisturbed and a remolded specimen of fifty readings each,
// 50 mm by 100 mm, and the large one of eighty readings each, 70 mm by 140 mm; calculated and plotted, results
// included.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/unconfined/tables.h"

#include <cmath>

namespace gv {

namespace {

// Two specimens of `readings` readings each, the dial stepping 25 divisions (0.25 mm) and each proving ring rising
// as 2x / (1 + x^2), x the strain over the peak's, to its peak reading at the peak's strain; calculated and plotted.
struct UnconfinedFixtureSet {
    int readings;
    double peakRing[2];
    double peakStrain; // %
    const char *diameter, *height, *weight, *water, *k, *rate, *no;
};

UnconfinedTestData unconfinedFixtureData(const UnconfinedFixtureSet &set)
{
    UnconfinedTestData data;
    for (int k = 0; k < 2; ++k) {
        UnconfinedSpecimen &s = data.specimens[k];
        s.no = QString::fromLatin1(set.no).arg(k + 1);
        s.k = QString::fromLatin1(set.k);
        s.rate = QString::fromLatin1(set.rate);
        s.sample.setCell(0, 1, QString::fromLatin1(set.diameter));
        s.sample.setCell(1, 1, QString::fromLatin1(set.height));
        s.sample.setCell(0, 3, QString::fromLatin1(set.weight));
        s.sample.setCell(1, 3, QString::fromLatin1(set.water));
        DeriveSampleData(s.sample, Specimen(k));
        const double height = QString::fromLatin1(set.height).toDouble();
        s.readings = TextTable(set.readings + 1, kUnconfinedCols);
        for (int r = 1; r <= set.readings; ++r) {
            const double x = (r - 1) * 0.25 / height * 100 / set.peakStrain;
            const double ring = set.peakRing[k] * 2 * x / (1 + x * x);
            s.readings.setCell(r, ColDial, QString::number((r - 1) * 25));
            s.readings.setCell(r, ColRing, QString::number(std::lround(ring)));
        }
        CalculateUnconfinedReadings(s.readings, s.sample, s.k, Specimen(k));
    }
    PlotUnconfined(data.specimens[0].readings, data.specimens[1].readings, data.results,
                   {SpecimenInputs{data.specimens[0].sample, data.specimens[0].k},
                    SpecimenInputs{data.specimens[1].sample, data.specimens[1].k}});
    return data;
}

bool saveUnconfinedFixture(const QString &programFolder, const QString &path, const UnconfinedFixtureSet &set,
                           const ProjectHeaderRecord &generalData)
{
    const UnconfinedTestData data = unconfinedFixtureData(set);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureUnconfinedTables,
        [&](Database &db, const ProjectHeaderRecord &general) {
            return SaveUnconfinedTestData(db, data,
                                          [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); });
        },
        generalData);
}

} // namespace

bool makeUnconfinedFixture(const QString &programFolder, const QString &path)
{
    // 50 mm by 100 mm: a dial step of 0.25 % strain, the peak at 6 %.
    return saveUnconfinedFixture(
        programFolder, path, {50, {120, 40}, 6, "50", "100", "400", "20", "0.5", "1.0", "PR-%1"}, fixtureGeneralData());
}

// A soil-cement core 70 mm by 140 mm on a 2.5 kg/div ring: qu of about 152.7 ksc at 4 % strain (2449 div), the
// remolded specimen about a quarter of it; eighty readings each, to 14 % strain.
bool makeUnconfinedLargeFixture(const QString &programFolder, const QString &path)
{
    return saveUnconfinedFixture(
        programFolder, path, {80, {2449, 600}, 4, "70.25", "140.50", "1185.35", "18.45", "2.5", "1.0", "PR-2026/%1"},
        largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
