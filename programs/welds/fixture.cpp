// The weld tension fixture project: three specimens, a butt and two fillet welds, results computed.
#include "programs/fixture.h"
#include "programs/welds/calculation.h"
#include "programs/welds/tables.h"

namespace gv {

bool makeWeldsFixture(const QString &programFolder, const QString &path)
{
    TextTable cells(kWeldGridRows, kWeldGridCols);
    const QStringList welds{QStringLiteral("Butt Weld"), QStringLiteral("Fillet Weld"), QStringLiteral("Fillet Weld")};
    const QStringList failures{QStringLiteral("Out of Weld"), QStringLiteral("Between Weld"),
                               QStringLiteral("Out of Weld")};
    for (int s = 1; s <= kWeldSpecimens; ++s) {
        cells.setCell(kMaterialRow, s, QStringLiteral("SS400"));
        cells.setCell(kWeldTypeRow, s, welds[s - 1]);
        cells.setCell(kReducedRow, s, QStringLiteral("%1x10").arg(18 + 2 * s));
        cells.setCell(kRuptureRow, s, QStringLiteral("%1x9.5").arg(18 + 2 * s));
        cells.setCell(kMaxLoadRow, s, QString::number(4800 + 350 * s));
        cells.setCell(kFailureRow, s, failures[s - 1]);
    }
    CalculateWeldStrength(cells);
    return makeFixtureProject(programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureWeldTable,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveWeldData(db, general, cells);
                              });
}

} // namespace gv
