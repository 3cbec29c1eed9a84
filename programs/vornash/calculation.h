#pragma once
// The direct shear test's calculation: sample data, water contents, shear forces and stresses ("Calculate"),
// the scales of the graphs and the least-squares failure envelope ("Plot Graph"). Pure functions on the
// grids' texts; the form copies the grids in and out and shows the messages.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>
#include <array>

namespace gv {

inline constexpr int kShearSpecimens = 3;
// The sample-data grid: 10 rows, 6 columns; column 1 the sample, columns 3 to 5 specimens 1 to 3.
inline constexpr int kShearSampleRows = 10;
inline constexpr int kShearSampleCols = 6;
inline constexpr int kShearSampleColumn = 1;
inline constexpr int kShearFirstSpecimenColumn = 3;
// The readings grid: 13 columns, two heading rows, readings from row 2.
inline constexpr int kShearReadingCols = 13;
inline constexpr int kShearFirstReadingRow = 2;
// Characters every value column of the direct shear tables holds: a computed value must fit it.
inline constexpr int kShearValueWidth = 10;

// What a worked size, weight and force of the test can be: a specimen or box 30 to 300 mm across, a mold or box of at
// most about 15 000 cm3, the heaviest weighing of the laboratory about 15 kg, and a direct shear machine's ring taking
// at most a few tonnes.
inline const QuantityBounds kShearAreaBounds{1, 1000, QStringLiteral("an area of 1 to 1000 cm^2")};
inline const QuantityBounds kShearVolumeBounds{0, 30000, QStringLiteral("a volume of 0 to 30000 cm^3")};
inline const QuantityBounds kShearWeightBounds{0, 50000, QStringLiteral("a weight of 0 to 50000 g")};
inline const QuantityBounds kShearForceBounds{0, 5000, QStringLiteral("a shear force of 0 to 5000 kg")};
// What a soil specimen trimmed or compacted into a shear box weighs a cm3: a soft organic clay about 1.3 t/m3 wet, a
// dense gravelly sand about 2.3; a peat floats near 1.0 and no soil's specimen passes 2.6. Dry, a peat's is about
// 0.3 and the densest sand's about 2.2: 2.4 is past every soil's that a box holds.
inline const QuantityBounds kShearWetDensityBounds{
    1.0, 2.6, QStringLiteral("a shear box specimen's wet density of 1.0 to 2.6 t/m^3")};
inline const QuantityBounds kShearDryDensityBounds{
    0.3, 2.4, QStringLiteral("a shear box specimen's dry density of 0.3 to 2.4 t/m^3")};

// Columns of the readings grid; 0 to 6 are typed, 7 to 12 computed.
enum ShearReadingColumn : int {
    kColHorizontal = 0, // horizontal displacement, 0.01 mm
    kColNormal1 = 1,    // normal displacement of specimens 1..3, 0.01 mm
    kColRing1 = 4,      // proving-ring reading of specimens 1..3, div
    kColForce1 = 7,     // shear force of specimens 1..3, kg
    kColStress1 = 10,   // shear stress of specimens 1..3, kg/cm^2
};

// Rows of the sample-data grid.
enum ShearSampleRow : int {
    kRowSquare = 0,
    kRowCircular = 1,
    kRowHeight = 2,
    kRowBox = 3,
    kRowBoxSoil = 4,
    kRowArea = 5,
    kRowVolume = 6,
    kRowSoil = 7,
    kRowWetDensity = 8,
    kRowDryDensity = 9,
    // specimen columns
    kRowContainer = 0,
    kRowWtContainer = 1,
    kRowWet = 2,
    kRowDry = 3,
    kRowNormalLoad = 4,
    kRowNormalStress = 5,
    kRowWater = 6,
    kRowDrySoil = 7,
    kRowWaterContent = 8,
    kRowAverage = 9,
};

// What the user sees, for the form and for messages. A caption of the sample-data grid: its words, the blanks
// before its unit's comma, and the unit; side 0 is the sample (column 0), side 1 the specimens (column 2).
struct ShearSampleCaption {
    const char *words;
    int blanks;
    const char *unit;
};
inline constexpr ShearSampleCaption kShearSampleCaptions[2][kShearSampleRows] = {
    {{"Square size", 26, ",cm"},
     {"Circular size", 26, ",cm"},
     {"Height", 34, ",cm"},
     {"Wt.of shear box", 22, ",g"},
     {"Wt.of shear box + soil", 13, ",g"},
     {"Area", 33, ",cm^2"},
     {"Volume", 28, ",cm^3"},
     {"Wt.of soil", 32, ",g"},
     {"Wet density", 21, ",t/m^3"},
     {"Dry density", 22, ",t/m^3"}},
    {{"Container No.", 0, ""},
     {"Wt. of container", 22, ",g"},
     {"Wt. of wet soil + container", 6, ",g"},
     {"Wt. of dry soil  + container", 6, ",g"},
     {"Normal load", 27, ",kg"},
     {"Normal stress", 14, ",kg/cm^2"},
     {"Wt. of water", 28, ",g"},
     {"Wt. of dry soil", 26, ",g"},
     {"Water content", 24, ",%"},
     {"Average water content", 11, ",%"}},
};
// The headings of the readings grid, three lines each: one over column 0, then one over each group of three.
inline constexpr const char *kShearReadingTitles[5][3] = {
    {"Horizontal", "Displacement", "(x 0.01mm)"}, {"Normal", "Displacement", "(x 0.01mm)"},
    {"Proving Ring", "Reading", "(Div)"},         {"Shear Force", ",P", "(kg)"},
    {"Shear Stress", "S = P/A", "(kg/cm^2)"},
};
// The heading over column c of the readings grid.
inline constexpr int shearReadingTitle(int c)
{
    return c == 0 ? 0 : 1 + (c - 1) / 3;
}

// Problems found by a calculation; empty when all went well.
struct ShearCalcStatus {
    QStringList messages;
    bool ok() const { return messages.isEmpty(); }
};

// "Calculate": area, volume, soil weight, densities, normal stresses, water contents and their average in
// `sample`; shear forces and stresses of every reading of `readings` (rows down to shearLastReadingRow).
// Results are "#0.00" texts, each step reading what the earlier one wrote. Typed values are read strictly: a
// blank or unreadable one, a size (0 aside: no box of that shape), height, weight with soil or K not above 0, a
// shear box or container weight or a normal load below 0 (a balance tared with the box or container gives 0), or a pair
// of weights in the wrong order (shear box above box + soil, dry soil above wet soil, container above dry soil) is
// named with its caption (specimen, reading) and leaves blank only the results that need it. A zero divisor leaves its
// results blank and adds a message; the rest is still computed. A wet density above 3.0 t/m^3, which no soil has, is
// named with the size, height and weights it comes from and left blank with the dry density; so is one below a density
// of soil. A dry density, water content or normal stress beyond what soil gives is named with its inputs and left
// blank (a water content out of the average too). A value too wide for its
// column is named in at most 15 characters. Computed cells of rows below the readings are cleared.
ShearCalcStatus CalculateShearTest(TextTable &sample, TextTable &readings, const QString &ringConstant);
// The last row of the readings grid with a typed value (columns 0 to 6); kShearFirstReadingRow - 1 with none.
int shearLastReadingRow(const TextTable &readings);

// Horizontal displacement per division (whole 0.01 mm) for ten divisions that reach h; 0 when h <= 0.
long long DisplacementAxisStep(double h);
// The largest shear stress of columns 10 to 12 over the reading rows, at least 0 (single precision).
float MaxShearStress(const TextTable &readings);
// The top of the shear stress graph's axis: the maximum rounded half to even, plus 0.5 when that is below it.
double ShearStressAxisTop(double maxStress);
// The top of the envelope's axes: the maximum rounded up to a whole number (half to even first).
double EnvelopeAxisTop(double maxStress);

// The scales of the shear stress and displacement graphs; a zero step or top means "cannot be drawn".
struct ShearGraphScales {
    double lastDisplacement = 0;    // horizontal displacement of the last reading
    long long displacementStep = 0; // s, 0.01 mm per division
    float maxStress = 0;
    double stressTop = 0;               // T; a division is T / 10
    bool hasNormalDisplacement = false; // some normal displacement reading above 0
    double displacementRange = 0;       // R in mm: 2 * largest |V| * 0.01 + 0.05
    QStringList messages;
};
// The last reading is the last row whose horizontal displacement is not blank (rows that the Right key
// appended and left blank do not count). Displacements are read strictly; a normal displacement typed that is
// no number is named, and so are the points the graphs drawn leave out (a horizontal displacement or a shear stress
// below 0), each cause once with its readings as ranges.
ShearGraphScales ShearGraphScalesOf(const TextTable &readings);

// The failure envelope of the three specimens: peaks, normal stresses and the least-squares line.
struct FailureEnvelope {
    std::array<double, kShearSpecimens> sigma{}; // normal stress, kg/cm^2
    std::array<float, kShearSpecimens> tau{};    // peak shear stress, kg/cm^2
    std::array<bool, kShearSpecimens> inFit{};   // the specimen has a normal stress and a shear stress: a point
    float tauMax = 0;
    double axisTop = 0;      // T of the envelope's axes; 0 when there is no scale
    double step = 0;         // axis step T / 10
    bool fitted = false;     // the line could be fitted
    float slope = 0;         // m
    float cohesion = 0;      // c, kg/cm^2
    double lineEndSigma = 0; // where the line ends: sigma 3, else (0 or no point) the largest of the points
    double lineEndTau = 0;   // m * lineEndSigma + c
    double phi = 0;          // friction angle, degrees
    QString cohesionText;    // "= 0.350   ksc"
    QString phiText;         // "= 26.565   degree"
    QString equationText;    // "     0.350 + 0.500x"
    QStringList messages;
};

// The message of the graphs when no shear stress is above 0.
QString NoShearStressMessage();
// With a proving ring constant, an area and readings above 0 whose stresses all show as 0.00, the message naming
// the inputs they come from with their values; empty otherwise.
QString NoShearStressCause(const TextTable &sample, const TextTable &readings, const QString &ringConstant);
// Why readings with a proving ring reading typed have a blank shear stress: their shear force (K x reading) is too
// wide for its text(10) column or below 0, or their shear stress (force / the sample's area) lies beyond what soil
// bears, so "Calculate" left it blank. Forces too wide get a line for each specimen whose readings differ; forces
// below 0 one line, stresses beyond one line, naming their readings as ranges ("readings 2-100 of specimens 1-3"),
// a value and the inputs they come from; empty when there are none (a blank K or area, or a K not above 0, has its
// own message). "Calculate" gives the same lines, so a box gathering both shows them once.
QStringList TooWideShearResults(const TextTable &sample, const TextTable &readings, const QString &ringConstant);

// Peak shear stresses of specimens 1..3 over every reading row (zero rows do not end the scan).
std::array<float, kShearSpecimens> PeakShearStresses(const TextTable &readings);
// Fits the envelope from the normal stresses of row 5 of `sample` and the peaks of `readings`, through the
// specimens that have both (a blank is no 0; each left out is named). No peak above 0, fewer than two points or
// equal normal stresses give no line, blank texts and a message. A friction angle beyond a soil's (0 to 60 degrees) is
// named with the normal loads and `ringConstant` it comes from, and gives no line and blank texts.
FailureEnvelope FitFailureEnvelope(const TextTable &sample, const TextTable &readings,
                                   const QString &ringConstant = QString());

} // namespace gv
