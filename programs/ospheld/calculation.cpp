#include "programs/ospheld/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace gv {

const QuantityBounds &beamAreaBounds()
{
    static const QuantityBounds bounds{1, 1000, QStringLiteral("a section of 1 to 1000 cm2")};
    return bounds;
}

const QuantityBounds &woodPlStressBounds()
{
    static const QuantityBounds bounds{100, 1500,
                                       QStringLiteral("a bending stress at P.L. of wood of 100 to 1500 ksc")};
    return bounds;
}

const QuantityBounds &woodRuptureBounds()
{
    static const QuantityBounds bounds{150, 2000, QStringLiteral("a modulus of rupture of wood of 150 to 2000 ksc")};
    return bounds;
}

const QuantityBounds &woodModulusBounds()
{
    static const QuantityBounds bounds{30000, 300000, QStringLiteral("a modulus of wood of 30000 to 300000 ksc")};
    return bounds;
}

const QuantityBounds &woodResilienceBounds()
{
    static const QuantityBounds bounds{0.001, 5,
                                       QStringLiteral("a modulus of resilience of wood of 0.001 to 5 kg-cm/cm3")};
    return bounds;
}

const QuantityBounds &woodShearBounds()
{
    static const QuantityBounds bounds{3, 100, QStringLiteral("a shearing stress of a wooden beam of 3 to 100 ksc")};
    return bounds;
}

const QuantityBounds &beamWorkBounds()
{
    static const QuantityBounds bounds{10, 20000, QStringLiteral("a work of 10 to 20000 kg-cm")};
    return bounds;
}

const QuantityBounds &woodMoistureBounds()
{
    static const QuantityBounds bounds{2, 200, QStringLiteral("a moisture content of wood of 2 to 200 %")};
    return bounds;
}

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

constexpr int kResultWidth = 10;
constexpr int kAreaWidth = 10; // the area's text(10) column of RESULT

const QString kLoadCaption = QStringLiteral("Load (kg)");
const QString kAreaCaption = QStringLiteral("Area (cm^2)");

// An input of a beam: its number, or why it cannot serve ("\"Width(cm)\" is blank"); why is empty when it serves.
struct Input {
    std::optional<double> value;
    QString why;
    QString caption; // as the form shows it, for a message to name it
};

// Reads a typed value strictly; one blank, no number or out of `allowed` is noted in `missing` (when given) as
// "<caption><where>". With `nonZero` a 0 cannot serve either: it divides.
Input readInput(const QString &text, const QString &caption, const QString &where, MissingInputs *missing,
                bool nonZero = false, Allowed allowed = Allowed::AnyValue)
{
    NoNumber why;
    const std::optional<double> v = strictNumber(text, why);
    if (!v) {
        if (missing)
            missing->note(caption + where, why, text);
        return {std::nullopt,
                QStringLiteral("\"%1\" is %2")
                    .arg(caption, why == NoNumber::Blank ? QStringLiteral("blank") : QStringLiteral("not a number")),
                caption};
    }
    if (!allows(allowed, *v)) {
        if (missing)
            missing->noteOutOfRange(caption + where, *v, allowed);
        return {std::nullopt,
                QStringLiteral("\"%1\" is %2: it must be %3")
                    .arg(caption, readableNumber(*v),
                         allowed == Allowed::AboveZero ? QStringLiteral("above 0") : QStringLiteral("0 or more")),
                caption};
    }
    if (nonZero && *v == 0)
        return {std::nullopt, QStringLiteral("\"%1\" is 0").arg(caption), caption};
    return {v, QString(), caption};
}

// A size or weight of a beam: above 0.
Input readSize(const QString &text, const QString &caption, const QString &where, MissingInputs *missing)
{
    return readInput(text, caption, where, missing, false, Allowed::AboveZero);
}

// A load: 0 or more.
Input readLoad(const QString &text, const QString &caption, const QString &where, MissingInputs *missing)
{
    return readInput(text, caption, where, missing, false, Allowed::ZeroOrMore);
}

// ", specimen 1": where a beam's input stands.
QString beamPlace(const QString &number)
{
    return QStringLiteral(", specimen %1").arg(number.trimmed());
}

// Width times depth "#0.00", or why the area is left blank.
QString areaOf(const Input &width, const Input &depth, QString &why)
{
    const auto named = [](const Input &in, const char *otherwise) {
        return in.caption.isEmpty() ? QString::fromLatin1(otherwise) : QStringLiteral("\"%1\"").arg(in.caption);
    };
    for (const Input *in : {&width, &depth})
        if (!in->value) {
            why = in->why;
            return QString();
        }
    const QString text = Format(*width.value * *depth.value, u"#0.00");
    // A section no beam has comes of a slip in a size.
    if (const double area = *width.value * *depth.value;
        std::isfinite(area) && (area < beamAreaBounds().low || area > beamAreaBounds().high)) {
        why = QStringLiteral("%1 (%2) times %3 (%4) gives %5 cm^2, beyond %6")
                  .arg(named(width, "the width"), readableNumber(*width.value), named(depth, "the depth"),
                       readableNumber(*depth.value), readableNumber(area, u"#0.00"), beamAreaBounds().what);
        return QString();
    }
    if (text.size() > kAreaWidth) {
        why =
            QStringLiteral("%1 (%2) times %3 (%4) is wider than its %5 characters")
                .arg(
                    width.caption.isEmpty() ? QStringLiteral("the width") : QStringLiteral("\"%1\"").arg(width.caption),
                    readableNumber(*width.value),
                    depth.caption.isEmpty() ? QStringLiteral("the depth") : QStringLiteral("\"%1\"").arg(depth.caption),
                    readableNumber(*depth.value))
                .arg(kAreaWidth);
        return QString();
    }
    return text;
}

// A result as a line of many results names it, the short name the form clears it by: "P.L. stress".
QString shortName(const QString &caption)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("Bending Stress at P.L."), QStringLiteral("P.L. stress")},
        {QStringLiteral("Modulus of Rupture"), QStringLiteral("rupture modulus")},
        {QStringLiteral("Modulus of Elasticity"), QStringLiteral("elastic modulus")},
        {QStringLiteral("Modulus of Resilience"), QStringLiteral("resilience modulus")},
        {QStringLiteral("Maximum Shearing Stress"), QStringLiteral("shearing stress")},
        {QStringLiteral("Avg.Total Work to Ult. Load"), QStringLiteral("work to ult. load")},
        {QStringLiteral("Moisture Content"), QStringLiteral("moisture content")}};
    return names.value(caption, caption);
}

// Short names that end in the same word said once with it: "the P.L. and shearing stresses and rupture modulus".
QString namedTogether(const QStringList &captions)
{
    QStringList lasts;
    QList<QStringList> heads;
    for (const QString &caption : captions) {
        const QString name = shortName(caption);
        const qsizetype space = name.lastIndexOf(u' ');
        const QString last = name.mid(space + 1);
        const qsizetype k = lasts.indexOf(last);
        if (k < 0) {
            lasts << last;
            heads << QStringList{name.left(std::max<qsizetype>(space, 0))};
        } else {
            heads[k] << name.left(space);
        }
    }
    QStringList said;
    for (qsizetype i = 0; i < lasts.size(); ++i) {
        const QString &last = lasts[i];
        const QString plural = last == QLatin1String("modulus") ? QStringLiteral("moduli")
                               : last.endsWith(u's')            ? last + QStringLiteral("es")
                                                                : last + u's';
        said << (heads[i].size() == 1 ? (heads[i][0].isEmpty() ? last : heads[i][0] + u' ' + last)
                                      : listed(heads[i]) + u' ' + plural);
    }
    return QStringLiteral("the ") + listed(said);
}

} // namespace

SpecimenAxes bendingAxes()
{
    SpecimenAxes a;
    a.xCaption = QStringLiteral("Deformation, cm"); // deflections are typed and used in cm
    a.yCaption = QStringLiteral("Load, kg");
    a.xDivisions = 10;
    a.xRoundedAddend = 0.5;
    a.bands = {{std::numeric_limits<double>::infinity(), 200}};
    a.yDivisionsAddend = 1;
    a.xLabelPattern = QStringLiteral("#0.00");
    a.ySplineStep = QStringLiteral("10");
    return a;
}

SpecimenReadings bendingReadings(const TextTable &readings, const QString &maxDeflection, int specimen,
                                 QStringList *messages)
{
    SpecimenReadings s;
    MissingInputs missing;
    QStringList leftOut; // the readings whose point is not drawn
    const QString beam = QString::number(specimen);
    const std::optional<double> maxDef =
        readInput(maxDeflection, QStringLiteral("Max. Def. (cm)"), beamPlace(beam), &missing).value;
    s.largestX = maxDef.value_or(0);
    if (specimen >= 1 && specimen <= kBendingSpecimens && readings.rows() > 0) {
        // The load axis reaches the last load typed; a trailing row without one does not count.
        for (int r = readings.rows() - 1; r >= 0; --r)
            if (!blank(readings.cell(r, 0))) {
                s.axisY =
                    readLoad(readings.cell(r, 0), kLoadCaption, QStringLiteral(", reading %1").arg(r + 1), &missing)
                        .value;
                break;
            }
        // The beam's readings run to its last deflection; rows below it belong to the other beams.
        int last = -1;
        for (int r = 0; r < readings.rows(); ++r)
            if (!blank(readings.cell(r, specimen)))
                last = r;
        const QString deflection = QStringLiteral("Center Deformation (cm) No.%1").arg(specimen);
        for (int r = 0; r <= last; ++r) {
            const QString d = readings.cell(r, specimen), load = readings.cell(r, 0);
            const QString where = QStringLiteral(", reading %1").arg(r + 1);
            const std::optional<double> x = strictNumber(d);
            // Rows 0 and 1 may stand at no deflection; further down a 0 ends the beam.
            if (x && *x == 0 && r > 1)
                break;
            const bool xOk = readInput(d, deflection, where, &missing).value.has_value();
            const bool yOk = readLoad(load, kLoadCaption, where, &missing).value.has_value();
            if (!xOk || !yOk) {
                leftOut << QString::number(r + 1);
                continue;
            }
            s.points.append({d, load});
            s.readings << r + 1;
            if (!maxDef)
                s.largestX = std::max(s.largestX, *x);
        }
    }
    if (messages) {
        *messages << missing.lines();
        if (!leftOut.isEmpty())
            *messages << QStringLiteral("%1 %2 of specimen No.%3 %4 left out of the graph.")
                             .arg(leftOut.size() > 1 ? QStringLiteral("Readings") : QStringLiteral("Reading"),
                                  leftOut.join(QStringLiteral(", ")), beam,
                                  leftOut.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
        if (!maxDef)
            *messages << QStringLiteral("The deflection axis of specimen No.%1 reaches its largest deflection read.")
                             .arg(beam);
        // Loads and deflections rise together to the beam's failure; a reading far from both its neighbours slipped.
        // Every beam's column is judged, whichever beam's graph is drawn: a slip in one is news at any plot.
        if (specimen >= 1 && specimen <= kBendingSpecimens) {
            Readings loads = readingColumn(readings, 0);
            qsizetype longest = 0;
            for (int n = 1; n <= kBendingSpecimens; ++n)
                longest = std::max(longest, readingColumn(readings, n, 2).size());
            loads = loads.mid(0, longest);
            // A load named as slipped does not judge the deflections read with it.
            QList<int> slippedLoads;
            const QStringList loadLines = judgedCurveColumn(loads, kLoadCaption, true, true, &slippedLoads);
            for (int i : slippedLoads)
                loads[i].reset();
            QStringList deflectionLines;
            for (int n = 1; n <= kBendingSpecimens; ++n) {
                const Readings deflections = readingColumn(readings, n, 2);
                deflectionLines << judgedDeformations(deflections, loads.mid(0, deflections.size()),
                                                      QStringLiteral("Center Deformation (cm) No.%1").arg(n));
            }
            *messages << loadLines << deflectionLines;
        }
    }
    return s;
}

QString sectionArea(const QString &width, const QString &depth)
{
    QString why;
    return areaOf(readSize(width, QString(), QString(), nullptr), readSize(depth, QString(), QString(), nullptr), why);
}

QStringList CalculateSectionAreas(TextTable &sample, int specimen, int leftToResults)
{
    MissingInputs missing;
    QStringList blanked;
    for (int r = 0; r < std::min(sample.rows(), kBendingSpecimens); ++r) {
        bool typed = false;
        for (int c = kWidthCol; c < kBendingSampleCols; ++c)
            typed = typed || (c != kAreaCol && !blank(sample.cell(r, c)));
        const QString number = sample.cell(r, 0).trimmed();
        MissingInputs *named = (typed || r + 1 == specimen) && r + 1 != leftToResults ? &missing : nullptr;
        const Input width = readSize(sample.cell(r, kWidthCol), QStringLiteral("Width(cm)"), beamPlace(number), named);
        const Input depth = readSize(sample.cell(r, kDepthCol), QStringLiteral("Depth(cm)"), beamPlace(number), named);
        QString why;
        const QString area = areaOf(width, depth, why);
        sample.setCell(r, kAreaCol, area);
        if (area.isEmpty() && named)
            blanked << QStringLiteral("\"%1\" of specimen %2 is left blank: %3.").arg(kAreaCaption, number, why);
    }
    return missing.lines() + blanked;
}

QStringList BendingResults::values() const
{
    return {stressPl, rupture, elastic, resilience, shear, work, moisture, loadPl, defPl, a, b, x1, x2};
}

BendingResults BendingResults::fromValues(const QStringList &v)
{
    BendingResults r;
    QString *fields[13] = {&r.stressPl, &r.rupture, &r.elastic, &r.resilience, &r.shear, &r.work, &r.moisture,
                           &r.loadPl,   &r.defPl,   &r.a,       &r.b,          &r.x1,    &r.x2};
    for (int i = 0; i < 13; ++i)
        *fields[i] = v.value(i);
    return r;
}

QStringList CalculateBendingResults(const QStringList &row, BendingResults &r, bool pickAsked, bool areaToo,
                                    const SpecimenReadings *points)
{
    const bool picked = !blank(r.loadPl) || !blank(r.defPl);
    const bool quietPick = !pickAsked && !picked;
    MissingInputs missing;
    QStringList blanked;
    const QString where = beamPlace(row.value(0));
    auto read = [&](const QString &text, const char *caption, Allowed allowed = Allowed::AnyValue,
                    bool nonZero = false) {
        return readInput(text, QString::fromLatin1(caption), where, &missing, nonZero, allowed);
    };
    // Sizes and weights above 0, loads 0 or more; the deflections, read off the dial, keep their sign.
    const Input b = read(row.value(kWidthCol), "Width(cm)", Allowed::AboveZero);
    const Input h = read(row.value(kDepthCol), "Depth(cm)", Allowed::AboveZero);
    const Input L = read(row.value(kLengthCol), "Length(cm)", Allowed::AboveZero);
    Input wb = read(row.value(kBeforeCol), "Weight (g) Before", Allowed::AboveZero);
    const Input wa = read(row.value(kAfterCol), "Weight (g) After", Allowed::AboveZero);
    Input pMax = read(row.value(kMaxLoadCol), "Max. Load (kg)", Allowed::ZeroOrMore);
    Input dMax = read(row.value(kMaxDefCol), "Max. Def. (cm)");
    Input pPl = quietPick ? Input{} : read(r.loadPl, "Load at P.L.", Allowed::ZeroOrMore);
    Input dPl = quietPick ? Input{} : read(r.defPl, "Deformation at P.L.", Allowed::AnyValue, true);
    // A pick on a curve whose loads were slipped: it, its deflection and what rests on them are left blank.
    if (pPl.value && (*pPl.value < machineLoadBounds().low || *pPl.value > machineLoadBounds().high)) {
        pPl = {std::nullopt,
               QStringLiteral("\"Load at P.L.\" %1 kg, picked on the readings' \"%2\", is beyond %3")
                   .arg(readableText(r.loadPl.trimmed()), kLoadCaption, machineLoadBounds().what),
               QStringLiteral("Load at P.L.")};
        dPl = {std::nullopt, pPl.why, pPl.caption};
        r.loadPl.clear();
        r.defPl.clear();
    }
    // A beam bears its most past its proportional limit and above every load read on it: a maximum load below either
    // is the one typed amiss, and the results worked from it stay blank. A load read ten times its neighbours is no
    // load the beam bore.
    if (pMax.value) {
        std::optional<double> largest;
        int at = 0;
        if (points) {
            Readings loads;
            for (const auto &p : points->points)
                loads << strictNumber(p.second);
            const QList<int> jumped = jumpsAgainstNeighbours(loads);
            for (qsizetype i = 0; i < loads.size(); ++i)
                if (loads[i] && !jumped.contains(int(i)) && (!largest || *loads[i] > *largest)) {
                    largest = loads[i];
                    at = points->readings.value(i, int(i) + 1);
                }
        }
        const QString maxLoad = QStringLiteral("\"Max. Load (kg)\"%1 %2").arg(where, readableNumber(*pMax.value));
        if (largest && *pMax.value < *largest)
            pMax = {std::nullopt,
                    QStringLiteral("%1 is below the largest load read (%2 kg, reading %3): the maximum load is the "
                                   "most the beam bore")
                        .arg(maxLoad, readableNumber(*largest))
                        .arg(at),
                    QStringLiteral("Max. Load (kg)")};
        else if (pPl.value && *pMax.value < *pPl.value)
            pMax = {std::nullopt,
                    QStringLiteral("%1 is below \"Load at P.L.\" %2 kg: a beam bears its most past its proportional "
                                   "limit, so its modulus of rupture is at least its bending stress at P.L.")
                        .arg(maxLoad, readableNumber(*pPl.value)),
                    QStringLiteral("Max. Load (kg)")};
    }
    // A beam at its maximum load has deflected at least as far as at any load read before it, and a small clear beam
    // breaks before it deflects a tenth of its span.
    if (dMax.value) {
        std::optional<double> deepest;
        int at = 0;
        if (points) {
            // A deflection out of its column's order (named at "Plot Graph") is none the beam reached.
            Readings deflections;
            for (const auto &p : points->points)
                deflections << strictNumber(p.first);
            const QList<int> astray = outOfRisingOrder(deflections, false);
            for (qsizetype i = 0; i < deflections.size(); ++i)
                if (const auto x = deflections[i]; x && !astray.contains(int(i)) && (!deepest || *x > *deepest)) {
                    deepest = x;
                    at = points->readings.value(i, int(i) + 1);
                }
        }
        const QString maxDef = QStringLiteral("\"Max. Def. (cm)\"%1 %2").arg(where, readableNumber(*dMax.value));
        if (L.value && *dMax.value > *L.value / 10)
            dMax = {std::nullopt,
                    QStringLiteral("%1 is above a tenth of \"Length(cm)\" %2: a beam breaks before it deflects so far")
                        .arg(maxDef, readableNumber(*L.value)),
                    QStringLiteral("Max. Def. (cm)")};
        else if (deepest && *dMax.value < *deepest)
            dMax = {std::nullopt,
                    QStringLiteral("%1 is below the largest deflection read (%2 cm, reading %3): the beam deflects "
                                   "furthest at its maximum load")
                        .arg(maxDef, readableNumber(*deepest))
                        .arg(at),
                    QStringLiteral("Max. Def. (cm)")};
    }
    // The line the missing lines give an input named otherwise than by its caption and place first.
    QHash<QString, QString> lineOfInput;
    // Drying only loses water: the weight after may not be above the weight before.
    if (!missing.ordered(wa.value, QStringLiteral("Weight (g) After") + where, wb.value,
                         QStringLiteral("Weight (g) Before") + where) &&
        wa.value && wb.value) {
        lineOfInput.insert(QStringLiteral("Weight (g) Before"), missing.lines().last());
        wb = {std::nullopt,
              QStringLiteral("\"Weight (g) After\" (%1) is above \"Weight (g) Before\" (%2)")
                  .arg(readableNumber(*wa.value), readableNumber(*wb.value)),
              QStringLiteral("Weight (g) Before")};
    }

    // What each input amiss leaves blank, the input once with all it leaves blank: by the input's caption (the
    // results read as inputs stand for the cause that blanked them), with why it fails.
    struct LeftBlank {
        QString caption, why;
        QStringList results;
    };
    QList<LeftBlank> leftBlank;
    QHash<QString, qsizetype> causeOfResult;
    // The inputs a result read as an input was worked from.
    QHash<const Input *, QList<const Input *>> sourcesOf;
    auto leave = [&](const QString &result, const Input &in) {
        qsizetype k = causeOfResult.value(in.caption, -1);
        for (qsizetype i = 0; k < 0 && i < leftBlank.size(); ++i)
            if (leftBlank[i].caption == in.caption)
                k = i;
        if (k < 0) {
            leftBlank << LeftBlank{in.caption, in.why, {}};
            k = leftBlank.size() - 1;
        }
        leftBlank[k].results << QStringLiteral("\"%1\"").arg(result);
        causeOfResult.insert(result, k);
    };
    // The area of the section is width times depth: a size amiss leaves it blank first.
    if (areaToo)
        for (const Input *in : {&b, &h})
            if (!in->value) {
                leave(kAreaCaption, *in);
                break;
            }

    // The results left blank because their value cannot be written in its column or lies beyond its quantity's
    // bounds: a slip in an input. Results sharing inputs are said in one line, with the inputs they all rest on (the
    // one amiss among them) and the results that rest on them in turn.
    struct Spoilt {
        QStringList results, whys, following;
        QList<const Input *> from;
    };
    QList<Spoilt> spoilt;
    QHash<QString, qsizetype> groupOfResult;
    auto spoil = [&](const QString &caption, const QString &why, std::initializer_list<const Input *> needs) {
        qsizetype k = 0;
        for (; k < spoilt.size(); ++k) {
            QList<const Input *> shared;
            for (const Input *in : std::as_const(spoilt[k].from))
                if (std::find(needs.begin(), needs.end(), in) != needs.end())
                    shared << in;
            if (!shared.isEmpty()) {
                spoilt[k].from = shared;
                break;
            }
        }
        if (k == spoilt.size())
            spoilt << Spoilt{{}, {}, {}, QList<const Input *>(needs)};
        spoilt[k].results << caption;
        if (!spoilt[k].whys.contains(why))
            spoilt[k].whys << why;
        groupOfResult.insert(caption, k);
    };
    // Writes one result, or leaves it blank naming the first input that fails it.
    auto put = [&](QString &box, const QString &caption, const QuantityBounds &bounds,
                   std::initializer_list<const Input *> needs, auto value) {
        for (const Input *in : needs)
            if (!in->value) {
                box = QString();
                // The three results resting on the pick.
                if (quietPick &&
                    (caption.contains(QLatin1String("P.L.")) || caption.startsWith(QLatin1String("Modulus of E")) ||
                     caption.startsWith(QLatin1String("Modulus of Res"))))
                    return;
                // A result resting on one left blank as beyond what a test gives goes with it, said in its line.
                if (const auto group = groupOfResult.constFind(in->caption); group != groupOfResult.constEnd()) {
                    Spoilt &g = spoilt[*group];
                    if (!g.following.contains(caption))
                        g.following << caption;
                    return;
                }
                // A result written but unusable as an input (a modulus written 0.00) is named with the inputs it
                // was worked from; any other cause once, with all it leaves blank.
                if (const auto from = sourcesOf.constFind(in);
                    from != sourcesOf.constEnd() && !causeOfResult.contains(in->caption)) {
                    QStringList named;
                    for (const Input *source : *from)
                        named << QStringLiteral("\"%1\" %2")
                                     .arg(source->caption,
                                          source->value ? readableNumber(*source->value) : QStringLiteral("blank"));
                    blanked << QStringLiteral("\"%1\" is left blank: %2, worked from %3.")
                                   .arg(caption, in->why, named.join(QStringLiteral(", ")));
                    return;
                }
                leave(caption, *in);
                return;
            }
        const double v = value();
        const QString text = std::isfinite(v) ? Format(v, u"#0.00") : QString();
        box = QString();
        // A value too wide for its column lies beyond every finite bound as well: named by the bound it has.
        if (!(v >= bounds.low && v <= bounds.high))
            spoil(caption, QStringLiteral("beyond ") + bounds.what, needs);
        else if (text.isEmpty() || text.size() > kResultWidth)
            spoil(caption, QStringLiteral("too large for %1 characters").arg(kResultWidth), needs);
        else
            box = text;
    };

    put(r.stressPl, QStringLiteral("Bending Stress at P.L."), woodPlStressBounds(), {&pPl, &L, &b, &h},
        [&] { return 3 * *pPl.value * *L.value / (2 * *b.value * *h.value * *h.value); });
    put(r.rupture, QStringLiteral("Modulus of Rupture"), woodRuptureBounds(), {&pMax, &L, &b, &h},
        [&] { return 3 * *pMax.value * *L.value / (2 * *b.value * *h.value * *h.value); });
    put(r.elastic, QStringLiteral("Modulus of Elasticity"), woodModulusBounds(), {&pPl, &L, &dPl, &b, &h}, [&] {
        // L cubed passes through its 15-digit text, as the results were always computed.
        const double cube = std::pow(*L.value, 3);
        if (!std::isfinite(cube))
            return cube;
        return *pPl.value * Val(QString::number(cube, 'g', 15)) /
               (48 * *dPl.value * (*b.value * *h.value * *h.value * *h.value / 12));
    });
    // From the two results as written, not their unrounded values.
    const Input S = readInput(r.stressPl, QStringLiteral("Bending Stress at P.L."), where, nullptr);
    const Input E = readInput(r.elastic, QStringLiteral("Modulus of Elasticity"), where, nullptr, true);
    sourcesOf.insert(&S, {&pPl, &L, &b, &h});
    sourcesOf.insert(&E, {&pPl, &L, &dPl, &b, &h});
    put(r.resilience, QStringLiteral("Modulus of Resilience"), woodResilienceBounds(), {&S, &E},
        [&] { return *S.value * *S.value / (18 * *E.value); });
    put(r.shear, QStringLiteral("Maximum Shearing Stress"), woodShearBounds(), {&pMax, &b, &h},
        [&] { return 3 * *pMax.value / (4 * *b.value * *h.value); });
    put(r.work, QStringLiteral("Avg.Total Work to Ult. Load"), beamWorkBounds(), {&pMax, &dMax},
        [&] { return *pMax.value * *dMax.value / 2; });
    put(r.moisture, QStringLiteral("Moisture Content"), woodMoistureBounds(), {&wb, &wa},
        [&] { return (*wb.value - *wa.value) / *wa.value * 100; });
    // An input the missing lines name has what it leaves blank added to its line; another cause gets a line of its
    // own.
    QStringList lines = missing.lines();
    QStringList causes;
    for (const LeftBlank &l : std::as_const(leftBlank)) {
        const QString blankOnes =
            QStringLiteral("%1 %2 left blank")
                .arg(listed(l.results), l.results.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        const QString named = l.caption + where + QLatin1Char(' ');
        const QString own = lineOfInput.value(l.caption);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &m) {
            return (own.isEmpty() ? m.startsWith(named) : m == own) && m.endsWith(QLatin1Char('.'));
        });
        if (line != lines.end())
            *line = line->chopped(1) + QStringLiteral(": ") + blankOnes + QLatin1Char('.');
        else
            causes << QStringLiteral("%1: %2.").arg(blankOnes, l.why);
    }
    for (const Spoilt &g : std::as_const(spoilt)) {
        QStringList from;
        for (const Input *in : g.from)
            from << QStringLiteral("\"%1\" %2").arg(in->caption, readableNumber(*in->value));
        const bool one = g.results.size() == 1;
        blanked << QStringLiteral("Specimen %1: %2, worked from %3, %4 %5: left blank%6.")
                       .arg(row.value(0).trimmed(),
                            one ? QStringLiteral("\"%1\"").arg(g.results[0]) : namedTogether(g.results),
                            from.join(QStringLiteral(", ")), one ? QStringLiteral("is") : QStringLiteral("are"),
                            g.whys.size() == 1 ? g.whys[0] : QStringLiteral("beyond their bounds"),
                            g.following.isEmpty() ? QString() : QStringLiteral(" with ") + namedTogether(g.following));
    }
    return lines + causes + blanked;
}

PlDeflection deflectionAtLoad(const SpecimenReadings &points, double load, int specimen)
{
    const FirstReach at = xWhereFirstReached(readingPoints(points), load);
    if (at.x)
        return {Format(*at.x, u"#0.0000"), QString()};
    if (at.status == FirstReachStatus::NeverReached)
        return {QString(), QStringLiteral("The load at P.L. (%1 kg) is above every reading of specimen No.%2: the "
                                          "deflection at P.L. stays blank.")
                               .arg(Format(load, u"#0.00"))
                               .arg(specimen)};
    return {QString(), QStringLiteral("Specimen No.%1 has no reading with both a load and a deflection: the "
                                      "deflection at P.L. stays blank.")
                           .arg(specimen)};
}

QString refreshDeflectionAtPl(const SpecimenReadings &points, BendingResults &r, int specimen)
{
    const auto load = strictNumber(r.loadPl);
    if (!load)
        return QString();
    const PlDeflection d = deflectionAtLoad(points, *load, specimen);
    r.defPl = d.deflection;
    return d.why;
}

BendingResults refreshedBendingResults(const QStringList &sampleRow, const BendingResults &stored,
                                       const SpecimenReadings *points)
{
    BendingResults now = stored;
    CalculateBendingResults(sampleRow, now, true, false, points);
    BendingResults r = stored;
    QString *kept[7] = {&r.stressPl, &r.rupture, &r.elastic, &r.resilience, &r.shear, &r.work, &r.moisture};
    const QString worked[7] = {now.stressPl, now.rupture, now.elastic, now.resilience,
                               now.shear,    now.work,    now.moisture};
    for (int i = 0; i < 7; ++i)
        if (!blank(*kept[i]))
            *kept[i] = worked[i];
    return r;
}

} // namespace gv
