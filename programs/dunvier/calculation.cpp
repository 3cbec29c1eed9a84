#include "programs/dunvier/calculation.h"

#include "platform/textnum.h"

#include <limits>

namespace gv {

namespace {

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

constexpr double kBeyond = std::numeric_limits<double>::infinity();

} // namespace

SpecimenAxes jointAxes()
{
    SpecimenAxes a;
    a.xCaption = QStringLiteral("Deformation, mm");
    a.yCaption = QStringLiteral("Load, kg");
    a.xBands = {{10, 1}, {15, 1.5}, {20, 2}, {25, 2.5}, {30, 3}, {35, 3.5}, {40, 4}, {kBeyond, 5}};
    a.bands = {{10000, 1000}, {15000, 1500}, {20000, 2000}, {25000, 2500},
               {30000, 3000}, {35000, 3500}, {kBeyond, 4000}};
    a.yDivisionsAddend = 1;
    a.xLabelPattern = QStringLiteral("#0.0");
    a.ySplineStep = QStringLiteral("10");
    return a;
}

SpecimenReadings jointReadings(const TextTable &readings, int specimen)
{
    SpecimenReadings s;
    if (specimen < 1 || specimen > kJointSpecimens || readings.rows() == 0)
        return s;
    float largest = 0;
    for (int r = 0; r < readings.rows(); ++r) {
        if (blank(readings.cell(r, specimen)))
            break;
        largest = std::max(largest, toSingle(Val(readings.cell(r, specimen))));
    }
    s.largestX = largest;
    s.axisY = Val(readings.cell(readings.rows() - 1, 0));
    for (int r = 0; r < readings.rows(); ++r) {
        const QString d = readings.cell(r, specimen);
        // Rows 0 and 1 may start at no deformation; further down a 0 or a blank ends the specimen.
        if (Val(d) == 0 && r > 1)
            break;
        s.points.append({d, readings.cell(r, 0)});
    }
    return s;
}

QStringList JointResults::values() const { return {bearingPl, maxLoad, loadPl, defPl, ultimate, a, b, x1, x2}; }

JointResults JointResults::fromValues(const QStringList &v)
{
    JointResults r;
    QString *fields[9] = {&r.bearingPl, &r.maxLoad, &r.loadPl, &r.defPl, &r.ultimate, &r.a, &r.b, &r.x1, &r.x2};
    for (int i = 0; i < 9; ++i)
        *fields[i] = v.value(i);
    return r;
}

std::optional<QString> loadAt15mm(const TextTable &curve)
{
    for (int i = 1; i < curve.rows(); ++i)
        if (Val(curve.cell(i, 1)) > 15)
            return Format(Val(curve.cell(i, 0)), u"#0.00");
    return std::nullopt;
}

std::optional<double> boltDiameter(const QString &text)
{
    const int p = int(text.indexOf(u'/'));
    if (p < 0)
        return toSingle(Val(text));
    const double den = Val(text.mid(p + 1));
    if (den == 0)
        return std::nullopt;
    return toSingle(Val(text.left(p)) / den);
}

QStringList CalculateJointResults(const TextTable &curve, const QString &thickness, const QString &bolt,
                                  JointResults &r)
{
    QStringList messages;
    if (const auto load = loadAt15mm(curve)) {
        r.maxLoad = *load;
    } else {
        r.maxLoad = QString();
        messages << QStringLiteral("The curve does not pass a total slip of 15 mm: \"Max. Load Observed at a Total "
                                   "Slip 15 mm\" is left blank.");
    }
    const double t = Val(thickness);
    const std::optional<double> d = boltDiameter(bolt);
    if (blank(r.loadPl)) {
        r.bearingPl = QString();
        messages << QStringLiteral("Pick the load at the proportional limit first (\"Load at P.L.\"): the bearing "
                                   "stress is left blank.");
    } else if (t <= 0 || !d || *d <= 0) {
        r.bearingPl = QString();
        messages << QStringLiteral("\"Thickness of Specimen (inch)\" and \"Diameter of Bolt (inch)\" must be above 0: "
                                   "the bearing stress is left blank.");
    } else {
        r.bearingPl = Format(Val(r.loadPl) / (t * 2.54 * *d * 2.54), u"#0.00");
    }
    return messages;
}

JointPick pickJointLoad(const SpecimenScale &scale, QPointF at)
{
    const std::optional<SpecimenPick> p = pickSpecimenPoint(scale, at);
    if (!p)
        return {};
    return {p->y, p->x};
}

} // namespace gv
