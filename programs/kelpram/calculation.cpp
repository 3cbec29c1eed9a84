#include "programs/kelpram/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"

#include <cmath>

namespace gv {

const QuantityBounds &tensionStrengthBounds()
{
    static const QuantityBounds bounds{1000, 10000,
                                       QStringLiteral("a steel plate's or bar's strength of 1000 to 10000 ksc")};
    return bounds;
}

const QuantityBounds &tensionReadingStressBounds()
{
    static const QuantityBounds bounds{0, 10000, QStringLiteral("a steel plate's or bar's stress of 0 to 10000 ksc")};
    return bounds;
}

const QuantityBounds &tensionStrainBounds()
{
    static const QuantityBounds bounds{0, 0.6, QStringLiteral("a strain of 0 to 0.6")};
    return bounds;
}

const QuantityBounds &tensionPlStrainBounds()
{
    static const QuantityBounds bounds{0.0002, 0.01, QStringLiteral("a strain at P.L. of 0.0002 to 0.01")};
    return bounds;
}

const QuantityBounds &tensionModulusBounds()
{
    static const QuantityBounds bounds{1500000, 2500000,
                                       QStringLiteral("a modulus of steel of 1500000 to 2500000 ksc")};
    return bounds;
}

const QuantityBounds &tensionResilienceBounds()
{
    static const QuantityBounds bounds{0.2, 35, QStringLiteral("a modulus of resilience of 0.2 to 35 kg-cm/cm3")};
    return bounds;
}

const QuantityBounds &tensionElongationBounds()
{
    static const QuantityBounds bounds{5, 60, QStringLiteral("a steel's elongation of 5 to 60 %")};
    return bounds;
}

const QuantityBounds &tensionReductionBounds()
{
    static const QuantityBounds bounds{10, 80, QStringLiteral("a steel's reduction of area of 10 to 80 %")};
    return bounds;
}

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A typed value read strictly and within its range; otherwise none, and `why` says what it is ("is blank",
// "\"1,5\" is not a number", "is -2: it must be above 0").
std::optional<double> typedValue(const QString &text, Allowed allowed, QString &why)
{
    NoNumber reason;
    const auto v = strictNumber(text, reason);
    if (!v)
        why = reason == NoNumber::Blank ? QStringLiteral("is blank")
                                        : QStringLiteral("\"%1\" is not a number").arg(text.trimmed());
    else if (!allows(allowed, *v))
        why = QStringLiteral("is %1: it must be %2")
                  .arg(plainText(*v),
                       allowed == Allowed::AboveZero ? QStringLiteral("above 0") : QStringLiteral("0 or more"));
    else
        return v;
    return std::nullopt;
}

// A size typed by the user, which the results divide by or scale with: a number above 0; otherwise none, and `why`
// says what it is ("is blank", "\"1,5\" is not a number", "is 0: it must be above 0").
std::optional<double> divisor(const QString &text, QString &why)
{
    return typedValue(text, Allowed::AboveZero, why);
}

std::optional<double> divisor(const QString &text)
{
    QString why;
    return divisor(text, why);
}

QString specimenName(int n)
{
    return QStringLiteral("No.%1").arg(n);
}

const QString kAreaBeforeCaption = QStringLiteral("Area before Test (mm^2)");

// RESULT keeps each result in a text(10) column, TEST each stress and strain.
constexpr int kResultWidth = 10;
constexpr int kReadingWidth = 10;
const QString kGaugeCaption = QStringLiteral("Gauge Length (mm)");

// The last row of the readings holding any of the given columns; -1 when none does.
int lastFilledRow(const TextTable &readings, std::initializer_list<int> columns)
{
    for (int r = readings.rows() - 1; r >= 0; --r)
        for (int c : columns)
            if (!blank(readings.cell(r, c)))
                return r;
    return -1;
}

// A stress or strain wider than its column comes of a load or deformation, or of the area or gauge length that
// divides it: the sample value is named when it spoils more than one reading of its specimen, else the reading's own
// value, each cause once with what it left blank.
QStringList tooWide(const TextTable &sample, const TextTable &readings, const QList<int> *wideStress,
                    const QList<int> *wideStrain, const QString &tooWideWords = QStringLiteral("too wide"))
{
    QStringList said;
    const auto readingsOf = [](const QList<int> &rows) {
        QList<int> numbers;
        for (int r : rows)
            numbers << r + 1;
        return namedRuns(numbers, QStringLiteral("reading"), QStringLiteral("readings"), u"\u2013");
    };
    // What one reading's own value spoilt: its value named; what several readings' values spoilt: the readings.
    const auto byReadings = [&](const QString &caption, int col, const QList<int> &rows, const QString &what) {
        if (rows.size() == 1)
            return QStringLiteral("\"%1\" %2 of reading %3 makes its %4 %5: left blank.")
                .arg(caption, readableText(readings.cell(rows[0], col).trimmed()))
                .arg(rows[0] + 1)
                .arg(what, tooWideWords);
        return QStringLiteral("\"%1\" of %2 makes their %3 %4: left blank.")
            .arg(caption, readingsOf(rows), what, tooWideWords);
    };
    // Many readings of one specimen spoilt at once share its sample value.
    QList<int> byLoad;
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        if (wideStress[n].size() > 1)
            said << QStringLiteral("Specimen %1: \"Area before Test\" %2 makes the stresses of %3 %4: left blank.")
                        .arg(specimenName(n), readableText(sample.cell(kAreaBeforeRow, n).trimmed()),
                             readingsOf(wideStress[n]), tooWideWords);
        else
            for (int r : wideStress[n])
                if (!byLoad.contains(r))
                    byLoad << r;
    }
    std::sort(byLoad.begin(), byLoad.end());
    if (!byLoad.isEmpty())
        said << byReadings(QStringLiteral("Load (kg)"), 0, byLoad, QStringLiteral("stresses"));
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        if (wideStrain[n].size() > 1)
            said << QStringLiteral("Specimen %1: \"Gauge Length\" %2 makes the strains of %3 %4: left blank.")
                        .arg(specimenName(n), readableText(sample.cell(kGaugeRow, n).trimmed()),
                             readingsOf(wideStrain[n]), tooWideWords);
        else if (!wideStrain[n].isEmpty())
            said << QStringLiteral("Specimen %1: ").arg(specimenName(n)) +
                        byReadings(QStringLiteral("Deformation (mm)"), n, wideStrain[n], QStringLiteral("strain"));
    }
    return said;
}

} // namespace

SpecimenSizeLines specimenSizeLines(const TextTable &sample, const TextTable &readings, int n)
{
    SpecimenSizeLines said;
    if (n < 1 || n > kTensionSpecimens)
        return said;
    // A specimen left out altogether, neither its data nor a deformation typed, is no cause for a word: testing one
    // or two of the three is an ordinary test.
    bool typed = lastFilledRow(readings, {n}) >= 0;
    for (int row = kWidthRow; row <= kElongRow; ++row)
        typed = typed || !blank(sample.cell(row, n));
    if (!typed)
        return said;
    QString why;
    if (!divisor(sample.cell(kAreaBeforeRow, n), why)) {
        said.lines << QStringLiteral(
                          "Specimen %1: \"%2\" %3, so its stresses and the results worked from it stay blank.")
                          .arg(specimenName(n), kAreaBeforeCaption, why);
        said.area = true;
    }
    if (!divisor(sample.cell(kGaugeRow, n), why)) {
        said.lines << QStringLiteral(
                          "Specimen %1: \"%2\" %3, so its strains and the results worked from it stay blank.")
                          .arg(specimenName(n), kGaugeCaption, why);
        said.gauge = true;
    }
    return said;
}

QStringList CalculateStressStrain(const TextTable &sample, TextTable &readings)
{
    QStringList messages;
    MissingInputs missing;
    // The readings run to the last row holding a load or a deformation; a specimen without any deformation was not
    // tested. What is blank or no number in them is named, and only its own results stay blank.
    const int lastReading = lastFilledRow(readings, {0, 1, 2, 3});
    bool tested[kTensionSpecimens + 1];
    for (int n = 1; n <= kTensionSpecimens; ++n)
        tested[n] = lastFilledRow(readings, {n}) >= 0;
    std::optional<double> area[kTensionSpecimens + 1], gauge[kTensionSpecimens + 1];
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        area[n] = divisor(sample.cell(kAreaBeforeRow, n));
        gauge[n] = divisor(sample.cell(kGaugeRow, n));
        messages << specimenSizeLines(sample, readings, n).lines;
    }
    QStringList blanked;
    // The readings (rows) whose stress or strain of specimen n came out wider than its column: left blank.
    QList<int> wideStress[kTensionSpecimens + 1], wideStrain[kTensionSpecimens + 1];
    // The readings whose strain of specimen n lies beyond a strain a bar can take: left blank.
    QList<int> beyondStrain[kTensionSpecimens + 1];
    const auto fitted = [&](QList<int> &wide, int r, const QString &text) {
        if (text.size() <= kReadingWidth)
            return text;
        wide << r;
        return QString();
    };
    for (int r = 0; r < readings.rows(); ++r) {
        const QString reading = QStringLiteral("reading %1").arg(r + 1);
        const auto load =
            r <= lastReading
                ? missing.read(readings.cell(r, 0), QStringLiteral("Load (kg), %1").arg(reading), Allowed::ZeroOrMore)
                : std::nullopt;
        QStringList strains;
        for (int n = 1; n <= kTensionSpecimens; ++n) {
            // A stress beyond any steel's (a value too wide for its column is too) is left blank and named.
            QString stress;
            if (area[n] && load) {
                const double value = *load / *area[n] * 100;
                if (withinBounds(tensionReadingStressBounds(), value))
                    stress = fitted(wideStress[n], r, Format(value, u"#0.00"));
                else
                    wideStress[n] << r;
            }
            readings.setCell(r, stressColumn(n), stress);
            const bool within = tested[n] && r <= lastReading;
            const QString name = QStringLiteral("Deformation (mm) %1, %2").arg(specimenName(n), reading);
            const auto def = within ? missing.read(readings.cell(r, n), name) : std::nullopt;
            QString strain;
            if (gauge[n] && def) {
                if (withinBounds(tensionStrainBounds(), *def / *gauge[n]))
                    strain = fitted(wideStrain[n], r, Format(*def / *gauge[n], kStrainPattern));
                else
                    beyondStrain[n] << r;
            }
            readings.setCell(r, strainColumn(n), strain);
            if (within && !def)
                strains << specimenName(n);
        }
        QStringList lost;
        if (r <= lastReading && !load)
            lost << QStringLiteral("its stresses");
        if (strains.size() == 1)
            lost << QStringLiteral("the strain of specimen %1").arg(strains[0]);
        else if (!strains.isEmpty())
            lost << QStringLiteral("the strains of specimens %1").arg(strains.join(QStringLiteral(" and ")));
        if (!lost.isEmpty())
            blanked << QStringLiteral("Reading %1: %2 %3 blank.")
                           .arg(r + 1)
                           .arg(lost.join(QStringLiteral(" and ")), lost.size() == 1 && strains.size() == 1
                                                                        ? QStringLiteral("stays")
                                                                        : QStringLiteral("stay"));
    }
    // A plate's area is its width times its thickness, as measured to a few percent: one far from it slipped.
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const auto w = divisor(sample.cell(kWidthRow, n)), t = divisor(sample.cell(kThickRow, n));
        if (w && t && area[n] && std::abs(*w * *t - *area[n]) > 0.1 * *area[n])
            messages << QStringLiteral("Specimen %1: \"%2\" %3 is not \"Width of Specimen (mm)\" %4 x \"Thick of "
                                       "Specimen (mm)\" %5 = %6: a plate's area is its width times its thickness; "
                                       "check the three.")
                            .arg(specimenName(n), kAreaBeforeCaption,
                                 readableText(sample.cell(kAreaBeforeRow, n).trimmed()),
                                 readableText(sample.cell(kWidthRow, n).trimmed()),
                                 readableText(sample.cell(kThickRow, n).trimmed()), readableNumber(*w * *t));
    }
    // The loads rise with the test and so do the deformations; a reading far from both its neighbours slipped.
    const auto column = [&](int c, int last) {
        Readings values;
        for (int r = 0; r <= last; ++r)
            values << strictNumber(readings.cell(r, c));
        return values;
    };
    Readings loads = column(0, lastReading);
    QList<int> slippedLoads;
    QStringList judged = judgedCurveColumn(loads, QStringLiteral("Load (kg)"), true, true, &slippedLoads);
    // A load named as slipped does not judge the deformation read with it.
    for (int i : slippedLoads)
        loads[i].reset();
    for (int n = 1; n <= kTensionSpecimens; ++n)
        if (tested[n])
            judged << judgedDeformations(column(n, lastFilledRow(readings, {n})), loads,
                                         QStringLiteral("Deformation (mm) %1").arg(specimenName(n)));
    const QList<int> noStrains[kTensionSpecimens + 1] = {};
    return missing.lines() + blanked + messages + judged +
           tooWide(sample, readings, wideStress, noStrains,
                   QStringLiteral("beyond %1").arg(tensionReadingStressBounds().what)) +
           tooWide(sample, readings, noStrains, beyondStrain,
                   QStringLiteral("beyond %1").arg(tensionStrainBounds().what)) +
           tooWide(sample, readings, noStrains, wideStrain);
}

SpecimenReadings specimenReadings(const TextTable &readings, int specimen)
{
    SpecimenReadings s;
    if (specimen < 1 || specimen > kTensionSpecimens)
        return s;
    const int sc = stressColumn(specimen), ec = strainColumn(specimen);
    for (int r = 0; r < readings.rows(); ++r)
        s.largestX = std::max<double>(s.largestX, toSingle(Val(readings.cell(r, ec))));
    for (int r = 0; r < readings.rows(); ++r)
        if (!blank(readings.cell(r, sc)) && !blank(readings.cell(r, ec)))
            s.points.append({readings.cell(r, ec), readings.cell(r, sc)});
    return s;
}

std::vector<ReadingPoint> loadStrainReadings(const TextTable &readings, int specimen)
{
    std::vector<ReadingPoint> points;
    if (specimen < 1 || specimen > kTensionSpecimens)
        return points;
    for (int r = 0; r < readings.rows(); ++r) {
        const auto load = strictNumber(readings.cell(r, 0));
        const auto strain = strictNumber(readings.cell(r, strainColumn(specimen)));
        if (load && strain)
            points.push_back({*strain, *load});
    }
    return points;
}

PlStrain strainAtLoad(const std::vector<ReadingPoint> &loadStrain, double load)
{
    const FirstReach at = xWhereFirstReached(loadStrain, load);
    switch (at.status) {
    case FirstReachStatus::Reached:
        return {Format(*at.x, kStrainPattern), QString(), *at.x};
    case FirstReachStatus::NeverReached:
        return {QString(), QStringLiteral("the load at P.L. (%1 kg) is above every reading, so the strain at the "
                                          "proportional limit stays blank")
                               .arg(Format(load, u"#0.00"))};
    case FirstReachStatus::NoPoints:
        break;
    }
    return {QString(), QStringLiteral("no reading has both a load and a strain (press \"Calculate\"), so the strain "
                                      "at the proportional limit stays blank")};
}

QStringList TensileResults::values() const
{
    return {pl, yield, ultimate, modulus, elong, reduction, resilience, loadPl, defPl, loadYield, a, b, x1, x2};
}

TensileResults TensileResults::fromValues(const QStringList &v)
{
    TensileResults r;
    QString *boxes[] = {&r.pl,     &r.yield, &r.ultimate,  &r.modulus, &r.elong, &r.reduction, &r.resilience,
                        &r.loadPl, &r.defPl, &r.loadYield, &r.a,       &r.b,     &r.x1,        &r.x2};
    for (int i = 0; i < 14 && i < v.size(); ++i)
        *boxes[i] = v[i];
    return r;
}

QStringList CalculateTensileResults(const TensileInputs &in, const ReferenceLine &line, TensileResults &r,
                                    QStringList *beyondBounds)
{
    r.a = line.a;
    r.b = line.b;
    r.x1 = line.x1;
    r.x2 = line.x2;
    QStringList missing;
    // What lies beyond its quantity's bounds, named once with the input that gave it and left out of what follows.
    QStringList beyond;
    // A typed input read strictly and within its range; when it is blank, no number or out of its range it is
    // named with the reason.
    auto typed = [&missing](const QString &text, const QString &caption, Allowed allowed, bool namedElsewhere = false) {
        QString why;
        const auto v = typedValue(text, allowed, why);
        if (!v && !namedElsewhere)
            missing << QStringLiteral("\"%1\" %2").arg(caption, why);
        return v;
    };
    const auto a0 = typed(in.areaBefore, kAreaBeforeCaption, Allowed::AboveZero, in.areaNamed);
    const QString steel = tensionStrengthBounds().what;

    // Proportional limit strength from the picked load; the strain there from the readings.
    r.pl.clear();
    std::optional<double> loadPl = strictNumber(r.loadPl);
    const bool pickBeyond = loadPl && !withinBounds(machineLoadBounds(), *loadPl);
    if (pickBeyond) {
        // A pick on a curve whose loads were slipped: it and the strain read at it go, and what rests on them.
        beyond << QStringLiteral("\"Load at P.L.\" %1 kg, picked on the curve of \"Load (kg)\", is beyond %2: it and "
                                 "what rests on it stay blank.")
                      .arg(readableText(r.loadPl.trimmed()), machineLoadBounds().what);
        r.loadPl.clear();
        r.defPl.clear();
        loadPl.reset();
    }
    const bool quietPick = (!in.pickAsked && !loadPl) || pickBeyond;
    QString strainWhy;
    std::optional<double> unroundedStrain;
    bool strainBeyond = false;
    std::optional<double> pl;
    // The pick is asked for in a line of its own: the chain, which does not ask for it, says the rest alike.
    QStringList pickMissing;
    if (!loadPl) {
        if (!quietPick)
            pickMissing << QStringLiteral("\"Load at P.L.\" (pick it on the graph)");
    } else {
        const PlStrain s = strainAtLoad(in.loadStrain, *loadPl);
        r.defPl = s.strain;
        strainWhy = s.why;
        unroundedStrain = s.value;
        if (const auto e = strictNumber(r.defPl); e && !withinBounds(tensionPlStrainBounds(), *e)) {
            beyond << QStringLiteral("The strain at P.L. %1, read at \"Load at P.L.\" %2 kg on \"Deformation (mm)\" "
                                     "over \"%3\" %4, is beyond %5: it and the moduli stay blank.")
                          .arg(r.defPl, r.loadPl.trimmed(), kGaugeCaption, readableText(in.gauge.trimmed()),
                               tensionPlStrainBounds().what);
            r.defPl.clear();
            strainBeyond = true;
        }
        if (a0)
            pl = *loadPl / *a0 * 100;
    }

    // Yield: the yield load typed for the specimen, then its strength.
    // A specimen that yields or breaks under no load was not tested: the typed loads must be above 0.
    std::optional<double> loadYield = typed(in.loadYield, QStringLiteral("Yield Load(kg)"), Allowed::AboveZero);
    const QString ofYieldBox = in.specimen > 0 ? QStringLiteral(" of Specimen No.%1").arg(in.specimen) : QString();
    if (loadYield && !withinBounds(machineLoadBounds(), *loadYield)) {
        beyond << QStringLiteral("\"Yield Load(kg)%1\" %2 is beyond %3: the Load at Yield Point and the Yield Strength "
                                 "stay blank.")
                      .arg(ofYieldBox, readableText(in.loadYield.trimmed()), machineLoadBounds().what);
        loadYield.reset();
    }
    // The loads read on the specimen: its yield lies among them, and its ultimate load is the most it bore.
    // A load read ten times its neighbours (named at "Calculate") is no load the bar bore.
    Readings loadsRead;
    for (const ReadingPoint &p : in.loadStrain)
        loadsRead << p.y;
    const QList<int> jumped = jumpsAgainstNeighbours(loadsRead);
    std::optional<double> largestRead;
    for (qsizetype i = 0; i < loadsRead.size(); ++i)
        if (!jumped.contains(int(i)) && (!largestRead || *loadsRead[i] > *largestRead))
            largestRead = loadsRead[i];
    if (loadYield && largestRead && *loadYield > *largestRead) {
        beyond << QStringLiteral("\"Yield Load(kg)%1\" %2 is above every load read (the largest %3 kg): a bar yields "
                                 "under a load its readings pass, so the Load at Yield Point and the Yield Strength "
                                 "stay blank.")
                      .arg(ofYieldBox, readableText(in.loadYield.trimmed()), readableNumber(*largestRead));
        loadYield.reset();
    }
    r.loadYield = loadYield ? Format(*loadYield, u"#0.00") : QString();
    r.yield.clear();
    std::optional<double> yield;
    if (loadYield && a0)
        yield = *loadYield / *a0 * 100;

    r.ultimate.clear();
    std::optional<double> ultimate;
    auto loadUltimate = typed(in.loadUltimate, QStringLiteral("Ultimate Load(kg)"), Allowed::AboveZero);
    if (loadUltimate && largestRead && *loadUltimate < *largestRead) {
        beyond << QStringLiteral("\"Ultimate Load(kg)%1\" %2 is below the largest load read (%3 kg): the ultimate "
                                 "load is the most the bar bears, so the Ultimate Tensile Strength stays blank.")
                      .arg(ofYieldBox, readableText(in.loadUltimate.trimmed()), readableNumber(*largestRead));
        loadUltimate.reset();
    }
    if (loadUltimate && a0)
        ultimate = *loadUltimate / *a0 * 100;

    // A strength beyond any steel's comes of a slip in its load or in the area: the area when it spoils more than one,
    // else the load, is named once, and the strength is left blank.
    struct Strength {
        std::optional<double> *value;
        const char *caption;
        QString load;
    };
    // A typed load is named as its box is on the form: "Ultimate Load(kg) of Specimen No.1".
    const QString ofBox = in.specimen > 0 ? QStringLiteral(" of Specimen No.%1").arg(in.specimen) : QString();
    const Strength strengths[] = {
        {&pl, "Proportional Limit Strength", QStringLiteral("\"Load at P.L.\" %1 kg").arg(r.loadPl.trimmed())},
        {&yield, "Yield Strength",
         QStringLiteral("\"Yield Load(kg)%1\" %2").arg(ofBox, readableText(in.loadYield.trimmed()))},
        {&ultimate, "Ultimate Tensile Strength",
         QStringLiteral("\"Ultimate Load(kg)%1\" %2").arg(ofBox, readableText(in.loadUltimate.trimmed()))}};
    // The strengths beyond any steel's, by the short names the form clears them by.
    static const char *const shortNames[] = {"P.L.", "yield", "ultimate"};
    QStringList outside;
    for (qsizetype i = 0; i < 3; ++i)
        if (*strengths[i].value && !withinBounds(tensionStrengthBounds(), **strengths[i].value))
            outside << QString::fromLatin1(shortNames[i]);
    // The area after the test, which necking only makes smaller, may not be above the area before it.
    const auto areaAfter = typed(in.areaAfter, QStringLiteral("Area after Test (mm^2)"), Allowed::AboveZero);
    const bool areaAfterAbove = areaAfter && a0 && *areaAfter > *a0;
    // What goes blank with the strengths: the moduli rest on the proportional limit strength.
    QStringList following;
    if (pl && !withinBounds(tensionStrengthBounds(), *pl))
        following << QStringLiteral("the moduli");
    if (outside.size() > 1) {
        // The area spoils them all: said once, with the area after the test it lies below when it does.
        if (areaAfterAbove)
            following << QStringLiteral("the area reduction");
        beyond << QStringLiteral("\"%1\" %2%3 makes the %4 strengths beyond %5: left blank%6.")
                      .arg(kAreaBeforeCaption, readableText(in.areaBefore.trimmed()),
                           areaAfterAbove ? QStringLiteral(", below \"Area after Test (mm^2)\" %1,")
                                                .arg(readableText(in.areaAfter.trimmed()))
                                          : QString(),
                           listed(outside), steel,
                           following.isEmpty() ? QString() : QStringLiteral(" with ") + listed(following));
    }
    // The load at the yield point is the yield load as written: too wide for its column, it goes with the strength.
    const bool yieldLoadWide = r.loadYield.size() > kResultWidth;
    for (const Strength &st : strengths)
        if (*st.value && !withinBounds(tensionStrengthBounds(), **st.value)) {
            if (outside.size() == 1) {
                if (st.value == &yield && yieldLoadWide) {
                    following << QStringLiteral("the Load at Yield Point");
                    r.loadYield.clear();
                }
                beyond << QStringLiteral("%1 makes the %2 (%3 ksc) beyond %4: left blank%5.")
                              .arg(st.load, QString::fromLatin1(st.caption), readableNumber(**st.value, u"#0.00"),
                                   steel,
                                   following.isEmpty() ? QString() : QStringLiteral(" with ") + listed(following));
            }
            st.value->reset();
        }
    // A yield lies at or above the proportional limit: a yield below the P.L. picked on the curve comes of the yield
    // load typed amiss, so the yield strength worked from it is not shown (the P.L. and the moduli rest on the curve).
    if (pl && yield && *pl > *yield) {
        beyond << QStringLiteral("The Yield Strength %1 ksc (%2) is below the Proportional Limit Strength %3 ksc (%4): "
                                 "a yield lies at or above the proportional limit, so the Yield Strength stays blank.")
                      .arg(Format(*yield, u"#0.00"), strengths[1].load, Format(*pl, u"#0.00"), strengths[0].load);
        yield.reset();
    }
    // The ultimate load is the most the specimen bears: a yield, or else a proportional limit, above it comes of a load
    // typed amiss, and the ultimate strength is not shown beside it.
    if (ultimate && ((yield && *ultimate < *yield) || (!yield && pl && *ultimate < *pl))) {
        // Both strengths are their loads over one area: the loads say it.
        const bool belowYield = yield && *ultimate < *yield;
        beyond << QStringLiteral("%1 is below %2: the Ultimate Tensile Strength stays blank.")
                      .arg(strengths[2].load, belowYield ? strengths[1].load : strengths[0].load);
        ultimate.reset();
    }
    if (pl)
        r.pl = Format(*pl, u"#0.00");
    if (yield)
        r.yield = Format(*yield, u"#0.00");
    if (ultimate)
        r.ultimate = Format(*ultimate, u"#0.00");

    r.elong.clear();
    const auto l0 = typed(in.gauge, kGaugeCaption, Allowed::AboveZero, in.gaugeNamed);
    if (const auto elongation = typed(in.elongation, QStringLiteral("Elongation after Test (mm)"), Allowed::ZeroOrMore);
        elongation && l0) {
        const double percent = *elongation / *l0 * 100;
        if (withinBounds(tensionElongationBounds(), percent))
            r.elong = Format(percent, u"#0.00");
        else
            beyond << QStringLiteral("\"Elongation after Test (mm)\" %1 over \"%2\" %3 makes the Percentage of "
                                     "Elongation (%4 %) beyond %5: left blank.")
                          .arg(readableText(in.elongation.trimmed()), kGaugeCaption, readableText(in.gauge.trimmed()),
                               readableNumber(percent, u"#0.00"), tensionElongationBounds().what);
    }

    // Said with the strengths when the area before the test spoils them too.
    r.reduction.clear();
    if (areaAfterAbove && outside.size() <= 1)
        missing << QStringLiteral("\"Area after Test (mm^2)\" (%1) must not be above \"%2\" (%3)")
                       .arg(plainText(*areaAfter), kAreaBeforeCaption, plainText(*a0));
    else if (areaAfter && a0 && !areaAfterAbove) {
        // A steel necks to 10 to 80 % of its section: beyond it, one of the two areas slipped.
        const double reduction = (*a0 - *areaAfter) / *a0 * 100;
        if (withinBounds(tensionReductionBounds(), reduction))
            r.reduction = Format(reduction, u"#0.00");
        else
            beyond << QStringLiteral("\"Area after Test (mm^2)\" %1 of \"%2\" %3 makes the Percentage of Area "
                                     "Reduction (%4 %) beyond %5: left blank.")
                          .arg(readableText(in.areaAfter.trimmed()), kAreaBeforeCaption,
                               readableText(in.areaBefore.trimmed()), readableNumber(reduction, u"#0.00"),
                               tensionReductionBounds().what);
    }

    // The moduli from the strength as written and the picked strain.
    r.modulus.clear();
    r.resilience.clear();
    QString strainIs;
    std::optional<double> strain = divisor(r.defPl, strainIs);
    // The moduli take the strain as the readings give it, not its five decimals: at a strain near 0.001 they would
    // be up to 0.6 % off.
    if (strain && unroundedStrain)
        strain = *unroundedStrain;
    if (strain) {
        // The moduli rest on the pick, the area before the test and the gauge length: named with them.
        const QString from = QStringLiteral(" (worked from \"Load at P.L.\" %1 kg, \"%2\" %3 and \"%4\" %5)")
                                 .arg(r.loadPl.trimmed(), kAreaBeforeCaption, readableText(in.areaBefore.trimmed()),
                                      kGaugeCaption, readableText(in.gauge.trimmed()));
        if (const auto written = strictNumber(r.pl)) {
            const double modulus = *written / *strain;
            const double resilience = *written * 0.5 * *strain;
            if (withinBounds(tensionModulusBounds(), modulus) && !withinBounds(tensionResilienceBounds(), resilience)) {
                r.modulus = Format(modulus, u"#0.00");
                beyond << QStringLiteral("The Proportional Limit Strength %1 ksc and the strain at P.L. %2%5 make the "
                                         "Modulus of Resilience (%3 kg-cm/cm3) beyond %4: left blank.")
                              .arg(r.pl, r.defPl, readableNumber(resilience, u"#0.00"), tensionResilienceBounds().what,
                                   from);
            } else if (withinBounds(tensionModulusBounds(), modulus)) {
                r.modulus = Format(modulus, u"#0.00");
                r.resilience = Format(resilience, u"#0.00");
            } else {
                beyond << QStringLiteral(
                              "The Proportional Limit Strength %1 ksc over the strain at P.L. %2%5 makes the "
                              "Modulus of Elasticity (%3 ksc) beyond %4: it and the Modulus of Resilience "
                              "stay blank.")
                              .arg(r.pl, r.defPl, readableNumber(modulus, u"#0.00"), tensionModulusBounds().what, from);
            }
        }
    } else if (strainBeyond || pickBeyond) {
        // named with its bounds
    } else if (!strainWhy.isEmpty()) {
        missing << strainWhy;
    } else if (loadPl) {
        missing << QStringLiteral("the strain at the proportional limit %1").arg(strainIs);
    }
    // A result too wide for its column is left blank and named, so the save keeps the rest.
    QStringList wide;
    const std::pair<QString *, const char *> written[] = {
        {&r.pl, "Proportional Limit Strength"},         {&r.yield, "Yield Strength"},
        {&r.ultimate, "Ultimate Tensile Strength"},     {&r.elong, "Percentage of Elongation"},
        {&r.reduction, "Percentage of Area Reduction"}, {&r.modulus, "Modulus of Elasticity"},
        {&r.resilience, "Modulus of Resilience"},       {&r.loadYield, "Load at Yield Point"}};
    for (const auto &[box, caption] : written)
        if (box->size() > kResultWidth) {
            wide << QStringLiteral("\"%1\" (%2) is wider than its %3 characters: left blank.")
                        .arg(QString::fromLatin1(caption), readableText(*box))
                        .arg(kResultWidth);
            box->clear();
        }
    const QString of = in.specimen > 0 ? QStringLiteral("Specimen %1: ").arg(specimenName(in.specimen)) : QString();
    for (QString &line : beyond)
        line.prepend(of);
    if (beyondBounds)
        *beyondBounds << beyond;
    const QString ofSpecimen =
        in.specimen > 0 ? QStringLiteral(" of specimen %1").arg(specimenName(in.specimen)) : QString();
    QStringList said;
    for (const QStringList &causes : {missing, pickMissing})
        if (!causes.isEmpty())
            said << QStringLiteral("These results%1 stay blank until their inputs are given: %2.")
                        .arg(ofSpecimen, causes.join(u", "));
    return said + beyond + wide;
}

PickedLoad pickProportionalLimit(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore,
                                 const std::vector<ReadingPoint> &loadStrain)
{
    PickedLoad p;
    SpecimenScale s = scale;
    s.plotHeight = plotHeight;
    // The strain is read from the readings at the load picked, not from the pointer: a pixel across is about as wide
    // as a steel's whole elastic range.
    if (const auto a0 = divisor(areaBefore)) {
        p.load = Format(s.yAt(at.y()) * *a0 / 100, u"#0.00");
        const PlStrain strain = strainAtLoad(loadStrain, Val(p.load));
        p.strain = strain.strain;
        if (!strain.why.isEmpty())
            p.message = strain.why.left(1).toUpper() + strain.why.mid(1) + QLatin1Char('.');
    } else {
        p.message = QStringLiteral("\"Area before Test (mm^2)\" is blank, no number or not above 0: the load at "
                                   "the proportional limit stays blank.");
    }
    return p;
}

std::optional<ReferenceLine> uprightLine(QPointF start, QPointF end, const SpecimenScale &scale)
{
    if (!scale.plotted || scale.twipsPerX <= 0 || scale.twipsPerDivision <= 0 || start.y() == end.y())
        return std::nullopt;
    // The strains as stored, so the line drawn back from them passes through both heights.
    const QString x1 = singleText(start.x() / scale.twipsPerX), x2 = singleText((start.x() + 1) / scale.twipsPerX);
    const double across = Val(x2) - Val(x1);
    if (!(across > 0))
        return std::nullopt;
    const double perTwip = scale.yStep / scale.twipsPerDivision;
    const double y1 = start.y() * perTwip, y2 = end.y() * perTwip;
    const double b = (y2 - y1) / across;
    const ReferenceLine line{Format(y1 - b * Val(x1), u"#0.000"), Format(b, u"#0.000"), x1, x2};
    // RESULT keeps each term of the line in a text(15) column.
    for (const QString *term : {&line.a, &line.b, &line.x1, &line.x2})
        if (term->size() > 15)
            return std::nullopt;
    return line;
}

PickedLoad pickYieldLoad(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore)
{
    PickedLoad p;
    SpecimenScale s = scale;
    s.plotHeight = plotHeight;
    if (const auto a0 = divisor(areaBefore))
        p.load = Format(s.yAt(at.y()) * *a0 / 100, u"#0.00");
    else
        p.message = QStringLiteral("\"Area before Test (mm^2)\" is blank, no number or not above 0: the load at "
                                   "the yield point stays blank.");
    return p;
}

} // namespace gv
