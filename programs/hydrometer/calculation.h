#pragma once
// The hydrometer analysis: the jar set-up, the calibration of the hydrometer by two least-squares lines, and the
// grain size of every timed reading by Stokes' law. Free of widgets: everything works on the texts of the boxes
// and the grid cells, as the form holds them.
#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "platform/texttable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace gv {

// The set-up in the order HYDRO stores it: the type ("1" 151H, "2" 152H) and the set-up boxes.
enum SetupField {
    SetupType = 0,
    SetupNo,
    SetupDiameter,
    SetupSection,
    SetupV1,
    SetupV2,
    SetupVolume,
    SetupVolumeTerm,
    SetupWs,
    SetupCt,
    SetupCm,
    SetupCd,
    SetupGs,
    SetupF200,
    kSetupFields
};
// The type chosen on the form; the calculations take the 151H rule only when 151H is chosen.
enum class HydrometerType { None, H151, H152 };

// The calibration grid MSHCalibrate: a heading row and four points.
inline constexpr int kCalibrationGridRows = 5;
inline constexpr int kCalibrationGridCols = 6;
enum CalibrationColumn { CalReading = 0, CalLength, CalBulb, CalR, CalCurveA, CalCurveB };

// The readings grid MSHSize: a heading row, the start row 1 and the readings.
inline constexpr int kSizeGridCols = 13;
// The readings grid's headings as the form shows them on one line, by column.
extern const char *const kSizeCaptions[kSizeGridCols];
// Readings the project can keep: its key holds two characters.
inline constexpr int kMaxReadings = 99;
enum SizeColumn {
    SizeDate = 0,
    SizeTime,
    SizeElapsed,
    SizeR151Reading,
    SizeR151,
    SizeR152,
    SizeTemp,
    SizeRc,
    SizePercent,
    SizeDepth,
    SizeK,
    SizeDiameter,
    SizeAdjusted,
};
// The columns the user types into, of either type.
inline const QList<int> kSizeInputColumns{SizeDate, SizeTime, SizeElapsed, SizeR151Reading, SizeR152, SizeTemp};
// The computed columns, shaded on the form.
inline const QList<int> kSizeComputedColumns{SizeR151, SizeRc,       SizePercent, SizeDepth,
                                             SizeK,    SizeDiameter, SizeAdjusted};

// What a hydrometer test can give, as the messages name it. A 1000 ml jar 6 to 8.5 cm across holds 28 to 57 cm2 and
// stands about 45 cm high (5 to 10 cm across, 20 to 80 cm2, keeps any 1000 ml sedimentation cylinder); a hydrometer's
// bulb and stem displace about 60 to 70 cm3 (40 to 120 keeps the 151H, the 152H and the like); a 152H reads -5 to 60
// g/l and a 151H 0.995 to 1.038, with room for the corrections; a grain it weighs passed the No. 200 sieve.
inline const QuantityBounds kJarSectionBounds{20, 80, QStringLiteral("a cross section of a jar of 20 to 80")};
inline const QuantityBounds kVolumeBounds{40, 120, QStringLiteral("a hydrometer's volume of 40 to 120 cm3")};
// V/(2A) of those volumes over twice those cross sections: 40 / 160 to 120 / 40 cm.
inline const QuantityBounds kVolumeTermBounds{0.25, 3, QStringLiteral("a fall of the water V/(2A) of 0.25 to 3 cm")};
inline constexpr double kMostDepth = 45; // cm
inline const QuantityBounds kDepthBounds{0, kMostDepth, QStringLiteral("a depth of 0 to 45 cm")};
inline constexpr double kLeastReading = -10, kMostReading = 70;
inline const QuantityBounds kReadingBounds{kLeastReading, kMostReading, QStringLiteral("a reading R of -10 to 70")};
inline const QuantityBounds k151ReadingBounds{0.99, 1.05, QStringLiteral("a 151H reading of 0.99 to 1.05")};
inline const QuantityBounds kStokesBounds{0.005, 0.02, QStringLiteral("a factor K of 0.005 to 0.02")};
// Stokes's law at the first reading, 15 s after the start, gives up to some 0.2 mm with the bulb deep in the jar.
inline constexpr double kLeastDiameter = 0.0001, kMostDiameter = 0.25; // mm
inline const QuantityBounds kDiameterBounds{kLeastDiameter, kMostDiameter,
                                            QStringLiteral("a grain size D of 0.0001 to 0.25 mm")};

// What the boxes of a hydrometer test take: a dry sample of 50 g of a clay to 100 g of a sandy soil; a soil worth a
// hydrometer has at least 10 % finer than No.200 (less is graded by sieving alone); a meniscus of 0.5 to 3
// divisions; a zero correction of the dispersing agent of 1 to 30 divisions; a 151H's temperature correction of
// about -1 at 15 degrees to +3 at 30.
inline const QuantityBounds kSampleWeightBounds{20, 200, QStringLiteral("a dry sample of 20 to 200 g")};
inline const QuantityBounds kBulbBounds{10, 20, QStringLiteral("a hydrometer bulb of 10 to 20 cm")};
// The hydrometer is read 15 s after the start at the soonest: it has to be put in and come to rest.
inline constexpr double kFirstReading = 0.25; // min
inline constexpr double kLeastFines = 10;
inline const QuantityBounds kFinesBounds{kLeastFines, 100,
                                         QStringLiteral("a percent finer than No.200 of 10 to 100 %")};
inline const QuantityBounds kMeniscusBounds{0.5, 3, QStringLiteral("a meniscus correction of 0.5 to 3")};
inline const QuantityBounds kZeroCorrectionBounds{1, 30, QStringLiteral("a zero correction of 1 to 30")};
inline const QuantityBounds kTemperatureCorrectionBounds{-3, 4, QStringLiteral("a temperature correction of -3 to 4")};

// The caption a soil constant's box has on the form for the type (the correction boxes change with it).
QString setupCaption(int field, HydrometerType type);

// Jar cross-section A = d^2 x (22/7) / 4, "#0.00"; blank, the diameter noted in `missing`, when the diameter is
// blank, not a number or not above 0.
QString jarCrossSection(const QString &diameter, MissingInputs &missing);

// V = V2 - V1 in the general number form, and V/(2A) "#0.00" with A from the cross-section box. V1 or V2 blank, not
// a number or not above 0, or V1 not below V2, leaves both blank; a cross-section blank, not a number or not above 0
// leaves V/(2A) blank; each with a message.
struct HydrometerVolume {
    QString volume;
    QString volumeTerm;
    QString message;
};
HydrometerVolume hydrometerVolume(const QString &v1, const QString &v2, const QString &crossSection);

// One fitted calibration line H = intercept + slope x R, single precision.
struct CalibrationLine {
    float intercept = 0;
    float slope = 0;
};

// The calibration chart's axes: x to Xmax by xstep a division of dx twips, y to Ymax by ystep a division of dy
// twips (5 each, raised through 10, 20, 50, ... where the divisions would crowd).
struct CalibrationScale {
    int xmax = 0, ymax = 0, nx = 0, ny = 0, dx = 0, dy = 0;
    double xstep = 5, ystep = 5;
    bool ok() const { return nx > 0 && ny > 0 && dx > 0 && dy > 0; }
};
// The axes from the largest R and the largest depth plotted (in order, R of row 4 and the Curve A depth of row 1),
// for a plot of W x H twips.
CalibrationScale calibrationScale(double rMax, double hMax, double width, double height);

// What the calibration chart draws: the four points of each curve and, when fitted, both lines.
struct CalibrationPlot {
    bool drawn = false;
    // Curve B's depths are worked (hb holds them); without them Curve A is drawn alone.
    bool withCurveB = false;
    double r[4]{}, ha[4]{}, hb[4]{};
    CalibrationScale scale;
    std::optional<CalibrationLine> curveA, curveB;
};

// "Calculate/Plot": columns 3 to 5 of rows 1 to 4, both fits and the equation texts. A typed cell blank or not a
// number, a length or V/(2A) not above 0, is named: R needs the reading, Curve A both lengths, Curve B Curve A and
// V/(2A). Curve A is fitted to R and its four depths, Curve B only with Curve A and its own four depths.
struct CalibrationResult {
    CalibrationPlot plot;
    // The equation boxes: intercept "0.000" and "(" slope ")" of each curve; blank without a fit.
    QString a0, b0, a1, b1;
    QStringList messages;
    // The line of `messages` naming a point off the straight line through the others, or points off one line with
    // none to tell; empty when the points lie on their line.
    QString offLine;
    bool fitted() const { return plot.curveA && plot.curveB; }
};
// The line a calibration says when Curve A is fitted and Curve B is not (V/(2A) or a Curve B depth missing).
inline const QString kOnlyCurveA = QStringLiteral("Only Curve A was fitted; the readings after 2 min need Curve B.");
// A depth of Curve A or B below 0 or too wide for its column, or an R too large to be fitted, is left blank and named
// with the inputs it comes of (`volumeFrom` says what V/(2A) is worked from, see volumeTermInputs): no line is
// fitted without it.
CalibrationResult CalculateCalibration(TextTable &grid, HydrometerType type, const QString &volumeTerm,
                                       const QString &volumeFrom = QString());
// The inputs V/(2A) is worked from, by caption, for a message: the form shows their values.
QString volumeTermInputs();

// The factor a of the 152H by specific gravity, the table's to 2.95 and a = 1.65 Gs / ((Gs - 1) 2.65) beyond;
// none outside 2.45 to 3.05.
std::optional<float> gravityFactor(double gs);
// The factor K by temperature and specific gravity, each interpolated and K1, K2 taken at six decimals; the
// table's to 2.85 and K = sqrt(30 eta / (980 (Gs - Gw))) of the water's viscosity and specific gravity beyond; none
// outside 16 to 30 degrees or 2.45 to 3.05.
std::optional<double> stokesFactor(double temperature, double gs);
// Whether a temperature (16 to 30 degrees) or a specific gravity (2.45 to 3.05) lies within the table of K.
bool inStokesTemperatures(double temperature);
bool inStokesGravities(double gs);

// The boxes CalculateGrainSize reads besides the grid.
struct GrainSizeInputs {
    HydrometerType type = HydrometerType::None;
    QString gs, f200, ws, ct, cm, cd;
    QString a0, b0, a1, b1; // the equation boxes of both curves
    // Lines of the calibration said ahead of the readings' (a point left out of the lines), within the five lines.
    QStringList calibrationLines;
};

struct GrainSizeResult {
    // A heading, one line per box at fault, one per fault of more than three readings (their rows as ranges, with
    // what they share) and one per other row that lacks a result; at most five lines in all.
    QStringList messages;
    // The rows whose line names only what their own typed cells gave (a cell blank, no number or out of range, a
    // temperature off the table of K): no box and no calibration line.
    QList<int> ownCellRows;
};

// "Calculate": trailing rows with nothing typed are dropped, row 1 (the start of the test) takes "0" in its computed
// columns and keeps an elapsed time, reading or temperature typed there, named in one message as not used; every
// later row takes its computed columns; a value a row cannot have stays blank and is named in the messages. A typed
// cell or box blank, not a number or out of range is named and never read as 0: what needs it stays blank, the rest is
// worked. The specific gravity, the dry weight and the elapsed time are above 0, the water temperature within 0 to 100
// degrees. The 152H takes no temperature correction (its box is hidden).
GrainSizeResult CalculateGrainSize(TextTable &grid, const GrainSizeInputs &in);

// Characters each set-up field keeps (text(n) of HYDRO).
int setupFieldWidth(int field);
// Characters each column of the readings grid keeps (the widths of HYDRODATA).
int sizeColumnWidth(int col);
// Characters each column of the calibration grid keeps (the widths of HYDROGRAPH).
int calibrationColumnWidth(int col);

// What a key in the readings grid's editor does: the new current cell, a row appended first, and whether the
// editor takes the new cell's text (else it keeps what was typed) or is emptied.
struct SizeKeyMove {
    int row = 0, col = 0;
    bool append = false;
    bool load = false;
    bool clear = false;
};
// Up, Down, Left, Right and F1 from (row, col) in a grid of `rows` rows; no value for any other key.
std::optional<SizeKeyMove> sizeEditorKey(int key, int row, int col, int rows, HydrometerType type);

// One point of the grain-size chart: diameter in mm and adjusted percent finer.
struct GrainSizePoint {
    double d = 0, p = 0;
};
// The rows 2 on of the readings grid with a positive diameter and an adjusted percent finer, in row order.
QList<GrainSizePoint> grainSizePoints(const TextTable &grid);

} // namespace gv
