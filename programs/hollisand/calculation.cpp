#include "programs/hollisand/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"

#include <optional>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kGravity = 9.81; // g/cm^3 to kN/m^3

const char *const kWaterRowNames[kWaterGridRows] = {
    "Sample no.",         "Moisture Can no.", "Mass of Can + Wet Soil", "Mass of Can + Dry Soil",
    "Mass of Can",        "Mass of Water",    "Mass of Dry Soil",       "Water Content",
};
const char *const kUnitRowNames[kUnitGridRows] = {
    "Sample no.",          "Diameter of Sample Ring", "Height of Sample Ring", "Mass of Sample Ring",
    "Mass of Sample Ring + Soil", "Mass of Soil",     "Volume of Sample Ring", "Density of Soil",
    "Unit Weight of Soil",
};

using Value = std::optional<double>;

// One sample column of a grid while it is calculated: its cells, and where its messages go.
struct SampleColumn {
    TextTable &grid;
    int col;
    const QString &caption;
    QString (*rowName)(int);
    QStringList &messages;

    QString sample() const { return QStringLiteral("Sample %1 of \"%2\"").arg(col).arg(caption); }

    // An input cell's number: blanks and texts without a number read as 0; a number out of range is none.
    Value input(int row) const
    {
        const Value v = readNumber(grid.cell(row, col));
        if (!v)
            messages << QStringLiteral("%1: \"%2\" holds a number out of range.").arg(sample(), rowName(row));
        return v;
    }

    // Writes a result as "#0.00" and returns it as read back from that text; a missing value or one too wide
    // for its column leaves the cell blank.
    Value put(int row, Value value) const
    {
        if (!value) {
            grid.setCell(row, col, QString());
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
};

Value difference(Value a, Value b) { return a && b ? Value(*a - *b) : std::nullopt; }

void calculateWater(SampleColumn s)
{
    const Value wet = s.input(kRowCanWet);
    if (wet && *wet == 0) {
        s.clear(kRowWaterMass, kRowWaterContent);
        return;
    }
    const Value dry = s.input(kRowCanDry);
    const Value water = s.put(kRowWaterMass, difference(wet, dry));
    const Value drySoil = s.put(kRowDrySoil, difference(dry, s.input(kRowCanMass)));
    Value content;
    if (water && drySoil) {
        if (*drySoil == 0)
            s.messages << QStringLiteral("%1: the water content is left blank because the mass of dry soil is 0.00.")
                              .arg(s.sample());
        else
            content = *water / *drySoil * 100;
    }
    s.put(kRowWaterContent, content);
}

void calculateUnitWeight(SampleColumn s)
{
    const Value diameter = s.input(kRowDiameter);
    if (diameter && *diameter == 0) {
        s.clear(kRowSoilMass, kRowUnitWeight);
        return;
    }
    const Value soil = s.put(kRowSoilMass, difference(s.input(kRowRingSoil), s.input(kRowRing)));
    const Value height = s.input(kRowHeight);
    const Value volume =
        s.put(kRowVolume, diameter && height ? Value(*diameter * *diameter * kPi / 4 * *height) : std::nullopt);
    Value density;
    if (soil && volume) {
        if (*volume == 0)
            s.messages << QStringLiteral("%1: the density and the unit weight are left blank because the volume of "
                                         "the sample ring is 0.00.")
                              .arg(s.sample());
        else
            density = *soil / *volume;
    }
    density = s.put(kRowDensity, density);
    s.put(kRowUnitWeight, density ? Value(*density * kGravity) : std::nullopt);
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
        const Value v = leadingNumber(cell);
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
