#pragma once
// The compaction test's calculations on the texts of its grids, free of widgets: water content of the twelve
// moisture cans, water content, wet and dry density of the six compaction points, and the compaction curve through
// the natural spline that gives the maximum dry density and the optimum water content.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

// The water content grid: row 0 the sample numbers, column 0 the row titles, columns 1 to 12 the cans; cans
// 2p - 1 and 2p belong to compaction point p.
inline constexpr int kWaterGridRows = 8, kWaterGridCols = 13, kCans = 12;
enum WaterRow {
    kCanNumberRow = 1,
    kCanWetRow = 2,
    kCanDryRow = 3,
    kCanTareRow = 4,
    kCanWaterRow = 5,
    kCanDrySoilRow = 6,
    kCanWaterContentRow = 7
};
// The density grid: column 0 the row titles, columns 1 to 6 the compaction points.
inline constexpr int kDensityGridRows = 7, kDensityGridCols = 7, kPoints = 6;
enum DensityRow {
    kPointAssumedRow = 0,
    kPointSoilMoldRow = 1,
    kPointMoldRow = 2,
    kPointWaterContentRow = 3,
    kPointSoilRow = 4,
    kPointWetDensityRow = 5,
    kPointDryDensityRow = 6
};

// What a calculation could not work out, one line a can, point or box, as the user names them.
// What a worked weight can be: the heaviest weighing of the test, a mold with its soil, is about 15 kg.
inline const QuantityBounds kWeightBounds{0, 50000, QStringLiteral("a weight of 0 to 50000 g")};
// What an optimum water content can be: gravels about 5 %, heavy clays about 30 to 40 %; none passes 100 %.
inline const QuantityBounds kOptimumBounds{0, 100, QStringLiteral("an optimum water content of 0 to 100 %")};

// What the compaction test gives on a compacted soil, g/cm3: a light organic or volcanic soil compacts to a dry
// density of about 0.9, a well-graded gravel to about 2.4; wet, with up to about 40 % of water, 1.0 to 2.8.
inline const QuantityBounds kCompactedWetDensity{0.8, 2.9,
                                                 QStringLiteral("a wet density of compacted soil, 0.8 to 2.9 g/cm3")};
inline const QuantityBounds kCompactedDryDensity{0.8, 2.6,
                                                 QStringLiteral("a dry density of compacted soil, 0.8 to 2.6 g/cm3")};
// The standard molds: 944 cm3 (4 in), 1000 cm3 (105 mm), 2124 cm3 (6 in) and 2305 cm3 (152 mm); a mold measured a
// little off its nominal size stays within these.
inline const QuantityBounds kStandardMoldVolume{900, 2400, QStringLiteral("the standard molds' 944 to 2305 cm3")};
// The water contents a point is mixed to: a gravel is compacted from about 2 %, a heavy clay up to about 50 %.
inline const QuantityBounds kAssumedWaterBounds{0, 60, QStringLiteral("the 0 to 60 % soils are compacted at")};

struct CompactionStatus {
    QStringList messages;
    bool ok() const { return messages.isEmpty(); }
};

// "Calculate" of "Water Content": weight of water, of dry soil and the water content of each can, "#0.00". A can
// without readings gets blank results. A weight that is blank, not a number or not above 0 (a can below 0), a dry
// weight above the wet one or a can above the dry weight is named with its row and can, and leaves what needs it blank,
// named in one line; a can with no dry soil gets a blank water content and a line.
CompactionStatus CalculateWaterContent(TextTable &water);

// The mold's volume in cm^3 from its height and diameter in cm: D^2 x (H x 22 / 7) / 4.
double moldVolume(double height, double diameter);

// "Calculate" of "Density": for each point the mean water content of the cans present, the soil in the mold, the
// wet and the dry density, "#0.00", from the mold's height and diameter as typed. A point without weights gets blank
// results. A weight or mold size that is blank, not a number or not above 0 (a mold weight below 0), or a mold weight
// above mold + soil, is named, and each point it leaves without results says which; no water content or a water content
// of -100 % leaves the results it makes undefined blank, with a line. A mold whose volume is none of the standard
// molds', a point with no soil in its mold, densities beyond those of a compacted soil and a point above the
// zero-air-voids line are named with the inputs they come from, their densities left blank. An assumed water content
// beyond those soils are compacted at is named. The two cans of a point
// that give water contents further apart than two cans of one soil do are named, and the point's water content and
// dry density left blank.
CompactionStatus CalculateDensity(const TextTable &water, TextTable &density, const QString &moldHeight,
                                  const QString &moldDiameter);

// The points of the curve: the columns before the first blank mold weight (a weight of 0 is a weight).
int compactionPointCount(const TextTable &density);
// The points grid: a title row, then water content and dry density of each point as the density grid holds them.
TextTable compactionPoints(const TextTable &density);

// The spline's step as the form's interval box holds it.
inline const QString kCompactionStep = QStringLiteral("0.005");

// The plotted compaction curve: scales, the curve as the spline tabulates it, and its highest point.
struct CompactionCurve {
    TextTable points = TextTable(1, 2); // the points grid (title row and one row a point)
    bool plotted = false;               // scales and curve are set
    bool peaked = false;                // the curve's peak lies between the points: results and peak marks are set
    QString message;                    // why nothing, or no peak, was plotted
    bool causeCalculated = false;       // `message` refers to a point "Calculate" left without water content or density
    QStringList leftOut;                // the points a plotted graph leaves out, one line a cause
    float dhi = 0, dlo = 0;             // largest and smallest positive dry density
    float whi = 0, wlo = 0;             // largest and smallest positive water content
    float y0 = 0;                       // dry density at the bottom edge
    float s = 0;                        // raw step of the density scale
    double ls = 0;                      // label step: s cut to two decimals
    int x0 = 0;                         // water content at the left edge
    int nx = 0;                         // horizontal divisions, one per 1 %
    TextTable curve;                    // rows 1.. : x (water content), y (dry density), as drawn
    double wpk = 0;                     // optimum water content
    float dpk = 0;                      // maximum dry density
    QString omc, dmax; // "#0.000" texts of the optimum water content and maximum dry density; blank unless
                       // peaked
};

// The density scale's label step: s in seven digits, "#0.00", read from its decimal point on (1.25 gives 0.25).
double compactionLabelStep(float s);

// The highest point of a tabulated curve (rows 1.., x and y): the largest y in single precision, the later row on
// a tie, and its x.
struct CompactionPeak {
    double w = 0;
    float d = 0;
};
CompactionPeak compactionPeak(const TextTable &curve);

// Where the highest dry density of the points (rows 1.., water content and dry density) lies: at a point wetter
// than the driest and drier than the wettest, or only at the driest or only at the wettest point, where the
// points do not bracket the optimum. The driest wins when both ends hold it and no point between does.
enum class CompactionPeakPlace { Between, Driest, Wettest };
CompactionPeakPlace compactionPeakPlace(const TextTable &points);

// "Plot Graph": copies the points and, when at least three points with water contents and dry densities, no two
// neighbours of equal water content and a usable scale are there, the spline curve at `step`, or at a coarser step
// that keeps it to a few thousand rows where the water contents run far. Otherwise nothing is plotted and the message
// says why. The peak of the spline tabulated at `step` (the later row on a tie), sought in numbers whatever the
// drawing step, gives the results only when the highest dry density of the points lies between the driest and the
// wettest point; else the results stay blank and the message asks for a point on the dry or the wet side. Water
// contents that run over more than 500000 % from point to point are too far to seek it: the curve is drawn, the
// results stay blank and the message says so. The density scale reaches the peak. A plotted curve's points that
// lie off its scales, a water content or a dry density not above 0 (left of the smallest water content above 0, under
// the smallest such density), are named in `leftOut`.
CompactionCurve PlotCompactionCurve(const TextTable &density, const QString &step = kCompactionStep);

} // namespace gv
