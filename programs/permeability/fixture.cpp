// The permeability fixture projects: the sample data, ten constant-head and eight falling-head readings, results
// included. The large one tests a 6-inch sample of dense gravelly sand with the heads, volumes and times of a long run
// whose readings agree.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/permeability/tables.h"

namespace gv {

namespace {

// Calculates the readings and writes the project with the given general data.
bool savePermeabilityFixture(const QString &programFolder, const QString &path, PermeabilityTestData &data,
                             const ProjectHeaderRecord &general)
{
    CalculatePermeability(data.constant, data.falling, data.sample);
    return makeFixtureProject(
        programFolder, path, HeadLayout::SoilHeadLayout, EnsurePermeabilityTables,
        [&](Database &db, const ProjectHeaderRecord &head) { return SavePermeabilityTestData(db, head, data); },
        general);
}

} // namespace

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
    return savePermeabilityFixture(programFolder, path, data, fixtureGeneralData());
}

bool makePermeabilityLargeFixture(const QString &programFolder, const QString &path)
{
    PermeabilityTestData data;
    SampleTexts &s = data.sample;
    s[kDia] = QStringLiteral("15.24");
    s[kHeight] = QStringLiteral("17.78");
    s[kIWSP] = QStringLiteral("12485.6");
    s[kFWSP] = QStringLiteral("5236.8");
    // 7248.8 g in 3241.7 cm3 is 2.236 g/cm3: at 12.4 % of water and Gs 2.72 its voids (e = 0.367) are 92 % full.
    s[kWcontent] = QStringLiteral("12.4");
    s[kGs] = QStringLiteral("2.72");
    s[kDiaBurette] = QStringLiteral("1.25");
    for (int box : {kHeight, kFWSP, kWcontent, kGs})
        SampleEnterStep(s, box);
    // One specimen gives one coefficient: the volumes and times are those of a K20 of about 1.1E-3 cm/s (constant head)
    // and 2.1E-5 cm/s (falling head) as the water warms through the run, each reading within some ten percent of it.
    const char *const discharged[kConstantReadings] = {"324.8",  "487.8",  "833.2",  "1016.8", "1460.0",
                                                       "1609.3", "2394.1", "2597.1", "3344.0", "3585.0"};
    for (int i = 0; i < kConstantReadings; ++i) {
        const QStringList row{QStringLiteral("17.78"), Format(18.5 + 1.5 * i, u"0.0"), Format(95 + 6.5 * i, u"0.0"),
                              QString::fromLatin1(discharged[i]), QString::number(300 + 150 * i)};
        for (int c = 0; c < 5; ++c)
            data.constant.setCell(1 + i, 1 + c, row[c]);
    }
    const int seconds[kFallingReadings] = {2504, 2953, 2751, 3355, 3256, 4024, 3766, 4621};
    for (int i = 0; i < kFallingReadings; ++i) {
        const QStringList row{QStringLiteral("17.78"), Format(19.5 + 1.5 * i, u"0.0"), Format(185 - 3.5 * i, u"0.0"),
                              Format(120 - 8.5 * i, u"0.0"), QString::number(seconds[i])};
        for (int c = 0; c < 5; ++c)
            data.falling.setCell(i, 1 + c, row[c]);
    }
    return savePermeabilityFixture(programFolder, path, data, largeGeneralData(HeadLayout::SoilHeadLayout));
}

} // namespace gv
