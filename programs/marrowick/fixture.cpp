// The field density fixture project: three cone and three mold calibrations, five test holes, results included.
#include "programs/fixture.h"
#include "programs/marrowick/tables.h"

namespace gv {

// Both functions build a finished project in the same order: they put raw readings into the grids
// as text, let CalculateFieldDensity work on them with the mold's size, then hand
// makeFixtureProject a callback that saves header and grids together. The grids are locals that
// the callback reaches by reference. The bool returned is whatever makeFixtureProject reports.
bool makeMarrowickFixture(const QString &programFolder, const QString &path)
{
    FieldDensityGrids g;
    // Each inner pair is one grid column read downwards, so the loop swaps the indices and counts
    // from one: cone[1][0] goes to row 1, column 2. The pairs differ by 1650, 1640 and 1650, close
    // but unequal, so their average matches no single determination.
    const char *cone[3][2] = {{"6000", "4350"}, {"6000", "4360"}, {"5990", "4340"}};
    const char *mold[3][2] = {{"4100", "5510"}, {"4100", "5505"}, {"4100", "5515"}};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 2; ++r) {
            g.wsand.setCell(r + 1, i + 1, QString::fromLatin1(cone[i][r]));
            g.dsand.setCell(r + 1, i + 1, QString::fromLatin1(mold[i][r]));
        }
    const char *soil[5][2] = {
        {"2350", "350"}, {"2410.5", "352.5"}, {"2298", "349"}, {"2505", "351"}, {"2377.25", "350.25"}};
    // Each hole must use more sand than the cone alone holds, or no volume is left for the hole:
    // the first uses 7000 - 3500 = 3500 against about 1647 for the cone.
    const char *sand[5][2] = {{"7000", "3500"}, {"7000", "3455"}, {"6990", "3560"}, {"7010", "3395"}, {"6995", "3480"}};
    // Wet soil with can, dry soil with can, empty can. The first hole gives an even figure to
    // check by hand: (150 - 130) / (130 - 30) is 20 percent water.
    const char *cans[5][3] = {{"150", "130", "30"},
                              {"162.4", "141.1", "31.2"},
                              {"148.9", "129.6", "29.8"},
                              {"155.2", "134", "30.5"},
                              {"151.7", "131.8", "30.1"}};
    const char *maxDry[5] = {"1.50", "1.52", "1.49", "1.55", "1.51"};
    for (int i = 0; i < 5; ++i) {
        for (int r = 0; r < 2; ++r) {
            g.wsoil.setCell(r + 1, i + 1, QString::fromLatin1(soil[i][r]));
            g.volume.setCell(r + 1, i + 1, QString::fromLatin1(sand[i][r]));
        }
        for (int r = 0; r < 3; ++r)
            g.water.setCell(r + 1, i + 1, QString::fromLatin1(cans[i][r]));
        // Only the maximum dry density is entered here; it is a laboratory value that the other
        // grids cannot supply.
        g.summary.setCell(1, i + 1, QString::fromLatin1(maxDry[i]));
    }
    const QString diameter = QStringLiteral("10.16"), height = QStringLiteral("11.64");
    // Must follow the last setCell and precede the save, since the callback stores the grids as
    // they stand.
    CalculateFieldDensity(g, diameter, height);
    return makeFixtureProject(programFolder, path, HeadLayout::DensityHeadLayout, EnsureFieldDensityTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  // The general header arrives const, so a copy takes the mold's
                                  // size. These are the same strings the calculation used, which
                                  // keeps the stored size in step with the stored results.
                                  ProjectHeaderRecord head = general;
                                  head.setValue(kMoldDiameterColumn, diameter);
                                  head.setValue(kMoldHeightColumn, height);
                                  return SaveFieldDensityData(db, head, g);
                              });
}

// The field density project of a large sand cone: heavy jars, big test holes in a sandy silt fill, every value
// weighed to the milligram at its column's width.
bool makeMarrowickLargeFixture(const QString &programFolder, const QString &path)
{
    FieldDensityGrids g;
    // Trailing zeros stay because the cells take text: a number would turn 12500.750 into 12500.75
    // and lose the full width.
    const char *cone[3][2] = {{"12500.750", "9845.125"}, {"12498.375", "9850.500"}, {"12505.125", "9839.875"}};
    const char *mold[3][2] = {{"8210.625", "11502.625"}, {"8210.625", "11495.500"}, {"8210.625", "11509.375"}};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 2; ++r) {
            g.wsand.setCell(r + 1, i + 1, QString::fromLatin1(cone[i][r]));
            g.dsand.setCell(r + 1, i + 1, QString::fromLatin1(mold[i][r]));
        }
    const char *soil[5][2] = {{"6850.375", "745.125"},
                              {"7120.250", "752.500"},
                              {"6698.125", "749.875"},
                              {"7305.625", "751.250"},
                              {"6977.500", "750.625"}};
    const char *sand[5][2] = {{"14200.500", "6155.250"},
                              {"14185.125", "5920.375"},
                              {"14210.750", "6290.125"},
                              {"14195.375", "5780.500"},
                              {"14205.625", "6050.875"}};
    // The first hole works out to 64.250 / 349.875, about 18.4 percent water.
    const char *cans[5][3] = {{"512.375", "448.125", "98.250"},
                              {"530.625", "461.875", "101.125"},
                              {"498.750", "437.500", "97.625"},
                              {"545.125", "470.250", "102.375"},
                              {"521.875", "455.625", "99.750"}};
    const char *maxDry[5] = {"1.612", "1.598", "1.605", "1.590", "1.620"};
    for (int i = 0; i < 5; ++i) {
        for (int r = 0; r < 2; ++r) {
            g.wsoil.setCell(r + 1, i + 1, QString::fromLatin1(soil[i][r]));
            g.volume.setCell(r + 1, i + 1, QString::fromLatin1(sand[i][r]));
        }
        for (int r = 0; r < 3; ++r)
            g.water.setCell(r + 1, i + 1, QString::fromLatin1(cans[i][r]));
        g.summary.setCell(1, i + 1, QString::fromLatin1(maxDry[i]));
    }
    const QString diameter = QStringLiteral("15.240"), height = QStringLiteral("11.643");
    CalculateFieldDensity(g, diameter, height);
    // Unlike the smaller project, this one also passes its own general data for the header.
    return makeFixtureProject(
        programFolder, path, HeadLayout::DensityHeadLayout, EnsureFieldDensityTables,
        [&](Database &db, const ProjectHeaderRecord &general) {
            ProjectHeaderRecord head = general;
            head.setValue(kMoldDiameterColumn, diameter);
            head.setValue(kMoldHeightColumn, height);
            return SaveFieldDensityData(db, head, g);
        },
        largeGeneralData(HeadLayout::DensityHeadLayout));
}

} // namespace gv
