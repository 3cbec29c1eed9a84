#include "programs/compaction/calculation.h"

#include "frame/project/columnfit.h"
#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"
#include "tools/spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace gv {

namespace {

// The two cans of one point hold one soil at one water content: they agree within 1 % of water content or a tenth of
// it, whichever is larger.
const ReplicateTolerance kCanAgreement{1.0, 0.1};
// Every result column of WATER and DENSITY is text(10).
constexpr int kResultWidth = 10;
// The most and least a compacted soil's wet density can be, g/cm3: anything beyond is a slip of the mold or the
// weights.
const double kMostDensity = kCompactedWetDensity.high;
const double kLeastDensity = kCompactedWetDensity.low;
// The steps the optimum is sought over at the most: far more than any compaction test's water contents walk, and
// worked within half a second.
constexpr double kMostPeakSteps = 1e8;
// The rows of the drawn curve at the most: finer than a printer's dots across the plot.
constexpr double kMostCurveRows = 4000;

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A value the program wrote into a computed cell; none for a blank cell.
std::optional<double> written(const QString &text)
{
    return strictNumber(text);
}

QString canName(int c)
{
    return QStringLiteral("Can %1 (sample %2)").arg(c).arg((c + 1) / 2);
}
QString pointName(int p)
{
    return QStringLiteral("Point %1").arg(p);
}

// The line naming the results of a can or point left blank for want of a value they need.
QString leftBlank(const QString &name, const QStringList &results)
{
    QStringList quoted;
    for (const QString &r : results)
        quoted << QStringLiteral("\"%1\"").arg(r);
    return QStringLiteral("%1: %2 %3 left blank.")
        .arg(name, listed(quoted), quoted.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// Writes a result in "#0.00" when it fits its column and returns it as the cell reads; none (the cell left blank)
// when it does not fit.
std::optional<double> writeResult(TextTable &t, int row, int col, double value)
{
    const ColumnText text = formatForColumn(value, u"#0.00", kResultWidth);
    t.setCell(row, col, text.stored());
    return text.fits ? written(text.text) : std::nullopt;
}

// A number in four significant digits, as a message names a value far out of its range ("2.441E+301").
QString fourDigits(double value)
{
    return readableNumber(Val(QString::number(value, 'g', 4)));
}

// A computed value as a message names it: two decimals, or four significant digits when that is wider than 15
// characters.
QString valueText(double value)
{
    const QString text = Format(value, u"#0.00");
    return text.size() <= 15 ? text : fourDigits(value);
}

// The line naming a value that does not fit its column, with the value, and what is left blank.
QString tooWideLine(const QString &name, const char *what, double value, const char *unit)
{
    return QStringLiteral("%1: the %2, %3%4, is too wide for its column and is left blank.")
        .arg(name, QString::fromLatin1(what), valueText(value), QString::fromLatin1(unit));
}

} // namespace

CompactionStatus CalculateWaterContent(TextTable &water)
{
    CompactionStatus status;
    for (int c = 1; c <= kCans; ++c) {
        for (int row : {kCanWaterRow, kCanDrySoilRow, kCanWaterContentRow})
            water.setCell(row, c, QString());
        if (blank(water.cell(kCanWetRow, c)) && blank(water.cell(kCanDryRow, c)) && blank(water.cell(kCanTareRow, c)))
            continue; // an unused can
        const QString name = canName(c);
        MissingInputs inputs;
        auto title = [&](const char *row) {
            return QStringLiteral("%1, can %2 (sample %3)").arg(QString::fromLatin1(row)).arg(c).arg((c + 1) / 2);
        };
        const QString wetName = title("Wt. of Can + Wet Soil"), dryName = title("Wt. of Can + Dry Soil"),
                      tareName = title("Wt. of Can");
        // The weights with soil are above 0, the can 0 or more (0 on a balance tared with it); the can holds its dry
        // soil and the dry soil weighs no more than the wet.
        const std::optional<double> wet = inputs.read(water.cell(kCanWetRow, c), wetName, Allowed::AboveZero);
        const std::optional<double> dry = inputs.read(water.cell(kCanDryRow, c), dryName, Allowed::AboveZero);
        const std::optional<double> tare = inputs.read(water.cell(kCanTareRow, c), tareName, Allowed::ZeroOrMore);
        // A line on two weights names the can once, with the first.
        const bool dryBelowWet = inputs.ordered(dry, dryName, wet, QStringLiteral("Wt. of Can + Wet Soil"));
        const bool tareBelowDry = inputs.ordered(tare, tareName, dry, QStringLiteral("Wt. of Can + Dry Soil"));
        status.messages << inputs.lines();

        // What does not need a missing weight is still worked out.
        QStringList blanked;
        bool wide = false;
        std::optional<double> waterWeight, drySoil;
        // A weight beyond any the laboratory's balances weigh is left blank as one too wide is, named for its bounds.
        bool beyond[2] = {};
        auto weight = [&](int row, double value, bool &over) -> std::optional<double> {
            over = std::isfinite(value) && value > kWeightBounds.high;
            return over ? std::nullopt : writeResult(water, row, c, value);
        };
        if (dryBelowWet) {
            waterWeight = weight(kCanWaterRow, *wet - *dry, beyond[0]);
            wide = !waterWeight;
        } else {
            blanked << QStringLiteral("Wt. of Water");
        }
        if (tareBelowDry) {
            drySoil = weight(kCanDrySoilRow, *dry - *tare, beyond[1]);
            wide = wide || !drySoil;
        } else {
            blanked << QStringLiteral("Wt. of Dry Soil");
        }
        if (wide && !inputs.isEmpty()) {
            // A weight named above as out of order or out of range gives the one too wide: it is left blank with the
            // others.
            if (!waterWeight)
                blanked << QStringLiteral("Wt. of Water");
            if (!drySoil)
                blanked << QStringLiteral("Wt. of Dry Soil");
            blanked.removeDuplicates();
            blanked << QStringLiteral("Water Content");
        } else if (wide) {
            // The weight too wide, with the two weights it is the difference of.
            const bool ofWater = dryBelowWet && !waterWeight;
            const int from = ofWater ? kCanWetRow : kCanDryRow, less = ofWater ? kCanDryRow : kCanTareRow;
            status.messages << QStringLiteral("%1: the weight of %2, %3 g (\"%4\" %5 less \"%6\" %7), %8: it and "
                                              "the water content are left blank.")
                                   .arg(name, ofWater ? QStringLiteral("water") : QStringLiteral("dry soil"),
                                        valueText(ofWater ? *wet - *dry : *dry - *tare),
                                        ofWater ? QStringLiteral("Wt. of Can + Wet Soil")
                                                : QStringLiteral("Wt. of Can + Dry Soil"),
                                        readableText(water.cell(from, c).trimmed()),
                                        ofWater ? QStringLiteral("Wt. of Can + Dry Soil")
                                                : QStringLiteral("Wt. of Can"),
                                        readableText(water.cell(less, c).trimmed()),
                                        beyond[ofWater ? 0 : 1] ? QStringLiteral("lies beyond ") + kWeightBounds.what
                                                                : QStringLiteral("is too wide for its column"));
        } else if (!waterWeight || !drySoil)
            blanked << QStringLiteral("Water Content");
        else if (*drySoil == 0)
            status.messages << QStringLiteral("%1: the weight of dry soil is 0, no water content.").arg(name);
        else if (const double w = *waterWeight / *drySoil * 100;
                 !withinBounds(compactedWaterBounds(), std::round(w * 100) / 100))
            // A water content no soil holds is named with the can's weights and left out of its point.
            status.messages << QStringLiteral("%1: the water content would be %2 %, beyond %3, from \"Wt. of Can + "
                                              "Wet Soil\" %4, \"Wt. of Can + Dry Soil\" %5 and \"Wt. of Can\" %6: "
                                              "it is left blank.")
                                   .arg(name, valueText(w), compactedWaterBounds().what,
                                        readableText(water.cell(kCanWetRow, c).trimmed()),
                                        readableText(water.cell(kCanDryRow, c).trimmed()),
                                        readableText(water.cell(kCanTareRow, c).trimmed()));
        else if (!writeResult(water, kCanWaterContentRow, c, *waterWeight / *drySoil * 100))
            status.messages << tooWideLine(name, "water content", *waterWeight / *drySoil * 100, " %");
        if (!blanked.isEmpty())
            status.messages << leftBlank(name, blanked);
    }
    return status;
}

double moldVolume(double height, double diameter)
{
    return diameter * diameter * (height * 22 / 7) / 4;
}

CompactionStatus CalculateDensity(const TextTable &water, TextTable &density, const QString &moldHeight,
                                  const QString &moldDiameter)
{
    CompactionStatus status;
    // The mold's size is read when a point first needs it, so it is named only then.
    bool moldRead = false, moldKnown = false, moldRefused = false;
    double volume = 0, height = 0, diameter = 0;
    auto readMold = [&] {
        MissingInputs inputs;
        const std::optional<double> h = inputs.read(moldHeight, QStringLiteral("Ht. of Mold (cm)"), Allowed::AboveZero);
        const std::optional<double> d =
            inputs.read(moldDiameter, QStringLiteral("Dia. of Mold (cm)"), Allowed::AboveZero);
        status.messages << inputs.lines();
        moldKnown = h && d;
        if (moldKnown) {
            height = *h;
            diameter = *d;
            volume = moldVolume(height, diameter);
            // A mold none of the standard ones is a slip of its height or diameter: no density is worked in it.
            if (!withinBounds(kStandardMoldVolume, volume)) {
                moldKnown = false;
                moldRefused = true;
                const QString h = QStringLiteral("\"Ht. of Mold (cm)\" ") + readableText(moldHeight.trimmed()),
                              d = QStringLiteral("\"Dia. of Mold (cm)\" ") + readableText(moldDiameter.trimmed());
                // The size far from the other's proportion (a standard mold is about as high as it is wide) is
                // named first.
                const double ratio = height / diameter;
                const bool heightFirst = volume > kStandardMoldVolume.high ? ratio >= 1 : ratio < 1;
                status.messages << QStringLiteral("The mold of %1 and %2 holds %3 cm3, not %4: the wet and dry "
                                                  "densities are left blank.")
                                       .arg(heightFirst ? h : d, heightFirst ? d : h, fourDigits(volume),
                                            kStandardMoldVolume.what);
            }
        }
        moldRead = true;
    };
    // The points whose wet density would pass what a soil can weigh, or would be written 0.00 from soil that weighs
    // something: named once, after the loop, with what gave it.
    struct Beyond {
        int point;
        double wet, soil;
    };
    QList<Beyond> beyond, vanishing;
    int withDensity = 0;
    for (int p = 1; p <= kPoints; ++p) {
        const QString name = pointName(p);
        for (int row = kPointWaterContentRow; row <= kPointDryDensityRow; ++row)
            density.setCell(row, p, QString());
        // The water content a point is mixed to lies where soils are compacted: a larger one is a slip of its digits.
        if (const auto assumed = strictNumber(density.cell(kPointAssumedRow, p));
            assumed && !withinBounds(kAssumedWaterBounds, *assumed))
            status.messages << QStringLiteral("%1: \"Assumed Water Content\" %2 % lies beyond %3.")
                                   .arg(name, readableText(density.cell(kPointAssumedRow, p).trimmed()),
                                        kAssumedWaterBounds.what);

        // The mean of the cans that hold a water content, once the two cans of the point agree.
        double sum = 0;
        int present = 0;
        Readings cans;
        for (int c : {2 * p - 1, 2 * p}) {
            cans << written(water.cell(kCanWaterContentRow, c));
            if (cans.back()) {
                sum += *cans.back();
                ++present;
            }
        }
        const bool cansDisagree = judgeReplicates(cans, kCanAgreement).undecided;
        if (cansDisagree) {
            status.messages << QStringLiteral("%1: cans %2 and %3 give water contents of %4 % and %5 %, further apart "
                                              "than two cans of one soil: check their \"Wt. of Can + Wet Soil\", "
                                              "\"Wt. of Can + Dry Soil\" and \"Wt. of Can\". Its water content and "
                                              "dry density are left blank.")
                                   .arg(name)
                                   .arg(2 * p - 1)
                                   .arg(2 * p)
                                   .arg(water.cell(kCanWaterContentRow, 2 * p - 1).trimmed(),
                                        water.cell(kCanWaterContentRow, 2 * p).trimmed());
            present = 0;
        }
        const std::optional<double> waterContent =
            present > 0 ? writeResult(density, kPointWaterContentRow, p, sum / present) : std::nullopt;
        if (present > 0 && !waterContent)
            status.messages << tooWideLine(name, "water content", sum / present, " %");

        if (blank(density.cell(kPointSoilMoldRow, p)) && blank(density.cell(kPointMoldRow, p)))
            continue; // an unused point
        MissingInputs inputs;
        const QString soilMoldName = QStringLiteral("Wt. of Soil + Mold, point %1").arg(p),
                      moldName = QStringLiteral("Wt. of Mold, point %1").arg(p);
        const std::optional<double> soilMold =
            inputs.read(density.cell(kPointSoilMoldRow, p), soilMoldName, Allowed::AboveZero);
        // A mold weighed on a balance tared with it is 0; it weighs no more than the mold with its soil.
        const std::optional<double> mold = inputs.read(density.cell(kPointMoldRow, p), moldName, Allowed::ZeroOrMore);
        const bool moldBelowSoilMold = inputs.ordered(mold, moldName, soilMold, soilMoldName);
        status.messages << inputs.lines();
        if (!moldBelowSoilMold) {
            status.messages << leftBlank(name, {QStringLiteral("Wt. of Soil in Mold"), QStringLiteral("Wet Density"),
                                                QStringLiteral("Dry Density")});
            continue;
        }
        const double soilWeight = *soilMold - *mold;
        if (soilWeight == 0) {
            status.messages << QStringLiteral("%1: \"%2\" %3 equals \"%4\" %5: the mold holds no soil. Its Wt. of "
                                              "Soil in Mold, wet and dry density are left blank.")
                                   .arg(name, soilMoldName, readableText(density.cell(kPointSoilMoldRow, p).trimmed()),
                                        moldName, readableText(density.cell(kPointMoldRow, p).trimmed()));
            continue;
        }
        const bool soilBeyond = std::isfinite(soilWeight) && soilWeight > kWeightBounds.high;
        const std::optional<double> soil =
            soilBeyond ? std::nullopt : writeResult(density, kPointSoilRow, p, soilWeight);
        if (!soil) {
            status.messages << QStringLiteral("%1: the weight of soil in the mold, %2 g (\"Wt. of Soil + Mold\" %3 "
                                              "less \"Wt. of Mold\" %4), %5.")
                                   .arg(name, valueText(soilWeight), readableText(density.cell(kPointSoilMoldRow, p)),
                                        readableText(density.cell(kPointMoldRow, p)),
                                        soilBeyond ? QStringLiteral("lies beyond %1: it and its densities are "
                                                                    "left blank")
                                                         .arg(kWeightBounds.what)
                                                   : QStringLiteral("is too wide for its column and is left blank"));
            continue;
        }
        if (!moldRead)
            readMold();
        if (!moldKnown) {
            if (!moldRefused)
                status.messages << leftBlank(name, {QStringLiteral("Wet Density"), QStringLiteral("Dry Density")});
            continue;
        }
        ++withDensity;
        const double wetValue = *soil / volume;
        if (!(wetValue <= kMostDensity)) {
            beyond.append({p, wetValue, *soil});
            continue;
        }
        if (*soil > 0 && wetValue < kLeastDensity) {
            vanishing.append({p, wetValue, *soil});
            continue;
        }
        const std::optional<double> wet = writeResult(density, kPointWetDensityRow, p, wetValue);
        if (!wet) {
            status.messages << tooWideLine(name, "wet density", wetValue, " g/cm3");
            continue;
        }
        if (!waterContent) {
            if (!cansDisagree)
                status.messages << QStringLiteral("%1: its cans have no water content, no dry density.").arg(name);
            continue;
        }
        const double divisor = *waterContent / 100 + 1;
        if (divisor == 0) {
            status.messages << QStringLiteral("%1: a water content of -100 % gives no dry density.").arg(name);
            continue;
        }
        const double dryValue = *wet / divisor;
        // The weights a point's dry density is worked from, as a line asks to check them.
        const QString weights =
            QStringLiteral("check \"%1\" %2, \"%3\" %4 and the weights of cans %5 and %6 (\"Wt. of Can + Wet "
                           "Soil\", \"Wt. of Can + Dry Soil\" and \"Wt. of Can\")")
                .arg(soilMoldName, readableText(density.cell(kPointSoilMoldRow, p).trimmed()), moldName,
                     readableText(density.cell(kPointMoldRow, p).trimmed()))
                .arg(2 * p - 1)
                .arg(2 * p);
        const double zeroAirVoids = zeroAirVoidsDensity(*waterContent);
        bool dryWritten = false;
        if (!withinBounds(kCompactedDryDensity, dryValue))
            status.messages << QStringLiteral("%1: the dry density would be %2 g/cm3 at a water content of %3 %, "
                                              "beyond %4: %5. Its wet and dry density are left blank.")
                                   .arg(name,
                                        dryValue > kCompactedDryDensity.high ? valueText(dryValue)
                                                                             : fourDigits(dryValue),
                                        density.cell(kPointWaterContentRow, p).trimmed(), kCompactedDryDensity.what,
                                        weights);
        // Soil and water fill the mold at most without air: a point above the zero-air-voids line is no soil's.
        else if (*waterContent > 0 && dryValue > zeroAirVoids)
            status.messages << QStringLiteral("%1: the dry density would be %2 g/cm3 at a water content of %3 %, above "
                                              "the zero-air-voids line (%4 g/cm3 even for solids of specific gravity "
                                              "%5): %6. Its wet and dry density are left blank.")
                                   .arg(name, valueText(dryValue), density.cell(kPointWaterContentRow, p).trimmed(),
                                        Format(zeroAirVoids, u"0.00"), Format(kZeroAirVoidsGs, u"0.0"), weights);
        else if (!writeResult(density, kPointDryDensityRow, p, dryValue))
            status.messages << tooWideLine(name, "dry density", dryValue, " g/cm3");
        else
            dryWritten = true;
        // A point with no dry density keeps no wet density of the same weights either.
        if (!dryWritten)
            density.setCell(kPointWetDensityRow, p, QString());
    }
    const QString most = Format(kMostDensity, u"0.0");
    // What the wet density of a point would be, beyond what a soil weighs or written 0.00.
    const auto would = [&](bool high, double value) {
        return high ? QStringLiteral("%1 g/cm3, above %2 g/cm3").arg(valueText(value), most)
                    : QStringLiteral("%1 g/cm3, below %2 g/cm3").arg(fourDigits(value), readableNumber(kLeastDensity));
    };
    for (const bool high : {true, false}) {
        const QList<Beyond> &points = high ? beyond : vanishing;
        if (points.isEmpty())
            continue;
        if (points.size() == withDensity && withDensity > 1) {
            // Every point weighs too much, or next to nothing, for its mold: the mold's size is the one input that
            // spoils them all. A height far off the diameter (below it for too small a mold, above it for too large
            // a one) is the slip, or the diameter far off the height; else both are named.
            QList<int> numbers;
            double furthest = 0;
            for (const Beyond &b : points) {
                numbers << b.point;
                furthest = std::max(furthest, b.wet);
            }
            const QString h = QStringLiteral("\"Ht. of Mold (cm)\" ") + readableText(moldHeight),
                          d = QStringLiteral("\"Dia. of Mold (cm)\" ") + readableText(moldDiameter);
            const double ratio = height / diameter;
            const bool heightOff = high ? ratio < 0.5 : ratio > 2.0, diameterOff = high ? ratio > 2.0 : ratio < 0.5;
            const QString mold = heightOff     ? QStringLiteral("%1, with %2,").arg(h, d)
                                 : diameterOff ? QStringLiteral("%1, with %2,").arg(d, h)
                                               : QStringLiteral("%1 and %2").arg(h, d);
            status.messages << QStringLiteral("The wet density of %1 would be %2 %3: %4 %5 a mold of %6 cm3. Their "
                                              "wet and dry densities are left blank.")
                                   .arg(namedRuns(numbers, QStringLiteral("point"), QStringLiteral("points")),
                                        high ? QStringLiteral("up to") : QStringLiteral("at most"),
                                        would(high, furthest), mold,
                                        heightOff || diameterOff ? QStringLiteral("gives") : QStringLiteral("give"),
                                        fourDigits(volume));
            continue;
        }
        // A point of its own: the weights that put too much, or next to no, soil in the mold.
        for (const Beyond &b : points)
            status.messages << QStringLiteral("%1: the wet density would be %2: %3 g of soil (\"Wt. of Soil + Mold, "
                                              "point %4\" %5 less \"Wt. of Mold, point %4\" %6) in a mold of %7 cm3. "
                                              "Its wet and dry density are left blank.")
                                   .arg(pointName(b.point), would(high, b.wet), readableNumber(b.soil))
                                   .arg(b.point)
                                   .arg(readableText(density.cell(kPointSoilMoldRow, b.point)),
                                        readableText(density.cell(kPointMoldRow, b.point)), fourDigits(volume));
    }
    return status;
}

int compactionPointCount(const TextTable &density)
{
    int n = 0;
    while (n + 1 < density.cols() && !blank(density.cell(kPointMoldRow, n + 1)))
        ++n;
    return n;
}

TextTable compactionPoints(const TextTable &density)
{
    const int n = compactionPointCount(density);
    TextTable points(n + 1, 2);
    points.setCell(0, 0, QStringLiteral("wc% "));
    points.setCell(0, 1, QStringLiteral("density,g/cm^3"));
    for (int i = 1; i <= n; ++i) {
        points.setCell(i, 0, density.cell(kPointWaterContentRow, i));
        points.setCell(i, 1, density.cell(kPointDryDensityRow, i));
    }
    return points;
}

double compactionLabelStep(float s)
{
    const QString text = Format(Val(singleText(s)), u"#0.00");
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : Val(text.mid(point, 3));
}

CompactionPeak compactionPeak(const TextTable &curve)
{
    CompactionPeak peak;
    for (int r = 1; r < curve.rows(); ++r) {
        const float y = toSingle(Val(curve.cell(r, 1)));
        if (y >= peak.d) {
            peak.d = y;
            peak.w = Val(curve.cell(r, 0));
        }
    }
    return peak;
}

CompactionPeakPlace compactionPeakPlace(const TextTable &points)
{
    // Read as the scales read them: single precision, so equal texts are equal densities.
    const int n = points.rows() - 1;
    float dhi = 0, wlo = 0, whi = 0;
    for (int i = 1; i <= n; ++i) {
        const float w = toSingle(Val(points.cell(i, 0))), d = toSingle(Val(points.cell(i, 1)));
        if (i == 1 || d > dhi)
            dhi = d;
        if (i == 1 || w < wlo)
            wlo = w;
        if (i == 1 || w > whi)
            whi = w;
    }
    bool driest = false;
    for (int i = 1; i <= n; ++i) {
        const float w = toSingle(Val(points.cell(i, 0))), d = toSingle(Val(points.cell(i, 1)));
        if (d != dhi)
            continue;
        if (w > wlo && w < whi)
            return CompactionPeakPlace::Between;
        driest = driest || w == wlo;
    }
    return driest ? CompactionPeakPlace::Driest : CompactionPeakPlace::Wettest;
}

namespace {

// The line naming a curve's peak more than 10 % above its highest point, the points it swings between and the weights
// they are worked from; its results are left blank.
QString peakOverPointsMessage(const TextTable &points, const SplinePeak &peak, const PeakOverReadings &over)
{
    const auto shown = [](double value) { return readableText(Format(value, u"#0.000")); };
    QString between;
    if (over.before > 0)
        between = QStringLiteral(" between points %1 and %2 (water contents %3 % and %4 %)")
                      .arg(over.before)
                      .arg(over.before + 1)
                      .arg(readableText(points.cell(over.before, 0).trimmed()),
                           readableText(points.cell(over.before + 1, 0).trimmed()));
    return QStringLiteral("The compaction curve peaks at %1 g/cm3 (water content %2 %)%3, more than 10 % above the "
                          "largest dry density of the points, %4 g/cm3 of point %5: check the weights of those points "
                          "(\"Wt. of Can + Wet Soil\", \"Wt. of Can + Dry Soil\" and \"Wt. of Can\" of their cans, "
                          "\"Wt. of Soil + Mold\" and \"Wt. of Mold\"). The maximum dry density and the optimum water "
                          "content are left blank.")
        .arg(shown(peak.y), shown(peak.x), between, readableText(points.cell(over.largestRow, 1).trimmed()))
        .arg(over.largestRow);
}

// The optimum of a plotted curve into c (O.M.C., maximum dry density, peaked), sought at `fine` over the spline
// through c.points (second derivatives in work); the message when there is none, else blank.
QString compactionOptimum(CompactionCurve &c, const TextTable &work, double fine, const QString &step)
{
    // A highest point at either end leaves the peak outside the points: the curve's end is no optimum.
    const CompactionPeakPlace place = compactionPeakPlace(c.points);
    if (place != CompactionPeakPlace::Between)
        return QStringLiteral("The optimum water content is not between the points: add a point on the %1 side.")
            .arg(place == CompactionPeakPlace::Driest ? QStringLiteral("dry") : QStringLiteral("wet"));
    // The peak compactionPeak finds on the table at `fine`: every row compared, each density as its cell reads in
    // single precision.
    const SplinePeak peak = tabulatedSplinePeak(
        c.points, work, fine,
        {.firstRowCompared = true, .reading = SplinePeakReading::SingleText, .mostRows = kMostPeakSteps});
    if (peak.status.code == SplineStatus::Code::TooManyRows)
        return QStringLiteral("The optimum water content cannot be sought: the curve runs over more than %1 % of "
                              "water content from point to point, too far to follow in steps of %2 %: check the "
                              "water contents of the points.")
            .arg(kMostPeakSteps * fine, 0, 'f', 0)
            .arg(step.trimmed());
    if (!peak.status.ok())
        return QStringLiteral("The optimum water content cannot be sought: ") + peak.status.message;
    // A peak far above every point is the spline swinging between two points far apart, not the soil: it gives no
    // maximum dry density, named with the points it swings between.
    if (const std::optional<PeakOverReadings> over = peakOverReadings(c.points, peak.x, peak.y))
        return peakOverPointsMessage(c.points, peak, *over);
    // A peak at a water content no soil compacts best at comes of the cans' weights, not of the soil.
    if (!(peak.x >= kOptimumBounds.low && peak.x <= kOptimumBounds.high))
        return QStringLiteral("The compaction curve peaks at a water content of %1 %, beyond %2: check the weights of "
                              "the points' cans (\"Wt. of Can + Wet Soil\", \"Wt. of Can + Dry Soil\" and \"Wt. of "
                              "Can\"). The maximum dry density and the optimum water content are left blank.")
            .arg(readableNumber(peak.x, u"#0.000"), kOptimumBounds.what);
    c.wpk = peak.x;
    c.dpk = float(peak.y);
    c.omc = Format(c.wpk, u"#0.000");
    c.dmax = Format(double(c.dpk), u"#0.000");
    c.peaked = true;
    return QString();
}

// The points of a plotted curve its scales leave out, each cause named once with its points as ranges: a water
// content left of the water content scale's start and a dry density under the density scale's, both then not above
// 0, since the scales start at the smallest water content and density above 0.
QStringList leftOutOfGraph(const CompactionCurve &c)
{
    QList<int> left, under;
    for (int i = 1; i < c.points.rows(); ++i) {
        if (Val(c.points.cell(i, 0)) < c.x0)
            left << i;
        if (Val(c.points.cell(i, 1)) < double(c.y0))
            under << i;
    }
    QStringList lines;
    const struct {
        const QList<int> &points;
        const char *one, *many, *where;
    } causes[] = {{left, "water content", "water contents", "left of the graph's water content scale"},
                  {under, "dry density", "dry densities", "under the graph's dry density scale"}};
    for (const auto &cause : causes) {
        if (cause.points.isEmpty())
            continue;
        const bool one = cause.points.size() == 1;
        lines << QStringLiteral("The %1 of %2 %3 not above 0, %4: the graph leaves %5 out.")
                     .arg(QString::fromLatin1(one ? cause.one : cause.many),
                          namedRuns(cause.points, QStringLiteral("point"), QStringLiteral("points"), u"–"),
                          one ? QStringLiteral("is") : QStringLiteral("are"), QString::fromLatin1(cause.where),
                          one ? QStringLiteral("its point") : QStringLiteral("their points"));
    }
    return lines;
}

} // namespace

CompactionCurve PlotCompactionCurve(const TextTable &density, const QString &step)
{
    CompactionCurve c;
    c.points = compactionPoints(density);
    const int n = c.points.rows() - 1;
    auto refuse = [&c](const QString &why) {
        c.message = QStringLiteral("The compaction curve cannot be plotted: ") + why;
        return c;
    };
    if (n < 3)
        return refuse(QStringLiteral("it needs at least three points with a mold weight (%1 given).").arg(n));
    for (int i = 1; i <= n; ++i) {
        if (!written(c.points.cell(i, 0)) || !written(c.points.cell(i, 1))) {
            c.causeCalculated = true;
            return refuse(QStringLiteral("point %1 has a mold weight but no water content or dry density, as "
                                         "\"Calculate\" says: the maximum dry density and the optimum water content "
                                         "are left blank.")
                              .arg(i));
        }
        // A density no soil can have carries no curve and no maximum.
        if (Val(c.points.cell(i, 1)) > kCompactedDryDensity.high)
            return refuse(QStringLiteral("the dry density of point %1, %2 g/cm3, is above %3 g/cm3: the maximum dry "
                                         "density and the optimum water content are left blank.")
                              .arg(i)
                              .arg(c.points.cell(i, 1).trimmed(), Format(kCompactedDryDensity.high, u"0.0")));
    }
    for (int i = 1; i < n; ++i)
        if (Val(c.points.cell(i, 0)) == Val(c.points.cell(i + 1, 0)))
            return refuse(QStringLiteral("points %1 and %2 have the same water content.").arg(i).arg(i + 1));

    c.dhi = 0;
    c.dlo = 9999;
    c.whi = 0;
    c.wlo = 9999;
    for (int i = 1; i <= n; ++i) {
        const float d = toSingle(Val(c.points.cell(i, 1))), w = toSingle(Val(c.points.cell(i, 0)));
        if (d >= c.dhi)
            c.dhi = d;
        if (d <= c.dlo && d > 0)
            c.dlo = d;
        if (w >= c.whi)
            c.whi = w;
        if (w <= c.wlo && w > 0)
            c.wlo = w;
    }
    if (c.dhi <= 0)
        return refuse(QStringLiteral("no dry density is above 0."));
    if (c.whi <= 0)
        return refuse(QStringLiteral("no water content is above 0."));
    c.y0 = toSingle(double(c.dlo) - 0.01);
    c.s = toSingle((double(c.dhi) - double(c.y0)) / 8);
    c.ls = compactionLabelStep(c.s);
    // A label step that came out 0 (s below 0.005, or a whole number whose decimals are all that is kept) takes s
    // with its whole part, and 0.01 at the least, the finest step two decimals show.
    if (c.ls == 0)
        c.ls = std::max(0.01, Val(Format(Val(singleText(c.s)), u"#0.00")));
    // Densities spread wider than twelve label steps (a step that lost its whole part) raise the step until the
    // scale reaches the largest one, so every point lies inside the plot.
    while (double(c.y0) + 12 * c.ls < double(c.dhi) - 1e-9 && std::isfinite(c.ls))
        c.ls = nextReadableStep(c.ls);
    c.x0 = int(std::floor(c.wlo));
    c.nx = int(std::floor(c.whi)) - c.x0 + 2;

    TextTable work;
    work.setCols(5);
    const SplineStatus derivatives = computeSplineDerivatives(c.points, work);
    if (!derivatives.ok())
        return refuse(derivatives.message);
    // The curve is drawn at the step, or at a coarser one that keeps it to kMostCurveRows rows however far the water
    // contents run; the optimum below is sought at the step itself and does not depend on the drawing.
    const double fine = Val(step);
    TextTable curve(2, 2);
    const double drawn =
        fine > 0 && std::isfinite(fine) ? std::max(fine, splineWalkLength(c.points) / kMostCurveRows) : fine;
    const SplineStatus tabulated = interpolateSpline(c.points, work, drawn, curve);
    if (!tabulated.ok())
        return refuse(tabulated.message);
    c.curve = curve;
    c.plotted = true;
    c.leftOut = leftOutOfGraph(c);
    c.message = compactionOptimum(c, work, fine, step);
    // The density scale reaches the peak's marks as it reaches the points (a spline through a mistyped point can
    // rise far above them): the step is raised further. Where the curve dips under the plot it is cut at its edge.
    while (c.peaked && double(c.y0) + 12 * c.ls < double(c.dpk) - 1e-9 && std::isfinite(c.ls))
        c.ls = nextReadableStep(c.ls);
    return c;
}

} // namespace gv
