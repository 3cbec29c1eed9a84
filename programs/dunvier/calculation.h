#pragma once
// The timber bolted joint calculations, free of widgets: a specimen's load-deformation points and axes, the load at
// a total slip of 15 mm, the bearing stress at the proportional limit and the pick on the graph.
#include "frame/form/resultplaces.h"
#include "frame/materials/samplescale.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace gv {

constexpr int kJointSpecimens = 3;
// MSHSdata: captions in row 0 and column 0; rows 1 to 7 of columns 1 to 3 are the specimens' data.
constexpr int kJointSampleRows = 8, kJointSampleCols = 4;
constexpr int kWoodRow = 1, kThicknessRow = 2, kWidthRow = 3, kWeightRow = 4, kSpliceRow = 5, kBoltRow = 6,
              kHoleRow = 7;
// MSHJoint: the load, then the deformation of specimens 1 to 3.
constexpr int kJointReadingCols = 4;
constexpr int kJointSeededReadings = 50;

// A joint's deformation, within the test's total slip of 15 mm, and its loads: a bolted timber joint fails under some
// tonnes at most, 20000 kg past the largest bolt in the densest wood.
const QuantityBounds &jointSlipBounds();
const QuantityBounds &jointLoadBounds();
// The bearing stress at P.L. of a timber joint loaded across the grain: 10 to 400 ksc, from the softest woods to a
// slender bolt in the densest hardwood (the woods bear 10 to 200 ksc across the grain, a slender bolt up to about twice
// that).
const QuantityBounds &jointBearingBounds();

// The sizes of a specimen other than its thickness and bolt, as typed: they judge the bolt against its member.
struct JointSizes {
    QString width, splice, hole, weight;
};

// The lines naming the sizes of a joint that do not fit each other: a bolt of 1/4 to 1 1/2 inch, a member 1 to 12
// bolt diameters thick and 2 to 15 wide, splice plates 0.1 to 1.5 times the member's thickness, a hole 0 to 1/4 inch
// larger than its bolt, and a weight of 6 to 120 g a cm2 of its section (20 to 100 cm of a wood of 0.3 to 1.2 g/cm3).
// `boltOrThickness` is set when the bolt or the thickness is one the bearing stress cannot take.
QStringList jointSizeLines(const QString &thickness, const QString &bolt, const JointSizes &sizes, int specimen,
                           bool *boltOrThickness = nullptr);

// The load-deformation axes: deformation steps by the largest deformation, load steps by the last load, the
// spline stepping the load by 10 kg.
SpecimenAxes jointAxes();

// Specimen n's points: (deformation, load) texts from the first reading to its last deformation, ending before a
// deformation of 0 past the second reading; a reading between whose load or deformation is blank or no number, or
// whose load is below 0, is left out, and named in `messages` (when given) by column and reading. The largest
// deformation of the column; the axis scaled to the last load of the grid that is a number 0 or more.
SpecimenReadings jointReadings(const TextTable &readings, int specimen, QStringList *messages = nullptr);

// The reading a specimen's graph names when its curve cannot be written for a value too large (the spline's
// OutOfRange): the point whose load or deformation is the largest in size, the first of equals and a load before its
// deformation, as the graph picks it. `load`: the graph names that reading's load, else its deformation.
struct TooLargeForCurve {
    int reading = 0;
    bool load = false;
};
std::optional<TooLargeForCurve> readingTooLargeForCurve(const SpecimenReadings &points, const SplineStatus &curve);

// The boxes of one specimen's results, as the RESULT2 row holds them.
struct JointResults {
    QString bearingPl, maxLoad, loadPl, defPl, ultimate; // txtBearingPL, txtMaxload, txtPL, txtDef, txtUltimate
    QString a, b, x1, x2;                                // the marked line
    QStringList values() const;                          // in RESULT2's column order
    static JointResults fromValues(const QStringList &values);
};

// The load (kg, "#0.00") at which the spline through the points, tabulated at 10 kg, first has a deformation
// (written with seven decimals) above 15 mm; none when it never does or has no spline. Worked on the spline in
// numbers, row by row as that table walks it, without writing the table. `why` (when given) says when the loads span
// too far to walk at 10 kg.
std::optional<QString> loadAt15mm(const SpecimenReadings &points, QString *why = nullptr);

// A bolt diameter in inches as typed: "3/4" or "0.75" (single precision), numerator and denominator each a number as
// a whole; none for a blank, a text that is no such number or a zero denominator, `why` (when given) saying which.
std::optional<double> boltDiameter(const QString &text, QString *why = nullptr);

// The deformation at P.L.: where the points, in reading order, first reach the picked load (kg), on the straight line
// between the two readings around it, "#0.00"; blank with `why` when the load is above every reading or there are
// no points.
struct PlDeformation {
    QString deformation, why;
};
PlDeformation deformationAtLoad(const SpecimenReadings &points, double load, int specimen = 0);

// "Result": the load at 15 mm slip on the spline through the points, the deformation at P.L. from the points at the
// load at P.L. (in r), and the bearing stress from that load, the thickness and bolt diameter of `specimen`. What
// cannot be computed is left blank and named in the returned messages, with each input that is blank, no number or
// not above 0. Unless `pickAsked`, a specimen with no load at P.L. picked yet has its bearing stress left blank
// unnamed: it waits for a pick, not for an input.
// With `sizes`, the bolt is judged against its member (jointSizeLines): a bolt or thickness that does not fit leaves
// the bearing stress blank, named.
QStringList CalculateJointResults(const SpecimenReadings &points, const QString &thickness, const QString &bolt,
                                  JointResults &r, int specimen = 0, bool pickAsked = true,
                                  const std::optional<JointSizes> &sizes = std::nullopt);

// An ultimate load left blank below a load read: the specimen, Pmax as typed, the largest load read and its reading,
// and the load at P.L. when Pmax lies below it too (else empty).
struct UltimateBelowRead {
    int specimen = 0;
    QString pmax, largest;
    int reading = 0;
    QString loadPl;
};

// The ultimate load: "Pmax" as typed when it is a number above 0, within jointLoadBounds(), and no load of the
// specimen's points (`points`, jointReadings) lies above it: the ultimate load is the most the joint bears. Otherwise
// blank, `why` (when given) naming Pmax, and the largest load read with the reading it was read at (and the load at
// P.L., `loadPl`, when above Pmax too); with `below` given, a Pmax below a load read is put there instead, for
// ultimatesBelowRead to say.
QString jointUltimateLoad(const QString &pmax, int specimen, const SpecimenReadings &points = {},
                          const QString &loadPl = {}, QStringList *why = nullptr,
                          QList<UltimateBelowRead> *below = nullptr);

// What the ultimate loads left blank below a load read say: the specimens below the same load of the same reading in
// one line.
QStringList ultimatesBelowRead(const QList<UltimateBelowRead> &below);

// The pick at a point of the plot: the load on the axis at that height and the deformation there, "#0.00".
struct JointPick {
    QString load, deformation;
};
JointPick pickJointLoad(const SpecimenScale &scale, QPointF at);

// What a joint project holds besides its general data and results, laid out as the form shows it.
struct JointTestData {
    TextTable sample{kJointSampleRows, kJointSampleCols}; // MSHSdata (captions not stored)
    QStringList pmax{QString(), QString(), QString()};    // txtPmax(1..3)
    TextTable readings{1, kJointReadingCols};             // MSHJoint, one row per reading
};

} // namespace gv
