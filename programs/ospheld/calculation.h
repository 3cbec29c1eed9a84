#pragma once
// The wood bending calculations, free of widgets: a beam's load-deflection points and axes, the area of its
// section, and the seven results of a simply supported beam loaded at mid-span.
#include "frame/form/resultplaces.h"
#include "frame/materials/samplescale.h"
#include "platform/texttable.h"
#include "tools/firstreach.h"

#include <QString>
#include <QStringList>

namespace gv {

// What a wooden beam bent to failure gives, narrower than its quantities: a section 30 to 300 mm across, a bending
// stress at P.L. of 100 to 1500 ksc and a modulus of rupture of 150 to 2000 ksc (balsa to the strongest hardwoods), a
// modulus of 30 000 to 300 000 ksc, a resilience of 0.001 to 5, a shearing stress of 3 to 100 ksc (the modulus of
// rupture over twice the span-to-depth ratio), some kilograms to some tonnes over some centimetres of deflection and
// wood's water from oven-dry to green (2 to 200 %); its loads are held to machineLoadBounds().
const QuantityBounds &beamAreaBounds();
const QuantityBounds &woodPlStressBounds();
const QuantityBounds &woodRuptureBounds();
const QuantityBounds &woodModulusBounds();
const QuantityBounds &woodResilienceBounds();
const QuantityBounds &woodShearBounds();
const QuantityBounds &beamWorkBounds();
const QuantityBounds &woodMoistureBounds();

constexpr int kBendingSpecimens = 3;
// MSHSdata: one row per beam; column 0 its number, then width, depth, length, area, weights, maximum load and
// deflection.
constexpr int kBendingSampleCols = 9;
enum BendingSampleCol {
    kWidthCol = 1,
    kDepthCol,
    kLengthCol,
    kAreaCol,
    kBeforeCol,
    kAfterCol,
    kMaxLoadCol,
    kMaxDefCol,
};
// MSHOspheld: the load, the centre deflection of beams 1 to 3 and three spare columns.
constexpr int kBendingReadingCols = 7;
// The columns of MSHOspheld that RESULT1 stores: the load and the three deflections.
constexpr int kBendingStoredReadingCols = 4;
constexpr int kBendingSeededReadings = 50;

// Ten deflection divisions reaching the maximum deflection, 200 kg divisions up to the last load, the spline
// stepping the load by 10 kg.
SpecimenAxes bendingAxes();

// Beam n's points: (deflection, load) texts from the first reading until a deflection of 0 past the second reading
// or the beam's last deflection; the deflection axis from the beam's "Max. Def." (the largest deflection drawn
// when it is no number), the load axis from the last load typed. A reading whose load or deflection is blank or no
// number, or whose load is below 0, is left out; with `messages` each such value is named there, and an unusable
// "Max. Def." too. A deflection keeps its sign.
SpecimenReadings bendingReadings(const TextTable &readings, const QString &maxDeflection, int specimen,
                                 QStringList *messages = nullptr);

// The area cell: width times depth as stored, "#0.00"; blank when either is no number or not above 0.
QString sectionArea(const QString &width, const QString &depth);

// "Result" fills the area cell of every beam row of the sample grid (MSHSdata) again. An area left blank is named
// in the returned messages, with the width or depth that fails it, for the beam `specimen` and for every beam row
// holding a typed value; a beam row without any stays blank unnamed, and so does the beam `leftToResults`, whose
// results name what its sizes leave blank.
QStringList CalculateSectionAreas(TextTable &sample, int specimen, int leftToResults = 0);

// The boxes of one beam's results, as its RESULT2 row holds them.
struct BendingResults {
    QString stressPl, rupture, elastic, resilience, shear, work, moisture; // the seven results
    QString loadPl, defPl;                                                 // the pick
    QString a, b, x1, x2;                                                  // the marked line
    QStringList values() const;                                            // in RESULT2's column order
    static BendingResults fromValues(const QStringList &values);
};

// "Result" for one beam: its sample row (nine cells of MSHSdata) and the load and deflection at P.L. in r.
// Each result is written "#0.00"; one whose input is blank, no number, out of its range or zero where it divides,
// or too wide for its column, is left blank. Width, depth, length and the weights must be above 0, the loads 0 or
// more, and the weight after drying not above the weight before; the deflections keep their sign. The returned messages
// name each input that is blank or no number, then each result left blank and why. The others are computed.
// Unless `pickAsked`, a beam with no load or deflection at P.L. picked yet has the results resting on them left blank
// unnamed: they wait for a pick, not for an input. An input amiss is named once, with every result it leaves blank
// (the area of the section first, with `areaToo`).
// With `points` (the beam's readings), a maximum load below the largest load read (one ten times its neighbours left
// out) is named and what rests on it left blank; so is one below the load at P.L.
QStringList CalculateBendingResults(const QStringList &sampleRow, BendingResults &r, bool pickAsked = true,
                                    bool areaToo = false, const SpecimenReadings *points = nullptr);

// The deflection at P.L.: where the beam's points, in reading order, first reach the picked load (kg), on the
// straight line between the two readings around it, written "#0.0000" (the unit of the readings); blank with `why`
// when the load is above every reading or the beam has no points.
struct PlDeflection {
    QString deflection, why;
};
PlDeflection deflectionAtLoad(const SpecimenReadings &points, double load, int specimen);

// The pick's load in r with the deflection at P.L. worked out again from the beam's points; a blank load leaves
// the deflection as it is. Returns why it stays blank, or nothing.
QString refreshDeflectionAtPl(const SpecimenReadings &points, BendingResults &r, int specimen);

// A beam's stored results as its sample row gives them now: each result stored with a value is worked again (blank
// when the row no longer gives it); one stored blank stays as stored.
BendingResults refreshedBendingResults(const QStringList &sampleRow, const BendingResults &stored,
                                       const SpecimenReadings *points = nullptr);

// What a bending project holds besides its general data and results, laid out as the form shows it.
struct BendingTestData {
    QString woodName;                                        // txtNamewood
    TextTable sample{kBendingSpecimens, kBendingSampleCols}; // MSHSdata
    QStringList failure{QString(), QString(), QString()};    // cboFailure(0..2)
    TextTable readings{1, kBendingReadingCols};              // MSHOspheld, one row per reading
};

} // namespace gv
