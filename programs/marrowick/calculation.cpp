#include "programs/marrowick/calculation.h"

#include "frame/project/columnfit.h"
#include "platform/textnum.h"

#include <optional>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;

using Value = std::optional<double>;

// The number a computed cell shows: none for a blank cell.
Value shown(const QString &text)
{
    return leadingNumber(text);
}

// The row captions of each grid as the form shows them, and the quantities its computed rows are named by.
const QStringList kConeRows{
    {}, "Initial Mass of Sand + Jar + Cone", "Final Mass of Sand + Jar + Cone", "Mass of Sand in Cone", "Average"};
const QStringList kMoldRows{{},
                            "Mass of Empty Mold + Baseplate",
                            "Mass of Mold + Sand + Baseplate",
                            "Mass of Sand",
                            "Volume of Mold",
                            "Density of Sand"};
const QStringList kSoilRows{{}, "Mass of Wet Soil + Pan", "Mass of Pan", "Mass of Wet Soil"};
const QStringList kVolumeRows{{},
                              "Initial Mass of Sand + Jar + Cone",
                              "Final Mass of Sand + Jar + Cone",
                              "Mass of Sand in Cone and Baseplate",
                              "Mass of Sand in Hole",
                              "Density of Sand",
                              "Volume of Hole"};
const QStringList kWaterRows{{},
                             "Mass of Wet Soil + Can",
                             "Mass of Dry Soil + Can",
                             "Mass of Can",
                             "Mass of Water",
                             "Mass of Dry Soil",
                             "Water Content"};
const QStringList kSummaryRows{
    {}, "Maximum Dry Density in Laboratory", "Wet Density in Field", "Dry Density in Field", "Relative Compaction"};

// A column is in use when any of its typed rows 1 to lastInput holds more than blanks.
bool inUse(const TextTable &grid, int col, int lastInput)
{
    for (int r = 1; r <= lastInput; ++r)
        if (!grid.cell(r, col).trimmed().isEmpty())
            return true;
    return false;
}

// A test hole is in use when anything is typed for it in any of the four hole grids.
bool holeInUse(const FieldDensityGrids &g, int i)
{
    return inUse(g.wsoil, i, 2) || inUse(g.volume, i, 2) || inUse(g.water, i, 3) || inUse(g.summary, i, 1);
}

// Reads the typed rows and writes the computed rows of one column of one grid, and collects what is missing.
struct Column {
    TextTable &grid;
    int col;
    QString place;           // "Determination 2", "Test hole 4": how a result left blank is named
    QString item;            // "determination 2", "can 4": how a typed value is named
    const QStringList &rows; // the row captions
    FieldDensityStatus &status;
    MissingInputs &inputs;

    void clear(int firstRow, int lastRow) const
    {
        for (int r = firstRow; r <= lastRow; ++r)
            grid.setCell(r, col, QString());
    }

    // How a typed value of row `row` is named.
    QString name(int row) const { return rows[row] + QStringLiteral(", ") + item; }

    // A typed value (every one a mass, a size or a density, above 0); none when it is blank, not a number or not above
    // 0, which is then named. A container's mass (`tare`: a mold, pan or can) is 0 on a balance tared with it.
    Value input(int row, bool tare = false) const
    {
        return inputs.read(grid.cell(row, col), name(row), tare ? Allowed::ZeroOrMore : Allowed::AboveZero);
    }

    // True when typed row `low` is not above typed row `high` (a container no more than the container with its
    // contents); otherwise the pair is named and the result `row` left blank for it.
    bool ordered(int row, Value low, int lowRow, Value high, int highRow) const
    {
        if (inputs.ordered(low, name(lowRow), high, name(highRow)))
            return true;
        blank(row, QStringLiteral("%1 above %2").arg(rows[lowRow].toLower(), rows[highRow].toLower()));
        return false;
    }

    // The cause of a result left blank for want of row `row`.
    QString no(int row) const { return QStringLiteral("no ") + rows[row].toLower(); }

    Value blank(int row, const QString &why) const
    {
        grid.setCell(row, col, QString());
        status.missing << QStringLiteral("%1: %2 (%3)").arg(place, rows[row], why);
        return std::nullopt;
    }

    // Writes the value in general form (`pattern` empty) or with the pattern; a text too wide for its column
    // leaves the cell blank. Returns the value as later steps read it back from the cell.
    Value put(int row, double value, QStringView pattern = {}) const
    {
        QString text;
        if (pattern.isEmpty()) {
            text = plainText(value);
            if (!fitsColumn(text, kFieldValueWidth))
                text.clear();
        } else {
            const ColumnText fitted = formatForColumn(value, pattern, kFieldValueWidth);
            if (fitted.fits)
                text = fitted.text;
        }
        if (text.isEmpty())
            return blank(row, QStringLiteral("wider than its %1 characters").arg(kFieldValueWidth));
        grid.setCell(row, col, text);
        return Val(text);
    }

    // The difference of two typed rows into `row`; blank, with the first missing one as its cause, without both,
    // and blank with the pair named when b is above a.
    Value difference(int row, Value a, int rowA, Value b, int rowB, QStringView pattern = {}) const
    {
        if (!a)
            return blank(row, no(rowA));
        if (!b)
            return blank(row, no(rowB));
        if (!ordered(row, b, rowB, a, rowA))
            return std::nullopt;
        return put(row, *a - *b, pattern);
    }
};

const QString k2 = QStringLiteral("###0.00");

// A single-precision average written "###0.00" through its shortest single-precision text.
QString singleAverage(float sum, int count)
{
    const float mean = sum / float(count);
    return Format(Val(singleText(mean)), k2);
}

// An average row: the same text in all three columns, over the determinations that gave a value. One too wide for
// its column, or none when determinations were typed, leaves them blank and is named.
void putAverage(TextTable &g, int row, float sum, int counted, bool typed, const QString &quantity,
                QStringList &missing)
{
    QString average = counted ? singleAverage(sum, counted) : QString();
    if (!fitsColumn(average, kFieldValueWidth)) {
        average.clear();
        missing << QStringLiteral("Average of the determinations: %1 (wider than its %2 characters)")
                       .arg(quantity)
                       .arg(kFieldValueWidth);
    } else if (!counted && typed) {
        missing << QStringLiteral("Average of the determinations: %1 (no determination gives one)").arg(quantity);
    }
    for (int i = 1; i <= kDeterminations; ++i)
        g.setCell(row, i, average);
}

QString determination(int i)
{
    return QStringLiteral("determination %1").arg(i);
}
QString hole(int i)
{
    return QStringLiteral("Test hole %1").arg(i);
}
QString testHole(int i)
{
    return QStringLiteral("test hole %1").arg(i);
}

// Step 1: sand in cone and baseplate, and its average over the determinations that give one in every column.
void sandInCone(TextTable &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    float sum = 0;
    int counted = 0;
    bool typed = false;
    for (int i = 1; i <= kDeterminations; ++i) {
        Column c{g, i, QStringLiteral("Determination %1").arg(i), determination(i), kConeRows, st, inputs};
        if (!inUse(g, i, 2)) {
            c.clear(3, 3);
            continue;
        }
        typed = true;
        const Value initial = c.input(1), remaining = c.input(2);
        const Value v = c.difference(3, initial, 1, remaining, 2);
        if (!v)
            continue;
        sum = toSingle(double(sum) + *v);
        ++counted;
    }
    putAverage(g, 4, sum, counted, typed, QStringLiteral("Average"), st.missing);
}

// Step 2: the density of the sand in the mold, from the mold's diameter and height when a determination is typed.
void sandDensity(TextTable &g, const QString &diameterText, const QString &heightText, FieldDensityStatus &st,
                 MissingInputs &inputs)
{
    bool typed = false;
    for (int i = 1; i <= kDeterminations; ++i)
        typed = typed || inUse(g, i, 2);
    Value volume;
    if (typed) {
        const Value diameter = inputs.read(diameterText, QStringLiteral("Diameter (cm)"), Allowed::AboveZero);
        const Value height = inputs.read(heightText, QStringLiteral("Height (cm)"), Allowed::AboveZero);
        st.moldMissing = !diameter || !height;
        if (diameter && height)
            volume = *diameter * *diameter * kPi / 4 * *height;
    }
    float sum = 0;
    int counted = 0;
    for (int i = 1; i <= kDeterminations; ++i) {
        Column c{g, i, QStringLiteral("Determination %1").arg(i), determination(i), kMoldRows, st, inputs};
        if (!inUse(g, i, 2)) {
            c.clear(3, 4);
            continue;
        }
        const Value empty = c.input(1, true), full = c.input(2);
        const Value sand = c.difference(3, full, 2, empty, 1);
        const Value mold =
            volume ? c.put(4, *volume, k2) : c.blank(4, QStringLiteral("no diameter and height of mold"));
        QString why;
        if (!sand)
            why = c.no(3);
        else if (!mold)
            why = c.no(4);
        else if (*mold == 0)
            why = QStringLiteral("the volume of mold is 0.00");
        if (!why.isEmpty()) {
            st.missing << QStringLiteral("%1: Density of Sand (%2)").arg(c.place, why);
            continue;
        }
        sum = toSingle(double(sum) + *sand / *mold);
        ++counted;
    }
    putAverage(g, 5, sum, counted, typed, QStringLiteral("Density of Sand"), st.missing);
}

// Step 3: the wet soil dug from each hole.
void wetSoil(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.wsoil, i, hole(i), testHole(i), kSoilRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(3, 3);
            continue;
        }
        const Value soilPan = c.input(1), pan = c.input(2, true);
        c.difference(3, soilPan, 1, pan, 2);
    }
}

// Step 4: the volume of each hole from the sand it took and the calibration.
void holeVolume(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    const QString coneSand = g.wsand.cell(4, 1), sandDensity = g.dsand.cell(5, 1);
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.volume, i, hole(i), testHole(i), kVolumeRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(3, 6);
            continue;
        }
        c.grid.setCell(3, i, coneSand);
        c.grid.setCell(5, i, sandDensity);
        const Value initial = c.input(1), remaining = c.input(2);
        const Value cone = shown(coneSand), density = shown(sandDensity);
        Value sand;
        if (!initial || !remaining)
            sand = c.blank(4, c.no(initial ? 2 : 1));
        else if (!c.ordered(4, remaining, 2, initial, 1))
            sand = std::nullopt;
        else if (!cone)
            sand = c.blank(4, QStringLiteral("no mass of sand in cone and baseplate"));
        else
            sand = c.put(4, *initial - *remaining - *cone);
        if (!sand)
            c.blank(6, c.no(4));
        else if (!density || *density == 0)
            c.blank(6, QStringLiteral("no density of sand"));
        else
            c.put(6, *sand / *density, k2);
    }
}

// Step 5: the water content of each hole's soil.
void waterContent(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.water, i, hole(i), QStringLiteral("can %1").arg(i), kWaterRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(4, 6);
            continue;
        }
        const Value wet = c.input(1), dry = c.input(2), can = c.input(3, true);
        const Value water = c.difference(4, wet, 1, dry, 2, u"##0.00");
        const Value drySoil = c.difference(5, dry, 2, can, 3);
        if (!water)
            c.blank(6, c.no(4));
        else if (!drySoil)
            c.blank(6, c.no(5));
        else if (*drySoil == 0)
            c.blank(6, QStringLiteral("the mass of dry soil is 0"));
        else
            c.put(6, *water / *drySoil * 100, k2);
    }
}

// Step 6: wet and dry density in the field and the relative compaction of each hole.
void fieldDensities(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.summary, i, hole(i), testHole(i), kSummaryRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(2, 4);
            continue;
        }
        const Value maxDry = c.input(1);
        const Value soil = shown(g.wsoil.cell(3, i));
        const Value volume = shown(g.volume.cell(6, i));
        Value wet;
        if (!soil)
            wet = c.blank(2, QStringLiteral("no mass of wet soil"));
        else if (!volume || *volume == 0)
            wet = c.blank(2, QStringLiteral("no volume of hole"));
        else
            wet = c.put(2, *soil / *volume, u"##0.00");

        const Value w = shown(g.water.cell(6, i));
        Value dry;
        if (!wet)
            dry = c.blank(3, c.no(2));
        else if (!w)
            dry = c.blank(3, QStringLiteral("no water content"));
        else if (*w / 100 + 1 == 0)
            dry = c.blank(3, QStringLiteral("the water content is -100"));
        else
            dry = c.put(3, *wet / (*w / 100 + 1), u"##0.00");

        if (!dry)
            c.blank(4, c.no(3));
        else if (!maxDry)
            c.blank(4, c.no(1));
        else
            c.put(4, *dry / *maxDry * 100, k2);
    }
}

} // namespace

FieldDensityStatus CalculateFieldDensity(FieldDensityGrids &g, const QString &diameter, const QString &height)
{
    FieldDensityStatus status;
    MissingInputs inputs;
    sandInCone(g.wsand, status, inputs);
    sandDensity(g.dsand, diameter, height, status, inputs);
    wetSoil(g, status, inputs);
    holeVolume(g, status, inputs);
    waterContent(g, status, inputs);
    fieldDensities(g, status, inputs);
    status.inputs = inputs.lines();
    status.missing.removeDuplicates();
    return status;
}

} // namespace gv
