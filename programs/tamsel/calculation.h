#pragma once
// The bearing ratio test's readings calculation: water contents, densities, swell and penetration stresses of
// three molds, worked on the grids' texts (no widgets).
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"
#include "tools/axisstep.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

namespace gv {

// Grid sizes, label row and column included.
inline constexpr int kTamselWaterRows = 7; // MSHWater: containers in columns 1-6, rows 1-6
inline constexpr int kTamselWaterCols = 7;
inline constexpr int kTamselCompactionRows = 8; // MSHCompaction: molds in columns 1-6, rows 1-7
inline constexpr int kTamselCompactionCols = 7;
inline constexpr int kTamselSwellRows = 8; // MSHSwell: readings in rows 3-7
inline constexpr int kTamselSwellCols = 9;
inline constexpr int kTamselFirstSwellRow = 3;
inline constexpr int kTamselPenetrateCols = 10; // MSHPenetrate1: one reading a row from row 0
inline constexpr int kTamselSeededReadings = 50;

// The texts of the four readings grids.
struct TamselGrids {
    TextTable water{kTamselWaterRows, kTamselWaterCols};
    TextTable compaction{kTamselCompactionRows, kTamselCompactionCols};
    TextTable swell{kTamselSwellRows, kTamselSwellCols};
    TextTable penetrate{1, kTamselPenetrateCols};
};

// What a worked load, stress and elapsed time of the test can be: a bearing ratio of 400 % at 0.2 in is 6000 lb/in2 on
// the 3 in2 piston, 18000 lb; a mold soaks 96 hours by the standard, at most some days more.
inline const QuantityBounds kTamselLoadBounds{0, 18000, QStringLiteral("a load of 0 to 18000 lb")};
inline const QuantityBounds kTamselStressBounds{0, 6000, QStringLiteral("a stress of 0 to 6000 lb/in2")};
inline const QuantityBounds kTamselHoursBounds{0, 240, QStringLiteral("an elapsed time of 0 to 240 h")};
// A bearing ratio of a soil compacted in the mold: a soaked soft clay gives about 1 %, and below 0.5 % the piston sinks
// under the surcharge weights alone; crushed rock gives 100 to 300 %, and 400 % is past any base course.
inline const QuantityBounds kTamselRatioBounds{0.5, 400, QStringLiteral("a bearing ratio of 0.5 to 400 %")};
// A soil compacted in the mold: a highly plastic clay at 10 blows weighs about 1.5 g/cm3 wet and 1.1 dry, a well graded
// gravel at 56 blows about 2.5 wet and 2.3 dry; 1.3 to 2.6 wet and 1.0 to 2.4 dry hold every compacted soil's.
inline const QuantityBounds kTamselWetDensityBounds{
    1.3, 2.6, QStringLiteral("a compacted soil's wet density of 1.3 to 2.6 g/cm3")};
inline const QuantityBounds kTamselDryDensityBounds{
    1.0, 2.4, QStringLiteral("a compacted soil's dry density of 1.0 to 2.4 g/cm3")};
// The sample's height in the mold: the standard molds hold 11.64 cm (4.584 in) or 12.7 cm (5 in) of soil above the
// spacer disc; a trimmed or settled sample stays within 10 to 15 cm.
inline const QuantityBounds kTamselHeightBounds{10, 15, QStringLiteral("10 to 15 cm")};
// A part of the sample height, in %, below which the molds' swells are not judged against each other and a dial
// reading turning back is not named: below about a mm a small swell's ratio moves tenfold with a few hundredths read
// off the dial, and a dial may jitter back and forth.
inline constexpr double kTamselSwellsCompared = 1;

// Runs the five passes (water contents, group averages, densities, swell, penetration) on the grids with the
// proving ring constant K (lb/div) and the sample height H0 (cm) as typed. A result that needs a blank or
// unreadable input, or one its quantity cannot take (weights with soil, volumes, K and H0 not above 0, a container
// or mold weight or a load dial reading below 0, a container above the dry soil + container or that above the wet, a
// mold above the mold + soil), would divide by zero or needs a date that is no date stays blank (an earlier one
// cleared) and is named in the returned lines, each input with its caption and container, mold or reading; everything
// else is computed.
QStringList CalculateBearingRatio(TamselGrids &grids, const QString &k, const QString &h0);
// The lines CalculateBearingRatio says of the water contents, worked from the water content grid alone.
QStringList TamselWaterContentLines(TextTable water);

// The bearing ratios of the three molds at exactly 0.1 in (stress / 1000 lb/in^2) and 0.2 in (stress / 1500),
// in percent, from every reading row up to the first without a penetration; the later of two
// matching rows wins. A mold whose stress at that row is blank has no ratio; found01 / found02 tell whether a
// row at that penetration was read at all, row01 / row02 which row it was. A ratio beyond any a soil gives
// (a ring constant typed x100) is no ratio: it is kept in beyond01 / beyond02 to be named, and left out of at01 /
// at02, so of the results table, the curves and the design value.
struct BearingRatios {
    std::optional<double> at01[3];
    std::optional<double> at02[3];
    std::optional<double> beyond01[3];
    std::optional<double> beyond02[3];
    bool found01 = false;
    bool found02 = false;
    int row01 = -1, row02 = -1;
};
BearingRatios ComputeBearingRatios(const TextTable &penetrate);
// The line naming the ratios beyond a bearing ratio's bounds, one for all of them, with the ring constant K as typed
// that the dial readings are multiplied by, and that they are left blank (so out of the graph and the design value);
// none when every ratio is within them.
QStringList TamselRatiosBeyondLines(const TamselGrids &grids, const BearingRatios &ratios, const QString &k);

// The reading rows that plot: those before the first row without a penetration (an appended empty row neither
// plots nor sets the penetration axis).
int plottedReadings(const TextTable &penetrate);

// The stress axis of the penetration graph: the step for the largest stress (10, from 25 on 20, from 50 25, from
// 250 50) and the number of steps. When that takes more than `mostSteps` steps (labels one on another), the step
// is raised through whole 1, 2, 5 x 10^n until it takes no more.
struct StressAxis {
    int step = 10;
    int count = 1;
};
StressAxis stressAxis(double largestStress, int mostSteps = std::numeric_limits<int>::max());
// The largest stress of the three molds over the plotted rows (0 when none; blanks left out).
double largestStress(const TextTable &penetrate);
// The number of 0.1 in divisions of the penetration axis: the largest plotted penetration that is a number / 0.1 + 1,
// and 1 at the least.
double penetrationDivisions(const TextTable &penetrate);

// The bearing ratio axis of the density-ratio graph: the step for the largest ratio (1, 5, 10; from 100 on 20,
// from 200 50, from 500 100) and the number of steps, so that count x step reaches the largest ratio. When that
// takes more than `mostSteps` steps (labels one on another), the step is raised through whole 1, 2, 5 x 10^n until
// it takes no more.
StressAxis ratioAxis(double largestRatio, int mostSteps = std::numeric_limits<int>::max());
// The dry density axis of the density-ratio graph: from the first three characters of the smallest density to
// those of the largest + 0.1 (from the tenth at or below the smallest and to the tenth above the largest where those
// characters fall short of it, a density of 10 or more), in divisions of 0.05 g/cm^3. When that takes more than
// `mostDivisions` divisions (labels one on another), the step is raised through 1, 2, 2.5, 5 x 10^n until it takes no
// more, the ends moved out to whole steps.
struct DensityAxis {
    double bottom = 0;
    double top = 0;
    double divisions = 0;
    double step = 0.05;
};
DensityAxis densityAxis(const QList<double> &densities, int mostDivisions = std::numeric_limits<int>::max());

// The compaction method from the last character of mold 1's blows cell: "3" standard, "5" modified.
struct CompactionMethod {
    QString method, hammer, height, layers;
};
std::optional<CompactionMethod> compactionMethod(const QString &blows);

// What column c (1-6) of the compaction or water grid goes by in messages: its mold or container number, else its
// place among the three of its condition, so a message never names "mold " with nothing after it.
QString TamselColumnNumber(const TextTable &grid, int c);
// The molds a sentence names once for all of them, by their numbers: "mold 2", "molds 2 and 3", "molds 1, 2 and 3".
QString TamselMoldsText(const QStringList &numbers);

// What the dry density - bearing ratio curve's densities are, for a curve that cannot be built or does not reach the
// design density: the dry densities of the three molds of the condition (before soaking when unsoaked), from the
// molds' volumes and the containers' wet weights, so a mistyped weight or volume shows. The text goes within a
// sentence ("dry densities after soaking 2.27, 2.22 and 0.10 g/cm^3, from ..."); the line is a sentence of its own.
QString TamselCurveDensitiesText(const TamselGrids &grids, bool unsoaked);
QString TamselCurveDensitiesLine(const TamselGrids &grids, bool unsoaked);

// The results table MSHSummary: 8 rows (mold number, blows, ratio at 0.1 and 0.2 in, dry density, water
// content, percent swell, percent absorbed) by 4 columns (captions, molds 1-3).
inline constexpr int kTamselSummaryRows = 8;
inline constexpr int kTamselSummaryCols = 4;
// Fills molds 1-3 of the results table from the grids and the ratios; the dry densities are the after-soaking
// ones unless the test is unsoaked. Every cell is written, blank when its value is not there. A ratio of a
// penetration read but without the mold's stress, and a percent absorbed whose inputs are blank, unreadable or
// out of range (weights not above 0, the mold above the mold + soil), that would divide by zero or that lies beyond
// an absorption's bounds, stay blank and are named. The soil after soaking is the mold + soil after soaking less the
// mold weight typed after soaking (that before where none is). A ratio beyond its bounds stays blank without a word
// here: TamselRatiosBeyondLines names it.
QStringList FillResultsTable(TextTable &summary, const TamselGrids &grids, const BearingRatios &ratios, bool unsoaked);

// The design bearing ratio: the ratio the density-ratio curve reaches at maxDensity x percent / 100, the curve
// of the set mold 1's ratios choose (0.2 in when its ratio there, as the results table writes it, is not below
// that at 0.1 in, or is the only one) through the three molds' dry densities, tabulated at `step`: the ratio of the
// first row that with the next brackets the target, both densities as their cells read. The rows are worked in
// numbers, only those near the target written as text, so a density spread a hundredfold answers at once. No value,
// with the reasons, when a density or ratio of the curve is blank or beyond its bounds (named with the ring constant
// `k` as typed), the curve cannot be built, a typed box is blank, unreadable or not above 0, or the curve does not
// reach the target.
struct DesignRatio {
    std::optional<QString> value; // "#0.00"
    QString reason;               // one line for each reason, joined by line feeds
    float target = 0;
    TextTable points, work; // the spline's points and work table
};
DesignRatio DesignBearingRatio(const TamselGrids &grids, bool unsoaked, const QString &maxDensity,
                               const QString &percent, const QString &step = QStringLiteral("0.005"),
                               const QString &k = QString());

} // namespace gv
