#pragma once
// The splitting tensile strength of concrete cylinders: fs = 2 P / (pi D L) for every specimen row.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QStringList>

namespace gv {

// Columns of a specimen row.
enum SplittingColumn { kSpecimenCol = 0, kDiaCol = 1, kLengthCol = 2, kWeightCol = 3, kPmaxCol = 4, kFsCol = 5 };
inline constexpr int kSplittingCols = 6;
// Characters a stored specimen number and a stored value take (RESULT's text(3) and text(10)).
inline constexpr int kSpecimenNoWidth = 3;
inline constexpr int kSplittingValueWidth = 10;

// What fs can be: concrete of 100 to 1000 ksc splits at about a tenth of it, 8 to 100 ksc.
const QuantityBounds &splittingStrengthBounds();
// What a cylinder or core split in this test measures: a diameter of 5 to 30 cm, a length of 5 to 60 cm, and a
// density from its weight of 1.4 to 4.0 g/cm3.
const QuantityBounds &cylinderDiameterBounds();
const QuantityBounds &cylinderLengthBounds();
const QuantityBounds &concreteDensityBounds();

// The inputs of row r that "Calculate" refuses by name: a diameter, length or Pmax that is no number, a diameter or
// length not above 0 or beyond a cylinder's, a weight whose density over sizes within a cylinder's is no concrete's, a
// Pmax below 0. A weight that is no number is kept: it takes no part in fs.
QList<int> refusedSplittingInputs(const TextTable &rows, int r);
// The rows as the page prints them: every refused input blank, the rest as typed.
TextTable splittingPrintedRows(const TextTable &rows);

// fs in ksc from the maximum load P (kg), the diameter D and the length L (cm), with pi as 3.141592654.
double SplittingStrength(double p, double d, double l);

// The grid's header row: each name over its unit.
const QStringList &splittingGridCaptions();
// The grid's columns as a message or a refusal names them (name and unit on one line).
const QStringList &splittingColumnCaptions();

// "Calculate" over the data rows: column 5 becomes fs with "#0.00". A row whose D, L or Pmax is blank or not a
// number, whose D or L is not above 0 or beyond a cylinder's, whose weight (where typed) gives a density no concrete
// has, whose Pmax is below 0, whose fs is beyond a splitting tension's or too wide for its column gets a blank fs;
// the returned message lines name each such row with every input it lacks or that slipped, by column caption, and
// the rows beyond a splitting tension together in one line. An empty row stays blank without a word, and no row
// stops the rows below it.
QStringList CalculateSplittingStrength(TextTable &rows);

} // namespace gv
