// The steel tension fixture projects: three 25 x 6 mm plates, 50 readings each, results included; and the large
// one, three 50 x 32 mm plates pulled to 87 tonnes in 80 readings.
#include "programs/fixture.h"
#include "programs/kelpram/report.h"
#include "programs/kelpram/tables.h"
#include "platform/textnum.h"

namespace gv {

namespace {

// Deformation (mm over a 50 mm gauge) of a plate at a stress (ksc): elastic to 2400 ksc, then hardening.
double deformationAt(double stress, double modulus)
{
    const double elastic = stress / modulus * 50;
    // The square term is zero at 2400 ksc, so the curve has no jump there. At 3000 ksc and a
    // modulus of 2.0e6 the elastic part is 0.075 mm and the plastic part 600^2 / 400000 = 0.9 mm,
    // 0.975 mm in all.
    return stress <= 2400 ? elastic : elastic + (stress - 2400) * (stress - 2400) / 400000.0;
}

// The same over a gauge length (mm), the plastic stretch twice as large as on the short plates.
double deformationOver(double stress, double modulus, double gauge)
{
    const double elastic = stress / modulus * gauge;
    // The last large reading, 5431.25 ksc at a modulus of 2.04e6, gives 0.53 mm elastic and 45.94
    // mm plastic. The 46.5 mm elongation typed for specimen 1 stands just above that sum, so a
    // change of the divisor must keep the two in step.
    return stress <= 2400 ? elastic : elastic + (stress - 2400) * (stress - 2400) / 200000.0;
}

} // namespace

// Fills the sizes, loads and readings first, then works out stresses, line, pick and results with
// the functions the form uses, and returns what makeFixtureProject reports.
bool makeKelpramFixture(const QString &programFolder, const QString &path)
{
    TensionTestData data;
    const double moduli[kTensionSpecimens] = {2.04e6, 2.0e6, 2.1e6};
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        // In the order of the sample grid's rows, from width down to elongation. Row 0 and column
        // 0 hold captions, hence the r + 1 and the n counted from 1, while the load lists count
        // from 0.
        const QStringList column{QStringLiteral("25.0"),  QStringLiteral("6.0"),  QStringLiteral("150.00"),
                                 QStringLiteral("92.50"), QStringLiteral("50.0"), QStringLiteral("%1").arg(11 + n)};
        for (int r = 0; r < column.size(); ++r)
            data.sample.setCell(r + 1, n, column[r]);
        data.loadYield[n - 1] = QStringLiteral("%1").arg(3600 + 20 * n);
        // The ultimate load is the most the plate bore: above the 6720 kg of its last reading.
        data.loadUltimate[n - 1] = QStringLiteral("%1").arg(6750 + 30 * n);
    }
    data.readings = TextTable(kSeededReadings, kReadingCols);
    for (int i = 0; i < kSeededReadings; ++i) {
        // Both pieces meet at reading 19, 180 x 19 = 3420 kg. Reading 20 is 3530 kg, so the loads
        // keep rising, as the program's curve check expects.
        const double load = i < 20 ? 180.0 * i : 3420 + 110.0 * (i - 19);
        data.readings.setCell(i, 0, Format(load, u"0"));
        // Dividing by 1.5 cm^2, the 150 mm^2 area, turns kg into ksc. The deformation is kept to
        // four decimals, so the strains worked from it carry that rounding.
        for (int n = 1; n <= kTensionSpecimens; ++n)
            data.readings.setCell(i, n, Format(deformationAt(load / 1.5, moduli[n - 1]), u"0.0000"));
    }
    // Must follow the filling of sizes and readings and come before the loop below, which reads
    // the stress and strain columns this call fills.
    CalculateStressStrain(data.sample, data.readings);
    QList<TensileResults> results;
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const SpecimenReadings points = specimenReadings(data.readings, n);
        const SpecimenScale scale =
            specimenScale(points, tensionGraphAxes(), SpecimenGraphLayout().plot.size(), specimenLabelSize());
        // Gives the place on the graph of reading i, strain across and stress up, as a press of
        // the mouse there would.
        auto at = [&](int i) {
            return scale.at(Val(data.readings.cell(i, strainColumn(n))), Val(data.readings.cell(i, stressColumn(n))));
        };
        TensileResults r;
        const auto line = fitReferenceLine(at(0), at(2), scale);
        // Reading 13 bears 180 x 13 = 2340 kg, or 1560 ksc, well inside the straight part that
        // ends at 2400 ksc.
        const PickedLoad pick =
            pickProportionalLimit(scale, 3495, QPointF(at(13).x(), at(13).y()), data.sample.cell(kAreaBeforeRow, n),
                                  loadStrainReadings(data.readings, n));
        // The pick goes into r before the results are worked out, since the strength at P.L. and
        // both moduli rest on it.
        r.loadPl = pick.load;
        r.defPl = pick.strain;
        // Filled by position: the two areas, the gauge length and the elongation are all cell
        // texts, so a swapped pair would still compile and give wrong results.
        TensileInputs in{data.sample.cell(kAreaBeforeRow, n),
                         data.sample.cell(kAreaAfterRow, n),
                         data.sample.cell(kGaugeRow, n),
                         data.sample.cell(kElongRow, n),
                         data.loadYield[n - 1],
                         data.loadUltimate[n - 1],
                         n,
                         loadStrainReadings(data.readings, n)};
        CalculateTensileResults(in, line.value_or(ReferenceLine()), r);
        results << r;
    }
    // The lambda holds data and results by reference, so it has to run before this function
    // returns.
    return makeFixtureProject(programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureTensionTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  return SaveTensionTestData(db, general, data, results);
                              });
}

// Takes the same steps as the smaller fixture, but the loads at P.L. are fixed texts instead of
// picks on the graph, and general data of its own is passed along.
bool makeKelpramLargeFixture(const QString &programFolder, const QString &path)
{
    // 50 x 32 mm plates (1600 mm^2) on a 200 mm gauge: loads to 87 t, stresses to 5490 ksc.
    constexpr int kReadings = 80;
    constexpr double kArea = 1600;
    TensionTestData data;
    const double moduli[kTensionSpecimens] = {2.04e6, 2.0e6, 2.1e6};
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const QStringList column{QStringLiteral("50.0"),    QStringLiteral("32.0"),
                                 QStringLiteral("1600.00"), QStringLiteral("1120.00"),
                                 QStringLiteral("200.0"),   QStringLiteral("%1").arg(45 + n) + QStringLiteral(".5")};
        for (int r = 0; r < column.size(); ++r)
            data.sample.setCell(r + 1, n, column[r]);
        // Specimen 1 yields at 56160 kg, which over 1600 mm^2 is 3510 ksc.
        data.loadYield[n - 1] = QStringLiteral("%1").arg(56000 + 160 * n);
        // Stays above the last reading, 1100 x 79 = 86900 kg: specimen 1 gets 87200 kg.
        data.loadUltimate[n - 1] = QStringLiteral("%1").arg(86900 + 300 * n);
    }
    data.readings = TextTable(kReadings, kReadingCols);
    for (int i = 0; i < kReadings; ++i) {
        const double load = 1100.0 * i;
        data.readings.setCell(i, 0, Format(load, u"0"));
        // The factor 100 turns kg/mm^2 into ksc: 1100 kg over 1600 mm^2 is 68.75 ksc. The 200 must
        // match the gauge length in the sample column.
        for (int n = 1; n <= kTensionSpecimens; ++n)
            data.readings.setCell(i, n, Format(deformationOver(load / kArea * 100, moduli[n - 1], 200), u"0.0000"));
    }
    CalculateStressStrain(data.sample, data.readings);
    // The picked proportional limits: 2000 ksc, read at a strain of 0.00098273 on the readings, gives specimen 1 a
    // modulus of 2 035 152.64 ksc; 2200 ksc at 0.00110 gives 2 000 000 ksc, 2310 ksc at 0.001098 2 103 825.14 ksc.
    const char *const loadPl[kTensionSpecimens] = {"32000.00", "35200.00", "36960.00"};
    QList<TensileResults> results;
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const SpecimenReadings points = specimenReadings(data.readings, n);
        const SpecimenScale scale =
            specimenScale(points, tensionGraphAxes(), SpecimenGraphLayout().plot.size(), specimenLabelSize());
        auto at = [&](int i) {
            return scale.at(Val(data.readings.cell(i, strainColumn(n))), Val(data.readings.cell(i, stressColumn(n))));
        };
        TensileResults r;
        // Reading 20 is 22000 kg, or 1375 ksc, so both ends lie on the straight part of the curve.
        const auto line = fitReferenceLine(at(0), at(20), scale);
        // Only the load is set here, not the strain. 32000 kg falls between readings 29 (31900 kg)
        // and 30 (33000 kg).
        r.loadPl = QString::fromLatin1(loadPl[n - 1]);
        TensileInputs in{data.sample.cell(kAreaBeforeRow, n),
                         data.sample.cell(kAreaAfterRow, n),
                         data.sample.cell(kGaugeRow, n),
                         data.sample.cell(kElongRow, n),
                         data.loadYield[n - 1],
                         data.loadUltimate[n - 1],
                         n,
                         loadStrainReadings(data.readings, n)};
        // Where no line could be fitted, a blank one is passed and the specimen still gets its
        // row, which keeps the results in specimen order.
        CalculateTensileResults(in, line.value_or(ReferenceLine()), r);
        results << r;
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureTensionTables,
        [&](Database &db, const ProjectHeaderRecord &general) {
            return SaveTensionTestData(db, general, data, results);
        },
        largeGeneralData(HeadLayout::WideMaterialHeadLayout));
}

} // namespace gv
