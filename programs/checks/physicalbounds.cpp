/*
 * Holds, program by program, the ranges in which a soil, steel, wood or masonry result can
 * physically lie, and looks them up for the checks. Named ranges, each carrying its reason, are
 * built first; one function a program then ties them to that program's boxes, grid cells, graph
 * captions and printed captions. The lists are gathered by program name in a table built on the
 * first lookup and kept until the process ends. A lookup walks a program's list from the top and
 * takes the first entry that matches, so an entry for a particular row must stand before the one
 * for any row. The ranges are built as the process starts, so the first lookup must not come from
 * another source file's static initialiser, which could run before them.
 */
#include "programs/checks/physicalbounds.h"

#include "platform/textnum.h"

#include <QHash>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace gv {

// Gives the range as it reads in a fault message, such as "0 to 1000 %". A range without a unit
// would end in a blank, which the trim takes off: "0 to 10".
QString PhysicalRange::what() const
{
    // An infinite end is spelled out here and does not reach plainText, so an open range reads "1
    // to inf".
    const auto number = [](double v) {
        return std::isinf(v) ? QString::fromLatin1(v < 0 ? "-inf" : "inf") : plainText(v);
    };
    // The three texts go in by a single arg call, so a "%" unit put in for %3 is not searched
    // again for place marks.
    return QStringLiteral("%1 to %2 %3").arg(number(low), number(high), unit).trimmed();
}

// Names the entry in messages, and also serves as its key: the walk over the forms collects these
// texts to learn which entries were met. Two entries of one program that differ must therefore
// give different texts.
QString PhysicalPlace::describe() const
{
    // The graph and printed entries carry their kind in the text, so a graph's "D60" cannot be
    // taken for a box or a printed caption of the same name. A shown entry leaves the switch for
    // the row and column below.
    switch (kind) {
    case Kind::Graph:
        return QStringLiteral("graph text \"%1\"").arg(name);
    case Kind::Printed:
        return QStringLiteral("printed \"%1\"").arg(name);
    case Kind::Shown:
        break;
    }
    // A box, or a grid with one range for the whole of it, is named without a place.
    if (row == kAny && column == kAny)
        return name;
    // A fixed row or column is given by its number and a free one in words: row 5 of any column in
    // MSHWt reads "MSHWt (row 5, any column)".
    const QString r = row == kAny ? QStringLiteral("any row") : QStringLiteral("row %1").arg(row);
    const QString c = column == kAny ? QStringLiteral("any column") : QStringLiteral("column %1").arg(column);
    return QStringLiteral("%1 (%2, %3)").arg(name, r, c);
}

namespace {

// Marks an open end. The comparison in the test takes an infinite bound as equal to the same
// infinity and to no finite number, however large, so a program must leave the same end open.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds a range from literals. The low end may equal the high one but not pass it, and the reason
// may not be blank: the test reports an entry that breaks either rule. The texts are read as
// UTF-8.
PhysicalRange range(double low, double high, const char *unit, const char *reason)
{
    return PhysicalRange{low, high, QString::fromUtf8(unit), QString::fromUtf8(reason)};
}

// The ranges, each with why it is no tighter and no looser. Soil first.
const PhysicalRange kWaterContent = range(
    0, 1000, "%", "peat and sodium bentonite hold up to about ten times their dry weight of water; no soil holds more");
// The low end of 0 goes with a plasticity index of 0, a soil that does not roll. The ratio has no
// unit, so the message shows the bare numbers.
const PhysicalRange kToughnessIndex = range(0, 10, "",
                                            "the plasticity index over the flow index: clays give 0.5 to 3, and 10 is "
                                            "a flow curve flatter than any soil gives");
// The index is negative where the natural water content lies below the plastic limit. With a
// plastic limit of 20 %, a plasticity index of 20 % and 10 % of water it is (10 - 20) / 20 = -0.5.
const PhysicalRange kLiquidityIndex = range(
    -1, 5, "",
    "about -1 for a dry crust far below its plastic limit, 1 at the liquid limit, up to 3 to 5 for the quick clays");
const PhysicalRange kWetDensity = range(0.05, 3.0, "g/cm3",
                                        "a wet peat weighs about 1.0 g/cm3 and the densest mineral soils about 2.9; "
                                        "0.05 lets a loose organic fill be named, 3.0 is past every soil");
const PhysicalRange kDryDensity = range(
    0.05, 3.0, "g/cm3",
    "a dry peat is about 0.1 g/cm3, the densest gravel about 2.4 and iron ores about 2.9; 3.0 is past every soil");
// The products give 0.4905 to 29.43 kN/m3. They are left as products so that the ends follow the
// density and the value of g the reason names; with g as 9.80665 the top would be 29.42 and differ
// from a program that works with 9.81.
const PhysicalRange kUnitWeightKNm3 =
    range(0.05 * 9.81, 3.0 * 9.81, "kN/m3",
          "a density of soil of 0.05 to 3.0 g/cm3 times g, taken as 9.81 m/s2 as the test works it: a density of 3.00 "
          "is 29.43 kN/m3");
// A ratio close to 1 on either side: colder water is denser than at 20 degrees C and gives more
// than 1, warmer water gives less.
const PhysicalRange kWaterCorrection =
    range(0.985, 1.002, "",
          "water's density at 4 to 50 degrees C over that at 20 degrees C, the temperatures a laboratory tests at");
const PhysicalRange kVoidRatio =
    range(0, 15, "", "dense gravel about 0.3, soft clays 1 to 3, peat up to about 10 to 15");
const PhysicalRange kRelativeCompaction =
    range(30, 150, "%",
          "a field density against the laboratory's maximum: loose fill gives about 70 %, heavy rolling about 105 %; "
          "beyond 30 to 150 the reference is another soil's");
const PhysicalRange kOptimumWater =
    range(0, 100, "%",
          "the optimum water content of gravels is about 5 %, of heavy clays about 30 to 40 %; none passes 100 %");
const PhysicalRange kBearingRatio =
    range(0, 400, "%", "soft clay gives about 1 %, crushed rock 100 to 300 %: 400 % is past any base course");
// The low end is negative because a soaked specimen can settle as well as swell, and both are told
// by the sign of the same result.
const PhysicalRange kSwell = range(-10, 100, "%",
                                   "a soaked specimen settles at most a few percent and an expansive clay swells up to "
                                   "about 30 %; 100 % doubles its height");
const PhysicalRange kAbsorbed = range(0, 100, "%", "the water a soaked specimen takes up, a part of its own weight");
const PhysicalRange kStrain =
    range(0, 100, "%", "a shortening over the specimen's own height: above 100 % nothing is left of it");
// Serves the confining pressure, the deviator and the principal stresses alike, so its top is set
// by the largest of them, twice the 1000 t/m2 of the cell.
const PhysicalRange kSoilStressTm2 = range(0, 2000, "t/m2",
                                           "a triaxial cell gives at most about 10 MPa (1000 t/m2) of confining "
                                           "pressure; a soil's deviator at failure stays within twice that");
const PhysicalRange kCohesionTm2 =
    range(0, 200, "t/m2", "a hard clay's effective cohesion is about 5 to 50 t/m2; 200 t/m2 (2 MPa) is weak rock");
// The top is open, not merely high: as the minor stress nears 0 the ratio grows without end. A
// program must state no upper bound of its own here, or the test reports a difference.
const PhysicalRange kStressRatio = range(1, kInf, "",
                                         "the major principal stress over the minor: never below 1 in compression, and "
                                         "with cohesion at a small confining pressure it has no top");
// The top of 60 degrees also fixes the top of the alpha angle below, so the two must be changed
// together.
const PhysicalRange kFrictionAngle =
    range(0, 60, "degrees",
          "clays stand at 15 to 30 degrees, dense sands and rockfill at up to about 50: 60 is past every soil");
// The sine of 60 degrees is 0.8660 and its arctangent 40.893 degrees, rounded up to 40.9 so that a
// friction angle of just 60 still fits. The test compares bounds almost exactly, so a program must
// hold the rounded 40.9 too.
const PhysicalRange kAlphaAngle =
    range(0, 40.9, "degrees", "the slope of the p-q line, atan(sin phi): at most atan(sin 60 degrees), 40.9 degrees");
const PhysicalRange kSoilStressKsc = range(0, 200, "ksc",
                                           "a shear box or unconfined press loads soil to a few tens of ksc; 200 ksc "
                                           "(20 MPa) is past the hardest soil and the machines");
// The one cohesion range that goes below 0, because the value here is a fitted intercept and not a
// strength measured directly. A low end of 0 would turn away a sound test on clean sand.
const PhysicalRange kCohesionKsc =
    range(-1, 50, "ksc",
          "the intercept of a line fitted through a shear box's peaks: a cohesionless sand's meets the axis a little "
          "below 0 by the peaks' scatter (-0.067 ksc in a worked set), never a whole ksc; a hard clay's cohesion is "
          "about 1 to 5 ksc, and 50 ksc (5 MPa) is rock, not soil");
const PhysicalRange kSensitivity = range(1, 100, "",
                                         "the undisturbed strength over the remolded: 1 for insensitive clays, 8 to 16 "
                                         "quick, up to about 100 for the quickest clays");
// The low end stands above 0 because some flow always passes in a finished test; a result of
// exactly 0 lies outside the range.
const PhysicalRange kPermeability =
    range(1e-12, 10, "cm/s",
          "from an unfractured clay, about 1E-11 cm/s, to clean gravel, 1 to 10 cm/s, that a permeameter can pass");
const PhysicalRange kViscosityRatio =
    range(0.5, 1.8, "", "water's viscosity at 0 to 50 degrees C over that at 20 degrees C: 1.79 to 0.55");
const PhysicalRange kSoilAllowableTm2 =
    range(0, 2000, "t/m2", "a dense gravel or weathered rock allows a few hundred t/m2; 2000 t/m2 is past every soil");
const PhysicalRange kBlows = range(
    0, 300, "blows", "a probe or spoon counts refusal near 100 blows; 300 is past any count a crew keeps driving to");
const PhysicalRange kBlowsPerLayer = range(0, 100, "blows", "the compaction standards give 10, 25 or 56 blows a layer");
const PhysicalRange kDepthM =
    range(0, 100, "m", "a probing or boring of a site investigation reaches some tens of metres");
// The low end stands above 0: these sizes are plotted on a log scale and divided into each other,
// and neither can be done with 0.
const PhysicalRange kGrainDiameterMm = range(
    0.0001, 100, "mm", "from a clay particle of 0.1 micrometre to a cobble of 100 mm, the largest a sieve set holds");
const PhysicalRange kHydrometerDiameterMm = range(
    0.0001, 0.25, "mm",
    "Stokes's law at the first reading, 15 s after the start, gives about 0.1 mm for a bulb 16 cm deep and up to "
    "0.2 mm at the jar's bottom (the grains themselves passed No. 200, 0.075 mm); the latest readings settle down "
    "to clay sizes of 0.1 micrometre");
const PhysicalRange kSieveOpeningMm =
    range(0.02, 125, "mm", "the sieves of a set run from No. 400 (0.038 mm) to 5 in (125 mm)");
// With water at 20 degrees C (eta about 0.01005 poise), g of 980 cm/s2 and solids of 2.65,
// sqrt(0.3015 / 1617) gives about 0.0137. The range leaves out 0, which is why the hydrometer's
// start row has entries of its own.
const PhysicalRange kStokesK = range(0.005, 0.02, "",
                                     "sqrt(30 eta / (g (Gs - 1))): 0.0096 to 0.0151 for water at 16 to 30 degrees C "
                                     "and solids of 2.45 to 2.85, with room for 0 to 50 degrees C");
const PhysicalRange kHydrometerDepthCm =
    range(0, 45, "cm", "the effective depth of a hydrometer's bulb lies within the 1000 ml jar, about 45 cm high");
// Below 0 is a true reading: a 151H that stands at 0.995 gives 1000 x (0.995 - 1) = -5.
const PhysicalRange kHydrometerReading =
    range(-10, 70, "",
          "a 152H reads -5 to 60 g/l, a 151H 0.995 to 1.038 (R = 1000(r - 1) of -5 to 38), with room for corrections");
// This is the scale as read, before it is turned into R. Its ends of 0.99 and 1.05 come to R of
// -10 and 50, both within the range for the readings above.
const PhysicalRange kHydrometer151Reading = range(0.99, 1.05, "", "a 151H hydrometer's scale runs from 0.995 to 1.038");
// A step of 1 in the log is a factor of ten in size, and a step of 0.1 gives ten points to each
// such cycle. The low end is above 0, as a step of 0 would never move along the axis.
const PhysicalRange kStepLog = range(
    0.0001, 1, "",
    "the step along the grain size's log the grading curve is sampled at; a step past a log cycle draws no curve");
// Never below 1, since the size that 60 % of the grains pass cannot be smaller than the size that
// 10 % pass.
const PhysicalRange kUniformity =
    range(1, 10000, "", "D60 over D10: 1 for grains of one size, about 1000 for a glacial till");
// Unlike the uniformity, this may fall below 1, because D30 is squared against the product of the
// other two. Sizes of 0.1, 0.3 and 0.9 mm give 0.09 / 0.09 = 1; with D30 at 0.15 it is 0.25.
const PhysicalRange kCurvature =
    range(0.01, 100, "", "D30 squared over D10 D60: about 1 to 3 for a well-graded soil, far off for a gap-graded one");
// For results that are shares of a whole, such as the soil retained on or passing a sieve. Water
// contents and strains against a dry weight or first length have ranges of their own.
const PhysicalRange kPercent = range(0, 100, "%", "a part of a whole");
// Sizes, weights and loads of the apparatus.
const PhysicalRange kLabMassG = range(
    0, 50000, "g", "the heaviest weighing of these tests, a CBR or compaction mold with its soil, is about 15 kg");
const PhysicalRange kVolumeCm3 =
    range(0, 30000, "cm3", "the largest mold, ring, box or hole of these tests holds about 15 000 cm3");
// A round specimen 30 mm across has 7.07 cm2, one 300 mm across 707 cm2, and a square box of 300
// mm 900 cm2. The low end above 0 matters because loads are divided by this area.
const PhysicalRange kSpecimenAreaCm2 = range(1, 1000, "cm2", "a specimen or box 30 to 300 mm across: 7 to 900 cm2");
const PhysicalRange kMachineLoadKg =
    range(0, 200000, "kg", "the largest universal testing machines of a laboratory give 100 to 200 t");
// Runs below 0 because the load is shown with the sign of the dial, unlike the triaxial and shear
// loads, which start at 0.
const PhysicalRange kPressLoadKg =
    range(-10000, 10000, "kg", "a soil press's proving ring takes a few tonnes, read with the sign its dial gives");
const PhysicalRange kTriaxialLoadKg = range(0, 10000, "kg", "a triaxial load frame gives at most a few tonnes");
const PhysicalRange kShearForceKg = range(0, 5000, "kg", "a direct shear machine's ring takes at most a few tonnes");
// The dial may be set to run up or down, so a reading of the same size counts on either side of 0.
const PhysicalRange kDialMm =
    range(-200, 200, "mm", "a dial reads at most the specimen's height, either way as it is set");
// 400 % of the standard 1500 lb/in2 is 6000 lb/in2, and over the piston's 3 in2 that makes 18 000
// lb. It is the stress range below times 3, so the two must be changed together.
const PhysicalRange kCbrLoadLb =
    range(0, 18000, "lb", "a bearing ratio of 400 % at 0.2 in is 6000 lb/in2 on the 3 in2 piston");
// 4 x 1500 = 6000 lb/in2, the load range's top of 18 000 lb over the 3 in2 piston.
const PhysicalRange kCbrStressPsi =
    range(0, 6000, "lb/in2", "a bearing ratio of 400 % of the standard 1500 lb/in2 at 0.2 in");
const PhysicalRange kSoakHours = range(0, 240, "h", "a mold soaks 96 hours by the standard, at most some days more");
const PhysicalRange kHammerLb = range(0, 20, "lb", "the standard rammers weigh 5.5 or 10 lb");
const PhysicalRange kDropIn = range(0, 24, "in", "the standard rammers drop 12 or 18 in");
const PhysicalRange kLayers = range(1, 10, "layers", "a mold is filled in 3 or 5 layers");
// The range ends where the test itself is stopped, so a slip beyond 15 mm is no reading of it.
const PhysicalRange kSlipMm = range(0, 15, "mm", "the joint's test ends at a total slip of 15 mm");
// Steel, wood, concrete and masonry.
const PhysicalRange kSteelStressKsc = range(
    0, 30000, "ksc", "a mild steel yields at about 2400 ksc, the strongest wire breaks near 30 000 ksc (3000 MPa)");
const PhysicalRange kSteelModulusKsc = range(0, 2500000, "ksc",
                                             "every steel's modulus is about 2.0 to 2.1E6 ksc; a line drawn on a curve "
                                             "with slack gives less, none gives more than 2.5E6");
const PhysicalRange kSteelStrainRatio =
    range(0, 1, "", "a deformation over the gauge length: a steel bar breaks before it doubles its length");
const PhysicalRange kElongation =
    range(0, 100, "%", "steels stretch 5 to 40 % before breaking; 100 % doubles the gauge length");
const PhysicalRange kResilienceSteel = range(0, 250, "kg-cm/cm3",
                                             "the stress at P.L. squared over twice the modulus: about 1.4 for mild "
                                             "steel, 30 000^2 / (2 x 2.1E6), about 215, at the strongest wire");
const PhysicalRange kResilienceWood =
    range(0, 10, "kg-cm/cm3",
          "the bending stress at P.L. squared over twice the modulus: at most about 1 for the strongest woods");
const PhysicalRange kWoodStressKsc =
    range(0, 2000, "ksc", "the strongest hardwoods break in bending near 2000 ksc (200 MPa)");
const PhysicalRange kWoodModulusKsc =
    range(0, 300000, "ksc", "the stiffest hardwoods bend at a modulus of about 250 000 ksc");
const PhysicalRange kWoodShearKsc = range(0, 200, "ksc", "wood shears along its grain at 50 to 200 ksc");
const PhysicalRange kWorkKgCm =
    range(0, 100000, "kg-cm", "a beam's load of some tonnes over some centimetres of deflection");
const PhysicalRange kTimberBearingKsc =
    range(0, 2000, "ksc", "wood bears along its grain up to about 700 ksc; 2000 is past any wood");
const PhysicalRange kUnitStrengthMPa = range(
    0.5, 200, "MPa", "sun-dried earth takes about 1 MPa, the densest engineering bricks and blocks about 150 MPa");
const PhysicalRange kUnitAbsorption =
    range(0, 50, "%", "the most porous fired or cured units take up about a third of their dry weight");
const PhysicalRange kBedAreaM2 = range(0.001, 0.2, "m2", "the bed face of a brick or block, 0.005 to 0.1 m2");
const PhysicalRange kSplittingKsc =
    range(0, 100, "ksc",
          "concrete splits at about a tenth of its compressive strength: below 100 ksc even for 1000 ksc concrete");
const PhysicalRange kWeldAreaMm2 =
    range(1, 20000, "mm2", "a welded plate's reduced section, some tens of mm by some tens of mm");
const PhysicalRange kWeldStressKgMm2 =
    range(0, 300, "kg/mm2", "a stress of steel: the strongest breaks near 3000 MPa, about 300 kg/mm2");
// Places that hold no quantity of the test.
const PhysicalRange kText = range(-kInf, kInf, "", "text, a caption or a heading: no number of the test stands there");
// No number could be wrong here, so both ends are open. The test reads a place that the program's
// inventory does not hold as unbounded, so an open range agrees with it; a program that sets
// finite bounds for such a place is reported.
const PhysicalRange kDrawnLine =
    range(-kInf, kInf, "",
          "a term of the straight line drawn by hand on the graph: it follows the user's mouse, not the test");
// The entry is still needed although it bounds nothing: a place the form shows and the table does
// not know is reported as a fault.
const PhysicalRange kRowNumber = range(-kInf, kInf, "", "the number of a row or specimen, a label, no quantity");
// Blank places are walked as well as filled ones, so an empty column needs its entry too.
const PhysicalRange kSpare = range(-kInf, kInf, "", "a spare column the form never fills");
// The zero and the direction of the dial are the user's, so neither the sign nor the size of the
// reading can be judged.
const PhysicalRange kWoodDeflection =
    range(-kInf, kInf, "",
          "a deflection at P.L. read off a dial that keeps its sign and its own zero, in the dial's own units");

// Makes the entry for a single box of the form. Row and column are left free, so it matches by the
// box's name alone, whatever place the result carries.
PhysicalPlace box(const char *name, const PhysicalRange &r)
{
    return {PhysicalPlace::Kind::Shown, QString::fromLatin1(name), kAny, kAny, r};
}
// Makes the entry for part of a grid: kAny as the row covers a whole column, as the column a whole
// row, and as both the whole grid. Numbers are the grid's own, so a row or column added to a form
// shifts the entries after it.
PhysicalPlace cells(const QString &grid, int row, int column, const PhysicalRange &r)
{
    return {PhysicalPlace::Kind::Shown, grid, row, column, r};
}
// Makes the entry for a number a graph prints as text. It is found by the graph's caption and not
// by the name of a control, so the caption must be given in full.
PhysicalPlace graph(const char *caption, const PhysicalRange &r)
{
    return {PhysicalPlace::Kind::Graph, QString::fromUtf8(caption), kAny, kAny, r};
}
// Makes the entry for a result that stands on the report. The caption must be word for word the
// one the pages print beside or above the number; the test reports an entry whose caption no page
// prints.
PhysicalPlace printed(const char *caption, const PhysicalRange &r)
{
    return {PhysicalPlace::Kind::Printed, QString::fromUtf8(caption), kAny, kAny, r};
}
// Joins a control's name and its number, so "MSHData" and 2 give "MSHData2".
QString named(const char *name, int n)
{
    return QString::fromLatin1(name) + QString::number(n);
}
// The same range in each of the columns.
void eachColumn(QList<PhysicalPlace> &places, const QString &grid, std::initializer_list<int> columns, int row,
                const PhysicalRange &r)
{
    // Adds one entry for each column and not one for the grid, so the columns left out of the list
    // stay unknown and are reported if the form shows results there.
    for (int c : columns)
        places << cells(grid, row, c, r);
}

// The same set of entries is made for three specimens, whose grids and boxes end in 1, 2 and 3;
// the strength terms fitted over the three together follow once.
QList<PhysicalPlace> triaxial()
{
    QList<PhysicalPlace> t;
    for (int j = 1; j <= 3; ++j) {
        // Columns 0 and 3 have no entry here. If the form came to show a result in one of them,
        // the lookup would find nothing and the test would say so.
        const QString g = named("MSHData", j);
        t << cells(g, kAny, 1, kStrain) << cells(g, kAny, 2, kSpecimenAreaCm2) << cells(g, kAny, 4, kTriaxialLoadKg)
          << cells(g, kAny, 5, kSoilStressTm2) << cells(g, kAny, 6, kSoilStressTm2) << cells(g, kAny, 7, kSoilStressTm2)
          << cells(g, kAny, 8, kStressRatio) << cells(g, kAny, 9, kSoilStressTm2) << cells(g, kAny, 10, kSoilStressTm2);
        // Written out in full because box() takes a literal and these names are joined at run
        // time; the entries are otherwise the same as the ones it makes.
        t << PhysicalPlace{PhysicalPlace::Kind::Shown, named("txtE", j), kAny, kAny, kSoilStressTm2}
          << PhysicalPlace{PhysicalPlace::Kind::Shown, named("txtM", j), kAny, kAny, kSoilStressTm2}
          << PhysicalPlace{PhysicalPlace::Kind::Shown, named("txtS", j), kAny, kAny, kStrain};
    }
    // Two intercepts share the cohesion's range, and the two angles have a range each, the alpha
    // angle's derived from the friction angle's.
    t << box("txta", kCohesionTm2) << box("txtc", kCohesionTm2) << box("txtAffa", kAlphaAngle)
      << box("txtFee", kFrictionAngle);
    return t;
}

// The specimen grid mixes captions, one column of sizes and three columns of weighings, so its
// entries go by row and column together; the shear grid goes by column.
QList<PhysicalPlace> vornash()
{
    // Narrower than the general soil densities, because a specimen must hold together to be cut
    // and set in a shear box.
    const PhysicalRange wet = range(1.0, 2.6, "g/cm3",
                                    "a soil specimen in a shear box: a soft organic clay about 1.3 wet, a dense "
                                    "gravelly sand about 2.3; a peat floats near 1.0 and none passes 2.6");
    const PhysicalRange dry = range(0.3, 2.4, "g/cm3",
                                    "a shear box specimen dry: a peat's about 0.3, the densest sand's about 2.2; none "
                                    "passes 2.4");
    const QString g = QStringLiteral("MSHSdata"), p = QStringLiteral("MSHPenetration");
    // Columns 0 and 2 are captions for their whole length. In column 1 the entries start at row 5,
    // each row being another quantity, so there is no entry that covers the column as a whole.
    QList<PhysicalPlace> t{cells(g, kAny, 0, kText),   cells(g, kAny, 2, kText),  cells(g, 5, 1, kSpecimenAreaCm2),
                           cells(g, 6, 1, kVolumeCm3), cells(g, 7, 1, kLabMassG), cells(g, 8, 1, wet),
                           cells(g, 9, 1, dry)};
    // Columns 3, 4 and 5 repeat the same five rows: a stress, two weights and two water contents.
    for (int c = 3; c <= 5; ++c)
        t << cells(g, 5, c, kSoilStressKsc) << cells(g, 6, c, kLabMassG) << cells(g, 7, c, kLabMassG)
          << cells(g, 8, c, kWaterContent) << cells(g, 9, c, kWaterContent);
    // The shear grid holds its results in threes: columns 7 to 9 are forces in kg, and 10 to 12
    // stresses in ksc, so the two groups need different ranges although they lie side by side.
    eachColumn(t, p, {7, 8, 9}, kAny, kShearForceKg);
    eachColumn(t, p, {10, 11, 12}, kAny, kSoilStressKsc);
    // These two numbers are found by the graph's captions. The cohesion range reaches below 0
    // because the line is fitted through scattered peaks.
    t << graph("Cohesion", kCohesionKsc) << graph("Internal Friction Angle", kFrictionAngle);
    return t;
}

// A soil cut in a sampling ring: undisturbed or remoulded clay, silt or sand pushed into a ring of some tens of cm3.
const PhysicalRange kHollisandDensity =
    range(0.9, 2.7, "g/cm3",
          "a peat cut in a ring weighs about 1.0 g/cm3, a dense gravelly clay about 2.3; nothing a ring is pushed into "
          "is lighter than 0.9 or heavier than 2.7");
// The products give 8.829 to 26.487 kN/m3. The ends are those of the ring density above, so a
// change there must be carried over here.
const PhysicalRange kHollisandUnitWeight =
    range(0.9 * 9.81, 2.7 * 9.81, "kN/m3", "the ring's density of 0.9 to 2.7 g/cm3 times g, 9.81 m/s2");

// In both grids a row is one quantity and the columns are its repeats, hence the fixed row and
// free column. The two printed results are known by the units in their captions and take the
// general soil ranges, not the ring's narrower ones.
QList<PhysicalPlace> hollisand()
{
    const QString w = QStringLiteral("MSHWt"), s = QStringLiteral("MSHWt1");
    return {cells(w, 5, kAny, kLabMassG),
            cells(w, 6, kAny, kLabMassG),
            cells(w, 7, kAny, kWaterContent),
            cells(s, 5, kAny, kLabMassG),
            cells(s, 6, kAny, kVolumeCm3),
            cells(s, 7, kAny, kHollisandDensity),
            cells(s, 8, kAny, kHollisandUnitWeight),
            printed("(%)", kWaterContent),
            printed("(kN/m^3)", kUnitWeightKNm3)};
}

// A soil compacted in a standard mold at a standard effort.
const PhysicalRange kCompactionWetDensity =
    range(0.8, 2.9, "g/cm3",
          "a light organic or volcanic soil compacts to about 0.9 g/cm3 dry, a well-graded gravel to about 2.4; with "
          "its water, 0.8 to 2.9");
// Kept under the wet range's top of 2.9, since taking the water out can only lower a density. The
// same range serves the points, the curve and the maximum read off it.
const PhysicalRange kCompactionDryDensity =
    range(0.8, 2.6, "g/cm3",
          "the lightest soils compact to a dry density of about 0.9 g/cm3, a well-graded gravel to about 2.4; the "
          "zero-air-voids line of any soil lies under 2.6 at the water contents compacted");
// Shared by three programs: the compaction test, the bearing ratio's molds and the field density
// test. A change made for one of them moves the expected bounds of all three.
const PhysicalRange kCompactedWater = range(
    0, 100, "%",
    "a compacted soil's water content (a compaction point, a CBR mold, a compacted fill in the field) runs from a "
    "dry gravel's 2 % to a wet clay's about 50 %, and no soil is compacted wetter than 100 %");

// The first two grids hold a quantity in each row, while MSHData turns this round and holds the
// curve's points in rows, with water in column 0 and dry density in column 1. The water content
// has one range in the three grids.
QList<PhysicalPlace> compaction()
{
    const QString w = QStringLiteral("MSHWt"), d = QStringLiteral("MSHDensity"), c = QStringLiteral("MSHData");
    return {cells(w, 5, kAny, kLabMassG),
            cells(w, 6, kAny, kLabMassG),
            cells(w, 7, kAny, kCompactedWater),
            cells(d, 3, kAny, kCompactedWater),
            cells(d, 4, kAny, kLabMassG),
            cells(d, 5, kAny, kCompactionWetDensity),
            cells(d, 6, kAny, kCompactionDryDensity),
            cells(c, kAny, 0, kCompactedWater),
            cells(c, kAny, 1, kCompactionDryDensity),
            box("txtOMC", kOptimumWater),
            box("txtDmax", kCompactionDryDensity)};
}

// Both kinds of test, in MSHChead and MSHFhead, use the same three result columns, so one loop
// serves them. The specimen's own figures stand in boxes and have ranges made for this test.
QList<PhysicalPlace> permeability()
{
    // A specimen in a permeameter: a ring or a mould 30 to 300 mm across, 1 to 60 cm high, of soil from a peat to a
    // dense gravel.
    const PhysicalRange area = range(
        1, 1000, "cm2",
        "a consolidation ring of 30 mm holds 7 cm2 and a 300 mm gravel permeameter 700; wider than tenfold as both "
        "are tested");
    // A mold 300 mm across has 707 cm2, and at 40 cm long holds about 28 300 cm3, which the top of
    // 30 000 just clears.
    const PhysicalRange volume =
        range(0, 30000, "cm3", "a 7 cm2 ring 1 cm high to a 300 mm gravel permeameter about 40 cm long");
    const PhysicalRange wet =
        range(0.9, 2.6, "g/cm3", "a saturated peat weighs about 1.0 g/cm3 and a dense wet gravel about 2.4");
    // The low end lies far under the wet range's 0.9 because most of a peat's weight is water: at
    // 1.0 g/cm3 wet and 900 % of water its dry density is 1.0 / 10 = 0.1.
    const PhysicalRange dry = range(0.1, 2.4, "g/cm3",
                                    "a dry peat about 0.1 g/cm3 and a dense gravel 2.3; over tenfold as both are "
                                    "tested for permeability");
    const PhysicalRange voids = range(0.1, 15, "",
                                      "a dense gravel about 0.2, a peat up to about 12; over tenfold as both are "
                                      "tested");
    // A bore of 2 mm has an area of 0.0314 cm2 and one of 50 mm 19.6 cm2, which give the ends of
    // 0.03 and 20. An area entered in mm2 by mistake, 100 times larger, falls outside for any but
    // the finest tubes.
    const PhysicalRange burette =
        range(0.03, 20, "cm2",
              "a standpipe of 2 to 50 mm bore: the stands carry tubes of about 3 to 25 mm, and below 2 mm water climbs "
              "over 15 mm up the bore; wider than tenfold as a clay takes the finest tube and a silt the widest");
    QList<PhysicalPlace> t;
    // Column 7, the viscosity ratio, stands between two columns of permeability. They can share
    // one range because that ratio moves a value by no more than a factor of two.
    for (const char *g : {"MSHChead", "MSHFhead"})
        t << cells(QString::fromLatin1(g), kAny, 6, kPermeability)
          << cells(QString::fromLatin1(g), kAny, 7, kViscosityRatio)
          << cells(QString::fromLatin1(g), kAny, 8, kPermeability);
    // The printed captions are held word for word as the pages give them, spelling included. To
    // change one here without the page, or the page without this, leaves the printed result with
    // no range.
    t << cells(QStringLiteral("MSHFhead1"), kAny, kAny, kText) << box("txtBurette", burette) << box("txtArea", area)
      << box("txtVolume", volume) << box("txtWSC", kLabMassG) << box("txtWU", wet) << box("txtDUW", dry)
      << box("txte", voids)
      << printed("Average Coefficient of Permeability for a Test Temperature of Water at 20 Degree Celcius, K20 is",
                 kPermeability)
      << printed("Average Coefficient of Permeability for a Test Temperature of Water at T Degree Celcius, Kt is",
                 kPermeability)
      << printed("Kt | (cm/sec)", kPermeability);
    return t;
}

// The fine soil of a consistency test, in cans, dishes and threads of some tens of grams.
const PhysicalRange kVarnetteMassG =
    range(0, 500, "g", "a can, dish or thread holds some tens of grams of soil and water; 500 g is past any of them");
// At 13.53 g/cm3, 20 cm3 of mercury weigh 271 g, 40 cm3 541 g and a cup of 100 cm3 1353 g, which
// the top of 1500 g clears.
const PhysicalRange kVarnetteMercuryG = range(
    0, 1500, "g",
    "a shrinkage dish holds 20 to 40 cm3 of mercury, 270 to 540 g at 13.53 g/cm3, a glass cup up to about 100 cm3");
// The same vessels as in the weights above, told by volume. The two ranges describe one filling,
// so a larger cup would raise both.
const PhysicalRange kVarnetteMercuryCm3 = range(0, 100, "cm3", "a shrinkage dish of 20 to 40 cm3, a cup up to 100");
// This bounds the limit read off the flow curve. The single points of the cup test keep the wider
// range of any water content.
const PhysicalRange kVarnetteLiquidLimit = range(
    10, 800, "%",
    "a lean silt's liquid limit is about 15 %, a sodium bentonite's up to about 700 %; wider than tenfold as both "
    "are tested in the cup");
const PhysicalRange kVarnettePlasticLimit =
    range(5, 300, "%",
          "a silt rolls to threads at about 10 % of water, a bentonite or an organic clay at up to a few hundred; the "
          "span of the soils that roll at all");
// Starts at 0 and not at the plastic limit's 5 %, since the shrinkage limit lies under the plastic
// one.
const PhysicalRange kVarnetteShrinkageLimit = range(
    0, 100, "%",
    "under the plastic limit: clays shrink no more at 6 to 30 % of water, diatomaceous and organic soils at up to "
    "about 100");
// The top is the liquid limit's own: a plastic limit is taken away from it, so the difference
// cannot pass 800 %. Where the two limits meet the index is 0, which the range includes.
const PhysicalRange kVarnettePlasticity =
    range(0, 800, "%", "a liquid limit less a plastic limit: 0 for a silt to a bentonite's some 650");
const PhysicalRange kVarnetteFlowIndex =
    range(0, 300, "%",
          "a flow curve falls 5 to 20 % of water a log cycle of blows for lean clays, up to some hundred for a "
          "bentonite");

// Each row is one quantity and the columns are its trials. In the shrinkage grid rows 10 to 13
// take turns between the weight of mercury and its volume, so the ranges must alternate as well.
// The limits and indices worked from the trials stand in boxes.
QList<PhysicalPlace> varnette()
{
    const QString ll = QStringLiteral("MSHLL"), pl = QStringLiteral("MSHPL"), sh = QStringLiteral("MSHShrinkage");
    return {cells(ll, 5, kAny, kVarnetteMassG),
            cells(ll, 6, kAny, kVarnetteMassG),
            cells(ll, 7, kAny, kWaterContent),
            cells(pl, 4, kAny, kVarnetteMassG),
            cells(pl, 5, kAny, kVarnetteMassG),
            cells(pl, 6, kAny, kVarnettePlasticLimit),
            cells(pl, 7, kAny, kVarnettePlasticLimit),
            cells(pl, 8, kAny, kVarnettePlasticLimit),
            cells(sh, 8, kAny, kVarnetteMassG),
            cells(sh, 9, kAny, kVarnetteMassG),
            cells(sh, 10, kAny, kVarnetteMercuryG),
            cells(sh, 11, kAny, kVarnetteMercuryCm3),
            cells(sh, 12, kAny, kVarnetteMercuryG),
            cells(sh, 13, kAny, kVarnetteMercuryCm3),
            cells(sh, 14, kAny, kVarnetteShrinkageLimit),
            cells(sh, 15, kAny, kVarnetteShrinkageLimit),
            box("txtLL", kVarnetteLiquidLimit),
            box("txtPL", kVarnettePlasticLimit),
            box("txtPI", kVarnettePlasticity),
            box("txtFI", kVarnetteFlowIndex),
            box("txtTI", kToughnessIndex),
            box("txtLI", kLiquidityIndex)};
}

// A soil's solids in a pycnometer or volumetric flask of 100 to 1000 ml, filled with water to its mark.
const PhysicalRange kPemberlinFlaskWater =
    range(100, 2000, "g",
          "a 100 ml pycnometer filled to its mark weighs about 150 g, a 1000 ml flask about 1400 g; wider than tenfold "
          "as both flasks are used");
// The top is half of the filled flask's 2000 g, as the dry soil is put in beside the water and
// takes up a part of the flask.
const PhysicalRange kPemberlinDrySoil =
    range(10, 1000, "g",
          "about 10 g of a fine soil in a 100 ml pycnometer up to about 500 g of a sand in a 1000 ml flask; the span "
          "of the flasks themselves");
// A ratio of weights to water, so it has no unit. It serves both the single determinations and
// their last row, as a mean lies between the values it is made from.
const PhysicalRange kPemberlinSolids =
    range(2.0, 3.2, "",
          "organic silts and clays give about 2.0 to 2.5, quartz sands 2.65, clays 2.7 to 2.8, iron-rich laterites up "
          "to about 3.2");

// The rows between 2 and 7 have no entry, so a result shown there would be reported. The pages
// print a number by the heading "Testing Data"; it labels a row and measures nothing, so its range
// is open.
QList<PhysicalPlace> pemberlin()
{
    const QString g = QStringLiteral("MSHSpecific");
    return {cells(g, 2, kAny, kPemberlinFlaskWater), cells(g, 7, kAny, kPemberlinDrySoil),
            cells(g, 8, kAny, kWaterCorrection),     cells(g, 9, kAny, kPemberlinSolids),
            cells(g, 10, kAny, kPemberlinSolids),    printed("Testing Data", kRowNumber)};
}

// What a steel plate or bar pulled to failure gives.
const PhysicalRange kKelpramStrength =
    range(1000, 10000, "ksc",
          "mild steel plate yields near 2400 ksc and breaks near 4100, the strongest rebars and quenched plates break "
          "near 9000; no steel leaves its straight line below 1000");
// Starts at 0, unlike the strengths above, because the first readings are taken with little or no
// load on the bar.
const PhysicalRange kKelpramReadingStress =
    range(0, 10000, "ksc", "a reading's load over the area, from no load up to the strongest plate's ultimate");
// The top of 0.6 is the 60 % that also ends the elongation's range, here as a ratio and not in
// percent.
const PhysicalRange kKelpramReadingStrain =
    range(0, 0.6, "", "a deformation over the gauge length: a plate or bar breaks before it stretches 60 %");
// 1000 / 2.5E6 is 0.0004 and 10000 / 1.5E6 about 0.0067. The ends of 0.0002 and 0.01 leave half as
// much again or more on either side for a point picked by hand.
const PhysicalRange kKelpramPlStrain =
    range(0.0002, 0.01, "",
          "the P.L. strength over the modulus, 1000 / 2.5E6 to 10000 / 1.5E6, with room for a pick beside the line; "
          "wider than tenfold as the strengths themselves span ten");
// Its ends go into the strain and the resilience ranges around it, so a change here means working
// those two again.
const PhysicalRange kKelpramModulus =
    range(1500000, 2500000, "ksc",
          "every steel's modulus is about 2.0 to 2.1E6 ksc; a line read with the grips' slack gives somewhat less");
// 1000^2 / 5E6 is 0.2 and 10000^2 / 3E6 is 33.3, rounded up to 35. The least strength goes with
// the stiffest steel and the greatest with the softest, which gives the widest span.
const PhysicalRange kKelpramResilience =
    range(0.2, 35, "kg-cm/cm3",
          "the P.L. strength squared over twice the modulus: 1000^2 / 5E6 to 10000^2 / 3E6; it spans the square of "
          "the strengths' tenfold");
const PhysicalRange kKelpramElongation =
    range(5, 60, "%",
          "prestressing bars stretch about 7 % before breaking, mild steel plate 20 to 35 %, the most ductile about "
          "50; the span is that of the steels themselves");
const PhysicalRange kKelpramReduction =
    range(10, 80, "%", "a steel necks to a reduction of area of 10 % (hard bars) to about 75 % (soft plate)");

// Each specimen's held results, in the order of its results row: strengths, modulus, elongation, reduction,
// resilience, loads, strain at P.L. and the drawn line's terms.
QList<PhysicalPlace> kelpram()
{
    // The results of the specimen in hand stand in boxes, and those kept for each specimen in the
    // rows of heldResults. A quantity takes the same range in both places.
    const QString held = QStringLiteral("heldResults"), grid = QStringLiteral("MSHTension");
    // The box names do not tell loads from strengths reliably: txtStrengthy is entered with a
    // machine's load in kg, while txtStrengthpl holds a stress in ksc.
    QList<PhysicalPlace> t{cells(QStringLiteral("MSHHead1"), kAny, kAny, kText),
                           box("txtStrengthpl", kKelpramStrength),
                           box("txtYield", kKelpramStrength),
                           box("txtUltimate", kKelpramStrength),
                           box("txtElong", kKelpramElongation),
                           box("txtReduction", kKelpramReduction),
                           box("txtModulus", kKelpramModulus),
                           box("txtResilience", kKelpramResilience),
                           box("txtPL", kMachineLoadKg),
                           box("txtStrengthy", kMachineLoadKg),
                           box("txtDef", kKelpramPlStrain)};
    // The terms and end points of the line drawn on the graph. They are listed so that the form's
    // boxes are covered, with both ends left open.
    for (const char *b : {"txtA", "txtB", "txtX1", "txtX2"})
        t << box(b, kDrawnLine);
    // Stress and strain take turns across the grid, the stress in the even columns and the strain
    // in the odd column after it, a pair for each specimen.
    eachColumn(t, grid, {4, 6, 8}, kAny, kKelpramReadingStress);
    eachColumn(t, grid, {5, 7, 9}, kAny, kKelpramReadingStrain);
    // The place in this list is the column number in heldResults. Columns 7 and 9 are loads with
    // the strain at P.L. in column 8 between them, and 10 to 13 are the drawn line's terms.
    const PhysicalRange row[14] = {kKelpramStrength,   kKelpramStrength,  kKelpramStrength,   kKelpramModulus,
                                   kKelpramElongation, kKelpramReduction, kKelpramResilience, kMachineLoadKg,
                                   kKelpramPlStrain,   kMachineLoadKg,    kDrawnLine,         kDrawnLine,
                                   kDrawnLine,         kDrawnLine};
    // The count must agree with the list above. A list with fewer ranges would still compile and
    // leave the last columns with default ones.
    for (int c = 0; c < 14; ++c)
        t << cells(held, kAny, c, row[c]);
    return t;
}

// Takes its own densities and bearing ratio, and shares the water content with the compaction
// test. The summary repeats results of the other grids, so its rows use the very same ranges as
// the places they come from.
QList<PhysicalPlace> tamsel()
{
    const PhysicalRange wet =
        range(1.3, 2.6, "g/cm3",
              "a soil compacted in the mold: a highly plastic clay at 10 blows about 1.5 wet, a well graded gravel at "
              "56 blows about 2.5");
    // Each end lies below the wet range's, 1.0 against 1.3 and 2.4 against 2.6, as the dry soil is
    // the wet one less its water.
    const PhysicalRange dry = range(1.0, 2.4, "g/cm3",
                                    "the same compacted soils dry: about 1.1 for a highly plastic clay at 10 blows, "
                                    "about 2.3 for a well graded gravel at 56");
    // Starts at 0.5 and not at 0, so that a ratio of 0 from a missing load is outside. The top of
    // 400 % is the one from which the piston's load and stress ranges are worked.
    const PhysicalRange ratio =
        range(0.5, 400, "%",
              "a soaked soft clay gives about 1 % and below 0.5 % the piston sinks under the surcharge alone; crushed "
              "rock gives 100 to 300 %: the test's own span from subgrade to base course, past a factor of ten");
    const QString water = QStringLiteral("MSHWater"), compaction = QStringLiteral("MSHCompaction"),
                  swell = QStringLiteral("MSHSwell"), penetrate = QStringLiteral("MSHPenetrate1"),
                  summary = QStringLiteral("MSHSummary");
    // In the summary a row is a quantity and a column a mold. The apparatus boxes are here too, as
    // the form fills them from the method chosen and they count as results.
    QList<PhysicalPlace> t{cells(water, 5, kAny, kCompactedWater),
                           cells(water, 6, kAny, kCompactedWater),
                           cells(compaction, 6, kAny, wet),
                           cells(compaction, 7, kAny, dry),
                           cells(swell, kAny, 2, kSoakHours),
                           cells(QStringLiteral("MSHHswell"), kAny, kAny, kText),
                           cells(QStringLiteral("MSHPenetrate"), kAny, kAny, kText),
                           cells(summary, 1, kAny, kBlowsPerLayer),
                           cells(summary, 2, kAny, ratio),
                           cells(summary, 3, kAny, ratio),
                           cells(summary, 4, kAny, dry),
                           cells(summary, 5, kAny, kCompactedWater),
                           cells(summary, 6, kAny, kSwell),
                           cells(summary, 7, kAny, kAbsorbed),
                           box("txtMethod", kText),
                           box("txtHammer", kHammerLb),
                           box("txtHeight", kDropIn),
                           box("txtLayer", kLayers),
                           box("txtTamsel", ratio)};
    // One turn for each mold. The swell stands in columns 4, 6 and 8, and the piston's load and
    // stress in 2 and 3, then 5 and 6, then 8 and 9.
    for (int m = 0; m < 3; ++m)
        t << cells(swell, kAny, 4 + 2 * m, kSwell) << cells(penetrate, kAny, 2 + 3 * m, kCbrLoadLb)
          << cells(penetrate, kAny, 3 + 3 * m, kCbrStressPsi);
    return t;
}

// What a timber joint with one bolt, loaded across the grain, gives.
const PhysicalRange kDunvierBearing =
    range(10, 400, "ksc",
          "the woods bear 10 (the softest) to about 200 ksc (the densest) across the grain, a slender bolt up to about "
          "twice that at its P.L.; wider than tenfold as the woods themselves are");
// Serves the load at P.L., the maximum and the ultimate, so it starts at 0 and is topped by the
// largest of them.
const PhysicalRange kDunvierLoad =
    range(0, 20000, "kg",
          "a joint of one bolt across the grain fails under some tonnes, past the largest bolt in the "
          "densest wood at 20 t");

// Laid out like the tension test: boxes for the joint in hand, the drawn line's terms, and a row
// of heldResults for each joint kept.
QList<PhysicalPlace> dunvier()
{
    const QString held = QStringLiteral("heldResults");
    QList<PhysicalPlace> t{cells(QStringLiteral("MSHHead1"), kAny, kAny, kText),
                           box("txtBearingPL", kDunvierBearing),
                           box("txtMaxload", kDunvierLoad),
                           box("txtPL", kDunvierLoad),
                           box("txtDef", kSlipMm),
                           box("txtUltimate", kDunvierLoad)};
    for (const char *b : {"txtA", "txtB", "txtX1", "txtX2"})
        t << box(b, kDrawnLine);
    // The place in the list is the column in heldResults: the bearing stress, two loads, the slip,
    // a third load and then the line's four terms. A column moved in the form must be moved here.
    const PhysicalRange row[9] = {kDunvierBearing, kDunvierLoad, kDunvierLoad, kSlipMm,   kDunvierLoad,
                                  kDrawnLine,      kDrawnLine,   kDrawnLine,   kDrawnLine};
    // Runs over the nine ranges of the list; the two counts must be changed together.
    for (int c = 0; c < 9; ++c)
        t << cells(held, kAny, c, row[c]);
    return t;
}

// An unconfined specimen is a cohesive soil: wet, an organic clay about 1.1 g/cm3 to a cemented clay about 2.4; dry, a
// soft organic clay at a few hundred percent of water about 0.3 to a soil-cement core about 2.2.
const PhysicalRange kUnconfinedWetDensity =
    range(1.0, 2.6, "g/cm3", "an organic clay specimen weighs about 1.1 g/cm3, a stiff or cemented clay up to 2.4");
const PhysicalRange kUnconfinedDryDensity = range(
    0.3, 2.4, "g/cm3", "a soft organic clay at 450 % of water is about 0.4 g/cm3 dry, a soil-cement core about 2.2");

// Two specimens are tested, and the second's grids and boxes bear the first's names with a 1
// added. Both take the same ranges, and the sensitivity, a ratio of their strengths, stands once.
QList<PhysicalPlace> unconfined()
{
    QList<PhysicalPlace> t;
    // Rows 2 and 3 hold sizes in column 1 and densities in column 3, between caption columns 0 and
    // 2, so no entry here overlaps another.
    for (const char *s : {"MSHSdata", "MSHSdata1"}) {
        const QString g = QString::fromLatin1(s);
        t << cells(g, kAny, 0, kText) << cells(g, kAny, 2, kText) << cells(g, 2, 1, kSpecimenAreaCm2)
          << cells(g, 3, 1, kVolumeCm3) << cells(g, 2, 3, kUnconfinedWetDensity)
          << cells(g, 3, 3, kUnconfinedDryDensity);
    }
    // A quantity to a column: the dial, the strain, the area, the load and the stress. The dial
    // and the load may be negative, the others not.
    for (const char *s : {"MSHUnconfined", "MSHUnconfined1"}) {
        const QString g = QString::fromLatin1(s);
        t << cells(g, kAny, 2, kDialMm) << cells(g, kAny, 3, kStrain) << cells(g, kAny, 4, kSpecimenAreaCm2)
          << cells(g, kAny, 5, kPressLoadKg) << cells(g, kAny, 6, kSoilStressKsc);
    }
    // The ranges follow the grids': strengths as the stresses in column 6, failure strains as the
    // strains in column 3.
    t << box("txtCom", kSoilStressKsc) << box("txtSu", kSoilStressKsc) << box("txtCom1", kSoilStressKsc)
      << box("txtSu1", kSoilStressKsc) << box("txtFailure", kStrain) << box("txtFailure1", kStrain)
      << box("txtSen", kSensitivity);
    return t;
}

// What a small clear wooden beam bent to failure at mid-span gives.
const PhysicalRange kOspheldPlStress =
    range(100, 1500, "ksc",
          "balsa leaves its straight line near 100 ksc in bending, the strongest hardwoods near 1300; the span is "
          "that of the woods");
// Both ends lie above those of the stress at P.L., as a beam breaks only after it has left its
// straight line.
const PhysicalRange kOspheldRupture =
    range(150, 2000, "ksc", "balsa breaks in bending near 200 ksc, the strongest hardwoods near 2000 (200 MPa)");
// Its ends of 30 000 and 300 000 enter the resilience range below, which must be worked again if
// they change.
const PhysicalRange kOspheldModulus =
    range(30000, 300000, "ksc", "balsa bends at a modulus of about 35 000 ksc, the stiffest hardwoods about 250 000");
const PhysicalRange kOspheldResilience =
    range(0.001, 5, "kg-cm/cm3",
          "the P.L. stress squared over the modulus, as the test works it: the square spans what the stresses and "
          "moduli of the woods do, 100^2 / (18 x 300 000) to 1500^2 / (18 x 30 000)");
// With the rupture range's ends, 150 / (2 x 20) is 3.75 and 2000 / (2 x 10) is 100, hence 3 to
// 100.
const PhysicalRange kOspheldShear =
    range(3, 100, "ksc",
          "the modulus of rupture over twice the span-to-depth ratio of the beams tested, about 10 to 20: wider than "
          "tenfold as both the woods and the beams' proportions vary");
const PhysicalRange kOspheldWork =
    range(10, 20000, "kg-cm",
          "half the maximum load times the deflection there: some kilograms over some millimetres for a small "
          "balsa beam to some tonnes over some centimetres for a large hardwood one");
// Passes 100 % because the water is taken over the dry wood's weight, and a light green wood can
// hold more water than wood.
const PhysicalRange kOspheldMoisture = range(
    2, 200, "%", "wood dried near the oven holds about 2 %, air-dry wood 10 to 20 %, green wood up to about 200 %");

// Laid out like the tension test, with one more case: three columns of the reading grid that stay
// blank and still need an entry.
QList<PhysicalPlace> ospheld()
{
    const QString held = QStringLiteral("heldResults");
    QList<PhysicalPlace> t{cells(QStringLiteral("MSHSdata"), kAny, 0, kRowNumber),
                           cells(QStringLiteral("MSHSdata"), kAny, 4, kSpecimenAreaCm2),
                           box("txtStressPL", kOspheldPlStress),
                           box("txtRupture", kOspheldRupture),
                           box("txtEs", kOspheldModulus),
                           box("txtResilience", kOspheldResilience),
                           box("txtShearing", kOspheldShear),
                           box("txtAverage", kOspheldWork),
                           box("txtMoisture", kOspheldMoisture),
                           box("txtPL", kMachineLoadKg),
                           box("txtDef", kWoodDeflection)};
    for (const char *b : {"txtA", "txtB", "txtX1", "txtX2"})
        t << box(b, kDrawnLine);
    // Blank cells are looked up as well, so without these entries the three columns would be
    // reported as unknown.
    eachColumn(t, QStringLiteral("MSHOspheld"), {4, 5, 6}, kAny, kSpare);
    // The place in the list is the column in heldResults, in the same order as the boxes above:
    // seven results of the beam, the load, the deflection and the line's four terms.
    const PhysicalRange row[13] = {kOspheldPlStress, kOspheldRupture, kOspheldModulus,  kOspheldResilience,
                                   kOspheldShear,    kOspheldWork,    kOspheldMoisture, kMachineLoadKg,
                                   kWoodDeflection,  kDrawnLine,      kDrawnLine,       kDrawnLine,
                                   kDrawnLine};
    for (int c = 0; c < 13; ++c)
        t << cells(held, kAny, c, row[c]);
    return t;
}

// The sand cone: a calibrating sand poured into a mold and a hole, and the soil dug from the hole.
const PhysicalRange kMarrowickSandDensity =
    range(1.2, 2.0, "g/cm3", "a dry calibrating sand of one size pours at about 1.4 to 1.7 g/cm3");
// Wider at the top than the dry range below, 2.7 against 2.4, for the water a dense fill holds.
const PhysicalRange kMarrowickWetDensity =
    range(1.0, 2.7, "g/cm3",
          "a soil in the field, from a loose organic silt at about 1.2 g/cm3 to a dense gravel "
          "fill at about 2.5");
const PhysicalRange kMarrowickDryDensity =
    range(0.8, 2.4, "g/cm3",
          "a field soil's dry density, from a loose organic silt at about 0.9 g/cm3 to a dense "
          "gravel fill at about 2.3");
// Passes 100 % because the field's rollers can pack a soil denser than the laboratory's rammer
// did; a top of 100 would turn away a well-rolled fill.
const PhysicalRange kMarrowickRelativeCompaction =
    range(50, 115, "%", "a fill left loose gives about 70 %, heavy rolling about 105 %");
// The mold has one of a few fixed sizes, so its range is close. The hole dug in the field has no
// set size and takes the general volume range.
const PhysicalRange kMarrowickMoldCm3 =
    range(900, 2400, "cm3", "the sand is calibrated in a standard mold of 944, 1000, 2124 or 2305 cm3");

// Follows the sand through the test: its weight, its density in the mold, the volume of the hole
// it fills, then the soil's water and densities. The sand's density stands in two grids, in row 5
// of each, and has one range.
QList<PhysicalPlace> marrowick()
{
    const QString ws = QStringLiteral("MSHWsand"), ds = QStringLiteral("MSHDsand"), wsoil = QStringLiteral("MSHWsoil"),
                  v = QStringLiteral("MSHVolume"), w = QStringLiteral("MSHWater"), s = QStringLiteral("MSHSummary");
    return {cells(ws, 3, kAny, kLabMassG),
            cells(ws, 4, kAny, kLabMassG),
            cells(ds, 3, kAny, kLabMassG),
            cells(ds, 4, kAny, kMarrowickMoldCm3),
            cells(ds, 5, kAny, kMarrowickSandDensity),
            cells(wsoil, 3, kAny, kLabMassG),
            cells(v, 3, kAny, kLabMassG),
            cells(v, 4, kAny, kLabMassG),
            cells(v, 5, kAny, kMarrowickSandDensity),
            cells(v, 6, kAny, kVolumeCm3),
            cells(w, 4, kAny, kLabMassG),
            cells(w, 5, kAny, kLabMassG),
            cells(w, 6, kAny, kCompactedWater),
            cells(s, 2, kAny, kMarrowickWetDensity),
            cells(s, 3, kAny, kMarrowickDryDensity),
            cells(s, 4, kAny, kMarrowickRelativeCompaction)};
}

// A wood specimen measured and weighed before the oven and oven-dry. A size read larger after the oven is worked as the
// test's own case of 10 mm before and 12.5 mm after (-20 %) is; below -25 % it is a reading ten times off.
const PhysicalRange kTaviscotAcrossGrain =
    range(-25, 20, "%",
          "wood shrinks 2 to 8 % radially and 4 to 12 % tangentially from green to oven-dry, the most shrinking woods "
          "about 15 %; down to -25 % a size read larger after the oven, as the test's own worked case of -20 %");
// The top is far below the one across the grain, since wood hardly shortens along its length; the
// low end is the same, because a size misread after the oven can occur in any direction.
const PhysicalRange kTaviscotAlongGrain =
    range(-25, 3, "%",
          "wood shrinks 0.1 to 0.3 % along the grain, juvenile or reaction wood up to about 2 %; down to -25 % a size "
          "read larger after the oven, as across the grain");
const PhysicalRange kTaviscotMoisture =
    range(0, 300, "%",
          "oven-dry wood holds none, air-dry wood about 12 %, green wood 30 to 200 % and the lightest green woods up "
          "to about 300 %: from 0 as kiln-dried and green wood are both tested");

// Columns 1 and 2 are the two directions across the grain and 3 the one along it. A shrinkage is
// worked over the size after the oven, as 10 mm before and 12.5 mm after give (10 - 12.5) / 12.5 =
// -20 %, inside the low end of -25 %.
QList<PhysicalPlace> taviscot()
{
    const QString g = QStringLiteral("MSHCalculate");
    return {cells(g, kAny, 0, kText), cells(g, kAny, 1, kTaviscotAcrossGrain), cells(g, kAny, 2, kTaviscotAcrossGrain),
            cells(g, kAny, 3, kTaviscotAlongGrain), cells(g, kAny, 4, kTaviscotMoisture)};
}

// The form's two heading grids hold text and no number. They are listed because a place without an
// entry is a fault even when it shows only words.
QList<PhysicalPlace> investigation()
{
    return {cells(QStringLiteral("MSHHead"), kAny, kAny, kText), cells(QStringLiteral("MSHHead1"), kAny, kAny, kText)};
}

// The three grain sizes are entered twice, as boxes and as text on the graph. A graph's number is
// matched against graph entries alone, so the boxes' entries would not cover it.
QList<PhysicalPlace> sieve()
{
    const QString g = QStringLiteral("MSHSieve");
    return {cells(g, kAny, 0, kText),
            cells(g, kAny, 1, kSieveOpeningMm),
            cells(g, kAny, 4, kLabMassG),
            cells(g, kAny, 5, kLabMassG),
            cells(g, kAny, 6, kPercent),
            cells(g, kAny, 7, kPercent),
            box("txtErr", kText),
            box("txtWl", kLabMassG),
            box("txtD60", kGrainDiameterMm),
            box("txtD30", kGrainDiameterMm),
            box("txtD10", kGrainDiameterMm),
            box("Text6", kStepLog),
            box("txtCu", kUniformity),
            box("txtCc", kCurvature),
            graph("D60", kGrainDiameterMm),
            graph("D30", kGrainDiameterMm),
            graph("D10", kGrainDiameterMm)};
}

// A probing of this test: 30 layers of 0.2 m down to 6 m, each counted to at most 300 blows (N' = 15 + (300 - 15) / 2
// = 157), an ultimate capacity of (N' + 0.954) x 1.92 for clay and (N' - 3.57) x 1.6 for sand, allowed over 2.5.
const PhysicalRange kZobrintalDepthM = range(0, 6, "m", "the probing's 30 layers of 0.2 m reach 6 m");
// 157.954 x 1.92 is 303.3, rounded up to 310. The sand's (157 - 3.57) x 1.6 is 245.5, so the clay
// sets the top for both.
const PhysicalRange kZobrintalUltimateTm2 =
    range(0, 310, "t/m2", "the clay capacity at the most blows counted, (157 + 0.954) x 1.92 = 303 t/m2");
// 303 / 2.5 is 121.3, rounded up to 125. A change to the most blows counted moves this range and
// the one above.
const PhysicalRange kZobrintalAllowableTm2 =
    range(0, 125, "t/m2", "the largest ultimate capacity, 303 t/m2, over the factor of safety of 2.5");

// The two capacity columns share the clay's larger range, and the two allowable boxes share that
// range over the factor of safety. The layers' depths come in pairs of columns in both grids.
QList<PhysicalPlace> zobrintal()
{
    const QString d = QStringLiteral("MSHDataZobrintal"), r = QStringLiteral("MSHResult");
    return {cells(d, kAny, 0, kZobrintalDepthM),
            cells(d, kAny, 1, kZobrintalDepthM),
            cells(QStringLiteral("MSHHead1"), kAny, kAny, kText),
            cells(QStringLiteral("MSHHead"), kAny, kAny, kText),
            cells(r, kAny, 0, kZobrintalDepthM),
            cells(r, kAny, 1, kBlows),
            cells(r, kAny, 2, kBlows),
            cells(r, kAny, 3, kZobrintalUltimateTm2),
            cells(r, kAny, 4, kZobrintalUltimateTm2),
            box("txtSand", kZobrintalAllowableTm2),
            box("txtClay", kZobrintalAllowableTm2)};
}

// Gives the jar, bulb and fall ranges of its own, then the calibration and the readings by column.
// The start row is an exception to its columns, which makes the order of the entries matter.
QList<PhysicalPlace> hydrometer()
{
    const QString c = QStringLiteral("MSHCalibrate"), s = QStringLiteral("MSHSize");
    // The start row (row 1) is the test's start, no reading: at 0 minutes no grain has settled and it holds 0.
    const PhysicalRange start =
        range(0, 0, "", "the start of the test at 0 minutes, before any grain settled: no K or size, 0");
    // A jar 5 cm across has 19.6 cm2 and one 10 cm across 78.5 cm2, rounded to 20 and 80.
    const PhysicalRange jar =
        range(20, 80, "cm2",
              "a 1000 ml sedimentation cylinder 6 to 8.5 cm across holds 28 to 57 cm2: 5 to 10 cm "
              "across keeps any such jar");
    const PhysicalRange volume =
        range(40, 120, "cm3", "the bulb and stem of a 151H or 152H displace about 60 to 70 cm3, of the like 40 to 120");
    // The least is the small bulb in the wide jar, 40 / (2 x 80) = 0.25 cm, and the most the large
    // bulb in the narrow jar, 120 / (2 x 20) = 3 cm. It follows the two ranges above and must
    // change with them.
    const PhysicalRange fall = range(0.25, 3, "cm",
                                     "V/(2A), the fall of the water as the bulb goes in, of those volumes over twice "
                                     "those cross sections: about 0.6 cm for a usual jar");
    // The two start-row entries must stay ahead of those for any row of columns 10 and 11, because
    // the lookup takes the first match. Placed after them they would never be found, and the
    // start's 0 would be held against the K range, which begins at 0.005.
    QList<PhysicalPlace> t{cells(s, 1, 10, start),
                           cells(s, 1, 11, start),
                           box("txtsec", jar),
                           box("txtV", volume),
                           box("txtV2A", fall),
                           cells(c, kAny, 3, kHydrometerReading),
                           cells(c, kAny, 4, kHydrometerDepthCm),
                           cells(c, kAny, 5, kHydrometerDepthCm),
                           cells(s, kAny, 4, kHydrometerReading),
                           cells(s, kAny, 3, kHydrometer151Reading),
                           cells(s, kAny, 5, kHydrometerReading),
                           cells(s, kAny, 7, kHydrometerReading),
                           cells(s, kAny, 8, kPercent),
                           cells(s, kAny, 9, kHydrometerDepthCm),
                           cells(s, kAny, 10, kStokesK),
                           cells(s, kAny, 11, kHydrometerDiameterMm),
                           cells(s, kAny, 12, kPercent),
                           box("txtb0", kText),
                           box("txtb1", kText),
                           box("txta0", kHydrometerDepthCm),
                           box("txta1", kHydrometerDepthCm)};
    // These boxes hold parts of the written calibration equations, so they are listed as text.
    for (const char *b : {"txtCA", "txtplus", "txtx0", "txtCB", "txtplus1", "txtx1"})
        t << box(b, kText);
    return t;
}

// The bed area and the strength stand in neighbouring columns with a specimen in each row. Both
// ranges are made here for bricks and blocks.
QList<PhysicalPlace> strevanna()
{
    const PhysicalRange strevannaStrength =
        range(2, 110, "MPa",
              "a clay or concrete brick or block: a non-load-bearing block takes about 2.5 MPa, the strongest "
              "engineering brick about 100; the factor of 50 is the span from hollow blocks to engineering bricks");
    const PhysicalRange strevannaBedFace =
        range(0.001, 0.2, "m2",
              "the bed face of a brick or block, 0.005 m2 of a small brick to 0.1 of a large block; the factor of "
              "200 is that span with room on both sides for an unlisted size");
    return {cells(QStringLiteral("MSHCompress"), kAny, 3, strevannaBedFace),
            cells(QStringLiteral("MSHCompress"), kAny, 4, strevannaStrength)};
}

// One result, the water taken up over the dry weight, in column 4 with a unit in each row.
QList<PhysicalPlace> absorption()
{
    const PhysicalRange absorptionOfBrick =
        range(0, 35, "%",
              "a vitrified engineering brick takes up under 4 % of its dry weight, the most porous common clay brick "
              "or lightweight block about 30 %; 0 holds a glazed unit");
    return {cells(QStringLiteral("MSHAbsorp"), kAny, 4, absorptionOfBrick)};
}

// One result, the splitting strength in column 5, with a cylinder in each row. Its low end is
// above 0, so a cylinder with no load entered falls outside.
QList<PhysicalPlace> splitting()
{
    const PhysicalRange splittingOfCylinder =
        range(8, 100, "ksc",
              "a concrete cylinder splits at about a tenth of its compressive strength: about 10 ksc for a lean mix "
              "of 100 ksc, 70 for a high-strength 1000 ksc; the factor of 12 spans those mixes");
    return {cells(QStringLiteral("MSHCompress"), kAny, 5, splittingOfCylinder)};
}

// Here a specimen is a column and not a row, so the entries fix the rows: the section in 7 and the
// strength in 8.
QList<PhysicalPlace> welds()
{
    const PhysicalRange weldsSection =
        range(20, 10000, "mm2",
              "a plate specimen's reduced section: a 20 mm strip of 3 mm sheet (60 mm2) to 200 mm of 40 mm plate "
              "(8000 mm2); the factor of 500 is the span of sheet to heavy plate");
    // In kg/mm2, where the tension test uses ksc: 10 to 90 kg/mm2 is 1000 to 9000 ksc, as 1 cm2 is
    // 100 mm2.
    const PhysicalRange weldsStrength =
        range(10, 90, "kg/mm2",
              "a weld in structural steel: one that broke at a flaw takes about 15 kg/mm2, the weld metal of the "
              "strongest structural steels (HT80) about 80");
    return {cells(QStringLiteral("MSHWelds"), 7, kAny, weldsSection),
            cells(QStringLiteral("MSHWelds"), 8, kAny, weldsStrength)};
}

// Joins the lists under the names by which the callers ask. A key must equal the program's name
// letter for letter; under a wrong key the lookup gives an empty list, and the test then reports
// the places that program shows.
QHash<QString, QList<PhysicalPlace>> physicalTable()
{
    return {
        {QStringLiteral("Triaxial"), triaxial()},
        {QStringLiteral("Vornash"), vornash()},
        {QStringLiteral("Hollisand"), hollisand()},
        {QStringLiteral("Compaction"), compaction()},
        {QStringLiteral("Permeability"), permeability()},
        {QStringLiteral("Varnette"), varnette()},
        {QStringLiteral("Pemberlin"), pemberlin()},
        {QStringLiteral("Kelpram"), kelpram()},
        {QStringLiteral("Tamsel"), tamsel()},
        {QStringLiteral("Dunvier"), dunvier()},
        {QStringLiteral("Unconfined"), unconfined()},
        {QStringLiteral("Ospheld"), ospheld()},
        {QStringLiteral("Marrowick"), marrowick()},
        {QStringLiteral("Taviscot"), taviscot()},
        {QStringLiteral("Investigation"), investigation()},
        {QStringLiteral("Sieve"), sieve()},
        {QStringLiteral("Zobrintal"), zobrintal()},
        {QStringLiteral("Hydrometer"), hydrometer()},
        {QStringLiteral("Strevanna"), strevanna()},
        {QStringLiteral("Absorption"), absorption()},
        {QStringLiteral("Splitting"), splitting()},
        {QStringLiteral("Welds"), welds()},
    };
}

} // namespace

// Gives a program's list by reference, without a copy; it stays valid until the process ends. An
// unknown name gives an empty list and no error.
const QList<PhysicalPlace> &physicalPlaces(const QString &program)
{
    // Built on the first call and not at the start of the process, when the ranges it copies might
    // not be ready for a caller in another file. Later calls reuse it.
    static const QHash<QString, QList<PhysicalPlace>> table = physicalTable();
    // Kept static so that there is something lasting to refer to when the name is unknown; a list
    // made on the spot would be gone on return.
    static const QList<PhysicalPlace> none;
    const auto it = table.constFind(program);
    // Both sides are constant lists of the same type, so the choice yields a reference to one of
    // them and not a temporary copy.
    return it == table.cend() ? none : *it;
}

// Finds the range for one result of a form or graph. The first entry that fits is returned, so
// with row 1 of column 10 listed before any row of column 10, row 1 gets its own range and row 2
// the general one.
std::optional<PhysicalPlace> physicalPlaceOf(const QString &program, const ShownResult &result)
{
    for (const PhysicalPlace &p : physicalPlaces(program)) {
        // A graph's number is sought by its caption among the graph entries and nowhere else, so a
        // box of the same name cannot answer for it.
        if (result.onGraph) {
            if (p.kind == PhysicalPlace::Kind::Graph && p.name == result.caption)
                return p;
        } else if (p.kind == PhysicalPlace::Kind::Shown && p.name == result.name &&
                   (p.row == kAny || p.row == result.row) && (p.column == kAny || p.column == result.column)) {
            return p;
        }
    }
    // No entry fits. The caller must tell this from an open range: here the place is unknown,
    // there it is known to have no bounds.
    return std::nullopt;
}

// Finds the range for a result on the report by its whole caption. Shown and graph entries are
// passed over even when the text is the same, so a result that stands on the form and the report
// may need two entries.
std::optional<PhysicalPlace> printedPhysicalPlaceOf(const QString &program, const QString &caption)
{
    for (const PhysicalPlace &p : physicalPlaces(program))
        if (p.kind == PhysicalPlace::Kind::Printed && p.name == caption)
            return p;
    return std::nullopt;
}

} // namespace gv
