// The steel tension fixture project: three 25 x 6 mm plates, 50 readings each, results included.
#include "programs/fixture.h"
#include "programs/kelpram/tables.h"
#include "platform/textnum.h"

namespace gv {

namespace {

// Deformation (mm over a 50 mm gauge) of a plate at a stress (ksc): elastic to 2400 ksc, then hardening.
double deformationAt(double stress, double modulus)
{
    const double elastic = stress / modulus * 50;
    return stress <= 2400 ? elastic : elastic + (stress - 2400) * (stress - 2400) / 400000.0;
}

} // namespace

bool makeKelpramFixture(const QString &programFolder, const QString &path)
{
    TensionTestData data;
    const double moduli[kTensionSpecimens] = {2.04e6, 2.0e6, 2.1e6};
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const QStringList column{QStringLiteral("25.0"), QStringLiteral("6.0"), QStringLiteral("150.00"),
                                 QStringLiteral("92.50"), QStringLiteral("50.0"), QStringLiteral("%1").arg(11 + n)};
        for (int r = 0; r < column.size(); ++r)
            data.sample.setCell(r + 1, n, column[r]);
        data.loadYield[n - 1] = QStringLiteral("%1").arg(3600 + 20 * n);
        data.loadUltimate[n - 1] = QStringLiteral("%1").arg(5400 + 30 * n);
    }
    data.readings = TextTable(kSeededReadings, kReadingCols);
    for (int i = 0; i < kSeededReadings; ++i) {
        const double load = i < 20 ? 180.0 * i : 3420 + 110.0 * (i - 19);
        data.readings.setCell(i, 0, Format(load, u"0"));
        for (int n = 1; n <= kTensionSpecimens; ++n)
            data.readings.setCell(i, n, Format(deformationAt(load / 1.5, moduli[n - 1]), u"0.0000"));
    }
    CalculateStressStrain(data.sample, data.readings);
    QList<TensileResults> results;
    for (int n = 1; n <= kTensionSpecimens; ++n) {
        const SpecimenReadings points = specimenReadings(data.readings, n);
        const SpecimenScale scale = specimenScale(points, SpecimenAxes(), QSizeF(4575, 3495));
        auto at = [&](int i) {
            return scale.at(Val(data.readings.cell(i, strainColumn(n))), Val(data.readings.cell(i, stressColumn(n))));
        };
        TensileResults r;
        const auto line = fitReferenceLine(at(0), at(2), scale);
        const PickedLoad pick = pickProportionalLimit(scale, 3495, QPointF(at(13).x(), at(13).y()),
                                                      data.sample.cell(kAreaBeforeRow, n));
        r.loadPl = pick.load;
        r.defPl = pick.strain;
        TensileInputs in{data.sample.cell(kAreaBeforeRow, n), data.sample.cell(kAreaAfterRow, n),
                         data.sample.cell(kGaugeRow, n), data.sample.cell(kElongRow, n), data.loadYield[n - 1],
                         data.loadUltimate[n - 1]};
        CalculateTensileResults(in, line.value_or(ReferenceLine()), r);
        results << r;
    }
    return makeFixtureProject(programFolder, path, HeadLayout::WideMaterialHeadLayout, EnsureTensionTables,
                              [&](Database &db, const ProjectHeaderRecord &general) {
                                  for (int n = 2; n <= kTensionSpecimens; ++n)
                                      if (!StoreTensileResults(db, n, results[n - 1]))
                                          return false;
                                  return SaveTensionTestData(db, general, data, 1, results[0]);
                              });
}

} // namespace gv
