// The compaction fixture projects: standard compaction tests of six points, two cans each, in the 4 in mold and,
// the large one, in the 6 in mold with heavy cans.
#include "platform/textnum.h"
#include "programs/compaction/report.h"
#include "programs/compaction/tables.h"
#include "programs/fixture.h"

namespace gv {

namespace {

// One fixture project: the points' water contents and dry densities made into can and mold weights (cans of dry soil
// `drySoil` and `drySoil` + 5 on a tare of `tare`, a mold of weight `mold`), calculated, with the mold's boxes.
struct CompactionFixtureSet {
    double water[kPoints];
    double dry[kPoints];
    double height, diameter, tare, drySoil, mold;
    int firstCan;
    const char *blows, *layers, *hammer;
};

bool saveCompactionFixture(const QString &programFolder, const QString &path, const CompactionFixtureSet &set,
                           const ProjectHeaderRecord &generalData)
{
    CompactionTestData data;
    const double volume = moldVolume(set.height, set.diameter);
    for (int p = 1; p <= kPoints; ++p) {
        for (int k = 0; k < 2; ++k) {
            const int c = 2 * p - 1 + k;
            const double drySoil = set.drySoil + 5 * k, w = set.water[p - 1] + 0.2 * (k ? 1 : -1);
            data.water.setCell(kCanNumberRow, c, QString::number(set.firstCan + c));
            data.water.setCell(kCanWetRow, c, Format(set.tare + drySoil * (1 + w / 100), u"#0.00"));
            data.water.setCell(kCanDryRow, c, Format(set.tare + drySoil, u"#0.00"));
            data.water.setCell(kCanTareRow, c, Format(set.tare, u"#0.00"));
        }
        data.density.setCell(kPointAssumedRow, p, QString::number(8 + 2 * p));
        data.density.setCell(kPointSoilMoldRow, p,
                             Format(set.mold + set.dry[p - 1] * (1 + set.water[p - 1] / 100) * volume, u"#0"));
        data.density.setCell(kPointMoldRow, p, Format(set.mold, u"#0"));
    }
    const QString height = Format(set.height, u"#0.00"), diameter = Format(set.diameter, u"#0.00");
    CalculateWaterContent(data.water);
    CalculateDensity(data.water, data.density, height, diameter);
    return makeFixtureProject(
        programFolder, path, HeadLayout::CompactionHeadLayout, EnsureCompactionTables,
        [&](Database &db, const ProjectHeaderRecord &fixtureGeneral) {
            ProjectHeaderRecord general = fixtureGeneral;
            const QString mold[5][2] = {{QStringLiteral("project_height"), height},
                                        {QStringLiteral("project_dia"), diameter},
                                        {QStringLiteral("project_blow"), QString::fromLatin1(set.blows)},
                                        {QStringLiteral("project_layer"), QString::fromLatin1(set.layers)},
                                        {QStringLiteral("project_wt"), QString::fromLatin1(set.hammer)}};
            for (const auto &m : mold)
                general.setValue(m[0], m[1]);
            return SaveCompactionTestData(db, general, data) &&
                   updateHeaderColumns(db, HeadLayout::CompactionHeadLayout,
                                       {{QStringLiteral("project_LabName"), kStandardCompactionName}});
        },
        generalData);
}

} // namespace

bool makeCompactionFixture(const QString &programFolder, const QString &path)
{
    // Water contents about 10 % to 20 %, dry densities rising to about 1.80 g/cm^3 near 14 % and falling again.
    const CompactionFixtureSet set{{10.2, 12.3, 14.1, 16.2, 18.3, 20.1},
                                   {1.70, 1.76, 1.80, 1.79, 1.73, 1.66},
                                   11.64,
                                   10.16,
                                   20,
                                   90,
                                   4120,
                                   10,
                                   "25",
                                   "3",
                                   "2.5 kg"};
    return saveCompactionFixture(programFolder, path, set, fixtureGeneralData());
}

// A well-graded sandy gravel in the 6 in mold: pans of about 1050 g of soil on 245 g tares (over 1300 g weighed), a
// 6.5 kg mold, dry densities rising to about 2.28 g/cm^3 near 7 % water.
bool makeCompactionLargeFixture(const QString &programFolder, const QString &path)
{
    const CompactionFixtureSet set{{3.8, 5.4, 7.1, 8.6, 10.3, 12.2},
                                   {2.11, 2.21, 2.28, 2.26, 2.19, 2.10},
                                   11.64,
                                   15.24,
                                   245.35,
                                   1050.5,
                                   6520,
                                   100,
                                   "56",
                                   "3",
                                   "2.5 kg"};
    return saveCompactionFixture(programFolder, path, set, largeGeneralData(HeadLayout::CompactionHeadLayout));
}

} // namespace gv
