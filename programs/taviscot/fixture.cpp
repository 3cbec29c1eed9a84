// The wood moisture fixture projects, results included: 50 specimens measured before and after oven drying, and a
// laboratory's largest realistic project of 60 structural timber beams.
#include "programs/fixture.h"
#include "platform/textnum.h"
#include "programs/taviscot/tables.h"

#include <functional>

namespace gv {

namespace {

// The project of `count` specimens, the readings of specimen i given by `specimen` (name, then before and after
// drying), results computed.
bool writeMoistureProject(const QString &programFolder, const QString &path, int count,
                          const std::function<QStringList(int)> &specimen, const ProjectHeaderRecord &general)
{
    MoistureTestData data;
    data.readings = TextTable(count, kMoistureCols);
    for (int i = 0; i < count; ++i) {
        const QStringList cells = specimen(i);
        for (int c = 0; c < kMoistureCols; ++c)
            data.readings.setCell(i, c, cells.value(c));
    }
    QStringList messages;
    data.results = CalculateShrinkageAndMoisture(data.readings, messages);
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureMoistureTables,
        [&](Database &db, const ProjectHeaderRecord &g) { return SaveMoistureTestData(db, g, data); }, general);
}

} // namespace

bool makeTaviscotFixture(const QString &programFolder, const QString &path)
{
    return writeMoistureProject(
        programFolder, path, kSeededSpecimens,
        [](int i) {
            const double k = i % 7;
            const double before[kQuantities] = {50.2 + 0.1 * k, 25.4 + 0.05 * k, 100.0 + 0.2 * k, 62.5 + 0.5 * k};
            const double after[kQuantities] = {48.1 + 0.1 * k, 24.3 + 0.05 * k, 99.6 + 0.2 * k, 54.2 + 0.3 * k};
            QStringList cells{QStringLiteral("W-%1").arg(i + 1)};
            for (double v : before)
                cells << Format(v, u"0.00");
            for (double v : after)
                cells << Format(v, u"0.00");
            return cells;
        },
        fixtureGeneralData());
}

// 60 green beams of 300 x 150 mm, 4 m long and up to 130 kg, beam marks as long as their column keeps: the
// readings run over two printed pages.
bool makeTaviscotLargeFixture(const QString &programFolder, const QString &path)
{
    return writeMoistureProject(
        programFolder, path, 60,
        [](int i) {
            const double k = i % 9;
            const double before[kQuantities] = {305.25 + 0.35 * k, 155.4 + 0.15 * k, 4000.5 + 2.5 * k,
                                                126450.5 + 412.5 * k};
            const double after[kQuantities] = {290.1 + 0.3 * k, 146.85 + 0.1 * k, 3990.2 + 2.25 * k,
                                               105230.8 + 306.4 * k};
            QStringList cells{QStringLiteral("TK-B12-%1").arg(i + 1, 3, 10, QLatin1Char('0'))};
            for (double v : before)
                cells << Format(v, u"0.00");
            for (double v : after)
                cells << Format(v, u"0.00");
            return cells;
        },
        largeGeneralData(HeadLayout::MaterialHeadLayout));
}

} // namespace gv
