/*
 * Turns the typed load and deformation texts of a bolted joint specimen into curve points and
 * works the joint's results from them. jointReadings filters one specimen's column of the table
 * into SpecimenReadings, and the spline, proportional limit and ultimate load functions take those
 * points as their input. CalculateJointResults joins the steps: it takes the picked load from the
 * JointResults passed in, so that load has to be set before the call, and writes its results back
 * there. Results travel as formatted texts; a value that fails a check becomes an empty text,
 * usually with a message for the user.
 */
#include "programs/dunvier/calculation.h"

#include "frame/form/resultplaces.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"
#include "tools/firstreach.h"
#include "tools/spline.h"

#include <cmath>
#include <limits>

namespace gv {

namespace {

// Spaces alone count as blank, so a cell holding nothing else does not lengthen a specimen's
// column in jointReadings.
bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Closes both band tables of jointAxes: the last band has no upper limit, so a value past the
// finite limits still has a step.
constexpr double kBeyond = std::numeric_limits<double>::infinity();

} // namespace

// The bounds are built on the first call and shared by reference afterwards. The text is set into
// messages after "is beyond", so it has to read as a noun phrase there.
const QuantityBounds &jointSlipBounds()
{
    static const QuantityBounds bounds{0, 15, QStringLiteral("a deformation of 0 to 15 mm")};
    return bounds;
}

namespace {

} // namespace

SpecimenAxes jointAxes()
{
    SpecimenAxes a;
    a.xCaption = QStringLiteral("Deformation, mm");
    a.yCaption = QStringLiteral("Load, kg");
    // Each pair is a limit and the axis step used up to it. In the finite pairs the limit is ten
    // steps, for deformation and load alike: 15 mm goes with 1.5 mm, 25000 kg with 2500 kg. Keep
    // that ratio when adding a band.
    a.xBands = {{10, 1}, {15, 1.5}, {20, 2}, {25, 2.5}, {30, 3}, {35, 3.5}, {40, 4}, {kBeyond, 5}};
    a.bands = {{10000, 1000}, {15000, 1500}, {20000, 2000},  {25000, 2500},
               {30000, 3000}, {35000, 3500}, {kBeyond, 4000}};
    a.yDivisionsAddend = 1;
    a.xLabelPattern = QStringLiteral("#0.0");
    // Kept as text because loadAt15mm both converts it with Val and quotes it in its message.
    // Changing it also changes which loads the 15 mm result can fall on.
    a.ySplineStep = QStringLiteral("10");
    return a;
}

// Works in passes over one column: the axis extents come from the whole grid, then the specimen's
// last row is found, and only the rows up to it become points. With `messages` null the points are
// the same and the judging of the columns is skipped.
SpecimenReadings jointReadings(const TextTable &readings, int specimen, QStringList *messages)
{
    SpecimenReadings s;
    // A specimen number outside 1 to 3 or an empty table gives a result without points. The check
    // also protects column 0, which holds the loads.
    if (specimen < 1 || specimen > kJointSpecimens || readings.rows() == 0)
        return s;
    // The specimen number serves directly as the column index, since the load takes column 0.
    auto deformation = [&](int r) { return readings.cell(r, specimen); };
    // Starting from 0 makes a column with no number, or with negative ones only, give 0. Rows
    // after the specimen's end count here too, because the end is found later.
    float largest = 0;
    for (int r = 0; r < readings.rows(); ++r)
        if (const auto d = strictNumber(deformation(r)))
            largest = std::max(largest, toSingle(*d));
    s.largestX = largest;
    // Searching upwards from the bottom takes the last usable load, not the largest: loads of 500,
    // 900, 700 and a blank give 700. With no usable load axisY keeps its default.
    for (int r = readings.rows() - 1; r >= 0; --r)
        if (const auto load = strictNumber(readings.cell(r, 0)); load && allows(Allowed::ZeroOrMore, *load)) {
            s.axisY = *load;
            break;
        }

    // Rows 0 and 1 may start at no deformation; further down a 0 ends the specimen, and so does its last
    // deformation. A reading before that whose load or deformation is blank or no number, or whose load is below 0,
    // is left out and named; a deformation keeps its sign.
    int last = readings.rows() - 1;
    // An empty optional never equals 0.0, so a blank or unreadable cell does not end the specimen;
    // only a number 0 does. Deformations 0, 0, 1.2, 0, 3 give last = 2, and the 3 is not used.
    for (int r = 2; r < readings.rows(); ++r)
        if (strictNumber(deformation(r)) == 0.0) {
            last = r - 1;
            break;
        }
    // Runs after the search for a 0, so blanks just before that 0 are dropped as well. Text that
    // is no number stops the trimming and is reported below. A wholly blank column ends at -1, and
    // the loops and judging that follow do nothing.
    while (last >= 0 && blank(deformation(last)))
        --last;
    MissingInputs missing;
    QStringList left;
    const QString column = QStringLiteral("Deformation (mm) No.%1").arg(specimen);
    for (int r = 0; r <= last; ++r) {
        const QString reading = QStringLiteral("reading %1").arg(r + 1);
        // Both cells are read before either is tested, so a row with a bad load and a bad
        // deformation passes both to `missing`.
        const auto load =
            missing.read(readings.cell(r, 0), QStringLiteral("Load (kg), %1").arg(reading), Allowed::ZeroOrMore);
        const auto d = missing.read(deformation(r), QStringLiteral("%1, %2").arg(column, reading));
        if (load && d) {
            // Points are stored as (deformation, load), the reverse of the table's column order.
            // The row's number goes into `readings` at the same index: with the third row left
            // out, index 2 holds reading 4. jointUltimateLoad relies on the two lists staying in
            // step.
            s.points.append({deformation(r).trimmed(), readings.cell(r, 0).trimmed()});
            s.readings << r + 1;
        } else
            left << QString::number(r + 1);
    }
    if (messages && !left.isEmpty())
        *messages << missing.lines()
                  << QStringLiteral("Specimen No.%1: reading%2 %3 %4 left out of the graph.")
                         .arg(specimen)
                         .arg(left.size() == 1 ? QString() : QStringLiteral("s"), left.join(QStringLiteral(", ")),
                              left.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    // Loads and slips rise together to the joint's failure; a reading far from both its neighbours slipped.
    if (messages && last >= 0) {
        // Both columns are cut at the specimen's last row, so rows beyond its end are not judged
        // with it.
        const Readings slips = readingColumn(readings, specimen).mid(0, last + 1);
        // A load below 0 is refused above: it is no reading to judge.
        Readings loads = readingColumn(readings, 0).mid(0, last + 1);
        // The load is emptied rather than removed, which keeps the remaining loads at the index of
        // their own row.
        for (std::optional<double> &load : loads)
            if (load && *load < 0)
                load.reset();
        *messages << judgedCurveColumn(loads, QStringLiteral("Load (kg)"), true, true)
                  << judgedCurveColumn(slips, column, true, false);
    }
    return s;
}

// Looks for a point only when the spline failed with OutOfRange; other outcomes, success included,
// give no reading to name.
std::optional<TooLargeForCurve> readingTooLargeForCurve(const SpecimenReadings &points, const SplineStatus &curve)
{
    const auto largest = curve.code == SplineStatus::Code::OutOfRange ? pointTooLargeForCurve(points) : std::nullopt;
    if (!largest)
        return std::nullopt;
    return TooLargeForCurve{largest->reading, !largest->x};
}

// The order here has to match the field table in fromValues, or results would come back in the
// wrong boxes.
QStringList JointResults::values() const
{
    return {bearingPl, maxLoad, loadPl, defPl, ultimate, a, b, x1, x2};
}

JointResults JointResults::fromValues(const QStringList &v)
{
    JointResults r;
    QString *fields[9] = {&r.bearingPl, &r.maxLoad, &r.loadPl, &r.defPl, &r.ultimate, &r.a, &r.b, &r.x1, &r.x2};
    // value(i) gives an empty text past the end of the list, so a short list leaves the remaining
    // fields empty instead of failing.
    for (int i = 0; i < 9; ++i)
        *fields[i] = v.value(i);
    return r;
}

// Treats deformation as a function of load: the spline is walked up the loads, and the first row
// whose deformation passes 15 mm gives the answer. The result is therefore a load on the step
// grid, not an interpolated crossing.
std::optional<QString> loadAt15mm(const SpecimenReadings &points, QString *why)
{
    // The spline's points and second derivatives, worked through their texts as the tabulated curve's are.
    TextTable knots(int(points.points.size()) + 1, 2), work(1, 5);
    for (int i = 0; i < points.points.size(); ++i) {
        // The load goes into column 0 as the spline's variable and the deformation into column 1,
        // so each pair is swapped. Filling starts at row 1 and leaves row 0 unused, hence the
        // extra row.
        knots.setCell(i + 1, 0, points.points[i].second);
        knots.setCell(i + 1, 1, points.points[i].first);
    }
    // Leaves without touching `why`, so the caller cannot tell a missing spline from a curve that
    // stays within 15 mm.
    if (!computeSplineDerivatives(knots, work).ok())
        return std::nullopt;
    // A row counts when its deformation, written with seven decimals as the table writes it, reads above 15; its
    // load is read back from the table's text.
    std::optional<QString> load;
    const SplineStatus walked = walkSplineRows(knots, work, Val(jointAxes().ySplineStep), [&](double x, double d) {
        // The first test spares the formatting for rows clearly short of 15. Rounding to seven
        // decimals moves a value by at most 0.00000005, so the 0.000001 margin cannot drop a row
        // that would read above 15. A deformation of 15.00000004 reads 15.0000000 and does not
        // count, while 15.0000002 does.
        if (d < 15 - 1e-6 || !(Val(Format(d, u"##0.0#####0")) > 15))
            return false;
        // The load is rounded to three decimals and then to two. The order matters, as two
        // roundings can differ in the last digit from a single one.
        load = Format(Val(Format(x, u"##0.0#0")), u"#0.00");
        return true;
    });
    if (walked.code == SplineStatus::Code::TooManyRows && why)
        *why =
            QStringLiteral("the loads span too far to read the curve at steps of %1 kg").arg(jointAxes().ySplineStep);
    return load;
}

// Splits at the first slash, so "3/4" gives 0.75 and "1/2/4" fails on its second part. The sign is
// not checked here: "-3/4" gives -0.75, and callers test for a value above 0 themselves.
std::optional<double> boltDiameter(const QString &text, QString *why)
{
    // `why` may be null. Returning nullopt from here lets each failing branch set its reason and
    // leave in one statement.
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const int p = int(text.indexOf(u'/'));
    NoNumber reason;
    const auto whole = strictNumber(p < 0 ? QStringView(text) : QStringView(text).left(p), reason);
    // Without a slash the denominator is 1, so a plain number and a fraction share the division
    // below.
    const auto den = p < 0 ? std::optional<double>(1) : strictNumber(QStringView(text).mid(p + 1));
    // Only a text without a slash is called blank. An empty side of a fraction, as in "/4", is
    // reported as not a number along with the whole text.
    if (p < 0 && !whole && reason == NoNumber::Blank)
        return fail(QStringLiteral("is blank"));
    if (!whole || !den)
        return fail(QStringLiteral("\"%1\" is not a number").arg(text.trimmed()));
    // Tested before the division, so that "3/0" gives a reason rather than an infinite diameter.
    if (*den == 0)
        return fail(QStringLiteral("\"%1\" divides by 0").arg(text.trimmed()));
    return toSingle(*whole / *den);
}

// Has three ways to end blank: a deformation outside the slip bounds, a load the readings do not
// reach, and no usable reading. With readings of 2 mm at 400 kg and 3 mm at 600 kg, a load of 500
// kg gives "2.50".
PlDeformation deformationAtLoad(const SpecimenReadings &points, double load, int specimen)
{
    const FirstReach at = xWhereFirstReached(readingPoints(points), load);
    // Specimen 0 stands for no specimen, and the messages then go without the prefix.
    const QString of = specimen > 0 ? QStringLiteral("Specimen No.%1: ").arg(specimen) : QString();
    // A deformation past the test's 15 mm (or below 0) at the P.L. comes of a slip in the readings' deformations.
    if (at.x && !withinBounds(jointSlipBounds(), *at.x))
        return {QString(), QStringLiteral("%1The deformation at P.L. (%2 mm) read at \"Load at P.L.\" %3 kg on \"Load "
                                          "(kg)\" and \"Deformation (mm) No.%4\" is beyond %5: left blank.")
                               .arg(of, readableNumber(*at.x, u"#0.00"), Format(load, u"#0.00"))
                               .arg(specimen)
                               .arg(jointSlipBounds().what)};
    if (at.x)
        return {Format(*at.x, u"#0.00"), QString()};
    if (at.status == FirstReachStatus::NeverReached)
        return {QString(), QStringLiteral("%1The load at P.L. (%2 kg) is above every reading: the deformation at P.L. "
                                          "stays blank.")
                               .arg(of, Format(load, u"#0.00"))};
    return {
        QString(),
        QStringLiteral("%1No reading has both a load and a deformation: the deformation at P.L. stays blank.").arg(of)};
}

// Checks run from the text itself to its bounds to the readings, and the first failure decides the
// message. Without points there is nothing to compare with, so a Pmax within bounds is returned as
// typed, trimmed but not reformatted.
QString jointUltimateLoad(const QString &pmax, int specimen, const SpecimenReadings &points, const QString &loadPl,
                          QStringList *why, QList<UltimateBelowRead> *below)
{
    MissingInputs missing;
    // A joint that fails under no load was not tested: Pmax must be above 0.
    const auto ultimate = missing.read(pmax, QStringLiteral("\"Pmax No.%1\"").arg(specimen), Allowed::AboveZero);
    if (!ultimate) {
        // One line with the box it names, so it is said once per change of that box.
        if (why)
            for (const QString &line : missing.lines())
                *why << (line.endsWith(u'.') ? line.chopped(1) : line) +
                            QStringLiteral(": \"Ultimate Load\" stays blank.");
        return QString();
    }
    // A load no testing machine gives comes of a slip in Pmax.
    if (!withinBounds(jointLoadBounds(), *ultimate)) {
        // The specimen number fills both places marked %1 in one call; the two texts then take %2
        // and %3.
        if (why)
            *why << QStringLiteral("Specimen No.%1: \"Pmax No.%1\" %2 kg is beyond %3: \"Ultimate Load\" stays blank.")
                        .arg(specimen)
                        .arg(readableText(pmax.trimmed()), jointLoadBounds().what);
        return QString();
    }
    // No load the joint was read at lies above the most it bears.
    std::optional<double> largest;
    qsizetype at = -1;
    // The strict comparison keeps the first of equal loads: 800, 950, 950 gives index 1. `at` is
    // set together with `largest`, so it is valid whenever `largest` holds a value.
    for (qsizetype i = 0; i < points.points.size(); ++i)
        if (const auto load = strictNumber(points.points[i].second); load && (!largest || *load > *largest)) {
            largest = load;
            at = i;
        }
    // Equality passes: a Pmax of 950 kg with a largest reading of 950 kg is accepted.
    if (!largest || *ultimate >= *largest)
        return pmax.trimmed();
    const auto pl = strictNumber(loadPl);
    // The reading number comes from the row numbers kept by jointReadings, falling back to the
    // point's position when that list is shorter. The load at P.L. is carried only when it also
    // lies above Pmax.
    const UltimateBelowRead cause{specimen, pmax.trimmed(), points.points[at].second.trimmed(),
                                  int(points.readings.value(at, int(at) + 1)),
                                  pl && *pl > *ultimate ? loadPl.trimmed() : QString()};
    // `below` takes precedence over `why`. A caller that passes it gets no message here and has to
    // hand the collected list to ultimatesBelowRead.
    if (below)
        *below << cause;
    else if (why)
        *why << ultimatesBelowRead({cause});
    return QString();
}

// Groups entries that share a largest load and reading. A group appears where its first member
// stood, and `said` keeps later members from being written again.
QStringList ultimatesBelowRead(const QList<UltimateBelowRead> &below)
{
    QStringList lines;
    QList<bool> said(below.size(), false);
    for (qsizetype i = 0; i < below.size(); ++i) {
        if (said[i])
            continue;
        const UltimateBelowRead &c = below[i];
        QStringList specimens, pmaxes;
        // Starts at i itself, so a group has at least one member. The loads are compared as texts,
        // so "950" and "950.0" would make separate lines.
        for (qsizetype j = i; j < below.size(); ++j)
            if (!said[j] && below[j].largest == c.largest && below[j].reading == c.reading) {
                said[j] = true;
                specimens << QStringLiteral("No.%1").arg(below[j].specimen);
                pmaxes << QStringLiteral("\"Pmax No.%1\" %2").arg(below[j].specimen).arg(readableText(below[j].pmax));
            }
        // Only the line for a single specimen can add the load at P.L., because that load belongs
        // to one specimen and `c` is merely the first of a group.
        if (specimens.size() == 1)
            lines << QStringLiteral("Specimen No.%1: %2 kg is below the largest load read (%3 kg, reading %4)%5: the "
                                    "ultimate load is the most the joint bears, so \"Ultimate Load\" stays blank.")
                         .arg(c.specimen)
                         .arg(pmaxes[0], readableText(c.largest))
                         .arg(c.reading)
                         .arg(c.loadPl.isEmpty() ? QString()
                                                 : QStringLiteral(" and the load at P.L. (%1 kg)").arg(c.loadPl));
        else
            lines << QStringLiteral("Specimens %1: %2 kg are below the largest load read (%3 kg, reading %4): the "
                                    "ultimate load is the most a joint bears, so their \"Ultimate Load\" stays blank.")
                         .arg(listed(specimens), listed(pmaxes), readableText(c.largest))
                         .arg(c.reading);
    }
    return lines;
}

// Shared by the picked load, the load at 15 mm and Pmax, so a change here moves the limit for all
// three.
const QuantityBounds &jointLoadBounds()
{
    static const QuantityBounds bounds{0, 20000, QStringLiteral("a joint's load of 0 to 20000 kg")};
    return bounds;
}

// The lower limit is above 0, so a picked load of 0 kg gives a bearing stress of 0 that is
// refused, not written.
const QuantityBounds &jointBearingBounds()
{
    static const QuantityBounds bounds{10, 400, QStringLiteral("a bearing stress across the grain of 10 to 400 ksc")};
    return bounds;
}

// Each check runs only when the sizes it compares are readable, and above 0 where it requires
// that; others are skipped without a line. CalculateJointResults names a bad thickness or bolt
// itself before calling this.
QStringList jointSizeLines(const QString &thickness, const QString &bolt, const JointSizes &sizes, int specimen,
                           bool *boltOrThickness)
{
    QStringList lines;
    const auto d = boltDiameter(bolt);
    const auto t = strictNumber(thickness);
    const auto w = strictNumber(sizes.width);
    const auto splice = strictNumber(sizes.splice);
    // The hole is read like the bolt, so it may be a fraction, and both carry the same single
    // precision rounding when compared.
    std::optional<double> hole;
    if (!sizes.hole.trimmed().isEmpty())
        hole = boltDiameter(sizes.hole);
    const QString of = specimen > 0 ? QStringLiteral("Specimen No.%1: ").arg(specimen) : QString();
    const QString boltNamed = QStringLiteral("\"Diameter of Bolt (inch)\" %1").arg(readableText(bolt.trimmed()));
    bool unfit = false;
    // The limits scale with the bolt. For a 1/2 inch bolt the thickness may be 0.5 to 6 inches,
    // the width 1 to 7.5 and the hole 0.5 to 0.75. Each failed check in this block sets `unfit`,
    // those on width and hole included.
    if (d && *d > 0) {
        if (*d < 0.25 || *d > 1.5) {
            lines << QStringLiteral("%1%2 is no bolt of a timber joint (1/4 to 1 1/2 inch)").arg(of, boltNamed);
            unfit = true;
        }
        if (t && *t > 0 && (*t < *d || *t > 12 * *d)) {
            lines << QStringLiteral("%1%2 in \"Thickness of Specimen (inch)\" %3: a member is 1 to 12 bolt diameters "
                                    "thick")
                         .arg(of, boltNamed, readableText(thickness.trimmed()));
            unfit = true;
        }
        if (w && *w > 0 && (*w < 2 * *d || *w > 15 * *d)) {
            lines << QStringLiteral("%1%2 in \"Width of Specimen (inch)\" %3: a member is 2 to 15 bolt diameters wide")
                         .arg(of, boltNamed, readableText(sizes.width.trimmed()));
            unfit = true;
        }
        if (hole && (*hole < *d || *hole > *d + 0.25)) {
            lines << QStringLiteral("%1%2 in \"Diameter of Bolt Hole (inch)\" %3: a hole is bored 0 to 1/4 inch larger "
                                    "than its bolt")
                         .arg(of, boltNamed, readableText(sizes.hole.trimmed()));
            unfit = true;
        }
    }
    if (const auto weight = strictNumber(sizes.weight); weight && *weight > 0 && t && *t > 0 && w && *w > 0) {
        // Section in cm2 from sizes in inches. A 2 x 4 inch member has 51.6 cm2, so its weight may
        // be about 310 to 6194 g. A misfit here adds a line but does not hold back the bearing
        // stress.
        const double section = *t * *w * 2.54 * 2.54;
        if (*weight < 6 * section || *weight > 120 * section)
            lines << QStringLiteral(
                         "%1\"Weight of Specimen (g)\" %2 is no weight of a member %3 x %4 inch: one 20 to 100 "
                         "cm long of a wood of 0.3 to 1.2 g/cm3 weighs %5 to %6 g")
                         .arg(of, readableText(sizes.weight.trimmed()), readableText(thickness.trimmed()),
                              readableText(sizes.width.trimmed()), readableNumber(std::round(6 * section)),
                              readableNumber(std::round(120 * section)));
    }
    // For a 2 inch member, splice plates of 0.2 to 3 inches pass. Like the weight, this only adds
    // a line.
    if (t && *t > 0 && splice && *splice > 0 && (*splice < 0.1 * *t || *splice > 1.5 * *t))
        lines << QStringLiteral(
                     "%1\"Thickness of Splice Plated (inch)\" %2 beside \"Thickness of Specimen (inch)\" %3: "
                     "splice plates are 0.1 to 1.5 times the member's thickness")
                     .arg(of, readableText(sizes.splice.trimmed()), readableText(thickness.trimmed()));
    // The ending is chosen by searching the line for the bolt's caption, so rewording that caption
    // in the checks above would lose the note on the bearing stress. Weight and splice lines just
    // get their full stop.
    for (QString &line : lines)
        line += unfit && line.contains(QLatin1String("Diameter of Bolt"))
                    ? QStringLiteral(": the bearing stress is left blank.")
                    : QStringLiteral(".");
    if (boltOrThickness)
        *boltOrThickness = unfit;
    return lines;
}

// Works the 15 mm load first, since it needs only the points, then checks the sizes, then the
// values at P.L. r.loadPl is input and is cleared only when out of bounds; the ultimate load and
// the marked line in `r` are not touched.
QStringList CalculateJointResults(const SpecimenReadings &points, const QString &thickness, const QString &bolt,
                                  JointResults &r, int specimen, bool pickAsked, const std::optional<JointSizes> &sizes)
{
    QStringList messages;
    // Stays empty unless the walk had too many rows, which is how the message below chooses
    // between its two wordings.
    QString unread;
    const QString of = specimen > 0 ? QStringLiteral("Specimen No.%1: ").arg(specimen) : QString();
    const std::optional<QString> at15 = loadAt15mm(points, &unread);
    if (at15 && !withinBounds(jointLoadBounds(), Val(*at15))) {
        // The curve's loads are the readings': a load no machine gives comes of a slip in "Load (kg)".
        r.maxLoad = QString();
        messages << QStringLiteral("%1The load at a total slip of 15 mm (%2 kg) read on \"Load (kg)\" is beyond %3: "
                                   "\"Max. Load Observed at a Total Slip 15 mm\" is left blank.")
                        .arg(of, readableText(*at15), jointLoadBounds().what);
    } else if (at15) {
        r.maxLoad = *at15;
    } else {
        r.maxLoad = QString();
        messages << (unread.isEmpty() ? QStringLiteral("The curve does not pass a total slip of 15 mm")
                                      : QStringLiteral("The slip of 15 mm cannot be read: %1").arg(unread)) +
                        QStringLiteral(": \"Max. Load Observed at a Total Slip 15 mm\" is left blank.");
    }
    // The thickness and the bolt diameter as typed, each named when it is blank, no number or not above 0.
    QStringList wrong;
    NoNumber why;
    const auto t = strictNumber(thickness, why);
    const QString thicknessName = QStringLiteral("\"Thickness of Specimen (inch)\"");
    if (!t)
        wrong << (why == NoNumber::Blank
                      ? QStringLiteral("%1 is blank").arg(thicknessName)
                      : QStringLiteral("%1 \"%2\" is not a number").arg(thicknessName, thickness.trimmed()));
    else if (*t <= 0)
        wrong << QStringLiteral("%1 is %2: it must be above 0").arg(thicknessName, plainText(*t));
    QString boltWhy;
    const std::optional<double> d = boltDiameter(bolt, &boltWhy);
    const QString boltName = QStringLiteral("\"Diameter of Bolt (inch)\"");
    if (!d)
        wrong << QStringLiteral("%1 %2").arg(boltName, boltWhy);
    else if (*d <= 0)
        wrong << QStringLiteral("%1 is %2: it must be above 0").arg(boltName, plainText(*d));
    bool unfit = false;
    // The sizes are judged against each other only once thickness and bolt are both readable and
    // above 0, so a bad input is not reported twice.
    if (sizes && wrong.isEmpty())
        messages << jointSizeLines(thickness, bolt, *sizes, specimen, &unfit);

    // Cleared before the checks, so that a path which does not reach the division leaves no
    // bearing stress from an earlier run.
    r.bearingPl = QString();
    std::optional<double> loadPl = strictNumber(r.loadPl);
    if (loadPl && !withinBounds(jointLoadBounds(), *loadPl)) {
        // A pick on a graph whose loads were slipped: it and what is worked from it are left blank.
        messages << QStringLiteral("%1\"Load at P.L.\" %2 kg, picked on \"Load (kg)\", is beyond %3: it, the "
                                   "deformation and the bearing stress at P.L. are left blank.")
                        .arg(of, readableText(r.loadPl.trimmed()), jointLoadBounds().what);
        r.loadPl.clear();
        r.defPl.clear();
        // From here on the refused load counts as no pick, so neither the deformation nor the
        // bearing stress is worked from it.
        loadPl.reset();
    }
    // Quiet only when no load is picked and the caller did not ask for one. It holds back the
    // request to pick and the list of wrong sizes; messages on the 15 mm load and on misfitting
    // sizes are still given.
    const bool quietPick = !pickAsked && !loadPl;
    if (loadPl) {
        // The deformation at the load picked, read from the readings rather than from the pointer.
        const PlDeformation at = deformationAtLoad(points, *loadPl, specimen);
        r.defPl = at.deformation;
        if (!at.why.isEmpty())
            messages << at.why;
    } else if (!quietPick) {
        messages << QStringLiteral("Pick the load at the proportional limit first (\"Load at P.L.\"): the bearing "
                                   "stress is left blank.");
    }
    if (!wrong.isEmpty()) {
        if (!quietPick)
            messages
                << QStringLiteral("%1%2: the bearing stress is left blank.").arg(of, wrong.join(QStringLiteral(", ")));
    } else if (loadPl && !unfit) {
        // Load over the bolt's projected area, with both inch sizes turned into cm. 1000 kg on a 2
        // inch member with a 1/2 inch bolt is 1000 / (5.08 x 1.27), written "155.00" ksc.
        const double bearing = *loadPl / (*t * 2.54 * *d * 2.54);
        // A bearing stress beyond a timber joint's comes of a slip in a size: named with them and left blank.
        if (std::isfinite(bearing) && !withinBounds(jointBearingBounds(), bearing))
            messages << QStringLiteral("%1\"Load at P.L.\" %2 kg over %3 %4 and %5 %6 makes the bearing stress "
                                       "(%7 ksc) beyond %8: left blank.")
                            .arg(of, r.loadPl.trimmed(), thicknessName, readableText(thickness.trimmed()), boltName,
                                 readableText(bolt.trimmed()), readableNumber(bearing, u"#0.00"),
                                 jointBearingBounds().what);
        else
            r.bearingPl = Format(bearing, u"#0.00");
    }
    // RESULT2 keeps each result in a text(10) column: one too wide for it is left blank and named.
    constexpr int width = 10;
    // The pairs point at the fields of `r`, so clearing a box in the loop blanks the result
    // itself.
    const std::pair<QString *, const char *> written[] = {{&r.bearingPl, "Bearing Stress at P.L."},
                                                          {&r.maxLoad, "Max. Load Observed at a Total Slip 15 mm"}};
    for (const auto &[box, caption] : written)
        if (box->size() > width) {
            // The bearing stress is named with the sizes it divides by, the load at 15 mm stands on the readings.
            const QString from = box == &r.bearingPl ? QStringLiteral(", worked from %1 %2 and %3 %4")
                                                           .arg(thicknessName, readableText(thickness.trimmed()),
                                                                boltName, readableText(bolt.trimmed()))
                                                     : QString();
            messages << QStringLiteral("%1\"%2\" (%3) is wider than its %4 characters%5: left blank.")
                            .arg(of, QString::fromLatin1(caption), readableText(*box))
                            .arg(width)
                            .arg(from);
            box->clear();
        }
    return messages;
}

// The plot has deformation along x and load along y, so the pair is swapped to fill JointPick,
// whose load comes first.
JointPick pickJointLoad(const SpecimenScale &scale, QPointF at)
{
    const std::optional<SpecimenPick> p = pickSpecimenPoint(scale, at);
    // When no point is found both texts come back empty, which callers can test for.
    if (!p)
        return {};
    return {p->y, p->x};
}

} // namespace gv
