#include "programs/kelpram/calculation.h"

#include "platform/textnum.h"

namespace gv {

namespace {

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

// A divisor that is present: not blank and not 0.
std::optional<double> divisor(const QString &text)
{
    if (blank(text))
        return std::nullopt;
    const double v = Val(text);
    if (v == 0)
        return std::nullopt;
    return v;
}

QString specimenName(int n) { return QStringLiteral("No.%1").arg(n); }

} // namespace

QStringList CalculateStressStrain(const TextTable &sample, TextTable &readings)
{
    QStringList messages;
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const auto area = divisor(sample.cell(kAreaBeforeRow, n));
        const auto gauge = divisor(sample.cell(kGaugeRow, n));
        if (!area)
            messages << QStringLiteral("Specimen %1: \"Area before Test (mm^2)\" is blank or 0, so its stresses stay "
                                       "blank.")
                            .arg(specimenName(n));
        if (!gauge)
            messages << QStringLiteral("Specimen %1: \"Gauge Length (mm)\" is blank or 0, so its strains stay blank.")
                            .arg(specimenName(n));
        for (int r = 0; r < readings.rows(); ++r) {
            const QString load = readings.cell(r, 0);
            readings.setCell(r, stressColumn(n),
                             area && !blank(load) ? Format(Val(load) / *area * 100, u"#0.00") : QString());
            const QString def = readings.cell(r, n);
            readings.setCell(r, strainColumn(n),
                             gauge && !blank(def) ? Format(Val(def) / *gauge, kStrainPattern) : QString());
        }
    }
    return messages;
}

SpecimenReadings specimenReadings(const TextTable &readings, int specimen)
{
    SpecimenReadings s;
    if (specimen < 1 || specimen > kTensionSpecimens)
        return s;
    const int sc = stressColumn(specimen), ec = strainColumn(specimen);
    for (int r = 0; r < readings.rows(); ++r)
        s.largestX = std::max<double>(s.largestX, toSingle(Val(readings.cell(r, ec))));
    for (int r = 0; r < readings.rows(); ++r) {
        if (blank(readings.cell(r, sc)))
            break;
        s.points.append({readings.cell(r, ec), readings.cell(r, sc)});
    }
    return s;
}

QStringList TensileResults::values() const
{
    return {pl, yield, ultimate, modulus, elong, reduction, resilience, loadPl, defPl, loadYield, a, b, x1, x2};
}

TensileResults TensileResults::fromValues(const QStringList &v)
{
    TensileResults r;
    QString *boxes[] = {&r.pl,         &r.yield,  &r.ultimate, &r.modulus,   &r.elong, &r.reduction, &r.resilience,
                        &r.loadPl,     &r.defPl,  &r.loadYield, &r.a,        &r.b,     &r.x1,        &r.x2};
    for (int i = 0; i < 14 && i < v.size(); ++i)
        *boxes[i] = v[i];
    return r;
}

QStringList CalculateTensileResults(const TensileInputs &in, const ReferenceLine &line, TensileResults &r)
{
    r.a = line.a;
    r.b = line.b;
    r.x1 = line.x1;
    r.x2 = line.x2;
    QStringList missing;
    const auto a0 = divisor(in.areaBefore);
    const auto l0 = divisor(in.gauge);
    if (!a0)
        missing << QStringLiteral("\"Area before Test (mm^2)\"");

    // Proportional limit strength from the picked load.
    r.pl.clear();
    if (blank(r.loadPl))
        missing << QStringLiteral("\"Load at P.L.\" (pick it on the graph)");
    else if (a0)
        r.pl = Format(Val(r.loadPl) / *a0 * 100, u"#0.00");

    // Yield: the yield load typed for the specimen, then its strength.
    r.loadYield = blank(in.loadYield) ? QString() : Format(Val(in.loadYield), u"#0.00");
    r.yield.clear();
    if (r.loadYield.isEmpty())
        missing << QStringLiteral("\"Yield Load(kg)\"");
    else if (a0)
        r.yield = Format(Val(r.loadYield) / *a0 * 100, u"#0.00");

    r.ultimate.clear();
    if (blank(in.loadUltimate))
        missing << QStringLiteral("\"Ultimate Load(kg)\"");
    else if (a0)
        r.ultimate = Format(Val(in.loadUltimate) / *a0 * 100, u"#0.00");

    r.elong.clear();
    if (!l0)
        missing << QStringLiteral("\"Gauge Length (mm)\"");
    if (blank(in.elongation))
        missing << QStringLiteral("\"Elongation after Test (mm)\"");
    else if (l0)
        r.elong = Format(Val(in.elongation) / *l0 * 100, u"#0.00");

    r.reduction.clear();
    if (blank(in.areaAfter))
        missing << QStringLiteral("\"Area after Test (mm^2)\"");
    else if (a0)
        r.reduction = Format((*a0 - Val(in.areaAfter)) / *a0 * 100, u"#0.00");

    // The moduli from the strength as written and the picked strain.
    r.modulus.clear();
    r.resilience.clear();
    const auto strain = divisor(r.defPl);
    if (!strain)
        missing << QStringLiteral("the strain at the proportional limit (pick it on the graph)");
    else if (!r.pl.isEmpty()) {
        r.modulus = Format(Val(r.pl) / *strain, u"#0.00");
        r.resilience = Format(Val(r.pl) * 0.5 * *strain, u"#0.00");
    }
    if (missing.isEmpty())
        return {};
    return {QStringLiteral("These results stay blank until their inputs are given: %1.").arg(missing.join(u", "))};
}

PickedLoad pickProportionalLimit(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore)
{
    PickedLoad p;
    SpecimenScale s = scale;
    s.plotHeight = plotHeight;
    p.strain = Format(s.xAt(at.x()), kStrainPattern);
    if (const auto a0 = divisor(areaBefore))
        p.load = Format(s.yAt(at.y()) * *a0 / 100, u"#0.00");
    else
        p.message = QStringLiteral("\"Area before Test (mm^2)\" is blank or 0: the load at the proportional limit "
                                   "stays blank.");
    return p;
}

PickedLoad pickYieldLoad(const SpecimenScale &scale, double plotHeight, QPointF at, const QString &areaBefore)
{
    PickedLoad p;
    SpecimenScale s = scale;
    s.plotHeight = plotHeight;
    if (const auto a0 = divisor(areaBefore))
        p.load = Format(s.yAt(at.y()) * *a0 / 100, u"#0.00");
    else
        p.message = QStringLiteral("\"Area before Test (mm^2)\" is blank or 0: the load at the yield point stays "
                                   "blank.");
    return p;
}

} // namespace gv
