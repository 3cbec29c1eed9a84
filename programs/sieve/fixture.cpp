// The sieve analysis fixture project: an unwashed sample of 1000 g over eight sieves and the pan, calculated; 8.6 %
// passes the finest sieve, so the curve reaches D10.
#include "programs/fixture.h"
#include "programs/sieve/tables.h"

namespace gv {

bool makeSieveFixture(const QString &programFolder, const QString &path)
{
    SieveTestData data;
    // List item, sieve weight, sieve with soil.
    const struct {
        int item;
        const char *empty, *full;
    } rows[9] = {{0, "520.5", "540.5"},  {2, "505.0", "585.0"}, {4, "480.2", "630.2"}, {5, "470.0", "640.0"},
                 {6, "455.5", "595.5"},  {7, "440.0", "560.0"}, {9, "430.0", "520.0"}, {11, "420.0", "540.0"},
                 {12, "400.0", "486.0"}};
    for (int i = 0; i < 9; ++i) {
        writeSieveChoice(data.grid, i + 1, SieveSizeTable().at(rows[i].item).listText);
        data.grid.setCell(i + 1, SieveWeight, QString::fromLatin1(rows[i].empty));
        data.grid.setCell(i + 1, SieveWithSoil, QString::fromLatin1(rows[i].full));
    }
    for (int c = 0; c < kSieveGridCols; ++c)
        data.grid.setCell(10, c, QStringLiteral("   "));
    data.head.original = QStringLiteral("1000");
    data.head.error = CalculateSieve(data.grid, {false, data.head.original, {}, {}}).error;
    return makeFixtureProject(programFolder, path, HeadLayout::SieveHeadLayout, EnsureSieveTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveSieveTestData(db, general, data);
                              });
}

} // namespace gv
