#include "programs/hollisand/calculation.h"

#include "frame/project/columnfit.h"
#include "platform/textnum.h"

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

// "A", "A and B", "A, B and C".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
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

    // Writes a result as "#0.00" and returns it as read back from that text. A missing value leaves the cell
    // blank, named in the sample's closing line unless `told` (a message of its own says why); one too wide for its
    // column leaves it blank with a message.
    Value put(int row, Value value, bool told = false)
    {
        if (!value) {
            grid.setCell(row, col, QString());
            if (!told)
                blanked << QStringLiteral("\"%1\"").arg(rowName(row));
            return std::nullopt;
        }
        const ColumnText text = formatForColumn(*value, u"#0.00", kWaterResultWidth);
        if (!text.fits) {
            grid.setCell(row, col, QString());
            messages << QStringLiteral("%1: \"%2\" works out wider than the %3 characters its column holds and is "
                                       "left blank.")
                            .arg(sample(), rowName(row))
                            .arg(kWaterResultWidth);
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
    void nameBlanks() const
    {
        if (!blanked.isEmpty())
            messages << QStringLiteral("%1: %2 %3 left blank.")
                            .arg(sample(), listed(blanked),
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
    const Value water = s.put(kRowWaterMass, waterMass);
    const Value drySoil = s.put(kRowDrySoil, drySoilMass);
    Value content;
    if (water && drySoil) {
        if (*drySoil == 0)
            s.messages << QStringLiteral("%1: the water content is left blank because the mass of dry soil is 0.00.")
                              .arg(s.sample());
        else
            content = *water / *drySoil * 100;
    }
    // Without the two masses the water content is named with the results left blank; over 0.00 by its message.
    s.put(kRowWaterContent, content, water && drySoil);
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
    const Value soil = s.put(kRowSoilMass, soilMass);
    const Value volume =
        s.put(kRowVolume, diameter && height ? Value(*diameter * *diameter * kPi / 4 * *height) : std::nullopt);
    Value density;
    bool zeroVolume = false;
    if (soil && volume) {
        zeroVolume = *volume == 0;
        if (zeroVolume)
            s.messages << QStringLiteral("%1: the density and the unit weight are left blank because the volume of "
                                         "the sample ring is 0.00.")
                              .arg(s.sample());
        else
            density = *soil / *volume;
    }
    // Over a volume of 0.00 both are named by that message; otherwise a blank one is named with the others.
    density = s.put(kRowDensity, density, zeroVolume);
    s.put(kRowUnitWeight, density ? Value(*density * kGravity) : std::nullopt, zeroVolume);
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

WaterCalcStatus CalculateWaterContent(TextTable &water, TextTable &unit)
{
    WaterCalcStatus status;
    for (int c = 1; c <= kWaterSamples; ++c)
        calculateWater({water, c, kWaterGridCaption, waterRowName, status.messages});
    for (int c = 1; c <= kWaterSamples; ++c)
        calculateUnitWeight({unit, c, kUnitGridCaption, unitRowName, status.messages});
    status.messages.removeDuplicates();
    return status;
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
