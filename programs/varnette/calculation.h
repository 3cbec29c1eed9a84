#pragma once
// The consistency limits calculations, free of widgets: the water contents and limits of the liquid, plastic and
// shrinkage limit trials ("Calculate"), and the flow curve with the liquid limit at 25 blows and the consistency
// indices ("Plot Graph"). The grids' texts are read and written as the form's grids hold them, one trial per column.
#include "frame/form/resultplaces.h"
#include "platform/texttable.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace gv {

inline constexpr int kTrials = 5;
inline constexpr int kTrialGridCols = kTrials + 1;

// The liquid limit grid "MSHLL".
inline constexpr int kLiquidGridRows = 8;
inline constexpr int kLiquidBlowsRow = 1, kLiquidCanWetRow = 2, kLiquidCanDryRow = 3, kLiquidCanRow = 4;
inline constexpr int kLiquidWaterRow = 5, kLiquidDrySoilRow = 6, kLiquidWaterContentRow = 7;

// The plastic limit grid "MSHPL".
inline constexpr int kPlasticGridRows = 9;
inline constexpr int kPlasticCanWetRow = 1, kPlasticCanDryRow = 2, kPlasticCanRow = 3;
inline constexpr int kPlasticWaterRow = 4, kPlasticDrySoilRow = 5, kPlasticWaterContentRow = 6;
inline constexpr int kPlasticLimitRow = 7, kPlasticAverageRow = 8;

// The shrinkage limit grid "MSHShrinkage" (mercury method).
inline constexpr int kShrinkageGridRows = 16;
inline constexpr int kDishNumberRow = 1, kWetSoilDishRow = 2, kDishRow = 3, kDrySoilDishRow = 4;
inline constexpr int kMercuryDishRow = 5, kMercuryTrayRow = 6, kTrayRow = 7;
inline constexpr int kWetSoilRow = 8, kDrySoilRow = 9, kMercuryRow = 10, kMercuryVolumeRow = 11;
inline constexpr int kDisplacedMercuryRow = 12, kDryVolumeRow = 13, kShrinkageLimitRow = 14;
inline constexpr int kShrinkageAverageRow = 15;

// The density of mercury, g/cm^3.
inline constexpr double kMercuryDensity = 13.53;
// Characters a computed value may take: the width of the columns that store it.
inline constexpr int kResultWidth = 10;
// What this test's results can be on the fine soil it is made on, narrower than their quantities': a can or dish holds
// some tens of grams of soil, a shrinkage dish 20 to 40 cm3 of mercury (about 270 to 540 g at 13.53 g/cm3), a glass cup
// up to about 100 cm3; a lean silt's liquid limit is about 15 %, a sodium bentonite's up to about 700 %; plastic limits
// run from a silt's 10 % to a bentonite's or an organic clay's few hundred; a shrinkage limit lies under the plastic
// limit, 6 to 30 % for clays; a flow curve falls 5 to 20 % of water a log cycle of blows for lean clays, up to some
// hundred for a bentonite.
inline const QuantityBounds kVarnetteMass{0, 500, QStringLiteral("a weighing of 0 to 500 g")};
inline const QuantityBounds kVarnetteMercury{0, 1500, QStringLiteral("a mass of mercury of 0 to 1500 g")};
inline const QuantityBounds kVarnetteMercuryVolume{0, 100, QStringLiteral("a volume of mercury of 0 to 100 cm3")};
inline const QuantityBounds kVarnetteLiquidLimit{10, 800, QStringLiteral("a liquid limit of 10 to 800 %")};
inline const QuantityBounds kVarnettePlasticLimit{5, 300, QStringLiteral("a plastic limit of 5 to 300 %")};
inline const QuantityBounds kVarnetteShrinkageLimit{0, 100, QStringLiteral("a shrinkage limit of 0 to 100 %")};
inline const QuantityBounds kVarnettePlasticity{0, 800, QStringLiteral("a plasticity index of 0 to 800 %")};
inline const QuantityBounds kVarnetteFlowIndex{0, 300, QStringLiteral("a flow index of 0 to 300 %")};
inline const QuantityBounds kVarnetteToughness{0, 10, QStringLiteral("a toughness index of 0 to 10")};
inline const QuantityBounds kVarnetteLiquidity{-1, 5, QStringLiteral("a liquidity index of -1 to 5")};

// The headings of the three grids, as the form's frames show them.
inline const QString kLiquidCaption = QStringLiteral("Liquid Limit Determination");
inline const QString kPlasticCaption = QStringLiteral("Platic Limit Determination");
inline const QString kShrinkageCaption = QStringLiteral("Shrinkage Limit Determination");

// The six result boxes and the natural water content, as texts.
struct ConsistencyResults {
    QString wn, ll, pl, pi, fi, ti, li;
    bool operator==(const ConsistencyResults &) const = default;
};

// "Calculate": the computed rows of the three grids from their typed masses. Each grid's trials end at the first
// trial column left wholly blank, the liquid limit's also at a trial of 0 blows (an absent trial, masses filled or
// not; trials typed after it are named as left out); the computed rows of the trials after the end are emptied. A
// mass that is blank, no number or not above 0 (a can, dish or tray below 0: 0 is a balance tared with it), or a pair
// of masses out of order (a can, dish or tray above itself with its contents, dry soil above wet), leaves what rests
// on it blank, the other trials computed; a dry-soil divisor of 0 or a value too wide for its column leaves that cell
// (and what rests on it) blank. A number of blows below 0 is named only: the water content does not need it. The
// messages name each such input by its grid, trial and row caption, and each trial left blank.
QStringList CalculateLimits(TextTable &liquid, TextTable &plastic, TextTable &shrinkage);

// What the pages print of each grid: every typed weight or blow count "Calculate" names as no number or outside its
// range (a weight not above 0; a can, dish or tray below 0; a blow count below 0) blank, the rest as typed.
TextTable printedLiquidTrials(const TextTable &liquid);
TextTable printedPlasticTrials(const TextTable &plastic);
TextTable printedShrinkageTrials(const TextTable &shrinkage);

// The water-content axis of the flow curve runs from 0 to 10 * the result: the largest water content of the five
// liquid limit columns, rounded half to even, integer-divided by 10, plus 1.
int flowAxisSteps(const TextTable &liquid);

// The flow curve as "Plot Graph" leaves it for the graph pictures.
struct FlowCurve {
    bool plotted = false;  // false: the pictures show their cleared frames only
    int steps = 1;         // the water-content axis top is 10 * steps
    QList<QPointF> points; // (blows, water content) of the trials plotted
    bool fitted = false;   // a flow line was fitted
    double slope = 0;      // w = intercept + slope * log10 N
    double intercept = 0;
    double liquidLimit = 0; // w(25), when fitted
    QString missing;        // what the flow line lacks, said on the graph when none was fitted

    // The fitted water content at N blows.
    double waterContent(double blows) const;
};

// What "Plot Graph" gives: the curve, the result boxes (the natural water content as given) and its messages.
struct FlowPlot {
    FlowCurve curve;
    ConsistencyResults results;
    QStringList messages;
};

// "Plot Graph": points and least-squares flow line of the liquid limit trials up to one of 0 blows (absent, as at
// "Calculate"; a trial whose number of blows is blank or no number is left out and named), LL at 25 blows, the mean
// plastic limit and the indices PI, FI, TI and LI. What cannot be computed is blank, with a message; the natural water
// content is named when it is blank or no number.
FlowPlot PlotFlowCurve(const TextTable &liquid, const TextTable &plastic, const QString &naturalWater);

} // namespace gv
