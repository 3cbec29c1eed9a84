#include "programs/unconfined/calculation.h"

#include "platform/textnum.h"
#include "tools/spline.h"

#include <cmath>

namespace gv {

namespace {

constexpr int kColumnWidth = 10; // every stored value is text(10)

QString fmt(double v) {
    return Format(v, u"#0.00");
}

// A written value that fits its column; else blank.
QString fitting(double v, bool &tooWide) {
    const QString text = fmt(v);
    if (!std::isfinite(v) || text.size() > kColumnWidth) {
        tooWide = true;
        return QString();
    }
    return text;
}

bool blank(const QString &text) {
    return !leadingNumber(text).has_value();
}

} // namespace

QString specimenCaption(Specimen specimen) {
    return specimen == Specimen::Undisturbed ? QStringLiteral("Undisturbed Sample") : QStringLiteral("Remolded Sample");
}

QStringList DeriveSampleData(TextTable &sample, Specimen specimen) {
    QStringList messages;
    const QString where = QStringLiteral("\"%1\": ").arg(specimenCaption(specimen));
    const double D = Val(sample.cell(0, 1));
    if (D == 0)
        return messages;
    bool wide = false;
    sample.setCell(2, 1, fitting(D * D * 3.141592654 / 4 / 100, wide));
    const double H = Val(sample.cell(1, 1));
    if (H != 0)
        sample.setCell(3, 1, fitting(H * Val(sample.cell(2, 1)) / 10, wide));
    else
        sample.setCell(3, 1, QString());
    const double W = Val(sample.cell(0, 3));
    const double V = Val(sample.cell(3, 1));
    if (W == 0) {
        sample.setCell(2, 3, QString());
    } else if (V == 0) {
        sample.setCell(2, 3, QString());
        messages << where + QStringLiteral("the Sample Volume is 0, so the Wet Unit Weight is left blank.");
    } else {
        sample.setCell(2, 3, fitting(W / V, wide));
    }
    const double w = Val(sample.cell(1, 3));
    if (w == 0 || blank(sample.cell(2, 3))) {
        sample.setCell(3, 3, QString());
    } else if (w == -100) {
        sample.setCell(3, 3, QString());
        messages << where + QStringLiteral("a Water Content of -100 % leaves the Dry Unit Weight blank.");
    } else {
        sample.setCell(3, 3, fitting(Val(sample.cell(2, 3)) / (w / 100 + 1), wide));
    }
    if (wide)
        messages << where + QStringLiteral("a derived value too wide for its 10 characters is left blank.");
    return messages;
}

int readingCount(const TextTable &readings) {
    int n = 0;
    for (int r = 1; r < readings.rows() && !blank(readings.cell(r, ColDial)); ++r)
        ++n;
    return n;
}

QStringList CalculateUnconfinedReadings(TextTable &readings, const TextTable &sample, const QString &k,
                                        Specimen specimen) {
    const int n = readingCount(readings);
    const double H = Val(sample.cell(1, 1));
    const double A = Val(sample.cell(2, 1));
    const double K = Val(k);
    bool noHeight = false, noArea = false, fullStrain = false, zeroArea = false, wide = false;
    for (int i = 1; i <= n; ++i) {
        readings.setCell(i, ColDeformation, fitting(Val(readings.cell(i, ColDial)) / 100, wide));
        QString strain;
        if (H == 0)
            noHeight = true;
        else
            strain = fitting(Val(readings.cell(i, ColDeformation)) / H * 100, wide);
        readings.setCell(i, ColStrain, strain);
        QString area;
        if (!strain.isEmpty()) {
            const double e = Val(strain);
            if (A == 0)
                noArea = true;
            else if (e == 100)
                fullStrain = true;
            else
                area = fitting(A / (1 - e / 100), wide);
        }
        readings.setCell(i, ColArea, area);
        readings.setCell(i, ColLoad, fitting(K * Val(readings.cell(i, ColRing)), wide));
        QString stress;
        if (!area.isEmpty()) {
            const double a = Val(area);
            if (a == 0)
                zeroArea = true;
            else
                stress = fitting(Val(readings.cell(i, ColLoad)) / a, wide);
        }
        readings.setCell(i, ColStress, stress);
    }
    QStringList messages;
    const QString where = QStringLiteral("\"%1\": ").arg(specimenCaption(specimen));
    if (noHeight)
        messages << where + QStringLiteral("the Sample Height is 0, so the axial strain, corrected area and stress "
                                           "of its readings are left blank.");
    if (noArea)
        messages << where + QStringLiteral("the Sample Area is 0, so the corrected area and stress of its readings "
                                           "are left blank.");
    if (fullStrain)
        messages << where + QStringLiteral("a reading with an axial strain of 100 % has its corrected area and "
                                           "stress left blank.");
    if (zeroArea)
        messages << where + QStringLiteral("a corrected area of 0 leaves the stress of its reading blank.");
    if (wide)
        messages << where + QStringLiteral("a computed value too wide for its 10 characters is left blank.");
    return messages;
}

int strainDivisions(double emax) {
    return int(std::max<long long>(1, roundHalfEven(emax + 1)));
}

UnconfinedStressAxis unconfinedStressAxis(double smax) {
    static const struct {
        double below, step;
    } rows[] = {{0.5, 0.05}, {1, 0.1}, {5, 0.5}, {10, 1}, {20, 2}, {50, 5}, {100, 10}, {200, 20}, {500, 50}};
    double step = 100;
    for (const auto &r : rows)
        if (smax < r.below) {
            step = r.step;
            break;
        }
    return {step, int(std::max<long long>(1, roundHalfEven(smax / step + 1)))};
}

CurvePeak curvePeak(const TextTable &curve) {
    CurvePeak peak;
    for (int i = 2; i < curve.rows(); ++i) {
        const double y = Val(curve.cell(i, 1));
        if (!(peak.stress > y)) {
            peak.stress = y;
            peak.strain = Val(curve.cell(i, 0));
        }
    }
    return peak;
}

UnconfinedPlotResult PlotUnconfined(const TextTable &undisturbed, const TextTable &remolded,
                                    UnconfinedResults &results) {
    UnconfinedPlotResult out;
    UnconfinedPlot &plot = out.plot;
    plot.plotted = true;
    const TextTable *grids[2] = {&undisturbed, &remolded};
    double smax = 0, emax = 0;
    for (const TextTable *g : grids)
        for (int r = 1; r <= readingCount(*g); ++r) {
            smax = std::max(smax, Val(g->cell(r, ColStress)));
            emax = std::max(emax, Val(g->cell(r, ColStrain)));
        }
    plot.strainCount = strainDivisions(emax);
    plot.axis = unconfinedStressAxis(smax);

    QString *boxes[2][3] = {{&results.com, &results.su, &results.failure},
                            {&results.com1, &results.su1, &results.failure1}};
    for (int k = 0; k < 2; ++k) {
        const TextTable &g = *grids[k];
        const int n = readingCount(g);
        if (n < 3)
            continue;
        SpecimenCurve &c = plot.specimens[k];
        c.plotted = true;
        c.points = TextTable(n + 1, 2);
        for (int r = 1; r <= n; ++r) {
            c.points.setCell(r, 0, g.cell(r, ColStrain));
            c.points.setCell(r, 1, g.cell(r, ColStress));
        }
        TextTable work(n + 1, 5), curve(2, 2);
        SplineStatus status = computeSplineDerivatives(c.points, work);
        if (status.ok())
            status = interpolateSpline(c.points, work, QStringView(u"0.01"), curve);
        if (!status.ok()) {
            for (QString *box : boxes[k])
                box->clear();
            out.messages << QStringLiteral("\"%1\": no curve could be drawn through its readings (%2), so its "
                                           "results are left blank.")
                                .arg(specimenCaption(Specimen(k)), status.message);
            continue;
        }
        c.curve = curve;
        const CurvePeak peak = curvePeak(curve);
        *boxes[k][0] = fmt(peak.stress);
        *boxes[k][1] = fmt(Val(*boxes[k][0]) / 2);
        *boxes[k][2] = fmt(peak.strain);
    }
    if (plot.specimens[1].plotted) {
        results.sen.clear();
        if (blank(results.su) || blank(results.su1))
            out.messages << QStringLiteral("The Sensitivity needs the Undrained Shear Strength of both samples: it "
                                           "is left blank.");
        else if (Val(results.su1) == 0)
            out.messages << QStringLiteral("The Undrained Shear Strength of the remolded sample is 0: the "
                                           "Sensitivity is left blank.");
        else
            results.sen = fmt(Val(results.su) / Val(results.su1));
    }
    return out;
}

} // namespace gv
