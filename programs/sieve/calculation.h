#pragma once
// The sieve analysis worked on plain text tables (no widgets): the sieve list, the weights retained and the
// percentages of "Calculate", and the grading curve of "Plot Graph" with D60, D30, D10, Cu and Cc.
#include "platform/texttable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace gv {

// The readings grid MSHSieve: heading row and ten sieve rows, eight columns.
inline constexpr int kSieveRows = 10;
inline constexpr int kSieveGridRows = kSieveRows + 1;
inline constexpr int kSieveGridCols = 8;
// Characters a computed value may take: the width of the columns that store them.
inline constexpr int kSieveValueWidth = 10;
enum SieveColumn {
    SieveName = 0,     // five blanks and the designation
    SieveOpening = 1,  // mm, as the list writes it
    SieveWeight = 2,   // empty sieve, g
    SieveWithSoil = 3, // sieve and soil retained, g
    SieveRetained = 4,
    SieveCumulative = 5,
    SieveCumPercent = 6,
    SievePassing = 7,
};

// One sieve of the list (SieveSizeTable): its list text (trailing blanks kept), designation and opening in mm.
struct SieveSize {
    QString listText;
    QString designation;
    QString opening; // empty for the Pan
};
const QList<SieveSize> &SieveSizeTable();
// An item of lstSieve: ten blanks and the list text.
QString sieveListItem(int index);

// The nominal size in mm of a trimmed designation among the twelve sieves; none for "Pan" and anything else.
std::optional<double> sieveNominalSize(const QString &designation);

// What a list pick writes: row `row` of the grid gets five blanks and the trimmed item in column 0 and, for a
// sieve, its opening in column 1 (the Pan keeps the old opening). False when the row is not one of the ten.
bool writeSieveChoice(TextTable &grid, int row, const QString &item);

// The sample boxes that the calculation reads.
struct SieveSample {
    bool prewashed = false;
    QString original; // txtGsoil: dry weight before washing
    QString washed;   // txtDwp: dry weight after prewashing
    QString loss;     // txtWl: washing loss
};

// The heaviest weighing a sieve analysis can take, g, and its bounds as a message names them: a sieve with its soil,
// a sample or the weight retained past it is none a balance of the laboratory weighs.
inline constexpr double kSieveMostWeight = 50000;
inline constexpr char kSieveWeightBounds[] = "a weight of 0 to 50000 g";

// The most the weights retained may differ from the sample weighed, % of it, as the report page states.
inline constexpr double kSieveMostError = 0.5;

// Characters the project file keeps of the washing loss.
constexpr int kWashingLossWidth = 10;

// The washing loss that Enter in txtDwp writes: the original less the washed weight, in plain form to the decimal
// places of the weights (fewer where it would not fit its column); blank when either is blank, not a number or
// heavier than any sieve analysis weighs.
QString washingLoss(const QString &original, const QString &washed);

struct SieveCalcResult {
    QString error;        // txtErr: "-0.25%", or blank when the reference weight is 0
    QStringList messages; // what was left blank and why
};

// "Calculate": columns 4 to 7 of every row with a designation and the error of the test. For a prewashed sample
// the percentages count the washing loss in the total and take the dry weight before washing as reference; rows
// whose cumulative includes the loss read 100.00 and 0.00. A value wider than its stored column is left blank.
// A weight or box that is blank, not a number or out of range is named and never read as 0: the row's retained
// weight, the cumulative from that row down, and the total with the error and every percentage that needs it stay
// blank. A percent passing above 100 % is left blank and named once with the input that gave it (see
// sievePassingBeyond); a value too wide to be saved is left blank and named with its column and value. Sieve
// weights are 0 or more (0 on a balance tared with the sieve) and not above the sieve with its soil; the
// sample weights are above 0 (the washing loss 0 or more), the weight after prewashing not above the weight before
// washing.
SieveCalcResult CalculateSieve(TextTable &grid, const SieveSample &sample);

// The rows whose percent passing would be above 100 % (or below 0), worked from the retained and cumulative weights
// (columns 4 and 5) and the dry weight of the original sample as typed, and the one line that names them with their
// values and the input that gave them: the row retaining more than the whole sample by its two weights when the
// other sieves fit in the sample, else for a prewashed sample (`washed`: its dry weight after prewashing) whose
// sieves retain more than that weight, that weight, else the dry weight of the original sample. Nothing when every
// row is within 0-100 % or a weight or the dry weight is missing.
struct SievePassingBeyond {
    QList<int> rows;
    QString line;
};
SievePassingBeyond sievePassingBeyond(const TextTable &grid, const QString &original,
                                      const QString &washed = QString());

// The points grid MSHData: opening and percent passing of the rows above the first without an opening.
TextTable sievePoints(const TextTable &grid);

// What "Plot Graph" leaves: points, the samples of the drawn curve, the D-values and the coefficient texts.
struct SieveGrading {
    TextTable points{1, 2};
    TextTable samples{2, 2}; // MSH3: the monotone curve from the coarsest size down
    bool curve = false;      // the curve could be drawn
    bool noPassing = false;  // a point has no percent passing: nothing is drawn and nothing printed
    QString d60, d30, d10;   // three decimals, or empty
    QString cu, cc;          // " Cu = 1.67", " Cc = 1.07", or empty
    QStringList messages;
};

// The D-value for a limit: the size where the straight segment on the log size axis between the first two
// neighbouring points (coarse to fine) whose percent passing brackets the limit crosses it, in three decimals;
// empty when no such pair is found.
QString sieveDValue(const TextTable &points, double limit);

// The bounds of the coefficients a grading can give: Cu is 1 for grains of one size, about 1000 for a glacial till;
// Cc about 1 to 3 for a well-graded soil, far off either way for a gap-graded one.
struct SieveCoefficientBounds {
    double low, high;
    const char *what;
};
inline constexpr SieveCoefficientBounds kSieveCuBounds{1, 10000, "a uniformity coefficient of 1 to 10000"};
inline constexpr SieveCoefficientBounds kSieveCcBounds{0.01, 100, "a coefficient of curvature of 0.01 to 100"};

// Cu = D60 / D10 and Cc = D30^2 / (D10 D60) from the D texts; none when D10 or D60 is missing or 0.
struct SieveCoefficients {
    std::optional<double> cu, cc;
};
SieveCoefficients sieveCoefficients(const QString &d60, const QString &d30, const QString &d10);

// "Plot Graph" without the drawing: points, the monotone cubic on (log10 size, passing) sampled at the interval
// text (a pair of sieves more than 5000 intervals apart 1000 times a decade on the log size axis instead), D-values
// and coefficients. Fewer than three points, a point without a percent passing, an opening below 0,
// sizes that do not strictly decrease, a percent passing outside 0-100 % or a bad interval give the points only,
// with a message. For a missing percent passing the message says why from `sample` (the boxes as typed): the dry
// weight of the original sample when it is blank, not a number or 0; else what "Calculate" says of these inputs
// when the grid holds what it gives, or that "Calculate" is still to be pressed.
SieveGrading PlotSieveGrading(const TextTable &grid, const QString &interval,
                              const std::optional<SieveSample> &sample = std::nullopt);

} // namespace gv
