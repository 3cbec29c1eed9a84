// The consistency limits fixture projects: five liquid, plastic and shrinkage limit trials, calculated and plotted.
// The large one tests a highly plastic bentonitic clay (liquid limit near 130 %) in large cans and dishes.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/varnette/tables.h"

namespace gv {

namespace {

// Calculates and plots the trials with the natural water content and writes the project with the given general data.
bool saveConsistencyFixture(const QString &programFolder, const QString &path, ConsistencyTestData &data,
                            const QString &naturalWater, const ProjectHeaderRecord &general)
{
    // CalculateLimits writes the computed rows into the three tables in place and PlotFlowCurve
    // reads them afterwards, so in the other order the curve would be plotted from weighings
    // without water contents.
    CalculateLimits(data.liquid, data.plastic, data.shrinkage);
    data.results = PlotFlowCurve(data.liquid, data.plastic, naturalWater).results;
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureConsistencyTables,
        [&](Database &db, const ProjectHeaderRecord &head) { return SaveConsistencyTestData(db, head, data); },
        general);
}

} // namespace

bool makeVarnetteFixture(const QString &programFolder, const QString &path)
{
    ConsistencyTestData data;
    // Water falls as blows rise, and 25 blows, where a liquid limit is defined, lies between
    // trials 2 and 3, so the limit comes out between 47.6 and 50.1 %.
    const int blows[kTrials] = {14, 19, 26, 31, 38};
    const double water[kTrials] = {52.4, 50.1, 47.6, 46.3, 44.9};
    for (int j = 1; j <= kTrials; ++j) {
        const double drySoil = 14 + j;
        data.liquid.setCell(kLiquidBlowsRow, j, QString::number(blows[j - 1]));
        // Worked back from the wanted water content: in trial 1, 15 g of dry soil at 52.4 % gives
        // 15 + 22.86 = 37.86 against 30.00 dry. Rounding moves some trials slightly: trial 2
        // weighs 39.02, which gives 50.125 %.
        data.liquid.setCell(kLiquidCanWetRow, j, Format(15 + drySoil * (1 + water[j - 1] / 100), u"#0.00"));
        data.liquid.setCell(kLiquidCanDryRow, j, Format(15 + drySoil, u"#0.00"));
        data.liquid.setCell(kLiquidCanRow, j, QStringLiteral("15.00"));
        // Trial 1 aims at 22.3 %: 10 + 8 * 1.223 rounds to 19.78, and 1.78 g of water on 8 g of
        // soil gives 22.25 %.
        data.plastic.setCell(kPlasticCanWetRow, j, Format(10 + 8 * (1 + (22 + 0.3 * j) / 100), u"#0.00"));
        data.plastic.setCell(kPlasticCanDryRow, j, QStringLiteral("18.00"));
        data.plastic.setCell(kPlasticCanRow, j, QStringLiteral("10.00"));
        data.shrinkage.setCell(kDishNumberRow, j, QStringLiteral("D-%1").arg(j));
        data.shrinkage.setCell(kWetSoilDishRow, j, Format(45 + 0.2 * j, u"#0.00"));
        data.shrinkage.setCell(kDishRow, j, QStringLiteral("20.00"));
        data.shrinkage.setCell(kDrySoilDishRow, j, QStringLiteral("38.00"));
        data.shrinkage.setCell(kMercuryDishRow, j, QStringLiteral("290.60"));
        // Less the 110.00 tray this leaves 215.48 g of mercury in trial 1, below the 270.60 g in
        // the dish (290.60 less 20.00), so the dried pat is smaller than the wet one.
        data.shrinkage.setCell(kMercuryTrayRow, j, Format(326.48 - j, u"#0.00"));
        data.shrinkage.setCell(kTrayRow, j, QStringLiteral("110.00"));
    }
    return saveConsistencyFixture(programFolder, path, data, QStringLiteral("31.5"), fixtureGeneralData());
}

bool makeVarnetteLargeFixture(const QString &programFolder, const QString &path)
{
    ConsistencyTestData data;
    const int blows[kTrials] = {15, 21, 27, 33, 40};
    const double water[kTrials] = {138.6, 132.4, 127.9, 124.1, 120.3};
    for (int j = 1; j <= kTrials; ++j) {
        const double drySoil = 22 + j;
        data.liquid.setCell(kLiquidBlowsRow, j, QString::number(blows[j - 1]));
        // Trial 1 has 23 g of dry soil: 38.65 + 23 * 2.386 rounds to 93.53, against 61.65 dry.
        data.liquid.setCell(kLiquidCanWetRow, j, Format(38.65 + drySoil * (1 + water[j - 1] / 100), u"#0.00"));
        data.liquid.setCell(kLiquidCanDryRow, j, Format(38.65 + drySoil, u"#0.00"));
        data.liquid.setCell(kLiquidCanRow, j, QStringLiteral("38.65"));
        data.plastic.setCell(kPlasticCanWetRow, j, Format(36.2 + 12 * (1 + (48.5 + 0.4 * j) / 100), u"#0.00"));
        data.plastic.setCell(kPlasticCanDryRow, j, QStringLiteral("48.20"));
        data.plastic.setCell(kPlasticCanRow, j, QStringLiteral("36.20"));
        data.shrinkage.setCell(kDishNumberRow, j, QStringLiteral("DSH-%1").arg(10470 + j));
        data.shrinkage.setCell(kWetSoilDishRow, j, Format(98.45 + 0.35 * j, u"#0.00"));
        data.shrinkage.setCell(kDishRow, j, QStringLiteral("42.18"));
        data.shrinkage.setCell(kDrySoilDishRow, j, QStringLiteral("72.60"));
        data.shrinkage.setCell(kMercuryDishRow, j, QStringLiteral("484.18"));
        data.shrinkage.setCell(kMercuryTrayRow, j, Format(437.2 - 2 * j, u"#0.00"));
        data.shrinkage.setCell(kTrayRow, j, QStringLiteral("158.40"));
    }
    // The natural water content lies between the plastic limits, near 50 %, and the liquid limit
    // near 130 %, so the liquidity index falls between 0 and 1.
    return saveConsistencyFixture(programFolder, path, data, QStringLiteral("118.5"),
                                  largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
