#pragma once
// The brick compression calculation: the nominal bedding area of a listed brick size, and the compression
// strength (maximum load / area) of every specimen row.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

// Columns of a specimen row.
enum CompressionColumn { kTypeCol = 0, kSizeCol = 1, kLoadCol = 2, kAreaCol = 3, kCompressionCol = 4 };
inline constexpr int kCompressionCols = 5;
// Characters a stored value takes (every column of RESULT is text(10)).
inline constexpr int kCompressionValueWidth = 10;

// The grid's column captions, as the form shows them and a message or a refusal names them.
const QStringList &compressionColumnCaptions();

// What a bed face can be: a brick's or block's, 0.005 to 0.1 m^2, with room for the largest block.
const QuantityBounds &bedFaceBounds();
// What a clay or concrete brick or block gives: 2 to 110 MPa.
const QuantityBounds &brickStrengthBounds();
// The heading of the message's lines that leave a compression blank.
QString compressionBlankHeading();

// The bedding area (m^2) of a listed size designation, compared trimmed; empty for a size not listed.
QString brickSizeArea(const QString &size);
// The row's size cell was stored: an area the list gave for the size it held before, left beside a size not in the
// list, is cleared, so that no area of another size is divided by unasked.
void clearAreaLeftByAnotherSize(TextTable &rows, int row);

// "Calculate" over the data rows: a listed size writes its area into column 3; column 4 becomes load / area with
// "#0.00". A row whose load or area is blank or not a number, whose load is below 0, whose area is 0 or less, whose
// brick type is typed but not a number, whose compression is beyond a brick's (brickStrengthBounds) or whose result
// is too wide for its column gets a blank compression; the returned message lines name each such row with every input
// it lacks, by column caption, and the rows beyond a brick's strength together in one line. A row whose type, size
// and load are blank loses an area the size list gives (one typed for an unlisted size stays); an empty row stays
// blank without a word. The form then judges each type's bricks against each other (judgeBrickSpecimens).
QStringList CalculateBrickCompression(TextTable &rows);

} // namespace gv
