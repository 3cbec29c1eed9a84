#include "programs/vornash/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"
#include "tools/linefit.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace gv {

namespace {

constexpr double kPi = 3.141592654;
// Displacements beyond this are no scale at all (a typing slip).
constexpr double kLargestScale = 1e12;

double number(const TextTable &t, int row, int col) { return Val(t.cell(row, col)); }

bool blank(const TextTable &t, int row, int col) { return t.cell(row, col).trimmed().isEmpty(); }

// One text for both graphs, so the form shows it once.
QString noShearStress()
{
    return QStringLiteral("No shear stress is above 0: enter the proving ring constant, the sample size and the "
                          "readings, then press \"Calculate\".");
}

QString specimenName(int j) { return QStringLiteral("specimen %1").arg(j + 1); }

// Writes the "Calculate" results in "#0.00". A value that is no number or does not fit its text(10) column is
// left blank and named with the inputs it came from, once per quantity (a reading's, at its first reading);
// results computed from it stay blank without a message of their own.
class Results {
public:
    Results(const TextTable &readings, QStringList &messages) : m_readings(readings), m_messages(messages) {}

    // True when the value was written.
    bool put(TextTable &t, int row, int col, double value)
    {
        const ColumnText text = formatForColumn(value, u"#0.00", kShearValueWidth);
        t.setCell(row, col, text.stored());
        if (text.fits)
            return true;
        m_unfit.insert({&t, row, col});
        const Name name = nameOf(t, row, col);
        if (!m_named.contains(name.quantity)) {
            m_named.insert(name.quantity);
            const QString why = text.text.isEmpty()
                                    ? QStringLiteral("is too large to show")
                                    : QStringLiteral("(%1) is too wide for its column of %2 characters")
                                          .arg(text.text)
                                          .arg(kShearValueWidth);
            m_messages << QStringLiteral("%1%2 %3: check %4. It is left blank.")
                              .arg(name.where, name.quantity, why, name.inputs);
        }
        return false;
    }
    // A cell that put left blank because its value did not fit.
    bool unfit(const TextTable &t, int row, int col) const { return m_unfit.count({&t, row, col}) > 0; }

private:
    struct Name {
        QString where, quantity, inputs;
    };
    // What a result cell holds and the inputs it comes from, as the user knows them.
    Name nameOf(const TextTable &t, int row, int col) const
    {
        if (&t == &m_readings) {
            const QString where = QStringLiteral("Reading %1: ").arg(row - kShearFirstReadingRow + 1);
            const QString specimen = specimenName((col - kColForce1) % kShearSpecimens);
            const QString inputs = QStringLiteral("its proving ring reading and the proving ring constant (K)");
            if (col < kColStress1)
                return {where, QStringLiteral("the shear force of ") + specimen, inputs};
            return {where, QStringLiteral("the shear stress of ") + specimen,
                    inputs + QStringLiteral(" and the sample size")};
        }
        static const char *const sampleNames[][2] = {
            {"The area of the sample", "its square or circular size"},
            {"The volume of the sample", "its height and its square or circular size"},
            {"The weight of soil", "the weights of the shear box and of the shear box + soil"},
            {"The wet density", "the weights of the shear box and of the shear box + soil, the height and the size"},
            {"The dry density", "the inputs of the wet density and the weights of specimen 1"},
        };
        static const char *const specimenNames[][2] = {
            {"The normal stress of %1", "its normal load and the sample size"},
            {"The weight of water of %1", "its weights of wet soil + container and of dry soil + container"},
            {"The weight of dry soil of %1", "its weights of dry soil + container and of the container"},
            {"The water content of %1",
             "its weights of container, of wet soil + container and of dry soil + container"},
            {"The average water content", "the weights of the three specimens"},
        };
        const int at = std::clamp(row - kRowArea, 0, 4);
        if (col == kShearSampleColumn)
            return {QString(), QString::fromLatin1(sampleNames[at][0]), QString::fromLatin1(sampleNames[at][1])};
        return {QString(), QString::fromLatin1(specimenNames[at][0]).arg(specimenName(col - kShearFirstSpecimenColumn)),
                QString::fromLatin1(specimenNames[at][1])};
    }

    const TextTable &m_readings;
    QStringList &m_messages;
    QSet<QString> m_named;
    std::set<std::tuple<const TextTable *, int, int>> m_unfit;
};

} // namespace

ShearCalcStatus CalculateShearTest(TextTable &sample, TextTable &readings, const QString &ringConstant)
{
    ShearCalcStatus status;
    const int S = kShearSampleColumn;
    if (sample.rows() < kShearSampleRows || sample.cols() < kShearSampleCols)
        sample.resize(std::max(sample.rows(), kShearSampleRows), std::max(sample.cols(), kShearSampleCols));
    Results results(readings, status.messages);

    // Area: the circular size wins over the square one; with neither the cell keeps its text.
    const double square = number(sample, kRowSquare, S);
    const double circular = number(sample, kRowCircular, S);
    if (square > 0)
        results.put(sample, kRowArea, S, square * square);
    if (circular > 0)
        results.put(sample, kRowArea, S, circular * circular * kPi / 4);
    const double area = number(sample, kRowArea, S);
    const bool hasArea = area != 0;

    // A result left blank for being too wide leaves blank what is computed from it, and is said once.
    const bool areaUnfit = results.unfit(sample, kRowArea, S);
    if (areaUnfit)
        sample.setCell(kRowVolume, S, QString());
    else
        results.put(sample, kRowVolume, S, number(sample, kRowHeight, S) * area);
    results.put(sample, kRowSoil, S, number(sample, kRowBoxSoil, S) - number(sample, kRowBox, S));
    const double volume = number(sample, kRowVolume, S);
    if (areaUnfit || results.unfit(sample, kRowVolume, S) || results.unfit(sample, kRowSoil, S)) {
        sample.setCell(kRowWetDensity, S, QString());
    } else if (volume != 0) {
        results.put(sample, kRowWetDensity, S, number(sample, kRowSoil, S) / volume);
    } else {
        sample.setCell(kRowWetDensity, S, QString());
        status.messages << QStringLiteral("The volume of the sample is 0: give its height and its square or "
                                          "circular size. The densities are left blank.");
    }
    if (!hasArea && !areaUnfit)
        status.messages << QStringLiteral("The area of the sample is 0: give its square or circular size. "
                                          "The normal and shear stresses are left blank.");

    float sum = 0;
    int present = 0;
    for (int j = 0; j < kShearSpecimens; ++j) {
        const int c = kShearFirstSpecimenColumn + j;
        if (hasArea)
            results.put(sample, kRowNormalStress, c, number(sample, kRowNormalLoad, c) / area);
        else
            sample.setCell(kRowNormalStress, c, QString());
        const bool water = results.put(sample, kRowWater, c, number(sample, kRowWet, c) - number(sample, kRowDry, c));
        const bool drySoil =
            results.put(sample, kRowDrySoil, c, number(sample, kRowDry, c) - number(sample, kRowWtContainer, c));
        const double dry = number(sample, kRowDrySoil, c);
        if (!water || !drySoil) {
            sample.setCell(kRowWaterContent, c, QString());
        } else if (dry != 0) {
            if (results.put(sample, kRowWaterContent, c, number(sample, kRowWater, c) / dry * 100)) {
                sum = float(sum + float(number(sample, kRowWaterContent, c)));
                ++present;
            }
        } else {
            sample.setCell(kRowWaterContent, c, QString());
            status.messages << QStringLiteral("The weight of dry soil of %1 is 0: give its container weights. "
                                              "Its water content is left blank.").arg(specimenName(j));
        }
    }
    // The average counts the water contents that could be computed.
    for (int j = 0; j < kShearSpecimens; ++j) {
        if (present > 0)
            results.put(sample, kRowAverage, kShearFirstSpecimenColumn + j, float(sum / float(present)));
        else
            sample.setCell(kRowAverage, kShearFirstSpecimenColumn + j, QString());
    }

    // Dry density from specimen 1's water content, not the average.
    const double ratio = number(sample, kRowWaterContent, kShearFirstSpecimenColumn) / 100 + 1;
    if (blank(sample, kRowWetDensity, S) || blank(sample, kRowWaterContent, kShearFirstSpecimenColumn)) {
        sample.setCell(kRowDryDensity, S, QString());
    } else if (ratio == 0) {
        sample.setCell(kRowDryDensity, S, QString());
        status.messages << QStringLiteral("The water content of specimen 1 is -100 %: the dry density is left blank.");
    } else {
        results.put(sample, kRowDryDensity, S, number(sample, kRowWetDensity, S) / ratio);
    }

    // Shear forces and stresses down to the first blank horizontal displacement.
    const double k = Val(ringConstant);
    const int last = readings.rows() - 1;
    for (int r = kShearFirstReadingRow; r <= last; ++r) {
        if (blank(readings, r, kColHorizontal))
            break;
        for (int j = 0; j < kShearSpecimens; ++j)
            results.put(readings, r, kColForce1 + j, k * number(readings, r, kColRing1 + j));
        for (int j = 0; j < kShearSpecimens; ++j) {
            if (hasArea && !results.unfit(readings, r, kColForce1 + j))
                results.put(readings, r, kColStress1 + j, number(readings, r, kColForce1 + j) / area);
            else
                readings.setCell(r, kColStress1 + j, QString());
        }
    }
    return status;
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
        scales.lastDisplacement = number(readings, lastReading, kColHorizontal);
    scales.displacementStep = DisplacementAxisStep(scales.lastDisplacement);
    if (scales.displacementStep == 0)
        scales.messages << QStringLiteral("The horizontal displacement of the last reading is missing or not above 0: "
                                          "the readings cannot be plotted.");
    scales.maxStress = MaxShearStress(readings);
    scales.stressTop = ShearStressAxisTop(scales.maxStress);
    if (scales.stressTop == 0)
        scales.messages << noShearStress();
    double most = 0;
    double largest = 0;
    for (int r = kShearFirstReadingRow; r < readings.rows(); ++r)
        for (int j = 0; j < kShearSpecimens; ++j) {
            const double v = number(readings, r, kColNormal1 + j);
            most = std::max(most, v);
            largest = std::max(largest, std::fabs(v) * 0.01);
        }
    scales.hasNormalDisplacement = most > 0 && std::isfinite(largest) && largest < kLargestScale;
    scales.displacementRange = 2 * largest + 0.05;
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

FailureEnvelope FitFailureEnvelope(const TextTable &sample, const TextTable &readings)
{
    FailureEnvelope e;
    e.tau = PeakShearStresses(readings);
    for (int j = 0; j < kShearSpecimens; ++j) {
        e.sigma[j] = number(sample, kRowNormalStress, kShearFirstSpecimenColumn + j);
        e.tauMax = std::max(e.tauMax, e.tau[j]);
    }
    e.axisTop = EnvelopeAxisTop(e.tauMax);
    e.step = e.axisTop / 10;
    if (e.axisTop == 0) {
        e.messages << noShearStress();
        return e;
    }
    // Sums, means, slope and cohesion stored in single precision, each expression worked in double.
    LineSums<float, double> sums;
    for (int j = 0; j < kShearSpecimens; ++j)
        sums.add(e.sigma[j], e.tau[j]);
    const LineFit<float, double> fit = fitLine(sums, InterceptForm::FromMeans);
    if (fit.status == LineFitStatus::NotFinite) {
        e.messages << QStringLiteral("The normal stresses are too large for the failure envelope.");
        return e;
    }
    if (!fit.ok()) {
        e.messages << QStringLiteral("The three normal stresses are equal: the failure envelope needs specimens "
                                     "under different normal loads.");
        return e;
    }
    e.slope = fit.slope;
    e.cohesion = fit.intercept;
    e.fitted = true;
    const double sigma3 = e.sigma[2];
    if (sigma3 != 0) {
        e.lineEndSigma = sigma3;
        e.lineEndTau = double(e.slope) * sigma3 + e.cohesion;
        e.phi = std::atan((e.lineEndTau - e.cohesion) / sigma3) * 180 / kPi;
    } else {
        e.lineEndSigma = std::max({e.sigma[0], e.sigma[1], e.sigma[2]});
        e.lineEndTau = double(e.slope) * e.lineEndSigma + e.cohesion;
        e.phi = std::atan(double(e.slope)) * 180 / kPi;
        e.messages << QStringLiteral("The normal stress of specimen 3 is 0: the friction angle is taken from the "
                                     "slope of the line.");
    }
    e.cohesionText = QStringLiteral("= ") + Format(e.cohesion, u"#0.000") + QStringLiteral("   ksc");
    e.phiText = QStringLiteral("= ") + Format(e.phi, u"#0.000") + QStringLiteral("   degree");
    e.equationText = QStringLiteral("     ") + Format(e.cohesion, u"#0.000") + QStringLiteral(" + ")
        + Format(e.slope, u"#0.000") + QStringLiteral("x");
    return e;
}

} // namespace gv
