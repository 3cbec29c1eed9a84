#pragma once
// The bearing ratio test's readings calculation: water contents, densities, swell and penetration stresses of
// three molds, worked on the grids' texts (no widgets).
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

// Grid sizes, label row and column included.
inline constexpr int kTamselWaterRows = 7;       // MSHWater: containers in columns 1-6, rows 1-6
inline constexpr int kTamselWaterCols = 7;
inline constexpr int kTamselCompactionRows = 8;  // MSHCompaction: molds in columns 1-6, rows 1-7
inline constexpr int kTamselCompactionCols = 7;
inline constexpr int kTamselSwellRows = 8;       // MSHSwell: readings in rows 3-7
inline constexpr int kTamselSwellCols = 9;
inline constexpr int kTamselFirstSwellRow = 3;
inline constexpr int kTamselPenetrateCols = 10;  // MSHPenetrate1: one reading a row from row 0
inline constexpr int kTamselSeededReadings = 50;

// The texts of the four readings grids.
struct TamselGrids {
    TextTable water{kTamselWaterRows, kTamselWaterCols};
    TextTable compaction{kTamselCompactionRows, kTamselCompactionCols};
    TextTable swell{kTamselSwellRows, kTamselSwellCols};
    TextTable penetrate{1, kTamselPenetrateCols};
};

// Runs the five passes (water contents, group averages, densities, swell, penetration) on the grids with the
// proving ring constant K (lb/div) and the sample height H0 (cm) as typed. A result that would divide by zero or
// needs a date that is no date stays blank and is named in the returned lines; everything else is computed.
QStringList CalculateBearingRatio(TamselGrids &grids, const QString &k, const QString &h0);

} // namespace gv
