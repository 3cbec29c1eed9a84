// The weld tension fixture project: three specimens, a butt and two fillet welds, results computed.
#include "programs/fixture.h"
#include "programs/welds/calculation.h"
#include "programs/welds/tables.h"

namespace gv {

// Fills the input cells, has the calculation the form uses work out the rest and saves through the
// form's own SaveWeldData, so the project reads like one typed by hand. Specimens start at column
// 1 because column 0 holds the captions, hence the s - 1 into the lists.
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
        // The reduced sections 20x10, 22x10 and 24x10 give 200, 220 and 240 mm^2; the loads 5150,
        // 5500 and 5850 kg over them give about 25.75, 25.00 and 24.4 kg/mm^2, inside a weld's 10
        // to 90.
        cells.setCell(kMaxLoadRow, s, QString::number(4800 + 350 * s));
        cells.setCell(kFailureRow, s, failures[s - 1]);
    }
    CalculateWeldStrength(cells);
    return makeFixtureProject(
        programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureWeldTable,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveWeldData(db, general, cells); });
}

// The weld tension project of a heavy plate order: three wide, thick specimens at every column's width, loads of
// tens of tonnes.
bool makeWeldsLargeFixture(const QString &programFolder, const QString &path)
{
    TextTable cells(kWeldGridRows, kWeldGridCols);
    const char *specimens[kWeldSpecimens][6] = {
        {"ASTM A572G", "Butt Weld", "150.5x25.4", "152.4x26.2", "98500.50", "Between Weld"},
        {"SM490YB-TM", "Fillet Weld", "125.25x32", "126.75x31", "104750.25", "Out of Weld"},
        {"JIS SS540", "Fillet Weld", "200x19.05", "201.5x18.5", "87300", "Between Weld"}};
    // The grid row for each column of specimens, in the same order: reordering one without the
    // other would put, say, a load into a section's row.
    const int rows[6] = {kMaterialRow, kWeldTypeRow, kReducedRow, kRuptureRow, kMaxLoadRow, kFailureRow};
    for (int s = 1; s <= kWeldSpecimens; ++s)
        for (int k = 0; k < 6; ++k)
            cells.setCell(rows[k], s, QString::fromLatin1(specimens[s - 1][k]));
    CalculateWeldStrength(cells);
    return makeFixtureProject(
        programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureWeldTable,
        [&](Database &db, const ProjectHeaderRecord &general) { return SaveWeldData(db, general, cells); },
        largeGeneralData(HeadLayout::WideMaterialHeadLayout));
}

} // namespace gv
