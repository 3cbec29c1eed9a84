#pragma once
// The probing calculation, free of widgets: per 0.2 m layer the blow count N, the corrected count N' and the
// ultimate bearing capacity for clay and for sand, and the average allowable capacities over a depth range.
#include "platform/texttable.h"

#include <QString>
#include <QStringList>

namespace gv {

inline constexpr int kProbingLayers = 30;       // layers of 0.2 m down to 6.00 m
inline constexpr double kProbingLayerDepth = 0.2;
inline constexpr int kResultCols = 5;           // bottom depth, N, N', clay, sand

// A count cell that holds no reading: empty or blanks only. A typed 0 is a reading.
bool isBlankCount(const QString &text);

// N' for a count as typed: the text itself up to 15, else Int(15 + (N - 15) / 2) as a whole number.
QString correctedCount(const QString &count);
// The ultimate bearing capacities for N' (t/m^2), "#0.00", or "-" where the formatted value is negative.
QString clayCapacity(double correctedN);
QString sandCapacity(double correctedN);

// The bottom depths of the layers, "#0.00": 0.20 .. 6.00.
QString layerBottom(int layer);

struct BearingResults {
    TextTable rows{kProbingLayers, kResultCols}; // column 0 the bottom depth; rows below the profile blank
    int layers = 0;                              // computed layers: those above the first blank count
    QString clay, sand;                          // the averages; blank when refused
    QString refusal;                             // why the averages are blank; empty when they were computed
};

// From the counts of layers 0..29 (as typed) and the From and To boxes: the results grid and the averages.
// Layers end at the first blank count. No range (both boxes read 0) averages the computed layers from the top;
// otherwise the layers from round(From / 0.2) (halves to even) whose bottom lies at most To deep, each layer
// with a result counting once (a sand "-" as 0).
BearingResults CalculateBearingCapacity(const QStringList &counts, const QString &from, const QString &to);

} // namespace gv
