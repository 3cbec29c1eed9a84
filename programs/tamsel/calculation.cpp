#include "programs/tamsel/calculation.h"

#include "frame/form/readingjudge.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/spline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace gv {

namespace {

constexpr int kColumnWidth = 10;     // every computed value is stored as text(10)
constexpr double kMostDensity = 3.0; // the most a soil's wet or dry density can be, g/cm3

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A computed value as written; blank, and named, when it is no finite number or runs past its column. `from`, when
// given, tells the inputs it is worked from.
QString fitted(double value, QStringView pattern, const QString &name, QStringList &problems,
               const QString &from = QString())
{
    const QString text = std::isfinite(value) ? Format(value, pattern) : QString();
    if (!text.isEmpty() && text.size() <= kColumnWidth)
        return text;
    const QString source = from.isEmpty() ? QString() : QStringLiteral(": ") + from;
    if (text.isEmpty())
        problems << QStringLiteral("%1 is too wide for its %2 characters%3; it is left blank.")
                        .arg(name)
                        .arg(kColumnWidth)
                        .arg(source);
    else
        problems << QStringLiteral("%1, %2, is too wide for its %3 characters%4; it is left blank.")
                        .arg(name, readableText(text))
                        .arg(kColumnWidth)
                        .arg(source);
    return QString();
}

// A container or mold column as the user names it: "container C1 (before soaking)".
QString columnName(const TextTable &grid, int c, const char *what)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromLatin1(what), TamselColumnNumber(grid, c),
             c <= 3 ? QStringLiteral("before soaking") : QStringLiteral("after soaking"));
}

// An input's name for the message: its caption, then where it stands.
QString inputName(const char *caption, const QString &place)
{
    return QStringLiteral("%1, %2").arg(QString::fromLatin1(caption), place);
}

// The dial readings of a soaked mold that turn its height back: a specimen takes water in and swells, or settles, one
// way, so a reading above or below both readings either side by over `limit` mm, or a last one moving back by over
// `limit` against the way the mold went from its first reading, is a reading slipped. Indices into `dials`.
QList<int> swellTurnsBack(const Readings &dials, double limit)
{
    QList<int> at;
    for (int i = 0; i < dials.size(); ++i)
        if (dials[i] && std::isfinite(*dials[i]))
            at << i;
    const auto d = [&](qsizetype k) { return *dials[at[k]]; };
    QList<int> turns;
    for (qsizetype k = 1; k < at.size(); ++k) {
        const double before = d(k) - d(k - 1);
        const bool last = k + 1 == at.size();
        if (last && k < 2)
            break;
        const double after = last ? d(k - 1) - d(0) : d(k + 1) - d(k);
        if (before * after < 0 && std::abs(before) > limit && (last || std::abs(after) > limit))
            turns << at[k];
    }
    return turns;
}

// Mold m (0-2) of the swell and penetration grids as their headings show it: its mold number, else its place.
QString moldName(const TextTable &compaction, int m)
{
    return QStringLiteral("mold %1").arg(TamselColumnNumber(compaction, m + 1));
}

// A computed value as written when it is a finite number that fits its column; blank otherwise, for the caller to name.
QString written(double value, QStringView pattern)
{
    const QString text = std::isfinite(value) ? Format(value, pattern) : QString();
    return text.size() <= kColumnWidth ? text : QString();
}

// The cells of one result of the three molds a pass left blank as too wide for their column: named after the pass
// once for all of them, the molds that share their readings in one line, and never a line a cell.
class TooWide {
public:
    void add(int mold, int reading, double value)
    {
        m_readings[mold] << reading;
        m_values << value;
    }
    bool isEmpty() const { return m_values.isEmpty(); }
    bool single() const { return m_values.size() == 1; }
    // The lines naming them: "<result> of molds M11 and M12, readings 2-5, is too wide for its 10 characters: <from>;
    // <left>". `from` tells what the values come from.
    QStringList lines(const TextTable &compaction, const QString &result, const QString &from,
                      const QString &left) const
    {
        bool finite = true;
        for (double v : m_values)
            finite = finite && std::isfinite(v);
        // A single value is named; of many, the readings say where and the inputs why.
        const QString value =
            finite && single() ? QStringLiteral(", %1,").arg(readableNumber(m_values.first())) : QString();
        QStringList lines;
        bool said[3] = {};
        for (int m = 0; m < 3; ++m) {
            if (said[m] || m_readings[m].isEmpty())
                continue;
            QStringList molds;
            for (int n = m; n < 3; ++n)
                if (m_readings[n] == m_readings[m]) {
                    said[n] = true;
                    molds << TamselColumnNumber(compaction, n + 1);
                }
            const QString readings = namedRuns(m_readings[m], QStringLiteral("reading"), QStringLiteral("readings"));
            if (single())
                lines << QStringLiteral("%1 of mold %2, %3%4 is too wide for its %5 characters: %6; %7")
                             .arg(result, molds.first(), readings, value)
                             .arg(kColumnWidth)
                             .arg(from, left);
            else
                lines << QStringLiteral("%1 of %2, %3, is too wide for its %4 characters%5: %6; %7")
                             .arg(result, TamselMoldsText(molds), readings)
                             .arg(kColumnWidth)
                             .arg(value, from, left);
        }
        return lines;
    }

private:
    QList<int> m_readings[3];
    QList<double> m_values;
};

// The numbers of one input column over the given rows. A column blank in every one of them is named once, as
// "<caption>, every reading", or, with `everyBlank`, left to the caller to name with the others so blank; otherwise
// each blank or unreadable cell is named with its reading.
QList<std::optional<double>> readColumn(const TextTable &grid, const QList<int> &rows, int col, const QString &caption,
                                        const std::function<QString(int row)> &reading, MissingInputs &missing,
                                        Allowed allowed = Allowed::AnyValue, bool *everyBlank = nullptr)
{
    QList<std::optional<double>> numbers;
    const bool none = std::all_of(rows.begin(), rows.end(), [&](int r) { return blank(grid.cell(r, col)); });
    if (everyBlank)
        *everyBlank = none && !rows.isEmpty();
    else if (none && !rows.isEmpty())
        missing.note(caption + QStringLiteral(", every reading"), NoNumber::Blank);
    for (int r : rows)
        numbers << (none ? std::nullopt
                         : missing.read(grid.cell(r, col), caption + QStringLiteral(", ") + reading(r), allowed));
    return numbers;
}

// Pass 1 and 2: each container's water content, then the mean of the water contents of its group present. A
// container is in the test when anything of it is typed; one without a Container No. is named and still worked. The
// weights with soil must be above 0 and the container's 0 or more (a balance tared with it), the container not above
// the dry soil + container, and that not above the wet soil + container.
void waterContents(TextTable &water, MissingInputs &missing, QStringList &problems)
{
    bool inTest[kTamselWaterCols] = {};
    for (int c = 1; c < kTamselWaterCols; ++c) {
        for (int r = 1; r <= 4; ++r)
            inTest[c] = inTest[c] || !blank(water.cell(r, c));
        water.setCell(5, c, QString());
        if (!inTest[c])
            continue;
        const QString place = columnName(water, c, "container");
        if (blank(water.cell(1, c)))
            missing.note(inputName("Container No.", place), NoNumber::Blank);
        const QString wetName = inputName("Weight of Wet Soil + Container", place);
        const QString dryName = inputName("Weight of Dry Soil + Container", place);
        const QString containerName = inputName("Weight of Container", place);
        const auto a = missing.read(water.cell(2, c), wetName, Allowed::AboveZero);
        const auto b = missing.read(water.cell(3, c), dryName, Allowed::AboveZero);
        // A balance tared with the container gives its weight as 0.
        const auto d = missing.read(water.cell(4, c), containerName, Allowed::ZeroOrMore);
        const bool dryBelowWet = missing.ordered(b, dryName, a, wetName);
        if (!missing.ordered(d, containerName, b, dryName) || !dryBelowWet)
            continue;
        if (*b == *d) {
            problems << QStringLiteral("Water content, container %1: the dry soil + container weighs as much as "
                                       "the container; its water content is left blank.")
                            .arg(TamselColumnNumber(water, c));
            continue;
        }
        // A water content beyond a compacted soil's (a wet weight typed x10) is named with its container and the
        // weight it grows with, and left out of the average and the dry densities.
        const double content = (*a - *b) / (*b - *d) * 100;
        if (std::isfinite(content) && !withinBounds(compactedWaterBounds(), content)) {
            const QuantityBounds &bounds = compactedWaterBounds();
            // The weights stand in order, so the content is never below 0: too much is the wet weight's.
            problems << QStringLiteral("%1: Water Content %2 %, above %3, from \"Weight of Wet Soil + Container\"; "
                                       "left blank.")
                            .arg(place.left(1).toUpper() + place.mid(1), readableNumber(content, u"#0.00"),
                                 plainText(bounds.high));
            continue;
        }
        water.setCell(
            5, c,
            fitted(content, u"#0.00", inputName("Water Content", place), problems,
                   QStringLiteral("\"Weight of Wet Soil + Container\" %1 less \"Weight of Dry Soil + "
                                  "Container\" %2, over it less \"Weight of Container\" %3")
                       .arg(readableText(water.cell(2, c).trimmed()), readableText(water.cell(3, c).trimmed()),
                            readableText(water.cell(4, c).trimmed()))));
    }
    // The three containers of a condition hold soil of one batch, mixed to one water content before the molds were
    // compacted; soaked, the looser molds take up a few points more. One further than 2 points and a fifth of the
    // middle one from the others is a weighing slipped, named and left out of the average; where none can be told the
    // slipped one, they are named.
    ReplicateJudgement agree[2];
    for (int g = 0; g < 2; ++g) {
        const int first = 1 + 3 * g;
        Readings contents;
        for (int j = first; j < first + 3; ++j)
            contents << strictNumber(water.cell(5, j));
        agree[g] = judgeReplicates(contents, {2, 0.2});
        QStringList far, near, all;
        for (int i = 0; i < 3; ++i) {
            if (!contents[i])
                continue;
            const QString shown = readableText(water.cell(5, first + i).trimmed());
            all << QStringLiteral("container %1 %2 %").arg(TamselColumnNumber(water, first + i), shown);
            (agree[g].far.contains(i) ? far : near) << shown;
        }
        const QString condition = g == 0 ? QStringLiteral("before soaking") : QStringLiteral("after soaking");
        if (!agree[g].far.isEmpty()) {
            const int c = first + agree[g].far.first();
            problems << QStringLiteral("Water Content %1, container %2, %3 %, lies far from the others' (%4 %): "
                                       "check its \"Weight of Wet Soil + Container\" %5, \"Weight of Dry Soil + "
                                       "Container\" %6 and \"Weight of Container\" %7. It is left out of the average.")
                            .arg(condition, TamselColumnNumber(water, c), listed(far), listed(near),
                                 readableText(water.cell(2, c).trimmed()), readableText(water.cell(3, c).trimmed()),
                                 readableText(water.cell(4, c).trimmed()));
        } else if (agree[g].undecided) {
            problems << QStringLiteral("Water Content %1 disagrees between %2, and none can be told the slipped one: "
                                       "check their weights. The average is left blank.")
                            .arg(condition, listed(all));
        }
    }
    for (int c = 1; c < kTamselWaterCols; ++c) {
        water.setCell(6, c, QString());
        if (!inTest[c])
            continue;
        const int first = c <= 3 ? 1 : 4;
        const ReplicateJudgement &judged = agree[c <= 3 ? 0 : 1];
        if (judged.undecided)
            continue;
        double sum = 0;
        int count = 0;
        for (int j = first; j < first + 3; ++j)
            if (const auto w = strictNumber(water.cell(5, j)); w && !judged.far.contains(j - first)) {
                sum += *w;
                ++count;
            }
        if (count > 0)
            water.setCell(6, c,
                          fitted(sum / count, u"#0.00",
                                 inputName("Average Water Content", columnName(water, c, "container")), problems));
    }
}

// Pass 3: wet density from the mold's weights and volume, dry density from it and the group's average. A mold is in
// the test when anything of it is typed; one without a Mold No. is named and still worked, so the molds after it keep
// their results. The volume and the mold + soil must be above 0, the mold 0 or more (a balance tared with the mold)
// and not above the mold + soil.
void densities(TextTable &compaction, const TextTable &water, MissingInputs &missing, QStringList &problems)
{
    for (int c = 1; c < kTamselCompactionCols; ++c) {
        bool typed = false;
        for (int r = 1; r <= 5; ++r)
            typed = typed || !blank(compaction.cell(r, c));
        if (!typed) {
            compaction.setCell(6, c, QString());
            compaction.setCell(7, c, QString());
            continue;
        }
        if (blank(compaction.cell(1, c)))
            missing.note(inputName("Mold No.", columnName(compaction, c, "mold")), NoNumber::Blank);
        compaction.setCell(6, c, QString());
        compaction.setCell(7, c, QString());
        const QString place = columnName(compaction, c, "mold");
        const QString moldAndSoilName = inputName("Weight of TAMSEL Mold + Compaction Soil", place);
        const QString moldWeightName = inputName("Weight of TAMSEL Mold", place);
        const auto volume = missing.read(compaction.cell(3, c), inputName("Volume of Mold", place), Allowed::AboveZero);
        const auto moldAndSoil = missing.read(compaction.cell(4, c), moldAndSoilName, Allowed::AboveZero);
        const auto moldWeight = missing.read(compaction.cell(5, c), moldWeightName, Allowed::ZeroOrMore);
        if (!volume || !missing.ordered(moldWeight, moldWeightName, moldAndSoil, moldAndSoilName))
            continue;
        // A density no soil can have is named with its mold and the inputs it is worked from (the mold's weight is
        // within the first caption), and nothing is worked from it: no dry density either.
        const double wetValue = (*moldAndSoil - *moldWeight) / *volume;
        if (!(wetValue <= kMostDensity)) {
            // A value past 15 characters written (a weight typed 1e300) is said only to be above.
            const QString value = Format(wetValue, u"#0.00"), most = Format(kMostDensity, u"0.0");
            problems << QStringLiteral(
                            "%1: Wet Density %2, from \"Weight of TAMSEL Mold + Compaction Soil\" in \"Volume "
                            "of Mold\"; left blank.")
                            .arg(place.left(1).toUpper() + place.mid(1),
                                 value.size() <= 15 ? QStringLiteral("%1 g/cm3, above %2").arg(value, most)
                                                    : QStringLiteral("above %1 g/cm3").arg(most));
            continue;
        }
        // So is one beyond a compacted soil's, a volume typed x100: named once, and no dry density is worked from it.
        if (!withinBounds(kTamselWetDensityBounds, wetValue)) {
            const QuantityBounds &bounds = kTamselWetDensityBounds;
            problems << QStringLiteral("%1: Wet Density %2 g/cm3, %3 %4, from \"Weight of TAMSEL Mold + Compaction "
                                       "Soil\" less \"Weight of TAMSEL Mold\" in \"Volume of Mold\"; left blank.")
                            .arg(place.left(1).toUpper() + place.mid(1), readableNumber(wetValue, u"#0.000"),
                                 wetValue < bounds.low ? QStringLiteral("below") : QStringLiteral("above"),
                                 plainText(wetValue < bounds.low ? bounds.low : bounds.high));
            continue;
        }
        const QString wet = fitted(wetValue, u"#0.00", inputName("Wet Density", place), problems);
        compaction.setCell(6, c, wet);
        if (wet.isEmpty())
            continue;
        const auto average = strictNumber(water.cell(6, c));
        if (!average) {
            problems << QStringLiteral("Dry density, %1: the average water content is blank; the dry density is "
                                       "left blank.")
                            .arg(place);
            continue;
        }
        const double divisor = *average / 100 + 1;
        if (divisor == 0) {
            problems << QStringLiteral("Mold %1: the average water content is -100; its dry density is left blank.")
                            .arg(TamselColumnNumber(compaction, c));
            continue;
        }
        const double dry = Val(wet) / divisor;
        if (std::isfinite(dry) && !withinBounds(kTamselDryDensityBounds, dry)) {
            problems << QStringLiteral("Dry Density, %1 would be %2 g/cm3, beyond %3: the wet density %4 over 1 + "
                                       "the average water content %5 % / 100. It is left blank.")
                            .arg(place, readableNumber(dry, u"#0.000"), kTamselDryDensityBounds.what, wet,
                                 readableText(water.cell(6, c).trimmed()));
            continue;
        }
        compaction.setCell(7, c, fitted(dry, u"#0.00", inputName("Dry Density", place), problems));
    }
}

// Pass 4: elapsed hours since the first reading and each mold's swell in percent of the sample height. A reading
// is a row with anything typed; one whose elapsed time cannot be told (its date or the first one is no date)
// keeps its elapsed time and swell blank, and so does a value whose time, dial or height is blank or unreadable.
void swell(TextTable &sw, const TextTable &compaction, const QString &h0Text, MissingInputs &missing,
           QStringList &problems, QStringList &blankMolds)
{
    const int first = kTamselFirstSwellRow;
    const QString noDate = QStringLiteral("Swell: \"%1\" is not a date (day first: d/m/yyyy, d/m/yy, d.m.yyyy, "
                                          "d-m-yyyy or yyyy-mm-dd); %2.");
    auto reading = [first](int r) { return QStringLiteral("reading %1").arg(r - first + 1); };
    auto clear = [&sw](int r) {
        for (int j = 2; j <= 8; j += 2)
            sw.setCell(r, j, QString());
    };
    auto typed = [&sw](int r) {
        for (int j : {0, 1, 3, 5, 7})
            if (!blank(sw.cell(r, j)))
                return true;
        return false;
    };
    bool later = false;
    for (int r = first + 1; r < kTamselSwellRows; ++r)
        later = later || typed(r);
    const QDate start = parseTypedDate(sw.cell(first, 0));
    if (!start.isValid()) {
        if (!blank(sw.cell(first, 0)))
            problems << noDate.arg(sw.cell(first, 0).trimmed(),
                                   QStringLiteral("the elapsed times and swells of the readings are left blank"));
        else if (later)
            missing.note(QStringLiteral("Date, %1").arg(reading(first)), NoNumber::Blank);
    }
    // The sample height a swell percentage divides by: none when blank, unreadable or not above 0.
    double h0 = 0;
    if (later)
        h0 = missing.read(h0Text, QStringLiteral("Height of Sample"), Allowed::AboveZero).value_or(0);
    // A height no mold holds (a unit slipped: 0.1164 for 11.64 cm) would give every swell a hundred times its own.
    if (h0 > 0 && !withinBounds(kTamselHeightBounds, h0)) {
        problems << QStringLiteral("\"Height of Sample\" %1 cm lies beyond %2: the molds hold a sample 11.64 cm "
                                   "(4.584 in) or 12.7 cm (5 in) high. The swells are left blank.")
                        .arg(readableText(h0Text.trimmed()), kTamselHeightBounds.what);
        h0 = 0;
    }
    // The readings after the first whose elapsed time can be told.
    QList<int> rows{first};
    for (int r = first + 1; r < kTamselSwellRows; ++r) {
        clear(r);
        if (!typed(r))
            continue;
        const QDate date = parseTypedDate(sw.cell(r, 0));
        if (blank(sw.cell(r, 0)))
            missing.note(QStringLiteral("Date, %1").arg(reading(r)), NoNumber::Blank);
        else if (!date.isValid())
            problems << noDate.arg(sw.cell(r, 0).trimmed(),
                                   QStringLiteral("the elapsed time and swell of %1 are left blank").arg(reading(r)));
        if (start.isValid() && date.isValid())
            rows << r;
    }
    if (rows.size() > 1) {
        // The Time column stands under the molds' heading: named with the molds whose swell it times.
        const auto times = readColumn(sw, rows, 1, QStringLiteral("Time of the molds' swell"), reading, missing);
        QList<int> wideTimes, beyondTimes;
        int lastBeyondTime = first;
        double lastBeyondValue = 0;
        bool finiteTimes = true;
        int lastWideTime = first;
        double lastWideValue = 0;
        for (int i = 1; i < rows.size(); ++i) {
            const int r = rows[i];
            if (!times[0] || !times[i])
                continue;
            const double value =
                double(start.daysTo(parseTypedDate(sw.cell(r, 0)))) * 24 + std::floor(*times[i] - *times[0]);
            const QString text = written(value, u"0");
            // A soak longer than any test's, or one ending before it began, is a date or time mistyped.
            if (!text.isEmpty() && !(value >= kTamselHoursBounds.low && value <= kTamselHoursBounds.high)) {
                beyondTimes << r - first + 1;
                lastBeyondTime = r;
                lastBeyondValue = value;
                continue;
            }
            sw.setCell(r, 2, text);
            if (text.isEmpty()) {
                wideTimes << r - first + 1;
                finiteTimes = finiteTimes && std::isfinite(value);
                lastWideTime = r;
                lastWideValue = value;
            }
        }
        // The elapsed times too wide for their column, named once with the Time readings they are worked from.
        if (wideTimes.size() == 1)
            problems << QStringLiteral("Elapsed Time, %1%2 is too wide for its %3 characters: \"Time\" %4 of %1 "
                                       "less %5 of %6 of the molds' swell, and the days between their dates; it is "
                                       "left blank.")
                            .arg(reading(lastWideTime),
                                 finiteTimes ? QStringLiteral(", %1,").arg(readableNumber(lastWideValue)) : QString())
                            .arg(kColumnWidth)
                            .arg(readableText(sw.cell(lastWideTime, 1).trimmed()),
                                 readableText(sw.cell(first, 1).trimmed()), reading(first));
        else if (!wideTimes.isEmpty())
            problems << QStringLiteral("Elapsed Time, %1, is too wide for its %2 characters: their \"Time\" less %3 "
                                       "of %4; they are left blank.")
                            .arg(namedRuns(wideTimes, QStringLiteral("reading"), QStringLiteral("readings")))
                            .arg(kColumnWidth)
                            .arg(readableText(sw.cell(first, 1).trimmed()), reading(first));
        // The elapsed times beyond a soak's, named once with the dates and times they are worked from.
        if (beyondTimes.size() == 1)
            problems << QStringLiteral("Elapsed Time, %1, %2 h, lies beyond %3: from \"Date\" %4 and \"Time\" %5 "
                                       "against %6 and %7 of %8; it is left blank.")
                            .arg(reading(lastBeyondTime), readableNumber(lastBeyondValue), kTamselHoursBounds.what,
                                 readableText(sw.cell(lastBeyondTime, 0).trimmed()),
                                 readableText(sw.cell(lastBeyondTime, 1).trimmed()),
                                 readableText(sw.cell(first, 0).trimmed()), readableText(sw.cell(first, 1).trimmed()),
                                 reading(first));
        else if (!beyondTimes.isEmpty())
            problems << QStringLiteral("Elapsed Time, %1, lies beyond %2: their \"Date\" and \"Time\" against %3 and "
                                       "%4 of %5; they are left blank.")
                            .arg(namedRuns(beyondTimes, QStringLiteral("reading"), QStringLiteral("readings")),
                                 kTamselHoursBounds.what, readableText(sw.cell(first, 0).trimmed()),
                                 readableText(sw.cell(first, 1).trimmed()), reading(first));
        TooWide wide;
        QString singleFrom; // the dial readings and height of a single swell too wide
        QStringList beyondPlaces;
        QList<double> beyondValues;
        QString beyondFrom; // the dial readings of a single swell beyond its bounds
        Readings lastSwells{std::nullopt, std::nullopt, std::nullopt}; // each mold's swell at its last reading shown
        int lastSwellRows[3] = {first, first, first};
        for (int m = 0; m < 3; ++m) {
            const int j = 3 + 2 * m;
            bool none = false;
            const auto dials = readColumn(sw, rows, j, QStringLiteral("Swell (mm) of ") + moldName(compaction, m),
                                          reading, missing, Allowed::AnyValue, &none);
            if (none)
                blankMolds << TamselColumnNumber(compaction, m + 1);
            // A swell dial moves by fractions of a mm a day from wherever it was set: a reading ten times above or
            // below both its neighbours is a digit or unit slipped, named with its reading.
            if (const QList<int> jumps = jumpsAgainstNeighbours(dials, 10); !jumps.isEmpty()) {
                QList<int> numbers;
                for (int i : jumps)
                    numbers << rows[i] - first + 1;
                problems << QStringLiteral("Swell (mm) of %1 at %2 (%3 at the first) lies ten times or more above or "
                                           "below the readings either side: check it.")
                                .arg(moldName(compaction, m),
                                     namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings")),
                                     readableText(sw.cell(rows[jumps.first()], j).trimmed()));
            }
            // A reading turning the mold's height back by over 1 % of the sample height (a digit dropped: 12.65 read
            // 1.65 between 12.50 and 12.80), not named above already.
            if (h0 > 0) {
                const QList<int> jumps = jumpsAgainstNeighbours(dials, 10);
                QList<int> numbers;
                for (int i : swellTurnsBack(dials, h0 * 10 * kTamselSwellsCompared / 100))
                    if (!jumps.contains(i))
                        numbers << i;
                if (!numbers.isEmpty()) {
                    const QString value = readableText(sw.cell(rows[numbers.first()], j).trimmed());
                    for (int &i : numbers)
                        i = rows[i] - first + 1;
                    problems << QStringLiteral("Swell (mm) of %1 at %2 (%3) turns the specimen's height back by over "
                                               "%4 % of \"Height of Sample\" %5 cm: a soaked specimen swells or "
                                               "settles one way; check it.")
                                    .arg(moldName(compaction, m),
                                         namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings")),
                                         value, plainText(kTamselSwellsCompared), readableText(h0Text.trimmed()));
                }
            }
            for (int i = 1; i < rows.size(); ++i) {
                if (h0 == 0 || !dials[0] || !dials[i])
                    continue;
                const double value = (*dials[i] - *dials[0]) / h0 * 10;
                // A swell beyond any soil's (a height typed /100) is named once for all, and left blank.
                if (std::isfinite(value) && !withinBounds(Quantity::Swell, value)) {
                    beyondPlaces << QStringLiteral("%1, %2").arg(moldName(compaction, m), reading(rows[i]));
                    beyondValues << value;
                    beyondFrom = QStringLiteral("\"Swell (mm)\" %1 less %2 of %3")
                                     .arg(readableText(sw.cell(rows[i], j).trimmed()),
                                          readableText(sw.cell(first, j).trimmed()), reading(first));
                    continue;
                }
                const QString text = written(value, u"#0.000");
                sw.setCell(rows[i], j + 1, text);
                if (!text.isEmpty()) {
                    lastSwells[m] = value;
                    lastSwellRows[m] = rows[i];
                }
                if (text.isEmpty()) {
                    wide.add(m, rows[i] - first + 1, value);
                    singleFrom =
                        QStringLiteral("\"Swell (mm)\" %1 less %2 of %3, over \"Height of Sample\" %4")
                            .arg(readableText(sw.cell(rows[i], j).trimmed()), readableText(sw.cell(first, j).trimmed()),
                                 reading(first), readableText(h0Text.trimmed()));
                }
            }
        }
        // The molds soak side by side, of one soil at one water content under like surcharges, and differ only in
        // their densities, which moves a swell a few times at most: a mold swelling ten times or more as much as each
        // other one, and by over 1 % of its height (below that a few hundredths of a mm on the dial move the ratio
        // tenfold), holds a slipped dial reading, most often its first one, from which all its swells count.
        for (int m : jumpsAgainstNeighbours(lastSwells, 10)) {
            if (!(*lastSwells[m] > kTamselSwellsCompared))
                continue;
            QStringList others;
            for (int o = 0; o < 3; ++o)
                if (o != m && lastSwells[o])
                    others << readableNumber(*lastSwells[o], u"#0.000");
            const int j = 3 + 2 * m;
            problems << QStringLiteral("Swell (%) of %1, %2 % at %3, is ten times or more that of the other molds "
                                       "soaked with it (%4 %): check its Swell (mm), %5 at %6 and %7 at %3.")
                            .arg(moldName(compaction, m), readableNumber(*lastSwells[m], u"#0.000"),
                                 reading(lastSwellRows[m]), others.join(QStringLiteral(" and ")),
                                 readableText(sw.cell(first, j).trimmed()), reading(first),
                                 readableText(sw.cell(lastSwellRows[m], j).trimmed()));
        }
        if (beyondValues.size() == 1)
            problems << QStringLiteral(
                            "Swell (%), %1 would be %2 %, beyond %3: %4, over \"Height of Sample\" %5. It is "
                            "left blank.")
                            .arg(beyondPlaces.first(), readableNumber(beyondValues.first(), u"#0.000"),
                                 boundsOf(Quantity::Swell).what, beyondFrom, readableText(h0Text.trimmed()));
        else if (!beyondValues.isEmpty()) {
            // Their values as the form would show them: one when they all read alike, else the least and the most.
            const QString low = readableNumber(*std::min_element(beyondValues.begin(), beyondValues.end()), u"#0.000");
            const QString high = readableNumber(*std::max_element(beyondValues.begin(), beyondValues.end()), u"#0.000");
            const QuantityBounds bounds = boundsOf(Quantity::Swell);
            problems << QStringLiteral("Swell (%) of %1 readings, %2 %, lies beyond %3 to %4 %: their Swell (mm) over "
                                       "\"Height of Sample\" %5; left blank.")
                            .arg(QString::number(beyondValues.size()),
                                 low == high ? low : QStringLiteral("%1 to %2").arg(low, high), plainText(bounds.low),
                                 plainText(bounds.high), readableText(h0Text.trimmed()));
        }
        if (!wide.isEmpty())
            problems << wide.lines(compaction, QStringLiteral("Swell (%)"),
                                   wide.single() ? singleFrom
                                                 : QStringLiteral("their Swell (mm) over \"Height of Sample\" %1")
                                                       .arg(readableText(h0Text.trimmed())),
                                   wide.single() ? QStringLiteral("it is left blank.")
                                                 : QStringLiteral("they are left blank."));
    }
    // The first reading is the origin of both; an empty table shows it too.
    if (!start.isValid() && !blank(sw.cell(first, 0))) {
        clear(first);
        return;
    }
    sw.setCell(first, 2, QStringLiteral("0"));
    for (int j = 4; j <= 8; j += 2)
        sw.setCell(first, j, QStringLiteral("0.000"));
}

// Pass 5: load K x reading and stress load / 3 in^2 of each mold, over the readings up to the first row without a
// penetration; the rows after it keep no result. K must be above 0 and a load dial reading 0 or more.
void penetration(TextTable &pen, const TextTable &compaction, const QString &kText, MissingInputs &missing,
                 QStringList &problems, QStringList &blankMolds)
{
    const int rows = plottedReadings(pen);
    bool after = false;
    for (int r = rows; r < pen.rows(); ++r)
        for (int j = 1; j <= 7; j += 3) {
            pen.setCell(r, j + 1, QString());
            pen.setCell(r, j + 2, QString());
            after = after || !blank(pen.cell(r, j)) || !blank(pen.cell(r, 0));
        }
    if (after)
        problems << QStringLiteral(
                        "Penetration, reading %1 is blank: the molds' readings end there, and those after it "
                        "are not calculated.")
                        .arg(rows + 1);
    if (rows == 0)
        return;
    auto reading = [](int r) { return QStringLiteral("reading %1").arg(r + 1); };
    QList<int> all;
    for (int r = 0; r < rows; ++r) {
        all << r;
        missing.read(pen.cell(r, 0), QStringLiteral("Penetration, ") + reading(r));
    }
    // The piston goes down through a test: a penetration out of the column's rising order is a digit slipped.
    Readings depths;
    for (int r = 0; r < rows; ++r)
        depths << strictNumber(pen.cell(r, 0));
    if (const QList<int> broken = outOfRisingOrder(depths); !broken.isEmpty()) {
        QList<int> numbers;
        for (int i : broken)
            numbers << i + 1;
        problems << QStringLiteral("Penetration (in) at %1 breaks the rising order of its column (%2 at %3): the "
                                   "piston goes down through a test. Check it.")
                        .arg(namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings")),
                             readableText(pen.cell(broken.first(), 0).trimmed()), reading(broken.first()));
    }
    const auto k = missing.read(kText, QStringLiteral("Prov. Ring Constant, K"), Allowed::AboveZero);
    TooWide wide;
    QString singleFrom;        // the dial reading and K of a single load too wide
    QList<int> beyondLoads[3]; // by mold, the readings whose load lies beyond the piston's
    QString beyondFrom;        // the dial reading and K of the last of them
    double beyondValue = 0;
    for (int m = 0; m < 3; ++m) {
        const int j = 1 + 3 * m;
        bool none = false;
        const auto dials = readColumn(pen, all, j, QStringLiteral("Load Dial Reading of ") + moldName(compaction, m),
                                      reading, missing, Allowed::ZeroOrMore, &none);
        if (none)
            blankMolds << TamselColumnNumber(compaction, m + 1);
        // The load rises smoothly with the penetration: a dial reading three times above or below both neighbours is
        // a digit or unit slipped. Readings of 0 are no neighbours, and the first one read far below the next is the
        // curve's rise.
        Readings nonzero(dials.begin(), dials.end());
        for (std::optional<double> &v : nonzero)
            if (v && *v == 0)
                v.reset();
        QList<int> jumps = jumpsAgainstNeighbours(nonzero, 3);
        for (int first = 0; first < nonzero.size(); ++first)
            if (nonzero[first]) {
                for (int next = first + 1; next < nonzero.size(); ++next)
                    if (nonzero[next]) {
                        if (*nonzero[first] < *nonzero[next])
                            jumps.removeAll(first);
                        break;
                    }
                break;
            }
        if (!jumps.isEmpty()) {
            QList<int> numbers;
            for (int i : jumps)
                numbers << i + 1;
            problems << QStringLiteral("Load Dial Reading of %1 at %2 (%3 at the first) lies three times or more above "
                                       "or below the readings either side: check it.")
                            .arg(moldName(compaction, m),
                                 namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings")),
                                 readableText(pen.cell(jumps.first(), j).trimmed()));
        }
        for (int r = 0; r < rows; ++r) {
            pen.setCell(r, j + 1, QString());
            pen.setCell(r, j + 2, QString());
            if (!k || !dials[r])
                continue;
            const QString where = QStringLiteral(" of %1, %2").arg(moldName(compaction, m), reading(r));
            const double value = *k * *dials[r];
            // A load past what the piston takes at a bearing ratio of 400 % is a dial reading or K mistyped.
            if (std::isfinite(value) && value > kTamselLoadBounds.high) {
                beyondLoads[m] << r + 1;
                beyondFrom = QStringLiteral("\"Load Dial Reading\" %1 x \"Prov. Ring Constant, K\" %2")
                                 .arg(readableText(pen.cell(r, j).trimmed()), readableText(kText.trimmed()));
                beyondValue = value;
                continue;
            }
            const QString load = written(value, u"#0.0");
            pen.setCell(r, j + 1, load);
            if (load.isEmpty()) {
                wide.add(m, r + 1, value);
                singleFrom = QStringLiteral("\"Load Dial Reading\" %1 x \"Prov. Ring Constant, K\" %2")
                                 .arg(readableText(pen.cell(r, j).trimmed()), readableText(kText.trimmed()));
                continue;
            }
            pen.setCell(r, j + 2, fitted(Val(load) / 3, u"#0.00", QStringLiteral("Stress") + where, problems));
        }
    }
    // The loads beyond the piston's: a single one with its dial reading and K; of several, one line for the molds
    // that share their readings.
    int beyondCount = 0;
    for (const QList<int> &readings : beyondLoads)
        beyondCount += int(readings.size());
    // The load rings made for the test read from about 0.45 lb/div (2 kN over 1000 divisions) to about 110 lb/div
    // (50 kN over 100): a constant beyond 0.2 to 200 lb/div is a unit or digit slipped, named unless the loads it
    // gives are named beyond or too wide already.
    if (k && *k > 0 && (*k < 0.2 || (*k > 200 && beyondCount == 0 && wide.isEmpty())))
        problems << QStringLiteral("\"Prov. Ring Constant, K\" %1 lb/div lies beyond 0.2 to 200 lb/div, the load rings "
                                   "made for the test: check it.")
                        .arg(readableText(kText.trimmed()));
    bool beyondSaid[3] = {};
    for (int m = 0; m < 3; ++m) {
        if (beyondSaid[m] || beyondLoads[m].isEmpty())
            continue;
        QStringList molds;
        for (int n = m; n < 3; ++n)
            if (beyondLoads[n] == beyondLoads[m]) {
                beyondSaid[n] = true;
                molds << TamselColumnNumber(compaction, n + 1);
            }
        const QString readings = namedRuns(beyondLoads[m], QStringLiteral("reading"), QStringLiteral("readings"));
        if (beyondCount == 1)
            problems << QStringLiteral("Load of %1, %2, %3 lb, lies beyond %4: %5; it and its stress are left blank.")
                            .arg(moldName(compaction, m), readings, readableNumber(beyondValue, u"#0.0"),
                                 kTamselLoadBounds.what, beyondFrom);
        else
            problems << QStringLiteral("Load of %1, %2, lies beyond %3: \"Prov. Ring Constant, K\" %4 x dial readings; "
                                       "left blank, with what follows.")
                            .arg(TamselMoldsText(molds), readings, kTamselLoadBounds.what,
                                 readableText(kText.trimmed()));
    }
    if (!wide.isEmpty())
        problems << wide.lines(
            compaction, QStringLiteral("Load"),
            wide.single()
                ? singleFrom
                : QStringLiteral("\"Prov. Ring Constant, K\" %1 x dial readings").arg(readableText(kText.trimmed())),
            // Their stresses, ratios, curves and the design value follow: said in a few words.
            wide.single() ? QStringLiteral("it and its stress are left blank.")
                          : QStringLiteral("left blank, with what follows."));
}

// The set of ratios the design value reads: 0.2 in when mold 1's ratio there, as the results table writes it,
// is not below that at 0.1 in (or is the only one there).
bool designAt02(const BearingRatios &ratios)
{
    auto shown = [](const std::optional<double> &ratio) {
        return ratio ? strictNumber(Format(*ratio, u"#0.00")) : std::nullopt;
    };
    const auto r01 = shown(ratios.at01[0]), r02 = shown(ratios.at02[0]);
    return !r01 || (r02 && *r02 >= *r01);
}

// The density a cell of the tabulated curve shows, read in single precision.
float cellDensity(double x)
{
    return toSingle(Val(Format(x, u"##0.0#0")));
}

// The ratio of the first pair of neighbouring rows of the curve interpolateSpline tabulates at `step` whose densities,
// as their cells read in single precision, bracket the target: the first row's ratio as its cell reads; none when no
// pair does. Worked along the spline in numbers: the table of a density spread a hundredfold has tens of thousands of
// rows, while only the few near the target decide. The tabulation's refusals are in `status`.
std::optional<double> firstBracketingRatio(const TextTable &points, const TextTable &work, double step, float target,
                                           SplineStatus &status)
{
    // A density's cell rounds it to three decimals and single precision: one further than both roundings reach lies
    // on its side of the target without its text; only the rows between are read as their cells.
    const double t = target;
    const double reach = 0.002 + 4 * std::fabs(t) * std::numeric_limits<float>::epsilon();
    const double below = std::isfinite(t) ? t - reach : double(std::numeric_limits<float>::max());
    const double above = t + reach;
    const bool belowSure = cellDensity(below) < target;
    const bool aboveSure = std::isfinite(above) && cellDensity(above) > target;
    // -1 below the target, 1 above it, 0 on it, as the cell reads.
    auto side = [&](double x) {
        if (belowSure && x <= below)
            return -1;
        if (aboveSure && x >= above)
            return 1;
        const float cell = cellDensity(x);
        return cell < target ? -1 : cell > target ? 1 : 0;
    };
    std::optional<double> found;
    bool first = true;
    int last = 0;
    double lastRatio = 0;
    status = walkSplineRows(points, work, step, [&](double x, double ratio) {
        const int now = side(x);
        if (!first && (last == 0 || now == 0 || last != now)) {
            found = Val(Format(lastRatio, u"##0.0#####0"));
            return true;
        }
        first = false;
        last = now;
        lastRatio = ratio;
        return false;
    });
    return status.ok() ? found : std::nullopt;
}

} // namespace

QString TamselMoldsText(const QStringList &numbers)
{
    return (numbers.size() < 2 ? QStringLiteral("mold ") : QStringLiteral("molds ")) + listed(numbers);
}

QString TamselCurveDensitiesText(const TamselGrids &grids, bool unsoaked)
{
    const int first = unsoaked ? 1 : 4;
    QStringList dry;
    for (int c = first; c < first + 3; ++c) {
        const QString cell = grids.compaction.cell(7, c).trimmed();
        dry << (cell.isEmpty() ? QStringLiteral("blank") : readableText(cell));
    }
    // The values as the compaction grid shows them, with the typed inputs they mostly move with: the molds' volumes
    // and the wet weights of the containers whose water content divides them.
    return QStringLiteral("dry densities %1 %2 g/cm^3, from \"Volume of Mold\" and \"Weight of Wet Soil + Container\"")
        .arg(unsoaked ? QStringLiteral("before soaking") : QStringLiteral("after soaking"), listed(dry));
}

QString TamselCurveDensitiesLine(const TamselGrids &grids, bool unsoaked)
{
    const QString text = TamselCurveDensitiesText(grids, unsoaked);
    return text.left(1).toUpper() + text.mid(1) + u'.';
}

QString TamselColumnNumber(const TextTable &grid, int c)
{
    const QString no = grid.cell(1, c).trimmed();
    return no.isEmpty() ? QString::number((c - 1) % 3 + 1) : no;
}

QStringList CalculateBearingRatio(TamselGrids &grids, const QString &k, const QString &h0)
{
    MissingInputs missing;
    QStringList problems;
    waterContents(grids.water, missing, problems);
    densities(grids.compaction, grids.water, missing, problems);
    // A mold left blank in every reading is named once with the others so blank, not once a mold.
    QStringList swellBlank, loadBlank;
    swell(grids.swell, grids.compaction, h0, missing, problems, swellBlank);
    penetration(grids.penetrate, grids.compaction, k, missing, problems, loadBlank);
    QStringList lines = missing.lines();
    if (!swellBlank.isEmpty() && swellBlank == loadBlank) {
        lines << QStringLiteral("Swell (mm) and Load Dial Reading of %1 are blank in every reading.")
                     .arg(TamselMoldsText(swellBlank));
    } else {
        if (!swellBlank.isEmpty())
            lines << QStringLiteral("Swell (mm) of %1, every reading is blank.").arg(TamselMoldsText(swellBlank));
        if (!loadBlank.isEmpty())
            lines << QStringLiteral("Load Dial Reading of %1, every reading is blank.").arg(TamselMoldsText(loadBlank));
    }
    return lines + problems;
}

QStringList TamselWaterContentLines(TextTable water)
{
    MissingInputs missing;
    QStringList problems;
    waterContents(water, missing, problems);
    return missing.lines() + problems;
}

int plottedReadings(const TextTable &penetrate)
{
    int rows = 0;
    while (rows < penetrate.rows() && !blank(penetrate.cell(rows, 0)))
        ++rows;
    return rows;
}

BearingRatios ComputeBearingRatios(const TextTable &penetrate)
{
    BearingRatios ratios;
    const int rows = plottedReadings(penetrate);
    // Every row is read: a test whose readings start at 0.1 in has its ratio there in the first row.
    for (int r = 0; r < rows; ++r) {
        const auto pen = strictNumber(penetrate.cell(r, 0));
        if (!pen || (*pen != 0.1 && *pen != 0.2))
            continue;
        const bool at01 = *pen == 0.1;
        const double of = at01 ? 1000 : 1500;
        for (int m = 0; m < 3; ++m) {
            const auto stress = strictNumber(penetrate.cell(r, 3 + 3 * m));
            const std::optional<double> ratio = stress ? std::optional<double>(*stress * 100 / of) : std::nullopt;
            const bool within = ratio && withinBounds(kTamselRatioBounds, *ratio);
            (at01 ? ratios.at01 : ratios.at02)[m] = within ? ratio : std::nullopt;
            (at01 ? ratios.beyond01 : ratios.beyond02)[m] = ratio && !within ? ratio : std::nullopt;
        }
        (at01 ? ratios.found01 : ratios.found02) = true;
        (at01 ? ratios.row01 : ratios.row02) = r;
    }
    return ratios;
}

QStringList TamselRatiosBeyondLines(const TamselGrids &grids, const BearingRatios &ratios, const QString &k)
{
    QStringList sets, molds, values;
    double furthest = 0;
    const struct {
        const std::optional<double> *beyond;
        const char *at;
    } both[2] = {{ratios.beyond01, "0.1"}, {ratios.beyond02, "0.2"}};
    for (const auto &set : both) {
        bool any = false;
        for (int m = 0; m < 3; ++m) {
            if (!set.beyond[m])
                continue;
            any = true;
            const QString mold = TamselColumnNumber(grids.compaction, m + 1);
            if (!molds.contains(mold))
                molds << mold;
            values << readableText(Format(*set.beyond[m], u"#0.00"));
            furthest = std::max(furthest, *set.beyond[m]);
        }
        if (any)
            sets << QString::fromLatin1(set.at);
    }
    if (values.isEmpty())
        return {};
    const bool one = values.size() == 1;
    const QString shown =
        values.size() <= 3 ? listed(values) : QStringLiteral("up to ") + readableText(Format(furthest, u"#0.00"));
    const QuantityBounds &bounds = kTamselRatioBounds;
    bool above = true;
    for (const auto &set : both)
        for (int m = 0; m < 3; ++m)
            above = above && (!set.beyond[m] || *set.beyond[m] > bounds.high);
    // The ring constant they grow with, as typed; the dial readings and their rows are the form's to show.
    const QString from =
        k.trimmed().isEmpty()
            ? QStringLiteral("their stresses")
            : QStringLiteral("\"Prov. Ring Constant, K\" %1 x the dial readings").arg(readableText(k.trimmed()));
    return {QStringLiteral("TAMSEL at %1 in of %2 %3 %4 %, %5: %6; left blank.")
                .arg(sets.join(QStringLiteral(" and ")), TamselMoldsText(molds),
                     one ? QStringLiteral("is") : QStringLiteral("are"), shown,
                     above ? QStringLiteral("above %1 %").arg(plainText(bounds.high))
                           : QStringLiteral("beyond ") + bounds.what,
                     from)};
}

StressAxis stressAxis(double largestStress, int mostSteps)
{
    StressAxis axis;
    axis.step = largestStress < 25 ? 10 : largestStress < 50 ? 20 : largestStress < 250 ? 25 : 50;
    const auto steps = [&] { return std::max(1, int(roundHalfEven(largestStress) / axis.step + 1)); };
    axis.count = steps();
    // A mistyped stress of 1e12 must not run past the whole-number steps: past 10^9 the step stays.
    while (axis.count > mostSteps && axis.step < 1000000000) {
        axis.step = int(nextReadableStep(axis.step, false));
        axis.count = steps();
    }
    return axis;
}

double largestStress(const TextTable &penetrate)
{
    double largest = 0;
    const int rows = plottedReadings(penetrate);
    for (int r = 0; r < rows; ++r)
        for (int j = 3; j <= 9; j += 3)
            if (const auto stress = strictNumber(penetrate.cell(r, j)))
                largest = std::max(largest, *stress);
    return largest;
}

double penetrationDivisions(const TextTable &penetrate)
{
    // Readings in order end at the largest; a mistyped one larger than the last still stands on the axis.
    std::optional<double> divisions;
    for (int r = plottedReadings(penetrate) - 1; r >= 0; --r)
        if (const auto pen = strictNumber(penetrate.cell(r, 0)))
            divisions = std::max(divisions.value_or(*pen / 0.1 + 1), *pen / 0.1 + 1);
    // Readings all below 0 leave the axis from 0 one division long, never turned round.
    return std::max(divisions.value_or(1), 1.0);
}

StressAxis ratioAxis(double largestRatio, int mostSteps)
{
    StressAxis axis;
    const double r = largestRatio;
    axis.step = r < 10 ? 1 : r < 50 ? 5 : r < 100 ? 10 : r < 200 ? 20 : r < 500 ? 50 : 100;
    const auto steps = [&] { return std::max(1, int(roundHalfEven(r) / axis.step + 1)); };
    axis.count = steps();
    // Past 10^9 the step stays, as the stress axis's does.
    while (axis.count > mostSteps && axis.step < 1000000000) {
        axis.step = int(nextReadableStep(axis.step, false));
        axis.count = steps();
    }
    return axis;
}

DensityAxis densityAxis(const QList<double> &densities, int mostDivisions)
{
    DensityAxis axis;
    if (densities.isEmpty())
        return axis;
    const auto [low, high] = std::minmax_element(densities.begin(), densities.end());
    axis.bottom = Val(plainText(*low).left(3));
    axis.top = Val(plainText(*high).left(3)) + 0.1;
    // Three characters keep a density of 10 or more short of its tenths ("12." of 12.34): the ends then move out
    // to the tenths around it, so every point stands on the axis.
    if (axis.bottom > *low)
        axis.bottom = std::floor(*low * 10) / 10;
    if (axis.top < *high)
        axis.top = std::floor(*high * 10) / 10 + 0.1;
    axis.divisions = 2 * (axis.top - axis.bottom) / 0.1;
    const double bottom = axis.bottom, top = axis.top;
    // A count a rounding above a whole one is that one; a step of 10^9 g/cm^3 is past any density drawn.
    while (axis.divisions > mostDivisions + 1e-6 && std::isfinite(axis.divisions) && axis.step < 1e9) {
        axis.step = nextReadableStep(axis.step, true);
        axis.bottom = std::floor(bottom / axis.step + 1e-9) * axis.step;
        axis.top = std::ceil(top / axis.step - 1e-9) * axis.step;
        axis.divisions = std::round((axis.top - axis.bottom) / axis.step);
    }
    return axis;
}

std::optional<CompactionMethod> compactionMethod(const QString &blows)
{
    const QString t = blows.trimmed();
    if (t.endsWith(u'3'))
        return CompactionMethod{QStringLiteral("Standard Compaction Test"), QStringLiteral("5.5"), QStringLiteral("12"),
                                QStringLiteral("3")};
    if (t.endsWith(u'5'))
        return CompactionMethod{QStringLiteral("Modified Compaction Test"), QStringLiteral("10"), QStringLiteral("18"),
                                QStringLiteral("5")};
    return std::nullopt;
}

QStringList FillResultsTable(TextTable &summary, const TamselGrids &grids, const BearingRatios &ratios, bool unsoaked)
{
    MissingInputs missing;
    QStringList problems;
    summary.resize(std::max(summary.rows(), kTamselSummaryRows), std::max(summary.cols(), kTamselSummaryCols));
    const TextTable &c = grids.compaction;
    auto ratioText = [](const std::optional<double> &ratio) { return ratio ? Format(*ratio, u"#0.00") : QString(); };
    QStringList noStress[2]; // the molds read without a stress at 0.1 and at 0.2 in
    for (int j = 1; j <= 3; ++j) {
        summary.setCell(0, j, c.cell(1, j));
        summary.setCell(1, j, c.cell(2, j).trimmed().left(2));
        summary.setCell(2, j, ratioText(ratios.at01[j - 1]));
        summary.setCell(3, j, ratioText(ratios.at02[j - 1]));
        summary.setCell(4, j, c.cell(7, unsoaked ? j : j + 3));
        summary.setCell(5, j, grids.water.cell(5, j));
        summary.setCell(6, j, QString());
        summary.setCell(7, j, QString());
        const struct {
            bool found;
            const std::optional<double> &ratio, &beyond;
            const char *at;
        } sets[2] = {{ratios.found01, ratios.at01[j - 1], ratios.beyond01[j - 1], "0.1"},
                     {ratios.found02, ratios.at02[j - 1], ratios.beyond02[j - 1], "0.2"}};
        // A mold with no load dial reading at all is named once, by the calculation, not again at each penetration.
        bool read = false;
        for (int r = 0; r < plottedReadings(grids.penetrate); ++r)
            read = read || !blank(grids.penetrate.cell(r, 3 * j - 2));
        for (int k = 0; k < 2; ++k)
            if (sets[k].found && !sets[k].ratio && !sets[k].beyond && read)
                noStress[k] << TamselColumnNumber(c, j);
    }
    // The molds without a stress at a ratio's penetration, said once for all of them, and once for both
    // penetrations when the same molds lack both.
    if (!noStress[0].isEmpty() && noStress[0] == noStress[1]) {
        problems << QStringLiteral("No stress at 0.1 and 0.2 in for %1: the bearing ratios there are left blank.")
                        .arg(TamselMoldsText(noStress[0]));
    } else {
        for (int k = 0; k < 2; ++k)
            if (!noStress[k].isEmpty())
                problems << QStringLiteral("No stress at %1 in for %2: the bearing ratio%3 at %1 in %4 left blank.")
                                .arg(k == 0 ? QStringLiteral("0.1") : QStringLiteral("0.2"),
                                     TamselMoldsText(noStress[k]),
                                     noStress[k].size() == 1 ? QString() : QStringLiteral("s"),
                                     noStress[k].size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    }
    // The percent swell of the last reading with a readable date: a mistyped date has no swell worked out.
    for (int r = kTamselFirstSwellRow; r < grids.swell.rows(); ++r)
        if (parseTypedDate(grids.swell.cell(r, 0)).isValid())
            for (int j = 1; j <= 3; ++j)
                summary.setCell(6, j, grids.swell.cell(r, 2 + 2 * j));
    QStringList beyondMolds, beyondValues; // the percents absorbed beyond an absorption's bounds, named in one line
    for (int j = 1; j <= 3; ++j) {
        // A mold not in the test (nothing of it typed), or one of an unsoaked test not weighed after soaking, absorbed
        // nothing to tell.
        bool typed = false;
        for (int r = 1; r <= 5; ++r)
            typed = typed || !blank(c.cell(r, j));
        if (!typed || (unsoaked && blank(c.cell(4, j + 3))))
            continue;
        const QString before = columnName(c, j, "mold");
        const QString afterNo = blank(c.cell(1, j + 3)) ? TamselColumnNumber(c, j) : c.cell(1, j + 3).trimmed();
        const auto a = missing.read(c.cell(4, j + 3),
                                    inputName("Weight of TAMSEL Mold + Compaction Soil",
                                              QStringLiteral("mold %1 (after soaking)").arg(afterNo)),
                                    Allowed::AboveZero);
        const QString moldAndSoilName = inputName("Weight of TAMSEL Mold + Compaction Soil", before);
        const QString moldWeightName = inputName("Weight of TAMSEL Mold", before);
        const auto b = missing.read(c.cell(4, j), moldAndSoilName, Allowed::AboveZero);
        const auto m = missing.read(c.cell(5, j), moldWeightName, Allowed::ZeroOrMore);
        const auto w = strictNumber(summary.cell(5, j));
        // A container weighed in part had its blank water content named by its own line already.
        bool weighed = false;
        for (int r = 1; r <= 4; ++r)
            weighed = weighed || !blank(grids.water.cell(r, j));
        if (!w && !weighed)
            problems << QStringLiteral("Mold %1: the water content is blank; its percent absorbed is left blank.")
                            .arg(TamselColumnNumber(c, j));
        if (!a || !missing.ordered(m, moldWeightName, b, moldAndSoilName) || !w)
            continue;
        if (*b == *m) {
            problems << QStringLiteral("Mold %1: the mold + soil before soaking weighs as much as the mold; its "
                                       "percent absorbed is left blank.")
                            .arg(TamselColumnNumber(c, j));
            continue;
        }
        // A percent too wide for its column (a weight typed far wrong) is named with the weights it comes from.
        // The soil after soaking is weighed less the mold's own weight typed after soaking (a balance tared with
        // the mold gives 0 there), else less the weight before.
        const std::optional<double> typedAfter = strictNumber(c.cell(5, j + 3));
        // A mold typed above its mold + soil after soaking is refused by the densities' line: nothing is worked from
        // it.
        if (typedAfter && *typedAfter > *a)
            continue;
        const double moldAfter = typedAfter && *typedAfter >= 0 ? *typedAfter : *m;
        const double gained = moldAfter == *m ? *a - *b : (*a - moldAfter) - (*b - *m);
        const double absorbed = gained * (*w + 100) / (*b - *m);
        // Water taken up beyond any soil's, or soil lost on soaking, is named with its mold, whose weights the form
        // shows; the molds so named share one line.
        if (std::isfinite(absorbed) && !withinBounds(Quantity::Absorption, absorbed)) {
            // A mold whose wet density before or after soaking was refused had its weights named by the densities'
            // line: its percent absorbed follows from that line.
            if (!blank(c.cell(6, j)) && !blank(c.cell(6, j + 3)))
                beyondMolds << TamselColumnNumber(c, j), beyondValues << readableNumber(absorbed, u"#0.000");
            continue;
        }
        const QString text = written(absorbed, u"#0.000");
        summary.setCell(7, j, text);
        if (text.isEmpty())
            problems << QStringLiteral("Mold %1: percent absorbed%2 is too wide for its %3 characters; left blank.")
                            .arg(TamselColumnNumber(c, j), std::isfinite(absorbed)
                                                               ? QStringLiteral(", %1 %,").arg(readableNumber(absorbed))
                                                               : QString())
                            .arg(kColumnWidth);
    }
    if (!beyondMolds.isEmpty()) {
        const QuantityBounds bounds = boundsOf(Quantity::Absorption);
        // Named with the weights it comes from and the numbers that pair a mold before soaking with its after.
        problems << QStringLiteral("%1: percent absorbed %2 %, beyond %3 to %4 %, from the \"Weight of TAMSEL Mold + "
                                   "Compaction Soil\" of %5 \"Mold No.\" before and after soaking; left blank.")
                        .arg(beyondMolds.size() == 1 ? QStringLiteral("Mold ") + beyondMolds.first()
                                                     : QStringLiteral("Molds ") + listed(beyondMolds),
                             listed(beyondValues), plainText(bounds.low), plainText(bounds.high),
                             beyondMolds.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"));
    }
    return missing.lines() + problems;
}

DesignRatio DesignBearingRatio(const TamselGrids &grids, bool unsoaked, const QString &maxDensity,
                               const QString &percent, const QString &step, const QString &k)
{
    DesignRatio d;
    QStringList reasons;
    const BearingRatios ratios = ComputeBearingRatios(grids.penetrate);
    const bool at02 = designAt02(ratios);
    const std::optional<double> *set = at02 ? ratios.at02 : ratios.at01;
    const std::optional<double> *beyond = at02 ? ratios.beyond02 : ratios.beyond01;
    bool beyondInSet = false; // a ratio of the curve beyond its bounds: named by its own line, never as blank
    d.points = TextTable(4, 2);
    // What the curve lacks, each kind said once for all the molds that lack it.
    QStringList noDensity, noRatio;
    for (int j = 1; j <= 3; ++j) {
        const int col = unsoaked ? j : j + 3;
        const QString density = grids.compaction.cell(7, col);
        if (!strictNumber(density))
            noDensity << TamselColumnNumber(grids.compaction, col);
        else
            d.points.setCell(j, 0, density);
        if (beyond[j - 1])
            beyondInSet = true;
        else if (!set[j - 1])
            noRatio << TamselColumnNumber(grids.compaction, j);
        else
            d.points.setCell(j, 1, plainText(*set[j - 1]));
    }
    QStringList lacking;
    const QString condition = unsoaked ? QStringLiteral("before soaking") : QStringLiteral("after soaking");
    const QString ratioAt =
        QStringLiteral("the bearing ratio at %1 in").arg(at02 ? QStringLiteral("0.2") : QStringLiteral("0.1"));
    if (!noDensity.isEmpty() && noDensity == noRatio) {
        lacking
            << QStringLiteral("the dry density (%1) and %2 of %3").arg(condition, ratioAt, TamselMoldsText(noDensity));
    } else {
        if (!noDensity.isEmpty())
            lacking << QStringLiteral("the dry density (%1) of %2").arg(condition, TamselMoldsText(noDensity));
        if (!noRatio.isEmpty())
            lacking << QStringLiteral("%1 of %2").arg(ratioAt, TamselMoldsText(noRatio));
    }
    d.work = TextTable(4, 5);
    const double stepValue = Val(QStringView(step));
    bool built = lacking.isEmpty() && !beyondInSet;
    if (beyondInSet)
        reasons << TamselRatiosBeyondLines(grids, ratios, k);
    if (!lacking.isEmpty()) {
        reasons << QStringLiteral("The dry density - bearing ratio curve cannot be drawn through the three molds: %1 "
                                  "%2 blank; the design value is left blank.")
                       .arg(lacking.join(QStringLiteral(", ")),
                            lacking.size() == 1 && !lacking.constFirst().contains(QStringLiteral(") and "))
                                ? QStringLiteral("is")
                                : QStringLiteral("are"));
    } else if (built) {
        SplineStatus status = computeSplineDerivatives(d.points, d.work);
        // The tabulation's own checks, before anything else is read: its first row ends the walk.
        if (status.ok())
            status = walkSplineRows(d.points, d.work, stepValue, [](double, double) { return true; });
        built = status.ok();
        if (!built)
            reasons << QStringLiteral("The dry density - bearing ratio curve cannot be drawn through the three molds "
                                      "(%1); the design value is left blank.")
                           .arg(status.message)
                    << TamselCurveDensitiesLine(grids, unsoaked);
        // A curve whose peak rises more than 10 % above the largest ratio of the molds swings between two densities
        // far apart: no design value is read from it.
        const SplinePeak peak = built ? tabulatedSplinePeak(d.points, d.work, stepValue) : SplinePeak();
        const std::optional<PeakOverReadings> over =
            built && peak.status.ok() ? peakOverReadings(d.points, peak.x, peak.y) : std::nullopt;
        if (over) {
            built = false;
            // The curve's densities in the same line: a mistyped volume swings it, and the sentence says so once.
            reasons << QStringLiteral("The dry density - bearing ratio curve peaks at %1 %, over 10 % above the "
                                      "molds' ratios, through %2; the design value is left blank.")
                           .arg(readableText(Format(peak.y, u"#0.00")), TamselCurveDensitiesText(grids, unsoaked));
        }
    }
    MissingInputs missing;
    const auto density = missing.read(maxDensity, QStringLiteral("Max. Density (g/cm^3)"), Allowed::AboveZero);
    const auto share = missing.read(percent, QStringLiteral("TAMSEL Value at (%)"), Allowed::AboveZero);
    if (!missing.isEmpty())
        reasons << missing.lines() << QStringLiteral("The design value is left blank.");
    if (!built || !density || !share) {
        d.reason = reasons.join(u'\n');
        return d;
    }
    d.target = toSingle(*density * *share / 100);
    SplineStatus status;
    if (const std::optional<double> ratio = firstBracketingRatio(d.points, d.work, stepValue, d.target, status)) {
        // The curve swinging below 0 between its molds gives no design value.
        if (!withinBounds(kTamselRatioBounds, *ratio)) {
            d.reason = QStringLiteral("The dry density - bearing ratio curve reads %1 % at the density %2 g/cm^3, "
                                      "beyond %3; the design value is left blank.\n")
                           .arg(readableText(Format(*ratio, u"#0.00")), readableText(Format(d.target, u"#0.000")),
                                kTamselRatioBounds.what) +
                       TamselCurveDensitiesLine(grids, unsoaked);
            return d;
        }
        d.value = Format(*ratio, u"#0.00");
        return d;
    }
    // The density sought is named with the two values it is taken from, either of which may be typed wrong. One no
    // soil has is their fault alone; else the curve's densities may be, and the line says what they come from.
    const QString from = QStringLiteral("\"TAMSEL Value at (%)\" %1 of \"Max. Density (g/cm^3)\" %2")
                             .arg(readableText(percent.trimmed()), readableText(maxDensity.trimmed()));
    if (!std::isfinite(d.target) || !withinBounds(Quantity::Density, d.target)) {
        const QuantityBounds bounds = boundsOf(Quantity::Density);
        d.reason =
            QStringLiteral("%1 is %2%3; the design value is left blank.")
                .arg(from,
                     std::isfinite(d.target) ? readableText(Format(d.target, u"#0.000")) + QStringLiteral(" g/cm^3, ")
                                             : QString(),
                     d.target < bounds.low ? QStringLiteral("below ") + Format(bounds.low, u"0.0#")
                                           : QStringLiteral("above ") + Format(bounds.high, u"0.0#"));
        return d;
    }
    d.reason = QStringLiteral("The density %1 g/cm^3, %2, lies outside the curve's %3; the design value is left blank.")
                   .arg(readableText(Format(d.target, u"#0.000")), from, TamselCurveDensitiesText(grids, unsoaked));
    return d;
}

} // namespace gv
