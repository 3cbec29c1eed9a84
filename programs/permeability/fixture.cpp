// The permeability fixture project: the sample data, ten constant-head and eight falling-head readings, results
// included.
#include "programs/fixture.h"
#include "programs/permeability/tables.h"

namespace gv {

bool makePermeabilityFixture(const QString &programFolder, const QString &path)
{
    PermeabilityTestData data;
    SampleTexts &s = data.sample;
    s[kDia] = QStringLiteral("10.15");
    s[kHeight] = QStringLiteral("11.65");
    s[kIWSP] = QStringLiteral("2215.4");
    s[kFWSP] = QStringLiteral("512.6");
    s[kWcontent] = QStringLiteral("18.4");
    s[kGs] = QStringLiteral("2.67");
    s[kDiaBurette] = QStringLiteral("0.85");
    for (int box : {kHeight, kFWSP, kWcontent, kGs})
        SampleEnterStep(s, box);
    for (int i = 0; i < kConstantReadings; ++i) {
        const QStringList row{QStringLiteral("11.65"), QString::number(24 + i % 3), QString::number(60 + 5 * i),
                              QString::number(120 + 11 * i), QString::number(60 + 10 * (i % 4))};
        for (int c = 0; c < 5; ++c)
            data.constant.setCell(1 + i, 1 + c, row[c]);
    }
    for (int i = 0; i < kFallingReadings; ++i) {
        const QStringList row{QStringLiteral("11.65"), QString::number(23 + i % 4), QString::number(95 - 2 * i),
                              QString::number(60 - 3 * i), QString::number(300 + 30 * i)};
        for (int c = 0; c < 5; ++c)
            data.falling.setCell(i, 1 + c, row[c]);
    }
    CalculatePermeability(data.constant, data.falling, data.sample);
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsurePermeabilityTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SavePermeabilityTestData(db, general, data);
                              });
}

} // namespace gv
