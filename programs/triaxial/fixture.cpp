// The triaxial fixture project (apart from the direct shear one: the two programs' column names overlap).
#include "programs/fixture.h"
#include "programs/triaxial/tables.h"

#include <cmath>

namespace gv {

bool makeTriaxialFixture(const QString &programFolder, const QString &path)
{
    TriaxialTestData data;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        data.parameters[j] = {QStringLiteral("CU"), QStringLiteral("0.5"), QStringLiteral("0.35"), QStringLiteral("20"),
                              QStringLiteral("18"), QString::number(10 * (j + 1)), QStringLiteral("3.8"),
                              QStringLiteral("7.6"), QStringLiteral("0")};
        data.readings[j] = TextTable(kTriaxialSeededReadings, kTriaxialColumns);
        for (int r = 0; r < kTriaxialSeededReadings; ++r) {
            data.readings[j].setCell(r, kColDeform, QString::number(r * 10));
            data.readings[j].setCell(r, kColReading, QString::number(int(60 * (j + 1) * std::sin(r / 40.0))));
            data.readings[j].setCell(r, kColVolume, QStringLiteral("0"));
            data.readings[j].setCell(r, kColPorePressure, QString::number(r * 0.02));
        }
    }
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureTriaxialTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveTestData(db, general, data);
                              });
}

} // namespace gv
