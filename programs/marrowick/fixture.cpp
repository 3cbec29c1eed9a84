// The field density fixture project: three cone and three mold calibrations, five test holes, results included.
#include "programs/fixture.h"
#include "programs/marrowick/tables.h"

namespace gv {

bool makeMarrowickFixture(const QString &programFolder, const QString &path)
{
    FieldDensityGrids g;
    const char *cone[3][2] = {{"6000", "4350"}, {"6000", "4360"}, {"5990", "4340"}};
    const char *mold[3][2] = {{"4100", "5510"}, {"4100", "5505"}, {"4100", "5515"}};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 2; ++r) {
            g.wsand.setCell(r + 1, i + 1, QString::fromLatin1(cone[i][r]));
            g.dsand.setCell(r + 1, i + 1, QString::fromLatin1(mold[i][r]));
        }
    const char *soil[5][2] = {
        {"2350", "350"}, {"2410.5", "352.5"}, {"2298", "349"}, {"2505", "351"}, {"2377.25", "350.25"}};
    const char *sand[5][2] = {
        {"7000", "3500"}, {"7000", "3455"}, {"6990", "3560"}, {"7010", "3395"}, {"6995", "3480"}};
    const char *cans[5][3] = {
        {"150", "130", "30"}, {"162.4", "141.1", "31.2"}, {"148.9", "129.6", "29.8"}, {"155.2", "134", "30.5"},
        {"151.7", "131.8", "30.1"}};
    const char *maxDry[5] = {"1.50", "1.52", "1.49", "1.55", "1.51"};
    for (int i = 0; i < 5; ++i) {
        for (int r = 0; r < 2; ++r) {
            g.wsoil.setCell(r + 1, i + 1, QString::fromLatin1(soil[i][r]));
            g.volume.setCell(r + 1, i + 1, QString::fromLatin1(sand[i][r]));
        }
        for (int r = 0; r < 3; ++r)
            g.water.setCell(r + 1, i + 1, QString::fromLatin1(cans[i][r]));
        g.summary.setCell(1, i + 1, QString::fromLatin1(maxDry[i]));
    }
    const QString diameter = QStringLiteral("10.16"), height = QStringLiteral("11.64");
    CalculateFieldDensity(g, diameter, height);
    return makeFixtureProject(programFolder, path, HeadLayout::DensityHeadLayout, EnsureFieldDensityTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  ProjectHeaderRecord head = general;
                                  head.setValue(kMoldDiameterColumn, diameter);
                                  head.setValue(kMoldHeightColumn, height);
                                  return SaveFieldDensityData(db, head, g);
                              });
}

} // namespace gv
