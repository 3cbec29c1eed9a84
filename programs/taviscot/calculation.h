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

// The mean of the results present in `cells` (blanks and texts that are no number do not count), "#0.00"; empty
// when none is present.
QString moistureAverage(const QStringList &cells);

// The four averages of the results table's columns 1 to 4.
QStringList moistureAverages(const TextTable &results);

} // namespace gv
