#pragma once
// The weld tension calculation: area of the reduced section (its two sizes "a x b" multiplied) and the tensile
// strength, maximum load over the area as shown, for each of the three specimens.
#include "frame/form/resultplaces.h"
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

// Captions of the grid's rows 0 to 8 (row 0: the grid's heading), as the form shows them and a message names them.
const QStringList &weldRowCaptions();

// What a welded plate's results can be: a reduced section of 20 to 10000 mm^2, and a weld's tensile strength in
// structural steel of 10 to 90 kg/mm^2.
const QuantityBounds &weldAreaBounds();
const QuantityBounds &weldStrengthBounds();

// "Calculate" over cells laid out as the grid (kWeldGridRows x kWeldGridCols): rows 7 and 8 of every specimen
// become the area ("#0.00") and the load divided by that shown area ("#0.00"). The reduced section is split at
// its first "x" or "X" and each size must read as a number as a whole, above 0: a specimen whose reduced section
// is blank, has no "x", or a size blank, not a number ("10mm") or not above 0 gets blank results; a load blank, not
// a number or below 0, or a strength beyond a weld's (a load of 0 among them), leaves the strength blank. The returned
// message lines name each such specimen with every input it lacks, by row caption, and the later specimens are still
// computed. A specimen with no input at all is left blank without a word.
QStringList CalculateWeldStrength(TextTable &cells);

} // namespace gv
