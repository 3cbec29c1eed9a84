#include "programs/hydrometer/calculation.h"

#include "frame/form/readingjudge.h"
#include "platform/textnum.h"
#include "tools/axisstep.h"
#include "tools/linefit.h"

#include <QHash>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace gv {

namespace {

// The quotient 22/7 the jar's cross-section has always been worked with.
constexpr double kPi = 22.0 / 7.0;

const float kTemperatures[15] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// The specific gravities of both tables: factor a runs to the end, K's tabulated columns to 2.85.
constexpr int kGravityCount = 13, kTabulatedStokes = 9;
const float kGravities[kGravityCount] = {2.45f, 2.50f, 2.55f, 2.60f, 2.65f, 2.70f, 2.75f,
                                         2.80f, 2.85f, 2.90f, 2.95f, 3.00f, 3.05f};

// The 152H is scaled for a soil of 2.65 in water: a = 1.65 Gs / ((Gs - 1) 2.65).
constexpr float factorAOf(float gs)
{
    return float(1.65 * gs / ((gs - 1) * 2.65));
}
// The tabulated a to 2.95 and, beyond it, the same rule worked out.
const float kFactorA[kGravityCount] = {
    1.04f, 1.03f, 1.02f, 1.01f, 1.00f, 0.99f, 0.98f, 0.97f, 0.96f, 0.95f, 0.94f, factorAOf(3.00f), factorAOf(3.05f)};

// Water at 16 to 30 degrees: its viscosity in poise and its specific gravity.
const double kWaterViscosity[15] = {0.01111, 0.01083, 0.01056, 0.01030, 0.01005, 0.00981, 0.00958, 0.00936,
                                    0.00914, 0.00894, 0.00874, 0.00855, 0.00836, 0.00818, 0.00801};
const double kWaterGravity[15] = {0.99897, 0.99880, 0.99862, 0.99844, 0.99823, 0.99802, 0.99780, 0.99757,
                                  0.99733, 0.99708, 0.99682, 0.99655, 0.99627, 0.99598, 0.99568};
const float kStokes[15][9] = {
    {0.01510f, 0.01505f, 0.01481f, 0.01457f, 0.01435f, 0.01414f, 0.01394f, 0.01374f, 0.01356f},
    {0.01511f, 0.01486f, 0.01462f, 0.01439f, 0.01417f, 0.01396f, 0.01376f, 0.01356f, 0.01338f},
    {0.01492f, 0.01467f, 0.01443f, 0.01421f, 0.01399f, 0.01378f, 0.01359f, 0.01339f, 0.01321f},
    {0.01474f, 0.01449f, 0.01425f, 0.01423f, 0.01382f, 0.01361f, 0.01342f, 0.01323f, 0.01321f},
    {0.01456f, 0.01431f, 0.01408f, 0.01386f, 0.01365f, 0.01344f, 0.01325f, 0.01307f, 0.01289f},
    {0.01438f, 0.01414f, 0.01391f, 0.01369f, 0.01348f, 0.01328f, 0.01309f, 0.01291f, 0.01273f},
    {0.01421f, 0.01397f, 0.01374f, 0.01353f, 0.01332f, 0.01312f, 0.01294f, 0.01276f, 0.01258f},
    {0.01404f, 0.01381f, 0.01358f, 0.01337f, 0.01317f, 0.01297f, 0.01279f, 0.01261f, 0.01243f},
    {0.01388f, 0.01365f, 0.01342f, 0.01321f, 0.01301f, 0.01282f, 0.01264f, 0.01246f, 0.01229f},
    {0.01372f, 0.01349f, 0.01327f, 0.01306f, 0.01286f, 0.01267f, 0.01249f, 0.01232f, 0.01215f},
    {0.01357f, 0.01334f, 0.01312f, 0.01291f, 0.01272f, 0.01253f, 0.01235f, 0.01218f, 0.01201f},
    {0.01342f, 0.01319f, 0.01297f, 0.01277f, 0.01258f, 0.01239f, 0.01221f, 0.01204f, 0.01188f},
    {0.01327f, 0.01304f, 0.01283f, 0.01264f, 0.01244f, 0.01225f, 0.01208f, 0.01191f, 0.01175f},
    {0.01312f, 0.01290f, 0.01269f, 0.01249f, 0.01230f, 0.01212f, 0.01195f, 0.01178f, 0.01162f},
    {0.01298f, 0.01276f, 0.01256f, 0.01236f, 0.01217f, 0.01199f, 0.01182f, 0.01165f, 0.01149f},
};

// K of Stokes' law at temperature entry m and gravity entry j: the table's value where it has one, else
// K = sqrt(30 eta / (980 (Gs - Gw))) worked from the water at that temperature, as the table was.
double stokesEntry(int m, int j)
{
    if (j < kTabulatedStokes)
        return kStokes[m][j];
    return std::sqrt(30 * kWaterViscosity[m] / (980 * (double(kGravities[j]) - kWaterGravity[m])));
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A percent a sample can have, to the rounding of its two decimals.
bool percentInRange(double percent)
{
    return percent >= -0.005 && percent <= 100.005;
}

// Why a value lies outside its quantity's range, worded to take what was left blank after a colon.
QString outOfRange(const QString &caption, double value, Allowed allowed)
{
    const QString rule = allowed == Allowed::AboveZero    ? QStringLiteral("be above 0")
                         : allowed == Allowed::ZeroOrMore ? QStringLiteral("be 0 or more")
                                                          : QStringLiteral("lie within 0 to 100 °C");
    return QStringLiteral("%1 is %2 and must %3").arg(caption, plainText(value), rule);
}

// An input read on its own: its number, or the problem ("<caption> is blank", "<caption> \"1,5\" is not a
// number", "<caption> is -5 and must be above 0") to which a message adds what was left blank.
std::optional<double> readInput(const QString &text, const QString &caption, QString &problem,
                                Allowed allowed = Allowed::AnyValue)
{
    MissingInputs one;
    const std::optional<double> value = one.read(text, caption);
    if (!value) {
        problem = one.lines().constFirst().chopped(1);
    } else if (!allows(allowed, *value)) {
        problem = outOfRange(caption, *value, allowed);
        return std::nullopt;
    }
    return value;
}

// A slope as the equation box shows it, "(-0.164)": the number within the brackets.
std::optional<double> slopeText(const QString &text)
{
    QString s = text.trimmed();
    if (s.startsWith(u'(') && s.endsWith(u')'))
        s = s.mid(1, s.size() - 2);
    return strictNumber(s);
}

const char *const kCalibrationCaptions[kCalibrationGridCols] = {
    "Hydrometer Reading", "Length from Tip to Hydrometer Reading", "Hydrometer Bulb Length", "R", "Curve A", "Curve B"};
// How far a calibration point may lie from the line through the others: five times the millimetre each length is
// measured to; a slip of a reading or a length moves a point by centimetres.
constexpr double kCalibrationLineTolerance = 0.5; // cm
// How far a reading may stand above the one before it: a room cooling some degrees between two readings raises a
// reading by up to about two divisions (the water's density, as the temperature corrections of both types show).
constexpr double kReadingRise = 3;
// The typed calibration columns: the reading goes either way about the zero of its scale; both lengths are sizes.
const Allowed kCalibrationAllowed[CalBulb + 1] = {Allowed::AnyValue, Allowed::AboveZero, Allowed::AboveZero};

} // namespace

// The readings grid's headings as the form shows them on one line.
const char *const kSizeCaptions[kSizeGridCols] = {"Date",
                                                  "Time",
                                                  "Elapsed Time,min",
                                                  "For 151H r",
                                                  "For 151H R=1000(r-1)",
                                                  "For 152H R",
                                                  "Temp (Cellcius)",
                                                  "Rc",
                                                  "%Finer",
                                                  "H (cm)",
                                                  "K",
                                                  "D (mm)",
                                                  "%F'"};

namespace {

const char kDiameterLabel[] = "Sedimentation Jar Diameter ,cm";
const char kSectionLabel[] = "Sedimentation Jar Cross Section ,sq.cm";
const char kV1Label[] = "Initial Reading of Graduate(V1) ,cu.cm";
const char kV2Label[] = "After Hydrometer Immersion Reading(V2) ,cu.cm";

// A box's caption as a message names it: without its symbol and unit ("Initial Reading of Graduate (V1)").
QString bareCaption(const char *label)
{
    QString caption = QString::fromLatin1(label).section(QStringLiteral(" ,"), 0, 0);
    const qsizetype symbol = caption.indexOf(u'(');
    if (symbol > 0 && caption[symbol - 1] != u' ')
        caption.insert(symbol, u' ');
    return caption;
}

} // namespace

int sizeColumnWidth(int col)
{
    static const int widths[kSizeGridCols] = {15, 6, 5, 8, 6, 6, 6, 6, 10, 6, 10, 10, 10};
    return col >= 0 && col < kSizeGridCols ? widths[col] : 0;
}

int setupFieldWidth(int field)
{
    static const int widths[kSetupFields] = {4, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 10};
    return field >= 0 && field < kSetupFields ? widths[field] : 0;
}

int calibrationColumnWidth(int col)
{
    static const int widths[kCalibrationGridCols] = {8, 5, 5, 6, 6, 6};
    return col >= 0 && col < kCalibrationGridCols ? widths[col] : 0;
}

QString setupCaption(int field, HydrometerType type)
{
    switch (field) {
    case SetupGs:
        return QStringLiteral("Specific Gravity of Soil");
    case SetupF200:
        return QStringLiteral("Percent Finer than No.200");
    case SetupWs:
        return QStringLiteral("Dry Weight of Sample, grams");
    case SetupCt:
        return QStringLiteral("Temperature Correction");
    case SetupCm:
        return QStringLiteral("Meniscus Correction");
    case SetupCd:
        return type == HydrometerType::H151 ? QStringLiteral("Dispersion Correction")
                                            : QStringLiteral("Zero Correction");
    default:
        return QString();
    }
}

QString jarCrossSection(const QString &diameter, MissingInputs &missing)
{
    const std::optional<double> d = missing.read(diameter, QString::fromLatin1(kDiameterLabel), Allowed::AboveZero);
    if (!d)
        return QString();
    const double section = *d * *d * kPi / 4;
    const QString text = std::isfinite(section) ? Format(section, u"#0.00") : QString();
    // A diameter too small or too large for any jar gives no cross section: it is named with its value.
    if (text.isEmpty() || Val(text) < kJarSectionBounds.low || Val(text) > kJarSectionBounds.high ||
        text.size() > setupFieldWidth(SetupSection)) {
        missing.noteLine(QString::fromLatin1(kDiameterLabel),
                         QStringLiteral("%1 %2 gives a cross section of %3 sq.cm, which no jar has (%4 sq.cm): the "
                                        "cross section is left blank.")
                             .arg(QString::fromLatin1(kDiameterLabel), readableText(diameter),
                                  text.isEmpty() ? QStringLiteral("beyond any number") : readableText(text),
                                  kJarSectionBounds.what));
        return QString();
    }
    return text;
}

HydrometerVolume hydrometerVolume(const QString &v1, const QString &v2, const QString &crossSection)
{
    HydrometerVolume r;
    QStringList problems;
    MissingInputs missing;
    const std::optional<double> first = missing.read(v1, QString::fromLatin1(kV1Label), Allowed::AboveZero);
    const std::optional<double> second = missing.read(v2, QString::fromLatin1(kV2Label), Allowed::AboveZero);
    problems << missing.lines();
    // The hydrometer's volume V2 - V1 is above 0: V1 not below V2 is one cause, said once with both readings.
    const bool ordered = first && second && *first < *second;
    if (ordered)
        r.volume = plainText(*second - *first);
    else if (first && second)
        problems << QStringLiteral("The %1 %2 must be below the %3 %4: V and V/(2A) cannot be worked out.")
                        .arg(bareCaption(kV1Label), readableText(v1.trimmed()), bareCaption(kV2Label),
                             readableText(v2.trimmed()));
    else if (!problems.isEmpty() && problems.last().endsWith(u'.'))
        problems.last() = problems.last().chopped(1) + QStringLiteral(": V = V2-V1 and V/(2A) cannot be worked out.");
    else
        problems << QStringLiteral("V = V2-V1 and V/(2A) cannot be worked out.");
    NoNumber why;
    const std::optional<double> a = strictNumber(crossSection, why);
    if (!a && why == NoNumber::Unreadable)
        problems << QStringLiteral("%1 \"%2\" is not a number: V/(2A) cannot be worked out. Enter the jar diameter.")
                        .arg(QString::fromLatin1(kSectionLabel), crossSection.trimmed());
    else if (!a || *a == 0)
        problems << QStringLiteral("The sedimentation jar cross section is blank or 0: V/(2A) cannot be worked out. "
                                   "Enter the jar diameter.");
    else if (*a < 0)
        problems << outOfRange(QString::fromLatin1(kSectionLabel), *a, Allowed::AboveZero) +
                        QStringLiteral(": V/(2A) cannot be worked out. Enter the jar diameter.");
    else if (!r.volume.isEmpty())
        r.volumeTerm = Format(Val(r.volume) / (*a * 2), u"#0.00");
    // What the boxes cannot keep is left blank, named with the inputs it is worked from; the form shows their values.
    const QString worked = QStringLiteral("the %1 less the %2").arg(bareCaption(kV2Label), bareCaption(kV1Label));
    // A volume no hydrometer displaces, or a fall of the water no jar gives, is named the same way.
    if (!r.volume.isEmpty() && !(Val(r.volume) >= kVolumeBounds.low && Val(r.volume) <= kVolumeBounds.high)) {
        problems << QStringLiteral("V, %1, is %2 cm3, beyond %3: V and V/(2A) are left blank.")
                        .arg(worked, readableText(r.volume), kVolumeBounds.what);
        r.volume.clear();
        r.volumeTerm.clear();
    } else if (!r.volumeTerm.isEmpty() &&
               !(Val(r.volumeTerm) >= kVolumeTermBounds.low && Val(r.volumeTerm) <= kVolumeTermBounds.high)) {
        problems << QStringLiteral("V/(2A), %1 over twice the cross section, is %2 cm, beyond %3: left blank.")
                        .arg(worked, readableText(r.volumeTerm), kVolumeTermBounds.what);
        r.volumeTerm.clear();
    } else if (r.volume.size() > setupFieldWidth(SetupVolume)) {
        problems << QStringLiteral("V, %1, is too wide for its box: V and V/(2A) are left blank.").arg(worked);
        r.volume.clear();
        r.volumeTerm.clear();
    } else if (r.volumeTerm.size() > setupFieldWidth(SetupVolumeTerm)) {
        problems << QStringLiteral("V/(2A), %1 over twice the cross section, is too wide for its box: left blank.")
                        .arg(worked);
        r.volumeTerm.clear();
    }
    r.message = problems.join(u'\n');
    return r;
}

CalibrationScale calibrationScale(double rMax, double hMax, double width, double height)
{
    // No more divisions than keep a four-digit label clear of the next.
    constexpr int kMostX = 16, kMostY = 10;
    CalibrationScale s;
    s.xmax = int(roundHalfEven(std::clamp(rMax, -1e9, 1e9)) / 10) * 10 + 10;
    s.ymax = int(roundHalfEven(std::clamp(hMax, -1e9, 1e9)) / 10) * 10 + 10;
    s.nx = s.xmax / 5;
    s.ny = s.ymax / 5;
    const auto raise = [](int &most, int &n, double &step, int limit) {
        while (n > limit) {
            step = nextReadableStep(step);
            n = int(std::ceil(most / step));
        }
        most = int(n * step);
    };
    if (s.nx > kMostX)
        raise(s.xmax, s.nx, s.xstep, kMostX);
    if (s.ny > kMostY)
        raise(s.ymax, s.ny, s.ystep, kMostY);
    if (s.nx > 0)
        s.dx = int(roundHalfEven(width)) / s.nx;
    if (s.ny > 0)
        s.dy = int(roundHalfEven(height)) / s.ny;
    return s;
}

QString volumeTermInputs()
{
    return QStringLiteral("the %1, %2 and %3")
        .arg(bareCaption(kDiameterLabel), bareCaption(kV1Label).section(QStringLiteral(" ("), 0, 0),
             bareCaption(kV2Label).section(QStringLiteral(" ("), 0, 0));
}

CalibrationResult CalculateCalibration(TextTable &grid, HydrometerType type, const QString &volumeTerm,
                                       const QString &volumeFrom)
{
    CalibrationResult result;
    // Curve A comes of the grid alone; Curve B of Curve A and V/(2A) as well.
    bool completeA = true, completeB = true;
    NoNumber why;
    std::optional<double> v2a = strictNumber(volumeTerm, why);
    QString v2aProblem;
    if (!v2a)
        v2aProblem = why == NoNumber::Blank ? QStringLiteral("V/(2A) is blank")
                                            : QStringLiteral("V/(2A) \"%1\" is not a number").arg(volumeTerm.trimmed());
    else if (!allows(Allowed::AboveZero, *v2a)) // a length: the volume over twice the cross-section
        v2aProblem = outOfRange(QStringLiteral("V/(2A)"), *v2a, Allowed::AboveZero);
    if (!v2aProblem.isEmpty()) {
        completeB = false;
        v2a.reset();
        // Named with the inputs it is worked from when they are known: a slip there, not a blank, may be the cause.
        result.messages << v2aProblem + (volumeFrom.isEmpty()
                                             ? QStringLiteral(": Curve B cannot be worked out. Enter the jar diameter, "
                                                              "V1 and V2 on \"Data Monitor\".")
                                             : QStringLiteral(": check %1.").arg(volumeFrom));
    }
    // Curve B is worked out only with a usable V/(2A).
    const bool curveB = v2aProblem.isEmpty();
    const double term = curveB ? v2a.value_or(0) : 0;
    // A depth below 0 or too wide for its column, by curve: the rows and the first value, for one line each.
    struct Fault {
        int row = 0;
        bool below = false; // beyond its bounds (`bound` says where); else too wide for its column
        QString value;
        QString bound = {};
    };
    QList<Fault> curveFaults[2];
    QStringList rowFaults;
    auto put = [&](int row, int col, double value, QStringView pattern) {
        const QString text = pattern.isEmpty() ? plainText(value) : Format(value, pattern);
        // A depth lies between the suspension's surface and the jar's bottom.
        const bool below = col >= CalCurveA && value < 0;
        const bool deeper = col >= CalCurveA && std::round(value * 100) / 100 > kMostDepth;
        if (below || deeper || text.size() > calibrationColumnWidth(col)) {
            grid.setCell(row, col, QString());
            if (col >= CalCurveA)
                curveFaults[col - CalCurveA]
                    << Fault{row, below || deeper, readableText(text),
                             below ? QStringLiteral("below 0") : QStringLiteral("above 45 cm")};
            return false;
        }
        grid.setCell(row, col, text);
        return true;
    };
    // Each typed cell blank or not a number is named; R needs the reading, Curve A both lengths, Curve B Curve A.
    MissingInputs missing;
    for (int i = 1; i <= 4; ++i) {
        std::optional<double> typedCell[3];
        for (int c = CalReading; c <= CalBulb; ++c)
            typedCell[c] = missing.read(
                grid.cell(i, c),
                QStringLiteral("Calibration row %1: \"%2\"").arg(i).arg(QString::fromLatin1(kCalibrationCaptions[c])),
                kCalibrationAllowed[c]);
        // A bulb no hydrometer has (the 151H's and 152H's are about 14 cm long) is named and gives no depth.
        if (typedCell[CalBulb] && !withinBounds(kBulbBounds, *typedCell[CalBulb])) {
            rowFaults << QStringLiteral("Calibration row %1: \"%2\" %3 is beyond %4.")
                             .arg(i)
                             .arg(QString::fromLatin1(kCalibrationCaptions[CalBulb]),
                                  readableText(grid.cell(i, CalBulb).trimmed()), kBulbBounds.what);
            typedCell[CalBulb].reset();
        }
        const std::optional<double> reading = typedCell[CalReading];
        bool r = false, a = false, b = false;
        if (reading) {
            const double R = type == HydrometerType::H151 ? (*reading - 1) * 1000 : *reading;
            // The lines are fitted in single precision: an R beyond it fits none.
            if (!std::isfinite(float(R))) {
                grid.setCell(i, CalR, QString());
                rowFaults << QStringLiteral("Calibration row %1: \"%2\" %3 gives an R too large to fit a line to.")
                                 .arg(i)
                                 .arg(QString::fromLatin1(kCalibrationCaptions[CalReading]),
                                      readableText(grid.cell(i, CalReading).trimmed()));
            } else {
                // A reading no hydrometer's scale gives, with its corrections: -10 to 70.
                if (const double shown = std::round(R * 100) / 100;
                    !(shown >= kLeastReading && shown <= kMostReading)) {
                    grid.setCell(i, CalR, QString());
                    rowFaults << QStringLiteral("Calibration row %1: R = %2 of \"%3\" %4 lies outside %5: left blank.")
                                     .arg(i)
                                     .arg(readableNumber(R), QString::fromLatin1(kCalibrationCaptions[CalReading]),
                                          readableText(grid.cell(i, CalReading).trimmed()), kReadingBounds.what);
                    r = false;
                } else if (r = put(i, CalR, R, type == HydrometerType::H151 ? u"#0.00" : u""); !r) {
                    rowFaults << QStringLiteral("Calibration row %1: R = %2 of \"%3\" %4 is too wide for its column.")
                                     .arg(i)
                                     .arg(readableNumber(R), QString::fromLatin1(kCalibrationCaptions[CalReading]),
                                          readableText(grid.cell(i, CalReading).trimmed()));
                }
            }
        } else {
            grid.setCell(i, CalR, QString());
        }
        if (typedCell[CalLength] && typedCell[CalBulb])
            a = put(i, CalCurveA, *typedCell[CalLength] - *typedCell[CalBulb] / 2, u"#0.00");
        else
            grid.setCell(i, CalCurveA, QString());
        if (a && curveB)
            b = put(i, CalCurveB, Val(grid.cell(i, CalCurveA)) - term, u"#0.00");
        else
            grid.setCell(i, CalCurveB, QString());
        completeA = completeA && r && a;
        completeB = completeB && b;
    }
    result.messages = missing.lines() + result.messages + rowFaults;
    // Curve A of a row comes of its two lengths, named by their short captions with what was typed.
    // Rows of the same fault are said in one line.
    for (const bool below : {true, false}) {
        QList<int> rows;
        QString typed, bound;
        for (const Fault &f : std::as_const(curveFaults[0]))
            if (f.below == below) {
                rows << f.row;
                if (bound.isEmpty())
                    bound = f.bound;
                typed = QStringLiteral("Length from Tip %1 and Bulb Length %2")
                            .arg(readableText(grid.cell(f.row, CalLength).trimmed()),
                                 readableText(grid.cell(f.row, CalBulb).trimmed()));
            }
        if (!rows.isEmpty())
            result.messages << QStringLiteral("%1: Curve A of %2 %3: left blank.")
                                   .arg(namedRuns(rows, QStringLiteral("Calibration row"),
                                                  QStringLiteral("Calibration rows")),
                                        rows.size() == 1 ? typed : QStringLiteral("Length from Tip and Bulb Length"),
                                        below ? QStringLiteral("lies ") + bound
                                              : QStringLiteral("is too wide for its column"));
    }
    // Curve B is Curve A less V/(2A), which every row shares: it is named once with what V/(2A) is worked from.
    if (!curveFaults[1].isEmpty()) {
        QList<int> rows;
        for (const Fault &f : std::as_const(curveFaults[1]))
            rows << f.row;
        const Fault &first = curveFaults[1].first();
        const QString where =
            QStringLiteral("Curve B %1 in calibration %2")
                .arg(first.below ? QStringLiteral("lies ") + first.bound : QStringLiteral("is too wide for its column"),
                     namedRuns(rows, QStringLiteral("row"), QStringLiteral("rows")));
        result.messages << (volumeFrom.isEmpty()
                                ? QStringLiteral("%1 (%2 cm%3), Curve A less V/(2A) %4 cm: left blank.")
                                      .arg(where, first.value,
                                           rows.size() == 1 ? QString() : QStringLiteral(" in row %1").arg(first.row),
                                           readableNumber(term))
                                : QStringLiteral("%1: check %2.").arg(where, volumeFrom));
    }

    CalibrationPlot &plot = result.plot;
    if (!completeA) {
        result.messages << QStringLiteral("No calibration line was fitted; \"Calculate\" needs both lines.");
        return result;
    }
    // Without Curve B, Curve A is fitted alone: the readings of the first 2 minutes take it.
    completeB = completeB && completeA;
    if (!completeB)
        result.messages << kOnlyCurveA;
    plot.withCurveB = completeB;
    for (int i = 0; i < 4; ++i) {
        plot.r[i] = Val(grid.cell(i + 1, CalR));
        plot.ha[i] = Val(grid.cell(i + 1, CalCurveA));
        plot.hb[i] = completeB ? Val(grid.cell(i + 1, CalCurveB)) : 0;
    }
    // The axes reach every point: a reading typed a hundred times too large stays on the chart.
    double rMax = plot.r[3], hMax = plot.ha[0];
    for (int i = 0; i < 4; ++i) {
        rMax = std::max(rMax, plot.r[i]);
        hMax = std::max({hMax, plot.ha[i], plot.hb[i]});
    }
    plot.scale = calibrationScale(rMax, hMax, 7545, 3375);
    if (!calibrationScale(plot.r[3], plot.ha[0], 7545, 3375).ok() || !plot.scale.ok()) {
        result.messages << QStringLiteral("The readings give the calibration chart no scale: R of row 4 and the "
                                          "Curve A depth of row 1 must be above -5. No calibration line was "
                                          "fitted.");
        return result;
    }
    plot.drawn = true;
    // The stem is a cylinder: its readings lie on a straight line of depth, each length measured to a millimetre. A
    // point off the line through the others is a slip of its reading or its L+h: it is named with its row and both
    // lines are fitted without it; points off a line with no one to tell fit none.
    Readings rs, depths;
    for (int i = 0; i < 4; ++i) {
        rs << plot.r[i];
        depths << plot.ha[i];
    }
    const ReplicateJudgement onLine = offTheLine(rs, depths, kCalibrationLineTolerance);
    const int leftOut = onLine.far.isEmpty() ? -1 : onLine.far.constFirst();
    const auto pointOf = [&](int i) {
        return QStringLiteral("\"%1\" %2 with \"%3\" %4")
            .arg(QString::fromLatin1(kCalibrationCaptions[CalReading]),
                 readableText(grid.cell(i + 1, CalReading).trimmed()),
                 QString::fromLatin1(kCalibrationCaptions[CalLength]),
                 readableText(grid.cell(i + 1, CalLength).trimmed()));
    };
    if (onLine.undecided) {
        result.messages.removeAll(kOnlyCurveA);
        result.offLine =
            QStringLiteral("Calibration rows 1-4: the points of each \"%1\" with its \"%2\" lie off one "
                           "straight line by more than %3 cm, and no one of them can be told the slipped "
                           "one.")
                .arg(QString::fromLatin1(kCalibrationCaptions[CalReading]),
                     QString::fromLatin1(kCalibrationCaptions[CalLength]), readableNumber(kCalibrationLineTolerance));
        result.messages << result.offLine
                        << QStringLiteral("No calibration line was fitted; \"Calculate\" needs both lines.");
        return result;
    }
    // The sums and both coefficients in single precision, as the calibration always worked them.
    auto fit = [&](const double *ys) -> std::optional<CalibrationLine> {
        LineSums<float, float> sums;
        for (int i = 0; i < 4; ++i)
            if (i != leftOut)
                sums.add(float(plot.r[i]), float(ys[i]));
        const auto line = fitLine(sums, InterceptForm::FromSums);
        if (!line.ok())
            return std::nullopt;
        return CalibrationLine{line.intercept, line.slope};
    };
    plot.curveA = fit(plot.ha);
    if (completeB)
        plot.curveB = fit(plot.hb);
    if (!plot.curveA) {
        plot.curveB.reset();
        result.messages.removeAll(kOnlyCurveA);
        result.messages << QStringLiteral("The four readings R are equal: no calibration line can be fitted.");
        return result;
    }
    if (leftOut >= 0) {
        const double off = std::abs(plot.ha[leftOut] - (plot.curveA->intercept + plot.curveA->slope * plot.r[leftOut]));
        result.offLine = QStringLiteral("Calibration row %1: %2 lies %3 cm off the straight line through the other "
                                        "points: left out of both lines.")
                             .arg(leftOut + 1)
                             .arg(pointOf(leftOut), Format(off, u"0.00"));
        result.messages.prepend(result.offLine);
    }
    result.a0 = Format(plot.curveA->intercept, u"0.000");
    result.b0 = u'(' + Format(plot.curveA->slope, u"0.000") + u')';
    if (!plot.curveB)
        return result;
    result.a1 = Format(plot.curveB->intercept, u"0.000");
    result.b1 = u'(' + Format(plot.curveB->slope, u"0.000") + u')';
    return result;
}

std::optional<float> gravityFactor(double gs)
{
    for (int j = 0; j < kGravityCount; ++j) {
        if (float(gs) == kGravities[j])
            return kFactorA[j];
        if (j >= 1 && j <= kGravityCount - 2 && kGravities[j - 1] < gs && gs < kGravities[j + 1]) {
            const float rise = kFactorA[j + 1] - kFactorA[j - 1];
            const float run = kGravities[j + 1] - kGravities[j - 1];
            return float(kFactorA[j - 1] + rise * (gs - kGravities[j - 1]) / run);
        }
    }
    return std::nullopt;
}

bool inStokesTemperatures(double temperature)
{
    const float t = float(temperature);
    return t >= kTemperatures[0] && t <= kTemperatures[14];
}

bool inStokesGravities(double gs)
{
    const float g = float(gs);
    return g >= kGravities[0] && g <= kGravities[kGravityCount - 1];
}

std::optional<double> stokesFactor(double temperature, double gs)
{
    if (!inStokesTemperatures(temperature) || !inStokesGravities(gs))
        return std::nullopt;
    const float t = float(temperature), g = float(gs);
    int m = 0, n = 0;
    for (int i = 0; i < 15; ++i)
        if (kTemperatures[i] <= t)
            m = i;
    for (int j = 0; j < kGravityCount; ++j)
        if (kGravities[j] <= g)
            n = j;
    // K at temperature entry mm, across the gravities; kept at six decimals as the grid shows it.
    auto across = [&](int mm) -> double {
        double k = stokesEntry(mm, n);
        if (n < kGravityCount - 1) {
            const float rise = float(stokesEntry(mm, n + 1)) - float(k);
            const float run = kGravities[n + 1] - kGravities[n];
            k = float(k) + rise * (gs - kGravities[n]) / run;
        }
        return float(Val(Format(k, u"0.000000")));
    };
    const double k1 = across(m);
    if (m == 14)
        return k1;
    const double k2 = across(m + 1);
    const float rise = float(k2) - float(k1);
    return k1 + (temperature - kTemperatures[m]) * rise / (kTemperatures[m + 1] - kTemperatures[m]);
}

GrainSizeResult CalculateGrainSize(TextTable &grid, const GrainSizeInputs &in)
{
    GrainSizeResult result;
    // Rows appended during entry and never typed into leave; a typed row stays, whatever it lacks.
    int rows = grid.rows();
    while (rows > 2) {
        bool empty = true;
        for (int c : kSizeInputColumns)
            empty = empty && blank(grid.cell(rows - 1, c));
        if (!empty)
            break;
        --rows;
    }
    grid.setRows(std::max(rows, 2));

    const bool is151 = in.type == HydrometerType::H151;
    // Row 1 is the start of the test: its computed columns take the start's 0. An elapsed time, reading or
    // temperature typed there is no reading: it stays as typed, and is named with its caption.
    QStringList startTyped;
    for (int c : {int(SizeElapsed), is151 ? int(SizeR151Reading) : int(SizeR152), int(SizeTemp)}) {
        const QString text = grid.cell(1, c);
        if (!blank(text) && strictNumber(text) != 0.0)
            startTyped << QStringLiteral("%1 %2").arg(QString::fromLatin1(kSizeCaptions[c]),
                                                      readableText(text.trimmed()));
    }
    for (int c : kSizeComputedColumns)
        grid.setCell(1, c, QStringLiteral("0"));
    if (!is151)
        grid.setCell(1, SizeR151, QStringLiteral("  "));

    // The boxes: one blank, not a number or out of range is named once, with what it leaves blank in every reading.
    QStringList boxes;
    auto box = [&](const QString &text, int field, const char *leaves, Allowed allowed = Allowed::AnyValue) {
        QString problem;
        const std::optional<double> value = readInput(text, setupCaption(field, in.type), problem, allowed);
        if (!value)
            boxes << problem + QStringLiteral(": ") + QString::fromLatin1(leaves);
        return value;
    };
    // A box outside what the test takes (a weight or correction slipped by a unit or a digit) is named with its value
    // and the range, and gives nothing.
    auto within = [&](std::optional<double> value, int field, const QuantityBounds &bounds, const char *leaves) {
        if (value && !withinBounds(bounds, *value)) {
            boxes << QStringLiteral("%1 is %2, beyond %3: %4")
                         .arg(setupCaption(field, in.type), readableNumber(*value), bounds.what,
                              QString::fromLatin1(leaves));
            return std::optional<double>();
        }
        return value;
    };
    const std::optional<double> gs = box(in.gs, SetupGs, "no percent finer, no K and no D", Allowed::AboveZero);
    const std::optional<double> ws = within(box(in.ws, SetupWs, "no percent finer", Allowed::AboveZero), SetupWs,
                                            kSampleWeightBounds, "no percent finer");
    // The 152H hides the temperature correction: it is no input of that type.
    const std::optional<double> ct = is151 ? within(box(in.ct, SetupCt, "no Rc and nothing worked from it"), SetupCt,
                                                    kTemperatureCorrectionBounds, "no Rc and nothing worked from it")
                                           : std::optional<double>(0.0);
    const std::optional<double> cm = within(box(in.cm, SetupCm, "no Rc and nothing worked from it"), SetupCm,
                                            kMeniscusBounds, "no Rc and nothing worked from it");
    const std::optional<double> cd = within(box(in.cd, SetupCd, "no Rc and nothing worked from it"), SetupCd,
                                            kZeroCorrectionBounds, "no Rc and nothing worked from it");
    // The fraction finer than No.200 is a percent of the sample: beyond 0 to 100 it would carry every adjusted
    // percent finer beyond them.
    const std::optional<double> f200 = [&]() -> std::optional<double> {
        const std::optional<double> typed = box(in.f200, SetupF200, "no adjusted percent finer");
        if (typed && percentInRange(*typed) && *typed < kLeastFines)
            return within(typed, SetupF200, kFinesBounds, "no adjusted percent finer");
        if (typed && !percentInRange(*typed)) {
            boxes << QStringLiteral("%1 is %2 and must lie within 0 to 100 %: no adjusted percent finer")
                         .arg(setupCaption(SetupF200, in.type), readableNumber(*typed));
            return std::nullopt;
        }
        return typed;
    }();
    const std::optional<double> a0 = strictNumber(in.a0), a1 = strictNumber(in.a1);
    const std::optional<double> b0 = slopeText(in.b0), b1 = slopeText(in.b1);
    std::optional<float> a;
    if (!is151 && gs)
        a = gravityFactor(*gs);

    if (is151 && gs && *gs - 1 == 0)
        boxes << QStringLiteral("a specific gravity of 1 gives the 151H no percent finer");
    // The specific gravity is one box: outside the tables (factor a of the 152H, K) it is named once with all it
    // leaves blank, not at every reading.
    const bool outsideA = !is151 && gs && !a, outsideK = gs && !inStokesGravities(*gs);
    if (outsideA || outsideK)
        boxes << QStringLiteral("the %1 %2 lies outside the %3 (2.45 to 3.05): %4")
                     .arg(setupCaption(SetupGs, in.type).toLower(), readableText(in.gs.trimmed()),
                          outsideA && outsideK ? QStringLiteral("152H tables of factor a and of K")
                          : outsideA           ? QStringLiteral("152H table of factor a")
                                               : QStringLiteral("table of K"),
                          outsideA && outsideK ? QStringLiteral("no percent finer, no K and no D")
                          : outsideA           ? QStringLiteral("no percent finer")
                                               : QStringLiteral("no K and no D"));
    // A reading takes Curve A in the first 2 minutes (no time typed) and Curve B after: one line missing leaves
    // only its readings without a depth.
    const bool lineA = a0 && b0, lineB = a1 && b1;
    if (!lineA && !lineB)
        boxes << QStringLiteral("the calibration lines are missing: press \"Calculate/Plot\" first");
    QList<int> lineless;
    // A result no test can give (a percent finer outside 0 to 100, a depth below 0) or too wide for its column, by
    // reading: the row, the column and the value, for one message.
    struct Fault {
        int row = 0, col = 0;
        bool beyond = false; // beyond its bound; else too wide for its column
        QString value;
        QString bound = {}; // where it lies, beyond its bound: "below 0", "above 45 cm"
    };
    QList<Fault> faults;
    QList<QStringList> rowReasons(grid.rows());
    const int readingCol = is151 ? int(SizeR151Reading) : int(SizeR152);
    // The readings are taken as the clock runs: an elapsed time that breaks the rising order of the column (a digit
    // or a point slipped) gives no D, as a size worked from it would put the curve out of order.
    Readings elapsedTimes;
    for (int r = 2; r < grid.rows(); ++r) {
        const std::optional<double> t = strictNumber(grid.cell(r, SizeElapsed));
        elapsedTimes << (t && *t > 0 ? t : std::nullopt);
    }
    // Two readings are never taken at one time: of two equal elapsed times both are named, as either may have slipped.
    QList<int> outOfOrder;
    QHash<int, int> sameTime; // row -> the other row of its elapsed time
    for (int i : outOfRisingOrder(elapsedTimes, true)) {
        int before = i - 1;
        while (before >= 0 && !elapsedTimes[before])
            --before;
        if (before >= 0 && *elapsedTimes[before] == *elapsedTimes[i]) {
            sameTime.insert(i + 2, before + 2);
            sameTime.insert(before + 2, i + 2);
        } else {
            outOfOrder << i + 2;
        }
    }
    // The readings fall as the grains settle: one standing above the reading before it by more than the room's
    // warming and cooling moves a reading (the first reading included) is a slip, named and given no result.
    Readings readingsR;
    for (int r = 2; r < grid.rows(); ++r) {
        std::optional<double> R = strictNumber(grid.cell(r, readingCol));
        if (R && is151)
            R = (*R - 1) * 1000;
        readingsR << (R && *R >= kLeastReading && *R <= kMostReading ? R : std::nullopt);
    }
    QList<int> risen;
    for (int i : outOfFallingOrder(readingsR, kReadingRise))
        risen << i + 2;

    for (int r = 2; r < grid.rows(); ++r) {
        QStringList &reasons = rowReasons[r];
        // The reading's typed cells: one blank, not a number or out of range is named in its row, never read as 0.
        auto typedCell = [&](int col, Allowed allowed = Allowed::AnyValue) {
            QString problem;
            const std::optional<double> value =
                readInput(grid.cell(r, col), QString::fromLatin1(kSizeCaptions[col]), problem, allowed);
            if (!value)
                reasons << problem;
            return value;
        };
        // Writes a computed cell and reads it back as the later steps use it; a value too wide stays blank.
        auto put = [&](int col, const std::optional<double> &value, QStringView pattern) -> std::optional<double> {
            if (!value) {
                grid.setCell(r, col, QString());
                return std::nullopt;
            }
            const QString text = Format(*value, pattern);
            if (text.size() > sizeColumnWidth(col)) {
                grid.setCell(r, col, QString());
                faults << Fault{r, col, false, readableText(text)};
                return std::nullopt;
            }
            grid.setCell(r, col, text);
            return Val(text);
        };

        // A reading no hydrometer's scale gives, with its corrections, is named and gives nothing.
        const auto onScale = [&](int col, std::optional<double> value) -> std::optional<double> {
            if (value && std::isfinite(*value) &&
                !(std::round(*value * 100) / 100 >= kLeastReading && std::round(*value * 100) / 100 <= kMostReading)) {
                faults << Fault{r, col, true, readableText(Format(*value, u"#0.00")),
                                QStringLiteral("outside -10 to 70")};
                return std::nullopt;
            }
            return value;
        };
        std::optional<double> R;
        if (risen.contains(r)) {
            reasons << QStringLiteral("the %1 %2 breaks the falling order of the readings (they fall as the grains "
                                      "settle): no Rc, %Finer, %F', H or D")
                           .arg(QString::fromLatin1(kSizeCaptions[readingCol]),
                                readableText(grid.cell(r, readingCol).trimmed()));
            put(SizeR151, std::nullopt, u"");
        } else if (is151) {
            const auto reading = typedCell(SizeR151Reading);
            R = put(SizeR151, onScale(SizeR151, reading ? std::optional<double>((*reading - 1) * 1000) : std::nullopt),
                    u"#0.00");
        } else {
            R = typedCell(SizeR152);
            // The 151H's R has no place in a 152H reading: none stays from a run under the other type.
            put(SizeR151, std::nullopt, u"");
        }
        const auto rc = put(
            SizeRc, onScale(SizeRc, R && cm && ct && cd ? std::optional<double>(*cm + *R + *ct - *cd) : std::nullopt),
            u"#0.00");

        std::optional<double> p;
        if (rc && gs && ws) {
            if (is151 && *gs - 1 != 0)
                p = *gs / (*gs - 1) * *rc / *ws * 100;
            else if (!is151 && a)
                p = double(*a) * *rc / *ws * 100;
        }
        if (p && !percentInRange(*p)) {
            faults << Fault{r, SizePercent, true, readableText(Format(*p, u"#0.0000")),
                            QStringLiteral("outside 0 to 100 %")};
            p.reset();
        }
        p = put(SizePercent, p, u"#0.0000");

        const bool curveA = blank(grid.cell(r, SizeTime));
        if (lineA != lineB && curveA != lineA)
            lineless << r;
        const auto A0 = curveA ? a0 : a1;
        const auto B = curveA ? b0 : b1;
        std::optional<double> h = rc && A0 && B ? std::optional<double>(*rc * *B + *A0) : std::nullopt;
        // A depth below the surface of the suspension is none a reading can have: it gives no D.
        if (h && *h < 0) {
            faults << Fault{r, SizeDepth, true, readableText(Format(*h, u"#0.000")), QStringLiteral("below 0")};
            h.reset();
        }
        // Nor is one below the jar's bottom, about 45 cm under the surface of a 1000 ml suspension.
        if (h && std::round(*h * 1000) / 1000 > kMostDepth) {
            faults << Fault{r, SizeDepth, true, readableText(Format(*h, u"#0.000")), QStringLiteral("above 45 cm")};
            h.reset();
        }
        h = put(SizeDepth, h, u"#0.000");

        const auto t = typedCell(SizeTemp, Allowed::WaterTemperature);
        std::optional<double> k;
        if (t && !inStokesTemperatures(*t))
            reasons << QStringLiteral("the temperature %1 lies outside the table of K (16 to 30 degrees)")
                           .arg(readableText(grid.cell(r, SizeTemp).trimmed()));
        else if (t && gs)
            k = stokesFactor(*t, *gs);
        k = put(SizeK, k, u"0.000000");

        const auto elapsed = typedCell(SizeElapsed, Allowed::AboveZero);
        std::optional<double> d;
        if (elapsed && *elapsed < kFirstReading)
            reasons << QStringLiteral("the %1 %2 is before the first reading a hydrometer gives (%3 min, 15 s after "
                                      "the start): no D")
                           .arg(QString::fromLatin1(kSizeCaptions[SizeElapsed]),
                                readableText(grid.cell(r, SizeElapsed).trimmed()), readableNumber(kFirstReading));
        else if (elapsed && sameTime.contains(r))
            reasons << QStringLiteral("the %1 %2 is that of row %3 as well, and a reading is taken once at each time: "
                                      "no D")
                           .arg(QString::fromLatin1(kSizeCaptions[SizeElapsed]),
                                readableText(grid.cell(r, SizeElapsed).trimmed()))
                           .arg(sameTime.value(r));
        else if (elapsed && outOfOrder.contains(r))
            reasons << QStringLiteral("the %1 %2 breaks the rising order of the elapsed times: no D")
                           .arg(QString::fromLatin1(kSizeCaptions[SizeElapsed]),
                                readableText(grid.cell(r, SizeElapsed).trimmed()));
        else if (k && h && elapsed)
            d = *k * std::sqrt(*h / *elapsed);
        // A size no reading gives: finer than clay, or coarser than Stokes's law gives at the first reading.
        if (d && !(std::round(*d * 1e6) / 1e6 >= kLeastDiameter && std::round(*d * 1e6) / 1e6 <= kMostDiameter)) {
            faults << Fault{r, SizeDiameter, true, readableText(Format(*d, u"#0.000000")),
                            QStringLiteral("outside 0.0001 to 0.25 mm")};
            d.reset();
        }
        put(SizeDiameter, d, u"#0.000000");

        put(SizeAdjusted, p && f200 ? std::optional<double>(*f200 * *p / 100) : std::nullopt, u"#0.00");
    }

    // What each computed column is worked with besides the reading's own cells, as the messages name it: one
    // fault in many readings comes of what they share, and names that by caption (the form shows the values).
    QStringList rcWith;
    if (is151)
        rcWith << setupCaption(SetupCt, in.type);
    rcWith << setupCaption(SetupCm, in.type) << setupCaption(SetupCd, in.type);
    const QString gravity = setupCaption(SetupGs, in.type);
    const QString weight = setupCaption(SetupWs, in.type).section(u',', 0, 0);
    const auto workedWith = [&](int col) -> QStringList {
        switch (col) {
        case SizeRc:
            return rcWith;
        case SizePercent:
            return rcWith + QStringList{gravity, weight};
        case SizeDepth:
            return rcWith + QStringList{QStringLiteral("lines of \"Hydrometer Calibration\"")};
        case SizeK:
            return {gravity, QStringLiteral("temperatures")};
        case SizeDiameter:
            return {QStringLiteral("K"), QStringLiteral("H"), QStringLiteral("elapsed times")};
        case SizeAdjusted:
            return {setupCaption(SetupF200, in.type), QStringLiteral("%Finer")};
        default:
            return {QStringLiteral("readings")};
        }
    };
    // What a fault leaves blank: the result and everything worked from it.
    const auto leaves = [](int col) -> QStringList {
        switch (col) {
        case SizeR151:
        case SizeRc:
            return {QStringLiteral("Rc"), QStringLiteral("%Finer"), QStringLiteral("%F'"), QStringLiteral("H"),
                    QStringLiteral("D")};
        case SizePercent:
            return {QStringLiteral("%Finer"), QStringLiteral("%F'")};
        case SizeDepth:
            return {QStringLiteral("H"), QStringLiteral("D")};
        case SizeK:
            return {QStringLiteral("K"), QStringLiteral("D")};
        case SizeDiameter:
            return {QStringLiteral("D")};
        default:
            return {QStringLiteral("%F'")};
        }
    };
    const auto none = [&](QStringList names) {
        names.removeDuplicates();
        if (names.size() == 2)
            return QStringLiteral("no %1 and no %2").arg(names.constFirst(), names.constLast());
        return QStringLiteral("no ") + (names.size() < 2 ? names.join(QString())
                                                         : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
                                                               QStringLiteral(" or ") + names.constLast());
    };
    // A single reading's fault with the value it gave and the inputs outside its row it is worked with, which may
    // as well be what gave it (a correction slipped shifts every Rc).
    const auto what = [&](const Fault &f) {
        const QStringList with = f.col == SizeRc || f.col == SizePercent || f.col == SizeDepth ? workedWith(f.col)
                                 : f.col == SizeK                                              ? QStringList{gravity}
                                                                                               : QStringList();
        const QString from = with.isEmpty() ? QString() : QStringLiteral(", worked with the ") + listed(with);
        if (f.col == SizePercent && f.beyond)
            return QStringLiteral("%Finer %1%2, outside 0 to 100 %").arg(f.value, from);
        if (f.col == SizeDepth && f.beyond)
            return QStringLiteral("a depth H of %1 cm%2, %3").arg(f.value, from, f.bound);
        if (f.beyond)
            return QStringLiteral("%1 = %2%3, %4")
                .arg(QString::fromLatin1(kSizeCaptions[f.col]), f.value, from, f.bound);
        return QStringLiteral("%1 = %2%3, too wide for its column")
            .arg(QString::fromLatin1(kSizeCaptions[f.col]), f.value, from);
    };

    // A column's fault in more than a few readings is said once, with the runs of readings and what they share; one
    // of a single reading is said in its row with the typed cell that gave it. Columns failing in the same readings
    // are one line, with the inputs they all share.
    // A column by its short name: the first of what its fault leaves blank, the 151H's R by its own letter.
    const auto shortName = [&](int col) { return col == SizeR151 ? QStringLiteral("R") : leaves(col).constFirst(); };
    // The first reading's value of a run, as an example of what they give: a number written with an exponent in three
    // significant digits, which tell its size ("1.25E+303").
    const auto example = [](const QString &value) {
        const std::optional<double> v = value.contains(u'E') ? strictNumber(value) : std::nullopt;
        return v ? QString::number(*v, 'G', 3) : value;
    };
    struct Shared {
        QList<int> rows;
        QStringList says, bare, with, leave; // bare: what each column does, without its value
        QList<QList<int>> runs;              // each column's readings, by `bare`
    };
    QList<Shared> shared;
    QList<QList<Fault>> single(grid.rows());
    QList<int> columns;
    for (const Fault &f : std::as_const(faults))
        if (!columns.contains(f.col))
            columns << f.col;
    const int readings = grid.rows() - 2;
    for (int col : std::as_const(columns)) {
        QList<Fault> of;
        QList<int> rows;
        for (const Fault &f : std::as_const(faults))
            if (f.col == col) {
                of << f;
                if (!rows.contains(f.row))
                    rows << f.row;
            }
        // A few readings are each named; more come of what they share.
        if (rows.size() == 1 || (rows.size() <= 3 && rows.size() < readings)) {
            for (const Fault &f : std::as_const(of))
                single[f.row] << f;
            continue;
        }
        std::sort(rows.begin(), rows.end());
        // Beyond its bound or too wide for its column, the first with the first value it stands for.
        QStringList verbs;
        for (const bool beyond : {true, false})
            for (const Fault &f : std::as_const(of))
                if (f.beyond == beyond) {
                    const QString verb =
                        !beyond ? QStringLiteral("is too wide for its column") : QStringLiteral("lies ") + f.bound;
                    verbs << (!verbs.isEmpty() ? verb
                                               : QStringLiteral("%1 (%2%3 in row %4)")
                                                     .arg(verb, example(f.value),
                                                          col == SizeDepth ? QStringLiteral(" cm") : QString())
                                                     .arg(f.row));
                    break;
                }
        const QString says = shortName(col) + u' ' + verbs.join(QStringLiteral(" or "));
        const QString bare = shortName(col) + u' ' + verbs.constFirst().section(QStringLiteral(" ("), 0, 0);
        QStringList with = workedWith(col);
        // Columns failing in readings that overlap, worked with inputs they share, are one fault of those inputs.
        auto same = std::find_if(shared.begin(), shared.end(), [&](const Shared &s) {
            return std::any_of(rows.begin(), rows.end(), [&](int r) { return s.rows.contains(r); }) &&
                   std::any_of(with.begin(), with.end(), [&](const QString &w) { return s.with.contains(w); });
        });
        if (same == shared.end()) {
            shared << Shared{rows, {says}, {bare}, with, leaves(col), {rows}};
            continue;
        }
        // Said with another column's fault: each by what it does, both with the inputs they share.
        same->says << says;
        same->bare << bare;
        same->with.removeIf([&](const QString &w) { return !with.contains(w); });
        same->leave << leaves(col);
        same->runs << rows;
    }
    QStringList sharedLines;
    for (const Shared &s : std::as_const(shared)) {
        const QString which = s.rows.size() == readings
                                  ? QStringLiteral("All readings")
                                  : namedRuns(s.rows, QStringLiteral("Row"), QStringLiteral("Rows"));
        // One column: "H, worked with ..., lies below 0 (...)"; more: "%Finer ... and H ..., both worked with ...".
        if (s.says.size() == 1)
            sharedLines << QStringLiteral("%1: %2, worked with the %3, %4: %5.")
                               .arg(which, s.says.constFirst().section(u' ', 0, 0), listed(s.with),
                                    s.says.constFirst().section(u' ', 1), none(s.leave));
        else if (std::all_of(s.runs.begin(), s.runs.end(), [&](const QList<int> &r) { return r == s.rows; }))
            sharedLines << QStringLiteral("%1: %2, %3 worked with the %4: %5.")
                               .arg(which, listed(s.bare),
                                    s.says.size() == 2 ? QStringLiteral("both") : QStringLiteral("all"), listed(s.with),
                                    none(s.leave));
        else {
            // Each column with its own readings: "Rows 2-28: %Finer lies outside 0 to 100 %; rows 2-33: H lies ...".
            QStringList each;
            for (int i = 0; i < s.bare.size(); ++i) {
                QString at = s.runs[i].size() == readings
                                 ? QStringLiteral("All readings")
                                 : namedRuns(s.runs[i], QStringLiteral("Row"), QStringLiteral("Rows"));
                if (i > 0)
                    at[0] = at[0].toLower();
                each << QStringLiteral("%1: %2").arg(at, s.bare[i]);
            }
            sharedLines << QStringLiteral("%1; %2 worked with the %3: %4.")
                               .arg(each.join(QStringLiteral("; ")),
                                    s.says.size() == 2 ? QStringLiteral("both") : QStringLiteral("all"), listed(s.with),
                                    none(s.leave));
        }
    }
    // The readings left: each named once with the cell that gave what it gave.
    for (int r = 2; r < grid.rows(); ++r) {
        if (single[r].isEmpty())
            continue;
        QStringList gives, blanked;
        QString source;
        for (const Fault &f : std::as_const(single[r])) {
            const int from = f.col == SizeDiameter ? int(SizeElapsed) : f.col == SizeK ? int(SizeTemp) : readingCol;
            const QString cell =
                QStringLiteral("%1 %2").arg(QString::fromLatin1(kSizeCaptions[from]), readableText(grid.cell(r, from)));
            gives << (cell == source ? QString() : cell + QStringLiteral(" gives ")) + what(f);
            source = cell;
            blanked << leaves(f.col);
        }
        rowReasons[r] << QStringLiteral("%1: %2").arg(gives.join(QStringLiteral(", and ")), none(blanked));
    }
    QStringList lines;
    for (const QString &b : std::as_const(boxes))
        lines << QStringLiteral("All readings: %1.").arg(b);
    if (!lineless.isEmpty())
        lines << QStringLiteral("%1: %2 is not fitted: no H and no D.")
                     .arg(lineless.size() == readings
                              ? QStringLiteral("All readings")
                              : namedRuns(lineless, QStringLiteral("Row"), QStringLiteral("Rows")),
                          lineA ? QStringLiteral("Curve B") : QStringLiteral("Curve A"));
    lines << sharedLines;
    QList<int> rowsSaid;
    for (int r = 2; r < grid.rows(); ++r)
        if (!rowReasons[r].isEmpty()) {
            lines << QStringLiteral("Row %1: %2.").arg(r).arg(rowReasons[r].join(QStringLiteral("; ")));
            rowsSaid << r;
            if (single[r].isEmpty())
                result.ownCellRows << r;
        }
    // A message of at most five lines: the rows beyond the room left are named together.
    const int room = std::max(1, int((startTyped.isEmpty() ? 4 : 3) - in.calibrationLines.size()));
    if (lines.size() > room) {
        const qsizetype kept = room - 1;
        QList<int> more;
        for (qsizetype i = kept; i < lines.size(); ++i) {
            bool ok = false;
            const int row =
                lines[i].startsWith(QLatin1String("Row ")) ? lines[i].mid(4).section(u':', 0, 0).toInt(&ok) : 0;
            if (ok)
                more << row;
        }
        lines = lines.mid(0, kept);
        lines << (more.isEmpty() ? QStringLiteral("More results are left blank.")
                                 : QStringLiteral("More results are left blank in %1.")
                                       .arg(namedRuns(more, QStringLiteral("row"), QStringLiteral("rows"))));
    }
    result.messages = lines;
    if (lines.size() == 1 && startTyped.isEmpty() && in.calibrationLines.isEmpty()) {
        // A single line needs no heading: it names the table in front ("Grain Size Data", all readings: ...).
        QString line = lines.constFirst();
        line[0] = line[0].toLower();
        result.messages = {QStringLiteral("\"Grain Size Data\", ") + line};
    } else if (!result.messages.isEmpty()) {
        result.messages.prepend(QStringLiteral("Some results of \"Grain Size Data\" are left blank:"));
    }
    if (!startTyped.isEmpty())
        result.messages.prepend(
            QStringLiteral("Row 1 is the start of the test: %1 typed there %2 kept but not used; "
                           "type the first reading in row 2.")
                .arg(listed(startTyped), startTyped.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    result.messages = in.calibrationLines + result.messages;
    return result;
}

std::optional<SizeKeyMove> sizeEditorKey(int key, int row, int col, int rows, HydrometerType type)
{
    const int last = rows - 1;
    SizeKeyMove m{row, col};
    switch (key) {
    case Qt::Key_Up:
        if (row > 1) {
            m.row = row - 1;
            m.load = true;
        }
        return m;
    case Qt::Key_Down:
        if (row < last) {
            m.row = row + 1;
            m.load = true;
        }
        return m;
    case Qt::Key_Left:
        if (col == SizeTemp && type == HydrometerType::H151)
            m.col = SizeR151Reading;
        else if (col == SizeTemp && type == HydrometerType::H152)
            m.col = SizeR152;
        else if (col == SizeR152)
            m.col = SizeElapsed;
        else if (col > 0)
            m.col = col - 1;
        m.load = true;
        return m;
    case Qt::Key_Right:
        if (col == SizeElapsed && type == HydrometerType::H151)
            m.col = SizeR151Reading;
        else if ((col == SizeElapsed && type == HydrometerType::H152) || col == SizeR151Reading)
            m.col = col + 3;
        else if (col < SizeTemp)
            m.col = col + 1;
        else if (col == SizeTemp && row < last) {
            m.row = row + 1;
            m.col = 0;
        } else if (col == SizeTemp) {
            m.append = true;
            m.row = rows;
            m.col = 0;
        }
        m.load = true;
        return m;
    case Qt::Key_F1:
        m.append = true;
        m.row = rows;
        m.col = 0;
        m.clear = true;
        return m;
    default:
        return std::nullopt;
    }
}

QList<GrainSizePoint> grainSizePoints(const TextTable &grid)
{
    QList<GrainSizePoint> points;
    for (int r = 2; r < grid.rows(); ++r) {
        // A reading without an adjusted percent finer is no point, never one at 0 %.
        const auto d = leadingNumber(grid.cell(r, SizeDiameter));
        const auto p = strictNumber(grid.cell(r, SizeAdjusted));
        if (d && *d > 0 && p)
            points << GrainSizePoint{*d, *p};
    }
    return points;
}

} // namespace gv
