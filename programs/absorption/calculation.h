#pragma once
// The brick absorption calculation: (W2 - W1) / W2 x 100 for every specimen row.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QStringList>

namespace gv {

// Columns of a specimen row.
enum AbsorptionColumn { kAbsorbTypeCol = 0, kAbsorbSizeCol = 1, kW1Col = 2, kW2Col = 3, kAbsorptionCol = 4 };
inline constexpr int kAbsorptionCols = 5;
// Characters a stored value takes (every column of RESULT is text(10)).
inline constexpr int kAbsorptionValueWidth = 10;

// The grid's column captions, as the form shows them and a message or a refusal names them.
const QStringList &absorptionColumnCaptions();

// What a clay or concrete brick or block takes up: 0 to 35 % of its dry weight.
const QuantityBounds &brickAbsorptionBounds();
// The heading of the message's lines that leave an absorption blank.
QString absorptionBlankHeading();
// What a brick of this test weighs, dry or soaked (g).
const QuantityBounds &brickWeightBounds();

// "Calculate" over the data rows: column 4 becomes (W2 - W1) / W2 x 100 with "#0.00". A row whose W1 or W2 is
// blank, not a number or not above 0, whose W1 is above its W2, whose brick type is typed but not a number, whose
// absorption is beyond a brick's (brickAbsorptionBounds) or whose result is too wide for its column gets a blank
// absorption; the returned message lines name each such row with every input it lacks, by column caption, and the rows
// beyond a unit's absorption together in one line with their W1 and W2. An empty row stays blank without a word.
QStringList CalculateBrickAbsorption(TextTable &rows);

} // namespace gv
