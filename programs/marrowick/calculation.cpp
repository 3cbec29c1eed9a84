#include "programs/marrowick/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"

#include <optional>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;

using Value = std::optional<double>;

// The number a cell or box shows: none for a text without a leading number (a blank cell).
Value shown(const QString &text) { return leadingNumber(text); }

// A column counts when its row 1 reads non-zero (a negative value counts).
bool counts(const TextTable &grid, int col) { return Val(grid.cell(1, col)) != 0; }

// Writes results into one column of one grid and collects what had to be left blank.
struct Column {
    TextTable &grid;
    int col;
    QString place; // "Determination 2", "Test hole 4"
    QStringList &missing;

    void clear(int firstRow, int lastRow) const
    {
        for (int r = firstRow; r <= lastRow; ++r)
            grid.setCell(r, col, QString());
    }

    void blank(int row, const QString &quantity, const QString &why) const
    {
        grid.setCell(row, col, QString());
        missing << QStringLiteral("%1: %2 (%3)").arg(place, quantity, why);
    }

    // Writes the value in general form (`pattern` empty) or with the pattern; none, or a text too wide for its
    // column, leaves the cell blank. Returns the value as later steps read it back from the cell.
    Value put(int row, Value value, const QString &quantity, const QString &why = {},
              QStringView pattern = {}) const
    {
        if (!value) {
            if (why.isEmpty())
                grid.setCell(row, col, QString());
            else
                blank(row, quantity, why);
            return std::nullopt;
        }
        QString text;
        if (pattern.isEmpty()) {
            text = plainText(*value);
            if (!fitsColumn(text, kFieldValueWidth))
                text.clear();
        } else {
            const ColumnText fitted = formatForColumn(*value, pattern, kFieldValueWidth);
            if (fitted.fits)
                text = fitted.text;
        }
        if (text.isEmpty()) {
            blank(row, quantity, QStringLiteral("wider than its %1 characters").arg(kFieldValueWidth));
            return std::nullopt;
        }
        grid.setCell(row, col, text);
        return Val(text);
    }
};

const QString k2 = QStringLiteral("###0.00");

// A single-precision average written "###0.00" through its shortest single-precision text.
QString singleAverage(float sum, int count)
{
    const float mean = sum / float(count);
    return Format(Val(singleText(mean)), k2);
}

// An average row: the same text in all three columns; one too wide for its column leaves them blank.
void putAverage(TextTable &g, int row, QString average, const QString &quantity, QStringList &missing)
{
    if (!fitsColumn(average, kFieldValueWidth)) {
        average.clear();
        missing << QStringLiteral("Average of the determinations: %1 (wider than its %2 characters)")
                       .arg(quantity)
                       .arg(kFieldValueWidth);
    }
    for (int i = 1; i <= kDeterminations; ++i)
        g.setCell(row, i, average);
}

// Step 1: sand in cone and baseplate, and its average over the counted determinations in every column.
void sandInCone(TextTable &g, QStringList &missing)
{
    float sum = 0;
    int counted = 0;
    for (int i = 1; i <= kDeterminations; ++i) {
        Column c{g, i, QStringLiteral("Determination %1").arg(i), missing};
        if (!counts(g, i)) {
            c.clear(3, 3);
            continue;
        }
        const Value v = c.put(3, Val(g.cell(1, i)) - Val(g.cell(2, i)), QStringLiteral("Mass of Sand in Cone"));
        if (!v)
            continue;
        sum = toSingle(double(sum) + *v);
        ++counted;
    }
    putAverage(g, 4, counted ? singleAverage(sum, counted) : QString(), QStringLiteral("Average"), missing);
}

// Step 2: the density of the sand in the mold; false when the mold size is missing and the run must end.
bool sandDensity(TextTable &g, const QString &diameterText, const QString &heightText, QStringList &missing)
{
    bool any = false;
    for (int i = 1; i <= kDeterminations; ++i)
        any = any || counts(g, i);
    const double diameter = Val(diameterText), height = Val(heightText);
    if (any && (diameter == 0 || height == 0))
        return false;
    float sum = 0;
    int counted = 0;
    for (int i = 1; i <= kDeterminations; ++i) {
        Column c{g, i, QStringLiteral("Determination %1").arg(i), missing};
        if (!counts(g, i)) {
            c.clear(3, 4);
            continue;
        }
        const Value sand = c.put(3, Val(g.cell(2, i)) - Val(g.cell(1, i)), QStringLiteral("Mass of Sand"));
        const Value volume = c.put(4, diameter * diameter * kPi / 4 * height, QStringLiteral("Volume of Mold"), {}, k2);
        if (!sand || !volume)
            continue;
        if (*volume == 0) {
            missing << QStringLiteral("%1: Density of Sand (the volume of mold is 0.00)").arg(c.place);
            continue;
        }
        sum = toSingle(double(sum) + *sand / *volume);
        ++counted;
    }
    putAverage(g, 5, counted ? singleAverage(sum, counted) : QString(), QStringLiteral("Density of Sand"), missing);
    return true;
}

QString hole(int i) { return QStringLiteral("Test hole %1").arg(i); }

// Step 3: the wet soil dug from each hole.
void wetSoil(TextTable &g, QStringList &missing)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g, i, hole(i), missing};
        if (!counts(g, i))
            c.clear(3, 3);
        else
            c.put(3, Val(g.cell(1, i)) - Val(g.cell(2, i)), QStringLiteral("Mass of Wet Soil"));
    }
}

// Step 4: the volume of each hole from the sand it took and the calibration.
void holeVolume(TextTable &g, const QString &coneSand, const QString &sandDensity, QStringList &missing)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g, i, hole(i), missing};
        if (!counts(g, i)) {
            c.clear(3, 6);
            continue;
        }
        g.setCell(3, i, coneSand);
        g.setCell(5, i, sandDensity);
        const Value cone = shown(coneSand);
        const Value sand = c.put(4, cone ? Value(Val(g.cell(1, i)) - Val(g.cell(2, i)) - *cone) : std::nullopt,
                                 QStringLiteral("Mass of Sand in Hole"),
                                 QStringLiteral("no mass of sand in cone and baseplate"));
        const Value density = shown(sandDensity);
        if (!sand)
            c.put(6, std::nullopt, QStringLiteral("Volume of Hole"));
        else if (!density || *density == 0)
            c.blank(6, QStringLiteral("Volume of Hole"), QStringLiteral("no density of sand"));
        else
            c.put(6, *sand / *density, QStringLiteral("Volume of Hole"), {}, k2);
    }
}

// Step 5: the water content of each hole's soil.
void waterContent(TextTable &g, QStringList &missing)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g, i, hole(i), missing};
        if (!counts(g, i)) {
            c.clear(4, 6);
            continue;
        }
        const Value water =
            c.put(4, Val(g.cell(1, i)) - Val(g.cell(2, i)), QStringLiteral("Mass of Water"), {}, u"##0.00");
        const Value dry = c.put(5, Val(g.cell(2, i)) - Val(g.cell(3, i)), QStringLiteral("Mass of Dry Soil"));
        if (!water || !dry)
            c.put(6, std::nullopt, QStringLiteral("Water Content"));
        else if (*dry == 0)
            c.blank(6, QStringLiteral("Water Content"), QStringLiteral("the mass of dry soil is 0"));
        else
            c.put(6, *water / *dry * 100, QStringLiteral("Water Content"), {}, k2);
    }
}

// Step 6: wet and dry density in the field and the relative compaction of each hole.
void fieldDensities(FieldDensityGrids &g, QStringList &missing)
{
    TextTable &s = g.summary;
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{s, i, hole(i), missing};
        if (!counts(s, i)) {
            c.clear(2, 4);
            continue;
        }
        const Value soil = shown(g.wsoil.cell(3, i));
        const Value volume = shown(g.volume.cell(6, i));
        Value wet;
        if (!soil)
            c.blank(2, QStringLiteral("Wet Density in Field"), QStringLiteral("no mass of wet soil"));
        else if (!volume || *volume == 0)
            c.blank(2, QStringLiteral("Wet Density in Field"), QStringLiteral("no volume of hole"));
        else
            wet = c.put(2, *soil / *volume, QStringLiteral("Wet Density in Field"), {}, u"##0.00");

        const Value w = shown(g.water.cell(6, i));
        Value dry;
        if (!wet)
            c.put(3, std::nullopt, QStringLiteral("Dry Density in Field"));
        else if (!w)
            c.blank(3, QStringLiteral("Dry Density in Field"), QStringLiteral("no water content"));
        else if (*w / 100 + 1 == 0)
            c.blank(3, QStringLiteral("Dry Density in Field"), QStringLiteral("the water content is -100"));
        else
            dry = c.put(3, *wet / (*w / 100 + 1), QStringLiteral("Dry Density in Field"), {}, u"##0.00");

        c.put(4, dry ? Value(*dry / Val(s.cell(1, i)) * 100) : std::nullopt, QStringLiteral("Relative Compaction"),
              {}, k2);
    }
}

} // namespace

FieldDensityStatus CalculateFieldDensity(FieldDensityGrids &g, const QString &diameter, const QString &height)
{
    FieldDensityStatus status;
    sandInCone(g.wsand, status.missing);
    if (!sandDensity(g.dsand, diameter, height, status.missing)) {
        status.moldMissing = true;
        return status;
    }
    wetSoil(g.wsoil, status.missing);
    holeVolume(g.volume, g.wsand.cell(4, 1), g.dsand.cell(5, 1), status.missing);
    waterContent(g.water, status.missing);
    fieldDensities(g, status.missing);
    status.missing.removeDuplicates();
    return status;
}

} // namespace gv
