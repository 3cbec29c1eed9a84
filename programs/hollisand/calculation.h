#pragma once
// The water content and unit weight calculation on the texts of the two readings grids, and the averages the
// report page prints. Free of widgets: both grids travel as text tables of their own size.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

// Both grids: row 0 and column 0 hold captions, columns 1 to 3 are the three samples, rows 1 to 4 take input.
inline constexpr int kWaterGridRows = 8;
inline constexpr int kUnitGridRows = 9;
inline constexpr int kSampleGridCols = 4;
inline constexpr int kWaterSamples = 3;
inline constexpr int kLastWaterInputRow = 4;
// Characters a computed cell takes: the text(10) column that stores it.
inline constexpr int kWaterResultWidth = 10;

// Rows of the water content grid (MSHWt).
enum WaterRow {
    kRowCan = 1,          // moisture can no.
    kRowCanWet = 2,       // mass of can + wet soil, g
    kRowCanDry = 3,       // mass of can + dry soil, g
    kRowCanMass = 4,      // mass of can, g
    kRowWaterMass = 5,    // mass of water, g
    kRowDrySoil = 6,      // mass of dry soil, g
    kRowWaterContent = 7, // water content, %
};

// Rows of the unit weight grid (MSHWt1).
enum UnitRow {
    kRowDiameter = 1,   // diameter of sample ring, cm
    kRowHeight = 2,     // height of sample ring, cm
    kRowRing = 3,       // mass of sample ring, g
    kRowRingSoil = 4,   // mass of sample ring + soil, g
    kRowSoilMass = 5,   // mass of soil, g
    kRowVolume = 6,     // volume of sample ring, cm^3
    kRowDensity = 7,    // density of soil, g/cm^3
    kRowUnitWeight = 8, // unit weight of soil, kN/m^3
};

// What a worked mass, ring volume and unit weight can be: the heaviest weighing of the laboratory is about 15 kg and
// its largest ring or mold holds about 15 000 cm3; a unit weight is a density of soil, 0.05 to 3.0 g/cm3, times 9.81.
inline const QuantityBounds kMassBounds{0, 50000, QStringLiteral("a mass of 0 to 50000 g")};
inline const QuantityBounds kRingVolumeBounds{0, 30000, QStringLiteral("a volume of 0 to 30000 cm3")};
inline const QuantityBounds kUnitWeightBounds{0.05 * 9.81, 3.0 * 9.81,
                                              QStringLiteral("a unit weight of soil of 0.4905 to 29.43 kN/m3")};

// What a ring specimen's density can be, g/cm3: a peat cut in a ring weighs about 1.0, a dense gravelly clay about
// 2.3; no soil a ring is pushed into is lighter than 0.9 or heavier than 2.7.
inline const QuantityBounds kRingDensityBounds{0.9, 2.7,
                                               QStringLiteral("a density of soil in a ring, 0.9 to 2.7 g/cm3")};
inline const QuantityBounds kRingUnitWeightBounds{
    0.9 * 9.81, 2.7 * 9.81, QStringLiteral("a unit weight of soil in a ring, 8.83 to 26.49 kN/m3")};
// Rings of one soil agree within this part of their median density: more is a slip of a size or a mass.
inline constexpr double kRingAgreement = 0.15;
// Cans of one sample agree within this part of their median water content: the water varies by a few percent along a
// sample, a slipped weighing (a digit, a unit) moves it by far more.
inline constexpr double kCanAgreement = 0.25;

// The frame captions the user sees around each grid, used to name a sample in messages.
inline const QString kWaterGridCaption = QStringLiteral("Water Content Determination");
inline const QString kUnitGridCaption = QStringLiteral("Unit Weight Determination");

// Names of the result rows of each grid as its captions show them (index = grid row).
QString waterRowName(int row);
QString unitRowName(int row);

// What "Calculate" could not fill, one message per sample and cause.
struct WaterCalcStatus {
    QStringList messages;
};

// "Calculate": the computed rows of both grids from their input rows, every result written as "#0.00" and read
// back rounded by the rows after it. A sample with nothing typed in its mass (or ring) rows has its results
// emptied. A typed value that is blank, not a number or not above 0 (every input is a mass or a size; a can or ring
// below 0, 0 being a balance tared with it), and a pair of masses in the wrong order (can + dry soil above can + wet
// soil, can above can + dry soil, ring above ring + soil), is named with its row and sample and leaves what needs it
// blank, and one line names those results; a water content over a dry soil mass of 0.00 or beyond what a soil holds
// (0 to 1000 %), a density over a volume of 0.00 or beyond a ring specimen's (kRingDensityBounds), or a result too wide
// for its column stays blank with a message naming the sample and the values it came from. A ring whose density
// lies far from the other rings', or a can whose water content lies far from the other cans' (kCanAgreement), is
// named with its sample and left out of the average.
WaterCalcStatus CalculateWaterContent(TextTable &water, TextTable &unit);

// The most a soil's density can be, g/cm^3.
inline constexpr double kMostSoilDensity = 3.0;

// True when sample `col` of the unit weight grid, as calculated, has its density left blank because its mass of soil
// over its volume is no density of soil in a ring (kRingDensityBounds).
bool densityBeyondBounds(const TextTable &unit, int col);

// The rings whose density, or the cans whose water content, lies far from the others' (columns 1..3), left out of the
// average; `undecided` when two disagree and neither can be told the slipped one, and no average is taken.
struct SampleAgreement {
    QList<int> far;
    bool undecided = false;
};
SampleAgreement ringAgreement(const TextTable &unit);
SampleAgreement canAgreement(const TextTable &water);

// The average row of a report table: the mean, in single precision, of the cells that hold a number (0.00
// included; blanks and texts that are not a number are left out), written as "#0.000"; empty when none.
QString pageAverage(const QStringList &cells);

} // namespace gv
