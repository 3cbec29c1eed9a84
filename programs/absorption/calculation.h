#pragma once
// The brick absorption calculation: (W2 - W1) / W2 x 100 for every specimen row.
#include "platform/texttable.h"

#include <QStringList>

namespace gv {

// Columns of a specimen row.
enum AbsorptionColumn { kAbsorbTypeCol = 0, kAbsorbSizeCol = 1, kW1Col = 2, kW2Col = 3, kAbsorptionCol = 4 };
inline constexpr int kAbsorptionCols = 5;
// Characters a stored value takes (every column of RESULT is text(10)).
inline constexpr int kAbsorptionValueWidth = 10;

// "Calculate" over the data rows: column 4 becomes (W2 - W1) / W2 x 100 with "#0.00". A row whose W1 or W2 is
// blank, whose W2 reads 0 or whose result is too wide for its column gets a blank absorption and is named in the
// returned message lines; an empty row stays blank without a word.
QStringList CalculateBrickAbsorption(TextTable &rows);

} // namespace gv
