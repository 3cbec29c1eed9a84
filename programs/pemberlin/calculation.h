#pragma once
// The specific gravity calculations, free of widgets: the flask calibration fit W = A e^(B T) through ln W against
// T with the chart's axes, the formula text and its reading back, the water density table, and the trials' Gs.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

namespace gv {

// MSHCalibration: row 0 captions, rows 1 to 7 the points; column 1 flask + water (g), column 2 temperature.
constexpr int kCalibrationGridRows = 8, kCalibrationGridCols = 3, kCalibrationPoints = 7;
constexpr int kColFlaskWater = 1, kColTemp = 2;
// MSHSpecific: row 0 trial numbers, column 0 captions; trial j is column j; one quantity per row.
constexpr int kSpecificGridRows = 11, kSpecificGridCols = 4, kTrials = 3;
enum SpecificRow {
    kRowTemp = 1,   // temperature (input)
    kRowFwater = 2, // flask + water at the temperature (computed)
    kRowFwsoil = 3, // flask + water + soil (input)
    kRowCan = 4,    // container number (input)
    kRowDscan = 5,  // dry soil + container (input)
    kRowWcan = 6,   // container (input)
    kRowDsoil = 7,  // dry soil (computed)
    kRowGt = 8,     // correction factor GT (computed)
    kRowGs = 9,     // specific gravity (computed)
    kRowGsAvg = 10, // average specific gravity (computed)
};
// What a trial's worked weights, correction factor and specific gravity can be in this test: a 100 ml pycnometer
// filled to its mark weighs about 150 g with its water, a 1000 ml flask about 1400 g; such flasks take about 10 g of a
// fine soil up to about 500 g of a sand; water's density at the 4 to 50 degrees C a laboratory tests at (below 0.985
// the water is hotter than about 56 degrees C); the solids of organic silts and clays about 2.0 to 2.5, of quartz
// sands 2.65, of clays 2.7 to 2.8 and of iron-rich laterites up to about 3.2.
inline const QuantityBounds kFlaskWaterBounds{100, 2000, QStringLiteral("a flask + water weight of 100 to 2000 g")};
inline const QuantityBounds kDrySoilBounds{10, 1000, QStringLiteral("a dry soil weight of 10 to 1000 g")};
inline const QuantityBounds kCorrectionBounds{0.985, 1.002, QStringLiteral("a correction factor of 0.985 to 1.002")};
inline const QuantityBounds kSolidsBounds{2.0, 3.2, QStringLiteral("a specific gravity of soil solids of 2.0 to 3.2")};

// Characters every stored value takes (the text(10) columns).
constexpr int kSpecificWidth = 10;

// The fitted calibration with the chart's scales. Ranges and labels are single precision, as the chart shows them.
struct CalibrationFit {
    bool fitted = false;   // a formula was written; "Calculate" may run
    QList<QPointF> points; // (T, W) of the points in the fit, drawn as dots
    float minT = 0, maxT = 0, minW = 0, maxW = 0;
    int nX = 0;                            // temperature intervals of 2 degrees
    int nY = 0;                            // weight intervals, at most 10
    double top = 0, bottom = 0, stepW = 0; // weight axis: nY intervals of stepW from bottom to top
    double A = 0, B = 0;
    QString formula;      // "y = 652.13e^(-0.000143x)"
    QStringList messages; // points left out, or why there is no fit
    QList<int> leftOut;   // the grid rows of the points named and left out of the fit
};

// The fit through the points of MSHCalibration's text, rows 1 to 7: a blank row is no point; a point with a value
// blank or no number, a weight not above 0 or a temperature outside 0 to 100 degrees Celsius (each named by point
// and column heading) is left out with a message and the points after it still count; so is a value beyond the
// single precision the chart holds its range in, named with its value. No fit from fewer than two
// points or a single temperature. The weight axis reaches from a gram below the lightest point to a gram above the
// heaviest in at most ten intervals of a readable step (1, 2 or 5 x 10^n, the axis starting on a whole step). A point
// whose distance from the fitted curve is more than 10 times the median distance of the points (and 0.01 g or more)
// is named and left out: the formula, the chart and the specific gravities rest on the other points. So is, then, of
// three points or more, one whose flask + water lies more than 20 % from the median of the points: no flask filled to
// its mark weighs so at another temperature (water is 4.2 % lighter at 100 degrees than at 0).
CalibrationFit FitCalibration(const TextTable &calibration);

// The formula text of A and B: "y = " A "#0.00" "e^(" B "#0.000000" "x)".
QString calibrationFormula(double A, double B);
// A and B read back from a formula text in that shape (also typed by hand): "y", "=", A, "e^(", B, "x)" with blanks
// free between them and nothing else; A and B numbers as a cell takes them, A above 0. None when it does not read so.
std::optional<QPointF> readCalibrationFormula(const QString &formula);

// How a message names the input in column `col` of calibration point `point`, and in row `row` of trial `trial`:
// the point or trial with the column heading or row caption the form shows.
QString calibrationInputName(int point, int col);
QString specificInputName(int row, int trial);

// The density of water (g/cm3) at the whole degrees of t, 0 to 99; none outside that range.
std::optional<double> LookUpWaterDensity(double t);

// The name of the formula box above "Plot Graph Calibration", which shows no caption of its own.
inline const QString kFormulaCaption = QStringLiteral("Calibration Formula");

// The warning shown when "Calculate" finds the formula box empty.
inline const QString kPlotFirstMessage = QString::fromUtf8("กรุณากดปุ่ม Plot Graph Calibration ก่อน");

// "Calculate" on MSHSpecific's text with the formula text: rows 2, 7, 8, 9 of every trial with an input and the
// average of the Gs present in row 10 (from trial 1 to the last trial). A column without input is no trial. Each
// input blank, no number or outside its range (weights above 0 and the container's 0 or more, the temperature within 0
// to 100 degrees Celsius), and a container above container + dry soil, is named by trial and row caption; a result that
// needs it, or that cannot be had (a Gs whose displaced water is not above 0), stays blank and is named by trial; what
// does not need it is still computed. A Gs beyond that of any soil's solids is named with the weights it was worked
// from, left blank and out of the average.
QStringList CalculateSpecificGravity(TextTable &specific, const QString &formula);

// What the page prints of the points and the trials: a point named and left out of the fit blank, and each trial input
// "Calculate" names as no number or outside its range (weights above 0, the container's 0 or more, the temperature
// within 0 to 100 degrees Celsius) blank.
TextTable printedCalibration(const TextTable &calibration, const CalibrationFit &fit);
TextTable printedTrials(const TextTable &specific);

} // namespace gv
