#include "programs/unconfined/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace gv {

namespace {

constexpr int kColumnWidth = 10; // every stored value is text(10)
// The steps of 0.01 % the peak is sought over: far more than any test's strains walk, and worked in a blink.
constexpr double kMostPeakSteps = 2e7;
// The rows of a drawn curve at most: finer than a printer's dots across the plot.
constexpr double kMostCurveRows = 4000;
// The step the peak is sought at and the curve drawn with at the least ("Text6" of the form).
constexpr double kPeakStep = 0.01;

QString fmt(double v)
{
    return Format(v, u"#0.00");
}

// A written value that fits its column; else blank.
QString fitting(double v, bool &tooWide)
{
    const QString text = fmt(v);
    if (!std::isfinite(v) || text.size() > kColumnWidth) {
        tooWide = true;
        return QString();
    }
    return text;
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// An input's name for the message: the specimen, then the caption and where it stands.
QString named(Specimen specimen, const QString &input)
{
    return QStringLiteral("\"%1\": %2").arg(specimenCaption(specimen), input);
}

// An input as a message names it: its caption and the value typed, or "(blank)".
QString inputValue(const QString &caption, const QString &text, const QString &unit = {})
{
    if (blank(text))
        return caption + QStringLiteral(" (blank)");
    return QStringLiteral("%1 %2%3").arg(caption, readableText(text), unit.isEmpty() ? QString() : u' ' + unit);
}

QString diameterOf(const TextTable &sample)
{
    return inputValue(QStringLiteral("Sample Diameter"), sample.cell(0, 1), QStringLiteral("mm"));
}

QString heightOf(const TextTable &sample)
{
    return inputValue(QStringLiteral("Sample Height"), sample.cell(1, 1), QStringLiteral("mm"));
}

QString kOf(const QString &k)
{
    return inputValue(QStringLiteral("Proving Ring Constant(K)"), k, QStringLiteral("kg/DIV"));
}

// A reading input of the rows named: its value for one reading, else the readings' own ("their ...").
QString readingInput(const TextTable &readings, const QList<int> &rows, int col)
{
    const QString caption =
        col == ColDial ? QStringLiteral("Deformation Dial Reading") : QStringLiteral("Load Proving Ring Reading");
    if (rows.size() == 1)
        return inputValue(caption + QStringLiteral(" (div)"), readings.cell(rows.first(), col));
    return QStringLiteral("their %1s (div)").arg(caption);
}

// Readings as a message names them: "reading 6", "readings 1–4, 7".
QString readingRuns(const QList<int> &rows)
{
    return namedRuns(rows, QStringLiteral("reading"), QStringLiteral("readings"), u"\u2013");
}

// A strain the corrected area A / (1 - strain / 100) cannot take: at 100 % it divides by 0, beyond it turns negative.
bool beyondFullStrain(double strain)
{
    return strain >= 100;
}

// A strain below 0 comes of a dial reading below the start's: no compression. Like one of 100 % or more, its reading
// has no corrected area or stress, and the curve leaves it out.
bool strainLeftOut(double strain)
{
    return strain < 0 || beyondFullStrain(strain);
}

// A vertical stress above what any soil bears, as its cell would show it: none when it is within.
std::optional<double> stressBeyondSoil(double load, double area)
{
    if (area == 0)
        return std::nullopt;
    const double shown = Val(fmt(load / area));
    if (shown > boundsOf(Quantity::SoilStressKsc).high)
        return shown;
    return std::nullopt;
}

// A reading whose deformation "Calculate" left blank as past any dial's travel (and named).
bool deformationLeftBeyond(const TextTable &readings, int r)
{
    const auto dial = strictNumber(readings.cell(r, ColDial));
    return dial && !strictNumber(readings.cell(r, ColDeformation)) &&
           (*dial / 100 < kUnconfinedDeformation.low || *dial / 100 > kUnconfinedDeformation.high);
}

// A reading whose stress "Calculate" left blank as above what any soil bears (and named).
bool stressLeftBeyondSoil(const TextTable &readings, int r)
{
    const auto area = strictNumber(readings.cell(r, ColArea)), load = strictNumber(readings.cell(r, ColLoad));
    return area && load && stressBeyondSoil(*load, *area);
}

} // namespace

QString specimenCaption(Specimen specimen)
{
    return specimen == Specimen::Undisturbed ? QStringLiteral("Undisturbed Sample") : QStringLiteral("Remolded Sample");
}

QString loadingRateNote(const QString &rate, const QString &height, Specimen specimen)
{
    // Judged on a height a specimen of this test has (twice a diameter of 33 to 150 mm, with room): another height is
    // a slip of its own, named where the unit weights are worked out.
    const auto r = strictNumber(rate), h = strictNumber(height);
    if (!r || !h || *r <= 0 || *h < 20 || *h > 400)
        return {};
    const double percent = *r / *h * 100;
    if (percent >= kUnconfinedRateLow && percent <= kUnconfinedRateHigh)
        return {};
    // A rate far off is said as such: its percent would be a number no one reads.
    const QString shown = Format(percent, u"0.00");
    const QString is =
        shown.size() <= 8 ? QStringLiteral("is %1 % of the height a minute,").arg(shown) : QStringLiteral("lies far");
    return QStringLiteral(
               "\"%1\": Loading Rate %2 mm/min on a Sample Height of %3 mm %4 beyond the %5 to %6 % the test "
               "loads at: check it.")
        .arg(specimenCaption(specimen), readableText(rate.trimmed()), height.trimmed(), is,
             Format(kUnconfinedRateLow, u"0.0"), Format(kUnconfinedRateHigh, u"0.0"));
}

QStringList DeriveSampleData(TextTable &sample, Specimen specimen, QList<int> *from)
{
    QStringList messages;
    QList<int> messagesFrom; // the inputs each line of `messages` is worked from
    const QString where = QStringLiteral("\"%1\": ").arg(specimenCaption(specimen));
    bool typed = false;
    for (int r = 0; r < 2; ++r)
        for (int c : {1, 3})
            typed = typed || !blank(sample.cell(r, c));
    for (int r = 2; r < 4; ++r)
        for (int c : {1, 3})
            sample.setCell(r, c, QString());
    // An empty sample grid has nothing to derive and nothing to tell.
    if (!typed) {
        if (from)
            from->clear();
        return messages;
    }
    // Sizes and the weight are above 0, a water content 0 or more; each line the reading notes names its one input.
    MissingInputs missing;
    QList<int> missingFrom;
    const auto read = [&](int row, int col, const char *caption, Allowed allowed, int input) {
        const auto v = missing.read(sample.cell(row, col), named(specimen, QString::fromLatin1(caption)), allowed);
        while (missingFrom.size() < missing.lines().size())
            missingFrom << input;
        return v;
    };
    const auto D = read(0, 1, "Sample Diameter", Allowed::AboveZero, SampleDiameter);
    const auto H = read(1, 1, "Sample Height", Allowed::AboveZero, SampleHeight);
    const auto W = read(0, 3, "Weight of Sample", Allowed::AboveZero, SampleWeight);
    const auto w = read(1, 3, "Water Content", Allowed::ZeroOrMore, SampleWater);
    // The first derived value too wide for its column, with the inputs it came from; those after it follow from it.
    QString wide;
    int wideFrom = 0;
    const auto fits = [&](double v, const QString &what, int inputs) {
        bool tooWide = false;
        const QString text = fitting(v, tooWide);
        if (tooWide && wide.isEmpty()) {
            wide = what;
            wideFrom = inputs;
        }
        return text;
    };
    const auto say = [&](const QString &line, int inputs) {
        messages << line;
        messagesFrom << inputs;
    };
    if (D) {
        const QString area = fits(*D * *D * 3.141592654 / 4 / 100,
                                  QStringLiteral("the Sample Area from Sample Diameter"), SampleDiameter);
        const auto shown = strictNumber(area);
        // A diameter so small that its area shows as 0 leaves the area blank: no stress can rest on it.
        if (shown == 0.0)
            say(where + QStringLiteral("%1 gives a Sample Area of 0 cm^2: the Sample Area, Volume and Unit Weights are "
                                       "left blank.")
                            .arg(diameterOf(sample)),
                SampleDiameter);
        // An area no specimen of this test has is a slip of the diameter: named and left blank, with what follows.
        else if (shown && (*shown < kUnconfinedArea.low || *shown > kUnconfinedArea.high))
            say(where +
                    QStringLiteral("%1 gives a Sample Area of %2 cm^2, beyond %3 to %4: the Sample Area, Volume and "
                                   "Unit Weights are left blank.")
                        .arg(diameterOf(sample), area.trimmed(), plainText(kUnconfinedArea.low),
                             plainText(kUnconfinedArea.high)),
                SampleDiameter);
        else
            sample.setCell(2, 1, area);
    }
    // Each value below is worked from the one written before it, as it is written.
    const auto A = strictNumber(sample.cell(2, 1));
    if (A && H) {
        const QString volume =
            fits(*H * *A / 10, QStringLiteral("the Sample Volume from Sample Height and Sample Area"),
                 SampleDiameter | SampleHeight);
        const auto shown = strictNumber(volume);
        if (shown && *shown > kUnconfinedVolume.high)
            say(where + QStringLiteral("%1 and Sample Area %2 cm^2 give a Sample Volume of %3 cm^3, beyond %4 to %5: "
                                       "the Sample Volume and Unit Weights are left blank.")
                            .arg(heightOf(sample), sample.cell(2, 1).trimmed(), volume.trimmed(),
                                 plainText(kUnconfinedVolume.low), plainText(kUnconfinedVolume.high)),
                SampleDiameter | SampleHeight);
        else
            sample.setCell(3, 1, volume);
    }
    const auto V = strictNumber(sample.cell(3, 1));
    if (W && V) {
        if (*V == 0)
            say(where +
                    QStringLiteral("the Sample Volume from Sample Height and Sample Area is 0: the Unit Weights are "
                                   "left blank."),
                SampleDiameter | SampleHeight);
        else
            sample.setCell(2, 3,
                           fits(*W / *V, QStringLiteral("the Wet Unit Weight from Weight of Sample and Sample Volume"),
                                SampleDiameter | SampleHeight | SampleWeight));
    }
    // A unit weight no soil can have is named with the inputs it came from (their values stand on the form) and left
    // blank; the dry one, worked from the wet, follows it.
    const auto noSoil = [&](int row, const QString &named, int inputs) {
        const QuantityBounds &soil = row == 2 ? kUnconfinedWetDensity : kUnconfinedDryDensity;
        const auto v = strictNumber(sample.cell(row, 3));
        if (!v || (*v >= soil.low && *v <= soil.high))
            return false;
        say(where + QStringLiteral("%1 give a %2 Unit Weight of %3 g/cm^3, beyond %4 to %5 of a clay specimen: left "
                                   "blank.")
                        .arg(named, row == 2 ? QStringLiteral("Wet") : QStringLiteral("Dry"),
                             sample.cell(row, 3).trimmed(), Format(soil.low, u"0.0"), Format(soil.high, u"0.0")),
            inputs);
        sample.setCell(row, 3, QString());
        return true;
    };
    // The volume the form shows is named by the inputs it came from.
    noSoil(2, QStringLiteral("Weight of Sample, Sample Diameter and Sample Height"),
           SampleDiameter | SampleHeight | SampleWeight);
    const auto wet = strictNumber(sample.cell(2, 3));
    const int every = SampleDiameter | SampleHeight | SampleWeight | SampleWater;
    if (wet && w) {
        sample.setCell(3, 3,
                       fits(*wet / (*w / 100 + 1),
                            QStringLiteral("the Dry Unit Weight from Wet Unit Weight and Water Content"), every));
        // A water content beyond any soil's gives no dry unit weight, whatever the wet one: a slip of the water
        // content, named as such.
        if (withinBounds(Quantity::WaterContent, *w) || !strictNumber(sample.cell(3, 3))) {
            const auto dry = strictNumber(sample.cell(3, 3));
            // Soil and water fill the specimen at most without air: a dry unit weight above the zero-air-voids line
            // holds more water than its voids, from a slipped water content, weight or size.
            if (!noSoil(3, QStringLiteral("Wet Unit Weight and Water Content"), every) && dry && *w > 0 &&
                *dry > zeroAirVoidsDensity(*w)) {
                say(where +
                        QStringLiteral("Wet Unit Weight %1 g/cm^3 and %2 give a Dry Unit Weight of %3 g/cm^3, above "
                                       "the zero-air-voids line (%4 g/cm^3 even for solids of specific gravity "
                                       "%5): a specimen holds no more water than fills its voids; check them and "
                                       "Weight of Sample, Sample Diameter and Sample Height. The Dry Unit Weight "
                                       "is left blank.")
                            .arg(sample.cell(2, 3).trimmed(),
                                 inputValue(QStringLiteral("Water Content"), sample.cell(1, 3), QStringLiteral("%")),
                                 sample.cell(3, 3).trimmed(), Format(zeroAirVoidsDensity(*w), u"0.00"),
                                 Format(kZeroAirVoidsGs, u"0.0")),
                    every);
                sample.setCell(3, 3, QString());
            }
        } else {
            say(where + QStringLiteral("%1 lies beyond %2: the Dry Unit Weight of %3 g/cm^3 worked from it is left "
                                       "blank.")
                            .arg(inputValue(QStringLiteral("Water Content"), sample.cell(1, 3), QStringLiteral("%")),
                                 boundsOf(Quantity::WaterContent).what, sample.cell(3, 3).trimmed()),
                every);
            sample.setCell(3, 3, QString());
        }
    }
    if (!wide.isEmpty())
        say(where + wide + QStringLiteral(" is too wide to show: it and what follows from it are left blank."),
            wideFrom);
    if (from)
        *from = missingFrom + messagesFrom;
    return missing.lines() + messages;
}

int readingCount(const TextTable &readings)
{
    int n = 0;
    for (int r = 1; r < readings.rows() && !blank(readings.cell(r, ColDial)); ++r)
        ++n;
    return n;
}

QStringList CalculateUnconfinedReadings(TextTable &readings, const TextTable &sample, const QString &k,
                                        Specimen specimen)
{
    QStringList messages;
    const QString where = QStringLiteral("\"%1\": ").arg(specimenCaption(specimen));
    const int n = readingCount(readings);
    // The rows after the readings keep no result of an earlier calculation.
    bool after = false;
    for (int r = n + 1; r < readings.rows(); ++r)
        for (int c = 0; c < kUnconfinedCols; ++c) {
            if (c >= ColDeformation)
                readings.setCell(r, c, QString());
            else
                after = after || !blank(readings.cell(r, c));
        }
    if (after)
        messages << where + QStringLiteral("the Deformation Dial Reading of reading %1 is blank: the readings end "
                                           "there, and those after it are kept as typed but not calculated.")
                                .arg(n + 1);
    if (n == 0)
        return messages;
    // The height and K are above 0; the dial and ring readings keep their sign.
    MissingInputs missing;
    const auto H =
        missing.read(sample.cell(1, 1), named(specimen, QStringLiteral("Sample Height")), Allowed::AboveZero);
    // The area is worked out from the diameter, which names what is missing; it is never typed.
    const auto A = strictNumber(sample.cell(2, 1));
    const auto K = missing.read(k, named(specimen, QStringLiteral("Proving Ring Constant(K)")), Allowed::AboveZero);
    bool noArea = false, zeroArea = false;
    QList<int> overStress; // readings whose stress is above what any soil bears
    double mostStress = 0;
    QList<int> fullStrain; // readings at a strain of 100 % or more
    QString fullStrainText;
    QList<int> overDeformation, overArea, overLoad; // readings whose value lies beyond what the test can give
    QList<int> negativeStrain;                      // readings at a strain below 0
    QString negativeStrainText;
    // The readings whose value of each computed column is too wide for it, by column.
    QList<int> wide[kUnconfinedCols];
    const auto fits = [&](double v, int i, int col) {
        bool tooWide = false;
        const QString text = fitting(v, tooWide);
        if (tooWide)
            wide[col] << i;
        return text;
    };
    for (int i = 1; i <= n; ++i) {
        const QString reading = QStringLiteral(", reading %1").arg(i);
        const auto dial = missing.read(readings.cell(i, ColDial),
                                       named(specimen, QStringLiteral("Deformation Dial Reading (div)")) + reading);
        const auto ring = missing.read(readings.cell(i, ColRing),
                                       named(specimen, QStringLiteral("Load Proving Ring Reading (div)")) + reading);
        QString deformationText = dial ? fits(*dial / 100, i, ColDeformation) : QString();
        // A deformation past any dial's travel is a slip of its reading: left blank, with what follows from it.
        if (const auto d = strictNumber(deformationText);
            d && (*d < kUnconfinedDeformation.low || *d > kUnconfinedDeformation.high)) {
            overDeformation << i;
            deformationText.clear();
        }
        readings.setCell(i, ColDeformation, deformationText);
        QString strain;
        const auto deformation = strictNumber(readings.cell(i, ColDeformation));
        if (H && deformation)
            strain = fits(*deformation / *H * 100, i, ColStrain);
        readings.setCell(i, ColStrain, strain);
        QString area;
        if (const auto e = strictNumber(strain); e && *e < 0) {
            if (negativeStrain.isEmpty())
                negativeStrainText = strain;
            negativeStrain << i;
        } else if (e && A) {
            if (*A == 0)
                noArea = true;
            else if (beyondFullStrain(*e)) {
                fullStrain << i;
                fullStrainText = strain;
            } else
                area = fits(*A / (1 - *e / 100), i, ColArea);
        }
        // A corrected area past any specimen's comes of a strain near 100 %: left blank, with its stress.
        if (const auto a = strictNumber(area);
            a && *a != 0 && (*a < kUnconfinedArea.low || *a > kUnconfinedArea.high)) {
            overArea << i;
            area.clear();
        }
        readings.setCell(i, ColArea, area);
        QString loadText = K && ring ? fits(*K * *ring, i, ColLoad) : QString();
        // A load past what a soil press's ring takes is a slip of K or the ring reading: left blank, with its stress.
        if (const auto l = strictNumber(loadText);
            l && (*l < kUnconfinedRingLoad.low || *l > kUnconfinedRingLoad.high)) {
            overLoad << i;
            loadText.clear();
        }
        readings.setCell(i, ColLoad, loadText);
        QString stress;
        const auto load = strictNumber(readings.cell(i, ColLoad));
        if (const auto a = strictNumber(area); a && load) {
            if (*a == 0)
                zeroArea = true;
            else if (const auto beyond = stressBeyondSoil(*load, *a)) {
                overStress << i;
                mostStress = std::max(mostStress, *beyond);
            } else
                stress = fits(*load / *a, i, ColStress);
        }
        readings.setCell(i, ColStress, stress);
    }
    messages = missing.lines() + messages;
    // A sample with any input typed names why it gives no area when it is derived; an empty one is named here.
    bool sampleTyped = false;
    for (int r = 0; r < 2; ++r)
        for (int c : {1, 3})
            sampleTyped = sampleTyped || !blank(sample.cell(r, c));
    if (!A && !sampleTyped)
        messages << where + QStringLiteral("the Sample Diameter is blank, so the corrected area and stress of its "
                                           "readings are left blank.");
    if (noArea)
        messages << where + QStringLiteral("the Sample Area is 0, so the corrected area and stress of its readings "
                                           "are left blank.");
    const QString height = heightOf(sample);
    if (fullStrain.size() == 1)
        messages << where + QStringLiteral("reading %1 has an axial strain of %2 % from %3 and %4, 100 % or more: "
                                           "its corrected area and stress are left blank, and the curve and its "
                                           "peak leave it out.")
                                .arg(fullStrain.first())
                                .arg(fullStrainText, height, readingInput(readings, fullStrain, ColDial));
    else if (fullStrain.size() > 1)
        messages << where + QStringLiteral("Sample Height gives readings %1 a strain of 100 % or more: no area or "
                                           "stress.")
                                .arg(numberRuns(fullStrain, u"–"));
    // Readings below the start's are named in one line, however many there are.
    if (!negativeStrain.isEmpty())
        messages << where + QStringLiteral("%1 %2 an axial strain below 0 (%3 % at the first) from %4 and %5: %6 "
                                           "left blank, and the curve and its peak leave %7 out.")
                                .arg(readingRuns(negativeStrain),
                                     negativeStrain.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"),
                                     negativeStrainText, height, readingInput(readings, negativeStrain, ColDial),
                                     negativeStrain.size() == 1 ? QStringLiteral("its corrected area and stress are")
                                                                : QStringLiteral("their corrected areas and stresses "
                                                                                 "are"),
                                     negativeStrain.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    if (zeroArea)
        messages << where + QStringLiteral("a corrected area of 0 leaves the stress of its reading blank.");
    const auto have = [](const QList<int> &rows) {
        return rows.size() == 1 ? QStringLiteral("has") : QStringLiteral("have");
    };
    if (!overDeformation.isEmpty())
        messages << where + QStringLiteral("%1 %2 a Vertical Deformation beyond %3 to %4 mm from %5: left blank, with "
                                           "what follows from it.")
                                .arg(readingRuns(overDeformation), have(overDeformation),
                                     plainText(kUnconfinedDeformation.low), plainText(kUnconfinedDeformation.high),
                                     readingInput(readings, overDeformation, ColDial));
    if (!overArea.isEmpty())
        messages << where + QStringLiteral("%1 %2 a Corrected Area beyond %3 to %4 cm^2 from Sample Area and %5: left "
                                           "blank, with its stress.")
                                .arg(readingRuns(overArea), have(overArea), plainText(kUnconfinedArea.low),
                                     plainText(kUnconfinedArea.high), height);
    if (!overLoad.isEmpty())
        messages << where + QStringLiteral("%1 %2 an Axial Load beyond %3 to %4 kg from Proving Ring Constant(K) and "
                                           "%5: left blank, with its stress.")
                                .arg(readingRuns(overLoad), have(overLoad), plainText(kUnconfinedRingLoad.low),
                                     plainText(kUnconfinedRingLoad.high), readingInput(readings, overLoad, ColRing));
    if (!overStress.isEmpty())
        // The dial reading only widens the corrected area, so it never raises the stress: it is not named. One
        // reading's stress is given; of many, the bound only.
        messages << where +
                        QStringLiteral("%1 %2 a Vertical Stress %3 ksc, from Proving Ring Constant(K), Sample "
                                       "Diameter and %4 ring %5: left blank.")
                            .arg(
                                readingRuns(overStress),
                                overStress.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"),
                                overStress.size() == 1
                                    ? QStringLiteral("of %1 ksc, above %2")
                                          .arg(readableNumber(mostStress, u"0.00"),
                                               plainText(boundsOf(Quantity::SoilStressKsc).high))
                                    : QStringLiteral("above %1").arg(plainText(boundsOf(Quantity::SoilStressKsc).high)),
                                overStress.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"),
                                overStress.size() == 1 ? QStringLiteral("reading") : QStringLiteral("readings"));
    // Each computed column too wide for its 10 characters, with the inputs it came from (their values stand on the
    // form; a single reading's is given).
    const auto from = [&](int col, const QList<int> &rows) {
        switch (col) {
        case ColDeformation:
            return readingInput(readings, rows, ColDial);
        case ColStrain:
            return QStringLiteral("Sample Height");
        case ColArea:
            return QStringLiteral("Sample Area");
        case ColLoad:
            return QStringLiteral("Proving Ring Constant(K) and ") + readingInput(readings, rows, ColRing);
        default:
            return QStringLiteral("its axial load and corrected area (Proving Ring Constant(K), Sample Diameter)");
        }
    };
    static const char *const kWhat[kUnconfinedCols] = {
        "", "", "Vertical Deformation", "Axial Strain", "Corrected Area", "Axial Load", "Vertical Stress"};
    for (int col = ColDeformation; col < kUnconfinedCols; ++col)
        if (!wide[col].isEmpty())
            messages << where + QStringLiteral("%1: the %2 from %3 is too wide to show: left blank.")
                                    .arg(readingRuns(wide[col]), QLatin1String(kWhat[col]), from(col, wide[col]));
    return messages;
}

int strainDivisions(double emax)
{
    return int(std::max<long long>(1, roundHalfEven(emax + 1)));
}

UnconfinedStressAxis unconfinedStressAxis(double smax, double smin)
{
    static const struct {
        double below, step;
    } rows[] = {{0.5, 0.05}, {1, 0.1}, {5, 0.5}, {10, 1}, {20, 2}, {50, 5}, {100, 10}, {200, 20}, {500, 50}};
    const double low = std::min(0.0, smin);
    const double span = std::isfinite(smax - low) ? smax - low : 0;
    double step = 100;
    for (const auto &r : rows)
        if (span < r.below) {
            step = r.step;
            break;
        }
    UnconfinedStressAxis axis;
    // Divisions counted in doubles first: a stress of 1e300 must not overflow the count.
    auto above = [&] { return std::max(1.0, double(roundHalfEven(smax / step + 1))); };
    auto under = [&] { return low < 0 ? std::ceil(-low / step) : 0.0; };
    while (above() + under() > kMostStressDivisions && std::isfinite(step) && std::isfinite(span))
        step = nextReadableStep(step);
    axis.step = step;
    axis.count = int(above());
    axis.below = int(under());
    return axis;
}

CurvePeak curvePeak(const TextTable &curve)
{
    CurvePeak peak;
    for (int i = 2; i < curve.rows(); ++i) {
        const double y = Val(curve.cell(i, 1));
        if (!(peak.stress > y)) {
            peak.stress = y;
            peak.strain = Val(curve.cell(i, 0));
        }
    }
    return peak;
}

namespace {

// Why the readings `rows` have no axial strain, as a clause: "as Sample Height 1e-300 mm gives none", naming a dial
// reading that gave no deformation, else the height.
QString noStrainCause(const TextTable &g, const QList<int> &rows, const SpecimenInputs &in)
{
    QList<int> dial;
    for (int r : rows)
        if (!strictNumber(g.cell(r, ColDeformation)))
            dial << r;
    QStringList causes;
    if (dial.size() < rows.size())
        causes << heightOf(in.sample);
    if (!dial.isEmpty())
        causes << readingInput(g, dial, ColDial);
    return QStringLiteral("as %1 %2 none")
        .arg(causes.join(QStringLiteral(" and ")),
             causes.size() == 1 && dial.size() <= 1 ? QStringLiteral("gives") : QStringLiteral("give"));
}

// Why the readings `rows`, each with an axial strain, have no vertical stress, as a clause: no corrected area from
// the sample's diameter, or no load from the ring constant or the ring reading, or a stress too wide.
QString noStressCause(const TextTable &g, const QList<int> &rows, const SpecimenInputs &in)
{
    QList<int> noArea, noLoad;
    for (int r : rows) {
        if (!strictNumber(g.cell(r, ColArea)))
            noArea << r;
        if (!strictNumber(g.cell(r, ColLoad)))
            noLoad << r;
    }
    QStringList causes;
    if (!noArea.isEmpty())
        causes << (strictNumber(in.sample.cell(2, 1)).value_or(0) == 0
                       ? QStringLiteral("%1 gives no Sample Area").arg(diameterOf(in.sample))
                       : QStringLiteral("Sample Area %1 cm^2 gives no corrected area")
                             .arg(in.sample.cell(2, 1).trimmed()));
    if (!noLoad.isEmpty()) {
        const auto k = strictNumber(in.k);
        if (!k || *k <= 0)
            causes << kOf(in.k) + QStringLiteral(" gives no axial load");
        else
            causes << readingInput(g, noLoad, ColRing) +
                          (noLoad.size() == 1 ? QStringLiteral(" gives") : QStringLiteral(" give")) +
                          QStringLiteral(" no axial load");
    }
    if (causes.isEmpty())
        causes
            << QStringLiteral("%1 and %2 give a stress too wide for its column").arg(kOf(in.k), diameterOf(in.sample));
    return QStringLiteral("as ") + causes.join(QStringLiteral(" and "));
}

} // namespace

UnconfinedPlotResult PlotUnconfined(const TextTable &undisturbed, const TextTable &remolded, UnconfinedResults &results,
                                    const std::array<SpecimenInputs, 2> &inputs, const std::array<bool, 2> &told)
{
    // A specimen whose results a line said blank, or whose inputs were told: the Sensitivity follows from it.
    bool resultsTold = false;
    UnconfinedPlotResult out;
    UnconfinedPlot &plot = out.plot;
    plot.plotted = true;
    const TextTable *grids[2] = {&undisturbed, &remolded};
    // The axes cover every reading drawn and each curve's peak: a stress below 0 opens divisions below 0. A reading
    // at a strain below 0 or of 100 % or more, or with a stress above what soil bears, is left out of the graph and
    // does not stretch its axis.
    double smax = 0, smin = 0, emax = 0, emin = 0;
    for (const TextTable *g : grids)
        for (int r = 1; r <= readingCount(*g); ++r) {
            const double s = strictNumber(g->cell(r, ColStress)).value_or(0);
            const double e = strictNumber(g->cell(r, ColStrain)).value_or(0);
            if (strainLeftOut(e) || stressLeftBeyondSoil(*g, r) || deformationLeftBeyond(*g, r))
                continue;
            smax = std::max(smax, s);
            smin = std::min(smin, s);
            emax = std::max(emax, e);
            emin = std::min(emin, e);
        }
    plot.strainCount = strainDivisions(emax);
    plot.strainBelow = emin < 0 ? int(std::min(1e9, std::ceil(-emin))) : 0;

    QString *boxes[2][3] = {{&results.com, &results.su, &results.failure},
                            {&results.com1, &results.su1, &results.failure1}};
    int counts[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const TextTable &g = *grids[k];
        const QString caption = specimenCaption(Specimen(k));
        // The results stand only when this plot gives them again.
        for (QString *box : boxes[k])
            box->clear();
        const int n = counts[k] = readingCount(g);
        // The readings with both a strain and a stress make the curve; the others are left out of it and its peak.
        QList<int> rows, noStrain, noStress, named;
        for (int r = 1; r <= n; ++r) {
            const auto strain = strictNumber(g.cell(r, ColStrain));
            if ((strain && strainLeftOut(*strain)) || stressLeftBeyondSoil(g, r) || deformationLeftBeyond(g, r)) {
                named << r;
                continue; // named by Calculate, which left its stress blank
            }
            if (!strain)
                noStrain << r;
            else if (!strictNumber(g.cell(r, ColStress)))
                noStress << r;
            else
                rows << r;
        }
        // What each reading left out lacks, its readings as runs, and the inputs that left it out: "readings 1-80
        // have no vertical stress (no Sample Area from Sample Diameter 0.7 mm)".
        const SpecimenInputs &in = inputs[k];
        QStringList lacking;
        if (!noStrain.isEmpty())
            lacking << namedRuns(noStrain, QStringLiteral("reading"), QStringLiteral("readings")) +
                           (noStrain.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have")) +
                           QStringLiteral(" no axial strain, %1, and so no stress").arg(noStrainCause(g, noStrain, in));
        if (!noStress.isEmpty())
            lacking << namedRuns(noStress, QStringLiteral("reading"), QStringLiteral("readings")) +
                           (noStress.size() == 1 ? QStringLiteral(" has") : QStringLiteral(" have")) +
                           QStringLiteral(" no vertical stress, %1").arg(noStressCause(g, noStress, in));
        // The dial is read as the specimen shortens: a reading that breaks the order of its column (falling, on a dial
        // that counts down) was slipped, and the curve and its peak leave it out.
        Readings dials;
        for (int r = 1; r <= n; ++r)
            dials << (named.contains(r) ? std::nullopt : strictNumber(g.cell(r, ColDial)));
        const std::optional<double> firstDial = n > 0 ? dials.first() : std::nullopt;
        const std::optional<double> lastDial = n > 0 ? dials.last() : std::nullopt;
        if (firstDial && lastDial && *lastDial < *firstDial)
            for (std::optional<double> &d : dials)
                if (d)
                    d = -*d;
        QList<int> unordered;
        for (int i : outOfRisingOrder(dials, false))
            unordered << i + 1;
        if (!unordered.isEmpty()) {
            for (int r : unordered)
                rows.removeAll(r);
            const bool one = unordered.size() == 1;
            out.messages << QStringLiteral("\"%1\": Deformation Dial Reading (div) at %2 (%3 at reading %4) breaks the "
                                           "order the dial is read in: the curve and its peak leave %5 out; check %5.")
                                .arg(caption,
                                     namedRuns(unordered, QStringLiteral("reading"), QStringLiteral("readings")),
                                     readableText(g.cell(unordered.first(), ColDial).trimmed()))
                                .arg(unordered.first())
                                .arg(one ? QStringLiteral("it") : QStringLiteral("them"));
        }
        // A load ring reading ten times above or below both its neighbours is a digit or unit slipped, no strength
        // of the soil: it is named and left out of the curve and its peak.
        // The ring's 0 before the load takes hold is no reading to compare: the second reading is judged against
        // the third and fourth, and, as the load rises from the start, named too when three times above both.
        Readings rings;
        for (int r = 1; r <= n; ++r) {
            const std::optional<double> v = strictNumber(g.cell(r, ColRing));
            rings << (v && *v != 0 ? v : std::nullopt);
        }
        QList<int> jumped;
        for (int i : jumpsAgainstNeighbours(rings, 10, 3))
            jumped << i + 1;
        if (!jumped.isEmpty()) {
            for (int r : jumped)
                rows.removeAll(r);
            const bool one = jumped.size() == 1;
            out.messages << QStringLiteral("\"%1\": Load Proving Ring Reading (div) at %2 (%3 at reading %4) %5 ten "
                                           "times or more above or below both neighbours: the curve and its peak "
                                           "leave %6 out; check %6.")
                                .arg(caption, namedRuns(jumped, QStringLiteral("reading"), QStringLiteral("readings")),
                                     readableText(g.cell(jumped.first(), ColRing).trimmed()))
                                .arg(jumped.first())
                                .arg(one ? QStringLiteral("stands") : QStringLiteral("stand"),
                                     one ? QStringLiteral("it") : QStringLiteral("them"));
        }
        const QString lacks = lacking.join(QStringLiteral(" and "));
        if (rows.size() < 3) {
            if (n > 0 && !told[k])
                out.messages << QStringLiteral("\"%1\": a curve needs three readings with a strain and a stress, "
                                               "and there %2 %3%4: its results are left blank.")
                                    .arg(caption, rows.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                                    .arg(rows.size())
                                    .arg(lacks.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(lacks));
            resultsTold = resultsTold || n > 0;
            continue;
        }
        // Readings after the curve's last one were left out: the test went on past where the curve ends, so its
        // highest point is no peak the test gave. The curve is drawn; its results are left blank. What left those
        // readings out (a stress above soil's, a strain out of range) Calculate names on the same inputs before any
        // plot; readings without a strain or a stress are named here.
        const bool cut = rows.last() < n;
        if (cut) {
            const QString shortOf =
                QStringLiteral("a curve cut short at reading %1 gives no peak: its results are left blank.")
                    .arg(rows.last());
            out.messages << (lacks.isEmpty() || told[k]
                                 ? QStringLiteral("\"%1\": %2").arg(caption, shortOf)
                                 : QStringLiteral("\"%1\": %2; %3").arg(caption, lacks, shortOf));
            resultsTold = true;
        }
        if (!lacks.isEmpty() && !told[k] && !cut)
            out.messages << QStringLiteral("\"%1\": %2; the curve and its peak leave %3 out.")
                                .arg(caption, lacks,
                                     noStrain.size() + noStress.size() == 1 ? QStringLiteral("it")
                                                                            : QStringLiteral("them"));
        SpecimenCurve &c = plot.specimens[k];
        c.plotted = true;
        c.points = TextTable(int(rows.size()) + 1, 2);
        for (int i = 0; i < rows.size(); ++i) {
            c.points.setCell(i + 1, 0, g.cell(rows[i], ColStrain));
            c.points.setCell(i + 1, 1, g.cell(rows[i], ColStress));
        }
        TextTable work(int(rows.size()) + 1, 5), curve(2, 2);
        SplineStatus status = computeSplineDerivatives(c.points, work);
        SplinePeak found;
        if (status.ok()) {
            // Rows 2.. of the tabulation at 0.01 % compared as written, as curvePeak reads a tabulated curve.
            found = tabulatedSplinePeak(
                c.points, work, kPeakStep,
                {.firstRowCompared = false, .reading = SplinePeakReading::Decimals, .mostRows = kMostPeakSteps});
            status = found.status;
        }
        if (status.code == SplineStatus::Code::TooManyRows) {
            out.messages << QStringLiteral("\"%1\": its axial strains run back and forth over more than %2 % in "
                                           "all, too far to seek the peak in steps of 0.01 %: check its Deformation "
                                           "Dial Readings. Its results are left blank.")
                                .arg(caption)
                                .arg(kMostPeakSteps * kPeakStep, 0, 'f', 0);
            resultsTold = true;
            continue;
        }
        // The curve is drawn with a step that keeps it to kMostCurveRows rows however far the strains run; the
        // peak above does not depend on it.
        if (status.ok())
            status = interpolateSpline(c.points, work, std::max(kPeakStep, splineWalkLength(c.points) / kMostCurveRows),
                                       curve);
        if (!status.ok()) {
            // The strains the curve runs along come from the height and the dial readings: named with the failure.
            QString why = status.message;
            if (status.code == SplineStatus::Code::EqualX) {
                for (int i = 1; i + 1 < c.points.rows(); ++i)
                    if (c.points.cell(i, 0).trimmed() == c.points.cell(i + 1, 0).trimmed()) {
                        // Inputs just named in the same box: the readings alone, what they come from was said.
                        if (told[k]) {
                            why = QStringLiteral("readings %1 and %2 have the same axial strain")
                                      .arg(rows[i - 1])
                                      .arg(rows[i]);
                            break;
                        }
                        why = QStringLiteral("readings %1 and %2 have the same axial strain, %3 %, from %4 and "
                                             "Deformation Dial Readings (div) %5 and %6")
                                  .arg(rows[i - 1])
                                  .arg(rows[i])
                                  .arg(c.points.cell(i, 0).trimmed(), heightOf(in.sample),
                                       readableText(g.cell(rows[i - 1], ColDial)),
                                       readableText(g.cell(rows[i], ColDial)));
                        break;
                    }
            } else {
                why += QStringLiteral(" Its axial strains come from %1 and its Deformation Dial Readings.")
                           .arg(heightOf(in.sample));
            }
            out.messages << (told[k] && status.code == SplineStatus::Code::EqualX
                                 ? QStringLiteral("\"%1\": no curve, as %2: its results are left blank.")
                                 : QStringLiteral("\"%1\": no curve could be drawn (%2): its results are left blank."))
                                .arg(caption, why);
            resultsTold = true;
            continue;
        }
        const CurvePeak peak{found.x, found.y};
        // A peak far above every reading is the spline swinging between two readings far apart, not the soil: it
        // gives no qu, and the curve that swings is not drawn.
        if (const auto over = peakOverReadings(c.points, peak.strain, peak.stress)) {
            const int i = over->before;
            const QString between =
                i == 0 ? QString() : QStringLiteral(" between readings %1 and %2").arg(rows[i - 1]).arg(rows[i]);
            // After readings named in the same box as left out, the swing follows from them: said short.
            if (told[k])
                out.messages << QStringLiteral("\"%1\": the curve peaks over 10 % above its stresses read: its "
                                               "results are left blank.")
                                    .arg(caption);
            else
                out.messages << QStringLiteral("\"%1\": the curve peaks at %2 ksc%3, over 10 % above the largest "
                                               "stress read (%4 ksc): check their Deformation Dial and Load Proving "
                                               "Ring Readings. Its results are left blank.")
                                    .arg(caption, readableText(fmt(peak.stress)), between,
                                         readableText(c.points.cell(over->largestRow, 1)));
            resultsTold = true;
            continue;
        }
        c.curve = curve;
        smax = std::max(smax, peak.stress);
        if (cut)
            continue;
        *boxes[k][0] = fmt(peak.stress);
        *boxes[k][1] = fmt(Val(*boxes[k][0]) / 2);
        *boxes[k][2] = fmt(peak.strain);
    }
    plot.axis = unconfinedStressAxis(smax, smin);
    // The sensitivity stands only when both shear strengths are there; it is told when the remolded specimen has
    // readings and none can be given.
    results.sen.clear();
    const auto su = strictNumber(results.su), su1 = strictNumber(results.su1);
    if (!su || !su1) {
        if (counts[1] > 0 && !resultsTold && !told[0] && !told[1])
            out.messages << QStringLiteral("The Sensitivity needs the Undrained Shear Strength of both samples: it "
                                           "is left blank.");
    } else if (*su1 == 0) {
        // Every stress of the remolded specimen shows 0.00: its area and its loads are named, unless its inputs were
        // named in the same box.
        if (told[1])
            out.messages << QStringLiteral("The Undrained Shear Strength of the remolded sample is 0: the Sensitivity "
                                           "is left blank.");
        else
            out.messages << QStringLiteral("The Undrained Shear Strength of the remolded sample is 0 (its vertical "
                                           "stresses, from %1, %2 and its Load Proving Ring Readings, show 0.00 ksc): "
                                           "the Sensitivity is left blank.")
                                .arg(diameterOf(inputs[1].sample), kOf(inputs[1].k));
    } else if (*su1 > *su) {
        // Remolding takes strength from a soil, never gives it: a remolded strength above the undisturbed one is a
        // slip in the inputs of one of them, and no sensitivity below 1 is worked from it.
        out.messages << QStringLiteral("The remolded sample's Undrained Shear Strength, %1 ksc, is above the "
                                       "undisturbed one's, %2 ksc, which remolding never gives: the Sensitivity is "
                                       "left blank. Check their Proving Ring Constant(K) and Sample Diameter.")
                            .arg(results.su1.trimmed(), results.su.trimmed());
    } else if (const QString sen = fmt(*su / *su1); Val(sen) > kUnconfinedSensitivity.high) {
        // No clay loses more than about a hundredth of its strength to remolding: a slip in the inputs of one of them.
        out.messages << QStringLiteral("The Undrained Shear Strengths, %1 ksc undisturbed and %2 ksc remolded, give a "
                                       "Sensitivity of %3, beyond %4 to %5: it is left blank. Check their Proving "
                                       "Ring Constant(K) and Sample Diameter.")
                            .arg(results.su.trimmed(), results.su1.trimmed(), readableNumber(Val(sen), u"0.00"),
                                 plainText(kUnconfinedSensitivity.low), plainText(kUnconfinedSensitivity.high));
    } else {
        results.sen = sen;
    }
    return out;
}

} // namespace gv
