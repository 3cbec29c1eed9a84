#include "programs/hollisand/calculation.h"

#include "frame/form/resultplaces.h"
#include "frame/project/columnfit.h"
#include "frame/form/readingjudge.h"
#include "platform/textnum.h"

#include <cmath>
#include <optional>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kGravity = 9.81; // g/cm^3 to kN/m^3

const char *const kWaterRowNames[kWaterGridRows] = {
    "Sample no.",  "Moisture Can no.", "Mass of Can + Wet Soil", "Mass of Can + Dry Soil",
    "Mass of Can", "Mass of Water",    "Mass of Dry Soil",       "Water Content",
};
const char *const kUnitRowNames[kUnitGridRows] = {
    "Sample no.",
    "Diameter of Sample Ring",
    "Height of Sample Ring",
    "Mass of Sample Ring",
    "Mass of Sample Ring + Soil",
    "Mass of Soil",
    "Volume of Sample Ring",
    "Density of Soil",
    "Unit Weight of Soil",
};

using Value = std::optional<double>;

// A value as a message names it: with two decimals as the cells show it.
QString said(double value)
{
    return readableNumber(value, u"#0.00");
}

// One sample column of a grid while it is calculated: its cells, and where its messages go.
struct SampleColumn {
    TextTable &grid;
    int col;
    const QString &caption;
    QString (*rowName)(int);
    QStringList &messages;
    MissingInputs inputs{};
    QStringList blanked{}; // results left blank for want of a value they need
    int wide = -1;         // the message on a result too wide for its column, which names the blanks after it

    QString sample() const { return QStringLiteral("Sample %1 of \"%2\"").arg(col).arg(caption); }

    // A sample is calculated when any of its typed rows holds more than blanks.
    bool inUse(int firstRow, int lastRow) const
    {
        for (int r = firstRow; r <= lastRow; ++r)
            if (!grid.cell(r, col).trimmed().isEmpty())
                return true;
        return false;
    }

    QString inputName(int row) const { return QStringLiteral("%1, sample %2").arg(rowName(row)).arg(col); }

    // A typed mass or size; none when it is blank, not a number or not above 0, which is then named. A can or ring
    // weighed on a balance tared with it is 0 (`tare`).
    Value input(int row, bool tare = false)
    {
        return inputs.read(grid.cell(row, col), inputName(row), tare ? Allowed::ZeroOrMore : Allowed::AboveZero);
    }

    // The difference high - low of two typed masses; none, with a line naming both, when low is above high.
    Value ordered(Value low, int lowRow, Value high, int highRow)
    {
        return inputs.ordered(low, inputName(lowRow), high, inputName(highRow)) ? Value(*high - *low) : std::nullopt;
    }

    // A typed row as a message names it: its caption and what it holds ("Mass of Can 30.5").
    QString typed(int row) const
    {
        return QStringLiteral("%1 %2").arg(rowName(row), readableText(grid.cell(row, col).trimmed()));
    }

    // Writes a result as "#0.00" and returns it as read back from that text. A missing value leaves the cell
    // blank, named in the sample's closing line unless `told` (a message of its own says why); one too wide for its
    // column leaves it blank with a message naming its value and the values it came from (`from`).
    // A value beyond `bounds` (a mass no balance of the laboratory weighs) is left blank the same way, its message
    // naming the value, the bounds and what it came from.
    Value put(int row, Value value, bool told = false, const QString &from = {}, const QuantityBounds *bounds = nullptr,
              const QString &unit = {})
    {
        if (!value) {
            grid.setCell(row, col, QString());
            if (!told)
                blanked << QStringLiteral("\"%1\"").arg(rowName(row));
            return std::nullopt;
        }
        const ColumnText text = formatForColumn(*value, u"#0.00", kWaterResultWidth);
        const bool beyond = text.fits && bounds && !(*value >= bounds->low && *value <= bounds->high);
        if (!text.fits || beyond) {
            grid.setCell(row, col, QString());
            // After a line on the sample's inputs the width follows from the value named there: it is left blank
            // with the others. Otherwise one line names the inputs it came from and the results it leaves blank.
            if (!inputs.isEmpty() || wide >= 0) {
                blanked << QStringLiteral("\"%1\"").arg(rowName(row));
            } else {
                wide = int(messages.size());
                if (beyond)
                    messages << QStringLiteral("%1: \"%2\" would be %3 %4, beyond %5, from %6; it")
                                    .arg(sample(), rowName(row), said(*value), unit, bounds->what, from);
                else
                    messages << QStringLiteral("%1: \"%2\", from %3, is too wide for its column; it")
                                    .arg(sample(), rowName(row), from);
            }
            return std::nullopt;
        }
        grid.setCell(row, col, text.text);
        return Val(text.text);
    }

    void clear(int firstRow, int lastRow) const
    {
        for (int r = firstRow; r <= lastRow; ++r)
            grid.setCell(r, col, QString());
    }

    // The typed values that are blank or not a number, ahead of the sample's other messages.
    void nameInputs() { messages << inputs.lines(); }
    // The closing line naming the results left blank for want of a value.
    // A result too wide for its column ends its line with them; after the lines on the sample's inputs, which name
    // the sample and its grid, "Sample 2" is enough.
    void nameBlanks() const
    {
        if (wide >= 0) {
            messages[wide] += blanked.isEmpty()     ? QStringLiteral(" is left blank.")
                              : blanked.size() == 1 ? QStringLiteral(" and %1 are left blank.").arg(blanked.front())
                                                    : QStringLiteral(", %1 are left blank.").arg(listed(blanked));
            return;
        }
        if (!blanked.isEmpty())
            messages << QStringLiteral("%1: %2 %3 left blank.")
                            .arg(inputs.isEmpty() ? sample() : QStringLiteral("Sample %1").arg(col), listed(blanked),
                                 blanked.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    }
};

void calculateWater(SampleColumn s)
{
    if (!s.inUse(kRowCanWet, kRowCanMass)) {
        s.clear(kRowWaterMass, kRowWaterContent);
        return;
    }
    const Value wet = s.input(kRowCanWet), dry = s.input(kRowCanDry), can = s.input(kRowCanMass, true);
    // Soil that gained mass in the oven, or a can heavier than can + soil, gives no mass of water or dry soil.
    const Value waterMass = s.ordered(dry, kRowCanDry, wet, kRowCanWet);
    const Value drySoilMass = s.ordered(can, kRowCanMass, dry, kRowCanDry);
    s.nameInputs();
    const QString g = QStringLiteral("g");
    const Value water =
        s.put(kRowWaterMass, waterMass, false,
              QStringLiteral("%1 less %2").arg(s.typed(kRowCanWet), s.typed(kRowCanDry)), &kMassBounds, g);
    const Value drySoil =
        s.put(kRowDrySoil, drySoilMass, false,
              QStringLiteral("%1 less %2").arg(s.typed(kRowCanDry), s.typed(kRowCanMass)), &kMassBounds, g);
    Value content;
    if (water && drySoil) {
        if (*drySoil == 0)
            s.messages << QStringLiteral("%1: the water content is left blank because the mass of dry soil is 0.00, "
                                         "from %2 less %3.")
                              .arg(s.sample(), s.typed(kRowCanDry), s.typed(kRowCanMass));
        else if (const double w = *water / *drySoil * 100;
                 !withinBounds(Quantity::WaterContent, std::round(w * 100) / 100))
            // No soil holds that much water: named with the masses it came from, and left out of the page's average.
            s.messages << QStringLiteral("%1: \"Water Content\" would be %2 %, beyond %3, from %4, %5 and %6; it is "
                                         "left blank.")
                              .arg(s.sample(), said(w), boundsOf(Quantity::WaterContent).what, s.typed(kRowCanWet),
                                   s.typed(kRowCanDry), s.typed(kRowCanMass));
        else
            content = w;
    }
    // Without the two masses the water content is named with the results left blank; over 0.00 or beyond a soil's by
    // its message.
    s.put(kRowWaterContent, content, water && drySoil,
          QStringLiteral("%1, %2 and %3").arg(s.typed(kRowCanWet), s.typed(kRowCanDry), s.typed(kRowCanMass)));
    s.nameBlanks();
}

void calculateUnitWeight(SampleColumn s)
{
    if (!s.inUse(kRowDiameter, kRowRingSoil)) {
        s.clear(kRowSoilMass, kRowUnitWeight);
        return;
    }
    const Value diameter = s.input(kRowDiameter), height = s.input(kRowHeight), ring = s.input(kRowRing, true),
                ringSoil = s.input(kRowRingSoil);
    const Value soilMass = s.ordered(ring, kRowRing, ringSoil, kRowRingSoil);
    s.nameInputs();
    const QString masses = QStringLiteral("%1 less %2").arg(s.typed(kRowRingSoil), s.typed(kRowRing));
    const QString ringSize = QStringLiteral("%1 and %2").arg(s.typed(kRowDiameter), s.typed(kRowHeight));
    const Value soil = s.put(kRowSoilMass, soilMass, false, masses, &kMassBounds, QStringLiteral("g"));
    const Value volume =
        s.put(kRowVolume, diameter && height ? Value(*diameter * *diameter * kPi / 4 * *height) : std::nullopt, false,
              ringSize, &kRingVolumeBounds, QStringLiteral("cm3"));
    Value density;
    bool told = false;
    if (soil && volume) {
        told = true;
        if (*volume == 0)
            s.messages << QStringLiteral("%1: the density and the unit weight are left blank because the volume of "
                                         "the sample ring is 0.00, from %2.")
                              .arg(s.sample(), ringSize);
        else if (const double d = *soil / *volume; !withinBounds(kRingDensityBounds, d))
            // No soil is that dense, or that light: it is named with what it came from, and nothing is worked from it.
            s.messages << QStringLiteral(
                              "%1: \"Density of Soil\" would be %2 g/cm3, %3 g/cm3: check %4, %5, %6 and %7. "
                              "It, its unit weight and the average are left blank.")
                              .arg(s.sample(), d > kRingDensityBounds.high ? said(d) : readableNumber(d, u"0.000"),
                                   d > kRingDensityBounds.high
                                       ? QStringLiteral("above ") + Format(kRingDensityBounds.high, u"0.0")
                                       : QStringLiteral("below ") + Format(kRingDensityBounds.low, u"0.0"),
                                   s.rowName(kRowRingSoil), s.rowName(kRowRing), s.rowName(kRowDiameter),
                                   s.rowName(kRowHeight));
        else {
            density = d;
            told = false;
        }
    }
    // Over a volume of 0.00 or a density above the bound both are named by that message; otherwise a blank one is
    // named with the others.
    density = s.put(kRowDensity, density, told);
    s.put(kRowUnitWeight, density ? Value(*density * kGravity) : std::nullopt, told,
          QStringLiteral("\"Density of Soil\" %1 times %2").arg(said(*density), Format(kGravity, u"0.00")),
          &kRingUnitWeightBounds, QStringLiteral("kN/m3"));
    s.nameBlanks();
}

} // namespace

QString waterRowName(int row)
{
    return row >= 0 && row < kWaterGridRows ? QString::fromLatin1(kWaterRowNames[row]) : QString();
}

QString unitRowName(int row)
{
    return row >= 0 && row < kUnitGridRows ? QString::fromLatin1(kUnitRowNames[row]) : QString();
}

namespace {

// How the messages name one kind of sample that must agree with the others of its soil.
struct SampleWords {
    QString grid;     // the grid's caption
    QString quantity; // the result judged, quoted
    QString unit;
    QString others;   // "the other cans' ..."
    QString plural;   // "the water contents ... disagree"
    QString inputs;   // the inputs to check
    QString average;  // the average left out of or blank
    double agreement; // part of the median a sample may lie off
};

// Names each sample of `grid` whose `row` lies far from the others (it is left out of the average), or all of them
// where two disagree (the average is left blank).
void nameDisagreement(QStringList &messages, const TextTable &grid, int row, const SampleAgreement &agreement,
                      const SampleWords &w)
{
    const auto value = [&](int c) { return grid.cell(row, c).trimmed(); };
    for (int c : agreement.far) {
        QStringList others;
        for (int o = 1; o <= kWaterSamples; ++o)
            if (o != c && !value(o).isEmpty())
                others << value(o);
        messages << QStringLiteral(
                        "Sample %1 of \"%2\": %3 %4 %5 lies far from the other %6 %7 %5: check its %8. It is "
                        "left out of the %9.")
                        .arg(QString::number(c), w.grid, w.quantity, value(c), w.unit, w.others, listed(others),
                             w.inputs, w.average);
    }
    if (!agreement.undecided)
        return;
    QList<int> samples;
    QStringList values;
    for (int c = 1; c <= kWaterSamples; ++c)
        if (!value(c).isEmpty()) {
            samples << c;
            values << value(c);
        }
    messages << QStringLiteral("%1 of \"%2\": the %3 %4 %5 disagree by more than %6 %: check their %7. The %8 is left "
                               "blank.")
                    .arg(namedRuns(samples, QStringLiteral("Sample"), QStringLiteral("Samples")), w.grid, w.plural,
                         listed(values), w.unit, QString::number(w.agreement * 100, 'f', 0), w.inputs, w.average);
}

} // namespace

WaterCalcStatus CalculateWaterContent(TextTable &water, TextTable &unit)
{
    WaterCalcStatus status;
    for (int c = 1; c <= kWaterSamples; ++c)
        calculateWater({water, c, kWaterGridCaption, waterRowName, status.messages});
    for (int c = 1; c <= kWaterSamples; ++c)
        calculateUnitWeight({unit, c, kUnitGridCaption, unitRowName, status.messages});
    // The cans and the rings of one soil agree before their water contents and unit weights are averaged.
    nameDisagreement(status.messages, water, kRowWaterContent, canAgreement(water),
                     {kWaterGridCaption, QStringLiteral("\"Water Content\""), QStringLiteral("%"),
                      QStringLiteral("cans'"), QStringLiteral("water contents"),
                      QStringLiteral("\"Mass of Can + Wet Soil\", \"Mass of Can + Dry Soil\" and \"Mass of Can\""),
                      QStringLiteral("average water content"), kCanAgreement});
    nameDisagreement(status.messages, unit, kRowDensity, ringAgreement(unit),
                     {kUnitGridCaption, QStringLiteral("\"Density of Soil\""), QStringLiteral("g/cm3"),
                      QStringLiteral("rings'"), QStringLiteral("densities of soil"),
                      QStringLiteral("\"Diameter of Sample Ring\", \"Height of Sample Ring\", \"Mass of Sample "
                                     "Ring\" and \"Mass of Sample Ring + Soil\""),
                      QStringLiteral("average unit weight"), kRingAgreement});
    status.messages.removeDuplicates();
    return status;
}

bool densityBeyondBounds(const TextTable &unit, int col)
{
    const Value soil = strictNumber(unit.cell(kRowSoilMass, col)), volume = strictNumber(unit.cell(kRowVolume, col));
    return unit.cell(kRowDensity, col).trimmed().isEmpty() && soil && volume && *volume != 0 &&
           !withinBounds(kRingDensityBounds, *soil / *volume);
}

namespace {

SampleAgreement agreementOf(const TextTable &grid, int row, ReplicateTolerance tolerance)
{
    Readings values;
    for (int c = 1; c <= kWaterSamples; ++c)
        values << strictNumber(grid.cell(row, c));
    const ReplicateJudgement j = judgeReplicates(values, tolerance);
    SampleAgreement a;
    a.undecided = j.undecided;
    for (int i : j.far)
        a.far << i + 1;
    return a;
}

} // namespace

SampleAgreement ringAgreement(const TextTable &unit)
{
    return agreementOf(unit, kRowDensity, {0, kRingAgreement});
}

SampleAgreement canAgreement(const TextTable &water)
{
    return agreementOf(water, kRowWaterContent, {0, kCanAgreement});
}

QString pageAverage(const QStringList &cells)
{
    // The page sums in single precision and counts in a 16-bit integer, as its figures always were.
    float sum = 0;
    short count = 0;
    for (const QString &cell : cells) {
        const Value v = strictNumber(cell);
        if (!v)
            continue;
        sum = float(double(sum) + *v);
        ++count;
    }
    if (count == 0)
        return QString();
    const float mean = sum / float(count);
    const QString shortest = singleText(mean);
    return shortest.isEmpty() ? QString() : Format(Val(shortest), u"#0.000");
}

} // namespace gv
