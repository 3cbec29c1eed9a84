#pragma once
// The sand cone calculation on the texts of the six readings grids of the field density form. Free of widgets:
// each grid travels as a text table of its own size, row 0 and column 0 holding the captions, column i one
// determination (calibration grids, columns 1 to 3) or one test hole (hole grids, columns 1 to 5).
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

inline constexpr int kDeterminations = 3;
inline constexpr int kTestHoles = 5;
inline constexpr int kCalibrationCols = kDeterminations + 1;
inline constexpr int kHoleCols = kTestHoles + 1;
// Characters every stored value takes: the text(10) columns of the six tables.
inline constexpr int kFieldValueWidth = 10;

// Rows of each grid, the header row included.
inline constexpr int kWsandRows = 5;   // MSHWsand
inline constexpr int kDsandRows = 6;   // MSHDsand
inline constexpr int kWsoilRows = 4;   // MSHWsoil
inline constexpr int kVolumeRows = 7;  // MSHVolume
inline constexpr int kWaterRows = 7;   // MSHWater
inline constexpr int kSummaryRows = 5; // MSHSummary

// The six grids' texts as the form holds them.
struct FieldDensityGrids {
    TextTable wsand{kWsandRows, kCalibrationCols};
    TextTable dsand{kDsandRows, kCalibrationCols};
    TextTable wsoil{kWsoilRows, kHoleCols};
    TextTable volume{kVolumeRows, kHoleCols};
    TextTable water{kWaterRows, kHoleCols};
    TextTable summary{kSummaryRows, kHoleCols};

    bool operator==(const FieldDensityGrids &) const = default;
};

// What "Calculate" reports: the mold warning that ended it, or the cells it left blank, one line each.
struct FieldDensityStatus {
    bool moldMissing = false; // "You must input diameter and height of mold before": nothing after step 1 ran
    QStringList missing;      // holes and quantities left blank (zero divisors, values too wide)
};

inline const QString kMoldWarning = QStringLiteral("You must input diameter and height of mold before");

// "Calculate": the computed rows of all six grids from their typed rows and the mold boxes, in the order of the
// sand cone procedure. A column counts when its row 1 reads non-zero; the computed cells of a column that does
// not count are emptied. The two averages divide by the number of counted determinations, in single precision.
// A zero divisor or a value too wide for its column leaves that cell, and those computed from it, blank and is
// named in `missing`. Blank diameter or height with a counted mold determination ends the run after step 1.
FieldDensityStatus CalculateFieldDensity(FieldDensityGrids &g, const QString &diameter, const QString &height);

} // namespace gv
