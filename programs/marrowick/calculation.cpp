#include "programs/marrowick/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "frame/project/columnfit.h"
#include "platform/textnum.h"

#include <QMap>
#include <QPair>

#include <algorithm>
#include <cmath>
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

// A value as a message names it: with two decimals as the cells show it.
QString said(double value)
{
    return readableNumber(value, u"0.00");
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

// Lists a result left blank once, by its place and caption.
void leaveBlank(FieldDensityStatus &st, const LeftBlank &b)
{
    const auto same = [&](const LeftBlank &o) {
        return o.kind == b.kind && o.index == b.index && o.result == b.result;
    };
    if (std::none_of(st.blanks.begin(), st.blanks.end(), same))
        st.blanks << b;
}

// True when an average of the determinations (`result` as the message names it) is listed as left blank.
bool averageBlank(const FieldDensityStatus &st, const QString &result)
{
    const QString average = QStringLiteral("the average ") + result;
    return std::any_of(st.blanks.begin(), st.blanks.end(),
                       [&](const LeftBlank &b) { return b.kind.isEmpty() && b.result == average; });
}

// Reads the typed rows and writes the computed rows of one column of one grid, and collects what is missing.
struct Column {
    TextTable &grid;
    int col;
    QString place;           // "Determination 2", "Test hole 4": how a result left blank is named
    QString item;            // "determination 2", "can 4": how a typed value is named
    QString kind;            // "determination" or "test hole": how the message groups the results left blank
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

    // A typed row as a message names it: its caption and what it holds ("Mass of Pan 745.125").
    QString typed(int row) const
    {
        return QStringLiteral("%1 %2").arg(rows[row], readableText(grid.cell(row, col).trimmed()));
    }

    // A result left blank, named with its cause, whatever cell (if any) shows it.
    Value named(const QString &result, const QString &why, BlankCause cause = BlankCause::Own) const
    {
        status.missing << QStringLiteral("%1: %2 (%3)").arg(place, result, why);
        leaveBlank(status, LeftBlank{kind, col, result, cause});
        return std::nullopt;
    }

    Value blank(int row, const QString &why, BlankCause cause = BlankCause::Own) const
    {
        grid.setCell(row, col, QString());
        return named(rows[row], why, cause);
    }

    // Blank for want of computed row `row`, itself left blank before.
    Value after(int row, int needed) const { return blank(row, no(needed), BlankCause::Follows); }

    // Writes the value in general form (`pattern` empty) or with the pattern; a text too wide for its column
    // leaves the cell blank and is named with the inputs it came from (`from`, by caption). Returns the value as later
    // steps read it back from the cell. A value beyond `bounds` (a mass no balance of the laboratory weighs) is named
    // with them and left blank alike.
    Value put(int row, double value, QStringView pattern = {}, const QString &from = {},
              const QuantityBounds *bounds = nullptr, const QString &unit = {}) const
    {
        if (bounds && std::isfinite(value) && !(value >= bounds->low && value <= bounds->high)) {
            status.causes << QStringLiteral("%1: %2 would be %3 %4, beyond %5, from %6.")
                                 .arg(place, rows[row], said(value), unit, bounds->what, from);
            return blank(row, QStringLiteral("beyond %1").arg(bounds->what), BlankCause::Said);
        }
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
        if (text.isEmpty()) {
            if (!from.isEmpty())
                status.causes << QStringLiteral("%1: %2 %3 is wider than its %4 characters, from %5.")
                                     .arg(place, rows[row], said(value))
                                     .arg(kFieldValueWidth)
                                     .arg(from);
            return blank(row, QStringLiteral("wider than its %1 characters").arg(kFieldValueWidth),
                         from.isEmpty() ? BlankCause::Own : BlankCause::Said);
        }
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
        return put(row, *a - *b, pattern, QStringLiteral("%1 less %2").arg(rows[rowA], rows[rowB]), &kFieldMassBounds,
                   QStringLiteral("g"));
    }
};

const QString k2 = QStringLiteral("###0.00");

// A single-precision average written "###0.00" through its shortest single-precision text.
QString singleAverage(float sum, int count)
{
    const float mean = sum / float(count);
    return Format(Val(singleText(mean)), k2);
}

QString densityRange(const QuantityBounds &b);

// An average row: the same text in all three columns, over the determinations that gave a value. One too wide for
// its column, one over a determination beyond what it can be (`spoiled`), or none when determinations were typed,
// leaves them blank and is named; `result` is how the message names it.
void putAverage(TextTable &g, int row, float sum, int counted, bool typed, bool spoiled, const QString &quantity,
                const QString &result, FieldDensityStatus &st,
                const QString &spoiledWhy = QStringLiteral("a determination beyond ") +
                                            densityRange(kSandDensityBounds))
{
    QString average = counted && !spoiled ? singleAverage(sum, counted) : QString();
    QString why;
    // A determination beyond, or an average too wide, is named by a line of its own; none given, by its determinations.
    BlankCause cause = BlankCause::Said;
    if (spoiled) {
        why = spoiledWhy;
    } else if (!fitsColumn(average, kFieldValueWidth)) {
        st.causes << QStringLiteral("The average %1 %2 is wider than its %3 characters.")
                         .arg(result, readableText(average))
                         .arg(kFieldValueWidth);
        why = QStringLiteral("wider than its %1 characters").arg(kFieldValueWidth);
        average.clear();
    } else if (!counted && typed) {
        why = QStringLiteral("no determination gives one");
        cause = BlankCause::Follows;
    }
    if (!why.isEmpty()) {
        st.missing << QStringLiteral("Average of the determinations: %1 (%2)").arg(quantity, why);
        leaveBlank(st, LeftBlank{{}, 0, QStringLiteral("the average ") + result, cause});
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

// The densities a result can have, as a message names them: "1.00 to 2.7 g/cm3".
QString densityRange(const QuantityBounds &b)
{
    return QStringLiteral("%1 to %2 g/cm3").arg(said(b.low), Format(b.high, u"0.0"));
}

const QString kDetermination = QStringLiteral("determination");
const QString kTestHole = QStringLiteral("test hole");

// A density as a message names it: with two decimals, or three below the lightest soil's 0.05 g/cm3 so it never
// reads as the bound itself.
QString densitySaid(double value)
{
    return value < boundsOf(Quantity::Density).low ? readableNumber(value, u"0.000") : said(value);
}

// "3.85 g/cm3" for one value, "3.85 to 3.90 g/cm3" for several (one when they show alike); without a unit when the
// bounds said after it carry it.
QString spanOf(QList<double> values, const QString &unit, QString (*say)(double) = said)
{
    std::sort(values.begin(), values.end());
    const QString span = say(values.first()) == say(values.last())
                             ? say(values.first())
                             : QStringLiteral("%1 to %2").arg(say(values.first()), say(values.last()));
    return unit.isEmpty() ? span : QStringLiteral("%1 %2").arg(span, unit);
}

// Where densities beyond a soil's or sand's lie: "above 3.0 g/cm3", "below 0.05 g/cm3", or both bounds.
QString densityBeyond(const QList<double> &values, const QuantityBounds &b)
{
    const bool above = std::all_of(values.begin(), values.end(), [&](double v) { return !(v <= b.high); });
    const bool below = std::all_of(values.begin(), values.end(), [&](double v) { return v < b.low; });
    if (above)
        return QStringLiteral("above %1 g/cm3").arg(Format(b.high, u"0.0"));
    if (below)
        return QStringLiteral("below %1 g/cm3").arg(said(b.low));
    return QStringLiteral("beyond %1").arg(densityRange(b));
}

// "Determination 2" or "Determinations 1-3", "Test hole 4" or "Test holes 1, 4".
QString placesOf(const QList<int> &numbers, const QString &kind)
{
    QString one = kind;
    one[0] = one[0].toUpper();
    return namedRuns(numbers, one, one + u's');
}

// Results beyond what they can be, by the column they stand in: one line names them all with what they came from.
struct Beyond {
    QList<int> places;
    QList<double> values;
    QStringList from; // of each place, the values it came from
};

// Typed values beyond what they can be as typed: "0.015 g/cm3", "0.015 and 150 g/cm3"; more than three, their least
// and largest.
QString typedSpan(const Beyond &typed, const QString &unit)
{
    QStringList distinct = typed.from;
    distinct.removeDuplicates();
    if (distinct.size() <= 3)
        return QStringLiteral("%1 %2").arg(listed(distinct), unit);
    const auto [low, high] = std::minmax_element(typed.values.begin(), typed.values.end());
    return QStringLiteral("%1 to %2 %3").arg(readableNumber(*low), readableNumber(*high), unit);
}

// The determinations far from the others, as their columns (1..), and whether they disagree with no majority; named
// in one line with the typed rows they come from. `values` by determination, none where it gives no value.
struct Agreement {
    QList<int> far;
    bool undecided = false;
};
Agreement judgeDeterminations(const Readings &values, const QString &result, const QString &typed,
                              FieldDensityStatus &st, QString (*say)(double))
{
    const ReplicateJudgement j = judgeReplicates(values, {0, kCalibrationAgreement});
    Agreement a;
    a.undecided = j.undecided;
    for (int i : j.far)
        a.far << i + 1;
    QStringList all;
    for (const auto &v : values)
        if (v)
            all << say(*v);
    if (!a.far.isEmpty())
        st.causes << QStringLiteral(
                         "%1: %2 lies more than 1 % from the median of the determinations (%3): check its %4. It is "
                         "left out of the average.")
                         .arg(placesOf(a.far, kDetermination), result, listed(all), typed);
    else if (a.undecided)
        st.causes << QStringLiteral("The determinations' %1 (%2) differ by more than 1 %: check their %3. The average "
                                    "is left blank.")
                         .arg(result, listed(all), typed);
    return a;
}

// Step 1: sand in cone and baseplate, and its average over the determinations that give one in every column.
void sandInCone(TextTable &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    bool typed = false;
    Readings values(kDeterminations);
    for (int i = 1; i <= kDeterminations; ++i) {
        const QString place = QStringLiteral("Determination %1").arg(i);
        Column c{g, i, place, determination(i), kDetermination, kConeRows, st, inputs};
        if (!inUse(g, i, 2)) {
            c.clear(3, 3);
            continue;
        }
        typed = true;
        const Value initial = c.input(1), remaining = c.input(2);
        values[i - 1] = c.difference(3, initial, 1, remaining, 2);
    }
    // The determinations agree before they are averaged.
    const Agreement agreement = judgeDeterminations(values, QStringLiteral("Mass of Sand in Cone"),
                                                    QStringLiteral("%1 and %2").arg(kConeRows[1], kConeRows[2]), st,
                                                    [](double v) { return said(v); });
    float sum = 0;
    int counted = 0;
    for (int i = 1; i <= kDeterminations; ++i)
        if (values[i - 1] && !agreement.far.contains(i)) {
            sum = toSingle(double(sum) + *values[i - 1]);
            ++counted;
        }
    putAverage(g, 4, sum, counted, typed, agreement.undecided, QStringLiteral("Average"),
               QStringLiteral("Mass of Sand in Cone and Baseplate"), st, QStringLiteral("the determinations disagree"));
}

// Step 2: the density of the sand in the mold, from the mold's diameter and height when a determination is typed.
void sandDensity(TextTable &g, const QString &diameterText, const QString &heightText, FieldDensityStatus &st,
                 MissingInputs &inputs)
{
    bool typed = false;
    for (int i = 1; i <= kDeterminations; ++i)
        typed = typed || inUse(g, i, 2);
    const QString mold = QStringLiteral("Diameter (cm) %1, Height (cm) %2")
                             .arg(readableText(diameterText.trimmed()), readableText(heightText.trimmed()));
    // The volume of the mold, as its cells show it, said once for all the determinations.
    Value volume;
    QString noVolume = QStringLiteral("no diameter and height of mold");
    if (typed) {
        const Value diameter = inputs.read(diameterText, QStringLiteral("Diameter (cm)"), Allowed::AboveZero);
        const Value height = inputs.read(heightText, QStringLiteral("Height (cm)"), Allowed::AboveZero);
        st.moldMissing = !diameter || !height;
        if (diameter && height) {
            const double v = *diameter * *diameter * kPi / 4 * *height;
            const ColumnText fitted = formatForColumn(v, k2, kFieldValueWidth);
            if (!withinBounds(kCalibrationMoldBounds, v)) {
                noVolume = QStringLiteral("beyond %1").arg(kCalibrationMoldBounds.what);
                st.causes << QStringLiteral("Volume of Mold would be %1 cm3, beyond %2, from %3.")
                                 .arg(said(v), kCalibrationMoldBounds.what, mold);
            } else if (!fitted.fits) {
                noVolume = QStringLiteral("wider than its %1 characters").arg(kFieldValueWidth);
                st.causes << QStringLiteral("Volume of Mold %1 cm3 is wider than its %2 characters, from %3.")
                                 .arg(said(v))
                                 .arg(kFieldValueWidth)
                                 .arg(mold);
            } else {
                volume = Val(fitted.text);
                if (*volume == 0)
                    st.causes << QStringLiteral("Volume of Mold is 0.00 cm3, from %1: no density of sand is worked "
                                                "from it.")
                                     .arg(mold);
            }
        }
    }
    Readings values(kDeterminations);
    Beyond beyond;
    for (int i = 1; i <= kDeterminations; ++i) {
        const QString place = QStringLiteral("Determination %1").arg(i);
        Column c{g, i, place, determination(i), kDetermination, kMoldRows, st, inputs};
        if (!inUse(g, i, 2)) {
            c.clear(3, 4);
            continue;
        }
        const Value empty = c.input(1, true), full = c.input(2);
        const Value sand = c.difference(3, full, 2, empty, 1);
        const Value moldVolume =
            volume ? c.put(4, *volume, k2) : c.blank(4, noVolume, st.moldMissing ? BlankCause::Own : BlankCause::Said);
        QString why;
        BlankCause cause = BlankCause::Follows;
        if (!sand)
            why = c.no(3);
        else if (!moldVolume)
            why = c.no(4);
        else if (*moldVolume == 0) {
            why = QStringLiteral("the volume of mold is 0.00");
            cause = BlankCause::Said;
        }
        if (!why.isEmpty()) {
            c.named(QStringLiteral("Density of Sand"), why, cause);
            continue;
        }
        const double density = *sand / *moldVolume;
        if (!withinBounds(kSandDensityBounds, density)) {
            beyond.places << i;
            beyond.values << density;
            // Named by its own line below, which says what it came from; the average then left blank says the rest.
            st.missing << QStringLiteral("%1: Density of Sand (%2)")
                              .arg(c.place, densityBeyond({density}, kSandDensityBounds));
            continue;
        }
        values[i - 1] = density;
    }
    // Determinations of the sand in one mold agree before they are averaged.
    const Agreement agreement = beyond.places.isEmpty()
                                    ? judgeDeterminations(values, QStringLiteral("Density of Sand"),
                                                          QStringLiteral("%1 and %2").arg(kMoldRows[1], kMoldRows[2]),
                                                          st, [](double v) { return readableNumber(v, u"0.000"); })
                                    : Agreement{};
    float sum = 0;
    int counted = 0;
    for (int i = 1; i <= kDeterminations; ++i)
        if (values[i - 1] && !agreement.far.contains(i)) {
            sum = toSingle(double(sum) + *values[i - 1]);
            ++counted;
        }
    if (!beyond.places.isEmpty()) {
        // The mold's size is named with the masses: either may be the value that went wrong.
        st.causes << QStringLiteral("%1: Density of Sand would be %2, %3, from %4 less %5 in the Volume of Mold of "
                                    "Diameter (cm) and Height (cm).")
                         .arg(placesOf(beyond.places, kDetermination), spanOf(beyond.values, {}, densitySaid),
                              densityBeyond(beyond.values, kSandDensityBounds), kMoldRows[2], kMoldRows[1]);
    }
    putAverage(g, 5, sum, counted, typed, !beyond.places.isEmpty() || agreement.undecided,
               QStringLiteral("Density of Sand"), QStringLiteral("Density of Sand"), st,
               beyond.places.isEmpty() ? QStringLiteral("the determinations disagree")
                                       : QStringLiteral("a determination beyond ") + densityRange(kSandDensityBounds));
}

// Step 3: the wet soil dug from each hole.
void wetSoil(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.wsoil, i, hole(i), testHole(i), kTestHole, kSoilRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(3, 3);
            continue;
        }
        const Value soilPan = c.input(1), pan = c.input(2, true);
        c.difference(3, soilPan, 1, pan, 2);
    }
}

// Step 4: the volume of each hole from the sand it took and the calibration. Sand in the hole not above 0 (more sand
// in the cone than left the jar) gives no volume and is named with the masses it came from.
void holeVolume(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    const QString coneSand = g.wsand.cell(4, 1), sandDensity = g.dsand.cell(5, 1);
    Beyond noSand;
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.volume, i, hole(i), testHole(i), kTestHole, kVolumeRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(3, 6);
            continue;
        }
        c.grid.setCell(3, i, coneSand);
        c.grid.setCell(5, i, sandDensity);
        const Value initial = c.input(1), remaining = c.input(2);
        const Value cone = shown(coneSand), density = shown(sandDensity);
        // The typed masses by caption: the form shows their values.
        const QString masses = QStringLiteral("%1 less %2").arg(kVolumeRows[1], kVolumeRows[2]);
        // Without a calibration listed as left blank, a hole lacking it is named as a cause of its own.
        const BlankCause noCalibration = BlankCause::Follows;
        Value sand;
        if (!initial || !remaining)
            sand = c.blank(4, c.no(initial ? 2 : 1));
        else if (!c.ordered(4, remaining, 2, initial, 1))
            sand = std::nullopt;
        else if (!cone)
            sand = c.blank(4, QStringLiteral("no mass of sand in cone and baseplate"),
                           averageBlank(st, kConeRows[3]) ? noCalibration : BlankCause::Own);
        else if (const double v = *initial - *remaining - *cone; !(v > 0)) {
            noSand.places << i;
            noSand.values << v;
            sand = c.blank(4, QStringLiteral("not above 0"), BlankCause::Said);
        } else
            sand = c.put(4, v, {}, masses, &kFieldMassBounds, QStringLiteral("g"));
        if (!sand)
            c.after(6, 4);
        else if (!density || *density == 0)
            c.blank(6, QStringLiteral("no density of sand"),
                    averageBlank(st, kMoldRows[5]) ? noCalibration : BlankCause::Own);
        else
            c.put(6, *sand / *density, k2,
                  QStringLiteral("%1 over Density of Sand %2").arg(masses, sandDensity.trimmed()), &kFieldVolumeBounds,
                  QStringLiteral("cm3"));
    }
    // Holes dug for one cone are of a size: one far from the others took a slipped mass of sand.
    Readings volumes(kTestHoles);
    for (int i = 1; i <= kTestHoles; ++i)
        volumes[i - 1] = shown(g.volume.cell(6, i));
    const ReplicateJudgement j = judgeReplicates(volumes, {0, kHoleAgreement});
    for (int i : j.far) {
        QList<double> others;
        for (int o = 0; o < kTestHoles; ++o)
            if (o != i && volumes[o])
                others << *volumes[o];
        st.causes << QStringLiteral("%1: Volume of Hole %2 cm3 lies far from the other holes' %3: check its %4 and %5.")
                         .arg(hole(i + 1), g.volume.cell(6, i + 1).trimmed(), spanOf(others, QStringLiteral("cm3")),
                              kVolumeRows[1], kVolumeRows[2]);
    }
    if (noSand.places.size() == 1)
        st.causes << QStringLiteral("%1: Mass of Sand in Hole would be %2 g, from %3 less Mass of Sand in Cone and "
                                    "Baseplate %4: the hole took no sand.")
                         .arg(hole(noSand.places.first()), said(noSand.values.first()),
                              QStringLiteral("%1 less %2").arg(kVolumeRows[1], kVolumeRows[2]), coneSand.trimmed());
    else if (!noSand.places.isEmpty()) {
        // Holes that all took no sand have a cause in common: the sand the calibration says the cone holds.
        st.causes << QStringLiteral("%1: no Mass of Sand in Hole, as the Mass of Sand in Cone and Baseplate %2 (the "
                                    "determinations' %3 less their Final) is more than left each jar.")
                         .arg(placesOf(noSand.places, kTestHole), coneSand.trimmed(), kConeRows[1]);
    }
}

// Step 5: the water content of each hole's soil.
void waterContent(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.water, i, hole(i), QStringLiteral("can %1").arg(i), kTestHole, kWaterRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(4, 6);
            continue;
        }
        const Value wet = c.input(1), dry = c.input(2), can = c.input(3, true);
        const Value water = c.difference(4, wet, 1, dry, 2, u"##0.00");
        const Value drySoil = c.difference(5, dry, 2, can, 3);
        const QString masses = QStringLiteral("%1, %2 and %3").arg(kWaterRows[1], kWaterRows[2], kWaterRows[3]);
        if (!water)
            c.after(6, 4);
        else if (!drySoil)
            c.after(6, 5);
        else if (*drySoil == 0) {
            st.causes << QStringLiteral("%1: the mass of dry soil is 0, from %2: no water content is worked from it.")
                             .arg(c.place, masses);
            c.blank(6, QStringLiteral("the mass of dry soil is 0"), BlankCause::Said);
        } else if (const double w = *water / *drySoil * 100;
                   !withinBounds(compactedWaterBounds(), std::round(w * 100) / 100)) {
            // A water content no compacted soil holds is named with its masses; no dry density is worked from it.
            st.causes << QStringLiteral("%1: Water Content would be %2 %, beyond %3, from %4.")
                             .arg(c.place, said(w), compactedWaterBounds().what, masses);
            c.blank(6, QStringLiteral("beyond %1").arg(compactedWaterBounds().what), BlankCause::Said);
        } else
            c.put(6, *water / *drySoil * 100, k2, masses);
    }
}

// Step 6: wet and dry density in the field and the relative compaction of each hole. A wet or dry density no soil has,
// or a relative compaction beyond what a compaction can be, is named once for all the holes that have one, with the
// typed values it is worked from, and nothing is worked from it.
void fieldDensities(FieldDensityGrids &g, FieldDensityStatus &st, MissingInputs &inputs)
{
    Beyond beyond, noSoilMax, dryBeyond, ratioBeyond;
    QList<int> noVolume;
    // The typed values of a hole its results are worked from, by caption (the form shows their values).
    const QString soilAndSand =
        QStringLiteral("%1, %2, %3 and %4").arg(kSoilRows[1], kSoilRows[2], kVolumeRows[1], kVolumeRows[2]);
    // What every hole's volume shares: the calibration, and the mold it was worked in.
    const QString calibration = QStringLiteral("Mass of Sand in Cone and Baseplate %1 (Initial less Final Mass of Sand "
                                               "+ Jar + Cone) and Density of Sand %2 (Diameter (cm), Height (cm))")
                                    .arg(g.wsand.cell(4, 1).trimmed(), g.dsand.cell(5, 1).trimmed());
    for (int i = 1; i <= kTestHoles; ++i) {
        Column c{g.summary, i, hole(i), testHole(i), kTestHole, kSummaryRows, st, inputs};
        if (!holeInUse(g, i)) {
            c.clear(2, 4);
            continue;
        }
        // A maximum dry density no soil can have gives no relative compaction: named once for the holes that have one.
        Value maxDry = c.input(1);
        const bool noSoil = maxDry && !withinBounds(kMaxDryDensityBounds, *maxDry);
        if (noSoil) {
            noSoilMax.places << i;
            noSoilMax.values << *maxDry;
            noSoilMax.from << readableText(g.summary.cell(1, i).trimmed());
            maxDry.reset();
        }
        const Value soil = shown(g.wsoil.cell(3, i));
        const Value volume = shown(g.volume.cell(6, i));
        Value wet;
        if (!soil)
            wet = c.blank(2, QStringLiteral("no mass of wet soil"), BlankCause::Follows);
        else if (!volume || *volume == 0) {
            if (volume)
                noVolume << i;
            wet = c.blank(2, QStringLiteral("no volume of hole"), volume ? BlankCause::Said : BlankCause::Follows);
        } else if (const double v = *soil / *volume; !withinBounds(kFieldWetDensityBounds, v)) {
            beyond.places << i;
            beyond.values << v;
            wet = c.blank(2, densityBeyond({v}, kFieldWetDensityBounds), BlankCause::Said);
        } else
            wet = c.put(2, v, u"##0.00", soilAndSand);

        const Value w = shown(g.water.cell(6, i));
        Value dry;
        if (!wet)
            dry = c.after(3, 2);
        else if (!w)
            dry = c.blank(3, QStringLiteral("no water content"), BlankCause::Follows);
        else if (*w / 100 + 1 == 0)
            dry = c.blank(3, QStringLiteral("the water content is -100"));
        else if (const double d = *wet / (*w / 100 + 1); !withinBounds(kFieldDryDensityBounds, d)) {
            dryBeyond.places << i;
            dryBeyond.values << d;
            dry = c.blank(3, densityBeyond({d}, kFieldDryDensityBounds), BlankCause::Said);
        } else
            dry = c.put(3, d, u"##0.00", QStringLiteral("Wet Density in Field and Water Content"));

        if (!dry)
            c.after(4, 3);
        else if (noSoil)
            c.blank(4, QStringLiteral("no density of soil in laboratory"), BlankCause::Said);
        else if (!maxDry)
            c.blank(4, c.no(1));
        else if (const double ratio = *dry / *maxDry * 100;
                 !withinBounds(kRelativeCompactionBounds, std::round(ratio * 100) / 100)) {
            ratioBeyond.places << i;
            ratioBeyond.values << ratio;
            c.blank(4, QStringLiteral("beyond %1").arg(kRelativeCompactionBounds.what), BlankCause::Said);
        } else
            c.put(4, ratio, k2, QStringLiteral("Dry Density in Field over %1").arg(kSummaryRows[1]));
    }
    if (!noSoilMax.places.isEmpty())
        st.causes << QStringLiteral("%1: Maximum Dry Density in Laboratory %2 is no density of soil (%3): no "
                                    "relative compaction is worked from it.")
                         .arg(placesOf(noSoilMax.places, kTestHole), typedSpan(noSoilMax, QStringLiteral("g/cm3")),
                              densityRange(kMaxDryDensityBounds));
    if (!noVolume.isEmpty())
        st.causes << QStringLiteral("%1: Volume of Hole is 0.00 cm3, from its Mass of Sand in Hole over Density of "
                                    "Sand %2: no wet density is worked from it.")
                         .arg(placesOf(noVolume, kTestHole), g.dsand.cell(5, 1).trimmed());
    // A density or relative compaction beyond its bounds in one hole is named with the hole's typed values; in several,
    // with the calibration they share. Nothing is worked from it.
    const auto sayBeyond = [&](const Beyond &b, const QString &result, const QString &bounds, const QString &unit,
                               QString (*say)(double), const QString &typed, const QString &over = {}) {
        if (b.places.isEmpty())
            return;
        st.causes << QStringLiteral("%1: %2 would be %3, %4, from %5.")
                         .arg(placesOf(b.places, kTestHole), result, spanOf(b.values, unit, say), bounds,
                              (b.places.size() == 1 ? typed : calibration) + over);
    };
    const QString allTyped = QStringLiteral("%1, %2, %3, %4 and the masses of its can")
                                 .arg(kSoilRows[1], kSoilRows[2], kVolumeRows[1], kVolumeRows[2]);
    sayBeyond(beyond, kSummaryRows[2], densityBeyond(beyond.values, kFieldWetDensityBounds), {}, densitySaid,
              soilAndSand);
    sayBeyond(dryBeyond, kSummaryRows[3], densityBeyond(dryBeyond.values, kFieldDryDensityBounds), {}, densitySaid,
              allTyped);
    const QuantityBounds ratio = kRelativeCompactionBounds;
    sayBeyond(ratioBeyond, kSummaryRows[4],
              QStringLiteral("beyond %1 to %2 %").arg(plainText(ratio.low), plainText(ratio.high)), QStringLiteral("%"),
              said, allTyped, QStringLiteral(", over the %1").arg(kSummaryRows[1]));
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
    status.causes.removeDuplicates();
    return status;
}

QStringList FieldDensityMessage(const FieldDensityStatus &status)
{
    QStringList lines;
    if (status.moldMissing)
        lines << kMoldWarning;
    lines << status.inputs << status.causes;
    // Named here: the results left blank of a cause no line above names with them. A result left blank only for want
    // of one before it is said as "what needs it"; one a cause line names is not said again.
    QList<LeftBlank> own;
    int roots = 0;
    bool follows = false;
    for (const LeftBlank &b : status.blanks) {
        follows = follows || b.cause == BlankCause::Follows;
        if (b.cause != BlankCause::Follows)
            ++roots;
        if (b.cause == BlankCause::Own)
            own << b;
    }
    const QString needs = roots == 1 ? QStringLiteral("what needs it") : QStringLiteral("what needs them");
    if (own.isEmpty()) {
        // Said after the causes, in the same row as the last of them.
        if (follows && roots > 0 && !lines.isEmpty())
            lines.last() += QStringLiteral(" %1 is left blank.").arg(needs.left(1).toUpper() + needs.mid(1));
        return lines;
    }
    // Each place's results in the order they were worked; places of a kind lacking the same results said together.
    struct Group {
        QString kind;
        QStringList results;
        QList<int> places;
    };
    QList<Group> groups;
    QList<QPair<QString, int>> order;
    QMap<QPair<QString, int>, QStringList> byPlace;
    for (const LeftBlank &b : std::as_const(own)) {
        const QPair<QString, int> place{b.kind, b.index};
        if (!byPlace.contains(place))
            order << place;
        byPlace[place] << b.result;
    }
    for (const auto &place : std::as_const(order)) {
        const QStringList &results = byPlace[place];
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group &g) {
            return g.kind == place.first && g.results == results && !place.first.isEmpty();
        });
        if (same != groups.end())
            same->places << place.second;
        else
            groups << Group{place.first, results, {place.second}};
    }
    QStringList parts;
    for (const Group &g : std::as_const(groups)) {
        QString part = listed(g.results);
        if (!g.kind.isEmpty())
            part += QStringLiteral(" of ") + namedRuns(g.places, g.kind, g.kind + u's');
        parts << part;
    }
    lines << QStringLiteral("Left blank: %1%2.")
                 .arg(parts.join(u"; "),
                      follows ? (parts.size() > 1 ? QStringLiteral(", and ") : QStringLiteral(" and ")) + needs
                              : QString());
    return lines;
}

} // namespace gv
