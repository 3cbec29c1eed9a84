// The soil investigation fixture project: one boring 67.5 m deep with 90 samples every 0.75 m and 90 layers of the
// same thickness, described by the soils the log draws. Every fourth sample is a split spoon with its blow count.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/investigation/tables.h"

namespace gv {

namespace {

InvestigationGrids investigationFixtureData() {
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
                                            Format(45 + r % 5 * 3, u"0"),
                                            Format(20 + r % 5 * 2, u"0"),
                                            Format(1.7 + r % 4 * 0.05, u"0.00"),
                                            QString::fromLatin1(classes[r % 6]),
                                            spoon ? QStringLiteral("SS") : QString::fromLatin1(methods[r % 3]),
                                            spoon ? QStringLiteral("   ") : Format(1.5 + r % 6 * 0.75, u"0.00"),
                                            spoon ? QString::number(20 + r / 4 % 8) : QStringLiteral("   "),
                                            Format(0.3 + r % 3 * 0.1, u"0.00")};
        for (int c = 0; c < kSampleCols; ++c)
            g.samples.setCell(r, c, cells[c]);
        g.layers.setCell(r, 0, Format(from, u"0.00"));
        g.layers.setCell(r, 1, Format(to, u"0.00"));
        g.layers.setCell(r, 2, QString::fromLatin1(classes[r % 6]));
        g.layers.setCell(r, 3, r == 0 ? QStringLiteral("Top Soil") : QString::fromLatin1(soils[r % 6]));
    }
    return g;
}

} // namespace

bool makeInvestigationFixture(const QString &programFolder, const QString &path) {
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

} // namespace gv
