// The direct shear fixture project.
#include "programs/fixture.h"
#include "programs/vornash/tables.h"

#include <cmath>

namespace gv {

bool makeShearFixture(const QString &programFolder, const QString &path)
{
    ShearTestData data;
    data.ringNumber = QStringLiteral("PR-1");
    data.ringConstant = QStringLiteral("0.36");
    data.type = ShearTestType::CU;
    const QStringList sample{"6", "", "2", "150", "290"};
    for (int r = 0; r < sample.size(); ++r)
        data.sample.setCell(r, kShearSampleColumn, sample[r]);
    for (int j = 0; j < kShearSpecimens; ++j) {
        const QStringList specimen{QString::number(j + 1), "20", "68", "60", QString::number(18 << j)};
        for (int r = 0; r < specimen.size(); ++r)
            data.sample.setCell(r, kShearFirstSpecimenColumn + j, specimen[r]);
    }
    data.readings.setRows(kShearFirstReadingRow + kShearSeededReadings);
    for (int i = 0; i < kShearSeededReadings; ++i) {
        const int r = kShearFirstReadingRow + i;
        data.readings.setCell(r, kColHorizontal, QString::number(10 * (i + 1)));
        for (int j = 0; j < kShearSpecimens; ++j) {
            data.readings.setCell(r, kColNormal1 + j, QString::number(int(20 * std::sin(i / 15.0) - j)));
            data.readings.setCell(r, kColRing1 + j, QString::number(int(60 * (j + 1) * std::sin(i / 40.0))));
        }
    }
    return makeFixtureProject(programFolder, path, HeadLayout::SoilHeadLayout, EnsureShearTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveShearTestData(db, general, data);
                              });
}

} // namespace gv
