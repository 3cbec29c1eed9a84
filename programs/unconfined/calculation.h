#pragma once
// The unconfined compression calculation, free of widgets: the sample data a "Stop" derives, the readings
// "Calculate" fills, and what "Plot Graph" works out (axes, spline curves, peak, shear strength, sensitivity).
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"
#include "tools/spline.h"

#include <QString>
#include <QStringList>

#include <array>

namespace gv {

// The sample grid: 4 x 4, labels in columns 0 and 2, values in columns 1 and 3.
inline constexpr int kUnconfinedSampleRows = 4;
inline constexpr int kUnconfinedSampleCols = 4;
// The readings grid: heading row 0, readings from row 1, seven columns.
inline constexpr int kUnconfinedCols = 7;
inline constexpr int kUnconfinedSeededReadings = 50;

// What a specimen of this test can give, narrower than the quantities': its area (a sample or a corrected one), its
// volume, a deformation, a load on the ring and the sensitivity.
inline const QuantityBounds kUnconfinedArea{1, 1000, QStringLiteral("an area of a specimen of 1 to 1000 cm2")};
inline const QuantityBounds kUnconfinedVolume{0, 30000, QStringLiteral("a volume of a specimen of 0 to 30000 cm3")};
inline const QuantityBounds kUnconfinedDeformation{-200, 200, QStringLiteral("a deformation of -200 to 200 mm")};
inline const QuantityBounds kUnconfinedRingLoad{-10000, 10000,
                                                QStringLiteral("a load on the proving ring of -10000 to 10000 kg")};
inline const QuantityBounds kUnconfinedSensitivity{1, 100, QStringLiteral("a sensitivity of 1 to 100")};
// A specimen of this test is a cohesive soil: an organic clay weighs about 1.1 g/cm3 wet, a stiff or cemented clay up
// to about 2.4; dry, a soft organic clay at several hundred percent of water about 0.3, a soil-cement core about 2.2.
inline const QuantityBounds kUnconfinedWetDensity{1.0, 2.6,
                                                  QStringLiteral("a wet unit weight of a clay specimen of 1.0 to 2.6")};
inline const QuantityBounds kUnconfinedDryDensity{0.3, 2.4,
                                                  QStringLiteral("a dry unit weight of a clay specimen of 0.3 to 2.4")};
// The test loads at a strain rate of 0.5 to 2 % of the specimen's height a minute.
inline constexpr double kUnconfinedRateLow = 0.5, kUnconfinedRateHigh = 2.0;

enum UnconfinedReadingColumn { ColDial, ColRing, ColDeformation, ColStrain, ColArea, ColLoad, ColStress };

// The two specimens, in the order the form and the report hold them.
enum class Specimen { Undisturbed, Remolded };
QString specimenCaption(Specimen specimen); // "Undisturbed Sample", "Remolded Sample"
// The line naming a Loading Rate (mm/min) beyond the strain rate the test loads at on a specimen `height` mm high;
// empty when the rate lies within it, the rate is no number or not above 0, or the height is none of this test's
// specimens (20 to 400 mm).
QString loadingRateNote(const QString &rate, const QString &height, Specimen specimen);

// "Stop" on a sample grid: area, volume, wet and dry unit weight into their cells ("#0.00", each read back by
// the next). A value that cannot be worked out (a blank or unreadable input, a size or weight not above 0, a water
// content below 0, a volume shown 0) is left blank, never stale; the lines name the inputs and what was left blank.
// A unit weight beyond a density of soil, or an area or volume no specimen of this test has, is named with the inputs
// it came from and left blank, with what follows; so is a dry unit weight worked from a water content beyond any
// soil's. An empty grid tells nothing. `from`, when given, gets for each line the typed cells of the sample grid it is
// worked from (SampleInput bits), so a line is said again only after a change of one of them.
enum SampleInput { SampleDiameter = 1, SampleHeight = 2, SampleWeight = 4, SampleWater = 8 };
QStringList DeriveSampleData(TextTable &sample, Specimen specimen, QList<int> *from = nullptr);
// The sample grid's cell (row, column) of each SampleInput bit, in bit order: diameter, height, weight, water content.
inline constexpr int kSampleInputCells[4][2] = {{0, 1}, {1, 1}, {0, 3}, {1, 3}};

// The readings of a grid: rows 1, 2, ... up to the first blank dial reading (a dial reading of 0 is a reading).
int readingCount(const TextTable &readings);

// "Calculate" on one specimen: deformation, strain, corrected area, load and stress of every reading. A value
// that cannot be worked out (a blank or unreadable input, a height or K not above 0, an area shown 0, a strain below 0
// or of 100 % or more, a corrected area of 0, wider than its column, a stress above what soil bears, a deformation,
// corrected area or load beyond what the test gives) is left blank and
// named in the lines returned, each input with its specimen and reading (readings of one cause in one line); the rows
// after the readings keep no result.
QStringList CalculateUnconfinedReadings(TextTable &readings, const TextTable &sample, const QString &k,
                                        Specimen specimen);

// The strain axis: Emax + 1 divisions of 1 %, halves to even, at least 1.
int strainDivisions(double emax);
// The most divisions of the stress axis whose numbers stand clear of one another on the plot's height.
inline constexpr int kMostStressDivisions = 11;
// The stress axis: the step e per division, the number of divisions u above 0 for the largest stress, and those
// below 0 for the smallest (none unless a stress is below 0). The step of the table is raised through the readable
// steps until all of them are no more than kMostStressDivisions.
struct UnconfinedStressAxis {
    double step = 0.05;
    int count = 1;
    int below = 0;
};
UnconfinedStressAxis unconfinedStressAxis(double smax, double smin = 0);

// The result boxes of both specimens and the sensitivity, as texts.
struct UnconfinedResults {
    QString com, su, failure;    // undisturbed: qu, Su, strain at failure
    QString com1, su1, failure1; // remolded
    QString sen;
};

// One specimen's curve: the readings plotted (strain, stress) and the spline tabulated for drawing, every 0.01 %
// of strain or, where the strains run far, at a step that keeps it to a few thousand rows.
struct SpecimenCurve {
    bool plotted = false; // at least three readings with a strain and a stress: points drawn
    TextTable points;     // rows 1..: column 0 strain, column 1 stress of those readings, as the grid holds them
    TextTable curve;      // rows 1..: the spline; empty when it could not be built
};

// What "Plot Graph" drew: the scale and both specimens' points and curves. The strain axis has strainCount
// divisions of 1 % right of 0 and strainBelow left of it (none unless a strain is below 0).
struct UnconfinedPlot {
    bool plotted = false;
    int strainCount = 1;
    int strainBelow = 0;
    UnconfinedStressAxis axis;
    SpecimenCurve specimens[2];
};

// The peak of a tabulated curve (rows 2.. compared, the later of equal maxima): strain and stress.
struct CurvePeak {
    double strain = 0;
    double stress = 0;
};
CurvePeak curvePeak(const TextTable &curve);

// "Plot Graph": the scale from both grids' readings, each specimen with three readings or more that have a strain
// and a stress plotted (the others left out of its curve and peak, and a reading at 100 % strain or more out of
// the strain axis too) and its results written into `results`,
// blank when it has fewer or its curve cannot be built, or when readings after the curve's last one were left out
// (a curve cut short gives no peak); the sensitivity, blank when either Su is blank, the remolded Su is 0 or above
// the undisturbed one. Nothing of an earlier plot is kept. The lines say what was left out or blank.
struct UnconfinedPlotResult {
    UnconfinedPlot plot;
    QStringList messages;
};
// The inputs every reading of a specimen is worked from: its sample grid and its proving ring constant K. The lines
// of the plot name those that left readings without a strain or a stress; none given, they name them blank.
struct SpecimenInputs {
    TextTable sample{kUnconfinedSampleRows, kUnconfinedSampleCols};
    QString k;
};
// `told`: the specimens whose inputs "Calculate" has just named in the same box; what follows from them (readings left
// out of the curve, too few for one, the Sensitivity) is not said again.
UnconfinedPlotResult PlotUnconfined(const TextTable &undisturbed, const TextTable &remolded, UnconfinedResults &results,
                                    const std::array<SpecimenInputs, 2> &inputs = {},
                                    const std::array<bool, 2> &told = {});

} // namespace gv
