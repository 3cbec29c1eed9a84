// The bearing ratio fixture projects: a soaked test of three molds (56, 25 and 10 blows, modified compaction), five
// swell readings and fifty penetration readings, calculated, with its design value; and the large one, a crushed
// rock base course with ratios above 100 and sixty-one penetration readings.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/tamsel/tables.h"

#include <cmath>

namespace gv {

namespace {

// Types the inputs first and then runs the program's own calculation on them, so the result cells
// hold what the program itself gives for these readings. Columns 1 to 3 are the state before
// soaking, 4 to 6 after it.
TamselTestData tamselFixtureData()
{
    TamselTestData data;
    // The list already has a place for each index used here: g[...] assigns to an entry and cannot
    // append one.
    QStringList &g = data.general;
    g[TamselK] = QStringLiteral("2.5");
    g[TamselWeight] = QStringLiteral("4.54");
    g[TamselType] = tamselTypeText(1);
    g[TamselH0] = QStringLiteral("11.64");
    g[TamselDenmax] = QStringLiteral("1.92");
    g[TamselPdenmax] = QStringLiteral("95");
    TamselGrids &grids = data.grids;
    // Water contents of 12 % before and 14 % after soaking; wet densities falling with the blows.
    const double wet[6] = {2.15, 2.05, 1.95, 2.17, 2.08, 1.99};
    const char *const blows[3] = {"56/5", "25/5", "10/5"};
    for (int c = 1; c <= 6; ++c) {
        const double w = c <= 3 ? 12 : 14;
        grids.water.setCell(1, c, QStringLiteral("C%1").arg(c));
        // Dry soil is 130 - 30 = 100 g, so the grams of water equal the percentage: 142.00 g wet
        // gives (142 - 130) / 100 = 12 %.
        grids.water.setCell(2, c, Format(130 + w, u"#0.00"));
        grids.water.setCell(3, c, QStringLiteral("130.00"));
        grids.water.setCell(4, c, QStringLiteral("30.00"));
        // Columns 4 to 6 are the same three molds again: c = 4 gives (4 - 1) % 3 + 1 = 1, so M1.
        grids.compaction.setCell(1, c, QStringLiteral("M%1").arg((c - 1) % 3 + 1));
        grids.compaction.setCell(2, c, QString::fromLatin1(blows[(c - 1) % 3]));
        grids.compaction.setCell(3, c, QStringLiteral("2124"));
        // The weight is worked back from the wanted density: 4500 + 2124 x 2.15 = 9066.6, stored
        // as 9067. The whole gram moves the calculated density only in the fourth decimal.
        grids.compaction.setCell(4, c, Format(4500 + 2124 * wet[c - 1], u"#0"));
        grids.compaction.setCell(5, c, QStringLiteral("4500"));
    }
    for (int i = 0; i < 5; ++i) {
        const int r = kTamselFirstSwellRow + i;
        grids.swell.setCell(r, 0, QStringLiteral("%1/12/2026").arg(1 + i, 2, 10, QLatin1Char('0')));
        grids.swell.setCell(r, 1, QStringLiteral("9"));
        // Dial readings go in columns 3, 5 and 7; the columns between them are for the calculated
        // percentages. Mold 3 ends at 0.5 + 4 x 0.09 = 0.86.
        for (int m = 0; m < 3; ++m)
            grids.swell.setCell(r, 3 + 2 * m, Format(0.5 + i * (0.05 + 0.02 * m), u"#0.00"));
    }
    // Fifty readings every 0.01 in, each mold's dial rising as 2p / (p + 0.1) times its reading at 0.1 in.
    const double at01[3] = {180, 120, 80};
    grids.penetrate = TextTable(kTamselSeededReadings, kTamselPenetrateCols);
    for (int r = 0; r < kTamselSeededReadings; ++r) {
        const double p = r / 100.0;
        grids.penetrate.setCell(r, 0, Format(p, u"#0.00"));
        // At p = 0.1 the factor is 0.2 / 0.2 = 1, so mold 1 reads 180 there, and at p = 0 it reads
        // 0. Dials are whole divisions, trimmed so that no space is stored with them.
        for (int m = 0; m < 3; ++m)
            grids.penetrate.setCell(r, 1 + 3 * m, Str(double(std::lround(at01[m] * 2 * p / (p + 0.1)))).trimmed());
    }
    // This must come before the design ratio, which is taken from the grids as calculated here.
    CalculateBearingRatio(grids, g[TamselK], g[TamselH0]);
    // The false says the test is not unsoaked, in step with type 1 above. Without a value the
    // design entry keeps its initial text.
    if (const DesignRatio design = DesignBearingRatio(grids, false, g[TamselDenmax], g[TamselPdenmax]); design.value)
        g[TamselDesign] = *design.value;
    return data;
}

// A crushed rock base course, soaked, modified compaction: mold 1 reaches 1666.67 lb/in^2 (500 div x 10 lb / 3 in^2)
// at 0.60 in, ratios of about 119 % at 0.1 in.
TamselTestData tamselLargeFixtureData()
{
    TamselTestData data;
    QStringList &g = data.general;
    g[TamselK] = QStringLiteral("10");
    g[TamselWeight] = QStringLiteral("4.54");
    g[TamselType] = tamselTypeText(1);
    g[TamselH0] = QStringLiteral("11.64");
    g[TamselDenmax] = QStringLiteral("2.35");
    g[TamselPdenmax] = QStringLiteral("95");
    TamselGrids &grids = data.grids;
    const double wet[6] = {2.42, 2.36, 2.28, 2.45, 2.39, 2.33};
    const char *const blows[3] = {"56/5", "25/5", "10/5"};
    for (int c = 1; c <= 6; ++c) {
        const double w = c <= 3 ? 5.8 + 0.1 * c : 7.2 + 0.1 * c;
        grids.water.setCell(1, c, QStringLiteral("W%1").arg(120 + c));
        // The dry soil weighs 1250.5 g. Column 1 has w = 5.9, so the wet weight is 250.45 + 1250.5
        // x 1.059 = 1574.73 g.
        grids.water.setCell(2, c, Format(250.45 + 1250.5 * (1 + w / 100), u"#0.00"));
        grids.water.setCell(3, c, Format(250.45 + 1250.5, u"#0.00"));
        grids.water.setCell(4, c, QStringLiteral("250.45"));
        grids.compaction.setCell(1, c, QStringLiteral("M%1").arg(10 + (c - 1) % 3 + 1));
        grids.compaction.setCell(2, c, QString::fromLatin1(blows[(c - 1) % 3]));
        grids.compaction.setCell(3, c, QStringLiteral("2124"));
        grids.compaction.setCell(4, c, Format(6520 + 2124 * wet[c - 1], u"#0"));
        grids.compaction.setCell(5, c, QStringLiteral("6520"));
    }
    for (int i = 0; i < 5; ++i) {
        const int r = kTamselFirstSwellRow + i;
        grids.swell.setCell(r, 0, QStringLiteral("%1/12/2026").arg(21 + i));
        grids.swell.setCell(r, 1, QStringLiteral("14.30"));
        for (int m = 0; m < 3; ++m)
            grids.swell.setCell(r, 3 + 2 * m, Format(12.5 + i * (0.15 + 0.05 * m), u"#0.00"));
    }
    // Sixty-one readings every 0.01 in to 0.60 in, each mold's dial rising as 1 - e^(-p / 0.08) to its last one.
    const double last[3] = {500, 375, 250};
    constexpr int readings = 61;
    grids.penetrate = TextTable(readings, kTamselPenetrateCols);
    for (int r = 0; r < readings; ++r) {
        const double p = r / 100.0;
        grids.penetrate.setCell(r, 0, Format(p, u"#0.00"));
        for (int m = 0; m < 3; ++m) {
            // Dividing by the curve's value at 0.6 in makes the last reading exactly last[m]. For
            // mold 1 at 0.1 in it gives 500 x 0.7135 / 0.9994, about 357 divisions.
            const double dial = last[m] * (1 - std::exp(-p / 0.08)) / (1 - std::exp(-0.6 / 0.08));
            grids.penetrate.setCell(r, 1 + 3 * m, Str(double(std::lround(dial))).trimmed());
        }
    }
    CalculateBearingRatio(grids, g[TamselK], g[TamselH0]);
    if (const DesignRatio design = DesignBearingRatio(grids, false, g[TamselDenmax], g[TamselPdenmax]); design.value)
        g[TamselDesign] = *design.value;
    return data;
}

// Both fixtures are written through here and differ only in their data and header record. The
// header is saved by a function passed into SaveTamselTestData, so that call decides when it is
// written among the test's own tables.
bool saveTamselFixture(const QString &programFolder, const QString &path, const TamselTestData &data,
                       const ProjectHeaderRecord &generalData)
{
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsureTamselTables,
        [&](Database &db, const ProjectHeaderRecord &general) {
            return SaveTamselTestData(db, data,
                                      [&] { return saveGeneralData(db, HeadLayout::SoilHeadLayout, general); });
        },
        generalData);
}

} // namespace

bool makeTamselFixture(const QString &programFolder, const QString &path)
{
    return saveTamselFixture(programFolder, path, tamselFixtureData(), fixtureGeneralData());
}

bool makeTamselLargeFixture(const QString &programFolder, const QString &path)
{
    return saveTamselFixture(programFolder, path, tamselLargeFixtureData(),
                             largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
