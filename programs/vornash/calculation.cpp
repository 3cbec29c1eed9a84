#include "programs/vornash/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"
#include "frame/project/columnfit.h"
#include "platform/textnum.h"
#include "tools/linefit.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;
// The most a soil's wet or dry density can be, t/m^3 (g/cm^3): the densest minerals of soils.
constexpr double kMostDensity = 3.0;
// The cohesion a fitted envelope may show, ksc: a sand's line meets the axis a little below 0 by its peaks' scatter,
// never a whole ksc; a hard clay's cohesion is about 1 to 5, and 50 (5 MPa) is rock.
constexpr double kLeastCohesion = -1, kMostCohesion = 50;
// Displacements beyond this are no scale at all (a typing slip).
constexpr double kLargestScale = 1e12;

double number(const TextTable &t, int row, int col)
{
    return Val(t.cell(row, col));
}

bool blank(const TextTable &t, int row, int col)
{
    return t.cell(row, col).trimmed().isEmpty();
}

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A result written earlier in the same calculation; a blank one is missing, so what needs it stays blank too.
double result(const TextTable &t, int row, int col)
{
    return blank(t, row, col) ? kMissing : number(t, row, col);
}

QString noShearStress()
{
    return NoShearStressMessage();
}

QString specimenName(int j)
{
    return QStringLiteral("specimen %1").arg(j + 1);
}

QString stressTooLarge()
{
    return QStringLiteral("A shear stress is too large for the graphs: check the proving ring constant and the "
                          "readings.");
}

// Typed inputs, read strictly: a blank or unreadable one is missing (NaN, so what needs it stays blank) and named
// as the form shows it, each line joining the messages where it is found.
class Inputs {
public:
    explicit Inputs(QStringList &messages) : messages_(messages) {}
    double operator()(const QString &text, const QString &name, Allowed allowed = Allowed::AnyValue)
    {
        const std::optional<double> v = missing_.read(text, name, allowed);
        show();
        return v ? *v : kMissing;
    }
    double operator()(const TextTable &t, int row, int col, const QString &name, Allowed allowed = Allowed::AnyValue)
    {
        return (*this)(t.cell(row, col), name, allowed);
    }
    // True when both values are there and low is not above high; otherwise false, and with both there the pair is
    // named.
    bool ordered(double low, const QString &lowName, double high, const QString &highName)
    {
        auto value = [](double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); };
        const bool inOrder = missing_.ordered(value(low), lowName, value(high), highName);
        show();
        return inOrder;
    }

private:
    void show()
    {
        for (; shown_ < missing_.lines().size(); ++shown_)
            messages_ << missing_.lines()[shown_];
    }

    QStringList &messages_;
    MissingInputs missing_;
    qsizetype shown_ = 0;
};

// The caption of a sample-data row as the form shows it, without the padding before its unit.
QString sampleCaption(int side, int row)
{
    return QString::fromLatin1(kShearSampleCaptions[side][row].words).simplified();
}

// The caption of a readings-grid column: its three heading lines joined.
QString readingCaption(int col)
{
    const char *const *title = kShearReadingTitles[shearReadingTitle(col)];
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(title[0]), QString::fromLatin1(title[1]), QString::fromLatin1(title[2]));
}

// Writes the "Calculate" results in "#0.00". A missing value (NaN: an input or an earlier result is missing, and
// that cause has its own message) is left blank silently; a value too large or too wide for its text(10) column is
// left blank, and a sample-data one named with the inputs it came from (those of the readings are named together,
// by TooWideShearResults, once for all the readings where they happen). What is computed from a blank result stays
// blank, since a blank result reads as missing.
class Results {
public:
    Results(const TextTable &readings, QStringList &messages) : m_readings(readings), m_messages(messages) {}

    // True when the value was written. One beyond `bounds` (a size, weight or force no apparatus of the test gives) is
    // left blank too, a sample-data one named with the inputs it came from; one that shows as 0.00 is left to the
    // lines that name a result of 0.
    bool put(TextTable &t, int row, int col, double value, const QuantityBounds *bounds = nullptr)
    {
        if (std::isnan(value)) {
            t.setCell(row, col, QString());
            return false;
        }
        if (bounds && formatForColumn(value, u"#0.00", kShearValueWidth).fits && std::round(value * 100) != 0 &&
            !(value >= bounds->low && value <= bounds->high)) {
            t.setCell(row, col, QString());
            if (&t == &m_readings)
                return false;
            const Name name = nameOf(t, row, col);
            if (!m_named.contains(name.quantity)) {
                m_named.insert(name.quantity);
                m_messages << QStringLiteral("%1 would be %2, beyond %3: check %4. It and what is worked from it are "
                                             "left blank.")
                                  .arg(name.quantity, readableNumber(value, u"0.00"), bounds->what, name.inputs);
            }
            return false;
        }
        const ColumnText text = formatForColumn(value, u"#0.00", kShearValueWidth);
        t.setCell(row, col, text.stored());
        if (text.fits)
            return true;
        if (&t == &m_readings)
            return false;
        const Name name = nameOf(t, row, col);
        if (!m_named.contains(name.quantity)) {
            m_named.insert(name.quantity);
            // The value itself is left out: the typed inputs named show where it went wrong.
            const QString why = text.text.isEmpty()
                                    ? QStringLiteral("is too large to show")
                                    : QStringLiteral("is too wide for its %1 characters").arg(kShearValueWidth);
            m_messages << QStringLiteral("%1 %2: check %3. It is left blank.").arg(name.quantity, why, name.inputs);
        }
        return false;
    }

private:
    struct Name {
        QString quantity, inputs;
    };
    // What a sample-data result cell holds and the inputs it comes from, as the user knows them: the typed ones by
    // their caption and value ("Square size 1e300"), the others in words.
    static Name nameOf(const TextTable &t, int row, int col)
    {
        struct Result {
            const char *quantity;
            QList<int> inputs; // rows of the same column (the sample's, or the specimen's)
            const char *more;  // what else it comes from, in words
        };
        static const Result sample[] = {
            {"The area of the sample", {kRowSquare, kRowCircular}, ""},
            {"The volume of the sample", {kRowHeight, kRowSquare, kRowCircular}, ""},
            {"The weight of soil", {kRowBoxSoil, kRowBox}, ""},
            {"The wet density", {kRowBoxSoil, kRowBox, kRowHeight, kRowSquare, kRowCircular}, ""},
            {"The dry density", {}, "the inputs of the wet density and the weights of specimen 1"},
        };
        static const Result specimen[] = {
            {"The normal stress of %1", {kRowNormalLoad}, "the sample size"},
            {"The weight of water of %1", {kRowWet, kRowDry}, ""},
            {"The weight of dry soil of %1", {kRowDry, kRowWtContainer}, ""},
            {"The water content of %1", {kRowWtContainer, kRowWet, kRowDry}, ""},
            {"The average water content", {}, "the weights of the three specimens"},
        };
        const int at = std::clamp(row - kRowArea, 0, 4);
        const bool ofSample = col == kShearSampleColumn;
        const Result &r = ofSample ? sample[at] : specimen[at];
        QStringList inputs;
        for (int input : r.inputs)
            if (const QString typed = t.cell(input, col).trimmed(); !typed.isEmpty())
                inputs << QStringLiteral("%1 %2").arg(sampleCaption(ofSample ? 0 : 1, input), readableText(typed));
        if (*r.more)
            inputs << QString::fromLatin1(r.more);
        const QString quantity = QString::fromLatin1(r.quantity);
        return {ofSample ? quantity : quantity.arg(specimenName(col - kShearFirstSpecimenColumn)), listed(inputs)};
    }

    const TextTable &m_readings;
    QStringList &m_messages;
    QSet<QString> m_named;
};

// Where one cause strikes, each specimen's readings grouped as a message names them.
QList<ReadingGroup> readingGroups(const std::array<QList<int>, kShearSpecimens> &rows)
{
    return specimenReadingGroups(QList<QList<int>>(rows.begin(), rows.end()));
}

} // namespace

// One text for both graphs, so the form shows it once.
QString NoShearStressMessage()
{
    return QStringLiteral("No shear stress is above 0: enter the proving ring constant, the sample size and the "
                          "readings, then press \"Calculate\".");
}

QString NoShearStressCause(const TextTable &sample, const TextTable &readings, const QString &ringConstant)
{
    const std::optional<double> k = strictNumber(ringConstant);
    const std::optional<double> area = strictNumber(sample.cell(kRowArea, kShearSampleColumn));
    if (!k || *k <= 0)
        return QString();
    double ring = 0;
    QString ringText;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const QString text = readings.cell(r, kColRing1 + j);
            if (const std::optional<double> v = strictNumber(text); v && *v > ring) {
                ring = *v;
                ringText = text;
            }
        }
    // The size the area comes from: the circular one when it is above 0.
    const int size =
        strictNumber(sample.cell(kRowCircular, kShearSampleColumn)).value_or(0) > 0 ? kRowCircular : kRowSquare;
    // With the ring constant and readings typed, a stress is missing for want of the area the sizes give.
    if (!area || *area <= 0)
        return ring > 0
                   ? QStringLiteral("No shear stress is above 0: the sample has no area from %1 %2, so the shear "
                                    "stresses are left blank and nothing is plotted.")
                         .arg(sampleCaption(0, size), readableText(sample.cell(size, kShearSampleColumn).trimmed()))
                   : QString();
    const double largest = *k * ring / *area;
    // A stress that would show above 0 has another cause: its readings were not calculated yet.
    if (ring <= 0 || !std::isfinite(largest) || largest >= 0.005)
        return QString();
    return QStringLiteral("No shear stress is above 0: the largest, %1 kg/cm^2, shows as 0.00: check Proving Ring "
                          "Constant(K) %2, Proving Ring Reading %3 and %4 %5 (Area %6 cm^2).")
        .arg(readableNumber(largest), readableText(ringConstant.trimmed()), readableText(ringText.trimmed()),
             sampleCaption(0, size), readableText(sample.cell(size, kShearSampleColumn).trimmed()),
             readableText(sample.cell(kRowArea, kShearSampleColumn).trimmed()));
}

namespace {

// The readings' results left blank: the lines naming forces too wide or below 0, and apart the line naming stresses
// beyond what soil bears with the largest of them, for a caller that names their common cause itself.
struct ShearLeftBlank {
    QStringList lines;
    QString beyond;
    QString mostBeyond; // the largest stress beyond, as the line says it
};

ShearLeftBlank shearLeftBlank(const TextTable &sample, const TextTable &readings, const QString &ringConstant)
{
    ShearLeftBlank left;
    QStringList &lines = left.lines;
    // A K that is no number or not above 0 is named by "Calculate" itself.
    const std::optional<double> k = strictNumber(ringConstant);
    if (!k || !allows(Allowed::AboveZero, *k))
        return left;
    const std::optional<double> area = strictNumber(sample.cell(kRowArea, kShearSampleColumn));
    const int last = shearLastReadingRow(readings);
    std::array<QList<int>, kShearSpecimens> forceRows, negativeRows, beyondRows, forceBeyondRows;
    std::array<QString, kShearSpecimens> firstForce;
    QString firstNegative, firstBeyond, firstForceBeyond;
    double mostBeyond = 0;
    auto shown = [](const ColumnText &c) {
        return c.text.isEmpty() ? QStringLiteral("too large to show") : readableText(c.text);
    };
    for (int j = 0; j < kShearSpecimens; ++j) {
        for (int r = kShearFirstReadingRow; r <= last; ++r) {
            const std::optional<double> ring = strictNumber(readings.cell(r, kColRing1 + j));
            if (!ring || !blank(readings, r, kColStress1 + j))
                continue;
            const int n = r - kShearFirstReadingRow + 1;
            const ColumnText force = formatForColumn(*k * *ring, u"#0.00", kShearValueWidth);
            if (!force.fits) {
                if (forceRows[j].isEmpty())
                    firstForce[j] = shown(force);
                forceRows[j] << n;
                continue;
            }
            if (Val(force.text) < 0) {
                if (firstNegative.isEmpty())
                    firstNegative = readableText(force.text);
                negativeRows[j] << n;
                continue;
            }
            if (Val(force.text) > kShearForceBounds.high) {
                if (firstForceBeyond.isEmpty())
                    firstForceBeyond = readableText(force.text);
                forceBeyondRows[j] << n;
                continue;
            }
            if (!area || *area == 0)
                continue;
            if (const double stress = Val(force.text) / *area; !withinBounds(Quantity::SoilStressKsc, stress)) {
                if (firstBeyond.isEmpty())
                    firstBeyond = readableNumber(stress, u"0.00");
                mostBeyond = std::max(mostBeyond, stress);
                beyondRows[j] << n;
            }
        }
    }
    const QString width = QString::number(kShearValueWidth);
    for (const auto &[where, j] : readingGroups(forceRows))
        lines << QStringLiteral("The shear force at %1 (%2 at the first) is too wide for its column of %3 "
                                "characters, so it and its shear stress are left blank and not plotted: check the "
                                "proving ring constant (K) and the proving ring readings.")
                     .arg(where, firstForce[j], width);
    // A force below 0 comes of a proving ring reading below its zero; no shear pulls the box back.
    if (const QList<ReadingGroup> groups = readingGroups(negativeRows); !groups.isEmpty())
        lines << QStringLiteral("The shear force at %1 is below 0 (%2 kg at the first), from Proving Ring Constant(K) "
                                "%3 and Proving Ring Readings below 0: it and its shear stress are left blank and not "
                                "plotted.")
                     .arg(joinedReadingGroups(groups), firstNegative, readableText(ringConstant.trimmed()));
    // A force past what the shear machine's ring takes comes of a proving ring reading or K mistyped.
    if (const QList<ReadingGroup> groups = readingGroups(forceBeyondRows); !groups.isEmpty())
        lines << QStringLiteral("The shear force at %1 would be %2 kg at the first, beyond %3, from Proving Ring "
                                "Constant(K) %4 and the Proving Ring Readings: it and its shear stress are left blank "
                                "and not plotted.")
                     .arg(joinedReadingGroups(groups), firstForceBeyond, kShearForceBounds.what,
                          readableText(ringConstant.trimmed()));
    if (const QList<ReadingGroup> groups = readingGroups(beyondRows); !groups.isEmpty()) {
        int count = 0;
        QList<int> specimens;
        for (int j = 0; j < kShearSpecimens; ++j)
            if (!beyondRows[j].isEmpty()) {
                count += int(beyondRows[j].size());
                specimens << j + 1;
            }
        // Specimens whose runs of readings differ are said by their count of readings, one phrase for all.
        const QString where =
            groups.size() == 1
                ? joinedReadingGroups(groups)
                : QStringLiteral("%1 readings of %2")
                      .arg(count)
                      .arg(namedRuns(specimens, QStringLiteral("specimen"), QStringLiteral("specimens")));
        const QuantityBounds bounds = boundsOf(Quantity::SoilStressKsc);
        left.mostBeyond = count == 1 ? firstBeyond : readableNumber(mostBeyond, u"0.00");
        left.beyond =
            QStringLiteral("The shear stress at %1 would be %2%3 kg/cm^2, beyond %4 to %5 ksc, from Proving "
                           "Ring Constant(K) %6, the Proving Ring Readings and the Area %7 cm^2: %8 left blank "
                           "and not plotted.")
                .arg(where, count == 1 ? QString() : QStringLiteral("up to "), left.mostBeyond, plainText(bounds.low),
                     plainText(bounds.high), readableText(ringConstant.trimmed()),
                     readableText(sample.cell(kRowArea, kShearSampleColumn).trimmed()),
                     count == 1 ? QStringLiteral("it is") : QStringLiteral("they are"));
    }
    return left;
}

// The readings judged against their neighbours: a proving ring reading three times above or below the readings either
// side of it is a slipped digit or unit, named with its reading and its force and stress left blank, so no peak is
// taken from it; a horizontal displacement that breaks the rising order of its column is named with its reading.
// The readings of a curve three times or more above or below both neighbours: a shear or settlement curve moves
// smoothly from one reading to the next, so such a spike is a digit or unit slipped. Readings of 0 (the curve's
// start) are no neighbours; the first one read lying far below the next is the curve's rise, not a slip.
QList<int> curveJumps(const Readings &values)
{
    Readings nonzero = values;
    for (std::optional<double> &v : nonzero)
        if (v && *v == 0)
            v.reset();
    QList<int> jumps = jumpsAgainstNeighbours(nonzero, 3);
    // A reading ten times the size of both neighbours is a spike whatever their signs (a curve crossing 0).
    Readings sizes = nonzero;
    for (std::optional<double> &v : sizes)
        if (v)
            v = std::abs(*v);
    for (int i : jumpsAgainstNeighbours(sizes, 10))
        if (!jumps.contains(i)) {
            QList<double> beside;
            for (int step : {-1, 1})
                for (int k = i + step; k >= 0 && k < sizes.size(); k += step)
                    if (sizes[k]) {
                        beside << *sizes[k];
                        break;
                    }
            if (std::all_of(beside.begin(), beside.end(), [&](double b) { return *sizes[i] > b; }))
                jumps << i;
        }
    std::sort(jumps.begin(), jumps.end());
    int first = 0;
    while (first < nonzero.size() && !(nonzero[first] && std::isfinite(*nonzero[first])))
        ++first;
    for (int next = first + 1; next < nonzero.size(); ++next)
        if (nonzero[next] && std::isfinite(*nonzero[next])) {
            if (jumps.contains(first) && std::abs(*nonzero[first]) < std::abs(*nonzero[next]))
                jumps.removeAll(first);
            break;
        }
    return jumps;
}

QStringList judgeReadings(TextTable &readings, int last)
{
    QStringList lines;
    const int first = kShearFirstReadingRow;
    std::array<QList<int>, kShearSpecimens> jumps;
    QString firstJump;
    for (int j = 0; j < kShearSpecimens; ++j) {
        Readings ring;
        for (int r = first; r <= last; ++r)
            ring << strictNumber(readings.cell(r, kColRing1 + j));
        for (int i : curveJumps(ring)) {
            const int r = first + i;
            readings.setCell(r, kColForce1 + j, QString());
            readings.setCell(r, kColStress1 + j, QString());
            if (firstJump.isEmpty()) {
                // The nearest readings either side that are numbers, as the judgement compared them.
                QStringList beside;
                for (int step : {-1, 1})
                    for (int k = i + step; k >= 0 && k < ring.size(); k += step)
                        if (ring[k] && *ring[k] != 0) {
                            beside << readableText(readings.cell(first + k, kColRing1 + j).trimmed());
                            break;
                        }
                firstJump = QStringLiteral("%1 beside %2")
                                .arg(readableText(readings.cell(r, kColRing1 + j).trimmed()),
                                     beside.join(QStringLiteral(" and ")));
            }
            jumps[j] << i + 1;
        }
    }
    if (const QList<ReadingGroup> groups = readingGroups(jumps); !groups.isEmpty())
        lines << QStringLiteral("%1 at %2 lies three times or more above or below the readings either side (%3): "
                                "check it. Its shear force and stress are left blank and out of the peak.")
                     .arg(readingCaption(kColRing1), joinedReadingGroups(groups), firstJump);
    // A normal displacement tenfold off both its neighbours is named too: it only draws the displacement graph.
    std::array<QList<int>, kShearSpecimens> normalJumps;
    QString firstNormal;
    for (int j = 0; j < kShearSpecimens; ++j) {
        Readings normal;
        for (int r = first; r <= last; ++r)
            normal << strictNumber(readings.cell(r, kColNormal1 + j));
        for (int i : curveJumps(normal)) {
            if (firstNormal.isEmpty())
                firstNormal = readableText(readings.cell(first + i, kColNormal1 + j).trimmed());
            normalJumps[j] << i + 1;
        }
    }
    if (const QList<ReadingGroup> groups = readingGroups(normalJumps); !groups.isEmpty())
        lines << QStringLiteral("%1 at %2 (%3 at the first) lies three times or more above or below the readings "
                                "either side: check it.")
                     .arg(readingCaption(kColNormal1), joinedReadingGroups(groups), firstNormal);
    Readings displacement;
    for (int r = first; r <= last; ++r)
        displacement << strictNumber(readings.cell(r, kColHorizontal));
    if (QList<int> broken = outOfRisingOrder(displacement); !broken.isEmpty()) {
        QList<int> numbers;
        for (int i : broken)
            numbers << i + 1;
        const int r = first + broken.first();
        lines << QStringLiteral("%1 at %2 breaks the rising order of its column (%3 at %4): the box moves one way "
                                "through a test. Check it.")
                     .arg(readingCaption(kColHorizontal),
                          namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings")),
                          readableText(readings.cell(r, kColHorizontal).trimmed()),
                          QStringLiteral("reading %1").arg(broken.first() + 1));
    }
    return lines;
}

} // namespace

QStringList TooWideShearResults(const TextTable &sample, const TextTable &readings, const QString &ringConstant)
{
    ShearLeftBlank left = shearLeftBlank(sample, readings, ringConstant);
    if (!left.beyond.isEmpty())
        left.lines << left.beyond;
    return left.lines;
}

ShearCalcStatus CalculateShearTest(TextTable &sample, TextTable &readings, const QString &ringConstant)
{
    ShearCalcStatus status;
    Inputs input(status.messages);
    const int S = kShearSampleColumn;
    if (sample.rows() < kShearSampleRows || sample.cols() < kShearSampleCols)
        sample.resize(std::max(sample.rows(), kShearSampleRows), std::max(sample.cols(), kShearSampleCols));
    Results results(readings, status.messages);
    // Sizes and weights are above 0, but for the shear box's, which a balance tared with the box gives as 0.
    auto sampleInput = [&](int row) {
        return input(sample, row, S, sampleCaption(0, row), row == kRowBox ? Allowed::ZeroOrMore : Allowed::AboveZero);
    };
    // A size of 0 says the box is not of that shape; any other size is above 0.
    auto sizeInput = [&](int row) { return strictNumber(sample.cell(row, S)) == 0.0 ? 0.0 : sampleInput(row); };

    // Area: the circular size wins over the square one when it is above 0. A size typed that is no number or below
    // 0 is named and, when it is the one that counts, leaves the area blank; with neither size the area is blank:
    // an area of an earlier calculation is never reused for sizes the user has since cleared.
    const bool squareTyped = !blank(sample, kRowSquare, S);
    const bool circularTyped = !blank(sample, kRowCircular, S);
    const double square = squareTyped ? sizeInput(kRowSquare) : kMissing;
    const double circular = circularTyped ? sizeInput(kRowCircular) : kMissing;
    const bool circularUnreadable = circularTyped && std::isnan(circular);
    const bool squareUnreadable = squareTyped && std::isnan(square);
    sample.setCell(kRowArea, S, QString());
    if (circular > 0)
        results.put(sample, kRowArea, S, circular * circular * kPi / 4, &kShearAreaBounds);
    else if (!circularUnreadable && square > 0)
        results.put(sample, kRowArea, S, square * square, &kShearAreaBounds);
    else if (!circularUnreadable && !squareUnreadable)
        status.messages << QStringLiteral("Square size and Circular size: the sample has no square or circular size "
                                          "above 0: its area, volume, densities and the normal and shear stresses "
                                          "are left blank.");
    const double area = result(sample, kRowArea, S);
    const bool hasArea = std::isfinite(area) && area != 0;

    results.put(sample, kRowVolume, S, sampleInput(kRowHeight) * area, &kShearVolumeBounds);
    const double box = sampleInput(kRowBox);
    const double boxSoil = sampleInput(kRowBoxSoil);
    // A shear box heavier than box + soil gives no weight of soil.
    results.put(sample, kRowSoil, S,
                input.ordered(box, sampleCaption(0, kRowBox), boxSoil, sampleCaption(0, kRowBoxSoil)) ? boxSoil - box
                                                                                                      : kMissing,
                &kShearWeightBounds);
    const double volume = result(sample, kRowVolume, S);
    // The size the area comes from and the typed inputs as a message names them: "Square size 0.6".
    const int size = circular > 0 ? kRowCircular : kRowSquare;
    auto typedValue = [&](int row) {
        return QStringLiteral("%1 %2").arg(sampleCaption(0, row), readableText(sample.cell(row, S)));
    };
    // A wet density beyond a soil's is said where it is found, unless the area it shares with the stresses beyond
    // a soil's is named as their common cause at the end.
    QString wetBeyond;
    qsizetype wetAt = -1;
    if (volume != 0) { // a missing volume stays missing: its cause has its own message
        const double wet = result(sample, kRowSoil, S) / volume;
        // A density no soil can have, as its cell would show it, is named with the inputs that gave it, and no dry
        // density is worked from it.
        const double shown = std::round(wet * 100) / 100;
        if (shown > kMostDensity) {
            sample.setCell(kRowWetDensity, S, QString());
            wetBeyond = readableNumber(shown);
            wetAt = status.messages.size();
            status.messages << QStringLiteral("The wet density would be %1 t/m^3, above the %2 t/m^3 a soil can have: "
                                              "check %3, %4, %5 and %6. It and the dry density are left blank.")
                                   .arg(readableNumber(shown), Format(kMostDensity, u"0.0"), typedValue(size),
                                        typedValue(kRowHeight), typedValue(kRowBox), typedValue(kRowBoxSoil));
        } else if (!std::isnan(shown) && !withinBounds(kShearWetDensityBounds, shown)) {
            sample.setCell(kRowWetDensity, S, QString());
            wetBeyond = readableNumber(shown);
            wetAt = status.messages.size();
            status.messages << QStringLiteral("The wet density would be %1 t/m^3, beyond %2: check %3, %4, %5 and %6. "
                                              "It and the dry density are left blank.")
                                   .arg(readableNumber(shown), kShearWetDensityBounds.what, typedValue(size),
                                        typedValue(kRowHeight), typedValue(kRowBox), typedValue(kRowBoxSoil));
        } else {
            results.put(sample, kRowWetDensity, S, wet);
        }
    } else {
        sample.setCell(kRowWetDensity, S, QString());
        // An area of 0 gives the volume of 0 and is named once, below. A volume that shows as 0.00 shows blank.
        if (area != 0) {
            sample.setCell(kRowVolume, S, QString());
            status.messages << QStringLiteral("The volume of the sample is 0 from %1 and %2: it and the densities are "
                                              "left blank.")
                                   .arg(typedValue(kRowHeight), typedValue(size));
        }
    }
    if (area == 0) {
        // An area that shows as 0.00 (a size typed in m, 0.06) is no area: it and its volume show blank as said.
        sample.setCell(kRowArea, S, QString());
        sample.setCell(kRowVolume, S, QString());
        status.messages << QStringLiteral("The area of the sample is 0 from %1: it, its volume, densities and the "
                                          "normal and shear stresses are left blank.")
                               .arg(typedValue(size));
    }

    // A typed weight of a specimen as a message names it: "Wt. of wet soil + container 45.2".
    const auto typedAt = [&](int row, int col) {
        return QStringLiteral("%1 %2").arg(sampleCaption(1, row), readableText(sample.cell(row, col).trimmed()));
    };
    float sum = 0;
    int present = 0;
    QList<int> normalBeyond; // the specimens whose normal stress no soil bears, named in one line
    QList<double> normalValues;
    for (int j = 0; j < kShearSpecimens; ++j) {
        const int c = kShearFirstSpecimenColumn + j;
        auto name = [&](int row) { return sampleCaption(1, row) + QStringLiteral(", ") + specimenName(j); };
        auto typed = [&](int row, Allowed allowed) { return input(sample, row, c, name(row), allowed); };
        // A balance tared with the container gives its weight as 0.
        const double container = typed(kRowWtContainer, Allowed::ZeroOrMore);
        const double wet = typed(kRowWet, Allowed::AboveZero);
        const double drySoil = typed(kRowDry, Allowed::AboveZero);
        // A load below 0 is missing as a blank one is: no normal stress, so no point of the failure envelope.
        const double load = typed(kRowNormalLoad, Allowed::ZeroOrMore);
        // Dry soil heavier than wet soil, or a container heavier than container + dry soil, gives no weight of
        // water or of dry soil.
        const bool waterInOrder = input.ordered(drySoil, name(kRowDry), wet, name(kRowWet));
        const bool dryInOrder = input.ordered(container, name(kRowWtContainer), drySoil, name(kRowDry));
        if (const double sigma = std::round(load / area * 100) / 100;
            hasArea && std::isfinite(sigma) && !withinBounds(Quantity::SoilStressKsc, sigma)) {
            // A normal stress no soil bears is named with the load and area it came from, and left blank.
            sample.setCell(kRowNormalStress, c, QString());
            normalBeyond << j + 1;
            normalValues << sigma;
        } else
            results.put(sample, kRowNormalStress, c, hasArea ? load / area : kMissing);
        results.put(sample, kRowWater, c, waterInOrder ? wet - drySoil : kMissing, &kShearWeightBounds);
        results.put(sample, kRowDrySoil, c, dryInOrder ? drySoil - container : kMissing, &kShearWeightBounds);
        const double dry = result(sample, kRowDrySoil, c);
        const double water = result(sample, kRowWater, c) / dry * 100;
        if (dry != 0 && std::isfinite(water) && !withinBounds(Quantity::WaterContent, std::round(water * 100) / 100)) {
            // A water content no soil holds is named with the weights it came from, and left out of the average.
            sample.setCell(kRowWaterContent, c, QString());
            status.messages << QStringLiteral("The water content of %1 would be %2 %, beyond %3: check its %4. It is "
                                              "left blank and out of the average.")
                                   .arg(
                                       specimenName(j), readableNumber(std::round(water * 100) / 100),
                                       boundsOf(Quantity::WaterContent).what,
                                       listed({typedAt(kRowWtContainer, c), typedAt(kRowWet, c), typedAt(kRowDry, c)}));
        } else if (dry != 0) {
            results.put(sample, kRowWaterContent, c, water);
        } else {
            sample.setCell(kRowWaterContent, c, QString());
            status.messages << QStringLiteral("The weight of dry soil of %1 is 0: give its container weights. "
                                              "Its water content is left blank.")
                                   .arg(specimenName(j));
        }
    }
    const qsizetype normalAt = status.messages.size();
    QString mostNormal;
    if (!normalValues.isEmpty())
        mostNormal = readableNumber(*std::max_element(normalValues.begin(), normalValues.end()));
    if (normalBeyond.size() == 1) {
        const int c = kShearFirstSpecimenColumn + normalBeyond.first() - 1;
        status.messages << QStringLiteral("The normal stress of %1 would be %2 kg/cm^2, beyond %3: check its %4 "
                                          "and the area %5 cm^2. It is left blank.")
                               .arg(specimenName(normalBeyond.first() - 1), mostNormal,
                                    boundsOf(Quantity::SoilStressKsc).what, typedAt(kRowNormalLoad, c),
                                    sample.cell(kRowArea, S).trimmed());
    } else if (!normalBeyond.isEmpty()) {
        status.messages << QStringLiteral("The normal stresses of %1 would be up to %2 kg/cm^2, beyond %3: check "
                                          "their Normal load and the area %4 cm^2. They are left blank.")
                               .arg(namedRuns(normalBeyond, QStringLiteral("specimen"), QStringLiteral("specimens")),
                                    mostNormal, boundsOf(Quantity::SoilStressKsc).what,
                                    sample.cell(kRowArea, S).trimmed());
    }

    // The specimens are cut from one sample: their water contents agree before they are averaged. Sheared under
    // different normal loads a clay's drift a few points; one further off than 3 points and a quarter of the middle
    // one is a weighing slipped, named and left out of the average; of two that disagree neither can be told.
    Readings contents;
    for (int j = 0; j < kShearSpecimens; ++j)
        contents << strictNumber(sample.cell(kRowWaterContent, kShearFirstSpecimenColumn + j));
    const ReplicateJudgement agree = judgeReplicates(contents, {3, 0.25});
    const auto shownContents = [&](const QList<int> &specimens) {
        QStringList shown;
        for (int j : specimens)
            shown << sample.cell(kRowWaterContent, kShearFirstSpecimenColumn + j).trimmed();
        return listed(shown);
    };
    const auto weightsOf = [&](int j) {
        const int c = kShearFirstSpecimenColumn + j;
        return listed({typedAt(kRowWtContainer, c), typedAt(kRowWet, c), typedAt(kRowDry, c)});
    };
    if (!agree.far.isEmpty()) {
        QList<int> near, numbers;
        for (int j = 0; j < kShearSpecimens; ++j)
            if (contents[j] && !agree.far.contains(j))
                near << j;
        for (int j : agree.far)
            numbers << j + 1;
        status.messages << QStringLiteral("The water content of %1, %2 %, lies far from the others' (%3 %): check "
                                          "%4. %5 left out of the average.")
                               .arg(namedRuns(numbers, QStringLiteral("specimen"), QStringLiteral("specimens")),
                                    shownContents(agree.far), shownContents(near), weightsOf(agree.far.first()),
                                    agree.far.size() == 1 ? QStringLiteral("It is") : QStringLiteral("They are"));
    } else if (agree.undecided) {
        QList<int> present_, numbers;
        for (int j = 0; j < kShearSpecimens; ++j)
            if (contents[j]) {
                present_ << j;
                numbers << j + 1;
            }
        status.messages << QStringLiteral("The water contents of %1, %2 %, disagree and none can be told the slipped "
                                          "one: check their weights. The average is left blank.")
                               .arg(namedRuns(numbers, QStringLiteral("specimen"), QStringLiteral("specimens")),
                                    shownContents(present_));
    }
    for (int j = 0; j < kShearSpecimens; ++j)
        if (contents[j] && !agree.undecided && !agree.far.contains(j)) {
            sum = float(sum + float(*contents[j]));
            ++present;
        }
    // The average counts the water contents that could be computed and agree.
    for (int j = 0; j < kShearSpecimens; ++j)
        results.put(sample, kRowAverage, kShearFirstSpecimenColumn + j,
                    present > 0 ? double(float(sum / float(present))) : kMissing);

    // Dry density from specimen 1's water content, not the average.
    const double ratio = number(sample, kRowWaterContent, kShearFirstSpecimenColumn) / 100 + 1;
    if (blank(sample, kRowWetDensity, S) || blank(sample, kRowWaterContent, kShearFirstSpecimenColumn)) {
        sample.setCell(kRowDryDensity, S, QString());
    } else if (ratio == 0) {
        sample.setCell(kRowDryDensity, S, QString());
        status.messages << QStringLiteral("The water content of specimen 1 is -100 %: the dry density is left blank.");
    } else if (const double dry = std::round(number(sample, kRowWetDensity, S) / ratio * 100) / 100;
               !withinBounds(kShearDryDensityBounds, dry)) {
        // A dry density no soil can have comes from specimen 1's water content: named with it and left blank.
        sample.setCell(kRowDryDensity, S, QString());
        status.messages << QStringLiteral("The dry density would be %1 t/m^3, beyond %2, from the wet density %3 "
                                          "t/m^3 and the water content %4 % of specimen 1: check its %5. It is "
                                          "left blank.")
                               .arg(readableNumber(dry), kShearDryDensityBounds.what,
                                    sample.cell(kRowWetDensity, S).trimmed(),
                                    sample.cell(kRowWaterContent, kShearFirstSpecimenColumn).trimmed(),
                                    listed({typedAt(kRowWtContainer, kShearFirstSpecimenColumn),
                                            typedAt(kRowWet, kShearFirstSpecimenColumn),
                                            typedAt(kRowDry, kShearFirstSpecimenColumn)}));
    } else if (const double w = number(sample, kRowWaterContent, kShearFirstSpecimenColumn);
               w > 0 && dry > zeroAirVoidsDensity(w)) {
        // Soil and water fill the specimen at most without air: a dry density above the zero-air-voids line holds
        // more water than its voids, from a slipped weight, size or water content.
        sample.setCell(kRowDryDensity, S, QString());
        status.messages << QStringLiteral("The dry density would be %1 t/m^3 at the water content %2 % of specimen 1, "
                                          "above the zero-air-voids line (%3 t/m^3 even for solids of specific "
                                          "gravity %4): a specimen holds no more water than fills its voids. Check "
                                          "specimen 1's %5, and %6, which give the wet density %7 t/m^3. It is left "
                                          "blank.")
                               .arg(readableNumber(dry),
                                    sample.cell(kRowWaterContent, kShearFirstSpecimenColumn).trimmed(),
                                    Format(zeroAirVoidsDensity(w), u"0.00"), Format(kZeroAirVoidsGs, u"0.0"),
                                    listed({typedAt(kRowWtContainer, kShearFirstSpecimenColumn),
                                            typedAt(kRowWet, kShearFirstSpecimenColumn),
                                            typedAt(kRowDry, kShearFirstSpecimenColumn)}),
                                    listed({typedValue(size), typedValue(kRowHeight), typedValue(kRowBox),
                                            typedValue(kRowBoxSoil)}),
                                    sample.cell(kRowWetDensity, S).trimmed());
    } else {
        results.put(sample, kRowDryDensity, S, number(sample, kRowWetDensity, S) / ratio);
    }

    // Shear forces and stresses of every reading: the rows down to the last one with a typed value. A blank or
    // unreadable cell among them is named and blanks only what needs it; below them nothing computed stays.
    const int last = shearLastReadingRow(readings);
    for (int r = last + 1; r < readings.rows(); ++r)
        for (int col = kColForce1; col < kShearReadingCols; ++col)
            if (!blank(readings, r, col))
                readings.setCell(r, col, QString());
    // A wet density and stresses all beyond a soil's share the area: named once, with the size it comes from.
    const auto areaCause = [&](const QString &shear) {
        if (wetAt < 0 || (normalBeyond.isEmpty() && shear.isEmpty()))
            return;
        QStringList stresses;
        if (!normalBeyond.isEmpty())
            stresses << (normalBeyond.size() == 1 ? QStringLiteral("a normal stress of %1")
                                                  : QStringLiteral("normal stresses up to %1"))
                            .arg(mostNormal);
        if (!shear.isEmpty())
            stresses << QStringLiteral("shear stresses up to %1").arg(shear);
        const QString line =
            QStringLiteral("The Area %1 cm^2 of %2 gives a wet density of %3 t/m^3, %4 kg/cm^2, beyond a "
                           "soil's: they and the dry density are left blank.")
                .arg(sample.cell(kRowArea, S).trimmed(), typedValue(size), wetBeyond,
                     stresses.join(QStringLiteral(" and ")));
        if (!normalBeyond.isEmpty())
            status.messages.removeAt(normalAt);
        status.messages[wetAt] = line;
    };
    if (last < kShearFirstReadingRow) {
        areaCause(QString());
        return status;
    }
    const double k = input(ringConstant, QStringLiteral("Proving Ring Constant(K)"), Allowed::AboveZero);
    for (int r = kShearFirstReadingRow; r <= last; ++r) {
        const QString reading = QStringLiteral("reading %1").arg(r - kShearFirstReadingRow + 1);
        // The displacement places the reading on the graphs; its forces do not need it.
        input(readings, r, kColHorizontal, readingCaption(kColHorizontal) + QStringLiteral(", ") + reading);
        for (int j = 0; j < kShearSpecimens; ++j) {
            const QString name =
                QStringLiteral("%1, %2, %3").arg(readingCaption(kColRing1 + j), specimenName(j), reading);
            // A force below 0 is named with its readings by TooWideShearResults, and nothing is worked from it.
            const double force = k * input(readings, r, kColRing1 + j, name);
            results.put(readings, r, kColForce1 + j, force < 0 ? kMissing : force, &kShearForceBounds);
        }
        for (int j = 0; j < kShearSpecimens; ++j) {
            // A stress beyond what soil bears is left blank, named with its readings by TooWideShearResults.
            const double stress = hasArea ? result(readings, r, kColForce1 + j) / area : kMissing;
            results.put(readings, r, kColStress1 + j,
                        std::isfinite(stress) && !withinBounds(Quantity::SoilStressKsc, stress) ? kMissing : stress);
        }
    }
    status.messages << judgeReadings(readings, last);
    ShearLeftBlank left = shearLeftBlank(sample, readings, ringConstant);
    areaCause(left.mostBeyond);
    status.messages << left.lines;
    if (wetAt < 0 && !left.beyond.isEmpty())
        status.messages << left.beyond;
    return status;
}

int shearLastReadingRow(const TextTable &readings)
{
    for (int r = readings.rows() - 1; r >= kShearFirstReadingRow; --r)
        for (int c = kColHorizontal; c < kColForce1; ++c)
            if (!blank(readings, r, c))
                return r;
    return kShearFirstReadingRow - 1;
}

long long DisplacementAxisStep(double h)
{
    if (!(h > 0) || h > kLargestScale)
        return 0;
    long long s = roundHalfEven(h) / 9 / 25 * 25;
    while (double(10 * s) < h)
        s += 5;
    return s;
}

float MaxShearStress(const TextTable &readings)
{
    float most = 0;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const float v = float(number(readings, r, kColStress1 + j));
            if (v >= most)
                most = v;
        }
    return most;
}

double ShearStressAxisTop(double maxStress)
{
    if (!(maxStress > 0) || maxStress > kLargestScale)
        return 0;
    double top = double(roundHalfEven(maxStress));
    if (top < maxStress)
        top += 0.5;
    return top;
}

double EnvelopeAxisTop(double maxStress)
{
    if (!(maxStress > 0) || maxStress > kLargestScale)
        return 0;
    double top = double(roundHalfEven(maxStress));
    if (top < maxStress)
        top += 1;
    return top;
}

namespace {

// The points the graphs drawn leave out, each cause named once with its readings as ranges: a horizontal
// displacement below 0 lies left of both graphs' 0, a shear stress below 0 under the shear stress graph's 0.
QStringList leftOutOfGraphs(const TextTable &readings, const ShearGraphScales &scales)
{
    const bool shearGraph = scales.displacementStep > 0 && scales.stressTop > 0;
    const bool displacementGraph = scales.displacementStep > 0 && scales.hasNormalDisplacement;
    QList<int> left;
    bool leftOfShear = false, leftOfDisplacement = false;
    std::array<QList<int>, kShearSpecimens> under;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r) {
        const std::optional<double> x = strictNumber(readings.cell(r, kColHorizontal));
        if (!x)
            continue;
        const int n = r - kShearFirstReadingRow + 1;
        bool shearPoint = false, displacementPoint = false;
        for (int j = 0; j < kShearSpecimens; ++j) {
            const std::optional<double> stress = strictNumber(readings.cell(r, kColStress1 + j));
            shearPoint = shearPoint || (shearGraph && stress);
            displacementPoint =
                displacementPoint || (displacementGraph && strictNumber(readings.cell(r, kColNormal1 + j)));
            if (shearGraph && stress && *stress < 0)
                under[j] << n;
        }
        if (*x < 0 && (shearPoint || displacementPoint)) {
            left << n;
            leftOfShear = leftOfShear || shearPoint;
            leftOfDisplacement = leftOfDisplacement || displacementPoint;
        }
    }
    QStringList lines;
    if (!left.isEmpty()) {
        const QString graphs = leftOfShear && leftOfDisplacement
                                   ? QStringLiteral("the shear stress and vertical displacement graphs leave")
                               : leftOfShear ? QStringLiteral("the shear stress graph leaves")
                                             : QStringLiteral("the vertical displacement graph leaves");
        lines << QStringLiteral("The %1 at %2 is below 0, left of the graphs' 0: %3 %4 out.")
                     .arg(readingCaption(kColHorizontal),
                          namedRuns(left, QStringLiteral("reading"), QStringLiteral("readings")), graphs,
                          left.size() == 1 ? QStringLiteral("its points") : QStringLiteral("their points"));
    }
    const QList<ReadingGroup> groups = readingGroups(under);
    if (!groups.isEmpty()) {
        int count = 0;
        for (const QList<int> &rows : under)
            count += int(rows.size());
        lines << QStringLiteral("The shear stress at %1 is below 0, under the shear stress graph's 0: the graph leaves "
                                "%2 out. Check the proving ring readings.")
                     .arg(joinedReadingGroups(groups),
                          count == 1 ? QStringLiteral("its point") : QStringLiteral("their points"));
    }
    return lines;
}

} // namespace

ShearGraphScales ShearGraphScalesOf(const TextTable &readings)
{
    ShearGraphScales scales;
    int lastReading = -1;
    for (int r = readings.rows() - 1; r >= kShearFirstReadingRow; --r)
        if (!blank(readings, r, kColHorizontal)) {
            lastReading = r;
            break;
        }
    if (lastReading >= 0)
        scales.lastDisplacement = strictNumber(readings.cell(lastReading, kColHorizontal)).value_or(0);
    scales.displacementStep = DisplacementAxisStep(scales.lastDisplacement);
    if (scales.displacementStep == 0)
        scales.messages << QStringLiteral("The horizontal displacement of the last reading is missing or not above 0: "
                                          "the readings cannot be plotted.");
    scales.maxStress = MaxShearStress(readings);
    scales.stressTop = ShearStressAxisTop(scales.maxStress);
    if (scales.stressTop == 0)
        scales.messages << (std::isfinite(scales.maxStress) ? noShearStress() : stressTooLarge());
    // Normal displacements are optional: a blank one is no point; one typed that is no number is named.
    MissingInputs unreadable;
    double most = 0;
    double largest = 0;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            NoNumber why;
            const QString text = readings.cell(r, kColNormal1 + j);
            const std::optional<double> v = strictNumber(text, why);
            if (!v) {
                if (why == NoNumber::Unreadable)
                    unreadable.note(QStringLiteral("%1, %2, reading %3")
                                        .arg(readingCaption(kColNormal1 + j), specimenName(j))
                                        .arg(r - kShearFirstReadingRow + 1),
                                    why, text);
                continue;
            }
            most = std::max(most, *v);
            largest = std::max(largest, std::fabs(*v) * 0.01);
        }
    scales.messages << unreadable.lines();
    scales.hasNormalDisplacement = most > 0 && std::isfinite(largest) && largest < kLargestScale;
    scales.displacementRange = 2 * largest + 0.05;
    scales.messages << leftOutOfGraphs(readings, scales);
    return scales;
}

std::array<float, kShearSpecimens> PeakShearStresses(const TextTable &readings)
{
    std::array<float, kShearSpecimens> peak{};
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const float v = float(number(readings, r, kColStress1 + j));
            if (v >= peak[j])
                peak[j] = v;
        }
    return peak;
}

FailureEnvelope FitFailureEnvelope(const TextTable &sample, const TextTable &readings, const QString &ringConstant)
{
    FailureEnvelope e;
    e.tau = PeakShearStresses(readings);
    QStringList left;
    for (int j = 0; j < kShearSpecimens; ++j) {
        // A specimen is a point of the line when it has a normal stress and a shear stress; a blank is no 0.
        const std::optional<double> sigma = strictNumber(sample.cell(kRowNormalStress, kShearFirstSpecimenColumn + j));
        bool stressed = false;
        for (int r = kShearFirstReadingRow; r < readings.rows() && !stressed; ++r)
            stressed = strictNumber(readings.cell(r, kColStress1 + j)).has_value();
        e.sigma[j] = sigma.value_or(0);
        e.inFit[j] = sigma && stressed;
        e.tauMax = std::max(e.tauMax, e.tau[j]);
        if (!e.inFit[j])
            left << QStringLiteral("The failure envelope leaves out %1: it has no %2.")
                        .arg(specimenName(j), sigma ? QStringLiteral("shear stress") : QStringLiteral("normal stress"));
    }
    e.axisTop = EnvelopeAxisTop(e.tauMax);
    e.step = e.axisTop / 10;
    if (e.axisTop == 0) {
        e.messages << (std::isfinite(e.tauMax) ? noShearStress() : stressTooLarge());
        return e;
    }
    e.messages << left;
    const int points = int(std::count(e.inFit.begin(), e.inFit.end(), true));
    if (points < 2) {
        e.messages << QStringLiteral("The failure envelope needs at least two specimens with a normal stress and a "
                                     "shear stress.");
        return e;
    }
    // Sums, means, slope and cohesion stored in single precision, each expression worked in double.
    LineSums<float, double> sums;
    for (int j = 0; j < kShearSpecimens; ++j)
        if (e.inFit[j])
            sums.add(e.sigma[j], e.tau[j]);
    const LineFit<float, double> fit = fitLine(sums, InterceptForm::FromMeans);
    if (fit.status == LineFitStatus::NotFinite) {
        e.messages << QStringLiteral("The normal stresses are too large for the failure envelope.");
        return e;
    }
    if (!fit.ok()) {
        e.messages << QStringLiteral("The normal stresses are equal: the failure envelope needs specimens "
                                     "under different normal loads.");
        return e;
    }
    e.slope = fit.slope;
    e.cohesion = fit.intercept;
    e.fitted = true;
    const double sigma3 = e.sigma[2];
    if (e.inFit[2] && sigma3 != 0) {
        e.lineEndSigma = sigma3;
        e.lineEndTau = double(e.slope) * sigma3 + e.cohesion;
        e.phi = std::atan((e.lineEndTau - e.cohesion) / sigma3) * 180 / kPi;
    } else {
        std::optional<double> largest;
        for (int j = 0; j < kShearSpecimens; ++j)
            if (e.inFit[j])
                largest = std::max(largest.value_or(e.sigma[j]), e.sigma[j]);
        e.lineEndSigma = largest.value_or(0);
        e.lineEndTau = double(e.slope) * e.lineEndSigma + e.cohesion;
        e.phi = std::atan(double(e.slope)) * 180 / kPi;
        if (e.inFit[2])
            e.messages << QStringLiteral("The normal stress of specimen 3 is 0: the friction angle is taken from "
                                         "the slope of the line.");
    }
    // A line steeper than 60 degrees or falling comes of a slipped load, ring constant or reading, not of a soil: its
    // angle, cohesion and line are no result and are named with the inputs they come from.
    // What the line is worked from, as a message asks to check it: "Normal load 10, 20, 40 kg, Proving Ring ...".
    const auto inputs = [&] {
        QStringList loads;
        for (int j = 0; j < kShearSpecimens; ++j)
            if (e.inFit[j])
                loads << readableText(sample.cell(kRowNormalLoad, kShearFirstSpecimenColumn + j).trimmed());
        const QString k = ringConstant.trimmed();
        return QStringLiteral("Normal load %1 kg%2 and the readings")
            .arg(loads.join(QStringLiteral(", ")),
                 k.isEmpty() ? QString() : QStringLiteral(", Proving Ring Constant(K) %1").arg(readableText(k)));
    };
    if (!withinBounds(Quantity::FrictionAngle, e.phi)) {
        const QuantityBounds bounds = boundsOf(Quantity::FrictionAngle);
        e.messages << QStringLiteral("The Internal Friction Angle would be %1 degree, beyond %2 to %3 degrees: check "
                                     "%4. It, the cohesion and the line are left blank.")
                          .arg(Format(e.phi, u"#0.000"), plainText(bounds.low), plainText(bounds.high), inputs());
        e.fitted = false;
        return e;
    }
    // A line meeting the axis further below 0 than peaks scatter, or above a hard clay's cohesion, gives no cohesion a
    // soil has: the cohesion is named and left blank, the angle and the line stand as fitted.
    const QString cohesion = Format(e.cohesion, u"#0.000");
    if (const std::optional<double> shown = strictNumber(cohesion);
        shown && (*shown < kLeastCohesion || *shown > kMostCohesion))
        e.messages << QStringLiteral("The Cohesion would be %1 ksc, beyond %2 to %3 ksc: check %4. It is left blank.")
                          .arg(cohesion, plainText(kLeastCohesion), plainText(kMostCohesion), inputs());
    else
        e.cohesionText = QStringLiteral("= ") + cohesion + QStringLiteral("   ksc");
    e.phiText = QStringLiteral("= ") + Format(e.phi, u"#0.000") + QStringLiteral("   degree");
    e.equationText = QStringLiteral("     ") + Format(e.cohesion, u"#0.000") + QStringLiteral(" + ") +
                     Format(e.slope, u"#0.000") + QStringLiteral("x");
    return e;
}

} // namespace gv
