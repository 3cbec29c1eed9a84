// The wood bending fixture projects: three beams of teak, 5 x 5 cm on a 70 cm span, 50 readings each up to 980 kg,
// results included; and the large one, three beams of pradu pa loaded to 1580 kg in 80 readings.
#include "platform/textnum.h"
#include "programs/fixture.h"
#include "programs/ospheld/tables.h"

namespace gv {

namespace {

// Centre deflection (cm) of a beam at a load (kg): P L^3 / (48 E I), then softer past 600 kg.
double deflectionAt(double load, double modulus)
{
    // The units are cm, kg and kg/cm², so the modulus of elasticity passed in must be in kg/cm².
    const double L = 70, b = 5, h = 5;
    const double over = std::max(0.0, load - 600) / 100;
    // For a modulus of 110000 the elastic part at 980 kg is 980 x 343000 / 275000000 = 1.222 cm;
    // the softening adds 0.02 x 3.8² = 0.289, giving 1.511 cm. Up to 600 kg the second term is
    // zero and the curve is exactly straight.
    return load * L * L * L / (48 * modulus * b * h * h * h / 12) + 0.02 * over * over;
}

// The results of each beam as a technician gets them (line through readings 3 and 21, pick at reading 31), saved
// with the data into the project at path.
bool saveBendingFixture(const QString &programFolder, const QString &path, const BendingTestData &data,
                        const ProjectHeaderRecord &general)
{
    QList<BendingResults> results;
    // Beams count from 1, which is also their column in the readings; their row in the sample
    // table is n - 1.
    for (int n = 1; n <= kBendingSpecimens; ++n) {
        const SpecimenReadings points = bendingReadings(data.readings, data.sample.cell(n - 1, kMaxDefCol), n);
        const SpecimenScale scale = specimenScale(points, bendingAxes(), QSizeF(4575, 3495));
        // The points come from the stored cell text, so the line and the pick rest on the rounded
        // readings. Deflection is the x value, load the y value.
        auto at = [&](int i) { return scale.at(Val(data.readings.cell(i, n)), Val(data.readings.cell(i, 0))); };
        BendingResults r;
        // Indices 2 and 20 are the loads 40 and 400 kg, both on the straight part. If no line can
        // be fitted, its four terms keep their initial values.
        if (const auto line = fitReferenceLine(at(2), at(20), scale)) {
            r.a = line->a;
            r.b = line->b;
            r.x1 = line->x1;
            r.x2 = line->x2;
        }
        // Index 30 is 600 kg, the last load before the softening starts. The deflection is then
        // looked up in the readings at the picked load, as the form does.
        if (const auto pick = pickSpecimenPoint(scale, at(30))) {
            r.loadPl = pick->y;
            r.defPl = deflectionAtLoad(points, Val(pick->y), n).deflection;
        }
        QStringList row;
        for (int c = 0; c < kBendingSampleCols; ++c)
            row << data.sample.cell(n - 1, c);
        // This has to follow the pick, because the stress at P.L. and the moduli are worked out
        // from it.
        CalculateBendingResults(row, r);
        // One entry is added per beam even when the line or the pick failed, so results stay in
        // beam order.
        results << r;
    }
    return makeFixtureProject(
        programFolder, path, HeadLayout::MaterialHeadLayout, EnsureBendingTables,
        [&](Database &db, const ProjectHeaderRecord &head) { return SaveBendingTestData(db, head, data, results); },
        general);
}

} // namespace

bool makeOspheldFixture(const QString &programFolder, const QString &path)
{
    BendingTestData data;
    data.woodName = QString::fromUtf8("สัก");
    const double modulus[kBendingSpecimens] = {110000, 105000, 115000};
    // The table has more columns than the loop fills: load and three deflections are set, the
    // spare ones stay blank.
    data.readings = TextTable(kBendingSeededReadings, kBendingReadingCols);
    for (int i = 0; i < kBendingSeededReadings; ++i) {
        const double load = 20.0 * i;
        data.readings.setCell(i, 0, Format(load, u"0"));
        for (int n = 1; n <= kBendingSpecimens; ++n)
            data.readings.setCell(i, n, Format(deflectionAt(load, modulus[n - 1]), u"0.000"));
    }
    for (int n = 1; n <= kBendingSpecimens; ++n) {
        const int r = n - 1;
        // Maximum loads are 1015, 1030 and 1045 kg, above the last reading of 980 kg. Keep them
        // above it if the readings change, since the maximum load is judged against the loads
        // read.
        const QStringList row{QString::number(n),
                              QStringLiteral("5"),
                              QStringLiteral("5"),
                              QStringLiteral("70"),
                              QStringLiteral("25.00"),
                              QStringLiteral("%1").arg(1020 + 10 * n),
                              QStringLiteral("%1").arg(900 + 5 * n),
                              QStringLiteral("%1").arg(1000 + 15 * n),
                              Format(deflectionAt(1000 + 15 * n, modulus[r]), u"0.00")};
        for (int c = 0; c < kBendingSampleCols; ++c)
            data.sample.setCell(r, c, row[c]);
        data.failure[r] = QStringLiteral("Simple Tension");
    }
    return saveBendingFixture(programFolder, path, data, fixtureGeneralData());
}

bool makeOspheldLargeFixture(const QString &programFolder, const QString &path)
{
    constexpr int kReadings = 80;
    BendingTestData data;
    data.woodName = QString::fromUtf8("ประดู่ป่า");
    const double modulus[kBendingSpecimens] = {180000, 172000, 188000};
    data.readings = TextTable(kReadings, kBendingReadingCols);
    // The last load is 20 x 79 = 1580 kg, still below the smallest maximum load, 1605 kg.
    for (int i = 0; i < kReadings; ++i) {
        const double load = 20.0 * i;
        data.readings.setCell(i, 0, Format(load, u"0"));
        for (int n = 1; n <= kBendingSpecimens; ++n)
            data.readings.setCell(i, n, Format(deflectionAt(load, modulus[n - 1]), u"0.000"));
    }
    const char *const failure[kBendingSpecimens] = {"Splintering Tension", "Cross-grain Tension", "Horizontal Shear"};
    for (int n = 1; n <= kBendingSpecimens; ++n) {
        const int r = n - 1;
        // Cells follow the sample grid's column order, so the area must agree with the sizes: 5.02
        // x 5.04 = 25.30.
        const QStringList row{QString::number(n),
                              QStringLiteral("5.02"),
                              QStringLiteral("5.04"),
                              QStringLiteral("76.0"),
                              QStringLiteral("25.30"),
                              QStringLiteral("%1").arg(1652 + 12 * n),
                              QStringLiteral("%1").arg(1418 + 9 * n),
                              QStringLiteral("%1").arg(1590 + 15 * n),
                              Format(deflectionAt(1590 + 15 * n, modulus[r]), u"0.00")};
        for (int c = 0; c < kBendingSampleCols; ++c)
            data.sample.setCell(r, c, row[c]);
        data.failure[r] = QString::fromLatin1(failure[r]);
    }
    return saveBendingFixture(programFolder, path, data, largeGeneralData(HeadLayout::MaterialHeadLayout));
}

} // namespace gv
