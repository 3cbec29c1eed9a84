#include "programs/triaxial/calculation.h"

#include "frame/columnfit.h"
#include "platform/textnum.h"
#include "tools/linefit.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gv {

namespace {

constexpr QStringView kTwoDecimals = u"#0.00";

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

void addOnce(QStringList &list, const QString &message)
{
    if (!message.isEmpty() && !list.contains(message))
        list.append(message);
}

QString specimenPrefix(int specimen) { return QStringLiteral("Specimen %1: ").arg(specimen); }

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

TriaxialCalcStatus CalculateReadings(const TriaxialSpecimenParameters &parameters, int specimen, TextTable &grid)
{
    TriaxialCalcStatus status;
    if (specimen < 1 || specimen > kTriaxialSpecimens) {
        status.messages.append(QStringLiteral("There is no specimen %1.").arg(specimen));
        return status;
    }
    const QString who = specimenPrefix(specimen);
    const double height = Val(parameters.samhei);
    const double diameter = Val(parameters.samdia);
    const double ring = Val(parameters.ring);
    const QStringView loadPattern = specimen == 1 ? QStringView(u"#0.000") : kTwoDecimals;
    constexpr double pi = 22.0 / 7.0;

    const QString sizes = QStringLiteral("the deformation and the sample height");
    const QString load = QStringLiteral("the load reading and the ring constant");
    const QString deviator = QStringLiteral("the load reading, the ring constant and the sample diameter");
    const QString stresses = QStringLiteral("the cell pressure, the load reading, the ring constant and the sample "
                                            "diameter");
    QSet<QString> tooWide; // each quantity is named once, at its first reading

    const int rows = grid.rows();
    for (int i = 0; i < rows; ++i) {
        if (isBlank(grid.cell(i, kColDeform)))
            break;
        // Every value is read back from the text it was written as, so later columns use the shown value.
        RowTexts t;
        QStringList problems;
        // A value that is no number or too wide for its column is not written: it could not be saved.
        auto fit = [&](double value, QStringView pattern, const QString &quantity, const QString &inputs) {
            const ColumnText text = formatForColumn(value, pattern, kTriaxialValueWidth);
            if (!text.fits) {
                const QString why = text.text.isEmpty()
                                        ? QStringLiteral("a %1 too large to show").arg(quantity)
                                        : QStringLiteral("a %1 of %2, too wide for its column of %3 characters")
                                              .arg(quantity, text.text)
                                              .arg(kTriaxialValueWidth);
                const QString message =
                    who + QStringLiteral("reading %1 gives %2: check %3.").arg(i + 1).arg(why, inputs);
                problems.append(tooWide.contains(quantity) ? QString() : message);
                tooWide.insert(quantity);
            }
            return text.stored();
        };
        t.load = fit(Val(grid.cell(i, kColReading)) * ring, loadPattern, QStringLiteral("load"), load);
        t.horizontal = fit(Val(parameters.cell), kTwoDecimals, QStringLiteral("horizontal pressure"),
                           QStringLiteral("the cell pressure"));
        const bool horizontalShown = !t.horizontal.isEmpty();
        if (height == 0) {
            problems.append(who + QStringLiteral("the sample height is missing or 0."));
        } else {
            t.strain = fit(Val(grid.cell(i, kColDeform)) * 0.01 / (height * 10) * 100, kTwoDecimals,
                           QStringLiteral("strain"), sizes);
            const double remaining = 1 - Val(t.strain) / 100;
            if (remaining == 0) {
                problems.append(who + QStringLiteral("reading %1 reaches a strain of 100 %; its corrected area "
                                                     "has no value.").arg(i + 1));
            } else {
                t.area = fit(diameter * diameter * pi / 4 / remaining, kTwoDecimals, QStringLiteral("corrected area"),
                             QStringLiteral("the sample diameter, ") + sizes);
                if (!t.area.isEmpty() && !t.strain.isEmpty() && Val(t.area) == 0)
                    problems.append(who + QStringLiteral("the sample diameter is missing or too small: the "
                                                         "corrected area is 0.00."));
                else if (!t.area.isEmpty())
                    t.deviator = fit(Val(t.load) / Val(t.area) * 10, kTwoDecimals, QStringLiteral("deviator stress"),
                                     deviator);
            }
        }
        const double sigma3 = Val(t.horizontal);
        if (sigma3 == 0 && horizontalShown)
            problems.append(who + QStringLiteral("the cell pressure is missing or 0."));
        if (problems.isEmpty()) {
            t.vertical = fit(sigma3 + Val(t.deviator), kTwoDecimals, QStringLiteral("vertical pressure"), stresses);
            const double sigma1 = Val(t.vertical);
            t.ratio = fit(sigma1 / sigma3, kTwoDecimals, QStringLiteral("principal stress ratio"), stresses);
            t.p = fit((sigma3 + sigma1) / 2 - Val(grid.cell(i, kColPorePressure)), kTwoDecimals, QStringLiteral("p'"),
                      QStringLiteral("the excess pore pressure, ") + stresses);
            t.q = fit((sigma1 - sigma3) / 2, kTwoDecimals, QStringLiteral("q'"), stresses);
        }
        if (problems.isEmpty()) {
            writeRow(grid, i, t);
            ++status.rowsComputed;
        } else {
            writeRow(grid, i, RowTexts());
            ++status.rowsBlanked;
            for (const QString &problem : problems)
                addOnce(status.messages, problem);
        }
    }
    return status;
}

TriaxialPeak FindPeakDeviatorStress(int specimen, const TextTable &grid, const QString &cellText,
                                    const TriaxialSpecimenBoxes &previous)
{
    TriaxialPeak peak;
    peak.boxes = previous;
    if (specimen != 1 && isBlank(grid.cell(0, kColDeform)))
        return peak;
    peak.analysed = true;
    peak.boxes.confining = cellText;

    // Rows without a deviator stress (never computed, or blanked for a missing input) are no readings.
    auto deviatorOf = [&grid](int row) -> std::optional<double> {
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
        peak.problem = specimenPrefix(specimen) +
                       (grid.rows() < 2 ? QStringLiteral("there is no reading after the first one, so no failure "
                                                         "can be found.")
                                        : QStringLiteral("no deviator stress of 0 or more after the first "
                                                         "reading, so no failure can be found."));
        return peak;
    }
    peak.failed = true;
    peak.maxDeviator = maxDeviator;
    peak.poreAtFailure = toSingle(Val(grid.cell(peak.failureRow, kColPorePressure)));
    peak.boxes.maxDeviator = plainText(maxDeviator);
    peak.boxes.strainAtFailure = plainText(Val(grid.cell(peak.failureRow, kColStrain)));
    return peak;
}

TriaxialPathMaxima CollectPathMaxima(const TextTable &grid)
{
    TriaxialPathMaxima maxima;
    for (int i = 1; i < grid.rows(); ++i) {
        const double p = Val(grid.cell(i, kColP));
        const double q = Val(grid.cell(i, kColQ));
        if (std::isfinite(p) && p > maxima.p)
            maxima.p = toSingle(p);
        if (std::isfinite(q) && q > maxima.q)
            maxima.q = toSingle(q);
    }
    return maxima;
}

std::optional<TriaxialFailureLine> FitStressPathLine(const std::vector<TriaxialPathMaxima> &points)
{
    // Sums and the line in single precision, as the results are kept.
    LineSums<float> sums;
    for (const TriaxialPathMaxima &point : points)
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

TriaxialAnalysis AnalyseFailure(const std::array<TriaxialSpecimenInput, kTriaxialSpecimens> &input)
{
    TriaxialAnalysis result;
    result.uu = input[0].parameters.type.trimmed() == QStringLiteral("UU");

    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        TriaxialSpecimenResult &specimen = result.specimens[j];
        specimen.peak = FindPeakDeviatorStress(j + 1, input[j].readings, input[j].parameters.cell, input[j].boxes);
        addOnce(result.messages, specimen.peak.problem);
    }

    std::vector<TriaxialPathMaxima> points;
    for (int j = 0; j < kTriaxialSpecimens; ++j) {
        TriaxialSpecimenResult &specimen = result.specimens[j];
        const TextTable &grid = input[j].readings;
        const TriaxialSpecimenBoxes &boxes = specimen.peak.boxes;

        specimen.maxima = CollectPathMaxima(grid);
        specimen.inFit = specimen.peak.analysed && specimen.peak.failed;
        if (specimen.inFit)
            points.push_back(specimen.maxima);

        const double confining = Val(boxes.confining);
        const double deviator = Val(boxes.maxDeviator);
        specimen.sigma3 = toSingle(confining - specimen.peak.poreAtFailure);
        specimen.sigma1 = toSingle(confining + deviator - specimen.peak.poreAtFailure);

        if (std::isfinite(deviator))
            result.deviatorScale = std::max(result.deviatorScale, toSingle(deviator));
        if (std::isfinite(confining + deviator))
            result.stressScale = std::max(result.stressScale, confining + deviator);
        for (int i = 1; i < grid.rows(); ++i) {
            const double p = Val(grid.cell(i, kColP));
            if (std::isfinite(p))
                result.pScale = std::max(result.pScale, p);
        }
        const double lastStrain = Val(grid.cell(grid.rows() - 1, kColStrain));
        if (std::isfinite(lastStrain) && std::fabs(lastStrain) < 1e9)
            result.strainScale = std::max(result.strainScale, int(roundHalfEven(lastStrain)) + 1);
    }

    if (result.uu) {
        // Mean lines of the graphs: the mean of the specimens that have a value, not of blanks as zeros.
        double sum = 0;
        int count = 0;
        for (const TriaxialSpecimenResult &specimen : result.specimens) {
            if (specimen.maxima.q == 0)
                continue;
            sum += specimen.maxima.q;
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
            if (specimen.sigma1 == 0)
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
            const float half = toSingle((double(first.sigma1) - double(first.sigma3)) / 2);
            result.aText = Format(half, kTwoDecimals);
            result.cText = result.aText;
        }
        result.alphaText = QStringLiteral("0.00");
        result.phiText = QStringLiteral("0.00");
        return result;
    }

    result.line = FitStressPathLine(points);
    if (!result.line) {
        result.messages.append(QStringLiteral("The failure line needs at least two specimens with a failure and "
                                              "different maximum p': a', α', c' and φ' are left blank."));
        return result;
    }
    result.aText = Format(result.line->a, kTwoDecimals);
    result.alphaText = Format(result.line->alpha, kTwoDecimals);
    result.envelope = ConvertToMohrCoulomb(*result.line);
    if (!result.envelope) {
        result.messages.append(QStringLiteral("The failure line is at 45 degrees or steeper (tan α' ≥ 1): no "
                                              "friction angle φ' exists, so c' and φ' are left blank."));
        return result;
    }
    result.cText = Format(result.envelope->c, kTwoDecimals);
    result.phiText = Format(result.envelope->phi, kTwoDecimals);
    return result;
}

} // namespace gv
