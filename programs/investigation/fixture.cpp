// The soil investigation fixture projects. The usual one: one boring 67.5 m deep with 90 samples every 0.75 m and 90
// layers of the same thickness, described by the soils the log draws; every fourth sample is a split spoon with its
// blow count. Limits are kept to a tenth and unit weights and recoveries to a thousandth, as a careful log keeps them.
// The large one: a boring 90 m deep with 120 samples and 60 layers described in a logger's full words. The long one:
// the most samples the grid stores, 999, and 660 layers down to 1000 m.
#include "programs/investigation/fixture.h"

#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/investigation/tables.h"

namespace gv {

namespace {

InvestigationGrids investigationFixtureData()
{
    InvestigationGrids g{TextTable(kSeededRows, kSampleCols), TextTable(kSeededRows, kLayerCols)};
    static const char *const soils[6] = {"Clay, soft, grey",    "Silty Clay, medium", "Clayey Sand, loose",
                                         "Sandy Gravel, dense", "Organic Clay, soft", "Gravelly Sand, dense"};
    static const char *const classes[6] = {"CH", "CL", "SC", "GW", "OH", "SW"};
    static const char *const methods[3] = {"UC", "PC", "FV"};
    for (int r = 0; r < kSeededRows; ++r) {
        const double from = r * 0.75, to = (r + 1) * 0.75;
        const bool spoon = r % 4 == 0;
        const QString cells[kSampleCols] = {QStringLiteral("%1-%2").arg(spoon ? "SS" : "ST").arg(r + 1),
                                            Format(from + 0.1, u"0.00"),
                                            Format(to, u"0.00"),
                                            Format(20 + r % 7 * 4.5, u"0.0"),
                                            Format(45 + r % 5 * 3, u"0.0"),
                                            Format(20 + r % 5 * 2, u"0.0"),
                                            Format(1.7 + r % 4 * 0.05, u"0.000"),
                                            QString::fromLatin1(classes[r % 6]),
                                            spoon ? QStringLiteral("SS") : QString::fromLatin1(methods[r % 3]),
                                            spoon ? QStringLiteral("   ") : Format(1.5 + r % 6 * 0.75, u"0.00"),
                                            spoon ? QString::number(20 + r / 4 % 8) : QStringLiteral("   "),
                                            Format(0.3 + r % 3 * 0.1, u"0.000")};
        for (int c = 0; c < kSampleCols; ++c)
            g.samples.setCell(r, c, cells[c]);
        g.layers.setCell(r, 0, Format(from, u"0.00"));
        g.layers.setCell(r, 1, Format(to, u"0.00"));
        g.layers.setCell(r, 2, QString::fromLatin1(classes[r % 6]));
        g.layers.setCell(r, 3, r == 0 ? QStringLiteral("Top Soil") : QString::fromLatin1(soils[r % 6]));
    }
    return g;
}

// How a deep boring's samples vary with their number.
struct DeepBoringShape {
    double fromBelowLast;  // a sample's "from" lies this far below the last sample's "to"
    int spoonEvery;        // every this many samples one is a spoon, with a blow count instead of a strength
    double suBase, suStep; // Su = base + (r mod suCycle) x step
    int suCycle;
    bool topLayerUnclassed; // the top soil has no class
};

// A boring as a logger writes it: `samples` samples evenly down to `deepest` m, stiffening with depth to blow counts
// in the eighties, and `layers` layers of equal thickness, the descriptions as long as a logger writes them (up to
// 94 characters).
InvestigationGrids deepBoring(int samples, int layers, double deepest, const DeepBoringShape &shape)
{
    InvestigationGrids g{TextTable(samples, kSampleCols), TextTable(layers, kLayerCols)};
    static const char *const soils[7] = {
        "Clay, soft, dark grey, with traces of fine sand and shell fragments",
        "Silty Clay, medium stiff, brownish grey, mottled with reddish brown laterite",
        "Clayey Sand, loose to medium dense, fine to medium grained, light grey",
        "Sandy Gravel, very dense, subrounded, with cobbles",
        "Organic Clay, very soft, black, with decayed wood and strong odour",
        "Gravelly Sand, dense, coarse grained, yellowish brown, with some fines",
        "Clay, stiff to very stiff, reddish brown, fissured, with calcareous nodules and traces of silt"};
    static const char *const classes[7] = {"CH", "CL", "SC", "GW", "OH", "SW", "CH"};
    static const char *const methods[3] = {"UC", "PC", "FV"};
    for (int r = 0; r < samples; ++r) {
        const double from = r * deepest / samples, to = (r + 1) * deepest / samples;
        const bool spoon = r % shape.spoonEvery == 0;
        const QString cells[kSampleCols] = {
            QStringLiteral("%1-%2").arg(spoon ? "SS" : "ST").arg(r + 1),
            Format(from + shape.fromBelowLast, u"0.00"),
            Format(to, u"0.00"),
            Format(18.5 + r % 9 * 8.35, u"0.00"),
            Format(48 + r % 6 * 8.5, u"0.0"),
            Format(19 + r % 5 * 3.5, u"0.0"),
            Format(1.65 + r % 5 * 0.085, u"0.000"),
            QString::fromLatin1(classes[r % 7]),
            spoon ? QStringLiteral("SS") : QString::fromLatin1(methods[r % 3]),
            spoon ? QStringLiteral("   ") : Format(shape.suBase + r % shape.suCycle * shape.suStep, u"0.00"),
            spoon ? QString::number(12 + r / shape.spoonEvery % 12 * 6) : QStringLiteral("   "),
            Format(0.3 + r % 4 * 0.1, u"0.00")};
        for (int c = 0; c < kSampleCols; ++c)
            g.samples.setCell(r, c, cells[c]);
    }
    for (int r = 0; r < layers; ++r) {
        g.layers.setCell(r, 0, Format(r * deepest / layers, u"0.00"));
        g.layers.setCell(r, 1, Format((r + 1) * deepest / layers, u"0.00"));
        g.layers.setCell(
            r, 2, r == 0 && shape.topLayerUnclassed ? QStringLiteral("   ") : QString::fromLatin1(classes[r % 7]));
        g.layers.setCell(r, 3, r == 0 ? QStringLiteral("Top Soil") : QString::fromLatin1(soils[r % 7]));
    }
    return g;
}

// 120 samples every 0.75 m down to 90 m and 60 layers of 1.5 m.
InvestigationGrids investigationLargeFixtureData()
{
    return deepBoring(120, 60, 90, {0.15, 3, 2.25, 0.95, 8, true});
}

} // namespace

InvestigationGrids investigationLongFixtureData()
{
    return deepBoring(999, 660, 1000, {0.25, 4, 1.5, 0.75, 6, false});
}

bool makeInvestigationFixture(const QString &programFolder, const QString &path)
{
    const InvestigationGrids grids = investigationFixtureData();
    return makeFixtureProject(programFolder, path, HeadLayout::InvestigationHeadLayout, EnsureInvestigationTables,
                              [&](Database &db, ProjectHeaderRecord general) {
                                  general.setValue(QStringLiteral("project_wtable"), QStringLiteral("J-2026-041"));
                                  general.setValue(QStringLiteral("project_job"), QStringLiteral("2.40"));
                                  return SaveInvestigationData(db, grids, [&] {
                                      return saveGeneralData(db, HeadLayout::InvestigationHeadLayout, general);
                                  });
                              });
}

bool makeInvestigationLargeFixture(const QString &programFolder, const QString &path)
{
    const InvestigationGrids grids = investigationLargeFixtureData();
    // The box labelled "Job No." keeps project_wtable and the one labelled "Water Table" project_job.
    ProjectHeaderRecord general = largeGeneralData(HeadLayout::InvestigationHeadLayout);
    general.setValue(QStringLiteral("project_wtable"), QStringLiteral("JOB-2026/NEXP-INTERCHANGE-PH2-C14-GEOTECH"));
    general.setValue(QStringLiteral("project_job"), QStringLiteral("-12.35 m"));
    return makeFixtureProject(
        programFolder, path, HeadLayout::InvestigationHeadLayout, EnsureInvestigationTables,
        [&](Database &db, const ProjectHeaderRecord &head) {
            return SaveInvestigationData(
                db, grids, [&] { return saveGeneralData(db, HeadLayout::InvestigationHeadLayout, head); });
        },
        general);
}

} // namespace gv
