// The wood moisture fixture project: 50 specimens measured before and after oven drying, results included.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/taviscot/tables.h"

namespace gv {

bool makeTaviscotFixture(const QString &programFolder, const QString &path)
{
    MoistureTestData data;
    data.readings = TextTable(kSeededSpecimens, kMoistureCols);
    for (int i = 0; i < kSeededSpecimens; ++i) {
        const double k = i % 7;
        const double before[kQuantities] = {50.2 + 0.1 * k, 25.4 + 0.05 * k, 100.0 + 0.2 * k, 62.5 + 0.5 * k};
        const double after[kQuantities] = {48.1 + 0.1 * k, 24.3 + 0.05 * k, 99.6 + 0.2 * k, 54.2 + 0.3 * k};
        data.readings.setCell(i, 0, QStringLiteral("W-%1").arg(i + 1));
        for (int q = 0; q < kQuantities; ++q) {
            data.readings.setCell(i, kBeforeCol + q, Format(before[q], u"0.00"));
            data.readings.setCell(i, kAfterCol + q, Format(after[q], u"0.00"));
        }
    }
    QStringList messages;
    data.results = CalculateShrinkageAndMoisture(data.readings, messages);
    return makeFixtureProject(programFolder, path, HeadLayout::MaterialHeadLayout, EnsureMoistureTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveMoistureTestData(db, general, data);
                              });
}

} // namespace gv
