/*
 * Gives each kind of result the range it must lie in, with a phrase to name that range, and finds
 * the inventory entry that covers a box or grid cell. An entry's own bounds come before those of
 * its quantity, and a value is then tested against whichever holds. Nothing is kept between calls
 * except two fixed ranges, each built when first asked for. The zero-air-voids density stands
 * apart, as a limit that moves with the water content.
 */
#include "frame/form/resultplaces.h"

#include <limits>

namespace gv {

// The switch has no default, so a compiler that warns of unhandled enumerators points at a
// quantity added without bounds. The numbers are repeated in the phrase, so a changed limit has to
// be changed in both.
QuantityBounds boundsOf(Quantity quantity)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (quantity) {
    case Quantity::Unbounded:
        return {-inf, inf, QStringLiteral("no bounds")};
    case Quantity::Percent:
        return {0, 100, QStringLiteral("0 to 100 %")};
    case Quantity::WaterContent:
        return {0, 1000, QStringLiteral("a water content of 0 to 1000 %")};
    case Quantity::Limit:
        return {0, 1000, QStringLiteral("a limit of 0 to 1000 %")};
    case Quantity::PlasticityIndex:
        return {0, 1000, QStringLiteral("an index of 0 to 1000 %")};
    case Quantity::Density:
        return {0.05, 3.0, QStringLiteral("a density of soil of 0.05 to 3.0 g/cm3")};
    case Quantity::SpecificGravity:
        return {1.2, 4.0, QStringLiteral("a specific gravity of soil of 1.2 to 4.0")};
    case Quantity::VoidRatio:
        return {0, 15, QStringLiteral("a void ratio of 0 to 15")};
    case Quantity::RelativeCompaction:
        return {30, 150, QStringLiteral("a relative compaction of 30 to 150 %")};
    case Quantity::BearingRatio:
        return {0, 400, QStringLiteral("a bearing ratio of 0 to 400 %")};
    case Quantity::Swell:
        return {-10, 100, QStringLiteral("a swell of -10 to 100 %")};
    case Quantity::Shrinkage:
        return {-25, 60, QStringLiteral("a shrinkage of -25 to 60 %")};
    case Quantity::Strain:
        return {0, 100, QStringLiteral("a strain of 0 to 100 %")};
    case Quantity::SoilStressKsc:
        return {0, 200, QStringLiteral("a stress of soil of 0 to 200 ksc")};
    // The three soil stress units describe one range: 200 ksc is 2000 t/m2 and about 19613 kPa,
    // rounded here to 20000, so a change to one calls for the others.
    case Quantity::SoilStressKPa:
        return {0, 20000, QStringLiteral("a stress of soil of 0 to 20000 kPa")};
    case Quantity::SoilStressTm2:
        return {0, 2000, QStringLiteral("a stress of soil of 0 to 2000 t/m2")};
    case Quantity::FrictionAngle:
        return {0, 60, QStringLiteral("an angle of friction of 0 to 60 degrees")};
    case Quantity::Permeability:
        // The low end is above 0, so a coefficient of exactly 0 is out of bounds.
        return {1e-12, 10, QStringLiteral("a coefficient of permeability of 1E-12 to 10 cm/s")};
    case Quantity::MaterialStressMPa:
        return {0, 200, QStringLiteral("a stress of 0 to 200 MPa")};
    case Quantity::MaterialStressKsc:
        return {0, 2000, QStringLiteral("a stress of 0 to 2000 ksc")};
    case Quantity::SteelStressMPa:
        return {0, 3000, QStringLiteral("a stress of steel of 0 to 3000 MPa")};
    case Quantity::SteelStressKsc:
        return {0, 30000, QStringLiteral("a stress of steel of 0 to 30000 ksc")};
    case Quantity::ModulusMPa:
        return {0, 400000, QStringLiteral("a modulus of 0 to 400000 MPa")};
    case Quantity::ModulusKsc:
        return {0, 4000000, QStringLiteral("a modulus of 0 to 4000000 ksc")};
    case Quantity::Elongation:
        return {0, 100, QStringLiteral("an elongation of 0 to 100 %")};
    case Quantity::Absorption:
        return {0, 100, QStringLiteral("an absorption of 0 to 100 %")};
    // The most porous fired or cured units take up about a third of their dry weight; half is no unit at all.
    case Quantity::UnitAbsorption:
        return {0, 50, QStringLiteral("an absorption of a unit of 0 to 50 %")};
    // Sun-dried earth takes about 1 MPa before it breaks; a unit that takes less crumbles in the hand.
    case Quantity::UnitStrengthMPa:
        return {0.5, 200, QStringLiteral("a strength of a unit of 0.5 to 200 MPa")};
    // Concrete splits at a tenth of its compressive strength: 150 ksc is beyond the strongest concrete made.
    case Quantity::SplittingTensionKsc:
        return {0, 150, QStringLiteral("a splitting tensile strength of 0 to 150 ksc")};
    case Quantity::Positive:
        return {0, inf, QStringLiteral("0 or more")};
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return {-inf, inf, QStringLiteral("no bounds")};
}

bool withinBounds(Quantity quantity, double value)
{
    return withinBounds(boundsOf(quantity), value);
}

bool withinBounds(const QuantityBounds &bounds, double value)
{
    // Both ends count as inside, so 100 passes for Percent. NaN fails both comparisons and so lies
    // outside even the unbounded range.
    return value >= bounds.low && value <= bounds.high;
}

const QuantityBounds &machineLoadBounds()
{
    static const QuantityBounds bounds{0, 200000, QStringLiteral("a load of 0 to 200000 kg")};
    return bounds;
}

const QuantityBounds &compactedWaterBounds()
{
    static const QuantityBounds bounds{0, 100, QStringLiteral("a water content of compacted soil, 0 to 100 %")};
    return bounds;
}

double zeroAirVoidsDensity(double waterPercent)
{
    // With water at 1 g/cm3, a water content of 20 % gives 3.0 / (1 + 0.2 * 3.0) = 1.875, and 0 %
    // gives 3.0 itself. The water content must not be negative: near -33.3 % the divisor reaches
    // 0.
    return kZeroAirVoidsGs / (1 + waterPercent / 100 * kZeroAirVoidsGs);
}

QuantityBounds boundsOf(const ResultPlace &place)
{
    return place.bounds ? *place.bounds : boundsOf(place.quantity);
}

std::optional<ResultPlace> resultPlaceOf(const ResultPlaces &places, const QString &name, int row, int column)
{
    // The first match wins, so an entry for one cell has to stand before one that covers its whole
    // row or column. The wildcard works one way: an entry's -1 matches any row, but asking with -1
    // does not find an entry for row 2.
    for (const ResultPlace &p : places)
        if (p.name == name && (p.row < 0 || p.row == row) && (p.column < 0 || p.column == column))
            return p;
    return std::nullopt;
}

} // namespace gv
