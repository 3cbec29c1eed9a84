#pragma once
// What each result a program shows is, for the bounds a checking engineer accepts for it: the program's own
// inventory of its result places (a read-only box, or cells of a grid), each with its quantity, or unbounded with the
// reason. A result outside its quantity's bounds is none its test can give.
#include <QList>
#include <QString>
#include <optional>

namespace gv {

enum class Quantity {
    Unbounded,           // no bound holds it: the place gives the reason
    Percent,             // a part of a whole: passing, finer, retained, porosity, saturation, 0 to 100 %
    WaterContent,        // %, 0 to 1000
    Limit,               // a liquid, plastic or shrinkage limit, %, 0 to 1000
    PlasticityIndex,     // %, 0 to 1000 (a negative index is no index: non-plastic)
    Density,             // a wet or dry density of soil, g/cm3 or t/m3, 0.05 to 3.0
    SpecificGravity,     // of soil solids, 1.2 to 4.0
    VoidRatio,           // 0 to 15
    RelativeCompaction,  // %, 30 to 150
    BearingRatio,        // CBR, %, 0 to 400
    Swell,               // %, -10 to 100
    Shrinkage,           // a linear or volume shrinkage of a specimen, %, -25 to 60
    Strain,              // %, 0 to 100
    SoilStressKsc,       // a stress or strength of soil, kg/cm2 (ksc), 0 to 200
    SoilStressKPa,       // kPa, 0 to 20000
    SoilStressTm2,       // t/m2, 0 to 2000 (an allowable bearing, a stress)
    FrictionAngle,       // degrees, 0 to 60
    Permeability,        // cm/s, 1e-12 to 10
    MaterialStressMPa,   // a stress or strength of brick, concrete or mortar, MPa, 0 to 200
    MaterialStressKsc,   // ksc, 0 to 2000
    SteelStressMPa,      // a stress or strength of steel, MPa, 0 to 3000
    SteelStressKsc,      // ksc, 0 to 30000
    ModulusMPa,          // an elastic modulus, MPa, 0 to 400000
    ModulusKsc,          // ksc, 0 to 4000000
    Elongation,          // %, 0 to 100
    Absorption,          // water taken up, % of the dry weight, 0 to 100
    UnitAbsorption,      // water taken up by a brick, block or tile, % of its dry weight, 0 to 50
    UnitStrengthMPa,     // a compressive strength of a brick or block, MPa, 0.5 to 200
    SplittingTensionKsc, // a splitting tensile strength of concrete, ksc, 0 to 150
    Positive,            // a size, weight, area, volume, load, time or count: not below 0, no upper bound
};

struct QuantityBounds {
    double low, high;
    QString what; // "a dry density of soil (above 0 to 3.0 g/cm3)", as a message names the bounds
};
// The bounds of a quantity; Unbounded: -inf to +inf.
QuantityBounds boundsOf(Quantity quantity);
// True when the value lies within the quantity's bounds.
bool withinBounds(Quantity quantity, double value);
// True when the value lies within the bounds.
bool withinBounds(const QuantityBounds &bounds, double value);
// A load a laboratory's universal testing machine applies: the largest give 100 to 200 t.
const QuantityBounds &machineLoadBounds();
// The water content of a compacted soil (a compaction point, a CBR mold, a compacted fill in the field): a dry gravel's
// 2 % to a wet clay's about 50 %; none passes 100 %.
const QuantityBounds &compactedWaterBounds();
// The zero-air-voids line is taken for solids of this specific gravity, heavier than those of almost any soil: a dry
// density above it at its water content is above every soil's line, more water than the voids hold.
inline constexpr double kZeroAirVoidsGs = 3.0;
// That line's dry density at a water content of `waterPercent`, g/cm3.
double zeroAirVoidsDensity(double waterPercent);

// One place of a program's results: a read-only box by its object name (`row` and `column` -1), or the cells of a
// grid by its object name, in one column or one row (the other -1 for every one) or one cell.
struct ResultPlace {
    QString name;
    int row = -1, column = -1;
    Quantity quantity = Quantity::Unbounded;
    QString reason{}; // why no bound holds an unbounded place
    // The place's own bounds, where what its test can give is narrower than its quantity's (a sieve's retained mass,
    // a sensitivity): these hold in place of the quantity's.
    std::optional<QuantityBounds> bounds{};
};
using ResultPlaces = QList<ResultPlace>;

// The bounds that hold a place: its own, else its quantity's.
QuantityBounds boundsOf(const ResultPlace &place);

// The inventory's entry for a box, or for a grid's cell; none when the inventory has no place for it.
std::optional<ResultPlace> resultPlaceOf(const ResultPlaces &places, const QString &name, int row = -1,
                                         int column = -1);

} // namespace gv
