#include "programs/permeability/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "frame/project/columnfit.h"
#include "platform/textnum.h"

#include <array>
#include <cmath>
#include <utility>

namespace gv {

namespace {

using Value = std::optional<double>;

const char *const kBoxCaptions[kSampleBoxes] = {
    "Diameter",
    "Height",
    "Area",
    "Volume",
    "Initial Mass of Soil + Pan",
    "Final Mass of Soil + Pan",
    "Mass of Soil in Cell",
    "Wet Density",
    "Water Content",
    "Dry Density",
    "Specific Gravity, Gs",
    "Void Ratio, e",
    "Inside diameter of the burette",
    "Inside cross section area of the burette",
    "Average Kt of the constant head test",
    "Average K20 of the constant head test",
    "Average Kt of the falling head test",
    "Average K20 of the falling head test",
};

// The six boxes the user types, in the order of the Enter cycle.
constexpr int kTypedBoxes[] = {kDia, kHeight, kIWSP, kFWSP, kWcontent, kGs};

// The most a soil's wet or dry density can be, g/cm^3: the densest minerals of soils.
constexpr double kMostDensity = 3.0;

// The numbers the chain works with, one per box: a typed box as read strictly, a derived box as written; `typed`
// holds the boxes' texts, so a message names a typed value as it was typed.
struct ChainValues : std::array<Value, kSampleBoxes> {
    const SampleTexts *typed = nullptr;
};

// Boxes with their values as a message names them: "Diameter 15.24, Height 17.78 and Water Content 24.85".
QString namedBoxes(const ChainValues &v, const QList<int> &boxes)
{
    QStringList named;
    for (int box : boxes) {
        const bool asTyped = v.typed && box < v.typed->size() &&
                             std::find(std::begin(kTypedBoxes), std::end(kTypedBoxes), box) != std::end(kTypedBoxes);
        named << QStringLiteral("%1 %2").arg(sampleBoxCaption(box), asTyped  ? readableText((*v.typed)[box].trimmed())
                                                                    : v[box] ? readableNumber(*v[box])
                                                                             : QString());
    }
    return listed(named);
}

// Writes a derived box in its pattern and returns the value as read back from it; a missing value, one that is
// no finite number or one too wide for its column leaves the box empty (the last two with a message naming the boxes
// `reads` it is worked from).
Value putBox(SampleTexts &boxes, int box, Value value, QStringView pattern, const ChainValues &v,
             const QList<int> &reads, QStringList &messages)
{
    if (!value) {
        boxes[box] = QString();
        return std::nullopt;
    }
    if (!std::isfinite(*value)) {
        boxes[box] = QString();
        messages << QStringLiteral("\"%1\" is too large to show and is left empty: check %2.")
                        .arg(sampleBoxCaption(box), namedBoxes(v, reads));
        return std::nullopt;
    }
    const QString text = pattern.isEmpty() ? plainText(*value) : Format(*value, pattern);
    if (!fitsColumn(text, kPermeabilityWidth)) {
        boxes[box] = QString();
        messages << QStringLiteral("\"%1\" works out as %2, wider than its %3 characters: it is left empty. Check "
                                   "%4.")
                        .arg(sampleBoxCaption(box), readableText(text))
                        .arg(kPermeabilityWidth)
                        .arg(namedBoxes(v, reads));
        return std::nullopt;
    }
    boxes[box] = text;
    return Val(text);
}

// A density no soil can have, as its box would show it, is named with the typed boxes it comes from (by caption:
// the form shows their values) and left empty, with what is worked from it.
Value density(double value, int box, bool withWater, QStringList &messages)
{
    const double shown = std::round(value * 1000) / 1000;
    QList<int> typed{kDia, kHeight, kIWSP, kFWSP};
    if (withWater)
        typed << kWcontent;
    QStringList named;
    for (int b : typed)
        named << sampleBoxCaption(b);
    const QString check = listed(named);
    const QuantityBounds &bounds = box == kWU ? kSpecimenWetDensityBounds : kSpecimenDryDensityBounds;
    if (shown > kMostDensity)
        messages << QStringLiteral("\"%1\" %2 g/cm^3 is above %3: it and what follows are left empty. Check %4.")
                        .arg(sampleBoxCaption(box), readableNumber(shown), Format(kMostDensity, u"0.0"), check);
    else if (!withinBounds(bounds, shown))
        messages << QStringLiteral("\"%1\" %2 g/cm^3 is beyond %3: it and what follows are left empty. Check %4.")
                        .arg(sampleBoxCaption(box), readableNumber(shown), bounds.what, check);
    else
        return value;
    return std::nullopt;
}

// One derived box of the chain: the boxes it reads and how it is computed from them.
struct ChainStep {
    int out;
    QList<int> reads;
    // Computes the box from its inputs, all present; a message and no value on a zero divisor.
    Value (*compute)(const ChainValues &v, QStringList &messages);
    const char16_t *pattern; // empty: plain text
};

// A size or mass no specimen of the test has, as its box would show it, is named with the boxes it is worked from and
// left empty, with what is worked from it.
Value withinApparatus(double value, int box, const QuantityBounds &bounds, const char *unit, const ChainValues &v,
                      const QList<int> &reads, QStringList &messages)
{
    // A value beyond any number is said by putBox as too large to show.
    const double shown = std::round(value * 1000) / 1000;
    if (!std::isfinite(value) || (shown >= bounds.low && shown <= bounds.high))
        return value;
    messages << QStringLiteral("\"%1\" would be %2 %3, beyond %4: check %5. It and what follows are left empty.")
                    .arg(sampleBoxCaption(box), readableNumber(shown), QString::fromLatin1(unit), bounds.what,
                         namedBoxes(v, reads));
    return std::nullopt;
}

Value area(const ChainValues &v, QStringList &messages)
{
    return withinApparatus(*v[kDia] * *v[kDia] * 3.14 / 4, kArea, kSpecimenAreaBounds, "cm^2", v, {kDia}, messages);
}
Value volume(const ChainValues &v, QStringList &messages)
{
    return withinApparatus(*v[kHeight] * *v[kArea], kVolume, kSpecimenVolumeBounds, "cm^3", v, {kHeight, kArea},
                           messages);
}
// The pan holds no more at the end than at the start.
Value soilMass(const ChainValues &v, QStringList &messages)
{
    MissingInputs order;
    if (!order.ordered(v[kFWSP], sampleBoxCaption(kFWSP), v[kIWSP], sampleBoxCaption(kIWSP))) {
        messages << order.lines();
        return std::nullopt;
    }
    return withinApparatus(*v[kIWSP] - *v[kFWSP], kWSC, kSoilMassBounds, "g", v, {kIWSP, kFWSP}, messages);
}
Value wetDensity(const ChainValues &v, QStringList &messages)
{
    if (*v[kVolume] == 0) {
        messages << QStringLiteral("\"Wet Density\" is left empty: the volume is zero from %1.")
                        .arg(namedBoxes(v, {kDia, kHeight}));
        return std::nullopt;
    }
    return density(*v[kWSC] / *v[kVolume], kWU, false, messages);
}
Value dryDensity(const ChainValues &v, QStringList &messages)
{
    const double divisor = *v[kWcontent] / 100 + 1;
    if (divisor == 0) {
        messages << QStringLiteral("\"Dry Density\" is left empty: a water content of -100 % divides by zero.");
        return std::nullopt;
    }
    return density(*v[kWU] / divisor, kDUW, true, messages);
}
Value voidRatio(const ChainValues &v, QStringList &messages)
{
    if (*v[kDUW] == 0) {
        messages << QStringLiteral("\"Void Ratio, e\" is left empty: the dry density is zero from %1.")
                        .arg(namedBoxes(v, {kWU, kWcontent}));
        return std::nullopt;
    }
    // A void ratio no soil can have (below 0 from a specific gravity under the dry density) is named with the boxes
    // it comes from and left empty.
    const double e = *v[kGs] / *v[kDUW] - 1;
    const double shown = std::round(e * 1000) / 1000;
    if (withinBounds(kSpecimenVoidBounds, shown)) {
        // The voids hold no more water than fills them: a degree of saturation past kMostSaturation comes of a
        // slipped water content, specific gravity, mass or size, each named; the values stand, as any may be the one.
        if (const double saturation = *v[kWcontent] * *v[kGs] / e; e > 0 && saturation > kMostSaturation)
            messages << QStringLiteral("%1 with the void ratio %2 gives a degree of saturation of %3 %, above %4 %: a "
                                       "soil's voids hold no more water than fills them. Check them and %5.")
                            .arg(namedBoxes(v, {kWcontent, kGs}), readableNumber(shown),
                                 readableNumber(saturation, u"0"), readableNumber(kMostSaturation, u"0"),
                                 namedBoxes(v, {kDia, kHeight, kIWSP, kFWSP}));
        return e;
    }
    messages << QStringLiteral("\"Void Ratio, e\" would be %1, beyond %2: check %3. It is left empty.")
                    .arg(readableNumber(shown), kSpecimenVoidBounds.what, namedBoxes(v, {kGs, kDUW, kWcontent}));
    return std::nullopt;
}

// The derived boxes in the order the chain fills them.
const ChainStep kChain[] = {
    {kArea, {kDia}, area, u"##0.000"},
    {kVolume, {kHeight, kArea}, volume, u"##0.000"},
    {kWSC, {kIWSP, kFWSP}, soilMass, u""},
    {kWU, {kWSC, kVolume}, wetDensity, u"##0.000"},
    {kDUW, {kWU, kWcontent}, dryDensity, u"##0.000"},
    {kE, {kGs, kDUW}, voidRatio, u"##0.000"},
};

// The values a typed box can take: sizes, the initial mass and Gs above 0; the final mass 0 or more (0 on a balance
// tared with the pan, all the soil put into the cell); the water content as typed.
Allowed typedBoxAllowed(int box)
{
    return box == kWcontent ? Allowed::AnyValue : box == kFWSP ? Allowed::ZeroOrMore : Allowed::AboveZero;
}

// What a specimen in a permeameter has, for the typed boxes a slip of the hand moves out of it; none for the others.
std::optional<QuantityBounds> specimenBounds(int box)
{
    switch (box) {
    case kHeight:
        return kSpecimenHeightBounds;
    case kWcontent:
        return kSpecimenWaterBounds;
    case kGs:
        return kSpecimenGravityBounds;
    default:
        return std::nullopt;
    }
}

// A typed box as the chain reads it: none when blank, no number or outside its range, with `why` and `refused` set.
Value readTypedBox(const QString &text, int box, NoNumber &why, bool &refused)
{
    const Value v = strictNumber(text, why);
    const std::optional<QuantityBounds> bounds = specimenBounds(box);
    refused = v && (!allows(typedBoxAllowed(box), *v) || (bounds && !withinBounds(*bounds, *v)));
    return refused ? std::nullopt : v;
}

// Names a typed box read as refused: outside what the box allows, or beyond what a specimen has.
void noteRefused(MissingInputs &missing, int box, const QString &text)
{
    const double value = *strictNumber(text);
    if (!allows(typedBoxAllowed(box), value)) {
        missing.noteOutOfRange(sampleBoxCaption(box), value, typedBoxAllowed(box));
        return;
    }
    missing.noteLine(sampleBoxCaption(box),
                     QStringLiteral("\"%1\" %2 is beyond %3: it and what is worked from it are left empty.")
                         .arg(sampleBoxCaption(box), readableText(text.trimmed()), specimenBounds(box)->what));
}

// The values each reading column can take: sizes, heads and time above 0, the water temperature within 0 to
// 100 degrees Celsius, a discharge of 0 or more (no flow is a reading).
Allowed headColumnAllowed(bool falling, int col)
{
    switch (col) {
    case kColTemp:
        return Allowed::WaterTemperature;
    case kColDischarge:
        return falling ? Allowed::AboveZero : Allowed::ZeroOrMore;
    default:
        return Allowed::AboveZero;
    }
}

// A viscosity ratio, as its column shows it, that water at a laboratory's temperatures has.
bool ratioWithinBounds(double ratio)
{
    return ratio >= kViscosityRatioBounds.low && ratio <= kViscosityRatioBounds.high;
}

// The messages of "Calculate" in order: each missing or unreadable input as it is met, then what it left empty.
struct CalcNotes {
    CalcNotes(QStringList &m, QList<ReadingLine> &r) : messages(m), readingLines(r) {}
    QStringList &messages;
    QList<ReadingLine> &readingLines;
    MissingInputs missing;
    qsizetype said = 0;

    Value read(QStringView text, const QString &name, Allowed allowed)
    {
        const Value v = missing.read(text, name, allowed);
        flush();
        return v;
    }
    bool ordered(Value low, const QString &lowName, Value high, const QString &highName, bool strictly)
    {
        const bool inOrder = missing.ordered(low, lowName, high, highName, strictly);
        flush();
        return inOrder;
    }
    void note(const QString &name, NoNumber why, QStringView text)
    {
        missing.note(name, why, text);
        flush();
    }
    void flush()
    {
        messages << missing.lines().mid(said);
        said = missing.lines().size();
    }
};

// A box that "Calculate" reads, with why it has no number when it has none.
struct BoxNumber {
    QString text;
    NoNumber why = NoNumber::Blank; // set by the reading of `value`, so declared before it
    Value value;
    explicit BoxNumber(const QString &t) : text(t), value(strictNumber(t, why)) {}
};

// One test's grid while it is calculated.
struct HeadPass {
    TextTable &grid;
    int first, last; // reading rows
    const char *test;
    bool falling;
    CalcNotes &notes;
    QList<std::pair<double, double>> counted = {}; // unrounded Kt and K20 of the readings the averages take
    QList<int> countedRows = {};                   // the grid rows of `counted`

    int reading(int row) const { return row - first + 1; }

    // The lines said since `from` are worked out from the row's own cells alone.
    void saidOfRowAlone(int row, qsizetype from) const
    {
        for (qsizetype i = from; i < notes.messages.size(); ++i)
            notes.readingLines << ReadingLine{notes.messages[i], falling, row};
    }

    void clearResults(int row) const
    {
        for (int c = kColKt; c <= kColK20; ++c)
            grid.setCell(row, c, QString());
    }

    // The viscosity ratio of the row's temperature as its column shows it; none when the temperature gives none
    // or it is too wide for its column. It is worked from the temperature alone.
    std::optional<QString> ratioText(int row) const
    {
        const Value T = strictNumber(grid.cell(row, kColTemp));
        const Value ratio = T && allows(headColumnAllowed(falling, kColTemp), *T) ? viscosityRatio(*T) : std::nullopt;
        const QString text = ratio ? Format(*ratio, u"#0.0000") : QString();
        return ratio && fitsColumn(text, kPermeabilityWidth) && ratioWithinBounds(Val(text)) ? std::optional(text)
                                                                                             : std::nullopt;
    }
    // A reading's ratio stays shown whatever else leaves its coefficients empty.
    void keepRatio(int row) const
    {
        if (grid.cell(row, kColRatio).isEmpty())
            if (const std::optional<QString> text = ratioText(row))
                grid.setCell(row, kColRatio, *text);
    }
    // The results a failing reading leaves empty: its coefficients, and its ratio when its temperature gives none.
    QString leftEmpty(int row) const
    {
        return ratioText(row) ? QStringLiteral("Kt and K20") : QStringLiteral("Kt, ut/u20 and K20");
    }

    bool blankRow(int row) const
    {
        for (int c = kColLength; c <= kColTime; ++c)
            if (!grid.cell(row, c).trimmed().isEmpty())
                return false;
        return true;
    }

    // Causes that strike readings through a box all readings share (the area, the burette), each with its readings,
    // in the order they were met: named once for all of them by sayShared().
    QStringList sharedCauses = {};
    QList<QList<int>> sharedReadings = {};
    // The boxes every coefficient is worked from besides the reading's own inputs, as a message names them.
    QString sharedInputs = {};
    // Readings whose coefficient lies beyond what any soil has: their readings, coefficients and own inputs, named
    // in one line by sayShared().
    struct Beyond {
        int reading;
        QString name, value, inputs;
    };
    QList<Beyond> beyond = {};
    // Readings left without the sample area, and why ("without an Area", ": the Area is 0 from ..."): said once for
    // both tests by sayNoArea().
    QList<int> noArea = {};
    QString noAreaWhy = {};

    // Leaves the reading's results empty with a message naming test, reading and cause.
    void fail(int row, const QString &cause) const
    {
        notes.messages << QStringLiteral("%1, reading %2: %3 are left empty because %4.")
                              .arg(QString::fromLatin1(test))
                              .arg(reading(row))
                              .arg(leftEmpty(row), cause);
        clearResults(row);
    }

    // Leaves the reading's results empty for a cause it shares with other readings.
    void failShared(int row, const QString &cause)
    {
        clearResults(row);
        qsizetype at = sharedCauses.indexOf(cause);
        if (at < 0) {
            at = sharedCauses.size();
            sharedCauses << cause;
            sharedReadings << QList<int>();
        }
        sharedReadings[at] << reading(row);
    }

    // One line for each shared cause, its readings as ranges: "Constant Head, readings 1-10: ...".
    void sayShared() const
    {
        const QString bounds = boundsOf(Quantity::Permeability).what;
        if (beyond.size() == 1) {
            const Beyond &b = beyond.first();
            notes.messages << QStringLiteral("%1, reading %2: Kt and K20 are left empty because %3 works out as "
                                             "%4 cm/s, beyond %5: check %6 and %7.")
                                  .arg(QString::fromLatin1(test))
                                  .arg(b.reading)
                                  .arg(b.name, b.value, bounds, b.inputs, sharedInputs);
        } else if (!beyond.isEmpty()) {
            // Many readings beyond come of what they share, or of one column typed alike: one line names both.
            QList<int> readings;
            for (const Beyond &b : beyond)
                readings << b.reading;
            const QuantityBounds soil = boundsOf(Quantity::Permeability);
            notes.messages << QStringLiteral("%1 %2: Kt and K20 beyond %3 to %4 cm/s are left empty.")
                                  .arg(QString::fromLatin1(test),
                                       namedRuns(readings, QStringLiteral("reading"), QStringLiteral("readings")),
                                       readableNumber(soil.low), readableNumber(soil.high));
        }
        for (qsizetype i = 0; i < sharedCauses.size(); ++i)
            notes.messages << QStringLiteral("%1, %2: Kt and K20 are left empty because %3.")
                                  .arg(QString::fromLatin1(test),
                                       namedRuns(sharedReadings[i], QStringLiteral("reading"),
                                                 QStringLiteral("readings")),
                                       sharedCauses[i]);
    }

    // The reading's inputs `cols` with their values as typed, for a message: "Head (cm) 95 and Time (sec) 300".
    QString namedInputs(int row, const QList<int> &cols) const
    {
        QStringList named;
        for (int c : cols)
            named << QStringLiteral("%1 %2").arg(headColumnCaption(falling, c), readableText(grid.cell(row, c)));
        return listed(named);
    }

    QString inputName(int row, int col) const
    {
        return QStringLiteral("%1 reading %2, %3")
            .arg(QString::fromLatin1(test))
            .arg(reading(row))
            .arg(headColumnCaption(falling, col));
    }

    // The row's five inputs, each one missing or outside its range named by the column heading; none when one is.
    std::optional<std::array<double, 6>> inputs(int row) const
    {
        std::array<double, 6> v{};
        bool missing = false, refused = false;
        for (int c = kColLength; c <= kColTime; ++c) {
            const Value x = notes.read(grid.cell(row, c), inputName(row, c), headColumnAllowed(falling, c));
            missing = missing || !strictNumber(grid.cell(row, c));
            refused = refused || !x;
            v[c] = x.value_or(0);
        }
        if (missing || refused) {
            fail(row, missing ? QStringLiteral("an input is blank or no number")
                              : QStringLiteral("an input is outside its range"));
            return std::nullopt;
        }
        return v;
    }

    // The sample area the reading needs; none (after the messages) when the box holds none or 0. The area is worked
    // out from the Diameter, which is named once for every reading it leaves without one.
    bool areaGiven(int row, const BoxNumber &area, const QString &diameter)
    {
        if (area.value && *area.value != 0)
            return true;
        // Without an area the lines before name the Diameter's problem; an area of 0 is named with its Diameter.
        noAreaWhy = !area.value ? QStringLiteral(" without an %1").arg(sampleBoxCaption(kArea))
                    : diameter.trimmed().isEmpty()
                        ? QStringLiteral(": the %1 is 0 and the %2 is blank")
                              .arg(sampleBoxCaption(kArea), sampleBoxCaption(kDia))
                        : QStringLiteral(": the %1 is 0 from the %2 %3")
                              .arg(sampleBoxCaption(kArea), sampleBoxCaption(kDia), readableText(diameter.trimmed()));
        noArea << reading(row);
        clearResults(row);
        return false;
    }

    // Writes the row's three results; false (after the message) when one is no number or too wide for its column.
    // K20 is the ratio as shown times the unrounded Kt; a Kt of 0 is named (`zeroCause`) and left out of the
    // averages, the others are kept unrounded for them.
    bool write(int row, double ratio, double kt, QStringView ktPattern, const QString &zeroCause)
    {
        // The inputs a coefficient is worked from, named when it cannot be shown.
        const QString coefficientInputs = namedInputs(row, {kColLength, kColHead, kColDischarge, kColTime});
        if (!std::isfinite(kt)) {
            fail(row, QStringLiteral("Kt works out as no finite number: check %1").arg(coefficientInputs));
            return false;
        }
        const QString ratioText = Format(ratio, u"#0.0000");
        if (fitsColumn(ratioText, kPermeabilityWidth) && !ratioWithinBounds(Val(ratioText))) {
            fail(row, QStringLiteral("ut/u20 works out as %1, beyond %2 (water at about 3 to 53 degrees C): check %3")
                          .arg(ratioText, kViscosityRatioBounds.what, namedInputs(row, {kColTemp})));
            return false;
        }
        if (!fitsColumn(ratioText, kPermeabilityWidth)) {
            fail(row, QStringLiteral("ut/u20 works out as %1, wider than the %2 characters its column holds: check %3")
                          .arg(readableNumber(ratio))
                          .arg(kPermeabilityWidth)
                          .arg(namedInputs(row, {kColTemp})));
            return false;
        }
        const double k20 = Val(ratioText) * kt;
        const QString ktText = coefficientText(kt, ktPattern);
        const QString k20Text = coefficientText(k20, ktPattern);
        // The "0.00E-00" form holds a two-digit exponent: a coefficient past it comes of a duration (or a head or
        // length) no test takes, and is named, never shown as a number a page cannot carry.
        for (const QString &t : {ktText, k20Text})
            if (const qsizetype e = t.indexOf(u'E'); e >= 0 && t.size() - e - 2 > 2) {
                fail(row, QStringLiteral("Kt works out as %1, beyond the two-digit exponent its column shows: check %2")
                              .arg(ktText, coefficientInputs));
                return false;
            }
        for (const auto &[name, text] : {std::pair{"Kt", ktText}, std::pair{"K20", k20Text}})
            if (!fitsColumn(text, kPermeabilityWidth)) {
                fail(row, QStringLiteral("%1 works out as %2, wider than the %3 characters its column holds: check %4")
                              .arg(QString::fromLatin1(name), readableText(text))
                              .arg(kPermeabilityWidth)
                              .arg(coefficientInputs));
                return false;
            }
        // A coefficient no soil has (beyond 1E-12 to 10 cm/s) is left out, named with the others by sayShared().
        if (kt != 0)
            for (const auto &[name, value] : {std::pair{"Kt", kt}, std::pair{"K20", k20}})
                if (!withinBounds(Quantity::Permeability, value)) {
                    clearResults(row);
                    beyond << Beyond{reading(row), QString::fromLatin1(name),
                                     readableText(coefficientText(value, ktPattern)), coefficientInputs};
                    return false;
                }
        grid.setCell(row, kColRatio, ratioText);
        grid.setCell(row, kColKt, ktText);
        grid.setCell(row, kColK20, k20Text);
        if (kt == 0) {
            notes.messages << QStringLiteral("%1, reading %2: Kt is 0 because %3; the reading is left out of the "
                                             "averages.")
                                  .arg(QString::fromLatin1(test))
                                  .arg(reading(row))
                                  .arg(zeroCause.isEmpty() ? QStringLiteral("it works out as 0") : zeroCause);
            return true;
        }
        counted << std::pair{kt, k20};
        countedRows << row;
        return true;
    }

    // The readings of one specimen give one coefficient: a K20 far from the others' (a unit or a digit of one reading
    // slipped) is named with its reading and its inputs and left out of the averages; with no majority to tell the
    // slipped one, the readings are named and no average is given.
    void judgeReadings(QStringView pattern)
    {
        Readings logs;
        for (const auto &[kt, k20] : std::as_const(counted))
            logs << (k20 > 0 ? std::optional<double>(std::log10(k20)) : std::nullopt);
        const ReplicateJudgement j = judgeReplicates(logs, ReplicateTolerance{kReadingsAgreeLog10, 0});
        if (j.agree())
            return;
        const QList<int> cols{kColLength, kColTemp, kColHead, kColDischarge, kColTime};
        QStringList captions;
        for (int c : cols)
            captions << headColumnCaption(falling, c);
        if (j.undecided) {
            QList<int> readings;
            for (int row : std::as_const(countedRows))
                readings << reading(row);
            notes.messages << QStringLiteral("%1 %2: the K20 of the readings lie over %3 times apart with no majority "
                                             "agreeing: check each reading's %4. The averages are left empty.")
                                  .arg(QString::fromLatin1(test),
                                       namedRuns(readings, QStringLiteral("reading"), QStringLiteral("readings")))
                                  .arg(kReadingsAgreeFactor)
                                  .arg(listed(captions));
            counted.clear();
            countedRows.clear();
            return;
        }
        QList<double> kept;
        for (int i = 0; i < counted.size(); ++i)
            if (!j.far.contains(i))
                kept << counted[i].second;
        std::sort(kept.begin(), kept.end());
        const double middle =
            kept.size() % 2 ? kept[kept.size() / 2] : (kept[kept.size() / 2 - 1] + kept[kept.size() / 2]) / 2;
        const QString others = readableText(coefficientText(middle, pattern));
        if (j.far.size() == 1) {
            const int i = j.far.first();
            notes.messages << QStringLiteral("%1, reading %2: K20 %3 cm/s lies over %4 times off the other readings' "
                                             "%5: check %6. It is left out of the averages.")
                                  .arg(QString::fromLatin1(test))
                                  .arg(reading(countedRows[i]))
                                  .arg(readableText(coefficientText(counted[i].second, pattern)))
                                  .arg(kReadingsAgreeFactor)
                                  .arg(others, namedInputs(countedRows[i], cols));
        } else {
            // Many readings off the others come of one cause: one line names them and the columns to check.
            QList<int> readings;
            for (int i : j.far)
                readings << reading(countedRows[i]);
            notes.messages << QStringLiteral(
                                  "%1 %2: K20 lies over %3 times off the other readings' %4: check their %5. "
                                  "They are left out of the averages.")
                                  .arg(QString::fromLatin1(test),
                                       namedRuns(readings, QStringLiteral("reading"), QStringLiteral("readings")))
                                  .arg(kReadingsAgreeFactor)
                                  .arg(others, listed(captions));
        }
        for (qsizetype i = j.far.size() - 1; i >= 0; --i) {
            counted.removeAt(j.far[i]);
            countedRows.removeAt(j.far[i]);
        }
    }

    // The averages of the unrounded Kt and K20 of the readings counted by write(); empty with none.
    void averages(SampleTexts &boxes, int ktBox, int k20Box, QStringView pattern) const
    {
        if (counted.isEmpty()) {
            boxes[ktBox] = boxes[k20Box] = QString();
            return;
        }
        double kt = 0, k20 = 0;
        for (const auto &[a, b] : counted) {
            kt += a;
            k20 += b;
        }
        const auto put = [&](int box, double value) {
            const QString text = coefficientText(value, pattern);
            if (fitsColumn(text, kPermeabilityWidth)) {
                boxes[box] = text;
            } else {
                boxes[box] = QString();
                notes.messages << QStringLiteral("\"%1\" works out as %2, wider than the %3 characters its column "
                                                 "holds, and is left empty.")
                                      .arg(sampleBoxCaption(box), readableText(text))
                                      .arg(kPermeabilityWidth);
            }
        };
        put(ktBox, kt / counted.size());
        put(k20Box, k20 / counted.size());
    }
};

// Every reading of a head grid: its results cleared; a blank row is no reading; a row whose inputs are all there
// and in range goes to `compute` with its row and inputs (the others are named by inputs()).
template <typename Compute> void eachReading(HeadPass &p, Compute compute)
{
    for (int r = p.first; r <= p.last; ++r) {
        p.clearResults(r);
        if (p.blankRow(r))
            continue;
        const qsizetype said = p.notes.messages.size();
        if (const auto v = p.inputs(r))
            compute(r, *v);
        else
            p.saidOfRowAlone(r, said);
        p.keepRatio(r);
    }
}

// One line for the readings of both tests left without the sample area: "Kt and K20 of Constant Head readings 1-10
// and Falling Head readings 1-8 are left empty without an Area."
void sayNoArea(const HeadPass &constant, const HeadPass &falling, QStringList &messages)
{
    QStringList where;
    QString why;
    for (const HeadPass *p : {&constant, &falling})
        if (!p->noArea.isEmpty()) {
            where << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(p->test),
                namedRuns(p->noArea, QStringLiteral("reading"), QStringLiteral("readings")));
            why = p->noAreaWhy;
        }
    if (!where.isEmpty())
        messages << QStringLiteral("Kt and K20 of %1 are left empty%2.").arg(listed(where), why);
}

// Every reading of the constant-head grid computed or named; `diameter` is the Diameter's text the area comes from.
void constantHead(HeadPass &p, const BoxNumber &area, const QString &diameter)
{
    p.sharedInputs =
        QStringLiteral("the %1 %2 from the %3 %4")
            .arg(sampleBoxCaption(kArea), readableText(area.text), sampleBoxCaption(kDia), readableText(diameter));
    eachReading(p, [&](int r, const auto &v) {
        const auto [_, L, T, h, Q, t] = v;
        const Value ratio = viscosityRatio(T);
        if (const qsizetype said = p.notes.messages.size(); !ratio) {
            p.fail(r, QStringLiteral("the temperature is not above 0"));
            p.saidOfRowAlone(r, said);
        } else if (p.areaGiven(r, area, diameter))
            p.write(r, *ratio, L * Q / (t * h * *area.value), u"#0.00000",
                    Q == 0 ? QStringLiteral("its %1 is 0").arg(headColumnCaption(false, kColDischarge)) : QString());
    });
    p.sayShared();
}

// `burette` is the area of the burette as its box shows it, `buretteDiameter` the diameter it comes from.
void fallingHead(HeadPass &p, const BoxNumber &area, const QString &diameter, double burette,
                 const QString &buretteDiameter)
{
    p.sharedInputs = QStringLiteral("the %1 %2 from the %3 %4, the %5 %6 from the %7 %8")
                         .arg(sampleBoxCaption(kArea), readableText(area.text), sampleBoxCaption(kDia),
                              readableText(diameter), sampleBoxCaption(kBurette), plainText(burette),
                              sampleBoxCaption(kDiaBurette), readableText(buretteDiameter));
    eachReading(p, [&](int r, const auto &v) {
        const auto [_, L, T, h0, h1, t] = v;
        const Value ratio = viscosityRatio(T);
        // The head falls during the reading: h1 below ho.
        const qsizetype said = p.notes.messages.size();
        if (!p.notes.ordered(h1, p.inputName(r, kColDischarge), h0, p.inputName(r, kColHead), true)) {
            p.fail(r, QStringLiteral("the head h1 is not below ho"));
            p.saidOfRowAlone(r, said);
        } else if (!ratio) {
            p.fail(r, QStringLiteral("the temperature is not above 0"));
            p.saidOfRowAlone(r, said);
        } else if (!p.areaGiven(r, area, diameter))
            return;
        else if (burette == 0)
            p.failShared(
                r, QStringLiteral("the %1 is 0 from the %2 %3")
                       .arg(sampleBoxCaption(kBurette), sampleBoxCaption(kDiaBurette), readableText(buretteDiameter)));
        else
            p.write(r, *ratio, burette * L / (t * *area.value) * std::log(h0 / h1), u"#0.000000", QString());
    });
    p.sayShared();
}

} // namespace

QString sampleBoxCaption(int box)
{
    return box >= 0 && box < kSampleBoxes ? QString::fromLatin1(kBoxCaptions[box]) : QString();
}

SampleTexts emptySampleTexts()
{
    SampleTexts t;
    for (int i = 0; i < kSampleBoxes; ++i)
        t << QString();
    return t;
}

int nextSampleBox(int typedBox)
{
    switch (typedBox) {
    case kDia:
        return kHeight;
    case kHeight:
        return kIWSP;
    case kIWSP:
        return kFWSP;
    case kFWSP:
        return kWcontent;
    case kWcontent:
        return kGs;
    default:
        return kDia;
    }
}

QStringList SampleEnterStep(SampleTexts &boxes, int typedBox)
{
    MissingInputs missing;
    ChainValues v{};
    v.typed = &boxes;
    for (int box : kTypedBoxes) {
        NoNumber why;
        bool refused = false;
        v[box] = readTypedBox(boxes[box], box, why, refused);
        // The stored box is named when it holds no number or a value outside its range; a blank one is left to be
        // filled later.
        if (box == typedBox && refused)
            noteRefused(missing, box, boxes[box]);
        else if (box == typedBox && !v[box] && why == NoNumber::Unreadable)
            missing.note(sampleBoxCaption(box), why, boxes[box]);
    }
    // Every derived box is computed again from all the boxes, so none stays stale or empty while its inputs give
    // it. Only the boxes the stored one feeds speak, so a problem elsewhere is not repeated at every Enter.
    QStringList messages = missing.lines();
    QList<int> fed{typedBox};
    for (const ChainStep &step : kChain) {
        bool feeds = false, complete = true;
        for (int box : step.reads) {
            feeds = feeds || fed.contains(box);
            complete = complete && v[box].has_value();
        }
        QStringList said;
        const Value value = complete ? step.compute(v, said) : std::nullopt;
        v[step.out] = putBox(boxes, step.out, value, QStringView(step.pattern), v, step.reads, said);
        if (feeds) {
            fed << step.out;
            messages << said;
        }
    }
    return messages;
}

QStringList WorkOutSampleBoxes(SampleTexts &boxes)
{
    MissingInputs missing;
    ChainValues v{};
    v.typed = &boxes;
    std::array<NoNumber, kSampleBoxes> why{};
    for (int box : kTypedBoxes) {
        bool refused = false;
        v[box] = readTypedBox(boxes[box], box, why[box], refused);
        if (refused)
            noteRefused(missing, box, boxes[box]);
        else if (!v[box] && why[box] == NoNumber::Unreadable)
            missing.note(sampleBoxCaption(box), why[box], boxes[box]);
    }
    QStringList said;
    for (const ChainStep &step : kChain) {
        QList<int> absent;
        for (int box : step.reads)
            if (!v[box])
                absent << box;
        // A blank typed box is named where it alone keeps a derived box empty; boxes not yet filled together (both
        // masses, say) are left to be filled later.
        if (absent.size() == 1 &&
            std::find(std::begin(kTypedBoxes), std::end(kTypedBoxes), absent.front()) != std::end(kTypedBoxes))
            missing.note(sampleBoxCaption(absent.front()), why[absent.front()], boxes[absent.front()]);
        const Value value = absent.isEmpty() ? step.compute(v, said) : std::nullopt;
        v[step.out] = putBox(boxes, step.out, value, QStringView(step.pattern), v, step.reads, said);
    }
    return missing.lines() + said;
}

QString buretteAreaText(const QString &diameter)
{
    const Value d = strictNumber(diameter);
    if (!d || !(*d > 0))
        return QString();
    const QString text = threeFigures(*d * *d * std::atan(1.0));
    const bool burette = Val(text) >= kBuretteAreaBounds.low && Val(text) <= kBuretteAreaBounds.high;
    return fitsColumn(text, kPermeabilityWidth) && burette ? text : QString();
}

namespace {

// The mantissa of `value` to two decimals, rounded half away from zero from its 15-digit decimal form, with its
// power of ten in `exponent` ("9.999" gives "1.00" and one more power).
QString roundedMantissa(double value, int &exponent)
{
    const QString full = QString::number(value, 'E', 14);
    const qsizetype e = full.indexOf(u'E');
    exponent = full.mid(e + 1).toInt();
    QString mantissa = Format(full.left(e).toDouble(), u"0.00");
    if (mantissa == u"10.00" || mantissa == u"-10.00") {
        mantissa = value < 0 ? QStringLiteral("-1.00") : QStringLiteral("1.00");
        ++exponent;
    }
    return mantissa;
}

} // namespace

QString threeFigures(double value)
{
    if (!std::isfinite(value) || value == 0)
        return std::isfinite(value) ? QStringLiteral("0.00") : QString();
    int exponent = 0;
    const QString mantissa = roundedMantissa(value, exponent);
    // Below 0.001 the figures would stand behind a row of zeros: the "0.00E-00" form, as the coefficients.
    if (exponent < -3)
        return mantissa + QStringLiteral("E-") + QString::number(-exponent).rightJustified(2, u'0');
    const QString pattern = exponent >= 2 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(2 - exponent, u'0');
    return Format(Val(mantissa) * std::pow(10.0, exponent), pattern);
}

std::optional<double> viscosityRatio(double celsius)
{
    if (!(celsius > 0))
        return std::nullopt;
    const double r = 2.2902 * std::pow(0.9842, celsius) / std::pow(celsius, 0.1702);
    return std::isfinite(r) ? Value(r) : std::nullopt;
}

QString coefficientText(double value, QStringView fixedPattern)
{
    if (!std::isfinite(value))
        return QString();
    const QString fixed = Format(value, fixedPattern);
    // Digits from the first one that is not 0: "0.000174" has three, "0.000004" one.
    int significant = 0;
    for (QChar c : fixed)
        if (c.isDigit() && (significant > 0 || c != u'0'))
            ++significant;
    if (significant >= 3)
        return fixed;
    // "0.00E+00".
    int exponent = 0;
    const QString mantissa = roundedMantissa(value, exponent);
    return mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

PermeabilityCalcStatus CalculatePermeability(TextTable &constant, TextTable &falling, SampleTexts &boxes)
{
    PermeabilityCalcStatus status;
    CalcNotes notes(status.messages, status.readingLines);
    const BoxNumber area(boxes[kArea]);

    HeadPass c{constant, 1, kConstantReadings, "Constant Head", false, notes};
    constantHead(c, area, boxes[kDia]);
    c.judgeReadings(u"#0.00000");
    c.averages(boxes, kKt, kK20, u"#0.00000");

    HeadPass f{falling, 0, kFallingReadings - 1, "Falling Head", true, notes};
    const auto fallingPass = [&] {
        const auto skipFalling = [&] {
            for (int r = f.first; r <= f.last; ++r) {
                f.clearResults(r);
                f.keepRatio(r);
            }
            boxes[kFkt] = boxes[kFk20] = QString();
        };
        bool anyFalling = false;
        for (int r = f.first; r <= f.last; ++r)
            anyFalling = anyFalling || !f.blankRow(r);
        if (!anyFalling) {
            skipFalling();
            return;
        }
        const BoxNumber d(boxes[kDiaBurette]);
        // A diameter below 0 is named as one no number is; a blank one or 0 asks for the diameter.
        const bool negative = d.value && *d.value < 0;
        if ((!d.value && d.why == NoNumber::Unreadable) || negative) {
            boxes[kBurette] = QString();
            skipFalling();
            if (negative)
                notes.read(d.text, sampleBoxCaption(kDiaBurette), Allowed::AboveZero);
            else
                notes.note(sampleBoxCaption(kDiaBurette), d.why, d.text);
            status.messages << QStringLiteral("Falling Head: Kt and K20 of every reading are left empty "
                                              "without the burette area.");
            return;
        }
        if (!d.value || *d.value == 0) {
            boxes[kBurette] = QString();
            skipFalling();
            status.buretteMissing = true;
            status.messages << kBuretteMessage;
            return;
        }
        // The box shows the area to three figures, as the coefficients, and the coefficients take it as shown, so the
        // page can be reworked by hand.
        boxes[kBurette] = buretteAreaText(d.text);
        const Value burette = strictNumber(boxes[kBurette]);
        // An area no burette has (its diameter typed in mm, say) is named with the diameter it comes from.
        if (const QString area = threeFigures(*d.value * *d.value * std::atan(1.0));
            !burette && !area.isEmpty() && fitsColumn(area, kPermeabilityWidth)) {
            status.messages << QStringLiteral("\"%1\" %2 gives an \"%3\" of %4 cm^2, beyond %5: it and Kt and K20 of "
                                              "every falling-head reading are left empty.")
                                   .arg(sampleBoxCaption(kDiaBurette), readableText(d.text), sampleBoxCaption(kBurette),
                                        area, kBuretteAreaBounds.what);
            skipFalling();
            return;
        }
        if (!burette) {
            status.messages << QStringLiteral(
                                   "\"%1\" %2 gives an \"%3\" wider than the %4 characters its column holds: "
                                   "it is left empty.")
                                   .arg(sampleBoxCaption(kDiaBurette), readableText(d.text), sampleBoxCaption(kBurette))
                                   .arg(kPermeabilityWidth);
            skipFalling();
            return;
        }
        fallingHead(f, area, boxes[kDia], *burette, d.text);
        f.judgeReadings(u"#0.000000");
        f.averages(boxes, kFkt, kFk20, u"#0.000000");
    };
    fallingPass();
    sayNoArea(c, f, status.messages);
    return status;
}

QString headColumnCaption(bool fallingHead, int col)
{
    static const char *const kConstant[] = {"Sample Length (cm)", "Temp. (celsius)", "Head (cm)", "Discharged (cc)",
                                            "Time (sec)",         "Kt (cm/sec)",     "ut/u20",    "K20 (cm/sec)"};
    static const char *const kFalling[] = {"Sample Length (cm)", "Temp. (celsius)", "Head ho (cm)", "Head h1 (cm)",
                                           "Time (sec)",         "Kt (cm/sec)",     "ut/u20",       "K20 (cm/sec)"};
    if (col < kColLength || col > kColK20)
        return QString();
    return QString::fromLatin1((fallingHead ? kFalling : kConstant)[col - 1]);
}

} // namespace gv
