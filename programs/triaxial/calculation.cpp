#include "programs/triaxial/calculation.h"

#include "frame/form/readingjudge.h"
#include "frame/form/resultplaces.h"

#include "frame/project/columnfit.h"
#include "platform/textnum.h"
#include "tools/linefit.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gv {

namespace {

constexpr QStringView kTwoDecimals = u"#0.00";
// The effective cell pressure: 0 (no confinement) is a pressure, below 0 none.
constexpr Allowed kCellPressure = Allowed::ZeroOrMore;

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

void addOnce(QStringList &list, const QString &message)
{
    if (!message.isEmpty() && !list.contains(message))
        list.append(message);
}

QString specimenPrefix(int specimen)
{
    return QStringLiteral("Specimen %1: ").arg(specimen);
}

// A caption as a list of inputs to check names it: without the unit the form shows after it ("Ring Constant
// (kg/div.)" -> "Ring Constant").
QString bareCaption(const QString &caption)
{
    static const QRegularExpression unit(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
    return QString(caption).remove(unit);
}

QString boxCaption(int box)
{
    return bareCaption(QString::fromLatin1(kTriaxialParameterCaptions[box]));
}

QString columnCaption(int column)
{
    return bareCaption(triaxialHeadingCaption(column));
}

// Inputs as a sentence lists them before its full stop, which ends "Excess Pore Press." too.
QString namesBeforeStop(const QStringList &inputs)
{
    QString names = listed(inputs);
    if (names.endsWith(u'.'))
        names.chop(1);
    return names;
}

// Inputs to check, as a sentence names them: "the Load Reading, Ring Constant and Sample Diameter".
QString checkList(const QStringList &inputs)
{
    return QStringLiteral("the ") + namesBeforeStop(inputs);
}

// The computed texts of one row, columns 1, 2 and 4 to 10.
struct RowTexts {
    QString strain, area, load, deviator, horizontal, vertical, ratio, p, q;
};

void writeRow(TextTable &grid, int row, const RowTexts &t)
{
    grid.setCell(row, kColStrain, t.strain);
    grid.setCell(row, kColArea, t.area);
    grid.setCell(row, kColLoad, t.load);
    grid.setCell(row, kColDeviator, t.deviator);
    grid.setCell(row, kColHorizontal, t.horizontal);
    grid.setCell(row, kColVertical, t.vertical);
    grid.setCell(row, kColRatio, t.ratio);
    grid.setCell(row, kColP, t.p);
    grid.setCell(row, kColQ, t.q);
}

} // namespace

QString triaxialHeadingCaption(int column)
{
    QStringList lines;
    for (const char *line : kTriaxialHeadings[column])
        if (!QString::fromLatin1(line).trimmed().isEmpty())
            lines << QString::fromLatin1(line);
    return lines.join(u' ');
}

int triaxialTypedRows(const TextTable &grid)
{
    for (int i = grid.rows() - 1; i >= 0; --i)
        for (int c : {kColDeform, kColReading, kColVolume, kColPorePressure})
            if (!isBlank(grid.cell(i, c)))
                return i + 1;
    return 0;
}

TriaxialCalcStatus CalculateReadings(const TriaxialSpecimenParameters &parameters, int specimen, TextTable &grid)
{
    TriaxialCalcStatus status;
    if (specimen < 1 || specimen > kTriaxialSpecimens) {
        status.messages.append(QStringLiteral("There is no specimen %1.").arg(specimen));
        return status;
    }
    const QString who = specimenPrefix(specimen);
    const int readings = triaxialTypedRows(grid);
    // Past the readings nothing computed may stay; seeded blanks are left as they are.
    for (int i = readings; i < grid.rows(); ++i)
        for (int c :
             {kColStrain, kColArea, kColLoad, kColDeviator, kColHorizontal, kColVertical, kColRatio, kColP, kColQ})
            if (!isBlank(grid.cell(i, c)))
                grid.setCell(i, c, QString());
    if (readings == 0)
        return status;

    // Every input is read strictly and named as the form shows it; the lines come in the order they are found.
    MissingInputs missing;
    qsizetype shown = 0;  // lines of `missing` already in the messages
    QStringList problems; // the other problems found since, each said once
    auto take = [&] {
        for (; shown < missing.lines().size(); ++shown)
            addOnce(status.messages, missing.lines()[shown]);
        for (const QString &problem : problems)
            addOnce(status.messages, problem);
        problems.clear();
    };
    auto parameter = [&](const QString &text, int box, Allowed allowed) {
        return missing.read(text, who + QString::fromLatin1(kTriaxialParameterCaptions[box]), allowed);
    };
    // The ring constant and the sample's sizes are above 0, the cell pressure 0 or more; the readings keep their
    // sign.
    const std::optional<double> ring = parameter(parameters.ring, 2, Allowed::AboveZero);
    const std::optional<double> cell = parameter(parameters.cell, 5, kCellPressure);
    const std::optional<double> diameter = parameter(parameters.samdia, 6, Allowed::AboveZero);
    const std::optional<double> height = parameter(parameters.samhei, 7, Allowed::AboveZero);
    const QStringView loadPattern = specimen == 1 ? QStringView(u"#0.000") : kTwoDecimals;
    constexpr double pi = 22.0 / 7.0;

    // A box a message is about, named with the value typed.
    auto box = [&](int b, const QString &typed) {
        return QStringLiteral("the %1 %2")
            .arg(QString::fromLatin1(kTriaxialParameterCaptions[b]), readableText(typed.trimmed()));
    };
    const QString cellNamed = box(5, parameters.cell), diameterNamed = box(6, parameters.samdia);
    // The inputs a result is worked from, named without units or values: the form shows them.
    const QString ringName = boxCaption(2), cellName = boxCaption(5), diameterName = boxCaption(6),
                  heightName = boxCaption(7), deformName = columnCaption(kColDeform),
                  readingName = columnCaption(kColReading), poreName = columnCaption(kColPorePressure);
    const QStringList sizes = {deformName, heightName};
    const QStringList areaInputs = {diameterName, deformName, heightName};
    const QStringList load = {readingName, ringName};
    const QStringList deviator = {readingName, ringName, diameterName};
    const QStringList stresses = {cellName, readingName, ringName, diameterName};
    const QStringList effective = {poreName, cellName, readingName, ringName, diameterName};

    // The readings one cause strikes, said once after the readings with their readings as ranges: a value too
    // wide for its column or too large to show (by the quantity and the inputs it is worked from), and a strain
    // of 100 % or more.
    struct Strike {
        QString quantity;
        QStringList inputs;
        bool tooLarge = false;
        QList<int> readings;
        QString first;  // the value at the first reading, as a message names it
        QString beyond; // the bounds of a stress above any a soil takes; empty for a value too wide
    };
    QList<Strike> strikes;
    Strike fullStrain;
    int reading = 0; // the reading a value too wide is named at
    // A value that is no number or too wide for its column is not written: it could not be saved. A stress above
    // any a soil takes (a ring constant typed x100) is no result either: it is left blank with what follows from it.
    // A value beyond `range` (either side) is struck the same way, as one its test cannot give.
    auto fit = [&](double value, QStringView pattern, const QString &quantity, const QStringList &inputs,
                   Quantity bounded = Quantity::Unbounded, const QuantityBounds *range = nullptr) {
        const ColumnText text = formatForColumn(value, pattern, kTriaxialValueWidth);
        const double shown = text.fits ? Val(text.text) : value;
        const bool above =
            text.fits && (range ? shown < range->low || shown > range->high : value > boundsOf(bounded).high);
        if (!text.fits || above) {
            const bool tooLarge = text.text.isEmpty();
            auto it = std::find_if(strikes.begin(), strikes.end(), [&](const Strike &k) {
                return k.quantity == quantity && k.inputs == inputs && k.tooLarge == tooLarge &&
                       k.beyond.isEmpty() != above;
            });
            if (it == strikes.end()) {
                strikes.append({quantity,
                                inputs,
                                tooLarge,
                                {},
                                readableText(text.text),
                                above ? (range ? range->what : boundsOf(bounded).what) : QString()});
                it = strikes.end() - 1;
            }
            it->readings << reading;
            return QString();
        }
        return text.stored();
    };

    // The horizontal pressure is the cell pressure at every reading: worked out and named once.
    QString horizontal;
    if (cell) {
        const ColumnText text = formatForColumn(*cell, kTwoDecimals, kTriaxialValueWidth);
        if (text.fits && !withinBounds(Quantity::SoilStressTm2, *cell))
            problems.append(who + QStringLiteral("%1 gives a horizontal pressure of %2, beyond %3: it is left blank at "
                                                 "every reading, with what is worked from it.")
                                      .arg(cellNamed, text.text, boundsOf(Quantity::SoilStressTm2).what));
        else if (!text.fits)
            problems.append(who + QStringLiteral("%1 gives a horizontal pressure %2: it is left blank at every "
                                                 "reading, with what is worked from it.")
                                      .arg(cellNamed, text.text.isEmpty()
                                                          ? QStringLiteral("too large to show")
                                                          : QStringLiteral("of %1, too wide for its column of %2 "
                                                                           "characters")
                                                                .arg(readableText(text.text))
                                                                .arg(kTriaxialValueWidth)));
        horizontal = withinBounds(Quantity::SoilStressTm2, *cell) ? text.stored() : QString();
    }
    const double sigma3 = Val(horizontal);
    if (!horizontal.isEmpty() && sigma3 == 0)
        problems.append(who +
                        QStringLiteral("%1 shows as 0.00: the principal stress ratio is left blank.").arg(cellNamed));
    // Named when it is no number or below 0 (by `missing`), beyond a soil's or too wide, or shown as 0.00.
    status.cellNamed = !cell || !problems.isEmpty();
    // What the specimen's boxes say of it, judged by the test's practice: a specimen is cut 2 to 2.5 times as high as
    // it is wide (1.5 to 3 allowed), a back pressure stays within the cell's 1000 t/m^2, and a consolidated specimen
    // loses some of its water (a swelling one takes some up) but never half of it nor half as much again.
    // "20.00 times" another value; a ratio no one would read is said as far from it.
    const auto times = [](double ratio) {
        const QString shown = Format(ratio, u"0.00");
        return shown.size() <= 8
                   ? QStringLiteral("%1 times").arg(shown)
                   : QStringLiteral("far %1").arg(ratio > 1 ? QStringLiteral("above") : QStringLiteral("below"));
    };
    // The height against the diameter is said after the readings, unless a strain or an area they give named them.
    QString slender;
    if (diameter && height) {
        const double ratio = *height / *diameter;
        if (ratio < kTriaxialSlenderLow || ratio > kTriaxialSlenderHigh)
            slender = who + QStringLiteral("%1 is %2 %3, beyond the %4 to %5 a specimen is cut to: check them.")
                                .arg(box(7, parameters.samhei), times(ratio), box(6, parameters.samdia),
                                     Format(kTriaxialSlenderLow, u"0.0"), Format(kTriaxialSlenderHigh, u"0.0"));
    }
    if (ring && *ring < kTriaxialRingLow)
        problems.append(who +
                        QStringLiteral("%1 lies below the %2 kg/div of the most sensitive proving ring: check it.")
                            .arg(box(2, parameters.ring), Format(kTriaxialRingLow, u"0.00")));
    if (const std::optional<double> back = strictNumber(parameters.invol);
        back && (*back < 0 || *back > kTriaxialBackPressureHigh))
        problems.append(who + QStringLiteral("%1 lies beyond the 0 to %2 t/m^2 a triaxial cell holds: check it.")
                                  .arg(box(8, parameters.invol), Format(kTriaxialBackPressureHigh, u"0")));
    if (const std::optional<double> wi = strictNumber(parameters.inwc), wf = strictNumber(parameters.fiwc);
        wi && wf && *wi > 0 && *wf > 0 && (*wf / *wi < 0.5 || *wf / *wi > 1.5))
        problems.append(who + QStringLiteral("%1 is %2 %3: a specimen neither loses half of its water nor takes up "
                                             "half as much again; check them.")
                                  .arg(box(4, parameters.fiwc), times(*wf / *wi), box(3, parameters.inwc)));
    take();

    for (int i = 0; i < readings; ++i) {
        reading = i + 1;
        auto typed = [&](int column) {
            const QString name = QStringLiteral("%1, reading %2").arg(triaxialHeadingCaption(column)).arg(reading);
            return missing.read(grid.cell(i, column), who + name);
        };
        const std::optional<double> deform = typed(kColDeform);
        const std::optional<double> loadReading = typed(kColReading);
        const std::optional<double> pore = typed(kColPorePressure);

        // Each value is read back from the text it was written as, so later columns use the shown value; each
        // is worked out when what it needs is there, whatever else of the reading is missing.
        RowTexts t;
        t.horizontal = horizontal;
        if (deform && height)
            t.strain = fit(*deform * 0.01 / (*height * 10) * 100, kTwoDecimals, QStringLiteral("strain"), sizes);
        if (!t.strain.isEmpty() && diameter) {
            const double remaining = 1 - Val(t.strain) / 100;
            // At 100 % the corrected area divides by 0; beyond it, it turns negative.
            if (remaining <= 0) {
                if (fullStrain.readings.isEmpty())
                    fullStrain.first = t.strain;
                fullStrain.readings << reading;
            } else {
                // One that shows 0.00 is named as too small below.
                const double area = *diameter * *diameter * pi / 4 / remaining;
                t.area = fit(area, kTwoDecimals, QStringLiteral("corrected area"), areaInputs, Quantity::Unbounded,
                             Val(Format(area, kTwoDecimals)) == 0 ? nullptr : &kTriaxialArea);
                if (!t.area.isEmpty() && Val(t.area) == 0) {
                    problems.append(who +
                                    QStringLiteral("%1 is too small: the corrected area is 0.00.").arg(diameterNamed));
                    t.area.clear();
                }
            }
        }
        if (loadReading && ring)
            t.load = fit(*loadReading * *ring, loadPattern, QStringLiteral("load"), load, Quantity::Unbounded,
                         &kTriaxialLoad);
        if (!t.load.isEmpty() && !t.area.isEmpty())
            t.deviator = fit(Val(t.load) / Val(t.area) * 10, kTwoDecimals, QStringLiteral("deviator stress"), deviator,
                             Quantity::SoilStressTm2);
        if (!t.horizontal.isEmpty() && !t.deviator.isEmpty())
            t.vertical = fit(sigma3 + Val(t.deviator), kTwoDecimals, QStringLiteral("vertical pressure"), stresses,
                             Quantity::SoilStressTm2);
        if (!t.vertical.isEmpty()) {
            const double sigma1 = Val(t.vertical);
            if (sigma3 != 0)
                t.ratio = fit(sigma1 / sigma3, kTwoDecimals, QStringLiteral("principal stress ratio"), stresses,
                              Quantity::Unbounded, &kTriaxialRatio);
            if (pore)
                t.p = fit((sigma3 + sigma1) / 2 - *pore, kTwoDecimals, QStringLiteral("p'"), effective,
                          Quantity::SoilStressTm2);
            t.q = fit((sigma1 - sigma3) / 2, kTwoDecimals, QStringLiteral("q'"), stresses, Quantity::SoilStressTm2);
        }
        writeRow(grid, i, t);
        const QString computed[] = {t.strain, t.area, t.load, t.deviator, t.horizontal, t.vertical, t.ratio, t.p, t.q};
        if (std::all_of(std::begin(computed), std::end(computed), [](const QString &v) { return !v.isEmpty(); }))
            ++status.rowsComputed;
        else
            ++status.rowsBlanked;
        take();
    }
    // What struck several readings, once each.
    const auto runs = [](const QList<int> &r) {
        return namedRuns(r, QStringLiteral("reading"), QStringLiteral("readings"), u"–");
    };
    if (!fullStrain.readings.isEmpty()) {
        const bool many = fullStrain.readings.size() > 1;
        problems.append(who + (many ? QStringLiteral("%1 have a strain of 100 % or more (%2 % at reading %3): their "
                                                     "areas and stresses are left blank and out of the graphs and "
                                                     "failure. Check %4.")
                                          .arg(runs(fullStrain.readings), fullStrain.first)
                                          .arg(fullStrain.readings.first())
                                          .arg(checkList(sizes))
                                    : QStringLiteral("%1 has a strain of %2 %, 100 % or more: its area and stresses "
                                                     "are left blank and out of the graphs and failure. Check %3.")
                                          .arg(runs(fullStrain.readings), fullStrain.first, checkList(sizes))));
    }
    // Stresses beyond a soil's are one cause whichever quantity shows them (a vertical pressure, then from a later
    // reading the deviator stress itself): one line with all their readings and the inputs of each, said where the
    // first of them was found, its first value named.
    // Values beyond their bounds are one cause too, whatever bounds: a ring constant typed x100 gives loads beyond a
    // frame's and deviator stresses beyond a soil's at once, said in one line.
    QList<Strike> said;
    QList<QList<std::pair<QString, QString>>> quantities; // of each line said: a quantity and the bounds it is beyond
    for (const Strike &k : std::as_const(strikes)) {
        auto it = k.beyond.isEmpty()
                      ? said.end()
                      : std::find_if(said.begin(), said.end(), [&](const Strike &s) { return !s.beyond.isEmpty(); });
        if (it == said.end()) {
            said.append(k);
            quantities.append({{k.quantity, k.beyond}});
            continue;
        }
        for (int r : k.readings)
            if (!it->readings.contains(r))
                it->readings.append(r);
        std::sort(it->readings.begin(), it->readings.end());
        for (const QString &input : k.inputs)
            if (!it->inputs.contains(input))
                it->inputs.append(input);
        auto &named = quantities[it - said.begin()];
        if (!named.contains(std::pair{k.quantity, k.beyond}))
            named.append({k.quantity, k.beyond});
    }
    for (qsizetype n = 0; n < said.size(); ++n) {
        const Strike &k = said[n];
        const bool many = k.readings.size() > 1;
        if (!k.beyond.isEmpty()) {
            // "a vertical pressure or deviator stress beyond <a soil's> or a load beyond <a frame's>"
            QStringList bounds, parts;
            for (const auto &q : quantities[n])
                if (!bounds.contains(q.second))
                    bounds << q.second;
            for (const QString &b : std::as_const(bounds)) {
                QStringList named;
                for (const auto &q : quantities[n])
                    if (q.second == b)
                        named << q.first;
                parts << QStringLiteral("a %1 beyond %2").arg(named.join(QStringLiteral(" or ")), b);
            }
            const QString first =
                many ? QStringLiteral("%1 at reading %2").arg(k.first).arg(k.readings.first()) : k.first;
            problems.append(who + QStringLiteral("%1 %2 %3 (%4): left blank with what follows. Check %5.")
                                      .arg(runs(k.readings), many ? QStringLiteral("give") : QStringLiteral("gives"),
                                           parts.join(QStringLiteral(" or ")), first, checkList(k.inputs)));
            continue;
        }
        const QString what = k.tooLarge ? QStringLiteral("a %1 too large to show").arg(k.quantity)
                             : many ? QStringLiteral("a %1 too wide for its column of %2 characters (%3 at reading %4)")
                                          .arg(k.quantity)
                                          .arg(kTriaxialValueWidth)
                                          .arg(k.first)
                                          .arg(k.readings.first())
                                    : QStringLiteral("a %1 of %2, too wide for its column of %3 characters")
                                          .arg(k.quantity, k.first)
                                          .arg(kTriaxialValueWidth);
        problems.append(who + QStringLiteral("%1 %2 %3: check %4.")
                                  .arg(runs(k.readings), many ? QStringLiteral("give") : QStringLiteral("gives"), what,
                                       checkList(k.inputs)));
    }
    if (!slender.isEmpty() && fullStrain.readings.isEmpty() &&
        std::none_of(status.messages.begin(), status.messages.end(),
                     [&](const QString &m) { return m.contains(diameterNamed) || m.contains(heightName); }) &&
        std::none_of(problems.begin(), problems.end(),
                     [&](const QString &m) { return m.contains(diameterNamed) || m.contains(heightName); }))
        problems.append(slender);
    take();
    return status;
}

TriaxialPeak FindPeakDeviatorStress(int specimen, const TextTable &grid, const QString &cellText)
{
    TriaxialPeak peak;
    if (specimen != 1 && triaxialTypedRows(grid) == 0)
        return peak;
    peak.analysed = true;
    const QString who = specimenPrefix(specimen);
    // A cell pressure that is no number is named, and its box stays blank rather than show the text.
    MissingInputs missing;
    const std::optional<double> cell =
        missing.read(cellText, who + QString::fromLatin1(kTriaxialParameterCaptions[5]), kCellPressure);
    peak.boxes.confining = cell ? cellText : QString();
    if (!cell)
        peak.blanks << missing.lines().constLast().chopped(1) + QStringLiteral(": the effective confining pressure "
                                                                               "and the Mohr circle are left out.");

    // A reading slipped by a digit or a unit is no state of the soil: a load reading or excess pore pressure ten times
    // above or below both its neighbours (the 0 before the load or the pressure takes hold compared with none), or a
    // deformation that does not rise past the one before it (those below 0 are named with the graphs). Each is named
    // with its readings; no failure is taken from a slipped load or deformation.
    const auto column = [&grid](int c, bool zeroCounts) {
        Readings values;
        for (int i = 0; i < grid.rows(); ++i) {
            const std::optional<double> v = strictNumber(grid.cell(i, c));
            values << (v && (zeroCounts ? *v >= 0 : *v != 0) ? v : std::nullopt);
        }
        return values;
    };
    // Loads rise from the start of the shearing: a first load standing three times above the next two is slipped too.
    const QList<int> jumps = jumpsAgainstNeighbours(column(kColReading, false), 10, 3);
    // A deformation at a strain of 100 % or more is named by Calculate and judged no further.
    Readings deforms = column(kColDeform, true);
    for (int i = 0; i < grid.rows(); ++i)
        if (const std::optional<double> strain = strictNumber(grid.cell(i, kColStrain)); !strain || *strain >= 100)
            deforms[i] = std::nullopt;
    const QList<int> unordered = outOfRisingOrder(deforms);
    const QList<int> poreJumps = jumpsAgainstNeighbours(column(kColPorePressure, false));
    const auto name = [&](const QList<int> &rows, int c, const QString &how, const QString &out) {
        if (rows.isEmpty())
            return;
        QList<int> readings;
        for (int row : rows)
            readings << row + 1;
        const bool one = rows.size() == 1;
        peak.problems << who +
                             QStringLiteral("%1 at %2 (%3 at reading %4) %5%6; check %7.")
                                 .arg(triaxialHeadingCaption(c),
                                      namedRuns(readings, QStringLiteral("reading"), QStringLiteral("readings"), u"–"),
                                      readableText(grid.cell(rows.first(), c).trimmed()))
                                 .arg(readings.first())
                                 .arg(how,
                                      out.isEmpty() ? QString()
                                                    : QStringLiteral(": %1 out of the failure")
                                                          .arg(one ? QStringLiteral("it is left")
                                                                   : QStringLiteral("they are left")),
                                      one ? QStringLiteral("it") : QStringLiteral("them"));
    };
    name(jumps, kColReading, QStringLiteral("stands ten times or more above or below both neighbours"),
         QStringLiteral("out"));
    name(unordered, kColDeform, QStringLiteral("does not rise past the deformation read before it"),
         QStringLiteral("out"));
    name(poreJumps, kColPorePressure, QStringLiteral("stands ten times or more above or below both neighbours"),
         QString());
    // Rows without a deviator stress (never computed, or blanked for a missing input) are no readings; nor is a
    // load reading that jumps against its neighbours.
    auto deviatorOf = [&grid, &jumps, &unordered](int row) -> std::optional<double> {
        if (jumps.contains(row) || unordered.contains(row))
            return std::nullopt;
        const QString text = grid.cell(row, kColDeviator);
        const double value = Val(text);
        if (isBlank(text) || !std::isfinite(value))
            return std::nullopt;
        return value;
    };
    double maxDeviator = 0;
    for (int i = 1; i < grid.rows(); ++i) {
        const std::optional<double> value = deviatorOf(i);
        if (value && !(*value < maxDeviator))
            maxDeviator = *value;
    }
    for (int i = 1; i < grid.rows() && peak.failureRow < 0; ++i) {
        const std::optional<double> value = deviatorOf(i);
        if (value && *value == maxDeviator)
            peak.failureRow = i;
    }

    if (peak.failureRow < 0) {
        peak.boxes.maxDeviator.clear();
        peak.boxes.strainAtFailure.clear();
        // What is missing is named: the load readings or the stresses left blank, else stresses all below 0.
        bool anyStress = false, anyReading = false;
        for (int i = 1; i < grid.rows(); ++i) {
            anyStress = anyStress || deviatorOf(i).has_value();
            anyReading = anyReading || !isBlank(grid.cell(i, kColReading));
        }
        const QString why =
            who + (grid.rows() < 2 ? QStringLiteral("there is no reading after the first one, so no failure can be "
                                                    "found.")
                   : anyStress     ? QStringLiteral("no deviator stress of 0 or more after the first reading, so no "
                                                        "failure can be found.")
                   : anyReading    ? QStringLiteral("the deviator stresses after the first reading are blank, so no "
                                                       "failure can be found.")
                                   : QStringLiteral("%1 is blank at every reading after the first, so there is no "
                                                       "deviator stress and no failure can be found.")
                                      .arg(triaxialHeadingCaption(kColReading)));
        (grid.rows() < 2 || anyStress ? peak.problems : peak.blanks) << why;
        peak.problems = peak.blanks + peak.problems;
        return peak;
    }
    // A reading read whole (its deformation and load reading numbers) after the last one with a deviator stress
    // was left out for what it gives (a strain of 100 % or more, a stress beyond a soil's): the test went on past
    // where the curve ends, so its largest stress is no failure the test gave.
    int lastStress = peak.failureRow;
    for (int i = peak.failureRow + 1; i < grid.rows(); ++i)
        if (deviatorOf(i))
            lastStress = i;
    for (int i = lastStress + 1; i < grid.rows(); ++i)
        if (!jumps.contains(i) && !unordered.contains(i) && strictNumber(grid.cell(i, kColDeform)) &&
            strictNumber(grid.cell(i, kColReading))) {
            peak.failureRow = -1;
            // Calculate's line in the same box names those readings out of the failure: said there, not again.
            peak.blanks
                << who + QStringLiteral("its curve, cut short at reading %1, gives no failure.").arg(lastStress + 1);
            peak.problems = peak.blanks + peak.problems;
            return peak;
        }
    peak.failed = true;
    peak.maxDeviator = maxDeviator;
    const QString pore =
        QStringLiteral("%1, reading %2").arg(triaxialHeadingCaption(kColPorePressure)).arg(peak.failureRow + 1);
    if (const std::optional<double> u = missing.read(grid.cell(peak.failureRow, kColPorePressure), who + pore)) {
        peak.poreAtFailure = toSingle(*u);
        peak.poreKnown = std::isfinite(peak.poreAtFailure);
        if (!peak.poreKnown)
            peak.problems << who + pore + QStringLiteral(" is too large: the Mohr circle is left out.");
    } else {
        peak.blanks << missing.lines().constLast().chopped(1) + QStringLiteral(" at failure: the Mohr circle is "
                                                                               "left out.");
    }
    peak.problems = peak.blanks + peak.problems;
    peak.boxes.maxDeviator = plainText(maxDeviator);
    peak.boxes.strainAtFailure = plainText(Val(grid.cell(peak.failureRow, kColStrain)));
    return peak;
}

std::optional<TriaxialPathPoint> FailurePathPoint(int specimen, const TextTable &grid, const TriaxialPeak &peak,
                                                  QStringList &problems, QStringList *blanks)
{
    if (!peak.analysed || !peak.failed)
        return std::nullopt;
    // The failure state is one row: p' and q' are read where the deviator stress peaks, never as maxima of their own.
    MissingInputs missing;
    auto read = [&](int column) -> std::optional<float> {
        const QString name =
            QStringLiteral("%1, reading %2").arg(triaxialHeadingCaption(column)).arg(peak.failureRow + 1);
        const std::optional<double> value =
            missing.read(grid.cell(peak.failureRow, column), specimenPrefix(specimen) + name);
        if (value && !std::isfinite(toSingle(*value))) {
            problems << specimenPrefix(specimen) + name +
                            QStringLiteral(" is too large at failure: the specimen is left out of the failure line.");
            return std::nullopt;
        }
        return value ? std::optional<float>(toSingle(*value)) : std::nullopt;
    };
    const std::optional<float> p = read(kColP);
    const std::optional<float> q = read(kColQ);
    for (const QString &line : missing.lines()) {
        problems << line.chopped(1) + QStringLiteral(" at failure: the specimen is left out of the failure line.");
        if (blanks)
            *blanks << problems.constLast();
    }
    if (!p || !q)
        return std::nullopt;
    return TriaxialPathPoint{*p, *q};
}

std::optional<TriaxialFailureLine> FitStressPathLine(const std::vector<TriaxialPathPoint> &points)
{
    // Sums and the line in single precision, as the results are kept.
    LineSums<float> sums;
    for (const TriaxialPathPoint &point : points)
        sums.add(point.p, point.q);
    const LineFit<float> fit = fitLine(sums, InterceptForm::FromSums);
    if (!fit.ok())
        return std::nullopt;
    TriaxialFailureLine line;
    line.m = fit.slope;
    // A negative intercept is shown as 0; the slope stays as fitted.
    line.a = fit.intercept >= 0 ? fit.intercept : 0;
    line.alpha = std::atan(double(line.m)) * 180 / std::numbers::pi;
    return line;
}

std::optional<MohrCoulombEnvelope> ConvertToMohrCoulomb(const TriaxialFailureLine &line)
{
    constexpr double pi = std::numbers::pi;
    const double t = std::tan(line.alpha * pi / 180);
    // The slope itself decides a line at 45 degrees, whose tangent may round just below 1.
    if (!(std::fabs(t) < 1) || std::fabs(line.m) >= 1)
        return std::nullopt;
    MohrCoulombEnvelope envelope;
    envelope.phi = std::atan(t / std::sqrt(1 - t * t)) * 180 / pi;
    envelope.c = line.a / std::cos(envelope.phi * pi / 180);
    if (!std::isfinite(envelope.phi) || !std::isfinite(envelope.c))
        return std::nullopt;
    return envelope;
}

namespace {

// Readings of each specimen, numbered from 1, where one cause strikes.
using SpecimenReadings = std::array<QList<int>, kTriaxialSpecimens>;

// Where one cause strikes, its readings as ranges: "readings 3–7 of specimen 2", "reading 4 of specimens 1–3" where
// specimens share their readings, groups joined by "and"; `many` when more than one reading is named.
struct ReadingsNamed {
    QString where;
    bool many = false;
};
ReadingsNamed nameReadings(const SpecimenReadings &rows)
{
    ReadingsNamed named;
    named.where = joinedReadingGroups(specimenReadingGroups(QList<QList<int>>(rows.begin(), rows.end()), u"–"));
    qsizetype total = 0;
    for (const QList<int> &r : rows)
        total += r.size();
    named.many = total > 1;
    return named;
}

// The points the graphs leave out, each cause said once with its input and its readings: a strain below 0 (left
// of the deviator stress graph's zero), a deviator stress or q' below 0 (under the zero of both specimen graphs), a
// p' below 0 with q' of 0 or more (left of the stress path graph's zero), and a Mohr circle reaching a negative
// effective stress. The graphs draw from these rows: every row of a grid, row 0 being where a line starts. A specimen
// with both of the last two has one cause, its pore pressure above the cell pressure, said in one line; it is left
// unsaid for a specimen whose cell pressure `said` names (that line names the cause).
struct LeftOut {
    QStringList lines;
    bool poreAboveCell = false; // a line names a pore pressure above the cell pressure
};
LeftOut leftOutOfGraphs(const std::array<TriaxialSpecimenInput, kTriaxialSpecimens> &input,
                        const TriaxialAnalysis &result, const std::array<TriaxialCalcSaid, kTriaxialSpecimens> &said)
{
    SpecimenReadings strain, load, pore, circle, both;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        const TextTable &grid = input[j].readings;
        const bool deviatorGraph = triaxialTypedRows(grid) > 0;
        for (int i = 0; i < grid.rows(); ++i) {
            const std::optional<double> e = strictNumber(grid.cell(i, kColStrain));
            const std::optional<double> d = strictNumber(grid.cell(i, kColDeviator));
            const std::optional<double> p = strictNumber(grid.cell(i, kColP));
            const std::optional<double> q = strictNumber(grid.cell(i, kColQ));
            const bool first = deviatorGraph && e && d; // a point of the deviator stress graph
            const bool path = p && q;                   // a point of the stress path graph
            if (first && *e < 0)
                strain[j] << i + 1;
            if ((first && *d < 0) || (path && *q < 0))
                load[j] << i + 1;
            else if (path && *p < 0)
                pore[j] << i + 1;
        }
        const TriaxialSpecimenResult &s = result.specimens[j];
        if (s.stressesKnown && std::min(s.sigma1, s.sigma3) < 0)
            circle[j] << s.peak.failureRow + 1;
        if (!pore[j].isEmpty() && !circle[j].isEmpty()) {
            both[j] = pore[j];
            if (!both[j].contains(circle[j].first())) {
                both[j] << circle[j].first();
                std::sort(both[j].begin(), both[j].end());
            }
            pore[j].clear();
            circle[j].clear();
        }
        if (said[j].cell) {
            both[j].clear();
            pore[j].clear();
            circle[j].clear();
        }
    }
    const auto specimensWith = [](const SpecimenReadings &rows) {
        return std::count_if(rows.begin(), rows.end(), [](const QList<int> &r) { return !r.isEmpty(); });
    };
    LeftOut out;
    out.poreAboveCell = specimensWith(both) + specimensWith(pore) + specimensWith(circle) > 0;
    QStringList &lines = out.lines;
    // `cause` takes the readings at %1; the rest of the line is said of one reading or of several.
    auto name = [&](const SpecimenReadings &rows, const QString &cause, const QString &one, const QString &many) {
        const ReadingsNamed named = nameReadings(rows);
        if (!named.where.isEmpty())
            lines << cause.arg(named.where) + (named.many ? many : one);
    };
    const QString deform = triaxialHeadingCaption(kColDeform);
    const QString reading = triaxialHeadingCaption(kColReading);
    const QString porePressure = triaxialHeadingCaption(kColPorePressure);
    const QString cell = QString::fromLatin1(kTriaxialParameterCaptions[5]);
    name(strain, QStringLiteral("The ") + deform + QStringLiteral(" at %1 is below 0: "),
         QStringLiteral("its strain lies left of the deviator stress graph's 0, and the graph leaves its point out."),
         QStringLiteral("their strains lie left of the deviator stress graph's 0, and the graph leaves their points "
                        "out."));
    name(load, QStringLiteral("The ") + reading + QStringLiteral(" at %1 is below 0: "),
         QStringLiteral("its deviator stress and q' lie below the 0 of the deviator stress and stress path graphs, "
                        "which leave its points out."),
         QStringLiteral("their deviator stresses and q' lie below the 0 of the deviator stress and stress path "
                        "graphs, which leave their points out."));
    if (const ReadingsNamed named = nameReadings(both); !named.where.isEmpty())
        lines << QStringLiteral("The %1 at %2 is above the %3: the graphs leave out %4 p' below 0 and the Mohr %5 at "
                                "failure.")
                     .arg(bareCaption(porePressure), named.where, bareCaption(cell),
                          named.many ? QStringLiteral("their") : QStringLiteral("its"),
                          specimensWith(both) > 1 ? QStringLiteral("circles") : QStringLiteral("circle"));
    name(pore,
         QStringLiteral("The ") + porePressure +
             QStringLiteral(" at %1 is above the mean of the cell and vertical pressures: "),
         QStringLiteral("its p' lies left of the stress path graph's 0, and the graph leaves its point out."),
         QStringLiteral("their p' lie left of the stress path graph's 0, and the graph leaves their points out."));
    name(circle,
         QStringLiteral("The ") + porePressure + QStringLiteral(" at failure, at %1, is above the ") + cell +
             QStringLiteral(": "),
         QStringLiteral("its Mohr circle reaches a negative effective stress, and the Mohr circle graph leaves it "
                        "out."),
         QStringLiteral("their Mohr circles reach a negative effective stress, and the Mohr circle graph leaves them "
                        "out."));
    return out;
}

} // namespace

TriaxialAnalysis AnalyseFailure(const std::array<TriaxialSpecimenInput, kTriaxialSpecimens> &input,
                                const std::array<TriaxialCalcSaid, kTriaxialSpecimens> &said)
{
    TriaxialAnalysis result;
    result.uu = input[0].parameters.type.trimmed() == QStringLiteral("UU");
    // A cause Calculate named in the same box: what the failure line leaves blank follows from the lines above it.
    const bool causeSaid = std::any_of(said.begin(), said.end(), [](const TriaxialCalcSaid &s) { return s.any; });

    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        TriaxialSpecimenResult &specimen = result.specimens[j];
        specimen.peak = FindPeakDeviatorStress(j + 1, input[j].readings, input[j].parameters.cell);
        for (const QString &problem : specimen.peak.problems)
            if (!said[j].any || !specimen.peak.blanks.contains(problem))
                addOnce(result.messages, problem);
    }

    std::vector<TriaxialPathPoint> points;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        TriaxialSpecimenResult &specimen = result.specimens[j];
        const TextTable &grid = input[j].readings;
        const TriaxialSpecimenBoxes &boxes = specimen.peak.boxes;

        QStringList problems, blanks;
        specimen.failurePoint = FailurePathPoint(j + 1, grid, specimen.peak, problems, &blanks);
        for (const QString &problem : problems)
            if (!said[j].any || !blanks.contains(problem))
                addOnce(result.messages, problem);
        specimen.inFit = specimen.failurePoint.has_value();
        if (specimen.inFit)
            points.push_back(*specimen.failurePoint);

        // The boxes hold what the program wrote (or the cell pressure as typed, read strictly): sigma1' and
        // sigma3' need the confining pressure and, at a failure, its pore pressure.
        const std::optional<double> confining = strictNumber(boxes.confining);
        const double deviator = Val(boxes.maxDeviator);
        const bool failed = specimen.peak.analysed && specimen.peak.failed;
        specimen.stressesKnown = confining && (!failed || specimen.peak.poreKnown);
        if (specimen.stressesKnown) {
            specimen.sigma3 = toSingle(*confining - specimen.peak.poreAtFailure);
            specimen.sigma1 = toSingle(*confining + deviator - specimen.peak.poreAtFailure);
        }

        if (std::isfinite(deviator))
            result.deviatorScale = std::max(result.deviatorScale, toSingle(deviator));
        if (confining && std::isfinite(*confining + deviator))
            result.stressScale = std::max(result.stressScale, *confining + deviator);
        for (int i = 1; i < grid.rows(); ++i) {
            const double p = Val(grid.cell(i, kColP));
            if (std::isfinite(p))
                result.pScale = std::max(result.pScale, p);
        }
        // The last reading the graph plots: one at 100 % strain or more is left out and does not stretch the axis.
        int last = grid.rows() - 1;
        while (last > 0 && Val(grid.cell(last, kColStrain)) >= 100)
            --last;
        const double lastStrain = Val(grid.cell(last, kColStrain));
        if (std::isfinite(lastStrain) && std::fabs(lastStrain) < 1e9)
            result.strainScale = std::max(result.strainScale, int(roundHalfEven(lastStrain)) + 1);
        // Every point the deviator stress graph draws stands in it: an earlier reading with a larger strain (a
        // deformation mistyped) stretches the axis too.
        if (triaxialTypedRows(grid) > 0)
            for (int i = 0; i < grid.rows(); ++i) {
                const std::optional<double> strain = strictNumber(grid.cell(i, kColStrain));
                if (strain && *strain >= 0 && *strain < 100 && strictNumber(grid.cell(i, kColDeviator)))
                    result.strainScale = std::max(result.strainScale, int(roundHalfEven(*strain)) + 1);
            }
    }

    const LeftOut leftOut = leftOutOfGraphs(input, result, said);
    for (const QString &line : leftOut.lines)
        addOnce(result.messages, line);

    if (result.uu) {
        // Mean lines of the graphs: the mean of the specimens that have a value, not of blanks as zeros.
        double sum = 0;
        int count = 0;
        for (const TriaxialSpecimenResult &specimen : result.specimens) {
            if (!specimen.failurePoint || !(specimen.failurePoint->q > 0))
                continue;
            sum += specimen.failurePoint->q;
            ++count;
        }
        if (count > 0)
            result.uuPathLevel = sum / count;
        else
            result.messages.append(QStringLiteral("No specimen has a q' above 0: the stress path graph gets no "
                                                  "UU line."));
        sum = 0;
        count = 0;
        for (const TriaxialSpecimenResult &specimen : result.specimens) {
            if (!specimen.stressesKnown || specimen.sigma1 == 0)
                continue;
            sum += double(specimen.sigma1) - double(specimen.sigma3);
            ++count;
        }
        if (count > 0)
            result.uuMohrLevel = sum / count / 2;
        else
            result.messages.append(QStringLiteral("No specimen has an effective major principal stress above 0 "
                                                  "at failure: the Mohr circle graph gets no UU line."));

        const TriaxialSpecimenResult &first = result.specimens[0];
        if (first.peak.failed) {
            // sigma1' - sigma3' is the peak deviator stress, known without the cell and pore pressures.
            const float half = first.stressesKnown ? toSingle((double(first.sigma1) - double(first.sigma3)) / 2)
                                                   : toSingle(first.peak.maxDeviator / 2);
            // Half a deviator stress past a cohesion any soil has is named and left blank.
            if (double(half) > kTriaxialCohesion.high)
                result.messages.append(
                    QStringLiteral("Specimen 1's half maximum deviator stress, %1 t/m^2, lies beyond "
                                   "%2: a' and c' are left blank.")
                        .arg(readableNumber(half, kTwoDecimals), kTriaxialCohesion.what));
            else {
                result.aText = Format(half, kTwoDecimals);
                result.cText = result.aText;
            }
        }
        result.alphaText = QStringLiteral("0.00");
        result.phiText = QStringLiteral("0.00");
        return result;
    }

    // After the causes Calculate named, the results the failure line leaves blank are said in a line.
    const QString allBlank = QStringLiteral("So a', α', c' and φ' are left blank.");
    const QString envelopeBlank = QStringLiteral("So c' and φ' are left blank.");
    result.line = FitStressPathLine(points);
    if (!result.line) {
        result.messages.append(causeSaid ? allBlank
                                         : QStringLiteral("The failure line needs at least two specimens with a p' "
                                                          "and q' at failure and different p' there: a', α', c' and "
                                                          "φ' are left blank."));
        return result;
    }
    // What p' and q' at failure are worked from, for a message on a line no soil gives; a pore pressure above the
    // cell pressure, said already, is the cause to check.
    const QString workedFrom =
        leftOut.poreAboveCell
            ? QString()
            : QStringLiteral(" Check each specimen's %1.")
                  .arg(namesBeforeStop({boxCaption(2), boxCaption(6), boxCaption(7), boxCaption(5),
                                        columnCaption(kColReading), columnCaption(kColPorePressure)}));
    // A failure line falling as p' grows gives no strength any soil has.
    if (result.line->alpha < 0) {
        result.messages.append(
            causeSaid ? allBlank
                      : QStringLiteral("The failure line falls as p' grows (α' %1 degrees): no soil fails so, "
                                       "and a', α', c' and φ' are left blank.")
                                .arg(readableNumber(result.line->alpha, kTwoDecimals)) +
                            workedFrom);
        result.line.reset();
        return result;
    }
    result.aText = Format(result.line->a, kTwoDecimals);
    result.alphaText = Format(result.line->alpha, kTwoDecimals);
    result.envelope = ConvertToMohrCoulomb(*result.line);
    if (!result.envelope) {
        result.messages.append(causeSaid ? envelopeBlank
                                         : QStringLiteral("The failure line is at 45 degrees or steeper (tan α' ≥ "
                                                          "1): no friction angle φ' exists, so c' and φ' are left "
                                                          "blank.") +
                                               workedFrom);
    }
    // An angle of friction beyond what soils have (0 to 60 degrees) is no soil's: it is named, and left blank.
    if (result.envelope && !withinBounds(Quantity::FrictionAngle, result.envelope->phi)) {
        result.messages.append(
            causeSaid ? envelopeBlank
                      : QStringLiteral("The friction angle φ' %1 lies beyond %2: c' and φ' are left blank.")
                                .arg(readableNumber(result.envelope->phi, kTwoDecimals),
                                     boundsOf(Quantity::FrictionAngle).what) +
                            workedFrom);
        result.envelope.reset();
    }
    // A slope of the failure line past atan(sin 60 degrees) gives no soil's friction angle, named just above: the line
    // itself is no soil's either, and a' and α' are left blank with it.
    if (result.line->alpha > kTriaxialAlpha.high) {
        if (!causeSaid)
            result.messages.append(QStringLiteral("The failure line's α' %1 degrees lies beyond %2: a' and α' are left "
                                                  "blank too.")
                                       .arg(readableNumber(result.line->alpha, kTwoDecimals), kTriaxialAlpha.what));
        result.aText.clear();
        result.alphaText.clear();
        result.line.reset();
        result.envelope.reset();
        return result;
    }
    if (!result.envelope)
        return result;
    // A cohesion past weak rock's is no soil's: named with what it is worked from, and left blank with the line.
    if (result.line->a > kTriaxialCohesion.high || result.envelope->c > kTriaxialCohesion.high) {
        result.messages.append(
            causeSaid ? allBlank
                      : QStringLiteral("The failure line gives a' %1 and c' %2 t/m^2, beyond %3: a', α', c' and φ' are "
                                       "left blank.")
                                .arg(readableNumber(result.line->a, kTwoDecimals),
                                     readableNumber(result.envelope->c, kTwoDecimals), kTriaxialCohesion.what) +
                            workedFrom);
        result.aText.clear();
        result.alphaText.clear();
        result.line.reset();
        result.envelope.reset();
        return result;
    }
    result.cText = Format(result.envelope->c, kTwoDecimals);
    result.phiText = Format(result.envelope->phi, kTwoDecimals);
    return result;
}

} // namespace gv
