#pragma once
// The permeability calculations on the texts of the form: the sample data chain of the six typed boxes, and the
// coefficients of permeability of the constant-head and falling-head readings with their averages. Free of
// widgets: the boxes travel as a list of texts and the grids as text tables of their own size.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <QStringList>

namespace gv {

// MSHChead: row 0 holds captions, rows 1 to 10 the constant-head readings; MSHFhead: rows 0 to 7 the falling-head
// readings. Both: column 0 the reading number, columns 1 to 5 the inputs, 6 to 8 the results.
inline constexpr int kConstantGridRows = 11;
inline constexpr int kFallingGridRows = 8;
inline constexpr int kHeadGridCols = 9;
inline constexpr int kConstantReadings = 10;
inline constexpr int kFallingReadings = 8;
// Characters a box, a reading cell or a result takes: the text(10) column that stores it.
inline constexpr int kPermeabilityWidth = 10;

enum HeadGridColumn {
    kColNo = 0,
    kColLength = 1,    // sample length L, cm
    kColTemp = 2,      // water temperature T, degrees Celsius
    kColHead = 3,      // constant head h, or the starting head h0 of the falling head, cm
    kColDischarge = 4, // discharged volume Q, cm^3, or the final head h1 of the falling head, cm
    kColTime = 5,      // time t, s
    kColKt = 6,        // coefficient of permeability at T, cm/s
    kColRatio = 7,     // viscosity ratio ut/u20
    kColK20 = 8,       // coefficient of permeability at 20 degrees, cm/s
};

// The sample boxes, the burette boxes and the four averages, in the column order of the sample row.
enum SampleBox {
    kDia,
    kHeight,
    kArea,
    kVolume,
    kIWSP,
    kFWSP,
    kWSC,
    kWU,
    kWcontent,
    kDUW,
    kGs,
    kE, // twelve sample boxes
    kDiaBurette,
    kBurette, // burette line
    kKt,
    kK20,
    kFkt,
    kFk20, // the four averages
    kSampleBoxes,
    kAverageBox = kKt // the first of the averages: the boxes before it are text boxes
};

// The caption the form shows for a box (for the averages, which test and which coefficient).
QString sampleBoxCaption(int box);

// What the apparatus can hold, as a message names it: a mold or cell 30 to 300 mm across, the largest of them holding
// about 15 000 cm^3 and weighing with its soil about 15 kg; a burette or standpipe 2 to 50 mm across (the stands carry
// tubes of about 3 to 25 mm; below 2 mm water climbs over 15 mm up the bore and spoils every head read).
inline const QuantityBounds kSpecimenAreaBounds{1, 1000, QStringLiteral("an area of a specimen of 1 to 1000 cm2")};
inline const QuantityBounds kSpecimenVolumeBounds{0, 30000, QStringLiteral("a volume of a specimen of 0 to 30000 cm3")};
inline const QuantityBounds kSoilMassBounds{0, 50000, QStringLiteral("a mass of soil of 0 to 50000 g")};
inline const QuantityBounds kBuretteAreaBounds{
    0.03, 20, QStringLiteral("a burette area of 0.03 to 20 cm2 (a bore of 2 to 50 mm)")};
// What a soil specimen in a permeameter has: a height from a 2 cm ring to a 60 cm column; a water content up to a
// peat's 500 %; solids from a peat's 1.2 to an iron-rich soil's 4.0; a void ratio from a dense gravel's 0.1 to a peat's
// 15; a wet density from a saturated peat's 0.9 to a dense gravel's 2.6 g/cm^3; a dry density from a dry peat's 0.1 to
// a dense gravel's 2.4 (a range over tenfold, as peat and gravel are both tested).
inline const QuantityBounds kSpecimenHeightBounds{1, 60, QStringLiteral("a specimen's height of 1 to 60 cm")};
inline const QuantityBounds kSpecimenWaterBounds{0, 500, QStringLiteral("a specimen's water content of 0 to 500 %")};
inline const QuantityBounds kSpecimenWetDensityBounds{0.9, 2.6,
                                                      QStringLiteral("a specimen's wet density of 0.9 to 2.6 g/cm3")};
inline const QuantityBounds kSpecimenDryDensityBounds{0.1, 2.4,
                                                      QStringLiteral("a specimen's dry density of 0.1 to 2.4 g/cm3")};
inline const QuantityBounds kSpecimenVoidBounds{0.1, 15, QStringLiteral("a specimen's void ratio of 0.1 to 15")};
// The most a specimen's degree of saturation, w Gs / e, can be worked out as, %: its voids hold no more water than
// fills them, and a few percent over 100 is the scatter of the weighings of a saturated specimen.
inline constexpr double kMostSaturation = 105;
inline const QuantityBounds kSpecimenGravityBounds{1.2, 4.0,
                                                   QStringLiteral("a specific gravity of soil solids of 1.2 to 4.0")};
// The readings of one specimen give one coefficient: a K20 more than half a log cycle (over 3 times) off the
// median of the others is a slipped reading, a unit or a digit slipped moving it a whole cycle.
inline constexpr double kReadingsAgreeLog10 = 0.5;
inline constexpr int kReadingsAgreeFactor = 3;
// Water's viscosity at 0 to 50 degrees C over that at 20: 1.79 to 0.55. The ratio's formula passes 1.8 below about
// 3 degrees and falls under 0.5 above about 53.
inline const QuantityBounds kViscosityRatioBounds{0.5, 1.8, QStringLiteral("a viscosity ratio of 0.5 to 1.8")};

// The sample row's texts: one per SampleBox.
using SampleTexts = QStringList;
SampleTexts emptySampleTexts();

// Enter in one of the six typed boxes (kDia, kHeight, kIWSP, kFWSP, kWcontent, kGs): every derived box is computed
// again from all the boxes, so none stays stale or empty while its inputs give it. A derived box whose input is
// blank, no number or outside its range (every typed box but the water content above 0, the final mass 0 or more: a
// pan tared on the balance) is left empty, and so is
// the mass of soil in the cell when the final mass is above the initial one. A wet or dry density beyond a density of
// soil (above 3.0 g/cm^3 or below 0.05) is left empty with what is worked from it, and so is a void ratio beyond one.
// The messages speak of the boxes the entered one feeds: that box itself when it is no number or outside its range, the
// masses out of order, a zero divisor, a density no soil has or a result too wide for its column (which leaves the box
// empty), each naming the boxes it comes from with their values. Returns the messages; the box the focus moves to is
// nextSampleBox().
QStringList SampleEnterStep(SampleTexts &boxes, int typedBox);
// The typed box after `typedBox` in the Enter cycle.
int nextSampleBox(int typedBox);
// Every derived box worked out again from the six typed boxes, as "Calculate" does before the readings. Named: each
// typed box that is no number or outside its range, each blank one that alone keeps a derived box empty, then the
// masses out of order, a zero divisor or a result too wide for its column.
QStringList WorkOutSampleBoxes(SampleTexts &boxes);
// The burette's inside cross-section from its diameter, to three significant figures (threeFigures): the falling
// head works with the area as shown. Empty for a diameter blank, no number or not above 0, or an area too wide for
// its column or beyond a burette's (kBuretteAreaBounds).
QString buretteAreaText(const QString &diameter);
// A value to three significant figures: "0.196", "1.96", "19.6", "196", "1960"; below 0.001 as "1.96E-04".
QString threeFigures(double value);

// ut/u20 at T degrees Celsius: 2.2902 x 0.9842^T / T^0.1702; none for T <= 0.
std::optional<double> viscosityRatio(double celsius);

// A coefficient as its grid or label shows it, with at least three significant figures: the fixed pattern, or
// "0.00E+00" where that pattern would show fewer ("0.000001" for 8.72E-07).
QString coefficientText(double value, QStringView fixedPattern);

// What "Calculate" did: its messages, one per failing reading, and whether it ended at the missing burette.
// A message line about one reading worked out from that reading's own cells alone (an input blank or out of range, h1
// not below ho, a temperature that gives no ratio): `row` of MSHFhead when `falling`, else of MSHChead.
struct ReadingLine {
    QString line;
    bool falling = false;
    int row = 0;
};

struct PermeabilityCalcStatus {
    QStringList messages;
    bool buretteMissing = false;
    QList<ReadingLine> readingLines; // those of `messages` worked out from one reading's cells alone
};

// The column heading the form shows over column `col` of MSHChead (or of MSHFhead when fallingHead).
QString headColumnCaption(bool fallingHead, int col);

// "Calculate": Kt, ut/u20 and K20 of every constant-head reading (MSHChead) and falling-head reading (MSHFhead),
// the burette area and the four averages (into `boxes`). A blank row is no reading; a reading with an input blank,
// no number or outside its range (length, heads and time above 0, the temperature within 0 to 100 degrees Celsius,
// the discharge 0 or more), a falling head h1 not below ho (each named by test, reading and column heading), or
// with impossible arithmetic, has its results emptied and is named, and the readings after it are still computed.
// The area and the burette diameter are read as typed (a diameter below 0 is named); the burette area is shown to
// 0.01 cm^2 but used unrounded. K20 and the averages take the unrounded Kt.
// A result too wide for its column names the reading's inputs it comes from, with their values; a sample area or
// burette area that leaves every reading empty is named once for the readings of each test, as a range.
// A reading whose Kt is 0 (no discharge) is named and left out of the averages. The falling-head
// test is skipped when its grid holds no input. Averages count the readings that have results; with none they are
// empty.
PermeabilityCalcStatus CalculatePermeability(TextTable &constant, TextTable &falling, SampleTexts &boxes);

// The message shown when the falling-head test has readings but no burette diameter.
inline const QString kBuretteMessage =
    QStringLiteral("For Falling Head Test, you must input diameter of burette before.");

} // namespace gv
