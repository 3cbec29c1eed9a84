#include "programs/ospheld/calculation.h"

#include "platform/textnum.h"

#include <cmath>
#include <limits>

namespace gv {

namespace {

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

constexpr int kResultWidth = 10;

} // namespace

SpecimenAxes bendingAxes()
{
    SpecimenAxes a;
    a.xCaption = QStringLiteral("Deformation, mm");
    a.yCaption = QStringLiteral("Load, kg");
    a.xDivisions = 10;
    a.xRoundedAddend = 0.5;
    a.bands = {{std::numeric_limits<double>::infinity(), 200}};
    a.yDivisionsAddend = 1;
    a.xLabelPattern = QStringLiteral("#0.00");
    a.ySplineStep = QStringLiteral("10");
    return a;
}

SpecimenReadings bendingReadings(const TextTable &readings, const QString &maxDeflection, int specimen)
{
    SpecimenReadings s;
    s.largestX = Val(maxDeflection);
    if (specimen < 1 || specimen > kBendingSpecimens || readings.rows() == 0)
        return s;
    s.axisY = Val(readings.cell(readings.rows() - 1, 0));
    for (int r = 0; r < readings.rows(); ++r) {
        const QString d = readings.cell(r, specimen);
        // Rows 0 and 1 may stand at no deflection; further down a 0 or a blank ends the beam.
        if (Val(d) == 0 && r > 1)
            break;
        s.points.append({d, readings.cell(r, 0)});
    }
    return s;
}

QString sectionArea(const QString &width, const QString &depth) { return Format(Val(width) * Val(depth), u"#0.00"); }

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

QStringList CalculateBendingResults(const QStringList &row, BendingResults &r)
{
    QStringList messages;
    const QString width = row.value(kWidthCol), depth = row.value(kDepthCol), length = row.value(kLengthCol);
    const double b = Val(width), h = Val(depth);
    bool lengthOk = false;
    const double L = length.trimmed().toDouble(&lengthOk);
    const double pPl = Val(r.loadPl), dPl = Val(r.defPl);
    const double pMax = Val(row.value(kMaxLoadCol)), dMax = Val(row.value(kMaxDefCol));
    const double wb = Val(row.value(kBeforeCol)), wa = Val(row.value(kAfterCol));

    // Why an input cannot serve: blank, zero where it divides, or not a number; empty when it serves.
    auto missing = [](const QString &caption, bool ok) { return ok ? QString() : caption; };
    const QString noWidth = missing(QStringLiteral("\"Width(cm)\" is 0 or blank"), b != 0);
    const QString noDepth = missing(QStringLiteral("\"Depth(cm)\" is 0 or blank"), h != 0);
    const QString noLength = missing(QStringLiteral("\"Length(cm)\" is not a number"), lengthOk);
    const QString noPl = missing(QStringLiteral("\"Load at P.L.\" is blank"), !blank(r.loadPl));
    const QString noDefPl = missing(QStringLiteral("\"Deformation at P.L.\" is 0 or blank"), dPl != 0);
    const QString noMaxLoad = missing(QStringLiteral("\"Max. Load (kg)\" is blank"), !blank(row.value(kMaxLoadCol)));
    const QString noMaxDef = missing(QStringLiteral("\"Max. Def. (cm)\" is blank"), !blank(row.value(kMaxDefCol)));
    const QString noBefore = missing(QStringLiteral("\"Weight (g) Before\" is blank"), !blank(row.value(kBeforeCol)));
    const QString noAfter = missing(QStringLiteral("\"Weight (g) After\" is 0 or blank"), wa != 0);

    // Writes one result, or leaves it blank naming the first input that fails it.
    auto put = [&](QString &box, const QString &caption, const QStringList &needs, auto value) {
        for (const QString &why : needs)
            if (!why.isEmpty()) {
                box = QString();
                messages << QStringLiteral("\"%1\" is left blank: %2.").arg(caption, why);
                return;
            }
        const QString text = Format(value(), u"#0.00");
        if (text.size() > kResultWidth) {
            box = QString();
            messages << QStringLiteral("\"%1\" (%2) is wider than its %3 characters: left blank.")
                            .arg(caption, text)
                            .arg(kResultWidth);
            return;
        }
        box = text;
    };

    put(r.stressPl, QStringLiteral("Bending Stress at P.L."), {noPl, noLength, noWidth, noDepth},
        [&] { return 3 * pPl * L / (2 * b * h * h); });
    put(r.rupture, QStringLiteral("Modulus of Rupture"), {noMaxLoad, noLength, noWidth, noDepth},
        [&] { return 3 * pMax * L / (2 * b * h * h); });
    put(r.elastic, QStringLiteral("Modulus of Elasticity"), {noPl, noLength, noDefPl, noWidth, noDepth}, [&] {
        // L cubed passes through its 15-digit text, as the results were always computed.
        const double cube = Val(QString::number(std::pow(L, 3), 'g', 15));
        return pPl * cube / (48 * dPl * (b * h * h * h / 12));
    });
    // From the two results as written, not their unrounded values.
    const double S = Val(r.stressPl), E = Val(r.elastic);
    put(r.resilience, QStringLiteral("Modulus of Resilience"),
        {missing(QStringLiteral("\"Bending Stress at P.L.\" is blank"), !blank(r.stressPl)),
         missing(QStringLiteral("\"Modulus of Elasticity\" is 0 or blank"), E != 0)},
        [&] { return S * S / (18 * E); });
    put(r.shear, QStringLiteral("Maximum Shearing Stress"), {noMaxLoad, noWidth, noDepth},
        [&] { return 3 * pMax / (4 * b * h); });
    put(r.work, QStringLiteral("Avg.Total Work to Ult. Load"), {noMaxLoad, noMaxDef}, [&] { return pMax * dMax / 2; });
    put(r.moisture, QStringLiteral("Moisture Content"), {noBefore, noAfter}, [&] { return (wb - wa) / wa * 100; });
    return messages;
}

} // namespace gv
