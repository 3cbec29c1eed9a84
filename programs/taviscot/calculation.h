#pragma once
// The wood moisture calculation, free of widgets: shrinkage in width, thickness and length and the moisture
// content of every specimen, each on the oven-dry base, and the column averages the report page prints.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

// Readings of one specimen: its name, then width, thickness, length (mm) and weight (g) before oven drying, then
// the same four after it.
inline constexpr int kMoistureCols = 9;
inline constexpr int kBeforeCol = 1, kAfterCol = 5, kQuantities = 4;
// The moisture content wood can hold: green wood holds up to about twice its dry weight in water.
inline const QuantityBounds kWoodMoisture{0, 300, QStringLiteral("a moisture content of wood of 0 to 300 %")};
// What a wood specimen shrinks from its state before the oven to oven-dry: across the grain about 2 to 8 % radially
// and 4 to 12 % tangentially, up to about 15 % in the most shrinking woods; along the grain 0.1 to 0.3 %, up to about
// 2 % in juvenile or reaction wood. A size read larger after the oven is worked and shown as the test's own case of
// 10 mm before and 12.5 mm after (-20 %) is; below -25 % it is a reading ten times off.
inline const QuantityBounds kWoodAcrossGrain{-25, 20,
                                             QStringLiteral("a shrinkage of wood across the grain of -25 to 20 %")};
inline const QuantityBounds kWoodAlongGrain{-25, 3,
                                            QStringLiteral("a shrinkage of wood along the grain of -25 to 3 %")};
// Results of one specimen: its name, shrinkage at width, thickness and length and the moisture content (%).
inline constexpr int kResultCols = 5;
// Characters every stored value takes: the text(10) columns of DATA and RESULT.
inline constexpr int kMoistureValueWidth = 10;

// "Calculate": one result row per readings row (both tables hold specimen rows only, no headings). The specimen
// is copied as typed; each quantity is (before - after) / after x 100 formatted "#0.00". A reading that is blank, no
// number or not above 0, or a weight after drying above the one before, leaves that result blank: `messages` names
// each such reading and the results of its row left blank. A row without any reading gives blank results and no
// message.
TextTable CalculateShrinkageAndMoisture(const TextTable &readings, QStringList &messages);

// The readings as the page prints them: a size or weight that "Calculate" names as no number or not above 0 blank, the
// rest as typed.
TextTable printedMoistureReadings(const TextTable &readings);

// The mean of the results present in `cells` (blanks and texts that are no number do not count), "#0.00"; empty
// when none is present.
QString moistureAverage(const QStringList &cells);

// The four averages of the results table's columns 1 to 4.
QStringList moistureAverages(const TextTable &results);

} // namespace gv
