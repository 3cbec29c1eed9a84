#pragma once
// The weld tension calculation: area of the reduced section (its two sizes "a x b" multiplied) and the tensile
// strength, maximum load over the area as shown, for each of the three specimens.
#include "platform/texttable.h"

#include <QStringList>

namespace gv {

// The weld grid's rows; column s (1 to 3) is specimen s, row 0 and column 0 hold the headings.
enum WeldRow {
    kMaterialRow = 1,
    kWeldTypeRow = 2,
    kReducedRow = 3,
    kRuptureRow = 4,
    kMaxLoadRow = 5,
    kFailureRow = 6,
    kAreaRow = 7,
    kTensileRow = 8,
};
inline constexpr int kWeldGridRows = 9;
inline constexpr int kWeldSpecimens = 3;
inline constexpr int kWeldGridCols = kWeldSpecimens + 1;
// Characters a computed value takes (result_area and result_tensile are text(10)).
inline constexpr int kWeldResultWidth = 10;

// "Calculate" over cells laid out as the grid (kWeldGridRows x kWeldGridCols): rows 7 and 8 of every specimen
// become the area ("#0.00") and the load divided by that shown area ("#0.00"). A specimen whose reduced section is
// blank, has no lower-case "x" or a blank size gets blank results; a blank load or an area shown as 0.00 leaves
// the strength blank; each is named in the returned message lines and the later specimens are still computed.
// A specimen with no input at all is left blank without a word.
QStringList CalculateWeldStrength(TextTable &cells);

} // namespace gv
