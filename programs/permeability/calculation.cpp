#include "programs/permeability/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"

#include <array>
#include <cmath>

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


// Writes a derived box in its pattern and returns the value as read back from it; a missing value, one that is
// no finite number or one too wide for its column leaves the box empty (the last with a message).
Value putBox(SampleTexts &boxes, int box, Value value, QStringView pattern, QStringList &messages)
{
    if (!value || !std::isfinite(*value)) {
        boxes[box] = QString();
        return std::nullopt;
    }
    const QString text = pattern.isEmpty() ? plainText(*value) : Format(*value, pattern);
    if (!fitsColumn(text, kPermeabilityWidth)) {
        boxes[box] = QString();
        messages << QStringLiteral("\"%1\" works out as %2, wider than the %3 characters its column holds, and is "
                                   "left empty.")
                        .arg(sampleBoxCaption(box), text)
                        .arg(kPermeabilityWidth);
        return std::nullopt;
    }
    boxes[box] = text;
    return Val(text);
}

// One derived box of the chain: the boxes it reads and how it is computed from them.
struct ChainStep {
    int out;
    QList<int> reads;
    // Computes the box from the texts (Val of each); a message and no value on a zero divisor.
    Value (*compute)(const SampleTexts &b, QStringList &messages);
    const char16_t *pattern; // empty: plain text
};

double V(const SampleTexts &b, int box) { return Val(b[box]); }

Value area(const SampleTexts &b, QStringList &) { return V(b, kDia) * V(b, kDia) * 3.14 / 4; }
Value volume(const SampleTexts &b, QStringList &) { return V(b, kHeight) * V(b, kArea); }
Value soilMass(const SampleTexts &b, QStringList &) { return V(b, kIWSP) - V(b, kFWSP); }
Value wetDensity(const SampleTexts &b, QStringList &messages)
{
    if (V(b, kVolume) == 0) {
        messages << QStringLiteral("\"Wet Density\" is left empty: the volume is zero.");
        return std::nullopt;
    }
    return V(b, kWSC) / V(b, kVolume);
}
Value dryDensity(const SampleTexts &b, QStringList &messages)
{
    const double divisor = V(b, kWcontent) / 100 + 1;
    if (divisor == 0) {
        messages << QStringLiteral("\"Dry Density\" is left empty: a water content of -100 % divides by zero.");
        return std::nullopt;
    }
    return V(b, kWU) / divisor;
}
Value voidRatio(const SampleTexts &b, QStringList &messages)
{
    if (V(b, kDUW) == 0) {
        messages << QStringLiteral("\"Void Ratio, e\" is left empty: the dry density is zero.");
        return std::nullopt;
    }
    return V(b, kGs) / V(b, kDUW) - 1;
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

// The derived boxes Enter in a typed box computes, as the chain's steps.
QList<int> ownSteps(int typedBox)
{
    switch (typedBox) {
    case kHeight: return {kArea, kVolume};
    case kFWSP: return {kWSC, kWU};
    case kWcontent: return {kDUW};
    case kGs: return {kE};
    default: return {};
    }
}

bool isDerived(int box)
{
    for (const ChainStep &s : kChain)
        if (s.out == box)
            return true;
    return false;
}

// One test's grid while it is calculated.
struct HeadPass {
    TextTable &grid;
    int first, last; // reading rows
    const char *test;
    const char *const *inputNames; // columns 1 to 5
    QStringList &messages;

    int reading(int row) const { return row - first + 1; }

    void clearResults(int fromRow) const
    {
        for (int r = fromRow; r <= last; ++r)
            for (int c = kColKt; c <= kColK20; ++c)
                grid.setCell(r, c, QString());
    }

    bool blankRow(int row) const
    {
        for (int c = kColLength; c <= kColTime; ++c)
            if (!grid.cell(row, c).trimmed().isEmpty())
                return false;
        return true;
    }

    // Ends the pass at `row` with a message naming test, reading and cause.
    void fail(int row, const QString &cause) const
    {
        messages << QStringLiteral("%1, reading %2: Kt, ut/u20 and K20 are left empty because %3.")
                        .arg(QString::fromLatin1(test))
                        .arg(reading(row))
                        .arg(cause);
        clearResults(row);
    }

    // The row's five inputs; none (after the message) when one is blank or no number.
    std::optional<std::array<double, 6>> inputs(int row) const
    {
        std::array<double, 6> v{};
        for (int c = kColLength; c <= kColTime; ++c) {
            const Value x = leadingNumber(grid.cell(row, c));
            if (!x) {
                fail(row, QStringLiteral("its %1 is blank or no number").arg(QString::fromLatin1(inputNames[c - 1])));
                return std::nullopt;
            }
            v[c] = *x;
        }
        return v;
    }

    // Writes the row's three results; false (after the message) when one is too wide for its column.
    bool write(int row, double ratio, double kt, QStringView ktPattern) const
    {
        const QString ratioText = Format(ratio, u"#0.0000");
        const QString ktText = coefficientText(kt, ktPattern);
        const QString k20Text = coefficientText(Val(ratioText) * Val(ktText), ktPattern);
        for (const QString &t : {ratioText, ktText, k20Text})
            if (!fitsColumn(t, kPermeabilityWidth)) {
                fail(row, QStringLiteral("a result (%1) is wider than the %2 characters its column holds")
                              .arg(t)
                              .arg(kPermeabilityWidth));
                return false;
            }
        grid.setCell(row, kColRatio, ratioText);
        grid.setCell(row, kColKt, ktText);
        grid.setCell(row, kColK20, k20Text);
        return true;
    }

    // The averages of Kt and K20 over the readings from the first up to the first with no Kt, in single
    // precision; a single reading shows its own texts again in the pattern.
    void averages(SampleTexts &boxes, int ktBox, int k20Box, QStringView pattern, bool singleAsShown) const
    {
        float kt = 0, k20 = 0;
        int n = 0;
        for (int r = first; r <= last; ++r) {
            const Value a = leadingNumber(grid.cell(r, kColKt));
            if (!a)
                break;
            kt = float(double(kt) + *a);
            k20 = float(double(k20) + Val(grid.cell(r, kColK20)));
            ++n;
        }
        if (n == 0) {
            boxes[ktBox] = boxes[k20Box] = QString();
            return;
        }
        const auto put = [&](int box, double value) {
            const QString text = coefficientText(value, pattern);
            if (fitsColumn(text, kPermeabilityWidth)) {
                boxes[box] = text;
            } else {
                boxes[box] = QString();
                messages << QStringLiteral("\"%1\" works out as %2, wider than the %3 characters its column holds, "
                                           "and is left empty.")
                                .arg(sampleBoxCaption(box), text)
                                .arg(kPermeabilityWidth);
            }
        };
        if (n == 1 && singleAsShown) {
            put(ktBox, Val(grid.cell(first, kColKt)));
            put(k20Box, Val(grid.cell(first, kColK20)));
            return;
        }
        put(ktBox, Val(singleText(kt / float(n))));
        put(k20Box, Val(singleText(k20 / float(n))));
    }
};

const char *const kConstantInputs[5] = {"sample length", "temperature", "head", "discharge", "time"};
const char *const kFallingInputs[5] = {"sample length", "temperature", "head ho", "head h1", "time"};

void constantHead(HeadPass p, double area)
{
    for (int r = p.first; r <= p.last; ++r) {
        if (p.blankRow(r)) {
            p.clearResults(r);
            return;
        }
        const auto v = p.inputs(r);
        if (!v)
            return;
        const auto [_, L, T, h, Q, t] = *v;
        const Value ratio = viscosityRatio(T);
        if (!ratio)
            return p.fail(r, QStringLiteral("the temperature is not above 0"));
        if (t == 0)
            return p.fail(r, QStringLiteral("the time is zero"));
        if (h == 0)
            return p.fail(r, QStringLiteral("the head is zero"));
        if (area == 0)
            return p.fail(r, QStringLiteral("the sample area is zero or empty"));
        if (!p.write(r, *ratio, L * Q / (t * h * area), u"#0.00000"))
            return;
    }
}

void fallingHead(HeadPass p, double area, double burette)
{
    for (int r = p.first; r <= p.last; ++r) {
        if (p.blankRow(r)) {
            p.clearResults(r);
            return;
        }
        const auto v = p.inputs(r);
        if (!v)
            return;
        const auto [_, L, T, h0, h1, t] = *v;
        const Value ratio = viscosityRatio(T);
        if (!ratio)
            return p.fail(r, QStringLiteral("the temperature is not above 0"));
        if (t == 0)
            return p.fail(r, QStringLiteral("the time is zero"));
        if (h1 == 0)
            return p.fail(r, QStringLiteral("the head h1 is zero"));
        if (h0 / h1 <= 0)
            return p.fail(r, QStringLiteral("ho / h1 is not above 0"));
        if (area == 0)
            return p.fail(r, QStringLiteral("the sample area is zero or empty"));
        if (burette == 0)
            return p.fail(r, QStringLiteral("the burette area is zero"));
        if (!p.write(r, *ratio, burette * L / (t * area) * std::log(h0 / h1), u"#0.000000"))
            return;
    }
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
    case kDia: return kHeight;
    case kHeight: return kIWSP;
    case kIWSP: return kFWSP;
    case kFWSP: return kWcontent;
    case kWcontent: return kGs;
    default: return kDia;
    }
}

QStringList SampleEnterStep(SampleTexts &boxes, int typedBox)
{
    QStringList messages;
    QList<int> changed{typedBox};
    const QList<int> own = ownSteps(typedBox);
    for (const ChainStep &step : kChain) {
        bool reads = false;
        for (int box : step.reads)
            reads = reads || changed.contains(box);
        const bool mine = own.contains(step.out);
        // A later box is brought up to date only when it shows a value that its changed input made stale.
        if (!mine && (!reads || boxes[step.out].trimmed().isEmpty()))
            continue;
        bool inputMissing = false;
        if (!mine)
            for (int box : step.reads)
                inputMissing = inputMissing || (isDerived(box) && boxes[box].trimmed().isEmpty());
        if (inputMissing)
            boxes[step.out] = QString();
        else
            putBox(boxes, step.out, step.compute(boxes, messages), QStringView(step.pattern), messages);
        changed << step.out;
    }
    return messages;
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
    if (Val(fixed) != 0)
        return fixed;
    return QString::number(value, 'E', 2);
}

PermeabilityCalcStatus CalculatePermeability(TextTable &constant, TextTable &falling, SampleTexts &boxes)
{
    PermeabilityCalcStatus status;
    const double area = leadingNumber(boxes[kArea]).value_or(0);

    const HeadPass c{constant, 1, kConstantReadings, "Constant Head", kConstantInputs, status.messages};
    constantHead(c, area);
    c.averages(boxes, kKt, kK20, u"#0.00000", false);

    const HeadPass f{falling, 0, kFallingReadings - 1, "Falling Head", kFallingInputs, status.messages};
    const auto skipFalling = [&] {
        f.clearResults(0);
        boxes[kFkt] = boxes[kFk20] = QString();
    };
    if (falling.cell(0, kColLength).trimmed().isEmpty()) {
        skipFalling();
        return status;
    }
    const Value d = leadingNumber(boxes[kDiaBurette]);
    if (!d || *d == 0) {
        boxes[kBurette] = QString();
        skipFalling();
        status.buretteMissing = true;
        status.messages << kBuretteMessage;
        return status;
    }
    const Value burette =
        putBox(boxes, kBurette, *d * *d * 4 * std::atan(1.0) / 4, u"#0.00", status.messages);
    if (!burette) {
        skipFalling();
        return status;
    }
    fallingHead(f, area, *burette);
    f.averages(boxes, kFkt, kFk20, u"#0.000000", true);
    return status;
}

} // namespace gv
