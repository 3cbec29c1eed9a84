#pragma once
// The triaxial test's calculation: derived columns of the readings grids ("Calculate") and the failure
// analysis of the three specimens ("Graphic"). Pure functions on texts; the form copies boxes and grids in
// and out and shows the messages.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace gv {

// Columns of a triaxial readings grid; 0, 3, 11 and 12 are typed, the others computed.
enum TriaxialColumn : int {
    kColDeform = 0,
    kColStrain = 1,
    kColArea = 2,
    kColReading = 3,
    kColLoad = 4,
    kColDeviator = 5,
    kColHorizontal = 6,
    kColVertical = 7,
    kColRatio = 8,
    kColP = 9,
    kColQ = 10,
    kColVolume = 11,
    kColPorePressure = 12,
};
inline constexpr int kTriaxialColumns = 13;
// Characters every value column of the specimen and readings tables holds: a computed value must fit it.
inline constexpr int kTriaxialValueWidth = 10;
inline constexpr int kTriaxialSpecimens = 3;

// Captions the user sees, for the form and for messages: the nine parameter boxes in the order of the DATA
// columns and the readings grid's headings (three lines a column).
inline constexpr const char *kTriaxialParameterCaptions[9] = {"Type of Test",
                                                              "Loading Rate (mm/min)",
                                                              "Ring Constant (kg/div.)",
                                                              "Initial Water Content (%)",
                                                              "Final Water Content (%)",
                                                              "Eff. Cell Pressure (t/m^2)",
                                                              "Sample Diameter (cm)",
                                                              "Sample Height (cm)",
                                                              "Back Pressure (t/m^2)"};
inline constexpr const char *kTriaxialHeadings[kTriaxialColumns][3] = {
    {"Deform", "x 0.01", "(mm)"},
    {"Strain", "   ", "(%)"},
    {"Correct", "Area", "(cm^2)"},
    {"Load", "Reading", "(div)"},
    {"Load", "   ", "(kg)"},
    {"Deviator", "Stress", "(t/m^2)"},
    {"Horiz.", "Press.", "(t/m^2)"},
    {"Vertical", "Press.", "(t/m^2)"},
    {"Principal", "Stress", "Ratio"},
    {"p'", "  ", "(t/m^2)"},
    {"q'", "  ", "(t/m^2)"},
    {"Volume", "Change", "(Rdg,cc)"},
    {"Excess", "Pore Press.", "(t/m^2)"},
};
// What a triaxial specimen can give, narrower than the quantities': its corrected area, the load on it, the principal
// stress ratio, the cohesion and the slope of the p-q failure line.
inline const QuantityBounds kTriaxialArea{1, 1000, QStringLiteral("an area of a specimen of 1 to 1000 cm2")};
inline const QuantityBounds kTriaxialLoad{0, 10000, QStringLiteral("a load of 0 to 10000 kg")};
inline const QuantityBounds kTriaxialRatio{1, std::numeric_limits<double>::infinity(),
                                           QStringLiteral("a principal stress ratio of 1 or more")};
inline const QuantityBounds kTriaxialCohesion{0, 200, QStringLiteral("a cohesion of soil of 0 to 200 t/m2")};
inline const QuantityBounds kTriaxialAlpha{0, 40.9, QStringLiteral("a slope of the p-q line of 0 to 40.9 degrees")};

// A specimen is cut 2 to 2.5 times as high as it is wide, or as high as wide between lubricated ends: 0.8 to 3 with
// room; a back pressure stays within what a cell holds.
inline constexpr double kTriaxialSlenderLow = 0.8, kTriaxialSlenderHigh = 3.0;
inline constexpr double kTriaxialBackPressureHigh = 1000;
// The most sensitive proving ring, about 50 kg read to 0.001 mm over a 5 mm travel, gives about 0.01 kg/div.
inline constexpr double kTriaxialRingLow = 0.01;

// A heading's lines joined as one caption, blank lines left out: "Deform x 0.01 (mm)".
QString triaxialHeadingCaption(int column);

// The rows of a readings grid that are readings: up to the last one with a typed value (deformation, load
// reading, volume change or pore pressure). A blank deformation above it is a reading with a missing input.
int triaxialTypedRows(const TextTable &grid);

// The nine parameter boxes of one specimen, as typed.
struct TriaxialSpecimenParameters {
    QString type;   // txtType: "UU" or another type
    QString strain; // txtStrain: loading rate, mm/min
    QString ring;   // txtRing: ring constant, kg/div
    QString inwc;   // txtInwc: initial water content, %
    QString fiwc;   // txtFiwc: final water content, %
    QString cell;   // txtCell: effective cell pressure, t/m^2
    QString samdia; // txtSamdia: sample diameter, cm
    QString samhei; // txtSamhei: sample height, cm
    QString invol;  // txtInvol: back pressure, t/m^2
};

// Outcome of one specimen's "Calculate": rows written and the problems found (empty when all went well).
struct TriaxialCalcStatus {
    int rowsComputed = 0;   // rows whose computed cells all got values
    int rowsBlanked = 0;    // rows with a computed cell left blank (a missing input, a zero divisor, too wide)
    bool cellNamed = false; // a message names the cell pressure (no number, below 0, beyond a soil's, too wide, 0.00)
    QStringList messages;

    bool ok() const { return messages.isEmpty(); }
};

// Computes columns 1, 2 and 4 to 10 of every reading of specimen (1..3) (triaxialTypedRows). Typed values are
// read strictly: a blank or unreadable input, a ring constant, diameter or height not above 0 or a cell pressure
// below 0 is named with its caption and reading, and only the results that need it are left blank; a zero divisor
// (1 - strain/100, shown area, shown cell pressure) or a value too wide for its column blanks what follows from it
// and is named too. Computed cells of rows past the readings are
// cleared.
TriaxialCalcStatus CalculateReadings(const TriaxialSpecimenParameters &parameters, int specimen, TextTable &grid);

// The three result boxes of one specimen: txtE, txtM and txtS.
struct TriaxialSpecimenBoxes {
    QString confining;       // txtE: effective confining pressure, the cell pressure text
    QString maxDeviator;     // txtM: maximum deviator stress
    QString strainAtFailure; // txtS: strain at failure, %
};

// The failure state of one specimen.
struct TriaxialPeak {
    bool analysed = false;       // false for specimen 2 or 3 without readings: its boxes are blank
    bool failed = false;         // a failure row was found
    int failureRow = -1;         // the first row from row 1 on with the largest deviator stress
    double maxDeviator = 0;      // deviator stress of the failure row (never below 0)
    float poreAtFailure = 0;     // u_f, excess pore pressure of the failure row
    bool poreKnown = false;      // the failure row's pore pressure is a number
    TriaxialSpecimenBoxes boxes; // the boxes after the search
    QStringList problems;        // why an analysed specimen has no failure row, or inputs of it that are no number
    QStringList blanks;          // those of `problems` that name a cell or box blank or no number
};

// Finds specimen's (1..3) failure row and fills its boxes. Specimen 2 or 3 without readings is skipped with blank
// boxes: what an earlier click showed is no result of the readings now. A curve cut short (a reading typed whole
// after the last deviator stress, left without one) gives no failure, and says so. A cell pressure that is no number or
// below 0 leaves the confining pressure box blank.
TriaxialPeak FindPeakDeviatorStress(int specimen, const TextTable &grid, const QString &cellText);

// A specimen's point of the failure line: p' and q' at failure.
struct TriaxialPathPoint {
    float p = 0;
    float q = 0;
};

// The point of specimen (1..3) on its failure row: the p' and q' of the row whose deviator stress the Mohr circle
// and the strain at failure take, so the line touches the circles. None without a failure row, or when the row's
// p' or q' is no number: `problems` then names that cell (and so does `blanks`, when given, for a blank one).
std::optional<TriaxialPathPoint> FailurePathPoint(int specimen, const TextTable &grid, const TriaxialPeak &peak,
                                                  QStringList &problems, QStringList *blanks = nullptr);

// The failure line q' = m p' + a' of the stress-path method.
struct TriaxialFailureLine {
    float m = 0;      // slope
    float a = 0;      // intercept, a negative fit clamped to 0
    double alpha = 0; // angle of the slope, degrees
};

// Least-squares line through the points; none with fewer than two distinct p' values or sums beyond single precision.
std::optional<TriaxialFailureLine> FitStressPathLine(const std::vector<TriaxialPathPoint> &points);

// The Mohr-Coulomb envelope tau = c' + sigma tan(phi').
struct MohrCoulombEnvelope {
    double phi = 0; // friction angle, degrees
    double c = 0;   // cohesion, t/m^2
};

// phi' = arcsin(tan alpha'), c' = a' / cos phi'; none when tan alpha' >= 1.
std::optional<MohrCoulombEnvelope> ConvertToMohrCoulomb(const TriaxialFailureLine &line);

// What the "Graphic" click reads: each specimen's parameters and readings.
struct TriaxialSpecimenInput {
    TriaxialSpecimenParameters parameters;
    TextTable readings;
};

// Everything one specimen contributes to the results and graphs.
struct TriaxialSpecimenResult {
    TriaxialPeak peak;
    std::optional<TriaxialPathPoint> failurePoint; // p' and q' of the failure row, when both are numbers
    float sigma1 = 0;                              // sigma1' at failure, from the boxes: E + M - u_f
    float sigma3 = 0;                              // sigma3' at failure: E - u_f
    bool stressesKnown = false; // E and u_f are numbers: sigma1' and sigma3' hold values (else both 0)
    bool inFit = false;         // the specimen is a point of the failure line: it has a failure point
};

// Everything the "Graphic" click computes: boxes, values for the graphs and problems to show.
struct TriaxialAnalysis {
    std::array<TriaxialSpecimenResult, kTriaxialSpecimens> specimens;
    bool uu = false; // specimen 1's type is "UU"

    std::optional<TriaxialFailureLine> line;     // stress-path failure line (never in the UU case)
    std::optional<MohrCoulombEnvelope> envelope; // Mohr-Coulomb envelope (never in the UU case)
    std::optional<double> uuPathLevel;           // UU: q' of the horizontal line of the stress-path graph, the mean
                                                 // q' at failure
    std::optional<double> uuMohrLevel;           // UU: shear stress of the horizontal line of the Mohr graph

    float deviatorScale = 0; // Dmax: largest of 0 and the three maximum deviator stress boxes
    double pScale = 0;       // Pmax: largest of 0 and every p' of rows 1 onwards of the three grids
    double stressScale = 0;  // Smax: largest of 0 and E + M of the three specimens
    int strainScale = 0;     // Xmax: largest of 0 and nearest(last row's strain) + 1 of the three grids, a last
                             // row at 100 % strain or more passed over, and of nearest(strain) + 1 of every row
                             // the deviator stress graph draws (strain from 0 to below 100 %)

    QString aText;     // txta: a', "#0.00"
    QString alphaText; // txtAffa: alpha', "#0.00"
    QString cText;     // txtc: c', "#0.00"
    QString phiText;   // txtFee: phi', "#0.00"

    QStringList messages; // problems for the form to show; empty when all went well
};

// What "Calculate" said of one specimen's readings in the same box as the analysis: its blanks are named there.
struct TriaxialCalcSaid {
    bool any = false;  // a message of the specimen: every computed cell left blank is named with its cause
    bool cell = false; // a message names the specimen's cell pressure
};

// Runs the failure analysis of the "Graphic" click on the three specimens. Its messages name, once for each cause
// with its readings as ranges, the points the graphs leave out (a strain, deviator stress, p' or q' below 0) and the
// Mohr circles reaching a negative effective stress. With `said`, the box holds Calculate's lines before these: a
// specimen's blanks, and the pore pressures above a cell pressure named there, are not said again, and results the
// failure line leaves blank are said in a line, their cause being among those named.
TriaxialAnalysis AnalyseFailure(const std::array<TriaxialSpecimenInput, kTriaxialSpecimens> &input,
                                const std::array<TriaxialCalcSaid, kTriaxialSpecimens> &said = {});

} // namespace gv
