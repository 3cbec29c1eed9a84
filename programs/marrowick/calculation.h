#pragma once
// The sand cone calculation on the texts of the six readings grids of the field density form. Free of widgets:
// each grid travels as a text table of its own size, row 0 and column 0 holding the captions, column i one
// determination (calibration grids, columns 1 to 3) or one test hole (hole grids, columns 1 to 5).
#include "frame/form/resultplaces.h"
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

// Why a result is left blank, as the message says it: of its own cause (a typed value or a pair named in the input
// lines), of a cause a line of its own names with the result, or only of a result before it that is left blank.
enum class BlankCause { Own, Said, Follows };

// A result left blank: where ("determination", "test hole", or empty for an average of the determinations), the
// column's number, the result's caption and why.
struct LeftBlank {
    QString kind;
    int index = 0;
    QString result;
    BlankCause cause = BlankCause::Own;
    bool operator==(const LeftBlank &) const = default;
};

// What "Calculate" reports, for its one message.
struct FieldDensityStatus {
    bool moldMissing = false; // diameter or height blank, not a number or not above 0 while a mold determination is
                              // typed
    QStringList inputs;       // typed values that are blank, not a number or not above 0, and pairs out of order:
                              // "Mass of Can, can 2 is blank."
    QStringList missing;      // results left blank, each with its cause: "Test hole 2: Water Content (...)"
    QStringList causes;       // results too wide for their column, beyond what a soil or sand can be, or over a divisor
                              // of 0, each named once with the typed values it came from
    QList<LeftBlank> blanks;  // the results left blank, in the order they were worked
};

// What a worked mass or volume can be: the heaviest weighing of the laboratory is about 15 kg, and a mold or a hole
// of the test holds no more than the largest of its moulds, about 15 000 cm3.
inline const QuantityBounds kFieldMassBounds{0, 50000, QStringLiteral("a mass of 0 to 50000 g")};
inline const QuantityBounds kFieldVolumeBounds{0, 30000, QStringLiteral("a volume of 0 to 30000 cm3")};

// What the sand cone test gives. A calibrating sand, dry and of one size, pours at about 1.4 to 1.7 g/cm3.
inline const QuantityBounds kSandDensityBounds{1.2, 2.0, QStringLiteral("a calibrating sand's 1.2 to 2.0 g/cm3")};
// A soil in the field, from a loose organic silt to a dense gravel fill: wet about 1.2 to 2.5, dry about 0.9 to 2.3.
inline const QuantityBounds kFieldWetDensityBounds{1.0, 2.7, QStringLiteral("a field soil's 1.0 to 2.7 g/cm3")};
inline const QuantityBounds kFieldDryDensityBounds{0.8, 2.4, QStringLiteral("a field soil's 0.8 to 2.4 g/cm3")};
// The compaction test's maximum dry density the field is held to: a light organic soil about 0.9, a gravel about 2.4.
inline const QuantityBounds kMaxDryDensityBounds{0.8, 2.6, QStringLiteral("a compacted soil's 0.8 to 2.6 g/cm3")};
// A fill left loose gives about 70 %, heavy rolling about 105 %.
inline const QuantityBounds kRelativeCompactionBounds{50, 115, QStringLiteral("a field's 50 to 115 %")};
// The calibrations of one sand agree within 1 % of each other, as the standard asks; holes dug to one size for one
// cone lie within half again or half less than the others.
inline constexpr double kCalibrationAgreement = 0.01;
inline constexpr double kHoleAgreement = 0.5;

// The sand is calibrated in a standard mold: 944 cm3 (4 in), 1000 cm3, 2124 cm3 (6 in) or 2305 cm3.
inline const QuantityBounds kCalibrationMoldBounds{900, 2400, QStringLiteral("the standard molds' 944 to 2305 cm3")};

// The most a wet or dry density of soil, or the density of the calibrating sand, can be: g/cm^3.
inline constexpr double kMostDensity = 3.0;

inline const QString kMoldWarning = QStringLiteral("You must input diameter and height of mold before");

// "Calculate": the computed rows of all six grids from their typed rows and the mold boxes, in the order of the
// sand cone procedure. A calibration column counts when its typed rows hold anything; a test hole when anything is
// typed for it in any of the four hole grids. The computed cells of a column that does not count are emptied. A
// typed value that is blank, not a number or not above 0 (every one is a mass, a size or a density; an empty mold, a
// pan or a can below 0, 0 being a balance tared with it), and a container above the container with its contents (a
// final mass of sand above the initial one, the empty mold above the full one, the pan or can above it with its soil,
// dry soil above wet), is named in `inputs` and leaves what needs it blank; the two averages divide by the number of
// determinations that give a value, in single precision. A missing value, a zero divisor or a value too wide for its
// column leaves that cell, and those computed from it, blank, each named in `missing`.
// A density beyond a soil's 0.05 to kMostDensity (of the sand in a determination, or wet or dry in a test hole), or a
// relative compaction beyond 30 to 150 %, is named with the captions of the typed values it came from (the form shows
// their values), left blank, and nothing is worked from it: one such density of sand leaves the average blank; holes
// that share it are named in one line with the calibration they share. Sand in a hole not above 0 gives no volume of
// hole and is named with its masses. A determination far from the others (beyond kCalibrationAgreement of their median)
// is named and left out of its average; determinations that disagree with no majority leave the average blank. A hole
// whose volume lies far from the other holes' is named. A water content beyond one of soil is named with its masses and
// left blank with what follows from it; a maximum dry density in laboratory that is no density of soil is named and
// gives no relative compaction.
FieldDensityStatus CalculateFieldDensity(FieldDensityGrids &g, const QString &diameter, const QString &height);

// The lines of the one message "Calculate" gives: the mold warning, the typed values that are blank, not a number or
// out of order, the causes, and one line naming the results left blank that no cause line names, places that lack
// the same results joined ("Volume of Hole of test holes 1-5"), with "what needs it" for those left blank only for
// want of them.
QStringList FieldDensityMessage(const FieldDensityStatus &status);

} // namespace gv
