// The compaction fixture project: a standard compaction test of six points, two cans each.
#include "platform/textnum.h"
#include "programs/compaction/report.h"
#include "programs/compaction/tables.h"
#include "programs/fixture.h"

namespace gv {

bool makeCompactionFixture(const QString &programFolder, const QString &path)
{
    CompactionTestData data;
    // Water contents about 10 % to 20 %, dry densities rising to about 1.80 g/cm^3 near 14 % and falling again.
    const double water[kPoints] = {10.2, 12.3, 14.1, 16.2, 18.3, 20.1};
    const double dry[kPoints] = {1.70, 1.76, 1.80, 1.79, 1.73, 1.66};
    const double volume = moldVolume(11.64, 10.16);
    for (int p = 1; p <= kPoints; ++p) {
        for (int k = 0; k < 2; ++k) {
            const int c = 2 * p - 1 + k;
            const double drySoil = 90 + 5 * k, w = water[p - 1] + 0.2 * (k ? 1 : -1);
            data.water.setCell(kCanNumberRow, c, QString::number(10 + c));
            data.water.setCell(kCanWetRow, c, Format(20 + drySoil * (1 + w / 100), u"#0.00"));
            data.water.setCell(kCanDryRow, c, Format(20 + drySoil, u"#0.00"));
            data.water.setCell(kCanTareRow, c, QStringLiteral("20.00"));
        }
        data.density.setCell(kPointAssumedRow, p, QString::number(8 + 2 * p));
        data.density.setCell(kPointSoilMoldRow, p,
                             Format(4120 + dry[p - 1] * (1 + water[p - 1] / 100) * volume, u"#0"));
        data.density.setCell(kPointMoldRow, p, QStringLiteral("4120"));
    }
    CalculateWaterContent(data.water);
    CalculateDensity(data.water, data.density, QStringLiteral("11.64"), QStringLiteral("10.16"));
    return makeFixtureProject(programFolder, path, HeadLayout::CompactionHeadLayout, EnsureCompactionTables,
                              [&](Database &db, const ProjectHeaderRecord &fixtureGeneral) {
                                  ProjectHeaderRecord general = fixtureGeneral;
                                  const char *mold[5][2] = {{"project_height", "11.64"}, {"project_dia", "10.16"},
                                                            {"project_blow", "25"}, {"project_layer", "3"},
                                                            {"project_wt", "2.5 kg"}};
                                  for (const auto &m : mold)
                                      general.setValue(QString::fromLatin1(m[0]), QString::fromLatin1(m[1]));
                                  return SaveCompactionTestData(db, general, data) &&
                                         updateHeaderColumns(db, HeadLayout::CompactionHeadLayout,
                                                             {{QStringLiteral("project_LabName"),
                                                               kStandardCompactionName}});
                              });
}

} // namespace gv
