// The consistency limits fixture project: five liquid, plastic and shrinkage limit trials, calculated and plotted.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/varnette/tables.h"

namespace gv {

bool makeVarnetteFixture(const QString &programFolder, const QString &path)
{
    ConsistencyTestData data;
    const int blows[kTrials] = {14, 19, 26, 31, 38};
    const double water[kTrials] = {52.4, 50.1, 47.6, 46.3, 44.9};
    for (int j = 1; j <= kTrials; ++j) {
        const double drySoil = 14 + j;
        data.liquid.setCell(kLiquidBlowsRow, j, QString::number(blows[j - 1]));
        data.liquid.setCell(kLiquidCanWetRow, j, Format(15 + drySoil * (1 + water[j - 1] / 100), u"#0.00"));
        data.liquid.setCell(kLiquidCanDryRow, j, Format(15 + drySoil, u"#0.00"));
        data.liquid.setCell(kLiquidCanRow, j, QStringLiteral("15.00"));
        data.plastic.setCell(kPlasticCanWetRow, j, Format(10 + 8 * (1 + (22 + 0.3 * j) / 100), u"#0.00"));
        data.plastic.setCell(kPlasticCanDryRow, j, QStringLiteral("18.00"));
        data.plastic.setCell(kPlasticCanRow, j, QStringLiteral("10.00"));
        data.shrinkage.setCell(kDishNumberRow, j, QStringLiteral("D-%1").arg(j));
        data.shrinkage.setCell(kWetSoilDishRow, j, Format(45 + 0.2 * j, u"#0.00"));
        data.shrinkage.setCell(kDishRow, j, QStringLiteral("20.00"));
        data.shrinkage.setCell(kDrySoilDishRow, j, QStringLiteral("38.00"));
        data.shrinkage.setCell(kMercuryDishRow, j, QStringLiteral("290.60"));
        data.shrinkage.setCell(kMercuryTrayRow, j, Format(326.48 - j, u"#0.00"));
        data.shrinkage.setCell(kTrayRow, j, QStringLiteral("110.00"));
    }
    CalculateLimits(data.liquid, data.plastic, data.shrinkage);
    data.results = PlotFlowCurve(data.liquid, data.plastic, QStringLiteral("31.5")).results;
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureConsistencyTables,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveConsistencyTestData(db, general, data); });
}

} // namespace gv
